#pragma once
// The vocabulary of the Twenty-One rules: the five player actions, one hand,
// one seat, the settled result of a hand, one recorded decision, the hand
// total with soft aces, and the shoe of shuffled decks.
//
// All of them are plain values that copy freely. The only randomness is the
// shoe's own SeededGenerator: one seed reproduces one shoe card for card.
//
// Card values: an ace (rank 14) counts 11 or 1, jack, queen and king count 10,
// 2 to 10 their rank. Only ranks 2 to 14 take part in Twenty-One; every reader
// of outside data drops or refuses other cards (isTwentyOneCard), and a rank
// outside 2…14 that reaches the arithmetic anyway counts 0.
//
// JSON (keys are the field names; all keys required unless said otherwise;
// unknown keys are ignored; a wrong type or an unknown action or outcome text
// fails the read of the whole enclosing value):
//   action   "hit" | "stand" | "double" | "split" | "surrender"
//   outcome  "blackjack" | "win" | "push" | "lose" | "bust" | "surrender"
//   hand     {"cards", "bet", "doubled", "surrendered", "stood", "fromSplit", "splitAces"};
//            a card that is not a Twenty-One card fails the read
//   seat     {"hands", "insurance"?}: "insurance" is left out while the seat owes
//            its answer; missing or null reads as not answered
//   result   {"outcome", "net"}
//   event    {"type": "insurance", "seat", "take"} or
//            {"type": "act", "seat", "hand", "action"}; any other type fails
//            with "unknown event"

#include "core/Card.h"
#include "core/SeededGenerator.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zv::twentyone {

// The table's rules in figures.
inline constexpr std::int64_t kSeats = 3;
inline constexpr std::int64_t kDecks = 6;
inline constexpr std::int64_t kMaxHandsPerSeat = 4;
inline constexpr std::int64_t kMinBet = 5;
inline constexpr std::int64_t kMaxBet = 500;
// What stands for a face-down card in a guest's copy: the 2 of clubs.
inline constexpr Card kPlaceholderCard{2, Suit::clubs};

// A stake a table accepts for one seat: kMinBet … kMaxBet.
constexpr bool isTableBet(std::int64_t bet) noexcept { return bet >= kMinBet && bet <= kMaxBet; }

// A card of the Twenty-One decks: rank 2…14 in one of the four suits.
constexpr bool isTwentyOneCard(const Card& card) noexcept {
    return card.rank >= 2 && card.rank <= 14 && suitRaw(card.suit) <= suitRaw(Suit::spades);
}

enum class BJAction { hit, stand, doubleDown, split, surrender };

inline constexpr std::array<BJAction, 5> kAllActions{BJAction::hit, BJAction::stand, BJAction::doubleDown,
                                                     BJAction::split, BJAction::surrender};

// "hit", "stand", "double", "split", "surrender".
std::string_view actionText(BJAction action) noexcept;
// The action of that exact text; nothing for any other text.
std::optional<BJAction> actionFromText(std::string_view text) noexcept;

// The points a card counts: 11 for an ace, 10 for a ten or a face card, the
// rank for 2…9, 0 for anything that is not a Twenty-One card.
std::int64_t cardPoints(const Card& card) noexcept;

// Two cards that may be split: both aces, both counting 10, or the same rank.
bool sameSplitValue(const Card& a, const Card& b) noexcept;

struct HandTotal {
    std::int64_t total = 0;
    bool soft = false;  // an ace still counts 11

    friend bool operator==(const HandTotal&, const HandTotal&) = default;
};

// The best total of the cards: every ace counts 11 until the total passes 21,
// then aces drop to 1 one at a time. Soft while an ace still counts 11. No
// cards give 0, not soft.
HandTotal handTotal(std::span<const Card> cards) noexcept;

struct BJHand {
    std::vector<Card> cards;
    std::int64_t bet = 0;
    bool doubled = false;
    bool surrendered = false;  // also the placeholder hand of a seat that sits out
    bool stood = false;
    bool fromSplit = false;
    bool splitAces = false;

    // No further action: stood, surrendered, above 21, exactly 21 (however
    // many cards), doubled with its one extra card, or split aces with their
    // one card.
    bool isDone() const noexcept;

    friend bool operator==(const BJHand&, const BJHand&) = default;
};

struct BJSeat {
    std::vector<BJHand> hands;
    // None while the seat owes its answer to the insurance offer; 0 when it
    // declined or sat out; otherwise the stake in chips.
    std::optional<std::int64_t> insurance;

    friend bool operator==(const BJSeat&, const BJSeat&) = default;
};

struct BJResult {
    enum class Outcome { blackjack, win, push, lose, bust, surrender };
    Outcome outcome = Outcome::push;
    std::int64_t net = 0;  // chips won (positive) or lost (negative), the stake itself not included

    friend bool operator==(const BJResult&, const BJResult&) = default;
};

// "blackjack", "win", "push", "lose", "bust", "surrender".
std::string_view outcomeText(BJResult::Outcome outcome) noexcept;
std::optional<BJResult::Outcome> outcomeFromText(std::string_view text) noexcept;

// One decision of a round: an insurance answer, or an action on one hand
// (`hand` counts the seat's hands at that moment; a split inserts its new
// hand right after the hand split).
struct BJEvent {
    enum class Type { insurance, act };
    Type type = Type::act;
    std::int64_t seat = 0;
    std::int64_t hand = 0;                // act only
    BJAction action = BJAction::stand;    // act only
    bool take = false;                    // insurance only

    static BJEvent insuranceAnswer(std::int64_t seat, bool take) noexcept {
        return BJEvent{Type::insurance, seat, 0, BJAction::stand, take};
    }
    static BJEvent act(std::int64_t seat, std::int64_t hand, BJAction action) noexcept {
        return BJEvent{Type::act, seat, hand, action, false};
    }

    // Equal when the case and its own payload are equal.
    friend bool operator==(const BJEvent& a, const BJEvent& b) noexcept;
};

// The cards still to be dealt. The next card dealt is the last of `cards()`.
//
// Copies are cheap: the cards of one shuffle are shared, read-only, by every
// copy made from it, and each copy only counts how many of them it still
// holds. Dealing never changes the shared cards; a refill makes new ones.
class BJShoe {
public:
    // An empty shoe of six decks (its first draw refills it).
    BJShoe() noexcept = default;
    // `decks` full decks (at least 1) shuffled from `seed`: the generator
    // starts at the seed itself and keeps its advanced state for refills.
    BJShoe(std::int64_t decks, std::uint64_t seed);
    // A shoe holding exactly `cards` (the last one dealt first), with the
    // deck count for refills and the generator they draw from.
    BJShoe(std::vector<Card> cards, std::int64_t decks, SeededGenerator rng);

    std::span<const Card> cards() const noexcept;
    std::size_t size() const noexcept { return left_; }
    bool empty() const noexcept { return left_ == 0; }
    std::int64_t decks() const noexcept { return decks_; }
    // decks × 52.
    std::size_t fullSize() const noexcept;
    const SeededGenerator& rng() const noexcept { return rng_; }

    // A quarter of a full shoe or less is left (78 cards of six decks): the
    // table refills before the next deal.
    bool needsRefill() const noexcept;

    // A fresh layout of full decks, shuffled by the generator from where it
    // stands.
    void refill();
    // Deals the last card, refilling an empty shoe first.
    Card draw();

    // Equal when the cards left and the deck count are; the generator does
    // not count.
    friend bool operator==(const BJShoe& a, const BJShoe& b) noexcept;

private:
    std::shared_ptr<const std::vector<Card>> pile_;
    std::size_t left_ = 0;  // the first `left_` cards of the pile are still in the shoe
    std::int64_t decks_ = kDecks;
    SeededGenerator rng_{0};
};

// `decks` standard decks one after another (clubs, diamonds, hearts, spades,
// ranks 2 to 14 in each), unshuffled.
std::vector<Card> standardDecks(std::int64_t decks);

// A JSON array of cards that are all Twenty-One cards; throws
// json::DecodeError for anything else.
std::vector<Card> readTwentyOneCards(const nlohmann::json& value);

void to_json(nlohmann::json& out, BJAction action);
void from_json(const nlohmann::json& in, BJAction& action);
void to_json(nlohmann::json& out, BJResult::Outcome outcome);
void from_json(const nlohmann::json& in, BJResult::Outcome& outcome);
void to_json(nlohmann::json& out, const BJHand& hand);
void from_json(const nlohmann::json& in, BJHand& hand);
void to_json(nlohmann::json& out, const BJSeat& seat);
void from_json(const nlohmann::json& in, BJSeat& seat);
void to_json(nlohmann::json& out, const BJResult& result);
void from_json(const nlohmann::json& in, BJResult& result);
void to_json(nlohmann::json& out, const BJEvent& event);
// Throws json::DecodeError ("unknown event" for a type other than insurance and act).
void from_json(const nlohmann::json& in, BJEvent& event);

}  // namespace zv::twentyone
