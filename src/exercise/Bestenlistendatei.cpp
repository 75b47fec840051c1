/*
 * Appends to and reads shared best-list files under POSIX file locks. A single try opens the file,
 * locks it, and only then measures and reads it; an append also checks the old content before it
 * writes at the old end. The descriptor object closes the file on every way out and so releases
 * the lock. The two outer functions repeat such tries with pauses through the UiPort.
 */
#include "exercise/Bestenlistendatei.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/dienste/UiPort.h"

namespace kreidolin {

namespace {

constexpr int kSperrSchrittMs = 1;

// A file descriptor that closes itself, which also drops its lock.
class Datei {
public:
    // The mode matters only when O_CREAT makes a new file, and the umask still reduces it.
    Datei(const QString& pfad, int flags)
        : fd_(::open(QFile::encodeName(pfad).constData(), flags | O_CLOEXEC, 0666)) {}
    ~Datei() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    bool offen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

private:
    int fd_;
};

// Locks the whole file, waiting a short while for another holder.
DateiZugriff sperren(int fd, short art, UiPort& ui) {
    // Zeroing matters beyond tidiness: locks of the open file demand that l_pid is 0.
    struct flock sperre {};
    sperre.l_type = art;
    sperre.l_whence = SEEK_SET;
    sperre.l_start = 0;
    // Length 0 reaches to the end of the file however far it grows, so bytes being appended are
    // covered too.
    sperre.l_len = 0;
    const qint64 bis = ui.tick() + kBestlisteSperrWarteMs;
    int befehl = F_OFD_SETLK;
    for (;;) {
        // Locks of the open file, not of the process, so that two uses in one process exclude
        // each other as two computers do; a file system without them gets the process's lock.
        if (::fcntl(fd, befehl, &sperre) == 0) return DateiZugriff::Erfolg;
        // Switches at most once and retries without a pause. If the process lock also reports
        // EINVAL, the next test turns it into Fehler.
        if (errno == EINVAL && befehl == F_OFD_SETLK) {
            befehl = F_SETLK;
            continue;
        }
        // EACCES and EAGAIN both mean that someone else holds the lock, and EINTR that a signal
        // came in between; these are worth another attempt.
        if (errno != EACCES && errno != EAGAIN && errno != EINTR) return DateiZugriff::Fehler;
        // Checked after the attempt, so the lock is tried at least once.
        if (ui.tick() >= bis) return DateiZugriff::Belegt;
        ui.warten(kSperrSchrittMs, true);
    }
}

bool allesLesen(int fd, qint64 groesse, QByteArray& daten) {
    // Refuses the size before memory is reserved for it.
    if (groesse < 0 || groesse > kBestlisteBudget) return false;
    daten.resize(qsizetype(groesse));
    qint64 gelesen = 0;
    while (gelesen < groesse) {
        // pread and pwrite take their offset as an argument, so the descriptor's own position
        // plays no part, and a short transfer simply continues where it stopped.
        const ssize_t n = ::pread(fd, daten.data() + gelesen, size_t(groesse - gelesen), gelesen);
        if (n < 0 && errno == EINTR) continue;
        // 0 means the file ended before the measured size, which counts as a failure.
        if (n <= 0) return false;
        gelesen += n;
    }
    return true;
}

bool allesSchreiben(int fd, const QByteArray& daten, qint64 ab) {
    qint64 geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = ::pwrite(fd, daten.constData() + geschrieben,
                                   size_t(daten.size() - geschrieben), ab + geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += n;
    }
    return true;
}

template <typename Versuch> bool mitVersuchen(UiPort& ui, Versuch versuch) {
    for (int i = 0; i < kBestlisteVersuche; ++i) {
        if (versuch() == DateiZugriff::Erfolg) return true;
        // No pause follows the last try: five tries contain four pauses, 400 ms, plus up to about
        // 100 ms of waiting for the lock in each.
        if (i + 1 < kBestlisteVersuche) ui.warten(kBestlistePauseMs, true);
    }
    return false;
}

} // namespace

DateiZugriff BestlisteEinmalAnhaengen(const QString& pfad, const BestListDataTyp& eintrag,
                                      UiPort& ui) {
    // Opened for reading as well, because the existing content is checked before the append. There
    // is no O_TRUNC, since the file must not change before the lock is held.
    Datei datei(pfad, O_RDWR | O_CREAT);
    if (!datei.offen()) return DateiZugriff::Fehler;
    if (const DateiZugriff s = sperren(datei.fd(), F_WRLCK, ui); s != DateiZugriff::Erfolg)
        return s;
    struct stat info {};
    // The size must be taken under the lock; measured earlier, it could be outdated by another
    // writer, whose record would then be overwritten.
    if (::fstat(datei.fd(), &info) != 0) return DateiZugriff::Fehler;
    const qint64 groesse = info.st_size;
    QByteArray neu;
    // Size 0 covers a file just created here as well as an empty one found. As this is decided
    // under the lock, only one of several simultaneous writers adds the header.
    if (groesse == 0) {
        neu = BestlisteKopf() + BestlisteSatz(eintrag);
    } else {
        QByteArray alt;
        if (!allesLesen(datei.fd(), groesse, alt)) return DateiZugriff::Fehler;
        const std::optional<BestlisteFelder> felder = BestlistePruefen(alt);
        if (!felder) return DateiZugriff::Fehler;
        // Uses the fields the file announces, not the full set, so that all its records keep the
        // same layout.
        neu = BestlisteSatz(eintrag, *felder);
    }
    if (!allesSchreiben(datei.fd(), neu, groesse)) {
        // Never leave half a record behind.
        if (::ftruncate(datei.fd(), groesse) != 0) return DateiZugriff::Fehler;
        return DateiZugriff::Fehler;
    }
    return DateiZugriff::Erfolg;
}

DateiZugriff BestlisteEinmalLesen(const QString& pfad, BestlisteInhalt& inhalt, UiPort& ui) {
    // Without O_CREAT a missing file is a Fehler and is not created by reading.
    Datei datei(pfad, O_RDONLY);
    if (!datei.offen()) return DateiZugriff::Fehler;
    if (const DateiZugriff s = sperren(datei.fd(), F_RDLCK, ui); s != DateiZugriff::Erfolg)
        return s;
    struct stat info {};
    if (::fstat(datei.fd(), &info) != 0) return DateiZugriff::Fehler;
    QByteArray daten;
    if (!allesLesen(datei.fd(), info.st_size, daten)) return DateiZugriff::Fehler;
    std::optional<BestlisteInhalt> gelesen = BestlisteLesen(daten);
    if (!gelesen) return DateiZugriff::Fehler;
    // Assigned only after everything was parsed, so a failed try leaves the caller's content as it
    // was.
    inhalt = std::move(*gelesen);
    return DateiZugriff::Erfolg;
}

bool BestlisteAnhaengen(const QString& pfad, const BestListDataTyp& eintrag, UiPort& ui) {
    return mitVersuchen(ui, [&] { return BestlisteEinmalAnhaengen(pfad, eintrag, ui); });
}

bool BestlisteDateiLesen(const QString& pfad, BestlisteInhalt& inhalt, UiPort& ui) {
    return mitVersuchen(ui, [&] { return BestlisteEinmalLesen(pfad, inhalt, ui); });
}

} // namespace kreidolin
