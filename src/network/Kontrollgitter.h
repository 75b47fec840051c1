#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kreidolin {

// The participant grid of the control display: row 0 the headers, one row per joined pupil.
class Kontrollgitter {
public:
    enum Spalte {
        Nr,
        Rechner,
        Teilnehmer,
        Status,
        Beginn,
        Zeit,
        Anz,
        Richtig,
        Falsch,
        Quote,
        Offen,
        Leistung,
        Bewertung,
        ErsteNummer
    };

    Kontrollgitter() { vorbereiten(0, false, 0); }

    // `aufgaben` number columns (0 when the query mode hides the numbers); "Restzeit" under a
    // time limit; "Note" or "Punkte" by the scale. Two rows: headers and one empty row.
    void vorbereiten(int aufgaben, bool zeitlimit, int bewertSkala);

    int spalten() const { return int(zeilen_.front().size()); }
    int zeilen() const { return int(zeilen_.size()); }
    const std::vector<QStringList>& inhalt() const { return zeilen_; }
    const QString& zelle(int zeile, int spalte) const;
    // Grows the grid to `zeile` + 1 rows where needed; a column beyond the grid is ignored.
    void setzen(int zeile, int spalte, const QString& text);

    // Every row's cells joined by a tab, each row ended by CR LF, header row included.
    QString alsText() const;

    static int breite(int spalte);

private:
    std::vector<QStringList> zeilen_;
};

} // namespace kreidolin
