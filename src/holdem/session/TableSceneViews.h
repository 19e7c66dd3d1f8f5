#pragma once
// What the poker table scene draws of one seat and of the table's middle,
// derived from one viewer's TableState. Every size is in seat units (u);
// the views multiply by the unit they are given.
//
// A seat shows its cards fanned above the avatar, the avatar with its turn
// mark and dealer button, and the name box with the chip line and a badge
// ("WINNER" or the last action). The middle shows the banner or the pot,
// the board and the pot's chips.
//
// States may come from a host on another device, so cards are checked
// before anything is drawn of them: a seat whose hand has the wrong number
// of cards for the variant, a card that is not in the variant's deck, or a
// card that also lies elsewhere in that hand or on the board draws no cards
// and picks out nothing; a board with more than five cards, a foreign card
// or a repeated card draws as empty places. The evaluator only ever sees
// hands that passed these checks.

#include "core/Card.h"
#include "net/wire/TableState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::scene {

// The turn mark behind a seat's avatar.
enum class TurnMark { none, ring, glow, winner };
// The badge on the lower edge of a seat's name box.
enum class SeatBadge { none, winner, fold, allIn, check, bet };
// What the chip line says.
enum class ChipLine { stack, allIn, place, out };

struct SeatLook {
    bool isMe = false;
    bool isTurn = false;
    bool revealed = false;    // the hand is over and the seat's cards are shown
    bool showsAllIn = false;  // "ALL IN" instead of the chip count
    bool localHuman = false;  // the viewer's own seat, not played by the computer
    bool out = false;
    bool folded = false;
    bool isBot = false;
    bool isWinner = false;
    bool dealerButton = false;

    double height = 0.66;     // H
    double cardWidth = 0.44;  // w
    double reach = 0.16;      // g: how far the cards reach below the seat box's top
    double opacity = 1;

    // The cards layer: nothing when `cardsShown` is false (an empty space
    // `emptyHeight` card widths high); otherwise `faces` face up, or `backs`
    // face-down cards when the seat's cards are hidden.
    bool cardsShown = false;
    double emptyHeight = 1.4;
    std::vector<Card> faces;
    int backs = 0;
    double fanScale = 1;          // w' / w: the local seat's cards shrink from three on
    double overlap = 0;           // neighbours overlap by this share of a card
    double tilt = 0;              // degrees between neighbouring cards
    std::vector<double> offsets;  // per card: down (+) or up (−), in card widths
    std::vector<bool> highlighted;
    std::vector<bool> dimmed;

    // The local seat's hand name ("Two Pair, …"), empty for none.
    std::string handName;

    ChipLine chipLine = ChipLine::stack;
    std::int64_t place = 0;  // for ChipLine::place

    SeatBadge badge = SeatBadge::none;
    std::string lastAction;  // the English action text the badge shows

    TurnMark turnMark = TurnMark::none;
    std::int64_t secondsLeft = 0;  // for TurnMark::ring
    std::int64_t turnTotal = 0;    // T: the state's turn total, else the turn limit
};

// The look of the seat at `index` of `state`'s seats; a default look for an
// index outside them. `turnLimit` is the turn length used when the state
// carries no turn total.
SeatLook seatLook(const TableState& state, std::int64_t index, std::int64_t turnLimit = 45);

struct CentreLook {
    std::vector<std::string> banner;  // shown unchanged; the pot when empty
    std::int64_t pot = 0;
    std::vector<Card> board;  // the cards on show, in order
    std::vector<bool> highlighted;
    std::vector<bool> dimmed;
};

// The middle of the table; `shownBoard` is how many board cards the effects
// model lets be seen (all of them without a model).
CentreLook centreLook(const TableState& state, std::optional<std::int64_t> shownBoard);

// The state's board when it can lie on a table of its variant (at most five
// cards of the deck, none twice); empty otherwise.
std::vector<Card> checkedBoard(const TableState& state);

// The seat's cards when they can be shown: the variant's number of hole
// cards, all of its deck, none twice and none on the checked board.
std::optional<std::vector<Card>> checkedHole(const TableState& state, std::int64_t index);

}  // namespace zv::scene
