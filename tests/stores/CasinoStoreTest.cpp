/*
 * Pins down how a casino bank of four figures (chips, refills, biggest win and peak) starts,
 * loads, changes and saves. A typical test puts figures into temporary preferences, builds a
 * CasinoStore on them, calls one operation and compares two views: what the store reports and what
 * the preferences now hold. Seeding has to come before the store is built, so that the store has
 * the figures to load. Signal spies and the file's write count check that changes are announced
 * and saved as they happen.
 */
#include "stores/CasinoStore.h"

#include "platform/Preferences.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>
#include <memory>

namespace zv {
namespace {

// Serves both as an oversized amount and as the ceiling where sums and counts must stop.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// The keys are spelled out here instead of being taken from the store, so a changed key, which
// would orphan saved figures, makes these tests fail.
const QString kChips = QStringLiteral("zvc.casino.chips");
const QString kRefills = QStringLiteral("zvc.casino.refills");
const QString kBigWin = QStringLiteral("zvc.casino.bigWin");
const QString kPeak = QStringLiteral("zvc.casino.peak");

// The tests fill this by position, so the order chips, refills, biggestWin, peak must stay the
// same here, in the helpers below and in every braced list.
struct Figures {
    qint64 chips, refills, biggestWin, peak;
    friend bool operator==(const Figures&, const Figures&) = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print both sides of a failed
// comparison; it must stay in the same namespace as Figures.
std::ostream& operator<<(std::ostream& out, const Figures& f) {
    return out << "{chips " << f.chips << ", refills " << f.refills << ", biggestWin " << f.biggestWin << ", peak "
               << f.peak << "}";
}

Figures figuresOf(const CasinoStore& store) {
    return {store.chips(), store.refills(), store.biggestWin(), store.peakChips()};
}

// Reads the preferences directly, bypassing the store, so a figure that changed in memory but was
// not saved shows up as a difference.
Figures storedFigures(const Preferences& prefs) {
    return {prefs.integer(kChips), prefs.integer(kRefills), prefs.integer(kBigWin), prefs.integer(kPeak)};
}

void store(Preferences& prefs, const Figures& f) {
    prefs.setInteger(kChips, f.chips);
    prefs.setInteger(kRefills, f.refills);
    prefs.setInteger(kBigWin, f.biggestWin);
    prefs.setInteger(kPeak, f.peak);
}

class CasinoStoreTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no figures carry over. As a fixture member
    // it also outlives the stores that the test bodies build on it.
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
};

TEST_F(CasinoStoreTest, FirstStartWritesNothingUntilTheFirstChange) {
    CasinoStore casino(*prefs);
    EXPECT_EQ(figuresOf(casino), (Figures{1000, 0, 0, 1000}));
    // Asks for the key itself because refills and biggest win start at 0, where comparing values
    // might not tell a saved 0 from a missing one.
    for (const QString& key : {kChips, kRefills, kBigWin, kPeak}) EXPECT_FALSE(prefs->contains(key)) << key.toStdString();

    // Even a spend of nothing saves all four figures.
    EXPECT_TRUE(casino.spend(0));
    EXPECT_EQ(storedFigures(*prefs), (Figures{1000, 0, 0, 1000}));
    for (const QString& key : {kChips, kRefills, kBigWin, kPeak}) EXPECT_TRUE(prefs->contains(key)) << key.toStdString();
}

TEST_F(CasinoStoreTest, EveryAssignmentPublishesAndSavesAllFour) {
    CasinoStore casino(*prefs);
    QSignalSpy chips(&casino, &CasinoStore::chipsChanged);
    QSignalSpy peak(&casino, &CasinoStore::peakChipsChanged);
    casino.setChips(1500);
    EXPECT_EQ(chips.count(), 1);
    // Chips at 1500 over a peak of 1000 is a legal state between assignments; the peak catches up
    // on a win or on the next load.
    EXPECT_EQ(storedFigures(*prefs), (Figures{1500, 0, 0, 1000})) << "the peak is raised only by win()";
    // QObject::setProperty returns true only for a declared, writable property, so this also
    // proves that peakChips can be assigned by name.
    EXPECT_TRUE(casino.setProperty("peakChips", QVariant::fromValue<qint64>(2500)));
    EXPECT_EQ(peak.count(), 1);
    EXPECT_EQ(storedFigures(*prefs), (Figures{1500, 0, 0, 2500}));
    EXPECT_EQ(CasinoStore(*prefs).chips(), 1500);
}

// Each save writes the preferences file once, with all four figures.
TEST_F(CasinoStoreTest, EachSaveIsOneWriteOfTheFile) {
    CasinoStore casino(*prefs);
    const int before = prefs->fileWrites();
    casino.save();
    EXPECT_EQ(prefs->fileWrites(), before + 1);

    // A record win raises chips, biggest win and peak: three saves.
    casino.win(5000, 4000);
    // One write from save() plus three from the win: chips go from 1000 to 6000, the net 4000
    // beats a biggest win of 0, and 6000 beats the peak of 1000.
    EXPECT_EQ(prefs->fileWrites(), before + 4);
    // A second Preferences opened on the same path shows what reached the file, not what the first
    // object holds in memory.
    EXPECT_EQ(storedFigures(Preferences(prefs->filePath())), (Figures{6000, 0, 4000, 6000}));
}

struct Loading {
    const char* name;
    QVariant chips, refills, bigWin, peak;  // invalid: nothing stored
    Figures expected;
    // Keys whose stored value could not be used and must also be found under the key with
    // ".unreadable" appended. Keys not listed must have no such copy.
    std::vector<QString> keptAside;
};

class CasinoStoreLoading : public ::testing::TestWithParam<Loading> {};

TEST_P(CasinoStoreLoading, ReadsEachFigureOrFallsBack) {
    const Loading& c = GetParam();
    auto prefs = Preferences::temporary();
    prefs->setObject(kChips, c.chips);
    prefs->setObject(kRefills, c.refills);
    prefs->setObject(kBigWin, c.bigWin);
    prefs->setObject(kPeak, c.peak);

    CasinoStore casino(*prefs);
    EXPECT_EQ(figuresOf(casino), c.expected);
    // Loading keeps the peak at or above the chips, whatever was stored.
    EXPECT_GE(casino.peakChips(), casino.chips());
    for (const QString& key : {kChips, kRefills, kBigWin, kPeak}) {
        const QString aside = key + QStringLiteral(".unreadable");
        const bool expectAside = std::find(c.keptAside.begin(), c.keptAside.end(), key) != c.keptAside.end();
        EXPECT_EQ(prefs->contains(aside), expectAside) << key.toStdString();
        if (expectAside) {
            // The copy must equal what is still under the original key, so loading neither alters
            // nor removes the unusable value.
            EXPECT_EQ(prefs->object(aside), prefs->object(key));
        }
    }
}

const QVariant kNone;

// Each figure falls back separately, and then the peak is lifted to the chips: a stored peak of
// 200 with no chips gives 1000 and 1000. A missing peak follows stored chips, so 250 chips give a
// peak of 250. Text needs leading digits, so " 3x" reads as 3 while "lots" is kept aside. The last
// argument turns each case name into part of the test name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Casino, CasinoStoreLoading,
    ::testing::Values(
        Loading{"storedZeroChipsStayZero", qlonglong(0), kNone, kNone, kNone, {0, 0, 0, 0}, {}},
        Loading{"peakBelowChipsBecomesChips", qlonglong(800), qlonglong(2), qlonglong(300), qlonglong(500),
                {800, 2, 300, 800}, {}},
        Loading{"peakAboveChipsKept", qlonglong(800), kNone, kNone, qlonglong(4000), {800, 0, 0, 4000}, {}},
        Loading{"onlyPeakStored", kNone, kNone, kNone, qlonglong(200), {1000, 0, 0, 1000}, {}},
        Loading{"textNumbersReadByTheirLeadingDigits", QStringLiteral("250"), QStringLiteral(" 3x"), kNone, kNone,
                {250, 3, 0, 250}, {}},
        Loading{"realTruncates", 12.7, kNone, kNone, kNone, {12, 0, 0, 12}, {}},
        Loading{"hugeRealSaturates", 1e300, kNone, kNone, kNone, {kMax, 0, 0, kMax}, {}},
        Loading{"wordIsKeptAside", QStringLiteral("lots"), kNone, kNone, kNone, {1000, 0, 0, 1000}, {kChips}},
        Loading{"listIsKeptAside", QVariantList{1, 2}, QVariantMap{{"a", 1}}, QByteArray("9"), kNone,
                {1000, 0, 0, 1000}, {kChips, kRefills, kBigWin}},
        Loading{"negativeIsKeptAside", qlonglong(-50), qlonglong(-1), qlonglong(-7), qlonglong(-3),
                {1000, 0, 0, 1000}, {kChips, kRefills, kBigWin, kPeak}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refill {
    qint64 chips;
    qint64 minimumBet;
    bool force;
    bool refills;
};

// The cases fix the rule as chips below a threshold. Forced, the threshold is 5 and the minimum
// bet is ignored: 40 chips against a bet of 50 stay. Otherwise it is the larger of 5 and the
// minimum bet: 49 against 50 refills, 50 against 50 does not, and 4 against -10 still does.
TEST_F(CasinoStoreTest, RefillTopsUpOnlyBelowTheThreshold) {
    const Refill cases[] = {
        {4, 0, true, true},     {5, 0, true, false},   {0, 0, true, true},     {40, 50, false, true},
        {40, 5, false, false},  {4, 5, false, true},   {49, 50, false, true},  {50, 50, false, false},
        {40, 50, true, false},  {4, -10, false, true}, {6, 6, false, false},   {5, 6, false, true},
    };
    for (const Refill& c : cases) {
        auto prefs = Preferences::temporary();
        store(*prefs, {c.chips, 2, 70, 1500});
        CasinoStore casino(*prefs);
        QSignalSpy refills(&casino, &CasinoStore::refillsChanged);
        casino.refill(c.minimumBet, c.force);
        // A refill sets chips to 1000 instead of adding to them, and counts from 2 to 3. The peak
        // of 1500 is already higher, so it stays.
        const Figures expected = c.refills ? Figures{1000, 3, 70, 1500} : Figures{c.chips, 2, 70, 1500};
        EXPECT_EQ(figuresOf(casino), expected)
            << "chips " << c.chips << " minimumBet " << c.minimumBet << " force " << c.force;
        EXPECT_EQ(refills.count(), c.refills ? 1 : 0);
        if (c.refills) {
            EXPECT_EQ(storedFigures(*prefs), expected);
        }
    }
}

TEST_F(CasinoStoreTest, RefillCountSaturates) {
    // No chips makes the refill due, while the count has no room for one more; signed overflow
    // would be undefined behaviour.
    store(*prefs, {0, kMax, 0, 1000});
    CasinoStore casino(*prefs);
    casino.refill(0, true);
    EXPECT_EQ(figuresOf(casino), (Figures{1000, kMax, 0, 1000}));
}

TEST_F(CasinoStoreTest, SpendRefusesNegativeAndTooLargeAmounts) {
    // A negative amount must be refused because subtracting it would add chips. Spending exactly
    // the balance is allowed and leaves 0.
    const struct {
        qint64 amount;
        bool ok;
        qint64 left;
    } cases[] = {{101, false, 100}, {-1, false, 100}, {kMax, false, 100}, {100, true, 0}, {30, true, 70}, {0, true, 100}};
    for (const auto& c : cases) {
        auto prefs = Preferences::temporary();
        // Only chips are stored, so the peak loads as 100 too, which the peak check below relies
        // on.
        prefs->setInteger(kChips, 100);
        CasinoStore casino(*prefs);
        EXPECT_EQ(casino.spend(c.amount), c.ok) << c.amount;
        EXPECT_EQ(casino.chips(), c.left) << c.amount;
        EXPECT_EQ(prefs->integer(kChips), c.left) << c.amount;
        EXPECT_EQ(casino.peakChips(), 100) << "spending never lowers the peak";
    }
}

TEST_F(CasinoStoreTest, WinPaysInAndRaisesTheRecords) {
    // The payout goes into the chips, while the net result alone competes for the biggest win. In
    // the first case 100 + 150 gives 250, which passes the peak of 200, and the net 50 passes 40.
    // Equal values, a loss or a payout of 0 leave the records alone.
    const struct {
        Figures before;
        qint64 payout, net;
        Figures after;
    } cases[] = {
        {{100, 0, 40, 200}, 150, 50, {250, 0, 50, 250}},
        {{100, 0, 40, 200}, 20, -30, {120, 0, 40, 200}},
        {{100, 0, 40, 200}, 0, -100, {100, 0, 40, 200}},
        {{100, 0, 40, 200}, 100, 40, {200, 0, 40, 200}},
        // Sums saturate at the limit instead of overflowing.
        {{kMax - 10, 0, 0, kMax - 10}, 100, kMax, {kMax, 0, kMax, kMax}},
    };
    for (const auto& c : cases) {
        auto prefs = Preferences::temporary();
        store(*prefs, c.before);
        CasinoStore casino(*prefs);
        casino.win(c.payout, c.net);
        EXPECT_EQ(figuresOf(casino), c.after) << "payout " << c.payout << " net " << c.net;
        EXPECT_EQ(storedFigures(*prefs), c.after);
    }
}

TEST_F(CasinoStoreTest, ResetRestoresTheFirstStartFigures) {
    // All four figures differ from their first-start values, so a reset owes one signal for each,
    // four in total.
    store(*prefs, {40, 6, 900, 5000});
    CasinoStore casino(*prefs);
    QSignalSpy chips(&casino, &CasinoStore::chipsChanged);
    QSignalSpy refills(&casino, &CasinoStore::refillsChanged);
    QSignalSpy bigWin(&casino, &CasinoStore::biggestWinChanged);
    QSignalSpy peak(&casino, &CasinoStore::peakChipsChanged);
    casino.reset();
    EXPECT_EQ(figuresOf(casino), (Figures{1000, 0, 0, 1000}));
    EXPECT_EQ(storedFigures(*prefs), (Figures{1000, 0, 0, 1000}));
    EXPECT_EQ(chips.count() + refills.count() + bigWin.count() + peak.count(), 4);
}

TEST_F(CasinoStoreTest, AWatchedTableOnItsOwnDomainLeavesThePlayersBankAlone) {
    auto watched = Preferences::temporary();
    store(*prefs, {321, 1, 10, 400});
    CasinoStore mine(*prefs);
    CasinoStore theirs(*watched);
    // 900 fits the 1000 chips of a fresh bank but not the player's 321, so a spend that reached
    // the wrong bank would be refused.
    EXPECT_TRUE(theirs.spend(900));
    theirs.refill(0, true);
    EXPECT_EQ(figuresOf(mine), (Figures{321, 1, 10, 400}));
    EXPECT_EQ(storedFigures(*prefs), (Figures{321, 1, 10, 400}));
}

}  // namespace
}  // namespace zv
