/*
 * Turns the reports of a network exercise into bytes and back, in two forms of the same data: one
 * text with CR LF line ends, or a message file whose last string packs the payload lines the same
 * way. Both readers check the leading "Message" and give nullopt instead of a partly filled
 * result. The payload builders and the lenient number readers at the end fix how the single fields
 * are spelled.
 */
#include "network/Netznachricht.h"

#include <QBuffer>
#include <QLocale>
#include <cmath>

#include "core/datei/ByteLeser.h"
#include "core/datei/ByteSchreiber.h"
#include "core/modell/Runden.h"
#include "exercise/Bestenliste.h"
#include "exercise/Datumstext.h"

namespace kreidolin {

namespace {
const QString kKopf = QStringLiteral("Message");
const QString kZeilenende = QStringLiteral("\r\n");

QString zeilenText(const QStringList& zeilen) {
    QString t;
    for (const QString& z : zeilen)
        t += z + kZeilenende;
    return t;
}

// Undoes zeilenText: "a\r\nb\r\n" splits into "a", "b" and "". One empty piece at most is dropped,
// so an empty last payload line survives the round trip.
QStringList zeilenAus(const QString& text) {
    QStringList z = text.split(kZeilenende);
    // The last line's CR LF leaves an empty piece behind.
    if (!z.isEmpty() && z.back().isEmpty()) z.removeLast();
    return z;
}
QLocale zahlenLocale() {
    QLocale c = QLocale::c();
    // Without this option the C locale would take "1,234" as 1234; now such text fails to parse.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    return c;
}
} // namespace

QString NachrichtText(const Netznachricht& n) {
    return zeilenText(QStringList{kKopf, n.benutzer, n.rechner} + n.zeilen);
}

std::optional<Netznachricht> NachrichtAusText(const QString& text) {
    const QStringList z = zeilenAus(text);
    // Size 3 is a complete header with no payload; mid(3) then gives an empty list.
    if (z.size() < 3 || z[0] != kKopf) return std::nullopt;
    return Netznachricht{z[1], z[2], z.mid(3)};
}

QByteArray NachrichtendateiInhalt(const Netznachricht& n) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    ByteSchreiber s(puffer);
    s.string(kKopf);
    s.string(n.benutzer);
    s.string(n.rechner);
    s.string(zeilenText(n.zeilen));
    return bytes;
}

std::optional<Netznachricht> NachrichtendateiLesen(const QByteArray& daten) {
    if (daten.size() > kNachrichtMaxBytes) return std::nullopt;
    QByteArray kopie = daten;
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    try {
        ByteLeser l(puffer, 0, ByteLeser::Bilder::NurGroesse);
        Netznachricht n;
        if (l.string() != kKopf) return std::nullopt;
        n.benutzer = l.string();
        n.rechner = l.string();
        n.zeilen = zeilenAus(l.string());
        return n;
    } catch (const LeseFehler&) {
        return std::nullopt;
    }
}

QStringList TnInit(const QString& kennung, const QString& name, const QDateTime& start) {
    return {QStringLiteral("TN-INIT"), kennung, name, TageszeitText(start)};
}

QStringList TnFertig(const QString& kennung, int endeGrund, const QString& zeit) {
    return {QStringLiteral("TN-FERTIG"), kennung, QString::number(endeGrund), zeit};
}

QStringList TnBestlist(const QString& kennung, const QString& name, const QString& rechner,
                       const QDateTime& start, qint64 dauerMs, double leistung) {
    return {QStringLiteral("TN-BESTLIST"),
            kennung,
            name,
            rechner,
            RealText(TageszahlAusDatum(start)),
            QString::number(dauerMs),
            RealText(leistung)};
}

// "1 234" gives 1234, but "1,5" gives 0, since no comma is converted here.
int NachsichtigeZahl(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char(' '));
    bool ok = false;
    const double d = zahlenLocale().toDouble(t, &ok);
    if (!ok || !std::isfinite(d)) return 0;
    return runden(d);
}

double NachsichtigeReal(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = zahlenLocale().toDouble(t, &ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

QString RealText(double wert) {
    // Ten digits after the point keep a second of a day count (1/86400 ~ 1.2e-5).
    QString t = QString::number(wert, 'f', 10);
    // 2.5 arrives as "2.5000000000" and leaves as "2.5". For 10 the loop stops at the point in
    // "10.", which keeps the zero of the whole number.
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

} // namespace kreidolin
