// A hosted Big Two table with guests on other "devices", over the loopback
// hub: snapshots out, actions in, seats changing hands.
//
// The harness stands in for the card-table host and guest lobby with the
// least they do: a guest says hello with its name and is seated (a returning
// name first gets its old seat back); `cardState` bytes go to the guest's
// session (made on the first one), `cardAction` bytes to the host's session;
// a departure frees the seat.

#include "BigTwoFixture.h"

#include "games/bigtwo/BigTwoBot.h"
#include "core/SeatRotation.h"
#include "net/LoopbackHub.h"

#include <map>

namespace zv::testing {
namespace {

using bigtwo::BigTwoGame;

struct BigTwoHostingTest : BigTwoFixture {
    struct Guest {
        std::shared_ptr<LoopbackHub::Link> link;
        std::unique_ptr<BigTwoSession> session;
        std::string name;
        bool plays = true;  // acts on its turns when the test drives the table
    };

    std::shared_ptr<LoopbackHub> hub = LoopbackHub::make(clock);
    std::shared_ptr<LoopbackHub::Link> hostLink = hub->addHost("host");
    std::unique_ptr<BigTwoSession> host;
    std::map<std::string, Guest> guests;
    // Every action the host accepted that changed the game: (peer, seat that acted).
    std::vector<std::pair<std::string, std::int64_t>> accepted;

    // What the host's computer players play; the rules' computer player when unset.
    std::function<std::optional<bigtwo::Combo>(const BigTwoGame&, Difficulty)> hostChoose;

    // Opens the table, first restoring it from a saved payload when given.
    void openTable(const std::optional<Bytes>& saved = std::nullopt) {
        CardTableSetup setup;
        setup.names = {"Ann", "Mei", "Hao", "Lin"};
        setup.kinds = {CardSeatKind::local(), CardSeatKind::bot(), CardSeatKind::bot(), CardSeatKind::bot()};
        std::weak_ptr<LoopbackHub::Link> weak = hostLink;
        setup.send = [weak](const std::string& peer, const Bytes& bytes) {
            if (auto link = weak.lock()) link->send(NetMessage{net::CardState{bytes}}, peer);
        };
        setup.message = [weak](const std::string& peer, const NetMessage& message) {
            if (auto link = weak.lock()) link->send(message, peer);
        };
        BigTwoSession::Options options;
        options.seed = 11;
        options.autopilot = true;  // the host's own seat plays itself
        options.table = std::move(setup);
        BigTwoServices hostServices = services();
        hostServices.choose = hostChoose;
        host = std::make_unique<BigTwoSession>(std::move(options), std::move(hostServices));
        if (saved) {
            ASSERT_TRUE(host->restore(*saved));
        }
        hostLink->onMessage = [this](const std::string& peer, const NetMessage& message) {
            if (const auto* hello = message.as<net::Hello>()) {
                if (!host->seatReturningPeer(peer, hello->name)) host->seatNewcomer(peer, hello->name);
            } else if (const auto* action = message.as<net::CardAction>()) {
                const BigTwoGame before = host->game();
                host->receiveAction(peer, action->bytes);
                if (!(host->game() == before)) accepted.emplace_back(peer, before.turn);
            } else if (message.is<net::Leave>()) {
                host->peerLeft(peer);
            }
        };
        hostLink->onPeerDisconnected = [this](const std::string& peer) { host->peerLeft(peer); };
        host->start();
    }

    Guest& join(const std::string& id, const std::string& name) {
        Guest& guest = guests[id];
        guest.session.reset();  // a guest coming back starts afresh
        guest.name = name;
        guest.link = hub->addGuest(id);
        std::weak_ptr<LoopbackHub::Link> weak = guest.link;
        guest.link->onMessage = [this, id, weak](const std::string&, const NetMessage& message) {
            const auto* state = message.as<net::CardState>();
            if (!state) return;
            Guest& g = guests[id];
            if (!g.session) {
                auto port = std::make_shared<CardGuestPort>();
                port->sendAction = [weak](const Bytes& bytes) {
                    if (auto link = weak.lock()) link->send(NetMessage{net::CardAction{bytes}}, "host");
                };
                port->leave = [weak] {
                    if (auto link = weak.lock()) {
                        link->send(NetMessage{net::Leave{}}, "host");
                        link->disconnect();
                    }
                };
                BigTwoSession::Options options;
                options.port = port;
                g.session = make(std::move(options));
                g.session->start();
            }
            g.session->applySnapshot(state->bytes);
        };
        guest.link->send(NetMessage{net::Hello{name}}, "host");
        clock.runDue();
        return guest;
    }

    // One step of the table: a guest whose turn it is acts (first legal play,
    // or a pass when it has none), otherwise the next scheduled step runs.
    bool step() {
        for (auto& [id, guest] : guests) {
            if (!guest.plays || !guest.session || !guest.session->isHumanTurn()) continue;
            const BigTwoGame& view = guest.session->game();
            const auto plays = view.legalPlays();
            if (plays.empty()) {
                guest.session->passTurn();
            } else {
                EXPECT_FALSE(guest.session->playSelected(plays.front().cards).has_value());
            }
            return true;
        }
        return clock.runNext();
    }

    template <class Done>
    bool driveUntil(Done&& done, int limit = 100000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!step()) return done();
        }
        return done();
    }

    std::int64_t seatOf(const std::string& id) { return host->net().seatOf(id).value_or(-1); }
};

TEST_F(BigTwoHostingTest, TwoGuestsPlayARoundEachOnlyForItsOwnSeat) {
    openTable();
    join("p1", "Bo");
    join("p2", "Bo");  // the same name is numbered
    ASSERT_EQ(seatOf("p1"), 1);
    ASSERT_EQ(seatOf("p2"), 2);
    EXPECT_EQ(host->names(), (std::vector<std::string>{"Ann", "Bo", "Bo 2", "Lin"}));
    host->setSaveIdentity("Friday table", "Ann");

    ASSERT_TRUE(driveUntil([&] { return host->settlement().has_value(); }));
    clock.runDue();

    // The hosted table saved itself with who sits where.
    const auto entry = saved.game(CardGameKind::bigTwo);
    ASSERT_TRUE(entry.has_value());
    EXPECT_TRUE(entry->hosted);
    EXPECT_EQ(entry->tableName, "Friday table");
    EXPECT_EQ(entry->hostName, "Ann");
    EXPECT_EQ(entry->seatNames, host->names());
    EXPECT_EQ(entry->humanSeats, (std::map<int, std::string>{{1, "Bo"}, {2, "Bo 2"}}));
    EXPECT_EQ(entry->humanPeers, (std::map<int, std::string>{{1, "p1"}, {2, "p2"}}));

    // Every accepted action came from the seat that was to act.
    ASSERT_FALSE(accepted.empty());
    for (const auto& [peer, seat] : accepted) EXPECT_EQ(seatOf(peer), seat) << peer;

    // Each guest mirrors the host from its own seat: its own hand, the others hidden.
    for (const auto& [id, guest] : guests) {
        ASSERT_TRUE(guest.session);
        const std::int64_t seat = seatOf(id);
        const BigTwoGame& mirror = guest.session->game();
        EXPECT_EQ(mirror.hands[0], host->game().hands[static_cast<std::size_t>(seat)]) << id;
        EXPECT_EQ(mirror.winner, relativeSeat(host->game().winner, seat, 4)) << id;
        EXPECT_EQ(mirror.turn, relativeSeat(host->game().turn, seat, 4)) << id;
        EXPECT_EQ(guest.session->names().front(), host->names()[static_cast<std::size_t>(seat)]) << id;
        EXPECT_EQ(*guest.session->settlement(), rotated(*host->settlement(), static_cast<std::size_t>(seat)));
        EXPECT_EQ(guest.session->seatIsBot(), rotated(host->net().seatIsBotFlags(), static_cast<std::size_t>(seat)));
        EXPECT_FALSE(guest.session->isWatching());
        for (std::size_t other = 1; other < 4; ++other) {
            for (const Card& card : mirror.hands[other]) EXPECT_EQ(card, bigtwo::kHiddenCard);
        }
    }
    // The host counts only its own seat; each guest counted its own result.
    EXPECT_EQ(cardGames.record(CardGameKind::bigTwo).played, 3);
}

TEST_F(BigTwoHostingTest, GuestMayActOnlyForItsOwnSeatOnItsTurn) {
    openTable();
    Guest& bo = join("p1", "Bo");
    join("p2", "Cy");
    bo.plays = false;
    guests["p2"].plays = false;
    ASSERT_TRUE(driveUntil([&] { return host->game().turn == seatOf("p1") && !host->game().winner; }));
    clock.runDue();
    const BigTwoGame before = host->game();
    ASSERT_TRUE(guests["p2"].session);
    // p2 is not to act: nothing it sends counts, even a well-formed play for p1's cards.
    const auto plays = before.legalPlays();
    ASSERT_FALSE(plays.empty());
    const auto play = bigtwo::encodeAction(bigtwo::BigTwoAction::play(plays.front().cards));
    guests["p2"].link->send(NetMessage{net::CardAction{*play}}, "host");
    guests["p2"].link->send(NetMessage{net::CardAction{*bigtwo::encodeAction(bigtwo::BigTwoAction::pass())}},
                            "host");
    clock.runDue();
    EXPECT_EQ(host->game(), before);
    // A guest that is not to act cannot act at all on its side.
    EXPECT_FALSE(guests["p2"].session->isHumanTurn());
    EXPECT_EQ(guests["p2"].session->playSelected(plays.front().cards), std::optional<std::string>("Not your turn."));
    // p1 is: its play counts.
    ASSERT_TRUE(bo.session->isHumanTurn());
    const auto mine = bo.session->game().legalPlays();
    ASSERT_FALSE(bo.session->playSelected(mine.front().cards).has_value());
    EXPECT_TRUE(bo.session->awaitingHost());
    EXPECT_FALSE(bo.session->isHumanTurn());
    clock.runDue();
    EXPECT_EQ(host->game().plays, before.plays + 1);
    clock.runDue();
    EXPECT_FALSE(bo.session->awaitingHost());
}

TEST_F(BigTwoHostingTest, MoreTimeCountsOnlyFromTheTimedSeatOncePerTurn) {
    settings.setSoloClock(20);
    openTable();
    Guest& bo = join("p1", "Bo");
    join("p2", "Cy");
    bo.plays = false;
    guests["p2"].plays = false;
    ASSERT_TRUE(driveUntil([&] { return host->game().turn == seatOf("p1") && !host->game().winner; }));
    clock.runDue();
    TurnClock& remote = host->net().remoteClock();
    ASSERT_TRUE(remote.isRunning());
    const double deadline = *remote.deadline();
    const Bytes moreTime = *bigtwo::encodeAction(bigtwo::BigTwoAction::moreTime());

    // From a seat that is not being timed: nothing.
    guests["p2"].link->send(NetMessage{net::CardAction{moreTime}}, "host");
    clock.runDue();
    EXPECT_DOUBLE_EQ(*remote.deadline(), deadline);

    // From the timed seat: 15 s, once; the guest stops offering it.
    EXPECT_TRUE(bo.session->moreTimeOffered());
    ASSERT_TRUE(bo.session->moreTime());
    EXPECT_FALSE(bo.session->moreTimeOffered());
    EXPECT_FALSE(bo.session->moreTime());
    clock.runDue();
    EXPECT_DOUBLE_EQ(*remote.deadline(), deadline + 15);
    bo.link->send(NetMessage{net::CardAction{moreTime}}, "host");  // asking again behind the session's back
    clock.runDue();
    EXPECT_DOUBLE_EQ(*remote.deadline(), deadline + 15);

    // The remote clock then runs out for that seat only: the banner reaches Bo, not the host.
    const BigTwoGame before = host->game();
    clock.advance(*remote.deadline() - clock.now() + 0.01);
    EXPECT_NE(host->game(), before);
    EXPECT_FALSE(host->banner().has_value());
    ASSERT_TRUE(bo.session->banner().has_value());
    EXPECT_EQ(bo.session->banner()->icon, "clock.badge.exclamationmark");
    EXPECT_FALSE(guests["p2"].session->banner().has_value());
    // 1.4 s later the next snapshot carries no banner.
    clock.advance(1.35);
    EXPECT_TRUE(bo.session->banner().has_value());
    clock.advance(0.1);
    EXPECT_FALSE(bo.session->banner().has_value());
}

TEST_F(BigTwoHostingTest, ABannerForEverySeatReachesEachGuestButNoWatcherAndClearsAfterItsTime) {
    // Lin, a computer player in seat 3, holds the four 3s and opens with them.
    std::array<std::vector<Card>, 4> hands;
    for (const Card& card : Card::standardDeck()) {
        if (card.rank == 3) hands[3].push_back(card);
    }
    std::size_t seat = 0;
    for (const Card& card : Card::standardDeck()) {
        if (card.rank == 3) continue;
        while (hands[seat].size() == 13) ++seat;
        hands[seat].push_back(card);
    }
    const auto dealt = BigTwoGame::dealHands(hands);
    ASSERT_TRUE(dealt.has_value());
    ASSERT_EQ(dealt->turn, 3);
    bigtwo::BigTwoSaved table;
    table.game = *dealt;
    table.names = {"Ann", "Mei", "Hao", "Lin"};
    table.scores = {0, 0, 0, 0};
    hostChoose = [](const BigTwoGame& game, Difficulty) -> std::optional<bigtwo::Combo> {
        for (const auto& play : game.legalPlays()) {
            if (play.kind == bigtwo::Kind::fourKind) return play;
        }
        return std::nullopt;
    };
    openTable(bigtwo::encodeSaved(table));
    Guest& bo = join("p1", "Bo");
    Guest& cy = join("p2", "Cy");
    bo.plays = false;
    cy.plays = false;
    host->addWatcher("w1");
    auto watcherLink = hub->addGuest("w1");
    std::vector<bigtwo::BigTwoSnapshot> watched;
    watcherLink->onMessage = [&](const std::string&, const NetMessage& message) {
        if (const auto* state = message.as<net::CardState>()) {
            if (auto snapshot = bigtwo::decodeSnapshot(state->bytes)) watched.push_back(*snapshot);
        }
    };
    ASSERT_TRUE(driveUntil([&] { return host->game().plays == 1; }));
    clock.runDue();
    ASSERT_TRUE(host->game().shown[3].has_value());
    ASSERT_EQ(host->game().shown[3]->kind, bigtwo::Kind::fourKind);

    ASSERT_TRUE(host->banner().has_value());
    EXPECT_EQ(host->banner()->text, "Four of a kind!");
    for (Guest* guest : {&bo, &cy}) {
        ASSERT_TRUE(guest->session->banner().has_value()) << guest->name;
        EXPECT_EQ(guest->session->banner()->text, "Four of a kind!") << guest->name;
        EXPECT_EQ(guest->session->banner()->icon, "flame.fill") << guest->name;
        EXPECT_EQ(guest->session->bannerMap().value(QStringLiteral("tint")).toString(), QStringLiteral("bad"))
            << guest->name;
    }
    ASSERT_FALSE(watched.empty());
    for (const auto& snapshot : watched) EXPECT_FALSE(snapshot.banner.has_value());

    // Nothing moves on while both guests wait to act; the banner clears by itself.
    clock.advance(1.35);
    EXPECT_TRUE(host->banner().has_value());
    EXPECT_TRUE(bo.session->banner().has_value());
    clock.advance(0.1);
    EXPECT_FALSE(host->banner().has_value());
    for (Guest* guest : {&bo, &cy}) EXPECT_FALSE(guest->session->banner().has_value()) << guest->name;
    EXPECT_TRUE(host->net().viewerBanners().empty());
}

TEST_F(BigTwoHostingTest, GuestCountsNoRoundThatWasSettledBeforeItSatDown) {
    // A table whose round is over and settled, reopened by its host.
    auto played = solo(true);
    played->start();
    ASSERT_TRUE(runUntil([&] { return played->settlement().has_value(); }));
    const std::optional<Bytes> saved = played->savedPayload();
    played->stop();
    played.reset();
    ASSERT_TRUE(saved.has_value());
    cardGames.reset();
    openTable(saved);
    ASSERT_TRUE(host->settlement().has_value());

    // Bo sits down while the settled round is still on show: not his round.
    Guest& bo = join("p1", "Bo");
    clock.runDue();
    ASSERT_TRUE(bo.session);
    ASSERT_TRUE(bo.session->settlement().has_value());
    EXPECT_EQ(bo.session->roundsWon(), 0);
    EXPECT_EQ(cardGames.record(CardGameKind::bigTwo).played, 0);

    // The next round is his: it counts once, at the host and at Bo's.
    host->startRound();
    ASSERT_TRUE(driveUntil([&] { return !bo.session->settlement().has_value(); }));
    ASSERT_TRUE(driveUntil([&] { return bo.session->settlement().has_value(); }));
    clock.runDue();
    EXPECT_EQ(cardGames.record(CardGameKind::bigTwo).played, 2);
}

TEST_F(BigTwoHostingTest, LeavingGuestIsReplacedByAComputerPlayerAndCanReclaimItsSeat) {
    openTable();
    Guest& bo = join("p1", "Bo");
    bo.plays = false;
    ASSERT_TRUE(driveUntil([&] { return host->game().turn == 1 && !host->game().winner; }));
    clock.runDue();
    const BigTwoGame before = host->game();

    bo.session->stop();  // leave, then disconnect
    clock.runDue();
    EXPECT_FALSE(host->net().seatOf("p1").has_value());
    EXPECT_TRUE(host->net().seatIsBotFlags()[1]);
    EXPECT_EQ(host->names()[1], "Bo");
    // The computer holding the seat moves after the usual think time.
    clock.advance(0.29);
    EXPECT_EQ(host->game(), before);
    clock.advance(0.02);
    EXPECT_NE(host->game(), before);

    // The seat stays reserved for Bo: a namesake on another device does not get it.
    join("p3", "Bo");
    EXPECT_EQ(seatOf("p3"), 2);
    EXPECT_EQ(host->names()[2], "Bo 2");

    // Bo comes back on the same device, under whatever name, and has the seat again.
    Guest& back = join("p1", "  Bob ");
    clock.runDue();
    EXPECT_EQ(seatOf("p1"), 1);
    EXPECT_EQ(host->names()[1], "Bob");
    EXPECT_FALSE(host->net().seatIsBotFlags()[1]);
    ASSERT_TRUE(back.session);
    EXPECT_EQ(back.session->game().hands[0], host->game().hands[1]);
}

TEST_F(BigTwoHostingTest, WatcherGetsEveryHandHiddenInTheHostsOrder) {
    openTable();
    join("p1", "Bo");
    host->addWatcher("w1");
    auto watcherLink = hub->addGuest("w1");
    std::optional<bigtwo::BigTwoSnapshot> last;
    watcherLink->onMessage = [&](const std::string&, const NetMessage& message) {
        if (const auto* state = message.as<net::CardState>()) last = bigtwo::decodeSnapshot(state->bytes);
    };
    ASSERT_TRUE(driveUntil([&] { return host->game().plays >= 2; }));
    clock.runDue();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->watching, std::optional<bool>(true));
    EXPECT_FALSE(last->banner.has_value());
    EXPECT_EQ(last->names, host->names());
    EXPECT_EQ(last->game.turn, host->game().turn);
    for (const auto& hand : last->game.hands) {
        for (const Card& card : hand) EXPECT_EQ(card, bigtwo::kHiddenCard);
    }
}

TEST_F(BigTwoHostingTest, GuestWhoseActionCannotBeSentIsNotLeftWaiting) {
    auto port = std::make_shared<CardGuestPort>();  // no way to the host
    BigTwoSession::Options options;
    options.port = port;
    auto guest = make(std::move(options));
    // A snapshot in which the guest leads.
    auto table = solo();
    bigtwo::BigTwoSnapshot snapshot;
    const std::int64_t leader = table->game().turn;
    snapshot.game = table->game().guestView(leader, false);
    snapshot.names = {"Bo", "Ann", "Mei", "Hao"};
    snapshot.scores = {0, 0, 0, 0};
    snapshot.round = 1;
    guest->applySnapshot(*bigtwo::encodeSnapshot(snapshot));
    ASSERT_TRUE(guest->isHumanTurn());
    const auto plays = guest->game().legalPlays();
    ASSERT_FALSE(plays.empty());
    EXPECT_TRUE(guest->playSelected(plays.front().cards).has_value());
    EXPECT_FALSE(guest->awaitingHost());
    EXPECT_TRUE(guest->isHumanTurn());
}

}  // namespace
}  // namespace zv::testing
