// The document reader at an offset, as documents inside other files are read: the first byte
// says how many of the following bytes come before the document.
#include "FuzzHilfen.h"
#include "core/datei/DokumentDatei.h"
#include "core/dienste/StillerUiPort.h"

using namespace kreidolin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    if (groesse < 1) return 0;
    fuzz::QtStarten();
    const qint64 offset = daten[0];
    const QString pfad = fuzz::AlsDatei(daten + 1, groesse - 1, QStringLiteral(".kdl"));
    Dokument dok;
    StillerUiPort ui;
    DokumentDienste dienste;
    DokumentLesen(dok, pfad, false, offset, ui, dienste);
    KopfLesen(pfad, offset);
    return 0;
}
