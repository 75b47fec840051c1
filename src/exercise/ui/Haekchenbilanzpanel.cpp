/*
 * Shows a small framed tally with a title and three rows, each a caption on the left and a
 * coloured count on the right. The constructor builds the labels once and leaves the panel hidden;
 * each new tally just replaces their texts. Making the panel visible and placing it is left to the
 * caller.
 */
#include "exercise/ui/Haekchenbilanzpanel.h"

#include <QGridLayout>
#include <QLabel>

namespace kreidolin {

namespace {

// Builds one cell of a row: a count is bold and right-aligned, a caption plain and left-aligned.
// The parent owns the label.
QLabel* zeile(QWidget* eltern, const char* name, bool zahl) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    QFont f(QStringLiteral("Arial"), 11);
    f.setBold(zahl);
    l->setFont(f);
    l->setAlignment(zahl ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

} // namespace

Haekchenbilanzpanel::Haekchenbilanzpanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("RiFaPan3"));
    setFrameShape(QFrame::Box);
    // Without this a child widget lets its parent show through, and the Window colour set below
    // would not be painted.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 250, 235));
    setPalette(pal);

    TitelLab = new QLabel(QStringLiteral("Antwort-Häkchen"), this);
    TitelLab->setObjectName(QStringLiteral("RiFa3TitelLab"));
    QFont titel(QStringLiteral("Arial"), 11);
    titel.setBold(true);
    TitelLab->setFont(titel);
    RichtigCapLab = zeile(this, "RiFa3RichtigCapLab", false);
    FalschCapLab = zeile(this, "RiFa3FalschCapLab", false);
    FehlendCapLab = zeile(this, "RiFa3FehlendCapLab", false);
    RichtigAnzLab = zeile(this, "RiFa3RichtigAnzLab", true);
    FalschAnzLab = zeile(this, "RiFa3FalschAnzLab", true);
    FehlendAnzLab = zeile(this, "RiFa3FehlendAnzLab", true);
    RichtigAnzLab->setStyleSheet(QStringLiteral("color: green;"));
    FalschAnzLab->setStyleSheet(QStringLiteral("color: red;"));
    FehlendAnzLab->setStyleSheet(QStringLiteral("color: #C06000;"));

    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(8, 6, 8, 6);
    raster->setVerticalSpacing(2);
    raster->addWidget(TitelLab, 0, 0, 1, 2);
    raster->addWidget(RichtigCapLab, 1, 0);
    raster->addWidget(RichtigAnzLab, 1, 1);
    raster->addWidget(FalschCapLab, 2, 0);
    raster->addWidget(FalschAnzLab, 2, 1);
    raster->addWidget(FehlendCapLab, 3, 0);
    raster->addWidget(FehlendAnzLab, 3, 1);
    // A child that is not hidden explicitly would appear together with its parent, before there is
    // a tally to show.
    hide();
}

void Haekchenbilanzpanel::zeigen(const Haekchenbilanz& b) {
    RichtigCapLab->setText(b.richtigText);
    FalschCapLab->setText(b.falschText);
    FehlendCapLab->setText(b.fehlendText);
    RichtigAnzLab->setText(QString::number(b.richtig));
    FalschAnzLab->setText(QString::number(b.falsch));
    FehlendAnzLab->setText(QString::number(b.fehlend));
}

// The size hint comes from the layout and depends on the current texts, so ask for it after
// zeigen.
int Haekchenbilanzpanel::hoehe() const {
    return sizeHint().height();
}

} // namespace kreidolin
