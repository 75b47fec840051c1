/*
 * Picks objects out of a document by type and makes plain pictures, so that layout tests can check
 * lists and pixels.
 */
#include "LayoutTestHilfen.h"

namespace kreidolin::test {

std::vector<const ObjDataTyp*> ObjekteVomTyp(const Dokument& dok, int typ) {
    std::vector<const ObjDataTyp*> liste;
    // The pointers lead into dok.Objekte and hold only until that list changes or dok ends.
    for (const ObjDataTyp& o : dok.Objekte)
        if (o.Typ == typ) liste.push_back(&o);
    return liste;
}

QImage Farbbild(int breite, int hoehe, QRgb farbe) {
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    bild.fill(farbe);
    return bild;
}

} // namespace kreidolin::test
