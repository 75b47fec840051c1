/*
 * Runs the topic menu, the two step buttons of the title bar and the list window against real
 * document files in a temporary folder. The fixture writes the files, creates the navigation and
 * both views on top of it, and lets the navigation refresh the views through a callback. Answers
 * to questions and file names are queued in the fake UI port beforehand; afterwards the tests read
 * widget states, the open document and the texts the port recorded. A fixture test has to call
 * aufbauen first, because the menu and the buttons do not exist before it.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdlib>
#include <gtest/gtest.h>

#include "core/datei/DokumentDatei.h"
#include "core/modell/Dokument.h"
#include "core/ui/Druckplatz.h"
#include "support/FakeUiPort.h"
#include "support/QtPrinters.h"
#include "view/themen/ThemenlisteDokument.h"
#include "view/themen/Themennavigation.h"
#include "view/ui/TThemenlisteForm.h"
#include "view/ui/ThemenMenue.h"
#include "view/ui/Titelknoepfe.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

// A folder of n documents ("Thema 1" …, the one at `leer` with a title of spaces) shown in the
// menu and the title bar's buttons.
class MenueFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeUiPort ui;
    DokumentDienste umgebung;
    Druckplatz druckplatz{ui};
    Dokument dok;
    // The strings stand before ordner because its initializer uses them and members are
    // initialised in the order of their declaration.
    QString themenordner, aktuellerOrdner, startdokument;
    Themenordner ordner{themenordner, aktuellerOrdner, startdokument};
    QWidget fenster;
    std::unique_ptr<Themennavigation> nav;
    // Both views stay null until aufbauen creates them; the refresh callback relies on that.
    ThemenMenue* menue = nullptr;
    Titelknoepfe* knoepfe = nullptr;

    // Writes dok000.kdl, dok001.kdl and so on, so that position i holds the title "Thema i+1". The
    // three-digit padding makes the order by name equal the order by number; unpadded, dok10 would
    // sort before dok2. With the default leer = -1 no title is blank. The function returns void
    // because ASSERT_TRUE leaves it with a plain return.
    void aufbauen(int n, int leer = -1) {
        for (int i = 0; i < n; ++i) {
            Dokument d;
            d.Header.titel =
                i == leer ? QStringLiteral("   ") : QStringLiteral("Thema %1").arg(i + 1);
            d.Basisbild = QImage(2, 2, QImage::Format_ARGB32);
            d.Basisbild.fill(Qt::white);
            FakeUiPort stumm;
            DokumentDienste u;
            ASSERT_TRUE(DokumentSchreiben(
                d, dir.filePath(QStringLiteral("dok%1.kdl").arg(i, 3, 10, QLatin1Char('0'))), false,
                stumm, u));
        }
        ordner.aktuellerOrdner = dir.path() + "/";
        ThemenDienste s;
        // The navigation is created before the views, so a refresh may arrive while the pointers
        // are still null. The callback reads the members at the time of the call and therefore
        // finds the views once they are set.
        s.menueAuffrischen = [this] {
            if (menue) menue->Auffrischen();
            if (knoepfe) knoepfe->auffrischen();
        };
        nav = std::make_unique<Themennavigation>(dok, ui, umgebung, ordner, QImage(), s);
        menue = new ThemenMenue(*nav, ui, druckplatz, &fenster);
        knoepfe = new Titelknoepfe(*nav, &fenster);
        // Reading comes last: both views exist by now, so a refresh it causes reaches them.
        nav->Lesen();
    }

    // Positions of the document entries the menu shows, in order.
    std::vector<int> sichtbar() const {
        // A two-column page consists of push buttons inside spaltenWidget; with a single column
        // that widget is null and the entries are actions of the menu itself. The prefix
        // "MenueThemaItem" has 14 characters, so mid(14) turns "MenueThemaItem25" into 25.
        std::vector<int> p;
        if (QWidget* w = menue->spaltenWidget()) {
            for (auto* b : w->findChildren<QPushButton*>())
                if (b->objectName().startsWith("MenueThemaItem"))
                    p.push_back(b->objectName().mid(14).toInt());
        } else {
            for (QAction* a : menue->menue()->actions())
                if (a->isVisible() && a->objectName().startsWith("MenueThemaItem"))
                    p.push_back(a->objectName().mid(14).toInt());
        }
        return p;
    }

    // Both ends are included: bereich(0, 11) gives twelve numbers, and von greater than bis gives
    // none.
    static std::vector<int> bereich(int von, int bis) {
        std::vector<int> p;
        for (int i = von; i <= bis; ++i)
            p.push_back(i);
        return p;
    }

    // Usable only while the menu shows two columns, since spaltenWidget is null otherwise. A
    // position that is not on the current page yields null. The button is looked up by name at
    // each call, so no pointer has to outlive a refresh.
    QPushButton* knopf(int position) const {
        return menue->spaltenWidget()->findChild<QPushButton*>(
            QStringLiteral("MenueThemaItem%1").arg(position));
    }
};

} // namespace

TEST_F(MenueFixture, HoldsThirteenFixedEntriesBeforeTheDocuments) {
    aufbauen(3);
    const QList<QAction*> a = menue->menue()->actions();
    // Thirteen fixed actions and three documents make 16. Stopping here keeps the loop below and
    // the access to a[13] inside the list.
    ASSERT_GE(a.size(), 16);
    QStringList texte;
    for (int i = 0; i < 13; ++i)
        texte << (a[i]->isSeparator() ? QStringLiteral("-") : a[i]->text());
    EXPECT_EQ(texte,
              (QStringList{"&Startseite", "&Zuvor angzeigtes Dokument", "-",
                           "&Vorheriges Dokument der Liste", "&Nächstes Dokument der Liste", "-",
                           "&Aktuellen Ordner neu einlesen", "&Ordner wählen...",
                           "Themenliste &drucken...", "-", "Vor&herige 60 Dokumente anzeigen",
                           "Nächste 60 Do&kumente anzeigen (von 3)", "-"}));
    EXPECT_EQ(menue->menue()->title(), "&Themenauswahl");
    EXPECT_EQ(a[13]->objectName(), "MenueThemaItem0");
    // Three documents fit on one page, so there is nothing to turn to in either direction.
    EXPECT_FALSE(menue->Vorherige60->isEnabled());
    EXPECT_FALSE(menue->Naechste60->isEnabled());
}

TEST_F(MenueFixture, ShortListsAreOneColumnOfRadioEntries) {
    aufbauen(12, 1);
    EXPECT_EQ(menue->spaltenWidget(), nullptr);
    EXPECT_EQ(sichtbar(), bereich(0, 11));
    const auto& e = menue->dokumentEintraege();
    EXPECT_EQ(e[0]->text(), "&1:  Thema 1");
    EXPECT_EQ(e[1]->text(), "&2:  dok001.kdl") << "a title of spaces shows the file name";
    EXPECT_EQ(e[9]->text(), "10:  Thema 10");
    // Position 4 counts from 0 and so opens the fifth document. The second trigger further down
    // shows that the entries exclude each other.
    e[4]->trigger();
    EXPECT_EQ(dok.Header.titel, "Thema 5");
    EXPECT_TRUE(e[4]->isChecked());
    e[6]->trigger();
    EXPECT_TRUE(e[6]->isChecked());
    EXPECT_FALSE(e[4]->isChecked());
}

TEST_F(MenueFixture, ACancelledOpeningKeepsTheCheckMark) {
    aufbauen(3);
    const auto& e = menue->dokumentEintraege();
    e[0]->trigger();
    // The change flag makes the next opening ask first, and the queued answer cancels it. Qt moves
    // the mark of a checkable action as soon as it is triggered, so after the refusal it has to
    // return from e[2] to e[0].
    dok.Header.Geaendert = true;
    ui.antworten.push_back(Antwort::Abbrechen);
    e[2]->trigger();
    EXPECT_TRUE(e[0]->isChecked());
    EXPECT_FALSE(e[2]->isChecked());
    EXPECT_EQ(dok.Header.titel, "Thema 1");
}

TEST_F(MenueFixture, PagesOf130InTwoColumns) {
    aufbauen(130);
    EXPECT_EQ(sichtbar(), bereich(0, 59));
    EXPECT_EQ(menue->Naechste60->text(), "Nächste 60 Do&kumente anzeigen (von 130)");
    EXPECT_TRUE(menue->Naechste60->isEnabled());
    EXPECT_FALSE(menue->Vorherige60->isEnabled());

    // The second column starts at position 25 (60 / 2 − 5) at the top, beside the fixed
    // entries that head the first column.
    QWidget* w = menue->spaltenWidget();
    // The menu was never shown, so nothing has laid out the widget yet. Size and layout are forced
    // here; without that the coordinates compared below would mean nothing.
    w->adjustSize();
    w->layout()->activate();
    auto* startseite = w->findChild<QPushButton*>("Startseite1");
    ASSERT_NE(startseite, nullptr);
    EXPECT_EQ(knopf(25)->y(), startseite->y());
    EXPECT_GT(knopf(0)->y(), w->findChild<QPushButton*>("Naechste60Dokumente1")->y());
    EXPECT_GT(knopf(25)->x(), knopf(24)->x());
    EXPECT_GT(knopf(24)->y(), knopf(23)->y());
    EXPECT_EQ(knopf(26)->x(), knopf(25)->x());

    // The last page is filled up to 60 entries, so the second step stops at 130 - 60 = 70 instead
    // of 120. One step back from there leads to 70 - 60 = 10, not to the former start 60.
    menue->Naechste60->trigger();
    EXPECT_EQ(sichtbar(), bereich(60, 119));
    EXPECT_TRUE(menue->Vorherige60->isEnabled());
    menue->Naechste60->trigger();
    EXPECT_EQ(sichtbar(), bereich(70, 129));
    EXPECT_FALSE(menue->Naechste60->isEnabled());
    menue->Vorherige60->trigger();
    EXPECT_EQ(sichtbar(), bereich(10, 69));
}

TEST_F(MenueFixture, TheSeventyFifthOpensOnItsPageChecked) {
    aufbauen(130);
    // Position 74 is the 75th document and lies on the second page, 60 to 119, so opening it also
    // has to turn the page.
    nav->ThemaOeffnen(74);
    EXPECT_EQ(sichtbar(), bereich(60, 119));
    EXPECT_TRUE(knopf(74)->isChecked());
    EXPECT_FALSE(knopf(75)->isChecked());
    knopf(80)->click();
    EXPECT_EQ(dok.Header.titel, "Thema 81");
    EXPECT_TRUE(knopf(80)->isChecked());
}

TEST_F(MenueFixture, DigitsOpenTheFirstNineOfATwoColumnPage) {
    aufbauen(40);
    // With 40 documents the entries are buttons inside one widget, not menu actions with
    // accelerators of their own. The key goes to the menu, which has to map "3" to position 2.
    QKeyEvent drei(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, "3");
    QApplication::sendEvent(menue->menue(), &drei);
    EXPECT_EQ(dok.Header.titel, "Thema 3");
}

TEST_F(MenueFixture, TitleBarButtonsStepThroughTheList) {
    aufbauen(2);
    EXPECT_EQ(knoepfe->HoverPanel1->toolTip(), "nächstes Dokument öffnen");
    EXPECT_EQ(knoepfe->PrevDokPan->toolTip(), "vorheriges Dokument öffnen");
    // No document of the list is open yet, so the first step forward lands on position 0 and not
    // on 1.
    knoepfe->HoverPanel1->click();
    EXPECT_EQ(dok.Listenposition, 0);
    knoepfe->HoverPanel1->click();
    EXPECT_EQ(dok.Listenposition, 1);
    EXPECT_FALSE(knoepfe->HoverPanel1->isEnabled()) << "nothing follows the last document";
    EXPECT_TRUE(knoepfe->PrevDokPan->isEnabled());
    knoepfe->PrevDokPan->click();
    EXPECT_EQ(dok.Listenposition, 0);
    EXPECT_FALSE(knoepfe->PrevDokPan->isEnabled());
    // The buttons take the right end of the title panel.
    const QRect rest = knoepfe->anordnen(QRect(0, 0, 600, 40));
    EXPECT_LT(rest.right(), knoepfe->PrevDokPan->x());
    EXPECT_LT(knoepfe->PrevDokPan->x(), knoepfe->HoverPanel1->x());
    // QRect::right() is left + width - 1, hence 599 for a panel 600 wide.
    EXPECT_EQ(knoepfe->HoverPanel1->geometry().right(), 599);
}

TEST_F(MenueFixture, TheListWindowShowsSavesAndCopiesTheList) {
    aufbauen(2, 1);
    TThemenlisteForm& f = menue->themenlisteForm();
    f.TextSetzen(ThemenlisteDrucktext(nav->liste()));
    EXPECT_EQ(f.windowTitle(), "Themenliste");
    const QTextDocument* d = f.RichEdit1->document();
    QStringList bloecke;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        bloecke << b.text();
    // The heading tag produces two blocks, the heading and an empty one in a small font that
    // serves as the gap; each document follows as a block of its own.
    EXPECT_EQ(bloecke, (QStringList{"Themenliste", "", "1: Thema 1", "2: dok001.kdl"}));
    EXPECT_TRUE(d->begin().charFormat().font().bold());
    EXPECT_LT(d->begin().next().charFormat().fontPointSize(), 9.0) << "a small gap";
    EXPECT_FALSE(d->lastBlock().charFormat().font().bold());
    EXPECT_DOUBLE_EQ(d->lastBlock().charFormat().font().pointSizeF(), 9.0);

    ui.eingaben.push_back(dir.filePath("liste.rtf"));
    f.SaveBtnClick();
    EXPECT_EQ(ui.texte("speichern"), QStringList{"Themenliste in Datei speichern"});
    QFile rtf(dir.filePath("liste.rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray inhalt = rtf.readAll();
    EXPECT_TRUE(inhalt.startsWith("{\\rtf1"));
    EXPECT_TRUE(inhalt.contains("\\b"));
    EXPECT_TRUE(inhalt.contains("2: dok001.kdl"));

    f.InClipBtnClick();
    const QMimeData* kopie = QApplication::clipboard()->mimeData();
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->text(), "Themenliste\n\n1: Thema 1\n2: dok001.kdl");
    EXPECT_TRUE(kopie->data("text/rtf").startsWith("{\\rtf1"));

    // The folder "fehlt" does not exist, so the file cannot be created. Exactly one recorded error
    // also shows that the earlier save reported none.
    ui.eingaben.push_back(dir.filePath("fehlt/liste.rtf"));
    f.SaveBtnClick();
    EXPECT_EQ(ui.texte("fehler").size(), 1) << "an unwritable file is reported";
}

TEST(ThemenlisteTitelzeilen, TagInAnyCaseIsAHeading) {
    // The lower-case tag must work like "<TIT>". The three blocks are the heading, its gap and the
    // line after the line break.
    const auto d = ThemenlisteTextDokument("<tit>Klasse 5\r\n1: Vulkane");
    EXPECT_EQ(d->begin().text(), "Klasse 5");
    EXPECT_TRUE(d->begin().charFormat().font().bold());
    EXPECT_EQ(d->blockCount(), 3);
}

TEST_F(MenueFixture, ArrowKeysLettersAndEnterWorkInsideATwoColumnPage) {
    aufbauen(130);
    QMenu* m = menue->menue();
    // Keys are sent to the menu and not to a button: the menu itself moves the highlight through
    // the columns.
    auto taste = [m](int k, const QString& text = {}) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(m, &e);
    };
    // popup returns at once, unlike exec, so the test can go on sending keys. The columns sit in
    // the menu's last action, which is made the active one.
    auto oeffnen = [m] {
        m->popup(QPoint(0, 0));
        QAction* spalten = m->actions().last();
        ASSERT_EQ(spalten->objectName(), "ThemenSpaltenAction");
        m->setActiveAction(spalten);
    };
    oeffnen();
    EXPECT_EQ(menue->tastaturEintrag(), menue->Startseite1);
    // Startseite1 is followed by eight fixed entries, of which the one for the previous 60 is
    // disabled on the first page. Seven steps reach the entry for the next 60, the eighth reaches
    // document 0.
    for (int i = 0; i < 8; ++i)
        taste(Qt::Key_Down);
    EXPECT_EQ(menue->tastaturPosition(), 0) << "the disabled paging entry is passed over";
    taste(Qt::Key_Down);
    taste(Qt::Key_Down);
    EXPECT_EQ(menue->tastaturPosition(), 2);
    // Right goes to the entry beside it, Left back.
    const int y = knopf(2)->geometry().center().y();
    taste(Qt::Key_Right);
    const int rechts = menue->tastaturPosition();
    ASSERT_GE(rechts, 25);
    // The fixed entries shift the rows of the columns against each other, so the test accepts a
    // neighbour whose centre lies within half a button's height instead of naming a position.
    EXPECT_LE(std::abs(knopf(rechts)->geometry().center().y() - y), knopf(2)->height() / 2 + 1);
    taste(Qt::Key_Left);
    EXPECT_EQ(menue->tastaturPosition(), 2);
    // The pointer moves the same highlight.
    QEvent hinein(QEvent::Enter);
    QApplication::sendEvent(knopf(40), &hinein);
    EXPECT_EQ(menue->tastaturPosition(), 40);
    taste(Qt::Key_Up);
    EXPECT_EQ(menue->tastaturPosition(), 39);
    taste(Qt::Key_Return);
    EXPECT_EQ(dok.Header.titel, "Thema 40");
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(menue->tastaturPosition(), -1);

    // The letters of the fixed entries choose them.
    oeffnen();
    // "n" is the accelerator of the entry for the next document; position 39 is open, so position
    // 40 follows, titled "Thema 41".
    taste(Qt::Key_N, "n");
    EXPECT_EQ(dok.Header.titel, "Thema 41");
    oeffnen();
    taste(Qt::Key_Up);
    // The second column starts at 25, so the first one ends at 24.
    EXPECT_EQ(menue->tastaturPosition(), 24) << "up from the top reaches the column's end";
}
