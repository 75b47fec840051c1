/*
 * Decides which object of the page a pointer position stands for. Small type tests sort the
 * objects into those a click uncovers, those it activates and the wider group the pointer reacts
 * to at all, which adds the navigation buttons. The hit test walks the object list once and asks
 * these tests only after the z-index and layer checks have passed.
 */
#include "canvas/Trefferpruefung.h"

#include "core/modell/Geometrie.h"
#include "core/modell/ObjektTypen.h"

namespace kreidolin {

bool IstAufdeckbar(int t) {
    return istAbfrageTyp(t) || t == typ::EinzelAntwort || t == typ::MCAntwortBox;
}

bool IstAktivierbar(int t) {
    return t == typ::Infopunkt || t == typ::ExternerLink || t == typ::DokumentLink ||
           t == typ::BildLink || t == typ::TabelleBildLink;
}

bool IstZeigerziel(const ObjDataTyp& obj, int aktFrageNummer) {
    const int t = obj.Typ;
    if (t == typ::EinzelAntwort || t == typ::MCAntwortBox) return obj.FrageNummer == aktFrageNummer;
    return istAbfrageTyp(t) || IstAktivierbar(t) || (t >= typ::NaviZurueck && t <= typ::NaviZufall);
}

int Trefferpruefung(const Dokument& dok, QPointF punkt, int ansichtModus,
                    const EbenenSchalter& ebenen) {
    const int minZ = dok.Header.MinZIndex, maxZ = dok.Header.MaxZIndex;
    if (maxZ < minZ) return -1;
    const int n = int(dok.Objekte.size());
    // One pass from the top: the highest z-index wins, then the later object.
    int bester = -1;
    for (int i = n - 1; i >= 0; --i) {
        const ObjDataTyp& o = dok.Objekte[size_t(i)];
        if (o.ZIndex < minZ || o.ZIndex > maxZ) continue;
        // The loop runs backwards, so an equal z-index must not replace the hit already found:
        // with z-indices 3, 5, 5 all under the point, the last object stays.
        if (bester >= 0 && o.ZIndex <= dok.Objekte[size_t(bester)].ZIndex) continue;
        if (!EbeneSichtbar(o, ansichtModus, ebenen)) continue;
        if (!IstZeigerziel(o, dok.AktFrageNummer)) continue;
        if (PunktInRechteck(punkt.x(), punkt.y(), o.Umriss)) bester = i;
    }
    return bester;
}

} // namespace kreidolin
