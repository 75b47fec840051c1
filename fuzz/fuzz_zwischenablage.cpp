// A picture on the clipboard as another program offers it: the first byte picks the type, the
// rest is the data. The budget is small so that a large header is refused, never decoded.
#include <QMimeData>

#include "FuzzHilfen.h"
#include "board/Blattbild.h"

using namespace kreidolin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    if (groesse < 1) return 0;
    fuzz::QtStarten();
    static const char* const typen[] = {"image/png", "image/bmp", "image/jpeg", "image/gif",
                                        "image/x-unbekannt"};
    QMimeData m;
    m.setData(QString::fromLatin1(typen[daten[0] % 5]),
              QByteArray(reinterpret_cast<const char*>(daten + 1), qsizetype(groesse - 1)));
    BildAusZwischenablage(&m, qint64(64) * 1024 * 1024);
    return 0;
}
