// The texts and offers of a table found nearby.
#include "ui/lobby/FoundTableText.h"

#include <gtest/gtest.h>

namespace {

using zv::CardGameKind;
using zv::FoundTable;

// Sets neither game, variant, structure nor tournament, so the tests below lean on the defaults of
// FoundTable: a poker sit-and-go whose text names no variant or structure. Version 2 is the one
// that passes the version check, and inProgress stays unset, so the table counts as waiting.
FoundTable pokerTable() {
    FoundTable table;
    table.id = "Ann ~0001";
    table.tableName = "Friday";
    table.hostName = "Ann";
    table.seats = 6;
    table.joined = 3;
    table.version = 2;
    return table;
}

// Takes the table by value, so the caller's copy stays a waiting one and the same table can appear
// in a case list both before and after its start.
FoundTable running(FoundTable table, std::int64_t bots, bool vacant) {
    table.inProgress = true;
    table.botSeats = bots;
    table.hasVacancy = vacant;
    return table;
}

TEST(FoundTableText, DescribesWaitingAndRunningTables) {
    FoundTable omahaTurbo = pokerTable();
    omahaTurbo.variant = zv::PokerVariant::omaha;
    omahaTurbo.structure = zv::TournamentStructure::turbo;
    FoundTable cash = pokerTable();
    cash.tournament = false;
    FoundTable shengji = pokerTable();
    shengji.game = CardGameKind::shengji;
    shengji.goal = "full";
    // Copied from shengji so that only the goal differs. A goal text that is not recognised leaves
    // its part empty but keeps both separators, hence the two dots with nothing between them.
    FoundTable oddGoal = shengji;
    oddGoal.goal = "forever";
    FoundTable bigTwo = pokerTable();
    bigTwo.game = CardGameKind::bigTwo;

    // Once a game runs, "in progress" takes the place of the seat count. With one computer seat
    // and a vacancy together, the detail mentions only the computer player, while the vacancy
    // alone turns the title from "Sit in" to "Rejoin".
    const struct {
        FoundTable table;
        const char* detail;
        const char* title;
    } cases[] = {
        {omahaTurbo, "Omaha Turbo Sit & Go · 3 of 6 seats · host Ann", "Join"},
        // A running sit-and-go names no structure.
        {running(omahaTurbo, 0, false), "Omaha Sit & Go · in progress · host Ann", "Sit in"},
        {running(cash, 1, true), "Cash table · in progress · 1 computer player could be replaced · host Ann",
         "Rejoin"},
        {running(cash, 0, true), "Cash table · in progress · a seat is free for a player who left · host Ann",
         "Rejoin"},
        {shengji, "Shengji · Full match · to Ace · 3 of 6 seats · host Ann", "Join"},
        {oddGoal, "Shengji ·  · 3 of 6 seats · host Ann", "Join"},
        {running(bigTwo, 2, false), "Big Two · in progress · 2 computer players could be replaced · host Ann",
         "Sit in"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zv::detailText(c.table), c.detail);
        EXPECT_EQ(zv::joinTitle(c.table), c.title) << c.detail;
    }
}

TEST(FoundTableText, HostNamesAreInsertedVerbatim) {
    FoundTable table = pokerTable();
    // Filling numbered placeholders one after another would replace the %1 and %2 inside the name
    // as well, and escaping would alter the tag.
    table.hostName = "%1 %2 <b>";
    EXPECT_EQ(zv::detailText(table), "Sit & Go · 3 of 6 seats · host %1 %2 <b>");
}

TEST(FoundTableText, OffersFollowVersionProgressAndSeats) {
    // A seat is offered while waiting, or when running with a vacancy or at least one computer
    // seat; watching needs only a running game.
    const struct {
        FoundTable table;
        bool seat;
        bool watch;
    } cases[] = {
        {pokerTable(), true, false},                    // waiting, also when full
        {running(pokerTable(), 0, true), true, true},   // a free seat
        {running(pokerTable(), 2, false), true, true},  // computer seats to take over
        {running(pokerTable(), 0, false), false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zv::offersSeat(c.table), c.seat) << zv::detailText(c.table);
        EXPECT_EQ(zv::offersWatch(c.table), c.watch) << zv::detailText(c.table);
    }
    // The values lie on both sides of 2. The table is running with computer seats and a vacancy,
    // which would earn both offers at version 2, so the version alone must refuse them.
    for (std::int64_t version : {0, 1, 3}) {
        FoundTable other = running(pokerTable(), 2, true);
        other.version = version;
        EXPECT_FALSE(zv::speaksOurVersion(other));
        EXPECT_FALSE(zv::offersSeat(other));
        EXPECT_FALSE(zv::offersWatch(other));
    }
}

TEST(FoundTableText, RoomsAndSymbols) {
    FoundTable poker = pokerTable();
    FoundTable twentyOne = pokerTable();
    twentyOne.game = CardGameKind::blackjack;
    FoundTable douDizhu = pokerTable();
    douDizhu.game = CardGameKind::douDizhu;
    EXPECT_TRUE(zv::belongsToWesternHall(poker));
    EXPECT_TRUE(zv::belongsToWesternHall(twentyOne));
    EXPECT_FALSE(zv::belongsToWesternHall(douDizhu));
    EXPECT_EQ(zv::tableSymbol(poker), "person.3.fill");
    EXPECT_EQ(zv::tableSymbol(twentyOne), "21.circle.fill");
    EXPECT_EQ(zv::tableSymbol(douDizhu), "crown.fill");
}

TEST(FoundTableText, LostTableIsKnownByItsIdOrItsNamesWithinItsGame) {
    const FoundTable lost = pokerTable();
    FoundTable newPeer = lost;
    newPeer.id = "Ann ~0002";
    FoundTable renamed = lost;
    renamed.tableName = "Friday (2)";
    renamed.hostName = "Ann 2";
    // Built from newPeer, so the names still match and only the game can rule it out.
    FoundTable otherGame = newPeer;
    otherGame.game = CardGameKind::bigTwo;
    FoundTable samePeerOtherGame = lost;
    samePeerOtherGame.game = CardGameKind::bigTwo;
    // Built from renamed, so neither the id nor the names match, though the game does.
    FoundTable stranger = renamed;
    stranger.id = "Bo ~0003";

    EXPECT_TRUE(zv::isSameTable(lost, newPeer));
    EXPECT_TRUE(zv::isSameTable(lost, renamed));
    EXPECT_FALSE(zv::isSameTable(lost, otherGame));
    EXPECT_FALSE(zv::isSameTable(lost, samePeerOtherGame));
    EXPECT_FALSE(zv::isSameTable(lost, stranger));
}

}  // namespace
