#include "network/Mailslot.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <algorithm>

#include "core/datei/Cp1252.h"
#include "core/dienste/UiPort.h"
#include "network/Netzkanal.h"
#include "network/Netznachricht.h"

namespace kreidolin {

Mailslot::Mailslot(UiPort& ui, int intervall, QObject* parent)
    : QObject(parent), ui_(ui), intervall_(std::clamp(intervall, 0, 1000)) {}

Mailslot::~Mailslot() = default;

bool Mailslot::nameSetzen(const QString& name) {
    if (name.size() > kKanalMaxZeichen) {
        ui_.warnung(QStringLiteral("MailBox name cannot be greater than 8 characters long."));
        return false;
    }
    const bool warAktiv = aktiv();
    if (warAktiv) deaktivieren();
    name_ = name;
    if (warAktiv) aktivieren();
    return true;
}

void Mailslot::intervallSetzen(int ms) {
    intervall_ = std::clamp(ms, 0, 1000);
}

bool Mailslot::aktivieren() {
    if (socket_) return true;
    auto s = std::make_unique<QUdpSocket>();
    // One teacher per port: a second one on this machine must hear that it is taken.
    if (!s->bind(QHostAddress::Any, port_, QAbstractSocket::DontShareAddress)) return false;
    // Socket notifications on the GUI thread stand in for a polling thread.
    connect(s.get(), &QUdpSocket::readyRead, this, &Mailslot::lesen);
    socket_ = std::move(s);
    return true;
}

void Mailslot::deaktivieren() {
    socket_.reset();
}

QByteArray Mailslot::datagramm(const QString& name, const QString& text) {
    return nachCp1252(name) + '\n' + nachCp1252(text);
}

bool Mailslot::senden(const QString& adresse, quint16 port, const QString& text) {
    const QHostAddress ziel(adresse);
    if (ziel.isNull()) return false;
    if (!sender_) {
        sender_ = std::make_unique<QUdpSocket>();
        // Dual-stack, so that the next join may name an address of the other family.
        if (!sender_->bind(QHostAddress::Any, 0)) {
            sender_.reset();
            return false;
        }
    }
    const QByteArray d = datagramm(name_, text);
    return sender_->writeDatagram(d, ziel, port) == d.size();
}

void Mailslot::lesen() {
    // A flood is taken in portions, so that the window stays responsive; the rest follows on
    // the next notification.
    for (int i = 0; i < 256 && socket_ && socket_->hasPendingDatagrams(); ++i) {
        const qint64 groesse = socket_->pendingDatagramSize();
        if (groesse < 0 || groesse > kNachrichtMaxBytes + 64) {
            socket_->readDatagram(nullptr, 0); // drops it
            continue;
        }
        const QNetworkDatagram d = socket_->receiveDatagram(groesse);
        empfangen(d.data());
    }
    if (socket_ && socket_->hasPendingDatagrams())
        QMetaObject::invokeMethod(this, &Mailslot::lesen, Qt::QueuedConnection);
}

void Mailslot::empfangen(const QByteArray& daten) {
    if (daten.size() > kNachrichtMaxBytes) return;
    const qsizetype lf = daten.indexOf('\n');
    if (lf < 0) return;
    if (vonCp1252(daten.left(lf)).compare(name_, Qt::CaseInsensitive) != 0) return;
    const std::optional<Netznachricht> n = NachrichtAusText(vonCp1252(daten.mid(lf + 1)));
    if (!n) return;
    emit nachricht(n->rechner, n->zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                   n->benutzer);
}

} // namespace kreidolin
