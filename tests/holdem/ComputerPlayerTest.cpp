#include "holdem/ComputerPlayer.h"

#include "TestCards.h"
#include "core/BotProfile.h"
#include "core/SeededGenerator.h"
#include "holdem/Coach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zv {
namespace {

using Kind = PokerAction::Kind;
using testcards::cards;

HoldemHand startedHand(const std::vector<std::int64_t>& stacks, int button, std::int64_t small, std::int64_t big,
                       PokerVariant variant = PokerVariant::holdem, std::uint64_t seed = 1) {
    std::vector<Seat> seats;
    for (std::int64_t stack : stacks) {
        Seat seat;
        seat.stack = stack;
        seats.push_back(seat);
    }
    std::vector<Card> deck = variantDeck(variant);
    SeededGenerator rng(seed);
    shuffleSeeded(deck, rng);
    HoldemHand hand = HoldemHand::build(std::move(seats), button, small, big, variant, 0, Deck{std::move(deck)});
    hand.start();
    return hand;
}

// Applies `actions` one by one to whoever is to act.
void play(HoldemHand& hand, const std::vector<PokerAction>& actions) {
    for (const PokerAction& action : actions) {
        ASSERT_TRUE(hand.toAct.has_value()) << "nobody left to act";
        hand.apply(action);
    }
}

// Gives the seat to act the hole cards `hole` and the table the board `board`.
void setCards(HoldemHand& hand, const std::string& hole, const std::string& board) {
    ASSERT_TRUE(hand.toAct.has_value());
    hand.seats.at(static_cast<std::size_t>(*hand.toAct)).hole = cards(hole);
    hand.board = cards(board);
}

// The generator as the recipe leaves it before any sizing draw, and the three
// numbers it drew: the raw equity, the noise and the roll.
struct RecipeDraws {
    SeededGenerator rng{0};
    double raw = 0;
    double noise = 0;
    double roll = 0;
};

RecipeDraws recipeDraws(const HoldemHand& hand, int seat, int counted, Difficulty difficulty, SeededGenerator rng) {
    RecipeDraws out;
    const Seat& me = hand.seats.at(static_cast<std::size_t>(seat));
    out.raw = estimateEquity(me.hole, hand.board, counted, botEquityTrials(difficulty), rng, hand.variant);
    const double n = botNoiseBound(difficulty);
    out.noise = rng.nextDoubleInClosedRange(-n, n);
    out.roll = rng.nextUnitDouble();
    out.rng = rng;
    return out;
}

BotProfile style(double looseness, double aggression, double bluff) { return {"Test", looseness, aggression, bluff}; }

// Whether `action` is one the options allow as it stands, without the hand
// having to normalise it.
::testing::AssertionResult isLegal(const PokerAction& action, const HoldemHand::ActionOptions& o) {
    switch (action.kind) {
        case Kind::check:
            if (o.canCheck) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "check while facing a bet";
        case Kind::call:
            if (!o.canCheck && o.callAmount > 0) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "call with nothing to call";
        case Kind::fold:
            if (!o.canCheck) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "fold when checking is free";
        case Kind::raise:
            if (!o.canRaise) return ::testing::AssertionFailure() << "raise when raising is not allowed";
            if (action.to < o.minRaiseTo || action.to > o.maxRaiseTo)
                return ::testing::AssertionFailure()
                       << "raise to " << action.to << " outside " << o.minRaiseTo << "…" << o.maxRaiseTo;
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "unknown kind";
}

// ---------------------------------------------------------------------------
// Constants and pure parts

TEST(ComputerPlayerTuning, TrialsAndNoiseByDifficulty) {
    struct Case {
        Difficulty difficulty;
        int trials;
        double noise;
    };
    const Case cases[] = {{Difficulty::easy, 150, 0.14}, {Difficulty::normal, 350, 0.06}, {Difficulty::hard, 700, 0.02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(difficultyRaw(c.difficulty));
        EXPECT_EQ(botEquityTrials(c.difficulty), c.trials);
        EXPECT_DOUBLE_EQ(botNoiseBound(c.difficulty), c.noise);
    }
}

TEST(ComputerPlayerTuning, OpponentsCountedAndEdge) {
    struct Case {
        int players;
        Street street;
        std::vector<int> folded;
        int expected;
    };
    const Case cases[] = {
        {2, Street::preflop, {}, 1},     // heads-up: fair share 0.5
        {7, Street::preflop, {}, 3},     // six opponents count as three before the flop
        {7, Street::flop, {}, 6},        // … and as six after it
        {4, Street::turn, {1, 2}, 1},    // folded seats are not opponents
        {3, Street::river, {1, 2}, 1},   // nobody left still counts one
        {5, Street::preflop, {4}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        HoldemHand hand = startedHand(std::vector<std::int64_t>(static_cast<std::size_t>(c.players), 1000), 0, 5, 10);
        hand.street = c.street;
        for (int s : c.folded) hand.seats.at(static_cast<std::size_t>(s)).folded = true;
        EXPECT_EQ(botOpponentsCounted(hand, 0), c.expected);
    }

    EXPECT_NEAR(botEdge(0.6, 1, PokerVariant::holdem), 0.1, 1e-12);
    EXPECT_NEAR(botEdge(0.6, 1, PokerVariant::omaha), 0.15, 1e-12);  // Omaha weighs the edge by 1.5
    EXPECT_NEAR(botEdge(0.35, 3, PokerVariant::shortDeck), 0.1, 1e-12);
    EXPECT_NEAR(botEdge(0.1, 6, PokerVariant::holdem), 0.1 - 1.0 / 7.0, 1e-12);
}

TEST(ComputerPlayerSizing, RaiseTotalsAreTruncatedClampedAndRounded) {
    // Blinds 5/10 heads-up, 20 each before the flop: a pot of 40 on the flop,
    // 980 behind for seat 1 (first to act after the flop), nothing bet yet.
    HoldemHand flop = startedHand({1000, 1000}, 0, 5, 10);
    play(flop, {PokerAction::raise(20), PokerAction::call()});
    ASSERT_EQ(flop.street, Street::flop);
    ASSERT_EQ(flop.potTotal(), 40);

    // Blinds 5/10, a bet of 10 on the flop to answer (smallest raise 20).
    HoldemHand facing = flop;
    play(facing, {PokerAction::raise(10)});

    // Odd stacks: 1003 leaves 983 behind on the flop, not a multiple of 5.
    HoldemHand odd = startedHand({1003, 1003}, 0, 5, 10);
    play(odd, {PokerAction::raise(20), PokerAction::call()});

    // Small blind 1: no rounding.
    HoldemHand unit = startedHand({500, 500}, 0, 1, 2);
    play(unit, {PokerAction::call()});  // the big blind is to act with the option

    struct Case {
        const char* name;
        const HoldemHand* hand;
        double amount;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"pot 40 × 0.35 = 14, rounded down to 10", &flop, 40 * 0.35, 10},
        {"27.9 truncated to 27, rounded down to 25", &flop, 27.9, 25},
        {"below the opening bet: clamped up", &flop, 3.0, 10},
        {"a whole multiple stays", &flop, 30.0, 30},
        {"beyond the stack: the stack", &flop, 1e30, 980},
        {"beyond an odd stack: rounded below it", &odd, 1e30, 980},
        {"on top of the bet to match, clamped to the smallest raise", &facing, 3.0, 20},
        {"on top of the bet to match", &facing, 17.5, 25},
        {"small blind 1: not rounded", &unit, 7.9, 9},
        {"small blind 1: below the smallest raise", &unit, 0.5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto options = c.hand->actionOptions();
        ASSERT_TRUE(options.has_value());
        ASSERT_TRUE(options->canRaise);
        EXPECT_EQ(botRaiseTo(*c.hand, *options, c.amount), c.expected);
    }
}

// ---------------------------------------------------------------------------
// Decisions

TEST(ComputerPlayerAction, NobodyToActChecksWithoutDrawing) {
    HoldemHand notStarted = HoldemHand::build({Seat{}, Seat{}}, 0, 5, 10, PokerVariant::holdem, 0, Deck{});
    notStarted.seats[0].stack = 100;
    HoldemHand finished = startedHand({1000, 1000}, 0, 5, 10);
    play(finished, {PokerAction::fold()});
    ASSERT_TRUE(finished.isOver());

    for (const HoldemHand* hand : {&notStarted, &finished}) {
        SeededGenerator rng(42);
        EXPECT_EQ(botAction(*hand, 0, BotProfile::roster()[3], Difficulty::hard, rng), PokerAction::check());
        EXPECT_EQ(rng.state, SeededGenerator(42).state);
    }
}

TEST(ComputerPlayerAction, ChecksWhenRaisingIsNotAllowedAfterTheUsualDraws) {
    HoldemHand hand = startedHand({1000, 1000}, 0, 5, 10);
    play(hand, {PokerAction::call(), PokerAction::check()});
    ASSERT_EQ(hand.street, Street::flop);
    setCards(hand, "As Ad", "Ah Ac 7d");  // four aces: a bet with any raise allowed
    const int seat = *hand.toAct;
    hand.seats.at(static_cast<std::size_t>(seat)).canRaise = false;
    ASSERT_TRUE(hand.actionOptions()->canCheck);
    ASSERT_FALSE(hand.actionOptions()->canRaise);

    for (Difficulty difficulty : kAllDifficulties) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(::testing::Message() << difficultyRaw(difficulty) << " seed " << seed);
            SeededGenerator rng(seed);
            const RecipeDraws expected = recipeDraws(hand, seat, 1, difficulty, rng);
            EXPECT_EQ(botAction(hand, seat, style(0.08, 1.0, 1.0), difficulty, rng), PokerAction::check());
            // The trials of the difficulty, the noise and the roll were still drawn.
            EXPECT_EQ(rng.state, expected.rng.state);
        }
    }
}

TEST(ComputerPlayerAction, CountsOpponentsAndTrialsAsTheRecipeDraws) {
    // A weak hand facing a bet with no aggression never raises, so the
    // generator ends right after the equity trials, the noise and the roll.
    struct Case {
        const char* name;
        int players;
        bool toFlop;
        int counted;
    };
    const Case cases[] = {
        {"heads-up before the flop", 2, false, 1},
        {"seven players before the flop", 7, false, 3},
        {"four players on the flop", 4, true, 3},
        {"seven players on the flop", 7, true, 6},
    };
    for (const Case& c : cases) {
        HoldemHand hand = startedHand(std::vector<std::int64_t>(static_cast<std::size_t>(c.players), 1000), 0, 5, 10);
        if (c.toFlop) {
            std::vector<PokerAction> limps(static_cast<std::size_t>(c.players - 1), PokerAction::call());
            limps.push_back(PokerAction::check());
            play(hand, limps);
            ASSERT_EQ(hand.street, Street::flop);
            play(hand, {PokerAction::raise(10)});
            setCards(hand, "7c 2d", "As Kh Qd");
        } else {
            if (c.players == 2) play(hand, {PokerAction::raise(30)});
            setCards(hand, "7c 2d", "");
        }
        const int seat = *hand.toAct;
        ASSERT_FALSE(hand.actionOptions()->canCheck);
        ASSERT_EQ(botOpponentsCounted(hand, seat), c.counted);
        for (Difficulty difficulty : kAllDifficulties) {
            SCOPED_TRACE(::testing::Message() << c.name << ", difficulty " << difficultyRaw(difficulty));
            SeededGenerator rng(7);
            const RecipeDraws expected = recipeDraws(hand, seat, c.counted, difficulty, rng);
            const PokerAction action = botAction(hand, seat, style(0.0, 0.0, 0.0), difficulty, rng);
            EXPECT_NE(action.kind, Kind::raise);
            EXPECT_EQ(rng.state, expected.rng.state);
        }
    }
}

TEST(ComputerPlayerAction, ValueBetsAndRaisesDrawTheirSizeLast) {
    // Heads-up on the flop with four aces: the edge clears every threshold,
    // so the roll alone decides between betting and checking (nothing bet)
    // or raising and calling (facing a bet).
    HoldemHand open = startedHand({1000, 1000}, 0, 5, 10);
    play(open, {PokerAction::raise(20), PokerAction::call()});
    setCards(open, "As Ad", "Ah Ac 7d");
    HoldemHand facing = startedHand({1000, 1000}, 0, 5, 10);
    play(facing, {PokerAction::raise(20), PokerAction::call(), PokerAction::raise(30)});
    setCards(facing, "As Ad", "Ah Ac 7d");

    for (double aggression : {1.0, 0.5, 0.2}) {
        const BotProfile profile = style(0.0, aggression, 0.0);
        for (Difficulty difficulty : kAllDifficulties) {
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                SCOPED_TRACE(::testing::Message() << "aggression " << aggression << ", difficulty "
                                                  << difficultyRaw(difficulty) << ", seed " << seed);
                {
                    const int seat = *open.toAct;
                    SeededGenerator rng(seed);
                    RecipeDraws expected = recipeDraws(open, seat, 1, difficulty, rng);
                    const PokerAction action = botAction(open, seat, profile, difficulty, rng);
                    if (expected.roll < 0.6 * aggression + 0.4) {
                        const double r = expected.rng.nextUnitDouble();
                        const double pot = static_cast<double>(open.potTotal());
                        EXPECT_EQ(action,
                                  PokerAction::raise(botRaiseTo(open, *open.actionOptions(), pot * (0.5 + 0.5 * r))));
                    } else {
                        EXPECT_EQ(action, PokerAction::check());
                    }
                    EXPECT_EQ(rng.state, expected.rng.state);
                }
                {
                    const int seat = *facing.toAct;
                    SeededGenerator rng(seed);
                    RecipeDraws expected = recipeDraws(facing, seat, 1, difficulty, rng);
                    const PokerAction action = botAction(facing, seat, profile, difficulty, rng);
                    if (expected.roll < 0.7 * aggression + 0.25) {
                        const double r = expected.rng.nextUnitDouble();
                        const double pot = static_cast<double>(facing.potTotal());
                        EXPECT_EQ(action, PokerAction::raise(botRaiseTo(facing, *facing.actionOptions(),
                                                                        pot * (0.75 + 0.5 * r))));
                    } else {
                        EXPECT_EQ(action, PokerAction::call());
                    }
                    EXPECT_EQ(rng.state, expected.rng.state);
                }
            }
        }
    }
}

TEST(ComputerPlayerAction, ModestEdgeBetsAThirdOfThePotWithoutASizingDraw) {
    // Heads-up on the flop with an underpair to two overcards: an edge between 0.12
    // and 0.28 bets 0.35 of the pot when roll < 0.5 × aggression + 0.2 and
    // otherwise checks (too strong to bluff).
    // Blinds 1/2 (no rounding) and a pot of 40: the bet is 14.
    HoldemHand hand = startedHand({1000, 1000}, 0, 1, 2);
    play(hand, {PokerAction::raise(20), PokerAction::call()});
    setCards(hand, "Ts Td", "Ah Kc 2d");
    const int seat = *hand.toAct;
    const PokerAction bet = PokerAction::raise(14);
    for (double aggression : {1.0, 0.6, 0.0}) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(::testing::Message() << "aggression " << aggression << ", seed " << seed);
            SeededGenerator rng(seed);
            const RecipeDraws expected = recipeDraws(hand, seat, 1, Difficulty::hard, rng);
            const double edge = botEdge(expected.raw + expected.noise, 1, PokerVariant::holdem);
            ASSERT_GT(edge, 0.12);
            ASSERT_LE(edge, 0.28);
            const PokerAction action = botAction(hand, seat, style(0.0, aggression, 1.0), Difficulty::hard, rng);
            EXPECT_EQ(action, expected.roll < 0.5 * aggression + 0.2 ? bet : PokerAction::check());
            EXPECT_EQ(rng.state, expected.rng.state);
        }
    }
}

TEST(ComputerPlayerAction, BluffsOnlyAfterTheFlopAgainstFewOpponents) {
    struct Case {
        const char* name;
        int players;
        bool toFlop;
        bool mayBluff;
    };
    const Case cases[] = {
        {"heads-up on the flop", 2, true, true},
        {"two opponents on the flop", 3, true, true},
        {"three opponents on the flop", 4, true, false},
        {"heads-up before the flop", 2, false, false},
    };
    const BotProfile bluffer = style(0.0, 0.0, 1.0);
    for (const Case& c : cases) {
        HoldemHand hand = startedHand(std::vector<std::int64_t>(static_cast<std::size_t>(c.players), 1000), 0, 5, 10);
        std::vector<PokerAction> limps(static_cast<std::size_t>(c.players - 1), PokerAction::call());
        if (c.toFlop) limps.push_back(PokerAction::check());
        play(hand, limps);
        ASSERT_EQ(hand.street, c.toFlop ? Street::flop : Street::preflop);
        setCards(hand, "7c 2d", c.toFlop ? "As Kh Qd" : "");
        const int seat = *hand.toAct;
        const auto options = hand.actionOptions();
        ASSERT_TRUE(options->canCheck);
        const PokerAction bluff = PokerAction::raise(
            botRaiseTo(hand, *options, std::max(static_cast<double>(hand.potTotal()), 10.0) * 0.5));
        for (Difficulty difficulty : kAllDifficulties) {
            // The bluff weight is 1.4 at hard (always, with bluff 1) and 0.8 below.
            const double weight = difficulty == Difficulty::hard ? 1.4 : 0.8;
            for (std::uint64_t seed = 1; seed <= 8; ++seed) {
                SCOPED_TRACE(::testing::Message() << c.name << ", difficulty " << difficultyRaw(difficulty)
                                                  << ", seed " << seed);
                SeededGenerator rng(seed);
                const RecipeDraws expected = recipeDraws(hand, seat, botOpponentsCounted(hand, seat), difficulty, rng);
                const PokerAction action = botAction(hand, seat, bluffer, difficulty, rng);
                if (c.mayBluff && expected.roll < weight) {
                    EXPECT_EQ(action, bluff);
                } else {
                    EXPECT_EQ(action, PokerAction::check());
                }
                EXPECT_EQ(rng.state, expected.rng.state);
            }
        }
    }
}

TEST(ComputerPlayerAction, CallsWhenEquityCoversMarginAndPotOdds) {
    // Hard (no loose call) and no aggression (no raise): the seat calls
    // exactly when the blurred equity reaches looseness plus the margin's
    // extras plus the pot odds. The looseness is set so that the threshold
    // lands on the raw estimate, so the noise decides and any missing or extra
    // term of the margin or the odds flips some of the decisions.
    struct Case {
        const char* name;
        std::vector<std::int64_t> stacks;
        std::vector<PokerAction> before;
        const char* hole;
        const char* board;
        std::vector<double> extras;  // added to the looseness, in this order
        double expectedCallers;      // w: 1 before the flop against two or more
    };
    const Case cases[] = {
        {"heads-up before the flop", {1000, 1000}, {PokerAction::raise(30)}, "Kd 9s", "", {0.04}, 0.0},
        {"three-handed before the flop", {1000, 1000, 1000}, {PokerAction::raise(30)}, "Kd 9s", "", {0.04}, 1.0},
        {"flop bet of half the stack and over six big blinds",
         {300, 300},
         {PokerAction::raise(20), PokerAction::call(), PokerAction::raise(150)},
         "Kd Js", "9c 5h 2d", {0.06, 0.03}, 0.0},
        {"flop bet over six big blinds",
         {1000, 1000},
         {PokerAction::raise(20), PokerAction::call(), PokerAction::raise(70)},
         "Kd Js", "9c 5h 2d", {0.03}, 0.0},
        {"blind's own bet counts towards the stack",
         {250, 250},
         {PokerAction::raise(108)},  // 98 to call, under 0.4 × (240 + 10)
         "Kd 9s", "", {0.04, 0.03}, 0.0},
        {"small flop bet", {1000, 1000},
         {PokerAction::raise(20), PokerAction::call(), PokerAction::raise(30)},
         "Kd Js", "9c 5h 2d", {}, 0.0},
    };
    for (const Case& c : cases) {
        HoldemHand hand = startedHand(c.stacks, 0, 5, 10);
        play(hand, c.before);
        setCards(hand, c.hole, c.board);
        const int seat = *hand.toAct;
        const auto options = hand.actionOptions();
        ASSERT_FALSE(options->canCheck);
        const double toCall = static_cast<double>(options->callAmount);
        const double pot = static_cast<double>(hand.potTotal());
        const double potOdds = toCall / (pot + toCall + c.expectedCallers * toCall);
        double extrasSum = 0;
        for (double extra : c.extras) extrasSum += extra;
        for (std::uint64_t seed = 1; seed <= 16; ++seed) {
            SCOPED_TRACE(::testing::Message() << c.name << ", seed " << seed);
            SeededGenerator rng(seed);
            const RecipeDraws draws =
                recipeDraws(hand, seat, botOpponentsCounted(hand, seat), Difficulty::hard, rng);
            const double looseness = draws.raw - potOdds - extrasSum;
            double margin = looseness;
            for (double extra : c.extras) margin += extra;
            const Kind expected = draws.raw + draws.noise >= margin + potOdds ? Kind::call : Kind::fold;
            EXPECT_EQ(botAction(hand, seat, style(looseness, 0.0, 0.0), Difficulty::hard, rng).kind, expected);
        }
    }
}

TEST(ComputerPlayerAction, CheapLooseCallsExceptAtHard) {
    // Heads-up, 100 each before the flop (pot 200); on the flop the big blind
    // bets into the button, who holds nothing.
    struct Case {
        std::int64_t bet;  // potOdds 10/220 ≈ 0.045, 40/280 ≈ 0.143
        Difficulty difficulty;
        Kind expected;
    };
    const Case cases[] = {
        {10, Difficulty::easy, Kind::call},  {10, Difficulty::normal, Kind::call}, {10, Difficulty::hard, Kind::fold},
        {40, Difficulty::easy, Kind::fold},  {40, Difficulty::normal, Kind::fold},
    };
    // Looseness 0.375: the loose call happens when roll < 1.0, i.e. always,
    // while the margin keeps the equity call out of reach.
    const BotProfile loose = style(0.375, 0.0, 0.0);
    for (const Case& c : cases) {
        HoldemHand hand = startedHand({1000, 1000}, 0, 5, 10);
        play(hand, {PokerAction::raise(100), PokerAction::call(), PokerAction::raise(c.bet)});
        ASSERT_EQ(hand.street, Street::flop);
        setCards(hand, "7c 2d", "As Kh Qd");
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(::testing::Message() << "bet " << c.bet << ", difficulty " << difficultyRaw(c.difficulty)
                                              << ", seed " << seed);
            SeededGenerator rng(seed);
            EXPECT_EQ(botAction(hand, *hand.toAct, loose, c.difficulty, rng).kind, c.expected);
        }
    }
}

TEST(ComputerPlayerAction, PocketAcesNeverFoldBeforeTheFlopAtHard) {
    struct Spot {
        const char* name;
        std::vector<std::int64_t> stacks;
        std::vector<PokerAction> before;
    };
    const Spot spots[] = {
        {"heads-up facing a raise", {1000, 1000}, {PokerAction::raise(30)}},
        {"heads-up facing an all-in", {1000, 1000}, {PokerAction::raise(1000)}},
        {"six-handed facing a raise", std::vector<std::int64_t>(6, 1000), {PokerAction::raise(40)}},
        {"six-handed facing an all-in and a call",
         std::vector<std::int64_t>(6, 1000),
         {PokerAction::raise(1000), PokerAction::call()}},
        {"six-handed big blind facing a limp", std::vector<std::int64_t>(6, 1000),
         {PokerAction::call(), PokerAction::call(), PokerAction::call(), PokerAction::raise(60), PokerAction::call()}},
    };
    for (const Spot& spot : spots) {
        HoldemHand hand = startedHand(spot.stacks, 0, 5, 10);
        play(hand, spot.before);
        ASSERT_EQ(hand.street, Street::preflop) << spot.name;
        setCards(hand, "As Ah", "");
        const int seat = *hand.toAct;
        for (const BotProfile& profile : BotProfile::roster()) {
            for (std::uint64_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(::testing::Message() << spot.name << ", " << profile.name << ", seed " << seed);
                SeededGenerator rng(seed);
                const PokerAction action = botAction(hand, seat, profile, Difficulty::hard, rng);
                EXPECT_NE(action.kind, Kind::fold);
                EXPECT_TRUE(isLegal(action, *hand.actionOptions()));
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Whole hands played by computer players

struct PlayedHand {
    std::vector<PokerAction> actions;
    std::uint64_t finalState = 0;
    bool finished = false;
};

// One random table built from `seed`: 2 to 9 seats, a variant, blinds, stacks
// from a few chips to deep, a button, a style and a difficulty per seat; the
// hand is then played to the end by computer players. Every decision is
// checked against the options of the seat to act, and the hand must record it
// unchanged.
PlayedHand playRandomHand(std::uint64_t seed) {
    SeededGenerator setup(seed);
    const int players = 2 + static_cast<int>(setup.nextBelow(8));
    const PokerVariant variant =
        std::array{PokerVariant::holdem, PokerVariant::omaha, PokerVariant::shortDeck}[setup.nextBelow(3)];
    const std::int64_t small = std::array<std::int64_t, 4>{1, 2, 5, 25}[setup.nextBelow(4)];
    const std::int64_t big = 2 * small;
    std::vector<Seat> seats(static_cast<std::size_t>(players));
    std::vector<BotProfile> styles;
    std::vector<Difficulty> difficulties;
    for (Seat& seat : seats) {
        // A quarter of the seats are short (a few chips up to three big blinds).
        seat.stack = setup.nextBelow(4) == 0 ? setup.nextInClosedRange(1, 3 * big)
                                              : setup.nextInClosedRange(10 * big, 300 * big);
        styles.push_back(BotProfile::roster()[setup.nextBelow(8)]);
        difficulties.push_back(kAllDifficulties[setup.nextBelow(3)]);
    }
    const int button = static_cast<int>(setup.nextBelow(static_cast<std::uint64_t>(players)));
    std::vector<Card> deck = variantDeck(variant);
    shuffleSeeded(deck, setup);
    HoldemHand hand = HoldemHand::build(std::move(seats), button, small, big, variant, 0, Deck{std::move(deck)});
    hand.start();

    SeededGenerator rng(seed ^ 0x5EEDull);
    PlayedHand out;
    for (int step = 0; step < 400 && hand.toAct; ++step) {
        const int seat = *hand.toAct;
        const HoldemHand::ActionOptions options = *hand.actionOptions();
        const auto index = static_cast<std::size_t>(seat);
        const PokerAction action = botAction(hand, seat, styles[index], difficulties[index], rng);
        EXPECT_TRUE(isLegal(action, options)) << "seed " << seed << ", seat " << seat;
        out.actions.push_back(action);
        const std::size_t eventsBefore = hand.events.size();
        hand.apply(action);
        const HandEvent::Acted* acted =
            hand.events.size() > eventsBefore ? hand.events[eventsBefore].get<HandEvent::Acted>() : nullptr;
        EXPECT_TRUE(acted != nullptr && acted->seat == seat && acted->action == action)
            << "seed " << seed << ": the hand changed the action of seat " << seat;
    }
    out.finished = hand.isOver();
    out.finalState = rng.state;
    return out;
}

TEST(ComputerPlayerAction, RandomTablesAlwaysGetLegalActionsAndSeedsReplay) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const PlayedHand first = playRandomHand(seed);
        EXPECT_TRUE(first.finished) << "seed " << seed;
        if (seed % 10 == 0) {
            const PlayedHand again = playRandomHand(seed);
            EXPECT_EQ(again.actions, first.actions) << "seed " << seed;
            EXPECT_EQ(again.finalState, first.finalState) << "seed " << seed;
        }
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace zv
