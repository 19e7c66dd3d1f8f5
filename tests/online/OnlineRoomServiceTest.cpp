// Where tables are hosted: servers name their room service as they like
// ("rooms.localhost" here), and the account finds it in the server's
// service discovery; a room service in the settings stands in its place;
// a server without one lets the account join tables but not host them.
#include "ProsodyServer.h"

#include "platform/Xmpp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The two servers are static, so both tests share them, while each test signs in its own accounts.
// The helpers turn the account's callbacks into plain calls that wait for an answer.
struct RoomServiceTest : ::testing::Test {
    static inline std::unique_ptr<ProsodyServer> rooms;     // room service "rooms.localhost"
    static inline std::unique_ptr<ProsodyServer> noRooms;   // no room service at all

    static void SetUpTestSuite() {
        // The passwords follow the pattern name + "-pw", which signIn relies on to build its
        // settings.
        const std::map<std::string, std::string> accounts{{"ann", "ann-pw"}, {"bo", "bo-pw"}};
        const std::vector<std::pair<std::string, std::string>> friends{{"ann", "bo"}};
        ProsodyOptions named;
        named.roomService = "rooms.localhost";
        rooms = std::make_unique<ProsodyServer>(accounts, friends, named);
        ProsodyOptions none;
        // Cleared explicitly, so this server lacks a room service whatever the default of
        // ProsodyOptions is.
        none.roomService.clear();
        noRooms = std::make_unique<ProsodyServer>(accounts, friends, none);
    }
    static void TearDownTestSuite() {
        // Without the resets the static pointers would keep both servers until the program exits.
        rooms.reset();
        noRooms.reset();
    }
    void SetUp() override {
        // A problem with either server skips every test of the suite, as the skip happens before
        // the test body runs.
        for (const auto* server : {rooms.get(), noRooms.get()})
            if (!server->problem().empty()) GTEST_SKIP() << "Prosody could not start: " << server->problem();
    }

    // Collects what one account reports. It lives on the heap because the callbacks keep a raw
    // pointer to it, and returning the unique_ptr from signIn does not move the object.
    struct Signed {
        std::shared_ptr<zv::XmppAccount> account;
        bool connected = false;
        std::vector<std::string> failures;
        // No value means nothing was reported yet; an empty string is a report that there is no
        // room service.
        std::optional<std::string> roomService;
        std::vector<zv::OnlineInvitation> invitations;
    };

    // Polls the condition between short runs of the event loop, so callbacks delivered there can
    // change what it reads. A condition that already holds returns true without processing events;
    // after more than 20 s the result is false.
    static bool waitUntil(const std::function<bool()>& condition) {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > 20000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        return true;
    }

    static std::unique_ptr<Signed> signIn(ProsodyServer& server, const std::string& name,
                                          const std::string& roomService = {}) {
        auto s = std::make_unique<Signed>();
        zv::XmppSettings settings;
        settings.address = name + "@localhost";
        settings.password = name + "-pw";
        settings.server = "localhost";
        settings.port = server.port();
        settings.caFile = server.caFile();
        settings.roomService = roomService;
        s->account = zv::XmppAccount::make(settings);
        Signed* raw = s.get();
        // The callbacks are set before connect(), so no early report is lost.
        s->account->onConnected = [raw] { raw->connected = true; };
        s->account->onFailed = [raw](const std::string& text) { raw->failures.push_back(text); };
        s->account->onRoomService = [raw](const std::string& service) { raw->roomService = service; };
        s->account->onInvitation = [raw](const zv::OnlineInvitation& i) { raw->invitations.push_back(i); };
        s->account->connect();
        // The room service may be reported before the sign-in completes.
        EXPECT_TRUE(waitUntil([raw] { return (raw->connected && raw->roomService.has_value()) || !raw->failures.empty(); }));
        // After a timeout the failures may be empty, so front() is read only when there is one.
        EXPECT_TRUE(raw->connected) << (raw->failures.empty() ? "" : raw->failures.front());
        return s;
    }

    // Hosts a match: the match, or nothing and the reason.
    static std::pair<std::shared_ptr<zv::OnlineMatch>, std::string> host(Signed& s) {
        std::shared_ptr<zv::OnlineMatch> match;
        // A marker for "not answered yet": success sets match and a failure replaces this text, so
        // either one ends the wait below.
        std::string error = "no answer";
        s.account->hostMatch([&](std::shared_ptr<zv::OnlineMatch> m, const std::string& e) {
            match = std::move(m);
            error = e;
        });
        EXPECT_TRUE(waitUntil([&] { return match || error != "no answer"; }));
        return {match, error};
    }
};

TEST_F(RoomServiceTest, TheRoomServiceIsFoundInTheServersServiceDiscoveryOrTakenFromTheSettings) {
    struct Case {
        const char* setting;
        const char* found;    // what the account reports
        bool hosts;
    } cases[] = {
        {"", "rooms.localhost", true},
        {"rooms.localhost", "rooms.localhost", true},
        // The setting wins over discovery, even where it names nothing.
        {"conference.localhost", "conference.localhost", false},
    };
    for (const Case& c : cases) {
        auto ann = signIn(*rooms, "ann", c.setting);
        // Comparing optionals makes a missing report fail the check instead of being read as a
        // name.
        EXPECT_EQ(ann->roomService, std::optional<std::string>(c.found)) << c.setting;
        auto [match, error] = host(*ann);
        EXPECT_EQ(match != nullptr, c.hosts) << c.setting << ": " << error;
        if (!c.hosts) {
            EXPECT_EQ(error, zv::kOnlineRoomFailedText) << c.setting;
        }
        // The "conference.localhost" case ends here: its setting is reported as given, but hosting
        // fails, so there is no table to invite to.
        if (!match) continue;

        // A friend on the same server is invited into the found service's
        // room and joins it.
        auto bo = signIn(*rooms, "bo");
        ann->account->invite(match, "bo@localhost", "Join my Zanvik Cards poker table!");
        ASSERT_TRUE(waitUntil([&] { return !bo->invitations.empty(); })) << c.setting;
        EXPECT_NE(bo->invitations[0].room.find("@rooms.localhost"), std::string::npos) << bo->invitations[0].room;
        std::shared_ptr<zv::OnlineMatch> joined;
        std::string joinError = "no answer";
        bo->account->accept(bo->invitations[0], [&](std::shared_ptr<zv::OnlineMatch> m, const std::string& e) {
            joined = std::move(m);
            joinError = e;
        });
        // A refusal ends the wait too, so the next check can show its reason at once.
        ASSERT_TRUE(waitUntil([&] { return joined || joinError != "no answer"; }));
        ASSERT_TRUE(joined) << joinError;
        // The guest's list holds the host alone, not the guest himself.
        EXPECT_EQ(joined->players(), (std::vector<zv::OnlinePlayer>{{"ann@localhost", "ann"}}));
        joined->disconnect();
        match->disconnect();
    }
}

TEST_F(RoomServiceTest, WithoutARoomServiceTablesCannotBeHostedAndSaySo) {
    auto ann = signIn(*noRooms, "ann");
    // The expected value is a reported empty string, which differs from an optional without a
    // value.
    EXPECT_EQ(ann->roomService, std::optional<std::string>(""));
    auto [match, error] = host(*ann);
    EXPECT_FALSE(match);
    // This text tells a server without a room service apart from a named service that fails, which
    // gives kOnlineRoomFailedText in the test above.
    EXPECT_EQ(error, zv::kOnlineNoRoomServiceText);
}

}  // namespace
