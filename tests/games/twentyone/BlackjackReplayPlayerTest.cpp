/*
 * Tests how the replay player turns a log into frames: one for each round's deal and one for each
 * recorded event, fitting or not. Small hand-built logs, several with a fixed shoe top, pin down
 * frame counts, failures and phases, while a long log is compared with a plain replay that keeps
 * whole copies. The last test takes the full path: rounds are played from one shoe, recorded,
 * written to text, read back and replayed to the same seats, history and nets. Frames are indexed
 * across the whole log, and roundStarts gives each round's first index.
 */
#include "games/twentyone/BlackjackReplayPlayer.h"

#include "BlackjackReplayFrames.h"
#include "TwentyOneTestSupport.h"
#include "games/twentyone/BlackjackAdvice.h"

#include <gtest/gtest.h>

namespace zv::twentyone {
namespace {

using testing::dealRound;
using Phase = BlackjackRound::Phase;

using testing::kId;
using testing::kStart;

// Plays one round to its end the way the table does: everyone insures on
// odd-numbered seats, and every hand follows the basic-strategy advice.
BlackjackRound playByAdvice(std::vector<std::int64_t> wagers, BJShoe shoe) {
    BlackjackRound round = BlackjackRound::start(std::move(wagers), std::move(shoe));
    while (round.phase.is(Phase::Kind::insurance)) {
        for (std::size_t seat = 0; seat < round.seats.size(); ++seat) {
            // A seat that has already answered is passed over, since a second answer does not fit
            // the round. With three seats this means seat 1 insures and seats 0 and 2 decline.
            if (!round.seats[seat].insurance) round.answerInsurance(static_cast<std::int64_t>(seat), seat % 2 == 1);
        }
    }
    while (round.phase.is(Phase::Kind::playing)) {
        // Seat and hand are copied out of the phase because apply can move the phase on to another
        // hand. The reference h below is read only while the advice is worked out, before apply
        // changes the round.
        const auto [seat, hand] = std::pair{round.phase.seat, round.phase.hand};
        const auto legal = round.legalActions(seat, hand);
        const BJHand& h = round.seats[static_cast<std::size_t>(seat)].hands[static_cast<std::size_t>(hand)];
        round.apply(advice(h, round.dealer.front().rank, legal), seat, hand);
    }
    return round;
}

// Leaves the shoe top empty, so the round is dealt from the seed-1 shoe. Tests that depend on
// exact cards set shoeTop on the result before they build the player.
BJRoundLog logOf(std::vector<std::int64_t> wagers, std::vector<BJEvent> events) {
    BJRoundLog log;
    log.wagers = std::move(wagers);
    log.events = std::move(events);
    return log;
}

// An empty log is a valid input: it gives no frames and no round starts, and it does not count as
// a failure.
TEST(BlackjackReplayPlayer, ALogWithoutRoundsHasNoFrames) {
    const BJReplayPlayer player{BJReplay{}};
    EXPECT_TRUE(player.empty());
    EXPECT_TRUE(player.roundStarts().empty());
    EXPECT_EQ(player.failures(), 0);
}

TEST(BlackjackReplayPlayer, ALongReplaysFramesEqualWholeCopiesOfTheRoundAtEveryStep) {
    const BJReplay log = testing::longLog(40);
    const std::vector<BJFrame> copies = testing::wholeCopies(log);
    const BJReplayPlayer player(log);
    ASSERT_EQ(player.frameCount(), copies.size());
    // Rounds long enough to be rebuilt from copies made within them.
    ASSERT_GT(player.snapshotCount(), 2 * player.roundStarts().size());
    // The long log holds stands for a seat 3 that does not exist, so the comparison also covers
    // frames that repeat a position, not just frames that change it.
    EXPECT_GT(player.failures(), 0);
    const auto n = static_cast<std::int64_t>(copies.size());
    // Forward, backward and jumping about: a frame does not depend on the one
    // read before it.
    for (std::int64_t i = 0; i < n; ++i) ASSERT_EQ(player.frameAt(i), copies[static_cast<std::size_t>(i)]) << i;
    for (std::int64_t i = n - 1; i >= 0; --i) ASSERT_EQ(player.frameAt(i), copies[static_cast<std::size_t>(i)]) << i;
    for (std::int64_t k = 0; k < n; ++k) {
        // 7919 is prime, so unless n is a multiple of it this step reaches each index exactly
        // once, in a scattered order that crosses round borders. With n = 10, for instance, it
        // reads 0, 9, 8, 7 and so on.
        const std::int64_t i = (k * 7919) % n;
        ASSERT_EQ(player.frameAt(i), copies[static_cast<std::size_t>(i)]) << i;
        ASSERT_EQ(player.roundOfFrame(i), copies[static_cast<std::size_t>(i)].round) << i;
    }
    // An index outside the log is clamped to the nearest end instead of failing: -3 gives the
    // first frame and n + 3 the last.
    EXPECT_EQ(player.frameAt(-3), copies.front());
    EXPECT_EQ(player.frameAt(n + 3), copies.back());
    // A copy of the round for every kSnapshotEvery frames of a round, not one per frame.
    EXPECT_LE(player.snapshotCount(), copies.size() / BJReplayPlayer::kSnapshotEvery + player.roundStarts().size());
    // This bound does not use kSnapshotEvery, so setting that constant too low fails here even
    // though the bound above would move along with it.
    EXPECT_LT(player.snapshotCount() * 8, copies.size());
}

TEST(BlackjackReplayPlayer, OneDealFramePlusOneFramePerEvent) {
    BJReplay replay;
    // Wagers 10, 10, 10 from the seed-1 shoe; some of the events may not fit.
    replay.rounds.push_back(logOf({10, 10, 10}, {}));
    replay.rounds.push_back(logOf({10, 10, 10}, {BJEvent::act(0, 0, BJAction::stand), BJEvent::act(1, 0, BJAction::stand),
                                                 BJEvent::act(2, 0, BJAction::stand)}));
    replay.rounds.push_back(logOf({10, 10, 10}, std::vector<BJEvent>(5, BJEvent::act(2, 0, BJAction::hit))));
    replay.rounds[2].number = 77;
    const BJReplayPlayer player(replay);
    // The three rounds give 1 + 0, 1 + 3 and 1 + 5 frames, 11 in all, which puts their deals at
    // indexes 0, 1 and 5.
    EXPECT_EQ(player.frameCount(), 1u + 4u + 6u);
    EXPECT_EQ(player.roundStarts(), (std::vector<std::size_t>{0, 1, 5}));
    // A deal frame has no event before it, so last is empty. Frame 2 is the second round's first
    // event, and it carries that event whether or not it fitted.
    EXPECT_FALSE(player.frameAt(0).last);
    EXPECT_FALSE(player.frameAt(1).last);
    EXPECT_EQ(player.frameAt(2).last, BJEvent::act(0, 0, BJAction::stand));
    // The round of a frame is its position in the log, here 2, and not the number 77 the log gives
    // that round.
    for (std::size_t i = 5; i < 11; ++i) EXPECT_EQ(player.frameAt(static_cast<std::int64_t>(i)).round, 2);
    // Only the 3 + 5 recorded events can fail, so 8 is the ceiling whatever the shoe deals.
    EXPECT_LE(player.failures(), 8);
}

TEST(BlackjackReplayPlayer, AnEventThatDoesNotFitRepeatsThePositionAndCountsAFailure) {
    // Seat 1 holds 5 and 6 against a 10: it hits, then tries to double on three cards.
    BJReplay replay;
    BJRoundLog round = logOf({0, 25, 0}, {BJEvent::act(1, 0, BJAction::hit), BJEvent::act(1, 0, BJAction::doubleDown),
                                          BJEvent::act(0, 0, BJAction::stand), BJEvent::insuranceAnswer(5, true),
                                          BJEvent::insuranceAnswer(1, true), BJEvent::act(1, 0, BJAction::stand)});
    round.shoeTop = testing::cards("5s 10h 6d 8c 2c");
    replay.rounds.push_back(round);
    const BJReplayPlayer player(replay);
    const auto frames = testing::everyFrame(player);
    ASSERT_EQ(frames.size(), 7u);
    // Four events are refused: the double on three cards, the stand of seat 0 which has no stake,
    // and the two insurance answers, one for a seat that does not exist and one with a 10 showing.
    EXPECT_EQ(player.failures(), 4);
    EXPECT_EQ(frames[1].state.seats[1].hands[0].cards.size(), 3u);
    for (std::size_t i = 2; i <= 5; ++i) {
        EXPECT_EQ(frames[i].state, frames[1].state) << i;
        // Frame 0 is the deal, so frame i shows event i - 1. A refused event is still reported as
        // last, although the state stays as it was after the hit.
        EXPECT_EQ(frames[i].last, round.events[i - 1]) << i;
    }
    EXPECT_EQ(frames[6].state.phase, Phase::settled());
}

TEST(BlackjackReplayPlayer, ASecondInsuranceAnswerIsAFailure) {
    BJReplay replay;
    BJRoundLog round = logOf({10, 25, 0}, {BJEvent::insuranceAnswer(1, true), BJEvent::insuranceAnswer(1, false),
                                           BJEvent::insuranceAnswer(0, false)});
    round.shoeTop = testing::cards("9s 10c Ah 7c 6h 8d");
    replay.rounds.push_back(round);
    const BJReplayPlayer player(replay);
    EXPECT_EQ(player.failures(), 1);
    // The second answer said no, yet the first stands: the insurance stays at 12, half of 25
    // rounded down.
    EXPECT_EQ(testing::everyFrame(player).back().state.seats[1].insurance, 12);
    // Seat 2 has no stake and owes no answer, so the offer closes once seats 0 and 1 have replied.
    // The dealer's ace and 8 are no natural, and play starts with seat 0.
    EXPECT_EQ(testing::everyFrame(player).back().state.phase, Phase::playing(0, 0));
}

TEST(BlackjackReplayPlayer, ARoundLoggedWithoutStakesSettlesAndRefusesItsEvents) {
    // A log read without "wagers": nobody sat in; with an ace up nobody could
    // ever answer the insurance offer.
    BJReplay replay;
    BJRoundLog round = logOf({0, 0, 0}, {BJEvent::insuranceAnswer(1, true), BJEvent::act(1, 0, BJAction::hit)});
    round.shoeTop = testing::cards("As 7d");
    replay.rounds.push_back(round);
    const BJReplayPlayer player(replay);
    ASSERT_EQ(player.frameCount(), 3u);
    EXPECT_EQ(player.frameAt(0).state.phase, Phase::settled());
    EXPECT_EQ(player.failures(), 2);
}

TEST(BlackjackReplayPlayer, FramesShareTheShoeInsteadOfCopyingIt) {
    BJReplay replay;
    replay.rounds.push_back(logOf({10, 10, 10}, std::vector<BJEvent>(6, BJEvent::act(0, 0, BJAction::stand))));
    const BJReplayPlayer player(replay);
    const auto frames = testing::everyFrame(player);
    ASSERT_GE(frames.size(), 2u);
    for (const BJFrame& frame : frames) {
        // Equal card values would pass for copies too, so the storage addresses are compared. All
        // frames are alive in the vector at once, which rules out a freed buffer being used again
        // at the same address.
        EXPECT_EQ(frame.state.shoe.cards().data(), frames.front().state.shoe.cards().data());
    }
}

// A whole table's session: rounds played by the advice, recorded, then played
// back frame by frame to the same positions and results.
TEST(BlackjackReplayPlayer, PlaysARecordedSessionBackToTheSameResult) {
    BJRecorder recorder({"West", "You", "East"}, kStart, "1.0 (7)", kId);
    BJShoe tableShoe(kDecks, 2026);
    SeededGenerator stakes(99);
    std::vector<BlackjackRound> played;
    for (std::int64_t number = 1; number <= 40; ++number) {
        if (tableShoe.needsRefill()) tableShoe.refill();
        std::vector<std::int64_t> wagers;
        for (int seat = 0; seat < 3; ++seat) {
            wagers.push_back(stakes.nextBelow(4) == 0 ? 0 : stakes.nextInClosedRange(kMinBet, kMaxBet));
        }
        // The recorder skips rounds in which seat 1 sits out. Without a stake here some rounds
        // would be missing from the log, and the player's rounds would no longer line up with
        // those in played.
        wagers[1] = std::max<std::int64_t>(wagers[1], kMinBet);
        BlackjackRound round = playByAdvice(wagers, tableShoe);
        // The round was given its own copy of the shoe, so the copy it drew from has to be put
        // back. Otherwise the next round would be dealt the same cards again.
        tableShoe = round.shoe;
        recorder.record(round, number, {"West", "You", "East"}, kStart + static_cast<double>(number));
        played.push_back(std::move(round));
    }
    // Through the stored text, as the history opens it.
    const auto text = recorder.log().exportJson(false);
    ASSERT_TRUE(text);
    const auto stored = BJReplay::fromText(*text);
    ASSERT_TRUE(stored);
    const BJReplayPlayer player(*stored);

    EXPECT_EQ(player.failures(), 0);
    ASSERT_EQ(player.roundStarts().size(), played.size());
    for (std::size_t r = 0; r < played.size(); ++r) {
        const BlackjackRound& original = played[r];
        const std::size_t start = player.roundStarts()[r];
        // A round ends where the next one starts, and the last round ends at the frame count. A
        // round settled by the deal alone has one frame, so its start is also its last frame.
        const std::size_t end = r + 1 < played.size() ? player.roundStarts()[r + 1] : player.frameCount();
        ASSERT_EQ(end - start, original.history.size() + 1) << "round " << r;

        // Frame by frame: the deal, then each recorded decision in turn.
        BlackjackRound again = BlackjackRound::start(original.wagers, testing::stackedShoe(original.shoeTop));
        EXPECT_EQ(player.frameAt(static_cast<std::int64_t>(start)).state.dealer, again.dealer) << "round " << r;
        for (std::size_t i = 0; i < original.history.size(); ++i) {
            const BJFrame frame = player.frameAt(static_cast<std::int64_t>(start + 1 + i));
            EXPECT_EQ(frame.last, original.history[i]);
            EXPECT_EQ(frame.round, static_cast<std::int64_t>(r));
        }
        const BlackjackRound last = player.frameAt(static_cast<std::int64_t>(end) - 1).state;
        EXPECT_EQ(last.phase, Phase::settled()) << "round " << r;
        EXPECT_EQ(last.seats, original.seats) << "round " << r;
        EXPECT_EQ(last.dealer, original.dealer) << "round " << r;
        EXPECT_EQ(last.history, original.history) << "round " << r;
        for (std::int64_t seat = 0; seat < 3; ++seat) {
            EXPECT_EQ(last.results(seat), original.results(seat)) << "round " << r << " seat " << seat;
            // The nets were worked out when the round was recorded, so this ties the replayed
            // result to the stored one as well as to the round played.
            EXPECT_EQ(last.seatNet(seat), stored->rounds[r].nets[static_cast<std::size_t>(seat)]);
        }
    }
}

}  // namespace
}  // namespace zv::twentyone
