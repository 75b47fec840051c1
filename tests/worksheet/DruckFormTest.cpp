/*
 * Drives a real TDruckForm through its dialog and checks the field texts, the coupling of width
 * and height, the error messages and the PDF that a print leaves behind. A test builds its own
 * DruckBett, so no values, recorded messages or files carry over from one test to the next. Its
 * steps run inside the dialog's event loop and work on the widgets, while what must hold after
 * closing is checked once the dialog has returned. Answers to the file question are queued in the
 * fake port before opening, and the texts shown to the user are read back from it afterwards.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/ui/Druckplatz.h"
#include "support/FakeUiPort.h"
#include "support/PdfSeite.h"
#include "support/QtPrinters.h"
#include "worksheet/Ansichtsdruck.h"
#include "worksheet/Seitendruck.h"
#include "worksheet/ui/TDruckForm.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

// The expected texts have a decimal comma, as in "9,6", so the locale is fixed here instead of
// being taken from the machine running the tests.
const QLocale kDeutsch(QLocale::German, QLocale::Germany);

// The view's print dialog on a printing place without a printer; what the dialog would paint
// is recorded, and each opening runs the test's steps while the dialog is up.
struct DruckBett {
    FakeUiPort ui;
    // Members are built in the order they are declared, and the form further down is handed ui,
    // druckplatz and werte. They have to stay above it, which also makes them outlive it.
    Druckplatz druckplatz{ui};
    Druckfelder werte = AnsichtsdruckVorgabe(kDeutsch);
    TDruckForm form{kAnsichtDruckenTitel, werte, druckplatz, ui, nullptr, kDeutsch};
    std::optional<Druckerangabe> drucker;
    std::vector<Druckmasse> gedruckt;
    int kopien = 0; // the printer's copies
    int seiten = 0; // the pages drawn for copies the device does not make
    QTemporaryDir dir;

    DruckBett() {
        // Reads the member at the time of the call, so a test can change `drucker` between
        // openings or while the dialog is up. An empty optional stands for no printer.
        druckplatz.druckerAbfrage = [this] { return drucker; };
    }

    // Opens the dialog for the ratio, runs `schritte` inside it and closes it with "Abbrechen"
    // when they left it open. True when it printed.
    bool oeffnen(double verhaeltnis, const std::function<void()>& schritte) {
        // Queued before Zeigen because that call returns only when the dialog is closed; the zero
        // timer fires once the dialog's event loop runs. The final click on "Abbrechen" is needed
        // because a dialog left open by the steps would block the test for good.
        QTimer::singleShot(0, &form, [this, schritte] {
            schritte();
            if (form.isVisible()) form.AbbrBtn->click();
        });
        return form.Zeigen(verhaeltnis, "Hauptstädte",
                           [this](QPagedPaintDevice& geraet, const Druckmasse& masse, int n) {
                               // Recorded before drawing, so an empty `gedruckt` shows that the
                               // drawing function was not called at all.
                               gedruckt.push_back(masse);
                               // `kopien` starts at 0 and is set only for a QPrinter, so a value
                               // of 1 also shows that such a device was passed in.
                               if (auto* p = dynamic_cast<QPrinter*>(&geraet))
                                   kopien = p->copyCount();
                               seiten = n;
                               QImage bild(16, 9, QImage::Format_RGB32);
                               bild.fill(Qt::red);
                               return BildDrucken(geraet, bild, masse, n);
                           });
    }
    // Key events make the line edit emit textEdited, which setText does not. Selecting everything
    // first lets the new text replace the old instead of being added to it.
    void tippen(QLineEdit* e, const QString& text) {
        e->selectAll();
        QTest::keyClicks(e, text);
    }
};

} // namespace

TEST(DruckForm, ShowsTheControlsOfTheViewsPrintDialog) {
    DruckBett bett;
    bett.oeffnen(16.0 / 9.0, [&] {
        TDruckForm& f = bett.form;
        EXPECT_EQ(f.windowTitle(), "Ansicht drucken");
        EXPECT_EQ(f.objectName(), "DruckForm");
        for (const char* name : {"LiRandEdit", "ObRandEdit", "BreiteEdit", "HoeheEdit", "SeitRatio",
                                 "KopienEdit", "DruckerInfo", "DrEinrBtn", "DruckBtn", "AbbrBtn"})
            EXPECT_NE(f.findChild<QWidget*>(name), nullptr) << name;
        EXPECT_EQ(f.SeitRatio->text(), "Korrektes &Seitenverhältnis");
        EXPECT_EQ(f.DruckerGroup->title(), " Drucker ");
        EXPECT_EQ(f.DrEinrBtn->text(), "Einrichten...");
        EXPECT_EQ(f.DruckBtn->text(), "Drucken");
        EXPECT_EQ(f.AbbrBtn->text(), "Abbrechen");
        EXPECT_TRUE(f.DruckBtn->isDefault());
        // focusWidget names the child that would get the focus within this window, so the check
        // holds even when the window is not the active one.
        EXPECT_EQ(f.focusWidget(), f.DruckBtn);
        EXPECT_EQ(f.KopienEdit->minimum(), 1);
        EXPECT_EQ(f.KopienEdit->maximum(), 999);
        QStringList beschriftungen;
        for (const QLabel* l : f.findChildren<QLabel*>())
            if (l->buddy()) beschriftungen << l->text();
        EXPECT_EQ(
            beschriftungen,
            QStringList({"&Linker Rand:", "&Oberer Rand:", "&Breite:", "&Höhe:", "&Kopien:"}));
    });
}

TEST(DruckForm, AWideViewOpensWithTheHeightOfItsRatio) {
    DruckBett bett;
    bett.oeffnen(16.0 / 9.0, [&] {
        EXPECT_EQ(bett.form.LiRandEdit->text(), "2,0");
        EXPECT_EQ(bett.form.ObRandEdit->text(), "2,0");
        EXPECT_EQ(bett.form.BreiteEdit->text(), "17,0");
        EXPECT_EQ(bett.form.HoeheEdit->text(), "9,6"); // 17 / 1.7778 = 9.5625
        EXPECT_TRUE(bett.form.SeitRatio->isChecked());
        EXPECT_EQ(bett.form.KopienEdit->value(), 1);
    });
}

TEST(DruckForm, TypingASizeCouplesTheOtherSettingItFromTheProgramDoesNot) {
    DruckBett bett;
    bett.oeffnen(2.0, [&] {
        TDruckForm& f = bett.form;
        // The ratio is width to height, here 2: 12 / 2 gives "6,0", and in the other direction 4,5
        // × 2 gives "9,0".
        bett.tippen(f.BreiteEdit, "12");
        EXPECT_EQ(f.HoeheEdit->text(), "6,0");
        bett.tippen(f.HoeheEdit, "4,5");
        EXPECT_EQ(f.BreiteEdit->text(), "9,0");
        f.BreiteEdit->setText("20,0");
        EXPECT_EQ(f.HoeheEdit->text(), "4,5") << "set from the program";
        bett.tippen(f.BreiteEdit, "-");
        EXPECT_EQ(f.HoeheEdit->text(), "4,5") << "no number yet";

        // Without the ratio switch the sizes are free; checking it by a click fits the height.
        f.SeitRatio->click();
        EXPECT_FALSE(f.SeitRatio->isChecked());
        // With the switch off the height keeps its 4,5. Checking it again takes the width as
        // given, so 10 / 2 makes the height "5,0".
        bett.tippen(f.BreiteEdit, "10");
        EXPECT_EQ(f.HoeheEdit->text(), "4,5");
        f.SeitRatio->click();
        EXPECT_EQ(f.HoeheEdit->text(), "5,0");
    });
}

TEST(DruckForm, TheValuesStayForTheNextOpeningAndTheRatioIsAppliedAgain) {
    DruckBett bett;
    bett.oeffnen(2.0, [&] {
        bett.tippen(bett.form.LiRandEdit, "3,5");
        bett.tippen(bett.form.BreiteEdit, "10");
        bett.form.KopienEdit->setValue(3);
    }); // cancelled
    // Cancelling still writes the fields back into `werte`; only the printing is dropped.
    EXPECT_EQ(bett.werte.LiRand, "3,5");
    EXPECT_EQ(bett.werte.Kopien, 3);
    bett.oeffnen(1.0, [&] {
        EXPECT_EQ(bett.form.LiRandEdit->text(), "3,5");
        // The width keeps the text as typed, "10" and not "10,0". The height is worked out anew
        // for the ratio 1, so the 5,0 of the first opening becomes "10,0".
        EXPECT_EQ(bett.form.BreiteEdit->text(), "10");
        EXPECT_EQ(bett.form.HoeheEdit->text(), "10,0");
        EXPECT_EQ(bett.form.KopienEdit->value(), 3);
    });
    EXPECT_TRUE(bett.gedruckt.empty());
}

TEST(DruckForm, PrinterInfoWithAndWithoutAPrinter) {
    DruckBett bett;
    bett.oeffnen(1.0, [&] { EXPECT_EQ(bett.form.DruckerInfo->text(), "- Kein Drucker -"); });
    bett.drucker = Druckerangabe{"Laser", "Raum 12"};
    int einrichtungen = 0;
    // Stands in for the printer setup and switches the printer while the dialog is open, so the
    // info text must be fetched again after the click. With an empty place the name stands alone,
    // without " an ".
    bett.druckplatz.einrichtungsDialog = [&](QPrinter&, QWidget*) {
        ++einrichtungen;
        bett.drucker = Druckerangabe{"Farbe", ""};
    };
    bett.oeffnen(1.0, [&] {
        EXPECT_EQ(bett.form.DruckerInfo->text(), "Laser an Raum 12");
        bett.form.DrEinrBtn->click();
        EXPECT_EQ(einrichtungen, 1);
        EXPECT_EQ(bett.form.DruckerInfo->text(), "Farbe");
    });
}

TEST(DruckForm, AWrongNumberIsReportedAndNothingIsPrinted) {
    DruckBett bett;
    bool nochOffen = false;
    bett.oeffnen(1.0, [&] {
        bett.tippen(bett.form.ObRandEdit, "zwei");
        bett.form.DruckBtn->click();
        // Noted inside the steps, because oeffnen closes the dialog right after them and it would
        // be hidden by the time of the check.
        nochOffen = bett.form.isVisible();
        EXPECT_EQ(bett.form.focusWidget(), bett.form.ObRandEdit);
    });
    EXPECT_TRUE(nochOffen);
    EXPECT_EQ(bett.ui.texte("fehler"),
              QStringList{"Ungültige Angabe für „Oberer Rand“: „zwei“.\r\n"
                          "Bitte geben Sie eine Zahl zwischen 0,0 und 200,0 cm ein."});
    EXPECT_TRUE(bett.gedruckt.empty());
    EXPECT_TRUE(bett.ui.texte("speichern").isEmpty()) << "no job was started";
}

TEST(DruckForm, WithoutAPrinterThePrintGoesIntoTheChosenPdf) {
    DruckBett bett;
    const QString pdf = bett.dir.filePath("ansicht.pdf");
    bett.ui.eingaben.push_back(pdf);
    const bool gedruckt = bett.oeffnen(16.0 / 9.0, [&] {
        bett.form.KopienEdit->setValue(2);
        bett.form.DruckBtn->click();
    });
    EXPECT_TRUE(gedruckt);
    EXPECT_FALSE(bett.form.isVisible());
    EXPECT_TRUE(bett.ui.texte("fehler").isEmpty());
    EXPECT_EQ(bett.ui.texte("speichern"), QStringList{Druckplatz::PdfTitel()});
    ASSERT_EQ(bett.gedruckt.size(), 1u);
    EXPECT_DOUBLE_EQ(bett.gedruckt[0].breiteCm, 17.0);
    // The printed height is the rounded 9,6 shown in the field, not the exact 17 / 1.7778 =
    // 9.5625.
    EXPECT_DOUBLE_EQ(bett.gedruckt[0].hoeheCm, 9.6);
    // A file makes no copies of its own: each of the two is a page.
    EXPECT_EQ(bett.kopien, 1);
    EXPECT_EQ(bett.seiten, 2);
    EXPECT_EQ(test::PdfSeitenzahl(pdf), 2);
    EXPECT_EQ(QDir(bett.dir.path()).entryList(QDir::Files), QStringList{"ansicht.pdf"});

    // The page: 17 × 9.6 cm at 2 cm from the left and top paper edges (0.2 mm per pixel).
    test::RechteckNahe(test::RotAufSeite(pdf), QRect(100, 100, 850, 480));
}

TEST(DruckForm, ACancelledPdfChoicePrintsNothingAndKeepsTheDialogOpen) {
    DruckBett bett;
    // An empty answer plays the user cancelling the file choice.
    bett.ui.eingaben.push_back(std::nullopt);
    bool nochOffen = false;
    const bool gedruckt = bett.oeffnen(1.0, [&] {
        bett.form.DruckBtn->click();
        nochOffen = bett.form.isVisible();
    });
    EXPECT_FALSE(gedruckt);
    EXPECT_TRUE(nochOffen);
    EXPECT_TRUE(bett.gedruckt.empty());
    EXPECT_TRUE(bett.ui.texte("fehler").isEmpty());
}

TEST(DruckForm, AJobThatCannotStartIsReportedAndLeavesNoFile) {
    DruckBett bett;
    const QString pdf = bett.dir.filePath("ansicht.pdf");
    bett.ui.eingaben.push_back(pdf);
    // Calls Zeigen directly because oeffnen always passes a drawing function that really prints,
    // while this one has to return false. The steps must therefore close a dialog that is still
    // open themselves.
    QTimer::singleShot(0, &bett.form, [&] {
        bett.form.DruckBtn->click();
        if (bett.form.isVisible()) bett.form.AbbrBtn->click();
    });
    const bool gedruckt = bett.form.Zeigen(
        1.0, "Hauptstädte", [](QPagedPaintDevice&, const Druckmasse&, int) { return false; });
    EXPECT_FALSE(gedruckt);
    EXPECT_EQ(bett.ui.texte("fehler"),
              QStringList{"Der Druckauftrag konnte nicht gestartet werden.\r\n"
                          "Bitte prüfen Sie den Drucker und seine Einrichtung."});
    // A PDF path had been chosen, yet the failed job must leave nothing in the folder, not even an
    // empty or half-written file.
    EXPECT_TRUE(QDir(bett.dir.path()).entryList(QDir::Files).isEmpty());
}
