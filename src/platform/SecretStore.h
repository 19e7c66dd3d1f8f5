#pragma once
// Secrets (the online account's password) kept out of the preferences file:
// in the desktop's secret store through QtKeychain (the secrets module,
// Modules.h, loaded at the first request), or in memory for tests.
// Every answer arrives on the main thread. Where no secret store runs, the
// answer is `unavailable` and nothing is written anywhere, never in the
// clear.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zv {

class ModuleLoader;

enum class SecretStatus {
    ok,
    missing,      // nothing stored under the key
    unavailable,  // no secret store on this desktop, or it refused
};

class SecretStore {
public:
    virtual ~SecretStore() = default;

    using ReadDone = std::function<void(SecretStatus status, const std::string& secret)>;
    using Done = std::function<void(SecretStatus status)>;

    virtual void read(const std::string& key, ReadDone done) = 0;
    virtual void write(const std::string& key, const std::string& secret, Done done) = 0;
    // Removing a key that holds nothing answers `ok`.
    virtual void remove(const std::string& key, Done done) = 0;

    // The desktop's secret store, made on first use; without the secrets
    // module every answer is `unavailable`.
    static SecretStore& shared();
    // The desktop's secret store (the Secret Service on Linux, through
    // QtKeychain) of the secrets module of `loader`, which must outlive it,
    // under this service name. It never falls back to a file in the clear.
    static std::unique_ptr<SecretStore> fromModule(ModuleLoader& loader, std::string service = kService);

    // The service name the program's secrets are kept under.
    static constexpr const char* kService = "Zanvik Cards";
};

// Secrets in memory, answered at once; `setAvailable(false)` stands for a
// desktop without a secret store.
class MemorySecretStore final : public SecretStore {
public:
    void read(const std::string& key, ReadDone done) override;
    void write(const std::string& key, const std::string& secret, Done done) override;
    void remove(const std::string& key, Done done) override;

    void setAvailable(bool available) { available_ = available; }
    const std::map<std::string, std::string>& secrets() const { return secrets_; }

private:
    bool available_ = true;
    std::map<std::string, std::string> secrets_;
};

}  // namespace zv
