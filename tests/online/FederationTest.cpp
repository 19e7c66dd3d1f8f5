// Online play across two federating servers, never on this machine's real
// network: the program re-executes itself inside a private network and
// mount namespace (unshare -n -m, as root) with only the loopback
// interface, where a.test (127.0.0.2, with the room service
// conference.a.test) and b.test (127.0.0.3, with none) each run a Prosody of
// the test's own, find each other through a hosts file bound over
// /etc/hosts, and talk over TLS checked against the test's authority.
//
// Ann on a.test hosts a poker table and invites Bo on b.test, a friend on
// both rosters; Bo's account can join tables but not host them, and joins
// hers; they play, and the round trip of Bo's poker actions through both
// servers is printed. Eve, a stranger on b.test, forges an invitation from
// Ann to Bo; Bo never hears of it.
//
// Exits 77 (skipped), with the reason, where the machine does not permit
// private namespaces or lacks what the test needs.
#include "ProsodyServer.h"
#include "StrangerClient.h"

#include "holdem/session/GuestLobby.h"
#include "holdem/session/OnlineModel.h"
#include "holdem/session/RemoteTable.h"
#include "holdem/session/TableHost.h"
#include "net/GameCenter.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/SecretStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/StatsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace zv;

constexpr const char* kInNamespace = "ZVC_IN_NAMESPACE";
constexpr int kSkipped = 77;

// Runs a program inside the namespace; false with what it said when it fails.
bool runTool(const QString& program, const QStringList& arguments, std::string* problem) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    *problem = (program + " " + arguments.join(' ') + ": ").toStdString() + process.readAll().toStdString();
    return false;
}

// Whether this process may make a network and mount namespace: tried in a
// child, so this one stays as it is.
std::string namespaceProblem() {
    if (::geteuid() != 0) return "private network namespaces need root here (the test runs as uid " +
                                  std::to_string(::geteuid()) + ")";
    const pid_t child = ::fork();
    if (child < 0) return "could not fork to try unshare";
    if (child == 0) ::_exit(::unshare(CLONE_NEWNET | CLONE_NEWNS) == 0 ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "private network namespaces are not permitted here (unshare -n -m failed)";
    return {};
}

std::string missingTool() {
    for (const char* tool : {"unshare", "ip", "mount", "prosody", "prosodyctl", "openssl"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool),
                                           {"/usr/sbin", "/usr/bin", "/sbin", "/bin", "/usr/local/bin"})
                .isEmpty())
            return std::string(tool) + " is not installed";
    return {};
}

// The namespace's network: the loopback interface with both servers'
// addresses, and the names of the two domains in a hosts file of its own.
struct PrivateNetwork {
    QTemporaryDir dir;
    std::string problem;
    PrivateNetwork() {
        std::string* p = &problem;
        const QString hosts = dir.filePath("hosts");
        const QString resolver = dir.filePath("resolv.conf");
        QFile file(hosts);
        if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) {
            problem = "no temporary folder for the hosts file";
            return;
        }
        file.write("127.0.0.1 localhost\n127.0.0.2 a.test conference.a.test\n127.0.0.3 b.test\n");
        file.close();
        // No name server: what the hosts file does not name does not exist.
        QFile none(resolver);
        if (!none.open(QIODevice::WriteOnly)) {
            problem = "no temporary folder for the resolver";
            return;
        }
        none.write("nameserver 127.0.0.1\n");
        none.close();
        (void)(runTool("ip", {"link", "set", "lo", "up"}, p) &&
               runTool("ip", {"addr", "add", "127.0.0.2/8", "dev", "lo"}, p) &&
               runTool("ip", {"addr", "add", "127.0.0.3/8", "dev", "lo"}, p) &&
               runTool("mount", {"--bind", hosts, "/etc/hosts"}, p) &&
               runTool("mount", {"--bind", resolver, "/etc/resolv.conf"}, p));
    }
};

// One person: their preferences, stores, secret store and online service.
struct Person {
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    MemorySecretStore secrets;
    SettingsStore settings{*prefs};
    StatsStore stats{*prefs};
    std::unique_ptr<ProgressStore> progress;
    std::unique_ptr<GameCenter> center;
    std::unique_ptr<OnlineModel> model;
};

struct FederationTest : ::testing::Test {
    static inline std::unique_ptr<PrivateNetwork> network;
    static inline std::shared_ptr<TestAuthority> authority;
    static inline std::unique_ptr<ProsodyServer> a;
    static inline std::unique_ptr<ProsodyServer> b;
    ManualScheduler clock;

    static void SetUpTestSuite() {
        network = std::make_unique<PrivateNetwork>();
        if (!network->problem.empty()) return;
        authority = std::make_shared<TestAuthority>();
        ProsodyOptions onA;
        onA.domain = "a.test";
        onA.address = "127.0.0.2";
        onA.port = 5222;
        onA.roomService = "conference.a.test";
        onA.federates = true;
        onA.authority = authority;
        using Friends = std::vector<std::pair<std::string, std::string>>;
        a = std::make_unique<ProsodyServer>(std::map<std::string, std::string>{{"ann", "ann-pw"}},
                                            Friends{{"ann", "bo@b.test"}, {"ann", "cy@c.test"}}, onA);
        ProsodyOptions onB = onA;
        onB.domain = "b.test";
        onB.address = "127.0.0.3";
        onB.roomService.clear();
        b = std::make_unique<ProsodyServer>(std::map<std::string, std::string>{{"bo", "bo-pw"}, {"eve", "eve-pw"}},
                                            Friends{{"bo", "ann@a.test"}}, onB);
    }
    static void TearDownTestSuite() {
        for (auto* server : {a.get(), b.get()})
            // The servers' logs where the test failed, or where asked for
            // (ZVC_PROSODY_LOG names a level).
            if (server &&
                (::testing::UnitTest::GetInstance()->failed_test_count() > 0 || std::getenv("ZVC_PROSODY_LOG")))
                std::printf("--- %s\n%s\n", server->domain().c_str(), server->log().c_str());
        a.reset();
        b.reset();
        network.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(network->problem.empty()) << network->problem;
        ASSERT_TRUE(a->problem().empty()) << "a.test: " << a->problem();
        ASSERT_TRUE(b->problem().empty()) << "b.test: " << b->problem();
    }
    // Reports still queued for the links run while the clock they use exists.
    void TearDown() override {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            clock.advance(0.05);
        }
    }

    // Runs the network's answers and moves the manual clock on, until the
    // condition holds or 60 s have passed (the servers meet on first use).
    bool waitFor(const std::function<bool()>& condition, const std::function<void()>& each = {}) {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > 60000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            clock.advance(0.05);
            if (each) each();
            QThread::usleep(500);
        }
        return true;
    }

    std::unique_ptr<Person> person(const std::string& name, const std::string& domain) {
        auto p = std::make_unique<Person>();
        p->progress = std::make_unique<ProgressStore>(*p->prefs, clock, QTimeZone::utc());
        p->settings.setMultiplayerName(QString::fromStdString(name));
        const std::string address = name + "@" + domain;
        p->prefs->setString(GameCenter::kAddressKey, QString::fromStdString(address));
        p->prefs->setString(GameCenter::kServerKey, QString::fromStdString(domain));
        p->prefs->setInteger(GameCenter::kPortKey, 5222);
        p->prefs->setString(GameCenter::kAuthorityKey, QString::fromStdString(authority->caFile()));
        p->secrets.write(address, name + "-pw", nullptr);
        GameCenterServices services;
        services.preferences = p->prefs.get();
        services.secrets = &p->secrets;
        p->center = std::make_unique<GameCenter>(services);
        return p;
    }

    OnlineModelServices services(Person& p) {
        OnlineModelServices s;
        s.center = p.center.get();
        s.settings = &p.settings;
        s.scheduler = &clock;
        s.host.table = TableServices{&p.settings, &p.stats, p.progress.get(), &clock, {}, {}};
        s.guest = RemoteTableServices{&p.stats, p.progress.get(), &clock};
        return s;
    }
};

PokerAction carefulAction(const TableState& state) {
    const OptionsInfo options = state.options.value_or(OptionsInfo{});
    return options.canCheck ? PokerAction::check() : PokerAction::fold();
}

TEST_F(FederationTest, AFriendOnTheOtherServerIsInvitedAndPlays) {
    auto ann = person("ann", "a.test");
    auto bo = person("bo", "b.test");
    ASSERT_TRUE(waitFor([&] { return ann->center->signedIn() && bo->center->signedIn(); }))
        << ann->center->problemText().toStdString() << " / " << bo->center->problemText().toStdString();
    ASSERT_TRUE(waitFor([&] { return !ann->center->friends().empty() && !bo->center->friends().empty(); }));
    EXPECT_EQ(ann->center->friends(), (std::vector<std::string>{"bo@b.test", "cy@c.test"}));
    // Ann hosts on her server's room service; Bo's server has none, so his
    // account can join tables but not host them.
    ASSERT_TRUE(waitFor([&] { return !ann->center->hostingService().empty() && bo->center->cannotHost(); }));
    EXPECT_EQ(ann->center->hostingService(), "conference.a.test");

    ann->model = std::make_unique<OnlineModel>(std::nullopt, std::vector<std::string>{}, services(*ann));
    clock.runDue();
    ASSERT_TRUE(ann->model->sheet());
    // Cy's server does not exist: that invitation comes back undelivered.
    ann->model->play({"bo@b.test", "cy@c.test"});
    ASSERT_TRUE(waitFor([&] { return ann->model->host() != nullptr || ann->model->failed(); }))
        << ann->model->failedText().toStdString();
    TableHost* host = ann->model->host();
    ASSERT_NE(host, nullptr) << ann->model->failedText().toStdString();

    ASSERT_TRUE(waitFor([&] { return bo->center->invited(); }));
    EXPECT_EQ(bo->center->invitationFrom(), "ann@a.test");
    bo->center->acceptInvitation();
    bo->model = std::make_unique<OnlineModel>(bo->center->takeAcceptedInvite(), std::vector<std::string>{},
                                              services(*bo));
    ASSERT_TRUE(waitFor([&] { return bo->model->lobby() != nullptr || bo->model->failed(); }));
    ASSERT_NE(bo->model->lobby(), nullptr) << bo->model->failedText().toStdString();
    ASSERT_TRUE(waitFor([&] { return host->guests().size() == 1 && bo->model->lobby()->lobby().has_value(); }));
    EXPECT_EQ(host->guests()[0].id, "bo@b.test");
    ASSERT_TRUE(waitFor([&] { return ann->model->awaitedFriends().empty(); }));  // Bo joined, Cy's failed
    EXPECT_EQ(ann->model->notices(),
              QStringList{"The invitation to cy@c.test could not be delivered: their server could not be reached."});
    host->start();
    ASSERT_TRUE(waitFor([&] { return host->session() && bo->model->lobby()->table(); }));
    TableSession* session = host->session();
    RemoteTable* table = bo->model->lobby()->table();

    // Bo acts whenever a fresh state asks him to; the round trip of an
    // action ends with the first state that comes back after it.
    std::vector<double> roundTrips;
    QElapsedTimer sinceAction;
    bool waiting = false;
    bool fresh = false;
    QObject::connect(table, &TableDriver::stateChanged, table, [&] {
        if (waiting) roundTrips.push_back(static_cast<double>(sinceAction.nsecsElapsed()) / 1e6);
        waiting = false;
        fresh = true;
    });
    const bool played = waitFor([&] { return table->state().handNumber >= 4 && roundTrips.size() >= 10; }, [&] {
        if (session->state().phase.kind == PhaseInfo::Kind::myTurn) session->act(carefulAction(session->state()));
        if (!fresh || waiting || table->state().phase.kind != PhaseInfo::Kind::myTurn) return;
        fresh = false;
        sinceAction.start();
        waiting = true;
        table->act(carefulAction(table->state()));
    });
    ASSERT_TRUE(played) << "hand " << table->state().handNumber << ", " << roundTrips.size() << " actions";
    std::sort(roundTrips.begin(), roundTrips.end());
    std::printf("[ online ] poker action round trip across two federating servers: median %.1f ms, min %.1f, "
                "max %.1f over %zu\n",
                roundTrips[roundTrips.size() / 2], roundTrips.front(), roundTrips.back(), roundTrips.size());
    EXPECT_TRUE(host->warning() == std::nullopt);

    table->stop();
    ASSERT_TRUE(waitFor([&] { return !session->vacated().empty(); }));
    bo->model->leave();
    ann->model->leave();
}

TEST_F(FederationTest, AStrangerOnTheOtherServerForgesAnInvitationAndIsIgnored) {
    auto bo = person("bo", "b.test");
    ASSERT_TRUE(waitFor([&] { return bo->center->signedIn() && !bo->center->friends().empty(); }))
        << bo->center->problemText().toStdString();
    StrangerClient eve("eve@b.test", "eve-pw", "phone", "b.test", 5222, authority->caFile());
    ASSERT_TRUE(eve.waitConnected());
    // Straight from Eve's own address, naming Ann as the inviter.
    eve.send("<message to='bo@b.test/zanvik'><x xmlns='http://jabber.org/protocol/muc#user'>"
             "<invite from='ann@a.test/zanvik'><reason>Join my Zanvik Cards poker table!</reason></invite>"
             "</x></message>");
    // Bo's client has answered a stanza sent after it, so it has read it.
    ASSERT_TRUE(eve.roundTrip("bo@b.test/zanvik"));
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(bo->center->invited()) << bo->center->invitationFrom().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv(kInNamespace)) {
        std::string reason = missingTool();
        if (reason.empty()) reason = namespaceProblem();
        if (!reason.empty()) {
            std::printf("SKIPPED: %s\n", reason.c_str());
            return kSkipped;
        }
        // Again, inside a network and mount namespace of its own.
        char self[4096] = {};
        const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
        if (length <= 0) {
            std::printf("SKIPPED: could not find this program's own file\n");
            return kSkipped;
        }
        ::setenv(kInNamespace, "1", 1);
        std::vector<char*> arguments{const_cast<char*>("unshare"), const_cast<char*>("-n"), const_cast<char*>("-m"),
                                     const_cast<char*>("--"), self};
        for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
        arguments.push_back(nullptr);
        std::fflush(stdout);
        ::execvp("unshare", arguments.data());
        std::printf("SKIPPED: could not run unshare\n");
        return kSkipped;
    }
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    auto preferences = Preferences::temporary();
    Preferences::setStandardForTesting(preferences.get());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
