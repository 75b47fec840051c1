#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace kreidolin {

struct Einstellungen;

// One action of a board script, checked and bounded as it was read.
struct Tafelaktion {
    enum class Art {
        Werkzeug,     // a tool by its menu caption, a pen kind or a colour by their names
        Dicke,        // the width step 1..4
        Strich,       // pressed at the first point, moved through the others, released
        Stempel,      // stamp `zahl` at `bei`
        Text,         // `text` typed at `bei`
        Zoom,         // `zahl` percent
        Loesung,      // uncover all (`an`) or cover all
        Ebene,        // layer `zahl` shown (`an`) or hidden
        Rueckgaengig, // one entry back
        Wiederholen,  // one entry forward
        Entfernen,    // all drawings removed, the question answered "Ja"
        Blatt,        // a new sheet: `text` its kind, `zahl` its count (0: the menu's middle one)
        Speichern,    // the board as a document to the path `text`
        Groesse,      // the canvas resized to `groesse`
    };
    Art art = Art::Werkzeug;
    QString text;
    int zahl = 0;
    bool an = true;
    std::vector<QPointF> punkte; // page fractions
    QPointF bei;
    QSize groesse;
};

// The actions of a script, or the first fault with its place.
std::optional<std::vector<Tafelaktion>> TafelskriptLesen(const QJsonArray& skript, QString& fehler);

// The learning view of one document with the board's engine and no window: the same pointer
// logic, stroke engine, undo history and saving as the main window.
class Tafelsitzung {
public:
    // `ordner` resolves relative paths of saved documents.
    Tafelsitzung(QSize leinwand, const Einstellungen& einst, QString ordner);
    ~Tafelsitzung();

    // Reads the document into the learning view and shows it; false when it cannot be read.
    bool Oeffnen(const QString& pfad);
    // A blank white sheet of the canvas's size instead of a document.
    void LeeresBlatt();
    // Carries out one action; false with the reason when it cannot be.
    bool Ausfuehren(const Tafelaktion& a, QString& fehler);

    // The view as the window shows it.
    const QImage& Ansicht() const;
    // What the board holds: kept strokes, undo depth, what could be redone, the messages.
    QJsonObject Bericht() const;

private:
    struct Innen;
    std::unique_ptr<Innen> d_;
};

} // namespace kreidolin
