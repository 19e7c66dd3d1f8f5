/*
 * Deals a Thirteen hand, checks the rows each player sets and settles the deal. The deal fixes the
 * hands and their special hands; arranging rows only compares them with those hands, and settling
 * passes rows and specials together to Thirteen::settle. Settling changes nothing while a player's
 * rows are absent, and a present result blocks both further arranging and a second settlement.
 */
#include "games/chinesepoker/ThirteenGame.h"

#include <algorithm>

namespace zv {

namespace {

constexpr std::size_t kHandSize = 13;

// By rank from high to low; equal ranks clubs, diamonds, hearts, spades.
bool dealtBefore(const Card& a, const Card& b) noexcept {
    if (a.rank != b.rank) return a.rank > b.rank;
    return suitRaw(a.suit) < suitRaw(b.suit);
}

}  // namespace

std::optional<ThirteenGame> ThirteenGame::deal(int players, Deck& deck) {
    if (players < 2 || players > 4) return std::nullopt;
    const auto count = static_cast<std::size_t>(players);
    // Checked before a card is popped, so a refusal leaves the deck as it was. Four players need 4
    // × 13 = 52 cards, a full pack.
    if (deck.cards.size() < kHandSize * count) return std::nullopt;
    ThirteenGame game;
    game.players = players;
    game.hands.assign(count, {});
    for (std::size_t round = 0; round < kHandSize; ++round) {
        for (auto& hand : game.hands) {
            hand.push_back(deck.cards.back());
            deck.cards.pop_back();
        }
    }
    for (auto& hand : game.hands) {
        std::stable_sort(hand.begin(), hand.end(), dealtBefore);
        game.specials.push_back(Thirteen::special(hand));
    }
    game.arrangements.assign(count, std::nullopt);
    return game;
}

bool ThirteenGame::arrange(const CP::Arrangement& rows, int player) {
    if (player < 0 || player >= players || static_cast<std::size_t>(player) >= hands.size() ||
        static_cast<std::size_t>(player) >= arrangements.size())
        return false;
    if (result || !CP::isComplete(rows) || rows.cardCount() != kHandSize) return false;
    std::vector<Card> given;
    given.reserve(kHandSize);
    for (const CP::Row row : CP::kAllRows) given.insert(given.end(), rows.row(row).begin(), rows.row(row).end());
    std::vector<Card> dealt = hands[static_cast<std::size_t>(player)];
    std::sort(given.begin(), given.end(), dealtBefore);
    std::sort(dealt.begin(), dealt.end(), dealtBefore);
    // Both copies are sorted by the same rank and suit order, so this compares the cards whatever
    // rows they are in. A foreign card or one used twice makes the lists differ.
    if (given != dealt) return false;
    arrangements[static_cast<std::size_t>(player)] = rows;
    return true;
}

void ThirteenGame::settle() {
    if (result || players < 2) return;
    const auto count = static_cast<std::size_t>(players);
    if (arrangements.size() != count || specials.size() != count) return;
    std::vector<Thirteen::Hand> scored;
    scored.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // One absent arrangement ends the call before `result` is written, so there is no partial
        // settlement.
        if (!arrangements[i]) return;
        scored.push_back(Thirteen::Hand{*arrangements[i], specials[i]});
    }
    result = Thirteen::settle(scored);
}

}  // namespace zv
