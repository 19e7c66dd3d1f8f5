#pragma once
// Card lists written as codes ("3c Td As sj bj", sj and bj the small and big
// joker) and seeded deals and whole games for the Dou Dizhu tests.

#include "../../core/CardCodes.h"
#include "../../core/CardPrinting.h"
#include "core/Card.h"
#include "core/Difficulty.h"
#include "core/SeededGenerator.h"
#include "games/doudizhu/DouDizhuChoice.h"
#include "games/doudizhu/DouDizhuGame.h"

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zv::doudizhu::testing {

// The cards of space-separated codes; a code that does not read stops the
// test program.
inline std::vector<Card> cards(std::string_view codes) { return test_support::cardsFromCodes(codes); }

// The combination the codes make; codes that make none stop the test program.
inline Combo combo(std::string_view codes) {
    auto made = classify(cards(codes));
    if (!made) std::abort();
    return *made;
}

inline std::vector<Card> sorted(std::string_view codes) {
    auto out = cards(codes);
    sortCards(out);
    return out;
}

// A deal from the full deck shuffled by `seed`, with the first bidder drawn
// from the same generator.
inline DouDizhuGame seededDeal(std::uint64_t seed) {
    std::vector<Card> deck = fullDeck();
    SeededGenerator rng(seed);
    shuffleSeeded(deck, rng);
    auto game = DouDizhuGame::deal(deck, static_cast<std::int64_t>(rng.nextBelow(3)));
    if (!game) std::abort();
    return *game;
}

// A deal in play with the given hands and landlord (not a dealt game: no
// dealt hands), highest bid `bid`, the landlord to lead.
inline DouDizhuGame inPlay(PerSeat<std::vector<Card>> hands, std::int64_t landlord, std::int64_t bid = 1) {
    DouDizhuGame game;
    game.hands = std::move(hands);
    for (auto& hand : game.hands) sortCards(hand);
    game.phase = Phase::playing;
    game.landlord = landlord;
    game.highestBid = bid;
    game.highestBidder = landlord;
    game.bids[static_cast<std::size_t>(landlord)] = bid;
    game.turn = landlord;
    return game;
}

// Plays a deal to its end with computer players at the given difficulties
// (by seat), drawing from `rng`; `afterEach` sees the game after every
// change. A deal all three pass on ends finished with needsRedeal.
inline void playOut(DouDizhuGame& game, const PerSeat<Difficulty>& levels, SeededGenerator& rng,
                    const std::function<void(const DouDizhuGame&)>& afterEach = {}) {
    while (game.phase != Phase::finished) {
        const Difficulty level = levels[static_cast<std::size_t>(game.turn)];
        if (game.phase == Phase::bidding) {
            game.bid(botBidSeeded(game, level, rng));
        } else if (const auto choice = suggestPlaySeeded(game, level, rng)) {
            if (!std::holds_alternative<Combo>(game.play(choice->cards))) std::abort();
        } else if (!game.pass()) {
            std::abort();  // a computer player passed while leading
        }
        if (afterEach) afterEach(game);
    }
}

}  // namespace zv::doudizhu::testing
