#include "ChinesePokerTestSupport.h"
#include "PineappleTestSupport.h"

#include "games/chinesepoker/ArrangementSearch.h"
#include "games/chinesepoker/PineappleBot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace zv::PineappleBotTest {
namespace {

using cptest::board;
using cptest::cards;
using pineappletest::dealOrDie;
using pineappletest::expectSettledCleanly;
using pineappletest::shuffledDeck;
using pineappletest::stackedDeck;
using Row = CP::Row;
using Placements = std::vector<PineappleGame::Placement>;

// Takes back what the seat placed this turn, applies the decision through
// the game's own checks and ends the turn; false at the first refusal.
bool applyDecision(PineappleGame& game, std::int64_t seat, const PineappleDecision& decision) {
    const auto placed = game.seats.at(static_cast<std::size_t>(seat)).placedThisTurn;
    for (const auto& entry : placed) {
        if (!game.takeBack(entry.card, seat)) return false;
    }
    for (const auto& entry : decision.placements) {
        if (!game.place(entry.card, entry.row, seat)) return false;
    }
    if (decision.discard && !game.throwAway(*decision.discard, seat)) return false;
    return game.finishTurn();
}

// The cards of a decision, placed and thrown, as a set.
std::unordered_set<Card> decisionCards(const PineappleDecision& decision) {
    std::unordered_set<Card> out;
    for (const auto& entry : decision.placements) out.insert(entry.card);
    if (decision.discard) out.insert(*decision.discard);
    return out;
}

// The board a Fantasyland decision sets, in row order as it was returned.
CP::Arrangement boardOf(const Placements& placements) {
    CP::Arrangement out;
    for (const auto& entry : placements) out.row(entry.row).push_back(entry.card);
    return out;
}

// Both regular seats of a two-seat hand (button 1) play round 0 front first.
PineappleGame roundOneGame(std::uint64_t seed) {
    auto game = dealOrDie(2, 1, {}, shuffledDeck(seed));
    for (int turn = 0; turn < 2; ++turn) {
        const std::int64_t seat = *game.turn;
        const auto hand = game.seats[static_cast<std::size_t>(seat)].pending;
        for (std::size_t i = 0; i < hand.size(); ++i) {
            if (!game.place(hand[i], i < 3 ? Row::front : Row::middle, seat)) throw std::runtime_error("place");
        }
        if (!game.finishTurn()) throw std::runtime_error("finish");
    }
    return game;
}

// ---------------------------------------------------------------------------
// Regular turns

TEST(PineappleBotTurn, LaterStreetPlacesTwoAndThrowsTheThird) {
    auto game = roundOneGame(41);
    const std::int64_t seat = *game.turn;
    const auto pending = game.seats[static_cast<std::size_t>(seat)].pending;
    ASSERT_EQ(pending.size(), 3u);
    SeededGenerator rng(17);
    const auto decision = pineappleBotPlacement(game, seat, rng);
    ASSERT_EQ(decision.placements.size(), 2u);
    ASSERT_TRUE(decision.discard);
    EXPECT_EQ(decisionCards(decision), std::unordered_set<Card>(pending.begin(), pending.end()));
    // The placements come in pending order, without the discard.
    std::vector<Card> kept = pending;
    kept.erase(std::find(kept.begin(), kept.end(), *decision.discard));
    EXPECT_EQ(decision.placements[0].card, kept[0]);
    EXPECT_EQ(decision.placements[1].card, kept[1]);
    // The front is full after round 0, so no card goes there.
    for (const auto& entry : decision.placements) EXPECT_NE(entry.row, Row::front);
    EXPECT_TRUE(applyDecision(game, seat, decision));
}

TEST(PineappleBotTurn, FirstStreetPlacesAllFive) {
    auto game = dealOrDie(3, 0, {}, shuffledDeck(43));
    const auto pending = game.seats[1].pending;
    SeededGenerator rng(5);
    const auto decision = pineappleBotPlacement(game, 1, rng);
    ASSERT_EQ(decision.placements.size(), 5u);
    EXPECT_FALSE(decision.discard);
    for (std::size_t i = 0; i < pending.size(); ++i) EXPECT_EQ(decision.placements[i].card, pending[i]);
    EXPECT_TRUE(applyDecision(game, 1, decision));
}

TEST(PineappleBotTurn, SameGeneratorStateSameDecision) {
    auto game = roundOneGame(47);
    const std::int64_t seat = *game.turn;
    SeededGenerator a(0xABCDEF);
    SeededGenerator b(0xABCDEF);
    const auto first = pineappleBotPlacement(game, seat, a);
    const auto second = pineappleBotPlacement(game, seat, b);
    EXPECT_EQ(first, second);
    EXPECT_EQ(a.state, b.state);
    // Every random draw came from the lent generator.
    EXPECT_NE(a.state, SeededGenerator(0xABCDEF).state);

    auto fresh = dealOrDie(2, 0, {}, shuffledDeck(48));
    SeededGenerator c(99);
    SeededGenerator d(99);
    EXPECT_EQ(pineappleBotPlacement(fresh, 1, c), pineappleBotPlacement(fresh, 1, d));
}

TEST(PineappleBotTurn, AllBoardsEqualTakesTheFirstOptionAndTheFrontmostFit) {
    // Aces in front above a finished middle of no pair: every completion
    // fouls, so every board is worth the same.
    auto game = dealOrDie(2, 1, {}, shuffledDeck(51));
    auto& seat = game.seats[0];
    seat.rows = board("Ah Ad", "2c 3d 4h 6s 8c", "Ks Qs");
    seat.pending = cards("Jh 9d 7c");
    seat.discardsDue = 1;
    game.round = 3;
    SeededGenerator rng(8);
    const auto decision = pineappleBotPlacement(game, 0, rng);
    // Throw the first pending card; the next one takes the front's last
    // place; the third fits only in the back.
    EXPECT_EQ(decision.discard, cards("Jh")[0]);
    EXPECT_EQ(decision.placements, (Placements{{cards("9d")[0], Row::front}, {cards("7c")[0], Row::back}}));
}

TEST(PineappleBotTurn, NoValuedBoardFallsBackToTheFrontmostRows) {
    // A seat owing a discard with no pending card has no option at all; a
    // seat outside the game gets nothing.
    auto game = dealOrDie(2, 1, {}, shuffledDeck(52));
    game.seats[0].pending.clear();
    game.seats[0].discardsDue = 1;
    SeededGenerator rng(1);
    EXPECT_EQ(pineappleBotPlacement(game, 0, rng), PineappleDecision{});
    EXPECT_EQ(pineappleBotPlacement(game, 2, rng), PineappleDecision{});
    EXPECT_EQ(pineappleBotPlacement(game, -1, rng), PineappleDecision{});
    EXPECT_EQ(rng.state, SeededGenerator(1).state);
}

// ---------------------------------------------------------------------------
// Completions

TEST(PineappleBotCompletion, CompleteBoardIsValuedOnceWithoutDraws) {
    const auto unseen = cards("2c 3c 4c 5c 6c");
    for (const bool inFantasyland : {false, true}) {
        const auto rows = board("Qh Qd Qc", "Kh Kd 9h 9c 3h", "Ah Ad Ac 2s 2d");
        SeededGenerator rng(3);
        EXPECT_EQ(PineappleBot::completionValue(rows, unseen, inFantasyland, rng),
                  OFC::arrangementValue(rows, inFantasyland));
        EXPECT_EQ(rng.state, SeededGenerator(3).state);
    }
}

TEST(PineappleBotCompletion, CompletionsFollowTheGeneratorsDraws) {
    // Each completion moves drawn entries to the head of a private list
    // (which keeps its order from one completion to the next) by the first
    // steps of a Fisher–Yates shuffle, and fills the front, then the middle,
    // then the back from the head.
    struct Case {
        const char* name;
        CP::Arrangement rows;
    };
    const Case cases[] = {
        {"one place in the back", board("Qh Qd 2c", "Kh Kd 9h 9c 3h", "Ah Ad Ac 2s")},
        {"one place in front, two in the back", board("Qh Qd", "Kh Kd 9h 9c 3h", "Ah Ad Ac")},
        {"three places in the middle", board("Qh Qd 2c", "Kh Kd", "Ah Ad Ac 2s 2h")},
    };
    const auto unseen = cards("2d 5s 7d Js 4h Td Kc Qs 8s");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeededGenerator rng(77);
        SeededGenerator replay(77);
        std::vector<Card> deck = unseen;
        const std::size_t missing = 13 - c.rows.cardCount();
        double sum = 0;
        for (int completion = 0; completion < PineappleBot::kCompletions; ++completion) {
            for (std::size_t j = 0; j < missing; ++j) {
                const auto m = static_cast<std::size_t>(replay.nextBelow(deck.size() - j));
                std::swap(deck[j], deck[j + m]);
            }
            auto filled = c.rows;
            std::size_t next = 0;
            while (filled.front.size() < 3) filled.front.push_back(deck[next++]);
            while (filled.middle.size() < 5) filled.middle.push_back(deck[next++]);
            while (filled.back.size() < 5) filled.back.push_back(deck[next++]);
            sum += OFC::arrangementValue(filled, false);
        }
        EXPECT_DOUBLE_EQ(PineappleBot::completionValue(c.rows, unseen, false, rng), sum / PineappleBot::kCompletions);
        EXPECT_EQ(rng.state, replay.state);
    }
}

TEST(PineappleBotCompletion, TooFewUnseenCardsValuesTheBoardAsItStands) {
    const auto rows = board("Qh Qd", "Kh Kd 9h 9c 3h", "Ah Ad Ac 2s");
    SeededGenerator rng(5);
    EXPECT_EQ(PineappleBot::completionValue(rows, cards("2d"), false, rng), -9.0);
    EXPECT_EQ(rng.state, SeededGenerator(5).state);
}

TEST(PineappleBotCompletion, UnseenCardsLeaveOutWhatTheSeatSees) {
    auto game = dealOrDie(3, 0, {true, false, false}, shuffledDeck(61));
    // Seat 0 in Fantasyland holds fourteen cards that seat 1 cannot see.
    const auto unseenBySeat1 = PineappleBot::unseenCards(game, 1);
    EXPECT_EQ(unseenBySeat1.size(), 52u);
    EXPECT_EQ(unseenBySeat1, Card::standardDeck());
    const auto unseenBySeat0 = PineappleBot::unseenCards(game, 0);
    EXPECT_EQ(unseenBySeat0.size(), 38u);
    for (const Card& card : game.seats[0].pending) {
        EXPECT_EQ(std::count(unseenBySeat0.begin(), unseenBySeat0.end(), card), 0);
    }
    EXPECT_TRUE(std::is_sorted(unseenBySeat0.begin(), unseenBySeat0.end(), [](const Card& a, const Card& b) {
        return suitRaw(a.suit) != suitRaw(b.suit) ? suitRaw(a.suit) < suitRaw(b.suit) : a.rank < b.rank;
    }));
}

// ---------------------------------------------------------------------------
// Fantasyland

TEST(PineappleBotFantasyland, ThrowAwayCandidates) {
    struct Case {
        const char* cards;
        const char* candidates;
    };
    const Case cases[] = {
        {"Ks 9d 2h 2c 7s 3c", "3c 7s"},      // the two lowest singles, low first
        {"Ks Kd 9h 9c 4s", "4s"},            // one single
        {"9h 9c 2d 2s 5h 5d", "2d"},         // all paired: the first card of the lowest rank
        {"Ah Ad Ac 3h 3s", "3h"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        EXPECT_EQ(PineappleBot::throwAwayCandidates(cards(c.cards)), cards(c.candidates));
    }
}

struct FantasylandCase {
    const char* name;
    const char* fourteen;
    const char* discard;  // what the bot throws away
};

TEST(PineappleBotFantasyland, ThrowsTheCandidateThatLeavesTheBetterBoard) {
    const FantasylandCase cases[] = {
        // No single: the lowest card goes.
        {"all pairs", "Ks Kh 9h 9s Jc Jd 5h 5s 2c 2d 7c 7d Ac Ad", "2c"},
        // Singles 3h and 4c: the 3 of hearts completes a flush, so the 4 goes.
        {"the second single keeps a flush", "3h 6h 8h Th Qh 4c 9c 9d Kc Kd Ac Ad 7s 7c", "4c"},
        // The 2 and the 3 end up as equal front kickers: the first one goes.
        {"a tie keeps the first", "2c 3d Qh Qd Kc Kd Kh Ks Ac Ad Ah As 5h 7s", "2c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fourteen = cards(c.fourteen);
        ASSERT_EQ(fourteen.size(), 14u);
        auto game = dealOrDie(2, 0, {true, false}, stackedDeck(fourteen));
        ASSERT_EQ(game.seats[0].pending, fourteen);
        SeededGenerator rng(1);
        const auto decision = pineappleBotPlacement(game, 0, rng);
        ASSERT_TRUE(decision.discard);
        EXPECT_EQ(*decision.discard, cards(c.discard)[0]);
        // The Fantasyland search draws nothing.
        EXPECT_EQ(rng.state, SeededGenerator(1).state);

        // The rows are the search's board for the other thirteen, row by row.
        std::vector<Card> kept = fourteen;
        kept.erase(std::find(kept.begin(), kept.end(), *decision.discard));
        const auto expected = OFC::bestArrangement(kept);
        ASSERT_TRUE(expected);
        EXPECT_EQ(boardOf(decision.placements), *expected);
        ASSERT_EQ(decision.placements.size(), 13u);
        EXPECT_EQ(decision.placements.front().row, Row::front);
        EXPECT_EQ(decision.placements.back().row, Row::back);

        // Against the other candidates: none leaves a strictly better board,
        // and an equal one later in line does not win.
        const double chosen = OFC::arrangementValue(*expected, true);
        const auto candidates = PineappleBot::throwAwayCandidates(fourteen);
        for (const Card& candidate : candidates) {
            std::vector<Card> rest = fourteen;
            rest.erase(std::find(rest.begin(), rest.end(), candidate));
            const double value = OFC::arrangementValue(*OFC::bestArrangement(rest), true);
            EXPECT_LE(value, chosen);
            if (candidate == candidates.front() && value == chosen) {
                EXPECT_EQ(candidate, *decision.discard);
            }
        }
        EXPECT_TRUE(applyDecision(game, 0, decision));
        EXPECT_TRUE(game.seats[0].done);
    }
}

TEST(PineappleBotFantasyland, TieBetweenCandidatesIsATrueTie) {
    // The case above relies on both kickers giving the same value.
    const auto fourteen = cards("2c 3d Qh Qd Kc Kd Kh Ks Ac Ad Ah As 5h 7s");
    std::vector<Card> withoutTwo = fourteen;
    withoutTwo.erase(withoutTwo.begin());
    std::vector<Card> withoutThree = fourteen;
    withoutThree.erase(withoutThree.begin() + 1);
    EXPECT_EQ(OFC::arrangementValue(*OFC::bestArrangement(withoutTwo), true),
              OFC::arrangementValue(*OFC::bestArrangement(withoutThree), true));
}

TEST(PineappleBotFantasyland, HintMidTurnCoversTheWholeTurn) {
    // Three seats, button 0, seat 1 in Fantasyland and to act.
    struct Case {
        const char* name;
        std::size_t placedFirst;  // cards the seat places before asking
        bool throwFirst;         // whether it threw its discard before asking
    };
    const Case cases[] = {
        {"before acting", 0, false},
        {"after placing one card", 1, false},
        {"after throwing the discard", 0, true},
        {"after throwing and placing four", 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = dealOrDie(3, 0, {false, true, false}, shuffledDeck(71));
        ASSERT_EQ(game.turn, 1);
        const auto fourteen = game.seats[1].pending;
        if (c.throwFirst) {
            ASSERT_TRUE(game.throwAway(fourteen.back(), 1));
        }
        for (std::size_t i = 0; i < c.placedFirst; ++i) {
            ASSERT_TRUE(game.place(fourteen[i], i < 3 ? Row::front : Row::middle, 1));
        }
        const auto copy = game;
        SeededGenerator rng(9);
        const auto decision = pineappleBotPlacement(copy, 1, rng);
        ASSERT_EQ(decision.placements.size(), 13u);
        EXPECT_EQ(decision.discard.has_value(), !c.throwFirst);
        auto covered = decisionCards(decision);
        if (c.throwFirst) covered.insert(fourteen.back());
        EXPECT_EQ(covered, std::unordered_set<Card>(fourteen.begin(), fourteen.end()));
        EXPECT_TRUE(applyDecision(game, 1, decision));
        EXPECT_TRUE(game.seats[1].done);
        EXPECT_EQ(game.turn, 2);
        EXPECT_EQ(game.seats[1].rows, boardOf(decision.placements));
    }
}

// ---------------------------------------------------------------------------
// Whole hands played by the computer player

TEST(PineappleBotHands, EveryDecisionIsAcceptedAndHandsSettleToZero) {
    // Seeded hands of two and three seats, every button, Fantasyland carried
    // from hand to hand (and forced on now and then).
    int fantasylandTurns = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        SeededGenerator rng(seed * 7919);
        const std::int64_t players = seed % 2 == 0 ? 2 : 3;
        std::vector<bool> flags;
        for (std::int64_t hand = 0; hand < 4; ++hand) {
            SCOPED_TRACE(hand);
            const std::int64_t button = (static_cast<std::int64_t>(seed) + hand) % players;
            if (hand == 1 && seed % 3 == 0) flags.assign(static_cast<std::size_t>(players), true);
            if (hand == 2 && seed % 3 == 1) flags = {false, true};
            Deck deck{Card::standardDeck()};
            shuffleSeeded(deck.cards, rng);
            auto game = dealOrDie(players, button, flags, deck);
            int turns = 0;
            while (game.turn) {
                ASSERT_LT(++turns, 40);
                const std::int64_t seat = *game.turn;
                if (game.seats[static_cast<std::size_t>(seat)].fantasyland) ++fantasylandTurns;
                const auto decision = pineappleBotPlacement(game, seat, rng);
                ASSERT_TRUE(applyDecision(game, seat, decision)) << "seat " << seat;
            }
            expectSettledCleanly(game);
            flags = game.nextFantasyland();
        }
    }
    // The hands above took the Fantasyland path as well as regular turns.
    EXPECT_GT(fantasylandTurns, 0);
}

}  // namespace
}  // namespace zv::PineappleBotTest
