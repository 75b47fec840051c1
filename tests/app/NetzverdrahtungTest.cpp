/*
 * Drives the main window through both sides of a network exercise, with a temporary folder
 * standing in for the shared one. The fixture stores a document and an ini file naming that
 * folder, then starts the window on them; the tests find buttons and actions by object name and
 * click them. Messages and yes/no questions go through the fake port, so a test queues its answers
 * before a click and compares the texts afterwards. Real modal dialogs are answered by a timer
 * that has to be armed before the click that opens them.
 */
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "Netzbeitritt.h"
#include "core/datei/DokumentDienste.h"
#include "core/modell/ObjektTypen.h"
#include "network/Netzkanal.h"
#include "network/Netzleitung.h"
#include "network/ui/TMasterProtForm.h"
#include "view/szene/Szene.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;
using kreidolin::test::FakeUiPort;

namespace {

// The main window on a document with two answer fields, its communication folder a temporary
// one and the folder method chosen.
struct Netzfenster : ::testing::Test {
    // Members are destroyed in reverse order, so the form goes first, while the folder, the port
    // and the secret store it was started with still exist.
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    std::unique_ptr<TForm1> form;
    // Has to be the folder the ini file names, as window and teacher meet only through files in
    // it.
    QString kom;

    void SetUp() override {
        kom = dir.path() + "/kom/";
        QDir().mkpath(kom);
        Dokument d = test::Bilddokument("Italien", Qt::white);
        ObjektHinzufuegen(d, typ::AbfrageBeschriftung, 1, "Rom", -1, 0.3, 0.3, 5, 0);
        ObjektHinzufuegen(d, typ::AbfrageBeschriftung, 1, "Mailand", -1, 0.3, 0.6, 5, 0);
        const QString doc = dir.path() + "/Italien.kdl";
        ASSERT_TRUE(test::DokumentAblegen(d, doc));
        QFile ini(dir.path() + "/Kreidolin.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[General]\nNetzKomOrdner=" + kom + "\nNetzKomVerfahren=0\n").toUtf8());
        // Closing flushes the text to disk; the QFile itself lives until the end of SetUp, after
        // the window has read the settings.
        ini.close();
        form = test::HauptfensterStarten(dir.path(), ui, geheim, {doc}, ini.fileName());
        // Drops what the start reported, since the tests compare whole message lists.
        ui.meldungen.clear();
    }
    // Gives null unless a child has both this name and this type.
    template <typename T> T* kind(const char* name) {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    // Answers the modal options dialog with "Übung starten".
    void optionenBestaetigen() {
        // A zero timer fires only when an event loop runs, here that of the dialog the next click
        // opens. Called after the click, it would come too late.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            if (auto* ok = d->findChild<QPushButton*>(QStringLiteral("OkBtn"))) ok->click();
        });
    }
};

} // namespace

TEST_F(Netzfenster, InitiierenSperrtDieEigeneUebungUndBeendenRaeumtAuf) {
    const Netzkanal k{kom, "MASTER-1"};
    ASSERT_TRUE(form->menuBar()->findChild<QMenu*>("Lehrersteuerung1"));
    optionenBestaetigen();
    kind<QPushButton>("NetzUebInitBtn")->click();
    // The ini file names no channel, so this also pins "MASTER-1" as the one the window picks.
    EXPECT_TRUE(UebungVerfuegbar(k));
    auto* anzeige = form->findChild<TMasterProtForm*>("MasterProtForm");
    ASSERT_TRUE(anzeige);
    EXPECT_TRUE(anzeige->isVisible());
    EXPECT_EQ(anzeige->windowTitle(), "Netzwerk-Übung - Kontrollanzeige - Status: aktiv");

    // Hosting: no own exercise, no joining, no change of the communication settings.
    kind<QPushButton>("UebungenBtn")->click();
    kind<QAction>("Netzwerkuebung1")->trigger();
    kind<QAction>("NetzwerkKommunikation1")->trigger();
    // Comparing the whole list demands the three refusals in click order and no other message
    // since the start.
    EXPECT_EQ(ui.texte(),
              QStringList({"Auf diesem Rechner wurde eine Netzwerk-Übung initiiert, die zuerst "
                           "beendet werden muss. Daher kann im Moment keine eigene Übung "
                           "gestartet werden.",
                           "Die Netzwerk-Übung wurde auf diesem Rechner initiiert. Die Teilnahme "
                           "an der Netzwerk-Übung muss an einem anderen Rechner erfolgen.",
                           "Die Einstellungen zur Netzwerk-Kommunikation können nicht während "
                           "einer Netzwerk-Übung geändert werden."}));

    // Initiating again only shows the display; ending asks and cleans up.
    kind<QAction>("Netzwerkuebunginitiieren1")->trigger();
    ui.meldungen.clear();
    ui.bestaetigungen.push_back(true);
    kind<QAction>("LehrerNetzwerkUebungbeenden1")->trigger();
    EXPECT_FALSE(QFileInfo::exists(k.dokument()));
    EXPECT_FALSE(QFileInfo::exists(k.erlaubnis()));
    EXPECT_EQ(anzeige->windowTitle(), "Netzwerk-Übung - Kontrollanzeige - Status: beendet");
    ui.meldungen.clear();
    // No answer is queued this time: the refusal has to come without a question before it.
    kind<QAction>("LehrerNetzwerkUebungbeenden1")->trigger();
    EXPECT_EQ(ui.texte(), QStringList({"Es ist keine Netzwerk-Übung aktiv."}));
}

TEST_F(Netzfenster, SchuelerTrittUeberDenDialogBeiUndMeldetDenAbbruch) {
    // A teacher elsewhere offers the same document on the channel.
    test::Lehrerangebot lehrer;
    // Both sides run in this process and the teacher works on a copy of the document, so what the
    // grid shows below has travelled through the folder.
    ASSERT_EQ(lehrer.anbieten(form->dokument(), kom), Netzleitung::Start::Angeboten);
    Netzleitung& leitung = lehrer.leitung;

    test::BeitrittsdialogBeantworten("Bruno");
    auto* knopf = kind<QPushButton>("NetzUebTeilnehmenBtn");
    knopf->click();
    EXPECT_TRUE(knopf->isChecked());
    EXPECT_EQ(form->szene().AnsichtModus, ansicht::UebungLaeuft);
    // While taking part the initiating button gives way to "Übung abbrechen".
    EXPECT_FALSE(kind<QPushButton>("NetzUebInitBtn")->isVisible());

    ui.bestaetigungen.push_back(true);
    kind<QPushButton>("LernKartBtn")->click();
    EXPECT_FALSE(knopf->isChecked());
    // The test collects only now, so joining and aborting arrive in one pass and row 1 already
    // shows the final state.
    EXPECT_EQ(leitung.dateienSammeln(), 2); // TN-INIT and TN-FERTIG
    EXPECT_EQ(leitung.gitter().zelle(1, Kontrollgitter::Teilnehmer), "Bruno");
    EXPECT_EQ(leitung.gitter().zelle(1, Kontrollgitter::Status), "abgebr.");
    EXPECT_TRUE(kind<QPushButton>("NetzUebInitBtn")->isVisible());
}
