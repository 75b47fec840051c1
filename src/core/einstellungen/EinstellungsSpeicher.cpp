/*
 * Keeps named values in memory between reading and writing one INI file. laden fills the hash,
 * wert, setzen and entfernen work on the hash alone, and schreiben replaces the file's contents
 * with it. Changes therefore reach the disk only through schreiben, and laden must run first if
 * existing entries are to survive.
 */
#include "core/einstellungen/EinstellungsSpeicher.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace kreidolin {

EinstellungsSpeicher::EinstellungsSpeicher(QString dateipfad) : dateipfad_(std::move(dateipfad)) {}

void EinstellungsSpeicher::laden() {
    werte_.clear();
    if (!QFileInfo::exists(dateipfad_)) return;
    QSettings datei(dateipfad_, QSettings::IniFormat);
    for (const QString& name : datei.allKeys()) {
        const QString schluessel = name.toLower();
        // Two spellings of one name: the first one read wins, as a case-blind store would hold
        // only one of them.
        if (!werte_.contains(schluessel)) werte_.insert(schluessel, {name, datei.value(name)});
    }
}

bool EinstellungsSpeicher::schreiben() const {
    QDir().mkpath(QFileInfo(dateipfad_).absolutePath());
    QSettings datei(dateipfad_, QSettings::IniFormat);
    // Without this, names taken out by entfernen would stay in the file.
    datei.clear();
    for (auto it = werte_.cbegin(); it != werte_.cend(); ++it)
        datei.setValue(it->name, it->wert);
    // Forces the write now, so that status() reports its outcome.
    datei.sync();
    return datei.status() == QSettings::NoError;
}

std::optional<QVariant> EinstellungsSpeicher::wert(const QString& name) const {
    const auto it = werte_.constFind(name.toLower());
    if (it == werte_.cend()) return std::nullopt;
    return it->wert;
}

void EinstellungsSpeicher::setzen(const QString& name, const QVariant& wert) {
    // An existing entry gets only the new value: setting "optsound" after "OptSound" still writes
    // "OptSound".
    auto it = werte_.find(name.toLower());
    if (it == werte_.end())
        werte_.insert(name.toLower(), {name, wert});
    else
        it->wert = wert;
}

void EinstellungsSpeicher::entfernen(const QString& name) {
    werte_.remove(name.toLower());
}

QString StandardEinstellungsDatei() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kreidolin/Kreidolin.ini");
}

} // namespace kreidolin
