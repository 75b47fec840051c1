#pragma once

#include <functional>

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "core/dienste/UiPort.h"

namespace kreidolin::test {

// A scripted UI port: records every message with its kind and answers questions from queues.
// An unanswered question counts as a test failure and answers "Nein" / cancel.
class FakeUiPort : public UiPort {
public:
    struct Meldung {
        QString art; // "information", "warnung", "fehler", "bestaetigung", "frage", ...
        QString text;
    };

    std::vector<Meldung> meldungen;
    std::deque<bool> bestaetigungen;
    std::deque<Antwort> antworten;
    std::deque<std::optional<QString>> eingaben; // text entries, file and folder choices
    QStringList geoeffnet;                       // targets handed to the system
    bool oeffnenGelingt = true;
    QStringList toene;
    qint64 uhr = 0; // advanced by warten()
    // What the event loop would do while a wait lets window messages run (not quiet).
    std::function<void()> waehrendWarten;
    int warteCursorTiefe = 0;
    // Every progress shown: its title, steps, whether it offered "Abbrechen", what was reported.
    struct Fortschrittsanzeige {
        QString titel;
        int gesamt = 0;
        bool abbrechbar = false;
        std::vector<int> gemeldet;
        bool offen = true;
    };
    std::vector<Fortschrittsanzeige> fortschritte;
    // The user presses "Abbrechen" once this many steps are reported.
    std::optional<int> fortschrittAbbrechenBei;
    QStringList statusTexte;
    QStringList speicherVorschlaege; // what each save dialog started with
    bool statusSichtbar = false;

    void information(const QString& text) override;
    void warnung(const QString& text) override;
    void fehler(const QString& text) override;
    bool bestaetigung(const QString& text) override;
    Antwort frageJaNeinAbbrechen(const QString& text) override;
    std::optional<QString> texteingabe(const QString& titel, const QString& aufforderung,
                                       const QString& vorgabe, bool verdeckt) override;
    std::optional<QString> dateiOeffnenWaehlen(const QString& titel, const QString& filter,
                                               const QString& ordner) override;
    std::optional<QString> dateiSpeichernWaehlen(const QString& titel, const QString& filter,
                                                 const QString& standardEndung,
                                                 const QString& vorschlag) override;
    std::optional<QString> ordnerWaehlen(const QString& titel, const QString& ordner) override;
    bool mitSystemOeffnen(const QString& ziel) override;
    void tonAbspielen(const QString& wavPfad) override;
    void warten(int millisekunden, bool ruhig) override;
    qint64 tick() override { return uhr; }
    void warteCursor(bool an) override { warteCursorTiefe += an ? 1 : -1; }
    std::unique_ptr<Fortschritt> fortschritt(const QString& titel, int gesamt,
                                             bool abbrechbar) override;
    void statusZeigen(const QString& text) override;
    void statusVerbergen() override { statusSichtbar = false; }

    // The texts of every message, in order.
    QStringList texte() const;
    // The texts of the messages of one kind.
    QStringList texte(const QString& art) const;

private:
    std::optional<QString> naechsteEingabe(const QString& art, const QString& text);
};

} // namespace kreidolin::test
