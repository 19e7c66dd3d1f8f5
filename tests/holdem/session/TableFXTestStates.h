#pragma once
// Hand-made table states for the effect tests: a table of `n` seats with
// chips, each seat named "Seat k", seen from `mySeat`, in the middle of a
// hand (seat 1 has acted), so a first state starts no deal.

#include "net/wire/TableState.h"

#include <string>
#include <vector>

namespace zv::testing {

inline TableState fxTable(GameMode mode, int n, std::optional<std::int64_t> mySeat = 0, std::int64_t hand = 1) {
    TableState state = TableState::initial(std::move(mode));
    for (int i = 0; i < n; ++i) {
        SeatInfo seat;
        seat.id = i;
        seat.name = "Seat " + std::to_string(i);
        seat.stack = 1000;
        seat.inHand = true;
        seat.hasCards = true;
        state.seats.push_back(seat);
    }
    state.seats[static_cast<std::size_t>(1 % n)].lastAction = "Call 20";
    state.mySeat = mySeat;
    state.handNumber = hand;
    state.smallBlind = 10;
    state.bigBlind = 20;
    state.phase = PhaseInfo::waiting(1);
    return state;
}

inline TableState fxCash(int n, std::optional<std::int64_t> mySeat = 0, std::int64_t hand = 1) {
    return fxTable(GameMode::cash(n), n, mySeat, hand);
}

inline std::vector<Card> fxBoard(std::size_t count) {
    const std::vector<Card> all{Card::parse("2c").value(), Card::parse("7d").value(), Card::parse("9h").value(),
                                Card::parse("Js").value(), Card::parse("Kc").value()};
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)};
}

}  // namespace zv::testing
