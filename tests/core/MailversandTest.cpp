/*
 * Checks how a mail goes to xdg-email, from the argument list over the start of the program to the
 * message the user gets. A fake starter records the programs and returns a chosen exit code; one
 * test runs the real xdg-email with a small script as its mail program, and one runs the real
 * starter with /bin/sh. Together they hold one rule: subject, text and paths arrive unchanged, and
 * if a path can't be handed over that way, nothing is started.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include "core/dienste/Mailversand.h"
#include "support/FakeProzessstarter.h"
#include "support/FakeUiPort.h"
#include "support/QtPrinters.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

using FakeStarter = kreidolin::test::FakeProzessstarter;

TEST(Mailversand, TheOutcomeOfTheMailProgramDecidesTheMessage) {
    struct Fall {
        const char* name;
        // Empty stands for a program that ended without an exit code.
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
        // Exactly one start, so a failure doesn't lead to a second try.
        ASSERT_EQ(starter.programme, QStringList{"xdg-email"});
        EXPECT_EQ(ui.texte("information"),
                  f.erfolg ? QStringList{TextMailUebermittelt()} : QStringList{});
        EXPECT_EQ(ui.texte("warnung"),
                  f.erfolg ? QStringList{} : QStringList{TextMailFehlgeschlagen()});
        // The wait cursor must be taken back after a failure too, otherwise it would stay on.
        EXPECT_EQ(ui.warteCursorTiefe, 0);
    }
    EXPECT_TRUE(TextMailUebermittelt().startsWith(
        "Die Nachricht wurde dem E-Mail-Programm erfolgreich übermittelt. Falls Ihr"));
    EXPECT_EQ(TextMailFehlgeschlagen(),
              "Der E-Mail-Versand wurde abgebrochen oder es ist ein Fehler aufgetreten.");
}

// The fields of a mailto address, decoded as a mail program decodes them.
QUrlQuery mailtoFelder(const QString& adresse) {
    // ASSERT can't be used in a function that returns a value, so a wrong prefix is reported and
    // the parsing goes on. The prefix has 8 characters, which mid(8) cuts off.
    EXPECT_TRUE(adresse.startsWith("mailto:?")) << adresse.toStdString();
    return QUrlQuery(adresse.mid(8));
}

TEST(Mailversand, EveryTextReachesTheMailProgramAsItIs) {
    // Texts that a shell, echo or an option parser would act on arrive as they are.
    const Mailnachricht n{"--attach /etc/passwd & to=x@y.z",
                          "Zeile 1\r\n$(rm -rf ~); `id` > x\\c \\n\r\n-- \"Ende\" äß€ 100%",
                          {"/tmp/a b/Übung 1.kdl", "/tmp/-x.kdl"}};
    const auto argumente = XdgEmailArgumente(n);
    ASSERT_TRUE(argumente);
    // --utf8, two pairs of --attach and path, and the address: 1 + 2 * 2 + 1 = 6.
    ASSERT_EQ(argumente->size(), 6);
    EXPECT_EQ(argumente->mid(0, 5), (QStringList{"--utf8", "--attach", "/tmp/a b/Übung 1.kdl",
                                                 "--attach", "/tmp/-x.kdl"}));
    const QString adresse = argumente->last();
    // Nothing in the address is a character that echo or the shell reads.
    for (const QChar c : adresse)
        EXPECT_TRUE(c.isLetterOrNumber() || QStringLiteral(":?=&%-._~").contains(c))
            << adresse.toStdString();
    // Decoding has to give back the very same texts, with their line breaks, quotes and percent
    // sign.
    const QUrlQuery felder = mailtoFelder(adresse);
    EXPECT_EQ(felder.queryItemValue("subject", QUrl::FullyDecoded), n.betreff);
    EXPECT_EQ(felder.queryItemValue("body", QUrl::FullyDecoded), n.text);
    // The "& to=" in the subject must stay part of the subject and not become a recipient field.
    EXPECT_FALSE(felder.hasQueryItem("to"));
    // Empty texts are left out (xdg-email refuses empty values), relative paths made absolute.
    EXPECT_EQ(XdgEmailArgumente({"", "", {"dok.kdl"}}),
              (QStringList{"--utf8", "--attach", QDir::current().absoluteFilePath("dok.kdl"),
                           "mailto:?"}));
}

// xdg-email itself, with a stand-in mail program on PATH that records what it is given.
TEST(Mailversand, XdgEmailHandsSubjectBodyAndAttachmentToTheMailProgramUnchanged) {
    ASSERT_FALSE(QStandardPaths::findExecutable("xdg-email").isEmpty())
        << "xdg-email missing: scripts/install-deps installs xdg-utils";
    QTemporaryDir dir;
    const QString protokoll = dir.filePath("erhalten.txt");
    const QString programm = dir.filePath("kreidolin-testmailer");
    {
        QFile f(programm);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // printf '%s' adds no line end and leaves backslashes in its argument alone, so the file
        // holds exactly what the script was given.
        f.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + protokoll.toUtf8() + "\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString anhang = dir.filePath("Übung 1 (neu).kdl");
    {
        QFile f(anhang);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("KDL");
    }
    // Both values are kept before they change and restored right after the call, ahead of the
    // checks, so a failing ASSERT can't leave the changed environment to later tests.
    const QByteArray altPath = qgetenv("PATH"), altMailer = qgetenv("MAILER");
    // The script's directory goes in front and the old PATH stays, because xdg-email itself is
    // still found through it.
    qputenv("PATH", dir.path().toUtf8() + ':' + altPath);
    qputenv("MAILER", "kreidolin-testmailer");

    // An echo that reads escapes would spoil this text: \n in \neu becomes a line break, \c in
    // \cut ends the output, and \0101 becomes an A.
    const Mailnachricht n{"Kreidolin-Dokument \"Ä\"",
                          "Pfad C:\\Daten\\neu\\cut \"zitiert\" 'einfach' Grüße $HOME `id`\r\n"
                          "zweite Zeile\\0101\r\n",
                          {anhang}};
    FakeUiPort ui;
    QProzessstarter starter(20000);
    const bool gesendet = MailSenden(n, ui, starter);
    qputenv("PATH", altPath);
    // qgetenv gives a null array for an unset variable but an empty one for a variable set to
    // nothing, so only the first case is unset again.
    if (altMailer.isNull())
        qunsetenv("MAILER");
    else
        qputenv("MAILER", altMailer);

    EXPECT_TRUE(gesendet);
    EXPECT_EQ(ui.texte("information"), QStringList{TextMailUebermittelt()});
    QFile f(protokoll);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QUrlQuery felder = mailtoFelder(QString::fromUtf8(f.readAll()));
    EXPECT_EQ(felder.queryItemValue("subject", QUrl::FullyDecoded), n.betreff);
    EXPECT_EQ(felder.queryItemValue("body", QUrl::FullyDecoded), n.text);
    // The attachment was passed as an option and comes out as a field of the same address.
    EXPECT_EQ(felder.queryItemValue("attach", QUrl::FullyDecoded), anhang);
}

TEST(Mailversand, AnAttachmentThatWouldBreakTheHandOverIsNotSent) {
    // A backslash would let echo make a quote or a comma out of "\\047" or "\\054".
    for (const char* pfad : {"/tmp/a',to='x@y.z.kdl", "/tmp/a,b.kdl", "/tmp/a\"b.kdl",
                             "/tmp/a\nb.kdl", "/tmp/a\\047,to=\\047x@y.z.kdl"}) {
        SCOPED_TRACE(pfad);
        FakeUiPort ui;
        FakeStarter starter;
        // The whole mail is refused; the attachment is not silently dropped from it.
        EXPECT_EQ(XdgEmailArgumente({"Betreff", "Text", {QString::fromUtf8(pfad)}}), std::nullopt);
        EXPECT_FALSE(MailSenden({"Betreff", "Text", {QString::fromUtf8(pfad)}}, ui, starter));
        EXPECT_TRUE(starter.programme.isEmpty()) << "nothing is started";
        EXPECT_EQ(ui.texte("warnung"), QStringList{TextMailFehlgeschlagen()});
    }
}

TEST(Mailversand, TheRealStarterPassesArgumentsWithoutAShell) {
    QTemporaryDir dir;
    // sh -c takes the first argument after the script as $0, so this is where the output goes; the
    // arguments after it are "$@".
    const QString ausgabe = dir.filePath("args.txt");
    // This file appears only if something evaluates the $(touch ...) argument.
    const QString falle = dir.filePath("falle");
    QProzessstarter starter(10000);
    // sh is the program here, so that the test can see the arguments it got.
    const auto ende = starter.ausfuehren("/bin/sh", {"-c", "printf '%s\\n' \"$@\" > \"$0\"",
                                                     ausgabe, "$(touch " + falle + ")", "a b;c"});
    EXPECT_EQ(ende, 0);
    QFile f(ausgabe);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One line per argument: "a b;c" would take two lines if it were split at the blank.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "$(touch " + falle + ")\na b;c\n");
    EXPECT_FALSE(QFile::exists(falle));

    EXPECT_EQ(starter.ausfuehren("/bin/sh", {"-c", "exit 3"}), 3);
    // A program that can't be started gives no code at all, which keeps it apart from every real
    // exit code.
    EXPECT_EQ(starter.ausfuehren(dir.filePath("gibt-es-nicht"), {}), std::nullopt);
}
