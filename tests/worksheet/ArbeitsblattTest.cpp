/*
 * Checks the worksheet without its window: a sample is read, its scene built, and the session
 * renders a sheet into a recording of drawing commands. Many tests search that recording for text
 * runs, frames and pictures; others turn it into an image, EMF, WMF or PDF and measure the result.
 * The settings are changed on the session between renderings, and fixed seeds make a sheet
 * repeatable. Where two sheets are compared, the values of the first are copied out before the
 * second is rendered.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/datei/DokumentDatei.h"
#include "core/modell/Runden.h"
#include "support/FakeUiPort.h"
#include "support/PdfSeite.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szenenaufbau.h"
#include "worksheet/Arbeitsblattausgabe.h"
#include "worksheet/Arbeitsblattsitzung.h"
#include "worksheet/EmfSchreiber.h"
#include "worksheet/WmfSchreiber.h"

using namespace kreidolin;

namespace {

// A sample document opened in a learning view of 1280 x 800, ready for its sheets.
struct Blatt {
    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau{dok, szene};
    Arbeitsblattsitzung sitzung;
    // The fixed seed gives the generator the same sequence in each run.
    std::mt19937 zufall{1};
    test::FakeUiPort ui;

    explicit Blatt(const char* probe) {
        LernansichtLeseschritte schritte(aufbau);
        const QString pfad = QStringLiteral(KREIDOLIN_BINARY_DIR "/samples/") + probe;
        EXPECT_TRUE(DokumentLesen(dok, pfad, false, 0, ui, schritte)) << probe;
        // The scene has to be built after reading and before the session is activated and renders
        // from it.
        aufbau.SzeneAufbauen();
        sitzung.aktivieren(dok, zufall);
        // Set after aktivieren, which receives the random generator, so that the value 7 is the
        // one in force when a sheet is rendered.
        sitzung.kreuzSeed = 7;
    }
    const Zeichnungsaufnahme& rendern() {
        return sitzung.rendern(dok, szene, zufall, SeiteOhneLayouts(aufbau, szene));
    }
};

// The pointers lead into the command list of z and hold only as long as that recording lives
// unchanged. The default prefix matches every text run, so texte(z) returns them all.
std::vector<const Zeichenbefehl*> texte(const Zeichnungsaufnahme& z, const QString& anfang = {}) {
    std::vector<const Zeichenbefehl*> t;
    for (const Zeichenbefehl& b : z.befehle())
        if (b.art == Zeichenbefehl::Art::Textlauf && b.text.startsWith(anfang)) t.push_back(&b);
    return t;
}

int anzahl(const Zeichnungsaufnahme& z, Zeichenbefehl::Art art) {
    return int(std::count_if(z.befehle().begin(), z.befehle().end(),
                             [art](const Zeichenbefehl& b) { return b.art == art; }));
}

} // namespace

TEST(ArbeitsblattText, VorgabenUndLesen) {
    Arbeitsblatteinstellungen e;
    // Ten fields, each closed by a bar. The round trip below shows maxFontSize as the third,
    // basisbildX as the sixth and querformat as the tenth.
    EXPECT_EQ(ArbeitsblattText(e), "110 %|1|0|1|1|0.0|0.0|100.0|0|0|");
    e.basisbildX = -1.5;
    e.maxFontSize = -3;
    e.querformat = true;
    Arbeitsblatteinstellungen z;
    ArbeitsblattAnwenden(z, ArbeitsblattText(e));
    EXPECT_EQ(ArbeitsblattText(z), "110 %|1|-3|1|1|-1.5|0.0|100.0|0|1|");

    // A missing tail leaves the later fields at 0; a box size of no item selects none.
    Arbeitsblatteinstellungen k;
    ArbeitsblattAnwenden(k, "120 %|1|4");
    EXPECT_EQ(ArbeitsblattText(k), "120 %|1|0|0|0|0.0|0.0|0.0|0|0|");
    // One case per field: "115 %" is no item of the box sizes and becomes -1, written back as
    // empty; "x" reads as 0; 2.6 is rounded to 3; the blanks around 1 are ignored; "0,5" reads as
    // 0.0 because a decimal point is expected.
    ArbeitsblattAnwenden(k, "115 %|x|2.6| 1 |1|0,5|0.0|100.0|0|0|");
    EXPECT_EQ(k.kaestchen, -1);
    EXPECT_EQ(ArbeitsblattText(k), "|0|3|1|1|0.0|0.0|100.0|0|0|");
}

// The footer prints the configured address as a reader types it.
TEST(ArbeitsblattFusszeile, WebadresseOhneSchema) {
    // The scheme is removed whatever its case, as are slashes at the end and blanks around the
    // text, while a path inside the address stays. An empty setting falls back to the standard
    // address.
    const struct {
        const char* eingestellt;
        const char* gedruckt;
    } faelle[] = {
        {"https://www.kreidolin.de/", "www.kreidolin.de"},
        {"HTTP://schule.example/lernen//", "schule.example/lernen"},
        {"  www.schule.example  ", "www.schule.example"},
        {"", "www.kreidolin.de"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FusszeilenAdresse(QString::fromUtf8(f.eingestellt)),
                  QString::fromUtf8(f.gedruckt))
            << f.eingestellt;
}

TEST(ArbeitsblattKopf, BeschriftungenUndOhneKopf) {
    Blatt b("Sachunterricht/Sonnenblume.kdl");
    // Switches on these two so that the five labels below are all present.
    b.sitzung.einstellungen.fach = b.sitzung.einstellungen.blattNr = true;
    const Zeichnungsaufnahme& z = b.rendern();
    std::vector<int> xs;
    for (const char* l : {"Name:", "Klasse:", "Datum:", "Fach:", "Blatt-Nr.:"})
        xs.push_back(int(texte(z, QString::fromUtf8(l)).at(0)->mitte.x()));
    // The positions are multiples of a seventh of the page width, 1001 / 7 = 143: "Name:" takes
    // three sevenths, and the others start at 3, 4, 5 and 6 times 143.
    EXPECT_EQ(xs, (std::vector<int>{0, 429, 572, 715, 858}));

    Arbeitsblatteinstellungen& e = b.sitzung.einstellungen;
    e.name = e.klasse = e.datum = e.fach = e.blattNr = false;
    const Zeichnungsaufnahme& ohne = b.rendern();
    EXPECT_TRUE(texte(ohne, "Name:").empty());
    // The title's frame starts at the top.
    const auto rahmen =
        std::find_if(ohne.befehle().begin(), ohne.befehle().end(),
                     [](const Zeichenbefehl& c) { return c.art == Zeichenbefehl::Art::Rahmen; });
    ASSERT_NE(rahmen, ohne.befehle().end());
    EXPECT_LE(rahmen->rechteck.top(), 2);
}

TEST(ArbeitsblattKopf, LogoMittig) {
    Blatt b("Sachunterricht/Sonnenblume.kdl");
    QImage logo(200, 100, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    b.dok.Header.ABLogo = logo;
    b.dok.Header.LogoGroesse = 0.2;
    b.dok.Header.LogoAusricht = 1;
    const Zeichnungsaufnahme& z = b.rendern();
    const Zeichenbefehl& erstes = z.befehle().front();
    ASSERT_EQ(erstes.art, Zeichenbefehl::Art::Bild);
    // Centred on the page width: (1001 - 200) / 2 = 400.5, of which the whole part is used.
    EXPECT_EQ(erstes.rechteck, QRect(400, 0, 200, 100));
    EXPECT_EQ(erstes.bild.pixel(5, 5), qRgb(255, 255, 255)); // blended onto white
    Schriftwahl s15;
    s15.name = b.dok.Schriftart;
    s15.zeichenhoehe = 15;
    const int oben = 100 + TextMessen(s15, "X").height();
    const Zeichenbefehl* name = texte(z, "Name:").at(0);
    // The run's y less the rounded ascent of its font gives the top of the text. It must lie one
    // text line of height 15 below the logo, which is 100 high.
    EXPECT_EQ(runden(name->mitte.y()) - runden(QFontMetricsF(name->schrift).ascent()), oben);
}

TEST(ArbeitsblattListe, BildlisteStetsGleich) {
    const std::vector<int> a = BildlisteGemischt({0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(a, BildlisteGemischt({0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_NE(a, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // The sorted copy shows that mixing neither loses nor doubles an entry.
    std::vector<int> sortiert = a;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(sortiert, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // s' = s * 134775813 + 1: from 0 the draws are the high halves of 1 * n, 134775814 * n, ...
    Blattzufall z;
    EXPECT_EQ(z.naechste(10), 0);
    // The second state is 1 * 134775813 + 1 = 134775814. Multiplied by 100 and shifted by 32 bits
    // it gives 3. The ull suffix keeps the product from overflowing 32 bits.
    EXPECT_EQ(z.naechste(100), int((134775814ull * 100) >> 32));
}

TEST(ArbeitsblattKreuz, GleicherSeedGleichesBlattNieEigeneZeile) {
    Blatt b("Englisch/Animals.kdl");
    b.sitzung.einstellungen.modus = blattart::Loesung;
    auto rechte = [&] {
        // Collects Ky in the order of the objects, so that two renderings can be compared element
        // by element.
        std::vector<double> y;
        for (const ObjDataTyp& o : b.dok.Objekte)
            if ((o.Typ == 51 || o.Typ == 53) && o.FrageNummer > 0) y.push_back(o.Ky);
        return y;
    };
    b.rendern();
    // A copy of the first result; rendering again with the same kreuzSeed must assign the same
    // values.
    const auto erst = rechte();
    b.rendern();
    EXPECT_EQ(rechte(), erst);
    for (const ObjDataTyp& o : b.dok.Objekte)
        if ((o.Typ == 51 || o.Typ == 53) && o.FrageNummer > 0)
            EXPECT_NE(o.Ky, o.Sy) << o.Cap.toStdString();
}

TEST(ArbeitsblattArten, AuflegefolieNurAntworten) {
    Blatt b("Sachunterricht/Sonnenblume.kdl");
    b.sitzung.einstellungen.modus = blattart::Auflegefolie;
    const Zeichnungsaufnahme& z = b.rendern();
    EXPECT_EQ(anzahl(z, Zeichenbefehl::Art::Rahmen), 0);
    EXPECT_EQ(anzahl(z, Zeichenbefehl::Art::Linie), 0);
    EXPECT_TRUE(texte(z).empty());
    // The body's answers sit where the worksheet has its boxes: same placement on the page.
    ASSERT_EQ(anzahl(z, Zeichenbefehl::Art::Bild), 1);
    // Returns the rectangle of the first picture, or an empty one if the sheet has none.
    auto bildRechteck = [](const Zeichnungsaufnahme& x) {
        for (const Zeichenbefehl& c : x.befehle())
            if (c.art == Zeichenbefehl::Art::Bild) return c.rechteck;
        return QRect();
    };
    const QRect folie = bildRechteck(z);
    // Made into an image now, because the session renders another sheet below.
    const QImage antworten = ZeichnungAlsBild(z);
    b.sitzung.einstellungen.modus = blattart::Arbeitsblatt;
    EXPECT_EQ(bildRechteck(b.rendern()), folie);
    // Every red answer pixel falls into a white box of the worksheet.
    const QImage blatt = ZeichnungAlsBild(*b.sitzung.zeichnung());
    int rot = 0, imKasten = 0;
    for (int y = 0; y < antworten.height(); ++y)
        for (int x = 0; x < antworten.width(); ++x) {
            const QRgb p = antworten.pixel(x, y);
            // Counts only clearly red pixels; the paler ones where a letter's edge blends into
            // white are passed over.
            if (qRed(p) < 200 || qGreen(p) > 80 || qBlue(p) > 80) continue;
            ++rot;
            imKasten += blatt.pixel(x, y) == qRgb(255, 255, 255);
        }
    // Guards against a comparison that rests on too few pixels. The next check then allows 5
    // percent outside the boxes: of 1000 red pixels more than 950 must hit white.
    EXPECT_GT(rot, 100);
    EXPECT_GT(imKasten, rot * 95 / 100);
}

TEST(ArbeitsblattArten, AusschneideblattDreiSpaltenUndMultipleChoice) {
    Blatt b("Deutsch/Wortarten.kdl");
    b.sitzung.einstellungen.modus = blattart::Ausschneiden;
    b.sitzung.einstellungen.spalten = 3;
    const Zeichnungsaufnahme& z = b.rendern();
    // One word in each of the three columns makes three runs.
    EXPECT_EQ(texte(z, " Apfel ").size(), 3u);
    Blatt mc("Mathematik/Formen_und_Koerper.kdl");
    mc.sitzung.einstellungen.modus = blattart::Ausschneiden;
    const Zeichnungsaufnahme& m = mc.rendern();
    QStringList t;
    for (const auto* c : texte(m))
        t << c->text;
    // On the multiple choice cut-out sheet just the title and the two footer texts are text runs;
    // no question or answer may appear among them.
    EXPECT_EQ(t, QStringList({mc.dok.Header.titel, kErstelltMit, kStandardWebadresse}))
        << t.join('|').toStdString();
}

TEST(ArbeitsblattKoerper, EinzelfragenAbNummerDrei) {
    Blatt b("Erdkunde/Hauptstaedte.kdl");
    b.sitzung.einstellungen.abFrage = 3;
    const Zeichnungsaufnahme& z = b.rendern();
    const auto nummern = texte(z, "3.");
    ASSERT_FALSE(nummern.empty());
    // The point belongs to the prefix, so a number such as 10 or 21 is not mistaken for question 1
    // or 2.
    EXPECT_TRUE(texte(z, "1.").empty());
    EXPECT_TRUE(texte(z, "2.").empty());
}

TEST(ArbeitsblattKoerper, SchriftanpassungPlusMinusZehn) {
    // The two ends of the setting lie 20 steps apart and the expected letter heights 20 pixels, 40
    // and 20.
    for (auto [wert, hoehe] : {std::pair{10, 40}, std::pair{-10, 20}}) {
        Blatt b("Sachunterricht/Igel_im_Herbst.kdl");
        b.dok.Header.lueckentext = "Kurz <<Text>>.";
        b.sitzung.einstellungen.maxFontSize = wert;
        const Zeichnungsaufnahme& z = b.rendern();
        const auto t = texte(z, "Kurz");
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t[0]->schrift.pixelSize(), hoehe) << wert;
    }
}

TEST(ArbeitsblattDruck, QuerformatTauschtUndStelltWiederHer) {
    const QLocale de(QLocale::German, QLocale::Germany);
    Druckfelder f = ArbeitsblattDruckVorgabe(de);
    EXPECT_EQ(QStringList({f.LiRand, f.ObRand, f.Breite, f.Hoehe}),
              QStringList({"2,2", "1,4", "16,5", "26,8"}));
    f.SeitRatio = false;
    // Exchanges the left with the top margin and the width with the height. Doing it twice must
    // restore the first values, because the dialog's fields are exchanged again when the
    // orientation changes back.
    DruckfelderQuerTauschen(f);
    EXPECT_EQ(QStringList({f.LiRand, f.ObRand, f.Breite, f.Hoehe}),
              QStringList({"1,4", "2,2", "26,8", "16,5"}));
    DruckfelderQuerTauschen(f);
    EXPECT_EQ(QStringList({f.LiRand, f.ObRand, f.Breite, f.Hoehe}),
              QStringList({"2,2", "1,4", "16,5", "26,8"}));
}

namespace {

quint32 le32(const QByteArray& a, int at) {
    // Each byte is made unsigned first: where char is signed, a byte from 0x80 up would be
    // negative and spill ones into the higher bits. The top byte is widened to quint32 so that the
    // shift does not run into the sign bit of an int.
    return quint8(a[at]) | quint8(a[at + 1]) << 8 | quint8(a[at + 2]) << 16 |
           quint32(quint8(a[at + 3])) << 24;
}
quint16 le16(const QByteArray& a, int at) {
    return quint16(quint8(a[at]) | quint8(a[at + 1]) << 8);
}

// Converts with a real reader; empty when the reader is not installed.
QImage leser(const QStringList& befehl, const QString& ausgabe) {
    // A null image also stands for a run of more than two minutes or an unreadable result. When
    // befehl starts with "sh", this test finds just the shell; a converter that is not installed
    // then shows by its output file not being there.
    if (QStandardPaths::findExecutable(befehl[0]).isEmpty()) return {};
    QProcess p;
    p.start(befehl[0], befehl.mid(1));
    if (!p.waitForFinished(120000)) return {};
    return QImage(ausgabe);
}

} // namespace

TEST(ArbeitsblattMetafile, SeiteImKopf) {
    Blatt b("Sachunterricht/Sonnenblume.kdl");
    const Zeichnungsaufnahme& z = b.rendern();
    const QByteArray emf = EmfSchreiben(z);
    EXPECT_EQ(le32(emf, 0), 1u);
    EXPECT_EQ(le32(emf, 40), 0x464D4520u);
    // A page unit is 0.16 mm, that is 16 steps of 0.01 mm, and the frame names its last step: 1001
    // * 16 - 1 = 16015.
    EXPECT_EQ(int(le32(emf, 32)), 1001 * 16 - 1); // frame right in 0.01 mm
    EXPECT_EQ(int(le32(emf, 36)), 1625 * 16 - 1);
    EXPECT_EQ(int(le32(emf, 48)), emf.size());
    const QByteArray wmf = WmfSchreiben(z);
    EXPECT_EQ(le32(wmf, 0), 0x9AC6CDD7u);
    EXPECT_EQ(le16(wmf, 10), 1001 * kWmfFaktor);
    EXPECT_EQ(le16(wmf, 12), 1625 * kWmfFaktor);
    EXPECT_EQ(le16(wmf, 14), kWmfProZoll);
    // The checksum is the exclusive or of the ten 16-bit words in bytes 0 to 19 and is stored
    // right behind them.
    quint16 summe = 0;
    for (int i = 0; i < 20; i += 2)
        summe ^= le16(wmf, i);
    EXPECT_EQ(le16(wmf, 20), summe);
    // The size field lies 6 bytes into the header that follows the 22-byte prefix. It counts
    // 16-bit words, hence the factor 2.
    EXPECT_EQ(qint64(le32(wmf, 22 + 6)) * 2, wmf.size() - 22);
}

TEST(ArbeitsblattMetafile, EchteLeserZeigenDieSeite) {
    Blatt b("Sachunterricht/Sonnenblume.kdl");
    const Zeichnungsaufnahme& z = b.rendern();
    QTemporaryDir dir;
    const QString emf = dir.filePath("blatt.emf"), wmf = dir.filePath("blatt.wmf");
    // The result is false in a condition when saving succeeded.
    ASSERT_FALSE(ZeichnungSpeichern(z, emf, Blattformat::Emf));
    ASSERT_FALSE(ZeichnungSpeichern(z, wmf, Blattformat::Wmf));
    // The drawn part of the page (header line to footer text) and, inside it, the share of
    // its height where the title's frame runs: the same in every reader.
    struct Lage {
        double verhaeltnis = 0;
        // Stays at -1 when no row looks like the title's frame.
        double titel = -1;
    };
    // Measures ratios instead of pixels, so that pictures of different resolution can be compared.
    // A blank picture returns before the division by the box height.
    auto lage = [](const QImage& bild) {
        const QImage g = bild.convertToFormat(QImage::Format_RGB32);
        auto dunkel = [&](int x, int y) { return qGray(g.pixel(x, y)) < 200; };
        QRect box;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                if (dunkel(x, y)) box |= QRect(x, y, 1, 1);
        Lage l;
        if (box.isEmpty()) return l;
        l.verhaeltnis = double(box.width()) / box.height();
        // Starts a fiftieth below the top to get past the header line, and stops at a fifth of the
        // height. In a box 1000 high, rows 20 to 199 are searched for the first that is dark over
        // more than 80 percent of its width.
        for (int y = box.top() + box.height() / 50; y < box.top() + box.height() / 5; ++y) {
            int n = 0;
            for (int x = box.left(); x <= box.right(); ++x)
                n += dunkel(x, y);
            if (n > box.width() * 8 / 10) {
                l.titel = double(y - box.top()) / box.height();
                break;
            }
        }
        return l;
    };
    const Lage soll = lage(ZeichnungAlsBild(z));
    // Without a frame in the reference, a reader that finds none either would pass with -1 against
    // -1.
    ASSERT_GT(soll.titel, 0);
    int gelesen = 0;
    auto vergleichen = [&](const QImage& bild, const char* leser) {
        if (bild.isNull()) return;
        ++gelesen;
        const Lage ist = lage(bild);
        EXPECT_NEAR(ist.verhaeltnis, soll.verhaeltnis, 0.01) << leser;
        EXPECT_NEAR(ist.titel, soll.titel, 0.01) << leser;
    };
    const QImage inkscape = leser({"inkscape", emf, "--export-type=png", "--export-width=1001",
                                   "--export-filename=" + dir.filePath("i.png")},
                                  dir.filePath("i.png"));
    if (!inkscape.isNull())
        EXPECT_NEAR(double(inkscape.width()) / inkscape.height(), 1001.0 / 1625, 0.005);
    vergleichen(inkscape, "inkscape");
    // wmf2svg delivers an SVG, which needs Inkscape to become a picture, so this way is tried only
    // if Inkscape is there.
    if (!QStandardPaths::findExecutable("inkscape").isEmpty())
        vergleichen(leser({"sh", "-c",
                           QString("wmf2svg -o %1 %2 && inkscape %1 --export-type=png "
                                   "--export-width=1001 --export-filename=%3")
                               .arg(dir.filePath("w.svg"), wmf, dir.filePath("w.png"))},
                          dir.filePath("w.png")),
                    "wmf2svg");
    // Both inputs have the base name "blatt" and end up in the same lo/blatt.png. The file is
    // removed after each pass, since a failed second conversion would otherwise be judged by the
    // first one's picture. HOME points to the temporary folder, which keeps the reader's profile
    // out of the user's own.
    for (const QString& datei : {emf, wmf}) {
        vergleichen(leser({"sh", "-c",
                           QString("cd %1 && HOME=%1 soffice --headless --convert-to png "
                                   "--outdir %1/lo %2")
                               .arg(dir.path(), datei)},
                          dir.filePath("lo/blatt.png")),
                    datei.endsWith("emf") ? "LibreOffice EMF" : "LibreOffice WMF");
        QFile::remove(dir.filePath("lo/blatt.png"));
    }
    // Skipped only if no reader delivered a picture; a single one is enough for the test to count.
    if (gelesen == 0) GTEST_SKIP() << "no metafile reader installed";
}

TEST(ArbeitsblattKoerper, MultipleChoiceFragenInListenfolge) {
    Blatt b("Mathematik/Formen_und_Koerper.kdl");
    b.sitzung.einstellungen.modus = blattart::Loesung;
    const Zeichnungsaufnahme& z = b.rendern();
    QStringList fragen;
    // Keeps texts such as "1. Welche", with one digit, a point and more behind it. The answer "21"
    // has no point in second place and is left out.
    for (const auto* t : texte(z))
        if (t->text.size() > 2 && t->text[0].isDigit() && t->text[1] == u'.') fragen << t->text;
    ASSERT_FALSE(fragen.isEmpty());
    EXPECT_TRUE(fragen[0].startsWith("1. Welche")) << fragen.join('|').toStdString();
    EXPECT_EQ(texte(z, "21").size(), 1u); // the last answer of the first question
    // The solution marks one picture per answer line of the first question.
    int marken = 0;
    // The marks are recognised by their size of 64 x 64 pixels; each match adds 1.
    for (const Zeichenbefehl& c : z.befehle())
        marken += c.art == Zeichenbefehl::Art::Bild && c.bild.size() == QSize(64, 64);
    EXPECT_GE(marken, 6);
    b.sitzung.einstellungen.abFrage = 2;
    EXPECT_FALSE(texte(b.rendern(), "2.").empty());
}

TEST(ArbeitsblattAusgabe, PdfSeiteUndStrichstaerke) {
    Blatt b("Sachunterricht/Sonnenblume.kdl");
    const Zeichnungsaufnahme& z = b.rendern();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("blatt.pdf");
    ASSERT_FALSE(ZeichnungSpeichern(z, pdf, Blattformat::Pdf));
    // 635 dots per inch are 25 per millimetre, and 25 * 0.16 mm gives the four pixels.
    const QImage seite = test::PdfSeiteRendern(pdf, 635); // four pixels per page unit
    ASSERT_FALSE(seite.isNull());
    EXPECT_NEAR(seite.width(), 1001 * 4, 1001 * 4 * 0.005);
    EXPECT_NEAR(seite.height(), 1625 * 4, 1625 * 4 * 0.005);
    // The header line is one page unit (0.16 mm) thick on paper, not a hairline.
    Schriftwahl s18;
    s18.name = b.dok.Schriftart;
    s18.zeichenhoehe = 18;
    // The line is expected one text line of height 18 below the top edge, converted to pixels with
    // the factor 4.
    const int yl = TextMessen(s18, "X").height() * 4;
    const int x = seite.width() / 2;
    int dick = 0;
    // Goes down the middle of the page through 17 rows around that height and counts the dark
    // ones. Four are expected, with one more or less allowed for smoothing.
    for (int y = yl - 8; y <= yl + 8; ++y)
        dick += qGray(seite.pixel(x, y)) < 160;
    EXPECT_GE(dick, 3);
    EXPECT_LE(dick, 5);
}
