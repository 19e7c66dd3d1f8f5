/*
 * Picks out cards once a hand is over, either for one seat or for all winners together. Both ways
 * look at the phase first, then pass the hole cards, the board and the mode's variant through one
 * check, and only a dealable hand reaches the evaluator. Nothing is kept between calls, and a
 * refused hand simply adds no cards.
 */
#include "holdem/session/TableSceneCards.h"

#include "net/wire/TableState.h"

#include <algorithm>
#include <array>

namespace zv::scene {

namespace {

bool handOver(const TableState& state) {
    return state.phase.kind == PhaseInfo::Kind::handOver || state.phase.kind == PhaseInfo::Kind::gameOver;
}

// The five cards of a checked hand.
std::vector<Card> bestOf(std::span<const Card> hole, std::span<const Card> board, PokerVariant variant) {
    if (!dealableHand(hole, board, variant)) return {};
    return variantBestFive(hole, board, variant);
}

}  // namespace

bool containsCard(std::span<const Card> cards, const Card& card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

bool dealableHand(std::span<const Card> hole, std::span<const Card> board, PokerVariant variant) {
    if (static_cast<int>(hole.size()) != holeCardCount(variant)) return false;
    if (board.size() < 3 || board.size() > 5) return false;
    const std::vector<Card>& deck = variantDeck(variant);
    std::array<bool, 64> seen{};
    for (const std::span<const Card> part : {hole, board}) {
        for (const Card& card : part) {
            // Membership of the deck is tested before the id serves as an index, so a foreign card
            // cannot reach past the 64 flags.
            if (!card.isPlayingCard() || !containsCard(deck, card)) return false;
            const auto id = static_cast<std::size_t>(card.id());  // 2…59 for a card of the deck
            if (seen[id]) return false;
            seen[id] = true;
        }
    }
    return true;
}

std::vector<Card> seatWinningCards(const TableState& state, std::int64_t index) {
    if (!handOver(state) || index < 0 || index >= static_cast<std::int64_t>(state.seats.size())) return {};
    const SeatInfo& seat = state.seats[static_cast<std::size_t>(index)];
    if (seat.folded || !seat.cards) return {};
    return bestOf(*seat.cards, state.board, state.mode.variant());
}

std::vector<Card> highlightCards(const TableState& state) {
    std::vector<Card> out;
    if (!handOver(state) || state.board.size() < 3) return out;
    for (const SeatInfo& seat : state.seats) {
        if (!seat.isWinner || !seat.cards) continue;
        // Winners can share board cards, so each card is added once: two hold'em winners who both
        // play the whole board give five cards, not ten.
        for (const Card& card : bestOf(*seat.cards, state.board, state.mode.variant()))
            if (!containsCard(out, card)) out.push_back(card);
    }
    return out;
}

}  // namespace zv::scene
