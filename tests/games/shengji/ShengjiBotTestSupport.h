#pragma once
// Positions for the computer player's follow and lead tests, built field by
// field so that exactly the chosen cards are unseen by the seat on turn.

#include "ShengjiGameTestSupport.h"
#include "core/SeededGenerator.h"
#include "games/shengji/ShengjiGame.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv::shengji::testing {

// A position as the seat on turn sees it: leading (no plays) or following. Every card of the two
// packs is in that seat's hand, in the trick, in the bottom, unseen by the
// seat, or played in an earlier trick: with `unseen` given exactly those
// cards are unseen and every other card was played before; without it
// `played` names the cards played before and all others are unseen. The
// unseen cards are dealt to the other hands, a seat known void in a card's
// class getting none of it while another seat can take it. The bottom is
// seen by the banker only.
struct BotSpot {
    std::string hand = {};                // the seat on turn's
    std::vector<std::string> plays = {};  // the trick so far, the lead first
    std::optional<std::string> unseen = {};
    std::string played = {};
    std::int64_t seat = 0;  // on turn
    std::optional<std::int64_t> banker = 1;
    std::vector<std::pair<std::int64_t, SJClass>> voids = {};
    std::int64_t level = 2;
    std::optional<Suit> trump = Suit::hearts;
    std::string bottom = {};
    std::size_t tricks = 0;  // finished tricks on record
};

inline ShengjiGame buildSpot(const BotSpot& spot) {
    ShengjiGame game;
    game.phase = ShengjiGame::Phase::playing;
    game.teamLevel = {spot.level, spot.level};
    game.level = spot.level;
    game.trump = spot.trump;
    game.bankerSeat = spot.banker;
    game.fallbackSeat = spot.banker.value_or(0);
    game.dealt = 100;
    game.turn = spot.seat;
    const SJRules rules = game.rules();

    std::vector<Card> rest = shengjiDeck();
    const auto take = [&rest](const std::vector<Card>& list) {
        if (!removeCardsOnce(rest, list)) std::abort();  // more than two copies of a card
    };
    game.hands[static_cast<std::size_t>(spot.seat)] = cards(spot.hand);
    take(cards(spot.hand));

    std::vector<Card> trick;
    const auto count = static_cast<std::int64_t>(spot.plays.size());
    for (std::int64_t i = 0; i < count; ++i) {
        const std::vector<Card> played = cards(spot.plays[static_cast<std::size_t>(i)]);
        game.plays.push_back({(spot.seat - count + i + 8) % 4, played});
        trick.insert(trick.end(), played.begin(), played.end());
    }
    take(trick);
    game.bottom = cards(spot.bottom);
    game.kitty = game.bottom;
    take(game.bottom);

    std::vector<Card> unseen;
    if (spot.unseen) {
        unseen = cards(*spot.unseen);
        take(unseen);
        game.playedCards = rest;
    } else {
        game.playedCards = cards(spot.played);
        take(game.playedCards);
        unseen = rest;
    }
    game.playedCards.insert(game.playedCards.end(), trick.begin(), trick.end());

    for (const auto& [seat, cls] : spot.voids) game.voids[static_cast<std::size_t>(seat)].insert(cls);
    std::size_t next = 0;
    for (const Card& card : unseen) {
        std::int64_t to = (spot.seat + 1) % 4;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::int64_t other = (spot.seat + 1 + static_cast<std::int64_t>((next + k) % 3)) % 4;
            if (!game.voids[static_cast<std::size_t>(other)].contains(rules.cardClass(card))) {
                to = other;
                break;
            }
        }
        game.hands[static_cast<std::size_t>(to)].push_back(card);
        ++next;
    }
    game.tricks.resize(spot.tricks);
    return game;
}

// Plays compared as sets of cards: the order inside a play does not matter.
inline std::vector<Card> sortedCards(std::vector<Card> list) {
    std::sort(list.begin(), list.end(), [](const Card& a, const Card& b) { return a.id() < b.id(); });
    return list;
}

inline std::vector<Card> sortedCodes(std::string_view codes) { return sortedCards(cards(codes)); }

// The deal with the cards `seat` cannot see dealt again among the other
// hands (and the bottom, unless the seat is the banker), each keeping its size.
inline ShengjiGame redealtUnseen(const ShengjiGame& game, std::int64_t seat, std::uint64_t seed) {
    ShengjiGame other = game;
    const bool banker = game.bankerSeat == seat;
    std::vector<Card> pool;
    for (std::int64_t s = 0; s < 4; ++s) {
        if (s == seat) continue;
        const auto& hand = game.hands[static_cast<std::size_t>(s)];
        pool.insert(pool.end(), hand.begin(), hand.end());
    }
    if (!banker) pool.insert(pool.end(), game.bottom.begin(), game.bottom.end());
    SeededGenerator rng(seed);
    shuffleSeeded(pool, rng);
    std::size_t at = 0;
    for (std::int64_t s = 0; s < 4; ++s) {
        if (s == seat) continue;
        for (Card& card : other.hands[static_cast<std::size_t>(s)]) card = pool[at++];
    }
    if (!banker) {
        for (Card& card : other.bottom) card = pool[at++];
    }
    return other;
}

}  // namespace zv::shengji::testing
