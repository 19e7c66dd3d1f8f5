/*
 * Checks Thirteen scoring from a single hand up to a whole table. The tests follow the way a score
 * builds up: thirteen cards are matched to a special hand, ordinary rows are tested for order and
 * given a row bonus, two hands meet in a duel, and the duels of a table are settled into net
 * points. Many tests are tables of named cases, run in a loop under SCOPED_TRACE so that a failure
 * tells which case broke. The duel and settlement tests share the boards kPlain, kWeaker and
 * kFouled, so changing one of them changes expected numbers in both.
 */
#include "ChinesePokerTestSupport.h"

#include "games/chinesepoker/Thirteen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace zv::ThirteenTest {
namespace {

using cptest::board;
using cptest::cards;
using Thirteen::Special;

// Turns the optional into text, so that a failed comparison prints titles. An empty one becomes
// "none", which lets a missing special hand be compared like the others.
std::string describe(std::optional<Special> special) {
    return special ? std::string(Thirteen::englishTitle(*special)) : std::string("none");
}

// A hand can fit several specials at once, and the table fixes which one wins. Thirteen ranks in
// three straight flushes count as threeStraightFlushes rather than dragon, jacks to aces as
// twelveRoyals rather than allBig, and dragon, allBig and sameColour come before threeFlushes.
// Several near misses change a single card to show where a rule stops.
TEST(ThirteenSpecial, TableOfHands) {
    struct Case {
        const char* name;
        const char* hand;
        std::optional<Special> expected;
    };
    // Four of a kind counts as two pairs here: three fours of a kind and an ace give 2 + 2 + 2 = 6
    // pairs, and the counts 2-3-4-4 give 1 + 2 + 2 = 5 pairs beside the set. The deuces-to-eights
    // hand holds six pairs too, yet is expected as allSmall.
    const Case cases[] = {
        {"13 ranks in one suit", "2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah", Special::royalDragon},
        {"13 ranks as three straight flushes", "Ah 2h 3h 4s 5s 6s 7s 8s 9c Tc Jc Qc Kc",
         Special::threeStraightFlushes},
        {"three straight flushes with repeated ranks", "2h 3h 4h 5h 6h 2s 3s 4s 5s 6s 7c 8c 9c",
         Special::threeStraightFlushes},
        {"front straight not suited: three straights only", "2h 3h 4h 5h 6h 2s 3s 4s 5s 6s 7c 8c 9d",
         Special::threeStraights},
        {"13 ranks in mixed suits", "Ah 2d 3c 4s 5h 6d 7c 8s 9h Td Jc Qs Kh", Special::dragon},
        {"13 ranks that also split into three flushes", "2h 4h 6h 8h Th 3s 5s 7s 9s Js Qc Kc Ac",
         Special::dragon},
        {"jacks to aces only", "Jh Jd Jc Js Qh Qd Qc Kh Kd Kc Ah Ad Ac", Special::twelveRoyals},
        {"a ten among four sets of royals", "Th Jd Jc Js Qh Qd Qc Kh Kd Kc Ah Ad Ac", Special::allBig},
        {"eights to aces that also split into three flushes", "8h Th Jh Qh Ah 8s 9s Js Ks As 9c Tc Qc",
         Special::allBig},
        {"deuces to eights holding six pairs", "2h 2d 3c 4s 5h 5d 6c 7s 8h 8d 3h 4d 6s", Special::allSmall},
        {"an ace among small cards", "2h 2d 3c 4s 5h 5d 6c 7s 8h 8d 3h 4d Ah", std::nullopt},
        {"a nine among small cards", "2h 2d 3c 4s 5h 5d 6c 7s 8h 8d 3h 4d 9h", std::nullopt},
        {"a seven and a nine", "7h 9d 2c 2s 4h 4d Jc Js Kh Kd Ac 5s 5h", std::nullopt},
        {"black cards that also split into three flushes", "2s 4s 5s 7s 9s Js Ks As 2c 3c 6c 8c Tc",
         Special::sameColour},
        {"black cards and one diamond", "2s 4s 5s 7s 9s Js Ks As 2c 3c 6c 8c Td", std::nullopt},
        {"red cards", "2h 4h 5h 7h 9h Jh Kh Ah 2d 3d 6d 8d Td", Special::sameColour},
        {"four sets", "2h 2d 2c 2s 5h 5d 5c 9h 9s 9c Kh Kd Ks", Special::fourTrips},
        {"three fours of a kind and an ace", "2h 2d 2c 2s 6h 6d 6c 6s Th Td Tc Ts Ah", Special::sixPairs},
        {"five pairs and a set", "4h 4d 4c 2h 2s 6d 6c 9h 9s Jd Jc Ah As", Special::fivePairsTrips},
        {"counts 2-2-2-3-4", "4h 4d 4c 4s 3h 3d 3c 2h 2s 5d 5c Kh Ks", Special::fivePairsTrips},
        {"counts 2-3-4-4", "Th Td Tc Ts 5h 5d 5c 5s 3h 3d 3c Ah As", Special::fivePairsTrips},
        {"six pairs and an ace", "2h 2d 3c 3s 5h 5d 7c 7s 9h 9d Kc Ks Ah", Special::sixPairs},
        {"three sets and two pairs", "3h 3d 3c 7h 7d 7s Jh Jc Js 5h 5s Qd Qc", std::nullopt},
        {"three sets and two pairs in three flushes", "3h 7h Jh 5h Qh 3s 7s Js 5s Qs 3c 7c Jc",
         Special::threeFlushes},
        {"three straights", "2h 3d 4c 5s 6h 7d 8c 9s 5d 6c 7s 8h 9d", Special::threeStraights},
        {"three straights with A-2-3 in front", "Ah 2d 3c 4s 5h 6d 7c 8s 4d 5c 6s 7h 8h",
         Special::threeStraights},
        {"only K-A-2 left for the front", "Kh Ad 2c 3s 4h 5d 6c 7s 3d 4c 5s 6h 7h", std::nullopt},
        {"five pairs and three odd cards", "2h 2d 5c 5s 8h 8d Jc Js Kh Kd 3c 9s Ah", std::nullopt},
        {"twelve cards", "2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh", std::nullopt},
        {"fourteen cards", "2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah 2d", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.hand);
        EXPECT_EQ(describe(Thirteen::special(cards(c.hand))), describe(c.expected));
    }
}

TEST(ThirteenSpecial, CardOutsideTheDeckIsNoHand) {
    auto hand = cards("2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh");
    // The joker brings the hand to thirteen cards, so the refusal comes from the card and not from
    // a wrong count.
    hand.push_back(Card::bigJoker());
    EXPECT_EQ(Thirteen::special(hand), std::nullopt);
}

TEST(ThirteenSpecial, CasesRawPointsAndTitles) {
    // Both arrays run parallel to kAllSpecials, with the raw values rising. A special added to
    // that list needs an entry at the same place in both arrays, because the loop's limit is the
    // size of the list. Points may repeat: the raw values 3, 4 and 5 are worth 3 points each.
    const int raws[] = {3, 4, 5, 6, 8, 10, 11, 12, 14, 20, 24, 26};
    const int points[] = {3, 3, 3, 5, 6, 10, 10, 10, 12, 13, 20, 26};
    // A set drops duplicates, so reaching twelve entries proves that no two specials share a
    // title.
    std::set<std::string> titles;
    std::set<std::string> chinese;
    for (std::size_t i = 0; i < Thirteen::kAllSpecials.size(); ++i) {
        const Special special = Thirteen::kAllSpecials[i];
        EXPECT_EQ(Thirteen::specialRaw(special), raws[i]);
        EXPECT_EQ(Thirteen::points(special), points[i]);
        EXPECT_EQ(Thirteen::specialFromRaw(raws[i]), special);
        titles.insert(Thirteen::title(special));
        chinese.insert(std::string(Thirteen::chineseTitle(special)));
    }
    EXPECT_EQ(titles.size(), 12u);
    EXPECT_EQ(chinese.size(), 12u);
    EXPECT_EQ(Thirteen::englishTitle(Special::fivePairsTrips), "Five Pairs and a Set");
    EXPECT_EQ(Thirteen::chineseTitle(Special::royalDragon), "至尊青龍");
    // 0, -3 and 27 lie outside the used range of 3 to 26, while 7, 9, 13 and 25 are gaps inside it
    // that a plain range check would let through.
    for (const std::int64_t raw : {0, 7, 9, 13, 25, 27, -3}) EXPECT_EQ(Thirteen::specialFromRaw(raw), std::nullopt);
}

TEST(ThirteenSpecial, JsonIsTheRawNumber) {
    EXPECT_EQ(nlohmann::json(Special::allSmall), nlohmann::json(11));
    EXPECT_EQ(nlohmann::json(24).get<Special>(), Special::threeStraightFlushes);
    // Reading an unused number has to throw instead of yielding some Special, and a string is
    // refused as well, even one that spells a special hand.
    EXPECT_ANY_THROW(nlohmann::json(7).get<Special>());
    EXPECT_ANY_THROW(nlohmann::json("dragon").get<Special>());
}

TEST(ThirteenRows, ThreeCardStraights) {
    struct Case {
        const char* row;
        bool straight;
        bool straightFlush;
    };
    // The ace closes a straight at either end, as A-2-3 or Q-K-A, but K-A-2 does not wrap round.
    // Card order does not matter, as 3-2-A and 7-5-6 show. Two or four cards are refused even when
    // their ranks run on.
    const Case cases[] = {
        {"Ah 2d 3c", true, false}, {"3h 2h Ah", true, true},   {"Kh Ad 2c", false, false},
        {"Qs Ks As", true, true},  {"7c 5c 6c", true, true},   {"5h 5d 6c", false, false},
        {"4h 5h 7h", false, false}, {"2h 3d", false, false},   {"2h 3h 4h 5h", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Thirteen::isStraightRow(cards(c.row)), c.straight);
        EXPECT_EQ(Thirteen::isStraightFlushRow(cards(c.row)), c.straightFlush);
    }
}

// isFullHouse and anyValue judge the value of a five-card row, while isTrips and fallingRanks see
// the three leftover cards themselves. The split functions take one predicate of either kind.
bool isFullHouse(HandValue value) { return value.category() == HandCategory::fullHouse; }
bool isTrips(std::span<const Card> three) {
    // The size test comes first, so evaluateThree is reached with exactly three cards.
    return three.size() == 3 && HandValue::evaluateThree(three).category() == HandCategory::threeOfAKind;
}
bool anyValue(HandValue) { return true; }
// Holds only when the three cards come in falling rank order.
bool fallingRanks(std::span<const Card> three) {
    // The size test guards the indexing, and the strict comparisons make a pair among the three
    // fail.
    return three.size() == 3 && three[0].rank > three[1].rank && three[1].rank > three[2].rank;
}

TEST(ThirteenSplit, FindsASplitWhenOneExists) {
    // 222-33 and 444-55 fill the five-card rows, and 666 is left for the front.
    EXPECT_TRUE(Thirteen::canSplitRows(cards("2h 2d 2c 3h 3d 4h 4d 4c 5h 5d 6h 6d 6c"), isFullHouse, isTrips));
    // Two full houses use both sets; the sixes are only a pair.
    EXPECT_FALSE(Thirteen::canSplitRows(cards("2h 2d 2c 3h 3d 4h 4d 4c 5h 5d 6h 6d 7c"), isFullHouse, isTrips));
    // Eight cards make one five-card row and the front: 444-55 leaves 666. With 7c in place of 6c,
    // the full houses 444-55 and 444-66 leave 6-6-7 and 5-5-7, and neither is a set.
    EXPECT_TRUE(Thirteen::canSplitRemaining(cards("4h 4d 4c 5h 5d 6h 6d 6c"), isFullHouse, isTrips));
    EXPECT_FALSE(Thirteen::canSplitRemaining(cards("4h 4d 4c 5h 5d 6h 6d 7c"), isFullHouse, isTrips));
}

TEST(ThirteenSplit, LeftoverCardsKeepTheirOrderAndCountsAreChecked) {
    // Every five-card row passes; the leftover cards fall in rank only when
    // they are handed over in the order they were given.
    EXPECT_TRUE(Thirteen::canSplitRows(cards("Ah Kd Qc Js Th 9d 8c 7s 6h 5d 4c 3s 2h"), anyValue, fallingRanks));
    // The same ranks the other way round: three cards kept in the given order now rise, whichever
    // ten are taken out, so no split can pass.
    EXPECT_FALSE(Thirteen::canSplitRows(cards("2h 3s 4c 5d 6h 7s 8c 9d Th Js Qc Kd Ah"), anyValue, fallingRanks));
    EXPECT_TRUE(Thirteen::canSplitRemaining(cards("9d 8c 7s 6h 5d 4c 3s 2h"), anyValue, fallingRanks));
    // Twelve cards cannot fill 5 + 5 + 3 places, nor seven cards 5 + 3, so both calls must answer
    // false.
    EXPECT_FALSE(Thirteen::canSplitRows(cards("Ah Kd Qc Js Th 9d 8c 7s 6h 5d 4c 3s"), anyValue, fallingRanks));
    EXPECT_FALSE(Thirteen::canSplitRemaining(cards("9d 8c 7s 6h 5d 4c 3s"), anyValue, fallingRanks));
}

TEST(ThirteenFoul, RowsOrderAndSpecials) {
    struct Case {
        const char* name;
        CP::Arrangement rows;
        std::optional<Special> special;
        bool foul;
    };
    // A board fouls when a row beats the one behind it or when it is incomplete. Equal rows are in
    // order, as A-K-9-7-3 in both middle and back shows. A special hand sets both conditions
    // aside: three queens in front of two pairs foul without sixPairs and do not foul with it, and
    // even an empty board passes as a dragon.
    const Case cases[] = {
        {"in order", board("Kh Kd 9c", "Ks Kc 9d 5h 3s", "7h 7d 7c 2s 2h"), std::nullopt, false},
        {"middle equal to back", board("4h 3d 2c", "Ah Kd 9c 7h 3s", "As Kc 9d 7d 3c"), std::nullopt, false},
        {"front above middle", board("Qh Qd Qc", "Ah Ad Kc Ks 2h", "7h 7d 7c 2s 2d"), std::nullopt, true},
        {"middle above back", board("4h 3d 2c", "7h 7d 7c 2s 2d", "Ah Ad Kc Ks 2h"), std::nullopt, true},
        {"rows of 3, 5 and 4", board("4h 3d 2c", "Ah Kd 9c 7h 3s", "As Kc 9d 7d"), std::nullopt, true},
        {"out of order with a special hand", board("Qh Qd Qc", "Ah Ad Kc Ks 2h", "7h 7d 7c 2s 2d"),
         Special::sixPairs, false},
        {"incomplete with a special hand", board("", "", ""), Special::dragon, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Thirteen::isFoul(c.rows, c.special), c.foul);
    }
}

TEST(ThirteenRowBonus, ByRowAndCategory) {
    struct Case {
        CP::Row row;
        const char* cards;
        int bonus;
    };
    // An ordinary row is worth 1. The same category pays by its place: a full house 2 in the
    // middle but 1 at the back, four of a kind 8 against 4, a straight flush 10 against 5. In
    // front a set pays 3, while three suited cards in sequence stay at 1.
    const Case cases[] = {
        {CP::Row::front, "2h 2d 2c", 3},          {CP::Row::front, "Ah Ad Kc", 1},
        {CP::Row::front, "Ah Kh Qh", 1},          {CP::Row::middle, "7h 7d 7c 2s 2h", 2},
        {CP::Row::middle, "7h 7d 7c 7s 2h", 8},   {CP::Row::middle, "9h Th Jh Qh Kh", 10},
        {CP::Row::middle, "Th Jh Qh Kh Ah", 10},  {CP::Row::middle, "2h 5h 9h Jh Kh", 1},
        {CP::Row::middle, "7h 7d 7c Ks 2h", 1},   {CP::Row::back, "7h 7d 7c 7s 2h", 4},
        {CP::Row::back, "Ah 2h 3h 4h 5h", 5},     {CP::Row::back, "Ts Js Qs Ks As", 5},
        {CP::Row::back, "7h 7d 7c 2s 2h", 1},     {CP::Row::back, "5h 4d 3c 2s Ah", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(CP::englishTitle(c.row)) + " " + c.cards);
        const auto value = CP::rowValue(cards(c.cards));
        // rowValue returns an optional; the ASSERT leaves the test before an empty one could be
        // read on the next line.
        ASSERT_TRUE(value);
        EXPECT_EQ(Thirteen::rowBonus(c.row, value->category()), c.bonus);
    }
}

// Builds the hands of the duel and settlement tests. The rows come in by value and are moved on,
// so a shared board such as kPlain is copied at the call and stays usable.
Thirteen::Hand hand(CP::Arrangement rows, std::optional<Special> special = std::nullopt) {
    return Thirteen::Hand{std::move(rows), special};
}

// The duel seen from the other side.
Thirteen::Duel mirrored(const Thirteen::Duel& duel) {
    // Swapping the players negates the row scores and the total. The shot flag stays as it is: it
    // tells that one side won all three rows, and the sign of the points tells which side.
    Thirteen::Duel out = duel;
    for (int& row : out.rows) row = -row;
    out.points = -out.points;
    return out;
}

// Ordinary rows, in order: ace-high front, a pair of queens, a pair of kings.
const CP::Arrangement kPlain = board("Ah Kd 3c", "Qh Qd 9c 5h 2s", "Ks Kc 9d 5d 2h");
// Ordinary rows below kPlain's in every row.
const CP::Arrangement kWeaker = board("Kh Qd 2c", "Jh Jd 9h 5c 3s", "Jc Js 9s 8d 2d");
// Front aces above middle kings.
const CP::Arrangement kFouled = board("Ah Ad 2d", "Kh Kd 8s 5c 4c", "6h 6d 8c Js Ts");

TEST(ThirteenDuel, OutcomesAndMirror) {
    struct Case {
        const char* name;
        Thirteen::Hand a;
        Thirteen::Hand b;
        Thirteen::Duel expected;
    };
    // A middle full house under a back full house, ordinary front.
    const auto middleFullHouse = board("Qh Jd 2c", "7h 7d 7c 2s 2h", "9h 9d 9c 3s 3h");
    // Wins the front and middle against tiedBack's, ties its back straight.
    const auto tiedBackA = board("Ah Kd 3c", "Qh Qd 9c 5h 2s", "6s 7c 8d 9h Ts");
    const auto tiedBackB = board("Kh Qd 3d", "Jh Jd 9d 5s 2c", "6h 7d 8c 9s Tc");
    // Front trips (3), middle four of a kind (8), back straight flush (5).
    const auto strong = board("2h 2d 2c", "5h 5d 5c 5s 3h", "9s Ts Js Qs Ks");
    // Wins the front (1), loses the middle to a full house (2), wins the back with quads (4).
    const auto splitA = board("Ah Kd 4c", "Qh Qd 9c 6h 4s", "8h 8d 8c 8s 2d");
    const auto splitB = board("Kh Qd 3c", "7h 7d 7c 2s 2h", "9h 9d 9c 3s 3h");
    // The rows are added first and a shot doubles the sum: strong against kPlain gives 3 + 8 + 5 =
    // 16, then 32, while the split rows give 1 - 2 + 4 = 3 undoubled. A fouled board loses the
    // three rows with the winner's bonuses, so the middle full house costs 1 + 2 + 1 = 4, doubled
    // to 8. Between special hands the better one takes its own points in full, 10 for allSmall
    // against sameColour, not the difference.
    const Case cases[] = {
        {"the same special hand", hand(kPlain, Special::sixPairs), hand(kWeaker, Special::sixPairs),
         Thirteen::Duel{{}, false, 0}},
        {"all small against one colour", hand(kWeaker, Special::allSmall), hand(kPlain, Special::sameColour),
         Thirteen::Duel{{}, false, 10}},
        {"a special hand against none", hand(kFouled, Special::threeStraights), hand(strong),
         Thirteen::Duel{{}, false, 3}},
        {"no special hand against a dragon", hand(strong), hand(kFouled, Special::dragon),
         Thirteen::Duel{{}, false, -13}},
        {"both foul", hand(kFouled), hand(board("Qh Qd", "", "")), Thirteen::Duel{{0, 0, 0}, false, 0}},
        {"a fouls against a middle full house", hand(kFouled), hand(middleFullHouse),
         Thirteen::Duel{{-1, -2, -1}, true, -8}},
        {"b fouls against strong rows", hand(strong), hand(kFouled), Thirteen::Duel{{3, 8, 5}, true, 32}},
        {"an incomplete board fouls", hand(kPlain), hand(board("4h 3d 2c", "Ah Kd 9c 7h 3s", "As Kc 9d 7d")),
         Thirteen::Duel{{1, 1, 1}, true, 6}},
        {"front and middle won, back tied", hand(tiedBackA), hand(tiedBackB), Thirteen::Duel{{1, 1, 0}, false, 2}},
        {"a plain shot", hand(kPlain), hand(kWeaker), Thirteen::Duel{{1, 1, 1}, true, 6}},
        {"a shot with bonuses", hand(strong), hand(kPlain), Thirteen::Duel{{3, 8, 5}, true, 32}},
        {"rows split with bonuses", hand(splitA), hand(splitB), Thirteen::Duel{{1, -2, 4}, false, 3}},
        {"identical rows", hand(kPlain), hand(kPlain), Thirteen::Duel{{0, 0, 0}, false, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Thirteen::Duel forward = Thirteen::duel(c.a, c.b);
        EXPECT_EQ(forward, c.expected);
        // Runs the same duel with the players swapped, which catches a rule that favours the first
        // argument.
        EXPECT_EQ(Thirteen::duel(c.b, c.a), mirrored(forward));
    }
}

// Four players' rows: player 0 makes two straights and an ace-high front;
// players 1 to 3 hold the same ranks in other suits, all high cards, so
// they tie one another in every row and lose every row to player 0.
// Rank r goes to player p in suit (r − 2 + p) mod 4, as in one dealt deck.
Thirteen::Hand fourPlayerHand(int player) {
    // Within one rank the four players get four different suits: rank 14 gives player 0 suit 12 %
    // 4 = 0 and player 1 suit 1. A fifth player would repeat player 0's suits. Neighbouring ranks
    // also differ in suit, which keeps player 0's straights from being straight flushes with a
    // bonus.
    const auto cardsOf = [player](std::initializer_list<int> ranks) {
        std::vector<Card> out;
        for (const int rank : ranks) out.push_back(Card{rank, static_cast<Suit>((rank - 2 + player) % 4)});
        return out;
    };
    if (player == 0) return hand({cardsOf({14, 3, 2}), cardsOf({4, 5, 6, 7, 8}), cardsOf({9, 10, 11, 12, 13})});
    return hand({cardsOf({9, 5, 2}), cardsOf({12, 8, 6, 4, 3}), cardsOf({14, 13, 11, 10, 7})});
}

// Holds the rules a settlement keeps at each table size: no duel against oneself, both directions
// present and mirrored, and net points that sum to zero. The ASSERT macros need a void function,
// and a failing one leaves this helper but not the test that called it.
void expectConsistent(const Thirteen::Settlement& result, std::size_t players) {
    ASSERT_EQ(result.net.size(), players);
    ASSERT_EQ(result.duels.size(), players);
    int sum = 0;
    for (std::size_t i = 0; i < players; ++i) {
        sum += result.net[i];
        ASSERT_EQ(result.duels[i].size(), players);
        EXPECT_FALSE(result.duels[i][i]);
        for (std::size_t j = 0; j < players; ++j) {
            if (i == j) continue;
            ASSERT_TRUE(result.duels[i][j]);
            ASSERT_TRUE(result.duels[j][i]);
            EXPECT_EQ(*result.duels[j][i], mirrored(*result.duels[i][j]));
        }
    }
    EXPECT_EQ(sum, 0);
}

TEST(ThirteenSettle, FourPlayersWithAHomeRun) {
    std::vector<Thirteen::Hand> hands;
    for (int player = 0; player < 4; ++player) hands.push_back(fourPlayerHand(player));
    // A fouled board loses its three rows as well, so the expected shots show the strength of the
    // cards only if the four boards are in order.
    for (const auto& h : hands) ASSERT_FALSE(CP::fouls(h.arrangement));
    const auto result = Thirteen::settle(hands);
    expectConsistent(result, 4);
    for (std::size_t j = 1; j < 4; ++j) EXPECT_EQ(result.duels[0][j], (Thirteen::Duel{{1, 1, 1}, true, 6}));
    EXPECT_EQ(result.duels[1][2], (Thirteen::Duel{{0, 0, 0}, false, 0}));
    // Player 0 takes 6 from three opponents, 18 in all, and the home run doubles that to 36. Each
    // opponent loses 6 doubled, 12, and nothing to the other two, whom it ties.
    EXPECT_EQ(result.net, (std::vector<int>{36, -12, -12, -12}));
    EXPECT_EQ(result.homeRun, 0);
}

TEST(ThirteenSettle, HomeRunNeedsAShotAgainstEveryone) {
    struct Case {
        const char* name;
        std::vector<Thirteen::Hand> hands;
        std::vector<int> net;
        std::optional<int> homeRun;
    };
    // With two players a shot is no home run, so 6 stays 6. With three, player 1 beats two fouled
    // boards for 6 + 6 = 12, doubled to 24. A tie or a special hand among the opponents stops the
    // doubling: in the last case player 0 wins 6 from kWeaker and loses 3 to sixPairs, net 3,
    // while kWeaker ends at -6 - 3 = -9.
    const Case cases[] = {
        {"no hands", {}, {}, std::nullopt},
        {"two players, one shot", {hand(kWeaker), hand(kPlain)}, {-6, 6}, std::nullopt},
        {"three players, two fouls", {hand(kFouled), hand(kPlain), hand(board("Qh Qd", "", ""))}, {-12, 24, -12},
         1},
        {"three players, a shot and a tie", {hand(kPlain), hand(kWeaker), hand(kPlain)}, {6, -12, 6},
         std::nullopt},
        {"a special hand stops the home run", {hand(kPlain), hand(kWeaker), hand(kFouled, Special::sixPairs)},
         {3, -9, 6}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Thirteen::settle(c.hands);
        expectConsistent(result, c.hands.size());
        EXPECT_EQ(result.net, c.net);
        EXPECT_EQ(result.homeRun, c.homeRun);
    }
}

}  // namespace
}  // namespace zv::ThirteenTest
