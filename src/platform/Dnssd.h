#pragma once
// DNS-SD service publishing and browsing on the local network, through the
// Avahi daemon. Every report arrives on the main thread (the Avahi client
// runs on the Qt event loop). When the daemon is not running, onProblem
// says so; publishing and browsing begin by themselves once it appears.
// The Avahi client lives in the nearby module (Modules.h), loaded when the
// first advertiser or browser is made; without the module every publish and
// start reports `unavailable`.
//
// The interfaces let the nearby links be tested without a daemon.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zv {

using TxtRecord = std::map<std::string, std::string>;

enum class DnssdProblem {
    serviceMissing,  // the Avahi daemon is not running (or not reachable)
    failed,          // the daemon refused or broke off the request
    unavailable,     // this installation has no DNS-SD (the nearby module is missing)
};

// One service as one interface and protocol sees it.
struct DnssdService {
    int interfaceIndex = -1;
    int protocol = -1;
    std::string name;
    friend auto operator<=>(const DnssdService&, const DnssdService&) = default;
};

struct DnssdResolved {
    DnssdService service;
    std::string address;  // numeric
    std::uint16_t port = 0;
    TxtRecord txt;
};

class DnssdAdvertiser {
public:
    virtual ~DnssdAdvertiser() = default;

    std::function<void(DnssdProblem)> onProblem;
    // The name the service is published under (another than asked for after
    // a collision with a service of the same name).
    std::function<void(const std::string& name)> onPublished;

    // Publishes the service of this type, or updates its TXT record when it
    // is already published under this name and port.
    virtual void publish(const std::string& type, const std::string& name, std::uint16_t port,
                         const TxtRecord& txt) = 0;
    virtual void withdraw() = 0;
};

class DnssdBrowser {
public:
    virtual ~DnssdBrowser() = default;

    std::function<void(DnssdProblem)> onProblem;
    // A service resolved, or resolved again with a changed TXT record.
    std::function<void(const DnssdResolved&)> onResolved;
    // A service gone from one interface and protocol.
    std::function<void(const DnssdService&)> onRemoved;

    virtual void start(const std::string& type) = 0;
    virtual void stop() = 0;
};

class ModuleLoader;

// Through the Avahi daemon (the nearby module, loaded at the first call), by
// the program's module loader or the one given.
std::unique_ptr<DnssdAdvertiser> makeAvahiAdvertiser();
std::unique_ptr<DnssdBrowser> makeAvahiBrowser();
std::unique_ptr<DnssdAdvertiser> makeAvahiAdvertiser(ModuleLoader& loader);
std::unique_ptr<DnssdBrowser> makeAvahiBrowser(ModuleLoader& loader);

}  // namespace zv
