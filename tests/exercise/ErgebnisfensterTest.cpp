/*
 * Exercises the windows that follow a run: the closing figures, the list of own answers, the
 * protocol, the best list and the grade scale. The tests build the forms directly or through
 * Ergebnisse, feed them plain values and read the public widgets back. Dialogs are answered
 * through the fake UI port or through replaceable callbacks, and the mail program is replaced by a
 * recorder. Several tests fill the same form twice, since leftovers of the first filling must not
 * show in the second.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrlQuery>

#include "core/dienste/Mailversand.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"
#include "core/ui/Druckplatz.h"
#include "exercise/Bestenlistenzugang.h"
#include "exercise/Protokolldatei.h"
#include "exercise/ui/BestListForm.h"
#include "exercise/ui/Ergebnisse.h"
#include "exercise/ui/MeineAntwortenForm.h"
#include "exercise/ui/NotenskalaForm.h"
#include "exercise/ui/UebFertigForm.h"
#include "exercise/ui/UebProtokollForm.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;

namespace {

class FakeStarter : public Prozessstarter {
public:
    // One entry per call, with the program and its arguments joined by blanks, so a test can
    // search a whole command line as one string.
    QStringList aufrufe;
    // Nothing is started; the 0 is returned at once and the call is only noted.
    std::optional<int> ausfuehren(const QString& programm, const QStringList& argumente) override {
        aufrufe << programm + QLatin1Char(' ') + argumente.join(QLatin1Char(' '));
        return 0;
    }
};

// A consistent set of figures for a run with 9 of 12 right: 3 wrong and a quota of 0.75, shown as
// 75.0 %. The switches for repeating and for the best list stay at their defaults, so that a test
// sets those it is about.
Endfensterwerte werte() {
    Endfensterwerte w;
    w.richtig = QStringLiteral("9  von  12");
    w.falsch = QStringLiteral("3");
    w.quote = QStringLiteral("75.0 %");
    w.gesamtleistung = QStringLiteral("75.0 %");
    w.uhr = QStringLiteral("01:05");
    w.zeitArt = QStringLiteral("Benötigte Zeit:");
    w.offen = QStringLiteral("0");
    w.bewertung = QStringLiteral("gut");
    w.note = QStringLiteral("2");
    w.notenBezeichnung = QStringLiteral("Note:");
    w.leistung = 0.75;
    return w;
}

} // namespace

TEST(UebFertigForm, ShowsTheFiguresAndOffersWhatTheRunAllows) {
    UebFertigForm f;
    Endfensterwerte w = werte();
    w.wiederholenWaehlbar = true;
    w.eintragenAnbieten = true;
    f.werteSetzen(w);
    EXPECT_EQ(f.RichtigLab->text(), "9  von  12");
    EXPECT_EQ(f.BewertLab->text(), "gut");
    EXPECT_EQ(f.SchulnotelLab->text(), "Note:");
    EXPECT_EQ(f.ZeitArtLab->text(), "Benötigte Zeit:");
    EXPECT_EQ(f.BewertSkalaImg->pixmap().size(), QSize(217, 273));
    EXPECT_FALSE(f.InBestenlisteBtn->isHidden());
    EXPECT_EQ(f.BestenlisteLab->text(), "");
    // Chosen on purpose before the second filling, which has to undo this choice.
    f.WiederholenFehler->setChecked(true);
    EXPECT_TRUE(f.nurNichtGeloeste());

    // The same window now shows a run with nothing left to repeat. The mode is disabled and the
    // selection falls back to the complete repetition; if the earlier choice survived,
    // nurNichtGeloeste() would still answer true. An entered result swaps the button for the
    // sentence about the best list.
    w.wiederholenWaehlbar = false;
    w.eintragenAnbieten = false;
    w.eingetragen = true;
    f.werteSetzen(w);
    EXPECT_FALSE(f.WiederholenMode->isEnabled());
    EXPECT_TRUE(f.WiederholenKomplett->isChecked());
    EXPECT_FALSE(f.nurNichtGeloeste());
    EXPECT_TRUE(f.InBestenlisteBtn->isHidden());
    EXPECT_EQ(f.BestenlisteLab->text(), "Das Ergebnis wurde in die Bestenliste eingetragen.");
}

// A later answer replaces the earlier one of its position where it stood; the list marks each
// position and names the right answer only beside a wrong one.
TEST(MeineAntwortenForm, ShowsTheLastAnswerOfEachPositionMarked) {
    // The key decides which entries belong together: the second answer with key 4 takes over the
    // first line, ahead of key 7, although it was noted after it.
    Antwortbogen bogen;
    bogen.vermerken({.schluessel = 4, .position = "Nr. 2", .gegeben = "Ast", .richtig = "Blatt"});
    bogen.vermerken({.schluessel = 7,
                     .position = "Nr. 3",
                     .gegeben = "Wurzel",
                     .richtig = "Wurzel",
                     .stimmt = true});
    bogen.vermerken({.schluessel = 4,
                     .position = "Nr. 2",
                     .gegeben = "Blatt",
                     .richtig = "Blatt",
                     .stimmt = true});
    // ergaenzen only fills gaps. Key 7 already has an answer and keeps "Wurzel", while key 9 is
    // new and is appended as unanswered. An unanswered position counts as wrong, hence 2 right and
    // 1 wrong.
    bogen.ergaenzen({.schluessel = 7, .position = "Nr. 3", .gegeben = kKeineAntwort});
    bogen.ergaenzen(
        {.schluessel = 9, .position = "Nr. 1", .gegeben = kKeineAntwort, .richtig = "Ast"});
    EXPECT_EQ(bogen.text(), "2 richtig, 1 falsch\n✓ Nr. 2: Blatt\n✓ Nr. 3: Wurzel\n"
                            "✗ Nr. 1: (nicht beantwortet) – richtig: Ast");

    Dokument dok;
    MeineAntwortenForm f;
    f.zeigen(bogen, dok);
    EXPECT_EQ(f.UeberschriftLab->text(), "2 richtig, 1 falsch");
    ASSERT_EQ(f.AntwortenTab->rowCount(), 3);
    // The cells of a row are joined with a bar so that one comparison covers the table. The last
    // column stays empty beside a right answer, which leaves a trailing bar.
    QStringList zeilen;
    for (int r = 0; r < 3; ++r) {
        QStringList z;
        for (int c = 0; c < 4; ++c)
            z << f.AntwortenTab->item(r, c)->text();
        zeilen << z.join('|');
    }
    EXPECT_EQ(zeilen, (QStringList{"✓|Nr. 2|Blatt|", "✓|Nr. 3|Wurzel|",
                                   "✗|Nr. 1|(nicht beantwortet)|Ast"}));
    // Row 0 is right and row 2 is wrong, so their backgrounds have to differ.
    EXPECT_NE(f.AntwortenTab->item(0, 1)->background(), f.AntwortenTab->item(2, 1)->background());
    EXPECT_FALSE(f.isModal());

    // Filling the open form with an empty sheet must also remove the three rows from before.
    f.zeigen(Antwortbogen{}, dok);
    EXPECT_EQ(f.UeberschriftLab->text(), "Du hast nichts beantwortet.");
    EXPECT_EQ(f.AntwortenTab->rowCount(), 0);
}

// A position on the page gets a small picture of the page with the position marked in the colour
// of its mark, where it lies; a card keeps its own picture and an option of a question, which has
// no place of its own on the page, gets none.
TEST(MeineAntwortenForm, MarksWhereAPositionLiesOnThePage) {
    Dokument dok;
    // Twice as wide as high, which the ratio check on the small picture below relies on.
    dok.Basisbild = QImage(400, 200, QImage::Format_RGB32);
    dok.Basisbild.fill(Qt::white);
    ObjDataTyp feld;
    feld.Typ = typ::AbfrageBeschriftung;
    // Edges as fractions of the page. The middle lies at (0.70 + 0.95) / 2 = 0.825 across and
    // (0.60 + 0.90) / 2 = 0.75 down, which is where the pixel of the mark is taken.
    feld.Umriss = {0.70, 0.60, 0.95, 0.90}; // lower right
    ObjDataTyp karte = feld;
    karte.Bild = QImage(40, 40, QImage::Format_RGB32);
    karte.Bild.fill(Qt::blue);
    ObjDataTyp option;
    option.Typ = typ::MCAntwortBox;
    option.Umriss = {0.1, 0.1, 0.2, 0.2};
    // The keys 0 to 3 used below are the indices of these objects, so the order here has to match
    // the entries of the sheet.
    dok.Objekte = {feld, feld, karte, option};

    Antwortbogen bogen;
    bogen.vermerken({.schluessel = 0, .position = "Nr. 1", .gegeben = "Ast", .richtig = "Blatt"});
    bogen.vermerken({.schluessel = 1,
                     .position = "Nr. 2",
                     .gegeben = "Blatt",
                     .richtig = "Blatt",
                     .stimmt = true});
    // positionObjekt names the object whose own picture is to be shown, here the blue card at
    // index 2. It has the same outline as the fields, so a picture of the page would give a
    // different middle pixel.
    bogen.vermerken({.schluessel = 2, .position = "Biene", .gegeben = "C", .positionObjekt = 2});
    bogen.vermerken({.schluessel = 3, .position = "Frage – ja", .gegeben = "angekreuzt"});
    MeineAntwortenForm f;
    f.zeigen(bogen, dok);

    const auto bild = [&](int zeile) {
        return f.AntwortenTab->item(zeile, 1)->icon().pixmap(QSize(200, 200)).toImage();
    };
    for (int zeile : {0, 1}) {
        const QImage seite = bild(zeile);
        ASSERT_FALSE(seite.isNull()) << zeile;
        // The tolerance leaves room for the rounding of the scaled picture to whole pixels.
        EXPECT_NEAR(double(seite.width()) / seite.height(), 2.0, 0.1);
        const QColor stelle =
            seite.pixelColor(int(0.82 * seite.width()), int(0.75 * seite.height()));
        // A point outside the outline has to stay white, which shows that the mark covers the
        // position and not the whole page.
        const QColor oben = seite.pixelColor(int(0.3 * seite.width()), int(0.3 * seite.height()));
        EXPECT_EQ(oben, QColor(Qt::white)) << zeile;
        // White has equal red and green, so an unmarked page fails both branches; the margin of 40
        // demands a clear tint without fixing the exact colour.
        if (zeile == 0)
            EXPECT_GT(stelle.red(), stelle.green() + 40) << "a wrong answer's place in red";
        else
            EXPECT_GT(stelle.green(), stelle.red() + 40) << "a right answer's place in green";
    }
    EXPECT_EQ(bild(2).pixelColor(bild(2).width() / 2, bild(2).height() / 2), QColor(Qt::blue));
    EXPECT_TRUE(f.AntwortenTab->item(3, 1)->icon().isNull());
}

// On the offscreen screen (800 x 600): a few rows make a low window, many rows one that stops
// at the screen's height and scrolls; the columns fill the list without a sideways scroll bar
// and a long answer wraps onto a higher row.
TEST(MeineAntwortenForm, TakesTheHeightOfItsRowsAsFarAsTheScreenAllows) {
    const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
    // Only the first row gets a long answer, so rows 0 and 1 of the same list can be compared for
    // the wrapping.
    const auto bogenMit = [](int zeilen) {
        Antwortbogen b;
        for (int i = 0; i < zeilen; ++i)
            b.vermerken({.schluessel = i,
                         .position = QStringLiteral("Nr. %1").arg(i + 1),
                         .gegeben = i == 0 ? QStringLiteral("Stiel mit einem sehr langen Namen, "
                                                            "der nicht in eine Zeile passt")
                                           : QStringLiteral("Ast"),
                         .richtig = "Blatt"});
        return b;
    };
    Dokument dok;
    MeineAntwortenForm wenige;
    wenige.zeigen(bogenMit(3), dok);
    MeineAntwortenForm viele;
    viele.zeigen(bogenMit(60), dok);
    for (MeineAntwortenForm* f : {&wenige, &viele}) {
        f->show();
        // Row heights, viewport and scroll bars are read only once the window is exposed, because
        // the layout need not be final before that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        EXPECT_LE(f->frameGeometry().height(), flaeche.height());
        EXPECT_LE(f->frameGeometry().width(), flaeche.width());
        QTableWidget* t = f->AntwortenTab;
        int breite = 0;
        for (int c = 0; c < t->columnCount(); ++c)
            breite += t->columnWidth(c);
        // The columns may not exceed the viewport, or a sideways scroll bar would be needed, and
        // must fill at least nine tenths of it. With a viewport of 600 pixels the sum has to lie
        // between 540 and 600.
        EXPECT_LE(breite, t->viewport()->width());
        EXPECT_GE(breite, t->viewport()->width() * 9 / 10);
        EXPECT_GT(t->rowHeight(0), t->rowHeight(1)) << "the long answer wraps";
    }
    // Three rows against sixty: the low window shows its rows without scrolling, the other has
    // reached its limit and scrolls.
    EXPECT_LT(wenige.height(), viele.height());
    EXPECT_FALSE(wenige.AntwortenTab->verticalScrollBar()->isVisible());
    EXPECT_TRUE(viele.AntwortenTab->verticalScrollBar()->isVisible());
}

TEST(UebFertigForm, OffersMeineAntworten) {
    UebFertigForm f;
    // Counted rather than just flagged, so that a signal sent twice for one click would be
    // noticed.
    int gezeigt = 0;
    QObject::connect(&f, &UebFertigForm::meineAntwortenZeigen, [&] { ++gezeigt; });
    EXPECT_EQ(f.AntwortenBtn->text(), "Meine Antworten");
    f.AntwortenBtn->click();
    EXPECT_EQ(gezeigt, 1);
}

// Protocol window with fake dialogs and a recording mail starter. The form is handed the other
// three members, so it is declared last: it is built after them and destroyed before them.
class ProtokollFenster : public ::testing::Test {
protected:
    test::FakeUiPort ui;
    Druckplatz druckplatz{ui};
    FakeStarter starter;
    UebProtokollForm form{ui, druckplatz, starter, nullptr};
};

TEST_F(ProtokollFenster, CommentsAreAddedBelowAndBlankOnesAreNot) {
    form.ZeigeProtokoll(QStringLiteral("<tit>Übungsprotokoll\r\nTitel:\tWald\r\n"), true);
    const QString vorher = form.RichEdit1->toPlainText();
    // Three answers of the comment dialog in turn: blanks only, no value at all, and a text with
    // blanks around it. The first two must leave the protocol as it was; the third is trimmed and
    // added under a heading.
    form.kommentarAbfrage = [] { return std::optional<QString>(QStringLiteral("   \n ")); };
    form.KommBtnClick();
    EXPECT_EQ(form.RichEdit1->toPlainText(), vorher);
    form.kommentarAbfrage = [] { return std::optional<QString>(); };
    form.KommBtnClick();
    EXPECT_EQ(form.RichEdit1->toPlainText(), vorher);
    form.kommentarAbfrage = [] { return std::optional<QString>(QStringLiteral(" Prima! ")); };
    form.KommBtnClick();
    EXPECT_EQ(form.RichEdit1->toPlainText(), vorher + "\n\nKommentar\n\nPrima!");
    // Blocks count from 0. The protocol takes blocks 0 to 2, block 3 is the blank line before the
    // comment, and block 4 is its heading, which is checked for bold type as well.
    const QTextBlock kommentar = form.RichEdit1->document()->findBlockByNumber(4);
    EXPECT_EQ(kommentar.text(), "Kommentar");
    EXPECT_EQ(kommentar.begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST_F(ProtokollFenster, MailNeedsTheCopyInTheProtocolFolder) {
    form.ZeigeProtokoll(QStringLiteral("<tit>Übungsprotokoll\r\n"), true);
    // The folder does not exist, so the copy to be attached cannot be written. The form must then
    // report the path it tried and stop before it calls the mail program.
    form.protokollOrdner = [] { return QStringLiteral("/nicht/da/"); };
    form.EmailBtnClick();
    EXPECT_TRUE(starter.aufrufe.isEmpty());
    ASSERT_EQ(ui.texte("fehler").size(), 1);
    EXPECT_TRUE(ui.texte("fehler")[0].startsWith("Die Datei \"/nicht/da/email-kdlprotokoll-"));
    EXPECT_TRUE(ui.texte("fehler")[0].endsWith(
        "\r\n\r\nDas Übungsprotokoll konnte nicht für den E-Mail-Versand zwischengespeichert "
        "werden. Überprüfen Sie die Einstellungen unter \"Optionen | Ordner für Protokolle und "
        "Bestenlisten\"."));

    QTemporaryDir ordner;
    // From here on the copy can be written, so the same button leads to exactly one call of the
    // starter. The slash is added because path() ends without one and the form appends the file
    // name directly.
    form.protokollOrdner = [&] { return ordner.path() + QLatin1Char('/'); };
    form.dokumentDatei = QStringLiteral("/themen/Wald.kdl");
    form.EmailBtnClick();
    ASSERT_EQ(starter.aufrufe.size(), 1);
    // Subject and body travel in the mailto address, as the mail program decodes them.
    const QString aufruf = starter.aufrufe[0];
    // The searched text has nine characters, the leading blank included, so adding 9 lands right
    // behind the question mark, where the query begins. Decoding the fields shows that umlauts and
    // line ends survive the encoding.
    const QUrlQuery felder(aufruf.mid(aufruf.lastIndexOf(QStringLiteral(" mailto:?")) + 9));
    EXPECT_EQ(felder.queryItemValue("subject", QUrl::FullyDecoded), "Kreidolin-Übungsprotokoll");
    EXPECT_EQ(felder.queryItemValue("body", QUrl::FullyDecoded),
              "Anbei Kreidolin-Übungsprotokoll zu Themendokument: Wald.kdl\r\n");
    EXPECT_TRUE(starter.aufrufe[0].contains(ordner.path() + "/email-kdlprotokoll-"));
    // One mail leaves one copy in the folder.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 1);
}

// The save dialogs start in their folder with a name after the document.
TEST_F(ProtokollFenster, SavingSuggestsANameInTheProtocolFolder) {
    form.protokollOrdner = [] { return QStringLiteral("/prot/"); };
    form.dokumentDatei = QStringLiteral("/themen/Wald.kdl");
    // The suggestion is recorded even when the dialog is cancelled, so no file has to be written
    // for this check.
    ui.eingaben = {std::nullopt, std::nullopt}; // both dialogs cancelled
    form.SaveBtn->click();
    // A series is not tied to one document: its name replaces "Wald" although dokumentDatei is
    // still set.
    form.serie = true;
    form.SaveBtn->click();
    const QString heute = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_EQ(ui.speicherVorschlaege,
              (QStringList{"/prot/Protokoll Wald " + heute + ".rtf",
                           "/prot/Protokoll Übungsserie " + heute + ".rtf"}));
    // A best list is named without a date, unlike a protocol. With the last argument true and no
    // document the name speaks of the network exercise.
    EXPECT_EQ(BestlistenVorschlag("/listen/", "/themen/Wald.kdl", false),
              "/listen/Bestenliste Wald.txt");
    EXPECT_EQ(BestlistenVorschlag("/listen/", "", true), "/listen/Bestenliste Netzwerk-Übung.txt");
    // With an empty folder and no document the bare file name remains. The date is passed in, so
    // the result does not depend on the day of the run.
    EXPECT_EQ(ProtokollVorschlag("", "", false, QDate(2027, 1, 3)),
              "Protokoll Übung 2027-01-03.rtf");
}

// On the offscreen screen (800 x 600) a main window pushed up and left: the protocol of the last
// run opens centred on it as far as the screen allows, its title bar reachable, and does not
// stay on top of everything.
TEST(ErgebnisseFenster, TheProtocolOpensInReachOfItsParent) {
    test::FakeUiPort ui;
    Druckplatz druckplatz(ui);
    Dokument dok;
    Einstellungen einst;
    QWidget haupt;
    // The middle of this window lies at x = -300 + 450 = 150 and y = -200 + 350 = 150. A protocol
    // window wider or higher than 300 pixels, centred there, would start at a negative coordinate
    // and has to be moved back.
    haupt.setGeometry(-300, -200, 900, 700);
    Ergebnisse e(dok, einst, ui, druckplatz, &haupt);
    e.ProtokollderletztenUebung1Click();
    UebProtokollForm* f = e.protokollForm();
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(f->parentWidget(), &haupt);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    const QRect flaeche = haupt.screen()->availableGeometry();
    const QRect rahmen = f->frameGeometry();
    // The corner of the frame is checked, not that of the contents, because the title bar belongs
    // to the frame.
    EXPECT_TRUE(flaeche.contains(rahmen.topLeft())) << rahmen.x() << "," << rahmen.y();
    // Wider than the screen it keeps its left edge there, else it fits whole.
    if (rahmen.width() > flaeche.width())
        EXPECT_EQ(rahmen.left(), flaeche.left());
    else
        EXPECT_LE(rahmen.right(), flaeche.right());
    // The end window no longer stays above the lists it opens.
    UebFertigForm* fertig = e.fertigForm();
    EXPECT_FALSE(fertig->windowFlags() & Qt::WindowStaysOnTopHint);
    f->close();
}

TEST(BestListFormTest, GridShowsTheSortedEntries) {
    test::FakeUiPort ui;
    Druckplatz druckplatz(ui);
    BestListForm f(ui, druckplatz);
    const QDateTime beginn(QDate(2026, 5, 6), QTime(10, 11, 12));
    // The times are milliseconds: 185000 is shown as 03:05 and 5000 as 00:05. The flag chooses the
    // title, network exercise for true and individual exercise for false.
    f.zeigen({{"Ida", "PC-2", beginn, 185000, 0.9}, {"Ben", "PC-1", beginn, 5000, 0.5}}, true);
    EXPECT_EQ(f.windowTitle(), "Bestenliste - Netzwerk-Übung");
    const QAbstractItemModel* raster = f.StringGrid1->model();
    ASSERT_EQ(raster->rowCount(), 2);
    ASSERT_EQ(raster->columnCount(), 6);
    EXPECT_EQ(raster->headerData(4, Qt::Horizontal).toString(), "Zeit (Min:Sek)");
    // Reads the model instead of the view, so text and alignment of a cell come through the same
    // helper.
    const auto zelle = [&](int z, int s, int rolle = Qt::DisplayRole) {
        return raster->data(raster->index(z, s), rolle);
    };
    EXPECT_EQ(zelle(0, 1).toString(), "Ida");
    EXPECT_EQ(zelle(0, 3).toString(), "90.0 %");
    EXPECT_EQ(zelle(1, 4).toString(), "00:05");
    // The role holds a combination of flags, so the bit for the right side is tested instead of
    // the whole value. Numbers such as the position are aligned right, names are not.
    EXPECT_TRUE(zelle(0, 0, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_FALSE(zelle(0, 1, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_EQ(f.StringGrid1->columnWidth(1), 200);
    // The text form has the columns of the grid, separated by tabs, with a header line and CRLF
    // line ends.
    EXPECT_TRUE(
        f.text().startsWith("Pos.\tName\tRechner\tLeistung\tZeit (Min:Sek)\tDatum/Uhrzeit\r\n"
                            "1\tIda\tPC-2\t90.0 %\t03:05\t"));
    f.zeigen({}, false);
    EXPECT_EQ(f.windowTitle(), "Bestenliste - Individual-Übung");
    // An empty list still leaves one row in the grid.
    EXPECT_EQ(f.StringGrid1->model()->rowCount(), 1);
}

TEST(NotenskalaFormTest, ScalesRelabelAndValidationKeepsTheSettings) {
    test::FakeUiPort ui;
    NotenskalaForm f(ui);
    Einstellungen e;
    f.laden(e);
    // The settings hold fractions, the fields show percentages with a decimal comma: 0.85 appears
    // as 85,0.
    EXPECT_EQ(f.QuoteEdit[0]->text(), "85,0");
    EXPECT_EQ(f.QuoteEditP[15]->text(), "95,0");
    EXPECT_EQ(f.QuoteEdit[5]->text(), "0,0");
    EXPECT_EQ(f.NotenLab[0]->text(), "Note 1 - sehr gut");
    EXPECT_EQ(f.NotenLab[5]->text(), "Note 6 - ungenügend");

    // The labels now run downwards: field 0 carries grade 5 and field 4 grade 1, while the verbal
    // marks keep their places. The sixth field has no grade in a scale of five.
    f.skalaGewaehlt(BewertSkalen::Noten5bis1);
    EXPECT_EQ(f.NotenLab[0]->text(), "Note 5 - sehr gut");
    EXPECT_EQ(f.NotenLab[4]->text(), "Note 1 - mangelhaft");
    EXPECT_EQ(f.NotenLab[5]->text(), "");
    // The last grade of a scale starts at 0, so the fifth field shows 0,0 here. Going back to six
    // grades must bring its 25,0 back, so a mere look at another scale loses no value.
    f.skalaGewaehlt(BewertSkalen::Noten1bis5);
    EXPECT_EQ(f.QuoteEdit[4]->text(), "0,0");
    EXPECT_EQ(f.NotenLab[5]->text(), "");
    f.skalaGewaehlt(BewertSkalen::Noten1bis6);
    EXPECT_EQ(f.QuoteEdit[4]->text(), "25,0");
    f.skalen->button(BewertSkalen::Punkte0bis12)->setChecked(true);
    f.skalaGewaehlt(BewertSkalen::Punkte0bis12);
    // The form is never shown, so isVisible() would be false for all fields; isVisibleTo() tells
    // whether a field would appear along with the form. With 12 points as the highest, field 12
    // stays and field 13 goes.
    EXPECT_FALSE(f.QuoteEditP[13]->isVisibleTo(&f));
    EXPECT_TRUE(f.QuoteEditP[12]->isVisibleTo(&f));

    // 90 for the second grade exceeds the 85 of the first and breaks the falling order.
    // uebernehmen() then reports the error, returns false and leaves the stored 0.7 untouched.
    f.QuoteEdit[1]->setText(QStringLiteral("90"));
    EXPECT_FALSE(f.uebernehmen(e));
    EXPECT_EQ(ui.texte("fehler"),
              QStringList{"Alle Werte müssen im Bereich von 0 bis 100% liegen.\r\nDer Wert für "
                          "Note 1 darf nicht kleiner sein als der Wert für Note 2."});
    EXPECT_DOUBLE_EQ(e.NoteMinQuote[1], 0.7);
    // 72,5 fits below 85 and is stored as the fraction 0.725; the chosen scale is taken over in
    // the same step.
    f.QuoteEdit[1]->setText(QStringLiteral("72,5"));
    ASSERT_TRUE(f.uebernehmen(e));
    EXPECT_DOUBLE_EQ(e.NoteMinQuote[1], 0.725);
    EXPECT_EQ(e.BewertSkala, BewertSkalen::Punkte0bis12);
}
