/*
 * Follows saved Twenty-One logs from the replay store into the history list and on into the replay
 * screen's model. Logs are built by hand or as samples and saved as files, the history model is
 * pointed at the store and reloaded, and its rows are compared with what the logs hold. A row is
 * then opened in a replay model, which takes a sound log and refuses a damaged one with a message.
 * The fixture owns the folder, the store and the manual clock, which is the shared scheduler while
 * one of its tests runs.
 */
#include "games/twentyone/view/BlackjackReplayGame.h"

#include "../TwentyOneTestSupport.h"
#include "games/twentyone/BlackjackReplayPlayer.h"
#include "games/twentyone/session/BlackjackReplayStore.h"
#include "games/twentyone/view/BlackjackReplayModel.h"
#include "platform/ManualScheduler.h"
#include "records/ReplayStore.h"
#include "records/view/GameHistoryModel.h"
#include "records/view/ReplayStoreObject.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace zv::ui {
namespace {

using twentyone::BJReplay;
using twentyone::BJRoundLog;
using twentyone::testing::kStart;
using twentyone::testing::uuid;

// A log with one round per entry of `nets` (each seat's net in that round).
BJReplay logWith(int n, const std::vector<std::vector<std::int64_t>>& nets, std::int64_t humanSeat = 1) {
    // A higher n means a later log, an hour apart, which gives the list its order. The rounds
    // carry neither shoe nor events, enough for the row texts; a test that plays a round adds the
    // cards itself.
    BJReplay log;
    log.app = "1.0 (3)";
    log.id = uuid(n);
    log.started = kStart + 3600.0 * n;
    log.updated = log.started + 60;
    log.names = {"Mei", "You", "Hao"};
    log.humanSeat = humanSeat;
    for (std::size_t i = 0; i < nets.size(); ++i) {
        BJRoundLog round;
        round.number = static_cast<std::int64_t>(i) + 1;
        round.wagers = {10, 10, 10};
        round.nets = nets[i];
        log.rounds.push_back(round);
    }
    return log;
}

QString text(const GameHistoryModel& model, int row, GameHistoryModel::Role role) {
    return model.data(model.index(row), role).toString();
}

// Gives -1 for an id that is not listed, so check the result before reading the row.
int rowOf(const GameHistoryModel& model, const std::string& id) {
    for (int i = 0; i < model.rowCount(); ++i)
        if (text(model, i, GameHistoryModel::replayIdRole) == QString::fromStdString(id)) return i;
    return -1;
}

class BlackjackHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scheduler::setShared(&scheduler);
        installReplayHeaderReaders(store);
    }
    // The scheduler dies with the fixture; the shared pointer must not outlive it.
    void TearDown() override { Scheduler::setShared(nullptr); }

    QString fileFor(const std::string& id) const {
        return store.folder() + QStringLiteral("/blackjack-") + QString::fromStdString(id) + QStringLiteral(".json");
    }

    ManualScheduler scheduler;
    QTemporaryDir root;
    // Members are built in the order written: the store needs the folder's path and storeObject
    // needs the store.
    ReplayStore store{root.path() + QStringLiteral("/Replays")};
    ReplayStoreObject storeObject{store};
};

TEST_F(BlackjackHistoryTest, SavedLogsAreListedWithTheirRowTexts) {
    // In the first case seat 1 has 15 - 5 + 25 = +35; in the fourth seat 0 has -20 + 15 = -5; seat
    // 3 in the last is past the three nets and stays at +0.
    struct Case {
        std::vector<std::vector<std::int64_t>> nets;
        std::int64_t humanSeat;
        const char* result;
        const char* tone;
        const char* summary;
    };
    // The recorded seat's nets summed over every round; a zero is even, and
    // a seat outside the nets adds nothing.
    const std::vector<Case> cases{
        {{{-10, 15, 0}, {5, -5, 20}, {0, 25, 0}}, 1, "+35", "good", "3 rounds"},
        {{{40, -10, 40}}, 1, "-10", "bad", "1 round"},
        {{{0, 10, 0}, {0, -10, 0}}, 1, "+0", "even", "2 rounds"},
        {{{-20, 30, -20}, {15, 15, 15}}, 0, "-5", "bad", "2 rounds"},
        {{{5, 5, 5}}, 3, "+0", "even", "1 round"},
    };
    std::vector<BJReplay> logs;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        logs.push_back(logWith(static_cast<int>(i) + 1, cases[i].nets, cases[i].humanSeat));
        twentyone::saveBlackjack(store, logs.back());
        ASSERT_TRUE(QFile::exists(fileFor(logs.back().id))) << i;
    }
    // A file that does not read as a Twenty-One log counts nowhere: not in
    // the store's list (the room's count) and not in the history.
    {
        // The block closes the file, so its bytes are written out before the store lists the
        // folder.
        QFile file(fileFor(uuid(9)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"id":"00000000-0000-4000-8000-000000000009","updated":"2026-01-02T00:00:00Z","rounds":[3]})");
    }
    {
        std::lock_guard guard(store.lock());
        EXPECT_EQ(store.list(CardGameKind::blackjack).size(), cases.size());
    }

    GameHistoryModel model;
    model.setStore(&storeObject);
    model.setKinds({QStringLiteral("blackjack")});
    model.reload();
    ASSERT_EQ(model.count(), static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // The newest log comes first, the reverse of the order of the cases, so the row is found
        // by id.
        const int row = rowOf(model, logs[i].id);
        ASSERT_GE(row, 0);
        EXPECT_EQ(text(model, row, GameHistoryModel::kindRole), QStringLiteral("blackjack"));
        EXPECT_EQ(text(model, row, GameHistoryModel::resultRole), QString::fromUtf8(cases[i].result));
        EXPECT_EQ(text(model, row, GameHistoryModel::resultToneRole), QString::fromUtf8(cases[i].tone));
        EXPECT_EQ(text(model, row, GameHistoryModel::summaryRole), QString::fromUtf8(cases[i].summary));
        EXPECT_EQ(text(model, row, GameHistoryModel::playersRole), QStringLiteral("Mei · You · Hao"));
        // The text to share is the exportJson(true) form, not the compact one kept on disk.
        EXPECT_EQ(text(model, row, GameHistoryModel::logTextRole).toStdString(), *logs[i].exportJson(true));
        EXPECT_EQ(text(model, row, GameHistoryModel::shareSubjectRole), QStringLiteral("Twenty-One log"));
        EXPECT_EQ(text(model, row, GameHistoryModel::gameTitleRole), QStringLiteral("Twenty-One"));
    }
    // Newest first.
    EXPECT_EQ(text(model, 0, GameHistoryModel::replayIdRole), QString::fromStdString(logs.back().id));
}

TEST_F(BlackjackHistoryTest, RowsOpenInTheReplayScreen) {
    BJReplay log = logWith(2, {{0, 10, 0}});
    // Eight cards are exactly one deal for three seats and the dealer, who gets 8 and 9.
    log.rounds.front().shoeTop = twentyone::testing::cards("10h 9c 5d 8s 6h 2d 6c 9s");
    twentyone::saveBlackjack(store, log);
    GameHistoryModel model;
    model.setStore(&storeObject);
    model.reload();
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(text(model, 0, GameHistoryModel::canWatchRole), QStringLiteral("true"));
    EXPECT_EQ(model.replayScreen(QStringLiteral("blackjack")),
              QStringLiteral("qrc:/ZanvikCards/TwentyOne/BlackjackReplayScreen.qml"));
    BlackjackReplayModel replay(scheduler, {});
    // The empty braces give the model no sound callback.
    ASSERT_TRUE(model.openReplay(&replay, QString::fromStdString(log.id)));
    ASSERT_TRUE(replay.loaded());
    EXPECT_EQ(replay.player()->replay(), log);
    // Only a Twenty-One replay model takes it.
    QObject anyModel;
    EXPECT_FALSE(model.openReplay(&anyModel, QString::fromStdString(log.id)));
}

TEST_F(BlackjackHistoryTest, ADamagedStoredLogIsRefusedWithAMessage) {
    // Two stakes in a round: it reads, but no screen can seat it.
    BJReplay log = logWith(3, {{0, 10, 0}});
    log.rounds.front().wagers = {10, 10};
    twentyone::saveBlackjack(store, log);
    GameHistoryModel model;
    model.setStore(&storeObject);
    model.reload();
    ASSERT_EQ(model.count(), 1);
    BlackjackReplayModel replay(scheduler, {});
    // The row is listed because reading the log does not check the number of stakes; the refusal
    // comes when the replay is opened, and the reason stays in problem().
    EXPECT_FALSE(model.openReplay(&replay, QString::fromStdString(log.id)));
    EXPECT_FALSE(replay.loaded());
    EXPECT_EQ(replay.problem(), BlackjackReplayModel::damageMessage(twentyone::BJReplayDamage::wagersNotThree));
}

TEST(BlackjackHistoryRow, NeverUnfinishedAndOnlyForTwentyOneLogs) {
    // A log without rounds (the store keeps none, but a file may hold one).
    const auto empty = history::blackjackRowFromJson(nlohmann::json::parse(*logWith(4, {}).exportJson(false)));
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->result, (history::ResultText{"+0", history::ResultTone::even}));
    EXPECT_EQ(empty->summary, "0 rounds");
    EXPECT_EQ(empty->id, uuid(4));
    EXPECT_EQ(empty->started, kStart + 4 * 3600.0);

    // A round that is a bare number, or a log that is an array, gives no row and throws nothing.
    EXPECT_FALSE(history::blackjackRowFromJson(nlohmann::json::parse(R"({"rounds":[3]})")).has_value());
    EXPECT_FALSE(history::blackjackRowFromJson(nlohmann::json::array()).has_value());
}

TEST_F(BlackjackHistoryTest, SamplesArePlayedLogsThatReplayWithoutFailures) {
    std::set<std::string> ids;
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        const double hoursAgo = 1.5 + 26.0 * index;
        const BJReplay log = blackjackSampleLog(index, hoursAgo);
        // Three, five or seven rounds in turn: index 4 gives 3 + 2 x 1 = 5.
        EXPECT_EQ(log.rounds.size(), static_cast<std::size_t>(3 + 2 * (index % 3)));
        EXPECT_EQ(log.names.at(1), "You");
        // Starts are cut to whole seconds, so the expected time is cut the same way.
        EXPECT_EQ(log.started, static_cast<double>(static_cast<std::int64_t>(scheduler.now() - hoursAgo * 3600.0)));
        EXPECT_GT(log.updated, log.started);
        ids.insert(log.id);
        // The player runs the events again, so zero failures shows that cards and actions fit
        // together.
        const twentyone::BJReplayPlayer player(log);
        EXPECT_EQ(player.failures(), 0);
        EXPECT_EQ(player.roundStarts().size(), log.rounds.size());
        const auto stored = twentyone::storedBlackjackReplay(log);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(BJReplay::fromJson(stored->log), log);
        // The same arguments at the same clock time give the same log, id included.
        EXPECT_EQ(blackjackSampleLog(index, hoursAgo), log);
    }
    // Six samples must not share an id, as the id is part of a stored log's file name.
    EXPECT_EQ(ids.size(), 6u);

    // The reference pages' temporary store lists them as rows.
    TemporaryReplayStore samples;
    samples.setSamples(4);
    GameHistoryModel model;
    model.setStore(&samples);
    model.reload();
    ASSERT_EQ(model.count(), 4);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(text(model, row, GameHistoryModel::kindRole), QStringLiteral("blackjack"));
}

}  // namespace
}  // namespace zv::ui
