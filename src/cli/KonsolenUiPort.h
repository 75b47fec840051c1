#pragma once

#include <QElapsedTimer>

#include "core/UiPort.h"

namespace kreidolin {

// The UI port of kreidolin-tool: messages go to stderr in UTF-8, questions get the cautious
// answer (No, Cancel, nothing chosen), nothing is opened.
class KonsolenUiPort : public UiPort {
public:
    KonsolenUiPort() { uhr_.start(); }

    void information(const QString& text) override { schreibe(text); }
    void warnung(const QString& text) override { schreibe(text); }
    void fehler(const QString& text) override { schreibe(text); }
    bool bestaetigung(const QString& text) override {
        schreibe(text);
        return false;
    }
    Antwort frageJaNeinAbbrechen(const QString& text) override {
        schreibe(text);
        return Antwort::Abbrechen;
    }
    std::optional<QString> texteingabe(const QString&, const QString&, const QString&,
                                       bool) override {
        return std::nullopt;
    }
    std::optional<QString> dateiOeffnenWaehlen(const QString&, const QString&,
                                               const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> dateiSpeichernWaehlen(const QString&, const QString&, const QString&,
                                                 const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> ordnerWaehlen(const QString&, const QString&) override {
        return std::nullopt;
    }
    bool mitSystemOeffnen(const QString&) override { return false; }
    void tonAbspielen(const QString&) override {}
    void warten(int, bool) override {}
    qint64 tick() override { return uhr_.elapsed(); }
    void warteCursor(bool) override {}
    void statusZeigen(const QString&) override {}
    void statusVerbergen() override {}

    int anzahlMeldungen() const { return meldungen_; }

    // Writes one message as a window would show it: line breaks as line breaks.
    void schreibe(const QString& text);

private:
    QElapsedTimer uhr_;
    int meldungen_ = 0;
};

} // namespace kreidolin
