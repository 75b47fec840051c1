#include "exercise/Bestenlistendatei.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "core/datei/SicheresSchreiben.h"

namespace kreidolin {

namespace {

using Uhr = std::chrono::steady_clock;
constexpr auto kSperrSchritt = std::chrono::milliseconds(1);

// The waits are real whatever clock the rest of the program runs on: other computers and
// processes hold the lock for real time.
void echtWarten(int millisekunden) {
    std::this_thread::sleep_for(std::chrono::milliseconds(millisekunden));
}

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
DateiZugriff sperren(int fd, short art) {
    struct flock sperre {};
    sperre.l_type = art;
    sperre.l_whence = SEEK_SET;
    sperre.l_start = 0;
    sperre.l_len = 0;
    const Uhr::time_point bis = Uhr::now() + std::chrono::milliseconds(kBestlisteSperrWarteMs);
    int befehl = F_OFD_SETLK;
    for (;;) {
        // Locks of the open file, not of the process, so that two uses in one process exclude
        // each other as two computers do; a file system without them gets the process's lock.
        if (::fcntl(fd, befehl, &sperre) == 0) return DateiZugriff::Erfolg;
        if (errno == EINVAL && befehl == F_OFD_SETLK) {
            befehl = F_SETLK;
            continue;
        }
        if (errno != EACCES && errno != EAGAIN && errno != EINTR) return DateiZugriff::Fehler;
        if (Uhr::now() >= bis) return DateiZugriff::Belegt;
        std::this_thread::sleep_for(kSperrSchritt);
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

// 0 when every byte is written, else the errno of the failure.
int allesSchreiben(int fd, const QByteArray& daten, qint64 ab) {
    qint64 geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = ::pwrite(fd, daten.constData() + geschrieben,
                                   size_t(daten.size() - geschrieben), ab + geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        geschrieben += n;
    }
    return 0;
}

template <typename Versuch> DateiZugriff mitVersuchen(Versuch versuch) {
    DateiZugriff ergebnis = DateiZugriff::Fehler;
    for (int i = 0; i < kBestlisteVersuche; ++i) {
        ergebnis = versuch();
        // A full list stays full however long one waits.
        if (ergebnis == DateiZugriff::Erfolg || ergebnis == DateiZugriff::Voll) break;
        if (i + 1 < kBestlisteVersuche) echtWarten(kBestlistePauseMs);
    }
    return ergebnis;
}

} // namespace

DateiZugriff BestlisteEinmalAnhaengen(const QString& pfad, const BestListDataTyp& eintrag) {
    Datei datei(pfad, O_RDWR | O_CREAT);
    if (!datei.offen()) return DateiZugriff::Fehler;
    if (const DateiZugriff s = sperren(datei.fd(), F_WRLCK); s != DateiZugriff::Erfolg) return s;
    struct stat info {};
    if (::fstat(datei.fd(), &info) != 0) return DateiZugriff::Fehler;
    const qint64 groesse = info.st_size;
    QByteArray neu;
    if (groesse == 0) {
        neu = BestlisteKopf() + BestlisteSatz(eintrag);
    } else {
        QByteArray alt;
        if (!allesLesen(datei.fd(), groesse, alt)) return DateiZugriff::Fehler;
        const std::optional<BestlistePruefung> pruefung = BestlistePruefen(alt);
        if (!pruefung) return DateiZugriff::Fehler;
        // One more entry would make the list unreadable.
        if (pruefung->eintraege >= kBestlisteMaxEintraege) return DateiZugriff::Voll;
        neu = BestlisteSatz(eintrag, pruefung->felder);
    }
    if (const int fehler = allesSchreiben(datei.fd(), neu, groesse); fehler != 0) {
        // Never leave half a record behind.
        (void)::ftruncate(datei.fd(), groesse);
        return SchreibergebnisAusErrno(fehler) == Schreibergebnis::KeinPlatz
                   ? DateiZugriff::KeinPlatz
                   : DateiZugriff::Fehler;
    }
    return DateiZugriff::Erfolg;
}

DateiZugriff BestlisteEinmalLesen(const QString& pfad, BestlisteInhalt& inhalt) {
    Datei datei(pfad, O_RDONLY);
    if (!datei.offen()) return DateiZugriff::Fehler;
    if (const DateiZugriff s = sperren(datei.fd(), F_RDLCK); s != DateiZugriff::Erfolg) return s;
    struct stat info {};
    if (::fstat(datei.fd(), &info) != 0) return DateiZugriff::Fehler;
    QByteArray daten;
    if (!allesLesen(datei.fd(), info.st_size, daten)) return DateiZugriff::Fehler;
    std::optional<BestlisteInhalt> gelesen = BestlisteLesen(daten);
    if (!gelesen) return DateiZugriff::Fehler;
    inhalt = std::move(*gelesen);
    return DateiZugriff::Erfolg;
}

DateiZugriff BestlisteAnhaengen(const QString& pfad, const BestListDataTyp& eintrag) {
    return mitVersuchen([&] { return BestlisteEinmalAnhaengen(pfad, eintrag); });
}

bool BestlisteDateiLesen(const QString& pfad, BestlisteInhalt& inhalt) {
    return mitVersuchen([&] { return BestlisteEinmalLesen(pfad, inhalt); }) == DateiZugriff::Erfolg;
}

} // namespace kreidolin
