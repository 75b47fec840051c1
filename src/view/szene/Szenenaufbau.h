#pragma once

#include <functional>

#include "core/modell/Dokument.h"
#include "view/szene/Seitenbild.h"
#include "view/szene/Szene.h"
#include "view/szene/SzenenBeobachter.h"

namespace kreidolin {

// True as soon as the document has any content: a file name, unsaved changes, a title, a gap
// text, a sub-type, a question text or an object. The start information then gives way.
bool DokumentHatInhalt(const Dokument& dok);

// What the window does around a build: the start information, the canvas, the highlight of
// the current exercise target. Each may be empty.
struct SzenenDienste {
    std::function<void()> startinfoVerbergen;
    // These pixels of the displayed bitmap changed (its whole rectangle after a build or a move
    // of the window): show and repaint them.
    std::function<void(const QRect& geaendert)> anzeigeGeaendert;
};

// Builds and redraws the learning view of the document into the scene's bitmaps. The window and
// kreidolin-tool both draw through this, so the tool renders what the window shows.
class Szenenaufbau {
public:
    Szenenaufbau(Dokument& dok, Szene& szene, SzenenDienste rueckrufe = {});

    // Listeners to every redraw of the scene, told in the order they registered.
    void BeobachterAnmelden(SzenenBeobachter& b);
    void BeobachterAbmelden(SzenenBeobachter& b);

    // The full rebuild: page, generated layouts, objects by z-order, covers and numbers.
    void SzeneAufbauen();
    // `Szenenbild` from `Hintergrundbild`, then the objects, layouts and covers again.
    void ObjekteNeuZeichnen();
    // Draws one object again after restoring its old rectangle to the background with the
    // static objects.
    void ObjektNeuZeichnen(int index);
    // After the question shown changed from `alteFrage` to `AktFrageNummer`: draws again only
    // where the objects of both questions were or will be, with whatever lies there. Returns
    // the changed rectangle in `Szenenbild` pixels.
    QRect FrageWechselZeichnen(int alteFrage);
    // Cuts the visible window out of `Szenenbild` and `SzenenbildRein`.
    void AusschnittZeigen();
    // Shows the visible window at its new place while the view is dragged, leaving the cut to
    // FensterNachholen. The displayed bitmap must have been drawn into `Szenenbild` before.
    void AusschnittZeigenAufgeschoben();
    // Cuts the window a drag left pending; nothing when none is.
    void FensterNachholen();
    // Moves the visible window (kept inside the page) without rebuilding.
    void AusschnittSetzen(double links, double oben);

    void ZoomSetzen(int stufe);
    void ZoomRein();
    void ZoomRaus();
    void NummerModusSetzen(int modus, bool zeichnen);
    void AlleAbdecken();
    void AlleAufdecken();
    void EbeneSetzen(int ebene, bool sichtbar);

    // Renders the page for w0 x h0 at the zoom factor (the first step of a build).
    Seitenausschnitt SeiteRendern(QImage& ziel, int w0, int h0, double zoom);

    // The steps of reading a document that belong to the view.
    void NachLesenZoomUndNummern();
    void NachLesenAnordnen();

private:
    // The bitmap work of a full rebuild and of redrawing the objects; the window hears of it
    // after them.
    void szeneZeichnen();
    void objekteZeichnen();
    void geaendertMelden(const QRect& r);
    void vorZeichnenMelden();
    void gezeichnetMelden();
    void teilGezeichnetMelden(const QRect& r);
    void fensterSchneiden();
    std::vector<int> nachZIndex() const;

    // Where a static object drawn at the last build may have put pixels; empty for others.
    QRect statikReichweite(int index) const;
    // Where an object that drew into `r` may have put pixels.
    QRect reichweite(int index, const QRect& r) const;
    // Runs `zeichnen`, which changes `Szenenbild` and returns where, and brings that rectangle
    // into SzenenbildRein, the displayed bitmap and AusschnittRein. Tells whether the displayed
    // bitmap is the scene itself.
    QRect szeneAendern(const std::function<QRect()>& zeichnen, bool& anzeigeGeteilt);
    // The rectangle of the background with the static objects on it.
    QImage statikStueck(const QRect& r);

    Dokument& dok_;
    Szene& szene_;
    SzenenDienste rueckrufe_;
    std::vector<SzenenBeobachter*> beobachter_;
    QSize anzeigeGroesse_; // of the displayed bitmap while it is let go during a build
    std::vector<QRect> statikRechtecke_; // what each static object drew at the last build
    std::vector<QRect> gezeichnet_;      // what each object drew at the last build or redraw
    QImage statikEntwurf_; // page-sized; only the rectangle last asked for holds valid pixels
};

} // namespace kreidolin
