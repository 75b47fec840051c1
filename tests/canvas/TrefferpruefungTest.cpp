/*
 * Checks which object of a document a point hits, as an index into `Objekte` or -1 for none. Each
 * row of the table describes a few objects, which `dokumentAus` turns into a document, plus the
 * point, the view mode and the layer switches. The highest z-index wins and a tie goes to the
 * later object, after objects that are hidden, belong to another question or are no click target
 * have been passed over.
 */
#include <gtest/gtest.h>

#include "canvas/Trefferpruefung.h"
#include "core/modell/ObjektTypen.h"
#include "support/Testparameter.h"

using namespace kreidolin;

namespace {

// Short form of an object. The defaults give a visible one covering 0.2 to 0.6 on both axes, so
// the usual point (0.4, 0.4) hits it and a row states just what differs.
struct Vorlage {
    int typ;
    int zIndex;
    int ebene = ebene::TexteBilder;
    int frageNummer = 0;
    DRechteck umriss{0.2, 0.2, 0.6, 0.6};
};

struct Fall {
    const char* name;
    std::vector<Vorlage> objekte;
    // Visibility by layer; the fourth switch belongs to `ebene::Layout`.
    EbenenSchalter ebenen{true, true, true, true};
    int ansichtModus = ansicht::Lernansicht;
    double x = 0.4, y = 0.4;
    // Index into `objekte`, or -1 when nothing is hit. It has no default and follows members that
    // have one, so each row has to spell out all the values before it.
    int erwartet;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Dokument dokumentAus(const std::vector<Vorlage>& vorlagen) {
    Dokument dok;
    // Question 2 is the one shown, so an answer with `frageNummer` 1 or 3 belongs to another
    // question.
    dok.AktFrageNummer = 2;
    // Start values beyond the z-indices used here, so that the first object replaces both.
    int minZ = 1 << 20, maxZ = -(1 << 20);
    for (const Vorlage& v : vorlagen) {
        ObjDataTyp o;
        o.Typ = v.typ;
        o.ZIndex = v.zIndex;
        o.Ebene = v.ebene;
        o.FrageNummer = v.frageNummer;
        o.Umriss = v.umriss;
        dok.Objekte.push_back(o);
        minZ = std::min(minZ, v.zIndex);
        maxZ = std::max(maxZ, v.zIndex);
    }
    // The header's range has to enclose the objects, because the hit test skips those outside it.
    // With no objects the range 0 to -1 is empty.
    dok.Header.MinZIndex = vorlagen.empty() ? 0 : minZ;
    dok.Header.MaxZIndex = vorlagen.empty() ? -1 : maxZ;
    return dok;
}

class TrefferTabelle : public ::testing::TestWithParam<Fall> {};

TEST_P(TrefferTabelle, FindsTheTopMostClickableObject) {
    const Fall& f = GetParam();
    const Dokument dok = dokumentAus(f.objekte);
    EXPECT_EQ(Trefferpruefung(dok, {f.x, f.y}, f.ansichtModus, f.ebenen), f.erwartet) << f.name;
}

// Lies at the top left, so that (0.1, 0.1) falls inside this outline but outside the default one
// that starts at 0.2.
const DRechteck kLinks{0.0, 0.0, 0.3, 0.3};
const EbenenSchalter kAlle{true, true, true, true};

// The outline is half open: x = 0.6 misses an object that ends at 0.6, while (0.2, 0.2) hits the
// one that starts there. The Layout object with its layer switched off is passed over in the
// learning view but found while an exercise runs.
INSTANTIATE_TEST_SUITE_P(
    Reihenfolge, TrefferTabelle,
    ::testing::Values(
        Fall{"equal z-index: the later object", {{0, 1}, {0, 1}, {2, 1, 2}}, kAlle, 2, 0.4, 0.4, 2},
        Fall{"higher z-index wins over the later object",
             {{0, 1}, {0, 5}, {3, 2}},
             kAlle,
             2,
             0.4,
             0.4,
             1},
        Fall{"hidden layer skipped",
             {{0, 1}, {0, 5, ebene::Layout}},
             {true, true, true, false},
             2,
             0.4,
             0.4,
             0},
        Fall{"every layer counts in an exercise",
             {{0, 1}, {0, 5, ebene::Layout}},
             {true, true, true, false},
             ansicht::UebungLaeuft,
             0.4,
             0.4,
             1},
        Fall{"a fixed label on top is no target",
             {{0, 1}, {typ::FixeBeschriftung, 5}},
             kAlle,
             2,
             0.4,
             0.4,
             0},
        Fall{"single answer of another question",
             {{0, 1}, {typ::EinzelAntwort, 5, 1, 1}},
             kAlle,
             2,
             0.4,
             0.4,
             0},
        Fall{"single answer of the question shown",
             {{0, 1}, {typ::EinzelAntwort, 5, 1, 2}},
             kAlle,
             2,
             0.4,
             0.4,
             1},
        Fall{"answer box of another question",
             {{typ::MCAntwortBox, 5, 1, 3}},
             kAlle,
             2,
             0.4,
             0.4,
             -1},
        Fall{"navigation button and picture link are targets",
             {{typ::NaviVor, 1}, {typ::TabelleBildLink, 1, 1, 0, kLinks}},
             kAlle,
             2,
             0.1,
             0.1,
             1},
        Fall{"right and bottom edges lie outside", {{0, 1}}, kAlle, 2, 0.6, 0.4, -1},
        Fall{"left and top edges lie inside", {{0, 1}}, kAlle, 2, 0.2, 0.2, 0},
        Fall{"empty document", {}, kAlle, 2, 0.4, 0.4, -1}),
    test::GedruckterName{});

// The object lies under the point, but no z-index satisfies a minimum of 2 and a maximum of 1.
TEST(Treffer, NothingWhenTheZRangeIsEmpty) {
    Dokument dok = dokumentAus({{0, 1}});
    dok.Header.MinZIndex = 2;
    dok.Header.MaxZIndex = 1;
    EXPECT_EQ(Trefferpruefung(dok, {0.4, 0.4}, ansicht::Lernansicht, {true, true, true, true}), -1);
}

// The object at z-index 9 would win but lies above the maximum of 5, so the one at 1 is hit.
TEST(Treffer, ObjectsOutsideTheStoredZRangeAreSkipped) {
    Dokument dok = dokumentAus({{0, 1}, {0, 9}});
    dok.Header.MaxZIndex = 5;
    EXPECT_EQ(Trefferpruefung(dok, {0.4, 0.4}, ansicht::Lernansicht, {true, true, true, true}), 0);
}

} // namespace
