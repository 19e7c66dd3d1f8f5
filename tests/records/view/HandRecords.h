#pragma once
// Recorded Hold'em hands for the hand history tests: a three-seat table
// whose frames go from the deal to the river, in a store in memory.

#include "holdem/GameMode.h"
#include "records/HandHistory.h"

#include <cstdio>
#include <string>
#include <vector>

namespace zv::testing {

inline std::string handId(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012X", n);
    return text;
}

// The table at step `step` of a hand: the board grows from the flop on.
inline TableState handState(int step) {
    TableState state = TableState::initial(GameMode::cash(3));
    SeatInfo me;
    me.id = 0;
    me.name = "Ana";
    me.stack = 990 - step;
    me.inHand = true;
    me.cards = std::vector<Card>{{14, Suit::spades}, {13, Suit::spades}};
    me.hasCards = true;
    SeatInfo bot;
    bot.id = 1;
    bot.name = "Bo";
    bot.stack = 1500;
    bot.isBot = true;
    bot.hasCards = true;
    state.seats = {me, bot};
    state.mySeat = 0;
    const std::vector<Card> board{{2, Suit::hearts}, {9, Suit::clubs}, {11, Suit::diamonds}, {5, Suit::spades},
                                  {7, Suit::hearts}};
    const int shown = step < 2 ? 0 : std::min(5, step + 1);
    state.board.assign(board.begin(), board.begin() + shown);
    state.pot = 20 + 10 * step;
    state.handNumber = 7;
    state.smallBlind = 5;
    state.bigBlind = 10;
    return state;
}

// Hand `number` with `frames` steps captioned "Step 1", "Step 2", …
inline HandRecord handRecord(int number, int frames, bool favorite = false) {
    HandRecord record;
    record.id = handId(number);
    record.date = 788918400.0 + 3600.0 * number;
    record.handNumber = number;
    record.modeTitle = "Cash Game";
    record.smallBlind = 5;
    record.bigBlind = 10;
    record.holeCards = {{14, Suit::spades}, {13, Suit::spades}};
    record.net = 120;
    record.pot = 160;
    record.summary = "Won 120 with a pair of aces";
    for (int i = 0; i < frames; ++i) record.frames.push_back({handState(i), "Step " + std::to_string(i + 1)});
    record.favorite = favorite;
    return record;
}

}  // namespace zv::testing
