/*
 * Tests how a recorded Dou Dizhu log becomes a row in the history list and how the game plugs into
 * the shared replay registry. A small hand-made log is turned into a row directly, through the
 * registered game's own functions, and through a store in a temporary folder that must skip a
 * damaged neighbour. The sample logs take the same path from log to stored form to row. The
 * registry and the shared scheduler outlive a single test, so each test registers the game itself
 * before looking it up, and a replaced scheduler is put back at the end.
 */
#include "games/doudizhu/view/DouDizhuReplayGame.h"

#include "../DouDizhuTestSupport.h"
#include "games/doudizhu/session/DouDizhuReplayStore.h"
#include "platform/ManualScheduler.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace zv {
namespace {

using doudizhu::Outcome;
using doudizhu::Replay;
using doudizhu::ReplayEvent;
using doudizhu::ReplayRound;
using doudizhu::testing::cards;

// Seconds counted from 2001-01-01T00:00:00Z: 9131 days of 86400 seconds make 788918400.
constexpr double kDay0 = 788918400.0;  // 2026-01-01T00:00:00Z
const std::string kId = "00000000-0000-4000-8000-000000000001";

// A log just large enough for rows and storage: one card per hand, no bottom and, above all, no
// outcome, so its single round counts as unfinished. The slash in a name must come through to the
// row unchanged.
Replay sampleLog() {
    Replay log;
    log.app = "1.0 (3)";
    log.id = kId;
    log.started = kDay0;
    log.updated = kDay0 + 60;
    log.names = {"You", "West/2", "East"};
    ReplayRound round;
    round.dealt = {cards("3c"), cards("4c"), cards("5c")};
    round.events = {ReplayEvent::makeBid(0, 1), ReplayEvent::makePlay(0, cards("3c"))};
    log.rounds.push_back(round);
    return log;
}

TEST(DouDizhuHistoryRow, TheHumansNetOverTheFinishedDeals) {
    Replay log = sampleLog();
    // The net is read from the settlement at this index, so seat 1 makes the test notice a row
    // that takes seat 0 instead.
    log.humanSeat = 1;
    const auto unfinished = history::douDizhuRow(log);
    EXPECT_EQ(unfinished.result, history::unfinishedResult());
    EXPECT_EQ(unfinished.summary, "0 rounds");

    ReplayRound won = log.rounds[0];
    won.outcome = Outcome{1, 1, 2, 0, false, {-2, 4, -2}};
    ReplayRound lost = won;
    lost.outcome = Outcome{0, 0, 3, 0, false, {6, -3, -3}};
    // Seat 1 gains 4 in the first deal and loses 3 in the second, which gives the "+1" below. The
    // third deal has no outcome, so it adds nothing to the net and is left out of the "2 rounds".
    log.rounds = {won, lost, log.rounds[0]};
    const auto row = history::douDizhuRow(log);
    EXPECT_EQ(row.id, log.id);
    EXPECT_EQ(row.result.text, "+1");
    EXPECT_EQ(row.result.tone, history::ResultTone::good);
    EXPECT_EQ(row.summary, "2 rounds");
    EXPECT_EQ(row.players, "You · West/2 · East");
    EXPECT_EQ(row.logText, *log.exportJson(true));

    EXPECT_TRUE(history::douDizhuRowFromJson(nlohmann::json::parse(*log.exportJson(false))));
    // Refused: seats run from 0 to 2, and the rest of the log is absent.
    EXPECT_FALSE(history::douDizhuRowFromJson(nlohmann::json{{"humanSeat", 5}}));
}

TEST(DouDizhuReplayGame, TheRegistrationReadsHeadersAndRowsAndOpensTheReplayScreen) {
    // Registration has to come first, since the lookup below searches what has been registered so
    // far.
    ui::registerReplayGame(ui::douDizhuReplayGame());
    const ui::ReplayGame* game = ui::registeredReplayGame(CardGameKind::douDizhu);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->watchable());
    const Replay log = sampleLog();
    const auto stored = storedDouDizhuReplay(log);
    ASSERT_TRUE(stored);
    ASSERT_TRUE(game->describeRow);
    EXPECT_EQ(game->describeRow(stored->log)->id, kId);

    // The header reader goes to a store with the others: a file that is not a
    // whole Dou Dizhu log is not listed, although the shared header would read it.
    QTemporaryDir root;
    ReplayStore store(root.path());
    // The readers must be in the store before it lists anything, because they decide which files
    // count as whole logs.
    ui::installReplayHeaderReaders(store);
    saveDouDizhu(store, log);
    // The file is named after the id inside it, in the pattern of a stored log, so that its
    // content is what keeps it off the list.
    QFile damaged(root.path() + QStringLiteral("/doudizhu-00000000-0000-4000-8000-000000000002.json"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(R"({"id":"00000000-0000-4000-8000-000000000002","humanSeat":7})");
    // Closing writes the buffered text out, so the listing below meets the finished file.
    damaged.close();
    const auto listed = store.listLocked(CardGameKind::douDizhu);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, kId);
}

TEST(DouDizhuReplayGame, SamplesArePlayedLogsOfTheirOwnThatReadAsRows) {
    // A sample is dated from the clock: one that stands still dates both alike.
    ManualScheduler clock;
    Scheduler::setShared(&clock);
    // Declared after the clock and therefore destroyed before it, so the shared pointer is cleared
    // while the clock still exists. This also happens when an ASSERT leaves the test early.
    struct Restore {
        ~Restore() { Scheduler::setShared(nullptr); }
    } restore;
    ui::registerReplayGame(ui::douDizhuReplayGame());
    const ui::ReplayGame* game = ui::registeredReplayGame(CardGameKind::douDizhu);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->sample);
    std::set<std::string> ids;
    std::set<std::string> summaries;
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const Replay log = ui::douDizhuSampleLog(index, 2.0 + index);
        EXPECT_EQ(log.humanSeat, 0);
        EXPECT_EQ(log.names.at(0), "You");
        EXPECT_EQ(log.completedRounds(), static_cast<std::int64_t>(log.rounds.size()));
        // Called with the same arguments as the direct call above. With the clock standing still
        // both logs carry the same dates, so they can be compared whole below.
        const auto stored = game->sample(index, 2.0 + index);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->kind, CardGameKind::douDizhu);
        EXPECT_EQ(Replay::fromJson(stored->log), log);
        const auto row = game->describeRow(stored->log);
        ASSERT_TRUE(row);
        ids.insert(row->id);
        summaries.insert(row->summary);
    }
    EXPECT_EQ(ids.size(), 3u);
    // The three samples have one, two and three rounds. A set leaves open which index has which
    // length, but two samples of equal length would fail.
    EXPECT_EQ(summaries, (std::set<std::string>{"1 round", "2 rounds", "3 rounds"}));
}

}  // namespace
}  // namespace zv
