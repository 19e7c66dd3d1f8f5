// The Shengji replay recorder on seeded whole deals: the events of a deal in
// order, each log replayed through the rules to the deal's own outcome; a
// match's deals, its end once the summary shows and the closed log; a
// recorder that joins a deal late or continues a stored log; a guest's
// partial log; and the calls that must leave the log alone.

#include "games/shengji/ShengjiRecorder.h"

#include "ShengjiGameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zv::shengji::shengji_recorder_test {

using testing::cards;
using Phase = ShengjiGame::Phase;
using DeclKind = ShengjiGame::DeclKind;
using Type = ReplayEvent::Type;
using Result = ShengjiRecorder::Result;

constexpr double kStart = 788918400.0;  // 2026-01-01T00:00:00Z
const std::string kId = "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3";
const std::vector<std::string> kNames{"Ann", "Mei", "Hao", "Lin"};

// All recorders start with the same names, time and id, so two logs can differ only in what was
// recorded into them.
ShengjiRecorder freshRecorder(bool partial = false) {
    return ShengjiRecorder("quick", kNames, partial, kStart, "1.0 (7)", kId);
}

// The remainder of a negative number is negative in C++, so kSeats is added before the second
// modulo. Seat 0 seen from seat 3 gives -3, then 1, which is the seat to the viewer's left in turn
// order.
std::int64_t relative(std::int64_t seat, std::int64_t viewer) { return ((seat - viewer) % kSeats + kSeats) % kSeats; }

// A seeded deal from its first position (nothing dealt) to its end, one
// position per step of random play. With `declaring` off nobody declares
// and the banker names trump.
struct DealCase {
    std::uint64_t seed = 1;
    std::array<std::int64_t, 2> levels{kLowestLevel, kLowestLevel};
    // Empty for a first deal, where declaring decides the banker, or the fallback seat if nobody
    // declares.
    std::optional<std::int64_t> banker;
    std::int64_t fallback = 0;
    bool declaring = true;
};

// The list starts with the position before the first card and ends with the finished deal. The
// same seed gives the same deck and the same play, so a test can build a deal twice and get equal
// positions.
std::vector<ShengjiGame> positions(const DealCase& c) {
    ShengjiGame game = testing::newDeal(testing::shuffledDeck(c.seed), c.levels, c.banker, c.fallback);
    std::vector<ShengjiGame> out{game};
    if (!c.declaring) {
        while (game.dealNextCard()) out.push_back(game);
        // The stock is dealt out and declaring closed before the random player takes over, which
        // leaves it no chance to declare.
        EXPECT_TRUE(game.finishDeclaring());
        out.push_back(game);
    }
    SeededGenerator rng(c.seed);
    EXPECT_TRUE(playOutRandomly(game, rng, [&](const ShengjiGame& now) { out.push_back(now); }));
    return out;
}

std::vector<Card> deckOf(const ShengjiGame& game) {
    // The stock keeps its cards while it is dealt and the kitty follows it, so joining the two
    // gives back the deck in its first order.
    std::vector<Card> deck = game.stock;
    deck.insert(deck.end(), game.kitty.begin(), game.kitty.end());
    return deck;
}

std::vector<Type> typesOf(const ReplayDeal& deal) {
    std::vector<Type> types;
    for (const auto& event : deal.events) types.push_back(event.type);
    return types;
}

// A recorder that joins late can know only the declaration standing at that moment. The other
// events can be rebuilt exactly, so logs are compared without their declarations.
std::vector<ReplayEvent> withoutDeclarations(const ReplayDeal& deal) {
    std::vector<ReplayEvent> out;
    for (const auto& event : deal.events)
        if (event.type != Type::declare) out.push_back(event);
    return out;
}

// The deal of a full log replayed through the rules: its deck dealt whole,
// then every event applied in order. Each event must be one the rules take,
// each play by the seat on turn and each trick end where the log says.
std::optional<ShengjiGame> replayed(const ReplayDeal& deal) {
    // The helper needs the deck to deal from, so it serves full logs and not a guest's partial
    // one.
    if (!deal.deck) {
        ADD_FAILURE() << "a deal without its deck";
        return std::nullopt;
    }
    auto game = ShengjiGame::init(*deal.deck, deal.teamLevel, deal.banker, deal.fallbackSeat);
    if (!game) {
        ADD_FAILURE() << "a deal the rules cannot start";
        return std::nullopt;
    }
    // The log does not say at which card a declaration was made. All cards are dealt first, so
    // that the declaring seat already holds the cards it shows.
    testing::dealAll(*game);
    for (std::size_t i = 0; i < deal.events.size(); ++i) {
        const ReplayEvent& event = deal.events[i];
        bool taken = false;
        switch (event.type) {
            case Type::declare: taken = game->declare(event.declaration); break;
            case Type::finishDeclaring: taken = game->finishDeclaring(); break;
            case Type::chooseTrump: taken = game->chooseTrump(event.trump); break;
            case Type::bury: taken = game->bury(event.buried); break;
            case Type::play: {
                // The number of tricks before the play tells afterwards whether this play ended
                // one.
                const std::size_t tricks = game->tricks.size();
                // A failed throw is logged as the cards it was forced to play, and those are one
                // component, so in a replay each play must be plainly accepted.
                taken = game->turn == event.play.seat &&
                        game->play(event.play.cards).kind == ShengjiPlayResult::Kind::accepted;
                const bool ended = game->tricks.size() > tricks;
                // The winner and the points must both be there on the play that ends a trick, and
                // both be missing on the others.
                taken = taken && ended == event.play.winner.has_value() && ended == event.play.points.has_value();
                if (taken && ended)
                    taken = game->tricks.back().winner == *event.play.winner &&
                            game->tricks.back().points == *event.play.points;
                break;
            }
        }
        // The replay stops at the first event that is not taken, as the events after it would fail
        // only in consequence.
        if (!taken) {
            ADD_FAILURE() << "event " << i << " of deal " << deal.dealNumber << " does not replay";
            return std::nullopt;
        }
    }
    return game;
}

// Records every position in order, one second apart from `from`, and checks
// that a call says "changed" exactly when the log changed (then `updated`
// is its time) and "unchanged" otherwise.
void recordAll(ShengjiRecorder& recorder, const std::vector<ShengjiGame>& games, std::int64_t dealNumber,
               double from, std::size_t first = 0) {
    // The time comes from the position's index and not from the number of calls. A recording that
    // starts at `first` therefore has the same times as one that ran through from 0.
    for (std::size_t i = first; i < games.size(); ++i) {
        // This has to be a copy, because record changes the log in place.
        const ShengjiReplay before = recorder.log();
        const double now = from + static_cast<double>(i);
        const Result result = recorder.record(games[i], kNames, dealNumber, std::nullopt, false, now);
        if (recorder.log() == before) {
            // The result is checked against the log itself in both directions: a change that is
            // not reported could go unsaved, and a reported one that did not happen would cause a
            // needless save.
            ASSERT_EQ(result, Result::unchanged) << "position " << i;
        } else {
            ASSERT_EQ(result, Result::changed) << "position " << i;
            ASSERT_EQ(recorder.log().updated, now);
        }
    }
}

// ---- whole deals

TEST(ShengjiRecorder, WholeDealsRecordedFromTheirStartReplayToTheirOutcome) {
    // The cases mix first deals without a banker, later deals with one, levels up to the Ace, and
    // two deals in which nobody declares.
    const std::vector<DealCase> cases{
        {3, {2, 2}, std::nullopt, 1, true},   {11, {2, 2}, std::nullopt, 2, true}, {29, {4, 7}, 3, 3, true},
        {47, {9, 13}, 0, 0, true},             {5, {2, 2}, std::nullopt, 0, false}, {8, {6, 5}, 1, 1, false},
        {61, {14, 14}, 2, 2, true},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.seed);
        const std::vector<ShengjiGame> games = positions(c);
        const ShengjiGame& last = games.back();
        ASSERT_EQ(last.phase, Phase::finished);
        // A deal that starts with a banker stands for a later one of its match, here the fourth;
        // without a banker it has to be the first.
        const std::int64_t number = c.banker ? 4 : 1;
        ShengjiRecorder recorder = freshRecorder();
        ASSERT_NO_FATAL_FAILURE(recordAll(recorder, games, number, kStart + 10));
        const ShengjiReplay& log = recorder.log();

        EXPECT_FALSE(log.resumed);
        EXPECT_FALSE(log.partial);
        EXPECT_FALSE(log.finished);
        ASSERT_EQ(log.deals.size(), 1u);
        const ReplayDeal& deal = log.deals.front();
        EXPECT_EQ(deal.dealNumber, number);
        EXPECT_EQ(deal.teamLevel, c.levels);
        EXPECT_EQ(deal.banker, c.banker);
        EXPECT_EQ(deal.fallbackSeat, c.fallback);
        // The recorded deck must be the one before the first card, although most positions were
        // recorded after dealing began.
        EXPECT_EQ(deal.deck, deckOf(games.front()));
        EXPECT_EQ(deal.deck->size(), kDeckSize);
        // A full log needs neither field: the hands follow from the deck, and the bottom is in the
        // bury event.
        EXPECT_FALSE(deal.myHand);
        EXPECT_FALSE(deal.bottom);
        EXPECT_EQ(deal.outcome, last.outcome);

        // One declare event for each new standing declaration, in order.
        std::vector<ShengjiDeclaration> standing;
        for (const ShengjiGame& game : games) {
            // Most positions repeat the declaration already standing, so one is taken over only
            // when it differs from the last.
            if (game.declaration && (standing.empty() || standing.back() != *game.declaration))
                standing.push_back(*game.declaration);
        }
        std::vector<ReplayEvent> expected;
        for (const auto& declaration : standing) expected.push_back(ReplayEvent::makeDeclare(declaration));
        expected.push_back(ReplayEvent::makeFinishDeclaring());
        // A declaration already fixes the trump, so a choice by the banker is an event only when
        // none was made. The trump recorded may then be empty, for a deal without a trump suit.
        if (!last.declaration) expected.push_back(ReplayEvent::makeChooseTrump(last.trump));
        expected.push_back(ReplayEvent::makeBury(last.bottom));
        for (const auto& trick : last.tricks) {
            for (std::size_t i = 0; i < trick.plays.size(); ++i) {
                // The winner and the points belong to the last play of a trick alone, in the same
                // form that the replay helper asks for.
                const bool ends = i + 1 == trick.plays.size();
                expected.push_back(ReplayEvent::makePlay(ReplayPlay{trick.plays[i].seat, trick.plays[i].cards,
                                                                    ends ? std::optional(trick.winner) : std::nullopt,
                                                                    ends ? std::optional(trick.points) : std::nullopt}));
            }
        }
        EXPECT_EQ(deal.events, expected);
        // Shows that the seeds do what the cases promise: with declaring on, at least one
        // declaration was made, and with it off, none.
        EXPECT_EQ(standing.empty(), !c.declaring);

        const auto again = replayed(deal);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->outcome, last.outcome);
        EXPECT_EQ(again->tricks, last.tricks);
        EXPECT_EQ(again->bottom, last.bottom);

        // Nothing new: the log and its date stay.
        EXPECT_EQ(recorder.record(last, kNames, number, std::nullopt, false, kStart + 9999), Result::unchanged);
        EXPECT_EQ(recorder.log(), log);
    }
}

TEST(ShengjiRecorder, AMatchEndsOnlyOnceItsSummaryShowsAndANewDealThenClosesTheLog) {
    ShengjiRecorder recorder = freshRecorder();
    std::array<std::int64_t, 2> levels{kLowestLevel, kLowestLevel};
    std::optional<std::int64_t> banker;
    std::vector<ShengjiGame> ends;
    double now = kStart;
    for (std::int64_t number = 1; number <= 4; ++number) {
        // Seeds 101 to 104 give four different deals. Each one starts from the levels and the
        // banker that the outcome before it named, as a real match does.
        const auto games = positions({static_cast<std::uint64_t>(100 + number), levels, banker, 2, true});
        ASSERT_NO_FATAL_FAILURE(recordAll(recorder, games, number, now));
        // The positions of one deal are a second apart, so a step of 1000 keeps the next deal's
        // times after them.
        now += 1000;
        ends.push_back(games.back());
        levels = games.back().outcome->teamLevel;
        banker = games.back().outcome->nextBanker;
    }
    const ShengjiGame& last = ends.back();
    ASSERT_EQ(recorder.log().deals.size(), 4u);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const ReplayDeal& deal = recorder.log().deals[i];
        EXPECT_EQ(deal.dealNumber, static_cast<std::int64_t>(i) + 1);
        // The first deal is logged without a banker, and each later one with the seat that the
        // previous outcome named.
        EXPECT_EQ(deal.banker, i == 0 ? std::nullopt : std::optional(ends[i - 1].outcome->nextBanker));
        EXPECT_EQ(deal.teamLevel, i == 0 ? (std::array<std::int64_t, 2>{2, 2}) : ends[i - 1].outcome->teamLevel);
        const auto again = replayed(deal);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->outcome, ends[i].outcome);
    }
    EXPECT_EQ(dealsWithOutcome(recorder.log()), 4);

    // A match winner before the summary shows changes nothing yet.
    EXPECT_EQ(recorder.record(last, kNames, 4, 1, false, now), Result::unchanged);
    EXPECT_FALSE(recorder.log().finished);
    // Four deals from level 2 gain at most 4 x 3 = 12 levels, so a team can just reach the Ace and
    // no outcome here names a match winner. The winner 1 is the one passed in this call, and the
    // flag says that the summary is showing.
    EXPECT_EQ(recorder.record(last, kNames, 4, 1, true, now + 1), Result::changed);
    EXPECT_TRUE(recorder.log().finished);
    EXPECT_EQ(recorder.log().matchWinner, 1);
    EXPECT_EQ(recorder.log().finalLevels, last.outcome->teamLevel);
    // The end of the match is entered once; the same call a second later finds nothing new.
    EXPECT_EQ(recorder.record(last, kNames, 4, 1, true, now + 2), Result::unchanged);

    // The log reads back as it is.
    EXPECT_EQ(ShengjiReplay::fromText(*recorder.log().jsonData(false)), recorder.log());

    // A new match at the same table: the finished log closes, untouched.
    const ShengjiReplay finished = recorder.log();
    const ShengjiGame next = positions({999, {2, 2}, std::nullopt, 0, true}).front();
    // The new match also has another name at the table. A closed log takes neither the deal nor
    // the name, and the caller has to start a new recorder.
    EXPECT_EQ(recorder.record(next, {"Ann", "Zoe", "Hao", "Lin"}, 1, std::nullopt, false, now + 3), Result::closed);
    EXPECT_EQ(recorder.log(), finished);
}

// ---- joining late, continuing a stored log

TEST(ShengjiRecorder, ARecorderJoiningADealLateRebuildsItsEventsAndMarksTheLogResumed) {
    const DealCase c{29, {4, 7}, 3, 3, true};
    const std::vector<ShengjiGame> games = positions(c);
    // The log recorded without a gap is the yardstick for those that start late.
    ShengjiRecorder whole = freshRecorder();
    ASSERT_NO_FATAL_FAILURE(recordAll(whole, games, 2, kStart));
    const ReplayDeal& full = whole.log().deals.front();

    // Gives an index and not an iterator, because recordAll goes on from a position number.
    const auto firstAt = [&](const std::function<bool(const ShengjiGame&)>& when) {
        const auto it = std::find_if(games.begin(), games.end(), when);
        EXPECT_NE(it, games.end());
        return static_cast<std::size_t>(it - games.begin());
    };
    const std::vector<std::pair<const char*, std::size_t>> joins{
        {"one card dealt", 1},
        {"dealing, card 60", firstAt([](const ShengjiGame& g) { return g.dealt == 60; })},
        {"burying", firstAt([](const ShengjiGame& g) { return g.phase == Phase::kitty; })},
        {"mid-trick", firstAt([](const ShengjiGame& g) { return g.tricks.size() == 9 && g.plays.size() == 2; })},
        {"deal over", games.size() - 1},
    };
    for (const auto& [what, at] : joins) {
        SCOPED_TRACE(what);
        ShengjiRecorder late = freshRecorder();
        // One call on a position far into the deal has to rebuild everything before it. Even a
        // join after one card marks the log resumed, as the recorder did not see the deal's start.
        EXPECT_EQ(late.record(games[at], kNames, 2, std::nullopt, false, kStart), Result::changed);
        EXPECT_TRUE(late.log().resumed);
        const ReplayDeal& joined = late.log().deals.front();
        // Rebuilt: only the declaration standing then, then the rest so far.
        const std::vector<Type> types = typesOf(joined);
        // An overturned declaration leaves no trace in the position, so the log has one declare
        // event or none, whatever the full log shows.
        const auto declares = std::count(types.begin(), types.end(), Type::declare);
        EXPECT_EQ(declares, games[at].declaration ? 1 : 0);
        if (games[at].declaration) {
            EXPECT_EQ(joined.events.front(), ReplayEvent::makeDeclare(*games[at].declaration));
        }
        const std::vector<ReplayEvent> rest = withoutDeclarations(joined);
        const std::vector<ReplayEvent> fullRest = withoutDeclarations(full);
        ASSERT_LE(rest.size(), fullRest.size());
        // What was rebuilt must be the beginning of the full log, with no event missing, added or
        // out of order. A join in the middle of trick 10 also has its first two plays.
        EXPECT_TRUE(std::equal(rest.begin(), rest.end(), fullRest.begin()));

        // Recording goes on with the position after the join. For the join at the end of the deal
        // there is none, and the log must be complete already.
        ASSERT_NO_FATAL_FAILURE(recordAll(late, games, 2, kStart, at + 1));
        EXPECT_EQ(withoutDeclarations(late.log().deals.front()), fullRest);
        // The declaration standing at the join, and those seen after it, are enough for the rules
        // to arrive at the same trump and the same outcome.
        const auto again = replayed(late.log().deals.front());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->outcome, games.back().outcome);
    }

    // A first deal joined once declaring named its banker still starts
    // without one: declaring decides it.
    const std::vector<ShengjiGame> opening = positions({11, {2, 2}, std::nullopt, 2, true});
    const auto playing = std::find_if(opening.begin(), opening.end(),
                                      [](const ShengjiGame& g) { return g.phase == Phase::playing; });
    ASSERT_NE(playing, opening.end());
    // The position names a banker, which is what makes this join differ from a deal that began
    // with one.
    ASSERT_TRUE(playing->bankerSeat);
    ShengjiRecorder late = freshRecorder();
    late.record(*playing, kNames, 1, std::nullopt, false, kStart);
    // Logging the named banker as the starting one would describe a later deal of a match and not
    // a first one, and its declarations would replay under other conditions.
    EXPECT_FALSE(late.log().deals.front().banker);
    EXPECT_EQ(late.log().deals.front().fallbackSeat, 2);
}

TEST(ShengjiRecorder, ARecorderOverAStoredLogContinuesItsDealOrAddsTheNextOne) {
    const std::vector<ShengjiGame> first = positions({71, {2, 2}, std::nullopt, 1, true});
    // The second deal takes its levels and banker from the first one's outcome, which makes the
    // two a real sequence.
    const std::vector<ShengjiGame> second =
        positions({72, first.back().outcome->teamLevel, first.back().outcome->nextBanker, 0, true});
    // Both deals recorded by one recorder without a break, for the resumed logs to be measured
    // against.
    ShengjiRecorder whole = freshRecorder();
    ASSERT_NO_FATAL_FAILURE(recordAll(whole, first, 1, kStart));
    ASSERT_NO_FATAL_FAILURE(recordAll(whole, second, 2, kStart + 1000));

    // Finds the position just after the lead that follows the given number of tricks. The log is
    // thus cut and taken up in the middle of a trick, with one play on the table.
    const auto playIndex = [](const std::vector<ShengjiGame>& games, std::size_t tricks) {
        const auto it = std::find_if(games.begin(), games.end(), [tricks](const ShengjiGame& g) {
            return g.phase == Phase::playing && g.tricks.size() == tricks && g.plays.size() == 1;
        });
        EXPECT_NE(it, games.end());
        return static_cast<std::size_t>(it - games.begin());
    };

    // Stored mid-deal (and read back as the store reads it), then resumed a
    // few tricks later: the deal goes on where it was.
    {
        ShengjiRecorder before = freshRecorder();
        const std::size_t stored = playIndex(second, 4);
        ASSERT_NO_FATAL_FAILURE(recordAll(before, first, 1, kStart));
        // recordAll has a first position but no last one, so the positions up to the cut are
        // recorded here directly.
        for (std::size_t i = 0; i <= stored; ++i) before.record(second[i], kNames, 2, std::nullopt, false, kStart);
        const auto read = ShengjiReplay::fromText(*before.log().jsonData(false));
        ASSERT_TRUE(read);
        ShengjiRecorder resumed(*read);
        // The new recorder sees nothing between 4 tricks and one play and 11 tricks and one play.
        // It must fill in those plays from the tricks that the position holds.
        ASSERT_NO_FATAL_FAILURE(recordAll(resumed, second, 2, kStart + 5000, playIndex(second, 11)));
        EXPECT_FALSE(resumed.log().resumed);
        EXPECT_EQ(resumed.log().id, kId);
        // The deals are equal including their declarations, since these were stored before the
        // cut. The times differ, so the whole logs are not compared.
        EXPECT_EQ(resumed.log().deals, whole.log().deals);
    }
    // Stored at the first deal's end, resumed in the middle of the second:
    // the second is added with its events rebuilt, and the log is not
    // marked resumed, as it has deals already.
    {
        ShengjiRecorder before = freshRecorder();
        ASSERT_NO_FATAL_FAILURE(recordAll(before, first, 1, kStart));
        ShengjiRecorder resumed(before.log());
        // The stored log knows nothing of the second deal, so its start, its bury and its first
        // six tricks come from the position alone.
        ASSERT_NO_FATAL_FAILURE(recordAll(resumed, second, 2, kStart + 5000, playIndex(second, 6)));
        EXPECT_FALSE(resumed.log().resumed);
        ASSERT_EQ(resumed.log().deals.size(), 2u);
        EXPECT_EQ(resumed.log().deals.front(), whole.log().deals.front());
        // The first deal is untouched, while the second one may lack overturned declarations and
        // is compared without them.
        EXPECT_EQ(withoutDeclarations(resumed.log().deals.back()), withoutDeclarations(whole.log().deals.back()));
        const auto again = replayed(resumed.log().deals.back());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->outcome, second.back().outcome);
    }
}

// ---- a guest's partial log

TEST(ShengjiRecorder, AGuestsPartialLogHoldsWhatTheGuestSaw) {
    const DealCase c{83, {5, 9}, 3, 3, true};
    const std::vector<ShengjiGame> games = positions(c);
    const ShengjiGame& last = games.back();
    // At the first position in play the bury is done, so each hand has its 25 cards and the
    // banker's no longer includes the kitty.
    const auto firstPlaying = std::find_if(games.begin(), games.end(),
                                           [](const ShengjiGame& g) { return g.phase == Phase::playing; });
    ASSERT_NE(firstPlaying, games.end());
    ShengjiRecorder host = freshRecorder();
    ASSERT_NO_FATAL_FAILURE(recordAll(host, games, 3, kStart));
    const ReplayDeal& full = host.log().deals.front();

    for (std::int64_t viewer = 0; viewer < kSeats; ++viewer) {
        SCOPED_TRACE(viewer);
        std::vector<ShengjiGame> seen;
        // Each viewer gets copies as the host would send them, turned so that the viewer is seat 0
        // and without the deck.
        for (const ShengjiGame& game : games) seen.push_back(game.redacted(viewer, false));
        ShengjiRecorder guest = freshRecorder(true);
        ASSERT_NO_FATAL_FAILURE(recordAll(guest, seen, 3, kStart));
        const ShengjiReplay& log = guest.log();
        EXPECT_TRUE(log.partial);
        EXPECT_FALSE(log.resumed);
        ASSERT_EQ(log.deals.size(), 1u);
        const ReplayDeal& deal = log.deals.front();
        EXPECT_FALSE(deal.deck);
        // The banker at seat 3 becomes seat 0 for itself, 3 for viewer 0, 2 for viewer 1 and 1 for
        // viewer 2.
        EXPECT_EQ(deal.banker, relative(3, viewer));
        EXPECT_EQ(deal.fallbackSeat, relative(3, viewer));
        // The viewer's team comes first in its copy. For seats 1 and 3 the two levels {5, 9}
        // therefore become {9, 5}.
        EXPECT_EQ(deal.teamLevel, viewer % 2 == 0 ? c.levels : (std::array<std::int64_t, 2>{c.levels[1], c.levels[0]}));
        // The hand is stored apart because a partial log has no deck to derive it from. For the
        // banker it is the hand after the bury.
        EXPECT_EQ(deal.myHand, firstPlaying->hands[static_cast<std::size_t>(viewer)]);
        EXPECT_EQ(deal.myHand->size(), kHandSize);
        // The bottom becomes known to all seats at the end of the deal, so it stands beside the
        // events and not in the bury.
        EXPECT_EQ(deal.bottom, last.bottom);
        EXPECT_EQ(deal.outcome, seen.back().outcome);

        // The same events as the host's, turned to the guest's seat, with the
        // bury hidden unless the guest buried.
        ASSERT_EQ(deal.events.size(), full.events.size());
        for (std::size_t i = 0; i < deal.events.size(); ++i) {
            ReplayEvent expected = full.events[i];
            if (expected.type == Type::declare) expected.declaration.seat = relative(expected.declaration.seat, viewer);
            // The bury event stays in its place with its cards left out, which keeps the number
            // and the order of the events equal to the host's.
            if (expected.type == Type::bury && viewer != 3) expected.buried.clear();
            if (expected.type == Type::play) {
                expected.play.seat = relative(expected.play.seat, viewer);
                // The winner is a seat as well and has to be turned with the others; the points of
                // the trick stay.
                if (expected.play.winner) expected.play.winner = relative(*expected.play.winner, viewer);
            }
            EXPECT_EQ(deal.events[i], expected) << "event " << i;
        }
    }

    // A guest who sits down mid-play still gets its whole hand: what it holds
    // and what it has played.
    const auto midPlay = std::find_if(games.begin(), games.end(),
                                      [](const ShengjiGame& g) { return g.tricks.size() == 12 && g.plays.empty(); });
    ASSERT_NE(midPlay, games.end());
    ShengjiRecorder late = freshRecorder(true);
    // The copy is taken between two tricks, so seat 1 has the rest of its hand and its other cards
    // lie in the 12 finished tricks.
    late.record(midPlay->redacted(1, false), kNames, 3, std::nullopt, false, kStart);
    EXPECT_TRUE(late.log().resumed);
    ASSERT_TRUE(late.log().deals.front().myHand);
    std::vector<Card> hand = *late.log().deals.front().myHand;
    std::vector<Card> dealt = firstPlaying->hands[1];
    const auto byId = [](const Card& a, const Card& b) { return a.id() < b.id(); };
    // The rebuilt hand joins held and played cards and so has another order than the dealt one.
    // Sorting both by id compares their contents alone.
    std::sort(hand.begin(), hand.end(), byId);
    std::sort(dealt.begin(), dealt.end(), byId);
    EXPECT_EQ(hand, dealt);
}

// ---- calls that leave the log alone

TEST(ShengjiRecorder, AFullLogIgnoresAGameWithoutItsDeck) {
    const std::vector<ShengjiGame> games = positions({29, {4, 7}, 3, 3, true});
    ShengjiRecorder recorder = freshRecorder();
    // The log already has the start of this deal with its deck, so the call below is refused for
    // the copy it is given and not for an unknown deal.
    recorder.record(games[10], kNames, 2, std::nullopt, false, kStart);
    const ShengjiReplay before = recorder.log();
    // A copy made for a viewer has no stock.
    EXPECT_EQ(recorder.record(games[150].redacted(0, false), kNames, 2, std::nullopt, false, kStart + 5),
              Result::unchanged);
    EXPECT_EQ(recorder.log(), before);
}

TEST(ShengjiRecorder, NamesAreTakenOnlyWhenFourAndNoneEmpty) {
    const ShengjiGame game = positions({29, {4, 7}, 3, 3, true})[5];
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> kept;
    };
    // An empty name or a list of three keeps all four old names, including those that are valid in
    // the call. Only the complete list replaces them.
    const std::vector<Case> cases{
        {{"Ann", "Mei", "", "Lin"}, kNames},
        {{"Ann", "Mei", "Hao"}, kNames},
        {{"Bea", "Mei", "Hao", "Lin"}, {"Bea", "Mei", "Hao", "Lin"}},
    };
    for (const Case& c : cases) {
        ShengjiRecorder recorder = freshRecorder();
        recorder.record(game, kNames, 2, std::nullopt, false, kStart);
        // The same position is recorded again, so a change can come from the names alone.
        const Result result = recorder.record(game, c.names, 2, std::nullopt, false, kStart + 1);
        EXPECT_EQ(recorder.log().names, c.kept);
        EXPECT_EQ(result, c.kept == kNames ? Result::unchanged : Result::changed);
    }
}

TEST(ShengjiRecorder, OnlyTheDeclarationStandingAtACallIsRecorded) {
    // Seat 0 can declare a single 2♥, seat 1 overturn it with its pair of 2♠.
    const auto deck = testing::deckDealing({cards("2h"), cards("2s 2s"), {}, {}}, 2, 0);
    ShengjiGame game = testing::newDeal(deck, {2, 2}, std::nullopt, 0);
    testing::dealAll(game);
    ShengjiRecorder recorder = freshRecorder();
    recorder.record(game, kNames, 1, std::nullopt, false, kStart);
    // Both declarations are made between two calls of record. The recorder compares positions and
    // is not told of single actions, so it finds only the pair of spades standing, and the
    // overturned single heart leaves no event.
    ASSERT_TRUE(game.declare({0, DeclKind::single, Suit::hearts}));
    ASSERT_TRUE(game.declare({1, DeclKind::pair, Suit::spades}));
    recorder.record(game, kNames, 1, std::nullopt, false, kStart + 1);
    EXPECT_EQ(recorder.log().deals.front().events,
              (std::vector<ReplayEvent>{ReplayEvent::makeDeclare({1, DeclKind::pair, Suit::spades})}));
}

}  // namespace zv::shengji::shengji_recorder_test
