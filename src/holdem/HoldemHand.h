#pragma once
// One hand of Texas Hold'em, Omaha or Short Deck, from the antes and blinds to
// the awards.
//
// The hand is a plain value. The table builds a fresh one for every deal
// (`HoldemHand::build`), calls `start` once, then `apply` once per decision
// until `result` is set; it reads the fields, `actionOptions` and the events
// the hand appends as things happen.
//
// Betting rules
// -------------
// * A seat "can act" when it was dealt in, has not folded and is not all-in; a
//   "contender" was dealt in and has not folded. "Scanning after seat s" visits
//   s+1, s+2, … round the table, s itself last.
// * Antes (Short Deck) come first: every seat in hand puts min(stack, ante) into
//   the pot. The ante counts in `committed` but never in `bet`, so it does not
//   help towards a call. Then the small and big blind are posted, each capped by
//   the stack. The bet to match is the big blind even when the big-blind seat
//   could post less.
// * Heads-up the button posts the small blind (or, when the button sits out, the
//   first seat in hand after it) and acts first before the flop; after the flop
//   the big blind acts first. With three or more seats the blinds are the two
//   seats in hand after the button, the first to act before the flop is the seat
//   after the big blind and after the flop the first seat after the button.
// * Hold'em and Short Deck are no limit. Omaha is pot limit: a raise may reach
//   at most the bet to match plus the call plus every chip already in the pot.
// * The smallest raise is the bet to match plus the last full raise of the
//   street (the big blind when there was none); an opening bet is at least the
//   big blind. A seat that cannot afford that may still raise all-in for less.
// * A full raise reopens the betting: every other seat that can act must answer
//   it and may raise again. A short all-in raise makes everybody answer the
//   extra chips, but seats that had already acted may then only call or fold;
//   a later full raise gives them back the right to raise.
// * Nothing a player sends is refused; an action that does not fit is turned
//   into the nearest one that does: a raise out of bounds is clamped, a raise
//   that is not allowed becomes a call (or a check when nothing is owed), a
//   check facing a bet becomes a fold and a call with nothing to call a check.
// * Streets nobody can bet on are dealt at once, so an all-in hand runs out to
//   the showdown inside the call that made it all-in.
//
// Pots and awards
// ---------------
// * The committed chips are cut into a main pot and side pots at every all-in
//   level; each pot can be won only by the contenders who reached its level.
//   Chips of folded seats above every contender's level join the last pot.
// * At a showdown each pot goes to its eligible seats with the best hand; a tie
//   splits it, and the odd chips go one each to the tied winners nearest the
//   button's left. Chips nobody else could contest (an uncalled bet) go back to
//   their owner without counting as won.
// * A hand that ends with one contender pays every pot to that seat, shows no
//   hands and counts all of it as won.
// * Chips are conserved: until the end each seat's stack plus committed equals
//   its stack when the hand was built, and the awards add up to every chip
//   committed. Chip arithmetic stops at the ends of the 64-bit range instead of
//   overflowing.

#include "core/Card.h"
#include "holdem/HandValue.h"
#include "holdem/PokerVariant.h"
#include "platform/base/Saturating.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zv {

// Chip sums that stop at the ends of the 64-bit range instead of overflowing.
constexpr std::int64_t addChips(std::int64_t a, std::int64_t b) noexcept { return saturatingAdd(a, b); }
constexpr std::int64_t subtractChips(std::int64_t a, std::int64_t b) noexcept { return saturatingSub(a, b); }

// ---------------------------------------------------------------------------
// Streets

enum class Street : int { preflop = 0, flop = 1, turn = 2, river = 3, showdown = 4 };

constexpr int streetRaw(Street street) noexcept { return static_cast<int>(street); }

// The street of raw value 0…4; nothing for any other integer.
std::optional<Street> streetFromRaw(std::int64_t raw) noexcept;

// "Preflop", "Flop", "Turn", "River", "Showdown", localised.
std::string title(Street street);

// JSON: the raw integer; anything but an integer 0…4 throws json::DecodeError.
void to_json(nlohmann::json& out, Street street);
void from_json(const nlohmann::json& in, Street& street);

// ---------------------------------------------------------------------------
// Betting actions

struct PokerAction {
    enum class Kind { fold, check, call, raise };

    Kind kind = Kind::fold;
    // For a raise: the total the seat's bet reaches on this street, not the
    // increment. Ignored for the other kinds.
    std::int64_t to = 0;

    static constexpr PokerAction fold() noexcept { return {Kind::fold, 0}; }
    static constexpr PokerAction check() noexcept { return {Kind::check, 0}; }
    static constexpr PokerAction call() noexcept { return {Kind::call, 0}; }
    static constexpr PokerAction raise(std::int64_t to) noexcept { return {Kind::raise, to}; }

    // Same kind, and the same total for raises.
    friend constexpr bool operator==(const PokerAction& a, const PokerAction& b) noexcept {
        return a.kind == b.kind && (a.kind != Kind::raise || a.to == b.to);
    }
};

// JSON: exactly one key naming the kind, holding an object: {"fold": {}},
// {"check": {}}, {"call": {}}, {"raise": {"to": 60}}. Decoding throws
// json::DecodeError with json::kInvalidNumberOfKeys unless the object holds
// exactly one of the four keys and nothing else, and when "raise" has no
// integer "to". The total is kept as sent; the hand bounds it when applied.
void to_json(nlohmann::json& out, const PokerAction& action);
void from_json(const nlohmann::json& in, PokerAction& action);

// The action in `value`, or nothing when it does not decode.
std::optional<PokerAction> decodePokerAction(const nlohmann::json& value);

// ---------------------------------------------------------------------------
// Seats

struct Seat {
    int id = 0;               // index at the table, equal to the position in `seats`
    std::string name;         // display name
    bool isHuman = false;     // a person, local or remote
    std::int64_t stack = 0;   // chips behind, not yet put in
    std::vector<Card> hole;   // hole cards in the order dealt
    std::int64_t bet = 0;     // put in on this street (blinds count, antes do not)
    std::int64_t committed = 0;  // put in during the whole hand, antes included
    bool folded = false;
    bool allIn = false;       // a post or a commitment left the stack at 0
    bool hasActed = false;    // acted since the street began or betting was reopened
    bool canRaise = true;     // may still raise in this betting round
    bool inHand = false;      // dealt into this hand (had chips when it was built)

    constexpr bool canAct() const noexcept { return inHand && !folded && !allIn; }
    constexpr bool isContender() const noexcept { return inHand && !folded; }

    friend bool operator==(const Seat&, const Seat&) = default;
};

// ---------------------------------------------------------------------------
// What happened

struct HandEvent {
    // Once, at the start: the chips the two blind seats actually posted.
    struct Blinds {
        std::int64_t small = 0;
        std::int64_t big = 0;
        friend bool operator==(const Blinds&, const Blinds&) = default;
    };
    // A flop, turn or river was dealt; the new street.
    struct StreetDealt {
        Street street = Street::flop;
        friend bool operator==(const StreetDealt&, const StreetDealt&) = default;
    };
    // After every applied action: the action as normalised, the chips it moved
    // from the stack (0 for fold and check) and whether the seat is now all-in.
    struct Acted {
        int seat = 0;
        PokerAction action;
        std::int64_t amount = 0;
        bool allIn = false;
        friend bool operator==(const Acted&, const Acted&) = default;
    };
    // At the end, per seat that won chips.
    struct Won {
        int seat = 0;
        std::int64_t amount = 0;
        friend bool operator==(const Won&, const Won&) = default;
    };
    // Once, right after the hole cards were dealt.
    struct Dealt {
        friend bool operator==(const Dealt&, const Dealt&) = default;
    };

    std::variant<Blinds, StreetDealt, Acted, Won, Dealt> value;

    static HandEvent blinds(std::int64_t small, std::int64_t big) { return {Blinds{small, big}}; }
    static HandEvent street(Street street) { return {StreetDealt{street}}; }
    static HandEvent acted(int seat, PokerAction action, std::int64_t amount, bool allIn) {
        return {Acted{seat, action, amount, allIn}};
    }
    static HandEvent won(int seat, std::int64_t amount) { return {Won{seat, amount}}; }
    static HandEvent dealt() { return {Dealt{}}; }

    // The payload when the event is of case T, else nullptr.
    template <class T>
    const T* get() const noexcept {
        return std::get_if<T>(&value);
    }

    friend bool operator==(const HandEvent&, const HandEvent&) = default;
};

// ---------------------------------------------------------------------------
// How a hand ended

struct PotAward {
    std::int64_t amount = 0;     // chips in this pot
    std::vector<int> eligible;   // seats that could win it, increasing
    std::vector<int> winners;    // seats that won it, increasing

    friend bool operator==(const PotAward&, const PotAward&) = default;
};

struct HandResult {
    std::vector<PotAward> awards;        // main pot first, then the side pots
    std::map<int, std::int64_t> net;     // per seat dealt in: chips paid to it minus committed
    std::map<int, HandValue> shown;      // at a showdown, every contender's hand; else empty
    bool wentToShowdown = false;         // decided by comparing hands

    friend bool operator==(const HandResult&, const HandResult&) = default;
};

// ---------------------------------------------------------------------------
// The hand

class HoldemHand {
public:
    // What the seat to act may do. Raise targets are totals of the street bet.
    struct ActionOptions {
        bool canCheck = false;
        std::int64_t callAmount = 0;  // chips needed to call, capped by the stack
        bool canRaise = false;
        std::int64_t minRaiseTo = 0;
        std::int64_t maxRaiseTo = 0;

        friend bool operator==(const ActionOptions&, const ActionOptions&) = default;
    };

    // One pot as built from the committed chips: its size and who may win it.
    struct Pot {
        std::int64_t amount = 0;
        std::vector<int> eligible;  // increasing

        friend bool operator==(const Pot&, const Pot&) = default;
    };

    std::vector<Seat> seats;          // every seat of the table, dealt in or not
    int button = 0;                   // the dealer button seat
    std::int64_t smallBlind = 0;
    std::int64_t bigBlind = 0;        // also the smallest opening bet of every street
    PokerVariant variant = PokerVariant::holdem;
    std::int64_t ante = 0;            // taken from every seat in hand; 0 for none
    std::vector<Card> board;          // community cards in the order dealt
    Street street = Street::preflop;
    std::optional<int> toAct;         // whose turn it is; none before start and once over
    std::int64_t currentBet = 0;      // the bet to match on this street
    std::int64_t minRaise = 0;        // the last full raise on this street
    Deck deck;                        // undealt cards, taken from the end
    std::vector<HandEvent> events;    // everything that happened, in order
    std::optional<HandResult> result; // set once the hand is over
    int smallBlindSeat = 0;           // set by start
    int bigBlindSeat = 0;             // set by start

    // A hand ready to start: the seats get id = index, no cards, nothing put in,
    // and are dealt in when they have chips; no seat is to act yet and the
    // smallest raise is the big blind. `deck` is already shuffled.
    static HoldemHand build(std::vector<Seat> seats, int button, std::int64_t smallBlind, std::int64_t bigBlind,
                            PokerVariant variant, std::int64_t ante, Deck deck);

    // Posts antes and blinds, deals the hole cards and hands the turn to the
    // first seat to act, or runs the board out to the end when nobody can bet.
    // Called once. Starting with fewer than two seats in hand, a button outside
    // the table or a deck too small for the deal is a caller error: it stops a
    // debug build and leaves the hand untouched in a release build.
    void start();

    // The choices of the seat to act; nothing when no seat is to act.
    std::optional<ActionOptions> actionOptions() const;

    // Applies the action of the seat to act (the caller has checked who sent
    // it), normalised to a legal one, then moves the turn, the street or the
    // hand on. Ignored when nobody is to act or the hand is over.
    void apply(PokerAction action);

    // Every chip committed in the hand, the bets of this street included.
    std::int64_t potTotal() const noexcept;

    bool isOver() const noexcept { return result.has_value(); }

    // The main pot and the side pots from each seat's committed chips; `out`
    // marks seats that cannot win (folded or not dealt in). Both lists have one
    // entry per seat; lists of different lengths are a caller error.
    static std::vector<Pot> buildPots(const std::vector<std::int64_t>& committed, const std::vector<bool>& out);

private:
    // A caller error: stops a debug build with `what`; false in a release build.
    static bool expect(bool condition, const char* what) noexcept;

    int seatCount() const noexcept { return static_cast<int>(seats.size()); }
    int seatsDealtIn() const noexcept;
    int seatsThatCanAct() const noexcept;
    int contenders() const noexcept;
    // The first seat scanning after `from` that passes `test`.
    template <class Test>
    std::optional<int> firstAfter(int from, Test&& test) const;

    ActionOptions optionsFor(const Seat& seat) const;
    PokerAction normalised(PokerAction action, const ActionOptions& options) const;
    void post(Seat& seat, std::int64_t amount);
    bool dealCardTo(std::vector<Card>& cards);
    bool roundComplete() const noexcept;
    void afterAction(int seat);
    void nextStreet();

    // Ends the hand: pots, the showdown when `wentToShowdown`, payouts, `won`
    // events and the result (in HandSettlement.cpp).
    void showdown(bool wentToShowdown);
};

}  // namespace zv
