/*
 * Checks how a mail is handed to xdg-email, from building the argument list to the message the
 * user sees. A scripted starter stands in for the process, so that exit codes and missing programs
 * can be played through MailSenden without starting anything. The last test uses the real starter
 * with /bin/sh to show that arguments reach a program unchanged.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/dienste/Mailversand.h"
#include "support/FakeUiPort.h"
#include "support/QtPrinters.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

// Records what would be started and answers with a scripted end.
struct FakeStarter : Prozessstarter {
    // An exit code, or nullopt when the program could not be run to a normal end; 0 is the one
    // value that counts as success.
    std::optional<int> ende = 0;
    QStringList programme;
    std::vector<QStringList> argumente;
    std::optional<int> ausfuehren(const QString& programm, const QStringList& a) override {
        programme << programm;
        argumente.push_back(a);
        return ende;
    }
};

} // namespace

TEST(Mailversand, TheOutcomeOfTheMailProgramDecidesTheMessage) {
    struct Fall {
        const char* name;
        std::optional<int> ende;
        bool erfolg;
    };
    const Fall faelle[] = {
        {"handed over", 0, true},
        {"no mail program (xdg-email 3)", 3, false},
        {"action failed (xdg-email 4)", 4, false},
        {"not installed or crashed", std::nullopt, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        FakeUiPort ui;
        FakeStarter starter;
        starter.ende = f.ende;
        EXPECT_EQ(MailSenden({"Kreidolin-Dokument", "Text", {}}, ui, starter), f.erfolg);
        // Exactly one start is expected whatever the outcome, so a failure must not lead to a
        // second attempt.
        ASSERT_EQ(starter.programme, QStringList{"xdg-email"});
        EXPECT_EQ(ui.texte("information"),
                  f.erfolg ? QStringList{TextMailUebermittelt()} : QStringList{});
        EXPECT_EQ(ui.texte("warnung"),
                  f.erfolg ? QStringList{} : QStringList{TextMailFehlgeschlagen()});
        // The depth must be back at 0 after failures too, not just after a successful hand-over.
        EXPECT_EQ(ui.warteCursorTiefe, 0);
    }
    EXPECT_TRUE(TextMailUebermittelt().startsWith(
        "Die Nachricht wurde dem E-Mail-Programm erfolgreich übermittelt. Falls Ihr"));
    EXPECT_EQ(TextMailFehlgeschlagen(),
              "Der E-Mail-Versand wurde abgebrochen oder es ist ein Fehler aufgetreten.");
}

TEST(Mailversand, EveryTextIsTheValueOfItsOwnOption) {
    // Texts that a shell or an option parser would act on arrive as they are.
    const Mailnachricht n{"--attach /etc/passwd",
                          "Zeile 1\r\n$(rm -rf ~); `id` > x\r\n-- \"Ende\"",
                          {"/tmp/a b/Übung 1.kdl", "/tmp/-x.kdl"}};
    // Each value is a list element of its own behind its option, so a subject that looks like an
    // option and a path with a blank stay whole; --attach is repeated for each file.
    EXPECT_EQ(XdgEmailArgumente(n),
              (QStringList{"--utf8", "--subject", "--attach /etc/passwd", "--body",
                           "Zeile 1\r\n$(rm -rf ~); `id` > x\r\n-- \"Ende\"", "--attach",
                           "/tmp/a b/Übung 1.kdl", "--attach", "/tmp/-x.kdl"}));
    // Empty texts are left out (xdg-email refuses empty values), relative paths made absolute.
    EXPECT_EQ(XdgEmailArgumente({"", "", {"dok.kdl"}}),
              (QStringList{"--utf8", "--attach", QDir::current().absoluteFilePath("dok.kdl")}));
}

TEST(Mailversand, AnAttachmentThatWouldBreakTheHandOverIsNotSent) {
    for (const char* pfad :
         {"/tmp/a',to='x@y.z.kdl", "/tmp/a,b.kdl", "/tmp/a\"b.kdl", "/tmp/a\nb.kdl"}) {
        SCOPED_TRACE(pfad);
        FakeUiPort ui;
        FakeStarter starter;
        // The refusal is nullopt for the whole list, not a list without the offending file.
        // MailSenden turns it into the same warning as a failed program, before the starter is
        // called.
        EXPECT_EQ(XdgEmailArgumente({"Betreff", "Text", {QString::fromUtf8(pfad)}}), std::nullopt);
        EXPECT_FALSE(MailSenden({"Betreff", "Text", {QString::fromUtf8(pfad)}}, ui, starter));
        EXPECT_TRUE(starter.programme.isEmpty()) << "nothing is started";
        EXPECT_EQ(ui.texte("warnung"), QStringList{TextMailFehlgeschlagen()});
    }
}

TEST(Mailversand, TheRealStarterPassesArgumentsWithoutAShell) {
    QTemporaryDir dir;
    // sh -c takes the first argument after the script as $0, so this path becomes the redirection
    // target and only the later arguments are in "$@".
    const QString ausgabe = dir.filePath("args.txt");
    const QString falle = dir.filePath("falle");
    QProzessstarter starter(10000);
    // sh is the program here, so that the test can see the arguments it got.
    const auto ende = starter.ausfuehren("/bin/sh", {"-c", "printf '%s\\n' \"$@\" > \"$0\"",
                                                     ausgabe, "$(touch " + falle + ")", "a b;c"});
    EXPECT_EQ(ende, 0);
    QFile f(ausgabe);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "$(touch " + falle + ")\na b;c\n");
    // This file would exist only if a shell had evaluated the touch command instead of passing it
    // on as text.
    EXPECT_FALSE(QFile::exists(falle));

    EXPECT_EQ(starter.ausfuehren("/bin/sh", {"-c", "exit 3"}), 3);
    // A program that cannot be started gives nullopt, which keeps it apart from each real exit
    // code such as the 3 above.
    EXPECT_EQ(starter.ausfuehren(dir.filePath("gibt-es-nicht"), {}), std::nullopt);
}
