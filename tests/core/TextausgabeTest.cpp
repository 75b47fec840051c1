/*
 * Clicks the buttons of a rich-text view and checks what reaches the disk or the user. The test
 * bed replaces the printer query and the print dialog of the printing place, and the fake UI
 * answers file prompts from a queue that must be filled before the click. Without a printer,
 * printing asks for a PDF file; with one, the print dialog decides. Saving writes RTF. Failed
 * output must be reported, and a full disk must leave the old file as it was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include "core/ui/Druckplatz.h"
#include "core/ui/RichTextAnsicht.h"
#include "support/FakeUiPort.h"
#include "support/Platzmangel.h"
#include "support/QtPrinters.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

// A rich-text view on a printing place whose printer and print dialog the test decides.
struct AusgabeBett {
    // The order of these members matters: the printing place takes the UI and the view takes both,
    // so they are built in this order and destroyed in reverse.
    FakeUiPort ui;
    Druckplatz druckplatz{ui};
    RichTextAnsicht ansicht{ui, druckplatz, {"Notiz", "Notiz speichern", "Kopieren"}};
    // Empty means no printer. The hook reads it at the time of the call, so a test may set it
    // after construction.
    std::optional<Druckerangabe> drucker;
    int dialoge = 0;
    QString dialogJob;
    // Answers like a cancelled dialog unless a test replaces it.
    std::function<bool(QPrinter&)> dialogAntwort = [](QPrinter&) { return false; };
    QTemporaryDir dir;

    // The hooks hold a pointer to this object, so a bed must stay where it was built and not be
    // copied or moved.
    AusgabeBett() {
        druckplatz.druckerAbfrage = [this] { return drucker; };
        druckplatz.druckDialog = [this](QPrinter& p, QWidget*) {
            ++dialoge;
            dialogJob = p.docName();
            return dialogAntwort(p);
        };
        auto dok = std::make_unique<QTextDocument>();
        dok->setPlainText("Erste Zeile\nZweite Zeile");
        ansicht.dokumentSetzen(std::move(dok));
    }
    // A file that cannot be opened reads as empty, so a missing PDF fails the check for its "%PDF"
    // start instead of crashing the test.
    QByteArray lesen(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST(Textausgabe, WithoutAPrinterTheJobGoesIntoAChosenPdfFile) {
    AusgabeBett bett;
    EXPECT_EQ(bett.druckplatz.druckerInfo(), "- Kein Drucker -");
    const QString pfad = bett.dir.filePath("notiz.pdf");
    bett.ui.eingaben.push_back(pfad);
    bett.ansicht.leiste->DruckBtn->click();
    EXPECT_EQ(bett.dialoge, 0) << "no print dialog without a printer";
    EXPECT_EQ(bett.ui.texte("speichern"), QStringList{Druckplatz::PdfTitel()});
    EXPECT_TRUE(bett.lesen(pfad).startsWith("%PDF"));
    // The finished PDF is the only file in the folder, so no temporary file stays behind.
    EXPECT_EQ(QDir(bett.dir.path()).entryList(QDir::Files), QStringList{"notiz.pdf"});

    bett.ui.eingaben.push_back(std::nullopt); // cancelled: nothing is written
    bett.ansicht.leiste->DruckBtn->click();
    EXPECT_EQ(QDir(bett.dir.path()).entryList(QDir::Files), QStringList{"notiz.pdf"});
    // Cancelling the prompt is no failure and must stay silent.
    EXPECT_TRUE(bett.ui.texte("fehler").isEmpty());
}

TEST(Textausgabe, APdfFileThatCannotBeWrittenIsReported) {
    AusgabeBett bett;
    // The folder "fehlt" is not created, so the file cannot be opened for writing.
    const QString pfad = bett.dir.filePath("fehlt/notiz.pdf");
    bett.ui.eingaben.push_back(pfad);
    bett.ansicht.leiste->DruckBtn->click();
    ASSERT_EQ(bett.ui.texte("fehler").size(), 1);
    EXPECT_TRUE(bett.ui.texte("fehler")[0].startsWith("Die Datei \"" + pfad));
    EXPECT_TRUE(QDir(bett.dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(Textausgabe, WithAPrinterThePrintDialogComesFirstWithTheJobTitle) {
    AusgabeBett bett;
    bett.drucker = Druckerangabe{"Laser", "Raum 12"};
    EXPECT_EQ(bett.druckplatz.druckerInfo(), "Laser an Raum 12");
    bett.ansicht.leiste->DruckBtn->click(); // cancelled in the dialog
    EXPECT_EQ(bett.dialoge, 1);
    EXPECT_EQ(bett.dialogJob, "Notiz");
    // A cancelled dialog ends the job; it does not fall back to the PDF prompt used without a
    // printer.
    EXPECT_TRUE(bett.ui.texte("speichern").isEmpty());

    // The dialog's own "print to file" choice.
    const QString pfad = bett.dir.filePath("aus-dialog.pdf");
    // Stands in for a user who picks a file in the dialog: it redirects the printer it is given
    // and accepts, and the job must then follow that setting.
    bett.dialogAntwort = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pfad);
        return true;
    };
    bett.ansicht.leiste->DruckBtn->click();
    EXPECT_EQ(bett.dialoge, 2);
    EXPECT_TRUE(bett.lesen(pfad).startsWith("%PDF"));
    EXPECT_TRUE(bett.ui.texte("fehler").isEmpty());
}

TEST(Textausgabe, TheViewPrintsSavesAndCopiesWhatItShows) {
    AusgabeBett bett;
    EXPECT_EQ(bett.ansicht.RichEdit1->toPlainText(), "Erste Zeile\nZweite Zeile");
    EXPECT_TRUE(bett.ansicht.RichEdit1->isReadOnly());
    EXPECT_EQ(bett.ansicht.leiste->InClipBtn->text(), "Kopieren");
    // Built from the document on display, to serve as the yardstick for the save below: the file
    // must match its RTF byte for byte.
    const Textausgabe a = AusgabeVonDokument(*bett.ansicht.RichEdit1->document());
    EXPECT_EQ(a.klartext, "Erste Zeile\nZweite Zeile");
    EXPECT_EQ(a.dokument->toPlainText(), a.klartext);
    EXPECT_TRUE(a.rtf.startsWith("{\\rtf1"));

    const QString pfad = bett.dir.filePath("notiz.rtf");
    bett.ui.eingaben.push_back(pfad);
    bett.ansicht.leiste->SaveBtn->click();
    EXPECT_EQ(bett.ui.texte("speichern"), QStringList{"Notiz speichern"});
    EXPECT_EQ(bett.lesen(pfad), a.rtf);
}

TEST(Textausgabe, APdfFileOnAFullDiskKeepsTheOldFile) {
    for (const auto art :
         {test::Platzmangel::VollesDateisystem, test::Platzmangel::Dateigroessengrenze}) {
        test::VollerOrdner ordner(art);
        if (!ordner.verfuegbar()) continue;
        SCOPED_TRACE(int(art));
        AusgabeBett bett;
        const QByteArray alt = "die alte Notiz";
        ordner.dateiAnlegen("notiz.pdf", alt);
        bett.ui.eingaben.push_back(ordner.pfad("notiz.pdf"));
        // The old PDF and the answer to the prompt are in place by now; the shortage starts just
        // before the click and ends before anything is checked.
        ordner.voll(200);
        bett.ansicht.leiste->DruckBtn->click();
        ordner.frei();
        EXPECT_EQ(bett.lesen(ordner.pfad("notiz.pdf")), alt);
        ASSERT_EQ(bett.ui.texte("fehler").size(), 1);
        EXPECT_TRUE(
            bett.ui.texte("fehler")[0].contains("Auf dem Datenträger ist nicht genug Platz."))
            << bett.ui.texte("fehler")[0].toStdString();
        // Besides the untouched old file, no partly written one may remain.
        EXPECT_EQ(QDir(ordner.pfad(QString())).entryList(QDir::Files), QStringList{"notiz.pdf"});
    }
}
