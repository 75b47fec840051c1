/*
 * Connects the exercise run with its result windows: end window, protocol, answers, best lists and
 * grade scale. anschliessen ties this object to a run, and each start of a run then clears away
 * what the last one left open. Most windows are made on first use and kept, owned by the main
 * window. While the modal end window runs, the windows opened from it are moved under it so that
 * they take input, and endfensterZeigen moves them back afterwards.
 */
#include "exercise/ui/Ergebnisse.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "core/dienste/Fensterlage.h"
#include "core/dienste/Mailversand.h"
#include "core/dienste/Systemdienste.h"
#include "core/dienste/UiPort.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"
#include "core/ui/Fensterplatz.h"
#include "exercise/Bestenlistenzugang.h"
#include "exercise/Uebungsaufbau.h"
#include "exercise/Uebungslauf.h"
#include "exercise/ui/BestListForm.h"
#include "exercise/ui/MeineAntwortenForm.h"
#include "exercise/ui/NotenskalaForm.h"
#include "exercise/ui/UebFertigForm.h"
#include "exercise/ui/UebProtokollForm.h"

namespace kreidolin {

namespace {

bool netzlauf(int art) {
    return art == UebungsArten::NetzTeilnahme || art == UebungsArten::NetzInitiiert;
}

// Makes `eltern` the owner of a results window, keeping where it stands and whether it shows.
void UmhaengenAn(QWidget& fenster, QWidget* eltern) {
    if (fenster.parentWidget() == eltern) return;
    // setParent hides a window, so its visibility and place are read before the call and restored
    // after it. Passing the window flags along keeps it a window of its own; without them it would
    // become a child area inside the new owner.
    const bool offen = fenster.isVisible();
    const QRect lage = fenster.geometry();
    fenster.setParent(eltern, fenster.windowFlags());
    fenster.setGeometry(lage);
    if (offen) fenster.show();
}

// "Meine Antworten" above the end window's buttons where the screen has room for it, so that
// "Übung wiederholen" and "Zur Lernansicht" stay in reach beside the answers.
void UeberDenKnoepfenPlatzieren(QWidget& fenster, const UebFertigForm& fertig) {
    const QScreen* schirm = fertig.screen();
    if (!fertig.isVisible() || !schirm) return;
    // Before the first show the frame is taken as the title bar's height above the client.
    int titel = fenster.geometry().top() - fenster.frameGeometry().top();
    if (titel <= 0)
        titel = fenster.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &fenster);
    // pos() is the corner of the frame but height() counts only the client area, so the title bar
    // is added: a client of 400 with a title of 30 makes a frame of 430.
    const QRect rahmen(fenster.pos(), QSize(fenster.width(), fenster.height() + titel));
    // The lower limit is 8 pixels above the button's top edge, in screen coordinates like the
    // frame.
    const int knoepfe = fertig.AntwortenBtn->mapToGlobal(QPoint(0, 0)).y() - 8;
    const std::optional<QRect> lage =
        FensterlageUeberKnoepfen(rahmen, knoepfe, schirm->availableGeometry(), 280);
    if (!lage) return;
    // The result is a frame height again, so the title bar comes off: 330 with a title of 30
    // leaves a client of 300.
    fenster.resize(fenster.width(), lage->height() - titel);
    fenster.move(lage->topLeft());
}

} // namespace

// Every start of a run, also a repeat, where the view stays the exercise's.
class Ergebnisse::Laufbeginn : public Uebungsbeobachter {
public:
    explicit Laufbeginn(Ergebnisse& e) : e_(e) {}
    void gestartet(const UebDataTyp&) override { e_.laufBeginnt(); }

private:
    Ergebnisse& e_;
};

Ergebnisse::Ergebnisse(Dokument& dok, Einstellungen& einst, UiPort& ui, Druckplatz& druckplatz,
                       QWidget* fenster)
    : QObject(fenster), dok_(dok), einst_(einst), ui_(ui), druckplatz_(druckplatz),
      fenster_(fenster), starter_(std::make_unique<QProzessstarter>()) {}

Ergebnisse::~Ergebnisse() {
    // The run holds a plain pointer to the observer, which must be withdrawn before beginn_ frees
    // it.
    if (lauf_) lauf_->beobachterAbmelden(beginn_.get());
}

void Ergebnisse::anschliessen(Uebungsaufbau& aufbau) {
    // On a second call the observer leaves the former run first; the same observer object is then
    // registered with the new one.
    if (lauf_) lauf_->beobachterAbmelden(beginn_.get());
    aufbau_ = &aufbau;
    lauf_ = &aufbau.lauf();
    if (!beginn_) beginn_ = std::make_unique<Laufbeginn>(*this);
    lauf_->beobachterAnmelden(beginn_.get());
    // The sliding puzzle is no run of the engine; it takes the whole view all the same.
    connect(&lauf_->ansicht(), &Ansichtsmodus::gewechselt, this, [this](int, int jetzt) {
        if (jetzt == ansicht::UebungLaeuft || jetzt == ansicht::Schiebepuzzle) laufBeginnt();
    });
}

// One start can arrive here twice, through the observer and through the change of view. The second
// call does no harm: the protocol is already hidden and antworten_ is null.
void Ergebnisse::laufBeginnt() {
    // The last run's protocol and answers must not cover the questions of the next one; the
    // answers belong to a run that is gone, so they go for good.
    if (protokoll_) protokoll_->hide();
    // Clearing the pointer makes the next antwortenZeigen build and place a new window. The
    // protocol form is only hidden, so the menu can bring it back.
    if (antworten_) {
        antworten_->close();
        antworten_ = nullptr;
    }
}

Uebungsende* Ergebnisse::ende() {
    return aufbau_ ? &aufbau_->ende() : nullptr;
}

void Ergebnisse::einhaengen(Uebungsaufbau& aufbau, QMenu* uebung, QMenu* optionen) {
    anschliessen(aufbau);
    if (uebung) {
        uebung->addSeparator();
        uebungsmenueFuellen(uebung);
    }
    if (optionen) {
        optionsmenueFuellen(optionen);
        // The state is worked out each time the menu opens, so no change of view has to update it.
        // Without a run the grade scale entry is disabled.
        connect(optionen, &QMenu::aboutToShow, this,
                [this] { menueZustand(lauf_ && lauf_->ansichtModus() == ansicht::Lernansicht); });
    }
}

void Ergebnisse::uebungsmenueFuellen(QMenu* uebung) {
    const auto eintrag = [&](const char* name, const QString& text, void (Ergebnisse::*f)()) {
        QAction* a = uebung->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    Bestenliste1 = eintrag("Bestenliste1", QStringLiteral("&Bestenliste Individual-Übung..."),
                           &Ergebnisse::Bestenliste1Click);
    BestenlistezurNetzwerkuebung1 =
        eintrag("BestenlistezurNetzwerkuebung1", QStringLiteral("Besten&liste Netzwerk-Übung..."),
                &Ergebnisse::BestenlistezurNetzwerkuebung1Click);
    ProtokollderletztenUebung1 =
        eintrag("ProtokollderletztenUebung1", QStringLiteral("&Protokoll der letzten Übung..."),
                &Ergebnisse::ProtokollderletztenUebung1Click);
}

void Ergebnisse::optionsmenueFuellen(QMenu* optionen) {
    Notenskala1 = optionen->addAction(QStringLiteral("N&otenskala..."));
    Notenskala1->setObjectName(QStringLiteral("Notenskala1"));
    connect(Notenskala1, &QAction::triggered, this, &Ergebnisse::Notenskala1Click);
}

void Ergebnisse::menueZustand(bool lernansicht) {
    if (Notenskala1) Notenskala1->setEnabled(lernansicht);
}

// The connections are made once, together with the form; a later call returns the same form and
// adds none.
UebFertigForm* Ergebnisse::fertigForm() {
    if (!fertig_) {
        fertig_ = new UebFertigForm(fenster_);
        connect(fertig_, &UebFertigForm::protokollZeigen, this, [this] {
            // A window beside the modal end window takes no input; one it owns does.
            UmhaengenAn(*protokollForm(), fertig_);
            ProtokollderletztenUebung1Click();
        });
        connect(fertig_, &UebFertigForm::bestenlisteZeigen, this, [this] {
            // The new owner is set before the list is run, as it would otherwise open beside the
            // modal end window and take no input.
            UmhaengenAn(*bestListForm(), fertig_);
            // A network run, joined or started here, leads to the network list directly; other
            // runs go through the check whether the individual list is locked.
            if (lauf_ && netzlauf(lauf_->daten().UebungsArt))
                listeZeigen(true);
            else
                Bestenliste1Click();
        });
        connect(fertig_, &UebFertigForm::meineAntwortenZeigen, this, &Ergebnisse::antwortenZeigen);
        connect(fertig_, &UebFertigForm::inBestenlisteEintragen, this, [this] {
            // lauf_ needs no test of its own, because anschliessen sets it together with aufbau_.
            if (aufbau_) aufbau_->ende().inBestenlisteEintragen(*lauf_);
        });
    }
    return fertig_;
}

UebProtokollForm* Ergebnisse::protokollForm() {
    if (!protokoll_) {
        protokoll_ = new UebProtokollForm(ui_, druckplatz_, *starter_, fenster_);
        // The folder is read from the settings whenever the form asks, so a later change there
        // takes effect without a new form.
        protokoll_->protokollOrdner = [this] { return einst_.ProtOrdner; };
    }
    return protokoll_;
}

BestListForm* Ergebnisse::bestListForm() {
    if (!liste_) liste_ = new BestListForm(ui_, druckplatz_, fenster_);
    return liste_;
}

NotenskalaForm* Ergebnisse::notenskalaForm() {
    if (!skala_) skala_ = new NotenskalaForm(ui_, fenster_);
    return skala_;
}

void Ergebnisse::protokollZeigen(const QString& text, bool ersetzen) {
    // The form gets the series flag and document name before the text. Without a run the flag
    // keeps its former value.
    UebProtokollForm* f = protokollForm();
    if (lauf_) f->serie = lauf_->daten().UebungsArt == UebungsArten::Serie;
    f->dokumentDatei = dok_.Header.Dateiname;
    f->ZeigeProtokoll(text, ersetzen);
}

void Ergebnisse::endfensterFuellen(const Endfensterwerte& werte) {
    fertigForm()->werteSetzen(werte);
}

bool Ergebnisse::endfensterZeigen() {
    UebFertigForm* f = fertigForm();
    f->adjustSize();
    AufElternPlatzieren(*f);
    // Blocks until the end window closes. Only accepting it means repeat; closing it any other way
    // returns false.
    const bool wiederholen = f->exec() == QDialog::Accepted;
    // These windows go back to the main window, so that they do not stay tied to the closed end
    // window. Those still open stay open in their place.
    if (protokoll_) UmhaengenAn(*protokoll_, fenster_);
    if (liste_) UmhaengenAn(*liste_, fenster_);
    if (antworten_) UmhaengenAn(*antworten_, fenster_);
    return wiederholen;
}

MeineAntwortenForm* Ergebnisse::antwortenForm() const {
    return antworten_;
}

void Ergebnisse::antwortenZeigen() {
    if (!lauf_) return;
    const bool neu = !antworten_;
    // Owned by the modal end window while it shows, so that it takes input.
    if (neu) antworten_ = new MeineAntwortenForm(fertig_);
    // Filled on each call, so a window that is already open also shows the run's current answers.
    antworten_->zeigen(lauf_->antwortbogen(), dok_);
    // Only a new window is placed, so one the user has moved stays put. The second placement
    // refines the first and leaves it alone when there is no room above the buttons.
    if (neu) {
        AufElternPlatzieren(*antworten_);
        if (fertig_) UeberDenKnoepfenPlatzieren(*antworten_, *fertig_);
    }
    antworten_->show();
    antworten_->raise();
    antworten_->activateWindow();
}

bool Ergebnisse::nurNichtGeloesteWiederholen() const {
    return fertig_ && fertig_->nurNichtGeloeste();
}

void Ergebnisse::listeZeigen(bool netz) {
    // The network list is found by folder and channel, the individual one by list folder and
    // document name, so it changes with the document.
    const QString pfad =
        netz ? NetzBestlistePfad(einst_.NetzKomOrdner, einst_.NetzKomKanal)
             : IndividualBestlistePfad(einst_.BestListOrdner, dok_.Header.Dateiname);
    std::vector<BestListDataTyp> eintraege;
    // If reading fails, no window opens and the form keeps its earlier content.
    if (!LeseBestenliste(pfad, netz, eintraege, ui_)) return;
    BestListForm* f = bestListForm();
    // Set before exec, because the save button reads it while the dialog runs.
    f->speichernVorschlag = BestlistenVorschlag(einst_.BestListOrdner, dok_.Header.Dateiname, netz);
    f->zeigen(eintraege, netz);
    AufElternPlatzieren(*f);
    f->exec();
}

void Ergebnisse::Bestenliste1Click() {
    const UebDataTyp leer;
    // The answer is the reason for the lock, shown to the user as it is; an empty one lets the
    // list open. Before any run is attached, a default record is checked instead.
    const QString gesperrt =
        IndividualBestlisteGesperrt(lauf_ ? lauf_->daten() : leer, dok_.Header.Dateiname);
    if (!gesperrt.isEmpty()) {
        ui_.information(gesperrt);
        return;
    }
    listeZeigen(false);
}

void Ergebnisse::BestenlistezurNetzwerkuebung1Click() {
    listeZeigen(true);
}

void Ergebnisse::ProtokollderletztenUebung1Click() {
    UebProtokollForm* f = protokollForm();
    // An open protocol keeps its place. show() alone would not bring it forward, hence raise and
    // activate after it.
    if (!f->isVisible()) AufElternPlatzieren(*f);
    f->show();
    f->raise();
    f->activateWindow();
}

void Ergebnisse::Notenskala1Click() {
    notenskalaForm()->bearbeiten(einst_);
}

} // namespace kreidolin
