#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <optional>

#include "exercise/Uebungsbeobachter.h"
#include "network/Mailslot.h"
#include "network/Netzkanal.h"
#include "network/Netzleitung.h"
#include "network/Netzuebungsdatei.h"

namespace kreidolin {

class DokumentDienste;
class Uebungslauf;
class UiPort;
struct Dokument;

// One report as it went out: where to (address and port, or the file) and its text.
struct GesendeterBericht {
    QString ziel;
    QString text;
};

// A pupil PC's part in a network exercise: joins (reads the channel's document and settings,
// announces itself), watches its run of kind 1 and reports every attempt, its end and its
// result to the teacher. It never reads anything from the teacher after joining.
class Netzteilnahme : public Uebungsbeobachter {
public:
    explicit Netzteilnahme(UiPort& ui);
    ~Netzteilnahme() override;

    enum class Beitritt { Teilgenommen, NichtVerfuegbar, Unlesbar, NichtGestartet };

    // Steps 3 to 8 of joining: the run is started on `lauf` as kind 1.
    Beitritt beitreten(Dokument& dok, DokumentDienste& umgebung, const Netzverbindung& v,
                       const QString& name, Uebungslauf& lauf);

    // The run ended (finished, aborted, time limit, program closed): TN-FERTIG and, for status
    // 1 or 3, TN-BESTLIST, each after 200 ms; once per run.
    void endeMelden();

    // Reports closer together than this wait in real time (the command line keeps 200 ms, so
    // that each report lands in a collection tick of its own).
    void mindestAbstandSetzen(int ms) { mindestAbstandMs_ = ms; }

    bool nimmtTeil() const { return netzlauf_; }
    const QString& name() const { return name_; }
    const QString& kennung() const { return kennung_; }
    const QString& master() const { return vorgaben_.master; }
    const std::vector<GesendeterBericht>& gesendet() const { return gesendet_; }

    // Observers of the run.
    void optionenErgaenzen(UebDataTyp& ueb) override;
    void gestartet(const UebDataTyp& ueb) override;
    void versuch(const UebDataTyp& ueb, const Versuchsbericht& bericht) override;

private:
    void senden(const QStringList& zeilen);
    void abstandHalten();

    UiPort& ui_;
    Mailslot slot_;
    Netzkanal kanal_;
    int verfahren_ = 1;
    quint16 port_ = 41583;
    QString zielAdresse_;
    Netzvorgaben vorgaben_;
    QString kennung_;
    QString name_;
    QDateTime startZeit_;
    Uebungslauf* lauf_ = nullptr;
    bool startet_ = false;  // inside the start of the network run
    bool netzlauf_ = false; // the network run is on and its end not yet reported
    int mindestAbstandMs_ = 0;
    QElapsedTimer letzterBericht_;
    std::vector<GesendeterBericht> gesendet_;
};

// The name as the join dialog's field takes it (cut to 20 characters); an error text for an
// empty name or one holding a control character.
QString TeilnehmernameFehler(const QString& name);
inline constexpr int kTeilnehmernameMax = 20;

} // namespace kreidolin
