#pragma once
// Poker hand values: one unsigned 32-bit score per hand, packed so that
// comparing two hands is comparing two integers.
//
// Layout of a score (bit 0 least significant):
//   bits  0-3   fifth rank of the rank list, or 0
//   bits  4-7   fourth rank
//   bits  8-11  third rank
//   bits 12-15  second rank
//   bits 16-19  first rank
//   bits 20-23  stored category
//   bit  24     short-deck flag (the hand was scored by short-deck rules)
//   bits 25-31  always 0
//
// The stored category is the HandCategory value, except that with the
// short-deck flag set 5 and 6 are exchanged (stored 5 = full house, stored
// 6 = flush), so a short-deck flush beats a short-deck full house by plain
// integer comparison. Short-deck scores are therefore all above standard
// ones: compare scores only among hands scored by the same rules, or compare
// their standardScore.
//
// Rank lists (most significant first, unfilled places 0):
//   high card        the five highest ranks
//   one pair         pair, then the three highest other ranks
//   two pair         higher pair, lower pair, the highest other rank (which
//                    may be the rank of a third pair)
//   three of a kind  the three, then the two highest other ranks
//   straight         top rank only (5 for A-2-3-4-5; 9 for short-deck A-6-7-8-9)
//   flush            the five highest ranks of the flush suit
//   full house       the three, then the pair
//   four of a kind   the four, then the kicker
//   straight flush   top rank only
//
// Short-deck rules: the ace plays low only in A-6-7-8-9 (A-2-3-4-5 is no
// straight) and a flush beats a full house.
//
// Everything here is pure and callable from any thread. The evaluator's
// lookup tables and the description map are built once, on first use.
//
// Callers keep the preconditions (5 to 7 cards for evaluate, exactly 3 for
// evaluateThree, ranks 2-14, suits 0-3). A broken precondition asserts in
// debug builds; release builds refuse it and return the zero HandValue.

#include "core/Card.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <bit>
#include <cassert>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class HandCategory : int {
    highCard = 0,
    onePair = 1,
    twoPair = 2,
    threeOfAKind = 3,
    straight = 4,
    flush = 5,
    fullHouse = 6,
    fourOfAKind = 7,
    straightFlush = 8,
};

inline constexpr std::array<HandCategory, 9> kAllHandCategories{
    HandCategory::highCard,  HandCategory::onePair,   HandCategory::twoPair,
    HandCategory::threeOfAKind, HandCategory::straight, HandCategory::flush,
    HandCategory::fullHouse, HandCategory::fourOfAKind, HandCategory::straightFlush,
};

// The category of raw value 0…8; nothing for any other integer.
std::optional<HandCategory> handCategoryFromRaw(std::int64_t raw) noexcept;

constexpr int handCategoryRaw(HandCategory category) noexcept { return static_cast<int>(category); }

// "High Card" … "Straight Flush": the English name and the localised one.
std::string_view handCategoryEnglishName(HandCategory category) noexcept;
std::string handCategoryName(HandCategory category);

// Rank names, "Two" … "Ace" and "Twos" … "Aces" (plural of six: "Sixes").
// Any rank outside 2…14 reads as two.
std::string rankName(std::int64_t rank);        // localised singular
std::string rankNamePlural(std::int64_t rank);  // localised plural
std::string plainRankName(std::int64_t rank);   // English singular
std::string plainRankNamePlural(std::int64_t rank);  // English plural

struct BestFive;

struct HandValue {
    std::uint32_t score = 0;

    static constexpr std::uint32_t kShortDeckFlag = std::uint32_t{1} << 24;

    friend constexpr bool operator==(HandValue, HandValue) = default;
    friend constexpr std::strong_ordering operator<=>(HandValue, HandValue) = default;

    // ---- Evaluation ----------------------------------------------------

    // The score of the best five-card hand among 5, 6 or 7 cards. The same
    // card given twice is no real hand; it gets the counting algorithm's score.
    static HandValue evaluate(std::span<const Card> cards, bool shortDeck = false) noexcept;

    // The same result by the plain counting algorithm, written for clarity
    // rather than speed; it scores the five-card hands the evaluator's
    // tables start from, and checks the evaluator in the tests.
    static HandValue evaluateReference(std::span<const Card> cards, bool shortDeck = false) noexcept;

    // Exactly three cards (a Chinese-poker front row): high card, one pair or
    // three of a kind only, suits ignored, never short-deck.
    static HandValue evaluateThree(std::span<const Card> cards) noexcept;

    // The five cards that make the best hand, in the order they were given;
    // fewer than six cards come back unchanged. Among equal hands the
    // combination whose card positions come first wins.
    static std::vector<Card> bestFive(std::span<const Card> cards, bool shortDeck = false);

    // The search behind bestFive, for any number of cards: walks the
    // five-card combinations of `cards` from position `start` onward in
    // lexicographic order, `chosen` holding the cards picked so far (start
    // with it empty and `best` empty). A combination replaces the best so far
    // only when it scores strictly higher. `best` stays empty when fewer than
    // five cards were given.
    static void bestFiveSearch(std::size_t start, std::vector<Card>& chosen, bool shortDeck, BestFive& best,
                               std::span<const Card> cards);

    // Running sums of a hand built card by card: what evaluate works from.
    // Every card adds two fixed words, so a hand is the sum of its cards and
    // a card more is two additions; enumerations and equity loops add the
    // shared cards once. Adding the same cards in any order gives the same
    // sums; evaluateSums then equals evaluate of those cards, provided they
    // are distinct (sums with a repeated card give some score, not a
    // meaningful one, and read nothing outside the tables).
    struct Sums {
        // Bits 0-15: a 4-bit card count per suit. Bits 16-19: the number of
        // cards; bits 20-23: the number of unplayable ones. Bits 41-63: the
        // sum of the rank weights, which names the multiset of ranks.
        std::uint64_t ranks = 0;
        // One 13-bit rank mask per suit (bit rank-2), 16 bits apart.
        std::uint64_t suits = 0;

        // The sums of one card (an unplayable card is counted as one, which
        // evaluateSums refuses).
        static constexpr Sums of(const Card& card) noexcept {
            const std::uint64_t r = static_cast<std::uint64_t>(card.rank) - 2;
            const std::uint32_t s = suitRaw(card.suit);
            if (r > 12 || s > 3) return Sums{kCardUnit | kUnplayableUnit, 0};
            return Sums{(kRankWeights[r] << kWeightShift) + kCardUnit + (std::uint64_t{1} << (4 * s)),
                        std::uint64_t{1} << (16 * s + r)};
        }
        constexpr void add(const Card& card) noexcept { *this = *this + of(card); }
        friend constexpr Sums operator+(const Sums& a, const Sums& b) noexcept {
            return Sums{a.ranks + b.ranks, a.suits + b.suits};
        }

        // Rank weights (two first) whose sums are distinct for all multisets
        // of seven ranks held at most four times each, and hence for five and
        // six; seven of them stay below 2^23.
        static constexpr std::array<std::uint64_t, 13> kRankWeights{
            0, 1, 5, 22, 98, 453, 2031, 8698, 22854, 83661, 262349, 636345, 1479181};
        static constexpr int kWeightShift = 41;
        static constexpr std::uint64_t kCardUnit = std::uint64_t{1} << 16;
        static constexpr std::uint64_t kUnplayableUnit = std::uint64_t{1} << 20;
    };
    // The score of 5 to 7 distinct cards from their sums (the zero
    // HandValue, after a debug assertion, for another card count or an
    // unplayable card).
    static HandValue evaluateSums(Sums sums, bool shortDeck = false) noexcept;

    // The evaluator's lookup tables (HandValue.cpp describes them). tables()
    // fills them on its first call, safely from any thread, and afterwards
    // only returns them.
    struct Tables;
    static const Tables& tables() noexcept;

    // The score of sums known to hold exactly `Cards` (5, 6 or 7) distinct
    // playing cards, for inner loops: the count is checked in debug builds
    // only, and other sums give some score without reading out of bounds.
    // Loops that take the tables once and pass them skip the check that
    // they are filled, which also lets the compiler keep the loop's values
    // in registers.
    template <int Cards>
    static HandValue evaluateSumsOf(const Tables& tables, Sums sums, bool shortDeck = false) noexcept;
    template <int Cards>
    static HandValue evaluateSumsOf(Sums sums, bool shortDeck = false) noexcept {
        return evaluateSumsOf<Cards>(tables(), sums, shortDeck);
    }

    // ---- Building and reading scores ------------------------------------

    // A score from a category and a rank list (ranks 0-14; only the first
    // five count). With the short-deck flag the categories 5 and 6 are
    // exchanged and bit 24 is set.
    static HandValue pack(HandCategory category, std::span<const int> ranks, bool shortDeck = false) noexcept;
    static HandValue pack(HandCategory category, std::initializer_list<int> ranks, bool shortDeck = false) noexcept;

    // The top rank of the highest straight among the ranks of `rankSet`
    // (bit r set for rank r, r = 2…14), or nothing. The ace also plays low:
    // as 1 in the standard deck (A-2-3-4-5), as 5 in the short deck
    // (A-6-7-8-9, and A-2-3-4-5 is then no straight).
    static std::optional<int> straightHigh(std::uint16_t rankSet, bool shortDeck = false) noexcept;
    static constexpr std::uint16_t rankBit(int rank) noexcept {
        return rank >= 0 && rank <= 15 ? static_cast<std::uint16_t>(1u << rank) : 0;
    }

    // The full house made of the ranks held three times and the ranks held
    // twice (each list descending): the highest three with, as the pair, the
    // greater of a second three and the highest pair. Nothing without a
    // three, or with one three and no pair.
    static std::optional<HandValue> fullHouse(std::span<const int> threes, std::span<const int> pairs,
                                              bool shortDeck = false) noexcept;

    // The class of a score (with 5 and 6 read back for short-deck scores).
    // A stored category above 8 (only from a forged score) reads as high card.
    static HandCategory category(std::uint32_t score) noexcept;
    HandCategory category() const noexcept { return category(score); }

    // The five rank nibbles, first rank first (bits 16, 12, 8, 4, 0).
    static std::array<int, 5> kickerRanks(std::uint32_t score) noexcept;

    // Stored category 8 with first rank 14, in either deck.
    static bool isRoyalFlush(std::uint32_t score) noexcept;

    // The score as the standard deck stores it: short-deck flag cleared and
    // categories 5 and 6 exchanged back. Comparable across decks.
    static std::uint32_t standardScore(std::uint32_t score) noexcept;

    bool isShortDeck() const noexcept { return (score & kShortDeckFlag) != 0; }

    // ---- Descriptions ---------------------------------------------------

    // "Pair of Sixes", "Kings full of Twos", "Royal Flush" … in the
    // interface language, and in the fixed English form that is stored.
    static std::string localizedDescription(std::uint32_t score);
    static std::string plainDescription(std::uint32_t score);

    // The localised description of the hand a stored plain description
    // names; any other text comes back unchanged.
    static std::string localizedFromPlain(std::string_view plain);
};

struct HandValue::Tables {
    static constexpr int kRowBits = 13;
    static constexpr std::uint64_t kRowMask = (std::uint64_t{1} << kRowBits) - 1;
    static constexpr int kColumnShift = Sums::kWeightShift + kRowBits;
    static constexpr std::size_t kRows = std::size_t{1} << kRowBits;
    // Where the slots of five, six and seven cards start, and their end.
    static constexpr std::array<std::uint32_t, 4> kSlotStart{0, 8192, 27648, 80896};
    static constexpr std::uint64_t kFlushMask = 0x1FFF;

    std::uint16_t offset[3][kRows];       // [cards - 5][row] → slot of column 0
    std::uint32_t slot[kSlotStart[3]];    // → standard score
    std::uint32_t flush[kFlushMask + 1];  // [flush suit's rank mask] → standard score
};

namespace detail {

extern HandValue::Tables gHandTables;
void fillHandTables() noexcept;
HandValue refuseSums() noexcept;
HandValue shortDeckByCounting(std::uint64_t suits) noexcept;

// The short-deck score of a hand from its standard score. With no card of
// rank 2 to 5 the decks differ only in A-6-7-8-9: with no ten (which makes a
// higher straight) it is the lowest short-deck straight, or straight flush
// in the flush suit, and that beats anything else five to seven such cards
// can make (a full house would need eight). Otherwise the score takes the
// short-deck flag and the exchanged flush and full-house categories. Hands
// with a low card go to the counting algorithm. `flushRanks` is the flush
// suit's rank mask, 0 without a flush.
inline HandValue shortDeckScore(std::uint32_t standard, std::uint64_t flushRanks, std::uint64_t suits) noexcept {
    constexpr std::uint64_t kLowRanks = 0xF;                       // 2 to 5 (bit rank-2)
    constexpr std::uint64_t kAceToNine = (1u << 12) | (0xFu << 4);  // A, 9, 8, 7, 6
    constexpr std::uint64_t kTen = 1u << 8;
    const std::uint64_t present = (suits | suits >> 16 | suits >> 32 | suits >> 48) & HandValue::Tables::kFlushMask;
    if (present & kLowRanks) [[unlikely]]
        return shortDeckByCounting(suits);
    if (((flushRanks != 0 ? flushRanks : present) & (kAceToNine | kTen)) == kAceToNine)
        return HandValue::pack(flushRanks != 0 ? HandCategory::straightFlush : HandCategory::straight, {9}, true);
    const std::uint32_t category = standard >> 20;
    const std::uint32_t exchanged = category - 5 < 2 ? standard ^ (std::uint32_t{3} << 20) : standard;
    return HandValue{exchanged | HandValue::kShortDeckFlag};
}

}  // namespace detail

inline const HandValue::Tables& HandValue::tables() noexcept {
    static const bool filled = (detail::fillHandTables(), true);
    (void)filled;
    return detail::gHandTables;
}

template <int Cards>
inline HandValue HandValue::evaluateSumsOf(const Tables& t, Sums sums, bool shortDeck) noexcept {
    static_assert(Cards >= 5 && Cards <= 7);
    constexpr std::size_t size = Cards - 5;
    assert(((sums.ranks >> 16) & 0xFF) == Cards && "evaluateSumsOf takes the sums of exactly Cards playing cards");
    // A suit counter that reached five: the flush suit's ranks decide.
    const std::uint64_t flushSuits = (sums.ranks + 0x3333) & 0x8888;
    std::uint64_t flushRanks = 0;
    std::uint32_t score;
    if (flushSuits != 0) [[unlikely]] {
        flushRanks = (sums.suits >> (16 * (std::countr_zero(flushSuits) >> 2))) & Tables::kFlushMask;
        score = t.flush[flushRanks];
    } else {
        const std::uint64_t row = (sums.ranks >> Sums::kWeightShift) & Tables::kRowMask;
        score = t.slot[Tables::kSlotStart[size] + t.offset[size][row] + (sums.ranks >> Tables::kColumnShift)];
    }
    if (shortDeck) return detail::shortDeckScore(score, flushRanks, sums.suits);
    return HandValue{score};
}

inline HandValue HandValue::evaluateSums(Sums sums, bool shortDeck) noexcept {
    switch ((sums.ranks >> 16) & 0xFF) {
        case 7: return evaluateSumsOf<7>(sums, shortDeck);
        case 6: return evaluateSumsOf<6>(sums, shortDeck);
        case 5: return evaluateSumsOf<5>(sums, shortDeck);
        default: return detail::refuseSums();
    }
}

// The best-so-far record of bestFiveSearch.
struct BestFive {
    HandValue value;
    std::vector<Card> cards;
    bool found = false;
};

// JSON: {"score": n}; decoding requires a non-negative integer that fits in
// 32 bits and throws json::DecodeError otherwise.
void to_json(nlohmann::json& out, const HandValue& value);
void from_json(const nlohmann::json& in, HandValue& value);

}  // namespace zv

template <>
struct std::hash<zv::HandValue> {
    std::size_t operator()(const zv::HandValue& value) const noexcept {
        return std::hash<std::uint32_t>{}(value.score);
    }
};
