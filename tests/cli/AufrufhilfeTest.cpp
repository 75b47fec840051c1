/*
 * Starts the GUI program and the command-line tool with --version and --help and compares their
 * answers with fixed texts, the tool's source and its manual page. aufrufen() runs a program
 * without display settings and returns exit code and standard output. The last two tests take
 * command and option names by regular expression from one text and look for them in another, so a
 * change in the layout of main.cpp, the help or the manual page can make them fail.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct Ausgabe {
    int status = -1;
    QString text;
};

Ausgabe aufrufen(const QString& programm, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY"); // both answer without a display
    // A platform such as offscreen, set for the test run, would otherwise hide that a program
    // needs a display to answer.
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(programm, args);
    // A program that does not start or hangs yields status -1 and an empty text, so the checks on
    // it fail. The destructor of p ends a process that is still running.
    if (!p.waitForFinished(30000)) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

} // namespace

TEST(Aufrufhilfe, beideProgrammeNennenVersionUndGebrauch) {
    struct Fall {
        const char* programm;
        const char* version;
        const char* gebrauch;
    };
    for (const Fall& f : {Fall{KREIDOLIN_PROGRAMM, "Kreidolin " KREIDOLIN_VERSION "\n",
                               "Gebrauch: kreidolin [DOKUMENT.kdl | PAKET.kdusp | ORDNER]\n"},
                          Fall{KREIDOLIN_TOOL, "kreidolin-tool " KREIDOLIN_VERSION "\n",
                               "Gebrauch:\n  kreidolin-tool info DATEI.kdl\n"}}) {
        SCOPED_TRACE(f.programm);
        const Ausgabe v = aufrufen(f.programm, {"--version"});
        EXPECT_EQ(v.status, 0);
        // The version must match to the last character, line break included, while the help text
        // is only compared at its beginning.
        EXPECT_EQ(v.text, QString::fromUtf8(f.version));
        const Ausgabe h = aufrufen(f.programm, {"--help"});
        EXPECT_EQ(h.status, 0);
        EXPECT_TRUE(h.text.startsWith(QString::fromUtf8(f.gebrauch))) << h.text.toStdString();
        EXPECT_TRUE(h.text.contains("  --help ")) << h.text.toStdString();
        EXPECT_TRUE(h.text.contains("  --version ")) << h.text.toStdString();
    }
}

// Every command the tool takes has its line in --help, so that a new one is not forgotten.
TEST(Aufrufhilfe, dieHilfeDesWerkzeugsHatJedenBefehl) {
    QFile quelle(QStringLiteral(KREIDOLIN_SOURCE_DIR "/src/cli/main.cpp"));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    // Dispatched one by one or from a table of further commands.
    static const QRegularExpression kBefehl(
        QStringLiteral(R"re((?:befehl == QLatin1String\("|\{")(\w+)"(?:\)|, \w+Befehl\}))re"));
    // kBefehl finds both a comparison like befehl == QLatin1String("info") and a table row like
    // {"info", infoBefehl}; group 1 is the bare name. The raw string needs its own delimiter
    // because the pattern itself contains a parenthesis followed by a quote.
    const QString hilfe = aufrufen(KREIDOLIN_TOOL, {"--help"}).text;
    int befehle = 0;
    for (auto m = kBefehl.globalMatch(QString::fromUtf8(quelle.readAll())); m.hasNext();
         ++befehle) {
        const QString name = m.next().captured(1);
        // The name must follow the two-space indent directly and have a description after it, so a
        // usage line starting with kreidolin-tool does not count.
        EXPECT_TRUE(QRegularExpression("\n  " + name + " +\\S").match(hilfe).hasMatch())
            << name.toStdString();
    }
    // Without a minimum, a pattern that no longer matches the source would skip the loop and let
    // the test pass.
    EXPECT_GE(befehle, 8);
}

// The manual page of the tool describes every command and every option its usage names.
TEST(Aufrufhilfe, dieHandbuchseiteHatJedenBefehlUndJedeOption) {
    QFile seite(QStringLiteral(KREIDOLIN_SOURCE_DIR "/data/man/kreidolin-tool.1"));
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
    // In the page's source options are written with escaped hyphens.
    const QString text = QString::fromUtf8(seite.readAll()).replace("\\-", "-");
    const QString hilfe = aufrufen(KREIDOLIN_TOOL, {"--help"}).text;
    static const QRegularExpression kOption(QStringLiteral(R"(--[a-z-]+)"));
    static const QRegularExpression kBefehl(QStringLiteral(R"(\n  kreidolin-tool (\w+))"));
    // Counts matches over both loops, repeated options included, so it is no count of distinct
    // names.
    int gesehen = 0;
    for (auto m = kOption.globalMatch(hilfe); m.hasNext(); ++gesehen) {
        const QString option = m.next().captured(0);
        EXPECT_TRUE(text.contains(option)) << option.toStdString();
    }
    for (auto m = kBefehl.globalMatch(hilfe); m.hasNext(); ++gesehen) {
        const QString befehl = m.next().captured(1);
        // Expects the command in a .BI macro line of the page, followed by a space, so a mention
        // in running text is not enough.
        EXPECT_TRUE(text.contains(".BI \"" + befehl + " ")) << befehl.toStdString();
    }
    EXPECT_GE(gesehen, 25);
}
