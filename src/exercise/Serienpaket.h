#pragma once

#include <QIODevice>
#include <QString>

#include "exercise/Uebungsserie.h"

namespace kreidolin {

class UiPort;

inline const QString kSerienpaketMagic = QStringLiteral("KDSUP-");
inline const QString kSerienpaketVersion = QStringLiteral("01.00");

// What a package holds besides the documents' bytes.
struct Serienpaket {
    QString ordner; // the folder the series was built from
    int standardGewichtung = 1;
    int standardMinuten = 0;
    int modus = 0;
    QString titel;
    QString info;                              // lines separated by CR LF
    std::vector<UebungsserieDokTyp> dokumente; // all active, each with its offset
};

// Writes the active entries of `paket` with their documents' bytes into `ziel`; the file is
// replaced only when everything was written. A document that cannot be read, or any other
// failure, shows the write error for the package and returns false. Cancelled at its progress,
// it leaves the target as it was, without a message, and returns false.
bool SerienpaketSchreiben(const QString& ziel, const Serienpaket& paket, UiPort& ui);

// The name the save dialog suggests for a package of the documents in `ordner`: the series'
// title, or the folder's name while the title is the default one, in that folder.
QString PaketVorschlag(const QString& ordner, const QString& titel);

inline const QString kTextPaketSchreiben =
    QStringLiteral("Das Übungs-Serien-Paket wird geschrieben ...");

enum class PaketLesen { Gelesen, FalschesFormat, Unlesbar };

// Reads the entries of a package and notes where each document's bytes begin; the bytes
// themselves are skipped. Every number is bounded as it is read.
PaketLesen SerienpaketLesen(const QString& pfad, Serienpaket& paket);
// The same from an open random-access device, from its start.
PaketLesen SerienpaketLesen(QIODevice& geraet, Serienpaket& paket);

// Whether the file starts as a package does.
bool IstSerienpaket(const QString& pfad);

// The same with the messages: "Ungültiges Dateiformat." or the read error.
bool SerienpaketOeffnen(const QString& pfad, Serienpaket& paket, UiPort& ui);

} // namespace kreidolin
