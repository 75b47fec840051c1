/*
 * Stores board pictures as numbered PNG files and offers to delete them at exit. Ablegen creates
 * the folder, builds name and label from the same time and number, and records an entry once the
 * file is written. Beenden works from those entries, so it deletes only files stored through this
 * object.
 */
#include "board/Chronik.h"

#include <QDir>
#include <QFile>

#include "core/datei/Bilddatei.h"
#include "core/dienste/UiPort.h"

namespace kreidolin {

namespace {

// Pads to three digits without cutting: 7 gives "007", 1234 stays "1234".
QString dreistellig(int zaehler) {
    return QStringLiteral("%1").arg(zaehler, 3, 10, QLatin1Char('0'));
}

QString mitTrenner(QString ordner) {
    if (!ordner.isEmpty() && !ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    return ordner;
}

} // namespace

QString ChronikDateiname(const QString& ordner, const QDateTime& zeit, int zaehler) {
    return mitTrenner(ordner) + zeit.toString(QStringLiteral("yyyyMMdd-HHmmss")) +
           QLatin1Char('-') + dreistellig(zaehler) + QStringLiteral(".png");
}

QString ChronikBeschriftung(const QDateTime& zeit, int zaehler) {
    return QStringLiteral("Nr. ") + dreistellig(zaehler) + QStringLiteral(" - ") +
           zeit.toString(QStringLiteral("HH:mm")) + QStringLiteral(" Uhr");
}

QString ChronikFrage(int anzahl, const QString& ordner) {
    if (anzahl == 1)
        return QStringLiteral("1 Chronik-Screenshot wurde im Ordner ") + ordner +
               QStringLiteral(" als PNG-Bilddatei abgelegt.\r\nSoll diese jetzt gelöscht werden?");
    return QString::number(anzahl) + QStringLiteral(" Chronik-Screenshots wurden im Ordner ") +
           ordner +
           QStringLiteral(" als PNG-Bilddateien abgelegt.\r\nSollen diese jetzt gelöscht werden?");
}

std::optional<Chronikeintrag> Chronik::Ablegen(const QImage& bild, const QString& ordner,
                                               const QDateTime& zeit, UiPort& ui) {
    if (!QDir().mkpath(ordner)) {
        ui.fehler(QStringLiteral("Verzeichnis für Chronik-Screenshots konnte nicht erstellt "
                                 "werden:\r\n") +
                  ordner);
        return std::nullopt;
    }
    // The number is only tried here; zaehler_ moves on after a successful save, so a failed
    // picture leaves no gap.
    const int nummer = zaehler_ + 1;
    Chronikeintrag e{ChronikDateiname(ordner, zeit, nummer), ChronikBeschriftung(zeit, nummer)};
    if (!BildSpeichern(bild.copy(), e.datei, ui)) return std::nullopt;
    zaehler_ = nummer;
    eintraege_.push_back(e);
    return e;
}

// True means the program may go on closing, whether the pictures were deleted or kept. The folder
// serves only the question's text; deletion uses the full paths in the entries.
bool Chronik::Beenden(const QString& ordner, UiPort& ui) {
    if (eintraege_.empty()) return true;
    switch (ui.frageJaNeinAbbrechen(ChronikFrage(int(eintraege_.size()), ordner))) {
    case Antwort::Abbrechen:
        return false;
    case Antwort::Nein:
        // The entries stay, so another call would ask again.
        return true;
    case Antwort::Ja:
        break;
    }
    for (const Chronikeintrag& e : eintraege_)
        QFile::remove(e.datei);
    eintraege_.clear();
    zaehler_ = 0;
    return true;
}

} // namespace kreidolin
