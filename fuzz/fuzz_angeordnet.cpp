// What `dump --laid-out` and `render` do with a document: read it through the learning view,
// lay out the generated objects, dump the state as JSON and render the scene at 1280 x 800.
// Documents of odd length are rendered with every field uncovered.
#include <QJsonDocument>

#include "FuzzHilfen.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/DokumentJson.h"
#include "core/dienste/StillerUiPort.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"

using namespace kreidolin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    fuzz::QtStarten();
    const QString pfad = fuzz::AlsDatei(daten, groesse, QStringLiteral(".kdl"));
    Dokument dok;
    Szene szene;
    szene.Leinwand = QSize(1280, 800);
    Szenenaufbau aufbau(dok, szene);
    LernansichtLeseschritte schritte(aufbau);
    StillerUiPort ui;
    if (!DokumentLesen(dok, pfad, false, 0, ui, schritte)) return 0;
    aufbau.SzeneAufbauen();
    QJsonDocument(DokumentNachJson(dok, QStringLiteral("KDL-2.19"), BildForm::NurHash)).toJson();
    if (groesse % 2) {
        for (ObjDataTyp& o : dok.Objekte)
            o.DeckStatus = 0;
        aufbau.SzeneAufbauen();
    }
    return 0;
}
