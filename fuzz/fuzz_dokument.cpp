// The document reader on any bytes: read as opening a file does, then the header alone.
#include "FuzzHilfen.h"
#include "core/datei/DokumentDatei.h"
#include "core/dienste/StillerUiPort.h"

using namespace kreidolin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    fuzz::QtStarten();
    const QString pfad = fuzz::AlsDatei(daten, groesse, QStringLiteral(".kdl"));
    Dokument dok;
    StillerUiPort ui;
    DokumentDienste dienste;
    DokumentLesen(dok, pfad, false, 0, ui, dienste);
    KopfLesen(pfad, 0);
    return 0;
}
