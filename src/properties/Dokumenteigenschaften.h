#pragma once

#include <QImage>
#include <QLocale>
#include <QSize>
#include <QString>

#include "core/dienste/Gebietsschema.h"

namespace kreidolin {

struct Dokument;

// What the document properties window shows, as text.
struct Dokumenteigenschaften {
    QString datei;   // file name without its folder
    QString ordner;  // the folder, with its final separator
    QString groesse; // "12.345 Bytes"; empty when the size cannot be read
    QString datum;   // last modification; empty when it cannot be read
    QString dokTyp;
    QString titel, autor, bemerkung;
    int numArt = 0;      // index into NummerierungTexte()
    int geordnetArt = 0; // index into GeordnetTexte()
    QString passwort;
    QString logoGroesse;  // LogoGroesse × 100
    int logoAusricht = 0; // index into AusrichtungTexte()
    int fusszeileAusricht = 0;
    QString fusszeile;
};

// The file data come from the file system; an unsaved document or a file that cannot be
// stat'ed leaves them empty.
Dokumenteigenschaften EigenschaftenErmitteln(const Dokument& dok,
                                             const QLocale& locale = Gebietsschema());

QStringList NummerierungTexte();
QStringList GeordnetTexte();
QStringList AusrichtungTexte();

// The size a picture is shown at in a box: its own when it fits, else shrunk to fit keeping its
// proportions.
QSize LogoAnzeigegroesse(QSize bild, QSize box);

} // namespace kreidolin
