// Loading a picture file by its extension: the first byte picks the extension, the rest is
// the file.
#include "FuzzHilfen.h"
#include "core/datei/Bilddatei.h"
#include "core/dienste/StillerUiPort.h"

using namespace kreidolin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    if (groesse < 1) return 0;
    fuzz::QtStarten();
    static const char* const endungen[] = {".png", ".jpg", ".bmp", ".PNG", ".jpeg", ".gif"};
    const QString endung = QString::fromLatin1(endungen[daten[0] % 6]);
    StillerUiPort ui;
    BildLaden(fuzz::AlsDatei(daten + 1, groesse - 1, endung), ui);
    return 0;
}
