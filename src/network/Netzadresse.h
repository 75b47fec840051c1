#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kreidolin {

inline constexpr quint16 kNetzKomStandardPort = 41583;

// Where the teacher of a channel listens: its computer name, the port and its addresses.
struct Netzadresse {
    QString rechner;
    quint16 port = kNetzKomStandardPort;
    QStringList adressen;
};

// This machine's addresses without loopback and link-local ones.
QStringList EigeneAdressen();

QByteArray AdressdateiInhalt(const Netzadresse& a);
// nullopt unless the bytes are an address file; a port outside 1 .. 65535 is refused.
std::optional<Netzadresse> AdressdateiLesen(const QByteArray& daten);

// The one address a pupil sends to: the first listed address that is one of its own or lies in
// the network of one of its interfaces; else the first the resolver gives for the teacher's
// name; else the first listed one. Empty when none is known.
QString ZieladresseWaehlen(const QStringList& adressen, const QString& master);

} // namespace kreidolin
