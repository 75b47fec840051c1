/*
 * Runs DokumentPerMailSenden on real files in a temporary folder, while the save question, the
 * options dialog and the mail program are scripted. senden() passes in the two callbacks, which
 * count their calls; the dialog takes its answers from optionen, so that queue must be filled
 * before a call that reaches the dialog. gesendet() then turns the recorded command line back into
 * attachments, subject and body. The tests compare the return value with the recorded messages and
 * program starts, which tells a sent mail from one given up on the way.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <deque>

#include "core/dienste/Mailversand.h"
#include "core/modell/Dokument.h"
#include "support/FakeProzessstarter.h"
#include "support/FakeUiPort.h"
#include "support/QtPrinters.h"
#include "tools/Dokumentversand.h"

using namespace kreidolin;
using kreidolin::test::FakeProzessstarter;
using kreidolin::test::FakeUiPort;

namespace {

// A saved document, a setup folder and the scripted answers of the save question and the
// options dialog.
class Dokumentversand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString setup;
    Dokument dok;
    FakeUiPort ui;
    FakeProzessstarter starter;
    bool speichernWeiter = true;
    int gefragt = 0;
    std::deque<std::optional<Versandoption>> optionen;
    int dialoge = 0;

    void SetUp() override {
        // The closing slash matters, since the tests append file names to this text directly.
        setup = dir.path() + "/setupbasissystem/";
        QDir().mkpath(setup);
        dok.Header.Dateiname = dir.path() + "/Tiere im Wald.kdl";
        anlegen(dok.Header.Dateiname);
    }
    static void anlegen(const QString& pfad) {
        QFile f(pfad);
        // ASSERT_TRUE leaves the function with a plain return, so it works only in a function that
        // returns void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    bool senden() {
        DokumentversandDienste d;
        d.speichernNachfrage = [this] {
            ++gefragt;
            return speichernWeiter;
        };
        // The return type is spelled out because the two returns, nullopt and an optional, have
        // different types and could not be deduced to one.
        d.optionWaehlen = [this]() -> std::optional<Versandoption> {
            ++dialoge;
            if (optionen.empty()) {
                // Besides failing the test, the empty answer counts as cancelling and so ends the
                // loop that would open the dialog again.
                ADD_FAILURE() << "unexpected dialog";
                return std::nullopt;
            }
            const auto o = optionen.front();
            optionen.pop_front();
            return o;
        };
        return DokumentPerMailSenden(dok, setup, "https://schule.example/", ui, starter, d);
    }
    // The message handed to xdg-email: attachments, subject and body.
    struct Gesendet {
        QStringList anhaenge;
        QString betreff, text;
    };
    Gesendet gesendet() const {
        Gesendet g;
        // Exactly one start is expected, so a test that sends several times must clear the
        // recorded arguments in between. The expectation does not stop the function, hence the
        // check for an empty list before front().
        EXPECT_EQ(starter.argumente.size(), 1u);
        if (starter.argumente.empty()) return g;
        const QStringList& a = starter.argumente.front();
        // The bound keeps a[i + 1] inside the list, as every "--attach" is followed by its path.
        for (qsizetype i = 0; i + 1 < a.size(); ++i)
            if (a[i] == "--attach") g.anhaenge << a[i + 1];
        // The last argument is the mailto address; with its prefix cut off, only the query
        // remains. Full decoding turns %0D%0A back into the line breaks that the tests compare.
        const QUrlQuery q(a.last().mid(QStringLiteral("mailto:?").size()));
        g.betreff = q.queryItemValue("subject", QUrl::FullyDecoded);
        g.text = q.queryItemValue("body", QUrl::FullyDecoded);
        return g;
    }
};

// Closes the body of each message checked here; its last line repeats the address that senden()
// passes in.
const QString kInformation =
    "\r\n- Information -\r\nKreidolin ist ein Autorensystem für digitale Lern- und "
    "Übungseinheiten. \r\nZum Öffnen von Kreidolin-Themendokumenten wird das Basissystem (liegt "
    "allen Themenpaketen kostenlos bei) oder das Autorensystem benötigt. \r\nWeitere "
    "Informationen im Internet unter: \r\nhttps://schule.example/\r\n";

} // namespace

TEST_F(Dokumentversand, TheDocumentAloneWithThePreparedText) {
    optionen = {Versandoption::NurDokument};
    EXPECT_TRUE(senden());
    EXPECT_EQ(gefragt, 1);
    const Gesendet g = gesendet();
    EXPECT_EQ(g.anhaenge, QStringList{dok.Header.Dateiname});
    EXPECT_EQ(g.betreff, "Kreidolin-Dokument");
    EXPECT_EQ(g.text, "Kreidolin-Themendokument: Tiere im Wald.kdl\r\n" + kInformation);
    EXPECT_EQ(ui.texte(), QStringList{TextMailUebermittelt()});
}

TEST_F(Dokumentversand, TheInstallerOfEachOption) {
    struct Fall {
        const char* name;
        QStringList dateien;
        Versandoption option;
        QString anhang;
        QString zeile;
    };
    // In the first case the 450basis file wins although the 300 one sorts before it. In the second
    // that name is missing, so the first exe in name order is taken, 451 before 460basis, and the
    // line in the text calls it "Setup-Programmdatei" instead.
    const Fall faelle[] = {
        {"exe by its name",
         {"setup-Kreidolin450basis.exe", "setup-Kreidolin300.exe"},
         Versandoption::MitExe,
         "setup-Kreidolin450basis.exe",
         "Kreidolin-Basissystem: setup-Kreidolin450basis.exe\r\n"},
        {"another exe, the first by name",
         {"setup-Kreidolin460basis.exe", "setup-Kreidolin451.exe", "readme.txt"},
         Versandoption::MitExe,
         "setup-Kreidolin451.exe",
         "Setup-Programmdatei: setup-Kreidolin451.exe\r\n"},
        {"zip by its name",
         {"setup-Kreidolin450basis.zip"},
         Versandoption::MitZip,
         "setup-Kreidolin450basis.zip",
         "Kreidolin-Basissystem: setup-Kreidolin450basis.zip\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Files left from the case before would change the choice: the 450basis exe of the first
        // case would also win the second.
        QDir(setup).removeRecursively();
        QDir().mkpath(setup);
        for (const QString& d : f.dateien)
            anlegen(setup + d);
        starter.argumente.clear();
        optionen = {f.option};
        EXPECT_TRUE(senden());
        const Gesendet g = gesendet();
        EXPECT_EQ(g.anhaenge, (QStringList{dok.Header.Dateiname, setup + f.anhang}));
        EXPECT_EQ(g.text,
                  "Kreidolin-Themendokument: Tiere im Wald.kdl\r\n" + f.zeile + kInformation);
    }
}

TEST_F(Dokumentversand, AMissingInstallerReturnsToTheDialog) {
    // No zip: its error, the dialog again; there the document alone goes.
    anlegen(setup + "setup-Kreidolin450basis.exe");
    // The first answer fails because only the exe exists; the second is used up when the dialog
    // opens again, which makes two dialogs for one call.
    optionen = {Versandoption::MitZip, Versandoption::NurDokument};
    EXPECT_TRUE(senden());
    EXPECT_EQ(dialoge, 2);
    EXPECT_EQ(
        ui.texte("fehler"),
        QStringList{"Datei \"" + setup +
                    "setup-Kreidolin450basis.zip\" (Setup für das Kreidolin-Basissystem als "
                    "Zip-Datei) nicht gefunden.\r\nHinweis: Mit einem Zip-Programm können "
                    "Sie die fehlende Zip-Datei aus der Datei \"setup-Kreidolin450basis.exe\" "
                    "selbst erzeugen und danach diese Funktion erneut ausführen."});
    EXPECT_EQ(gesendet().anhaenge, QStringList{dok.Header.Dateiname});

    // No exe at all: its error; "Abbrechen" then ends without mail.
    QFile::remove(setup + "setup-Kreidolin450basis.exe");
    // The second half uses the same fixture, so messages, recorded starts and the dialog counter
    // have to begin afresh for its exact comparisons.
    ui.meldungen.clear();
    starter.argumente.clear();
    dialoge = 0;
    // The empty entry stands for pressing "Abbrechen" in the dialog that comes back after the
    // error.
    optionen = {Versandoption::MitExe, std::nullopt};
    EXPECT_FALSE(senden());
    EXPECT_EQ(dialoge, 2);
    EXPECT_TRUE(starter.argumente.empty());
    // The error names the 450basis file, although another exe in the folder would have been
    // accepted in its place.
    EXPECT_EQ(ui.texte(), QStringList{"Datei \"" + setup +
                                      "setup-Kreidolin450basis.exe\" (Setup für das "
                                      "Kreidolin-Basissystem) nicht gefunden."});
}

TEST_F(Dokumentversand, NothingIsSentWithoutAFileOrAfterCancelling) {
    // The save question cancelled: nothing more.
    speichernWeiter = false;
    // No answer is queued for the dialog, so opening it would fail the test in the callback too.
    EXPECT_FALSE(senden());
    EXPECT_EQ(dialoge, 0);
    EXPECT_TRUE(ui.texte().isEmpty());

    // A new document that was never saved: the information, no dialog, no mail program.
    speichernWeiter = true;
    dok.Header.Dateiname.clear();
    // The save question is answered with going on this time, so the empty file name alone ends the
    // sending.
    EXPECT_FALSE(senden());
    EXPECT_EQ(ui.texte(), QStringList{"Das aktuelle Dokument muss zunächst gespeichert werden, um "
                                      "es per E-Mail zu versenden."});
    EXPECT_EQ(dialoge, 0);
    EXPECT_TRUE(starter.programme.isEmpty());
}

TEST_F(Dokumentversand, WithoutAMailProgramTheWarning) {
    // No exit code at all plays the missing mail program. The call must then return false and show
    // the failure text as its only message.
    starter.ende = std::nullopt;
    optionen = {Versandoption::NurDokument};
    EXPECT_FALSE(senden());
    EXPECT_EQ(ui.texte(), QStringList{TextMailFehlgeschlagen()});
}
