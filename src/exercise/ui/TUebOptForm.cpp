/*
 * Extends the common options dialog by the settings for assignment and cloze exercises. setWerte
 * and werte carry the options between UebOptWerte and the controls, each together with the base
 * class's part. The query mode decides whether the extended area shows the assignment groups or a
 * note, and setErweitert opens or closes that area by switching between two fixed heights. Since
 * Radiogruppe reports clicks only, setWerte runs the dependent handlers itself.
 */
#include "exercise/ui/TUebOptForm.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "exercise/Uebungsoptionen.h"
#include "exercise/ui/Radiogruppe.h"

namespace kreidolin {

namespace {
// Shared by the reduced and the extended state, so switching changes the height alone.
constexpr int kBreite = 860;
}

TUebOptForm::TUebOptForm(QWidget* parent)
    : UebOptDialog(
          QStringLiteral("UebOptForm"),
          QStringLiteral("Übungseinstellungen für Text-Bild- / Bild-Text-Zuordnung und Lückentext"),
          QStringLiteral(" Mit Zeitlimit: "), parent),
      abfrageModus_(new Radiogruppe(
          QStringLiteral("AbfrageModus"), QStringLiteral(" Abfragemodus "),
          {QStringLiteral(" Freie Zuordnung "), QStringLiteral(" Einzelabfrage Texte/Bilder "),
           QStringLiteral(" Einzelabfrage Positionen ")})),
      zuordnungRichtig_(new Radiogruppe(QStringLiteral("ZuordnungRichtig"),
                                        QStringLiteral(" Bei richtiger Zuordnung "),
                                        {QStringLiteral(" Beschriftung einblenden "),
                                         QStringLiteral(" Grünes Häkchen setzen ")})),
      zuordnungFalsch_(new Radiogruppe(
          QStringLiteral("ZuordnungFalsch"), QStringLiteral(" Bei falscher Zuordnung "),
          {QStringLiteral(" Beliebig viele Zuordnungsversuche erlaubt "),
           QStringLiteral(" Rotes Kreuz setzen, ") +
               QStringLiteral("keine erneute Zuordnung an dieser Position")})),
      zuordnungstexte_(new Radiogruppe(
          QStringLiteral("Zuordnungstexte"), QStringLiteral(" Reihenfolge der Texte/Bilder "),
          {QStringLiteral(" Alphabetisch geordnet "), QStringLiteral(" Zufällig gemischt ")})),
      zuordnungsziele_(new Radiogruppe(
          QStringLiteral("Zuordnungsziele"), QStringLiteral(" Nummerierung der Positionen "),
          {QStringLiteral(" Geordnet nummeriert "),
           QStringLiteral(" Zufällig gemischt nummeriert "), QStringLiteral(" Fragezeichen ")})),
      riFaRueckmeldung_(new Radiogruppe(QStringLiteral("RiFaRueckmeldung"),
                                        QStringLiteral(" Richtig-/Falsch-Rückmeldung "),
                                        {QStringLiteral(" Nach jedem Zuordnungsversuch "),
                                         QStringLiteral(" Am Ende der Übung ")})),
      anzZeichen_(new QCheckBox(QStringLiteral("Anzahl der Zeichen im Eingabefeld vorgeben"))),
      erweitertPan_(new QWidget), zuordnungPan_(new QWidget), abfrageModus3Pan_(new QWidget),
      erweitertBtn_(DialogKnopf(QStringLiteral("ErweitertBtn"), QStringLiteral("Erweitert..."))) {
    auto* oben = new QHBoxLayout;
    oben->setSpacing(10);
    oben->addWidget(abfrageModus_, 1);
    oben->addWidget(zeitlimit(), 1);
    gruppen()->addLayout(oben);
    anzZeichen_->setObjectName(QStringLiteral("AnzZeichenVorgabeCheck"));
    gruppen()->addWidget(anzZeichen_);

    // Feedback at the end of a run is not offered; the group stays hidden at its first item.
    riFaRueckmeldung_->setParent(this);
    // The index matters although the group is never seen: setWerte passes it to
    // riFaRueckmeldungGewaehlt, which derives the state of zuordnungFalsch_ from it.
    riFaRueckmeldung_->setItemIndex(0);
    riFaRueckmeldung_->hide();

    erweitertPan_->setObjectName(QStringLiteral("ErweitertBereich"));
    auto* erweitert = new QVBoxLayout(erweitertPan_);
    erweitert->setContentsMargins(0, 0, 0, 0);
    // The assignment groups sit in a container of their own, so that one call swaps them for the
    // note.
    zuordnungPan_->setObjectName(QStringLiteral("ZuordnungBereich"));
    auto* zuordnung = new QVBoxLayout(zuordnungPan_);
    zuordnung->setContentsMargins(0, 0, 0, 0);
    zuordnung->setSpacing(8);
    auto* reihe = new QHBoxLayout;
    reihe->setSpacing(10);
    reihe->addWidget(zuordnungRichtig_, 1);
    reihe->addWidget(zuordnungstexte_, 1);
    reihe->addWidget(zuordnungsziele_, 1);
    zuordnung->addWidget(zuordnungFalsch_);
    zuordnung->addLayout(reihe);
    erweitert->addWidget(zuordnungPan_);

    // Built after the assignment groups, because its minimum height comes from their size hint,
    // which needs the filled layout.
    abfrageModus3Pan_->setObjectName(QStringLiteral("AbfrageModus3Pan"));
    auto* hinweis = new QVBoxLayout(abfrageModus3Pan_);
    auto* hinweisText = new QLabel(
        QStringLiteral("Beim Abfragemodus \"Texteingabe\" sind keine weiteren Optionen verfügbar."),
        abfrageModus3Pan_);
    hinweisText->setObjectName(QStringLiteral("AbfrageModus3Lab"));
    hinweisText->setAlignment(Qt::AlignCenter);
    hinweisText->setWordWrap(true);
    hinweis->addWidget(hinweisText);
    // The note stands in the place of the groups it replaces.
    abfrageModus3Pan_->setMinimumHeight(zuordnungPan_->sizeHint().height());
    abfrageModus3Pan_->hide();
    erweitert->addWidget(abfrageModus3Pan_, 1);
    gruppen()->addWidget(erweitertPan_, 1);

    erweitertBtn_->setMinimumWidth(150);
    knoepfe()->addSpacing(10);
    knoepfe()->addWidget(erweitertBtn_);

    connect(abfrageModus_, &Radiogruppe::gewaehlt, this, &TUebOptForm::abfrageModusGewaehlt);
    connect(riFaRueckmeldung_, &Radiogruppe::gewaehlt, this,
            &TUebOptForm::riFaRueckmeldungGewaehlt);
    connect(erweitertBtn_, &QPushButton::clicked, this, [this] { setErweitert(!erweitert_); });

    // Adds the fourth query mode to the three from the initialiser list.
    texteingabeSicherstellen();
    // Hidden area, reduced height and the caption "Erweitert..." together form the closed state;
    // setErweitert changes all three at once.
    erweitertPan_->hide();
    setFixedSize(kBreite, kReduzierteHoehe);
}

UebOptWerte TUebOptForm::werte() const {
    // The base class fills its fields first, and the assignments below replace only those that
    // have a control here.
    UebOptWerte w = UebOptDialog::werte();
    w.AbfrageModus = abfrageModus_->itemIndex();
    w.ZuordnungRichtig = zuordnungRichtig_->itemIndex();
    w.ZuordnungFalsch = zuordnungFalsch_->itemIndex();
    w.Zuordnungstexte = zuordnungstexte_->itemIndex();
    w.Zuordnungsziele = zuordnungsziele_->itemIndex();
    w.AnzZeichenVorgabe = anzZeichen_->isChecked();
    return w;
}

void TUebOptForm::setWerte(const UebOptWerte& w) {
    // The fourth item must exist before an index is set: on a group of three, index 3 would count
    // as outside and clear the choice.
    texteingabeSicherstellen();
    UebOptDialog::setWerte(w);
    abfrageModus_->setItemIndex(w.AbfrageModus);
    zuordnungRichtig_->setItemIndex(w.ZuordnungRichtig);
    zuordnungFalsch_->setItemIndex(w.ZuordnungFalsch);
    zuordnungstexte_->setItemIndex(w.Zuordnungstexte);
    zuordnungsziele_->setItemIndex(w.Zuordnungsziele);
    anzZeichen_->setChecked(w.AnzZeichenVorgabe);
    // Both handlers run after the groups are set. The second one reads the complete values back
    // and may correct zuordnungFalsch_, so setting that group later would undo its rule.
    abfrageModusGewaehlt();
    riFaRueckmeldungGewaehlt(riFaRueckmeldung_->itemIndex());
}

void TUebOptForm::setErweitert(bool an) {
    erweitert_ = an;
    erweitertBtn_->setText(an ? QStringLiteral("Reduziert...") : QStringLiteral("Erweitert..."));
    erweitertPan_->setVisible(an);
    setFixedSize(kBreite, an ? kVolleHoehe : kReduzierteHoehe);
    // The grown dialog must not reach below the screen: its bottom stays clear of the task bar.
    if (!isVisible()) return;
    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    const int grenze = bildschirm->geometry().bottom() - kAbstandUnten;
    // The frame geometry includes the title bar, and move() places the frame too, so both sides
    // use the same measure.
    const QRect rahmen = frameGeometry();
    // With a limit of 1000, a frame 900 high whose top is at 300 reaches down to 1199 and is moved
    // to top 100. If it is higher than the room above the limit, the screen's top wins, so the
    // title bar stays in reach.
    if (rahmen.bottom() > grenze)
        move(rahmen.left(), std::max(bildschirm->geometry().top(), grenze - rahmen.height()));
}

void TUebOptForm::showEvent(QShowEvent* e) {
    // Repeats the call from the constructor and setWerte, which costs nothing once the item is
    // there.
    texteingabeSicherstellen();
    UebOptDialog::showEvent(e);
}

void TUebOptForm::texteingabeSicherstellen() {
    // The count guards against a second copy, so the method can be called any number of times.
    if (abfrageModus_->anzahl() < 4)
        abfrageModus_->itemHinzufuegen(QStringLiteral(" Texteingabe "));
}

void TUebOptForm::abfrageModusGewaehlt() {
    const bool texteingabe = abfrageModus_->itemIndex() == AbfrageModi::Texteingabe;
    // Exactly one of the two panels is set visible. Inside a closed extended area this only
    // prepares what appears when it opens, and a group without a choice shows the assignment
    // groups.
    abfrageModus3Pan_->setVisible(texteingabe);
    zuordnungPan_->setVisible(!texteingabe);
}

void TUebOptForm::riFaRueckmeldungGewaehlt(int index) {
    zuordnungFalsch_->setEnabled(ZuordnungFalschFrei(index));
    // The rule works on a copy of the current values, and only ZuordnungFalsch goes back into the
    // dialog. Other fields it might change in the copy have no effect on the controls.
    UebOptWerte w = werte();
    RiFaRueckmeldungAnwenden(index, w);
    zuordnungFalsch_->setItemIndex(w.ZuordnungFalsch);
}

} // namespace kreidolin
