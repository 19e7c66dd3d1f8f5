#pragma once
// Deals for the Shengji deal-state tests: seeded whole deals taken to a given
// phase, and small positions in play built field by field.

#include "ShengjiTestSupport.h"
#include "core/SeededGenerator.h"
#include "games/shengji/ShengjiGame.h"
#include "games/shengji/ShengjiRandomPlay.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace zv::shengji {

inline void PrintTo(const ShengjiGame::Declaration& d, std::ostream* out) {
    *out << "Declaration{seat " << d.seat << ", kind " << static_cast<int>(d.kind) << ", suit "
         << (d.suit ? std::to_string(suitRaw(*d.suit)) : std::string("none")) << "}";
}

inline void PrintTo(PlayCheck code, std::ostream* out) { *out << "PlayCheck " << static_cast<int>(code); }

inline void PrintTo(const ShengjiPlayResult& result, std::ostream* out) {
    *out << "PlayResult{kind " << static_cast<int>(result.kind) << ", code " << static_cast<int>(result.code) << ", "
         << result.tried.size() << " tried, " << result.forced.size() << " forced}";
}

namespace testing {

// The shuffled deck of a seed.
inline std::vector<Card> shuffledDeck(std::uint64_t seed) {
    std::vector<Card> deck = shengjiDeck();
    SeededGenerator rng(seed);
    shuffleSeeded(deck, rng);
    return deck;
}

// A new deal; a refused argument stops the test program.
inline ShengjiGame newDeal(const std::vector<Card>& deck, std::array<std::int64_t, 2> levels,
                           std::optional<std::int64_t> banker, std::int64_t fallback) {
    auto game = ShengjiGame::init(deck, levels, banker, fallback);
    if (!game) std::abort();
    return *game;
}

inline void dealAll(ShengjiGame& game) {
    while (game.dealNextCard()) {
    }
}

// A deck whose stock gives each seat the listed cards first (dealing from
// seat `start`), so that a test can choose the level cards and jokers a seat
// holds. The hands are filled up in seat order with cards that are neither
// jokers nor of rank `level` while such cards last; the kitty gets the last 8.
// `wanted[s]` holds at most 25 cards.
inline std::vector<Card> deckDealing(const std::array<std::vector<Card>, 4>& wanted, std::int64_t level = 7,
                                     std::int64_t start = 0) {
    std::vector<Card> rest = shengjiDeck();
    for (const auto& cardsOfSeat : wanted) {
        if (!removeCardsOnce(rest, cardsOfSeat)) std::abort();
    }
    std::stable_partition(rest.begin(), rest.end(), [level](const Card& c) { return c.rank != level && c.rank < 15; });
    std::array<std::vector<Card>, 4> hands = wanted;
    for (auto& hand : hands) {
        while (hand.size() < kHandSize) {
            hand.push_back(rest.front());
            rest.erase(rest.begin());
        }
    }
    std::vector<Card> deck;
    for (std::size_t i = 0; i < kHandSize; ++i)
        for (std::int64_t j = 0; j < 4; ++j) deck.push_back(hands[static_cast<std::size_t>((start + j) % 4)][i]);
    deck.insert(deck.end(), rest.begin(), rest.end());  // the kitty
    return deck;
}

// A position in play, built field by field: the hands, the banker leading,
// `level` and `trump`, 8 cards of no points in the bottom. Not a whole deal:
// only the play operations are meant to run on it.
inline ShengjiGame inPlay(std::int64_t level, std::optional<Suit> trump, std::int64_t banker,
                          const std::array<std::string, 4>& handCodes, std::string_view bottomCodes = "") {
    ShengjiGame game;
    game.teamLevel = {level, level};
    game.level = level;
    game.trump = trump;
    game.bankerSeat = banker;
    game.fallbackSeat = banker;
    game.dealStart = banker;
    game.turn = banker;
    game.phase = ShengjiGame::Phase::playing;
    game.dealt = 100;
    for (std::size_t s = 0; s < 4; ++s) game.hands[s] = cards(handCodes[s]);
    game.bottom = bottomCodes.empty() ? std::vector<Card>(8, Card{3, Suit::clubs}) : cards(bottomCodes);
    game.kitty = game.bottom;
    return game;
}

// Copies of each card in a list, by Card::id (cards of the pack only).
inline std::array<int, 60> countsById(const std::vector<Card>& list) {
    std::array<int, 60> counts{};
    for (const Card& c : list) {
        if (!c.isPlayingCard()) std::abort();
        counts[static_cast<std::size_t>(c.id())] += 1;
    }
    return counts;
}

// The first position of a seeded random deal (banker 3 unless none, levels
// [4, 7]) at which `when` holds; a deal that never gets there stops the test
// program.
inline ShengjiGame reached(std::uint64_t seed, const std::function<bool(const ShengjiGame&)>& when,
                           std::optional<std::int64_t> banker = 3) {
    ShengjiGame game = newDeal(shuffledDeck(seed), {4, 7}, banker, banker.value_or(1));
    if (when(game)) return game;
    std::optional<ShengjiGame> found;
    SeededGenerator rng(seed);
    playOutRandomly(game, rng, [&](const ShengjiGame& now) {
        if (!found && when(now)) found = now;
    });
    if (!found) std::abort();
    return *found;
}

// A seeded deal after a declaring phase in which nobody declared.
inline ShengjiGame undeclared(std::uint64_t seed, std::optional<std::int64_t> banker) {
    ShengjiGame game = newDeal(shuffledDeck(seed), {4, 7}, banker, banker.value_or(1));
    dealAll(game);
    if (!game.finishDeclaring()) std::abort();
    return game;
}

inline bool inPhase(const ShengjiGame& game, ShengjiGame::Phase phase) { return game.phase == phase; }

inline std::string dumped(const ShengjiGame& game) { return nlohmann::json(game).dump(); }

}  // namespace testing
}  // namespace zv::shengji
