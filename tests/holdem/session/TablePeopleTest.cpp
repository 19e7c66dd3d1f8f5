// People at the table, what each viewer sees, emotes and tips.
#include "SessionFixture.h"

#include "net/wire/Emotes.h"

namespace zv::testing {
namespace {

using TablePeopleTest = SessionFixture;

// Seat 0 local, seat 1 the guest "Ana" (peer "pa"), seats 2 and 3 computers.
struct HostedTable : SessionFixture {
    // SetUp makes this table for each test, and some tests make a second one beside it on the same
    // clock.
    std::unique_ptr<TableSession> table;
    // The sink keeps the last state for each peer and the order in which the states went out.
    StateSink sink;
    // Messages are kept with the peer they were meant for, oldest first, so back() is the latest.
    std::vector<std::pair<std::string, NetMessage>> sent;

    void SetUp() override {
        table = make(GameMode::cash(4), {local("Host"), remote("Ana", "pa"), bot(2), bot(3)}, true);
        // The sink and the message hook are set before start(), so the states and messages of the
        // first deal are caught too.
        sink.attach(*table);
        table->onMessage = [this](const std::string& peer, const NetMessage& message) {
            sent.emplace_back(peer, message);
        };
        table->start();
    }
};

TEST_F(HostedTable, GuestWhoLeavesIsReplacedAndOnlyTheSamePeerGetsTheSeatBack) {
    // The callback runs in both directions: once when the seat is vacated and again when its owner
    // returns, so the count ends at 2.
    int vacatedChanges = 0;
    table->onVacatedChange = [&] { ++vacatedChanges; };
    const std::int64_t stack = table->players()[1].stack;
    table->peerLeft("pa");
    EXPECT_TRUE(table->players()[1].kind.isBot());
    // Only the kind of the seat changes. The name stays, which is what lets the log and later name
    // checks still speak of Ana.
    EXPECT_EQ(table->players()[1].name, "Ana");
    EXPECT_EQ(vacatedChanges, 1);
    ASSERT_TRUE(table->vacated().contains(1));
    EXPECT_EQ(table->log().back(), "Ana left. A bot takes the seat.");
    EXPECT_TRUE(table->isRecentlyVacated(1));
    const auto free = table->freeSeats();
    EXPECT_EQ(std::count(free.begin(), free.end(), 1), 0);  // reserved for 90 s

    // A stranger who says hello under the same name does not get the seat.
    EXPECT_FALSE(table->peerReturned("Ana", "stranger"));
    EXPECT_FALSE(table->peerReturned("Ana", "local"));
    EXPECT_TRUE(table->players()[1].kind.isBot());

    // 30 seconds is well inside the 90 for which the seat is reserved.
    clock.advance(30);
    EXPECT_TRUE(table->peerReturned("Ana", "pa"));
    EXPECT_EQ(table->players()[1].kind, Kind::remote("pa"));
    EXPECT_EQ(table->players()[1].stack, stack);
    EXPECT_FALSE(table->vacated().contains(1));
    EXPECT_EQ(table->log().back(), "Ana is back at the table.");
    EXPECT_EQ(vacatedChanges, 2);
    EXPECT_EQ(table->remoteSeat("pa"), 1);
}

TEST_F(HostedTable, AfterNinetySecondsTheVacatedSeatGoesToANewcomerOnlyWhenNothingElseIsFree) {
    table->peerLeft("pa");
    // The limit is inclusive: at 90 seconds the seat is still kept, at 91 it is free.
    clock.advance(90.0);
    EXPECT_TRUE(table->isRecentlyVacated(1));
    clock.advance(1.0);
    EXPECT_FALSE(table->isRecentlyVacated(1));
    auto free = table->freeSeats();
    EXPECT_EQ(std::count(free.begin(), free.end(), 1), 1);

    // Newcomers get the untouched computer seats first.
    for (const std::string peer : {"n1", "n2"}) {
        // seatForSitIn() only picks a seat, and performSeatRequest() takes it. The choice must
        // therefore be made again for each newcomer: the two rounds use up seats 2 and 3 and leave
        // only Ana's.
        const auto seat = table->seatForSitIn();
        ASSERT_TRUE(seat);
        EXPECT_NE(*seat, 1);
        table->performSeatRequest(*seat, peer, peer);
    }
    const auto last = table->seatForSitIn();
    ASSERT_EQ(last, 1);
    table->performSeatRequest(1, "n3", "Ana");
    // The seat being taken counts with its old name, so the log tells the two apart.
    EXPECT_EQ(table->players()[1].name, "Ana 2");
    EXPECT_EQ(table->log().back(), "Ana 2 takes Ana's seat.");
    // Once somebody else has the seat, Ana's own peer cannot claim it back, and the attempt must
    // not disturb the new holder.
    EXPECT_FALSE(table->peerReturned("Ana", "pa"));
    EXPECT_EQ(table->players()[1].kind, Kind::remote("n3"));
}

TEST_F(HostedTable, AComputerKeepingASeatForThePersonOnlyChecksOrFolds) {
    // The condition also plays: it calls for the host whenever his turn comes, so the hand moves
    // on until it waits for Ana.
    ASSERT_TRUE(runUntil([&] {
        if (table->phase() == TableSession::Phase::waiting(1)) return true;
        if (table->phase().kind == PhaseKind::humanTurn) table->act(PokerAction::call());
        return false;
    }));
    const int before = table->turnToken();
    table->peerLeft("pa");  // leaves during their turn: a computer acts at once
    // The turn starts anew for the computer under a higher token, although the phase still names
    // seat 1.
    EXPECT_GT(table->turnToken(), before);
    EXPECT_EQ(table->phase(), TableSession::Phase::waiting(1));
    // One step of the clock is the computer's move.
    clock.runNext();
    ASSERT_TRUE(table->state().seats[1].lastAction);
    const std::string label = *table->state().seats[1].lastAction;
    // Both labels are right, depending on whether there is a bet to meet. A call or raise would
    // spend the absent person's chips.
    EXPECT_TRUE(label == "Check" || label == "Fold") << label;
}

TEST_F(HostedTable, SpectatorsWatchWithTheNoSeatStateInArrivalOrder) {
    table->addSpectator("s2");
    table->addSpectator("s1");
    // The three calls from here on must add nothing, so two watchers remain, in order of arrival
    // and not of name.
    table->addSpectator("s2");     // already watching
    table->addSpectator("pa");     // seated
    table->addSpectator("local");  // never a peer
    EXPECT_EQ(table->spectators(), (std::vector<std::string>{"s2", "s1"}));
    // Clearing first leaves just the one broadcast to look at. Seated peers come before watchers,
    // and the host's own state does not go out through this path.
    sink.order.clear();
    table->broadcast();
    EXPECT_EQ(sink.order, (std::vector<std::string>{"pa", "s2", "s1"}));
    const TableState& watcher = sink.last.at("s1");
    EXPECT_FALSE(watcher.mySeat);
    EXPECT_EQ(watcher.spectators, 2);
    // What belongs to one player, such as time banks, the name of the hand and the options to act,
    // is blank for a viewer without a seat.
    EXPECT_EQ(watcher.timeBanksLeft, 0);
    EXPECT_EQ(watcher.myHandName, "");
    EXPECT_FALSE(watcher.options);
    for (const SeatInfo& seat : watcher.seats) {
        EXPECT_FALSE(seat.cards) << seat.id;
        // The watcher may know that a player holds cards, to draw them face down, but does not get
        // the cards themselves.
        EXPECT_EQ(seat.hasCards, seat.inHand && !seat.folded);
    }
    table->peerLeft("s2");
    EXPECT_EQ(table->spectators(), (std::vector<std::string>{"s1"}));
}

TEST_F(HostedTable, EachSeatSeesOnlyItsOwnCardsUntilTheShowdown) {
    table->broadcast();
    const TableState& mine = table->state();
    const TableState& guest = sink.last.at("pa");
    EXPECT_EQ(mine.mySeat, 0);
    EXPECT_EQ(guest.mySeat, 1);
    for (std::size_t i = 0; i < 4; ++i) {
        // Each viewer has cards at one index only, its own: 0 for the host and 1 for Ana. The
        // other seats still report that they hold some.
        EXPECT_EQ(mine.seats[i].cards.has_value(), i == 0) << i;
        EXPECT_EQ(guest.seats[i].cards.has_value(), i == 1) << i;
        EXPECT_TRUE(mine.seats[i].hasCards);
    }
    EXPECT_EQ(*mine.seats[0].cards, table->hand()->seats[0].hole);
    EXPECT_FALSE(mine.myHandName.empty());

    // Everybody goes all-in: at the showdown every contender's cards are shown.
    ASSERT_TRUE(runUntil([&] {
        // The raise is far above any stack at this table, which is what puts the host all-in. No
        // guest device answers in this test, so Ana's call is applied directly on the table.
        if (table->phase().kind == PhaseKind::humanTurn) table->act(PokerAction::raise(1'000'000));
        if (table->phase() == TableSession::Phase::waiting(1)) table->applyAction(PokerAction::call());
        return table->phase().kind == PhaseKind::handOver || table->phase().kind == PhaseKind::gameOver;
    }));
    const HoldemHand& hand = *table->hand();
    const TableState& watcherView = table->makeState(std::nullopt);
    for (std::size_t i = 0; i < 4; ++i) {
        // The expectation is worked out from the hand, because the computers may fold. Folded
        // cards stay hidden, and without a showdown no cards are shown.
        const bool shown = hand.result->wentToShowdown && hand.seats[i].inHand && !hand.seats[i].folded;
        EXPECT_EQ(watcherView.seats[i].cards.has_value(), shown) << i;
    }
    // A personal result needs a seat, so the watcher has none while the host does.
    EXPECT_FALSE(watcherView.myResult);
    EXPECT_TRUE(table->state().myResult);
    EXPECT_EQ(table->state().myResult->handNumber, table->handNumber());
}

TEST_F(TablePeopleTest, WatchedTableShowsEveryLiveHandWhenAsked) {
    for (bool showHands : {true, false}) {
        // The watch is declared before the table because the table gets a pointer to it: it must
        // be destroyed last. It is also set before start(), so the first state already follows the
        // setting.
        WatchPlay watch;
        watch.setShowHands(showHands);
        auto table = make(GameMode::cash(3), {bot(0), bot(1), bot(2)});
        table->setWatch(&watch);
        table->start();
        for (const SeatInfo& seat : table->state().seats) EXPECT_EQ(seat.cards.has_value(), showHands);
        EXPECT_FALSE(table->state().mySeat);
    }
}

TEST_F(HostedTable, GuestAsksForTheHostSeatThroughTheDesk) {
    // The request for seat 0 does not take effect by itself. It raises a prompt with the asker's
    // name, and the seat changes hands only when the host agrees.
    table->desk().request("pb", "Bo", 0);
    EXPECT_EQ(table->seatPrompt(), "Bo");
    table->answerSeatRequest(true);
    EXPECT_FALSE(table->seatPrompt());
    EXPECT_EQ(table->players()[0].kind, Kind::remote("pb"));
    EXPECT_EQ(table->players()[0].name, "Bo");
    EXPECT_FALSE(table->localSeat());
    EXPECT_FALSE(table->state().mySeat);  // the host now watches
    EXPECT_EQ(table->log().back(), "Bo takes Host's seat.");
}

TEST_F(HostedTable, StoppingClosesOpenSeatRequests) {
    table->desk().request("pb", "Bo", 0);
    ASSERT_EQ(table->desk().open().size(), 1u);
    table->stop();
    EXPECT_TRUE(table->desk().open().empty());
    EXPECT_FALSE(table->seatPrompt());
    // This runs past the moment at which the request would have expired. If stop() had left its
    // timer behind, a message or a pending task would show up here.
    clock.advance(kSeatAnswerSeconds);
    EXPECT_TRUE(sent.empty());  // the expired request tells nobody
    EXPECT_FALSE(table->taskPending());
}

TEST_F(HostedTable, AGuestWhoLeavesAnOverCashTableLetsItDealAgain) {
    // Over: no person has chips.
    auto over = make(GameMode::cash(3), {local("Host", 0), remote("Ana", "pa", 0), bot(2)}, true);
    over->start();
    ASSERT_EQ(over->phase().kind, PhaseKind::gameOver);
    // A newcomer sitting down does not start a deal; only the departure below does, and it brings
    // up hand 1.
    over->performSeatRequest(2, "pn", "Newt");  // a newcomer takes the computer seat with its chips
    EXPECT_EQ(over->phase().kind, PhaseKind::gameOver);
    EXPECT_EQ(over->handNumber(), 0);
    over->peerLeft("pa");  // Ana's seat becomes a computer's, refilled at the deal
    EXPECT_NE(over->phase().kind, PhaseKind::gameOver);
    EXPECT_EQ(over->handNumber(), 1);
    EXPECT_TRUE(over->hand()->seats[1].inHand);
    // The host still has no chips and is left out of the deal, unlike seat 1, which was refilled
    // once a computer had it.
    EXPECT_FALSE(over->hand()->seats[0].inHand);
}

TEST_F(HostedTable, TheHostAsksForSeatsThroughTheDesk) {
    // While seated the host cannot ask.
    table->askForSeat(2);
    EXPECT_TRUE(table->players()[2].kind.isBot());

    // Giving the seat to Bo is the way to make the host a watcher, which is the precondition for
    // the requests that follow.
    table->desk().request("pb", "Bo", 0);
    table->answerSeatRequest(true);
    ASSERT_FALSE(table->localSeat());
    EXPECT_TRUE(table->canSitIn());

    table->askForSeat(9);  // out of range
    EXPECT_EQ(table->seatNotice(), "That seat is not available.");

    table->askForSeat(1);  // a guest's seat: the guest is asked
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().first, "pa");
    ASSERT_TRUE(sent.back().second.as<net::SeatAsk>());
    EXPECT_EQ(sent.back().second.as<net::SeatAsk>()->name, "You");
    // The notice from the refused seat 9 must be gone once a valid request is under way.
    EXPECT_FALSE(table->seatNotice());
    // Ana does not answer within the allowed time, so the request lapses, her seat stays hers and
    // the host is told.
    clock.advance(kSeatAnswerSeconds);
    EXPECT_EQ(table->seatNotice(), "No answer. The seat stays as it is.");
    EXPECT_EQ(table->players()[1].kind, Kind::remote("pa"));

    table->askForSeat(3);  // a computer's seat is given at once
    EXPECT_EQ(table->localSeat(), 3);
    EXPECT_EQ(table->players()[3].name, "You");
}

TEST_F(HostedTable, NamesAreCleanedAndMadeUnique) {
    // The name is trimmed first, then compared with those at the table, where "Ana" is taken.
    EXPECT_EQ(table->cleanName("  Ana \n"), "Ana 2");
    EXPECT_EQ(table->cleanName(""), "Player");
    // The 26 letters are cut to 20, which ends at "t".
    EXPECT_EQ(table->cleanName("Abcdefghijklmnopqrstuvwxyz"), "Abcdefghijklmnopqrst");
    table->performSeatRequest(2, "pc", "Ana");
    EXPECT_EQ(table->players()[2].name, "Ana 2");
    // cleanName() reserves nothing: its first answer, "Ana 2", was still free when the seat was
    // taken. Only now that someone sits under it does the next one become "Ana 3".
    EXPECT_EQ(table->cleanName("Ana"), "Ana 3");
}

TEST_F(HostedTable, NamesAreCutAtUserPerceivedCharacters) {
    auto repeat = [](const std::string& unit, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += unit;
        return out;
    };
    // Each unit is one character on screen, made of several code points.
    for (const std::string unit : {"कि", "กำ", "\u1100\u1161\u11A8", "e\u0301", "👍🏽"}) {
        // 25 units must shrink to 20 whole ones, with no unit split. The case of 15 catches
        // counting by code points: 15 times "e" with its accent is 30 code points, yet only 15
        // characters, and must stay uncut.
        EXPECT_EQ(table->cleanName(repeat(unit, 25)), repeat(unit, 20)) << unit;
        EXPECT_EQ(table->cleanName(repeat(unit, 15)), repeat(unit, 15)) << unit;
    }
}

// A peer string identifies a guest; an empty one identifies nobody, so it is
// refused wherever "local" is.
TEST_F(HostedTable, EmptyPeerIdsAreRefused) {
    table->addSpectator("");
    EXPECT_TRUE(table->spectators().empty());

    table->performSeatRequest(2, "", "Zed");
    EXPECT_TRUE(table->players()[2].kind.isBot());
    // The name is checked too, since a refused request must not leave a computer seat renamed.
    EXPECT_EQ(table->players()[2].name, bot(2).name);

    // A seat resumed without a known peer keeps an empty one; an empty
    // departure must not hand it to a computer player.
    auto resumed = make(GameMode::cash(4), {local("Host"), remote("Eve", ""), bot(2), bot(3)}, true);
    resumed->start();
    // An empty id would match the empty peer stored on Eve's seat if the two were simply compared.
    resumed->peerLeft("");
    EXPECT_EQ(resumed->players()[1].kind, Kind::remote(""));
    EXPECT_TRUE(resumed->vacated().empty());
}

TEST_F(HostedTable, SeatRequestsFromOutsideAreChecked) {
    // Valid seats are 0 to 3, so -1 and 4 lie just outside at either end.
    table->performSeatRequest(-1, "pz", "Zed");
    table->performSeatRequest(4, "pz", "Zed");
    // One peer cannot hold two seats: seat 2 must stay with its computer.
    table->performSeatRequest(2, "pa", "Ana");  // already seated
    EXPECT_TRUE(table->players()[2].kind.isBot());
    EXPECT_EQ(table->seatHolder(9), SeatHolder::none());
    EXPECT_EQ(table->seatHolder(1), SeatHolder::guest("pa"));
    EXPECT_EQ(table->seatHolder(0), SeatHolder::host());
    EXPECT_EQ(table->seatHolder(2), SeatHolder::bot());
    EXPECT_FALSE(table->remoteSeat("local"));
}

TEST_F(TablePeopleTest, LocalUserSittingInStopsWatching) {
    WatchPlay watch;
    auto table = make(GameMode::cash(3), {bot(0), bot(1), bot(2)}, true);
    table->setWatch(&watch);
    table->start();
    ASSERT_TRUE(table->canSitIn());
    table->sitIn();
    ASSERT_TRUE(table->localSeat());
    // Taking a seat ends the watching, so the person who now plays is no longer treated as a
    // viewer of the others' hands.
    EXPECT_FALSE(table->watched());
    EXPECT_EQ(table->state().mySeat, table->localSeat());
    EXPECT_FALSE(table->canSitIn());
}

// ---- Emotes -----------------------------------------------------------------

TEST_F(HostedTable, OneEmoteASecondPerSeatFromTheCatalogueOnly) {
    struct Step {
        // Seconds to let pass before this step, counted from the step before it.
        double wait;
        int seat;
        std::int64_t code;
        std::int64_t expectedSeq;  // the table's emote counter afterwards
    };
    // The accepted emotes fall at 0, 0, 1 and 6 seconds. The refusal at 0.5 does not restart seat
    // 1's wait, or the one at 1 second would fail. Likewise the refusals at 6 seconds cost
    // nothing, as code 13 passes at that same moment.
    const std::vector<Step> steps{
        {0, 1, 3, 1},    // accepted
        {0.5, 1, 4, 1},  // too soon for seat 1
        {0, 0, 4, 2},    // another seat is free to
        {0.5, 1, 5, 3},  // one second after seat 1's first
        {5, 1, 14, 3},   // not in the catalogue
        {0, 1, -1, 3},
        {0, 4, 2, 3},    // no such seat
        {0, 1, 13, 4},
    };
    for (const Step& step : steps) {
        clock.advance(step.wait);
        table->sendEmote(step.seat, step.code);
        // The first step is accepted, so an emote is present from then on, and a refused step
        // leaves the previous one standing.
        ASSERT_TRUE(table->state().emote);
        EXPECT_EQ(table->state().emote->seq, step.expectedSeq) << step.seat << " " << step.code;
    }
    EXPECT_EQ(table->state().emote->code, 13);
    EXPECT_EQ(sink.last.at("pa").emote, table->state().emote);
}

// ---- Tips -------------------------------------------------------------------

TEST_F(TablePeopleTest, TipsTakeABigBlindWhileMoreThanThreeRemain) {
    // Blinds 10/20 at the first sit-and-go level.
    auto table = make(GameMode::sitAndGo(2), {remote("A", "pa", 200), remote("B", "pb", 200)}, true);
    table->start();
    table->sendTip(0);  // cards are being played
    EXPECT_FALSE(table->state().tip);
    // With two players one fold ends the hand, and tips are possible between hands.
    table->applyAction(PokerAction::fold());
    ASSERT_EQ(table->phase().kind, PhaseKind::handOver);
    const int seat = 0;
    const std::int64_t start = table->players()[seat].stack;
    int tips = 0;
    while (table->canTip(seat)) {
        table->sendTip(seat);
        ++tips;
        EXPECT_EQ(table->state().seats[seat].stack, table->players()[seat].stack);
    }
    // Adding 19 rounds the division up. From 190 chips it gives (190 - 60 + 19) / 20 = 7 tips,
    // leaving 50; from exactly 60 it gives 19 / 20 = 0.
    const std::int64_t expectedTips = (start - 60 + 19) / 20;  // until the stack is 60 or less
    EXPECT_EQ(tips, expectedTips);
    EXPECT_EQ(table->players()[seat].stack, start - 20 * tips);
    EXPECT_LE(table->players()[seat].stack, 60);
    EXPECT_EQ(table->state().tip->seq, tips);
    EXPECT_EQ(table->state().tip->amount, 20);
    // One more tip at 60 or less is ignored: the counter does not move.
    table->sendTip(seat);
    EXPECT_EQ(table->state().tip->seq, tips);
    // The next deal starts from the tipped stacks.
    table->dealNow();
    // The blinds may already be posted from this stack, so the committed chips are added back
    // before comparing.
    EXPECT_EQ(table->hand()->seats[seat].stack + table->hand()->seats[seat].committed, start - 20 * tips);
}

TEST_F(TablePeopleTest, ComputerPlayersCannotTipAndTheLocalTipCountsInProgress) {
    auto table = make(GameMode::cash(2), {local("You", 1000), bot(1, 1000)});
    table->start();
    ASSERT_TRUE(runUntil([&] {
        if (table->phase().kind == PhaseKind::humanTurn) table->act(PokerAction::fold());
        return table->phase().kind == PhaseKind::handOver;
    }));
    EXPECT_FALSE(table->canTip(1));
    // The table has seats 0 and 1 only, so this asks about a seat that does not exist.
    EXPECT_FALSE(table->canTip(2));
    ASSERT_TRUE(table->canTip(0));
    table->sendTip(0);
    // The count may be absent until a first tip is recorded, hence the fallback to 0.
    EXPECT_EQ(progress.data().tips.value_or(0), 1);
}

}  // namespace
}  // namespace zv::testing
