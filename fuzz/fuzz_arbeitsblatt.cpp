// What `arbeitsblatt` does with a document: read it through the learning view (its stored
// worksheet settings applied), render the sheet in the kind the input's length picks, in
// portrait or landscape, and write the drawing as EMF and WMF.
#include <random>

#include "FuzzHilfen.h"
#include "core/datei/DokumentDatei.h"
#include "core/dienste/StillerUiPort.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"
#include "worksheet/ArbeitsblattLeseschritte.h"
#include "worksheet/Arbeitsblattsitzung.h"
#include "worksheet/EmfSchreiber.h"
#include "worksheet/WmfSchreiber.h"

using namespace kreidolin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    fuzz::QtStarten();
    const QString pfad = fuzz::AlsDatei(daten, groesse, QStringLiteral(".kdl"));
    Dokument dok;
    Szene szene;
    szene.Leinwand = QSize(640, 400);
    Szenenaufbau aufbau(dok, szene);
    Arbeitsblattsitzung sitzung;
    ArbeitsblattLeseschritte schritte(aufbau, sitzung);
    StillerUiPort ui;
    if (!DokumentLesen(dok, pfad, false, 0, ui, schritte)) return 0;
    aufbau.SzeneAufbauen();
    std::mt19937 zufall(1);
    sitzung.aktivieren(dok, zufall);
    sitzung.einstellungen.modus = int(groesse % 4);
    sitzung.einstellungen.textvorgabe = true;
    sitzung.einstellungen.spalten = 1 + int(groesse % 3);
    if (groesse % 5 == 0) sitzung.orientierungWaehlen(!sitzung.einstellungen.querformat);
    const Zeichnungsaufnahme& z =
        sitzung.rendern(dok, szene, zufall, SeiteOhneLayouts(aufbau, szene));
    EmfSchreiben(z);
    WmfSchreiben(z);
    return 0;
}
