#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <stdexcept>

#include "core/datei/PngCodec.h"
#include "core/modell/DRechteck.h"

namespace kreidolin {

// A damaged or truncated document; the text says what was found.
class LeseFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes ran out before the value was complete.
class DatenendeFehler : public LeseFehler {
public:
    DatenendeFehler() : LeseFehler("Dateiende erreicht") {}
};

// The decoded pictures of the document would exceed the picture memory budget.
class BildSpeicherFehler : public LeseFehler {
public:
    BildSpeicherFehler(qint64 benoetigt, qint64 budget)
        : LeseFehler("Bilder zu groß"), benoetigt(benoetigt), budget(budget) {}
    qint64 benoetigt; // bytes the pictures up to the refused one would have taken
    qint64 budget;    // bytes the whole document may take
};

// A document beyond one of the reader's limits; `grund` says which, for the person.
class GrenzFehler : public LeseFehler {
public:
    explicit GrenzFehler(QString grund)
        : LeseFehler("Grenze überschritten"), grund(std::move(grund)) {}
    QString grund;
};

// Texts a document may hold: far beyond any page's worth, small enough that laying out every
// text of the largest document stays quick.
constexpr qint64 kMaxTextBytes = 32 * 1024;
constexpr qint64 kMaxTexteBytes = 256 * 1024;

// Little-endian primitives of the document file from a random-access device, from its current
// position on. Every length is checked against the bytes that remain before anything is taken
// or allocated; running out of bytes or meeting an impossible value throws LeseFehler.
class ByteLeser {
public:
    // How bild() reads: decoding each picture, or only walking its chunks for its size (a
    // null image comes back), so that a whole document can be checked against the budget
    // before anything is decoded.
    enum class Bilder { Entpacken, NurGroesse };

    // Every picture read is charged to `bildSpeicher` bytes of decoded memory together.
    explicit ByteLeser(QIODevice& geraet, qint64 bildSpeicher = kStandardBildSpeicher,
                       Bilder bilder = Bilder::Entpacken);

    qint32 int32();
    double dbl();
    DRechteck rechteck();
    QByteArray rohString(); // the bytes of a counted string, within the text limits
    QString string();       // the same, decoded from Windows-1252
    QImage bild();          // exactly one PNG stream, within the picture budget

    qint64 rest() const { return groesse_ - geraet_.pos(); }

private:
    void nimm(char* ziel, qint64 n);
    QByteArray nimm(qint64 n);

    QIODevice& geraet_;
    qint64 groesse_;
    qint64 texteBytes_ = 0;
    qint64 bildSpeicher_;
    BildSpeicherBudget budget_;
    Bilder bilder_;
};

} // namespace kreidolin
