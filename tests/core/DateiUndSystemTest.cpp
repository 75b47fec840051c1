/*
 * Checks the German file messages, the opening of files and addresses through the system, and the
 * expansion of %NAME% variables. MitSystemOeffnen runs against a FakeUiPort that pretends success
 * or failure, whereas OeffnerAusfuehren starts real processes and judges them by their exit
 * status, so those cases need a Unix shell.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "core/dienste/DateiMeldungen.h"
#include "core/dienste/Systemdienste.h"
#include "support/FakeUiPort.h"
#include "support/QtPrinters.h"

using namespace kreidolin;

TEST(DateiMeldungen, TextsNameTheFileAndAppendTheExtraAfterAnEmptyLine) {
    EXPECT_EQ(TextExistiertNicht("a.kdl"), "Die Datei \"a.kdl\" existiert nicht.");
    EXPECT_EQ(TextNichtGelesen("a.kdl"),
              "Die Datei \"a.kdl\" kann nicht gelesen werden. Mögliche Ursachen:\r\n- Datei "
              "existiert nicht\r\n- Ungültiges Dateiformat\r\n- Fehlende "
              "Lesezugriffsberechtigung im Netzwerk");
    EXPECT_EQ(TextNichtGeschrieben("b", "Mehr."),
              "Die Datei \"b\" kann nicht geschrieben werden. Mögliche Ursachen:\r\n- Ungültiger "
              "Ordner oder Dateiname\r\n- Fehlende Schreibzugriffsberechtigung im "
              "Netzwerk\r\n\r\nMehr.");
    test::FakeUiPort ui;
    MeldeNichtGelesen(ui, "c");
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].art, "fehler");
}

TEST(MitSystemOeffnen, AFailureNamesTheAddressInTheErrorBox) {
    test::FakeUiPort ui;
    ui.oeffnenGelingt = false;
    EXPECT_FALSE(MitSystemOeffnen("https://www.example.org/", ui));
    EXPECT_EQ(ui.texte("fehler"),
              QStringList{"Die Datei \"https://www.example.org/\" kann nicht geöffnet werden. "
                          "Sie benötigen einen Webbrowser (z.B. Internet Explorer) um dieses "
                          "Dokument anzusehen."});
    ui.oeffnenGelingt = true;
    EXPECT_TRUE(MitSystemOeffnen("/tmp/x.pdf", ui));
    // The port records the failed attempt as well as the successful one, but only the failure
    // produced a message.
    EXPECT_EQ(ui.geoeffnet, (QStringList{"https://www.example.org/", "/tmp/x.pdf"}));
    EXPECT_EQ(ui.meldungen.size(), 1u);
}

// The openers run for real; their exit status is what tells a failure from a success.
TEST(OeffnerAusfuehren, ExitStatusDecidesAndAnOpenerThatCannotStartPassesOn) {
    struct Fall {
        const char* name;
        std::vector<Oeffnerbefehl> oeffner;
        bool gelungen;
    };
    const Oeffnerbefehl fehlt{"/nonexistent/opener", {}};
    // The target is appended as the last argument. With sh -c the first word after the script
    // becomes $0, so the extra "sh" fills that place and the target arrives as $1.
    const Oeffnerbefehl sh3{"sh", {"-c", "exit 3", "sh"}};
    const Oeffnerbefehl nimmtZiel{"sh", {"-c", "test \"$1\" = https://example.org/", "sh"}};
    const Oeffnerbefehl laeuftWeiter{"sh", {"-c", "sleep 1", "sh"}};
    for (const Fall& fall : {
             Fall{"exit 0", {{"true", {}}}, true},
             Fall{"exit 1", {{"false", {}}}, false},
             Fall{"no handler (xdg-open's 3)", {sh3}, false},
             Fall{"cannot start", {fehlt}, false},
             Fall{"next one after one that cannot start", {fehlt, {"true", {}}}, true},
             Fall{"a failing one is not passed on", {sh3, {"true", {}}}, false},
             Fall{"gets the target last", {nimmtZiel}, true},
             Fall{"still running after the wait", {laeuftWeiter}, true},
             Fall{"no opener", {}, false},
         }) {
        SCOPED_TRACE(fall.name);
        QElapsedTimer uhr;
        uhr.start();
        // The wait is limited to 300 ms. "sleep 1" is still running then and counts as a success,
        // as a viewer that stays open would.
        EXPECT_EQ(OeffnerAusfuehren(fall.oeffner, "https://example.org/", 300), fall.gelungen);
        EXPECT_LT(uhr.elapsed(), 1500);
    }
    // A blank target is refused, although this opener would report success.
    EXPECT_FALSE(OeffnerAusfuehren({{"true", {}}}, "  "));
    // The opener that kept running frees its process object once it has ended.
    QTest::qWait(1500);
}

TEST(UmgebungErweitern, ReplacesKnownVariablesAndKeepsEverythingElse) {
    qputenv("KREIDOLIN_TEST_A", "/home/lehrer");
    // A variable that is set but empty is replaced by nothing, while one that is not set leaves
    // its %NAME% in the text.
    qputenv("KREIDOLIN_TEST_LEER", "");
    qunsetenv("KREIDOLIN_TEST_FEHLT");
    struct Fall {
        const char* text;
        const char* erwartet;
    };
    // In "50% von %KREIDOLIN_TEST_A%" the first two percent signs enclose " von ", which is no
    // variable. The second sign must therefore still be able to open the real name. Blanks around
    // the whole text are removed.
    const Fall faelle[] = {
        {"%KREIDOLIN_TEST_A%/Dokumente", "/home/lehrer/Dokumente"},
        {"  %KREIDOLIN_TEST_A%  ", "/home/lehrer"},
        {"%KREIDOLIN_TEST_FEHLT%/x", "%KREIDOLIN_TEST_FEHLT%/x"},
        {"50% von %KREIDOLIN_TEST_A%", "50% von /home/lehrer"},
        {"a%KREIDOLIN_TEST_LEER%b", "ab"},
        {"100%", "100%"},
        {"%%", "%%"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(UmgebungErweitern(f.text), QString::fromUtf8(f.erwartet)) << f.text;
}

TEST(Systemnamen, AreNotEmpty) {
    EXPECT_FALSE(Computername().isEmpty());
    EXPECT_FALSE(Benutzername().isEmpty());
}
