#pragma once
// Dou Dizhu cards and combinations: the order of ranks, the fourteen kinds of
// play, the classification of a selection into a combination, and the rule
// that decides whether a combination beats the one on the table.
//
// Rank value. Every comparison uses a card's rank value, not its rank: 3 to
// 14 (ace) keep their number, the 2 counts 15, the small joker 16 and the big
// joker 17. Runs (straights, pair straights, planes) use only 3 to 14: a 2 or
// a joker never joins a run.
//
// Card order. A hand, the bottom cards and every combination's cards are held
// highest rank value first, and within one rank value clubs, diamonds,
// hearts, spades: the big joker leads a sorted hand and the 3s end it.
//
// Kinds, with the key that decides comparisons and the length:
//   single         1 card                                  its value
//   pair           2 of one value                          that value
//   triple         3 of one value                          that value
//   tripleSingle   3 of one value and 1 other card         the triple's value
//   triplePair     3 of one value and 2 of another         the triple's value
//   straight       5+ single values in a run               top value, length n
//   pairStraight   3+ pairs in a run                       top value, pairs
//   plane          2+ triples in a run                     top value, triples
//   planeSingles   L triples in a run and L other cards    top value, L
//                  (not both jokers)
//   planePairs     L triples in a run and 2L other cards   top value, L
//                  in which every value occurs an even number of times
//   fourSingles    4 of one value and 2 other cards        the four's value
//                  (not both jokers)
//   fourPairs      4 of one value and 4 other cards        the four's value
//                  in which every value occurs an even number of times
//   bomb           4 of one value                          that value
//   rocket         the two jokers                          99
// The length is 1 for every kind that is not a run.
//
// Beating. With nothing on the table anything may be played. Nothing beats
// the rocket; the rocket beats everything else; a bomb beats any non-bomb and
// any lower bomb; any other combination beats only one of the same kind, the
// same length and the same number of cards with a lower key.
//
// Only deck cards (ranks 2 to 14 in any suit, the two jokers) take part: a
// selection holding any other card is no combination. Repeated cards are not
// checked here; the rules refuse a selection that the hand cannot supply.

#include "core/Card.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zv::doudizhu {

inline constexpr std::int64_t kLowestValue = 3;
inline constexpr std::int64_t kAceValue = 14;     // the highest value a run may use
inline constexpr std::int64_t kTwoValue = 15;
inline constexpr std::int64_t kSmallJokerValue = 16;
inline constexpr std::int64_t kBigJokerValue = 17;
inline constexpr std::int64_t kRocketKey = 99;

// The rank value of a card as above (a rank outside the deck keeps its number).
std::int64_t rankValue(const Card& card) noexcept;

// Sorts into card order (see above).
void sortCards(std::vector<Card>& cards);

// For each rank value present, how many of the cards carry it.
std::map<std::int64_t, std::int64_t> rankCounts(std::span<const Card> cards);

// Whether the values, in any order, are distinct, consecutive, not empty, and
// at most 14. No minimum length.
bool isRun(std::vector<std::int64_t> values);

enum class Kind : std::int64_t {
    single = 0,
    pair = 1,
    triple = 2,
    tripleSingle = 3,
    triplePair = 4,
    straight = 5,
    pairStraight = 6,
    plane = 7,
    planeSingles = 8,
    planePairs = 9,
    fourSingles = 10,
    fourPairs = 11,
    bomb = 12,
    rocket = 13,
};

inline constexpr std::int64_t kKindCount = 14;

std::optional<Kind> kindFromRaw(std::int64_t raw) noexcept;
constexpr std::int64_t kindRaw(Kind kind) noexcept { return static_cast<std::int64_t>(kind); }
constexpr bool isBomb(Kind kind) noexcept { return kind == Kind::bomb || kind == Kind::rocket; }

// "Single", "Pair", …, "Rocket", localised.
std::string kindName(Kind kind);

// "3" … "10", "J", "Q", "K", "A", "2", then "small joker" and "big joker"
// (localised); any other value its decimal digits.
std::string rankName(std::int64_t value);

struct Combo {
    Kind kind = Kind::single;
    std::vector<Card> cards;  // in card order
    std::int64_t key = 0;
    std::int64_t length = 1;

    // "Pair of 7s", "Straight of 6", "Plane of 2 with wings", …; localised.
    std::string description() const;

    // The beating rule above, with `lead` on the table.
    bool beats(const Combo& lead) const noexcept;

    friend bool operator==(const Combo&, const Combo&) = default;
};

// The combination that exactly these cards (in any order) form, with the
// cards in card order; nothing when they form none.
std::optional<Combo> classify(std::span<const Card> cards);

// JSON: {"cards": [card…], "key": integer, "kind": 0…13, "length": integer};
// all four keys required. Decoding throws json::DecodeError on a missing key,
// a wrong type, a kind outside 0…13 or a card that is not a deck card.
void to_json(nlohmann::json& out, const Combo& combo);
void from_json(const nlohmann::json& in, Combo& combo);
void to_json(nlohmann::json& out, Kind kind);
void from_json(const nlohmann::json& in, Kind& kind);

}  // namespace zv::doudizhu
