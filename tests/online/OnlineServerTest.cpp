// The online account and link against a Prosody server of the test's own:
// sign-in failures, hosting, inviting, accepting, declining, messages both
// ways through the room and a lost connection on both sides.
#include "ProsodyServer.h"

#include "net/GameCenterLink.h"
#include "platform/Xmpp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using zv::NetMessage;
namespace net = zv::net;

// Waits for the server's answers: runs the main thread's events until the
// condition holds or 20 s have passed.
bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 20000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

struct Client {
    std::shared_ptr<zv::XmppAccount> account;
    bool connected = false;
    std::vector<std::string> failures;
    std::vector<zv::OnlineInvitation> invitations;
    std::vector<std::string> declined;
    std::vector<std::string> friends;
    bool gotFriends = false;
};

struct OnlineServerTest : ::testing::Test {
    static inline std::unique_ptr<ProsodyServer> server;

    static void SetUpTestSuite() {
        server = std::make_unique<ProsodyServer>(
            std::map<std::string, std::string>{{"ann", "ann-pw"}, {"bo", "bo-pw"}, {"cy", "cy-pw"}},
            std::vector<std::pair<std::string, std::string>>{{"ann", "bo"}, {"ann", "cy"}});
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        if (!server->problem().empty()) GTEST_SKIP() << "Prosody could not start: " << server->problem();
    }

    std::unique_ptr<Client> client(const std::string& name, const std::string& password, bool trustTestCa = true) {
        auto c = std::make_unique<Client>();
        zv::XmppSettings settings;
        settings.address = name + "@localhost";
        settings.password = password;
        settings.server = "localhost";
        settings.port = server->port();
        settings.caFile = trustTestCa ? server->caFile() : server->otherCaFile();
        c->account = zv::XmppAccount::make(settings);
        Client* raw = c.get();
        c->account->onConnected = [raw] { raw->connected = true; };
        c->account->onFailed = [raw](const std::string& text) { raw->failures.push_back(text); };
        c->account->onInvitation = [raw](const zv::OnlineInvitation& i) { raw->invitations.push_back(i); };
        c->account->onDeclined = [raw](const std::string& who) { raw->declined.push_back(who); };
        c->account->onFriends = [raw](const std::vector<std::string>& list) {
            raw->friends = list;
            raw->gotFriends = true;
        };
        c->account->connect();
        return c;
    }

    std::unique_ptr<Client> signedIn(const std::string& name) {
        auto c = client(name, name + "-pw");
        EXPECT_TRUE(waitFor([&] { return c->gotFriends || !c->failures.empty(); }));
        EXPECT_TRUE(c->connected) << (c->failures.empty() ? "" : c->failures.front());
        return c;
    }

    std::shared_ptr<zv::OnlineMatch> host(Client& c) {
        std::shared_ptr<zv::OnlineMatch> match;
        std::string error = "no answer";
        c.account->hostMatch([&](std::shared_ptr<zv::OnlineMatch> m, const std::string& e) {
            match = std::move(m);
            error = e;
        });
        EXPECT_TRUE(waitFor([&] { return match || error != "no answer"; }));
        EXPECT_TRUE(match) << error;
        return match;
    }
};

struct Heard {
    std::vector<std::string> connected, disconnected, problems;
    std::vector<std::pair<std::string, NetMessage>> messages;
    void listen(zv::GameCenterLink& link) {
        link.onPeerConnected = [this](const std::string& p) { connected.push_back(p); };
        link.onPeerDisconnected = [this](const std::string& p) { disconnected.push_back(p); };
        link.onProblem = [this](const std::string& t) { problems.push_back(t); };
        link.onMessage = [this](const std::string& p, const NetMessage& m) { messages.emplace_back(p, m); };
    }
};

TEST_F(OnlineServerTest, SignInFailuresSayWhatWentWrong) {
    struct Case {
        const char* name;
        const char* password;
        bool trustTestCa;
        std::string_view text;
    } cases[] = {
        {"ann", "wrong", true, zv::kOnlineWrongPasswordText},
        {"nobody", "x", true, zv::kOnlineWrongPasswordText},
        {"ann", "ann-pw", false, zv::kOnlineUntrustedCertificateText},
    };
    for (const Case& c : cases) {
        auto one = client(c.name, c.password, c.trustTestCa);
        ASSERT_TRUE(waitFor([&] { return !one->failures.empty(); })) << c.name;
        EXPECT_EQ(one->failures, std::vector<std::string>{std::string(c.text)}) << c.name << " " << c.password;
        EXPECT_FALSE(one->connected);
    }
    auto good = signedIn("ann");
    EXPECT_EQ(good->friends, (std::vector<std::string>{"bo@localhost", "cy@localhost"}));
}

TEST_F(OnlineServerTest, HostInvitesFriendWhoAcceptsAndMessagesFlowBothWays) {
    auto ann = signedIn("ann");
    auto bo = signedIn("bo");
    auto match = host(*ann);
    ASSERT_TRUE(match);
    auto hostLink = zv::GameCenterLink::make(match);
    Heard hostHeard;
    hostHeard.listen(*hostLink);

    ann->account->invite(match, "bo@localhost", "Join my Zanvik Cards poker table!");
    ASSERT_TRUE(waitFor([&] { return !bo->invitations.empty(); }));
    EXPECT_EQ(bo->invitations[0].from, "ann@localhost");
    EXPECT_EQ(bo->invitations[0].reason, "Join my Zanvik Cards poker table!");

    std::shared_ptr<zv::OnlineMatch> guestMatch;
    std::string error = "no answer";
    bo->account->accept(bo->invitations[0], [&](std::shared_ptr<zv::OnlineMatch> m, const std::string& e) {
        guestMatch = std::move(m);
        error = e;
    });
    ASSERT_TRUE(waitFor([&] { return guestMatch || error != "no answer"; }));
    ASSERT_TRUE(guestMatch) << error;
    auto guestLink = zv::GameCenterLink::make(guestMatch);
    Heard guestHeard;
    guestHeard.listen(*guestLink);
    // The guest knows the host by the host's real address from the start.
    ASSERT_EQ(guestLink->players().count("ann@localhost"), 1u);
    ASSERT_TRUE(waitFor([&] { return !hostHeard.connected.empty(); }));
    EXPECT_EQ(hostHeard.connected, std::vector<std::string>{"bo@localhost"});

    guestLink->send(NetMessage{net::Hello{"Bo"}}, "ann@localhost");
    ASSERT_TRUE(waitFor([&] { return !hostHeard.messages.empty(); }));
    EXPECT_EQ(hostHeard.messages[0].first, "bo@localhost");
    EXPECT_EQ(hostHeard.messages[0].second, NetMessage{net::Hello{"Bo"}});

    // The round trip of an action: guest → host → guest.
    hostLink->onMessage = [&](const std::string& peer, const NetMessage& m) { hostLink->send(m, peer); };
    constexpr int kRounds = 20;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRounds; ++i) {
        const std::size_t before = guestHeard.messages.size();
        guestLink->send(NetMessage{net::Emote{i}}, "ann@localhost");
        ASSERT_TRUE(waitFor([&] { return guestHeard.messages.size() > before; }));
        EXPECT_EQ(guestHeard.messages.back().second, NetMessage{net::Emote{i}});
    }
    std::printf("[ online ] round trip through the server: %.2f ms on average over %d\n",
                static_cast<double>(timer.nsecsElapsed()) / 1e6 / kRounds, kRounds);

    // A message over the limit is refused before sending, with a reason.
    std::string refused;
    EXPECT_FALSE(guestMatch->send(std::string(zv::kOnlineMessageLimit + 1, 'x'),
                                  {zv::OnlinePlayer{"ann@localhost", "ann"}}, &refused));
    EXPECT_EQ(refused, zv::kOnlineTooLargeText);

    guestLink->disconnect();
    ASSERT_TRUE(waitFor([&] { return !hostHeard.disconnected.empty(); }));
    EXPECT_EQ(hostHeard.disconnected, std::vector<std::string>{"bo@localhost"});
    EXPECT_TRUE(hostHeard.problems.empty());
    hostLink->disconnect();
}

TEST_F(OnlineServerTest, DeclinedInvitationReachesTheHostAndStrangersCannotJoin) {
    auto ann = signedIn("ann");
    auto cy = signedIn("cy");
    auto match = host(*ann);
    ASSERT_TRUE(match);
    ann->account->invite(match, "cy@localhost", "Join my Zanvik Cards poker table!");
    ASSERT_TRUE(waitFor([&] { return !cy->invitations.empty(); }));
    cy->account->decline(cy->invitations[0], "Not now");
    ASSERT_TRUE(waitFor([&] { return !ann->declined.empty(); }));
    EXPECT_EQ(ann->declined, std::vector<std::string>{"cy@localhost"});

    // bo was never invited: the members-only room turns him away.
    auto bo = signedIn("bo");
    std::shared_ptr<zv::OnlineMatch> guestMatch;
    std::string error = "no answer";
    bo->account->accept(zv::OnlineInvitation{cy->invitations[0].room, "ann@localhost", ""},
                        [&](std::shared_ptr<zv::OnlineMatch> m, const std::string& e) {
                            guestMatch = std::move(m);
                            error = e;
                        });
    ASSERT_TRUE(waitFor([&] { return guestMatch || error != "no answer"; }));
    EXPECT_FALSE(guestMatch);
    EXPECT_EQ(error, zv::kOnlineRoomFailedText);
    match->disconnect();
}

TEST_F(OnlineServerTest, DroppedConnectionFailsClearlyOnBothSides) {
    auto ann = signedIn("ann");
    auto bo = signedIn("bo");
    auto match = host(*ann);
    ASSERT_TRUE(match);
    auto hostLink = zv::GameCenterLink::make(match);
    Heard hostHeard;
    hostHeard.listen(*hostLink);
    ann->account->invite(match, "bo@localhost", "Join my Zanvik Cards poker table!");
    ASSERT_TRUE(waitFor([&] { return !bo->invitations.empty(); }));
    std::shared_ptr<zv::OnlineMatch> guestMatch;
    bo->account->accept(bo->invitations[0], [&](std::shared_ptr<zv::OnlineMatch> m, const std::string&) {
        guestMatch = std::move(m);
    });
    ASSERT_TRUE(waitFor([&] { return guestMatch != nullptr; }));
    auto guestLink = zv::GameCenterLink::make(guestMatch);
    Heard guestHeard;
    guestHeard.listen(*guestLink);
    ASSERT_TRUE(waitFor([&] { return !hostHeard.connected.empty(); }));

    // The guest's connection breaks without a goodbye.
    bo->account->drop();
    ASSERT_TRUE(waitFor([&] { return !guestHeard.disconnected.empty() && !bo->failures.empty(); }));
    EXPECT_EQ(guestHeard.problems, std::vector<std::string>{std::string(zv::kOnlineConnectionFailedText)});
    EXPECT_EQ(guestHeard.disconnected, std::vector<std::string>{"ann@localhost"});
    EXPECT_EQ(bo->failures, std::vector<std::string>{std::string(zv::kOnlineLostText)});
    // The server notices and the host sees the guest go.
    ASSERT_TRUE(waitFor([&] { return !hostHeard.disconnected.empty(); }));
    EXPECT_EQ(hostHeard.disconnected, std::vector<std::string>{"bo@localhost"});
}

}  // namespace
