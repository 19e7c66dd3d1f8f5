/*
 * Tables of literal inputs pin down the pure functions behind avatars, chips and counting numbers.
 * For avatars the values form a chain: a name becomes a hash, the hash picks a hue index and a
 * symbol, and the index picks a gradient. For chips an amount is split into denominations, grouped
 * into columns and coloured by value, and one chip is rendered to an image and probed at chosen
 * pixels. The tests share no state, so they can run in any order.
 */
#include "ui/table/ChipView.h"
#include "ui/table/TableLook.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zv::table {
namespace {

// ---- Name hash -----------------------------------------------------------

struct HashCase {
    // Raw UTF-8 bytes, so the same literal can feed both the QString and the byte overload.
    const char* utf8;
    int hash;
};

TEST(StableNameHash, MatchesFnv1aModuloTheLargePrime) {
    const HashCase cases[] = {
        {"", 129763},                 // the offset basis 2166136261 mod 1000003
        {"abc", 919011},
        {" ", 578296},                // spaces are hashed like any byte
        {"   ", 605379},
        {"a", 990745},
        {"\xC3\xA9", 663678},         // é as two UTF-8 bytes
        {"Mara Quill", 182721},
        {"\xF0\x9F\xA6\x8A Fox Den", 35322},  // a four-byte emoji first
    };
    // The QString overload has to hash the UTF-8 form of the name. If it hashed UTF-16 units
    // instead, the plain ASCII rows might still agree, but the accented and emoji rows would tell
    // the two apart.
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.utf8);
        EXPECT_EQ(stableNameHash(name), c.hash) << c.utf8;
        EXPECT_EQ(stableNameHashUtf8(QByteArray(c.utf8)), c.hash) << c.utf8;
    }
}

// The 4096 bytes run through 0 to 255 sixteen times. They include zero bytes, which must not end
// the input, and bytes above 127, which are negative where char is signed. The result must still
// land in 0 to 1000002.
TEST(StableNameHash, StaysInRangeForLongAndHighBytes) {
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>(i & 0xff));
    const int h = stableNameHashUtf8(bytes);
    EXPECT_GE(h, 0);
    EXPECT_LT(h, 1000003);
    EXPECT_EQ(h, stableNameHashUtf8(bytes)) << "the hash must not depend on anything but the bytes";
}

TEST(AvatarLook, HueAndSymbolFollowTheHash) {
    struct Case {
        const char* name;
        int hue;
        const char* symbol;
    };
    // The hue is the hash modulo 8: "abc" hashes to 919011 = 8 × 114876 + 3, so its hue is 3.
    // Three of these names share hue 3 and yet have different symbols, so the symbol cannot be
    // derived from the hue index alone.
    const Case cases[] = {
        {"", 3, "flame.fill"},
        {"abc", 3, "ladybug.fill"},
        {"   ", 3, "bolt.fill"},
        {" ", 0, "dog.fill"},
        {"Mara Quill", 1, "bird.fill"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(avatarHueIndex(name), c.hue) << c.name;
        EXPECT_EQ(botAvatarSymbol(name), QString::fromLatin1(c.symbol)) << c.name;
        EXPECT_EQ(avatarGradient(name), avatarHueGradient(c.hue)) << c.name;
        EXPECT_DOUBLE_EQ(avatarGradient(name).hue, kAvatarHues[c.hue]) << c.name;
    }
}

TEST(AvatarLook, HueIndexWrapsToANonNegativeRemainder) {
    // C++ gives -9 % 8 = -1, so a negative remainder needs 8 added to reach 7. INT_MIN is a
    // multiple of 8 and must give 0; negating it on the way would overflow.
    const std::pair<int, int> cases[] = {{0, 0}, {7, 7}, {8, 0}, {11, 3}, {-1, 7}, {-8, 0}, {-9, 7}, {INT_MIN, 0}};
    for (auto [index, expected] : cases) {
        EXPECT_EQ(wrapHueIndex(index), expected) << index;
        EXPECT_EQ(avatarHueGradient(index), avatarHueGradient(expected)) << index;
    }
}

// Both stops are converted back from RGB to HSV, since the gradient stores only RGB. The tolerance
// of 0.01 absorbs the rounding of float channels and of QColor's integer storage.
TEST(AvatarLook, GradientStopsAreTheGivenSaturationAndBrightness) {
    for (int i = 0; i < 8; ++i) {
        const AvatarGradient g = avatarHueGradient(i);
        const QColor first = QColor::fromRgbF(float(g.first.r), float(g.first.g), float(g.first.b)).toHsv();
        const QColor second = QColor::fromRgbF(float(g.second.r), float(g.second.g), float(g.second.b)).toHsv();
        EXPECT_NEAR(first.hsvSaturationF(), 0.55, 0.01) << i;
        EXPECT_NEAR(first.valueF(), 0.78, 0.01) << i;
        EXPECT_NEAR(second.hsvSaturationF(), 0.65, 0.01) << i;
        EXPECT_NEAR(second.valueF(), 0.45, 0.01) << i;
        EXPECT_NEAR(first.hsvHueF(), kAvatarHues[i], 0.01) << i;
        EXPECT_DOUBLE_EQ(g.first.a, 1.0);
    }
    // Entry 1 (0.02) is a red, entry 2 (0.33) a green.
    const AvatarGradient red = avatarHueGradient(1);
    EXPECT_GT(red.first.r, red.first.g);
    const AvatarGradient green = avatarHueGradient(2);
    EXPECT_GT(green.first.g, green.first.r);
}

// ---- Initials --------------------------------------------------------------

TEST(AvatarInitials, TakesTheFirstCharacterOfTheFirstTwoWords) {
    // Only the ordinary space separates words, and leading, trailing or repeated spaces yield no
    // empty word. With no word at all the result is "?". A character here means what a reader sees
    // as one, which can be several code points, and upper-casing may lengthen it.
    struct Case {
        const char* name;
        const char* initials;
    };
    // Some literals are split in two because a hex escape swallows any hex digits that follow:
    // "\x9Fen" would read the e as part of the escape.
    const Case cases[] = {
        {"", "?"},
        {"   ", "?"},
        {"red sky blue", "RS"},
        {"  sun  ", "S"},
        {"red\tsky", "R"},                 // a tab does not split
        {"red\u00A0sky", "R"},             // nor does a no-break space
        {"\xC3\x9F" "en", "SS"},            // sharp s upper-cases to two letters
        {"\xC3\xA9lodie \xC3\xB8rsted", "\xC3\x89\xC3\x98"},  // é ø → É Ø
        {"e\xCC\x81mile zola", "E\xCC\x81Z"},  // e + combining acute stays whole
        {"\xE6\x9D\x8E \xE5\xB0\x8F\xE9\xBE\x8D", "\xE6\x9D\x8E\xE5\xB0\x8F"},  // CJK: 李 小
        {"\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x8D", "\xE6\x9D\x8E"},  // one word of CJK
        {"\xF0\x9F\xA6\x8A fox", "\xF0\x9F\xA6\x8A" "F"},          // an emoji outside the BMP
        // A ZWJ family sequence and a flag are one character each.
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 crew",
         "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7" "C"},
        {"\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5 team", "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5" "T"},
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "O"},  // skin tone kept
        {"a b c d", "AB"},
        {"?", "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(avatarInitials(QString::fromUtf8(c.name)), QString::fromUtf8(c.initials)) << c.name;
    }
}

// ---- Chips -------------------------------------------------------------------

TEST(ChipBreakdown, TakesTheLargestChipsFirstUpToTheLimit) {
    // The split is greedy. 1234 takes one 1000 and two 100s, leaving 34; then a 25 leaves 9, a 5
    // leaves 4, and four 1s finish it, exactly nine chips.
    struct Case {
        std::int64_t amount;
        int limit;
        std::vector<int> chips;
    };
    // The limit must also bound the work, not just the length of the result: INT64_MAX has to stop
    // after four chips. Zero and negative amounts, and a limit of 0, give an empty list.
    const std::vector<Case> cases = {
        {1234, 9, {1000, 100, 100, 25, 5, 1, 1, 1, 1}},
        {20000, 9, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
        {3, 9, {1, 1, 1}},
        {0, 9, {}},
        {-50, 9, {}},
        {1500, 9, {1000, 500}},
        {630, 9, {500, 100, 25, 5}},
        {1234, 2, {1000, 100}},
        {1234, 0, {}},
        {99, 9, {25, 25, 25, 5, 5, 5, 5, 1, 1}},  // the four last 1s are cut off
        {4, 3, {1, 1, 1}},
        {INT64_MAX, 4, {1000, 1000, 1000, 1000}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chipBreakdown(c.amount, c.limit), c.chips) << c.amount << " limit " << c.limit;
    }
}

// The columns are a picture of the amount, not an exact sum. 2650 is two 1000s, a 500, a 100 and
// two 25s; only the three highest denominations stay, so the 25s are dropped.
TEST(ChipBreakdown, ColumnsGroupHighestFirstKeepThreeAndCapAtSix) {
    struct Case {
        std::int64_t amount;
        std::vector<ChipColumn> columns;
    };
    const std::vector<Case> cases = {
        {1234, {{1000, 1}, {100, 2}, {25, 1}}},  // the 5 and the 1s are not drawn
        {20000, {{1000, 6}}},
        {3, {{1, 3}}},
        {0, {}},
        {2650, {{1000, 2}, {500, 1}, {100, 1}}},
        {55, {{25, 2}, {5, 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(chipColumns(c.amount), c.columns) << c.amount;
}

// Colours go by exact value. 250, 0 and -5 are not rounded to a nearby denomination but share the
// pair used for the 1 chip.
TEST(ChipColors, ByDenomination) {
    const Rgba white = Rgba::grey(1);
    const Rgba offWhite = Rgba::rgb(0.93, 0.93, 0.9);
    const Rgba blue = Rgba::rgb(0.2, 0.3, 0.7);
    const std::pair<std::int64_t, ChipColors> cases[] = {
        {5, {Rgba::rgb(0.8, 0.16, 0.16), white}},
        {25, {Rgba::rgb(0.14, 0.6, 0.36), white}},
        {100, {Rgba::rgb(0.14, 0.14, 0.16), Palette::gold}},
        {500, {Rgba::rgb(0.5, 0.24, 0.7), white}},
        {1000, {Rgba::rgb(0.93, 0.72, 0.22), Rgba::rgb(0.25, 0.15, 0.02)}},
        {1, {offWhite, blue}},
        {0, {offWhite, blue}},
        {250, {offWhite, blue}},
        {-5, {offWhite, blue}},
    };
    for (const auto& [value, colors] : cases) EXPECT_EQ(chipColors(value), colors) << value;
}

TEST(ChipView, PaintsTheFaceInTheFillAndLeavesTheCornersClear) {
    const qreal size = 100;
    const QImage image = ChipView::render(25, size, 1.0);
    // This must hold before the pixel reads below, whose coordinates would otherwise fall outside
    // the image. The height is 0.72 of the requested size.
    ASSERT_EQ(image.size(), QSize(100, 72));
    // The corners lie outside the oval.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(99, 71)), 0);
    // A point on the inlay below the gloss and the label carries the green fill.
    const QColor inlay = image.pixelColor(50, 56);
    EXPECT_GT(inlay.greenF(), inlay.redF());
    EXPECT_GT(inlay.greenF(), inlay.blueF());
    // The rim's crescent below the face is darker than the face.
    const QColor rim = image.pixelColor(50, 70);
    // Opacity is checked first, because a fully clear pixel reads as black and would pass the
    // darker-than-the-face test by itself.
    EXPECT_GT(qAlpha(image.pixel(50, 70)), 0);
    EXPECT_LT(rim.greenF(), inlay.greenF());
}

// ---- Counting curve ----------------------------------------------------------

TEST(CountingCurve, EasesOutCubically) {
    // The curve is 1 - (1 - p)³, so p = 0.5 gives 1 - 0.125 = 0.875. Progress outside 0 to 1 is
    // clamped to the nearer end.
    const std::pair<double, double> cases[] = {{-1, 0}, {0, 0}, {0.5, 0.875}, {1, 1}, {2, 1}, {0.25, 1 - 0.75 * 0.75 * 0.75}};
    for (auto [p, e] : cases) EXPECT_DOUBLE_EQ(easeOutCubic(p), e) << p;
    // NaN fails every ordered comparison, so a simple clamp can let it through; it has to come out
    // as 0.
    EXPECT_EQ(easeOutCubic(std::nan("")), 0);
}

TEST(CountingCurve, ShowsFromUntilTheDelayThenClimbsToTheTarget) {
    struct Case {
        std::int64_t from, to;
        double elapsed, delay, duration;
        std::int64_t shown;
    };
    // Progress is (elapsed - delay) / duration, eased and then rounded. At 0.1 of a one-second
    // count the eased share is 1 - 0.9³ = 0.271. The -7.5 row separates rounding away from zero,
    // which gives -8, from rounding half up, which would give -7.
    const Case cases[] = {
        {1000, 2000, 0.0, 0.55, 0.9, 1000},
        {1000, 2000, 0.55, 0.55, 0.9, 1000},
        {1000, 2000, 0.55 + 0.45, 0.55, 0.9, 1875},  // halfway through the count
        {1000, 2000, 1.45, 0.55, 0.9, 2000},
        {1000, 2000, 5.0, 0.55, 0.9, 2000},
        {0, 10, 0.1, 0, 1, 3},      // 10 × 0.271 = 2.71 → 3
        {0, 2, 0.2062, 0, 1, 1},    // 2 × 0.4998 rounds to 1
        {0, 1, 0.2062, 0, 1, 0},    // 0.4998 rounds down
        {0, 1, 0.2064, 0, 1, 1},    // 0.5002 rounds up
        {-10, 10, 0.5, 0, 1, 8},    // −10 + 20 × 0.875 = 7.5 → 8 (half away from zero)
        {10, -10, 0.5, 0, 1, -8},   // 10 − 17.5 = −7.5 → −8
        {100, 200, 0.3, 0.5, 0, 100},  // duration 0: waits for the delay…
        {100, 200, 0.5, 0.5, 0, 200},  // …then jumps
        {100, 200, -1.0, 0.5, 1, 100},
    };
    // With a duration of 0 there is no ratio to compute, so the value must switch straight from
    // start to target once the delay is reached.
    for (const auto& c : cases) {
        EXPECT_EQ(countingValue(c.from, c.to, c.elapsed, c.delay, c.duration), c.shown)
            << c.from << "→" << c.to << " at " << c.elapsed;
    }
}

}  // namespace
}  // namespace zv::table
