#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "core/modell/DRechteck.h"
#include "core/modell/DeckStatus.h"
#include "core/modell/Farbe.h"

namespace kreidolin {

constexpr int kMaxAntworten = 12;

// One page object. Member initialisers are the values of "Add object"; the reader sets every
// stored field itself and the working fields as a freshly loaded object has them.
struct ObjDataTyp {
    // Stored fields.
    double Sx = 0.0;
    double Sy = 0.0;
    double Kx = 0.0;
    double Ky = 0.0;
    QString Cap;
    QString PktCap;
    QString PktCap2;
    QString BildKenn;
    int KAusr = 0;
    int TAusr = 0;
    int Ebene = 0;
    int Typ = 0;
    int Untertyp = 0;
    int Sline = 0;
    int Fsize = 0;
    int Stil = 0;
    // Qualified, because the member `Farbe` hides the type inside the class.
    kreidolin::Farbe Farbe = 0;
    kreidolin::Farbe LinieFarbe = 0;
    kreidolin::Farbe HFarbe = 0;
    int HDeck = 0;
    int LinieDicke = 0;
    int FrageNummer = 0;
    int AntwortAnz = 0;
    int KAusrAkt = 0;
    QImage Bild; // null = none
    int BildDeck = 100;
    std::array<QImage, kMaxAntworten> BildAntw;
    int ZIndex = 0;
    int BildkarteAnpassen = 0;
    int PunktInUebung = 0;

    // Working fields, never stored.
    double ZielX = -1.0;
    double ZielY = -1.0;
    int DeckStatus = DeckStatus::Verdeckt;
    int Nummer = 0;
    int UebWert1 = 0;
    int UebWert2 = 0;
    int UebWert3 = 0;
    DRechteck Umriss;
    double KartenBreite = 0.0;
    double KartenHoehe = 0.0;
    int UmrissPixelX = 0;
    int UmrissPixelY = 0;
    int DeckStatusGemerkt = DeckStatus::Sichtbar;

    // Sets the working fields to the values of a freshly read object.
    void arbeitsfelderWieGeladen();
};

} // namespace kreidolin
