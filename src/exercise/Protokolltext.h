#pragma once

#include <QString>

#include "exercise/UebDataTyp.h"

class QTextDocument;

namespace kreidolin {

// What the protocol names besides the run record.
struct ProtokollUmfeld {
    QString titel;         // of the document
    QString dokumentDatei; // path; the protocol names the file only
    int dokTyp = 0;
    int dokUnterTyp = 0;
    QString rechner;             // computer name
    QString benutzer;            // logged-on user
    QString komOrdner, komKanal; // network exercise initiated here
    int teiluebung = 0;          // series: 1-based number of the sub-exercise
    QString gewichtung;          // series: weight of the sub-exercise
};

// A time limit as the protocol states it: "1 Std. 2 Min. 3 Sek.", "3 Min. 0 Sek.", "45 Sek.".
QString ZeitlimitText(int sekunden);

// The head: start, participant, computer, kind of run and the settings of the run, ending with
// an empty line. Every line ends with CR LF.
QString Protokollkopf(const UebDataTyp& ueb, const ProtokollUmfeld& umfeld);

// The protocol of a finished run without its sequence: title, head, statistics and the heading
// of the sequence. `uhrtext` is the clock as it stood at the end.
QString ProtokollAufbauen(const UebDataTyp& ueb, const ProtokollUmfeld& umfeld,
                          const QString& uhrtext);

// Renders protocol text into a rich-text document: 9-point type, one tab stop at 160 points,
// headings ("<tit>" lines) in bold followed by a small empty line. `ersetzen` clears it first.
void ZeigeProtokoll(QTextDocument& dokument, const QString& text, bool ersetzen);

// The comment appended below a protocol; empty when the text is blank.
QString Kommentarzeilen(const QString& kommentar);

} // namespace kreidolin
