/*
 * Carries a worksheet's settings from opening to closing. aktivieren fixes the seed and takes the
 * texts from the document, rendern hands both to ArbeitsblattRendern and keeps the result, and
 * schliessen drops the drawing and writes the task text back. Two free functions at the end supply
 * a page image on demand and adapt the print fields to landscape.
 */
#include "worksheet/Arbeitsblattsitzung.h"

#include <utility>

#include "core/modell/ObjektTypen.h"
#include "core/zeichnen/Bildoperationen.h"

namespace kreidolin {

void Arbeitsblattsitzung::aktivieren(const Dokument& dok, std::mt19937& zufall) {
    // Drawn once per opening, from 1 to kKreuzSeedMax inclusive, so repeated calls of rendern pass
    // the same seed.
    kreuzSeed = std::uniform_int_distribution<unsigned>(1, kKreuzSeedMax)(zufall);
    orientierungGeaendert = false;
    zeichnung_.reset();
    if (einstellungen.titelCheck) einstellungen.titel = dok.Header.titel;
    einstellungen.aufgabe = dok.Header.ABAufgabe;
}

void Arbeitsblattsitzung::zuruecksetzen(const Dokument& dok) {
    if (!dok.Header.Arbeitsblatt.isEmpty())
        ArbeitsblattAnwenden(einstellungen, dok.Header.Arbeitsblatt);
    // Assigned after the stored settings, so the document's task text wins over them.
    einstellungen.aufgabe = dok.Header.ABAufgabe;
}

void Arbeitsblattsitzung::orientierungWaehlen(bool querformat) {
    einstellungen.querformat = querformat;
    orientierungGeaendert = true;
}

void Arbeitsblattsitzung::titelCheckSetzen(bool an, const Dokument& dok, bool entfernen) {
    einstellungen.titelCheck = an;
    if (an)
        einstellungen.titel = dok.Header.titel;
    else if (entfernen)
        einstellungen.titel.clear();
}

void Arbeitsblattsitzung::schliessen(Dokument& dok) {
    zeichnung_.reset();
    dok.Header.ABAufgabe = einstellungen.aufgabe;
}

const Zeichnungsaufnahme& Arbeitsblattsitzung::rendern(Dokument& dok, const Szene& szene,
                                                       std::mt19937& zufall,
                                                       std::function<QImage()> seiteOhneLayouts) {
    ArbeitsblattQuelle q;
    q.dok = &dok;
    q.szene = &szene;
    q.kreuzSeed = kreuzSeed;
    q.zufall = &zufall;
    q.webadresse = webadresse;
    q.seiteOhneLayouts = std::move(seiteOhneLayouts);
    // Replaces the held drawing; a reference returned earlier is then dangling, as it is after
    // aktivieren or schliessen.
    zeichnung_ = ArbeitsblattRendern(q, einstellungen, orientierungGeaendert);
    return *zeichnung_;
}

double Arbeitsblattsitzung::verhaeltnis() const {
    return double(breite() + 1) / hoehe();
}

std::function<QImage()> SeiteOhneLayouts(Szenenaufbau& aufbau, const Szene& szene) {
    // Captures by reference: aufbau and szene must outlive the returned function.
    return [&aufbau, &szene] {
        const QSize g = szene.Hintergrundbild.size();
        QImage bild;
        if (g.isEmpty()) return bild;
        // With the base layer switched off, the page is plain white at the background's size.
        if (!szene.Ebenen[ebene::Basisbild]) return BildErzeugen(g.width(), g.height(), 0xFFFFFF);
        aufbau.SeiteRendern(bild, g.width(), g.height(), 1.0);
        return bild;
    };
}

Druckfelder ArbeitsblattDruckVorgabe(const QLocale& locale) {
    return DruckfelderVorgabe(Druckmasse{2.2, 1.4, 16.5, 26.8}, locale);
}

void DruckfelderQuerTauschen(Druckfelder& f) {
    std::swap(f.LiRand, f.ObRand);
    // 16.5 x 26.8 becomes width 26.8; the height becomes 16.5 only with SeitRatio off.
    const QString breite = f.Breite;
    f.Breite = f.Hoehe;
    if (!f.SeitRatio) f.Hoehe = breite;
}

} // namespace kreidolin
