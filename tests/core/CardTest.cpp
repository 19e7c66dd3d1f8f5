/*
 * Checks the card type: its suits and ranks, its identity number, the texts made from it, and the
 * ways of reading it back from short codes and JSON. A Card may hold any 64-bit rank, and decoding
 * keeps such a rank, so validity is a separate question answered by isPlayingCard(). Several tests
 * therefore feed ranks outside the pack to labels, identities and JSON, which must cope with them.
 * The tests share no state of their own beyond the deck list that standardDeck() hands out.
 */
#include "core/Card.h"

#include "CardPrinting.h"
#include "platform/base/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <type_traits>
#include <unordered_set>

namespace zv {
namespace {

using Json = nlohmann::json;

// Fails the build if a member such as a string is ever added, which would end copying cards as
// plain bytes.
static_assert(std::is_trivially_copyable_v<Card>);

TEST(SuitTest, RawValuesRednessAndSymbols) {
    struct Case {
        std::int64_t raw;
        Suit suit;
        bool red;
        const char* symbol;
    };
    // The symbols are spelled as UTF-8 bytes, three for each suit, so the comparison does not
    // depend on the encoding of the source text.
    const Case cases[] = {
        {0, Suit::clubs, false, "\xE2\x99\xA3"},
        {1, Suit::diamonds, true, "\xE2\x99\xA6"},
        {2, Suit::hearts, true, "\xE2\x99\xA5"},
        {3, Suit::spades, false, "\xE2\x99\xA0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(suitFromRaw(c.raw), c.suit);
        EXPECT_EQ(isRed(c.suit), c.red);
        EXPECT_EQ(suitSymbol(c.suit), c.symbol);
    }
    // The extremes show that the range is tested on the full 64-bit value. Cut to a narrower type
    // first, the smallest one would become 0 and pass for clubs.
    for (std::int64_t raw : {std::int64_t{-1}, std::int64_t{4}, std::numeric_limits<std::int64_t>::max(),
                             std::numeric_limits<std::int64_t>::min()}) {
        EXPECT_EQ(suitFromRaw(raw), std::nullopt) << raw;
    }
    EXPECT_EQ(kAllSuits, (std::array{Suit::clubs, Suit::diamonds, Suit::hearts, Suit::spades}));
}

TEST(CardTest, StandardDeckOrderAndIdentities) {
    const std::vector<Card>& deck = Card::standardDeck();
    // The fixed positions below are read without a bounds check, so the size has to be right
    // first.
    ASSERT_EQ(deck.size(), 52u);
    EXPECT_EQ(deck[0], (Card{2, Suit::clubs}));
    // Each suit is a run of thirteen from two to ace, so a card stands at suit × 13 + rank − 2.
    // The ace of spades is at 3 × 13 + 12 = 51.
    EXPECT_EQ(deck[12], (Card{14, Suit::clubs}));
    EXPECT_EQ(deck[13], (Card{2, Suit::diamonds}));
    EXPECT_EQ(deck[51], (Card{14, Suit::spades}));

    std::set<std::int64_t> expected;
    // The identity is suit × 15 + rank: clubs take 2 to 14, diamonds start at 17, and the ace of
    // spades is 59. The gap after 14 leaves 15 and 16 free for the two jokers.
    for (std::int64_t base : {0, 15, 30, 45}) {
        for (std::int64_t rank = 2; rank <= 14; ++rank) expected.insert(base + rank);
    }
    std::set<std::int64_t> ids;
    for (const Card& card : deck) {
        EXPECT_TRUE(card.isPlayingCard()) << card.label();
        ids.insert(card.id());
    }
    EXPECT_EQ(ids, expected);
    // The same shared list on every call.
    EXPECT_EQ(&Card::standardDeck(), &deck);
}

TEST(CardTest, JokersHaveTheirOwnIdentities) {
    // A joker is stored as a rank above the ace with clubs as its suit. Clubs add 0 to the
    // identity, so it equals the rank and falls into the gap between clubs and diamonds.
    EXPECT_EQ(Card::smallJoker(), (Card{15, Suit::clubs}));
    EXPECT_EQ(Card::bigJoker(), (Card{16, Suit::clubs}));
    EXPECT_EQ(Card::smallJoker().id(), 15);
    EXPECT_EQ(Card::bigJoker().id(), 16);
    EXPECT_NE(Card::smallJoker(), Card::bigJoker());

    std::unordered_set<Card> all(Card::standardDeck().begin(), Card::standardDeck().end());
    all.insert(Card::smallJoker());
    all.insert(Card::bigJoker());
    // The 52 cards and both jokers must stay apart, first by equality and then by identity number;
    // a joker that clashed with a card of the pack would lower one of the counts.
    EXPECT_EQ(all.size(), 54u);
    std::set<std::int64_t> ids;
    for (const Card& card : all) ids.insert(card.id());
    EXPECT_EQ(ids.size(), 54u);
}

TEST(CardTest, EqualityNeedsRankAndSuit) {
    EXPECT_EQ((Card{9, Suit::hearts}), (Card{9, Suit::hearts}));
    EXPECT_NE((Card{9, Suit::hearts}), (Card{9, Suit::diamonds}));
    EXPECT_NE((Card{9, Suit::hearts}), (Card{10, Suit::hearts}));
    // Equal cards hash alike, so sets of cards work by identity.
    const std::hash<Card> hash;
    EXPECT_EQ(hash(Card{9, Suit::hearts}), hash(Card{9, Suit::hearts}));
    std::unordered_set<Card> set{Card{9, Suit::hearts}, Card{9, Suit::hearts}, Card{9, Suit::spades}};
    EXPECT_EQ(set.size(), 2u);
}

TEST(CardTest, RemovingCardsTakesEachOnceAndTellsWhetherAllWereThere) {
    const Card three{3, Suit::clubs};
    const Card four{4, Suit::clubs};
    const Card five{5, Suit::hearts};
    std::vector<Card> hand{three, four, three, five};
    // One request removes one copy: the first three goes, the second stays, and the remaining
    // cards keep their order.
    EXPECT_TRUE(removeCardsOnce(hand, std::vector<Card>{three, five}));
    EXPECT_EQ(hand, (std::vector<Card>{four, three}));
    // The hand holds one three, so the second request for it fails and the answer is false. The
    // four after it is still taken, which means a failed call does not restore the hand; a caller
    // that needs the old cards must keep a copy.
    EXPECT_FALSE(removeCardsOnce(hand, std::vector<Card>{three, three, four}));
    EXPECT_TRUE(hand.empty());
}

TEST(CardTest, IsPlayingCard) {
    struct Case {
        Card card;
        bool playing;
    };
    // Ranks 15 and 16 count only with clubs, the suit that smallJoker() and bigJoker() use.
    // Otherwise one joker could appear as four unequal cards.
    const Case cases[] = {
        {{2, Suit::clubs}, true},         {{14, Suit::spades}, true},      {{10, Suit::hearts}, true},
        {{15, Suit::clubs}, true},        {{16, Suit::clubs}, true},       {{15, Suit::spades}, false},
        {{16, Suit::hearts}, false},      {{1, Suit::clubs}, false},       {{0, Suit::diamonds}, false},
        {{17, Suit::clubs}, false},       {{-2, Suit::clubs}, false},
        {{std::numeric_limits<std::int64_t>::max(), Suit::spades}, false},
        {{std::numeric_limits<std::int64_t>::min(), Suit::clubs}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.card.isPlayingCard(), c.playing) << c.card.rank << "/" << int(suitRaw(c.card.suit));
    }
}

TEST(CardTest, RankText) {
    // Both jokers give the same "JK", so this text does not tell them apart. A rank with no name
    // of its own is written as a plain number, down to the smallest 64-bit value.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},   {1, "1"},   {2, "2"},   {9, "9"},    {10, "10"},  {11, "J"},    {12, "Q"},
        {13, "K"},  {14, "A"},  {15, "JK"}, {16, "JK"},  {17, "17"},  {-3, "-3"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& [rank, text] : cases) EXPECT_EQ(Card::rankText(rank), text) << rank;
}

TEST(CardTest, Label) {
    // The joker labels go by rank alone: 15 of spades reads "small joker" although isPlayingCard()
    // refuses it. A label is therefore no proof of a valid card.
    const std::pair<Card, std::string> cases[] = {
        {{10, Suit::hearts}, "10\xE2\x99\xA5"},
        {{12, Suit::spades}, "Q\xE2\x99\xA0"},
        {{2, Suit::clubs}, "2\xE2\x99\xA3"},
        {{14, Suit::diamonds}, "A\xE2\x99\xA6"},
        {{1, Suit::clubs}, "1\xE2\x99\xA3"},
        {{15, Suit::spades}, "small joker"},
        {{15, Suit::clubs}, "small joker"},
        {{16, Suit::hearts}, "big joker"},
    };
    for (const auto& [card, label] : cases) EXPECT_EQ(card.label(), label) << card.rank;
}

struct ParseCase {
    const char* code;
    std::optional<Card> expected;
};

// GoogleTest finds this function through the namespace of ParseCase, so it has to stay beside the
// type. It makes a parameter show up as its code and not as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.code << '"'; }

class CardParseTest : public ::testing::TestWithParam<ParseCase> {};

// Runs once for each value in the list below, so one code that reads wrongly does not hide the
// others.
TEST_P(CardParseTest, ReadsOneCode) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(Card::parse(c.code), c.expected);
}

// Already typed as an optional card, which keeps the rows for unreadable codes short.
constexpr std::optional<Card> none = std::nullopt;
constexpr Card C(std::int64_t rank, Suit suit) { return Card{rank, suit}; }

// The last character is the suit and what precedes it is the rank. Numbers go from 2 to 10, with T
// as another way to write ten; 11 is refused because a jack is written J. A leading zero or plus
// sign passes before a single digit ("05c", "+7h") but not before two ("010d", "+10c"). Spaces are
// not trimmed here.
INSTANTIATE_TEST_SUITE_P(
    Codes, CardParseTest,
    ::testing::Values(
        ParseCase{"9c", C(9, Suit::clubs)}, ParseCase{"Qh", C(12, Suit::hearts)},
        ParseCase{"Th", C(10, Suit::hearts)}, ParseCase{"As", C(14, Suit::spades)},
        ParseCase{"10s", C(10, Suit::spades)}, ParseCase{"10d", C(10, Suit::diamonds)},
        ParseCase{"td", C(10, Suit::diamonds)}, ParseCase{"ad", C(14, Suit::diamonds)},
        ParseCase{"kd", C(13, Suit::diamonds)}, ParseCase{"jc", C(11, Suit::clubs)},
        ParseCase{"qH", C(12, Suit::hearts)}, ParseCase{"2C", C(2, Suit::clubs)},
        ParseCase{"9S", C(9, Suit::spades)}, ParseCase{"05c", C(5, Suit::clubs)},
        ParseCase{"+7h", C(7, Suit::hearts)},
        // Suit symbols are several bytes but one character each.
        ParseCase{"K\xE2\x99\xA0", C(13, Suit::spades)}, ParseCase{"10\xE2\x99\xA5", C(10, Suit::hearts)},
        ParseCase{"2\xE2\x99\xA6", C(2, Suit::diamonds)}, ParseCase{"t\xE2\x99\xA3", C(10, Suit::clubs)},
        ParseCase{"\xE2\x99\xA0", none}, ParseCase{"\xE2\x99\xA0\xE2\x99\xA0", none},
        ParseCase{"1\xE2\x99\xA5", none},
        // A truncated symbol names no suit.
        ParseCase{"Q\xE2\x99", none},
        ParseCase{"", none}, ParseCase{"A", none}, ParseCase{"c", none},
        ParseCase{"010d", none}, ParseCase{"1s", none}, ParseCase{"11s", none}, ParseCase{"JK", none},
        ParseCase{"9x", none}, ParseCase{"-7h", none}, ParseCase{"-0c", none}, ParseCase{"+c", none},
        ParseCase{"++5c", none}, ParseCase{"+-5c", none}, ParseCase{"+10c", none},
        ParseCase{"99999999999999999999c", none}, ParseCase{"0x5c", none}, ParseCase{"9 c", none},
        ParseCase{"9c ", none}, ParseCase{" 9c", none}, ParseCase{"Ace", none},
        // Only ASCII digits are digits (an Arabic-Indic three here).
        ParseCase{"\xD9\xA3" "c", none}));

TEST(CardTest, ParseListSplitsAtSpacesOnly) {
    // Pieces that do not read are dropped without notice: "zz" vanishes and the two jacks remain.
    // A double space adds nothing either. The length of the result therefore cannot be taken as
    // the number of codes written.
    const std::pair<const char*, std::vector<Card>> cases[] = {
        {"3c 4d 5h 6s 7c",
         {C(3, Suit::clubs), C(4, Suit::diamonds), C(5, Suit::hearts), C(6, Suit::spades), C(7, Suit::clubs)}},
        {"Jd  zz Js", {C(11, Suit::diamonds), C(11, Suit::spades)}},
        {"", {}},
        {"    ", {}},
        {" Ah ", {C(14, Suit::hearts)}},
        {"A\xE2\x99\xA0 K\xE2\x99\xA5", {C(14, Suit::spades), C(13, Suit::hearts)}},
        // Tabs and line breaks are not separators: the whole text is one unreadable code.
        {"9c\tQh", {}},
        {"9c\nQh", {}},
    };
    for (const auto& [text, cards] : cases) EXPECT_EQ(Card::parseList(text), cards) << text;
}

TEST(CardTest, ParseDecimalInt) {
    // The whole text must be one decimal number with at most one sign. Both ends of the 64-bit
    // range still read, and one step beyond either end gives no value instead of wrapping or
    // stopping at the limit.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"0", 0},
        {"+5", 5},
        {"-5", -5},
        {"007", 7},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1 ", std::nullopt},
        {" 1", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parseDecimalInt(text), value) << text;
}

TEST(CardJsonTest, EncodesRankThenSuit) {
    // Comparing the dumped text, not the parsed objects, fixes the order of the keys as well as
    // their values.
    EXPECT_EQ(Json(Card{8, Suit::diamonds}).dump(), R"({"rank":8,"suit":1})");
    EXPECT_EQ(Json(Card{12, Suit::hearts}).dump(), R"({"rank":12,"suit":2})");
    EXPECT_EQ(Json(Card::bigJoker()).dump(), R"({"rank":16,"suit":0})");
}

TEST(CardJsonTest, RoundTripsEveryCard) {
    std::vector<Card> cards = Card::standardDeck();
    cards.push_back(Card::smallJoker());
    cards.push_back(Card::bigJoker());
    // Not a card of the pack, yet it must come back unchanged, because the JSON form does not
    // check the rank.
    cards.push_back(Card{-7, Suit::spades});
    for (const Card& card : cards) {
        EXPECT_EQ(Json::parse(Json(card).dump()).get<Card>(), card) << card.label();
    }
}

TEST(CardJsonTest, DecodesAnyRankUnchanged) {
    EXPECT_EQ(decodeCard(Json::parse(R"({"rank":1,"suit":0})")), (Card{1, Suit::clubs}));
    // Neither the order of the keys nor an extra one matters. The odd rank comes through as it is,
    // so code that takes cards from outside has to ask isPlayingCard() itself.
    EXPECT_EQ(decodeCard(Json::parse(R"({"suit":3,"rank":-40,"extra":true})")), (Card{-40, Suit::spades}));
}

TEST(CardJsonTest, RejectsBadShapes) {
    // The suit must be an integer from 0 to 3, while the rank need only be an integer that fits 64
    // signed bits. A whole number written as 1.0 is still refused, and neither key may be missing
    // or null.
    const char* cases[] = {
        R"({"rank":8,"suit":4})",
        R"({"rank":8,"suit":-1})",
        R"({"rank":8,"suit":9223372036854775807})",
        R"({"rank":8})",
        R"({"suit":1})",
        R"({"rank":"8","suit":1})",
        R"({"rank":8.5,"suit":1})",
        R"({"rank":8,"suit":1.0})",
        R"({"rank":8,"suit":true})",
        R"({"rank":null,"suit":1})",
        R"({"rank":9223372036854775808,"suit":1})",
        R"([8,1])",
        R"("8d")",
        R"(null)",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const Json value = Json::parse(text);
        // The two ways of decoding must agree on what is bad: get() throws, and decodeCard() turns
        // the same failure into an empty result.
        EXPECT_THROW(value.get<Card>(), json::DecodeError);
        EXPECT_EQ(decodeCard(value), std::nullopt);
    }
}

TEST(CardJsonTest, SuitIsItsRawInteger) {
    EXPECT_EQ(Json(Suit::spades).dump(), "3");
    EXPECT_EQ(Json(3).get<Suit>(), Suit::spades);
    EXPECT_THROW(Json(4).get<Suit>(), json::DecodeError);
    EXPECT_THROW(Json("clubs").get<Suit>(), json::DecodeError);
}

// Spades add 3 × 15 = 45 to the rank. The largest 64-bit value plus 45 wraps round to the smallest
// plus 44, the number expected below.
TEST(CardJsonTest, HugeRankFromOutsideIsHarmless) {
    const auto card = decodeCard(Json::parse(R"({"rank":9223372036854775807,"suit":3})"));
    // Ends the test on an empty result, as the lines after it dereference the card.
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->rank, std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(card->isPlayingCard());
    // Wraps instead of overflowing (the sanitizer build would stop here otherwise).
    EXPECT_EQ(card->id(), std::numeric_limits<std::int64_t>::min() + 44);
    // With clubs nothing is added, so the smallest rank is its own identity.
    EXPECT_EQ((Card{std::numeric_limits<std::int64_t>::min(), Suit::clubs}).id(),
              std::numeric_limits<std::int64_t>::min());
    (void)std::hash<Card>{}(*card);
}

TEST(CardTest, SpokenNamesAreFullWords) {
    struct Case {
        Card card;
        const char* name;
    };
    // Number ranks stay digits, while the ace and the court cards become words. The joker names
    // start with a capital here, unlike those from label(), so the two texts are not
    // interchangeable.
    for (const Case& c : {Case{{7, Suit::hearts}, "7 of hearts"}, Case{{14, Suit::spades}, "Ace of spades"},
                          Case{{10, Suit::clubs}, "10 of clubs"}, Case{{11, Suit::clubs}, "Jack of clubs"},
                          Case{{12, Suit::diamonds}, "Queen of diamonds"}, Case{{13, Suit::hearts}, "King of hearts"},
                          Case{Card::smallJoker(), "Small joker"}, Case{Card::bigJoker(), "Big joker"},
                          // Not a card of the pack: its label, not a made-up name.
                          Case{{20, Suit::hearts}, "20\u2665"}, Case{{1, Suit::spades}, "1\u2660"}})
        EXPECT_EQ(spokenCardName(c.card), c.name) << c.name;
}

}  // namespace
}  // namespace zv
