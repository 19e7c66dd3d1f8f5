#pragma once
// The JSON bytes of a card game's payloads (snapshots, actions, saved tables):
// compact text with sorted keys, and strict decoding that turns every failure
// (text that is not JSON, a decoder's json::DecodeError or any JSON error)
// into nothing. Include it only where payloads are coded: it needs the whole
// JSON library.
//
// Besides the bytes, the small readers and writers every game's payload
// coders share: the shape check, lists of numbers, texts and flags, the
// cards of one play, and the tagged case whose payload is one unlabeled
// value ({"play":{"_0":[…]}}). The readers throw json::DecodeError, which the
// decoders above turn into nothing.

#include "core/Card.h"
#include "net/wire/NetMessage.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// ---- Parts of a payload -----------------------------------------------------

// Refuses the payload as a whole (json::DecodeError with `what`) unless
// `condition` holds.
void requireShape(bool condition, const char* what);

// Lists of one kind of element, read strictly.
std::vector<std::int64_t> readIntegerList(const nlohmann::json& value);
std::vector<std::string> readTextList(const nlohmann::json& value);
std::vector<bool> readFlagList(const nlohmann::json& value);

// The cards of one play: at most `most` of them, each a card of the game's
// deck (`inDeck`) and none given twice.
std::vector<Card> readPlayedCards(const nlohmann::json& value, std::size_t most, bool (*inDeck)(const Card&));

// {"name":{"_0":value}}: a tagged case whose payload is one unlabeled value,
// and that value read back from the case's payload (required).
nlohmann::json writeUnlabeledCase(std::string_view name, nlohmann::json value);
const nlohmann::json& unlabeledValue(const json::TaggedCase& tagged);

}  // namespace zv
