/*
 * Provides a folder in which writing fails for lack of room, either on a tiny mounted file system
 * or through the process's file size limit. A test constructs it, asks verfuegbar(), creates its
 * files, calls voll(), runs the writer and calls frei(); the destructor also frees the room before
 * it unmounts.
 */
#include "support/Platzmangel.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace kreidolin::test {

VollerOrdner::VollerOrdner(Platzmangel art) : art_(art) {
    ordner_ = basis_.filePath(QStringLiteral("ziel"));
    QDir().mkpath(ordner_);
    if (art_ == Platzmangel::Dateigroessengrenze) {
        verfuegbar_ = true;
        return;
    }
    // 64 KiB: room for a few small files, filled to the last block by voll().
    eingehaengt_ = ::mount("tmpfs", QFile::encodeName(ordner_).constData(), "tmpfs",
                           MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
    verfuegbar_ = eingehaengt_;
}

VollerOrdner::~VollerOrdner() {
    frei();
    // Detaching works even while a file in it is still open, and it must happen before the
    // temporary folder around it is deleted, which follows when the members are destroyed.
    if (eingehaengt_) ::umount2(QFile::encodeName(ordner_).constData(), MNT_DETACH);
}

QString VollerOrdner::pfad(const QString& name) const {
    return ordner_ + QLatin1Char('/') + name;
}

void VollerOrdner::dateiAnlegen(const QString& name, const QByteArray& inhalt) const {
    QFile f(pfad(name));
    if (f.open(QIODevice::WriteOnly)) f.write(inhalt);
}

void VollerOrdner::voll(qint64 grenze, qint64 rest) {
    if (art_ == Platzmangel::VollesDateisystem) {
        const int fd = ::open(QFile::encodeName(pfad(QStringLiteral(".fueller"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return;
        const QByteArray block(4096, '\0');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        // The last partial block too.
        while (::write(fd, block.constData(), 1) > 0) {
        }
        if (rest > 0) {
            // Cutting the filler's end hands room back: a filler of 40960 bytes with a rest of
            // 8192 shrinks to 32768.
            const off_t groesse = ::lseek(fd, 0, SEEK_END);
            (void)::ftruncate(fd, std::max<off_t>(0, groesse - off_t(rest)));
        }
        ::close(fd);
        return;
    }
    // By default this signal ends the process; ignored, it lets the write return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &alteGrenze_);
    // Only the soft limit is lowered, because a process without privileges may raise that again up
    // to the hard limit.
    rlimit neu = alteGrenze_;
    neu.rlim_cur = rlim_t(grenze);
    begrenzt_ = ::setrlimit(RLIMIT_FSIZE, &neu) == 0;
}

void VollerOrdner::frei() {
    if (eingehaengt_) QFile::remove(pfad(QStringLiteral(".fueller")));
    if (!begrenzt_) return;
    ::setrlimit(RLIMIT_FSIZE, &alteGrenze_);
    begrenzt_ = false;
}

QByteArray Dateiinhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace kreidolin::test
