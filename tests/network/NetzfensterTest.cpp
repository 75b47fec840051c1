/*
 * Drives the network dialogs and the teacher's control window as real widgets, with channel files
 * in a temporary folder and a FakeUiPort that supplies queued answers and records messages. A
 * modal dialog blocks its caller, so its clicks are queued with `spaeter` first and the blocking
 * method is called afterwards. `Angebot` plays the teacher: it offers an exercise as soon as it is
 * built, and `kanal()` names the same folder and channel for the side that looks for it.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/datei/DokumentDatei.h"
#include "core/datei/DokumentDienste.h"
#include "core/modell/ObjektTypen.h"
#include "core/ui/Druckplatz.h"
#include "network/Netzkanal.h"
#include "network/Netzleitung.h"
#include "network/ui/TKommVerzForm.h"
#include "network/ui/TMasterProtForm.h"
#include "network/ui/TNetzUebungTnStartForm.h"
#include "support/FakeUiPort.h"
#include "view/szene/Szene.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

// Runs `schritt` on the modal dialog once it is open, then lets the test's `exec` return.
void spaeter(int ms, std::function<void()> schritt) {
    // Fires only while an event loop runs, so this must be called before the blocking dialog
    // method. There is no context object: whatever the step captures by reference must still be
    // alive when the time is up.
    QTimer::singleShot(ms, schritt);
}

// The order of the members matters: `leitung` is built with `ui`, and the folder, declared first,
// is deleted last.
struct Angebot {
    QTemporaryDir dir;
    FakeUiPort ui;
    Dokument dok;
    Szene szene;
    Netzleitung leitung{ui};
    Netzkanal kanal() const { return {dir.path() + "/", "MASTER-1"}; }

    explicit Angebot(UebDataTyp ueb = {}) {
        dok.Header.titel = "Die Teile der Blume";
        for (int i = 0; i < 2; ++i) {
            ObjDataTyp o;
            o.Typ = typ::AbfrageBeschriftung;
            o.Cap = QStringLiteral("Teil %1").arg(i);
            dok.Objekte.push_back(o);
        }
        DokumentDienste umgebung;
        leitung.initiieren(dok, szene, ueb, {dir.path() + "/", "MASTER-1", 0, 41583}, umgebung);
    }
};

} // namespace

TEST(Teilnahmedialog, WartetUndSchaltetMitDerErlaubnisUm) {
    Angebot a;
    // A port of its own, so that `ui.texte()` holds the dialog's messages without those of the
    // teacher's side.
    FakeUiPort ui;
    TNetzUebungTnStartForm form(ui);
    QStringList gesehen;
    auto merken = [&] {
        gesehen << form.StatusLab->text() + (form.OKBtn->isEnabled() ? "|an" : "|aus");
    };
    // The status follows a change with a delay, so each later sample waits 650 ms: change at 750,
    // look at 1400; change at 1450, look at 2100. The sample at 0 catches the text before the
    // first check has shown.
    spaeter(0, merken);
    spaeter(700, merken);
    spaeter(750, [&] { a.leitung.zulassen(false); });
    spaeter(1400, merken);
    spaeter(1450, [&] { a.leitung.zulassen(true); });
    spaeter(2100, [&] {
        merken();
        form.OKBtn->click(); // an empty name keeps the dialog open
        // Thirty characters go in, twenty come back.
        form.TNameEdit->setText(QString(30, 'x'));
        form.OKBtn->click();
    });
    const std::optional<QString> name = form.abfragen(a.kanal());
    EXPECT_EQ(gesehen, QStringList({"Bitte warten...|aus",
                                    "Netzwerk-Übung verfügbar: Die Teile der Blume|an",
                                    "Netzwerk-Übung nicht initiiert. Bitte warten...|aus",
                                    "Netzwerk-Übung verfügbar: Die Teile der Blume|an"}));
    EXPECT_EQ(ui.texte(), QStringList({"Bitte Name oder Rechnernummer eintragen!"}));
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, QString(20, 'x'));
    EXPECT_FALSE(form.NetzCheckTimer1->isActive());
}

TEST(Teilnahmedialog, FehlenderOrdnerWirdGemeldet_DialogOeffnetTrotzdem) {
    FakeUiPort ui;
    TNetzUebungTnStartForm form(ui);
    // Without this click `abfragen` would not return, so the test also shows that the dialog
    // opened after the message.
    spaeter(600, [&] { form.AbbrBtn->click(); });
    EXPECT_FALSE(form.abfragen({"/gibt/es/nicht/", "MASTER-1"}));
    ASSERT_EQ(ui.texte().size(), 1);
    EXPECT_TRUE(
        ui.texte()[0].startsWith("Der angegebene Kommunikationsordner ist nicht verfügbar."));
    EXPECT_EQ(form.StatusLab->text(), "Netzwerk-Übung nicht initiiert. Bitte warten...");
}

TEST(Kommunikationsdialog, OrdnerBekommtDenSchraegstrich_MailslotOhneDateitest) {
    QTemporaryDir dir;
    FakeUiPort ui;
    TKommVerzForm form(ui);
    spaeter(0, [&] {
        form.VerzEdit1->setText(dir.path());
        form.KomRadioDatei->setChecked(true);
        form.ZugriffTestBtn->click();
        form.OkBtn->click();
    });
    // Starts with method 1, so the 0 expected below must come from the radio button.
    auto w = form.bearbeiten({"", "KANAL", 1});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ordner, dir.path() + "/");
    EXPECT_EQ(w->verfahren, 0);
    // A single message, from the test button: OK runs the test too but stays silent when it
    // succeeds.
    EXPECT_EQ(ui.texte(), QStringList({"Test für Lese- und Schreibzugriff erfolgreich."}));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // A read-only folder: the file test fails, the mailslot choice skips it.
    ui.meldungen.clear();
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    spaeter(0, [&] {
        form.OkBtn->click(); // stays open: the test failed
        form.KomRadioMailslot->setChecked(true);
        form.OkBtn->click();
    });
    w = form.bearbeiten({dir.path() + "/", "KANAL", 0});
    // Write access comes back before the next ASSERT, which could leave the test with the folder
    // still read-only.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->verfahren, 1);
    // Root may write whatever the permission bits say, so the message is expected from other users
    // only.
    if (::geteuid() != 0) {
        ASSERT_EQ(ui.texte().size(), 1);
        EXPECT_TRUE(
            ui.texte()[0].startsWith("Sie verfügen nicht über ausreichende Zugriffsrechte"));
    }

    // A folder that does not exist, a channel no file name can hold.
    ui.meldungen.clear();
    spaeter(0, [&] {
        form.VerzEdit1->setText("/gibt/es/nicht");
        form.OkBtn->click();
        form.AbbrechenBtn->click();
    });
    // Method 1 skips the file test, but the folder must exist all the same.
    EXPECT_FALSE(form.bearbeiten({dir.path() + "/", "KANAL", 1}));
    EXPECT_EQ(ui.texte(), QStringList({"Der angegebene Ordner ist ungültig."}));
    form.KanalEdit1->setText("");
    // Typed key by key, because `setText` bypasses a validator. The four forbidden characters drop
    // out, which leaves ABCDEFGHIJ, and the name ends at eight.
    QTest::keyClicks(form.KanalEdit1, "A*B/C:D?EFGHIJ");
    EXPECT_EQ(form.KanalEdit1->text(), "ABCDEFGH");
}

TEST(Kontrollanzeige, GitterBeschriftungUndErlaubnis) {
    UebDataTyp ueb;
    ueb.ZeitLimitIndex = 1;
    Angebot a(ueb);
    Druckplatz druck(a.ui);
    TMasterProtForm form(a.leitung, a.ui, druck, {});
    form.zeigen();
    EXPECT_EQ(form.windowTitle(), "Netzwerk-Übung - Kontrollanzeige - Status: aktiv");
    // 13 fixed columns and one for each of the two objects.
    EXPECT_EQ(form.TabGrid->columnCount(), 15);
    EXPECT_EQ(form.TabGrid->rowCount(), 2);
    EXPECT_EQ(form.TabGrid->item(0, 5)->text(), " Restzeit");
    EXPECT_EQ(form.TabGrid->item(0, 12)->text(), " Note");
    a.leitung.nachrichtBehandeln("PC7", "TN-INIT\r\nKENNUNG\r\nAnna\r\n10:00:00\r\n", "u");
    EXPECT_EQ(form.TabGrid->item(1, 2)->text(), " Anna");
    EXPECT_EQ(form.TabGrid->item(1, 3)->text(), "aktiv");
    EXPECT_EQ(form.TabGrid->item(1, 3)->textAlignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_GE(form.TabGrid->columnWidth(0), 30);

    // The box starts checked: the first click withdraws the permission, the second grants it
    // again.
    form.TeilnahmeErlaubt->click();
    EXPECT_FALSE(UebungVerfuegbar(a.kanal()));
    form.TeilnahmeErlaubt->click();
    EXPECT_TRUE(UebungVerfuegbar(a.kanal()));

    // Saved as text: headers and one pupil.
    const QString ziel = a.dir.filePath("protokoll.txt");
    // Queued as the answer to the question for a file name, so it must be there before the save.
    a.ui.eingaben.push_back(ziel);
    form.SaveBtnClick();
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("\r\n"), 2);

    // A comment joins the information in the protocol markup; a blank one does not.
    for (const char* text : {"  Gut gemacht  ", "   "}) {
        spaeter(0, [text] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), "Kommentar zur Übungsinformation hinzufügen");
            // Found by object name, so renaming the dialog's `Memo1` or `OKBtn` breaks this step.
            d->findChild<QPlainTextEdit*>("Memo1")->setPlainText(text);
            d->findChild<QPushButton*>("OKBtn")->click();
        });
        form.KommBtn->click();
    }
    // Outer blanks are trimmed. The text still ends here after the second pass, so the blank
    // comment added nothing.
    EXPECT_TRUE(a.leitung.information().endsWith("\r\n<tit>Kommentar\r\nGut gemacht"));

    a.ui.bestaetigungen.push_back(true);
    form.NetzUebBeendenBtn->click();
    EXPECT_EQ(form.windowTitle(), "Netzwerk-Übung - Kontrollanzeige - Status: beendet");
    EXPECT_FALSE(form.isVisible());
    // `setChecked` emits no `clicked`, so it only fixes the starting state; the click then asks
    // for permission with no exercise running.
    form.TeilnahmeErlaubt->setChecked(false);
    form.TeilnahmeErlaubt->click();
    EXPECT_EQ(a.ui.texte().last(), "Es ist keine Netzwerk-Übung aktiv.");
}
