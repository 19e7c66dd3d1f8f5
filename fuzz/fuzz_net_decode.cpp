// Feeds arbitrary bytes to the network message decoder, as a hostile peer
// would send them. Nothing may crash, hang or leak; a message that decodes
// must encode and decode again to an equal message; and the payload records'
// readers must fail only by throwing.

#include "net/wire/CardLobby.h"
#include "net/wire/LobbyInfo.h"
#include "net/wire/NetMessage.h"
#include "net/wire/TableState.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

template <class Record>
void readRecord(const nlohmann::json& value) {
    try {
        Record record;
        from_json(value, record);
        // What a reader accepts, the writer must write and read back equal.
        nlohmann::json again;
        to_json(again, record);
        Record back;
        from_json(again, back);
        if (!(back == record)) {
            std::fputs("record changed through its JSON form\n", stderr);
            std::abort();
        }
    } catch (const std::exception&) {
        // Refused: the only acceptable way to fail.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto message = zv::decodeNetMessage(bytes)) {
        const auto encoded = zv::encodeNetMessage(*message);
        // Decoded text is valid UTF-8, so the message always encodes again.
        if (!encoded) {
            std::fputs("a decoded message did not encode\n", stderr);
            std::abort();
        }
        const auto again = zv::decodeNetMessage(*encoded);
        if (!again || !(*again == *message)) {
            std::fputs("a message changed through the wire format\n", stderr);
            std::abort();
        }
    }

    // The records on their own, at the top level and under the "_0" of a message.
    if (size > (std::size_t{1} << 16)) return 0;
    const auto value = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return 0;
    const nlohmann::json* record = &value;
    if (value.is_object() && value.size() == 1 && value.begin()->is_object()) {
        const auto& payload = *value.begin();
        if (const auto found = payload.find("_0"); found != payload.end()) record = &*found;
    }
    readRecord<zv::TableState>(*record);
    readRecord<zv::LobbyInfo>(*record);
    readRecord<zv::CardLobbyInfo>(*record);
    return 0;
}
