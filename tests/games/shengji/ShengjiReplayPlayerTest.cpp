// The Shengji replay player: positions and boundaries fixed from the log,
// frames of recorded deals replayed through the rules and of partial deals
// rebuilt from the log alone, refused events counted once per deal, damaged
// logs that are shown without being trusted, and the pauses and sounds of a
// frame.

#include "ShengjiGameTestSupport.h"
#include "games/shengji/ShengjiRecorder.h"
#include "games/shengji/ShengjiReplayPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace zv::shengji {
namespace shengji_replay_player_test {

using Phase = SJReplayFrame::Phase;
using Type = ReplayEvent::Type;

// Gtest cases drive ReplayPlayer with two kinds of log: small ones put together by the play,
// dealOf and logOf helpers, and a generated three-deal match seen by its host and by a guest. The
// player turns a deal into frames, where frame 0 is the start and frame i is the table after event
// i - 1, so a deal has one frame more than it has events. Deals with a usable deck are compared
// with the recorded outcome, while the others are rebuilt through partialFrames. The generated
// logs are shared statics, so a test that alters one works on a copy.
ReplayEvent play(std::int64_t seat, std::vector<Card> cards, std::optional<std::int64_t> winner = std::nullopt,
                 std::optional<std::int64_t> points = std::nullopt) {
    return ReplayEvent::makePlay({seat, std::move(cards), winner, points});
}

// A deal without a deck holding `events`.
ReplayDeal dealOf(std::vector<ReplayEvent> events) {
    // The deck stays unset, so frames for such a deal can only be rebuilt from its events. Tests
    // of positions and boundaries need no more, since those are known without showing a deal.
    ReplayDeal deal;
    deal.events = std::move(events);
    return deal;
}

// The human seat defaults to 0, the seat named "You".
ShengjiReplay logOf(std::vector<ReplayDeal> deals, std::optional<std::int64_t> humanSeat = 0) {
    ShengjiReplay log;
    log.names = {"You", "West", "Partner", "East"};
    log.humanSeat = humanSeat;
    log.deals = std::move(deals);
    return log;
}

// The match of seed 3 as its host recorded it (three deals) and as the guest
// in seat 0 did: the same match, the same events (the guest is already
// seat 0), with no deck, the guest's own hand and empty buries.
const ShengjiReplay& hostLog() {
    // Built on first use and then shared by the tests. It is handed out as const, so a test that
    // damages a log has to copy it first, and no test depends on which one ran before it.
    static const ShengjiReplay log = sampleReplay(3, 3, false);
    return log;
}
const ShengjiReplay& guestLog() {
    // A separate run of the same seed, not a copy of the host's log. Comparing the two step by
    // step works only because the same seed gives the same match.
    static const ShengjiReplay log = sampleReplay(3, 3, true);
    return log;
}

// How many of the deal's plays won a trick.
std::int64_t tricksWon(const ReplayDeal& deal) {
    // The winner is tested for being present, not for its value, so a trick won by seat 0 counts
    // too.
    return std::count_if(deal.events.begin(), deal.events.end(),
                         [](const ReplayEvent& e) { return e.type == Type::play && e.play.winner; });
}

// Takes its cards by value, so the hand inside a frame keeps its order. Sorting both sides lets
// two hands be compared as collections of cards when their order may differ.
std::vector<Card> sorted(std::vector<Card> cards) {
    std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.id() < b.id(); });
    return cards;
}

// ---- positions and boundaries

TEST(ShengjiReplayPlayer, PositionsCoverEveryStepAndBoundariesMarkDealsAndTricks) {
    // Ten events give deal 0 the positions 0 to 10, and the empty deal 1 still has its start,
    // position 11, which makes twelve.
    const Card c{5, Suit::spades};
    // Deal 0: ten events, tricks won by the plays at events 3 and 7; deal 1: none.
    std::vector<ReplayEvent> events{ReplayEvent::makeFinishDeclaring(), ReplayEvent::makeChooseTrump(Suit::hearts),
                                    ReplayEvent::makeBury({})};
    // Three events come before the plays, so i = 0 is event 3 and i = 4 is event 7. The wins show
    // one position later, at 4 and 8.
    for (int i = 0; i < 7; ++i) events.push_back(play(i % 4, {c}, i == 0 || i == 4 ? std::optional<std::int64_t>(1) : std::nullopt));
    const ReplayPlayer player(logOf({dealOf(events), dealOf({})}));
    ASSERT_EQ(player.positionCount(), 12u);
    EXPECT_EQ(player.positions()[0], (ReplayPlayer::Position{0, 0}));
    EXPECT_EQ(player.positions()[10], (ReplayPlayer::Position{0, 10}));
    EXPECT_EQ(player.positions()[11], (ReplayPlayer::Position{1, 0}));
    // In order: the start of deal 0, the table after each of its two won tricks, its last
    // position, and the start of deal 1, which is also that deal's end and is listed once.
    EXPECT_EQ(player.boundaries(), (std::vector<std::size_t>{0, 4, 8, 10, 11}));
    EXPECT_EQ(player.dealStarts(), (std::vector<std::size_t>{0, 11}));
    EXPECT_EQ(player.dealOfPosition(10), 0);
    EXPECT_EQ(player.dealOfPosition(11), 1);
    // A position past either end is taken as the nearest real one: 99 falls in the last deal and
    // -3 in the first.
    EXPECT_EQ(player.dealOfPosition(99), 1);
    EXPECT_EQ(player.dealOfPosition(-3), 0);
}

// The second play wins the trick and is also the last event, so position 2 qualifies twice, as a
// trick's end and as the deal's end. A repeated entry would make a jump to the next boundary stand
// still.
TEST(ShengjiReplayPlayer, ADealEndingOnAWonTrickListsItsLastPositionOnce) {
    const Card c{5, Suit::spades};
    const ReplayPlayer player(logOf({dealOf({play(0, {c}), play(1, {c}, 1, 5)})}));
    EXPECT_EQ(player.boundaries(), (std::vector<std::size_t>{0, 2}));
}

TEST(ShengjiReplayPlayer, NextBoundaryAndFrameLookupsClampToThePositions) {
    const Card c{5, Suit::spades};
    // Four events give positions 0 to 4. The trick won by the second play puts a boundary at 2,
    // and the unfinished trick after it adds none before the deal's end at 4.
    const ReplayPlayer player(logOf({dealOf({play(0, {c}), play(1, {c}, 1, 5), play(1, {c}), play(2, {c})})}));
    ASSERT_EQ(player.boundaries(), (std::vector<std::size_t>{0, 2, 4}));
    struct Case {
        std::int64_t from;
        std::size_t next;
    };
    // The result lies strictly after the given position, so 2 leads to 4 and not to itself. From
    // before the start the answer is 0, and from the last boundary or beyond it stays at 4.
    for (const Case& k : {Case{-5, 0}, Case{0, 2}, Case{1, 2}, Case{2, 4}, Case{3, 4}, Case{4, 4}, Case{40, 4}})
        EXPECT_EQ(player.nextBoundary(k.from), k.next) << "from " << k.from;
    // A log without deals has no boundary to return, so the answer falls back to 0.
    EXPECT_EQ(ReplayPlayer(logOf({})).nextBoundary(3), 0u);

    EXPECT_EQ(player.frame(99).step, 4);
    EXPECT_EQ(player.frame(-1).step, 0);
    // The addresses are compared, not just the contents: both calls must return the same stored
    // frame, which shows that the clamped lookup makes no copy.
    EXPECT_EQ(&player.frame(99), &player.frame(4));
}

// ---- deals replayed through the rules

TEST(ShengjiReplayPlayer, RecordedDealsReplayThroughTheRulesToTheirOutcome) {
    const ShengjiReplay& log = hostLog();
    ASSERT_EQ(log.deals.size(), 3u);
    const ReplayPlayer player(log);
    for (std::size_t d = 0; d < log.deals.size(); ++d) {
        SCOPED_TRACE("deal " + std::to_string(d));
        const ReplayDeal& deal = log.deals[d];
        const auto& frames = player.frames(d);
        // Must hold before the loop, which reads event step - 1 for each frame after the first.
        ASSERT_EQ(frames.size(), deal.events.size() + 1);

        const SJReplayFrame& first = frames.front();
        EXPECT_EQ(first.phase, Phase::declaring);
        // The first frame is taken after the deal, not before it: 4 times 25 cards are in hand and
        // the remaining 8 of the 108 are not in any hand.
        EXPECT_EQ(first.counts, (std::array<std::int64_t, 4>{25, 25, 25, 25}));
        EXPECT_EQ(first.known, (std::array<bool, 4>{true, true, true, true}));
        EXPECT_EQ(first.banker, deal.banker);
        EXPECT_EQ(first.turn, deal.banker);
        EXPECT_FALSE(first.trump.has_value());
        EXPECT_FALSE(first.last.has_value());

        for (std::size_t step = 0; step < frames.size(); ++step) {
            const SJReplayFrame& frame = frames[step];
            EXPECT_EQ(frame.dealIndex, static_cast<std::int64_t>(d));
            EXPECT_EQ(frame.step, static_cast<std::int64_t>(step));
            EXPECT_FALSE(frame.damaged);
            // With the deck known, the hands are complete, so a count that strays from its hand's
            // size would mean the two are no longer updated together.
            for (std::size_t seat = 0; seat < 4; ++seat)
                EXPECT_EQ(frame.counts[seat], static_cast<std::int64_t>(frame.hands[seat].size()));
            if (step > 0) {
                EXPECT_EQ(frame.last, deal.events[step - 1]);
                const ReplayEvent& event = deal.events[step - 1];
                // A won trick stays on the table with its recorded winner and points.
                if (event.type == Type::play && event.play.winner) {
                    // The log marks the winner on the play that completes the trick. The last
                    // entry on the table is therefore the seat that played fourth, which need not
                    // be the winner.
                    EXPECT_EQ(frame.trick.size(), 4u);
                    EXPECT_EQ(frame.trick.back().seat, event.play.seat);
                    EXPECT_EQ(frame.trickWinner, event.play.winner);
                    // Points missing from a winning play become -1 here, so the comparison fails
                    // instead of passing as a trick worth 0.
                    EXPECT_EQ(frame.trickPoints, event.play.points.value_or(-1));
                } else {
                    // The winner and points belong to one frame only. The next event has to clear
                    // them, or a finished trick would seem to be won again at the following step.
                    EXPECT_FALSE(frame.trickWinner.has_value());
                    EXPECT_EQ(frame.trickPoints, 0);
                }
            }
        }
        const SJReplayFrame& end = frames.back();
        EXPECT_EQ(end.phase, Phase::finished);
        EXPECT_EQ(end.outcome, deal.outcome);
        EXPECT_EQ(end.tricksPlayed, tricksWon(deal));
        EXPECT_FALSE(end.turn.has_value());
        EXPECT_EQ(end.counts, (std::array<std::int64_t, 4>{0, 0, 0, 0}));
        // Only the end shows the outcome.
        EXPECT_TRUE(std::none_of(frames.begin(), frames.end() - 1, [](const SJReplayFrame& f) { return f.outcome.has_value(); }));
    }
    // Read after the loop has shown all three deals, because failures are counted when a deal's
    // frames are built.
    EXPECT_EQ(player.failures(), 0);
}

// Deal 0 of the host's log with `event` put in before event `at`.
ShengjiReplay withEventAt(std::size_t at, const ReplayEvent& event) {
    // Works on a copy. Events from `at` onwards move up by one, so the inserted event's own frame
    // is at + 1 and the later frames follow one place behind those of the unchanged log.
    ShengjiReplay log = hostLog();
    auto& events = log.deals[0].events;
    events.insert(events.begin() + static_cast<std::ptrdiff_t>(at), event);
    return log;
}

// A frame with its step, event and damage mark taken off, to compare the
// table it shows.
SJReplayFrame table(SJReplayFrame frame) {
    // These three fields differ between a log with an extra event and one without, even where the
    // table is the same: the steps are shifted, and the damage mark covers the whole deal.
    frame.step = 0;
    frame.last.reset();
    frame.damaged = false;
    return frame;
}

// A seat and a pair of level cards it does not hold at the deal's start.
ShengjiDeclaration pairNotHeld(const SJReplayFrame& start) {
    for (std::int64_t seat = 0; seat < 4; ++seat) {
        for (Suit suit : {Suit::clubs, Suit::diamonds, Suit::hearts, Suit::spades}) {
            const auto& hand = start.hands[static_cast<std::size_t>(seat)];
            // Holding one copy is not enough for a pair, so fewer than two will do. A card exists
            // only twice, so two seats cannot both hold the same pair, and the search ends by the
            // second seat at the latest when the deal is sound.
            if (std::count(hand.begin(), hand.end(), Card{start.level, suit}) < 2)
                return {seat, ShengjiDeclKind::pair, suit};
        }
    }
    // Reports the failed search and goes on. The empty declaration after it only gives the
    // function something to return.
    ADD_FAILURE() << "every seat holds every pair";
    return {};
}

TEST(ShengjiReplayPlayer, ARefusedEventChangesNothingMarksItsDealAndCountsOnce) {
    // Has to stay alive for the whole test, since `start` refers to a frame stored inside it.
    const ReplayPlayer clean(hostLog());
    const SJReplayFrame& start = clean.frames(0).front();
    struct Case {
        const char* what;
        ReplayEvent event;
        std::size_t at;
    };
    // An event inserted at this index arrives when playing has begun and the seat of the recorded
    // first play is on turn. That lets the later cases fail on the turn, the seat or the winner
    // and not on the phase.
    const std::size_t firstPlay = static_cast<std::size_t>(
        std::find_if(hostLog().deals[0].events.begin(), hostLog().deals[0].events.end(),
                     [](const ReplayEvent& e) { return e.type == Type::play; }) -
        hostLog().deals[0].events.begin());
    const Card someCard = start.hands[0].front();
    // The cases break different rules: cards not held, a seat outside 0 to 3, the wrong phase, the
    // wrong turn. The last one repeats the genuine first play and changes only its winner to 4, so
    // that field alone causes the refusal, and the genuine play must still be accepted right after
    // it.
    const std::vector<Case> cases{
        {"a pair the seat does not hold", ReplayEvent::makeDeclare(pairNotHeld(start)), 0},
        {"a declaration by seat 7", ReplayEvent::makeDeclare({7, ShengjiDeclKind::bigJokers, std::nullopt}), 0},
        {"a bury while declaring", ReplayEvent::makeBury(std::vector<Card>(8, someCard)), 0},
        {"a play while declaring", play(0, {someCard}), 0},
        {"a play out of turn", play((hostLog().deals[0].events[firstPlay].play.seat + 1) % 4, {someCard}), firstPlay},
        {"a play by seat 9", play(9, {someCard}), firstPlay},
        {"a play whose winner is seat 4", play(hostLog().deals[0].events[firstPlay].play.seat,
                                             hostLog().deals[0].events[firstPlay].play.cards, 4, 0),
         firstPlay},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const ReplayPlayer player(withEventAt(k.at, k.event));
        // Frames are built when first asked for, so a new player has not tried any event yet.
        EXPECT_EQ(player.failures(), 0) << "nothing is counted before the deal is shown";
        const auto& frames = player.frames(0);
        EXPECT_EQ(player.failures(), 1);
        // Both calls land in deal 0, whose frames already exist. Building them again would raise
        // the count to 2.
        player.frames(0);
        player.frame(3);
        EXPECT_EQ(player.failures(), 1) << "a deal counts its failures once";
        ASSERT_EQ(frames.size(), clean.frames(0).size() + 1);
        // The mark also covers frames before the refused event, so a viewer sees from the deal's
        // first frame that something in it did not fit.
        EXPECT_TRUE(std::all_of(frames.begin(), frames.end(), [](const SJReplayFrame& f) { return f.damaged; }));
        // The refused event's frame repeats the one before it, with the event as its last.
        EXPECT_EQ(frames[k.at + 1].last, k.event);
        EXPECT_EQ(table(frames[k.at + 1]), table(frames[k.at]));
        for (std::size_t step = 0; step < clean.frames(0).size(); ++step) {
            // Steps up to `at` keep their index and later ones skip the inserted frame. With at =
            // 0, clean step 0 matches frame 0 and clean step 1 matches frame 2, because frame 1
            // belongs to the refused event.
            const std::size_t shifted = step <= k.at ? step : step + 1;
            ASSERT_EQ(table(frames[shifted]), table(clean.frames(0)[step])) << "step " << step;
        }
        // The other deals are untouched.
        EXPECT_FALSE(player.frames(1).front().damaged);
        EXPECT_EQ(player.failures(), 1);
    }
}

TEST(ShengjiReplayPlayer, EndingTheDeclaringOrNamingTrumpOutOfTheirPhaseChangesNothingAndIsNotRefused) {
    const ReplayPlayer clean(hostLog());
    // Both forms, a suit and no trump at all, arrive while declaring is still open. They are
    // ignored rather than refused, so the frame repeats the start and the deal gets no damage
    // mark.
    for (const ReplayEvent& event : {ReplayEvent::makeChooseTrump(Suit::spades), ReplayEvent::makeChooseTrump(std::nullopt)}) {
        const ReplayPlayer player(withEventAt(0, event));
        const auto& frames = player.frames(0);
        EXPECT_EQ(player.failures(), 0);
        EXPECT_FALSE(frames[1].damaged);
        EXPECT_EQ(table(frames[1]), table(clean.frames(0)[0]));
    }
    // A second end of declaring once play has begun.
    const ReplayPlayer twice(withEventAt(hostLog().deals[0].events.size() - 1, ReplayEvent::makeFinishDeclaring()));
    twice.frames(0);
    EXPECT_EQ(twice.failures(), 0);
}

TEST(ShengjiReplayPlayer, SimulateGivesOneStateMoreThanEventsAndTheRefusedCount) {
    const ReplayDeal& deal = hostLog().deals[0];
    // Works on a single deal without a player. The result is empty when the deal cannot be dealt
    // again, so it is checked before its states are read.
    const auto simulation = ReplayPlayer::simulate(deal);
    ASSERT_TRUE(simulation.has_value());
    EXPECT_EQ(simulation->states.size(), deal.events.size() + 1);
    EXPECT_EQ(simulation->refused, 0);
    // The first state comes after dealing: 4 hands of 25 cards make 100.
    EXPECT_EQ(simulation->states.front().dealt, 100);
    EXPECT_EQ(simulation->states.back().outcome, deal.outcome);
    // framesFromStates gives the frames the player builds.
    EXPECT_EQ(ReplayPlayer::framesFromStates(deal, 0, simulation->states, false), ReplayPlayer(hostLog()).frames(0));
}

// ---- damaged logs

TEST(ShengjiReplayPlayer, ADealThatCannotBeDealtAgainIsShownAsPartialFrames) {
    struct Case {
        const char* what;
        std::function<void(ReplayDeal&)> damage;
    };
    const std::vector<Case> cases{
        {"107 cards", [](ReplayDeal& d) { d.deck->pop_back(); }},
        {"109 cards", [](ReplayDeal& d) { d.deck->push_back(d.deck->front()); }},
        {"a card three times",
         [](ReplayDeal& d) {
             // The first card unlike deck[0] is overwritten with it. The deck keeps its 108 cards,
             // so the size check alone would pass, but that card is now there three times and
             // another only once.
             auto& deck = *d.deck;
             *std::find_if(deck.begin(), deck.end(), [&](const Card& c) { return c != deck[0]; }) = deck[0];
         }},
        {"no deck", [](ReplayDeal& d) { d.deck.reset(); }},
        {"banker 4", [](ReplayDeal& d) { d.banker = 4; }},
        {"banker -1", [](ReplayDeal& d) { d.banker = -1; }},
        {"fallback seat 6", [](ReplayDeal& d) { d.fallbackSeat = 6; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh copy for each case, so one kind of damage is tested at a time. Only deal 1 is
        // changed.
        ShengjiReplay log = hostLog();
        k.damage(log.deals[1]);
        // An empty result, and not a count of refused events, tells the player to fall back to
        // partial frames.
        EXPECT_FALSE(ReplayPlayer::simulate(log.deals[1]).has_value());
        const ReplayPlayer player(log);
        const auto& frames = player.frames(1);
        ASSERT_EQ(frames.size(), log.deals[1].events.size() + 1);
        // Nothing is known without the guest's hand, but the deal plays on.
        EXPECT_EQ(frames.front().known, (std::array<bool, 4>{false, false, false, false}));
        // Hand sizes do not need the deck: a partial deal starts from 25 each and counts down by
        // the cards played.
        EXPECT_EQ(frames.front().counts, (std::array<std::int64_t, 4>{25, 25, 25, 25}));
        EXPECT_EQ(frames.back().phase, Phase::finished);
        EXPECT_EQ(frames.back().outcome, log.deals[1].outcome);
        EXPECT_EQ(frames.back().tricksPlayed, tricksWon(log.deals[1]));
        // A deal that cannot be dealt again is no refused event, so the count stays at 0 although
        // the log is damaged.
        EXPECT_EQ(player.failures(), 0);
    }
}

TEST(ShengjiReplayPlayer, AHandWrittenDamagedLogIsShownFromWhatCouldBeRead) {
    // A deck of three cards (one token unreadable), an event of an unknown
    // type, a declaration with a lower-case suit, a play by seat 7 (dropped
    // by the reader), a trick won by seat 1 worth 10, and no outcome.
    const auto log = ShengjiReplay::fromText(R"({
        "names": ["Ann", "Bo", "Cy", "Di"], "humanSeat": 0, "partial": true,
        "deals": [{
            "dealNumber": 4, "teamLevel": [5, 9], "banker": 2, "fallbackSeat": 2,
            "deck": ["S10", "XX", "H5"],
            "myHand": ["S10", "H5", "C3"],
            "events": [
                {"type": "declare", "seat": 1, "kind": "single", "suit": "h"},
                {"type": "shuffle"},
                {"type": "finishDeclaring"},
                {"type": "bury", "cards": []},
                {"type": "play", "seat": 2, "cards": ["C9"]},
                {"type": "play", "seat": 7, "cards": ["C9"]},
                {"type": "play", "seat": 3, "cards": ["C10"]},
                {"type": "play", "seat": 0, "cards": ["C3"]},
                {"type": "play", "seat": 1, "cards": ["CK"], "winner": 1, "points": 20}
            ]
        }]
    })");
    ASSERT_TRUE(log.has_value());
    const ReplayPlayer player(*log);
    // Nine events are written. The unknown type and the play by seat 7 are dropped, which leaves
    // seven events and eight positions.
    ASSERT_EQ(player.positionCount(), 8u) << "seven events were read";
    // The winning play is the seventh event read, so the trick's end and the deal's end are both
    // position 7.
    EXPECT_EQ(player.boundaries(), (std::vector<std::size_t>{0, 7}));
    const auto& frames = player.frames(0);
    const SJReplayFrame& end = frames.back();
    // A suit that cannot be read costs the declaration only its suit. The seat and the kind are
    // kept.
    EXPECT_EQ(frames[1].declaration, (ShengjiDeclaration{1, ShengjiDeclKind::single, std::nullopt}));
    // Seats 0 and 2 form team 0, so banker 2 plays at the first level, 5, and not at 9.
    EXPECT_EQ(end.level, 5) << "the banker's team's level";
    // The banker named in the log stands, although seat 1 was the one to declare.
    EXPECT_EQ(end.banker, 2);
    EXPECT_EQ(end.phase, Phase::playing) << "no outcome: the deal ends on its last regular step";
    EXPECT_EQ(end.trickWinner, 1);
    // Seat 1 is not on the banker's team, so the recorded 20 points count for its side.
    EXPECT_EQ(end.attackerPoints, 20);
    // The hand comes from the log's own list and not from the broken deck. C3 is gone because seat
    // 0 played it.
    EXPECT_EQ(end.hands[0], (std::vector<Card>{{10, Suit::spades}, {5, Suit::hearts}}));
    EXPECT_EQ(end.counts, (std::array<std::int64_t, 4>{24, 24, 24, 24}));
    EXPECT_EQ(end.turn, 1);
    EXPECT_EQ(player.failures(), 0);
}

TEST(ShengjiReplayPlayer, LevelsOutOfRangeReadAsTwoAndTwo) {
    ShengjiReplay log = hostLog();
    // The values lie just outside the range on either side, 1 below it and 15 above it.
    log.deals[0].teamLevel = {1, 15};
    EXPECT_EQ(replayTeamLevels(log.deals[0]), (std::array<std::int64_t, 2>{2, 2}));
    const ReplayPlayer player(log);
    // Deal 0 is dealt again at level 2 (its declarations, made at level 2, stand).
    EXPECT_EQ(player.frames(0).front().level, 2);
    // The count shows that the recorded events are still accepted when the deal is played at the
    // replaced level.
    EXPECT_EQ(player.failures(), 0);
    ReplayDeal partial = guestLog().deals[1];
    partial.teamLevel = {0, 9};
    EXPECT_EQ(ReplayPlayer::partialFrames(partial, 1, 0).front().level, 2);
}

TEST(ShengjiReplayPlayer, AHumanSeatOutOfRangeCountsAsNone) {
    // One past the last seat, one before the first, and no seat at all must end in the same state.
    for (const std::optional<std::int64_t> seat : {std::optional<std::int64_t>(4), std::optional<std::int64_t>(-1),
                                                   std::optional<std::int64_t>()}) {
        ShengjiReplay log = guestLog();
        log.humanSeat = seat;
        const ReplayPlayer player(log);
        EXPECT_FALSE(player.humanSeat().has_value());
        // The guest's hand is then seat 0's.
        EXPECT_EQ(player.frames(0).front().known, (std::array<bool, 4>{true, false, false, false}));
    }
}

// ---- partial frames

TEST(ShengjiReplayPlayer, AGuestsPartialLogShowsTheTableItSawThroughTheDeals) {
    const ReplayPlayer host(hostLog());
    const ReplayPlayer guest(guestLog());
    ASSERT_EQ(guestLog().deals.size(), hostLog().deals.size());
    for (std::size_t d = 0; d < guestLog().deals.size(); ++d) {
        SCOPED_TRACE("deal " + std::to_string(d));
        const ReplayDeal& deal = guestLog().deals[d];
        // These two must hold before the hand is read below. They also make sure that the deal
        // takes the partial path and is not replayed from a deck.
        ASSERT_FALSE(deal.deck.has_value());
        ASSERT_TRUE(deal.myHand.has_value());
        const auto& frames = guest.frames(d);
        const auto& full = host.frames(d);
        ASSERT_EQ(frames.size(), full.size());
        EXPECT_EQ(frames.front().hands[0], *deal.myHand);
        // A partial frame names nobody while declaring is open, whereas the host's first frame has
        // the recorded banker on turn. This is why the turn is compared only during play further
        // down.
        EXPECT_FALSE(frames.front().turn.has_value());
        for (std::size_t step = 0; step < frames.size(); ++step) {
            const SJReplayFrame& seen = frames[step];
            const SJReplayFrame& truth = full[step];
            // Checked at each step, since the plays of the other seats must not make their hands
            // appear as known.
            ASSERT_EQ(seen.known, (std::array<bool, 4>{true, false, false, false}));
            EXPECT_TRUE(seen.hands[1].empty() && seen.hands[2].empty() && seen.hands[3].empty());
            EXPECT_FALSE(seen.damaged);
            EXPECT_EQ(seen.phase, truth.phase) << "step " << step;
            EXPECT_EQ(seen.trick, truth.trick) << "step " << step;
            EXPECT_EQ(seen.trickWinner, truth.trickWinner);
            EXPECT_EQ(seen.trickPoints, truth.trickPoints);
            EXPECT_EQ(seen.tricksPlayed, truth.tricksPlayed);
            EXPECT_EQ(seen.trump, truth.trump);
            EXPECT_EQ(seen.level, truth.level);
            EXPECT_EQ(seen.declaration, truth.declaration);
            if (truth.phase == Phase::playing) {
                // In play the counts, the guest's own hand, the points and the turn agree.
                EXPECT_EQ(seen.counts, truth.counts) << "step " << step;
                EXPECT_EQ(sorted(seen.hands[0]), sorted(truth.hands[0])) << "step " << step;
                EXPECT_EQ(seen.attackerPoints, truth.attackerPoints) << "step " << step;
                EXPECT_EQ(seen.turn, truth.turn) << "step " << step;
                EXPECT_EQ(seen.banker, truth.banker);
            }
        }
        const SJReplayFrame& end = frames.back();
        EXPECT_EQ(end.phase, Phase::finished);
        EXPECT_EQ(end.outcome, deal.outcome);
        // The last frame is finished, so the comparison during play does not reach it. Its total
        // has to match the recorded outcome instead.
        EXPECT_EQ(end.attackerPoints, deal.outcome->attackerPoints);
        EXPECT_EQ(end.bottom, *deal.bottom);
        // The guest's bottom keeps the order of the log, as the line before requires, while the
        // host's comes from the replay, so the two are compared sorted.
        EXPECT_EQ(sorted(end.bottom), sorted(full.back().bottom));
        EXPECT_FALSE(end.turn.has_value());
    }
    EXPECT_EQ(guest.failures(), 0);
}

TEST(ShengjiReplayPlayer, PartialPointsGoToTheAttackersOnlyAndTheHandShrinksWithItsOwnPlays) {
    const Card ten{10, Suit::hearts};
    const Card king{13, Suit::hearts};
    const Card five{5, Suit::clubs};
    ReplayDeal deal;
    deal.banker = 0;
    deal.myHand = std::vector<Card>{ten, ten, five, king};
    // More cards than a hand holds, to show that the count stops at 0: 25 - 30 must not turn
    // negative.
    std::vector<Card> many(30, Card{3, Suit::spades});
    deal.events = {
        ReplayEvent::makeDeclare({2, ShengjiDeclKind::single, Suit::spades}),
        ReplayEvent::makeFinishDeclaring(),
        ReplayEvent::makeBury({}),
        play(0, {ten}),
        play(1, {king}),
        play(2, {five}),
        play(3, many, 2, 25),  // won by the banker's partner: nothing for the attackers
        play(2, {five}),
        play(3, {ten}),
        play(0, {ten}),
        play(1, {king}, 1, 25),  // won by an attacker
        play(1, {five}),
        play(7, {five}, 1, 5),  // a seat outside 0…3: skipped
    };
    // Thirteen events give fourteen frames, and frames[i] shows the table after event i - 1. The
    // first trick therefore ends in frames[7] and the second in frames[11].
    const auto frames = ReplayPlayer::partialFrames(deal, 0, 0);
    ASSERT_EQ(frames.size(), 14u);
    EXPECT_EQ(frames[2].phase, Phase::burying);
    // The suit comes from the declaration at event 0, so no separate event naming trump is needed
    // before the bury.
    EXPECT_EQ(frames[2].trump, Suit::spades);
    // Seat 2 declared, but the banker recorded in the deal takes precedence.
    EXPECT_EQ(frames[2].banker, 0);
    EXPECT_EQ(frames[2].turn, 0);
    EXPECT_EQ(frames[3].phase, Phase::playing);
    EXPECT_EQ(frames[3].turn, 0) << "after the bury the banker leads";
    EXPECT_EQ(frames[4].turn, 1);
    // Banker 0 and winner 2 are partners, so the 25 points show as the trick's worth without being
    // added to the total.
    EXPECT_EQ(frames[7].attackerPoints, 0);
    EXPECT_EQ(frames[7].trickWinner, 2);
    EXPECT_EQ(frames[7].trickPoints, 25);
    EXPECT_EQ(frames[7].turn, 2) << "the winner leads next";
    EXPECT_EQ(frames[7].tricksPlayed, 1);
    EXPECT_EQ(frames[7].counts, (std::array<std::int64_t, 4>{24, 24, 24, 0}));
    // The next lead clears the table first.
    EXPECT_EQ(frames[8].trick, (std::vector<SJRules::Play>{{2, {five}}}));
    EXPECT_FALSE(frames[8].trickWinner.has_value());
    EXPECT_EQ(frames[8].trickPoints, 0);
    // Seat 1 plays against the banker, so this time the 25 points are added.
    EXPECT_EQ(frames[11].attackerPoints, 25);
    EXPECT_EQ(frames[11].tricksPlayed, 2);
    EXPECT_EQ(frames[11].counts, (std::array<std::int64_t, 4>{23, 23, 23, 0}));
    // The hand began as ten, ten, five, king. Seat 0 played a ten twice, and each play took out
    // one copy, not both at once.
    EXPECT_EQ(frames[11].hands[0], (std::vector<Card>{five, king})) << "one copy goes per card played";
    // The skipped event still gets a frame, so steps and events stay aligned. Only the step and
    // the last event change, and no damage mark is set.
    EXPECT_EQ(frames[13], [&] {
        SJReplayFrame skipped = frames[12];
        skipped.step = 13;
        skipped.last = deal.events[12];
        return skipped;
    }());
    // Without an outcome the deal ends on its last regular step.
    EXPECT_EQ(frames.back().phase, Phase::playing);
}

TEST(ShengjiReplayPlayer, NothingOnAPartialTableGrowsPastWhatADealHolds) {
    // A hostile log: an endless trick with no winner, an oversized hand and bury.
    const Card c{6, Suit::diamonds};
    ReplayDeal deal;
    deal.banker = 1;
    // A hand of impossible size is dropped as a whole rather than cut down to 25, so seat 0 counts
    // as unknown from the first frame on.
    deal.myHand = std::vector<Card>(1000, c);
    deal.events.push_back(ReplayEvent::makeBury(std::vector<Card>(20, c)));
    // Each seat plays 750 times three cards, far more than its 25, so the counts must stop at 0.
    for (int i = 0; i < 3000; ++i) deal.events.push_back(play(i % 4, std::vector<Card>(3, c)));
    const auto frames = ReplayPlayer::partialFrames(deal, 0, 0);
    // One start, one bury and 3000 plays: the events are still shown one by one even though their
    // contents are limited.
    ASSERT_EQ(frames.size(), 3002u);
    std::size_t longest = 0;
    for (const SJReplayFrame& frame : frames) {
        longest = std::max(longest, frame.trick.size());
        ASSERT_TRUE(frame.hands[0].empty());
        ASSERT_FALSE(frame.known[0]);
        ASSERT_TRUE(frame.bottom.empty());
    }
    // Without a recorded winner nothing marks the end of a trick, so the fourth play has to. The
    // table fills up but never passes four plays.
    EXPECT_EQ(longest, 4u);
    EXPECT_EQ(frames.back().counts, (std::array<std::int64_t, 4>{0, 0, 0, 0}));
    // Events start with the bury, so frames[2] to frames[5] show the first four plays and
    // frames[6] the fifth, again by seat 0.
    EXPECT_EQ(frames[6].trick, (std::vector<SJRules::Play>{{0, std::vector<Card>(3, c)}})) << "the fifth play starts a trick";
}

TEST(ShengjiReplayPlayer, PartialDeclaringNamesTheBankerAndTheTrumpAsTheEventsSay) {
    struct Case {
        const char* what;
        std::vector<ReplayEvent> events;
        std::optional<std::int64_t> banker;
        Phase phase;
        std::optional<Suit> trump;
        std::optional<std::int64_t> turn;
    };
    // With a declaration, the end of declaring leads straight to the bury, even when jokers leave
    // no trump suit. Without one, the fallback seat has to name trump first. In the last case the
    // suit already shows, but the banker and the turn wait until declaring ends.
    const std::vector<Case> cases{
        {"nobody declared: the fallback seat names trump", {ReplayEvent::makeFinishDeclaring()}, 3,
         Phase::choosingTrump, std::nullopt, 3},
        {"the trump named", {ReplayEvent::makeFinishDeclaring(), ReplayEvent::makeChooseTrump(Suit::clubs)}, 3,
         Phase::burying, Suit::clubs, 3},
        {"a declaration makes its seat banker",
         {ReplayEvent::makeDeclare({1, ShengjiDeclKind::pair, Suit::diamonds}), ReplayEvent::makeFinishDeclaring()}, 1,
         Phase::burying, Suit::diamonds, 1},
        {"a joker declaration: no trump",
         {ReplayEvent::makeDeclare({2, ShengjiDeclKind::smallJokers, std::nullopt}), ReplayEvent::makeFinishDeclaring()},
         2, Phase::burying, std::nullopt, 2},
        {"still declaring: no banker, no turn", {ReplayEvent::makeDeclare({2, ShengjiDeclKind::single, Suit::hearts})},
         std::nullopt, Phase::declaring, Suit::hearts, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // No banker is recorded in these deals, so it has to follow from the declarations or the
        // fallback seat.
        ReplayDeal deal = dealOf(k.events);
        deal.fallbackSeat = 3;
        deal.teamLevel = {4, 9};
        const auto frames = ReplayPlayer::partialFrames(deal, 0, 0);
        EXPECT_EQ(frames.back().banker, k.banker);
        EXPECT_EQ(frames.back().phase, k.phase);
        EXPECT_EQ(frames.back().trump, k.trump);
        EXPECT_EQ(frames.back().turn, k.turn);
        // Seat 3 belongs to team 1, which gives 9. It stays 9 even where a declaration makes seat
        // 2 banker, whose own team is at level 4.
        EXPECT_EQ(frames.back().level, 9) << "the level of the fallback seat's team";
    }
}

// ---- pauses and sounds

TEST(ShengjiReplayPlayer, EachFrameHasItsPauseAndItsSound) {
    const Card c{5, Suit::spades};
    ShengjiOutcome won;
    won.winningTeam = 0;
    ShengjiOutcome lost;
    lost.winningTeam = 1;
    struct Case {
        const char* what;
        std::optional<ReplayEvent> last;
        std::optional<ShengjiOutcome> outcome;
        double pause;
        std::optional<SoundCue> cue;
    };
    // The more special case wins. The same winning play pauses 1.7 on its own but 3.0 once an
    // outcome is present, and a play with a winner sounds like chips rather than a dealt card.
    const std::vector<Case> cases{
        {"a deal's start", std::nullopt, std::nullopt, 1.2, std::nullopt},
        {"a declaration", ReplayEvent::makeDeclare({1, ShengjiDeclKind::single, Suit::hearts}), std::nullopt, 1.2,
         SoundCue::chip},
        {"the trump named", ReplayEvent::makeChooseTrump(Suit::hearts), std::nullopt, 0.9, SoundCue::flip},
        {"the bury", ReplayEvent::makeBury({}), std::nullopt, 0.9, SoundCue::flip},
        {"the end of declaring", ReplayEvent::makeFinishDeclaring(), std::nullopt, 0.9, SoundCue::flip},
        {"a play", play(2, {c}), std::nullopt, 0.85, SoundCue::deal},
        {"a play that wins a trick", play(2, {c}, 1, 0), std::nullopt, 1.7, SoundCue::chips},
        {"the first team's deal", play(2, {c}, 1, 0), won, 3.0, SoundCue::win},
        {"the second team's deal", play(2, {c}, 1, 0), lost, 3.0, SoundCue::lose},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Only the event and the outcome are filled in, so the pause and the sound must follow
        // from these two and from nothing else on the table.
        SJReplayFrame frame;
        frame.last = k.last;
        frame.outcome = k.outcome;
        EXPECT_DOUBLE_EQ(replayStepDelay(frame), k.pause);
        EXPECT_EQ(replayCue(frame), k.cue);
    }
}

TEST(ShengjiReplayPlayer, TheSampleMatchIsTheSameForTheSameSeed) {
    // Generates the match again and compares it with the shared one. The other tests rely on this,
    // since they set separately generated logs side by side.
    EXPECT_EQ(sampleReplay(3, 3, false), hostLog());
    // Only the deals are compared, so the difference must lie in the cards and events and not in
    // some other field of the log.
    EXPECT_NE(sampleReplay(4, 3, false).deals, hostLog().deals);
    EXPECT_TRUE(guestLog().partial);
    EXPECT_FALSE(hostLog().resumed) << "recorded from each deal's first card";
    EXPECT_TRUE(hostLog().hasAnyPlay());
}

}  // namespace shengji_replay_player_test
}  // namespace zv::shengji
