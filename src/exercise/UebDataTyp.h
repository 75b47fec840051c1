#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

#include "core/modell/DeckStatus.h"

namespace kreidolin {

// Kinds of run.
namespace UebungsArten {
constexpr int Individual = 0;
constexpr int NetzTeilnahme = 1;
constexpr int NetzInitiiert = 2;
constexpr int Serie = 10;
} // namespace UebungsArten

// Why a run ended.
namespace EndeGruende {
constexpr int Laeuft = 0;
constexpr int Fertig = 1;
constexpr int Abgebrochen = 2;
constexpr int Zeitlimit = 3;
} // namespace EndeGruende

// One query position of a run: the card object and the target object (-1: a wrong word, a card
// without a position).
struct AbfrageEintrag {
    int karte = -1;
    int ziel = -1;
    bool operator==(const AbfrageEintrag&) const = default;
};
using AbfrageListe = std::vector<AbfrageEintrag>;

constexpr int kNotenStufen = 7;
constexpr int kPunkteStufen = 17;

// The one run record. Field order is the order in which the network settings file stores the
// option fields; keep it.
struct UebDataTyp {
    int AbfragenGesamt = 0;
    int AbfragenUebung = 0;
    int AnzFalschwoerter = 0;
    double Richtig = 0.0;
    double Fehlversuche = 0.0;
    double Erfolgsquote = 0.0;
    double Gesamtleistung = 0.0;
    QString RichtigText;
    QString FehlversucheText;
    QString ErfolgsquoteText;
    QString GesamtleistungText;
    int Note = 0;
    int StartTick = 0;
    QDateTime StartZeit;
    int BildBreite = 0;
    int RiFaRueckmeldungItemIndex = 0;
    int ZuordnungRichtigItemIndex = 0;
    int ZuordnungFalschItemIndex = 0;
    int ZuordnungstexteItemIndex = 1;
    int ZuordnungszieleItemIndex = 0;
    int AbfrageModusItemIndex = 0;
    int ZeitLimitIndex = 0;
    int ZeitLimitWert = 180;
    int RestZeit = 0;
    int OffenePositionen = 0;
    int EndeGrund = 0;
    int ListenPos = 0;
    QString Ablauf;
    QString Protokoll;
    int UebungsArt = 0;
    QString NetzUebungMaster;
    QString TeilnehmerKennung;
    QString NetzTeilnehmerName;
    QString TeilnehmerName;
    bool InBestenliste = false;
    std::array<double, kNotenStufen> NoteMinQuote{};
    std::array<double, kPunkteStufen> PunkteMinQuote{};
    int BewertSkala = 0;
    int AnzZeichenVorgeben = 0;
};

} // namespace kreidolin
