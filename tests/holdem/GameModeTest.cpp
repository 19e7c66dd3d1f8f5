/*
 * Checks game modes from the outside: tournament structures and blind schedules first, then mode
 * identity, titles, blurbs and JSON, then the jackpot draw and tournament XP. Most tests walk a
 * table of inputs and expected values, while a few sweep the list that everyMode builds. Text
 * tests share a fixture because the text lookups are process-wide state that one test could leave
 * behind for the next. Jackpot tests feed the draw from a scripted or seeded word source, so their
 * results do not vary between runs.
 */
#include "holdem/GameMode.h"

#include "core/SeededGenerator.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace zv {
namespace {

using Json = nlohmann::json;
using TS = TournamentStructure;
using PV = PokerVariant;

// The two ends of the 64-bit range serve as hand numbers, rolls, multipliers, player counts and
// places, to show that out-of-range input is clamped or saturated instead of wrapping.
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// Every mode a table can have: each seat count with every structure and
// variant as a sit-and-go, and with every variant as a cash table.
std::vector<GameMode> everyMode() {
    // Each mode must appear once only: the equality and hash test compares the sizes of its sets
    // with the size of this list, so a duplicate would fail there. Cash is added outside the
    // structure loop because it has no structure.
    std::vector<GameMode> modes;
    for (int players = kMinPlayers; players <= kMaxPlayers; ++players) {
        for (PV variant : kAllPokerVariants) {
            for (TS structure : kAllTournamentStructures) modes.push_back(GameMode::sitAndGo(players, structure, variant));
            modes.push_back(GameMode::cash(players, variant));
        }
    }
    return modes;
}

// Clears both lookups around each test so that the English texts come out. Clearing them
// afterwards matters too: the localisation test installs lambdas that refer to maps local to its
// body, and those maps are gone once the body returns.
class GameModeTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTextLookup({});
        setPluralLookup({});
    }
    void TearDown() override {
        setTextLookup({});
        setPluralLookup({});
    }
};

// ---------------------------------------------------------------------------
// Structures

TEST(TournamentStructureTest, FixedNumbersAndRawValues) {
    struct Row {
        TS structure;
        const char* raw;
        int chips;
        int handsPerLevel;
    };
    // The rows must stay in the order of kAllTournamentStructures, since the loop below compares
    // the two by index.
    const std::array<Row, 4> rows{{
        {TS::standard, "standard", 1500, 8},
        {TS::turbo, "turbo", 1000, 5},
        {TS::deep, "deep", 3000, 10},
        {TS::jackpot, "jackpot", 500, 3},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(kAllTournamentStructures[i], row.structure);
        EXPECT_EQ(rawValue(row.structure), row.raw);
        EXPECT_EQ(tournamentStructureFromRaw(row.raw), row.structure);
        EXPECT_EQ(startingChips(row.structure), row.chips) << row.raw;
        EXPECT_EQ(handsPerLevel(row.structure), row.handsPerLevel) << row.raw;
        EXPECT_EQ(GameMode::sitAndGo(4, row.structure).startingChips(), row.chips) << row.raw;
    }
    // Raw values match exactly. Other letter case, surrounding spaces, a longer word or a mere
    // first letter all give no structure instead of a nearest guess.
    for (const char* other : {"Standard", "TURBO", "", " deep", "jackpot ", "deepstack", "d"}) {
        EXPECT_EQ(tournamentStructureFromRaw(other), std::nullopt) << other;
    }
    // A cash table has no structure to take its stack from, so it has its own figure of 1,000.
    EXPECT_EQ(GameMode::cash(6).startingChips(), 1000);
}

TEST_F(GameModeTextTest, StructureNamesAndBlurbs) {
    EXPECT_EQ(structureName(TS::standard), "Standard");
    EXPECT_EQ(structureName(TS::turbo), "Turbo");
    EXPECT_EQ(structureName(TS::deep), "Deep Stack");
    EXPECT_EQ(structureName(TS::jackpot), "Jackpot");
    // The chip and hand counts in these sentences repeat the numbers of the table in
    // FixedNumbersAndRawValues, with a thousands separator. Changing a structure's numbers means
    // changing both places.
    EXPECT_EQ(structureBlurb(TS::standard), "1,500 chips. Blinds rise every 8 hands.");
    EXPECT_EQ(structureBlurb(TS::turbo), "1,000 chips. Blinds rise every 5 hands. Quick and sharp.");
    EXPECT_EQ(structureBlurb(TS::deep), "3,000 chips. Blinds rise every 10 hands. Room to outplay people.");
    // The range ×2 to ×1000 matches the first and last entries of Jackpot::kTiers, so a change to
    // the tiers also affects this sentence.
    EXPECT_EQ(structureBlurb(TS::jackpot),
              "3 players, 500 chips, blinds rise every 3 hands. A prize multiplier is spun before the first hand: "
              "×2 to ×1000.");
}

TEST(TournamentStructureTest, JsonIsTheRawText) {
    for (TS structure : kAllTournamentStructures) {
        const Json encoded = structure;
        EXPECT_EQ(encoded, Json(std::string(rawValue(structure))));
        EXPECT_EQ(encoded.get<TS>(), structure);
    }
    // All of these are well-formed JSON, so the parse succeeds and the error has to come from the
    // conversion, either because the string names no structure or because the value is not a
    // string.
    for (const char* text : {"\"Turbo\"", "\"\"", "1", "null", "{}", "[\"deep\"]", "true"}) {
        EXPECT_THROW(Json::parse(text).get<TS>(), json::DecodeError) << text;
    }
}

// ---------------------------------------------------------------------------
// Blinds

TEST(BlindLevelTest, Schedule) {
    // Twelve levels, indexed 0 to 11, with the second number twice the first on each. Index 11 is
    // the cap that the level tests below rely on.
    const std::array<BlindLevel, 12> expected{{
        {10, 20}, {15, 30}, {25, 50}, {50, 100}, {75, 150}, {100, 200},
        {150, 300}, {200, 400}, {300, 600}, {400, 800}, {600, 1200}, {1000, 2000},
    }};
    EXPECT_EQ(BlindLevel::schedule(), expected);
    EXPECT_EQ(kCashBlinds, (BlindLevel{5, 10}));
    EXPECT_NE((BlindLevel{5, 10}), (BlindLevel{5, 11}));
    EXPECT_NE((BlindLevel{5, 10}), (BlindLevel{6, 10}));
}

TEST(BlindLevelTest, SitAndGoLevelByHandNumber) {
    struct Row {
        TS structure;
        std::int64_t hand;
        int level;
    };
    // The level is (hand - 1) / handsPerLevel, capped at 11. Turbo has 5 hands per level, so hand
    // 55 gives 54 / 5 = 10 and hand 56 gives 55 / 5 = 11. The rows sit on both sides of such
    // steps. With kMin64 the hand must be raised to 1 before subtracting, or the subtraction
    // overflows; with kMax64 the quotient must be capped before it is narrowed to int.
    const std::vector<Row> rows{
        // Hands before the first count as hand 1.
        {TS::standard, 0, 0}, {TS::standard, -7, 0}, {TS::turbo, kMin64, 0},
        {TS::turbo, 1, 0}, {TS::turbo, 5, 0}, {TS::turbo, 6, 1}, {TS::turbo, 10, 1}, {TS::turbo, 11, 2},
        {TS::turbo, 55, 10}, {TS::turbo, 56, 11}, {TS::turbo, 1000, 11},
        {TS::standard, 8, 0}, {TS::standard, 9, 1}, {TS::standard, 88, 10}, {TS::standard, 89, 11},
        {TS::standard, kMax64, 11},
        {TS::deep, 10, 0}, {TS::deep, 11, 1}, {TS::deep, 110, 10}, {TS::deep, 111, 11},
        {TS::jackpot, 3, 0}, {TS::jackpot, 4, 1}, {TS::jackpot, 33, 10}, {TS::jackpot, 34, 11},
    };
    for (const Row& row : rows) {
        const GameMode mode = GameMode::sitAndGo(6, row.structure);
        EXPECT_EQ(mode.levelIndex(row.hand), row.level) << rawValue(row.structure) << " hand " << row.hand;
        EXPECT_EQ(mode.blindLevel(row.hand), BlindLevel::schedule()[static_cast<std::size_t>(row.level)])
            << rawValue(row.structure) << " hand " << row.hand;
    }
    EXPECT_EQ(GameMode::sitAndGo(6, TS::turbo).blindLevel(5), (BlindLevel{10, 20}));
    EXPECT_EQ(GameMode::sitAndGo(6, TS::turbo).blindLevel(6), (BlindLevel{15, 30}));
    EXPECT_EQ(GameMode::sitAndGo(6, TS::turbo).blindLevel(56), (BlindLevel{1000, 2000}));
}

TEST(BlindLevelTest, LevelsRiseEveryHandsPerLevelForEveryVariant) {
    for (const GameMode& mode : everyMode()) {
        // Cash modes have to be skipped before the next line, because their structure() is empty
        // and must not be dereferenced.
        if (!mode.isSitAndGo()) continue;
        const int h = handsPerLevel(*mode.structure());
        // Runs past the last rise so the cap is covered as well: with 3 hands per level the last
        // level starts at hand 34 and the loop goes on to hand 41.
        for (std::int64_t hand = 1; hand <= 12 * h + 5; ++hand) {
            const int expected = std::min<int>(static_cast<int>((hand - 1) / h), 11);
            ASSERT_EQ(mode.levelIndex(hand), expected) << mode.identifier() << " hand " << hand;
        }
    }
}

TEST(BlindLevelTest, CashTableAlwaysPlaysFiveTen) {
    for (PV variant : kAllPokerVariants) {
        const GameMode mode = GameMode::cash(6, variant);
        // The hand number has no effect at a cash table, so even zero, negative and extreme values
        // need no special treatment and give level 0.
        for (std::int64_t hand : {kMin64, std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}, std::int64_t{9},
                                  std::int64_t{500}, kMax64}) {
            EXPECT_EQ(mode.levelIndex(hand), 0) << hand;
            EXPECT_EQ(mode.blindLevel(hand), (BlindLevel{5, 10})) << hand;
        }
    }
}

// ---------------------------------------------------------------------------
// Game modes

TEST(GameModeTest, Accessors) {
    const GameMode sng = GameMode::sitAndGo(3, TS::jackpot, PV::shortDeck);
    EXPECT_TRUE(sng.isSitAndGo());
    EXPECT_FALSE(sng.isCash());
    EXPECT_TRUE(sng.isJackpot());
    EXPECT_EQ(sng.players(), 3);
    EXPECT_EQ(sng.variant(), PV::shortDeck);
    EXPECT_EQ(sng.structure(), TS::jackpot);
    // asSitAndGo and asCash return a null pointer for the other kind of mode, so a caller has to
    // test the pointer before using it. structure() signals the same thing for cash with an empty
    // optional.
    ASSERT_NE(sng.asSitAndGo(), nullptr);
    EXPECT_EQ(sng.asCash(), nullptr);

    const GameMode cash = GameMode::cash(9, PV::omaha);
    EXPECT_TRUE(cash.isCash());
    EXPECT_FALSE(cash.isJackpot());
    EXPECT_EQ(cash.players(), 9);
    EXPECT_EQ(cash.variant(), PV::omaha);
    EXPECT_EQ(cash.structure(), std::nullopt);
    EXPECT_FALSE(GameMode::sitAndGo(3, TS::deep).isJackpot());
}

TEST(GameModeTest, Identifier) {
    // An identifier is an optional variant prefix, then sng or cash, the seat count, and a letter
    // for a structure other than standard. Omaha turbo for six is "omaha-" + "sng" + "6" + "t".
    // Hold'em and standard add nothing, which is why a standard hold'em table for four is just
    // "sng4".
    const std::vector<std::pair<GameMode, std::string>> rows{
        {GameMode::sitAndGo(6, TS::turbo, PV::omaha), "omaha-sng6t"},
        {GameMode::sitAndGo(3, TS::jackpot), "sng3j"},
        {GameMode::cash(6, PV::shortDeck), "short-cash6"},
        {GameMode::sitAndGo(4), "sng4"},
        {GameMode::sitAndGo(9, TS::deep), "sng9d"},
        {GameMode::sitAndGo(2, TS::standard, PV::shortDeck), "short-sng2"},
        {GameMode::cash(2), "cash2"},
        {GameMode::cash(9, PV::omaha), "omaha-cash9"},
    };
    for (const auto& [mode, id] : rows) EXPECT_EQ(mode.identifier(), id);
}

TEST(GameModeTest, EqualityHashAndIdentifierSeparateEveryMode) {
    const std::vector<GameMode> modes = everyMode();
    std::unordered_set<GameMode> set(modes.begin(), modes.end());
    std::set<std::string> ids;
    // Distinct hashes are more than std::hash promises, since collisions are normally allowed. The
    // test demands them for this small list, so a hash that ignored a field would fail here even
    // though lookups still worked.
    std::set<std::size_t> hashes;
    for (const GameMode& mode : modes) {
        ids.insert(mode.identifier());
        hashes.insert(std::hash<GameMode>{}(mode));
        const GameMode copy = mode;
        EXPECT_EQ(copy, mode);
        EXPECT_EQ(std::hash<GameMode>{}(copy), std::hash<GameMode>{}(mode));
    }
    EXPECT_EQ(set.size(), modes.size());
    EXPECT_EQ(ids.size(), modes.size());
    EXPECT_EQ(hashes.size(), modes.size());
    // Same fields, other case.
    EXPECT_NE(GameMode::sitAndGo(6), GameMode::cash(6));
}

TEST_F(GameModeTextTest, Titles) {
    // With two players a sit-and-go is titled Heads-Up and drops the count, while a cash table for
    // two still shows its seats. If a heads-up mode also has a variant, the variant takes the only
    // slot and the structure is left out: turbo short-deck for two is "Short-Deck Heads-Up".
    const std::vector<std::pair<GameMode, std::string>> rows{
        {GameMode::sitAndGo(6), "Sit & Go · 6 players"},
        {GameMode::sitAndGo(2), "Heads-Up"},
        {GameMode::sitAndGo(2, TS::deep), "Heads-Up · Deep Stack"},
        {GameMode::sitAndGo(6, TS::turbo), "Turbo · 6 players"},
        {GameMode::sitAndGo(3, TS::jackpot), "Jackpot · 3 players"},
        {GameMode::sitAndGo(2, TS::standard, PV::omaha), "Omaha Heads-Up"},
        {GameMode::sitAndGo(2, TS::turbo, PV::shortDeck), "Short-Deck Heads-Up"},
        {GameMode::sitAndGo(6, TS::standard, PV::omaha), "Omaha · 6 players"},
        {GameMode::sitAndGo(6, TS::turbo, PV::omaha), "Omaha Turbo · 6 players"},
        {GameMode::sitAndGo(9, TS::deep, PV::shortDeck), "Short-Deck Deep Stack · 9 players"},
        {GameMode::cash(6), "Cash Table · 6 seats"},
        {GameMode::cash(2), "Cash Table · 2 seats"},
        {GameMode::cash(6, PV::omaha), "Omaha Cash · 6 seats"},
        {GameMode::cash(2, PV::shortDeck), "Short-Deck Cash · 2 seats"},
    };
    for (const auto& [mode, title] : rows) EXPECT_EQ(mode.title(), title) << mode.identifier();
}

TEST_F(GameModeTextTest, TitlesAreLocalisedAsWholePatterns) {
    // A translation may reorder the inserted pieces; each title must be looked
    // up as one pattern, never glued together from English fragments.
    const std::map<std::string, std::string, std::less<>> french{
        {"Sit & Go", "Tournoi"},
        {"Turbo", "Rapide"},
        {"Deep Stack", "Gros tapis"},
        {"%1 %2", "%2 %1"},
        {"Heads-Up", "Face-à-face"},
        {"Heads-Up · %1", "Face-à-face, %1"},
        {"%1 Heads-Up", "%1 en face-à-face"},
    };
    // The counted titles, in French's form for more than one.
    const std::map<std::string, std::string, std::less<>> frenchCounts{
        {"%1 · %n players", "%n joueurs · %1"},
        {"Cash Table · %n seats", "Table cash, %n places"},
        {"%1 Cash · %n seats", "%1 cash, %n places"},
    };
    // An entry that is not in the map gives an empty result, and the English text then stands:
    // "Omaha" has no translation here and appears unchanged in the expected titles.
    setTextLookup([&french](std::string_view english) -> std::string {
        const auto it = french.find(english);
        return it == french.end() ? std::string() : it->second;
    });
    // The plural lookup fills in the count itself but leaves %1 for the title code to replace.
    // Each pattern in frenchCounts must contain %n, because replace throws std::out_of_range when
    // find returns npos.
    setPluralLookup([&frenchCounts](std::string_view other, std::string_view, std::int64_t count) -> std::string {
        const auto it = frenchCounts.find(other);
        if (it == frenchCounts.end()) return {};
        std::string out = it->second;
        out.replace(out.find("%n"), 2, std::to_string(count));
        return out;
    });
    EXPECT_EQ(GameMode::sitAndGo(6).title(), "6 joueurs · Tournoi");
    EXPECT_EQ(GameMode::sitAndGo(5, TS::turbo).title(), "5 joueurs · Rapide");
    // Two patterns nest here. "%2 %1" turns Omaha and Rapide into "Rapide Omaha", and that result
    // fills %1 of "%n joueurs · %1".
    EXPECT_EQ(GameMode::sitAndGo(6, TS::turbo, PV::omaha).title(), "6 joueurs · Rapide Omaha");
    EXPECT_EQ(GameMode::sitAndGo(2).title(), "Face-à-face");
    EXPECT_EQ(GameMode::sitAndGo(2, TS::deep).title(), "Face-à-face, Gros tapis");
    EXPECT_EQ(GameMode::sitAndGo(2, TS::deep, PV::omaha).title(), "Omaha en face-à-face");
    EXPECT_EQ(GameMode::cash(4).title(), "Table cash, 4 places");
    EXPECT_EQ(GameMode::cash(6, PV::omaha).title(), "Omaha cash, 6 places");
}

TEST_F(GameModeTextTest, Blurbs) {
    // The first matching rule decides the blurb: a variant other than hold'em, then a cash table,
    // then a structure other than standard, then two players, then the general text. So a
    // deep-stack game for two gets the deep-stack text and not "One opponent".
    const std::vector<std::pair<GameMode, std::string>> rows{
        {GameMode::cash(6, PV::omaha), "Four cards each, use exactly two. Pot limit. Cash table."},
        {GameMode::sitAndGo(6, TS::deep, PV::shortDeck),
         "36 cards, sixes and up. Flush beats a full house. Antes. Sit & Go."},
        {GameMode::sitAndGo(2, TS::standard, PV::omaha), "Four cards each, use exactly two. Pot limit. Sit & Go."},
        {GameMode::cash(6), "Steady blinds. Rebuy when you run out. Play as long as you like."},
        {GameMode::sitAndGo(6, TS::turbo), "1,000 chips. Blinds rise every 5 hands. Quick and sharp."},
        {GameMode::sitAndGo(2, TS::deep), "3,000 chips. Blinds rise every 10 hands. Room to outplay people."},
        {GameMode::sitAndGo(2), "One opponent. Blinds climb until one of you is out."},
        {GameMode::sitAndGo(6), "Everyone starts equal. Blinds rise. Last one standing wins."},
    };
    for (const auto& [mode, blurb] : rows) EXPECT_EQ(mode.blurb(), blurb) << mode.identifier();
}

// ---------------------------------------------------------------------------
// Game mode JSON

TEST(GameModeJsonTest, WritesEveryField) {
    // The single outer key names the case and the payload holds its fields. Defaults are written
    // out, so "standard" and "holdem" appear even when the caller never gave them.
    EXPECT_EQ(Json(GameMode::sitAndGo(6, TS::turbo, PV::omaha)),
              Json::parse(R"({"sitAndGo":{"players":6,"structure":"turbo","variant":"omaha"}})"));
    EXPECT_EQ(Json(GameMode::sitAndGo(4)),
              Json::parse(R"({"sitAndGo":{"players":4,"structure":"standard","variant":"holdem"}})"));
    EXPECT_EQ(Json(GameMode::cash(6, PV::shortDeck)), Json::parse(R"({"cash":{"players":6,"variant":"shortDeck"}})"));
    EXPECT_EQ(Json(GameMode::cash(2)), Json::parse(R"({"cash":{"players":2,"variant":"holdem"}})"));
}

TEST(GameModeJsonTest, RoundTripsEveryMode) {
    for (const GameMode& mode : everyMode()) {
        const Json encoded = mode;
        EXPECT_EQ(encoded.get<GameMode>(), mode) << encoded.dump();
        // Goes through text as well as the in-memory value, and through decodeGameMode, which
        // reports failure as an empty optional where get throws.
        EXPECT_EQ(decodeGameMode(Json::parse(encoded.dump())), mode) << encoded.dump();
    }
}

TEST(GameModeJsonTest, LenientReading) {
    // Only players is required. A structure or variant that is absent or null becomes standard or
    // hold'em, and a structure inside a cash payload is ignored.
    const std::vector<std::pair<const char*, GameMode>> rows{
        {R"({"sitAndGo":{"players":6}})", GameMode::sitAndGo(6)},
        {R"({"sitAndGo":{"players":6,"structure":null,"variant":null}})", GameMode::sitAndGo(6)},
        {R"({"sitAndGo":{"players":3,"structure":"jackpot"}})", GameMode::sitAndGo(3, TS::jackpot)},
        {R"({"sitAndGo":{"players":5,"variant":"omaha"}})", GameMode::sitAndGo(5, TS::standard, PV::omaha)},
        {R"({"cash":{"players":4}})", GameMode::cash(4)},
        {R"({"cash":{"players":4,"structure":"turbo"}})", GameMode::cash(4)},
        // Both cases: the sit-and-go is read and the cash payload is not looked at.
        {R"({"cash":{"players":8,"variant":"omaha"},"sitAndGo":{"players":2}})", GameMode::sitAndGo(2)},
        {R"({"cash":"nonsense","sitAndGo":{"players":2}})", GameMode::sitAndGo(2)},
        // Keys that are not case names are skipped.
        {R"({"cash":{"players":7},"note":1})", GameMode::cash(7)},
        {R"({"sitAndGo":{"players":9,"extra":[1,2]}})", GameMode::sitAndGo(9)},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(Json::parse(text).get<GameMode>(), expected) << text;
    }
}

TEST(GameModeJsonTest, RejectsHostileInput) {
    // Once a sitAndGo key is present, reading is committed to it: a null or broken payload is an
    // error even if a valid cash entry stands beside it. Players must be a JSON integer from 2 to
    // 9, so 6.0 is refused although it is whole. The largest counts lie beyond int and beyond
    // signed 64 bits. "short" is refused because JSON uses the raw value "shortDeck", not the
    // identifier prefix.
    const std::vector<const char*> texts{
        // No case, wrong spelling, wrong shape.
        R"({})",
        R"([])",
        R"("sitAndGo")",
        R"(null)",
        R"({"SitAndGo":{"players":6}})",
        R"({"Cash":{"players":6}})",
        R"({"sitandgo":{"players":6}})",
        R"({"sitAndGo":null})",
        R"({"sitAndGo":null,"cash":{"players":6}})",
        R"({"sitAndGo":"x","cash":{"players":6}})",
        R"({"cash":[]})",
        R"({"cash":{"players":6,"variant":"holdem"},"sitAndGo":{}})",
        // Players missing, of the wrong type, or outside the seats a table has.
        R"({"sitAndGo":{}})",
        R"({"cash":{"variant":"omaha"}})",
        R"({"sitAndGo":{"players":null}})",
        R"({"cash":{"players":"6"}})",
        R"({"cash":{"players":6.0}})",
        R"({"cash":{"players":6.5}})",
        R"({"cash":{"players":true}})",
        R"({"sitAndGo":{"players":1}})",
        R"({"sitAndGo":{"players":0}})",
        R"({"cash":{"players":-3}})",
        R"({"cash":{"players":10}})",
        R"({"sitAndGo":{"players":2147483648}})",
        R"({"sitAndGo":{"players":9223372036854775808}})",
        R"({"sitAndGo":{"players":-9223372036854775808}})",
        // Structure or variant that names no case.
        R"({"sitAndGo":{"players":6,"structure":"Turbo"}})",
        R"({"sitAndGo":{"players":6,"structure":""}})",
        R"({"sitAndGo":{"players":6,"structure":1}})",
        R"({"sitAndGo":{"players":6,"variant":"Omaha"}})",
        R"({"sitAndGo":{"players":6,"variant":"short"}})",
        R"({"cash":{"players":6,"variant":0}})",
        R"({"cash":{"players":6,"variant":"texas"}})",
    };
    for (const char* text : texts) {
        // Parsing stays outside EXPECT_THROW, so a mistyped text in the table surfaces as a parse
        // error and cannot pass for the expected rejection.
        const Json value = Json::parse(text);
        EXPECT_THROW(value.get<GameMode>(), json::DecodeError) << text;
        EXPECT_EQ(decodeGameMode(value), std::nullopt) << text;
    }
}

TEST(GameModeJsonTest, MissingCaseSaysInvalidNumberOfKeys) {
    for (const char* text : {R"({})", R"({"Cash":{"players":6}})"}) {
        // The message is checked as well as the type, which EXPECT_THROW cannot do, hence the
        // explicit try block and the failure when nothing is thrown.
        try {
            (void)Json::parse(text).get<GameMode>();
            ADD_FAILURE() << text << " was read";
        } catch (const json::DecodeError& error) {
            // Wrapping what() in a string_view makes this compare characters and not pointers.
            EXPECT_EQ(std::string_view(error.what()), json::kInvalidNumberOfKeys) << text;
        }
    }
}

// ---------------------------------------------------------------------------
// Jackpot

TEST(JackpotTest, TiersAndOdds) {
    // The weights add up to 10,000, so each is a share in hundredths of a percent: 7,500 is 75 %.
    // A change to one weight must be balanced in another, or kTotalWeight and the roll boundaries
    // no longer fit.
    const std::array<Jackpot::Tier, 7> expected{{
        {2, 7500}, {3, 1500}, {5, 700}, {10, 200}, {25, 70}, {100, 25}, {1000, 5},
    }};
    EXPECT_EQ(Jackpot::kTiers, expected);
    EXPECT_EQ(Jackpot::kTotalWeight, 10000);

    // The odds are the total weight divided by the tier's weight, rounded to the nearest whole
    // number: 10,000 / 1,500 = 6.67 gives 7, and 10,000 / 700 = 14.29 gives 14.
    const std::vector<std::pair<std::int64_t, int>> odds{
        {2, 1}, {3, 7}, {5, 14}, {10, 50}, {25, 143}, {100, 400}, {1000, 2000},
        // No such tier: the total weight.
        {7, 10000}, {1, 10000}, {0, 10000}, {-2, 10000}, {kMax64, 10000}, {kMin64, 10000},
    };
    for (const auto& [multiplier, n] : odds) EXPECT_EQ(Jackpot::oddsOneIn(multiplier), n) << multiplier;
}

TEST(JackpotTest, RollBoundaries) {
    // Rolls are matched against running sums of the weights: 7,500, 9,000, 9,700, 9,900, 9,970,
    // 9,995 and 10,000. Each tier is tested at its first and last roll, so 7,499 still gives 2
    // while 7,500 already gives 3.
    const std::vector<std::pair<std::int64_t, int>> rows{
        {0, 2},       {7499, 2},    {7500, 3},    {8999, 3},    {9000, 5},  {9699, 5},
        {9700, 10},   {9899, 10},   {9900, 25},   {9969, 25},   {9970, 100}, {9994, 100},
        {9995, 1000}, {9999, 1000},
        // Outside the roll range: clamped to the nearest end.
        {-1, 2},      {kMin64, 2},  {10000, 1000}, {kMax64, 1000},
    };
    for (const auto& [roll, multiplier] : rows) EXPECT_EQ(Jackpot::multiplierForRoll(roll), multiplier) << roll;
}

// A source that hands out the words which the bounded draw below 10,000 turns
// into the given rolls, one word per roll, counting the words taken.
struct ScriptedRolls {
    std::vector<std::uint64_t> words;
    std::size_t taken = 0;

    // Inverts a draw that multiplies a word by 10,000 and keeps the upper 64 bits. For roll 7,500
    // the word is about 0.75005 × 2^64; times 10,000 that is 7,500.5 × 2^64, whose upper half is
    // 7,500. The roll must be below 10,000 for the result to fit in 64 bits, and the shift needs
    // the 128-bit type.
    static std::uint64_t wordForRoll(std::uint64_t roll) {
        // The middle of the words that map to `roll`, far from the rejection zone.
        const unsigned __int128 target = (static_cast<unsigned __int128>(roll) << 64) + (std::uint64_t{1} << 63);
        return static_cast<std::uint64_t>(target / 10000);
    }

    RandomSource source() {
        // The returned source holds a pointer to this object, so the object must outlive it and
        // stay where it is. The copies of the source share one position in the script.
        return [this]() -> std::uint64_t {
            if (taken >= words.size()) {
                ADD_FAILURE() << "the draw took more words than scripted";
                return 0;
            }
            return words[taken++];
        };
    }
};

TEST(JackpotTest, DrawFollowsTheWeightsExactly) {
    // Every roll 0 … 9,999 once: each multiplier must come up exactly its weight times.
    ScriptedRolls script;
    // The whole script is filled before the first draw, with one word for each possible roll in
    // ascending order.
    for (std::uint64_t roll = 0; roll < 10000; ++roll) script.words.push_back(ScriptedRolls::wordForRoll(roll));
    const RandomSource source = script.source();
    std::map<int, int> counts;
    for (int i = 0; i < 10000; ++i) ++counts[Jackpot::drawMultiplier(source)];
    EXPECT_EQ(script.taken, 10000u);  // one word per draw
    std::map<int, int> expected;
    for (const Jackpot::Tier& tier : Jackpot::kTiers) expected[tier.multiplier] = tier.weight;
    // Comparing whole maps also catches a multiplier that is no tier, which would show up as an
    // extra key.
    EXPECT_EQ(counts, expected);
}

TEST(JackpotTest, DrawWithASeededSourceIsRepeatableAndNearTheWeights) {
    // Both generators start from the same seed and advance in step. The fixed seed also means the
    // frequency checks below cannot fail by chance on some runs.
    SeededGenerator first(20240601), second(20240601);
    const RandomSource a = [&first] { return first.next(); };
    const RandomSource b = [&second] { return second.next(); };
    std::map<int, int> counts;
    constexpr int kDraws = 200000;
    for (int i = 0; i < kDraws; ++i) {
        const int m = Jackpot::drawMultiplier(a);
        ASSERT_EQ(m, Jackpot::drawMultiplier(b));
        ++counts[m];
    }
    // The tolerances allow for sampling noise over 200,000 draws. The 1000 tier is expected about
    // 100 times, and 0.0002 lets that vary by 40 either way.
    EXPECT_NEAR(counts[2] / double(kDraws), 0.75, 0.005);
    EXPECT_NEAR(counts[3] / double(kDraws), 0.15, 0.005);
    EXPECT_NEAR(counts[1000] / double(kDraws), 0.0005, 0.0002);
    int total = 0;
    for (const auto& [m, n] : counts) {
        // oddsOneIn answers the total weight for a multiplier that is no tier. That marks it
        // clearly here because the rarest tier, with weight 5, gives 2,000.
        EXPECT_NE(Jackpot::oddsOneIn(m), Jackpot::kTotalWeight) << "drew a multiplier that is no tier: " << m;
        total += n;
    }
    EXPECT_EQ(total, kDraws);
}

// ---------------------------------------------------------------------------
// Tournament XP

TEST(TournamentXpTest, PoolsAndPayouts) {
    struct Row {
        TS structure;
        std::int64_t players;
        std::optional<std::int64_t> multiplier;
        std::int64_t pool;
        std::vector<std::int64_t> paid;  // place 1 first
    };
    // Without a multiplier the pool is 40 XP per player times a structure factor: 1 for standard,
    // 0.75 for turbo, 1.5 for deep. With one it is 60 times the multiplier whatever the player
    // count, so 100 gives 6,000 even for nine players. Up to three players pay the winner alone,
    // four to six split 65/35, and seven or more split 50/30/20. Multipliers from 25 up split
    // 80/12/8, and lower ones pay only the winner.
    const std::vector<Row> rows{
        {TS::standard, 6, std::nullopt, 240, {156, 84}},
        {TS::turbo, 6, std::nullopt, 180, {117, 63}},
        {TS::deep, 9, std::nullopt, 540, {270, 162, 108}},
        {TS::jackpot, 3, 25, 1500, {1200, 180, 120}},
        {TS::jackpot, 3, 2, 120, {120}},
        {TS::jackpot, 3, 24, 1440, {1440}},
        {TS::jackpot, 3, 1000, 60000, {48000, 7200, 4800}},
        // A multiplier that is no tier still pays by the 25 threshold.
        {TS::jackpot, 3, 7, 420, {420}},
        // The structure does not matter once a multiplier is given.
        {TS::standard, 9, 100, 6000, {4800, 720, 480}},
        // The jackpot structure without a multiplier counts 1.5.
        {TS::jackpot, 3, std::nullopt, 180, {180}},
        {TS::standard, 2, std::nullopt, 80, {80}},
        {TS::standard, 3, std::nullopt, 120, {120}},
        {TS::standard, 4, std::nullopt, 160, {104, 56}},
        {TS::standard, 7, std::nullopt, 280, {140, 84, 56}},
        {TS::deep, 5, std::nullopt, 300, {195, 105}},
        // 97.5 and 52.5: halves round away from zero.
        {TS::turbo, 5, std::nullopt, 150, {98, 53}},
        {TS::turbo, 9, std::nullopt, 270, {135, 81, 54}},
    };
    for (const Row& row : rows) {
        const std::string label = std::string(rawValue(row.structure)) + " players " + std::to_string(row.players) +
                                  " multiplier " + (row.multiplier ? std::to_string(*row.multiplier) : "none");
        EXPECT_EQ(xpPool(row.players, row.structure, row.multiplier), row.pool) << label;
        std::vector<XpPayout> expected;
        for (std::size_t i = 0; i < row.paid.size(); ++i) {
            // Places count from 1 while the vector counts from 0. The same figure is checked
            // through the single-place function and the full list, so the two cannot drift apart.
            expected.push_back(XpPayout{static_cast<int>(i + 1), row.paid[i]});
            EXPECT_EQ(xpPayoutForPlace(static_cast<std::int64_t>(i + 1), row.players, row.structure, row.multiplier),
                      row.paid[i])
                << label << " place " << i + 1;
        }
        EXPECT_EQ(xpPayouts(row.players, row.structure, row.multiplier), expected) << label;
        // Every place past the paid ones, and places 0 and below, earn 10.
        for (std::int64_t place : {static_cast<std::int64_t>(row.paid.size() + 1), std::int64_t{9}, std::int64_t{0},
                                   std::int64_t{-1}, kMin64, kMax64}) {
            EXPECT_EQ(xpPayoutForPlace(place, row.players, row.structure, row.multiplier), 10)
                << label << " place " << place;
        }
    }
}

TEST(TournamentXpTest, NamedUnpaidPlaces) {
    // Each call asks for the first place past the paid ones: one paid for three players, three for
    // a ×100 jackpot, two for six players and three for nine.
    EXPECT_EQ(xpPayoutForPlace(2, 3, TS::standard), 10);
    EXPECT_EQ(xpPayoutForPlace(4, 3, TS::jackpot, 100), 10);
    EXPECT_EQ(xpPayoutForPlace(3, 6, TS::standard), 10);
    EXPECT_EQ(xpPayoutForPlace(4, 9, TS::deep), 10);
}

TEST(TournamentXpTest, HugeCountsSaturate) {
    // Players and multipliers may come from saved games or peers.
    EXPECT_EQ(xpPool(kMax64, TS::standard), kMax64);
    EXPECT_EQ(xpPool(kMin64, TS::deep), kMin64);
    EXPECT_EQ(xpPool(3, TS::jackpot, kMax64), kMax64);
    EXPECT_EQ(xpPool(3, TS::jackpot, kMin64), kMin64);
    // 80 % of the saturated pool, rounded: 7,378,697,629,483,820,645.6.
    EXPECT_EQ(xpPayoutForPlace(1, 3, TS::jackpot, kMax64), 7378697629483820646);
    // Half of kMax64 ends in .5 and rounds away from zero, hence the + 1. The 50 % share applies
    // because the player count is above six.
    EXPECT_EQ(xpPayoutForPlace(1, kMax64, TS::turbo), kMax64 / 2 + 1);  // 50 % of an odd number
    const std::vector<XpPayout> payouts = xpPayouts(kMax64, TS::deep);
    // Stops the test here if the size is wrong, because the next line indexes the third element.
    ASSERT_EQ(payouts.size(), 3u);
    EXPECT_EQ(payouts[2].xp, 1844674407370955161);  // 20 %, 0.4 rounded down
}

}  // namespace
}  // namespace zv
