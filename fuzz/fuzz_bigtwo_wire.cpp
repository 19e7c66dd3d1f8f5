// Feeds arbitrary bytes to the Big Two payload decoders: the snapshot and the
// action that peers send inside card-table messages, and the saved table read
// back from the saved-games file. Nothing may crash, hang or leak, and a value
// that decodes must encode and decode again to an equal value.

#include "FuzzChecks.h"

#include "games/bigtwo/session/BigTwoWire.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

template <class Value, class Encode, class Decode>
void check(std::string_view bytes, Encode encode, Decode decode, const char* what) {
    if (const std::optional<Value> value = decode(bytes)) zv::fuzz::expectRoundTrip(*value, encode, decode, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zv::bigtwo;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check<BigTwoSnapshot>(bytes, encodeSnapshot, decodeSnapshot, "a snapshot changed through its JSON form");
    check<BigTwoAction>(bytes, encodeAction, decodeAction, "an action changed through its JSON form");
    check<BigTwoSaved>(bytes, encodeSaved, decodeSaved, "a saved table changed through its JSON form");
    return 0;
}
