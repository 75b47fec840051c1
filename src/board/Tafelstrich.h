#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

#include "board/Tafelwerkzeuge.h"
#include "canvas/Strichmaschine.h"

namespace kreidolin {

struct Einstellungen;
struct Szene;

// The single undo step of the drawings.
struct Rueckgaengigstand {
    QImage Rueckgaengigbild;
    int RueckgaengigZoom = 0;
    bool RueckgaengigMoeglich = false;
};

// What the stroke engine needs from its host.
struct TafelDienste {
    // The rectangle of the displayed bitmap (its pixels) that changed: repaint just that.
    std::function<void(const QRect& geaendert)> anzeigeGeaendert;
    // The text tool was pressed at a control point: place, show and focus the text box.
    std::function<void(QPoint steuerpunkt)> texteingabeZeigen;
    // Switches the zoom step (this rebuilds the scene).
    std::function<void(int stufe)> zoomSetzen;
    // Copies the visible window of the scene into the displayed bitmap and shows it.
    std::function<void()> anzeigeZeigen;
    // The board is no longer the one stored in the chronicle.
    std::function<void()> chronikVeraltet;
};

// The stroke engine of the drawing tools: freehand pen, markers, eraser, stamps, the red cross,
// the text tool and the shapes with their inverting previews, drawn on the displayed bitmap of
// the scene; the single undo and the removal of all drawings.
class Tafelstrich : public Strichmaschine {
public:
    Tafelstrich(Szene& szene, const Tafelwerkzeuge& werkzeuge, const Einstellungen& einst,
                TafelDienste dienste);

    void StrichVerarbeiten(const Strichereignis& e) override;

    // Draws typed text in the font with its top left at a displayed-bitmap point.
    void TextZeichnen(const QString& text, const QFont& schrift, QColor farbe, QPoint bildpunkt);

    // Draws a picture stretched into a rectangle of the displayed bitmap, as one undo step.
    void BildZeichnen(const QImage& bild, const QRect& ziel);

    void RueckgaengigSchnappschuss();
    void Rueckgaengig();
    void AlleZeichnungenEntfernen();
    // Panning drops the snapshot.
    void SchnappschussVerwerfen();

    const Rueckgaengigstand& rueckgaengig() const { return rueck_; }
    bool stempelGesetzt() const { return stempelGesetzt_; }
    void stempelFreigeben() { stempelGesetzt_ = false; }

private:
    void druckOderBewegung(const Strichereignis& e, QPoint vorher);
    void figur(int werkzeug, QPoint a, QPoint b);
    void stempel(const QString& text, const QString& schrift, int punkte, QColor farbe,
                 QPoint mitte, int obenKorrektur);
    void markerebeneBereit();
    void geaendert(const QRect& r);

    Szene& szene_;
    const Tafelwerkzeuge& werkzeuge_;
    const Einstellungen& einst_;
    TafelDienste dienste_;
    Rueckgaengigstand rueck_;
    bool stempelGesetzt_ = false;
};

} // namespace kreidolin
