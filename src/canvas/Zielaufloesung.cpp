/*
 * Finds the file behind a link text or a stored path. Separators are unified first, then the exact
 * name is tried, and only if that fails are the folders searched part by part without regard to
 * case. Link targets must be files, while a plain path may also name a folder.
 */
#include "canvas/Zielaufloesung.h"

#include <QDir>
#include <QFileInfo>

namespace kreidolin {

QString PfadNormalisieren(const QString& pfad) {
    QString p = pfad;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

bool IstWebadresse(const QString& text) {
    return text.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
           text.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

QString VorhandenerPfad(const QString& pfad) {
    if (pfad.isEmpty()) return {};
    const QString sauber = QDir::cleanPath(PfadNormalisieren(pfad));
    if (QFileInfo::exists(sauber)) return sauber;
    // The search below starts at the root, so a relative path gets no more than the exact test
    // above.
    if (!QDir::isAbsolutePath(sauber)) return {};

    // Part by part from the root: exact first, else the one entry that matches ignoring case.
    const QStringList teile = sauber.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString bisher = QStringLiteral("/");
    for (const QString& teil : teile) {
        const QString genau = QDir(bisher).filePath(teil);
        if (QFileInfo::exists(genau)) {
            bisher = genau;
            continue;
        }
        // Sorted by name, so that of several entries differing only in case the same one is found
        // each time. With a folder `daten` on disk, `/Daten/x.png` continues in `/daten`.
        const QStringList eintraege = QDir(bisher).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        QString gefunden;
        for (const QString& e : eintraege)
            if (e.compare(teil, Qt::CaseInsensitive) == 0) {
                gefunden = e;
                break;
            }
        if (gefunden.isEmpty()) return {};
        bisher = QDir(bisher).filePath(gefunden);
    }
    return bisher;
}

namespace {
QString vorhandeneDatei(const QString& pfad) {
    const QString p = VorhandenerPfad(pfad);
    return !p.isEmpty() && QFileInfo(p).isFile() ? p : QString();
}
} // namespace

QString ZielAufloesen(const QString& text, const QStringList& ordner) {
    if (IstWebadresse(text)) return text;
    const QString ziel = PfadNormalisieren(text);
    if (ziel.isEmpty()) return text;
    if (QDir::isAbsolutePath(ziel))
        if (const QString p = vorhandeneDatei(ziel); !p.isEmpty()) return p;
    // The first folder that holds the file wins. An absolute target passes through filePath
    // unchanged, so the folders add nothing to it.
    for (const QString& o : ordner) {
        if (o.isEmpty()) continue;
        if (const QString p = vorhandeneDatei(QDir(PfadNormalisieren(o)).filePath(ziel));
            !p.isEmpty())
            return p;
    }
    return text;
}

} // namespace kreidolin
