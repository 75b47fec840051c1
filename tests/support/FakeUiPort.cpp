/*
 * Plays the user for code that talks to a UI port: messages are stored under a kind, and each
 * question takes the next scripted answer from the front of its queue. An empty queue records a
 * test failure and returns the refusing or cancelling answer, so that the calling code can still
 * run to its end. Text entries, file choices and folder choices share one queue through
 * naechsteEingabe, so a test must queue them in the order in which the dialogs open.
 */
#include "support/FakeUiPort.h"

#include <gtest/gtest.h>

namespace kreidolin::test {

void FakeUiPort::information(const QString& text) {
    meldungen.push_back({"information", text});
}
void FakeUiPort::warnung(const QString& text) {
    meldungen.push_back({"warnung", text});
}
void FakeUiPort::fehler(const QString& text) {
    meldungen.push_back({"fehler", text});
}

bool FakeUiPort::bestaetigung(const QString& text) {
    // Stored before the queue is looked at, so an unexpected question also shows up in the
    // recorded messages.
    meldungen.push_back({"bestaetigung", text});
    if (bestaetigungen.empty()) {
        ADD_FAILURE() << "unexpected confirmation: " << text.toStdString();
        return false;
    }
    const bool a = bestaetigungen.front();
    bestaetigungen.pop_front();
    return a;
}

Antwort FakeUiPort::frageJaNeinAbbrechen(const QString& text) {
    meldungen.push_back({"frage", text});
    if (antworten.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return Antwort::Abbrechen;
    }
    const Antwort a = antworten.front();
    antworten.pop_front();
    return a;
}

std::optional<QString> FakeUiPort::naechsteEingabe(const QString& art, const QString& text) {
    meldungen.push_back({art, text});
    if (eingaben.empty()) {
        ADD_FAILURE() << "unexpected " << art.toStdString() << ": " << text.toStdString();
        return std::nullopt;
    }
    // An entry without a value is a cancelled dialog, while an empty string is a confirmed empty
    // input. Both facts are copied out first, because pop_front destroys the entry.
    const bool gewaehlt = eingaben.front().has_value();
    const QString wert = gewaehlt ? *eingaben.front() : QString();
    eingaben.pop_front();
    if (!gewaehlt) return std::nullopt;
    return wert;
}

std::optional<QString> FakeUiPort::texteingabe(const QString& titel, const QString& aufforderung,
                                               const QString&, bool) {
    // Title and prompt are joined with "|", so that a test can compare both as one text.
    return naechsteEingabe("eingabe", titel + "|" + aufforderung);
}

std::optional<QString> FakeUiPort::dateiOeffnenWaehlen(const QString& titel, const QString&,
                                                       const QString&) {
    return naechsteEingabe("oeffnen", titel);
}

std::optional<QString> FakeUiPort::dateiSpeichernWaehlen(const QString& titel, const QString&,
                                                         const QString&, const QString& vorschlag) {
    speicherVorschlaege << vorschlag;
    return naechsteEingabe("speichern", titel);
}

std::optional<QString> FakeUiPort::ordnerWaehlen(const QString& titel, const QString&) {
    return naechsteEingabe("ordner", titel);
}

bool FakeUiPort::mitSystemOeffnen(const QString& ziel) {
    geoeffnet << ziel;
    return oeffnenGelingt;
}

void FakeUiPort::tonAbspielen(const QString& wavPfad) {
    toene << wavPfad;
}

void FakeUiPort::warten(int millisekunden, bool ruhig) {
    // No real time passes; only the clock that tick() returns moves on. It moves before the
    // callback, which therefore already sees the later time.
    uhr += millisekunden;
    if (!ruhig && waehrendWarten) waehrendWarten();
}

void FakeUiPort::statusZeigen(const QString& text) {
    statusTexte << text;
    statusSichtbar = true;
}

QStringList FakeUiPort::texte() const {
    QStringList l;
    for (const auto& m : meldungen)
        l << m.text;
    return l;
}

QStringList FakeUiPort::texte(const QString& art) const {
    QStringList l;
    for (const auto& m : meldungen)
        if (m.art == art) l << m.text;
    return l;
}

std::unique_ptr<Fortschritt> FakeUiPort::fortschritt(const QString& titel, int gesamt,
                                                     bool abbrechbar) {
    fortschritte.push_back({titel, gesamt, abbrechbar, {}, true});
    struct Anzeige : Fortschritt {
        FakeUiPort& ui;
        // An index and not a reference, since a further progress may make the vector reallocate.
        // The display also uses the port in its destructor, so it must be gone before the port is.
        size_t nummer;
        Anzeige(FakeUiPort& u, size_t n) : ui(u), nummer(n) {}
        ~Anzeige() override { ui.fortschritte[nummer].offen = false; }
        bool weiter(int erledigt) override {
            Fortschrittsanzeige& f = ui.fortschritte[nummer];
            f.gemeldet.push_back(erledigt);
            // False tells the caller to stop. With the abort set at 3, weiter(2) returns true and
            // weiter(3) returns false; a progress that cannot be aborted goes on regardless.
            return !(f.abbrechbar && ui.fortschrittAbbrechenBei &&
                     erledigt >= *ui.fortschrittAbbrechenBei);
        }
    };
    return std::make_unique<Anzeige>(*this, fortschritte.size() - 1);
}

} // namespace kreidolin::test
