/*
 * Carries the teacher's exercise settings to the pupils: taken from a run, written as a binary
 * stream, read back with bounds and laid over the pupil's run. The stream has no field marks, so
 * writer and reader must agree on order and types. Eight integer options come first, in the order
 * optionsfeld defines for all the functions; four later values count as present when the key list
 * in the file names them.
 */
#include "network/Netzuebungsdatei.h"

#include <QBuffer>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/datei/ByteLeser.h"
#include "core/datei/ByteSchreiber.h"

namespace kreidolin {

namespace {

const QString kMagic = QStringLiteral("qvrnetzuebung.dat");

// Maps an index to its field for reading and writing alike. The order is that of the key list and
// of the file, so changing it here alone would swap settings. The index must be 0 to 7; it is not
// checked.
int* optionsfeld(UebDataTyp& u, int i) {
    int* felder[] = {&u.RiFaRueckmeldungItemIndex,
                     &u.ZuordnungRichtigItemIndex,
                     &u.ZuordnungFalschItemIndex,
                     &u.ZuordnungstexteItemIndex,
                     &u.ZuordnungszieleItemIndex,
                     &u.AbfrageModusItemIndex,
                     &u.ZeitLimitIndex,
                     &u.ZeitLimitWert};
    return felder[i];
}

// Out-of-range values are pulled to the nearest bound: a time limit of 4000 becomes 3599, which is
// 59:59, and -5 becomes 0.
int begrenzt(int i, int wert) {
    if (i == 7) return std::clamp(wert, 0, 3599); // seconds of the time limit
    if (i == 6) return std::clamp(wert, 0, 2);
    return std::clamp(wert, 0, 3);
}

// NaN would pass through std::clamp unchanged, so it is caught first. Infinity also becomes 0, not
// 1.
double anteil(double x) {
    return std::isfinite(x) ? std::clamp(x, 0.0, 1.0) : 0.0;
}

} // namespace

Netzvorgaben NetzvorgabenDesLaufs(const UebDataTyp& ueb, const QString& master) {
    Netzvorgaben v;
    v.master = master;
    // optionsfeld hands out writable pointers and so needs a copy of the const run data.
    UebDataTyp u = ueb;
    for (int i = 0; i < 8; ++i)
        v.optionen[size_t(i)] = *optionsfeld(u, i);
    v.noteMinQuote = ueb.NoteMinQuote;
    v.punkteMinQuote = ueb.PunkteMinQuote;
    v.bewertSkala = ueb.BewertSkala;
    v.anzZeichenVorgeben = ueb.AnzZeichenVorgeben;
    return v;
}

QByteArray NetzvorgabenSchreiben(const Netzvorgaben& v) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    ByteSchreiber s(puffer);
    s.string(kMagic);
    s.string(kNetzvorgabenSchluessel);
    s.string(v.master);
    for (int o : v.optionen)
        s.int32(o);
    // The key list written above names every field, so an unset value still has to fill its place;
    // leaving it out would shift all that follows. It reads back as zeros, not as absent.
    for (double q : v.noteMinQuote.value_or(std::array<double, kNotenStufen>{}))
        s.dbl(q);
    for (double q : v.punkteMinQuote.value_or(std::array<double, kPunkteStufen>{}))
        s.dbl(q);
    s.int32(v.bewertSkala.value_or(0));
    s.int32(v.anzZeichenVorgeben.value_or(0));
    return bytes;
}

std::optional<Netzvorgaben> NetzvorgabenLesen(const QByteArray& daten) {
    QByteArray kopie = daten;
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    try {
        ByteLeser l(puffer, 0, ByteLeser::Bilder::NurGroesse);
        l.string();
        const QStringList schluessel = l.string().split(QLatin1Char('|'));
        Netzvorgaben v;
        v.master = l.string();
        for (int i = 0; i < 8; ++i)
            v.optionen[size_t(i)] = begrenzt(i, l.int32());
        // An unnamed key takes no bytes from the stream. The values are read in this fixed order,
        // whatever the order of the names in the list.
        if (schluessel.contains(QLatin1String("NoteMinQuote"))) {
            std::array<double, kNotenStufen> q{};
            for (double& x : q)
                x = anteil(l.dbl());
            v.noteMinQuote = q;
        }
        if (schluessel.contains(QLatin1String("PunkteMinQuote"))) {
            std::array<double, kPunkteStufen> q{};
            for (double& x : q)
                x = anteil(l.dbl());
            v.punkteMinQuote = q;
        }
        if (schluessel.contains(QLatin1String("BewertSkala")))
            v.bewertSkala = std::clamp(l.int32(), 0, 4);
        if (schluessel.contains(QLatin1String("AnzZeichenVorgeben")))
            v.anzZeichenVorgeben = std::clamp(l.int32(), 0, 1);
        return v;
    } catch (const LeseFehler&) {
        return std::nullopt;
    }
}

void NetzvorgabenAnwenden(const Netzvorgaben& v, UebDataTyp& ueb) {
    for (int i = 0; i < 8; ++i)
        *optionsfeld(ueb, i) = v.optionen[size_t(i)];
    if (v.noteMinQuote) ueb.NoteMinQuote = *v.noteMinQuote;
    if (v.punkteMinQuote) ueb.PunkteMinQuote = *v.punkteMinQuote;
    if (v.bewertSkala) ueb.BewertSkala = *v.bewertSkala;
    if (v.anzZeichenVorgeben) ueb.AnzZeichenVorgeben = *v.anzZeichenVorgeben;
}

} // namespace kreidolin
