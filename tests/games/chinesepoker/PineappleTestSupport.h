#pragma once
// Decks stacked for a Pineapple hand, a whole-state comparison (seat equality
// leaves out what was placed this turn) and the checks every settled hand
// must pass.

#include "core/Card.h"
#include "core/SeededGenerator.h"
#include "games/chinesepoker/PineappleGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace zv::pineappletest {

// A 52-card deck whose first draws (from its end) are `drawOrder`, in that
// order; the other cards sit below them in standard order.
inline Deck stackedDeck(const std::vector<Card>& drawOrder) {
    Deck deck;
    for (const Card& card : Card::standardDeck()) {
        if (std::find(drawOrder.begin(), drawOrder.end(), card) == drawOrder.end()) deck.cards.push_back(card);
    }
    deck.cards.insert(deck.cards.end(), drawOrder.rbegin(), drawOrder.rend());
    return deck;
}

inline Deck shuffledDeck(std::uint64_t seed) {
    Deck deck{Card::standardDeck()};
    SeededGenerator rng(seed);
    shuffleSeeded(deck.cards, rng);
    return deck;
}

// A deal the test needs; a refusal fails the test.
inline PineappleGame dealOrDie(std::int64_t players, std::int64_t button, const std::vector<bool>& flags, Deck deck) {
    auto game = PineappleGame::deal(players, button, flags, deck);
    if (!game) throw std::runtime_error("deal refused");
    return *game;
}

// Every field, including the ones seat equality leaves out.
inline bool sameState(const PineappleGame& a, const PineappleGame& b) {
    if (a.seats.size() != b.seats.size()) return false;
    for (std::size_t i = 0; i < a.seats.size(); ++i) {
        const auto& x = a.seats[i];
        const auto& y = b.seats[i];
        if (!(x == y) || x.placedThisTurn != y.placedThisTurn || x.discardsDue != y.discardsDue) return false;
    }
    return a.players == b.players && a.button == b.button && a.deck.cards == b.deck.cards && a.round == b.round &&
           a.acted == b.acted && a.turn == b.turn && a.result == b.result && a.duels == b.duels;
}

// A settled hand: no turn, the nets sum to zero and are the sums of the
// duels, and each duel mirrors the other way round.
inline void expectSettledCleanly(const PineappleGame& game) {
    ASSERT_TRUE(game.result.has_value());
    EXPECT_FALSE(game.turn.has_value());
    const auto& nets = *game.result;
    ASSERT_EQ(nets.size(), game.seats.size());
    EXPECT_EQ(std::accumulate(nets.begin(), nets.end(), std::int64_t{0}), 0);
    ASSERT_EQ(game.duels.size(), game.seats.size());
    for (std::size_t i = 0; i < game.seats.size(); ++i) {
        EXPECT_TRUE(game.seats[i].done);
        EXPECT_EQ(game.seats[i].rows.cardCount(), 13u);
        ASSERT_EQ(game.duels[i].size(), game.seats.size());
        std::int64_t sum = 0;
        for (std::size_t j = 0; j < game.seats.size(); ++j) {
            if (i == j) {
                EXPECT_FALSE(game.duels[i][j].has_value());
                continue;
            }
            ASSERT_TRUE(game.duels[i][j].has_value());
            ASSERT_TRUE(game.duels[j][i].has_value());
            EXPECT_EQ(game.duels[i][j]->points, -game.duels[j][i]->points);
            EXPECT_EQ(game.duels[i][j]->royaltyDiff, -game.duels[j][i]->royaltyDiff);
            for (std::size_t r = 0; r < 3; ++r) EXPECT_EQ(game.duels[i][j]->rows[r], -game.duels[j][i]->rows[r]);
            sum += game.duels[i][j]->points;
        }
        EXPECT_EQ(nets[i], sum);
    }
}

}  // namespace zv::pineappletest
