/*
 * Checks the numbers that NummerierungAnwenden gives to the fields of a page in the modes ordered,
 * random and question mark. It writes Nummer into the objects and their indexes into
 * szene.Nummernliste, and the document type decides which objects enter that list. Ordered numbers
 * follow the position or the text, as GeordnetArt says; multiple choice answers are numbered
 * question by question.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/modell/ObjektTypen.h"
#include "view/SzenenFixture.h"
#include "view/szene/Nummerierung.h"
#include "view/szene/Objektzeichnen.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

std::vector<int> nummern(const Dokument& dok) {
    std::vector<int> n;
    for (const auto& o : dok.Objekte)
        n.push_back(o.Nummer);
    return n;
}

} // namespace

TEST(Nummerierung, GleichesKyVonLinksNachRechts) {
    SzenenFixture f;
    f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("c"), 0.8, 0.5);
    f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("b"), 0.2, 0.5);
    f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("a"), 0.5, 0.1);
    NummerierungAnwenden(f.dok, f.szene, nummermodus::Geordnet);
    // Ky counts first, so a at 0.1 gets 1; b and c share 0.5 and go by Kx, 0.2 before 0.8. The
    // numbers stand in list order, c first.
    EXPECT_EQ(nummern(f.dok), (std::vector<int>{3, 2, 1}));
    // Indexes in the order of their numbers: object 2 has number 1.
    EXPECT_EQ(f.szene.Nummernliste, (std::vector<int>{2, 1, 0}));
}

TEST(Nummerierung, GleicheSchluesselBehaltenDieListenreihenfolge) {
    // An unstable selection sort would swap the two equal ones when it moves the third forward.
    SzenenFixture f;
    f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Baum"), 0.5, 0.5);
    f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("baum"), 0.5, 0.5);
    f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("Ast"), 0.5, 0.1);
    // Both kinds tie on the first two fields: 0 by the same place, 1 by the same word apart from
    // case. The third field comes first either way.
    for (int art : {0, 1}) {
        SCOPED_TRACE(art);
        f.dok.Header.GeordnetArt = art;
        NummerierungAnwenden(f.dok, f.szene, nummermodus::Geordnet);
        EXPECT_EQ(nummern(f.dok), (std::vector<int>{2, 3, 1}));
    }
}

TEST(Nummerierung, AlphabetischOhneGrossKlein) {
    SzenenFixture f;
    f.dok.Header.GeordnetArt = 1;
    f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("zebra"), 0.1, 0.1);
    f.beschriftung(typ::AbfrageBild, QStringLiteral("Affe"), 0.2, 0.2);
    f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("maus"), 0.3, 0.3);
    f.beschriftung(typ::FixeBeschriftung, QStringLiteral("Aal"), 0.4, 0.4); // not numbered
    NummerierungAnwenden(f.dok, f.szene, nummermodus::Geordnet);
    // By position the first three would get 1, 2, 3. Aal would lead the alphabet but keeps 0, and
    // the picture is sorted among the texts.
    EXPECT_EQ(nummern(f.dok), (std::vector<int>{3, 1, 2, 0}));
}

TEST(Nummerierung, FragezeichenUndZufall) {
    SzenenFixture f;
    for (int i = 0; i < 30; ++i)
        f.beschriftung(typ::AbfrageBeschriftung, QString::number(i), 0.01 * i, 0.5);
    NummerierungAnwenden(f.dok, f.szene, nummermodus::Fragezeichen);
    EXPECT_EQ(nummern(f.dok), std::vector<int>(30, 0));

    NummerierungAnwenden(f.dok, f.szene, nummermodus::Zufaellig);
    std::vector<int> n = nummern(f.dok);
    EXPECT_NE(n, nummern([] {
                  Dokument d;
                  return d;
              }()));
    std::vector<int> sortiert = n;
    std::sort(sortiert.begin(), sortiert.end());
    // This is also what ordered numbering would give, since Kx grows with i. The sorted copy must
    // equal it, which means each number from 1 to 30 occurs once.
    std::vector<int> eins(30);
    for (int i = 0; i < 30; ++i)
        eins[size_t(i)] = i + 1;
    EXPECT_EQ(sortiert, eins);
    EXPECT_NE(n, eins); // 30 fields in order by chance: 1 in 30!
    EXPECT_EQ(f.szene.NummerModus, nummermodus::Zufaellig);
}

TEST(Nummerierung, Buchstabenfeld27IstAStrich) {
    SzenenFixture f;
    f.dok.Header.NumArt = 1;
    for (int i = 0; i < 27; ++i)
        f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("x"), 0.5, 0.02 + 0.035 * i);
    // The fields run down the page, so the last one, at 0.93, gets 27, one past the 26 letters.
    f.aufbau.NummerModusSetzen(nummermodus::Geordnet, true);
    EXPECT_EQ(f.obj(26).Nummer, 27);
    EXPECT_EQ(NummerText(f.obj(26).Nummer, f.dok.Header.NumArt), QStringLiteral("A'"));
}

TEST(Nummerierung, MultipleChoiceJeFrage) {
    SzenenFixture f;
    f.dok.Header.DokTyp = dok::MultipleChoice;
    // Both questions have their boxes at the same heights. One numbering over the whole page would
    // give 1, 3, 5, 2, 4, 6; instead it starts again at 1 for the second question.
    for (int frage : {1, 2})
        for (int k = 0; k < 3; ++k) {
            const int i = ObjektHinzufuegen(f.dok, typ::MCAntwortBox, 1, QStringLiteral("+"), frage,
                                            0.2, 0.2 + 0.1 * k, 1, 4);
            f.obj(i).AntwortAnz = 3;
        }
    NummerierungAnwenden(f.dok, f.szene, nummermodus::Geordnet);
    EXPECT_EQ(nummern(f.dok), (std::vector<int>{1, 2, 3, 1, 2, 3}));

    NummerierungAnwenden(f.dok, f.szene, nummermodus::Zufaellig);
    for (int frage = 0; frage < 2; ++frage) {
        // Three numbers per question: objects 0 to 2 belong to the first, 3 to 5 to the second.
        // Sorting takes out the random order.
        std::vector<int> n(f.dok.Objekte.size() / 2);
        for (size_t k = 0; k < n.size(); ++k)
            n[k] = f.obj(int(frage * 3 + k)).Nummer;
        std::sort(n.begin(), n.end());
        EXPECT_EQ(n, (std::vector<int>{1, 2, 3}));
    }
    NummerierungAnwenden(f.dok, f.szene, nummermodus::Fragezeichen);
    EXPECT_EQ(nummern(f.dok), std::vector<int>(6, 0));
}

TEST(Nummerierung, ListeJeDokumenttyp) {
    SzenenFixture f;
    const int feld = f.beschriftung(typ::AbfrageBeschriftung, QStringLiteral("x"), 0.5, 0.5);
    const int frage =
        ObjektHinzufuegen(f.dok, typ::MCFrage, 1, QStringLiteral("F"), 1, 0.5, 0.5, 1, 0);
    const int antwort =
        ObjektHinzufuegen(f.dok, typ::EinzelAntwort, 1, QStringLiteral("A"), 1, 0.5, 0.5, 1, 0);
    // Covered beforehand, so that the 0 checked below shows that numbering uncovers the question.
    f.obj(frage).DeckStatus = -1;

    f.dok.Header.DokTyp = dok::Zuordnung;
    NummerierungAnwenden(f.dok, f.szene, nummermodus::Geordnet);
    EXPECT_EQ(f.szene.Nummernliste.size(), 2u);
    EXPECT_EQ(f.obj(feld).Nummer, 1);
    EXPECT_EQ(f.obj(frage).Nummer, -1);
    EXPECT_EQ(f.obj(frage).DeckStatus, 0);

    f.dok.Header.DokTyp = dok::Einzelfragen;
    // A value other than 0 beforehand shows that the number is really written.
    f.obj(antwort).Nummer = 5;
    NummerierungAnwenden(f.dok, f.szene, nummermodus::Geordnet);
    EXPECT_EQ(f.szene.Nummernliste, (std::vector<int>{antwort}));
    EXPECT_EQ(f.obj(antwort).Nummer, 0);

    // For this type the list of the previous call has to be emptied, not kept.
    f.dok.Header.DokTyp = 7;
    NummerierungAnwenden(f.dok, f.szene, nummermodus::Geordnet);
    EXPECT_TRUE(f.szene.Nummernliste.empty());
}
