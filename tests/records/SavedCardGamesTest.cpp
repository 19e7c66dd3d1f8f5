/*
 * Checks how saved card games are turned into JSON and back, and how the SavedGames store keeps
 * them in a list and one file. A save or removal changes the list in memory, sends changed and
 * schedules a write; that write happens 0.6 s after the last change, on flush, when the store is
 * destroyed or when the application quits. A manual clock drives the delay, so the tests advance
 * time instead of waiting. Loading decodes the whole file or nothing, and content that cannot be
 * read is kept under another name before the file is written again.
 */
#include "records/SavedCardGames.h"

#include "platform/ManualScheduler.h"
#include "platform/base/Json.h"
#include "FileBytes.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace zv {
namespace {

using testing::readAll;
using testing::writeBytes;

using Json = nlohmann::json;

// Equal arguments give equal records, so tests can compare a stored game with a freshly built one.
// The seat count depends on the kind, three names for douDizhu and four otherwise; human seats 1
// and 2 fit both.
SavedCardGame sampleGame(CardGameKind kind, double savedAt, std::string summary = "Round 3") {
    SavedCardGame game;
    game.kind = kind;
    game.goal = kind == CardGameKind::shengji ? "full" : "quick";
    game.hosted = true;
    game.tableName = "Ana's table";
    game.hostName = "Ana";
    game.seatNames = kind == CardGameKind::douDizhu ? std::vector<std::string>{"Ana", "Bo", "Cy"}
                                                    : std::vector<std::string>{"Ana", "Bo", "Cy", "Di"};
    game.humanSeats = {{1, "Bo"}, {2, "Cy"}};
    // The length is given because the payload has a zero byte in it: 16 characters of text and
    // three raw bytes make 19. Without it the string would end at the zero.
    game.payload = std::string("{\"deal\":[1,2,3]}\0\xff\x01", 19);
    game.summary = std::move(summary);
    game.savedAt = savedAt;
    return game;
}

Json fileJson(const QString& path) {
    const QByteArray bytes = readAll(path);
    return Json::parse(bytes.toStdString());
}

class SavedCardGamesTest : public ::testing::Test {
protected:
    void SetUp() override { Scheduler::setShared(&clock); }
    // The shared scheduler points at a fixture member, so it is cleared before that member is
    // destroyed.
    void TearDown() override { Scheduler::setShared(nullptr); }

    std::unique_ptr<SavedGames> makeStore() { return std::make_unique<SavedGames>(path(), clock); }
    QString path() const { return dir.path() + QStringLiteral("/saved-games.json"); }

    ManualScheduler clock;
    QTemporaryDir dir;
};

TEST(SavedCardGameJson, WritesTheTenKeysAndReadsThemBack) {
    const SavedCardGame game = sampleGame(CardGameKind::shengji, 788918400.25);
    const Json json = game;
    EXPECT_EQ(json.size(), 10u);
    EXPECT_EQ(json.at("kind"), "shengji");
    EXPECT_EQ(json.at("goal"), "full");
    EXPECT_EQ(json.at("humanSeats"), (Json{{"1", "Bo"}, {"2", "Cy"}}));
    // Standard Base64: 19 bytes are six groups of three and one byte over, so 28 characters come
    // out, the last two being padding.
    EXPECT_EQ(json.at("payload"), "eyJkZWFsIjpbMSwyLDNdfQD/AQ==");
    EXPECT_EQ(json.at("savedAt"), 788918400.25);
    const auto decoded = decodeSavedCardGames(Json::array({json}));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 1u);
    EXPECT_EQ(decoded->front(), game);
    EXPECT_EQ(decoded->front().id(), "shengji");

    // Every payload length, so each padding form round-trips.
    for (std::size_t n = 0; n < 7; ++n) {
        SavedCardGame short_ = game;
        short_.payload = std::string("\x00\xfe\x10\x7f\x80\x01\x02", n);
        const auto back = decodeSavedCardGames(Json::array({Json(short_)}));
        ASSERT_TRUE(back) << n;
        EXPECT_EQ(back->front().payload, short_.payload);
    }
}

TEST(SavedCardGameJson, ThePeersOfHumanSeatsTravelOnlyWhenKnown) {
    SavedCardGame game = sampleGame(CardGameKind::bigTwo, 10);
    // Optional eleventh key: with no peers it is left out altogether, not written empty, and
    // reading a record without it gives an empty map.
    game.humanPeers = {{1, "Bo's phone ~1a2b"}, {2, "p2"}};
    const Json json = game;
    EXPECT_EQ(json.size(), 11u);
    EXPECT_EQ(json.at("humanPeers"), (Json{{"1", "Bo's phone ~1a2b"}, {"2", "p2"}}));
    const auto decoded = decodeSavedCardGames(Json::array({json}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->front(), game);

    game.humanPeers.clear();
    EXPECT_FALSE(Json(game).contains("humanPeers"));
}

TEST(SavedCardGameJson, OneBadRecordMakesTheWholeListUnreadable) {
    const Json good = sampleGame(CardGameKind::bigTwo, 10);
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
        bool readable;
    };
    // With four seats the valid seat keys are 0 to 3, so 4 is the first one outside. In the
    // stray-bits row QR== carries twelve bits for one byte, and the four left over are 0001; QQ==
    // leaves 0000 and is the regular form of that byte. A null humanPeers reads like a missing
    // one.
    const std::vector<Case> cases = {
        {"an unknown key is ignored", [](Json& j) { j["extra"] = 1; }, true},
        {"unknown kind", [](Json& j) { j["kind"] = "poker"; }, false},
        {"kind in other case", [](Json& j) { j["kind"] = "BigTwo"; }, false},
        {"hosted as a number", [](Json& j) { j["hosted"] = 1; }, false},
        {"goal null", [](Json& j) { j["goal"] = nullptr; }, false},
        {"savedAt as text", [](Json& j) { j["savedAt"] = "2026"; }, false},
        {"seat names not strings", [](Json& j) { j["seatNames"] = Json::array({1, 2, 3}); }, false},
        {"two seats", [](Json& j) { j["seatNames"] = Json::array({"a", "b"}); }, false},
        {"five seats", [](Json& j) { j["seatNames"] = Json::array({"a", "b", "c", "d", "e"}); }, false},
        {"human seat past the seats", [](Json& j) { j["humanSeats"] = Json{{"4", "X"}}; }, false},
        {"human seat negative", [](Json& j) { j["humanSeats"] = Json{{"-1", "X"}}; }, false},
        {"human seat with a leading zero", [](Json& j) { j["humanSeats"] = Json{{"01", "X"}}; }, false},
        {"human seat with a space", [](Json& j) { j["humanSeats"] = Json{{" 1", "X"}}; }, false},
        {"human seat as a fraction", [](Json& j) { j["humanSeats"] = Json{{"1.0", "X"}}; }, false},
        {"human seat huge", [](Json& j) { j["humanSeats"] = Json{{"99999999999", "X"}}; }, false},
        {"human seats as a list", [](Json& j) { j["humanSeats"] = Json::array({"X"}); }, false},
        {"human seat name not a string", [](Json& j) { j["humanSeats"] = Json{{"1", 5}}; }, false},
        {"no human peers (an older file)", [](Json& j) { j.erase("humanPeers"); }, true},
        {"human peers null", [](Json& j) { j["humanPeers"] = nullptr; }, true},
        {"human peer past the seats", [](Json& j) { j["humanPeers"] = Json{{"4", "p"}}; }, false},
        {"human peers as a list", [](Json& j) { j["humanPeers"] = Json::array({"p"}); }, false},
        {"human peer not a string", [](Json& j) { j["humanPeers"] = Json{{"1", 5}}; }, false},
        {"payload without padding", [](Json& j) { j["payload"] = "QQ"; }, false},
        {"payload with a foreign character", [](Json& j) { j["payload"] = "QQ=!"; }, false},
        {"payload with url-safe characters", [](Json& j) { j["payload"] = "-_-_"; }, false},
        {"payload with stray bits", [](Json& j) { j["payload"] = "QR=="; }, false},
        {"payload padding in the middle", [](Json& j) { j["payload"] = "QQ==QUFB"; }, false},
        {"payload with a line break", [](Json& j) { j["payload"] = "QUFB\nQUFB"; }, false},
        {"payload as bytes array", [](Json& j) { j["payload"] = Json::array({1, 2}); }, false},
        {"record not an object", [](Json& j) { j = "bigTwo"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json spoilt = good;
        c.spoil(spoilt);
        // The sound record comes first and does not help: one bad entry fails the whole list, so a
        // caller cannot mistake a partial list for the full one.
        EXPECT_EQ(decodeSavedCardGames(Json::array({good, spoilt})).has_value(), c.readable);
    }
    for (const char* key :
         {"kind", "goal", "hosted", "tableName", "hostName", "seatNames", "humanSeats", "payload", "summary", "savedAt"}) {
        SCOPED_TRACE(key);
        Json missing = good;
        missing.erase(key);
        EXPECT_FALSE(decodeSavedCardGames(Json::array({good, missing})));
    }
    EXPECT_FALSE(decodeSavedCardGames(good));  // an object, not a list
    EXPECT_TRUE(decodeSavedCardGames(Json::array()));
}

TEST(SavedCardGameJson, SeatKeysAreDecimalSeatsInsideTheList) {
    struct Row {
        const char* key;
        std::size_t seats;
        std::optional<int> seat;
    };
    // The seat must be below the seat count: 3 is good among four seats and outside among three.
    // The Arabic digit three is refused although it is a digit in Unicode, and 2147483648 is one
    // above the largest 32-bit int.
    const Row rows[] = {{"0", 3, 0},       {"3", 4, 3},       {"3", 3, std::nullopt}, {"", 4, std::nullopt},
                        {"+1", 4, std::nullopt}, {"00", 4, std::nullopt}, {"1a", 4, std::nullopt},
                        {"٣", 4, std::nullopt},  {"2147483648", 4, std::nullopt}};
    for (const Row& row : rows) EXPECT_EQ(seatFromKey(row.key, row.seats), row.seat) << row.key;
}

TEST_F(SavedCardGamesTest, SavingPutsTheRecordInFrontAndReplacesItsKind) {
    auto store = makeStore();
    QSignalSpy spy(store.get(), &SavedGames::changed);
    store->save(sampleGame(CardGameKind::bigTwo, 1));
    store->save(sampleGame(CardGameKind::douDizhu, 2));
    store->save(sampleGame(CardGameKind::shengji, 3));
    // Replaces the earlier douDizhu record and moves to the front, so three records remain in the
    // order douDizhu, shengji, bigTwo. It still counts as a change, the fourth signal.
    store->save(sampleGame(CardGameKind::douDizhu, 4, "newer"));
    ASSERT_EQ(store->games().size(), 3u);
    EXPECT_EQ(store->games()[0], sampleGame(CardGameKind::douDizhu, 4, "newer"));
    EXPECT_EQ(store->games()[1].kind, CardGameKind::shengji);
    EXPECT_EQ(store->games()[2].kind, CardGameKind::bigTwo);
    EXPECT_EQ(store->game(CardGameKind::douDizhu)->summary, "newer");
    EXPECT_FALSE(store->game(CardGameKind::blackjack));
    EXPECT_EQ(spy.count(), 4);

    const QVariantList views = store->gamesForViews();
    ASSERT_EQ(views.size(), 3);
    EXPECT_EQ(views[0].toMap().value("kind").toString(), QStringLiteral("douDizhu"));
    EXPECT_EQ(views[0].toMap().value("humanSeats").toMap().value("2").toString(), QStringLiteral("Cy"));
}

TEST_F(SavedCardGamesTest, ABurstOfChangesGivesOneWriteSixTenthsAfterTheLast) {
    auto store = makeStore();
    store->save(sampleGame(CardGameKind::bigTwo, 1, "first"));
    clock.advance(0.3);
    // Restarts the delay: the write is now due at 0.3 + 0.6 = 0.9 s, and the one due at 0.6 s is
    // dropped.
    store->save(sampleGame(CardGameKind::bigTwo, 2, "second"));
    clock.advance(0.5);  // 0.8 s: past the first save's 0.6 s, not the second's
    EXPECT_FALSE(QFile::exists(path()));
    clock.advance(0.1);  // 0.9 s
    ASSERT_TRUE(QFile::exists(path()));
    const Json written = fileJson(path());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].at("summary"), "second");

    QFile::remove(path());
    clock.advance(10);
    EXPECT_FALSE(QFile::exists(path()));  // nothing else was waiting

    // A save equal to the stored record still writes.
    store->save(sampleGame(CardGameKind::bigTwo, 2, "second"));
    clock.advance(0.6);
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_F(SavedCardGamesTest, RemovalsWriteTheListWithoutTheKind) {
    auto store = makeStore();
    QSignalSpy spy(store.get(), &SavedGames::changed);
    store->remove(CardGameKind::shengji);  // nothing stored: no publication, no write
    clock.advance(5);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(QFile::exists(path()));

    store->save(sampleGame(CardGameKind::shengji, 1));
    store->save(sampleGame(CardGameKind::bigTwo, 2));
    // The removal comes 0.2 s in, so it joins the waiting write: the file appears 0.6 s later, and
    // the removed kind is not in it.
    clock.advance(0.2);
    store->remove(CardGameKind::shengji);
    clock.advance(0.6);
    Json written = fileJson(path());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].at("kind"), "bigTwo");

    store->remove(CardGameKind::bigTwo);
    clock.advance(0.6);
    // An emptied list is written as [] and the file is not deleted, so the last removal also
    // reaches the disk.
    EXPECT_EQ(readAll(path()), QByteArray("[]"));
    EXPECT_EQ(spy.count(), 4);
}

TEST_F(SavedCardGamesTest, LoadsNewestFirstKeepingDuplicatesInFileOrder) {
    Json file = Json::array();
    file.push_back(sampleGame(CardGameKind::bigTwo, 5, "old big two"));
    file.push_back(sampleGame(CardGameKind::shengji, 9, "tie A"));
    file.push_back(sampleGame(CardGameKind::bigTwo, 20, "new big two"));
    file.push_back(sampleGame(CardGameKind::douDizhu, 9, "tie B"));
    writeBytes(path(), QByteArray::fromStdString(file.dump()));

    auto store = makeStore();
    std::vector<std::string> order;
    for (const auto& g : store->games()) order.push_back(g.summary);
    // Dates 20, 9, 9, 5. The sort must be stable, since the two records dated 9 keep the order
    // they have in the file.
    EXPECT_EQ(order, (std::vector<std::string>{"new big two", "tie A", "tie B", "old big two"}));
    EXPECT_EQ(store->game(CardGameKind::bigTwo)->summary, "new big two");

    // A save clears out every record of its kind, not just the first, so both loaded bigTwo
    // records give way to this one.
    store->save(sampleGame(CardGameKind::bigTwo, 30, "newest"));
    int bigTwos = 0;
    for (const auto& g : store->games()) bigTwos += g.kind == CardGameKind::bigTwo;
    EXPECT_EQ(bigTwos, 1);
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral(".unreadable")));
}

TEST_F(SavedCardGamesTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    Json oneBad = Json::array({Json(sampleGame(CardGameKind::bigTwo, 1))});
    oneBad.push_back(sampleGame(CardGameKind::douDizhu, 2));
    oneBad[1]["kind"] = "mahjong";
    const std::string good = Json::array({Json(sampleGame(CardGameKind::bigTwo, 1))}).dump();
    // An empty file counts as unreadable too, and so does a list with one bad record. The last
    // entry is a pair of brackets around two bytes that are not valid UTF-8.
    const std::vector<QByteArray> files = {
        "",
        "not json",
        QByteArray::fromStdString(good.substr(0, good.size() / 2)),
        "{}",
        QByteArray::fromStdString(oneBad.dump()),
        "[null]",
        QByteArray("[\x80\xff]", 4),
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        writeBytes(path(), bytes);

        auto store = makeStore();
        EXPECT_TRUE(store->games().empty());
        // A copy and not a move: the bytes are at both paths until the next write replaces the
        // original.
        EXPECT_EQ(readAll(path() + QStringLiteral(".unreadable")), bytes);
        EXPECT_EQ(readAll(path()), bytes);  // untouched until a save

        store->save(sampleGame(CardGameKind::shengji, 3));
        clock.advance(0.6);
        EXPECT_EQ(fileJson(path()).size(), 1u);
        EXPECT_EQ(readAll(path() + QStringLiteral(".unreadable")), bytes);
    }
}

// What is at the path but is not read (too large, or not a file) is moved
// aside unread; the store starts empty and writes a new file.
TEST_F(SavedCardGamesTest, AFileTooLargeOrThatDoesNotOpenIsMovedAsideUnread) {
    for (const testing::Damage damage : {testing::Damage::tooLarge, testing::Damage::folder}) {
        SCOPED_TRACE(testing::nameOf(damage));
        QDir(dir.path()).removeRecursively();
        // An ASSERT that fails inside a helper leaves just the helper, so the macro is needed to
        // stop this test as well.
        ASSERT_NO_FATAL_FAILURE(testing::plant(path(), damage, SavedGames::kMaxFileBytes));

        auto store = makeStore();
        EXPECT_TRUE(store->games().empty());
        testing::expectMovedAside(path(), path() + QStringLiteral(".unreadable"), damage, SavedGames::kMaxFileBytes);

        store->save(sampleGame(CardGameKind::bigTwo, 3));
        store->flush();
        EXPECT_EQ(fileJson(path()).size(), 1u);
    }
}

// A record its session refuses is copied aside with the file as it is; the
// file loses it only once that copy exists, and a new game of its kind ends
// the refusal.
TEST_F(SavedCardGamesTest, ARefusedRecordLeavesTheFileOnlyOnceItsCopyExists) {
    auto store = makeStore();
    store->save(sampleGame(CardGameKind::bigTwo, 1));
    store->save(sampleGame(CardGameKind::douDizhu, 2));
    // Every name a copy could take holds other bytes (the save is still waiting).
    QString last = path() + QStringLiteral(".unreadable");
    writeBytes(last, "other");
    for (int n = 2; n <= 100; ++n) {
        last = path() + QStringLiteral(".unreadable.") + QString::number(n);
        writeBytes(last, "other");
    }
    QSignalSpy changed(store.get(), &SavedGames::changed);
    // Order matters here: the waiting write is carried out first, so the file has both records
    // when the store tries to copy it. No aside name is free, so the copy fails and the record
    // stays in the file.
    store->refuse(CardGameKind::douDizhu);
    EXPECT_EQ(changed.count(), 1);
    const QByteArray both = readAll(path());
    EXPECT_EQ(fileJson(path()).size(), 2u) << "the waiting write went first";
    EXPECT_FALSE(store->game(CardGameKind::douDizhu));
    EXPECT_EQ(store->refusedGame(CardGameKind::douDizhu), sampleGame(CardGameKind::douDizhu, 2));
    const QVariantList views = store->gamesForViews();
    // The refused game is still shown but comes after the usable one: douDizhu was saved last, yet
    // stands in second place.
    ASSERT_EQ(views.size(), 2);
    EXPECT_FALSE(views[0].toMap().value(QStringLiteral("refused")).toBool());
    EXPECT_TRUE(views[1].toMap().value(QStringLiteral("refused")).toBool());
    // Time for a write to come due. The file may not lose the refused record while no copy of it
    // exists.
    clock.advance(SavedGames::kWriteDelay);
    EXPECT_EQ(readAll(path()), both);

    // Frees the single name ending in .100. The next write first copies the file as it stands,
    // still with both records, and then writes the list without the refused one.
    ASSERT_TRUE(QFile::remove(last));
    store->save(sampleGame(CardGameKind::bigTwo, 3));
    store->flush();
    EXPECT_EQ(readAll(last), both);
    EXPECT_EQ(fileJson(path()).size(), 1u);

    store->save(sampleGame(CardGameKind::douDizhu, 4));
    EXPECT_FALSE(store->refusedGame(CardGameKind::douDizhu));
}

TEST_F(SavedCardGamesTest, AWaitingWriteIsFlushedWhenTheStoreGoesAway) {
    {
        // The store is destroyed 0.3 s into the delay, before the clock would write, so the file
        // must come from its destructor.
        auto store = makeStore();
        store->save(sampleGame(CardGameKind::douDizhu, 7, "kept at quit"));
        clock.advance(0.3);
        EXPECT_FALSE(QFile::exists(path()));
    }
    ASSERT_TRUE(QFile::exists(path()));
    EXPECT_EQ(fileJson(path())[0].at("summary"), "kept at quit");
    clock.advance(1);  // the cancelled step finds nothing to do

    auto again = makeStore();
    ASSERT_EQ(again->games().size(), 1u);
    EXPECT_EQ(again->games()[0], sampleGame(CardGameKind::douDizhu, 7, "kept at quit"));

    // flush() writes at once and only when something waits.
    again->remove(CardGameKind::douDizhu);
    again->flush();
    EXPECT_EQ(readAll(path()), QByteArray("[]"));
    QFile::remove(path());
    again->flush();
    clock.advance(1);
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(SavedCardGamesTest, AWaitingWriteIsFlushedWhenTheApplicationQuits) {
    auto store = makeStore();
    store->save(sampleGame(CardGameKind::bigTwo, 3, "quitting"));
    // Raises the signal by name, so its listeners run without the application really quitting. The
    // direct connection makes them finish before the call returns, and the clock has not moved, so
    // the write cannot come from the delay.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    ASSERT_TRUE(QFile::exists(path()));
    EXPECT_EQ(fileJson(path())[0].at("summary"), "quitting");
}

TEST_F(SavedCardGamesTest, RecordsThatWouldSpoilTheFileAreRefused) {
    auto store = makeStore();
    // Since one bad record makes the whole file unreadable, the store must turn these away before
    // they are listed. Seat 3 is outside a three-seat douDizhu table, and NaN has no JSON number
    // to stand for it.
    SavedCardGame fiveSeats = sampleGame(CardGameKind::bigTwo, 1);
    fiveSeats.seatNames.push_back("Ed");
    SavedCardGame humanOutside = sampleGame(CardGameKind::douDizhu, 1);
    humanOutside.humanSeats[3] = "Ghost";
    SavedCardGame notADate = sampleGame(CardGameKind::shengji, std::numeric_limits<double>::quiet_NaN());
    for (const SavedCardGame& bad : {fiveSeats, humanOutside, notADate}) store->save(bad);
    EXPECT_TRUE(store->games().empty());
    // A negative value means that nothing is scheduled, so the refused saves did not start a write
    // either.
    EXPECT_LT(clock.nextDueIn(), 0);
}

TEST_F(SavedCardGamesTest, WithoutAFileTheListLivesInMemoryOnly) {
    // An empty path means no file: the list works as usual, but changes schedule no write and
    // flush has nowhere to write.
    SavedGames store(QString(), clock);
    store.save(sampleGame(CardGameKind::bigTwo, 1));
    store.save(sampleGame(CardGameKind::shengji, 2));
    store.remove(CardGameKind::bigTwo);
    EXPECT_EQ(store.games().size(), 1u);
    EXPECT_LT(clock.nextDueIn(), 0);
    store.flush();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
}  // namespace zv
