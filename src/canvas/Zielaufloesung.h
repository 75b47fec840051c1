#pragma once

#include <QString>
#include <QStringList>

namespace kreidolin {

// A path as stored in a document or link, with every backslash read as "/".
QString PfadNormalisieren(const QString& pfad);

// The existing file or folder a path names: under its exact name, else each part looked up
// without regard to case (documents made on Windows). Empty when nothing matches.
QString VorhandenerPfad(const QString& pfad);

// A link's target: web addresses unchanged; otherwise the first existing file among the text
// as a full path and the text behind each of the folders in order; the text unchanged (its
// backslashes as written) when none exists.
QString ZielAufloesen(const QString& text, const QStringList& ordner);

// True for "http://" and "https://" in any case.
bool IstWebadresse(const QString& text);

} // namespace kreidolin
