#include "holdem/session/TableSceneViews.h"

#include "net/wire/TableState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv::scene {
namespace {

std::vector<Card> hand(std::string_view codes) { return Card::parseList(codes); }

// A table of `n` seats of `variant`; the viewer at `me` (none when negative).
TableState tableOf(std::int64_t n, PokerVariant variant, std::int64_t me, PhaseInfo phase) {
    TableState state = TableState::initial(GameMode::cash(static_cast<int>(n), variant));
    state.phase = phase;
    if (me >= 0) state.mySeat = me;
    for (std::int64_t id = 0; id < n; ++id) {
        SeatInfo seat;
        seat.id = id;
        seat.name = "P" + std::to_string(id);
        seat.stack = 1000;
        seat.inHand = true;
        seat.hasCards = true;
        state.seats.push_back(std::move(seat));
    }
    return state;
}

TEST(TableSceneViewsTest, SeatSizesAndFansFollowWhoIsLooking) {
    // A spectator sees every seat as another seat: small backs, no hand name.
    TableState watched = tableOf(3, PokerVariant::holdem, -1, PhaseInfo::waiting(1));
    watched.myHandName = "Pair of Aces";
    const SeatLook other = seatLook(watched, 0);
    EXPECT_FALSE(other.isMe);
    EXPECT_DOUBLE_EQ(other.cardWidth, 0.44);
    EXPECT_DOUBLE_EQ(other.height, 0.66);
    EXPECT_TRUE(other.handName.empty());
    EXPECT_EQ(other.backs, 2);
    EXPECT_DOUBLE_EQ(other.overlap, 0.42);
    EXPECT_DOUBLE_EQ(other.tilt, 7);

    // Omaha backs: four, 5 degrees apart, overlapping by 0.6.
    const SeatLook omaha = seatLook(tableOf(3, PokerVariant::omaha, 0, PhaseInfo::dealing()), 1);
    EXPECT_EQ(omaha.backs, 4);
    EXPECT_DOUBLE_EQ(omaha.overlap, 0.6);
    EXPECT_DOUBLE_EQ(omaha.tilt, 5);

    // The local Omaha seat: four cards at 0.82 of the width, in an arc.
    TableState mine = tableOf(3, PokerVariant::omaha, 0, PhaseInfo::myTurn());
    mine.seats[0].cards = hand("As Kd 7c 2h");
    mine.myHandName = "Ace High";
    const SeatLook me = seatLook(mine, 0);
    EXPECT_TRUE(me.isMe);
    EXPECT_TRUE(me.isTurn);
    EXPECT_DOUBLE_EQ(me.height, 0.62);
    EXPECT_DOUBLE_EQ(me.cardWidth, 0.76);
    EXPECT_DOUBLE_EQ(me.fanScale, 0.82);
    EXPECT_DOUBLE_EQ(me.overlap, 0.42);
    EXPECT_DOUBLE_EQ(me.tilt, 5);
    ASSERT_EQ(me.offsets.size(), 4u);
    EXPECT_NEAR(me.offsets[0], 0.045, 1e-12);
    EXPECT_NEAR(me.offsets[1], 0.015, 1e-12);
    EXPECT_EQ(me.offsets[0], me.offsets[3]);
    EXPECT_EQ(me.handName, "Ace High");

    // Two cards: the second one raised by 0.02 of a card.
    TableState two = tableOf(2, PokerVariant::holdem, 0, PhaseInfo::waiting(1));
    two.seats[0].cards = hand("As Kd");
    EXPECT_EQ(seatLook(two, 0).offsets, (std::vector<double>{0, -0.02}));
}

TEST(TableSceneViewsTest, HostStatesWithImpossibleCardsDrawNoCards) {
    struct Case {
        const char* what;
        std::vector<Card> hole;
        std::vector<Card> board;
    };
    const Case cases[] = {
        {"three hole cards at Hold'em", hand("As Ks Qs"), hand("2c 3d 4h")},
        {"one hole card", hand("As"), hand("2c 3d 4h")},
        {"a hole card also on the board", hand("As Ks"), hand("As 3d 4h")},
        {"the same card twice", hand("Ks Ks"), hand("2c 3d 4h")},
        {"a rank of 1", {Card{1, Suit::spades}, Card{13, Suit::spades}}, hand("2c 3d 4h")},
        {"a rank of 20", {Card{20, Suit::spades}, Card{13, Suit::spades}}, hand("2c 3d 4h")},
        {"a joker", {Card::bigJoker(), Card{13, Suit::spades}}, hand("2c 3d 4h")},
    };
    for (const Case& c : cases) {
        for (std::int64_t me : {0, 1}) {
            TableState state = tableOf(2, PokerVariant::holdem, me, PhaseInfo::handOver());
            state.board = c.board;
            state.seats[0].cards = c.hole;
            state.seats[0].isWinner = true;
            const SeatLook look = seatLook(state, 0);
            EXPECT_FALSE(look.cardsShown) << c.what;
            EXPECT_TRUE(look.faces.empty()) << c.what;
            EXPECT_EQ(look.backs, 0) << c.what;
            EXPECT_FALSE(look.revealed) << c.what;
            for (bool b : centreLook(state, std::nullopt).highlighted) EXPECT_FALSE(b) << c.what;
        }
    }
    // A board that cannot be dealt shows as empty places.
    const std::vector<std::vector<Card>> boards = {hand("2c 3d 4h 5s 6c 7d"), hand("2c 2c 4h"),
                                                   {Card{0, Suit::clubs}, Card{3, Suit::clubs}, Card{4, Suit::clubs}}};
    for (const auto& board : boards) {
        TableState state = tableOf(2, PokerVariant::holdem, 0, PhaseInfo::waiting(1));
        state.board = board;
        EXPECT_TRUE(centreLook(state, std::nullopt).board.empty());
    }
    // Short Deck has no fives: a five is not of its deck.
    TableState shortDeck = tableOf(2, PokerVariant::shortDeck, 0, PhaseInfo::myTurn());
    shortDeck.seats[0].cards = hand("5s Ks");
    EXPECT_FALSE(seatLook(shortDeck, 0).cardsShown);
    shortDeck.seats[0].cards = hand("6s Ks");
    EXPECT_TRUE(seatLook(shortDeck, 0).cardsShown);
}

TEST(TableSceneViewsTest, ShowdownPicksOutWinningCardsAndRevealsWiderCards) {
    TableState state = tableOf(3, PokerVariant::holdem, 0, PhaseInfo::handOver());
    state.board = hand("Ah Kd 7c 7s 2h");
    state.seats[0].cards = hand("As Qc");
    state.seats[0].isWinner = true;
    state.seats[0].lastAction = "Raise to 80";
    state.seats[1].cards = hand("9d 3c");
    state.seats[1].lastAction = "Call 80";
    state.seats[2].folded = true;
    state.seats[2].hasCards = false;
    state.seats[2].lastAction = "Fold";

    const SeatLook winner = seatLook(state, 0);
    EXPECT_EQ(winner.badge, SeatBadge::winner);
    EXPECT_EQ(winner.turnMark, TurnMark::winner);
    EXPECT_EQ(winner.highlighted, (std::vector<bool>{true, false}));
    EXPECT_EQ(winner.dimmed, (std::vector<bool>{false, true}));

    const SeatLook loser = seatLook(state, 1);
    EXPECT_TRUE(loser.revealed);
    EXPECT_DOUBLE_EQ(loser.cardWidth, 0.56);
    EXPECT_DOUBLE_EQ(loser.reach, 0.04);
    EXPECT_DOUBLE_EQ(loser.overlap, 0.3);
    EXPECT_EQ(loser.badge, SeatBadge::none);  // a call is not shown once the hand is over
    // Its own best five: the nine plays, the three does not.
    EXPECT_EQ(loser.dimmed, (std::vector<bool>{false, true}));

    const SeatLook folded = seatLook(state, 2);
    EXPECT_EQ(folded.badge, SeatBadge::fold);
    EXPECT_DOUBLE_EQ(folded.opacity, 1);  // full again once the hand is over

    const CentreLook centre = centreLook(state, std::nullopt);
    EXPECT_EQ(centre.highlighted, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(centre.dimmed, (std::vector<bool>{false, false, false, false, true}));
    // The effects model shows three cards so far: three cards, no more.
    EXPECT_EQ(centreLook(state, 3).board.size(), 3u);
    // While the board is still running out nothing is picked out.
    state.phase = PhaseInfo::runout();
    for (bool b : centreLook(state, std::nullopt).highlighted) EXPECT_FALSE(b);
}

TEST(TableSceneViewsTest, ChipLineBadgeOpacityAndTurnMarkFollowTheSeat) {
    TableState state = tableOf(4, PokerVariant::holdem, 0, PhaseInfo::waiting(1));
    state.turnSecondsLeft = 20;
    state.seats[1].lastAction = "Check";
    state.seats[2].allIn = true;
    state.seats[2].lastAction = "All-in 500";
    state.seats[3].out = true;
    state.seats[3].place = 4;
    state.seats[3].lastAction = "Fold";
    state.button = 3;

    const SeatLook turn = seatLook(state, 1, 45);
    EXPECT_EQ(turn.turnMark, TurnMark::ring);
    EXPECT_EQ(turn.turnTotal, 45);  // no total in the state: the turn limit
    EXPECT_EQ(turn.badge, SeatBadge::check);
    state.turnTotal = 30;
    EXPECT_EQ(seatLook(state, 1).turnTotal, 30);
    state.turnSecondsLeft.reset();
    EXPECT_EQ(seatLook(state, 1).turnMark, TurnMark::glow);
    state.turnSecondsLeft = 20;
    state.turnTotal = 0;
    EXPECT_EQ(seatLook(state, 1).turnMark, TurnMark::glow);

    const SeatLook allIn = seatLook(state, 2);
    EXPECT_EQ(allIn.chipLine, ChipLine::allIn);
    EXPECT_EQ(allIn.badge, SeatBadge::allIn);
    state.phase = PhaseInfo::runout();
    EXPECT_EQ(seatLook(state, 2).chipLine, ChipLine::stack);
    EXPECT_EQ(seatLook(state, 2).badge, SeatBadge::none);
    state.phase = PhaseInfo::waiting(1);

    const SeatLook out = seatLook(state, 3);
    EXPECT_EQ(out.chipLine, ChipLine::place);
    EXPECT_EQ(out.place, 4);
    EXPECT_EQ(out.badge, SeatBadge::none);
    EXPECT_FALSE(out.dealerButton);
    EXPECT_FALSE(out.cardsShown);
    EXPECT_DOUBLE_EQ(out.opacity, 0.42);
    state.seats[3].place.reset();
    state.seats[3].isWinner = true;
    EXPECT_EQ(seatLook(state, 3).chipLine, ChipLine::out);
    EXPECT_EQ(seatLook(state, 3).badge, SeatBadge::winner);

    state.seats[1].folded = true;
    EXPECT_DOUBLE_EQ(seatLook(state, 1).opacity, 0.55);

    // A computer player in the viewer's seat is not the local human.
    state.seats[0].isBot = true;
    EXPECT_FALSE(seatLook(state, 0).localHuman);
    // An index outside the table draws a default seat.
    EXPECT_FALSE(seatLook(state, 9).cardsShown);
    EXPECT_FALSE(seatLook(state, -1).isMe);
}

}  // namespace
}  // namespace zv::scene
