#pragma once
// The JSON bytes of a card game's payloads (snapshots, actions, saved tables):
// compact text with sorted keys, and strict decoding that turns every failure
// (text that is not JSON, a decoder's json::DecodeError or any JSON error)
// into nothing. Include it only where payloads are coded: it needs the whole
// JSON library.

#include "net/wire/NetMessage.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string_view>

namespace zv {

// Compact JSON bytes of the value; nothing when it cannot be encoded.
template <class T>
std::optional<Bytes> encodePayload(const T& value) {
    try {
        return json::dump(nlohmann::json(value));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The value the bytes hold, read by its from_json; nothing when they do not
// decode.
template <class T>
std::optional<T> decodePayload(std::string_view bytes) {
    const std::optional<nlohmann::json> parsed = json::parse(bytes);
    if (!parsed) return std::nullopt;
    try {
        return parsed->get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace zv
