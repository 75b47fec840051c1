#pragma once

#include <QString>
#include <vector>

namespace kreidolin {

// One sub-exercise of a series.
struct UebungsserieDokTyp {
    QString Pfad;           // full path of the document
    QString Titel;          // document title or "(ohne Titel)"
    QString DateinameKlein; // file name in lower case, the sort key
    int Gewichtung = 1;
    int Minuten = 0;        // time limit, 0 = none
    qint64 PaketOffset = 0; // first byte of the document inside the package
    bool Aktiv = true;
};

// The series being built or run.
struct UebungsserieDataTyp {
    int SerienPos = 0;
    int SerienAnzahl = 0;
    int SerienNote = 0;
    double SummeLeistung = 0.0;
    double SummeGewichtung = 0.0;
    double SerienLeistung = 0.0;
    QString SerienProtokoll;
    int SerienZuordnungFalsch = 0;
    int SerienZuordnungRichtig = 0;
    QString PaketDatei; // empty for a series started from the dialog
    QString SerienTitel;
    QString SerienInfo; // "<tab>" marks a tab
    std::vector<UebungsserieDokTyp> Dokumente;
};

// Bounds of the values a series entry carries.
inline constexpr int kGewichtungMin = 1;
inline constexpr int kGewichtungMax = 999;
inline constexpr int kMinutenMax = 999;
inline constexpr int kSerienModusMax = 2;

inline const QString kOhneTitel = QStringLiteral("(ohne Titel)");
inline const QString kSerienpaketFilter =
    QStringLiteral("Kreidolin-Übungs-Serien-Paket (*.kdusp)|*.kdusp|Alle Dateien (*.*)|*.*");
inline const QString kSerienpaketEndung = QStringLiteral("kdusp");
inline const QString kTextOrdnerUngueltig =
    QStringLiteral("Der angegebene Ordner für die Übungsserie ist ungültig.");
inline const QString kTextKeineDokumente =
    QStringLiteral("Es wurden noch keine Kreidolin-Dokumente für die Übungs-Serie ausgewählt.");
inline const QString kStandardSerienTitel = QStringLiteral("Titel der Übungsserie");
inline const QString kStandardSerienInfo =
    QStringLiteral("Fach / Thema: <tab>\r\nKlasse / Kurs: <tab>\r\nTestform / Beschreibung: <tab>");

// Takes the series mode into the right and wrong handling of the series.
void SerienModusSetzen(UebungsserieDataTyp& serie, int modus);
// The mode back from the two fields (0 when they match none).
int SerienModus(const UebungsserieDataTyp& serie);

} // namespace kreidolin
