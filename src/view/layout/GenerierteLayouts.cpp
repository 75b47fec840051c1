/*
 * Picks the layout code that fits the document type, separately for creating objects, placing
 * questions and drawing. Gap texts and tables use one layout function for both creating and
 * drawing, told apart by the surface pointer and the flag after zustand. The caller's zustand is
 * handed through these steps, and its shrink value is reset before a new layout begins.
 */
#include "view/layout/GenerierteLayouts.h"

#include "core/modell/ObjektTypen.h"

namespace kreidolin {

namespace {

bool istTabelle(const HeaderDataTyp& kopf) {
    return kopf.DokTyp == dok::Lueckentext && kopf.DokUnterTyp == dok::UnterTabelle;
}

} // namespace

void GenerierteObjekteNeuErzeugen(Dokument& dok, QSize seite, LayoutZustand& zustand,
                                  const Nummerierung& nummerieren) {
    const LayoutAnsicht sicht;
    switch (dok.Header.DokTyp) {
    case dok::Lueckentext:
        zustand.lueckentextSchrumpfung = 0;
        if (istTabelle(dok.Header))
            TabelleAnordnen(dok, nullptr, seite, sicht, zustand, true, nummerieren);
        else
            LueckentextAnordnen(dok, nullptr, seite, sicht, zustand, true, nummerieren);
        // The gap layouts have received nummerieren as an argument, so this branch leaves before
        // the shared call at the end, which serves the question, cluster and cross-connection
        // types.
        return;
    case dok::Einzelfragen:
        ErzeugeEinzelfragen(dok, true);
        break;
    case dok::MultipleChoice:
        ErzeugeMCFragen(dok, true);
        break;
    case dok::Cluster:
        ErzeugeKoerbe(dok, seite);
        break;
    case dok::Kreuzverbindung:
        ErzeugeKreuzverbindung(dok, seite);
        break;
    default:
        return;
    }
    if (nummerieren) nummerieren(dok);
}

void FragenlayoutsPlatzieren(Dokument& dok, LayoutZustand& zustand) {
    zustand.lueckentextSchrumpfung = 0;
    if (dok.Header.DokTyp == dok::Einzelfragen) ErzeugeEinzelfragen(dok, false);
    if (dok.Header.DokTyp == dok::MultipleChoice) ErzeugeMCFragen(dok, false);
}

// Passes false and an empty callback, because drawing creates no fields that would need numbers.
// An empty surface is left alone.
void GenerierteLayoutsZeichnen(Dokument& dok, Zeichenflaeche& szene, const LayoutAnsicht& sicht,
                               LayoutZustand& zustand) {
    if (dok.Header.DokTyp != dok::Lueckentext || szene.leer()) return;
    if (istTabelle(dok.Header))
        TabelleAnordnen(dok, &szene, szene.groesse(), sicht, zustand, false, {});
    else
        LueckentextAnordnen(dok, &szene, szene.groesse(), sicht, zustand, false, {});
}

void SeiteGenerierteZeichnen(const Dokument& dok, Zeichenflaeche& bild, QSize seite,
                             const LayoutAnsicht& sicht) {
    // Cluster is the one type with a background of its own here; the cards on it are ordinary
    // objects.
    if (dok.Header.DokTyp == dok::Cluster) ZeichneKoerbe(dok, bild, seite, sicht.uebungLaeuft);
}

} // namespace kreidolin
