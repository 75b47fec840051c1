// An RTF file as the note box reads it: the text and formats, then the text document it becomes.
#include <QTextDocument>

#include "FuzzHilfen.h"
#include "core/datei/RtfLeser.h"

using namespace kreidolin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    fuzz::QtStarten();
    // Small limits, so that an input reaches them and their errors are tried too.
    RtfGrenzen g;
    g.tiefe = 200;
    g.zeichen = 64 * 1024;
    g.absaetze = 2000;
    g.laeufe = 4000;
    const RtfText text =
        RtfLesen(QByteArrayView(reinterpret_cast<const char*>(daten), qsizetype(groesse)), g);
    if (!text.fehler) {
        QTextDocument dok;
        RtfInDokument(text, dok);
    }
    return 0;
}
