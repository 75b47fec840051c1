#pragma once

#include <QObject>

#include "core/einstellungen/GeheimSpeicher.h"

namespace kreidolin {

// The secret store of the desktop (Secret Service and the like). Where none runs, nothing is
// stored at all: never a plain-text fallback.
class KeychainSpeicher : public QObject, public GeheimSpeicher {
    Q_OBJECT
public:
    explicit KeychainSpeicher(QObject* parent = nullptr);

    void lesen(const QString& name, std::function<void(std::optional<QString>)> fertig) override;
    // Waits for the store at most `kSchreibFrist` milliseconds, so closing stays quick.
    bool schreiben(const QString& name, const QString& wert) override;

    static constexpr int kSchreibFrist = 3000;
};

} // namespace kreidolin
