#pragma once
// One Twenty-One round at one table, as a plain value: the seats' hands
// against the dealer, from the deal through insurance, the players' decisions
// and the dealer's play to the settled result of every hand. No timing, chips
// or screen: the table takes the stakes, starts a round from them, feeds it the
// decisions and pays out from `results` and `insuranceNet`.
//
// House rules:
// - the dealer takes a hole card and peeks for blackjack: at once when the up
//   card counts 10, after insurance when it is an ace; nobody acts against a
//   dealer blackjack;
// - insurance is offered only against an ace, costs half the first hand's bet
//   rounded down and pays 2 to 1;
// - the dealer stands on every 17, soft 17 included;
// - a natural (two cards making 21, not from a split) pays 3 to 2 rounded down;
// - double on any first two cards, also after a split;
// - split two cards of equal value, up to four hands a seat; split aces take
//   one card each and nothing more;
// - surrender (losing half the bet, rounded down) on the first two cards of a
//   hand that did not come from a split.
//
// Calling order: start; while the phase is `insurance`, answerInsurance once
// per seat that bet; while it is `playing`, legalActions and apply for the
// hand it names; once `settled`, results and insuranceNet per seat. An action
// or answer that does not fit the moment changes nothing. The dealer's turn
// runs inside the operation that ends the players' turns, so a round is never
// left in the `dealer` phase.
//
// A round started with no positive wager has nobody to ask: it deals the
// dealer's two cards and settles at once, whatever the up card.
//
// Chip arithmetic saturates at the 64-bit limits, so no bet can overflow.

#include "games/twentyone/BlackjackHands.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zv::twentyone {

struct BlackjackRound {
    struct Phase {
        enum class Kind { insurance, playing, dealer, settled };
        Kind kind = Kind::insurance;
        std::int64_t seat = 0;  // playing only
        std::int64_t hand = 0;  // playing only

        static Phase insurance() noexcept { return {Kind::insurance, 0, 0}; }
        static Phase playing(std::int64_t seat, std::int64_t hand) noexcept { return {Kind::playing, seat, hand}; }
        static Phase dealer() noexcept { return {Kind::dealer, 0, 0}; }
        static Phase settled() noexcept { return {Kind::settled, 0, 0}; }

        bool is(Kind k) const noexcept { return kind == k; }

        // Equal when the case and, for `playing`, seat and hand are equal.
        friend bool operator==(const Phase& a, const Phase& b) noexcept;
    };

    // At most this many cards of the shoe are kept as `shoeTop`.
    static constexpr std::size_t kShoeTopSize = 80;

    std::vector<BJSeat> seats;   // one per wager, by seat number
    std::vector<Card> dealer;    // the up card first, then the hole card and any draws
    bool holeHidden = true;
    Phase phase;
    BJShoe shoe;                 // the round's own copy, minus every card dealt
    std::vector<std::int64_t> dealOrder;  // the opening deal: seat numbers, -1 for the dealer
    std::vector<BJEvent> history;         // every accepted answer and action, in order
    std::vector<Card> shoeTop;            // the next cards when the round started, first dealt first
    std::vector<std::int64_t> wagers;     // the stakes it was started from; 0 or less sits out

    // Deals a new round: two passes of one card to each betting seat in seat
    // order and then one to the dealer.
    static BlackjackRound start(std::vector<std::int64_t> wagers, BJShoe shoe);

    // The first open hand from seat `from` on (never an earlier seat).
    std::optional<std::pair<std::int64_t, std::int64_t>> nextOpenHand(std::int64_t from) const;

    // What the hand may do now: empty unless it is the hand to act and open;
    // otherwise hit and stand, then on exactly two cards double, split (equal
    // values, fewer than four hands, not split aces) and surrender (not from a
    // split).
    std::vector<BJAction> legalActions(std::int64_t seat, std::int64_t hand) const;

    // Records and carries out a legal action and moves the turn on. Returns
    // the cards it dealt (none for stand and surrender, two for a split);
    // an action that is not legal returns nothing and changes nothing.
    std::vector<Card> apply(BJAction action, std::int64_t seat, std::int64_t hand);

    // Records the seat's answer to the insurance offer; ignored outside the
    // insurance phase, for a seat that answered already or for no seat of the
    // round. After the last answer the dealer peeks (closeInsurance).
    void answerInsurance(std::int64_t seat, bool take);
    void closeInsurance();
    // Turns the hole card and, while some hand is live, draws to 17 or more.
    void playDealer();

    // Exactly two dealer cards making 21.
    bool dealerHasBlackjack() const noexcept;

    // One result per hand of the seat once settled; empty before, and for no
    // seat of the round.
    std::vector<BJResult> results(std::int64_t seat) const;
    // The insurance result once settled: twice the stake against a dealer
    // blackjack, otherwise minus the stake; 0 without a positive stake.
    std::int64_t insuranceNet(std::int64_t seat) const noexcept;
    // The seat's whole result: its hands' nets plus its insurance result.
    std::int64_t seatNet(std::int64_t seat) const;

    friend bool operator==(const BlackjackRound&, const BlackjackRound&) = default;

private:
    const BJHand* handAt(std::int64_t seat, std::int64_t hand) const noexcept;
    BJHand* handAt(std::int64_t seat, std::int64_t hand) noexcept;
    // `playing` at the next open hand from `from`, or the dealer's turn.
    void moveTurnFrom(std::int64_t from);
};

}  // namespace zv::twentyone
