/*
 * Replaces the open document with a sheet. `NeuesBlatt` asks the save question and supplies a
 * drawing function; `BlattUebernehmen` asks nothing and does the replacing, so its callers must
 * have settled the question before.
 */
#include "board/Blattanlage.h"

#include "canvas/Werkzeug.h"
#include "canvas/Zeigersteuerung.h"
#include "core/modell/Dokument.h"
#include "view/szene/Seitenbild.h"

namespace kreidolin {

bool NeuesBlatt(Dokument& dok, Zeigersteuerung& steuerung, const Blattwunsch& wunsch,
                const BlattDienste& dienste) {
    if (dienste.wechselErlaubt && !dienste.wechselErlaubt()) return false;
    BlattUebernehmen(
        dok, steuerung,
        [&wunsch](QSize groesse) {
            return BlattZeichnen(wunsch.art, groesse, wunsch.anzahl, wunsch.spalten,
                                 wunsch.linienfarbe, wunsch.hintergrund, wunsch.rand);
        },
        kNeuerTafelanschrieb, dienste);
    return true;
}

void BlattUebernehmen(Dokument& dok, Zeigersteuerung& steuerung,
                      const std::function<QImage(QSize)>& bild, const QString& titel,
                      const BlattDienste& dienste) {
    // Emptying comes first, since it would otherwise discard the picture and title set below.
    if (dienste.dokumentLeeren) dienste.dokumentLeeren();
    if (dienste.startinfoVerbergen) dienste.startinfoVerbergen();
    // The fallback size applies when no callback reports the canvas's size.
    const QSize groesse = dienste.bildgroesse ? dienste.bildgroesse() : QSize(1280, 800);
    dok.Basisbild = bild(groesse);
    // A sheet made for the canvas (a new sheet, a chronicle picture of this board) is shown at
    // its own pixels: reduced and stretched back, a 4K board would blur its one-pixel rulings.
    if (dok.Basisbild.size() == groesse)
        dok.Header.SeitenSkalierung = SeitenSkalierungUnverkleinert(groesse.width());
    dok.Header.titel = titel;
    // A fresh sheet counts as unmodified, so this follows the changes to picture and title.
    dok.Header.Geaendert = false;
    if (steuerung.werkzeug() == werkzeug::Zeiger || steuerung.werkzeug() == werkzeug::Hand)
        steuerung.WerkzeugWaehlen(werkzeug::Stift);
    // Comes last so that the scene is built from the finished document.
    if (dienste.szeneAufbauen) dienste.szeneAufbauen();
}

// Returns a reference, so a caller can store a new count through it: `fuer(Blattart::Lineatur2) =
// 10` changes `lineatur[1]`.
int& Blattanzahlen::fuer(Blattart art) {
    switch (art) {
    case Blattart::Linien:
        return linien;
    case Blattart::Kariert:
        return kariert;
    case Blattart::Noten:
        return noten;
    case Blattart::Lineatur1:
        return lineatur[0];
    case Blattart::Lineatur2:
        return lineatur[1];
    case Blattart::Lineatur3:
        return lineatur[2];
    case Blattart::Lineatur4:
        return lineatur[3];
    case Blattart::Tabelle:
        // The table's count is returned after the switch, which gives every path a return value.
        break;
    }
    return tabelle;
}

} // namespace kreidolin
