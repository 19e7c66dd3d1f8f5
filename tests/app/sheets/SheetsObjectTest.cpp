/*
 * Checks the sheets' object by writing to real stores and reading back the texts, counts and maps
 * it makes from them. A fixture builds the stores and hands their addresses to the object, so a
 * change made straight on a store must show in the object's next answer, and its reset and clear
 * calls must show in the stores. The dealer choice goes another way: it is kept in the shared
 * standard preferences and not in the fixture's own.
 */
#include "app/sheets/SheetsObject.h"
#include "core/CardGames.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "records/HandHistory.h"
#include "stores/CardGameStore.h"
#include "stores/CasinoStore.h"
#include "stores/ProgressStore.h"
#include "stores/StatsStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The sheets' object over stores of its own, in a preferences file of its own.
struct SheetsObjectTest : ::testing::Test {
    // Declared first because the stores below keep working on it: members are built in this order
    // and destroyed in reverse.
    std::unique_ptr<zv::Preferences> prefs = zv::Preferences::temporary();
    zv::ManualScheduler clock;
    zv::StatsStore stats{*prefs};
    zv::CasinoStore casino{*prefs};
    zv::CardGameStore cardGames{*prefs};
    zv::ProgressStore progress{*prefs, clock};
    zv::HandHistoryStore hands{QString()};
    // Takes plain addresses of the stores above, so it has to stay below them to be built after
    // them and destroyed before them.
    zv::SheetsObject sheets{zv::SheetStores{&stats, &casino, &cardGames, &progress, &hands, nullptr}};
};

TEST_F(SheetsObjectTest, ResettingStatisticsClearsFiguresRecordsAndChipsButKeepsProgress) {
    // Each store gets a value that differs from its fresh state, otherwise the checks after the
    // reset would pass without any reset.
    stats.recordHand(true, 40, 80, std::nullopt);
    cardGames.recordGame(zv::CardGameKind::bigTwo, true, 12);
    casino.setChips(25);
    progress.addXP(500);
    progress.save();

    sheets.resetStatistics();

    EXPECT_EQ(stats.handsPlayed(), 0);
    EXPECT_TRUE(cardGames.records().empty());
    // The saved key itself must be gone; an empty list written back under it would fail here.
    EXPECT_FALSE(prefs->contains(QStringLiteral("zvc.cardgames.v1")));
    // Both chip figures return to the starting 1000, though 25 was set before.
    EXPECT_EQ(casino.chips(), 1000);
    EXPECT_EQ(casino.peakChips(), 1000);
    EXPECT_EQ(progress.xp(), 500);
}

TEST_F(SheetsObjectTest, GameTabsSumTheirKindsAndTheOverviewSumsEveryTab) {
    // Only the first of the three games is won. With the won Spider game the solitaire tab comes
    // to 4 played and 2 won, hence 50%.
    for (int i = 0; i < 3; ++i) cardGames.recordGame(zv::CardGameKind::solitaire, i == 0, 0);
    cardGames.recordGame(zv::CardGameKind::spider, true, 0);
    stats.recordHand(false, -10, 20, std::nullopt);
    const QVariantMap solitaire = sheets.playedAndWon(QStringLiteral("solitaire"));
    EXPECT_EQ(solitaire.value(QStringLiteral("played")).toInt(), 4);
    EXPECT_EQ(solitaire.value(QStringLiteral("won")).toInt(), 2);
    EXPECT_EQ(sheets.tabLine(QStringLiteral("solitaire")), QStringLiteral("2 of 4 · 50%"));
    // A tab without games shows a dash and not "0 of 0", so no percentage is worked out from zero.
    EXPECT_EQ(sheets.tabLine(QStringLiteral("bigTwo")), QStringLiteral("—"));
    const QVariantMap all = sheets.totals();
    // The 4 solitaire-tab games plus the one hand make 5; that hand was lost, so the wins stay at
    // 2.
    EXPECT_EQ(all.value(QStringLiteral("played")).toInt(), 5);
    EXPECT_EQ(all.value(QStringLiteral("won")).toInt(), 2);
    EXPECT_EQ(sheets.handsWonText(), QStringLiteral("0  (0%)"));
}

TEST_F(SheetsObjectTest, ByGameListsEverySolitaireGameOnItsOwnRow) {
    cardGames.recordGame(zv::CardGameKind::freecell, true, 0);
    cardGames.recordGame(zv::CardGameKind::spider, false, 0);
    cardGames.recordGame(zv::CardGameKind::spider, true, 0);
    QStringList keys;
    QVariantMap byKey;
    for (const QVariant& row : sheets.byGameRows()) {
        const QVariantMap map = row.toMap();
        keys << map.value(QStringLiteral("key")).toString();
        byKey.insert(keys.back(), map);
    }
    // Compares the order as well as the content: the three solitaire games come last, each with a
    // row of its own although they share one tab.
    EXPECT_EQ(keys, (QStringList{"holdem", "blackjack", "shengji", "douDizhu", "bigTwo", "thirteen", "pineapple",
                                 "solitaire", "freecell", "spider"}));
    const struct {
        const char* key;
        const char* tab;
        const char* title;
        const char* line;
    } rows[] = {
        {"blackjack", "blackjack", "Twenty-One", "—"},
        {"solitaire", "solitaire", "Solitaire", "—"},
        {"freecell", "solitaire", "FreeCell", "1 of 1 · 100%"},
        {"spider", "solitaire", "Spider", "1 of 2 · 50%"},
    };
    // Keys, tabs and titles are plain ASCII, but the lines hold a middle dot or a dash and so must
    // be read as UTF-8.
    for (const auto& row : rows) {
        const QVariantMap map = byKey.value(QString::fromLatin1(row.key)).toMap();
        EXPECT_EQ(map.value(QStringLiteral("tab")).toString(), QString::fromLatin1(row.tab)) << row.key;
        EXPECT_EQ(map.value(QStringLiteral("title")).toString(), QString::fromLatin1(row.title)) << row.key;
        EXPECT_EQ(map.value(QStringLiteral("line")).toString(), QString::fromUtf8(row.line)) << row.key;
    }
    EXPECT_EQ(byKey.value(QStringLiteral("spider")).toMap().value(QStringLiteral("chinese")).toString(),
              QString::fromUtf8("蜘蛛紙牌"));
}

TEST_F(SheetsObjectTest, ClearingTheHistoryRemovesStarredHandsToo) {
    zv::HandRecord starred;
    starred.id = "5B0C2E7A-1D4F-4C1A-9E7B-2A8D3F6C9B10";
    starred.handNumber = 1;
    starred.favorite = true;
    zv::HandRecord plain;
    plain.id = "7C1D3F8B-2E5A-4D2B-8F8C-3B9E4A7DAC21";
    plain.handNumber = 2;
    hands.add(starred);
    hands.add(plain);
    // Counts the plain hand alone, yet the clearing below has to remove both.
    EXPECT_EQ(sheets.unstarredHandCount(), 1);
    sheets.clearHistory();
    EXPECT_TRUE(hands.records().empty());
    EXPECT_EQ(sheets.unstarredHandCount(), 0);
}

TEST_F(SheetsObjectTest, AStoredValueOutsideAControlsChoicesShowsItsDefault) {
    EXPECT_EQ(sheets.shownDifficulty(2), 2);
    // 7 is no choice of this control, so the default 1 is shown; the 2 above is one and passes
    // unchanged.
    EXPECT_EQ(sheets.shownDifficulty(7), 1);
    EXPECT_EQ(sheets.shownPace(-1), 1);
    // 45 falls back to 30, while 120 is itself a choice and stays.
    EXPECT_EQ(sheets.shownClock(45), 30);
    EXPECT_EQ(sheets.shownClock(120), 120);
    EXPECT_EQ(sheets.shownLanguage(QStringLiteral("klingon")), QStringLiteral("system"));
    EXPECT_EQ(sheets.shownLanguage(QStringLiteral("zh-Hant")), QStringLiteral("zh-Hant"));
    // The hue wraps instead of falling back to a default: with eight hues, -1 becomes 7 and 9
    // becomes 1.
    EXPECT_EQ(sheets.hueIndex(-1), 7);
    EXPECT_EQ(sheets.hueIndex(9), 1);
}

TEST_F(SheetsObjectTest, TheDealerChoiceIsStoredAtOnceAndReadsTodayWhenUnset) {
    // These preferences outlive the fixture, so a value left there earlier has to go before the
    // unset case can be checked.
    zv::Preferences::standard().remove(QStringLiteral("zvc.dealerWho"));
    EXPECT_EQ(sheets.dealerChoice(), QStringLiteral("today"));
    sheets.setDealerChoice(QStringLiteral("lan"));
    // A second object opened on the same path sees the choice only if it has already reached the
    // file.
    zv::Preferences reread(zv::Preferences::standard().filePath());
    EXPECT_EQ(reread.string(QStringLiteral("zvc.dealerWho")), QStringLiteral("lan"));
    EXPECT_EQ(sheets.dealerChoice(), QStringLiteral("lan"));
    sheets.setDealerChoice(QStringLiteral("today"));
    // Choosing "today" writes the word; it does not remove the key, although an unset key reads
    // the same.
    EXPECT_EQ(zv::Preferences::standard().string(QStringLiteral("zvc.dealerWho")), QStringLiteral("today"));
}

TEST_F(SheetsObjectTest, TheRewardsHeaderOfANewPlayerPointsAtDiscipleAndTheYellowBelt) {
    const QVariantMap lines = sheets.levelLines();
    EXPECT_EQ(lines.value(QStringLiteral("xpLine")).toString(), QStringLiteral("0 XP in all · 100 to level 2"));
    EXPECT_EQ(lines.value(QStringLiteral("nextRank")).toString(), QStringLiteral("Next rank: Disciple, at level 10"));
    EXPECT_EQ(lines.value(QStringLiteral("nextBelt")).toMap().value(QStringLiteral("text")).toString(),
              QStringLiteral("Next belt: Yellow, at level 5"));
    EXPECT_EQ(sheets.streakText(0), QStringLiteral("Start a streak"));
    EXPECT_EQ(sheets.streakText(10), QStringLiteral("10-day streak"));
    EXPECT_EQ(sheets.earnedCount(), 0);
    EXPECT_EQ(sheets.achievements().size(), 19);
    // Enough XP to pass the last rank and the last belt. The two entries are then left out of the
    // map, so a view has to test for them.
    progress.addXP(100000);
    const QVariantMap top = sheets.levelLines();
    EXPECT_FALSE(top.contains(QStringLiteral("nextRank")));
    EXPECT_FALSE(top.contains(QStringLiteral("nextBelt")));
}

}  // namespace
