/*
 * Reads and writes secrets through QtKeychain jobs that delete themselves when done. lesen returns
 * at once and delivers through its callback, while schreiben runs a local event loop until the job
 * finishes or the deadline passes. Both turn off the insecure fallback, so a job that fails for
 * want of a secret store is seen as nullopt or false.
 */
#include "core/einstellungen/KeychainSpeicher.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace kreidolin {

namespace {
const QString kDienst = QStringLiteral("Kreidolin");
}

KeychainSpeicher::KeychainSpeicher(QObject* parent) : QObject(parent) {}

void KeychainSpeicher::lesen(const QString& name,
                             std::function<void(std::optional<QString>)> fertig) {
    auto* job = new QKeychain::ReadPasswordJob(kDienst, this);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(name);
    // With this as context, no callback comes once the object is destroyed.
    connect(job, &QKeychain::Job::finished, this, [fertig = std::move(fertig)](QKeychain::Job* j) {
        if (j->error() == QKeychain::NoError)
            fertig(static_cast<QKeychain::ReadPasswordJob*>(j)->textData());
        else
            fertig(std::nullopt);
    });
    job->start();
}

bool KeychainSpeicher::schreiben(const QString& name, const QString& wert) {
    // The job lives on its own: when the store answers after the deadline, it cleans up then.
    auto* job = new QKeychain::WritePasswordJob(kDienst, this);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(name);
    job->setTextData(wert);
    // Stays empty until the store answers, so a timeout ends as false through value_or.
    auto ergebnis = std::make_shared<std::optional<bool>>();
    QEventLoop schleife;
    connect(job, &QKeychain::Job::finished, &schleife, [ergebnis, &schleife](QKeychain::Job* j) {
        *ergebnis = j->error() == QKeychain::NoError;
        schleife.quit();
    });
    QTimer::singleShot(kSchreibFrist, &schleife, &QEventLoop::quit);
    job->start();
    // A quit before exec would be lost, so an answer that came during start must skip the loop,
    // which would otherwise wait out the deadline.
    if (!ergebnis->has_value()) schleife.exec(QEventLoop::ExcludeUserInputEvents);
    return ergebnis->value_or(false);
}

} // namespace kreidolin
