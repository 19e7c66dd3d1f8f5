/*
 * Saves Big Two replay logs into a temporary folder and checks both the files on disk and what the
 * store reads back. A test builds a store on the folder, installs the Big Two reader in it, and
 * only then saves, lists or loads. The expected file paths are put together here, apart from the
 * store, so a changed naming scheme fails the tests. The folder belongs to the fixture object, so
 * no test sees another's files.
 */
#include "games/bigtwo/session/BigTwoReplayStore.h"

#include "../../../records/FileBytes.h"
#include "records/ReplayStore.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

using testing::writeBytes;

using bigtwo::Replay;
using bigtwo::ReplayEvent;
using bigtwo::ReplayRound;

// Seconds are counted from 2001-01-01 UTC, not from 1970: 9131 days of 86400 seconds make
// 788918400.
constexpr double kDay0 = 788918400.0;  // 2026-01-01T00:00:00Z

// Pads n to twelve uppercase hex digits, so uuid(10) ends in 00000000000A. The 36 characters and
// the terminator fit the buffer of 40.
std::string uuid(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012X", n);
    return text;
}

// Without withPlay the round holds a pass alone, the case the store declines to write. The start
// time is the same for each log, so the order of a listing has to come from updated.
Replay logWith(int n, double updated, bool withPlay) {
    Replay log;
    log.app = "1.0 (3)";
    log.id = uuid(n);
    log.started = kDay0;
    log.updated = updated;
    log.names = {"You", "West/2", "North", "East"};
    ReplayRound round;
    round.number = 1;
    round.dealt = {{Card{3, Suit::clubs}}, {Card{4, Suit::clubs}}, {Card{5, Suit::clubs}}, {Card{6, Suit::clubs}}};
    if (withPlay) round.events.push_back(ReplayEvent::makePlay(0, {Card{3, Suit::clubs}}));
    round.events.push_back(ReplayEvent::makePass(1));
    log.rounds.push_back(round);
    return log;
}

class BigTwoReplayStoreTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString folder() const { return root.path() + QStringLiteral("/Replays"); }
    QString fileFor(const std::string& id) const {
        return folder() + QStringLiteral("/bigtwo-") + QString::fromStdString(id) + QStringLiteral(".json");
    }
};

TEST_F(BigTwoReplayStoreTest, SavedLogsListNewestFirstAndLoadBackEqual) {
    ReplayStore store(folder());
    installBigTwoReplayReader(store);
    const Replay older = logWith(1, kDay0 + 10, true);
    const Replay newer = logWith(2, kDay0 + 20, true);
    // The older log is saved first, so a listing in plain order of saving would fail below.
    saveBigTwo(store, older);
    saveBigTwo(store, newer);

    ASSERT_TRUE(QFile::exists(fileFor(older.id)));
    const auto listed = listBigTwo(store);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], newer);
    EXPECT_EQ(listed[1], older);
    EXPECT_EQ(loadBigTwo(store, older.id), older);
    // An id that was never saved gives an empty result.
    EXPECT_FALSE(loadBigTwo(store, uuid(9)).has_value());
}

TEST_F(BigTwoReplayStoreTest, ALogWithoutPlaysIsNotWritten) {
    ReplayStore store(folder());
    installBigTwoReplayReader(store);
    saveBigTwo(store, logWith(3, kDay0, false));
    EXPECT_FALSE(QFile::exists(fileFor(uuid(3))));
    EXPECT_TRUE(listBigTwo(store).empty());
}

TEST_F(BigTwoReplayStoreTest, TheFileIsTheCompactExportOfTheLog) {
    ReplayStore store(folder());
    installBigTwoReplayReader(store);
    const Replay log = logWith(4, kDay0 + 5, true);
    saveBigTwo(store, log);
    QFile file(fileFor(log.id));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), *log.exportJson(false));
}

TEST_F(BigTwoReplayStoreTest, DamagedAndForeignFilesAreSkippedAndKept) {
    ReplayStore store(folder());
    installBigTwoReplayReader(store);
    saveBigTwo(store, logWith(5, kDay0, true));
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"not JSON", "{\"id\": "},
        {"rounds of the wrong type", "{\"id\":\"" + QByteArray::fromStdString(uuid(6)) + "\",\"rounds\":{}}"},
        {"no id", "{\"rounds\":[]}"},
        {"humanSeat as text", "{\"id\":\"" + QByteArray::fromStdString(uuid(8)) + "\",\"humanSeat\":\"0\"}"},
    };
    // Log 5 is the good one, so the damaged files take the numbers from 6 on; after the loop n is
    // 10 and the last check covers 6 to 9.
    int n = 6;
    for (const auto& d : damaged) writeBytes(fileFor(uuid(n++)), d.bytes);

    const auto listed = listBigTwo(store);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, uuid(5));
    for (int i = 6; i < n; ++i) EXPECT_TRUE(QFile::exists(fileFor(uuid(i))));
}

// The log a table wrote, in the folder under the name the store gives it,
// loads back whole and is written again to the very same bytes.
TEST_F(BigTwoReplayStoreTest, AStoredLogIsWrittenBackByteForByte) {
    const QByteArray bytes =
        ::zv::testing::readAll(QStringLiteral(ZVC_SOURCE_DIR "/tests/games/bigtwo/bigtwo-replay-fixture.json"));
    ASSERT_FALSE(bytes.isEmpty());
    const auto fromFile = Replay::fromText(bytes.toStdString());
    ASSERT_TRUE(fromFile);
    ::zv::testing::writeBytes(fileFor(fromFile->id), bytes);
    ReplayStore store(folder());
    installBigTwoReplayReader(store);
    const auto loaded = loadBigTwo(store, fromFile->id);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, *fromFile);
    EXPECT_EQ(newestBigTwo(store), fromFile);
    EXPECT_EQ(listBigTwo(store), std::vector<Replay>{*fromFile});

    // Without this removal the final comparison could pass on the bytes the test itself put there,
    // even if saving wrote nothing.
    ASSERT_TRUE(QFile::remove(fileFor(fromFile->id)));
    saveBigTwo(store, *loaded);
    EXPECT_EQ(::zv::testing::readAll(fileFor(fromFile->id)), bytes);
}

}  // namespace
}  // namespace zv
