#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kreidolin {

class UiPort;

// Starts a program with its arguments, each handed over as it is: no shell reads them.
class Prozessstarter {
public:
    virtual ~Prozessstarter() = default;
    // The exit code; 0 when the program still runs after the wait (it has taken the work
    // over); nullopt when it could not be started or crashed.
    virtual std::optional<int> ausfuehren(const QString& programm,
                                          const QStringList& argumente) = 0;
};

// The real starter: QProcess, waiting up to `wartezeitMs` while windows keep painting and user
// input is held back. A program still running then is left to run.
class QProzessstarter : public Prozessstarter {
public:
    explicit QProzessstarter(int wartezeitMs = 15000) : wartezeitMs_(wartezeitMs) {}
    std::optional<int> ausfuehren(const QString& programm, const QStringList& argumente) override;

private:
    int wartezeitMs_;
};

// A new message for the user's mail program, shown there for editing: no recipient.
struct Mailnachricht {
    QString betreff;
    QString text;
    QStringList anhaenge; // file paths
};

// The message's subject and body as a "mailto:" address, every character outside the unreserved
// set percent-encoded (UTF-8); no recipient.
QString MailtoAdresse(const Mailnachricht& nachricht);

// The arguments of xdg-email for the message; nullopt when an attachment's path holds a
// character that the hand-over to the mail program would read as a separator, a quote or an
// escape.
std::optional<QStringList> XdgEmailArgumente(const Mailnachricht& nachricht);

// Hands the message to the mail program through xdg-email and tells the user how it went
// (information on success, warning otherwise). True on success.
bool MailSenden(const Mailnachricht& nachricht, UiPort& ui, Prozessstarter& starter);

QString TextMailUebermittelt();
QString TextMailFehlgeschlagen();

} // namespace kreidolin
