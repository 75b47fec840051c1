/*
 * Turns the bytes of a best list into entries and back, without opening any file. Reading and
 * checking share one walk, durchlaufen: it takes the magic and the key list, and the key list then
 * decides which fields it expects in each record. Writing starts with BestlisteKopf and adds one
 * BestlisteSatz per entry, which must be given the fields the target's key list announces, or the
 * next walk falls out of step. The field order is spelled out three times, for skipping, reading
 * and writing, and the three must change together.
 */
#include "exercise/Bestenliste.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/datei/Cp1252.h"

namespace kreidolin {

namespace {

// Day 0 of the count, so 1 January 1900 is day 2.
const QDate kNullTag(1899, 12, 30);
constexpr double kMsProTag = 86400000.0;
// 1 January 100 to 31 December 9999, the range a date can take in the file.
constexpr double kTageMin = -657434.0;
// The first day no longer allowed: a time on 31 December 9999 is 2958465 and a fraction, so the
// bound itself is already refused.
constexpr double kTageMax = 2958466.0;

// A cursor over bytes it does not own. Each read checks the rest first, so pos_ never passes the
// end; after a false the position may already lie behind a length field, so the walk must be given
// up.
class Leser {
public:
    explicit Leser(QByteArrayView d) : d_(d) {}
    bool amEnde() const { return pos_ >= d_.size(); }

    bool ganzzahl(qint32& wert) {
        if (d_.size() - pos_ < 4) return false;
        wert = qFromLittleEndian<qint32>(d_.data() + pos_);
        pos_ += 4;
        return true;
    }
    bool kommazahl(double& wert) {
        if (d_.size() - pos_ < 8) return false;
        const quint64 bits = qFromLittleEndian<quint64>(d_.data() + pos_);
        std::memcpy(&wert, &bits, sizeof wert);
        pos_ += 8;
        return true;
    }
    bool text(QString& wert) {
        qint32 laenge = 0;
        if (!ganzzahl(laenge) || laenge < 0 || laenge > d_.size() - pos_) return false;
        // One byte is one character in code page 1252.
        wert = vonCp1252(d_.sliced(pos_, std::min<qsizetype>(laenge, kBestlisteMaxTextlaenge)));
        // Steps over the full length even when the text was cut: of 300 bytes 255 are kept, but
        // the next field starts after all 300.
        pos_ += laenge;
        return true;
    }
    bool ueberspringen(qsizetype bytes) {
        if (d_.size() - pos_ < bytes) return false;
        pos_ += bytes;
        return true;
    }
    bool textUeberspringen() {
        qint32 laenge = 0;
        return ganzzahl(laenge) && laenge >= 0 && ueberspringen(laenge);
    }

private:
    QByteArrayView d_;
    qsizetype pos_ = 0;
};

void ganzzahlSchreiben(QByteArray& ziel, qint32 wert) {
    char b[4];
    qToLittleEndian(wert, b);
    ziel.append(b, 4);
}

void kommazahlSchreiben(QByteArray& ziel, double wert) {
    quint64 bits = 0;
    std::memcpy(&bits, &wert, sizeof wert);
    char b[8];
    qToLittleEndian(bits, b);
    ziel.append(b, 8);
}

void textSchreiben(QByteArray& ziel, const QString& text) {
    const QByteArray bytes = nachCp1252(text);
    ganzzahlSchreiben(ziel, qint32(bytes.size()));
    ziel.append(bytes);
}

// Infinity and NaN become 0, not the nearer end: 1.2 gives 1, but plus infinity gives 0.
double leistungBegrenzt(double l) {
    return std::isfinite(l) ? std::clamp(l, 0.0, 1.0) : 0.0;
}

} // namespace

BestlisteFelder FelderAusSchluesselliste(const QString& liste) {
    const QStringList schluessel = liste.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    BestlisteFelder f;
    f.Name = schluessel.contains(QLatin1String("HSC-Name"));
    f.Rechner = schluessel.contains(QLatin1String("HSC-Rechner"));
    f.Beginn = schluessel.contains(QLatin1String("HSC-Beginn"));
    f.Dauer = schluessel.contains(QLatin1String("HSC-Dauer"));
    f.Leistung = schluessel.contains(QLatin1String("HSC-Leistung"));
    return f;
}

namespace {

// Walks the whole file; the entries are built only when asked for.
std::optional<BestlistePruefung> durchlaufen(QByteArrayView daten,
                                             std::vector<BestListDataTyp>* eintraege) {
    if (daten.size() > kBestlisteBudget) return std::nullopt;
    if (daten.isEmpty()) return BestlistePruefung{};
    Leser leser(daten);
    QString magic, liste;
    if (!leser.text(magic) || magic != QLatin1String(kBestlisteMagic)) return std::nullopt;
    if (!leser.text(liste)) return std::nullopt;
    const BestlisteFelder f = FelderAusSchluesselliste(liste);
    // A key list naming none of the fields would let the loop below run without consuming.
    if (f == BestlisteFelder{false, false, false, false, false} && !leser.amEnde())
        return std::nullopt;
    qint64 anzahl = 0;
    for (; !leser.amEnde(); ++anzahl) {
        // Tested before a record is read: exactly 250000 entries pass, one more byte fails.
        if (anzahl >= kBestlisteMaxEintraege) return std::nullopt;
        if (!eintraege) {
            if ((f.Name && !leser.textUeberspringen()) ||
                (f.Rechner && !leser.textUeberspringen()) ||
                (f.Beginn && !leser.ueberspringen(8)) || (f.Dauer && !leser.ueberspringen(4)) ||
                (f.Leistung && !leser.ueberspringen(8)))
                return std::nullopt;
            continue;
        }
        BestListDataTyp e;
        qint32 dauer = 0;
        double beginn = 0.0, leistung = 0.0;
        if ((f.Name && !leser.text(e.Name)) || (f.Rechner && !leser.text(e.Rechner)) ||
            (f.Beginn && !leser.kommazahl(beginn)) || (f.Dauer && !leser.ganzzahl(dauer)) ||
            (f.Leistung && !leser.kommazahl(leistung)))
            return std::nullopt;
        // Without the announced field beginn is still 0.0, which would turn into 30 December 1899
        // instead of staying null.
        if (f.Beginn) e.Beginn = DatumAusTageszahl(beginn);
        e.Dauer = std::max<qint32>(0, dauer);
        e.Leistung = leistungBegrenzt(leistung);
        eintraege->push_back(std::move(e));
    }
    return BestlistePruefung{f, anzahl};
}

} // namespace

std::optional<BestlisteInhalt> BestlisteLesen(QByteArrayView daten) {
    BestlisteInhalt inhalt;
    const std::optional<BestlistePruefung> p = durchlaufen(daten, &inhalt.eintraege);
    if (!p) return std::nullopt;
    inhalt.felder = p->felder;
    return inhalt;
}

std::optional<BestlistePruefung> BestlistePruefen(QByteArrayView daten) {
    return durchlaufen(daten, nullptr);
}

QByteArray BestlisteKopf() {
    QByteArray kopf;
    textSchreiben(kopf, QString::fromLatin1(kBestlisteMagic));
    textSchreiben(kopf, QString::fromLatin1(kBestlisteSchluessel));
    return kopf;
}

QByteArray BestlisteSatz(const BestListDataTyp& e, const BestlisteFelder& f) {
    QByteArray satz;
    if (f.Name) textSchreiben(satz, e.Name);
    if (f.Rechner) textSchreiben(satz, e.Rechner);
    if (f.Beginn) kommazahlSchreiben(satz, TageszahlAusDatum(e.Beginn));
    if (f.Dauer) ganzzahlSchreiben(satz, std::max<qint32>(0, e.Dauer));
    if (f.Leistung) kommazahlSchreiben(satz, leistungBegrenzt(e.Leistung));
    return satz;
}

double TageszahlAusDatum(const QDateTime& zeit) {
    if (!zeit.isValid()) return 0.0;
    // The file holds no time zone; what is stored is the local wall clock, and DatumAusTageszahl
    // reads it back as local time.
    const QDateTime lokal = zeit.toLocalTime();
    const double tage = double(kNullTag.daysTo(lokal.date()));
    const double bruch = lokal.time().msecsSinceStartOfDay() / kMsProTag;
    // Before the zero day the whole days count down while the fraction still counts up.
    return tage < 0 ? tage - bruch : tage + bruch;
}

QDateTime DatumAusTageszahl(double tage) {
    if (!std::isfinite(tage) || tage < kTageMin || tage >= kTageMax) return {};
    // Cuts towards zero, to match how negative counts are written: -1.25 is 29 December 1899,
    // 06:00, where rounding down would give day -2 and 18:00.
    const double ganz = std::trunc(tage);
    // A fraction just below 1 can round up to 86400000, which is no time of day; it stays at
    // 23:59:59.999 of the same day.
    const int ms = std::clamp(int(std::llround(std::fabs(tage - ganz) * kMsProTag)), 0, 86399999);
    return QDateTime(kNullTag.addDays(qint64(ganz)), QTime::fromMSecsSinceStartOfDay(ms));
}

void BestlisteSortieren(std::vector<BestListDataTyp>& eintraege) {
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [](const BestListDataTyp& a, const BestListDataTyp& b) {
                         // Needs performances that are not NaN, or the order is inconsistent; for
                         // entries read from a file leistungBegrenzt sees to that.
                         if (a.Leistung != b.Leistung) return a.Leistung > b.Leistung;
                         return a.Dauer < b.Dauer;
                     });
}

} // namespace kreidolin
