/*
 * Works out where the program reads its data and keeps its work, from the folder of the
 * executable. ArbeitsordnerDesProgramms gathers the facts from the file system and hands them to
 * ArbeitsordnerBestimmen, which builds the paths by plain joining and therefore needs each base to
 * end with '/'. Nothing is created until ArbeitsordnerAnlegen is called with the result.
 */
#include "core/einstellungen/Arbeitsordner.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kreidolin {

// Backslashes are turned first, so that trailing ones are trimmed as well: "a\b\\" gives "a/b/".
// Doubled separators inside the path stay.
QString MitSchraegstrich(const QString& ordner) {
    if (ordner.isEmpty()) return ordner;
    QString s = ordner;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (s.size() > 1 && s.endsWith(QLatin1String("//")))
        s.chop(1);
    if (!s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
    return s;
}

namespace {

// The copy beside the program wins. If neither place has the folder, the path beside the program
// is returned although nothing is there. The test for an empty `installiert` keeps `name` from
// being looked up in the current directory.
QString datenOrdner(const QString& programm, const QString& installiert, const QString& name) {
    if (QFileInfo(programm + name).isDir() || installiert.isEmpty() ||
        !QFileInfo(installiert + name).isDir())
        return programm + name + QLatin1Char('/');
    return installiert + name + QLatin1Char('/');
}

} // namespace

Arbeitsordner ArbeitsordnerBestimmen(const QString& programm, bool programmBeschreibbar,
                                     const QString& installierteDaten,
                                     const QString& benutzerDaten) {
    Arbeitsordner o;
    o.programm = MitSchraegstrich(programm);
    const QString inst = MitSchraegstrich(installierteDaten);
    // One decision moves all six working folders together.
    const QString arbeit = programmBeschreibbar ? o.programm : MitSchraegstrich(benutzerDaten);
    o.chronik = arbeit + QStringLiteral("chronik/");
    o.tauschboerse = arbeit + QStringLiteral("tauschboerse/");
    o.bildergalerie = arbeit + QStringLiteral("bildergalerie/");
    o.protokolle = arbeit + QStringLiteral("protokolle/");
    o.bestenlisten = arbeit + QStringLiteral("bestenlisten/");
    o.kom = arbeit + QStringLiteral("kom/");
    o.sound = datenOrdner(o.programm, inst, QStringLiteral("sound"));
    o.hilfe = datenOrdner(o.programm, inst, QStringLiteral("hilfe"));
    o.setup = datenOrdner(o.programm, inst, QStringLiteral("setupbasissystem"));
    const QString ini = QStringLiteral("config.ini");
    // Same order as for the data folders: beside the program first, and that path also when
    // neither file exists.
    o.configIni =
        (!QFileInfo::exists(o.programm + ini) && !inst.isEmpty() && QFileInfo::exists(inst + ini))
            ? inst + ini
            : o.programm + ini;
    return o;
}

Arbeitsordner ArbeitsordnerDesProgramms(const QString& programmordner) {
    const QString programm = MitSchraegstrich(QDir(programmordner).absolutePath());
    // absolutePath() resolves the "..": "/usr/bin/" leads to "/usr/share/kreidolin".
    const QString installiert =
        QDir(programm + QStringLiteral("../share/kreidolin")).absolutePath();
    const QString benutzer = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/kreidolin");
    // An installed program (bin/ beside share/kreidolin/) never writes into the system's
    // program folder, not even when root runs it: removing the package leaves nothing there.
    const bool installiertesProgramm = !QFileInfo(programm + QStringLiteral("hilfe")).isDir() &&
                                       QFileInfo(installiert + QStringLiteral("/hilfe")).isDir();
    return ArbeitsordnerBestimmen(programm,
                                  QFileInfo(programm).isWritable() && !installiertesProgramm,
                                  installiert, benutzer);
}

// Only the working folders are made, missing parents included; sound, hilfe and setup are left
// alone.
void ArbeitsordnerAnlegen(const Arbeitsordner& o) {
    for (const QString* ordner :
         {&o.chronik, &o.tauschboerse, &o.bildergalerie, &o.protokolle, &o.bestenlisten, &o.kom})
        if (!QFileInfo(*ordner).isDir()) QDir().mkpath(*ordner);
}

} // namespace kreidolin
