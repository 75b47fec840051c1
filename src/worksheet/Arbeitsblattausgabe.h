#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "core/zeichnen/Zeichnungsaufnahme.h"

class QMimeData;

namespace kreidolin {

inline const QString kEndungFalsch =
    QStringLiteral("Speichern fehlgeschlagen wegen ungültiger Dateinamenserweiterung.");

// The formats a sheet is written in, by the file name's extension (any case).
enum class Blattformat { Emf, Wmf, Svg, Pdf, Png };
std::optional<Blattformat> BlattformatAusEndung(const QString& pfad);

// The preview bitmap: one pixel per page unit, on white.
QImage ZeichnungAlsBild(const Zeichnungsaufnahme& zeichnung);
// The SVG document: the viewBox in page units, the size in millimetres.
QByteArray ZeichnungAlsSvg(const Zeichnungsaufnahme& zeichnung);
// One PDF page of the drawing's size.
QByteArray ZeichnungAlsPdf(const Zeichnungsaufnahme& zeichnung);
QByteArray ZeichnungInFormat(const Zeichnungsaufnahme& zeichnung, Blattformat format);

// Writes the file, which is replaced only once complete. The error text on failure.
std::optional<QString> ZeichnungSpeichern(const Zeichnungsaufnahme& zeichnung, const QString& pfad,
                                          Blattformat format);

// The clipboard's forms of the sheet: the metafile under "image/emf", a PNG and an SVG.
QMimeData* ZeichnungAlsZwischenablage(const Zeichnungsaufnahme& zeichnung);

} // namespace kreidolin
