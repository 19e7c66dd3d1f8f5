// Feeds arbitrary bytes to the Twenty-One decoders: the snapshot and the
// action that peers send inside card-table messages, the round view a
// snapshot carries (also on its own), and the replay log read from the
// replay folder or an import. Nothing may crash, hang or leak; a value that
// decodes must encode and decode again to an equal value; and what a guest
// or a host takes in must be playable: a round rebuilt from a view is played
// on by the rules to its settlement, an action is carried out at a table.
// (Playing a log back frame by frame is fuzz_replay_players' part.)

#include "FuzzChecks.h"

#include "games/twentyone/BlackjackAdvice.h"
#include "games/twentyone/BlackjackReplay.h"
#include "games/twentyone/BlackjackReplayPlayer.h"
#include "games/twentyone/BlackjackRoundView.h"
#include "games/twentyone/BlackjackWire.h"
#include "net/wire/PayloadJson.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zv::twentyone;
using Kind = BlackjackRound::Phase::Kind;

template <class Value, class Encode, class Decode>
std::optional<Value> check(std::string_view bytes, Encode encode, Decode decode, const char* what) {
    std::optional<Value> value = decode(bytes);
    if (value) zv::fuzz::expectRoundTrip(*value, encode, decode, what);
    return value;
}

// Everything a table screen reads from a round.
void readRound(const BlackjackRound& round) {
    for (std::int64_t seat = -1; seat <= static_cast<std::int64_t>(round.seats.size()); ++seat) {
        round.results(seat);
        round.insuranceNet(seat);
        round.seatNet(seat);
    }
    for (const BJSeat& seat : round.seats) {
        for (const BJHand& hand : seat.hands) {
            handTotal(hand.cards);
            hand.isDone();
        }
    }
    handTotal(round.dealer);
    round.dealerHasBlackjack();
    round.nextOpenHand(0);
    for (std::int64_t receiver = 0; receiver < kSeats; ++receiver) guestView(round, receiver);
}

// Plays the round on by the rules as far as it goes: the insurance answers,
// the advised action of every hand to act, the dealer.
void playOn(BlackjackRound round) {
    // Each step ends a hand, deals a card or answers once; a round of three
    // seats of four hands is over well within this.
    constexpr int kSteps = 200;
    for (int step = 0; step < kSteps; ++step) {
        readRound(round);
        if (round.phase.is(Kind::insurance)) {
            const auto owing = std::find_if(round.seats.begin(), round.seats.end(),
                                            [](const BJSeat& seat) { return !seat.insurance.has_value(); });
            if (owing == round.seats.end()) {
                round.closeInsurance();
            } else {
                const auto seat = static_cast<std::int64_t>(owing - round.seats.begin());
                round.answerInsurance(seat, seat % 2 == 1);
            }
        } else if (round.phase.is(Kind::playing)) {
            const std::int64_t seat = round.phase.seat;
            const std::int64_t hand = round.phase.hand;
            const std::vector<BJAction> legal = round.legalActions(seat, hand);
            if (legal.empty()) break;
            const BJHand& cards = round.seats[static_cast<std::size_t>(seat)].hands[static_cast<std::size_t>(hand)];
            const std::int64_t up = round.dealer.empty() ? 14 : round.dealer.front().rank;
            round.apply(advice(cards, up, legal), seat, hand);
        } else if (round.phase.is(Kind::dealer)) {
            round.playDealer();
        } else {
            break;
        }
    }
    readRound(round);
}

// A round dealt from a shoe whose next cards are `top`, first dealt first.
BlackjackRound dealt(std::vector<std::int64_t> wagers, std::vector<zv::Card> top) {
    std::reverse(top.begin(), top.end());
    return BlackjackRound::start(std::move(wagers), BJShoe(std::move(top), kDecks, zv::SeededGenerator(1)));
}

// The host carries out an action the way its table does: a stake within the
// table's limits starts a round, an insurance answer or a legal act is
// applied to a round waiting for it; then the round is played on.
void carryOut(const BlackjackAction& action) {
    using zv::Card;
    using zv::Suit;
    switch (action.type) {
        case BlackjackAction::Type::ready:
            if (isTableBet(action.bet)) playOn(BlackjackRound::start({action.bet, action.bet, 10}, BJShoe(kDecks, 3)));
            return;
        case BlackjackAction::Type::insurance: {
            // An ace up: the round waits for the answers.
            BlackjackRound round = dealt({25, 50, 10}, {Card{9, Suit::hearts}, Card{8, Suit::spades}, Card{5, Suit::clubs},
                                                        Card{14, Suit::diamonds}, Card{7, Suit::clubs}, Card{8, Suit::hearts},
                                                        Card{2, Suit::spades}, Card{9, Suit::clubs}});
            round.answerInsurance(1, action.take);
            playOn(std::move(round));
            return;
        }
        case BlackjackAction::Type::act: {
            // A pair of eights to act on first, so every action is legal.
            BlackjackRound round = dealt({25, 50, 10}, {Card{8, Suit::hearts}, Card{10, Suit::spades}, Card{5, Suit::clubs},
                                                        Card{6, Suit::diamonds}, Card{8, Suit::clubs}, Card{9, Suit::hearts},
                                                        Card{2, Suit::spades}, Card{10, Suit::clubs}});
            if (!round.phase.is(Kind::playing)) zv::fuzz::fail("the table's round does not start with a hand to act");
            const std::vector<BJAction> legal = round.legalActions(round.phase.seat, round.phase.hand);
            if (std::find(legal.begin(), legal.end(), action.action) == legal.end())
                zv::fuzz::fail("a decoded action is not one the rules know");
            round.apply(action.action, round.phase.seat, round.phase.hand);
            playOn(std::move(round));
            return;
        }
        case BlackjackAction::Type::moreTime: return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto snapshot = check<BlackjackSnapshot>(bytes, encodeSnapshot, decodeSnapshot,
                                                        "a snapshot changed through its JSON form")) {
        if (snapshot->round) playOn(roundFromView(*snapshot->round));
    }
    if (const auto view = check<BJRoundView>(
            bytes, [](const BJRoundView& v) { return zv::encodePayload(v); },
            [](std::string_view b) { return zv::decodePayload<BJRoundView>(b); }, "a round view changed through its JSON form")) {
        playOn(roundFromView(*view));
    }
    if (const auto action = check<BlackjackAction>(bytes, encodeAction, decodeAction,
                                                    "an action changed through its JSON form")) {
        carryOut(*action);
    }
    if (const auto log = check<BJReplay>(
            bytes, [](const BJReplay& value) { return value.exportJson(false); },
            [](std::string_view text) { return BJReplay::fromText(text); }, "a replay log changed through its JSON form")) {
        replayDamage(*log);
    }
    return 0;
}
