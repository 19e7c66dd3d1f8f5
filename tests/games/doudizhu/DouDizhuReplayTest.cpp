/*
 * Checks that a Dou Dizhu game can be turned into a log, stored as JSON and brought back as
 * frames. The recorder is shown successive states of a game and derives events from them, the log
 * goes out to text and is read back, and the player applies the events to the logged deal to
 * rebuild the game at a given frame. Helpers supply unshuffled deals with known cards, seeded
 * deals played by computer players, and artificial logs near the size limits. Tests share
 * constants and helpers but no recorder or log. A recorder has to be shown a deal before its first
 * bid, or that deal is not logged.
 */
#include "games/doudizhu/DouDizhuReplay.h"

#include "DouDizhuReplayFrames.h"
#include "DouDizhuTestSupport.h"
#include "../../support/FixtureFile.h"
#include "core/Version.h"
#include "games/doudizhu/DouDizhuReplayPlayer.h"
#include "platform/base/Dates.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace zv::doudizhu {
namespace {

using testing::cards;
using testing::seededDeal;
using Json = nlohmann::json;

// Counted from 2001-01-01 UTC, not from the Unix epoch: 1767225600 - 978307200 = 788918400. Dates
// in a log use this scale, which is why a Unix time has to go through referenceSecondsFromUnix
// before it is compared with one.
constexpr double kStart = 788918400.0;  // 2026-01-01T00:00:00Z
const std::string kId = "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3";
constexpr PerSeat<Difficulty> kLevels{Difficulty::hard, Difficulty::easy, Difficulty::normal};

// Start, app text and id are all fixed, so a log made here depends neither on the build nor on a
// random id and can be compared with exact text.
ReplayRecorder newRecorder() { return ReplayRecorder({"You", "West", "East"}, 0, kStart, "1.0 (7)", kId); }

// The deck is not shuffled, so the same cards reach the same seats on each call and tests can name
// them. firstBidder has to be a seat from 0 to 2.
DouDizhuGame dealt(std::int64_t firstBidder) {
    auto game = DouDizhuGame::deal(fullDeck(), firstBidder);
    // GoogleTest's ASSERT macros need a function that returns void, so a failed deal ends the
    // program here instead of dereferencing an empty result.
    if (!game) std::abort();
    return *game;
}

// Plays one seeded deal with computer players, showing every game to the recorder.
DouDizhuGame recordDeal(ReplayRecorder& recorder, std::uint64_t seed, std::int64_t number, double& clock) {
    // The untouched deal is recorded before playOut makes a move, because the recorder starts a
    // round only from a deal it sees before the bidding. The clock is the caller's and moves on
    // one second per record, so times keep rising over several deals.
    DouDizhuGame game = seededDeal(seed);
    recorder.record(game, number, clock += 1);
    SeededGenerator rng(seed);
    testing::playOut(game, kLevels, rng, [&](const DouDizhuGame& now) { recorder.record(now, number, clock += 1); });
    return game;
}

// A log of `rounds` deals, numbered from 1, whose events are `events` passes
// in all, as evenly spread as they go.
Replay logWithPasses(std::size_t rounds, std::size_t events) {
    // The recorder is a temporary, so its log is copied into a local that outlives it.
    Replay log = newRecorder().log();
    for (std::size_t r = 0; r < rounds; ++r) {
        ReplayRound round;
        round.number = static_cast<std::int64_t>(r) + 1;
        // The remainder goes to the first rounds, one event each: 7 events over 3 rounds become 3,
        // 2 and 2. With no rounds the loop body does not run, so nothing is divided by zero.
        const std::size_t count = events / rounds + (r < events % rounds ? 1 : 0);
        // The seat cycles through 0, 1 and 2 because reading drops an event whose seat is out of
        // range. The passes are not a playable game; these logs are for reading and counting, not
        // for the player.
        round.events.assign(count, ReplayEvent::makePass(static_cast<std::int64_t>(r % 3)));
        log.rounds.push_back(std::move(round));
    }
    return log;
}

// More than the longest log a table can write: the newest hundred deals, all
// the recorder keeps, each longer than the rules let a deal be. Three bids at
// most; a deal ends when one hand is empty, so at most 52 cards are played
// (the landlord's 20, or 19 of them and 16 of each peasant's 17, or ...);
// each play here is one card, the most text per card, in the longest card
// token; after every play but the last come two passes, where the rules clear
// the table. The names are as long as the name field takes (40 characters),
// in three-byte characters, and the outcome's numbers as large as they go.
Replay longestTableLog() {
    std::string name;
    for (int i = 0; i < 40; ++i) name += "\u9f8d";
    Replay log = ReplayRecorder({name, name, name}, 0, kStart, appVersionString(), kId).log();
    log.updated = kStart + 3600.0 * 24 * 30;
    const std::vector<Card> deck = fullDeck();
    for (std::int64_t number = 1; number <= static_cast<std::int64_t>(kReplayMaxRounds); ++number) {
        ReplayRound round;
        // Gives each deal a six-digit number, 100001 and up, so that the number takes more text
        // than a count from 1 would.
        round.number = number + 100000;
        round.firstBidder = 2;
        // Seat 0 takes deck positions 0 to 16, seat 1 takes 17 to 33 and seat 2 takes 34 to 50,
        // which leaves the last three cards for the bottom.
        for (std::size_t seat = 0; seat < 3; ++seat)
            round.dealt.emplace_back(deck.begin() + static_cast<std::ptrdiff_t>(17 * seat),
                                     deck.begin() + static_cast<std::ptrdiff_t>(17 * seat + 17));
        round.bottom.assign(deck.end() - 3, deck.end());
        // The seat follows from the bid: bids 1, 2 and 3 come from seats 2, 0 and 1. That agrees
        // with firstBidder 2 and makes seat 1 the landlord named in the outcome below.
        for (std::int64_t bid = 1; bid <= 3; ++bid) round.events.push_back(ReplayEvent::makeBid((bid + 1) % 3, bid));
        // A deal comes to 3 bids, 52 plays and 51 times 2 passes, 157 events. The same card is
        // played again and again, so this log can be written and read but would not replay.
        for (std::int64_t play = 0; play < 52; ++play) {
            round.events.push_back(ReplayEvent::makePlay(play % 3, {Card{10, Suit::spades}}));
            if (play == 51) break;
            for (std::int64_t pass = 1; pass <= 2; ++pass)
                round.events.push_back(ReplayEvent::makePass((play + pass) % 3));
        }
        // Fields run winner, landlord, multiplier, bombs, spring, settlement. The landlord's seat
        // 1 gets twice the multiplier, 196608, and each other seat loses it once, so the three
        // amounts add up to zero.
        round.outcome = Outcome{1, 1, 98304, 14, true, {-98304, 196608, -98304}};
        log.rounds.push_back(std::move(round));
    }
    return log;
}

// ---- the log and its JSON

TEST(DouDizhuReplayJson, AnEmptyObjectReadsAsDefaults) {
    const auto log = Replay::fromJson(Json::object());
    ASSERT_TRUE(log);
    EXPECT_EQ(log->version, 1);
    EXPECT_EQ(log->app, "unknown");
    // No id was given, so there is no fixed value to expect; only its form can be checked.
    EXPECT_TRUE(isUuidText(log->id));
    EXPECT_EQ(log->started, referenceSecondsFromUnix(0));
    // Without a date of its own, updated takes the value of started, which itself fell back to the
    // Unix epoch.
    EXPECT_EQ(log->updated, log->started);
    EXPECT_EQ(log->names, (std::vector<std::string>{"You", "West", "East"}));
    EXPECT_EQ(log->humanSeat, 0);
    EXPECT_TRUE(log->rounds.empty());
}

TEST(DouDizhuReplayJson, ARoundWithOnlyItsNumberReadsAsDefaults) {
    // The array is asked for by name because nlohmann turns a braced list into an object when each
    // element is a pair that begins with a string.
    const auto log = Replay::fromJson(Json{{"rounds", Json::array({Json{{"number", 3}}})}});
    ASSERT_TRUE(log);
    ASSERT_EQ(log->rounds.size(), 1u);
    ReplayRound expected;
    expected.number = 3;
    EXPECT_EQ(log->rounds[0], expected);
}

TEST(DouDizhuReplayJson, EventsOutcomesAndDatesAreWrittenInTheirExactForm) {
    // The round below is no legal deal: hands of two, one and no cards, and a single bottom card.
    // Only the written form matters, and the empty hand shows that a seat without cards is still
    // written, as [].
    Replay log = newRecorder().log();
    log.names = {"You", "West/2", "East"};
    ReplayRound round;
    round.number = 2;
    round.firstBidder = 1;
    round.dealt = {cards("3c sj"), cards("bj"), {}};
    round.bottom = cards("Td");
    round.events = {ReplayEvent::makeBid(1, 0), ReplayEvent::makePlay(2, cards("sj bj")), ReplayEvent::makePass(0)};
    log.rounds = {round};
    // The round was already copied into the log without an outcome, so setting one now affects the
    // second copy only. The log thus holds both forms, and the first must have no outcome key at
    // all.
    round.outcome = Outcome{2, 1, 8, 1, false, {8, -16, 8}};
    log.rounds.push_back(round);
    const std::string text = *log.exportJson(false);
    // These searches rely on the compact form, with no spaces and with keys in alphabetical order,
    // as nlohmann's default object type keeps them. The slash in the name must come out unescaped.
    EXPECT_NE(text.find(R"("names":["You","West/2","East"])"), std::string::npos);
    EXPECT_NE(text.find(R"("started":"2026-01-01T00:00:00Z")"), std::string::npos);
    EXPECT_NE(text.find(R"({"amount":0,"seat":1,"type":"bid"})"), std::string::npos);
    EXPECT_NE(text.find(R"({"cards":["JK1","JK2"],"seat":2,"type":"play"})"), std::string::npos);
    EXPECT_NE(text.find(R"({"seat":0,"type":"pass"})"), std::string::npos);
    EXPECT_NE(text.find(R"("bottom":["D10"],"dealt":[["C3","JK1"],["JK2"],[]])"), std::string::npos);
    EXPECT_NE(text.find(R"("outcome":{"bombs":1,"landlord":1,"multiplier":8,"settlement":[8,-16,8],)"
                        R"("spring":false,"winner":2})"),
              std::string::npos);
    const Json encoded = Json::parse(text);
    EXPECT_FALSE(encoded["rounds"][0].contains("outcome"));
    EXPECT_EQ(Replay::fromText(text), log);
    // The other export form may differ in layout but has to carry the same data.
    EXPECT_EQ(Replay::fromText(*log.exportJson(true)), log);
    EXPECT_EQ(Replay::fromText(text)->rounds[0].events[1].cards, (std::vector<Card>{Card::smallJoker(), Card::bigJoker()}));
}

// Damage is contained at the smallest level: a bad event is left out of its round, and a bad card
// is left out of its play. Of the eight entries three survive, and the play keeps C3 and JK2
// without X9.
TEST(DouDizhuReplayJson, DamagedEventsAreDroppedAndTheRoundKeepsTheOthers) {
    const Json round = Json::parse(R"({"number": 1, "events": [
        {"type": "bid", "seat": 0, "amount": 1},
        {"type": "fold", "seat": 1},
        {"type": "bid", "seat": 1},
        {"type": "play", "seat": 4, "cards": ["C3"]},
        {"type": "pass"},
        7,
        {"type": "play", "seat": 0, "cards": ["C3", "X9", "JK2"]},
        {"type": "pass", "seat": 2}
    ]})");
    const auto log = Replay::fromJson(Json{{"rounds", Json::array({round})}});
    ASSERT_TRUE(log);
    EXPECT_EQ(log->rounds[0].events,
              (std::vector<ReplayEvent>{ReplayEvent::makeBid(0, 1), ReplayEvent::makePlay(0, cards("3c bj")),
                                        ReplayEvent::makePass(2)}));
    // Decoded on its own, the same kind of event throws. Dropping it is the work of the code that
    // reads a round's list, so the decoder must go on reporting the error for that code to act on.
    try {
        (void)Json{{"type", "fold"}, {"seat", 1}}.get<ReplayEvent>();
        ADD_FAILURE() << "an unknown event type was read";
    } catch (const json::DecodeError& error) {
        EXPECT_STREQ(error.what(), "unknown event");
    }
}

TEST(DouDizhuReplayJson, BadShapesMakeTheWholeLogUnreadable) {
    const Json outcome = Json{{"winner", 0}, {"landlord", 0}, {"multiplier", 2}, {"bombs", 0},
                              {"spring", false}, {"settlement", {4, -2, -2}}};
    const Json good = Json{{"id", kId}, {"rounds", Json::array({Json{{"number", 1}, {"outcome", outcome}}})}};
    // The undamaged document must be readable first; otherwise each case below would pass for a
    // reason that has nothing to do with its damage.
    ASSERT_TRUE(Replay::fromJson(good));
    // One change per entry, so a case that is wrongly accepted points to a single check. Unlike a
    // bad event, none of these may be skipped or replaced by a default: a value that is present
    // but wrong fails the whole log.
    const std::pair<const char*, std::function<void(Json&)>> damages[] = {
        {"outcome without spring", [](Json& j) { j["rounds"][0]["outcome"].erase("spring"); }},
        {"settlement of two seats", [](Json& j) { j["rounds"][0]["outcome"]["settlement"] = {1, -1}; }},
        {"outcome winner 3", [](Json& j) { j["rounds"][0]["outcome"]["winner"] = 3; }},
        {"outcome landlord -1", [](Json& j) { j["rounds"][0]["outcome"]["landlord"] = -1; }},
        {"first bidder 3", [](Json& j) { j["rounds"][0]["firstBidder"] = 3; }},
        {"two names", [](Json& j) { j["names"] = {"A", "B"}; }},
        {"human seat 3", [](Json& j) { j["humanSeat"] = 3; }},
        {"rounds as an object", [](Json& j) { j["rounds"] = Json::object(); }},
        {"a round that is a number", [](Json& j) { j["rounds"].push_back(1); }},
        {"redeal as text", [](Json& j) { j["rounds"][0]["redeal"] = "no"; }},
        {"dealt hands as text", [](Json& j) { j["rounds"][0]["dealt"] = {"C3"}; }},
        {"a date with fractions", [](Json& j) { j["started"] = "2026-01-01T00:00:00.5Z"; }},
        {"an id that is no UUID", [](Json& j) { j["id"] = "../x"; }},
        {"version as text", [](Json& j) { j["version"] = "1"; }},
    };
    for (const auto& [name, damage] : damages) {
        // Each case starts from a fresh copy, so damages do not add up.
        Json bad = good;
        damage(bad);
        // EXPECT rather than ASSERT, so one accepted case does not hide the ones after it.
        EXPECT_FALSE(Replay::fromJson(bad)) << name;
    }
}

TEST(DouDizhuReplayJson, PlaysAndCompletedRounds) {
    Replay log;
    // Two bids of 0 are events but not plays, so a log can have events in it and still report no
    // plays.
    ReplayRound bids;
    bids.events = {ReplayEvent::makeBid(0, 0), ReplayEvent::makeBid(1, 0)};
    log.rounds = {bids, bids};
    EXPECT_FALSE(log.hasPlays());
    ReplayRound finished;
    finished.events = {ReplayEvent::makePlay(0, cards("3c"))};
    finished.outcome = Outcome{0, 0, 1, 0, true, {2, -1, -1}};
    log.rounds = {finished, finished, bids};
    EXPECT_TRUE(log.hasPlays());
    // Rounds count as completed by their outcome: the two finished ones do, the one with bids
    // alone does not.
    EXPECT_EQ(log.completedRounds(), 2);
}

// ---- the recorder

TEST(DouDizhuReplayJson, OnlyTheNewestHundredDealsAreRead) {
    // One pass in each of 130 deals stays far from the event limit, so only the round limit acts.
    // The last 100 are kept: 130 - 100 + 1 = 31 is the first number left.
    const auto read = Replay::fromText(*logWithPasses(130, 130).exportJson(false));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->rounds.size(), kReplayMaxRounds);
    EXPECT_EQ(read->rounds.front().number, 31);
    EXPECT_EQ(read->rounds.back().number, 130);
}

TEST(DouDizhuReplayJson, ALogWithMoreEventsThanAnyTableWritesIsUnreadable) {
    // One pass more than the limit, in deals past the newest hundred as well:
    // every deal of the document is read.
    Json log = Json::parse(*logWithPasses(120, 0).exportJson(false));
    const Json pass = Json{{"type", "pass"}, {"seat", 1}};
    // With 120 deals, positions 0 to 19 fall outside the newest hundred. Filling position 0 shows
    // that events are counted before old deals are dropped.
    log["rounds"][0]["events"] = Json::array();
    // Half the limit here, the same again in deal 119 and one pass in deal 60 make the limit plus
    // one. This needs an even limit; with an odd one the halves round down and the total would
    // only reach it.
    for (std::size_t i = 0; i < kReplayMaxEvents / 2; ++i) log["rounds"][0]["events"].push_back(pass);
    log["rounds"][119]["events"] = log["rounds"][0]["events"];
    log["rounds"][60]["events"].push_back(pass);
    EXPECT_FALSE(Replay::fromJson(log));
    // Unreadable events count as well: they are in the file.
    log["rounds"][60]["events"][0] = Json{{"type", "fold"}, {"seat", 0}};
    EXPECT_FALSE(Replay::fromJson(log));
    // With the extra entry gone the count is exactly the limit, which must still be readable.
    log["rounds"][60]["events"] = Json::array();
    EXPECT_TRUE(Replay::fromJson(log));
}

TEST(DouDizhuReplayJson, TheLongestLogATableWritesIsReadWellWithinTheLimits) {
    const Replay log = longestTableLog();
    std::size_t events = 0;
    // One hundred deals of 157 events each give 15700.
    for (const ReplayRound& round : log.rounds) events += round.events.size();
    const auto text = log.exportJson(false);
    ASSERT_TRUE(text);
    ::testing::Test::RecordProperty("bytes", static_cast<int>(text->size()));
    ::testing::Test::RecordProperty("events", static_cast<int>(events));
    // The longest log may fill at most a quarter of the permitted file size, and below at most a
    // third of the permitted events: 15700 times 3 is 47100. If the limits are lowered or the
    // format grows, this fails before real logs come near them.
    EXPECT_LE(static_cast<std::int64_t>(text->size()) * 4, kReplayMaxFileBytes) << text->size() << " bytes";
    EXPECT_LE(events * 3, kReplayMaxEvents) << events << " events";
    const auto read = Replay::fromText(*text);
    ASSERT_TRUE(read);
    // Equality also shows that nothing was cut off on reading, neither deals nor events.
    EXPECT_EQ(*read, log);
}

TEST(DouDizhuRecorder, KeepsTheNewestHundredDeals) {
    ReplayRecorder recorder = newRecorder();
    for (std::int64_t number = 1; number <= 105; ++number) {
        DouDizhuGame game = seededDeal(static_cast<std::uint64_t>(number));
        recorder.record(game, number, kStart + static_cast<double>(number));
        // The seat is noted before the bid, since bidding moves the turn or ends the auction.
        const std::int64_t bidder = game.turn;
        game.bid(3);
        recorder.record(game, number, kStart + static_cast<double>(number));
        // Looks at the back and not at position number - 1, because from the 101st deal on the
        // oldest round is removed and positions shift. After 105 deals, 1 to 5 are gone.
        ASSERT_EQ(recorder.log().rounds.back().events, (std::vector<ReplayEvent>{ReplayEvent::makeBid(bidder, 3)}));
    }
    const auto& rounds = recorder.log().rounds;
    ASSERT_EQ(rounds.size(), kReplayMaxRounds);
    EXPECT_EQ(rounds.front().number, 6);
    EXPECT_EQ(rounds.back().number, 105);
}

TEST(DouDizhuRecorder, AFreshDealStartsARound) {
    ReplayRecorder recorder = newRecorder();
    const DouDizhuGame game = dealt(2);
    recorder.record(game, 4, kStart + 5);
    ASSERT_EQ(recorder.log().rounds.size(), 1u);
    const ReplayRound& round = recorder.log().rounds[0];
    EXPECT_EQ(round.number, 4);
    EXPECT_EQ(round.firstBidder, 2);
    // The game holds its hands in another container than the log, so they are copied into vectors
    // before comparing.
    EXPECT_EQ(round.dealt, (std::vector<std::vector<Card>>(game.dealt->begin(), game.dealt->end())));
    EXPECT_EQ(round.bottom, game.bottom);
    EXPECT_TRUE(round.events.empty());
    EXPECT_FALSE(round.outcome);
    EXPECT_TRUE(recorder.isLive());
    EXPECT_EQ(recorder.log().updated, kStart + 5);
}

TEST(DouDizhuRecorder, BidsOneAtATime) {
    ReplayRecorder recorder = newRecorder();
    DouDizhuGame game = dealt(1);
    recorder.record(game, 1, kStart);
    // Seat 1 opens, so the amounts belong to seats 1, 2 and 0. The 0 is logged as a bid of 0, not
    // as a pass event, and after the third bid seat 0 holds the highest.
    for (std::int64_t amount : {1, 0, 2}) {
        game.bid(amount);
        recorder.record(game, 1, kStart);
    }
    EXPECT_EQ(game.phase, Phase::playing);
    EXPECT_EQ(recorder.log().rounds[0].events,
              (std::vector<ReplayEvent>{ReplayEvent::makeBid(1, 1), ReplayEvent::makeBid(2, 0),
                                        ReplayEvent::makeBid(0, 2)}));
}

TEST(DouDizhuRecorder, BidsSeenTogetherAreLoggedInBiddingOrder) {
    ReplayRecorder recorder = newRecorder();
    DouDizhuGame game = dealt(1);
    recorder.record(game, 1, kStart);
    // Three bids pass between two records, so the recorder has to work out their order from the
    // game alone. It runs from the first bidder: seats 1, 2, 0, not 0, 1, 2.
    game.bid(1);
    game.bid(2);
    game.bid(0);
    recorder.record(game, 1, kStart);
    const auto& events = recorder.log().rounds[0].events;
    EXPECT_EQ(events, (std::vector<ReplayEvent>{ReplayEvent::makeBid(1, 1), ReplayEvent::makeBid(2, 2),
                                                ReplayEvent::makeBid(0, 0)}));
    // Replaying proves the order: a bid out of turn would be refused and counted as a failure, and
    // the final game would differ.
    const ReplayPlayer player(recorder.log());
    EXPECT_EQ(player.failures(), 0);
    EXPECT_EQ(testing::everyFrame(player).back().game, game);
}

TEST(DouDizhuRecorder, PlaysPassesAndTheOutcome) {
    ReplayRecorder recorder = newRecorder();
    DouDizhuGame game = dealt(0);
    recorder.record(game, 1, kStart);
    game.bid(3);
    recorder.record(game, 1, kStart);
    // Hands are sorted from high to low, so the last two cards are the lowest. They must form a
    // valid combination, because the result is dereferenced at once.
    const Combo pair = *classify(std::vector<Card>(game.hands[0].end() - 2, game.hands[0].end()));
    ASSERT_EQ(pair.kind, Kind::pair);  // seat 0's lowest two cards: both 3s in an unshuffled deal
    game.play(pair.cards);
    recorder.record(game, 1, kStart);
    game.pass();
    recorder.record(game, 1, kStart);
    game.pass();
    recorder.record(game, 1, kStart + 9);
    // Two passes in a row clear the table and give the lead back to the seat that played last.
    EXPECT_EQ(game.turn, 0);
    std::vector<ReplayEvent> expected{ReplayEvent::makeBid(0, 3), ReplayEvent::makePlay(0, pair.cards),
                                      ReplayEvent::makePass(1), ReplayEvent::makePass(2)};
    EXPECT_EQ(recorder.log().rounds[0].events, expected);

    // Played on to the end: the winning play and the outcome arrive in one call.
    SeededGenerator rng(3);
    // An empty suggestion means the seat passes. Each step is recorded before the next, so the
    // last record has to log the winning play and the outcome together.
    while (game.phase == Phase::playing) {
        const auto choice = suggestPlaySeeded(game, Difficulty::hard, rng);
        if (choice) {
            game.play(choice->cards);
        } else {
            game.pass();
        }
        recorder.record(game, 1, kStart + 10);
    }
    const ReplayRound& round = recorder.log().rounds[0];
    ASSERT_TRUE(round.outcome);
    EXPECT_EQ(round.events.back().type, ReplayEvent::Type::play);
    EXPECT_EQ(round.events.back().seat, *game.winner);
    const auto s = game.settlement();
    EXPECT_EQ(*round.outcome, (Outcome{*game.winner, 0, game.multiplier(), game.bombs, game.isSpring(),
                                       {s.begin(), s.end()}}));
    // Works out the settlement a second way, independent of game.settlement(). Seat 0 is landlord
    // and wins or loses double: with a multiplier of 6 a win gives 12, -6, -6.
    const std::int64_t m = game.multiplier();
    const std::vector<std::int64_t> lordWins{2 * m, -m, -m};
    const std::vector<std::int64_t> lordLoses{-2 * m, m, m};
    EXPECT_EQ(round.outcome->settlement, *game.winner == 0 ? lordWins : lordLoses);
}

TEST(DouDizhuRecorder, ThreePassesOnTheBidMarkARedeal) {
    ReplayRecorder recorder = newRecorder();
    DouDizhuGame game = dealt(2);
    recorder.record(game, 1, kStart);
    // Seat 2 opens, so the zeros come from seats 2, 0 and 1. The third one sets redeal but no
    // outcome, which keeps the deal out of the completed rounds.
    for (int i = 0; i < 3; ++i) {
        game.bid(0);
        recorder.record(game, 1, kStart);
    }
    const ReplayRound& round = recorder.log().rounds[0];
    EXPECT_EQ(round.events, (std::vector<ReplayEvent>{ReplayEvent::makeBid(2, 0), ReplayEvent::makeBid(0, 0),
                                                      ReplayEvent::makeBid(1, 0)}));
    EXPECT_TRUE(round.redeal);
    EXPECT_FALSE(round.outcome);
}

TEST(DouDizhuRecorder, ADealFirstSeenDuringItsBiddingIsNotLogged) {
    ReplayRecorder recorder = newRecorder();
    DouDizhuGame game = dealt(0);
    // This bid is made before the recorder first sees the game, so the deal has no recorded
    // beginning. Later bids of the same deal are ignored too, and the next fresh deal starts a
    // round as usual.
    game.bid(1);
    recorder.record(game, 1, kStart);
    EXPECT_TRUE(recorder.log().rounds.empty());
    EXPECT_FALSE(recorder.isLive());
    game.bid(2);
    recorder.record(game, 1, kStart);
    EXPECT_TRUE(recorder.log().rounds.empty());

    const DouDizhuGame next = seededDeal(4);
    recorder.record(next, 2, kStart);
    ASSERT_EQ(recorder.log().rounds.size(), 1u);
    EXPECT_EQ(recorder.log().rounds[0].number, 2);
    EXPECT_TRUE(recorder.isLive());
}

TEST(DouDizhuRecorder, AGameWithoutDealtHandsStopsThatDeal) {
    ReplayRecorder recorder = newRecorder();
    DouDizhuGame game = dealt(0);
    recorder.record(game, 1, kStart);
    // The masked game carries no dealt hands, so the recorder lets go of its previous state and
    // stops being live. The date stays at kStart even though a later time was passed.
    recorder.record(game.maskedForSeat(0, false), 1, kStart + 1);
    EXPECT_FALSE(recorder.previous());
    EXPECT_FALSE(recorder.isLive());
    EXPECT_EQ(recorder.log().updated, kStart);
    // Complete games of the same deal do not revive it, since the states in between may have been
    // missed. The round begun earlier stays in the log, with no events.
    game.bid(1);
    recorder.record(game, 1, kStart + 2);
    game.bid(0);
    recorder.record(game, 1, kStart + 3);
    EXPECT_TRUE(recorder.log().rounds[0].events.empty());
}

TEST(DouDizhuRecorder, AnUnchangedGameOnlyMovesTheDate) {
    ReplayRecorder recorder = newRecorder();
    const DouDizhuGame game = dealt(0);
    recorder.record(game, 1, kStart);
    // A copy, not a reference: a reference would follow the log, and the comparison below would
    // hold whatever happened.
    const auto rounds = recorder.log().rounds;
    recorder.record(game, 1, kStart + 30);
    EXPECT_EQ(recorder.log().rounds, rounds);
    EXPECT_EQ(recorder.log().updated, kStart + 30);
}

TEST(DouDizhuRecorder, ANewRecorderStartsAnEmptyLogWithAFreshId) {
    const ReplayRecorder recorder({"A", "B", "C"}, 0, kStart);
    EXPECT_TRUE(isUuidText(recorder.log().id));
    EXPECT_EQ(recorder.log().started, kStart);
    EXPECT_EQ(recorder.log().names, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(recorder.log().rounds.empty());
    // Both recorders are made without an id, so each must draw its own. An empty list of names
    // does not stop that.
    EXPECT_NE(ReplayRecorder({}, 0, kStart).log().id, recorder.log().id);
}

// ---- the player

ReplayRound roundFrom(const DouDizhuGame& game, std::vector<ReplayEvent> events) {
    // The game must still have its dealt hands, which are dereferenced here. Number, redeal and
    // outcome keep their defaults, so a test that needs them sets them afterwards.
    ReplayRound round;
    round.firstBidder = game.firstBidder;
    round.dealt.assign(game.dealt->begin(), game.dealt->end());
    round.bottom = game.bottom;
    round.events = std::move(events);
    return round;
}

TEST(DouDizhuReplayPlayer, NoRoundsNoFrames) {
    const ReplayPlayer player{Replay{}};
    EXPECT_TRUE(player.empty());
    EXPECT_TRUE(player.boundaries().empty());
    EXPECT_TRUE(player.roundStarts().empty());
    EXPECT_EQ(player.failures(), 0);
}

TEST(DouDizhuReplayPlayer, ALongReplaysFramesEqualWholeCopiesOfTheGameAtEveryStep) {
    // The log mixes in events that do not fit and a deal with two hands at position 1, so frames
    // have to agree with the plain copies across refused events and a skipped round too.
    const Replay log = testing::longLog(12);
    const std::vector<ReplayFrame> copies = testing::wholeCopies(log);
    const ReplayPlayer player(log);
    ASSERT_EQ(player.frameCount(), copies.size());
    // Rounds long enough to be rebuilt from copies made within them.
    ASSERT_GT(player.snapshotCount(), 2 * player.roundStarts().size());
    // Makes sure the log really contains refused events; without them the comparison would cover
    // less than it is meant to.
    EXPECT_GT(player.failures(), 0);
    const auto n = static_cast<std::int64_t>(copies.size());
    // Forward, backward and jumping about: a frame does not depend on the one
    // read before it.
    for (std::int64_t i = 0; i < n; ++i) ASSERT_EQ(player.frameAt(i), copies[static_cast<std::size_t>(i)]) << i;
    for (std::int64_t i = n - 1; i >= 0; --i) ASSERT_EQ(player.frameAt(i), copies[static_cast<std::size_t>(i)]) << i;
    for (std::int64_t k = 0; k < n; ++k) {
        // Jumps by a large prime step: with 1000 frames the order is 0, 919, 838 and so on. As
        // 7919 is prime, each frame comes up exactly once unless the frame count is a multiple of
        // 7919.
        const std::int64_t i = (k * 7919) % n;
        ASSERT_EQ(player.frameAt(i), copies[static_cast<std::size_t>(i)]) << i;
        ASSERT_EQ(player.roundOfFrame(i), copies[static_cast<std::size_t>(i)].round) << i;
    }
    // Positions outside the range are clamped to the first or last frame rather than refused.
    EXPECT_EQ(player.frameAt(-3), copies.front());
    EXPECT_EQ(player.frameAt(n + 3), copies.back());
    // A copy of the game for every kSnapshotEvery frames of a deal, not one per frame.
    EXPECT_LE(player.snapshotCount(), copies.size() / ReplayPlayer::kSnapshotEvery + player.roundStarts().size());
    // Does not depend on kSnapshotEvery, so making that constant much smaller fails here even
    // though the bound above would grow along with it.
    EXPECT_LT(player.snapshotCount() * 8, copies.size());
}

TEST(DouDizhuReplayPlayer, RoundsThatCannotBeDealtAreSkippedAndKeepTheirPositions) {
    const DouDizhuGame game = dealt(1);
    Replay log;
    ReplayRound twoHands = roundFrom(game, {});
    twoHands.dealt.pop_back();
    ReplayRound shortDeck = roundFrom(game, {});
    shortDeck.bottom.pop_back();
    ReplayRound noSeat = roundFrom(game, {});
    noSeat.firstBidder = 3;
    // Three rounds fail for different reasons: two hands, 53 cards, and a first bidder who is no
    // seat. Only the last yields frames, one for the deal and one for its bid.
    log.rounds = {twoHands, shortDeck, noSeat, roundFrom(game, {ReplayEvent::makeBid(1, 3)})};
    const ReplayPlayer player(log);
    ASSERT_EQ(player.frameCount(), 2u);
    // A frame's round is its position in the log, so it stays 3 with the first three skipped,
    // while roundStarts counts frames and begins at 0. Skipped rounds are not failures; those
    // count refused events.
    EXPECT_EQ(player.frameAt(0).round, 3);
    EXPECT_EQ(player.roundStarts(), (std::vector<std::size_t>{0}));
    EXPECT_EQ(player.failures(), 0);
}

TEST(DouDizhuReplayPlayer, FramesAndBoundariesOfADeal) {
    const DouDizhuGame game = dealt(0);  // unshuffled: seat 0 holds 3s to 7s, low cards first
    // Counts from the end of the hand, where the lowest cards are: low(0) is the last card, low(1)
    // the one before it.
    const auto low = [&](std::size_t k) { return game.hands[0][game.hands[0].size() - 1 - k]; };
    const std::vector<ReplayEvent> events{
        ReplayEvent::makeBid(0, 1),           ReplayEvent::makeBid(1, 0), ReplayEvent::makeBid(2, 0),
        ReplayEvent::makePlay(0, {low(0)}),  ReplayEvent::makePass(1),   ReplayEvent::makePass(2),
        ReplayEvent::makePlay(0, {low(1)})};
    Replay log;
    log.rounds = {roundFrom(game, events)};
    const ReplayPlayer player(log);
    ASSERT_EQ(player.frameCount(), 8u);
    EXPECT_EQ(player.failures(), 0);
    // Frame 0 is the deal and event i leads to frame i + 1, so seven events give eight frames.
    // Frame 6 follows the second pass, when the table is clear again; frame 3, where the bidding
    // ends, is no boundary.
    EXPECT_EQ(player.boundaries(), (std::vector<std::size_t>{0, 6}));
    EXPECT_FALSE(player.frameAt(0).last);
    EXPECT_EQ(player.frameAt(7).last, events[6]);
    EXPECT_EQ(player.frameAt(3).game.landlord, 0);
    for (const auto& frame : testing::everyFrame(player)) EXPECT_FALSE(frame.outcome);
}

TEST(DouDizhuReplayPlayer, AVoidDealEndsOnABoundaryWithoutOutcome) {
    const DouDizhuGame game = dealt(1);
    Replay log;
    ReplayRound round =
        roundFrom(game, {ReplayEvent::makeBid(1, 0), ReplayEvent::makeBid(2, 0), ReplayEvent::makeBid(0, 0)});
    round.redeal = true;
    log.rounds = {round};
    const ReplayPlayer player(log);
    ASSERT_EQ(player.frameCount(), 4u);
    EXPECT_TRUE(testing::everyFrame(player).back().game.needsRedeal);
    // A void deal ends in the same phase as a won one, so the phase alone does not tell them
    // apart; needsRedeal does.
    EXPECT_EQ(testing::everyFrame(player).back().game.phase, Phase::finished);
    EXPECT_EQ(player.boundaries(), (std::vector<std::size_t>{0, 3}));
    EXPECT_FALSE(testing::everyFrame(player).back().outcome);
}

TEST(DouDizhuReplayPlayer, EventsThatDoNotFitCountAsFailuresAndChangeNothing) {
    // Unshuffled: seat 1's lowest card is the 3 of hearts, seat 2's the 3 of spades.
    const DouDizhuGame game = dealt(0);
    const std::vector<ReplayEvent> events{
        ReplayEvent::makeBid(1, 1),                         // out of turn
        ReplayEvent::makeBid(0, 2),                         //
        ReplayEvent::makeBid(1, 2),                         // not above the 2
        ReplayEvent::makeBid(1, 3),                         // seat 1 becomes landlord
        ReplayEvent::makePass(1),                           // the landlord must lead
        ReplayEvent::makePlay(0, {game.hands[0].back()}),   // not seat 0's turn
        ReplayEvent::makePlay(1, cards("3h")),              //
        ReplayEvent::makePlay(2, cards("3s")),              // does not beat the 3 of hearts
    };
    Replay log;
    log.rounds = {roundFrom(game, events)};
    const ReplayPlayer player(log);
    // A refused event still gets a frame, which repeats the game before it. Positions in the log
    // and frames therefore stay in step: eight events, nine frames.
    ASSERT_EQ(player.frameCount(), events.size() + 1);
    EXPECT_EQ(player.frameAt(1).game, player.frameAt(0).game);
    EXPECT_EQ(player.frameAt(3).game, player.frameAt(2).game);
    EXPECT_EQ(player.frameAt(5).game, player.frameAt(4).game);
    EXPECT_EQ(player.frameAt(6).game, player.frameAt(5).game);
    // The refused pass leaves the game in play with no lead: a boundary nonetheless.
    EXPECT_NE(std::find(player.boundaries().begin(), player.boundaries().end(), 5u), player.boundaries().end());
    // Events 0, 2, 4, 5 and 7 are refused; the bids of 2 and 3 and the play of the 3 of hearts go
    // through.
    EXPECT_EQ(player.failures(), 5);
}

TEST(DouDizhuReplayPlayer, RecordedGamesReplayToTheSameResult) {
    ReplayRecorder recorder = newRecorder();
    double clock = kStart;
    std::vector<DouDizhuGame> finals;
    // Twelve seeds, 20 to 31, go through one recorder. The deal's number is taken from finals
    // before the new game is added, so numbers run from 1 to 12.
    for (std::uint64_t seed = 20; seed < 32; ++seed)
        finals.push_back(recordDeal(recorder, seed, static_cast<std::int64_t>(finals.size()) + 1, clock));
    const auto text = recorder.log().exportJson(false);
    ASSERT_TRUE(text);
    const auto stored = Replay::fromText(*text);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, recorder.log());
    ASSERT_EQ(stored->rounds.size(), finals.size());

    const ReplayPlayer player(*stored);
    EXPECT_EQ(player.failures(), 0);
    // Must hold before the loop, which uses a deal's index for roundStarts, finals and the stored
    // rounds alike.
    ASSERT_EQ(player.roundStarts().size(), finals.size());
    std::int64_t finished = 0;
    for (std::size_t deal = 0; deal < finals.size(); ++deal) {
        SCOPED_TRACE(deal);
        // A deal's frames end where the next deal's begin, and the last deal's at the frame count,
        // so end - 1 is the deal's final frame.
        const std::size_t end = deal + 1 < finals.size() ? player.roundStarts()[deal + 1] : player.frameCount();
        const ReplayFrame last = player.frameAt(static_cast<std::int64_t>(end) - 1);
        EXPECT_EQ(last.game, finals[deal]);
        EXPECT_EQ(last.round, static_cast<std::int64_t>(deal));
        const ReplayRound& round = stored->rounds[deal];
        EXPECT_EQ(round.redeal, finals[deal].needsRedeal);
        EXPECT_EQ(last.outcome, round.outcome);
        // A void deal has no outcome and no winner to dereference. That both sides lack an outcome
        // was already compared above.
        if (!round.outcome) continue;
        ++finished;
        EXPECT_EQ(round.outcome->winner, *last.game.winner);
        const auto s = finals[deal].settlement();
        EXPECT_EQ(round.outcome->settlement, (std::vector<std::int64_t>{s.begin(), s.end()}));
        EXPECT_EQ(round.outcome->multiplier, finals[deal].multiplier());
    }
    EXPECT_EQ(stored->completedRounds(), finished);
    // If all the deals were void, the checks on winner and settlement would have been skipped
    // without notice.
    EXPECT_GT(finished, 0);
}

// A log as a table wrote it (two finished deals, a void one between them and
// one still in play; names with a slash and characters beyond ASCII) reads
// back and writes again to the very same bytes: what is on disk stays as it is.
TEST(DouDizhuReplayJson, AStoredLogWritesBackToTheSameBytes) {
    const auto bytes = ::zv::testing::readFixture("tests/games/doudizhu/doudizhu-replay-fixture.json");
    ASSERT_TRUE(bytes);
    const auto log = Replay::fromText(*bytes);
    ASSERT_TRUE(log);
    ASSERT_EQ(log->rounds.size(), 4u);
    EXPECT_EQ(log->completedRounds(), 2);
    EXPECT_TRUE(log->rounds[1].redeal);
    // Confirms that the fixture contains each kind of event, since the byte comparison only
    // protects the forms that occur in it.
    const auto holds = [&log](ReplayEvent::Type type) {
        return std::any_of(log->rounds.begin(), log->rounds.end(), [type](const ReplayRound& round) {
            return std::any_of(round.events.begin(), round.events.end(),
                               [type](const ReplayEvent& e) { return e.type == type; });
        });
    };
    EXPECT_TRUE(holds(ReplayEvent::Type::bid));
    EXPECT_TRUE(holds(ReplayEvent::Type::play));
    EXPECT_TRUE(holds(ReplayEvent::Type::pass));
    // Compares text rather than parsed logs, so a change in key order, escaping, spacing or number
    // format is caught even when the data would still read as equal.
    EXPECT_EQ(log->exportJson(false), *bytes);
}

}  // namespace
}  // namespace zv::doudizhu
