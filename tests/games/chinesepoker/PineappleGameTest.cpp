/*
 * Drives PineappleGame through its public moves, from the deal to the settled result. Most hands
 * are played by playSimply, which is deterministic, or playRandomly, which picks legal moves from
 * a seeded generator; both act for the seat in game.turn and end its turn, so a loop on game.turn
 * plays a hand out. Refused moves are compared with a copy taken beforehand, since a refusal must
 * change nothing. Whole hands are checked for card conservation: rows, discards and the remaining
 * deck must together make up the 52 cards.
 */
#include "ChinesePokerTestSupport.h"
#include "PineappleTestSupport.h"

#include "games/chinesepoker/PineappleGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace zv::PineappleGameTest {
namespace {

using cptest::board;
using cptest::cards;
using pineappletest::dealOrDie;
using pineappletest::expectSettledCleanly;
using pineappletest::sameState;
using pineappletest::shuffledDeck;
using pineappletest::stackedDeck;
using Row = CP::Row;

// Dereferences game.turn, so call it only while some seat has the turn. The reference points into
// game.seats and shows each later move on that game.
PineappleGame::Seat& seatWithTurn(PineappleGame& game) { return game.seats.at(static_cast<std::size_t>(*game.turn)); }

// The seat with the turn places its cards front first, throws away its last
// pending card when it owes one, and ends the turn.
void playSimply(PineappleGame& game) {
    // Copied before finishTurn hands the turn on, whereas s stays a live view of the seat, whose
    // pending cards shrink with each accepted move.
    const std::int64_t seat = *game.turn;
    auto& s = seatWithTurn(game);
    // Stops when only the cards owed as discards are left: 3 pending with 1 due places two, 14
    // with 1 due places thirteen, 5 with none due places all five.
    while (static_cast<std::int64_t>(s.pending.size()) > s.discardsDue) {
        // A copy, because a successful place removes the card from pending.
        const Card card = s.pending.front();
        // Five cards on empty rows therefore fill the front with three and put two in the middle,
        // which roundOneGame relies on.
        const Row row = s.rows.hasRoom(Row::front)    ? Row::front
                        : s.rows.hasRoom(Row::middle) ? Row::middle
                                                      : Row::back;
        // A failed ASSERT leaves only this helper, so callers that loop have to look at
        // HasFatalFailure themselves.
        ASSERT_TRUE(game.place(card, row, seat));
    }
    while (!s.pending.empty()) ASSERT_TRUE(game.throwAway(s.pending.back(), seat));
    ASSERT_TRUE(game.finishTurn());
}

// A legal turn chosen at random: the discard thrown before, between or after
// the placements, rows picked among those with room, now and then a card
// taken back and placed again.
void playRandomly(PineappleGame& game, SeededGenerator& rng) {
    const std::int64_t seat = *game.turn;
    auto& s = seatWithTurn(game);
    // Does nothing when no discard is owed, so it can be called at each point of the turn. Pending
    // holds at least as many cards as are due, so the draw below has a nonzero bound.
    const auto throwOne = [&] {
        if (s.discardsDue == 0) return;
        const Card card = s.pending[rng.nextBelow(s.pending.size())];
        ASSERT_TRUE(game.throwAway(card, seat));
    };
    if (rng.nextBelow(2) == 0) throwOne();
    // An early throw brings discardsDue to 0 and the loop then places whatever is left; without
    // one it stops with the owed card still pending.
    while (static_cast<std::int64_t>(s.pending.size()) > s.discardsDue) {
        std::vector<Row> open;
        for (const Row row : CP::kAllRows) {
            if (s.rows.hasRoom(row)) open.push_back(row);
        }
        // Cards beyond the owed discard must still have a place on the board. The check also keeps
        // nextBelow from being asked for a number below zero choices.
        ASSERT_FALSE(open.empty());
        const Card card = s.pending[rng.nextBelow(s.pending.size())];
        ASSERT_TRUE(game.place(card, open[rng.nextBelow(open.size())], seat));
        // A card taken back is pending again, so the loop runs once more for it, perhaps into
        // another row, or it may become the discard.
        if (rng.nextBelow(6) == 0) {
            ASSERT_TRUE(game.takeBack(card, seat));
        }
        if (s.discardsDue > 0 && rng.nextBelow(4) == 0) throwOne();
    }
    // Settles a discard that none of the earlier chances threw; after an earlier throw this is a
    // no-op.
    throwOne();
    ASSERT_TRUE(s.pending.empty());
    ASSERT_TRUE(game.finishTurn());
}

// ---------------------------------------------------------------------------
// Dealing

TEST(PineappleDeal, ShapesAndDeckCounts) {
    struct Case {
        const char* name;
        std::int64_t players;
        std::int64_t button;
        std::vector<bool> flags;
        std::size_t deckSize;
        std::int64_t turn;
        std::vector<std::size_t> pending;
        std::vector<std::int64_t> due;
        std::size_t deckLeft;
    };
    // Each Fantasyland seat gets fourteen cards at the deal, while a regular seat gets its five
    // only when its turn comes: two Fantasyland seats leave 52 - 28 = 24. Fantasyland seats act
    // first, in seat order whatever the button, so with button 1 and seats 0 and 2 flagged, seat 0
    // opens. A regular seat uses 5 + 4 * 3 = 17 cards over the hand, hence the smallest decks of 3
    // * 17 = 51 and 14 + 17 = 31.
    const Case cases[] = {
        {"three seats, button 2", 3, 2, {}, 52, 0, {5, 0, 0}, {0, 0, 0}, 47},
        {"three seats, button 0", 3, 0, {}, 52, 1, {0, 5, 0}, {0, 0, 0}, 47},
        {"three seats, button 1", 3, 1, {}, 52, 2, {0, 0, 5}, {0, 0, 0}, 47},
        {"two seats, button 0", 2, 0, {}, 52, 1, {0, 5}, {0, 0}, 47},
        {"two seats, button 1", 2, 1, {false, false}, 52, 0, {5, 0}, {0, 0}, 47},
        {"Fantasyland seat 1", 3, 0, {false, true, false}, 52, 1, {0, 14, 0}, {0, 1, 0}, 38},
        {"Fantasyland seats 0 and 2", 3, 1, {true, false, true}, 52, 0, {14, 0, 14}, {1, 0, 1}, 24},
        {"every seat in Fantasyland", 2, 1, {true, true}, 52, 0, {14, 14}, {1, 1}, 24},
        {"a flag beyond the seats", 2, 1, {false, false, true}, 52, 0, {5, 0}, {0, 0}, 47},
        {"a shorter flag list", 3, 2, {true}, 52, 0, {14, 0, 0}, {1, 0, 0}, 38},
        {"the smallest deck for three regular seats", 3, 2, {}, 51, 0, {5, 0, 0}, {0, 0, 0}, 46},
        {"the smallest deck with Fantasyland", 2, 0, {true, false}, 31, 0, {14, 0}, {1, 0}, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Deck deck = shuffledDeck(7);
        // Shortened at the beginning because cards are drawn from the end, so the first draws are
        // the same for each deck size.
        deck.cards.erase(deck.cards.begin(), deck.cards.begin() + static_cast<std::ptrdiff_t>(52 - c.deckSize));
        const auto game = PineappleGame::deal(c.players, c.button, c.flags, deck);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->players, c.players);
        EXPECT_EQ(game->button, c.button);
        EXPECT_EQ(game->turn, c.turn);
        EXPECT_EQ(game->round, 0);
        EXPECT_FALSE(game->result);
        EXPECT_TRUE(game->duels.empty());
        ASSERT_EQ(game->seats.size(), static_cast<std::size_t>(c.players));
        for (std::size_t i = 0; i < game->seats.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& seat = game->seats[i];
            EXPECT_EQ(seat.pending.size(), c.pending[i]);
            EXPECT_EQ(seat.discardsDue, c.due[i]);
            // Seats past the end of the flag list count as regular, and flags past the last seat
            // are ignored.
            EXPECT_EQ(seat.fantasyland, i < c.flags.size() && c.flags[i]);
            EXPECT_EQ(seat.rows.cardCount(), 0u);
            EXPECT_FALSE(seat.done);
        }
        EXPECT_EQ(game->deck.cards.size(), c.deckLeft);
        // The deal also takes the cards out of the caller's deck, so both must end up with the
        // same rest.
        EXPECT_EQ(deck.cards, game->deck.cards);
        // A Fantasyland seat acting first has not started the regular round.
        const bool regularTurn = !game->seats[static_cast<std::size_t>(c.turn)].fantasyland;
        EXPECT_EQ(game->acted, regularTurn ? std::set<std::int64_t>{c.turn} : std::set<std::int64_t>{});
    }
}

TEST(PineappleDeal, CardsComeFromTheEndOfTheDeck) {
    // Seat 1 is in Fantasyland and takes the first fourteen draws; the seat
    // after the button (seat 1, skipped: it is in Fantasyland) is seat 2,
    // which takes the next five when it is its turn.
    const auto fourteen = cards("Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h 2h As");
    const auto five = cards("Ks Qs Js Ts 9s");
    auto draws = fourteen;
    draws.insert(draws.end(), five.begin(), five.end());
    Deck deck = stackedDeck(draws);
    // Kept because the deal shortens the deck passed to it.
    const Deck original = deck;
    auto game = dealOrDie(3, 0, {false, true, false}, deck);
    EXPECT_EQ(game.seats[1].pending, fourteen);
    // The undealt cards keep their order; only the last fourteen are gone, and seat 2 has received
    // nothing yet.
    EXPECT_EQ(game.deck.cards, std::vector<Card>(original.cards.begin(), original.cards.end() - 14));

    // Seat 1 sets thirteen and throws the ace of spades away: it is done,
    // and seat 2 receives the next five cards.
    ASSERT_TRUE(game.throwAway(cards("As")[0], 1));
    // Puts cards 0 to 2 in front, 3 to 7 in the middle and 8 to 12 in the back; card 13 is the ace
    // already thrown. The jack-high straight flush in the middle beats the six-high one in the
    // back, so the board is a foul, and finishTurn accepts it all the same.
    for (std::size_t i = 0; i < 13; ++i) {
        const Row row = i < 3 ? Row::front : (i < 8 ? Row::middle : Row::back);
        ASSERT_TRUE(game.place(fourteen[i], row, 1));
    }
    ASSERT_TRUE(game.finishTurn());
    EXPECT_TRUE(game.seats[1].done);
    EXPECT_EQ(game.turn, 2);
    EXPECT_EQ(game.seats[2].pending, five);
    EXPECT_EQ(game.seats[2].discardsDue, 0);
    EXPECT_EQ(game.deck.cards.size(), 52u - 19u);
}

TEST(PineappleDeal, RefusesWithoutTouchingTheDeck) {
    struct Case {
        const char* name;
        std::int64_t players;
        std::int64_t button;
        std::vector<bool> flags;
        std::size_t deckSize;
    };
    // The short decks are each one card below the need, apart from the empty one: 2 * 17 = 34
    // against 33, 14 + 17 = 31 against 30, 3 * 14 = 42 against 41. The requirement covers the
    // whole hand, so a deck that could serve the first deal is still refused.
    const Case cases[] = {
        {"one player", 1, 0, {}, 52},
        {"four players", 4, 0, {}, 52},
        {"no players", 0, 0, {}, 52},
        {"a negative count", -2, 0, {}, 52},
        {"a negative button", 3, -1, {}, 52},
        {"the button past three seats", 3, 3, {}, 52},
        {"the button past two seats", 2, 2, {}, 52},
        {"three regular seats from 50 cards", 3, 0, {}, 50},
        {"two regular seats from 33 cards", 2, 0, {}, 33},
        {"Fantasyland and a regular seat from 30 cards", 2, 0, {false, true}, 30},
        {"three Fantasyland seats from 41 cards", 3, 0, {true, true, true}, 41},
        {"an empty deck", 2, 0, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Deck deck = shuffledDeck(11);
        deck.cards.resize(c.deckSize);
        // The deck is passed by reference, so a refusal that had already drawn cards would show up
        // against this copy.
        const Deck before = deck;
        EXPECT_FALSE(PineappleGame::deal(c.players, c.button, c.flags, deck));
        EXPECT_EQ(deck.cards, before.cards);
    }
    EXPECT_EQ(PineappleGame::cardsNeeded(3, {}), 51u);
    EXPECT_EQ(PineappleGame::cardsNeeded(3, {true, true, true}), 42u);
}

// ---------------------------------------------------------------------------
// Turn order

TEST(PineappleTurns, OrderFollowsTheButtonAndFantasyland) {
    struct Case {
        const char* name;
        std::int64_t players;
        std::int64_t button;
        std::vector<bool> flags;
        std::vector<std::int64_t> turns;
        std::vector<std::size_t> dealt;  // cards pending at the start of each turn
    };
    // One round of five cards and four rounds of three: 15 turns for three seats, 10 for two.
    const std::vector<std::size_t> regular3{5, 5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    const std::vector<std::size_t> regular2{5, 5, 3, 3, 3, 3, 3, 3, 3, 3};
    // A Fantasyland seat has a single turn of fourteen cards before the regular rounds begin. With
    // one such seat among three that makes 1 + 2 * 5 = 11 turns, with two of them 2 + 5 = 7.
    const Case cases[] = {
        {"three seats, button 1", 3, 1, {}, {2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1}, regular3},
        {"three seats, button 2", 3, 2, {}, {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}, regular3},
        {"two seats, button 0", 2, 0, {}, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, regular2},
        // Each round starts after the seat that acted last: seat 1 is away
        // in Fantasyland, so seat 2 keeps opening.
        {"Fantasyland seat 1, button 0", 3, 0, {false, true, false}, {1, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0},
         {14, 5, 5, 3, 3, 3, 3, 3, 3, 3, 3}},
        {"Fantasyland seat 2, button 2", 3, 2, {false, false, true}, {2, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1},
         {14, 5, 5, 3, 3, 3, 3, 3, 3, 3, 3}},
        {"Fantasyland seats 0 and 2", 3, 1, {true, false, true}, {0, 2, 1, 1, 1, 1, 1}, {14, 14, 5, 3, 3, 3, 3}},
        {"every seat in Fantasyland", 3, 1, {true, true, true}, {0, 1, 2}, {14, 14, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = dealOrDie(c.players, c.button, c.flags, shuffledDeck(3));
        std::vector<std::int64_t> turns;
        std::vector<std::size_t> dealt;
        while (game.turn) {
            // Ends the test if the turn is never cleared; the longest hand here has 15 turns.
            ASSERT_LT(turns.size(), 40u);
            turns.push_back(*game.turn);
            // Recorded before playSimply, which empties pending.
            dealt.push_back(seatWithTurn(game).pending.size());
            playSimply(game);
            // After a failed move the same seat would still have the turn, and the loop would only
            // repeat the failure.
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(turns, c.turns);
        EXPECT_EQ(dealt, c.dealt);
        // The hand must use exactly what cardsNeeded asked for: with one Fantasyland seat among
        // three, 14 + 17 + 17 = 48 cards, leaving 4.
        EXPECT_EQ(game.deck.cards.size(), 52u - PineappleGame::cardsNeeded(c.players, c.flags));
        expectSettledCleanly(game);
    }
}

TEST(PineappleTurns, EveryoneInFantasylandSettlesWhenTheLastSeatFinishes) {
    // The first thirteen cards are the queens board below and 4s is the one to throw. The second
    // hand is the fouled board plus 8d.
    const auto first = cards("Qh Qd 2c Kh Kd 9h 5c 3h 7h 7d 7c 2s 2d 4s");
    const auto second = cards("Ah Ad Ac 3d 4d 5d 6d 8d 9s 9c 9d Ts Tc Js");
    auto draws = first;
    draws.insert(draws.end(), second.begin(), second.end());
    auto game = dealOrDie(2, 0, {true, true}, stackedDeck(draws));

    // A failed ASSERT returns from this lambda only; the checks on turn and result after each call
    // then catch a turn that did not end.
    const auto setBoard = [&game](std::int64_t seat, const CP::Arrangement& rows, const Card& discard) {
        for (const Row row : CP::kAllRows) {
            for (const Card& card : rows.row(row)) ASSERT_TRUE(game.place(card, row, seat));
        }
        ASSERT_TRUE(game.throwAway(discard, seat));
        ASSERT_TRUE(game.finishTurn());
    };
    const auto queens = board("Qh Qd 2c", "Kh Kd 9h 5c 3h", "7h 7d 7c 2s 2d");
    // Aces in front over a middle of no pair: a foul.
    const auto fouled = board("Ah Ad Ac", "3d 4d 5d 6d 9s", "9c 9d Ts Tc Js");
    setBoard(0, queens, cards("4s")[0]);
    // Finishing the first board passes the turn on but must not settle anything, since seat 1
    // still holds its fourteen cards.
    EXPECT_EQ(game.turn, 1);
    EXPECT_FALSE(game.result);
    setBoard(1, fouled, cards("8d")[0]);
    ASSERT_TRUE(game.result);
    expectSettledCleanly(game);
    // The foul gives seat 0 three rows, the scoop bonus and its own royalties of 7 for the queens
    // and 6 for the full house: 3 + 3 + 13 = 19. The result must therefore be 19 and -19.
    const auto duel = OFC::duel(queens, fouled);
    EXPECT_EQ(*game.result, (std::vector<std::int64_t>{duel.points, -duel.points}));
    EXPECT_EQ(game.duels[0][1], duel);
    EXPECT_EQ(game.deck.cards.size(), 24u);
    // Queens in front enter Fantasyland but do not keep a seat there.
    EXPECT_EQ(game.nextFantasyland(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(game.finishTurn());
}

TEST(PineappleTurns, ThreeRegularSeatsUseFiftyOneCards) {
    auto game = dealOrDie(3, 0, {}, shuffledDeck(21));
    while (game.turn) {
        playSimply(game);
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(game.deck.cards.size(), 1u);
    // The set drops duplicates, so reaching 52 shows that no card was lost or dealt twice: three
    // seats with 13 placed and 4 thrown, plus the one left in the deck.
    std::unordered_set<Card> all(game.deck.cards.begin(), game.deck.cards.end());
    for (const auto& seat : game.seats) {
        for (const Row row : CP::kAllRows) all.insert(seat.rows.row(row).begin(), seat.rows.row(row).end());
        all.insert(seat.discards.begin(), seat.discards.end());
        EXPECT_EQ(seat.discards.size(), 4u);
    }
    EXPECT_EQ(all.size(), 52u);
    // Rounds count from 0, so the four rounds of three cards end with round 4.
    EXPECT_EQ(game.round, 4);
}

// ---------------------------------------------------------------------------
// Placing, throwing away, taking back

// Two seats, button 1: seat 0 acts first. Both play round 0 front first,
// so seat 0's front row is full, and seat 0 opens round 1 with three cards.
PineappleGame roundOneGame() {
    // After both turns each seat also has two cards in the middle, which leaves three places there
    // and five in the back for later rounds.
    auto game = dealOrDie(2, 1, {}, shuffledDeck(5));
    playSimply(game);
    playSimply(game);
    return game;
}

TEST(PineapplePlace, RoundOfThreePlacesTwoAndThrowsOne) {
    auto game = roundOneGame();
    ASSERT_EQ(game.turn, 0);
    ASSERT_EQ(game.round, 1);
    // A copy, so that the cards can still be named after they leave pending.
    const auto hand = game.seats[0].pending;
    ASSERT_EQ(hand.size(), 3u);
    EXPECT_EQ(game.seats[0].discardsDue, 1);

    ASSERT_TRUE(game.place(hand[0], Row::middle, 0));
    ASSERT_TRUE(game.place(hand[1], Row::back, 0));
    const auto twoPlaced = game;
    // The back has room, but the last pending card is owed as the discard, so it can only be
    // thrown away. The turn cannot end before that either.
    EXPECT_FALSE(game.place(hand[2], Row::back, 0));
    EXPECT_FALSE(game.finishTurn());
    EXPECT_TRUE(sameState(game, twoPlaced));
    ASSERT_TRUE(game.throwAway(hand[2], 0));
    EXPECT_EQ(game.seats[0].discards, std::vector<Card>{hand[2]});
    EXPECT_EQ(game.seats[0].discardsDue, 0);
    // A throw is final: takeBack works only on cards placed this turn.
    EXPECT_FALSE(game.takeBack(hand[2], 0));
    ASSERT_TRUE(game.finishTurn());
    EXPECT_TRUE(game.seats[0].placedThisTurn.empty());

    // Seat 1 throws first and then places both.
    ASSERT_EQ(game.turn, 1);
    const auto other = game.seats[1].pending;
    ASSERT_TRUE(game.throwAway(other[1], 1));
    // Only one discard is owed per turn, so once it is thrown the other two cards have to be
    // placed.
    EXPECT_FALSE(game.throwAway(other[0], 1));
    ASSERT_TRUE(game.place(other[0], Row::middle, 1));
    ASSERT_TRUE(game.place(other[2], Row::middle, 1));
    ASSERT_TRUE(game.finishTurn());
    EXPECT_EQ(game.turn, 0);
    // The round number rises once both seats have acted and the turn is back at seat 0.
    EXPECT_EQ(game.round, 2);
}

TEST(PineapplePlace, RoundZeroOwesNoDiscard) {
    auto game = dealOrDie(3, 2, {}, shuffledDeck(8));
    const auto before = game;
    // In round 0 all five cards go on the board, so even the seat with the turn may not throw one.
    EXPECT_FALSE(game.throwAway(game.seats[0].pending[0], 0));
    EXPECT_TRUE(sameState(game, before));
}

TEST(PineapplePlace, RefusalsLeaveTheGameUnchanged) {
    auto game = roundOneGame();
    ASSERT_EQ(game.turn, 0);
    // A reference, so pending[0] below names a different card once the first one has been placed.
    const auto& seat0 = game.seats[0];
    ASSERT_EQ(seat0.rows.front.size(), 3u);
    const Card earlier = seat0.rows.front[0];
    const Card placedNow = seat0.pending[0];
    ASSERT_TRUE(game.place(placedNow, Row::middle, 0));
    const Card pending = seat0.pending[0];
    const Card otherRows = game.seats[1].rows.front[0];
    const Card inDeck = game.deck.cards.back();

    struct Case {
        const char* name;
        std::function<bool(PineappleGame&)> act;
    };
    // Two cards are pending and one discard is due, so seat 0 could legally place one more card,
    // throw one or take back placedNow. Each of those moves is refused here for its row, its card
    // or its seat, not because the turn is used up.
    const Case cases[] = {
        {"place into a full row", [&](PineappleGame& g) { return g.place(pending, Row::front, 0); }},
        {"place a card from the deck", [&](PineappleGame& g) { return g.place(inDeck, Row::back, 0); }},
        {"place another seat's card", [&](PineappleGame& g) { return g.place(otherRows, Row::back, 0); }},
        {"place a card already placed", [&](PineappleGame& g) { return g.place(placedNow, Row::back, 0); }},
        {"place for the seat without the turn", [&](PineappleGame& g) { return g.place(pending, Row::back, 1); }},
        {"place for seat -1", [&](PineappleGame& g) { return g.place(pending, Row::back, -1); }},
        {"place for seat 2 of two", [&](PineappleGame& g) { return g.place(pending, Row::back, 2); }},
        {"take back a card of an earlier turn", [&](PineappleGame& g) { return g.takeBack(earlier, 0); }},
        {"take back a pending card", [&](PineappleGame& g) { return g.takeBack(pending, 0); }},
        {"take back for the seat without the turn", [&](PineappleGame& g) { return g.takeBack(placedNow, 1); }},
        {"take back for seat 7", [&](PineappleGame& g) { return g.takeBack(placedNow, 7); }},
        {"throw away a placed card", [&](PineappleGame& g) { return g.throwAway(placedNow, 0); }},
        {"throw away a card from the deck", [&](PineappleGame& g) { return g.throwAway(inDeck, 0); }},
        {"throw away for the seat without the turn", [&](PineappleGame& g) { return g.throwAway(pending, 1); }},
        {"throw away for seat -3", [&](PineappleGame& g) { return g.throwAway(pending, -3); }},
        {"finish with cards pending", [&](PineappleGame& g) { return g.finishTurn(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so a move accepted by mistake cannot disturb the next one.
        auto copy = game;
        EXPECT_FALSE(c.act(copy));
        EXPECT_TRUE(sameState(copy, game));
    }
}

TEST(PineapplePlace, NothingIsAcceptedOnceSettled) {
    auto game = dealOrDie(2, 0, {}, shuffledDeck(9));
    while (game.turn) {
        playSimply(game);
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(game.isSettled());
    const auto settled = game;
    const Card placed = game.seats[0].rows.back[0];
    // Two regular seats use 34 cards, so 18 remain and back() is valid.
    const Card inDeck = game.deck.cards.back();
    EXPECT_FALSE(game.place(inDeck, Row::back, 0));
    EXPECT_FALSE(game.takeBack(placed, 0));
    EXPECT_FALSE(game.throwAway(inDeck, 0));
    EXPECT_FALSE(game.finishTurn());
    EXPECT_TRUE(sameState(game, settled));
}

TEST(PineappleTakeBack, ACardPlacedThisTurnReturnsToPending) {
    auto game = dealOrDie(3, 2, {}, shuffledDeck(12));
    const auto hand = game.seats[0].pending;
    ASSERT_TRUE(game.place(hand[0], Row::front, 0));
    ASSERT_TRUE(game.place(hand[1], Row::front, 0));
    ASSERT_TRUE(game.place(hand[2], Row::front, 0));
    EXPECT_FALSE(game.place(hand[3], Row::front, 0));

    ASSERT_TRUE(game.takeBack(hand[1], 0));
    const auto& seat = game.seats[0];
    EXPECT_EQ(seat.rows.front, (std::vector<Card>{hand[0], hand[2]}));
    // The card rejoins at the end of pending, not at its old position, while the cards still in
    // front close up in their order.
    EXPECT_EQ(seat.pending, (std::vector<Card>{hand[3], hand[4], hand[1]}));
    EXPECT_EQ(seat.placedThisTurn,
              (std::vector<PineappleGame::Placement>{{hand[0], Row::front}, {hand[2], Row::front}}));
    // It is pending now and no longer among the cards placed this turn, so a second take-back is
    // refused.
    EXPECT_FALSE(game.takeBack(hand[1], 0));

    // The freed place takes another card; the card taken back goes elsewhere.
    ASSERT_TRUE(game.place(hand[3], Row::front, 0));
    ASSERT_TRUE(game.place(hand[1], Row::back, 0));
    ASSERT_TRUE(game.place(hand[4], Row::middle, 0));
    ASSERT_TRUE(game.finishTurn());
    // Rows keep the order of placing: the replacement stands after hand[2], not in the gap that
    // hand[1] left.
    EXPECT_EQ(game.seats[0].rows, (CP::Arrangement{{hand[0], hand[2], hand[3]}, {hand[4]}, {hand[1]}}));
    EXPECT_TRUE(game.seats[0].placedThisTurn.empty());
}

// ---------------------------------------------------------------------------
// Seats, Fantasyland next hand, seen cards

TEST(PineappleSeat, EqualityLeavesOutTheTurnsBookkeeping) {
    PineappleGame::Seat a;
    a.rows = board("Qh Qd", "", "");
    a.pending = cards("2c 3c");
    // Starts as an exact copy, so the two fields set next are the only difference that equality
    // has to overlook.
    PineappleGame::Seat b = a;
    b.placedThisTurn = {{cards("Qh")[0], Row::front}};
    b.discardsDue = 1;
    EXPECT_TRUE(a == b);
    // Each call changes one field of its own copy of a, so a true result can come only from that
    // field.
    const auto differs = [&a](auto change) {
        PineappleGame::Seat c = a;
        change(c);
        return !(c == a);
    };
    EXPECT_TRUE(differs([](auto& s) { s.rows.front.pop_back(); }));
    EXPECT_TRUE(differs([](auto& s) { s.pending.pop_back(); }));
    EXPECT_TRUE(differs([](auto& s) { s.discards.push_back(Card{9, Suit::hearts}); }));
    EXPECT_TRUE(differs([](auto& s) { s.fantasyland = true; }));
    EXPECT_TRUE(differs([](auto& s) { s.done = true; }));
}

TEST(PineappleNextFantasyland, StayingAndEntering) {
    struct Case {
        const char* name;
        bool fantasyland;
        CP::Arrangement rows;
        bool next;
    };
    const auto queens = board("Qh Qd 2c", "Kh Kd 9h 5c 3h", "7h 7d 7c 2s 2d");
    const auto trips = board("5h 5d 5c", "Kh Kd Ks 9c 3h", "7h 7d 7c 2s 2d");
    const auto backQuads = board("Jh Jd 2c", "Kh Kd 9h 5c 3h", "7h 7d 7c 7s 2d");
    const auto backStraightFlush = board("4h 3d 2c", "Kh Kd 9h 5c 3h", "8s 7s 6s 5s 4s");
    const auto fouled = board("Ah Ad Ac", "Kh Kd 9h 5c 3h", "7h 7d 7c 2s 2d");
    // The same rows give different answers depending on whether the seat is in Fantasyland now:
    // queens in front only enter, quads in the back only keep a seat there, and front trips do
    // both. A foul or an unfinished board does neither.
    const Case cases[] = {
        {"queens enter", false, queens, true},
        {"queens do not stay", true, queens, false},
        {"trips enter", false, trips, true},
        {"trips stay", true, trips, true},
        {"back quads stay", true, backQuads, true},
        {"back quads do not enter", false, backQuads, false},
        {"a back straight flush stays", true, backStraightFlush, true},
        {"a foul never stays", true, fouled, false},
        {"a foul never enters", false, fouled, false},
        {"an unfinished board", false, board("Qh Qd 2c", "", ""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No deal is needed, because the answer depends on each seat's rows and its fantasyland
        // flag. Seat 0 keeps empty rows and has to come out false.
        PineappleGame game;
        game.seats.resize(2);
        game.seats[1].fantasyland = c.fantasyland;
        game.seats[1].rows = c.rows;
        EXPECT_EQ(game.nextFantasyland(), (std::vector<bool>{false, c.next}));
    }
}

// Every card each seat sees: all rows, its own pending cards and discards,
// nothing else.
void expectSeenCards(const PineappleGame& game) {
    for (std::int64_t s = 0; s < static_cast<std::int64_t>(game.seats.size()); ++s) {
        SCOPED_TRACE(s);
        const auto seen = game.seenCards(s);
        // Counts the cards the seat is entitled to see. Each of them is checked to be in the set,
        // so equal sizes at the end leave no room for an extra card.
        std::size_t expected = 0;
        for (std::size_t other = 0; other < game.seats.size(); ++other) {
            const auto& seat = game.seats[other];
            for (const Row row : CP::kAllRows) {
                for (const Card& card : seat.rows.row(row)) EXPECT_TRUE(seen.contains(card));
                expected += seat.rows.row(row).size();
            }
            const bool own = static_cast<std::int64_t>(other) == s;
            // Pending cards and discards are private: they must be seen by their owner and by
            // nobody else.
            for (const Card& card : seat.pending) EXPECT_EQ(seen.contains(card), own) << card.label();
            for (const Card& card : seat.discards) EXPECT_EQ(seen.contains(card), own) << card.label();
            if (own) expected += seat.pending.size() + seat.discards.size();
        }
        for (const Card& card : game.deck.cards) EXPECT_FALSE(seen.contains(card));
        EXPECT_EQ(seen.size(), expected);
    }
}

TEST(PineappleSeen, NeverHoldsAnotherSeatsPendingCards) {
    // Seats 0 and 2 in Fantasyland hold fourteen cards each from the deal.
    auto game = dealOrDie(3, 0, {true, false, true}, shuffledDeck(31));
    SeededGenerator rng(4);
    while (game.turn) {
        // Checked at the start of each turn and once more after settlement, so the rule is tested
        // with cards pending, placed and thrown.
        expectSeenCards(game);
        playRandomly(game, rng);
        if (HasFatalFailure()) return;
    }
    expectSeenCards(game);
    // Seat numbers outside the game give an empty set instead of failing.
    EXPECT_TRUE(game.seenCards(-1).empty());
    EXPECT_TRUE(game.seenCards(3).empty());
}

// ---------------------------------------------------------------------------
// Whole hands

TEST(PineappleHands, SeededRandomPlayAlwaysSettlesToZero) {
    // Hands of two and three seats with every button, carrying Fantasyland
    // from hand to hand (and forcing it now and then so that every mix of
    // seats comes up).
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE(seed);
        // One generator drives the button, the flags, the shuffle and the play, so a seed named in
        // a failure trace replays the same four hands.
        SeededGenerator rng(seed);
        const std::int64_t players = seed % 2 == 0 ? 2 : 3;
        std::vector<bool> flags;
        for (std::int64_t hand = 0; hand < 4; ++hand) {
            const auto button = static_cast<std::int64_t>(rng.nextBelow(static_cast<std::uint64_t>(players)));
            // In about one hand of three the flags carried over are replaced by a coin toss per
            // seat; otherwise they are what the previous hand earned, or empty for the first.
            if (rng.nextBelow(3) == 0) {
                flags.assign(static_cast<std::size_t>(players), false);
                for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = rng.nextBelow(2) == 0;
            }
            Deck deck{Card::standardDeck()};
            shuffleSeeded(deck.cards, rng);
            auto game = dealOrDie(players, button, flags, deck);
            int turns = 0;
            while (game.turn) {
                ASSERT_LT(++turns, 40);
                playRandomly(game, rng);
                if (HasFatalFailure()) return;
            }
            expectSettledCleanly(game);
            // The remaining deck, the rows and the discards must cover all 52 cards, which fails
            // if random take-backs or throws lose or double one.
            std::unordered_set<Card> all(game.deck.cards.begin(), game.deck.cards.end());
            for (const auto& seat : game.seats) {
                EXPECT_TRUE(seat.pending.empty());
                for (const Row row : CP::kAllRows) all.insert(seat.rows.row(row).begin(), seat.rows.row(row).end());
                all.insert(seat.discards.begin(), seat.discards.end());
                // Fantasyland sets 13 of 14 cards and throws one; a regular seat throws one in
                // each of rounds 1 to 4.
                EXPECT_EQ(seat.discards.size(), seat.fantasyland ? 1u : 4u);
            }
            EXPECT_EQ(all.size(), 52u);
            // The number of players is fixed for a seed, so these flags match the seats of the
            // next hand.
            flags = game.nextFantasyland();
        }
    }
}

}  // namespace
}  // namespace zv::PineappleGameTest
