/*
 * Checks that a Difficulty is represented by the integers 0, 1 and 2, both directly and in JSON,
 * and that its blurb is English unless the text lookup translates it. No fixture resets the shared
 * lookup here, so the blurb tests set and clear it themselves.
 */
#include "core/Difficulty.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zv {
namespace {

using Json = nlohmann::json;

TEST(DifficultyTest, FromRaw) {
    EXPECT_EQ(difficultyFromRaw(0), Difficulty::easy);
    EXPECT_EQ(difficultyFromRaw(1), Difficulty::normal);
    EXPECT_EQ(difficultyFromRaw(2), Difficulty::hard);
    // 1 << 32 has its low 32 bits all zero, so narrowing before the range check would turn it into
    // 0, which is easy.
    for (std::int64_t raw : {std::int64_t{3}, std::int64_t{-1}, std::int64_t{1} << 32}) {
        EXPECT_EQ(difficultyFromRaw(raw), std::nullopt) << raw;
    }
    EXPECT_EQ(kAllDifficulties, (std::array{Difficulty::easy, Difficulty::normal, Difficulty::hard}));
    for (Difficulty d : kAllDifficulties) EXPECT_EQ(difficultyFromRaw(difficultyRaw(d)), d);
}

TEST(DifficultyTest, BlurbIsEnglishWithoutATranslation) {
    setTextLookup({});
    EXPECT_EQ(difficultyBlurb(Difficulty::easy), "Loose, makes mistakes. Good for learning.");
    EXPECT_EQ(difficultyBlurb(Difficulty::normal), "Solid, mixed styles.");
    EXPECT_EQ(difficultyBlurb(Difficulty::hard), "Careful about odds, bluffs when it pays.");
}

TEST(DifficultyTest, BlurbIsLookedUpByItsEnglishText) {
    setTextLookup([](std::string_view english) -> std::string {
        if (english == "Solid, mixed styles.") return "Solide, styles variés.";
        return {};
    });
    EXPECT_EQ(difficultyBlurb(Difficulty::normal), "Solide, styles variés.");
    EXPECT_EQ(difficultyBlurb(Difficulty::hard), "Careful about odds, bluffs when it pays.");
    setTextLookup({});
}

TEST(DifficultyJsonTest, RawIntegerBothWays) {
    for (Difficulty d : kAllDifficulties) {
        const Json encoded = d;
        EXPECT_EQ(encoded.dump(), std::to_string(difficultyRaw(d)));
        EXPECT_EQ(encoded.get<Difficulty>(), d);
    }
    // Only a JSON integer in range decodes: "1.0" is a floating-point number, and
    // 9223372036854775808 is one more than a signed 64-bit integer can hold.
    for (const char* text : {"3", "-1", "\"1\"", "1.0", "true", "null", "{}", "9223372036854775808"}) {
        EXPECT_THROW(Json::parse(text).get<Difficulty>(), json::DecodeError) << text;
    }
}

}  // namespace
}  // namespace zv
