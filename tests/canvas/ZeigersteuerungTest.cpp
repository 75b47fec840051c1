/*
 * Drives the pointer control of the canvas with presses, moves, releases and wheel steps and
 * checks what it changes. Depending on tool, button and view mode, an event covers an answer
 * field, activates a point, changes the question, pans the zoomed page, drags an area open or goes
 * on to the drawing engine. Two recorders stand in for the surface and the engine, while document
 * and scene are real and are inspected directly. `aufbauen` has to run before any pointer event,
 * because positions depend on the built bitmap and the visible window.
 */
#include <gtest/gtest.h>
#include <stdexcept>

#include "canvas/Zeigersteuerung.h"
#include "core/modell/ObjektTypen.h"
#include "support/FakeUiPort.h"
#include "view/SzenenFixture.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;
using kreidolin::test::SzenenFixture;

namespace {

// Records what the control asks of the surface. Pointer, crosshair and area keep their latest
// state, while tools and activated points are listed in call order.
struct AufgezeichneteOberflaeche : LeinwandOberflaeche {
    bool startInfo = false;
    int weisseBlaetter = 0;
    Leinwandzeiger zeiger;
    bool fadenkreuz = false;
    QPoint fadenPunkt;
    Bereich bereich;
    bool bereichSichtbar = false;
    QString info;
    std::vector<int> werkzeuge;
    std::vector<int> aktiviert;

    bool startInfoSichtbar() const override { return startInfo; }
    void startInfoVerbergenUndWeissesBlatt() override {
        // Cleared as on a real surface, so that the next press no longer finds the start
        // information.
        startInfo = false;
        ++weisseBlaetter;
    }
    void zeigerSetzen(const Leinwandzeiger& z) override { zeiger = z; }
    void fadenkreuzZeigen(QPoint p) override {
        fadenkreuz = true;
        fadenPunkt = p;
    }
    void fadenkreuzVerbergen() override { fadenkreuz = false; }
    void bereichZeigen(const Bereich& b, bool sichtbar, const QString& text) override {
        bereich = b;
        bereichSichtbar = sichtbar;
        info = text;
    }
    void werkzeugAnzeigen(int w) override { werkzeuge.push_back(w); }
    void punktAktivieren(int index) override { aktiviert.push_back(index); }
};

// Records the strokes instead of drawing them, and can fail on request.
struct AufgezeichneteStriche : Strichmaschine {
    struct Eintrag {
        Strichereignis::Art art;
        int werkzeug;
        QPoint punkt;
        bool links;
    };
    std::vector<Eintrag> ereignisse;
    bool werfen = false;

    void StrichVerarbeiten(const Strichereignis& e) override {
        // Throws before anything is recorded, and for a press alone, so moves and releases still
        // get through.
        if (werfen && e.art == Strichereignis::Art::Druck) throw std::runtime_error("kaputt");
        // `punkte` leads back to the control's own state, so this anchor is what `z.punkte()`
        // shows afterwards.
        if (e.art == Strichereignis::Art::Druck) e.punkte.ankerpunkt = e.punkt;
        ereignisse.push_back({e.art, e.werkzeug, e.punkt, e.links});
    }
    std::vector<Eintrag> der(Strichereignis::Art art) const {
        std::vector<Eintrag> v;
        for (const Eintrag& e : ereignisse)
            if (e.art == art) v.push_back(e);
        return v;
    }
};

// A canvas 100 pixels wider than the page, so that at 100 % the page's bitmap sits 50 pixels
// into the control.
class Leinwand : public ::testing::Test {
protected:
    SzenenFixture f{870, 600};
    FakeUiPort ui;
    AufgezeichneteOberflaeche o;
    AufgezeichneteStriche s;
    // Has to stay below the members it is constructed from, since members are initialised in the
    // order of declaration.
    Zeigersteuerung z{f.dok, f.szene, f.aufbau, o, s, ui, QStringLiteral("/opt/kreidolin/")};
    int feld = -1;

    void SetUp() override {
        f.szene.Leinwand = QSize(970, 600);
        feld = f.beschriftung(typ::AbfrageBeschriftung, "Rom", 0.3, 0.3);
        // 0 means uncovered and -1 covered. The tests start from an uncovered field, so that the
        // first click covers it.
        f.obj(feld).DeckStatus = 0;
    }

    // Zoomed in, the window starts at the page's top left.
    void aufbauen(int zoom = 0) {
        f.szene.ZoomStufe = zoom;
        f.aufbau.SzeneAufbauen();
        f.aufbau.AusschnittSetzen(0.0, 0.0);
        if (zoom == 0) {
            ASSERT_EQ(f.szene.Anzeigebild.size(), QSize(870, 600));
        }
    }

    // Centre of the object's outline in control pixels. It holds for the current build and window,
    // so it has to be fetched again after either changes.
    QPoint mitteVon(int index) {
        const DRechteck& u = f.obj(index).Umriss;
        return DokumentZuSteuerung(z.lage(), {(u.links + u.rechts) / 2, (u.oben + u.unten) / 2});
    }

    void klick(QPoint p, Qt::MouseButton knopf) {
        z.Druecken(p, knopf);
        // A Qt release event lists the buttons still held, hence `NoButton` here.
        z.Loslassen(p, Qt::NoButton);
    }
};

// Control pixel 485 less the 50 pixels of margin is 435, half of the 870 page pixels. Points
// outside the page are clamped to it, so (-500, 5000) becomes (0, 1).
TEST_F(Leinwand, CoordinatesGoThroughTheCentredBitmapAndTheVisibleWindow) {
    aufbauen();
    Leinwandlage l = z.lage();
    EXPECT_EQ(l.bildEcke(), QPoint(50, 0));
    EXPECT_EQ(SteuerungZuBild(l, QPoint(60, 70)), QPoint(10, 70));
    const QPointF d = SteuerungZuDokument(l, QPoint(50 + 435, 150));
    EXPECT_DOUBLE_EQ(d.x(), 0.5);
    EXPECT_DOUBLE_EQ(d.y(), 0.25);
    EXPECT_EQ(DokumentZuSteuerung(l, d), QPoint(485, 150));
    EXPECT_EQ(SteuerungZuDokument(l, QPoint(-500, 5000)), QPointF(0.0, 1.0));

    // Zoomed in, the control shows a part of the page.
    l.ausschnitt = {0.5, 0.5, 1.0, 1.0};
    const QPointF e = SteuerungZuDokument(l, QPoint(50 + 435, 300));
    EXPECT_DOUBLE_EQ(e.x(), 0.75);
    EXPECT_DOUBLE_EQ(e.y(), 0.75);
    EXPECT_EQ(DokumentZuSteuerung(l, e), QPoint(485, 300));
}

// The middle button toggles a field in each tool listed, the left one with the pointer tool but
// not with the hand or the area tool, and the right one does not toggle it. The second click of
// each row has to undo the first.
TEST_F(Leinwand, ClickingAnAnswerFieldCoversAndUncoversIt) {
    const struct {
        int werkzeug;
        Qt::MouseButton knopf;
        bool wechselt;
    } faelle[] = {
        {werkzeug::Zeiger, Qt::LeftButton, true},     {werkzeug::Zeiger, Qt::MiddleButton, true},
        {werkzeug::Hand, Qt::MiddleButton, true},     {werkzeug::Radierer, Qt::MiddleButton, true},
        {werkzeug::Rechteck, Qt::MiddleButton, true}, {werkzeug::Bereich, Qt::MiddleButton, true},
        {werkzeug::Hand, Qt::LeftButton, false},      {werkzeug::Bereich, Qt::LeftButton, false},
        {werkzeug::Zeiger, Qt::RightButton, false},
    };
    aufbauen();
    const QPoint p = mitteVon(feld);
    for (const auto& fall : faelle) {
        z.WerkzeugWaehlen(fall.werkzeug);
        // Reset, so that a row that fails does not upset the next one.
        f.obj(feld).DeckStatus = 0;
        klick(p, fall.knopf);
        EXPECT_EQ(f.obj(feld).DeckStatus, fall.wechselt ? -1 : 0)
            << fall.werkzeug << " " << fall.knopf;
        klick(p, fall.knopf);
        EXPECT_EQ(f.obj(feld).DeckStatus, 0) << fall.werkzeug << " " << fall.knopf;
    }
}

TEST_F(Leinwand, CoveringRedrawsTheFieldOnTheDisplayedBitmap) {
    aufbauen();
    const QPoint p = mitteVon(feld);
    klick(p, Qt::LeftButton);
    // The cover's colour, with the "?" in its middle: look a little beside the centre.
    const QRect umriss(QPoint(f.obj(feld).UmrissPixelX, f.obj(feld).UmrissPixelY), QSize(6, 6));
    EXPECT_EQ(test::pixel(f.szene.Anzeigebild, umriss.x() + 3, umriss.y() + 3),
              test::rgb(0xFFE4CA));
    // The cover has to reach the scene bitmap too, not just the displayed one.
    EXPECT_EQ(test::pixel(f.szene.Szenenbild, umriss.x() + 3, umriss.y() + 3), test::rgb(0xFFE4CA));
}

TEST_F(Leinwand, PointsAndLinksAreActivatedAndOtherObjectsIgnored) {
    const int info = f.beschriftung(typ::Infopunkt, "Info", 0.7, 0.7);
    f.obj(info).PktCap = "i";
    const int fix = f.beschriftung(typ::FixeBeschriftung, "fest", 0.5, 0.8);
    aufbauen();
    klick(mitteVon(info), Qt::LeftButton);
    klick(mitteVon(fix), Qt::LeftButton);
    EXPECT_EQ(o.aktiviert, std::vector<int>{info});
    EXPECT_EQ(f.obj(fix).DeckStatus, -1); // untouched
}

// The ends do not wrap: forward from 3 of 3 stays at 3. A random step avoids the current question
// when there is another, so with two questions the result is certain. With a count of 0 the number
// stays at 1.
TEST_F(Leinwand, QuestionButtonsChangeTheQuestionAndStopAtTheEnds) {
    const struct {
        int typ, akt, anzahl, erwartet;
    } faelle[] = {
        {typ::NaviZurueck, 1, 3, 1}, {typ::NaviZurueck, 3, 3, 2}, {typ::NaviVor, 3, 3, 3},
        {typ::NaviVor, 1, 3, 2},     {typ::NaviErste, 3, 3, 1},   {typ::NaviLetzte, 1, 3, 3},
        {typ::NaviZufall, 1, 1, 1},  {typ::NaviZufall, 1, 2, 2},  {typ::NaviZufall, 2, 2, 1},
        {typ::NaviVor, 1, 0, 1},
    };
    for (const auto& fall : faelle) {
        // A fresh document for each row, as the buttons of earlier rows would otherwise lie under
        // the same point.
        SzenenFixture g{870, 600};
        Zeigersteuerung zz{g.dok, g.szene, g.aufbau, o, s, ui, QString()};
        const int knopf = g.beschriftung(fall.typ, "", 0.5, 0.5);
        g.dok.Header.AnzFrageNummern = fall.anzahl;
        g.dok.AktFrageNummer = fall.akt;
        g.aufbau.SzeneAufbauen();
        // Set after the build, which places the button itself; the press in the middle of the page
        // then hits it. The question changes on the press, without a release.
        g.obj(knopf).Umriss = {0.4, 0.4, 0.6, 0.6}; // wherever the button was drawn
        zz.Druecken(QPoint(435, 300), Qt::LeftButton);
        EXPECT_EQ(g.dok.AktFrageNummer, fall.erwartet)
            << fall.typ << " at " << fall.akt << " of " << fall.anzahl;
    }
}

TEST_F(Leinwand, RightDragPansInEveryToolAndStopsAtTheEdge) {
    for (int wz : {werkzeug::Zeiger, werkzeug::Stift, werkzeug::Bereich, werkzeug::Hand}) {
        aufbauen(4);
        z.WerkzeugWaehlen(wz);
        s.ereignisse.clear();
        // The window starts at 0, so its right and bottom edges are also its width and height.
        // Zoom level 4 shows half the page's height.
        const double w = f.szene.Ausschnitt.rechts, h = f.szene.Ausschnitt.unten;
        ASSERT_LT(w, 0.6);
        ASSERT_DOUBLE_EQ(h, 0.5);
        z.Druecken(QPoint(400, 300), Qt::RightButton);
        z.Bewegen(QPoint(300, 250), Qt::RightButton);
        // The content follows the pointer pixel for pixel.
        EXPECT_EQ(f.szene.Ausschnittursprung, QPoint(100, 50)) << wz;
        EXPECT_EQ(o.zeiger, Leinwandzeiger::eigen(Zeigerform::Hand));
        z.Bewegen(QPoint(-5000, -9000), Qt::RightButton);
        // Far beyond the edge the window stops at the page's end with its size unchanged, so the
        // left edge is 1 - w.
        EXPECT_NEAR(f.szene.Ausschnitt.links, 1.0 - w, 1e-12);
        EXPECT_NEAR(f.szene.Ausschnitt.oben, 0.5, 1e-12);
        EXPECT_EQ(f.szene.Ausschnitt.rechts, 1.0);
        EXPECT_EQ(f.szene.Ausschnitt.unten, 1.0);
        z.Bewegen(QPoint(9000, 9000), Qt::RightButton);
        EXPECT_EQ(f.szene.Ausschnitt, (DRechteck{0.0, 0.0, w, h}));
        z.Loslassen(QPoint(9000, 9000), Qt::NoButton);
        // The drawing tools learn that the board was moved; nothing is drawn.
        EXPECT_EQ(s.der(Strichereignis::Art::Verschieben).size(), 1u) << wz;
        EXPECT_TRUE(s.der(Strichereignis::Art::Druck).empty()) << wz;
    }
}

// Zoomed in, the wheel moves the window over the page and stops at its edges; at 100 % the whole
// page shows and the wheel changes nothing.
TEST_F(Leinwand, TheWheelScrollsTheZoomedViewWithinThePage) {
    struct Fall {
        const char* name;
        int zoom;
        QPoint pixel;
        QPoint ursprung;
    };
    // At level 4 the page is 1200 pixels high and the control 600, so the origin can go down to
    // 600 at most.
    for (const Fall& fall :
         {Fall{"down", 4, {0, 120}, {0, 120}}, Fall{"sideways", 4, {90, 0}, {90, 0}},
          Fall{"back up stops at the top", 4, {0, -50}, {0, 0}},
          Fall{"far down stops at the bottom", 4, {0, 99999}, {0, 600}},
          Fall{"whole page", 0, {0, 120}, {0, 0}}}) {
        SCOPED_TRACE(fall.name);
        aufbauen(fall.zoom);
        s.ereignisse.clear();
        z.Rollen(fall.pixel);
        EXPECT_EQ(f.szene.Ausschnittursprung, fall.ursprung);
        // The engine is told just when the window really moved. Scrolling up at the top or over a
        // whole page stays silent.
        EXPECT_EQ(s.der(Strichereignis::Art::Verschieben).size(), fall.ursprung.isNull() ? 0u : 1u);
    }
}

TEST_F(Leinwand, TheHandPansWithTheLeftButton) {
    aufbauen(4);
    z.HandBtn();
    z.Druecken(QPoint(400, 300), Qt::LeftButton);
    z.Bewegen(QPoint(390, 280), Qt::LeftButton);
    EXPECT_EQ(f.szene.Ausschnittursprung, QPoint(10, 20));
    z.Loslassen(QPoint(390, 280), Qt::NoButton);
    // After the release a move without buttons must leave the window where it is.
    z.Bewegen(QPoint(100, 100), Qt::NoButton);
    EXPECT_EQ(f.szene.Ausschnittursprung, QPoint(10, 20));
    EXPECT_EQ(o.zeiger, Leinwandzeiger::eigen(Zeigerform::Hand));
}

// Strokes sit on the displayed bitmap. The press that begins the pan copies them into the scene
// bitmap, before the window moves at all.
TEST_F(Leinwand, PanningTakesTheDrawingsIntoTheScene) {
    aufbauen(4);
    f.szene.Anzeigebild.setPixel(5, 5, qRgb(1, 2, 3));
    z.Druecken(QPoint(400, 300), Qt::RightButton);
    EXPECT_EQ(test::pixel(f.szene.Szenenbild, 5, 5), qRgb(1, 2, 3));
}

// The left button can still be down from the click that opened the document. The first move is
// therefore passed on as if no button were held, and drawing starts with the second.
TEST_F(Leinwand, TheFirstMoveAfterOpeningNeverDraws) {
    aufbauen();
    z.WerkzeugWaehlen(werkzeug::Stift);
    z.NachDokumentOeffnen();
    z.Bewegen(QPoint(100, 100), Qt::LeftButton);
    z.Bewegen(QPoint(110, 100), Qt::LeftButton);
    const auto b = s.der(Strichereignis::Art::Bewegung);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_FALSE(b[0].links);
    EXPECT_TRUE(b[1].links);
    // The last point is kept without the 50 pixels of margin: control (110, 100) becomes (60,
    // 100).
    EXPECT_EQ(z.punkte().letzterPunkt, QPoint(60, 100)); // bitmap pixels
}

TEST_F(Leinwand, DrawingToolsGetPressMoveAndReleaseAndTheirPointer) {
    const struct {
        int werkzeug;
        Zeigerform form;
        // Shape tools keep the anchor at the press point after the release, because the shape
        // spans from there. With the other tools it no longer stands at that point.
        bool ankerBleibt;
    } faelle[] = {
        {werkzeug::Stift, Zeigerform::Stift, false},
        {werkzeug::GelberMarker, Zeigerform::Marker, false},
        {werkzeug::Radierer, Zeigerform::Radierer, false},
        {werkzeug::Symbol, Zeigerform::Stempel, false},
        {werkzeug::RotesKreuz, Zeigerform::Kreuz, false},
        {werkzeug::Texteingabe, Zeigerform::Texteingabe, false},
        {werkzeug::Pfeil, Zeigerform::Stift, true},
        {werkzeug::DreieckGefuellt, Zeigerform::Stift, true},
    };
    aufbauen();
    for (const auto& fall : faelle) {
        z.WerkzeugWaehlen(fall.werkzeug);
        // Done before the lists are cleared, so that the count of five events covers the press,
        // one move and the release.
        z.Bewegen(QPoint(190, 190), Qt::NoButton); // the pointer arrives
        s.ereignisse.clear();
        o.werkzeuge.clear();
        z.Druecken(QPoint(200, 200), Qt::LeftButton);
        EXPECT_EQ(o.werkzeuge, std::vector<int>{fall.werkzeug}); // selected again
        z.Bewegen(QPoint(220, 210), Qt::LeftButton);
        z.Loslassen(QPoint(230, 215), Qt::NoButton);
        ASSERT_EQ(s.ereignisse.size(), 5u);
        // The snapshot has to come before the press, while the bitmap is still without the new
        // stroke.
        EXPECT_EQ(s.ereignisse[0].art, Strichereignis::Art::Schnappschuss);
        EXPECT_EQ(s.ereignisse[1].art, Strichereignis::Art::Druck);
        EXPECT_EQ(s.ereignisse[2].art, Strichereignis::Art::Bewegung);
        EXPECT_TRUE(s.ereignisse[2].links);
        EXPECT_EQ(s.ereignisse[3].art, Strichereignis::Art::Loslassen);
        // The release ends with a move without buttons: it finishes a shape.
        EXPECT_EQ(s.ereignisse[4].art, Strichereignis::Art::Bewegung);
        EXPECT_FALSE(s.ereignisse[4].links);
        // Events carry control pixels, unlike `letzterPunkt`, which is in bitmap pixels.
        EXPECT_EQ(s.ereignisse[4].punkt, QPoint(230, 215));
        EXPECT_EQ(o.zeiger, Leinwandzeiger::eigen(fall.form)) << fall.werkzeug;
        EXPECT_EQ(z.punkte().ankerpunkt == QPoint(200, 200), fall.ankerBleibt) << fall.werkzeug;
    }
}

// The exception is caught inside `Druecken` and shown as an information message with its text and
// the folder given to the constructor. The tool is not switched back to the pointer.
TEST_F(Leinwand, AFailingDrawingActionIsReportedAndTheToolStays) {
    aufbauen();
    z.WerkzeugWaehlen(werkzeug::Stift);
    s.werfen = true;
    z.Druecken(QPoint(200, 200), Qt::LeftButton);
    EXPECT_EQ(ui.texte("information"),
              QStringList{"Fehler aufgetreten (kaputt). Bitte die Datei "
                          "/opt/kreidolin/FEHLERTEST.TXT per E-Mail zusenden und Kreidolin "
                          "beenden. Kreidolin ggf. für weitere Testläufe neu starten."});
    EXPECT_EQ(z.werkzeug(), werkzeug::Stift);
}

TEST_F(Leinwand, ThePointerShowsAHandOverClickableObjectsOnly) {
    aufbauen();
    z.Bewegen(mitteVon(feld), Qt::NoButton);
    EXPECT_EQ(o.zeiger.art, Leinwandzeiger::Art::Zeigehand);
    // Lies below the page, which ends at y = 600, so no object is there.
    z.Bewegen(QPoint(900, 640), Qt::NoButton);
    EXPECT_EQ(o.zeiger.art, Leinwandzeiger::Art::Standard);
}

TEST_F(Leinwand, AnAreaIsDraggedOpenAndNamedInBitmapPixels) {
    aufbauen();
    z.BereichBtn();
    // The area is kept in control pixels, so it starts at 60, while the info text takes off the
    // margin and says 10.
    z.Druecken(QPoint(60, 20), Qt::LeftButton);
    z.Bewegen(QPoint(159, 69), Qt::LeftButton);
    EXPECT_EQ(z.bereich(), (Bereich{60, 20, 160, 70}));
    EXPECT_TRUE(o.bereichSichtbar);
    EXPECT_EQ(o.info, " (10,20) - (109,69)  B:100 H:50");
    EXPECT_TRUE(o.fadenkreuz);
    EXPECT_EQ(o.fadenPunkt, QPoint(159, 69));
    z.Loslassen(QPoint(159, 69), Qt::NoButton);
    EXPECT_EQ(z.bereich(), (Bereich{60, 20, 160, 70}));
    EXPECT_EQ(z.Bereichsbild().size(), QSize(100, 50));

    // Moved by its info panel, kept inside the control.
    z.BereichInfoDruecken(QPoint(5, 5));
    // The panel was gripped at (5, 5), so this step shifts the area by (20, -5).
    z.BereichInfoBewegen(QPoint(25, 0), true);
    EXPECT_EQ(z.bereich(), (Bereich{80, 15, 180, 65}));
    EXPECT_FALSE(o.fadenkreuz);
    z.BereichInfoBewegen(QPoint(5000, 5000), true);
    // The 100 x 50 area stops at the control's edge of 970 x 600, not at the page's edge.
    EXPECT_EQ(z.bereich(), (Bereich{870, 550, 970, 600}));

    // A click without dragging clears it.
    z.Druecken(QPoint(300, 300), Qt::LeftButton);
    z.Loslassen(QPoint(300, 300), Qt::NoButton);
    EXPECT_EQ(z.bereich(), Bereich{});
    // Without an area the picture is the whole view again.
    EXPECT_EQ(z.Bereichsbild().size(), QSize(870, 600));
}

TEST_F(Leinwand, LeavingTheAreaToolClearsTheArea) {
    aufbauen();
    z.BereichBtn();
    z.Druecken(QPoint(60, 70), Qt::LeftButton);
    z.Bewegen(QPoint(159, 119), Qt::LeftButton);
    z.Loslassen(QPoint(159, 119), Qt::NoButton);
    z.BereichBtn(); // pressed again: a fresh start
    EXPECT_EQ(z.bereich(), Bereich{});
    z.Druecken(QPoint(60, 70), Qt::LeftButton);
    z.Bewegen(QPoint(159, 119), Qt::LeftButton);
    // Switched in the middle of a drag, with no release before it. Area, panel and crosshair still
    // have to go.
    z.ZeigerBtn();
    EXPECT_EQ(z.bereich(), Bereich{});
    EXPECT_FALSE(o.bereichSichtbar);
    EXPECT_FALSE(o.fadenkreuz);
    EXPECT_EQ(z.Bereichsbild().size(), QSize(870, 600));
}

TEST_F(Leinwand, BeforeReadingEveryToolGivesWayToThePointerAndItsArrow) {
    aufbauen();
    for (const int w : {werkzeug::Hand, 3, 10}) {
        z.WerkzeugWaehlen(w);
        z.Bewegen(QPoint(300, 300), Qt::NoButton);
        // Makes sure that the tool had changed the pointer, otherwise the check for the plain
        // arrow below would prove nothing.
        ASSERT_FALSE(o.zeiger == Leinwandzeiger{}) << w;
        z.ZeigerwerkzeugWaehlen();
        EXPECT_EQ(z.werkzeug(), werkzeug::Zeiger) << w;
        EXPECT_EQ(o.werkzeuge.back(), werkzeug::Zeiger) << w;
        // The arrow returns at once, without waiting for the next mouse move.
        EXPECT_TRUE(o.zeiger == Leinwandzeiger{}) << w;
        EXPECT_FALSE(o.bereichSichtbar) << w;
    }
}

// While an exercise runs, a press still removes the start information and puts up the white sheet,
// but the field under it keeps its state and the window stays at the full page.
TEST_F(Leinwand, OutsideTheLearningViewOnlyTheStartInformationGoes) {
    aufbauen();
    f.szene.AnsichtModus = ansicht::UebungLaeuft;
    o.startInfo = true;
    const QPoint p = mitteVon(feld);
    z.Druecken(p, Qt::LeftButton);
    EXPECT_FALSE(o.startInfo);
    EXPECT_EQ(o.weisseBlaetter, 1);
    EXPECT_EQ(f.obj(feld).DeckStatus, 0);
    z.Druecken(p, Qt::RightButton);
    z.Bewegen(QPoint(0, 0), Qt::RightButton);
    EXPECT_EQ(f.szene.Ausschnitt, (DRechteck{0, 0, 1, 1}));
}

// In the learning view one click does both: it removes the start information and covers the field
// under the pointer.
TEST_F(Leinwand, TheStartInformationGivesWayAndTheClickStillCounts) {
    aufbauen();
    o.startInfo = true;
    klick(mitteVon(feld), Qt::LeftButton);
    EXPECT_EQ(o.weisseBlaetter, 1);
    EXPECT_EQ(f.obj(feld).DeckStatus, -1);
}

} // namespace
