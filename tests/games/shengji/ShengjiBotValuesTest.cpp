// The computer player's knobs and card values, its declarations and the trump
// it names, and the bottom it buries.

#include "games/shengji/ShengjiBot.h"

#include "ShengjiGameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace zv::shengji::shengji_bot_values_test {

using namespace ShengjiBot;
using testing::cards;
using DeclKind = ShengjiGame::DeclKind;
using Declaration = ShengjiGame::Declaration;
using Phase = ShengjiGame::Phase;

// A random source that answers chosen draws and counts the words taken. A
// draw r in [0, 1) is the low 53 bits of a word times 2^-53, so the word of r
// is r × 2^53. Past the chosen draws it answers draws just below 1.
struct ChosenDraws {
    // Draws are answered front to back, one for each call of the source, so a row lists them in
    // the order the options are tried.
    std::vector<double> draws;
    // This keeps counting after the chosen draws run out, so a test can tell one draw too many
    // from a draw that happened and failed.
    std::size_t taken = 0;

    // The lambda holds a pointer to this object, so the object must outlive the source and must
    // not be moved while the source is in use. Calling it on a temporary inside a function call's
    // arguments works, because the temporary lives until that full expression ends.
    RandomSource source() {
        return [this]() -> std::uint64_t {
            // The filler 0.999999 lies above the highest chance tested here, 0.9, so an unplanned
            // draw fails its chance test instead of producing a declaration by accident. It still
            // shows up in the count.
            const double r = taken < draws.size() ? draws[taken] : 0.999999;
            ++taken;
            // Scaling by a power of two is exact, and the cast then drops whatever lies below
            // 2^-53. A draw of 0.5 becomes the word 2^52 and reads back as 0.5. A small draw such
            // as 0.0399 may come back lower by less than 2^-53, far less than the 0.0001 gap the
            // chance tests leave around their limits.
            return static_cast<std::uint64_t>(std::ldexp(r, 53));
        };
    }
};

// Both lists hold the same cards, in any order.
bool sameCards(std::vector<Card> a, std::vector<Card> b) {
    // The parameters are copies, so sorting them leaves the caller's order alone. Equal cards end
    // up side by side and the comparison then counts copies too: a pair against a single card of
    // the same kind is a difference.
    const auto byId = [](const Card& x, const Card& y) { return x.id() < y.id(); };
    std::sort(a.begin(), a.end(), byId);
    std::sort(b.begin(), b.end(), byId);
    return a == b;
}

// --- Knobs -----------------------------------------------------------------------

TEST(ShengjiBotKnobs, EveryKnobTakesTheDefaultItsCallerPasses) {
    const struct {
        const char* name;
        double fallback;
    } knobs[] = {
        {"kPower", 0.3},  {"kTrump", 100}, {"kPoint", 0},    {"kAce", 20},      {"kShort", 3},
        {"kPair", 0},     {"takeMin", 10}, {"ruffMin", 5},   {"helpMin", 10},   {"p1", 0},
        {"trumpDraw", 10}, {"pairFirst", 1}, {"pairLow", 14}, {"leadShort", 1}, {"searchZ", 1.2},
    };
    // The comparisons are exact on purpose of the contract: with no entry in the table the
    // fallback must come back untouched, without rounding or clamping. The two further defaults,
    // one of them negative, show that nothing is remembered from the first lookup of a name.
    for (const auto& knob : knobs) {
        SCOPED_TRACE(knob.name);
        EXPECT_EQ(weight(knob.name, knob.fallback), knob.fallback);
        // Another caller with another default for the same name gets its own.
        EXPECT_EQ(weight(knob.name, 7.25), 7.25);
        EXPECT_EQ(weight(knob.name, -3.5), -3.5);
    }
    EXPECT_EQ(weight("noSuchKnob", 42.5), 42.5);
    EXPECT_EQ(weight("P1", 0.75), 0.75) << "names are case-sensitive, and the table is empty anyway";
}

TEST(ShengjiBotKnobs, CountsTruncateTowardZeroAndSwitchesAreOnAboveZero) {
    // The switch looks at the value itself and not at the truncated count: 0.5 and 0.0001 give the
    // count 0 and are still on. Truncation differs from rounding down for negative values, so -3.7
    // gives -3 and -0.5 gives 0. Unknown names follow the same two rules.
    const struct {
        double fallback;
        std::int64_t count;
        bool on;
    } cases[] = {
        {10, 10, true},   {10.9, 10, true}, {5.0001, 5, true}, {0.5, 0, true},      {0, 0, false},
        {-0.5, 0, false}, {-3.7, -3, false}, {14, 14, true},    {0.0001, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fallback);
        EXPECT_EQ(weightCount("takeMin", c.fallback), c.count);
        EXPECT_EQ(weightCount("noSuchCount", c.fallback), c.count);
        EXPECT_EQ(weightOn("p1", c.fallback), c.on);
        EXPECT_EQ(weightOn("noSuchSwitch", c.fallback), c.on);
    }
}

TEST(ShengjiBotKnobs, TheBuryRecordHoldsTheSixDefaults) {
    // The record can be built from its member defaults or from the knobs, and the two must stay
    // equal. Other tests here pass a default-built record where the bury choice reads the knobs,
    // so changing a default in one place alone breaks them.
    for (const BuryWeights& w : {BuryWeights{}, BuryWeights::fromKnobs()}) {
        EXPECT_EQ(w.kPower, 0.3);
        EXPECT_EQ(w.kTrump, 100);
        EXPECT_EQ(w.kPoint, 0);
        EXPECT_EQ(w.kAce, 20);
        EXPECT_EQ(w.kShort, 3);
        EXPECT_EQ(w.kPair, 0);
    }
    EXPECT_EQ(BuryWeights::fromKnobs(), BuryWeights{});
}

// --- Card values -------------------------------------------------------------------

TEST(ShengjiBotPlainCounts, CountsTheNonTrumpCardsOfEachSuit) {
    const struct {
        const char* what;
        SJRules rules;
        std::string hand;
        // Each copy counts, so the two 9 of diamonds in the first row make 2. In that row the 2 of
        // spades is a level card, which leaves the 3 and 4 of spades, and the hearts are trumps,
        // which leaves 0 for their suit.
        PlainCounts expected;  // clubs, diamonds, hearts, spades
    } cases[] = {
        {"level cards, jokers and the trump suit are not counted", {2, Suit::hearts},
         "2s 3s 4s Ah 5h 7c bj sj 9d 9d", {1, 2, 0, 2}},
        {"the level card of spades and two other spades make 2 plain spades", {7, Suit::hearts}, "7s 3s 4s",
         {0, 0, 0, 2}},
        {"without a trump suit every suit is plain; the jokers carry clubs but are trump", {7, std::nullopt},
         "7h 3h sj bj 4c 7c", {1, 0, 1, 0}},
        {"an empty hand", {2, Suit::spades}, "", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hand = cards(c.hand);
        EXPECT_EQ(plainCounts(hand, c.rules), c.expected);
    }
}

TEST(ShengjiBotKeepValue, TheWorkedValuesWithTheDefaultWeights) {
    // Level 2, hearts trump, five non-trump spades.
    const SJRules rules{2, Suit::hearts};
    // The 3, ace, 4, 7 and 8 of spades are the five plain spades behind the count below. The king
    // of hearts, the joker and the level 2 of hearts are trumps and add nothing to the counts.
    const auto hand = cards("3s As 4s 7s 8s Kh bj 2h");
    const PlainCounts counts{0, 0, 0, 5};
    const struct {
        const char* card;
        double expected;
    } cases[] = {
        {"3s", 15.6},   // 0.3 × 2 + 3 × 5
        {"As", 38.9},   // 0.3 × 13 + 20 + 15
        {"Kh", 115.6},  // 0.3 × 12 + 12 + 100
        {"bj", 122.1},  // 0.3 × 17 + 17 + 100
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        // Products of 0.3 have no exact binary form, so the sums are compared with a tolerance. A
        // trump's order goes in twice, once scaled by kPower and once in full on top of kTrump,
        // while a plain card has the scaled order plus kShort times the count of its suit.
        EXPECT_NEAR(keepValue(testing::card(c.card), rules, BuryWeights{}, counts, hand), c.expected, 1e-9);
    }
}

TEST(ShengjiBotKeepValue, EachTermAppliesToTheCardsItNames) {
    // Weights that keep every term apart: kPower 0.5, kTrump 100, kPoint 7,
    // kAce 20, kShort 3, kPair 1000.
    const BuryWeights w{0.5, 100, 7, 20, 3, 1000};
    // Orders behind the expected sums: a rank above the level moves down by one to close the gap,
    // a rank below it keeps its number. At level 2 a king is 12, at level 14 it is 13. A level
    // card is 14, the level card of the trump suit 15, the jokers 16 and 17. Without a trump suit
    // there is no 15 for a level card, so the jokers drop to 15 and 16.
    const struct {
        const char* what;
        SJRules rules;
        std::string hand;
        PlainCounts counts;
        const char* card;
        // Written out as a sum so that a wrong term can be recognised by its size. The 3 of hearts
        // held twice is 1 for the scaled order, 2 for the order, 100 for trump and 1000 for the
        // pair, 1103 in all.
        double expected;
    } cases[] = {
        // Level 2, hearts trump; plain: three spades, one diamond.
        {"a trump-suit 5 gets the trump term and kPoint", {2, Suit::hearts}, "5h Th Kh 3h 3h 2s 3s 4s 9s sj bj 7d",
         {0, 1, 0, 3}, "5h", 0.5 * 4 + 4 + 100 + 7},
        {"a trump-suit 10 too", {2, Suit::hearts}, "5h Th Kh 3h 3h 2s 3s 4s 9s sj bj 7d", {0, 1, 0, 3}, "Th",
         0.5 * 9 + 9 + 100 + 7},
        {"a trump-suit K too", {2, Suit::hearts}, "5h Th Kh 3h 3h 2s 3s 4s 9s sj bj 7d", {0, 1, 0, 3}, "Kh",
         0.5 * 12 + 12 + 100 + 7},
        {"a trump held twice gets kPair", {2, Suit::hearts}, "5h Th Kh 3h 3h 2s 3s 4s 9s sj bj 7d", {0, 1, 0, 3},
         "3h", 0.5 * 2 + 2 + 100 + 1000},
        {"a level card of a plain suit is trump: no kShort for its suit", {2, Suit::hearts},
         "5h Th Kh 3h 3h 2s 3s 4s 9s sj bj 7d", {0, 1, 0, 3}, "2s", 0.5 * 14 + 14 + 100},
        {"a plain card held once: kShort × its suit's count, no kPair", {2, Suit::hearts},
         "5h Th Kh 3h 3h 2s 3s 4s 9s sj bj 7d", {0, 1, 0, 3}, "3s", 0.5 * 2 + 3 * 3},
        {"another plain suit takes its own count", {2, Suit::hearts}, "5h Th Kh 3h 3h 2s 3s 4s 9s sj bj 7d",
         {0, 1, 0, 3}, "7d", 0.5 * 6 + 3 * 1},
        {"the small joker: trump, never kPoint or kAce", {2, Suit::hearts}, "5h Th Kh 3h 3h 2s 3s 4s 9s sj bj 7d",
         {0, 1, 0, 3}, "sj", 0.5 * 16 + 16 + 100},
        {"the big joker", {2, Suit::hearts}, "5h Th Kh 3h 3h 2s 3s 4s 9s sj bj 7d", {0, 1, 0, 3}, "bj",
         0.5 * 17 + 17 + 100},
        // Level 14, hearts trump; plain: two spades.
        {"a level ace of a plain suit gets the trump term and kAce", {14, Suit::hearts}, "As Ah Ah Ks 3s",
         {0, 0, 0, 2}, "As", 0.5 * 14 + 14 + 100 + 20},
        {"the trump-suit level ace held twice", {14, Suit::hearts}, "As Ah Ah Ks 3s", {0, 0, 0, 2}, "Ah",
         0.5 * 15 + 15 + 100 + 20 + 1000},
        {"a plain K at level 14", {14, Suit::hearts}, "As Ah Ah Ks 3s", {0, 0, 0, 2}, "Ks", 0.5 * 13 + 7 + 3 * 2},
        // Level 5, spades trump; plain: three diamonds.
        {"a level 5 of a plain suit gets the trump term and kPoint", {5, Suit::spades}, "5d 5s Ts Td 9d 9d",
         {0, 3, 0, 0}, "5d", 0.5 * 14 + 14 + 100 + 7},
        {"the trump-suit level 5", {5, Suit::spades}, "5d 5s Ts Td 9d 9d", {0, 3, 0, 0}, "5s",
         0.5 * 15 + 15 + 100 + 7},
        {"a plain 10: kPoint and kShort", {5, Suit::spades}, "5d 5s Ts Td 9d 9d", {0, 3, 0, 0}, "Td",
         0.5 * 9 + 7 + 3 * 3},
        {"a plain card held twice gets kPair", {5, Suit::spades}, "5d 5s Ts Td 9d 9d", {0, 3, 0, 0}, "9d",
         0.5 * 8 + 3 * 3 + 1000},
        // Level 2, no trump suit; plain: three hearts.
        {"no trump suit: a heart is plain", {2, std::nullopt}, "3h 3h 4h sj bj 2d", {0, 0, 3, 0}, "4h",
         0.5 * 3 + 3 * 3},
        {"no trump suit: the small joker is 15", {2, std::nullopt}, "3h 3h 4h sj bj 2d", {0, 0, 3, 0}, "sj",
         0.5 * 15 + 15 + 100},
        {"no trump suit: the big joker is 16", {2, std::nullopt}, "3h 3h 4h sj bj 2d", {0, 0, 3, 0}, "bj",
         0.5 * 16 + 16 + 100},
        {"no trump suit: a level card is 14", {2, std::nullopt}, "3h 3h 4h sj bj 2d", {0, 0, 3, 0}, "2d",
         0.5 * 14 + 14 + 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hand = cards(c.hand);
        // The counts in the row feed the kShort term, so they are checked against the hand first.
        // If this fails, the value below was computed from a wrong premise and its result says
        // nothing about keepValue itself.
        EXPECT_EQ(plainCounts(hand, c.rules), c.counts) << "the case's counts";
        EXPECT_NEAR(keepValue(testing::card(c.card), c.rules, w, c.counts, hand), c.expected, 1e-9);
    }
}

TEST(ShengjiBotKeepValue, ReadsTheCountsItIsGiven) {
    // A plain suit absent from the counts counts 0; the counts given decide,
    // not the hand.
    const SJRules rules{2, Suit::hearts};
    // The hand has three plain spades, yet the counts passed below say 0 and then 7. The 9s in the
    // other suits expose a wrong index: reading one of them would give 0.6 + 27 instead of 0.6 +
    // 21.
    const auto hand = cards("3s 4s 5s");
    EXPECT_NEAR(keepValue(testing::card("3s"), rules, BuryWeights{}, PlainCounts{0, 0, 0, 0}, hand), 0.6, 1e-9);
    EXPECT_NEAR(keepValue(testing::card("3s"), rules, BuryWeights{}, PlainCounts{9, 9, 9, 7}, hand), 0.6 + 21, 1e-9);
}

TEST(ShengjiBotSortCards, StableBySizeEitherWay) {
    // Sorting happens in place, so each case needs a fresh list. The sizes are 2, 1, 3, 1, 2 and
    // 0, which puts a tie at size 1 and another at size 2.
    const auto groups = [] {
        return std::vector<std::vector<Card>>{cards("9s 3s"), cards("Kh"), cards("4d 4d 8d"), cards("2c"),
                                              cards("Jc Tc"), cards("")};
    };
    // The longest-first result is not the shortest-first one reversed. Groups of equal size keep
    // their input order both ways: the king of hearts stays before the 2 of clubs, and the 9 and 3
    // of spades before the jack and 10 of clubs.
    const struct {
        bool shortestFirst;
        std::vector<std::string> expected;
    } cases[] = {
        {true, {"", "Kh", "2c", "9s 3s", "Jc Tc", "4d 4d 8d"}},
        {false, {"4d 4d 8d", "9s 3s", "Jc Tc", "Kh", "2c", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shortestFirst);
        auto list = groups();
        sortCards(list, c.shortestFirst);
        ASSERT_EQ(list.size(), c.expected.size());
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], cards(c.expected[i])) << "group " << i;
    }
    std::vector<std::vector<Card>> none;
    sortCards(none, true);
    EXPECT_TRUE(none.empty());
}

// --- Declaring -----------------------------------------------------------------------

Declaration decl(std::int64_t seat, DeclKind kind, std::optional<Suit> suit = std::nullopt) {
    // The joker kinds leave the suit empty; the pair and single kinds name the suit of the level
    // cards shown.
    return Declaration{seat, kind, suit};
}

// Level 7, the seat holding `hand`, `dealt` cards dealt, and a standing
// declaration when given.
ShengjiGame declaringAt(Phase phase, std::int64_t dealt, std::int64_t seat, std::string_view hand,
                        std::optional<Declaration> standing = std::nullopt,
                        std::optional<std::int64_t> declaredAt = std::nullopt) {
    ShengjiGame game;
    game.teamLevel = {7, 7};
    game.level = 7;
    game.phase = phase;
    game.dealt = dealt;
    // The hand is set as given, without any check against `dealt`: a row may say 100 cards are
    // dealt while the seat holds four. The rules tested here need the number itself and the cards
    // in hand, not a match between them.
    game.hands[static_cast<std::size_t>(seat)] = cards(hand);
    // The other seats hold cards that offer nothing.
    for (std::int64_t s = 0; s < 4; ++s)
        if (s != seat) game.hands[static_cast<std::size_t>(s)] = cards("3d 4d 5d");
    game.declaration = standing;
    game.declaredAt = declaredAt;
    // A standing declaration also fixes the trump suit, as the position would have it in play. A
    // row can therefore ask about a suit that is trump already: a seat with its own single in
    // hearts is still expected to declare the pair, its 3 and 4 of hearts passing the count test
    // although hearts are trump.
    if (standing) game.trump = standing->suit;
    return game;
}

// One row: a position, the draws to answer, and the outcome in both the declaration and the number
// of draws. The second number matters because a refusal before any draw and a failed draw both
// give no declaration. Rows expecting a refusal often hold draws of 0, which would pass any
// chance, so a missing test shows as a declaration.
struct DeclarationCase {
    const char* what;
    Phase phase;
    std::int64_t dealt;
    std::int64_t seat;
    std::string hand;
    std::optional<Declaration> standing;
    // The value `dealt` had when the standing declaration was made; the wait while dealing is
    // measured from it.
    std::optional<std::int64_t> declaredAt;
    Difficulty difficulty;
    std::vector<double> draws;
    std::optional<Declaration> expected;
    std::size_t drawsTaken;
};

void checkDeclarations(std::span<const DeclarationCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShengjiGame game = declaringAt(c.phase, c.dealt, c.seat, c.hand, c.standing, c.declaredAt);
        // A new source for each row keeps the count and the position in the draws from carrying
        // over. It has a name because the count is read after the call.
        ChosenDraws random{c.draws};
        EXPECT_EQ(chooseDeclaration(game, c.seat, c.difficulty, random.source()), c.expected);
        EXPECT_EQ(random.taken, c.drawsTaken) << "draws taken";
        // This guards the row as well as the choice: an expected declaration that the game would
        // not offer in this position is reported here even when chooseDeclaration agrees with it.
        if (c.expected) {
            const auto legal = game.legalDeclarations(c.seat);
            EXPECT_NE(std::find(legal.begin(), legal.end(), *c.expected), legal.end()) << "one of the offered";
        }
    }
}

// Both joker pairs and a pair of level hearts with three plain hearts.
constexpr const char* kStrong = "bj bj sj sj 7h 7h 3h 4h 5h";

TEST(ShengjiBotDeclare, WhenItMayDeclareAtAll) {
    const auto d = Phase::dealing;
    const auto w = Phase::declaring;
    const auto N = Difficulty::normal;
    // These rules are settled before a draw is taken, so a blocked row expects 0 draws even with
    // draws of 0 waiting. Partners sit two seats apart. Both limits are inclusive: 40 cards are
    // enough where 39 are not, and after a declaration at 50 the seat waits at 63 and may act at
    // 64, a distance of 14.
    const DeclarationCase cases[] = {
        {"39 cards dealt: nothing, however strong", d, 39, 0, kStrong, {}, {}, N, {0, 0, 0, 0}, {}, 0},
        {"40 cards dealt", d, 40, 0, kStrong, {}, {}, N, {0}, decl(0, DeclKind::bigJokers), 1},
        {"the 40-card rule does not hold in the declaring phase", w, 39, 0, kStrong, {}, {}, N, {0},
         decl(0, DeclKind::bigJokers), 1},
        {"a partner's single blocks even the joker pairs", w, 100, 0, kStrong, decl(2, DeclKind::single, Suit::clubs),
         90, N, {0, 0, 0, 0}, {}, 0},
        {"a partner's pair blocks the joker pairs", w, 100, 0, kStrong, decl(2, DeclKind::pair, Suit::clubs), 90, N,
         {0, 0, 0, 0}, {}, 0},
        {"an opponent's single does not", w, 100, 0, kStrong, decl(1, DeclKind::single, Suit::clubs), 90, N, {0},
         decl(0, DeclKind::bigJokers), 1},
        {"an opponent's pair does not", w, 100, 0, kStrong, decl(3, DeclKind::pair, Suit::clubs), 90, N, {0},
         decl(0, DeclKind::bigJokers), 1},
        {"seat 3's partner is seat 1", w, 100, 3, kStrong, decl(1, DeclKind::single, Suit::clubs), 90, N,
         {0, 0, 0, 0}, {}, 0},
        {"seat 2 is seat 3's opponent", w, 100, 3, kStrong, decl(2, DeclKind::single, Suit::clubs), 90, N, {0},
         decl(3, DeclKind::bigJokers), 1},
        {"its own single does not block: the pair of its suit", w, 100, 0, "7h 7h 3h 4h",
         decl(0, DeclKind::single, Suit::hearts), 90, N, {0.5}, decl(0, DeclKind::pair, Suit::hearts), 1},
        {"dealing, 13 cards after a declaration at 50: it waits", d, 63, 0, kStrong,
         decl(1, DeclKind::single, Suit::clubs), 50, N, {0, 0, 0, 0}, {}, 0},
        {"dealing, 14 cards after a declaration at 50", d, 64, 0, kStrong, decl(1, DeclKind::single, Suit::clubs),
         50, N, {0}, decl(0, DeclKind::bigJokers), 1},
        {"the wait does not hold in the declaring phase", w, 100, 0, kStrong, decl(1, DeclKind::single, Suit::clubs),
         95, N, {0}, decl(0, DeclKind::bigJokers), 1},
        {"a single is never offered over an opponent's single", w, 100, 0, "7h 3h 4h 5h",
         decl(1, DeclKind::single, Suit::clubs), 90, N, {0, 0}, {}, 0},
        {"no options: nothing drawn", w, 100, 0, "3c 4c 5c Ah Kh", {}, {}, N, {0, 0}, {}, 0},
    };
    checkDeclarations(cases);
}

TEST(ShengjiBotDeclare, CountTestsComeBeforeAnyDraw) {
    const auto d = Phase::dealing;
    const auto w = Phase::declaring;
    const auto N = Difficulty::normal;
    // The minimums are three jokers in total for a joker pair, two plain cards of the suit for a
    // level pair and three for a single. An option below its minimum takes no draw. With 7h 7h 3h
    // 4h the draw 0.8 fails the pair's 0.7, and the single then has two plain hearts instead of
    // three, so the count of draws stays at 1.
    const DeclarationCase cases[] = {
        {"two big jokers alone never declare", w, 100, 0, "bj bj 3c 4c", {}, {}, N, {0, 0}, {}, 0},
        {"two small jokers alone never declare", w, 100, 0, "sj sj 3c", {}, {}, N, {0, 0}, {}, 0},
        {"two big jokers and a small one: three jokers", w, 100, 0, "bj bj sj 3c", {}, {}, N, {0},
         decl(0, DeclKind::bigJokers), 1},
        {"two small jokers and a big one: three jokers", w, 100, 0, "sj sj bj 3c", {}, {}, N, {0},
         decl(0, DeclKind::smallJokers), 1},
        {"a level pair with one plain card of its suit", w, 100, 0, "7h 7h 3h", {}, {}, N, {0, 0}, {}, 0},
        {"a level pair with two plain cards of its suit", w, 100, 0, "7h 7h 3h 4h", {}, {}, N, {0.5},
         decl(0, DeclKind::pair, Suit::hearts), 1},
        {"a failed pair draw, then the single needs three plain cards", w, 100, 0, "7h 7h 3h 4h", {}, {}, N,
         {0.8, 0}, {}, 1},
        {"the level card of spades and two other spades: 2 plain spades", w, 100, 0, "7s 3s 4s", {}, {}, N, {0, 0},
         {}, 0},
        {"the level card of spades and three other spades", w, 100, 0, "7s 3s 4s 5s", {}, {}, N, {0.5},
         decl(0, DeclKind::single, Suit::spades), 1},
        {"a level pair and one plain spade: no pair", w, 100, 0, "7s 7s 7c 3s", {}, {}, N, {0, 0}, {}, 0},
        {"jokers carry clubs but are no plain clubs", w, 100, 0, "7c sj bj 3c 4c", {}, {}, N, {0, 0}, {}, 0},
        {"a single whose count fails is passed without a draw", d, 60, 0, "7c 3c 7h 3h 4h 5h", {}, {}, N, {0.01},
         decl(0, DeclKind::single, Suit::hearts), 1},
        {"singles in the offered order: clubs first", d, 60, 0, "7c 3c 4c 5c 7h 3h 4h 5h", {}, {}, N, {0.01},
         decl(0, DeclKind::single, Suit::clubs), 1},
        {"then hearts", d, 60, 0, "7c 3c 4c 5c 7h 3h 4h 5h", {}, {}, N, {0.5, 0.01},
         decl(0, DeclKind::single, Suit::hearts), 2},
        {"pairs in the offered order: clubs first", w, 100, 0, "7c 7c 3c 4c 7d 7d 3d 4d", {}, {}, N, {0.5},
         decl(0, DeclKind::pair, Suit::clubs), 1},
        {"then diamonds", w, 100, 0, "7c 7c 3c 4c 7d 7d 3d 4d", {}, {}, N, {0.8, 0.5},
         decl(0, DeclKind::pair, Suit::diamonds), 2},
    };
    checkDeclarations(cases);
}

TEST(ShengjiBotDeclare, StrongestKindFirst) {
    const auto w = Phase::declaring;
    const auto N = Difficulty::normal;
    // Every option that passes its count test takes one draw of its own, and the first success
    // ends the search. For the strong hand 0.5 fails the big jokers at 0.12, the next 0.5 fails
    // the small jokers, 0.8 fails the pair at 0.7 and 0.85 passes the single at 0.9, four draws in
    // all. The order runs by kind before suit, so a pair of spades is tried ahead of a single
    // club.
    const DeclarationCase cases[] = {
        {"the big joker pair first", w, 100, 0, kStrong, {}, {}, N, {0.01}, decl(0, DeclKind::bigJokers), 1},
        {"then the small joker pair", w, 100, 0, kStrong, {}, {}, N, {0.5, 0.01}, decl(0, DeclKind::smallJokers), 2},
        {"then the pair", w, 100, 0, kStrong, {}, {}, N, {0.5, 0.5, 0.5}, decl(0, DeclKind::pair, Suit::hearts), 3},
        {"then the single", w, 100, 0, kStrong, {}, {}, N, {0.5, 0.5, 0.8, 0.85},
         decl(0, DeclKind::single, Suit::hearts), 4},
        {"nothing when every draw fails", w, 100, 0, kStrong, {}, {}, N, {0.5, 0.5, 0.8, 0.95}, {}, 4},
        {"a pair of another suit ranks above the single of the first suit", w, 100, 0, "7c 3c 4c 5c 7s 7s 3s 4s",
         {}, {}, N, {0.5}, decl(0, DeclKind::pair, Suit::spades), 1},
        {"and the single comes after the pair's draw", w, 100, 0, "7c 3c 4c 5c 7s 7s 3s 4s", {}, {}, N, {0.8, 0.5},
         decl(0, DeclKind::single, Suit::clubs), 2},
    };
    checkDeclarations(cases);
}

TEST(ShengjiBotDeclare, ChancesByKindPhaseAndLevel) {
    const auto d = Phase::dealing;
    const auto w = Phase::declaring;
    const auto E = Difficulty::easy;
    const auto N = Difficulty::normal;
    const auto H = Difficulty::hard;
    // Each of these three hands leaves exactly one option after the count tests, so a single draw
    // decides the row. The joker hand has one small joker and no level card, the pair hand has one
    // plain heart too few for a single, and the last hand has one level card with three plain
    // spades.
    const char* jokers = "bj bj sj 3c";
    const char* pair = "7h 7h 3h 4h";
    const char* single = "7s 3s 4s 5s";
    const auto big = decl(0, DeclKind::bigJokers);
    const auto hearts = decl(0, DeclKind::pair, Suit::hearts);
    const auto spades = decl(0, DeclKind::single, Suit::spades);
    // The draws sit 0.0001 either side of a limit. Twice p is 0.08 for easy and 0.24 for normal
    // and hard. In the declaring phase the limits for pairs and singles no longer depend on the
    // difficulty, while the joker limit stays at p; the joker draw of 0.5 would pass if the pair's
    // 0.7 were applied to it.
    const DeclarationCase cases[] = {
        // Jokers: r < p in both phases (p 0.04 easy, 0.12 normal and hard).
        {"jokers, easy, dealing, below p", d, 60, 0, jokers, {}, {}, E, {0.0399}, big, 1},
        {"jokers, easy, dealing, above p", d, 60, 0, jokers, {}, {}, E, {0.0401}, {}, 1},
        {"jokers, normal, dealing, below p", d, 60, 0, jokers, {}, {}, N, {0.1199}, big, 1},
        {"jokers, normal, dealing, above p", d, 60, 0, jokers, {}, {}, N, {0.1201}, {}, 1},
        {"jokers, hard, declaring, below p", w, 100, 0, jokers, {}, {}, H, {0.1199}, big, 1},
        {"jokers, hard, declaring, above p", w, 100, 0, jokers, {}, {}, H, {0.1201}, {}, 1},
        {"jokers, easy, declaring, above p", w, 100, 0, jokers, {}, {}, E, {0.0401}, {}, 1},
        {"jokers, declaring: p, not 0.7", w, 100, 0, jokers, {}, {}, N, {0.5}, {}, 1},
        // A pair: r < 2p while dealing, r < 0.7 while declaring.
        {"pair, easy, dealing, below 2p", d, 60, 0, pair, {}, {}, E, {0.0799}, hearts, 1},
        {"pair, easy, dealing, above 2p", d, 60, 0, pair, {}, {}, E, {0.0801}, {}, 1},
        {"pair, normal, dealing, below 2p", d, 60, 0, pair, {}, {}, N, {0.2399}, hearts, 1},
        {"pair, normal, dealing, above 2p", d, 60, 0, pair, {}, {}, N, {0.2401}, {}, 1},
        {"pair, hard, dealing, below 2p", d, 60, 0, pair, {}, {}, H, {0.2399}, hearts, 1},
        {"pair, easy, declaring, below 0.7", w, 100, 0, pair, {}, {}, E, {0.6999}, hearts, 1},
        {"pair, hard, declaring, above 0.7", w, 100, 0, pair, {}, {}, H, {0.7001}, {}, 1},
        // A single: r < p while dealing, r < 0.9 while declaring.
        {"single, easy, dealing, below p", d, 60, 0, single, {}, {}, E, {0.0399}, spades, 1},
        {"single, easy, dealing, above p", d, 60, 0, single, {}, {}, E, {0.0401}, {}, 1},
        {"single, normal, dealing, below p", d, 60, 0, single, {}, {}, N, {0.1199}, spades, 1},
        {"single, hard, dealing, above p", d, 60, 0, single, {}, {}, H, {0.1201}, {}, 1},
        {"single, easy, declaring, below 0.9", w, 100, 0, single, {}, {}, E, {0.8999}, spades, 1},
        {"single, normal, declaring, above 0.9", w, 100, 0, single, {}, {}, N, {0.9001}, {}, 1},
    };
    checkDeclarations(cases);
}

// --- Naming trump -------------------------------------------------------------------

TEST(ShengjiBotNameTrump, BestSuitByScoreAndNoTrumpOnlyWithFourJokers) {
    // Level 7; a plain card 1.6, +0.8 when Q, K or A; a level card of the suit 1.2.
    const struct {
        // Worked scores: five plain spades with Q, K and A and one level spade make 8.0 + 2.4 +
        // 1.2 = 11.6, and Q Q K K A makes 8.0 + 4.0 = 12.0, so with four jokers the limit lies
        // between them. The five hearts with two jacks tie the five clubs at 8.0 and lose by suit
        // order; a bonus for jacks would put hearts ahead.
        const char* what;
        std::string hand;
        std::optional<Suit> expected;
    } cases[] = {
        {"equal scores in clubs and spades: clubs", "3c 4c 5c 3s 4s 5s 2h", Suit::clubs},
        {"equal scores in diamonds and hearts: diamonds", "3h 4h 3d 4d 2c", Suit::diamonds},
        {"a level spade tips spades over clubs", "3c 4c 5c 3s 4s 5s 7s", Suit::spades},
        {"level cards count 1.2, not as plain cards", "7h 7h 3d 4d", Suit::diamonds},
        {"Q, K and A count 0.8 more", "Qh Kh Ah 3c 4c 5c 6c", Suit::hearts},
        {"a J counts as a plain card only", "Jh Jh 9h 9h Th 3c 4c 5c 6c 8c", Suit::clubs},
        {"the jokers carry clubs but do not count for them", "sj bj 3d", Suit::diamonds},
        {"nothing scores: clubs", "sj bj", Suit::clubs},
        {"three jokers and a low score still name a suit", "sj bj bj 3d", Suit::diamonds},
        {"four jokers and a best score of 11.6: no trump", "sj sj bj bj Qs Ks As 3s 4s 7s 3d", std::nullopt},
        {"four jokers and a best score of 12.0: the suit", "sj sj bj bj Qs Qs Ks Ks As 3d", Suit::spades},
        {"four jokers and nothing else: no trump", "sj sj bj bj", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShengjiGame game;
        game.teamLevel = {7, 7};
        game.level = 7;
        game.phase = Phase::choosingTrump;
        game.dealt = 100;
        game.bankerSeat = 2;
        game.fallbackSeat = 2;
        // The other seats would name clubs, spades and diamonds.
        game.hands = {cards("Ac Kc Qc 3c 4c 5c"), cards("As Ks Qs 3s 4s 6s"), cards(c.hand),
                      cards("Ad Kd Qd 3d 4d 5d")};
        // The choice takes neither a difficulty nor a random source, so a position has one answer
        // for all levels of play.
        EXPECT_EQ(chooseTrump(game, 2), c.expected);
    }
}

// --- Burying ----------------------------------------------------------------------------

// The banker `seat` in the kitty phase with `hand`; the other seats hold a
// few cards that do not matter.
ShengjiGame burying(std::int64_t level, std::optional<Suit> trump, std::int64_t seat, std::string_view hand) {
    ShengjiGame game;
    game.teamLevel = {level, level};
    game.level = level;
    game.trump = trump;
    // The bury choice is made in this phase, with the banker's hand already holding the bottom
    // cards. The size is not checked here: the tests with full hands assert 33 cards themselves,
    // and one case passes four.
    game.phase = Phase::kitty;
    game.dealt = 100;
    game.bankerSeat = seat;
    game.fallbackSeat = seat;
    game.dealStart = seat;
    game.turn = seat;
    // All seats are filled first and the banker's hand is then written over its filler. The filler
    // ignores what the banker holds, so the four hands together may contain more than two copies
    // of a card. Such a position suits choices made from the banker's hand alone, not the play of
    // a whole deal.
    for (std::int64_t s = 0; s < 4; ++s) game.hands[static_cast<std::size_t>(s)] = cards("3c 3d 4c 4d 5c 5d");
    game.hands[static_cast<std::size_t>(seat)] = cards(hand);
    return game;
}

// Level 2, hearts trump. Plain: 2 clubs, 5 diamonds (a pair of 4s, an ace),
// 10 spades; 16 trumps.
constexpr const char* kHandA =
    "9c 3c Ad 4d Kd 6d 4d 3s 5s 7s 8s 9s Ts Js Qs Ks As 2s 2c 3h 4h 5h 7h 8h Qh Kh Ah sj bj 2h 9h Th Jh";
// Level 2, hearts trump. Plain: 4 clubs (a pair of 3s), 4 diamonds; 25
// trumps. Every weight set buries the 8 plain cards.
constexpr const char* kHandC =
    "3c 3c 4c 6c 7d 8d 9d Jd 3h 3h 4h 4h 5h 5h 6h 6h 7h 7h 8h 8h 9h 9h Th Th Jh Jh Qh Qh Kh Kh Ah Ah 2s";

// Level 2, hearts trump. Weight set 4 buries the cards of set 1 in another
// order.
constexpr const char* kHandRepeat =
    "Kd Tc Ks Jh 2c 8s 5h 3c 7h 4h Th 9c 3h 5s 8d Ac 6h 7c As 2c 5c 9s 5h 7d 6h 3d Jd Kd 6s 4s Js Qc Qs";

// The weight sets of the bury candidates, in their order.
const std::array<BuryWeights, 7> kWeightSets{
    BuryWeights{0.3, 100, 0, 20, 3, 0},  BuryWeights{0.3, 100, 30, 20, 0.9, 8}, BuryWeights{0.3, 100, -8, 20, 3, 0},
    BuryWeights{0.3, 100, 0, 20, 8, 0},  BuryWeights{0.3, 100, 0, 20, 0, 8},    BuryWeights{0.3, 25, 0, 20, 6, 0},
    BuryWeights{1, 100, 0, 0, 3, 0},
};

TEST(ShengjiBotBury, TheEightCardsOfLowestValueLowestFirst) {
    // The values in the rows follow from the suit lengths. In the first hand two clubs make the 9
    // of clubs 0.3 × 8 + 3 × 2 = 8.4, while ten spades make even the 3 of spades 0.3 × 2 + 3 × 10
    // = 30.6. A short suit is thus buried before a long one, apart from its ace, which the 20 of
    // kAce lifts to 38.9.
    const struct {
        const char* what;
        std::string hand;
        BuryWeights weights;
        std::string expected;
    } cases[] = {
        // 3c 6.6, 9c 8.4, 4d 15.9, 6d 16.5, Kd 18.6, 3s 30.6, 5s 31.2; the
        // ace of diamonds (38.9) is kept although its suit is short.
        {"by value, not in hand or display order", kHandA, BuryWeights{}, "3c 9c 4d 4d 6d Kd 3s 5s"},
        // kPower 1, kAce 0: the ace of diamonds (28) goes before the 3 of spades (32).
        {"the weights given are used", kHandA, kWeightSets[6], "3c 9c 4d 4d 6d Kd Ad 3s"},
        // 3c = 3d = 6.6 and 7d = 7c = 7.8: equal values keep the hand order.
        // Four plain cards only: then the lowest trumps (the 3s and 4s of
        // hearts); the 2s and 2c are trumps (118.2), never plain.
        {"equal values keep the hand order; trumps only after every plain card",
         "7d 3c 7c 3d 2s 2c 4h 3h 3h 5h 6h 6h 7h 8h 9h Th Jh Qh Kh Ah 4h 5h 7h 8h 9h Th Jh Qh Kh Ah 2h 2h sj",
         BuryWeights{}, "3c 3d 7d 7c 3h 3h 4h 4h"},
        // 5d 4.2, 3c 6.6, 9c 8.4, Ah trump.
        {"a hand of 8 or fewer cards: all of them", "Ah 3c 9c 5d", BuryWeights{}, "5d 3c 9c Ah"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShengjiGame game = burying(2, Suit::hearts, 3, c.hand);
        // The lists are compared in order, so this checks the ranking by value and the handling of
        // ties, not just which cards go.
        EXPECT_EQ(buryByWeights(game, 3, c.weights), cards(c.expected));
    }
}

TEST(ShengjiBotBury, OneCandidatePerWeightSetWithoutRepeats) {
    // Level 2, hearts trump. Each candidate in its own set's value order.
    const struct {
        const char* what;
        std::string hand;
        // Example for the sixth set in the first hand, with kTrump 25 and kShort 6: the five
        // diamonds cost 30 for their suit, so the 7 of diamonds is 31.8 and the queen 33.3. The 7
        // of hearts is 0.3 × 6 + 6 + 25 = 32.8 and falls between them. Under the default weights
        // the same trump is over 100 and stays in hand.
        std::vector<std::string> expected;
    } cases[] = {
        {"seven sets, seven bottoms",
         "7d 7h 7d 2s Ah Js 2h 9s Ts 5c 8s Ac sj 3c Jh 2h 2s Ad 4c 9h 4s 8s 5d Qc As Qd Kc sj 8h 7c Tc Qs 3c",
         {
             "5d 7d 7d Qd 4s 8s 8s 9s",  // the default
             "Qd 4s 4c 9s 7c Js Qs Qc",  // points and pairs kept, suits voided less
             "5d 7d 7d Qd Ts 5c Tc Kc",  // points cheaper
             "5d 7d 7d Qd Ad 4s 8s 8s",  // short suits voided hard
             "4c 4s 5c 5d 7c 9s Ts Tc",  // no voiding, pairs kept; equal values in hand order
             "5d 7d 7d 7h Qd 8h 9h Jh",  // trumps protected less
             "5d 7d 7d Qd 4s Ad 3c 3c",  // by order value, aces unprotected
         }},
        {"set 4 buries set 1's cards in another order: dropped, the later ones keep their order",
         kHandRepeat,
         {
             "3d 7d 8d Jd Kd 3c Kd 5c",
             "3d 3c 7d 8d 7c Jd 9c 4s",
             "Kd Kd 5c Tc 3d 7d 8d 5s",
             "3c 3d 4s 5s 5c 6s 7c 7d",
             "3h 4h 5h 5h 6h 6h 7h 3d",
             "3d 3c 7d 8d 5c 7c Jd 9c",
         }},
        {"set 7 buries set 4's cards: dropped", kHandA,
         {
             "3c 9c 4d 4d 6d Kd 3s 5s",
             "3c 9c 6d 3s 7s 8s 9s Js",
             "3c 9c Kd 4d 4d 6d 5s Ts",
             "3c 9c 4d 4d 6d Kd Ad 3s",
             "3c 3s 5s 6d 7s 8s 9c 9s",
             "3c 9c 3h 4h 5h 4d 4d 6d",
         }},
        {"every set buries the 8 plain cards: one candidate", kHandC, {"3c 3c 4c 6c 7d 8d 9d Jd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShengjiGame game = burying(2, Suit::hearts, 1, c.hand);
        // A banker holds 33 cards here: 25 dealt and the 8 of the bottom. The check catches a
        // miscounted hand string before its candidates are compared.
        ASSERT_EQ(game.hands[1].size(), 33u);
        std::vector<std::vector<Card>> expected;
        for (const auto& codes : c.expected) expected.push_back(cards(codes));
        const auto list = buryCandidates(game, 1);
        EXPECT_EQ(list, expected);
        ASSERT_FALSE(list.empty());
        // The first weight set equals the default record, so the first candidate is the default
        // bottom. Dropping repeats must not disturb this, which holds because a repeat is dropped
        // in favour of the one listed earlier.
        EXPECT_EQ(list.front(), buryByWeights(game, 1, BuryWeights{}));
        EXPECT_EQ(list.front(), chooseBury(game, 1, Difficulty::normal, ChosenDraws{}.source()));
    }
}

TEST(ShengjiBotBury, TheSameCardsInAnotherOrderAreOneCandidate) {
    // The premise of the repeat above: sets 1 and 4 bury the same cards in
    // different orders (the kings of diamonds and the 3 of clubs tie at 21.6
    // under set 1 and stay in hand order).
    const ShengjiGame game = burying(2, Suit::hearts, 1, kHandRepeat);
    const auto first = buryByWeights(game, 1, kWeightSets[0]);
    // The array counts from 0, so index 3 is set 4. With kShort 8 the tie is gone: the kings of
    // diamonds are 3.6 + 8 × 6 = 51.6 and the 3 of clubs is 0.6 + 8 × 7 = 56.6, so both kings now
    // come before it.
    const auto fourth = buryByWeights(game, 1, kWeightSets[3]);
    EXPECT_EQ(first, cards("3d 7d 8d Jd Kd 3c Kd 5c"));
    EXPECT_EQ(fourth, cards("3d 7d 8d Jd Kd Kd 3c 5c"));
    std::vector<std::vector<Card>> list{first};
    // The order differs but the cards are the same, so the list must keep its one entry, in the
    // order it was first given.
    addBuryCandidate(fourth, game.rules(), list);
    EXPECT_EQ(list, std::vector<std::vector<Card>>{first});
}

TEST(ShengjiBotBury, CandidatesOverSeededDeals) {
    // Counts the deals with at least two candidates. Without it the loop could pass on deals where
    // all weight sets agree, and the order of the list would go untested.
    int several = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const ShengjiGame game =
            testing::reached(seed, [](const ShengjiGame& g) { return testing::inPhase(g, Phase::kitty); });
        const std::int64_t seat = *game.bankerSeat;
        ASSERT_EQ(game.hands[static_cast<std::size_t>(seat)].size(), 33u);
        // The expected list is rebuilt here from the weight table and a separate comparison,
        // without addBuryCandidate, so a mistake in that function cannot hide in both sides of the
        // check.
        std::vector<std::vector<Card>> expected;
        for (const BuryWeights& w : kWeightSets) {
            auto bottom = buryByWeights(game, seat, w);
            ASSERT_EQ(bottom.size(), 8u);
            const bool listed = std::any_of(expected.begin(), expected.end(),
                                            [&](const std::vector<Card>& x) { return sameCards(x, bottom); });
            // The first bottom of a repeated set of cards stays and the later one is dropped,
            // which keeps the candidates in weight-set order. The move comes after the comparison,
            // the last use of the bottom in this round.
            if (!listed) expected.push_back(std::move(bottom));
        }
        const auto list = buryCandidates(game, seat);
        EXPECT_EQ(list, expected);
        if (list.size() >= 2) ++several;
        ASSERT_FALSE(list.empty());
        const auto easy = chooseBury(game, seat, Difficulty::easy, ChosenDraws{}.source());
        EXPECT_EQ(list.front(), easy) << "candidate 0 is the easy answer";
        EXPECT_EQ(chooseBury(game, seat, Difficulty::normal, ChosenDraws{}.source()), easy);
        EXPECT_EQ(easy, buryByWeights(game, seat, BuryWeights::fromKnobs()));
        // Burying changes the game, so it is tried on a copy.
        ShengjiGame copy = game;
        EXPECT_TRUE(copy.bury(easy)) << "the deal accepts the bottom";
    }
    EXPECT_GT(several, 0) << "some deal gives more than one candidate";
}

TEST(ShengjiBotBury, AddsOnlyCardsNotListedYet) {
    const SJRules rules{2, Suit::hearts};
    std::vector<std::vector<Card>> list;
    addBuryCandidate(cards("9s 3c 3c Ah"), rules, list);
    addBuryCandidate(cards("4d 9s 3c"), rules, list);
    // The later rows all compare with this list, so the test stops here if it is not right. It
    // also shows that two bottoms sharing cards are both kept.
    ASSERT_EQ(list, (std::vector<std::vector<Card>>{cards("9s 3c 3c Ah"), cards("4d 9s 3c")}));

    // The comparison has to count copies. 9s 3c Ah has the same kinds of card as the first list
    // but one 3 of clubs less, and 9s 3c Ah Ah matches it in kinds and in size and differs just in
    // which card is doubled. Both are new candidates.
    const struct {
        const char* what;
        std::string cards;
        bool added;
    } cases[] = {
        {"the first list's cards in another order", "3c Ah 9s 3c", false},
        {"the second list's cards in another order", "3c 4d 9s", false},
        {"one copy fewer of a pair", "9s 3c Ah", true},
        {"the pair's other copy for another card", "9s 3c Ah Ah", true},
        {"one card more", "9s 3c 3c Ah 5d", true},
        {"another card", "9s 3c 3c Kh", true},
        {"the 2 of clubs for the 3 of clubs", "4d 9s 2c", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto copy = list;
        addBuryCandidate(cards(c.cards), rules, copy);
        if (!c.added) {
            EXPECT_EQ(copy, list);
            continue;
        }
        ASSERT_EQ(copy.size(), list.size() + 1);
        EXPECT_EQ(copy.back(), cards(c.cards)) << "appended in its own order";
        // An addition must go to the end and leave the earlier entries alone, since the first
        // position is the default bottom.
        EXPECT_EQ(std::vector(copy.begin(), copy.end() - 1), list) << "the listed ones unchanged";
    }
}

TEST(ShengjiBotBury, EasyAndNormalBuryTheDefaultBottomWithoutDrawing) {
    const ShengjiGame game = burying(2, Suit::hearts, 2, kHandA);
    for (const Difficulty difficulty : {Difficulty::easy, Difficulty::normal}) {
        SCOPED_TRACE(difficultyRaw(difficulty));
        ChosenDraws random;
        EXPECT_EQ(chooseBury(game, 2, difficulty, random.source()), cards("3c 9c 4d 4d 6d Kd 3s 5s"));
        // The count matters beyond speed: a draw taken here would shift all later answers of a
        // shared random source and change how a seeded game goes on.
        EXPECT_EQ(random.taken, 0u);
    }
}

TEST(ShengjiBotBury, HardWithOneCandidateBuriesTheDefaultWithoutSearch) {
    // The hand gives one candidate because its eight plain cards stay below the trumps under all
    // seven sets. The sixth set comes closest: the jack of diamonds is 0.3 × 10 + 6 × 4 = 27.0 and
    // the 3 of hearts 0.3 × 2 + 2 + 25 = 27.6.
    const ShengjiGame game = burying(2, Suit::hearts, 2, kHandC);
    ChosenDraws random;
    SearchReport report;
    EXPECT_EQ(chooseBury(game, 2, Difficulty::hard, random.source(), SearchOptions{}, &report),
              cards("3c 3c 4c 6c 7d 8d 9d Jd"));
    EXPECT_EQ(random.taken, 0u) << "no search draws";
    // With one candidate there is nothing to compare, so hard returns it directly: all three
    // counters of the report read 0, which tells this path from a search that ran and happened to
    // pick the default.
    EXPECT_EQ(report.attempts, 0);
    EXPECT_EQ(report.usable, 0);
    EXPECT_EQ(report.rollouts, 0);
}

}  // namespace zv::shengji::shengji_bot_values_test
