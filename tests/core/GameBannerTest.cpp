/*
 * Checks that each banner made gets a fresh upper-case UUID, and that equality covers id, text,
 * icon and tint, so two banners with the same content still differ.
 */
#include "core/GameBanner.h"

#include "platform/base/Uuid.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(GameBannerTest, EveryBannerMadeHasItsOwnIdentity) {
    const GameBanner a = GameBanner::make("Four of a kind!", "star.fill", Palette::gold);
    const GameBanner b = GameBanner::make("Four of a kind!", "star.fill", Palette::gold);
    EXPECT_TRUE(isUuidText(a.id)) << a.id;
    // Canonical text must come back unchanged, which shows that the id is already in that form
    // when it is made.
    EXPECT_EQ(canonicalUuidText(a.id), a.id);  // upper case
    EXPECT_NE(a.id, b.id);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.text, "Four of a kind!");
    EXPECT_EQ(a.icon, "star.fill");
    EXPECT_EQ(a.tint, Palette::gold);
}

TEST(GameBannerTest, EqualityComparesAllFourFields) {
    const GameBanner original = GameBanner::make("Blackjack!", "sparkles", Palette::gold);
    const GameBanner copy = original;
    EXPECT_EQ(copy, original);

    // Each variant starts as a copy, id included, and changes one field, so an inequality can only
    // come from that field.
    GameBanner otherText = original;
    otherText.text = "Blackjack";
    GameBanner otherIcon = original;
    otherIcon.icon = "trophy.fill";
    GameBanner otherTint = original;
    otherTint.tint = Palette::neon;
    GameBanner otherOpacity = original;
    // The hue stays gold and only the opacity changes, so the tint comparison has to include
    // alpha.
    otherOpacity.tint = Palette::gold.withOpacity(0.5);
    GameBanner otherId = original;
    otherId.id = newUuidText();
    for (const GameBanner* changed : {&otherText, &otherIcon, &otherTint, &otherOpacity, &otherId})
        EXPECT_NE(*changed, original) << changed->text << " " << changed->icon;
}

}  // namespace
}  // namespace zv
