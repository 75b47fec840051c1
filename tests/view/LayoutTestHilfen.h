#pragma once

#include <QImage>
#include <vector>

#include "core/modell/Dokument.h"

namespace kreidolin::test {

// The objects of one type, in list order.
std::vector<const ObjDataTyp*> ObjekteVomTyp(const Dokument& dok, int typ);

// A small opaque picture of one colour.
QImage Farbbild(int breite, int hoehe, QRgb farbe);

} // namespace kreidolin::test
