/*
 * Checks the document properties on two levels: the texts computed from a header and its file on
 * disk, then the modal window that displays them. The first three tests call free functions and
 * open no window. The German locale is passed in explicitly, so the expected numbers and dates do
 * not follow the machine's settings. The window tests queue their checks with imFenster before
 * they call zeigen, because zeigen returns only after the window has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/modell/Dokument.h"
#include "properties/Dokumenteigenschaften.h"
#include "properties/ui/ProjektInfoForm.h"
#include "support/QtPrinters.h"

using namespace kreidolin;

namespace {

const QLocale kDeutsch(QLocale::German, QLocale::Germany);

// A document with every field the window shows, saved as a file of 12 345 bytes.
Dokument beispiel(const QString& datei) {
    QFile f(datei);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // A size above 999 makes the German group separator show: 12345 becomes "12.345 Bytes".
    f.write(QByteArray(12345, 'x'));
    f.close();
    Dokument d;
    d.Header.Dateiname = datei;
    d.Header.DokTyp = 0;
    d.Header.titel = "Teile der Pflanze";
    d.Header.autor = "Frau Berger";
    d.Header.bemerkung = "Klasse 3\r\nSachunterricht";
    // This and the other choices are indexes counted from 0: 1 picks the letters here, and the
    // alignments 1 and 2 further down come out as "mittig" and "rechtsbündig".
    d.Header.NumArt = 1;
    d.Header.GeordnetArt = 1;
    d.Header.BilderPasswort = "geheim";
    // Stored as a fraction and shown as a percentage with a decimal comma: 0.125 becomes "12,5".
    d.Header.LogoGroesse = 0.125;
    d.Header.LogoAusricht = 1;
    d.Header.Fusszeile = "Grundschule am See";
    d.Header.FusszeileAusricht = 2;
    return d;
}

} // namespace

TEST(Dokumenteigenschaften, TheFileDataAndTheFieldsAsTexts) {
    QTemporaryDir dir;
    const Dokument d = beispiel(dir.filePath("Pflanze.kdl"));
    const Dokumenteigenschaften e = EigenschaftenErmitteln(d, kDeutsch);
    EXPECT_EQ(e.datei, "Pflanze.kdl");
    EXPECT_EQ(e.ordner, dir.path() + "/");
    EXPECT_EQ(e.groesse, "12.345 Bytes");
    EXPECT_EQ(e.datum, kDeutsch.toString(QFileInfo(d.Header.Dateiname).lastModified(),
                                         QLocale::ShortFormat));
    // An invalid file time would give an empty text on both sides of the comparison above, so that
    // check alone could pass without a date.
    EXPECT_FALSE(e.datum.isEmpty());
    EXPECT_EQ(e.dokTyp, DokTypName(d.Header));
    EXPECT_EQ(e.titel, "Teile der Pflanze");
    EXPECT_EQ(e.bemerkung, "Klasse 3\r\nSachunterricht");
    EXPECT_EQ(NummerierungTexte().value(e.numArt), "Buchstaben: A, B, C, ...");
    EXPECT_EQ(GeordnetTexte().value(e.geordnetArt), "alphabetisch");
    // The text tells only that a password is set; the password itself does not appear in it.
    EXPECT_EQ(e.passwort, "Passwort gesetzt");
    EXPECT_EQ(e.logoGroesse, "12,5");
    EXPECT_EQ(AusrichtungTexte().value(e.logoAusricht), "mittig");
    EXPECT_EQ(AusrichtungTexte().value(e.fusszeileAusricht), "rechtsbündig");
    EXPECT_EQ(e.fusszeile, "Grundschule am See");
    EXPECT_EQ(NummerierungTexte().value(0), "Zahlen: 1, 2, 3, ...");
    EXPECT_EQ(GeordnetTexte().value(0), "von oben nach unten");
}

TEST(Dokumenteigenschaften, WithoutAFileTheFileDataStayEmpty) {
    QTemporaryDir dir;
    struct Fall {
        const char* name;
        QString datei;
        QString erwarteteDatei, erwarteterOrdner;
    };
    // Name and folder are cut from the path alone and so survive a missing file, while size and
    // date need the file itself and stay empty in both cases.
    const Fall faelle[] = {
        {"unsaved", "", "", ""},
        {"file gone", dir.filePath("weg.kdl"), "weg.kdl", dir.path() + "/"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Dokument d;
        d.Header.Dateiname = f.datei;
        d.Header.NumArt = 7; // damaged values show the first choice
        // Together with the 7 above, this leaves the valid range on both sides; both values must
        // come out as index 0.
        d.Header.LogoAusricht = -1;
        const Dokumenteigenschaften e = EigenschaftenErmitteln(d, kDeutsch);
        EXPECT_EQ(e.datei, f.erwarteteDatei);
        EXPECT_EQ(e.ordner, f.erwarteterOrdner);
        EXPECT_EQ(e.groesse, "");
        EXPECT_EQ(e.datum, "");
        EXPECT_EQ(e.passwort, "Passwort nicht gesetzt");
        EXPECT_EQ(e.numArt, 0);
        EXPECT_EQ(e.logoAusricht, 0);
        EXPECT_EQ(e.logoGroesse, "20");
    }
}

TEST(Dokumenteigenschaften, TheLogoShrinksToFitKeepingItsProportions) {
    const QSize box(240, 120);
    EXPECT_EQ(LogoAnzeigegroesse({100, 50}, box), QSize(100, 50));
    EXPECT_EQ(LogoAnzeigegroesse({240, 120}, box), QSize(240, 120));
    // The tighter side sets the scale: 240/480 is 0.5 and 120/120 is 1, so both sides are halved.
    // In the next case the height decides, 120/600 = 0.2, which gives 20 x 120.
    EXPECT_EQ(LogoAnzeigegroesse({480, 120}, box), QSize(240, 60));
    EXPECT_EQ(LogoAnzeigegroesse({100, 600}, box), QSize(20, 120));
    // Scaled by 240/5000 the height would be about 0.05 and round to nothing; it is held at 1
    // pixel so that the logo stays visible.
    EXPECT_EQ(LogoAnzeigegroesse({5000, 1}, box), QSize(240, 1));
    EXPECT_EQ(LogoAnzeigegroesse({}, box), QSize());
}

namespace {

// Runs the steps once the modal window is open.
void imFenster(ProjektInfoForm& f, const std::function<void()>& schritte) {
    // A zero timer fires on the next turn of an event loop, which here is the one that zeigen runs
    // for the modal window. The steps are copied because this function returns before they run,
    // and the form as context drops the call if it is destroyed first.
    QTimer::singleShot(0, &f, [&f, schritte] {
        ASSERT_TRUE(f.isVisible());
        schritte();
        // Steps that leave the window open, for instance after a failed check, would otherwise
        // block zeigen forever.
        if (f.isVisible()) f.reject();
    });
}

} // namespace

TEST(ProjektInfoForm, ShowsEveryFieldReadOnlyOnTheFirstTabWithOkFocused) {
    QTemporaryDir dir;
    Dokument d = beispiel(dir.filePath("Pflanze.kdl"));
    d.Header.ABLogo = QImage(480, 120, QImage::Format_ARGB32);
    d.Header.ABLogo.fill(Qt::blue);
    const Dokument vorher = d;
    ProjektInfoForm f;
    EXPECT_EQ(f.windowTitle(), "Dokumenteigenschaften");
    // Set by the last step. If the timer never fired, none of the checks inside would run, and
    // only this flag would show it.
    bool ok = false;
    imFenster(f, [&] {
        EXPECT_EQ(f.Seiten->count(), 2);
        EXPECT_EQ(f.Seiten->tabText(0), "  Allgemein  ");
        EXPECT_EQ(f.Seiten->tabText(1), "  Arbeitsblatt  ");
        EXPECT_EQ(f.Seiten->currentIndex(), 0);
        EXPECT_EQ(f.focusWidget(), f.OKBtn);
        EXPECT_EQ(f.DateiLabel->text(), "Pflanze.kdl");
        EXPECT_EQ(f.OrdnerLabel->text(), dir.path() + "/");
        EXPECT_TRUE(f.GroesseLabel->text().endsWith(" Bytes"));
        EXPECT_FALSE(f.DatumLabel->text().isEmpty());
        EXPECT_EQ(f.DokTypLab->text(), DokTypName(d.Header));
        EXPECT_EQ(f.TitelEdit->text(), "Teile der Pflanze");
        EXPECT_EQ(f.AutorEdit->text(), "Frau Berger");
        // The text widget keeps line breaks as block ends and returns them as "\n", so the "\r\n"
        // of the header does not come back.
        EXPECT_EQ(f.BemerkungMemo->toPlainText(), "Klasse 3\nSachunterricht");
        EXPECT_EQ(f.NumArtBox->currentText(), "Buchstaben: A, B, C, ...");
        EXPECT_EQ(f.GeordnetArtBox->currentText(), "alphabetisch");
        EXPECT_EQ(f.pwbildlab->text(), "Passwort gesetzt");
        // The logo is four times as wide as high, so the width limits it: 236 / 4 = 59.
        EXPECT_EQ(f.LogoBild->pixmap().size(), QSize(236, 59));
        EXPECT_EQ(f.LogoAusrichtBox->currentText(), "mittig");
        EXPECT_EQ(f.FusszeileAusrichtBox->currentText(), "rechtsbündig");
        EXPECT_EQ(f.FusszeileEdit->text(), "Grundschule am See");
        // Nothing can be changed.
        for (QLineEdit* e : {f.TitelEdit, f.AutorEdit, f.LogoGroesseEdit, f.FusszeileEdit})
            EXPECT_TRUE(e->isReadOnly());
        EXPECT_TRUE(f.BemerkungMemo->isReadOnly());
        for (QComboBox* b :
             {f.NumArtBox, f.GeordnetArtBox, f.LogoAusrichtBox, f.FusszeileAusrichtBox})
            EXPECT_FALSE(b->isEnabled());
        QTest::keyClicks(f.TitelEdit, "xyz");
        EXPECT_EQ(f.TitelEdit->text(), "Teile der Pflanze");
        f.OKBtn->click();
        ok = true;
    });
    EXPECT_TRUE(f.zeigen(d));
    EXPECT_TRUE(ok);
    EXPECT_EQ(d.Header.titel, vorher.Header.titel);
    EXPECT_FALSE(d.Header.Geaendert);
}

TEST(ProjektInfoForm, EscapeInTheRemarkClosesAndASmallLogoKeepsItsSize) {
    Dokument d;
    d.Header.ABLogo = QImage(40, 30, QImage::Format_ARGB32);
    d.Header.ABLogo.fill(Qt::red);
    ProjektInfoForm f;
    imFenster(f, [&] {
        EXPECT_EQ(f.LogoBild->pixmap().size(), QSize(40, 30));
        EXPECT_EQ(f.DateiLabel->text(), "");
        EXPECT_EQ(f.GroesseLabel->text(), "");
        f.BemerkungMemo->setFocus();
        QTest::keyClick(f.BemerkungMemo, Qt::Key_Escape);
        // Checked inside the steps, because imFenster would reject a window that is still open and
        // so hide an Escape key that the text field had swallowed.
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_FALSE(f.zeigen(d));
    // A document without a logo empties the picture again.
    d.Header.ABLogo = QImage();
    // The same form is filled a second time, so the red picture of the first filling must not
    // remain.
    f.fuellen(d);
    EXPECT_TRUE(f.LogoBild->pixmap().isNull());
}
