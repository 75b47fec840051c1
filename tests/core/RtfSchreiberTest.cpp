/*
 * Tests the RTF writer by reading its output back with a small parser and comparing paragraphs,
 * runs, tabs, fonts and colours instead of raw bytes. lesen walks the bytes once, keeps a stack of
 * formatting states in step with the braces, and collects characters in the current paragraph,
 * which is stored when \par arrives. The tests feed the writer by three routes: plain text, a
 * QTextDocument, and direct calls that open a paragraph, add text and close it. Control words the
 * parser does not know are skipped.
 */
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <map>
#include <vector>

#include "core/datei/Cp1252.h"
#include "core/datei/RtfSchreiber.h"

using namespace kreidolin;

namespace {

// Reads RTF back the way a word processor does, as far as the writer uses it: groups,
// control words, the font and colour tables, escapes. Gives the paragraphs as runs.
struct Lauf {
    QString text;
    QString schrift;
    // Sizes are in half-points, as RTF counts them: 24 is 12 points, the value \plain restores.
    int halbpunkte = 24;
    bool fett = false;
    bool kursiv = false;
    bool unter = false;
    int farbe = 0;
};
struct Absatz {
    std::vector<Lauf> laeufe;
    std::vector<int> tabs; // twips
    QString ausrichtung = "ql";
    // Size in force when \par is read. An empty paragraph has no runs, so this is where its height
    // can be checked.
    int markeHalbpunkte = 24;
    QString text() const {
        QString t;
        for (const auto& l : laeufe)
            t += l.text;
        return t;
    }
};
struct Gelesen {
    QString kopf; // \rtf1, \ansi, \ansicpg...
    std::map<int, QString> schriften;
    std::vector<QString> farben; // "r,g,b", index 0 automatic
    std::vector<Absatz> absaetze;
    bool ausgeglichen = false;
};

Gelesen lesen(const QByteArray& rtf) {
    Gelesen g;
    struct Zustand {
        Lauf f;
        QString ziel; // destination: "", "fonttbl", "colortbl"
    };
    // The base state lies below the outermost group, so balanced text leaves one entry. One
    // closing brace more than that empties the stack and ends the reading.
    std::vector<Zustand> stapel{{}};
    Absatz absatz;
    // The font number and the name being collected live outside the stack, so they survive the
    // braces around a font entry until its semicolon stores them.
    int tiefe = 0, schriftNr = -1;
    QString schriftName, farbe;
    int rot = 0, gruen = 0, blau = 0;
    auto zeichen = [&](QChar c) {
        Zustand& z = stapel.back();
        if (z.ziel == "fonttbl") {
            if (c == u';')
                g.schriften[schriftNr] = schriftName, schriftName.clear();
            else
                schriftName += c;
        } else if (z.ziel == "colortbl") {
            // Each semicolon closes one entry. One with no colour words before it stores an empty
            // string, so ";\red255\green0\blue0;" gives an empty index 0 and "255,0,0" at index 1.
            if (c == u';') g.farben.push_back(farbe), farbe.clear();
        } else if (tiefe >= 1) {
            // A new run begins when font, size or bold differs from the last run. Italic,
            // underline and colour are those of the run's first character.
            if (absatz.laeufe.empty() || absatz.laeufe.back().schrift != z.f.schrift ||
                absatz.laeufe.back().halbpunkte != z.f.halbpunkte ||
                absatz.laeufe.back().fett != z.f.fett) {
                Lauf l = z.f;
                l.text.clear();
                absatz.laeufe.push_back(l);
            }
            absatz.laeufe.back().text += c;
        }
    };
    for (int i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++tiefe;
            // A group starts with a copy of the state around it, destination included; the pop at
            // its closing brace brings the outer state back.
            stapel.push_back(stapel.back());
        } else if (c == '}') {
            --tiefe;
            stapel.pop_back();
            if (stapel.empty()) return g;
            if (tiefe == 0) g.ausgeglichen = true;
        } else if (c == '\r' || c == '\n') {
            continue;
        } else if (c == '\\') {
            const char n = rtf[i + 1];
            if (n == '\\' || n == '{' || n == '}') {
                zeichen(QChar(n));
                ++i;
            } else if (n == '\'') {
                zeichen(vonCp1252(QByteArray::fromHex(rtf.mid(i + 2, 2)))[0]);
                // Lands on the second hex digit; the loop's own ++i then moves past it.
                i += 3;
            } else {
                int j = i + 1;
                QByteArray wort;
                while (j < rtf.size() && std::isalpha(uchar(rtf[j])))
                    wort += rtf[j++];
                QByteArray param;
                while (j < rtf.size() && (std::isdigit(uchar(rtf[j])) || rtf[j] == '-'))
                    param += rtf[j++];
                // A single space after a control word is its delimiter and not text. A second
                // space would be read as a character.
                if (j < rtf.size() && rtf[j] == ' ') ++j;
                i = j - 1;
                const int p = param.toInt();
                Zustand& z = stapel.back();
                if (wort == "rtf" || wort == "ansi" || wort == "ansicpg")
                    g.kopf += "\\" + QString(wort) + QString(param);
                else if (wort == "fonttbl" || wort == "colortbl")
                    z.ziel = QString(wort);
                else if (wort == "f" && z.ziel == "fonttbl")
                    schriftNr = p;
                else if (wort == "f")
                    z.f.schrift = g.schriften[p];
                else if (wort == "red")
                    rot = p;
                else if (wort == "green")
                    gruen = p;
                else if (wort == "blue")
                    blau = p, farbe = QString("%1,%2,%3").arg(rot).arg(gruen).arg(blau);
                else if (wort == "fs")
                    z.f.halbpunkte = p;
                else if (wort == "b")
                    z.f.fett = param.isEmpty() || p != 0;
                else if (wort == "i")
                    z.f.kursiv = param.isEmpty() || p != 0;
                else if (wort == "ul")
                    z.f.unter = true;
                else if (wort == "cf")
                    z.f.farbe = p;
                else if (wort == "plain")
                    z.f = Lauf{};
                else if (wort == "pard")
                    absatz.tabs.clear(), absatz.ausrichtung = "ql";
                else if (wort == "tx")
                    absatz.tabs.push_back(p);
                else if (wort == "qc" || wort == "qr" || wort == "ql")
                    absatz.ausrichtung = QString(wort);
                else if (wort == "tab")
                    zeichen(u'\t');
                else if (wort == "line")
                    zeichen(u'\n');
                else if (wort == "u") {
                    zeichen(QChar(char16_t(qint16(p))));
                    ++i; // the "?" for readers without Unicode
                } else if (wort == "par") {
                    absatz.markeHalbpunkte = z.f.halbpunkte;
                    g.absaetze.push_back(absatz);
                    // Only the runs are cleared. Tabs and alignment stay in force for the next
                    // paragraph until \pard resets them.
                    absatz.laeufe.clear();
                }
            }
        } else {
            zeichen(QChar(uchar(c)));
        }
    }
    return g;
}

} // namespace

TEST(RtfSchreiber, PlainTextBecomesOneParagraphPerLineIn11Points) {
    // Three line ends make four paragraphs, the blank line among them.
    const QString text = "Erste Zeile mit Ümläuten, € und ß\r\n\r\n{Klammern} \\ und\tTab\r\n"
                         "Ende \u0141\u00f3d\u017a";
    const QByteArray rtf = RtfAusText(text, "Times New Roman", 11);
    const Gelesen g = lesen(rtf);
    EXPECT_TRUE(g.ausgeglichen);
    EXPECT_EQ(g.kopf, "\\rtf1\\ansi\\ansicpg1252");
    EXPECT_EQ(g.schriften.at(0), "Times New Roman");
    ASSERT_EQ(g.absaetze.size(), 4u);
    EXPECT_EQ(g.absaetze[0].text(), "Erste Zeile mit Ümläuten, € und ß");
    EXPECT_EQ(g.absaetze[1].text(), "");
    EXPECT_EQ(g.absaetze[2].text(), "{Klammern} \\ und\tTab");
    EXPECT_EQ(g.absaetze[3].text(), "Ende \u0141\u00f3d\u017a"); // outside 1252 as \u
    for (const auto& a : g.absaetze) {
        // 11 points are 22 half-points, and the blank paragraph must carry them too.
        EXPECT_EQ(a.markeHalbpunkte, 22);
        for (const auto& l : a.laeufe) {
            EXPECT_EQ(l.halbpunkte, 22);
            EXPECT_FALSE(l.fett);
        }
    }
    // the file itself is 7-bit: every special character is escaped
    for (char c : rtf)
        EXPECT_LT(uchar(c), 0x80);
}

TEST(RtfSchreiber, FormattedDocumentKeepsBoldSizesTabsAndFonts) {
    QTextDocument dok;
    dok.setDefaultFont(QFont("Arial", 9));
    QTextCursor c(&dok);
    QTextBlockFormat absatz;
    // Tab positions are given in pixels at 96 dpi: 160 points are 213.33 pixels here and 160 * 20
    // = 3200 twips in the RTF.
    absatz.setTabPositions({QTextOption::Tab(160.0 * 96 / 72, QTextOption::LeftTab)});
    c.setBlockFormat(absatz);
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    fett.setFontPointSize(9);
    c.insertText("Übungsprotokoll", fett);
    QTextCharFormat klein;
    klein.setFontPointSize(4);
    // This paragraph gets no text, so its size can come only from the character format passed to
    // insertBlock: 4 points, read back as 8 half-points.
    c.insertBlock(absatz, klein);
    QTextCharFormat normal;
    normal.setFontPointSize(9);
    normal.setFontFamilies({"Courier New"});
    normal.setForeground(QColor(255, 0, 0));
    c.insertBlock(absatz, normal);
    c.insertText("Richtig zugeordnet:\t12", normal);

    const Gelesen g = lesen(RtfAusTextDokument(dok));
    ASSERT_EQ(g.absaetze.size(), 3u);
    ASSERT_EQ(g.absaetze[0].laeufe.size(), 1u);
    EXPECT_TRUE(g.absaetze[0].laeufe[0].fett);
    EXPECT_EQ(g.absaetze[0].laeufe[0].halbpunkte, 18);
    // The bold format names no family, so Arial has to come from the document's default font.
    EXPECT_EQ(g.absaetze[0].laeufe[0].schrift, "Arial");
    EXPECT_EQ(g.absaetze[0].tabs, std::vector<int>{3200});
    EXPECT_EQ(g.absaetze[1].text(), "");
    EXPECT_EQ(g.absaetze[1].markeHalbpunkte, 8);
    const Lauf& zeile = g.absaetze[2].laeufe.at(0);
    EXPECT_EQ(zeile.text, "Richtig zugeordnet:\t12");
    EXPECT_FALSE(zeile.fett);
    EXPECT_EQ(zeile.schrift, "Courier New");
    // The run holds only an index into the colour table, so the entry must exist before it is
    // looked up.
    ASSERT_GT(int(g.farben.size()), zeile.farbe);
    EXPECT_EQ(g.farben.at(zeile.farbe), "255,0,0");
}

TEST(RtfSchreiber, AlignmentAndItalicUnderline) {
    RtfSchreiber rtf;
    rtf.absatzBeginnen({}, RtfAusrichtung::Zentriert);
    RtfZeichenformat f;
    f.kursiv = true;
    f.unterstrichen = true;
    rtf.text("Mitte", f);
    rtf.absatzBeenden();
    rtf.absatzBeginnen({}, RtfAusrichtung::Rechts);
    rtf.text("rechts");
    rtf.absatzBeenden();
    const Gelesen g = lesen(rtf.ergebnis());
    ASSERT_EQ(g.absaetze.size(), 2u);
    EXPECT_EQ(g.absaetze[0].ausrichtung, "qc");
    EXPECT_TRUE(g.absaetze[0].laeufe.at(0).kursiv);
    EXPECT_TRUE(g.absaetze[0].laeufe.at(0).unter);
    // The parser carries alignment over from one paragraph to the next, so "qr" shows that the
    // second paragraph set its own.
    EXPECT_EQ(g.absaetze[1].ausrichtung, "qr");
    EXPECT_EQ(g.absaetze[1].text(), "rechts");
}
