// The end of a hand: pots, the showdown and the awards.

#include "holdem/HoldemHand.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zv {

// Builds the main pot and side pots by peeling layers off the commitments. Each round takes the
// smallest remaining stake of a seat that can still win from everybody. Stakes of 50, 100 and 100
// give a pot of 150 for all three seats, then one of 100 for the last two.
std::vector<HoldemHand::Pot> HoldemHand::buildPots(const std::vector<std::int64_t>& committed,
                                                   const std::vector<bool>& out) {
    if (!expect(committed.size() == out.size(), "one out flag per committed amount")) return {};
    const std::size_t n = committed.size();

    std::vector<std::int64_t> inPlay(n);
    // Negative amounts count as nothing, so they cannot reduce a pot.
    for (std::size_t i = 0; i < n; ++i) inPlay[i] = std::max<std::int64_t>(committed[i], 0);

    std::vector<Pot> pots;
    for (;;) {
        const bool chipsLeft = std::any_of(inPlay.begin(), inPlay.end(), [](std::int64_t c) { return c > 0; });
        if (!chipsLeft) break;

        std::vector<int> eligible;
        for (std::size_t i = 0; i < n; ++i) {
            if (!out[i] && inPlay[i] > 0) eligible.push_back(static_cast<int>(i));
        }

        if (eligible.empty()) {
            // Only chips of seats that cannot win are left: they go to the last
            // pot. When no pot exists yet (nobody who can win put anything in,
            // which only a table without blinds allows) they form one pot for
            // every seat still able to win.
            std::int64_t rest = 0;
            for (std::int64_t& chips : inPlay) {
                rest = addChips(rest, chips);
                chips = 0;
            }
            if (pots.empty()) {
                Pot pot;
                pot.amount = rest;
                for (std::size_t i = 0; i < n; ++i) {
                    if (!out[i]) pot.eligible.push_back(static_cast<int>(i));
                }
                pots.push_back(std::move(pot));
            } else {
                // If a seat that is out put in 100 and the only live seat 60, the first layer is
                // 120 and the remaining 40 join it here.
                pots.back().amount = addChips(pots.back().amount, rest);
            }
            break;
        }

        // The level is above zero and empties at least one eligible seat, so every round makes
        // progress and the loop ends.
        std::int64_t level = inPlay[static_cast<std::size_t>(eligible.front())];
        for (int seat : eligible) level = std::min(level, inPlay[static_cast<std::size_t>(seat)]);

        Pot pot;
        for (std::int64_t& chips : inPlay) {
            // Seats that are out pay into the layer too, but no more than they have left.
            const std::int64_t taken = std::min(level, chips);
            chips -= taken;
            pot.amount = addChips(pot.amount, taken);
        }
        pot.eligible = std::move(eligible);
        pots.push_back(std::move(pot));
    }
    return pots;
}

void HoldemHand::showdown(bool wentToShowdown) {
    const int n = seatCount();
    if (wentToShowdown) {
        // When betting ends early the missing board cards are dealt now; the loop also stops if no
        // card can be dealt.
        while (board.size() < 5 && dealCardTo(board)) {
        }
        street = Street::showdown;
    }
    toAct.reset();

    std::vector<std::int64_t> committed(static_cast<std::size_t>(n));
    std::vector<bool> out(static_cast<std::size_t>(n));
    for (const Seat& seat : seats) {
        // Seat ids serve as indices throughout, so they must lie in 0 … n − 1.
        committed[static_cast<std::size_t>(seat.id)] = seat.committed;
        out[static_cast<std::size_t>(seat.id)] = !seat.isContender();
    }
    const std::vector<Pot> pots = buildPots(committed, out);

    HandResult outcome;
    outcome.wentToShowdown = wentToShowdown;
    std::vector<std::uint32_t> scores(static_cast<std::size_t>(n), 0);
    if (wentToShowdown) {
        // The board is complete unless the deck was tampered with; the
        // evaluator needs all five cards for the two-card games.
        const bool boardComplete = expect(board.size() == 5, "the board is complete at a showdown");
        for (const Seat& seat : seats) {
            if (!seat.isContender()) continue;
            const HandValue value = boardComplete ? variantEvaluate(seat.hole, board, variant) : HandValue{0};
            outcome.shown[seat.id] = value;
            scores[static_cast<std::size_t>(seat.id)] = value.score;
        }
    }

    // Position from the seat after the button round to the button itself.
    const auto position = [this, n](int seat) { return ((seat - button - 1) % n + n) % n; };

    std::vector<std::int64_t> payout(static_cast<std::size_t>(n), 0);
    std::vector<std::int64_t> winnings(static_cast<std::size_t>(n), 0);
    for (const Pot& pot : pots) {
        std::vector<int> winners;
        if (wentToShowdown) {
            std::uint32_t best = 0;
            // Scores are compared only within the pot's eligible seats, so a short stack with the
            // best hand wins just the layers it paid into. If the board is incomplete all scores
            // are 0 and the pot is split.
            for (int seat : pot.eligible) best = std::max(best, scores[static_cast<std::size_t>(seat)]);
            for (int seat : pot.eligible) {
                if (scores[static_cast<std::size_t>(seat)] == best) winners.push_back(seat);
            }
        } else {
            winners = pot.eligible;
        }

        if (!winners.empty()) {
            const auto count = static_cast<std::int64_t>(winners.size());
            const std::int64_t share = pot.amount / count;
            // Chips that do not divide go one each to the first winners after the button: 101
            // between two gives 51 and 50.
            std::int64_t oddChips = pot.amount - share * count;
            std::vector<int> byPosition = winners;
            std::sort(byPosition.begin(), byPosition.end(),
                      [&position](int a, int b) { return position(a) < position(b); });
            // A showdown pot with a single eligible seat had no rival for it. Its chips are paid
            // out but kept out of the winnings, so no win is announced for them.
            const bool uncontested = wentToShowdown && pot.eligible.size() == 1;
            for (int seat : byPosition) {
                std::int64_t chips = share;
                if (oddChips > 0) {
                    ++chips;
                    --oddChips;
                }
                payout[static_cast<std::size_t>(seat)] = addChips(payout[static_cast<std::size_t>(seat)], chips);
                if (!uncontested) {
                    winnings[static_cast<std::size_t>(seat)] =
                        addChips(winnings[static_cast<std::size_t>(seat)], chips);
                }
            }
        }
        outcome.awards.push_back(PotAward{pot.amount, pot.eligible, winners});
    }

    // Bets are cleared for every seat, including those skipped below; committed stays because the
    // net result needs it.
    for (Seat& seat : seats) seat.bet = 0;
    for (Seat& seat : seats) {
        if (!seat.inHand) continue;
        const auto i = static_cast<std::size_t>(seat.id);
        seat.stack = addChips(seat.stack, payout[i]);
        // The net counts the seat's own chips: 100 committed and 150 paid out is +50, and a loser
        // shows −100.
        outcome.net[seat.id] = subtractChips(payout[i], seat.committed);
        if (winnings[i] > 0) events.push_back(HandEvent::won(seat.id, winnings[i]));
    }
    result = std::move(outcome);
}

}  // namespace zv
