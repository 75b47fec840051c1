#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/datei/DokumentDatei.h"
#include "core/datei/DokumentDienste.h"
#include "core/modell/Dokument.h"
#include "exercise/Serienlauf.h"
#include "exercise/Serienpaket.h"
#include "exercise/ui/Radiogruppe.h"
#include "exercise/ui/UebSerieFertigForm.h"
#include "exercise/ui/UebungsserieForm.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;

namespace {

// The dialog on a folder of three documents.
class SerienForm : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString ordner;
    // Declared before the dialog that is built on it: members are destroyed in reverse order, so
    // the port outlives the form.
    test::FakeUiPort ui;
    std::unique_ptr<UebungsserieForm> form;
    std::vector<SerienAuswahl> gestartet;

    void SetUp() override {
        ordner = dir.path() + QStringLiteral("/mappe/");
        QDir().mkpath(ordner);
        for (const char* name : {"c.kdl", "a.kdl", "b.kdl"}) {
            Dokument d;
            d.Header.titel = QStringLiteral("Titel ") + QString::fromLatin1(name).left(1);
            d.Basisbild = QImage(20, 20, QImage::Format_ARGB32);
            d.Basisbild.fill(Qt::white);
            DokumentDienste u;
            test::FakeUiPort stumm;
            ASSERT_TRUE(DokumentSchreiben(d, ordner + QString::fromLatin1(name), false, stumm, u));
        }
        form = std::make_unique<UebungsserieForm>(ui);
        form->dokumentenOrdner = [this] { return ordner; };
        QObject::connect(form.get(), &UebungsserieForm::serieStarten,
                         [this](const SerienAuswahl& a) { gestartet.push_back(a); });
        form->show();
        // The folder is read once the window stands.
        QCoreApplication::processEvents();
    }

    // The item is used without a null check, so the row must exist. The first test therefore
    // asserts the row count before it reads cells.
    QString zelle(int zeile, int spalte) const { return form->Grid1->item(zeile, spalte)->text(); }
    QPoint mitte(int zeile, int spalte) const {
        return form->Grid1->visualItemRect(form->Grid1->item(zeile, spalte)).center();
    }
    // The click goes to the viewport, not to the table itself, because visualItemRect() gives
    // viewport coordinates.
    void klick(int zeile, int spalte) {
        QTest::mouseClick(form->Grid1->viewport(), Qt::LeftButton, {}, mitte(zeile, spalte));
    }
};

TEST_F(SerienForm, ShowingReadsTheDocumentsFolderIntoTheGrid) {
    EXPECT_EQ(form->OrdnerEdit1->text(), ordner);
    ASSERT_EQ(form->Grid1->rowCount(), 3);
    const QStringList kopf = {" Pos.", "Aktiv", "Titel", "Dateiname", "Gewichtung", " Zeit (Min.)"};
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(form->Grid1->horizontalHeaderItem(s)->text(), kopf[s]);
    EXPECT_EQ(zelle(0, UebungsserieForm::Pos), "1");
    EXPECT_EQ(zelle(0, UebungsserieForm::Aktiv), "ja");
    EXPECT_EQ(zelle(0, UebungsserieForm::Titel), "Titel a");
    EXPECT_EQ(zelle(2, UebungsserieForm::Dateiname), "c.kdl");
    EXPECT_EQ(zelle(1, UebungsserieForm::Gewichtung), "1");
    EXPECT_EQ(zelle(1, UebungsserieForm::Zeit), "0");
    EXPECT_EQ(form->Grid1->columnWidth(UebungsserieForm::Titel), 305);
    // The last column is not cut off, with room for a vertical scroll bar.
    const int rechts =
        form->Grid1->horizontalHeader()->sectionViewportPosition(UebungsserieForm::Zeit) +
        form->Grid1->columnWidth(UebungsserieForm::Zeit);
    const int bar = form->Grid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_LE(rechts + bar, form->Grid1->width());
    EXPECT_TRUE(form->Grid1->item(0, UebungsserieForm::Gewichtung)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(form->Grid1->item(0, UebungsserieForm::Titel)->flags() & Qt::ItemIsSelectable);
}

TEST_F(SerienForm, AFolderThatDoesNotExistIsRefused) {
    form->OrdnerEdit1->setText(dir.path() + "/fehlt");
    form->EinlesenBtnClick();
    EXPECT_EQ(ui.texte(QStringLiteral("fehler")),
              QStringList{"Der angegebene Ordner für die Übungsserie ist ungültig."});
}

// Showing has read the folder once with weight 1 and time 0. Reading it again after the change
// must put 4 and 12 into all three rows.
TEST_F(SerienForm, StandardValuesGoIntoEveryEntryOnReading) {
    form->StdGewichtungEdit->setValue(4);
    form->StdtZeitEdit->setValue(12);
    form->EinlesenBtnClick();
    for (int z = 0; z < 3; ++z) {
        EXPECT_EQ(zelle(z, UebungsserieForm::Gewichtung), "4");
        EXPECT_EQ(zelle(z, UebungsserieForm::Zeit), "12");
    }
}

TEST_F(SerienForm, EditsTogglesAndDragsReachTheStartedSeries) {
    // Cell text is corrected as soon as it is set: "3,5" becomes the whole number 4, and "zwei",
    // which is no number, becomes 0.
    form->Grid1->item(0, UebungsserieForm::Gewichtung)->setText("3,5");
    form->Grid1->item(2, UebungsserieForm::Zeit)->setText("zwei");
    EXPECT_EQ(zelle(0, UebungsserieForm::Gewichtung), "4");
    EXPECT_EQ(zelle(2, UebungsserieForm::Zeit), "0");
    // Switches off b.kdl, which stays in the grid but must be missing from the started series.
    klick(1, UebungsserieForm::Aktiv);
    EXPECT_EQ(zelle(1, UebungsserieForm::Aktiv), "nein");
    // c.kdl is dragged by its number to the top.
    QTest::mousePress(form->Grid1->viewport(), Qt::LeftButton, {}, mitte(2, UebungsserieForm::Pos));
    // Press and release are enough for the drag, with no move event between them. The rows a, b, c
    // become c, a, b.
    QTest::mouseRelease(form->Grid1->viewport(), Qt::LeftButton, {},
                        mitte(0, UebungsserieForm::Pos));
    EXPECT_EQ(zelle(0, UebungsserieForm::Dateiname), "c.kdl");
    EXPECT_EQ(zelle(1, UebungsserieForm::Dateiname), "a.kdl");
    // The number belongs to the row, not to the entry, so it is counted afresh after the move.
    EXPECT_EQ(zelle(0, UebungsserieForm::Pos), "1");

    form->ProtokollTitelEdit->setText("Wald");
    form->InfoMemo->setPlainText("Klasse: <tab>3b\n");
    form->ZuordnungFalschRadio->setItemIndex(2);
    form->StartBtnClick();
    ASSERT_EQ(gestartet.size(), 1u);
    const SerienAuswahl& a = gestartet[0];
    ASSERT_EQ(a.dokumente.size(), 2u);
    EXPECT_EQ(a.dokumente[0].DateinameKlein, "c.kdl");
    EXPECT_EQ(a.dokumente[1].DateinameKlein, "a.kdl");
    // The weight was typed into row 0 before the drag, and it must have travelled with a.kdl to
    // its new place.
    EXPECT_EQ(a.dokumente[1].Gewichtung, 4);
    EXPECT_EQ(a.titel, "Wald");
    // The line break at the end of the memo is dropped, while the marker <tab> is passed on as
    // plain text.
    EXPECT_EQ(a.info, "Klasse: <tab>3b");
    EXPECT_EQ(a.modus, 2);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SerienForm, NoActiveEntryKeepsTheDialogOpen) {
    for (int z = 0; z < 3; ++z)
        klick(z, UebungsserieForm::Aktiv);
    form->StartBtnClick();
    // Starting and saving refuse an empty selection with the same message, so it is recorded
    // twice.
    form->UebSerieSpeichernBtnClick();
    EXPECT_EQ(ui.texte(QStringLiteral("information")),
              (QStringList{"Es wurden noch keine Kreidolin-Dokumente für die Übungs-Serie "
                           "ausgewählt.",
                           "Es wurden noch keine Kreidolin-Dokumente für die Übungs-Serie "
                           "ausgewählt."}));
    EXPECT_TRUE(gestartet.empty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SerienForm, APackageHoldsTheActiveEntriesOnly) {
    klick(0, UebungsserieForm::Aktiv);
    const QString ziel = dir.path() + "/serie.kdusp";
    ui.eingaben = {ziel};
    form->UebSerieSpeichernBtnClick();
    // The dialog starts in the documents' folder, named after it while the title is the default.
    ASSERT_EQ(ui.speicherVorschlaege.size(), 1);
    EXPECT_EQ(ui.speicherVorschlaege[0], PaketVorschlag(ordner, "Titel der Übungsserie"));
    EXPECT_TRUE(ui.speicherVorschlaege[0].startsWith(QDir(ordner).filePath(QString())));
    Serienpaket p;
    ASSERT_EQ(SerienpaketLesen(ziel, p), PaketLesen::Gelesen);
    ASSERT_EQ(p.dokumente.size(), 2u);
    EXPECT_EQ(p.dokumente[0].DateinameKlein, "b.kdl");
    EXPECT_EQ(p.titel, "Titel der Übungsserie");
    EXPECT_EQ(p.info,
              "Fach / Thema: <tab>\r\nKlasse / Kurs: <tab>\r\nTestform / Beschreibung: <tab>");
    EXPECT_EQ(p.ordner, ordner);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(zelle(0, UebungsserieForm::Aktiv), "nein");
}

TEST(UebSerieFertigForm, ShowsTheTotalResult) {
    UebSerieFertigForm f;
    SerienEndwerte w;
    w.gesamtleistung = "62.5 %";
    w.bewertung = "befriedigend";
    w.note = "3";
    w.notenBezeichnung = "Note:";
    w.leistung = 0.625;
    f.werteSetzen(w);
    EXPECT_EQ(f.windowTitle(), "Übungsserie beendet");
    EXPECT_EQ(f.GesamtleistungLab->text(), "62.5 %");
    EXPECT_EQ(f.BewertLab->text(), "befriedigend");
    EXPECT_EQ(f.NoteLab->text(), "3");
    EXPECT_EQ(f.SchulnotelLab->text(), "Note:");
    // Only the presence of a scale picture is checked, not what it shows.
    EXPECT_FALSE(f.BewertSkalaImg->pixmap().isNull());
}

} // namespace

TEST(PaketVorschlag, TitelOderOrdnernameImOrdnerDerDokumente) {
    struct Fall {
        const char* ordner;
        const char* titel;
        const char* vorschlag;
    };
    const Fall faelle[] = {
        {"/schule/Deutsch/", "Titel der Übungsserie", "/schule/Deutsch/Deutsch.kdusp"},
        {"/schule/Deutsch", "Zeiten: Präteritum 3b", "/schule/Deutsch/Zeiten Präteritum 3b.kdusp"},
        {"/schule/Deutsch/", "a/b\\c?*<>|\"  ", "/schule/Deutsch/a b c.kdusp"},
        {"/schule/Deutsch/", "Test...", "/schule/Deutsch/Test.kdusp"},
        {"/schule/Deutsch/", "   ", "/schule/Deutsch/Übungsserie.kdusp"},
        {"", "Titel der Übungsserie", "Übungsserie.kdusp"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(PaketVorschlag(QString::fromUtf8(f.ordner), QString::fromUtf8(f.titel)),
                  QString::fromUtf8(f.vorschlag))
            << f.titel;
}
