/*
 * Shared helpers for the layouts that turn table cells or question texts into document objects.
 */
#include "view/layout/GenerierteObjekte.h"

#include <QRegularExpression>
#include <QStringList>

namespace kreidolin {

void ObjekteDerTypenEntfernen(Dokument& dok, int erster, int letzter) {
    // Runs from the end so that a removal shifts only objects already checked; counting upwards
    // would skip the one after each removed object.
    for (int i = int(dok.Objekte.size()) - 1; i >= 0; --i) {
        const int t = dok.Objekte[std::size_t(i)].Typ;
        if (t >= erster && t <= letzter) ObjektEntfernen(dok, i);
    }
}

int GeneriertesObjekt(Dokument& dok, int typ, int ebene, const QString& cap, int frageNummer,
                      double kx, double ky, int kausr, int fsize) {
    const int i = ObjektHinzufuegen(dok, typ, ebene, cap, frageNummer, kx, ky, kausr, fsize);
    dok.Objekte[std::size_t(i)].KAusrAkt = kausr;
    return i;
}

QStringList TextZeilen(const QString& text) {
    // CR LF has to come first in the pattern, otherwise "a\r\nb" would give an empty line between
    // a and b.
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\n|\r"));
    return text.split(umbruch);
}

} // namespace kreidolin
