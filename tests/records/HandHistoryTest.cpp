/*
 * Tests the stored history of played poker hands: the JSON form of a record, the limit of 50
 * starred and 50 unstarred records, the hands.json file behind the store, and the text offered for
 * sharing. The store tests build records with the sample functions, change a store, and compare
 * its list with the file or with a second store opened on the same folder. Changes reach the file
 * through a queue, so flush() or the store's destructor has to run before the file is checked.
 * Bytes that could not be read must be kept under another name before the store may replace them.
 */
#include "records/HandHistory.h"

#include "platform/AppData.h"
#include "platform/ManualScheduler.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"
#include "FileBytes.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zv {
namespace {

using Json = nlohmann::json;

// Builds a table in the middle of a hand with three kinds of seat: the player, a bot and one who
// is out. `step` changes several values at once, so the states of two frames differ and a mix-up
// between them breaks equality.
TableState sampleState(std::int64_t step) {
    TableState state = TableState::initial(GameMode::cash(3));
    SeatInfo me;
    me.id = 0;
    me.name = "Ana";
    // Stack and bet move in opposite directions, so together they stay at 1000: step 3 gives 987
    // and 13.
    me.stack = 990 - step;
    me.bet = 10 + step;
    me.inHand = true;
    me.cards = std::vector<Card>{{14, Suit::spades}, {13, Suit::spades}};
    me.hasCards = true;
    me.lastAction = "Call 10";
    SeatInfo bot;
    bot.id = 1;
    // Quotes, a slash and a character outside ASCII make the round trip depend on correct JSON
    // escaping and UTF-8.
    bot.name = "Bo \"the Bot\" / 北";
    bot.stack = 1500;
    bot.isBot = true;
    bot.hasCards = true;
    // Frames use steps 0 and 3, so the bot is still in the hand in the first and folded in the
    // second.
    bot.folded = step > 2;
    SeatInfo out;
    out.id = 2;
    out.name = "Cy";
    out.out = true;
    out.place = 3;
    state.seats = {me, bot, out};
    state.mySeat = 0;
    state.board = {{2, Suit::hearts}, {9, Suit::clubs}, {11, Suit::diamonds}};
    state.pot = 40 + step;
    state.button = 1;
    state.handNumber = 7;
    state.smallBlind = 5;
    state.bigBlind = 10;
    state.phase = PhaseInfo::waiting(1);
    state.log = {"Ana calls 10", "Bo raises to 40"};
    return state;
}

// Derives a record's flags from its number: even numbers are won, multiples of 3 have pfr and
// multiples of 5 reach showdown. Number 12 gives won, net 120 and pfr, but no showdown. The id is
// new at each call, so two records with the same number are not equal; keep the returned record
// when it has to be compared later.
HandRecord sampleRecord(std::int64_t number, bool favorite = false) {
    HandRecord record;
    record.id = newUuidText();
    // The quarter second is exact in binary, so the date can be compared with == after a trip
    // through text while still proving that fractions are kept.
    record.date = 788918400.25 + static_cast<double>(number);
    record.handNumber = number;
    record.modeTitle = "Cash Game · 3 players";
    record.smallBlind = 5;
    record.bigBlind = 10;
    record.holeCards = {{14, Suit::spades}, {13, Suit::spades}};
    record.won = number % 2 == 0;
    record.net = record.won ? 120 : -40;
    record.pot = 160;
    record.summary = "Won 120 with a pair of aces";
    record.frames = {{sampleState(0), "Hand #7 dealt"}, {sampleState(3), "Bo raises to 40"}};
    record.favorite = favorite;
    record.vpip = true;
    record.pfr = number % 3 == 0;
    record.sawFlop = true;
    record.showdown = number % 5 == 0;
    record.postflopRaises = 2;
    record.postflopCalls = 1;
    return record;
}

// Reduces a list to its ids in order, which keeps the failure output short when only order and
// membership matter.
std::vector<std::string> idsOf(const std::vector<HandRecord>& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) ids.push_back(record.id);
    return ids;
}

// A frame with the two keys decoding demands, state and caption. A record made of these can fail
// only because of their number.
Json minimalFrame() {
    Json frame;
    frame["state"] = TableState::initial(GameMode::cash(6));
    frame["caption"] = "Deal";
    return frame;
}

// Gives each test its own folder and clock. Inside zv the plain name testing:: finds zv::testing
// from FileBytes.h, so GoogleTest's own namespace is written with a leading ::.
class HandHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Must be set before a record is decoded, because a record without a date takes the time
        // of the shared scheduler.
        Scheduler::setShared(&scheduler);
    }
    // Runs before the members are destroyed, so the shared pointer is cleared while the scheduler
    // still exists.
    void TearDown() override { Scheduler::setShared(nullptr); }

    QString folder() const { return dir.path(); }
    QString filePath() const { return dir.filePath(QStringLiteral("hands.json")); }
    // The first name the store tries for a file it could not read; when it is taken, numbered
    // names such as .unreadable.2 follow.
    QString asidePath() const { return filePath() + QStringLiteral(".unreadable"); }

    // A failed ASSERT returns from this helper only; the calling test carries on with the failure
    // recorded.
    void writeFile(const QByteArray& bytes) const { ASSERT_TRUE(appdata::writeAtomically(filePath(), bytes)); }
    void writeFile(const std::string& text) const { writeFile(QByteArray::fromStdString(text)); }

    // A file that is missing gives a JSON null, and text that is not JSON throws.
    Json fileJson() const {
        const auto bytes = appdata::readFile(filePath());
        if (!bytes) return Json();
        return Json::parse(bytes->toStdString());
    }

    // Throws when the file is missing, since null does not convert to a list. A write that never
    // happened therefore fails the test instead of passing as an empty history.
    std::vector<HandRecord> fileRecords() const { return fileJson().get<std::vector<HandRecord>>(); }

    QTemporaryDir dir;
    ManualScheduler scheduler;
};

// ---------------------------------------------------------------------------
// JSON of records

TEST_F(HandHistoryTest, RecordWritesEveryFieldUnderItsNameAndReadsBackEqual) {
    const HandRecord record = sampleRecord(12, true);
    const Json json = record;

    std::set<std::string> keys;
    for (const auto& item : json.items()) keys.insert(item.key());
    const std::set<std::string> expected{"id", "date", "handNumber", "modeTitle", "smallBlind", "bigBlind",
                                         "holeCards", "won", "net", "pot", "summary", "frames", "favorite",
                                         "vpip", "pfr", "sawFlop", "showdown", "postflopRaises", "postflopCalls"};
    // Comparing whole sets catches a field that is missing, renamed or added. A new field of the
    // record has to be listed here too.
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["id"], record.id);
    EXPECT_TRUE(json["date"].is_number_float());
    EXPECT_DOUBLE_EQ(json["date"].get<double>(), record.date);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Spades are stored as suit 3.
    EXPECT_EQ(json["holeCards"][0], (Json{{"rank", 14}, {"suit", 3}}));
    EXPECT_EQ(json["frames"][1]["caption"], "Bo raises to 40");
    EXPECT_EQ(json["frames"][1].size(), 2u);

    EXPECT_EQ(json.get<HandRecord>(), record);
    // Through text as well, the way the file holds it.
    EXPECT_EQ(Json::parse(json::dump(json)).get<HandRecord>(), record);

    // Every field takes part in equality.
    HandRecord other = record;
    // A change deep inside the second frame must count, so equality has to reach through the
    // frames into the table state.
    other.frames[1].state.pot += 1;
    EXPECT_NE(other, record);
    other = record;
    other.postflopCalls += 1;
    EXPECT_NE(other, record);
}

TEST_F(HandHistoryTest, MissingOrNullKeysTakeTheirDefaults) {
    // The first text leaves the keys out and the second sets them to null; both must give the same
    // record. The second also carries an unknown key, which has to be ignored.
    for (const char* text : {R"({"handNumber": 4})",
                             R"({"handNumber": 4, "id": null, "date": null, "modeTitle": null, "smallBlind": null,
                                 "bigBlind": null, "holeCards": null, "won": null, "net": null, "pot": null,
                                 "summary": null, "frames": null, "favorite": null, "vpip": null, "pfr": null,
                                 "sawFlop": null, "showdown": null, "postflopRaises": null, "postflopCalls": null,
                                 "somethingNew": [1, 2]})"}) {
        SCOPED_TRACE(text);
        const HandRecord first = Json::parse(text).get<HandRecord>();
        const HandRecord second = Json::parse(text).get<HandRecord>();
        EXPECT_TRUE(isUuidText(first.id));
        EXPECT_NE(first.id, second.id);  // a new id at each reading
        // An exact comparison works because the clock is the fixture's manual one and the test
        // does not advance it.
        EXPECT_EQ(first.date, scheduler.now());

        // Apart from the id, date and hand number, a default-constructed record is the expected
        // value, so the defaults are those of the type itself.
        HandRecord expected;
        expected.id = first.id;
        expected.date = scheduler.now();
        expected.handNumber = 4;
        EXPECT_EQ(first, expected);
    }
}

TEST_F(HandHistoryTest, LowerCaseIdsAreReadInUpperCase) {
    const HandRecord record = Json::parse(R"({"handNumber": 1, "id": "0a1b2c3d-4e5f-4a6b-8c7d-8e9fa0b1c2d3"})")
                                  .get<HandRecord>();
    EXPECT_EQ(record.id, "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3");
}

TEST_F(HandHistoryTest, MalformedRecordsAreRefused) {
    const std::string card = R"({"rank": 14, "suit": 3})";
    // Apart from the first three, the entries start from a record whose hand number is usable or
    // is itself the fault. {"handNumber": 1} alone would decode, so the refusal comes from the
    // added key. 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds.
    const std::vector<std::string> cases{
        R"([])",
        R"({})",                                                   // no handNumber
        R"({"handNumber": null})",
        R"({"handNumber": "7"})",
        R"({"handNumber": 8.5})",
        R"({"handNumber": 9223372036854775808})",                  // beyond 64 bits
        R"({"handNumber": 1, "id": "hands.json"})",
        R"({"handNumber": 1, "id": 5})",
        R"({"handNumber": 1, "date": "yesterday"})",
        R"({"handNumber": 1, "won": "yes"})",
        R"({"handNumber": 1, "won": 1})",
        R"({"handNumber": 1, "modeTitle": 5})",
        R"({"handNumber": 1, "net": 1e30})",
        R"({"handNumber": 1, "pot": -1})",
        R"({"handNumber": 1, "smallBlind": -5})",
        R"({"handNumber": 1, "postflopCalls": -1})",
        R"({"handNumber": 1, "holeCards": {"rank": 14, "suit": 3}})",
        R"({"handNumber": 1, "holeCards": [{"rank": 14, "suit": 4}]})",
        R"({"handNumber": 1, "holeCards": [{"rank": 1, "suit": 0}]})",
        R"({"handNumber": 1, "holeCards": [{"rank": 15, "suit": 0}]})",  // no jokers in poker
        R"({"handNumber": 1, "holeCards": [{"rank": 99999999999, "suit": 0}]})",
        R"({"handNumber": 1, "holeCards": [)" + card + "," + card + "]}",  // the same card twice
        R"({"handNumber": 1, "holeCards": [{"rank": 2, "suit": 0}, {"rank": 3, "suit": 0}, {"rank": 4, "suit": 0},
            {"rank": 5, "suit": 0}, {"rank": 6, "suit": 0}, {"rank": 7, "suit": 0}, {"rank": 8, "suit": 0}]})",
        R"({"handNumber": 1, "frames": "none"})",
        R"({"handNumber": 1, "frames": [{"caption": "Deal"}]})",
        R"({"handNumber": 1, "frames": [{"state": null, "caption": "Deal"}]})",
        R"({"handNumber": 1, "frames": [{"state": {"mode": {"cash": {"players": 6}}, "seats": []}}]})",
        R"({"handNumber": 1, "frames": [{"state": {"seats": []}, "caption": "Deal"}]})",
        R"({"handNumber": 1, "frames": [{"state": {"mode": {"cash": {"players": 6}}, "seats": []}, "caption": 3}]})",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        // Parsed outside the check, so a slip in a case's own JSON syntax is not mistaken for a
        // refused record.
        const Json json = Json::parse(text);
        // The local variable named json does not hide the namespace here, because a name in front
        // of :: is looked up among namespaces and types only.
        EXPECT_THROW(json.get<HandRecord>(), json::DecodeError);
    }
}

TEST_F(HandHistoryTest, FramesAreCappedBeforeTheyAreDecoded) {
    Json record{{"handNumber", 1}};
    record["frames"] = Json::array();
    for (std::size_t i = 0; i < kMaxReplayFrames; ++i) record["frames"].push_back(minimalFrame());
    // The cap is inclusive: exactly kMaxReplayFrames frames are accepted, and the one pushed next
    // makes the record fail as a whole instead of being cut short.
    EXPECT_EQ(record.get<HandRecord>().frames.size(), kMaxReplayFrames);

    record["frames"].push_back(minimalFrame());
    EXPECT_THROW(record.get<HandRecord>(), json::DecodeError);

    // Past the cap the elements are not even looked at.
    Json junk{{"handNumber", 1}, {"frames", Json::array()}};
    for (std::size_t i = 0; i <= kMaxReplayFrames; ++i) junk["frames"].push_back(nullptr);
    EXPECT_THROW(junk.get<HandRecord>(), json::DecodeError);
}

// ---------------------------------------------------------------------------
// The limits

struct LimitCase {
    const char* what;
    std::vector<bool> before;  // favorite flags, newest first
    bool added;
    std::vector<int> keptPositions;  // positions of `before` that stay, in order behind the new record
};

// Expands runs of (count, favorite) into one flag per record: {{5, false}, {50, true}, {5, false}}
// gives 60 flags with the starred ones at 5 to 54.
std::vector<bool> flags(std::initializer_list<std::pair<int, bool>> runs) {
    std::vector<bool> out;
    for (const auto& [count, favorite] : runs) out.insert(out.end(), static_cast<std::size_t>(count), favorite);
    return out;
}

// Lists 0 to size - 1 without the dropped positions: size 53 without 51 gives 0 to 50 and then 52.
std::vector<int> positionsExcept(std::size_t size, std::initializer_list<int> dropped) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(size); ++i) {
        if (std::find(dropped.begin(), dropped.end(), i) == dropped.end()) out.push_back(i);
    }
    return out;
}

TEST_F(HandHistoryTest, AddKeepsFiftyOfEachKindAndDropsTheOldestOfTheNewRecordsKind) {
    // 50 unstarred with 3 starred among them (at 0, 10, 52).
    std::vector<bool> mixed = flags({{50, false}});
    mixed.insert(mixed.begin() + 10, true);
    // This insertion at the front moves the earlier star from 10 to 11. With the one appended
    // next, the stars stand at 0, 11 and 52 and the oldest unstarred record at 51, which is the
    // one the first full case loses.
    mixed.insert(mixed.begin(), true);
    mixed.push_back(true);
    const std::vector<bool> starredFull = flags({{5, false}, {50, true}, {5, false}});
    // Position 0 is the newest, so the oldest of a kind is its highest position. With 52 unstarred
    // records, one more makes 53 and three have to go: 49, 50 and 51.
    const std::vector<LimitCase> cases{
        {"empty history", {}, false, {}},
        {"50 unstarred and 3 starred, one more unstarred", mixed, false, positionsExcept(mixed.size(), {51})},
        {"50 unstarred and 3 starred, one more starred", mixed, true, positionsExcept(mixed.size(), {})},
        {"50 starred and 10 unstarred, one more unstarred", starredFull, false,
         positionsExcept(starredFull.size(), {})},
        {"50 starred and 10 unstarred, one more starred", starredFull, true,
         positionsExcept(starredFull.size(), {54})},
        {"52 unstarred read from a file, one more unstarred", flags({{52, false}}), false,
         positionsExcept(52, {49, 50, 51})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<HandRecord> before;
        for (std::size_t i = 0; i < c.before.size(); ++i)
            before.push_back(sampleRecord(static_cast<std::int64_t>(i), c.before[i]));
        HandHistoryStore store{QString()};
        // Setting the records does not trim them, which lets a case start above the limit as a
        // file might.
        store.setRecords(before);
        // Created after setRecords, so a signal from the preparation is not counted.
        QSignalSpy spy(&store, &HandHistoryStore::changed);

        const HandRecord added = sampleRecord(1000, c.added);
        store.add(added);

        std::vector<std::string> expected{added.id};
        // Survivors keep their relative order behind the new record, so a trim may remove records
        // but not regroup them by kind.
        for (int position : c.keptPositions) expected.push_back(before[static_cast<std::size_t>(position)].id);
        EXPECT_EQ(idsOf(store.records()), expected);
        EXPECT_EQ(store.records().front(), added);
        EXPECT_GE(spy.count(), 1);
    }
}

TEST_F(HandHistoryTest, StarringPastTheLimitTrimsOnlyAtTheNextAdd) {
    HandHistoryStore store{folder()};
    std::vector<HandRecord> start;
    start.push_back(sampleRecord(0, false));
    for (int i = 1; i <= 50; ++i) start.push_back(sampleRecord(i, true));
    store.setRecords(start);

    // The single unstarred record at the front joins the 50 starred ones. Nothing is dropped yet,
    // neither in memory nor in the file.
    store.toggleFavorite(start[0].id);  // a 51st starred record
    EXPECT_EQ(store.records().size(), 51u);
    EXPECT_TRUE(std::all_of(store.records().begin(), store.records().end(), [](const auto& r) { return r.favorite; }));
    store.flush();
    EXPECT_EQ(fileRecords().size(), 51u);

    // The new record is unstarred, yet the add also trims the starred kind back to 50. The one
    // that goes is start[50], the last of the 51.
    const HandRecord added = sampleRecord(100, false);
    store.add(added);
    std::vector<std::string> expected{added.id};
    for (int i = 0; i < 50; ++i) expected.push_back(start[static_cast<std::size_t>(i)].id);  // oldest starred gone
    EXPECT_EQ(idsOf(store.records()), expected);
    store.flush();
    EXPECT_EQ(fileRecords(), store.records());
}

TEST_F(HandHistoryTest, ToggleFavoriteFlipsByIdAndAnUnknownIdDoesNothing) {
    HandHistoryStore store{folder()};
    const HandRecord record = sampleRecord(1);
    store.setRecords({sampleRecord(2), record});
    QSignalSpy spy(&store, &HandHistoryStore::changed);

    store.toggleFavorite("5B7D1E2C-0000-4000-8000-000000000000");
    store.toggleFavorite("not an id");
    // Flushing first gives a queued write the chance to happen, so the missing file proves that
    // neither the unknown ids nor setRecords asked for one.
    store.flush();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(QFile::exists(filePath()));  // nothing was written

    std::string lowerCase = record.id;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold. The lowered id must still find the record, whose own id is in
    // upper case.
    std::transform(lowerCase.begin(), lowerCase.end(), lowerCase.begin(), [](unsigned char c) { return std::tolower(c); });
    store.toggleFavorite(lowerCase);
    EXPECT_TRUE(store.records()[1].favorite);
    EXPECT_FALSE(store.records()[0].favorite);
    store.flush();
    EXPECT_TRUE(fileRecords()[1].favorite);

    store.toggleFavorite(record.id);
    EXPECT_EQ(store.records()[1], record);
    // One signal for each toggle that found its record; the two unknown ids add none.
    EXPECT_EQ(spy.count(), 2);
    store.flush();
    EXPECT_EQ(fileRecords(), store.records());
}

// ---------------------------------------------------------------------------
// The file

TEST_F(HandHistoryTest, RecordsSurviveInTheFileNewestFirst) {
    std::vector<HandRecord> added;
    {
        HandHistoryStore store{folder()};
        EXPECT_EQ(store.filePath(), filePath());
        EXPECT_TRUE(store.records().empty());
        for (int i = 0; i < 4; ++i) {
            // Inserting at the front mirrors the order the store keeps. The starred record stays
            // in its place by age.
            added.insert(added.begin(), sampleRecord(i, i == 2));
            store.add(added.front());
        }
        store.flush();
        EXPECT_TRUE(fileJson().is_array());
        EXPECT_EQ(fileRecords(), added);
    }
    HandHistoryStore reopened{folder()};
    EXPECT_EQ(reopened.records(), added);
    EXPECT_FALSE(QFile::exists(asidePath()));
}

TEST_F(HandHistoryTest, DeletingAllRecordingsWritesAnEmptyArray) {
    HandHistoryStore store{folder()};
    store.add(sampleRecord(1));
    store.setRecords({});
    // setRecords changes memory only, so the empty list reaches the file through this explicit
    // save.
    store.save();
    store.flush();
    EXPECT_EQ(appdata::readFile(filePath()), QByteArray("[]"));
}

TEST_F(HandHistoryTest, ManyQuickChangesLeaveTheFileWithTheLastState) {
    HandHistoryStore store{folder()};
    // Of the 120 records 18 are added starred and 102 unstarred, so trimming and writing overlap
    // many times before the single flush.
    for (int i = 0; i < 120; ++i) {
        store.add(sampleRecord(i, i % 7 == 0));
        // Toggles the oldest record, which changes how many of each kind the next add has to trim.
        // At i = 0 that is the record just added, which loses its star.
        if (i % 3 == 0) store.toggleFavorite(store.records().back().id);
    }
    store.flush();
    EXPECT_EQ(fileRecords(), store.records());
    HandHistoryStore reopened{folder()};
    EXPECT_EQ(reopened.records(), store.records());
}

TEST_F(HandHistoryTest, PendingWritesAreFinishedWhenTheStoreGoesAway) {
    std::vector<HandRecord> last;
    {
        HandHistoryStore store{folder()};
        for (int i = 0; i < 30; ++i) store.add(sampleRecord(i));
        // Copied out here because the store's list is gone once the block ends.
        last = store.records();
    }  // no flush: the destructor must finish the queue
    EXPECT_EQ(fileRecords(), last);
}

TEST_F(HandHistoryTest, AStoreWithoutAFolderWorksInMemoryOnly) {
    // An empty folder path means no file at all; changes and flush() must still work.
    HandHistoryStore store{QString()};
    EXPECT_TRUE(store.filePath().isEmpty());
    const HandRecord record = sampleRecord(1);
    store.add(record);
    store.toggleFavorite(record.id);
    store.flush();
    EXPECT_EQ(store.records().size(), 1u);
    EXPECT_TRUE(store.records().front().favorite);
}

// ---------------------------------------------------------------------------
// Files that cannot be read

TEST_F(HandHistoryTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // A real file cut in the middle, as a crash during a copy would leave it.
    QByteArray truncated;
    {
        QTemporaryDir other;
        HandHistoryStore store{other.path()};
        store.add(sampleRecord(1));
        store.add(sampleRecord(2));
        store.flush();
        // The flush above guarantees that the file exists before the optional is dereferenced.
        truncated = *appdata::readFile(other.filePath(QStringLiteral("hands.json")));
        // Half of the array has no closing bracket, so the text cannot parse.
        truncated.truncate(truncated.size() / 2);
    }
    // The binary case passes its length because its first byte is zero and would otherwise end the
    // string at once.
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"not JSON", QByteArray("hands, but not as we know them")},
        {"truncated", truncated},
        {"an object instead of an array", QByteArray(R"({"handNumber": 1})")},
        {"a number", QByteArray("42")},
        {"binary", QByteArray("\x00\xff\xfe[", 4)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Frees the first aside name, which the previous case took; otherwise the copy would land
        // under a numbered name and the check would read old bytes.
        QFile::remove(asidePath());
        writeFile(bytes);

        HandHistoryStore store{folder()};
        EXPECT_TRUE(store.records().empty());
        EXPECT_EQ(appdata::readFile(asidePath()), bytes);

        const HandRecord record = sampleRecord(9);
        store.add(record);
        store.flush();
        EXPECT_EQ(fileRecords(), std::vector<HandRecord>{record});
        EXPECT_EQ(appdata::readFile(asidePath()), bytes);  // still there after the write
    }
}

TEST_F(HandHistoryTest, AFileTooLargeOrThatDoesNotOpenIsMovedAsideUnread) {
    for (const testing::Damage damage : {testing::Damage::tooLarge, testing::Damage::folder}) {
        SCOPED_TRACE(testing::nameOf(damage));
        // Clears what the previous round left, including the entry moved aside. plant() makes the
        // folder again.
        QDir(folder()).removeRecursively();
        // An ASSERT inside plant() leaves only plant(), so this wrapper is what stops the test
        // when the damage could not be set up.
        ASSERT_NO_FATAL_FAILURE(testing::plant(filePath(), damage, HandHistoryStore::kMaxFileBytes));
        {
            HandHistoryStore store{folder()};
            EXPECT_TRUE(store.records().empty());
            // Checked before the first add, so the move must happen while the store opens and not
            // at its first write.
            testing::expectMovedAside(filePath(), asidePath(), damage, HandHistoryStore::kMaxFileBytes);
            store.add(sampleRecord(4));
        }
        EXPECT_EQ(fileRecords().size(), 1u);
    }
}

TEST_F(HandHistoryTest, AnUnreadableFileIsNotOverwrittenUntilItsCopyIsMade) {
    // Every name a copy could take already holds other bytes.
    std::vector<QString> taken{asidePath()};
    // Fills the remaining names .2 to .100. taken[0] is the plain name, so taken[n - 1] ends in
    // .n.
    for (int n = 2; n <= 100; ++n) taken.push_back(asidePath() + QLatin1Char('.') + QString::number(n));
    for (const QString& path : taken) ASSERT_TRUE(appdata::writeAtomically(path, "an older copy"));
    // Valid JSON whose single record cannot be decoded: losing one record is enough to require a
    // copy.
    const QByteArray unread("[{\"handNumber\": \"not a number\"}]");
    writeFile(unread);

    HandHistoryStore store{folder()};
    EXPECT_TRUE(store.records().empty());
    const HandRecord first = sampleRecord(1);
    store.add(first);
    store.flush();
    // The add was flushed but the file keeps its old bytes: with no free name for the copy, the
    // write is held back and the record lives in memory only.
    EXPECT_EQ(appdata::readFile(filePath()), unread);

    // Once a name is free, the next write makes the copy and then replaces the file.
    QFile::remove(taken[41]);
    const HandRecord second = sampleRecord(2);
    store.add(second);
    store.flush();
    EXPECT_EQ(appdata::readFile(taken[41]), unread);
    // The record whose write was held back is still in memory and goes out together with the
    // second one.
    EXPECT_EQ(fileRecords(), (std::vector<HandRecord>{second, first}));
}

TEST_F(HandHistoryTest, AnEmptyFileIsReadAsNoHistoryWithoutACopy) {
    // The file exists with zero bytes, which is different from no file; there is nothing in it
    // worth keeping aside.
    writeFile(QByteArray());
    HandHistoryStore store{folder()};
    EXPECT_TRUE(store.records().empty());
    EXPECT_FALSE(QFile::exists(asidePath()));
}

TEST_F(HandHistoryTest, UnreadableRecordsAreDroppedAndTheReadableOnesKept) {
    const HandRecord first = sampleRecord(1);
    const HandRecord second = sampleRecord(2, true);
    Json file = Json::array();
    file.push_back(first);
    file.push_back(Json{{"id", newUuidText()}, {"date", 1.5}});  // no handNumber
    // This is 2^64 - 1, which would turn into -1 if it were forced into a signed number; it has to
    // be refused instead.
    file.push_back(Json{{"handNumber", 18446744073709551615ULL}});  // beyond a signed 64-bit integer
    file.push_back(Json{{"handNumber", 3}, {"won", "true"}});
    file.push_back(Json{{"handNumber", 4}, {"frames", Json::array({Json{{"caption", "no state"}}})}});
    file.push_back("just text");
    file.push_back(second);
    // Kept as text because the copy must match the file byte for byte, not merely hold equal JSON.
    const std::string text = file.dump();
    writeFile(text);

    HandHistoryStore store{folder()};
    EXPECT_EQ(store.records(), (std::vector<HandRecord>{first, second}));
    EXPECT_EQ(appdata::readFile(asidePath()), QByteArray::fromStdString(text));

    const HandRecord added = sampleRecord(3);
    store.add(added);
    store.flush();
    // The five dropped entries do not return to the main file; after this write they remain only
    // in the copy.
    EXPECT_EQ(fileRecords(), (std::vector<HandRecord>{added, first, second}));
}

TEST_F(HandHistoryTest, AFileWithMoreRecordsThanTheCapKeepsTheFirstOnes) {
    Json file = Json::array();
    // The <= writes one record more than the cap. Numbers follow position, so the last one kept is
    // the cap minus 1.
    for (std::size_t i = 0; i <= kMaxStoredHandRecords; ++i)
        file.push_back(Json{{"handNumber", i}, {"id", newUuidText()}, {"date", 10.0}});
    writeFile(file.dump());

    HandHistoryStore store{folder()};
    ASSERT_EQ(store.records().size(), kMaxStoredHandRecords);
    EXPECT_EQ(store.records().front().handNumber, 0);
    EXPECT_EQ(store.records().back().handNumber, static_cast<std::int64_t>(kMaxStoredHandRecords) - 1);
    // Leaving out the surplus record counts as a loss, so the whole file is kept aside although
    // each entry could be read.
    EXPECT_TRUE(QFile::exists(asidePath()));
}

TEST_F(HandHistoryTest, AReadableFileIsNotTrimmedOnReading) {
    std::vector<HandRecord> records;
    // 53 unstarred records are over the limit of 50, yet opening the store keeps them all, and no
    // copy is needed because nothing is lost.
    for (int i = 0; i < 53; ++i) records.push_back(sampleRecord(i));
    writeFile(Json(records).dump());

    HandHistoryStore store{folder()};
    EXPECT_EQ(store.records(), records);
    EXPECT_FALSE(QFile::exists(asidePath()));
}

// The summary offered to share: cards lines only when there are cards, the
// last frame's board, the captions between two empty lines, and the result.
TEST(HandShareText, LinesFollowTheRecord) {
    // The title uses the record's own number, 12, while the frames inside belong to hand 7; the
    // two values show which source each line takes.
    HandRecord won = sampleRecord(12);
    won.won = true;
    won.net = 150;
    won.pot = 300;
    EXPECT_EQ(shareText(won),
              "Zanvik Cards · Hand 12 · Cash Game · 3 players · blinds 5/10\n"
              "My cards: A♠ K♠\n"
              "Board: 2♥ 9♣ J♦\n"
              "\n"
              "Hand #7 dealt\n"
              "Bo raises to 40\n"
              "\n"
              "I won 150 (pot 300)");

    struct Case {
        bool won;
        std::int64_t net;
        const char* last;
    };
    // A loss is reported only for a negative net; zero, or a gain without the won flag, reads as
    // no change. The smallest 64-bit value has no positive counterpart in its type, so its size
    // must be formed without a signed negation.
    for (const Case& c : {Case{false, -40, "I lost 40"}, Case{false, 0, "No change"}, Case{false, 25, "No change"},
                          Case{false, std::numeric_limits<std::int64_t>::min(), "I lost 9223372036854775808"}}) {
        HandRecord record = sampleRecord(3);
        record.won = c.won;
        record.net = c.net;
        const std::string text = shareText(record);
        // Takes what follows the last line break, which also requires the text to end without one.
        EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.last) << c.net;
    }

    // No frames and no cards: the title, two empty lines and the result.
    HandRecord bare = sampleRecord(4);
    bare.holeCards.clear();
    bare.frames.clear();
    bare.won = false;
    bare.net = 0;
    EXPECT_EQ(shareText(bare), "Zanvik Cards · Hand 4 · Cash Game · 3 players · blinds 5/10\n\n\nNo change");

    // A last frame without a board gives no board line.
    HandRecord preflop = sampleRecord(5);
    // Only the last frame loses its board. The first still has three cards, so this also shows
    // that an earlier frame's board is not used in its place.
    preflop.frames.back().state.board.clear();
    EXPECT_EQ(shareText(preflop).find("Board:"), std::string::npos);
}

}  // namespace
}  // namespace zv
