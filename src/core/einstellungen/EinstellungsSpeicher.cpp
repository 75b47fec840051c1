#include "core/einstellungen/EinstellungsSpeicher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/datei/IniDatei.h"
#include "core/datei/IniWert.h"

namespace kreidolin {

namespace {

// Qt's settings classes keep names without a group under "[General]"; a file edited by hand
// may hold them before any section.
const QString kAbschnitte[] = {QStringLiteral("General"), QString()};

std::optional<QByteArray> inhaltLesen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray inhalt = datei.read(kEinstellungsdateiGrenze + 1);
    if (datei.error() != QFileDevice::NoError || inhalt.size() > kEinstellungsdateiGrenze ||
        inhalt.contains('\0'))
        return std::nullopt;
    return inhalt;
}

} // namespace

EinstellungsSpeicher::EinstellungsSpeicher(QString dateipfad) : dateipfad_(std::move(dateipfad)) {}

EinstellungenGelesen EinstellungsSpeicher::laden() {
    datei_ = IniDatei();
    werte_.clear();
    entfernt_.clear();
    if (!QFileInfo::exists(dateipfad_)) return {};
    const std::optional<QByteArray> inhalt = inhaltLesen(dateipfad_);
    if (!inhalt) {
        const QString beiseite = dateipfad_ + QStringLiteral(".defekt");
        QFile::remove(beiseite);
        if (QFile::rename(dateipfad_, beiseite))
            return {EinstellungenGelesen::Beiseitegelegt, beiseite};
        return {EinstellungenGelesen::Unlesbar, {}};
    }
    datei_ = IniDatei::ausBytes(*inhalt);
    return {EinstellungenGelesen::Gelesen, {}};
}

Schreibergebnis EinstellungsSpeicher::schreiben() const {
    QDir().mkpath(QFileInfo(dateipfad_).absolutePath());
    QByteArray inhalt = "[General]\n";
    for (const Eintrag& e : werte_)
        inhalt += e.name.toUtf8() + '=' + IniRohAusText(e.wert) + '\n';
    return DateiSicherSchreiben(dateipfad_, inhalt);
}

std::optional<QString> EinstellungsSpeicher::wert(const QString& name) const {
    const QString schluessel = name.toLower();
    if (const auto it = werte_.constFind(schluessel); it != werte_.cend()) return it->wert;
    if (entfernt_.contains(schluessel)) return std::nullopt;
    for (const QString& abschnitt : kAbschnitte)
        if (const std::optional<QString> roh = datei_.rohwert(abschnitt, name))
            return IniTextAusRoh(*roh);
    return std::nullopt;
}

void EinstellungsSpeicher::setzen(const QString& name, const QString& wert) {
    werte_.insert(name.toLower(), {name, wert});
    entfernt_.remove(name.toLower());
}

void EinstellungsSpeicher::entfernen(const QString& name) {
    werte_.remove(name.toLower());
    entfernt_.insert(name.toLower());
}

QString TextEinstellungenUnlesbar(const QString& pfad, const EinstellungenGelesen& gelesen) {
    QString text =
        QStringLiteral("Die Einstellungsdatei \"%1\" kann nicht gelesen werden.").arg(pfad);
    if (gelesen.art == EinstellungenGelesen::Beiseitegelegt)
        text += QStringLiteral(" Sie wurde in \"%1\" umbenannt.").arg(gelesen.beiseite);
    return text + QStringLiteral("\r\n\r\nDas Programm startet mit den Standardeinstellungen.");
}

QString StandardEinstellungsDatei() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kreidolin/Kreidolin.ini");
}

} // namespace kreidolin
