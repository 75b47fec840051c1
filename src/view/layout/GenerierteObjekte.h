#pragma once

#include <QString>

#include "core/modell/Dokument.h"

namespace kreidolin {

// Deletes every object whose type lies in erster ... letzter, keeping the order of the rest.
void ObjekteDerTypenEntfernen(Dokument& dok, int erster, int letzter);

// Appends a generated object; its actual placement is the chosen one.
int GeneriertesObjekt(Dokument& dok, int typ, int ebene, const QString& cap, int frageNummer,
                      double kx, double ky, int kausr, int fsize);

// The kind of a cluster or cross-connection cell; a kind these tables do not know (a damaged
// file) counts as fixed text.
inline int KorbZellenart(int zellenart) {
    return zellenart >= 0 && zellenart <= 3 ? zellenart : 0;
}

// The lines of a text broken at CR LF, LF or CR.
QStringList TextZeilen(const QString& text);

} // namespace kreidolin
