/*
 * Checks the store that keeps a tally for each card game and the slot that shows a banner for a
 * set time. The store tests put raw values under kKey in temporary preferences, build a
 * CardGameStore, which loads them as it is constructed, and compare its records, the JSON it
 * writes and the copy under kAside. The banner tests advance a ManualScheduler by hand and count
 * changes through the slot's callback, so no real time passes.
 */
#include "stores/CardGameStore.h"

#include "core/GameBanner.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace zv {
namespace {

using Json = nlohmann::json;

// Spelled out instead of asked of the store: a changed key would leave saved tallies unread, and
// the first test catches that.
const QString kKey = QStringLiteral("zvc.cardgames.v1");
const QString kAside = QStringLiteral("zvc.cardgames.v1.unreadable");

QByteArray bytes(const char* text) { return QByteArray(text); }

// Gives a null value when nothing is stored; stored text that is not JSON throws and so fails the
// test.
Json storedJson(Preferences& prefs) {
    const auto data = prefs.data(kKey);
    if (!data) return Json();
    return Json::parse(data->toStdString());
}

class CardGameStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
};

TEST_F(CardGameStoreTest, NothingStoredGivesNoRecordsAndZeroRecords) {
    CardGameStore store(*prefs);
    EXPECT_EQ(store.key(), kKey);
    EXPECT_TRUE(store.records().empty());
    for (CardGameKind kind : kAllCardGameKinds) EXPECT_EQ(store.record(kind), CardGameRecord{});
    EXPECT_TRUE(store.records().empty()) << "record() must not add entries";
    // Loading alone writes nothing, neither the map nor a copy set aside.
    EXPECT_FALSE(prefs->contains(kKey));
    EXPECT_FALSE(prefs->contains(kAside));
}

TEST_F(CardGameStoreTest, LoadsTheStoredMapAndKeepsUnknownNames) {
    // The spider entry has only `won`, and the missing fields read as 0. The name "mahjong" has to
    // survive although no test code asks for it by kind, which is why the count below is 3.
    prefs->setData(kKey, bytes(R"({"bigTwo":{"played":5,"won":2,"points":31,"bestPoints":12},)"
                               R"("spider":{"won":2},"mahjong":{"played":4}})"));
    CardGameStore store(*prefs);
    EXPECT_EQ(store.record(CardGameKind::bigTwo), (CardGameRecord{5, 2, 31, 12}));
    EXPECT_EQ(store.record(CardGameKind::spider), (CardGameRecord{0, 2, 0, 0}));
    EXPECT_EQ(store.records().size(), 3u);

    // One game rewrites the whole map, so the mahjong entry must go out again, now with all four
    // fields. Spider goes from 0 played and 2 won to 1 and 3, and its first 7 points are also its
    // best.
    store.recordGame(CardGameKind::spider, true, 7);
    const Json stored = storedJson(*prefs);
    EXPECT_EQ(stored["mahjong"], Json::parse(R"({"played":4,"won":0,"points":0,"bestPoints":0})"));
    EXPECT_EQ(stored["spider"], Json::parse(R"({"played":1,"won":3,"points":7,"bestPoints":7})"));
    EXPECT_FALSE(prefs->contains(kAside));
}

TEST_F(CardGameStoreTest, RecordGameUpdatesPublishesAndWrites) {
    CardGameStore store(*prefs);
    QSignalSpy changed(&store, &CardGameStore::recordsChanged);

    store.recordGame(CardGameKind::blackjack, true, 60);
    // Points add up, 60 - 100 = -40, while the best result stays at 60. Each call gives one
    // signal, also the one with no points.
    store.recordGame(CardGameKind::blackjack, false, -100);
    store.recordGame(CardGameKind::bigTwo, false, 0);
    EXPECT_EQ(changed.count(), 3);

    EXPECT_EQ(store.record(CardGameKind::blackjack), (CardGameRecord{2, 1, -40, 60}));
    EXPECT_EQ(store.record(CardGameKind::bigTwo), (CardGameRecord{1, 0, 0, 0}));
    EXPECT_EQ(storedJson(*prefs),
              Json::parse(R"({"bigTwo":{"played":1,"won":0,"points":0,"bestPoints":0},)"
                          R"("blackjack":{"played":2,"won":1,"points":-40,"bestPoints":60}})"));

    // A new store on the same preferences reads back exactly what was written.
    CardGameStore reloaded(*prefs);
    EXPECT_EQ(reloaded.records(), store.records());
}

TEST_F(CardGameStoreTest, ReplacingRecordsPublishesAndSaveWrites) {
    CardGameStore store(*prefs);
    QSignalSpy changed(&store, &CardGameStore::recordsChanged);
    CardGameRecords records{{"thirteen", CardGameRecord{2, 2, 18, 11}}};
    // Unlike recordGame, setRecords only changes memory and tells the listeners; nothing is stored
    // until save().
    store.setRecords(records);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(prefs->contains(kKey));
    store.save();
    EXPECT_EQ(CardGameStore(*prefs).records(), records);
}

TEST_F(CardGameStoreTest, AMapThatCannotBeEncodedStaysInMemoryOnly) {
    CardGameStore store(*prefs);
    store.recordGame(CardGameKind::freecell, true, 3);
    const auto before = prefs->data(kKey);

    CardGameRecords records = store.records();
    records["\xff\xfe"] = CardGameRecord{1, 0, 0, 0};  // not UTF-8: no JSON text can hold it
    store.setRecords(records);
    store.save();
    // The save fails as a whole and without an exception: the bytes stored earlier stay as they
    // were, while memory keeps both freecell and the entry that cannot be written.
    EXPECT_EQ(prefs->data(kKey), before);
    EXPECT_EQ(store.records().size(), 2u);
}

// The name becomes the end of the test's name, so it may hold only letters and digits.
struct Hostile {
    const char* name;
    QVariant stored;
};

class CardGameStoreHostile : public ::testing::TestWithParam<Hostile> {};

// An unreadable value is copied to kAside while the original stays under kKey, so starting the
// store loses nothing. Only the next write replaces the original, and the copy outlasts that too.
// The game recorded here scores -5, which does not beat the starting best of 0.
TEST_P(CardGameStoreHostile, StartsEmptyKeepsTheValueAsideAndReplacesItOnTheNextWrite) {
    auto prefs = Preferences::temporary();
    prefs->setObject(kKey, GetParam().stored);
    ASSERT_TRUE(prefs->contains(kKey));

    CardGameStore store(*prefs);
    EXPECT_TRUE(store.records().empty());
    EXPECT_EQ(store.record(CardGameKind::bigTwo), CardGameRecord{});
    EXPECT_EQ(prefs->object(kAside), GetParam().stored);
    EXPECT_EQ(prefs->object(kKey), GetParam().stored) << "left in place until the next write";

    store.recordGame(CardGameKind::pineapple, false, -5);
    EXPECT_EQ(storedJson(*prefs), Json::parse(R"({"pineapple":{"played":1,"won":0,"points":-5,"bestPoints":0}})"));
    EXPECT_EQ(prefs->object(kAside), GetParam().stored);
}

// One bad field spoils the whole map: in "fieldOfWrongType" the bigTwo entry is sound and is still
// not loaded. The large count is 2^64 - 1, beyond a signed 64-bit number. "textNotData" holds good
// JSON but as a string, not as bytes, so the stored type matters as well as the content.
INSTANTIATE_TEST_SUITE_P(
    CardGameStore, CardGameStoreHostile,
    ::testing::Values(Hostile{"notJson", QVariant(QByteArray("{bigTwo"))},
                      Hostile{"array", QVariant(QByteArray(R"([{"played":1}])"))},
                      Hostile{"recordIsANumber", QVariant(QByteArray(R"({"bigTwo":5})"))},
                      Hostile{"fieldOfWrongType", QVariant(QByteArray(R"({"bigTwo":{"played":1},"spider":{"won":"2"}})"))},
                      Hostile{"fractionalCount", QVariant(QByteArray(R"({"spider":{"played":1.5}})"))},
                      Hostile{"countTooLarge", QVariant(QByteArray(R"({"spider":{"points":18446744073709551615}})"))},
                      Hostile{"invalidUtf8", QVariant(QByteArray("{\"\xff\":{}}"))},
                      Hostile{"emptyData", QVariant(QByteArray())},
                      Hostile{"textNotData", QVariant(QStringLiteral(R"({"bigTwo":{"played":1}})"))},
                      Hostile{"number", QVariant(qlonglong(42))},
                      Hostile{"list", QVariant(QVariantList{1, 2})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardGameStoreTest, ResetEmptiesTheMapAndRemovesTheKey) {
    CardGameStore store(*prefs);
    store.recordGame(CardGameKind::shengji, true, 40);
    QSignalSpy changed(&store, &CardGameStore::recordsChanged);
    // Removes the key rather than storing an empty map, and signals once.
    store.reset();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(store.records().empty());
    EXPECT_FALSE(prefs->contains(kKey));
    EXPECT_TRUE(CardGameStore(*prefs).records().empty());
}

TEST_F(CardGameStoreTest, ViewsSeeTheRecordsAsMaps) {
    CardGameStore store(*prefs);
    store.recordGame(CardGameKind::douDizhu, true, 24);
    // Read by property name, the way QML reaches it.
    const QVariantMap records = store.property("records").toMap();
    ASSERT_EQ(records.size(), 1);
    const QVariantMap dou = records.value(QStringLiteral("douDizhu")).toMap();
    EXPECT_EQ(dou.value(QStringLiteral("played")).toLongLong(), 1);
    EXPECT_EQ(dou.value(QStringLiteral("won")).toLongLong(), 1);
    EXPECT_EQ(dou.value(QStringLiteral("points")).toLongLong(), 24);
    EXPECT_EQ(dou.value(QStringLiteral("bestPoints")).toLongLong(), 24);
    EXPECT_EQ(store.recordFor(QStringLiteral("douDizhu")), dou);
    EXPECT_EQ(store.recordFor(QStringLiteral("spider")).value(QStringLiteral("played")).toLongLong(), 0);
}

// The banner holder of the card-game sessions, timed by the scheduler.
class CardGameStoreBannerSlot : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    int changes = 0;
    // Declared after the scheduler and the counter, which it refers to, so it is destroyed before
    // them and can still cancel its clear on a living scheduler.
    BannerSlot slot{scheduler, [this] { ++changes; }};
};

TEST_F(CardGameStoreBannerSlot, ABannerClearsItselfAfterItsPause) {
    const GameBanner banner = GameBanner::make("Straight flush!", "flame.fill", Palette::gold);
    slot.show(banner, 2.0);
    EXPECT_EQ(slot.banner(), banner);
    EXPECT_EQ(changes, 1);
    scheduler.advance(1.99);
    EXPECT_EQ(slot.banner(), banner);
    // The clear runs when the full 2 seconds are reached, not only once they are past. The two
    // changes are the show and the clear.
    scheduler.advance(0.01);
    EXPECT_EQ(slot.banner(), std::nullopt);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(slot.isClearPending());
}

TEST_F(CardGameStoreBannerSlot, ANewerBannerReplacesTheOldAndKeepsItsOwnPause) {
    const GameBanner first = GameBanner::make("Bomb!", "bolt.fill", Palette::bad);
    const GameBanner second = GameBanner::make("Rocket!", "flame.fill", Palette::neon);
    slot.show(first, 2.0);
    scheduler.advance(1.5);
    slot.show(second, 2.0);
    EXPECT_EQ(slot.banner(), second);
    scheduler.advance(0.6);  // past the first banner's pause
    EXPECT_EQ(slot.banner(), second);
    // The second banner came at 1.5 and is due at 3.5, which is 1.5 + 0.6 + 1.4. Three changes,
    // two shows and one clear, mean that the first banner's clear never ran.
    scheduler.advance(1.4);
    EXPECT_EQ(slot.banner(), std::nullopt);
    EXPECT_EQ(changes, 3);
}

TEST_F(CardGameStoreBannerSlot, SettingOrClearingDropsThePendingClear) {
    slot.show(GameBanner::make("Blackjack!", "sparkles", Palette::gold), 1.0);
    const GameBanner mirrored = GameBanner::make("Tractor!", "tram.fill", Palette::gold);
    // set() starts no pause of its own and drops the one still running; otherwise the clear meant
    // for the earlier banner would take this one away after a second.
    slot.set(mirrored);
    EXPECT_FALSE(slot.isClearPending());
    scheduler.advance(5);
    EXPECT_EQ(slot.banner(), mirrored);

    slot.show(GameBanner::make("Again", "sparkles", Palette::gold), 1.0);
    slot.clear();
    // Counted after clear(), so any later change could come only from a clear left behind in the
    // scheduler.
    const int changesAfterClear = changes;
    scheduler.advance(5);
    EXPECT_EQ(changes, changesAfterClear);
}

// A negative nextDueIn() means that nothing is waiting, so the sign alone tells whether the clear
// is still planned. Destroying the slot is no change either: the callback count stays at the 1 of
// the show, even after the time has passed.
TEST(CardGameStoreBannerSlotLifetime, DestroyingTheSlotCancelsItsClear) {
    ManualScheduler scheduler;
    int changes = 0;
    auto slot = std::make_unique<BannerSlot>(scheduler, [&changes] { ++changes; });
    slot->show(GameBanner::make("Gone", "xmark", Palette::bad), 1.0);
    ASSERT_EQ(changes, 1);
    ASSERT_GE(scheduler.nextDueIn(), 0.0) << "the clear waits for its pause";

    slot.reset();
    // Nothing is left to run: the clear would reach into the destroyed slot.
    ASSERT_LT(scheduler.nextDueIn(), 0.0);
    scheduler.advance(2.0);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace zv
