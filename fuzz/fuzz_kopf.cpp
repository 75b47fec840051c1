// The header reader of the topic list: magic, key list, code pages, version and title only.
#include "FuzzHilfen.h"
#include "core/datei/DokumentDatei.h"

using namespace kreidolin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    fuzz::QtStarten();
    const QString pfad = fuzz::AlsDatei(daten, groesse, QStringLiteral(".kdl"));
    KopfLesen(pfad, 0);
    return 0;
}
