#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kreidolin {

// One entry of a best list.
struct BestListDataTyp {
    QString Name;
    QString Rechner;       // computer name
    QDateTime Beginn;      // start of the run; null when the file held no valid date
    qint32 Dauer = 0;      // elapsed milliseconds at the end, never negative
    double Leistung = 0.0; // overall performance as a fraction 0 .. 1
    bool operator==(const BestListDataTyp&) const = default;
};

// The ".hsc" file: magic, key list, then records up to the end, little-endian, strings as an
// int32 length and the bytes in code page 1252.
inline constexpr char kBestlisteMagic[] = "QVR-HSC-1.00";
inline constexpr char kBestlisteSchluessel[] =
    "|HSC-Name|HSC-Rechner|HSC-Beginn|HSC-Dauer|HSC-Leistung|";

// The fields a file's key list announces; a record holds exactly these, in the fixed order.
struct BestlisteFelder {
    bool Name = true;
    bool Rechner = true;
    bool Beginn = true;
    bool Dauer = true;
    bool Leistung = true;
    bool operator==(const BestlisteFelder&) const = default;
};
BestlisteFelder FelderAusSchluesselliste(const QString& schluesselliste);

struct BestlisteInhalt {
    BestlisteFelder felder;
    std::vector<BestListDataTyp> eintraege; // in file order
};

// Reads a whole file; an empty file (left by a first entry that could not be written) is an
// empty list. Fails on a wrong magic, a record cut short, a string longer than the rest of the
// file, more entries than a reader takes, or a file larger than the reading budget. Names
// longer than a reader shows are cut.
std::optional<BestlisteInhalt> BestlisteLesen(QByteArrayView daten);

// The same check without building the entries: the fields the file's records hold and how many
// records it has.
struct BestlistePruefung {
    BestlisteFelder felder;
    qint64 eintraege = 0;
};
std::optional<BestlistePruefung> BestlistePruefen(QByteArrayView daten);

// The bytes a reader takes; far more than a class writes.
inline constexpr qint64 kBestlisteBudget = qint64(32) << 20;
// The entries a reader takes, whatever their size: records of a single short field would
// otherwise be millions, each costing far more memory in the window and the export than its
// bytes in the file.
inline constexpr qint64 kBestlisteMaxEintraege = 250000;
// The characters of a name or computer name a reader keeps.
inline constexpr qsizetype kBestlisteMaxTextlaenge = 255;

// The start of a new file: magic and key list.
QByteArray BestlisteKopf();
// One record holding the fields a file announces.
QByteArray BestlisteSatz(const BestListDataTyp& eintrag, const BestlisteFelder& felder = {});

// Date-times as the file holds them: days since 30 December 1899, the fraction the time of day.
double TageszahlAusDatum(const QDateTime& zeit);
QDateTime DatumAusTageszahl(double tage);

// Best first: higher performance, then shorter time; equal entries keep their order.
void BestlisteSortieren(std::vector<BestListDataTyp>& eintraege);

} // namespace kreidolin
