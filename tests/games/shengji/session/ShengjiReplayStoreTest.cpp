// Shengji logs in the replay store: saved only with a play, listed newest
// first and loaded back equal, written byte for byte as the log's compact
// JSON; files without an id or without a play, or that do not read, are
// never listed and stay on disk.

#include "games/shengji/session/ShengjiReplayStore.h"

#include "../../../records/FileBytes.h"
#include "../ShengjiTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>

namespace zv::shengji_replay_store_test {

using shengji::ReplayDeal;
using shengji::ReplayEvent;
using shengji::ReplayPlay;
using shengji::ShengjiReplay;
using shengji::testing::cards;
using Json = nlohmann::json;

// Counted in seconds from 2001-01-01 UTC: 9131 days of 86400 seconds. The tests add small
// whole-second offsets to it.
constexpr double kDay0 = 788918400.0;  // 2026-01-01T00:00:00Z

// Same n, same id, so a test can name a log's file without keeping the log. The number fills the
// last twelve hex digits: 11 gives an id ending in 00000000000B. The 36 characters and the
// terminator fit in the 40-byte buffer.
std::string uuid(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012X", n);
    return text;
}

// The two variants differ in a single event, so a test that compares them isolates the rule that a
// log needs a play. The deal has no outcome, which shows that an unfinished deal is enough to be
// kept.
ShengjiReplay logWith(int n, double updated, bool withPlay) {
    ShengjiReplay log;
    log.app = "1.0 (3)";
    log.id = uuid(n);
    log.started = kDay0;
    log.updated = updated;
    log.names = {"You", "West/2", "Partner", "East"};
    log.humanSeat = 0;
    ReplayDeal deal;
    deal.deck = cards("2c 3c");
    deal.events = {ReplayEvent::makeDeclare({1, shengji::ShengjiDeclKind::single, Suit::spades}),
                   ReplayEvent::makeFinishDeclaring(), ReplayEvent::makeBury(cards("2c"))};
    if (withPlay) deal.events.push_back(ReplayEvent::makePlay(ReplayPlay{1, cards("3c"), 1, 0}));
    log.deals.push_back(deal);
    return log;
}

class ShengjiReplayStoreTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString folder() const { return root.path() + QStringLiteral("/Replays"); }
    // Spells out the file name by hand instead of asking the store, so a change to the store's
    // naming scheme fails these tests.
    QString fileFor(const std::string& id) const {
        return folder() + QStringLiteral("/shengji-") + QString::fromStdString(id) + QStringLiteral(".json");
    }
};

TEST_F(ShengjiReplayStoreTest, LogsWithAPlayAreSavedListedNewestFirstAndLoadBackEqual) {
    ReplayStore store(folder());
    installShengjiReplayReader(store);
    const ShengjiReplay older = logWith(1, kDay0 + 10, true);
    const ShengjiReplay newer = logWith(2, kDay0 + 20, true);
    // Saved oldest first, so the newest-first listing below can't come from the order of saving.
    // The third log has the latest date and would head the list if it were kept.
    saveShengji(store, older);
    saveShengji(store, newer);
    saveShengji(store, logWith(3, kDay0 + 30, false));  // declaring only: not kept

    EXPECT_TRUE(QFile::exists(fileFor(older.id)));
    EXPECT_FALSE(QFile::exists(fileFor(uuid(3))));
    EXPECT_EQ(listShengji(store), (std::vector<ShengjiReplay>{newer, older}));
    EXPECT_EQ(loadShengji(store, older.id), older);
    EXPECT_EQ(newestShengji(store), newer);
    EXPECT_FALSE(loadShengji(store, uuid(9)));
    EXPECT_EQ(::zv::testing::readAll(fileFor(newer.id)).toStdString(), *newer.jsonData(false));
    EXPECT_EQ(store.list(CardGameKind::shengji).front().updated, kDay0 + 20);
}

TEST_F(ShengjiReplayStoreTest, FilesWithoutAnIdOrAPlayOrThatDoNotReadAreNotListedAndStay) {
    ReplayStore store(folder());
    installShengjiReplayReader(store);
    saveShengji(store, logWith(5, kDay0, true));
    const std::string withPlay = *logWith(6, kDay0, true).jsonData(false);
    // Both variants start from a log that has a play, so the id alone is what disqualifies them:
    // here the key is absent, in the next it is present but null.
    Json withoutId = Json::parse(withPlay);
    withoutId.erase("id");
    Json nullId = withoutId;
    nullId["id"] = nullptr;
    const std::string files[] = {
        withoutId.dump(),  // would read with a fresh id each time
        nullId.dump(),
        *logWith(8, kDay0, false).jsonData(false),
        "{}",
        "{\"id\": ",
        R"({"id":"shengji"})",
        R"({"id":")" + uuid(11) + R"(","deals":[{"outcome":{"winningTeam":0}}]})",
    };
    // The seven files take the numbers 6 to 12 and n ends at 13, the bound of the last loop.
    // Number 5 is the valid log that must still be listed among them.
    int n = 6;
    for (const std::string& bytes : files)
        ::zv::testing::writeBytes(fileFor(uuid(n++)), QByteArray::fromStdString(bytes));

    EXPECT_EQ(listShengji(store), std::vector<ShengjiReplay>{logWith(5, kDay0, true)});
    // Asks the store directly as well, since unreadable entries must already be absent there and
    // not just be dropped by listShengji.
    EXPECT_EQ(store.list(CardGameKind::shengji).size(), 1u);
    for (int i = 6; i < n; ++i) EXPECT_TRUE(QFile::exists(fileFor(uuid(i)))) << i;
}

TEST_F(ShengjiReplayStoreTest, TheHeaderIsTheLogsIdAndUpdatedDate) {
    const ShengjiReplay log = logWith(4, kDay0 + 75, true);
    const Json document = Json::parse(*log.jsonData(false));
    const auto header = readShengjiReplayHeader(document);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->id, uuid(4));
    EXPECT_EQ(header->updated, kDay0 + 75);
    // Without a play there is no header, even though the id and date are present. A document that
    // isn't an object also yields none.
    EXPECT_FALSE(readShengjiReplayHeader(Json::parse(*logWith(4, kDay0, false).jsonData(false))));
    EXPECT_FALSE(readShengjiReplayHeader(Json::array()));

    const auto stored = storedShengjiReplay(log);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, (StoredReplay{CardGameKind::shengji, uuid(4), kDay0 + 75, document}));
}

}  // namespace zv::shengji_replay_store_test
