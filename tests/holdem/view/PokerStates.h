#pragma once
// Small table states for the poker screen's tests: a six-seat sit-and-go
// seen from seat 0, with helpers to set the few fields a case is about.

#include "holdem/GameMode.h"
#include "net/wire/TableState.h"

#include <cstdint>
#include <string>

namespace zv::testing {

inline TableState pokerState(GameMode mode = GameMode::sitAndGo(6), int seats = 6) {
    TableState s = TableState::initial(mode);
    for (int i = 0; i < seats; ++i) {
        SeatInfo seat;
        seat.id = i;
        seat.name = i == 0 ? "You" : "Bot " + std::to_string(i);
        seat.stack = 1000;
        seat.inHand = true;
        seat.hasCards = true;
        seat.isBot = i != 0;
        s.seats.push_back(seat);
    }
    s.mySeat = 0;
    s.handNumber = 1;
    s.smallBlind = 10;
    s.bigBlind = 20;
    s.handsUntilBlinds = 8;
    return s;
}

inline OptionsInfo raiseOptions(std::int64_t min, std::int64_t max, std::int64_t currentBet = 20,
                                std::int64_t call = 20, bool canCheck = false) {
    OptionsInfo o;
    o.canCheck = canCheck;
    o.callAmount = call;
    o.canRaise = true;
    o.minRaiseTo = min;
    o.maxRaiseTo = max;
    o.currentBet = currentBet;
    o.smallBlind = 10;
    return o;
}

// The viewer's turn with these options.
inline TableState myTurn(OptionsInfo options, TableState s = pokerState()) {
    s.phase = PhaseInfo::myTurn();
    s.options = options;
    return s;
}

}  // namespace zv::testing
