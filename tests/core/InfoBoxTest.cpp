/*
 * Drives the real information box with real widgets: the password check, its size and place,
 * scrolling, and saving, copying and closing. A small test bed shows a main window of known
 * geometry, replaces the password dialog by scripted answers and takes messages and file names
 * from a fake interface. The tests then click buttons or send events and look at widgets,
 * clipboard and written files. Formatted text goes in as tags with CRLF line ends, and the output
 * must come out without the tags.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>

#include "core/ui/Druckplatz.h"
#include "core/ui/TInfoBoxForm.h"
#include "core/ui/TPasswortForm.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

// gtest finds this through argument-dependent lookup in QString's own namespace, the global one,
// so it would not be found inside the unnamed namespace below.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A main window with the box and a scripted password answer.
struct InfoBoxBett {
    // The order matters: the box is built from the three members before it and, as members are
    // destroyed in reverse, goes before them.
    FakeUiPort ui;
    QMainWindow haupt;
    Druckplatz druckplatz{ui};
    TInfoBoxForm box{ui, druckplatz, &haupt};
    std::vector<std::optional<QString>> antworten;
    int gefragt = 0;

    InfoBoxBett() {
        // A fixed place and size give the box a known corner to align with.
        haupt.setGeometry(100, 80, 1000, 700);
        haupt.show();
        // Stands in for the modal dialog, which would hold up the test until someone typed.
        box.passwortAbfrage = [this]() -> std::optional<QString> {
            ++gefragt;
            // A script that has run out acts like a cancelled dialog.
            if (antworten.empty()) return std::nullopt;
            // Copied before the erase, which would leave a reference to the first element
            // dangling.
            auto a = antworten.front();
            antworten.erase(antworten.begin());
            return a;
        };
    }
};

QString langerText(int zeilen) {
    QString t;
    for (int i = 0; i < zeilen; ++i)
        t += QStringLiteral("Zeile %1 mit <b>etwas</b> Text über die Römer\r\n").arg(i);
    return t;
}

} // namespace

// ---- Password ----

TEST(InfoBox, PasswordDecidesWhetherTheBoxOpens) {
    struct Fall {
        QString passwort;
        std::optional<QString> eingabe;
        bool offen;
        int fragen;
        QStringList fehler;
    };
    // A wrong password brings a message while a cancelled entry closes silently, though both count
    // as one question. The first row must not ask at all, so its scripted answer stays unused.
    const Fall faelle[] = {
        {"", std::nullopt, true, 0, {}},
        {"Geheim", QString("Geheim"), true, 1, {}},
        {"Geheim", QString("geheim"), false, 1, {"Das Passwort ist falsch."}}, // case counts
        {"Geheim", std::nullopt, false, 1, {}},                                // cancelled
    };
    for (const Fall& f : faelle) {
        InfoBoxBett bett;
        bett.antworten = {f.eingabe};
        EXPECT_EQ(bett.box.InfotextZeigen("Der Text", f.passwort), f.offen)
            << f.passwort.toStdString();
        EXPECT_EQ(bett.box.isVisible(), f.offen);
        EXPECT_EQ(bett.gefragt, f.fragen);
        EXPECT_EQ(bett.ui.texte("fehler"), f.fehler);
    }
}

TEST(InfoBox, InfoPointGivesTextAndPassword) {
    InfoBoxBett bett;
    ObjDataTyp punkt;
    punkt.Typ = 2;
    // The shown text comes from Cap and the password from BildKenn.
    punkt.Cap = "Geschützter Text";
    punkt.BildKenn = "Limes";
    bett.antworten = {QString("Limes")};
    EXPECT_TRUE(bett.box.InfotextZeigen(punkt));
    EXPECT_EQ(bett.gefragt, 1);
    EXPECT_EQ(bett.box.ausgabeText(), "Geschützter Text");
}

TEST(InfoBox, PasswordDialogStartsEmptyMaskedAndReturnsTheEntry) {
    TPasswortForm form;
    EXPECT_EQ(form.windowTitle(), "Bitte Passwort eingeben");
    EXPECT_EQ(form.PasswortEdit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.OkBtn->text(), "OK");
    EXPECT_EQ(form.AbbrechenBtn->text(), "Abbrechen");
    bool leerUndFokus = false;
    // Queued before abfragen, which blocks until a button is clicked; the timer fires once the
    // dialog's event loop runs.
    QTimer::singleShot(0, &form, [&] {
        leerUndFokus =
            form.PasswortEdit->text().isEmpty() && form.focusWidget() == form.PasswortEdit;
        QTest::keyClicks(form.PasswortEdit, "Geheim");
        form.OkBtn->click();
    });
    EXPECT_EQ(form.abfragen(), std::optional<QString>("Geheim"));
    EXPECT_TRUE(leerUndFokus);

    // The same form is used again on purpose, to show that "Geheim" from the first round is
    // cleared before the dialog shows.
    QTimer::singleShot(0, &form, [&] {
        leerUndFokus = form.PasswortEdit->text().isEmpty();
        QTest::keyClicks(form.PasswortEdit, "x");
        form.AbbrechenBtn->click();
    });
    EXPECT_EQ(form.abfragen(), std::nullopt);
    EXPECT_TRUE(leerUndFokus); // the previous entry is gone
}

// ---- Size, place, scrolling ----

TEST(InfoBox, ShortTextSizesTheBoxAndStandsTopRight) {
    InfoBoxBett bett;
    ASSERT_TRUE(bett.box.InfotextZeigen("Kurzer Text", ""));
    EXPECT_EQ(bett.box.windowTitle(), "Information");
    EXPECT_TRUE(bett.box.windowFlags() & Qt::WindowStaysOnTopHint);
    const QPixmap bild = bett.box.InfoBildLab->pixmap();
    // The picture is 30 pixels narrower than the scroll box around it.
    EXPECT_EQ(bild.width(), bett.box.ScrollBox1->width() - 30);
    EXPECT_LT(bett.box.height(), 200);
    // Measured on the outer frames, title bars included: 6 pixels in from the right edge and 6
    // below the top.
    EXPECT_EQ(bett.box.frameGeometry().right(), bett.haupt.frameGeometry().right() - 6);
    EXPECT_EQ(bett.box.frameGeometry().top(), bett.haupt.frameGeometry().top() + 6);
    EXPECT_EQ(bett.box.ScrollBox1->verticalScrollBar()->maximum(), 0); // all of it shows
}

TEST(InfoBox, LongTextIsCappedAndScrollsByKeysAndDragging) {
    InfoBoxBett bett;
    ASSERT_TRUE(bett.box.InfotextZeigen(langerText(60), ""));
    EXPECT_EQ(bett.box.height(), TInfoBoxForm::kMaxHoehe);
    QScrollBar* leiste = bett.box.ScrollBox1->verticalScrollBar();
    // Without a range to scroll the checks below would say nothing, so the test stops here.
    ASSERT_GT(leiste->maximum(), 0);
    EXPECT_EQ(leiste->value(), 0);

    // the wheel scrolls by the system's line count
    QWidget* sicht = bett.box.ScrollBox1->viewport();
    // -120 is one notch of a common wheel towards the user, which scrolls down.
    QWheelEvent rad(QPointF(50, 50), sicht->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(sicht, &rad);
    EXPECT_EQ(leiste->value(), QApplication::wheelScrollLines() * leiste->singleStep());
    // Back to the top, so that one page down lands exactly on the page step.
    leiste->setValue(0);

    QTest::keyClick(&bett.box, Qt::Key_PageDown);
    EXPECT_EQ(leiste->value(), leiste->pageStep());
    QTest::keyClick(&bett.box, Qt::Key_PageUp);
    EXPECT_EQ(leiste->value(), 0);

    QWidget* text = bett.box.InfoBildLab;
    // Dragging moves the text with the hand: from y = 300 up to 200 scrolls down by 100.
    QTest::mousePress(text, Qt::LeftButton, {}, QPoint(50, 300));
    EXPECT_EQ(text->cursor().shape(), Qt::ClosedHandCursor);
    // The move itself has no button of its own but reports the left one as held, which makes it a
    // drag.
    QMouseEvent zug(QEvent::MouseMove, QPointF(50, 200), text->mapToGlobal(QPointF(50, 200)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(text, &zug);
    EXPECT_EQ(leiste->value(), 100);
    QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(50, 200));
    EXPECT_NE(text->cursor().shape(), Qt::ClosedHandCursor);

    // opening again starts at the top
    ASSERT_TRUE(bett.box.InfotextZeigen(langerText(50), ""));
    EXPECT_EQ(leiste->value(), 0);
}

// ---- Output ----

TEST(InfoBox, SaveWritesTheStrippedTextAsRtfAndReportsFailures) {
    QTemporaryDir ordner;
    InfoBoxBett bett;
    ASSERT_TRUE(bett.box.InfotextZeigen("<b>Fett</B> und <I>schräg</i>\r\nZweite Zeile", ""));
    const QString pfad = ordner.filePath("info.rtf");
    // The fake interface hands this path to the save dialog as the user's choice.
    bett.ui.eingaben.push_back(pfad);
    bett.box.SaveBtn->click();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray rtf = datei.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    // RTF writes ä as an escape with its Windows-1252 code, e4.
    EXPECT_TRUE(rtf.contains("Fett und schr\\'e4g"));
    EXPECT_TRUE(rtf.contains("Zweite Zeile"));
    // RTF counts font sizes in half points, so 22 means 11 point.
    EXPECT_TRUE(rtf.contains("\\fs22"));
    // Bold is dropped as formatting and not merely as a tag.
    EXPECT_FALSE(rtf.contains("\\b "));
    EXPECT_FALSE(rtf.contains("<b>"));
    EXPECT_EQ(bett.ui.texte("speichern"), QStringList{"Infotext in Datei speichern"});
    EXPECT_TRUE(bett.ui.texte("fehler").isEmpty());

    // The folder "fehlt" does not exist, so the file cannot be opened and the user must be told.
    bett.ui.eingaben.push_back(ordner.filePath("fehlt/info.rtf"));
    bett.box.SaveBtn->click();
    ASSERT_EQ(bett.ui.texte("fehler").size(), 1);
    EXPECT_TRUE(bett.ui.texte("fehler")[0].startsWith("Die Datei \""));

    bett.ui.eingaben.push_back(std::nullopt); // cancelled: nothing happens
    bett.box.SaveBtn->click();
    // Still the one message from the failed save before; cancelling adds none.
    EXPECT_EQ(bett.ui.texte("fehler").size(), 1);
}

TEST(InfoBox, CopyPutsPlainAndRichTextOnTheClipboard) {
    InfoBoxBett bett;
    ASSERT_TRUE(bett.box.InfotextZeigen("<u>Wichtig</u>: Lies das.\r\nEnde", ""));
    bett.box.InClipBtn->click();
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    // The plain text loses its tags but keeps the CRLF between the lines.
    EXPECT_EQ(daten->text(), "Wichtig: Lies das.\r\nEnde");
    EXPECT_TRUE(daten->data("text/rtf").contains("\\fs22"));
    const auto dok = bett.box.ausgabeDokument();
    // One block per line of the text; the size of 11 points below agrees with the RTF above.
    EXPECT_EQ(dok->blockCount(), 2);
    EXPECT_EQ(dok->defaultFont().pointSize(), 11);
    EXPECT_FALSE(dok->defaultFont().bold());
}

TEST(InfoBox, CloseButtonHidesTheBox) {
    InfoBoxBett bett;
    ASSERT_TRUE(bett.box.InfotextZeigen("Text", ""));
    EXPECT_EQ(bett.box.SchliessenBtn->text(), "Schließen");
    EXPECT_EQ(bett.box.DruckBtn->text(), "Drucken...");
    // Closing only hides the box: it is a member of the test bed and can still be asked
    // afterwards.
    bett.box.SchliessenBtn->click();
    EXPECT_FALSE(bett.box.isVisible());
}
