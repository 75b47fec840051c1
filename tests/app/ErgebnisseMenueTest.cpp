#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "app/ui/Uebungsverdrahtung.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Uebungslauf.h"
#include "exercise/ui/UebFertigForm.h"
#include "exercise/ui/UebProtokollForm.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;
using kreidolin::test::FakeUiPort;

TEST(ErgebnisseMenue, EntriesOfTheResultsAnswerInTheLearningView) {
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    auto form = test::HauptfensterStarten(dir.path(), ui, geheim, {}, dir.path() + "/k.ini");
    for (const char* name : {"Bestenliste1", "BestenlistezurNetzwerkuebung1",
                             "ProtokollderletztenUebung1", "Notenskala1"})
        ASSERT_NE(form->findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;

    emit form->findChild<QMenu*>(QStringLiteral("Optionen1"))->aboutToShow();
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("Notenskala1"))->isEnabled());

    ui.meldungen.clear();
    form->findChild<QAction*>(QStringLiteral("Bestenliste1"))->trigger();
    EXPECT_EQ(ui.texte(), QStringList{"Da das aktuelle Dokument nicht gespeichert wurde, bzw. kein "
                                      "Dokument geöffnet wurde, ist keine Bestenliste verfügbar."});

    form->findChild<QAction*>(QStringLiteral("ProtokollderletztenUebung1"))->trigger();
    auto* protokoll = form->findChild<UebProtokollForm*>();
    ASSERT_NE(protokoll, nullptr);
    EXPECT_TRUE(protokoll->isVisible());
    EXPECT_EQ(protokoll->windowTitle(), "Übungsprotokoll");
}

TEST(ErgebnisseMenue, AFinishedRunShowsTheEndWindowAndItsProtocol) {
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    const QString ini = dir.path() + "/k.ini";
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nOpt-UebNameEingabe=0\n");
    }
    const QString dokument =
        QStringLiteral(KREIDOLIN_BINARY_DIR "/samples/Sachunterricht/Sonnenblume.kdl");
    auto form = test::HauptfensterStarten(dir.path(), ui, geheim, {dokument}, ini);
    Uebungslauf& lauf = form->uebung().lauf();
    ASSERT_TRUE(lauf.StartUebung(false, false, UebungsArten::Individual));

    // The end window is modal: leave it with "Zur Lernansicht" once it is up.
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        auto* fertig = form->findChild<UebFertigForm*>();
        ASSERT_NE(fertig, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([fertig] { return fertig->isVisible(); }));
        gesehen = true;
        EXPECT_EQ(fertig->RichtigLab->text(), "0  von  7");
        EXPECT_EQ(fertig->BewertLab->text(), "ungenügend");
        fertig->LernBtn->click();
    });
    lauf.beenden();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(form->szene().AnsichtModus, ansicht::Lernansicht);
    auto* protokoll = form->findChild<UebProtokollForm*>();
    ASSERT_NE(protokoll, nullptr);
    EXPECT_TRUE(protokoll->RichEdit1->toPlainText().startsWith("Übungsprotokoll\n"));
    EXPECT_TRUE(protokoll->RichEdit1->toPlainText().contains("Datei:\tSonnenblume.kdl"));
}
