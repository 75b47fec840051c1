#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <optional>

#include "core/datei/IniDatei.h"
#include "core/datei/SicheresSchreiben.h"

namespace kreidolin {

// How reading the settings file went.
struct EinstellungenGelesen {
    enum Art { Gelesen, Fehlt, Beiseitegelegt, Unlesbar };
    Art art = Fehlt;
    QString beiseite; // where a file that could not be read now lies
    bool unlesbar() const { return art == Beiseitegelegt || art == Unlesbar; }
};

// The per-user settings file, an INI file in the form Qt's settings classes write. It is read
// by the program's own INI reader, as text: values that Qt would decode into types
// ("@Variant(…)") are never decoded, so no file can make the start crash or run out of memory.
// Value names are compared without regard to case, as the program has always treated them; of
// two spellings in the file the first counts.
class EinstellungsSpeicher {
public:
    explicit EinstellungsSpeicher(QString dateipfad);

    // Reads the file; a missing file is an empty store. A file that cannot be read (too large,
    // not text, an error of the disk) is renamed aside so that it neither stops every start
    // nor is overwritten at the end, and the store stays empty.
    EinstellungenGelesen laden();
    // Writes the values set since loading, and only those: names the program does not know
    // stay out of the file.
    Schreibergebnis schreiben() const;

    // The value's text, escapes resolved; a typed value of Qt ("@…") as it stands.
    std::optional<QString> wert(const QString& name) const;
    void setzen(const QString& name, const QString& wert);
    void entfernen(const QString& name);

    const QString& dateipfad() const { return dateipfad_; }

private:
    struct Eintrag {
        QString name;
        QString wert;
    };
    QString dateipfad_;
    IniDatei datei_;
    QMap<QString, Eintrag> werte_; // keyed by the lower-case name
    QSet<QString> entfernt_;
};

// The largest settings file read; the program's own is a few kilobytes.
inline constexpr qint64 kEinstellungsdateiGrenze = qint64(1) << 20;

// The message for a settings file that could not be read.
QString TextEinstellungenUnlesbar(const QString& pfad, const EinstellungenGelesen& gelesen);

// $XDG_CONFIG_HOME/Kreidolin/Kreidolin.ini
QString StandardEinstellungsDatei();

} // namespace kreidolin
