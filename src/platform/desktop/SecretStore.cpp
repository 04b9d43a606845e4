#include "platform/desktop/SecretStore.h"

#include "platform/system/Seam.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace corvane::platform {

namespace {

const QString kService = QStringLiteral("Corvane");

// Long enough for a person to answer the desktop's unlock prompt.
constexpr int kJobTimeLimitMs = 120'000;

// Runs one keychain job to its end. The job deletes itself when it finishes,
// also when we stopped waiting for it.
SecretStore::Status runJob(QKeychain::Job* job, QString* text)
{
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The loop is the context: the connection goes with it if the job
    // finishes after we stopped waiting.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        error = done->error();
        if (text && error == QKeychain::NoError)
            *text = static_cast<QKeychain::ReadPasswordJob*>(done)->textData();
        loop.quit();
    });
    job->setAutoDelete(true);
    job->start();
    if (!finished) {
        limit.start(kJobTimeLimitMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!finished)
        return SecretStore::Status::Unavailable;
    switch (error) {
    case QKeychain::NoError: return SecretStore::Status::Ok;
    case QKeychain::EntryNotFound: return SecretStore::Status::NotFound;
    default: return SecretStore::Status::Unavailable;
    }
}

} // namespace

SecretStore::Status KeychainSecretStore::write(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(secret);
    return runJob(job, nullptr);
}

SecretStore::Status KeychainSecretStore::read(const QString& key, QString& secret)
{
    secret.clear();
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setInsecureFallback(false);
    job->setKey(key);
    return runJob(job, &secret);
}

SecretStore::Status MemorySecretStore::write(const QString& key, const QString& secret)
{
    if (!available)
        return Status::Unavailable;
    entries.insert(key, secret);
    return Status::Ok;
}

SecretStore::Status MemorySecretStore::read(const QString& key, QString& secret)
{
    secret.clear();
    if (!available)
        return Status::Unavailable;
    const auto it = entries.constFind(key);
    if (it == entries.constEnd())
        return Status::NotFound;
    secret = *it;
    return Status::Ok;
}

SecretStore& secretStore()
{
    return Seam<SecretStore, KeychainSecretStore>::get();
}

void setSecretStore(SecretStore* replacement)
{
    Seam<SecretStore, KeychainSecretStore>::set(replacement);
}

} // namespace corvane::platform
