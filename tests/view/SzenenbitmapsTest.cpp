#include <gtest/gtest.h>

#include "core/modell/ObjektTypen.h"
#include "core/zeichnen/Bildoperationen.h"
#include "view/SzenenFixture.h"
#include "view/szene/Szenenbitmaps.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

// Red sits in the low byte, the reverse of QRgb, so comparisons with image pixels go through
// rgb().
constexpr Farbe kRot = 0x0000FF;

// The scene's change notices, in displayed-bitmap pixels.
struct Meldungen {
    // One entry per notice, in order of arrival; tests clear it before the step they want to
    // measure.
    std::vector<QRect> rechtecke;
    // The callback captures this, so the Meldungen object must stay in place for as long as the
    // returned services are in use.
    SzenenDienste dienste() {
        return {{}, [this](const QRect& r) { rechtecke.push_back(r); }};
    }
};

// The member order matters: aufbau is initialised from f and meldungen, so both must be declared
// before it.
struct Probe {
    SzenenFixture f{400, 300};
    Meldungen meldungen;
    Szenenaufbau aufbau{f.dok, f.szene, meldungen.dienste()};
    int feld = -1;
    Probe() {
        feld = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Eichhörnchen"), 0.5, 0.5);
        f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Baum"), 0.3, 0.2);
        f.obj(feld).Nummer = 1;
    }
};

// Returns the bounding box of all differing pixels, or an empty rectangle for equal images.
// Differences at (3,4) and (10,6) give x 3, y 4, width 8, height 3. Image b must be at least as
// large as a, because its pixels are read at a's coordinates.
QRect unterschiede(const QImage& a, const QImage& b) {
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

// A second build with unchanged settings must write into the memory of the first. Zoom 0 covers
// the case where the displayed bitmap shares the scene's pixels, zoom 3 the case where it has its
// own.
TEST(Szenenbitmaps, EinNeuaufbauBehaeltDenSpeicherDerBilder) {
    for (int zoom : {0, 3}) {
        SCOPED_TRACE(zoom);
        Probe p;
        p.f.szene.ZoomStufe = zoom;
        p.aufbau.SzeneAufbauen();
        // A deep copy is needed here: a plain assignment would add a reference to the pixels, and
        // the next build's write would then detach and move to a new address.
        const QImage vorher = p.f.szene.Anzeigebild.copy();
        const Szene& s = p.f.szene;
        const uchar* szene = s.Szenenbild.constBits();
        const uchar* hintergrund = s.Hintergrundbild.constBits();
        const uchar* anzeige = s.Anzeigebild.constBits();
        p.aufbau.SzeneAufbauen();
        EXPECT_EQ(s.Szenenbild.constBits(), szene);
        EXPECT_EQ(s.Hintergrundbild.constBits(), hintergrund);
        EXPECT_EQ(s.Anzeigebild.constBits(), anzeige);
        EXPECT_EQ(s.Anzeigebild, vorher);
    }
}

// Sharing is Qt's implicit sharing of QImage data, so these expectations fail as soon as one of
// the bitmaps is written to on its own.
TEST(Szenenbitmaps, GleicheBilderTeilenIhrePixel) {
    Probe p;
    p.aufbau.SzeneAufbauen();
    const Szene& s = p.f.szene;
    // At 100 % the window is the whole page; nothing is drawn on it yet.
    EXPECT_TRUE(TeilenPixel(s.Anzeigebild, s.Szenenbild));
    EXPECT_TRUE(TeilenPixel(s.SzenenbildRein, s.Szenenbild));
    EXPECT_TRUE(TeilenPixel(s.AusschnittRein, s.Anzeigebild));
    EXPECT_TRUE(s.Markerebene.isNull());

    // Uncovering keeps the sharing and the pictures agree.
    p.f.obj(p.feld).DeckStatus = 0;
    p.aufbau.ObjektNeuZeichnen(p.feld);
    EXPECT_TRUE(TeilenPixel(s.Anzeigebild, s.Szenenbild));
    EXPECT_TRUE(TeilenPixel(s.SzenenbildRein, s.Szenenbild));

    // Zoomed in, the window is a bitmap of its own.
    p.aufbau.ZoomSetzen(3);
    EXPECT_FALSE(TeilenPixel(s.Anzeigebild, s.Szenenbild));
    // The window shows the part of the scene bitmap that starts at Ausschnittursprung, so cutting
    // out that part must give the same picture.
    EXPECT_EQ(s.Anzeigebild, s.Szenenbild.copy(QRect(s.Ausschnittursprung, s.Anzeigebild.size())));
}

TEST(Szenenbitmaps, EineZeichnungAufDerAnzeigeBleibtImFensterAllein) {
    for (int zoom : {0, 3}) {
        SCOPED_TRACE(zoom);
        Probe p;
        p.f.szene.ZoomStufe = zoom;
        p.aufbau.SzeneAufbauen();
        Szene& s = p.f.szene;
        // Deep copies again, so that the comparison pictures do not take part in the sharing under
        // test.
        const QImage szene = s.Szenenbild.copy();
        const QImage rein = s.AusschnittRein.copy();
        const QRect strich(2, 2, 20, 6);
        // At zoom 0 this bitmap shares its pixels with the scene bitmap. The write must detach it,
        // or the stroke would show up in the scene as well.
        RechteckGefuellt(s.Anzeigebild, strich, kRot); // a board drawing on the displayed bitmap
        EXPECT_EQ(s.Szenenbild, szene);
        EXPECT_EQ(s.AusschnittRein, rein);

        // Uncovering a field elsewhere keeps the drawing on the displayed bitmap only.
        p.f.obj(p.feld).DeckStatus = 0;
        p.aufbau.ObjektNeuZeichnen(p.feld);
        // The stroke must have survived the redraw completely: no pixel inside it may have another
        // colour.
        EXPECT_EQ(andereFarbe(s.Anzeigebild, strich, rgb(kRot)), 0);
        // The point (5,5) lies inside the stroke, which covers x 2 to 21 and y 2 to 7.
        EXPECT_NE(pixel(s.AusschnittRein, 5, 5), rgb(kRot));
        // Window coordinates become scene coordinates by adding the origin of the window.
        EXPECT_NE(pixel(s.Szenenbild, s.Ausschnittursprung.x() + 5, s.Ausschnittursprung.y() + 5),
                  rgb(kRot));
    }
}

TEST(Szenenbitmaps, DieAnzeigeMeldetGenauDasGeaenderteRechteck) {
    for (int zoom : {0, 2}) {
        SCOPED_TRACE(zoom);
        Probe p;
        p.f.szene.ZoomStufe = zoom;
        p.aufbau.SzeneAufbauen();
        Szene& s = p.f.szene;
        ASSERT_FALSE(p.meldungen.rechtecke.empty());
        EXPECT_EQ(p.meldungen.rechtecke.back(), s.Anzeigebild.rect()); // a build: everything

        // First uncovers the field, then covers it again, so both directions of the change are
        // measured.
        for (int status : {0, -1}) {
            const QImage vorher = s.Anzeigebild.copy();
            p.meldungen.rechtecke.clear();
            p.f.obj(p.feld).DeckStatus = status;
            p.aufbau.ObjektNeuZeichnen(p.feld);
            ASSERT_EQ(p.meldungen.rechtecke.size(), 1u);
            const QRect geaendert = unterschiede(vorher, s.Anzeigebild);
            EXPECT_FALSE(geaendert.isEmpty());
            const QRect& m = p.meldungen.rechtecke[0];
            // The report may be larger than the real change but must not miss a pixel of it. The
            // size limits below keep a report of the whole bitmap from passing.
            EXPECT_TRUE(m.contains(geaendert))
                << m.x() << "," << m.y() << " " << m.width() << "x" << m.height() << " / "
                << geaendert.x() << "," << geaendert.y() << " " << geaendert.width() << "x"
                << geaendert.height();
            // Not much more than the field's card before and after (it grows or shrinks).
            EXPECT_LT(m.width(), s.Anzeigebild.width() / 2);
            EXPECT_LT(m.height(), s.Anzeigebild.height() / 4);
        }

        // Moving the window repaints all of it.
        p.meldungen.rechtecke.clear();
        // Everything is expected even at zoom 0, where the window already shows the whole page.
        p.aufbau.AusschnittSetzen(0.4, 0.4);
        ASSERT_EQ(p.meldungen.rechtecke.size(), 1u);
        EXPECT_EQ(p.meldungen.rechtecke[0], s.Anzeigebild.rect());
    }
}

TEST(Szenenbitmaps, BildUebernehmenKopiertInDenVorhandenenSpeicher) {
    const QImage quelle = BildErzeugen(30, 20, 0x123456);
    QImage ziel = BildErzeugen(30, 20);
    // With equal sizes and an unshared target the pixels are copied into this memory, which
    // therefore keeps its address.
    const uchar* speicher = ziel.constBits();
    BildUebernehmen(ziel, quelle);
    EXPECT_EQ(ziel.constBits(), speicher);
    EXPECT_EQ(ziel, quelle);
    EXPECT_FALSE(TeilenPixel(ziel, quelle));

    // The texts come along, and a target's own texts do not stay.
    QImage mitText = quelle.copy();
    mitText.setText(QStringLiteral("kreidolin-resampling"), QStringLiteral("linear"));
    BildUebernehmen(ziel, mitText);
    EXPECT_EQ(ziel.text(QStringLiteral("kreidolin-resampling")), QStringLiteral("linear"));
    BildUebernehmen(ziel, quelle);
    EXPECT_TRUE(ziel.textKeys().isEmpty());

    // Another size gets new memory; a shared target is let go, the source stays as it was.
    QImage gross = BildErzeugen(40, 20, 0x00FF00);
    // Both images now refer to the same pixels, so writing into geteilt's memory would change
    // gross too.
    QImage geteilt = gross;
    BildUebernehmen(geteilt, quelle);
    EXPECT_EQ(geteilt, quelle);
    // Column 35 exists only in the 40 pixel wide image, not in the 30 pixel wide source.
    EXPECT_EQ(pixel(gross, 35, 5), qRgb(0, 255, 0));
}

// A large bitmap given up leaves its memory for the next one of a size that fits; copies of
// store bitmaps are independent as Qt's own, and the store's memory outlives every copy.
TEST(Pixelvorrat, EinFreigegebenerBlockDientDemNaechstenBild) {
    const QSize gross(5003, 7301); // larger than any other bitmap of the tests
    const uchar* frueher = nullptr;
    {
        QImage a = VorratsBild(gross);
        ASSERT_EQ(a.size(), gross);
        ASSERT_EQ(a.format(), QImage::Format_ARGB32);
        frueher = a.constBits();
    }
    QImage b = VorratsBild(gross);
    EXPECT_EQ(b.constBits(), frueher);
    b.fill(qRgb(10, 20, 30));
    QImage kopie = b;
    kopie.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_NE(kopie.constBits(), b.constBits());
    EXPECT_EQ(b.pixel(0, 0), qRgb(10, 20, 30));
    QImage bleibt = b;
    b = QImage();
    // Still held by a copy: not handed out again.
    EXPECT_NE(VorratsBild(gross).constBits(), frueher);
    EXPECT_EQ(bleibt.pixel(5, 5), qRgb(10, 20, 30));
    // Small bitmaps are Qt's own.
    EXPECT_FALSE(VorratsBild(QSize(10, 10)).isNull());
}
