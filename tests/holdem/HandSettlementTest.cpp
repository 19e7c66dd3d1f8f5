/*
 * Tests how a hand's chips are split into pots, awarded and paid back to the stacks. The pot tests
 * call buildPots directly with commitments and out flags. The settlement tests play whole hands,
 * mostly through riggedHand, which stacks the deck so that the cards, and so the winners, are
 * known in advance. After the last action the tests read the result, the final stacks and the Won
 * events, which must agree with each other. Expected amounts depend on the order of actions, so
 * the act calls have to follow the real turn order.
 */
#include "holdem/HoldemHand.h"

#include "core/SeededGenerator.h"
#include "HandSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zv {
namespace {

using Pot = HoldemHand::Pot;

std::vector<Card> cards(const char* text) { return Card::parseList(text); }

// A hand whose deck deals `holes` (by seat) and then `board`, with the rest of
// the variant's cards under them.
HoldemHand riggedHand(const std::vector<std::int64_t>& stacks, int button, std::int64_t small, std::int64_t big,
                      PokerVariant variant, const std::map<int, std::vector<Card>>& holes,
                      const std::vector<Card>& board) {
    // Draws are listed in dealing order: one card per round to each seat with chips, starting left
    // of the button. With button 1 and four seats the order is 2, 3, 0, 1. Empty seats are skipped
    // here, since a card listed for one would shift all later cards.
    const int n = static_cast<int>(stacks.size());
    std::vector<Card> draws;
    for (int round = 0; round < static_cast<int>(holeCardCount(variant)); ++round) {
        for (int step = 1; step <= n; ++step) {
            const int seat = (button + step) % n;
            // Both at calls throw if a seat with chips has no entry in holes or too few cards for
            // the variant, so a test must give hole cards even to seats that will fold.
            if (stacks[static_cast<std::size_t>(seat)] > 0)
                draws.push_back(holes.at(seat).at(static_cast<std::size_t>(round)));
        }
    }
    // The board follows the last hole card directly, with no burn cards between streets.
    draws.insert(draws.end(), board.begin(), board.end());
    std::vector<Card> deck;
    for (const Card& card : variantDeck(variant)) {
        if (std::find(draws.begin(), draws.end(), card) == draws.end()) deck.push_back(card);
    }
    // The sizes match only if each rigged card was found in the variant's deck exactly once. Three
    // hold'em seats need 6 + 5 = 11 draws, leaving 41 of 52; a card listed twice would leave 42
    // and make the sum 53.
    EXPECT_EQ(deck.size() + draws.size(), variantDeck(variant).size()) << "a rigged card is not in the deck";
    // The deck is dealt from its back, so the draws go in reversed and the first one ends up as
    // the last element.
    deck.insert(deck.end(), draws.rbegin(), draws.rend());

    std::vector<Seat> seats;
    for (std::int64_t stack : stacks) {
        Seat seat;
        seat.stack = stack;
        seats.push_back(seat);
    }
    // Only short deck hands get an ante, equal to the small blind; the other variants are built
    // with none.
    const std::int64_t ante = variant == PokerVariant::shortDeck ? small : 0;
    HoldemHand hand = HoldemHand::build(std::move(seats), button, small, big, variant, ante, Deck{std::move(deck)});
    hand.start();
    // Confirms that the deal order assumed above matches the hand's own. If it did not, the later
    // checks on winners would fail for a reason that has nothing to do with settlement.
    for (const auto& [seat, hole] : holes) EXPECT_EQ(hand.seats.at(static_cast<std::size_t>(seat)).hole, hole);
    return hand;
}

using testing::act;

// Checks every remaining street through, in turn order.
void checkDown(HoldemHand& hand) {
    // The loop ends when nobody is left to act. The limit of 100 keeps a check that doesn't
    // advance the turn from hanging the test run.
    for (int steps = 0; hand.toAct && steps < 100; ++steps) hand.apply(PokerAction::check());
}

// Collects the payouts in the order they were recorded. The tests compare the whole list, so an
// extra, missing or reordered event fails too.
std::vector<HandEvent::Won> wonEvents(const HoldemHand& hand) {
    std::vector<HandEvent::Won> out;
    for (const HandEvent& e : hand.events) {
        if (const auto* won = e.get<HandEvent::Won>()) out.push_back(*won);
    }
    return out;
}

std::vector<std::int64_t> stacksOf(const HoldemHand& hand) {
    std::vector<std::int64_t> out;
    for (const Seat& s : hand.seats) out.push_back(s.stack);
    return out;
}

// ---------------------------------------------------------------------------
// Pots

TEST(HandSettlementPots, MainAndSidePots) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> committed;
        // True for a seat that can't win: one that folded or was never dealt in. Its chips still
        // count towards the pots.
        std::vector<bool> out;
        std::vector<Pot> pots;
    };
    // In the first case the contenders' levels are 100, 300 and 500. Up to 100 there are three
    // full shares plus the folded 50, making 350; from 100 to 300 two shares of 200 make 400; the
    // last 200 belongs to seat 2 alone. In the third case the folded 25 is itself split, 10 into
    // the first pot and 15 into the second, giving 30 + 30 + 15 = 75.
    const Case cases[] = {
        {"all-ins of 100 and 300, a caller of 500, a fold of 50",
         {100, 300, 500, 50},
         {false, false, false, true},
         {{350, {0, 1, 2}}, {400, {1, 2}}, {200, {2}}}},
        {"a folded seat above every contender adds its excess to the last pot",
         {100, 100, 300},
         {false, false, true},
         {{500, {0, 1}}}},
        {"folded chips between two all-in levels", {10, 40, 40, 25}, {false, false, false, true},
         {{40, {0, 1, 2}}, {75, {1, 2}}}},
        {"equal commitments make one pot", {50, 50, 50}, {false, false, false}, {{150, {0, 1, 2}}}},
        {"seats not dealt in are left out", {0, 20, 20, 0}, {true, false, false, true}, {{40, {1, 2}}}},
        {"nothing committed, no pot", {0, 0}, {false, false}, {}},
        {"same all-in level twice", {100, 100, 400, 400}, {false, false, false, false},
         {{400, {0, 1, 2, 3}}, {600, {2, 3}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HoldemHand::buildPots(c.committed, c.out), c.pots);
    }
}

// Regression: only chips of out seats remained before any pot was built, so
// they were to be added to a "last pot" that did not exist.
TEST(HandSettlementPots, FoldedChipsBeforeAnyContenderPaidStillFormAPot) {
    // Both contenders committed 0, so there is no contender level above zero to build a pot on.
    // The folded 10 must still land in a pot that seats 0 and 1 can win.
    EXPECT_EQ(HoldemHand::buildPots({0, 0, 10}, {false, false, true}), (std::vector<Pot>{{10, {0, 1}}}));

    // The same through a hand whose big blind is 0: the small blind folds at
    // once and the big blind, which put nothing in, takes its chips.
    std::vector<Seat> seats(2);
    for (Seat& s : seats) s.stack = 100;
    // With two seats the button posts the small blind and acts first, so seat 0 puts in 5 and then
    // folds.
    HoldemHand hand =
        HoldemHand::build(seats, 0, 5, 0, PokerVariant::holdem, 0, Deck{variantDeck(PokerVariant::holdem)});
    hand.start();
    act(hand, 0, PokerAction::fold());
    ASSERT_TRUE(hand.result);
    // An award lists the amount, then the eligible seats, then the winners.
    EXPECT_EQ(hand.result->awards, (std::vector<PotAward>{{5, {1}, {1}}}));
    EXPECT_EQ(stacksOf(hand), (std::vector<std::int64_t>{95, 105}));
    EXPECT_EQ(wonEvents(hand), (std::vector<HandEvent::Won>{{1, 5}}));
}

// Checks rules that hold for any split instead of exact pots: no chip is lost, no pot is empty of
// chips, no out seat is eligible, and each later pot has fewer contenders than the one before. The
// fixed seed makes a failing trial repeatable.
TEST(HandSettlementPots, RandomCommitmentsAreSplitWithoutLosingAChip) {
    SeededGenerator rng(2024);
    for (int trial = 0; trial < 500; ++trial) {
        const auto n = static_cast<std::size_t>(rng.nextInClosedRange(2, 9));
        std::vector<std::int64_t> committed(n);
        std::vector<bool> out(n);
        std::int64_t total = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // About a third of the seats commit nothing and, independently, about a third are out.
            // This reaches mixes such as a contender with no chips in, or an out seat with the
            // largest commitment.
            committed[i] = rng.nextBelow(3) == 0 ? 0 : rng.nextInClosedRange(1, 1000);
            out[i] = rng.nextBelow(3) == 0;
            total += committed[i];
        }
        const std::vector<Pot> pots = HoldemHand::buildPots(committed, out);
        std::int64_t sum = 0;
        std::set<int> previous;
        for (std::size_t p = 0; p < pots.size(); ++p) {
            sum += pots[p].amount;
            EXPECT_GT(pots[p].amount, 0);
            EXPECT_TRUE(std::is_sorted(pots[p].eligible.begin(), pots[p].eligible.end()));
            for (int s : pots[p].eligible) EXPECT_FALSE(out[static_cast<std::size_t>(s)]);
            const std::set<int> eligible(pots[p].eligible.begin(), pots[p].eligible.end());
            if (p > 0) {
                // A later pot covers a higher commitment level, so its contenders must be a strict
                // subset of the previous pot's, as in {0, 1, 2}, {1, 2}, {2}. Two neighbouring
                // pots with the same contenders should have been one pot.
                EXPECT_TRUE(std::includes(previous.begin(), previous.end(), eligible.begin(), eligible.end()));
                EXPECT_LT(eligible.size(), previous.size());
            }
            previous = eligible;
        }
        EXPECT_EQ(sum, total) << "trial " << trial;
        // Stops at the first bad trial, so that one fault doesn't print hundreds of failures.
        if (HasFailure()) return;
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(NDEBUG)
// The two lists must have the same length. A debug build ends the process with a message
// containing this text, while a build with NDEBUG returns no pots, which the other branch tests.
TEST(HandSettlementPotsDeathTest, MismatchedListsStopADebugBuild) {
    EXPECT_DEATH((void)HoldemHand::buildPots({10, 20}, {false}), "one out flag");
}
#elif defined(NDEBUG)
TEST(HandSettlementPots, MismatchedListsGiveNoPotsInARelease) {
    EXPECT_TRUE(HoldemHand::buildPots({10, 20}, {false}).empty());
}
#endif

// ---------------------------------------------------------------------------
// Ending the hand

TEST(HandSettlementShowdown, EveryoneFoldsToABet) {
    std::vector<Seat> seats(3);
    for (Seat& s : seats) s.stack = 1000;
    HoldemHand hand = HoldemHand::build(seats, 0, 5, 10, PokerVariant::holdem, 0, Deck{variantDeck(PokerVariant::holdem)});
    hand.start();
    act(hand, 0, PokerAction::raise(40));
    act(hand, 1, PokerAction::fold());
    act(hand, 2, PokerAction::fold());
    ASSERT_TRUE(hand.result);
    // The pot is 40 + 5 + 10 = 55, and seat 0 nets 55 - 40 = 15. No hands are shown, because the
    // last contender wins without a showdown.
    const HandResult expected{{{55, {0}, {0}}}, {{0, 15}, {1, -5}, {2, -10}}, {}, false};
    EXPECT_EQ(*hand.result, expected);
    // The winner's own chips count as won when nobody reached a showdown.
    EXPECT_EQ(hand.events.back(), HandEvent::won(0, 55));
    EXPECT_EQ(stacksOf(hand), (std::vector<std::int64_t>{1015, 995, 990}));
    // Settling clears the street bets but keeps each seat's total commitment, so the amounts put
    // in can still be read afterwards.
    for (const Seat& s : hand.seats) EXPECT_EQ(s.bet, 0);
    EXPECT_EQ(hand.seats[0].committed, 40);
}

TEST(HandSettlementShowdown, SidePotsGoToTheBestHandEachCouldWin) {
    // Seat 0 all-in for 100, seat 1 all-in for 300, seat 2 puts in 500, seat 3
    // (big blind) folds its 50. Button 1: small blind 2, big blind 3.
    const std::vector<Card> board = cards("2c 7d 9h Js Kc");
    // Only seat 2's hole cards vary, so both scenarios have the same pots and differ only in who
    // wins them. A raise names the total to reach, not the amount added: seat 2 goes to 500
    // including its small blind of 25.
    const auto play = [&](const char* seat2Hole) {
        HoldemHand hand = riggedHand({100, 300, 1000, 1000}, 1, 25, 50, PokerVariant::holdem,
                                     {{0, cards("As Ah")}, {1, cards("Qd Qh")}, {2, cards(seat2Hole)},
                                      {3, cards("5c 6c")}},
                                     board);
        act(hand, 0, PokerAction::raise(100));
        act(hand, 1, PokerAction::raise(300));
        act(hand, 2, PokerAction::raise(500));
        act(hand, 3, PokerAction::fold());
        return hand;
    };
    {
        SCOPED_TRACE("each pot to a different seat");
        const HoldemHand hand = play("3d 4h");
        ASSERT_TRUE(hand.result);
        const HandResult& r = *hand.result;
        EXPECT_TRUE(r.wentToShowdown);
        EXPECT_EQ(hand.street, Street::showdown);
        // Nobody can bet once seat 3 folds before the flop, yet all five board cards must still be
        // dealt.
        EXPECT_EQ(hand.board, board);
        // Seat 0's aces win the first pot, seat 1's queens beat seat 2's king high for the second,
        // and seat 2 is alone in the third.
        EXPECT_EQ(r.awards, (std::vector<PotAward>{{350, {0, 1, 2}, {0}}, {400, {1, 2}, {1}}, {200, {2}, {2}}}));
        EXPECT_EQ(r.net, (std::map<int, std::int64_t>{{0, 250}, {1, 100}, {2, -300}, {3, -50}}));
        // Seat 2 keeps 500 behind and gets its uncalled 200 back, ending on 700.
        EXPECT_EQ(stacksOf(hand), (std::vector<std::int64_t>{350, 400, 700, 950}));
        // The run-out still shows every contender, and only them.
        ASSERT_EQ(r.shown.size(), 3u);
        for (int s : {0, 1, 2}) {
            const Seat& seat = hand.seats[static_cast<std::size_t>(s)];
            EXPECT_EQ(r.shown.at(s), variantEvaluate(seat.hole, hand.board, PokerVariant::holdem));
        }
        // The uncalled 200 goes back to seat 2 but is not a win.
        const std::vector<HandEvent::Won> won = wonEvents(hand);
        ASSERT_EQ(won.size(), 2u);
        EXPECT_EQ(won[0], (HandEvent::Won{0, 350}));
        EXPECT_EQ(won[1], (HandEvent::Won{1, 400}));
    }
    {
        SCOPED_TRACE("the deepest stack wins everything");
        const HoldemHand hand = play("Kd Kh");
        ASSERT_TRUE(hand.result);
        EXPECT_EQ(hand.result->awards,
                  (std::vector<PotAward>{{350, {0, 1, 2}, {2}}, {400, {1, 2}, {2}}, {200, {2}, {2}}}));
        EXPECT_EQ(hand.result->net, (std::map<int, std::int64_t>{{0, -100}, {1, -300}, {2, 450}, {3, -50}}));
        // Three kings win both contested pots, and these are reported as one event of 350 + 400 =
        // 750. The uncalled 200 is left out here as well.
        EXPECT_EQ(wonEvents(hand), (std::vector<HandEvent::Won>{{2, 750}}));
    }
}

TEST(HandSettlementShowdown, OddChipsGoByPositionFromTheButton) {
    // The board is a royal flush, so all players still in at the end tie whatever they hold, and
    // each pot is split.
    const std::vector<Card> royalBoard = cards("As Ks Qs Js Ts");
    {
        SCOPED_TRACE("25 between two: 13 to the seat nearer the button's left");
        HoldemHand hand = riggedHand({1000, 1000, 1000}, 0, 5, 10, PokerVariant::holdem,
                                     {{0, cards("2c 3d")}, {1, cards("4c 5d")}, {2, cards("2d 3c")}}, royalBoard);
        act(hand, 0, PokerAction::call());
        act(hand, 1, PokerAction::fold());
        act(hand, 2, PokerAction::check());
        checkDown(hand);
        ASSERT_TRUE(hand.result);
        // The pot is two bets of 10 plus the folded small blind of 5. Counting from the button's
        // left the order is 1, 2, 0, so of the tied seats seat 2 comes first and takes the odd
        // chip.
        EXPECT_EQ(hand.result->awards, (std::vector<PotAward>{{25, {0, 2}, {0, 2}}}));
        EXPECT_EQ(stacksOf(hand), (std::vector<std::int64_t>{1002, 995, 1003}));
        EXPECT_EQ(wonEvents(hand), (std::vector<HandEvent::Won>{{0, 12}, {2, 13}}));
    }
    {
        SCOPED_TRACE("100 three ways: 34, 33, 33 from the button's left");
        HoldemHand hand = riggedHand({1000, 1000, 1000, 1000}, 0, 10, 30, PokerVariant::holdem,
                                     {{0, cards("2c 3d")}, {1, cards("4c 5d")}, {2, cards("2d 3c")}, {3, cards("2h 3h")}},
                                     royalBoard);
        act(hand, 3, PokerAction::call());
        act(hand, 0, PokerAction::call());
        act(hand, 1, PokerAction::fold());
        act(hand, 2, PokerAction::check());
        checkDown(hand);
        ASSERT_TRUE(hand.result);
        EXPECT_EQ(hand.result->awards, (std::vector<PotAward>{{100, {0, 2, 3}, {0, 2, 3}}}));
        // Three bets of 30 and the folded 10 make 100. Seat 2 is the first winner left of the
        // button and gets 34, a gain of 4; seats 3 and 0 get 33 each.
        EXPECT_EQ(hand.result->net, (std::map<int, std::int64_t>{{0, 3}, {1, -10}, {2, 4}, {3, 3}}));
    }
    {
        SCOPED_TRACE("button 4 of six: a tie of seats 1 and 5 gives the odd chip to seat 5");
        // Seats 2 and 3 have no chips and are not dealt in. The winner order must start at seat 5
        // and wrap round the table; going by seat number would give the odd chip to seat 1.
        HoldemHand hand = riggedHand({1000, 1000, 0, 0, 1000, 1000}, 4, 3, 7, PokerVariant::holdem,
                                     {{0, cards("4c 5d")}, {1, cards("2c 3d")}, {4, cards("4d 5c")}, {5, cards("2d 3c")}},
                                     royalBoard);
        // Small blind 5, big blind 0, first to act 1.
        act(hand, 1, PokerAction::call());
        act(hand, 4, PokerAction::fold());
        act(hand, 5, PokerAction::call());
        act(hand, 0, PokerAction::check());
        act(hand, 5, PokerAction::raise(10));
        act(hand, 0, PokerAction::fold());
        act(hand, 1, PokerAction::call());
        checkDown(hand);
        ASSERT_TRUE(hand.result);
        // Three seats put in 7 before the flop and two put in 10 after it: 21 + 20 = 41, split 20
        // and 21.
        EXPECT_EQ(hand.result->awards, (std::vector<PotAward>{{41, {1, 5}, {1, 5}}}));
        EXPECT_EQ(wonEvents(hand), (std::vector<HandEvent::Won>{{1, 20}, {5, 21}}));
    }
}

TEST(HandSettlementShowdown, EachVariantRanksTheHandsItsOwnWay) {
    struct Case {
        const char* name;
        PokerVariant variant;
        std::vector<Card> hole0;
        std::vector<Card> hole1;
        std::vector<Card> board;
        int winner;
    };
    // The first two cases use the same cards, a heart flush against kings full of sixes, so only
    // the variant's ranking decides. In the Omaha case seat 0 may use just two of its four spades,
    // which with the two on the board make four, so seat 1's three twos win.
    const Case cases[] = {
        {"Hold'em: a full house beats a flush", PokerVariant::holdem, cards("Ah 8h"), cards("Kd Kc"),
         cards("6h 6c 9h Kh 7s"), 1},
        {"Short Deck: a flush beats a full house", PokerVariant::shortDeck, cards("Ah 8h"), cards("Kd Kc"),
         cards("6h 6c 9h Kh 7s"), 0},
        {"Hold'em: four spades in hand make a flush", PokerVariant::holdem, cards("As Ks"), cards("2d 2c"),
         cards("2s 7d 9c 3s 8s"), 0},
        {"Omaha: exactly two hole cards, so no flush", PokerVariant::omaha, cards("As Ks Qs Js"),
         cards("2d 2c 4h 5d"), cards("2s 7d 9c 3h 8s"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldemHand hand = riggedHand({1000, 1000}, 0, 5, 10, c.variant, {{0, c.hole0}, {1, c.hole1}}, c.board);
        act(hand, 0, PokerAction::call());
        act(hand, 1, PokerAction::check());
        checkDown(hand);
        ASSERT_TRUE(hand.result);
        const HandResult& r = *hand.result;
        ASSERT_EQ(r.awards.size(), 1u);
        EXPECT_EQ(r.awards[0].winners, std::vector<int>{c.winner});
        for (int s : {0, 1}) {
            EXPECT_EQ(r.shown.at(s), variantEvaluate(hand.seats[static_cast<std::size_t>(s)].hole, c.board, c.variant));
        }
        // The total can still be read after the pot has been paid out. It is taken from the hand
        // because the short deck case also has an ante, so one fixed amount would not suit all
        // cases.
        const std::int64_t pot = hand.potTotal();
        EXPECT_EQ(r.awards[0].amount, pot);
        EXPECT_EQ(wonEvents(hand), (std::vector<HandEvent::Won>{{c.winner, pot}}));
    }
}

TEST(HandSettlementShowdown, AnAllInSeatWinsOnlyThePotsItReached) {
    // Seat 0 (best hand) is all-in for 50; seats 1 and 2 keep betting on the
    // flop, and the side pot goes to the better of them.
    HoldemHand hand = riggedHand({50, 1000, 1000}, 2, 5, 10, PokerVariant::holdem,
                                 {{0, cards("Ac Ad")}, {1, cards("Kc Kd")}, {2, cards("Qc Qd")}},
                                 cards("2h 7s 9d Jh 4c"));
    // Small blind 0, big blind 1, first to act 2.
    act(hand, 2, PokerAction::raise(50));
    act(hand, 0, PokerAction::call());
    act(hand, 1, PokerAction::call());
    // Seat 0 is all-in, so seat 1 acts first on the flop. The 200 counts this street only,
    // bringing seats 1 and 2 to 250 each for the hand.
    act(hand, 1, PokerAction::raise(200));
    act(hand, 2, PokerAction::call());
    checkDown(hand);
    ASSERT_TRUE(hand.result);
    // The main pot is 3 x 50 = 150 and the side pot 2 x 200 = 400. Seat 0's aces beat both other
    // hands but can't touch the side pot, which seat 1's kings win for a net of 400 - 250 = 150.
    EXPECT_EQ(hand.result->awards, (std::vector<PotAward>{{150, {0, 1, 2}, {0}}, {400, {1, 2}, {1}}}));
    EXPECT_EQ(hand.result->net, (std::map<int, std::int64_t>{{0, 100}, {1, 150}, {2, -250}}));
    EXPECT_EQ(wonEvents(hand), (std::vector<HandEvent::Won>{{0, 150}, {1, 400}}));
}

}  // namespace
}  // namespace zv
