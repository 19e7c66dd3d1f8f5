// The Big Two table alone and watched: the turn engine, the clock, the round
// end with its records, the next round, the saved game and the replay log.

#include "BigTwoFixture.h"

#include "core/Missions.h"
#include "games/bigtwo/BigTwoBot.h"
#include "platform/base/Json.h"

#include <QSignalSpy>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zv::testing {
namespace {

using bigtwo::BigTwoGame;

// The fixture's list keeps the cues in the order they came; this asks only whether one occurred,
// not when or how often.
bool contains(const std::vector<SoundCue>& cues, SoundCue cue) {
    return std::find(cues.begin(), cues.end(), cue) != cues.end();
}

using BigTwoSessionTest = BigTwoFixture;

// Plays one round to its end and checks each place that must hear of it: the scores, the card game
// record, the progress and the replay log. Seat 0 is the person, so each expectation branches on
// whether the winner is 0.
TEST_F(BigTwoSessionTest, SoloRoundEndsWithRecordsReplayAndProgressReportedOnce) {
    // The expected progress, from the same operations on stores of its own.
    auto referencePrefs = Preferences::temporary();
    // It shares the fixture's clock, so both progress stores work at the same moment, and its own
    // temporary preferences keep the two apart.
    ProgressStore reference{*referencePrefs, clock, QTimeZone::utc()};
    const std::int64_t xpBefore = progress.xp();

    auto session = solo(/*autopilot*/ false);
    // The spy is attached before the start, so it counts from the first signal on; a second report
    // of the same round would show as 2.
    QSignalSpy finished(session.get(), &BigTwoSession::roundFinished);
    EXPECT_EQ(session->names().front(), "Ann");
    session->start();
    playOutAsHuman(*session);
    ASSERT_TRUE(session->game().winner.has_value());
    const std::int64_t winner = *session->game().winner;
    const std::vector<std::int64_t> change = session->game().settlement();
    ASSERT_TRUE(session->settlement().has_value());
    EXPECT_EQ(*session->settlement(), change);
    // This is the first round, so the running scores are the same as its settlement.
    EXPECT_EQ(session->scores(), change);
    EXPECT_EQ(session->roundsWon(), winner == 0 ? 1 : 0);
    EXPECT_TRUE(contains(cues, winner == 0 ? SoundCue::win : SoundCue::lose));
    EXPECT_EQ(haptics.back(), winner == 0 ? 3 : 4);

    // Nothing more happens by itself, and a late start changes nothing.
    clock.advance(120);
    session->start();
    clock.advance(120);
    EXPECT_EQ(finished.count(), 1);

    const CardGameRecord record = cardGames.record(CardGameKind::bigTwo);
    EXPECT_EQ(record.played, 1);
    EXPECT_EQ(record.won, winner == 0 ? 1 : 0);
    EXPECT_EQ(record.points, change[0]);
    // The best result never drops below zero: a first round of -5 leaves points at -5 and
    // bestPoints at 0.
    EXPECT_EQ(record.bestPoints, std::max<std::int64_t>(0, change[0]));

    reference.rollMissions();
    // A won round is worth 24 points of experience, a lost one 8. The comparison below uses the
    // gain since xpBefore, which also takes in whatever the missions add.
    reference.addXP(winner == 0 ? 24 : 8);
    reference.advanceMission(MissionKind::playHands, 1);
    if (winner == 0) reference.advanceMission(MissionKind::winHands, 1);
    EXPECT_EQ(progress.xp() - xpBefore, reference.xp());

    // The replay log holds the finished round under the seat names.
    const std::vector<bigtwo::Replay> logs = listBigTwo(replays);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs.front().finishedRoundCount(), 1);
    EXPECT_EQ(logs.front().names, session->names());

    // The next round is dealt once, however often it is asked for.
    session->startRound();
    // Round 2 is already in play at this second call, so it must neither deal again nor move the
    // count to 3.
    session->startRound();
    EXPECT_EQ(session->round(), 2);
    EXPECT_FALSE(session->settlement().has_value());
    EXPECT_EQ(session->game().plays, 0);
}

// Compares whole game values around each refused operation, so a refusal that changed even a small
// part of the state would be noticed.
TEST_F(BigTwoSessionTest, HumanOperationsAreRefusedOutOfTurnAndExplainRefusedSelections) {
    auto session = solo();
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->isHumanTurn(); }));
    // This is a copy, not a reference, so it keeps the state from before the operations below.
    const BigTwoGame before = session->game();
    if (!before.lead) {
        // No lead: a pass does nothing.
        session->passTurn();
        EXPECT_EQ(session->game(), before);
    }
    // Two cards of different ranks make no play.
    const auto& hand = before.hands[0];
    std::vector<Card> mixed;
    for (const Card& card : hand) {
        // Takes the first card and then the first one of another rank: from 3, 3, 5 it picks 3 and
        // 5. Stopping at two matters, since the cards are meant to form no pair and no larger
        // play.
        if (mixed.empty() || card.rank != mixed.front().rank) mixed.push_back(card);
        if (mixed.size() == 2) break;
    }
    const auto problem = session->playSelected(mixed);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, "Those cards do not make a play. Try a single, pair, three, or five cards.");
    // The refusal reaches the caller twice, as the return value and as the notice the table keeps.
    EXPECT_EQ(session->notice(), problem);
    EXPECT_EQ(session->game(), before);

    // Out of turn: the message, and the notice stays as it was.
    const auto plays = before.legalPlays();
    ASSERT_FALSE(plays.empty());
    // An accepted play returns no message and also clears the notice left by the refused one. The
    // plays come from the copy taken earlier, which still fits because the refusals changed
    // nothing.
    ASSERT_FALSE(session->playSelected(plays.front().cards).has_value());
    EXPECT_FALSE(session->notice().has_value());
    if (!session->isHumanTurn()) {
        EXPECT_EQ(session->playSelected(plays.front().cards), std::optional<std::string>("Not your turn."));
    }
}

// Measures the thinking time from both sides: 0.01 s before it is over nothing has been played,
// and at the full time the first play is there. For the slow speed that means no play at 1.49 s
// and one at 1.5 s.
TEST_F(BigTwoSessionTest, ComputerSeatsThinkForTheSpeedSetting) {
    struct Case {
        SettingsStore::Speed speed;
        double seconds;
    };
    for (const Case& c : {Case{SettingsStore::Speed::slow, 1.5}, Case{SettingsStore::Speed::normal, 0.85},
                          Case{SettingsStore::Speed::fast, 0.3}}) {
        settings.setSpeedValue(c.speed);
        auto session = solo(/*autopilot*/ true);
        session->start();
        const BigTwoGame first = session->game();
        // The autopilot of an unwatched table thinks 0.5 s for seat 0.
        const double wait = first.turn == 0 ? 0.5 : c.seconds;
        clock.advance(wait - 0.01);
        EXPECT_EQ(session->game().plays, 0) << c.seconds;
        clock.advance(0.01);
        // The opening seat has nothing to follow and so must play, which is why the count of plays
        // is a reliable sign that it has moved.
        EXPECT_EQ(session->game().plays, 1) << c.seconds;
        session->stop();
    }
}

// Lets the person's clock run out turn after turn. What happens depends on the table: with a lead
// to follow the seat passes, without one it must play, since a leading seat cannot pass.
TEST_F(BigTwoSessionTest, HumanClockTimesOutByPassingOrPlayingForThePerson) {
    settings.setSoloClock(10);
    auto session = solo();
    session->start();
    bool sawLeadTimeout = false;
    bool sawPassTimeout = false;
    // Ends as soon as both kinds of timeout have been seen. The limit of 60 turns and the checks
    // for a winner keep the loop finite when the round is over first.
    for (int turn = 0; turn < 60 && !(sawLeadTimeout && sawPassTimeout); ++turn) {
        if (!runUntil([&] { return session->isHumanTurn() || session->game().winner.has_value(); })) break;
        if (session->game().winner) break;
        ASSERT_TRUE(session->clock()->isRunning());
        const BigTwoGame before = session->game();
        EXPECT_DOUBLE_EQ(session->clock()->total(), 10);
        const int expired = session->clock()->expiredInARow();
        // The remaining time is worked out from the deadline instead of taken as 10, so the steps
        // below land just before and just after the real end of the turn.
        const double left = *session->clock()->deadline() - clock.now();
        clock.advance(left - 0.01);
        EXPECT_EQ(session->game(), before);
        // Goes from 0.01 s before the deadline to 0.01 s after it, so the expiry is handled within
        // this step.
        clock.advance(0.02);
        EXPECT_EQ(session->clock()->expiredInARow(), expired + 1);
        ASSERT_TRUE(session->banner().has_value());
        if (before.lead) {
            EXPECT_EQ(session->banner()->text, "Time's up · passed");
            EXPECT_EQ(session->game().plays, before.plays);
            // The pass has to move the turn away from seat 0; the unchanged count of plays alone
            // would not show that anything happened.
            EXPECT_NE(session->game().turn, 0);
            sawPassTimeout = true;
        } else {
            EXPECT_EQ(session->banner()->text, "Time's up · played for you");
            EXPECT_EQ(session->game().plays, before.plays + 1);
            sawLeadTimeout = true;
        }
        EXPECT_EQ(session->banner()->icon, "clock.badge.exclamationmark");
        // The banner clears itself 1.4 s later (unless a computer player's
        // four of a kind has replaced it meanwhile).
        const std::string id = session->banner()->id;
        // The deadline is already 0.01 s past, so this reaches 1.36 s of the banner's life and the
        // next step 1.46 s, one on each side of 1.4.
        clock.advance(1.35);
        EXPECT_TRUE(session->banner().has_value());
        clock.advance(0.1);
        // The id tells this banner from a later one with the same text, so a replacement does not
        // count as the old banner staying.
        EXPECT_TRUE(!session->banner() || session->banner()->id != id);
    }
    // One kind is enough, because a round may end before the person has met both situations.
    EXPECT_TRUE(sawPassTimeout || sawLeadTimeout);
}

// Runs the same checks on a solo table and on a table set up with one local seat and three
// computer seats, since both must give the person more time in the same way.
TEST_F(BigTwoSessionTest, ThePersonHereGetsMoreTimeAsOftenAsTheyAsk) {
    settings.setSoloClock(10);
    CardTableSetup setup;
    setup.names = {"Ann", "Mei", "Hao", "Lin"};
    setup.kinds = {CardSeatKind::local(), CardSeatKind::bot(), CardSeatKind::bot(), CardSeatKind::bot()};
    BigTwoSession::Options hosted;
    hosted.table = setup;
    const struct {
        const char* table;
        BigTwoSession::Options options;
    } rows[] = {{"solo", {}}, {"host's own seat", hosted}};
    for (const auto& row : rows) {
        auto session = make(row.options);
        // A refused request returns false. Here it comes before the start, when there is no
        // deadline that could be moved.
        EXPECT_FALSE(session->moreTime()) << row.table << ": not started, no turn, no clock";
        session->start();
        ASSERT_TRUE(runUntil([&] { return session->isHumanTurn(); })) << row.table;
        // Read once, before the first request, so the additions are measured against a fixed
        // point: three requests move it by 15, 30 and 45 seconds.
        const double deadline = *session->clock()->deadline();
        for (int ask = 1; ask <= 3; ++ask) {
            EXPECT_TRUE(session->moreTime()) << row.table << " ask " << ask;
            EXPECT_DOUBLE_EQ(*session->clock()->deadline(), deadline + 15 * ask) << row.table << " ask " << ask;
            // Asking does not use up the offer; it is still open after the third request.
            EXPECT_TRUE(session->moreTimeOffered()) << row.table << " ask " << ask;
        }
        session->stop();
    }
}

// A choice that the rules refuse: a card of the next seat's hand.
std::optional<bigtwo::Combo> refusedChoice(const BigTwoGame& game, Difficulty) {
    // The remainder wraps the last seat round to the first: for turn 3 the card comes from seat 0.
    const auto& other = game.hands[static_cast<std::size_t>((game.turn + 1) % bigtwo::kSeats)];
    if (other.empty()) return std::nullopt;
    // A single card is a proper combination in itself, so the refusal comes from the seat not
    // holding the card, not from its shape.
    return bigtwo::combo(std::vector<Card>{other.front()});
}

// Plays a complete round in which the chooser's suggestions are unusable, to show that the table
// still reaches a winner and a settlement instead of stalling.
TEST_F(BigTwoSessionTest, ARefusedComputerPlayFallsBackToAPassOrTheFirstLegalPlay) {
    BigTwoServices refusing = services();
    refusing.choose = refusedChoice;
    BigTwoSession::Options options;
    options.seed = 7;
    // With the autopilot on, seat 0 is played by the table too, so no step of the loop waits for a
    // person.
    options.autopilot = true;
    BigTwoSession session(std::move(options), std::move(refusing));
    session.start();
    int passes = 0;
    int leads = 0;
    for (int step = 0; step < 10000 && !session.game().winner; ++step) {
        // Must be a copy, because the reference taken after the step shows the live game and would
        // otherwise be compared with itself.
        const BigTwoGame before = session.game();
        // Runs one scheduled task at a time, so at most a single move lies between the two states.
        // If nothing is scheduled before there is a winner, the table has stalled and the test
        // stops here.
        ASSERT_TRUE(clock.runNext());
        const BigTwoGame& after = session.game();
        // Some scheduled tasks do not touch the game, so a step without a change is skipped and
        // not judged as a move.
        if (after == before) continue;
        const auto seat = static_cast<std::size_t>(before.turn);
        if (before.lead) {
            // Following a trick: the seat passes (the third pass clears the table).
            EXPECT_TRUE(after.passed[seat] || !after.lead) << step;
            EXPECT_NE(after.turn, before.turn) << step;
            EXPECT_EQ(after.plays, before.plays) << step;
            ++passes;
        } else {
            // Leading: the first legal play.
            ASSERT_TRUE(after.shown[seat].has_value()) << step;
            EXPECT_EQ(after.shown[seat]->cards, before.legalPlays().front().cards) << step;
            EXPECT_EQ(after.plays, before.plays + 1) << step;
            ++leads;
        }
    }
    ASSERT_TRUE(session.game().winner.has_value());
    EXPECT_TRUE(session.settlement().has_value());
    // Without these two counts the test could pass although one of the branches above had never
    // run.
    EXPECT_GT(passes, 0);
    EXPECT_GT(leads, 0);
    EXPECT_TRUE(contains(cues, SoundCue::check));
}

// The same unusable chooser, now asked on behalf of a person whose clock has run out while
// leading.
TEST_F(BigTwoSessionTest, ARefusedPlayForThePersonWhoseTimeRanOutIsTheFirstLegalPlay) {
    settings.setSoloClock(10);
    BigTwoServices refusing = services();
    refusing.choose = refusedChoice;
    BigTwoSession::Options options;
    options.seed = 7;  // seat 0 holds the 3 of clubs and leads
    BigTwoSession session(std::move(options), std::move(refusing));
    session.start();
    // Guards the choice of seed: if the deal changed and another seat opened, the test would stop
    // here and not fail later for an unclear reason.
    ASSERT_TRUE(session.isHumanTurn());
    const BigTwoGame before = session.game();
    ASSERT_FALSE(before.lead.has_value());
    // Just past the 10 seconds of the solo clock, which started with the person's opening turn.
    clock.advance(10.01);
    ASSERT_TRUE(session.game().shown[0].has_value());
    EXPECT_EQ(session.game().shown[0]->cards, before.legalPlays().front().cards);
    ASSERT_TRUE(session.banner().has_value());
    EXPECT_EQ(session.banner()->text, "Time's up · played for you");
}

// The pause between rounds follows the watching speed: 6 s at normal and a quarter of that, 1.5 s,
// at turbo.
TEST_F(BigTwoSessionTest, WatchedTableStartsItsNextRoundAfterTheScaledPause) {
    struct Case {
        WatchPlay::Speed speed;
        double pause;
    };
    for (const Case& c : {Case{WatchPlay::Speed::normal, 6.0}, Case{WatchPlay::Speed::turbo, 1.5}}) {
        auto session = watched();
        ASSERT_NE(session->watch(), nullptr);
        // Set before the start, so the whole round and the pause after it run at the chosen speed.
        session->watch()->setSpeed(c.speed);
        EXPECT_FALSE(session->isSeated());
        session->start();
        // Stops as soon as the settlement appears, so the pause below is counted from the end of
        // the round.
        ASSERT_TRUE(runUntil([&] { return session->settlement().has_value(); }));
        EXPECT_EQ(session->round(), 1);
        clock.advance(c.pause - 0.01);
        EXPECT_EQ(session->round(), 1) << c.pause;
        // Completes the pause exactly; the next round must begin without anyone asking for it and
        // must clear the old settlement.
        clock.advance(0.01);
        EXPECT_EQ(session->round(), 2) << c.pause;
        EXPECT_FALSE(session->settlement().has_value());
        session->stop();
    }
    // A watched table never touches records, saved games or replays.
    EXPECT_EQ(cardGames.record(CardGameKind::bigTwo), CardGameRecord{});
    EXPECT_FALSE(saved.game(CardGameKind::bigTwo).has_value());
    EXPECT_TRUE(listBigTwo(replays).empty());
}

TEST_F(BigTwoSessionTest, WatchedTableWaitsWhilePaused) {
    auto session = watched();
    session->start();
    // The pause comes after the start, so a first move that is already due must be held back as
    // well.
    session->watch()->setPaused(true);
    clock.advance(60);
    EXPECT_EQ(session->game().plays, 0);
    session->watch()->setPaused(false);
    // After the 60 paused seconds a short moment is enough for one play, and only one: the time
    // spent paused is not made up by a burst of moves.
    clock.advance(0.15);
    EXPECT_EQ(session->game().plays, 1);
}

TEST_F(BigTwoSessionTest, TakingASeatHandsSeatZeroToThePerson) {
    auto session = watched();
    session->start();
    // Waits for the middle of a round with a computer seat to move, so the seat is taken while
    // play is under way and not on the person's own turn.
    ASSERT_TRUE(runUntil([&] { return session->game().plays >= 2 && session->game().turn != 0; }));
    const BigTwoGame before = session->game();
    session->takeSeat();
    // The watching controls go away with the change, so a caller must not keep using a pointer it
    // got from watch() earlier.
    EXPECT_EQ(session->watch(), nullptr);
    EXPECT_TRUE(session->isSeated());
    EXPECT_FALSE(session->autopilot());
    EXPECT_EQ(session->names().front(), "Ann");
    EXPECT_EQ(session->scores(), (std::vector<std::int64_t>{0, 0, 0, 0}));
    EXPECT_EQ(session->game(), before);  // the round goes on from where it was
    playOutAsHuman(*session);
    // The round began as a watched one, yet it counts in the records because a person finished it.
    EXPECT_EQ(cardGames.record(CardGameKind::bigTwo).played, 1);
}

TEST_F(BigTwoSessionTest, NothingIsSavedBeforeTheFirstPlayAndEveryPlayIsSaved) {
    auto session = solo(/*autopilot*/ true);
    session->start();
    // Dealing alone leaves no saved game; the entry appears once there has been a play.
    EXPECT_FALSE(saved.game(CardGameKind::bigTwo).has_value());
    ASSERT_TRUE(runUntil([&] { return session->game().plays >= 3; }));
    const auto entry = saved.game(CardGameKind::bigTwo);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->goal, "quick");
    EXPECT_FALSE(entry->hosted);
    EXPECT_EQ(entry->seatNames, session->names());
    // The summary shows the score and not the state of the hand: no round has been settled, so it
    // is +0 after three plays.
    EXPECT_EQ(entry->summary, "Round 1 · you +0");
    // Equal to the payload the table would produce now, which shows that the latest play is in the
    // saved entry and not just an earlier one.
    EXPECT_EQ(entry->payload, *session->savedPayload());
}

TEST_F(BigTwoSessionTest, RestoredTableContinuesFromTheSavedFile) {
    auto first = solo(/*autopilot*/ true);
    first->start();
    ASSERT_TRUE(runUntil([&] { return first->game().plays >= 5 && !first->game().winner; }));
    // The first table is stopped so that it plays no further on the clock it shares with the
    // second, and the comparison below finds both at the same point.
    first->stop();
    // The second store reads from disk, so the entry has to be written out first.
    saved.flush();

    // A second store reads the file the first one wrote.
    SavedGames reread{saved.filePath(), clock};
    const auto entry = reread.game(CardGameKind::bigTwo);
    ASSERT_TRUE(entry.has_value());
    // Another seed than the first table's, so an equal game can only come from the payload.
    auto second = solo(/*autopilot*/ true, /*seed*/ 99);
    ASSERT_TRUE(second->restore(entry->payload));
    EXPECT_EQ(second->game(), first->game());
    EXPECT_EQ(second->names(), first->names());
    EXPECT_EQ(second->round(), 1);
    second->start();
    ASSERT_TRUE(runUntil([&] { return second->settlement().has_value(); }));
    // The first table was stopped before its round ended, so only the continued round is recorded.
    EXPECT_EQ(cardGames.record(CardGameKind::bigTwo).played, 1);
}

// Restoring a round that is already settled must show its result without paying it out again. The
// record and the experience are noted before the restore and compared after two starts.
TEST_F(BigTwoSessionTest, FinishedRoundRestoredAndStartedTwiceIsSettledOnce) {
    auto first = solo(/*autopilot*/ true);
    first->start();
    ASSERT_TRUE(runUntil([&] { return first->settlement().has_value(); }));
    // Taken after the settlement, so the payload describes a finished round with its result.
    const Bytes payload = *first->savedPayload();
    const CardGameRecord recorded = cardGames.record(CardGameKind::bigTwo);
    const std::int64_t xp = progress.xp();

    auto second = solo(/*autopilot*/ true, /*seed*/ 5);
    QSignalSpy finished(second.get(), &BigTwoSession::roundFinished);
    ASSERT_TRUE(second->restore(payload));
    second->start();  // the host ...
    second->start();  // ... and the view
    // Leaves time for anything scheduled by the two starts, so a delayed second settlement would
    // be caught too.
    clock.advance(60);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(second->scores(), first->scores());
    EXPECT_EQ(second->settlement(), first->settlement());
    EXPECT_EQ(cardGames.record(CardGameKind::bigTwo), recorded);
    EXPECT_EQ(progress.xp(), xp);

    // The restored table is not stuck in its finished round: it deals round 2, and that round is
    // reported and recorded once.
    second->startRound();
    EXPECT_EQ(second->round(), 2);
    ASSERT_TRUE(runUntil([&] { return second->settlement().has_value(); }));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(cardGames.record(CardGameKind::bigTwo).played, recorded.played + 1);
}

// Starts from a payload that is valid and damages it in one place per case. Some cases break the
// shape, such as a missing name; others keep the shape but contradict the game, such as a
// settlement of 999 that the hands do not give.
TEST_F(BigTwoSessionTest, RestoreRefusesPayloadsOfTheWrongShape) {
    auto first = solo(/*autopilot*/ true);
    first->start();
    ASSERT_TRUE(runUntil([&] { return first->settlement().has_value(); }));
    const nlohmann::json finished = nlohmann::json::parse(*first->savedPayload());

    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> change;
    };
    const std::vector<Case> cases{
        {"three names", [](nlohmann::json& j) { j["names"].erase(j["names"].size() - 1); }},
        {"five scores", [](nlohmann::json& j) { j["scores"].push_back(0); }},
        {"no roundsWon", [](nlohmann::json& j) { j.erase("roundsWon"); }},
        {"fractional round", [](nlohmann::json& j) { j["round"] = 1.5; }},
        {"round zero", [](nlohmann::json& j) { j["round"] = 0; }},
        {"settlement of three", [](nlohmann::json& j) { j["settlement"].erase(j["settlement"].size() - 1); }},
        {"settlement not the round's", [](nlohmann::json& j) { j["settlement"][0] = 999; }},
        {"finished round without settlement", [](nlohmann::json& j) { j.erase("settlement"); }},
        {"hidden hands", [](nlohmann::json& j) { j["game"].erase("dealt"); }},
        {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); }},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so one case's damage does not carry over into the next.
        nlohmann::json payload = finished;
        c.change(payload);
        auto session = solo();
        // Taken before the attempt, to show that a refused restore leaves the dealt game alone and
        // does not apply the fields read up to the error.
        const BigTwoGame fresh = session->game();
        EXPECT_FALSE(session->restore(json::dump(payload))) << c.name;
        EXPECT_EQ(session->game(), fresh) << c.name;
        EXPECT_EQ(session->names().size(), 4u) << c.name;
    }
    auto session = solo();
    EXPECT_FALSE(session->restore("not json"));
    // The undamaged payload is accepted, so the refusals above come from the changes and not from
    // something else in the payload.
    EXPECT_TRUE(session->restore(json::dump(finished)));
}

// The setting is switched back on before the start, so the table must go by the value it found
// when it was made; a later change does not begin a log in the middle.
TEST_F(BigTwoSessionTest, TableWithRecordingOffWritesNoReplay) {
    settings.setRecordGames(false);
    auto session = solo(/*autopilot*/ true);
    settings.setRecordGames(true);
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->settlement().has_value(); }));
    session->stop();
    EXPECT_FALSE(session->recorder().has_value());
    EXPECT_TRUE(listBigTwo(replays).empty());
}

// Stopping is final: neither 120 seconds of waiting nor another start brings the table back to
// life, although the round is unfinished.
TEST_F(BigTwoSessionTest, StoppedTableDoesNothingMore) {
    auto session = solo(/*autopilot*/ true);
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->game().plays >= 1; }));
    session->stop();
    const BigTwoGame stopped = session->game();
    clock.advance(120);
    EXPECT_EQ(session->game(), stopped);
    session->start();
    clock.advance(120);
    EXPECT_EQ(session->game(), stopped);
}

}  // namespace
}  // namespace zv::testing
