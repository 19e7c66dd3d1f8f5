/*
 * Pins the cosmetic tables for felts, card backs, avatar frames and suits to literal values: raw
 * names, titles, unlock levels and colours. Names and levels are collected by walking each
 * enumeration's kAll list and compared with a complete expected list, so order and length count as
 * well as content. Titles and unlock labels pass through the lookup that setTextLookup installs,
 * which is state shared between tests, so the fixtures reset it before each test to get English
 * text. The last test casts integers to the enumerations to check the fallbacks.
 */
#include "core/Cosmetics.h"

#include "platform/base/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zv {
namespace {

using Labels = std::vector<std::string>;

// The lookup is cleared on both sides of a test. SetUp gives each test plain English text whatever
// ran before, and TearDown removes a translation even when a test returns early.
class CosmeticsTest : public ::testing::Test {
protected:
    void SetUp() override { setTextLookup({}); }
    void TearDown() override { setTextLookup({}); }
};

// The literal names catch a rename that changes both conversion directions together, which the
// round trip alone would accept. Comparing whole vectors also catches a case that is added,
// dropped or moved.
TEST_F(CosmeticsTest, RawValuesRoundTripInDeclarationOrder) {
    const std::vector<std::string_view> felts{"jade", "midnight", "burgundy", "charcoal", "amethyst", "ember"};
    const std::vector<std::string_view> backs{"lacquer", "jade", "midnight", "ink", "amethyst"};
    const std::vector<std::string_view> frames{"none", "bronze", "silver", "gold", "jade", "ruby"};
    // The views are kept after rawValue has returned, so the names must live in storage that
    // outlasts the call.
    std::vector<std::string_view> seen;
    for (FeltStyle f : kAllFeltStyles) {
        seen.push_back(rawValue(f));
        EXPECT_EQ(feltStyleFromRaw(rawValue(f)), f);
    }
    EXPECT_EQ(seen, felts);
    // The vector is shared by the three checks, so it must be emptied here or the felt names would
    // stand in front of the card backs.
    seen.clear();
    for (CardBackStyle b : kAllCardBackStyles) {
        seen.push_back(rawValue(b));
        EXPECT_EQ(cardBackStyleFromRaw(rawValue(b)), b);
    }
    EXPECT_EQ(seen, backs);
    seen.clear();
    for (AvatarFrame a : kAllAvatarFrames) {
        seen.push_back(rawValue(a));
        EXPECT_EQ(avatarFrameFromRaw(rawValue(a)), a);
    }
    EXPECT_EQ(seen, frames);
}

TEST_F(CosmeticsTest, FromRawIsExact) {
    // These strings are refused by all three parsers: there is no case folding and no trimming.
    // "lacquer\n" differs from a real card back name by its line break alone.
    for (std::string_view raw : {"Jade", "", "jade ", " jade", "JADE", "lacquer\n"}) {
        EXPECT_EQ(feltStyleFromRaw(raw), std::nullopt) << '"' << raw << '"';
        EXPECT_EQ(cardBackStyleFromRaw(raw), std::nullopt) << '"' << raw << '"';
        EXPECT_EQ(avatarFrameFromRaw(raw), std::nullopt) << '"' << raw << '"';
    }
    // Each parser accepts the names of its own enumeration only. "ink" is a card back but neither
    // a felt nor a frame, and "ember" is a felt but not a card back, while "jade" exists in all
    // three.
    EXPECT_EQ(cardBackStyleFromRaw("ink"), CardBackStyle::ink);
    EXPECT_EQ(feltStyleFromRaw("ink"), std::nullopt);
    EXPECT_EQ(avatarFrameFromRaw("ink"), std::nullopt);
    EXPECT_EQ(feltStyleFromRaw("ember"), FeltStyle::ember);
    EXPECT_EQ(cardBackStyleFromRaw("ember"), std::nullopt);
    EXPECT_EQ(avatarFrameFromRaw("ruby"), AvatarFrame::ruby);
}

// A title need not be the capitalised raw value: the frame whose raw value is "none" is titled
// "Plain". The same title can also open at different levels, as "Jade" does at 1 for felts and
// card backs but at 15 for frames.
TEST_F(CosmeticsTest, TitlesAndUnlockLevels) {
    const std::vector<std::tuple<std::string, int>> felts{{"Jade", 1},     {"Midnight", 1}, {"Burgundy", 3},
                                                          {"Charcoal", 6}, {"Amethyst", 10}, {"Ember", 15}};
    const std::vector<std::tuple<std::string, int>> backs{
        {"Lacquer", 1}, {"Jade", 1}, {"Midnight", 4}, {"Ink", 8}, {"Amethyst", 12}};
    const std::vector<std::tuple<std::string, int>> frames{{"Plain", 1}, {"Bronze", 2}, {"Silver", 5},
                                                           {"Gold", 10}, {"Jade", 15},  {"Ruby", 20}};
    std::vector<std::tuple<std::string, int>> seen;
    for (FeltStyle f : kAllFeltStyles) seen.emplace_back(title(f), unlockLevel(f));
    EXPECT_EQ(seen, felts);
    seen.clear();
    for (CardBackStyle b : kAllCardBackStyles) seen.emplace_back(title(b), unlockLevel(b));
    EXPECT_EQ(seen, backs);
    seen.clear();
    for (AvatarFrame a : kAllAvatarFrames) seen.emplace_back(title(a), unlockLevel(a));
    EXPECT_EQ(seen, frames);
}

// One level change and the labels it should report. An item counts when from < unlock level <= to,
// so 4 to 6 lists the silver frame (5) and the charcoal felt (6) but leaves out the midnight
// cards, which opened at 4.
struct UnlockCase {
    int from;
    int to;
    // Labels are grouped as felts, then cards, then frames, each in declaration order and not by
    // level. From 4 to 6 the charcoal felt (6) therefore comes before the silver frame (5).
    Labels expected;
};

// Clearing the lookup beforehand is enough here, because this suite compares English labels and
// its test installs no lookup of its own.
class UnlockedCosmeticsTest : public ::testing::TestWithParam<UnlockCase> {
protected:
    void SetUp() override { setTextLookup({}); }
};

TEST_P(UnlockedCosmeticsTest, ListsWhatOpensBetweenTheLevels) {
    const UnlockCase& c = GetParam();
    EXPECT_EQ(unlockedCosmetics(c.from, c.to), c.expected) << c.from << " -> " << c.to;
}

// The first cases cross single levels, two of which open two items at once. The run from 1 to 20
// must give 12 labels: 17 cosmetics less the five that open at level 1. An unchanged level, a
// falling one (10 to 3) and a range above the last unlock (20 to 50) all give an empty list.
INSTANTIATE_TEST_SUITE_P(
    CosmeticsUnlock, UnlockedCosmeticsTest,
    ::testing::Values(
        UnlockCase{1, 2, {"Bronze frame"}}, UnlockCase{2, 3, {"Burgundy felt"}}, UnlockCase{3, 4, {"Midnight cards"}},
        UnlockCase{9, 10, {"Amethyst felt", "Gold frame"}}, UnlockCase{14, 15, {"Ember felt", "Jade frame"}},
        UnlockCase{19, 20, {"Ruby frame"}},
        UnlockCase{1, 20,
                   {"Burgundy felt", "Charcoal felt", "Amethyst felt", "Ember felt", "Midnight cards", "Ink cards",
                    "Amethyst cards", "Bronze frame", "Silver frame", "Gold frame", "Jade frame", "Ruby frame"}},
        // Level-1 items never appear once levels start at 1; a start below 1 lists them.
        UnlockCase{0, 1, {"Jade felt", "Midnight felt", "Lacquer cards", "Jade cards", "Plain frame"}},
        UnlockCase{4, 4, {}}, UnlockCase{10, 3, {}}, UnlockCase{20, 50, {}}, UnlockCase{5, 5, {}},
        UnlockCase{4, 6, {"Charcoal felt", "Silver frame"}}));

TEST_F(CosmeticsTest, LabelsUseTheLocalisedPatternAndTitle) {
    // The lookup is keyed by English text, and returning {} tells the caller that there is no
    // translation. The pattern and the title are separate keys, so a language can put the title
    // anywhere in the label.
    setTextLookup([](std::string_view english) -> std::string {
        if (english == "%1 felt") return "Tapis %1";
        if (english == "%1 frame") return "Cadre %1";
        if (english == "Burgundy") return "bordeaux";
        if (english == "Bronze") return "bronze";
        return {};
    });
    // For the burgundy felt, "%1 felt" becomes "Tapis %1", "Burgundy" becomes "bordeaux", and the
    // second fills the %1 of the first to give "Tapis bordeaux".
    EXPECT_EQ(unlockedCosmetics(1, 3), (Labels{"Tapis bordeaux", "Cadre bronze"}));
    // Untranslated keys show their English text.
    EXPECT_EQ(unlockedCosmetics(3, 4), (Labels{"Midnight cards"}));
    EXPECT_EQ(title(FeltStyle::burgundy), "bordeaux");
    // A change of language takes effect at the next request.
    setTextLookup({});
    // The same felt was asked for in French just above, so this fails if a translated title is
    // cached instead of being looked up on each call.
    EXPECT_EQ(title(FeltStyle::burgundy), "Burgundy");
    EXPECT_EQ(unlockedCosmetics(1, 3), (Labels{"Burgundy felt", "Bronze frame"}));
}

TEST_F(CosmeticsTest, FeltColours) {
    struct Row {
        FeltStyle felt;
        Rgba center, mid, edge;
    };
    // The loop below runs over these rows and not over kAllFeltStyles, so a new felt needs its own
    // row to have its colours checked. In each row the colours darken from center to edge.
    const Row rows[] = {
        {FeltStyle::jade, Rgba::rgb(0.10, 0.50, 0.34), Rgba::rgb(0.06, 0.34, 0.24), Rgba::rgb(0.03, 0.17, 0.13)},
        {FeltStyle::midnight, Rgba::rgb(0.14, 0.34, 0.64), Rgba::rgb(0.08, 0.21, 0.45), Rgba::rgb(0.04, 0.10, 0.25)},
        {FeltStyle::burgundy, Rgba::rgb(0.62, 0.14, 0.20), Rgba::rgb(0.42, 0.08, 0.14), Rgba::rgb(0.22, 0.04, 0.08)},
        {FeltStyle::charcoal, Rgba::rgb(0.36, 0.38, 0.40), Rgba::rgb(0.21, 0.22, 0.24), Rgba::rgb(0.09, 0.10, 0.11)},
        {FeltStyle::amethyst, Rgba::rgb(0.46, 0.24, 0.66), Rgba::rgb(0.30, 0.14, 0.48), Rgba::rgb(0.15, 0.07, 0.26)},
        {FeltStyle::ember, Rgba::rgb(0.78, 0.40, 0.14), Rgba::rgb(0.55, 0.26, 0.08), Rgba::rgb(0.28, 0.12, 0.04)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(centerColor(row.felt), row.center) << rawValue(row.felt);
        EXPECT_EQ(midColor(row.felt), row.mid) << rawValue(row.felt);
        EXPECT_EQ(edgeColor(row.felt), row.edge) << rawValue(row.felt);
    }
}

TEST_F(CosmeticsTest, CardBackColours) {
    struct Row {
        CardBackStyle back;
        Rgba primary, secondary;
        // Lacquer, jade and ink share the palette's gold gradient, while midnight and amethyst run
        // from white to a pale tint of their own.
        LinearGradient trim;
        Rgba medallion;
    };
    const Rgba white = Rgba::rgb(1, 1, 1);
    const Row rows[] = {
        {CardBackStyle::lacquer, Rgba::rgb(0.62, 0.12, 0.16), Rgba::rgb(0.30, 0.04, 0.08), Palette::goldGradient,
         Rgba::rgb(0.50, 0.09, 0.14)},
        {CardBackStyle::jade, Rgba::rgb(0.10, 0.52, 0.38), Rgba::rgb(0.03, 0.24, 0.18), Palette::goldGradient,
         Rgba::rgb(0.03, 0.20, 0.14)},
        {CardBackStyle::midnight, Rgba::rgb(0.16, 0.30, 0.62), Rgba::rgb(0.05, 0.10, 0.28),
         LinearGradient::of(white, Rgba::rgb(0.62, 0.76, 0.98)), Rgba::rgb(0.05, 0.10, 0.30)},
        {CardBackStyle::ink, Rgba::rgb(0.18, 0.18, 0.20), Rgba::rgb(0.03, 0.03, 0.04), Palette::goldGradient,
         Rgba::rgb(0.06, 0.06, 0.06)},
        {CardBackStyle::amethyst, Rgba::rgb(0.46, 0.22, 0.64), Rgba::rgb(0.16, 0.06, 0.28),
         LinearGradient::of(white, Rgba::rgb(0.84, 0.66, 0.98)), Rgba::rgb(0.18, 0.06, 0.30)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(primaryColor(row.back), row.primary) << rawValue(row.back);
        EXPECT_EQ(secondaryColor(row.back), row.secondary) << rawValue(row.back);
        EXPECT_EQ(trimGradient(row.back), row.trim) << rawValue(row.back);
        EXPECT_EQ(medallionColor(row.back), row.medallion) << rawValue(row.back);
    }
    // The lacquer medallion is the palette's maroon.
    EXPECT_EQ(medallionColor(CardBackStyle::lacquer), Palette::maroon);
}

TEST_F(CosmeticsTest, FrameColours) {
    // A frame without colours is a valid result, so callers must not assume that there is a first
    // stop. The other five frames give two colours, the lighter one first.
    EXPECT_TRUE(colors(AvatarFrame::none).empty());
    EXPECT_EQ(title(AvatarFrame::none), "Plain");
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(colors(AvatarFrame::bronze), (std::vector{Rgba::rgb(0.86, 0.58, 0.34), Rgba::rgb(0.48, 0.28, 0.14)}));
    EXPECT_EQ(colors(AvatarFrame::silver), (std::vector{Rgba::rgb(0.96, 0.96, 0.96), Rgba::rgb(0.55, 0.55, 0.55)}));
    EXPECT_EQ(colors(AvatarFrame::gold), (std::vector{Rgba::rgb(1.0, 0.92, 0.62), Rgba::rgb(0.72, 0.48, 0.14)}));
    EXPECT_EQ(colors(AvatarFrame::jade), (std::vector{Rgba::rgb(0.55, 1.00, 0.80), Rgba::rgb(0.08, 0.50, 0.38)}));
    EXPECT_EQ(colors(AvatarFrame::ruby), (std::vector{Rgba::rgb(1.00, 0.55, 0.55), Rgba::rgb(0.62, 0.06, 0.14)}));
}

TEST_F(CosmeticsTest, SuitColours) {
    // With four colours on, the diamonds turn blue and the clubs a brighter green. Hearts and
    // spades are the same in both modes.
    struct Row {
        Suit suit;
        Rgba fourColorOn, fourColorOff;
    };
    const Row rows[] = {
        {Suit::clubs, Rgba::rgb(0.05, 0.52, 0.24), Rgba::rgb(0.04, 0.36, 0.19)},
        {Suit::diamonds, Rgba::rgb(0.10, 0.36, 0.86), Rgba::rgb(0.80, 0.10, 0.14)},
        {Suit::hearts, Rgba::rgb(0.80, 0.10, 0.14), Rgba::rgb(0.80, 0.10, 0.14)},
        {Suit::spades, Rgba::rgb(0.08, 0.10, 0.09), Rgba::rgb(0.08, 0.10, 0.09)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(suitColor(row.suit, true), row.fourColorOn) << suitSymbol(row.suit);
        EXPECT_EQ(suitColor(row.suit, false), row.fourColorOff) << suitSymbol(row.suit);
    }
    // Two colours for the red suits; clubs stay apart from spades either way.
    EXPECT_EQ(suitColor(Suit::hearts, false), suitColor(Suit::diamonds, false));
    EXPECT_NE(suitColor(Suit::clubs, false), suitColor(Suit::spades, false));
    // A set drops repeats, so a size of 4 means that no two suits share a colour. The components
    // go in as a tuple because that has the ordering a set needs.
    std::set<std::tuple<double, double, double>> fourColors;
    for (Suit s : kAllSuits) {
        const Rgba c = suitColor(s, true);
        fourColors.emplace(c.r, c.g, c.b);
    }
    EXPECT_EQ(fourColors.size(), 4u);
}

TEST_F(CosmeticsTest, ValuesOutsideTheEnumerationsDoNotReadPastTheTables) {
    // A case cast from an unchecked integer falls back to the first case.
    const auto felt = static_cast<FeltStyle>(99);
    const auto back = static_cast<CardBackStyle>(-1);
    // There are six frames, so 6 is one past the last index of a table that holds them, the value
    // an off-by-one bound check would let through.
    const auto frame = static_cast<AvatarFrame>(6);
    EXPECT_EQ(rawValue(felt), "jade");
    EXPECT_EQ(rawValue(back), "lacquer");
    EXPECT_EQ(rawValue(frame), "none");
    EXPECT_TRUE(colors(frame).empty());
    // An unknown suit falls back to cardBlack, which has the same components as the spades'
    // colour.
    EXPECT_EQ(suitColor(static_cast<Suit>(7), false), Palette::cardBlack);
}

}  // namespace
}  // namespace zv
