#pragma once

#include <QMap>
#include <functional>
#include <vector>

#include "core/GeheimSpeicher.h"

namespace kreidolin::test {

// An in-memory secret store; `laeuft` false behaves like a desktop without one. Answers to
// reads can be held back to show what happens when the store is slow.
class FakeGeheimSpeicher : public GeheimSpeicher {
public:
    QMap<QString, QString> werte;
    bool laeuft = true;
    bool antwortenZurueckhalten = false;
    std::vector<std::function<void()>> zurueckgehalten;

    void lesen(const QString& name, std::function<void(std::optional<QString>)> fertig) override {
        auto antwort = [this, name, fertig] {
            if (laeuft && werte.contains(name))
                fertig(werte.value(name));
            else
                fertig(std::nullopt);
        };
        if (antwortenZurueckhalten)
            zurueckgehalten.push_back(antwort);
        else
            antwort();
    }
    bool schreiben(const QString& name, const QString& wert) override {
        if (!laeuft) return false;
        werte[name] = wert;
        return true;
    }
    void antworten() {
        for (auto& a : zurueckgehalten)
            a();
        zurueckgehalten.clear();
    }
};

} // namespace kreidolin::test
