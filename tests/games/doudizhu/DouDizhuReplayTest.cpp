#include "games/doudizhu/DouDizhuReplay.h"

#include "DouDizhuTestSupport.h"
#include "games/doudizhu/DouDizhuReplayPlayer.h"
#include "platform/base/Dates.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace zv::doudizhu {
namespace {

using testing::cards;
using testing::seededDeal;
using Json = nlohmann::json;

constexpr double kStart = 788918400.0;  // 2026-01-01T00:00:00Z
const std::string kId = "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3";
constexpr PerSeat<Difficulty> kLevels{Difficulty::hard, Difficulty::easy, Difficulty::normal};

ReplayRecorder newRecorder() { return ReplayRecorder({"You", "West", "East"}, 0, kStart, "1.0 (7)", kId); }

DouDizhuGame dealt(std::int64_t firstBidder) {
    auto game = DouDizhuGame::deal(fullDeck(), firstBidder);
    if (!game) std::abort();
    return *game;
}

// Plays one seeded deal with computer players, showing every game to the recorder.
DouDizhuGame recordDeal(ReplayRecorder& recorder, std::uint64_t seed, std::int64_t number, double& clock) {
    DouDizhuGame game = seededDeal(seed);
    recorder.record(game, number, clock += 1);
    SeededGenerator rng(seed);
    testing::playOut(game, kLevels, rng, [&](const DouDizhuGame& now) { recorder.record(now, number, clock += 1); });
    return game;
}

// ---- the log and its JSON

TEST(DouDizhuReplayJson, AnEmptyObjectReadsAsDefaults) {
    const auto log = Replay::fromJson(Json::object());
    ASSERT_TRUE(log);
    EXPECT_EQ(log->version, 1);
    EXPECT_EQ(log->app, "unknown");
    EXPECT_TRUE(isUuidText(log->id));
    EXPECT_EQ(log->started, referenceSecondsFromUnix(0));
    EXPECT_EQ(log->updated, log->started);
    EXPECT_EQ(log->names, (std::vector<std::string>{"You", "West", "East"}));
    EXPECT_EQ(log->humanSeat, 0);
    EXPECT_TRUE(log->rounds.empty());
}

TEST(DouDizhuReplayJson, ARoundWithOnlyItsNumberReadsAsDefaults) {
    const auto log = Replay::fromJson(Json{{"rounds", Json::array({Json{{"number", 3}}})}});
    ASSERT_TRUE(log);
    ASSERT_EQ(log->rounds.size(), 1u);
    ReplayRound expected;
    expected.number = 3;
    EXPECT_EQ(log->rounds[0], expected);
}

TEST(DouDizhuReplayJson, EventsOutcomesAndDatesAreWrittenInTheirExactForm) {
    Replay log = newRecorder().log();
    log.names = {"You", "West/2", "East"};
    ReplayRound round;
    round.number = 2;
    round.firstBidder = 1;
    round.dealt = {cards("3c sj"), cards("bj"), {}};
    round.bottom = cards("Td");
    round.events = {ReplayEvent::makeBid(1, 0), ReplayEvent::makePlay(2, cards("sj bj")), ReplayEvent::makePass(0)};
    log.rounds = {round};
    round.outcome = Outcome{2, 1, 8, 1, false, {8, -16, 8}};
    log.rounds.push_back(round);
    const std::string text = *log.exportJson(false);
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
    EXPECT_EQ(Replay::fromText(*log.exportJson(true)), log);
    EXPECT_EQ(Replay::fromText(text)->rounds[0].events[1].cards, (std::vector<Card>{Card::smallJoker(), Card::bigJoker()}));
}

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
    ASSERT_TRUE(Replay::fromJson(good));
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
        Json bad = good;
        damage(bad);
        EXPECT_FALSE(Replay::fromJson(bad)) << name;
    }
}

TEST(DouDizhuReplayJson, PlaysAndCompletedRounds) {
    Replay log;
    ReplayRound bids;
    bids.events = {ReplayEvent::makeBid(0, 0), ReplayEvent::makeBid(1, 0)};
    log.rounds = {bids, bids};
    EXPECT_FALSE(log.hasPlays());
    ReplayRound finished;
    finished.events = {ReplayEvent::makePlay(0, cards("3c"))};
    finished.outcome = Outcome{0, 0, 1, 0, true, {2, -1, -1}};
    log.rounds = {finished, finished, bids};
    EXPECT_TRUE(log.hasPlays());
    EXPECT_EQ(log.completedRounds(), 2);
}

// ---- the recorder

TEST(DouDizhuRecorder, AFreshDealStartsARound) {
    ReplayRecorder recorder = newRecorder();
    const DouDizhuGame game = dealt(2);
    recorder.record(game, 4, kStart + 5);
    ASSERT_EQ(recorder.log().rounds.size(), 1u);
    const ReplayRound& round = recorder.log().rounds[0];
    EXPECT_EQ(round.number, 4);
    EXPECT_EQ(round.firstBidder, 2);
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
    game.bid(1);
    game.bid(2);
    game.bid(0);
    recorder.record(game, 1, kStart);
    const auto& events = recorder.log().rounds[0].events;
    EXPECT_EQ(events, (std::vector<ReplayEvent>{ReplayEvent::makeBid(1, 1), ReplayEvent::makeBid(2, 2),
                                                ReplayEvent::makeBid(0, 0)}));
    const ReplayPlayer player(recorder.log());
    EXPECT_EQ(player.failures(), 0);
    EXPECT_EQ(player.frames().back().game, game);
}

TEST(DouDizhuRecorder, PlaysPassesAndTheOutcome) {
    ReplayRecorder recorder = newRecorder();
    DouDizhuGame game = dealt(0);
    recorder.record(game, 1, kStart);
    game.bid(3);
    recorder.record(game, 1, kStart);
    const Combo pair = *classify(std::vector<Card>(game.hands[0].end() - 2, game.hands[0].end()));
    ASSERT_EQ(pair.kind, Kind::pair);  // seat 0's lowest two cards: both 3s in an unshuffled deal
    game.play(pair.cards);
    recorder.record(game, 1, kStart);
    game.pass();
    recorder.record(game, 1, kStart);
    game.pass();
    recorder.record(game, 1, kStart + 9);
    EXPECT_EQ(game.turn, 0);
    std::vector<ReplayEvent> expected{ReplayEvent::makeBid(0, 3), ReplayEvent::makePlay(0, pair.cards),
                                      ReplayEvent::makePass(1), ReplayEvent::makePass(2)};
    EXPECT_EQ(recorder.log().rounds[0].events, expected);

    // Played on to the end: the winning play and the outcome arrive in one call.
    SeededGenerator rng(3);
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
    const std::int64_t m = game.multiplier();
    const std::vector<std::int64_t> lordWins{2 * m, -m, -m};
    const std::vector<std::int64_t> lordLoses{-2 * m, m, m};
    EXPECT_EQ(round.outcome->settlement, *game.winner == 0 ? lordWins : lordLoses);
}

TEST(DouDizhuRecorder, ThreePassesOnTheBidMarkARedeal) {
    ReplayRecorder recorder = newRecorder();
    DouDizhuGame game = dealt(2);
    recorder.record(game, 1, kStart);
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
    recorder.record(game.maskedForSeat(0, false), 1, kStart + 1);
    EXPECT_FALSE(recorder.previous());
    EXPECT_FALSE(recorder.isLive());
    EXPECT_EQ(recorder.log().updated, kStart);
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
    EXPECT_NE(ReplayRecorder({}, 0, kStart).log().id, recorder.log().id);
}

// ---- the player

ReplayRound roundFrom(const DouDizhuGame& game, std::vector<ReplayEvent> events) {
    ReplayRound round;
    round.firstBidder = game.firstBidder;
    round.dealt.assign(game.dealt->begin(), game.dealt->end());
    round.bottom = game.bottom;
    round.events = std::move(events);
    return round;
}

TEST(DouDizhuReplayPlayer, NoRoundsNoFrames) {
    const ReplayPlayer player{Replay{}};
    EXPECT_TRUE(player.frames().empty());
    EXPECT_TRUE(player.boundaries().empty());
    EXPECT_TRUE(player.roundStarts().empty());
    EXPECT_EQ(player.failures(), 0);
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
    log.rounds = {twoHands, shortDeck, noSeat, roundFrom(game, {ReplayEvent::makeBid(1, 3)})};
    const ReplayPlayer player(log);
    ASSERT_EQ(player.frames().size(), 2u);
    EXPECT_EQ(player.frames()[0].round, 3);
    EXPECT_EQ(player.roundStarts(), (std::vector<std::size_t>{0}));
    EXPECT_EQ(player.failures(), 0);
}

TEST(DouDizhuReplayPlayer, FramesAndBoundariesOfADeal) {
    const DouDizhuGame game = dealt(0);  // unshuffled: seat 0 holds 3s to 7s, low cards first
    const auto low = [&](std::size_t k) { return game.hands[0][game.hands[0].size() - 1 - k]; };
    const std::vector<ReplayEvent> events{
        ReplayEvent::makeBid(0, 1),           ReplayEvent::makeBid(1, 0), ReplayEvent::makeBid(2, 0),
        ReplayEvent::makePlay(0, {low(0)}),  ReplayEvent::makePass(1),   ReplayEvent::makePass(2),
        ReplayEvent::makePlay(0, {low(1)})};
    Replay log;
    log.rounds = {roundFrom(game, events)};
    const ReplayPlayer player(log);
    ASSERT_EQ(player.frames().size(), 8u);
    EXPECT_EQ(player.failures(), 0);
    EXPECT_EQ(player.boundaries(), (std::vector<std::size_t>{0, 6}));
    EXPECT_FALSE(player.frames()[0].last);
    EXPECT_EQ(player.frames()[7].last, events[6]);
    EXPECT_EQ(player.frames()[3].game.landlord, 0);
    for (const auto& frame : player.frames()) EXPECT_FALSE(frame.outcome);
}

TEST(DouDizhuReplayPlayer, AVoidDealEndsOnABoundaryWithoutOutcome) {
    const DouDizhuGame game = dealt(1);
    Replay log;
    ReplayRound round =
        roundFrom(game, {ReplayEvent::makeBid(1, 0), ReplayEvent::makeBid(2, 0), ReplayEvent::makeBid(0, 0)});
    round.redeal = true;
    log.rounds = {round};
    const ReplayPlayer player(log);
    ASSERT_EQ(player.frames().size(), 4u);
    EXPECT_TRUE(player.frames().back().game.needsRedeal);
    EXPECT_EQ(player.frames().back().game.phase, Phase::finished);
    EXPECT_EQ(player.boundaries(), (std::vector<std::size_t>{0, 3}));
    EXPECT_FALSE(player.frames().back().outcome);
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
    ASSERT_EQ(player.frames().size(), events.size() + 1);
    EXPECT_EQ(player.frames()[1].game, player.frames()[0].game);
    EXPECT_EQ(player.frames()[3].game, player.frames()[2].game);
    EXPECT_EQ(player.frames()[5].game, player.frames()[4].game);
    EXPECT_EQ(player.frames()[6].game, player.frames()[5].game);
    // The refused pass leaves the game in play with no lead: a boundary nonetheless.
    EXPECT_NE(std::find(player.boundaries().begin(), player.boundaries().end(), 5u), player.boundaries().end());
    EXPECT_EQ(player.failures(), 5);
}

TEST(DouDizhuReplayPlayer, RecordedGamesReplayToTheSameResult) {
    ReplayRecorder recorder = newRecorder();
    double clock = kStart;
    std::vector<DouDizhuGame> finals;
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
    ASSERT_EQ(player.roundStarts().size(), finals.size());
    std::int64_t finished = 0;
    for (std::size_t deal = 0; deal < finals.size(); ++deal) {
        SCOPED_TRACE(deal);
        const std::size_t end = deal + 1 < finals.size() ? player.roundStarts()[deal + 1] : player.frames().size();
        const ReplayFrame& last = player.frames()[end - 1];
        EXPECT_EQ(last.game, finals[deal]);
        EXPECT_EQ(last.round, static_cast<std::int64_t>(deal));
        const ReplayRound& round = stored->rounds[deal];
        EXPECT_EQ(round.redeal, finals[deal].needsRedeal);
        EXPECT_EQ(last.outcome, round.outcome);
        if (!round.outcome) continue;
        ++finished;
        EXPECT_EQ(round.outcome->winner, *last.game.winner);
        const auto s = finals[deal].settlement();
        EXPECT_EQ(round.outcome->settlement, (std::vector<std::int64_t>{s.begin(), s.end()}));
        EXPECT_EQ(round.outcome->multiplier, finals[deal].multiplier());
    }
    EXPECT_EQ(stored->completedRounds(), finished);
    EXPECT_GT(finished, 0);
}

}  // namespace
}  // namespace zv::doudizhu
