/*
 * Holds a table of strings in which row 0 fixes the number of columns for reading, writing and
 * growing, so vorbereiten has to run before anything else; the constructor sees to that.
 */
#include "network/Kontrollgitter.h"

namespace kreidolin {

// Discards all rows. The 13 fixed headers follow the enum Spalte, so the number columns begin at
// ErsteNummer: with aufgaben = 3 there are 16 columns and task 3 stands in column 15.
void Kontrollgitter::vorbereiten(int aufgaben, bool zeitlimit, int bewertSkala) {
    QStringList kopf = {QStringLiteral("Nr."),
                        QStringLiteral("Rechner"),
                        QStringLiteral("Teilnehmer"),
                        QStringLiteral("Status"),
                        QStringLiteral("Beginn"),
                        zeitlimit ? QStringLiteral("Restzeit") : QStringLiteral("Zeit"),
                        QStringLiteral("Anz."),
                        QStringLiteral("Richtig"),
                        QStringLiteral("Falsch"),
                        QStringLiteral("Quote"),
                        QStringLiteral("Offen"),
                        QStringLiteral("Leistung"),
                        bewertSkala == 2 || bewertSkala == 4 ? QStringLiteral("Punkte")
                                                             : QStringLiteral("Note")};
    for (int i = 1; i <= aufgaben; ++i)
        kopf << QString::number(i);
    zeilen_.clear();
    zeilen_.push_back(kopf);
    QStringList leer;
    for (int i = 0; i < kopf.size(); ++i)
        leer << QString();
    zeilen_.push_back(leer);
}

const QString& Kontrollgitter::zelle(int zeile, int spalte) const {
    // Static, because the method returns a reference that must outlive the call.
    static const QString leer;
    if (zeile < 0 || zeile >= zeilen() || spalte < 0 || spalte >= spalten()) return leer;
    return zeilen_[size_t(zeile)][spalte];
}

void Kontrollgitter::setzen(int zeile, int spalte, const QString& text) {
    // Row 0 is refused, so headers change only through vorbereiten.
    if (zeile < 1 || spalte < 0 || spalte >= spalten()) return;
    // New rows get the full width, keeping the grid rectangular. With 2 rows, writing to row 4
    // appends rows 2, 3 and 4.
    while (zeilen() <= zeile) {
        QStringList leer;
        for (int i = 0; i < spalten(); ++i)
            leer << QString();
        zeilen_.push_back(leer);
    }
    zeilen_[size_t(zeile)][spalte] = text;
}

QString Kontrollgitter::alsText() const {
    QString t;
    for (const QStringList& z : zeilen_)
        t += z.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    return t;
}

int Kontrollgitter::breite(int spalte) {
    static const int breiten[] = {30, 60, 60, 45, 50, 40, 40, 40, 40, 40, 40, 50, 30};
    // The table has one width for each column before ErsteNummer; number columns, and any index
    // out of range, get 25.
    return spalte >= 0 && spalte < ErsteNummer ? breiten[spalte] : 25;
}

} // namespace kreidolin
