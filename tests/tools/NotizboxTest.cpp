/*
 * Checks the note box from file reading up to the finished window. The first tests call
 * NotizAusDateiLesen on files written to a temporary folder; the others click the buttons of a
 * shown NotizboxForm. FakeUiPort takes the place of the user: answers and file paths are put in
 * before a click, and the titles and messages that came up are read afterwards. Printer query and
 * print dialog are replaced through function members of Druckplatz, so no real printer is needed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include "core/datei/Cp1252.h"
#include "core/datei/RtfLeser.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/modell/Dokument.h"
#include "core/ui/Druckplatz.h"
#include "support/FakeUiPort.h"
#include "support/QtPrinters.h"
#include "tools/Notizbox.h"
#include "tools/Notizdatei.h"
#include "tools/ui/NotizboxForm.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

// The file is closed when f goes out of scope, so the bytes are on disk before a caller opens the
// returned path. The check is an EXPECT because ASSERT can't be used in a function that returns a
// value.
QString ablegen(const QTemporaryDir& dir, const QString& name, const QByteArray& inhalt) {
    const QString pfad = dir.filePath(name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    return pfad;
}

} // namespace

TEST(Notizdatei, TextFilesInUtf8Or1252AndRtfWithItsFormats) {
    QTemporaryDir dir;
    struct Fall {
        const char* name;
        QByteArray inhalt;
        QString text;
    };
    // The content decides how a file is read, not its name: "{kein rtf}" stays plain text despite
    // its ending, while the .dat file is read as RTF. Bytes that are not valid UTF-8 are taken as
    // 1252, where 0x80 is the euro sign. The ANSI literal is split before the "e", since \xDFe
    // would be read as one hex escape.
    const Fall faelle[] = {
        {"utf-8.txt", "Grüße\r\nzweite Zeile\r\n", u"Grüße\nzweite Zeile\n"_qs},
        {"bom.txt", "\xEF\xBB\xBF\xC3\xA4", u"ä"_qs},
        {"ansi.txt",
         "Gr\xFC\xDF"
         "e \x80",
         u"Grüße €"_qs},
        {"kein-rtf.rtf", "{kein rtf}", "{kein rtf}"},
        {"notiz.dat", "{\\rtf1 {\\b fett}\\par zwei}", "fett\nzwei"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        FakeUiPort ui;
        QTextDocument notiz;
        EXPECT_TRUE(NotizAusDateiLesen(ablegen(dir, f.name, f.inhalt), notiz, ui));
        EXPECT_EQ(notiz.toPlainText(), f.text);
        EXPECT_TRUE(ui.texte().isEmpty());
    }
    FakeUiPort ui;
    QTextDocument notiz;
    ASSERT_TRUE(NotizAusDateiLesen(ablegen(dir, "f.rtf", "{\\rtf1 {\\b fett} normal}"), notiz, ui));
    // The first fragment of the first block is just "fett", because a change of format starts a
    // new fragment.
    EXPECT_EQ(notiz.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST(Notizdatei, AFileThatCannotBeReadLeavesTheNote) {
    QTemporaryDir dir;
    QByteArray zuGross(kNotizdateiGrenze + 1, 'x');
    // Four ways to fail: a missing file, a folder, one byte more than the limit, and RTF with 5000
    // groups nested in each other. In each case the old note must survive, so a reader may change
    // the document only once the reading has succeeded.
    const QString pfade[] = {
        dir.filePath("fehlt.txt"),
        dir.path(), // a folder
        ablegen(dir, "gross.txt", zuGross),
        ablegen(dir, "tief.rtf", "{\\rtf1 " + QByteArray(5000, '{') + "x"),
    };
    for (const QString& pfad : pfade) {
        SCOPED_TRACE(pfad.toStdString());
        FakeUiPort ui;
        QTextDocument notiz;
        notiz.setPlainText("bleibt");
        EXPECT_FALSE(NotizAusDateiLesen(pfad, notiz, ui));
        EXPECT_EQ(notiz.toPlainText(), "bleibt");
        EXPECT_EQ(ui.texte(), QStringList{TextNichtGelesen(pfad)});
        // The wait cursor must be taken back on the failing paths too, or it would stay on after
        // the message.
        EXPECT_EQ(ui.warteCursorTiefe, 0);
    }
}

namespace {

// The note box over a document in Times New Roman, on a machine without a printer.
class Notizbox : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so haupt, which form was given, goes before the
    // druckplatz, dok and ui that form refers to. Keep haupt below them.
    QTemporaryDir dir;
    FakeUiPort ui;
    Dokument dok;
    Druckplatz druckplatz{ui};
    std::unique_ptr<QWidget> haupt = std::make_unique<QWidget>();
    NotizboxForm* form = nullptr;

    void SetUp() override {
        // Font and printer query are set before the form is built and shown, because zeigen()
        // takes over the document's font.
        dok.Schriftart = "Times New Roman";
        druckplatz.druckerAbfrage = [] { return std::optional<Druckerangabe>(); };
        haupt->resize(800, 600);
        haupt->show();
        form = new NotizboxForm(dok, ui, druckplatz, haupt.get());
        form->zeigen();
        // A fatal failure in SetUp makes the framework skip the test body, so no test works on a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    QString text() const { return form->RichEdit1->toPlainText(); }
};

} // namespace

TEST_F(Notizbox, ItsControlsAndWhatTheyStartWith) {
    EXPECT_EQ(form->windowTitle(), "Notizbox");
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form->isWindow());
    EXPECT_FALSE(form->isModal());
    struct Box {
        QComboBox* box;
        QStringList eintraege;
        QString vorgabe;
    };
    QStringList breiten, hoehen;
    // Both ends are included: widths from 250 to 1200 give 20 entries, heights from 350 to 1000
    // give 14.
    for (int b = 250; b <= 1200; b += 50)
        breiten << QString::number(b);
    for (int h = 350; h <= 1000; h += 50)
        hoehen << QString::number(h);
    for (const Box& b : {Box{form->FontComboBox,
                             {"10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"},
                             "12"},
                         Box{form->FensterbreiteComboBox, breiten, "400"},
                         Box{form->FensterhoeheComboBox, hoehen, "350"}}) {
        QStringList l;
        for (int i = 0; i < b.box->count(); ++i)
            l << b.box->itemText(i);
        EXPECT_EQ(l, b.eintraege);
        EXPECT_EQ(b.box->currentText(), b.vorgabe);
    }
    EXPECT_EQ(form->size(), QSize(400, 350));
    EXPECT_EQ(form->DruckBtn->text(), "Drucken...");
    EXPECT_EQ(form->SaveBtn->text(), "Speichern...");
    EXPECT_EQ(form->InClipBtn->text(), "In Zwischenablage");
    EXPECT_EQ(form->LoeschenBtn->text(), "Löschen");
    EXPECT_EQ(form->EinfuegenLabel->text(), "Einfügen...");
    EXPECT_EQ(form->AusDateiBtn->text(), "aus Datei...");
    EXPECT_EQ(form->AusClipBtn->text(), "aus Zwischenablage");
    EXPECT_EQ(form->OKBtn->text(), "Schließen");
    // Centred on the screen the first time; the focus on "Schließen", the document's font.
    const QRect mitte = form->screen()->availableGeometry();
    EXPECT_LE((form->frameGeometry().center() - mitte.center()).manhattanLength(), 8);
    // Where the platform doesn't activate the window, no widget has the real focus. focusWidget()
    // of the form still names the child that would get it.
    EXPECT_TRUE(form->OKBtn->hasFocus() || QApplication::focusWidget() == form->OKBtn ||
                form->focusWidget() == form->OKBtn);
    EXPECT_EQ(form->RichEdit1->document()->defaultFont().family(), "Times New Roman");
    EXPECT_EQ(form->RichEdit1->document()->defaultFont().pointSize(), 12);
}

TEST_F(Notizbox, TheBoxesSetFontSizeAndWindowSizeAndTheNoteOutlivesClosing) {
    form->RichEdit1->setPlainText("Hefte mitbringen");
    // Each of these changes takes effect at once through the box's signal; there is no button to
    // apply them.
    form->FontComboBox->setCurrentText("16");
    form->FensterbreiteComboBox->setCurrentText("600");
    form->FensterhoeheComboBox->setCurrentText("500");
    EXPECT_EQ(form->size(), QSize(600, 500));
    // At the narrowest width the boxes' labels still show whole.
    form->FensterbreiteComboBox->setCurrentText("250");
    EXPECT_EQ(form->width(), 250);
    // Lets pending layout work finish, otherwise the label widths could still be those of the
    // wider window.
    QCoreApplication::processEvents();
    // Only a label with a buddy belongs to one of the boxes; the others may be narrower than their
    // text.
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->buddy()) EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
    form->FensterbreiteComboBox->setCurrentText("600");
    // Reading the format of the existing fragment shows that the size reaches text already in the
    // note, not just what is typed later.
    const QTextCharFormat cf = form->RichEdit1->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(cf.fontPointSize(), 16.0);

    const QPoint lage = form->pos();
    form->OKBtn->click();
    EXPECT_FALSE(form->isVisible());
    // The document's font changes meanwhile: the next activation takes it, the text stays.
    dok.Schriftart = "Courier New";
    // Showing again must neither centre the window nor reset the boxes; only the font is taken
    // anew from the document.
    form->zeigen();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(text(), "Hefte mitbringen");
    EXPECT_EQ(form->FontComboBox->currentText(), "16");
    EXPECT_EQ(form->size(), QSize(600, 500));
    EXPECT_EQ(form->pos(), lage);
    EXPECT_EQ(form->RichEdit1->document()->defaultFont().family(), "Courier New");
}

TEST_F(Notizbox, OpeningAFileAsksOnlyWhenTheNoteHoldsText) {
    const QString datei = ablegen(dir, "notiz.rtf", "{\\rtf1 {\\i kursiv} aus Datei}");
    // Empty note: no question, the open dialog, the file replaces the note.
    ui.eingaben = {datei};
    form->AusDateiBtn->click();
    EXPECT_EQ(text(), "kursiv aus Datei");
    // texte() also lists the titles of file dialogs, so a single entry proves that no question
    // came before it.
    EXPECT_EQ(ui.texte(), QStringList{"Text- oder RTF-Datei öffnen"});

    // A note with text: the question; No keeps the note and opens no dialog.
    form->RichEdit1->setPlainText("Meine Notiz");
    // Cleared so that the next check sees the texts of this click alone.
    ui.meldungen.clear();
    ui.bestaetigungen = {false};
    form->AusDateiBtn->click();
    EXPECT_EQ(text(), "Meine Notiz");
    EXPECT_EQ(ui.texte(), QStringList{TextNotizErsetzen()});
    EXPECT_TRUE(TextNotizErsetzen().contains("ersetzt.\r\nMöchten Sie fortfahren?"));

    // Yes: replaced; a file that cannot be read leaves the note.
    ui.meldungen.clear();
    // Two answers for two clicks, as the note holds text both times. The paths are used in the
    // same order: first the good file, then the missing one.
    ui.bestaetigungen = {true, true};
    ui.eingaben = {datei, dir.filePath("fehlt.rtf")};
    form->AusDateiBtn->click();
    EXPECT_EQ(text(), "kursiv aus Datei");
    form->AusDateiBtn->click();
    EXPECT_EQ(text(), "kursiv aus Datei");
    // Filtered to errors, because the two questions and dialog titles are recorded as well.
    EXPECT_EQ(ui.texte("fehler"), QStringList{TextNichtGelesen(dir.filePath("fehlt.rtf"))});
}

TEST_F(Notizbox, DeletingAsksFirst) {
    form->RichEdit1->setPlainText("Tafeldienst: Anna");
    // The answers are used up in order: the first click is refused, the second confirmed.
    ui.bestaetigungen = {false, true};
    form->LoeschenBtn->click();
    EXPECT_EQ(text(), "Tafeldienst: Anna");
    form->LoeschenBtn->click();
    EXPECT_EQ(text(), "");
    EXPECT_EQ(ui.texte(), (QStringList{"Notiz wirklich löschen?", "Notiz wirklich löschen?"}));
}

TEST_F(Notizbox, CopyingPutsRichAndPlainTextOnTheClipboardAndPastingInsertsAtTheCursor) {
    form->RichEdit1->setHtml("<b>fett</b> und normal");
    QTextCursor c = form->RichEdit1->textCursor();
    // Selects only the "et" of "fett". The clipboard must nevertheless get the whole note, and the
    // selection must be gone afterwards.
    c.setPosition(1);
    c.setPosition(3, QTextCursor::KeepAnchor);
    form->RichEdit1->setTextCursor(c);
    form->InClipBtn->click();
    // The clipboard owns this object and may drop it when its content changes, so it is read
    // completely before setText() below.
    const QMimeData* m = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text(), "fett und normal");
    const RtfText rtf = RtfLesen(m->data("text/rtf"));
    ASSERT_FALSE(rtf.fehler);
    ASSERT_FALSE(rtf.absaetze.isEmpty());
    // value(0) gives a default run when there is none, so a missing run fails the check instead of
    // reading past the end.
    EXPECT_TRUE(rtf.absaetze[0].laeufe.value(0).format.fett);
    EXPECT_FALSE(form->RichEdit1->textCursor().hasSelection());

    QApplication::clipboard()->setText("eingefügt ");
    c = form->RichEdit1->textCursor();
    c.setPosition(0);
    form->RichEdit1->setTextCursor(c);
    form->AusClipBtn->click();
    EXPECT_EQ(text(), "eingefügt fett und normal");
}

TEST_F(Notizbox, SavingWritesRtfThatReadsBackAndPrintingGoesToTheJobNotiz) {
    form->RichEdit1->setHtml("<u>Ausflug</u> am Freitag");
    const QString ziel = dir.filePath("notiz.rtf");
    ui.eingaben = {ziel};
    form->SaveBtn->click();
    EXPECT_EQ(ui.texte(), QStringList{"Notiz in Datei speichern"});
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Reads the saved file with the program's own RTF reader, so the check covers the formats and
    // not the exact bytes.
    const RtfText t = RtfLesen(f.readAll());
    ASSERT_FALSE(t.fehler);
    ASSERT_EQ(t.absaetze.size(), 1);
    EXPECT_EQ(t.absaetze[0].laeufe.value(0).text, "Ausflug");
    EXPECT_TRUE(t.absaetze[0].laeufe.value(0).format.unterstrichen);

    // Printed after the print dialog as the job "Notiz"; without a printer into a PDF file.
    QString job;
    druckplatz.druckerAbfrage = [] { return std::optional<Druckerangabe>({"Laser", ""}); };
    // The substitute dialog notes the job name and returns false, which ends the printing there.
    // The name must therefore be set on the printer before the dialog opens.
    druckplatz.druckDialog = [&job](QPrinter& p, QWidget*) {
        job = p.docName();
        return false;
    };
    form->DruckBtn->click();
    EXPECT_EQ(job, "Notiz");
    // With the printer gone again, the same button asks for a file name and writes a PDF there.
    druckplatz.druckerAbfrage = [] { return std::optional<Druckerangabe>(); };
    const QString pdf = dir.filePath("notiz.pdf");
    ui.meldungen.clear();
    ui.eingaben = {pdf};
    form->DruckBtn->click();
    EXPECT_EQ(ui.texte(), QStringList{Druckplatz::PdfTitel()});
    QFile p(pdf);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_TRUE(p.readAll().startsWith("%PDF"));
}

TEST_F(Notizbox, TheEditorSaysWhenItHasTheFocus) {
    QList<bool> meldungen;
    QObject::connect(form, &NotizboxForm::editorFokus, [&](bool hat) { meldungen << hat; });
    // Focus events reach a widget only in the active window, and the short waits let them be
    // delivered.
    form->activateWindow();
    form->RichEdit1->setFocus();
    QTest::qWait(10);
    form->OKBtn->setFocus();
    QTest::qWait(10);
    // Exactly one notice per change, in order; a repeated or missing one fails.
    EXPECT_EQ(meldungen, (QList<bool>{true, false}));
}
