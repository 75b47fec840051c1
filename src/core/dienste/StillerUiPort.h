#pragma once

#include <QElapsedTimer>

#include "core/dienste/UiPort.h"

namespace kreidolin {

// A UI port for work without anyone watching (the command-line tool, benchmarks): messages are
// dropped, every question gets the cautious answer (No, Cancel, nothing chosen), nothing is
// opened or played, and waiting does not wait.
class StillerUiPort : public UiPort {
public:
    StillerUiPort() { uhr_.start(); }

    void information(const QString&) override {}
    void warnung(const QString&) override {}
    void fehler(const QString&) override {}
    bool bestaetigung(const QString&) override { return false; }
    Antwort frageJaNeinAbbrechen(const QString&) override { return Antwort::Abbrechen; }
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

private:
    QElapsedTimer uhr_;
};

} // namespace kreidolin
