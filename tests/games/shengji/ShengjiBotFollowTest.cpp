// The computer player following a lead: what the follower knows of the
// trick, its plays that hold points back or hand them over, the cheapest play
// that takes the trick, the tests of a play nobody can beat, the seeded
// shuffle, and the choice at each difficulty.

#include "games/shengji/ShengjiBot.h"

#include "ShengjiBotTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv::shengji::shengji_bot_follow_test {

namespace bot = ShengjiBot;
using testing::cards;
using testing::redealtUnseen;
using testing::sortedCards;
using testing::sortedCodes;
using Spot = testing::BotSpot;

// The plain spades class leaves out the 2 of spades while 2 is the level, because level cards
// belong to the trumps. The tables below use it both as an expected led class and in their lists
// of known voids.
constexpr SJClass kSpades = SJClass::plain(Suit::spades);

// Sorts a play so that a comparison ignores the order in which the cards were picked. An absent
// play stays absent, so "nothing takes the trick" can never compare equal to an empty set of
// cards.
std::optional<std::vector<Card>> sortedPlay(const std::optional<std::vector<Card>>& play) {
    if (!play) return std::nullopt;
    return sortedCards(*play);
}

// The same normalisation for the expected side of a table row, where the play is written as card
// codes and std::nullopt means that no winning play is expected.
std::optional<std::vector<Card>> sortedPlay(const std::optional<std::string>& codes) {
    if (!codes) return std::nullopt;
    return sortedCodes(*codes);
}

// Unwraps the context for positions that must have one. GoogleTest's fatal assertions work only in
// functions returning void, so a missing context aborts the whole test program here. Call it only
// where a trick is under way and its lead has a single class.
bot::FollowContext contextOf(const ShengjiGame& game) {
    const auto context = bot::FollowContext::init(game);
    if (!context) std::abort();
    return *context;
}

// A random source that always gives the same word and counts its draws.
RandomSource counting(std::uint64_t word, int& draws) {
    // The word is copied but the counter is held by reference, so the caller's variable has to
    // outlive the source. Handing out a fixed word lets a test place the draw exactly on either
    // side of a threshold.
    return [word, &draws]() {
        ++draws;
        return word;
    };
}

// Words whose unit double (the low 53 bits × 2^−53) lies just below 0.6, is
// exactly the double 0.6, and is nearly 1.
constexpr std::uint64_t kJustBelow06 = 5404319552844594;
// 0.6 × 2^53 is 5404319552844595.2, and doubles between 0.5 and 1 lie 2^−53 apart, so the double
// 0.6 is exactly this word over 2^53. A strict "less than 0.6" test refuses it and accepts the
// word one below.
constexpr std::uint64_t kExactly06 = 5404319552844595;
// All 53 low bits are set, which gives the largest value the conversion can produce, 1 − 2^−53.
constexpr std::uint64_t kNearlyOne = (std::uint64_t{1} << 53) - 1;

// Each row lists the plays in turn order and names the seat on turn, which fixes the leader: with
// two plays made and seat 0 to act, seat 2 led and seat 3 followed. The three rows cover a partner
// who leads and wins, a partner who wins by trumping, and an opponent who wins.
TEST(ShengjiBotFollowContext, WhatTheSeatOnTurnKnows) {
    const struct {
        const char* what;
        Spot spot;
        SJRules rules;
        std::string lead;
        std::size_t n;
        SJClass leadClass;
        // The shape of the lead as the rules encode it. In these rows a single gives 1, a pair
        // gives 2 and a tractor of two pairs gives 102.
        std::vector<std::int64_t> sig;
        // Membership goes by class and not by the printed suit. With level 10 and spades as trump,
        // the 10 of clubs and the big joker follow a trump lead, while the 3 of hearts does not.
        std::string suited;
        std::int64_t winner;
        bool partnerWinning;
        bool isLast;
        // Counts what already lies in the trick, not what the follower holds: two kings and a 5
        // make 20 + 5 = 25, and in the second row two 5s, a 10 and a king make 30.
        std::int64_t points;
    } cases[] = {
        {"the partner's pair of kings leads, a 5 and a 3 beside it",
         {.hand = "Ts 4s 4h bj 9s", .plays = {"Ks Ks", "5s 3s"}, .unseen = "As"},
         {2, Suit::hearts},
         "Ks Ks",
         2,
         kSpades,
         {2},
         "Ts 4s 9s",
         2,
         true,
         false,
         25},
        {"last to play after the partner trumped a tractor; the 2 of diamonds is trump",
         {.hand = "9d 3c 2d Jd 8h", .plays = {"5d 5d 6d 6d", "4h 4h 3h 3h", "Td Kd 7d 8d"}, .unseen = "As"},
         {2, Suit::hearts},
         "5d 5d 6d 6d",
         4,
         SJClass::plain(Suit::diamonds),
         {102},
         "9d Jd",
         2,
         true,
         true,
         30},
        {"a level 10 led as trump and beaten by an opponent's small joker; the level 10 counts 10",
         {.hand = "Tc 4s Ad bj 3h", .plays = {"Th", "sj"}, .unseen = "As", .seat = 1, .level = 10,
          .trump = Suit::spades},
         {10, Suit::spades},
         "Th",
         1,
         SJClass::trump(),
         {1},
         "Tc 4s bj",
         0,
         false,
         false,
         10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShengjiGame game = testing::buildSpot(c.spot);
        const auto context = bot::FollowContext::init(game);
        ASSERT_TRUE(context.has_value());
        // The context points at the caller's game and does not copy it, so the game must outlive
        // every context made from it. Building one from a temporary game is only fine while that
        // full expression lasts.
        EXPECT_EQ(context->g, &game);
        EXPECT_EQ(context->seat, c.spot.seat);
        EXPECT_EQ(context->r, c.rules);
        // Hand, lead and suited cards are compared unsorted on purpose: the context has to keep
        // the order in which the game holds them.
        EXPECT_EQ(context->hand, cards(c.spot.hand));
        EXPECT_EQ(context->lead, cards(c.lead));
        EXPECT_EQ(context->n, c.n);
        EXPECT_EQ(context->leadClass, c.leadClass);
        EXPECT_EQ(context->sig, c.sig);
        EXPECT_EQ(context->suited, cards(c.suited)) << "in hand order";
        EXPECT_EQ(context->winnerSeat, c.winner);
        EXPECT_EQ(context->partnerWinning, c.partnerWinning);
        EXPECT_EQ(context->isLast, c.isLast);
        EXPECT_EQ(context->trickPoints, c.points);
    }
}

// A follow needs one led class to answer. An empty trick has no lead, and the ace of spades with
// the 3 of clubs spans two classes, so neither gives a context. For the empty trick both follow
// functions must then return no cards at every difficulty.
TEST(ShengjiBotFollowContext, NoneWithoutATrickOrWithAMixedLead) {
    EXPECT_FALSE(bot::FollowContext::init(testing::buildSpot({.hand = "As 3c"})).has_value()) << "nothing played yet";
    EXPECT_FALSE(bot::FollowContext::init(testing::buildSpot({.hand = "4s 4c", .plays = {"As 3c"}})).has_value());
    for (const Difficulty difficulty : kAllDifficulties) {
        int draws = 0;
        EXPECT_TRUE(bot::follow(testing::buildSpot({.hand = "As 3c"}), difficulty, counting(0, draws)).empty());
        SeededGenerator generator(7);
        EXPECT_TRUE(bot::followSeeded(testing::buildSpot({.hand = "As 3c"}), difficulty, generator).empty());
    }
}

// The duty to follow comes before any wish about points. With one spade against a led pair, the 9
// of spades is forced and only the second card is free: the king when feeding, the 3 of clubs when
// keeping. Where two singles are led, both modes give the 9 and the 10, because leaving the pair
// of 3s whole outranks holding back the 10.
TEST(ShengjiBotFollowDiscard, KeepsPointsBackOrHandsThemOver) {
    const struct {
        const char* what;
        Spot spot;
        std::string feeding;  // discard(true)
        std::string keeping;  // discard(false)
    } cases[] = {
        {"last, the partner's ace winning: the king of the suit is handed over",
         {.hand = "3s Ks 9c", .plays = {"4s", "As", "6s"}},
         "Ks",
         "3s"},
        {"void: a plain king before a 5 and a low card",
         {.hand = "5d 3c Kd 9c", .plays = {"4s", "As", "6s"}},
         "Kd",
         "3c"},
        {"void, no 10 or king: the 5 before the others",
         {.hand = "9c 5d 3c 4h", .plays = {"4s", "As", "6s"}},
         "5d",
         "3c"},
        {"void: a trump king is not fed before a plain 5 or a low plain card",
         {.hand = "Kh 5d 3c", .plays = {"4s", "As", "6s"}},
         "5d",
         "3c"},
        {"void, two cards: the 10 and the king, or the two lowest",
         {.hand = "5d 3c Kd Tc 9c", .plays = {"4s 4s", "As As", "6s 7s"}},
         "Tc Kd",
         "3c 9c"},
        {"one card of the led suit to a pair: it and one other card",
         {.hand = "9s 3c 5d Kd", .plays = {"4s 4s", "As As", "6s 7s"}},
         "9s Kd",
         "9s 3c"},
        {"more of the suit than the lead: a pair of 5s given, a pair of 8s kept",
         {.hand = "3s 5s 5s Ks 8s 8s 4c", .plays = {"4s 4s", "As As", "6s 7s"}},
         "5s 5s",
         "8s 8s"},
        {"two singles led: unpaired cards before a broken pair",
         {.hand = "3s 3s 9s Ts 4c", .plays = {"4s 6s", "As Qs", "7s 8s"}},
         "Ts 9s",
         "9s Ts"},
        {"not last and the opponent winning: the same choices",
         {.hand = "3s Ks 9c", .plays = {"As"}, .seat = 0},
         "Ks",
         "3s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShengjiGame game = testing::buildSpot(c.spot);
        const bot::FollowContext context = contextOf(game);
        EXPECT_EQ(sortedCards(context.discard(true)), sortedCodes(c.feeding));
        EXPECT_EQ(sortedCards(context.discard(false)), sortedCodes(c.keeping));
    }
}

// A winning follow must be legal as well as higher. One spade against a pair of kings rules out
// the pair of trump 4s, since the ace has to be played, and a hand with spades left cannot use its
// level 2 on a trumped trick. In the tractor rows that have an answer, both modes expect the same
// run; the flag makes a difference only in rows for singles and pairs.
TEST(ShengjiBotFollowToWin, TheCheapestOrStrongestPlayThatTakesTheTrick) {
    const struct {
        const char* what;
        Spot spot;
        std::optional<std::string> cheapest;   // followToWin(false)
        std::optional<std::string> strongest;  // followToWin(true)
    } cases[] = {
        {"void after an opponent trumped with the ace of trumps (13): only trumps above 13",
         {.hand = "3h Kh 2s bj 9c", .plays = {"4s", "Ah"}},
         "2s",
         "bj"},
        {"void after an opponent trumped with the ace of trumps, holding no trump above it",
         {.hand = "3h Kh 9c", .plays = {"4s", "Ah"}},
         std::nullopt,
         std::nullopt},
        {"void in an untrumped trick: any trump",
         {.hand = "3h Kh 9c", .plays = {"4s", "Qs"}},
         "3h",
         "Kh"},
        {"void and no trumps", {.hand = "3c 4d", .plays = {"4s"}}, std::nullopt, std::nullopt},
        {"a higher plain single", {.hand = "Js 3s Ks As", .plays = {"Qs"}}, "Ks", "As"},
        {"no higher plain single", {.hand = "Js 3s", .plays = {"Qs"}}, std::nullopt, std::nullopt},
        {"holding the suit after the trick was trumped",
         {.hand = "As 4s 2s", .plays = {"Qs", "3h"}},
         std::nullopt,
         std::nullopt},
        {"too few cards of a pair's suit, though a trump pair would beat it",
         {.hand = "As 4h 4h 9c", .plays = {"Ks Ks"}},
         std::nullopt,
         std::nullopt},
        {"too few trumps for a trump pair", {.hand = "bj 4c 5c", .plays = {"3h 3h"}}, std::nullopt, std::nullopt},
        {"a higher pair", {.hand = "Ts Ts Js Js 3s", .plays = {"9s 9s"}}, "Ts Ts", "Js Js"},
        {"higher cards but no pair", {.hand = "Ts Js 3s", .plays = {"9s 9s"}}, std::nullopt, std::nullopt},
        {"a three-pair tractor over one topped at 9",
         {.hand = "Js Js Qs Qs Ks Ks 3s", .plays = {"8s 8s 9s 9s Ts Ts"}},
         "Js Js Qs Qs Ks Ks",
         "Js Js Qs Qs Ks Ks"},
        {"only a two-pair run and a pair against a three-pair tractor",
         {.hand = "Js Js Qs Qs As As 3s", .plays = {"8s 8s 9s 9s Ts Ts"}},
         std::nullopt,
         std::nullopt},
        {"a trump tractor topped at 14: cards above 13 form the lowest run that wins",
         {.hand = "3h 3h 4h 4h 2d 2d 2h 2h sj sj 5c", .plays = {"Ah Ah 2c 2c"}},
         "2d 2d 2h 2h",
         "2d 2d 2h 2h"},
        {"void against a plain tractor: a trump tractor", {.hand = "5h 5h 6h 6h 7c", .plays = {"3s 3s 4s 4s"}},
         "5h 5h 6h 6h", "5h 5h 6h 6h"},
        {"void against a plain tractor: two trump pairs that are no tractor",
         {.hand = "5h 5h 9h 9h 7c", .plays = {"3s 3s 4s 4s"}},
         std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShengjiGame game = testing::buildSpot(c.spot);
        const bot::FollowContext context = contextOf(game);
        EXPECT_EQ(sortedPlay(context.followToWin(false)), sortedPlay(c.cheapest)) << "cheapest";
        EXPECT_EQ(sortedPlay(context.followToWin(true)), sortedPlay(c.strongest)) << "strongest";
    }
}

// The two tests differ in whom they fear. A sure winner must hold against both opponents even if
// one has already played, while the other test looks only at opponents still to act. With seat 3
// void in spades, a trump unseen and its play already made, the king is therefore not sure but is
// safe. No row is sure without also being safe.
TEST(ShengjiBotFollowSafety, SureWinnersAndPlaysSafeFromTheSeatsStillToPlay) {
    // Builds a list with one known void: the seat has shown that it holds no card of the class, so
    // it could trump a lead of that class.
    const auto voidIn = [](std::int64_t seat, SJClass cls) { return std::vector{std::pair{seat, cls}}; };
    const struct {
        const char* what;
        Spot spot;
        // The cards under test need not belong to seat 0. In most rows they are the partner's
        // cards already on the table, and in the leading rows they are cards not yet played.
        std::string tested;
        bool sure;
        bool safe;
    } cases[] = {
        // The partner (seat 2) led, seat 3 followed; seat 1 still plays.
        {"no higher card unseen", {.plays = {"Ks", "4s"}, .unseen = "3c"}, "Ks", true, true},
        {"a higher card unseen", {.plays = {"Ks", "4s"}, .unseen = "As 3c"}, "Ks", false, false},
        {"the seat still to play is void and no trump is unseen",
         {.plays = {"Ks", "4s"}, .unseen = "As 3c", .voids = voidIn(1, kSpades)},
         "Ks",
         false,
         true},
        {"the seat still to play is void and a trump is unseen",
         {.plays = {"Ks", "4s"}, .unseen = "As 3h", .voids = voidIn(1, kSpades)},
         "Ks",
         false,
         false},
        {"void, a trump unseen and no higher card of the suit",
         {.plays = {"Ks", "4s"}, .unseen = "3h", .voids = voidIn(1, kSpades)},
         "Ks",
         false,
         false},
        {"the opponent who already played is void",
         {.plays = {"Ks", "4s"}, .unseen = "3h", .voids = voidIn(3, kSpades)},
         "Ks",
         false,
         true},
        {"the partner is void", {.plays = {"Ks", "4s"}, .unseen = "3h", .voids = voidIn(2, kSpades)}, "Ks", true, true},
        {"only trumps unseen: another class", {.plays = {"Ks", "4s"}, .unseen = "3h 3h bj"}, "Ks", true, true},
        {"a pair with one copy of a higher card unseen", {.plays = {"Ks Ks", "4s 5s"}, .unseen = "As"}, "Ks Ks", true,
         true},
        {"a pair with both copies of a higher card unseen",
         {.plays = {"Ks Ks", "4s 5s"}, .unseen = "As As"},
         "Ks Ks",
         false,
         false},
        {"a pair with a lower pair unseen", {.plays = {"Ks Ks", "4s 5s"}, .unseen = "As Qs Qs"}, "Ks Ks", true, true},
        {"a tractor with a pair above its lowest pair unseen",
         {.plays = {"Js Js Qs Qs", "3s 4s 5s 6s"}, .unseen = "Ks Ks"},
         "Js Js Qs Qs",
         false,
         false},
        {"a tractor with single higher cards unseen",
         {.plays = {"Js Js Qs Qs", "3s 4s 5s 6s"}, .unseen = "Ks As"},
         "Js Js Qs Qs",
         true,
         true},
        {"a trump ace with a level card unseen", {.plays = {"Ah", "3h"}, .unseen = "2c"}, "Ah", false, false},
        {"a trump ace with a lower trump and a plain king unseen",
         {.plays = {"Ah", "3h"}, .unseen = "Kh Ks"},
         "Ah",
         true,
         true},
        {"a trump with an opponent void in trumps",
         {.plays = {"Ah", "3h"}, .unseen = "3c", .voids = voidIn(1, SJClass::trump())},
         "Ah",
         true,
         true},
        {"no cards", {.plays = {"Ks", "4s"}, .unseen = "3c"}, "", false, false},
        {"cards of two classes", {.plays = {"Ks", "4s"}, .unseen = "3c"}, "Ks 4h", false, false},
        {"the banker's own bottom holds the higher card",
         {.plays = {"Ks", "4s"}, .unseen = "3c", .banker = 0, .bottom = "As"},
         "Ks",
         true,
         true},
        {"another seat's bottom holds the higher card",
         {.plays = {"Ks", "4s"}, .unseen = "3c", .banker = 1, .bottom = "As"},
         "Ks",
         false,
         false},
        // Other places in the trick.
        {"last to play: nobody still to play", {.plays = {"4s", "Ks", "6s"}, .unseen = "As"}, "Ks", false, true},
        {"second to play: the opponent after it may beat the card", {.plays = {"Ks"}, .unseen = "As"}, "Ks", false,
         false},
        {"second to play: the void partner is no threat",
         {.plays = {"Ks"}, .unseen = "3h", .voids = voidIn(2, kSpades)},
         "Ks",
         true,
         true},
        {"leading: the last opponent void with a trump unseen",
         {.unseen = "3h", .voids = voidIn(3, kSpades)},
         "Ks",
         false,
         false},
        {"leading: no threat from either opponent", {.unseen = "3h"}, "Ks", true, true},
    };
    // Seat 0 is the viewpoint throughout, which decides what counts as unseen. An ace of spades in
    // the bottom is known to seat 0 when it is the banker, so the king is sure; when seat 1 is the
    // banker, the ace might still be in a hand and the king is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShengjiGame game = testing::buildSpot(c.spot);
        const std::vector<Card> tested = cards(c.tested);
        EXPECT_EQ(bot::isSureWinner(tested, game, 0), c.sure) << "sure winner";
        EXPECT_EQ(bot::isSafeFromLaterSeats(tested, game, 0), c.safe) << "safe from later seats";
    }
}

TEST(ShengjiBotShuffledLegalFollow, RepeatsForTheSameHand) {
    // These must match the level and trump that a position gets by default, level 2 with hearts,
    // or the legality check below would judge the answer by other rules.
    const SJRules rules{2, Suit::hearts};
    // The diamonds hold two pairs, the 3s and the 6s, so a led pair has more than one legal
    // answer. That choice is what makes the equality checks below meaningful.
    const std::string hand = "3d 3d 4d 6d 6d Jd Qd 7c";
    const ShengjiGame first = testing::buildSpot({.hand = hand, .plays = {"9d 9d"}});
    const std::vector<Card> answer = bot::shuffledLegalFollow(first, 0);
    EXPECT_TRUE(rules.isLegalFollow(cards("9d 9d"), cards(hand), answer));
    EXPECT_EQ(bot::shuffledLegalFollow(first, 0), answer);

    // Another seat, other cards seen, later in the deal: the same hand gives
    // the same answer.
    const ShengjiGame later =
        testing::buildSpot({.hand = hand, .plays = {"9d 9d", "Kd 8d", "5d Td"}, .unseen = "As Ac", .seat = 3, .tricks = 9});
    // Compared unsorted, so the order of the cards must repeat as well. The result may depend on
    // the hand and the lead, but not on the seat, the other plays, the unseen cards or the number
    // of tricks done.
    EXPECT_EQ(bot::shuffledLegalFollow(later, 3), answer);
}

TEST(ShengjiBotShuffledLegalFollow, TheFirstCardsOfThePoolWhenNoShuffleIsLegal) {
    // Only the five-pair tractor of the 18 trumps follows a five-pair trump
    // tractor, and none of the 400 shuffles seeded 977 × 19 finds it.
    const std::string hand = "Kh Ah 2c 2d 2s 2h sj bj 3h 3h 4h 4h 5h 5h 6h 6h 7h 7h 9c";
    // Five pairs are led, so ten cards are due. The hand has 18 trumps and one club, and the pool
    // is limited to the trumps.
    const ShengjiGame game = testing::buildSpot({.hand = hand, .plays = {"8h 8h 9h 9h Th Th Jh Jh Qh Qh"}});
    // The fallback takes the pool in hand order: the eight high trumps at the front and then the
    // pair of 3s make ten. This answer breaks up the tractor, so legality is not asserted here as
    // it is in the test above.
    EXPECT_EQ(bot::shuffledLegalFollow(game, 0), cards("Kh Ah 2c 2d 2s 2h sj bj 3h 3h"));
    // The discard builds the tractor instead.
    EXPECT_EQ(sortedCards(contextOf(game).discard(false)), sortedCodes("3h 3h 4h 4h 5h 5h 6h 6h 7h 7h"));
}

TEST(ShengjiBotFollowEasy, DrawsOnlyWhenAWinningFollowExists) {
    // Seat 0 is void in spades and its 3 of hearts trumps the lead: one draw,
    // the ruff when it is below 0.6, otherwise its lowest plain card.
    const ShengjiGame ruff = testing::buildSpot({.hand = "9c 8d 3h", .plays = {"4s"}, .unseen = "4h As"});
    // Its partner's queen may be overtaken by its king.
    const ShengjiGame overtake = testing::buildSpot({.hand = "Ks 3s 9c", .plays = {"Qs", "Ts"}, .unseen = "As"});
    // Nothing can take the trick.
    const ShengjiGame beaten = testing::buildSpot({.hand = "6s 9s 3c", .plays = {"Ks"}, .unseen = "As"});
    const struct {
        const char* what;
        // Pointers let several rows share one position; the three games are locals that live until
        // the loop below has ended.
        const ShengjiGame* game;
        std::uint64_t word;
        std::string expected;
        // The number of draws is part of the contract: an extra draw would shift every later
        // decision taken from the same random stream, even when the cards chosen stay the same.
        int draws;
    } cases[] = {
        {"the ruff at r = 0", &ruff, 0, "3h", 1},
        {"the ruff just below 0.6", &ruff, kJustBelow06, "3h", 1},
        {"no ruff at 0.6", &ruff, kExactly06, "8d", 1},
        {"no ruff near 1", &ruff, kNearlyOne, "8d", 1},
        {"over the partner at r = 0", &overtake, 0, "Ks", 1},
        {"under the partner near 1", &overtake, kNearlyOne, "3s", 1},
        {"no winning follow: no draw", &beaten, 0, "6s", 0},
        {"no winning follow near 1: no draw", &beaten, kNearlyOne, "6s", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int draws = 0;
        EXPECT_EQ(sortedCards(bot::follow(*c.game, Difficulty::easy, counting(c.word, draws))),
                  sortedCodes(c.expected));
        // Read only after the follow has run, since the source increments this counter through its
        // reference.
        EXPECT_EQ(draws, c.draws);
    }
}

// Positions for the normal and hard levels. Seat 0 follows; its partner is
// seat 2; the hearts are trump at level 2.
struct Choice {
    const char* what;
    Spot spot;
    std::string normal;
    std::string hard;
};

// Both tests below use these positions, so a new row extends both. For a ruff, the 3 of hearts
// that a 4 of hearts could still beat is withheld from an empty trick but spent on 5 points; the
// big joker, or any trump in last seat, is spent even on an empty trick.
std::vector<Choice> choices() {
    return {
        // An opponent is winning.
        {"a doubtful ruff of an empty trick", {.hand = "9c 8d 3h", .plays = {"4s"}, .unseen = "4h As"}, "8d", "8d"},
        {"a doubtful ruff of a trick holding 5 points", {.hand = "9c 8d 3h", .plays = {"5s"}, .unseen = "4h As"},
         "3h", "3h"},
        {"a doubtful ruff of a trick holding 10 points", {.hand = "9c 8d 3h", .plays = {"Ks"}, .unseen = "4h As"},
         "3h", "3h"},
        {"a sure ruff of an empty trick", {.hand = "9c 8d bj", .plays = {"4s"}, .unseen = "4h As"}, "bj", "bj"},
        {"the last seat ruffs an empty trick",
         {.hand = "9c 8d 3h", .plays = {"4s", "6s", "7s"}, .unseen = "4h As"},
         "3h",
         "3h"},
        {"a winning card of the led suit", {.hand = "6s 9s 3c", .plays = {"4s"}, .unseen = "As"}, "6s", "6s"},
        {"no winning follow", {.hand = "6s 9s 3c", .plays = {"Ks"}, .unseen = "As"}, "6s", "6s"},
        {"a doubtful winning pair of the led suit in an empty trick",
         {.hand = "6s 6s 9s 3c", .plays = {"4s 4s"}, .unseen = "As As"},
         "6s 6s",
         "6s 6s"},
        // The partner is winning.
        {"last, the partner winning: the king handed over", {.hand = "3s Ks 9c", .plays = {"4s", "As", "6s"}}, "Ks",
         "Ks"},
        {"the partner's queen cannot be beaten", {.hand = "Ks 3s 9c", .plays = {"Qs", "4s"}, .unseen = "3h"}, "Ks",
         "Ks"},
        {"the partner's queen safe from the void last opponent",
         {.hand = "Ks 3s 9c", .plays = {"Qs", "4s"}, .unseen = "As 3c", .voids = {{1, kSpades}}},
         "Ks",
         "Ks"},
        {"the partner's queen beatable, 10 points: the hard level overtakes with its king",
         {.hand = "Ks 3s 9c", .plays = {"Qs", "Ts"}, .unseen = "As"},
         "3s",
         "Ks"},
        {"the partner's queen beatable, 5 points: nobody overtakes",
         {.hand = "Ks 3s 9c", .plays = {"Qs", "5s"}, .unseen = "As"},
         "3s",
         "3s"},
        {"the partner's queen beatable, 10 points, a doubtful trump to overtake with",
         {.hand = "3h 9c 8d", .plays = {"Qs", "Ts"}, .unseen = "As 4h"},
         "8d",
         "8d"},
        {"the partner's queen beatable, 10 points, a sure trump to overtake with",
         {.hand = "bj 9c 8d", .plays = {"Qs", "Ts"}, .unseen = "As 4h"},
         "8d",
         "bj"},
    };
}

// The two levels part in just two rows, both with the partner's queen beatable and 10 points in
// the trick. There the hard level overtakes, with the king although an ace is unseen, or with the
// big joker. It does not do so for 5 points, nor with a 3 of hearts that may itself be beaten.
TEST(ShengjiBotFollowNormalAndHard, RuffsTakesAndHelps) {
    for (const Choice& c : choices()) {
        SCOPED_TRACE(c.what);
        const ShengjiGame game = testing::buildSpot(c.spot);
        int draws = 0;
        EXPECT_EQ(sortedCards(bot::follow(game, Difficulty::normal, counting(0, draws))), sortedCodes(c.normal))
            << "normal";
        EXPECT_EQ(sortedCards(bot::follow(game, Difficulty::hard, counting(0, draws))), sortedCodes(c.hard))
            << "hard";
        // One counter serves both calls, so a draw at either level would show up here.
        EXPECT_EQ(draws, 0) << "nothing drawn above the easy level";
    }
}

TEST(ShengjiBotFollowSeeded, TheSameDecisionsAsTheLiveFollow) {
    std::vector<ShengjiGame> games;
    for (const Choice& c : choices()) games.push_back(testing::buildSpot(c.spot));
    // Adds positions reached by actual play, spread over the deal: seed 1 asks for no cards played
    // yet and seed 24 for at least 4 × 23 = 92. Requiring a non-empty trick makes sure that there
    // is a lead to answer.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        games.push_back(testing::reached(seed, [seed](const ShengjiGame& g) {
            return g.phase == ShengjiGame::Phase::playing && !g.plays.empty() && g.playedCards.size() >= 4 * (seed - 1);
        }));
    }
    // The index also seeds the generator and the redeal, so inserting a row into the choices
    // changes the random values used for every position after it.
    for (std::size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        const ShengjiGame& game = games[i];
        int draws = 0;
        SeededGenerator generator(1000 + i);
        // A copy of the starting state. Comparing it afterwards reveals a draw even if that draw
        // had no effect on the cards chosen.
        const SeededGenerator untouched = generator;
        EXPECT_EQ(bot::followSeeded(game, Difficulty::hard, generator),
                  bot::follow(game, Difficulty::hard, counting(0, draws)));
        EXPECT_EQ(generator.state, untouched.state) << "nothing drawn at the hard level";
        // What the follower cannot see does not change its follow.
        for (const Difficulty difficulty : {Difficulty::normal, Difficulty::hard}) {
            // The redeal keeps what the seat on turn can see and changes the rest. Both calls get
            // the same word, so a difference could only come from cards the follower has no right
            // to use.
            EXPECT_EQ(bot::follow(redealtUnseen(game, game.turn, i), difficulty, counting(0, draws)),
                      bot::follow(game, difficulty, counting(0, draws)));
        }

        // At the easy level the one draw comes from the generator passed in.
        SeededGenerator copy = generator;
        int liveDraws = 0;
        // The copy is captured by reference so that its state after the live follow can be read
        // below. It starts level with the generator, which the hard follow left unmoved.
        const RandomSource replay = [&copy, &liveDraws]() {
            ++liveDraws;
            return copy.next();
        };
        const std::vector<Card> live = bot::follow(game, Difficulty::easy, replay);
        EXPECT_EQ(bot::followSeeded(game, Difficulty::easy, generator), live);
        EXPECT_EQ(generator.state, copy.state) << "as many draws as the live follow";
        // The first check guards the second: a lead of mixed classes has no context, and the
        // helper would abort on it. Such a position counts as having no winning follow.
        const bool wins = bot::FollowContext::init(game).has_value() &&
                          contextOf(game).followToWin(false).has_value();
        // The easy level draws exactly once when some play could take the trick and not at all
        // otherwise, whatever it then decides.
        EXPECT_EQ(liveDraws, wins ? 1 : 0);
    }
}

}  // namespace zv::shengji::shengji_bot_follow_test
