#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace kreidolin {

// A read-only INI file with sections. Section and key names are compared without regard to
// case; of two equal keys in one section the first counts. A file written on Windows (1252) is
// read as well as a UTF-8 one.
class IniDatei {
public:
    // The largest file read: settings files are small, and a damaged one must not fill memory.
    static constexpr qint64 kGroesste = 1 << 20;

    // A missing or unreadable file is an empty one, and so is a larger one (then `zuGross`).
    static IniDatei lesen(const QString& pfad);
    static IniDatei ausBytes(const QByteArray& inhalt);

    // The value with one pair of enclosing quotes removed.
    std::optional<QString> wert(const QString& abschnitt, const QString& schluessel) const;
    // The value as it stands after "=", blanks around it removed.
    std::optional<QString> rohwert(const QString& abschnitt, const QString& schluessel) const;
    bool leer() const { return werte_.isEmpty(); }
    bool zuGross() const { return zuGross_; }

private:
    QHash<QString, QString> werte_; // "abschnitt\nschluessel" in lower case
    bool zuGross_ = false;
};

} // namespace kreidolin
