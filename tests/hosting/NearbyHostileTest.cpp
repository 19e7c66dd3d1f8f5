// A hosted poker table over the nearby TCP link (no daemon: nothing is
// published), with Bo joining honestly over a guest link and a hostile
// device writing bytes by hand: packets that are not messages, a frame that
// never finishes, a frame over the size limit and a connection that never
// says hello. The table plays on for Bo, with every chip still there.
#include "../holdem/session/PokerHostingHarness.h"
#include "BrokenPackets.h"

#include "net/NearbyLinks.h"

#include <QTcpSocket>
#include <QTest>

#include <limits>

namespace zv::testing {
namespace {

constexpr const char* kHostName = "Ann's computer ~0a1b";

struct NearbyHostileTest : PokerHostingHarness {
    std::shared_ptr<MultipeerHostLink> tcpHost =
        MultipeerHostLink::make({kHostName, std::string(32, '0')}, nullptr, clock, QHostAddress::LocalHost);
    PokerGuest bo;
    std::shared_ptr<MultipeerGuestLink> boLink;
    // Runs after each round of socket events, before the due jobs.
    std::function<void()> afterEvents;

    // Socket events, due jobs and the players' turns, with the table's time
    // running on in small steps.
    template <class Done>
    bool play(Done&& done, int limit = 60000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            QCoreApplication::processEvents();
            if (afterEvents) afterEvents();
            clock.runDue();
            if (host && host->session() && session().state().phase.kind == PhaseInfo::Kind::myTurn) {
                session().act(decide(session().state(), hostDecisions));
                continue;
            }
            RemoteTable* table = bo.table();
            if (table && !table->hasEnded() && table->state().phase.kind == PhaseInfo::Kind::myTurn) {
                table->act(decide(table->state(), bo.decisions));
                continue;
            }
            clock.advance(0.01);
        }
        return done();
    }

    void SetUp() override {
        host = std::make_unique<TableHost>(tcpHost, "Ann", std::nullopt, hostServices());
        host->updateAdvertising();
        ASSERT_TRUE(tcpHost->isOpen());
        bo.progress = std::make_unique<ProgressStore>(*bo.prefs, clock, QTimeZone::utc());
        boLink = MultipeerGuestLink::connect({"Bo's computer", std::string(32, 'b')}, kHostName,
                                             QHostAddress::LocalHost, tcpHost->port(), clock);
        RemoteTableServices s{bo.stats.get(), bo.progress.get(), &clock};
        bo.lobby = std::make_unique<GuestLobby>(boLink, kHostName, "Bo", false, s);
        ASSERT_TRUE(play([&] { return host->guests().size() == 1 && bo.lobby->lobby().has_value(); }));
    }

    std::unique_ptr<QTcpSocket> raw() {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, tcpHost->port());
        EXPECT_TRUE(play([&] { return socket->state() == QAbstractSocket::ConnectedState; }));
        return socket;
    }
    static void write(QTcpSocket& socket, const std::string& bytes) {
        socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket.flush();
    }
    static std::string frame(const std::string& payload) {
        if (auto bytes = frameBytes(payload)) return *bytes;
        // Over the limit: the length alone, and a little of what it claims.
        const auto length = static_cast<std::uint32_t>(payload.size());
        std::string header;
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<char>((length >> shift) & 0xFF));
        return header + payload.substr(0, 1000);
    }
    static std::string message(const NetMessage& message) { return frame(*encodeNetMessage(message)); }
};

TEST_F(NearbyHostileTest, BrokenUnfinishedAndOversizedFramesLeaveTheTablePlayingOn) {
    auto evil = raw();
    write(*evil, frame(encodeLinkHello({"Evil", std::string(32, 'e')})));
    write(*evil, message(NetMessage{net::Version{kProtocolVersion}}) + message(NetMessage{net::Hello{"Cy"}}));
    ASSERT_TRUE(play([&] { return host->guests().size() == 2; }));
    const std::string evilPeer = MultipeerHostLink::peerFromKey(std::string(32, 'e'));

    host->start();
    ASSERT_TRUE(play([&] { return bo.table() && session().hand().has_value(); }));
    const std::int64_t chips = chipsInPlay();

    // Every broken packet within the limit is counted and dropped; the one
    // over the limit ends the connection.
    const std::int64_t counted = undecodableMessageCount();
    std::int64_t withinLimit = 0;
    for (const std::string& packet : brokenPackets()) {
        if (packet.size() > kMaxFrameBytes) continue;
        write(*evil, frame(packet));
        ++withinLimit;
    }
    ASSERT_TRUE(play([&] { return undecodableMessageCount() == counted + withinLimit; }));
    EXPECT_TRUE(tcpHost->displayNameOf(evilPeer).has_value());

    // A frame that never finishes, on a connection of its own, holds nothing
    // up for the others.
    auto stuck = raw();
    write(*stuck, frame(encodeLinkHello({"Stuck", std::string(32, 'c')})));
    write(*stuck, std::string("\x00\x00\x10\x00", 4) + "{\"action\":");
    const int hand = session().handNumber();
    ASSERT_TRUE(play([&] { return session().handNumber() >= hand + 1 || session().phase().kind == PhaseKind::gameOver; }));

    // Over the limit: that connection alone goes; the host hears Cy leave.
    write(*evil, frame(brokenPackets().back()));
    ASSERT_TRUE(play([&] { return !tcpHost->displayNameOf(evilPeer).has_value(); }));
    ASSERT_TRUE(play([&] { return evil->state() == QAbstractSocket::UnconnectedState; }));

    // A connection that never says hello is closed after the invitation time.
    auto silent = raw();
    clock.advance(kNearbyInvitationSeconds);
    ASSERT_TRUE(play([&] { return silent->state() == QAbstractSocket::UnconnectedState; }));

    const int now = session().handNumber();
    ASSERT_TRUE(play([&] { return session().handNumber() >= now + 1 || session().phase().kind == PhaseKind::gameOver; }));
    play([&] { return false; }, 200);
    EXPECT_EQ(chipsInPlay(), chips);
    ASSERT_NE(bo.table(), nullptr);
    EXPECT_FALSE(bo.lobby->closedReason().has_value());
    EXPECT_EQ(bo.table()->state().handNumber, session().handNumber());
}

// Strangers fill every place a connection may wait in, some having said a
// hello under keys they made up and some nothing at all: an honest guest
// still joins, and the strangers are gone after the invitation time.
TEST_F(NearbyHostileTest, IdleConnectionsKeepNoHonestGuestOut) {
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    const std::size_t limit = tcpHost->waitingLimit();
    for (std::size_t i = 0; i < limit; ++i) {
        idle.push_back(raw());
        if (i % 2 == 0) write(*idle.back(), frame(encodeLinkHello({"Idle", std::string(32, "123456789acdef"[i / 2])})));
    }
    ASSERT_TRUE(play([&] {
        return tcpHost->waitingCount() == limit && tcpHost->connectedCount() == 1 + (limit + 1) / 2;
    }));

    PokerGuest dee;
    dee.progress = std::make_unique<ProgressStore>(*dee.prefs, clock, QTimeZone::utc());
    auto deeLink = MultipeerGuestLink::connect({"Dee's computer", std::string(32, 'd')}, kHostName,
                                               QHostAddress::LocalHost, tcpHost->port(), clock);
    dee.lobby = std::make_unique<GuestLobby>(deeLink, kHostName, "Dee", false,
                                             RemoteTableServices{dee.stats.get(), dee.progress.get(), &clock});
    ASSERT_TRUE(play([&] { return host->guests().size() == 2 && dee.lobby->lobby().has_value(); }));
    EXPECT_EQ(idle.front()->state(), QAbstractSocket::UnconnectedState);  // the oldest waiting made room

    clock.advance(kNearbyInvitationSeconds);
    ASSERT_TRUE(play([&] { return tcpHost->waitingCount() == 0; }));
    for (const auto& socket : idle)
        EXPECT_TRUE(play([&] { return socket->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(host->guests().size(), 2u);
    EXPECT_FALSE(bo.lobby->closedReason().has_value());
    EXPECT_FALSE(dee.lobby->closedReason().has_value());

    host->start();
    ASSERT_TRUE(play([&] { return bo.table() && dee.table() && session().handNumber() >= 2; }));
}

// A watcher sends 100,000 small messages at once. They wait for the table in
// batches of a bounded size while the watcher's socket is not read; the
// table handles every one of them, in order, and Bo plays on meanwhile.
TEST_F(NearbyHostileTest, AFloodOfMessagesWaitsInBoundedBatchesWhileTheTablePlaysOn) {
    // A cash table where everyone checks or calls: it plays on for as long
    // as the flood lasts.
    allInEvery = std::numeric_limits<int>::max();
    host->setTournament(false);
    host->addBot();
    host->start();
    ASSERT_TRUE(play([&] { return bo.table() && session().hand().has_value(); }));
    auto evil = raw();
    write(*evil, frame(encodeLinkHello({"Evil", std::string(32, 'e')})));
    write(*evil, message(NetMessage{net::Version{kProtocolVersion}}) + message(NetMessage{net::Spectate{"Cy"}}));
    ASSERT_TRUE(play([&] { return session().spectators().size() == 1; }));
    const std::string evilPeer = session().spectators().front();
    const std::int64_t chips = chipsInPlay();

    // Version announcements cost the table next to nothing to handle; the
    // number in each tells how far the table has come.
    constexpr std::int64_t kFlood = 100'000;
    std::string flood;
    for (std::int64_t i = 1; i <= kFlood; ++i) flood += message(NetMessage{net::Version{i}});
    write(*evil, flood);
    const auto handled = [&] {
        const auto& versions = host->peerVersions().versions;
        const auto found = versions.find(evilPeer);
        return found == versions.end() ? std::int64_t{0} : found->second;
    };

    std::size_t mostQueued = 0;
    std::size_t mostSteps = 0;
    afterEvents = [&] {
        mostQueued = std::max(mostQueued, tcpHost->queuedMessages());
        mostSteps = std::max(mostSteps, clock.pendingCount());
    };
    const int startHand = session().handNumber();
    ASSERT_TRUE(play([&] { return handled() == kFlood; }, 200000));
    EXPECT_GT(session().handNumber(), startHand);
    EXPECT_EQ(bo.table()->state().handNumber, session().handNumber());
    // One connection's share of waiting messages (and one of Bo's); the
    // scheduler holds the table's own steps and one step for all of them,
    // not a step per message.
    EXPECT_GT(mostQueued, 0u);
    EXPECT_LE(mostQueued, NearbyReports::kMaxQueuedMessages + 2);
    EXPECT_LE(mostSteps, 256u);

    play([&] { return false; }, 200);
    EXPECT_EQ(chipsInPlay(), chips);
    EXPECT_FALSE(bo.lobby->closedReason().has_value());
    EXPECT_EQ(bo.table()->state().handNumber, session().handNumber());
}

}  // namespace
}  // namespace zv::testing
