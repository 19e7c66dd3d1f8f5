// A guest's remote poker table and lobby: what is recorded once, what is
// sent to the host, and how the lobby starts the table and ends the join.
#include "PokerHostingHarness.h"

#include "holdem/HandValue.h"
#include "platform/base/Text.h"

namespace zv::testing {
namespace {

// Runs one RemoteTable on guest end "me" against a host end that no TableHost answers, so a test
// sees exactly what the table sends and decides itself what state it is shown. The hub, clock and
// host link come from the base, which is built before these members, so `end` can be made from the
// hub here.
struct RemoteTableTest : PokerHostingHarness {
    std::shared_ptr<LoopbackHub::Link> end = hub->addGuest("me");
    std::vector<NetMessage> toHost;
    std::unique_ptr<RemoteTable> table;

    void SetUp() override {
        // Every message that reaches the host end is kept in order. Nothing replies, so the table
        // changes only through the calls a test makes.
        hostLink->end().onMessage = [this](const std::string&, const NetMessage& message) {
            toHost.push_back(message);
        };
        table = std::make_unique<RemoteTable>(end, "host", "Bo", GameMode::sitAndGo(6),
                                              RemoteTableServices{&stats, &progress, &clock});
    }

    // A state of a six-seat sit-and-go seen from seat 2.
    static TableState seen(std::int64_t hand, std::optional<MyResult> result = std::nullopt,
                           std::optional<std::int64_t> place = std::nullopt) {
        TableState state = TableState::initial(GameMode::sitAndGo(6));
        state.seats.resize(6);
        for (std::size_t i = 0; i < 6; ++i) {
            state.seats[i].id = static_cast<std::int64_t>(i);
            // Six stacks of 1,500 put 9,000 chips on the table, the ceiling that the crediting
            // test compares against.
            state.seats[i].stack = 1500;
        }
        // Tips and the right to sit in are judged against this seat, so tests about them depend on
        // the 2.
        state.mySeat = 2;
        state.handNumber = hand;
        state.bigBlind = 20;
        state.myResult = result;
        state.myPlace = place;
        return state;
    }
    static MyResult result(std::int64_t hand, std::int64_t net, std::int64_t pot) {
        // Whether the hand was won follows from the sign of the net: 300 counts as won, -20 as
        // lost. No hand score is given.
        return MyResult{hand, net > 0, net, pot, std::nullopt};
    }
};

// recordResults gets whole states, and the same result arrives again with each later state, so the
// table has to remember which hand and place it has already counted.
TEST_F(RemoteTableTest, EachHandResultAndPlaceIsRecordedOnceAndNothingFromBeforeJoining) {
    // The first state sets the starting point: its hand is 12, so a result for hand 11 belongs to
    // play before the guest joined and counts for nothing.
    table->recordResults(seen(12, result(11, 300, 600)));  // joined mid-game: hand 11 is not ours
    EXPECT_EQ(stats.stats().handsPlayed, 0);
    table->recordResults(seen(12, result(12, 300, 600)));
    table->recordResults(seen(12, result(12, 300, 600)));  // the same state again
    EXPECT_EQ(stats.stats().handsPlayed, 1);
    EXPECT_EQ(stats.stats().handsWon, 1);

    // Hand 12's result is still attached when place 3 arrives. Only the tournament may be counted
    // now; the later total of 2 hands shows that hand 12 was not added again.
    table->recordResults(seen(13, result(12, 300, 600), 3));
    table->recordResults(seen(13, result(12, 300, 600), 3));
    EXPECT_EQ(stats.stats().tournamentsPlayed, 1);
    EXPECT_EQ(stats.stats().bestPlace, 3);
    EXPECT_EQ(stats.stats().bestPlacePlayers, 6);

    // A rematch numbers its hands afresh and records them, and its place.
    table->recordResults(seen(1, result(1, -20, 40)));
    // The hand number fell from 13 to 1, which marks a new game. Hand 1 is below the 12 already
    // recorded and still counts, giving 2 hands.
    EXPECT_EQ(stats.stats().handsPlayed, 2);
    table->recordResults(seen(2, result(1, -20, 40), 1));
    EXPECT_EQ(stats.stats().tournamentsPlayed, 2);
    EXPECT_EQ(stats.stats().tournamentsWon, 1);
}

TEST_F(RemoteTableTest, WhatAHostReportsIsCreditedOnlyWithinTheTable) {
    // Pots and nets beyond the chips on the table, forged hand scores and
    // places outside the seats.
    table->recordResults(seen(1));
    // Each amount fits in 64 bits, but their sum of 13 quintillion would not, so the limit has to
    // be applied before such values are added to running totals.
    table->recordResults(seen(2, MyResult{2, true, 4'000'000'000'000'000'000, 9'000'000'000'000'000'000,
                                          std::uint32_t{0xFFFFFFFF}}));
    // The hand itself still counts; only its amounts and its score are held back.
    EXPECT_EQ(stats.stats().handsPlayed, 1);
    EXPECT_LE(stats.stats().chipsWonTotal, 9000);  // six seats of 1,500
    EXPECT_LE(stats.stats().biggestPot, 9000);
    EXPECT_EQ(stats.stats().bestHandScore, 0u);

    // Places run from 1 to the 6 seats, so 99 and 0 are both dropped and no tournament is counted.
    table->recordResults(seen(3, std::nullopt, 99));
    table->recordResults(seen(4, std::nullopt, 0));
    EXPECT_EQ(stats.stats().tournamentsPlayed, 0);
}

// The first number in TipInfo tells one tip from the next and the second is the seat that tipped.
// Tip 1 from seat 2 is seen twice and counts once; tip 2 comes from seat 4 and adds nothing, so
// the total stays 1.
TEST_F(RemoteTableTest, TipsCountOnlyForThisGuestsSeatOncePerTip) {
    TableState state = seen(1);
    table->recordResults(state);
    state.tip = TipInfo{1, 2, 10};
    table->recordResults(state);
    table->recordResults(state);
    state.tip = TipInfo{2, 4, 10};  // another seat's tip
    table->recordResults(state);
    EXPECT_EQ(progress.data().tips, std::optional<std::int64_t>(1));
}

// Nine calls give nine messages in call order. The two setters for the notice and the prompt are
// local and send nothing.
TEST_F(RemoteTableTest, EveryActionOfTheGuestGoesToTheHostAsOneMessage) {
    table->act(PokerAction::raise(120));
    table->rebuy();
    table->useTimeBank();
    table->emote(3);
    table->tip();
    // Set only so that the next call can be seen to clear it: asking to sit in again makes the old
    // refusal out of date.
    table->setSeatNotice("That seat is not available.");
    table->sitIn();
    EXPECT_FALSE(table->seatNotice().has_value());
    table->askForSeat(4);
    table->setSeatPrompt("Cy");
    table->answerSeatAsk(true);
    EXPECT_FALSE(table->seatPrompt().has_value());
    table->stop();
    // The hub delivers through the clock, so toHost stays empty until the due steps run. The Leave
    // still arrives although stop() has already closed this end.
    clock.runDue();
    EXPECT_EQ(toHost, (std::vector<NetMessage>{
                          {net::Action{PokerAction::raise(120)}}, {net::Rebuy{}}, {net::TimeBank{}}, {net::Emote{3}},
                          {net::Tip{}}, {net::Hello{"Bo"}}, {net::AskSeat{4, "Bo"}}, {net::SeatReply{true}},
                          {net::Leave{}}}));
    EXPECT_FALSE(end->alive());
}

// Sitting in takes over a computer player's seat, so it needs both a viewer without a seat and a
// bot that is not out. Seat 4 first qualifies, then is out; in the last state the bot is back but
// the viewer already holds seat 2.
TEST_F(RemoteTableTest, AWatcherMaySitInOnlyWhileAComputerPlayerIsStillIn) {
    TableState state = seen(3);
    state.mySeat.reset();
    state.seats[4].isBot = true;
    table->recordResults(state);
    EXPECT_TRUE(table->canSitIn());
    state.seats[4].out = true;
    table->recordResults(state);
    EXPECT_FALSE(table->canSitIn());
    TableState seated = seen(3);
    seated.seats[4].isBot = true;
    table->recordResults(seated);
    EXPECT_FALSE(table->canSitIn());
}

TEST_F(RemoteTableTest, TheLobbyMakesTheTableOnStartedOrTheFirstStateAndEndsItWithTheReason) {
    auto lobbyEnd = hub->addGuest("g1");
    GuestLobby lobby(lobbyEnd, "host", "Bo", false, RemoteTableServices{&stats, &progress, &clock});
    lobby.sendJoin();
    clock.runDue();
    // A seat prompt before any table is dropped.
    hostLink->send(NetMessage{net::SeatAsk{"Cy"}}, "g1");
    LobbyInfo info;
    info.tableName = "T";
    info.hostName = "H";
    info.mode = GameMode::cash(4);
    info.seatCount = 4;
    info.players = lobbyPlayers("H", {"Bo"}, 0);
    hostLink->send(NetMessage{net::Lobby{info}}, "g1");
    clock.runDue();
    EXPECT_EQ(lobby.lobby(), info);
    // The first Lobby message is the answer to the join, so the lobby stops asking again.
    EXPECT_FALSE(lobby.retrying());
    EXPECT_EQ(lobby.table(), nullptr);

    hostLink->send(NetMessage{net::Started{}}, "g1");
    clock.runDue();
    ASSERT_NE(lobby.table(), nullptr);
    // Started carries no mode of its own; the table takes cash(4) from the last Lobby message.
    EXPECT_EQ(lobby.table()->state(), TableState::initial(GameMode::cash(4)));
    // The early prompt was dropped rather than held back for the table, so the new table starts
    // without one.
    EXPECT_FALSE(lobby.table()->seatPrompt().has_value());

    hostLink->send(NetMessage{net::SeatAsk{"Cy"}}, "g1");
    hostLink->send(NetMessage{net::SeatDeclined{"No answer. The seat stays as it is."}}, "g1");
    clock.runDue();
    EXPECT_EQ(lobby.table()->seatPrompt(), std::optional<std::string>("Cy"));
    // The host's English text is matched to a known reason and shown in the guest's language.
    EXPECT_EQ(lobby.table()->seatNotice(), localizedNetReason(kSeatNoAnswer));

    // Losing the link must end the lobby and the table it made with the same reason, since either
    // may be on screen.
    hostLink->disconnect();
    clock.runDue();
    EXPECT_EQ(lobby.closedReason(), zv::tr(kConnectionLostReason));
    EXPECT_TRUE(lobby.lostConnection());
    EXPECT_EQ(lobby.table()->endedReason(), zv::tr(kConnectionLostReason));
    EXPECT_TRUE(lobby.table()->connectionLost());
}

TEST_F(RemoteTableTest, AJoinNobodyAnswersEndsSayingSoAndARefusalShowsInTheUsersLanguage) {
    auto lonely = hub->addGuest("g2");
    // No end on the hub is called "nobody", so the join can never be answered.
    GuestLobby unanswered(lonely, "nobody", "Bo", true, RemoteTableServices{&stats, &progress, &clock});
    unanswered.sendJoin();
    // The clock moves on by 31.5, enough for the repeated joins to run out and the lobby to give
    // up.
    clock.advance(1.5 * 21);
    EXPECT_EQ(unanswered.closedReason(), zv::tr(kNoAnswerReason));
    EXPECT_FALSE(unanswered.retrying());

    auto refusedEnd = hub->addGuest("g3");
    GuestLobby refused(refusedEnd, "host", "Bo", false, RemoteTableServices{&stats, &progress, &clock});
    refused.sendJoin();
    hostLink->send(NetMessage{net::Rejected{noEmptySeatReason("Bo")}}, "g3");
    clock.runDue();
    EXPECT_EQ(refused.closedReason(), localizedNetReason(noEmptySeatReason("Bo")));
    // A lobby that is already closed still listens, and the later reason replaces the refusal.
    hostLink->send(NetMessage{net::HostClosed{"The host closed the table."}}, "g3");
    clock.runDue();
    EXPECT_EQ(refused.closedReason(), localizedNetReason(kHostClosedReason));
}

}  // namespace
}  // namespace zv::testing
