/*
 * Compares two ways of redrawing after a change of question. Two scenes are set up alike; one
 * redraws only what FrageWechselZeichnen finds affected, the other redraws its objects completely,
 * and after every step their bitmaps and object outlines must be equal. Both fixtures seed their
 * random generator with the same number, so chance can't make them differ.
 */
#include <gtest/gtest.h>

#include "SzenenFixture.h"
#include "core/modell/ObjektTypen.h"
#include "view/layout/Fragenlayout.h"

using namespace kreidolin;
using kreidolin::test::SzenenFixture;

namespace {

struct Fall {
    const char* name;
    int dokTyp;
    bool uebung;
    int zoom;
};

// Questions of different lengths over a fixed caption that reaches under the answers, so that
// a change of question has a neighbour to draw again.
void fragenAnlegen(SzenenFixture& f, int dokTyp) {
    f.dok.Header.DokTyp = dokTyp;
    f.dok.Header.EinrueckRand = {0.05, 0.06, 0.05, 0.05};
    // Single questions come from one text, a line for each with "//" before the answer. Multiple
    // choice questions are separate objects, whose answers carry a plus or minus sign. Both ways
    // give three questions, the numbers the test steps through.
    if (dokTyp == dok::Einzelfragen) {
        f.dok.Header.fragentext = QStringLiteral(
            "Wie heißt die Hauptstadt von Frankreich? // Paris\r\nKurz? // Ja\r\n"
            "Eine sehr lange Frage, die über die halbe Seite reicht, ganz gewiss? // Nein");
        ErzeugeEinzelfragen(f.dok, true);
    } else {
        for (const char* cap :
             {"\"Welche Zahlen teilen 6?\", \"+1\r\n+2\r\n-4\r\n+3\"",
              "\"Zwei?\", \"+ja\r\n-nein\"",
              "\"Eine lange Frage mit vielen Wörtern darin?\", \"-a\r\n-b\r\n+c\""})
            ObjektHinzufuegen(f.dok, typ::MCFrage, ebene::TexteBilder, QString::fromUtf8(cap), 0,
                              0.1, 0.1, kausr::Rechts, 0);
        ErzeugeMCFragen(f.dok, true);
    }
    f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Darunter ein fester Text"), 0.3, 0.45);
    f.dok.AktFrageNummer = 1;
}

// Drawing only what a change of question touches gives the very pixels of drawing every object
// again, in the scene, its clean copy and the displayed bitmap.
TEST(FrageWechsel, GibtDieBilderDesGanzenNeuzeichnens) {
    for (const Fall& fall : {Fall{"single questions", dok::Einzelfragen, false, 0},
                             Fall{"single questions in a run", dok::Einzelfragen, true, 0},
                             Fall{"multiple choice", dok::MultipleChoice, false, 2},
                             Fall{"multiple choice in a run", dok::MultipleChoice, true, 0}}) {
        SCOPED_TRACE(fall.name);
        SzenenFixture teil, ganz;
        for (SzenenFixture* f : {&teil, &ganz}) {
            fragenAnlegen(*f, fall.dokTyp);
            // Run mode and zoom must be set before the build, as the bitmaps compared later come
            // from it.
            if (fall.uebung) f->szene.AnsichtModus = ansicht::UebungLaeuft;
            f->szene.ZoomStufe = fall.zoom;
            f->aufbau.SzeneAufbauen();
        }
        // Goes forward twice, jumps back from 3 to 1, and ends with a change from 1 to 1, which
        // must still redraw a non-empty area.
        for (int neu : {2, 3, 1, 1}) {
            SCOPED_TRACE(neu);
            // The old number is kept before it is overwritten, because the partial redraw needs it
            // to clear the question that was showing.
            const int alt = teil.dok.AktFrageNummer;
            teil.dok.AktFrageNummer = ganz.dok.AktFrageNummer = neu;
            const QRect r = teil.aufbau.FrageWechselZeichnen(alt);
            ganz.aufbau.ObjekteNeuZeichnen();
            EXPECT_FALSE(r.isEmpty());
            // The area must be smaller than the whole scene, otherwise a full redraw would pass as
            // a partial one. The products are formed in 64 bits so that they can't overflow.
            EXPECT_LT(qint64(r.width()) * r.height(),
                      qint64(teil.szene.Szenenbild.width()) * teil.szene.Szenenbild.height());
            EXPECT_EQ(teil.szene.Szenenbild, ganz.szene.Szenenbild);
            EXPECT_EQ(teil.szene.SzenenbildRein, ganz.szene.SzenenbildRein);
            EXPECT_EQ(teil.szene.Anzeigebild, ganz.szene.Anzeigebild);
            // Equal pixels are not enough: an outline left at its old place would not show in the
            // bitmaps.
            for (size_t i = 0; i < teil.dok.Objekte.size(); ++i)
                EXPECT_EQ(teil.dok.Objekte[i].Umriss, ganz.dok.Objekte[i].Umriss) << i;
        }
    }
}

} // namespace
