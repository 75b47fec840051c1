/*
 * Writes a series together with its documents into a single package file and reads such files
 * back. The writer puts general data first, then the entries of the active documents, then the
 * documents' bytes with their lengths in front; the reader walks through the same sequence, so
 * both must change together. Reading keeps only the position of the bytes in PaketOffset, from
 * which a document can be loaded later. Failures of the byte reader and writer arrive as
 * exceptions and are turned into return values here, and the functions taking a UiPort also report
 * them.
 */
#include "exercise/Serienpaket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

#include "core/datei/ByteLeser.h"
#include "core/datei/ByteSchreiber.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/dienste/UiPort.h"
#include "exercise/Uebungsserie.h"

namespace kreidolin {

namespace {

// Smallest entry: three empty strings and two numbers, and its document's length.
constexpr qint64 kKleinsterEintrag = 3 * 4 + 2 * 4 + 4;
// Documents are copied through a buffer of this size.
constexpr qint64 kKopierBlock = 1 << 20;

// Appends one document as its length and then its bytes. `s` must write to the same device as
// `ziel`, because the length goes through one and the blocks through the other.
bool dokumentAnhaengen(QSaveFile& ziel, ByteSchreiber& s, const QString& pfad) {
    QFile quelle(pfad);
    if (!quelle.open(QIODevice::ReadOnly)) return false;
    const qint64 groesse = quelle.size();
    // The length is stored as a signed 32-bit number, which limits a document to 2147483647 bytes.
    if (groesse < 0 || groesse > 0x7FFFFFFF) return false;
    s.int32(qint32(groesse));
    qint64 kopiert = 0;
    while (kopiert < groesse) {
        // Reads no further than the size already written, so a file that grows meanwhile cannot
        // upset the layout. One that shrinks yields an empty block and fails the package.
        const QByteArray block = quelle.read(std::min(kKopierBlock, groesse - kopiert));
        if (block.isEmpty()) return false;
        if (ziel.write(block) != block.size()) return false;
        kopiert += block.size();
    }
    return true;
}

} // namespace

bool SerienpaketSchreiben(const QString& ziel, const Serienpaket& paket, UiPort& ui) {
    QSaveFile datei(ziel);
    bool ok = datei.open(QIODevice::WriteOnly);
    if (ok) {
        try {
            ByteSchreiber s(datei);
            // The count is written ahead of the entries, so it has to be known first; the loops
            // below must skip exactly the entries it leaves out.
            int aktive = 0;
            for (const UebungsserieDokTyp& d : paket.dokumente)
                aktive += d.Aktiv ? 1 : 0;
            s.string(kSerienpaketMagic);
            s.string(kSerienpaketVersion);
            s.string(QString());
            s.string(paket.ordner);
            s.int32(paket.standardGewichtung);
            s.int32(paket.standardMinuten);
            s.int32(paket.modus);
            s.int32(aktive);
            s.string(paket.titel);
            s.string(paket.info);
            for (const UebungsserieDokTyp& d : paket.dokumente) {
                if (!d.Aktiv) continue;
                s.string(d.Pfad);
                s.string(d.Titel);
                s.string(d.DateinameKlein);
                s.int32(d.Gewichtung);
                s.int32(d.Minuten);
            }
            // Cancelled, the target stays as it was.
            const auto fortschritt = ui.fortschritt(kTextPaketSchreiben, aktive, true);
            int angehaengt = 0;
            for (const UebungsserieDokTyp& d : paket.dokumente) {
                if (!d.Aktiv) continue;
                // Counts the documents already appended, so the first call reports 0.
                if (!fortschritt->weiter(angehaengt++)) {
                    datei.cancelWriting();
                    return false;
                }
                if (!dokumentAnhaengen(datei, s, d.Pfad)) {
                    // Leaves only the loop; the failure travels on in `ok` to the common ending,
                    // which shows the message.
                    ok = false;
                    break;
                }
            }
        } catch (const SchreibFehler&) {
            ok = false;
        }
    }
    const Schreibergebnis ergebnis = SicherAbschliessen(datei, ok);
    if (ergebnis == Schreibergebnis::Geschrieben) return true;
    MeldeSchreibfehler(ui, ziel, ergebnis);
    return false;
}

namespace {

PaketLesen paketLesen(QIODevice& datei, Serienpaket& paket) {
    try {
        ByteLeser l(datei);
        if (l.string() != kSerienpaketMagic) return PaketLesen::FalschesFormat;
        // Version and the string after it are read only to move on to the folder; neither value
        // affects the result.
        l.string(); // version
        l.string();
        paket.ordner = l.string();
        paket.standardGewichtung = std::clamp(int(l.int32()), 0, kGewichtungMax);
        paket.standardMinuten = std::clamp(int(l.int32()), 0, kMinutenMax);
        const qint32 modus = l.int32();
        paket.modus = modus >= 0 && modus <= kSerienModusMax ? int(modus) : 0;
        const qint32 n = l.int32();
        // Checked before reserve, so a damaged count cannot ask for a huge list. An entry takes at
        // least 24 bytes: with 100 bytes left, at most 4 entries are accepted.
        if (n < 0 || n > l.rest() / kKleinsterEintrag) return PaketLesen::Unlesbar;
        paket.titel = l.string();
        paket.info = l.string();
        paket.dokumente.reserve(std::size_t(n));
        for (qint32 i = 0; i < n; ++i) {
            UebungsserieDokTyp d;
            d.Pfad = l.string();
            d.Titel = l.string();
            d.DateinameKlein = l.string();
            // A weight of 0 is accepted here, unlike in a list read from a folder;
            // SerienLeistungBerechnen copes with a sum of 0.
            d.Gewichtung = std::clamp(int(l.int32()), 0, kGewichtungMax);
            d.Minuten = std::clamp(int(l.int32()), 0, kMinutenMax);
            d.Aktiv = true;
            paket.dokumente.push_back(std::move(d));
        }
        // The documents follow in the order of the entries, so the n-th length belongs to the n-th
        // entry.
        for (UebungsserieDokTyp& d : paket.dokumente) {
            const qint32 laenge = l.int32();
            if (laenge < 0 || laenge > l.rest()) return PaketLesen::Unlesbar;
            // The offset points behind the length: a length field at 200 gives offset 204, and
            // with 50 bytes the next length is expected at 254.
            d.PaketOffset = datei.pos();
            if (!datei.seek(d.PaketOffset + laenge)) return PaketLesen::Unlesbar;
        }
    } catch (const LeseFehler&) {
        return PaketLesen::Unlesbar;
    } catch (const std::bad_alloc&) {
        // Memory running out while reading is treated like a damaged file instead of ending the
        // program.
        return PaketLesen::Unlesbar;
    }
    return PaketLesen::Gelesen;
}

} // namespace

// Resets the package before reading and again after a failure, so the caller does not see a
// half-filled one.
PaketLesen SerienpaketLesen(QIODevice& geraet, Serienpaket& paket) {
    paket = Serienpaket{};
    const PaketLesen ergebnis = paketLesen(geraet, paket);
    if (ergebnis != PaketLesen::Gelesen) paket = Serienpaket{};
    return ergebnis;
}

PaketLesen SerienpaketLesen(const QString& pfad, Serienpaket& paket) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        paket = Serienpaket{};
        return PaketLesen::Unlesbar;
    }
    return SerienpaketLesen(datei, paket);
}

bool IstSerienpaket(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    try {
        ByteLeser l(datei);
        // Looks at the first string only; a package damaged further on still counts as one.
        return l.string() == kSerienpaketMagic;
    } catch (const LeseFehler&) {
        return false;
    }
}

bool SerienpaketOeffnen(const QString& pfad, Serienpaket& paket, UiPort& ui) {
    // Tested separately to give a missing file its own message. `paket` is left unchanged in this
    // case, whereas a failed read empties it.
    if (!QFileInfo::exists(pfad)) {
        MeldeExistiertNicht(ui, pfad);
        return false;
    }
    switch (SerienpaketLesen(pfad, paket)) {
    case PaketLesen::Gelesen:
        return true;
    case PaketLesen::FalschesFormat:
        ui.fehler(kTextUngueltigesDateiformat);
        return false;
    case PaketLesen::Unlesbar:
        MeldeNichtGelesen(ui, pfad);
        return false;
    }
    return false;
}

QString PaketVorschlag(const QString& ordner, const QString& titel) {
    QString name = titel.trimmed();
    // With the default title and no folder the name becomes empty here and gets the fallback
    // below.
    if (name == kStandardSerienTitel) name = ordner.isEmpty() ? QString() : QDir(ordner).dirName();
    // A title may hold what no file name can.
    static const QRegularExpression verboten(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    // A title like "Mathe: Teil 1/2." becomes "Mathe Teil 1 2.": forbidden characters turn into
    // blanks and simplified() merges runs of them. The loop below then drops the final dot, which
    // Windows does not keep at the end of a name.
    name = name.replace(verboten, QStringLiteral(" ")).simplified();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    // Has to come after the clean-up, since a title made only of dots or forbidden characters is
    // empty by now.
    if (name.isEmpty()) name = QStringLiteral("Übungsserie");
    name += QLatin1Char('.') + kSerienpaketEndung;
    return ordner.isEmpty() ? name : QDir(ordner).filePath(name);
}

} // namespace kreidolin
