/*
 * Turns a performance between 0 and 1 into a grade or points on one of five scales, and supplies
 * the words, colours, bands and limit texts that go with it. A Notenskala is filled from the
 * settings or from an exercise and can be written back to either. Its limits are fractions and
 * must fall from the best grade to the worst, because BerechneNote takes the first one that is
 * reached; NotengrenzenFehler checks that order on percentages. Scale numbers pass through
 * gueltigeSkala before they select a rule.
 */
#include "exercise/Notenskala.h"

#include <QStringList>
#include <cmath>

#include "core/einstellungen/Einstellungen.h"
#include "exercise/Kennzahlen.h"

namespace kreidolin {

namespace {

const std::array<QString, 6> kNotenwoerter = {
    QStringLiteral("sehr gut"),    QStringLiteral("gut"),        QStringLiteral("befriedigend"),
    QStringLiteral("ausreichend"), QStringLiteral("mangelhaft"), QStringLiteral("ungenügend")};

const std::array<Farbe, 6> kNotenfarben = {0x00FF00, 0x00FFBF, 0x00FFFF,
                                           0x00E0FF, 0x00A0FF, 0x0000FF};

// An unknown scale number becomes the 1 to 6 scale, both on reading and on writing, so an invalid
// value is not passed on.
int gueltigeSkala(int skala) {
    return skala >= 0 && skala < BewertSkalen::Anzahl ? skala : BewertSkalen::Noten1bis6;
}

// Grades 1 .. n take part on the grade scales.
int notenAnzahl(int skala) {
    return skala == BewertSkalen::Noten1bis6 ? 6 : 5;
}

int hoechstePunkte(int skala) {
    return skala == BewertSkalen::Punkte0bis12 ? 12 : 15;
}

QString prozent(double bruch) {
    return Dezimal(bruch * 100.0, 1) + QLatin1Char('%');
}

} // namespace

const std::array<QString, BewertSkalen::Anzahl>& BewertSkalaTexte() {
    static const std::array<QString, BewertSkalen::Anzahl> texte = {
        QStringLiteral(" Notenskala: 1 (beste) bis 6 "),
        QStringLiteral(" Notenskala: 1 (beste) bis 5 "),
        QStringLiteral(" Punkteskala: 0 bis 15 (beste)"),
        QStringLiteral(" Notenskala: 1 bis 5 (beste)"),
        QStringLiteral(" Punkteskala: 0 bis 12 (beste)")};
    return texte;
}

Notenskala NotenskalaAusEinstellungen(const Einstellungen& e) {
    Notenskala s;
    s.BewertSkala = gueltigeSkala(e.BewertSkala);
    // The settings start with the limit of grade 1 at index 0, the scale keeps it at index 1.
    // Element 0 of both arrays retains the value a new Notenskala has.
    for (size_t i = 0; i < e.NoteMinQuote.size(); ++i)
        s.NoteMinQuote[i + 1] = e.NoteMinQuote[i];
    for (size_t i = 0; i < e.PunkteMinQuote.size(); ++i)
        s.PunkteMinQuote[i + 1] = e.PunkteMinQuote[i];
    return s;
}

void NotenskalaInEinstellungen(const Notenskala& s, Einstellungen& e) {
    e.BewertSkala = gueltigeSkala(s.BewertSkala);
    // Shifts back by one, so element 0 of the scale's arrays is not stored.
    for (size_t i = 0; i < e.NoteMinQuote.size(); ++i)
        e.NoteMinQuote[i] = s.NoteMinQuote[i + 1];
    for (size_t i = 0; i < e.PunkteMinQuote.size(); ++i)
        e.PunkteMinQuote[i] = s.PunkteMinQuote[i + 1];
}

Notenskala NotenskalaDerUebung(const UebDataTyp& ueb) {
    Notenskala s;
    s.BewertSkala = gueltigeSkala(ueb.BewertSkala);
    s.NoteMinQuote = ueb.NoteMinQuote;
    s.PunkteMinQuote = ueb.PunkteMinQuote;
    return s;
}

void NotenskalaUebernehmen(UebDataTyp& ueb, const Notenskala& s) {
    ueb.BewertSkala = gueltigeSkala(s.BewertSkala);
    ueb.NoteMinQuote = s.NoteMinQuote;
    ueb.PunkteMinQuote = s.PunkteMinQuote;
}

bool IstPunkteskala(int skala) {
    return skala == BewertSkalen::Punkte0bis15 || skala == BewertSkalen::Punkte0bis12;
}

int BesteNote(int skala) {
    skala = gueltigeSkala(skala);
    if (IstPunkteskala(skala)) return hoechstePunkte(skala);
    return skala == BewertSkalen::Noten5bis1 ? 5 : 1;
}

int SchlechtesteNote(int skala) {
    skala = gueltigeSkala(skala);
    if (IstPunkteskala(skala)) return 0;
    return skala == BewertSkalen::Noten5bis1 ? 1 : notenAnzahl(skala);
}

int BerechneNote(double leistung, const Notenskala& s) {
    const int skala = gueltigeSkala(s.BewertSkala);
    if (IstPunkteskala(skala)) {
        // Goes down from the highest points, so the first limit reached gives the best result. A
        // performance equal to a limit already earns it.
        for (int p = hoechstePunkte(skala); p >= 0; --p)
            if (leistung >= s.PunkteMinQuote[size_t(p)]) return p;
        return 0;
    }
    const int n = notenAnzahl(skala);
    const bool umgekehrt = skala == BewertSkalen::Noten5bis1;
    // The worst grade has no limit of its own and is what remains after the loop. With limits 0.9
    // for index 1 and 0.75 for index 2, a performance of 0.8 stops at i = 2: grade 2, or 6 - 2 = 4
    // on the scale where 5 is best.
    for (int i = 1; i <= n - 1; ++i)
        if (leistung >= s.NoteMinQuote[size_t(i)]) return umgekehrt ? 6 - i : i;
    return umgekehrt ? 1 : n;
}

// Converts to a grade with 1 as the best; 0 means that the value does not exist on the scale.
// Integer division groups three points per grade: on 0 to 15, 15 to 13 give 1, 12 gives 2 and 0
// gives 6; on 0 to 12, 12 to 10 give 1 and 0 gives 5.
int Schulnote(int note, int skala) {
    skala = gueltigeSkala(skala);
    switch (skala) {
    case BewertSkalen::Punkte0bis15:
        return note >= 0 && note <= 15 ? (18 - note) / 3 : 0;
    case BewertSkalen::Punkte0bis12:
        return note >= 0 && note <= 12 ? (15 - note) / 3 : 0;
    case BewertSkalen::Noten5bis1:
        return note >= 1 && note <= 5 ? 6 - note : 0;
    default:
        return note >= 1 && note <= notenAnzahl(skala) ? note : 0;
    }
}

QString Notenwort(int note, int skala) {
    const int schulnote = Schulnote(note, skala);
    return schulnote >= 1 ? kNotenwoerter[size_t(schulnote - 1)] : QString();
}

QString NotenBezeichnung(int skala) {
    return IstPunkteskala(gueltigeSkala(skala)) ? QStringLiteral("Punkte") : QStringLiteral("Note");
}

Farbe Notenfarbe(int schulnote) {
    // Clamping keeps the index valid for the 0 that Schulnote returns for an invalid value; it
    // gets the colour of grade 1.
    return kNotenfarben[size_t(std::clamp(schulnote, 1, 6) - 1)];
}

// Lists the bands from best to worst, each starting where the one above ends. The colour of a
// points band ignores the scale: 12 points give (18 - 12) / 3 = 2 on both, although Schulnote
// yields 1 for them on the 0 to 12 scale.
std::vector<Notenband> Notenbaender(const Notenskala& s) {
    const int skala = gueltigeSkala(s.BewertSkala);
    std::vector<Notenband> baender;
    if (IstPunkteskala(skala)) {
        const int hoechste = hoechstePunkte(skala);
        for (int p = hoechste; p >= 0; --p) {
            Notenband b;
            b.wert = p;
            b.oben = p == hoechste ? 1.0 : s.PunkteMinQuote[size_t(p + 1)];
            b.unten = s.PunkteMinQuote[size_t(p)];
            // Every points band takes its colour from the 0..15 grouping.
            b.farbe = Notenfarbe((18 - p) / 3);
            baender.push_back(b);
        }
        return baender;
    }
    const int n = notenAnzahl(skala);
    for (int i = 1; i <= n; ++i) {
        Notenband b;
        b.wert = skala == BewertSkalen::Noten5bis1 ? 6 - i : i;
        // NoteMinQuote[0] serves only as the upper edge of the best band; BerechneNote never reads
        // it.
        b.oben = s.NoteMinQuote[size_t(i - 1)];
        b.unten = i == n ? 0.0 : s.NoteMinQuote[size_t(i)];
        b.farbe = Notenfarbe(i);
        baender.push_back(b);
    }
    return baender;
}

// Expects percentages, and noten holds grade 1 at index 0, unlike NoteMinQuote in a Notenskala.
// Only the first violation is reported, and an empty text means none was found. Equal neighbours
// are allowed; 90, 75, 80 fails at n = 2 and names grades 2 and 3.
QString NotengrenzenFehler(const std::array<double, 6>& noten, const std::array<double, 16>& punkte,
                           int skala) {
    const auto imBereich = [](double w) { return w >= 0.0 && w <= 100.0; };
    for (int n = 1; n <= 5; ++n)
        if (!imBereich(noten[size_t(n - 1)]) || noten[size_t(n - 1)] < noten[size_t(n)])
            return QStringLiteral("Alle Werte müssen im Bereich von 0 bis 100% liegen.\r\nDer Wert "
                                  "für Note %1 darf nicht kleiner sein als der Wert für Note %2.")
                .arg(n)
                .arg(n + 1);
    // The grade limits above are checked on every scale. Points are checked from 12 down on the 0
    // to 12 scale and from 15 down on all others.
    for (int p = hoechstePunkte(gueltigeSkala(skala)); p >= 1; --p)
        if (!imBereich(punkte[size_t(p)]) || punkte[size_t(p)] < punkte[size_t(p - 1)])
            return QStringLiteral(
                       "Alle Werte müssen im Bereich von 0 bis 100% liegen.\r\nDer Wert "
                       "für %1 Punkte darf nicht kleiner sein als der Wert für %2 Punkte.")
                .arg(p)
                .arg(p - 1);
    return {};
}

QString GrenzenZeile(const Notenskala& s) {
    const int skala = gueltigeSkala(s.BewertSkala);
    QStringList grenzen;
    if (IstPunkteskala(skala)) {
        for (int p = hoechstePunkte(skala); p >= 0; --p)
            grenzen << prozent(s.PunkteMinQuote[size_t(p)]);
        return QStringLiteral("Punktegrenzen bzgl. Gesamtleistung:\t") +
               grenzen.join(QStringLiteral(" / "));
    }
    // The worst grade has no lower limit, so six grades give five values, while the points branch
    // also prints the limit for 0 points.
    for (int i = 1; i <= notenAnzahl(skala) - 1; ++i)
        grenzen << prozent(s.NoteMinQuote[size_t(i)]);
    return QStringLiteral("Notengrenzen bzgl. Gesamtleistung:\t") +
           grenzen.join(QStringLiteral(" / "));
}

} // namespace kreidolin
