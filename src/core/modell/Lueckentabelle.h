#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "core/modell/Farbe.h"

namespace kreidolin {

constexpr int kMaxTabellenZeilen = 16;
constexpr int kMaxTabellenSpalten = 12;

// One cell of the gap / assignment table.
struct lueckentabellearrtyp {
    QString Zellentext;
    QImage Zellenbild; // null = none
    int Zellenart = 0;
    QString Zellenkennung;
    QString Zellenlink;
    int Zellengroesse = 20;
    int ZellenKarteAnpassen = 0;
    int ZellenLinkInUebung = 0;
};

using LueckenTabelleTyp =
    std::array<std::array<lueckentabellearrtyp, kMaxTabellenSpalten>, kMaxTabellenZeilen>;

// Background of one column of a cluster table.
struct SpaltenHtgdTyp {
    Farbe Spaltenfarbe = 0;
    int Spaltendeckkraft = 50;
};

// Whether a cell of this kind carries a picture; the kinds mean different things in a tabular
// assignment and in cluster / cross-connection tables.
bool zellenartTraegtBild(int dokTyp, int zellenart);

} // namespace kreidolin
