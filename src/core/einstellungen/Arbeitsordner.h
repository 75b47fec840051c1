#pragma once

#include <QString>

namespace kreidolin {

// Where the program finds its data and keeps its work. Every folder ends with '/'.
struct Arbeitsordner {
    QString programm; // folder of the executable

    // Writable working folders: below the program folder when it is writable, else below the
    // user's data folder. Settings may move each of them elsewhere.
    QString chronik;
    QString tauschboerse;
    QString bildergalerie;
    QString protokolle;
    QString bestenlisten;
    QString kom;

    // Data that comes with the program: beside it, else in the installed data folder.
    QString sound;
    QString hilfe;
    QString setup;
    QString configIni; // a file
};

// Decides the folders. `installierteDaten` is the installed share/kreidolin/ folder,
// `benutzerDaten` the writable $XDG_DATA_HOME/kreidolin/ folder.
Arbeitsordner ArbeitsordnerBestimmen(const QString& programm, bool programmBeschreibbar,
                                     const QString& installierteDaten,
                                     const QString& benutzerDaten);

// The same for the running executable.
Arbeitsordner ArbeitsordnerDesProgramms(const QString& programmordner);

// Creates the writable working folders that do not exist yet.
void ArbeitsordnerAnlegen(const Arbeitsordner& ordner);

// A folder path with '/' separators and exactly one '/' at the end; empty stays empty.
QString MitSchraegstrich(const QString& ordner);

} // namespace kreidolin
