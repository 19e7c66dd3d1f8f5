#include "platform/SecretStore.h"

#include <qt6keychain/keychain.h>

#include <QString>

#include <utility>

namespace zv {

namespace {

SecretStatus statusOf(QKeychain::Error error) {
    switch (error) {
        case QKeychain::NoError:
            return SecretStatus::ok;
        case QKeychain::EntryNotFound:
            return SecretStatus::missing;
        default:
            return SecretStatus::unavailable;
    }
}

// A job deletes itself once it has finished (QtKeychain's default).
template <typename JobType>
JobType* makeJob(const std::string& service, const std::string& key) {
    auto* job = new JobType(QString::fromStdString(service));
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(key));
    return job;
}

}  // namespace

SecretStore& SecretStore::shared() {
    static KeychainSecretStore store;
    return store;
}

KeychainSecretStore::KeychainSecretStore(std::string service) : service_(std::move(service)) {}

void KeychainSecretStore::read(const std::string& key, ReadDone done) {
    auto* job = makeJob<QKeychain::ReadPasswordJob>(service_, key);
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
        const SecretStatus status = statusOf(finished->error());
        const auto* reader = static_cast<QKeychain::ReadPasswordJob*>(finished);
        if (done) done(status, status == SecretStatus::ok ? reader->textData().toStdString() : std::string());
    });
    job->start();
}

void KeychainSecretStore::write(const std::string& key, const std::string& secret, Done done) {
    auto* job = makeJob<QKeychain::WritePasswordJob>(service_, key);
    job->setTextData(QString::fromStdString(secret));
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
        if (done) done(statusOf(finished->error()));
    });
    job->start();
}

void KeychainSecretStore::remove(const std::string& key, Done done) {
    auto* job = makeJob<QKeychain::DeletePasswordJob>(service_, key);
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
        const SecretStatus status = statusOf(finished->error());
        if (done) done(status == SecretStatus::missing ? SecretStatus::ok : status);
    });
    job->start();
}

void MemorySecretStore::read(const std::string& key, ReadDone done) {
    if (!available_) {
        if (done) done(SecretStatus::unavailable, {});
        return;
    }
    const auto found = secrets_.find(key);
    if (done) done(found == secrets_.end() ? SecretStatus::missing : SecretStatus::ok,
                   found == secrets_.end() ? std::string() : found->second);
}

void MemorySecretStore::write(const std::string& key, const std::string& secret, Done done) {
    if (!available_) {
        if (done) done(SecretStatus::unavailable);
        return;
    }
    secrets_[key] = secret;
    if (done) done(SecretStatus::ok);
}

void MemorySecretStore::remove(const std::string& key, Done done) {
    if (!available_) {
        if (done) done(SecretStatus::unavailable);
        return;
    }
    secrets_.erase(key);
    if (done) done(SecretStatus::ok);
}

}  // namespace zv
