#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QMimeData;

namespace kreidolin {

class UiPort;

// Loads a picture file to be a sheet through the program's picture loading. Its size is read
// from the header first, so a picture beyond the budget is refused before it is decoded. A
// damaged or too large file is reported ("kann nicht gelesen werden", with the reason) and
// gives a null image.
QImage BlattbildLaden(const QString& pfad, qint64 budget, UiPort& ui);

// What the clipboard holds as a picture.
struct Zwischenablagebild {
    enum class Art { KeinBild, ZuGross, Bild };
    Art art = Art::KeinBild;
    QImage bild;          // for Bild: non-premultiplied ARGB32
    qint64 benoetigt = 0; // for ZuGross: the bytes it would take
};

// The picture on the clipboard, bounded by the budget: encoded pictures (PNG first) are sized
// from their header before anything is decoded; a picture this program put there is taken as
// it is. Data that does not decode counts as no picture.
Zwischenablagebild BildAusZwischenablage(const QMimeData* daten, qint64 budget);

} // namespace kreidolin
