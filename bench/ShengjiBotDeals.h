#pragma once
// Shengji deals played by the computer player as a session plays them, for the
// decision benchmark (bench_shengji_bot) and the strength program
// (shengji-strength): the deal with a declaration asked of the receiving seat
// after every card and of each seat in the declaring phase, the trump named
// when nobody declared, the bottom buried and every play chosen, a refused
// play replaced by the fallback. Everything draws from seeded sources, so one
// seed gives one deal.

#include "core/Card.h"
#include "core/Difficulty.h"
#include "core/SeededGenerator.h"
#include "games/shengji/ShengjiBot.h"
#include "games/shengji/ShengjiGame.h"
#include "platform/base/Random.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zv::shengji::botdeals {

using Difficulties = std::array<Difficulty, kSeats>;

// A random source over a seeded generator; its copies draw from the one
// sequence.
inline RandomSource seededSource(std::uint64_t seed) {
    auto generator = std::make_shared<SeededGenerator>(seed);
    return [generator] { return generator->next(); };
}

// The 108 cards shuffled by a generator.
inline std::vector<Card> shuffledDeck(SeededGenerator& rng) {
    std::vector<Card> deck = shengjiDeck();
    shuffleSeeded(deck, rng);
    return deck;
}

// Asks the seat for a declaration and records it; whether one was recorded.
inline bool askDeclaration(ShengjiGame& game, std::int64_t seat, Difficulty difficulty, const RandomSource& random) {
    const auto made = ShengjiBot::chooseDeclaration(game, seat, difficulty, random);
    return made && game.declare(*made);
}

// From a new deal to the kitty phase: every card dealt with the receiving
// seat asked to declare, then the seats asked in turn in the declaring phase
// (again while somebody declares, at most four rounds), the end of declaring,
// and the trump named when nobody declared. False when the deal stops.
inline bool dealAndDeclare(ShengjiGame& game, const Difficulties& difficulty, const RandomSource& random) {
    while (game.phase == ShengjiGame::Phase::dealing) {
        const std::int64_t receiver = (game.dealStart + game.dealt) % kSeats;
        if (!game.dealNextCard()) return false;
        askDeclaration(game, receiver, difficulty[static_cast<std::size_t>(receiver)], random);
    }
    for (int round = 0; round < 4 && game.phase == ShengjiGame::Phase::declaring; ++round) {
        bool declared = false;
        for (std::int64_t seat = 0; seat < kSeats; ++seat) {
            declared = askDeclaration(game, seat, difficulty[static_cast<std::size_t>(seat)], random) || declared;
        }
        if (!declared) break;
    }
    if (game.phase == ShengjiGame::Phase::declaring && !game.finishDeclaring()) return false;
    if (game.phase == ShengjiGame::Phase::choosingTrump) {
        if (!game.bankerSeat) return false;
        if (!game.chooseTrump(ShengjiBot::chooseTrump(game, *game.bankerSeat))) return false;
    }
    return game.phase == ShengjiGame::Phase::kitty;
}

// The banker's bottom chosen and buried. False when the deal refuses it.
inline bool buryBottom(ShengjiGame& game, const Difficulties& difficulty, const RandomSource& random,
                       const ShengjiBot::SearchOptions& options = {}, ShengjiBot::SearchReport* report = nullptr) {
    if (game.phase != ShengjiGame::Phase::kitty || !game.bankerSeat) return false;
    const std::int64_t banker = *game.bankerSeat;
    const auto cards = ShengjiBot::chooseBury(game, banker, difficulty[static_cast<std::size_t>(banker)], random,
                                              options, report);
    return game.bury(cards);
}

// What one play did.
enum class PlayStep { chosen, fallback, stuck };

// The seat on turn plays its choice, or the fallback when the deal refuses it.
inline PlayStep playOne(ShengjiGame& game, const Difficulties& difficulty, const RandomSource& random,
                        const ShengjiBot::SearchOptions& options = {}, ShengjiBot::SearchReport* report = nullptr) {
    const std::int64_t seat = game.turn;
    const auto cards = ShengjiBot::choosePlay(game, difficulty[static_cast<std::size_t>(seat)], random, options, report);
    if (game.play(cards).kind != ShengjiPlayResult::Kind::refused) return PlayStep::chosen;
    const auto fallback = ShengjiBot::fallbackPlay(game);
    if (game.play(fallback).kind != ShengjiPlayResult::Kind::refused) return PlayStep::fallback;
    return PlayStep::stuck;
}

}  // namespace zv::shengji::botdeals
