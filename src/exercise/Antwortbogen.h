#pragma once

#include <QJsonArray>
#include <QString>
#include <vector>

#include "core/modell/ObjDataTyp.h"

namespace kreidolin {

// One position of a run as the participant left it.
struct Antwortzeile {
    int schluessel = -1; // the object that stands for the position (field, card, option)
    QString position;    // where: the field's label, the card, the question and its option
    QString gegeben;     // what the participant answered there
    QString richtig;     // the right answer
    bool stimmt = false;
    // The objects whose pictures show the position, the answer and the right answer, or -1.
    int positionObjekt = -1;
    int gegebenObjekt = -1;
    int richtigObjekt = -1;
};

// What the participant answered at each position of a run: the last answer per position, in
// the order the positions were first answered. Kept for "Meine Antworten" and the tool.
class Antwortbogen {
public:
    void leeren() { zeilen_.clear(); }
    // A later answer for the same position replaces the earlier one where it stood.
    void vermerken(Antwortzeile zeile);
    // A position not answered yet; one that has an answer keeps it.
    void ergaenzen(Antwortzeile zeile);
    const std::vector<Antwortzeile>& zeilen() const { return zeilen_; }
    int richtige() const;
    int falsche() const { return int(zeilen_.size()) - richtige(); }

    // One line per position: a mark, the position, the answer and beside a wrong one the
    // right answer.
    QString text() const;
    // [{"Position", "Antwort", "RichtigeAntwort", "Richtig"}].
    QJsonArray alsJson() const;

private:
    std::vector<Antwortzeile> zeilen_;
};

// A card or position as the participant names it: its label, a picture by its identification
// where it has a telling one ("Bild „Biene“"), else "Bild".
QString Antworttext(const ObjDataTyp& obj);

// Shown for a field left empty, and for a position the run ended before.
inline const QString kLeereAntwort = QStringLiteral("(leer)");
inline const QString kKeineAntwort = QStringLiteral("(nicht beantwortet)");
// A position as the participant finds it on the page: its number where it shows one, written
// as the page writes it (`numArt` 1: letters), else its label.
QString Positionsname(const ObjDataTyp& ziel, int numArt);

// The summary above the list, e.g. "9 richtig, 3 falsch".
QString AntwortbogenUeberschrift(int richtige, int falsche);

} // namespace kreidolin
