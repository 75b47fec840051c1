/*
 * Shows the running figures of an exercise as caption and value pairs and adapts their arrangement
 * to the height of the column. The run reports through statusGeaendert() and uhrGeaendert(), which
 * put ready-made texts into the labels. The pairs are kept in paare_, from which anordnen() builds
 * the grid either stacked or side by side. Showing the panel or resizing its parent leads to
 * platzPruefen(), which picks between the two.
 */
#include "exercise/ui/Uebstatuspanel.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <utility>

#include "exercise/ui/Statuszeilen.h"

namespace kreidolin {

// With 6 right, 2 wrong and 4 open positions the formulas give Q = 6 / 8 = 75 % and L = 6 / 12 =
// 50 %. Once nothing is open both are equal.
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
    setStyleSheet(QStringLiteral("#UebStatusPan { background: #F4F7F7; border: 1px solid "
                                 "#B8C4C4; border-radius: 4px; }"));
    raster_ = new QGridLayout(this);
    raster_->setContentsMargins(4, 4, 4, 4);
    raster_->setVerticalSpacing(1);
    raster_->setHorizontalSpacing(6);

    // A pair holds one value widget, so the count, the total and the "?" button are wrapped in a
    // widget of their own.
    auto* richtig = new QWidget(this);
    auto* zeile = new QHBoxLayout(richtig);
    zeile->setContentsMargins(0, 0, 0, 0);
    RichtigLab = StatusWert(richtig, "RichtigLab");
    GesAnzLab = new QLabel(richtig);
    GesAnzLab->setObjectName(QStringLiteral("GesAnzLab"));
    KennzInfoPan = new QPushButton(QStringLiteral("?"), richtig);
    KennzInfoPan->setObjectName(QStringLiteral("KennzInfoPan"));
    KennzInfoPan->setToolTip(QStringLiteral("Information zu den Kennzahlen"));
    KennzInfoPan->setFixedSize(18, 18);
    // A click on "?" must not take the keyboard focus away from the exercise.
    KennzInfoPan->setFocusPolicy(Qt::NoFocus);
    zeile->addWidget(RichtigLab);
    zeile->addWidget(GesAnzLab, 1);
    zeile->addWidget(KennzInfoPan);
    // The order of these push_back calls is the order of the rows on screen.
    paare_.push_back({StatusBeschriftung(this, QStringLiteral("Richtig gelöst:")), richtig});
    FalschLab = StatusWert(this, "FalschLab");
    paare_.push_back({StatusBeschriftung(this, QStringLiteral("Fehlversuche:")), FalschLab});
    GesamtleistungLab = StatusWert(this, "GesamtleistungLab");
    paare_.push_back(
        {StatusBeschriftung(this, QStringLiteral("Gesamtleistung:")), GesamtleistungLab});
    QuoteLab = StatusWert(this, "QuoteLab");
    paare_.push_back({StatusBeschriftung(this, QStringLiteral("Akt. Erfolgsquote:")), QuoteLab});
    // This caption is kept in a member because statusGeaendert() changes its text and hides it
    // together with the clock.
    UebZeitModeLab = StatusBeschriftung(this, QStringLiteral("Benötigte Zeit:"));
    UebZeitModeLab->setObjectName(QStringLiteral("UebZeitModeLab"));
    UebZeitLab = StatusWert(this, "UebZeitLab");
    QFont uhr = UebZeitLab->font();
    uhr.setPointSizeF(uhr.pointSizeF() * 1.3);
    UebZeitLab->setFont(uhr);
    paare_.push_back({UebZeitModeLab, UebZeitLab});
    TNameLab = StatusWert(this, "TNameLab");
    TNameLab->setWordWrap(true);
    paare_.push_back({StatusBeschriftung(this, QStringLiteral("Name:")), TNameLab});
    // The stacked layout has to be in place before the height is taken: gestapelt_ is the
    // yardstick platzPruefen() uses later, even while the panel is side by side.
    anordnen(false);
    gestapelt_ = sizeHint().height();
    // The space depends on the parent's height, which can change without this panel being resized,
    // so the parent's events are watched.
    if (parent) parent->installEventFilter(this);
    connect(KennzInfoPan, &QPushButton::clicked, this, &Uebstatuspanel::KennzInfoPanClick);
}

// Moves the existing widgets to new grid cells. Stacked, a pair takes two rows across both
// columns; side by side it takes one row. The third pair (i = 2) thus sits in rows 4 and 5, or in
// row 2 alone.
void Uebstatuspanel::anordnen(bool eng) {
    eng_ = eng;
    for (std::size_t i = 0; i < paare_.size(); ++i) {
        auto [beschriftung, wert] = paare_[i];
        // Taken out of the grid first, so that no widget is listed in two cells; it remains a
        // child of the panel.
        raster_->removeWidget(beschriftung);
        raster_->removeWidget(wert);
        const int r = int(i);
        if (eng) {
            raster_->addWidget(beschriftung, r, 0);
            raster_->addWidget(wert, r, 1);
        } else {
            raster_->addWidget(beschriftung, 2 * r, 0, 1, 2);
            raster_->addWidget(wert, 2 * r + 1, 0, 1, 2);
        }
    }
    raster_->setColumnStretch(1, eng ? 1 : 0);
    // Side by side every pixel of the narrow column counts.
    raster_->setContentsMargins(eng ? 2 : 4, eng ? 2 : 4, eng ? 2 : 4, eng ? 2 : 4);
    raster_->setHorizontalSpacing(eng ? 2 : 6);
    for (const auto& [beschriftung, wert] : paare_) {
        QFont f = beschriftung->font();
        // Scaled from the application's default font and not from the label's current one,
        // otherwise repeated switching would shrink the captions step by step. A default of 10 pt
        // gives 7.5 or 8.5 pt.
        f.setPointSizeF(QFont().pointSizeF() * (eng ? 0.75 : 0.85));
        beschriftung->setFont(f);
    }
}

// Compares the column's height with what it would need if this panel were stacked. The panel's
// present share is replaced by gestapelt_, so the answer does not depend on the current
// arrangement and cannot flip back and forth. Example: a hint of 500 with the panel at 80 and 180
// when stacked gives 600, so a column of 550 goes side by side.
void Uebstatuspanel::platzPruefen() {
    const QWidget* spalte = parentWidget();
    // A hidden panel is left as it is; showEvent() makes up for the check.
    if (!isVisible() || !spalte || !spalte->layout()) return;
    // What the column would need with the panel stacked: when it has less, caption and value
    // share a line, so that no label covers another on a small screen.
    const int bedarf = spalte->layout()->sizeHint().height() - sizeHint().height() + gestapelt_;
    const bool eng = spalte->height() < bedarf;
    // Rebuilding changes the layout again, so it happens just on a real change.
    if (eng != eng_) anordnen(eng);
}

void Uebstatuspanel::showEvent(QShowEvent* e) {
    QFrame::showEvent(e);
    platzPruefen();
}

// Only looks on: the event is passed to the base class and still reaches the parent.
bool Uebstatuspanel::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && e->type() == QEvent::Resize) platzPruefen();
    return QFrame::eventFilter(o, e);
}

// The clock's text is not set here; it arrives through uhrGeaendert().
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
    // An unchanged text is skipped to spare the label needless work.
    if (UebZeitLab->text() != uhrtext) UebZeitLab->setText(uhrtext);
}

void Uebstatuspanel::KennzInfoPanClick() {
    // The box lives on the stack and exec() blocks until it is closed; its children are deleted
    // with it.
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
