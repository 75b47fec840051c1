/*
 * Operates the worksheet window and its print dialog through their real widgets and checks the
 * preview, saved files, clipboard and PDF. The helper loads a sample, builds its scene and reports
 * that there is no printer. Both dialogs block while they are open, so a test's steps are queued
 * on a zero timer before the dialog is shown and run inside its event loop. What closing the
 * window writes back is checked after oeffnen has returned.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "core/datei/DokumentDatei.h"
#include "core/ui/Druckplatz.h"
#include "support/FakeUiPort.h"
#include "support/PdfSeite.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szenenaufbau.h"
#include "worksheet/ui/TArbblattDruckForm.h"
#include "worksheet/ui/TArbeitsblattForm.h"

using namespace kreidolin;

namespace {

// The worksheet window on a sample, without a printer; each opening runs the test's steps
// while the window is up and closes it.
struct Fenster {
    // The order of the members matters: the form is constructed from the document, scene, builder,
    // print place and port above it, and it is destroyed before them.
    test::FakeUiPort ui;
    Druckplatz druckplatz{ui};
    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau{dok, szene};
    TArbeitsblattForm form{
        dok, szene, aufbau, druckplatz, ui, nullptr, QLocale(QLocale::German, QLocale::Germany)};
    QTemporaryDir dir;

    explicit Fenster(const char* probe) {
        // Answering with an empty optional makes the tests independent of the printers installed
        // on the machine.
        druckplatz.druckerAbfrage = [] { return std::optional<Druckerangabe>(); };
        LernansichtLeseschritte schritte(aufbau);
        EXPECT_TRUE(DokumentLesen(dok, QStringLiteral(KREIDOLIN_BINARY_DIR "/samples/") + probe,
                                  false, 0, ui, schritte));
        aufbau.SzeneAufbauen();
    }
    void oeffnen(const std::function<void()>& schritte) {
        // Has to be queued before Zeigen, which returns only when the window is closed. The steps
        // are copied into the timer's function, and &form as context drops the call if the form is
        // gone.
        QTimer::singleShot(0, &form, [this, schritte] {
            schritte();
            // The steps may have closed the window themselves; otherwise it is closed here so that
            // Zeigen returns.
            if (form.isVisible()) form.OKBtn->click();
        });
        form.Zeigen();
    }
};

} // namespace

TEST(ArbeitsblattForm, VorgabenUndJedeAenderungRendert) {
    Fenster f("Sachunterricht/Sonnenblume.kdl");
    // Set before opening, because the window takes the task text over when it is shown.
    f.dok.Header.ABAufgabe = "Aufgabe: Beschrifte!";
    f.oeffnen([&] {
        TArbeitsblattForm& w = f.form;
        EXPECT_EQ(w.windowTitle(), "Arbeitsblatt");
        EXPECT_EQ(w.KaestchengroesseCombo->currentText(), "110 %");
        EXPECT_EQ(w.SpaltenComboBox->currentText(), "1");
        EXPECT_EQ(w.BasisbildGroesse->text(), "100,0");
        EXPECT_EQ(w.TitelEdit->text(), f.dok.Header.titel);
        EXPECT_EQ(w.AufgMemo->toPlainText(), "Aufgabe: Beschrifte!");
        EXPECT_TRUE(w.ABNameBox->isChecked() && !w.ABFachBox->isChecked());
        EXPECT_TRUE(w.Typ0Pan->isVisibleTo(&w));
        EXPECT_FALSE(w.Typ2Pan->isVisibleTo(&w));
        EXPECT_EQ(w.vorschau().size(), QSize(1001, 1625));
        // This copy keeps the old preview, so the comparison after the click sees two different
        // pictures.
        const QImage vorher = w.vorschau();
        w.ABNameBox->click();
        EXPECT_NE(w.vorschau(), vorher);
        w.AufgMemo->setPlainText("Neu");
        w.HoverPanel1->click();
        EXPECT_EQ(w.MaxFontSize->value(), 1);
        w.BasisbildX->setText("25,0");
        // setText does not emit editingFinished, so the signal is sent by hand. The handler then
        // limits 25,0 to 20,0.
        emit w.BasisbildX->editingFinished();
        EXPECT_EQ(w.BasisbildX->text(), "20,0");
        w.BasisbildGroesseMinusBtn->click();
        EXPECT_EQ(w.BasisbildGroesse->text(), "99,0");
    });
    // Closing writes the task text back.
    EXPECT_EQ(f.dok.Header.ABAufgabe, "Neu");
    // The settings text keeps a decimal point although the window shows a comma: 20,0 is stored as
    // 20.0.
    EXPECT_EQ(ArbeitsblattText(f.form.sitzung().einstellungen), "110 %|1|1|1|1|20.0|0.0|99.0|0|0|");
}

TEST(ArbeitsblattForm, ExportNurEmfUndWmf) {
    Fenster f("Sachunterricht/Sonnenblume.kdl");
    // The upper-case extension checks that case does not matter when the format is chosen.
    const QString falsch = f.dir.filePath("blatt.png"), wmf = f.dir.filePath("blatt.WMF");
    f.ui.eingaben.push_back(falsch);
    f.ui.eingaben.push_back(wmf);
    f.oeffnen([&] {
        f.form.SaveBtn->click();
        f.form.SaveBtn->click();
    });
    EXPECT_EQ(f.ui.texte("fehler"),
              QStringList{"Speichern fehlgeschlagen wegen ungültiger Dateinamenserweiterung."});
    EXPECT_FALSE(QFile::exists(falsch));
    QFile datei(wmf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.read(4) == QByteArray("\xD7\xCD\xC6\x9A", 4));
}

TEST(ArbeitsblattForm, TitelEntfernenFragt) {
    Fenster f("Sachunterricht/Sonnenblume.kdl");
    // The first question is declined and the title stays. Two more clicks lead to the second
    // question, which is confirmed and empties the line; the fourth click brings the title back
    // without asking. Four clicks thus cause two questions.
    f.ui.bestaetigungen = {false, true};
    f.oeffnen([&] {
        f.form.TitelCheck->click();
        EXPECT_EQ(f.form.TitelEdit->text(), f.dok.Header.titel);
        f.form.TitelCheck->click();
        f.form.TitelCheck->click();
        EXPECT_TRUE(f.form.TitelEdit->text().isEmpty());
        f.form.TitelCheck->click();
        EXPECT_EQ(f.form.TitelEdit->text(), f.dok.Header.titel);
    });
    EXPECT_EQ(f.ui.texte("bestaetigung"),
              QStringList({"Titelzeile ganz entfernen?", "Titelzeile ganz entfernen?"}));
}

TEST(ArbeitsblattForm, QuerDruckTauschtFelderWaehrendDesDialogs) {
    Fenster f("Sachunterricht/Sonnenblume.kdl");
    QStringList gezeigt;
    f.oeffnen([&] {
        f.form.OrientGruppe->button(1)->click();
        TArbblattDruckForm& d = f.form.druckForm();
        // Queued before the click on DruckBtn, which does not return while the print dialog is
        // open. The texts are copied out before the dialog is cancelled and compared later.
        QTimer::singleShot(0, &d, [&] {
            gezeigt = {d.windowTitle(),      d.OrientLab->text(),  d.LiRandEdit->text(),
                       d.ObRandEdit->text(), d.BreiteEdit->text(), d.HoeheEdit->text(),
                       d.DruckerInfo->text()};
            d.AbbrBtn->click();
        });
        f.form.DruckBtn->click();
    });
    EXPECT_EQ(gezeigt, QStringList({"Arbeitsblatt drucken", "Ausdruck erfolgt im Querformat", "1,4",
                                    "2,2", "26,8", "16,5", "- Kein Drucker -"}));
}

TEST(ArbeitsblattForm, ZwischenablageAlsMetafile) {
    Fenster f("Sachunterricht/Sonnenblume.kdl");
    f.oeffnen([&] { f.form.InClipBtn->click(); });
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    // The length is given explicitly because a C string would end at the first zero byte.
    EXPECT_TRUE(daten->data("image/emf").startsWith(QByteArray("\x01\0\0\0", 4)));
    EXPECT_TRUE(daten->data("image/svg+xml").contains("viewBox=\"0 0 1001 1625\""));
    EXPECT_EQ(qvariant_cast<QImage>(daten->imageData()).size(), QSize(1001, 1625));
}

TEST(ArbeitsblattForm, DruckOhneDruckerAlsPdfImQuerformat) {
    Fenster f("Sachunterricht/Sonnenblume.kdl");
    const QString pdf = f.dir.filePath("blatt.pdf");
    // Without a printer the print button asks for a file name and writes a PDF; this is the answer
    // to that question.
    f.ui.eingaben.push_back(pdf);
    f.oeffnen([&] {
        f.form.OrientGruppe->button(1)->click();
        TArbblattDruckForm& d = f.form.druckForm();
        QTimer::singleShot(0, &d, [&] { d.DruckBtn->click(); });
        f.form.DruckBtn->click();
    });
    EXPECT_TRUE(f.ui.texte("fehler").isEmpty()) << f.ui.texte("fehler").join('|').toStdString();
    const QImage seite = test::PdfSeiteRendern(pdf, 50);
    ASSERT_FALSE(seite.isNull());
    EXPECT_GT(seite.width(), seite.height());
    // The sheet starts 1,4 cm from the left and 2,2 cm from the top edge, landscape exchanged.
    const QRect dunkel = test::Umgrenzung(seite, [](QRgb p) { return qGray(p) < 128; });
    // The page is rendered at 50 dots per inch, so 1,4 cm are about 27.6 pixels and 2,2 cm about
    // 43.3. The tolerance of 3 pixels is about 1.5 mm.
    EXPECT_NEAR(dunkel.left(), 1.4 / 2.54 * 50, 3);
    EXPECT_NEAR(dunkel.top(), 2.2 / 2.54 * 50, 3);
}
