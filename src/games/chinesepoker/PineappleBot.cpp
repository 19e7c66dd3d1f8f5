/*
 * Picks where a computer seat puts its pending cards and which one it throws away. A Fantasyland
 * seat has its whole turn set at once by the arrangement search, without random numbers. Any other
 * seat tries each discard with each assignment of cards to rows, and values the resulting board by
 * the average over random completions drawn from the cards it has not seen. If neither way yields
 * a decision, cards are simply placed as far front as they fit. Draws come from the caller's
 * generator in a fixed order of trials, so changing that order changes the estimates.
 */
#include "games/chinesepoker/PineappleBot.h"

#include "games/chinesepoker/ArrangementSearch.h"

#include <algorithm>
#include <array>

namespace zv {

namespace PineappleBot {

namespace {

// Rows of 1, 3 and 2 cards lack 2 + 2 + 3 = 7. The sizes are unsigned, so an overfull row is
// flagged and not subtracted, which would wrap; the count is of use only when the flag is clear.
std::size_t missingPlaces(const CP::Arrangement& board, bool& overfull) noexcept {
    std::size_t missing = 0;
    overfull = false;
    for (const CP::Row row : CP::kAllRows) {
        const std::size_t held = board.row(row).size();
        if (held > CP::capacity(row)) overfull = true;
        else missing += CP::capacity(row) - held;
    }
    return missing;
}

// The board's front cards with the front, then the middle's, then the back's.
std::vector<PineappleGame::Placement> placementsOf(const CP::Arrangement& board) {
    std::vector<PineappleGame::Placement> out;
    out.reserve(board.cardCount());
    for (const CP::Row row : CP::kAllRows) {
        for (const Card& card : board.row(row)) out.push_back({card, row});
    }
    return out;
}

// A seat in Fantasyland: the whole turn's cards, pending first, then the
// cards placed this turn in the order they were placed (the order they
// would come back in if taken back).
PineappleDecision fantasylandDecision(const PineappleGame::Seat& seat) {
    std::vector<Card> cards = seat.pending;
    for (const auto& placed : seat.placedThisTurn) cards.push_back(placed.card);

    if (seat.discardsDue > 0 && cards.size() == PineappleGame::kFantasylandCards) {
        std::optional<CP::Arrangement> bestBoard;
        std::optional<Card> bestDiscard;
        double bestValue = 0;
        for (const Card& candidate : throwAwayCandidates(cards)) {
            // Each trial works on its own copy, and the find cannot miss because the candidates
            // are copied out of these same cards.
            std::vector<Card> kept = cards;
            kept.erase(std::find(kept.begin(), kept.end(), candidate));
            auto board = OFC::bestArrangement(kept);
            if (!board) continue;
            // The search returns a board without its score, so the board is valued again to
            // compare the discards.
            const double value = OFC::arrangementValue(*board, true);
            // Candidates come in rising rank, so on equal values the strict test keeps the lower
            // card as the discard.
            if (!bestBoard || value > bestValue) {
                bestBoard = std::move(board);
                bestDiscard = candidate;
                bestValue = value;
            }
        }
        if (bestBoard) return PineappleDecision{placementsOf(*bestBoard), bestDiscard};
    } else if (seat.discardsDue == 0 && cards.size() == 13) {
        if (auto board = OFC::bestArrangement(cards)) return PineappleDecision{placementsOf(*board), std::nullopt};
    }
    // An empty decision tells the caller to use the fallback.
    return {};
}

// When nothing could be valued: each pending card as far front as it fits;
// the first card that fits nowhere is the discard.
PineappleDecision fallbackDecision(const PineappleGame::Seat& seat) {
    PineappleDecision out;
    // Counts start from the cards already down and grow with each placement. With 2, 5 and 4 held
    // and three cards pending, the first goes to the front, the second to the back, and the third
    // becomes the discard.
    std::array<std::size_t, 3> held{seat.rows.front.size(), seat.rows.middle.size(), seat.rows.back.size()};
    for (const Card& card : seat.pending) {
        bool placed = false;
        for (const CP::Row row : CP::kAllRows) {
            auto& count = held[static_cast<std::size_t>(CP::rowRaw(row))];
            if (count < CP::capacity(row)) {
                ++count;
                out.placements.push_back({card, row});
                placed = true;
                break;
            }
        }
        if (!placed && !out.discard) out.discard = card;
    }
    return out;
}

}  // namespace

std::vector<Card> unseenCards(const PineappleGame& game, std::int64_t seat) {
    const auto seen = game.seenCards(seat);
    std::vector<Card> unseen;
    unseen.reserve(52);
    for (const Card& card : Card::standardDeck()) {
        if (!seen.contains(card)) unseen.push_back(card);
    }
    return unseen;
}

// Offers cards whose rank occurs once, lowest first, so that pairs and triples stay whole; suits
// play no part. From K K 9 9 4 2 J the order is 2, 4, J, cut to kThrowAwayCandidates.
std::vector<Card> throwAwayCandidates(std::span<const Card> cards) {
    std::array<int, 15> counts{};
    for (const Card& card : cards) {
        if (card.rank >= 0 && card.rank < static_cast<std::int64_t>(counts.size())) {
            ++counts[static_cast<std::size_t>(card.rank)];
        }
    }
    std::vector<Card> singles;
    for (const Card& card : cards) {
        if (card.rank >= 0 && card.rank < static_cast<std::int64_t>(counts.size()) &&
            counts[static_cast<std::size_t>(card.rank)] == 1) {
            singles.push_back(card);
        }
    }
    std::stable_sort(singles.begin(), singles.end(), [](const Card& a, const Card& b) { return a.rank < b.rank; });
    if (!singles.empty()) {
        singles.resize(std::min(singles.size(), kThrowAwayCandidates));
        return singles;
    }
    // With no single rank left, the first card of the lowest rank is the one candidate: 5 5 9 9
    // offers the first 5. The empty case must leave before the iterator is dereferenced.
    if (cards.empty()) return {};
    const auto lowest = std::min_element(cards.begin(), cards.end(),
                                         [](const Card& a, const Card& b) { return a.rank < b.rank; });
    return {*lowest};
}

double completionValue(const CP::Arrangement& board, std::span<const Card> unseen, bool inFantasyland,
                       SeededGenerator& rng) {
    bool overfull = false;
    const std::size_t missing = missingPlaces(board, overfull);
    // A full board has one exact value and uses no random numbers. Enough unseen cards are
    // required because each draw below needs a non-empty remainder of the deck.
    if (overfull || missing == 0 || unseen.size() < missing) return OFC::arrangementValue(board, inFantasyland);

    std::vector<Card> deck(unseen.begin(), unseen.end());
    CP::Arrangement filled;
    filled.front.reserve(3);
    filled.middle.reserve(5);
    filled.back.reserve(5);
    double sum = 0;
    for (int completion = 0; completion < kCompletions; ++completion) {
        // A partial shuffle: only the first `missing` places are drawn, each from the cards not
        // yet taken in this completion. With 40 unseen cards, the first draw picks among 40 and
        // the second among 39. The deck need not be restored between completions, as the draw is
        // uniform from any starting order.
        for (std::size_t j = 0; j < missing; ++j) {
            const auto m = static_cast<std::size_t>(rng.nextBelow(deck.size() - j));
            std::swap(deck[j], deck[j + m]);
        }
        std::size_t next = 0;
        for (const CP::Row row : CP::kAllRows) {
            auto& cards = filled.row(row);
            // Resets the row to the real board's cards; without this, the fill from the previous
            // completion would remain.
            cards.assign(board.row(row).begin(), board.row(row).end());
            while (cards.size() < CP::capacity(row)) cards.push_back(deck[next++]);
        }
        sum += OFC::arrangementValue(filled, inFantasyland);
    }
    return sum / kCompletions;
}

// Walks every assignment of cards to the three rows depth first, so two cards give 3 × 3 = 9 and
// five give 243. `choices` must already hold one entry per card, since each level overwrites its
// own slot.
void searchCompletions(std::size_t depth, std::span<const Card> cards, const CP::Arrangement& rows,
                       std::vector<CP::Row>& choices, std::span<const Card> unseen, SeededGenerator& rng, Choice& best,
                       const std::optional<Card>& discard) {
    if (depth < cards.size()) {
        for (const CP::Row row : CP::kAllRows) {
            choices[depth] = row;
            searchCompletions(depth + 1, cards, rows, choices, unseen, rng, best, discard);
        }
        return;
    }
    CP::Arrangement board = rows;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        auto& target = board.row(choices[k]);
        // Leaving here, before completionValue, means that an assignment that does not fit draws
        // no random numbers.
        if (target.size() >= CP::capacity(choices[k])) return;  // does not fit: not valued
        target.push_back(cards[k]);
    }
    const double value = completionValue(board, unseen, false, rng);
    if (!best.offer(value)) return;
    best.found = true;
    best.value = value;
    best.placements.clear();
    for (std::size_t k = 0; k < cards.size(); ++k) best.placements.push_back({cards[k], choices[k]});
    best.discard = discard;
}

}  // namespace PineappleBot

PineappleDecision pineappleBotPlacement(const PineappleGame& game, std::int64_t seat, SeededGenerator& rng) {
    // A seat number outside the game gets an empty decision, with no fallback.
    if (seat < 0 || seat >= static_cast<std::int64_t>(game.seats.size())) return {};
    const auto& state = game.seats[static_cast<std::size_t>(seat)];

    if (state.fantasyland) {
        auto decision = PineappleBot::fantasylandDecision(state);
        if (!decision.placements.empty()) return decision;
        return PineappleBot::fallbackDecision(state);
    }

    const std::vector<Card> unseen = PineappleBot::unseenCards(game, seat);
    PineappleBot::Choice best;
    std::vector<Card> option;
    std::vector<CP::Row> choices;
    // `option` must be filled before each call; `choices` is sized to match it here, as the
    // recursion writes by index.
    const auto tryOption = [&](const std::optional<Card>& discard) {
        choices.assign(option.size(), CP::Row::front);
        PineappleBot::searchCompletions(0, option, state.rows, choices, unseen, rng, best, discard);
    };
    if (state.discardsDue > 0) {
        // Each pending card in turn is the discard and the rest are placed: three pending cards
        // give 3 × 9 = 27 assignments before those that do not fit drop out.
        for (std::size_t skip = 0; skip < state.pending.size(); ++skip) {
            option.clear();
            for (std::size_t k = 0; k < state.pending.size(); ++k) {
                if (k != skip) option.push_back(state.pending[k]);
            }
            tryOption(state.pending[skip]);
        }
    } else {
        option = state.pending;
        tryOption(std::nullopt);
    }

    // Nothing is found when no assignment fits the rows.
    if (!best.found) return PineappleBot::fallbackDecision(state);
    return PineappleDecision{std::move(best.placements), best.discard};
}

}  // namespace zv
