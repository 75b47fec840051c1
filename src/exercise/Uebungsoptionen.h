#pragma once

#include <QString>

#include "exercise/UebungsStartDienste.h"

namespace kreidolin {

struct Einstellungen;

// Which options dialog belongs to a document type.
enum class OptionenDialog { Keiner, Zuordnung, Fragen, Korb, Kreuzverbindung };

OptionenDialog OptionenDialogFuer(int dokTyp);

// Items of the time-limit group.
namespace ZeitLimitArten {
constexpr int MitUhr = 0;
constexpr int MitZeitlimit = 1;
constexpr int OhneUhr = 2;
} // namespace ZeitLimitArten

// Items of the query-mode group of the assignment dialog.
namespace AbfrageModi {
constexpr int Frei = 0;
constexpr int EinzelKarten = 1;
constexpr int EinzelPositionen = 2;
constexpr int Texteingabe = 3;
} // namespace AbfrageModi

// Number of items of each option group a dialog shows (0: the dialog has no such group); a
// stored index outside this range is read as the first item.
struct OptionenGruppenGroessen {
    int zuordnungRichtig = 0;
    int zuordnungFalsch = 0;
    int zuordnungstexte = 0;
    int zuordnungsziele = 0;
    int abfrageModus = 0;
    int zeitlimit = 3;
};
OptionenGruppenGroessen GruppenGroessen(OptionenDialog dialog);

// A time edit as typed: its number clamped to 0..59; anything that is no number counts 0.
int ZeitfeldWert(const QString& text);

// The time limit in seconds.
int ZeitLimitSekunden(const UebOptWerte& werte);

// Typing into a time edit chooses the time limit.
void ZeitGeaendert(UebOptWerte& werte);

// The hidden feedback-timing group: feedback at each attempt leaves the wrong-answer group
// free; feedback at the end allows no second attempt, so it forces one try per position.
bool ZuordnungFalschFrei(int riFaRueckmeldung);
void RiFaRueckmeldungAnwenden(int riFaRueckmeldung, UebOptWerte& werte);

// Puts a dialog's choices back into the settings (nothing for the cross-connection dialog,
// which keeps its choices for the run of the program only).
void OptionenSpeichern(OptionenDialog dialog, const UebOptWerte& werte, Einstellungen& e);

// Right and wrong handling of a series mode (0..2; anything else reads as 0): mode 1 allows one
// try per position, mode 2 also takes away both feedbacks.
struct SerienRueckmeldung {
    int richtig = 0;
    int falsch = 0;
};
SerienRueckmeldung SerienModusRueckmeldung(int serienModus);

} // namespace kreidolin
