/*
 * Checks which cards a finished hand picks out for its winners, by building a small two-seat table
 * state and comparing card sets. A helper turns card codes into cards, another builds the state
 * with no winner, and the tests then set winner flags themselves before asking for one seat's
 * winning cards or the whole table's highlights. The states stand for what a host sends, so
 * impossible cards must give an empty result for that seat without disturbing another's.
 */
#include "holdem/session/TableSceneCards.h"

#include "net/wire/TableState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zv::scene {
namespace {

// Codes are separated by single spaces, so two spaces mean three cards; a code the parser drops
// shows up as a wrong count. An empty string would be expected to give one card, so it cannot
// stand for an empty list.
std::vector<Card> cards(std::string_view codes) {
    std::vector<Card> out = Card::parseList(codes);
    EXPECT_EQ(out.size(), static_cast<std::size_t>(std::count(codes.begin(), codes.end(), ' ') + 1)) << codes;
    return out;
}

// A hand just over: seat 0 (the viewer) and seat 1 showed their cards.
TableState finishedHand(PokerVariant variant, std::vector<Card> board, std::vector<Card> mine,
                        std::vector<Card> theirs) {
    TableState state = TableState::initial(GameMode::cash(2, variant));
    state.phase = PhaseInfo::handOver();
    state.mySeat = 0;
    state.board = std::move(board);
    for (std::int64_t id = 0; id < 2; ++id) {
        SeatInfo seat;
        seat.id = id;
        seat.name = "P" + std::to_string(id);
        seat.inHand = true;
        seat.hasCards = true;
        // Each list is moved from in its own pass of the loop, seat 0 first, so neither is read
        // after the move.
        seat.cards = id == 0 ? std::move(mine) : std::move(theirs);
        state.seats.push_back(std::move(seat));
    }
    return state;
}

// Ordering by id makes comparisons independent of the order in which cards are picked, while a
// card listed twice still shows.
std::vector<Card> sorted(std::vector<Card> cs) {
    std::sort(cs.begin(), cs.end(), [](const Card& a, const Card& b) { return a.id() < b.id(); });
    return cs;
}

TEST(TableSceneCardsTest, WinnersBestHandsArePickedOut) {
    TableState state = finishedHand(PokerVariant::holdem, cards("Ah Kd 7c 7s 2h"), cards("As Qc"), cards("9d 9c"));
    state.seats[0].isWinner = true;
    // Aces and sevens with the best kicker: the board's Kd beats the viewer's own Qc, so a hole
    // card is left out.
    EXPECT_EQ(sorted(seatWinningCards(state, 0)), sorted(cards("As Ah Kd 7c 7s")));
    EXPECT_EQ(sorted(highlightCards(state)), sorted(cards("As Ah Kd 7c 7s")));

    // A split pot picks out both best hands.
    state.seats[1].isWinner = true;
    // Seat 1 makes nines and sevens with Ah. Two hands of five share Ah, 7c and 7s, which appear
    // once, leaving seven cards. The winner flags decide who counts; the hands are not compared
    // with each other.
    EXPECT_EQ(sorted(highlightCards(state)), sorted(cards("As Ah Kd 7c 7s 9d 9c")));

    // Only once the hand is over, and only from the flop on.
    for (const PhaseInfo phase : {PhaseInfo::runout(), PhaseInfo::myTurn(), PhaseInfo::dealing()}) {
        TableState running = state;
        running.phase = phase;
        EXPECT_TRUE(highlightCards(running).empty());
        EXPECT_TRUE(seatWinningCards(running, 0).empty());
    }
    TableState preflop = state;
    // Two board cards and two hole cards make four, too few for a hand of five.
    preflop.board = cards("Ah Kd");
    EXPECT_TRUE(highlightCards(preflop).empty());
    EXPECT_TRUE(seatWinningCards(preflop, 0).empty());
    // Seats are 0 and 1, so 2 is just past the end and -1 just before the start.
    EXPECT_TRUE(seatWinningCards(state, 2).empty());
    EXPECT_TRUE(seatWinningCards(state, -1).empty());
}

TEST(TableSceneCardsTest, OmahaUsesExactlyTwoHoleCards) {
    TableState state =
        finishedHand(PokerVariant::omaha, cards("Ah Kh Qh 2c 3d"), cards("Jh 10h 4s 4d"), cards("9c 9d 8s 8c"));
    state.seats[0].isWinner = true;
    // Jh and 10h from the hand join three board hearts for a royal flush; the pair of fours stays
    // out.
    EXPECT_EQ(sorted(highlightCards(state)), sorted(cards("Ah Kh Qh Jh 10h")));
}

TEST(TableSceneCardsTest, ImpossibleHostCardsPickOutNothing) {
    struct Case {
        const char* what;
        PokerVariant variant;
        std::vector<Card> board;
        std::vector<Card> hole;
    };
    // Most entries vary As Qc on this board, a hand that works in the first test. The short-deck
    // board ends in 9h instead of 2h, so 2c is the only card that deck lacks.
    const std::vector<Case> cases{
        {"three hole cards at Hold'em", PokerVariant::holdem, cards("Ah Kd 7c 7s 2h"), cards("As Qc Jd")},
        {"one hole card at Hold'em", PokerVariant::holdem, cards("Ah Kd 7c 7s 2h"), cards("As")},
        {"two hole cards at Omaha", PokerVariant::omaha, cards("Ah Kd 7c 7s 2h"), cards("As Qc")},
        {"a hole card also on the board", PokerVariant::holdem, cards("Ah Kd 7c 7s 2h"), cards("Ah Qc")},
        {"the same card twice on the board", PokerVariant::holdem, cards("Ah Ah 7c 7s 2h"), cards("As Qc")},
        {"the same hole card twice", PokerVariant::omaha, cards("Ah Kd 7c 7s 2h"), cards("As As Qc Jd")},
        {"a rank below two", PokerVariant::holdem, cards("Ah Kd 7c 7s 2h"), {Card{1, Suit::spades}, Card{12, Suit::clubs}}},
        {"a huge rank", PokerVariant::holdem, cards("Ah Kd 7c 7s 2h"), {Card{99, Suit::spades}, Card{12, Suit::clubs}}},
        {"a joker", PokerVariant::holdem, cards("Ah Kd 7c 7s 2h"), {Card::bigJoker(), Card{12, Suit::clubs}}},
        {"a suit out of range", PokerVariant::holdem, cards("Ah Kd 7c 7s 2h"),
         {Card{12, static_cast<Suit>(7)}, Card{12, Suit::clubs}}},
        {"a two at a short-deck table", PokerVariant::shortDeck, cards("Ah Kd 7c 7s 9h"), cards("As 2c")},
        {"six board cards", PokerVariant::holdem, cards("Ah Kd 7c 7s 2h 3h"), cards("As Qc")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TableState state = finishedHand(k.variant, k.board, k.hole, {});
        // Leaves seat 1 without any cards, so the result depends on seat 0 alone.
        state.seats[1].cards.reset();
        state.seats[0].isWinner = true;
        EXPECT_FALSE(dealableHand(k.hole, k.board, k.variant));
        EXPECT_TRUE(seatWinningCards(state, 0).empty());
        EXPECT_TRUE(highlightCards(state).empty());
    }
}

TEST(TableSceneCardsTest, OneImpossibleWinnerLeavesTheOtherWinnersHand) {
    TableState state =
        finishedHand(PokerVariant::holdem, cards("Ah Kd 7c 7s 2h"), cards("As Qc Jd"), cards("9d 9c"));
    state.seats[0].isWinner = true;
    state.seats[1].isWinner = true;
    // Seat 0's three hole cards are skipped, and only seat 1's nines and sevens with the ace
    // remain.
    EXPECT_EQ(sorted(highlightCards(state)), sorted(cards("9d 9c 7c 7s Ah")));
}

TEST(TableSceneCardsTest, ShortDeckHandsUseTheShortDeckOrder) {
    // Short deck: a flush beats a full house.
    TableState state =
        finishedHand(PokerVariant::shortDeck, cards("Kh 9h 6h 6c 9c"), cards("Ah 7h"), cards("6s 9s"));
    // Seat 1 has nines full of sixes, which loses to seat 0's five hearts in this order, so the
    // flag goes to seat 0.
    state.seats[0].isWinner = true;
    EXPECT_EQ(sorted(seatWinningCards(state, 0)), sorted(cards("Ah Kh 9h 7h 6h")));
}

}  // namespace
}  // namespace zv::scene
