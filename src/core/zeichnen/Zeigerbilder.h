#pragma once

#include <QImage>
#include <QPoint>

namespace kreidolin {

// The program's own pointer shapes, numbered as the tools address them.
enum class Zeigerform {
    Marker = 2,
    Radierer = 3,
    PfeilBewegen = 4,
    Haekchen = 5,
    Kreuz = 6,
    Texteingabe = 7,
    Hand = 8,
    Stift = 9,
    Stempel = 10,
    ZiehHand = 11, // the black hand that stands in for the system's drag pointer
};

struct Zeigerbild {
    QImage bild; // 32 x 32 with alpha
    QPoint heisserPunkt;
};

Zeigerbild ZeigerbildZeichnen(Zeigerform form);

} // namespace kreidolin
