#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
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
