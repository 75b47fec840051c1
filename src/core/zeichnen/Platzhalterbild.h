#pragma once

#include <QImage>

namespace kreidolin {

// The picture a picture object gets when it has none as it is saved: 100 x 100 white with the
// words "Bitte Bild einfügen" in grey, drawn from a built-in pixel font so that it is the same
// on every machine. Marked for linear resampling.
QImage Platzhalterbild();

// A document without a base picture stores this one-pixel transparent picture in its place
// (a PNG cannot be empty); reading it back gives no base picture.
QImage LeeresBasisbildFuerDatei();
bool IstLeeresBasisbild(const QImage& bild);

} // namespace kreidolin
