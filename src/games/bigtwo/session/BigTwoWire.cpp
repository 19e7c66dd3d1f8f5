#include "games/bigtwo/session/BigTwoWire.h"

#include "net/wire/PayloadJson.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zv::bigtwo {

namespace {

constexpr std::size_t kSeatCount = static_cast<std::size_t>(kSeats);

void require(bool condition, const char* what) {
    if (!condition) throw json::DecodeError(what);
}

std::vector<std::int64_t> readIntegers(const nlohmann::json& value) {
    return json::readList<std::int64_t>(value, [](const nlohmann::json& v) { return json::asInt64(v); });
}

std::vector<std::string> readTexts(const nlohmann::json& value) {
    return json::readList<std::string>(value, [](const nlohmann::json& v) { return json::asString(v); });
}

// Names and scores of four seats; a settlement of four that is exactly the
// one the game gives, and only once the game has a winner.
void checkTable(const BigTwoGame& game, const std::vector<std::string>& names,
                const std::vector<std::int64_t>& scores, std::int64_t round,
                const std::optional<std::vector<std::int64_t>>& settlement) {
    require(names.size() == kSeatCount, "four names expected");
    require(scores.size() == kSeatCount, "four scores expected");
    require(round >= 1, "round below 1");
    if (settlement) {
        require(settlement->size() == kSeatCount, "four score changes expected");
        require(game.winner.has_value(), "a settlement without a winner");
    }
}

}  // namespace

// ---- Snapshot ---------------------------------------------------------------

void to_json(nlohmann::json& out, const BigTwoSnapshot& snapshot) {
    out = nlohmann::json::object();
    out["game"] = snapshot.game;
    out["names"] = snapshot.names;
    out["scores"] = snapshot.scores;
    out["round"] = snapshot.round;
    if (snapshot.settlement) out["settlement"] = *snapshot.settlement;
    if (snapshot.banner) out["banner"] = *snapshot.banner;
    if (snapshot.watching) out["watching"] = *snapshot.watching;
    if (snapshot.bots) out["bots"] = *snapshot.bots;
}

void from_json(const nlohmann::json& in, BigTwoSnapshot& snapshot) {
    json::asObject(in);
    BigTwoSnapshot s;
    s.game = json::requireKey(in, "game").get<BigTwoGame>();
    s.names = readTexts(json::requireKey(in, "names"));
    s.scores = readIntegers(json::requireKey(in, "scores"));
    s.round = json::requireInt64(in, "round");
    if (const auto* v = json::findKey(in, "settlement")) s.settlement = readIntegers(*v);
    if (const auto* v = json::findKey(in, "banner")) s.banner = v->get<BannerInfo>();
    s.watching = json::optionalBool(in, "watching");
    if (const auto* v = json::findKey(in, "bots")) {
        s.bots = json::readList<bool>(*v, [](const nlohmann::json& b) { return json::asBool(b); });
    }
    checkTable(s.game, s.names, s.scores, s.round, s.settlement);
    // A snapshot is always a viewer's copy: no dealt hands, and a flag per seat.
    require(!s.game.dealt.has_value(), "a snapshot never carries the dealt hands");
    require(!s.bots || s.bots->empty() || s.bots->size() == kSeatCount, "one computer flag per seat expected");
    if (s.settlement) require(*s.settlement == s.game.settlement(), "the settlement does not match the round");
    snapshot = std::move(s);
}

// ---- Action -----------------------------------------------------------------

void to_json(nlohmann::json& out, const BigTwoAction& action) {
    switch (action.type) {
        case BigTwoAction::Type::play: {
            nlohmann::json payload = nlohmann::json::object();
            payload["_0"] = action.cards;
            out = json::writeTagged("play", std::move(payload));
            return;
        }
        case BigTwoAction::Type::pass: out = json::writeTagged("pass"); return;
        case BigTwoAction::Type::moreTime: out = json::writeTagged("moreTime"); return;
    }
    out = json::writeTagged("pass");
}

void from_json(const nlohmann::json& in, BigTwoAction& action) {
    const json::TaggedCase tagged = json::readTagged(in, {"play", "pass", "moreTime"}, json::OtherKeys::ignore);
    switch (tagged.index) {
        case 0: {
            std::vector<Card> cards = json::readList<Card>(json::requireKey(*tagged.payload, "_0"),
                                                           [](const nlohmann::json& c) { return c.get<Card>(); });
            // A play is at most five cards of one deck, each of them once.
            require(cards.size() <= 5, "too many cards for one play");
            for (std::size_t i = 0; i < cards.size(); ++i) {
                require(isBigTwoCard(cards[i]), "not a card of the deck");
                for (std::size_t j = 0; j < i; ++j) require(!(cards[i] == cards[j]), "a card given twice");
            }
            action = BigTwoAction::play(std::move(cards));
            return;
        }
        case 1: action = BigTwoAction::pass(); return;
        default: action = BigTwoAction::moreTime(); return;
    }
}

// ---- Saved table ------------------------------------------------------------

void to_json(nlohmann::json& out, const BigTwoSaved& saved) {
    out = nlohmann::json::object();
    out["game"] = saved.game;
    out["names"] = saved.names;
    out["scores"] = saved.scores;
    out["round"] = saved.round;
    if (saved.settlement) out["settlement"] = *saved.settlement;
    out["roundsWon"] = saved.roundsWon;
}

void from_json(const nlohmann::json& in, BigTwoSaved& saved) {
    json::asObject(in);
    BigTwoSaved s;
    s.game = json::requireKey(in, "game").get<BigTwoGame>();
    s.names = readTexts(json::requireKey(in, "names"));
    s.scores = readIntegers(json::requireKey(in, "scores"));
    s.round = json::requireInt64(in, "round");
    if (const auto* v = json::findKey(in, "settlement")) s.settlement = readIntegers(*v);
    s.roundsWon = json::requireInt64(in, "roundsWon");
    checkTable(s.game, s.names, s.scores, s.round, s.settlement);
    // The host's own game: every hand known, and a finished round settled
    // exactly as the rules settle it.
    require(s.game.dealt.has_value(), "a saved game keeps its dealt hands");
    require(s.game.winner.has_value() == s.settlement.has_value(), "a finished round is saved with its settlement");
    if (s.settlement) require(*s.settlement == s.game.settlement(), "the settlement does not match the round");
    require(s.roundsWon >= 0 && s.roundsWon <= s.round, "rounds won out of range");
    saved = std::move(s);
}

// ---- Bytes ------------------------------------------------------------------

std::optional<Bytes> encodeSnapshot(const BigTwoSnapshot& snapshot) { return encodePayload(snapshot); }
std::optional<Bytes> encodeAction(const BigTwoAction& action) { return encodePayload(action); }
std::optional<Bytes> encodeSaved(const BigTwoSaved& saved) { return encodePayload(saved); }

std::optional<BigTwoSnapshot> decodeSnapshot(std::string_view bytes) { return decodePayload<BigTwoSnapshot>(bytes); }
std::optional<BigTwoAction> decodeAction(std::string_view bytes) { return decodePayload<BigTwoAction>(bytes); }
std::optional<BigTwoSaved> decodeSaved(std::string_view bytes) { return decodePayload<BigTwoSaved>(bytes); }

}  // namespace zv::bigtwo
