#pragma once
// The tables the modules hand the program (see Modules.h): each starts with
// a ModuleHeader, then the factories of its part. Modules are built with
// the program from the same sources; the header's version and size keep a
// module of another build from being used.
//
// A module defines its table and exports it:
//   ZVC_MODULE_EXPORT const zv::ModuleHeader* zvc_module() { return &table.header; }

#include "platform/Dnssd.h"
#include "platform/Modules.h"
#include "platform/MusicTrack.h"
#include "platform/OnlineMatch.h"
#include "platform/SecretStore.h"
#include "platform/SoundOutput.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#define ZVC_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

namespace zv {

struct XmppSettings;

// Raised whenever a table below changes.
inline constexpr int kModuleApiVersion = 1;
// The function every module exports.
inline constexpr const char* kModuleEntry = "zvc_module";
using ModuleEntry = const ModuleHeader* (*)();

struct ModuleHeader {
    int version = kModuleApiVersion;
    unsigned size = 0;        // of the whole table
    const char* name = "";   // the module's name, as it is loaded
};

// Sound output and music: Qt Multimedia.
struct SoundModule {
    static constexpr const char* kName = "sound";
    ModuleHeader header;
    // The output on the default device; not available() without one.
    std::unique_ptr<SoundOutput> (*makeOutput)();
    // As openMusicTrack says.
    std::unique_ptr<MusicTrack> (*openTrack)(const QString& path, std::function<void()> finished,
                                             std::function<void()> failed);
};

// DNS-SD for nearby tables: the Avahi client.
struct NearbyModule {
    static constexpr const char* kName = "nearby";
    ModuleHeader header;
    std::unique_ptr<DnssdAdvertiser> (*makeAdvertiser)();
    std::unique_ptr<DnssdBrowser> (*makeBrowser)();
};

// The online account: XMPP over gloox and GnuTLS.
struct OnlineModule {
    static constexpr const char* kName = "online";
    ModuleHeader header;
    std::shared_ptr<OnlineAccount> (*makeAccount)(const XmppSettings& settings);
};

// The desktop's secret store: QtKeychain.
struct SecretsModule {
    static constexpr const char* kName = "secrets";
    ModuleHeader header;
    std::unique_ptr<SecretStore> (*makeStore)(const std::string& service);
};

// The header of a table, filled in for it.
template <typename Table>
constexpr ModuleHeader moduleHeader() {
    return ModuleHeader{kModuleApiVersion, static_cast<unsigned>(sizeof(Table)), Table::kName};
}

// The table of the module of this kind, loaded on first use; null when it
// cannot be had (the loader says why).
template <typename Table>
const Table* loadModule(ModuleLoader& loader = ModuleLoader::shared()) {
    static_assert(std::is_standard_layout_v<Table> && offsetof(Table, header) == 0);
    const ModuleHeader* header = loader.load(Table::kName);
    if (!header || header->size != sizeof(Table)) return nullptr;
    return reinterpret_cast<const Table*>(header);
}

}  // namespace zv
