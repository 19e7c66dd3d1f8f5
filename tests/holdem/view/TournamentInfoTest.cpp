/*
 * Checks the texts and figures that a poker table shows about its tournament: prizes, blind
 * levels, chip standing, and the wording for cash play. Each test takes a table state from
 * pokerState, changes a few fields and reads the result. tournamentInfo returns a map of values
 * ready for display, while standing gives the bare numbers that rankLine puts into words. Amounts
 * such as 1,000 are expected with English grouping, which relies on the default locale that the
 * test program's main sets first.
 */
#include "PokerStates.h"

#include "holdem/view/TournamentInfo.h"

#include <QVariantList>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace zv;
using namespace zv::poker;
using zv::testing::pokerState;

// Keeps the payout rows in the order given. A map without payouts yields an empty vector, because
// a missing key reads as an invalid QVariant and that converts to an empty list.
std::vector<std::string> payoutTexts(const TableState& s) {
    std::vector<std::string> out;
    for (const QVariant& row : tournamentInfo(s).value(QStringLiteral("payouts")).toList())
        out.push_back(row.toMap().value(QStringLiteral("xp")).toString().toStdString());
    return out;
}

TEST(TournamentPrizes, PoolsAndPayoutsByStructureAndSeats) {
    struct Case {
        TournamentStructure structure;
        int seats;
        const char* subtitle;
        std::vector<std::string> payouts;
    };
    // The pool grows with the seats: 6 standard seats at 40 XP make 240, 9 turbo seats at 30 make
    // 270, and 8 deep seats at 60 make 480. Two paid places split it 65 to 35 (156 and 84), three
    // split it 50, 30 and 20 percent (135, 81 and 54), and at three seats the winner gets it all.
    const std::vector<Case> cases{
        {TournamentStructure::standard, 6, "Play-money prizes are XP. 240 XP in all.", {"+156 XP", "+84 XP"}},
        {TournamentStructure::turbo, 9, "Play-money prizes are XP. 270 XP in all.", {"+135 XP", "+81 XP", "+54 XP"}},
        {TournamentStructure::deep, 8, "Play-money prizes are XP. 480 XP in all.", {"+240 XP", "+144 XP", "+96 XP"}},
        {TournamentStructure::standard, 3, "Play-money prizes are XP. 120 XP in all.", {"+120 XP"}},
    };
    for (const Case& c : cases) {
        const TableState s = pokerState(GameMode::sitAndGo(c.seats, c.structure), c.seats);
        EXPECT_EQ(prizesSubtitle(s).toStdString(), c.subtitle);
        EXPECT_EQ(payoutTexts(s), c.payouts) << c.subtitle;
    }
}

TEST(TournamentPrizes, JackpotTablesShowTheSpinAndEveryTier) {
    TableState s = pokerState(GameMode::sitAndGo(3, TournamentStructure::jackpot), 3);
    s.jackpot = JackpotInfo{10, 1};
    EXPECT_EQ(prizesSubtitle(s).toStdString(),
              "Jackpot ×10: the 60 XP pool becomes 600 XP. A spin this big comes up 1 in 50.");
    EXPECT_EQ(payoutTexts(s), (std::vector<std::string>{"+600 XP"}));
    const QVariantList tiers = tournamentInfo(s).value(QStringLiteral("tiers")).toList();
    ASSERT_EQ(tiers.size(), 7);
    std::vector<std::string> odds, xp, notes;
    std::vector<int> current;
    for (int i = 0; i < tiers.size(); ++i) {
        const QVariantMap tier = tiers[i].toMap();
        odds.push_back(tier.value("odds").toString().toStdString());
        xp.push_back(tier.value("xp").toString().toStdString());
        notes.push_back(tier.value("note").toString().toStdString());
        // Gathering every marked tier, instead of stopping at the first, also catches a second row
        // marked by mistake.
        if (tier.value("current").toBool()) current.push_back(tier.value("multiplier").toInt());
    }
    EXPECT_EQ(odds, (std::vector<std::string>{"1 in 1", "1 in 7", "1 in 14", "1 in 50", "1 in 143", "1 in 400", "1 in 2000"}));
    // Each amount is the 60 XP pool times the multiplier of its tier: 120 is ×2, 600 is ×10 and
    // 60000 is ×1000.
    EXPECT_EQ(xp, (std::vector<std::string>{"120 XP", "180 XP", "300 XP", "600 XP", "1500 XP", "6000 XP", "60000 XP"}));
    EXPECT_EQ(notes[3], "winner takes all");
    EXPECT_EQ(notes[4], "top three paid");
    EXPECT_EQ(current, std::vector<int>{10});

    s.jackpot = JackpotInfo{25, 1};
    // The pool is now 60 × 25 = 1,500 XP, and three places share it at 80, 12 and 8 percent.
    EXPECT_EQ(payoutTexts(s), (std::vector<std::string>{"+1200 XP", "+180 XP", "+120 XP"}));
    // A multiplier outside the tiers still reads: odds of the whole weight.
    s.jackpot = JackpotInfo{7, 1};
    EXPECT_NE(prizesSubtitle(s).toStdString().find("1 in 10000"), std::string::npos);
}

TEST(TournamentBlinds, TimingOfTheNextLevel) {
    TableState s = pokerState();
    s.handsUntilBlinds = 1;
    EXPECT_EQ(blindsTimingText(s).toStdString(), "They rise every 8 hands. Next hand they go to 15 / 30.");
    s.handsUntilBlinds = 5;
    EXPECT_EQ(blindsTimingText(s).toStdString(), "They rise every 8 hands. In 5 hands they go to 15 / 30.");
    // handsUntilBlinds still says 5 here, so the last level has to win over the countdown.
    s.handNumber = 1000;  // the last level
    EXPECT_EQ(blindsTimingText(s).toStdString(), "They rise every 8 hands. They stay as they are now.");
    EXPECT_EQ(blindsTimingText(pokerState(GameMode::cash(6))).toStdString(), "");
}

TEST(TournamentBlinds, ScheduleRowsMarkThePastAndTheCurrentLevel) {
    TableState s = pokerState(GameMode::sitAndGo(6, TournamentStructure::turbo));
    s.handNumber = 12;  // turbo: 5 hands a level, so level 3
    const QVariantList levels = tournamentInfo(s).value(QStringLiteral("levels")).toList();
    ASSERT_EQ(levels.size(), 12);
    // Hand 12 belongs to level (12 - 1) / 5 + 1 = 3, which is index 2 and covers hands 11 to 15.
    const QVariantMap third = levels[2].toMap();
    EXPECT_EQ(third.value("label").toString(), "Level 3");
    EXPECT_EQ(third.value("blinds").toString(), "25 / 50");
    EXPECT_EQ(third.value("hands").toString(), "hands 11–15");
    EXPECT_TRUE(third.value("current").toBool());
    EXPECT_TRUE(levels[1].toMap().value("past").toBool());
    EXPECT_FALSE(levels[3].toMap().value("past").toBool());
    EXPECT_FALSE(levels[3].toMap().value("current").toBool());
}

TEST(TournamentStanding, ChipsInFrontCountAndTiesKeepSeatOrder) {
    TableState s = pokerState();
    s.seats[0].stack = 900;
    s.seats[0].bet = 100;  // 1,000 with the bet
    s.seats[1].stack = 1500;
    s.seats[2].stack = 1000;
    // A finishing place takes the seat out of the live count, which leaves five of the six.
    s.seats[3].place = 6;
    s.seats[3].stack = 0;
    const Standing st = standing(s);
    EXPECT_EQ(st.liveSeats, 5);
    EXPECT_EQ(st.myChips, 1000);
    EXPECT_EQ(st.average, 1100);  // (1000 + 1500 + 1000 + 1000 + 1000) / 5
    // Seat 0 ties with seats 2, 4 and 5 at 1,000 and comes first of them.
    EXPECT_EQ(st.myRank, 2);
    EXPECT_EQ(rankLine(s, st).toStdString(), "You are 2nd in chips · below the average.");
    const QVariantMap info = tournamentInfo(s);
    EXPECT_EQ(info.value("playersLeft").toString(), "5 of 6");
    EXPECT_EQ(info.value("myChips").toString(), "1,000");
    EXPECT_EQ(info.value("average").toString(), "1,100");
}

// With equal stacks the viewer holds exactly the average, and the tie for first place goes to the
// lowest seat.
TEST(TournamentStanding, EqualToTheAverageIsAbove) {
    const TableState s = pokerState();
    EXPECT_EQ(rankLine(s, standing(s)).toStdString(), "You are 1st in chips · above the average.");
}

// No rank is given to a viewer without a seat, with a finishing place, alone at a cash table, or
// with a seat number past the end of the seats. Seat 17 must be caught before it serves as an
// index.
TEST(TournamentStanding, SpectatorsBustedViewersAndLoneCashSeatsGetNoRank) {
    TableState watcher = pokerState();
    watcher.mySeat.reset();
    EXPECT_EQ(standing(watcher).myChips, 0);
    EXPECT_FALSE(standing(watcher).myRank);
    TableState busted = pokerState();
    busted.seats[0].place = 5;
    EXPECT_FALSE(standing(busted).myRank);
    EXPECT_EQ(tournamentInfo(busted).value("rankLine").toString(), "");
    TableState lone = pokerState(GameMode::cash(6), 1);
    EXPECT_EQ(tournamentInfo(lone).value("playersLeft").toString(), "1");
    EXPECT_EQ(tournamentInfo(lone).value("rankLine").toString(), "");
    TableState two = pokerState(GameMode::cash(6), 2);
    EXPECT_NE(tournamentInfo(two).value("rankLine").toString(), "");
    TableState lost = pokerState();
    lost.mySeat = 17;
    EXPECT_EQ(standing(lost).myChips, 0);
    EXPECT_FALSE(standing(lost).myRank);
}

// Stack plus bet is twice the largest value of the type, so each seat's total has to stop at the
// limit. The average must stay there too: a sum cut off at the limit and then divided by six would
// give only a sixth of it.
TEST(TournamentStanding, HostileStacksDoNotOverflowTheAverage) {
    TableState s = pokerState();
    for (SeatInfo& seat : s.seats) {
        seat.stack = std::numeric_limits<std::int64_t>::max();
        seat.bet = std::numeric_limits<std::int64_t>::max();
    }
    const Standing st = standing(s);
    EXPECT_EQ(st.average, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(st.myChips, std::numeric_limits<std::int64_t>::max());
}

TEST(TournamentCash, ExplainsCashPlay) {
    TableState s = pokerState(GameMode::cash(6));
    s.smallBlind = 5;
    s.bigBlind = 10;
    const QVariantMap info = tournamentInfo(s);
    EXPECT_TRUE(info.value("cash").toBool());
    EXPECT_EQ(info.value("playersLeft").toString(), "6");
    EXPECT_EQ(info.value("cashText").toString().toStdString(),
              "Blinds stay at 5 / 10. Rebuy for 1,000 when you run out. Nothing is paid out; play as long as you like.");
    // At a cash table the key is left out altogether, not set to an empty list.
    EXPECT_FALSE(info.contains("payouts"));
}

}  // namespace
