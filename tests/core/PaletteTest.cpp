/*
 * Checks the shared palette: the value of each colour, the lists of named colours and gradients,
 * and the stops of each gradient. The constants are compared with literals first, and later tests
 * then use them as the reference for the named lists and the gradient stops. Some colours must
 * also stay different from each other, because banners are told apart by tint.
 */
#include "core/Palette.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zv {
namespace {

struct ColorCase {
    Rgba color;
    double r, g, b;
};

TEST(PaletteTest, ColoursHaveTheirValuesAndAreOpaque) {
    const ColorCase cases[] = {
        {Palette::gold, 0.97, 0.79, 0.34},      {Palette::goldLight, 1.0, 0.92, 0.62},
        {Palette::goldDeep, 0.72, 0.48, 0.14},  {Palette::good, 0.3, 0.82, 0.52},
        {Palette::bad, 0.94, 0.4, 0.36},        {Palette::neon, 0.35, 1.0, 0.78},
        {Palette::wood, 0.27, 0.15, 0.07},      {Palette::woodDark, 0.13, 0.07, 0.04},
        {Palette::railLight, 0.46, 0.27, 0.14}, {Palette::railDark, 0.2, 0.11, 0.07},
        {Palette::ivory, 0.95, 0.9, 0.77},      {Palette::shade, 0.09, 0.15, 0.13},
        {Palette::maroon, 0.5, 0.09, 0.14},     {Palette::cardRed, 0.8, 0.1, 0.14},
        {Palette::cardBlack, 0.08, 0.1, 0.09},  {Palette::cardGreen, 0.04, 0.36, 0.19},
        {Palette::lacquer, 0.76, 0.11, 0.1},    {Palette::lacquerDeep, 0.45, 0.04, 0.05},
    };
    for (const ColorCase& c : cases) {
        // The expected colour is built with an alpha of 1.0, so this one comparison also checks
        // that the constant is opaque.
        EXPECT_EQ(c.color, (Rgba{c.r, c.g, c.b, 1.0})) << c.r << ' ' << c.g << ' ' << c.b;
    }
}

TEST(PaletteTest, NamedListMatchesTheConstantsAndNamesAreUnique) {
    std::set<std::string> names;
    for (const Palette::NamedColor& entry : Palette::colors()) {
        // insert reports false in second when the name is already in the set, so a duplicate fails
        // at the entry that repeats it.
        EXPECT_TRUE(names.insert(std::string(entry.name)).second) << entry.name;
        EXPECT_EQ(entry.color.a, 1.0) << entry.name;
    }
    // The lambda returns a value, so it cannot use an ASSERT, which needs a void function. A
    // missing name is recorded as a failure and a default colour is returned to let the test go
    // on.
    const auto find = [](std::string_view name) -> Rgba {
        for (const Palette::NamedColor& entry : Palette::colors())
            if (entry.name == name) return entry.color;
        ADD_FAILURE() << "no palette colour " << name;
        return {};
    };
    EXPECT_EQ(find("gold"), Palette::gold);
    EXPECT_EQ(find("goldDeep"), Palette::goldDeep);
    EXPECT_EQ(find("maroon"), Palette::maroon);
    EXPECT_EQ(find("lacquer"), Palette::lacquer);
    EXPECT_EQ(find("lacquerDeep"), Palette::lacquerDeep);
    EXPECT_EQ(find("cardGreen"), Palette::cardGreen);

    std::set<std::string> gradientNames;
    for (const Palette::NamedGradient& entry : Palette::gradients())
        gradientNames.insert(std::string(entry.name));
    EXPECT_EQ(gradientNames, (std::set<std::string>{"goldGradient", "lacquerGradient", "coralGradient"}));
}

TEST(PaletteTest, BannerTintColoursAreDistinct) {
    // Banners are told apart by comparing their colour with these three.
    EXPECT_NE(Palette::gold, Palette::bad);
    EXPECT_NE(Palette::gold, Palette::neon);
    EXPECT_NE(Palette::bad, Palette::neon);
    EXPECT_EQ(Palette::gold, Rgba::rgb(0.97, 0.79, 0.34));
    // Opacity is part of the comparison, so a faded gold no longer counts as the gold tint.
    EXPECT_NE(Palette::gold, Palette::gold.withOpacity(0.5));
}

TEST(PaletteTest, GradientsRunThroughTheirStopsEvenly) {
    const auto expectStops = [](const LinearGradient& gradient, std::initializer_list<Rgba> expected) {
        // The sizes must match before stops are read by index. A failed ASSERT leaves only this
        // lambda, so the other gradients are still checked.
        ASSERT_EQ(gradient.stops().size(), expected.size());
        std::size_t i = 0;
        for (const Rgba& stop : expected) {
            EXPECT_EQ(gradient.stops()[i], stop) << "stop " << i;
            ++i;
        }
    };
    expectStops(Palette::goldGradient, {Palette::goldLight, Palette::gold, Palette::goldDeep});
    expectStops(Palette::lacquerGradient, {Rgba::rgb(0.9, 0.22, 0.16), Palette::lacquer, Palette::lacquerDeep});
    expectStops(Palette::coralGradient, {Rgba::rgb(0.98, 0.5, 0.44), Rgba::rgb(0.68, 0.14, 0.16)});

    // Stop i of n sits at i / (n − 1). With three stops the middle one is at 1 / 2 = 0.5, and with
    // two the second is already at 1.0.
    EXPECT_DOUBLE_EQ(Palette::goldGradient.location(0), 0.0);
    EXPECT_DOUBLE_EQ(Palette::goldGradient.location(1), 0.5);
    EXPECT_DOUBLE_EQ(Palette::goldGradient.location(2), 1.0);
    EXPECT_DOUBLE_EQ(Palette::coralGradient.location(1), 1.0);
}

}  // namespace
}  // namespace zv
