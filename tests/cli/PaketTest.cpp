/*
 * Builds the package with cpack into a temporary directory and inspects the result with dpkg-deb,
 * so both programs must be installed. ausfuehren() runs each of them and returns its standard
 * output. The list of expected files is partly fixed and partly gathered from the source and build
 * trees, so a new help page, sound or sample is covered without changing the test.
 */
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The Debian package as `make deb` makes it, from this build: its name, version, Depends and
// files.
namespace {

// Callers that pass no status rely on the text alone. A crash is reported as -1.
QString ausfuehren(const QString& programm, const QStringList& args, int* status = nullptr) {
    QProcess p;
    p.start(programm, args);
    p.waitForFinished(120000);
    if (status) *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(Paket, dasDebianPaketEnthaeltProgrammeDatenUndAbhaengigkeiten) {
    QTemporaryDir dir;
    int status = -1;
    ausfuehren(
        "cpack",
        {"-G", "DEB", "--config", KREIDOLIN_BINARY_DIR "/CPackConfig.cmake", "-B", dir.path()},
        &status);
    ASSERT_EQ(status, 0);
    // The pattern leaves version and architecture open, and exactly one match makes pakete[0]
    // unambiguous.
    const QStringList pakete = QDir(dir.path()).entryList({"kreidolin_*.deb"});
    ASSERT_EQ(pakete.size(), 1);
    const QString deb = dir.filePath(pakete[0]);

    EXPECT_EQ(ausfuehren("dpkg-deb", {"-f", deb, "Package"}), "kreidolin\n");
    // The suffix -1 is the Debian revision, which follows the program's own version.
    EXPECT_EQ(ausfuehren("dpkg-deb", {"-f", deb, "Version"}), KREIDOLIN_VERSION "-1\n");
    const QString depends = ausfuehren("dpkg-deb", {"-f", deb, "Depends"});
    // Searching for a part of the text tolerates version bounds and suffixes such as t64 on
    // library names.
    for (const char* p :
         {"libqt6widgets6", "libqt6gui6", "libqt6multimedia6", "libqt6printsupport6", "libqt6svg6",
          "libpng16-16", "libqt6keychain1", "fonts-liberation2", "fonts-crosextra-carlito",
          "fonts-dejavu-core", "xdg-utils"})
        EXPECT_TRUE(depends.contains(p)) << p << " in " << depends.toStdString();

    QStringList dateien;
    // Each line lists rights, owner, size and date before the path. Taking the part after the last
    // space works as long as packaged paths contain no spaces.
    for (const QString& zeile : ausfuehren("dpkg-deb", {"-c", deb}).split('\n', Qt::SkipEmptyParts))
        dateien << zeile.section(' ', -1).mid(1); // "./usr/..." -> "/usr/..."
    for (const QString& f : dateien)
        EXPECT_TRUE(f.startsWith("/usr/")) << f.toStdString();
    QStringList erwartet = {"/usr/bin/kreidolin",
                            "/usr/bin/kreidolin-tool",
                            "/usr/share/applications/de.kreidolin.Kreidolin.desktop",
                            "/usr/share/mime/packages/kreidolin-mime.xml",
                            "/usr/share/icons/hicolor/scalable/apps/kreidolin.svg",
                            "/usr/share/man/man1/kreidolin.1.gz",
                            "/usr/share/man/man1/kreidolin-tool.1.gz",
                            "/usr/share/doc/kreidolin/copyright",
                            "/usr/share/doc/kreidolin/changelog.Debian.gz"};
    for (const char* typ : {"kreidolin", "kreidolin-serie", "kreidolin-bestenliste"})
        erwartet
            << QString("/usr/share/icons/hicolor/scalable/mimetypes/application-x-%1.svg").arg(typ);
    // Every help page with its pictures, every sound, every sample document.
    for (const auto& [quelle, ziel, muster] :
         {std::tuple{KREIDOLIN_SOURCE_DIR "/data/hilfe", "hilfe", "*"},
          std::tuple{KREIDOLIN_SOURCE_DIR "/data/sound", "sound", "*.wav"},
          std::tuple{KREIDOLIN_BINARY_DIR "/samples", "beispiele", "*.kdl"}}) {
        // Cutting off the source folder leaves the path below it with its leading slash:
        // samples/Englisch/Animals.kdl is expected as
        // /usr/share/kreidolin/beispiele/Englisch/Animals.kdl.
        QDirIterator it(quelle, {muster}, QDir::Files, QDirIterator::Subdirectories);
        int n = 0;
        for (; it.hasNext(); ++n)
            erwartet << "/usr/share/kreidolin/" + QString(ziel) +
                            it.next().mid(QString(quelle).size());
        // A missing or empty folder yields no files and would otherwise pass without checking
        // anything.
        EXPECT_GT(n, 1) << ziel;
    }
    // Checks one direction only: further files below /usr/ in the package do not make it fail.
    for (const QString& f : erwartet)
        EXPECT_TRUE(dateien.contains(f)) << f.toStdString();
}
