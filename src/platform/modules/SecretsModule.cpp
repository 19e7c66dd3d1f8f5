// The secrets module: the desktop's secret store through QtKeychain, loaded
// by the program at the first use of a secret (Modules.h).

#include "platform/ModuleApi.h"
#include "platform/SecretStore.h"

#include <qt6keychain/keychain.h>

#include <QString>

#include <utility>

namespace zv {

namespace {

// The desktop's secret store (the Secret Service on Linux) through
// QtKeychain, under the service name given. Never falls back to a file in
// the clear.
class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(std::string service);
    void read(const std::string& key, ReadDone done) override;
    void write(const std::string& key, const std::string& secret, Done done) override;
    void remove(const std::string& key, Done done) override;

private:
    std::string service_;
};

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

std::unique_ptr<SecretStore> makeStore(const std::string& service) {
    return std::make_unique<KeychainSecretStore>(service);
}

const SecretsModule table{moduleHeader<SecretsModule>(), &makeStore};

}  // namespace

}  // namespace zv

ZVC_MODULE_EXPORT const zv::ModuleHeader* zvc_module() { return &zv::table.header; }
