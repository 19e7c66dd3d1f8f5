// Hosted Shengji tables end to end over the loopback hub, through the
// card-table host and the guest lobbies, each device with its own stores:
// Ann hosts, Bo and Cy play from their own devices and Wes watches. A quick
// match played from its first deal to its end, on which every device agrees
// deal after deal, each player counting each deal once and writing its own
// replay log; a guest whose connection drops while it buries; a hosted match
// reopened from its saved game.

#include "ShengjiTableHarness.h"

namespace zv::testing {
namespace shengji_table_test {

using namespace shengji_table_harness;
using shengji::ReplayDeal;
using shengji::ReplayEvent;

// A seat of the host's table as a device at `viewer` numbers it.
std::int64_t seen(std::int64_t seat, std::int64_t viewer) { return (seat - viewer + 4) % 4; }

// The deal replayed through the rules from its logged deck: the stock dealt
// out, then every event applied in order, each one the rules must accept.
std::optional<ShengjiGame> replayed(const ReplayDeal& deal) {
    if (!deal.deck || deal.deck->size() != shengji::shengjiDeck().size()) {
        ADD_FAILURE() << "deal " << deal.dealNumber << " has no whole deck";
        return std::nullopt;
    }
    std::optional<ShengjiGame> game = ShengjiGame::init(*deal.deck, deal.teamLevel, deal.banker, deal.fallbackSeat);
    if (!game) {
        ADD_FAILURE() << "deal " << deal.dealNumber << " does not begin";
        return std::nullopt;
    }
    while (game->dealNextCard()) {
    }
    std::size_t index = 0;
    for (const ReplayEvent& event : deal.events) {
        SCOPED_TRACE("event " + std::to_string(index++));
        switch (event.type) {
            case ReplayEvent::Type::declare: EXPECT_TRUE(game->declare(event.declaration)); break;
            case ReplayEvent::Type::finishDeclaring: EXPECT_TRUE(game->finishDeclaring()); break;
            case ReplayEvent::Type::chooseTrump: EXPECT_TRUE(game->chooseTrump(event.trump)); break;
            case ReplayEvent::Type::bury: EXPECT_TRUE(game->bury(event.buried)); break;
            case ReplayEvent::Type::play: {
                EXPECT_EQ(game->turn, event.play.seat);
                const std::size_t tricks = game->tricks.size();
                EXPECT_EQ(game->play(event.play.cards).kind, shengji::ShengjiPlayResult::Kind::accepted);
                // The play that completes a trick carries its winner and points.
                if (game->tricks.size() > tricks) {
                    EXPECT_EQ(event.play.winner, game->tricks.back().winner);
                    EXPECT_EQ(event.play.points, game->tricks.back().points);
                } else {
                    EXPECT_FALSE(event.play.winner);
                }
                break;
            }
        }
    }
    return game;
}

// The events of a deal without its declarations, and its declarations alone.
std::vector<ReplayEvent> withoutDeclarations(const std::vector<ReplayEvent>& events) {
    std::vector<ReplayEvent> out;
    for (const ReplayEvent& e : events)
        if (e.type != ReplayEvent::Type::declare) out.push_back(e);
    return out;
}
std::vector<shengji::ShengjiDeclaration> declarationsOf(const std::vector<ReplayEvent>& events) {
    std::vector<shengji::ShengjiDeclaration> out;
    for (const ReplayEvent& e : events)
        if (e.type == ReplayEvent::Type::declare) out.push_back(e.declaration);
    return out;
}

// The host's events as the device at `viewer` records them: seats turned,
// the bottom's cards known only to the banker.
std::vector<ReplayEvent> asSeenFrom(std::vector<ReplayEvent> events, std::int64_t viewer, std::int64_t banker) {
    for (ReplayEvent& e : events) {
        switch (e.type) {
            case ReplayEvent::Type::declare: e.declaration.seat = seen(e.declaration.seat, viewer); break;
            case ReplayEvent::Type::bury:
                if (banker != viewer) e.buried.clear();
                break;
            case ReplayEvent::Type::play:
                e.play.seat = seen(e.play.seat, viewer);
                if (e.play.winner) e.play.winner = seen(*e.play.winner, viewer);
                break;
            default: break;
        }
    }
    return events;
}

// Whether `part` holds some of `whole`'s entries, in the same order.
template <class T>
bool isSubsequence(const std::vector<T>& part, const std::vector<T>& whole) {
    auto at = whole.begin();
    for (const T& entry : part) {
        at = std::find(at, whole.end(), entry);
        if (at == whole.end()) return false;
        ++at;
    }
    return true;
}

// The strong-side deal (ShengjiHostHarness.h) turned so that seats 1 and 3
// hold the strength, each hand in an order of its own for deal `n` (a full
// log tells deals apart by their decks).
Hands bosSide(int n) {
    const Hands strong = strongSideDeal();
    Hands hands{strong[3], strong[0], strong[1], strong[2]};
    SeededGenerator order(static_cast<std::uint64_t>(n));
    for (auto& hand : hands) shuffleSystem(hand, [&order] { return order.next(); });
    return hands;
}

std::string text(const ShengjiReplay& log) { return log.jsonData(false).value_or("unencodable"); }

struct ShengjiTableTest : ShengjiTableHarness {
    // What the host's table showed at the end of one deal.
    struct DealSeen {
        ShengjiGame game;  // the whole deal, finished
        std::array<std::vector<Card>, 4> handsAtPlay;  // each seat's hand as trick play began
    };
};

TEST_F(ShengjiTableTest, TwoGuestsJoinTheLobbyAndGetTheirTablesWhenItStarts) {
    dealFirst(hostDeal(), isPlainNoSpade);
    ASSERT_NO_FATAL_FAILURE(startWith({{"bo", "Bo"}, {"cy", "Cy"}}));
    EXPECT_EQ(seatOf("bo"), 1);
    EXPECT_EQ(seatOf("cy"), 2);
    EXPECT_EQ(hostTable().names()[0], "Ann");
    EXPECT_TRUE(hostTable().net().seatIsBotFlags()[3]);
    ASSERT_TRUE(driveUntil([&] { return hostTable().game().dealt >= 8; }));
    expectEveryoneAgrees();
    EXPECT_EQ(guestTable("bo")->names()[0], "Bo");
    EXPECT_EQ(guestTable("bo")->game().hands[0].size(), 2u);
    EXPECT_EQ(hostTable().game().hands[0], cards("2h 2h"));
    EXPECT_EQ(guestTable("cy")->game().hands[0].front(), card("As"));
}

TEST_F(ShengjiTableTest, AQuickMatchFromItsFirstDealHasEveryDeviceAgreeingCountingAndLoggingEachDealOnce) {
    for (const std::string id : {"host", "bo", "cy", "wes"}) device(id).settings.setRecordGames(true);
    declarers = {"host", "bo"};
    // The first deal favours Ann and Cy's side, the later ones Bo's, so that
    // each side wins deals and the match ends soon.
    const Hands strong = strongSideDeal();
    dealFirst(strong);
    CardTableHost& table = open("Ann");
    table.setTableName("Friday");
    guest("bo", "Bo");
    guest("cy", "Cy");
    EXPECT_EQ(table.guestSlots(),
              (std::vector<CardTableHost::GuestSlot>{{1, "bo", "Bo"}, {2, "cy", "Cy"}}));
    table.start();
    clock.runDue();
    ASSERT_NE(host->session(), nullptr);
    guest("wes", "Wes", /*spectate*/ true);

    // Bo and Cy sit where they joined, the computer at seat 3; Wes watches
    // the first deal from its start.
    ASSERT_EQ(seatOf("bo"), 1);
    ASSERT_EQ(seatOf("cy"), 2);
    EXPECT_EQ(seatOf("wes"), -1);
    EXPECT_EQ(hostTable().net().watchers(), std::vector<std::string>{"wes"});
    EXPECT_EQ(hostTable().net().seatIsBotFlags(), (std::vector<bool>{false, false, false, true}));
    const std::vector<std::string> names = hostTable().names();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    ASSERT_NE(guestTable("wes"), nullptr);
    EXPECT_TRUE(guestTable("wes")->isWatching());
    EXPECT_EQ(hostTable().game().phase, ShengjiPhase::dealing);
    EXPECT_LT(hostTable().game().dealt, 4);
    expectEveryoneAgrees();

    const std::map<std::string, std::int64_t> seats{{"host", 0}, {"bo", 1}, {"cy", 2}};
    std::map<std::string, CardGameRecord> records;
    std::vector<DealSeen> deals;
    for (int deal = 1; deal <= 20 && !hostTable().matchWinner(); ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        ASSERT_EQ(hostTable().dealNumber(), deal);
        // Each seat's hand as trick play begins, before anybody plays.
        std::optional<std::array<std::vector<Card>, 4>> atPlay;
        onStep = [&] {
            const ShengjiGame& g = hostTable().game();
            if (atPlay || g.phase != ShengjiPhase::playing) return;
            EXPECT_TRUE(g.plays.empty() && g.tricks.empty());
            atPlay = g.hands;
        };
        ASSERT_TRUE(driveUntil([&] { return atPlay.has_value(); }));
        expectEveryoneAgrees();
        // Each log grows on its device but reaches its file only at deal ends.
        for (const auto& [id, seat] : seats) {
            const ShengjiSession* mine = id == "host" ? &hostTable() : guestTable(id);
            ASSERT_TRUE(mine->recorder()) << id;
            const ShengjiReplay& log = mine->recorder()->log();
            EXPECT_EQ(log.deals.size(), static_cast<std::size_t>(deal)) << id;
            const std::optional<ShengjiReplay> stored = loadShengji(device(id).replays, log.id);
            EXPECT_EQ(stored ? stored->deals.size() : 0u, static_cast<std::size_t>(deal - 1)) << id;
        }
        // The host keeps the hosted match among its saved games; guests save nothing.
        const std::optional<SavedCardGame> entry = hostDevice().saved.game(CardGameKind::shengji);
        ASSERT_TRUE(entry);
        EXPECT_TRUE(entry->hosted);
        EXPECT_EQ(entry->tableName, "Friday");
        EXPECT_EQ(entry->humanSeats, (std::map<int, std::string>{{1, "Bo"}, {2, "Cy"}}));
        EXPECT_EQ(entry->humanPeers, (std::map<int, std::string>{{1, "bo"}, {2, "cy"}}));
        for (const std::string id : {"bo", "cy", "wes"}) EXPECT_TRUE(device(id).saved.games().empty()) << id;
        ASSERT_TRUE(driveUntil([&] { return settled(); }));
        onStep = nullptr;
        expectEveryoneAgrees();
        const ShengjiGame& g = hostTable().game();
        ASSERT_TRUE(g.outcome);
        deals.push_back({g, *atPlay});

        // Each player counted the deal once, from its own side; Wes nothing.
        for (const auto& [id, seat] : seats) {
            const bool won = g.outcome->winningTeam == seat % 2;
            records[id] = records[id].adding(won, won ? g.outcome->levelsGained : -g.outcome->levelsGained);
            EXPECT_EQ(device(id).record(), records[id]) << id;
        }
        EXPECT_EQ(device("wes").record(), CardGameRecord{});
        EXPECT_EQ(guestTable("wes")->dealsWon(), 0);
        if (hostTable().matchWinner()) break;
        hostDevice().decks.push_back(deckFor(bosSide(deal), g.outcome->nextBanker));
        hostTable().startNextDeal();
        clock.runDue();
        expectEveryoneAgrees();
    }
    ASSERT_TRUE(hostTable().matchWinner()) << "no winner after " << deals.size() << " deals";
    const std::int64_t winner = *hostTable().matchWinner();
    // Showing the summary longer counts nothing more.
    clock.advance(30);
    expectEveryoneAgrees();
    for (const auto& [id, seat] : seats) {
        EXPECT_EQ(device(id).record(), records[id]) << id;
        EXPECT_EQ(device(id).record().played, static_cast<std::int64_t>(deals.size())) << id;
    }
    // A won match is no longer offered for resuming.
    EXPECT_FALSE(hostDevice().saved.game(CardGameKind::shengji));
    EXPECT_EQ(guestTable("bo")->dealsWon(), records["bo"].won);
    EXPECT_EQ(guestTable("cy")->dealsWon(), records["cy"].won);

    // The host's log, read back from its own store, replays through the
    // rules to the outcome of every deal as the host saw it.
    {
        SCOPED_TRACE("the host's log");
        const std::vector<ShengjiReplay> logs = hostDevice().logs();
        ASSERT_EQ(logs.size(), 1u);
        const ShengjiReplay& log = logs.front();
        ASSERT_TRUE(hostTable().recorder());
        EXPECT_EQ(text(log), text(hostTable().recorder()->log()));
        EXPECT_FALSE(log.partial);
        EXPECT_FALSE(log.resumed);
        EXPECT_TRUE(log.finished);
        EXPECT_EQ(log.goal, "quick");
        EXPECT_EQ(log.humanSeat, 0);
        EXPECT_EQ(log.names, hostTable().names());
        EXPECT_EQ(log.matchWinner, winner);
        EXPECT_EQ(log.finalLevels, deals.back().game.outcome->teamLevel);
        ASSERT_EQ(log.deals.size(), deals.size());
        for (std::size_t i = 0; i < deals.size(); ++i) {
            SCOPED_TRACE("deal " + std::to_string(i + 1));
            const ReplayDeal& deal = log.deals[i];
            const ShengjiGame& truth = deals[i].game;
            EXPECT_EQ(deal.dealNumber, static_cast<std::int64_t>(i + 1));
            EXPECT_EQ(deal.teamLevel, truth.teamLevel);
            EXPECT_EQ(deal.outcome, truth.outcome);
            EXPECT_FALSE(deal.myHand);
            const std::optional<ShengjiGame> again = replayed(deal);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->phase, ShengjiPhase::finished);
            EXPECT_EQ(again->outcome, truth.outcome);
            EXPECT_EQ(again->bankerSeat, truth.bankerSeat);
            EXPECT_EQ(again->trump, truth.trump);
            EXPECT_EQ(again->declaration, truth.declaration);
            EXPECT_EQ(again->bottom, truth.bottom);
            EXPECT_EQ(again->tricks, truth.tricks);
        }
    }

    // Each guest wrote a partial log of what it saw, from its own seat.
    for (const std::string id : {"bo", "cy"}) {
        SCOPED_TRACE(id + "'s log");
        const std::int64_t seat = seats.at(id);
        const std::vector<ShengjiReplay> logs = device(id).logs();
        ASSERT_EQ(logs.size(), 1u);
        const ShengjiReplay& log = logs.front();
        ASSERT_TRUE(guestTable(id)->recorder());
        EXPECT_EQ(text(log), text(guestTable(id)->recorder()->log()));
        EXPECT_TRUE(log.partial);
        EXPECT_FALSE(log.resumed);
        EXPECT_TRUE(log.finished);
        EXPECT_EQ(log.names, rotated(hostTable().names(), static_cast<std::size_t>(seat)));
        EXPECT_EQ(log.matchWinner, seat % 2 == 1 ? 1 - winner : winner);
        ASSERT_EQ(log.deals.size(), deals.size());
        const ShengjiReplay hostLog = hostDevice().logs().front();
        for (std::size_t i = 0; i < deals.size(); ++i) {
            SCOPED_TRACE("deal " + std::to_string(i + 1));
            const ReplayDeal& deal = log.deals[i];
            const ShengjiGame& truth = deals[i].game;
            const std::int64_t banker = *truth.bankerSeat;
            EXPECT_EQ(deal.dealNumber, static_cast<std::int64_t>(i + 1));
            EXPECT_FALSE(deal.deck);
            EXPECT_EQ(deal.outcome, truth.redacted(seat, false).outcome);
            // Its hand as trick play began, and the bottom as the deal's end showed it.
            EXPECT_EQ(deal.myHand, deals[i].handsAtPlay[static_cast<std::size_t>(seat)]);
            EXPECT_EQ(deal.bottom, truth.bottom);
            EXPECT_EQ(deal.banker, i == 0 ? std::nullopt : std::optional(seen(banker, seat)));
            const std::vector<ReplayEvent> expected = asSeenFrom(hostLog.deals[i].events, seat, banker);
            EXPECT_EQ(withoutDeclarations(deal.events), withoutDeclarations(expected));
            // Every declaration the guest saw stood at the host, the last one last.
            const auto mine = declarationsOf(deal.events);
            const auto all = declarationsOf(expected);
            EXPECT_TRUE(isSubsequence(mine, all));
            ASSERT_EQ(mine.empty(), all.empty());
            if (!all.empty()) {
                EXPECT_EQ(mine.back(), all.back());
            }
        }
    }

    // Wes recorded nothing.
    EXPECT_FALSE(guestTable("wes")->recorder());
    EXPECT_TRUE(device("wes").logs().empty());
}

TEST_F(ShengjiTableTest, AGuestDroppingWhileItBuriesIsReplacedAtOnceAndReclaimsItsSeatThatANewcomerIsRefused) {
    // Ann hosts, Bo, Cy and Eve fill the other seats. Only Bo can declare:
    // his first card is the 2♥, the other 2s lie in the kitty, and each
    // joker pair is split.
    declarers = {"bo"};
    dealFirst({cards("sj"), cards("2h sj"), cards("bj"), cards("bj")});
    ASSERT_NO_FATAL_FAILURE(startWith({{"bo", "Bo"}, {"cy", "Cy"}, {"eve", "Eve"}}));
    ASSERT_EQ(seatOf("bo"), 1);
    ASSERT_EQ(seatOf("cy"), 2);
    ASSERT_EQ(seatOf("eve"), 3);
    EXPECT_EQ(hostTable().net().seatIsBotFlags(), (std::vector<bool>{false, false, false, false}));

    // Bo declares from his device and is the banker; then he does nothing
    // more, and his bury turn begins on the host's remote clock.
    ASSERT_TRUE(driveUntil([&] { return hostTable().game().declaration.has_value(); }));
    EXPECT_EQ(hostTable().game().declaration->seat, 1);
    passive = {"bo"};
    ASSERT_TRUE(driveUntil([&] { return hostTable().game().phase == ShengjiPhase::kitty; }));
    clock.runDue();
    ASSERT_EQ(hostTable().game().bankerSeat, 1);
    ASSERT_TRUE(guestTable("bo")->isHumanToBury());
    TurnClock& remote = hostTable().net().remoteClock();
    ASSERT_TRUE(remote.isRunning());
    const double deadline = *remote.deadline();
    EXPECT_GE(deadline - clock.now(), ShengjiSession::kBurySeconds);
    expectEveryoneAgrees();

    // Bo's connection drops: the computer takes his seat, under his name,
    // and buries after its think pause instead of waiting for his clock.
    const double droppedAt = clock.now();
    drop("bo");
    EXPECT_EQ(hostTable().net().seatIsBotFlags(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(hostTable().names()[1], "Bo");
    EXPECT_FALSE(remote.isRunning());
    ASSERT_EQ(hostTable().net().vacated().count(1), 1u);
    EXPECT_EQ(hostTable().net().vacated().at(1).name, "Bo");
    EXPECT_EQ(hostTable().net().vacated().at(1).peer, "bo");
    EXPECT_EQ(hostTable().game().phase, ShengjiPhase::kitty);
    ASSERT_TRUE(runUntil([&] { return hostTable().game().phase != ShengjiPhase::kitty; }));
    EXPECT_LT(clock.now() - droppedAt, 1.0);
    EXPECT_EQ(hostTable().game().phase, ShengjiPhase::playing);
    EXPECT_EQ(hostTable().game().bottom.size(), shengji::kKittySize);
    EXPECT_EQ(hostTable().game().turn, 1);
    expectEveryoneAgrees();
    EXPECT_EQ(guestTable("cy")->seatIsBot(), (std::vector<bool>{false, false, false, true}));

    // Dee arrives while the seat is kept for Bo: the host refuses her and
    // announces no free seat, only a kept one; the table goes on.
    RawPeer& dee = raw("dee");
    dee.join("Dee");
    clock.runDue();
    EXPECT_EQ(dee.reasons(), std::vector<std::string>{std::string(kTableFullReason)});
    EXPECT_TRUE(dee.heardOf<net::CardState>().empty());
    EXPECT_EQ(seatOf("dee"), -1);
    EXPECT_TRUE(hostTable().net().watchers().empty());
    EXPECT_EQ(host->lastInfo().at("bots"), "0");
    EXPECT_EQ(host->lastInfo().at("vacant"), "1");
    EXPECT_EQ(hostTable().names()[1], "Bo");
    ASSERT_TRUE(driveUntil([&] { return hostTable().game().tricks.size() >= 2; }));
    expectEveryoneAgrees();

    // Bo comes back within the 90 s, to his own seat under his name, and
    // plays on to the deal's end.
    EXPECT_LT(clock.now() - droppedAt, kSeatReservedSeconds);
    passive.clear();
    guest("bo", "Bo");
    ASSERT_EQ(seatOf("bo"), 1);
    EXPECT_EQ(hostTable().names()[1], "Bo");
    EXPECT_EQ(hostTable().net().seatIsBotFlags(), (std::vector<bool>{false, false, false, false}));
    ASSERT_NE(guestTable("bo"), nullptr);
    expectEveryoneAgrees();
    EXPECT_EQ(guestTable("bo")->names()[0], "Bo");
    ASSERT_TRUE(driveUntil([&] { return settled(); }));
    expectEveryoneAgrees();
    ASSERT_TRUE(hostTable().game().outcome);
    const auto& outcome = *hostTable().game().outcome;
    for (const auto& [id, seat] : std::map<std::string, std::int64_t>{{"host", 0}, {"bo", 1}, {"cy", 2}, {"eve", 3}}) {
        const bool won = outcome.winningTeam == seat % 2;
        EXPECT_EQ(device(id).record(), CardGameRecord{}.adding(won, won ? outcome.levelsGained : -outcome.levelsGained))
            << id;
    }
    EXPECT_EQ(guestTable("bo")->dealsWon(), outcome.winningTeam == 1 ? 1 : 0);
}

TEST_F(ShengjiTableTest, AHostedMatchReopenedFromItsSavedGameGoesOnWhereItStoppedAndSettlesOnce) {
    for (const std::string id : {"host", "bo", "cy"}) device(id).settings.setRecordGames(true);
    ASSERT_NO_FATAL_FAILURE(startWith({{"bo", "Bo"}, {"cy", "Cy"}}));
    // Stopped in the middle of a trick, a few tricks into the first deal.
    ASSERT_TRUE(driveUntil([&] {
        const ShengjiGame& g = hostTable().game();
        return g.phase == ShengjiPhase::playing && g.tricks.size() >= 3 && g.plays.size() == 2;
    }));
    clock.runDue();
    const ShengjiGame stopped = hostTable().game();
    const std::string where = dumped(stopped);
    const std::vector<std::string> names = hostTable().names();
    ASSERT_TRUE(hostTable().recorder());
    const std::string logId = hostTable().recorder()->log().id;
    std::optional<SavedCardGame> entry = hostDevice().saved.game(CardGameKind::shengji);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->hosted);
    EXPECT_EQ(entry->goal, "quick");
    EXPECT_EQ(entry->humanSeats, (std::map<int, std::string>{{1, "Bo"}, {2, "Cy"}}));
    EXPECT_EQ(entry->humanPeers, (std::map<int, std::string>{{1, "bo"}, {2, "cy"}}));
    host->close();
    clock.advance(1);
    for (const std::string id : {"host", "bo", "cy"}) EXPECT_EQ(device(id).record().played, 0) << id;

    // The host's program starts again and reopens the table where it stopped.
    const auto reopen = [&] {
        reopenHub();
        CardTableHost& table = open("Ann");
        return table.resumeSaved(SavedCardTable{CardGameKind::shengji, entry->seatNames, entry->humanSeats,
                                                entry->humanPeers, entry->payload});
    };
    ASSERT_TRUE(reopen());
    EXPECT_EQ(dumped(hostTable().game()), where);
    EXPECT_EQ(hostTable().names(), names);
    EXPECT_EQ(hostTable().net().seatIsBotFlags(), (std::vector<bool>{false, true, true, true}));
    // Bo and Cy come back to their own seats before anyone moves for them.
    guest("bo", "Bo");
    guest("cy", "Cy");
    EXPECT_EQ(seatOf("bo"), 1);
    EXPECT_EQ(seatOf("cy"), 2);
    EXPECT_EQ(hostTable().names(), names);
    EXPECT_EQ(dumped(hostTable().game()), where);
    expectEveryoneAgrees();

    ASSERT_TRUE(driveUntil([&] { return settled(); }));
    expectEveryoneAgrees();
    ASSERT_TRUE(hostTable().game().outcome);
    const ShengjiGame finished = hostTable().game();
    const auto& outcome = *finished.outcome;
    const std::map<std::string, std::int64_t> seats{{"host", 0}, {"bo", 1}, {"cy", 2}};
    std::map<std::string, CardGameRecord> records;
    for (const auto& [id, seat] : seats) {
        const bool won = outcome.winningTeam == seat % 2;
        records[id] = CardGameRecord{}.adding(won, won ? outcome.levelsGained : -outcome.levelsGained);
        EXPECT_EQ(device(id).record(), records[id]) << id;
    }
    hostTable().start();
    clock.advance(60);
    for (const auto& [id, seat] : seats) EXPECT_EQ(device(id).record(), records[id]) << id;

    // The host's log went on in the same deal and replays to its outcome.
    {
        SCOPED_TRACE("the host's log");
        ASSERT_TRUE(hostTable().recorder());
        EXPECT_EQ(hostTable().recorder()->log().id, logId);
        const std::optional<ShengjiReplay> log = loadShengji(hostDevice().replays, logId);
        ASSERT_TRUE(log);
        EXPECT_FALSE(log->resumed);
        ASSERT_EQ(log->deals.size(), 1u);
        EXPECT_EQ(log->deals.front().outcome, outcome);
        const std::optional<ShengjiGame> again = replayed(log->deals.front());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->outcome, outcome);
        EXPECT_EQ(again->tricks, finished.tricks);
        EXPECT_EQ(hostDevice().logs().size(), 1u);
    }
    // A guest's table from the reopening on is a log of its own, joined late:
    // its hand as trick play began is its hand as it came back followed by
    // what it had played.
    for (const auto& [id, seat] : seats) {
        if (id == "host") continue;
        SCOPED_TRACE(id + "'s log");
        ASSERT_TRUE(guestTable(id)->recorder());
        const ShengjiReplay& log = guestTable(id)->recorder()->log();
        EXPECT_TRUE(log.partial);
        EXPECT_TRUE(log.resumed);
        ASSERT_EQ(log.deals.size(), 1u);
        EXPECT_EQ(log.deals.front().outcome, finished.redacted(seat, false).outcome);
        std::vector<Card> hand = stopped.hands[static_cast<std::size_t>(seat)];
        std::vector<shengji::SJRules::Play> plays;
        for (const auto& trick : stopped.tricks) plays.insert(plays.end(), trick.plays.begin(), trick.plays.end());
        plays.insert(plays.end(), stopped.plays.begin(), stopped.plays.end());
        for (const auto& play : plays) {
            if (play.seat == seat) hand.insert(hand.end(), play.cards.begin(), play.cards.end());
        }
        EXPECT_EQ(log.deals.front().myHand, hand);
        EXPECT_EQ(device(id).logs().size(), 2u);
    }

    // Reopened once more while the summary shows: shown again, counted by
    // nobody again; the next deal is dealt to everyone.
    entry = hostDevice().saved.game(CardGameKind::shengji);
    ASSERT_TRUE(entry);
    host->close();
    clock.advance(1);
    ASSERT_TRUE(reopen());
    guest("bo", "Bo");
    guest("cy", "Cy");
    clock.advance(60);
    EXPECT_EQ(seatOf("bo"), 1);
    EXPECT_EQ(seatOf("cy"), 2);
    EXPECT_TRUE(hostTable().hasSettlement());
    EXPECT_EQ(dumped(hostTable().game()), dumped(finished));
    expectEveryoneAgrees();
    for (const auto& [id, seat] : seats) EXPECT_EQ(device(id).record(), records[id]) << id;
    hostTable().startNextDeal();
    clock.runDue();
    EXPECT_EQ(hostTable().dealNumber(), 2);
    expectEveryoneAgrees();
    for (const auto& [id, seat] : seats) EXPECT_EQ(device(id).record(), records[id]) << id;
}

}  // namespace shengji_table_test
}  // namespace zv::testing
