/*
 * Checks the logic behind the table's controls directly in C++, without loading QML: card ids, the
 * hand's layout and selection, the turn-clock bar, the play-guide tracker and avatar looks. Cards
 * are written as short codes and turned into the variant maps that the models take. The clock and
 * tracker tests share one manual scheduler with the object under test, so time moves and queued
 * work runs just when a test says so. Expected values are mostly tables of worked cases, and the
 * avatar test compares two implementations with each other.
 */
#include "ui/kit/ClockBarModel.h"
#include "ui/kit/HandItem.h"
#include "ui/kit/HandModel.h"
#include "ui/kit/PlayGuideTracker.h"
#include "ui/kit/SeatLook.h"
#include "ui/kit/ZVPalette.h"

#include "platform/ManualScheduler.h"
#include "stores/TurnClock.h"
#include "ui/table/TableLook.h"

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using zv::Card;
using zv::PlayGuide;
using zv::Suit;
using zv::ui::HandItem;

// The code must be a readable card, because the parse result is dereferenced without a check.
Card c(const char* code) { return *Card::parse(code); }

std::vector<Card> cards(std::initializer_list<const char*> codes) {
    std::vector<Card> out;
    for (const char* code : codes) out.push_back(c(code));
    return out;
}

// Puts cards into the form that the hand model and the tracker accept: one map per card, with the
// rank and the raw number of the suit.
QVariantList variantCards(const std::vector<Card>& list) {
    QVariantList out;
    for (const Card& card : list)
        out.push_back(QVariantMap{{QStringLiteral("rank"), qlonglong(card.rank)},
                                  {QStringLiteral("suit"), int(zv::suitRaw(card.suit))}});
    return out;
}

// Works on its own copy. Used where a test cares which ids are selected and not in what order they
// are reported.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// ---- Hand items ----------------------------------------------------------

TEST(HandItem, EqualCardsAreToldApartFromLeftToRight) {
    // An id is a number shared by equal cards, a dash, and the copy's place among them from the
    // left. The numbers here fit 15 times the suit plus the rank, with clubs to spades as 0 to 3:
    // As is 45 + 14 = 59 and Kh is 30 + 13 = 43.
    const auto items = HandItem::list(cards({"As", "2c", "As", "Kh", "As"}));
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"59-0", "2-0", "59-1", "43-0", "59-2"}));
    // Picking only the right-hand ace gives that card once.
    EXPECT_EQ(HandItem::selectedCards(items, {"59-1"}), cards({"As"}));
    // An id that is not in the hand gives no card. 2c comes out first although its id is listed
    // second, which is the order of the hand.
    EXPECT_EQ(HandItem::selectedCards(items, {"59-2", "2-0", "gone-0"}), cards({"2c", "As"}));
}

// Each wanted card uses up one copy, so asking for three Kd from a hand with two gives two ids,
// and a card that is not held gives none.
TEST(HandItem, IdsForCardsTakeTheLeftmostUntakenCopies) {
    struct Row {
        std::vector<Card> wanted;
        std::vector<Card> hand;
        std::set<std::string> ids;
    };
    const Row rows[] = {
        {cards({"As", "As"}), cards({"As", "Kd", "As"}), {"59-0", "59-1"}},
        {cards({"As"}), cards({"As", "Kd", "As"}), {"59-0"}},
        {cards({"Qc"}), cards({"As", "Kd"}), {}},
        {cards({"Kd", "Kd", "Kd"}), cards({"Kd", "As", "Kd"}), {"28-0", "28-1"}},
        {{}, cards({"As"}), {}},
    };
    for (const Row& row : rows) EXPECT_EQ(HandItem::idsForCards(row.wanted, row.hand), row.ids);
}

// ---- Hand geometry and selection -------------------------------------------

struct HandFixture : ::testing::Test {
    zv::ui::HandModel hand;
    // Must stay declared after the hand, because members are built in order and the spy connects
    // to the hand at once.
    QSignalSpy tapped{&hand, &zv::ui::HandModel::tapped};

    // The default width keeps a hand of up to 13 cards in one row. The selection is not reset
    // here, so a test that needs a certain one sets it after dealing.
    void deal(const std::vector<Card>& list, double width = 1000, double cardWidth = 60) {
        hand.setCards(variantCards(list));
        hand.setAvailableWidth(width);
        hand.setCardWidth(cardWidth);
    }
    // The centre of the visible strip of card i (the half not covered by the next card).
    QPointF strip(int i) const {
        // The point must avoid the next card to the right and the row below, which starts 0.6 of a
        // card's height further down. For a card of 60 by 84 it lies 15 in and 25.2 down, clear of
        // the lower row at 50.4.
        const QRectF r = hand.restingRect(i);
        return {r.x() + 0.25 * r.width(), r.y() + 0.3 * r.height()};
    }
    // Each step reports the same starting point with a new current point, as a real drag does.
    // Ending it is part of the helper, so one call is one complete gesture.
    void drag(int from, std::initializer_list<int> through) {
        const QPointF a = strip(from);
        for (int i : through) hand.dragChanged(a.x(), a.y(), strip(i).x(), strip(i).y());
        hand.dragEnded();
    }
};

TEST_F(HandFixture, LayoutAgreesWithTheSharedGeometry) {
    struct Row {
        int n;
        double width;
        std::vector<int> rowStarts;  // index of the first card of each row
        double height;
    };
    // With cards 60 wide and 84 high, one row needs 20.4 + 84 = 104.4, and a second row adds 50.4.
    // An empty hand keeps 1.74 * 60 = 104.4, the height of one row, so the frame does not shrink
    // when the last card goes.
    const Row rows[] = {
        {13, 400, {0, 7}, 0.34 * 60 + 84 + 0.6 * 84},
        {13, 1000, {0}, 0.34 * 60 + 84},
        {0, 400, {}, 1.74 * 60},
    };
    for (const Row& row : rows) {
        std::vector<Card> list;
        // Counts through the ranks and then moves to the next suit, so no card repeats.
        for (int i = 0; i < row.n; ++i) list.push_back(Card{2 + i % 13, static_cast<Suit>(i / 13)});
        deal(list, row.width);
        EXPECT_DOUBLE_EQ(hand.frameHeight(), row.height) << row.n << " in " << row.width;
        for (std::size_t r = 0; r < row.rowStarts.size(); ++r) {
            const QRectF first = hand.restingRect(row.rowStarts[r]);
            // The first 20.4 of the frame is left free above the top row, as room for lifted
            // cards. The second row starts at 20.4 + 50.4 = 70.8.
            EXPECT_DOUBLE_EQ(first.y(), 0.34 * 60 + static_cast<double>(r) * 0.6 * 84);
        }
        // Every card's visible strip maps back to that card, and the card
        // sits inside the frame even when lifted.
        for (int i = 0; i < row.n; ++i) {
            EXPECT_EQ(hand.dragIndexAt(strip(i).x(), strip(i).y()), i) << i;
            EXPECT_GE(hand.restingRect(i).y() - hand.lift(), 0.0);
            // The small allowance absorbs rounding, since the frame's height and the card's bottom
            // edge may be summed in different ways.
            EXPECT_LE(hand.restingRect(i).bottom(), hand.frameHeight() + 1e-9);
        }
    }
}

// At a width of 400 the thirteen cards lie in rows of seven and six, so index 6 ends the top row
// and 7 begins the lower one. The row is settled by the height and the card within it by x, each
// limited by itself. A point at height 5, above the cards, still counts for the top row.
TEST_F(HandFixture, PointsOutsideTheCardsClampToTheNearestCard) {
    deal(cards({"2c", "3c", "4c", "5c", "6c", "7c", "8c", "9c", "Tc", "Jc", "Qc", "Kc", "Ac"}), 400);
    const struct {
        double x, y;
        int index;
    } rows[] = {{-50, -50, 0}, {1000, -50, 6}, {-50, 1000, 7}, {1000, 1000, 12}, {200, 5, 4}};
    for (const auto& row : rows) EXPECT_EQ(hand.dragIndexAt(row.x, row.y), row.index) << row.x << "," << row.y;
    deal({});
    // An empty hand has no nearest card to clamp to, so -1 is the answer.
    EXPECT_EQ(hand.dragIndexAt(10, 10), -1);
    EXPECT_EQ(hand.cardAt(10, 10), -1);
}

TEST_F(HandFixture, TapsToggleOneCardUnlessBlockedOrDisabled) {
    deal(cards({"As", "Kd", "As"}));
    // The flags go by position in the hand, so this blocks the Kd in the middle.
    hand.setBlocked({false, true, false});
    // Position 2 holds the second As, hence the id 59-1. The other copy must stay unpicked.
    hand.tapCard(2);
    EXPECT_EQ(hand.selected(), QStringList{"59-1"});
    EXPECT_EQ(tapped.count(), 1);
    hand.tapCard(1);  // blocked
    EXPECT_EQ(hand.selected(), QStringList{"59-1"});
    // A refused tap is silent: neither the selection nor the signal count moves.
    EXPECT_EQ(tapped.count(), 1);
    hand.tapCard(2);
    EXPECT_TRUE(hand.selected().isEmpty());
    EXPECT_EQ(tapped.count(), 2);
    hand.setEnabled(false);
    hand.tapCard(0);
    // Disabling covers drags as well as taps, and a drag that is refused must not report a tap at
    // its end.
    drag(0, {1, 2});
    EXPECT_TRUE(hand.selected().isEmpty());
    EXPECT_EQ(tapped.count(), 2);
}

TEST_F(HandFixture, DragsSweepRunsAndRestoreWhatTheyLeave) {
    deal(cards({"2c", "3c", "4c", "5c", "6c", "7c"}));
    // Blocks the 4c, which lies in the middle of the sweep below and must be passed over without
    // ending it.
    hand.setBlocked({false, false, true, false, false, false});
    // An id without a card in the hand. Sweeps deal with cards they cross, so it has to survive
    // them.
    hand.setSelected({"stale-0"});
    // From an unpicked card rightwards over four cards, then back over two.
    const QPointF a = strip(0);
    hand.dragChanged(a.x(), a.y(), strip(3).x(), strip(3).y());
    // Cards 0 to 3 are swept and the blocked one is left out, which picks 2c, 3c and 5c.
    EXPECT_EQ(sorted(hand.selected()), sorted({"stale-0", "2-0", "3-0", "5-0"}));
    const QStringList before = hand.selected();
    hand.dragChanged(a.x(), a.y(), strip(3).x() + 3, strip(3).y());  // same card: nothing
    EXPECT_EQ(hand.selected(), before);
    // Going back gives the cards that are no longer covered their state from before the drag, so
    // 5c is unpicked again.
    hand.dragChanged(a.x(), a.y(), strip(1).x(), strip(1).y());
    EXPECT_EQ(sorted(hand.selected()), sorted({"stale-0", "2-0", "3-0"}));
    // Nothing is reported during the drag; its end reports once, however many cards it changed.
    EXPECT_EQ(tapped.count(), 0);
    hand.dragEnded();
    EXPECT_EQ(tapped.count(), 1);

    // From a picked card: the swept cards leave the selection, even those
    // picked before the drag.
    hand.setSelected({"2-0", "3-0", "6-0", "7-0"});
    // The first card decides the direction for the whole sweep: 3c is picked, so the cards crossed
    // are unpicked. The jump from 1 to 5 still covers those between, which is why 6c goes too,
    // while 2c lies outside the run and stays.
    drag(1, {5});
    EXPECT_EQ(sorted(hand.selected()), sorted({"2-0"}));
    EXPECT_EQ(tapped.count(), 2);
}

// ---- Turn-clock bar ----------------------------------------------------------

TEST(ClockBarFrame, WarningBlinkAndSeconds) {
    // The warning starts at exactly 10 seconds left. While it is on, k is three times the
    // remaining seconds rounded down, and an even k dims the row to 0.65. Seconds are rounded up,
    // so 7.4 shows 8 and 0 appears once the time is out. The fraction stays within 0 and 1, and is
    // 0 for a total that is not positive.
    const struct {
        double remaining, total;
        bool warning;
        double opacity;
        long long seconds;
        double fraction;
    } rows[] = {
        {30, 60, false, 1, 30, 0.5},     {10.01, 60, false, 1, 11, 10.01 / 60},
        {10.0, 60, true, 0.65, 10, 10.0 / 60},  // ⌊30⌋ = 30, even
        {7.4, 60, true, 0.65, 8, 7.4 / 60},     // k = 22
        {7.2, 60, true, 1, 8, 7.2 / 60},        // k = 21
        {9.0, 60, true, 1, 9, 9.0 / 60},     {-3, 60, true, 0.65, 0, 0},
        {90, 60, false, 1, 90, 1},       {5, 0, true, 1, 5, 0},  // k = 15
        {4.9, -4, true, 0.65, 5, 0},  // k = 14
    };
    const double now = 1000;
    for (const auto& row : rows) {
        // The function takes a deadline and the current time, not the time left. Subtracting the
        // two costs a little precision, hence the tolerance on the fraction below.
        const auto f = zv::ui::clockBarFrame(now + row.remaining, row.total, now);
        EXPECT_EQ(f.warning, row.warning) << row.remaining;
        EXPECT_DOUBLE_EQ(f.opacity, row.opacity) << row.remaining;
        EXPECT_EQ(f.seconds, row.seconds) << row.remaining;
        EXPECT_NEAR(f.fraction, row.fraction, 1e-12) << row.remaining;
    }
}

struct ClockBarFixture : ::testing::Test {
    // Declared first because the clock and the bar are both built on it. Sharing it keeps their
    // idea of the present the same.
    zv::ManualScheduler scheduler;
    zv::TurnClock clock{scheduler, [] { return 30; }};
    zv::ui::ClockBarModel bar{scheduler};
};

TEST_F(ClockBarFixture, FollowsTheClockAndTurnsRedForTheLastTenSeconds) {
    bar.setClock(&clock);
    EXPECT_FALSE(bar.active());
    EXPECT_FALSE(bar.ticking());  // nothing scheduled without a deadline

    // The bar is not told about the start by the test; it has to pick it up from the clock that
    // was set.
    clock.start(30.0, [] {});
    EXPECT_TRUE(bar.active());
    EXPECT_EQ(bar.seconds(), 30);
    EXPECT_FALSE(bar.warning());
    EXPECT_DOUBLE_EQ(bar.fraction(), 1.0);

    // Time is moved in uneven steps that land between the beats, so the values read are those of
    // the latest redraw.
    scheduler.advance(19.5);  // 10.5 s left
    EXPECT_FALSE(bar.warning());
    EXPECT_EQ(bar.seconds(), 11);
    EXPECT_DOUBLE_EQ(bar.rowOpacity(), 1.0);
    scheduler.advance(0.6);  // 9.9 s left: ⌊29.7⌋ = 29, odd
    EXPECT_TRUE(bar.warning());
    EXPECT_EQ(bar.seconds(), 10);
    EXPECT_DOUBLE_EQ(bar.rowOpacity(), 1.0);
    scheduler.advance(2.5);  // 7.4 s left: ⌊22.2⌋ = 22, even
    EXPECT_DOUBLE_EQ(bar.rowOpacity(), 0.65);
    EXPECT_EQ(bar.seconds(), 8);
    // The fill is the one of the latest beat, at most a third of a second old.
    EXPECT_NEAR(bar.fraction(), 7.4 / 30, 1.0 / 3 / 30);

    // Stopping must also cancel the queued redraw, or the bar would go on waking up with nothing
    // to show.
    clock.stop();
    EXPECT_FALSE(bar.active());
    EXPECT_FALSE(bar.ticking());
}

// What a person sees of the bar at a moment: the fill in whole pixels, the
// seconds, the warning and the blink.
struct DrawnBar {
    long long pixels;
    long long seconds;
    bool warning;
    double opacity;
    // Exact comparison is fine for the opacity, because it takes one of two fixed values and is
    // not calculated.
    bool operator==(const DrawnBar&) const = default;
};

// Passing the time left as the deadline with a present of 0 gives the frame for that moment
// directly. With a length of 0 the pixels come out as 0 each time, so the fill then plays no part
// in a comparison.
DrawnBar drawnBar(double remaining, double total, double length) {
    const auto f = zv::ui::clockBarFrame(remaining, total, 0);
    return {std::llround(zv::ui::clockBarDrawnFraction(f.fraction, length) * length), f.seconds, f.warning, f.opacity};
}

// A whole turn run on the bar's own redraws: every redraw shows something new,
// none comes sooner than a third of a second after the one before, and no
// change waits past the beat (a third of a second of the time left) that
// follows it. The last redraw shows the time out.
TEST(ClockBarRedraws, OnlyWhenAPixelTheSecondsOrTheBlinkChangeAtMostThreeTimesASecond) {
    const struct {
        double total, length;
        // True when a pixel lasts longer than a beat, so that some beats change nothing: 60 s over
        // 170 pixels is 0.353 s each, against a beat of 0.333.
        bool skipsBeats;
    } rows[] = {
        {30, 170, false},  // a pixel every 0.18 s: something at every beat
        {30, 340, false},  // the same bar at twice the pixel ratio
        {60, 170, true},   // a pixel every 0.35 s
        {30, 40, true},    // a short bar: a pixel every 0.75 s
        {30, 0, false},    // length unknown: every beat
    };
    for (const auto& row : rows) {
        zv::ManualScheduler scheduler;
        // A clock that stays at its deadline once the time is out.
        QObject clock;
        // The bar reads its clock through these property names, so a bare QObject carrying them
        // will do.
        clock.setProperty("isRunning", true);
        clock.setProperty("deadline", scheduler.now() + row.total);
        clock.setProperty("total", row.total);
        const double deadline = scheduler.now() + row.total;
        zv::ui::ClockBarModel bar{scheduler};
        // Set before the clock so that the first frame is already worked out in the right pixels.
        bar.setLength(row.length);
        bar.setClock(&clock);
        const double beat = 1.0 / 3;

        DrawnBar shown = drawnBar(bar.remaining(), row.total, row.length);
        int redraws = 0;
        int skipped = 0;
        // Connected after the clock is set, so the first frame is not counted and the sum below
        // covers the beats of the turn alone.
        QObject::connect(&bar, &zv::ui::ClockBarModel::frameChanged, [&] { ++redraws; });
        while (bar.ticking()) {
            const double before = scheduler.now();
            // A redraw comes about a millisecond after its beat, so two of them can differ from a
            // whole beat by a little. The allowance covers that.
            ASSERT_GE(bar.nextRedrawIn(), beat - 0.002) << row.total << " " << row.length << " at " << deadline - before;
            // Every beat passed over (read a moment after it) shows what is shown.
            const double next = before + bar.nextRedrawIn();
            // Beats are numbered by the thirds of a second left, counting down. With 30 s left the
            // first one to come is ceil(90) - 1 = 89. The tiny amounts taken off keep rounding
            // from adding a beat at either end.
            for (double n = std::ceil(3 * (deadline - before) - 1e-6) - 1; deadline - (n * beat - 0.001) < next - 1e-6;
                 --n, ++skipped)
                ASSERT_EQ(drawnBar(n * beat - 0.001, row.total, row.length), shown)
                    << row.total << " " << row.length << " a change waited at " << n * beat;
            // Jumps to the next queued task whatever its time, so the bar alone sets the pace of
            // the loop.
            ASSERT_TRUE(scheduler.runNext());
            const DrawnBar now = drawnBar(bar.remaining(), row.total, row.length);
            // Without a known length the bar redraws on each beat, even when seconds and blink are
            // unchanged, so a visible difference cannot be demanded.
            if (row.length > 0) {
                ASSERT_FALSE(now == shown) << row.total << " " << row.length << " at " << bar.remaining();
            }
            // What is drawn is what the moment shows.
            EXPECT_EQ(drawnBar(deadline - scheduler.now(), row.total, row.length), now) << bar.remaining();
            shown = now;
        }
        // Every beat of the turn is either drawn or passed over.
        EXPECT_EQ(redraws + skipped, static_cast<int>(3 * row.total)) << row.total << " " << row.length;
        EXPECT_EQ(skipped > 0, row.skipsBeats) << row.total << " " << row.length;
        EXPECT_EQ(bar.seconds(), 0);
        EXPECT_DOUBLE_EQ(bar.drawnFraction(), 0);
        // No time left makes k = 0, which is even, so the bar ends on the dim half of the blink.
        EXPECT_DOUBLE_EQ(bar.rowOpacity(), 0.65);
        EXPECT_GE(scheduler.now(), deadline);
        // A negative wait means an empty queue. The clock object still says that it is running, so
        // the bar must stop by itself.
        EXPECT_EQ(scheduler.nextDueIn() < 0, true) << "nothing is left to do once the time is out";
    }
}

TEST(ClockBarRedraws, TheFillIsDrawnInWholePixels) {
    // The fill is rounded to the nearest pixel: 0.5035 * 170 = 85.6 becomes 86, and 0.25 * 3 =
    // 0.75 becomes 1. A length of 0 or less gives nothing to round to, so the fraction comes back
    // unchanged.
    const struct {
        double fraction, length, drawn;
    } rows[] = {
        {0.5, 170, 0.5},          {0.501, 170, 85.0 / 170},  {0.5035, 170, 86.0 / 170},
        {1, 170, 1},              {0, 170, 0},               {0.123456, 0, 0.123456},
        {0.123456, -5, 0.123456}, {0.25, 3, 1.0 / 3},
    };
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(zv::ui::clockBarDrawnFraction(row.fraction, row.length), row.drawn) << row.fraction;
}

TEST_F(ClockBarFixture, AHiddenBarIsNotRedrawnAndCatchesUpWhenShown) {
    bar.setLength(170);
    bar.setClock(&clock);
    clock.start(30.0, [] {});
    ASSERT_TRUE(bar.ticking());
    QSignalSpy frames(&bar, &zv::ui::ClockBarModel::frameChanged);

    bar.setShown(false);
    EXPECT_FALSE(bar.ticking());
    // Hiding the bar may itself emit a frame, which is not what is being counted.
    frames.clear();
    scheduler.advance(12.2);
    EXPECT_EQ(frames.count(), 0);

    bar.setShown(true);  // 17.8 s left
    // One redraw brings the bar up to date, however many beats went by while it was hidden.
    EXPECT_EQ(frames.count(), 1);
    EXPECT_EQ(bar.seconds(), 18);
    // 17.8 / 30 * 170 = 100.87, drawn as 101 pixels.
    EXPECT_NEAR(bar.drawnFraction(), 101.0 / 170, 1e-12);
    // Beats count from the deadline and not from the moment of showing, so the first wait is about
    // 0.134 s, shorter than a full beat.
    EXPECT_TRUE(bar.ticking());
    // The next redraw is on the beat after the fill has dropped a pixel.
    EXPECT_NEAR(bar.nextRedrawIn(), 17.8 - (53.0 / 3 - 0.001), 1e-6);

    // A new length redraws at once.
    frames.clear();
    bar.setLength(340);
    EXPECT_EQ(frames.count(), 1);
    // The time left is still 17.8 s, and 17.8 / 30 * 340 = 201.7 rounds to 202.
    EXPECT_NEAR(bar.drawnFraction(), 202.0 / 340, 1e-12);
}

TEST_F(ClockBarFixture, MoreTimeAddsFifteenSecondsUnlessTheOwnerHandlesIt) {
    bar.setClock(&clock);
    clock.start(30.0, [] {});
    scheduler.advance(24);  // 6 s left: warning
    ASSERT_TRUE(bar.warning());

    QSignalSpy asked(&bar, &zv::ui::ClockBarModel::extendRequested);
    bar.moreTime();
    // The total grows along with the deadline, so the fill becomes 21 of 45. With the old total
    // the remaining share would be measured against the wrong whole.
    EXPECT_DOUBLE_EQ(clock.total(), 45.0);
    EXPECT_DOUBLE_EQ(*clock.deadline() - scheduler.now(), 21.0);
    EXPECT_FALSE(bar.warning());
    EXPECT_EQ(bar.seconds(), 21);
    EXPECT_EQ(asked.count(), 0);

    // From here the bar just asks through its signal and leaves the clock alone, so the total
    // stays at 45.
    bar.setOwnExtend(true);
    bar.moreTime();
    EXPECT_DOUBLE_EQ(clock.total(), 45.0);
    EXPECT_EQ(asked.count(), 1);

    // Without a turn the bar's own extension changes nothing.
    bar.setOwnExtend(false);
    clock.stop();
    bar.moreTime();
    // A stopped clock has no deadline to move, and asking for more time must not create one.
    EXPECT_FALSE(clock.deadline().has_value());
}

// ---- Play-guide tracker -------------------------------------------------------

zv::CardCounts counts(std::initializer_list<std::pair<const char*, int>> entries) {
    zv::CardCounts out;
    // A count of 0 still makes an entry, which the zero-count case below depends on. A code given
    // twice keeps its last count.
    for (const auto& [code, n] : entries) out[c(code)] = n;
    return out;
}

TEST(PlayGuideTracking, SelectionRules) {
    // The ids in this hand are 3-0, 20-0 and 20-1 for the two 5d, 43-0 and 59-0.
    const auto hand = cards({"3c", "5d", "5d", "Kh", "As"});
    struct Row {
        const char* what;
        PlayGuide guide;
        std::set<std::string> selected;
        std::set<std::string> result;
    };
    PlayGuide unrestricted;
    PlayGuide emptyEligible;
    // Present but empty is the opposite of absent: without an eligible map any held card may stay,
    // while an empty map lets none stay.
    emptyEligible.eligible = zv::CardCounts{};
    PlayGuide fives;
    fives.eligible = counts({{"5d", 2}, {"Kh", 1}});
    PlayGuide forcedPair;
    forcedPair.eligible = counts({{"5d", 2}});
    forcedPair.forced = counts({{"5d", 2}});
    PlayGuide forcedMissing;
    // Eligible is left unset here, so the picked ace stays and the missing 2s is the one thing
    // under test.
    forcedMissing.forced = counts({{"2s", 1}});
    PlayGuide zeroCount;
    zeroCount.eligible = counts({{"As", 0}});
    const Row rows[] = {
        {"no restriction keeps ids of hand items only", unrestricted, {"3-0", "20-1", "gone-0"}, {"3-0", "20-1"}},
        {"empty eligible keeps nothing", emptyEligible, {"3-0", "59-0"}, {}},
        {"eligible keeps the bright cards", fives, {"3-0", "20-1", "43-0"}, {"20-1", "43-0"}},
        {"forced cards are added, both copies", forcedPair, {"3-0"}, {"20-0", "20-1"}},
        {"a forced card not in hand adds nothing", forcedMissing, {"59-0"}, {"59-0"}},
        {"a count of 0 is not eligible", zeroCount, {"59-0"}, {}},
    };
    // The result depends on the guide, the hand and the old selection alone, so the rules can be
    // checked without a tracker.
    for (const Row& row : rows) EXPECT_EQ(zv::ui::trackedSelection(row.guide, hand, row.selected), row.result) << row.what;
}

// Several conditions can hold at once and one sentence is shown. Having to pass wins over the only
// play, and forced cards win over the hint about bright ones. A guide without any of them gives no
// notice, which is not the same as an empty text.
TEST(PlayGuideTracking, NoticeTakesTheFirstRuleThatApplies) {
    PlayGuide both;
    both.mustPass = true;
    both.onlyPlay = true;
    PlayGuide only;
    only.onlyPlay = true;
    PlayGuide forced;
    forced.forced = counts({{"3c", 1}});
    forced.eligible = counts({{"3c", 1}});
    PlayGuide bright;
    bright.eligible = zv::CardCounts{};
    const struct {
        PlayGuide guide;
        std::optional<QString> notice;
    } rows[] = {
        {both, QStringLiteral("No play beats that. Passing for you\u2026")},
        {only, QStringLiteral("Only one play is allowed. It is selected for you.")},
        {forced, QStringLiteral("These cards must be played. They are selected for you.")},
        {bright, QStringLiteral("Only the bright cards can be played.")},
        {PlayGuide{}, std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(zv::ui::forcedPlayNotice(row.guide), row.notice);
}

struct TrackerFixture : ::testing::Test {
    zv::ManualScheduler scheduler;
    zv::ui::PlayGuideTracker tracker{scheduler};
    // What the tracker is told at its next update; without a value there is no guide.
    std::optional<PlayGuide> next;
    // Counts the updates that really ran, which tells a skipped update from one that changed
    // nothing.
    int computed = 0;

    TrackerFixture() {
        tracker.setComputeFunction([this] {
            ++computed;
            return next;
        });
        tracker.setHand(variantCards(cards({"3c", "5d", "5d", "Kh"})));
        // This first key queues no update. The test of quick key changes relies on it, since it
        // expects exactly two runs for its own two keys.
        tracker.setKey(QStringLiteral("turn 1"));
    }
};

TEST_F(TrackerFixture, UpdatesOnAppearingAndAfterEachKeyChange) {
    tracker.setSelected({"3-0", "gone-0"});
    // No guide: stored as none, the selection kept as it is.
    tracker.appear();
    EXPECT_EQ(computed, 1);
    EXPECT_FALSE(tracker.hasGuide());
    EXPECT_EQ(tracker.selected(), (QStringList{"3-0", "gone-0"}));

    // A key change updates later, as its own step, not inside the change.
    next = PlayGuide{};
    next->forced = counts({{"5d", 1}});
    next->eligible = counts({{"5d", 2}});
    tracker.setKey(QStringLiteral("turn 2"));
    // Still 1, because the change merely queued the update; running the due work is what carries
    // it out.
    EXPECT_EQ(computed, 1);
    scheduler.runDue();
    EXPECT_EQ(computed, 2);
    EXPECT_TRUE(tracker.hasGuide());
    // Just the fives are eligible, so 3c and the unknown id are dropped. One 5d is forced, and it
    // takes the leftmost copy.
    EXPECT_EQ(tracker.selected(), QStringList{"20-0"});
    EXPECT_EQ(tracker.notice(), QStringLiteral("These cards must be played. They are selected for you."));

    // The same key again: no update.
    tracker.setKey(QStringLiteral("turn 2"));
    scheduler.runDue();
    EXPECT_EQ(computed, 2);

    // An update that changes nothing writes nothing.
    QSignalSpy written(&tracker, &zv::ui::PlayGuideTracker::selectedChanged);
    tracker.setKey(QStringLiteral("turn 3"));
    scheduler.runDue();
    // Shows that the update did run, so the missing signal below comes from an unchanged result
    // and not from a skipped step.
    EXPECT_EQ(computed, 3);
    EXPECT_EQ(written.count(), 0);
}

TEST_F(TrackerFixture, QuickKeyChangesRunInOrderOnEachOthersResult) {
    tracker.setSelected({"3-0", "43-0"});
    std::vector<PlayGuide> guides(2);
    guides[0].eligible = counts({{"3c", 1}, {"Kh", 1}});
    guides[0].forced = counts({{"5d", 1}});
    // Forces nothing on purpose. Applied to the original 3c and Kh it would leave an empty
    // selection, so the 5d at the end proves that it started from the first update's result.
    guides[1].eligible = counts({{"5d", 2}});
    int step = 0;
    // Hands out the guides one after the other, so it may be called twice at most. It refers to
    // local variables, so no update may run after this test's body.
    tracker.setComputeFunction([&] { return std::optional<PlayGuide>(guides[static_cast<std::size_t>(step++)]); });
    // Both keys are set before any work is run, and the two updates must not be merged into one.
    tracker.setKey(QStringLiteral("a"));
    tracker.setKey(QStringLiteral("b"));
    scheduler.runDue();
    EXPECT_EQ(step, 2);
    // First: 3c and Kh kept, one 5d forced in; then only the fives stay.
    EXPECT_EQ(tracker.selected(), QStringList{"20-0"});
}

// ---- Avatars --------------------------------------------------------------

TEST(SeatLook, AvatarsMatchTheTableLook) {
    zv::ui::SeatLook look;
    // The two implementations have to agree on awkward names too: none, blanks, digits, accents
    // and Chinese characters.
    for (const QString& name : {QString(), QStringLiteral("Mei"), QStringLiteral("Guest 7"), QStringLiteral("李小龙"),
                                QStringLiteral("ana maría lópez"), QStringLiteral("  ")}) {
        EXPECT_EQ(look.stableNameHash(name), zv::table::stableNameHash(name)) << name.toStdString();
        EXPECT_EQ(look.symbolForName(name), zv::table::botAvatarSymbol(name)) << name.toStdString();
        EXPECT_EQ(look.initials(name), zv::table::avatarInitials(name)) << name.toStdString();
        const auto mine = look.gradientForName(name);
        const auto theirs = zv::table::avatarGradient(name);
        // The names compare the first colour of the gradient and the hues below compare the
        // second. Opacity is not compared, since rgb leaves it out.
        EXPECT_EQ(mine.at(0).value<QColor>().rgb(), zv::ui::ZVPalette::color(theirs.first).rgb()) << name.toStdString();
    }
    // Negative and large hues are included because both sides must bring them to the same
    // gradient.
    for (int hue : {-9, -1, 0, 3, 8, 15})
        EXPECT_EQ(look.gradientForHue(hue).at(1).value<QColor>().rgb(),
                  zv::ui::ZVPalette::color(zv::table::avatarHueGradient(hue).second).rgb());
}

}  // namespace
