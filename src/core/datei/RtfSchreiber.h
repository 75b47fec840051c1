#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/modell/Farbe.h"

class QTextDocument;

namespace kreidolin {

// Character formatting of one run of an RTF file.
struct RtfZeichenformat {
    QString schrift = QStringLiteral("Arial");
    double punkte = 11.0;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    Farbe farbe = 0x000000;
    bool automatischeFarbe = false; // the text's default colour instead of `farbe`

    bool operator==(const RtfZeichenformat&) const = default;
};

enum class RtfAusrichtung { Links, Zentriert, Rechts };

// Writes rich text as an RTF file in code page 1252: font and colour table, paragraphs with tab
// stops and alignment, runs with font, size, bold, italic, underline and colour. Characters
// outside 1252 are written as Unicode escapes with "?" for readers that do not know them.
class RtfSchreiber {
public:
    // Starts a paragraph; tab stops in points from the left margin.
    void absatzBeginnen(const QList<double>& tabstopsPunkte = {},
                        RtfAusrichtung ausrichtung = RtfAusrichtung::Links);
    // Appends text to the current paragraph (one is started when none is open). A tab is a tab
    // stop, a line break inside the text a line break within the paragraph.
    void text(const QString& text, const RtfZeichenformat& format = {});
    // Ends the paragraph; the paragraph mark takes the size of `format` (an empty paragraph of
    // 4 points is a small gap).
    void absatzBeenden(const RtfZeichenformat& format = {});

    // The complete file.
    QByteArray ergebnis() const;

private:
    int schriftIndex(const QString& name);
    int farbIndex(Farbe farbe);
    QByteArray formatSteuerwoerter(const RtfZeichenformat& f);

    QStringList schriften_;
    QList<Farbe> farben_;
    QByteArray koerper_;
    bool absatzOffen_ = false;
    int absaetze_ = 0;
};

// Every line of the text (CR LF or LF) as one paragraph in the given font and size.
QByteArray RtfAusText(const QString& text, const QString& schrift = QStringLiteral("Arial"),
                      double punkte = 11.0);

// A rich-text document as shown in a text view: blocks become paragraphs (tab positions are
// taken as pixels of a 96-dpi screen), fragments runs with their character format.
QByteArray RtfAusTextDokument(const QTextDocument& dokument);

} // namespace kreidolin
