#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/modell/Dokument.h"

namespace kreidolin {

// One line of a single-question source: the question and its answer, both trimmed.
struct Einzelfrage {
    QString frage;
    QString antwort; // "---" when the line has no "//"
};

// The single questions of `fragentext`, blank lines skipped.
std::vector<Einzelfrage> EinzelfragenLesen(const QString& fragentext);

// The items of a comma text (the `Cap` of a multiple-choice question): item 1 the question,
// item 2 the answer lines.
QStringList KommatextLesen(const QString& text);

// Single questions: with `neuErzeugen` deletes the objects of types 10 ... 17 and creates them
// from `fragentext` (answers covered outside a run); always sets `AnzFrageNummern` (on rebuild)
// and forces `AktFrageNummer` into 1 .. `AnzFrageNummern` (-1 without questions).
void ErzeugeEinzelfragen(Dokument& dok, bool neuErzeugen, bool uebungLaeuft = false);

// Multiple choice: with `neuErzeugen` deletes the objects of types 12 ... 17 and 22 ... 27 and
// creates them from the question objects (types 20, 21), which take their question numbers 1 .. n
// so that a run finds their boxes; answer boxes covered outside a run.
// Forces `AktFrageNummer` into range like ErzeugeEinzelfragen.
void ErzeugeMCFragen(Dokument& dok, bool neuErzeugen, bool uebungLaeuft = false);

// `Fsize` of a multiple-choice question text of the given length: long questions get smaller text.
int MCFragetextFsize(int laenge);

// The ticked or empty answer box shown by type 24.
QImage AntwortkastenBild(bool angekreuzt);

// Forces `AktFrageNummer` into 1 .. `AnzFrageNummern`, -1 when there are no questions.
void AktFrageNummerBegrenzen(Dokument& dok);

} // namespace kreidolin
