/*
 * Reads and writes one message file. The reader checks the opened descriptor, takes only regular
 * files of 1 to kNachrichtMaxBytes bytes and reports size and readability apart. The writer fills
 * a neighbour named with ".schreibt" and renames it, so a reader meets either the old content or
 * the complete new one.
 */
#include "network/Nachrichtendatei.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "network/Netznachricht.h"

namespace kreidolin {

GeleseneNachrichtendatei NachrichtendateiOeffnen(const QString& pfad) {
    GeleseneNachrichtendatei i;
    // O_NONBLOCK makes opening a pipe without a writer return at once; fstat then judges the
    // descriptor itself, so exchanging the path afterwards changes nothing.
    const int fd =
        ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return i;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return i;
    }
    i.groesse = st.st_size;
    if (i.groesse > 0 && i.groesse <= kNachrichtMaxBytes) {
        i.bytes.resize(qsizetype(i.groesse));
        qsizetype gelesen = 0;
        while (gelesen < i.bytes.size()) {
            const ssize_t n =
                ::read(fd, i.bytes.data() + gelesen, size_t(i.bytes.size() - gelesen));
            if (n <= 0) break;
            gelesen += n;
        }
        i.bytes.resize(gelesen);
        // Stays false if the file shrank while being read, or if it was too large to read at all.
        i.lesbar = gelesen == i.groesse;
    }
    ::close(fd);
    return i;
}

bool NachrichtendateiAblegen(const QString& pfad, const QByteArray& inhalt) {
    const QString zwischen = pfad + QStringLiteral(".schreibt");
    QFile f(zwischen);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const bool ok = f.write(inhalt) == inhalt.size() && f.flush();
    f.close();
    if (!ok || ::rename(QFile::encodeName(zwischen).constData(),
                        QFile::encodeName(pfad).constData()) != 0) {
        QFile::remove(zwischen);
        return false;
    }
    return true;
}

} // namespace kreidolin
