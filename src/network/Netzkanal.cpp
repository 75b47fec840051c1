/*
 * Handles the files that make up one channel in the shared folder: checking the channel name,
 * listing message files in order of age, writing the teacher's files and deleting them. Paths are
 * plain concatenations of folder and channel, so a name must pass KanalnameFehler before files are
 * touched, and the folder must end with '/'. Deleting and listing share one removal helper that
 * works on the entry itself.
 */
#include "network/Netzkanal.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include "core/datei/ByteSchreiber.h"
#include "core/datei/SicheresSchreiben.h"

namespace kreidolin {

namespace {

// Octal 0644: the owner reads and writes, everyone else only reads.
constexpr mode_t kLehrerRechte = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;

// Removes what the path names itself: a link, never its target; an empty directory.
void entfernen(const QString& pfad) {
    const QByteArray p = QFile::encodeName(pfad);
    struct stat st;
    if (::lstat(p.constData(), &st) != 0) return;
    // rmdir refuses a directory that still has entries, so its contents stay. Failures are
    // ignored.
    if (S_ISDIR(st.st_mode))
        ::rmdir(p.constData());
    else
        ::unlink(p.constData());
}

} // namespace

QString KanalnameFehler(const QString& kanal) {
    if (kanal.isEmpty()) return QStringLiteral("Bitte einen Kommunikationskanal angeben.");
    if (kanal.size() > kKanalMaxZeichen)
        return QStringLiteral("MailBox name cannot be greater than 8 characters long.");
    // A '/' would lead out of the folder, and '*' or '?' would widen nachrichtenMuster: a channel
    // "*" would match the message files of other channels too.
    for (const QChar c : kanal)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c))
            return QStringLiteral("Der Kommunikationskanal darf die Zeichen / \\ : * ? \" < > | "
                                  "und Steuerzeichen nicht enthalten.");
    if (kanal == QLatin1String(".") || kanal == QLatin1String(".."))
        return QStringLiteral("Ungültiger Kommunikationskanal.");
    return {};
}

QString OrdnerMitTrenner(const QString& ordner) {
    if (ordner.isEmpty() || ordner.endsWith(QLatin1Char('/'))) return ordner;
    return ordner + QLatin1Char('/');
}

bool UebungVerfuegbar(const Netzkanal& k) {
    // The permission file counts as much as the other two, so deleting it alone makes the exercise
    // unavailable to newcomers.
    return QFileInfo::exists(k.erlaubnis()) && QFileInfo::exists(k.einstellungen()) &&
           QFileInfo::exists(k.dokument());
}

QStringList Nachrichtendateien(const Netzkanal& k) {
    QDir dir(k.ordner.isEmpty() ? QStringLiteral(".") : k.ordner);
    // System and Hidden bring in broken links, pipes and names with a leading dot, so that these
    // can be removed below as well.
    const QFileInfoList treffer = dir.entryInfoList({k.nachrichtenMuster()},
                                                    QDir::AllEntries | QDir::System | QDir::Hidden |
                                                        QDir::NoDotAndDotDot | QDir::CaseSensitive,
                                                    QDir::NoSort);
    struct Datei {
        QString pfad;
        qint64 zeit;
    };
    std::vector<Datei> dateien;
    for (const QFileInfo& fi : treffer) {
        const QString pfad = k.ordner + fi.fileName();
        struct stat st;
        if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0) continue;
        // lstat describes a link itself, so a link to a regular file also ends up here.
        if (!S_ISREG(st.st_mode)) {
            entfernen(pfad);
            continue;
        }
        // Whole nanoseconds, so files written within the same second still sort by age: 5 s and 20
        // ns become 5000000020.
        dateien.push_back({pfad, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
    }
    std::sort(dateien.begin(), dateien.end(), [](const Datei& a, const Datei& b) {
        return a.zeit != b.zeit ? a.zeit < b.zeit : a.pfad < b.pfad;
    });
    QStringList pfade;
    for (const Datei& d : dateien)
        pfade << d.pfad;
    return pfade;
}

void KanalDateienLoeschen(const Netzkanal& k) {
    // An unusable name, such as the empty one of a fresh Netzkanal, deletes nothing.
    if (!KanalnameFehler(k.kanal).isEmpty()) return;
    // The best list is not among these files and survives.
    for (const QString& p : {k.dokument(), k.einstellungen(), k.erlaubnis(), k.adressen()})
        entfernen(p);
    QDir dir(k.ordner.isEmpty() ? QStringLiteral(".") : k.ordner);
    for (const QString& name :
         dir.entryList({k.nachrichtenMuster()}, QDir::AllEntries | QDir::System | QDir::Hidden |
                                                    QDir::NoDotAndDotDot | QDir::CaseSensitive))
        entfernen(k.ordner + name);
}

// The mode is set on the open handle before any content is written, so the umask does not narrow
// it. A short write is handed on as incomplete, and only the result Geschrieben counts as success.
bool LehrerdateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) return false;
    ::fchmod(f.handle(), kLehrerRechte);
    const bool vollstaendig = f.write(inhalt) == inhalt.size();
    return SicherAbschliessen(f, vollstaendig) == Schreibergebnis::Geschrieben;
}

void LehrerrechteSetzen(const QString& pfad) {
    ::chmod(QFile::encodeName(pfad).constData(), kLehrerRechte);
}

bool ErlaubnisSchreiben(const Netzkanal& k) {
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    ByteSchreiber(puffer).string(QStringLiteral("NetzUebDateiOKX"));
    return LehrerdateiSchreiben(k.erlaubnis(), inhalt);
}

void ErlaubnisLoeschen(const Netzkanal& k) {
    entfernen(k.erlaubnis());
}

QString Zufallsbuchstaben(int n) {
    QString s;
    s.reserve(n);
    // bounded(26) yields 0 to 25, hence 'A' to 'Z'.
    for (int i = 0; i < n; ++i)
        s += QChar(u'A' + QRandomGenerator::global()->bounded(26));
    return s;
}

} // namespace kreidolin
