/*
 * Tests how the computer player picks a play, from its hand evaluation up to complete rounds. The
 * lower tests cover the estimate of how many plays a hand still needs and the ordering that makes
 * one combination cheaper than another, as the levels build on both. Hand-built tables then fix
 * the answers of the normal and hard levels, which draw nothing at random, while the easy level is
 * compared with a second generator that repeats its draws. Last, four players finish seeded rounds
 * twice, to show that the plays are legal and the same seed gives the same round.
 */
#include "games/bigtwo/BigTwoBot.h"

#include "BigTwoTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zv::bigtwo {
namespace {

using testing::cards;
using testing::seededDeal;

// `count` cards for a seat whose cards do not matter here.
std::vector<Card> filler(std::size_t count) {
    // Cards come from the front of the deck, so several seats hold the same ones and may repeat
    // cards of seat 0. Such a table is not a real deal; it serves decisions that look at card
    // counts. `count` must not exceed the deck size, as nothing checks it.
    const auto& deck = Card::standardDeck();
    return std::vector<Card>(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(count));
}

// Seat 0 to act with `hand`; the others hold `others` cards each; `lead`
// (codes, empty for none) was played by seat 3.
BigTwoGame table(std::string_view hand, std::string_view lead, std::array<std::size_t, 3> others = {13, 13, 13}) {
    // Seats 1, 2 and 3 receive others[0], others[1] and others[2] cards.
    BigTwoGame game = testing::midRound({cards(hand), filler(others[0]), filler(others[1]), filler(others[2])}, 0);
    if (!lead.empty()) {
        game.lead = combo(cards(lead));
        game.shown[3] = game.lead;
    }
    return game;
}

// A pass becomes an empty list, which lets the tables write it as "".
std::vector<Card> chosenCards(const std::optional<Combo>& choice) { return choice ? choice->cards : std::vector<Card>{}; }

TEST(BigTwoPlaysToGoOut, Examples) {
    const struct {
        // Runs of five count as one play, while four in a row are still four singles. The 13-card
        // row gives 5: the queens with the jacks, one straight from the seven low cards, the two
        // left over from it, and the ace. Ace to five is no run here, but two to six is.
        const char* hand;
        std::int64_t plays;
    } table[] = {
        {"", 0},
        {"3c", 1},
        {"2c 3d 4h 5s 6c", 1},
        {"Ac 2d 3h 4s 5c", 5},
        {"5c 5d 5h 9c 9d", 1},
        {"5c 5d 5h 9c 9d Kc Kd Kh", 2},
        {"3c 4d 5h 6s 7c 8d 9h Jc Jd Qc Qd Qh Ad", 5},
        {"9c 9d 9h 9s", 1},
        {"9c 9d 9h 9s 3c 3d", 2},
        {"3c 4c 5c 6c 7c 8c 9c Tc Jc Qc", 2},
        {"3c 4c 5c 6c", 4},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.hand);
        EXPECT_EQ(playsToGoOut(cards(row.hand)), row.plays);
    }
}

TEST(BigTwoPlaysToGoOut, PlaysLeftAfterRemovesTheCombinationsCards) {
    const auto hand = cards("9c Tc Jd Qh Ks 3c 4d");
    // Taking Ks breaks the run and leaves six single cards, whereas giving up 3c leaves the run
    // and 4d, two plays.
    EXPECT_EQ(playsLeftAfter(*combo(cards("Ks")), hand), 6);
    EXPECT_EQ(playsLeftAfter(*combo(cards("3c")), hand), 2);
    EXPECT_EQ(playsLeftAfter(*combo(cards("9c Tc Jd Qh Ks")), hand), 2);
}

TEST(BigTwoCheapest, SmallKindsFirstThenKindThenKeyThenFirstSeen) {
    const struct {
        const char* a;
        const char* b;
        bool aCheaper;
    } table[] = {
        {"2s", "3c 4d 5h 6s 7c", true},       // a single before any five-card play
        {"Ac Ad Ah", "3c 4d 5h 6s 7c", true},  // a triple before a straight
        {"3c 3d", "4c", false},               // among small kinds, the lower kind
        {"3c 4d 5h 6s 7c", "3h 5h 7h 9h Jh", true},
        {"4c", "3c", false},
        {"3c", "3c", false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.a) + " / " + row.b);
        EXPECT_EQ(isCheaper(*combo(cards(row.a)), *combo(cards(row.b))), row.aCheaper);
    }
    // The first of equally cheap ones is kept.
    const std::vector<Combo> list{*combo(cards("9h 9s")), *combo(cards("4c")), *combo(cards("4c")),
                                  *combo(cards("Kc Kd Kh 4s 4c"))};
    // The address is compared because list[1] and list[2] are equal in value. cheapest returns a
    // reference into its argument, so the list has to outlive the result and must not be empty.
    EXPECT_EQ(&cheapest(list), &list[1]);
}

TEST(BigTwoBot, EveryLevelPassesWithoutALegalPlayAndDrawsNothing) {
    // No single in the hand beats the 2 of spades, so the list of legal plays is empty.
    const BigTwoGame game = table("3c 4c 5d", "2s");
    for (Difficulty level : kAllDifficulties) {
        SeededGenerator rng(99);
        EXPECT_FALSE(choosePlaySeeded(game, level, rng));
        EXPECT_EQ(rng.state, 99u);
        EXPECT_FALSE(choosePlay(game, level));
    }
}

TEST(BigTwoBot, ThoughtfulLevelsDecideTheseTables) {
    // Expected cards are compared in order, so they are written the way the combination stores
    // them: the hand "Kc Kd Kh 4s 4c" is expected back as "4c 4s Kc Kd Kh". Some neighbouring rows
    // differ mainly in hand size. With seven cards hard passes, since Ks would turn three plays
    // into six; with six cards it plays Ks although two plays become five.
    const struct {
        const char* what;
        const char* hand;
        const char* lead;
        std::array<std::size_t, 3> others;
        const char* normal;  // the expected play, "" for a pass
        const char* hard;
    } rows[] = {
        {"goes out at once with the whole hand", "Kc Kd Kh 4s 4c", "", {13, 13, 13}, "4c 4s Kc Kd Kh",
         "4c 4s Kc Kd Kh"},
        {"leads its highest single against a last card", "3c 7d 9h Js 2d", "", {13, 1, 13}, "2d", "2d"},
        {"leads a pair rather than a single against a last card", "3c 3d 9h Js", "", {1, 13, 13}, "3c 3d",
         "3c 3d"},
        // The straight, 9d and Js all leave two plays; the lowest single is cheapest.
        {"leads the cheapest of the plays that leave fewest plays", "3c 4d 5h 6s 7c 9d Js", "", {13, 13, 13},
         "9d", "9d"},
        // Kh and the full house leave one play, the lower singles more.
        {"leads by plays left before cheapness", "3c 3d 3h 9c 9d Kh", "", {13, 13, 13}, "Kh", "Kh"},
        {"follows cheaply against two cards", "3d 6c 6d 9h 2s", "5c", {13, 13, 2}, "6c", "6c"},
        {"follows with its cheapest beating pair against one card", "3d 4d 9h Tc Jc Qc 2s 2h Kd Ks", "8c 8d",
         {1, 13, 13}, "Kd Ks", "Kd Ks"},
        {"keeps its 2s with ten cards against a pair of 8s", "3c 4d 5h 6s 7c 9d Js Kh 2c 2d", "8c 8s",
         {13, 13, 13}, "", ""},
        {"normal spends its 2s with eight cards against a pair of 8s", "3c 5h 7c 9d Js Kh 2c 2d", "8c 8s",
         {13, 13, 13}, "2c 2d", ""},
        {"spends its 2s against a pair of aces", "3c 4d 5h 6s 7c 9d Js Kh 2c 2d", "Ac As", {13, 13, 13}, "2c 2d",
         "2c 2d"},
        {"hard will not break a run to follow", "9c Tc Jd Qh Ks 3c 4d", "Qs", {13, 13, 13}, "Ks", ""},
        {"hard follows with a short hand", "9c Tc Jd Qh Ks 3c", "Qs", {13, 13, 13}, "Ks", "Ks"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const BigTwoGame game = table(row.hand, row.lead, row.others);
        for (Difficulty level : {Difficulty::normal, Difficulty::hard}) {
            SCOPED_TRACE(difficultyRaw(level));
            const char* expected = level == Difficulty::normal ? row.normal : row.hard;
            SeededGenerator rng(5);
            const auto seeded = choosePlaySeeded(game, level, rng);
            EXPECT_EQ(chosenCards(seeded), cards(expected));
            // The untouched state proves that these levels are deterministic, which is also why
            // the call without a generator must agree.
            EXPECT_EQ(rng.state, 5u);  // nothing drawn
            EXPECT_EQ(choosePlay(game, level), seeded);
        }
    }
}

TEST(BigTwoBot, EasyDrawsPassThenPlayThenIndexFromTheGenerator) {
    const BigTwoGame following = table("3c 4d 5h 6s 7c 9d 9h Js Qh Kh Ac 2d", "8c");
    const BigTwoGame leading = table("3c 4d 5h 6s 7c 9d 9h Js Qh Kh Ac 2d", "");
    for (const BigTwoGame* game : {&following, &leading}) {
        const auto legal = game->legalPlays();
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            SeededGenerator rng(seed);
            // The mirror starts from the same seed and repeats the decision step by step, so value
            // and state both have to match.
            SeededGenerator mirror(seed);
            std::optional<Combo> expected;
            // A leader may not pass, and the short circuit then skips that draw altogether.
            // Drawing it anyway would shift the numbers behind it.
            if (!game->lead || mirror.nextUnitDouble() >= 0.25) {
                // A following player thus spends one word on a pass, two on the cheapest play, and
                // at least three on a random legal one.
                if (mirror.nextUnitDouble() < 0.3) {
                    expected = legal[mirror.nextBelow(legal.size())];
                } else {
                    expected = cheapest(legal);
                }
            }
            EXPECT_EQ(choosePlaySeeded(*game, Difficulty::easy, rng), expected);
            EXPECT_EQ(rng.state, mirror.state);
            if (!game->lead) {
                EXPECT_TRUE(expected.has_value());
            }
        }
    }
}

TEST(BigTwoBot, ASystemSourceIsUsedForEasyDraws) {
    const BigTwoGame game = table("3c 4d 5h 6s 7c 9d 9h Js Qh Kh Ac 2d", "8c");
    SeededGenerator a(42);
    SeededGenerator b(42);
    // The source captures `a` by reference, so its state carries on across the 50 calls in step
    // with `b`.
    const RandomSource source = [&a] { return a.next(); };
    for (int i = 0; i < 50; ++i) EXPECT_EQ(choosePlay(game, Difficulty::easy, source),
                                           choosePlaySeeded(game, Difficulty::easy, b));
}

struct RoundRecord {
    // One entry per turn, with an empty optional for a pass.
    std::vector<std::optional<Combo>> choices;
    std::vector<std::int64_t> settlement;
};

// Four computer players at one level play a seeded deal to the end. Every
// answer must be a legal play, or a pass only where passing is allowed.
RoundRecord playOut(std::uint64_t seed, Difficulty level) {
    BigTwoGame game = seededDeal(seed);
    // The players draw from a generator of their own, seeded with a different number from the
    // deal.
    SeededGenerator rng(seed ^ 0x5DEECE66Dull);
    RoundRecord record;
    while (!game.winner) {
        // Guards against a round that never ends. ADD_FAILURE only records the failure, so the
        // break is needed to leave the loop.
        if (record.choices.size() > 400) {
            ADD_FAILURE() << "round did not end";
            break;
        }
        // Taken before the play, because playing changes the table and with it the legal list.
        const auto legal = game.legalPlays();
        const auto choice = choosePlaySeeded(game, level, rng);
        record.choices.push_back(choice);
        if (choice) {
            EXPECT_NE(std::find(legal.begin(), legal.end(), *choice), legal.end());
            const auto result = game.play(choice->cards);
            EXPECT_TRUE(std::holds_alternative<Combo>(result));
            // A refused play would leave the same player to act, so the loop must not go on.
            if (!std::holds_alternative<Combo>(result)) break;
        } else if (!game.pass()) {
            ADD_FAILURE() << "passed while leading";
            break;
        }
    }
    record.settlement = game.settlement();
    return record;
}

TEST(BigTwoBot, PlaysAreLegalAndRepeatableAtEveryLevelOverManyDeals) {
    for (Difficulty level : kAllDifficulties) {
        SCOPED_TRACE(difficultyRaw(level));
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            SCOPED_TRACE(seed);
            const RoundRecord first = playOut(seed, level);
            EXPECT_EQ(first.settlement.size(), 4u);
            const RoundRecord again = playOut(seed, level);
            // Choices are compared turn by turn, passes included, so two different rounds with the
            // same settlement would still be told apart.
            EXPECT_EQ(again.choices, first.choices);
            EXPECT_EQ(again.settlement, first.settlement);
        }
    }
}

}  // namespace
}  // namespace zv::bigtwo
