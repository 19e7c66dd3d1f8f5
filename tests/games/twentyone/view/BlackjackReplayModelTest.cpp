/*
 * Moves a replay model through hand-written rounds and checks what a screen would show and what
 * would be heard. A round has one frame for its deal and one for each event, so the tests can name
 * a moment by its index. Opening a log checks it first; stepping, jumping and playing on the
 * manual clock then move the index, from which seats, dealer, texts and sounds follow. The last
 * tests compare the frames reached by different moves with full copies made one per event.
 */
#include "games/twentyone/view/BlackjackReplayModel.h"

#include "../BlackjackReplayFrames.h"
#include "../TwentyOneTestSupport.h"
#include "platform/ManualScheduler.h"

#include <QVariantMap>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace zv::ui {
namespace {

using twentyone::BJAction;
using twentyone::BJEvent;
using twentyone::BJReplay;
using twentyone::BJRoundLog;
using twentyone::testing::cards;

// Holds are checked just before and just after they end, because a sum of fractions need not meet
// the moment exactly.
constexpr double kTiny = 1e-6;

// The nets are written down by the caller and not worked out from the cards, so a test can give a
// round any result for the recorded seat.
BJRoundLog roundOf(std::int64_t number, std::vector<std::int64_t> wagers, const char* shoeTop,
                   std::vector<BJEvent> events, std::vector<std::int64_t> nets = {0, 0, 0}) {
    BJRoundLog round;
    round.number = number;
    round.wagers = std::move(wagers);
    round.shoeTop = cards(shoeTop);
    round.events = std::move(events);
    round.nets = std::move(nets);
    return round;
}

// The dealer shows an ace over a 7. Seat 0 (10, 6) surrenders, seat 1 (9, 2)
// hits a 3 and stands, seat 2 (5, 6) doubles onto a 10, which ends the
// players' turns: the dealer stands on soft 18 and the round settles.
// Seat 1 insures; the others decline.
BJRoundLog insuranceRound(std::int64_t number = 1, std::vector<std::int64_t> nets = {-5, -15, 20}) {
    // The first eight cards are dealt in two passes over seats 0, 1, 2 and the dealer; the 3 and
    // the 10 after them are drawn. Seat 1 ends on 14 against 18 and loses 10 plus the insurance of
    // 5, which makes -15. Seat 2 reaches 21 with 20 at stake. The deal and seven events give eight
    // frames, 0 to 7.
    return roundOf(number, {10, 10, 10}, "10h 9c 5d As 6h 2d 6c 7c 3h 10s",
                   {BJEvent::insuranceAnswer(0, false), BJEvent::insuranceAnswer(1, true),
                    BJEvent::insuranceAnswer(2, false), BJEvent::act(0, 0, BJAction::surrender),
                    BJEvent::act(1, 0, BJAction::hit), BJEvent::act(1, 0, BJAction::stand),
                    BJEvent::act(2, 0, BJAction::doubleDown)},
                   std::move(nets));
}

// Seat 0 sits out; seat 1 splits two aces, each taking a picture card (21
// from a split, no blackjack); seat 2 stands on 17; the dealer's 6 and 10
// draw a 2 to 18.
BJRoundLog splitRound(std::int64_t number = 2) {
    // A seat without a stake gets no cards, so the deal takes six: ace and ace for seat 1, 10 and
    // 7 for seat 2, 6 and 10 for the dealer. The king and queen go to the split hands, which get
    // no further turn, and the next event is already seat 2's. That makes three frames in all.
    return roundOf(number, {0, 10, 10}, "As 10h 6s Ad 7h 10c Kh Qc 2c",
                   {BJEvent::act(1, 0, BJAction::split), BJEvent::act(2, 0, BJAction::stand)}, {0, 20, -10});
}

// The dealer's 10 hides an ace: the round settles at the deal.
BJRoundLog dealerBlackjackRound(std::int64_t number = 3) {
    // Without events the round is a single frame, the deal, and that frame is already settled.
    return roundOf(number, {10, 10, 10}, "9c 10s 5h 10d 8c Ks 5c Ah", {}, {-10, 0, -10});
}

BJReplay logOf(std::vector<BJRoundLog> rounds, std::int64_t humanSeat = 1) {
    BJReplay log;
    log.id = twentyone::testing::kId;
    log.names = {"Mei", "You", "Hao"};
    log.humanSeat = humanSeat;
    log.rounds = std::move(rounds);
    return log;
}

class BlackjackReplayModelTest : public ::testing::Test {
protected:
    // position is the place on the screen, not the seat number; the two differ when the recorded
    // seat is not seat 1.
    QVariantMap seatAt(int position) const { return model.seats().at(position).toMap(); }
    QVariantMap handAt(int position, int hand) const {
        return seatAt(position).value(QStringLiteral("hands")).toList().at(hand).toMap();
    }
    QStringList tagsOf(const QVariantMap& hand) const {
        QStringList out;
        for (const QVariant& tag : hand.value(QStringLiteral("tags")).toList())
            out << tag.toMap().value(QStringLiteral("text")).toString();
        return out;
    }
    QString dealerTotal() const { return model.dealer().value(QStringLiteral("total")).toString(); }
    QVariantList dealerCards() const { return model.dealer().value(QStringLiteral("cards")).toList(); }

    ManualScheduler scheduler;
    std::vector<SoundCue> cues;
    // scheduler and cues come before the model because it takes the one by reference and its
    // callback writes to the other.
    BlackjackReplayModel model{scheduler, [this](SoundCue cue) { cues.push_back(cue); }};
};

TEST_F(BlackjackReplayModelTest, EachStepForwardSoundsItsEventAndStepsBackAreSilent) {
    ASSERT_TRUE(model.open(logOf({insuranceRound(), dealerBlackjackRound()})));
    // Eight frames for the first round and one for the second.
    ASSERT_EQ(model.frameCount(), 9);
    EXPECT_EQ(model.failures(), 0);
    // Three insurance answers, a surrender, a hit, a stand, then the double
    // that settles the round (the recorded seat lost), then the next deal.
    const SoundCue expected[] = {SoundCue::chip, SoundCue::chip,  SoundCue::chip, SoundCue::fold,
                                 SoundCue::deal, SoundCue::check, SoundCue::lose, SoundCue::shuffle};
    for (int i = 0; i < 8; ++i) {
        cues.clear();
        model.step(1);
        ASSERT_EQ(model.index(), i + 1);
        ASSERT_EQ(cues.size(), 1u) << i;
        EXPECT_EQ(cues.back(), expected[i]) << i;
    }
    // From here the index goes 8, 8, 7, 3, 0, 0: neither a backward move nor a step past either
    // end may sound.
    cues.clear();
    model.step(1);  // on the last frame: stays, silent
    model.step(-1);
    model.setIndex(3);
    model.previousRound();
    model.step(-1);
    EXPECT_EQ(model.index(), 0);
    EXPECT_TRUE(cues.empty());
    // A round jump that lands on the very next frame sounds it.
    model.setIndex(7);
    // Cleared after the jump to 7, so that only the cue of nextRound is left.
    cues.clear();
    model.nextRound();
    EXPECT_EQ(model.index(), 8);
    EXPECT_EQ(cues, std::vector<SoundCue>{SoundCue::shuffle});
}

TEST_F(BlackjackReplayModelTest, ASettledStepSoundsWinOnlyForAPositiveNetOfTheRecordedSeat) {
    // Zero counts as lost for the sound, and so does a log whose nets stop short of the recorded
    // seat: {20} has nothing for seat 1. With seat 0 recorded, its 30 decides and not seat 1's
    // -15.
    const struct {
        const char* name;
        std::vector<std::int64_t> nets;
        std::int64_t humanSeat;
        SoundCue cue;
    } cases[] = {
        {"won", {-5, 15, 20}, 1, SoundCue::win},
        {"broke even", {-5, 0, 20}, 1, SoundCue::lose},
        {"lost", {-5, -15, 20}, 1, SoundCue::lose},
        {"another seat's net", {30, -15, 20}, 0, SoundCue::win},
        {"no net for the seat", {20}, 1, SoundCue::lose},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(model.open(logOf({insuranceRound(1, c.nets)}, c.humanSeat)));
        // Frame 6 is the last one before the double that settles the round.
        model.setIndex(6);
        cues.clear();
        model.step(1);
        EXPECT_EQ(cues, std::vector<SoundCue>{c.cue});
        EXPECT_TRUE(model.settled());
    }
}

TEST_F(BlackjackReplayModelTest, PlaybackHoldsEachFrameForItsKindDividedByTheSpeed) {
    ASSERT_TRUE(model.open(logOf({insuranceRound(), dealerBlackjackRound()})));
    model.togglePlay();
    EXPECT_TRUE(model.playing());
    // The deal is held 1.2 s.
    scheduler.advance(1.2 - kTiny);
    EXPECT_EQ(model.index(), 0);
    // Ends kTiny after the step. The next hold is counted from the moment the step was due, so the
    // clock now stands kTiny into it, and the waits that follow take off 2 x kTiny to stop kTiny
    // short of the end.
    scheduler.advance(2 * kTiny);
    EXPECT_EQ(model.index(), 1);
    // A step 1.0 s; a speed change waits for the next hold.
    model.cycleSpeed();
    EXPECT_EQ(model.speed(), 2);
    scheduler.advance(1.0 - 2 * kTiny);
    EXPECT_EQ(model.index(), 1);
    scheduler.advance(2 * kTiny);
    EXPECT_EQ(model.index(), 2);
    // The new speed applies from this hold: 1.0 s / 2 = 0.5 s.
    scheduler.advance(0.5 - 2 * kTiny);
    EXPECT_EQ(model.index(), 2);
    scheduler.advance(2 * kTiny);
    EXPECT_EQ(model.index(), 3);
    // On to the settled frame (index 7), held 2.6 s / 2.
    scheduler.advance(4 * 0.5);
    // Four holds of 0.5 s lead from frame 3 to frame 7.
    ASSERT_EQ(model.index(), 7);
    scheduler.advance(1.3 - 2 * kTiny);
    EXPECT_EQ(model.index(), 7);
    scheduler.advance(2 * kTiny);
    EXPECT_EQ(model.index(), 8);
    // The last frame ends playback by itself.
    scheduler.advance(10);
    EXPECT_EQ(model.index(), 8);
    EXPECT_FALSE(model.playing());
    // Play on the last frame rewinds silently and holds the deal again.
    cues.clear();
    model.togglePlay();
    EXPECT_EQ(model.index(), 0);
    EXPECT_TRUE(cues.empty());
    // The speed is still 2, so the deal is held 1.2 / 2 = 0.6 s.
    scheduler.advance(0.6 - kTiny);
    EXPECT_EQ(model.index(), 0);
    // Pausing stops the steps.
    model.togglePlay();
    scheduler.advance(30);
    EXPECT_EQ(model.index(), 0);
    EXPECT_FALSE(model.playing());
}

TEST_F(BlackjackReplayModelTest, ARoundSettledAtTheDealIsHeldAsSettledAndAOneFrameReplayStopsAtOnce) {
    ASSERT_TRUE(model.open(logOf({dealerBlackjackRound()})));
    ASSERT_EQ(model.frameCount(), 1);
    EXPECT_TRUE(model.settled());
    EXPECT_EQ(model.eventLine(), QStringLiteral("The cards are dealt."));
    EXPECT_EQ(model.roundResult(), QStringLiteral("You broke even"));
    EXPECT_EQ(handAt(0, 0).value(QStringLiteral("pill")).toString(), QStringLiteral("Lose · -10"));
    model.togglePlay();
    EXPECT_FALSE(model.playing());
    // Playing ends at once here, so no step can show how long the frame would be held; the hold is
    // asked for directly.
    EXPECT_EQ(twentyone::replayHoldSeconds(model.currentFrame()), 2.6);
}

TEST_F(BlackjackReplayModelTest, RoundMovesGoToRoundStartsAndChipsShowTheLoggedNumbers) {
    ASSERT_TRUE(model.open(logOf({insuranceRound(7), splitRound(8)})));
    ASSERT_EQ(model.frameCount(), 8 + 3);
    // The subtitle counts the rounds of this replay, while the chips carry the numbers from the
    // log, here 7 and 8.
    EXPECT_EQ(model.subtitle(), QStringLiteral("Replay · Round 1 of 2"));
    const QVariantList chips = model.rounds();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0].toMap().value(QStringLiteral("number")).toString(), QStringLiteral("7"));
    EXPECT_EQ(chips[1].toMap().value(QStringLiteral("start")).toInt(), 8);
    model.nextRound();
    EXPECT_EQ(model.index(), 8);
    EXPECT_EQ(model.subtitle(), QStringLiteral("Replay · Round 2 of 2"));
    model.nextRound();  // inside the last round: its last frame
    EXPECT_EQ(model.index(), 10);
    model.nextRound();
    EXPECT_EQ(model.index(), 10);
    model.previousRound();  // inside a round: its first frame
    EXPECT_EQ(model.index(), 8);
    model.previousRound();  // from a round's first frame: the round before
    EXPECT_EQ(model.index(), 0);
    // Takes the place in the list from 0, not the number shown on the chip.
    model.jumpToRound(1);
    EXPECT_EQ(model.index(), 8);
    EXPECT_EQ(model.currentRound(), 1);
}

TEST_F(BlackjackReplayModelTest, TheHoleCardStaysDownUntilTurnedUnlessPeeking) {
    ASSERT_TRUE(model.open(logOf({insuranceRound()})));
    EXPECT_FALSE(model.showAll()) << "no peek when a replay opens";
    // The up ace alone: soft 11, the hole card face down.
    ASSERT_EQ(dealerCards().size(), 2);
    EXPECT_FALSE(dealerCards()[0].toMap().value(QStringLiteral("faceDown")).toBool());
    EXPECT_TRUE(dealerCards()[1].toMap().value(QStringLiteral("faceDown")).toBool());
    EXPECT_EQ(dealerTotal(), QStringLiteral("11 (soft)"));
    EXPECT_FALSE(model.dealer().value(QStringLiteral("holeCard")).toBool());
    model.togglePeek();
    EXPECT_FALSE(dealerCards()[1].toMap().value(QStringLiteral("faceDown")).toBool());
    EXPECT_EQ(dealerTotal(), QStringLiteral("18 (soft)"));
    // holeCard marks a card that is seen only by peeking, so it is false both while the card is
    // hidden and after the dealer has turned it.
    EXPECT_TRUE(model.dealer().value(QStringLiteral("holeCard")).toBool());
    // Once the dealer turned it, peeking changes nothing.
    model.setIndex(7);
    const QVariantMap turned = model.dealer();
    EXPECT_FALSE(turned.value(QStringLiteral("holeCard")).toBool());
    model.togglePeek();
    EXPECT_EQ(model.dealer(), turned);
    EXPECT_EQ(dealerTotal(), QStringLiteral("18 (soft)"));
    // Opening another replay puts the card down again.
    model.togglePeek();
    // The third toggle turned the peek on again, so the false below comes from open and not from
    // an earlier toggle.
    ASSERT_TRUE(model.open(logOf({insuranceRound()})));
    EXPECT_FALSE(model.showAll());
}

TEST_F(BlackjackReplayModelTest, SeatPanelsShowTheRecordedSeatInTheMiddle) {
    // Position p shows seat (recorded seat + p - 1) modulo 3: with seat 0 recorded, position 0
    // shows seat 2 and position 2 shows seat 1.
    const struct {
        std::int64_t humanSeat;
        std::vector<int> order;
    } cases[] = {
        {1, {0, 1, 2}},
        {0, {2, 0, 1}},
        {2, {1, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.humanSeat);
        ASSERT_TRUE(model.open(logOf({insuranceRound()}, c.humanSeat)));
        for (int position = 0; position < 3; ++position) {
            EXPECT_EQ(seatAt(position).value(QStringLiteral("seat")).toInt(), c.order[position]);
            EXPECT_EQ(seatAt(position).value(QStringLiteral("human")).toBool(), position == 1);
        }
    }
    // Names: "You" for the recorded seat, "?" for a seat without a name.
    BJReplay log = logOf({insuranceRound()}, 0);
    // One name for three seats: seat 0 is called You although the log says Ann, and seats 1 and 7
    // have no entry to read.
    log.names = {"Ann"};
    ASSERT_TRUE(model.open(log));
    EXPECT_EQ(model.seatName(0), QStringLiteral("You"));
    EXPECT_EQ(model.seatName(1), QStringLiteral("?"));
    EXPECT_EQ(model.seatName(7), QStringLiteral("?"));
}

TEST_F(BlackjackReplayModelTest, TheSeatToActIsTintedAndItsHandHighlightedOnlyWhilePlaying) {
    ASSERT_TRUE(model.open(logOf({insuranceRound()})));
    const auto acting = [this] {
        std::vector<bool> out;
        for (int p = 0; p < 3; ++p) out.push_back(seatAt(p).value(QStringLiteral("acting")).toBool());
        return out;
    };
    EXPECT_EQ(acting(), (std::vector<bool>{false, false, false})) << "insurance";
    model.setIndex(4);  // seat 0 surrendered: seat 1 to act
    EXPECT_EQ(acting(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(handAt(1, 0).value(QStringLiteral("active")).toBool());
    EXPECT_FALSE(handAt(0, 0).value(QStringLiteral("active")).toBool());
    EXPECT_EQ(model.eventLine(), QStringLiteral("Mei surrenders"));
    EXPECT_EQ(tagsOf(handAt(0, 0)), QStringList{QStringLiteral("SURRENDER")});
    model.setIndex(7);
    EXPECT_EQ(acting(), (std::vector<bool>{false, false, false})) << "settled";
}

TEST_F(BlackjackReplayModelTest, InsuranceNarrationAndTags) {
    ASSERT_TRUE(model.open(logOf({insuranceRound()})));
    EXPECT_EQ(model.eventLine(), QStringLiteral("The cards are dealt."));
    model.setIndex(1);
    EXPECT_EQ(model.eventLine(), QStringLiteral("Mei declines insurance"));
    model.setIndex(2);
    EXPECT_EQ(model.eventLine(), QStringLiteral("You take insurance"));
    model.setIndex(3);
    EXPECT_EQ(model.eventLine(), QStringLiteral("Hao declines insurance"));
    // The taken insurance shows its stake; a declined one (0) shows nothing.
    EXPECT_EQ(seatAt(1).value(QStringLiteral("insurance")).toInt(), 5);
    EXPECT_EQ(seatAt(0).value(QStringLiteral("insurance")).toInt(), 0);
    model.setIndex(5);
    EXPECT_EQ(model.eventLine(), QStringLiteral("You hit"));
    model.setIndex(6);
    EXPECT_EQ(model.eventLine(), QStringLiteral("You stand"));
    model.setIndex(7);
    EXPECT_EQ(model.eventLine(), QStringLiteral("Hao doubles down"));
    EXPECT_EQ(tagsOf(handAt(2, 0)), QStringList{QStringLiteral("DOUBLE")});
    // The double raises the stake from 10 to 20, so the win is +20 as well.
    EXPECT_EQ(handAt(2, 0).value(QStringLiteral("bet")).toInt(), 20);
    EXPECT_EQ(handAt(2, 0).value(QStringLiteral("pill")).toString(), QStringLiteral("Win · +20"));
    EXPECT_EQ(handAt(2, 0).value(QStringLiteral("pillTone")).toString(), QStringLiteral("good"));
    // A pill covers the hand alone; the insurance of 5 appears in the round result below, -10 - 5
    // = -15.
    EXPECT_EQ(handAt(1, 0).value(QStringLiteral("pill")).toString(), QStringLiteral("Lose · -10"));
    EXPECT_EQ(handAt(0, 0).value(QStringLiteral("pill")).toString(), QStringLiteral("Surrender · -5"));
    EXPECT_EQ(model.roundResult(), QStringLiteral("You lost 15"));
    EXPECT_EQ(model.roundResultTone(), QStringLiteral("bad"));
    // Before the settlement: no pills, no round result.
    model.setIndex(6);
    // Going back from the settled frame must take the pills away again.
    EXPECT_EQ(handAt(2, 0).value(QStringLiteral("pill")).toString(), QString());
    EXPECT_EQ(model.roundResult(), QString());
}

TEST_F(BlackjackReplayModelTest, ASplitSeatShowsTwoHandsAndASeatWithoutAStakeSitsOut) {
    ASSERT_TRUE(model.open(logOf({splitRound()})));
    // plays is false and hands is an empty list, so asking for a hand of this seat would be out of
    // range.
    EXPECT_FALSE(seatAt(0).value(QStringLiteral("plays")).toBool());
    EXPECT_TRUE(seatAt(0).value(QStringLiteral("hands")).toList().isEmpty());
    model.setIndex(1);
    EXPECT_EQ(model.eventLine(), QStringLiteral("You split"));
    ASSERT_EQ(seatAt(1).value(QStringLiteral("hands")).toList().size(), 2);
    for (int hand = 0; hand < 2; ++hand) {
        SCOPED_TRACE(hand);
        // 21 in two cards from a split: no blackjack.
        EXPECT_EQ(handAt(1, hand).value(QStringLiteral("total")).toInt(), 21);
        EXPECT_TRUE(tagsOf(handAt(1, hand)).isEmpty());
        EXPECT_EQ(handAt(1, hand).value(QStringLiteral("bet")).toInt(), 10);
    }
    model.setIndex(2);
    // 21 against the dealer's 18 pays the plain 10 per hand, not the 15 of a blackjack, and the
    // two together make the 20 in the round result.
    EXPECT_EQ(handAt(1, 0).value(QStringLiteral("pill")).toString(), QStringLiteral("Win · +10"));
    EXPECT_EQ(handAt(1, 1).value(QStringLiteral("pill")).toString(), QStringLiteral("Win · +10"));
    EXPECT_EQ(model.roundResult(), QStringLiteral("You won 20"));
    EXPECT_EQ(dealerTotal(), QStringLiteral("18"));
}

TEST_F(BlackjackReplayModelTest, TagsAndPillsFollowEachHand) {
    // A natural, a bust on a hit and a push, each beside the others.
    // Seat 0: A, K natural. Seat 1: 10, 6 hits a 9 (bust). Seat 2: 10, 8
    // stands; the dealer's 10 and 8 stand on 18: a push.
    const BJRoundLog round = roundOf(1, {10, 10, 10}, "As 10c 10h 10d Kd 6c 8h 8s 9d",
                                     {BJEvent::act(1, 0, BJAction::hit), BJEvent::act(2, 0, BJAction::stand)});
    // The nets are left at zero, so the pills below must come from the cards and stakes
    // themselves. The natural in seat 0 takes no turn, which is why the first event belongs to
    // seat 1.
    ASSERT_TRUE(model.open(logOf({round})));
    EXPECT_EQ(tagsOf(handAt(0, 0)), QStringList{QStringLiteral("BLACKJACK")});
    model.setIndex(2);
    EXPECT_EQ(tagsOf(handAt(1, 0)), QStringList{QStringLiteral("BUST")});
    EXPECT_EQ(handAt(1, 0).value(QStringLiteral("total")).toInt(), 25);
    // A blackjack pays three to two: 10 x 3 / 2 = 15.
    EXPECT_EQ(handAt(0, 0).value(QStringLiteral("pill")).toString(), QStringLiteral("Blackjack · +15"));
    EXPECT_EQ(handAt(1, 0).value(QStringLiteral("pill")).toString(), QStringLiteral("Bust · -10"));
    EXPECT_EQ(handAt(1, 0).value(QStringLiteral("pillTone")).toString(), QStringLiteral("bad"));
    EXPECT_EQ(handAt(2, 0).value(QStringLiteral("pill")).toString(), QStringLiteral("Push"));
    EXPECT_EQ(handAt(2, 0).value(QStringLiteral("pillTone")).toString(), QStringLiteral("even"));
}

TEST_F(BlackjackReplayModelTest, DamagedLogsAreRefusedBeforeAnythingIsShown) {
    // Puts the bad round second, behind a sound one, so a check of the first round alone would
    // miss it.
    const auto withWagers = [](std::vector<std::int64_t> wagers) {
        BJRoundLog round = insuranceRound();
        round.wagers = std::move(wagers);
        return logOf({insuranceRound(), round});
    };
    const struct {
        const char* name;
        BJReplay log;
        twentyone::BJReplayDamage damage;
    } cases[] = {
        {"no rounds", logOf({}), twentyone::BJReplayDamage::noFrames},
        {"two stakes", withWagers({10, 10}), twentyone::BJReplayDamage::wagersNotThree},
        {"four stakes", withWagers({10, 10, 10, 10}), twentyone::BJReplayDamage::wagersNotThree},
        {"no stakes", withWagers({}), twentyone::BJReplayDamage::wagersNotThree},
        {"seat 3", logOf({insuranceRound()}, 3), twentyone::BJReplayDamage::humanSeatOutOfRange},
        {"seat -1", logOf({insuranceRound()}, -1), twentyone::BJReplayDamage::humanSeatOutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A sound replay is opened and playing first, so the refusal has to clear frames, texts
        // and playback that are really there.
        ASSERT_TRUE(model.open(logOf({insuranceRound()})));
        model.togglePlay();
        EXPECT_EQ(twentyone::replayDamage(c.log), c.damage);
        EXPECT_FALSE(model.open(c.log));
        EXPECT_FALSE(model.loaded());
        EXPECT_FALSE(model.playing());
        EXPECT_EQ(model.frameCount(), 0);
        EXPECT_EQ(model.problem(), BlackjackReplayModel::damageMessage(c.damage));
        EXPECT_FALSE(model.problem().isEmpty());
        EXPECT_TRUE(model.seats().isEmpty());
        EXPECT_TRUE(model.eventLine().isEmpty());
        // Every control is safe on an empty model.
        model.step(1);
        model.nextRound();
        model.previousRound();
        model.togglePlay();
        model.jumpToRound(0);
        EXPECT_FALSE(model.playing());
        // Time passes so that a step left waiting from the earlier playback would run now, on a
        // model without frames.
        scheduler.advance(5);
    }
    // A sound log after a refused one shows, without the problem.
    EXPECT_TRUE(model.open(logOf({insuranceRound()})));
    EXPECT_TRUE(model.problem().isEmpty());
    EXPECT_EQ(twentyone::replayDamage(logOf({insuranceRound()})), twentyone::BJReplayDamage::none);
}

// Every way of moving shows the frame a whole copy per event would show.
TEST(BlackjackReplayModelFrames, EveryMoveThroughALongReplayShowsTheWholeCopyOfThatStep) {
    ManualScheduler scheduler;
    BlackjackReplayModel model(scheduler, {});
    const BJReplay log = twentyone::testing::longLog(30);
    const std::vector<twentyone::BJFrame> copies = twentyone::testing::wholeCopies(log);
    ASSERT_TRUE(model.open(log));
    ASSERT_EQ(model.frameCount(), static_cast<int>(copies.size()));
    // An ASSERT in a lambda leaves only the lambda, so after a mismatch the loop goes on and
    // reports later frames too.
    const auto showsItsCopy = [&](const char* move) {
        const auto at = static_cast<std::size_t>(model.index());
        ASSERT_EQ(model.currentFrame(), copies[at]) << move << " " << at;
    };
    while (model.index() < model.frameCount() - 1) {
        model.step(1);
        showsItsCopy("step forward");
    }
    while (model.index() > 0) {
        model.step(-1);
        showsItsCopy("step back");
    }
    // From frame 0 there are roundCount - 1 round starts ahead; the extra move goes on to the last
    // frame of the final round.
    for (int i = 0; i < model.roundCount(); ++i) {
        model.nextRound();
        showsItsCopy("next round");
    }
    for (int i = 0; i < model.roundCount(); ++i) {
        model.previousRound();
        showsItsCopy("previous round");
    }
    // Multiplying by 7919 and taking the remainder scatters the jumps over the replay instead of
    // moving evenly through it. The product stays within int for replays of up to about 271,000
    // frames.
    for (int k = 0; k < model.frameCount(); k += 3) {
        model.setIndex((k * 7919) % model.frameCount());
        showsItsCopy("index");
    }
}

TEST(BlackjackReplayModelFrames, AnotherReplayShowsItsOwnFramesNotTheOnesShownBefore) {
    ManualScheduler scheduler;
    BlackjackReplayModel model(scheduler, {});
    const BJReplay second = twentyone::testing::longLog(2);
    // The same log without its first round: frame 3 exists in both but belongs to different
    // rounds, so frames kept by index alone would be found out.
    BJReplay first = second;
    first.rounds.erase(first.rounds.begin());
    ASSERT_TRUE(model.open(first));
    model.setIndex(3);
    const twentyone::BJFrame shown = model.currentFrame();
    ASSERT_TRUE(model.open(second));
    model.setIndex(3);
    EXPECT_NE(model.currentFrame(), shown);
    EXPECT_EQ(model.currentFrame(), twentyone::testing::wholeCopies(second)[3]);
    // A model that never showed another replay gives the texts and seats to compare with.
    BlackjackReplayModel fresh(scheduler, {});
    ASSERT_TRUE(fresh.open(second));
    fresh.setIndex(3);
    EXPECT_EQ(model.eventLine(), fresh.eventLine());
    EXPECT_EQ(model.seats(), fresh.seats());
}

}  // namespace
}  // namespace zv::ui
