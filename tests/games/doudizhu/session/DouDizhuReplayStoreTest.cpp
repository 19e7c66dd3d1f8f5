/*
 * Checks that Dou Dizhu replay logs survive the trip to disk and back, with one JSON file per log
 * in a temporary folder. Each test builds a store on that folder and registers the Dou Dizhu
 * header reader before it saves, lists or loads. Logs come from a small builder or from a stored
 * fixture, and damaged files are written straight to disk, past the store. Results are checked
 * both through the store's calls and by looking at the files themselves.
 */
#include "games/doudizhu/session/DouDizhuReplayStore.h"

#include "../../../records/FileBytes.h"
#include "../DouDizhuTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace {

using doudizhu::Replay;
using doudizhu::ReplayEvent;
using doudizhu::ReplayRound;
using doudizhu::testing::cards;

// Counts seconds from 2001-01-01T00:00:00Z, not from 1970: 9131 days × 86400 = 788918400.
constexpr double kDay0 = 788918400.0;  // 2026-01-01T00:00:00Z

// Pads n to twelve uppercase hex digits, so uuid(10) ends in 00000000000A. The text is 36
// characters long and fits the buffer with its terminator.
std::string uuid(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012X", n);
    return text;
}

// Builds a one-round log that differs only in id, update time and whether a card was played. The
// slash in a name takes a character through the round trip that JSON allows both plain and
// escaped.
Replay logWith(int n, double updated, bool withPlay) {
    Replay log;
    log.app = "1.0 (3)";
    log.id = uuid(n);
    log.started = kDay0;
    log.updated = updated;
    log.names = {"You", "West/2", "East"};
    ReplayRound round;
    round.dealt = {cards("3c"), cards("4c"), cards("5c")};
    round.events = {ReplayEvent::makeBid(0, 1)};
    if (withPlay) round.events.push_back(ReplayEvent::makePlay(0, cards("3c")));
    log.rounds.push_back(round);
    return log;
}

class DouDizhuReplayStoreTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString folder() const { return root.path() + QStringLiteral("/Replays"); }
    QString fileFor(const std::string& id) const {
        return folder() + QStringLiteral("/doudizhu-") + QString::fromStdString(id) + QStringLiteral(".json");
    }
    // Opening a QFile does not create missing folders, so a test must save through the store
    // first. A failed ASSERT here leaves only this helper, not the calling test.
    void writeFile(const std::string& id, const QByteArray& bytes) const {
        QFile file(fileFor(id));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(DouDizhuReplayStoreTest, SavedLogsListNewestFirstAndLoadBackEqual) {
    ReplayStore store(folder());
    store.setHeaderReader(CardGameKind::douDizhu, readDouDizhuReplayHeader);
    const Replay older = logWith(1, kDay0 + 10, true);
    const Replay newer = logWith(2, kDay0 + 20, true);
    saveDouDizhu(store, older);
    saveDouDizhu(store, newer);
    saveDouDizhu(store, logWith(3, kDay0 + 30, false));  // bids only: not kept

    EXPECT_TRUE(QFile::exists(fileFor(older.id)));
    EXPECT_FALSE(QFile::exists(fileFor(uuid(3))));
    const auto listed = listDouDizhu(store);
    ASSERT_EQ(listed.size(), 2u);
    // Saved as 1 then 2 but expected as 2 then 1, so a list in saving order would fail.
    EXPECT_EQ(listed[0], newer);
    EXPECT_EQ(listed[1], older);
    EXPECT_EQ(loadDouDizhu(store, older.id), older);
    EXPECT_FALSE(loadDouDizhu(store, uuid(9)));

    QFile file(fileFor(newer.id));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), *newer.exportJson(false));
}

TEST_F(DouDizhuReplayStoreTest, UnreadableFilesAreLeftOutAndKept) {
    ReplayStore store(folder());
    store.setHeaderReader(CardGameKind::douDizhu, readDouDizhuReplayHeader);
    saveDouDizhu(store, logWith(5, kDay0, true));
    const QByteArray damaged[] = {
        "{\"id\": ",
        "{\"rounds\":[]}",
        "{\"id\":\"" + QByteArray::fromStdString(uuid(7)) + "\",\"names\":[\"A\",\"B\"]}",
        "{\"id\":\"" + QByteArray::fromStdString(uuid(8)) + "\",\"rounds\":[{\"outcome\":{\"winner\":0}}]}",
    };
    int n = 6;
    for (const QByteArray& bytes : damaged) writeFile(uuid(n++), bytes);

    const auto listed = listDouDizhu(store);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, uuid(5));
    // The store's general list must leave the damaged files out as well, not just the Dou Dizhu
    // one.
    EXPECT_EQ(store.list(CardGameKind::douDizhu).size(), 1u);
    for (int i = 6; i < n; ++i) EXPECT_TRUE(QFile::exists(fileFor(uuid(i))));
}

// The log a table wrote, in the folder under the name the store gives it,
// loads back whole and is written again to the very same bytes.
TEST_F(DouDizhuReplayStoreTest, AStoredLogIsWrittenBackByteForByte) {
    const QByteArray bytes =
        ::zv::testing::readAll(QStringLiteral(ZVC_SOURCE_DIR "/tests/games/doudizhu/doudizhu-replay-fixture.json"));
    ASSERT_FALSE(bytes.isEmpty());
    const auto fromFile = Replay::fromText(bytes.toStdString());
    ASSERT_TRUE(fromFile);
    ::zv::testing::writeBytes(fileFor(fromFile->id), bytes);
    ReplayStore store(folder());
    store.setHeaderReader(CardGameKind::douDizhu, readDouDizhuReplayHeader);
    const auto loaded = loadDouDizhu(store, fromFile->id);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, *fromFile);
    EXPECT_EQ(newestDouDizhu(store), fromFile);
    EXPECT_EQ(listDouDizhu(store), std::vector<Replay>{*fromFile});

    // With the original file gone, the bytes compared below can only come from the save.
    ASSERT_TRUE(QFile::remove(fileFor(fromFile->id)));
    saveDouDizhu(store, *loaded);
    EXPECT_EQ(::zv::testing::readAll(fileFor(fromFile->id)), bytes);
}

}  // namespace
}  // namespace zv
