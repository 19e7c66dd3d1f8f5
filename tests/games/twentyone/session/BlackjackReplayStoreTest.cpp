/*
 * Drives the Twenty-One side of the replay store against a temporary folder: logs are saved,
 * listed and loaded back, and the files on disk are checked as well. logWith builds the logs, the
 * fixture works out the path where a log's file belongs, and each test opens its own store there.
 * The Twenty-One reader is installed on a store before its first save, list or load.
 */
#include "games/twentyone/session/BlackjackReplayStore.h"

#include "../../../records/FileBytes.h"
#include "../TwentyOneTestSupport.h"
#include "records/ReplayStore.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace zv::twentyone {
namespace {

using testing::kStart;
using testing::uuid;

BJReplay logWith(int n, double updated, bool withRound) {
    BJRecorder recorder({"West", "You/2", "East"}, kStart, "1.0 (3)", uuid(n));
    if (withRound) {
        // Seat 2 stakes nothing and gets no turn, so the stands of seats 0 and 1 finish the round
        // before it is recorded. The six cards are 9 and 7 for seat 0, 10 and 6 for seat 1, and 5
        // and 8 for the dealer.
        BlackjackRound round = testing::dealRound({10, 25, 0}, "9s 10c 5h 7c 6h 8d");
        round.apply(BJAction::stand, 0, 0);
        round.apply(BJAction::stand, 1, 0);
        recorder.record(round, 1, {"West", "You/2", "East"}, updated);
    }
    BJReplay log = recorder.log();
    // Set here as well because record never ran for a log without a round.
    log.updated = updated;
    return log;
}

class BlackjackReplayStoreTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString folder() const { return root.path() + QStringLiteral("/Replays"); }
    QString fileFor(const std::string& id) const {
        return folder() + QStringLiteral("/blackjack-") + QString::fromStdString(id) + QStringLiteral(".json");
    }
    void writeFile(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(BlackjackReplayStoreTest, SavedLogsListNewestFirstAndLoadBackEqual) {
    ReplayStore store(folder());
    installBlackjackReplayReader(store);
    const BJReplay older = logWith(1, kStart + 10, true);
    const BJReplay newer = logWith(2, kStart + 20, true);
    // Saved oldest first, so the listing has to come back in the reverse of the order of writing.
    saveBlackjack(store, older);
    saveBlackjack(store, newer);

    ASSERT_TRUE(QFile::exists(fileFor(older.id)));
    const auto listed = listBlackjack(store);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], newer);
    EXPECT_EQ(listed[1], older);
    EXPECT_EQ(loadBlackjack(store, older.id), older);
    EXPECT_FALSE(loadBlackjack(store, uuid(9)).has_value());

    // The stored file is the compact text.
    QFile file(fileFor(newer.id));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), *newer.exportJson(false));
}

TEST_F(BlackjackReplayStoreTest, ALogWithoutRoundsIsNotWritten) {
    ReplayStore store(folder());
    installBlackjackReplayReader(store);
    saveBlackjack(store, logWith(3, kStart, false));
    EXPECT_FALSE(QFile::exists(fileFor(uuid(3))));
    EXPECT_TRUE(listBlackjack(store).empty());
}

TEST_F(BlackjackReplayStoreTest, OnlyFilesThatReadAsTwentyOneLogsAreListed) {
    ReplayStore store(folder());
    installBlackjackReplayReader(store);
    // This save also leaves the folder in place for writeFile, since QFile creates no missing
    // folders.
    saveBlackjack(store, logWith(4, kStart + 5, true));
    // A file with the shared header but a round that does not read, and one without an id.
    writeFile(fileFor(uuid(5)),
              R"({"id":"00000000-0000-4000-8000-000000000005","updated":"2026-01-02T00:00:00Z","rounds":[3]})");
    writeFile(fileFor(uuid(6)), R"({"updated":"2026-01-02T00:00:00Z","rounds":[]})");
    std::vector<StoredReplay> stored;
    {
        // list is called with the store's lock held; the block frees it again before listBlackjack
        // runs.
        std::lock_guard guard(store.lock());
        stored = store.list(CardGameKind::blackjack);
    }
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, uuid(4));
    EXPECT_EQ(listBlackjack(store).size(), 1u);
    // The unreadable files stay on disk.
    EXPECT_TRUE(QFile::exists(fileFor(uuid(5))));
}

// The log a table wrote, in the folder under the name the store gives it,
// loads back whole and is written again to the very same bytes.
TEST_F(BlackjackReplayStoreTest, AStoredLogIsWrittenBackByteForByte) {
    const QByteArray bytes =
        ::zv::testing::readAll(QStringLiteral(ZVC_SOURCE_DIR "/tests/games/twentyone/blackjack-replay-fixture.json"));
    ASSERT_FALSE(bytes.isEmpty());
    const auto fromFile = BJReplay::fromText(bytes.toStdString());
    ASSERT_TRUE(fromFile);
    ::zv::testing::writeBytes(fileFor(fromFile->id), bytes);
    // The file is already in the folder when the store opens, so nothing read here depends on an
    // earlier save through this store.
    ReplayStore store(folder());
    installBlackjackReplayReader(store);
    const auto loaded = loadBlackjack(store, fromFile->id);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, *fromFile);
    EXPECT_EQ(newestBlackjack(store), fromFile);
    EXPECT_EQ(listBlackjack(store), std::vector<BJReplay>{*fromFile});

    // With the first file gone, the bytes compared below can only come from this save.
    ASSERT_TRUE(QFile::remove(fileFor(fromFile->id)));
    saveBlackjack(store, *loaded);
    EXPECT_EQ(::zv::testing::readAll(fileFor(fromFile->id)), bytes);
}

}  // namespace
}  // namespace zv::twentyone
