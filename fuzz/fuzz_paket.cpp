// An exercise-series package as a series run reads it: the entries with their offsets, then each
// packed document read from its offset inside the package.
#include <QBuffer>

#include "FuzzHilfen.h"
#include "core/datei/DokumentDatei.h"
#include "core/dienste/StillerUiPort.h"
#include "exercise/Serienpaket.h"

using namespace kreidolin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    fuzz::QtStarten();
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::ReadOnly);
    Serienpaket paket;
    if (SerienpaketLesen(puffer, paket) != PaketLesen::Gelesen) return 0;
    const QString pfad = fuzz::AlsDatei(daten, groesse, QStringLiteral(".kdusp"));
    StillerUiPort ui;
    DokumentDienste dienste;
    // A few entries are enough to reach every reading path; a package of thousands would only
    // repeat them.
    for (std::size_t i = 0; i < std::min<std::size_t>(paket.dokumente.size(), 4); ++i) {
        Dokument dok;
        DokumentLesen(dok, pfad, false, paket.dokumente[i].PaketOffset, ui, dienste);
    }
    return 0;
}
