#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace kreidolin {

// One report of a pupil: the header's user and computer, and the payload lines.
struct Netznachricht {
    QString benutzer;
    QString rechner;
    QStringList zeilen;
};

// Reports are a few hundred bytes; anything larger is not a report.
inline constexpr qsizetype kNachrichtMaxBytes = 8 * 1024;

// The message as text: "Message", user, computer, then the payload, each line ended by CR LF.
QString NachrichtText(const Netznachricht& n);
// The text split into its lines; nullopt unless line 0 is "Message" and the header is complete.
std::optional<Netznachricht> NachrichtAusText(const QString& text);

// The four strings of a message file.
QByteArray NachrichtendateiInhalt(const Netznachricht& n);
// nullopt when the bytes are not four complete strings (or more than a report can be).
std::optional<Netznachricht> NachrichtendateiLesen(const QByteArray& daten);

// The payloads of the four reports.
QStringList TnInit(const QString& kennung, const QString& name, const QDateTime& start);
QStringList TnFertig(const QString& kennung, int endeGrund, const QString& zeit);
QStringList TnBestlist(const QString& kennung, const QString& name, const QString& rechner,
                       const QDateTime& start, qint64 dauerMs, double leistung);

// A number of a report read leniently: spaces removed, read as a real and rounded half to
// even, clamped to 32 bits; text that is no finite number counts as 0.
int NachsichtigeZahl(const QString& text);
// A real of TN-BESTLIST with either ',' or '.' as decimal separator; 0 when no finite number.
double NachsichtigeReal(const QString& text);
// A real as TN-BESTLIST writes it: the locale's separator, enough digits to keep the second.
QString RealText(double wert);

} // namespace kreidolin
