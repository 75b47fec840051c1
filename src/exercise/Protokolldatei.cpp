/*
 * Builds the file names of exercise protocols and writes the protocols as RTF. Automatic and
 * e-mail names join a time stamp and a running number, and the first number whose file does not
 * exist is taken. ProtokollAutomatischSpeichern ties the parts together: it renders the text,
 * picks the name, writes the file and reports a failure to the user.
 */
#include "exercise/Protokolldatei.h"

#include <QFileInfo>
#include <QTextDocument>
#include <functional>

#include "core/datei/RtfSchreiber.h"
#include "core/dienste/UiPort.h"
#include "exercise/Protokolltext.h"

namespace kreidolin {

namespace {

// More files of one second than anyone writes; the last candidate is taken when all exist.
constexpr int kMaxNummer = 100000;

// Zero-padded from year to second, so that names sort by time: 3 January 2027, 09:05:07 becomes
// "20270103-090507".
QString stempel(const QDateTime& t) {
    const QDate d = t.date();
    const QTime z = t.time();
    return QString::asprintf("%04d%02d%02d-%02d%02d%02d", d.year(), d.month(), d.day(), z.hour(),
                             z.minute(), z.second());
}

// Counts up from 0 and asks the file system for each name: if the files numbered 0 and 1 exist,
// the one numbered 2 is returned.
QString ersterFreier(const std::function<QString(int)>& name) {
    for (int n = 0; n < kMaxNummer; ++n) {
        const QString pfad = name(n);
        if (!QFileInfo::exists(pfad)) return pfad;
    }
    return name(kMaxNummer);
}

} // namespace

QString AutoProtokollPfad(const QString& ordner, const QDateTime& ende, const QString& rechner) {
    const QString vorne = ordner + stempel(ende) + QLatin1Char('-') + rechner + QLatin1Char('-');
    return ersterFreier([&](int n) { return vorne + QString::number(n) + QStringLiteral(".rtf"); });
}

QString EmailProtokollPfad(const QString& ordner, const QDateTime& jetzt) {
    const QString vorne =
        ordner + QStringLiteral("email-kdlprotokoll-") + stempel(jetzt) + QLatin1Char('-');
    return ersterFreier([&](int n) { return vorne + QString::number(n) + QStringLiteral(".rtf"); });
}

// Just the last suffix of the document name is dropped, so "a.b.txt" gives "a.b". No free number
// is sought here: the same document on the same day yields the same suggestion.
QString ProtokollVorschlag(const QString& ordner, const QString& dokumentDatei, bool serie,
                           const QDate& tag) {
    QString name =
        serie ? QStringLiteral("Übungsserie") : QFileInfo(dokumentDatei).completeBaseName();
    if (name.isEmpty()) name = QStringLiteral("Übung");
    return ordner + QStringLiteral("Protokoll ") + name + QLatin1Char(' ') +
           tag.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".rtf");
}

Schreibergebnis ProtokollSpeichern(const QString& pfad, const QTextDocument& protokoll) {
    return DateiSicherSchreiben(pfad, RtfAusTextDokument(protokoll));
}

// Renders into a local document that no window shows. The empty result tells the caller of the
// failure after the user has been informed through `ui`.
QString ProtokollAutomatischSpeichern(const QString& protokolltext, const QString& ordner,
                                      const QDateTime& ende, const QString& rechner, UiPort& ui) {
    QTextDocument dokument;
    ZeigeProtokoll(dokument, protokolltext, true);
    const QString pfad = AutoProtokollPfad(ordner, ende, rechner);
    const Schreibergebnis ergebnis = ProtokollSpeichern(pfad, dokument);
    if (ergebnis == Schreibergebnis::Geschrieben) return pfad;
    MeldeSchreibfehler(
        ui, pfad, ergebnis,
        QStringLiteral("Das Übungsprotokoll konnte nicht automatisch gespeichert werden. "
                       "Überprüfen Sie die Einstellungen unter \"Optionen / Ordner für Protokolle "
                       "und Bestenlisten\"."));
    return {};
}

} // namespace kreidolin
