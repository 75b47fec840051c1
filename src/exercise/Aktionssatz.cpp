/*
 * Puts the figures of a run and the state of one object into a list of text lines in a fixed
 * order; the lines carry no labels, so a value is known by its place alone.
 */
#include "exercise/Aktionssatz.h"

#include "exercise/Datumstext.h"
#include "exercise/Kennzahlen.h"

namespace kreidolin {

QStringList Aktionssatz(const UebDataTyp& ueb, const Dokument& dok, int objekt,
                        const QString& uhrtext, int note, bool multipleChoice) {
    // An index outside the document, such as -1, is no error: it is sent as given, with the status
    // Sichtbar and the value 0.
    const bool gueltig = objekt >= 0 && std::size_t(objekt) < dok.Objekte.size();
    const ObjDataTyp leer;
    const ObjDataTyp& o = gueltig ? dok.Objekte[std::size_t(objekt)] : leer;
    const int stellen = multipleChoice ? 2 : 0;
    return {QStringLiteral("TN-AKTION"),
            ueb.TeilnehmerKennung,
            QString::number(objekt),
            QString::number(gueltig ? o.DeckStatus : DeckStatus::Sichtbar),
            QString::number(gueltig ? o.UebWert1 : 0),
            QString::number(ueb.EndeGrund),
            TageszeitText(ueb.StartZeit),
            QString::number(ueb.AbfragenUebung),
            Dezimal(ueb.Richtig, stellen),
            Dezimal(ueb.Fehlversuche, stellen),
            QString::number(ueb.OffenePositionen),
            uhrtext,
            Dezimal(ueb.Erfolgsquote * 100.0, 1),
            Dezimal(ueb.Gesamtleistung * 100.0, 1),
            QString::number(note)};
}

} // namespace kreidolin
