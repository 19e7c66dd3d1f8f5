// The card-table host and guest lobby at a Big Two table over the loopback
// hub: the lobby, the start, the game with guests and watchers, players who
// leave and come back, resuming a hosted save, closing, and the guest's join.

#include "CardTableHarness.h"

#include "core/SeatRotation.h"
#include "platform/AppEvents.h"
#include "platform/base/Text.h"

namespace zv::testing {
namespace {

using Info = std::map<std::string, std::string>;
using Slots = std::vector<CardSlot>;

struct CardTableHostTest : CardTableHarness {};

TEST_F(CardTableHostTest, LobbySeatsGuestsUnderUniqueNamesAndAnnouncesOnlyChanges) {
    CardTableHost& table = open("Annabelle Hathaway-Smythe");  // 25 characters
    EXPECT_EQ(table.hostName(), "Annabelle Hathaway-S");
    EXPECT_EQ(table.tableName(), "Annabelle Hathaway-S's table");
    EXPECT_EQ(table.lobbySlots(), (Slots{CardSlot::host(), CardSlot::open(), CardSlot::open(), CardSlot::open()}));

    // Hello before version: refused; with version 2 the next hello seats it.
    RawPeer& early = raw("p0");
    early.say(NetMessage{net::Hello{"Bo"}});
    clock.runDue();
    EXPECT_EQ(early.reasons(), (std::vector<std::string>{std::string(kVersionsDifferReason)}));
    early.join("Bo");
    clock.runDue();

    CardGuestLobby& second = guest("p1", "  Bo ");
    guest("p2", "Annabelle Hathaway-Smythe II");  // the host's 20 characters
    EXPECT_EQ(table.lobbySlots(), (Slots{CardSlot::host(), CardSlot::guest("p0", "Bo"), CardSlot::guest("p1", "Bo 2"),
                                    CardSlot::guest("p2", "Annabelle Hathaway-S 2")}));
    ASSERT_TRUE(second.lobby().has_value());
    EXPECT_EQ(second.lobby(), table.makeLobbyInfo());
    EXPECT_FALSE(second.retrying());

    // A full table refuses; a computer player the host put in a slot gives way.
    RawPeer& late = raw("p3");
    late.join("Cy");
    clock.runDue();
    EXPECT_EQ(late.reasons(), (std::vector<std::string>{std::string(kTableFullReason)}));
    early.say(NetMessage{net::Leave{}});
    clock.runDue();
    table.fillSeatWithBot(1);
    late.join("Cy");
    clock.runDue();
    EXPECT_EQ(table.lobbySlots()[1], CardSlot::guest("p3", "Cy"));

    // Watching waits for the game.
    RawPeer& watcher = raw("w1");
    watcher.watch("Wes");
    clock.runDue();
    EXPECT_EQ(watcher.reasons(), (std::vector<std::string>{std::string(kNotStartedReason)}));

    // Every announcement differs from the one before it.
    ASSERT_FALSE(hostLink->announced.empty());
    for (std::size_t i = 1; i < hostLink->announced.size(); ++i)
        EXPECT_NE(hostLink->announced[i], hostLink->announced[i - 1]) << i;
    EXPECT_EQ(hostLink->announced.back(),
              (std::pair<bool, Info>{true,
                                     {{"table", "Annabelle Hathaway-S's table"},
                                      {"host", "Annabelle Hathaway-S"},
                                      {"mode", "card"},
                                      {"game", "bigTwo"},
                                      {"goal", "quick"},
                                      {"seats", "4"},
                                      {"joined", "4"}}}));
}

TEST_F(CardTableHostTest, LinkProblemsBecomeTheWarningAndActivationAnnouncesAgainWhileTheHostLives) {
    CardTableHost& table = open();
    hostLink->onProblem("Advertising could not start.");
    EXPECT_EQ(table.warning(), std::optional<std::string>("Advertising could not start."));
    AppEvents::shared().postAppBecameActive();
    EXPECT_EQ(hostLink->refreshes, 0);  // a task on the main thread, a moment later
    clock.advance(HostDoor::kRefreshDelaySeconds);
    EXPECT_EQ(hostLink->refreshes, 1);

    AppEvents::shared().postAppBecameActive();
    host.reset();
    clock.advance(HostDoor::kRefreshDelaySeconds);
    AppEvents::shared().postAppBecameActive();
    clock.advance(HostDoor::kRefreshDelaySeconds);
    EXPECT_EQ(hostLink->refreshes, 1);
    hostLink->onMessage("p1", NetMessage{net::Version{2}});  // nobody listens any more
    hostLink->onProblem("gone");
}

TEST_F(CardTableHostTest, StartFillsEmptySeatsWithPoolNamesAndEveryGuestGetsItsSession) {
    CardTableHost& table = open("Mei");
    CardGuestLobby& bo = guest("p1", "Hao");
    table.start();
    clock.runDue();

    ASSERT_NE(host->session(), nullptr);
    const std::vector<std::string>& names = hostTable().names();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "Mei");
    EXPECT_EQ(names[1], "Hao");
    const auto& pool = CardTableHost::botNamePool();
    for (std::size_t seat : {2u, 3u}) {
        EXPECT_NE(std::find(pool.begin(), pool.end(), names[seat]), pool.end()) << names[seat];
        EXPECT_NE(names[seat], "Mei");
        EXPECT_NE(names[seat], "Hao");
    }
    EXPECT_NE(names[2], names[3]);
    EXPECT_EQ(hostTable().net().seatIsBotFlags(), (std::vector<bool>{false, false, true, true}));

    // The guest mirrors the host's table from its own seat.
    ASSERT_NE(guestTable("p1"), nullptr);
    EXPECT_EQ(guestTable("p1")->names(), rotated(names, 1));
    EXPECT_EQ(guestTable("p1")->game().hands[0], hostTable().game().hands[1]);
    EXPECT_FALSE(bo.retrying());

    // The running table is announced afresh; a second start does nothing.
    EXPECT_EQ(hostLink->announced.back().second.at("live"), "1");
    EXPECT_EQ(hostLink->announced.back().second.at("joined"), "2");
    CardHostable* running = host->session();
    table.start();
    EXPECT_EQ(host->session(), running);
}

TEST_F(CardTableHostTest, WatchersAndLateComersJoinTheRunningGameUpToEightPeople) {
    CardTableHost& table = open();
    guest("p1", "Bo");
    table.start();
    clock.runDue();

    // A player joining the running game takes a computer seat.
    CardGuestLobby& late = guest("p2", "Cy");
    EXPECT_EQ(seatOf("p2"), 2);
    ASSERT_NE(guestTable("p2"), nullptr);
    EXPECT_FALSE(late.retrying());

    // Watchers until the host, the seated guests and the watchers number 8.
    for (int i = 1; i <= 5; ++i) guest("w" + std::to_string(i), "Wes", true);
    EXPECT_EQ(hostTable().net().watchers().size(), 5u);
    ASSERT_NE(guestTable("w1"), nullptr);
    EXPECT_TRUE(guestTable("w1")->isWatching());
    CardGuestLobby& refused = guest("w6", "Wes", true);
    EXPECT_EQ(refused.closedReason(), localizedNetReason(kTableFullReason));
    EXPECT_EQ(guestTable("w6"), nullptr);

    // A watcher who says hello takes the last computer seat; a second one
    // hears that no computer player is left, and watches on.
    RawPeer& sitter = raw("w7");
    sitter.watch("Wy");
    clock.runDue();
    EXPECT_EQ(sitter.reasons(), (std::vector<std::string>{std::string(kTableFullReason)}));
    lobbies["w1"]->askForSeat(3);  // the desk hands a computer seat over at once
    clock.runDue();
    EXPECT_EQ(seatOf("w1"), 3);
    lobbies["w2"]->askForSeat(0);  // the host's own seat is never given
    clock.runDue();
    EXPECT_EQ(lobbies["w2"]->seatNotice(), localizedNetReason(kSeatNotAvailable));
    hub->link("w2")->send(NetMessage{net::Hello{"Wes"}}, "host");
    clock.runDue();
    EXPECT_EQ(lobbies["w2"]->seatNotice(), localizedNetReason(kNoComputerSeatReason));
    EXPECT_FALSE(lobbies["w2"]->closedReason().has_value());
}

TEST_F(CardTableHostTest, AWatcherSitsInForAComputerPlayerUnderTheNameItWasAdmittedWith) {
    CardTableHost& table = open();
    guest("p1", "Bo");
    table.start();
    clock.runDue();
    CardGuestLobby& wes = guest("w1", "Wes", true);
    CardGuestLobby& vi = guest("w2", "Vi", true);
    CardGuestLobby& uma = guest("w3", "Uma", true);
    ASSERT_NE(guestTable("w1"), nullptr);
    ASSERT_TRUE(guestTable("w1")->isWatching());

    // The sit-in takes a computer seat; the watcher's table stops watching.
    wes.sitIn();
    clock.runDue();
    const std::int64_t wesSeat = seatOf("w1");
    ASSERT_GE(wesSeat, 2);
    EXPECT_EQ(hostTable().names()[static_cast<std::size_t>(wesSeat)], "Wes");
    EXPECT_FALSE(hostTable().net().seatIsBotFlags()[static_cast<std::size_t>(wesSeat)]);
    ASSERT_NE(guestTable("w1"), nullptr);
    EXPECT_FALSE(guestTable("w1")->isWatching());

    // A hello claiming another name still seats the watcher as admitted.
    hub->link("w2")->send(NetMessage{net::Hello{"Ann"}}, "host");
    clock.runDue();
    const std::int64_t viSeat = seatOf("w2");
    ASSERT_GE(viSeat, 2);
    EXPECT_EQ(hostTable().names()[static_cast<std::size_t>(viSeat)], "Vi");

    // With no computer player left the watcher hears so and watches on; a
    // new attempt clears the old answer before it goes out.
    uma.sitIn();
    clock.runDue();
    EXPECT_EQ(uma.seatNotice(), localizedNetReason(kNoComputerSeatReason));
    EXPECT_EQ(seatOf("w3"), -1);
    EXPECT_TRUE(guestTable("w3")->isWatching());
    EXPECT_FALSE(uma.closedReason().has_value());
    uma.sitIn();
    EXPECT_FALSE(uma.seatNotice().has_value());
    clock.runDue();
    EXPECT_EQ(uma.seatNotice(), localizedNetReason(kNoComputerSeatReason));
    EXPECT_FALSE(vi.closedReason().has_value());
}

TEST_F(CardTableHostTest, AGuestWhoDropsGetsItsSeatBackByItsPeerIdentityOnly) {
    CardTableHost& table = open();
    guest("p1", "Bo");
    guest("p2", "Cy");
    table.start();
    ASSERT_TRUE(driveUntil([&] { return hostTable().game().plays >= 3; }));

    // Bo's connection drops: a computer player holds the seat for him.
    hub->link("p1")->disconnect();
    clock.runDue();
    EXPECT_EQ(seatOf("p1"), -1);
    EXPECT_TRUE(hostTable().net().seatIsBotFlags()[1]);
    EXPECT_EQ(hostLink->announced.back().second.at("vacant"), "1");

    // Somebody else under Bo's name is not given the seat, but the other
    // computer seat; a second stranger finds the table full.
    guest("p3", "Bo");
    EXPECT_EQ(seatOf("p3"), 3);
    EXPECT_EQ(hostTable().names()[3], "Bo 2");
    CardGuestLobby& stranger = guest("p4", "Dee");
    EXPECT_EQ(stranger.closedReason(), localizedNetReason(kTableFullReason));

    // Bo's own device comes back, under another name even, and has his seat.
    clock.advance(120);
    CardGuestLobby& back = guest("p1", "Bobby");
    EXPECT_EQ(seatOf("p1"), 1);
    EXPECT_EQ(hostTable().names()[1], "Bobby");
    ASSERT_NE(guestTable("p1"), nullptr);
    EXPECT_EQ(guestTable("p1")->game().hands[0], hostTable().game().hands[1]);
    EXPECT_FALSE(back.closedReason().has_value());
    EXPECT_EQ(hostLink->announced.back().second.at("vacant"), "0");
}

// What the running table announces follows its people: a late comer, a
// player who drops, and the end of the time that player's seat waits for him.
TEST_F(CardTableHostTest, TheRunningTableIsAnnouncedAgainWheneverItsFiguresChange) {
    CardTableHost& table = open();
    guest("p1", "Bo");
    table.start();
    clock.runDue();
    using Figures = std::vector<std::string>;
    const auto figures = [&] {
        const Info& info = hostLink->announced.back().second;
        return Figures{info.at("joined"), info.at("bots"), info.at("vacant")};
    };
    EXPECT_EQ(figures(), (Figures{"2", "2", "0"}));

    guest("p2", "Cy");
    ASSERT_EQ(seatOf("p2"), 2);
    EXPECT_EQ(figures(), (Figures{"3", "1", "0"}));

    hub->link("p1")->disconnect();
    clock.runDue();
    EXPECT_EQ(figures(), (Figures{"2", "1", "1"}));
    clock.advance(kSeatReservedSeconds);
    EXPECT_EQ(figures(), (Figures{"2", "1", "1"}));
    clock.advance(1);
    EXPECT_EQ(figures(), (Figures{"2", "2", "1"}));
    for (std::size_t i = 1; i < hostLink->announced.size(); ++i)
        EXPECT_NE(hostLink->announced[i], hostLink->announced[i - 1]) << i;
}

TEST_F(CardTableHostTest, ABigTwoRoundPlayedByTheHostTwoGuestsAndAComputerEndsTheSameEverywhere) {
    CardTableHost& table = open();
    guest("p1", "Bo");
    guest("p2", "Cy");
    table.start();
    guest("w1", "Wes", true);
    ASSERT_TRUE(driveUntil([&] { return hostTable().settlement().has_value(); }));
    clock.runDue();

    const auto& scores = hostTable().scores();
    for (const std::string id : {"p1", "p2"}) {
        SCOPED_TRACE(id);
        BigTwoSession* mine = guestTable(id);
        ASSERT_NE(mine, nullptr);
        const auto seat = static_cast<std::size_t>(seatOf(id));
        EXPECT_EQ(mine->scores(), rotated(scores, seat));
        EXPECT_EQ(mine->settlement(), rotated(*hostTable().settlement(), seat));
        EXPECT_EQ(mine->game().winner, relativeSeat(hostTable().game().winner, static_cast<std::int64_t>(seat), 4));
    }
    ASSERT_NE(guestTable("w1"), nullptr);
    EXPECT_EQ(guestTable("w1")->scores(), scores);
    std::int64_t sum = 0;
    for (std::int64_t score : scores) sum += score;
    EXPECT_EQ(sum, 0);  // nothing made or lost
}

TEST_F(CardTableHostTest, ClosingTellsEveryoneAtTheTableOnceAndDisconnectsLater) {
    CardTableHost& table = open();
    CardGuestLobby& bo = guest("p1", "Bo");
    table.start();
    CardGuestLobby& cy = guest("p2", "Cy");     // joined during the game
    CardGuestLobby& wes = guest("w1", "Wes", true);
    clock.runDue();

    table.close();
    table.close();
    clock.advance(0.39);
    EXPECT_EQ(hostLink->disconnects, 0);
    for (CardGuestLobby* lobby : {&bo, &cy, &wes}) {
        EXPECT_EQ(lobby->closedReason(), localizedNetReason(kHostClosedReason)) << lobby->name();
        EXPECT_FALSE(lobby->lostConnection()) << lobby->name();
    }
    EXPECT_TRUE(hostTable().isStopped());
    EXPECT_EQ(hostLink->announced.back(), (std::pair<bool, Info>{false, {}}));
    clock.advance(0.02);
    EXPECT_EQ(hostLink->disconnects, 1);
    clock.runDue();
    // The disconnect that follows leaves the host's reason in place.
    EXPECT_EQ(cy.closedReason(), localizedNetReason(kHostClosedReason));
    table.start();
    EXPECT_EQ(hostLink->announced.back(), (std::pair<bool, Info>{false, {}}));
}

TEST_F(CardTableHostTest, AHostedSaveResumesWithEachSeatWaitingForThePeerThatPlayedIt) {
    // A table saved while Bo (p1) and Cy (p2) played seats 1 and 2.
    {
        CardTableHost& first = open();
        guest("p1", "Bo");
        guest("p2", "Cy");
        first.start();
        ASSERT_TRUE(driveUntil([&] { return hostTable().game().plays >= 2; }));
        first.close();
        clock.advance(1);
    }
    const auto entry = saved.game(CardGameKind::bigTwo);
    ASSERT_TRUE(entry.has_value());
    ASSERT_TRUE(entry->hosted);
    EXPECT_EQ(entry->humanPeers, (std::map<int, std::string>{{1, "p1"}, {2, "p2"}}));
    const auto savedTable = bigtwo::decodeSaved(entry->payload);
    ASSERT_TRUE(savedTable.has_value());

    lobbies.clear();
    hub = LoopbackHub::make(clock);
    hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
    CardTableHost& table = open();
    SavedCardTable resume{entry->kind, entry->seatNames, entry->humanSeats, entry->humanPeers, entry->payload};

    // A save of another game, or one that does not restore, changes nothing.
    SavedCardTable other = resume;
    other.kind = CardGameKind::blackjack;
    EXPECT_FALSE(table.resumeSaved(other));
    SavedCardTable broken = resume;
    broken.payload = "{}";
    EXPECT_FALSE(table.resumeSaved(broken));
    EXPECT_EQ(host->session(), nullptr);

    ASSERT_TRUE(table.resumeSaved(resume));
    EXPECT_EQ(hostTable().game(), savedTable->game);
    EXPECT_EQ(table.lobbySlots(), (Slots{CardSlot::host(), CardSlot::bot(), CardSlot::bot(), CardSlot::bot()}));

    // A stranger under Bo's name gets the one free seat, never Bo's or Cy's.
    guest("p9", "Bo");
    EXPECT_EQ(seatOf("p9"), 3);
    // Bo's device takes its own seat back.
    guest("p1", "Bo");
    EXPECT_EQ(seatOf("p1"), 1);
    EXPECT_FALSE(table.resumeSaved(resume));  // once only
}

TEST_F(CardTableHostTest, ResumingAnOlderSaveWithoutPeersGivesTheSeatsToNoOneForNinetySeconds) {
    bigtwo::BigTwoSaved game;
    game.game = *bigtwo::BigTwoGame::deal(Card::standardDeck());
    game.names = {"Ann", "Bo", "Mei", "Hao"};
    game.scores = {0, 0, 0, 0};
    CardTableHost& table = open();
    ASSERT_TRUE(table.resumeSaved(SavedCardTable{CardGameKind::bigTwo, {"Ann", "Bo"}, {{1, "Bo"}}, {},
                                                 *bigtwo::encodeSaved(game)}));
    EXPECT_EQ(hostTable().net().table()->names, (std::vector<std::string>{"Ann", "Bo", "Bot 2", "Bot 3"}));
    guest("p1", "Bo");
    EXPECT_EQ(seatOf("p1"), 2);
    clock.advance(91);
    guest("p2", "Bo");
    EXPECT_EQ(seatOf("p2"), 1);
}

TEST_F(CardTableHostTest, AJoinIsRepeatedTwentyTimesAndThenGivesUpSayingSo) {
    // Nobody hosts: every join goes unanswered.
    auto end = hub->addGuest("p1");
    CardGuestServices s;
    s.scheduler = &clock;
    CardGuestLobby lobby(end, "host", "Bo", false, std::nullopt, s);
    int hellos = 0;
    int versions = 0;
    hostLink->end().onMessage = [&](const std::string&, const NetMessage& message) {
        hellos += message.is<net::Hello>();
        versions += message.is<net::Version>();
    };
    lobby.sendJoin();
    lobby.sendJoin();  // a second connection report: one more pair, no second task
    clock.runDue();
    EXPECT_EQ(hellos, 2);
    clock.advance(1.5 * 20);
    EXPECT_EQ(hellos, 22);
    EXPECT_EQ(versions, 22);
    EXPECT_FALSE(lobby.closedReason().has_value());
    clock.advance(1.5);
    EXPECT_EQ(lobby.closedReason(), tr(kNoAnswerReason));
    clock.advance(60);
    EXPECT_EQ(hellos, 22);
}

TEST_F(CardTableHostTest, TheGuestLobbyEndsWithTheRightReason) {
    struct Case {
        const char* name;
        std::function<void(CardGuestLobby&, RawPeer& other)> happen;
        std::optional<std::string> reason;
        bool lost;
    };
    const std::vector<Case> cases = {
        {"refused", [&](CardGuestLobby&, RawPeer&) {
             hostLink->send(NetMessage{net::Rejected{"The table is full."}}, "p1");
         }, localizedNetReason(kTableFullReason), false},
        {"closed after refused", [&](CardGuestLobby&, RawPeer&) {
             hostLink->send(NetMessage{net::Rejected{"The table is full."}}, "p1");
             hostLink->send(NetMessage{net::HostClosed{"The host closed the table."}}, "p1");
         }, localizedNetReason(kHostClosedReason), false},
        {"dropped before a word", [&](CardGuestLobby&, RawPeer&) { hostLink->disconnect(); },
         tr(kCouldNotConnectReason), false},
        {"dropped after a lobby", [&](CardGuestLobby&, RawPeer&) {
             hostLink->send(NetMessage{net::CardLobby{CardLobbyInfo{CardGameKind::bigTwo, "quick", "T", "H",
                 {{0, "H", CardLobbySeat::Kind::host}, {1, "Bo", CardLobbySeat::Kind::guest},
                  {2, "", CardLobbySeat::Kind::open}, {3, "", CardLobbySeat::Kind::open}}}}}, "p1");
             clock.runDue();
             hostLink->disconnect();
         }, tr(kConnectionLostReason), true},
        {"undecodable packets while joining", [&](CardGuestLobby&, RawPeer&) {
             hostLink->end().sendRaw("{\"hello\":", "p1");
             clock.advance(1.5);
         }, localizedNetReason(kVersionsDifferReason), false},
        {"another peer's words change nothing", [&](CardGuestLobby& lobby, RawPeer& other) {
             other.link->send(NetMessage{net::Rejected{"The table is full."}}, "p1");
             other.link->send(NetMessage{net::SeatAsk{"Eve"}}, "p1");
             clock.runDue();
             EXPECT_FALSE(lobby.heard());
             EXPECT_FALSE(lobby.seatPrompt().has_value());
         }, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub = LoopbackHub::make(clock);
        hostLink = std::make_shared<RecordingHostLink>(hub->addHost("host"));
        RawPeer& other = raw("x");
        auto end = hub->addGuest("p1");
        CardGuestServices s;
        s.scheduler = &clock;
        CardGuestLobby lobby(end, "host", "Bo", false, std::nullopt, s);
        lobby.sendJoin();
        clock.runDue();
        c.happen(lobby, other);
        clock.runDue();
        EXPECT_EQ(lobby.closedReason(), c.reason);
        EXPECT_EQ(lobby.lostConnection(), c.lost);
        raws.clear();
    }
}

}  // namespace
}  // namespace zv::testing
