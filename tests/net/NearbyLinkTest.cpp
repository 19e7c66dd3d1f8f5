// The nearby links over real TCP connections on the loopback interface, with
// a recording advertiser and browser in place of the Avahi daemon. Events
// reach the owner through the manual scheduler, so the test pumps the socket
// events and runs the due jobs until what it waits for has happened.
#include "net/NearbyLinks.h"

#include "platform/ManualScheduler.h"

#include <QTest>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using zv::NetMessage;
namespace net = zv::net;

struct RecordingAdvertiser : zv::DnssdAdvertiser {
    struct State {
        std::vector<zv::TxtRecord> published;
        int withdrawals = 0;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
    void publish(const std::string&, const std::string&, std::uint16_t, const zv::TxtRecord& txt) override {
        state->published.push_back(txt);
    }
    void withdraw() override { ++state->withdrawals; }
};

struct RecordingBrowser : zv::DnssdBrowser {
    void start(const std::string&) override {}
    void stop() override {}
};

struct Heard {
    std::vector<std::string> connected;
    std::vector<std::string> disconnected;
    std::vector<std::pair<std::string, NetMessage>> messages;
};

void listen(zv::PeerLink& link, Heard& heard) {
    link.onPeerConnected = [&heard](const std::string& peer) { heard.connected.push_back(peer); };
    link.onPeerDisconnected = [&heard](const std::string& peer) { heard.disconnected.push_back(peer); };
    link.onMessage = [&heard](const std::string& peer, const NetMessage& message) {
        heard.messages.emplace_back(peer, message);
    };
}

// A peer key of one hex digit repeated.
std::string keyOf(char c) { return std::string(32, c); }

struct NearbyLinkTest : ::testing::Test {
    zv::ManualScheduler clock;
    std::shared_ptr<RecordingAdvertiser::State> advertised;
    std::shared_ptr<zv::MultipeerHostLink> host;
    Heard hostHeard;

    void SetUp() override {
        auto advertiser = std::make_unique<RecordingAdvertiser>();
        advertised = advertiser->state;
        host = zv::MultipeerHostLink::make({"Ann ~0001", keyOf('0')}, std::move(advertiser), clock,
                                           QHostAddress::LocalHost);
        ASSERT_NE(host->port(), 0);
        listen(*host, hostHeard);
        host->setOpen(true, {{"table", "Ann's table"}});
    }

    // Socket events and due jobs until `done` holds, for at most about 5 s.
    bool pump(const std::function<bool()>& done, int rounds = 2500) {
        for (int i = 0; i < rounds; ++i) {
            if (done()) return true;
            QTest::qWait(2);
            clock.runDue();
        }
        return done();
    }

    std::shared_ptr<zv::MultipeerGuestLink> guest(char key, const std::string& name, Heard& heard) {
        auto link = zv::MultipeerGuestLink::connect({name, keyOf(key)}, "Ann ~0001", QHostAddress::LocalHost,
                                                    host->port(), clock);
        listen(*link, heard);
        return link;
    }

    // A raw socket that speaks bytes by hand.
    std::unique_ptr<QTcpSocket> raw() {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, host->port());
        EXPECT_TRUE(pump([&] { return socket->state() == QAbstractSocket::ConnectedState; }));
        return socket;
    }
    void write(QTcpSocket& socket, const std::string& bytes) {
        socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket.flush();
    }
    void hello(QTcpSocket& socket, char key, const std::string& name = "Raw") {
        write(socket, *zv::frameBytes(zv::encodeLinkHello({name, keyOf(key)})));
    }
};

TEST_F(NearbyLinkTest, GuestJoinsAndMessagesGoBothWays) {
    EXPECT_EQ(advertised->published.back().at("ver"), "2");
    Heard bo;
    auto link = guest('b', "Bo", bo);
    ASSERT_TRUE(pump([&] { return !bo.connected.empty() && !hostHeard.connected.empty(); }));
    EXPECT_EQ(bo.connected, std::vector<std::string>{"Ann ~0001"});
    const std::string boPeer = hostHeard.connected.front();
    EXPECT_EQ(boPeer, zv::MultipeerHostLink::peerFromKey(keyOf('b')));
    EXPECT_EQ(host->displayNameOf(boPeer), "Bo");

    link->send(NetMessage{net::Version{2}}, "Ann ~0001");
    link->send(NetMessage{net::Hello{"Bo"}}, "Ann ~0001");
    link->send(NetMessage{net::Leave{}}, "someone else");  // dropped
    ASSERT_TRUE(pump([&] { return hostHeard.messages.size() == 2; }));
    EXPECT_TRUE(hostHeard.messages[0].second.is<net::Version>());
    EXPECT_TRUE(hostHeard.messages[1].second.is<net::Hello>());

    host->send(NetMessage{net::Rejected{"No."}}, boPeer);
    host->send(NetMessage{net::Rejected{"lost"}}, "nearby:nobody");
    ASSERT_TRUE(pump([&] { return bo.messages.size() == 1; }));
    EXPECT_EQ(bo.messages[0].first, "Ann ~0001");

    link->disconnect();
    ASSERT_TRUE(pump([&] { return !hostHeard.disconnected.empty(); }));
    EXPECT_EQ(hostHeard.disconnected, std::vector<std::string>{boPeer});
}

TEST_F(NearbyLinkTest, ClosedOrFullTableDeclines) {
    host->setOpen(false, {});
    Heard early;
    auto declined = guest('e', "Early", early);
    ASSERT_TRUE(pump([&] { return !early.disconnected.empty(); }));
    EXPECT_TRUE(early.connected.empty());
    EXPECT_TRUE(hostHeard.connected.empty());

    // Full: seven guests at the table (each sent something only a guest at
    // the table is sent) keep an eighth out.
    host->setOpen(true, {});
    std::vector<Heard> heard(8);
    std::vector<std::shared_ptr<zv::MultipeerGuestLink>> links;
    for (int i = 0; i < 7; ++i) {
        links.push_back(guest(static_cast<char>('1' + i), "G" + std::to_string(i), heard[i]));
        ASSERT_TRUE(pump([&] { return heard[i].connected.size() == 1; })) << i;
        host->send(NetMessage{net::Started{}}, hostHeard.connected.back());
    }
    EXPECT_EQ(host->joinedCount(), 7u);
    links.push_back(guest('8', "Eighth", heard[7]));
    ASSERT_TRUE(pump([&] { return !heard[7].disconnected.empty(); }));
    EXPECT_TRUE(heard[7].connected.empty());
    EXPECT_EQ(host->connectedCount(), 7u);
}

// Anyone can say hello under a key it made up: connections that only said
// hello are not at the table, they wait. They shut the table to nobody: the
// longest waiting goes when a newcomer finds them all taken, and each goes
// 30 s after it came unless the table let it in.
TEST_F(NearbyLinkTest, ConnectionsThatOnlySayHelloKeepNobodyOutAndGoAfterTheInvitationTime) {
    Heard bo;
    auto boLink = guest('b', "Bo", bo);
    ASSERT_TRUE(pump([&] { return hostHeard.connected.size() == 1; }));
    const std::string boPeer = hostHeard.connected.front();
    host->send(NetMessage{net::Started{}}, boPeer);

    const std::size_t limit = host->waitingLimit();
    EXPECT_EQ(limit, 2 * 6 + 2u);
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (std::size_t i = 0; i < limit + 2; ++i) {
        idle.push_back(raw());
        // Every other one says hello, under a key of its own.
        if (i % 2 == 0) hello(*idle.back(), "123456789acef"[i / 2]);
        ASSERT_TRUE(pump([&] { return host->waitingCount() == std::min(i + 1, limit); })) << i;
    }
    // The first two went to make room.
    ASSERT_TRUE(pump([&] {
        return idle[0]->state() == QAbstractSocket::UnconnectedState &&
               idle[1]->state() == QAbstractSocket::UnconnectedState;
    }));
    EXPECT_EQ(idle[2]->state(), QAbstractSocket::ConnectedState);

    // A newcomer comes in past them all, and its messages arrive.
    Heard dee;
    auto deeLink = guest('d', "Dee", dee);
    ASSERT_TRUE(pump([&] { return dee.connected.size() == 1; }));
    deeLink->send(NetMessage{net::Version{2}}, "Ann ~0001");
    ASSERT_TRUE(pump([&] { return hostHeard.messages.size() == 1; }));
    const std::string deePeer = hostHeard.messages[0].first;
    host->send(NetMessage{net::Lobby{}}, deePeer);
    EXPECT_EQ(host->joinedCount(), 2u);

    // After the invitation time only those at the table are left.
    clock.advance(zv::kNearbyInvitationSeconds);
    ASSERT_TRUE(pump([&] { return host->waitingCount() == 0; }));
    EXPECT_EQ(host->connectedCount(), 2u);
    for (const auto& socket : idle)
        EXPECT_TRUE(pump([&] { return socket->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(bo.disconnected.empty());
    EXPECT_TRUE(dee.disconnected.empty());

    // A guest that says it leaves waits again, and goes unless let in again.
    boLink->send(NetMessage{net::Leave{}}, "Ann ~0001");
    ASSERT_TRUE(pump([&] { return host->waitingCount() == 1; }));
    clock.advance(zv::kNearbyInvitationSeconds);
    ASSERT_TRUE(pump([&] { return !bo.disconnected.empty(); }));
    // One sent away by the table waits again too.
    host->send(NetMessage{net::HostClosed{"The host removed you from the table."}}, deePeer);
    EXPECT_EQ(host->waitingCount(), 1u);
    clock.advance(zv::kNearbyInvitationSeconds);
    ASSERT_TRUE(pump([&] { return !dee.disconnected.empty(); }));
    EXPECT_EQ(hostHeard.disconnected.size(), 2u + (limit + 2) / 2);
}

TEST_F(NearbyLinkTest, HostileBytesCloseOnlyTheirOwnConnection) {
    Heard bo;
    auto link = guest('b', "Bo", bo);
    ASSERT_TRUE(pump([&] { return !hostHeard.connected.empty(); }));
    host->send(NetMessage{net::Started{}}, hostHeard.connected.front());

    // Garbage after a hello: counted and dropped, the connection stays.
    auto garbage = raw();
    hello(*garbage, 'f');
    ASSERT_TRUE(pump([&] { return hostHeard.connected.size() == 2; }));
    const std::int64_t before = zv::undecodableMessageCount();
    write(*garbage, *zv::frameBytes("{") + *zv::frameBytes("{\"hello\":{\"name\":5}}"));
    ASSERT_TRUE(pump([&] { return zv::undecodableMessageCount() == before + 2; }));
    EXPECT_TRUE(hostHeard.disconnected.empty());

    // A length over 1 MiB: that connection goes, reported as a departure.
    write(*garbage, std::string("\x00\x10\x00\x01", 4) + std::string(1000, 'x'));
    ASSERT_TRUE(pump([&] { return hostHeard.disconnected.size() == 1; }));
    EXPECT_EQ(hostHeard.disconnected[0], zv::MultipeerHostLink::peerFromKey(keyOf('f')));

    // A first frame longer than a hello has any need to be closes its
    // connection at once; a hello that never finishes, and a connection that
    // says nothing, are closed after the invitation time; nobody hears of
    // them.
    auto huge = raw();
    write(*huge, std::string("\x00\x00\x10\x01", 4) + std::string(1000, 'x'));
    ASSERT_TRUE(pump([&] { return huge->state() == QAbstractSocket::UnconnectedState; }));
    auto unfinished = raw();
    write(*unfinished, std::string("\x00\x00\x10\x00{\"name\":", 12));
    auto silent = raw();
    // A hello that does not read closes its connection at once.
    auto badHello = raw();
    write(*badHello, *zv::frameBytes("{\"name\":\"x\",\"key\":\"short\"}"));
    ASSERT_TRUE(pump([&] { return badHello->state() == QAbstractSocket::UnconnectedState; }));
    pump([] { return false; }, 20);
    EXPECT_EQ(unfinished->state(), QAbstractSocket::ConnectedState);
    clock.advance(zv::kNearbyInvitationSeconds);
    ASSERT_TRUE(pump([&] {
        return unfinished->state() == QAbstractSocket::UnconnectedState &&
               silent->state() == QAbstractSocket::UnconnectedState;
    }));
    EXPECT_EQ(hostHeard.disconnected.size(), 1u);

    // Bo plays on.
    link->send(NetMessage{net::Leave{}}, "Ann ~0001");
    ASSERT_TRUE(pump([&] { return !hostHeard.messages.empty(); }));
    EXPECT_TRUE(hostHeard.messages.back().second.is<net::Leave>());
}

// A peer that stops reading while the table sends on: what waits to be sent
// to it stays bounded, and the connection is reported broken.
TEST(NearbyConnectionTest, APeerThatStopsReadingIsCutOffBeforeItsBytesPileUp) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTcpSocket reader;  // never reads
    reader.connectToHost(QHostAddress::LocalHost, server.serverPort());
    for (int i = 0; i < 2500 && !server.hasPendingConnections(); ++i) QTest::qWait(2);
    ASSERT_TRUE(server.hasPendingConnections());
    zv::NearbyConnection connection(server.nextPendingConnection());
    int broken = 0;
    connection.onBroken = [&broken] { ++broken; };
    const std::string payload(512 * 1024, 'x');
    // Without the event loop nothing leaves Qt's buffer: 24 MiB would wait.
    for (int i = 0; i < 48; ++i) {
        connection.sendFrame(payload);
        ASSERT_LE(connection.socket()->bytesToWrite(), zv::NearbyConnection::kMaxUnsentBytes);
    }
    EXPECT_EQ(broken, 0);  // never from inside a send
    for (int i = 0; i < 100 && broken == 0; ++i) QTest::qWait(2);
    EXPECT_EQ(broken, 1);
    connection.sendFrame(payload);  // a cut-off connection sends nothing more
    for (int i = 0; i < 10; ++i) QTest::qWait(2);
    EXPECT_EQ(broken, 1);
}

TEST_F(NearbyLinkTest, TheSameDeviceAgainReplacesItsOldConnection) {
    auto first = raw();
    hello(*first, 'd', "Dee");
    ASSERT_TRUE(pump([&] { return hostHeard.connected.size() == 1; }));
    auto second = raw();
    hello(*second, 'd', "Dee");
    ASSERT_TRUE(pump([&] { return hostHeard.connected.size() == 2; }));
    const std::string peer = zv::MultipeerHostLink::peerFromKey(keyOf('d'));
    EXPECT_EQ(hostHeard.disconnected, std::vector<std::string>{peer});
    EXPECT_EQ(hostHeard.connected, (std::vector<std::string>{peer, peer}));
    EXPECT_EQ(host->connectedCount(), 1u);
    ASSERT_TRUE(pump([&] { return first->state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(NearbyLinkTest, AdvertisingFollowsOpenAndRefresh) {
    const std::string table50(50, 'T');
    host->setOpen(true, {{"table", table50}, {"ver", "9"}});
    EXPECT_EQ(advertised->published.back().at("table"), std::string(40, 'T'));
    EXPECT_EQ(host->lastInfo().at("table"), table50);
    const std::size_t published = advertised->published.size();
    host->setOpen(false, {});
    host->refreshAdvertising();
    EXPECT_EQ(advertised->published.size(), published);
    EXPECT_GE(advertised->withdrawals, 1);
}

TEST_F(NearbyLinkTest, GuestThatHearsNoAnswerGivesUp) {
    // A host that accepts the connection and never answers the hello.
    QTcpServer silentHost;
    ASSERT_TRUE(silentHost.listen(QHostAddress::LocalHost));
    Heard heard;
    auto link = zv::MultipeerGuestLink::connect({"Bo", keyOf('b')}, "Quiet", QHostAddress::LocalHost,
                                                silentHost.serverPort(), clock);
    listen(*link, heard);
    ASSERT_TRUE(pump([&] { return silentHost.hasPendingConnections(); }));
    pump([] { return false; }, 20);
    EXPECT_TRUE(heard.disconnected.empty());
    clock.advance(zv::kNearbyInvitationSeconds);
    ASSERT_TRUE(pump([&] { return !heard.disconnected.empty(); }));
    EXPECT_EQ(heard.disconnected, std::vector<std::string>{"Quiet"});
    EXPECT_TRUE(heard.connected.empty());
}

TEST(NearbyBrowserTest, ListsEachHostOnceSortedWithItsNewestInformation) {
    zv::ManualScheduler clock;
    auto owned = std::make_unique<RecordingBrowser>();
    RecordingBrowser& dns = *owned;
    zv::MultipeerBrowser browser(std::move(owned), {"Me", keyOf('m')}, clock);
    browser.start();
    EXPECT_TRUE(browser.searching());
    const auto found = [&](int interfaceIndex, int protocol, const std::string& name, zv::TxtRecord txt) {
        dns.onResolved(zv::DnssdResolved{{interfaceIndex, protocol, name}, "127.0.0.1", 4000, std::move(txt)});
    };
    found(1, 0, "bob", {});
    found(1, 0, "Zed", {});
    found(1, 0, "Anna", {{"joined", "1"}});
    found(2, 1, "Anna", {{"joined", "2"}});  // the same host on another interface
    std::vector<std::string> ids;
    for (const auto& table : browser.tables()) ids.push_back(table.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"Anna", "Zed", "bob"}));
    EXPECT_EQ(browser.tables()[0].joined, 2);
    found(1, 0, "Anna", {{"joined", "3"}});  // resolved again: its TXT changed
    EXPECT_EQ(browser.tables()[0].joined, 3);
    dns.onRemoved({1, 0, "Anna"});
    EXPECT_EQ(browser.tables().size(), 3u);  // still seen on the other interface
    dns.onRemoved({2, 1, "Anna"});
    EXPECT_EQ(browser.tables().size(), 2u);

    const zv::FoundTable zed = browser.tables()[0];
    dns.onRemoved({1, 0, "Zed"});
    EXPECT_EQ(browser.join(zed), nullptr);

    browser.stop();
    EXPECT_EQ(browser.tables().size(), 1u);  // kept on screen
    EXPECT_EQ(browser.join(browser.tables()[0]), nullptr);
    browser.start();
    EXPECT_TRUE(browser.tables().empty());

    dns.onProblem(zv::DnssdProblem::serviceMissing);
    EXPECT_FALSE(browser.searching());
    ASSERT_TRUE(browser.error().has_value());
    EXPECT_NE(browser.error()->find("Avahi"), std::string::npos);
}

}  // namespace
