/*
 * Checks the catalogue of card games and the per-game records of results kept beside it. Each kind
 * has a raw name, which serves as its JSON form and its hash, and titles and blurbs that pass
 * through a replaceable text lookup. That lookup is state shared by the whole program, so the
 * tests that depend on it set it first or clear it afterwards. The record tests cover decoding,
 * the update after a game, and the map from raw names to records.
 */
#include "core/CardGames.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <unordered_set>

namespace zv {
namespace {

using Json = nlohmann::json;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// One expected catalogue entry. The rows must stand in the order of kAllCardGameKinds, because the
// test walks both with one index.
struct CatalogueRow {
    CardGameKind kind;
    const char* raw;
    const char* title;
    const char* simplified;
    const char* traditional;
    bool hostable;
};

const CatalogueRow kRows[] = {
    {CardGameKind::bigTwo, "bigTwo", "Big Two", "大老二", "大老二", true},
    {CardGameKind::douDizhu, "douDizhu", "Dou Dizhu", "斗地主", "鬥地主", true},
    {CardGameKind::shengji, "shengji", "Shengji", "升级 · 拖拉机", "升級 · 拖拉機", true},
    {CardGameKind::blackjack, "blackjack", "Twenty-One", "二十一点", "二十一點", true},
    {CardGameKind::thirteen, "thirteen", "Thirteen", "十三水", "十三水", false},
    {CardGameKind::pineapple, "pineapple", "Pineapple", "大菠萝", "大菠蘿", false},
    {CardGameKind::solitaire, "solitaire", "Solitaire", "纸牌接龙", "紙牌接龍", false},
    {CardGameKind::freecell, "freecell", "FreeCell", "空当接龙", "空當接龍", false},
    {CardGameKind::spider, "spider", "Spider", "蜘蛛纸牌", "蜘蛛紙牌", false},
};

TEST(CardGameKindTest, CatalogueInOrder) {
    // An empty lookup leaves the English texts as they are. A translation left over from elsewhere
    // would make the title and blurb comparisons fail.
    setTextLookup({});
    // Must stop the test on a mismatch: kRows is indexed up to the size of the other list.
    ASSERT_EQ(std::size(kRows), kAllCardGameKinds.size());
    std::set<std::string> blurbs;
    for (std::size_t i = 0; i < kAllCardGameKinds.size(); ++i) {
        const CatalogueRow& row = kRows[i];
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(kAllCardGameKinds[i], row.kind);
        EXPECT_EQ(rawValue(row.kind), row.raw);
        EXPECT_EQ(cardGameKindFromRaw(row.raw), row.kind);
        EXPECT_EQ(title(row.kind), row.title);
        EXPECT_EQ(chineseTitle(row.kind, "zh-Hans"), row.simplified);
        EXPECT_EQ(chineseTitle(row.kind, "zh-Hant"), row.traditional);
        EXPECT_EQ(isHostable(row.kind), row.hostable);
        EXPECT_FALSE(blurb(row.kind).empty());
        // Collected in a set so that two games given the same blurb, such as a copied line left
        // unedited, show up as a count below nine.
        blurbs.insert(blurb(row.kind));
    }
    EXPECT_EQ(blurbs.size(), kAllCardGameKinds.size());
    EXPECT_EQ(blurb(CardGameKind::blackjack), "Beat the dealer to 21. Double, split, insurance. Blackjack pays 3 to 2.");
    // The Shengji titles use a middle dot (U+00B7) between spaces.
    EXPECT_EQ(chineseTitle(CardGameKind::shengji, "zh-Hans"), "升级 \xC2\xB7 拖拉机");
}

TEST(CardGameKindTest, FromRawIsExact) {
    // Neither case nor surrounding spaces are forgiven. "FreeCell" is the title of a game whose
    // raw name is "freecell", so titles do not pass for raw names.
    for (const char* text : {"BigTwo", "bigtwo", "FreeCell", " spider", "spider ", "", "poker", "klondike"})
        EXPECT_EQ(cardGameKindFromRaw(text), std::nullopt) << text;
    EXPECT_EQ(cardGameKindFromRaw("freecell"), CardGameKind::freecell);
}

TEST(CardGameKindTest, ChineseTitleFollowsTheLanguageCode) {
    // A code gives the simplified title only if it begins with "zh-Hans", compared with case.
    // Everything else here falls back to the traditional one, including plain "zh", "zh-hans",
    // English and the empty code.
    const struct {
        const char* code;
        const char* expected;
    } cases[] = {
        {"zh-Hans", "斗地主"}, {"zh-Hans-CN", "斗地主"}, {"zh-Hant", "鬥地主"}, {"en", "鬥地主"},
        {"zh", "鬥地主"},      {"zh-hans", "鬥地主"},    {"", "鬥地主"},
    };
    for (const auto& c : cases) EXPECT_EQ(chineseTitle(CardGameKind::douDizhu, c.code), c.expected) << c.code;
}

TEST(CardGameKindTest, TitlesAndBlurbsAreLookedUpByTheirEnglishText) {
    // The English text itself is the key. An empty answer means there is no translation, which is
    // why FreeCell keeps its English title below.
    setTextLookup([](std::string_view english) -> std::string {
        if (english == "Spider") return "Araignée";
        if (english == "Build whole suits from king to ace. One, two or four suits.") return "Couleurs entières.";
        return {};
    });
    EXPECT_EQ(title(CardGameKind::spider), "Araignée");
    EXPECT_EQ(blurb(CardGameKind::spider), "Couleurs entières.");
    EXPECT_EQ(title(CardGameKind::freecell), "FreeCell");
    // Puts the default back, since the lookup would otherwise stay in force for tests that run
    // later in the same process.
    setTextLookup({});
}

TEST(CardGameKindTest, JsonIsTheRawString) {
    for (CardGameKind kind : kAllCardGameKinds) {
        const Json j = kind;
        EXPECT_EQ(j, Json(std::string(rawValue(kind))));
        EXPECT_EQ(j.get<CardGameKind>(), kind);
    }
    // A kind is not accepted by its position (0), nor as a valid name wrapped in an array; the
    // value has to be a string with an exact raw name.
    for (const Json& bad : {Json("BigTwo"), Json(0), Json(nullptr), Json::object(), Json::array({"spider"})})
        EXPECT_THROW(bad.get<CardGameKind>(), json::DecodeError) << bad.dump();
}

TEST(CardGameKindTest, HashedByRawValue) {
    std::unordered_set<CardGameKind> kinds(kAllCardGameKinds.begin(), kAllCardGameKinds.end());
    EXPECT_EQ(kinds.size(), kAllCardGameKinds.size());
    // Ties the hash to the raw name and not to the enum's numeric value, so reordering the
    // enumerators leaves it unchanged.
    EXPECT_EQ(std::hash<CardGameKind>{}(CardGameKind::spider), std::hash<std::string_view>{}("spider"));
}

TEST(CardGameRecordTest, JsonRoundTripWritesAllFourKeys) {
    const CardGameRecord record{3, 1, -40, 60};
    const Json j = record;
    EXPECT_EQ(j, Json::parse(R"({"played":3,"won":1,"points":-40,"bestPoints":60})"));
    EXPECT_EQ(j.get<CardGameRecord>(), record);
    const Json zero = CardGameRecord{};
    // Zero fields are written too, although reading would fill them in if they were absent.
    EXPECT_EQ(zero.size(), 4u);
    const CardGameRecord extreme{kMax, 0, kMin, kMax};
    EXPECT_EQ(Json(extreme).get<CardGameRecord>(), extreme);
}

TEST(CardGameRecordTest, MissingMembersReadAsZero) {
    EXPECT_EQ(Json::parse(R"({"won":2})").get<CardGameRecord>(), (CardGameRecord{0, 2, 0, 0}));
    EXPECT_EQ(Json::parse(R"({})").get<CardGameRecord>(), CardGameRecord{});
    // An explicit null counts as a missing member, and unknown keys are ignored.
    EXPECT_EQ(Json::parse(R"({"played":null,"points":7,"other":"x"})").get<CardGameRecord>(),
              (CardGameRecord{0, 0, 7, 0}));
}

TEST(CardGameRecordTest, PresentMembersOfAnotherTypeFail) {
    // Nothing is converted: "5" is not parsed, true is not 1 and 1.5 is not cut to 1. The
    // bestPoints value is one more than the largest signed 64-bit integer, so it must be refused
    // and not wrap to a negative number.
    for (const char* text : {R"({"played":"5"})", R"({"won":true})", R"({"points":1.5})",
                             R"({"bestPoints":9223372036854775808})", R"({"played":[1]})", R"([])", R"(5)",
                             R"("record")"}) {
        EXPECT_THROW(Json::parse(text).get<CardGameRecord>(), json::DecodeError) << text;
    }
}

TEST(CardGameRecordTest, AddingFollowsTheUpdateContract) {
    // The result is added to points and the best becomes the larger of the old best and the
    // result, whether or not the game was won. From {5, 2, 31, 12}, a loss with 8 gives 6 played,
    // 2 won, 39 points and still 12 as best. A first loss of −40 leaves the best at 0, because an
    // empty record starts there.
    const struct {
        CardGameRecord before;
        bool won;
        std::int64_t result;
        CardGameRecord after;
    } cases[] = {
        {{}, true, 12, {1, 1, 12, 12}},
        {{}, false, -40, {1, 0, -40, 0}},
        {{5, 2, 31, 12}, false, 8, {6, 2, 39, 12}},
        {{5, 2, 31, 12}, true, 20, {6, 3, 51, 20}},
        {{5, 2, 31, 12}, true, 0, {6, 3, 31, 12}},
        // A stored negative best is beaten by any better result.
        {{1, 0, -9, -9}, false, -3, {2, 0, -12, -3}},
        // Stored extremes saturate instead of overflowing.
        {{kMax, kMax, kMax, kMax}, true, 1, {kMax, kMax, kMax, kMax}},
        {{0, 0, kMin, 0}, false, -1, {1, 0, kMin, 0}},
        {{0, 0, kMax - 1, 0}, true, kMax, {1, 1, kMax, kMax}},
    };
    for (const auto& c : cases) {
        // adding() returns the updated record and leaves c.before as it was, so the message can
        // print both.
        const CardGameRecord after = c.before.adding(c.won, c.result);
        EXPECT_EQ(after, c.after) << Json(c.before).dump() << " won " << c.won << " result " << c.result << " gave "
                                  << Json(after).dump();
    }
}

TEST(CardGameRecordsTest, MapRoundTripKeepsUnknownNames) {
    // "mahjong" is no catalogue kind. The map is keyed by plain strings, so its entry survives
    // being read and written back instead of being dropped.
    const Json stored = Json::parse(
        R"({"bigTwo":{"played":5,"won":2,"points":31,"bestPoints":12},"blackjack":{"played":3,"won":1,"points":-40,"bestPoints":60},"mahjong":{"played":1}})");
    const CardGameRecords records = decodeCardGameRecords(stored);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records.at("bigTwo"), (CardGameRecord{5, 2, 31, 12}));
    EXPECT_EQ(records.at("blackjack"), (CardGameRecord{3, 1, -40, 60}));
    EXPECT_EQ(records.at("mahjong"), (CardGameRecord{1, 0, 0, 0}));
    EXPECT_EQ(decodeCardGameRecords(encodeCardGameRecords(records)), records);
    // No records must still encode as an object: a null in its place would be refused by
    // decodeCardGameRecords.
    EXPECT_EQ(encodeCardGameRecords({}), Json::object());
}

TEST(CardGameRecordsTest, AnythingButAnObjectOfRecordsFails) {
    // One bad entry fails the whole map, even beside a good one: the valid bigTwo record is not
    // returned when spider cannot be read. Null is an error as well, not an empty map.
    for (const char* text : {R"([])", R"([{"played":1}])", R"("bigTwo")", R"(null)", R"(3)",
                             R"({"bigTwo":5})", R"({"bigTwo":{"played":1},"spider":{"won":"x"}})",
                             R"({"spider":[]})"}) {
        EXPECT_THROW(decodeCardGameRecords(Json::parse(text)), json::DecodeError) << text;
    }
}

}  // namespace
}  // namespace zv
