/*
 * Checks how link texts become real paths and what activating an object in a document then sets
 * off. Ordnerbaum builds a real folder tree in a temporary directory, and its tests call
 * ZielAufloesen and VorhandenerPfad on it directly. Aktivierung adds a document, a FakeUiPort and
 * service callbacks that only record; a test appends an object, hands its index to PunktAktivieren
 * and then reads the recorded lists and counters. Several expectations depend on the case of names
 * on disk, so the tree needs a file system that tells upper and lower case apart.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "canvas/Punktaktivierung.h"
#include "canvas/Zielaufloesung.h"
#include "core/modell/ObjektTypen.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

// A document folder, a topic folder and a program folder, with files in some of them.
class Ordnerbaum : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString dokOrdner, themen, programm;

    // The three folder names end in a slash so that file names can be appended directly. beide.pdf
    // lies in two folders to show the search order, and Rom.kdl lies beside the document folder so
    // that a relative link has to go through "..".
    void SetUp() override {
        dokOrdner = dir.path() + "/Unterricht/Erdkunde/";
        themen = dir.path() + "/Themen/";
        programm = dir.path() + "/Programm/";
        for (const QString& o : {dokOrdner, themen, programm})
            QDir().mkpath(o);
        datei(dokOrdner + "Bilder/Karte Europa.PNG");
        datei(themen + "nur_hier.pdf");
        datei(themen + "beide.pdf");
        datei(programm + "beide.pdf");
        datei(programm + "hilfe.html");
        datei(dir.path() + "/Unterricht/Geschichte/Rom.kdl");
    }

    // Parent folders are made first because opening a file for writing does not create them. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void datei(const QString& pfad) {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    // The position in this list is the search order, so beide.pdf is expected from themen although
    // programm has one too.
    QStringList ordner() const { return {dokOrdner, themen, programm}; }
};

TEST_F(Ordnerbaum, TargetsAreLookedUpInOrder) {
    // Web addresses come back untouched, backslash included, whatever the case of the scheme. A
    // name found in no folder also comes back as given, so a result alone does not prove that the
    // file exists.
    const struct {
        QString text, erwartet;
    } faelle[] = {
        {"http://example.org/a\\b", "http://example.org/a\\b"},
        {"HTTPS://Example.org", "HTTPS://Example.org"},
        {"nur_hier.pdf", themen + "nur_hier.pdf"},
        {"beide.pdf", themen + "beide.pdf"},
        {"hilfe.html", programm + "hilfe.html"},
        {"fehlt.pdf", "fehlt.pdf"},
        {"Bilder\\Karte Europa.PNG", dokOrdner + "Bilder/Karte Europa.PNG"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ZielAufloesen(f.text, ordner()), f.erwartet) << f.text.toStdString();
}

TEST_F(Ordnerbaum, AFullPathIsTakenAsItStands) {
    const QString voll = programm + "hilfe.html";
    EXPECT_EQ(ZielAufloesen(voll, ordner()), voll);
}

TEST_F(Ordnerbaum, AWindowsStyleRelativeLinkWithOtherCaseIsFound) {
    // Written on Windows: backslashes, a parent folder, and the case of the names differs.
    EXPECT_EQ(ZielAufloesen("..\\GESCHICHTE\\rom.KDL", ordner()),
              dir.path() + "/Unterricht/Geschichte/Rom.kdl");
    EXPECT_EQ(ZielAufloesen("bilder\\karte europa.png", ordner()),
              dokOrdner + "Bilder/Karte Europa.PNG");
}

TEST_F(Ordnerbaum, AnExactNameWinsOverOneThatDiffersInCase) {
    datei(dokOrdner + "Bilder/karte europa.png");
    EXPECT_EQ(VorhandenerPfad(dokOrdner + "Bilder/karte europa.png"),
              dokOrdner + "Bilder/karte europa.png");
    EXPECT_EQ(VorhandenerPfad(dokOrdner + "Bilder/Karte Europa.PNG"),
              dokOrdner + "Bilder/Karte Europa.PNG");
    // Where ZielAufloesen hands back its input, VorhandenerPfad answers a miss with an empty
    // string.
    EXPECT_EQ(VorhandenerPfad(dokOrdner + "bilder/nicht da.png"), QString());
}

// Activation with recorded services.
class Aktivierung : public Ordnerbaum {
protected:
    Dokument dok;
    FakeUiPort ui;
    AktivierungsDienste dienste;
    QStringList infotexte, geoeffneteDokumente, geoeffneteOrdner;
    int nachfragen = 0;
    bool nachfrageWeiter = true;

    void SetUp() override {
        Ordnerbaum::SetUp();
        // Relative links are expected to resolve from the folder of this name; Europa.kdl itself
        // is not created.
        dok.Header.Dateiname = dokOrdner + "Europa.kdl";
        dienste.infotextZeigen = [this](const ObjDataTyp& o) { infotexte << o.Cap; };
        // Counts each question and answers with nachfrageWeiter, so a test plays a cancelled
        // prompt by setting that to false before activating.
        dienste.wechselErlaubt = [this] {
            ++nachfragen;
            return nachfrageWeiter;
        };
        dienste.dokumentOeffnen = [this](const QString& p) { geoeffneteDokumente << p; };
        dienste.ordnerOeffnen = [this](const QString& o) { geoeffneteOrdner << o; };
        dienste.aktuellerOrdner = dir.path() + "/";
        dienste.themenordner = themen;
        dienste.programmordner = programm;
    }

    // Returns the index of the object just appended, the form in which PunktAktivieren takes it.
    int objekt(int t, const QString& cap) {
        ObjDataTyp o;
        o.Typ = t;
        o.Cap = cap;
        dok.Objekte.push_back(o);
        return int(dok.Objekte.size()) - 1;
    }
};

TEST_F(Aktivierung, InfoPointShowsItsText) {
    PunktAktivieren(dok, objekt(typ::Infopunkt, "Die Alpen"), dienste, ui);
    EXPECT_EQ(infotexte, QStringList{"Die Alpen"});
    EXPECT_TRUE(ui.geoeffnet.isEmpty());
}

TEST_F(Aktivierung, LinksAndPictureLinksOpenTheResolvedTarget) {
    for (int t : {typ::ExternerLink, typ::BildLink, typ::TabelleBildLink}) {
        // The list is emptied for each type so that it can be compared with exactly one target.
        ui.geoeffnet.clear();
        PunktAktivieren(dok, objekt(t, "Bilder\\Karte Europa.png"), dienste, ui);
        EXPECT_EQ(ui.geoeffnet, QStringList{dokOrdner + "Bilder/Karte Europa.PNG"}) << t;
    }
    EXPECT_EQ(nachfragen, 0);
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST_F(Aktivierung, ATargetTheSystemCannotOpenIsReported) {
    ui.oeffnenGelingt = false;
    PunktAktivieren(dok, objekt(typ::ExternerLink, "https://example.org"), dienste, ui);
    EXPECT_EQ(ui.texte("fehler"),
              QStringList{"Die Datei oder Internet-Adresse \"https://example.org\" kann nicht "
                          "geöffnet werden."});
}

TEST_F(Aktivierung, ALinkToADocumentAsksToSaveThenOpensIt) {
    // The .kdl target decides here, not the link type: an ExternerLink ends in dokumentOeffnen,
    // with the spelling found on disk, and nothing reaches ui.
    PunktAktivieren(dok, objekt(typ::ExternerLink, "..\\Geschichte\\ROM.kdl"), dienste, ui);
    EXPECT_EQ(nachfragen, 1);
    EXPECT_EQ(geoeffneteDokumente, QStringList{dir.path() + "/Unterricht/Geschichte/Rom.kdl"});
    EXPECT_TRUE(ui.geoeffnet.isEmpty());
}

TEST_F(Aktivierung, CancelInTheSavePromptOpensNothing) {
    nachfrageWeiter = false;
    PunktAktivieren(dok, objekt(typ::DokumentLink, "..\\Geschichte\\Rom.kdl"), dienste, ui);
    EXPECT_TRUE(geoeffneteDokumente.isEmpty());
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST_F(Aktivierung, AMissingDocumentIsReportedByItsCaption) {
    PunktAktivieren(dok, objekt(typ::DokumentLink, "Fehlt.kdl"), dienste, ui);
    EXPECT_TRUE(geoeffneteDokumente.isEmpty());
    EXPECT_EQ(ui.texte("fehler"), QStringList{"Die Datei \"Fehlt.kdl\" existiert nicht."});
}

TEST_F(Aktivierung, AFolderLinkBecomesTheCurrentFolder) {
    PunktAktivieren(dok, objekt(typ::DokumentLink, dir.path() + "/Themen\\"), dienste, ui);
    // The document folder has no "unterricht" below it; this path exists only below
    // aktuellerOrdner, the temporary root. The expected result has forward slashes and the case on
    // disk.
    PunktAktivieren(dok, objekt(typ::DokumentLink, "unterricht\\erdkunde\\"), dienste, ui);
    EXPECT_EQ(geoeffneteOrdner, (QStringList{themen, dokOrdner}));
    EXPECT_EQ(nachfragen, 2);
}

TEST_F(Aktivierung, OtherObjectsDoNothing) {
    // The caption looks like a document, but this object type must not trigger anything.
    PunktAktivieren(dok, objekt(typ::AbfrageBeschriftung, "x.kdl"), dienste, ui);
    // Index 99 lies past the single object in dok and has to be ignored.
    PunktAktivieren(dok, 99, dienste, ui);
    EXPECT_EQ(nachfragen, 0);
    EXPECT_TRUE(ui.geoeffnet.isEmpty());
    EXPECT_TRUE(infotexte.isEmpty());
}

} // namespace
