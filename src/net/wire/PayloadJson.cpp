/*
 * Reads and writes the pieces that payload coders share: lists, the cards of a play and cases with
 * one unlabeled value. Lists are converted element by element, and requireShape turns a broken
 * rule into a json::DecodeError.
 */
#include "net/wire/PayloadJson.h"

#include <unordered_set>
#include <utility>

namespace zv {

void requireShape(bool condition, const char* what) {
    if (!condition) throw json::DecodeError(what);
}

std::vector<std::int64_t> readIntegerList(const nlohmann::json& value) {
    return json::readList<std::int64_t>(value, [](const nlohmann::json& v) { return json::asInt64(v); });
}

std::vector<std::string> readTextList(const nlohmann::json& value) {
    return json::readList<std::string>(value, [](const nlohmann::json& v) { return json::asString(v); });
}

std::vector<bool> readFlagList(const nlohmann::json& value) {
    return json::readList<bool>(value, [](const nlohmann::json& v) { return json::asBool(v); });
}

std::vector<Card> readPlayedCards(const nlohmann::json& value, std::size_t most, bool (*inDeck)(const Card&)) {
    std::vector<Card> cards = json::readList<Card>(value, [](const nlohmann::json& c) { return c.get<Card>(); });
    // The whole list is decoded before it is counted, so an element that is no card fails first.
    requireShape(cards.size() <= most, "too many cards for one play");
    std::unordered_set<Card> seen;
    for (const Card& card : cards) {
        requireShape(inDeck(card), "not a card of the deck");
        // `second` is false when an equal card is already in the set, so a repeat refuses the
        // whole play. The set serves this test only; the cards are returned in the order read.
        requireShape(seen.insert(card).second, "a card given twice");
    }
    return cards;
}

nlohmann::json writeUnlabeledCase(std::string_view name, nlohmann::json value) {
    nlohmann::json payload = nlohmann::json::object();
    payload["_0"] = std::move(value);
    return json::writeTagged(name, std::move(payload));
}

const nlohmann::json& unlabeledValue(const json::TaggedCase& tagged) { return json::requireKey(*tagged.payload, "_0"); }

}  // namespace zv
