#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "board/Tafelanschrieb.h"
#include "board/Tafelwerkzeuge.h"
#include "canvas/Strichmaschine.h"
#include "view/szene/SzenenBeobachter.h"

namespace kreidolin {

struct Einstellungen;
struct Szene;

inline const QString kAlleZeichnungenEntfernenFrage =
    QStringLiteral("Sollen alle Zeichnungen entfernt werden?");

// What the stroke engine needs from its host.
struct TafelDienste {
    // The rectangle of the displayed bitmap (its pixels) that changed: repaint just that.
    std::function<void(const QRect& geaendert)> anzeigeGeaendert;
    // The text tool was pressed at a control point: place, show and focus the text box.
    std::function<void(QPoint steuerpunkt)> texteingabeZeigen;
    // Asks before all drawings are removed; empty: no question.
    std::function<bool(const QString& frage)> bestaetigen;
    // Copies the visible window of the scene into the displayed bitmap and shows it.
    std::function<void()> anzeigeZeigen;
    // The board is no longer the one stored in the chronicle.
    std::function<void()> chronikVeraltet;
};

// The stroke engine of the drawing tools: freehand pen, markers, eraser, stamps, the red cross,
// the text tool and the shapes with their inverting previews, drawn on the displayed bitmap of
// the scene. Every finished action is kept (`Tafelanschrieb`) and drawn into the scene, so the
// board survives every rebuild of the scene and can be undone and redone step by step.
class Tafelstrich : public Strichmaschine, public SzenenBeobachter {
public:
    Tafelstrich(Szene& szene, const Tafelwerkzeuge& werkzeuge, const Einstellungen& einst,
                TafelDienste dienste);

    void StrichVerarbeiten(const Strichereignis& e) override;

    // Draws typed text in the font with its top left at a displayed-bitmap point.
    void TextZeichnen(const QString& text, const QFont& schrift, QColor farbe, QPoint bildpunkt);

    // Draws a picture stretched into a rectangle of the displayed bitmap, as one undo step.
    void BildZeichnen(const QImage& bild, const QRect& ziel);

    void Rueckgaengig();
    void Wiederholen();
    // Asks first; removing is one undo step.
    void AlleZeichnungenEntfernen();
    // Another document is open: its board starts empty.
    void AnschriebVerwerfen();

    const Tafelanschrieb& anschrieb() const { return anschrieb_; }
    // Draws the board's entries onto a picture of the scene's size whose clean state is `rein`.
    void AnschriebZeichnen(QImage& ziel, const QImage& rein) const;
    bool stempelGesetzt() const { return stempelGesetzt_; }
    void stempelFreigeben() { stempelGesetzt_ = false; }

    // SzenenBeobachter: the entries go into the scene again.
    void SzeneWirdGezeichnet() override;
    void SzeneGezeichnet() override;
    void SzenenteilWirdGezeichnet() override;
    void SzenenteilGezeichnet(const QRect& rechteck) override;

private:
    void druckOderBewegung(const Strichereignis& e, QPoint vorher);
    void figur(int werkzeug, QPoint a, QPoint b, int breite);
    void markerebeneBereit();
    void geaendert(const QRect& r);
    bool lernansicht() const;
    // A new entry of the current tool and scale.
    Tafeleintrag eintrag(Tafeleintrag::Art art, int werkzeug) const;
    QPointF seitenpunkt(QPoint bildpunkt) const;
    // The finished entry goes into the scene and the history.
    void abschliessen(Tafeleintrag e);
    void laufendAbschliessen();
    // A stamp, a text or a pen stroke: drawn into the scene and shown from there.
    void zeichenAbschliessen(Tafeleintrag e);
    // Draws an entry into the scene, keeping the pixels it covers; the rectangle it touched.
    QRect inSzeneZeichnen(int index);
    // Shows a changed rectangle of the scene in the displayed bitmap.
    void szenenteilZeigen(const QRect& r);
    void allesNeuZeichnen();
    // Draws the visible entries before `ende` reaching into each rectangle onto `ziel` there,
    // over the clean pixels.
    void teileZeichnen(QImage& ziel, const std::vector<QRect>& rechtecke, int ende);

    // The drawn scene kept through a rebuild: it is the clean one with the visible entries on
    // it as long as neither picture was written since (their cache keys) and the entries are
    // the same. A rebuild at the same view then changes only where the clean picture changed.
    struct Eintragsstand {
        int erster = -1, aktiv = -1;
        quint64 letzte = 0;
        bool operator==(const Eintragsstand&) const = default;
    };
    Eintragsstand eintragsstand() const;
    void standMerken();
    bool standGueltig() const;
    // A kept scene of at most this many bytes (3840 x 2160 at 150 %); a larger one is drawn anew.
    static constexpr qint64 kGemerktBudget = 80LL * 1024 * 1024;

    Szene& szene_;
    const Tafelwerkzeuge& werkzeuge_;
    const Einstellungen& einst_;
    TafelDienste dienste_;
    Tafelanschrieb anschrieb_;
    std::optional<Tafeleintrag> laufend_; // the stroke while the button is held
    mutable Strichabdrucke abdrucke_;
    bool stempelGesetzt_ = false;
    Eintragsstand stand_;
    qint64 standBild_ = 0, standRein_ = 0;
    bool teilGueltig_ = false;
    // While the scene is rebuilt: the drawn and the clean scene from before it. After it, the
    // old clean scene's buffer waits for the next rebuild to draw into: one scene-sized picture
    // more than the scene holds (33 MB at 3840 x 2160), only while entries are on the board.
    QImage vorherBild_, vorherRein_, vorrat_;
};

} // namespace kreidolin
