/*
 * Checks a game recorder and the JSON form of its log. The recorder is shown successive game
 * states and derives plays and passes from how each differs from the one before, so the tests
 * observe a fresh deal first and then once after each move. Recorded rounds are fed back through
 * the rules to show that the events alone rebuild the same game. The JSON tests cover exact
 * output, tolerant and strict reading, the round and event limits, and byte-for-byte rewriting.
 * The last group covers a built-in demonstration game and its move rule.
 */
#include "games/bigtwo/BigTwoReplay.h"

#include "BigTwoTestSupport.h"
#include "../../support/FixtureFile.h"
#include "core/Version.h"
#include "games/bigtwo/BigTwoBot.h"
#include "platform/base/Dates.h"
#include "platform/base/Json.h"
#include "platform/base/Uuid.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace zv::bigtwo {
namespace {

using testing::cards;
using testing::seededDeal;
using Json = nlohmann::json;

// Seconds counted from 2001-01-01T00:00:00Z, not from 1970: 25 years with 6 leap days are 9131
// days, and 9131 * 86400 = 788918400.
constexpr double kStart = 788918400.0;  // 2026-01-01T00:00:00Z
const std::string kId = "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3";

// Fixed app text and id keep logs from this helper predictable, so tests can compare the id with
// kId.
ReplayRecorder newRecorder() { return ReplayRecorder({"You", "West", "North", "East"}, 0, kStart, "1.0 (7)", kId); }

// Plays the deal to its end with computer players, showing every state to the recorder.
BigTwoGame recordRound(ReplayRecorder& recorder, std::uint64_t seed, std::int64_t number, double& clock) {
    // `clock` is a reference that grows by one second per observation, so a second round continues
    // where the first stopped and its final value is the time of the last state shown.
    BigTwoGame game = seededDeal(seed);
    // The untouched deal has to be shown before any move; a deal first seen after a play gets no
    // round in the log.
    recorder.observe(game, number, clock += 1);
    SeededGenerator rng(seed);
    while (!game.winner) {
        // Without a choice the seat tries to pass. If the rules refuse the pass, it plays the
        // first legal combination instead, so each turn makes a move and the loop advances.
        if (auto choice = choosePlaySeeded(game, Difficulty::normal, rng)) {
            game.play(choice->cards);
        } else if (!game.pass()) {
            game.play(game.legalPlays().front().cards);
        }
        // One observation per move: the recorder learns of a move from the change between two
        // states.
        recorder.observe(game, number, clock += 1);
    }
    return game;
}

// Rebuilds a round from its log with the rules alone.
std::optional<BigTwoGame> replayRound(const ReplayRound& round) {
    // The four fixed indexes below need exactly four hands, so any other count ends the rebuild
    // before they are used.
    if (round.dealt.size() != 4) return std::nullopt;
    auto game = BigTwoGame::dealHands({round.dealt[0], round.dealt[1], round.dealt[2], round.dealt[3]});
    if (!game) return std::nullopt;
    for (const ReplayEvent& event : round.events) {
        // The rules work out whose turn it is by themselves, so a missing or extra event shows up
        // as a seat that disagrees with the game.
        if (event.seat != game->turn) return std::nullopt;
        if (event.type == ReplayEvent::Type::pass) {
            // A refused pass, or a play that yields something other than a Combo, means the log
            // does not describe a legal game. The empty result then compares unequal to the
            // recorded game.
            if (!game->pass()) return std::nullopt;
        } else if (!std::holds_alternative<Combo>(game->play(event.cards))) {
            return std::nullopt;
        }
    }
    return game;
}

// Two rounds go into one recorder, so this also shows that a new deal opens a new round rather
// than extending the old one. The rebuilt games are compared whole, not just by winner.
TEST(BigTwoReplayRecorder, RecordsWholeRoundsThatTheRulesReplayExactly) {
    ReplayRecorder recorder = newRecorder();
    double clock = kStart;
    const BigTwoGame first = recordRound(recorder, 3, 1, clock);
    const BigTwoGame second = recordRound(recorder, 4, 2, clock);
    const Replay& log = recorder.log();
    ASSERT_EQ(log.rounds.size(), 2u);
    EXPECT_EQ(log.rounds[0].number, 1);
    EXPECT_EQ(log.rounds[1].number, 2);
    EXPECT_EQ(replayRound(log.rounds[0]), first);
    EXPECT_EQ(replayRound(log.rounds[1]), second);
    EXPECT_EQ(log.rounds[0].winner, first.winner);
    EXPECT_EQ(log.rounds[0].settlement, first.settlement());
    EXPECT_EQ(log.updated, clock);
    EXPECT_EQ(log.started, kStart);
    EXPECT_EQ(log.finishedRoundCount(), 2);
    EXPECT_TRUE(log.hasPlays());

    // Both layouts must read back to an equal log. The newline check tells them apart: the compact
    // form has none, the pretty form at least one.
    for (bool pretty : {false, true}) {
        const auto text = log.exportJson(pretty);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->find('\n') != std::string::npos, pretty);
        EXPECT_EQ(Replay::fromText(*text), log);
    }
}

TEST(BigTwoReplayRecorder, APlayRecordsTheCardsThatLeftTheHandInHandOrder) {
    ReplayRecorder recorder = newRecorder();
    BigTwoGame game = seededDeal(12);
    recorder.observe(game, 1, kStart + 1);
    // `legal` is a separate copy that `multi` points into, so the iterator stays valid after
    // game.play changes the game.
    const auto legal = game.legalPlays();
    const auto multi = std::find_if(legal.begin(), legal.end(), [](const Combo& c) { return c.cards.size() > 1; });
    ASSERT_NE(multi, legal.end());
    // Taken before the play, because playing moves the turn on.
    const std::int64_t seat = game.turn;
    // Handing the cards over backwards separates the order the player gave from the order that is
    // logged. The event must hold the combination's own order, which a one-card play could not
    // show.
    std::vector<Card> reversed(multi->cards.rbegin(), multi->cards.rend());
    game.play(reversed);
    recorder.observe(game, 1, kStart + 2);
    ASSERT_EQ(recorder.log().rounds.back().events.size(), 1u);
    EXPECT_EQ(recorder.log().rounds.back().events[0], ReplayEvent::makePlay(seat, multi->cards));
    EXPECT_EQ(recorder.log().updated, kStart + 2);
}

// A pass moves no cards, so the recorder has to infer it from the turn alone. The seat in the
// event is the one whose turn it was before the change.
TEST(BigTwoReplayRecorder, ATurnChangeIsAPassUnlessTheRoundIsWon) {
    ReplayRecorder recorder = newRecorder();
    BigTwoGame game = seededDeal(13);
    recorder.observe(game, 1, kStart);
    game.play(std::vector<Card>{kThreeOfClubs});
    recorder.observe(game, 1, kStart);
    // Read before pass() moves the turn, since this is the seat the event must name.
    const std::int64_t passer = game.turn;
    ASSERT_TRUE(game.pass());
    recorder.observe(game, 1, kStart);
    EXPECT_EQ(recorder.log().rounds.back().events.back(), ReplayEvent::makePass(passer));

    // A state whose turn moved but which has a winner records nothing for the move.
    BigTwoGame won = game;
    won.winner = won.turn;
    won.hands[static_cast<std::size_t>(won.turn)].clear();
    // The turn moves last because the two lines above use it to pick the winner and the hand to
    // empty. The remainder wraps seat 3 round to seat 0.
    won.turn = (won.turn + 1) % 4;
    const auto before = recorder.log().rounds.back().events.size();
    recorder.observe(won, 1, kStart);
    // The moved turn would otherwise look like a pass. The winner is still taken into the round
    // although no event is added.
    EXPECT_EQ(recorder.log().rounds.back().events.size(), before);
    EXPECT_EQ(recorder.log().rounds.back().winner, won.winner);
}

// The final state brings the last cards, the winner and the settlement together, so the recorder
// must add the play even though that state already has a winner.
TEST(BigTwoReplayRecorder, TheLastPlayWinnerAndSettlementArriveInOneState) {
    ReplayRecorder recorder = newRecorder();
    double clock = kStart;
    const BigTwoGame last = recordRound(recorder, 5, 1, clock);
    const ReplayRound& round = recorder.log().rounds.back();
    ASSERT_FALSE(round.events.empty());
    EXPECT_EQ(round.events.back().type, ReplayEvent::Type::play);
    EXPECT_EQ(round.events.back().seat, *last.winner);
    EXPECT_EQ(round.winner, last.winner);
    EXPECT_EQ(round.settlement, last.settlement());
}

// Joining a deal midway would leave a round whose events do not start at the deal, so no round is
// opened at all. The log's update time still moves on.
TEST(BigTwoReplayRecorder, ADealFirstSeenAfterItsFirstPlayIsNotRecorded) {
    ReplayRecorder recorder = newRecorder();
    BigTwoGame resumed = seededDeal(14);
    resumed.play(std::vector<Card>{kThreeOfClubs});
    recorder.observe(resumed, 4, kStart + 5);
    EXPECT_TRUE(recorder.log().rounds.empty());
    EXPECT_FALSE(recorder.isLive());
    EXPECT_EQ(recorder.log().updated, kStart + 5);
    resumed.pass();
    recorder.observe(resumed, 4, kStart + 6);
    // Still no round to belong to: taken in as an unrecorded deal again.
    EXPECT_TRUE(recorder.log().rounds.empty());
    EXPECT_FALSE(recorder.isLive());
    EXPECT_EQ(recorder.log().updated, kStart + 6);

    // An untouched deal brings recording back. The skipped deal 4 leaves no placeholder, so round
    // number 5 sits at index 0.
    const BigTwoGame next = seededDeal(15);
    recorder.observe(next, 5, kStart + 7);
    ASSERT_EQ(recorder.log().rounds.size(), 1u);
    EXPECT_EQ(recorder.log().rounds[0].number, 5);
    EXPECT_TRUE(recorder.isLive());
}

// Once a logged deal has a gap, later moves must stay out, or the events would no longer replay.
// The round already opened remains in the log with what it had.
TEST(BigTwoReplayRecorder, AStateWithoutADealStopsRecordingThatDeal) {
    ReplayRecorder recorder = newRecorder();
    BigTwoGame game = seededDeal(16);
    recorder.observe(game, 1, kStart + 1);
    // The guest view stands in for a state that carries no dealt hands. It clears the previous
    // state, and the update time stays at that of the last recorded observation.
    recorder.observe(game.guestView(0, false), 1, kStart + 2);
    EXPECT_FALSE(recorder.previous());
    EXPECT_FALSE(recorder.isLive());
    EXPECT_EQ(recorder.log().updated, kStart + 1);
    game.play(std::vector<Card>{kThreeOfClubs});
    recorder.observe(game, 1, kStart + 3);
    EXPECT_TRUE(recorder.log().rounds[0].events.empty());
    // The full state is kept as the previous one again, yet that does not restart recording: the
    // deal has already been in the log, and the update time stays at kStart + 1.
    EXPECT_TRUE(recorder.previous());
    EXPECT_EQ(recorder.log().updated, kStart + 1);
    // There is now a previous state to compare with, so this pass could be derived. It must still
    // be left out, because the play before it is missing from the log.
    game.pass();
    recorder.observe(game, 1, kStart + 4);
    EXPECT_TRUE(recorder.log().rounds[0].events.empty());
}

TEST(BigTwoReplay, ANewRecorderStartsAnEmptyLogWithAFreshId) {
    // Leaving out the last two arguments makes the recorder supply its own app text and id.
    const ReplayRecorder recorder({"A", "B", "C", "D"}, 2, kStart);
    EXPECT_TRUE(isUuidText(recorder.log().id));
    // The generated id must already be in canonical form, so reading it back does not change its
    // spelling.
    EXPECT_EQ(canonicalUuidText(recorder.log().id), recorder.log().id);
    EXPECT_EQ(recorder.log().version, 1);
    EXPECT_FALSE(recorder.log().app.empty());
    EXPECT_EQ(recorder.log().humanSeat, 2);
    EXPECT_TRUE(recorder.log().rounds.empty());
    // A second recorder must not share the id, whatever names or seat it is given.
    EXPECT_NE(ReplayRecorder({}, 0, kStart).log().id, recorder.log().id);
}

TEST(BigTwoReplayJson, EventsAndDatesAreWrittenInTheirExactForm) {
    Replay log = newRecorder().log();
    ReplayRound round;
    round.dealt = {cards("3c Ts"), cards("Qh"), {}, {}};
    // The play lists its cards in a different order from the dealt hand, which shows that writing
    // keeps each list as it stands and does not sort it.
    round.events = {ReplayEvent::makePlay(0, cards("Ts 3c")), ReplayEvent::makePass(1)};
    log.rounds.push_back(round);
    const Json encoded = Json::parse(*log.exportJson(false));
    EXPECT_EQ(encoded.at("started"), "2026-01-01T00:00:00Z");
    EXPECT_EQ(encoded.at("id"), kId);
    const Json& written = encoded.at("rounds").at(0);
    // Stored tokens put the suit first and spell out ten: the test code 3c is written as C3, and
    // Ts as S10.
    EXPECT_EQ(written.at("dealt").at(0), Json::array({"C3", "S10"}));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(written.at("events").at(0), (Json{{"cards", {"S10", "C3"}}, {"seat", 0}, {"type", "play"}}));
    // Whole objects are compared, so a pass written with an empty card list would fail here.
    EXPECT_EQ(written.at("events").at(1), (Json{{"seat", 1}, {"type", "pass"}}));
    // An unset winner or settlement leaves its key out; it is not written as null.
    EXPECT_FALSE(written.contains("winner"));
    EXPECT_FALSE(written.contains("settlement"));
    EXPECT_TRUE(log.hasPlays());
}

// Missing keys are no error, unlike keys of the wrong type. An absent id is replaced by a newly
// made one, so the test checks its form and not its value.
TEST(BigTwoReplayJson, AnEmptyObjectReadsAsDefaults) {
    const auto log = Replay::fromJson(Json::object());
    ASSERT_TRUE(log);
    EXPECT_EQ(log->version, 1);
    EXPECT_EQ(log->app, "unknown");
    EXPECT_TRUE(isUuidText(log->id));
    EXPECT_EQ(log->started, referenceSecondsFromUnix(0));
    EXPECT_EQ(log->updated, log->started);
    EXPECT_TRUE(log->names.empty());
    EXPECT_EQ(log->humanSeat, 0);
    EXPECT_TRUE(log->rounds.empty());
    // Nulls count as absent; updated falls back to started.
    const auto nulls = Replay::fromJson(Json{{"app", nullptr}, {"started", "2026-01-01T00:00:00Z"}, {"updated", nullptr}});
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->app, "unknown");
    EXPECT_EQ(nulls->updated, kStart);
    // A lower-case id reads in upper case.
    const auto lower = Replay::fromJson(Json{{"id", "0a1b2c3d-4e5f-4a6b-8c7d-8e9fa0b1c2d3"}});
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->id, kId);
}

// Damage inside an event costs that event, and an unreadable card text costs that card, while the
// rest of the round survives. Of the twelve entries in the first round, three remain.
TEST(BigTwoReplayJson, DamagedRoundsAndEventsReadTolerantly) {
    const Json document = Json::parse(R"({
      "id": "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3",
      "future": {"anything": true},
      "rounds": [
        {"dealt": [["C3", "ZZ", "S10"], [], [], []], "winner": 2,
         "events": [
           {"type": "play", "seat": 0, "cards": ["C3", "X"]},
           {"type": "resign", "seat": 1},
           {"type": "play", "seat": 1},
           {"type": "pass", "seat": 1, "cards": ["H2"]},
           {"type": "pass"},
           {"type": "pass", "seat": "2"},
           {"type": "pass", "seat": 2.5},
           {"type": 3, "seat": 2},
           {"type": "play", "seat": 2, "cards": "C4"},
           "pass",
           null,
           {"type": "pass", "seat": 3}
         ]},
        {"number": 4, "events": null, "settlement": [3, -1, -1, -1]}
      ]
    })");
    const auto log = Replay::fromJson(document);
    ASSERT_TRUE(log);
    ASSERT_EQ(log->rounds.size(), 2u);
    const ReplayRound& first = log->rounds[0];
    EXPECT_EQ(first.number, 1);
    // ZZ names no card and is dropped, leaving C3 and S10 in their order.
    EXPECT_EQ(first.dealt[0], cards("3c Ts"));
    EXPECT_EQ(first.winner, 2);
    EXPECT_FALSE(first.settlement);
    // The play keeps C3 and loses X, and the pass for seat 1 ignores its stray cards. A play
    // without a card list, a pass without a whole-number seat and entries that are not objects all
    // fall away.
    const std::vector<ReplayEvent> expected{ReplayEvent::makePlay(0, cards("3c")), ReplayEvent::makePass(1),
                                            ReplayEvent::makePass(3)};
    EXPECT_EQ(first.events, expected);
    EXPECT_EQ(log->rounds[1].number, 4);
    EXPECT_TRUE(log->rounds[1].events.empty());
    // One round has a winner without a settlement, the other a settlement without a winner; just
    // one of them counts as finished.
    EXPECT_EQ(log->finishedRoundCount(), 1);
}

TEST(BigTwoReplayJson, AnUnknownEventTypeFailsWithItsOwnMessage) {
    try {
        // Reading a single event directly throws. The tolerance for bad events belongs to reading
        // a whole log, so this is where the message can be seen.
        Json{{"type", "resign"}, {"seat", 1}}.get<ReplayEvent>();
        FAIL() << "an unknown event was read";
    } catch (const json::DecodeError& error) {
        EXPECT_STREQ(error.what(), "unknown event");
    }
}

TEST(BigTwoReplayJson, AWrongTypeInTheLogOrARoundMakesItUnreadable) {
    // Each row breaks a single value. Above the level of single events, a present value of the
    // wrong type rejects the whole log: a dealt token given as a number fails, although an
    // unreadable text token is merely skipped.
    const struct {
        const char* what;
        Json value;
    } table[] = {
        {"not an object", Json::array()},
        {"version as text", Json{{"version", "1"}}},
        {"version 1.5", Json{{"version", 1.5}}},
        {"app as number", Json{{"app", 5}}},
        {"id as number", Json{{"id", 7}}},
        {"id that is no UUID", Json{{"id", "../../etc/passwd"}}},
        {"started as number", Json{{"started", 0}}},
        {"started not ISO 8601", Json{{"started", "yesterday"}}},
        {"updated with fractions", Json{{"updated", "2026-01-01T00:00:00.5Z"}}},
        {"names as text", Json{{"names", "You"}}},
        {"a name as number", Json{{"names", {"You", 2}}}},
        {"humanSeat as text", Json{{"humanSeat", "0"}}},
        {"humanSeat true", Json{{"humanSeat", true}}},
        {"rounds as object", Json{{"rounds", Json::object()}}},
        {"a round as text", Json{{"rounds", {"round"}}}},
        {"round number as text", Json{{"rounds", {Json{{"number", "1"}}}}}},
        {"dealt as text", Json{{"rounds", {Json{{"dealt", "C3"}}}}}},
        {"a dealt token as number", Json{{"rounds", {Json{{"dealt", {{3}}}}}}}},
        {"events as object", Json{{"rounds", {Json{{"events", Json::object()}}}}}},
        {"winner as text", Json{{"rounds", {Json{{"winner", "2"}}}}}},
        {"settlement with a fraction", Json{{"rounds", {Json{{"settlement", {1.5, 0, 0, 0}}}}}}},
        {"settlement as number", Json{{"rounds", {Json{{"settlement", 3}}}}}},
    };
    for (const auto& row : table) {
        // Adds the row's description to a failure, since all rows share the one check below.
        SCOPED_TRACE(row.what);
        EXPECT_FALSE(Replay::fromJson(row.value));
    }
    // Text that is not complete JSON gives an empty result too, so callers have one failure to
    // handle and no parse exception.
    EXPECT_FALSE(Replay::fromText("{\"rounds\": ["));
    EXPECT_FALSE(Replay::fromText(""));
}

TEST(BigTwoReplayRecorder, KeepsTheNewestHundredRounds) {
    ReplayRecorder recorder = newRecorder();
    double clock = kStart;
    // 105 rounds are shown and the oldest five must go, which leaves numbers 6 to 105. The seed
    // follows the number, so the deals vary.
    for (std::int64_t number = 1; number <= 105; ++number) {
        BigTwoGame game = seededDeal(static_cast<std::uint64_t>(number));
        recorder.observe(game, number, clock += 1);
        ASSERT_TRUE(std::holds_alternative<Combo>(game.play(std::vector<Card>{kThreeOfClubs})));
        recorder.observe(game, number, clock += 1);
    }
    const auto& rounds = recorder.log().rounds;
    ASSERT_EQ(rounds.size(), kReplayMaxRounds);
    EXPECT_EQ(rounds.front().number, 6);
    EXPECT_EQ(rounds.back().number, 105);
    // The round being played goes on being recorded.
    const std::int64_t opener = recorder.previous()->leadPlayer.value();
    EXPECT_EQ(rounds.back().events, (std::vector<ReplayEvent>{ReplayEvent::makePlay(opener, {kThreeOfClubs})}));
}

// A log of `rounds` rounds, numbered from 1, whose events are `events` passes
// in all, as evenly spread as they go.
Replay logWithPasses(std::size_t rounds, std::size_t events) {
    Replay log;
    log.id = kId;
    for (std::size_t r = 0; r < rounds; ++r) {
        ReplayRound round;
        round.number = static_cast<std::int64_t>(r) + 1;
        // The first events % rounds rounds take one more: 10 passes over 4 rounds give 3, 3, 2, 2.
        const std::size_t count = events / rounds + (r < events % rounds ? 1 : 0);
        round.events.assign(count, ReplayEvent::makePass(static_cast<std::int64_t>(r % 4)));
        log.rounds.push_back(std::move(round));
    }
    return log;
}

TEST(BigTwoReplayJson, OnlyTheNewestHundredRoundsAreRead) {
    // One pass in each of 130 rounds; the first 30 are dropped, so numbers 31 to 130 remain.
    const auto read = Replay::fromText(*logWithPasses(130, 130).exportJson(false));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->rounds.size(), kReplayMaxRounds);
    EXPECT_EQ(read->rounds.front().number, 31);
    EXPECT_EQ(read->rounds.back().number, 130);
}

TEST(BigTwoReplayJson, ALogWithMoreEventsThanAnyTableWritesIsUnreadable) {
    // One pass more than the limit, in rounds past the newest hundred as well:
    // every round of the document is read.
    Json log = Json::parse(*logWithPasses(120, 0).exportJson(false));
    const Json pass = Json{{"type", "pass"}, {"seat", 1}};
    log["rounds"][0]["events"] = Json::array();
    // Half the limit goes into round index 0 and half into index 119. Of 120 rounds the newest
    // hundred start at index 20, so index 0 would be dropped, yet its events must count towards
    // the total.
    for (std::size_t i = 0; i < kReplayMaxEvents / 2; ++i) log["rounds"][0]["events"].push_back(pass);
    log["rounds"][119]["events"] = log["rounds"][0]["events"];
    log["rounds"][60]["events"].push_back(pass);
    EXPECT_FALSE(Replay::fromJson(log));
    // Unreadable events count as well: they are in the file.
    log["rounds"][60]["events"][0] = Json{{"type", "fold"}, {"seat", 0}};
    EXPECT_FALSE(Replay::fromJson(log));
    // Without that one event the total no longer exceeds the limit, and the log reads again.
    log["rounds"][60]["events"] = Json::array();
    EXPECT_TRUE(Replay::fromJson(log));
}

// More than the longest log a table can write: the newest hundred rounds, all
// the recorder keeps, each longer than the rules let a round be. A round
// ends when one hand is empty, so at most 49 cards are played (13 from the
// winner, 12 from each other hand); each play here is one card, the most
// text per card, in the longest card token; after every play but the last
// come three passes, where the rules clear the table. The names are as long
// as the name field takes (40 characters), in three-byte characters, and the
// settlement as large as it goes.
Replay longestTableLog() {
    std::string name;
    // Each character takes three bytes in UTF-8, so a name comes to 120 bytes.
    for (int i = 0; i < 40; ++i) name += "\u9f8d";
    Replay log;
    log.app = appVersionString();
    log.id = kId;
    log.started = kStart;
    log.updated = kStart + 3600.0 * 24 * 30;
    log.names.assign(4, name);
    const std::vector<Card> deck = Card::standardDeck();
    for (std::int64_t number = 1; number <= static_cast<std::int64_t>(kReplayMaxRounds); ++number) {
        ReplayRound round;
        // Numbers from 100001 to 100100 are all six digits long, which makes the text longer than
        // small numbers would.
        round.number = number + 100000;
        // Cuts the 52 cards into four runs of 13: seat 0 takes positions 0 to 12, seat 3 positions
        // 39 to 51.
        for (std::size_t seat = 0; seat < 4; ++seat)
            round.dealt.emplace_back(deck.begin() + static_cast<std::ptrdiff_t>(13 * seat),
                                     deck.begin() + static_cast<std::ptrdiff_t>(13 * seat + 13));
        for (std::int64_t play = 0; play < 49; ++play) {
            round.events.push_back(ReplayEvent::makePlay(play % 4, {Card{10, Suit::spades}}));
            // Nothing follows the last play, so a round has 49 plays and 48 * 3 = 144 passes, 193
            // events in all.
            if (play == 48) break;
            // The passes go round from the seat after the player: play 5 belongs to seat 1, and
            // seats 2, 3 and 0 pass.
            for (std::int64_t pass = 1; pass <= 3; ++pass)
                round.events.push_back(ReplayEvent::makePass((play + pass) % 4));
        }
        round.winner = 3;
        round.settlement = std::vector<std::int64_t>{-39, -39, -39, 117};
        log.rounds.push_back(std::move(round));
    }
    return log;
}

TEST(BigTwoReplayJson, TheLongestLogATableWritesIsReadWellWithinTheLimits) {
    const Replay log = longestTableLog();
    std::size_t events = 0;
    for (const ReplayRound& round : log.rounds) events += round.events.size();
    const auto text = log.exportJson(false);
    ASSERT_TRUE(text);
    ::testing::Test::RecordProperty("bytes", static_cast<int>(text->size()));
    ::testing::Test::RecordProperty("events", static_cast<int>(events));
    // The text may use at most a quarter of the byte limit, and below the events at most a third
    // of theirs: 100 rounds of 193 make 19300, so that limit must be 57900 or more.
    EXPECT_LE(static_cast<std::int64_t>(text->size()) * 4, kReplayMaxFileBytes) << text->size() << " bytes";
    EXPECT_LE(events * 3, kReplayMaxEvents) << events << " events";
    const auto read = Replay::fromText(*text);
    ASSERT_TRUE(read);
    // Equality also shows that no round was trimmed, as the log holds exactly as many as are kept.
    EXPECT_EQ(*read, log);
}

TEST(BigTwoReplay, HasPlaysAndFinishedRounds) {
    Replay log;
    EXPECT_FALSE(log.hasPlays());
    // The braces fill number, dealt hands, events, winner and settlement in that order. Passes
    // alone do not count as plays.
    log.rounds.push_back(ReplayRound{1, {}, {ReplayEvent::makePass(0), ReplayEvent::makePass(1)}, {}, {}});
    EXPECT_FALSE(log.hasPlays());
    // The winner here is seat 0, so a finished round has to be recognised by a winner being
    // present and not by its value.
    log.rounds.push_back(ReplayRound{2, {}, {ReplayEvent::makePlay(0, cards("3c"))}, 0,
                                     std::vector<std::int64_t>{3, -1, -1, -1}});
    log.rounds.push_back(ReplayRound{3, {}, {}, {}, {}});
    EXPECT_TRUE(log.hasPlays());
    EXPECT_EQ(log.finishedRoundCount(), 1);
}


TEST(BigTwoDemonstrationTest, TheSameWholeGamePlayForPlayOnEveryRun) {
    // Both runs get the same time, so any difference would have to come from the play itself.
    const Replay first = demonstrationReplay(800000000.0);
    const Replay second = demonstrationReplay(800000000.0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.id, kDemonstrationReplayId);
    EXPECT_EQ(first.names, (std::vector<std::string>{"You", "Mei", "Hao", "Lin"}));
    EXPECT_EQ(first.humanSeat, 0);
    ASSERT_EQ(first.rounds.size(), 1u);
    EXPECT_EQ(first.rounds.front().number, 1);
    EXPECT_TRUE(first.rounds.front().winner.has_value());
    EXPECT_EQ(first.finishedRoundCount(), 1);

    // Replayed through the rules, the events reach the recorded winner.
    const ReplayRound& round = first.rounds.front();
    ASSERT_EQ(round.dealt.size(), 4u);
    std::array<std::vector<Card>, 4> hands{round.dealt[0], round.dealt[1], round.dealt[2], round.dealt[3]};
    auto game = BigTwoGame::dealHands(hands);
    ASSERT_TRUE(game.has_value());
    for (const ReplayEvent& event : round.events) {
        // The steps match replayRound, but asserting on each event stops at the first one the
        // rules refuse.
        ASSERT_EQ(event.seat, game->turn);
        if (event.type == ReplayEvent::Type::pass) {
            ASSERT_TRUE(game->pass());
        } else {
            ASSERT_TRUE(std::holds_alternative<Combo>(game->play(event.cards)));
        }
    }
    EXPECT_EQ(game->winner, round.winner);
}

// A seat without a chosen play: it passes on a trick being followed, and it
// leads the first legal play on a cleared table, also after the first trick,
// when the game still names the player of the last combination.
TEST(BigTwoDemonstrationTest, ASeatWithoutAChoicePassesOnALeadAndOtherwiseLeads) {
    BigTwoGame game = seededDeal(5);
    // Nothing has been led yet, so passing is no option and the seat must open with a legal play.
    ASSERT_TRUE(demonstrationMove(game, std::nullopt)) << "the opening lead";
    EXPECT_EQ(game.plays, 1);
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_TRUE(game.lead.has_value());
        // Kept because the move below passes the turn to the next seat.
        const std::int64_t seat = game.turn;
        ASSERT_TRUE(demonstrationMove(game, std::nullopt)) << "pass " << pass;
        EXPECT_EQ(game.plays, 1) << "pass " << pass;
        // The third pass is exempt from the flag check, because that pass also clears the table.
        EXPECT_TRUE(game.passed[static_cast<std::size_t>(seat)] || pass == 2) << "pass " << pass;
    }
    ASSERT_FALSE(game.lead.has_value()) << "three passes clear the table";
    // The lead is gone but the lead player is still set, so the choice between leading and passing
    // must rest on the lead itself.
    ASSERT_TRUE(game.leadPlayer.has_value());
    const std::int64_t leader = game.turn;
    // Taken before the move, since the legal plays change once the seat has led.
    const auto first = game.legalPlays().front();
    ASSERT_TRUE(demonstrationMove(game, std::nullopt)) << "the new lead";
    EXPECT_EQ(game.plays, 2);
    ASSERT_TRUE(game.shown[static_cast<std::size_t>(leader)].has_value());
    EXPECT_EQ(game.shown[static_cast<std::size_t>(leader)]->cards, first.cards);
}

// A log as a table wrote it (three rounds, the last still in play; names with
// a slash and characters beyond ASCII) reads back and writes again to the
// very same bytes: what is on disk stays as it is.
TEST(BigTwoReplayJson, AStoredLogWritesBackToTheSameBytes) {
    const auto bytes = ::zv::testing::readFixture("tests/games/bigtwo/bigtwo-replay-fixture.json");
    ASSERT_TRUE(bytes);
    const auto log = Replay::fromText(*bytes);
    ASSERT_TRUE(log);
    ASSERT_EQ(log->rounds.size(), 3u);
    EXPECT_EQ(log->finishedRoundCount(), 2);
    // Makes sure the fixture holds both kinds of event, so that the byte comparison below covers
    // how each is written.
    const auto holds = [&log](ReplayEvent::Type type) {
        return std::any_of(log->rounds.begin(), log->rounds.end(), [type](const ReplayRound& round) {
            return std::any_of(round.events.begin(), round.events.end(),
                               [type](const ReplayEvent& e) { return e.type == type; });
        });
    };
    EXPECT_TRUE(holds(ReplayEvent::Type::play));
    EXPECT_TRUE(holds(ReplayEvent::Type::pass));
    // Equal bytes demand more than equal logs: key order, escaping of the slash and the non-ASCII
    // names, and the absence of spacing must match as well.
    EXPECT_EQ(log->exportJson(false), *bytes);
}

}  // namespace
}  // namespace zv::bigtwo
