#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace kreidolin {

// The desktop's store for secrets (passwords, access codes). Reading is asynchronous because the
// store may take its time to answer and start-up must not wait for it.
class GeheimSpeicher {
public:
    virtual ~GeheimSpeicher() = default;

    // Calls `fertig` once with the stored value, or nullopt when there is none or no store runs.
    virtual void lesen(const QString& name, std::function<void(std::optional<QString>)> fertig) = 0;
    // Stores the value; false when no store runs or it refused.
    virtual bool schreiben(const QString& name, const QString& wert) = 0;
};

} // namespace kreidolin
