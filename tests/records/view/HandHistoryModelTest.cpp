/*
 * Checks the list model behind the hand history: which rows it lists, which change signals it
 * sends and how it words amounts and times. The fixture fills a store with four hands and attaches
 * the model, after which tests change either side and read the result through the model's roles.
 * Changes made directly in the store must reach the model without another call. The last two tests
 * need no model and call the static text functions with a fixed locale and time zone.
 */
#include "records/view/HandHistoryModel.h"

#include "HandRecords.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using zv::HandHistoryStore;
using zv::HandRecord;
using zv::testing::handId;
using zv::testing::handRecord;
using zv::ui::HandHistoryModel;

// Reads the ids through data() in row order, as a view would, so one comparison covers both the
// content and the order.
QStringList ids(const HandHistoryModel& model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row), HandHistoryModel::recordIdRole).toString();
    return out;
}

QString id(int n) { return QString::fromStdString(handId(n)); }

QVariant role(const HandHistoryModel& model, int row, int which) { return model.data(model.index(row), which); }

// `store` is declared before `model`, so the model, which keeps a pointer to it, is destroyed
// first.
class HandHistoryModelTest : public ::testing::Test {
protected:
    // Newest first: hand 4 (starred), 3, 2 (starred), 1.
    void SetUp() override {
        // The store is given its records already in order, newest first. The second argument is
        // the number of frames and the third is the star.
        store.setRecords({handRecord(4, 3, true), handRecord(3, 3), handRecord(2, 3, true), handRecord(1, 3)});
        model.setStore(&store);
    }

    HandHistoryStore store{QString()};
    HandHistoryModel model;
};

TEST_F(HandHistoryModelTest, ListsTheStoreInItsOrderAndTheFilterKeepsOnlyStarredHands) {
    EXPECT_EQ(ids(model), (QStringList{id(4), id(3), id(2), id(1)}));
    model.setStarredOnly(true);
    EXPECT_EQ(ids(model), (QStringList{id(4), id(2)}));
    EXPECT_EQ(model.count(), 2);
    model.setStarredOnly(false);
    EXPECT_EQ(ids(model), (QStringList{id(4), id(3), id(2), id(1)}));
}

TEST_F(HandHistoryModelTest, UnstarringUnderTheFilterRemovesTheRowAtOnceAndTheLastBringsTheStarredEmptyState) {
    model.setStarredOnly(true);
    // Set up after the filter is switched on, so the spies see only what the unstarring causes.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.toggleFavorite(id(4));
    EXPECT_EQ(ids(model), (QStringList{id(2)}));
    EXPECT_EQ(removed.count(), 1);
    // A reset would make a view drop its scroll position and rebuild its rows.
    EXPECT_EQ(reset.count(), 0);  // the list keeps its place
    // One row is still listed here, so the symbol follows the filter and not the row count.
    EXPECT_EQ(model.emptySymbol(), "star");

    model.toggleFavorite(id(2));
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.emptyText(), "No starred hands yet. Open a hand and tap the star.");
    EXPECT_EQ(model.emptySymbol(), "star");
    // Starring again (from a replay) brings the row back where it stands.
    store.toggleFavorite(handId(3));
    EXPECT_EQ(ids(model), (QStringList{id(3)}));
}

TEST_F(HandHistoryModelTest, AnEmptyHistorySaysHowHandsGetThere) {
    // The filter is off here, which gives a different text and symbol from the empty starred list.
    store.setRecords({});
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.emptyText(), "The hands you play are kept here. Tap one to replay it.");
    EXPECT_EQ(model.emptySymbol(), "suit.spade.fill");
}

TEST_F(HandHistoryModelTest, ANewHandComesInFrontAndStarsChangeRowsInPlace) {
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    store.add(handRecord(5, 2));
    EXPECT_EQ(ids(model), (QStringList{id(5), id(4), id(3), id(2), id(1)}));
    ASSERT_EQ(inserted.count(), 1);
    // Argument 1 of rowsInserted is the first new row; 0 means the hand went in at the top.
    EXPECT_EQ(inserted.front().at(1).toInt(), 0);

    // Drops any dataChanged sent while hand 5 was added, so the count below belongs to the star
    // alone.
    changed.clear();
    store.toggleFavorite(handId(3));
    // Hand 3 has moved to row 2, behind hands 5 and 4.
    EXPECT_EQ(role(model, 2, HandHistoryModel::favoriteRole).toBool(), true);
    // At least one, since how many signals a single star may cause is left open.
    EXPECT_GE(changed.count(), 1);
}

TEST_F(HandHistoryModelTest, ARowShowsTheHandsFacts) {
    // handRecord() dates a hand `number` hours after midnight UTC on 2026-01-01, so hand 12 falls
    // exactly at noon.
    HandRecord lost = handRecord(12, 2);
    lost.net = -1500;
    lost.pot = 3000;
    lost.holeCards = {};
    lost.summary = "Folded before the flop";
    store.setRecords({lost, handRecord(3, 2, true)});
    // Set after the records, so the texts must follow the new locale and zone. Fixing both keeps
    // the result independent of the machine running the test.
    model.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    model.setTimeZone(QTimeZone::utc());

    // Taken from QLocale because the exact short form, down to the kind of space before AM or PM,
    // depends on the locale data Qt uses.
    const QString noon = QLocale(QLocale::English, QLocale::UnitedStates).toString(QTime(12, 0), QLocale::ShortFormat);
    EXPECT_EQ(role(model, 0, HandHistoryModel::titleTextRole).toString(), "Hand 12 · 5/10 · " + noon);
    EXPECT_EQ(role(model, 0, HandHistoryModel::summaryRole).toString(), "Folded before the flop");
    EXPECT_EQ(role(model, 0, HandHistoryModel::netTextRole).toString(), "\u22121,500");
    EXPECT_EQ(role(model, 0, HandHistoryModel::netToneRole).toString(), "negative");
    EXPECT_EQ(role(model, 0, HandHistoryModel::potTextRole).toString(), "pot 3,000");
    // A hand without recorded hole cards gives an empty list, not placeholder cards.
    EXPECT_TRUE(role(model, 0, HandHistoryModel::holeCardsRole).toList().isEmpty());
    EXPECT_FALSE(role(model, 0, HandHistoryModel::favoriteRole).toBool());

    const QVariantList cards = role(model, 1, HandHistoryModel::holeCardsRole).toList();
    ASSERT_EQ(cards.size(), 2);
    // Rank 14 is the ace and suit 3 is spades, the first of the two cards set by handRecord().
    EXPECT_EQ(cards[0].toMap().value("rank").toInt(), 14);
    EXPECT_EQ(cards[0].toMap().value("suit").toInt(), 3);
    EXPECT_EQ(role(model, 1, HandHistoryModel::netTextRole).toString(), "+120");
    EXPECT_EQ(role(model, 1, HandHistoryModel::netToneRole).toString(), "positive");
    EXPECT_TRUE(role(model, 1, HandHistoryModel::favoriteRole).toBool());
}

TEST(HandHistoryTexts, NetAmountsFollowTheGivenLocale) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The extremes matter because the magnitude of the smallest value, 9,223,372,036,854,775,808,
    // is one more than the largest and does not fit in the same type. Flipping the sign before
    // formatting would overflow.
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t net;
        // A reference, so the locales above must outlive the table.
        const QLocale& locale;
        QString text;
        QString tone;
    };
    // Zero has no sign and a tone of its own; every other amount carries a plus or a minus. The
    // grouping mark comes from the locale: 1500 is "1,500" in English and "1.500" in German.
    const std::vector<Case> cases = {
        {0, english, "0", "zero"},
        {250, english, "+250", "positive"},
        {1500, german, "+1.500", "positive"},
        {-1500, english, "\u22121,500", "negative"},  // a real minus sign, not a hyphen
        {-1500, german, "\u22121.500", "negative"},
        {-1, english, "\u22121", "negative"},
        {kMax, english, "+9,223,372,036,854,775,807", "positive"},
        {kMin, english, "\u22129,223,372,036,854,775,808", "negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.net);
        EXPECT_EQ(HandHistoryModel::netText(c.net, c.locale), c.text);
        EXPECT_EQ(HandHistoryModel::netTone(c.net), c.tone);
    }
}

TEST(HandHistoryTexts, TheTimeOfDayIsTheLocalesShortTimeInTheZone) {
    // Seconds are counted from the start of 2001 in UTC. The extra 30 seconds show that the text
    // drops them and does not round up to 12:06.
    const double noon = 788918400.0 + 12 * 3600 + 5 * 60 + 30;  // 2026-01-01 12:05:30 UTC
    EXPECT_EQ(HandHistoryModel::timeText(noon, QLocale(QLocale::German, QLocale::Germany), QTimeZone::utc()), "12:05");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(HandHistoryModel::timeText(noon, english, QTimeZone::utc()),
              english.toString(QTime(12, 5), QLocale::ShortFormat));
    // An hour east of UTC it is an hour later; the date is not shown.
    EXPECT_EQ(HandHistoryModel::timeText(noon + 12 * 3600, QLocale(QLocale::German, QLocale::Germany),
                                         QTimeZone(3600)),
              "01:05");
    // A date that no clock shows stands somewhere rather than failing.
    EXPECT_FALSE(HandHistoryModel::timeText(1e300, QLocale::c(), QTimeZone::utc()).isEmpty());
}

}  // namespace
