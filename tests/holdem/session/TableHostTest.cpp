// The poker table host and a guest's lobby over the loopback hub: the lobby,
// the countdown, the start, the running table with newcomers, watchers and
// players who leave and come back, and closing.
#include "PokerHostingHarness.h"

#include "platform/AppEvents.h"
#include "platform/base/Text.h"

namespace zv::testing {
namespace {

using PokerInfo = std::map<std::string, std::string>;

// The helper lists the lobby guests' names in the order the host holds them, so a test can compare
// a whole ordered list and catch a wrong order as well as a wrong name.
struct TableHostTest : PokerHostingHarness {
    std::vector<std::string> guestNames() const {
        std::vector<std::string> names;
        for (const auto& guest : host->guests()) names.push_back(guest.name);
        return names;
    }
};

TEST_F(TableHostTest, LobbyAdmitsVersionTwoGuestsUnderUniqueNamesAndGivesThemComputerPlaces) {
    TableHost& table = open("Sam");
    EXPECT_EQ(table.tableName(), "Sam's table");

    // A bare Hello carries no more than a name and is refused with the versions-differ reason. The
    // same peer then joins in the full form and gets a place, so one such refusal does not bar a
    // device from trying again.
    RawPeer& early = raw("p0");
    early.say(NetMessage{net::Hello{"Ann"}});
    clock.runDue();
    EXPECT_EQ(early.reasons(), (std::vector<std::string>{std::string(kVersionsDifferReason)}));

    early.join("Ann");
    guest("p1", "Sam");
    guest("p2", "  Sam ");
    guest("p3", " \n ");
    // The host's own name counts as taken: the first guest "Sam" becomes "Sam 2". "  Sam " is
    // trimmed before the comparison and becomes "Sam 3", and a name of nothing but white space
    // falls back to "Player".
    EXPECT_EQ(guestNames(), (std::vector<std::string>{"Ann", "Sam 2", "Sam 3", "Player"}));
    ASSERT_TRUE(guests["p1"].lobby->lobby().has_value());
    EXPECT_EQ(*guests["p1"].lobby->lobby(), table.makeLobbyInfo());

    // Six seats: the host and four guests leave one place, which a computer
    // player takes; the next guest displaces it, the one after is refused.
    table.addBot();
    table.addBot();  // no room
    EXPECT_EQ(table.botCount(), 1);
    table.removeBot();
    // Messages on the loopback hub arrive when the clock runs its due work, so this must come
    // before the guest's copy of the lobby is compared with the host's.
    clock.runDue();
    EXPECT_EQ(table.botCount(), 0);
    EXPECT_EQ(guests["p1"].lobby->lobby(), table.makeLobbyInfo());  // the guests hear of it
    table.removeBot();  // none left
    EXPECT_EQ(table.botCount(), 0);
    // A computer player holds the sixth place again, so Dee's arrival must push it out: the bots
    // go from 1 to 0 while the seated count stays at 6. Eve then finds six people and nothing left
    // to displace.
    table.addBot();
    guest("p4", "Dee");
    EXPECT_EQ(table.botCount(), 0);
    EXPECT_EQ(table.seatedCount(), 6);
    PokerGuest& refused = guest("p5", "Eve");
    EXPECT_EQ(refused.lobby->closedReason(), localizedNetReason(kTableFullReason));

    // Nine seats take at most seven guests.
    table.setSeatCount(12);
    // The request for 12 is limited to 9. Fay and Gus bring the guests to seven, which with the
    // host makes 8 of 9 seats, so Hal is turned away by the limit on guests and not for want of a
    // seat.
    EXPECT_EQ(table.seatCount(), 9);
    guest("p6", "Fay");
    guest("p7", "Gus");
    EXPECT_EQ(table.guests().size(), 7u);
    PokerGuest& eighth = guest("p8", "Hal");
    EXPECT_EQ(eighth.lobby->closedReason(), localizedNetReason(kTableFullReason));

    // Watching waits for the game; leaving frees the place.
    PokerGuest& watcher = guest("w1", "Wes", true);
    EXPECT_EQ(watcher.lobby->closedReason(), localizedNetReason(kNotStartedReason));
    guests["p7"].lobby->leave();
    clock.runDue();
    EXPECT_EQ(table.guests().size(), 6u);
    // The announced figure includes the host: six guests are left after Gus goes, so it reads 7.
    EXPECT_EQ(hostLink->announced.back().second.at("joined"), "7");

    // The host removes a guest, who hears why.
    table.removeGuest("p6");
    clock.runDue();
    EXPECT_EQ(table.guests().size(), 5u);
    EXPECT_EQ(guests["p6"].lobby->closedReason(), localizedNetReason(kHostRemovedReason));
}

TEST_F(TableHostTest, TheTableNameFollowsTheHostUntilTheUserNamesItAndNoAnnouncementRepeats) {
    TableHost& table = open("Sam");
    table.updateAdvertising();
    table.setHostName("  Samantha Hathaway-Smythe  ");
    // The name is trimmed first and then cut to 20 characters: "Samantha" is 8, the space 1,
    // "Hathaway" 8, and "-Sm" the last 3.
    EXPECT_EQ(table.hostName(), "Samantha Hathaway-Sm");
    EXPECT_EQ(table.tableName(), "Samantha Hathaway-Sm's table");
    table.setHostName("   ");
    EXPECT_EQ(table.hostName(), "Player");
    EXPECT_EQ(table.tableName(), "Player's table");
    // From here the table name is fixed, and the later change of host name must leave it alone.
    // Before this call each new host name also changed the table's name.
    table.setTableName("Friday night");
    table.setHostName("Sam");
    EXPECT_EQ(table.tableName(), "Friday night");
    // These calls, and the second setTournament(false), leave the announced figures as they were.
    // They are here to tempt the host into sending the same announcement twice.
    table.updateAdvertising();
    table.broadcastLobby();
    table.setTournament(false);
    table.setTournament(false);
    table.setVariant(PokerVariant::omaha);

    // Without this check the loop below would pass on an empty list, and back() would have no
    // element to return.
    ASSERT_FALSE(hostLink->announced.empty());
    // Only neighbours are compared: the same figures may come up again later, but not twice in a
    // row.
    for (std::size_t i = 1; i < hostLink->announced.size(); ++i)
        EXPECT_NE(hostLink->announced[i], hostLink->announced[i - 1]) << i;
    EXPECT_EQ(hostLink->announced.back().second,
              (PokerInfo{{"table", "Friday night"}, {"host", "Sam"}, {"mode", "cash"}, {"struct", "standard"},
                         {"variant", "omaha"}, {"seats", "6"}, {"joined", "1"}}));
}

TEST_F(TableHostTest, StartSeatsTheRightNumberOfComputerPlayers) {
    struct Case {
        const char* name;
        // Guests are counted without the host, while the expected players include the host and the
        // computer players.
        int guests;
        int bots;
        // This is passed to start(): true is what the countdown uses to fill the seats, false
        // stands for the Start button.
        bool fill;
        TournamentStructure structure;
        int players;
    };
    // A plain Start adds computer players only up to two at the table, so host, two guests and one
    // bot stay at 4, while the countdown fills all 6 seats. A jackpot aims at three: one guest
    // with three bots asked for still gives 3, but three guests and the host make 4, because
    // people are not dropped to reach the size.
    const std::vector<Case> cases = {
        {"the host alone, Start", 0, 0, false, TournamentStructure::standard, 2},
        {"the host alone, countdown", 0, 0, true, TournamentStructure::standard, 6},
        {"two guests and a computer, Start", 2, 1, false, TournamentStructure::standard, 4},
        {"two guests, countdown", 2, 0, true, TournamentStructure::turbo, 6},
        {"jackpot with one guest", 1, 3, true, TournamentStructure::jackpot, 3},
        {"jackpot with three guests", 3, 2, false, TournamentStructure::jackpot, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own hub and host link. Otherwise peers and announcements of the
        // previous case would leak into this one, where the peer ids "p0", "p1" and so on are used
        // again.
        guests.clear();
        hub = LoopbackHub::make(clock);
        hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
        TableHost& table = open();
        table.setStructure(c.structure);
        for (int i = 0; i < c.guests; ++i) guest("p" + std::to_string(i), "G" + std::to_string(i));
        for (int i = 0; i < c.bots; ++i) table.addBot();
        table.start(c.fill);
        clock.runDue();
        ASSERT_NE(host->session(), nullptr);
        EXPECT_EQ(static_cast<int>(session().players().size()), c.players);
        EXPECT_EQ(session().mode(), GameMode::sitAndGo(c.players, c.structure));
        // The expected stack comes from a mode built with the real number of players, not with the
        // number of seats in the lobby.
        const std::int64_t stack = GameMode::sitAndGo(c.players, c.structure).startingChips();
        for (const auto& player : session().players()) EXPECT_EQ(player.stack, stack) << player.name;
        // Every guest heard that the game began and sees its own seat.
        for (auto& [id, g] : guests) {
            ASSERT_NE(g.table(), nullptr) << id;
            EXPECT_EQ(g.table()->state().mySeat, std::optional<std::int64_t>(*seatOf(id))) << id;
        }
        EXPECT_EQ(hostLink->announced.back().second.at("live"), "1");
        // The host goes before the next round replaces the hub and the link it was built on.
        host.reset();
    }
}

TEST_F(TableHostTest, ComputerPlayersFillingTheTableLookDifferentAndAreNotNamedLikeTheDealer) {
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        guests.clear();
        hub = LoopbackHub::make(clock);
        hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
        // The services are built anew in each round because they are moved into the host.
        TableHostServices s = hostServices();
        s.table.dealerNames = {"Wei"};
        host = std::make_unique<TableHost>(hostLink, "Ann", std::nullopt, std::move(s));
        // With nine seats, the host and one guest leave seven for computer players, which puts the
        // choice of distinct looks and names under more strain than the usual six would.
        host->setSeatCount(9);
        guest("p0", "Sam");
        host->start(true);
        clock.runDue();
        ASSERT_NE(host->session(), nullptr);
        ASSERT_EQ(session().players().size(), 9u);
        expectDistinctPlayers(session().players(), "Wei");
        host.reset();
        // A failed check inside the helper does not end this loop by itself. Stopping here keeps
        // one fault from being reported again in later rounds.
        if (HasFailure()) return;
    }
}

TEST_F(TableHostTest, TheCountdownSendsTheLobbyEveryFiveSecondsAndStartsAtZero) {
    TableHost& table = open();
    // The wait is set before the ticker starts, giving a countdown of 60 seconds.
    table.setWaitMinutes(1);
    table.startTicker();
    RawPeer& bo = raw("p1");
    bo.join("Bo");
    clock.runDue();
    // Dropping what Bo heard while joining leaves only the countdown's own messages to count: 25
    // seconds at one every five make 5, and 60 - 25 leaves 35.
    bo.heard.clear();

    clock.advance(25);
    const auto lobbies = bo.heardOf<net::Lobby>();
    ASSERT_EQ(lobbies.size(), 5u);
    EXPECT_EQ(lobbies.back().info.secondsLeft, std::optional<std::int64_t>(35));
    EXPECT_EQ(table.secondsLeft(), std::optional<std::int64_t>(35));
    // 25 + 34 = 59 seconds: one short of the end, so the game must not have begun. The single
    // second after it completes the minute.
    clock.advance(34);
    EXPECT_EQ(host->session(), nullptr);
    clock.advance(1);
    ASSERT_NE(host->session(), nullptr);
    EXPECT_EQ(session().players().size(), 6u);  // the countdown fills every seat
    EXPECT_EQ(bo.heardOf<net::Started>().size(), 1u);

    // Without a wait there is no countdown.
    host.reset();
    TableHost& idle = open();
    idle.setWaitMinutes(0);
    idle.startTicker();
    clock.advance(3600);
    EXPECT_EQ(idle.secondsLeft(), std::nullopt);
    EXPECT_EQ(idle.session(), nullptr);
}

TEST_F(TableHostTest, AtTheRunningTableSeatsGoBackToTheirOwnPeerAndNewcomersTakeFreeComputerSeats) {
    TableHost& table = open();
    guest("p1", "Bo");
    guest("p2", "Cy");
    table.addBot();
    table.start();
    clock.runDue();
    // The seat number is kept now, because seatOf("p1") is empty as soon as Bo drops.
    const int boSeat = *seatOf("p1");

    // Bo drops: a computer player keeps his seat for him.
    hub->link("p1")->disconnect();
    clock.runDue();
    EXPECT_FALSE(seatOf("p1").has_value());
    EXPECT_EQ(hostLink->announced.back().second.at("vacant"), "1");

    // A stranger under Bo's name takes the free computer seat, numbered; a
    // second stranger hears that there is no empty seat for him.
    guest("p3", "Bo");
    ASSERT_TRUE(seatOf("p3").has_value());
    EXPECT_NE(*seatOf("p3"), boSeat);
    // Bo's name stays on the seat that is kept for him, so the stranger's "Bo" collides with it
    // and gets a number.
    EXPECT_EQ(session().players()[static_cast<std::size_t>(*seatOf("p3"))].name, "Bo 2");
    PokerGuest& none = guest("p4", "  Dee ");
    // With the one free computer seat gone, only Bo's kept seat is played by a computer, and it is
    // not offered. The reason quotes the name after trimming.
    EXPECT_EQ(none.lobby->closedReason(), localizedNetReason(noEmptySeatReason("Dee")));

    // Bo's own device comes back, under any name, and has his seat again.
    PokerGuest& back = guest("p1", "Bobby");
    EXPECT_EQ(seatOf("p1"), boSeat);
    ASSERT_NE(back.table(), nullptr);
    EXPECT_EQ(back.table()->state().mySeat, std::optional<std::int64_t>(boSeat));
    // The log has "Bo" although he said "Bobby": a returning player is known by the peer id and
    // keeps the name on the seat.
    EXPECT_EQ(session().log().back(), "Bo is back at the table.");
    EXPECT_EQ(hostLink->announced.back().second.at("vacant"), "0");

    // Saying hello again changes nothing and is not refused.
    hub->link("p1")->send(NetMessage{net::Hello{"Bobby"}}, "host");
    clock.runDue();
    EXPECT_EQ(seatOf("p1"), boSeat);
    EXPECT_FALSE(back.lobby->closedReason().has_value());
}

TEST_F(TableHostTest, WatchersAreAdmittedWhilePeopleAndWatchersNumberFewerThanEight) {
    TableHost& table = open();
    guest("p1", "Bo");
    guest("p2", "Cy");
    table.addBot();
    table.start();
    clock.runDue();
    // The host and two guests are three people. The fifth watcher arrives at 3 + 4 = 7 and is let
    // in; the sixth arrives at 8 and is refused.
    for (int i = 1; i <= 5; ++i) guest("w" + std::to_string(i), "Wes", true);
    EXPECT_EQ(session().spectators().size(), 5u);
    ASSERT_NE(guests["w1"].table(), nullptr);
    EXPECT_FALSE(guests["w1"].table()->state().mySeat.has_value());
    // The watcher's remote table must agree with the host about whether a seat is free, as its
    // view is built from what the host sends.
    EXPECT_TRUE(guests["w1"].table()->canSitIn() == !session().freeSeats().empty());
    PokerGuest& refused = guest("w6", "Wy", true);
    EXPECT_EQ(refused.lobby->closedReason(), localizedNetReason(kTableFullReason));
    EXPECT_EQ(refused.table(), nullptr);

    // A watcher sits in through its remote table.
    const std::size_t before = session().spectators().size();
    // The request travels over the hub, so the seat changes only once the due work has run.
    guests["w1"].table()->sitIn();
    clock.runDue();
    EXPECT_TRUE(seatOf("w1").has_value());
    EXPECT_EQ(session().spectators().size(), before - 1);
    EXPECT_TRUE(guests["w1"].table()->state().mySeat.has_value());
}

// What the running table announces follows its people: a newcomer who sits
// in for a computer player, a player who drops, and the end of the time that
// player's seat waits for him.
TEST_F(TableHostTest, TheRunningTableIsAnnouncedAgainWheneverItsFiguresChange) {
    TableHost& table = open();
    table.setTournament(false);
    guest("p1", "Bo");
    table.addBot();
    table.addBot();
    table.start();
    clock.runDue();
    using Figures = std::vector<std::string>;
    // The last announcement is read afresh at each call, so the figures must be asked for after
    // the clock has delivered the change. A missing key throws instead of passing as empty.
    const auto figures = [&] {
        const PokerInfo& info = hostLink->announced.back().second;
        return Figures{info.at("joined"), info.at("bots"), info.at("vacant")};
    };
    EXPECT_EQ(figures(), (Figures{"2", "2", "0"}));

    guest("p2", "Cy");
    ASSERT_TRUE(seatOf("p2").has_value());
    EXPECT_EQ(figures(), (Figures{"3", "1", "0"}));

    // A seat kept for a player who left counts against the people at the table.
    hub->link("p1")->disconnect();
    clock.runDue();
    // Three people less Bo leave two, and his kept seat takes off one more, which gives 1. The
    // computer playing for him is not yet counted among the bots.
    EXPECT_EQ(figures(), (Figures{"1", "1", "1"}));
    clock.advance(TableSession::kReserveSeconds);
    // At exactly the reserve time the seat is still his. One second later its computer counts as
    // an ordinary bot, 1 to 2, while the seat stays listed as vacant and the people stay at 1.
    EXPECT_EQ(figures(), (Figures{"1", "1", "1"}));
    clock.advance(1);
    EXPECT_EQ(figures(), (Figures{"1", "2", "1"}));
    for (std::size_t i = 1; i < hostLink->announced.size(); ++i)
        EXPECT_NE(hostLink->announced[i], hostLink->announced[i - 1]) << i;
}

TEST_F(TableHostTest, AnActionCountsOnlyFromTheSeatToActWhileItsTurnRuns) {
    TableHost& table = open();
    guest("p1", "Bo");
    guest("p2", "Cy");
    // The guests must not play by themselves here, or Bo's turn could be over before the test
    // acts.
    guests["p1"].plays = false;
    guests["p2"].plays = false;
    table.start();
    // The hand must exist, be undecided and wait for Bo. Without the check on the result, a
    // finished hand could be taken for a running one.
    ASSERT_TRUE(driveUntil([&] {
        const auto& hand = session().hand();
        return hand && !hand->result && hand->toAct == seatOf("p1");
    }));
    // This is a copy, so the comparison after Cy's fold sets the old seats against the new ones
    // and not an object against itself.
    const auto before = session().hand()->seats;
    // Cy acts out of turn: nothing.
    guests["p2"].table()->act(PokerAction::fold());
    clock.runDue();
    EXPECT_EQ(session().hand()->seats, before);
    EXPECT_EQ(session().hand()->toAct, seatOf("p1"));
    // Bo's own action counts.
    guests["p1"].table()->act(PokerAction::fold());
    clock.runDue();
    EXPECT_TRUE(session().hand()->seats[static_cast<std::size_t>(*seatOf("p1"))].folded);
}

TEST_F(TableHostTest, ClosingTellsEveryoneOnceAndDisconnectsLater) {
    TableHost& table = open();
    PokerGuest& bo = guest("p1", "Bo");
    table.addBot();
    table.addBot();
    table.start();
    clock.runDue();
    PokerGuest& cy = guest("p2", "Cy");    // joined during the game
    PokerGuest& wes = guest("w1", "Wes", true);

    table.close();
    // The second call must do nothing, or the disconnect count below would come to 2.
    table.close();
    // The link is still up at 0.39 seconds and down at 0.41. The gap lets the closing message
    // reach the guests before their connection ends.
    clock.advance(0.39);
    EXPECT_EQ(hostLink->disconnects, 0);
    for (PokerGuest* g : {&bo, &cy, &wes}) {
        EXPECT_EQ(g->lobby->closedReason(), localizedNetReason(kHostClosedReason));
        ASSERT_NE(g->table(), nullptr);
        EXPECT_EQ(g->table()->endedReason(), localizedNetReason(kHostClosedReason));
        // The table has ended with a reason, which must not be confused with a dropped line.
        EXPECT_FALSE(g->table()->connectionLost());
    }
    clock.advance(0.02);
    EXPECT_EQ(hostLink->disconnects, 1);
    clock.runDue();
    // The real disconnect comes after the reason. It must not overwrite what the guest was told
    // with a lost connection.
    EXPECT_EQ(cy.lobby->closedReason(), localizedNetReason(kHostClosedReason));
    EXPECT_FALSE(cy.lobby->lostConnection());
    EXPECT_EQ(hostLink->announced.back(), (std::pair<bool, PokerInfo>{false, {}}));
}

TEST_F(TableHostTest, AHostedSaveResumesWithTheSeatsOfItsPeople) {
    TableHost& first = open();
    guest("p1", "Bo");
    first.addBot();
    first.addBot();
    first.start();
    // Waiting for the second hand and for a stored game makes sure the save comes from a table in
    // play.
    ASSERT_TRUE(driveUntil([&] { return session().handNumber() >= 2 && savedPoker.game().has_value(); }));
    ASSERT_TRUE(savedPoker.game().has_value());
    // The save is copied out, since the first table goes on to close and the store is shared with
    // the next one.
    const SavedPokerGame saved = *savedPoker.game();
    EXPECT_TRUE(saved.hosted);
    first.close();
    // One second is enough for the delayed disconnect to run before the old hub is replaced.
    clock.advance(1);

    guests.clear();
    hub = LoopbackHub::make(clock);
    hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
    TableHost& table = open();
    // The new table is deliberately set to the other kind of game, so that tournament() can be
    // true only if resume() restored it.
    table.setTournament(false);
    ASSERT_TRUE(table.resume(saved));
    EXPECT_TRUE(table.tournament());
    EXPECT_EQ(table.seatCount(), static_cast<int>(saved.seats.size()));
    // A table that already runs a game refuses a second resume.
    EXPECT_FALSE(table.resume(saved));
    // Bo's device takes its seat back; a stranger cannot.
    const auto peers = saved.seatPeers();
    ASSERT_EQ(peers.size(), 1u);
    guest("p9", "Bo");
    // seatPeers() is keyed by seat, so begin()->first is the seat Bo had. The stranger may get
    // some other seat or none, but not this one, even under the same name.
    EXPECT_NE(seatOf("p9"), std::optional<int>(peers.begin()->first));
    guest("p1", "Bo");
    EXPECT_EQ(seatOf("p1"), std::optional<int>(peers.begin()->first));
}

TEST_F(TableHostTest, ABurstOfActivationsAnnouncesTheTableOnce) {
    open("Sam");
    for (int i = 0; i < 5; ++i) AppEvents::shared().postAppBecameActive();
    clock.advance(HostDoor::kRefreshDelaySeconds / 2);
    // An activation halfway through must not restart the delay. If it did, the refresh would be
    // due at one and a half delays and the count below would still be 0.
    AppEvents::shared().postAppBecameActive();
    EXPECT_EQ(hostLink->refreshes, 0);
    clock.advance(HostDoor::kRefreshDelaySeconds / 2);
    EXPECT_EQ(hostLink->refreshes, 1);
    clock.advance(10);
    // The activation from the middle of the delay was covered by the same refresh and leaves none
    // of its own behind.
    EXPECT_EQ(hostLink->refreshes, 1);
    // A later activation announces again.
    AppEvents::shared().postAppBecameActive();
    clock.advance(HostDoor::kRefreshDelaySeconds);
    EXPECT_EQ(hostLink->refreshes, 2);
}

}  // namespace
}  // namespace zv::testing
