/*
 * Reads what a command-line run needs before it starts: the seed, the script and the settings. The
 * two readers report a fault on stderr themselves and return nullopt, so callers only have to
 * stop.
 */
#include "cli/Uebungsskript.h"

#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <cstdio>

#include "core/datei/IniDatei.h"
#include "core/einstellungen/EinstellungsSpeicher.h"
#include "core/einstellungen/ZentraleVorgaben.h"

namespace kreidolin {

void fehlerAusgeben(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::fprintf(stderr, "%s\n", utf8.constData());
}

std::optional<quint32> StartwertLesen(const QString& text) {
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok);
    // The number is read with 64 bits first, so 4294967296 is refused here instead of wrapping to
    // seed 0.
    if (!ok || n > 0xFFFFFFFFull) {
        fehlerAusgeben(QStringLiteral("Ungültiger Startwert: %1").arg(text));
        return std::nullopt;
    }
    return quint32(n);
}

std::optional<QJsonArray> SkriptLesen(const QString& pfad) {
    if (pfad.isEmpty()) return QJsonArray();
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehlerAusgeben(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(pfad));
        return std::nullopt;
    }
    // One byte more than the limit tells a script that is too large from one that fits.
    const QByteArray inhalt = f.read(kSkriptGrenze + 1);
    if (inhalt.size() > kSkriptGrenze) {
        fehlerAusgeben(QStringLiteral("%1: das Skript ist größer als %2 MiB")
                           .arg(pfad)
                           .arg(kSkriptGrenze >> 20));
        return std::nullopt;
    }
    QJsonParseError fehler;
    const QJsonDocument d = QJsonDocument::fromJson(inhalt, &fehler);
    // A text that doesn't parse gives a null document, which is no array either, so this one test
    // catches both broken JSON and a top-level object.
    if (!d.isArray()) {
        fehlerAusgeben(QStringLiteral("%1: keine JSON-Liste von Aktionen (%2)")
                           .arg(pfad, fehler.errorString()));
        return std::nullopt;
    }
    const QJsonArray skript = d.array();
    // Checked for the whole list before anything runs: toObject() would later turn another value
    // into an empty object without a word.
    for (int i = 0; i < skript.size(); ++i)
        if (!skript[i].isObject()) {
            fehlerAusgeben(QStringLiteral("Aktion %1: kein JSON-Objekt").arg(i));
            return std::nullopt;
        }
    return skript;
}

// Builds the settings in layers, and the order matters: defaults first, then the stored values,
// then the central ones. An unreadable settings file is only reported; the run goes on.
Einstellungen ProgrammEinstellungen(const Arbeitsordner& ordner, quint32 seed) {
    Einstellungen einst;
    EinstellungenVorgeben(einst, ordner);
    EinstellungsSpeicher speicher(StandardEinstellungsDatei());
    if (const EinstellungenGelesen gelesen = speicher.laden(); gelesen.unlesbar())
        fehlerAusgeben(TextEinstellungenUnlesbar(speicher.dateipfad(), gelesen));
    QRandomGenerator zufall(seed);
    EinstellungenLaden(einst, speicher, zufall);
    ZentraleVorgabenAnwenden(einst, IniDatei::lesen(ordner.configIni));
    return einst;
}

} // namespace kreidolin
