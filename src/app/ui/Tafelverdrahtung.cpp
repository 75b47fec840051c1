#include "app/ui/Tafelverdrahtung.h"

#include <QToolButton>

#include "board/Tafelstrich.h"
#include "board/ui/Blattmenue.h"
#include "board/ui/Chronikmenue.h"
#include "board/ui/Leinwandbedienung.h"
#include "board/ui/Tafelverlassenknopf.h"
#include "board/ui/Tafelwerkzeugleiste.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin {

Tafelverdrahtung::Tafelverdrahtung(QWidget* hauptfenster, QWidget* bild, QWidget* werkzeugleiste,
                                   Leinwandbedienung& leinwand, Dokument& dok, Szene& szene,
                                   Szenenaufbau& aufbau, Einstellungen& einst, UiPort& ui,
                                   std::function<void(const QRect&)> neuZeichnen,
                                   BlattDienste blatt)
    : QObject(hauptfenster), leinwand_(leinwand) {
    TafelDienste d;
    d.anzeigeGeaendert = std::move(neuZeichnen);
    d.zoomSetzen = [&aufbau](int stufe) { aufbau.ZoomSetzen(stufe); };
    d.anzeigeZeigen = [&aufbau] { aufbau.AusschnittZeigen(); };
    d.texteingabeZeigen = [this](QPoint p) { leiste_->texteingabeZeigen(p); };
    d.chronikVeraltet = [this] { inChronikAbgelegt_ = false; };
    strich_ = std::make_unique<Tafelstrich>(szene, werkzeuge_, einst, std::move(d));
    leiste_ = new Tafelwerkzeugleiste(
        Tafelfenster{hauptfenster, bild, werkzeugleiste, leinwand.werkzeugMenue()},
        leinwand.steuerung(), *strich_, werkzeuge_, einst, szene);
    leiste_->setParent(this);
    chronik_ = new Chronikmenue(leiste_->ZuChronikBtn, leiste_->VonChronikBtn, hauptfenster, dok,
                                leinwand.steuerung(), szene, einst, ui, blatt, blatt.titelZeigen,
                                inChronikAbgelegt_);
    chronik_->setParent(this);
    BlattVerlassenPan = TafelverlassenKnopfErzeugen(leiste_->VonChronikBtn);
    blatt_ = new Blattmenue(leiste_->BlattBtn, hauptfenster, dok, leinwand.steuerung(),
                            std::move(blatt));
    blatt_->setParent(this);
    leinwand.strichmaschineSetzen(strich_.get());
    leinwand.werkzeugGewaehltSetzen([this](int w) { leiste_->werkzeugAnzeigen(w); });
}

void Tafelverdrahtung::verlassenEinrichten(Dokument& dok, UiPort& ui,
                                           TafelverlassenDienste dienste) {
    dienste.inChronikAbgelegt = [this] { return inChronikAbgelegt_; };
    dienste.chronikAblegen = [this] { chronik_->ZuChronikBtnClick(); };
    connect(BlattVerlassenPan, &QToolButton::clicked, this,
            [&dok, &ui, d = std::move(dienste)] { TafelVerlassen(dok, ui, d); });
}

Tafelverdrahtung::~Tafelverdrahtung() {
    leinwand_.werkzeugGewaehltSetzen({});
    leinwand_.strichmaschineSetzen(nullptr);
}

} // namespace kreidolin
