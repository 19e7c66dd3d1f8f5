/*
 * Drives the replay screen's model without a screen: hand-built or sampled logs are opened, the
 * position is moved, and the texts, seats, sounds and timing it offers are compared with what the
 * log says. Frame 0 of a deal shows the dealt cards and each event adds one frame, so most
 * expected positions can be counted from the event lists. Playback runs on a manual scheduler,
 * which lets the tests step to just before and just after a move. Other tests make sure that a
 * damaged log leaves nothing on show and that frames rebuilt on demand equal independently made
 * full copies.
 */
#include "games/doudizhu/view/DouDizhuReplayModel.h"

#include "../DouDizhuReplayFrames.h"
#include "platform/ManualScheduler.h"

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace zv::ui {
namespace {

using doudizhu::Outcome;
using doudizhu::Replay;
using doudizhu::ReplayEvent;
using doudizhu::ReplayRound;

// Margin in seconds for stopping just short of a timer and then passing it, and for comparing
// times held as doubles.
constexpr double kTiny = 1e-6;

// The full deck in order, dealt unshuffled: seat 0 holds cards 0…16 (the
// first suit and the 2…5 of the second), seat 1 cards 17…33, seat 2 cards
// 34…50; the bottom is the last ace and the two jokers.
Card deckCard(std::size_t index) { return doudizhu::fullDeck()[index]; }

// Builds a complete deal, so that a log made from it passes the damage check. The events are taken
// as given, which lets a test include moves the rules refuse.
ReplayRound dealtRound(std::int64_t firstBidder, std::vector<ReplayEvent> events) {
    const auto deck = doudizhu::fullDeck();
    ReplayRound round;
    round.firstBidder = firstBidder;
    for (std::size_t seat = 0; seat < 3; ++seat) {
        // Seat 1, for example, takes indices 17 up to but not including 34. Three hands use 51
        // cards, and indices 51 to 53 are left for the bottom.
        round.dealt.emplace_back(deck.begin() + static_cast<std::ptrdiff_t>(seat * 17),
                                 deck.begin() + static_cast<std::ptrdiff_t>(seat * 17 + 17));
    }
    round.bottom.assign(deck.begin() + 51, deck.end());
    round.events = std::move(events);
    return round;
}

Replay logOf(std::vector<ReplayRound> rounds, std::int64_t humanSeat = 0) {
    Replay log;
    log.names = {"You", "West", "East"};
    log.humanSeat = humanSeat;
    log.rounds = std::move(rounds);
    return log;
}

// Bids 1, 0 and 2 from seats 0, 1 and 2 make seat 2 the landlord; it leads
// a ten, seats 0 and 1 pass (closing the trick), then it plays the rocket.
std::vector<ReplayEvent> biddingAndATrick() {
    // The jokers, cards 52 and 53, lie in the bottom, so seat 2 can play them only because it
    // became landlord. With the dealt frame in front, the seven events give frames 0 to 7.
    return {
        ReplayEvent::makeBid(0, 1),
        ReplayEvent::makeBid(1, 0),
        ReplayEvent::makeBid(2, 2),
        ReplayEvent::makePlay(2, {deckCard(34)}),
        ReplayEvent::makePass(0),
        ReplayEvent::makePass(1),
        ReplayEvent::makePlay(2, {deckCard(52), deckCard(53)}),
    };
}

class DouDizhuReplayModelTest : public ::testing::Test {
protected:
    // The frames of the replay on show, each rebuilt when read.
    struct Frames {
        // Refers to the model's own player and copies nothing, so use it only while that replay is
        // open.
        const doudizhu::ReplayPlayer& player;
        std::size_t size() const { return player.frameCount(); }
        doudizhu::ReplayFrame operator[](std::size_t i) const { return player.frameAt(static_cast<std::int64_t>(i)); }
        doudizhu::ReplayFrame back() const { return player.frameAt(static_cast<std::int64_t>(size()) - 1); }
    };
    // Dereferences the player, so call this, and last() which builds on it, only after a replay
    // has opened.
    Frames frames() const { return Frames{*model.player()}; }
    int last() const { return static_cast<int>(frames().size()) - 1; }
    QVariantMap seat(int number) const { return model.seats().at(number).toMap(); }

    // The scheduler and the cue list come before the model, because the model is built with the
    // one and its sound callback writes to the other. Members are destroyed in reverse order, so
    // both outlast it.
    ManualScheduler scheduler;
    std::vector<SoundCue> cues;
    DouDizhuReplayModel model{scheduler, [this](SoundCue cue) { cues.push_back(cue); }};
};

// Steps through one event of each kind and expects exactly one cue per step, then checks the moves
// that must stay silent.
TEST_F(DouDizhuReplayModelTest, EachStepForwardSoundsItsEvent) {
    // The cue follows the event, also one the rules refuse.
    const std::vector<ReplayEvent> events{
        ReplayEvent::makeBid(0, 2),
        ReplayEvent::makeBid(1, 0),
        ReplayEvent::makePass(2),
        ReplayEvent::makePlay(0, {deckCard(0), deckCard(13), deckCard(26), deckCard(39)}),  // four 2s
        ReplayEvent::makePlay(2, {deckCard(52), deckCard(53)}),                            // the rocket
        ReplayEvent::makePlay(0, {deckCard(1), deckCard(14)}),                             // a pair
        ReplayEvent::makePlay(0, {deckCard(1), deckCard(15)}),                             // no combination
    };
    // Runs parallel to the events above. A bid above zero sounds as a chip, a bid of zero and a
    // pass as a check, a bomb or the rocket as all-in, and other cards as a deal, even when they
    // form no combination.
    const std::optional<SoundCue> expected[] = {SoundCue::chip,  SoundCue::check, SoundCue::check, SoundCue::allIn,
                                                SoundCue::allIn, SoundCue::deal,  SoundCue::deal};
    ASSERT_TRUE(model.open(logOf({dealtRound(0, events)})));
    // One frame for the deal and one for each of the seven events: refused events still get a
    // frame.
    ASSERT_EQ(model.frameCount(), 8);
    for (int i = 0; i < 7; ++i) {
        // Emptied before each step, so the count below belongs to this step alone.
        cues.clear();
        model.step(1);
        ASSERT_EQ(model.index(), i + 1);
        ASSERT_EQ(cues.size(), 1u) << i;
        EXPECT_EQ(cues.back(), *expected[i]) << i;
    }
    // Back, several at once, or past either end: silent.
    cues.clear();
    // The model stands on the last frame, 7, so this step has nowhere to go. The next goes back to
    // 6, then come jumps to 2, forward to 5 and back to 0, and at last a step before the start.
    model.step(1);
    model.step(-1);
    model.setIndex(2);
    model.setIndex(5);
    model.setIndex(0);
    model.step(-1);
    EXPECT_TRUE(cues.empty());
    EXPECT_EQ(model.index(), 0);
}

// The settlement, the winner and the landlord are set to agree in each case. A peasant also wins
// through the partner: in the third case seat 1 is recorded while seat 2 went out first.
TEST_F(DouDizhuReplayModelTest, AFinishedDealSoundsWinOrLoseForTheRecordedSeat) {
    struct Case {
        const char* name;
        std::int64_t humanSeat;
        std::vector<std::int64_t> settlement;
        std::int64_t winner;
        std::int64_t landlord;
        SoundCue cue;
    };
    const Case cases[] = {
        {"landlord won", 0, {4, -2, -2}, 0, 0, SoundCue::win},
        {"landlord lost", 0, {-4, 2, 2}, 1, 0, SoundCue::lose},
        {"won as a peasant", 1, {-4, 2, 2}, 2, 0, SoundCue::win},
        {"lost as a peasant", 2, {4, -2, -2}, 0, 0, SoundCue::lose},
    };
    for (const Case& c : cases) {
        // A sampled deal supplies a playable log, and only its outcome is replaced. The outcome
        // need not match the cards played for the log to open.
        Replay log = doudizhu::sampleReplay(5, 1);
        log.humanSeat = c.humanSeat;
        ASSERT_TRUE(log.rounds.back().outcome) << c.name;
        Outcome& outcome = *log.rounds.back().outcome;
        outcome.settlement = c.settlement;
        outcome.winner = c.winner;
        outcome.landlord = c.landlord;
        ASSERT_TRUE(model.open(log)) << c.name;
        // Goes to the frame before the last and clears the cues, so that what follows is the
        // single step onto the frame with the outcome.
        model.setIndex(last() - 1);
        cues.clear();
        model.step(1);
        ASSERT_TRUE(frames().back().outcome) << c.name;
        ASSERT_EQ(cues.size(), 1u) << c.name;
        EXPECT_EQ(cues.back(), c.cue) << c.name;
    }
}

TEST_F(DouDizhuReplayModelTest, PlaybackHoldsEachFrameForItsEventsTimeDividedByTheSpeed) {
    // deal 1.0, bids 1.0, play 0.95, passes 0.6, rocket 0.95
    const double holds[] = {1.0, 1.0, 1.0, 1.0, 0.95, 0.6, 0.6};
    for (int speed : {1, 2, 4}) {
        ASSERT_TRUE(model.open(logOf({dealtRound(0, biddingAndATrick())})));
        ASSERT_EQ(model.failures(), 0);
        while (model.speed() != speed) model.cycleSpeed();
        model.togglePlay();
        ASSERT_TRUE(model.playing());
        for (int i = 0; i < last(); ++i) {
            const double due = scheduler.nextDueIn();
            // The loop leaves the clock slightly past each due time, so the next wait may measure
            // a little short. The tolerance is twice the margin for that reason.
            ASSERT_NEAR(due, holds[i] / speed, 2 * kTiny) << "speed " << speed << " frame " << i;
            scheduler.advance(due - kTiny);
            ASSERT_EQ(model.index(), i);
            scheduler.advance(2 * kTiny);
            ASSERT_EQ(model.index(), i + 1);
        }
        // Playback ends by itself on the last frame, and the long wait below shows that no timer
        // is left to move it.
        EXPECT_FALSE(model.playing());
        scheduler.advance(30);
        EXPECT_EQ(model.index(), last());
    }
    // A finished deal with its outcome holds 3 s.
    ASSERT_TRUE(model.open(doudizhu::sampleReplay(5, 2)));
    // The frame before the second deal's start is the last of the first deal, which is the one
    // carrying its outcome.
    model.setIndex(static_cast<int>(model.player()->roundStarts()[1]) - 1);
    ASSERT_TRUE(model.currentFrame().outcome);
    model.togglePlay();
    EXPECT_NEAR(scheduler.nextDueIn(), 3.0, kTiny);
}

TEST_F(DouDizhuReplayModelTest, TrickJumpsStopAtTheClosedTrickAndTheNextDeal) {
    // The first deal gives 1 + 7 frames and the second 1 + 1, so the frames run from 0 to 9.
    ASSERT_TRUE(model.open(logOf({dealtRound(0, biddingAndATrick()), dealtRound(1, {ReplayEvent::makeBid(1, 3)})})));
    // Frames 0…7 the first deal (6: the second pass closes the trick), 8…9 the second.
    ASSERT_EQ(model.player()->boundaries(), (std::vector<std::size_t>{0, 6, 8}));
    EXPECT_EQ(model.boundaryCount(), 3);
    model.setIndex(3);
    // Jumps go to the nearest boundary strictly beyond the current frame: from 3 forward to 6, and
    // from 6 back to 0, not to 6 again. After the last boundary, 8, a jump forward ends on the
    // last frame, 9, and stays there.
    model.nextTrick();
    EXPECT_EQ(model.index(), 6);
    model.previousTrick();
    EXPECT_EQ(model.index(), 0);
    model.setIndex(7);
    model.nextTrick();
    EXPECT_EQ(model.index(), 8);
    model.nextTrick();
    EXPECT_EQ(model.index(), 9);
    model.nextTrick();
    EXPECT_EQ(model.index(), 9);
    // The trick bar reads the last boundary at or before the frame.
    model.setIndex(7);
    EXPECT_EQ(model.trickPosition(), 1);
    // A position between two boundaries is rounded: 1.5 becomes 2, and the boundary with that
    // number is frame 8.
    model.setTrickPosition(1.5);
    EXPECT_EQ(model.index(), 8);
    // Round chips are numbered by position and jump to their deal's start.
    ASSERT_EQ(model.rounds().size(), 2);
    EXPECT_EQ(model.rounds().at(1).toMap().value(QStringLiteral("number")).toString(), QStringLiteral("2"));
    model.jumpToRound(0);
    EXPECT_EQ(model.index(), 0);
    EXPECT_EQ(model.currentRound(), 0);
    EXPECT_EQ(model.subtitle(), QStringLiteral("Replay · Round 1 of 2"));
}

// Walks through one deal frame by frame and checks what each seat's spot holds: bids while the
// bidding lasts and still on the frame where it ends, then plays, passes or plain names.
TEST_F(DouDizhuReplayModelTest, BidsShowInTheMiddleUntilTheLandlordsFirstPlay) {
    ASSERT_TRUE(model.open(logOf({dealtRound(0, biddingAndATrick())})));
    // The deal: bidding, nobody has bid, the bottom face up only while all hands are.
    EXPECT_EQ(model.eventLine(), QStringLiteral("The cards are dealt. Everyone's hand is face up."));
    EXPECT_FALSE(model.hasLandlord());
    EXPECT_EQ(model.bidLine(), QStringLiteral("Bidding"));
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(seat(s).value(QStringLiteral("spot")).toString(), QStringLiteral("bid"));
        EXPECT_EQ(seat(s).value(QStringLiteral("spotTone")).toString(), QStringLiteral("faint"));
        EXPECT_EQ(seat(s).value(QStringLiteral("spotText")), seat(s).value(QStringLiteral("name")));
    }
    EXPECT_TRUE(model.bottomFaceUp());
    // With the switch off only the recorded seat, 0, stays face up. The other hands are hidden but
    // still report their count.
    model.setShowAll(false);
    EXPECT_FALSE(model.bottomFaceUp());
    EXPECT_EQ(model.bottomCards().size(), 3);
    EXPECT_TRUE(seat(0).value(QStringLiteral("faceUp")).toBool());
    EXPECT_FALSE(seat(1).value(QStringLiteral("faceUp")).toBool());
    EXPECT_EQ(seat(1).value(QStringLiteral("count")).toInt(), 17);
    model.setShowAll(true);

    model.setIndex(1);
    EXPECT_EQ(model.eventLine(), QStringLiteral("You bid 1"));
    EXPECT_EQ(model.bidLine(), QStringLiteral("Bid 1"));
    model.setIndex(2);
    EXPECT_EQ(model.eventLine(), QStringLiteral("West passes on the bid"));
    model.setIndex(3);
    EXPECT_EQ(model.eventLine(), QStringLiteral("East bids 2"));
    EXPECT_TRUE(model.hasLandlord());
    EXPECT_EQ(model.landlordLine(), QStringLiteral("Landlord: East"));
    EXPECT_EQ(model.multiplierLine(), QStringLiteral("\u00d72"));
    EXPECT_FALSE(model.multiplierRaised());
    EXPECT_TRUE(seat(2).value(QStringLiteral("landlord")).toBool());
    EXPECT_TRUE(seat(2).value(QStringLiteral("onTurn")).toBool());
    // The landlord has taken the bottom: 17 + 3 cards.
    EXPECT_EQ(seat(2).value(QStringLiteral("count")).toInt(), 20);
    struct Spot {
        const char* text;
        const char* tone;
    };
    // Indexed by seat. A bid of zero reads as "no bid" and has the tone of a pass.
    const Spot bids[] = {{"You: bid 1", "bid"}, {"West: no bid", "passed"}, {"East: bid 2", "bid"}};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(seat(s).value(QStringLiteral("spotText")).toString(), QString::fromUtf8(bids[s].text)) << s;
        EXPECT_EQ(seat(s).value(QStringLiteral("spotTone")).toString(), QString::fromUtf8(bids[s].tone)) << s;
    }
    // The bottom is shown once the bidding is over, whatever the switch says.
    model.setShowAll(false);
    EXPECT_TRUE(model.bottomFaceUp());
    model.setShowAll(true);

    // The landlord's lead: plays and names, the lead highlighted.
    model.setIndex(4);
    EXPECT_EQ(model.eventLine(), QStringLiteral("East plays"));
    EXPECT_EQ(seat(2).value(QStringLiteral("spot")).toString(), QStringLiteral("combo"));
    EXPECT_TRUE(seat(2).value(QStringLiteral("spotHighlight")).toBool());
    EXPECT_EQ(seat(0).value(QStringLiteral("spot")).toString(), QStringLiteral("name"));
    model.setIndex(5);
    EXPECT_EQ(model.eventLine(), QStringLiteral("You pass"));
    EXPECT_EQ(seat(0).value(QStringLiteral("spot")).toString(), QStringLiteral("pass"));
    EXPECT_EQ(seat(0).value(QStringLiteral("spotText")).toString(), QStringLiteral("Pass"));
    // The second pass clears the trick: every spot shows its name faintly.
    model.setIndex(6);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(seat(s).value(QStringLiteral("spot")).toString(), QStringLiteral("name"));
    // The rocket doubles the multiplier: it turns red.
    model.setIndex(7);
    EXPECT_EQ(model.eventLine(), QStringLiteral("East plays a bomb!"));
    // The winning bid of 2, doubled once by the rocket. Only such a raise above the bid sets the
    // flag checked next, which was still false at frame 3.
    EXPECT_EQ(model.multiplierLine(), QStringLiteral("\u00d74"));
    EXPECT_TRUE(model.multiplierRaised());
    // This is the last frame, but the hand-built round has no outcome, so there is nothing to sum
    // up.
    EXPECT_TRUE(model.summaryTitle().isEmpty());
    EXPECT_TRUE(model.winnerLine().isEmpty());
}

TEST_F(DouDizhuReplayModelTest, TheOtherSeatsSitByTheRecordedSeat) {
    struct Case {
        std::int64_t human;
        int left;
        int right;
    };
    // The relative number counts seats onward from the recorded one, wrapping after 2. For seat 2
    // that makes seat 0 number 1 and seat 1 number 2.
    for (const Case c : {Case{0, 1, 2}, Case{1, 2, 0}, Case{2, 0, 1}}) {
        ASSERT_TRUE(model.open(logOf({dealtRound(0, {})}, c.human)));
        EXPECT_EQ(seat(c.left).value(QStringLiteral("relative")).toInt(), 1) << c.human;
        EXPECT_EQ(seat(c.right).value(QStringLiteral("relative")).toInt(), 2) << c.human;
        EXPECT_EQ(model.seatName(static_cast<int>(c.human)), QStringLiteral("You"));
    }
    Replay unnamed = logOf({dealtRound(0, {})});
    // Missing names do not count as damage: the log still opens and a seat without a name shows a
    // question mark.
    unnamed.names.resize(1);
    ASSERT_TRUE(model.open(unnamed));
    EXPECT_EQ(model.seatName(2), QStringLiteral("?"));
}

TEST_F(DouDizhuReplayModelTest, AFinishedDealIsSummedUp) {
    struct Case {
        std::int64_t winner;
        std::int64_t bombs;
        bool spring;
        const char* title;
        const char* capsule;
        const char* bid;
    };
    // The multiplier is shown as recorded and not worked out again: a bomb or a spring adds words
    // after the 4× but leaves the number alone. The capsule speaks to the recorded player only
    // when that player's side wins.
    const Case cases[] = {
        {0, 1, false, "The landlord wins the round", "You win as landlord", "4\u00d7 (1 bomb)"},
        {0, 1, true, "The landlord wins the round", "You win as landlord", "4\u00d7 (1 bomb) \u00b7 spring"},
        {1, 0, false, "The peasants win the round", "The peasants win", "4\u00d7"},
    };
    for (const Case& c : cases) {
        Replay log = doudizhu::sampleReplay(5, 1);
        ASSERT_TRUE(log.rounds.back().outcome);
        Outcome& outcome = *log.rounds.back().outcome;
        // The settlement is the same in all three cases, also when the peasants win, because the
        // rows must repeat the recorded numbers without deriving them from the winner.
        outcome = Outcome{c.winner, 0, 4, c.bombs, c.spring, {8, -4, -4}};
        ASSERT_TRUE(model.open(log));
        model.setIndex(last());
        EXPECT_EQ(model.summaryTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(model.winnerLine(), QString::fromUtf8(c.capsule));
        EXPECT_EQ(model.summaryBid(), QString::fromUtf8(c.bid));
        const QVariantList rows = model.settlement();
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows.at(0).toMap().value(QStringLiteral("text")).toString(), QStringLiteral("+8"));
        EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("text")).toString(), QStringLiteral("-4"));
        // Nobody is to act once the deal is over.
        for (int s = 0; s < 3; ++s) EXPECT_FALSE(seat(s).value(QStringLiteral("onTurn")).toBool());
    }
}

TEST_F(DouDizhuReplayModelTest, DamagedReplaysAreRefusedBeforeAnythingIsShown) {
    using doudizhu::ReplayDamage;
    struct Case {
        const char* name;
        std::function<void(Replay&)> damage;
        ReplayDamage expected;
    };
    // One entry for each way a log can be refused, with the reason expected. A hand that lacks one
    // card is a bad deal, but a round with no hands at all is merely skipped, so a log made only
    // of such rounds ends as having no frames. The repeated card keeps all hands at 17, so only a
    // check over the whole deck can find it.
    const Case cases[] = {
        {"seat out of range", [](Replay& r) { r.humanSeat = 3; }, ReplayDamage::humanSeatOutOfRange},
        {"a negative seat", [](Replay& r) { r.humanSeat = -1; }, ReplayDamage::humanSeatOutOfRange},
        {"a hand short", [](Replay& r) { r.rounds[0].dealt[1].pop_back(); }, ReplayDamage::badDeal},
        {"a card twice", [](Replay& r) { r.rounds[0].dealt[2][3] = r.rounds[0].dealt[0][3]; }, ReplayDamage::badDeal},
        {"a card from no deck", [](Replay& r) { r.rounds[0].bottom[0] = Card{40, Suit::spades}; },
         ReplayDamage::badDeal},
        {"a bottom of two", [](Replay& r) { r.rounds[0].bottom.pop_back(); }, ReplayDamage::badDeal},
        {"no first bidder", [](Replay& r) { r.rounds[0].firstBidder = 7; }, ReplayDamage::badDeal},
        {"a short settlement", [](Replay& r) { r.rounds[0].outcome->settlement.resize(2); },
         ReplayDamage::badOutcome},
        {"a winner with no seat", [](Replay& r) { r.rounds[0].outcome->winner = 5; }, ReplayDamage::badOutcome},
        {"a landlord with no seat", [](Replay& r) { r.rounds[0].outcome->landlord = -1; }, ReplayDamage::badOutcome},
        {"no rounds", [](Replay& r) { r.rounds.clear(); }, ReplayDamage::noFrames},
        {"only undealt rounds", [](Replay& r) { r.rounds[0].dealt.clear(); }, ReplayDamage::noFrames},
    };
    for (const Case& c : cases) {
        // A good replay is opened, moved and set playing first, so the refusal has a position, a
        // picture and a running timer to clear away.
        ASSERT_TRUE(model.open(doudizhu::sampleReplay(5, 1)));
        model.setIndex(5);
        model.togglePlay();
        Replay log = doudizhu::sampleReplay(5, 1);
        // Several damages reach into the outcome without checking it, so it has to exist before
        // they run.
        ASSERT_TRUE(log.rounds[0].outcome);
        c.damage(log);
        EXPECT_EQ(doudizhu::replayDamage(log), c.expected) << c.name;
        // Attached after the good replay was opened, so it counts only the refused one: a refusal
        // must announce itself exactly once for the screen to drop the old frames.
        QSignalSpy changed(&model, &DouDizhuReplayModel::replayChanged);
        EXPECT_FALSE(model.open(log)) << c.name;
        EXPECT_EQ(changed.count(), 1) << c.name;
        EXPECT_FALSE(model.loaded()) << c.name;
        EXPECT_FALSE(model.playing()) << c.name;
        EXPECT_EQ(model.problem(), DouDizhuReplayModel::damageMessage(c.expected)) << c.name;
        EXPECT_TRUE(model.problem().startsWith(QStringLiteral("This replay is damaged: "))) << c.name;
        // Nothing the screen can still call reads a frame.
        model.step(1);
        model.togglePlay();
        model.nextTrick();
        model.previousTrick();
        model.setTrickPosition(2);
        model.jumpToRound(0);
        // Would run a playback step still waiting from the earlier replay.
        scheduler.advance(10);
        EXPECT_EQ(model.frameCount(), 0) << c.name;
        EXPECT_TRUE(model.seats().isEmpty()) << c.name;
        EXPECT_TRUE(model.bottomCards().isEmpty()) << c.name;
        EXPECT_TRUE(model.eventLine().isEmpty()) << c.name;
        EXPECT_TRUE(model.summaryTitle().isEmpty()) << c.name;
    }
    // A good log opened afterwards shows again from its start.
    ASSERT_TRUE(model.open(doudizhu::sampleReplay(5, 1)));
    EXPECT_TRUE(model.problem().isEmpty());
    EXPECT_EQ(model.index(), 0);
}

// Every way of moving shows the frame a whole copy per event would show.
TEST_F(DouDizhuReplayModelTest, EveryMoveThroughALongReplayShowsTheWholeCopyOfThatStep) {
    const Replay log = doudizhu::testing::longLog(8);
    // The yardstick: one full frame per step, made apart from the model, in the order of the
    // model's indices.
    const std::vector<doudizhu::ReplayFrame> copies = doudizhu::testing::wholeCopies(log);
    ASSERT_TRUE(model.open(log));
    ASSERT_EQ(model.frameCount(), static_cast<int>(copies.size()));
    // Takes the position from the model, so it checks that the frame fits the index the model
    // reports, not that the move went to the right place. Its ASSERT leaves only the lambda, and
    // the loops carry on after a mismatch.
    const auto showsItsCopy = [&](const char* move) {
        const auto at = static_cast<std::size_t>(model.index());
        ASSERT_EQ(model.currentFrame(), copies[at]) << move << " " << at;
    };
    while (model.index() < last()) {
        model.step(1);
        showsItsCopy("step forward");
    }
    while (model.index() > 0) {
        model.step(-1);
        showsItsCopy("step back");
    }
    // The loop above ended at frame 0, itself the first boundary. As many jumps as there are
    // boundaries therefore visit the remaining ones and finish on the last frame.
    for (int i = 0; i < model.boundaryCount(); ++i) {
        model.nextTrick();
        showsItsCopy("next trick");
    }
    // Taken from the last round to the first, so each deal after the first jump is reached by
    // going backwards.
    for (int round = model.roundCount() - 1; round >= 0; --round) {
        model.jumpToRound(round);
        showsItsCopy("round");
    }
    for (int k = 0; k < model.frameCount(); k += 3) {
        // The large factor scatters the positions, mixing long moves forward and back. With 100
        // frames, for example, k = 3, 6 and 9 would give 57, 14 and 71.
        model.setIndex((k * 7919) % model.frameCount());
        showsItsCopy("index");
    }
}

// Looks at the same index in two replays one after the other, which would show a frame kept from
// the first replay and wrongly reused for the second.
TEST_F(DouDizhuReplayModelTest, AnotherReplayShowsItsOwnFramesNotTheOnesShownBefore) {
    const Replay second = doudizhu::sampleReplay(8, 1);
    ASSERT_TRUE(model.open(doudizhu::sampleReplay(5, 1)));
    model.setIndex(6);
    // Held by value, so it still describes the first replay after the second has opened.
    const doudizhu::ReplayFrame shown = model.currentFrame();
    ASSERT_TRUE(model.open(second));
    model.setIndex(6);
    EXPECT_NE(model.currentFrame(), shown);
    EXPECT_EQ(model.currentFrame(), doudizhu::testing::wholeCopies(second)[6]);
    // A model that never saw the first replay, built without a sound callback. Comparing the event
    // line and the seats with it extends the check from the frame to the texts and values derived
    // from it.
    DouDizhuReplayModel fresh(scheduler, {});
    ASSERT_TRUE(fresh.open(second));
    fresh.setIndex(6);
    EXPECT_EQ(model.eventLine(), fresh.eventLine());
    EXPECT_EQ(model.seats(), fresh.seats());
}

}  // namespace
}  // namespace zv::ui
