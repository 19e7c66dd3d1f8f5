/*
 * Checks how a poker table is saved and brought back: the strict JSON form of the record, the text
 * for its age, and the store that keeps one table in memory and on disk. The tests start from one
 * valid sample table and change a single part of it, so a failure points at that part. The store
 * publishes a change at once but writes or removes its file 0.6 later on a manual clock, which the
 * tests advance to look at both sides of that delay. A store loads its file when it is made and
 * carries out waiting work when it is destroyed or the application quits.
 */
#include "holdem/session/SavedPokerGame.h"

#include "../../records/FileBytes.h"
#include "platform/ManualScheduler.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
using Role = SavedPokerSeat::Role;

// Only bots get a playing style; other seats keep the defaults of the struct. The three style
// values differ, so two fields swapped in the JSON would show.
SavedPokerSeat seat(std::string name, Role role, std::int64_t stack, std::optional<std::int64_t> place = std::nullopt) {
    SavedPokerSeat s;
    s.name = std::move(name);
    s.role = role;
    s.stack = stack;
    s.place = place;
    if (role == Role::bot) {
        s.looseness = 0.35;
        s.aggression = 0.8;
        s.bluff = 0.25;
    }
    return s;
}

// A valid table of four seats in which the parts agree: the bot has no chips and place 4, so one
// player is placed. The date is the only parameter, so two samples can differ in nothing else.
SavedPokerGame sampleTable(double savedAt = 788918400.5) {
    SavedPokerGame game;
    game.mode = GameMode::sitAndGo(4, TournamentStructure::jackpot, PokerVariant::omaha);
    game.hosted = true;
    game.tableName = "Friday / night";
    game.hostName = "Ana";
    game.seats = {seat("Ana", Role::local, 2100), seat("Bo", Role::person, 900), seat("Bot Cy", Role::bot, 0, 4),
                  seat("Di", Role::person, 1000)};
    // Seat 3 is also a person but gets no peer, so both forms of a person's seat are covered.
    game.seats[1].peer = "nearby/7";
    game.button = 1;
    game.handNumber = 12;
    game.placed = 1;
    // The keys are seat indexes, so with four seats they must lie between 0 and 3.
    game.timeBanks = {{0, 3}, {2, 1}};
    game.jackpot = JackpotInfo{5, 2};
    game.summary = "Omaha Jackpot · 4 players · Hand 12";
    game.savedAt = savedAt;
    return game;
}

// Twelve keys are the eleven that must be present plus the optional jackpot.
TEST(SavedPokerGameJson, WritesTheTwelveKeysAndReadsThemBack) {
    const SavedPokerGame game = sampleTable();
    const Json json = game;
    EXPECT_EQ(json.size(), 12u);
    EXPECT_EQ(json.at("mode"), (Json{{"sitAndGo", {{"players", 4}, {"structure", "jackpot"}, {"variant", "omaha"}}}}));
    // JSON object keys are text, so seat 0 becomes "0" and has to be turned back into a number on
    // reading.
    EXPECT_EQ(json.at("timeBanks"), (Json{{"0", 3}, {"2", 1}}));
    EXPECT_EQ(json.at("jackpot"), (Json{{"multiplier", 5}, {"seq", 2}}));
    EXPECT_EQ(json.at("seats")[1].at("role"), "person");
    EXPECT_EQ(json.at("seats")[2].at("place"), 4);
    // A place or peer that is not set is left out instead of being written as null.
    EXPECT_FALSE(json.at("seats")[0].contains("place"));
    EXPECT_EQ(json.at("seats")[1].at("peer"), "nearby/7");
    EXPECT_FALSE(json.at("seats")[3].contains("peer"));
    EXPECT_EQ(decodeSavedPokerGame(json), game);

    SavedPokerGame plain = game;
    plain.jackpot.reset();
    plain.mode = GameMode::cash(4);
    const Json plainJson = plain;
    EXPECT_FALSE(plainJson.contains("jackpot"));
    EXPECT_EQ(decodeSavedPokerGame(plainJson), plain);
}

// Each case edits a copy of one good record and says whether it may still be read. Unknown keys
// and missing optional values pass; a wrong type, a value out of range or a missing required key
// makes the whole record unreadable, never partly filled.
TEST(SavedPokerGameJson, ReadsStrictlyAndChecksTheShapeOfTheTable) {
    const Json good = sampleTable();
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        bool readable;
    };
    // Limits follow the four seats: places run from 1 to 4, so 0 and 5 fail, and the button from 0
    // to 3, so 4 fails. The stack past 64 bits is 2^63, one more than a signed 64-bit number
    // holds. The case with one seat also resets the button and the time banks, so these cannot be
    // what fails.
    const std::vector<Case> cases = {
        {"unknown keys are ignored", [](Json& j) { j["extra"] = true; j["seats"][0]["extra"] = 1; }, true},
        {"no jackpot", [](Json& j) { j.erase("jackpot"); }, true},
        {"a seat without a place", [](Json& j) { j["seats"][2].erase("place"); }, true},
        {"a null place", [](Json& j) { j["seats"][2]["place"] = nullptr; }, true},
        {"a file from before seats kept their peer", [](Json& j) { j["seats"][1].erase("peer"); }, true},
        {"a peer that is no text", [](Json& j) { j["seats"][1]["peer"] = 7; }, false},
        {"sit-and-go without structure and variant",
         [](Json& j) { j["mode"] = Json{{"sitAndGo", {{"players", 4}}}}; }, true},
        {"a role none of the three", [](Json& j) { j["seats"][1]["role"] = "robot"; }, false},
        {"a mode without a case", [](Json& j) { j["mode"] = Json{{"ring", {{"players", 4}}}}; }, false},
        {"a mode of ten players", [](Json& j) { j["mode"] = Json{{"cash", {{"players", 10}}}}; }, false},
        {"one seat", [](Json& j) { j["seats"] = Json::array({j["seats"][0]}); j["timeBanks"] = Json::object(); j["button"] = 0; }, false},
        {"ten seats",
         [](Json& j) {
             // Ten copies of a valid seat keep the button and time banks in range, which leaves
             // the number of seats as the thing being tested.
             Json seats = Json::array();
             for (int i = 0; i < 10; ++i) seats.push_back(j["seats"][0]);
             j["seats"] = seats;
         },
         false},
        {"a negative stack", [](Json& j) { j["seats"][0]["stack"] = -1; }, false},
        {"a fractional stack", [](Json& j) { j["seats"][0]["stack"] = 1.5; }, false},
        {"a stack past 64 bits", [](Json& j) { j["seats"][0]["stack"] = 9223372036854775808ull; }, false},
        {"a place of 0", [](Json& j) { j["seats"][2]["place"] = 0; }, false},
        {"a place past the seats", [](Json& j) { j["seats"][2]["place"] = 5; }, false},
        {"the button past the seats", [](Json& j) { j["button"] = 4; }, false},
        {"a negative button", [](Json& j) { j["button"] = -1; }, false},
        {"more placed than seats", [](Json& j) { j["placed"] = 5; }, false},
        {"a time bank for no seat", [](Json& j) { j["timeBanks"]["4"] = 1; }, false},
        {"a time-bank key with a zero in front", [](Json& j) { j["timeBanks"] = Json{{"02", 1}}; }, false},
        {"a time-bank key that is no number", [](Json& j) { j["timeBanks"] = Json{{"two", 1}}; }, false},
        {"a negative time bank", [](Json& j) { j["timeBanks"]["2"] = -1; }, false},
        {"a time bank as text", [](Json& j) { j["timeBanks"]["2"] = "1"; }, false},
        {"looseness as text", [](Json& j) { j["seats"][2]["looseness"] = "0.3"; }, false},
        {"a jackpot without seq", [](Json& j) { j["jackpot"].erase("seq"); }, false},
        {"hosted as text", [](Json& j) { j["hosted"] = "true"; }, false},
        {"seats as an object", [](Json& j) { j["seats"] = Json::object(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json changed = good;
        c.change(changed);
        EXPECT_EQ(decodeSavedPokerGame(changed).has_value(), c.readable);
    }
    // The jackpot is not in this list because a record without it is valid.
    for (const char* key : {"mode", "hosted", "tableName", "hostName", "seats", "button", "handNumber", "placed",
                            "timeBanks", "summary", "savedAt"}) {
        SCOPED_TRACE(key);
        Json missing = good;
        missing.erase(key);
        EXPECT_FALSE(decodeSavedPokerGame(missing));
    }
    // Seat 3 belongs to a person, so this also shows that the style values are required for seats
    // that are not bots. Place and peer are optional and therefore not listed.
    for (const char* key : {"name", "role", "stack", "looseness", "aggression", "bluff"}) {
        SCOPED_TRACE(key);
        Json missing = good;
        missing["seats"][3].erase(key);
        EXPECT_FALSE(decodeSavedPokerGame(missing));
    }

    // A sit-and-go that names neither structure nor variant is read as standard hold'em.
    Json bare = good;
    bare["mode"] = Json{{"sitAndGo", {{"players", 4}}}};
    EXPECT_EQ(decodeSavedPokerGame(bare)->mode, GameMode::sitAndGo(4, TournamentStructure::standard, PokerVariant::holdem));
}

// Both maps are keyed by seat index. Ana at seat 0 is the local player and so is not listed, and
// Di at seat 3 has no peer, so only Bo appears in seatPeers().
TEST(SavedPokerGameJson, PersonSeatsNameEverySeatHeldForAPerson) {
    const SavedPokerGame game = sampleTable();
    EXPECT_EQ(game.personSeats(), (std::map<int, std::string>{{1, "Bo"}, {3, "Di"}}));
    EXPECT_EQ(game.seatPeers(), (std::map<int, std::string>{{1, "nearby/7"}}));
    SavedPokerGame solo = game;
    for (auto& s : solo.seats)
        if (s.role == Role::person) s.role = Role::bot;
    EXPECT_TRUE(solo.personSeats().empty());
}

// The age is cut to whole seconds and then divided down: 119.9 becomes 119 and gives 1 minute,
// 7199 gives 1 hour. Anything under 90 seconds, and any date in the future, is "just now".
TEST(RelativeTimeText, ChoosesTheTextByWholeSecondsOfAge) {
    const double now = 800000000.0;
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double age;  // now − date
        const char* text;
    };
    // The rows sit on both sides of each change of unit. In the last one the age is held at the
    // largest signed 64-bit number, and dividing that by 86,400 gives the days shown; converting
    // 1e300 without a limit would be undefined.
    const Row rows[] = {
        {0, "just now"},
        {89, "just now"},
        {89.99, "just now"},
        {-10, "just now"},
        {90, "1 minute ago"},
        {119.9, "1 minute ago"},
        {3599, "59 minutes ago"},
        {3600, "1 hour ago"},
        {7199, "1 hour ago"},
        {7200, "2 hours ago"},
        {86399, "23 hours ago"},
        {86400, "yesterday"},
        {172799, "yesterday"},
        {172800, "2 days ago"},
        {86400.0 * 400 + 5, "400 days ago"},
        {-1e300, "just now"},
        {1e300, "106751991167300 days ago"},  // clamped to the largest 64-bit count
    };
    for (const Row& row : rows) EXPECT_EQ(relativeTimeText(now - row.age, now), row.text) << row.age;

    // Dates that are no number of seconds at all.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An infinite age is not clamped as 1e300 is: any date or present time that is not finite
    // gives "just now".
    EXPECT_EQ(relativeTimeText(nan, now), "just now");
    EXPECT_EQ(relativeTimeText(inf, now), "just now");
    EXPECT_EQ(relativeTimeText(-inf, now), "just now");
    EXPECT_EQ(relativeTimeText(now, nan), "just now");
    EXPECT_EQ(relativeTimeText(inf, inf), "just now");
}

// Gives each test its own folder and makes its manual clock the shared scheduler. TearDown takes
// the clock back out, since the pointer would otherwise outlive the fixture.
class SavedPokerStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Scheduler::setShared(&clock); }
    void TearDown() override { Scheduler::setShared(nullptr); }

    // Calling this again on the same path stands for a restart: the new store reads what the last
    // one left.
    std::unique_ptr<SavedPokerStore> makeStore() { return std::make_unique<SavedPokerStore>(path(), clock); }
    QString path() const { return dir.path() + QStringLiteral("/saved-poker.json"); }
    // Reads the file itself, so a test can tell what has been written from what the store only
    // holds in memory. Text that does not parse or decode gives no value.
    std::optional<SavedPokerGame> onDisk() const {
        const QByteArray bytes = readAll(path());
        const auto json = json::parse(bytes.toStdString());
        return json ? decodeSavedPokerGame(*json) : std::nullopt;
    }

    ManualScheduler clock;
    QTemporaryDir dir;
};

// Saving the same table again must not touch the disk or wake the views just because time has
// passed.
TEST_F(SavedPokerStoreTest, ARecordDifferingOnlyInItsDateChangesNothing) {
    auto store = makeStore();
    QSignalSpy spy(store.get(), &SavedPokerStore::changed);
    store->save(sampleTable(100));
    clock.advance(0.6);
    ASSERT_EQ(onDisk(), sampleTable(100));
    // With the file gone, any further write would show as the file coming back.
    QFile::remove(path());

    store->save(sampleTable(500));
    clock.advance(5);
    EXPECT_EQ(store->game()->savedAt, 100);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(QFile::exists(path()));
}

// Each case changes one field that must count as a difference, down to a bot's style and a seat's
// peer. The change is published at once, while the file keeps the old table until the delay is
// over.
TEST_F(SavedPokerStoreTest, AnyOtherDifferenceReplacesTheTableAndWritesItLater) {
    struct Case {
        const char* name;
        std::function<void(SavedPokerGame&)> change;
    };
    const std::vector<Case> cases = {
        {"hand number", [](SavedPokerGame& g) { g.handNumber += 1; }},
        {"a stack", [](SavedPokerGame& g) { g.seats[1].stack -= 50; }},
        {"a time bank", [](SavedPokerGame& g) { g.timeBanks[2] = 0; }},
        {"a bot's style", [](SavedPokerGame& g) { g.seats[2].bluff = 0.3; }},
        {"the jackpot", [](SavedPokerGame& g) { g.jackpot.reset(); }},
        {"a place", [](SavedPokerGame& g) { g.seats[1].place = 3; }},
        {"a seat's peer", [](SavedPokerGame& g) { g.seats[3].peer = "nearby/9"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = makeStore();
        store->save(sampleTable(100));
        clock.advance(0.6);
        // Made after the first save, so it counts only the signal for the changed table.
        QSignalSpy spy(store.get(), &SavedPokerStore::changed);
        SavedPokerGame changed = sampleTable(200);
        c.change(changed);
        store->save(changed);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(store->game(), changed);
        // At 0.59 the old table must still be on disk; the next 0.01 completes the 0.6 and writes
        // the new one.
        clock.advance(0.59);
        EXPECT_EQ(onDisk(), sampleTable(100));
        clock.advance(0.01);
        EXPECT_EQ(onDisk(), changed);
        // The store goes first, because its destructor may still write. The file must go too, or
        // the store of the next case would load it.
        store.reset();
        QFile::remove(path());
    }
}

// One delay serves both writing and removing, and the latest call decides which of the two
// happens.
TEST_F(SavedPokerStoreTest, ClearingRemovesTheFileAfterTheDelayUnlessASaveFollows) {
    auto store = makeStore();
    QSignalSpy spy(store.get(), &SavedPokerStore::changed);
    store->clear();  // empty: nothing published, nothing scheduled
    EXPECT_EQ(spy.count(), 0);
    // A negative value means that no step is waiting on the clock.
    EXPECT_LT(clock.nextDueIn(), 0);

    store->save(sampleTable(1));
    clock.advance(0.6);
    ASSERT_TRUE(QFile::exists(path()));

    store->clear();
    clock.advance(0.5);
    EXPECT_TRUE(QFile::exists(path()));
    clock.advance(0.1);
    EXPECT_FALSE(QFile::exists(path()));

    // A save within the delay writes the new table instead of removing.
    store->save(sampleTable(2));
    // This table differs from the one before only in its date, but the store was cleared in
    // between, so it is saved as new.
    clock.advance(0.6);
    store->clear();
    clock.advance(0.3);
    SavedPokerGame next = sampleTable(3);
    // Hand 13 tells this table from the one with hand 12 that is still on disk.
    next.handNumber = 13;
    store->save(next);
    clock.advance(0.6);
    EXPECT_EQ(onDisk(), next);

    // A save followed within the delay by a clear removes the file unwritten.
    SavedPokerGame later = next;
    later.handNumber = 14;
    store->save(later);
    clock.advance(0.2);
    store->clear();
    // By now 0.6 has passed since the save but only 0.4 since the clear. The old file is still
    // there, so the clear replaced the waiting write and started the delay again; 0.2 more
    // completes it.
    clock.advance(0.4);
    EXPECT_EQ(onDisk(), next);
    clock.advance(0.2);
    EXPECT_FALSE(QFile::exists(path()));
    // Four saves and three clears of a held table make seven signals. The clear of the empty store
    // at the start adds none.
    EXPECT_EQ(spy.count(), 7);
}

// The file is written directly, so the table can only come from what the store reads when it is
// made.
TEST_F(SavedPokerStoreTest, LoadsTheSavedTableAndPublishesItForTheViews) {
    writeBytes(path(), QByteArray::fromStdString(Json(sampleTable()).dump()));
    auto store = makeStore();
    ASSERT_TRUE(store->hasGame());
    EXPECT_EQ(store->game(), sampleTable());
    const QVariantMap view = store->gameForViews();
    EXPECT_EQ(view.value("handNumber").toLongLong(), 12);
    // Views get text keys, so seat 3 is found under "3".
    EXPECT_EQ(view.value("personSeats").toMap().value("3").toString(), QStringLiteral("Di"));
    // Only a file that cannot be read is copied aside.
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral(".unreadable")));
}

// A file the store cannot read may still matter to the user, so its exact bytes are copied aside
// on loading, before a later save or clear can replace them.
TEST_F(SavedPokerStoreTest, AnUnreadableFileIsKeptAsideBeforeItIsReplacedOrRemoved) {
    Json noRole = sampleTable();
    noRole["seats"][0]["role"] = "dealer";
    Json badButton = sampleTable();
    badButton["button"] = 99;
    const std::string good = Json(sampleTable()).dump();
    // The list covers text that is no JSON, JSON of the wrong shape, and well-formed records that
    // break a rule. The last entry passes its length because it contains a zero byte, which would
    // otherwise end the text early.
    const std::vector<QByteArray> files = {
        "",
        "[]",
        "{\"mode\":",
        QByteArray::fromStdString(good.substr(0, good.size() - 1)),
        QByteArray::fromStdString(noRole.dump()),
        QByteArray::fromStdString(badButton.dump()),
        QByteArray("\xef\xbb\xbf\x00\x01", 5),
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        // A fresh folder for each case, so a copy left by the one before cannot pass for this one.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        writeBytes(path(), bytes);

        auto store = makeStore();
        EXPECT_FALSE(store->hasGame());
        EXPECT_EQ(readAll(path() + QStringLiteral(".unreadable")), bytes);
        store->clear();  // empty store: nothing happens to the file
        clock.advance(1);
        EXPECT_EQ(readAll(path()), bytes);

        // An empty store ignores clear(), so it must hold a table first for the removal to be
        // scheduled.
        store->save(sampleTable());
        store->clear();
        clock.advance(0.6);
        EXPECT_FALSE(QFile::exists(path()));
        EXPECT_EQ(readAll(path() + QStringLiteral(".unreadable")), bytes);
    }
}

// A store that goes away inside the delay must finish its work at once, or the last save or clear
// before closing would be lost.
TEST_F(SavedPokerStoreTest, AWaitingWriteOrRemovalIsFlushedWhenTheStoreGoesAway) {
    {
        auto store = makeStore();
        store->save(sampleTable(7));
        // Only 0.1 of the 0.6 has passed, so the file read below was written by the destructor.
        clock.advance(0.1);
    }
    EXPECT_EQ(onDisk(), sampleTable(7));
    {
        auto store = makeStore();
        ASSERT_TRUE(store->hasGame());
        store->clear();
    }
    EXPECT_FALSE(QFile::exists(path()));
    // Runs the clock past the delay to show that the destroyed store left no step behind that
    // would act on the file.
    clock.advance(1);
    EXPECT_FALSE(QFile::exists(path()));
}

// The store is still alive and the clock never moves, so neither the destructor nor the delay can
// have removed the file.
TEST_F(SavedPokerStoreTest, AWaitingRemovalIsFlushedWhenTheApplicationQuits) {
    writeBytes(path(), QByteArray::fromStdString(Json(sampleTable()).dump()));
    auto store = makeStore();
    store->clear();
    // The signal is private to QCoreApplication, so it is raised by name. The direct connection
    // runs it before the call returns, and the file can be checked on the next line.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_FALSE(QFile::exists(path()));
}

// The store applies the reader's rules when saving too, because a table it could not read back
// would cost the user the saved game at the next start.
TEST_F(SavedPokerStoreTest, TablesThatWouldSpoilTheFileAreRefused) {
    auto store = makeStore();
    SavedPokerGame oneSeat = sampleTable();
    // The button and time banks are made to fit one seat, so the number of seats is what gets
    // refused.
    oneSeat.seats.resize(1);
    oneSeat.button = 0;
    oneSeat.timeBanks.clear();
    SavedPokerGame buttonOutside = sampleTable();
    buttonOutside.button = 4;
    SavedPokerGame notANumber = sampleTable();
    // JSON has no infinity or NaN; the library writes them as null, which the reader does not
    // accept as a number.
    notANumber.seats[2].aggression = std::numeric_limits<double>::infinity();
    SavedPokerGame noDate = sampleTable(std::numeric_limits<double>::quiet_NaN());
    for (const SavedPokerGame& bad : {oneSeat, buttonOutside, notANumber, noDate}) store->save(bad);
    EXPECT_FALSE(store->hasGame());
    // A refused table leaves no trace: nothing is held in memory and no write is waiting.
    EXPECT_LT(clock.nextDueIn(), 0);
}

// Saving and clearing still work in memory for a store made without a path, but nothing is
// scheduled, and even an explicit flush() creates no file.
TEST_F(SavedPokerStoreTest, WithoutAFileTheTableLivesInMemoryOnly) {
    SavedPokerStore store(QString(), clock);
    store.save(sampleTable());
    EXPECT_TRUE(store.hasGame());
    EXPECT_LT(clock.nextDueIn(), 0);
    store.clear();
    EXPECT_FALSE(store.hasGame());
    store.flush();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
}  // namespace zv
