/*
 * Plays one hold'em-style hand from blinds to showdown as a state machine, and converts its
 * streets and betting actions to and from JSON. A hand comes from build, then start takes antes
 * and blinds, deals the hole cards and picks the first seat to act; after that each apply carries
 * out one action for the seat in toAct. The turn then passes to the next seat, to nextStreet once
 * betting is settled, or to showdown. These steps share the seats' chip counts, currentBet,
 * minRaise and the deck, and log to events. While toAct is empty, actions are ignored.
 */
#include "holdem/HoldemHand.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zv {

namespace {

// A flop is three cards, the turn and the river one each.
constexpr std::size_t kFlopCards = 3;
constexpr std::size_t kBoardCards = 5;
// Every raise adds at least one chip, even at a table without blinds.
constexpr std::int64_t kSmallestRaise = 1;

}  // namespace

// ---------------------------------------------------------------------------
// Streets

std::optional<Street> streetFromRaw(std::int64_t raw) noexcept {
    // The range test stands in for a list of cases, so it relies on the raw values running without
    // gaps from preflop to showdown; nextStreet relies on the same when it adds one.
    if (raw < streetRaw(Street::preflop) || raw > streetRaw(Street::showdown)) return std::nullopt;
    return static_cast<Street>(raw);
}

std::string title(Street street) {
    switch (street) {
        case Street::preflop: return tr("Preflop");
        case Street::flop: return tr("Flop");
        case Street::turn: return tr("Turn");
        case Street::river: return tr("River");
        case Street::showdown: return tr("Showdown");
    }
    return tr("Preflop");
}

void to_json(nlohmann::json& out, Street street) { out = streetRaw(street); }

void from_json(const nlohmann::json& in, Street& street) {
    const std::int64_t raw = json::asInt64(in);
    const auto decoded = streetFromRaw(raw);
    // Throwing before the assignment leaves the caller's street as it was.
    if (!decoded) throw json::DecodeError("No street has the raw value " + std::to_string(raw) + ".");
    street = *decoded;
}

// ---------------------------------------------------------------------------
// Betting actions

namespace {

// Indexed by PokerAction::Kind, so the order must follow that enum. The list in from_json and its
// case numbers use the same order; change them together.
constexpr std::string_view kActionNames[] = {"fold", "check", "call", "raise"};

}  // namespace

void to_json(nlohmann::json& out, const PokerAction& action) {
    const auto name = kActionNames[static_cast<std::size_t>(action.kind)];
    if (action.kind == PokerAction::Kind::raise) {
        nlohmann::json payload = nlohmann::json::object();
        payload["to"] = action.to;
        out = json::writeTagged(name, std::move(payload));
    } else {
        out = json::writeTagged(name);
    }
}

void from_json(const nlohmann::json& in, PokerAction& action) {
    const json::TaggedCase tagged = json::readTagged(in, {"fold", "check", "call", "raise"});
    switch (tagged.index) {
        case 0: action = PokerAction::fold(); return;
        case 1: action = PokerAction::check(); return;
        case 2: action = PokerAction::call(); return;
        // Index 3, raise, is the one action with a payload. Its amount is taken as written, since
        // normalised later clamps it to what the seat may do.
        default: action = PokerAction::raise(json::requireInt64(*tagged.payload, "to")); return;
    }
}

// Turns a decoding failure into an empty result; exceptions of other types still reach the caller.
std::optional<PokerAction> decodePokerAction(const nlohmann::json& value) {
    try {
        return value.get<PokerAction>();
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
// Building and starting

bool HoldemHand::expect(bool condition, const char* what) noexcept {
    // A failed check aborts in debug builds but returns false in release builds, so each caller
    // still has to back out by itself.
    if (condition) [[likely]]
        return true;
#ifndef NDEBUG
    std::fprintf(stderr, "HoldemHand: caller error: %s\n", what);
    std::abort();
#else
    (void)what;
    return false;
#endif
}

// Seats keep their stacks, while everything left from an earlier hand is cleared. Ids are
// overwritten with the index because start insists on it and apply compares them with the acting
// seat. A seat without chips sits the hand out. No chips or cards move yet.
HoldemHand HoldemHand::build(std::vector<Seat> seats, int button, std::int64_t smallBlind, std::int64_t bigBlind,
                             PokerVariant variant, std::int64_t ante, Deck deck) {
    HoldemHand hand;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        Seat& seat = seats[i];
        seat.id = static_cast<int>(i);
        seat.hole.clear();
        seat.bet = 0;
        seat.committed = 0;
        seat.folded = false;
        seat.allIn = false;
        seat.hasActed = false;
        seat.canRaise = true;
        seat.inHand = seat.stack > 0;
    }
    hand.seats = std::move(seats);
    hand.button = button;
    hand.smallBlind = smallBlind;
    hand.bigBlind = bigBlind;
    hand.variant = variant;
    hand.ante = ante;
    hand.minRaise = bigBlind;
    hand.deck = std::move(deck);
    return hand;
}

int HoldemHand::seatsDealtIn() const noexcept {
    return static_cast<int>(std::count_if(seats.begin(), seats.end(), [](const Seat& s) { return s.inHand; }));
}

int HoldemHand::seatsThatCanAct() const noexcept {
    return static_cast<int>(std::count_if(seats.begin(), seats.end(), [](const Seat& s) { return s.canAct(); }));
}

int HoldemHand::contenders() const noexcept {
    return static_cast<int>(std::count_if(seats.begin(), seats.end(), [](const Seat& s) { return s.isContender(); }));
}

// Searches clockwise from the seat after `from`, wraps round and tries `from` itself last. With
// four seats and from = 2 the order is 3, 0, 1, 2, so the starting seat is found only if no other
// seat passes.
template <class Test>
std::optional<int> HoldemHand::firstAfter(int from, Test&& test) const {
    const int n = seatCount();
    for (int step = 1; step <= n; ++step) {
        const int index = (from + step) % n;
        if (test(seats[static_cast<std::size_t>(index)])) return index;
    }
    return std::nullopt;
}

// Moves at most the seat's stack, and nothing for a negative amount: posting 50 from a stack of 30
// moves 30 and marks the seat all-in. The chips count both in bet, which is for this street, and
// in committed, which is for the whole hand.
void HoldemHand::post(Seat& seat, std::int64_t amount) {
    const std::int64_t chips = std::clamp<std::int64_t>(amount, 0, std::max<std::int64_t>(seat.stack, 0));
    seat.stack -= chips;
    seat.bet = addChips(seat.bet, chips);
    seat.committed = addChips(seat.committed, chips);
    if (seat.stack == 0) seat.allIn = true;
}

bool HoldemHand::dealCardTo(std::vector<Card>& cards) {
    if (!expect(!deck.cards.empty(), "the deck ran out of cards")) return false;
    cards.push_back(deck.cards.back());
    deck.cards.pop_back();
    return true;
}

void HoldemHand::start() {
    const int n = seatCount();
    if (!expect(events.empty() && !toAct && !result, "a hand is started once")) return;
    if (!expect(button >= 0 && button < n, "the button is a seat of the table")) return;
    for (int i = 0; i < n; ++i) {
        if (!expect(seats[static_cast<std::size_t>(i)].id == i, "every seat's id is its index")) return;
    }
    const int dealtIn = seatsDealtIn();
    if (!expect(dealtIn >= 2, "a hand needs two seats in hand")) return;
    const auto holeCount = static_cast<std::size_t>(holeCardCount(variant));
    // Two hole cards each for six seats and an empty board need 17 cards; none are burned. Testing
    // the board size first keeps the unsigned subtraction from wrapping.
    if (!expect(board.size() <= kBoardCards &&
                    deck.cards.size() >= holeCount * static_cast<std::size_t>(dealtIn) + kBoardCards - board.size(),
                "the deck holds the hole cards and the board")) {
        return;
    }

    const auto inHand = [](const Seat& s) { return s.inHand; };
    // Heads-up, the button posts the small blind, unless that seat is sitting out. The firstAfter
    // results can be dereferenced because at least two seats are in hand.
    if (dealtIn == 2) {
        smallBlindSeat = seats[static_cast<std::size_t>(button)].inHand ? button : *firstAfter(button, inHand);
    } else {
        smallBlindSeat = *firstAfter(button, inHand);
    }
    bigBlindSeat = *firstAfter(smallBlindSeat, inHand);

    // Antes go to committed but not to bet, so they swell the pot without lowering what a seat
    // must call. They come before the blinds: a stack of 12 with ante 5 and big blind 10 has 7
    // left to post and is all-in.
    if (ante > 0) {
        for (Seat& seat : seats) {
            if (!seat.inHand) continue;
            const std::int64_t chips = std::min(seat.stack, ante);
            seat.stack -= chips;
            seat.committed = addChips(seat.committed, chips);
            if (seat.stack == 0) seat.allIn = true;
        }
    }

    Seat& small = seats[static_cast<std::size_t>(smallBlindSeat)];
    Seat& big = seats[static_cast<std::size_t>(bigBlindSeat)];
    post(small, smallBlind);
    post(big, bigBlind);
    // The price to call stays the full big blind even when that seat posted less. The event below
    // records the chips really posted.
    currentBet = std::max({bigBlind, small.bet, big.bet});
    events.push_back(HandEvent::blinds(small.bet, big.bet));

    // One card per seat and round, starting left of the button. This order decides which seat gets
    // which card of a given deck.
    for (std::size_t round = 0; round < holeCount; ++round) {
        for (int step = 1; step <= n; ++step) {
            Seat& seat = seats[static_cast<std::size_t>((button + step) % n)];
            if (seat.inHand) dealCardTo(seat.hole);
        }
    }
    events.push_back(HandEvent::dealt());

    // Posting a blind does not set hasActed, so the big blind still gets a turn when everyone just
    // calls.
    toAct = firstAfter(bigBlindSeat, [](const Seat& s) { return s.canAct(); });
    const int actors = seatsThatCanAct();
    // A lone seat with chips that has already matched the bet has nothing to decide, so the board
    // is run out. If it still owes chips, it must first call or fold.
    const bool loneActorCovered =
        actors == 1 && toAct && seats[static_cast<std::size_t>(*toAct)].bet >= currentBet;
    if (!toAct || actors == 0 || loneActorCovered) {
        toAct.reset();
        nextStreet();
    }
}

// ---------------------------------------------------------------------------
// Options and actions

std::int64_t HoldemHand::potTotal() const noexcept {
    // Built from committed, so it includes antes, earlier streets and the chips of folded seats.
    std::int64_t total = 0;
    for (const Seat& seat : seats) total = addChips(total, seat.committed);
    return total;
}

HoldemHand::ActionOptions HoldemHand::optionsFor(const Seat& seat) const {
    ActionOptions options;
    const std::int64_t toCall = std::max<std::int64_t>(subtractChips(currentBet, seat.bet), 0);
    options.canCheck = seat.bet == currentBet;
    options.callAmount = std::min(seat.stack, toCall);

    const std::int64_t allInTotal = addChips(seat.bet, seat.stack);
    options.maxRaiseTo = allInTotal;
    if (variant == PokerVariant::omaha) {
        // Pot limit: call first, then raise by the size of the pot. With currentBet 10, a seat's
        // bet of 5 and 15 in the pot, the call is 5 and the limit 10 + 5 + 15 = 30, a raise of 20
        // into a pot of 20.
        const std::int64_t potLimit = addChips(addChips(currentBet, toCall), potTotal());
        options.maxRaiseTo = std::min(options.maxRaiseTo, potLimit);
    }
    const std::int64_t fullRaiseTo = currentBet > 0
                                         ? addChips(currentBet, std::max(minRaise, kSmallestRaise))
                                         : std::max(bigBlind, kSmallestRaise);
    // Capping the minimum lets a short stack raise all-in: with currentBet 100, minRaise 50 and
    // 120 chips in all, both limits are 120. It also keeps the minimum from passing the maximum,
    // which the clamp in normalised requires.
    options.minRaiseTo = std::min(fullRaiseTo, options.maxRaiseTo);
    options.canRaise = toCall < seat.stack && seat.canRaise && currentBet < options.maxRaiseTo;
    return options;
}

std::optional<HoldemHand::ActionOptions> HoldemHand::actionOptions() const {
    if (!toAct || result) return std::nullopt;
    if (*toAct < 0 || *toAct >= seatCount()) return std::nullopt;
    return optionsFor(seats[static_cast<std::size_t>(*toAct)]);
}

// Replaces an illegal request instead of rejecting it: a check facing a bet becomes a fold, a call
// with nothing owed becomes a check, and a barred raise becomes a call or check. With limits 20
// and 80, a raise to 95 becomes 80.
PokerAction HoldemHand::normalised(PokerAction action, const ActionOptions& options) const {
    const bool somethingToCall = !options.canCheck && options.callAmount > 0;
    switch (action.kind) {
        case PokerAction::Kind::fold:
            return PokerAction::fold();
        case PokerAction::Kind::check:
            return options.canCheck ? PokerAction::check() : PokerAction::fold();
        case PokerAction::Kind::call:
            if (somethingToCall) return PokerAction::call();
            return options.canCheck ? PokerAction::check() : PokerAction::fold();
        case PokerAction::Kind::raise:
            if (options.canRaise) return PokerAction::raise(std::clamp(action.to, options.minRaiseTo, options.maxRaiseTo));
            if (somethingToCall) return PokerAction::call();
            return options.canCheck ? PokerAction::check() : PokerAction::fold();
    }
    return PokerAction::fold();
}

void HoldemHand::apply(PokerAction requested) {
    if (!toAct || result) return;
    const int s = *toAct;
    if (!expect(s >= 0 && s < seatCount(), "the seat to act is a seat of the table")) return;
    Seat& seat = seats[static_cast<std::size_t>(s)];
    const PokerAction action = normalised(requested, optionsFor(seat));

    std::int64_t amount = 0;
    switch (action.kind) {
        case PokerAction::Kind::fold:
            seat.folded = true;
            break;
        case PokerAction::Kind::check:
            break;
        case PokerAction::Kind::call:
            amount = std::min(seat.stack, currentBet - seat.bet);
            post(seat, amount);
            break;
        case PokerAction::Kind::raise: {
            const std::int64_t target = action.to;
            // A raise names the seat's total bet for the street, not the chips added: from a bet
            // of 10, a raise to 40 posts 30.
            amount = target - seat.bet;
            post(seat, amount);
            if (target > currentBet) {
                const std::int64_t raiseBy = target - currentBet;
                // An all-in below minRaise does not reopen the betting. At currentBet 100 and
                // minRaise 50, a raise to 120 adds 20: minRaise stays 50, and seats that had
                // already acted may call or fold but not raise again. Seats yet to act keep their
                // right.
                const bool fullRaise = raiseBy >= minRaise;
                if (fullRaise) minRaise = raiseBy;
                for (Seat& other : seats) {
                    if (other.id == s || !other.canAct()) continue;
                    if (fullRaise) {
                        other.canRaise = true;
                    } else if (other.hasActed) {
                        other.canRaise = false;
                    }
                    // Cleared after the test above has read it, so that every other seat able to
                    // act must answer the new bet.
                    other.hasActed = false;
                }
                currentBet = target;
            }
            break;
        }
    }
    // Both lines must precede afterAction, which reads hasActed and may append the events of later
    // streets.
    seat.hasActed = true;
    events.push_back(HandEvent::acted(s, action, amount, seat.allIn));
    afterAction(s);
}

// ---------------------------------------------------------------------------
// Moving the hand on

bool HoldemHand::roundComplete() const noexcept {
    return std::all_of(seats.begin(), seats.end(), [this](const Seat& s) {
        return !s.canAct() || (s.hasActed && s.bet == currentBet);
    });
}

void HoldemHand::afterAction(int seat) {
    if (contenders() == 1) {
        showdown(false);
        return;
    }
    if (!roundComplete()) {
        toAct = firstAfter(seat, [this](const Seat& s) { return s.canAct() && (!s.hasActed || s.bet < currentBet); });
        if (toAct) return;
    }
    toAct.reset();
    nextStreet();
}

void HoldemHand::nextStreet() {
    // Counts seats dealt in, not those remaining, so a three-handed hand keeps its acting order
    // after a fold.
    const bool headsUp = seatsDealtIn() == 2;
    // Each pass deals one street. With fewer than two seats able to act, the loop goes on without
    // betting: after an all-in before the flop it deals flop, turn and river, then reaches the
    // showdown. Callers have emptied toAct, so it stays empty meanwhile.
    for (;;) {
        // Only the street's betting state is reset; committed keeps what each seat has put into
        // the pot.
        for (Seat& seat : seats) {
            seat.bet = 0;
            seat.hasActed = false;
            seat.canRaise = true;
        }
        currentBet = 0;
        minRaise = bigBlind;

        if (street >= Street::river) {
            showdown(true);
            return;
        }
        const std::size_t cards = street == Street::preflop ? kFlopCards : 1;
        for (std::size_t i = 0; i < cards; ++i) dealCardTo(board);
        street = static_cast<Street>(streetRaw(street) + 1);
        events.push_back(HandEvent::street(street));

        if (seatsThatCanAct() < 2) continue;
        // Heads-up, the search starts after the small blind, so the big blind acts first from the
        // flop on. Using smallBlindSeat keeps this right when the button is on a seat that sits
        // out.
        toAct = firstAfter(headsUp ? smallBlindSeat : button, [](const Seat& s) { return s.canAct(); });
        return;
    }
}

}  // namespace zv
