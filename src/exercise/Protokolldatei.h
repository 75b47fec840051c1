#pragma once

#include <QDateTime>
#include <QString>

#include "core/datei/SicheresSchreiben.h"

class QTextDocument;

namespace kreidolin {

class UiPort;

// The first name of the pattern that does not exist in the folder yet ("...-0.rtf",
// "...-1.rtf", ...); the folder ends with '/'.
QString AutoProtokollPfad(const QString& ordner, const QDateTime& ende, const QString& rechner);
QString EmailProtokollPfad(const QString& ordner, const QDateTime& jetzt);

// What the save dialog of a protocol suggests: in the protocol folder, named after the
// document and the day ("Protokoll Sonnenblume 2027-01-03.rtf"; "Protokoll Übungsserie ..."
// for a series). The folder ends with '/' or is empty.
QString ProtokollVorschlag(const QString& ordner, const QString& dokumentDatei, bool serie,
                           const QDate& tag);

// Writes the rendered protocol as an RTF file; the target is replaced only when complete.
Schreibergebnis ProtokollSpeichern(const QString& pfad, const QTextDocument& protokoll);

// Renders the protocol text and writes it under the first free automatic name; on failure the
// write error and the advice to check the folder setting. Returns the path, empty on failure.
QString ProtokollAutomatischSpeichern(const QString& protokolltext, const QString& ordner,
                                      const QDateTime& ende, const QString& rechner, UiPort& ui);

} // namespace kreidolin
