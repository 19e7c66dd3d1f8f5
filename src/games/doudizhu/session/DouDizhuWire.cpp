#include "games/doudizhu/session/DouDizhuWire.h"

#include "net/wire/PayloadJson.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_set>

namespace zv::doudizhu {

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

std::vector<std::int64_t> settlementOf(const DouDizhuGame& game) {
    const PerSeat<std::int64_t> change = game.settlement();
    return {change.begin(), change.end()};
}

// Where the deal stands must agree with what it holds: bidding without a
// landlord, play with one, a finished deal won or void.
void checkPhase(const DouDizhuGame& game) {
    switch (game.phase) {
        case Phase::bidding:
            require(!game.landlord && !game.winner && !game.needsRedeal, "bidding after the bidding");
            break;
        case Phase::playing:
            require(game.landlord && !game.winner && !game.needsRedeal, "play without a landlord");
            break;
        case Phase::finished:
            require(game.winner.has_value() != game.needsRedeal, "a finished deal is won or void");
            if (game.winner) require(game.landlord.has_value(), "a deal won without a landlord");
            break;
    }
}

// The bottom is a part of the deck of its own until a landlord takes it.
bool bottomApart(const DouDizhuGame& game) { return !game.landlord.has_value(); }

// The hands and what was played, and the bottom while it lies apart, come to
// one deck.
std::size_t cardsInDeal(const DouDizhuGame& game) {
    std::size_t count = game.played.size();
    for (const auto& hand : game.hands) count += hand.size();
    if (bottomApart(game)) count += game.bottom.size();
    return count;
}

// Names and scores of three seats; a settlement of three that is exactly the
// one the game gives, and only once the game has a winner.
void checkTable(const DouDizhuGame& game, const std::vector<std::string>& names,
                const std::vector<std::int64_t>& scores, std::int64_t round,
                const std::optional<std::vector<std::int64_t>>& settlement) {
    require(names.size() == kSeatCount, "three names expected");
    require(scores.size() == kSeatCount, "three scores expected");
    require(round >= 1, "round below 1");
    checkPhase(game);
    require(game.bottom.size() == kBottomSize, "three bottom cards expected");
    for (const auto& hand : game.hands) require(hand.size() <= kMostCardsInPlay, "a hand too large");
    require(cardsInDeal(game) == kDeckSize, "the cards do not make one deck");
    if (settlement) {
        require(settlement->size() == kSeatCount, "three score changes expected");
        require(game.winner.has_value(), "a settlement without a winner");
        require(*settlement == settlementOf(game), "the settlement does not match the round");
    }
}

}  // namespace

// ---- Snapshot ---------------------------------------------------------------

void to_json(nlohmann::json& out, const DouDizhuSnapshot& snapshot) {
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

void from_json(const nlohmann::json& in, DouDizhuSnapshot& snapshot) {
    json::asObject(in);
    DouDizhuSnapshot s;
    s.game = json::requireKey(in, "game").get<DouDizhuGame>();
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
    snapshot = std::move(s);
}

// ---- Action -----------------------------------------------------------------

void to_json(nlohmann::json& out, const DouDizhuAction& action) {
    nlohmann::json payload = nlohmann::json::object();
    switch (action.type) {
        case DouDizhuAction::Type::bid:
            payload["_0"] = action.amount;
            out = json::writeTagged("bid", std::move(payload));
            return;
        case DouDizhuAction::Type::play:
            payload["_0"] = action.cards;
            out = json::writeTagged("play", std::move(payload));
            return;
        case DouDizhuAction::Type::pass: out = json::writeTagged("pass"); return;
        case DouDizhuAction::Type::moreTime: out = json::writeTagged("moreTime"); return;
    }
    out = json::writeTagged("pass");
}

void from_json(const nlohmann::json& in, DouDizhuAction& action) {
    const json::TaggedCase tagged =
        json::readTagged(in, {"bid", "play", "pass", "moreTime"}, json::OtherKeys::ignore);
    switch (tagged.index) {
        case 0: action = DouDizhuAction::bid(json::requireInt64(*tagged.payload, "_0")); return;
        case 1: {
            std::vector<Card> cards = json::readList<Card>(json::requireKey(*tagged.payload, "_0"),
                                                           [](const nlohmann::json& c) { return c.get<Card>(); });
            // A play is at most the landlord's whole hand, of one deck, each card once.
            require(cards.size() <= kMostCardsInPlay, "too many cards for one play");
            std::unordered_set<Card> seen;
            for (const Card& card : cards) {
                require(card.isPlayingCard(), "not a card of the deck");
                require(seen.insert(card).second, "a card given twice");
            }
            action = DouDizhuAction::play(std::move(cards));
            return;
        }
        case 2: action = DouDizhuAction::pass(); return;
        default: action = DouDizhuAction::moreTime(); return;
    }
}

// ---- Saved table ------------------------------------------------------------

void to_json(nlohmann::json& out, const DouDizhuSaved& saved) {
    out = nlohmann::json::object();
    out["game"] = saved.game;
    out["names"] = saved.names;
    out["scores"] = saved.scores;
    out["round"] = saved.round;
    if (saved.settlement) out["settlement"] = *saved.settlement;
    out["roundsWon"] = saved.roundsWon;
    out["firstBidder"] = saved.firstBidder;
}

void from_json(const nlohmann::json& in, DouDizhuSaved& saved) {
    json::asObject(in);
    DouDizhuSaved s;
    s.game = json::requireKey(in, "game").get<DouDizhuGame>();
    s.names = readTexts(json::requireKey(in, "names"));
    s.scores = readIntegers(json::requireKey(in, "scores"));
    s.round = json::requireInt64(in, "round");
    if (const auto* v = json::findKey(in, "settlement")) s.settlement = readIntegers(*v);
    s.roundsWon = json::requireInt64(in, "roundsWon");
    s.firstBidder = json::requireInt64(in, "firstBidder");
    checkTable(s.game, s.names, s.scores, s.round, s.settlement);
    // The host's own game: every hand known, each card of the deck once, and
    // the deal the one that the saved first bidder opened.
    require(s.game.dealt.has_value(), "a saved game keeps its dealt hands");
    std::unordered_set<Card> seen;
    auto count = [&](const std::vector<Card>& cards) {
        for (const Card& card : cards) require(seen.insert(card).second, "a card twice in the deal");
    };
    for (const auto& hand : s.game.hands) count(hand);
    count(s.game.played);
    if (bottomApart(s.game)) count(s.game.bottom);
    require(s.firstBidder >= 0 && s.firstBidder < kSeats, "the first bidder is not a seat");
    require(s.firstBidder == s.game.firstBidder, "the first bidder is not the deal's");
    require(s.roundsWon >= 0 && s.roundsWon <= s.round, "rounds won out of range");
    saved = std::move(s);
}

// ---- Bytes ------------------------------------------------------------------

std::optional<Bytes> encodeSnapshot(const DouDizhuSnapshot& snapshot) { return encodePayload(snapshot); }
std::optional<Bytes> encodeAction(const DouDizhuAction& action) { return encodePayload(action); }
std::optional<Bytes> encodeSaved(const DouDizhuSaved& saved) { return encodePayload(saved); }

std::optional<DouDizhuSnapshot> decodeSnapshot(std::string_view bytes) {
    return decodePayload<DouDizhuSnapshot>(bytes);
}
std::optional<DouDizhuAction> decodeAction(std::string_view bytes) { return decodePayload<DouDizhuAction>(bytes); }
std::optional<DouDizhuSaved> decodeSaved(std::string_view bytes) { return decodePayload<DouDizhuSaved>(bytes); }

}  // namespace zv::doudizhu
