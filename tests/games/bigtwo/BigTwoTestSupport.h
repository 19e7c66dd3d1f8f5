#pragma once
// Card lists written as codes ("3c Td As") and seeded whole rounds for the
// Big Two tests.

#include "core/Card.h"
#include "core/SeededGenerator.h"
#include "games/bigtwo/BigTwoGame.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace zv::bigtwo::testing {

// The cards of space-separated codes; a code that does not read stops the test
// program, so a typo cannot shorten a hand silently.
inline std::vector<Card> cards(std::string_view codes) {
    std::size_t expected = 0;
    bool inWord = false;
    for (char c : codes) {
        if (c != ' ' && !inWord) ++expected;
        inWord = c != ' ';
    }
    auto out = Card::parseList(codes);
    if (out.size() != expected) std::abort();
    return out;
}

inline Card card(std::string_view code) { return cards(code).at(0); }

// A round dealt from the standard deck shuffled by `seed`.
inline BigTwoGame seededDeal(std::uint64_t seed) {
    std::vector<Card> deck = Card::standardDeck();
    SeededGenerator rng(seed);
    shuffleSeeded(deck, rng);
    auto game = BigTwoGame::deal(deck);
    if (!game) std::abort();
    return *game;
}

// A round in the middle of play, with the given hands (not a dealt round:
// no dealt hands, first play already made).
inline BigTwoGame midRound(std::array<std::vector<Card>, 4> hands, std::int64_t turn) {
    BigTwoGame game;
    game.hands = std::move(hands);
    for (auto& hand : game.hands) sortCardsBigTwoOrder(hand);
    game.turn = turn;
    game.isFirstPlay = false;
    game.plays = 1;
    game.leadPlayer = (turn + 3) % 4;
    return game;
}

}  // namespace zv::bigtwo::testing
