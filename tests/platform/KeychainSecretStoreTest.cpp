// The desktop's secret store through QtKeychain, as the program reaches it:
// through the secrets module of this build. These cases run only from
// keychain-test.sh: once on a private session bus with a Secret Service of
// its own (gnome-keyring), once with no secret service at all; anywhere
// else they are skipped, so a developer's own keyring is never touched.
#include "platform/Modules.h"
#include "platform/SecretStore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using zv::SecretStatus;

std::optional<std::string> secretServiceMode() {
    const char* mode = std::getenv("ZVC_SECRET_SERVICE");
    if (!mode) return std::nullopt;
    return std::string(mode);
}

// Runs the event loop until the store answers (the answer comes over D-Bus).
template <typename Start>
bool answered(Start start) {
    QEventLoop loop;
    bool done = false;
    start([&] {
        done = true;
        loop.quit();
    });
    if (!done) {
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done;
}

struct ReadResult {
    SecretStatus status = SecretStatus::unavailable;
    std::string secret;
};

ReadResult readBack(zv::SecretStore& store, const std::string& key) {
    ReadResult result;
    EXPECT_TRUE(answered([&](auto finish) {
        store.read(key, [&, finish](SecretStatus s, const std::string& secret) {
            result = {s, secret};
            finish();
        });
    }));
    return result;
}

SecretStatus writeOrRemove(zv::SecretStore& store, const std::string& key, const std::optional<std::string>& secret) {
    SecretStatus status = SecretStatus::unavailable;
    EXPECT_TRUE(answered([&](auto finish) {
        const auto done = [&, finish](SecretStatus s) {
            status = s;
            finish();
        };
        if (secret) store.write(key, *secret, done);
        else store.remove(key, done);
    }));
    return status;
}

TEST(KeychainSecretStore, StoresReadsAndRemovesThroughTheSecretService) {
    if (secretServiceMode() != "1") GTEST_SKIP() << "runs from keychain-test.sh with a secret service of its own";
    const auto store = zv::SecretStore::fromModule(zv::ModuleLoader::shared(), "Zanvik Cards test");
    const std::string key = "ann@example.org";
    EXPECT_EQ(readBack(*store, key).status, SecretStatus::missing);
    EXPECT_EQ(writeOrRemove(*store, key, std::string("pässwörd with spaces")), SecretStatus::ok);
    const ReadResult back = readBack(*store, key);
    EXPECT_EQ(back.status, SecretStatus::ok);
    EXPECT_EQ(back.secret, "pässwörd with spaces");
    EXPECT_EQ(writeOrRemove(*store, key, std::nullopt), SecretStatus::ok);
    EXPECT_EQ(readBack(*store, key).status, SecretStatus::missing);
    // Removing what is not there is not an error.
    EXPECT_EQ(writeOrRemove(*store, key, std::nullopt), SecretStatus::ok);
}

TEST(KeychainSecretStore, WithoutASecretServiceNothingIsKept) {
    if (secretServiceMode() != "0") GTEST_SKIP() << "runs from keychain-test.sh without a secret service";
    const auto store = zv::SecretStore::fromModule(zv::ModuleLoader::shared(), "Zanvik Cards test");
    EXPECT_EQ(writeOrRemove(*store, "ann@example.org", std::string("secret")), SecretStatus::unavailable);
    EXPECT_EQ(readBack(*store, "ann@example.org").status, SecretStatus::unavailable);
    // The answer came from the desktop, not from a missing module.
    EXPECT_EQ(zv::ModuleLoader::shared().problem("secrets"), "");
}

}  // namespace
