/*
 * Drives ProgressStore through play reports, claims and clock moves, and checks the resulting
 * record, notices and saved bytes. The fixture owns the preferences, a hand-moved scheduler and
 * the time zone; make() builds a store on them, so stored records, start day and zone must be set
 * before it is called. After that, advancing the scheduler changes what the store takes as today,
 * while stored() decodes what was saved. Expected XP adds the report's own pay, mission pay and
 * usually 50 per achievement, so a test either starts from seasoned() to silence the extras or
 * counts them in.
 */
#include "stores/ProgressStore.h"

#include "core/Levels.h"
#include "platform/AppEvents.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace zv {
namespace {

using Kind = ProgressToast::Kind;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Day 9477 has the picks play10, win3, show2; 9479 (15 December 2026) has
// play25, win6, bigpot; 9484 has top3, play25, win6.
constexpr std::int64_t kDay = 9477;
const QString kKey = QStringLiteral("zvc.progress.v1");

// Days count from 1 January 2001 in UTC, so noonOf(9477) is 9477 * 86400 + 43200 = 818856000.
// Starting at noon leaves twelve hours on either side, so a test can move some hours without
// changing the day, and nextDay() lands at noon again.
double noonOf(std::int64_t day) { return static_cast<double>(day) * 86400.0 + 43200.0; }

struct Notice {
    Kind kind;
    QString title;
    friend bool operator==(const Notice&, const Notice&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Notice& n) {
        return out << ProgressToast::rawValue(n.kind) << " \"" << n.title.toStdString() << "\"";
    }
};

struct ProgressStoreTest : ::testing::Test {
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    std::unique_ptr<ManualScheduler> scheduler = std::make_unique<ManualScheduler>(noonOf(kDay));
    QTimeZone zone = QTimeZone::utc();

    // Replaces the clock instead of moving it, so call it before make(); a store that already
    // exists would be left with a destroyed scheduler.
    void startOn(std::int64_t day) { scheduler = std::make_unique<ManualScheduler>(noonOf(day)); }
    void nextDay(int days = 1) { scheduler->advance(86400.0 * days); }
    std::unique_ptr<ProgressStore> make() { return std::make_unique<ProgressStore>(*prefs, *scheduler, zone); }

    // Writes the record under the store's own key, as bytes in its own encoding. It has to run
    // before make(), because the record is read when the store is created.
    void storeRecord(const ProgressData& data) {
        prefs->setData(kKey, QByteArray::fromStdString(encodeProgressData(data)));
    }
    // Gives nullopt both when the key has no bytes and when they do not decode, so comparing
    // stored() with data() also proves that a readable record was saved.
    std::optional<ProgressData> stored() const {
        const auto bytes = prefs->data(kKey);
        if (!bytes) return std::nullopt;
        return decodeProgressData(bytes->toStdString());
    }

    // Every achievement earned and today's missions in place, so a report
    // pays only its own XP.
    ProgressData seasoned(std::int64_t day, bool missionsDone) const {
        ProgressData data;
        for (const Achievement& a : Achievement::all()) data.achievements[a.id] = 9000;
        // Setting the mission day to the start day keeps the store from rolling on load, which
        // would replace these entries with fresh ones. With missionsDone true the entries no
        // longer count, so a hand cannot complete one and add its pay.
        data.missionDay = day;
        for (const MissionTemplate& pick : pickDailyMissions(day))
            data.missions.push_back(MissionProgress{pick.id, 0, missionsDone});
        return data;
    }

    static std::vector<Notice> notices(const ProgressStore& store) {
        std::vector<Notice> out;
        for (const ProgressToast& t : store.toasts()) out.push_back(Notice{t.kind, t.title});
        return out;
    }
    // Looks a mission up by pick, through todaysMissions(), which pairs each pick with its stored
    // progress. A pick without an entry comes back with count 0; an id that is not picked gives
    // the -1 entry, which matches no expected value in a comparison.
    static MissionProgress mission(const ProgressStore& store, std::string_view id) {
        for (const auto& [pick, progress] : store.todaysMissions())
            if (pick.id == id) return progress;
        return MissionProgress{"<not picked>", -1, false};
    }
};

// ---- Creation, rolling and missions ------------------------------------------------

TEST_F(ProgressStoreTest, FirstStartRollsTodaysMissionsAndStoresTheRecordAtOnce) {
    auto store = make();
    EXPECT_EQ(store->today(), kDay);
    EXPECT_EQ(store->data().missionDay, kDay);
    EXPECT_EQ(store->data().missions, (std::vector<MissionProgress>{{"play10", 0, false}, {"win3", 0, false},
                                                                    {"show2", 0, false}}));
    EXPECT_EQ(store->data().xp, 0);
    EXPECT_TRUE(store->toasts().empty());
    EXPECT_EQ(stored(), store->data());
    EXPECT_FALSE(prefs->contains(kKey + QStringLiteral(".unreadable")));
}

TEST_F(ProgressStoreTest, FifteenthOfDecember2026PicksItsMissions) {
    startOn(9479);
    auto store = make();
    std::vector<std::string> ids;
    for (const auto& [pick, progress] : store->todaysMissions()) ids.push_back(pick.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"play25", "win6", "bigpot"}));
}

TEST_F(ProgressStoreTest, ASecondRollOnTheSameDayChangesNothingAndDoesNotSave) {
    auto store = make();
    store->advanceMission(MissionKind::playHands, 1);
    const ProgressData before = store->data();
    // Removing the saved record makes a save visible: had the second roll written again, the key
    // would be back.
    prefs->remove(kKey);
    scheduler->advance(11 * 3600);  // 23:00, same day
    store->rollMissions();
    EXPECT_EQ(store->data(), before);
    EXPECT_FALSE(prefs->contains(kKey));
}

TEST_F(ProgressStoreTest, MissionsKeepTheirDayUntilTheNextRollThenMakeWayForTheNewPicks) {
    auto store = make();
    store->advanceMission(MissionKind::winHands, 1);
    nextDay();
    // Past midnight but not rolled: yesterday's missions still count.
    store->advanceMission(MissionKind::winHands, 1);
    EXPECT_EQ(mission(*store, "win3").count, 2);
    EXPECT_EQ(store->data().missionDay, kDay);

    store->rollMissions();
    EXPECT_EQ(store->data().missionDay, kDay + 1);
    EXPECT_EQ(store->data().missions, (std::vector<MissionProgress>{{"bigpot", 0, false}, {"sng1", 0, false},
                                                                    {"play10", 0, false}}));
    EXPECT_EQ(stored(), store->data());
}

TEST_F(ProgressStoreTest, AStoredRecordWithAnEarlierDaysMissionsIsRolledOnLoad) {
    ProgressData old = seasoned(kDay - 4, false);
    old.missions[0].count = 5;
    old.xp = 777;
    storeRecord(old);
    auto store = make();
    EXPECT_EQ(store->data().missionDay, kDay);
    EXPECT_EQ(store->data().missions.size(), 3u);
    for (const auto& m : store->data().missions) EXPECT_EQ(m.count, 0);
    EXPECT_EQ(store->data().xp, 777);
    EXPECT_EQ(stored(), store->data());
}

TEST_F(ProgressStoreTest, ThreeWonHandsCompleteWinThreeOnceAndAFourthAddsNothing) {
    storeRecord(seasoned(kDay, false));
    auto store = make();
    // The arguments are won, pot, big blind, showdown, hand category and an all-in flag. A pot of
    // one big blind without a showdown pays the bare 12 XP, so two hands give 24 and the third 36,
    // plus 40 for the mission. The fourth makes 88, still under the 100 XP of level 2, so no level
    // notice joins the list.
    for (int i = 0; i < 2; ++i) store->recordHand(true, 100, 100, false, std::nullopt, false);
    EXPECT_TRUE(store->toasts().empty());
    EXPECT_EQ(store->data().xp, 24);

    store->recordHand(true, 100, 100, false, std::nullopt, false);
    ASSERT_EQ(store->toasts().size(), 1u);
    const ProgressToast& toast = store->toasts().front();
    EXPECT_EQ(toast.kind, Kind::mission);
    EXPECT_EQ(toast.icon, "trophy.fill");
    EXPECT_EQ(toast.title, "Mission complete +40 XP");
    EXPECT_EQ(toast.subtitle, "Win 3 hands");
    EXPECT_EQ(store->data().xp, 36 + 40);
    EXPECT_EQ(mission(*store, "win3"), (MissionProgress{"win3", 3, true}));
    EXPECT_EQ(mission(*store, "play10"), (MissionProgress{"play10", 3, false}));

    store->recordHand(true, 100, 100, false, std::nullopt, false);
    EXPECT_EQ(store->toasts().size(), 1u);
    EXPECT_EQ(store->data().xp, 48 + 40);
    EXPECT_EQ(mission(*store, "win3"), (MissionProgress{"win3", 3, true}));  // done entries stop counting
    EXPECT_EQ(stored(), store->data());
}

TEST_F(ProgressStoreTest, AdvancingAKindThatIsNotPickedOrHasNoEntryChangesNothing) {
    ProgressData data = seasoned(kDay, false);
    // win3 has no entry; a stray entry matches no pick.
    data.missions = {{"play10", 0, false}, {"ghost", 0, false}, {"show2", 0, false}};
    storeRecord(data);
    auto store = make();
    const ProgressData before = store->data();
    // topThree and bigPot are not picked on this day; winHands is picked but its entry is gone.
    // Five calls are more than win3 needs, so an entry created on the way would complete and show
    // a notice.
    for (MissionKind kind : {MissionKind::topThree, MissionKind::bigPot, MissionKind::winHands})
        for (int i = 0; i < 5; ++i) store->advanceMission(kind, 1);
    EXPECT_EQ(store->data(), before);
    EXPECT_TRUE(store->toasts().empty());
    EXPECT_EQ(mission(*store, "win3"), (MissionProgress{"win3", 0, false}));  // listed as not started
    store->advanceMission(MissionKind::playHands, 0);                         // no amount, no count
    store->advanceMission(MissionKind::playHands, -3);
    EXPECT_EQ(store->data(), before);
}

TEST_F(ProgressStoreTest, APotOfExactlyTwentyBigBlindsCountsForTheBigPotMission) {
    struct Case {
        std::int64_t pot, bigBlind;
        bool big;
    };
    // The limit is pot >= 20 * big blind: 2000 at 100 and 40 at 2 reach it exactly, 1999 and 39
    // fall one chip short. A hit pays 12 + 10 = 22 for the hand and 60 for the mission; a miss
    // pays 12.
    for (const Case& c : {Case{2000, 100, true}, Case{1999, 100, false}, Case{40, 2, true}, Case{39, 2, false}}) {
        startOn(9479);
        prefs->clear();
        storeRecord(seasoned(9479, false));
        auto store = make();
        store->recordHand(true, c.pot, c.bigBlind, false, std::nullopt, false);
        EXPECT_EQ(mission(*store, "bigpot").done, c.big) << c.pot;
        EXPECT_EQ(store->data().xp, c.big ? 22 + 60 : 12) << c.pot;
    }
}

// ---- Hands ------------------------------------------------------------------------------

TEST_F(ProgressStoreTest, HandXPFollowsTheRewardTable) {
    struct Case {
        bool won, showdown;
        std::optional<HandCategory> category;
        std::int64_t pot;  // at a big blind of 10
        std::int64_t xp;
    };
    // A loss pays 4 whatever else happened. A win pays 12, plus 10 for a pot of 20 big blinds (200
    // here), plus 6 for a showdown, plus a hand bonus at showdown: 10 for a flush, 20 for a full
    // house, 40 for four of a kind or a straight flush. The flush row is 12 + 10 + 6 + 10 = 38;
    // the full house row reaches 38 with a pot of only 100, as 12 + 6 + 20.
    const Case cases[] = {
        {true, false, std::nullopt, 199, 12},
        {true, false, std::nullopt, 200, 22},
        {true, true, HandCategory::straight, 100, 18},
        {true, true, HandCategory::flush, 250, 38},
        {true, true, HandCategory::fullHouse, 100, 38},
        {true, true, HandCategory::fourOfAKind, 300, 68},
        {true, true, HandCategory::straightFlush, 200, 68},
        {true, true, std::nullopt, 100, 18},
        {true, false, HandCategory::fourOfAKind, 100, 12},  // no showdown, no hand bonus
        {false, true, HandCategory::straightFlush, 5000, 4},
        {false, false, std::nullopt, 0, 4},
    };
    for (const Case& c : cases) {
        prefs->clear();
        storeRecord(seasoned(kDay, true));
        auto store = make();
        store->recordHand(c.won, c.pot, 10, c.showdown, c.category, false);
        EXPECT_EQ(store->data().xp, c.xp) << c.pot << " " << c.won << c.showdown;
        EXPECT_EQ(store->data().handsPlayed, 1);
        EXPECT_EQ(store->data().handsWon, c.won ? 1 : 0);
        EXPECT_EQ(stored(), store->data());
    }
}

TEST_F(ProgressStoreTest, AStrongShowdownWinReportsLevelThenMissionThenAchievementNoticesInOrder) {
    startOn(9479);
    auto store = make();
    store->recordHand(true, 3000, 100, true, HandCategory::straightFlush, true);
    // A mission or achievement notice comes before the level it leads to. The hand's 68 XP reach
    // no level; the mission brings 128, past the 100 of level 2. First Steps, First Blood and Show
    // and Tell make 178, 228 and 278, which gives level 3, and four more reach 478 and level 4.
    // Nerves of Steel ends at 528. Changing the order in which achievements are earned therefore
    // moves the level notices as well.
    const std::vector<Notice> expected{
        {Kind::mission, "Mission complete +60 XP"},
        {Kind::level, "Level 2"},
        {Kind::achievement, "First Steps"},
        {Kind::achievement, "First Blood"},
        {Kind::achievement, "Show and Tell"},
        {Kind::level, "Level 3"},
        {Kind::achievement, "Flush with Success"},
        {Kind::achievement, "Full House Party"},
        {Kind::achievement, "Quad Squad"},
        {Kind::achievement, "Big Fish"},
        {Kind::level, "Level 4"},
        {Kind::achievement, "Nerves of Steel"},
    };
    EXPECT_EQ(notices(*store), expected);
    EXPECT_EQ(store->data().xp, 68 + 60 + 8 * 50);
    EXPECT_EQ(store->data().achievements.size(), 8u);
    for (const auto& [id, day] : store->data().achievements) EXPECT_EQ(day, 9479) << id;
    EXPECT_EQ(store->toasts()[1].subtitle, "White belt · unlocked Bronze frame");
    EXPECT_EQ(store->toasts()[2].subtitle, "Achievement +50 XP");
    EXPECT_EQ(store->toasts()[2].icon, "figure.walk");
    // The strong hand also counted for the day's missions.
    EXPECT_EQ(mission(*store, "win6").count, 1);
    EXPECT_EQ(mission(*store, "play25").count, 1);
}

TEST_F(ProgressStoreTest, ALostHandPaysFourXPCountsOnlyPlayedHandsAndEarnsFirstStepsOnce) {
    auto store = make();
    // Showdown, full house and all-in are all set, yet a loss earns nothing from them: no showdown
    // mission, no hand achievement, only First Steps for having played.
    store->recordHand(false, 500, 10, true, HandCategory::fullHouse, true);
    EXPECT_EQ(notices(*store), (std::vector<Notice>{{Kind::achievement, "First Steps"}}));
    EXPECT_EQ(store->data().xp, 4 + 50);
    EXPECT_EQ(mission(*store, "play10").count, 1);
    EXPECT_EQ(mission(*store, "win3").count, 0);
    EXPECT_EQ(mission(*store, "show2").count, 0);
    store->recordHand(false, 500, 10, false, std::nullopt, false);
    EXPECT_EQ(store->toasts().size(), 1u);
    EXPECT_EQ(store->data().xp, 58);
    EXPECT_EQ(store->data().handsPlayed, 2);
    EXPECT_EQ(store->data().handsWon, 0);
}

TEST_F(ProgressStoreTest, AStraightAtShowdownEarnsShowAndTellButNoFlush) {
    auto store = make();
    store->recordHand(true, 10, 10, true, HandCategory::straight, false);
    EXPECT_TRUE(store->data().achievements.count("showdown"));
    EXPECT_FALSE(store->data().achievements.count("flush"));
    EXPECT_FALSE(store->data().achievements.count("big_pot"));
    EXPECT_FALSE(store->data().achievements.count("all_in_win"));
    EXPECT_EQ(mission(*store, "show2").count, 1);
}

TEST_F(ProgressStoreTest, MilestoneCountsEarnTheirAchievementsWhenReached) {
    ProgressData data = seasoned(kDay, true);
    data.achievements.erase("hands_100");
    data.achievements.erase("wins_50");
    // Two hands before both milestones: the first win gives 99 and 49 and earns neither, the
    // second gives 100 and 50 and earns both. XP is then 24 for the hands plus 50 + 50, so 124,
    // and the level 2 notice comes after the second achievement.
    data.handsPlayed = 98;
    data.handsWon = 48;
    storeRecord(data);
    auto store = make();
    store->recordHand(true, 10, 10, false, std::nullopt, false);
    EXPECT_FALSE(store->data().achievements.count("hands_100"));
    store->recordHand(true, 10, 10, false, std::nullopt, false);
    EXPECT_EQ(notices(*store), (std::vector<Notice>{{Kind::achievement, "Regular player"},
                                                    {Kind::achievement, "Pot Collector"},
                                                    {Kind::level, "Level 2"}}));
}

// ---- XP and achievements -----------------------------------------------------------------

TEST_F(ProgressStoreTest, LevelUpNoticesNameTheLevelBeltTitleAndCosmetics) {
    auto store = make();
    store->addXP(99);
    EXPECT_TRUE(store->toasts().empty());
    store->addXP(1);
    ASSERT_EQ(store->toasts().size(), 1u);
    EXPECT_EQ(store->toasts()[0].kind, Kind::level);
    EXPECT_EQ(store->toasts()[0].icon, "arrow.up.circle.fill");
    EXPECT_EQ(store->toasts()[0].title, "Level 2");
    EXPECT_EQ(store->toasts()[0].subtitle, "White belt · unlocked Bronze frame");

    store->addXP(levelStartXP(5) - 1 - store->data().xp);  // to the last XP of level 4
    store->addXP(1);
    EXPECT_EQ(store->toasts().back().title, "Level 5: Yellow belt!");
    EXPECT_EQ(store->toasts().back().subtitle, "Yellow belt · unlocked Silver frame");

    const std::size_t before = store->toasts().size();
    store->addXP(levelStartXP(8) - store->data().xp);  // levels 6, 7 and 8 at once
    ASSERT_EQ(store->toasts().size(), before + 1);
    EXPECT_EQ(store->toasts().back().title, "Level 8");
    EXPECT_EQ(store->toasts().back().subtitle, "Yellow belt · unlocked Charcoal felt, Ink cards");

    store->addXP(levelStartXP(9) - store->data().xp);  // opens nothing
    EXPECT_EQ(store->toasts().back().title, "Level 9");
    EXPECT_EQ(store->toasts().back().subtitle, "Yellow belt");
}

TEST_F(ProgressStoreTest, ReachingLevelTenEarnsTheOrangeBeltWithoutXPRightAfterTheLevelNotice) {
    auto store = make();
    store->addXP(levelStartXP(9));
    const std::size_t before = store->toasts().size();
    store->addXP(levelStartXP(10) - levelStartXP(9));
    ASSERT_EQ(store->toasts().size(), before + 2);
    EXPECT_EQ(store->toasts()[before].title, "Level 10: Disciple!");
    EXPECT_EQ(store->toasts()[before + 1].kind, Kind::achievement);
    EXPECT_EQ(store->toasts()[before + 1].title, "Orange Belt");
    EXPECT_EQ(store->toasts()[before + 1].subtitle, "Achievement");
    EXPECT_EQ(store->data().xp, levelStartXP(10));  // no XP of its own
    EXPECT_EQ(store->data().achievements.at("belt_orange"), kDay);
}

TEST_F(ProgressStoreTest, SeveralLevelsAtOnceGiveOneNoticeForTheFinalLevel) {
    auto store = make();
    store->addXP(levelStartXP(10));
    ASSERT_EQ(store->toasts().size(), 2u);
    EXPECT_EQ(store->toasts()[0].title, "Level 10: Disciple!");
    EXPECT_TRUE(store->toasts()[0].subtitle.startsWith("Orange belt · unlocked Burgundy felt, "));
    EXPECT_EQ(store->toasts()[1].title, "Orange Belt");
}

TEST_F(ProgressStoreTest, AStoredHighLevelWithoutTheOrangeBeltEarnsItOnlyAtItsNextLevelUp) {
    ProgressData data;
    // The belt is granted while a level-up is handled, not by looking at the current level. Ten XP
    // within level 12 therefore earn nothing; reaching level 13 does.
    data.xp = levelStartXP(12);
    storeRecord(data);
    auto store = make();
    store->addXP(10);
    EXPECT_FALSE(store->data().achievements.count("belt_orange"));
    store->addXP(levelStartXP(13) - store->data().xp);
    EXPECT_TRUE(store->data().achievements.count("belt_orange"));
}

TEST_F(ProgressStoreTest, UnlockingAnUnknownOrAnEarnedAchievementChangesNothing) {
    auto store = make();
    store->unlockAchievement("first_hand");
    EXPECT_EQ(store->data().xp, 50);
    // Moving to the next day makes a second unlock visible, since it would replace the stored day
    // as well as add XP.
    nextDay();
    const ProgressData before = store->data();
    const std::size_t toasts = store->toasts().size();
    store->unlockAchievement("first_hand");
    store->unlockAchievementWithoutXP("first_hand");
    store->unlockAchievement("no_such_thing");
    store->unlockAchievement("First_hand");
    store->unlockAchievementWithoutXP("");
    EXPECT_EQ(store->data(), before);
    EXPECT_EQ(store->toasts().size(), toasts);
    EXPECT_EQ(store->data().achievements.at("first_hand"), kDay);
}

// ---- Daily bonus -----------------------------------------------------------------------------

TEST_F(ProgressStoreTest, DailyBonusGrowsWithTheStreakUpToNinetyAndRestartsAfterAMissedDay) {
    auto store = make();
    // The bonus is 30 plus 10 for each day already in the streak, capped at 90: the fourth claim
    // pays 30 + 3 * 10 = 60, the seventh reaches 90 and later ones stay there.
    const std::int64_t expected[] = {30, 40, 50, 60, 70, 80, 90, 90, 90};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_TRUE(store->canClaimDailyBonus());
        EXPECT_EQ(store->nextBonusXP(), expected[i]) << i;
        store->claimDailyBonus();
        // A level-up or a streak achievement can share the claim with the bonus, as on the third
        // day with 30 + 40 + 50 = 120 XP and streak_3, so its notice is found by kind, not by
        // position.
        std::size_t bonus = 0;
        while (store->toasts()[bonus].kind != Kind::bonus) ++bonus;
        const ProgressToast toast = store->toasts()[bonus];
        EXPECT_EQ(toast.title, QStringLiteral("Daily bonus +%1 XP").arg(expected[i])) << i;
        EXPECT_EQ(toast.icon, "gift.fill");
        EXPECT_EQ(toast.subtitle, i == 0 ? QStringLiteral("Come back tomorrow for more")
                                         : QStringLiteral("%1 days in a row").arg(i + 1));
        EXPECT_EQ(store->data().streak, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(store->data().achievements.count("streak_3"), i >= 2 ? 1u : 0u) << i;
        EXPECT_EQ(store->data().achievements.count("streak_7"), i >= 6 ? 1u : 0u) << i;
        EXPECT_EQ(stored(), store->data());
        // A second claim on the same day does nothing.
        const ProgressData claimed = store->data();
        store->removeFirstToast();
        const std::size_t left = store->toasts().size();
        EXPECT_FALSE(store->canClaimDailyBonus());
        // Once today is claimed, the last bonus day is no longer yesterday, so this falls back to
        // the 30 of a new streak. It is not the amount tomorrow's claim will pay.
        EXPECT_EQ(store->nextBonusXP(), 30);
        store->claimDailyBonus();
        EXPECT_EQ(store->data(), claimed);
        EXPECT_EQ(store->toasts().size(), left);
        while (!store->toasts().empty()) store->removeFirstToast();
        nextDay();
    }
    // The loop ends one day after the last claim, so this step makes the gap two days.
    nextDay();  // a missed day
    store->claimDailyBonus();
    EXPECT_EQ(store->data().streak, 1);
    EXPECT_EQ(store->toasts().front().title, "Daily bonus +30 XP");
    EXPECT_EQ(store->toasts().front().subtitle, "Come back tomorrow for more");
}

TEST_F(ProgressStoreTest, TheStreakShowsOnTheClaimDayAndTheNextThenLapses) {
    auto store = make();
    store->claimDailyBonus();
    nextDay();
    store->claimDailyBonus();
    EXPECT_EQ(store->currentStreak(), 2);
    nextDay();
    // Claims fell on two days in a row. On the day after, the streak can still be continued, so it
    // shows 2 and offers 30 + 2 * 10 = 50; one day later it reads 0.
    EXPECT_EQ(store->currentStreak(), 2);
    EXPECT_EQ(store->nextBonusXP(), 50);
    nextDay();
    EXPECT_EQ(store->currentStreak(), 0);
    EXPECT_EQ(store->nextBonusXP(), 30);
}

TEST_F(ProgressStoreTest, BonusDaysFollowTheLocalCalendarAcrossADaylightSavingChange) {
    zone = QTimeZone("Europe/Berlin");
    ASSERT_TRUE(zone.isValid());
    // 28 March 2026, 23:30 in Berlin (22:30 UTC); the clocks go forward that night.
    scheduler = std::make_unique<ManualScheduler>(
        QDateTime(QDate(2026, 3, 28), QTime(23, 30), zone).toSecsSinceEpoch() - 978307200.0);
    auto store = make();
    store->claimDailyBonus();
    // 23:30 UTC is already the 29th at Berlin's winter offset of one hour. The later step of 23
    // hours lands at 22:30 UTC, which is the 30th only because the summer offset is two hours;
    // with a fixed offset of one hour it would still be the 29th and the third claim would be
    // refused.
    scheduler->advance(3600);  // 01:30 local on the 29th, still the 28th in UTC
    EXPECT_TRUE(store->canClaimDailyBonus());
    store->claimDailyBonus();
    EXPECT_EQ(store->data().streak, 2);
    scheduler->advance(23 * 3600);  // the 29th had 23 hours: 01:30 on the 30th
    store->claimDailyBonus();
    EXPECT_EQ(store->data().streak, 3);
}

// Seconds since 2001 of an instant given in UTC.
double utc(int y, int m, int d, int h = 0) {
    return static_cast<double>(QDateTime(QDate(y, m, d), QTime(h, 0), QTimeZone::utc()).toSecsSinceEpoch()) -
           978307200.0;
}

TEST_F(ProgressStoreTest, AWatchedDayIsToldAtEachLocalMidnightSoTheBonusIsOfferedAgain) {
    // Each row gives a local evening and the two day starts after it, written in UTC. Tokyo is
    // nine hours ahead, so 22:00 there is 13:00 UTC and midnight is 15:00. Berlin's midnights are
    // at 23:00 UTC and then 22:00 UTC, 23 hours apart, so a timer that simply repeats after 86400
    // seconds would be an hour late.
    const struct {
        const char* zone;
        double evening;  // 22:00 local, when the bonus is claimed
        double midnight;
        double nextMidnight;
    } rows[] = {
        {"UTC", utc(2026, 12, 14, 22), utc(2026, 12, 15), utc(2026, 12, 16)},
        {"Asia/Tokyo", utc(2026, 12, 14, 13), utc(2026, 12, 14, 15), utc(2026, 12, 15, 15)},
        // The clocks go forward during the day after the first midnight: it has 23 hours.
        {"Europe/Berlin", utc(2026, 3, 28, 21), utc(2026, 3, 28, 23), utc(2026, 3, 29, 22)},
        // Here the clocks skip midnight: the day begins at 01:00.
        {"America/Sao_Paulo", utc(2018, 11, 4, 1), utc(2018, 11, 4, 3), utc(2018, 11, 5, 2)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.zone);
        zone = QTimeZone(row.zone);
        ASSERT_TRUE(zone.isValid());
        prefs = Preferences::temporary();
        scheduler = std::make_unique<ManualScheduler>(row.evening);
        auto store = make();
        store->watchTheDay();
        store->claimDailyBonus();
        QSignalSpy told(store.get(), &ProgressStore::dataChanged);

        // Stops one second before midnight and then steps onto it: telling early would have
        // readers ask again while the day is still the old one and get the old answer.
        scheduler->advance(row.midnight - row.evening - 1);
        EXPECT_EQ(told.count(), 0);
        EXPECT_FALSE(store->canClaimDailyBonus());
        scheduler->advance(1);
        EXPECT_EQ(told.count(), 1);
        EXPECT_TRUE(store->canClaimDailyBonus());
        EXPECT_EQ(store->currentStreak(), 1);
        EXPECT_EQ(store->nextBonusXP(), 40);

        // Unclaimed through the next day: at its end the streak lapses.
        scheduler->advance(row.nextMidnight - row.midnight - 1);
        EXPECT_EQ(told.count(), 1);
        // The day changes a second time without a claim, which is told only if the timer was set
        // again after the first.
        scheduler->advance(1);
        EXPECT_EQ(told.count(), 2);
        // currentStreak() is worked out from the last bonus day and today; the record itself still
        // holds a streak of 1.
        EXPECT_EQ(store->currentStreak(), 0);
        EXPECT_EQ(store->nextBonusXP(), 30);
        EXPECT_EQ(store->data(), stored().value()) << "nothing is written at midnight";
    }
}

// A clock that moves on while no timer fires, as on a machine asleep.
class AsleepScheduler final : public Scheduler {
public:
    explicit AsleepScheduler(double start) : now_(start) {}
    double now() const override { return now_; }
    void sleep(double seconds) { now_ += seconds; }

protected:
    // Work handed over is dropped, so the midnight timer set by watchTheDay() can never fire and
    // only the app event is left to notice the new day.
    void enqueue(const TaskToken&, double, std::function<void()>) override {}
    void runBackground(const TaskToken&, std::function<std::function<void()>()>) override {}

private:
    double now_;
};

TEST_F(ProgressStoreTest, BecomingActiveOnALaterDayTellsTheDayThatWasMissed) {
    AsleepScheduler clock(noonOf(kDay));
    ProgressStore store(*prefs, clock, zone);
    store.watchTheDay();
    store.claimDailyBonus();
    QSignalSpy told(&store, &ProgressStore::dataChanged);

    clock.sleep(3600);
    // The event makes the store compare today with the day it last told. At 13:00 on the same day
    // nothing has changed.
    AppEvents::shared().postAppBecameActive();
    EXPECT_EQ(told.count(), 0) << "the same day";

    clock.sleep(86400);
    EXPECT_EQ(told.count(), 0);
    AppEvents::shared().postAppBecameActive();
    EXPECT_EQ(told.count(), 1);
    EXPECT_TRUE(store.canClaimDailyBonus());
    EXPECT_EQ(store.nextBonusXP(), 40);
    AppEvents::shared().postAppBecameActive();
    EXPECT_EQ(told.count(), 1);
}

TEST_F(ProgressStoreTest, AnUnwatchedStoreSchedulesNothing) {
    auto store = make();
    // A negative value means nothing is queued. Watching starts only with watchTheDay(), which
    // sets a timer for midnight, 43200 seconds from noon.
    EXPECT_LT(scheduler->nextDueIn(), 0.0);
    store->watchTheDay();
    EXPECT_NEAR(scheduler->nextDueIn(), 43200.0, 1e-6);
}

// ---- Tournaments and tips ---------------------------------------------------------------------

TEST_F(ProgressStoreTest, TournamentResultsPayTheirPlaceAndEarnWhatTheyShould) {
    struct Case {
        std::int64_t place, players;
        std::optional<std::int64_t> multiplier;
        const char* subtitle;
        const char* icon;
        bool topThree;
        std::vector<std::string> earned;  // in order
    };
    // A place in the money gives the medal or crown icon and podium, yet the top3 mission goes by
    // place alone: 2nd of 3 completes it with a flag and no podium. A multiplier takes over the
    // subtitle, and ×25 puts 3rd of 3 in the money where ×10 leaves 2nd of 3 out. Only the winner
    // gets champion, with duelist added for a two-player game and jackpot for one with a
    // multiplier.
    const Case cases[] = {
        {4, 9, std::nullopt, "Out of 9 players", "flag.checkered", false, {}},
        {2, 6, std::nullopt, "In the money", "medal.fill", true, {"podium"}},
        {2, 3, std::nullopt, "Out of 3 players", "flag.checkered", true, {}},
        {3, 7, std::nullopt, "In the money", "medal.fill", true, {"podium"}},
        {1, 2, std::nullopt, "In the money", "crown.fill", true, {"champion", "duelist", "podium"}},
        {1, 6, std::nullopt, "In the money", "crown.fill", true, {"champion", "podium"}},
        {3, 3, 25, "Jackpot ×25", "medal.fill", true, {"jackpot_25", "podium"}},
        {2, 3, 10, "Jackpot ×10", "flag.checkered", true, {}},
        {1, 3, 2, "Jackpot ×2", "crown.fill", true, {"jackpot", "champion", "podium"}},
    };
    for (const Case& c : cases) {
        // Day 9484 has top3 among its picks, so the mission shows whether the place counted.
        startOn(kDay + 7);
        prefs->clear();
        auto store = make();
        const std::int64_t xp =
            xpPayoutForPlace(c.place, c.players, TournamentStructure::standard, c.multiplier);
        store->recordTournament(c.place, c.players, TournamentStructure::standard, c.multiplier);
        ASSERT_FALSE(store->toasts().empty());
        const ProgressToast& first = store->toasts().front();
        const std::string label = std::to_string(c.place) + "/" + std::to_string(c.players);
        EXPECT_EQ(first.kind, Kind::xp) << label;
        EXPECT_EQ(first.title, ProgressStore::tournamentResultText(c.place, xp)) << label;
        EXPECT_EQ(first.subtitle, QString::fromUtf8(c.subtitle)) << label;
        EXPECT_EQ(first.icon, c.icon) << label;
        EXPECT_EQ(mission(*store, "top3").done, c.topThree) << label;
        std::vector<std::string> earned;
        // Level and mission notices may stand between the achievements, so only achievements are
        // kept and their titles turned back into ids, in the order they were earned.
        for (const ProgressToast& t : store->toasts())
            if (t.kind == Kind::achievement)
                for (const Achievement& a : Achievement::all())
                    if (QString::fromStdString(Achievement::title(a.id)) == t.title) earned.push_back(a.id);
        EXPECT_EQ(earned, c.earned) << label;
        EXPECT_EQ(store->data().xp, xp + 50 * static_cast<std::int64_t>(c.earned.size()) + (c.topThree ? 80 : 0))
            << label;
        EXPECT_EQ(stored(), store->data()) << label;
    }
}

TEST_F(ProgressStoreTest, TournamentTitlesNameThePlace) {
    EXPECT_EQ(ProgressStore::tournamentResultText(1, 300), "You won! +300 XP");
    EXPECT_EQ(ProgressStore::tournamentResultText(2, 120), "Finished 2nd +120 XP");
    EXPECT_EQ(ProgressStore::tournamentResultText(3, 60), "Finished 3rd +60 XP");
    EXPECT_EQ(ProgressStore::tournamentResultText(7, 10), "Finished 7th +10 XP");
}

TEST_F(ProgressStoreTest, TheFifthTipEarnsGenerousAndTipsNeitherRollNorPay) {
    auto store = make();
    EXPECT_FALSE(store->data().tips);
    // The clock moves on but the missions keep kDay, which shows that a tip does not roll them;
    // the achievement still takes the clock's day.
    nextDay();
    for (int i = 1; i <= 4; ++i) store->recordTip();
    EXPECT_EQ(store->data().tips, 4);
    EXPECT_FALSE(store->data().achievements.count("generous"));
    EXPECT_EQ(store->data().xp, 0);
    EXPECT_EQ(store->data().missionDay, kDay);
    store->recordTip();
    EXPECT_EQ(store->data().achievements.at("generous"), kDay + 1);
    EXPECT_EQ(store->data().xp, 50);
    EXPECT_EQ(stored()->tips, 5);
}

// ---- Storage ------------------------------------------------------------------------------------

TEST_F(ProgressStoreTest, TheRecordSurvivesARestart) {
    {
        // The block destroys the first store before the second is made, so the record can only
        // come from the preferences.
        auto store = make();
        store->recordHand(true, 500, 10, true, HandCategory::flush, false);
        store->recordTournament(1, 6, TournamentStructure::turbo, std::nullopt);
        store->recordTip();
        store->claimDailyBonus();
    }
    const ProgressData saved = *stored();
    auto again = make();
    EXPECT_EQ(again->data(), saved);
    EXPECT_TRUE(again->toasts().empty());
    EXPECT_EQ(again->data().tips, 1);
}

TEST_F(ProgressStoreTest, AnUnreadableRecordIsKeptAsideAndReplacedByAFreshOne) {
    // The rows fail in different places: broken JSON, a field of the wrong type or below zero, a
    // top level that is not an object, and values that are not bytes at all. The text row would
    // decode if it were bytes and is still refused, and the copy put aside must keep the original
    // type.
    const std::vector<std::pair<const char*, QVariant>> values{
        {"not JSON", QVariant(QByteArray("{xp:"))},
        {"xp as text", QVariant(QByteArray(R"({"xp":"1200","handsPlayed":5})"))},
        {"mission without id", QVariant(QByteArray(R"({"xp":1200,"missions":[{"count":2}]})"))},
        {"negative xp", QVariant(QByteArray(R"({"xp":-40})"))},
        {"achievements as a list", QVariant(QByteArray(R"({"achievements":["boat"]})"))},
        {"a JSON array", QVariant(QByteArray("[1,2]"))},
        {"a text value", QVariant(QStringLiteral(R"({"xp":1200})"))},
        {"an integer value", QVariant(qint64{1200})},
    };
    for (const auto& [label, value] : values) {
        // Clearing also removes the copy put aside by the row before, which could otherwise be
        // taken for this row's.
        prefs->clear();
        prefs->setObject(kKey, value);
        auto store = make();
        ProgressData fresh;
        fresh.missionDay = kDay;
        fresh.missions = {{"play10", 0, false}, {"win3", 0, false}, {"show2", 0, false}};
        EXPECT_EQ(store->data(), fresh) << label;
        EXPECT_EQ(prefs->object(kKey + QStringLiteral(".unreadable")), value) << label;
        EXPECT_EQ(stored(), fresh) << label;
    }
}

TEST_F(ProgressStoreTest, AStoredRecordWithoutTipsReadsAsNoTips) {
    // win3 keeps its count while play10 and show2 have no entry: since the mission day is today,
    // nothing is rolled and missing picks read as not started.
    prefs->setData(kKey, QByteArray(R"({"xp":300,"missionDay":9477,"missions":[{"id":"win3","count":1}]})"));
    auto store = make();
    EXPECT_EQ(store->data().xp, 300);
    EXPECT_FALSE(store->data().tips);
    EXPECT_EQ(mission(*store, "win3"), (MissionProgress{"win3", 1, false}));
    EXPECT_EQ(mission(*store, "play10"), (MissionProgress{"play10", 0, false}));
}

TEST_F(ProgressStoreTest, HugeStoredCountersLoadQuicklyAndSaturate) {
    ProgressData data = seasoned(kDay, false);
    // The counters stand at or near their limit, so a plain addition would overflow. XP goes from
    // kMax - 5 to kMax - 2 with addXP(3), and the 12 of the won hand stop at kMax. A streak of
    // kMax still pays only the capped 90, and play10, whose count is already past its goal,
    // completes at the next hand.
    data.xp = kMax - 5;
    data.handsPlayed = kMax;
    data.handsWon = kMax;
    data.missions[0].count = kMax;  // play10, not done
    data.lastBonusDay = kDay - 1;
    data.streak = kMax;
    data.tips = kMax;
    storeRecord(data);
    auto store = make();
    // Loading, the level and a level check on adding XP take no search
    // through hundreds of millions of levels.
    EXPECT_GT(store->level(), 600'000'000);
    store->addXP(3);
    store->recordHand(true, 10, 10, false, std::nullopt, false);
    store->claimDailyBonus();
    store->recordTip();
    store->addXP(kMax);
    EXPECT_EQ(store->data().xp, kMax);
    EXPECT_EQ(store->data().handsPlayed, kMax);
    EXPECT_EQ(store->data().handsWon, kMax);
    EXPECT_EQ(store->data().streak, kMax);
    EXPECT_EQ(store->data().tips, kMax);
    EXPECT_EQ(mission(*store, "play10"), (MissionProgress{"play10", kMax, true}));
    EXPECT_EQ(store->toasts().back().title, "Daily bonus +90 XP");
    EXPECT_EQ(stored(), store->data());
}

TEST_F(ProgressStoreTest, ExtremeStoredDaysDoNotOverflowTheBonusArithmetic) {
    // With kMax, last + 1 would overflow; with the minimum, today - last would. Neither day may
    // count as yesterday, so the streak restarts at 1 instead of reaching 7, and a last day in the
    // future must not block the claim.
    for (std::int64_t last : {kMax, std::numeric_limits<std::int64_t>::min()}) {
        prefs->clear();
        ProgressData data;
        data.lastBonusDay = last;
        data.streak = 6;
        storeRecord(data);
        auto store = make();
        EXPECT_EQ(store->nextBonusXP(), 30);
        store->claimDailyBonus();
        EXPECT_EQ(store->data().streak, 1);
        EXPECT_EQ(store->data().lastBonusDay, kDay);
    }
}

TEST_F(ProgressStoreTest, ResetForgetsEverythingAndRollsTodaysMissions) {
    auto store = make();
    store->recordHand(true, 500, 10, true, HandCategory::flush, false);
    store->claimDailyBonus();
    ASSERT_FALSE(store->toasts().empty());
    // A later day shows that reset rolls for the clock's day and not for the day of the old
    // record.
    nextDay();
    store->reset();
    EXPECT_TRUE(store->toasts().empty());
    EXPECT_TRUE(store->data().achievements.empty());
    EXPECT_EQ(store->data().xp, 0);
    EXPECT_EQ(store->data().lastBonusDay, 0);
    EXPECT_EQ(store->data().missionDay, kDay + 1);
    EXPECT_EQ(store->data().missions.size(), 3u);
    EXPECT_EQ(stored(), store->data());
}

TEST_F(ProgressStoreTest, EveryNoticeIsCelebratedAndPublished) {
    auto store = make();
    std::vector<Kind> celebrated;
    // The callback hears of notices in the order they are added. The hand gives 12 + 50 + 50 = 112
    // XP, hence two achievements and then level 2; the claim adds the bonus.
    store->setOnCelebrate([&](Kind kind) { celebrated.push_back(kind); });
    QSignalSpy toastsSpy(store.get(), &ProgressStore::toastsChanged);
    QSignalSpy dataSpy(store.get(), &ProgressStore::dataChanged);
    store->recordHand(true, 10, 10, false, std::nullopt, false);
    store->claimDailyBonus();
    EXPECT_EQ(celebrated, (std::vector<Kind>{Kind::achievement, Kind::achievement, Kind::level, Kind::bonus}));
    EXPECT_EQ(toastsSpy.count(), 4);
    EXPECT_GE(dataSpy.count(), 1);
    const QVariantList toasts = store->property("toasts").toList();
    ASSERT_EQ(toasts.size(), 4);
    EXPECT_EQ(toasts[2].toMap().value("kind").toString(), "level");
    EXPECT_EQ(toasts[2].toMap().value("title").toString(), "Level 2");
    EXPECT_EQ(store->property("xp").toLongLong(), store->data().xp);
    EXPECT_EQ(store->property("data").toMap().value("missions").toList().size(), 3);
    store->removeFirstToast();
    EXPECT_EQ(store->toasts().front().title, "First Blood");
}

}  // namespace
}  // namespace zv
