/*
 * Pins the rules behind the topic list without building a menu: how a folder becomes a sorted
 * list, how entries are worded, how pages of 60 and two columns are computed and where a step to
 * the next or previous document leads. The reading test works on real files in a temporary folder,
 * the others on literal values. Positions count from 0 with -1 for none, while the numbers shown
 * to the user count from 1.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/datei/DokumentDatei.h"
#include "support/FakeUiPort.h"
#include "support/QtPrinters.h"
#include "view/themen/ThemenSeiten.h"
#include "view/themen/Themenliste.h"

using namespace kreidolin;

namespace {

void dokumentAnlegen(const QString& pfad, const QString& titel) {
    Dokument dok;
    dok.Header.titel = titel;
    dok.Basisbild = QImage(4, 4, QImage::Format_ARGB32);
    dok.Basisbild.fill(Qt::white);
    test::FakeUiPort ui;
    DokumentDienste umgebung;
    ASSERT_TRUE(DokumentSchreiben(dok, pfad, false, ui, umgebung));
}

} // namespace

TEST(ThemenlisteLesen, ListsReadableDocumentsSortedByLowerCaseName) {
    QTemporaryDir dir;
    dokumentAnlegen(dir.filePath("b_Wetter.kdl"), "Das Wetter");
    dokumentAnlegen(dir.filePath("A_Pflanzen.kdl"), "Teile der Pflanze");
    dokumentAnlegen(dir.filePath("c_leer.kdl"), "   ");
    dokumentAnlegen(dir.filePath("D_GROSS.KDL"), "Großbuchstaben");
    // Shares its lower-case name with A_Pflanzen.kdl, so the two have equal sort keys. They can
    // lie side by side only where the file system distinguishes case.
    dokumentAnlegen(dir.filePath("a_pflanzen.kdl"), "klein geschrieben");
    // This file has the right extension but no readable document in it: it is tried, yet must not
    // enter the list.
    QFile kaputt(dir.filePath("kaputt.kdl"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("\x04\x00\x00\x00XYZ-");
    kaputt.close();
    QFile fremd(dir.filePath("notiz.txt"));
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.close();
    // A folder whose name ends like a document must not be taken for one.
    QDir(dir.path()).mkdir("ordner.kdl");

    const Themenliste liste = ThemenlisteLesen(dir.path());
    QStringList namen;
    for (const auto& t : liste)
        namen << ThemenAnzeigename(t);
    EXPECT_EQ(namen, (QStringList{"Teile der Pflanze", "klein geschrieben", "Das Wetter",
                                  "c_leer.kdl", "Großbuchstaben"}));
    ASSERT_EQ(liste.size(), 5u);
    EXPECT_EQ(liste[0].Sortname, "a_pflanzen.kdl");
    EXPECT_EQ(liste[2].Pfad, dir.filePath("b_Wetter.kdl"));
    EXPECT_EQ(ThemenPosition(liste, dir.filePath("b_Wetter.kdl")), 2);
    EXPECT_EQ(ThemenPosition(liste, dir.filePath("kaputt.kdl")), -1);
    EXPECT_TRUE(ThemenlisteLesen(dir.filePath("fehlt")).empty());

    // Read for the menu, the folder shows its progress over every candidate; a part of the
    // folder would be a wrong list, so it cannot be cancelled.
    test::FakeUiPort ui;
    ui.fortschrittAbbrechenBei = 0;
    EXPECT_EQ(ThemenlisteLesen(dir.path(), &ui).size(), 5u);
    ASSERT_EQ(ui.fortschritte.size(), 1u);
    EXPECT_EQ(ui.fortschritte[0].titel, kTextThemenlisteLesen);
    // The six candidates are the five readable documents and kaputt.kdl; notiz.txt and the folder
    // ordner.kdl are not counted.
    EXPECT_EQ(ui.fortschritte[0].gesamt, 6);
    EXPECT_FALSE(ui.fortschritte[0].abbrechbar);
    EXPECT_EQ(ui.fortschritte[0].gemeldet.size(), 6u);
}

TEST(ThemenMenueText, FirstNineGetAnAccelerator) {
    const ThemenDataTyp t{"Vulkane", "/x/vulkane.kdl", "vulkane.kdl"};
    EXPECT_EQ(ThemenMenueText(0, t), "&1:  Vulkane");
    EXPECT_EQ(ThemenMenueText(8, t), "&9:  Vulkane");
    // The accelerator is a single digit, so numbering from 10 on goes without the "&".
    EXPECT_EQ(ThemenMenueText(9, t), "10:  Vulkane");
    EXPECT_EQ(ThemenMenueText(0, {" ", "/x/leer.kdl", "leer.kdl"}), "&1:  leer.kdl");
}

TEST(ThemenSeiten, PagesOf60WithTheLastPageHoldingTheLast60) {
    ThemenSeiten s;
    const int n = 130;
    s.Auffrischen(n);
    EXPECT_EQ(s.Seitenanfang(), 0);
    EXPECT_TRUE(s.Sichtbar(59));
    EXPECT_FALSE(s.Sichtbar(60));
    EXPECT_FALSE(s.VorherigeMoeglich());
    EXPECT_TRUE(s.NaechsteMoeglich(n));
    EXPECT_EQ(ThemenSeiten::NaechsteText(n), "Nächste 60 Do&kumente anzeigen (von 130)");
    // The next start is limited to n - 60: from 0 to 60, then to 70 instead of 120. A further step
    // stays at 70. Backwards it goes from 70 to 10 and then stops at 0 instead of -50.
    s.Naechste(n);
    EXPECT_EQ(s.Seitenanfang(), 60);
    s.Naechste(n);
    EXPECT_EQ(s.Seitenanfang(), 70);
    EXPECT_TRUE(s.Sichtbar(129));
    EXPECT_FALSE(s.NaechsteMoeglich(n));
    s.Naechste(n);
    EXPECT_EQ(s.Seitenanfang(), 70);
    s.Vorherige(n);
    EXPECT_EQ(s.Seitenanfang(), 10);
    s.Vorherige(n);
    EXPECT_EQ(s.Seitenanfang(), 0);
}

TEST(ThemenSeiten, ShowsThePageOfTheOpenDocument) {
    struct Fall {
        int blaettern; // "next" steps in a list of 130 before
        int position, anzahl, erwartet;
    };
    // The expected page is the one reached by paging from the current start, not by dividing.
    // After two steps the start is 70; position 65 lies before it, one step back gives 10, and 10
    // to 69 contains it. Position 500 ends on the last page, -1 leaves the first one, and a list
    // shrunk to 20 falls back to 0.
    const Fall faelle[] = {
        {0, 74, 130, 60}, {0, 129, 130, 70}, {2, 5, 130, 0},    {2, 65, 130, 10},
        {0, 10, 30, 0},   {0, -1, 130, 0},   {0, 500, 130, 70}, {1, 3, 20, 0},
    };
    for (const auto& f : faelle) {
        ThemenSeiten s;
        for (int i = 0; i < f.blaettern; ++i)
            s.Naechste(130);
        s.SeiteMitPosition(f.position, f.anzahl);
        EXPECT_EQ(s.Seitenanfang(), f.erwartet) << f.position << " of " << f.anzahl;
    }
}

TEST(ThemenSeiten, SplitsLongMenusIntoTwoColumns) {
    ThemenSeiten s;
    // The result is the position that opens the second column, or -1 for a single column. It is
    // half the entries on the page less 5, since the fixed entries head the first column: 26 / 2 -
    // 5 = 8 and 60 / 2 - 5 = 25. On the second page the start is added, 60 + 25 = 85.
    EXPECT_EQ(s.SpaltenumbruchVor(25), -1);
    EXPECT_EQ(s.SpaltenumbruchVor(26), 8);
    EXPECT_EQ(s.SpaltenumbruchVor(130), 25);
    s.Naechste(130);
    EXPECT_EQ(s.SpaltenumbruchVor(130), 85);
}

TEST(NaechstesThema, StaysInsideTheList) {
    // With no document open, both directions lead to the first one. An empty list gives -1, even
    // if an old position is passed in.
    EXPECT_EQ(NaechstesThema(-1, 5), 0);
    EXPECT_EQ(VorherigesThema(-1, 5), 0);
    EXPECT_EQ(NaechstesThema(4, 5), 4) << "the last document stays";
    EXPECT_EQ(VorherigesThema(0, 5), 0);
    EXPECT_EQ(NaechstesThema(2, 5), 3);
    EXPECT_EQ(VorherigesThema(2, 5), 1);
    EXPECT_EQ(NaechstesThema(-1, 0), -1);
    EXPECT_EQ(VorherigesThema(3, 0), -1);
}

TEST(ThemenlisteDrucktext, OneLinePerDocumentUnderTheHeading) {
    const Themenliste l = {{"Vulkane", "/a/v.kdl", "v.kdl"}, {"", "/a/leer.kdl", "leer.kdl"}};
    // The tag marks the heading for ThemenlisteTextDokument. Lines are separated by CR LF with
    // none after the last, and an empty title is replaced by the file name.
    EXPECT_EQ(ThemenlisteDrucktext(l), "<TIT>Themenliste\r\n1: Vulkane\r\n2: leer.kdl");
    EXPECT_EQ(TextThemenEingelesen(2), "2 Themendokument(e) eingelesen.\r\nWählen Sie das "
                                       "gewünschte Dokument im Menü \"Themenauswahl\".");
}
