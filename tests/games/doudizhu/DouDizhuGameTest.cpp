/*
 * Follows the rules of a game from the deal to the scores. A deal gives a game in the bidding
 * phase; bids choose a landlord, who takes the bottom cards and leads; plays and passes then move
 * the turn until a hand is empty. Short positions are set up directly where a full game would hide
 * the point, and calls that are not allowed must leave the state as it was. Further checks cover
 * the view of a single seat and the JSON form, and seeded games between computer players test the
 * card count and the scores from start to end.
 */
#include "games/doudizhu/DouDizhuGame.h"

#include "DouDizhuTestSupport.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zv::doudizhu {
namespace {

using testing::cards;
using testing::inPlay;
using testing::seededDeal;
using testing::sorted;
using Json = nlohmann::json;

// The deck is not shuffled, so the hands are the same whoever bids first. A helper that returns a
// value cannot use ASSERT, hence the abort when the deal is refused.
DouDizhuGame dealtWithFirstBidder(std::int64_t first) {
    auto game = DouDizhuGame::deal(fullDeck(), first);
    if (!game) std::abort();
    return *game;
}

TEST(DouDizhuDeal, SeventeenSortedCardsEachAndThreeInTheBottom) {
    std::vector<Card> deck = fullDeck();
    const auto game = DouDizhuGame::deal(deck, 2);
    ASSERT_TRUE(game);
    // Hands are dealt as blocks, not card by card: seat 1 gets positions 17 to 33 of the deck, and
    // the three cards after 3 * 17 = 51 form the bottom. The game keeps hands sorted, so the
    // expected one is sorted too.
    std::vector<Card> seat1(deck.begin() + 17, deck.begin() + 34);
    sortCards(seat1);
    EXPECT_EQ(game->hands[1], seat1);
    EXPECT_EQ(game->bottom, sorted("sj bj As"));
    for (const auto& hand : game->hands) EXPECT_EQ(hand.size(), kHandSize);
    EXPECT_EQ(game->phase, Phase::bidding);
    EXPECT_EQ(game->turn, 2);
    EXPECT_EQ(game->firstBidder, 2);
    EXPECT_EQ(game->dealt, game->hands);
    EXPECT_EQ(game->allowedBids(), (std::vector<std::int64_t>{1, 2, 3, 0}));
}

TEST(DouDizhuDeal, RefusesAnythingButTheWholeDeckAndASeatToBidFirst) {
    std::vector<Card> deck = fullDeck();
    EXPECT_FALSE(DouDizhuGame::deal(deck, 3));
    EXPECT_FALSE(DouDizhuGame::deal(deck, -1));
    EXPECT_FALSE(DouDizhuGame::deal(std::span(deck).first(53), 0));
    // Still 54 cards, but one appears twice and another is gone, so counting the cards would not
    // be enough.
    deck[0] = deck[1];
    EXPECT_FALSE(DouDizhuGame::deal(deck, 0));
}

// Bids go round from seat 1 to seat 2 and then seat 0. In {1, 2, 0} seat 2 has the highest bid and
// becomes landlord; in {0, 1, 3} it is seat 0. A bid of 3 cannot be topped and ends the bidding at
// once, which is why some rows have fewer than three bids. Three passes leave no landlord: the
// game counts as finished and asks for a new deal.
TEST(DouDizhuBidding, WhoBecomesLandlord) {
    struct BidCase {
        std::vector<std::int64_t> bids;
        std::optional<std::int64_t> landlord;
        bool redeal;
    };
    // The first bidder is seat 1 throughout.
    const BidCase cases[] = {
        {{0, 0, 0}, std::nullopt, true},
        {{1, 0, 0}, 1, false},
        {{1, 2, 0}, 2, false},
        {{0, 1, 3}, 0, false},
        {{3}, 1, false},
        {{0, 3}, 2, false},
    };
    for (const auto& c : cases) {
        DouDizhuGame game = dealtWithFirstBidder(1);
        for (std::int64_t b : c.bids) game.bid(b);
        SCOPED_TRACE(::testing::PrintToString(c.bids));
        EXPECT_EQ(game.landlord, c.landlord);
        EXPECT_EQ(game.needsRedeal, c.redeal);
        EXPECT_EQ(game.phase, c.redeal ? Phase::finished : Phase::playing);
        EXPECT_EQ(game.bidsMade(), static_cast<std::int64_t>(c.bids.size()));
        // After three passes there is no landlord to hold the turn, so it is left unchecked.
        if (c.landlord) {
            EXPECT_EQ(game.turn, *c.landlord);
        }
    }
}

// The whole state is compared, so an ignored bid may not even move the turn. Passing with 0 stays
// possible whatever the highest bid is.
TEST(DouDizhuBidding, ABidNotAboveTheHighestIsIgnored) {
    DouDizhuGame game = dealtWithFirstBidder(0);
    game.bid(2);
    const DouDizhuGame before = game;
    game.bid(1);
    game.bid(2);
    game.bid(4);
    EXPECT_EQ(game, before);
    EXPECT_EQ(game.turn, 1);
    EXPECT_EQ(game.allowedBids(), (std::vector<std::int64_t>{3, 0}));
}

TEST(DouDizhuBidding, TheLandlordTakesTheBottomAndLeads) {
    DouDizhuGame game = dealtWithFirstBidder(0);
    const std::vector<Card> bottom = game.bottom;
    game.bid(0);
    game.bid(2);
    game.bid(0);
    ASSERT_EQ(game.landlord, 1);
    const auto& hand = game.hands[1];
    EXPECT_EQ(hand.size(), 20u);
    // Sorting a copy and finding it equal shows that the three bottom cards were merged in order,
    // not just added at the end.
    std::vector<Card> resorted = hand;
    sortCards(resorted);
    EXPECT_EQ(resorted, hand);
    for (const Card& card : bottom) EXPECT_NE(std::find(hand.begin(), hand.end(), card), hand.end());
    // The bottom stays recorded after the landlord has taken it. Code that counts cards must not
    // count it again, as the seeded games below show.
    EXPECT_EQ(game.bottom, bottom);
    EXPECT_EQ(game.turn, 1);
    EXPECT_FALSE(game.lead);
    const DouDizhuGame before = game;
    game.bid(3);  // bidding is over
    EXPECT_EQ(game, before);
}

// Each refusal is reached by cards that pass the checks before it. The 3 and 7 are both held but
// form nothing; the 4s form a pair but belong to seat 1; one 3 of clubs given twice looks like a
// pair, yet the hand has only one copy.
TEST(DouDizhuPlay, RefusalsInTheOrderTheyAreChecked) {
    DouDizhuGame bidding = dealtWithFirstBidder(0);
    EXPECT_EQ(bidding.validatePlay(bidding.hands[0], 0), PlayResult(PlayError::notPlaying));

    DouDizhuGame game = inPlay({cards("3c 3d 7h 8h"), cards("4c 4d 9s"), cards("5c 6c")}, 0);
    EXPECT_EQ(game.play(cards("3c 7h")), PlayResult(PlayError::notACombo));
    EXPECT_EQ(game.play(cards("4c 4d")), PlayResult(PlayError::notInHand));
    EXPECT_EQ(game.play(cards("3c 3c")), PlayResult(PlayError::notInHand));
    // It is seat 0's turn, and still seat 1's pair is accepted: this check looks at the seat it is
    // given, not at the turn. A seat that does not exist counts as one that holds nothing.
    EXPECT_EQ(game.validatePlay(cards("4c 4d"), 1), PlayResult(*classify(cards("4c 4d"))));
    EXPECT_EQ(game.validatePlay(cards("4c"), 7), PlayResult(PlayError::notInHand));
    ASSERT_TRUE(std::holds_alternative<Combo>(game.play(cards("7h"))));
    // The turn has passed to seat 1, whose 4 is below the 7 on the table. The copy shows that a
    // refused play takes no card and moves no turn.
    const DouDizhuGame before = game;
    EXPECT_EQ(game.play(cards("4c")), PlayResult(PlayError::tooWeak));
    EXPECT_EQ(game, before);
}

TEST(DouDizhuPlay, TwoPassesGiveTheLeadBackToAClearTable) {
    DouDizhuGame game = inPlay({cards("3c 3d 7h 8h"), cards("4c 4d 9s"), cards("5c 6c")}, 0);
    EXPECT_FALSE(game.pass());  // the leader must play
    ASSERT_TRUE(std::holds_alternative<Combo>(game.play(cards("3c 3d"))));
    EXPECT_EQ(game.turn, 1);
    EXPECT_EQ(game.shown[0], classify(cards("3c 3d")));
    EXPECT_EQ(game.played, cards("3c 3d"));
    ASSERT_TRUE(game.pass());
    EXPECT_EQ(game.passes, 1);
    EXPECT_TRUE(game.passed[1]);
    // The second pass closes the round. The lead, the shown plays and the passes are cleared and
    // the turn is back with seat 0, while leadPlayer still names it.
    ASSERT_TRUE(game.pass());
    EXPECT_EQ(game.turn, 0);
    EXPECT_FALSE(game.lead);
    EXPECT_EQ(game.leadPlayer, 0);
    EXPECT_EQ(game.passes, 0);
    EXPECT_EQ(game.shown, (PerSeat<std::optional<Combo>>{}));
    EXPECT_EQ(game.passed, (PerSeat<bool>{}));
}

// Seat 1 leads a 9, both others pass, and it leads again with a 4. Seat 2 passes and seat 0 goes
// out with its king. The turn stays on seat 0, the winner, and after that neither a play nor a
// pass is accepted.
TEST(DouDizhuPlay, EmptyingTheHandFinishesWithoutMovingTheTurn) {
    DouDizhuGame game = inPlay({cards("Kc"), cards("4c 4d 9s"), cards("5c 6c")}, 1);
    ASSERT_TRUE(std::holds_alternative<Combo>(game.play(cards("9s"))));
    ASSERT_TRUE(game.pass());
    ASSERT_TRUE(game.pass());  // seat 0 passes too: seat 1 leads again
    ASSERT_TRUE(std::holds_alternative<Combo>(game.play(cards("4c"))));
    ASSERT_TRUE(game.pass());
    ASSERT_TRUE(std::holds_alternative<Combo>(game.play(cards("Kc"))));
    EXPECT_EQ(game.phase, Phase::finished);
    EXPECT_EQ(game.winner, 0);
    EXPECT_EQ(game.turn, 0);
    EXPECT_EQ(game.play(cards("4d")), PlayResult(PlayError::notPlaying));
    EXPECT_FALSE(game.pass());
}

// The multiplier is the bid, doubled for each bomb and once more for a spring. In the first row 2
// * 2 * 2 = 8, and the spring makes it 16; the landlord gets twice that, 32, and each peasant
// loses 16. A spring means that the losing peasants never played, or that a losing landlord played
// just once. With 200 bombs the value stops at INT64_MAX, and so does the landlord's double; the
// losing side gets -INT64_MAX.
TEST(DouDizhuSettlement, MultiplierSpringAndScores) {
    struct SettleCase {
        const char* name;
        std::int64_t bid;
        std::int64_t bombs;
        PerSeat<std::int64_t> plays;
        std::int64_t landlord;
        std::int64_t winner;
        std::int64_t multiplier;
        bool spring;
        PerSeat<std::int64_t> settlement;
    };
    const SettleCase cases[] = {
        {"spring with a bomb and the rocket", 2, 2, {5, 0, 0}, 0, 0, 16, true, {32, -16, -16}},
        {"landlord wins", 1, 0, {6, 1, 0}, 0, 0, 1, false, {2, -1, -1}},
        {"reverse spring", 3, 1, {1, 4, 2}, 0, 2, 12, true, {-24, 12, 12}},
        {"peasants win", 3, 0, {2, 4, 2}, 1, 2, 3, false, {3, -6, 3}},
        {"so many bombs that it saturates", 3, 200, {1, 1, 1}, 0, 0, INT64_MAX, false,
         {INT64_MAX, -INT64_MAX, -INT64_MAX}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is read from the fields set below and not from the hands, so the empty hand
        // of seat 0 does not have to match the winner of the row.
        DouDizhuGame game = inPlay({std::vector<Card>{}, cards("4c"), cards("5c")}, c.landlord, c.bid);
        game.bombs = c.bombs;
        game.playsBySeat = c.plays;
        game.winner = c.winner;
        game.phase = Phase::finished;
        EXPECT_EQ(game.isSpring(), c.spring);
        EXPECT_EQ(game.multiplier(), c.multiplier);
        EXPECT_EQ(game.settlement(), c.settlement);
    }
    // Until the game is finished there is nothing to settle, so the scores are zero and there is
    // no spring.
    DouDizhuGame unfinished = inPlay({cards("3c"), cards("4c"), cards("5c")}, 0);
    EXPECT_EQ(unfinished.settlement(), (PerSeat<std::int64_t>{0, 0, 0}));
    EXPECT_FALSE(unfinished.isSpring());
}

// Seats are turned so that the viewer becomes 0. For viewer 2, seat 0 moves to (0 - 2 + 3) % 3 =
// 1, and the bids {1, none, 0} become {0, 1, none}. The seat numbers stored in the game have to
// turn along with the lists, or they would point at the wrong player.
TEST(DouDizhuMasking, TheViewerSitsAtZeroAndSeesOnlyItsOwnHand) {
    DouDizhuGame game = seededDeal(11);
    game.turn = 0;
    game.firstBidder = 0;
    game.bids = {1, std::nullopt, 0};
    game.highestBid = 1;
    game.highestBidder = 0;
    const DouDizhuGame view = game.maskedForSeat(2, false);
    EXPECT_EQ(view.turn, 1);
    EXPECT_EQ(view.firstBidder, 1);
    EXPECT_EQ(view.highestBidder, 1);
    EXPECT_EQ(view.hands[0], game.hands[2]);
    // Hidden hands keep their length, so the view can still show how many cards a player holds.
    EXPECT_EQ(view.hands[1], std::vector<Card>(17, kHiddenCard));
    EXPECT_EQ(view.bids, (PerSeat<std::optional<std::int64_t>>{0, 1, std::nullopt}));
    EXPECT_EQ(view.bottom, std::vector<Card>(3, kHiddenCard));
    // The copy of the dealt hands is dropped, since it would show what the hidden cards cover.
    EXPECT_FALSE(view.dealt);

    // A spectator from seat 0 sees the seats unturned, but seat 0's own hand is hidden as well.
    const DouDizhuGame spectator = game.maskedForSeat(0, true);
    EXPECT_EQ(spectator.turn, 0);
    for (const auto& hand : spectator.hands) EXPECT_EQ(hand, std::vector<Card>(17, kHiddenCard));

    // Once there is a landlord the bottom is open to everyone. Seat 0 seen from seat 1 is (0 - 1 +
    // 3) % 3 = 2.
    game.makeLandlord(0);
    EXPECT_EQ(game.maskedForSeat(1, false).bottom, game.bottom);
    EXPECT_EQ(game.maskedForSeat(1, false).landlord, 2);
}

// A single value that is not set has no key at all, but in a list by seat it is written as null,
// because leaving it out would shift the seats after it. The phase is an object whose only key is
// its name.
TEST(DouDizhuJson, AFreshDealLeavesOutTheEmptyOptionals) {
    const DouDizhuGame game = seededDeal(3);
    const Json encoded = game;
    for (const char* key : {"landlord", "lead", "leadPlayer", "winner", "highestBidder"})
        EXPECT_FALSE(encoded.contains(key)) << key;
    EXPECT_EQ(encoded.at("bids").dump(), "[null,null,null]");
    EXPECT_EQ(encoded.at("phase").dump(), R"({"bidding":{}})");
    EXPECT_EQ(encoded.at("shown").dump(), "[null,null,null]");
    EXPECT_EQ(DouDizhuGame::fromJson(encoded), game);
}

TEST(DouDizhuJson, GamesInEveryPhaseAndTheirMaskedCopiesRoundTrip) {
    std::set<Phase> phases;
    for (std::uint64_t seed : {8, 9, 10}) {
        SeededGenerator rng(seed);
        DouDizhuGame game = seededDeal(seed);
        testing::playOut(game, {Difficulty::hard, Difficulty::normal, Difficulty::easy}, rng,
                         [&](const DouDizhuGame& now) {
                             phases.insert(now.phase);
                             EXPECT_EQ(DouDizhuGame::fromJson(Json(now)), now);
                             // The masked copy holds hidden cards, which are not in the deck, so
                             // decoding has to accept them while it refuses other foreign cards.
                             const DouDizhuGame masked = now.maskedForSeat(1, false);
                             EXPECT_EQ(DouDizhuGame::fromJson(Json(masked)), masked);
                         });
    }
    // The three seeds have to lead through bidding, play and the end between them. Otherwise the
    // round trips would leave a phase out.
    EXPECT_EQ(phases.size(), 3u);
}

TEST(DouDizhuJson, DecodingRefusesBadShapes) {
    DouDizhuGame game = seededDeal(5);
    game.bid(2);
    const Json good = game;
    // The undamaged form must decode first, or the refusals below would prove nothing.
    ASSERT_TRUE(DouDizhuGame::fromJson(good));
    const std::pair<const char*, std::function<void(Json&)>> damages[] = {
        {"two hands", [](Json& j) { j["hands"].erase(2); }},
        {"four bids", [](Json& j) { j["bids"].push_back(nullptr); }},
        {"two plays counts", [](Json& j) { j["playsBySeat"].erase(0); }},
        {"shown of four", [](Json& j) { j["shown"].push_back(nullptr); }},
        {"passed of two", [](Json& j) { j["passed"].erase(0); }},
        {"dealt of two", [](Json& j) { j["dealt"].erase(0); }},
        {"turn 3", [](Json& j) { j["turn"] = 3; }},
        {"first bidder -1", [](Json& j) { j["firstBidder"] = -1; }},
        {"landlord 5", [](Json& j) { j["landlord"] = 5; }},
        {"winner 3", [](Json& j) { j["winner"] = 3; }},
        {"lead player 4", [](Json& j) { j["leadPlayer"] = 4; }},
        {"highest bidder 9", [](Json& j) { j["highestBidder"] = 9; }},
        {"a bid of 4", [](Json& j) { j["bids"][0] = 4; }},
        {"highest bid 7", [](Json& j) { j["highestBid"] = 7; }},
        {"negative bombs", [](Json& j) { j["bombs"] = -1; }},
        {"negative passes", [](Json& j) { j["passes"] = -2; }},
        {"a card outside the deck", [](Json& j) { j["hands"][0][0] = Json{{"rank", 99}, {"suit", 1}}; }},
        {"turn as text", [](Json& j) { j["turn"] = "0"; }},
        {"no bottom", [](Json& j) { j.erase("bottom"); }},
        {"no passed", [](Json& j) { j.erase("passed"); }},
        {"two phases", [](Json& j) { j["phase"] = Json{{"bidding", Json::object()}, {"playing", Json::object()}}; }},
        {"no phase named", [](Json& j) { j["phase"] = Json{{"dealing", Json::object()}}; }},
    };
    for (const auto& [name, damage] : damages) {
        // Each damage works on its own copy, so one cannot hide the effect of another.
        Json bad = good;
        damage(bad);
        EXPECT_FALSE(DouDizhuGame::fromJson(bad)) << name;
    }
    // An unknown key beside a known phase is accepted, whereas two known phases, or none, are
    // refused above.
    Json extraKey = good;
    extraKey["phase"]["later"] = Json::object();
    EXPECT_TRUE(DouDizhuGame::fromJson(extraKey));
    // For optional values null means the same as a key that is left out.
    Json nulls = good;
    nulls["landlord"] = nullptr;
    nulls["dealt"] = nullptr;
    EXPECT_TRUE(DouDizhuGame::fromJson(nulls));
}

TEST(DouDizhuSeededGames, ComputerPlayersPlayToTheEndAndTheScoresSettle) {
    int finished = 0;
    int withBombs = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        DouDizhuGame game = seededDeal(seed);
        // The players draw from a generator of their own, started from another number than the
        // deal.
        SeededGenerator rng(seed * 7919);
        const std::size_t cardsBefore = 54;
        testing::playOut(game, {Difficulty::hard, Difficulty::easy, Difficulty::normal}, rng,
                         [&](const DouDizhuGame& now) {
                             // Counts the cards after each step. The bottom is added only until
                             // there is a landlord: from then on its three cards are in that hand,
                             // though still listed, and would be counted twice. Hands, bottom and
                             // played cards have to make 54.
                             std::size_t held = now.bottom.size() * (now.landlord ? 0 : 1) + now.played.size();
                             for (const auto& hand : now.hands) held += hand.size();
                             EXPECT_EQ(held, cardsBefore);
                         });
        ASSERT_EQ(game.phase, Phase::finished);
        if (game.needsRedeal) {
            EXPECT_FALSE(game.landlord);
            EXPECT_EQ(game.settlement(), (PerSeat<std::int64_t>{0, 0, 0}));
            // A round that nobody bid for has no winner, so the checks below do not apply to it.
            continue;
        }
        ++finished;
        ASSERT_TRUE(game.winner && game.landlord);
        EXPECT_TRUE(game.hands[static_cast<std::size_t>(*game.winner)].empty());
        const std::int64_t lord = *game.landlord;
        const auto& plays = game.playsBySeat;
        const bool lordWon = *game.winner == lord;
        // Wraps round the table, so that lord + 1 and lord + 2 are the two peasants wherever the
        // landlord sits.
        const auto at = [](std::int64_t seat) { return static_cast<std::size_t>(seat % 3); };
        // Works the spring out again from the play counts, as a check independent of the game's
        // own answer. A landlord who lost after one play, the opening lead, counts as well.
        const bool spring = lordWon ? plays[at(lord + 1)] == 0 && plays[at(lord + 2)] == 0 : plays[at(lord)] <= 1;
        EXPECT_EQ(game.isSpring(), spring);
        // The shift doubles once per bomb: a bid of 3 with one bomb and no spring gives 3 * 2 = 6.
        // Unlike the game's own multiplier it does not saturate, which is enough for the few bombs
        // one deck can hold.
        const std::int64_t m = game.highestBid * (std::int64_t{1} << game.bombs) * (spring ? 2 : 1);
        EXPECT_EQ(game.multiplier(), m);
        const auto s = game.settlement();
        for (std::int64_t seat = 0; seat < 3; ++seat) {
            // True for the landlord if the landlord won and for both peasants if not. With m = 6
            // and a beaten landlord the scores are -12, 6 and 6, which add up to 0.
            const bool onWinningSide = (seat == lord) == lordWon;
            const std::int64_t amount = seat == lord ? 2 * m : m;
            EXPECT_EQ(s[static_cast<std::size_t>(seat)], onWinningSide ? amount : -amount);
        }
        EXPECT_EQ(s[0] + s[1] + s[2], 0);
        withBombs += game.bombs > 0 ? 1 : 0;
    }
    // Redeals skip the checks above, so this makes sure that enough games were really played out,
    // and the next line that bombs took part in the scoring.
    EXPECT_GT(finished, 30);
    EXPECT_GT(withBombs, 0);
}

}  // namespace
}  // namespace zv::doudizhu
