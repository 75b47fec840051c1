#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "exercise/UebDataTyp.h"

namespace kreidolin {

// The exercise settings the teacher publishes for the pupils of a channel.
struct Netzvorgaben {
    QString master;                // the teacher PC's computer name
    std::array<int, 8> optionen{}; // in the order of the key list
    std::optional<std::array<double, kNotenStufen>> noteMinQuote;
    std::optional<std::array<double, kPunkteStufen>> punkteMinQuote;
    std::optional<int> bewertSkala;
    std::optional<int> anzZeichenVorgeben;
};

inline const QString kNetzvorgabenSchluessel = QStringLiteral(
    "NetzUebungMaster|RiFaRueckmeldungItemIndex|ZuordnungRichtigItemIndex|"
    "ZuordnungFalschItemIndex|ZuordnungstexteItemIndex|ZuordnungszieleItemIndex|"
    "AbfrageModusItemIndex|ZeitLimitIndex|ZeitLimitWert|NoteMinQuote|PunkteMinQuote|BewertSkala|"
    "AnzZeichenVorgeben|");

// The settings of a run as the teacher starts it.
Netzvorgaben NetzvorgabenDesLaufs(const UebDataTyp& ueb, const QString& master);

QByteArray NetzvorgabenSchreiben(const Netzvorgaben& v);
// Reads the file's bytes; every option is bounded to its range, the scales to 0 .. 1.
// nullopt when the file is cut short or not a settings file.
std::optional<Netzvorgaben> NetzvorgabenLesen(const QByteArray& daten);

// Puts the published settings over a pupil's run; what the file does not list stays.
void NetzvorgabenAnwenden(const Netzvorgaben& v, UebDataTyp& ueb);

} // namespace kreidolin
