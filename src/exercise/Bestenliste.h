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

// Reads a whole file. Fails on a wrong magic, a record cut short, a string longer than the rest
// of the file, or a file larger than the reading budget.
std::optional<BestlisteInhalt> BestlisteLesen(QByteArrayView daten);
// The same check without building the entries; the fields the file's records hold.
std::optional<BestlisteFelder> BestlistePruefen(QByteArrayView daten);
// About 600 000 entries, far more than a class writes, and a bounded amount of memory.
inline constexpr qint64 kBestlisteBudget = qint64(32) << 20;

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
