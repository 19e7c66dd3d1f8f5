/*
 * Plays poker hands through HoldemHand and checks blinds, legal options, applied actions, events,
 * payouts and the JSON form of streets and actions. Fixed cases build a hand from a list of
 * stacks, start it, then apply one action after another, with the hand itself saying whose turn is
 * next through toAct. Starting must come before any action, and a set result marks the end. The
 * random part plays many seeded hands, feeds them legal and illegal requests, and checks chips and
 * cards after each step against values saved before the start. All randomness comes from fixed
 * seeds, so a failing hand can be replayed.
 */
#include "holdem/HoldemHand.h"

#include "core/SeededGenerator.h"
#include "platform/base/Json.h"
#include "HandSteps.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace zv {
namespace {

using Kind = PokerAction::Kind;
// The two ends of the 64-bit range serve as raise totals and, for kMax, as stacks. Adding even two
// such stacks overflows, which is what the pot arithmetic has to survive.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Builds a hand but leaves it unstarted, so a test can still look at the full deck or try a start
// that must be refused. The variant picks the deck and the seed fixes its order; with the default
// seed two calls with the same arguments give the same cards.
HoldemHand makeHand(const std::vector<std::int64_t>& stacks, int button, std::int64_t small, std::int64_t big,
                    PokerVariant variant = PokerVariant::holdem, std::int64_t ante = 0, std::uint64_t seed = 1) {
    std::vector<Seat> seats;
    for (std::int64_t stack : stacks) {
        Seat seat;
        seat.stack = stack;
        seats.push_back(seat);
    }
    std::vector<Card> cards = variantDeck(variant);
    SeededGenerator rng(seed);
    shuffleSeeded(cards, rng);
    return HoldemHand::build(std::move(seats), button, small, big, variant, ante, Deck{std::move(cards)});
}

// Takes no seed, so hands made here use the default deck order. Tests that need another deck, or
// the deck before the deal, go through makeHand instead.
HoldemHand startedHand(const std::vector<std::int64_t>& stacks, int button, std::int64_t small, std::int64_t big,
                       PokerVariant variant = PokerVariant::holdem, std::int64_t ante = 0) {
    HoldemHand hand = makeHand(stacks, button, small, big, variant, ante);
    hand.start();
    return hand;
}

using testing::act;

// Searches from the back because one action can be followed by street or won events, so the last
// event is often not the action. The pointer leads into hand.events and must not be used after the
// hand is changed or destroyed. Null means that nobody has acted; posting blinds does not count.
const HandEvent::Acted* lastActed(const HoldemHand& hand) {
    for (auto it = hand.events.rbegin(); it != hand.events.rend(); ++it) {
        if (const auto* acted = it->get<HandEvent::Acted>()) return acted;
    }
    return nullptr;
}

// An index outside the table throws from at() instead of reading past the seats. The reference
// belongs to the hand passed in, so that hand has to outlive it.
const Seat& seat(const HoldemHand& hand, int index) { return hand.seats.at(static_cast<std::size_t>(index)); }

// ---------------------------------------------------------------------------
// Streets

TEST(HoldemHandStreet, RawValuesTitlesAndJson) {
    struct Case {
        Street street;
        int raw;
        const char* title;
    };
    const Case cases[] = {{Street::preflop, 0, "Preflop"},
                          {Street::flop, 1, "Flop"},
                          {Street::turn, 2, "Turn"},
                          {Street::river, 3, "River"},
                          {Street::showdown, 4, "Showdown"}};
    for (const Case& c : cases) {
        EXPECT_EQ(streetRaw(c.street), c.raw);
        EXPECT_EQ(streetFromRaw(c.raw), c.street);
        EXPECT_EQ(title(c.street), c.title);
        // A street is stored as its bare number, not its title, so renumbering the streets would
        // change the meaning of saved data.
        EXPECT_EQ(nlohmann::json(c.street), nlohmann::json(c.raw));
        EXPECT_EQ(nlohmann::json(c.raw).get<Street>(), c.street);
    }
    // Streets compare in playing order; the random hands rely on this to check that a hand never
    // moves backwards.
    EXPECT_LT(Street::flop, Street::river);
}

TEST(HoldemHandStreet, RejectsWhatIsNoStreet) {
    // The range check has to see the full 64-bit value. Cut down to 32 bits, kMin would become 0
    // and pass as preflop.
    for (std::int64_t raw : {std::int64_t{-1}, std::int64_t{5}, kMax, kMin}) EXPECT_FALSE(streetFromRaw(raw));
    // Some of these would slip through a plain nlohmann conversion to int, which turns 1.0 and
    // true into 1. The street decoder has to insist on a JSON integer.
    for (const char* text : {"-1", "5", "\"1\"", "1.0", "null", "true", "[1]", "{}"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<Street>(), json::DecodeError) << text;
    }
}

// ---------------------------------------------------------------------------
// Actions in JSON

TEST(PokerActionJson, EncodesOneKeyPerCase) {
    // Cases without a value still carry an empty object, so each action has the same shape: one
    // key naming the case, with an object beneath it.
    EXPECT_EQ(nlohmann::json(PokerAction::fold()).dump(), R"({"fold":{}})");
    EXPECT_EQ(nlohmann::json(PokerAction::check()).dump(), R"({"check":{}})");
    EXPECT_EQ(nlohmann::json(PokerAction::call()).dump(), R"({"call":{}})");
    EXPECT_EQ(nlohmann::json(PokerAction::raise(60)).dump(), R"({"raise":{"to":60}})");
}

// Encoding does not judge whether a total makes sense at a table. Zero, negative and extreme
// totals survive the trip, and it is apply that later brings them into range.
TEST(PokerActionJson, RoundTripsEveryCaseAndExtremeTotals) {
    for (const PokerAction& action : {PokerAction::fold(), PokerAction::check(), PokerAction::call(),
                                      PokerAction::raise(0), PokerAction::raise(kMax), PokerAction::raise(kMin)}) {
        EXPECT_EQ(nlohmann::json(action).get<PokerAction>(), action);
    }
}

TEST(PokerActionJson, EqualityComparesKindAndRaiseTotal) {
    EXPECT_EQ(PokerAction::raise(60), PokerAction::raise(60));
    EXPECT_NE(PokerAction::raise(60), PokerAction::raise(61));
    EXPECT_NE(PokerAction::call(), PokerAction::check());
    // A raise to 0 moves no chips, yet it stays different from a check because the kind is
    // compared too.
    EXPECT_NE(PokerAction::raise(0), PokerAction::check());
}

// Exactly one known key is allowed. A misspelt or unknown name gets the same message as an empty
// object, and a valid key does not excuse a second one beside it, even an unknown one such as
// "extra".
TEST(PokerActionJson, WrongNumberOfCaseKeysIsRejectedWithTheFixedMessage) {
    for (const char* text : {R"({})", R"({"fold":{},"check":{}})", R"({"raise":{"to":5},"call":{}})",
                             R"({"fold":{},"extra":1})", R"({"Fold":{}})", R"({"bet":{"to":5}})"}) {
        try {
            (void)nlohmann::json::parse(text).get<PokerAction>();
            // Reached when decoding did not throw. Without this line a decoder that accepts the
            // text would pass the test unnoticed.
            ADD_FAILURE() << "decoded " << text;
        } catch (const json::DecodeError& error) {
            EXPECT_EQ(std::string(error.what()), json::kInvalidNumberOfKeys) << text;
        }
    }
}

// Here the shape below the key is wrong, or the value is no object at all. The number
// 18446744073709551615 is 2^64 - 1: it parses as an unsigned integer but does not fit a signed
// 64-bit total, and a careless cast would turn it into -1.
TEST(PokerActionJson, HostileShapesAreRejected) {
    for (const char* text :
         {R"({"raise":{}})", R"({"raise":{"to":"60"}})", R"({"raise":{"to":60.5}})", R"({"raise":{"to":null}})",
          R"({"raise":{"to":18446744073709551615}})", R"({"raise":{"to":true}})", R"({"raise":60})",
          R"({"fold":null})", R"({"fold":[]})", R"({"check":"x"})", R"([{"fold":{}}])", R"("fold")", "7", "null"}) {
        EXPECT_THROW((void)nlohmann::json::parse(text).get<PokerAction>(), json::DecodeError) << text;
        // decodePokerAction reports the same bad input as an empty result instead of an exception,
        // so both ways in must agree on what is malformed.
        EXPECT_FALSE(decodePokerAction(nlohmann::json::parse(text))) << text;
    }
    // The lowest signed value is still a valid total, which pins the lower edge of the accepted
    // range.
    EXPECT_EQ(decodePokerAction(nlohmann::json::parse(R"({"raise":{"to":-9223372036854775808}})")),
              PokerAction::raise(kMin));
}

// ---------------------------------------------------------------------------
// Building and starting

TEST(HoldemHandStart, BuildResetsSeatsAndDealsInOnlySeatsWithChips) {
    // This seat carries leftovers from an earlier hand in each of its fields. Only the stack may
    // survive the build; a kept bet, fold flag or hole card would corrupt the new hand.
    Seat dirty;
    dirty.id = 7;
    dirty.stack = 50;
    dirty.bet = 3;
    dirty.committed = 9;
    dirty.folded = dirty.allIn = dirty.hasActed = true;
    dirty.canRaise = false;
    dirty.hole = {Card{14, Suit::spades}};
    Seat broke;
    broke.stack = 0;
    const HoldemHand hand =
        HoldemHand::build({dirty, broke}, 1, 5, 10, PokerVariant::omaha, 0, Deck{variantDeck(PokerVariant::omaha)});
    ASSERT_EQ(hand.seats.size(), 2u);
    const Seat& first = hand.seats[0];
    // The id becomes the position in the list, so 7 turns into 0. Later checks use ids as indexes
    // into the stacks, which works because of this.
    EXPECT_EQ(first.id, 0);
    EXPECT_EQ(first.stack, 50);
    EXPECT_TRUE(first.hole.empty());
    EXPECT_EQ(first.bet, 0);
    EXPECT_EQ(first.committed, 0);
    EXPECT_FALSE(first.folded || first.allIn || first.hasActed);
    EXPECT_TRUE(first.canRaise);
    EXPECT_TRUE(first.inHand);
    EXPECT_EQ(hand.seats[1].id, 1);
    // A seat without chips keeps its place and its number but sits out the hand.
    EXPECT_FALSE(hand.seats[1].inHand);
    // Before any raise the minimum raise is the big blind, and nobody is to act until start has
    // run, so there are no options either.
    EXPECT_EQ(hand.minRaise, 10);
    EXPECT_EQ(hand.street, Street::preflop);
    EXPECT_FALSE(hand.toAct);
    EXPECT_FALSE(hand.actionOptions());
    EXPECT_TRUE(hand.events.empty());
}

TEST(HoldemHandStart, BlindSeatsAndFirstToAct) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> stacks;
        int button;
        int small;
        int big;
        int first;
    };
    // Blinds go clockwise to the next seats with chips. With stacks 100, 0, 100, 0, 100, 100 and
    // button 0, seat 1 is skipped and seat 2 posts the small blind, seat 3 is skipped and seat 4
    // posts the big blind, and seat 5 acts first. With two players the button posts the small
    // blind; if the button has no chips, the next seat with chips posts it instead.
    const Case cases[] = {
        {"three-handed", {100, 100, 100}, 0, 1, 2, 0},
        {"six-handed, button wraps", {100, 100, 100, 100, 100, 100}, 4, 5, 0, 1},
        {"skips broke seats", {100, 0, 100, 0, 100, 100}, 0, 2, 4, 5},
        {"heads-up: the button is the small blind and acts first", {100, 100}, 1, 1, 0, 1},
        {"heads-up at a bigger table", {100, 0, 100, 0}, 2, 2, 0, 2},
        {"heads-up with the button out of chips", {0, 100, 100}, 0, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HoldemHand hand = startedHand(c.stacks, c.button, 5, 10);
        EXPECT_EQ(hand.smallBlindSeat, c.small);
        EXPECT_EQ(hand.bigBlindSeat, c.big);
        EXPECT_EQ(hand.toAct, std::optional<int>(c.first));
        EXPECT_EQ(seat(hand, c.small).bet, 5);
        EXPECT_EQ(seat(hand, c.big).bet, 10);
        EXPECT_EQ(hand.currentBet, 10);
        // Stops the test before the two index accesses below could read past the end of a shorter
        // list.
        ASSERT_GE(hand.events.size(), 2u);
        EXPECT_EQ(hand.events[0], HandEvent::blinds(5, 10));
        EXPECT_EQ(hand.events[1], HandEvent::dealt());
    }
}

TEST(HoldemHandStart, DealsOneCardAtATimeFromTheEndStartingLeftOfTheButton) {
    for (PokerVariant variant : {PokerVariant::holdem, PokerVariant::omaha, PokerVariant::shortDeck}) {
        HoldemHand hand = makeHand({100, 0, 100, 100}, 2, 5, 10, variant);
        // Copied before the start because dealing removes cards from the hand's own deck.
        const std::vector<Card> deck = hand.deck.cards;
        hand.start();
        const std::size_t holeCount = static_cast<std::size_t>(holeCardCount(variant));
        // Deal order: seats 3, 0, 2 (seat 1 sits out), one card per round.
        const int order[] = {3, 0, 2};
        std::size_t taken = 0;
        for (std::size_t round = 0; round < holeCount; ++round) {
            for (int index : order) {
                ASSERT_EQ(seat(hand, index).hole.size(), holeCount);
                // Cards leave from the back of the deck, one per seat in each round. In Hold'em
                // with three seats, seat 3 gets the last card in round 0 and the fourth from last
                // in round 1, when three cards are already gone.
                EXPECT_EQ(seat(hand, index).hole[round], deck[deck.size() - 1 - taken]);
                ++taken;
            }
        }
        EXPECT_TRUE(seat(hand, 1).hole.empty());
        EXPECT_EQ(hand.deck.cards.size(), deck.size() - taken);

        // The flop follows straight on, with no burn card.
        // Small blind 3, big blind 0, the button acts first.
        act(hand, 2, PokerAction::call());
        act(hand, 3, PokerAction::call());
        act(hand, 0, PokerAction::check());
        ASSERT_EQ(hand.board.size(), 3u);
        // The board continues where the hole cards stopped. With 52 cards and 6 dealt, the flop is
        // at positions 45, 44 and 43 of the copied deck, in that order.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(hand.board[i], deck[deck.size() - 1 - taken - i]);
    }
}

TEST(HoldemHandStart, ShortBlindsPostWhatTheyHaveAndTheBetStaysTheBigBlind) {
    {
        SCOPED_TRACE("small blind short");
        // The small blind owes 5 but has 3. It posts 3 and is all-in, and the blinds event reports
        // what was really paid, not the nominal amounts.
        const HoldemHand hand = startedHand({1000, 3, 1000}, 0, 5, 10);
        EXPECT_TRUE(seat(hand, 1).allIn);
        EXPECT_EQ(seat(hand, 1).bet, 3);
        EXPECT_EQ(hand.currentBet, 10);
        EXPECT_EQ(hand.events[0], HandEvent::blinds(3, 10));
    }
    {
        SCOPED_TRACE("big blind short");
        HoldemHand hand = startedHand({1000, 1000, 4}, 0, 5, 10);
        EXPECT_TRUE(seat(hand, 2).allIn);
        EXPECT_EQ(hand.currentBet, 10);
        EXPECT_EQ(hand.events[0], HandEvent::blinds(5, 4));
        ASSERT_EQ(hand.toAct, std::optional<int>(0));
        // The price to call stays at the full big blind of 10, although the big blind could put in
        // only 4.
        EXPECT_EQ(hand.actionOptions()->callAmount, 10);
        act(hand, 0, PokerAction::call());
        EXPECT_EQ(seat(hand, 0).bet, 10);
        // The small blind already has 5 in front of it, so 10 - 5 = 5 is left to call.
        EXPECT_EQ(hand.actionOptions()->callAmount, 5);
    }
}

// Antes are collected before the blinds and count as committed chips, but not as part of a seat's
// bet. An ante therefore does not make a later call cheaper.
TEST(HoldemHandStart, AnteGoesIntoThePotButNotIntoTheBet) {
    const HoldemHand hand = startedHand({1000, 8, 1000}, 0, 10, 20, PokerVariant::shortDeck, 10);
    // The small blind's ante empties it: all-in before the blinds, posts nothing.
    EXPECT_TRUE(seat(hand, 1).allIn);
    EXPECT_EQ(seat(hand, 1).committed, 8);
    EXPECT_EQ(seat(hand, 1).bet, 0);
    EXPECT_EQ(hand.events[0], HandEvent::blinds(0, 20));
    // The big blind pays 10 as ante and 20 as blind: 30 committed, but a bet of 20.
    EXPECT_EQ(seat(hand, 2).committed, 30);
    EXPECT_EQ(seat(hand, 2).bet, 20);
    EXPECT_EQ(seat(hand, 0).committed, 10);
    EXPECT_EQ(seat(hand, 0).bet, 0);
    EXPECT_EQ(hand.currentBet, 20);
    // The pot is 8 from the small blind, 30 from the big blind and 10 from the button, 48 in all.
    EXPECT_EQ(hand.potTotal(), 48);
    ASSERT_EQ(hand.toAct, std::optional<int>(0));
    EXPECT_EQ(hand.actionOptions()->callAmount, 20);
}

TEST(HoldemHandStart, NobodyAbleToBetRunsTheBoardOutAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> stacks;
        int button;
        PokerVariant variant;
        std::int64_t ante;
    };
    // In these deals no seat has a decision left after the forced bets. In the third row the small
    // blind is all-in for 3 while the big blind has 10 out, so the one seat with chips has nothing
    // to match and betting would be pointless.
    const Case cases[] = {
        {"both blinds all-in", {5, 10}, 0, PokerVariant::holdem, 0},
        {"the antes empty every stack", {10, 10, 10}, 0, PokerVariant::shortDeck, 10},
        {"the big blind already covers an all-in small blind", {3, 1000}, 0, PokerVariant::holdem, 0},
        {"Omaha, the big blind covers the all-in button", {2, 500}, 0, PokerVariant::omaha, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HoldemHand hand = startedHand(c.stacks, c.button, 5, 10, c.variant, c.ante);
        EXPECT_FALSE(hand.toAct);
        ASSERT_TRUE(hand.result);
        EXPECT_TRUE(hand.result->wentToShowdown);
        EXPECT_EQ(hand.street, Street::showdown);
        EXPECT_EQ(hand.board.size(), 5u);
        // Three street events are expected, for flop, turn and river. Reaching the showdown adds
        // none of its own.
        const auto streets = std::count_if(hand.events.begin(), hand.events.end(),
                                           [](const HandEvent& e) { return e.get<HandEvent::StreetDealt>(); });
        EXPECT_EQ(streets, 3);
    }
}

TEST(HoldemHandStart, ALoneSeatFacingMoreMustStillAnswer) {
    // The big blind is all-in for less; the small blind alone can act and owes chips.
    HoldemHand hand = startedHand({1000, 4}, 0, 5, 10);
    ASSERT_EQ(hand.toAct, std::optional<int>(0));
    // The bet counts as 10 even though the other player holds only 4, so the seat with 5 in front
    // owes 5 more. Having one seat able to act is thus not enough to run the board out; that seat
    // must also owe nothing.
    EXPECT_EQ(hand.actionOptions()->callAmount, 5);
    act(hand, 0, PokerAction::call());
    ASSERT_TRUE(hand.result);
    EXPECT_EQ(hand.board.size(), 5u);
}

#if GTEST_HAS_DEATH_TEST && !defined(NDEBUG)
// A debug build guards start with assertions, and the expected text must appear in the output of
// the dying process. Both statements build their hand inside the macro because it runs them in a
// separate process.
TEST(HoldemHandStartDeathTest, StartingWithoutTwoSeatsInHandStopsADebugBuild) {
    EXPECT_DEATH(
        {
            HoldemHand hand = makeHand({100, 0, 0}, 0, 5, 10);
            hand.start();
        },
        "two seats in hand");
    // Two seats give button positions 0 and 1, so 5 is out of range although both seats have
    // chips.
    EXPECT_DEATH(
        {
            HoldemHand hand = makeHand({100, 100}, 5, 5, 10);
            hand.start();
        },
        "button");
}
#elif defined(NDEBUG)
// With assertions compiled out, a bad start must leave the hand as built: seats unchanged, no
// events and nobody to act. A caller can see the refusal from the empty event list.
TEST(HoldemHandStart, StartingWithoutTwoSeatsInHandIsRefusedInARelease) {
    HoldemHand lone = makeHand({100, 0, 0}, 0, 5, 10);
    const HoldemHand before = lone;
    lone.start();
    EXPECT_EQ(lone.seats, before.seats);
    EXPECT_TRUE(lone.events.empty());
    HoldemHand badButton = makeHand({100, 100}, 5, 5, 10);
    badButton.start();
    EXPECT_TRUE(badButton.events.empty());
    EXPECT_FALSE(badButton.toAct);
}
#endif

// ---------------------------------------------------------------------------
// Options

TEST(HoldemHandOptions, FirstDecisionNoLimitAndPotLimit) {
    // The fields are canCheck, callAmount, canRaise, minRaiseTo and maxRaiseTo. Raise values are
    // totals for the street, not chips to add: the minimum is 10 + 10 = 20 and the maximum is the
    // whole stack of 1000.
    const auto holdem = startedHand({1000, 1000, 1000}, 0, 5, 10).actionOptions();
    ASSERT_TRUE(holdem);
    EXPECT_EQ(*holdem, (HoldemHand::ActionOptions{false, 10, true, 20, 1000}));

    const auto omaha = startedHand({1000, 1000, 1000}, 0, 5, 10, PokerVariant::omaha).actionOptions();
    ASSERT_TRUE(omaha);
    // Pot limit adds the pot as it would be after the call. Calling 10 makes it 5 + 10 + 10 = 25,
    // so the raise may go to 10 + 25 = 35.
    EXPECT_EQ(*omaha, (HoldemHand::ActionOptions{false, 10, true, 20, 35}));

    // Below the cap the all-in total is the limit.
    const auto shortStack = startedHand({25, 1000, 1000}, 0, 5, 10, PokerVariant::omaha).actionOptions();
    ASSERT_TRUE(shortStack);
    EXPECT_EQ(shortStack->maxRaiseTo, 25);
    EXPECT_EQ(shortStack->minRaiseTo, 20);

    // A stack that cannot make a full raise may still go all-in for less.
    const auto tiny = startedHand({15, 1000, 1000}, 0, 5, 10).actionOptions();
    ASSERT_TRUE(tiny);
    // A full raise would need a total of 20, but the stack holds 15. Minimum and maximum both fall
    // to 15, leaving all-in as the one possible raise.
    EXPECT_EQ(*tiny, (HoldemHand::ActionOptions{false, 10, true, 15, 15}));

    // A stack that cannot cover the call cannot raise.
    const auto broke = startedHand({8, 1000, 1000}, 0, 5, 10).actionOptions();
    ASSERT_TRUE(broke);
    EXPECT_EQ(broke->callAmount, 8);
    EXPECT_FALSE(broke->canRaise);
}

TEST(HoldemHandOptions, PotLimitCountsTheCallAndEveryCommittedChip) {
    HoldemHand hand = startedHand({1000, 1000, 1000}, 0, 5, 10, PokerVariant::omaha);
    act(hand, 0, PokerAction::raise(35));
    // Seat 1 owes 30; the pot after that call is 80, so the raise may reach 35 + 80.
    const auto options = hand.actionOptions();
    ASSERT_TRUE(options);
    // Seat 1 has 5 in and faces 35. The chips in the middle are 35 + 5 + 10 = 50, and its call of
    // 30 makes 80.
    EXPECT_EQ(options->callAmount, 30);
    EXPECT_EQ(options->maxRaiseTo, 115);
    // The last raise went from 10 to 35, a step of 25, so the next total must be at least 35 + 25
    // = 60.
    EXPECT_EQ(options->minRaiseTo, 60);

    act(hand, 1, PokerAction::call());
    act(hand, 2, PokerAction::call());
    ASSERT_EQ(hand.street, Street::flop);
    // Nothing bet on the flop: a pot-sized bet is the whole pot.
    EXPECT_EQ(hand.actionOptions()->maxRaiseTo, 105);
    // The 25 chip step from before the flop is gone; the minimum on a new street is the big blind
    // again.
    EXPECT_EQ(hand.actionOptions()->minRaiseTo, 10);
    EXPECT_TRUE(hand.actionOptions()->canCheck);
}

TEST(HoldemHandOptions, AFullRaiseSetsTheNextMinimum) {
    HoldemHand hand = startedHand({1000, 1000, 1000}, 0, 5, 10);
    act(hand, 0, PokerAction::raise(30));
    // The minimum step is the size of the last full raise: 30 - 10 = 20, which gives a next total
    // of 50. The raise to 100 then makes the step 70 and the next total 170.
    EXPECT_EQ(hand.minRaise, 20);
    EXPECT_EQ(hand.currentBet, 30);
    EXPECT_EQ(hand.actionOptions()->minRaiseTo, 50);
    act(hand, 1, PokerAction::raise(100));
    EXPECT_EQ(hand.minRaise, 70);
    EXPECT_EQ(hand.actionOptions()->minRaiseTo, 170);
}

TEST(HoldemHandOptions, HugeStacksDoNotOverflowThePotLimit) {
    // Pot-sized raises from stacks at the top of the integer range: every sum
    // of chips must stop at the limit instead of overflowing.
    HoldemHand hand = startedHand({kMax, kMax, kMax}, 0, 5, 10, PokerVariant::omaha);
    ASSERT_TRUE(hand.actionOptions());
    EXPECT_EQ(hand.actionOptions()->maxRaiseTo, 35);
    // Each request for kMax is trimmed to the pot limit, so the bet climbs in pot-sized steps
    // towards the integer limit. The step count stops the loop should the hand fail to end.
    for (int steps = 0; !hand.result; ++steps) {
        ASSERT_LT(steps, 300);
        const auto options = hand.actionOptions();
        ASSERT_TRUE(options);
        EXPECT_LE(options->minRaiseTo, options->maxRaiseTo);
        // An overflowing signed sum would typically show up as a negative pot.
        EXPECT_GE(hand.potTotal(), 0);
        hand.apply(PokerAction::raise(kMax));
    }
    // Three stacks of kMax cannot be added in 64 bits, so the reported pot stops at kMax instead
    // of the true sum. The exact chip count in the random hands holds because their stacks are
    // small.
    EXPECT_EQ(hand.potTotal(), kMax);
    for (const Seat& s : hand.seats) EXPECT_GE(s.stack, 0);
}

TEST(HoldemHandOptions, WithoutBlindsARaiseStillAddsAChip) {
    // With a big blind of 0 the minimum raise step is 0 as well. A raise must still lift the bet
    // by at least one chip, otherwise players could raise without end and move nothing. The
    // request for 0 becomes 1, and the next minimum is 2.
    HoldemHand hand = startedHand({100, 100, 100}, 0, 0, 0);
    EXPECT_EQ(hand.currentBet, 0);
    ASSERT_TRUE(hand.actionOptions());
    EXPECT_TRUE(hand.actionOptions()->canCheck);
    EXPECT_EQ(hand.actionOptions()->minRaiseTo, 1);
    act(hand, 0, PokerAction::raise(0));
    EXPECT_EQ(*lastActed(hand), (HandEvent::Acted{0, PokerAction::raise(1), 1, false}));
    EXPECT_EQ(hand.currentBet, 1);
    EXPECT_EQ(hand.actionOptions()->minRaiseTo, 2);
}

// ---------------------------------------------------------------------------
// Applying actions

enum class Spot { facingBet, nothingOwed, cannotCoverTheCall };

// Gives each spot with its actor waiting. When facing a bet it is the button, seat 0, owing 10;
// with nothing owed it is the big blind, seat 2, whose 10 is already in; in the last spot seat 0
// has 8 chips against a price of 10.
HoldemHand handAt(Spot spot) {
    switch (spot) {
        case Spot::facingBet: return startedHand({1000, 1000, 1000}, 0, 5, 10);
        case Spot::nothingOwed: {
            HoldemHand hand = startedHand({1000, 1000, 1000}, 0, 5, 10);
            hand.apply(PokerAction::call());
            hand.apply(PokerAction::call());
            return hand;  // the big blind with its option
        }
        case Spot::cannotCoverTheCall: return startedHand({8, 1000, 1000}, 0, 5, 10);
    }
    // The switch covers the three spots, so this line serves values outside the enumeration. An
    // empty hand has no seat to act, and the test's first assertion would stop there.
    return {};
}

TEST(HoldemHandApply, ActionsAreNormalisedToTheNearestLegalOne) {
    struct Case {
        const char* name;
        Spot spot;
        PokerAction requested;
        PokerAction applied;
        std::int64_t amount;
        bool allIn;
    };
    // The amount is the chips that leave the stack, not the raise total. For the small raise over
    // the option, 12 is below the minimum and becomes 20; the big blind already has 10 in, so 10
    // more chips move.
    const Case cases[] = {
        {"check facing a bet is a fold", Spot::facingBet, PokerAction::check(), PokerAction::fold(), 0, false},
        {"legal call", Spot::facingBet, PokerAction::call(), PokerAction::call(), 10, false},
        {"legal raise", Spot::facingBet, PokerAction::raise(35), PokerAction::raise(35), 35, false},
        {"raise below the minimum", Spot::facingBet, PokerAction::raise(11), PokerAction::raise(20), 20, false},
        {"raise to the lowest integer", Spot::facingBet, PokerAction::raise(kMin), PokerAction::raise(20), 20,
         false},
        {"raise above the stack", Spot::facingBet, PokerAction::raise(5000), PokerAction::raise(1000), 1000, true},
        {"raise to the highest integer", Spot::facingBet, PokerAction::raise(kMax), PokerAction::raise(1000), 1000,
         true},
        {"fold", Spot::facingBet, PokerAction::fold(), PokerAction::fold(), 0, false},
        {"call with nothing to call is a check", Spot::nothingOwed, PokerAction::call(), PokerAction::check(), 0,
         false},
        {"check", Spot::nothingOwed, PokerAction::check(), PokerAction::check(), 0, false},
        {"folding instead of checking is a fold", Spot::nothingOwed, PokerAction::fold(), PokerAction::fold(), 0,
         false},
        {"small raise over the option", Spot::nothingOwed, PokerAction::raise(12), PokerAction::raise(20), 10,
         false},
        {"raise that cannot be made is a call", Spot::cannotCoverTheCall, PokerAction::raise(500),
         PokerAction::call(), 8, true},
        {"short call goes all-in", Spot::cannotCoverTheCall, PokerAction::call(), PokerAction::call(), 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldemHand hand = handAt(c.spot);
        ASSERT_TRUE(hand.toAct);
        // Read before applying, because apply passes the turn to the next seat.
        const int s = *hand.toAct;
        const std::int64_t stackBefore = seat(hand, s).stack;
        hand.apply(c.requested);
        const HandEvent::Acted* acted = lastActed(hand);
        ASSERT_NE(acted, nullptr);
        EXPECT_EQ(*acted, (HandEvent::Acted{s, c.applied, c.amount, c.allIn}));
        // None of these actions ends the hand, so no winnings are mixed into the stack difference.
        EXPECT_EQ(stackBefore - seat(hand, s).stack, c.amount);
        EXPECT_EQ(seat(hand, s).folded, c.applied.kind == Kind::fold);
    }
}

TEST(HoldemHandApply, ShortAllInRaiseDoesNotReopenTheBetting) {
    // Button 0, small blind 1 (150 chips), big blind 2, first to act 3.
    const auto setUp = [] {
        HoldemHand hand = startedHand({1000, 150, 1000, 1000}, 0, 5, 10);
        // Raising from 10 to 100 sets the minimum step to 90, the number the checks below depend
        // on.
        act(hand, 3, PokerAction::raise(100));
        act(hand, 0, PokerAction::call());
        act(hand, 1, PokerAction::raise(1000));  // all-in to 150: 50 more than a full raise of 90 would need
        return hand;
    };
    {
        SCOPED_TRACE("the seats that had acted may only call or fold");
        HoldemHand hand = setUp();
        // The stack of 150 caps the total. The small blind had posted 5, so 145 chips move and the
        // seat is all-in.
        EXPECT_EQ(*lastActed(hand), (HandEvent::Acted{1, PokerAction::raise(150), 145, true}));
        // The all-in lifts the bet by 50, less than the step of 90. It raises the price to call
        // but leaves the minimum step as it was.
        EXPECT_EQ(hand.minRaise, 90);
        EXPECT_EQ(hand.currentBet, 150);
        // The big blind had not acted yet: it may still raise.
        ASSERT_EQ(hand.toAct, std::optional<int>(2));
        EXPECT_TRUE(hand.actionOptions()->canRaise);
        // The next full raise is measured from the new bet: 150 + 90 = 240.
        EXPECT_EQ(hand.actionOptions()->minRaiseTo, 240);
        act(hand, 2, PokerAction::call());
        ASSERT_EQ(hand.toAct, std::optional<int>(3));
        // Seat 3 has 100 in and owes 50. canRaise is false while the raise totals are still filled
        // in, so callers have to look at the flag before using them.
        EXPECT_EQ(*hand.actionOptions(), (HoldemHand::ActionOptions{false, 50, false, 240, 1000}));
        act(hand, 3, PokerAction::raise(600));
        // A raise from a seat that has lost the right to raise turns into a call; the player is
        // not folded for it.
        EXPECT_EQ(*lastActed(hand), (HandEvent::Acted{3, PokerAction::call(), 50, false}));
        ASSERT_EQ(hand.toAct, std::optional<int>(0));
        EXPECT_FALSE(hand.actionOptions()->canRaise);
        act(hand, 0, PokerAction::call());
        EXPECT_EQ(hand.street, Street::flop);
        // A new street gives everybody the right to raise again.
        for (const Seat& s : hand.seats) EXPECT_TRUE(s.canRaise);
    }
    {
        SCOPED_TRACE("a later full raise reopens the betting for everybody");
        HoldemHand hand = setUp();
        // Going from 150 to 240 is a full step of 90, so seats that had already acted may raise
        // once more, from 240 + 90 = 330.
        act(hand, 2, PokerAction::raise(240));
        ASSERT_EQ(hand.toAct, std::optional<int>(3));
        EXPECT_TRUE(hand.actionOptions()->canRaise);
        EXPECT_EQ(hand.actionOptions()->minRaiseTo, 330);
        act(hand, 3, PokerAction::raise(330));
        // Seat 3 had 100 in before, so a raise to 330 costs 330 - 100 = 230.
        EXPECT_EQ(*lastActed(hand), (HandEvent::Acted{3, PokerAction::raise(330), 230, false}));
    }
}

TEST(HoldemHandApply, AFoldThatLeavesOneContenderEndsTheHandAtOnce) {
    struct Case {
        const char* name;
        int callsBeforeFolds;  // streets checked through before the folds
        Street street;
        std::size_t boardCards;
    };
    const Case cases[] = {{"preflop", 0, Street::preflop, 0},
                          {"flop", 1, Street::flop, 3},
                          {"river", 3, Street::river, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldemHand hand = startedHand({1000, 1000, 1000}, 0, 5, 10);
        if (c.callsBeforeFolds > 0) {
            act(hand, 0, PokerAction::call());
            act(hand, 1, PokerAction::call());
            act(hand, 2, PokerAction::check());
            // The calls above already lead to the flop. For the river row this loop checks through
            // flop and turn, with the order 1, 2, 0 because seat 1 sits left of the button; for
            // the flop row it does not run.
            for (int street = 1; street < c.callsBeforeFolds; ++street) {
                for (int s : {1, 2, 0}) act(hand, s, PokerAction::check());
            }
        }
        ASSERT_TRUE(hand.toAct);
        // Who bets depends on the street, seat 0 before the flop and seat 1 after it, so the test
        // asks the hand instead of naming a seat.
        const int bettor = *hand.toAct;
        hand.apply(PokerAction::raise(40));
        hand.apply(PokerAction::fold());
        // After the first fold two contenders remain, so the hand must go on. The second fold is
        // the one that ends it.
        ASSERT_FALSE(hand.result);
        hand.apply(PokerAction::fold());
        ASSERT_TRUE(hand.result);
        EXPECT_FALSE(hand.toAct);
        EXPECT_FALSE(hand.result->wentToShowdown);
        // Winning by folds deals nothing more: the street and board stay where the last fold found
        // them.
        EXPECT_EQ(hand.street, c.street);
        EXPECT_EQ(hand.board.size(), c.boardCards);
        const auto* won = hand.events.back().get<HandEvent::Won>();
        ASSERT_NE(won, nullptr);
        EXPECT_EQ(won->seat, bettor);

        // Nothing changes the hand once it is over.
        const HoldemHand finished = hand;
        hand.apply(PokerAction::raise(100));
        EXPECT_EQ(hand.events, finished.events);
        EXPECT_EQ(hand.seats, finished.seats);
    }
}

TEST(HoldemHandApply, FirstToActAfterTheFlop) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> stacks;
        std::vector<std::pair<int, PokerAction>> preflop;
        int firstOnFlop;
    };
    const PokerAction call = PokerAction::call(), fold = PokerAction::fold(), check = PokerAction::check();
    // The heads-up order depends on how many seats were dealt in, not on how many are left. In the
    // last row the big blind folds and two seats remain, yet the first seat after the button still
    // opens the flop.
    const Case cases[] = {
        {"heads-up: the big blind", {1000, 1000}, {{0, call}, {1, check}}, 1},
        {"heads-up with the button out of chips: the big blind", {0, 1000, 1000}, {{1, call}, {2, check}}, 2},
        {"three-way: the small blind", {1000, 1000, 1000}, {{0, call}, {1, call}, {2, check}}, 1},
        {"small blind folded: the big blind", {1000, 1000, 1000}, {{0, call}, {1, fold}, {2, check}}, 2},
        {"big blind folded, two left of three dealt in: still after the button",
         {1000, 1000, 1000},
         {{0, call}, {1, call}, {2, fold}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldemHand hand = startedHand(c.stacks, 0, 5, 10);
        for (const auto& [s, action] : c.preflop) act(hand, s, action);
        EXPECT_EQ(hand.street, Street::flop);
        EXPECT_EQ(hand.toAct, std::optional<int>(c.firstOnFlop));
        // A new street clears the bets in front of the seats and puts the minimum raise back to
        // the big blind. The chips themselves stay in the pot as committed.
        EXPECT_EQ(hand.currentBet, 0);
        EXPECT_EQ(hand.minRaise, 10);
        for (const Seat& s : hand.seats) EXPECT_EQ(s.bet, 0);
    }
}

TEST(HoldemHandApply, EventsTellTheWholeHandInOrder) {
    HoldemHand hand = startedHand({1000, 1000}, 0, 5, 10);
    act(hand, 0, PokerAction::call());
    act(hand, 1, PokerAction::check());
    // An opening bet is also expressed as a raise, since there is no separate bet action.
    act(hand, 1, PokerAction::raise(10));
    act(hand, 0, PokerAction::raise(40));
    act(hand, 1, PokerAction::call());
    act(hand, 1, PokerAction::check());
    // A total of 1 is below the minimum bet, so the event list shows 10. The list records what was
    // applied, not what was requested.
    act(hand, 0, PokerAction::raise(1));
    act(hand, 1, PokerAction::fold());
    const std::vector<HandEvent> expected = {
        HandEvent::blinds(5, 10),
        HandEvent::dealt(),
        HandEvent::acted(0, PokerAction::call(), 5, false),
        HandEvent::acted(1, PokerAction::check(), 0, false),
        HandEvent::street(Street::flop),
        HandEvent::acted(1, PokerAction::raise(10), 10, false),
        HandEvent::acted(0, PokerAction::raise(40), 40, false),
        HandEvent::acted(1, PokerAction::call(), 30, false),
        HandEvent::street(Street::turn),
        HandEvent::acted(1, PokerAction::check(), 0, false),
        HandEvent::acted(0, PokerAction::raise(10), 10, false),
        HandEvent::acted(1, PokerAction::fold(), 0, false),
        HandEvent::won(0, 110),
    };
    // The won amount includes the last bet that nobody called: 20 from before the flop, 80 from
    // the flop and 10 from the turn make 110.
    EXPECT_EQ(hand.events, expected);
    // Net is winnings less own chips. Seat 0 put in 10 + 40 + 10 = 60 and took 110, which is 50;
    // seat 1 lost the 50 it had paid in.
    EXPECT_EQ(hand.result->net, (std::map<int, std::int64_t>{{0, 50}, {1, -50}}));
}

TEST(HoldemHandApply, AllInCallRunsTheBoardOutWithinTheCall) {
    HoldemHand hand = startedHand({1000, 1000, 300}, 0, 5, 10);
    act(hand, 0, PokerAction::raise(1000));
    act(hand, 1, PokerAction::fold());
    act(hand, 2, PokerAction::call());
    // One apply call does it all: the call is booked, the missing five cards are dealt and the
    // pots are paid. No further action is needed between the streets.
    ASSERT_TRUE(hand.result);
    EXPECT_FALSE(hand.toAct);
    EXPECT_EQ(hand.board.size(), 5u);
    EXPECT_EQ(hand.street, Street::showdown);
    EXPECT_TRUE(hand.result->wentToShowdown);
    // Only the two seats still in at the end show their cards; the folded seat 1 is left out.
    EXPECT_EQ(hand.result->shown.size(), 2u);
}

// ---------------------------------------------------------------------------
// Seeded random hands

struct Invariants {
    // Saved before the start, with the seat id as index. The hand's own stacks shrink with antes
    // and blinds, so they could not serve as the reference later.
    std::vector<std::int64_t> startStacks;
    std::int64_t total = 0;
    // Taken from the undealt deck, because the variants use decks of different sizes.
    std::size_t deckSize = 0;
};

// A second, independent statement of the rules, judged by the options alone. A call counts as
// legal only when something is owed; with nothing to match, the same wish has to be a check.
bool legal(PokerAction action, const HoldemHand::ActionOptions& o) {
    switch (action.kind) {
        case Kind::fold: return true;
        case Kind::check: return o.canCheck;
        case Kind::call: return !o.canCheck && o.callAmount > 0;
        case Kind::raise: return o.canRaise && o.minRaiseTo <= action.to && action.to <= o.maxRaiseTo;
    }
    return false;
}

// Two numbers are compared with the deck size. The plain count shows that no card went missing,
// and the set of ids shows that none exists twice; a lost card and a doubled one together would
// fool the count alone. Needs a started hand, since hole cards are expected.
void checkCards(const HoldemHand& hand, const Invariants& inv) {
    std::set<std::int64_t> ids;
    std::size_t count = hand.board.size() + hand.deck.cards.size();
    for (const Card& c : hand.board) ids.insert(c.id());
    for (const Card& c : hand.deck.cards) ids.insert(c.id());
    for (const Seat& s : hand.seats) {
        count += s.hole.size();
        for (const Card& c : s.hole) ids.insert(c.id());
        // Being dealt in decides this, not folding: a folded seat keeps its hole cards in the
        // record.
        EXPECT_EQ(s.hole.size(), s.inHand ? static_cast<std::size_t>(holeCardCount(hand.variant)) : 0u);
    }
    EXPECT_EQ(count, inv.deckSize);
    EXPECT_EQ(ids.size(), inv.deckSize) << "a card was dealt twice";
}

// Holds between two actions of a running hand. No winnings have been paid yet, so each seat's
// stack and committed chips must still add up to what it started with.
void checkRunning(const HoldemHand& hand, const Invariants& inv) {
    std::int64_t committed = 0;
    for (const Seat& s : hand.seats) {
        const auto i = static_cast<std::size_t>(s.id);
        EXPECT_GE(s.stack, 0);
        EXPECT_LE(s.bet, s.committed);
        EXPECT_LE(s.bet, hand.currentBet);
        EXPECT_EQ(s.stack + s.committed, inv.startStacks[i]) << "seat " << s.id;
        // All-in means dealt in with an empty stack. A seat that began the hand broke has no chips
        // either but must not carry the flag.
        EXPECT_EQ(s.allIn, s.inHand && s.stack == 0);
        if (!s.inHand) { EXPECT_EQ(s.committed, 0); }
        committed += s.committed;
    }
    EXPECT_EQ(hand.potTotal(), committed);
    ASSERT_TRUE(hand.toAct);
    const Seat& actor = seat(hand, *hand.toAct);
    EXPECT_TRUE(actor.inHand && !actor.folded && !actor.allIn);
    // Indexed by the raw street value. The entry for the showdown completes the table, though the
    // line below the size check rules it out while somebody still has to act.
    const std::size_t boardByStreet[] = {0, 3, 4, 5, 5};
    EXPECT_EQ(hand.board.size(), boardByStreet[streetRaw(hand.street)]);
    EXPECT_LT(hand.street, Street::showdown);
    const auto options = hand.actionOptions();
    ASSERT_TRUE(options);
    EXPECT_GE(options->callAmount, 0);
    if (options->canRaise) {
        EXPECT_LE(options->minRaiseTo, options->maxRaiseTo);
        // Even an all-in for less than a full raise has to go beyond the current bet, or it would
        // be a call.
        EXPECT_GT(options->minRaiseTo, hand.currentBet);
    }
}

// Applies once the result is set. By then the winnings are back in the stacks, so the per-seat sum
// from checkRunning no longer holds, and stack changes are compared with the net result instead.
void checkFinished(const HoldemHand& hand, const Invariants& inv) {
    ASSERT_TRUE(hand.result);
    EXPECT_FALSE(hand.toAct);
    EXPECT_FALSE(hand.actionOptions());
    const HandResult& r = *hand.result;

    std::int64_t committed = 0, stacks = 0, awarded = 0, netSum = 0, wonSum = 0;
    for (const Seat& s : hand.seats) {
        committed += s.committed;
        stacks += s.stack;
        EXPECT_GE(s.stack, 0);
        EXPECT_EQ(s.bet, 0);
        // Net lists each seat that was dealt in, including the ones that folded, and leaves out
        // seats that sat out.
        EXPECT_EQ(r.net.count(s.id), s.inHand ? 1u : 0u);
        if (s.inHand) { EXPECT_EQ(s.stack, inv.startStacks[static_cast<std::size_t>(s.id)] + r.net.at(s.id)); }
    }
    for (const auto& [s, net] : r.net) netSum += net;
    EXPECT_EQ(stacks, inv.total) << "chips were created or lost";
    EXPECT_EQ(netSum, 0);

    const int contenders = static_cast<int>(
        std::count_if(hand.seats.begin(), hand.seats.end(), [](const Seat& s) { return s.isContender(); }));
    ASSERT_GE(contenders, 1);
    if (!r.wentToShowdown) {
        EXPECT_EQ(contenders, 1);
        EXPECT_TRUE(r.shown.empty());
    } else {
        EXPECT_EQ(hand.street, Street::showdown);
        EXPECT_EQ(hand.board.size(), 5u);
        EXPECT_EQ(static_cast<int>(r.shown.size()), contenders);
    }
    ASSERT_FALSE(r.awards.empty());
    for (const PotAward& award : r.awards) {
        awarded += award.amount;
        EXPECT_GT(award.amount, 0);
        EXPECT_FALSE(award.winners.empty());
        // The search for winners that follows needs sorted lists to work, so the order of seats in
        // an award is part of the contract.
        EXPECT_TRUE(std::is_sorted(award.eligible.begin(), award.eligible.end()));
        EXPECT_TRUE(std::includes(award.eligible.begin(), award.eligible.end(), award.winners.begin(),
                                  award.winners.end()));
        for (int s : award.eligible) EXPECT_TRUE(seat(hand, s).isContender());
        // Without a showdown no cards are shown, and looking up a score would throw. Otherwise the
        // highest score among the eligible seats takes the pot, and each seat tied at that score
        // must be a winner too.
        if (r.wentToShowdown) {
            std::uint32_t best = 0;
            for (int s : award.eligible) best = std::max(best, r.shown.at(s).score);
            for (int s : award.eligible) {
                const bool isWinner = std::find(award.winners.begin(), award.winners.end(), s) != award.winners.end();
                EXPECT_EQ(isWinner, r.shown.at(s).score == best);
            }
        }
    }
    // Each further pot is open to fewer seats than the one before, for example three for the main
    // pot and two for a side pot. Two pots with the same eligible seats would have to be one.
    for (std::size_t i = 1; i < r.awards.size(); ++i) {
        EXPECT_LT(r.awards[i].eligible.size(), r.awards[i - 1].eligible.size()) << "side pots narrow down";
    }
    EXPECT_EQ(awarded, committed) << "the pots hold every committed chip";

    // The won events come last, in seat order, one per seat at most.
    bool inWon = false;
    // Starts below the first seat so that a win by seat 0 passes the strict comparison. That
    // comparison also catches a seat listed twice.
    int lastWinner = -1;
    for (const HandEvent& e : hand.events) {
        if (const auto* won = e.get<HandEvent::Won>()) {
            inWon = true;
            EXPECT_GT(won->seat, lastWinner);
            EXPECT_GT(won->amount, 0);
            lastWinner = won->seat;
            wonSum += won->amount;
        } else {
            EXPECT_FALSE(inWon) << "an event after the won events";
        }
    }
    // After a showdown the won events are only required not to exceed the pots. When everybody
    // else folds, the one winner's event must cover the whole amount.
    EXPECT_LE(wonSum, awarded);
    if (!r.wentToShowdown) { EXPECT_EQ(wonSum, awarded); }
}

// Of twelve equal outcomes, one folds, two check, three call and six raise. The options are
// ignored on purpose when choosing the kind, so requests such as a check facing a bet or a raise
// without the right to raise reach apply and test how it corrects them.
PokerAction randomAction(const HoldemHand::ActionOptions& o, SeededGenerator& rng) {
    switch (rng.nextBelow(12)) {
        case 0: return PokerAction::fold();
        case 1:
        case 2: return PokerAction::check();
        case 3:
        case 4:
        case 5: return PokerAction::call();
        case 6:
        case 7: return PokerAction::raise(o.minRaiseTo);
        // The minimum may not pass the maximum when a range is drawn, and this choice is made
        // without asking canRaise first.
        case 8: return PokerAction::raise(rng.nextInClosedRange(std::min(o.minRaiseTo, o.maxRaiseTo), o.maxRaiseTo));
        case 9: return PokerAction::raise(o.maxRaiseTo);
        case 10: return PokerAction::raise(rng.nextBelow(2) == 0 ? kMax : kMin);
        // Aims 1 to 50 below the minimum. With a minimum of 20 the request lies between 19 and
        // -30, so negative totals occur as well.
        default: return PokerAction::raise(o.minRaiseTo - 1 - static_cast<std::int64_t>(rng.nextBelow(50)));
    }
}

// Seats, blinds, stacks, button, deck and actions all come from one generator, so the variant and
// the seed are enough to replay a hand. Inserting or removing a draw shifts the later ones and
// turns each seed into a different hand.
void playRandomHand(PokerVariant variant, std::uint64_t seed) {
    SeededGenerator rng(seed);
    const int seats = static_cast<int>(rng.nextInClosedRange(2, 9));
    const std::int64_t small = static_cast<std::int64_t>(rng.nextInClosedRange(1, 50));
    const std::int64_t big = small * 2;
    std::vector<std::int64_t> stacks;
    for (int i = 0; i < seats; ++i) {
        // One seat in six is broke and one in six has at most big + small chips, which makes short
        // blinds and early all-ins common. The rest hold up to 200 big blinds.
        switch (rng.nextBelow(6)) {
            case 0: stacks.push_back(0); break;
            case 1: stacks.push_back(rng.nextInClosedRange(1, big + small)); break;
            default: stacks.push_back(rng.nextInClosedRange(1, 200 * big)); break;
        }
    }
    // Starting needs two seats with chips. If the draw gave fewer, the first two seats are
    // refilled, which works because there are at least two seats.
    if (std::count_if(stacks.begin(), stacks.end(), [](std::int64_t s) { return s > 0; }) < 2) {
        stacks[0] = stacks[1] = 100 * big;
    }
    const int button = static_cast<int>(rng.nextBelow(static_cast<std::uint64_t>(seats)));
    const std::int64_t ante = variant == PokerVariant::shortDeck ? small : 0;
    HoldemHand hand = makeHand(stacks, button, small, big, variant, ante, rng.next());

    Invariants inv;
    inv.startStacks = stacks;
    for (std::int64_t s : stacks) inv.total += s;
    inv.deckSize = hand.deck.cards.size();

    hand.start();
    checkCards(hand, inv);
    for (int steps = 0; !hand.result; ++steps) {
        ASSERT_LT(steps, 500) << "the hand does not end";
        ASSERT_NO_FATAL_FAILURE(checkRunning(hand, inv));
        // A full copy from before the action, used to find the new events and the chips that
        // moved.
        const HoldemHand before = hand;
        // Seat and options are read before apply, which changes both. The legality checks below
        // must use the options the player actually had.
        const int s = *hand.toAct;
        const HoldemHand::ActionOptions options = *hand.actionOptions();
        const PokerAction requested = randomAction(options, rng);
        hand.apply(requested);

        const HandEvent::Acted* acted = nullptr;
        // Looks at the new events alone. One action may also add streets and wins, but it must add
        // a single acted event.
        for (std::size_t i = before.events.size(); i < hand.events.size(); ++i) {
            if (const auto* a = hand.events[i].get<HandEvent::Acted>()) {
                EXPECT_EQ(acted, nullptr) << "one acted event per action";
                acted = a;
            }
        }
        ASSERT_NE(acted, nullptr);
        EXPECT_EQ(acted->seat, s);
        EXPECT_TRUE(legal(acted->action, options)) << "an illegal action was applied";
        // A request that was already legal has to be applied unchanged; correction is reserved for
        // illegal ones.
        if (legal(requested, options)) { EXPECT_EQ(acted->action, requested); }
        // Measured in committed chips rather than the stack, because this action may end the hand
        // and pay winnings into the same stack.
        const std::int64_t moved = seat(hand, s).committed - seat(before, s).committed;
        EXPECT_EQ(acted->amount, moved);
        if (acted->action.kind == Kind::raise) { EXPECT_EQ(acted->amount, acted->action.to - seat(before, s).bet); }
        if (acted->action.kind == Kind::call) { EXPECT_EQ(acted->amount, options.callAmount); }
        EXPECT_GE(hand.street, before.street);
        checkCards(hand, inv);
        // Stops at the first bad step and names variant, seed and step, so the later failures it
        // would cause do not bury it.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "variant " << static_cast<int>(variant) << " seed " << seed << " step " << steps;
            return;
        }
    }
    // Also reached without a single action, when the forced bets alone led to a showdown.
    checkFinished(hand, inv);
    checkCards(hand, inv);
}

TEST(HoldemHandRandom, SeededHandsKeepEveryInvariant) {
    for (PokerVariant variant : {PokerVariant::holdem, PokerVariant::omaha, PokerVariant::shortDeck}) {
        // Three variants with 400 seeds each make 1200 hands. The test ends with the first failing
        // one, whose seed is given by the trace above.
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " variant " + std::to_string(static_cast<int>(variant)));
            playRandomHand(variant, seed);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST(HoldemHandRandom, TheSameDeckAndActionsGiveTheSameHand) {
    // Uses makeHand because the deck seed is chosen here. The actions have a generator of their
    // own, created anew in each run, so both runs see the same deck and the same requests.
    const auto play = [] {
        HoldemHand hand = makeHand({500, 500, 500, 500}, 2, 5, 10, PokerVariant::omaha, 0, 99);
        hand.start();
        SeededGenerator rng(7);
        while (!hand.result) hand.apply(randomAction(*hand.actionOptions(), rng));
        return hand;
    };
    const HoldemHand a = play();
    const HoldemHand b = play();
    // Any hidden source of chance inside the hand, or state shared between two hands, would make
    // the two records differ.
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.board, b.board);
}

}  // namespace
}  // namespace zv
