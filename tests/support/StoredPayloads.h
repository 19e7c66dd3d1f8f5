#pragma once
// Payload bytes stored beside the tests: read whole, then decoded and encoded
// again by a game's own coders to show that the bytes it writes stay the same.

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace zv::testing {

// The bytes of a file under tests/; empty when it cannot be read.
inline std::string storedPayload(std::string_view pathUnderTests) {
    std::ifstream in(std::string(ZVC_SOURCE_DIR) + "/tests/" + std::string(pathUnderTests), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes decoded and encoded again; nothing when they do not decode.
template <class Value, class Encoded>
std::optional<Encoded> recoded(std::string_view bytes, std::optional<Value> (*decode)(std::string_view),
                               std::optional<Encoded> (*encode)(const Value&)) {
    const std::optional<Value> value = decode(bytes);
    if (!value) return std::nullopt;
    return encode(*value);
}

}  // namespace zv::testing
