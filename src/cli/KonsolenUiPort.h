#pragma once

#include "core/dienste/StillerUiPort.h"

namespace kreidolin {

// The UI port of kreidolin-tool: messages go to stderr in UTF-8, questions are written there
// too and get the cautious answer.
class KonsolenUiPort : public StillerUiPort {
public:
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

    // Writes one message as a window would show it: line breaks as line breaks.
    void schreibe(const QString& text);
};

} // namespace kreidolin
