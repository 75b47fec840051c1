/*
 * Drives the mail options dialog through its public widgets. One test reads the captions and grabs
 * the painted labels, the other runs waehlen() twice on one form to see what it returns and what
 * it keeps. As waehlen() returns only when the dialog is finished, the clicks are queued through
 * imDialog before the call.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "support/QtPrinters.h"
#include "tools/ui/MailForm.h"

using namespace kreidolin;

namespace {

// Runs the steps once the dialog is open.
void imDialog(MailForm& f, const std::function<void()>& schritte) {
    // The zero timer fires when the event loop next runs, which is inside waehlen(). The steps are
    // captured by value because imDialog has returned by then.
    QTimer::singleShot(0, &f, [&f, schritte] {
        ASSERT_TRUE(f.isVisible());
        schritte();
    });
}

} // namespace

TEST(MailForm, TheOptionsTheirNoteAndPictures) {
    MailForm f;
    EXPECT_EQ(f.windowTitle(), "Dokument per E-Mail versenden");
    EXPECT_EQ(f.MailGroup->title(), " Versandoptionen ");
    EXPECT_EQ(f.Option[0]->text(), " nur &Dokument versenden ");
    EXPECT_EQ(f.Option[1]->text(),
              " Dokument und Kreidolin-&Basissystem (exe) zusammen versenden ");
    EXPECT_EQ(f.Option[2]->text(),
              " Dokument und Kreidolin-Basissystem (&zip) zusammen versenden ");
    EXPECT_TRUE(f.Option[0]->isChecked());
    EXPECT_EQ(f.findChild<QLabel*>("HinweisLabel")->text(),
              "(der Empfänger benötigt das Kreidolin-Basissystem oder das Autorensystem, um die "
              "Datei öffnen zu können)");
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The pictures as they are drawn: white on red, black on yellow.
    struct Bild {
        const char* name;
        const char* text;
        QColor schrift, grund;
    };
    for (const Bild& b : {Bild{"PlusBild1", " + ", Qt::black, Qt::white},
                          Bild{"ExeBild", " EXE ", Qt::white, QColor(0xd0, 0x10, 0x10)},
                          Bild{"ZipBild", " ZIP ", Qt::black, QColor(0xff, 0xe0, 0x00)}}) {
        SCOPED_TRACE(b.name);
        auto* l = f.findChild<QLabel*>(b.name);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->text(), b.text);
        const QImage bild = l->grab().toImage();
        // The texts begin with a blank, so x = 3 at half height hits the ground and not a letter.
        EXPECT_EQ(bild.pixelColor(3, bild.height() / 2), b.grund);
        bool schrift = false;
        // Smoothed glyph edges are mixed colours, so one pixel of the pure text colour is enough.
        for (int x = 0; x < bild.width() && !schrift; ++x)
            for (int y = 0; y < bild.height() && !schrift; ++y)
                schrift = bild.pixelColor(x, y) == b.schrift;
        EXPECT_TRUE(schrift);
    }
    f.hide();
    EXPECT_EQ(f.OKBtn->text(), "OK");
    EXPECT_EQ(f.AbbrBtn->text(), "Abbrechen");
}

TEST(MailForm, OkGivesTheChoiceWhichStaysForTheNextOpening) {
    MailForm f;
    imDialog(f, [&f] {
        f.Option[2]->click();
        f.OKBtn->click();
    });
    EXPECT_EQ(f.waehlen(), Versandoption::MitZip);
    imDialog(f, [&f] {
        // The same form is opened again, so the third option is still checked from the first run.
        EXPECT_TRUE(f.Option[2]->isChecked());
        EXPECT_TRUE(f.OKBtn->hasFocus());
        f.AbbrBtn->click();
    });
    EXPECT_EQ(f.waehlen(), std::nullopt);
}
