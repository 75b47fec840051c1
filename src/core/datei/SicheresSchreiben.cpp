/*
 * Replaces a file only once its new content is completely written, and tells a lack of room from
 * other failures. Content goes through a QSaveFile, whose commit puts it in the target's place. On
 * failure the cause is sought in steps, from Qt's error code over its error text to a trial write
 * of one byte. The result then selects the message for the user.
 */
#include "core/datei/SicheresSchreiben.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "core/dienste/DateiMeldungen.h"
#include "core/dienste/UiPort.h"

namespace kreidolin {

Schreibergebnis SchreibergebnisAusErrno(int fehlernummer) {
    return fehlernummer == ENOSPC || fehlernummer == EDQUOT || fehlernummer == EFBIG
               ? Schreibergebnis::KeinPlatz
               : Schreibergebnis::Fehlgeschlagen;
}

Schreibergebnis UrsacheAmDateiende(int fd) {
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) return Schreibergebnis::Fehlgeschlagen;
    const char byte = 0;
    // pwrite at the file size appends without moving the file position. If the byte fits, room was
    // not the problem, so it is cut off again and the general failure returned.
    if (::pwrite(fd, &byte, 1, info.st_size) == 1) {
        (void)::ftruncate(fd, info.st_size);
        return Schreibergebnis::Fehlgeschlagen;
    }
    return SchreibergebnisAusErrno(errno);
}

namespace {

// Why writing the new file failed. Qt names only a write that failed at its first byte; when
// the disk fills in the middle of a write, the cause is lost. One byte more at the end of the
// temporary file, which is dropped anyway, tells it.
Schreibergebnis ursache(QSaveFile& datei) {
    if (datei.error() == QFileDevice::ResourceError) return Schreibergebnis::KeinPlatz;
    // Qt's text for a system error comes from qt_error_string, so comparing the two recovers the
    // lost errno.
    const QString text = datei.errorString();
    for (const int nummer : {ENOSPC, EDQUOT, EFBIG})
        if (text == qt_error_string(nummer)) return Schreibergebnis::KeinPlatz;
    return datei.isOpen() ? UrsacheAmDateiende(datei.handle()) : Schreibergebnis::Fehlgeschlagen;
}

} // namespace

Schreibergebnis UrsacheEinesAbbruchs(const QString& wegzuwerfen) {
    QFile datei(wegzuwerfen);
    // ReadWrite keeps the content, and ExistingOnly keeps a missing file from being created by the
    // test.
    if (!datei.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly))
        return Schreibergebnis::Fehlgeschlagen;
    return UrsacheAmDateiende(datei.handle());
}

Schreibergebnis SicherAbschliessen(QSaveFile& datei, bool vollstaendig) {
    // Each step runs only if the one before succeeded, so commit() is never reached with
    // incomplete content.
    if (vollstaendig && datei.isOpen() && datei.flush() && datei.error() == QFileDevice::NoError &&
        datei.commit())
        return Schreibergebnis::Geschrieben;
    // The cause must be found before cancelWriting(), which sets an error of its own.
    const Schreibergebnis ergebnis = ursache(datei);
    if (datei.isOpen()) datei.cancelWriting();
    return ergebnis;
}

Schreibergebnis DateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return ursache(datei);
    // A short write and the -1 of a failed one both differ from the size and count as incomplete.
    return SicherAbschliessen(datei, datei.write(inhalt) == inhalt.size());
}

QString TextSchreibfehler(const QString& dateiname, Schreibergebnis ergebnis,
                          const QString& zusatz) {
    // Meant for failures only: even Geschrieben would yield the general error text.
    return ergebnis == Schreibergebnis::KeinPlatz ? TextKeinPlatz(dateiname, zusatz)
                                                  : TextNichtGeschrieben(dateiname, zusatz);
}

void MeldeSchreibfehler(UiPort& ui, const QString& dateiname, Schreibergebnis ergebnis,
                        const QString& zusatz) {
    ui.fehler(TextSchreibfehler(dateiname, ergebnis, zusatz));
}

} // namespace kreidolin
