/*
 * Checks how the learning view reacts to keys and to the size of its window. Each test builds a
 * document in memory and passes it to starten(), which writes it to a temporary folder and opens
 * the main window on that file, so what is tested has gone through saving and loading. The checks
 * then read the question number, the scene and the cover state from the window.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"
#include "app/ui/TForm1.h"
#include "core/datei/DokumentDatei.h"
#include "core/modell/ObjektTypen.h"
#include "support/FakeGeheimSpeicher.h"
#include "support/FakeUiPort.h"
#include "view/ui/LernansichtSteuerung.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;
using kreidolin::test::FakeUiPort;

namespace {

// The main window started on one document in a program folder of its own.
class LernansichtFenster : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;
    FakeGeheimSpeicher geheim;
    std::unique_ptr<TForm1> form;

    TForm1& starten(const Dokument& d) {
        const QString pfad = dir.path() + "/dokument.kdl";
        DokumentDienste u;
        FakeUiPort stumm;
        Dokument kopie = d;
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
        // void.
        EXPECT_TRUE(DokumentSchreiben(kopie, pfad, false, stumm, u));
        form = test::HauptfensterStarten(dir.path(), ui, geheim, {pfad},
                                         dir.path() + "/Kreidolin.ini");
        return *form;
    }

    QSize leinwand() { return form->findChild<QWidget*>("LernKartPicImg")->size(); }
};

Dokument einzelfragen() {
    Dokument d;
    d.Header.DokTyp = dok::Einzelfragen;
    // One question per line with its answer after the slashes; the three lines give the question
    // count of 3 the test asserts first.
    d.Header.fragentext = QStringLiteral("2 + 2?//4\r\n3 + 3?//6\r\n1 + 1?//2");
    d.Basisbild = QImage(300, 200, QImage::Format_ARGB32);
    d.Basisbild.fill(Qt::white);
    return d;
}

} // namespace

TEST_F(LernansichtFenster, DieTastenBlaetternDurchDieFragen) {
    TForm1& f = starten(einzelfragen());
    ASSERT_EQ(f.dokument().Header.AnzFrageNummern, 3);
    ASSERT_EQ(f.dokument().AktFrageNummer, 1);
    struct Fall {
        Qt::Key taste;
        int frage;
    };
    // The cases build on each other from question 1: Left on the first and Right on the last
    // question stay where they are, so the numbers run 1, 2, 3, 3, 1 without wrapping round.
    for (const Fall& fall : {Fall{Qt::Key_Left, 1}, Fall{Qt::Key_Right, 2}, Fall{Qt::Key_End, 3},
                             Fall{Qt::Key_Right, 3}, Fall{Qt::Key_Home, 1}}) {
        QTest::keyClick(&f, fall.taste);
        EXPECT_EQ(f.dokument().AktFrageNummer, fall.frage) << fall.taste;
    }
}

TEST_F(LernansichtFenster, SzenePasstSichDerLeinwandAn) {
    Dokument d;
    d.Basisbild = QImage(400, 200, QImage::Format_ARGB32);
    d.Basisbild.fill(Qt::red);
    ObjektHinzufuegen(d, typ::AbfrageBeschriftung, 1, QStringLiteral("Igel"), -1, 0.5, 0.5, 5, 0);
    TForm1& f = starten(d);
    const QSize l = leinwand();
    EXPECT_EQ(f.szene().Leinwand, l);
    EXPECT_EQ(f.szene().Anzeigebild.width(), l.width());
    EXPECT_NEAR(f.szene().Anzeigebild.height(), l.width() / 2.0, 0.5); // the page is 2 : 1
    EXPECT_EQ(f.dokument().Objekte[0].Nummer, 1);
    EXPECT_FALSE(f.findChild<QLabel*>("StartInfoPan")->isVisible());

    f.resize(f.width() - 200, f.height());
    // The new size reaches the canvas through events, so the test waits, reading both sizes afresh
    // at each try.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.szene().Leinwand == leinwand(); }));
    EXPECT_EQ(f.szene().Anzeigebild.width(), leinwand().width());

    // Keypad Ctrl+plus zooms in, the buttons follow.
    QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    // The first step up from 0 is 2, in line with ZoomPan2, and one step down leads straight back
    // to 0.
    EXPECT_EQ(f.szene().ZoomStufe, 2);
    EXPECT_TRUE(f.findChild<QPushButton*>("ZoomPan2")->isChecked());
    QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(f.szene().ZoomStufe, 0);

    f.findChild<QPushButton*>("AlleAufdeckenBtn")->click();
    // 0 is the uncovered state, reached here for the only object by the button that uncovers all.
    EXPECT_EQ(f.dokument().Objekte[0].DeckStatus, 0);
}
