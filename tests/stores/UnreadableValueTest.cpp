// The stores in the preferences never write over a value they could not read
// before a copy of it is safe under a side key: while every side key holds
// something else, their changes stay in memory.

#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/CardGameStore.h"
#include "stores/CasinoStore.h"
#include "stores/ProgressStore.h"
#include "stores/StatsStore.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace zv {
namespace {

// Fills "<key>.unreadable" and ".unreadable.2" … ".100" with other values;
// returns the last of them.
QString takeEverySideKey(Preferences& prefs, const QString& key) {
    QString last = key + QStringLiteral(".unreadable");
    prefs.setString(last, QStringLiteral("other"));
    for (int n = 2; n <= 100; ++n) {
        last = key + QStringLiteral(".unreadable.") + QString::number(n);
        prefs.setString(last, QStringLiteral("other %1").arg(n));
    }
    return last;
}

struct HeldCase {
    const char* name;
    QString key;
    QVariant unreadable;
    // Makes the store on the preferences and returns a change that writes it.
    std::function<std::function<void()>(Preferences&)> open;
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

class UnreadableValueHeld : public ::testing::TestWithParam<HeldCase> {};

ManualScheduler& testClock() {
    static ManualScheduler clock;
    return clock;
}

TEST_P(UnreadableValueHeld, NothingIsWrittenOverItUntilASideKeyTakesIt) {
    const HeldCase& c = GetParam();
    auto prefs = Preferences::temporary();
    prefs->setObject(c.key, c.unreadable);
    const QString last = takeEverySideKey(*prefs, c.key);

    const std::function<void()> change = c.open(*prefs);
    change();
    EXPECT_EQ(prefs->object(c.key), c.unreadable);

    // A side key comes free: the next write keeps the value there first.
    prefs->remove(last);
    change();
    EXPECT_EQ(prefs->object(last), c.unreadable);
    EXPECT_TRUE(prefs->contains(c.key));
    EXPECT_NE(prefs->object(c.key), c.unreadable);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, UnreadableValueHeld,
    ::testing::Values(
        HeldCase{"cardGames", QString::fromLatin1(CardGameStore::kKey), QVariant(QByteArray("{bigTwo")),
                 [](Preferences& prefs) -> std::function<void()> {
                     auto store = std::make_shared<CardGameStore>(prefs);
                     return [store] { store->recordGame(CardGameKind::spider, true, 3); };
                 }},
        HeldCase{"progress", QStringLiteral("zvc.progress.v1"), QVariant(QByteArray("{xp:")),
                 [](Preferences& prefs) -> std::function<void()> {
                     auto store = std::make_shared<ProgressStore>(prefs, testClock(), QTimeZone::utc());
                     return [store] {
                         store->addXP(10);
                         store->save();
                     };
                 }},
        HeldCase{"stats", QString::fromLatin1(StatsStore::kKey), QVariant(QByteArray("[1,2]")),
                 [](Preferences& prefs) -> std::function<void()> {
                     auto store = std::make_shared<StatsStore>(prefs);
                     return [store] { store->recordHand(true, 40, 80, std::nullopt); };
                 }},
        HeldCase{"chips", QString::fromLatin1(CasinoStore::kChipsKey), QVariant(QStringLiteral("lots")),
                 [](Preferences& prefs) -> std::function<void()> {
                     auto store = std::make_shared<CasinoStore>(prefs);
                     return [store] { store->setChips(store->chips() + 5); };
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnreadableValueHeldByReset, TheStatisticsResetLeavesAnUnkeptCardGameValueInPlace) {
    auto prefs = Preferences::temporary();
    const QString key = QString::fromLatin1(CardGameStore::kKey);
    prefs->setData(key, QByteArray("[1]"));
    takeEverySideKey(*prefs, key);
    CardGameStore store(*prefs);
    store.reset();
    EXPECT_EQ(prefs->data(key), QByteArray("[1]"));
}

}  // namespace
}  // namespace zv
