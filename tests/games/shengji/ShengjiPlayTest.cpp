// From the kitty to the outcome: burying, the play checks, voids, throws,
// the end of a trick and of the deal with its bottom bonus and level table,
// and the two queries about hidden cards.

#include "games/shengji/ShengjiGame.h"

#include "ShengjiGameTestSupport.h"

#include <gtest/gtest.h>

namespace zv::shengji {
namespace {

using testing::cards;
using testing::dumped;
using testing::inPlay;
using Phase = ShengjiGame::Phase;
using ResultKind = ShengjiPlayResult::Kind;

// Level 2, hearts trump; the banker (seat 0) holds 33 cards with two copies
// of the 9 of spades and one of the 4 of clubs.
ShengjiGame burying() {
    // The banker's string has 26 cards on its first line and 7 on its second, which makes 33: a
    // dealt hand of 25 plus the 8 of the kitty. The other seats get one card each, since the bury
    // test reads hands[0] alone.
    ShengjiGame game = inPlay(2, Suit::hearts, 0,
                              {"9s 9s 4c 3c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac 3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ad "
                               "3s 4s 5s 6s 7s 8s Ts",
                               "3h", "4h", "5h"});
    // inPlay gives a deal already in play, so the phase is set back to the moment before the bury
    // and the bottom is emptied for bury to fill.
    game.phase = Phase::kitty;
    game.bottom.clear();
    return game;
}

// Each row runs on a fresh deal, because an accepted bury ends the kitty phase and would make the
// rows after it fail for the wrong reason.
TEST(ShengjiBury, RefusesWrongCountsAndCardsNotInHand) {
    const struct {
        const char* what;
        std::string cards;
        bool accepted;
    } cases[] = {
        {"7 cards", "3c 5c 6c 7c 8c 9c Tc", false},
        {"9 cards", "3c 5c 6c 7c 8c 9c Tc Jc Qc", false},
        {"one card not in hand", "3c 5c 6c 7c 8c 9c Tc Ah", false},
        {"two copies of a card held once", "4c 4c 5c 6c 7c 8c 9c Tc", false},
        {"two copies of a card held twice", "9s 9s 5c 6c 7c 8c 9c Tc", true},
        {"8 cards of the hand", "3c 5c 6c 7c 8c 9c Tc Jc", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShengjiGame game = burying();
        // The dump is compared after a refusal to show that bury checks the whole selection before
        // it moves a card. With "4c 4c", a bury that took cards out one by one would lose the
        // first 4 of clubs before it missed the second.
        const std::string before = dumped(game);
        EXPECT_EQ(game.bury(cards(c.cards)), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(dumped(game), before);
            continue;
        }
        EXPECT_EQ(game.phase, Phase::playing);
        EXPECT_EQ(game.bottom, cards(c.cards));
        // 33 cards less the 8 buried leave 25, the same as the other hands of a real deal, and the
        // banker then leads.
        EXPECT_EQ(game.hands[0].size(), 25u);
        EXPECT_EQ(game.turn, 0);
        EXPECT_FALSE(game.bury(cards(c.cards))) << "once in play";
    }
}

// Level 2, hearts trump, seat 0 leads.
ShengjiGame checking() {
    // Seat 0 holds two trumps that do not look like hearts, the level card 2s and the joker bj.
    // Seat 1 holds three spades and two clubs, so it can follow a spade lead of one or two cards
    // in full and has clubs to break the rule with.
    return inPlay(2, Suit::hearts, 0, {"As Ks 3c 2s bj 9d", "Qs 8s 7s 4c 5c", "6s 5s 4s 3s 8c", "3h 4h 5h 6h 7h"});
}

// Several rows break two rules at once and so fix which code comes first. An empty selection off
// turn reports the turn, and "6s 5s" against a lead of one card is both not held and too long but
// reports notInHand. The count comes next, and the duty to follow is judged last.
TEST(ShengjiCheckPlay, TheCodesInTheirOrder) {
    const struct {
        const char* what;
        std::string lead;  // played by seat 0 first when not empty
        std::int64_t seat;
        std::string cards;
        PlayCheck expected;
    } cases[] = {
        {"an empty selection off turn is off turn", "", 1, "", PlayCheck::notYourTurn},
        {"an empty selection", "", 0, "", PlayCheck::noCards},
        {"a card not in the hand", "", 0, "Qs", PlayCheck::notInHand},
        {"two copies of a card held once", "", 0, "As As", PlayCheck::notInHand},
        {"a lead of a spade and a club", "", 0, "As 3c", PlayCheck::mixedLead},
        {"a lead of a level card and a joker is trump", "", 0, "2s bj", PlayCheck::acceptable},
        {"a lead of one card", "", 0, "9d", PlayCheck::acceptable},
        {"a seat following off turn", "As", 2, "6s", PlayCheck::notYourTurn},
        {"cards not in the hand and of the wrong count", "As", 1, "6s 5s", PlayCheck::notInHand},
        {"the wrong count", "As", 1, "Qs 8s", PlayCheck::wrongCount},
        {"a club while holding spades", "As", 1, "4c", PlayCheck::breaksFollow},
        {"a spade", "As", 1, "7s", PlayCheck::acceptable},
        {"a club beside a spade while holding more spades", "As Ks", 1, "Qs 4c", PlayCheck::breaksFollow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShengjiGame game = checking();
        // The lead moves the turn to seat 1, which makes the remaining checks those of a following
        // seat. "As Ks" is a throw of two singles and stands, because the highest spade elsewhere
        // is the queen.
        if (!c.lead.empty()) {
            ASSERT_EQ(game.play(cards(c.lead)).kind, ResultKind::accepted);
        }
        EXPECT_EQ(game.checkPlay(cards(c.cards), c.seat), c.expected);
        const std::string before = dumped(game);
        // checkPlay is told the seat, while play acts for the seat on turn. The two can be
        // compared only where the row's seat is that one, which leaves out the off-turn rows.
        if (c.expected != PlayCheck::acceptable && c.seat == game.turn) {
            EXPECT_EQ(game.play(cards(c.cards)), ShengjiPlayResult::refuse(c.expected));
            // A refused play must leave the deal as it was, so that the seat can choose again from
            // the same hand.
            EXPECT_EQ(dumped(game), before);
        }
    }
}

// Seat 0 may lead the ace of spades in this position during play, so the refusal here comes from
// the phase alone. It is reported with the same code as a play off turn.
TEST(ShengjiCheckPlay, NothingOutsidePlay) {
    ShengjiGame game = checking();
    for (Phase phase : {Phase::dealing, Phase::declaring, Phase::choosingTrump, Phase::kitty, Phase::finished}) {
        game.phase = phase;
        EXPECT_EQ(game.checkPlay(cards("As"), 0), PlayCheck::notYourTurn) << static_cast<int>(phase);
        EXPECT_EQ(game.play(cards("As")), ShengjiPlayResult::refuse(PlayCheck::notYourTurn));
    }
}

// A void is noted when a follow contains a card outside the led class, since the follow rule lets
// a seat do that only once it has no more of that class. In the first row seat 1 adds a club to
// its queen of spades under a two-spade lead, which shows the queen was its last spade.
TEST(ShengjiPlay, FollowingWithAnotherClassShowsAVoid) {
    const struct {
        const char* what;
        std::string lead;  // by seat 0
        std::string hand;  // seat 1's
        std::string follow;
        std::vector<SJClass> voids;
    } cases[] = {
        {"a plain lead followed with that suit and others", "As Ks", "Qs 4c 3h 5c", "Qs 4c",
         {SJClass::plain(Suit::spades)}},
        {"a plain lead followed with trump", "As", "4c 3h 5c 6c", "3h", {SJClass::plain(Suit::spades)}},
        {"a trump lead followed with plain cards", "bj", "Qs 4c 5c 6c", "4c", {SJClass::trump()}},
        {"the led class only", "As", "Qs 4c 3h 5c", "Qs", {}},
        {"a trump lead followed with trump", "2s", "Qs 4c 3h 5c", "3h", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Hearts are trump at level 2, so 3h and 2s both belong to the trump class. That is why a
        // 3h on the lead of 2s shows no void, while a 3h on the lead of As shows one in spades.
        ShengjiGame game = inPlay(2, Suit::hearts, 0, {"As Ks 2s bj", c.hand, "6s 5s 4s 3s", "7h 8h 9h Th"});
        ASSERT_EQ(game.play(cards(c.lead)).kind, ResultKind::accepted);
        ASSERT_EQ(game.play(cards(c.follow)).kind, ResultKind::accepted);
        // In the row "the led class only", seat 1 has no spade left after its queen, yet no void
        // is expected: the table has seen it follow, and voids hold what the plays show, not what
        // the hand holds.
        EXPECT_EQ(game.voids[1].classes(), c.voids);
        EXPECT_TRUE(game.voids[0].empty());
        EXPECT_EQ(game.turn, 2);
        // A follow has as many cards as the lead, so two plays make twice the lead's size.
        EXPECT_EQ(game.playedCards.size(), 2 * cards(c.lead).size());
    }
}

// A lead of several components fails when another seat, the partner included, can beat one of them
// with a higher component of the same shape in the led class. The weakest beatable one is then
// forced: the lowest top, and among equal tops the one with fewer cards. Under two big jokers both
// "2s 2s" and "2c" are beatable with equal tops, so the single 2c is played.
TEST(ShengjiThrow, WhatStandsAndWhatIsForced) {
    const struct {
        const char* what;
        std::array<std::string, 4> hands;  // seat 0 leads
        std::string lead;
        std::string forced;  // empty: the throw stands
    } cases[] = {
        {"a higher pair elsewhere beats the pair of 7s",
         {"7s 7s As 3c", "9s 9s 4c 5c", "3s 4s 5d 6d", "3d 4d 6c 7c"}, "7s 7s As", "7s 7s"},
        {"a tractor above beats a pair", {"7s 7s As 3c", "9s 9s Ts Ts", "3s 4s 5d 6d", "3d 4d 6c 7c"}, "7s 7s As",
         "7s 7s"},
        {"the leader's partner beating it still fails",
         {"7s 7s As 3c", "3s 4s 4c 5c", "9s 9s 5d 6d", "3d 4d 6c 7c"}, "7s 7s As", "7s 7s"},
        {"trumps elsewhere never count against a plain throw",
         {"7s 7s As 3c", "3h 3h 4c 5c", "bj bj 5d 6d", "2h 2h 6c 7c"}, "7s 7s As", ""},
        {"two singles beaten: the lower is forced", {"Ks Qs 3c 4c", "As 3s 4d 5c", "5s 6s 5d 6d", "3d 4d 6c 7c"},
         "Ks Qs", "Qs"},
        {"equal tops: the fewer cards (level cards of two suits)",
         {"2s 2s 2c 3c", "bj bj 4c 5c", "5s 6s 5d 6d", "3d 4d 6c 7c"}, "2s 2s 2c", "2c"},
        {"a tractor beaten only by a longer or equal tractor above it",
         {"7s 7s 8s 8s As 3c", "9s 9s Ts Ts 4c 5c", "3s 4s 5d 6d 7d 8d", "3d 4d 6c 7c 8c 9c"}, "7s 7s 8s 8s As",
         "7s 7s 8s 8s"},
        {"separate higher pairs do not beat a tractor",
         {"7s 7s 8s 8s As 3c", "9s 9s Js Js 4c 5c", "3s 4s 5d 6d 7d 8d", "3d 4d 6c 7c 8c 9c"}, "7s 7s 8s 8s As", ""},
        {"one component is no throw", {"7s 7s 3c 4c", "9s 9s 4c 5c", "3s 4s 5d 6d", "3d 4d 6c 7c"}, "7s 7s", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShengjiGame game = inPlay(2, Suit::hearts, 0, c.hands);
        // checkThrow is asked before the play, while the hands still hold what it has to judge. It
        // returns the beatable components, and an empty list means that the lead stands. A lone
        // pair of 7s gives an empty list even against a pair of 9s, because a lead of one
        // component is not a throw.
        const auto beatable = game.checkThrow(cards(c.lead), 0);
        EXPECT_EQ(beatable.empty(), c.forced.empty());
        const ShengjiPlayResult result = game.play(cards(c.lead));
        const std::vector<Card> played = c.forced.empty() ? cards(c.lead) : cards(c.forced);
        if (c.forced.empty()) {
            EXPECT_EQ(result, ShengjiPlayResult::accept());
        } else {
            // A failed throw reports both the cards tried and the cards forced, so a caller can
            // show what was attempted.
            EXPECT_EQ(result, ShengjiPlayResult::failedThrow(cards(c.lead), played));
        }
        ASSERT_EQ(game.plays.size(), 1u);
        // Cards are compared by their counts, so the order within a play or a hand does not
        // matter.
        EXPECT_EQ(testing::countsById(game.plays[0].cards), testing::countsById(played));
        EXPECT_EQ(game.playedCards.size(), played.size());
        std::vector<Card> hand = cards(c.hands[0]);
        removeCardsOnce(hand, played);
        // What a failed throw did not play stays in the hand. After "7s 7s As" fails, the pair is
        // gone and seat 0 still holds As and 3c.
        EXPECT_EQ(testing::countsById(game.hands[0]), testing::countsById(hand));
        // The turn passes on whether the throw stood or failed; the leader gets no second try.
        EXPECT_EQ(game.turn, 1);
    }
}

// The last trick (seat 1, an attacker, leads unless the banker team is to
// win it); the banker is seat 0, the bottom holds 25 points.
TEST(ShengjiBonus, TheBottomCountsByTheWinningPlaysLargestComponent) {
    const struct {
        const char* what;
        std::int64_t leader;
        std::array<std::string, 4> hands;
        std::int64_t trickPoints;
        std::int64_t bonus;
    } cases[] = {
        {"a single doubles", 1, {"6s", "As", "3s", "4s"}, 0, 50},
        {"a pair quadruples", 1, {"6s 7s", "As As", "3s 4s", "8s 9s"}, 0, 100},
        {"a tractor of two multiplies by 8", 1, {"6s 7s 8s 9s", "Ks Ks As As", "3s 4s Js Js", "3c 4c 6c 7c"}, 20, 200},
        {"a tractor of three multiplies by 12", 1,
         {"6s 7s 8s 9s 3d 4d", "Qs Qs Ks Ks As As", "3s 4s Js Js 6d 7d", "3c 4c 6c 7c 8c 9c"}, 20, 300},
        {"a throw counts its largest component", 1, {"6s 7s 8s", "As As Ks", "3s 4s 9s", "3c 4c 6c"}, 10, 100},
        {"a winning trump single doubles", 1, {"6s", "4s", "3s", "3h"}, 0, 50},
        {"the banker's team keeps the bottom", 0, {"As", "6s", "3s", "4s"}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShengjiGame game = inPlay(2, Suit::hearts, 0, c.hands, "5c Tc Kc 3d 4d 6d 7d 8d");
        // The leader is set apart from the banker, so that an attacker can open the last trick
        // with the play under test.
        game.turn = c.leader;
        // Starting from 30 shows that the trick and the bonus are added to what the attackers had.
        // The tractor of two ends at 30 + 20 + 200 = 250.
        game.attackerPoints = 30;
        for (int i = 0; i < 4; ++i) {
            const auto seat = static_cast<std::size_t>(game.turn);
            // Each seat plays its whole hand, which makes this single trick the last one and
            // brings the deal to its end.
            ASSERT_NE(game.play(game.hands[seat]).kind, ResultKind::refused) << "seat " << seat;
        }
        EXPECT_EQ(game.phase, Phase::finished);
        ASSERT_EQ(game.tricks.size(), 1u);
        EXPECT_EQ(game.tricks[0].points, c.trickPoints);
        // The banker is seat 0, so the odd seats are the attackers.
        const bool attackersWon = game.tricks[0].winner % 2 == 1;
        EXPECT_EQ(game.bonusPoints, c.bonus);
        EXPECT_EQ(game.attackerPoints, 30 + (attackersWon ? c.trickPoints : 0) + c.bonus);
        ASSERT_TRUE(game.outcome);
        EXPECT_EQ(game.outcome->bonusPoints, c.bonus);
        EXPECT_EQ(game.outcome->attackerPoints, game.attackerPoints);
        // The finished trick has moved to tricks, and no plays are left on the table.
        EXPECT_TRUE(game.plays.empty());
    }
}

// Ends a deal with the attackers holding `points`: the banker's team wins a
// last trick of no points.
ShengjiGame::Outcome outcomeFor(std::int64_t banker, std::array<std::int64_t, 2> levels, std::int64_t points) {
    // The banker's ace is the highest spade and no card here carries points, so the banker's team
    // takes the trick and the bottom. The attackers end with exactly the points they were given,
    // without a bonus.
    std::array<std::string, 4> hands{"3s", "4s", "6s", "7s"};
    hands[static_cast<std::size_t>(banker)] = "As";
    ShengjiGame game = inPlay(2, Suit::hearts, banker, hands);
    // The levels are set on the built deal and do not change the trump level 2 it is played at, so
    // one set of hands serves every pair of levels.
    game.teamLevel = levels;
    game.attackerPoints = points;
    for (int i = 0; i < 4; ++i) game.play(game.hands[static_cast<std::size_t>(game.turn)]);
    // The ASSERT macros of GoogleTest work only in functions that return void. Here a deal that
    // did not end aborts the run instead, before the empty outcome could be read.
    if (game.phase != Phase::finished || !game.outcome) std::abort();
    // The new levels go into the outcome alone. The deal keeps the ones it started with.
    EXPECT_EQ(game.teamLevel, levels) << "the deal's own levels stay";
    return *game.outcome;
}

TEST(ShengjiOutcome, EveryRowAndBoundaryOfTheLevelTable) {
    // The banker is seat 1 (team 1, level 8); the attackers (team 0) are at 5.
    const struct {
        // Rows such as 39, 79 and 119 lie one below a boundary, although a real deal counts in
        // fives, and so pin the comparison at 40, 80 and 120 exactly.
        std::int64_t points;
        bool held;
        std::int64_t gained;
        // The levels are indexed by team, which is the seat modulo 2. With 0 points the banker's
        // team goes from 8 to 11, and with 120 the attackers go from 5 to 6.
        std::array<std::int64_t, 2> levels;
    } cases[] = {
        {0, true, 3, {5, 11}},     {35, true, 2, {5, 10}},    {40, true, 1, {5, 9}},   {75, true, 1, {5, 9}},
        {80, false, 0, {5, 8}},    {115, false, 0, {5, 8}},   {120, false, 1, {6, 8}}, {155, false, 1, {6, 8}},
        {160, false, 2, {7, 8}},   {195, false, 2, {7, 8}},   {200, false, 3, {8, 8}}, {305, false, 3, {8, 8}},
        {5, true, 2, {5, 10}},     {39, true, 2, {5, 10}},    {79, true, 1, {5, 9}},   {119, false, 0, {5, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        const ShengjiGame::Outcome outcome = outcomeFor(1, {5, 8}, c.points);
        EXPECT_EQ(outcome.attackerPoints, c.points);
        EXPECT_EQ(outcome.bankerHeld, c.held);
        // From 80 to 119 points the attackers count as the winners with no level gained: they take
        // the bank and nothing else.
        EXPECT_EQ(outcome.winningTeam, c.held ? 1 : 0);
        EXPECT_EQ(outcome.levelsGained, c.gained);
        EXPECT_EQ(outcome.teamLevel, c.levels);
        // When the bank is held it passes to the banker's partner, seat 1 + 2 = 3; otherwise it
        // goes to the next seat, 2.
        EXPECT_EQ(outcome.nextBanker, c.held ? 3 : 2);
        EXPECT_FALSE(outcome.matchWinner);
    }
}

// A level stops at 14, the Ace, while levelsGained still gives the row of the table: from 13 with
// 3 gained the level ends at 14. The match is won only by a banker's team that is already at the
// Ace and holds. Attackers at the Ace who score 200 win the bank and have to hold it in a later
// deal.
TEST(ShengjiOutcome, TheAceCapAndTheMatchEnd) {
    const struct {
        const char* what;
        std::int64_t banker;
        std::array<std::int64_t, 2> levels;
        std::int64_t points;
        std::array<std::int64_t, 2> after;
        std::int64_t gained;
        std::optional<std::int64_t> matchWinner;
        std::int64_t nextBanker;
    } cases[] = {
        {"a banker team at 13 holding with 0 reaches the Ace, the match goes on", 0, {13, 4}, 0, {14, 4}, 3,
         std::nullopt, 2},
        {"a banker team at the Ace that holds wins the match", 2, {14, 9}, 45, {14, 9}, 1, 0, 0},
        {"the other team at the Ace holding", 3, {6, 14}, 0, {6, 14}, 3, 1, 1},
        {"attackers at the Ace scoring 200 take the bank only", 0, {10, 14}, 200, {10, 14}, 3, std::nullopt, 1},
        {"attackers capped at the Ace", 1, {12, 3}, 210, {14, 3}, 3, std::nullopt, 2},
        {"a banker team at 12 capped at the Ace", 1, {2, 12}, 0, {2, 14}, 3, std::nullopt, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShengjiGame::Outcome outcome = outcomeFor(c.banker, c.levels, c.points);
        EXPECT_EQ(outcome.teamLevel, c.after);
        EXPECT_EQ(outcome.levelsGained, c.gained);
        EXPECT_EQ(outcome.matchWinner, c.matchWinner);
        EXPECT_EQ(outcome.nextBanker, c.nextBanker);
    }
}

// The king of spades wins for seat 1 with 10 + 10 + 5 = 25 points from Ks, Ts and 5s. Each seat
// has a second card, so the deal goes on and no bottom bonus is mixed into the attackers' 25.
TEST(ShengjiTrick, TheWinnerLeadsNextAndAttackersKeepTheirPoints) {
    ShengjiGame game = inPlay(2, Suit::hearts, 0, {"3s 4s", "Ks 6s", "Ts 7s", "5s 8s"});
    for (const char* play : {"3s", "Ks", "Ts", "5s"}) ASSERT_EQ(game.play(cards(play)).kind, ResultKind::accepted);
    ASSERT_EQ(game.tricks.size(), 1u);
    EXPECT_EQ(game.tricks[0].winner, 1);
    EXPECT_EQ(game.tricks[0].points, 25);
    EXPECT_EQ(game.attackerPoints, 25);
    EXPECT_EQ(game.turn, 1);
    EXPECT_TRUE(game.plays.empty());
    EXPECT_EQ(game.phase, Phase::playing);
    // A finished trick keeps its plays in the order played. Seat 0 led, so index 2 is seat 2.
    EXPECT_EQ(game.tricks[0].plays[2], (SJRules::Play{2, cards("Ts")}));
}

TEST(ShengjiUnseenCards, TheBankerKnowsItsBottom) {
    std::vector<Card> deck = testing::shuffledDeck(12);
    ShengjiGame game = testing::newDeal(deck, {2, 2}, 1, 1);
    testing::dealAll(game);
    game.finishDeclaring();
    game.chooseTrump(Suit::spades);
    // The eight cards are copied out first, because bury changes the hand they are taken from.
    const std::vector<Card> buried(game.hands[1].begin(), game.hands[1].begin() + 8);
    ASSERT_TRUE(game.bury(buried));
    ASSERT_EQ(game.play(std::vector<Card>{game.hands[1].front()}).kind, ResultKind::accepted);

    // A card with no unseen copy must be missing from the map, so an entry of zero counts as an
    // error.
    const auto total = [](const std::unordered_map<Card, std::int64_t>& counts) {
        std::int64_t sum = 0;
        for (const auto& [card, n] : counts) {
            EXPECT_GT(n, 0);
            sum += n;
        }
        return sum;
    };
    // The banker does not see 108 cards less the 24 in its hand, the one it led and the 8 it
    // buried, which is 75. Seat 2 knows only its 25 cards and the one played, which leaves 82.
    EXPECT_EQ(total(game.unseenCardCounts(1)), 108 - 24 - 1 - 8);
    EXPECT_EQ(total(game.unseenCardCounts(2)), 108 - 25 - 1);
    // A card seat 2 neither holds nor saw played counts its copies in the bottom.
    for (const Card& card : buried) {
        const auto inHand = std::count(game.hands[2].begin(), game.hands[2].end(), card);
        const auto played = std::count(game.playedCards.begin(), game.playedCards.end(), card);
        const auto buriedCopies = std::count(buried.begin(), buried.end(), card);
        const auto bankerHeld = std::count(game.hands[1].begin(), game.hands[1].end(), card);
        const auto seen2 = game.unseenCardCounts(2);
        const auto seen1 = game.unseenCardCounts(1);
        // The deck has two copies of each card. Seat 2 subtracts those it holds and those played,
        // while the banker also subtracts the copies it buried.
        EXPECT_EQ(seen2.contains(card) ? seen2.at(card) : 0, 2 - inHand - played);
        EXPECT_EQ(seen1.contains(card) ? seen1.at(card) : 0, 2 - bankerHeld - played - buriedCopies);
    }
}

TEST(ShengjiVoids, CountingSeatsThatLackAClass) {
    // The hands are empty because the voids are entered by hand below: seats 1 and 3 lack spades,
    // and seats 2 and 3 lack trump.
    ShengjiGame game = inPlay(5, Suit::hearts, 0, {"", "", "", ""});
    game.voids[1].insert(SJClass::plain(Suit::spades));
    game.voids[2].insert(SJClass::trump());
    game.voids[3].insert(SJClass::plain(Suit::spades));
    game.voids[3].insert(SJClass::trump());
    const SJRules rules{5, Suit::hearts};
    const std::vector<std::int64_t> all{0, 1, 2, 3};
    // There is no seat 9, and it must add nothing to the count. Of this list, seat 1 lacks spades
    // and seat 2 lacks trump, which gives 1 for either class.
    const std::vector<std::int64_t> some{1, 2, 9};
    const struct {
        std::string card;
        std::int64_t all;
        std::int64_t some;
    } cases[] = {{"As", 2, 1}, {"5s", 2, 1}, {"bj", 2, 1}, {"Ah", 2, 1}, {"Ac", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(game.countVoidSeats(testing::card(c.card), all, rules), c.all);
        EXPECT_EQ(game.countVoidSeats(testing::card(c.card), some, rules), c.some);
    }
    // Under another rules context the 5 of spades is plain.
    EXPECT_EQ(game.countVoidSeats(testing::card("5s"), all, SJRules{7, Suit::hearts}), 2);
    // The card's class comes from the rules passed in. Without a trump suit the level card 7s is
    // still trump, and with clubs as trump the 7 of clubs counts 2, where clubs under hearts count
    // 0.
    EXPECT_EQ(game.countVoidSeats(testing::card("7s"), all, SJRules{7, std::nullopt}), 2);
    EXPECT_EQ(game.countVoidSeats(testing::card("7c"), all, SJRules{8, Suit::clubs}), 2);
}

}  // namespace
}  // namespace zv::shengji
