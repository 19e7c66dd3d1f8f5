// The computer player leading a trick: the cheapest single card, the class
// test, the easy lead, and at the normal and hard levels the sure winners,
// drawing trumps, a low pair, a low card of a short suit and a hand of trumps.

#include "games/shengji/ShengjiBot.h"

#include "ShengjiBotTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv::shengji::shengji_bot_lead_test {

namespace bot = ShengjiBot;
using testing::cards;
using testing::redealtUnseen;
using testing::sortedCards;
using testing::sortedCodes;
using Spot = testing::BotSpot;

// At level 2 this class leaves out the 2 of spades, which counts as a trump. The void rows and the
// class rows below both rely on that split.
constexpr SJClass kSpades = SJClass::plain(Suit::spades);

// The rows fix the order of costs against each other. Splitting a pair costs more than a few
// ranks, so a lone 9 goes before a 3 held twice. Giving up points costs more still, so a 9 from a
// pair goes before a lone 5.
TEST(ShengjiBotCheapestSingle, LowCardsHeldOnceFirstAndPointCardsLast) {
    const struct {
        const char* what;
        // Cards are written as rank then suit with spaces between them, T for the 10, and sj and
        // bj for the jokers. The order matters here, because equal costs go to the card listed
        // first.
        std::string list;
        std::int64_t level;
        // Without a value there is no trump suit, and then only level cards and jokers are trumps.
        std::optional<Suit> trump;
        std::string expected;
    } cases[] = {
        {"one card", "Ks", 2, Suit::hearts, "Ks"},
        {"a 9 held once before a 3 held twice", "3s 9s 3s", 2, Suit::hearts, "9s"},
        {"a 5 before a 10 and a king", "Ks Ts 5s", 2, Suit::hearts, "5s"},
        {"a 10 before a king", "Kc Tc Kd", 2, Suit::hearts, "Tc"},
        {"a king held once before a pair of 5s", "5s 5s Ks", 2, Suit::hearts, "Ks"},
        {"a 9 held twice before a 5 held once", "5s 9s 9s", 2, Suit::hearts, "9s"},
        {"equal costs: the first in the list", "4s 4d", 2, Suit::hearts, "4s"},
        {"trumps by order value: the 3 of hearts before a level card and a joker", "bj 2s 3h", 2, Suit::hearts,
         "3h"},
        {"a level 10 counts as a point card", "Ts 9s", 10, Suit::hearts, "9s"},
        {"a level 5 costs 14 and its points: after a plain king", "5s Kd", 5, std::nullopt, "Kd"},
    };
    for (const auto& c : cases) {
        // The expected value is a list too, so the call has to return exactly one card, even when
        // the choice lies between copies of a pair.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bot::cheapestSingle(cards(c.list), c.level, c.trump), cards(c.expected));
    }
}

// One card outside the class is enough to fail the whole list, while an empty list passes for
// trump and for a plain suit alike. Callers that need at least one card must check that
// themselves.
TEST(ShengjiBotAllInClass, EveryCardOfTheClass) {
    const struct {
        const char* what;
        std::string list;
        std::optional<Suit> trump;
        SJClass cls;
        bool expected;
    } cases[] = {
        {"no cards, trump", "", Suit::hearts, SJClass::trump(), true},
        {"no cards, a plain suit", "", Suit::hearts, kSpades, true},
        {"a level card of another suit is trump", "2s", Suit::hearts, SJClass::trump(), true},
        {"a level card is not of its plain suit", "2s", Suit::hearts, kSpades, false},
        {"plain spades", "As Ks 3s", Suit::hearts, kSpades, true},
        {"a level card among plain spades", "As 2s", Suit::hearts, kSpades, false},
        {"jokers, a level card and the trump suit", "sj bj 2d 3h", Suit::hearts, SJClass::trump(), true},
        {"a plain card among trumps", "sj 3c", Suit::hearts, SJClass::trump(), false},
        {"no trump suit: hearts are plain", "3h Ah", std::nullopt, SJClass::plain(Suit::hearts), true},
        {"no trump suit: a level card is trump", "2d bj", std::nullopt, SJClass::trump(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is fixed at 2, so a 2 belongs to the trump class whatever its suit, and still
        // does when no trump suit is named.
        EXPECT_EQ(bot::allInClass(cards(c.list), 2, c.trump, c.cls), c.expected);
    }
}

// Plain cards are looked at before trumps, and trumps count only when the hand has nothing else.
// With Kd 5s Tc 3h 4h the lead is 5s, although the 3 and 4 of hearts carry no points.
TEST(ShengjiBotLeadEasy, TheCheapestPlainSingle) {
    const struct {
        const char* what;
        Spot spot;
        std::string expected;
    } cases[] = {
        {"equal costs: clubs, diamonds, hearts, spades", {.hand = "4s 4d 9h"}, "4d"},
        {"a 9 held once before a 3 held twice, and not the trump", {.hand = "3s 3s 9s 4h"}, "9s"},
        {"only trumps: the cheapest of them", {.hand = "bj 2s 3h 3h 5h"}, "2s"},
        {"every plain card a point card: the 5, not a trump", {.hand = "Kd 5s Tc 3h 4h"}, "5s"},
        {"a 10 before a king", {.hand = "Kc Tc Kd 3h"}, "Tc"},
        {"a sure ace is no reason to lead it", {.hand = "As 3c", .played = "As"}, "3c"},
        {"no trump suit: the hearts are plain", {.hand = "2s 4c 3h", .trump = std::nullopt}, "3h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Ties do not follow the order in which the hand is written: 4s 4d gives 4d here, whereas
        // cheapestSingle on the same two codes gives the 4s it meets first.
        EXPECT_EQ(bot::lead(testing::buildSpot(c.spot), Difficulty::easy), cards(c.expected));
    }
}

// Hearts are trump at level 2 and seat 0 leads. Without `played` or `unseen`
// every card it does not hold is unseen, so no plain card of the hand below
// an ace is a sure winner.
struct Choice {
    const char* what;
    Spot spot;
    // The normal level leads one component, a single, a pair or a tractor, so this never lists
    // several sure winners together.
    std::string normal;
    // The hard level may join sure winners of one suit into a throw, so this can hold more cards
    // than the normal lead, such as Qs Qs As against Qs Qs. The order of the codes does not
    // matter, since the test sorts both sides.
    std::string hard;
};

// Two tests walk these rows: one compares the leads, the other picks out the throws and checks
// that they stand. A new row therefore has to be a position in which a hard throw also holds
// against the hands that the spot builds.
std::vector<Choice> choices() {
    // Marks one seat as known to hold no spades. Seats 1 and 3 oppose seat 0 and could trump a
    // spade, so a void there stops the ace from being a sure winner, while a void at seat 2, the
    // partner, leaves it one.
    const auto voidIn = [](std::int64_t seat) { return std::vector{std::pair{seat, kSpades}}; };
    // A pair loses only to a higher pair of its suit or to trumps. With Ks and As played, one king
    // and one ace are unseen, so no seat can hold either pair and Qs Qs is sure. With only Ks
    // played, both aces are unseen and may sit together, so the lead falls to 4d 4d.
    return {
        // Sure winners.
        {"an ace and a king, the other copies played: the ace (23, the king alone 33), both at the hard level "
         "(52)",
         {.hand = "As Ks 3c 4d 7d", .played = "As Ks"},
         "As",
         "Ks As"},
        {"a sure 10 (33) before a sure ace of another suit (23)",
         {.hand = "Ac Td 3s 4s", .played = "Jd Jd Qd Qd Kd Kd Ad Ad Ac"},
         "Td",
         "Td"},
        {"a sure pair of kings (46) before both",
         {.hand = "Ac Td Ks Ks 3s", .played = "Jd Jd Qd Qd Kd Kd Ad Ad Ac As"},
         "Ks Ks",
         "Ks Ks"},
        {"a pair of queens with one king and one ace unseen is sure", {.hand = "Qs Qs 4d 4d 7c", .played = "Ks As"},
         "Qs Qs", "Qs Qs"},
        {"a pair of queens with both aces unseen is not: the low pair", {.hand = "Qs Qs 4d 4d 7c", .played = "Ks"},
         "4d 4d", "4d 4d"},
        {"the other ace in the hand: the pair (26) alone, with the ace at the hard level (53)",
         {.hand = "Qs Qs As 4d 4d 7c", .played = "Ks"},
         "Qs Qs",
         "Qs Qs As"},
        {"a king with one ace unseen is not sure: a card of a short suit", {.hand = "Ks 4d 7c", .played = "As"}, "7c",
         "7c"},
        {"a king with both aces played", {.hand = "Ks 4d 7c", .played = "As As"}, "Ks", "Ks"},
        {"the ace with no opponent void", {.hand = "As 3c 4d 6d", .played = "As"}, "As", "As"},
        {"the ace with seat 1 void in spades", {.hand = "As 3c 4d 6d", .played = "As", .voids = voidIn(1)}, "3c",
         "3c"},
        {"the ace with seat 3 void in spades", {.hand = "As 3c 4d 6d", .played = "As", .voids = voidIn(3)}, "3c",
         "3c"},
        {"the ace with the partner void in spades", {.hand = "As 3c 4d 6d", .played = "As", .voids = voidIn(2)},
         "As", "As"},
        {"the banker buried the other ace", {.hand = "Ks 4d 7c", .played = "As", .banker = 0, .bottom = "As"}, "Ks",
         "Ks"},
        {"another seat's bottom may hold the other ace",
         {.hand = "Ks 4d 7c", .played = "As", .banker = 1, .bottom = "As"},
         "7c",
         "7c"},
        // Drawing trumps.
        {"the banker with 10 trumps leads its trump tractor",
         {.hand = "3h 3h 6h 6h 7h 7h 9h Jh Qh Ah 4c 8d 6s", .banker = 0},
         "6h 6h 7h 7h",
         "6h 6h 7h 7h"},
        {"the banker with 9 trumps does not", {.hand = "3h 3h 6h 6h 7h 7h 9h Jh Qh 4c 8d 6s", .banker = 0}, "4c",
         "4c"},
        {"the banker's partner with 10 trumps", {.hand = "3h 3h 6h 6h 7h 7h 9h Jh Qh Ah 4c 8d 6s", .banker = 2},
         "6h 6h 7h 7h", "6h 6h 7h 7h"},
        {"an attacker with 10 trumps (banker 1)", {.hand = "3h 3h 6h 6h 7h 7h 9h Jh Qh Ah 4c 8d 6s", .banker = 1},
         "4c", "4c"},
        {"an attacker with 10 trumps (banker 3)", {.hand = "3h 3h 6h 6h 7h 7h 9h Jh Qh Ah 4c 8d 6s", .banker = 3},
         "4c", "4c"},
        {"no banker named", {.hand = "3h 3h 6h 6h 7h 7h 9h Jh Qh Ah 4c 8d 6s", .banker = std::nullopt}, "4c", "4c"},
        {"point cards, level cards and jokers are not drawn with; the higher of two pairs first",
         {.hand = "5h 5h 6h 6h 8h 8h Th Th Jh Jh Kh Kh Ah Ah 2d 2d 2s 2s sj sj 3h 3h 4c", .banker = 0},
         "8h 8h",
         "8h 8h"},
        {"a low tractor before a higher pair", {.hand = "3h 3h 4h 4h 9h 9h Jh Qh Ah 7h 4c 8d 6s", .banker = 0},
         "3h 3h 4h 4h", "3h 3h 4h 4h"},
        {"nothing fit to draw with: a card of a short suit",
         {.hand = "5h 5h Kh Kh 2s 2s 3h 4h 6h 7h 4c 9d", .banker = 0},
         "4c",
         "4c"},
        // A low pair first.
        {"the lowest pair, from the longest suit", {.hand = "3s 4s 4s 6s 8s 9s Js Qs 7d 7d 9c"}, "4s 4s", "4s 4s"},
        {"a tractor and a pair of equal tops: diamonds before spades", {.hand = "4s 4s 3d 3d 4d 4d 9c"},
         "3d 3d 4d 4d", "3d 3d 4d 4d"},
        {"pairs of 5s, 10s and kings are passed over", {.hand = "5s 5s Ts Ts Kc Kc 9d 9d 3c"}, "9d 9d", "9d 9d"},
        {"a tractor broken by its 10s: the 9s", {.hand = "9s 9s Ts Ts Js Js 3c"}, "9s 9s", "9s 9s"},
        // A low card of a short suit.
        {"suits of 7, 2 and 5 cards: the 2-card suit", {.hand = "3c 4c 6c 7c 8c 9c Jc Jd 9d 3s 4s 6s 7s 8s"}, "9d",
         "9d"},
        {"the 2-card suit holds only points: the 5-card suit", {.hand = "3c 4c 6c 7c 8c 9c Jc Td Kd 3s 4s 6s 7s 8s"},
         "3s", "3s"},
        {"suits of equal length: diamonds before spades", {.hand = "9s Js Jd 9d 3c 4c 6c"}, "9d", "9d"},
        {"every plain card a point card: the cheapest of the first suit", {.hand = "Kc 5c Td Kd 3h"}, "5c", "5c"},
        // Only trumps.
        {"the lowest trump pair, never the tractor", {.hand = "3h 3h 4h 4h 9h 9h bj"}, "9h 9h", "9h 9h"},
        {"a tractor and no pair: the cheapest trump single", {.hand = "3h 3h 4h 4h bj 7h"}, "7h", "7h"},
        {"a pair of kings is led here", {.hand = "Kh Kh 8h 8h 6h"}, "8h 8h", "8h 8h"},
        {"two pairs of level cards: the diamonds", {.hand = "2s 2s 2d 2d 3h"}, "2d 2d", "2d 2d"},
        {"the banker with 10 trumps and nothing to draw with", {.hand = "2s 2s 2d 2d Kh Kh 5h 5h sj sj", .banker = 0},
         "5h 5h", "5h 5h"},
    };
}

TEST(ShengjiBotLead, NormalAndHardSteps) {
    for (const Choice& c : choices()) {
        SCOPED_TRACE(c.what);
        // One constant game serves both levels, so a difference between the two leads comes from
        // the level and not from the position.
        const ShengjiGame game = testing::buildSpot(c.spot);
        // Both sides are sorted because a lead is a set of cards: Ks As and As Ks are the same
        // throw.
        EXPECT_EQ(sortedCards(bot::lead(game, Difficulty::normal)), sortedCodes(c.normal)) << "normal";
        EXPECT_EQ(sortedCards(bot::lead(game, Difficulty::hard)), sortedCodes(c.hard)) << "hard";
    }
}

// A throw is several components led at once, and it can fail when another seat beats one of them.
// This test takes the hard leads of the shared rows and checks them against the real hands, which
// the bot itself does not see.
TEST(ShengjiBotLead, AThrowOfSureWinnersStands) {
    for (const Choice& c : choices()) {
        const ShengjiGame game = testing::buildSpot(c.spot);
        const std::vector<Card> lead = bot::lead(game, Difficulty::hard);
        // A tractor such as 3d 3d 4d 4d decomposes into one component, so it is skipped like a
        // single or a pair. As Ks gives two components and goes on to the checks.
        if (game.rules().decompose(lead).size() < 2) continue;
        SCOPED_TRACE(c.what);
        // The two checks ask different things: checkPlay whether the seat may lead these cards,
        // checkThrow whether the throw holds, with an empty result when it does.
        EXPECT_EQ(game.checkPlay(lead, c.spot.seat), PlayCheck::acceptable);
        EXPECT_TRUE(game.checkThrow(lead, c.spot.seat).empty());
    }
}

TEST(ShengjiBotLead, NothingFromAnEmptyHand) {
    for (const Difficulty difficulty : kAllDifficulties) {
        // With nothing to lead, each level has to return an empty list instead of picking a first
        // card that is not there.
        EXPECT_TRUE(bot::lead(testing::buildSpot({.hand = ""}), difficulty).empty()) << difficultyRaw(difficulty);
    }
}

// The lead has to be a function of the level and of what the seat can see. The test runs it again
// on the same game, on a copy and on a game with the unseen cards dealt anew, and expects the same
// cards in the same order each time.
TEST(ShengjiBotLead, TheSameStateGivesTheSameLead) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ShengjiGame game = testing::reached(seed, [seed](const ShengjiGame& g) {
            // Empty plays mean that the seat on turn leads. The remainder spreads the seeds over
            // the deal: seed 1 asks for at least 4 played cards, seed 24 for at least 96 of the
            // 100 in the hands, and seed 25 for none. At least is needed because a trick of pairs
            // adds 8 cards at once.
            return g.phase == ShengjiGame::Phase::playing && g.plays.empty() && g.playedCards.size() >= 4 * (seed % 25);
        });
        // The view of this seat is the one that redealtUnseen must leave as it is, so the seat is
        // taken from the game before the redeal.
        const std::int64_t seat = game.turn;
        const SJRules rules = game.rules();
        for (const Difficulty difficulty : kAllDifficulties) {
            SCOPED_TRACE(difficultyRaw(difficulty));
            const std::vector<Card> lead = bot::lead(game, difficulty);
            EXPECT_EQ(bot::lead(game, difficulty), lead);
            const ShengjiGame copy = game;
            EXPECT_EQ(bot::lead(copy, difficulty), lead);
            // What the seat cannot see does not change its lead.
            EXPECT_EQ(bot::lead(redealtUnseen(game, seat, seed), difficulty), lead);

            EXPECT_EQ(game.checkPlay(lead, seat), PlayCheck::acceptable);
            const std::size_t components = rules.decompose(lead).size();
            if (difficulty == Difficulty::easy) {
                // The easy level leads one card even from a hand full of pairs.
                EXPECT_EQ(lead.size(), 1u);
            } else if (difficulty == Difficulty::normal) {
                EXPECT_EQ(components, 1u) << "one single, pair or tractor";
            } else {
                // The number of components is left open at this level. A lead of one component
                // also has to give an empty result here.
                EXPECT_TRUE(game.checkThrow(lead, seat).empty()) << "a throw of sure winners";
            }
        }
    }
}

}  // namespace zv::shengji::shengji_bot_lead_test
