#pragma once

#include <QMap>

#include "core/einstellungen/GeheimSpeicher.h"

namespace kreidolin::test {

// An in-memory secret store; `laeuft` false behaves like a desktop without one. It counts how
// often it was asked, so that a test sees when the program leaves it alone.
class FakeGeheimSpeicher : public GeheimSpeicher {
public:
    QMap<QString, QString> werte;
    bool laeuft = true;
    int lesevorgaenge = 0;
    int schreibvorgaenge = 0;

    void lesen(const QString& name, std::function<void(std::optional<QString>)> fertig) override {
        ++lesevorgaenge;
        if (laeuft && werte.contains(name))
            fertig(werte.value(name));
        else
            fertig(std::nullopt);
    }
    bool schreiben(const QString& name, const QString& wert) override {
        ++schreibvorgaenge;
        if (!laeuft) return false;
        werte[name] = wert;
        return true;
    }
};

} // namespace kreidolin::test
