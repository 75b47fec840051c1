/*
 * Drives printing from the main window: the menu entries, the values the print dialog opens with,
 * and a PDF whose red area is measured. The fixture starts the window on a red picture, with
 * German as the default locale and a printer query that finds nothing. The dialog runs modally
 * inside the call that opens it, so a test queues its steps with `imDialog` first and triggers the
 * dialog afterwards. The steps copy what they read into locals, which the test checks once the
 * call has returned.
 */
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "app/ui/TForm1.h"
#include "canvas/ui/Leinwandbedienung.h"
#include "canvas/ui/Leinwandbild.h"
#include "core/datei/DokumentDatei.h"
#include "core/ui/Druckplatz.h"
#include "support/FakeGeheimSpeicher.h"
#include "support/FakeUiPort.h"
#include "support/PdfSeite.h"
#include "support/QtPrinters.h"
#include "worksheet/Druckfelder.h"
#include "worksheet/ui/TDruckForm.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;
using kreidolin::test::FakeUiPort;

namespace {

// The main window on a red picture in German number format, on a machine without a printer.
class AnsichtDrucken : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    // Filled when the fixture is constructed, before `SetUp` changes the default, so it holds the
    // locale that `TearDown` puts back.
    QLocale vorher;
    // Declared last so that it is destroyed first, while the fakes handed to it and the folder
    // still exist.
    std::unique_ptr<TForm1> form;

    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString datei = dir.path() + "/Rot.kdl";
        ASSERT_TRUE(test::DokumentAblegen(test::Bilddokument("Rotes Bild", Qt::red), datei));
        form = test::HauptfensterStarten(dir.path(), ui, geheim, {datei},
                                         dir.path() + "/Kreidolin.ini");
        ASSERT_TRUE(form->ersteAktivierungErledigt());
        // An empty optional stands for no printer: the dialog then shows "- Kein Drucker -" and
        // printing asks for a PDF file instead.
        form->druckplatz().druckerAbfrage = [] { return std::optional<Druckerangabe>(); };
        // Drops what the start reported, so that later checks see just the messages of the test
        // itself.
        ui.meldungen.clear();
    }
    void TearDown() override { QLocale::setDefault(vorher); }

    template <typename T> T* kind(const char* name) {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    // Runs the steps inside the print dialog once it is open, then closes it if still open.
    void imDialog(const std::function<void(TDruckForm&)>& schritte) {
        // A zero timer fires in the next event loop that runs, which is the dialog's own.
        // `imDialog` has returned by then, so `schritte` is captured by copy; the locals the steps
        // refer to live on because the opening call blocks.
        QTimer::singleShot(0, form.get(), [this, schritte] {
            TDruckForm* f = form->findChild<TDruckForm*>();
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(f->isVisible());
            schritte(*f);
            // A step may have closed the dialog already, as a successful print does. Otherwise it
            // must be cancelled here, or the modal call would not return to the test.
            if (f->isVisible()) f->AbbrBtn->click();
        });
    }
    void bereichZiehen(QPoint von, QPoint bis) {
        auto* bild = kind<Leinwandbild>("LernKartPicImg");
        auto senden = [bild](QEvent::Type art, QPoint p, Qt::MouseButton k, Qt::MouseButtons g) {
            QMouseEvent e(art, QPointF(p), bild->mapToGlobal(QPointF(p)), k, g, Qt::NoModifier);
            QApplication::sendEvent(bild, &e);
        };
        // Follows Qt's rule for drags: press and release name the button that changed, a move
        // names none, and the last argument is the state of the buttons after the event.
        senden(QEvent::MouseButtonPress, von, Qt::LeftButton, Qt::LeftButton);
        senden(QEvent::MouseMove, bis, Qt::NoButton, Qt::LeftButton);
        senden(QEvent::MouseButtonRelease, bis, Qt::LeftButton, Qt::NoButton);
    }
};

} // namespace

TEST_F(AnsichtDrucken, TheFileMenuOffersPrintAndPrinterSetupAfterSaving) {
    auto* datei = kind<QMenu>("Datei1");
    QStringList texte;
    for (const QAction* a : datei->actions())
        texte << (a->isSeparator() ? QStringLiteral("-") : a->text());
    const qsizetype drucken = texte.indexOf("&Drucken...");
    // `indexOf` gives -1 for a missing text, so a missing print entry fails here before its
    // neighbours are looked up.
    ASSERT_GT(drucken, texte.indexOf("Speichern &unter..."));
    EXPECT_EQ(texte.value(drucken - 1), "-");
    EXPECT_EQ(texte.value(drucken + 1), "D&ruckereinrichtung...");
    EXPECT_EQ(texte.value(drucken + 2), "-");
    EXPECT_TRUE(kind<QAction>("Drucken1")->isEnabled());
    EXPECT_TRUE(kind<QAction>("Druckereinrichtung1")->isEnabled());

    int einrichtungen = 0;
    // Replaces the modal setup dialog by a counter, so the trigger returns at once.
    form->druckplatz().einrichtungsDialog = [&](QPrinter&, QWidget*) { ++einrichtungen; };
    kind<QAction>("Druckereinrichtung1")->trigger();
    EXPECT_EQ(einrichtungen, 1);
}

TEST_F(AnsichtDrucken, TheMenuPrintsTheWholePictureInThePagesRatio) {
    QString hoehe;
    imDialog([&](TDruckForm& f) {
        EXPECT_EQ(f.windowTitle(), "Ansicht drucken");
        EXPECT_EQ(f.DruckerInfo->text(), "- Kein Drucker -");
        hoehe = f.HoeheEdit->text();
    });
    kind<QAction>("Drucken1")->trigger();
    const QSize seite = form->szene().Szenenbild.size();
    // The height follows from a width of 17 cm: 17 × 600 / 870 = 11.72, shown with one decimal and
    // the German comma.
    EXPECT_EQ(hoehe, ZentimeterText(17.0 * seite.height() / seite.width(), QLocale()));
    EXPECT_EQ(hoehe, "11,7"); // 870 × 600
}

TEST_F(AnsichtDrucken, TheBoardsButtonPrintsTheAreaIntoAPdf) {
    auto* knopf = kind<QToolButton>("DruckBtn");
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->toolTip(), "Ansicht drucken");
    QTest::mouseClick(kind<QToolButton>("BereichBtn"), Qt::LeftButton);
    const QPoint ecke = form->leinwand().steuerung().lage().bildEcke();
    // Both end pixels belong to the area: 359 - 200 + 1 = 160 wide and 239 - 150 + 1 = 90 high.
    bereichZiehen(ecke + QPoint(200, 150), ecke + QPoint(359, 239)); // 160 × 90

    const QString pdf = dir.filePath("Rotes Bild.pdf");
    // The answer to the question for a file name has to be queued before the click that leads to
    // it.
    ui.eingaben.push_back(pdf);
    QString hoehe;
    imDialog([&](TDruckForm& f) {
        hoehe = f.HoeheEdit->text();
        f.DruckBtn->click();
    });
    knopf->click();
    // The area's ratio counts here, not the whole picture's: 17 × 90 / 160 = 9.56, rounded to 9.6.
    EXPECT_EQ(hoehe, "9,6");
    EXPECT_TRUE(ui.texte("fehler").isEmpty());
    EXPECT_EQ(ui.texte("speichern"), QStringList{Druckplatz::PdfTitel()});

    // The red area fills 17 × 9.6 cm at 2 cm from the paper's edges (0.2 mm per pixel).
    test::RechteckNahe(test::RotAufSeite(pdf), QRect(100, 100, 850, 480));
}
