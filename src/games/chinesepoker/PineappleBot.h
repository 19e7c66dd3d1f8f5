#pragma once
// The Pineapple computer player: where each of a seat's cards goes this turn
// and which card, if any, it throws away.
//
// A seat in Fantasyland weighs the whole turn at once: its pending cards and
// whatever it already placed this turn. Owing its discard with fourteen
// cards, it tries at most two throw-away candidates (the two lowest cards
// whose rank it holds once, else its lowest card), sets the other thirteen
// with the open-face arrangement search and keeps the candidate whose board
// is worth strictly more (the first on a tie); with the discard thrown it
// sets the thirteen. Its placements then cover all thirteen cards, so the
// caller takes back this turn's placements before applying them.
//
// Any other seat tries every choice of the card to throw away (in pending
// order) and every assignment of the rest to rows (depth first, the first
// card changing slowest, each card front, then middle, then back), values
// each board that fits by completing it at random 40 times from the cards it
// cannot see, and keeps the first board of strictly greatest value.
//
// The decision is a pure function of the game and the generator's state:
// every random draw advances the lent generator, in a fixed order.

#include "core/Card.h"
#include "core/SeededGenerator.h"
#include "games/chinesepoker/CP.h"
#include "games/chinesepoker/PineappleGame.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zv {

struct PineappleDecision {
    std::vector<PineappleGame::Placement> placements;  // in the order to place them
    std::optional<Card> discard;

    friend bool operator==(const PineappleDecision&, const PineappleDecision&) = default;
};

// The decision for `seat` in `game` (which is only read). Nothing for a seat
// outside the game.
PineappleDecision pineappleBotPlacement(const PineappleGame& game, std::int64_t seat, SeededGenerator& rng);

namespace PineappleBot {

inline constexpr int kCompletions = 40;
inline constexpr std::size_t kThrowAwayCandidates = 2;

// The best choice of a search so far; empty until a board was valued.
struct Choice {
    bool found = false;
    double value = 0;
    std::vector<PineappleGame::Placement> placements;
    std::optional<Card> discard;

    // Takes the offer when it is the first or worth strictly more.
    bool offer(double offered) const noexcept { return !found || offered > value; }
};

// Every standard card the seat has not seen, in standard-deck order.
std::vector<Card> unseenCards(const PineappleGame& game, std::int64_t seat);

// The Fantasyland throw-away candidates among `cards`: the first two cards
// (by rank, low first) whose rank occurs once; with none, the first card of
// the lowest rank.
std::vector<Card> throwAwayCandidates(std::span<const Card> cards);

// The expected open-face value of a board: its value when it is complete,
// else the average over kCompletions random completions from `unseen`
// (each completion draws one card per missing place, as the first steps of a
// Fisher–Yates shuffle of a private copy that carries on from one completion
// to the next, and fills the front, then the middle, then the back). A board
// with more missing places than unseen cards is valued as it stands,
// without draws.
double completionValue(const CP::Arrangement& board, std::span<const Card> unseen, bool inFantasyland,
                       SeededGenerator& rng);

// Tries every assignment of cards[depth…] to rows on top of `rows` and the
// row choices already made for cards[0…depth), skipping boards over a row's
// capacity, values each with completionValue (seat not in Fantasyland) and
// offers it to `best` with the option's discard. `choices` holds one entry
// per card.
void searchCompletions(std::size_t depth, std::span<const Card> cards, const CP::Arrangement& rows,
                       std::vector<CP::Row>& choices, std::span<const Card> unseen, SeededGenerator& rng, Choice& best,
                       const std::optional<Card>& discard);

}  // namespace PineappleBot

}  // namespace zv
