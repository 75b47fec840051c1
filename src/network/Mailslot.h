#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QUdpSocket;

namespace kreidolin {

class UiPort;

// A named message box between PCs over UDP: one datagram per message, the slot name, a line
// feed, then the message text in Windows-1252. Only a listening slot opens a port; a sending one
// uses an ephemeral port, so that a teacher and any number of pupils fit on one machine.
class Mailslot : public QObject {
    Q_OBJECT
public:
    Mailslot(UiPort& ui, int intervall, QObject* parent = nullptr);
    ~Mailslot() override;

    const QString& name() const { return name_; }
    // False (with the warning) for more than eight characters; the old name stays. An active
    // slot is reopened under the new name.
    bool nameSetzen(const QString& name);
    int intervall() const { return intervall_; }
    void intervallSetzen(int ms);
    void portSetzen(quint16 port) { port_ = port; }
    quint16 port() const { return port_; }

    // Opens the port on all interfaces; false when it cannot be opened (the slot stays
    // inactive).
    bool aktivieren();
    void deaktivieren();
    bool aktiv() const { return socket_ != nullptr; }

    // Sends the text to the slot of this name at the address; false when nothing went out.
    bool senden(const QString& adresse, quint16 port, const QString& text);

    // The datagram of a message to the slot `name`; what `empfangen` takes apart.
    static QByteArray datagramm(const QString& name, const QString& text);

signals:
    // A message whose first line is "Message": computer, payload text, user.
    void nachricht(const QString& rechner, const QString& text, const QString& benutzer);

private:
    void lesen();
    void empfangen(const QByteArray& datagramm);

    UiPort& ui_;
    int intervall_;
    QString name_;
    quint16 port_ = 41583;
    std::unique_ptr<QUdpSocket> socket_;
    std::unique_ptr<QUdpSocket> sender_;
};

} // namespace kreidolin
