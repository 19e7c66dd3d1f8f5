#include "platform/Dnssd.h"

#include "platform/ModuleApi.h"

namespace zv {

namespace {

// Where the nearby module cannot be loaded: every request is answered with
// `unavailable`, at once, as the Avahi client answers when the daemon is
// missing.
class UnavailableAdvertiser final : public DnssdAdvertiser {
public:
    void publish(const std::string&, const std::string&, std::uint16_t, const TxtRecord&) override {
        if (onProblem) onProblem(DnssdProblem::unavailable);
    }
    void withdraw() override {}
};

class UnavailableBrowser final : public DnssdBrowser {
public:
    void start(const std::string&) override {
        if (onProblem) onProblem(DnssdProblem::unavailable);
    }
    void stop() override {}
};

}  // namespace

std::unique_ptr<DnssdAdvertiser> makeAvahiAdvertiser(ModuleLoader& loader) {
    if (const auto* module = loadModule<NearbyModule>(loader)) return module->makeAdvertiser();
    return std::make_unique<UnavailableAdvertiser>();
}

std::unique_ptr<DnssdBrowser> makeAvahiBrowser(ModuleLoader& loader) {
    if (const auto* module = loadModule<NearbyModule>(loader)) return module->makeBrowser();
    return std::make_unique<UnavailableBrowser>();
}

std::unique_ptr<DnssdAdvertiser> makeAvahiAdvertiser() { return makeAvahiAdvertiser(ModuleLoader::shared()); }
std::unique_ptr<DnssdBrowser> makeAvahiBrowser() { return makeAvahiBrowser(ModuleLoader::shared()); }

}  // namespace zv
