// Hosted Twenty-One tables over the loopback hub: Ann hosts in the middle
// seat, guests on other devices mirror her table from their own seat, play
// with their own chips and keep their own records.
#include "BlackjackHarness.h"

#include "games/twentyone/BlackjackRoundView.h"

#include <limits>

namespace zv::testing {
namespace {

using twentyone::BlackjackAction;
using twentyone::BlackjackRound;
using twentyone::BlackjackSnapshot;
using BJStage = BlackjackSession::Stage;

// Seconds by which a clock is stopped short of a deadline to show that nothing has happened yet;
// advancing by the same amount again then reaches the deadline.
constexpr double kInstant = 1e-6;

// The host's session and a guest's session number the seats differently: each device shows its own
// person at index 1. With Bo in the host's seat 2, the host's names {Cy, Ann, Bo} become {Ann, Bo,
// Cy} on his device, so per-seat lists must be turned before they are compared.
struct HostedTable : BlackjackHarness {
    // The guest's table shows the host's, turned to the guest's seat.
    void expectGuestAgrees(const std::string& id) {
        // The ASSERT checks below leave only this helper when they fail, and the calling test goes
        // on; the trace tells which guest a failure belongs to.
        SCOPED_TRACE(id);
        BlackjackSession* mine = guestTable(id);
        ASSERT_NE(mine, nullptr);
        const BlackjackSession& table = hostTable();
        // This is the guest's seat as the host's session counts it. It is the amount the host's
        // lists are turned by, and also the index of the guest's results on the host.
        const std::int64_t seat = sessionSeatOf(id);
        EXPECT_EQ(mine->stage(), table.stage());
        EXPECT_EQ(mine->roundNumber(), table.roundNumber());
        EXPECT_EQ(mine->names(), twentyone::rotatedForSeat(table.names(), seat));
        EXPECT_EQ(mine->dealerShown(), table.dealerShown());
        EXPECT_EQ(mine->cardsLeft(), table.cardsLeft());
        // Both sides must agree on whether there is a round at all before either optional is read;
        // with none on either side there is nothing more to compare.
        ASSERT_EQ(mine->round().has_value(), table.round().has_value());
        if (!table.round()) return;
        EXPECT_EQ(mine->round()->seats, twentyone::rotatedForSeat(table.round()->seats, seat));
        EXPECT_EQ(mine->round()->phase.kind, table.round()->phase.kind);
        // While the hole card is hidden the dealer's hands must differ: the guest gets the real
        // first card and a placeholder for the second, so the hidden card does not travel to its
        // device. Once it is shown, the whole hand has to match.
        if (table.round()->holeHidden) {
            ASSERT_EQ(mine->round()->dealer.size(), 2u);
            EXPECT_EQ(mine->round()->dealer[0], table.round()->dealer[0]);
            EXPECT_EQ(mine->round()->dealer[1], twentyone::kPlaceholderCard);
        } else {
            EXPECT_EQ(mine->round()->dealer, table.round()->dealer);
        }
        if (table.stage() == BJStage::settled) {
            // Results are checked only after settlement. The guest's own results() corresponds to
            // one entry of the host's list, picked by the guest's seat on the host.
            EXPECT_EQ(mine->results(), table.resultsBySeat()[static_cast<std::size_t>(seat)]);
        }
    }

    // Sends a raw action to the host as the peer's `cardAction`.
    static void act(RawPeer& peer, const BlackjackAction& action) {
        // A raw peer has no session of its own, so the action is encoded here and goes straight to
        // the host without the checks a guest's session would make first.
        peer.say(NetMessage{net::CardAction{*twentyone::encodeAction(action)}});
    }
};

TEST_F(HostedTable, TwoGuestsPlayManyRoundsAndEveryDeviceAgreesOnHandsChipsRecordsAndXP) {
    // Makes playAsPerson accept insurance whenever it is offered, so side bets also flow into the
    // nets and chips compared below.
    takeInsurance = true;
    open("Ann");
    guest("bo", "Bo");
    guest("cy", "Cy");
    host->start();
    clock.runDue();
    // Table seats 0, 1 and 2 map to session seats 1, 2 and 0. Ann as host is in the middle, Bo in
    // table seat 1 comes to index 2 and Cy in table seat 2 to index 0, which gives the order of
    // names below.
    ASSERT_EQ(seatOf("bo"), 1);
    ASSERT_EQ(seatOf("cy"), 2);
    EXPECT_EQ(hostTable().names(), (std::vector<std::string>{"Cy", "Ann", "Bo"}));
    EXPECT_EQ(hostTable().seatIsBot(), (std::vector<bool>{false, false, false}));
    ASSERT_NE(guestTable("bo"), nullptr);
    EXPECT_EQ(guestTable("bo")->names(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    EXPECT_EQ(guestTable("cy")->names(), (std::vector<std::string>{"Bo", "Cy", "Ann"}));

    // Expected chips, kept independently of the devices and moved only by the host's net for each
    // seat. A refill by playAsPerson would not appear here, so the comparison needs everyone to
    // stay solvent for all the rounds.
    std::map<std::string, std::int64_t> chips{{"host", 1000}, {"bo", 1000}, {"cy", 1000}};
    std::map<std::string, std::int64_t> wins;
    const std::map<std::string, std::int64_t> seats{{"host", 1}, {"bo", sessionSeatOf("bo")}, {"cy", sessionSeatOf("cy")}};
    constexpr std::int64_t kRounds = 40;
    for (std::int64_t number = 1; number <= kRounds; ++number) {
        SCOPED_TRACE(number);
        // Mid-round, every guest sees the host's table with the hole card masked.
        ASSERT_TRUE(driveUntil([&] {
            return hostTable().roundNumber() == number && hostTable().stage() != BJStage::settled &&
                   hostTable().stage() != BJStage::betting;
        }));
        // Delivers what the host has just sent before the tables are compared. Steps that are due
        // may also carry the round to its end; the comparison is then left to the one after
        // settlement.
        clock.runDue();
        if (hostTable().stage() != BJStage::settled) {
            expectGuestAgrees("bo");
            expectGuestAgrees("cy");
        }
        ASSERT_TRUE(driveToSettled(number));
        for (const auto& [who, seat] : seats) {
            const std::int64_t net = hostTable().round()->seatNet(seat);
            chips[who] += net;
            // Adds one for a positive net. A push or a loss adds nothing, in line with how the
            // records count wins.
            wins[who] += net > 0;
        }
        expectGuestAgrees("bo");
        expectGuestAgrees("cy");
        EXPECT_EQ(me.chips.chips(), chips["host"]);
        EXPECT_EQ(devices["bo"]->chips.chips(), chips["bo"]);
        EXPECT_EQ(devices["cy"]->chips.chips(), chips["cy"]);
        // Settlement has to hand back or use up the whole stake; anything left here would be chips
        // missing from the balances checked above.
        EXPECT_EQ(hostTable().staked(), 0);
        EXPECT_EQ(guestTable("bo")->staked(), 0);
    }
    for (const auto& [who, device] : std::map<std::string, BlackjackDevice*>{
             {"host", &me}, {"bo", devices["bo"].get()}, {"cy", devices["cy"].get()}}) {
        SCOPED_TRACE(who);
        // Each device puts a stake on each round, because step() bets for the host and for the
        // guests in lobbies. That is why played equals the number of rounds for all three.
        EXPECT_EQ(device->record().played, kRounds);
        EXPECT_EQ(device->record().won, wins[who]);
        EXPECT_EQ(device->record().points, chips[who] - 1000);
        // A win pays 10 XP and any other played round 3, with mission rewards on top. With 15 wins
        // in 40 rounds that would be 150 + 75 = 225 before missions.
        EXPECT_EQ(device->progress.xp(), 10 * wins[who] + 3 * (kRounds - wins[who]) + device->missionXP());
    }
    // The host keeps one replay of the table; guests keep none.
    const auto logs = twentyone::listBlackjack(replays);
    // All devices share the fixture's replay store, so a guest that saved its own log would show
    // up here as a second entry. The single log holds the rounds of the whole table, not one log
    // for each round.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].rounds.size(), static_cast<std::size_t>(kRounds));
}

TEST_F(HostedTable, TheCountdownDealsWithoutAGuestWhoDoesNotBet) {
    open("Ann");
    guest("bo", "Bo");
    host->start();
    clock.runDue();
    // The test moves the clock by hand and avoids driveUntil, whose steps would place Bo's bet for
    // him.
    BlackjackSession& bo = *guestTable("bo");
    hostTable().placeBet();
    clock.runDue();
    // The device's clock setting is 20 seconds, and the countdown is running once the host has bet
    // while the guest has not.
    ASSERT_EQ(hostTable().secondsLeft(), std::optional<std::int64_t>(20));
    EXPECT_EQ(bo.secondsLeft(), std::optional<std::int64_t>(20));
    for (std::int64_t left = 19; left >= 1; --left) {
        clock.advance(1);
        EXPECT_EQ(hostTable().secondsLeft(), std::optional<std::int64_t>(left));
        EXPECT_EQ(bo.secondsLeft(), std::optional<std::int64_t>(left));
    }
    // At one second left betting is still open; the twentieth second is what starts the deal.
    EXPECT_EQ(hostTable().stage(), BJStage::betting);
    clock.advance(1);
    EXPECT_EQ(hostTable().stage(), BJStage::dealing);
    EXPECT_FALSE(hostTable().secondsLeft().has_value());
    // Zero marks a seat that sits the round out. The same seat is index 2 in the host's wagers and
    // index 1 in Bo's own view.
    EXPECT_EQ(hostTable().round()->wagers[static_cast<std::size_t>(sessionSeatOf("bo"))], 0);
    EXPECT_EQ(bo.stage(), BJStage::dealing);
    EXPECT_EQ(bo.round()->wagers[1], 0);
}

// A guest's stake that reaches the host after the deal has begun is dropped
// there; the guest gets it back when that round settles, and the round it sat
// out is not counted as played.
TEST_F(HostedTable, AStakeTheHostDroppedComesBackQuietlyAndTheRoundDoesNotCount) {
    open("Ann");
    guest("bo", "Bo");
    host->start();
    clock.runDue();
    BlackjackSession& bo = *guestTable("bo");
    hostTable().placeBet();
    clock.runDue();
    // The countdown runs out; the guest presses Deal before hearing of it.
    bool pressed = false;
    // The handler runs inside the host's own change signal, before the loopback hub has delivered
    // the new stage to Bo, so his session still believes that betting is open. The flag keeps
    // later signals from pressing again.
    QObject::connect(&hostTable(), &BlackjackSession::changed, [&] {
        if (pressed || hostTable().stage() != BJStage::dealing) return;
        pressed = true;
        EXPECT_TRUE(bo.canDeal());
        bo.placeBet();
    });
    ASSERT_TRUE(runUntil([&] { return pressed; }));
    // The guest's stake leaves its chips at once, without waiting for the host's answer: 1000 - 25
    // = 975.
    EXPECT_EQ(devices["bo"]->chips.chips(), 975);
    EXPECT_EQ(bo.staked(), 25);
    // Nobody plays for Bo; the host stands on her own turns.
    ASSERT_TRUE(runUntil([&] {
        // runUntil only runs the clock, so the condition itself plays the host's part before it
        // tests the stage. driveUntil would not do here, since its steps would also act for Bo.
        if (hostTable().insuranceOffered()) hostTable().answerInsurance(false);
        if (hostTable().isMyTurn()) hostTable().humanAct(twentyone::BJAction::stand);
        return hostTable().stage() == BJStage::settled;
    }));
    clock.runDue();
    EXPECT_EQ(bo.stage(), BJStage::settled);
    // The stake returns in full, and the record and XP stay as they were on a new device: the
    // round counts neither as a push nor as a loss.
    EXPECT_EQ(devices["bo"]->chips.chips(), 1000);
    EXPECT_EQ(bo.staked(), 0);
    EXPECT_EQ(devices["bo"]->record(), CardGameRecord{});
    EXPECT_EQ(devices["bo"]->progress.xp(), 0);
    EXPECT_FALSE(bo.banner().has_value());
}

// With the host's clock off a guest who never acts still cannot hold the
// table: its turns and insurance answers end after the bound.
TEST_F(HostedTable, ASilentGuestIsStoodForAfterTheBoundWhenTheClockIsOff) {
    me.settings.setSoloClock(0);
    open("Ann");
    RawPeer& silent = raw("silent");
    silent.join("Sil");
    clock.runDue();
    host->start();
    clock.runDue();
    const std::int64_t seat = sessionSeatOf("silent");
    // A lone guest takes table seat 1, which is seat 2 in the host's session; the checks below use
    // that index.
    ASSERT_EQ(seat, 2);
    int turnsStood = 0;
    ASSERT_TRUE(driveUntil(
        [&] {
            BlackjackSession& table = hostTable();
            if (table.stage() == BJStage::settled || table.stage() == BJStage::betting) {
                // The raw peer is not among the lobbies, so step() never bets for it and the
                // condition has to. Checking the ready flag first sends one stake for each betting
                // pause.
                if (!table.readyFlags()[static_cast<std::size_t>(seat)]) {
                    act(silent, BlackjackAction::makeReady(50));
                    clock.runDue();
                }
            }
            if (table.stage() == BJStage::playing && table.round()->phase.seat == seat &&
                table.net().remoteClock().isRunning()) {
                const double deadline = *table.net().remoteClock().deadline();
                // The clock has just been found running for this turn, so the full bound must
                // still be ahead.
                EXPECT_DOUBLE_EQ(deadline - clock.now(), BlackjackSession::kRemoteBoundSeconds);
                // The history's size before the stand is also the index at which the stand will be
                // found.
                const auto history = table.round()->history.size();
                // Stops just short of the deadline, where nothing may have been played, then steps
                // over it, where exactly one stand must have been added.
                clock.advance(BlackjackSession::kRemoteBoundSeconds - kInstant);
                EXPECT_EQ(table.round()->history.size(), history);
                clock.advance(kInstant);
                EXPECT_EQ(table.round()->history.size(), history + 1);
                EXPECT_EQ(table.round()->history[history].action, twentyone::BJAction::stand);
                ++turnsStood;
            }
            return table.roundNumber() >= 8 && table.stage() == BJStage::settled;
        },
        2000000));
    // A round does not have to give this seat a turn, so half of the eight rounds is enough.
    // Unanswered insurance is covered only indirectly, by the table getting through those rounds.
    EXPECT_GE(turnsStood, 4);
}

TEST_F(HostedTable, ANewcomerDuringARoundWaitsAsAQueuedWatcherAndSitsDownAtTheEnd) {
    open("Ann");
    guest("bo", "Bo");
    host->start();
    clock.runDue();
    ASSERT_TRUE(driveUntil([&] { return hostTable().stage() == BJStage::dealing; }));
    RawPeer& late = raw("late");
    late.join("Lu");
    clock.runDue();
    // The computer's seat is in the running round and cannot be handed over before the end, so the
    // newcomer has a place in the queue but no seat.
    EXPECT_EQ(hostTable().net().seatOf("late"), std::nullopt);
    ASSERT_EQ(hostTable().queue().size(), 1u);
    ASSERT_FALSE(late.heardOf<net::CardState>().empty());
    const auto snapshot = twentyone::decodeSnapshot(late.heardOf<net::CardState>().back().bytes);
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_EQ(snapshot->watching, std::optional<bool>(true));
    EXPECT_EQ(snapshot->queued, std::optional<bool>(true));
    // A watcher has no seat to turn the table to and sees the names in the host's own order.
    EXPECT_EQ(snapshot->names, hostTable().names());
    // A second newcomer finds no seat: the one free seat is spoken for.
    RawPeer& later = raw("later");
    later.join("Lee");
    clock.runDue();
    // Queued newcomers count against the free seats. Ann, Bo and the waiting Lu fill all three, so
    // this join is refused with a reason instead of being queued.
    EXPECT_EQ(later.reasons(), (std::vector<std::string>{std::string(kTableFullReason)}));
    ASSERT_TRUE(driveToSettled(1));
    // Table seat 2 is index 0 in the host's session, where the name is looked up next.
    EXPECT_EQ(seatOf("late"), 2);
    EXPECT_TRUE(hostTable().queue().empty());
    EXPECT_EQ(hostTable().names()[0], "Lu");
    // The newcomer takes over the seat but not the computer's readiness or bet, and has to place a
    // stake of its own.
    EXPECT_FALSE(hostTable().readyFlags()[0]);
    EXPECT_EQ(hostTable().bets()[0], 0);
}

// A seat goes back only to the device that left it, not to a namesake.
TEST_F(HostedTable, ALeftSeatGoesBackToTheSamePeerOnly) {
    open("Ann");
    guest("bo", "Bo");
    host->start();
    clock.runDue();
    ASSERT_TRUE(driveToSettled(1));
    // Read before Bo leaves, because seatOf gives -1 once the peer has no seat.
    const std::int64_t table = seatOf("bo");
    lobbies["bo"]->leave();
    // Removing the lobby also frees the id for the raw peer that comes back as "bo" further down.
    lobbies.erase("bo");
    clock.runDue();
    EXPECT_EQ(hostTable().net().seatOf("bo"), std::nullopt);
    // A computer fills the seat while its owner is away, so the table stays at three players.
    EXPECT_TRUE(hostTable().seatIsBot()[static_cast<std::size_t>(BlackjackSession::sessionSeatOfTableSeat(table))]);
    RawPeer& copy = raw("copy");
    // The name differs from Bo's only in case and surrounding spaces, yet the peer id is another
    // one. It may sit elsewhere or nowhere, but not in the seat Bo left.
    copy.join(" bo ");
    clock.runDue();
    EXPECT_NE(hostTable().net().seatOf("copy"), std::optional<std::int64_t>(table));
    RawPeer& back = raw("bo");
    back.join("Bo");
    clock.runDue();
    EXPECT_EQ(hostTable().net().seatOf("bo"), std::optional<std::int64_t>(table));
}

// ---- A guest on its own -----------------------------------------------------

struct GuestTable : BlackjackFixture {
    // Actions the guest's session sent, decoded in order. There is no host behind the port: the
    // tests play the host by applying snapshots. Being declared before the table, the list
    // outlives the session whose port writes to it.
    std::vector<BlackjackAction> sent;
    std::unique_ptr<BlackjackSession> table;

    // Giving the options a port is what makes the session a guest's. The port records actions in
    // place of sending them on.
    void SetUp() override {
        auto port = std::make_shared<CardGuestPort>();
        port->sendAction = [this](const Bytes& bytes) {
            if (auto action = twentyone::decodeAction(bytes)) sent.push_back(*action);
        };
        port->leave = [] {};
        BlackjackOptions options;
        options.port = std::move(port);
        table = std::make_unique<BlackjackSession>(std::move(options), services(me));
    }

    // The table between rounds, already turned so that the guest is index 1. Number 0 is the
    // opening bet before any round; a higher number is the pause after that round, with no cards
    // included.
    static BlackjackSnapshot between(std::int64_t number) {
        BlackjackSnapshot s;
        s.stage = number == 0 ? BJStage::betting : BJStage::settled;
        s.names = {"Cy", "Bo", "Ann"};
        s.bets = {0, 0, 0};
        s.ready = {false, false, false};
        s.bots = {false, false, false};
        s.roundNumber = number;
        s.results = {{}, {}, {}};
        s.nets = {0, 0, 0};
        s.shoeLeft = 300;
        return s;
    }

    // A settled round in which every seat stood on its first two cards.
    static BlackjackSnapshot settled(std::int64_t number, std::vector<std::int64_t> wagers, std::int64_t myNet) {
        // The fixed seed deals the same cards each time, so cases differ only in the wagers and
        // net passed in.
        BlackjackRound round = BlackjackRound::start(std::move(wagers), twentyone::BJShoe(6, 99));
        // One pass declines insurance for all seats and each seat stands at most once, so four
        // passes are enough; the guard only stops a round that fails to move on.
        for (int guard = 0; guard < 20 && !round.phase.is(BlackjackRound::Phase::Kind::settled); ++guard) {
            if (round.phase.is(BlackjackRound::Phase::Kind::insurance)) {
                for (std::int64_t s = 0; s < 3; ++s) round.answerInsurance(s, false);
            } else if (round.phase.is(BlackjackRound::Phase::Kind::playing)) {
                round.apply(twentyone::BJAction::stand, round.phase.seat, round.phase.hand);
            }
        }
        BlackjackSnapshot s = between(number);
        s.round = twentyone::guestView(round, 1);
        for (std::int64_t seat = 0; seat < 3; ++seat) s.results[static_cast<std::size_t>(seat)] = round.results(seat);
        // The net comes from the caller and need not match the cards. This lets a test feed the
        // guest amounts that no real round would produce.
        s.nets = {0, myNet, 0};
        return s;
    }

    // Goes through the encoded bytes, as a snapshot from a host would, so encoding and decoding
    // are exercised too.
    void apply(const BlackjackSnapshot& s) { table->applySnapshot(*twentyone::encodeSnapshot(s)); }
};

TEST_F(GuestTable, APayoutFromTheHostsNetsSaturatesAndNeverTakesMoreThanTheStake) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t net;
        std::int64_t chips;
    };
    std::int64_t number = 0;
    // With 25 of 1000 chips staked, a settlement gives 975 + 25 + net. A net of 30 makes 1030 and
    // -25 leaves 975; the largest net stops at the maximum instead of wrapping, and the smallest
    // still takes only the stake.
    for (const Case c : {Case{kMax, kMax}, Case{kMin, 975}, Case{-25, 975}, Case{30, 1030}}) {
        SCOPED_TRACE(c.net);
        // Starts each case from the same balance, since the one before may have left the chips at
        // their maximum.
        me.chips.setChips(1000);
        apply(between(number));
        table->placeBet();
        ASSERT_EQ(sent.back(), BlackjackAction::makeReady(25));
        EXPECT_EQ(me.chips.chips(), 975);
        // The round number must go up for each case, because a number that has already been
        // settled pays nothing.
        BlackjackSnapshot dealing = between(++number);
        dealing.stage = BJStage::dealing;
        apply(dealing);
        apply(settled(number, {10, 25, 10}, c.net));
        EXPECT_EQ(me.chips.chips(), c.chips);
        EXPECT_EQ(table->staked(), 0);
        // The same settled round again settles nothing.
        apply(settled(number, {10, 25, 10}, c.net));
        EXPECT_EQ(me.chips.chips(), c.chips);
    }
    // Eight settled snapshots were applied, two for each case, but only four rounds are counted.
    EXPECT_EQ(me.record().played, 4);
}

TEST_F(GuestTable, AGuestActsOnceATurnAndMirrorsTheHostsClockForDisplayOnly) {
    apply(between(0));
    table->placeBet();
    // A round in which seat 1 is to act.
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        BlackjackRound round = BlackjackRound::start({0, 25, 0}, twentyone::BJShoe(6, seed));
        // Some deals open with insurance or end at once, so seeds are tried until one goes
        // straight to play. Seat 1 has the only wager, so the turn is then its own.
        if (!round.phase.is(BlackjackRound::Phase::Kind::playing)) continue;
        BlackjackSnapshot s = between(1);
        s.stage = BJStage::playing;
        s.round = twentyone::guestView(round, 1);
        s.ready = {false, true, false};
        s.bets = {0, 25, 0};
        apply(s);
        ASSERT_TRUE(table->isMyTurn());
        EXPECT_TRUE(table->clock()->isRunning());
        // An empty result means the action was accepted. It is only sent, not played locally: the
        // turn and its clock stop until the host answers with a snapshot, and a second try is
        // refused without sending anything.
        EXPECT_FALSE(table->humanAct(twentyone::BJAction::hit).has_value());
        EXPECT_EQ(sent.back(), BlackjackAction::makeAct(twentyone::BJAction::hit));
        EXPECT_FALSE(table->clock()->isRunning());
        const auto count = sent.size();
        EXPECT_EQ(table->humanAct(twentyone::BJAction::hit), std::optional<std::string>("Not your turn."));
        EXPECT_EQ(sent.size(), count);
        // The next snapshot gives the turn back; the clock shows it, and its
        // running out does nothing here.
        apply(s);
        EXPECT_TRUE(table->isMyTurn());
        EXPECT_TRUE(table->moreTime());
        EXPECT_EQ(sent.back(), BlackjackAction::makeMoreTime());
        // More time can be asked for once in a turn; the second request is turned down.
        EXPECT_FALSE(table->moreTime());
        clock.advance(120);
        EXPECT_TRUE(table->isMyTurn());
        // The last action sent is still the request for more time, so the expired clock did not
        // make the guest stand. Ending the turn is left to the host.
        EXPECT_EQ(sent.back(), BlackjackAction::makeMoreTime());
        return;
    }
    FAIL() << "no seed gave seat 1 a turn";
}

TEST_F(GuestTable, EachSettlementPaysWithItsSoundAndBannerAndCountsOnce) {
    struct Case {
        std::int64_t net;
        std::optional<SoundCue> cue;
        bool banner;
        bool won;
    };
    std::int64_t number = 0;
    std::int64_t xp = 0;
    // Nets of 200 and 199 lie on either side of the line between bigWin and win for a stake of 25.
    // A push shows a banner with no cue expected, and a loss has a cue but no banner.
    for (const Case c : {Case{200, SoundCue::bigWin, true, true}, Case{199, SoundCue::win, true, true},
                         Case{0, std::nullopt, true, false}, Case{-25, SoundCue::lose, false, false}}) {
        SCOPED_TRACE(c.net);
        apply(between(number));
        table->placeBet();
        BlackjackSnapshot dealing = between(++number);
        dealing.stage = BJStage::dealing;
        apply(dealing);
        cues.clear();
        // Lets the previous case's banner run out; otherwise the push banner could still be up
        // when the loss is checked for having none.
        clock.advance(BlackjackSession::kBannerSeconds);
        const std::int64_t chips = me.chips.chips();
        apply(settled(number, {10, 25, 10}, c.net));
        // The balance was read after the stake had been taken, so the stake is added back along
        // with the net. The first case goes from 975 to 975 + 25 + 200 = 1200.
        EXPECT_EQ(me.chips.chips(), chips + 25 + c.net);
        if (c.cue) {
            // Looks for the cue anywhere in the list, so other sounds played in the meantime do
            // not matter.
            EXPECT_NE(std::find(cues.begin(), cues.end(), std::make_pair(*c.cue, 1.0f)), cues.end());
        }
        ASSERT_EQ(table->banner().has_value(), c.banner);
        if (c.net == 0) {
            EXPECT_EQ(table->banner()->text, "Push");
        }
        if (c.net > 0) {
            EXPECT_NE(table->banner()->text.find("+" + std::to_string(c.net)), std::string::npos);
            EXPECT_EQ(table->dealerMood(), BlackjackSession::Mood::happy);
        }
        xp += c.won ? 10 : 3;
    }
    EXPECT_EQ(me.record().played, 4);
    EXPECT_EQ(me.record().won, 2);
    EXPECT_EQ(me.record().points, 200 + 199 + 0 - 25);
    // The best is a single round's net, not the running total, which reaches 399 after the second
    // win.
    EXPECT_EQ(me.record().bestPoints, 200);
    // Two wins at 10 XP and two other rounds at 3 give 26, with mission rewards added.
    EXPECT_EQ(me.progress.xp(), xp + me.missionXP());
}

// A guest seated after a round sees that round settled with the computer's
// result in its seat; that result is not the guest's.
TEST_F(GuestTable, ASettledRoundTheGuestPutNothingOnIsNotItsOwn) {
    // The snapshot shows 25 wagered in the guest's seat and a net of 40, but this session never
    // placed a bet. Ownership of a result follows from the guest's own stake, not from what the
    // snapshot says about its seat.
    apply(settled(3, {10, 25, 10}, 40));
    EXPECT_EQ(me.chips.chips(), 1000);
    EXPECT_EQ(me.record(), CardGameRecord{});
    EXPECT_EQ(me.progress.xp(), 0);
    EXPECT_FALSE(table->banner().has_value());
}

}  // namespace
}  // namespace zv::testing
