/*
 * Pins down the figures and texts behind the sheets: play-style rates and their verdict, win rates
 * and signed totals, upcoming unlocks and the clock choice. The tests call functions directly on
 * small hand-built inputs, with no window or QML engine. Many inputs sit on or beside a threshold,
 * so a shifted comparison or rounding rule shows up as a failure.
 */
#include "app/sheets/SheetFigures.h"
#include "records/HandHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zv::HandRecord;

// `n` hands, the first `vpip` of them played voluntarily, the first `pfr`
// raised before the flop.
std::vector<HandRecord> handsWith(int n, int vpip, int pfr) {
    // Both flags mark a prefix, so the smaller group lies inside the larger: (20, 5, 2) gives two
    // hands with both flags, three with `vpip` alone and fifteen with neither. `n` must not be
    // negative, since the cast would turn it into a huge size.
    std::vector<HandRecord> hands(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        hands[static_cast<std::size_t>(i)].vpip = i < vpip;
        hands[static_cast<std::size_t>(i)].pfr = i < pfr;
    }
    return hands;
}

TEST(PlayStyleStats, NoHandsGiveZerosAndNoRaiseRatio) {
    const zv::PlayStyleStats stats = zv::playStyleStats({});
    EXPECT_EQ(stats.hands, 0);
    EXPECT_EQ(stats.vpipRate, 0);
    EXPECT_EQ(stats.showdowns, 0);
    EXPECT_EQ(stats.showdownWinRate, 0);
    // An empty optional keeps "no ratio" distinct from a real ratio of 0.
    EXPECT_FALSE(stats.raisesPerCall.has_value());
}

TEST(PlayStyleStats, RatesAreSharesOfAllHandsAndShowdownsCountTheirOwnWins) {
    // The fourth hand keeps its defaults but still counts in the denominator: `vpip` is 2 of 4,
    // `pfr` 1 of 4 and `sawFlop` 3 of 4.
    std::vector<HandRecord> hands(4);
    hands[0].won = hands[0].vpip = hands[0].pfr = hands[0].sawFlop = hands[0].showdown = true;
    hands[0].postflopRaises = 3;
    hands[1].vpip = hands[1].sawFlop = hands[1].showdown = true;
    hands[1].postflopCalls = 2;
    hands[2].won = hands[2].sawFlop = true;
    const zv::PlayStyleStats stats = zv::playStyleStats(hands);
    EXPECT_EQ(stats.hands, 4);
    EXPECT_DOUBLE_EQ(stats.vpipRate, 0.5);
    EXPECT_DOUBLE_EQ(stats.pfrRate, 0.25);
    EXPECT_DOUBLE_EQ(stats.sawFlopRate, 0.75);
    EXPECT_EQ(stats.showdowns, 2);
    EXPECT_DOUBLE_EQ(stats.showdownWinRate, 0.5);  // the win without a showdown does not count
    ASSERT_TRUE(stats.raisesPerCall.has_value());
    // Raises and calls are summed over the hands before dividing: 3 raises from the first hand
    // over 2 calls from the second.
    EXPECT_DOUBLE_EQ(*stats.raisesPerCall, 1.5);
    EXPECT_EQ(zv::ratioText(*stats.raisesPerCall), QStringLiteral("1.5"));
}

TEST(PlayStyleVerdict, LooseFromAQuarterOfHandsAndPassiveBelowFifteenPercentRaises) {
    struct Case {
        int n, vpip, pfr;
        const char* verdict;
    };
    // Nine hands are one short of a verdict, even with all of them played. The other rows pair 5
    // or 4 of 20 played with 3 or 2 of 20 raised, to test both sides of each limit.
    const std::vector<Case> cases = {
        {9, 9, 0, "Play 10 hands to see your style."},
        {20, 5, 2, "Loose and passive: you see many flops and call a lot."},   // 25 % is loose, 10 % passive
        {20, 4, 2, "Tight and careful: you wait for good hands."},             // 20 %
        {20, 5, 3, "Loose and aggressive: you play many hands and push."},     // 15 % is not passive
        {20, 4, 3, "Tight and aggressive: few hands, played hard."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zv::playStyleVerdict(zv::playStyleStats(handsWith(c.n, c.vpip, c.pfr))), QString::fromUtf8(c.verdict))
            << c.n << " " << c.vpip << " " << c.pfr;
}

TEST(SheetTexts, WinRatesRoundHalvesUpAndSignedTotalsShowTheirSign) {
    // The total comes first, then the wins. A total of zero gives a dash instead of a division; 1
    // of 8 is 12.5 and rounds to 13, and 1 of 200 is 0.5 and rounds to 1.
    EXPECT_EQ(zv::winRateText(0, 0), QStringLiteral("—"));
    EXPECT_EQ(zv::winRateText(8, 1), QStringLiteral("13%"));
    EXPECT_EQ(zv::winRateText(3, 2), QStringLiteral("67%"));
    EXPECT_EQ(zv::winRateText(200, 1), QStringLiteral("1%"));
    // A fixed locale keeps the grouping comma independent of the machine's settings.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(zv::signedText(250, english), QStringLiteral("+250"));
    EXPECT_EQ(zv::signedText(1234, english), QStringLiteral("+1,234"));
    EXPECT_EQ(zv::signedText(0, english), QStringLiteral("0"));
    EXPECT_EQ(zv::signedText(-250, english), QStringLiteral("-250"));
}

std::vector<std::pair<int, std::string>> firstFive(int level) {
    std::vector<std::pair<int, std::string>> out;
    for (const zv::UpcomingUnlock& item : zv::upcomingUnlocks(level)) {
        if (out.size() == 5) break;
        out.emplace_back(item.level, item.label.toStdString());
    }
    return out;
}

TEST(UpcomingUnlocks, SortedByLevelWithFeltsBeforeBacksBeforeFramesOnATie) {
    using List = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(firstFive(1), (List{{2, "Bronze avatar frame"}, {3, "Burgundy felt"}, {4, "Midnight cards"},
                                  {5, "Silver avatar frame"}, {6, "Charcoal felt"}}));
    // Levels 10 and 15 each hold a tie, and the felt comes before the frame in both.
    EXPECT_EQ(firstFive(9), (List{{10, "Amethyst felt"}, {10, "Gold avatar frame"}, {12, "Amethyst cards"},
                                  {15, "Ember felt"}, {15, "Jade avatar frame"}}));
    // Asks for the full list, because `firstFive` would hide a sixth entry.
    EXPECT_EQ(zv::upcomingUnlocks(9).size(), 6u);  // the ruby frame is the sixth
    EXPECT_TRUE(zv::upcomingUnlocks(20).empty());
}

TEST(ClockChoice, AStoredValueOutsideTheChoicesShowsTheFirst) {
    for (std::int64_t kept : {30, 60, 120}) EXPECT_EQ(zv::clockChoice(kept), kept);
    // The explicit 64-bit types let the braced list deduce a single element type, and the last
    // value does not fit in 32 bits. 45 gives 30 although 60 is just as near.
    for (std::int64_t odd : {std::int64_t{0}, std::int64_t{45}, std::int64_t{-30}, std::int64_t{1} << 40})
        EXPECT_EQ(zv::clockChoice(odd), 30) << odd;
}

}  // namespace
