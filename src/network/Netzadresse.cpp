/*
 * Passes the teacher's addresses to a pupil through a small binary file and picks the one to send
 * to. AdressdateiInhalt writes magic text, computer name, port and address list; AdressdateiLesen
 * reads them in the same order, so both must change together. ZieladresseWaehlen prefers an
 * address that needs no name lookup.
 */
#include "network/Netzadresse.h"

#include <QBuffer>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

#include "core/datei/ByteLeser.h"
#include "core/datei/ByteSchreiber.h"

namespace kreidolin {

namespace {
const QString kMagic = QStringLiteral("qvrnetzuebung.adr");

bool ausgelassen(const QHostAddress& a) {
    return a.isNull() || a.isLoopback() || a.isLinkLocal();
}
} // namespace

QStringList EigeneAdressen() {
    QStringList liste;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!ausgelassen(a)) liste << a.toString();
    return liste;
}

QByteArray AdressdateiInhalt(const Netzadresse& a) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    ByteSchreiber s(puffer);
    s.string(kMagic);
    s.string(a.rechner);
    s.int32(a.port);
    QString liste;
    // Each address gets a closing '|', as in "a|b|"; the reader skips the empty part after the
    // last one.
    for (const QString& adr : a.adressen)
        liste += adr + QLatin1Char('|');
    s.string(liste);
    return bytes;
}

std::optional<Netzadresse> AdressdateiLesen(const QByteArray& daten) {
    QByteArray kopie = daten;
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    try {
        ByteLeser l(puffer, 0, ByteLeser::Bilder::NurGroesse);
        if (l.string() != kMagic) return std::nullopt;
        Netzadresse a;
        a.rechner = l.string();
        const qint32 port = l.int32();
        // Checked at 32 bits before narrowing, since 65537 would otherwise turn into port 1.
        if (port < 1 || port > 65535) return std::nullopt;
        a.port = quint16(port);
        // Entries that do not parse as an address are dropped, so a valid file may still yield an
        // empty list.
        for (const QString& adr : l.string().split(QLatin1Char('|'), Qt::SkipEmptyParts))
            if (!QHostAddress(adr).isNull()) a.adressen << adr;
        return a;
    } catch (const LeseFehler&) {
        return std::nullopt;
    }
}

QString ZieladresseWaehlen(const QStringList& adressen, const QString& master) {
    const QList<QNetworkInterface> schnittstellen = QNetworkInterface::allInterfaces();
    for (const QString& text : adressen) {
        const QHostAddress adr(text);
        for (const QNetworkInterface& s : schnittstellen)
            for (const QNetworkAddressEntry& e : s.addressEntries()) {
                if (e.ip() == adr) return text;
                if (e.prefixLength() > 0 && !e.ip().isLoopback() &&
                    adr.isInSubnet(e.ip(), e.prefixLength()))
                    return text;
            }
    }
    if (!master.isEmpty()) {
        // This lookup blocks until the resolver answers or gives up.
        const QHostInfo info = QHostInfo::fromName(master);
        if (!info.addresses().isEmpty()) return info.addresses().front().toString();
    }
    return adressen.isEmpty() ? QString() : adressen.front();
}

} // namespace kreidolin
