/*
 * Runs one round as a state machine over plain data. start deals and picks the first phase;
 * answerInsurance and apply check the input, append it to `history`, change the hands and then
 * advance the phase. When no open hand is left, moveTurnFrom plays the dealer and settles within
 * the same call. The result methods compute nets from the settled hands on demand and store
 * nothing. Cards come from the round's own shoe in a fixed draw order, which is what lets a
 * recorded round be replayed.
 */
#include "games/twentyone/BlackjackRound.h"

#include "platform/base/Saturating.h"

#include <algorithm>

namespace zv::twentyone {

namespace {

// The split test matters for pay: an ace and a king after a split is an ordinary 21, so it wins
// the bet itself rather than 3 to 2.
bool isNatural(const BJHand& hand) noexcept {
    return hand.cards.size() == 2 && !hand.fromSplit && handTotal(hand.cards).total == 21;
}

// A hand the dealer must beat: 21 or less, not surrendered, not a natural.
bool isLive(const BJHand& hand) noexcept {
    return !hand.surrendered && !isNatural(hand) && handTotal(hand.cards).total <= 21;
}

std::int64_t negated(std::int64_t value) noexcept { return saturatingSub(0, value); }

}  // namespace

bool operator==(const BlackjackRound::Phase& a, const BlackjackRound::Phase& b) noexcept {
    if (a.kind != b.kind) return false;
    // Seat and hand carry meaning only while playing, so other kinds compare by kind alone.
    return a.kind != BlackjackRound::Phase::Kind::playing || (a.seat == b.seat && a.hand == b.hand);
}

BlackjackRound BlackjackRound::start(std::vector<std::int64_t> wagers, BJShoe shoe) {
    BlackjackRound round;
    round.holeHidden = true;
    round.phase = Phase::insurance();

    const auto cards = shoe.cards();
    const std::size_t top = std::min(cards.size(), kShoeTopSize);
    // The shoe is drawn from its end, so reading backwards puts the next card first: 312 cards
    // give the last 80, and 50 give all 50. This must happen before the shoe is moved away below.
    round.shoeTop.assign(cards.rbegin(), cards.rbegin() + static_cast<std::ptrdiff_t>(top));
    round.shoe = std::move(shoe);

    round.seats.reserve(wagers.size());
    for (std::int64_t wager : wagers) {
        BJSeat seat;
        BJHand hand;
        if (wager > 0) {
            hand.bet = wager;
        } else {
            // A seat that sits out still gets a hand, so seat numbers match the wagers.
            // Surrendered keeps that hand from counting as live, and an insurance of 0 counts as
            // an answer already given, so the round does not wait for this seat.
            hand.surrendered = true;
            seat.insurance = 0;
        }
        seat.hands.push_back(std::move(hand));
        round.seats.push_back(std::move(seat));
    }
    round.wagers = std::move(wagers);

    // Stakes of 10, 0 and 20 give the deal order 0, 2, -1, 0, 2, -1.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t s = 0; s < round.wagers.size(); ++s) {
            if (round.wagers[s] <= 0) continue;
            round.seats[s].hands.front().cards.push_back(round.shoe.draw());
            round.dealOrder.push_back(static_cast<std::int64_t>(s));
        }
        round.dealer.push_back(round.shoe.draw());
        round.dealOrder.push_back(-1);
    }

    const Card& up = round.dealer.front();
    if (up.rank == 14) {
        // Waits for the answers; with nobody betting there is nobody to ask.
        const bool anyoneToAsk = std::any_of(round.seats.begin(), round.seats.end(),
                                             [](const BJSeat& seat) { return !seat.insurance.has_value(); });
        if (!anyoneToAsk) round.closeInsurance();
    } else if (cardPoints(up) == 10 && round.dealerHasBlackjack()) {
        // Insurance was not offered here, so betting seats keep it empty, and insuranceNet reads
        // that as 0.
        round.holeHidden = false;
        round.phase = Phase::settled();
    } else {
        round.moveTurnFrom(0);
    }
    return round;
}

const BJHand* BlackjackRound::handAt(std::int64_t seat, std::int64_t hand) const noexcept {
    if (seat < 0 || seat >= static_cast<std::int64_t>(seats.size())) return nullptr;
    const auto& hands = seats[static_cast<std::size_t>(seat)].hands;
    if (hand < 0 || hand >= static_cast<std::int64_t>(hands.size())) return nullptr;
    return &hands[static_cast<std::size_t>(hand)];
}

BJHand* BlackjackRound::handAt(std::int64_t seat, std::int64_t hand) noexcept {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting the const away is valid because the object here is not const.
    return const_cast<BJHand*>(std::as_const(*this).handAt(seat, hand));
}

// Begins at hand 0 of seat `from`, not at the hand that just acted, so the hands of a split seat
// are taken from left to right. A negative `from` counts as 0.
std::optional<std::pair<std::int64_t, std::int64_t>> BlackjackRound::nextOpenHand(std::int64_t from) const {
    for (std::int64_t s = std::max<std::int64_t>(from, 0); s < static_cast<std::int64_t>(seats.size()); ++s) {
        const auto& hands = seats[static_cast<std::size_t>(s)].hands;
        for (std::size_t h = 0; h < hands.size(); ++h) {
            if (!hands[h].isDone()) return std::pair{s, static_cast<std::int64_t>(h)};
        }
    }
    return std::nullopt;
}

// The phase is already settled on return when no open hand was found, because playDealer runs to
// the end.
void BlackjackRound::moveTurnFrom(std::int64_t from) {
    if (const auto next = nextOpenHand(from)) {
        phase = Phase::playing(next->first, next->second);
        return;
    }
    phase = Phase::dealer();
    playDealer();
}

std::vector<BJAction> BlackjackRound::legalActions(std::int64_t seat, std::int64_t hand) const {
    if (phase != Phase::playing(seat, hand)) return {};
    const BJHand* h = handAt(seat, hand);
    if (!h || h->isDone()) return {};
    std::vector<BJAction> actions{BJAction::hit, BJAction::stand};
    if (h->cards.size() == 2) {
        actions.push_back(BJAction::doubleDown);
        const auto handCount = static_cast<std::int64_t>(seats[static_cast<std::size_t>(seat)].hands.size());
        // The count covers the whole seat, so a seat with three hands may split once more and one
        // with four may not.
        if (sameSplitValue(h->cards[0], h->cards[1]) && handCount < kMaxHandsPerSeat && !h->splitAces) {
            actions.push_back(BJAction::split);
        }
        if (!h->fromSplit) actions.push_back(BJAction::surrender);
    }
    return actions;
}

std::vector<Card> BlackjackRound::apply(BJAction action, std::int64_t seat, std::int64_t hand) {
    const auto legal = legalActions(seat, hand);
    if (std::find(legal.begin(), legal.end(), action) == legal.end()) return {};
    // Written only after the legality check, so `history` holds accepted actions alone and can be
    // applied again in order.
    history.push_back(BJEvent::act(seat, hand, action));

    auto& hands = seats[static_cast<std::size_t>(seat)].hands;
    const auto index = static_cast<std::size_t>(hand);
    std::vector<Card> dealt;
    switch (action) {
        case BJAction::hit: {
            const Card card = shoe.draw();
            hands[index].cards.push_back(card);
            dealt.push_back(card);
            break;
        }
        case BJAction::stand: hands[index].stood = true; break;
        case BJAction::doubleDown: {
            const Card card = shoe.draw();
            BJHand& h = hands[index];
            h.cards.push_back(card);
            // The doubled stake replaces the bet, so results needs no special case: a bet of 50
            // becomes 100 and wins or loses 100.
            h.bet = saturatingMul(h.bet, 2);
            h.doubled = true;
            dealt.push_back(card);
            break;
        }
        case BJAction::split: {
            BJHand& h = hands[index];
            const Card second = h.cards.back();
            h.cards.pop_back();
            // Both cards are drawn before either hand is completed, the first for the old hand and
            // the second for the new one. Splitting 8, 8 with 3 and then K drawn gives 8, 3 and 8,
            // K. Changing this order would change how recorded rounds replay.
            const Card a = shoe.draw();
            const Card b = shoe.draw();
            h.cards.push_back(a);
            h.fromSplit = true;
            // The front card is still the original one, since only the back card was replaced, so
            // it tells whether aces were split.
            h.splitAces = h.cards.front().rank == 14;
            BJHand added;
            added.cards = {second, b};
            added.bet = h.bet;
            added.fromSplit = true;
            added.splitAces = h.splitAces;
            // Goes right after the split hand, so it acts next at this seat. The insert may move
            // the vector's storage and invalidate `h`, so everything needed from `h` is read
            // before it.
            hands.insert(hands.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(added));
            dealt = {a, b};
            break;
        }
        case BJAction::surrender: hands[index].surrendered = true; break;
    }
    // Searches from the same seat, so a hand still open after a hit keeps the turn. After the last
    // open hand this also plays the dealer, whose cards are not part of `dealt`.
    moveTurnFrom(seat);
    return dealt;
}

void BlackjackRound::answerInsurance(std::int64_t seat, bool take) {
    if (!phase.is(Phase::Kind::insurance)) return;
    if (seat < 0 || seat >= static_cast<std::int64_t>(seats.size())) return;
    BJSeat& answering = seats[static_cast<std::size_t>(seat)];
    if (answering.insurance) return;
    history.push_back(BJEvent::insuranceAnswer(seat, take));
    // A refusal is stored as 0, which differs from empty, meaning not answered yet. Taking
    // insurance on a bet of 25 stakes 12.
    answering.insurance = take && !answering.hands.empty() ? answering.hands.front().bet / 2 : 0;
    const bool allAnswered =
        std::all_of(seats.begin(), seats.end(), [](const BJSeat& s) { return s.insurance.has_value(); });
    if (allAnswered) closeInsurance();
}

// Without a dealer blackjack the hole card stays hidden while the seats play, and lost insurance
// stakes are counted only at settlement.
void BlackjackRound::closeInsurance() {
    if (dealerHasBlackjack()) {
        holeHidden = false;
        phase = Phase::settled();
        return;
    }
    moveTurnFrom(0);
}

void BlackjackRound::playDealer() {
    phase = Phase::dealer();
    holeHidden = false;
    // With no live hand the draws could not change a result: busts and surrenders are already
    // lost, and a natural has won, because a dealer blackjack would have settled the round before
    // this point.
    const bool anyLive = std::any_of(seats.begin(), seats.end(), [](const BJSeat& seat) {
        return std::any_of(seat.hands.begin(), seat.hands.end(), isLive);
    });
    if (anyLive) {
        while (handTotal(dealer).total < 17) dealer.push_back(shoe.draw());
    }
    phase = Phase::settled();
}

bool BlackjackRound::dealerHasBlackjack() const noexcept {
    // The size test separates blackjack from a 21 reached by drawing, which only ties a player's
    // ordinary 21.
    return dealer.size() == 2 && handTotal(dealer).total == 21;
}

// The order of the cases decides the result. Surrender comes before any total is compared, and a
// bust comes before the dealer's total, so a hand of 22 loses even when the dealer also goes over
// 21. Surrendering a bet of 25 loses 12.
std::vector<BJResult> BlackjackRound::results(std::int64_t seat) const {
    using Outcome = BJResult::Outcome;
    if (!phase.is(Phase::Kind::settled)) return {};
    if (seat < 0 || seat >= static_cast<std::int64_t>(seats.size())) return {};
    const bool dealerBlackjack = dealerHasBlackjack();
    const std::int64_t dealerTotal = handTotal(dealer).total;
    std::vector<BJResult> out;
    for (const BJHand& hand : seats[static_cast<std::size_t>(seat)].hands) {
        const std::int64_t bet = hand.bet;
        const std::int64_t total = handTotal(hand.cards).total;
        if (hand.surrendered) {
            out.push_back({Outcome::surrender, negated(bet / 2)});
        } else if (total > 21) {
            out.push_back({Outcome::bust, negated(bet)});
        } else if (isNatural(hand)) {
            // Multiplying before halving keeps the odd chip: a bet of 15 pays 45 / 2 = 22, where
            // halving first would give 21.
            if (dealerBlackjack) {
                out.push_back({Outcome::push, 0});
            } else {
                // 3 to 2, rounded down (bets are never negative); the
                // product saturates rather than overflows.
                out.push_back({Outcome::blackjack, saturatingMul(bet, 3) / 2});
            }
        } else if (dealerBlackjack) {
            // Needed before the totals are compared, or an ordinary 21 would tie with a dealer
            // blackjack.
            out.push_back({Outcome::lose, negated(bet)});
        } else if (dealerTotal > 21 || dealerTotal < total) {
            out.push_back({Outcome::win, bet});
        } else if (dealerTotal == total) {
            out.push_back({Outcome::push, 0});
        } else {
            out.push_back({Outcome::lose, negated(bet)});
        }
    }
    return out;
}

std::int64_t BlackjackRound::insuranceNet(std::int64_t seat) const noexcept {
    if (!phase.is(Phase::Kind::settled)) return 0;
    if (seat < 0 || seat >= static_cast<std::int64_t>(seats.size())) return 0;
    const auto& stake = seats[static_cast<std::size_t>(seat)].insurance;
    if (!stake || *stake <= 0) return 0;
    // A stake of 10 returns 20 or loses 10.
    return dealerHasBlackjack() ? saturatingMul(*stake, 2) : negated(*stake);
}

// A bet of 20 insured for 10 comes out even against a dealer blackjack: 20 from insurance and -20
// from the hand. Before settlement, or for a seat out of range, both parts are empty and the sum
// is 0.
std::int64_t BlackjackRound::seatNet(std::int64_t seat) const {
    std::int64_t net = insuranceNet(seat);
    for (const BJResult& result : results(seat)) net = saturatingAdd(net, result.net);
    return net;
}

}  // namespace zv::twentyone
