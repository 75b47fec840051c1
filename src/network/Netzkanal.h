#pragma once

#include <QString>
#include <QStringList>

namespace kreidolin {

// The files of one channel in the communication folder. The folder ends with '/'.
struct Netzkanal {
    QString ordner;
    QString kanal;

    QString basis() const { return ordner + kanal + QStringLiteral("-qvrnetzuebung"); }
    QString dokument() const { return basis() + QStringLiteral(".qvr"); }
    QString einstellungen() const { return basis() + QStringLiteral(".dat"); }
    QString erlaubnis() const { return basis() + QStringLiteral(".okx"); }
    QString bestenliste() const { return basis() + QStringLiteral(".hsc"); }
    QString adressen() const { return basis() + QStringLiteral(".adr"); }
    // The file-name pattern of the pupils' message files, without the folder.
    QString nachrichtenMuster() const { return kanal + QStringLiteral("-qvrnetzuebung-TN-*.dat"); }
};

inline constexpr int kKanalMaxZeichen = 8;

// Why the channel name cannot be used, or empty: it must not be empty, longer than eight
// characters, or hold characters a file name cannot hold or that act as a pattern.
QString KanalnameFehler(const QString& kanal);

// A folder text as the settings keep it: with a trailing '/' unless empty.
QString OrdnerMitTrenner(const QString& ordner);

// Document, settings and permission files all exist.
bool UebungVerfuegbar(const Netzkanal& k);

// The pupils' message files of the channel: regular files only, oldest first (modification
// time, then name). Anything else matching the pattern is removed where it can be.
QStringList Nachrichtendateien(const Netzkanal& k);

// Deletes document, settings, permission and address files and every message file of the
// channel; never follows a link and never leaves the folder.
void KanalDateienLoeschen(const Netzkanal& k);

// Writes the teacher's file, readable for all and writable only by its owner, replacing the
// target only when complete. False when it could not be written.
bool LehrerdateiSchreiben(const QString& pfad, const QByteArray& inhalt);

// Gives an existing teacher's file the permissions above.
void LehrerrechteSetzen(const QString& pfad);

// The permission file: written while further pupils may join.
bool ErlaubnisSchreiben(const Netzkanal& k);
void ErlaubnisLoeschen(const Netzkanal& k);

// `n` random capital letters A to Z.
QString Zufallsbuchstaben(int n);

} // namespace kreidolin
