#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "core/modell/Dokument.h"
#include "core/zeichnen/Textzeichnen.h"
#include "core/zeichnen/Zeichenflaeche.h"
#include "view/szene/Szene.h"
#include "worksheet/Arbeitsblatteinstellungen.h"
#include "worksheet/Arbeitsblattgenerator.h"

namespace kreidolin {

// The working state of one rendering, shared by the steps of the sheet and its body.
struct Blattbau {
    const ArbeitsblattQuelle& quelle;
    Dokument& dok;
    const Szene& szene;
    Arbeitsblatteinstellungen& e;
    Zeichenflaeche& ziel;
    bool& orientierungGeaendert;

    int W = kBlattKurz;
    int H = kBlattLang;
    int F = 1;
    int B = 0;
    int C = 1;
    int y = 0;
    int blattmodus = 1;
    bool inhalt = true;
    bool loesung = false;
    bool aus = false;

    Schriftwahl schrift(int hoehe, int stil = 0, Farbe farbe = 0x000000) const;
    // The height of "X" in the font: the `Zeilenhoehe` of the layout rules.
    static int zeilenhoehe(const Schriftwahl& s);
    static int breite(const Schriftwahl& s, const QString& text);

    // The frame of the rectangle from (x1, y1) up to, not including, (x2, y2).
    void rahmen(int x1, int y1, int x2, int y2);
    void linie(int x1, int y1, int x2, int y2, Farbe farbe = 0x000000);

    // The text flow at (x, y) up to the right edge; mode < 0 measures only. Several lines when
    // `mehrzeilig`. Returns the y below.
    int fluss(const QString& text, int x, int y, int rechterRand, int randRechts, int hoehe,
              Farbe farbe, int modus, bool mehrzeilig = true);

    // Objects drawn into the bitmap in z-order, in `blattmodus`, where `nehmen` says so.
    void malen(QImage& bild, const std::function<bool(const ObjDataTyp&)>& nehmen);
    // Fit to width: the bitmap on the page, lowered to the bottom limit; its rectangle.
    QRect breiteEinpassen(const QImage& bild);
    // The placed base picture of the types 1 and 4: its top on the page and height before cuts.
    struct Platzierung {
        int oben = 0;
        int hoehe = 0;
        int unten = 0;
    };
    Platzierung platzieren(const QImage& bild);

    void koerper();
    void koerperFrei();
    void koerperLueckentext();
    void koerperEinzelfragen();
    void koerperMultipleChoice();
    void koerperCluster();
    void koerperKreuz();

private:
    int tabelle(int x0, int tw, int tt, int s, bool zeichnen);
    int mcFrage(const ObjDataTyp& o, int n, int x0, int th, bool zeichnen, bool& passt);
};

// The check and cross of the multiple-choice solutions.
const QImage& MarkeRichtig();
const QImage& MarkeFalsch();

} // namespace kreidolin
