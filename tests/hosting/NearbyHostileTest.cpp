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

namespace zv::testing {
namespace {

constexpr const char* kHostName = "Ann's computer ~0a1b";

struct NearbyHostileTest : PokerHostingHarness {
    std::shared_ptr<MultipeerHostLink> tcpHost =
        MultipeerHostLink::make({kHostName, std::string(32, '0')}, nullptr, clock, QHostAddress::LocalHost);
    PokerGuest bo;
    std::shared_ptr<MultipeerGuestLink> boLink;

    // Socket events, due jobs and the players' turns, with the table's time
    // running on in small steps.
    template <class Done>
    bool play(Done&& done, int limit = 60000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            QCoreApplication::processEvents();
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

}  // namespace
}  // namespace zv::testing
