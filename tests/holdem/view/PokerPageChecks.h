#pragma once
// What a person can check on a page of the poker screen: the chips on the
// table add up to the chips the sit-and-go started with, the pot to what the
// seats put in, every action label fits the seat's bet, and every hand name
// is the one the evaluator gives the cards shown.

#include "holdem/Coach.h"
#include "holdem/HandValue.h"
#include "holdem/session/TableText.h"
#include "net/wire/TableState.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::testing {

inline bool handSettled(const TableState& s) {
    return s.phase.kind == PhaseInfo::Kind::handOver || s.phase.kind == PhaseInfo::Kind::gameOver;
}

inline std::string describeCards(const std::vector<Card>& hole, const std::vector<Card>& board) {
    if (board.size() < 3) return preflopHandName(hole, false);
    std::vector<Card> all = hole;
    all.insert(all.end(), board.begin(), board.end());
    return HandValue::localizedDescription(HandValue::evaluate(all).score);
}

// The small and big blind seats of the hand: the first two seats dealt in
// after the button, or heads-up the button and the other seat.
inline std::pair<std::int64_t, std::int64_t> blindSeats(const TableState& s) {
    const auto n = static_cast<std::int64_t>(s.seats.size());
    const auto dealtIn = [&](std::int64_t seat) { return s.seats[static_cast<std::size_t>(seat % n)].inHand; };
    const auto next = [&](std::int64_t from) {
        for (std::int64_t step = 1; step <= n; ++step)
            if (dealtIn(from + step)) return (from + step) % n;
        return from;
    };
    const auto count = std::count_if(s.seats.begin(), s.seats.end(), [](const SeatInfo& seat) { return seat.inHand; });
    const std::int64_t small = count == 2 && dealtIn(s.button) ? s.button : next(s.button);
    return {small, next(small)};
}

// Every way the page does not add up, one line each; empty when it does.
// `dealt`, when given, holds each seat's chips as this hand was dealt.
inline std::vector<std::string> pageProblems(const TableState& s,
                                             const std::optional<std::vector<std::int64_t>>& dealt = std::nullopt) {
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& what) { problems.push_back(what); };
    const bool settled = handSettled(s);
    const auto seatName = [&](std::size_t i) { return s.seats[i].name + " (seat " + std::to_string(i) + ")"; };

    // Chips in play: the stacks, and the pot until it is paid out.
    const std::int64_t tableChips =
        static_cast<std::int64_t>(s.mode.startingChips()) * static_cast<std::int64_t>(s.seats.size());
    std::int64_t chips = settled ? 0 : s.pot;
    for (const SeatInfo& seat : s.seats) chips += seat.stack;
    if (chips != tableChips)
        problem("chips in play " + std::to_string(chips) + ", the table started with " + std::to_string(tableChips));

    // The pot is what the seats put in, and what is paid out of it.
    // Once paid out, a seat put in what its stack lost plus what it won (a
    // bet nobody called comes back without counting as won: none of the
    // scripted hands has one).
    if (dealt && dealt->size() == s.seats.size()) {
        std::int64_t putIn = 0;
        for (std::size_t i = 0; i < s.seats.size(); ++i) {
            const SeatInfo& seat = s.seats[i];
            const std::int64_t seatPutIn = (*dealt)[i] - seat.stack + (settled ? seat.won : 0);
            if (!settled && seatPutIn < seat.bet)
                problem(seatName(i) + " bets " + std::to_string(seat.bet) + " but put in " + std::to_string(seatPutIn));
            putIn += seatPutIn;
        }
        if (putIn != s.pot) problem("pot " + std::to_string(s.pot) + ", the seats put in " + std::to_string(putIn));
        if (settled && s.myResult && s.mySeat) {
            const auto me = static_cast<std::size_t>(*s.mySeat);
            const std::int64_t net = s.seats[me].stack - (*dealt)[me];
            if (s.myResult->net != net)
                problem("my result nets " + std::to_string(s.myResult->net) + ", my stack moved by " +
                        std::to_string(net));
        }
    }
    if (settled) {
        std::int64_t won = 0;
        for (const SeatInfo& seat : s.seats) won += seat.won;
        if (won > s.pot) problem("the winners take " + std::to_string(won) + " from a pot of " + std::to_string(s.pot));
        if (s.myResult && s.myResult->pot != s.pot)
            problem("my result's pot " + std::to_string(s.myResult->pot) + ", the table's " + std::to_string(s.pot));
    }

    // Action labels against the bets of this street.
    const bool preflop = s.board.empty() && !settled;
    const auto [small, big] = blindSeats(s);
    const auto blindOf = [&, small = small, big = big](std::size_t i) -> std::int64_t {
        if (!preflop) return 0;
        if (static_cast<std::int64_t>(i) == small) return s.smallBlind;
        if (static_cast<std::int64_t>(i) == big) return s.bigBlind;
        return 0;
    };
    for (std::size_t i = 0; i < s.seats.size(); ++i) {
        const SeatInfo& seat = s.seats[i];
        const std::string label = seat.lastAction.value_or("");
        if (label == "Fold") {
            if (!seat.folded) problem(seatName(i) + " reads Fold but has not folded");
            continue;
        }
        if (seat.folded && !label.empty()) problem(seatName(i) + " folded but reads " + label);
        if (settled) continue;  // the bets went into the pot; the labels of the last street stay
        const bool otherMatches = std::any_of(s.seats.begin(), s.seats.end(), [&](const SeatInfo& other) {
            return &other != &seat && other.bet >= seat.bet;
        });
        if (const auto to = parseAmountAfter(label, "Raise to ")) {
            if (seat.bet != *to)
                problem(seatName(i) + " reads " + label + " with a bet of " + std::to_string(seat.bet));
        } else if (const auto called = parseAmountAfter(label, "Call ")) {
            if (seat.bet < *called + blindOf(i) || !otherMatches)
                problem(seatName(i) + " reads " + label + " with a bet of " + std::to_string(seat.bet));
        } else if (parseAmountAfter(label, "All-in ")) {
            if (!seat.allIn || seat.stack != 0) problem(seatName(i) + " reads " + label + " but is not all in");
        } else if (label.empty() && seat.bet > 0 && seat.bet != blindOf(i) && !seat.allIn) {
            problem(seatName(i) + " bets " + std::to_string(seat.bet) + " without an action or a blind");
        }
    }

    // Hand names: the winners' lines, the player's hand and the coach.
    for (std::size_t i = 0; i < s.seats.size(); ++i) {
        const SeatInfo& seat = s.seats[i];
        if (!seat.isWinner || !seat.cards || s.board.size() != 5) continue;
        const std::string hand = describeCards(*seat.cards, s.board);
        const std::string line = s.mySeat && *s.mySeat == static_cast<std::int64_t>(i)
                                     ? text::youWinWith(seat.won, hand)
                                     : text::winsWith(seat.name, seat.won, hand);
        if (std::find(s.banner.begin(), s.banner.end(), line) == s.banner.end())
            problem("the banner lacks \"" + line + "\"");
    }
    const SeatInfo* me = s.mySeat ? &s.seats.at(static_cast<std::size_t>(*s.mySeat)) : nullptr;
    if (me && me->cards && !me->folded) {
        const std::string hand = describeCards(*me->cards, s.board);
        if (!s.myHandName.empty() && s.myHandName != hand)
            problem("my hand reads \"" + s.myHandName + "\", the cards make \"" + hand + "\"");
        // The coach's advice is made at the player's first turn of the hand
        // and kept for the rest of it.
        if (s.coach && s.board.empty() && s.coach->handName != hand)
            problem("the coach names \"" + s.coach->handName + "\", the cards make \"" + hand + "\"");
    }
    return problems;
}

// The problems, one per line, for a failure message.
inline std::string listed(const std::vector<std::string>& problems) {
    std::string all;
    for (const std::string& line : problems) all += "\n  " + line;
    return all;
}

}  // namespace zv::testing
