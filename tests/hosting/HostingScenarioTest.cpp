// A whole evening over the loopback hub: Ann hosts, Bo, Cy and Dee join, Wes
// watches. They play a poker sit-and-go to its end and then a Big Two match
// of three rounds. On the way Bo's connection drops and his device comes back
// for his seat, and Dee leaves for good, a computer player finishing for her.
// At the end every device shows the same chips and points, and every
// player's own records agree with the host's table.
#include "../games/bigtwo/session/CardTableHarness.h"
#include "../holdem/session/PokerHostingHarness.h"

#include "core/SeatRotation.h"

namespace zv::testing {
namespace {

// ---- Poker ------------------------------------------------------------------

using PokerEvening = PokerHostingHarness;

TEST_F(PokerEvening, ASitAndGoPlayedToTheEndWithAWatcherADropAndALeaverAgreesEverywhere) {
    allInEvery = 1000;  // everyone checks or calls: the game lasts until the blinds decide it
    TableHost& table = open("Ann");
    table.setStructure(TournamentStructure::deep);
    guest("bo", "Bo");
    guest("cy", "Cy");
    guest("dee", "Dee");
    table.start();
    clock.runDue();
    ASSERT_EQ(session().players().size(), 4u);
    const std::int64_t chips = chipsInPlay();
    ASSERT_EQ(chips, 4 * 3000);
    PokerGuest& wes = guest("wes", "Wes", true);
    ASSERT_NE(wes.table(), nullptr);
    const auto over = [&] { return session().phase().kind == PhaseKind::gameOver; };
    const auto atHand = [&](int hand) { return [&, hand] { return session().handNumber() >= hand || over(); }; };

    // Bo's connection drops during hand 3; a computer player keeps his seat.
    ASSERT_TRUE(driveUntil(atHand(3)));
    ASSERT_FALSE(over());
    const int boSeat = *seatOf("bo");
    hub->link("bo")->disconnect();
    clock.runDue();
    EXPECT_TRUE(session().players()[static_cast<std::size_t>(boSeat)].kind.isBot());
    ASSERT_TRUE(driveUntil(atHand(4)));
    ASSERT_FALSE(over());

    // His device comes back and has his seat again.
    PokerGuest& bo = guest("bo", "Bo");
    EXPECT_EQ(seatOf("bo"), boSeat);
    ASSERT_NE(bo.table(), nullptr);
    EXPECT_EQ(bo.table()->state().mySeat, std::optional<std::int64_t>(boSeat));

    // Dee leaves for good during hand 6: a computer player finishes for her.
    ASSERT_TRUE(driveUntil(atHand(6)));
    ASSERT_FALSE(over());
    const int deeSeat = *seatOf("dee");
    guests["dee"].table()->stop();
    clock.runDue();
    EXPECT_TRUE(session().players()[static_cast<std::size_t>(deeSeat)].kind.isBot());
    EXPECT_EQ(session().players()[static_cast<std::size_t>(deeSeat)].name, "Dee");
    EXPECT_EQ(guests["dee"].table()->state().handNumber, session().handNumber());

    ASSERT_TRUE(driveUntil(over));
    clock.runDue();

    // No chip appeared or vanished.
    EXPECT_EQ(chipsInPlay(), chips);
    // Every device still at the table shows the host's seats.
    const TableState truth = session().makeState(std::nullopt);
    for (const std::string id : {"bo", "cy", "wes"}) {
        SCOPED_TRACE(id);
        const TableState& seen = guests[id].table()->state();
        ASSERT_EQ(seen.seats.size(), truth.seats.size());
        for (std::size_t i = 0; i < truth.seats.size(); ++i) {
            EXPECT_EQ(seen.seats[i].name, truth.seats[i].name) << i;
            EXPECT_EQ(seen.seats[i].stack, truth.seats[i].stack) << i;
            EXPECT_EQ(seen.seats[i].place, truth.seats[i].place) << i;
        }
        EXPECT_EQ(seen.phase.kind, PhaseInfo::Kind::gameOver);
        EXPECT_EQ(seen.handNumber, session().handNumber());
    }
    // Each player's own records hold the place the host gave them.
    const auto placeOf = [&](int seat) { return session().players()[static_cast<std::size_t>(seat)].place; };
    const auto expectRecords = [&](const StatsStore& records, int seat, const char* who) {
        SCOPED_TRACE(who);
        const auto place = placeOf(seat);
        EXPECT_EQ(records.stats().tournamentsPlayed, place ? 1 : 0);
        if (place) {
            EXPECT_EQ(records.stats().bestPlace, *place);
        }
        EXPECT_GE(records.stats().handsPlayed, 1);
        EXPECT_LE(records.stats().handsPlayed, session().handNumber());
    };
    expectRecords(stats, *session().localSeat(), "Ann");
    expectRecords(*bo.stats, boSeat, "Bo");
    expectRecords(*guests["cy"].stats, *seatOf("cy"), "Cy");
    // A watcher records nothing of anyone's.
    EXPECT_EQ(wes.stats->stats().handsPlayed, 0);
    EXPECT_EQ(wes.stats->stats().tournamentsPlayed, 0);
    // Somebody won it all, or every person is out.
    const auto& players = session().players();
    const bool winner = std::any_of(players.begin(), players.end(), [](const auto& p) { return p.place == 1; });
    const bool peopleOut = std::none_of(players.begin(), players.end(),
                                        [](const auto& p) { return !p.kind.isBot() && p.stack > 0; });
    EXPECT_TRUE(winner || peopleOut);
}

// ---- Big Two ----------------------------------------------------------------

// Each guest device keeps its own records.
struct BigTwoEvening : CardTableHarness {
    struct Device {
        std::unique_ptr<Preferences> prefs = Preferences::temporary();
        std::unique_ptr<CardGameStore> records = std::make_unique<CardGameStore>(*prefs);
        std::unique_ptr<ProgressStore> progress;
        CardTableGame game;
    };
    std::map<std::string, Device> devices;

    CardGuestLobby& join(const std::string& id, const std::string& name, bool spectate = false) {
        Device& device = devices[id];
        if (!device.progress) {
            device.progress = std::make_unique<ProgressStore>(*device.prefs, clock, QTimeZone::utc());
            BigTwoServices s = services();
            s.cardGames = device.records.get();
            s.progress = device.progress.get();
            device.game = bigTwoTableGame(s);
        }
        auto& made = lobbies[id];
        made.reset();
        CardGuestServices s;
        s.games = [&device](CardGameKind kind) { return kind == CardGameKind::bigTwo ? &device.game : nullptr; };
        s.scheduler = &clock;
        made = std::make_unique<CardGuestLobby>(hub->addGuest(id), "host", name, spectate,
                                                CardTableHint{CardGameKind::bigTwo, "quick"}, s);
        made->sendJoin();
        clock.runDue();
        return *made;
    }
};

TEST_F(BigTwoEvening, AMatchOfThreeRoundsWithAWatcherADropAndALeaverAgreesEverywhere) {
    CardTableHost& table = open("Ann");
    join("bo", "Bo");
    join("cy", "Cy");
    join("dee", "Dee");
    table.start();
    clock.runDue();
    join("wes", "Wes", true);
    ASSERT_NE(guestTable("wes"), nullptr);
    EXPECT_TRUE(guestTable("wes")->isWatching());
    std::vector<std::int64_t> winners;
    const auto settled = [&] { return hostTable().settlement().has_value(); };
    const auto finishRound = [&] {
        ASSERT_TRUE(driveUntil(settled));
        clock.runDue();
        winners.push_back(*hostTable().game().winner);
    };

    // Round 1: Bo's connection drops, a computer player plays on for him,
    // and his device comes back for his seat.
    ASSERT_TRUE(driveUntil([&] { return hostTable().game().plays >= 5 || settled(); }));
    ASSERT_FALSE(settled());
    hub->link("bo")->disconnect();
    clock.runDue();
    EXPECT_TRUE(hostTable().net().seatIsBotFlags()[1]);
    const std::int64_t during = hostTable().game().plays;
    ASSERT_TRUE(driveUntil([&] { return hostTable().game().plays >= during + 2 || settled(); }));
    join("bo", "Bo");
    EXPECT_EQ(seatOf("bo"), 1);
    finishRound();

    // Round 2: Dee leaves for good; a computer player finishes for her.
    hostTable().startRound();
    ASSERT_TRUE(driveUntil([&] { return hostTable().game().plays >= 3 || settled(); }));
    ASSERT_FALSE(settled());
    lobbies["dee"]->leave();
    clock.runDue();
    EXPECT_TRUE(hostTable().net().seatIsBotFlags()[3]);
    EXPECT_EQ(hostTable().names()[3], "Dee");
    finishRound();

    // Round 3.
    hostTable().startRound();
    finishRound();
    EXPECT_EQ(hostTable().round(), 3);

    // The points add up to nothing, and every device still at the table
    // shows the host's, from its own seat.
    const std::vector<std::int64_t>& scores = hostTable().scores();
    std::int64_t sum = 0;
    for (std::int64_t score : scores) sum += score;
    EXPECT_EQ(sum, 0);
    for (const auto& [id, seat] : std::vector<std::pair<std::string, std::size_t>>{{"bo", 1}, {"cy", 2}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(guestTable(id)->scores(), rotated(scores, seat));
        EXPECT_EQ(guestTable(id)->round(), 3);
        EXPECT_EQ(guestTable(id)->names(), rotated(hostTable().names(), seat));
    }
    EXPECT_EQ(guestTable("wes")->scores(), scores);

    // Each player's own records: one game per round finished at the table,
    // its wins, and its points.
    const auto wins = [&](std::int64_t seat) {
        return static_cast<std::int64_t>(std::count(winners.begin(), winners.end(), seat));
    };
    const CardGameRecord ann = cardGames.record(CardGameKind::bigTwo);
    EXPECT_EQ(ann.played, 3);
    EXPECT_EQ(ann.won, wins(0));
    EXPECT_EQ(ann.points, scores[0]);
    for (const auto& [id, seat] : std::vector<std::pair<std::string, std::int64_t>>{{"bo", 1}, {"cy", 2}}) {
        SCOPED_TRACE(id);
        const CardGameRecord record = devices[id].records->record(CardGameKind::bigTwo);
        EXPECT_EQ(record.played, 3);
        EXPECT_EQ(record.won, wins(seat));
        EXPECT_EQ(record.points, scores[static_cast<std::size_t>(seat)]);
    }
    EXPECT_EQ(devices["dee"].records->record(CardGameKind::bigTwo).played, 1);  // she left in round 2
    EXPECT_EQ(devices["wes"].records->record(CardGameKind::bigTwo).played, 0);
}

}  // namespace
}  // namespace zv::testing
