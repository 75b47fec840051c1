/*
 * Answers two questions about a font name: whether the installed match really is that family, and
 * how tall its lines are compared with Arial. Both go through a fontconfig lookup whose result is
 * owned by a small holder that frees it on every return path. For the height, a fixed table is
 * asked first, then the matched file's own tables, then the font engine, and 1.0 is the answer
 * when none of them yields a value. Nothing is kept between calls, so a name outside the table is
 * looked up and measured anew each time.
 */
#include "core/zeichnen/Schriften.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QRawFont>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <optional>

#include "core/zeichnen/SchriftFaktorTabelle.h"

namespace kreidolin {
namespace {

// Windows names whose metric-compatible free twin counts as the font itself.
QString metrikZwilling(const QString& name) {
    static constexpr const char* kPaare[][2] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Calibri", "Carlito"},
        {"Cambria", "Caladea"},
    };
    for (const auto& p : kPaare)
        if (name.compare(QLatin1String(p[0]), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(p[1]);
    return {};
}

// The font fontconfig would draw for the name; null when nothing matches.
struct Treffer {
    FcPattern* muster = nullptr;
    ~Treffer() {
        if (muster) FcPatternDestroy(muster);
    }
};

// The two substitutions have to come before FcFontMatch, which expects a pattern already completed
// by the configuration and the defaults. The match is a nearest one: an unknown name usually still
// gets some font, so a result alone does not prove that the name is installed. The search pattern
// is freed here, the result by the Treffer.
void suche(const QString& name, Treffer& treffer) {
    const QByteArray utf8 = name.toUtf8();
    FcPattern* muster = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString,
                                       reinterpret_cast<const FcChar8*>(utf8.constData()),
                                       static_cast<char*>(nullptr));
    if (!muster) return;
    FcConfigSubstitute(nullptr, muster, FcMatchPattern);
    FcDefaultSubstitute(muster);
    FcResult ergebnis = FcResultNoMatch;
    treffer.muster = FcFontMatch(nullptr, muster, &ergebnis);
    FcPatternDestroy(muster);
}

// Big-endian, as font files store their numbers. There is no range check; callers compare the
// position with the file size first.
quint16 be16(const QByteArray& d, qint64 pos) {
    return quint16((uchar(d[pos]) << 8) | uchar(d[pos + 1]));
}

quint32 be32(const QByteArray& d, qint64 pos) {
    return (quint32(be16(d, pos)) << 16) | be16(d, pos + 2);
}

// GDI's cell height at an em of 1000 pixels: the OS/2 table's Windows ascent and descent,
// each scaled from font units and rounded on its own.
std::optional<int> zellenHoeheAusTabellen(const QString& datei, int index) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024 * 1024) return std::nullopt;
    const QByteArray d = f.readAll();
    const qint64 n = d.size();
    qint64 basis = 0;
    // A collection holds several fonts: the count is at byte 8 and four-byte offsets follow from
    // byte 12, so index 2 is read at byte 20. For a single font the base stays 0 and the index is
    // not used.
    if (n >= 12 && d.startsWith("ttcf")) {
        const quint32 anzahl = be32(d, 8);
        if (index < 0 || quint32(index) >= anzahl || 12 + 4 * qint64(index) + 4 > n)
            return std::nullopt;
        basis = be32(d, 12 + 4 * qint64(index));
    }
    if (basis + 12 > n) return std::nullopt;
    const int tabellen = be16(d, basis + 4);
    qint64 os2 = -1, head = -1, os2Laenge = 0, headLaenge = 0;
    for (int i = 0; i < tabellen; ++i) {
        // Directory entries of 16 bytes follow the 12-byte header: tag at 0, offset at 8, length
        // at 12. The offsets count from the start of the file, even inside a collection, so basis
        // is not added to them.
        const qint64 e = basis + 12 + 16 * qint64(i);
        if (e + 16 > n) return std::nullopt;
        const QByteArray tag = d.mid(e, 4);
        if (tag == "OS/2") {
            os2 = be32(d, e + 8);
            os2Laenge = be32(d, e + 12);
        } else if (tag == "head") {
            head = be32(d, e + 8);
            headLaenge = be32(d, e + 12);
        }
    }
    // The last values read below are two bytes at 76 in OS/2 and two bytes at 18 in head, hence
    // the minimum sizes 78 and 20.
    if (os2 < 0 || head < 0 || os2Laenge < 78 || headLaenge < 20 || os2 + 78 > n || head + 20 > n)
        return std::nullopt;
    const int einheiten = be16(d, head + 18);
    if (einheiten <= 0) return std::nullopt;
    const int oben = be16(d, os2 + 74);
    const int unten = be16(d, os2 + 76);
    // With 2048 units per em, 1854 above becomes 905 and 434 below becomes 212, together 1117.
    auto skaliert = [&](int v) { return int(std::floor(v * 1000.0 / einheiten + 0.5)); };
    return skaliert(oben) + skaliert(unten);
}

// Without usable tables, the font engine's ascent and descent at 1000 pixels.
std::optional<double> zellenHoeheAusEngine(const QString& datei) {
    // QRawFont needs the GUI application's font system, so a program without one goes without this
    // measurement.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return std::nullopt;
    QRawFont raw(datei, 1000.0);
    if (!raw.isValid()) return std::nullopt;
    return raw.ascent() + raw.descent();
}

constexpr double kArialZellenHoehe = 1117.0;

} // namespace

bool SchriftInstalliert(const QString& name) {
    if (name.trimmed().isEmpty()) return false;
    Treffer treffer;
    suche(name, treffer);
    if (!treffer.muster) return false;
    const QString zwilling = metrikZwilling(name);
    FcChar8* familie = nullptr;
    // A font can carry several family names, for instance in other languages, so the loop goes
    // through the list until fontconfig has no further entry. The strings belong to the pattern
    // and stay valid only as long as treffer lives.
    for (int i = 0; FcPatternGetString(treffer.muster, FC_FAMILY, i, &familie) == FcResultMatch;
         ++i) {
        const QString f = QString::fromUtf8(reinterpret_cast<const char*>(familie));
        if (f.compare(name, Qt::CaseInsensitive) == 0 ||
            (!zwilling.isEmpty() && f.compare(zwilling, Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

double SchriftHoehenFaktor(const QString& name) {
    if (const auto bekannt = SchriftFaktorAusTabelle(name)) return *bekannt;
    Treffer treffer;
    suche(name, treffer);
    if (!treffer.muster) return 1.0;
    FcChar8* datei = nullptr;
    int index = 0;
    if (FcPatternGetString(treffer.muster, FC_FILE, 0, &datei) != FcResultMatch) return 1.0;
    FcPatternGetInteger(treffer.muster, FC_INDEX, 0, &index);
    const QString pfad = QFile::decodeName(reinterpret_cast<const char*>(datei));
    // The low 16 bits are the face within the file; fontconfig uses the upper ones for named
    // instances of variable fonts.
    if (const auto hoehe = zellenHoeheAusTabellen(pfad, index & 0xFFFF))
        return *hoehe / kArialZellenHoehe;
    if (const auto hoehe = zellenHoeheAusEngine(pfad)) return *hoehe / kArialZellenHoehe;
    // Nothing measurable: the document is drawn in the fallback font, whose factor is 1.
    return 1.0;
}

} // namespace kreidolin
