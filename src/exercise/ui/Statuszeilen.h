#pragma once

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

} // namespace kreidolin
