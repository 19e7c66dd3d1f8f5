/*
 * Follows a round of Big Two from the deal through plays and passes to the settlement, then checks
 * the views given to guests and the JSON form. Tests start either from a seeded deal or from
 * midRound(), which takes hands and a turn. Where a test places a lead by hand, it sets lead,
 * leadPlayer and the leader's entry in shown together, because these describe one fact and the
 * decoder refuses a round where they disagree. The last test ties the parts together by playing
 * random legal moves and checking the state after each.
 */
#include "games/bigtwo/BigTwoGame.h"

#include "BigTwoTestSupport.h"
#include "core/SeatRotation.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <string>

namespace zv::bigtwo {
namespace {

using testing::card;
using testing::cards;
using testing::midRound;
using testing::seededDeal;
using Json = nlohmann::json;

bool holds(const std::vector<Card>& list, const Card& c) { return std::find(list.begin(), list.end(), c) != list.end(); }

// A dealt round in which `seat` holds the 3 of clubs.
BigTwoGame dealWithThreeOfClubsAt(std::int64_t seat) {
    // The deal already gives the turn to the holder of the 3 of clubs, so turning the whole table
    // is enough. With base.turn 1 and seat 2, hand 1 goes to seat 2, hand 2 to seat 3, hand 3 to
    // seat 0 and hand 0 to seat 1. The hands still make up one deck, which dealHands() needs in
    // order to return a value.
    const BigTwoGame base = seededDeal(11);
    std::array<std::vector<Card>, 4> hands;
    for (std::int64_t i = 0; i < 4; ++i) {
        hands[static_cast<std::size_t>((seat + i) % 4)] = base.hands[static_cast<std::size_t>((base.turn + i) % 4)];
    }
    return *BigTwoGame::dealHands(hands);
}

Refusal refusalOf(const PlayResult& result) {
    EXPECT_TRUE(std::holds_alternative<Refusal>(result));
    // The fallback avoids the exception std::get would throw on a Combo. The expectation above has
    // already failed by then, so a caller that happens to expect roundOver cannot pass by
    // accident.
    return std::holds_alternative<Refusal>(result) ? std::get<Refusal>(result) : Refusal::roundOver;
}

TEST(BigTwoDeal, SortsEachHandAndGivesTheTurnToTheThreeOfClubs) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        const BigTwoGame game = seededDeal(seed);
        // Must be an assertion, since the next line dereferences the optional. The dealt copy
        // starts out equal to the hands and stays as the record of the deal once cards are played.
        ASSERT_TRUE(game.dealt);
        EXPECT_EQ(*game.dealt, game.hands);
        for (const auto& hand : game.hands) {
            EXPECT_EQ(hand.size(), 13u);
            EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end(),
                                       [](const Card& a, const Card& b) { return cardValue(a) < cardValue(b); }));
        }
        EXPECT_TRUE(holds(game.hands[static_cast<std::size_t>(game.turn)], kThreeOfClubs));
        EXPECT_TRUE(game.isFirstPlay);
        EXPECT_FALSE(game.lead || game.leadPlayer || game.winner);
        EXPECT_EQ(game.plays, 0);
    }
}

TEST(BigTwoDeal, RefusesAnythingButOneWholeDeck) {
    std::vector<Card> deck = Card::standardDeck();
    EXPECT_TRUE(BigTwoGame::deal(deck));
    EXPECT_FALSE(BigTwoGame::deal(std::span(deck).first(51)));
    auto twice = deck;
    // The deck keeps its 52 cards but now has one twice and lacks another, so a check of the
    // length alone would let it through.
    twice[5] = twice[6];
    EXPECT_FALSE(BigTwoGame::deal(twice));
    auto joker = deck;
    joker[0] = Card::bigJoker();
    EXPECT_FALSE(BigTwoGame::deal(joker));
    auto longer = deck;
    longer.push_back(deck[0]);
    EXPECT_FALSE(BigTwoGame::deal(longer));
    // All 52 cards are present once, yet the deal is refused: each hand must have its 13 cards,
    // not just the table its total.
    std::array<std::vector<Card>, 4> shortHands{deck, {}, {}, {}};
    EXPECT_FALSE(BigTwoGame::dealHands(shortHands));
}

TEST(BigTwoRules, TheFirstPlayMustHoldTheThreeOfClubs) {
    const BigTwoGame game = dealWithThreeOfClubsAt(2);
    EXPECT_EQ(game.turn, 2);
    const auto legal = game.legalPlays();
    ASSERT_FALSE(legal.empty());
    std::size_t expected = 0;
    // The count is worked out independently, by filtering every combination of the hand. Together
    // with the loop below it shows that legalPlays() neither drops a play with the 3 of clubs nor
    // adds one without it.
    for (const auto& c : allCombos(game.hands[2])) expected += holds(c.cards, kThreeOfClubs) ? 1 : 0;
    EXPECT_EQ(legal.size(), expected);
    for (const auto& c : legal) EXPECT_TRUE(holds(c.cards, kThreeOfClubs));
    // Singles are enumerated first and the 3 of clubs is the lowest card, so it heads the list.
    EXPECT_EQ(legal.front().cards, cards("3c"));
}

TEST(BigTwoRules, SelectionRefusals) {
    BigTwoGame game = midRound({cards("3c 9c 9s Ac 2d"), cards("4c 4d 8c 8d Kc"), cards("5c"), cards("6c")}, 0);
    // Puts the fixture back to the state before any play, so that the rule about the 3 of clubs
    // applies.
    game.isFirstPlay = true;
    game.plays = 0;
    game.leadPlayer.reset();
    // The rows pin which refusal wins when several would fit. Four cards nobody could combine are
    // notACombination although the seat lacks them, so shape is judged before possession. Kd is
    // notInHand although it also lacks the 3 of clubs, so possession is judged before the opening
    // rule. The doubled 3c fails because the hand holds it once.
    const struct {
        const char* what;
        std::vector<Card> selection;
        std::int64_t seat;
        Refusal refusal;
    } table[] = {
        {"three of clubs twice", cards("3c 3c"), 0, Refusal::notInHand},
        {"four cards not even held", cards("5d 6d 7d 8d"), 0, Refusal::notACombination},
        {"two ranks", cards("3c 9c"), 0, Refusal::notACombination},
        {"nothing", {}, 0, Refusal::notACombination},
        {"not held", cards("Kd"), 0, Refusal::notInHand},
        {"first play without the three", cards("9c 9s"), 0, Refusal::needsThreeOfClubs},
        {"another seat's cards", cards("3c"), 1, Refusal::notInHand},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(refusalOf(game.comboForSelection(row.selection, row.seat)), row.refusal);
    }
    EXPECT_TRUE(std::holds_alternative<Combo>(game.comboForSelection(cards("3c"), 0)));
}

TEST(BigTwoRules, FollowingMustBeatWithTheSameCardCount) {
    BigTwoGame game = midRound({cards("9c 9s As 8c 8s 9d"), cards("3c"), cards("4c"), cards("5c")}, 0);
    game.lead = combo(cards("9d 9h"));
    game.leadPlayer = 3;
    game.shown[3] = game.lead;
    // The lead 9d 9h has key 9 * 4 + 2 = 38. A pair with the 9 of spades reaches 39 and beats it,
    // 9c 9d stays at 37, and the pair of 8s at 35. The ace is refused for being one card against
    // two, whatever its rank.
    const struct {
        const char* codes;
        std::optional<Refusal> refusal;
    } table[] = {
        {"As", Refusal::doesNotBeat},
        {"8c 8s", Refusal::doesNotBeat},
        {"9c 9d", Refusal::doesNotBeat},
        {"9c 9s", std::nullopt},
        {"9d 9s", std::nullopt},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.codes);
        const auto result = game.comboForSelection(cards(row.codes), 0);
        if (row.refusal) {
            EXPECT_EQ(refusalOf(result), *row.refusal);
        } else {
            EXPECT_TRUE(std::holds_alternative<Combo>(result));
        }
    }
    for (const auto& c : game.legalPlays()) {
        EXPECT_EQ(c.kind, Kind::pair);
        EXPECT_TRUE(c.beats(*game.lead));
    }
}

TEST(BigTwoRules, OverAFlushEveryStrongerFiveCardKindIsLegalButNotAStraight) {
    BigTwoGame game =
        midRound({cards("4c 4d 4h 4s 6c 6d 6h 7c 7d 8h 9h Th Jh"), cards("3c"), cards("5c"), cards("5d")}, 0);
    game.lead = combo(cards("3s 5s 7s 9s Js"));
    game.leadPlayer = 3;
    game.shown[3] = game.lead;
    std::set<Kind> kinds;
    for (const auto& c : game.legalPlays()) kinds.insert(c.kind);
    // The hand has six hearts, so it does hold flushes, but hearts rank below the spades of the
    // lead. No straight flush is possible either, as 8h 9h Th Jh lacks both 7h and Qh. That leaves
    // full houses and fours.
    EXPECT_EQ(kinds, (std::set<Kind>{Kind::fullHouse, Kind::fourKind}));
    EXPECT_EQ(refusalOf(game.comboForSelection(cards("6c 7c 8h 9h Th"), 0)), Refusal::doesNotBeat);
    EXPECT_TRUE(std::holds_alternative<Combo>(game.comboForSelection(cards("4c 4d 4h 6c 6d"), 0)));

    BigTwoGame flushes = midRound({cards("7h 8h 9h Th Jh 2c"), cards("3c"), cards("5c"), cards("5d")}, 0);
    flushes.lead = game.lead;
    flushes.leadPlayer = 3;
    flushes.shown[3] = game.lead;
    // The kind decides before the suit, so a heart straight flush beats the spade flush that no
    // plain heart flush could.
    EXPECT_TRUE(std::holds_alternative<Combo>(flushes.comboForSelection(cards("7h 8h 9h Th Jh"), 0)));
}

TEST(BigTwoRules, PassIsRefusedWithoutALead) {
    BigTwoGame game = seededDeal(3);
    const BigTwoGame before = game;
    EXPECT_FALSE(game.pass());
    // A refused pass must leave the whole round as it was, not merely return false.
    EXPECT_EQ(game, before);
}

TEST(BigTwoRules, ThreePassesClearTheTrickForTheLastPlayer) {
    BigTwoGame game = midRound({cards("3c 4c"), cards("5c 6c"), cards("7c 8c"), cards("9c Tc")}, 1);
    const auto played = game.play(cards("5c"));
    ASSERT_TRUE(std::holds_alternative<Combo>(played));
    EXPECT_EQ(game.turn, 2);
    ASSERT_TRUE(game.pass());
    EXPECT_TRUE(game.passed[2]);
    ASSERT_TRUE(game.pass());
    // Two passes keep the trick open; the third, from the last seat other than the leader, closes
    // it.
    EXPECT_EQ(game.passes, 2);
    EXPECT_TRUE(game.lead.has_value());
    ASSERT_TRUE(game.pass());
    EXPECT_FALSE(game.lead.has_value());
    EXPECT_EQ(game.turn, 1);
    // leadPlayer outlives the lead: it still names the seat that won the trick and now leads. The
    // pass count goes straight from 2 back to 0, so a stored round never shows 3.
    EXPECT_EQ(game.leadPlayer, 1);
    EXPECT_EQ(game.passes, 0);
    EXPECT_EQ(game.shown, (std::array<std::optional<Combo>, 4>{}));
    EXPECT_EQ(game.passed, (std::array<bool, 4>{}));
    // With the lead cleared, the winner of the trick has to play.
    EXPECT_FALSE(game.pass());
}

TEST(BigTwoRules, ANewTrickClearsWhatTheOldOneShowed) {
    BigTwoGame game = midRound({cards("3c 4c"), cards("5c 6c"), cards("7c 8c"), cards("9c Tc")}, 0);
    game.play(cards("3c"));
    game.play(cards("5c"));
    EXPECT_TRUE(game.shown[0] && game.shown[1]);
    // Seats 2, 3 and 0 pass in turn. Seat 0 had a card on show from its earlier play, so the check
    // below proves that an older play of the trick goes as well, not just the lead.
    game.pass();
    game.pass();
    game.pass();
    EXPECT_EQ(game.turn, 1);
    game.play(cards("6c"));
    EXPECT_FALSE(game.shown[0]);
    EXPECT_EQ(game.shown[1], combo(cards("6c")));
}

TEST(BigTwoRules, PlayingTheLastCardsEndsTheRound) {
    BigTwoGame game = midRound({cards("3c 4c 5c 6c 7c 8c 9c Tc"), cards("3d 4d 5d 6d 7d 8d 9d"),
                                cards("3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah 2h"), cards("Js Jd")},
                               3);
    game.plays = 12;
    const auto played = game.play(cards("Jd Js"));
    ASSERT_TRUE(std::holds_alternative<Combo>(played));
    EXPECT_EQ(game.winner, 3);
    // The turn stays with the winner instead of moving on, and from here on play() and pass() are
    // both refused.
    EXPECT_EQ(game.turn, 3);
    EXPECT_EQ(game.plays, 13);
    EXPECT_TRUE(game.legalPlays().empty());
    EXPECT_EQ(refusalOf(game.play(cards("3c"))), Refusal::roundOver);
    EXPECT_FALSE(game.pass());
    // Losers with 8, 7 and 13 cards.
    EXPECT_EQ(game.settlement(), (std::vector<std::int64_t>{-16, -7, -39, 62}));
}

TEST(BigTwoSettlement, PaysByCardsLeft) {
    // The rows sit on the edges of the bands: up to 7 cards cost one point each, 8 to 12 cost two,
    // and 13 cost three.
    const struct {
        std::int64_t left;
        std::int64_t loss;
    } table[] = {{1, -1}, {7, -7}, {8, -16}, {12, -24}, {13, -39}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.left);
        EXPECT_EQ(lossForCardsLeft(row.left), row.loss);
    }
    BigTwoGame game = midRound({std::vector<Card>{}, cards("3c 4c"), cards("5c"), cards("6c 7c 8c 9c Tc Jc Qc Kc")}, 0);
    // An empty hand alone does not settle the round; there are no scores until winner is set.
    EXPECT_TRUE(game.settlement().empty());
    game.winner = 0;
    const auto scores = game.settlement();
    // Losers with 2, 1 and 8 cards pay 2, 1 and 16, so the winner gets 19 and the scores sum to
    // zero.
    EXPECT_EQ(scores, (std::vector<std::int64_t>{19, -2, -1, -16}));
    EXPECT_EQ(std::accumulate(scores.begin(), scores.end(), std::int64_t{0}), 0);
}

TEST(BigTwoRotation, RotatesAndWraps) {
    const std::vector<char> abcd{'a', 'b', 'c', 'd'};
    EXPECT_EQ(rotated(abcd, 1), (std::vector<char>{'b', 'c', 'd', 'a'}));
    // The offset is taken modulo the size, so 5 over four seats acts as 1. An empty list needs its
    // own handling, since a modulo by zero is undefined.
    EXPECT_EQ(rotated(abcd, 5), rotated(abcd, 1));
    EXPECT_EQ(rotated(abcd, 0), abcd);
    EXPECT_EQ(rotated(abcd, 3), (std::vector<char>{'d', 'a', 'b', 'c'}));
    EXPECT_TRUE(rotated(std::vector<int>{}, 2).empty());
}

TEST(BigTwoGuestView, TheViewerSitsAtZeroAndSeesOnlyCounts) {
    BigTwoGame game = seededDeal(21);
    game.play(std::vector<Card>{kThreeOfClubs});
    // Without a lead there is a legal play, so pass() is called only when a lead stands and the
    // turn moves on with each step until seat 3 has it.
    while (game.turn != 3) {
        const auto legal = game.legalPlays();
        if (legal.empty()) {
            game.pass();
        } else {
            game.play(legal.front().cards);
        }
    }
    // Overwrites the lead with a known one, so the seat numbers expected below do not depend on
    // how the loop went.
    game.leadPlayer = 1;
    game.lead = game.shown[1] = combo(std::vector<Card>{game.hands[1].front()});
    const BigTwoGame view = game.guestView(2, false);
    EXPECT_EQ(view.hands[0], game.hands[2]);
    for (std::size_t i = 1; i < 4; ++i) {
        // Seat i of the view is seat (i + 2) % 4 of the table, because viewer 2 moves to 0. By the
        // same shift turn 3 becomes 1 and leadPlayer 1 becomes 3. Hidden hands keep their size and
        // nothing else.
        const auto& source = game.hands[(i + 2) % 4];
        EXPECT_EQ(view.hands[i], std::vector<Card>(source.size(), kHiddenCard));
    }
    EXPECT_EQ(view.turn, 1);
    EXPECT_EQ(view.leadPlayer, 3);
    EXPECT_FALSE(view.winner);
    // The record of the deal would reveal every hand, so it is left out of the view.
    EXPECT_FALSE(view.dealt);
    EXPECT_EQ(view.shown[3], game.shown[1]);
    EXPECT_EQ(view.passed[0], game.passed[2]);
    EXPECT_EQ(view.lead, game.lead);
    EXPECT_EQ(view.plays, game.plays);

    // With the second argument true, even the hand at seat 0 is hidden; viewer 0 leaves the seat
    // numbers unshifted.
    const BigTwoGame watcher = game.guestView(0, true);
    EXPECT_EQ(watcher.turn, game.turn);
    EXPECT_EQ(watcher.hands[0], std::vector<Card>(game.hands[0].size(), kHiddenCard));
}

TEST(BigTwoJson, AFreshDealOmitsAbsentFieldsAndRoundTrips) {
    const BigTwoGame game = seededDeal(8);
    const Json encoded = game;
    EXPECT_FALSE(encoded.contains("lead"));
    EXPECT_FALSE(encoded.contains("leadPlayer"));
    EXPECT_FALSE(encoded.contains("winner"));
    // Optional single fields are left out when empty, but shown keeps four entries with nulls,
    // since the position in the array is the seat.
    EXPECT_EQ(encoded.at("shown"), Json::array({nullptr, nullptr, nullptr, nullptr}));
    EXPECT_EQ(encoded.at("hands").at(0).at(0).size(), 2u);
    EXPECT_EQ(BigTwoGame::fromJson(encoded), game);
    Json withoutPlays = encoded;
    withoutPlays.erase("plays");
    EXPECT_FALSE(BigTwoGame::fromJson(withoutPlays));
    Json nulls = encoded;
    // An explicit null reads the same as a missing key for these optional fields, whereas a
    // required one such as plays cannot be left out.
    nulls["lead"] = nullptr;
    nulls["winner"] = nullptr;
    EXPECT_EQ(BigTwoGame::fromJson(nulls), game);
}

TEST(BigTwoJson, GuestViewsWithPlaceholdersRoundTrip) {
    BigTwoGame game = seededDeal(9);
    game.play(game.legalPlays().front().cards);
    for (std::int64_t viewer = 0; viewer < 4; ++viewer) {
        const BigTwoGame view = game.guestView(viewer, viewer == 3);
        // A view repeats the same placeholder card many times, so the decoder's rule against
        // holding a card twice must exempt it. Viewer 3 covers the case where all four hands are
        // hidden.
        EXPECT_EQ(BigTwoGame::fromJson(Json(view)), view);
    }
}

// A round part-way through, with a lead, a pass and every optional field.
Json midRoundJson() {
    BigTwoGame game = seededDeal(17);
    game.play(std::vector<Card>{kThreeOfClubs});
    EXPECT_TRUE(game.pass());
    return game;
}

TEST(BigTwoJson, RefusesHostileAndMalformedRounds) {
    const Json good = midRoundJson();
    // The unedited round has to decode, or the refusals below would prove nothing about their
    // edits.
    ASSERT_TRUE(BigTwoGame::fromJson(good));
    // Some edits reach into these fields, and indexing a missing key of a non-const Json would
    // quietly create it.
    ASSERT_TRUE(good.contains("lead") && good.contains("leadPlayer") && good.contains("dealt"));
    using Edit = std::function<void(Json&)>;
    const std::int64_t leader = good.at("leadPlayer").get<std::int64_t>();
    // Rows aim to break one rule at a time. After one play and one pass, the leader holds 12 cards
    // and the others 13, plays is 1 and one passed flag is set. That is why passes 2 contradicts
    // the flags, and why the winner row also moves the turn, leaving the held cards as the
    // conflict.
    const struct {
        const char* what;
        Edit edit;
    } table[] = {
        {"not an object", [](Json& j) { j = Json::array(); }},
        {"three hands", [](Json& j) { j["hands"].erase(3); }},
        {"five hands", [](Json& j) { j["hands"].push_back(Json::array()); }},
        {"hands as object", [](Json& j) { j["hands"] = Json::object(); }},
        {"fourteen cards",
         [&](Json& j) {
             // The next seat still has 13 cards, so one more makes 14. The added card is the 3 of
             // clubs, already played and thus held by nobody, and the deal is removed, so neither
             // the duplicate rule nor the comparison with the deal can cause the refusal.
             j.erase("dealt");
             j["hands"][static_cast<std::size_t>((leader + 1) % 4)].push_back(Json{{"rank", 3}, {"suit", 0}});
         }},
        {"a joker", [](Json& j) { j["hands"][0][0] = Json{{"rank", 16}, {"suit", 0}}; }},
        {"rank 1", [](Json& j) { j["hands"][0][0]["rank"] = 1; }},
        {"rank 8.5", [](Json& j) { j["hands"][0][0]["rank"] = 8.5; }},
        {"suit 4", [](Json& j) { j["hands"][0][0]["suit"] = 4; }},
        {"a card held twice", [](Json& j) { j["hands"][1][0] = j["hands"][0][0]; }},
        {"a hand not from its deal", [](Json& j) { std::swap(j["hands"][0][0], j["hands"][1][0]); }},
        {"hand out of dealt order", [](Json& j) { std::swap(j["hands"][2][0], j["hands"][2][1]); }},
        {"missing hands", [](Json& j) { j.erase("hands"); }},
        {"missing turn", [](Json& j) { j.erase("turn"); }},
        {"missing passes", [](Json& j) { j.erase("passes"); }},
        {"missing isFirstPlay", [](Json& j) { j.erase("isFirstPlay"); }},
        {"missing shown", [](Json& j) { j.erase("shown"); }},
        {"missing passed", [](Json& j) { j.erase("passed"); }},
        {"missing plays", [](Json& j) { j.erase("plays"); }},
        {"turn 4", [](Json& j) { j["turn"] = 4; }},
        {"turn -1", [](Json& j) { j["turn"] = -1; }},
        {"turn 2.0", [](Json& j) { j["turn"] = 2.0; }},
        {"turn as text", [](Json& j) { j["turn"] = "2"; }},
        {"turn 2^63", [](Json& j) { j["turn"] = std::uint64_t{1} << 63; }},
        {"turn true", [](Json& j) { j["turn"] = true; }},
        {"passes 3", [](Json& j) { j["passes"] = 3; }},
        {"passes -1", [](Json& j) { j["passes"] = -1; }},
        {"passes and passed disagree", [](Json& j) { j["passes"] = 2; }},
        {"isFirstPlay 1", [](Json& j) { j["isFirstPlay"] = 1; }},
        {"first play after a play", [](Json& j) { j["isFirstPlay"] = true; }},
        {"plays -1", [](Json& j) { j["plays"] = -1; }},
        {"plays 1e3", [](Json& j) { j["plays"] = 1000.0; }},
        {"leadPlayer 4", [](Json& j) { j["leadPlayer"] = 4; }},
        {"leadPlayer -2", [](Json& j) { j["leadPlayer"] = -2; }},
        {"no leadPlayer after a play", [](Json& j) { j.erase("leadPlayer"); }},
        {"winner 7", [](Json& j) { j["winner"] = 7; }},
        {"winner still holding cards", [&](Json& j) { j["winner"] = leader; j["turn"] = leader; }},
        {"shown of three", [](Json& j) { j["shown"].erase(0); }},
        {"shown of five", [](Json& j) { j["shown"].push_back(nullptr); }},
        {"shown as object", [](Json& j) { j["shown"] = Json::object(); }},
        {"passed of three", [](Json& j) { j["passed"].erase(0); }},
        {"passed with 0", [](Json& j) { j["passed"][0] = 0; }},
        {"lead kind 9", [](Json& j) { j["lead"]["kind"] = 9; }},
        {"lead of the wrong kind", [](Json& j) { j["lead"]["kind"] = 1; }},
        {"lead with a wrong key", [](Json& j) { j["lead"]["key"] = 63; }},
        {"lead without key", [](Json& j) { j["lead"].erase("key"); }},
        {"lead not shown by its player", [&](Json& j) { j["shown"][static_cast<std::size_t>(leader)] = nullptr; }},
        {"lead as text", [](Json& j) { j["lead"] = "3c"; }},
        {"dealt of three", [](Json& j) { j["dealt"].erase(3); }},
        {"dealt hand of twelve", [](Json& j) { j["dealt"][3].erase(12); }},
        {"dealt twice the same card", [](Json& j) { j["dealt"][3][12] = j["dealt"][2][12]; }},
        {"dealt as number", [](Json& j) { j["dealt"] = 5; }},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        Json hostile = good;
        row.edit(hostile);
        // Both ways in must agree: fromJson() reports a refusal as an empty optional, get() as a
        // DecodeError.
        EXPECT_FALSE(BigTwoGame::fromJson(hostile).has_value());
        EXPECT_THROW(hostile.get<BigTwoGame>(), json::DecodeError);
    }
}

TEST(BigTwoJson, UnknownKeysAreIgnored) {
    Json value = midRoundJson();
    const auto expected = BigTwoGame::fromJson(value);
    value["extra"] = Json::array({1, 2});
    EXPECT_EQ(BigTwoGame::fromJson(value), expected);
}

// Whole rounds of random legal moves; after every move the rules' invariants
// hold and the value survives its JSON.
TEST(BigTwoRules, RandomRoundsKeepTheirInvariants) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        BigTwoGame game = seededDeal(seed);
        SeededGenerator rng(seed * 7919);
        int moves = 0;
        while (!game.winner) {
            // Stops a round that never ends. At most 49 cards can be played before one hand is
            // empty and the others hold at least one, and at most three passes separate two plays,
            // so 49 + 48 * 3 = 193 moves is the ceiling.
            ASSERT_LT(++moves, 400);
            const auto legal = game.legalPlays();
            const bool canPass = game.lead.has_value();
            for (const auto& c : legal) {
                // Ties the two sides of the rules together: whatever legalPlays() offers,
                // comboForSelection() must accept and classify identically.
                const auto checked = game.comboForSelection(c.cards, game.turn);
                ASSERT_TRUE(std::holds_alternative<Combo>(checked));
                EXPECT_EQ(std::get<Combo>(checked), c);
            }
            // Passing is one extra choice numbered after the plays, so a pick equal to
            // legal.size() means pass.
            const std::size_t choices = legal.size() + (canPass ? 1 : 0);
            ASSERT_GT(choices, 0u);
            const auto pick = static_cast<std::size_t>(rng.nextBelow(choices));
            // Seat and hand size are read before the move, because play() changes both the turn
            // and the hand.
            const std::int64_t seat = game.turn;
            const std::size_t before = game.hands[static_cast<std::size_t>(seat)].size();
            if (pick < legal.size()) {
                ASSERT_TRUE(std::holds_alternative<Combo>(game.play(legal[pick].cards)));
                EXPECT_EQ(game.hands[static_cast<std::size_t>(seat)].size(), before - legal[pick].cards.size());
                EXPECT_EQ(game.leadPlayer, seat);
            } else {
                ASSERT_TRUE(game.pass());
            }
            std::size_t total = 0;
            for (const auto& hand : game.hands) total += hand.size();
            EXPECT_LE(total, 52u);
            EXPECT_EQ(BigTwoGame::fromJson(Json(game)), game);
            const std::int64_t viewer = moves % 4;
            // Viewers rotate with the move count, so views from all four seats are decoded at
            // different stages of the round.
            EXPECT_TRUE(BigTwoGame::fromJson(Json(game.guestView(viewer, false))).has_value());
        }
        const auto scores = game.settlement();
        ASSERT_EQ(scores.size(), 4u);
        EXPECT_EQ(std::accumulate(scores.begin(), scores.end(), std::int64_t{0}), 0);
        // Strictly positive, since every loser still holds at least one card and pays for it.
        EXPECT_GT(scores[static_cast<std::size_t>(*game.winner)], 0);
    }
}

}  // namespace
}  // namespace zv::bigtwo
