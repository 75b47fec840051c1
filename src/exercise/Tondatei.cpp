/*
 * Builds the path of a sound file from a configured name by text work alone, without looking at
 * the disk.
 */
#include "exercise/Tondatei.h"

namespace kreidolin {

QString Tondateipfad(const QString& name, const QString& soundOrdner) {
    QString datei = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype ordnerEnde = datei.lastIndexOf(QLatin1Char('/'));
    const qsizetype punkt = datei.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name is no extension: "a.b/ton" becomes "a.b/ton.wav".
    if (punkt > ordnerEnde) datei.truncate(punkt);
    datei += QStringLiteral(".wav");
    // The folder is put in front without a separator, so it must end with one.
    return ordnerEnde >= 0 ? datei : soundOrdner + datei;
}

} // namespace kreidolin
