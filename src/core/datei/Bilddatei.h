#pragma once

#include <QImage>
#include <QString>

namespace kreidolin {

class UiPort;

// ".jpg", ".jpeg" and ".jpe" (lower case): the names a JPEG file goes by.
bool IstJpegEndung(const QString& endung);

// Loads a picture by the lower-cased extension: a JPEG name as JPEG (opaque), ".png" as PNG keeping
// its alpha, anything else by the platform's loaders (BMP and the like). The result is
// non-premultiplied ARGB32 marked for linear resampling; a null image when the file cannot be
// read.
QImage BildLaden(const QString& pfad, UiPort& ui);

// The most memory, in MB, that Qt's picture readers may take for one decoded picture: the
// program's picture budget, so that a picture the budget allows is not refused by Qt's own
// default of 256 MB.
void BildleserGrenzeSetzen(int megabyte);

// Saves by the lower-cased extension: ".jpg" JPEG quality 99, ".png" PNG level 5, anything
// else a Windows bitmap. The file is replaced only when it was written completely. On failure the
// error box "Datei konnte nicht erstellt werden:" names the path.
bool BildSpeichern(const QImage& bild, const QString& pfad, UiPort& ui);

} // namespace kreidolin
