/*
 * Checks the help pages, the F1 key and the fitting of dialogs that are too high for the screen.
 * The help page tests scan the headers under src for window classes and the HTML pages under
 * data/hilfe for links, so a new window or page is checked without being listed here. The tests
 * after them show real widgets and read the result from the fake port or the widget tree. Where an
 * event filter is tested, it is installed on qApp before the windows are shown and removed at the
 * end.
 */
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSpacerItem>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "core/dienste/Hilfeseiten.h"
#include "core/ui/DialogEinpassung.h"
#include "core/ui/HilfeTaste.h"
#include "core/ui/TDateiordnerForm.h"
#include "core/ui/TInfoForm.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

const QString kQuelle = QStringLiteral(KREIDOLIN_SOURCE_DIR);
const QString kHilfe = kQuelle + "/data/hilfe/";

// A file that can't be opened gives an empty string: a header then adds no classes, and a page
// fails the check for its html tag.
QString lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every class of the sources with the class it derives from.
QMap<QString, QString> klassenUndBasen() {
    QMap<QString, QString> basis;
    // Captures a class and its first public base without namespaces: "class A final : public
    // ui::B" gives A and B. Structs and classes without a base don't match.
    static const QRegularExpression kKlasse(
        QStringLiteral(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:\w+::)*(\w+))"));
    QDirIterator it(kQuelle + "/src", {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString text = lesen(it.next());
        for (auto m = kKlasse.globalMatch(text); m.hasNext();) {
            const auto treffer = m.next();
            basis.insert(treffer.captured(1), treffer.captured(2));
        }
    }
    return basis;
}

// The program's windows: every dialog, main window and message box, and the widgets it shows
// as windows of their own (named "...Form").
QStringList fensterklassen() {
    const QMap<QString, QString> basis = klassenUndBasen();
    // Iterating a QMap yields its values, so this set holds the names of the bases, not the keys.
    const QSet<QString> basen(basis.begin(), basis.end());
    QStringList fenster;
    for (auto it = basis.begin(); it != basis.end(); ++it) {
        // A base of other windows is checked through them.
        if (basen.contains(it.key())) continue;
        QString k = it.key();
        // Climbs to the first class without an entry of its own: if B derives from A and A from
        // QDialog, B ends at QDialog. The limit of 10 steps ends the loop even if two classes name
        // each other as base.
        for (int tiefe = 0; tiefe < 10 && basis.contains(k); ++tiefe)
            k = basis.value(k);
        const bool dialog = k == "QDialog" || k == "QMainWindow" || k == "QMessageBox";
        if (dialog || (k == "QWidget" && it.key().endsWith("Form"))) fenster << it.key();
    }
    return fenster;
}

// Asks for the class itself first and then for each base, so a derived window can share its base's
// page. A class without an entry gives an empty name, which ends the walk.
QString seiteMitBasen(QString klasse) {
    const QMap<QString, QString> basis = klassenUndBasen();
    for (int tiefe = 0; tiefe < 10 && !klasse.isEmpty(); ++tiefe) {
        if (QString s = HilfeseiteFuer(klasse); !s.isEmpty()) return s;
        klasse = basis.value(klasse);
    }
    return {};
}

} // namespace

// The table the help key reads: the lead extends it with each new window (a line in
// Hilfeseiten.cpp and a page in data/hilfe/).
TEST(Hilfeseiten, jedeFensterklasseHatEineSeite) {
    const QStringList fenster = fensterklassen();
    // Guards against a scan that finds nothing, for instance because of a wrong source path: the
    // loop below would then pass without checking a single window.
    EXPECT_GE(fenster.size(), 20);
    for (const QString& k : fenster)
        EXPECT_FALSE(seiteMitBasen(k).isEmpty()) << "no help page for " << k.toStdString();
    // The other direction: a row of the table must not name a page that doesn't exist.
    for (const Hilfeseite& s : Hilfeseiten())
        EXPECT_TRUE(QFileInfo::exists(kHilfe + s.seite)) << s.fenster << " -> " << s.seite;
}

TEST(Hilfeseiten, jedesBildUndJederVerweisExistiert) {
    // Captures the file part of a target: "a.html#teil" gives a.html, and "#teil" alone doesn't
    // match. An address with a scheme gives just the scheme, which then fails as a missing file,
    // so the pages can link to local files only.
    static const QRegularExpression kVerweis(QStringLiteral(R"((?:src|href)="([^"#:]+)[^"]*")"));
    const QStringList seiten = QDir(kHilfe).entryList({"*.html"}, QDir::Files);
    EXPECT_GE(seiten.size(), 25);
    int bilder = 0;
    for (const QString& seite : seiten) {
        const QString text = lesen(kHilfe + seite);
        EXPECT_TRUE(text.contains("<html lang=\"de\">")) << seite.toStdString();
        for (auto m = kVerweis.globalMatch(text); m.hasNext();) {
            const QString ziel = m.next().captured(1);
            EXPECT_TRUE(QFileInfo::exists(kHilfe + ziel))
                << seite.toStdString() << ": " << ziel.toStdString();
            // Counts references, so a picture used on two pages counts twice.
            if (ziel.endsWith(".png")) ++bilder;
        }
    }
    EXPECT_GE(bilder, 5);
    // The index reaches every page.
    const QString index = lesen(kHilfe + kHilfeIndex);
    // The closing quote is part of the search: a link in the index that goes to a section of the
    // page doesn't count.
    for (const QString& seite : seiten)
        if (seite != kHilfeIndex)
            EXPECT_TRUE(index.contains("href=\"" + seite + "\"")) << seite.toStdString();
}

TEST(HilfeTaste, f1OeffnetDieSeiteDesFensters) {
    FakeUiPort ui;
    HilfeTaste taste("/hilfe/", ui);
    qApp->installEventFilter(&taste);

    TDateiordnerForm ordner(ui);
    ordner.show();
    // Sends the key to the child that has the focus, if there is one, so the page must be found
    // from a child of the window as well.
    QTest::keyClick(ordner.focusWidget() ? ordner.focusWidget() : &ordner, Qt::Key_F1);
    TInfoForm info("Kreidolin", "2.19");
    info.show();
    QTest::keyClick(&info, Qt::Key_F1);
    // A window without a page of its own: the one it belongs to, else the index.
    QDialog fremd(&ordner);
    fremd.show();
    QTest::keyClick(&fremd, Qt::Key_F1);
    QDialog allein;
    allein.show();
    QTest::keyClick(&allein, Qt::Key_F1);
    // Other keys and F1 with a modifier pass.
    QTest::keyClick(&allein, Qt::Key_F1, Qt::ShiftModifier);
    qApp->removeEventFilter(&taste);

    // Five presses, four addresses: comparing the whole list also shows that Shift+F1 opened
    // nothing.
    EXPECT_EQ(ui.geoeffnet,
              QStringList({"file:///hilfe/dateiordner.html", "file:///hilfe/info.html",
                           "file:///hilfe/dateiordner.html", "file:///hilfe/index.html"}));
}

TEST(DialogEinpassung, einZuHoherDialogRolltEinKleinerBleibt) {
    QDialog hoch;
    auto* spalte = new QVBoxLayout(&hoch);
    std::vector<QPushButton*> felder;
    for (int i = 0; i < 40; ++i) {
        felder.push_back(new QPushButton(QString::number(i)));
        felder.back()->setMinimumHeight(24);
        spalte->addWidget(felder.back());
    }
    const QSize frei(800, 600);
    // Makes sure that the case is a real one: 40 buttons of at least 24 px need 960 px, and only
    // 600 are free.
    ASSERT_GT(hoch.minimumSizeHint().height(), frei.height());
    EXPECT_TRUE(DialogEinpassen(hoch, frei));
    EXPECT_FALSE(DialogEinpassen(hoch, frei)); // once
    EXPECT_LE(hoch.height(), 600 - 48);
    auto* rollen = hoch.findChild<QScrollArea*>("EinpassungScroll");
    ASSERT_NE(rollen, nullptr);
    hoch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hoch));
    // Every field is still there, and the last one can be scrolled into view.
    for (QPushButton* f : felder)
        EXPECT_TRUE(rollen->widget()->isAncestorOf(f));
    // Lets pending layout events run first, so that the scrolling works with final positions.
    QCoreApplication::processEvents();
    rollen->ensureWidgetVisible(felder.back(), 0, 0);
    // The button's rectangle in viewport coordinates; contains() then demands that the whole
    // button is visible, not just an edge of it.
    const QRect r(felder.back()->mapTo(rollen->viewport(), QPoint()), felder.back()->size());
    EXPECT_TRUE(rollen->viewport()->rect().contains(r));

    QDialog klein;
    auto* l = new QVBoxLayout(&klein);
    l->addWidget(new QLineEdit);
    EXPECT_FALSE(DialogEinpassen(klein, frei));
    EXPECT_EQ(klein.findChild<QScrollArea*>(), nullptr);
}

// As the program shows them: its own dialogs are fitted, Qt's message boxes size themselves.
TEST(DialogEinpassung, derFilterPasstEigeneDialogeEinUndLaesstMeldungenInRuhe) {
    DialogEinpassung filter;
    qApp->installEventFilter(&filter);
    const QSize frei = QGuiApplication::primaryScreen()->availableGeometry().size();
    FakeUiPort ui;
    TDateiordnerForm ordner(ui);
    // Higher than any screen.
    ordner.layout()->addItem(new QSpacerItem(10, frei.height() + 200));
    // The spacer has to be in the layout by now: nothing here calls DialogEinpassen directly, so
    // the fitting must come from the filter when the dialog is shown.
    ordner.show();
    EXPECT_NE(ordner.findChild<QScrollArea*>("EinpassungScroll"), nullptr);
    EXPECT_LE(ordner.height(), frei.height());

    QMessageBox box(QMessageBox::Warning, "Kreidolin", QString(400, QChar('x')));
    box.show();
    EXPECT_EQ(box.findChild<QScrollArea*>("EinpassungScroll"), nullptr);
    qApp->removeEventFilter(&filter);
}
