#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "exercise/Bestenliste.h"
#include "exercise/UebDataTyp.h"

namespace kreidolin {

class UiPort;

// Where the best lists lie: the individual one beside the others in the best-list folder under
// the document's name, the network one in the communication folder under the channel's name
// (none without that folder).
QString IndividualBestlistePfad(const QString& bestListOrdner, const QString& dokumentDatei);
// What the list's text export suggests: beside the lists, "Bestenliste Sonnenblume.txt"
// ("Bestenliste Netzwerk-Übung.txt" for the network list).
QString BestlistenVorschlag(const QString& bestListOrdner, const QString& dokumentDatei, bool netz);
QString NetzBestlistePfad(const QString& komOrdner, const QString& kanal);

// The entry of a finished individual run; `dauerMs` is the time at the last clock update.
BestListDataTyp BestlistenEintragDerUebung(const UebDataTyp& ueb, const QString& rechner,
                                           qint64 dauerMs);

// Appends the entry with five tries; after the last the write error (for the individual list
// with the advice to check the folder setting). True on success.
bool TrageInBestenlisteEin(const QString& pfad, const BestListDataTyp& eintrag, bool netz,
                           UiPort& ui);

// Why the individual list cannot be shown, or empty when it can.
QString IndividualBestlisteGesperrt(const UebDataTyp& ueb, const QString& dokumentDatei);

// Reads the list sorted best first. A missing file is an empty list with an information; a
// file unreadable after five tries the read error with its advice, and false.
bool LeseBestenliste(const QString& pfad, bool netz, std::vector<BestListDataTyp>& eintraege,
                     UiPort& ui);

QString BestlisteTitel(bool netz);

// The list as the window's grid shows it and the text export writes it: the header row, then one
// row per entry in the given order; one empty row for an empty list.
std::vector<QStringList> BestlisteTabelle(const std::vector<BestListDataTyp>& sortiert);
// Every row, cells separated by a tab, each row ended by CR LF.
QString BestlisteText(const std::vector<QStringList>& tabelle);

} // namespace kreidolin
