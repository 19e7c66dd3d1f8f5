#pragma once
// The Dou Dizhu computer player's measures and move lists: the bidding
// strength of a hand, the fewest plays that empty a hand, every legal play of
// a hand against the combination on the table, the kickers and wings that go
// with triples, planes and fours, and the best candidate by the plays it
// leaves. Pure functions of their arguments: no randomness, no difficulty, no
// seats (the choices that add those are in DouDizhuChoice.h).
//
// minimumPlays is a depth-first search over the rank values 3…14 that runs
// may use: at each lowest value still held it either starts no run there or
// takes a straight (5+ values, one card each), a pair straight (3+ values,
// two each) or a plane (2+ values, three each, with one wing slot per
// triple), at most four runs on any line; what is left counts as a rocket,
// bombs, triples and loose singles or pairs, every triple and wing slot
// carrying one loose group along.
//
// Hands are a seat's hand in card order, so the first cards of a rank are
// those of the lowest suits. Cards that are not deck cards are ignored.

#include "core/Card.h"
#include "games/doudizhu/DouDizhuCombination.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zv::doudizhu {

// A hand's cards grouped by rank value (index 3…17), each group in hand order.
using Groups = std::array<std::vector<Card>, kBigJokerValue + 1>;

Groups groupsOf(std::span<const Card> hand);

enum class Wings { none, singles, pairs };

// The bidding strength: 2.0 per 2, 0.9 per ace, 3.2 for the big joker, 2.4
// for the small one and 2.5 more for both, 3.2 per four of a kind from 3 to
// 2, and 0.8 for every play fewer than 8 that the hand needs (less for more).
double handStrength(std::span<const Card> cards);

// The fewest plays that empty the cards; 0 for none.
std::int64_t minimumPlays(std::span<const Card> cards);

// Every play of the hand that may be made against `lead` (with no lead every
// play the hand holds), in generation order: per rank value ascending the
// single, pair, triple, three with one, three with a pair and bomb; the
// rocket; every straight, pair straight, plane, plane with singles and plane
// with pairs; per four ascending the four with two and the four with two
// pairs. Following, only the lead's kind is generated, with bombs and the
// rocket.
std::vector<Combo> legalPlays(std::span<const Card> hand, const std::optional<Combo>& lead);

// n single cards (or n pairs) from the groups whose value is not excluded,
// fewest cards first, then lowest value: for singles the first card of each
// of the first n groups, or, with fewer than n groups, the first n of all
// their cards. Nothing when there are not enough, or when the kickers would
// be the two jokers.
std::optional<std::vector<Card>> kickers(const Groups& groups, std::span<const std::int64_t> excluded,
                                         std::int64_t n, bool pairs);

// Appends the candidate when its cards form exactly that combination and it
// may be played against the lead.
void addIfBeats(Kind kind, std::vector<Card> cards, std::int64_t key, std::int64_t length,
                const std::optional<Combo>& lead, std::vector<Combo>& out);

// Appends every run the hand holds of one kind: each start 3…14 and each end
// while the values hold `needed` cards, when at least `fewest` values long
// (exactly the lead's length when following), `taken` cards of each value and
// the wings.
void addRuns(std::int64_t fewest, std::int64_t needed, Kind kind, std::int64_t taken, Wings wings,
             const std::optional<Combo>& lead, const Groups& groups, std::vector<Combo>& out);

// Sorts rank values by the size of their group, then by value.
void sortRanksByGroupSize(std::vector<std::int64_t>& values, const Groups& groups);

// minimumPlays of the hand without the cards (each removed once).
std::int64_t playsAfter(std::span<const Card> cards, std::span<const Card> hand);

// The candidate that leaves the fewest plays, with that number; at equal
// numbers a non-bomb before a bomb, then the lower key, then more cards, then
// the earlier candidate. Nothing for no candidates.
std::optional<std::pair<Combo, std::int64_t>> pickBest(std::span<const Combo> candidates,
                                                       std::span<const Card> hand);

}  // namespace zv::doudizhu
