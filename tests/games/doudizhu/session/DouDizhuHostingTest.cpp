// Hosted Dou Dizhu tables end to end over the loopback hub, through the
// card-table host and the guest lobbies: Ann hosts, Bo and Cy play from their
// own devices and Wes watches. Every device agrees with the host after every
// round, every player counts each round once, and a table reopened from its
// saved game goes on where it stopped.

#include "DouDizhuTableHarness.h"

#include "core/SeatRotation.h"

namespace zv::testing {
namespace {

struct DouDizhuHostingTest : DouDizhuTableHarness {
    // Bo and Cy at seats 1 and 2, the table started.
    void startWithTwoGuests() {
        CardTableHost& table = open("Ann");
        table.setTableName("Friday");
        guest("bo", "Bo");
        guest("cy", "Cy");
        table.start();
        clock.runDue();
        ASSERT_NE(host->session(), nullptr);
        ASSERT_EQ(seatOf("bo"), 1);
        ASSERT_EQ(seatOf("cy"), 2);
        ASSERT_NE(guestTable("bo"), nullptr);
        ASSERT_NE(guestTable("cy"), nullptr);
    }

    // Every seated guest sees the host's table from its own seat, and a
    // spectator sees it unrotated with every hand hidden.
    void expectEveryoneAgrees() {
        clock.runDue();
        const DouDizhuSession& truth = hostTable();
        for (const std::string id : {"bo", "cy"}) {
            SCOPED_TRACE(id);
            const DouDizhuSession* seen = guestTable(id);
            ASSERT_NE(seen, nullptr);
            const auto seat = static_cast<std::size_t>(seatOf(id));
            EXPECT_FALSE(seen->isWatching());
            EXPECT_EQ(seen->game(), truth.game().maskedForSeat(static_cast<std::int64_t>(seat), false));
            EXPECT_EQ(seen->game().hands[0], truth.game().hands[seat]);
            EXPECT_EQ(seen->names(), rotated(truth.names(), seat));
            EXPECT_EQ(seen->scores(), rotated(truth.scores(), seat));
            EXPECT_EQ(seen->round(), truth.round());
            ASSERT_EQ(seen->settlement().has_value(), truth.settlement().has_value());
            if (truth.settlement()) {
                EXPECT_EQ(*seen->settlement(), rotated(*truth.settlement(), seat));
            }
        }
        if (DouDizhuSession* wes = guestTable("wes")) {
            EXPECT_TRUE(wes->isWatching());
            EXPECT_EQ(wes->game(), truth.game().maskedForSeat(0, true));
            EXPECT_TRUE(wes->handCards().isEmpty());
            for (const auto& hand : wes->game().hands)
                for (const Card& card : hand) EXPECT_EQ(card, doudizhu::kHiddenCard);
            EXPECT_EQ(wes->names(), truth.names());
            EXPECT_EQ(wes->scores(), truth.scores());
            EXPECT_EQ(wes->settlement(), truth.settlement());
            EXPECT_EQ(wes->roundsWon(), 0);
        }
    }

    static std::int64_t sum(const std::vector<std::int64_t>& values) {
        std::int64_t total = 0;
        for (std::int64_t v : values) total += v;
        return total;
    }
};

TEST_F(DouDizhuHostingTest, TwoGuestsAndAWatcherAgreeThroughAVoidDealABidABombARocketAndASpring) {
    scriptedPlayers = true;
    decks = {quietDeck(), bombDeck(1)};
    startWithTwoGuests();
    guest("wes", "Wes", /*spectate*/ true);
    ASSERT_NE(guestTable("wes"), nullptr);
    expectEveryoneAgrees();

    // Nobody holds a bomb: three passes, the same round is dealt again.
    ASSERT_TRUE(driveUntil([&] { return hostTable().game().needsRedeal; }));
    expectEveryoneAgrees();
    for (const std::string id : {"host", "bo", "cy"})
        EXPECT_EQ(bannersSeen[id].back(), "Nobody bid. New deal.") << id;
    ASSERT_TRUE(driveUntil([&] { return hostTable().game().phase == Phase::playing; }));
    EXPECT_EQ(hostTable().round(), 1);

    // Bo holds the bomb, bids 3 from his device and is the landlord; each
    // device says so in its own words.
    EXPECT_EQ(hostTable().game().landlord, std::optional<std::int64_t>(1));
    ASSERT_TRUE(driveUntil([&] { return settled(); }));
    expectEveryoneAgrees();
    EXPECT_TRUE(hostTable().game().isSpring());
    EXPECT_EQ(hostTable().game().bombs, 2);
    EXPECT_EQ(*hostTable().settlement(), (std::vector<std::int64_t>{-24, 48, -24}));
    EXPECT_EQ(guestTable("bo")->roundsWon(), 1);
    EXPECT_EQ(guestTable("cy")->roundsWon(), 0);
    const std::vector<std::string> bos{"You are the landlord", "Bomb!  ×2", "Rocket!  ×2", "Spring!  ×2"};
    const std::vector<std::string> others{"Bo is the landlord", "Bomb!  ×2", "Rocket!  ×2", "Spring!  ×2"};
    auto endsWith = [](const std::vector<std::string>& seen, const std::vector<std::string>& tail) {
        return seen.size() >= tail.size() && std::equal(tail.begin(), tail.end(), seen.end() - static_cast<std::ptrdiff_t>(tail.size()));
    };
    EXPECT_TRUE(endsWith(bannersSeen["bo"], bos));
    EXPECT_TRUE(endsWith(bannersSeen["cy"], others));
    EXPECT_TRUE(endsWith(bannersSeen["host"], others));
    EXPECT_TRUE(bannersSeen["wes"].empty());

    // Ann, Bo and Cy each counted the round once; the watcher did not.
    CardGameRecord record = cardGames.record(CardGameKind::douDizhu);
    EXPECT_EQ(record.played, 3);
    EXPECT_EQ(record.won, 1);
    EXPECT_EQ(record.points, 0);
    EXPECT_EQ(record.bestPoints, 48);

    // The hosted table is saved with its people.
    const std::optional<SavedCardGame> entry = saved.game(CardGameKind::douDizhu);
    ASSERT_TRUE(entry.has_value());
    EXPECT_TRUE(entry->hosted);
    EXPECT_EQ(entry->tableName, "Friday");
    EXPECT_EQ(entry->hostName, "Ann");
    EXPECT_EQ(entry->humanSeats, (std::map<int, std::string>{{1, "Bo"}, {2, "Cy"}}));
    EXPECT_EQ(entry->humanPeers, (std::map<int, std::string>{{1, "bo"}, {2, "cy"}}));

    // A second round, played by the computer's choices on every device.
    scriptedPlayers = false;
    const std::int64_t firstBidder = hostTable().firstBidder();
    hostTable().startRound();
    EXPECT_EQ(hostTable().round(), 2);
    EXPECT_EQ(hostTable().firstBidder(), (firstBidder + 1) % 3);
    ASSERT_TRUE(driveUntil([&] { return settled(); }));
    expectEveryoneAgrees();
    EXPECT_EQ(sum(hostTable().scores()), 0);
    record = cardGames.record(CardGameKind::douDizhu);
    EXPECT_EQ(record.played, 6);
    EXPECT_EQ(record.points, 0);
}

TEST_F(DouDizhuHostingTest, AHostedTableReopenedFromItsSavedGameGoesOnWhereItStoppedAndSettlesOnce) {
    startWithTwoGuests();
    ASSERT_TRUE(driveUntil(
        [&] { return hostTable().game().phase == Phase::playing && hostTable().game().played.size() >= 6; }));
    const DouDizhuGame where = hostTable().game();
    const std::vector<std::string> names = hostTable().names();
    std::optional<SavedCardGame> entry = saved.game(CardGameKind::douDizhu);
    ASSERT_TRUE(entry.has_value());
    host->close();
    clock.advance(1);
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 0);

    // The host's program starts again and reopens the table.
    reopenHub();
    CardTableHost& table = open("Ann");
    SavedCardTable reopened{CardGameKind::douDizhu, entry->seatNames, entry->humanSeats, entry->humanPeers,
                            entry->payload};
    ASSERT_TRUE(table.resumeSaved(reopened));
    EXPECT_EQ(hostTable().game(), where);
    EXPECT_EQ(hostTable().names(), names);
    // Bo and Cy come back to their own seats before anyone moves for them.
    guest("bo", "Bo");
    guest("cy", "Cy");
    EXPECT_EQ(seatOf("bo"), 1);
    EXPECT_EQ(seatOf("cy"), 2);
    EXPECT_EQ(hostTable().game(), where);
    expectEveryoneAgrees();

    ASSERT_TRUE(driveUntil([&] { return settled(); }));
    expectEveryoneAgrees();
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 3);
    hostTable().start();
    clock.advance(60);
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 3);

    // Reopened once more after the round was settled: shown, not settled again.
    entry = saved.game(CardGameKind::douDizhu);
    ASSERT_TRUE(entry.has_value());
    const std::vector<std::int64_t> scores = hostTable().scores();
    host->close();
    clock.advance(1);
    reopenHub();
    CardTableHost& again = open("Ann");
    ASSERT_TRUE(again.resumeSaved(
        SavedCardTable{CardGameKind::douDizhu, entry->seatNames, entry->humanSeats, entry->humanPeers, entry->payload}));
    guest("bo", "Bo");
    guest("cy", "Cy");
    clock.advance(60);
    EXPECT_EQ(hostTable().scores(), scores);
    EXPECT_TRUE(hostTable().settlement().has_value());
    expectEveryoneAgrees();
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 3);
    hostTable().startRound();
    ASSERT_TRUE(driveUntil([&] { return settled(); }));
    clock.runDue();
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 6);
}

TEST_F(DouDizhuHostingTest, ANewcomerWhoSitsDownAtASettledRoundDoesNotCountIt) {
    CardTableHost& table = open("Ann");
    guest("bo", "Bo");
    table.start();
    clock.runDue();
    ASSERT_TRUE(driveUntil([&] { return settled(); }));
    clock.runDue();
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 2);

    // Dee takes the computer's seat while the result is on the table.
    guest("dee", "Dee");
    ASSERT_EQ(seatOf("dee"), 2);
    ASSERT_NE(guestTable("dee"), nullptr);
    EXPECT_TRUE(guestTable("dee")->settlement().has_value());
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 2);
    EXPECT_EQ(guestTable("dee")->roundsWon(), 0);

    // The next round is hers.
    hostTable().startRound();
    ASSERT_TRUE(driveUntil([&] { return settled(); }));
    clock.runDue();
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 5);
}

TEST_F(DouDizhuHostingTest, AGuestLeavingOnItsTurnIsPlayedForByTheComputerAndGetsItsSeatBack) {
    startWithTwoGuests();
    ASSERT_TRUE(driveUntil([&] { return !hostTable().isHumanTurn() && hostTable().game().turn == 1 &&
                                        hostTable().game().phase == Phase::playing; }));
    const std::size_t played = hostTable().game().played.size() + hostTable().game().passes;
    hub->link("bo")->disconnect();
    clock.runDue();
    EXPECT_TRUE(hostTable().net().seatIsBotFlags()[1]);
    EXPECT_EQ(hostTable().names()[1], "Bo");
    // The computer moves for the seat after its think pause (0.3 s).
    clock.advance(0.3);
    EXPECT_NE(hostTable().game().played.size() + hostTable().game().passes, played);

    guest("bo", "Bo");
    EXPECT_EQ(seatOf("bo"), 1);
    ASSERT_TRUE(driveUntil([&] { return settled(); }));
    expectEveryoneAgrees();
}

}  // namespace
}  // namespace zv::testing
