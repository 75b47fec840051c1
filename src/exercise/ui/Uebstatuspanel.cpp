/*
 * Displays the figures of a running exercise and explains them on request. The constructor stacks
 * captions and value labels; afterwards the observer calls fill them. statusGeaendert() brings the
 * figures as finished texts and decides whether the time is visible, while uhrGeaendert() brings
 * the clock text on its own. No figure is calculated in this panel.
 */
#include "exercise/ui/Uebstatuspanel.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "exercise/ui/Statuszeilen.h"

namespace kreidolin {

// Both quotients differ just by the open positions. With 6 right, 2 wrong and 12 open, Q is 6 / 8
// = 75 % and L is 6 / 20 = 30 %; once nothing is open they are equal. The text has to be kept in
// step with the calculation behind the status values.
QString KennzahlenErklaerung() {
    return QStringLiteral(
        "Richtig gelöst: die Zahl der richtig gelösten Positionen, daneben die Zahl aller "
        "Positionen der Übung.\n\n"
        "Fehlversuche: die Zahl der falschen Zuordnungen oder Eingaben.\n\n"
        "Akt. Erfolgsquote: der Anteil der richtigen an allen bisherigen Versuchen,\n"
        "Q = richtig / (richtig + falsch).\n\n"
        "Gesamtleistung: der Anteil der richtigen Lösungen, gemessen an allen Versuchen und "
        "den noch offenen Positionen,\n"
        "L = richtig / (richtig + falsch + offen).\n\n"
        "Die Gesamtleistung am Ende der Übung bestimmt die Bewertung.");
}

Uebstatuspanel::Uebstatuspanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("UebStatusPan"));
    setFrameShape(QFrame::StyledPanel);
    // The selector depends on the object name above, which differs from the class name. It limits
    // background and border to the panel itself.
    setStyleSheet(QStringLiteral("#UebStatusPan { background: #F4F7F7; border: 1px solid "
                                 "#B8C4C4; border-radius: 4px; }"));
    auto* g = new QVBoxLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setSpacing(1);
    g->addWidget(StatusBeschriftung(this, QStringLiteral("Richtig gelöst:")));
    auto* zeile = new QHBoxLayout;
    RichtigLab = StatusWert(this, "RichtigLab");
    GesAnzLab = new QLabel(this);
    GesAnzLab->setObjectName(QStringLiteral("GesAnzLab"));
    KennzInfoPan = new QPushButton(QStringLiteral("?"), this);
    KennzInfoPan->setObjectName(QStringLiteral("KennzInfoPan"));
    KennzInfoPan->setToolTip(QStringLiteral("Information zu den Kennzahlen"));
    KennzInfoPan->setFixedSize(18, 18);
    // A click on "?" leaves the keyboard focus where it was, for instance in an answer field.
    KennzInfoPan->setFocusPolicy(Qt::NoFocus);
    zeile->addWidget(RichtigLab);
    zeile->addWidget(GesAnzLab, 1);
    zeile->addWidget(KennzInfoPan);
    g->addLayout(zeile);
    g->addWidget(StatusBeschriftung(this, QStringLiteral("Fehlversuche:")));
    FalschLab = StatusWert(this, "FalschLab");
    g->addWidget(FalschLab);
    g->addWidget(StatusBeschriftung(this, QStringLiteral("Gesamtleistung:")));
    GesamtleistungLab = StatusWert(this, "GesamtleistungLab");
    g->addWidget(GesamtleistungLab);
    g->addWidget(StatusBeschriftung(this, QStringLiteral("Akt. Erfolgsquote:")));
    QuoteLab = StatusWert(this, "QuoteLab");
    g->addWidget(QuoteLab);
    // This caption is kept in a member because its text and visibility change with the status; the
    // captions above are fixed.
    UebZeitModeLab = StatusBeschriftung(this, QStringLiteral("Benötigte Zeit:"));
    UebZeitModeLab->setObjectName(QStringLiteral("UebZeitModeLab"));
    g->addWidget(UebZeitModeLab);
    UebZeitLab = StatusWert(this, "UebZeitLab");
    QFont uhr = UebZeitLab->font();
    // The clock stands out by its size: 10 pt becomes 13 pt.
    uhr.setPointSizeF(uhr.pointSizeF() * 1.3);
    UebZeitLab->setFont(uhr);
    g->addWidget(UebZeitLab);
    g->addWidget(StatusBeschriftung(this, QStringLiteral("Name:")));
    TNameLab = StatusWert(this, "TNameLab");
    TNameLab->setWordWrap(true);
    g->addWidget(TNameLab);
    connect(KennzInfoPan, &QPushButton::clicked, this, &Uebstatuspanel::KennzInfoPanClick);
}

// The exercise data are not needed, since the texts in `s` are ready to show. Caption and clock
// are shown or hidden together; the clock text itself is left to uhrGeaendert().
void Uebstatuspanel::statusGeaendert(const UebDataTyp&, const Statuswerte& s) {
    GesAnzLab->setText(s.gesamtAnzahl);
    TNameLab->setText(s.name);
    RichtigLab->setText(s.richtig);
    FalschLab->setText(s.falsch);
    QuoteLab->setText(s.quote);
    GesamtleistungLab->setText(s.gesamtleistung);
    UebZeitModeLab->setText(s.zeitModus);
    UebZeitModeLab->setVisible(s.zeitSichtbar);
    UebZeitLab->setVisible(s.zeitSichtbar);
}

void Uebstatuspanel::uhrGeaendert(const QString& uhrtext) {
    // A repeated call with the same text leaves the label untouched.
    if (UebZeitLab->text() != uhrtext) UebZeitLab->setText(uhrtext);
}

void Uebstatuspanel::KennzInfoPanClick() {
    // The box lives on the stack for as long as exec() runs; text and buttons are its children and
    // go with it. Its parent is the whole window, not this panel.
    QDialog box(window());
    box.setObjectName(QStringLiteral("KennzInfoBox"));
    box.setWindowTitle(QStringLiteral("Information zu den Kennzahlen"));
    auto* l = new QVBoxLayout(&box);
    auto* text = new QTextBrowser(&box);
    text->setPlainText(KennzahlenErklaerung());
    text->setMinimumSize(420, 260);
    l->addWidget(text);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    connect(knoepfe, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    l->addWidget(knoepfe);
    box.exec();
}

} // namespace kreidolin
