#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

namespace kreidolin {

// The per-user settings file. Value names are compared without regard to case, as the program
// has always treated them; a value keeps the spelling it was first written with.
class EinstellungsSpeicher {
public:
    explicit EinstellungsSpeicher(QString dateipfad);

    // Reads the file; a missing file is an empty store.
    void laden();
    // Writes every value; false when the file could not be written.
    bool schreiben() const;

    std::optional<QVariant> wert(const QString& name) const;
    void setzen(const QString& name, const QVariant& wert);
    void entfernen(const QString& name);

    const QString& dateipfad() const { return dateipfad_; }

private:
    struct Eintrag {
        QString name;
        QVariant wert;
    };
    QString dateipfad_;
    QHash<QString, Eintrag> werte_; // keyed by the lower-case name
};

// $XDG_CONFIG_HOME/Kreidolin/Kreidolin.ini
QString StandardEinstellungsDatei();

} // namespace kreidolin
