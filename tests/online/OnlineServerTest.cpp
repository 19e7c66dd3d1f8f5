// The online account and link against a Prosody server of the test's own:
// sign-in failures, hosting, inviting, accepting, declining, messages both
// ways through the room, a lost connection on both sides, invitations that
// cannot be delivered, and a stranger who poses as a friend's table.
#include "ProsodyServer.h"
#include "StrangerClient.h"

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
    std::vector<std::pair<std::string, std::string>> undelivered;  // friend, text
    std::vector<std::string> friends;
    bool gotFriends = false;
    std::optional<std::string> roomService;
};

struct OnlineServerTest : ::testing::Test {
    static inline std::unique_ptr<ProsodyServer> server;

    static void SetUpTestSuite() {
        server = std::make_unique<ProsodyServer>(
            std::map<std::string, std::string>{{"ann", "ann-pw"}, {"bo", "bo-pw"}, {"cy", "cy-pw"}, {"eve", "eve-pw"}},
            std::vector<std::pair<std::string, std::string>>{
                {"ann", "bo"}, {"ann", "cy"}, {"ann", "dan@elsewhere.test"}});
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
        c->account->onInvitationFailed = [raw](const std::string& who, const std::string& text) {
            raw->undelivered.emplace_back(who, text);
        };
        c->account->onRoomService = [raw](const std::string& service) { raw->roomService = service; };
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
    // A link can outlive the test's Heard (it reports its peers leaving as
    // the test ends): the handlers go quiet once Heard is gone.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    void listen(zv::GameCenterLink& link) {
        const std::weak_ptr<int> w = alive;
        link.onPeerConnected = [this, w](const std::string& p) { if (!w.expired()) connected.push_back(p); };
        link.onPeerDisconnected = [this, w](const std::string& p) { if (!w.expired()) disconnected.push_back(p); };
        link.onProblem = [this, w](const std::string& t) { if (!w.expired()) problems.push_back(t); };
        link.onMessage = [this, w](const std::string& p, const NetMessage& m) {
            if (!w.expired()) messages.emplace_back(p, m);
        };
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
    EXPECT_EQ(good->friends, (std::vector<std::string>{"bo@localhost", "cy@localhost", "dan@elsewhere.test"}));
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

// A client that is not on Ann's roster writes an invitation that names Bo
// as the inviter and sends it straight from its own address: only a room
// writes an inviter's address that can be believed, so Ann hears nothing.
TEST_F(OnlineServerTest, AStrangersInvitationNamingAFriendIsIgnored) {
    auto ann = signedIn("ann");
    StrangerClient eve("eve@localhost", "eve-pw", "phone", "localhost", server->port(), server->caFile());
    ASSERT_TRUE(eve.waitConnected());
    const std::string forgeries[] = {
        // From the stranger's own address, as if it were a room.
        "<message to='ann@localhost/zanvik'><x xmlns='http://jabber.org/protocol/muc#user'>"
        "<invite from='bo@localhost/phone'><reason>Join my Zanvik Cards poker table!</reason></invite></x></message>",
        // To the bare address, with the inviter given bare.
        "<message to='ann@localhost'><x xmlns='http://jabber.org/protocol/muc#user'>"
        "<invite from='bo@localhost'/></x></message>",
    };
    for (const std::string& forgery : forgeries) eve.send(forgery);
    // Ann's client has answered a stanza sent after them, so it has read them.
    ASSERT_TRUE(eve.roundTrip("ann@localhost/zanvik"));
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(ann->invitations.empty()) << ann->invitations[0].room << " from " << ann->invitations[0].from;

    // A real invitation from Bo's table still reaches her.
    auto bo = signedIn("bo");
    auto match = host(*bo);
    ASSERT_TRUE(match);
    bo->account->invite(match, "ann@localhost", "Join my Zanvik Cards poker table!");
    ASSERT_TRUE(waitFor([&] { return !ann->invitations.empty(); }));
    EXPECT_EQ(ann->invitations[0].from, "bo@localhost");
    EXPECT_NE(ann->invitations[0].room.find("@conference.localhost"), std::string::npos) << ann->invitations[0].room;
    match->disconnect();
}

// An invitation that got through some other way, naming the stranger's own
// address as the room: Ann does not join it, so a second connection of the
// stranger that would answer as the room, with an occupant claiming to be
// Bo, hears nothing from her.
TEST_F(OnlineServerTest, AMatchIsJoinedOnlyInARoomOfATrustedService) {
    auto ann = signedIn("ann");
    ASSERT_TRUE(waitFor([&] { return ann->roomService.has_value(); }));
    // One connection stands where Ann's presence to the "room" goes, the
    // other speaks as the occupant "bo".
    StrangerClient eveAsRoom("eve@localhost", "eve-pw", "ann@localhost", "localhost", server->port(), server->caFile());
    StrangerClient eveAsBo("eve@localhost", "eve-pw", "bo", "localhost", server->port(), server->caFile());
    ASSERT_TRUE(eveAsRoom.waitConnected() && eveAsBo.waitConnected());

    std::shared_ptr<zv::OnlineMatch> joined;
    std::string error = "no answer";
    ann->account->accept(zv::OnlineInvitation{"eve@localhost", "bo@localhost", ""},
                         [&](std::shared_ptr<zv::OnlineMatch> m, const std::string& e) {
                             joined = std::move(m);
                             error = e;
                         });
    ASSERT_TRUE(waitFor([&] {
        return error != "no answer" ||
               eveAsRoom.waitFor({"<presence", "ann@localhost/zanvik"}, std::chrono::milliseconds(1));
    }));
    if (error == "no answer") {
        // Ann's presence arrived: the stranger answers as a room would.
        eveAsBo.send("<presence to='ann@localhost/zanvik'><x xmlns='http://jabber.org/protocol/muc#user'>"
                     "<item affiliation='owner' role='moderator' jid='bo@localhost/phone'/></x></presence>");
        ASSERT_TRUE(eveAsBo.roundTrip("ann@localhost/zanvik"));
        eveAsRoom.send("<presence to='ann@localhost/zanvik'><x xmlns='http://jabber.org/protocol/muc#user'>"
                       "<item affiliation='member' role='participant' jid='ann@localhost/zanvik'/>"
                       "<status code='110'/></x></presence>");
        ASSERT_TRUE(waitFor([&] { return error != "no answer"; }));
    }
    EXPECT_FALSE(joined) << "joined with " << (joined ? joined->players().size() : 0) << " players";
    EXPECT_EQ(error, zv::kOnlineRoomFailedText);
    EXPECT_FALSE(eveAsRoom.waitFor({"<presence", "ann@localhost/zanvik"}, std::chrono::milliseconds(1)));
}

// Dan's server cannot be reached: the invitation's failure comes back to
// the host as the error of her own question to that server. The table
// stays up.
TEST_F(OnlineServerTest, AnInvitationThatCannotReachTheFriendsServerComesBackAsAFailure) {
    auto ann = signedIn("ann");
    auto match = host(*ann);
    ASSERT_TRUE(match);
    auto hostLink = zv::GameCenterLink::make(match);
    Heard hostHeard;
    hostHeard.listen(*hostLink);
    ann->account->invite(match, "dan@elsewhere.test", "Join my Zanvik Cards poker table!");
    ann->account->invite(match, "not an address", "Join my Zanvik Cards poker table!");
    ASSERT_TRUE(waitFor([&] { return ann->undelivered.size() >= 2; }));
    const std::vector<std::pair<std::string, std::string>> expected{
        {"not an address", std::string(zv::kOnlineInviteRefusedText)},
        {"dan@elsewhere.test", std::string(zv::kOnlineInviteUnreachableText)},
    };
    EXPECT_EQ(ann->undelivered, expected);

    // Bo, a friend on this server, is invited and joins the same table.
    auto bo = signedIn("bo");
    ann->account->invite(match, "bo@localhost", "Join my Zanvik Cards poker table!");
    ASSERT_TRUE(waitFor([&] { return !bo->invitations.empty(); }));
    std::shared_ptr<zv::OnlineMatch> guestMatch;
    bo->account->accept(bo->invitations[0], [&](std::shared_ptr<zv::OnlineMatch> m, const std::string&) {
        guestMatch = std::move(m);
    });
    ASSERT_TRUE(waitFor([&] { return guestMatch != nullptr && !hostHeard.connected.empty(); }));
    EXPECT_TRUE(hostHeard.problems.empty());
    EXPECT_EQ(ann->undelivered.size(), 2u);
    guestMatch->disconnect();
    hostLink->disconnect();
}

// An invitation that waited too long is withdrawn: the friend is no longer
// a member, so accepting it afterwards finds the table closed to them.
TEST_F(OnlineServerTest, AWithdrawnInvitationNoLongerLetsTheFriendIn) {
    auto ann = signedIn("ann");
    auto bo = signedIn("bo");
    auto cy = signedIn("cy");
    auto match = host(*ann);
    ASSERT_TRUE(match);
    ann->account->invite(match, "cy@localhost", "Join my Zanvik Cards poker table!");
    ASSERT_TRUE(waitFor([&] { return !cy->invitations.empty(); }));
    ann->account->withdraw(match, "cy@localhost");
    // The room takes Ann's stanzas in order: once Bo has the invitation sent
    // after the withdrawal, the withdrawal has been made.
    ann->account->invite(match, "bo@localhost", "Join my Zanvik Cards poker table!");
    ASSERT_TRUE(waitFor([&] { return !bo->invitations.empty(); }));
    std::shared_ptr<zv::OnlineMatch> late;
    std::string error = "no answer";
    cy->account->accept(cy->invitations[0], [&](std::shared_ptr<zv::OnlineMatch> m, const std::string& e) {
        late = std::move(m);
        error = e;
    });
    ASSERT_TRUE(waitFor([&] { return late || error != "no answer"; }));
    EXPECT_FALSE(late);
    EXPECT_EQ(error, zv::kOnlineRoomFailedText);
    match->disconnect();
}

}  // namespace
