#include "games/doudizhu/session/DouDizhuWire.h"

#include "net/wire/PayloadJson.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

namespace zv::doudizhu {

namespace {

constexpr std::size_t kSeatCount = static_cast<std::size_t>(kSeats);

bool inDouDizhuDeck(const Card& card) { return card.isPlayingCard(); }

// Where the deal stands must agree with what it holds: bidding without a
// landlord, play with one, a finished deal won or void.
void checkPhase(const DouDizhuGame& game) {
    switch (game.phase) {
        case Phase::bidding:
            requireShape(!game.landlord && !game.winner && !game.needsRedeal, "bidding after the bidding");
            break;
        case Phase::playing:
            requireShape(game.landlord && !game.winner && !game.needsRedeal, "play without a landlord");
            break;
        case Phase::finished:
            requireShape(game.winner.has_value() != game.needsRedeal, "a finished deal is won or void");
            if (game.winner) requireShape(game.landlord.has_value(), "a deal won without a landlord");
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

// The deal as a whole, and a settlement only once it is won, the one its
// rules give.
void checkGame(const DouDizhuGame& game, const std::optional<std::vector<std::int64_t>>& settlement) {
    checkPhase(game);
    requireShape(game.bottom.size() == kBottomSize, "three bottom cards expected");
    for (const auto& hand : game.hands) requireShape(hand.size() <= kMostCardsInPlay, "a hand too large");
    requireShape(cardsInDeal(game) == kDeckSize, "the cards do not make one deck");
    if (!settlement) return;
    requireShape(game.winner.has_value(), "a settlement without a winner");
    const PerSeat<std::int64_t> change = game.settlement();
    requireShape(*settlement == std::vector<std::int64_t>(change.begin(), change.end()),
                 "the settlement does not match the round");
}

}  // namespace

// ---- Snapshot ---------------------------------------------------------------

void to_json(nlohmann::json& out, const DouDizhuSnapshot& snapshot) {
    out = tableFieldsJson(snapshot);
    out["game"] = snapshot.game;
}

void from_json(const nlohmann::json& in, DouDizhuSnapshot& snapshot) {
    DouDizhuSnapshot s;
    readTableFields(in, kSeatCount, s);
    s.game = json::requireKey(in, "game").get<DouDizhuGame>();
    checkGame(s.game, s.settlement);
    // A viewer's copy never carries the dealt hands.
    requireShape(!s.game.dealt.has_value(), "a snapshot never carries the dealt hands");
    snapshot = std::move(s);
}

// ---- Action -----------------------------------------------------------------

void to_json(nlohmann::json& out, const DouDizhuAction& action) {
    switch (action.type) {
        case DouDizhuAction::Type::bid: out = writeUnlabeledCase("bid", action.amount); return;
        case DouDizhuAction::Type::play: out = writeUnlabeledCase("play", action.cards); return;
        case DouDizhuAction::Type::pass: out = json::writeTagged("pass"); return;
        case DouDizhuAction::Type::moreTime: out = json::writeTagged("moreTime"); return;
    }
    out = json::writeTagged("pass");
}

void from_json(const nlohmann::json& in, DouDizhuAction& action) {
    const json::TaggedCase tagged =
        json::readTagged(in, {"bid", "play", "pass", "moreTime"}, json::OtherKeys::ignore);
    switch (tagged.index) {
        case 0: action = DouDizhuAction::bid(json::asInt64(unlabeledValue(tagged))); return;
        case 1:
            // At most the landlord's whole hand.
            action = DouDizhuAction::play(readPlayedCards(unlabeledValue(tagged), kMostCardsInPlay, inDouDizhuDeck));
            return;
        case 2: action = DouDizhuAction::pass(); return;
        default: action = DouDizhuAction::moreTime(); return;
    }
}

// ---- Saved table ------------------------------------------------------------

void to_json(nlohmann::json& out, const DouDizhuSaved& saved) {
    out = tableFieldsJson(saved);
    out["game"] = saved.game;
    out["firstBidder"] = saved.firstBidder;
}

void from_json(const nlohmann::json& in, DouDizhuSaved& saved) {
    DouDizhuSaved s;
    readTableFields(in, kSeatCount, s);
    s.game = json::requireKey(in, "game").get<DouDizhuGame>();
    s.firstBidder = json::requireInt64(in, "firstBidder");
    checkGame(s.game, s.settlement);
    // The host's own game: every hand known, each card of the deck once, and
    // the deal the one that the saved first bidder opened.
    requireShape(s.game.dealt.has_value(), "a saved game keeps its dealt hands");
    std::unordered_set<Card> seen;
    auto count = [&](const std::vector<Card>& cards) {
        for (const Card& card : cards) requireShape(seen.insert(card).second, "a card twice in the deal");
    };
    for (const auto& hand : s.game.hands) count(hand);
    count(s.game.played);
    if (bottomApart(s.game)) count(s.game.bottom);
    requireShape(s.firstBidder >= 0 && s.firstBidder < kSeats, "the first bidder is not a seat");
    requireShape(s.firstBidder == s.game.firstBidder, "the first bidder is not the deal's");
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
