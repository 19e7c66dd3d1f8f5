#include "platform/Xmpp.h"

#include "platform/ModuleApi.h"

#include <QObject>
#include <QTimer>

#include <string>

namespace zv {

namespace {

// Where the online module cannot be loaded: connecting fails, once, with a
// text that says so; nothing else happens.
class UnavailableAccount final : public OnlineAccount {
public:
    explicit UnavailableAccount(std::string address) : address_(std::move(address)) {}

    void connect() override {
        // Later, as a real connection fails: the caller is still setting up.
        QTimer::singleShot(0, &guard_, [this] {
            if (onFailed) onFailed(std::string(kOnlineUnavailableText));
        });
    }
    void drop() override {}
    void close() override {}
    void hostMatch(MatchReady ready) override {
        if (ready) ready(nullptr, std::string(kOnlineUnavailableText));
    }
    void invite(const std::shared_ptr<OnlineMatch>&, const std::string&, const std::string&) override {}
    void accept(const OnlineInvitation&, MatchReady ready) override {
        if (ready) ready(nullptr, std::string(kOnlineUnavailableText));
    }
    void decline(const OnlineInvitation&, const std::string&) override {}
    const std::string& address() const override { return address_; }
    int roomLimit() const override { return 0; }

private:
    std::string address_;
    QObject guard_;  // drops the report when the account goes first
};

}  // namespace

std::shared_ptr<OnlineAccount> makeXmppAccount(ModuleLoader& loader, const XmppSettings& settings) {
    if (const auto* module = loadModule<OnlineModule>(loader)) return module->makeAccount(settings);
    return std::make_shared<UnavailableAccount>(settings.address);
}

std::shared_ptr<OnlineAccount> makeXmppAccount(const XmppSettings& settings) {
    return makeXmppAccount(ModuleLoader::shared(), settings);
}

}  // namespace zv
