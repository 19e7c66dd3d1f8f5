#pragma once
// One hand of Pineapple open-face for two or three seats, as a plain value.
//
// Seats build their boards card by card: five cards placed in round 0, then
// four rounds of three cards of which two are placed and one is thrown away,
// until every board holds 3/5/5 cards. A seat in Fantasyland receives
// fourteen cards at the deal, acts before anyone else and sets thirteen of
// them in one turn, throwing the fourteenth away. Regular turns start with
// the seat after the button; each later round starts with the seat after the
// one that acted last. When every seat is done the hand settles: every
// ordered pair of seats is an open-face duel, and each seat's net is the sum
// of its duels (the nets sum to zero).
//
// Every operation that answers a flag changes the game only when it answers
// true; a seat outside the seats is refused the same way. The value knows no
// clocks or screens and has no JSON form; the next hand is a new value.

#include "core/Card.h"
#include "games/chinesepoker/CP.h"
#include "games/chinesepoker/OFC.h"

#include <cstdint>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

namespace zv {

class PineappleGame {
public:
    // Cards placed in round 0 and in each later round.
    static constexpr std::size_t kFirstStreetCards = 5;
    static constexpr std::size_t kLaterStreetCards = 3;
    static constexpr std::size_t kFantasylandCards = 14;
    static constexpr std::int64_t kLastRound = 4;

    struct Placement {
        Card card;
        CP::Row row = CP::Row::front;

        friend bool operator==(const Placement&, const Placement&) = default;
    };

    struct Seat {
        CP::Arrangement rows;                  // the board, growing up to 3/5/5
        std::vector<Card> pending;             // dealt, not yet placed or thrown away
        std::vector<Card> discards;            // thrown away this hand
        std::vector<Placement> placedThisTurn;  // in the order they were placed
        bool fantasyland = false;              // plays this hand in Fantasyland
        bool done = false;                     // the board holds all thirteen cards
        std::int64_t discardsDue = 0;          // pending cards still to throw away this turn

        // Compares the board, the pending cards, the discards and the two
        // flags; what was placed this turn and the discards still due are
        // left out.
        friend bool operator==(const Seat& a, const Seat& b) noexcept;
    };

    std::int64_t players = 0;  // 2 or 3
    std::int64_t button = 0;   // the dealer's seat
    std::vector<Seat> seats;
    Deck deck;  // the cards not yet dealt; cards are drawn from its end
    std::int64_t round = 0;  // 0 for the five cards, then 1…4
    std::set<std::int64_t> acted;  // seats that received their cards this round
    std::optional<std::int64_t> turn;  // absent once settled
    std::optional<std::vector<std::int64_t>> result;  // each seat's net once settled
    // Entry [i][j]: seat i's board against seat j's; the diagonal absent.
    // Empty until settled.
    std::vector<std::vector<std::optional<OFC::Duel>>> duels;

    // A new hand. `fantasylandFlags` holds one flag per seat (a shorter list
    // leaves the remaining seats out of Fantasyland, extra flags are
    // ignored). Fantasyland seats take fourteen cards each in seat order,
    // then the first to act is chosen (a Fantasyland seat, else the seat
    // after the button, which takes its five cards). `deck` is left holding
    // the cards not dealt yet. Nothing (and the deck unchanged) for a player
    // count other than 2 or 3, a button outside the seats, or a deck with
    // fewer cards than the whole hand needs (14 per Fantasyland seat, 17 per
    // other seat).
    static std::optional<PineappleGame> deal(std::int64_t players, std::int64_t button,
                                             const std::vector<bool>& fantasylandFlags, Deck& deck);

    // The number of cards a hand with these seats draws from the deck.
    static std::size_t cardsNeeded(std::int64_t players, const std::vector<bool>& fantasylandFlags) noexcept;

    // The seat with the turn moves one of its pending cards to the end of a
    // row. Refused when it is not the seat's turn, the card is not pending,
    // the row is full, or the seat holds no more pending cards than it must
    // still throw away.
    bool place(const Card& card, CP::Row row, std::int64_t seat);

    // A card placed during the current turn goes back to the end of the
    // pending cards. Cards placed in earlier turns stay.
    bool takeBack(const Card& card, std::int64_t seat);

    // A pending card is thrown away when the seat still owes a discard. A
    // thrown card does not come back.
    bool throwAway(const Card& card, std::int64_t seat);

    // The seat with the turn ends it once nothing is pending; the next seat
    // receives its cards, or the hand settles.
    bool finishTurn();

    // Whether each seat plays the next hand in Fantasyland: a seat there now
    // stays on front trips, back quads or a back straight flush; any other
    // seat enters with front trips or a front pair of queens or better. A
    // board that fouls (or is incomplete) never does.
    std::vector<bool> nextFantasyland() const;

    // What the seat knows of the cards: every seat's rows, its own pending
    // cards and its own discards. Empty for a seat outside the seats.
    std::unordered_set<Card> seenCards(std::int64_t seat) const;

    bool isSettled() const noexcept { return result.has_value(); }

private:
    bool hasTurn(std::int64_t seat) const noexcept;
    // Gives the turn to the next seat (see the .cpp) and deals its cards,
    // or settles the hand.
    void advance(std::int64_t from, bool start);
    void settle();
};

}  // namespace zv
