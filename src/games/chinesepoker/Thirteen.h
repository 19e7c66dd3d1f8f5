#pragma once
// Thirteen: thirteen cards each, set into a front row of three and middle and
// back rows of five, then scored against every other player. This header holds
// the rules that need no game state. Pure functions of their arguments.
//
// Special hands are recognised in the thirteen dealt cards, whatever rows the
// player then sets, and win outright (only the winner's points count):
//
//   special                 raw points  the dealt cards
//   three straights           3    3    split into two five-card straights and a three-card one
//   three flushes             4    3    split into two five-card flushes and three of one suit
//   six pairs                 5    3    six pairs (four of a rank are two pairs, three one)
//   five pairs and a set      6    5    counts 2-2-2-2-2-3, 2-2-2-3-4 or 2-3-4-4
//   four sets                 8    6    exactly four ranks held three or more times
//   one colour               10   10    all red or all black
//   all small                11   10    every rank 2 to 8 (the ace is high)
//   all big                  12   10    every rank 8 to ace
//   twelve royals            14   12    every card a jack, queen, king or ace
//   dragon                   20   13    thirteen different ranks
//   three straight flushes   24   20    split into three straight flushes
//   royal dragon             26   26    thirteen different ranks in one suit
//
// When several hold, the highest wins. A three-card straight is three
// consecutive ranks, Q-K-A and A-2-3 included, K-A-2 not.
//
// Without a special hand a set of rows is a foul when it is not 3/5/5 or not
// in order (CP::isInOrder); a special hand is never a foul. Two players
// compare row by row; a won row is worth its row bonus (by the winner's
// category):
//   front  three of a kind 3, anything else 1
//   middle full house 2, four of a kind 8, straight flush 10, else 1
//   back   four of a kind 4, straight flush 5, else 1
// A royal flush is an ordinary straight flush here. Winning all three rows,
// or standing in order against a foul, is a shot and doubles the duel. With
// three or more players, one who shoots every other player hits a home run:
// each of its duels counts again. The nets of a deal sum to zero.
//
// JSON: a special hand is its raw number.

#include "games/chinesepoker/CP.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv::Thirteen {

// Weakest first; ordering follows the raw values.
enum class Special : int {
    threeStraights = 3,
    threeFlushes = 4,
    sixPairs = 5,
    fivePairsTrips = 6,
    fourTrips = 8,
    sameColour = 10,
    allSmall = 11,
    allBig = 12,
    twelveRoyals = 14,
    dragon = 20,
    threeStraightFlushes = 24,
    royalDragon = 26,
};

inline constexpr std::array<Special, 12> kAllSpecials{
    Special::threeStraights, Special::threeFlushes, Special::sixPairs,  Special::fivePairsTrips,
    Special::fourTrips,      Special::sameColour,   Special::allSmall,  Special::allBig,
    Special::twelveRoyals,   Special::dragon,       Special::threeStraightFlushes, Special::royalDragon,
};

constexpr int specialRaw(Special special) noexcept { return static_cast<int>(special); }
// The special hand of a raw value; nothing for any other integer.
std::optional<Special> specialFromRaw(std::int64_t raw) noexcept;

// What the special hand wins in a duel (not its raw value).
int points(Special special) noexcept;

// "Three Straights" … "Royal Dragon": the English title (the key) and the
// localised one; the Chinese name is the same in every language.
std::string_view englishTitle(Special special) noexcept;
std::string title(Special special);
std::string_view chineseTitle(Special special) noexcept;

// One player's hand as the scorer sees it.
struct Hand {
    CP::Arrangement arrangement;
    std::optional<Special> special;  // of the dealt cards

    friend bool operator==(const Hand&, const Hand&) = default;
};

// One player's hand (a) against another's (b), from a's side.
struct Duel {
    std::vector<int> rows;  // front, middle, back (positive: a won it); empty when a special hand decided
    bool shot = false;      // one side won all three rows, or exactly one side fouled
    int points = 0;         // a's total, doubled for a shot

    friend bool operator==(const Duel&, const Duel&) = default;
};

// A whole deal settled.
struct Settlement {
    std::vector<int> net;                                 // per player; sums to zero
    std::vector<std::vector<std::optional<Duel>>> duels;  // [i][j]: i against j, the diagonal absent
    std::optional<int> homeRun;                           // the player who shot every other one

    friend bool operator==(const Settlement&, const Settlement&) = default;
};

// The special hand of thirteen dealt cards; nothing when there is none, the
// list does not hold exactly 13 cards or holds one outside the 52-card deck.
std::optional<Special> special(std::span<const Card> cards);

// Tests of a five-card row's value and of the three cards left over.
using FiveCardTest = bool (*)(HandValue value);
using ThreeCardTest = bool (*)(std::span<const Card> cards);

// Whether the 13 cards split into two five-card rows passing `five` and
// three cards passing `three`. Five-card sets are tried in lexicographic
// order of positions and the search stops at the first split that passes.
bool canSplitRows(std::span<const Card> cards, FiveCardTest five, ThreeCardTest three);
// The second stage: whether 8 cards split into a five-card row passing
// `five` and three cards (in the order given) passing `three`.
bool canSplitRemaining(std::span<const Card> cards, FiveCardTest five, ThreeCardTest three);

// Three-card rows: three consecutive ranks (A-2-3 and Q-K-A count, K-A-2
// does not); the same in one suit. Anything but three cards is neither.
bool isStraightRow(std::span<const Card> cards) noexcept;
bool isStraightFlushRow(std::span<const Card> cards) noexcept;

// Not 3/5/5 or out of order, unless the hand is special.
bool isFoul(const CP::Arrangement& rows, std::optional<Special> special) noexcept;

// The bonus of a won row whose winning hand has `category`.
int rowBonus(CP::Row row, HandCategory category) noexcept;

Duel duel(const Hand& a, const Hand& b);

// Every player against every other, with the home run (three or more
// players only).
Settlement settle(std::span<const Hand> hands);

void to_json(nlohmann::json& out, Special special);
void from_json(const nlohmann::json& in, Special& special);

}  // namespace zv::Thirteen
