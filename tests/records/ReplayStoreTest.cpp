/*
 * Checks how ReplayStore keeps game logs as JSON files in one folder, mostly by comparing the
 * files on disk with what the store reports. Helpers build a small log from a number and a date,
 * and the fixture supplies a temporary root; the tests save or plant files there, call the store,
 * then read back lists, single logs or a snapshot of the bytes. A log's game comes from the file
 * name's prefix, its id and date from the JSON inside. Lists run newest first, and saving keeps
 * the twenty newest logs across the games.
 */
#include "records/ReplayStore.h"

#include "platform/base/Dates.h"
#include "platform/base/Json.h"
#include "FileBytes.h"
#include "UnremovableFile.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace zv {
namespace {

using testing::readAll;
using testing::writeBytes;

using Json = nlohmann::json;

// Dates are doubles counting seconds from 2001-01-01 UTC: 9131 days of 86400 s give this value.
constexpr double kDay0 = 788918400.0;  // 2026-01-01T00:00:00Z

// Zero padding to twelve upper-case hex digits makes text order follow the number, which the tie
// rules on equal dates rely on. The number appears in hexadecimal: uuid(20) ends in 14 and
// uuid(100) in 64. With 36 characters and the terminator, the buffer of 40 is enough.
std::string uuid(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012X", n);
    return text;
}

Json logOf(const std::string& id, double updated) {
    return Json{{"version", 1},
                {"app", "1.0"},
                {"id", id},
                {"started", iso8601Text(kDay0)},
                {"updated", iso8601Text(updated)},
                {"names", {"You", "West/2", "North", "East"}},
                {"humanSeat", 0},
                {"rounds", Json::array({Json{{"plays", Json::array({"3D"})}}})}};
}

StoredReplay replayOf(CardGameKind kind, int n, double updated) {
    return StoredReplay{kind, uuid(n), updated, logOf(uuid(n), updated)};
}

// Every file under `root`, relative, with its bytes.
std::map<QString, QByteArray> snapshot(const QString& root) {
    std::map<QString, QByteArray> out;
    // Hidden and system files count too, so a left-over file of that sort would show up. Folders
    // are not listed, and a folder that does not exist gives an empty map.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out[QDir(root).relativeFilePath(path)] = readAll(path);
    }
    return out;
}

std::vector<std::string> idsOf(const std::vector<StoredReplay>& replays) {
    std::vector<std::string> out;
    for (const auto& r : replays) out.push_back(r.id);
    return out;
}

// GoogleTest builds a new fixture for each test, so the temporary root starts empty and goes away
// with it. The Replays folder under it is not created here; a first save has to work without it.
class ReplayStoreTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString folder() const { return root.path() + QStringLiteral("/Replays"); }
    // Spells the file name out by hand rather than asking the store, so a changed naming rule
    // fails the tests. The view's size is passed along because a string_view need not end in a
    // zero byte.
    QString fileFor(std::string_view prefix, const std::string& id) const {
        return folder() + QLatin1Char('/') + QString::fromUtf8(prefix.data(), static_cast<qsizetype>(prefix.size())) +
               QString::fromStdString(id) + QStringLiteral(".json");
    }
};

TEST_F(ReplayStoreTest, SavesEachGameUnderItsPrefixCompactAndLoadsItBack) {
    ReplayStore store(folder());
    const struct {
        CardGameKind kind;
        std::string_view prefix;
    } cases[] = {{CardGameKind::bigTwo, "bigtwo-"},
                 {CardGameKind::blackjack, "blackjack-"},
                 {CardGameKind::douDizhu, "doudizhu-"},
                 {CardGameKind::shengji, "shengji-"}};
    int n = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prefix));
        // Dates rise by a minute per game, so the last one saved is the newest and the list at the
        // end runs 4, 3, 2, 1.
        const StoredReplay replay = replayOf(c.kind, n, kDay0 + 60 * n);
        store.save(replay, true);
        const QByteArray bytes = readAll(fileFor(c.prefix, replay.id));
        // Compact, keys sorted, slashes as they are.
        EXPECT_EQ(bytes.toStdString(), replay.log.dump());
        EXPECT_TRUE(bytes.contains("West/2"));
        EXPECT_FALSE(bytes.contains('\n'));
        const auto loaded = store.load(c.kind, replay.id);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->log, replay.log);
        EXPECT_EQ(loaded->kind, c.kind);
        EXPECT_EQ(loaded->updated, kDay0 + 60 * n);
        // Another game's prefix does not find it.
        EXPECT_FALSE(store.load(c.kind == CardGameKind::bigTwo ? CardGameKind::shengji : CardGameKind::bigTwo,
                                replay.id));
        ++n;
    }
    const auto all = store.all();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(idsOf(all), (std::vector<std::string>{uuid(4), uuid(3), uuid(2), uuid(1)}));
    EXPECT_EQ(all[0].kind, CardGameKind::shengji);
    EXPECT_EQ(all[3].kind, CardGameKind::bigTwo);
    EXPECT_EQ(idsOf(store.list(CardGameKind::douDizhu)), std::vector<std::string>{uuid(3)});
}

TEST_F(ReplayStoreTest, SavingTheSameLogAgainReplacesItsFile) {
    ReplayStore store(folder());
    StoredReplay replay = replayOf(CardGameKind::douDizhu, 7, kDay0);
    store.save(replay, true);
    replay.updated = kDay0 + 30;
    replay.log = logOf(replay.id, replay.updated);
    replay.log["rounds"].push_back(Json{{"plays", Json::array({"4S"})}});
    store.save(replay, true);
    EXPECT_EQ(snapshot(folder()).size(), 1u);
    const auto all = store.all();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].log, replay.log);
    EXPECT_EQ(all[0].updated, kDay0 + 30);
}

TEST_F(ReplayStoreTest, ALogNotWorthKeepingWritesNothingAndPrunesNothing) {
    ReplayStore store(folder());
    for (int n = 1; n <= 20; ++n) store.save(replayOf(CardGameKind::bigTwo, n, kDay0 + n), true);
    const StoredReplay kept = replayOf(CardGameKind::blackjack, 50, kDay0 + 100);
    store.save(kept, true);  // the 21st: pushes out uuid(1)
    const auto before = snapshot(folder());
    ASSERT_EQ(before.size(), 20u);

    StoredReplay empty = kept;
    empty.log["rounds"] = Json::array();
    empty.updated = kDay0 + 500;
    store.save(empty, false);
    // A new id dated after the others: writing it would make twenty-one logs and push out the
    // oldest, so the unchanged snapshot rules out both the write and the prune.
    store.save(replayOf(CardGameKind::shengji, 60, kDay0 + 900), false);
    EXPECT_EQ(snapshot(folder()), before);
}

TEST_F(ReplayStoreTest, KeepsTheTwentyNewestOfAllGames) {
    struct Case {
        const char* name;
        int existing;           // replays saved first, uuid(1..existing), updated kDay0 + n
        double newUpdated;      // the further save's date (uuid(100), Shengji)
        std::set<int> removed;  // which of the earlier ones (or 100) are gone afterwards
    };
    // The last two rows traced: a log dated kDay0 - 5 is older than uuid(1) at kDay0 + 1, so of
    // twenty-one logs the new one is dropped. At kDay0 + 1 both dates are equal, uuid(100) has the
    // greater id and is listed first, so uuid(1) is last and goes.
    const Case cases[] = {
        {"exactly twenty remain", 19, kDay0 + 1000, {}},
        {"the oldest of another game goes", 20, kDay0 + 1000, {1}},
        {"an older log is written and pruned at once", 20, kDay0 - 5, {100}},
        {"an equal date loses to the greater id", 20, kDay0 + 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ReplayStore store(dir.path());
        for (int n = 1; n <= c.existing; ++n)
            store.save(replayOf(n % 2 ? CardGameKind::bigTwo : CardGameKind::douDizhu, n, kDay0 + n), true);
        store.save(replayOf(CardGameKind::shengji, 100, c.newUpdated), true);

        std::set<std::string> listed;
        for (const auto& r : store.all()) listed.insert(r.id);
        EXPECT_LE(listed.size(), ReplayStore::kLimit);
        std::vector<int> saved{100};
        for (int n = 1; n <= c.existing; ++n) saved.push_back(n);
        for (int n : saved) EXPECT_EQ(listed.count(uuid(n)) == 0, c.removed.count(n) == 1) << "replay " << n;
        EXPECT_EQ(snapshot(dir.path()).size(), listed.size());
    }
}

TEST_F(ReplayStoreTest, EqualDatesListTheGreaterIdFirstWhateverTheGame) {
    ReplayStore store(folder());
    // Saved in the order A, B, 9 and under different games, so neither save order nor kind can
    // explain the result. uuid(1) has the smallest id yet comes first, because the date is
    // compared before the id.
    store.save(replayOf(CardGameKind::shengji, 0xA, kDay0), true);
    store.save(replayOf(CardGameKind::bigTwo, 0xB, kDay0), true);
    store.save(replayOf(CardGameKind::blackjack, 0x9, kDay0), true);
    store.save(replayOf(CardGameKind::douDizhu, 0x1, kDay0 + 1), true);
    EXPECT_EQ(idsOf(store.all()), (std::vector<std::string>{uuid(1), uuid(0xB), uuid(0xA), uuid(9)}));
}

TEST_F(ReplayStoreTest, UnreadableAndForeignFilesAreSkippedKeptAndOnlyDeleteAllRemovesJson) {
    ReplayStore store(folder());
    const QString broken = fileFor("bigtwo-", uuid(900));
    const QString truncated = fileFor("shengji-", uuid(901));
    const QString noPrefix = folder() + QStringLiteral("/notes.json");
    // Cutting four characters takes off the lower-case extension and leaves the dot. The store
    // matches .json by case, so this file is neither listed nor deleted.
    const QString upperExtension = fileFor("bigtwo-", uuid(902)).chopped(4) + QStringLiteral("JSON");
    const QString withoutId = fileFor("blackjack-", uuid(905));   // a log with no id
    const QString wrongTypes = fileFor("bigtwo-", uuid(906));
    writeBytes(broken, "not json at all");
    // Forty bytes end seven characters into the id: the keys are sorted, and app, humanSeat and
    // the opening of id take the first 33.
    writeBytes(truncated, QByteArray::fromStdString(logOf(uuid(901), kDay0).dump()).left(40));
    writeBytes(noPrefix, QByteArray::fromStdString(logOf(uuid(907), kDay0).dump()));
    writeBytes(upperExtension, QByteArray::fromStdString(logOf(uuid(902), kDay0).dump()));
    Json noId = logOf(uuid(905), kDay0);
    noId.erase("id");
    writeBytes(withoutId, QByteArray::fromStdString(noId.dump()));
    Json badDate = logOf(uuid(906), kDay0);
    // A date of the wrong type makes the log unreadable, whereas a log with no date at all is
    // still listed with a fallback date.
    badDate["updated"] = 12;
    writeBytes(wrongTypes, QByteArray::fromStdString(badDate.dump()));
    QDir().mkpath(fileFor("bigtwo-", uuid(908)));  // a folder with a replay's name

    EXPECT_TRUE(store.all().empty());
    EXPECT_FALSE(store.load(CardGameKind::bigTwo, uuid(902)));
    EXPECT_FALSE(store.load(CardGameKind::bigTwo, uuid(907)));

    // Twenty-one readable saves: the skipped files neither count nor get pruned.
    for (int n = 1; n <= 21; ++n) store.save(replayOf(CardGameKind::bigTwo, n, kDay0 + n), true);
    EXPECT_EQ(store.all().size(), 20u);
    for (const QString& path : {broken, truncated, noPrefix, upperExtension, withoutId, wrongTypes})
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();

    // Goes by the file name and not by the content, so broken logs and notes.json are removed as
    // well.
    store.deleteAll();
    EXPECT_TRUE(store.all().empty());
    const auto left = snapshot(folder());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(QFile::exists(upperExtension));
    EXPECT_TRUE(QFileInfo(fileFor("bigtwo-", uuid(908))).isDir());
}

// Files the store did not name itself: copied or renamed by hand, or written
// with a lower-case id. Each is listed from the file it is in.
TEST_F(ReplayStoreTest, LogsUnderAnotherNameAreListedLoadedAndRemovedFromTheirOwnFile) {
    ReplayStore store(folder());
    const std::string lower = "abcdef01-2345-4678-89ab-cdef01234567";
    const QString otherId = fileFor("doudizhu-", uuid(3));                 // holds the log of uuid(4)
    const QString copied = folder() + QStringLiteral("/bigtwo-copy.json");  // holds uuid(5)
    const QString lowerName = fileFor("shengji-", lower);                  // holds its lower-case id
    writeBytes(otherId, QByteArray::fromStdString(logOf(uuid(4), kDay0 + 40).dump()));
    writeBytes(copied, QByteArray::fromStdString(logOf(uuid(5), kDay0 + 50).dump()));
    writeBytes(lowerName, QByteArray::fromStdString(logOf(lower, kDay0 + 60).dump()));

    // Sorted by the dates inside the logs, 60, 50 and 40 seconds after kDay0. The kind comes from
    // the prefix, the id from the JSON, and the path tells which file the entry was read from.
    const auto listed = store.listedAll();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].replay.id, lower);
    EXPECT_EQ(listed[0].replay.kind, CardGameKind::shengji);
    EXPECT_EQ(listed[0].path, lowerName);
    EXPECT_EQ(listed[1].replay.id, uuid(5));
    EXPECT_EQ(listed[1].path, copied);
    EXPECT_EQ(listed[2].replay.id, uuid(4));
    EXPECT_EQ(listed[2].replay.kind, CardGameKind::douDizhu);
    EXPECT_EQ(listed[2].path, otherId);

    // Loading by the log's id finds the file it is in; the file's name finds nothing.
    ASSERT_TRUE(store.load(CardGameKind::douDizhu, uuid(4)));
    EXPECT_EQ(store.load(CardGameKind::douDizhu, uuid(4))->log, logOf(uuid(4), kDay0 + 40));
    EXPECT_FALSE(store.load(CardGameKind::douDizhu, uuid(3)));
    EXPECT_TRUE(store.load(CardGameKind::bigTwo, uuid(5)));
    EXPECT_TRUE(store.load(CardGameKind::shengji, lower));

    store.remove(CardGameKind::douDizhu, uuid(3));  // the name is no replay's id
    EXPECT_TRUE(QFile::exists(otherId));
    // Removal has to look for the id inside the files. Building the name from uuid(4) would point
    // at a file that does not exist, and the log would stay.
    store.remove(CardGameKind::douDizhu, uuid(4));
    EXPECT_FALSE(QFile::exists(otherId));
    store.remove(CardGameKind::bigTwo, uuid(5));
    EXPECT_FALSE(QFile::exists(copied));
    store.remove(CardGameKind::shengji, lower);
    EXPECT_FALSE(QFile::exists(lowerName));
    EXPECT_TRUE(snapshot(root.path()).empty());
}

TEST_F(ReplayStoreTest, ALogInTwoFilesIsListedOnceAndRemovedWhole) {
    ReplayStore store(folder());
    store.save(replayOf(CardGameKind::bigTwo, 1, kDay0 + 10), true);
    // An older copy of the same log under another name, and an equal one.
    const QString older = folder() + QStringLiteral("/bigtwo-older.json");
    const QString same = folder() + QStringLiteral("/bigtwo-same.json");
    writeBytes(older, QByteArray::fromStdString(logOf(uuid(1), kDay0).dump()));
    writeBytes(same, readAll(fileFor("bigtwo-", uuid(1))));
    store.save(replayOf(CardGameKind::shengji, 2, kDay0 + 5), true);

    const auto listed = store.listedAll();
    // Four files but two logs: of several copies, the one with the latest date stands for the log.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].replay.id, uuid(1));
    EXPECT_EQ(listed[0].replay.updated, kDay0 + 10);
    EXPECT_EQ(listed[0].path, fileFor("bigtwo-", uuid(1)));  // the file saves replace wins a tie
    EXPECT_EQ(idsOf(store.list(CardGameKind::bigTwo)), std::vector<std::string>{uuid(1)});

    // Takes the copies along. If one stayed behind, the removed replay would come back in the next
    // listing with that copy's date.
    store.remove(CardGameKind::bigTwo, uuid(1));
    EXPECT_EQ(idsOf(store.all()), std::vector<std::string>{uuid(2)});
    EXPECT_FALSE(QFile::exists(older));
    EXPECT_FALSE(QFile::exists(same));
}

// A readable log whose file is exactly `bytes` long: its "app" text fills it out.
QByteArray logOfSize(const std::string& id, double updated, qsizetype bytes) {
    Json log = logOf(id, updated);
    log["app"] = "";
    const auto bare = static_cast<qsizetype>(json::dump(log).size());
    log["app"] = std::string(static_cast<std::size_t>(bytes - bare), 'x');
    const std::string text = json::dump(log);
    EXPECT_EQ(static_cast<qsizetype>(text.size()), bytes);
    return QByteArray::fromStdString(text);
}

TEST_F(ReplayStoreTest, AFileLargerThanAnyLogIsSkippedUnreadAndKept) {
    ReplayStore store(folder());
    store.save(replayOf(CardGameKind::bigTwo, 1, kDay0), true);
    const QString pastLimit = fileFor("bigtwo-", uuid(3));
    // Sound JSON with a newer date than uuid(1), so nothing but the one byte above the limit keeps
    // it out of the list and from being the newest.
    writeBytes(pastLimit, logOfSize(uuid(3), kDay0 + 3, kReplayMaxFileBytes + 1));
    EXPECT_EQ(idsOf(store.all()), std::vector<std::string>{uuid(1)});
    EXPECT_FALSE(store.load(CardGameKind::bigTwo, uuid(3)));
    EXPECT_EQ(store.newest(CardGameKind::bigTwo)->id, uuid(1));
    // Like any file that does not read, it stays until deleteAll.
    store.remove(CardGameKind::bigTwo, uuid(3));
    store.save(replayOf(CardGameKind::bigTwo, 1, kDay0 + 10), true);
    EXPECT_EQ(QFileInfo(pastLimit).size(), kReplayMaxFileBytes + 1);
    store.deleteAll();
    EXPECT_FALSE(QFile::exists(pastLimit));

    // One byte less is read.
    writeBytes(fileFor("doudizhu-", uuid(2)), logOfSize(uuid(2), kDay0 + 2, kReplayMaxFileBytes));
    EXPECT_TRUE(store.load(CardGameKind::douDizhu, uuid(2)));
}

TEST_F(ReplayStoreTest, ALogThatWouldNotBeReadBackIsNotWritten) {
    ReplayStore store(folder());
    const QString path = fileFor("blackjack-", uuid(4));
    store.save(replayOf(CardGameKind::blackjack, 4, kDay0), true);
    const QByteArray first = readAll(path);
    ASSERT_FALSE(first.isEmpty());

    StoredReplay grown = replayOf(CardGameKind::blackjack, 4, kDay0 + 1);
    grown.log["names"][1] = std::string(static_cast<std::size_t>(kReplayMaxFileBytes), 'n');
    store.save(grown, true);
    // The size has to be checked before the old file is touched; otherwise a log that grew too
    // large would destroy the version that still loads.
    EXPECT_EQ(readAll(path), first);
    EXPECT_EQ(store.load(CardGameKind::blackjack, uuid(4))->updated, kDay0);
}

TEST_F(ReplayStoreTest, ASaveMovesAFileThatDoesNotReadAsideBeforeWritingItsOwn) {
    ReplayStore store(folder());
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"damaged", QByteArray("{\"id\": 7")},
        {"too large", logOfSize(uuid(5), kDay0, kReplayMaxFileBytes + 1)},
    };
    for (const Case& c : cases) {
        const QString path = fileFor("bigtwo-", uuid(5));
        writeBytes(path, c.bytes);
        store.save(replayOf(CardGameKind::bigTwo, 5, kDay0 + 1), true);
        EXPECT_EQ(readAll(path + QStringLiteral(".unreadable")), c.bytes) << c.name;
        ASSERT_TRUE(store.load(CardGameKind::bigTwo, uuid(5))) << c.name;
        EXPECT_EQ(store.load(CardGameKind::bigTwo, uuid(5))->updated, kDay0 + 1) << c.name;
        QFile::remove(path + QStringLiteral(".unreadable"));
    }
    // While the bytes cannot be kept, the file stays as it is.
    const QString path = fileFor("blackjack-", uuid(6));
    writeBytes(path, "not a log");
    // Folders take up the hundred names .unreadable, .unreadable.2 and so on to .unreadable.100,
    // so there is no place left to move the file to. Writing the new log anyway would destroy
    // bytes that exist nowhere else.
    for (int n = 1; n <= 100; ++n) {
        const QString aside = n == 1 ? QStringLiteral(".unreadable") : QStringLiteral(".unreadable.") + QString::number(n);
        QDir().mkpath(path + aside);
    }
    store.save(replayOf(CardGameKind::blackjack, 6, kDay0), true);
    EXPECT_EQ(readAll(path), QByteArray("not a log"));
}

TEST_F(ReplayStoreTest, NewestGivesTheFirstListedLogThatIsTaken) {
    ReplayStore store(folder());
    EXPECT_FALSE(store.newest(CardGameKind::bigTwo));
    // Saved out of date order, so the result has to come from the dates. The shengji log that
    // follows is newer still but belongs to another game.
    for (int n : {3, 1, 4, 2}) store.save(replayOf(CardGameKind::bigTwo, n, kDay0 + n), true);
    store.save(replayOf(CardGameKind::shengji, 9, kDay0 + 9), true);
    // An older copy of the newest log under another name, listed after it.
    writeBytes(folder() + QStringLiteral("/bigtwo-copy.json"), QByteArray::fromStdString(logOf(uuid(4), kDay0).dump()));

    const auto newest = store.newest(CardGameKind::bigTwo);
    ASSERT_TRUE(newest);
    EXPECT_EQ(*newest, store.list(CardGameKind::bigTwo).front());
    EXPECT_EQ(newest->updated, kDay0 + 4);

    // Logs the caller does not take are passed over in list order.
    std::vector<std::string> offered;
    // The predicate sees logs from newest to oldest and the search stops at the first one it
    // accepts: 4 and 3 are turned down, 2 is taken and 1 is not offered.
    const auto taken = store.newestLocked(CardGameKind::bigTwo, [&](const Json& log) {
        offered.push_back(log["id"].get<std::string>());
        return log["id"] == uuid(2);
    });
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->id, uuid(2));
    EXPECT_EQ(taken->log, logOf(uuid(2), kDay0 + 2));
    EXPECT_EQ(offered, (std::vector<std::string>{uuid(4), uuid(3), uuid(2)}));
    EXPECT_FALSE(store.newest(CardGameKind::bigTwo, [](const Json&) { return false; }));
}

TEST_F(ReplayStoreTest, ThePruneRemovesOldLogsFromWhateverFileHoldsThem) {
    ReplayStore store(folder());
    const QString renamed = folder() + QStringLiteral("/blackjack-renamed.json");
    const QString copy = folder() + QStringLiteral("/blackjack-copy.json");
    // Both files hold uuid(900), so they count as one log: with the nineteen saves below there are
    // 21 files but twenty logs, and nothing is pruned yet.
    writeBytes(renamed, QByteArray::fromStdString(logOf(uuid(900), kDay0 - 100).dump()));
    writeBytes(copy, QByteArray::fromStdString(logOf(uuid(900), kDay0 - 200).dump()));
    for (int n = 1; n <= 19; ++n) store.save(replayOf(CardGameKind::bigTwo, n, kDay0 + n), true);
    EXPECT_EQ(store.all().size(), 20u);
    EXPECT_TRUE(QFile::exists(renamed));

    // The twenty-first log. uuid(900) is the oldest at kDay0 - 100, and both its files must go; if
    // the copy stayed, the log would be listed again at kDay0 - 200.
    store.save(replayOf(CardGameKind::bigTwo, 20, kDay0 + 20), true);
    EXPECT_FALSE(QFile::exists(renamed));
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(store.all().size(), 20u);
    EXPECT_EQ(snapshot(folder()).size(), 20u);
}

TEST_F(ReplayStoreTest, IdsThatAreNotUuidTextNeverBecomeFileNames) {
    ReplayStore store(folder());
    // Traps where a path built from the id would land.
    Json trapLog = logOf(uuid(1), kDay0);
    // The file name below puts x.json into a folder called bigtwo-.. under the replay folder. Its
    // log carries the matching id, so a store that pasted ids into paths would find it and could
    // load or delete it.
    trapLog["id"] = "../x";
    writeBytes(folder() + QStringLiteral("/bigtwo-../x.json"), QByteArray::fromStdString(trapLog.dump()));
    trapLog["id"] = "a/b";
    writeBytes(folder() + QStringLiteral("/bigtwo-a/b.json"), QByteArray::fromStdString(trapLog.dump()));
    writeBytes(root.path() + QStringLiteral("/x.json"), "trap three");
    const auto before = snapshot(root.path());

    const std::vector<std::string> hostile{"../x", "a/b",         "../../x", "", "..", "x", uuid(1) + "/..",
                                           uuid(1).substr(0, 35), " " + uuid(1)};
    for (const std::string& id : hostile) {
        SCOPED_TRACE(id);
        Json log = logOf(uuid(1), kDay0);
        // The log's id is made to match, so the refusal comes from the shape of the id and not
        // from a mismatch between the two.
        log["id"] = id;
        store.save(StoredReplay{CardGameKind::bigTwo, id, kDay0, log}, true);
        EXPECT_FALSE(store.load(CardGameKind::bigTwo, id));
        store.remove(CardGameKind::bigTwo, id);
        EXPECT_EQ(snapshot(root.path()), before);
    }
    store.deleteAll();
    EXPECT_EQ(snapshot(root.path()), before);  // "x.json" lies in a sub-folder or outside
}

TEST_F(ReplayStoreTest, LowerCaseUuidsAreStoredUnderTheUpperCaseName) {
    ReplayStore store(folder());
    const std::string lower = "abcdef01-2345-4678-89ab-cdef01234567";
    store.save(StoredReplay{CardGameKind::shengji, lower, kDay0, logOf(lower, kDay0)}, true);
    // One spelling for the name means that the same id in either case leads to a single file. The
    // id itself is not changed: loading gives back the lower-case text it was saved with.
    EXPECT_TRUE(QFile::exists(fileFor("shengji-", "ABCDEF01-2345-4678-89AB-CDEF01234567")));
    ASSERT_TRUE(store.load(CardGameKind::shengji, "ABCDEF01-2345-4678-89AB-CDEF01234567"));
    EXPECT_EQ(store.load(CardGameKind::shengji, lower)->id, lower);
    store.remove(CardGameKind::shengji, "ABCDEF01-2345-4678-89AB-CDEF01234567");
    EXPECT_TRUE(store.all().empty());
}

TEST_F(ReplayStoreTest, ALogWhoseOwnIdDiffersIsRefused) {
    ReplayStore store(folder());
    StoredReplay replay = replayOf(CardGameKind::bigTwo, 1, kDay0);
    // Accepting this would put a log of uuid(2) into the file named after uuid(1), and it would
    // later be listed under an id that the caller did not save.
    replay.log["id"] = uuid(2);
    store.save(replay, true);
    replay.log = Json::array({1, 2});
    store.save(replay, true);
    EXPECT_TRUE(snapshot(root.path()).empty());
}

TEST_F(ReplayStoreTest, RemoveDeletesOnlyThatGamesReplay) {
    ReplayStore store(folder());
    store.save(replayOf(CardGameKind::bigTwo, 1, kDay0), true);
    store.save(replayOf(CardGameKind::shengji, 2, kDay0 + 1), true);
    store.remove(CardGameKind::shengji, uuid(1));  // wrong game: nothing
    store.remove(CardGameKind::bigTwo, uuid(3));   // no such replay: nothing
    EXPECT_EQ(store.all().size(), 2u);
    store.remove(CardGameKind::bigTwo, uuid(1));
    EXPECT_EQ(idsOf(store.all()), std::vector<std::string>{uuid(2)});
    EXPECT_FALSE(store.load(CardGameKind::bigTwo, uuid(1)));
}

TEST_F(ReplayStoreTest, RemoveTellsWhetherTheReplayIsGone) {
    ReplayStore store(folder());
    store.save(replayOf(CardGameKind::bigTwo, 1, kDay0), true);
    store.save(replayOf(CardGameKind::bigTwo, 2, kDay0 + 1), true);
    // The result says whether the replay is gone afterwards, not whether this call deleted
    // something, so an id without a file counts as success.
    EXPECT_TRUE(store.remove(CardGameKind::bigTwo, uuid(3)));  // never stored
    ASSERT_TRUE(QFile::remove(fileFor("bigtwo-", uuid(2))));
    EXPECT_TRUE(store.remove(CardGameKind::bigTwo, uuid(2)));  // already gone

    testing::UnremovableFile stuck(fileFor("bigtwo-", uuid(1)));
    if (!stuck.held()) GTEST_SKIP() << "no way here to keep a file from being removed";
    EXPECT_FALSE(store.remove(CardGameKind::bigTwo, uuid(1)));
    EXPECT_TRUE(QFile::exists(fileFor("bigtwo-", uuid(1))));
    EXPECT_EQ(idsOf(store.allLocked()), std::vector<std::string>{uuid(1)});
    ASSERT_TRUE(store.lock().try_lock());  // a failed removal lets go of the lock too
    store.lock().unlock();

    stuck.release();
    EXPECT_TRUE(store.remove(CardGameKind::bigTwo, uuid(1)));
    EXPECT_FALSE(QFile::exists(fileFor("bigtwo-", uuid(1))));
}

TEST_F(ReplayStoreTest, DatesFallBackToStartedThenTo1970AndAGamesOwnReaderIsUsed) {
    ReplayStore store(folder());
    Json onlyStarted = logOf(uuid(1), kDay0);
    onlyStarted.erase("updated");
    onlyStarted["started"] = iso8601Text(kDay0 + 3600);
    writeBytes(fileFor("bigtwo-", uuid(1)), QByteArray::fromStdString(onlyStarted.dump()));
    Json noDates = logOf(uuid(2), kDay0);
    noDates.erase("updated");
    noDates.erase("started");
    writeBytes(fileFor("bigtwo-", uuid(2)), QByteArray::fromStdString(noDates.dump()));
    const auto all = store.all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].updated, kDay0 + 3600);
    // Unix time 0 is 978307200 s before the reference date, so the value is negative and a log
    // without dates sorts behind those dated after 1970.
    EXPECT_EQ(all[1].updated, referenceSecondsFromUnix(0));

    // From here on this reader decides for bigTwo files: an empty result skips the file, and its
    // date replaces the one in the log.
    store.setHeaderReader(CardGameKind::bigTwo, [](const Json& log) -> std::optional<ReplayHeader> {
        if (!log.contains("rounds")) return std::nullopt;
        return ReplayHeader{log.at("id").get<std::string>(), 42.0};
    });
    // uuid(2) now has no rounds and drops out, while uuid(1) is listed with the reader's 42.0
    // instead of its started date.
    noDates.erase("rounds");
    writeBytes(fileFor("bigtwo-", uuid(2)), QByteArray::fromStdString(noDates.dump()));
    const auto custom = store.all();
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0].updated, 42.0);
}

TEST_F(ReplayStoreTest, TheLockIsFreeAfterEachOperationAndAllRunsUnderIt) {
    ReplayStore store(folder());
    for (int n = 1; n <= 21; ++n) store.save(replayOf(CardGameKind::blackjack, n, kDay0 + n), true);
    store.remove(CardGameKind::blackjack, uuid(5));
    store.deleteAll();
    store.save(replayOf(CardGameKind::blackjack, 1, kDay0), true);
    // all() is called while this thread holds the lock, allLocked() after it has been released.
    // The pairing matters: the first is the one to call from inside a locked section.
    ASSERT_TRUE(store.lock().try_lock());
    EXPECT_EQ(store.all().size(), 1u);
    store.lock().unlock();
    EXPECT_EQ(store.allLocked().size(), 1u);
}

TEST_F(ReplayStoreTest, WithoutAFolderNothingTouchesTheDisk) {
    const QString cwdBefore = QDir::currentPath();
    // A path built from an empty folder name could turn out relative and land in the working
    // directory, so that is pointed at the root watched below.
    QDir::setCurrent(root.path());
    ReplayStore store{QString()};
    store.save(replayOf(CardGameKind::bigTwo, 1, kDay0), true);
    store.remove(CardGameKind::bigTwo, uuid(1));
    store.deleteAll();
    EXPECT_TRUE(store.all().empty());
    EXPECT_FALSE(store.load(CardGameKind::bigTwo, uuid(1)));
    EXPECT_TRUE(snapshot(root.path()).empty());
    // The working directory belongs to the whole process; left as it is, later tests would run in
    // a folder that has been deleted.
    QDir::setCurrent(cwdBefore);
}

TEST_F(ReplayStoreTest, GamesWithoutReplaysAreRefused) {
    ReplayStore store(folder());
    // The date and log are sound, so the refusal comes from the game alone. Without a prefix a
    // game has no file name, which the check on thirteen shows from the other side.
    store.save(replayOf(CardGameKind::spider, 1, kDay0), true);
    EXPECT_TRUE(snapshot(root.path()).empty());
    EXPECT_FALSE(replayFilePrefix(CardGameKind::thirteen));
}

}  // namespace
}  // namespace zv
