// Feeds arbitrary bytes to what a nearby link reads before any wire message:
// the byte stream cut into frames, the link's hello (from a host and from a
// guest), and a found table's discovery fields, as the bytes of a DNS-SD TXT
// record. Nothing may crash, hang or leak, and:
// - the frames cut from the stream are the stream itself, framed again, up
//   to a partial frame at its end (or the length that broke it);
// - a hello that decodes encodes and decodes again to an equal hello;
// - the information a host publishes keeps every TXT string within 255
//   bytes, and publishing it again changes nothing.

#include "FuzzChecks.h"

#include "net/NearbyFrames.h"
#include "net/NearbyInfo.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The stream arrives in pieces; their sizes come from the stream's first byte.
void readFrames(std::string_view bytes) {
    zv::FrameReader reader;
    const std::size_t piece = bytes.empty() ? 1 : static_cast<unsigned char>(bytes.front()) % 16 + 1;
    std::string framed;
    std::size_t given = 0;
    for (std::size_t at = 0; at < bytes.size() && !reader.broken(); at += piece) {
        const std::string_view part = bytes.substr(at, piece);
        given = at + part.size();
        for (const std::string& frame : reader.add(part)) {
            const std::optional<std::string> again = zv::frameBytes(frame);
            if (!again) zv::fuzz::fail("a frame read is over the limit");
            framed += *again;
        }
    }
    if (bytes.substr(0, framed.size()) != framed) zv::fuzz::fail("the frames read are not the stream");
    // What is left is a partial frame, or the stream broke on a length over the limit.
    if (!reader.broken() && reader.partial() != (framed.size() < given)) zv::fuzz::fail("bytes of the stream were lost");
}

bool sameHello(const zv::LinkHello& a, const zv::LinkHello& b) { return a.name == b.name && a.key == b.key; }

void readHello(std::string_view bytes) {
    for (const bool needsKey : {false, true}) {
        const std::optional<zv::LinkHello> hello = zv::decodeLinkHello(bytes, needsKey);
        if (!hello) continue;
        const std::optional<zv::LinkHello> back = zv::decodeLinkHello(zv::encodeLinkHello(*hello), needsKey);
        if (!back || !sameHello(*back, *hello)) zv::fuzz::fail("a hello changed through its JSON form");
    }
}

// The strings of a TXT record (each a length byte and that many bytes) as
// the browser's resolver turns them into information: the key up to the
// first '=' (as a C string), the value after it; the first of repeated keys
// counts.
zv::DiscoveryInfo txtInfo(std::string_view bytes) {
    zv::DiscoveryInfo info;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = static_cast<unsigned char>(bytes[at]);
        const std::string_view entry = bytes.substr(at + 1, length);
        at += 1 + length;
        const std::size_t equals = entry.find('=');
        std::string key(entry.substr(0, equals));
        key.resize(std::char_traits<char>::length(key.c_str()));
        const std::string value = equals == std::string_view::npos ? std::string() : std::string(entry.substr(equals + 1));
        info.emplace(std::move(key), value);
    }
    return info;
}

void readDiscovery(std::string_view bytes) {
    const zv::DiscoveryInfo info = txtInfo(bytes);
    const std::string name = info.count("table") ? info.at("table") : std::string("host");
    zv::foundTable(name, info);
    const zv::DiscoveryInfo published = zv::advertisedInfo(info);
    for (const auto& [key, value] : published) {
        if (key.size() + 1 + value.size() > zv::kMaxTxtStringBytes) zv::fuzz::fail("a published TXT string is over 255 bytes");
    }
    if (zv::advertisedInfo(published) != published) zv::fuzz::fail("publishing the information again changed it");
    zv::foundTable(name, published);
    for (const auto& [key, value] : info) {
        zv::discoveryInteger(value);
        zv::firstCharacters(value, 40);
        zv::cutToBytes(value, 30);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readFrames(bytes);
    readHello(bytes);
    readDiscovery(bytes);
    return 0;
}
