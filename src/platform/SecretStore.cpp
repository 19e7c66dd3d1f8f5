/*
 * Answers requests for secrets in two ways: by forwarding them to a store made by the secrets
 * module, or from a map in memory. The forwarding store puts off loading the module until a
 * request needs it and keeps the result, so later requests go straight to the same store. In both,
 * a request that cannot be served still calls its callback, with `unavailable`, before the method
 * returns.
 */
#include "platform/SecretStore.h"

#include "platform/ModuleApi.h"

#include <utility>

namespace zv {

namespace {

// The program's store: the secrets module's, made at the first request;
// where the module cannot be loaded every request is answered
// `unavailable`, at once, and nothing is kept.
class ModuleSecretStore final : public SecretStore {
public:
    // The loader is only referenced here and first used by a later request, so it has to stay
    // alive until then.
    ModuleSecretStore(ModuleLoader& loader, std::string service) : loader_(loader), service_(std::move(service)) {}

    void read(const std::string& key, ReadDone done) override {
        if (SecretStore* store = made()) return store->read(key, std::move(done));
        if (done) done(SecretStatus::unavailable, {});
    }
    void write(const std::string& key, const std::string& secret, Done done) override {
        if (SecretStore* store = made()) return store->write(key, secret, std::move(done));
        if (done) done(SecretStatus::unavailable);
    }
    void remove(const std::string& key, Done done) override {
        if (SecretStore* store = made()) return store->remove(key, std::move(done));
        if (done) done(SecretStatus::unavailable);
    }

private:
    SecretStore* made() {
        if (!tried_) {
            // Set before the attempt, so a failed load is not repeated: store_ stays null and each
            // later request gets `unavailable`.
            tried_ = true;
            if (const auto* module = loadModule<SecretsModule>(loader_)) store_ = module->makeStore(service_);
        }
        return store_.get();
    }

    ModuleLoader& loader_;
    std::string service_;
    bool tried_ = false;
    std::unique_ptr<SecretStore> store_;
};

}  // namespace

SecretStore& SecretStore::shared() {
    static SecretStore* store = fromModule(ModuleLoader::shared()).release();  // lives for the process
    return *store;
}

std::unique_ptr<SecretStore> SecretStore::fromModule(ModuleLoader& loader, std::string service) {
    return std::make_unique<ModuleSecretStore>(loader, std::move(service));
}

void MemorySecretStore::read(const std::string& key, ReadDone done) {
    if (!available_) {
        if (done) done(SecretStatus::unavailable, {});
        return;
    }
    const auto found = secrets_.find(key);
    // Both branches give a temporary string, so found->second is copied. The callback can
    // therefore write or remove the same key without invalidating the secret it was handed.
    if (done) done(found == secrets_.end() ? SecretStatus::missing : SecretStatus::ok,
                   found == secrets_.end() ? std::string() : found->second);
}

void MemorySecretStore::write(const std::string& key, const std::string& secret, Done done) {
    if (!available_) {
        if (done) done(SecretStatus::unavailable);
        return;
    }
    // Writing to a key that already holds a secret replaces it.
    secrets_[key] = secret;
    if (done) done(SecretStatus::ok);
}

void MemorySecretStore::remove(const std::string& key, Done done) {
    if (!available_) {
        if (done) done(SecretStatus::unavailable);
        return;
    }
    // Erasing an absent key does nothing, which is why the answer is `ok` either way.
    secrets_.erase(key);
    if (done) done(SecretStatus::ok);
}

}  // namespace zv
