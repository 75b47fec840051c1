/*
 * Keeps one line per answered position and renders the list as text or JSON. Lines are matched by
 * their key alone: vermerken overwrites a line, ergaenzen only fills a gap. The number of right
 * answers is counted from the lines at each call, so it cannot drift from them.
 */
#include "exercise/Antwortbogen.h"

#include <QJsonObject>
#include <algorithm>

#include "exercise/Vergleichsbezeichnung.h"
#include "view/szene/Objektzeichnen.h"

namespace kreidolin {

void Antwortbogen::vermerken(Antwortzeile zeile) {
    const auto it = std::find_if(zeilen_.begin(), zeilen_.end(), [&](const Antwortzeile& z) {
        return z.schluessel == zeile.schluessel;
    });
    // Overwriting in place keeps the order of first answers; removing and appending would move a
    // corrected answer to the end.
    if (it != zeilen_.end())
        *it = std::move(zeile);
    else
        zeilen_.push_back(std::move(zeile));
}

void Antwortbogen::ergaenzen(Antwortzeile zeile) {
    if (std::none_of(zeilen_.begin(), zeilen_.end(),
                     [&](const Antwortzeile& z) { return z.schluessel == zeile.schluessel; }))
        zeilen_.push_back(std::move(zeile));
}

int Antwortbogen::richtige() const {
    return int(std::count_if(zeilen_.begin(), zeilen_.end(),
                             [](const Antwortzeile& z) { return z.stimmt; }));
}

QString Antwortbogen::text() const {
    QStringList zeilen;
    // The summary comes first, so an empty sheet still gives one line, "0 richtig, 0 falsch".
    zeilen << AntwortbogenUeberschrift(richtige(), falsche());
    for (const Antwortzeile& z : zeilen_) {
        QString zeile = (z.stimmt ? QStringLiteral("✓ ") : QStringLiteral("✗ ")) + z.position +
                        QStringLiteral(": ") + z.gegeben;
        // A wrong answer reads "✗ Nr. 3: Hund – richtig: Katze"; a right one ends after the given
        // answer.
        if (!z.stimmt) zeile += QStringLiteral(" – richtig: ") + z.richtig;
        zeilen << zeile;
    }
    return zeilen.join(u'\n');
}

QJsonArray Antwortbogen::alsJson() const {
    QJsonArray liste;
    for (const Antwortzeile& z : zeilen_) {
        QJsonObject o;
        o[QStringLiteral("Position")] = z.position;
        o[QStringLiteral("Antwort")] = z.gegeben;
        o[QStringLiteral("RichtigeAntwort")] = z.richtig;
        o[QStringLiteral("Richtig")] = z.stimmt;
        liste.append(o);
    }
    return liste;
}

QString Antworttext(const ObjDataTyp& obj) {
    if (!IstBildkarte(obj.Typ)) return Vergleichsbezeichnung(obj);
    // Trimmed so that an identification of blanks alone counts as none.
    const QString kennung = obj.BildKenn.trimmed();
    // Basket cards carry their basket as identification, which names no picture.
    if (kennung.isEmpty() || kennung.startsWith(QStringLiteral("Korb#")))
        return QStringLiteral("Bild");
    return QStringLiteral("Bild „%1“").arg(kennung);
}

QString Positionsname(const ObjDataTyp& ziel, int numArt) {
    // A number of 0 or below means the page shows none, and the label stands in.
    return ziel.Nummer > 0 ? QStringLiteral("Nr. ") + NummerText(ziel.Nummer, numArt)
                           : Antworttext(ziel);
}

QString AntwortbogenUeberschrift(int richtige, int falsche) {
    return QStringLiteral("%1 richtig, %2 falsch").arg(richtige).arg(falsche);
}

} // namespace kreidolin
