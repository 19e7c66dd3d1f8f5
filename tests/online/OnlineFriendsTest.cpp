// Friends online end to end against a Prosody server of the test's own: two
// programs' root views whose online accounts are friends. Each sees the
// other in the friends model (with the picture of their vCard); Ann ticks
// Bo and invites him; Bo accepts from his notification, which opens online
// play as a guest; both reach the same table.
#include "ProsodyServer.h"

#include "app/RootView.h"
#include "app/online/FriendsModel.h"
#include "holdem/session/GuestLobby.h"
#include "holdem/session/OnlineModel.h"
#include "holdem/session/RemoteTable.h"
#include "holdem/session/SavedPokerGame.h"
#include "holdem/session/TableHost.h"
#include "net/GameCenter.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/SecretStore.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/StatsStore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace zv;

// One server serves the whole suite, while each test gets its own manual clock. The programs a
// test makes hold pointers to that clock and are locals of the test body, so they are gone before
// TearDown runs and before the clock is destroyed.
struct OnlineFriendsTest : ::testing::Test {
    static inline std::unique_ptr<ProsodyServer> server;
    ManualScheduler clock;

    // One copy of the program: its stores, online service and root view.
    struct Program {
        // Members are destroyed in reverse order, so the order here matters: the folder outlives
        // the stores that were given paths in it, prefs exists before the stores built from it,
        // and root, which is handed pointers to the others, goes first.
        QTemporaryDir folder;
        std::unique_ptr<Preferences> prefs = Preferences::temporary();
        MemorySecretStore secrets;
        SettingsStore settings{*prefs};
        CardGameStore cardGames{*prefs};
        StatsStore stats{*prefs};
        std::unique_ptr<ProgressStore> progress;
        std::unique_ptr<SavedGames> saved;
        std::unique_ptr<SavedPokerStore> savedPoker;
        std::unique_ptr<ReplayStore> replays;
        std::unique_ptr<GameCenter> center;
        std::unique_ptr<RootView> root;
    };

    static void SetUpTestSuite() {
        // One pair is enough for both directions: the test waits for Ann's and Bo's friend lists
        // alike to fill.
        server = std::make_unique<ProsodyServer>(
            std::map<std::string, std::string>{{"ann", "ann-pw"}, {"bo", "bo-pw"}},
            std::vector<std::pair<std::string, std::string>>{{"ann", "bo"}});
    }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override {
        // Skipping here leaves out the test body, but GoogleTest still calls TearDown, which
        // therefore must not rely on the shared scheduler having been set.
        if (!server->problem().empty()) GTEST_SKIP() << "Prosody could not start: " << server->problem();
        // The shared scheduler now points at a member of this fixture, so TearDown has to clear it
        // before the clock goes away.
        Scheduler::setShared(&clock);
    }
    void TearDown() override {
        // Twenty rounds of 0.05 s move the manual clock on by one second in all, so that work
        // still queued runs while the clock exists and is still the shared one.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            clock.advance(0.05);
        }
        Scheduler::setShared(nullptr);
    }

    // The limit of 30 s is real time, but the manual clock gains 0.05 s in each round that may
    // take only a millisecond or so, so timers on it fire far sooner than they would for a player.
    // A condition that already holds returns true at once, without any events being processed.
    bool waitFor(const std::function<bool()>& condition) {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > 30000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            clock.advance(0.05);
            QThread::usleep(500);
        }
        return true;
    }

    std::unique_ptr<Program> program(const std::string& name, const std::string& password) {
        auto p = std::make_unique<Program>();
        // These stores take the fixture's clock or a path in the folder, so they can't be default
        // members like the others and are made here, before the root view that gets pointers to
        // them.
        p->progress = std::make_unique<ProgressStore>(*p->prefs, clock, QTimeZone::utc());
        p->saved = std::make_unique<SavedGames>(p->folder.filePath(QStringLiteral("saved-games.json")), clock);
        p->savedPoker = std::make_unique<SavedPokerStore>(p->folder.filePath(QStringLiteral("saved-poker.json")), clock);
        p->replays = std::make_unique<ReplayStore>(p->folder.filePath(QStringLiteral("Replays")));
        p->settings.setPlayerName(QString::fromStdString(name));
        p->settings.setMultiplayerName(QString::fromStdString(name));
        // Address, server, port, authority and password are all stored before the GameCenter is
        // made. The test never asks for a sign-in, it only waits for one, so the account must be
        // complete by then.
        p->prefs->setString(GameCenter::kAddressKey, QString::fromStdString(name + "@localhost"));
        p->prefs->setString(GameCenter::kServerKey, "localhost");
        p->prefs->setInteger(GameCenter::kPortKey, server->port());
        p->prefs->setString(GameCenter::kAuthorityKey, QString::fromStdString(server->caFile()));
        p->secrets.write(name + "@localhost", password, nullptr);
        GameCenterServices centerServices;
        centerServices.preferences = p->prefs.get();
        centerServices.secrets = &p->secrets;
        p->center = std::make_unique<GameCenter>(centerServices);
        RootServices s;
        s.settings = &p->settings;
        s.cardGames = &p->cardGames;
        s.progress = p->progress.get();
        s.stats = &p->stats;
        s.savedGames = p->saved.get();
        s.savedPoker = p->savedPoker.get();
        s.replays = p->replays.get();
        s.preferences = p->prefs.get();
        s.scheduler = &clock;
        s.online = p->center.get();
        // A generator with a fixed seed, so that runs repeat: the first call gives 7 *
        // 6364136223846793005 + 1, which wraps modulo 2^64 to 7655465419508447804. Both programs
        // start from the same seed and so draw the same sequence.
        s.random = [seed = std::uint64_t{7}]() mutable { return seed = seed * 6364136223846793005ULL + 1; };
        p->root = std::make_unique<RootView>(s);
        return p;
    }
};

// The caller owns the model. The result is null if the root view returns something other than a
// FriendsModel, which the test asserts against.
std::unique_ptr<FriendsModel> friendsOf(RootView& root) {
    return std::unique_ptr<FriendsModel>(qobject_cast<FriendsModel*>(root.makeFriendsModel()));
}

TEST_F(OnlineFriendsTest, FriendsSeeEachOtherOneInvitesTheOtherAcceptsAndBothReachTheSameTable) {
    QImage picture(90, 90, QImage::Format_RGB32);
    // A single colour survives PNG exactly and doesn't depend on the picture's size, so one pixel
    // can be compared later.
    picture.fill(QColor(30, 160, 90));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    ASSERT_TRUE(server->writePhoto("bo", png, "image/png"));

    auto ann = program("ann", "ann-pw");
    auto bo = program("bo", "bo-pw");
    ASSERT_TRUE(waitFor([&] { return ann->center->signedIn() && bo->center->signedIn(); }))
        << ann->center->problemText().toStdString() << bo->center->problemText().toStdString();
    // Being signed in doesn't mean the friends have arrived. The models are expected to be ready
    // straight after load(), with no wait, so both lists must be filled first.
    ASSERT_TRUE(waitFor([&] { return !ann->center->friends().empty() && !bo->center->friends().empty(); }));

    // Each sees the other in the friends sheet's model; Bo's picture arrives.
    auto annFriends = friendsOf(*ann->root);
    auto boFriends = friendsOf(*bo->root);
    ASSERT_TRUE(annFriends && boFriends);
    annFriends->load();
    boFriends->load();
    ASSERT_EQ(annFriends->status(), FriendsModel::Status::ready);
    ASSERT_EQ(boFriends->status(), FriendsModel::Status::ready);
    ASSERT_EQ(annFriends->friends().size(), 1u);
    EXPECT_EQ(annFriends->friends()[0].id, "bo@localhost");
    EXPECT_EQ(annFriends->friends()[0].name, "bo");
    EXPECT_EQ(boFriends->friends()[0].id, "ann@localhost");
    // The picture comes later than the list, so the friend is read afresh in each round.
    ASSERT_TRUE(waitFor([&] { return !annFriends->friends()[0].photo.isNull(); }));
    EXPECT_EQ(annFriends->friends()[0].photo.pixelColor(5, 5), QColor(30, 160, 90));
    EXPECT_TRUE(boFriends->friends()[0].photo.isNull());  // Ann has no picture

    // Ann ticks Bo and invites him: she hosts online.
    annFriends->toggle("bo@localhost");
    ann->root->inviteFriends(annFriends->selectedAddresses());
    ASSERT_EQ(ann->root->screen(), RootView::Screen::online);
    OnlineModel* hosting = ann->root->onlineModel();
    ASSERT_TRUE(hosting && hosting->hosting());
    // Stopping on failure as well ends the wait early instead of using up the 30 s; the assertion
    // after it tells the two outcomes apart.
    ASSERT_TRUE(waitFor([&] { return hosting->sheet().has_value() || hosting->failed(); }));
    ASSERT_TRUE(hosting->sheet());
    // No one is named here: Bo's invitation comes from the addresses already given to
    // inviteFriends.
    hosting->play({});
    ASSERT_TRUE(waitFor([&] { return hosting->host() != nullptr || hosting->failed(); }));
    TableHost* host = hosting->host();
    ASSERT_NE(host, nullptr);

    // Bo accepts from his notification at the venue: online play opens.
    ASSERT_TRUE(waitFor([&] { return bo->center->invited(); }));
    EXPECT_EQ(bo->center->invitationFrom(), "ann@localhost");
    bo->center->acceptInvitation();
    // Checked without a wait, so accepting must switch Bo's root view to online play within the
    // call itself.
    ASSERT_EQ(bo->root->screen(), RootView::Screen::online);
    OnlineModel* joining = bo->root->onlineModel();
    ASSERT_TRUE(joining && !joining->hosting());
    ASSERT_TRUE(waitFor([&] { return joining->lobby() != nullptr || joining->failed(); }));
    ASSERT_NE(joining->lobby(), nullptr);
    // Both ends have to agree before the start: Ann's host counts Bo as a guest, and Bo has
    // received the lobby.
    ASSERT_TRUE(waitFor([&] { return host->guests().size() == 1 && joining->lobby()->lobby().has_value(); }));
    EXPECT_EQ(host->guests()[0].id, "bo@localhost");

    // The same table: Ann starts it and Bo's table follows it.
    host->start();
    ASSERT_TRUE(waitFor([&] { return host->session() && joining->lobby()->table(); }));
    // Bo's table can exist before the first hand's state has reached it, so the hand numbers are
    // compared only after this wait.
    ASSERT_TRUE(waitFor([&] { return joining->lobby()->table()->state().handNumber >= 1; }));
    EXPECT_EQ(joining->lobby()->table()->state().handNumber, host->session()->state().handNumber);

    // The guest leaves before the host, while both programs are still alive.
    bo->root->leaveOnline();
    ann->root->leaveOnline();
    EXPECT_EQ(ann->root->screen(), RootView::Screen::menu);
}

}  // namespace
