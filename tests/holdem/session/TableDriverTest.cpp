// The poker screen's view of a table: a TableSession through TableDriver.
#include "SessionFixture.h"

#include <QSignalSpy>

namespace zv::testing {
namespace {

using TableDriverTest = SessionFixture;

// Calls go through the base pointer, the properties and the meta-object, while the session itself
// is read to confirm what they did.
TEST_F(TableDriverTest, TheScreenPlaysASoloTableThroughTheDriver) {
    auto table = TableSession::makeSolo(GameMode::cash(3), 5, services());
    // This is the same object seen as its base class; the unique_ptr stays the owner.
    TableDriver* driver = table.get();
    EXPECT_TRUE(driver->isHost());
    EXPECT_TRUE(driver->property("isHost").toBool());
    EXPECT_FALSE(driver->watch());
    EXPECT_FALSE(driver->canSitIn());
    QSignalSpy published(driver, &TableDriver::stateChanged);

    driver->start();
    driver->start();  // a second start does nothing
    EXPECT_EQ(table->handNumber(), 1);
    // No scheduled step has run yet, so start() itself must have published a state.
    EXPECT_GT(published.count(), 0);
    ASSERT_TRUE(runUntil([&] { return driver->state().phase == PhaseInfo::myTurn(); }));
    // The state that opened the turn arrived in the step just run, and the clock has not moved
    // since.
    EXPECT_DOUBLE_EQ(driver->receivedAt(), clock.now());
    EXPECT_EQ(driver->state().mySeat, 0);

    // The views read the same state as a map of its wire form.
    const QVariantMap map = driver->property("state").toMap();
    EXPECT_EQ(map.value(QStringLiteral("handNumber")).toInt(), 1);
    EXPECT_EQ(map.value(QStringLiteral("seats")).toList().size(), 3);
    EXPECT_EQ(map.value(QStringLiteral("timeBanksLeft")).toInt(), 3);

    // A time bank from the screen, through the meta-object as the views call it.
    ASSERT_TRUE(QMetaObject::invokeMethod(driver, "useTimeBank"));
    EXPECT_EQ(driver->state().timeBanksLeft, 2);
    // The turn began with 30 s from the fresh settings, and one bank adds 20.
    EXPECT_EQ(driver->state().turnTotal, 50);
    EXPECT_EQ(driver->property("state").toMap().value(QStringLiteral("timeBanksLeft")).toInt(), 2);

    // The argument is given as qint64 because invokeMethod finds the method by its parameter
    // types.
    ASSERT_TRUE(QMetaObject::invokeMethod(driver, "emote", Q_ARG(qint64, 3)));
    ASSERT_TRUE(driver->state().emote);
    EXPECT_EQ(driver->state().emote->seat, 0);
    EXPECT_EQ(driver->state().emote->code, 3);

    const auto options = table->hand()->actionOptions();
    // Whether seat 0 may check depends on what the computer players did before it, so the test
    // picks the move that is allowed.
    if (options->canCheck) driver->check();
    else driver->call();
    EXPECT_NE(driver->state().phase, PhaseInfo::myTurn());
    // The move shows at once as the hand's last event, unless it finished the hand and left a
    // result.
    ASSERT_TRUE(table->hand()->events.back().get<HandEvent::Acted>() || table->hand()->result);

    driver->stop();
    // stop() must leave neither a next step nor a turn time-out waiting on the scheduler.
    EXPECT_FALSE(table->taskPending());
    EXPECT_FALSE(table->timeoutPending());
}

TEST_F(TableDriverTest, ARaiseAndAFoldFromTheScreenReachTheHand) {
    struct Case {
        const char* name;
        std::function<void(TableDriver&)> press;
        PokerAction::Kind kind;
    };
    const std::vector<Case> cases{
        {"fold", [](TableDriver& d) { d.fold(); }, PokerAction::Kind::fold},
        {"raise", [](TableDriver& d) { d.raiseTo(300); }, PokerAction::Kind::raise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = make(GameMode::cash(3), {local(), bot(1), bot(2)});
        table->start();
        ASSERT_TRUE(runUntil([&] { return table->phase().kind == PhaseKind::humanTurn; }));
        c.press(*table);
        // Points into the hand's own event list. It stays valid because nothing plays on between
        // the search and the checks.
        const HandEvent::Acted* acted = nullptr;
        for (const HandEvent& event : table->hand()->events) {
            if (const auto* a = event.get<HandEvent::Acted>(); a && a->seat == 0) acted = a;
        }
        ASSERT_TRUE(acted);
        // Only the kind is compared; the amount that the raise ends up with is left open.
        EXPECT_EQ(acted->action.kind, c.kind);
        table->stop();
    }
}

// The host gave its seat to a guest and only watches now.
TEST_F(TableDriverTest, AWatchingLocalUserActsForNoSeat) {
    auto table = make(GameMode::cash(4), {local("Host"), remote("Ana", "pa"), bot(2), bot(3)}, true);
    TableDriver* driver = table.get();
    QSignalSpy prompts(driver, &TableDriver::seatPromptChanged);
    table->start();
    // Peer pb, shown as Bo, asks for seat 0, the host's own seat, so the question goes to the
    // local user.
    table->desk().request("pb", "Bo", 0);
    EXPECT_EQ(driver->seatPrompt(), "Bo");
    EXPECT_EQ(driver->property("seatPrompt").toString(), QStringLiteral("Bo"));
    EXPECT_TRUE(driver->property("hasSeatPrompt").toBool());
    driver->answerSeatAsk(true);
    EXPECT_FALSE(driver->seatPrompt());
    // One signal when the prompt appeared and one when the answer cleared it.
    EXPECT_EQ(prompts.count(), 2);
    // Everything below depends on the host having no seat, so the test ends here if the handover
    // failed.
    ASSERT_FALSE(table->localSeat());
    EXPECT_TRUE(driver->canSitIn());
    // The banks belong to a seat, so a viewer without one is shown none.
    EXPECT_EQ(driver->state().timeBanksLeft, 0);

    // Copies taken before the four calls, each of which acts for the local seat and so must change
    // nothing now.
    const auto players = table->players();
    const auto emote = table->state().emote;
    const auto tipped = table->state().tip;
    const auto banks = table->timeBanks();
    driver->rebuy();
    driver->tip();
    driver->emote(2);
    driver->useTimeBank();
    EXPECT_EQ(table->players(), players);
    EXPECT_EQ(table->state().emote, emote);
    EXPECT_EQ(table->state().tip, tipped);
    EXPECT_EQ(table->timeBanks(), banks);

    // Asking for a guest's seat goes through the desk; the answer shows as a notice.
    driver->askForSeat(1);
    // Ana never answers, so letting the whole waiting time pass makes the request lapse.
    clock.advance(kSeatAnswerSeconds);
    EXPECT_EQ(driver->seatNotice(), "No answer. The seat stays as it is.");
    EXPECT_TRUE(driver->property("hasSeatNotice").toBool());

    driver->sitIn();
    EXPECT_TRUE(table->localSeat());
    // As the line above expects a local seat, this comes down to canSitIn() having turned false
    // again.
    EXPECT_FALSE(driver->canSitIn() && table->localSeat());
}

TEST_F(TableDriverTest, RefreshRepublishesAWatchedTableAtOnce) {
    // The table keeps a pointer to this object, so it is declared first and destroyed after the
    // table.
    WatchPlay watch;
    watch.setShowHands(false);
    auto table = make(GameMode::cash(3), {bot(0), bot(1), bot(2)});
    table->setWatch(&watch);
    TableDriver* driver = table.get();
    EXPECT_EQ(driver->watch(), &watch);
    EXPECT_TRUE(driver->property("watched").toBool());
    EXPECT_TRUE(driver->isHost());  // a rematch can be offered at a watched table too
    driver->start();
    // The hand is dealt, but the published state leaves out every seat's cards while the watcher
    // has them hidden.
    for (const SeatInfo& seat : driver->state().seats) EXPECT_FALSE(seat.cards);

    watch.setShowHands(true);
    // The spy is created after the switch is set, so the single signal it counts comes from
    // refresh(). No scheduled step runs in between.
    QSignalSpy published(driver, &TableDriver::stateChanged);
    driver->refresh();
    EXPECT_EQ(published.count(), 1);
    for (const SeatInfo& seat : driver->state().seats) EXPECT_EQ(seat.cards.has_value(), seat.hasCards);
    // The loop above would also pass if no seat held cards, so one seat is checked by itself.
    EXPECT_TRUE(driver->state().seats[0].cards);
}

// The game may end in its first hand or need more, so dealNow() is tried only if a pause between
// hands comes up.
TEST_F(TableDriverTest, DealNowAndRematchFromTheScreen) {
    auto table = make(GameMode::sitAndGo(2, TournamentStructure::turbo), {local("You", 300), bot(1, 300)});
    TableDriver* driver = table.get();
    driver->start();
    // The condition also plays: runUntil calls it before every step, and it raises whenever the
    // local player is to act. Without that the game would wait for the player or the time-out.
    ASSERT_TRUE(runUntil([&] {
        // Far more than the 300 chips each player starts with, so the stacks meet quickly.
        if (table->phase().kind == PhaseKind::humanTurn) driver->raiseTo(1'000'000);
        return table->phase().kind == PhaseKind::handOver || table->phase().kind == PhaseKind::gameOver;
    }));
    if (table->phase().kind == PhaseKind::handOver) {
        const int hand = table->handNumber();
        driver->dealNow();
        // The next hand starts within the call, without waiting for the scheduled pause.
        EXPECT_EQ(table->handNumber(), hand + 1);
        ASSERT_TRUE(runUntil([&] {
            if (table->phase().kind == PhaseKind::humanTurn) driver->raiseTo(1'000'000);
            return table->phase().kind == PhaseKind::gameOver;
        }));
    }
    EXPECT_EQ(driver->state().phase, PhaseInfo::gameOver());
    driver->rematch();
    // A rematch starts again from hand 1, clears the finishing places and leaves the game-over
    // phase.
    EXPECT_EQ(table->handNumber(), 1);
    for (const Player& player : table->players()) EXPECT_FALSE(player.place);
    EXPECT_NE(driver->state().phase, PhaseInfo::gameOver());
}

}  // namespace
}  // namespace zv::testing
