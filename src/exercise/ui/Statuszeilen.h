#pragma once

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace kreidolin {

// The two kinds of line of the panels and windows that show a run's figures: a small grey caption,
// and the bold value, named as its control.
inline QLabel* StatusBeschriftung(QWidget* eltern, const QString& text) {
    auto* l = new QLabel(text, eltern);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #4A5050;"));
    return l;
}

inline QLabel* StatusWert(QWidget* eltern, const char* name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// "3  von  7": a count and its total on one line, kept apart as the status panel shows them
// (a panel's tight line spacing would otherwise glue them together).
inline QHBoxLayout* ZahlVonZeile(QLabel* zahl, QLabel* gesamt) {
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(QFontMetrics(gesamt->font()).horizontalAdvance(QStringLiteral("  ")));
    zeile->addWidget(zahl);
    zeile->addWidget(gesamt, 1);
    return zeile;
}

} // namespace kreidolin
