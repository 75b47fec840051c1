#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <vector>

#include "core/modell/Dokument.h"
#include "exercise/UebDataTyp.h"
#include "network/Kontrollgitter.h"
#include "network/Mailslot.h"
#include "network/Netzkanal.h"

namespace kreidolin {

class DokumentDienste;
class Szene;
class UiPort;

// How this PC talks to the others in a network exercise (the "NetzKom" settings).
struct Netzverbindung {
    QString ordner; // ends with '/'
    QString kanal;
    int verfahren = 1; // 1: mailslot plus folder, otherwise folder only
    quint16 port = 41583;
};

// Far more than a room holds; the rows a teacher's display and memory can always carry.
inline constexpr qsizetype kMaxTeilnehmer = 1000;

inline const QString kKeineNetzuebung = QStringLiteral("Es ist keine Netzwerk-Übung aktiv.");

// The teacher's side of a network exercise: publishes the exercise as channel files, takes the
// pupils' reports (mailslot or message files every 150 ms) into the grid and the best list, and
// ends it. Every report is untrusted: only known identities change rows or the best list.
class Netzleitung : public QObject {
    Q_OBJECT
public:
    explicit Netzleitung(UiPort& ui, QObject* parent = nullptr);
    ~Netzleitung() override;

    enum class Start { Angeboten, NichtMoeglich, PortBelegt };

    // Steps 3 to 10 of initiating, after the options dialog ended with OK: `optionen` holds the
    // run's options and scales. Numbers the answer objects (question marks become ordered
    // numbers in `szene`).
    Start initiieren(Dokument& dok, Szene& szene, const UebDataTyp& optionen,
                     const Netzverbindung& verbindung, DokumentDienste& umgebung);

    // The common end: with `fragen` the question, then mailslot and timer off, files deleted.
    // False when the teacher chose to go on.
    bool beenden(bool fragen);
    // Allow joining: writes or deletes the permission file.
    void zulassen(bool ja);

    bool aktiv() const { return aktiv_; }
    const Netzkanal& kanal() const { return kanal_; }
    const Kontrollgitter& gitter() const { return gitter_; }
    const QStringList& teilnehmerListe() const { return teilnehmer_; }
    const QString& information() const { return information_; }
    void informationErgaenzen(const QString& text);
    const UebDataTyp& optionen() const { return optionen_; }
    // The answer number of an object (0: none).
    int antwortNummer(int objekt) const;

    // One report of computer `rechner`, payload `text` (lines ended by CR LF).
    void nachrichtBehandeln(const QString& rechner, const QString& text, const QString& benutzer);
    // One collection of message files; the number of files found.
    int dateienSammeln();

    // At program exit on a PC that hosts an exercise: its channel's files.
    void aufraeumen();

    Mailslot& mailslot() { return mailslot_; }

signals:
    void gitterGeaendert();
    // A collection tick that found files: how many and how long handling them took.
    void takt(int dateien, qint64 ms);
    void beendetSignal();

private:
    void zeilenBehandeln(const QString& rechner, const QStringList& p);
    int zeileDer(const QString& kennung) const;
    void bestlisteEintragen(const QStringList& p);
    QString informationBilden(const Dokument& dok, const UebDataTyp& ueb) const;
    void tick();

    UiPort& ui_;
    Mailslot mailslot_;
    QTimer timer_;
    Netzkanal kanal_;
    int verfahren_ = 1;
    bool aktiv_ = false;
    Kontrollgitter gitter_;
    QStringList teilnehmer_;
    QString information_;
    UebDataTyp optionen_;
    int dokTyp_ = 0;
    std::vector<int> nummern_;
};

// The status text of an `EndeGrund`, empty outside 0 .. 3.
QString StatusText(int endeGrund);

} // namespace kreidolin
