/*
 * Checks that what is drawn on the board is kept as entries, drawn again after the scene is
 * rebuilt, and can be undone and redone to the same pixels. The Anschrieb fixture registers strich
 * as an observer of the scene builder, draws through the pointer control, and compares copies of
 * the live picture from before and after a step. The Tafelverlauf tests work on the history and
 * the coordinate conversion without a scene. The last test builds its own document of questions
 * and pages through it under a finished stroke.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board/StilleOberflaeche.h"
#include "board/Tafelanschrieb.h"
#include "board/Tafelstrich.h"
#include "canvas/Zeigersteuerung.h"
#include "core/einstellungen/Einstellungen.h"
#include "support/FakeUiPort.h"
#include "view/SzenenFixture.h"
#include "view/layout/Fragenlayout.h"

using namespace kreidolin;
using kreidolin::test::andereFarbe;
using kreidolin::test::FakeUiPort;
using kreidolin::test::pixel;
using kreidolin::test::StilleOberflaeche;
using kreidolin::test::SzenenFixture;

namespace {

constexpr QRgb kWeiss = 0xFFFFFFFF;

// The pixels in which two pictures differ, for a readable failure.
std::string unterschied(const QImage& a, const QImage& b) {
    // Pictures of different size return a text that EXPECT_BILD never accepts, and pixel() is not
    // called outside the smaller one.
    if (a.size() != b.size()) return "size";
    int n = 0;
    QPoint erster(-1, -1);
    // The counter goes up just for differing pixels, and the first one in row order is remembered.
    // Without a difference n stays 0 and erster stays (-1, -1), which gives exactly the text
    // EXPECT_BILD compares with.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && n++ == 0) erster = {x, y};
    return std::to_string(n) + " pixels, first at " + std::to_string(erster.x()) + "," +
           std::to_string(erster.y());
}
// As a macro it reports the line of the calling test, and a case name can be appended with <<.
#define EXPECT_BILD(a, b) EXPECT_EQ(unterschied(a, b), "0 pixels, first at -1,-1")

// A white 400 x 300 page with one covered answer field in its middle, drawn on through the real
// pointer logic; the board hears of every rebuild as in the program.
class Anschrieb : public ::testing::Test {
protected:
    SzenenFixture f{400, 300, 0xFFFFFF};
    FakeUiPort ui;
    StilleOberflaeche o;
    Einstellungen einst;
    Tafelwerkzeuge werkzeuge;
    std::vector<QString> fragen;
    bool antwort = true;
    // dienste() runs while the fixture is still being constructed. It merely captures this; f,
    // fragen and antwort, which the callbacks use later, are declared above and so exist already.
    Tafelstrich strich{f.szene, werkzeuge, einst, dienste()};
    Zeigersteuerung z{f.dok, f.szene, f.aufbau, o, strich, ui, QStringLiteral("/opt/k/")};

    TafelDienste dienste() {
        TafelDienste d;
        d.anzeigeZeigen = [this] { f.aufbau.AusschnittZeigen(); };
        // The answer is read when the question comes, so a test can change antwort between two
        // calls.
        d.bestaetigen = [this](const QString& frage) {
            fragen.push_back(frage);
            return antwort;
        };
        return d;
    }

    void SetUp() override {
        const int feld = f.beschriftung(0, QStringLiteral("Blüte"), 0.5, 0.5);
        // -1 covers the field; a click that uncovers it leaves 0.
        f.obj(feld).DeckStatus = -1;
        // Registered before the first build, so that strich takes part in that one too.
        f.aufbau.BeobachterAnmelden(strich);
        f.aufbau.SzeneAufbauen();
        ASSERT_EQ(bild().size(), QSize(400, 300));
        z.Bewegen(QPoint(0, 0), Qt::NoButton);
    }

    QImage& bild() { return f.szene.Anzeigebild; }

    // Plays one complete gesture: choose the tool, move there without a button, press, drag,
    // release. With a single point it is a press and release on the spot. The list must not be
    // empty, since front() and back() need an element.
    void zug(int werkzeugCode, const std::vector<QPoint>& punkte) {
        z.WerkzeugWaehlen(werkzeugCode);
        z.Bewegen(punkte.front(), Qt::NoButton);
        z.Druecken(punkte.front(), Qt::LeftButton);
        for (size_t i = 1; i < punkte.size(); ++i)
            z.Bewegen(punkte[i], Qt::LeftButton);
        z.Loslassen(punkte.back(), Qt::NoButton);
    }

    // One action of every kind the board keeps.
    std::vector<std::pair<const char*, std::function<void()>>> aktionen() {
        // The steps run when the functions are called, not when the list is made. Actions that
        // change the colour set it back to 21, so the next one starts with the usual colour.
        return {
            {"Stift",
             [this] {
                 zug(werkzeug::Stift, {{20, 20}, {120, 40}, {190, 150}});
             }},
            {"Stift transparent",
             [this] {
                 werkzeuge.Farbindex = 12;
                 // The width is not set back, so the actions after this one also run with 3.
                 werkzeuge.Strichdicke = 3;
                 zug(werkzeug::Stift, {{30, 200}, {150, 230}, {380, 140}});
                 werkzeuge.Farbindex = 21;
             }},
            {"Marker",
             [this] {
                 zug(werkzeug::GelberMarker, {{40, 260}, {360, 260}});
             }},
            {"Pfeil",
             [this] {
                 zug(werkzeug::Pfeil, {{300, 30}, {340, 90}, {250, 120}});
             }},
            {"Ellipse transparent",
             [this] {
                 werkzeuge.Farbindex = 14;
                 zug(werkzeug::EllipseGefuellt, {{150, 100}, {260, 190}});
                 werkzeuge.Farbindex = 21;
             }},
            {"Stempel",
             [this] {
                 strich.stempelFreigeben();
                 zug(werkzeug::Symbol, {{70, 110}});
             }},
            {"Kreuz",
             [this] {
                 strich.stempelFreigeben();
                 zug(werkzeug::RotesKreuz, {{110, 160}});
             }},
            {"Text",
             [this] {
                 // Text and picture go straight to strich without a pointer gesture, but must
                 // become entries like the strokes.
                 strich.TextZeichnen(QStringLiteral("Ostsee"), QFont(QStringLiteral("Arial"), 18),
                                     Qt::blue, {220, 200});
             }},
            {"Radierer",
             [this] {
                 zug(werkzeug::Radierer, {{130, 40}, {150, 60}});
             }},
            {"Bild",
             [this] {
                 strich.BildZeichnen(BildErzeugen(20, 10, 0x00A000), QRect(330, 170, 40, 30));
             }},
        };
    }
    void allesZeichnen() {
        // The order belongs to the result: markers, transparent figures and the eraser depend on
        // what already lies under them.
        for (auto& [name, aktion] : aktionen())
            aktion();
    }
};

TEST_F(Anschrieb, EveryRebuildDrawsTheBoardAgainWithTheSamePixels) {
    allesZeichnen();
    // A deep copy, because bild() refers to the live picture that the rebuilds below change.
    const QImage gezeichnet = bild().copy();
    // Makes sure there is plenty on the board; two empty pages would also compare equal.
    ASSERT_GT(andereFarbe(gezeichnet, gezeichnet.rect(), kWeiss), 5000);
    // Each case returns to the view it started from (zoom, covers, layer, canvas size), so one
    // reference picture serves them all.
    const std::vector<std::pair<const char*, std::function<void()>>> neubauten{
        {"Zoom 100 -> 150 -> 100",
         [this] {
             // The argument is a stage, not a percentage: 0 is 100 percent, 2 is 150 and 4 is 200.
             f.aufbau.ZoomSetzen(2);
             f.aufbau.ZoomSetzen(0);
         }},
        {"Loesung, dann abdecken",
         [this] {
             f.aufbau.AlleAufdecken();
             f.aufbau.AlleAbdecken();
         }},
        {"Ebene aus und an",
         [this] {
             f.aufbau.EbeneSetzen(ebene::Basisbild, false);
             f.aufbau.EbeneSetzen(ebene::Basisbild, true);
         }},
        {"Fenstergroesse",
         [this] {
             f.szene.Leinwand = QSize(300, 200);
             f.aufbau.SzeneAufbauen();
             f.szene.Leinwand = QSize(400, 300);
             f.aufbau.SzeneAufbauen();
         }},
        {"Fragen blaettern", [this] { f.aufbau.ObjekteNeuZeichnen(); }},
    };
    for (const auto& [name, neubau] : neubauten) {
        neubau();
        EXPECT_BILD(bild(), gezeichnet) << name;
    }
}

// A rebuild at the same view keeps the drawn scene and draws again only where the clean one
// changed: the result must be the board drawn from the start over the new clean scene.
TEST_F(Anschrieb, ARebuildThatChangesThePageGivesTheBoardDrawnFromTheStart) {
    // Entries whose pixels depend on what lies under them, over the covered field.
    zug(werkzeug::Stift, {{10, 150}, {390, 150}});
    zug(werkzeug::GelberMarker, {{150, 145}, {250, 155}});
    werkzeuge.Farbindex = 12;
    zug(werkzeug::Stift, {{180, 140}, {220, 160}});
    werkzeuge.Farbindex = 21;
    strich.TextZeichnen(QStringLiteral("Ostsee"), QFont(QStringLiteral("Arial"), 12), Qt::blue,
                        {185, 138});
    // The eraser leaves the clean page in its square. Drawn again, it must take those pixels from
    // the new clean scene and not from the one it was first used on.
    zug(werkzeug::Radierer, {{205, 152}});
    zug(werkzeug::Stift, {{20, 20}, {120, 40}, {190, 250}});
    f.aufbau.SzeneAufbauen();
    // Builds the reference: a copy of the clean scene as it is at the moment of the call, with the
    // whole board drawn into it. Called after each rebuild, it follows the covering and uncovering
    // of the field.
    const auto vonVorn = [this] {
        QImage s = f.szene.SzenenbildRein.copy();
        strich.AnschriebZeichnen(s, f.szene.SzenenbildRein);
        return s;
    };
    // Kept for the last check. The final case ends with the field uncovered, so the clean scene
    // must differ from this copy; otherwise the comparisons would have proved nothing.
    const QImage abgedeckt = f.szene.SzenenbildRein.copy();
    // The cases run on the same board one after another and build on each other: the second covers
    // the field again so that the click in the third can uncover it.
    const std::vector<std::pair<const char*, std::function<void()>>> neubauten{
        {"Loesung", [this] { f.aufbau.AlleAufdecken(); }},
        {"abdecken", [this] { f.aufbau.AlleAbdecken(); }},
        {"ein Feld aufgedeckt, dann neu gebaut",
         [this] {
             z.WerkzeugWaehlen(werkzeug::Zeiger);
             // (200, 150) is the middle of the 400 x 300 page, where SetUp placed the field with
             // 0.5, 0.5.
             z.Druecken({200, 150}, Qt::LeftButton);
             z.Loslassen({200, 150}, Qt::NoButton);
             f.aufbau.AlleAbdecken();
         }},
        {"Strich ueber den Neubau gehalten",
         [this] {
             z.WerkzeugWaehlen(werkzeug::Stift);
             z.Druecken({50, 80}, Qt::LeftButton);
             z.Bewegen({200, 120}, Qt::LeftButton);
             // The page is rebuilt while the button is still down. The part already drawn must
             // survive, and the stroke goes on to (300, 60) over the changed page.
             f.aufbau.AlleAufdecken();
             z.Bewegen({300, 60}, Qt::LeftButton);
             z.Loslassen({300, 60}, Qt::NoButton);
             f.aufbau.AlleAbdecken();
         }},
        {"rueckgaengig, dann neu gebaut",
         [this] {
             // The entry taken back must stay away when the rebuild draws the board again.
             strich.Rueckgaengig();
             f.aufbau.AlleAufdecken();
         }},
    };
    for (const auto& [name, neubau] : neubauten) {
        neubau();
        EXPECT_BILD(f.szene.Szenenbild, vonVorn()) << name;
        EXPECT_BILD(bild(), f.szene.Szenenbild) << name;
    }
    // The uncovered field did change the clean scene.
    EXPECT_NE(unterschied(f.szene.SzenenbildRein, abgedeckt), "0 pixels, first at -1,-1");
}

TEST_F(Anschrieb, TheBoardStaysOverAnUncoveredFieldAndFollowsThePageAtAnotherZoom) {
    // The pen's default colour is the red that the checks below look for.
    zug(werkzeug::Stift, {{10, 150}, {390, 150}}); // through the covered field
    f.aufbau.AlleAufdecken();
    EXPECT_EQ(pixel(bild(), 200, 150), qRgb(255, 0, 0));
    // One field uncovered by a click redraws just that field: the stroke stays over it.
    f.aufbau.AlleAbdecken();
    z.WerkzeugWaehlen(werkzeug::Zeiger);
    z.Druecken({200, 150}, Qt::LeftButton);
    z.Loslassen({200, 150}, Qt::NoButton);
    EXPECT_EQ(f.obj(0).DeckStatus, 0);
    EXPECT_EQ(pixel(bild(), 200, 150), qRgb(255, 0, 0));

    zug(werkzeug::Stift, {{10, 60}, {390, 60}});
    f.aufbau.ZoomSetzen(4); // twice the page: the window shows its top-left quarter
    // The page's corner goes to the window's corner, so a window pixel is twice its page
    // coordinate. Page row 60 has its centre at 60.5 and appears at 121; the first stroke, at 150,
    // falls below the 300 rows of the window.
    f.aufbau.AusschnittSetzen(0.0, 0.0);
    // The pen is twice as wide as well: 3 pixels become 6, around y = 121.
    int breite = 0;
    // Counts the red pixels of one column, which is the thickness of a horizontal stroke.
    for (int y = 100; y < 140; ++y)
        if (pixel(bild(), 100, y) == qRgb(255, 0, 0)) ++breite;
    EXPECT_NEAR(breite, 6, 1);
    EXPECT_EQ(pixel(bild(), 100, 121), qRgb(255, 0, 0));
}

TEST_F(Anschrieb, EveryKindOfEntryIsUndoneAndRedoneAlsoAfterARebuild) {
    for (auto& [name, aktion] : aktionen()) {
        const QImage vorher = bild().copy();
        aktion();
        const QImage nachher = bild().copy();
        // An action that changed nothing would pass the undo and redo checks unnoticed.
        ASSERT_NE(nachher, vorher) << name;
        // The first undo can put back the pixels saved with the entry. The second, after the
        // rebuild, cannot, and must reach the same picture by drawing the remaining entries.
        strich.Rueckgaengig();
        EXPECT_BILD(bild(), vorher) << name;
        strich.Wiederholen();
        EXPECT_BILD(bild(), nachher) << name;
        // After a rebuild the saved pixels are gone: the board is drawn again without it.
        f.aufbau.SzeneAufbauen();
        strich.Rueckgaengig();
        EXPECT_BILD(bild(), vorher) << name;
        strich.Wiederholen();
        EXPECT_BILD(bild(), nachher) << name;
    }
    // Every round ends with a redo, so one entry per action remains, also for gestures over
    // several points.
    EXPECT_EQ(strich.anschrieb().Tiefe(), int(aktionen().size()));
}

TEST_F(Anschrieb, ANewEntryEndsWhatCouldBeRedone) {
    zug(werkzeug::Stift, {{20, 20}, {120, 40}});
    zug(werkzeug::Stift, {{20, 60}, {120, 80}});
    strich.Rueckgaengig();
    EXPECT_EQ(strich.anschrieb().WiederholbarAnzahl(), 1);
    // The new stroke takes the place of the undone one, which can then no longer be redone.
    zug(werkzeug::Stift, {{20, 100}, {120, 120}});
    EXPECT_EQ(strich.anschrieb().WiederholbarAnzahl(), 0);
    strich.Wiederholen();
    // With nothing to redo the call has no effect; the first and third strokes remain.
    EXPECT_EQ(strich.anschrieb().aktiv(), 2);
}

TEST_F(Anschrieb, RemovingAllDrawingsAsksFirstAndIsOneUndoStep) {
    strich.AlleZeichnungenEntfernen(); // nothing drawn: nothing to ask
    EXPECT_TRUE(fragen.empty());
    allesZeichnen();
    const QImage gezeichnet = bild().copy();
    antwort = false;
    strich.AlleZeichnungenEntfernen();
    // Exactly one question: the call on the empty board asked none. The refusal leaves the picture
    // as it was.
    EXPECT_EQ(fragen, std::vector<QString>{kAlleZeichnungenEntfernenFrage});
    EXPECT_BILD(bild(), gezeichnet);
    antwort = true;
    strich.AlleZeichnungenEntfernen();
    EXPECT_BILD(bild(), f.szene.AusschnittRein);
    f.aufbau.ZoomSetzen(2);
    f.aufbau.ZoomSetzen(0);
    EXPECT_BILD(bild(), f.szene.AusschnittRein); // the rebuild brings nothing back
    // One step brings back the complete board. The zoom changes have rebuilt the scene in between,
    // so it has to come from the entries and not from saved pixels.
    strich.Rueckgaengig();
    EXPECT_BILD(bild(), gezeichnet);
}

TEST_F(Anschrieb, AnotherDocumentStartsWithAnEmptyBoard) {
    allesZeichnen();
    // Unlike removing all drawings, this leaves nothing to undo, and the rebuild after it finds no
    // entries to draw.
    strich.AnschriebVerwerfen();
    f.aufbau.SzeneAufbauen();
    EXPECT_BILD(bild(), f.szene.AusschnittRein);
    EXPECT_FALSE(strich.anschrieb().RueckgaengigMoeglich());
}

TEST_F(Anschrieb, AStylusPressureSetsTheWidthBetweenHalfAndAll) {
    werkzeuge.Strichdicke = 4; // 21 pixels
    const struct {
        double druck;
        // Width is 21 x (0.5 + pressure / 2): 0 gives 10.5, 0.5 gives 15.75 and 1 gives 21. A
        // negative value means no pressure is known and gives the full width.
        int breite;
    } faelle[] = {{-1.0, 21}, {0.0, 10}, {0.5, 16}, {1.0, 21}};
    // The strokes lie 60 rows apart, so the 31 rows counted around one never reach its neighbour.
    int y = 40;
    for (const auto& c : faelle) {
        z.StiftdruckSetzen(c.druck);
        zug(werkzeug::Stift, {{40, y}, {360, y}});
        int n = 0;
        for (int dy = -15; dy <= 15; ++dy)
            if (pixel(bild(), 200, y + dy) == qRgb(255, 0, 0)) ++n;
        EXPECT_NEAR(n, c.breite, 1) << c.druck;
        y += 60;
    }
    // With the pressure withdrawn, the rebuild below can match only if the widths come from the
    // entries.
    z.StiftdruckSetzen(-1.0);
    // The widths are kept: a rebuild draws them again as they were.
    const QImage gezeichnet = bild().copy();
    f.aufbau.SzeneAufbauen();
    EXPECT_BILD(bild(), gezeichnet);
}

TEST(Tafelverlauf, TheHistoryKeepsItsDepthAndItsBudgetOfSavedPixels) {
    Tafelanschrieb a(1000 * 1000); // a budget of a million bytes
    // Entries without saved pixels cost no budget, so here the depth alone sets the limit: the
    // oldest six can no longer be undone.
    for (int i = 0; i < Tafelanschrieb::kTiefe + 6; ++i)
        a.Hinzufuegen(Tafeleintrag{}, {});
    EXPECT_EQ(a.Tiefe(), Tafelanschrieb::kTiefe);
    EXPECT_EQ(int(a.eintraege().size()), Tafelanschrieb::kTiefe + 6); // still on the board
    // Windows of 400 000 bytes each: two fit, the third pushes the oldest out of the history.
    const auto fenster = [] {
        return Tafelanschrieb::Fenster{QRect(0, 0, 500, 200),
                                       QImage(500, 200, QImage::Format_ARGB32)};
    };
    a.Hinzufuegen(Tafeleintrag{}, fenster());
    a.Hinzufuegen(Tafeleintrag{}, fenster());
    EXPECT_EQ(a.fensterBytes(), 800000);
    // Three windows would be 1,200,000 bytes. Dropping the oldest leaves 800,000, and the entries
    // before it leave the history as well, so the depth is 2.
    a.Hinzufuegen(Tafeleintrag{}, fenster());
    EXPECT_LE(a.fensterBytes(), 1000 * 1000);
    EXPECT_EQ(a.Tiefe(), 2);
    // One window above the whole budget is not kept; its entry can still be undone.
    a.Hinzufuegen(Tafeleintrag{},
                  {QRect(0, 0, 1000, 1000), QImage(1000, 1000, QImage::Format_ARGB32)});
    EXPECT_LE(a.fensterBytes(), 1000 * 1000);
    EXPECT_GE(a.Tiefe(), 1);
    // aktiv() - 1 is the index of the newest entry. Its window of 1000 x 1000 x 4 = 4,000,000
    // bytes exceeds the budget by itself.
    EXPECT_FALSE(a.fenster(a.aktiv() - 1).gueltig());
    while (a.RueckgaengigMoeglich())
        a.Zurueck();
    // With nothing left to undo, the entries from aktiv() on are those taken back, and they are
    // what can be redone.
    EXPECT_EQ(a.WiederholbarAnzahl(), a.Tiefe() + int(a.eintraege().size()) - a.aktiv());
}

TEST(Tafelverlauf, PagePointsGiveBackTheirPixelAtTheSameSize) {
    // Both corners and an inner point go to page coordinates and back; rounding the wrong way
    // would yield a neighbouring pixel. In the 7 x 3 picture (3, 2) lies in the last row.
    for (const QSize s : {QSize(1920, 1080), QSize(3840, 2160), QSize(7, 3)})
        for (const QPoint p : {QPoint(0, 0), QPoint(s.width() - 1, s.height() - 1), QPoint(3, 2)})
            EXPECT_EQ(Szenenpixel(Seitenpunkt(p, s), s), p);
}

} // namespace

namespace {

// Paging through questions draws again only where the questions were: the strokes there come
// back as they were.
TEST(AnschriebFragen, PagingThroughQuestionsKeepsTheStrokes) {
    SzenenFixture f{600, 400, 0xFFFFFF};
    f.dok.Header.DokTyp = dok::Einzelfragen;
    // One question per line, with its answer after the slashes. The lengths differ widely, so
    // paging has to redraw areas of different size.
    f.dok.Header.fragentext = QStringLiteral(
        "Wie heißt die Hauptstadt von Frankreich? // Paris\r\nKurz? // Ja\r\n"
        "Eine sehr lange Frage, die über die halbe Seite reicht, ganz gewiss? // Nein");
    ErzeugeEinzelfragen(f.dok, true);
    f.dok.AktFrageNummer = 1;
    FakeUiPort ui;
    StilleOberflaeche o;
    Einstellungen einst;
    Tafelwerkzeuge werkzeuge;
    Tafelstrich strich{f.szene, werkzeuge, einst, {}};
    Zeigersteuerung z{f.dok, f.szene, f.aufbau, o, strich, ui, QString()};
    f.aufbau.BeobachterAnmelden(strich);
    f.aufbau.SzeneAufbauen();
    z.WerkzeugWaehlen(werkzeug::Stift);
    werkzeuge.Strichdicke = 3;
    std::vector<QPoint> punkte;
    // A zigzag of 29 points between rows 20 and 320: x = 10 gives row 20, x = 30 gives row 320.
    // The stroke thus runs through the height of the page and across the questions.
    for (int x = 10; x < 590; x += 20)
        punkte.push_back({x, 20 + (x / 20 % 2) * 300});
    z.Bewegen(punkte.front(), Qt::NoButton);
    z.Druecken(punkte.front(), Qt::LeftButton);
    for (QPoint p : punkte)
        z.Bewegen(p, Qt::LeftButton);
    z.Loslassen(punkte.back(), Qt::NoButton);
    const QImage gezeichnet = f.szene.Anzeigebild.copy();
    // The round ends at question 1, where the reference picture was taken.
    for (int neu : {2, 3, 1}) {
        const int alt = f.dok.AktFrageNummer;
        f.dok.AktFrageNummer = neu;
        // The document already holds the new number; the old one is passed so that its place can
        // be redrawn too.
        f.aufbau.FrageWechselZeichnen(alt);
    }
    EXPECT_BILD(f.szene.Anzeigebild, gezeichnet);
    f.aufbau.SzeneAufbauen();
    EXPECT_BILD(f.szene.Anzeigebild, gezeichnet);
    // strich is destroyed before f, so it signs off while both still exist.
    f.aufbau.BeobachterAbmelden(strich);
}

} // namespace
