#pragma once

#include <QImage>

#include "core/modell/Dokument.h"
#include "core/modell/Resampling.h"
#include "core/zeichnen/Bildoperationen.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin::test {

// A free-assignment document on a plain base picture, with a scene for a canvas of the
// picture's size, so that page pixels and canvas pixels coincide at 100 %.
struct SzenenFixture {
    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau{dok, szene};

    explicit SzenenFixture(int breite = 870, int hoehe = 600, Farbe farbe = 0xE0E0E0) {
        dok.Basisbild = BildErzeugen(breite, hoehe, farbe);
        setzeResampling(dok.Basisbild, Resampling::Linear);
        dok.Header.Dateiname = QStringLiteral("/tmp/test.kdl");
        szene.Leinwand = QSize(breite, hoehe);
        szene.zufall.seed(7);
    }

    // An answer label with a caption at the anchor, placed as given.
    int beschriftung(int typ, const QString& cap, double kx, double ky, int kausr = 5) {
        const int i = ObjektHinzufuegen(dok, typ, 1, cap, -1, kx, ky, kausr, 0);
        return i;
    }

    ObjDataTyp& obj(int i) { return dok.Objekte[size_t(i)]; }
};

inline QRgb pixel(const QImage& bild, int x, int y) {
    return bild.pixel(x, y) | 0xFF000000u;
}

inline QRgb rgb(Farbe f) {
    return zuQRgb(f);
}

// Pixels inside the rectangle that differ from the colour.
inline int andereFarbe(const QImage& bild, const QRect& r, QRgb farbe) {
    int n = 0;
    const QRect k = r & bild.rect();
    for (int y = k.top(); y <= k.bottom(); ++y)
        for (int x = k.left(); x <= k.right(); ++x)
            if ((bild.pixel(x, y) | 0xFF000000u) != (farbe | 0xFF000000u)) ++n;
    return n;
}

} // namespace kreidolin::test
