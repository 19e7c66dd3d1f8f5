// The Dou Dizhu table alone and watched: the turn engine and its pauses,
// bidding with its void deals, bombs and springs with their banners, the
// clock, the round's settlement with its records, the next round, the saved
// game and the replay log.

#include "DouDizhuFixture.h"

#include "core/Missions.h"
#include "core/Palette.h"

#include <QSignalSpy>

#include <algorithm>

namespace zv::testing {
namespace {

using doudizhu::testing::cards;

// A saved table around a game made with the rules.
Bytes savedWith(const DouDizhuGame& game, std::int64_t round = 2, std::vector<std::int64_t> scores = {5, -2, -3}) {
    // Wraps a game in a saved table that is consistent in itself: the table's first bidder is
    // taken from the deal, and a settlement is filled in only when the game has a winner. Tests
    // that need a won but unsettled table have to build Saved themselves.
    DouDizhuSession::Saved saved;
    saved.game = game;
    saved.names = {"Ann", "Mei", "Hao"};
    saved.scores = std::move(scores);
    saved.round = round;
    if (game.winner) saved.settlement = settlementOf(game);
    saved.firstBidder = game.firstBidder;
    return *doudizhu::encodeSaved(saved);
}

// Seat 2 is the landlord (its bid of 3) and has led its lowest pair; seat 0
// is to follow.
DouDizhuGame followingAPair() {
    DouDizhuGame game = *DouDizhuGame::deal(quietDeck(), 2);
    // A bid of 3 ends the bidding at once, so no other seat has to speak before the landlord
    // leads.
    game.bid(3);
    const auto plays = doudizhu::legalPlays(game.hands[2], std::nullopt);
    const auto pair = std::find_if(plays.begin(), plays.end(), [](const Combo& c) { return c.kind == doudizhu::Kind::pair; });
    EXPECT_NE(pair, plays.end());
    game.play(pair->cards);
    EXPECT_EQ(game.turn, 0);
    return game;
}

using DouDizhuSessionTest = DouDizhuFixture;

TEST_F(DouDizhuSessionTest, SoloRoundIsSettledOnceWithRecordsProgressAndReplay) {
    // A second progress store, on preferences of its own, is later driven by hand through the
    // steps a settled round should cause. Comparing gains with it avoids a fixed XP total, which
    // would have to follow whatever the missions pay.
    auto referencePrefs = Preferences::temporary();
    ProgressStore reference{*referencePrefs, clock, QTimeZone::utc()};
    const std::int64_t xpBefore = progress.xp();

    auto session = solo();
    // Attached before start() so that the count covers the whole life of the round, including the
    // idle time and the second start() further down.
    QSignalSpy finished(session.get(), &DouDizhuSession::roundFinished);
    EXPECT_EQ(session->names().front(), "Ann");
    const std::int64_t firstBidder = session->firstBidder();
    EXPECT_EQ(session->game().firstBidder, firstBidder);
    session->start();
    playOutAsHuman(*session);
    ASSERT_TRUE(session->settlement().has_value());
    ASSERT_TRUE(session->game().winner.has_value());
    EXPECT_EQ(session->round(), 1) << "a void deal does not count as a round";
    const std::vector<std::int64_t> change = settlementOf(session->game());
    EXPECT_EQ(*session->settlement(), change);
    // The table began at zero, so after one round the running scores equal that round's change.
    EXPECT_EQ(session->scores(), change);
    const bool won = change[0] > 0;
    EXPECT_EQ(session->roundsWon(), won ? 1 : 0);
    EXPECT_TRUE(contains(cues, won ? SoundCue::win : SoundCue::lose));
    EXPECT_EQ(haptics.back(), won ? 3 : 4);

    // Nothing more happens by itself, and a late start changes nothing.
    clock.advance(120);
    session->start();
    clock.advance(120);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(session->scores(), change);

    const CardGameRecord record = cardGames.record(CardGameKind::douDizhu);
    EXPECT_EQ(record.played, 1);
    EXPECT_EQ(record.won, won ? 1 : 0);
    EXPECT_EQ(record.points, change[0]);
    // The best result does not go below zero: a first round lost by 6 gives -6 points but a best
    // of 0.
    EXPECT_EQ(record.bestPoints, std::max<std::int64_t>(0, change[0]));
    reference.rollMissions();
    reference.addXP(won ? 24 : 8);
    reference.advanceMission(MissionKind::playHands, 1);
    if (won) reference.advanceMission(MissionKind::winHands, 1);
    // The session's store may already hold XP, so only the gain since xpBefore is compared with
    // the reference total.
    EXPECT_EQ(progress.xp() - xpBefore, reference.xp());

    const std::vector<doudizhu::Replay> logs = listDouDizhu(replays);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs.front().completedRounds(), 1);
    EXPECT_EQ(logs.front().names, session->names());

    // The next round is dealt once, however often it is asked for, and the
    // next seat bids first.
    session->startRound();
    session->startRound();
    EXPECT_EQ(session->round(), 2);
    EXPECT_FALSE(session->settlement().has_value());
    EXPECT_EQ(session->game().phase, Phase::bidding);
    // The first bid moves one seat on and wraps around: after seat 2 comes (2 + 1) % 3 = 0.
    EXPECT_EQ(session->firstBidder(), (firstBidder + 1) % 3);
    EXPECT_EQ(session->game().firstBidder, session->firstBidder());
}

TEST_F(DouDizhuSessionTest, ThreePassesRedealAfterAFixedPauseThenABombRocketAndSpringDoubleTheStakes) {
    scriptedComputers = true;
    // The decks are used in order: the first deal gets the quiet one and the redeal gets the one
    // with a bomb for seat 0. They are set before the table is made, because its game can be read
    // even before start().
    decks = {quietDeck(), bombDeck(0)};
    settings.setSpeedValue(SettingsStore::Speed::normal);
    auto session = solo();
    const std::int64_t firstBidder = session->firstBidder();
    session->start();

    // Nobody holds a bomb: everyone passes.
    ASSERT_TRUE(runUntil([&] { return session->isHumanTurn() || session->game().phase == Phase::finished; }));
    // Ann's place in the bidding depends on who bids first. Running until her turn and passing
    // once covers each order, and the next wait lets any seats after her pass too.
    if (session->isHumanTurn()) session->humanBid(0);
    ASSERT_TRUE(runUntil([&] { return session->game().needsRedeal; }));
    ASSERT_TRUE(session->banner().has_value());
    EXPECT_EQ(session->banner()->text, "Nobody bid. New deal.");
    EXPECT_EQ(session->banner()->icon, "arrow.triangle.2.circlepath");
    // A void deal is not a finished round: there is no winner to settle, and the round number
    // stays as it is.
    EXPECT_FALSE(session->isRoundOver());
    EXPECT_EQ(session->round(), 1);

    // The new deal comes 1.6 s later, with the same first bidder and round.
    clock.advance(DouDizhuSession::kRedealSeconds - 0.01);
    EXPECT_TRUE(session->game().needsRedeal);
    clock.advance(0.01);
    EXPECT_EQ(session->game().phase, Phase::bidding);
    EXPECT_EQ(session->round(), 1);
    EXPECT_EQ(session->firstBidder(), firstBidder);
    // Seat 0 holding a bomb shows that the second deck was really dealt, rather than the first one
    // being put back into bidding.
    EXPECT_TRUE(holdsBomb(session->game().hands[0]));

    // A computer seat's think pause at normal speed is 0.85 s.
    if (session->game().turn != 0) {
        // Skipped when Ann bids first, as there is no computer pause to measure then. Otherwise
        // 0.84 s must bring no bid, and the next 0.01 s, making 0.85 s, exactly one.
        const std::int64_t bidsBefore = session->game().bidsMade();
        clock.advance(0.84);
        EXPECT_EQ(session->game().bidsMade(), bidsBefore);
        clock.advance(0.01);
        EXPECT_EQ(session->game().bidsMade(), bidsBefore + 1);
    }

    // Ann holds the bomb and bids 3: she is the landlord at once.
    ASSERT_TRUE(runUntil([&] { return session->isHumanTurn(); }));
    // All three bids are still open, so no computer before her has bid; 0 stands for a pass.
    EXPECT_EQ(session->game().allowedBids(), (std::vector<std::int64_t>{1, 2, 3, 0}));
    // 4 is not among the allowed bids, so it is ignored and the turn stays with Ann. The bid of 3
    // right after it can only work because of that.
    session->humanBid(4);
    EXPECT_EQ(session->game().highestBid, 0);
    session->humanBid(3);
    EXPECT_EQ(session->game().highestBid, 3);
    EXPECT_EQ(session->game().landlord, std::optional<std::int64_t>(0));
    ASSERT_TRUE(session->banner().has_value());
    EXPECT_EQ(session->banner()->text, "You are the landlord");
    EXPECT_EQ(session->banner()->tint, Palette::gold);
    // The landlord takes the bottom cards into the hand: 17 + 3 = 20. The three cards can still be
    // read from the table afterwards.
    EXPECT_EQ(session->game().hands[0].size(), 20u);
    EXPECT_EQ(session->bottomCards().size(), 3);

    // The bomb: its banner, the deal cue and then the all-in cue.
    cues.clear();
    // playSelected() returns the reason for a refusal, so an empty result means the cards were
    // played.
    ASSERT_FALSE(session->playSelected(cards("3c 3d 3h 3s")).has_value());
    ASSERT_TRUE(session->banner().has_value());
    EXPECT_EQ(session->banner()->text, "Bomb!  ×2");
    EXPECT_EQ(session->banner()->icon, "burst.fill");
    const std::vector<SoundCue> bombCues{SoundCue::deal, SoundCue::allIn};
    // Looks for the two cues next to each other and in this order, while allowing other cues
    // before and after them.
    EXPECT_TRUE(std::search(cues.begin(), cues.end(), bombCues.begin(), bombCues.end()) != cues.end());
    // The banner clears itself after 1.5 s, before the two passes (0.85 s
    // each) bring the lead back.
    ASSERT_TRUE(runUntil([&] { return session->isHumanTurn(); }));
    EXPECT_FALSE(session->banner().has_value());
    ASSERT_FALSE(session->playSelected(cards("sj bj")).has_value());
    EXPECT_EQ(session->banner()->text, "Rocket!  ×2");

    playOutAsHuman(*session, /*scripted*/ true);
    ASSERT_TRUE(session->settlement().has_value());
    EXPECT_TRUE(session->game().isSpring());
    ASSERT_TRUE(session->banner().has_value());
    EXPECT_EQ(session->banner()->text, "Spring!  ×2");
    EXPECT_EQ(session->banner()->tint, Palette::good);
    // 3 × 2 (bomb) × 2 (rocket) × 2 (spring); the landlord twice that.
    EXPECT_EQ(session->game().multiplier(), 24);
    EXPECT_EQ(*session->settlement(), (std::vector<std::int64_t>{48, -24, -24}));
    EXPECT_EQ(session->roundsWon(), 1);
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).bestPoints, 48);
    clock.advance(DouDizhuSession::kBannerSeconds);
    EXPECT_FALSE(session->banner().has_value());
}

TEST_F(DouDizhuSessionTest, HumanMovesAreRefusedOutOfTurnAndRefusedSelectionsSayWhy) {
    // Switched on because each refusal below is expected to add exactly one haptic.
    settings.setHapticsOn(true);
    auto session = solo();
    ASSERT_TRUE(session->restore(savedWith(followingAPair())));
    session->start();
    ASSERT_TRUE(session->isHumanTurn());
    // A copy of the whole game, compared after every refused move to prove that a refusal changes
    // nothing in it.
    const DouDizhuGame before = session->game();
    const std::vector<Card>& hand = before.hands[0];
    EXPECT_TRUE(session->playGuide().has_value());

    struct Case {
        std::vector<Card> cards;
        std::string message;
    };
    const Card notHeld = before.hands[1].front();
    // Each entry reaches a different answer. A lone card is a play but cannot follow a pair, and
    // the first and last cards form a play only if their ranks match, hence the conditional
    // message. The card from seat 1 is a lone card too, yet gets the other message, so holding the
    // card counts before beating the pair.
    const std::vector<Case> cases = {
        {{hand.front()}, "Beat the Pair or pass."},
        {{hand.front(), hand.back()}, hand.front().rank == hand.back().rank ? "Beat the Pair or pass."
                                                                           : "Those cards do not make a play."},
        {{notHeld}, "That play is not available."},
        {{}, "Those cards do not make a play."},
    };
    for (const Case& c : cases) {
        const std::size_t hapticsBefore = haptics.size();
        EXPECT_EQ(session->playSelected(c.cards), std::optional<std::string>(c.message));
        EXPECT_EQ(session->notice(), std::optional<std::string>(c.message));
        EXPECT_EQ(haptics.size(), hapticsBefore + 1);
        EXPECT_EQ(session->game(), before);
    }
    // Bids are ignored while playing; a pass is taken.
    session->humanBid(3);
    EXPECT_EQ(session->game(), before);
    session->passTurn();
    // A move that is accepted also clears the notice left by the last refusal.
    EXPECT_FALSE(session->notice().has_value());
    EXPECT_TRUE(session->game().passed[0]);
    EXPECT_FALSE(session->isHumanTurn());
    EXPECT_EQ(session->playSelected({hand.front()}), std::optional<std::string>("Not your turn."));
    EXPECT_FALSE(session->playGuide().has_value());
}

TEST_F(DouDizhuSessionTest, TheClockRunningOutPassesABidOrAFollowAndPlaysALead) {
    // Gives the user 20 s for each turn. Every block below restores a table where seat 0 is to
    // act, so its clock runs from start(), and each session is gone before the next block makes
    // its own.
    settings.setSoloClock(20);
    scriptedComputers = true;
    // Bidding: seat 0 bids first and lets its clock run out.
    {
        auto session = solo();
        ASSERT_TRUE(session->restore(savedWith(*DouDizhuGame::deal(quietDeck(), 0))));
        session->start();
        ASSERT_TRUE(session->isHumanTurn());
        clock.advance(19.9);
        // An empty bid means the seat has not spoken, while a bid of 0 is a pass. Only the second
        // may appear, and only once the full 19.9 + 0.1 = 20 s are over.
        EXPECT_FALSE(session->game().bids[0].has_value());
        clock.advance(0.1);
        EXPECT_EQ(session->game().bids[0], std::optional<std::int64_t>(0));
        ASSERT_TRUE(session->banner().has_value());
        EXPECT_EQ(session->banner()->text, "Time's up");
    }
    // Following: a pass.
    {
        auto session = solo();
        ASSERT_TRUE(session->restore(savedWith(followingAPair())));
        session->start();
        clock.advance(20);
        EXPECT_TRUE(session->game().passed[0]);
        // Seat 0 is not the landlord here, so an untouched hand has 17 cards: the timeout passed
        // and played nothing.
        EXPECT_EQ(session->game().hands[0].size(), 17u);
    }
    // Leading: the computer's play for the seat.
    {
        DouDizhuGame game = *DouDizhuGame::deal(quietDeck(), 0);
        // Seat 0 bids first and takes the landlord's place with 3, so it holds 20 cards and must
        // lead, where passing is not an option.
        game.bid(3);
        auto session = solo();
        ASSERT_TRUE(session->restore(savedWith(game)));
        session->start();
        ASSERT_TRUE(session->isHumanTurn());
        clock.advance(20);
        // Only a smaller hand is required, since how many cards go depends on the lead the
        // computer picks.
        EXPECT_LT(session->game().hands[0].size(), 20u);
        EXPECT_EQ(session->game().leadPlayer, std::optional<std::int64_t>(0));
    }
}

TEST_F(DouDizhuSessionTest, AWatchedTablePlaysItselfAtTheWatchSpeedAndKeepsNothing) {
    decks = {quietDeck()};
    auto session = watched();
    // Only a watched table has this object; it is null once the user takes a seat. It controls the
    // speed and the pause.
    WatchPlay* watch = session->watch();
    ASSERT_NE(watch, nullptr);
    watch->setSpeed(WatchPlay::Speed::fast);
    session->start();
    EXPECT_FALSE(session->isHumanTurn());
    EXPECT_FALSE(session->isSeated());

    // Fast setting 0.3 s, halved by the fast watch.
    const std::int64_t made = session->game().bidsMade();
    clock.advance(0.149);
    EXPECT_EQ(session->game().bidsMade(), made);
    clock.advance(0.001);
    EXPECT_EQ(session->game().bidsMade(), made + 1);

    // A paused watch holds the next move.
    watch->setPaused(true);
    clock.advance(30);
    // Thirty seconds would be enough for many moves at this speed, so an unchanged count shows
    // that the pause stops the table altogether.
    EXPECT_EQ(session->game().bidsMade(), made + 1);
    watch->setPaused(false);
    ASSERT_TRUE(runUntil([&] { return session->settlement().has_value(); }));

    // The next round starts 6 s ÷ 2 after the settlement, by itself.
    const std::int64_t round = session->round();
    clock.advance(DouDizhuSession::kNextRoundSeconds / 2 - 0.01);
    EXPECT_EQ(session->round(), round);
    clock.advance(0.01);
    EXPECT_EQ(session->round(), round + 1);

    // Nothing was recorded, saved or counted.
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 0);
    EXPECT_FALSE(saved.game(CardGameKind::douDizhu).has_value());
    EXPECT_TRUE(listDouDizhu(replays).empty());

    // Taking the seat turns it into a solo table with the user at seat 0.
    session->takeSeat();
    EXPECT_EQ(session->watch(), nullptr);
    EXPECT_TRUE(session->isSeated());
    EXPECT_EQ(session->names().front(), "Ann");
    EXPECT_EQ(session->scores(), (std::vector<std::int64_t>{0, 0, 0}));
    ASSERT_TRUE(runUntil([&] { return session->isHumanTurn() || session->settlement().has_value(); }));
    playOutAsHuman(*session);
    // One, not two: the round that was only watched stays out of the record.
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 1);
}

TEST_F(DouDizhuSessionTest, AWatchedVoidDealWaitsTheFixedPauseAtAnyWatchSpeed) {
    scriptedComputers = true;
    decks = {quietDeck()};
    auto session = watched();
    // Unlike the pause between rounds, which the watch speed divides, the pause before a redeal
    // must last its full length even at turbo.
    session->watch()->setSpeed(WatchPlay::Speed::turbo);
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->game().needsRedeal; }));
    clock.advance(DouDizhuSession::kRedealSeconds - 0.01);
    EXPECT_TRUE(session->game().needsRedeal);
    clock.advance(0.01);
    EXPECT_FALSE(session->game().needsRedeal);
    EXPECT_EQ(session->round(), 1);
}

TEST_F(DouDizhuSessionTest, ASavedTableResumesWhereItStoppedAndSettlesOnce) {
    auto first = solo();
    first->start();
    // Not saved while the first deal is bid.
    EXPECT_FALSE(saved.game(CardGameKind::douDizhu).has_value());
    // The condition also plays: it acts for the user whenever it is seat 0's turn, as the table
    // would otherwise wait there. It stops in the middle of the play, so the save has a started
    // round to bring back.
    ASSERT_TRUE(runUntil([&] {
        if (first->isHumanTurn()) actAsHuman(*first, false);
        return first->game().phase == Phase::playing && first->game().played.size() >= 4;
    }));
    const std::optional<SavedCardGame> entry = saved.game(CardGameKind::douDizhu);
    ASSERT_TRUE(entry.has_value());
    EXPECT_FALSE(entry->hosted);
    EXPECT_EQ(entry->goal, "quick");
    EXPECT_EQ(entry->seatNames, first->names());
    // No round has been settled yet, so the score is still zero, and zero is written with a plus
    // sign.
    EXPECT_EQ(entry->summary, "Round 1 · you +0");
    const DouDizhuGame where = first->game();
    // Stopped before the second table starts, because both run on the same clock and write to the
    // same records. Left running, the first could go on playing and be counted as well.
    first->stop();

    auto resumed = solo();
    ASSERT_TRUE(resumed->restore(Bytes(entry->payload)));
    EXPECT_EQ(resumed->game(), where);
    EXPECT_EQ(resumed->names(), first->names());
    EXPECT_EQ(resumed->firstBidder(), where.firstBidder);
    resumed->start();
    // Starting a restored table must carry on with its game rather than deal a new one.
    EXPECT_EQ(resumed->game(), where);
    playOutAsHuman(*resumed);
    ASSERT_TRUE(resumed->settlement().has_value());
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 1);

    // The settled round, saved and resumed, is shown again but not settled again.
    const std::optional<SavedCardGame> settled = saved.game(CardGameKind::douDizhu);
    ASSERT_TRUE(settled.has_value());
    resumed->stop();
    auto again = solo();
    ASSERT_TRUE(again->restore(Bytes(settled->payload)));
    // Started twice and given a minute, the table must neither add the change to the scores again
    // nor count the round again.
    again->start();
    again->start();
    clock.advance(60);
    EXPECT_EQ(again->settlement(), resumed->settlement());
    EXPECT_EQ(again->scores(), resumed->scores());
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 1);
    again->startRound();
    // The restored settlement still ends round 1, so the next round can be dealt from it, and that
    // one does raise the count to 2.
    EXPECT_EQ(again->round(), 2);
    playOutAsHuman(*again);
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 2);
}

TEST_F(DouDizhuSessionTest, AWonRoundSavedBeforeItsSettlementIsSettledOnceAtStart) {
    scriptedComputers = true;
    DouDizhuGame game = *DouDizhuGame::deal(bombDeck(0), 0);
    game.bid(3);
    // Plays the round with the rules alone, without a session, so there is a winner but nothing
    // has been settled. An empty choice from the script means a pass.
    while (game.phase == Phase::playing) {
        const auto choice = scriptedPlay(game);
        if (choice) {
            game.play(choice->cards);
        } else {
            game.pass();
        }
    }
    ASSERT_TRUE(game.winner.has_value());
    // Filled in by hand because savedWith() would add the settlement of a won game. The scores
    // start at zero, so after the start they must equal one settlement; a second one would double
    // them.
    DouDizhuSession::Saved unsettled;
    unsettled.game = game;
    unsettled.names = {"Ann", "Mei", "Hao"};
    unsettled.scores = {0, 0, 0};
    unsettled.round = 3;
    unsettled.firstBidder = 0;
    auto session = solo();
    ASSERT_TRUE(session->restore(*doudizhu::encodeSaved(unsettled)));
    session->start();
    session->start();
    EXPECT_EQ(session->settlement(), std::optional(settlementOf(game)));
    EXPECT_EQ(session->scores(), settlementOf(game));
    EXPECT_EQ(cardGames.record(CardGameKind::douDizhu).played, 1);
}

TEST_F(DouDizhuSessionTest, AVoidDealSavedWhileWaitingIsDealtAgainAtStart) {
    DouDizhuGame game = *DouDizhuGame::deal(quietDeck(), 1);
    // Three bids of 0, one for each seat, make the deal void.
    game.bid(0);
    game.bid(0);
    game.bid(0);
    ASSERT_TRUE(game.needsRedeal);
    auto session = solo();
    ASSERT_TRUE(session->restore(savedWith(game, 4)));
    session->start();
    // The clock is not moved in this test: start() deals again at once instead of waiting out the
    // redeal pause. Round 4 and first bidder 1 are kept, as for a void deal at a running table.
    EXPECT_EQ(session->game().phase, Phase::bidding);
    EXPECT_EQ(session->round(), 4);
    EXPECT_EQ(session->firstBidder(), 1);
    EXPECT_EQ(session->game().firstBidder, 1);
}

TEST_F(DouDizhuSessionTest, RestoreRefusesPayloadsThatAreNotASavedTableAndChangesNothing) {
    const DouDizhuGame game = followingAPair();
    // The cases each change one thing in a copy of this valid save, so a refusal can be traced to
    // that change alone.
    const nlohmann::json good = nlohmann::json::parse(savedWith(game));
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
    };
    // Several cases keep the form right and break only the sense. The deal's first bidder is 2, so
    // 3 lies outside the table while 0 is a real seat that disagrees with the deal. Nine rounds
    // won cannot fit into round 2. Copying a card over another keeps the hand sizes but leaves one
    // card double and one absent.
    const std::vector<Case> cases = {
        {"two names", [](nlohmann::json& j) { j["names"] = {"Ann", "Mei"}; }},
        {"four scores", [](nlohmann::json& j) { j["scores"] = {1, 2, 3, 4}; }},
        {"no roundsWon", [](nlohmann::json& j) { j.erase("roundsWon"); }},
        {"no firstBidder", [](nlohmann::json& j) { j.erase("firstBidder"); }},
        {"first bidder outside the table", [](nlohmann::json& j) { j["firstBidder"] = 3; }},
        {"first bidder not the deal's", [](nlohmann::json& j) { j["firstBidder"] = 0; }},
        {"round 0", [](nlohmann::json& j) { j["round"] = 0; }},
        {"more rounds won than played", [](nlohmann::json& j) { j["roundsWon"] = 9; }},
        {"a settlement while the round runs", [](nlohmann::json& j) { j["settlement"] = {0, 0, 0}; }},
        {"a card twice", [](nlohmann::json& j) { j["game"]["hands"][0][0] = j["game"]["hands"][1][0]; }},
        {"a card missing", [](nlohmann::json& j) { j["game"]["hands"][1].erase(0); }},
        {"no dealt hands", [](nlohmann::json& j) { j["game"].erase("dealt"); }},
        {"play without a landlord", [](nlohmann::json& j) { j["game"].erase("landlord"); }},
        {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); }},
    };
    auto session = solo();
    const DouDizhuGame before = session->game();
    const std::vector<std::string> names = session->names();
    for (const Case& c : cases) {
        nlohmann::json bad = good;
        c.change(bad);
        EXPECT_FALSE(session->restore(bad.dump())) << c.what;
        // A refused payload must leave the table as it was, so nothing may be taken over until all
        // of it has been checked.
        EXPECT_EQ(session->game(), before) << c.what;
        EXPECT_EQ(session->names(), names) << c.what;
    }
    EXPECT_FALSE(session->restore("{"));
    // The good one reads, without a settlement too.
    EXPECT_TRUE(session->restore(good.dump()));
    EXPECT_FALSE(session->settlement().has_value());
}

TEST_F(DouDizhuSessionTest, SummaryShowsTheRoundAndSeatZerosSignedScore) {
    // Covers zero, a gain and a loss: zero and gains carry a plus sign, and a loss shows just its
    // own minus. The summary is read right after restoring, without starting the table.
    for (const auto& [score, text] : std::vector<std::pair<std::int64_t, std::string>>{
             {0, "Round 4 · you +0"}, {12, "Round 4 · you +12"}, {-6, "Round 4 · you -6"}}) {
        auto session = solo();
        ASSERT_TRUE(session->restore(savedWith(followingAPair(), 4, {score, -score, 0})));
        EXPECT_EQ(session->savedSummary().toStdString(), text);
    }
}

}  // namespace
}  // namespace zv::testing
