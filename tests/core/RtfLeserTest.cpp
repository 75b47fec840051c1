/*
 * Checks the RTF reader and the ways back through the writer and a QTextDocument. RtfLesen turns
 * bytes into an RtfText, whose paragraphs hold runs, each with its text and character format; the
 * helpers pick the texts or a single run out of it. A failed read is told by fehler, which is
 * empty on success. The inputs are short RTF strings, output of the project's own writer and a
 * file written by LibreOffice, and small limits in RtfGrenzen stand in for huge files.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "core/datei/RtfLeser.h"
#include "core/datei/RtfSchreiber.h"
#include "support/QtPrinters.h"

using namespace kreidolin;

namespace {

// The paragraphs' texts.
QStringList texte(const RtfText& t) {
    // Runs are joined without a separator, so a check of the text doesn't depend on where the
    // reader splits it into runs.
    QStringList l;
    for (const RtfAbsatz& a : t.absaetze) {
        QString s;
        for (const RtfLauf& r : a.laeufe)
            s += r.text;
        l << s;
    }
    return l;
}

// The run holding `text` (exactly).
const RtfLauf* lauf(const RtfText& t, const QString& text) {
    // The first match wins. The pointer leads into t, so t must outlive it and can't be a
    // temporary.
    for (const RtfAbsatz& a : t.absaetze)
        for (const RtfLauf& r : a.laeufe)
            if (r.text == text) return &r;
    return nullptr;
}

RtfText lesen(const char* rtf) {
    // QByteArray takes the string up to its first null byte, so this helper suits only RTF without
    // one.
    return RtfLesen(QByteArray(rtf));
}

} // namespace

// A \par ends a paragraph and the last one opens no empty paragraph after it, while \line stays
// inside as U+2028. The same byte \'e4 is ä in font 0 and д in font 1, whose charset 204 is
// Cyrillic.
TEST(RtfLeser, TextOfTheBodyInItsCodePage) {
    struct Fall {
        const char* name;
        const char* rtf;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"paragraphs and a line break",
         "{\\rtf1 eins\\par zwei\\line drei\\par}",
         {"eins", u"zwei\u2028drei"_qs}},
        {"1252 bytes and escapes",
         "{\\rtf1\\ansi\\ansicpg1252 Gr\\'fc\\'dfe \\{\\}\\\\ \\'80\\tab x}",
         {u"Grüße {}\\ €\tx"_qs}},
        {"code page of the document", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", {u"При"_qs}},
        {"code page of the font",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
         "\\f0 \\'e4 {\\f1 \\'e4}}",
         {u"ä д"_qs}},
        {"unicode with one fallback", "{\\rtf1 \\u8364?x\\u252\\'fc}", {u"€xü"_qs}},
        {"unicode with two fallbacks",
         "{\\rtf1\\uc2 \\u8364\\'80\\'80y{\\uc0 \\u228 z}}",
         {u"€yäz"_qs}},
        {"negative unicode and surrogates",
         "{\\rtf1 \\u-3971?\\u-10179?\\u-8704?}",
         {QString(QChar(0xF07D)) + QString::fromUcs4(U"\U0001F600", 1)}},
        {"unknown words and destinations skipped",
         "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titel}}{\\*\\unbekannt geheim}"
         "\\unbekanntwort7 sichtbar {\\pict\\pngblip 89504e47}{\\field{\\*\\fldinst HYPERLINK x}"
         "{\\fldrslt Link}}\\bin3 {}} Ende}",
         {"sichtbar Link Ende"}},
        {"special characters",
         "{\\rtf1 a\\emdash b\\~c\\-d\\ldblquote e\\rdblquote}",
         {u"a—b\u00A0cd“e”"_qs}},
        {"unbalanced groups are closed", "{\\rtf1 {\\b offen", {"offen"}},
        {"hidden text",
         "{\\rtf1 sicht{\\v versteckt\\u8364?}bar \\v weg\\plain  da}",
         {"sichtbar  da"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const RtfText t = lesen(f.rtf);
        ASSERT_FALSE(t.fehler);
        EXPECT_EQ(texte(t), f.erwartet);
    }
}

TEST(RtfLeser, CharacterAndParagraphFormatsFollowTheGroups) {
    // \tx counts twips, 20 to a point, so \tx1440 gives 72; \fs counts half points, so \fs40 gives
    // 20. The second \pard resets the alignment and the tab stops.
    const RtfText t =
        lesen("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
              "{\\colortbl;\\red255\\green0\\blue0;}"
              "\\pard\\qc\\tx1440 normal {\\b fett {\\i beides}}{\\ul unter}{\\f1\\fs40 gross}"
              "{\\cf1 rot}\\par\\pard zweiter \\b an\\b0 aus}");
    ASSERT_FALSE(t.fehler);
    ASSERT_EQ(t.absaetze.size(), 2);
    EXPECT_EQ(t.absaetze[0].ausrichtung, RtfAusrichtung::Zentriert);
    EXPECT_EQ(t.absaetze[0].tabstopsPunkte, QList<double>{72.0});
    EXPECT_EQ(t.absaetze[1].ausrichtung, RtfAusrichtung::Links);
    EXPECT_TRUE(t.absaetze[1].tabstopsPunkte.isEmpty());

    // A paragraph takes the format in force at its mark, as other readers show it.
    const RtfText marke = lesen("{\\rtf1 {\\qc mitte}\\par {\\qr rechts\\par}links\\qc\\par}");
    ASSERT_EQ(marke.absaetze.size(), 3);
    // In the first paragraph \qc ends with its group, before the \par, and has no effect; in the
    // third it comes after the text but before the \par and still counts.
    EXPECT_EQ(marke.absaetze[0].ausrichtung, RtfAusrichtung::Links);
    EXPECT_EQ(marke.absaetze[1].ausrichtung, RtfAusrichtung::Rechts);
    EXPECT_EQ(marke.absaetze[2].ausrichtung, RtfAusrichtung::Zentriert);

    // Nothing sets a font or size for this run: Arial comes from \deff0, and 12 points is RTF's
    // default size.
    const RtfLauf* normal = lauf(t, "normal ");
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->format.schrift, "Arial");
    EXPECT_EQ(normal->format.punkte, 12.0);
    EXPECT_FALSE(normal->format.fett);
    EXPECT_TRUE(normal->format.automatischeFarbe);
    ASSERT_TRUE(lauf(t, "fett "));
    EXPECT_TRUE(lauf(t, "fett ")->format.fett);
    ASSERT_TRUE(lauf(t, "beides"));
    EXPECT_TRUE(lauf(t, "beides")->format.fett && lauf(t, "beides")->format.kursiv);
    ASSERT_TRUE(lauf(t, "unter"));
    EXPECT_TRUE(lauf(t, "unter")->format.unterstrichen);
    EXPECT_FALSE(lauf(t, "unter")->format.fett);
    ASSERT_TRUE(lauf(t, "gross"));
    EXPECT_EQ(lauf(t, "gross")->format.schrift, "Times New Roman");
    EXPECT_EQ(lauf(t, "gross")->format.punkte, 20.0);
    ASSERT_TRUE(lauf(t, "rot"));
    EXPECT_FALSE(lauf(t, "rot")->format.automatischeFarbe);
    // Red is in the lowest byte. The colour table starts with an empty entry 0, so \cf1 means the
    // red one.
    EXPECT_EQ(lauf(t, "rot")->format.farbe, 0x0000FFu);
    ASSERT_TRUE(lauf(t, "an") && lauf(t, "aus"));
    EXPECT_TRUE(lauf(t, "an")->format.fett);
    EXPECT_FALSE(lauf(t, "aus")->format.fett);
}

TEST(RtfLeser, HostileFilesCostAClearErrorAndNoMore) {
    EXPECT_EQ(lesen("Kein RTF {\\rtf1 x}").fehler, RtfFehler::KeinRtf);
    EXPECT_EQ(RtfLesen(QByteArray()).fehler, RtfFehler::KeinRtf);
    // Blanks and line ends before the first brace are accepted, other text is not.
    EXPECT_FALSE(lesen("\r\n  {\\rtf1 x}").fehler);

    // Depth: a few groups too many, and a file of nothing but braces.
    RtfGrenzen g;
    g.tiefe = 10;
    // The outer group and 8 more make 9, within the limit of 10; with 10 more there are 11. Groups
    // left open at the end are no error.
    EXPECT_FALSE(RtfLesen(QByteArray("{\\rtf1 ") + QByteArray(8, '{') + "x", g).fehler);
    EXPECT_EQ(RtfLesen(QByteArray("{\\rtf1 ") + QByteArray(10, '{') + "x", g).fehler,
              RtfFehler::ZuTief);
    // Runs with the default limits: a reader that recursed into each group without a limit would
    // exhaust the stack here.
    EXPECT_EQ(RtfLesen(QByteArray("{\\rtf1 ") + QByteArray(4 * 1024 * 1024, '{')).fehler,
              RtfFehler::ZuTief);

    // Output: characters, paragraphs and runs each have their limit.
    RtfGrenzen klein;
    klein.zeichen = 100;
    klein.absaetze = 10;
    klein.laeufe = 10;
    EXPECT_EQ(RtfLesen("{\\rtf1 " + QByteArray(101, 'x') + "}", klein).fehler, RtfFehler::ZuGross);
    // Exactly 100 characters still pass, so the limit itself is allowed.
    EXPECT_FALSE(RtfLesen("{\\rtf1 " + QByteArray(100, 'x') + "}", klein).fehler);
    EXPECT_EQ(RtfLesen("{\\rtf1 " + QByteArray("\\par ").repeated(10) + "}", klein).fehler,
              RtfFehler::ZuGross);
    // Each repeat has two runs, a plain and a bold one: 12 runs against a limit of 10, but only 12
    // characters, so the limit on characters can't be the cause.
    EXPECT_EQ(RtfLesen("{\\rtf1 " + QByteArray("a\\b b\\b0 ").repeated(6) + "}", klein).fehler,
              RtfFehler::ZuGross);

    // Numbers beyond any range, a \bin longer than the file, cut-off escapes.
    const RtfText t = lesen("{\\rtf1\\fs99999999999999999999 a\\uc99999999999 \\u99999999999 b"
                            "\\f-99999999999 c\\'4");
    ASSERT_FALSE(t.fehler);
    EXPECT_EQ(texte(t).value(0).left(1), "a");
    // The length runs past the end of the file; the paragraph begun before it must survive.
    EXPECT_EQ(lesen("{\\rtf1 x\\bin999999999 abc").absaetze.size(), 1);
}

TEST(RtfLeser, TheProjectsOwnRtfReadsBackWithItsFormatting) {
    RtfSchreiber w;
    RtfZeichenformat normal;
    normal.schrift = "Arial";
    normal.punkte = 9;
    RtfZeichenformat fett = normal;
    fett.fett = true;
    RtfZeichenformat bunt = normal;
    bunt.schrift = "Courier New";
    bunt.punkte = 14;
    bunt.kursiv = bunt.unterstrichen = true;
    bunt.farbe = 0x008000;
    w.absatzBeginnen({160.0});
    // Ł and ź are not in code page 1252, so this text can't be written as plain bytes of that
    // page.
    w.text(u"Übungsprotokoll\tŁódź €"_qs, fett);
    w.absatzBeenden(fett);
    w.absatzBeginnen({}, RtfAusrichtung::Rechts);
    w.text("rechts ", normal);
    w.text("bunt", bunt);
    w.absatzBeenden(normal);
    // The last paragraph has no run, so its 4 points can be read only from the format of the
    // paragraph mark, which absatzBeenden takes.
    RtfZeichenformat klein = normal;
    klein.punkte = 4;
    w.absatzBeginnen();
    w.absatzBeenden(klein);

    const RtfText t = RtfLesen(w.ergebnis());
    ASSERT_FALSE(t.fehler);
    ASSERT_EQ(t.absaetze.size(), 3);
    EXPECT_EQ(texte(t), (QStringList{u"Übungsprotokoll\tŁódź €"_qs, "rechts bunt", ""}));
    EXPECT_EQ(t.absaetze[0].tabstopsPunkte, QList<double>{160.0});
    EXPECT_EQ(t.absaetze[0].laeufe.value(0).format, fett);
    EXPECT_EQ(t.absaetze[1].ausrichtung, RtfAusrichtung::Rechts);
    // The change of format starts a new run, so "bunt" is run 1 after "rechts ".
    EXPECT_EQ(t.absaetze[1].laeufe.value(1).format, bunt);
    EXPECT_EQ(t.absaetze[2].markeFormat.punkte, 4.0);

    // Through a text document and back: the same text and formats.
    QTextDocument dok;
    RtfInDokument(t, dok);
    EXPECT_EQ(dok.blockCount(), 3);
    // The second reading is compared with the first, so what gets lost on the way into the
    // document or out of it shows here.
    const RtfText wieder = RtfLesen(RtfAusTextDokument(dok));
    ASSERT_FALSE(wieder.fehler);
    EXPECT_EQ(texte(wieder), texte(t));
    EXPECT_EQ(wieder.absaetze[1].laeufe.value(1).format, bunt);
    EXPECT_EQ(wieder.absaetze[0].tabstopsPunkte, QList<double>{160.0});
}

TEST(RtfLeser, RtfWrittenByLibreOfficeReadsWithItsFormatting) {
    QFile f(QStringLiteral(KREIDOLIN_SOURCE_DIR "/tests/core/daten/libreoffice-notiz.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const RtfText t = RtfLesen(f.readAll());
    ASSERT_FALSE(t.fehler);
    EXPECT_EQ(texte(t),
              (QStringList{u"Hausaufgaben für Montag"_qs, "Fett und kursiv und unterstrichen",
                           u"Mitte: Grüße, 5 € und Привет"_qs,
                           u"Zeichen: ä ö ü ß „Anführung“ – Ende ✓"_qs}));
    ASSERT_EQ(t.absaetze.size(), 4);
    EXPECT_EQ(t.absaetze[0].laeufe.value(0).format.schrift, "Liberation Serif");
    EXPECT_EQ(t.absaetze[0].laeufe.value(0).format.punkte, 12.0);
    // lauf needs the exact text, so this also checks that the reader splits the line where the
    // format changes.
    const RtfLauf* fett = lauf(t, "Fett");
    ASSERT_TRUE(fett);
    EXPECT_TRUE(fett->format.fett);
    EXPECT_FALSE(fett->format.kursiv);
    EXPECT_EQ(fett->format.punkte, 16.0);
    EXPECT_EQ(fett->format.schrift, "Liberation Sans");
    ASSERT_TRUE(lauf(t, "kursiv"));
    EXPECT_TRUE(lauf(t, "kursiv")->format.kursiv);
    ASSERT_TRUE(lauf(t, "unterstrichen"));
    EXPECT_TRUE(lauf(t, "unterstrichen")->format.unterstrichen);
    // There are two runs with this text; lauf finds the first, between "Fett" and "kursiv".
    EXPECT_FALSE(lauf(t, " und ")->format.unterstrichen);
    EXPECT_EQ(t.absaetze[2].ausrichtung, RtfAusrichtung::Zentriert);
    EXPECT_EQ(t.absaetze[2].laeufe.value(0).format.punkte, 10.0);
}

TEST(RtfLeser, AnRtfDocumentShowsInATextDocument) {
    const RtfText t = lesen("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\qr {\\b\\fs36 Titel}\\par normal}");
    QTextDocument dok;
    // With old content in place, the check below shows that RtfInDokument replaces the text and
    // doesn't append to it.
    dok.setPlainText("alt");
    RtfInDokument(t, dok);
    EXPECT_EQ(dok.toPlainText(), "Titel\nnormal");
    const QTextBlock erster = dok.begin();
    // The alignment is a set of flags, so the one bit is tested instead of comparing the value.
    EXPECT_TRUE(erster.blockFormat().alignment() & Qt::AlignRight);
    const QTextCharFormat cf = erster.begin().fragment().charFormat();
    EXPECT_EQ(cf.fontWeight(), QFont::Bold);
    // \fs36 is in half points, so 18.
    EXPECT_EQ(cf.fontPointSize(), 18.0);
    EXPECT_EQ(cf.fontFamilies().toStringList(), QStringList{"Arial"});
}
