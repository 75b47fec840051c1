/*
 * Runs a series package from the menu and from the command line, and checks that a damaged one is
 * refused. The fixture writes two documents, packs them and deletes their folder, so that a run
 * can draw on the package file alone. Each test queues the file choice and the confirmations in
 * the fake port, and arranges for the name dialog to be answered before it triggers the action or
 * the start that leads there. The window is then checked through its view mode, its labels and the
 * texts the port has collected.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "core/datei/DokumentDatei.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/ModalHilfe.h"
#include "exercise/Serienordner.h"
#include "exercise/Serienpaket.h"
#include "exercise/UebDataTyp.h"
#include "support/FakeGeheimSpeicher.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

// The main window with a package of two documents whose folder is gone.
struct Serienmenue : ::testing::Test {
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    std::unique_ptr<TForm1> form;
    QString paket;

    void SetUp() override {
        const QString mappe = dir.path() + "/mappe/";
        QDir().mkpath(mappe);
        for (const char* cap : {"Ast", "Igel"}) {
            Dokument d;
            d.Header.titel = QString::fromLatin1(cap);
            d.Basisbild = QImage(400, 300, QImage::Format_ARGB32);
            d.Basisbild.fill(Qt::white);
            ObjektHinzufuegen(d, typ::AbfrageBeschriftung, 1, cap, 0, 0.2, 0.2, 1, 0);
            DokumentDienste dienste;
            // A throwaway port keeps messages of the preparation out of ui, which the tests
            // inspect.
            FakeUiPort stumm;
            ASSERT_TRUE(DokumentSchreiben(d, mappe + cap + ".kdl", false, stumm, dienste));
        }
        Serienpaket p;
        p.titel = "Wald";
        p.dokumente = SerienOrdnerEinlesen(mappe, 1, 0);
        paket = dir.path() + "/serie.kdusp";
        FakeUiPort stumm;
        ASSERT_TRUE(SerienpaketSchreiben(paket, p, stumm));
        // Must come after the package is written, as the documents are read from this folder.
        ASSERT_TRUE(QDir(mappe).removeRecursively());
        form = HauptfensterStarten(dir.path(), ui, geheim, {}, dir.path() + "/k.ini");
        ui.meldungen.clear();
    }

    template <typename T> T* kind(const char* name) {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
};

TEST_F(Serienmenue, APackageRunsWithItsQuestionTheNameAndTheSeriesPanel) {
    ui.eingaben = {paket};
    ui.bestaetigungen = {true};
    // Registered before the trigger, because the name is asked while the action is still running.
    BeiModalemDialog([](QDialog& name) {
        name.findChild<QLineEdit*>("TNameEdit")->setText("Ida");
        name.findChild<QPushButton*>("OkBtn")->click();
    });
    kind<QAction>("UebungsSerienPaketausfuehren1")->trigger();
    // value(0) yields an empty string when nothing was asked, so a missing question fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(ui.texte("bestaetigung").value(0),
              "Die Übungs-Serie wird jetzt gestartet. Fortfahren?\r\n\r\nWald\r\n\r\n");
    ASSERT_EQ(form->ansichtModus(), ansicht::UebungLaeuft);
    EXPECT_TRUE(kind<QWidget>("UebserieStatusPan")->isVisible());
    EXPECT_EQ(kind<QLabel>("TeiluebungLab")->text(), "1");
    EXPECT_EQ(kind<QLabel>("TeilUebungAnzLab")->text(), "von  2");
    EXPECT_EQ(kind<QLabel>("TNameLab")->text(), "Ida");
    EXPECT_EQ(form->dokument().Header.titel, "Ast");
    // The document comes out of the package, so it has no file name of its own.
    EXPECT_TRUE(form->dokument().Header.Dateiname.isEmpty());

    // Another series is refused while this one runs.
    kind<QAction>("Uebungsserie1")->trigger();
    EXPECT_EQ(ui.texte().back(),
              "Die aktuelle Übung ist noch nicht beendet.\r\nWählen Sie \"Übung abbrechen\", um "
              "die aktuelle Übung vorzeitig abzubrechen.");

    // Aborting ends the whole series.
    ui.bestaetigungen = {true};
    // One abort leads back to the learning view although the second document, "Igel", has not been
    // shown.
    kind<QPushButton>("LernKartBtn")->click();
    EXPECT_EQ(form->ansichtModus(), ansicht::Lernansicht);
    EXPECT_FALSE(kind<QWidget>("UebserieStatusPan")->isVisible());
}

// A package double-clicked in the file manager: the program starts with it and runs it.
TEST_F(Serienmenue, einPaketAufDerKommandozeileLaeuftNachDemStart) {
    // SetUp has already started a window without arguments; it has to go before another one uses
    // the same port and settings file.
    form.reset();
    ui.bestaetigungen = {true};
    // The name is asked in a window of its own once the package runs.
    QTimer namen;
    // The timer repeats because the moment the name dialog appears is not known. Ticks that find
    // no modal dialog, or one without TNameEdit, do nothing and leave the next tick to try again.
    QObject::connect(&namen, &QTimer::timeout, [&namen] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->findChild<QLineEdit*>("TNameEdit")) return;
        // Stopped before the click, so no further tick can answer a second time.
        namen.stop();
        d->findChild<QLineEdit*>("TNameEdit")->setText("Ida");
        d->findChild<QPushButton*>("OkBtn")->click();
    });
    namen.start(10);
    form = HauptfensterStarten(dir.path(), ui, geheim, {paket}, dir.path() + "/k.ini");
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->ansichtModus() == ansicht::UebungLaeuft; }));
    // The messages of the start are not cleared here and may hold the display question of a small
    // screen, so only the last confirmation counts.
    EXPECT_EQ(ui.texte("bestaetigung").back(),
              "Die Übungs-Serie wird jetzt gestartet. Fortfahren?\r\n\r\nWald\r\n\r\n");
    EXPECT_EQ(kind<QLabel>("TNameLab")->text(), "Ida");
    // The topic folder becomes the one that holds the package file.
    EXPECT_EQ(form->themenordner(), dir.path() + "/");
    ui.bestaetigungen = {true};
    kind<QPushButton>("LernKartBtn")->click();
}

TEST_F(Serienmenue, APackageWithAWrongMagicSaysInvalidFormat) {
    QFile f(dir.path() + "/falsch.kdusp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is given because the text contains zero bytes: 4 + 5 = 9. Without it the array
    // would end at the first zero, after a single byte.
    f.write(QByteArray("\x05\0\0\0HALLO", 9));
    f.close();
    ui.eingaben = {f.fileName()};
    kind<QAction>("UebungsSerienPaketausfuehren1")->trigger();
    EXPECT_EQ(ui.texte("fehler"), QStringList{"Ungültiges Dateiformat."});
    EXPECT_EQ(form->ansichtModus(), ansicht::Lernansicht);
}

} // namespace
