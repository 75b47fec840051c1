// A best list as other computers may have left it in a shared folder: read from bytes and from a
// file under its locks, then sorted, shown as the window's grid and a record added.
#include "FuzzHilfen.h"
#include "exercise/Bestenliste.h"
#include "exercise/Bestenlistendatei.h"
#include "exercise/Bestenlistenzugang.h"

using namespace kreidolin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    fuzz::QtStarten();
    const QByteArrayView bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    if (auto inhalt = BestlisteLesen(bytes)) {
        BestlisteSortieren(inhalt->eintraege);
        // The grid and the records repeat the same work row by row: the first rows of a list of
        // hundreds of thousands show it, and the run keeps its pace for the reader's bounds.
        if (inhalt->eintraege.size() > 2000) inhalt->eintraege.resize(2000);
        (void)BestlisteText(BestlisteTabelle(inhalt->eintraege));
        for (const BestListDataTyp& e : inhalt->eintraege)
            (void)BestlisteSatz(e, inhalt->felder);
    }
    const QString pfad = fuzz::AlsDatei(daten, groesse, QStringLiteral(".hsc"));
    BestlisteInhalt inhalt;
    (void)BestlisteEinmalLesen(pfad, inhalt);
    (void)BestlisteEinmalAnhaengen(pfad, BestListDataTyp{});
    return 0;
}
