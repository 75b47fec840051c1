#pragma once

#include <QString>

#include "core/Dokument.h"

namespace kreidolin {

// Deletes every object whose type lies in erster ... letzter, keeping the order of the rest.
void ObjekteDerTypenEntfernen(Dokument& dok, int erster, int letzter);

// Appends a generated object; its actual placement is the chosen one.
int GeneriertesObjekt(Dokument& dok, int typ, int ebene, const QString& cap, int frageNummer,
                      double kx, double ky, int kausr, int fsize);

// The lines of a text broken at CR LF, LF or CR.
QStringList TextZeilen(const QString& text);

} // namespace kreidolin
