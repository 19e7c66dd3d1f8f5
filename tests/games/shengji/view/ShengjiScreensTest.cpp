// Shengji's registration with the application: its table screen, the
// watched table (the full match), a saved match taken up again with the goal
// it was saved under, the hosted table and the replay registration.

#include "ShengjiViewFixture.h"

#include "games/shengji/session/ShengjiReplayStore.h"
#include "games/shengji/view/ShengjiLauncher.h"
#include "games/shengji/view/ShengjiScreens.h"
#include "net/CardTableGames.h"
#include "records/view/ReplayGames.h"

namespace zv::testing {
namespace shengji_screens_test {

using namespace shengji_view_fixture;

// Checks that the ways into this game give sessions in the right state: the registered table and
// replay entries, a watched session, a resumed one and a solo one from the launcher. The table
// entry hands its sessions back as plain QObjects, so the tests cast them to the session type
// before looking inside. The fixture supplies the services, the means of running time forward and
// the store that a playing session saves into.
struct ShengjiScreens : ShengjiViewFixture {};

TEST_F(ShengjiScreens, TheTableScreenIsRegisteredUnderItsKeyWithTheHostedTableAndTheReplayHeader) {
    ui::registerShengjiGame();
    const ui::TableGame* game = ui::registeredTableGame("shengji");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->screen, QStringLiteral("qrc:/ZanvikCards/Shengji/ShengjiTable.qml"));
    EXPECT_EQ(game->screenName, QStringLiteral("shengji"));
    EXPECT_NE(registeredCardTableGame(CardGameKind::shengji), nullptr);
    const ui::ReplayGame* replay = ui::registeredReplayGame(CardGameKind::shengji);
    ASSERT_NE(replay, nullptr);
    EXPECT_TRUE(replay->readHeader);
    EXPECT_TRUE(replay->describeRow);
    EXPECT_EQ(replay->screen, QStringLiteral("qrc:/ZanvikCards/Shengji/ShengjiReplayScreen.qml"));
    EXPECT_TRUE(replay->watchable());
}

TEST_F(ShengjiScreens, AWatchedTablePlaysTheFullMatch) {
    const ui::TableGame game = ui::shengjiScreens();
    std::unique_ptr<QObject> object = game.makeWatched(services());
    auto* watchedSession = qobject_cast<ShengjiSession*>(object.get());
    ASSERT_NE(watchedSession, nullptr);
    EXPECT_NE(watchedSession->watch(), nullptr);
    EXPECT_EQ(watchedSession->goal(), ShengjiGoal::full);
    // Stopping goes through the registered entry, which takes the plain QObject. The cast pointer
    // can still be read afterwards, because object keeps ownership.
    game.stop(object.get());
    EXPECT_TRUE(watchedSession->isStopped());
}

TEST_F(ShengjiScreens, ASavedMatchIsTakenUpWithTheGoalItWasSavedUnder) {
    const ui::TableGame game = ui::shengjiScreens();
    for (const ShengjiGoal goal : {ShengjiGoal::full, ShengjiGoal::quick}) {
        SCOPED_TRACE(std::string(rawValue(goal)));
        ShengjiSession::Options options;
        options.goal = goal;
        auto playing = make(std::move(options));
        playing->start();
        ASSERT_TRUE(runUntil([&] { return saved.game(CardGameKind::shengji).has_value(); }));
        // Copied before the stop, so the checks below don't depend on what stopping does to the
        // store.
        const SavedCardGame record = *saved.game(CardGameKind::shengji);
        playing->stop();
        EXPECT_EQ(record.goal, std::string(rawValue(goal)));
        const Bytes payload(record.payload.begin(), record.payload.end());
        EXPECT_TRUE(game.restores(payload));

        std::unique_ptr<QObject> object = game.resume(services(), payload, record.goal);
        auto* resumed = qobject_cast<ShengjiSession*>(object.get());
        ASSERT_NE(resumed, nullptr);
        EXPECT_EQ(resumed->goal(), goal);
        EXPECT_EQ(resumed->game().dealt, shengji::decodeSaved(payload)->game.dealt);
        // The resumed deal stands at the same number of cards dealt as the payload, so taking a
        // match up neither redeals nor skips ahead.
        game.stop(object.get());
        // Without this the second pass would find the first goal's record at once and compare the
        // wrong match.
        saved.remove(CardGameKind::shengji);
    }
    // An empty JSON object holds no match: restores() says no and resume() gives null instead of a
    // fresh session.
    EXPECT_FALSE(game.restores("{}"));
    EXPECT_EQ(game.resume(services(), "{}", "full"), nullptr);
}

TEST_F(ShengjiScreens, TheLauncherMakesASoloMatchOfTheGoalAskedFor) {
    ui::ShengjiLauncher launcher;
    QObject owner;
    EXPECT_EQ(launcher.newSolo(&owner, QStringLiteral("full"))->goal(), ShengjiGoal::full);
    EXPECT_EQ(launcher.newSolo(&owner, QStringLiteral("quick"))->goal(), ShengjiGoal::quick);
    // With no goal named, the match is a quick one. The owner becomes the QObject parent, so it
    // deletes the session.
    ShengjiSession* solo = launcher.newSolo(&owner);
    EXPECT_EQ(solo->goal(), ShengjiGoal::quick);
    EXPECT_EQ(solo->parent(), &owner);
    EXPECT_FALSE(solo->isGuest());
    EXPECT_FALSE(solo->isHost());
    EXPECT_EQ(solo->watch(), nullptr);
}

}  // namespace shengji_screens_test
}  // namespace zv::testing
