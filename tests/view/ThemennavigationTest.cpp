/*
 * Drives Themennavigation against real document files in a temporary folder, with a fake user port
 * and counting callbacks standing in for the windows around it. The fixture writes the files,
 * builds the navigation and holds the document that navigation and test share, so a test gives a
 * command and then reads its effect from dok, ordner, ui and the counters. Replies to dialogs must
 * be queued before the command that asks for them: antworten for questions, eingaben for file and
 * folder choices, with std::nullopt for a cancelled choice. Several tests prove an order of steps
 * by checking that no message appeared.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/datei/DokumentDatei.h"
#include "core/einstellungen/Kommandozeile.h"
#include "core/modell/Dokument.h"
#include "support/FakeUiPort.h"
#include "support/QtPrinters.h"
#include "view/themen/Themennavigation.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

// Records what the reader and the navigation hand to the rest of the program.
struct Umgebung : DokumentDienste {
    // Tests compare this with exact counts, so a second notification for the same close would show
    // up.
    int geschlossen = 0;
    void DokumentGeschlossen() override { ++geschlossen; }
};

// A folder of documents and a navigation over it.
class ThemenFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;
    Umgebung umgebung;
    Dokument dok;
    QString themenordner, aktuellerOrdner, startdokument;
    // Built from the three strings declared above it. Members are initialised in declaration
    // order, so the strings have to stay in front.
    Themenordner ordner{themenordner, aktuellerOrdner, startdokument};
    ThemenDienste schritte;
    // Created in SetUp, because the current folder and the callbacks have to be filled in before
    // the navigation receives them.
    std::unique_ptr<Themennavigation> nav;
    int menueAufrufe = 0;
    int wiederGeoeffnet = 0;
    int raender = 0;
    bool lernansicht = true;
    QImage startbild{8, 6, QImage::Format_ARGB32};

    void SetUp() override {
        startbild.fill(Qt::blue);
        // The trailing slash matters: the tests expect folders in this form, as in dir.path() +
        // "/".
        ordner.aktuellerOrdner = dir.path() + "/";
        schritte.menueAuffrischen = [this] { ++menueAufrufe; };
        schritte.menueWiederOeffnen = [this] { ++wiederGeoeffnet; };
        // Marks the document modified as a side effect. The closing test uses this to show that
        // the flag is cleared after the margins are computed, not before.
        schritte.seitenraenderBerechnen = [this] { ++raender, dok.Header.Geaendert = true; };
        // Reads the field at call time, so a test can leave the learning view by changing
        // lernansicht without building nav again.
        schritte.lernansicht = [this] { return lernansicht; };
        nav = std::make_unique<Themennavigation>(dok, ui, umgebung, ordner, startbild, schritte);
    }

    QString pfad(const QString& name) const { return dir.filePath(name); }

    // Writes a real file with DokumentSchreiben. The separate port keeps messages from this write
    // out of ui.meldungen, which several tests expect to be empty. The name may contain a
    // subfolder, which the tests create first. A failing ASSERT_TRUE returns only from this
    // helper, so the calling test would carry on.
    void anlegen(const QString& name, const QString& titel) {
        Dokument d;
        d.Header.titel = titel;
        d.Basisbild = QImage(4, 4, QImage::Format_ARGB32);
        d.Basisbild.fill(Qt::white);
        FakeUiPort stumm;
        DokumentDienste u;
        ASSERT_TRUE(DokumentSchreiben(d, pfad(name), false, stumm, u));
    }

    // Documents "dok000.kdl" … with titles "Thema 1" …
    void viele(int n) {
        // Padding to three digits makes the order by name equal the order by number: i = 74 gives
        // dok074.kdl with "Thema 75", which is list index 74.
        for (int i = 0; i < n; ++i)
            anlegen(QStringLiteral("dok%1.kdl").arg(i, 3, 10, QLatin1Char('0')),
                    QStringLiteral("Thema %1").arg(i + 1));
    }
};

} // namespace

// With no open document the folder comes from ordner.aktuellerOrdner, and -1 stands for "no list
// entry is open". One read refreshes the menu once.
TEST_F(ThemenFixture, ReadsTheCurrentFolderWhenNoDocumentIsOpen) {
    viele(3);
    nav->Lesen();
    EXPECT_EQ(nav->anzahl(), 3);
    EXPECT_EQ(dok.Listenposition, -1);
    EXPECT_EQ(menueAufrufe, 1);
    EXPECT_EQ(nav->listenordner(), dir.path() + "/");
}

// Opening a document re-reads the list from that document's own folder. The first count stays 3
// although anderer/x.kdl already exists, so subfolders are not searched. dok001 is second by name
// and gets index 1; x.kdl is alone in its folder and gets index 0.
TEST_F(ThemenFixture, TheOpenDocumentsFolderAndPositionWin) {
    viele(3);
    QDir(dir.path()).mkdir("anderer");
    anlegen("anderer/x.kdl", "Anderswo");
    ASSERT_TRUE(nav->DokumentOeffnen(pfad("dok001.kdl")));
    EXPECT_EQ(nav->anzahl(), 3);
    EXPECT_EQ(dok.Listenposition, 1);
    ASSERT_TRUE(nav->DokumentOeffnen(pfad("anderer/x.kdl")));
    EXPECT_EQ(nav->anzahl(), 1);
    EXPECT_EQ(dok.Listenposition, 0);
    EXPECT_EQ(dok.ZuvorGezeigt, pfad("dok001.kdl"));
}

// Index 74 lies on the page that starts at 60. Paging forward would reach 120, but 130 entries
// less a page of 60 give 70 as the last start, so the last page stays full. Paging back from there
// gives 70 - 60 = 10, a start that is no multiple of 60.
TEST_F(ThemenFixture, OpeningTheSeventyFifthShowsItsPage) {
    viele(130);
    nav->Lesen();
    EXPECT_EQ(nav->seiten().Seitenanfang(), 0);
    nav->ThemaOeffnen(74);
    EXPECT_EQ(dok.Header.titel, "Thema 75");
    EXPECT_EQ(dok.Listenposition, 74);
    EXPECT_EQ(nav->seiten().Seitenanfang(), 60);
    nav->Naechste60();
    EXPECT_EQ(nav->seiten().Seitenanfang(), 70);
    EXPECT_EQ(wiederGeoeffnet, 1) << "paging opens the menu again";
    nav->Vorherige60();
    EXPECT_EQ(nav->seiten().Seitenanfang(), 10);
    EXPECT_EQ(wiederGeoeffnet, 2);
    nav->Lesen();
    EXPECT_EQ(nav->seiten().Seitenanfang(), 60) << "re-reading returns to the open document";
}

// Starts without a listed document, so the first command lands on index 0, and two steps forward
// reach index 2, the last of three. The callback for the learning view is consulted again later in
// the test, after the flag has changed.
TEST_F(ThemenFixture, NextAndPreviousStayInsideTheList) {
    viele(3);
    nav->Lesen();
    nav->VorherigesDokument();
    EXPECT_EQ(dok.Listenposition, 0) << "without a listed document both open the first";
    nav->NaechstesDokument();
    nav->NaechstesDokument();
    EXPECT_EQ(dok.Header.titel, "Thema 3");
    // On the last one "next" opens nothing: a changed document would be offered for saving.
    dok.Header.Geaendert = true;
    // No answer is queued here. If the command went as far as the save prompt, the question would
    // appear in ui.meldungen.
    nav->NaechstesDokument();
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(dok.Listenposition, 2);
    EXPECT_TRUE(dok.Header.Geaendert);
    // Outside the learning view neither moves.
    dok.Header.Geaendert = false;
    lernansicht = false;
    nav->VorherigesDokument();
    EXPECT_EQ(dok.Listenposition, 2);
}

// An empty list has no first document to fall back on, so both commands must end without opening
// or reporting anything.
TEST_F(ThemenFixture, NextInAnEmptyFolderDoesNothing) {
    nav->Lesen();
    nav->NaechstesDokument();
    nav->VorherigesDokument();
    EXPECT_FALSE(dok.offen());
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST_F(ThemenFixture, AVanishedTopicLeavesTheDocumentAsItWas) {
    viele(2);
    ASSERT_TRUE(nav->DokumentOeffnen(pfad("dok000.kdl")));
    // Removed only after opening dok000 has read the folder, so list index 1 still refers to the
    // missing file when it is chosen.
    ASSERT_TRUE(QFile::remove(pfad("dok001.kdl")));
    nav->ThemaOeffnen(1);
    // Has to be an ASSERT, since the next line reads element 0.
    ASSERT_EQ(ui.texte("fehler").size(), 1);
    EXPECT_TRUE(ui.texte("fehler")[0].contains("existiert nicht"));
    EXPECT_EQ(dok.Header.Dateiname, pfad("dok000.kdl"));
    EXPECT_EQ(dok.Header.titel, "Thema 1");
    EXPECT_EQ(nav->anzahl(), 1) << "the list forgets the vanished file";
}

// Differs from the vanished file above: here the file exists but its content cannot be read, so
// the open document is given up and the start picture returns. The former document stays in
// ZuvorGezeigt, from where it can be reopened.
TEST_F(ThemenFixture, ADamagedDocumentClosesAndTheFormerOneStaysRemembered) {
    viele(1);
    ASSERT_TRUE(nav->DokumentOeffnen(pfad("dok000.kdl")));
    QFile kaputt(pfad("kaputt.kdl"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    // The length 12 must be given explicitly, because the literal contains zero bytes and
    // QByteArray would otherwise stop at the first one. Four bytes and the eight characters of the
    // version text make up the 12.
    kaputt.write(QByteArray("\x08\x00\x00\x00KDL-2.19", 12) + QByteArray(40, '\xff'));
    // Closing flushes the buffered bytes, so the navigation finds the complete file on disk.
    kaputt.close();
    EXPECT_FALSE(nav->DokumentOeffnen(pfad("kaputt.kdl")));
    EXPECT_FALSE(ui.texte("fehler").isEmpty());
    EXPECT_FALSE(dok.offen());
    EXPECT_EQ(dok.Basisbild, startbild);
    EXPECT_EQ(dok.ZuvorGezeigt, pfad("dok000.kdl"));
    EXPECT_GE(umgebung.geschlossen, 1);
}

TEST_F(ThemenFixture, ClosingBringsTheStartPageBack) {
    viele(2);
    ASSERT_TRUE(nav->DokumentOeffnen(pfad("dok001.kdl")));
    // The file was written without objects, so one is added to give the closing something to
    // remove.
    ObjektHinzufuegen(dok, 1, 0, "Karte", 0, 0.5, 0.5, 0, 12);
    // Set back after opening, so the count of 1 below belongs to the close alone.
    umgebung.geschlossen = 0;
    nav->Schliessen();
    EXPECT_FALSE(dok.offen());
    EXPECT_TRUE(dok.Objekte.empty());
    EXPECT_EQ(dok.Basisbild, startbild);
    EXPECT_EQ(dok.Header.titel, "");
    EXPECT_EQ(raender, 1);
    EXPECT_FALSE(dok.Header.Geaendert) << "the margins mark it modified; closing clears that";
    EXPECT_EQ(dok.Listenposition, -1);
    // Closing the document does not empty the list; the folder's two files can still be chosen.
    EXPECT_EQ(nav->anzahl(), 2);
    EXPECT_EQ(umgebung.geschlossen, 1);
    EXPECT_EQ(dok.ZuvorGezeigt, pfad("dok001.kdl"));
}

// Runs the same command through three cases. With a file name the question quotes the path,
// without one it is the short form. "Abbrechen" keeps the document and its modified flag, while
// "Nein" closes and clears the flag without saving.
TEST_F(ThemenFixture, TheSavePromptAsksWithItsTextAndCancelKeepsTheDocument) {
    struct Fall {
        bool mitName;
        Antwort antwort;
        bool geschlossen;
        QString frage;
    };
    viele(1);
    const Fall faelle[] = {
        {true, Antwort::Abbrechen, false,
         "Änderungen im aktuellen Dokument unter \"" + pfad("dok000.kdl") + "\" speichern?"},
        {true, Antwort::Nein, true,
         "Änderungen im aktuellen Dokument unter \"" + pfad("dok000.kdl") + "\" speichern?"},
        {false, Antwort::Abbrechen, false, "Aktuelles Dokument speichern?"},
    };
    // The cases share one document, so each pass first brings it into its starting state. The
    // messages are cleared after that, which leaves only the question asked by Schliessen for the
    // comparison.
    for (const auto& f : faelle) {
        if (f.mitName)
            ASSERT_TRUE(nav->DokumentOeffnen(pfad("dok000.kdl")));
        else
            nav->DokumentSchliessen();
        dok.Header.Geaendert = true;
        ui.meldungen.clear();
        ui.antworten.push_back(f.antwort);
        nav->Schliessen();
        EXPECT_EQ(ui.texte("frage"), QStringList{f.frage});
        EXPECT_EQ(dok.Header.Geaendert, !f.geschlossen);
        // In the unnamed case no file is open to begin with, so the modified flag alone shows
        // whether the document was kept.
        if (f.mitName) {
            EXPECT_EQ(dok.offen(), !f.geschlossen);
        }
    }
}

TEST_F(ThemenFixture, ARunningExerciseThatStaysKeepsTheDocumentBeforeAnyPrompt) {
    viele(2);
    int gefragt = 0;
    // The comma expression counts the query and then returns false, meaning that the exercise goes
    // on and the document must not be changed.
    schritte.laufendeUebungAbbrechen = [&] { return ++gefragt, false; };
    // Built anew so that the navigation receives the set of callbacks that includes the one just
    // added.
    nav = std::make_unique<Themennavigation>(dok, ui, umgebung, ordner, startbild, schritte);
    // Succeeds although the callback refuses: DokumentOeffnen is the direct way in, and the query
    // belongs to the commands listed below.
    ASSERT_TRUE(nav->DokumentOeffnen(pfad("dok000.kdl")));
    // Gives the "previous shown" command a target, so that it is the refusal that stops it and not
    // a missing document. The modified flag likewise makes sure that a save prompt would be due.
    dok.ZuvorGezeigt = pfad("dok001.kdl");
    dok.Header.Geaendert = true;
    const std::pair<const char*, std::function<void()>> befehle[] = {
        {"topic", [&] { nav->ThemaOeffnen(1); }},
        {"next", [&] { nav->NaechstesDokument(); }},
        {"previous shown", [&] { nav->ZuvorGezeigtesDokument(); }},
        {"start page", [&] { nav->Startseite(); }},
        {"open", [&] { nav->Oeffnen(); }},
        {"close", [&] { nav->Schliessen(); }},
    };
    for (const auto& [name, befehl] : befehle) {
        const int vorher = gefragt;
        befehl();
        // Exactly one query per command: none would mean the guard was skipped, two would ask the
        // user twice.
        EXPECT_EQ(gefragt, vorher + 1) << name;
        EXPECT_EQ(dok.Header.Dateiname, pfad("dok000.kdl")) << name;
        EXPECT_TRUE(dok.Header.Geaendert) << name;
    }
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_FALSE(nav->WechselErlaubt());
}

// The changed title is read back from the file of the document that was left. It can only be there
// if saving came before "Thema 2" replaced the content of dok.
TEST_F(ThemenFixture, YesToThePromptSavesBeforeOpeningAnother) {
    viele(2);
    ASSERT_TRUE(nav->DokumentOeffnen(pfad("dok000.kdl")));
    dok.Header.titel = "Geändert";
    dok.Header.Geaendert = true;
    ui.antworten.push_back(Antwort::Ja);
    nav->ThemaOeffnen(1);
    EXPECT_EQ(dok.Header.titel, "Thema 2");
    EXPECT_EQ(KopfLesen(pfad("dok000.kdl"))->titel, "Geändert");
}

// The dialog returns a path without an ending. After saving, the folder is listed again and
// kopie.kdl sorts behind dok000.kdl, hence two entries and position 1.
TEST_F(ThemenFixture, SavingUnderANewNameListsTheDocument) {
    viele(1);
    ASSERT_TRUE(nav->DokumentOeffnen(pfad("dok000.kdl")));
    dok.Header.titel = "Kopie";
    dok.Header.Geaendert = true;
    ui.eingaben.push_back(pfad("kopie"));
    ASSERT_TRUE(nav->SpeichernUnter());
    EXPECT_EQ(dok.Header.Dateiname, pfad("kopie.kdl")) << "the document ending is added";
    EXPECT_FALSE(dok.Header.Geaendert);
    EXPECT_EQ(nav->anzahl(), 2);
    EXPECT_EQ(dok.Listenposition, 1);
    EXPECT_EQ(KopfLesen(pfad("kopie.kdl"))->titel, "Kopie");
    EXPECT_EQ(KopfLesen(pfad("dok000.kdl"))->titel, "Thema 1") << "the old file stays";
    // Cancelling the dialog writes nothing.
    ui.eingaben.push_back(std::nullopt);
    EXPECT_FALSE(nav->SpeichernUnter());
    EXPECT_EQ(dok.Header.Dateiname, pfad("kopie.kdl"));
}

TEST_F(ThemenFixture, SavingWithoutANameAsksForOne) {
    dok.Header.titel = "Neu";
    dok.Basisbild = startbild;
    ui.eingaben.push_back(pfad("neu.kdl"));
    ASSERT_TRUE(nav->Speichern());
    EXPECT_EQ(ui.meldungen.front().art, "speichern");
    EXPECT_EQ(dok.Header.Dateiname, pfad("neu.kdl"));
    // Saved again under its name without a dialog.
    dok.Header.titel = "Neu 2";
    ASSERT_TRUE(nav->Speichern());
    // The messages are not cleared between the two saves, so a size of 1 means that the second
    // save asked nothing.
    EXPECT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(KopfLesen(pfad("neu.kdl"))->titel, "Neu 2");
}

// The document is closed, the chosen folder becomes the current one and the number of its
// documents is reported. The picker returns the folder without a trailing slash; the navigation
// adds it.
TEST_F(ThemenFixture, ChoosingAFolderClosesAndReportsItsDocuments) {
    viele(1);
    ASSERT_TRUE(nav->DokumentOeffnen(pfad("dok000.kdl")));
    QDir(dir.path()).mkdir("klasse5");
    anlegen("klasse5/a.kdl", "A");
    anlegen("klasse5/b.kdl", "B");
    ui.eingaben.push_back(pfad("klasse5"));
    nav->OrdnerWaehlen();
    EXPECT_EQ(ui.texte("ordner"), QStringList{"Aktuellen Ordner wählen"});
    EXPECT_EQ(ordner.aktuellerOrdner, pfad("klasse5") + "/");
    EXPECT_FALSE(dok.offen());
    EXPECT_EQ(nav->anzahl(), 2);
    EXPECT_EQ(ui.texte("information"),
              QStringList{"2 Themendokument(e) eingelesen.\r\nWählen Sie das gewünschte Dokument "
                          "im Menü \"Themenauswahl\"."});
    // A cancelled picker changes nothing.
    ui.eingaben.push_back(std::nullopt);
    nav->OrdnerWaehlen();
    EXPECT_EQ(ordner.aktuellerOrdner, pfad("klasse5") + "/");
    EXPECT_EQ(ui.texte("information").size(), 1);
}

// A start document takes precedence and is opened together with its place in the list. With an
// empty entry the command closes the document instead.
TEST_F(ThemenFixture, StartPageOpensTheStartDocumentOrTheCurrentFolder) {
    viele(2);
    ordner.startdokument = pfad("dok001.kdl");
    nav->Startseite();
    EXPECT_EQ(dok.Header.titel, "Thema 2");
    EXPECT_EQ(dok.Listenposition, 1);
    ordner.startdokument.clear();
    // Makes the two folders differ beforehand, so their equality below has to come from
    // Startseite.
    ordner.themenordner = "/anderswo/";
    nav->Startseite();
    EXPECT_FALSE(dok.offen());
    EXPECT_EQ(ordner.themenordner, ordner.aktuellerOrdner);
}

// The first call finds nothing remembered and must leave the document closed. Opening dok001 while
// dok000 is shown then records dok000, which the second call brings back along with its list
// position 0.
TEST_F(ThemenFixture, PreviouslyShownDocumentComesBack) {
    viele(2);
    nav->ZuvorGezeigtesDokument();
    EXPECT_FALSE(dok.offen()) << "nothing shown before";
    ASSERT_TRUE(nav->DokumentOeffnen(pfad("dok000.kdl")));
    ASSERT_TRUE(nav->DokumentOeffnen(pfad("dok001.kdl")));
    nav->ZuvorGezeigtesDokument();
    EXPECT_EQ(dok.Header.Dateiname, pfad("dok000.kdl"));
    EXPECT_EQ(dok.Listenposition, 0);
}

// Choosing a file in another folder also moves themenordner there. The cancelled second dialog is
// counted in the texts but changes neither document nor list.
TEST_F(ThemenFixture, OpeningAChosenDocumentFollowsItsFolder) {
    viele(1);
    QDir(dir.path()).mkdir("sub");
    anlegen("sub/s.kdl", "S");
    ui.eingaben.push_back(pfad("sub/s.kdl"));
    nav->Oeffnen();
    EXPECT_EQ(dok.Header.titel, "S");
    ui.eingaben.push_back(std::nullopt);
    nav->Oeffnen();
    EXPECT_EQ(dok.Header.titel, "S");
    EXPECT_EQ(nav->anzahl(), 1);
    EXPECT_EQ(dok.Listenposition, 0);
    EXPECT_EQ(ui.texte("oeffnen"), (QStringList{"Dokument öffnen", "Dokument öffnen"}));
    EXPECT_EQ(ordner.themenordner, pfad("sub") + "/");
}

TEST_F(ThemenFixture, AFolderLinkClosesTheDocumentAndListsTheFolder) {
    viele(1);
    QDir(dir.path()).mkdir("sub");
    anlegen("sub/a.kdl", "A");
    anlegen("sub/b.kdl", "B");
    ASSERT_TRUE(nav->DokumentOeffnen(pfad("dok000.kdl")));
    nav->OrdnerOeffnen(pfad("sub"));
    EXPECT_FALSE(dok.offen());
    EXPECT_EQ(ordner.aktuellerOrdner, pfad("sub") + "/");
    EXPECT_EQ(nav->anzahl(), 2);
    EXPECT_EQ(umgebung.geschlossen, 1);
    EXPECT_TRUE(ui.meldungen.empty());
}

// The chosen folder and start document are taken over in all three cases, even when the document
// cannot be read. The damaged file is written before the loop, so the "folder" case lists a folder
// containing it and must still stay silent.
TEST_F(ThemenFixture, TheStartTakesTheCommandLinesFolderOrDocument) {
    viele(2);
    QDir(dir.path()).mkdir("leer");
    struct Fall {
        const char* name;
        StartAuswahl start;
        QString ordner, titel;
    };
    const Fall faelle[] = {
        {"folder", {pfad("leer") + "/", ""}, pfad("leer") + "/", ""},
        {"document", {dir.path() + "/", pfad("dok001.kdl")}, dir.path() + "/", "Thema 2"},
        {"damaged document", {pfad("leer") + "/", pfad("leer/kaputt.kdl")}, pfad("leer") + "/", ""},
    };
    QFile kaputt(pfad("leer/kaputt.kdl"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("KDL-2.19 kaputt");
    kaputt.close();
    for (const Fall& f : faelle) {
        // Clears what the previous case left behind, because the three cases run on the same
        // navigation.
        nav->DokumentSchliessen();
        ordner.startdokument.clear();
        ui.meldungen.clear();
        nav->Starten(f.start);
        EXPECT_EQ(ordner.themenordner, f.ordner) << f.name;
        EXPECT_EQ(ordner.aktuellerOrdner, f.ordner) << f.name;
        EXPECT_EQ(ordner.startdokument, f.start.startdokument) << f.name;
        EXPECT_EQ(dok.Header.titel, f.titel) << f.name;
        // A message is expected only when a document was named and did not open. For "damaged
        // document" the title is empty and the name is not, so both parts are false and there must
        // be a message.
        EXPECT_EQ(ui.meldungen.empty(), f.titel != "" || f.start.startdokument.isEmpty()) << f.name;
    }
}
