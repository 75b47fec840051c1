/*
 * Builds the whiteboard's stroke engine and its button groups and joins them to the canvas and the
 * scene builder. The constructor makes the engine first, then the tool bar, whose buttons are
 * handed on to the chronicle, image and sheet handlers. The flag `inChronikAbgelegt_` links them:
 * it is passed to the chronicle menu, cleared through a callback of the engine and read when the
 * board is left. The leave button does nothing until `verlassenEinrichten` has been called.
 */
#include "app/ui/Tafelverdrahtung.h"

#include <QProcess>
#include <QToolButton>

#include "board/Tafelstrich.h"
#include "board/ui/Ansichtsknoepfe.h"
#include "board/ui/Bildblattknoepfe.h"
#include "board/ui/Blattmenue.h"
#include "board/ui/Chronikmenue.h"
#include "board/ui/Tafelverlassenknopf.h"
#include "board/ui/Tafelwerkzeugleiste.h"
#include "board/ui/Verknuepfungsknoepfe.h"
#include "canvas/ui/Leinwandbedienung.h"
#include "core/dienste/UiPort.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin {

Tafelverdrahtung::Tafelverdrahtung(QWidget* hauptfenster, QWidget* bild, QWidget* werkzeugleiste,
                                   Leinwandbedienung& leinwand, Dokument& dok, Szene& szene,
                                   Szenenaufbau& aufbau, Einstellungen& einst, UiPort& ui,
                                   std::function<void(const QRect&)> neuZeichnen,
                                   BlattDienste blatt)
    : QObject(hauptfenster), leinwand_(leinwand), aufbau_(aufbau) {
    TafelDienste d;
    d.anzeigeGeaendert = std::move(neuZeichnen);
    d.bestaetigen = [&ui](const QString& frage) { return ui.bestaetigung(frage); };
    d.anzeigeZeigen = [&aufbau] { aufbau.AusschnittZeigen(); };
    // Reads `leiste_` when it fires, because the tool bar needs the finished engine and so is made
    // after it. The engine must not ask for text input before then.
    d.texteingabeZeigen = [this](QPoint p) { leiste_->texteingabeZeigen(p); };
    d.chronikVeraltet = [this] { inChronikAbgelegt_ = false; };
    strich_ = std::make_unique<Tafelstrich>(szene, werkzeuge_, einst, std::move(d));
    aufbau.BeobachterAnmelden(*strich_);
    leiste_ = new Tafelwerkzeugleiste(
        Tafelfenster{hauptfenster, bild, werkzeugleiste, leinwand.werkzeugMenue()},
        leinwand.steuerung(), *strich_, werkzeuge_, einst, szene);
    leiste_->setParent(this);
    chronik_ = new Chronikmenue(leiste_->ZuChronikBtn, leiste_->VonChronikBtn, hauptfenster, dok,
                                leinwand.steuerung(), szene, einst, ui, blatt, blatt.titelZeigen,
                                inChronikAbgelegt_);
    chronik_->setParent(this);
    bildblatt_ = new Bildblattknoepfe(leiste_->BildOeffnenBtn, leiste_->AusClipboardBtn, dok,
                                      leinwand.steuerung(), *strich_, einst, ui, blatt);
    bildblatt_->setParent(this);
    BlattVerlassenPan = TafelverlassenKnopfErzeugen(leiste_->VonChronikBtn);
    // Last use of `blatt`, so it may be moved here; the chronicle menu and the image buttons above
    // still needed it whole.
    blatt_ = new Blattmenue(leiste_->BlattBtn, hauptfenster, dok, leinwand.steuerung(),
                            std::move(blatt));
    blatt_->setParent(this);
    ansicht_ = new Ansichtsknoepfe(werkzeugleiste, leinwand.steuerung(), ui);
    ansicht_->setParent(this);
    leiste_->knoepfeAnfuegen({ansicht_->ExportBtn, ansicht_->ClipbordBtn, ansicht_->DruckBtn});
    // A link's program is the teacher's own choice; it is started directly, never by a shell.
    verknuepfungen_ =
        new Verknuepfungsknoepfe(werkzeugleiste, leinwand.werkzeugMenue(), einst, ui,
                                 [](const QString& programm, const QStringList& argumente) {
                                     // Detached, so the started program keeps running when this
                                     // one ends; the result tells whether it could be started.
                                     return QProcess::startDetached(programm, argumente);
                                 });
    verknuepfungen_->setParent(this);
    const auto& v = verknuepfungen_->knoepfe;
    leiste_->knoepfeAnfuegen({v[0], v[1], v[2], v[3]});
    // The canvas gets a bare pointer while `strich_` keeps ownership, which is why the destructor
    // takes it back.
    leinwand.strichmaschineSetzen(strich_.get());
    leinwand.werkzeugGewaehltSetzen([this](int w) { leiste_->werkzeugAnzeigen(w); });
}

void Tafelverdrahtung::verlassenEinrichten(Dokument& dok, UiPort& ui,
                                           TafelverlassenDienste dienste) {
    // Overwrites these two entries whatever the caller put there; the other services must come
    // filled in. Call this once, since a second call would add a second handler to the same click.
    // `dok` and `ui` are held by reference and must outlive the connection.
    dienste.inChronikAbgelegt = [this] { return inChronikAbgelegt_; };
    dienste.chronikAblegen = [this] { chronik_->ZuChronikBtnClick(); };
    connect(BlattVerlassenPan, &QToolButton::clicked, this,
            [&dok, &ui, d = std::move(dienste)] { TafelVerlassen(dok, ui, d); });
}

// Runs before `strich_` is destroyed, so the canvas and the scene builder let go of the engine
// while it still exists. Both must therefore outlive this object.
Tafelverdrahtung::~Tafelverdrahtung() {
    leinwand_.werkzeugGewaehltSetzen({});
    leinwand_.strichmaschineSetzen(nullptr);
    aufbau_.BeobachterAbmelden(*strich_);
}

} // namespace kreidolin
