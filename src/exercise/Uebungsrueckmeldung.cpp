/*
 * Ties each feedback input to its caption and settings member, and shortens the paths of chosen
 * sound files. The table holds pointers to members, so it works with whichever Einstellungen
 * object the caller applies it to.
 */
#include "exercise/Uebungsrueckmeldung.h"

#include <QDir>
#include <QFileInfo>

#include "core/einstellungen/Einstellungen.h"

namespace kreidolin {

const std::array<RueckmeldungsFeld, 7>& RueckmeldungsFelder() {
    static const std::array<RueckmeldungsFeld, 7> felder = {{
        {"RichtigTonEdit", "Ton bei richtiger Antwort:", &Einstellungen::RichtigTonDatei, true},
        {"FalschTonEdit", "Ton bei falscher Antwort:", &Einstellungen::FalschTonDatei, true},
        {"RichtigTextEdit", "Text bei richtiger Antwort:", &Einstellungen::RichtigText, false},
        {"FalschTextEdit", "Text bei falscher Antwort:", &Einstellungen::FalschText, false},
        {"MCRichtigTextEdit", "Multiple-Choice, richtig angekreuzt:", &Einstellungen::MCRichtigText,
         false},
        {"MCFalschTextEdit", "Multiple-Choice, falsch angekreuzt:", &Einstellungen::MCFalschText,
         false},
        {"MCFehlendTextEdit", "Multiple-Choice, fehlendes Kreuz:", &Einstellungen::MCFehlendText,
         false},
    }};
    return felder;
}

QString TonDateiEintrag(const QString& gewaehlt, const QString& tonOrdner) {
    const QFileInfo datei(gewaehlt);
    // QDir of an empty path means the current directory, hence the check first. The folders must
    // be equal: with "/a/ton/", "/a/ton/ja.wav" becomes "ja.wav", but "/a/ton/x/ja.wav" stays
    // whole.
    if (!tonOrdner.isEmpty() &&
        QDir::cleanPath(datei.absolutePath()) == QDir::cleanPath(QDir(tonOrdner).absolutePath()))
        return datei.fileName();
    return gewaehlt;
}

} // namespace kreidolin
