/*
 * Turns a picture from a file or the clipboard into a new sheet, or pastes it into the selected
 * area. Both entry points ask the save question first, then obtain and check the picture, and
 * change the document last, so each early return leaves it untouched.
 */
#include "board/Bildblatt.h"

#include <QFileInfo>

#include "board/Ansichtsausgabe.h"
#include "board/Bildeinpassung.h"
#include "board/Blattbild.h"
#include "board/Tafelstrich.h"
#include "canvas/Zeigersteuerung.h"
#include "core/datei/Bildspeicher.h"
#include "core/dienste/UiPort.h"

namespace kreidolin {

namespace {

// Without a callback the answer counts as yes.
bool frageBeantwortet(const BildblattDienste& d) {
    return !d.blatt.wechselErlaubt || d.blatt.wechselErlaubt();
}

// Goes straight to `BlattUebernehmen` because `NeuesBlatt` would ask the save question again. The
// lambda ignores the canvas size and moves the picture out, so it can deliver it only once.
void alsBlatt(Dokument& dok, Zeigersteuerung& steuerung, const BildblattDienste& d, QImage bild) {
    BlattUebernehmen(
        dok, steuerung, [&bild](QSize) { return std::move(bild); }, kNeuerTafelanschrieb, d.blatt);
}

} // namespace

bool BilddateiAlsBlatt(Dokument& dok, Zeigersteuerung& steuerung, const BildblattDienste& dienste,
                       UiPort& ui) {
    if (!frageBeantwortet(dienste)) return false;
    const std::optional<QString> pfad = ui.dateiOeffnenWaehlen(
        kBildOeffnenTitel, kBildOeffnenFilter, dienste.ordner ? *dienste.ordner : QString());
    if (!pfad || pfad->isEmpty()) return false;
    // Remembered before the extension check, so a refused file still changes the starting folder.
    if (dienste.ordner) *dienste.ordner = QFileInfo(*pfad).absolutePath();
    if (!BildblattEndungErlaubt(*pfad)) {
        ui.fehler(QStringLiteral("Öffnen fehlgeschlagen wegen ungültiger Dateinamenserweiterung."));
        return false;
    }
    QImage bild = BlattbildLaden(*pfad, dienste.bildSpeicher, ui);
    if (bild.isNull()) return false;
    alsBlatt(dok, steuerung, dienste, std::move(bild));
    return true;
}

Einfuegen ZwischenablageEinfuegen(Dokument& dok, Zeigersteuerung& steuerung, Tafelstrich& strich,
                                  const BildblattDienste& dienste, UiPort& ui,
                                  const std::function<const QMimeData*()>& zwischenablage) {
    if (!frageBeantwortet(dienste)) return Einfuegen::Abgebrochen;
    Zwischenablagebild z =
        BildAusZwischenablage(zwischenablage ? zwischenablage() : nullptr, dienste.bildSpeicher);
    if (z.art == Zwischenablagebild::Art::KeinBild) {
        ui.information(kKeineBitmap);
        return Einfuegen::KeinBild;
    }
    if (z.art == Zwischenablagebild::Art::ZuGross) {
        ui.fehler(TextEntpacktZuGross(QStringLiteral("Das Bild in der Zwischenablage braucht"),
                                      z.benoetigt, dienste.bildSpeicher));
        return Einfuegen::ZuGross;
    }
    const Bereich& b = steuerung.bereich();
    // Any other tool, or an invalid area, leads to the whole-sheet question below.
    if (steuerung.werkzeug() == werkzeug::Bereich && BereichGueltig(b)) {
        // Subtracting the picture's corner makes the area relative to the picture. With the corner
        // at (100, 50), an area from (300, 200) to (150, 80) gives (200, 150) and (50, 30);
        // minimum and absolute difference turn these into a 150 x 120 rectangle at (50, 30),
        // whichever way it was dragged.
        const QPoint ecke = steuerung.lage().bildEcke();
        const QPoint p1 = QPoint(b.links, b.oben) - ecke, p2 = QPoint(b.rechts, b.unten) - ecke;
        const QRect flaeche(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()),
                            std::abs(p2.x() - p1.x()), std::abs(p2.y() - p1.y()));
        strich.BildZeichnen(z.bild, BildEinpassen(z.bild.size(), flaeche));
        return Einfuegen::InBereich;
    }
    if (!ui.bestaetigung(kGanzerZeichenbereichFrage)) return Einfuegen::Abgelehnt;
    alsBlatt(dok, steuerung, dienste, std::move(z.bild));
    return Einfuegen::AlsBlatt;
}

} // namespace kreidolin
