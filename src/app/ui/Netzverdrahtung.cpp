/*
 * Adds the teacher's and the pupil's network commands to a main window that already has its menus
 * and tool bar, and turns clicks into calls on two members: leitung_ offers an exercise from this
 * PC, teilnahme_ joins one offered elsewhere. The handlers for both check the view mode and
 * leitung_.aktiv() first, so that hosting and joining do not overlap. Connection data are built
 * from the settings at each start. The object enters itself as network host of the run at the end
 * of its constructor and withdraws in its destructor, so the exercise wiring must outlive it.
 */
#include "app/ui/Netzverdrahtung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/Uebungsverdrahtung.h"
#include "core/dienste/UiPort.h"
#include "core/einstellungen/Einstellungen.h"
#include "exercise/Optionsuebernahme.h"
#include "exercise/Uebungsaufbau.h"
#include "exercise/Uebungslauf.h"
#include "exercise/ui/UebungsStartFenster.h"
#include "network/Kommunikationstest.h"
#include "network/ui/TKommVerzForm.h"
#include "network/ui/TMasterProtForm.h"
#include "network/ui/TNetzUebungTnStartForm.h"
#include "view/szene/Ansichtsmodus.h"
#include "view/szene/Szene.h"

namespace kreidolin {

namespace {
// Both modes occupy the exercise view. Initiating asks to abort them, joining refuses while they
// last, and the button grid gives the abort button a full row.
bool laufOderPuzzle(int modus) {
    return modus == ansicht::UebungLaeuft || modus == ansicht::Schiebepuzzle;
}
} // namespace

// The order matters: knoepfeAnordnen() uses the teacher's menu and NetzUebInitBtn, so both must
// exist before its first call further down.
Netzverdrahtung::Netzverdrahtung(QMainWindow* hauptfenster, Dokument& dok, Szene& szene,
                                 Einstellungen& einst, UiPort& ui, Druckplatz& druckplatz,
                                 DokumentDienste& umgebung, Uebungsverdrahtung& uebung,
                                 NetzDienste dienste)
    : QObject(hauptfenster), hauptfenster_(hauptfenster), dok_(dok), szene_(szene), einst_(einst),
      ui_(ui), druckplatz_(druckplatz), umgebung_(umgebung), uebung_(uebung),
      dienste_(std::move(dienste)), leitung_(ui), teilnahme_(ui) {
    QMenuBar* leiste = hauptfenster->menuBar();
    Lehrersteuerung1 = new QMenu(QStringLiteral("Lehrer&steuerung"), leiste);
    Lehrersteuerung1->setObjectName(QStringLiteral("Lehrersteuerung1"));
    // If no top-level menu is named Optionen1, vor stays null and Qt appends the new menu at the
    // end of the bar.
    QAction* vor = nullptr;
    for (QAction* a : leiste->actions())
        if (a->menu() && a->menu()->objectName() == QLatin1String("Optionen1")) vor = a;
    leiste->insertMenu(vor, Lehrersteuerung1);
    Netzwerkuebunginitiieren1 =
        Lehrersteuerung1->addAction(QStringLiteral("&Netzwerk-Übung initiieren..."));
    Netzwerkuebunginitiieren1->setObjectName(QStringLiteral("Netzwerkuebunginitiieren1"));
    LehrerNetzwerkUebungbeenden1 =
        Lehrersteuerung1->addAction(QStringLiteral("Netzwerk-Übung &beenden"));
    LehrerNetzwerkUebungbeenden1->setObjectName(QStringLiteral("LehrerNetzwerkUebungbeenden1"));
    Lehrersteuerung1->addSeparator();
    NetzwerkbungKontrollanzeige1 =
        Lehrersteuerung1->addAction(QStringLiteral("&Kontrollanzeige..."));
    NetzwerkbungKontrollanzeige1->setObjectName(QStringLiteral("NetzwerkbungKontrollanzeige1"));
    connect(Lehrersteuerung1, &QMenu::aboutToShow, this, &Netzverdrahtung::menuesAuffrischen);

    // Without an exercise menu Netzwerkuebung1 stays null, which is why its connection below is
    // guarded. Both insertions go before the same action, so the entry comes first, then the
    // separator, then the abort entry.
    if (QMenu* uebMenue = uebung.menue()) {
        QAction* abbrechen = uebMenue->findChild<QAction*>(QStringLiteral("Lernkarte1"));
        Netzwerkuebung1 = new QAction(QStringLiteral("An Netzwerk-Übung &teilnehmen..."), uebMenue);
        Netzwerkuebung1->setObjectName(QStringLiteral("Netzwerkuebung1"));
        uebMenue->insertAction(abbrechen, Netzwerkuebung1);
        uebMenue->insertSeparator(abbrechen);
    }
    if (QMenu* optionen = leiste->findChild<QMenu*>(QStringLiteral("Optionen1"))) {
        NetzwerkKommunikation1 = optionen->addAction(QStringLiteral("Netzwerk-Ko&mmunikation..."));
        NetzwerkKommunikation1->setObjectName(QStringLiteral("NetzwerkKommunikation1"));
    }

    // The exercise's two buttons and the network's two share two rows of the tool bar, so that
    // the bar keeps its height.
    QPushButton* uebungBtn = uebung.uebungenBtn();
    QPushButton* lernBtn = uebung.lernKartBtn();
    QWidget* werkzeugleiste = lernBtn->parentWidget();
    // Copies the look of the existing button at this moment. NoFocus leaves the keyboard focus
    // where it was when the button is clicked.
    auto knopf = [&](const char* name, const QString& text, const QString& hinweis) {
        auto* k = new QPushButton(text, werkzeugleiste);
        k->setObjectName(QString::fromLatin1(name));
        k->setToolTip(hinweis);
        k->setFocusPolicy(Qt::NoFocus);
        k->setMinimumHeight(30);
        k->setStyleSheet(lernBtn->styleSheet());
        return k;
    };
    // Half a row holds one word; the hint names the whole command.
    NetzUebTeilnehmenBtn = knopf("NetzUebTeilnehmenBtn", QStringLiteral("Teilnehmen"),
                                 QStringLiteral("Netz-Übung teilnehmen"));
    NetzUebTeilnehmenBtn->setCheckable(true);
    NetzUebInitBtn = knopf("NetzUebInitBtn", QStringLiteral("Initiieren"),
                           QStringLiteral("Netzwerk-Übung initiieren"));
    if (auto* spalte = qobject_cast<QVBoxLayout*>(werkzeugleiste->layout())) {
        // The position must be read before the button is removed, since indexOf would give -1
        // afterwards. A button that is not directly in the column also gives -1, and the grid then
        // goes to the top.
        const int pos = spalte->indexOf(uebungBtn);
        raster_ = new QGridLayout;
        raster_->setSpacing(spalte->spacing());
        spalte->removeWidget(uebungBtn);
        spalte->removeWidget(lernBtn);
        // The halves take the width the bar has; they do not widen it.
        for (QPushButton* k : {uebungBtn, lernBtn, NetzUebTeilnehmenBtn, NetzUebInitBtn})
            k->setSizePolicy(QSizePolicy::Ignored, k->sizePolicy().verticalPolicy());
        raster_->addWidget(uebungBtn, 0, 0);
        raster_->addWidget(NetzUebTeilnehmenBtn, 0, 1);
        spalte->insertLayout(std::max(0, pos), raster_);
        // Sets the first arrangement; the signal connected next reports later changes of the view
        // alone.
        knoepfeAnordnen(uebung.lauf().ansichtModus());
        connect(&uebung.lauf().ansicht(), &Ansichtsmodus::gewechselt, this,
                [this](int, int jetzt) { knoepfeAnordnen(jetzt); });
    }

    connect(Netzwerkuebunginitiieren1, &QAction::triggered, this,
            &Netzverdrahtung::Netzwerkuebunginitiieren1Click);
    connect(NetzUebInitBtn, &QPushButton::clicked, this,
            &Netzverdrahtung::Netzwerkuebunginitiieren1Click);
    connect(LehrerNetzwerkUebungbeenden1, &QAction::triggered, this,
            &Netzverdrahtung::LehrerNetzwerkUebungbeenden1Click);
    connect(NetzwerkbungKontrollanzeige1, &QAction::triggered, this,
            &Netzverdrahtung::NetzwerkbungKontrollanzeige1Click);
    if (Netzwerkuebung1)
        connect(Netzwerkuebung1, &QAction::triggered, this, &Netzverdrahtung::Netzwerkuebung1Click);
    // Qt has already toggled the checkable button when this runs. Put back the real state first,
    // because the handler may stop with a message: when idle, a click checks the button, this line
    // unchecks it, and the handler checks it again once the dialog opens.
    connect(NetzUebTeilnehmenBtn, &QPushButton::clicked, this, [this] {
        NetzUebTeilnehmenBtn->setChecked(teilnahme_.nimmtTeil() && uebung_.lauf().laeuft());
        Netzwerkuebung1Click();
    });
    if (NetzwerkKommunikation1)
        connect(NetzwerkKommunikation1, &QAction::triggered, this,
                &Netzverdrahtung::NetzwerkKommunikation1Click);
    // Takes back the mark set when the exercise was offered. Other kinds of run keep their value,
    // for example a pupil's participation.
    connect(&leitung_, &Netzleitung::beendetSignal, this, [this] {
        UebDataTyp& ueb = uebung_.lauf().daten();
        if (ueb.UebungsArt == UebungsArten::NetzInitiiert)
            ueb.UebungsArt = UebungsArten::Individual;
        menuesAuffrischen();
    });
    uebung.netzwirtSetzen(this);
    menuesAuffrischen();
}

// The run holds pointers to this object and to teilnahme_. Both are withdrawn here, while the
// member still exists; it is destroyed after this body.
Netzverdrahtung::~Netzverdrahtung() {
    uebung_.netzwirtSetzen(nullptr);
    uebung_.lauf().beobachterAbmelden(&teilnahme_);
}

// Built anew from the settings for each use, so that a change made in the communication dialog
// counts from the next start or joining on.
Netzverbindung Netzverdrahtung::verbindung() const {
    Netzverbindung v;
    v.ordner = OrdnerMitTrenner(einst_.NetzKomOrdner);
    v.kanal = einst_.NetzKomKanal;
    v.verfahren = einst_.NetzKomVerfahren == 1 ? 1 : 0;
    // Clamped before the narrowing to 16 bits: 70000 becomes 65535, where a bare cast would wrap
    // to 4464. Zero and negative values become 1.
    v.port = quint16(std::clamp(einst_.NetzKomPort, 1, 65535));
    return v;
}

// Creates the window on first use. Code that must not bring it into being tests kontrollanzeige_
// itself.
TMasterProtForm& Netzverdrahtung::kontrollanzeige() {
    if (!kontrollanzeige_)
        kontrollanzeige_ = std::make_unique<TMasterProtForm>(
            leitung_, ui_, druckplatz_, dienste_.bestenlisteZeigen, hauptfenster_);
    return *kontrollanzeige_;
}

TNetzUebungTnStartForm& Netzverdrahtung::teilnahmeDialog() {
    if (!teilnahmeDialog_)
        teilnahmeDialog_ = std::make_unique<TNetzUebungTnStartForm>(ui_, hauptfenster_);
    return *teilnahmeDialog_;
}

TKommVerzForm& Netzverdrahtung::kommunikationsDialog() {
    if (!kommunikation_) kommunikation_ = std::make_unique<TKommVerzForm>(ui_, hauptfenster_);
    return *kommunikation_;
}

// Runs once at construction and then at each change of view. Without the grid the menu state is
// still set, but the buttons stay where they are.
void Netzverdrahtung::knoepfeAnordnen(int modus) {
    // In a run "Übung abbrechen" needs the whole row; initiating is not offered there.
    Lehrersteuerung1->setEnabled(modus == ansicht::Lernansicht || leitung_.aktiv());
    if (!raster_) return;
    QPushButton* lernBtn = uebung_.lernKartBtn();
    const bool lauf = laufOderPuzzle(modus);
    // Taking a widget out of the layout does not delete it. The abort button has to leave its old
    // cell before it can come back with another span: two columns in a run, one beside
    // NetzUebInitBtn otherwise.
    raster_->removeWidget(lernBtn);
    raster_->removeWidget(NetzUebInitBtn);
    if (lauf) {
        raster_->addWidget(lernBtn, 1, 0, 1, 2);
        NetzUebInitBtn->hide();
    } else {
        raster_->addWidget(lernBtn, 1, 0);
        raster_->addWidget(NetzUebInitBtn, 1, 1);
        NetzUebInitBtn->show();
    }
}

// Touches no menu: it renews the labels of the control window, and just if that window exists
// already.
void Netzverdrahtung::menuesAuffrischen() {
    if (kontrollanzeige_) kontrollanzeige_->beschriftungSetzen();
}

// Works through its hurdles in order: give up a running exercise, show the control window if this
// PC already hosts, check channel name and document type, ask for options, then offer.
void Netzverdrahtung::Netzwerkuebunginitiieren1Click() {
    Uebungslauf& lauf = uebung_.lauf();
    // 1. A running exercise first gives way.
    if (laufOderPuzzle(lauf.ansichtModus())) {
        if (!lauf.BestaetigeAbbruch()) return;
        lauf.uebungsansichtVerlassen();
    }
    if (leitung_.aktiv()) {
        kontrollanzeige().zeigen();
        return;
    }
    // Checked before the options dialog, so that nobody fills it in for a channel that cannot be
    // used.
    const QString kanalFehler = KanalnameFehler(einst_.NetzKomKanal);
    if (!kanalFehler.isEmpty()) {
        ui_.fehler(kanalFehler);
        return;
    }
    // 2. The options dialog of the document type, as a network dialog.
    const int typ = dok_.Header.DokTyp;
    // Types 0 to 5 can be offered; -1 or 6 ends with the message.
    if (typ < 0 || typ > 5) {
        ui_.information(QStringLiteral(
            "Dokumente dieses Typs können nicht als Netzwerk-Übung angeboten werden."));
        return;
    }
    UebungsStartFenster& start = uebung_.startFenster();
    if (!start.netzwerkOptionenZeigen(typ)) return;
    // A record of its own: the run's record stays untouched until the offer has succeeded.
    UebDataTyp ueb;
    OptionenUebernehmen(ueb, typ, start.optionenWerte(typ), einst_);
    // A window left from an earlier exercise disappears during the start and comes back below once
    // the new offer stands.
    if (kontrollanzeige_) kontrollanzeige_->hide();
    const Netzleitung::Start s = leitung_.initiieren(dok_, szene_, ueb, verbindung(), umgebung_);
    menuesAuffrischen();
    if (s != Netzleitung::Start::Angeboten) return;
    // The run record says so: no own exercise starts on this PC while it hosts one.
    uebung_.lauf().daten().UebungsArt = UebungsArten::NetzInitiiert;
    kontrollanzeige().TeilnahmeErlaubt->setChecked(true);
    kontrollanzeige().zeigen();
}

// The kind of run is not reset here; the beendetSignal handler in the constructor does that.
void Netzverdrahtung::LehrerNetzwerkUebungbeenden1Click() {
    leitung_.beenden(true);
    menuesAuffrischen();
}

void Netzverdrahtung::NetzwerkbungKontrollanzeige1Click() {
    kontrollanzeige().zeigen();
}

void Netzverdrahtung::Netzwerkuebung1Click() {
    Uebungslauf& lauf = uebung_.lauf();
    if (laufOderPuzzle(lauf.ansichtModus())) {
        ui_.information(QStringLiteral(
            "Um an einer Netzwerk-Übung teilnehmen zu können, muss die aktuelle Übung zunächst "
            "beendet werden. Wählen Sie \"Übung abbrechen\", um die aktuelle Übung vorzeitig "
            "abzubrechen."));
        return;
    }
    if (leitung_.aktiv()) {
        ui_.information(QStringLiteral(
            "Die Netzwerk-Übung wurde auf diesem Rechner initiiert. Die Teilnahme an der "
            "Netzwerk-Übung muss an einem anderen Rechner erfolgen."));
        return;
    }
    // The button looks pressed while the dialog is open. Cancelling the dialog or refusing the
    // change of document releases it again.
    NetzUebTeilnehmenBtn->setChecked(true);
    const Netzverbindung v = verbindung();
    const std::optional<QString> name = teilnahmeDialog().abfragen({v.ordner, v.kanal});
    // The open document gives way to the channel's only after the save prompt.
    if (!name || (dienste_.wechselErlaubt && !dienste_.wechselErlaubt())) {
        NetzUebTeilnehmenBtn->setChecked(false);
        return;
    }
    beitreten(*name);
}

// Shared by the first joining and the repetition. Results other than Teilgenommen count as failure
// and release the button.
bool Netzverdrahtung::beitreten(const QString& name) {
    const bool ok = teilnahme_.beitreten(dok_, umgebung_, verbindung(), name, uebung_.lauf()) ==
                    Netzteilnahme::Beitritt::Teilgenommen;
    NetzUebTeilnehmenBtn->setChecked(ok);
    return ok;
}

void Netzverdrahtung::NetzwerkKommunikation1Click() {
    const Uebungslauf& lauf = uebung_.lauf();
    // The connection stays fixed while this PC hosts or takes part. A run of another kind does not
    // block the dialog.
    if (leitung_.aktiv() ||
        (lauf.laeuft() && lauf.daten().UebungsArt == UebungsArten::NetzTeilnahme)) {
        ui_.information(kKomWaehrendUebung);
        return;
    }
    // Cancelling leaves the settings as they were. The port is not part of this dialog and keeps
    // its value.
    const std::optional<Kommunikationswahl> w = kommunikationsDialog().bearbeiten(
        {einst_.NetzKomOrdner, einst_.NetzKomKanal, einst_.NetzKomVerfahren == 1 ? 1 : 0});
    if (!w) return;
    einst_.NetzKomOrdner = w->ordner;
    einst_.NetzKomKanal = w->kanal;
    einst_.NetzKomVerfahren = w->verfahren;
}

void Netzverdrahtung::netzEndeMelden() {
    teilnahme_.endeMelden();
}

void Netzverdrahtung::startbildWiederherstellen() {
    NetzUebTeilnehmenBtn->setChecked(false);
}

// Joins again under the name the dialog still holds, without opening it and without the save
// prompt.
bool Netzverdrahtung::netzWiederholen() {
    return beitreten(teilnahmeDialog().name());
}

// First the pupil's side reports its end, then the hosting side cleans up.
void Netzverdrahtung::aufraeumen() {
    teilnahme_.endeMelden();
    leitung_.aufraeumen();
}

} // namespace kreidolin
