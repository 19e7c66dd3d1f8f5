#pragma once
// How the computer players of both Chinese-poker games turn thirteen cards
// into three rows, and the strength estimates the choice rests on.
//
// Strength sample: 6000 random five-card hands (a fixed seed, so every run
// has the same list), valued and sorted from low to high; built once per
// process on first use, under a once-only guard, then read-only.
//
// Search: every 3/5/5 split of the thirteen cards, back rows first (each set
// of five positions in increasing lexicographic order), then for each back
// row every middle row among the eight positions left (in lexicographic order
// of that list), the front being the three left over. A split whose middle is
// worth more than its back, or whose front is worth more than its middle, is
// dropped before it is scored; the others are scored by the game's function
// and the first candidate with the strictly greatest score is kept. Values of
// the rows are memoised by their position mask for the length of one search.
// When no split is in order, the fixed split (cards by rank, high first, the
// back five, the middle five, the front three) is the answer.
//
// Everything here is a pure function of its arguments apart from the shared
// sample, so any number of searches may run at once on any threads.

#include "core/Card.h"
#include "games/chinesepoker/CP.h"
#include "holdem/HandValue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zv::CP {

inline constexpr std::size_t kStrengthSampleSize = 6000;
inline constexpr std::uint64_t kStrengthSampleSeed = 0xC0FFEE;

// The shared sample, sorted from low to high, built on the first call.
const std::vector<HandValue>& strengthSample();

// A fresh sample from `seed`, built without the shared one (for checks and
// timing; the shared sample is buildStrengthSample(kStrengthSampleSeed)).
std::vector<HandValue> buildStrengthSample(std::uint64_t seed);

// The share of sample entries strictly below `value`: 0 at or below the
// weakest entry, 1 above every entry.
double strengthPercentile(HandValue value);

// An estimate in 0.05 … 1 of a front row's three-card value: 1 for three of
// a kind; a pair of r 0.55 + (r − 2) × 0.4 / 12; high card r 0.05 + the same.
double frontStrength(HandValue front) noexcept;

// Thirteen: how good a set hand is; −100 when it is incomplete or out of order.
double arrangementScore(const Arrangement& board);

// Row values of one search, by the mask of the positions the row's cards
// hold among the thirteen (bit i for position i): five-card values for middle
// and back rows, three-card values for fronts, and the percentile of each
// five-card value. One flat table of 8192 slots each, on the heap.
class StrengthMemo {
public:
    static constexpr std::size_t kPositions = 13;
    static constexpr std::size_t kMasks = std::size_t{1} << kPositions;

    StrengthMemo() : values_(kMasks, 0), percentiles_(kMasks, -1.0) {}
    // Forgets every value (for another set of cards).
    void clear() noexcept;

    // Unchecked: `mask` below kMasks with 5 (or, for fronts, 3) bits, every
    // bit a position of `cards`.
    HandValue value(std::uint16_t mask, std::span<const Card> cards) noexcept {
        std::uint32_t& slot = values_[mask];
        if (slot == 0) slot = evaluateAt(mask, cards).score;
        return HandValue{slot};
    }
    // The percentile of a five-card mask's value, after value() gave it.
    double percentile(std::uint16_t mask) noexcept {
        double& slot = percentiles_[mask];
        if (slot < 0) slot = strengthPercentile(HandValue{values_[mask]});
        return slot;
    }

private:
    static HandValue evaluateAt(std::uint16_t mask, std::span<const Card> cards) noexcept;

    // 0 = not valued yet: no real row of three or five cards scores 0.
    std::vector<std::uint32_t> values_;
    // Below 0 = not looked up yet.
    std::vector<double> percentiles_;
};

// The five-card value of the cards at `positions` (bit i for position i),
// through the memo. Positions that are not five distinct positions of `cards`
// (at most 13) give the zero HandValue and leave the memo unchanged.
HandValue cachedStrength(std::uint16_t positions, StrengthMemo& memo, std::span<const Card> cards) noexcept;

// The state of one search: the thirteen cards, the memo and the best split
// so far (by position masks).
struct SearchState {
    std::span<const Card> cards;
    StrengthMemo memo;
    bool found = false;
    double bestScore = 0;
    std::uint16_t bestFront = 0;
    std::uint16_t bestMiddle = 0;
    std::uint16_t bestBack = 0;

    // Offers a scored split; it becomes the best when it is the first or
    // scores strictly more.
    void offer(double score, std::uint16_t front, std::uint16_t middle, std::uint16_t back) noexcept {
        if (!found || score > bestScore) {
            found = true;
            bestScore = score;
            bestFront = front;
            bestMiddle = middle;
            bestBack = back;
        }
    }
};

// The middle-row stage: given a back row (its mask and value) and the eight
// positions left in increasing order, tries every middle row among them.
using MiddleRowStage = void (*)(SearchState& state, std::uint16_t backMask, HandValue back,
                                const std::array<std::uint8_t, 8>& rest);

// The back-row stage: every back row, each handed to `middleRows`.
void searchBackRows(SearchState& state, MiddleRowStage middleRows);

// The best-scoring split in order of exactly 13 distinct playing cards (the
// fixed split when none is in order); nothing for any other input.
std::optional<Arrangement> bestArrangement(std::span<const Card> cards, MiddleRowStage middleRows);

// The fallback split: the cards by rank from high to low (equal ranks in the
// order given); back the first five, middle the next five, front the last
// three. Nothing unless exactly 13 cards are given.
std::optional<Arrangement> fixedSplit(std::span<const Card> cards);

// The cards at the positions of `mask`, in increasing position order.
std::vector<Card> cardsAt(std::uint16_t mask, std::span<const Card> cards);

}  // namespace zv::CP

namespace zv::Thirteen {

// The middle-row stage scoring by CP::arrangementScore.
void searchMiddleRows(CP::SearchState& state, std::uint16_t backMask, HandValue back,
                      const std::array<std::uint8_t, 8>& rest);

// The computer player's set hand for 13 cards; nothing for any other count.
std::optional<CP::Arrangement> bestArrangement(std::span<const Card> cards);

}  // namespace zv::Thirteen

namespace zv::OFC {

// The open-face value of a board: −9 when it is incomplete or out of order;
// otherwise front, middle and back strength plus royalties, and 7 more when
// the seat would play the next hand in Fantasyland (with `inFantasyland` set
// when it stays there, with it clear when it qualifies).
double arrangementValue(const CP::Arrangement& board, bool inFantasyland);

// The middle-row stage scoring by arrangementValue with the seat in Fantasyland.
void searchMiddleRows(CP::SearchState& state, std::uint16_t backMask, HandValue back,
                      const std::array<std::uint8_t, 8>& rest);

// The Fantasyland seat's thirteen cards set; nothing for any other count.
std::optional<CP::Arrangement> bestArrangement(std::span<const Card> cards);

}  // namespace zv::OFC
