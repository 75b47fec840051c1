/*
 * Decides whether one attempt is right by plain comparison and changes nothing: captions are
 * normalized before they are compared, `BildKenn` values are compared as they stand.
 */
#include "exercise/Urteile.h"

#include "core/modell/ObjektTypen.h"
#include "exercise/Vergleichsbezeichnung.h"

namespace kreidolin {

bool KarteGehoertAufZiel(const ObjDataTyp& karte, const ObjDataTyp& ziel) {
    return karte.Typ != typ::Falschwort &&
           Vergleichsbezeichnung(karte) == Vergleichsbezeichnung(ziel);
}

Eingabeurteil EingabeBeurteilen(const QString& getippt, const ObjDataTyp& ziel) {
    const QString normal = NormalisierteBezeichnung(getippt);
    if (normal == Vergleichsbezeichnung(ziel)) return Eingabeurteil::Richtig;
    // The bars around the input make only a whole entry match: with "|rot|rosa|", typing "ro"
    // looks for "|ro|" and stays wrong. Upper and lower case count as different.
    if (ziel.Typ == typ::Lueckenfeld &&
        ziel.BildKenn.contains(QStringLiteral("|") + normal + QStringLiteral("|")))
        return Eingabeurteil::Alternative;
    return Eingabeurteil::Falsch;
}

bool AntwortBeantwortetFrage(const ObjDataTyp& antwort, const ObjDataTyp& frage) {
    return Vergleichsbezeichnung(antwort) == Vergleichsbezeichnung(frage);
}

QString Korbkennung(int korb) {
    return QStringLiteral("Korb#%1").arg(korb);
}

bool KarteGehoertInKorb(const ObjDataTyp& karte, int korb) {
    return karte.BildKenn == Korbkennung(korb);
}

bool ElementeBildenPaar(const ObjDataTyp& a, const ObjDataTyp& b) {
    return a.BildKenn == b.BildKenn;
}

} // namespace kreidolin
