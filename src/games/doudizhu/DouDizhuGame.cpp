/*
 * Runs one deal from the shuffled deck to the score and moves it to and from JSON. deal fills a
 * fresh value, bid collects the bids until makeLandlord opens play, and play and pass then hand
 * the turn round until a hand is empty. These steps share the fields of the one value, and bid,
 * play and pass return without a change in the wrong phase. multiplier, isSpring and settlement
 * work only from the counters and seats that the steps left behind. The JSON readers report a bad
 * shape by throwing DecodeError, which fromJson turns into an empty result.
 */
#include "games/doudizhu/DouDizhuGame.h"

#include "core/SeatRotation.h"
#include "net/wire/CardLobby.h"
#include "platform/base/Json.h"
#include "platform/base/Saturating.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_set>

namespace zv::doudizhu {

namespace {

using Json = nlohmann::json;

// Has to hold before seatIndex is used: that cast would turn a negative seat into a huge index
// into a three-entry array.
bool isSeat(std::int64_t seat) noexcept { return seat >= 0 && seat < kSeats; }

std::size_t seatIndex(std::int64_t seat) noexcept { return static_cast<std::size_t>(seat); }

std::int64_t nextSeat(std::int64_t seat) noexcept { return (seat + 1) % kSeats; }

[[noreturn]] void refuse(const std::string& why) { throw json::DecodeError("Not a Dou Dizhu deal: " + why); }

Card readCard(const Json& value) {
    const Card card = value.get<Card>();
    if (!card.isPlayingCard()) refuse("a card outside the deck");
    return card;
}

std::vector<Card> readCards(const Json& value) { return json::readList<Card>(value, readCard); }

// An array of exactly three entries, each read by `read`.
template <class T, class Read>
PerSeat<T> readThree(const Json& value, std::string_view what, Read&& read) {
    const Json& list = json::asArray(value);
    // The result has a fixed three slots, so the length is settled before the loop indexes the
    // list.
    if (list.size() != 3) refuse(std::string(what) + " must list three seats");
    PerSeat<T> out;
    for (std::size_t i = 0; i < 3; ++i) out[i] = read(list[i]);
    return out;
}

std::int64_t readSeat(const Json& in, std::string_view key) {
    const std::int64_t seat = json::requireInt64(in, key);
    if (!isSeat(seat)) refuse(std::string(key) + " is not a seat");
    return seat;
}

std::optional<std::int64_t> optionalSeat(const Json& in, std::string_view key) {
    const auto seat = json::optionalInt64(in, key);
    // An absent seat stays empty and is accepted; only a value that is present has to be in range.
    if (seat && !isSeat(*seat)) refuse(std::string(key) + " is not a seat");
    return seat;
}

std::int64_t readCount(const Json& value) {
    const std::int64_t count = json::asInt64(value);
    if (count < 0) refuse("a negative count");
    return count;
}

// Null means the seat has not spoken yet, while 0 is a pass already made. bidsMade relies on the
// difference, so the two must not be merged.
std::optional<std::int64_t> readBid(const Json& value) {
    if (value.is_null()) return std::nullopt;
    const std::int64_t amount = json::asInt64(value);
    if (amount < 0 || amount > kTopBid) refuse("a bid outside 0…3");
    return amount;
}

std::optional<Combo> readShown(const Json& value) {
    if (value.is_null()) return std::nullopt;
    return value.get<Combo>();
}

Json optionalToJson(const std::optional<Combo>& combo) { return combo ? Json(*combo) : Json(nullptr); }

Json optionalToJson(const std::optional<std::int64_t>& value) { return value ? Json(*value) : Json(nullptr); }

template <class T>
Json threeToJson(const PerSeat<std::optional<T>>& list) {
    Json out = Json::array();
    // Empty entries are written as null rather than skipped, because a seat is known by its
    // position and readThree refuses a list of another length.
    for (const auto& entry : list) out.push_back(optionalToJson(entry));
    return out;
}

}  // namespace

std::vector<Card> fullDeck() {
    std::vector<Card> deck = Card::standardDeck();
    deck.push_back(Card::smallJoker());
    deck.push_back(Card::bigJoker());
    return deck;
}

std::optional<DouDizhuGame> DouDizhuGame::deal(std::span<const Card> deck, std::int64_t firstBidder) {
    // The slices below rely on this size: 3 × 17 cards for the hands and 3 for the bottom make 54.
    if (deck.size() != kDeckSize || !isSeat(firstBidder)) return std::nullopt;
    std::unordered_set<Card> seen;
    for (const Card& card : deck) {
        // insert reports false for a card met before. With exactly 54 entries, a repeated card
        // would mean that another one is missing.
        if (!card.isPlayingCard() || !seen.insert(card).second) return std::nullopt;
    }
    DouDizhuGame game;
    for (std::size_t seat = 0; seat < 3; ++seat) {
        auto& hand = game.hands[seat];
        // Each hand is a half-open slice of the deck: seat 0 takes offsets 0 to 17, seat 1 offsets
        // 17 to 34 and seat 2 offsets 34 to 51, each end excluded.
        hand.assign(deck.begin() + static_cast<std::ptrdiff_t>(seat * kHandSize),
                    deck.begin() + static_cast<std::ptrdiff_t>((seat + 1) * kHandSize));
        sortCards(hand);
    }
    game.bottom.assign(deck.end() - static_cast<std::ptrdiff_t>(kBottomSize), deck.end());
    sortCards(game.bottom);
    game.firstBidder = firstBidder;
    game.turn = firstBidder;
    // Copied after sorting and before any bottom cards join a hand. The replay recorder compares
    // these hands to tell whether two games belong to the same deal.
    game.dealt = game.hands;
    return game;
}

std::vector<std::int64_t> DouDizhuGame::allowedBids() const {
    std::vector<std::int64_t> out;
    // With a highest bid of 1 this gives 2, 3 and then the pass 0; with no bid yet it gives 1, 2,
    // 3, 0.
    for (std::int64_t amount = std::max<std::int64_t>(highestBid, 0) + 1; amount <= kTopBid; ++amount)
        out.push_back(amount);
    out.push_back(0);
    return out;
}

// Records one bid and either passes the turn on or closes the bidding. An accepted amount above 0
// exceeds the earlier ones, so highestBidder is simply the last seat that raised.
void DouDizhuGame::bid(std::int64_t amount) {
    if (phase != Phase::bidding || !isSeat(turn)) return;
    const auto allowed = allowedBids();
    if (std::find(allowed.begin(), allowed.end(), amount) == allowed.end()) return;
    bids[seatIndex(turn)] = amount;
    if (amount > 0) {
        highestBid = amount;
        highestBidder = turn;
        // Nobody can go above the top bid, so the remaining seats are not asked and their bids
        // stay empty.
        if (amount == kTopBid) {
            makeLandlord(turn);
            return;
        }
    }
    // The bid stored above is already counted here. Bids of 1, 0, 2 make the third seat landlord
    // with a highest bid of 2; bids of 0, 0, 0 leave no bidder and void the deal.
    if (bidsMade() == kSeats) {
        if (highestBidder) {
            makeLandlord(*highestBidder);
        } else {
            needsRedeal = true;
            phase = Phase::finished;
        }
        return;
    }
    turn = nextSeat(turn);
}

std::int64_t DouDizhuGame::bidsMade() const {
    return std::count_if(bids.begin(), bids.end(), [](const auto& b) { return b.has_value(); });
}

// Call it once per deal: it does not look at the phase, and a second call would add the bottom
// cards to a hand again.
void DouDizhuGame::makeLandlord(std::int64_t seat) {
    if (!isSeat(seat)) return;
    landlord = seat;
    auto& hand = hands[seatIndex(seat)];
    // The bottom is copied, not moved, so it can still be shown during play. The landlord's hand
    // grows from 17 to 20 cards.
    hand.insert(hand.end(), bottom.begin(), bottom.end());
    sortCards(hand);
    phase = Phase::playing;
    turn = seat;
}

PlayResult DouDizhuGame::validatePlay(std::span<const Card> cards, std::int64_t seat) const {
    if (phase != Phase::playing) return PlayError::notPlaying;
    auto made = classify(cards);
    if (!made) return PlayError::notACombo;
    if (!isSeat(seat)) return PlayError::notInHand;
    // The removal is tried on a copy, so the real hand is untouched whether or not the cards are
    // all there.
    std::vector<Card> copy = hands[seatIndex(seat)];
    if (!removeCardsOnce(copy, cards)) return PlayError::notInHand;
    // Without a lead any combination will do. The move hands the combination over to the result,
    // and made is not used afterwards.
    if (!lead || made->beats(*lead)) return std::move(*made);
    return PlayError::tooWeak;
}

// validatePlay makes every check first, so the changes below start only once the play is accepted.
// That includes the check that turn is a seat, which the indexing below depends on.
PlayResult DouDizhuGame::play(std::span<const Card> cards) {
    PlayResult checked = validatePlay(cards, turn);
    if (std::holds_alternative<PlayError>(checked)) return checked;
    const Combo& made = std::get<Combo>(checked);
    const std::size_t s = seatIndex(turn);
    removeCardsOnce(hands[s], cards);
    // An empty lead means that this play opens a new round, so older plays leave the display. The
    // test has to come before lead is set below.
    if (!lead) shown.fill(std::nullopt);
    passed.fill(false);
    lead = made;
    leadPlayer = turn;
    shown[s] = made;
    // Only passes in a row count, so every accepted play starts the count again.
    passes = 0;
    playsBySeat[s] = saturatingAdd(playsBySeat[s], 1);
    played.insert(played.end(), cards.begin(), cards.end());
    if (isBomb(made.kind)) bombs = saturatingAdd(bombs, 1);
    // The turn stays with the winner when the hand runs out; otherwise it moves on. It changes
    // last because the lines above use it as the seat that played.
    if (hands[s].empty()) {
        winner = turn;
        phase = Phase::finished;
    } else {
        turn = nextSeat(turn);
    }
    return checked;
}

// Clears the table on the second pass in a row. If seat 0 plays and seats 1 and 2 pass, the turn
// is back at seat 0 when passes reaches 2, so the player of the last combination leads again
// without any lookup. leadPlayer is left as it was.
bool DouDizhuGame::pass() {
    if (phase != Phase::playing || !lead || !isSeat(turn)) return false;
    passed[seatIndex(turn)] = true;
    passes += 1;
    turn = nextSeat(turn);
    if (passes >= 2) {
        passes = 0;
        lead.reset();
        shown.fill(std::nullopt);
        passed.fill(false);
    }
    return true;
}

// A highest bid of 3 with two bombs gives 3 × 2 × 2 = 12, and a spring makes it 24. A void deal
// has a highest bid of 0 and so stays at 0.
std::int64_t DouDizhuGame::multiplier() const {
    std::int64_t m = highestBid;
    // 2^63 already saturates any positive bid; stop doubling there.
    for (std::int64_t i = 0; i < std::min<std::int64_t>(bombs, 64); ++i) m = saturatingMul(m, 2);
    return isSpring() ? saturatingMul(m, 2) : m;
}

bool DouDizhuGame::isSpring() const {
    if (!winner || !landlord || !isSeat(*winner) || !isSeat(*landlord)) return false;
    const std::size_t lord = seatIndex(*landlord);
    if (*winner == *landlord) {
        // When the landlord wins, a single play by either peasant rules out the spring.
        for (std::size_t s = 0; s < 3; ++s)
            if (s != lord && playsBySeat[s] != 0) return false;
        return true;
    }
    // The landlord opens the play, so a count of 1 is that opening lead and a second play rules
    // out the reverse spring.
    return playsBySeat[lord] < 2;
}

// With a multiplier of 6 a winning landlord gets +12 and each peasant -6; when a peasant wins,
// every sign flips, also for the peasant who still holds cards.
PerSeat<std::int64_t> DouDizhuGame::settlement() const {
    PerSeat<std::int64_t> out{};
    if (!winner || !landlord || !isSeat(*winner) || !isSeat(*landlord)) return out;
    const std::int64_t m = multiplier();
    const std::int64_t sign = *winner == *landlord ? 1 : -1;
    for (std::size_t s = 0; s < 3; ++s) {
        const bool isLord = static_cast<std::int64_t>(s) == *landlord;
        out[s] = saturatingMul(sign, isLord ? saturatingMul(m, 2) : -m);
    }
    return out;
}

DouDizhuGame DouDizhuGame::maskedForSeat(std::int64_t viewer, bool hideAll) const {
    DouDizhuGame view = *this;
    for (std::size_t seat = 0; seat < 3; ++seat) {
        // The hidden hand keeps its length, so the viewer still sees how many cards each seat
        // holds. This runs before the rotation, while the index is still the real seat.
        if (hideAll || static_cast<std::int64_t>(seat) != viewer) view.hands[seat].assign(hands[seat].size(), kHiddenCard);
    }
    if (phase == Phase::bidding) view.bottom.assign(kBottomSize, kHiddenCard);
    // The double remainder brings a negative viewer into 0 to 2 as well: -1 gives 2.
    const auto offset = static_cast<std::size_t>(((viewer % kSeats) + kSeats) % kSeats);
    // Lists kept by seat and fields that name a seat have to turn by the same amount. For viewer
    // 1, real seats 1, 2, 0 become 0, 1, 2. A new field of either kind needs a line here.
    view.hands = rotated(view.hands, offset);
    view.bids = rotated(bids, offset);
    view.playsBySeat = rotated(playsBySeat, offset);
    view.shown = rotated(shown, offset);
    view.passed = rotated(passed, offset);
    view.firstBidder = *relativeSeat(firstBidder, viewer, kSeats);
    view.turn = *relativeSeat(turn, viewer, kSeats);
    view.highestBidder = relativeSeat(highestBidder, viewer, kSeats);
    view.landlord = relativeSeat(landlord, viewer, kSeats);
    view.leadPlayer = relativeSeat(leadPlayer, viewer, kSeats);
    view.winner = relativeSeat(winner, viewer, kSeats);
    // These are the full starting hands of all seats, so keeping them would undo the masking. The
    // replay recorder also takes their absence as a sign that it cannot log the game.
    view.dealt.reset();
    return view;
}

std::optional<DouDizhuGame> DouDizhuGame::fromJson(const Json& value) {
    try {
        return value.get<DouDizhuGame>();
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

void to_json(Json& out, Phase phase) {
    switch (phase) {
        case Phase::bidding: out = json::writeTagged("bidding"); return;
        case Phase::playing: out = json::writeTagged("playing"); return;
        case Phase::finished: out = json::writeTagged("finished"); return;
    }
}

void from_json(const Json& in, Phase& phase) {
    const auto tagged = json::readTagged(in, {"bidding", "playing", "finished"}, json::OtherKeys::ignore);
    // Must list the phases in the same order as the names above, since the index of the matched
    // name picks the entry.
    constexpr std::array<Phase, 3> kPhases{Phase::bidding, Phase::playing, Phase::finished};
    phase = kPhases[tagged.index];
}

void to_json(Json& out, const DouDizhuGame& game) {
    out = Json::object();
    out["hands"] = game.hands;
    out["bottom"] = game.bottom;
    out["phase"] = game.phase;
    out["firstBidder"] = game.firstBidder;
    out["bids"] = threeToJson(game.bids);
    out["highestBid"] = game.highestBid;
    if (game.highestBidder) out["highestBidder"] = *game.highestBidder;
    out["needsRedeal"] = game.needsRedeal;
    if (game.landlord) out["landlord"] = *game.landlord;
    out["turn"] = game.turn;
    if (game.lead) out["lead"] = *game.lead;
    if (game.leadPlayer) out["leadPlayer"] = *game.leadPlayer;
    out["passes"] = game.passes;
    out["bombs"] = game.bombs;
    out["playsBySeat"] = game.playsBySeat;
    if (game.winner) out["winner"] = *game.winner;
    out["shown"] = threeToJson(game.shown);
    out["passed"] = game.passed;
    out["played"] = game.played;
    if (game.dealt) out["dealt"] = *game.dealt;
}

void from_json(const Json& in, DouDizhuGame& game) {
    json::asObject(in);
    // Everything is read into a local game and moved out at the end, so a throw halfway leaves the
    // caller's game as it was.
    DouDizhuGame g;
    g.hands = readThree<std::vector<Card>>(json::requireKey(in, "hands"), "hands", readCards);
    g.bottom = readCards(json::requireKey(in, "bottom"));
    g.phase = json::requireKey(in, "phase").get<Phase>();
    g.firstBidder = readSeat(in, "firstBidder");
    g.bids = readThree<std::optional<std::int64_t>>(json::requireKey(in, "bids"), "bids", readBid);
    g.highestBid = json::requireInt64(in, "highestBid");
    if (g.highestBid < 0 || g.highestBid > kTopBid) refuse("the highest bid is outside 0…3");
    g.highestBidder = optionalSeat(in, "highestBidder");
    g.needsRedeal = json::requireBool(in, "needsRedeal");
    g.landlord = optionalSeat(in, "landlord");
    g.turn = readSeat(in, "turn");
    if (const auto* lead = json::findKey(in, "lead")) g.lead = lead->get<Combo>();
    g.leadPlayer = optionalSeat(in, "leadPlayer");
    g.passes = readCount(json::requireKey(in, "passes"));
    g.bombs = readCount(json::requireKey(in, "bombs"));
    g.playsBySeat = readThree<std::int64_t>(json::requireKey(in, "playsBySeat"), "playsBySeat", readCount);
    g.winner = optionalSeat(in, "winner");
    g.shown = readThree<std::optional<Combo>>(json::requireKey(in, "shown"), "shown", readShown);
    g.passed = readThree<bool>(json::requireKey(in, "passed"), "passed",
                               [](const Json& flag) { return json::asBool(flag); });
    g.played = readCards(json::requireKey(in, "played"));
    if (const auto* dealt = json::findKey(in, "dealt"))
        g.dealt = readThree<std::vector<Card>>(*dealt, "dealt", readCards);
    game = std::move(g);
}

}  // namespace zv::doudizhu
