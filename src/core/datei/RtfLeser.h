#pragma once

#include <QByteArrayView>
#include <QList>
#include <optional>

#include "core/datei/RtfSchreiber.h"

class QTextDocument;

namespace kreidolin {

// One run of text in one character format; an empty font name leaves the reader's default.
struct RtfLauf {
    QString text;
    RtfZeichenformat format;
};

struct RtfAbsatz {
    QList<RtfLauf> laeufe;
    RtfAusrichtung ausrichtung = RtfAusrichtung::Links;
    QList<double> tabstopsPunkte;
    RtfZeichenformat markeFormat; // of the paragraph mark: the height of an empty line
};

// What a hostile file may cost at most.
struct RtfGrenzen {
    int tiefe = 1000;                    // nested groups
    qsizetype zeichen = 8 * 1024 * 1024; // characters of text
    qsizetype absaetze = 200 * 1000;     // paragraphs
    qsizetype laeufe = 1000 * 1000;      // runs
};

enum class RtfFehler { KeinRtf, ZuTief, ZuGross };

struct RtfText {
    QList<RtfAbsatz> absaetze;
    std::optional<RtfFehler> fehler; // set: nothing of the file is to be used
};

// True when the bytes begin as an RTF file does ("{\rtf", after white space).
bool IstRtf(QByteArrayView daten);

// Reads the text of an RTF file: paragraphs with alignment and tab stops, runs with font, size,
// bold, italic, underline and colour; text in the code page of the document or of its font
// (\ansicpg, \fcharset, \cpg), \uN with its fallback skipped. Unknown control words and the
// destinations that hold no text of the body (tables of styles, pictures, fields' instructions,
// anything marked \*) are skipped. Unbalanced groups at the end are closed.
RtfText RtfLesen(QByteArrayView daten, const RtfGrenzen& grenzen = {});

// Replaces the content of the document with the text read.
void RtfInDokument(const RtfText& text, QTextDocument& dokument);

} // namespace kreidolin
