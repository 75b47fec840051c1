#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace kreidolin::test {

// The two ways a test runs a writer out of room: a small file system filled to the last block
// (ENOSPC, only where the test may mount one), or the process's file size limit set below the
// new file's size (EFBIG, with SIGXFSZ ignored), which works everywhere.
enum class Platzmangel { VollesDateisystem, Dateigroessengrenze };

// A folder in which writing runs out of room once `voll()` is called.
class VollerOrdner {
public:
    explicit VollerOrdner(Platzmangel art);
    ~VollerOrdner();
    VollerOrdner(const VollerOrdner&) = delete;
    VollerOrdner& operator=(const VollerOrdner&) = delete;

    // False when this kind of shortage cannot be made here (no right to mount).
    bool verfuegbar() const { return verfuegbar_; }
    QString pfad(const QString& name) const;
    // A file written while there is still room.
    void dateiAnlegen(const QString& name, const QByteArray& inhalt) const;
    // From now on no file grows beyond `grenze` bytes (the file size limit) or past what is
    // already on the file system but `rest` bytes (whole pages); `frei()` makes room again.
    void voll(qint64 grenze = 64, qint64 rest = 0);
    void frei();

private:
    Platzmangel art_;
    QTemporaryDir basis_;
    QString ordner_;
    bool verfuegbar_ = false;
    bool eingehaengt_ = false;
    bool begrenzt_ = false;
    rlimit alteGrenze_{};
};

QByteArray Dateiinhalt(const QString& pfad);

} // namespace kreidolin::test
