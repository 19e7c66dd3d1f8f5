/*
 * Turns XP totals into levels, and levels into belts and rank titles. A level comes from solving a
 * quadratic in floating point and then correcting the result in integers; belts and titles come
 * from tables of first levels, searched from the highest entry down. Nothing here keeps state, and
 * display names are translated at each call.
 */
#include "core/Levels.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv {

namespace {

constexpr std::int64_t kMaxInt64 = std::numeric_limits<std::int64_t>::max();

// start(L + 1) = 100·L + 25·L·(L−1) = 25·L² + 75·L, exact in unsigned 64-bit
// arithmetic for every L below 2^31 (25·2^62 + 75·2^31 < 2^64).
std::uint64_t nextStart(std::uint64_t level) noexcept { return 25 * level * level + 75 * level; }

// Indexed by a belt's raw value, so it must stay in the order of kAllBelts, and ascending because
// beltForLevel takes the first match from the top.
constexpr std::array<int, 8> kBeltFirstLevels{1, 5, 10, 15, 20, 25, 30, 40};
constexpr std::array<int, kLevelTitleCount> kTitleFirstLevels{1, 10, 20, 30, 40};
constexpr std::array<std::string_view, kLevelTitleCount> kTitleNames{
    englishText("Novice"), englishText("Disciple"), englishText("Warrior"), englishText("Master"),
    englishText("Grandmaster")};

int clampTitle(int index) noexcept { return std::clamp(index, 0, kLevelTitleCount - 1); }

}  // namespace

std::int64_t levelStartXP(std::int64_t level) noexcept {
    if (level <= 1) return 0;
    // Beyond 2^31 the value no longer fits; it is far past any 64-bit total.
    if (level > std::numeric_limits<int>::max()) return kMaxInt64;
    // Level L starts where level L − 1 ends: for level 3, nextStart(2) = 25·4 + 75·2 = 250.
    const std::uint64_t start = nextStart(static_cast<std::uint64_t>(level - 1));
    return start > static_cast<std::uint64_t>(kMaxInt64) ? kMaxInt64 : static_cast<std::int64_t>(start);
}

int levelForXP(std::int64_t xp) noexcept {
    // Also keeps negative totals away from the square root and the unsigned cast below.
    if (xp < 100) return 1;
    // The real root of 25·L² + 75·L = xp, then a correction of the rounding
    // so the answer is the smallest L with xp < nextStart(L).
    const long double root =
        (std::sqrt(5625.0L + 100.0L * static_cast<long double>(xp)) - 75.0L) / 50.0L;
    // Truncation usually lands one level low, and the second loop makes up for it: 249 XP gives a
    // root of about 1.99, so 1, then 2 because nextStart(1) = 100 is reached while nextStart(2) =
    // 250 is not.
    std::uint64_t level = root < 1 ? 1 : static_cast<std::uint64_t>(root);
    const auto x = static_cast<std::uint64_t>(xp);
    while (level > 1 && nextStart(level - 1) > x) --level;
    while (nextStart(level) <= x) ++level;
    // The largest 64-bit total gives a level of about 607 million, which fits an int.
    return static_cast<int>(level);
}

// For 300 XP the level is 3, which starts at 250, so `into` is 50 and `span` is 200.
LevelProgress levelProgress(std::int64_t xp) noexcept {
    const int level = levelForXP(xp);
    const std::int64_t start = levelStartXP(level);
    // The span 100 + 50·(L−1) stays small for every reachable level.
    return LevelProgress{level, xp - start, 100 + 50 * (static_cast<std::int64_t>(level) - 1)};
}

std::optional<Belt> beltFromRaw(std::int64_t raw) noexcept {
    // Compared in 64 bits before the cast, so a huge value cannot wrap round to a valid index.
    if (raw < 0 || raw >= static_cast<std::int64_t>(kAllBelts.size())) return std::nullopt;
    return kAllBelts[static_cast<std::size_t>(raw)];
}

Belt beltForLevel(std::int64_t level) noexcept {
    // The test runs before the decrement, so the body sees 7 down to 1. Level 17 fails 40, 30, 25
    // and 20, then meets 15 at index 3, green.
    for (std::size_t i = kAllBelts.size(); i-- > 1;)
        if (level >= kBeltFirstLevels[i]) return kAllBelts[i];
    // Takes whatever is below 5, zero and negative levels included.
    return Belt::white;
}

int beltFirstLevel(Belt belt) noexcept { return kBeltFirstLevels[static_cast<std::size_t>(beltRaw(belt))]; }

std::string_view beltEnglishName(Belt belt) noexcept {
    switch (belt) {
        case Belt::white: return englishText("White");
        case Belt::yellow: return englishText("Yellow");
        case Belt::orange: return englishText("Orange");
        case Belt::green: return englishText("Green");
        case Belt::blue: return englishText("Blue");
        case Belt::brown: return englishText("Brown");
        case Belt::red: return englishText("Red");
        case Belt::black: return englishText("Black");
    }
    // Reached only by a value outside the eight enumerators.
    return englishText("White");
}

std::string beltName(Belt belt) { return tr(beltEnglishName(belt)); }

Rgba beltColor(Belt belt) noexcept {
    switch (belt) {
        case Belt::white: return Rgba::grey(0.92);
        case Belt::yellow: return Rgba::rgb(0.98, 0.84, 0.25);
        case Belt::orange: return Rgba::rgb(0.98, 0.56, 0.16);
        case Belt::green: return Rgba::rgb(0.30, 0.78, 0.40);
        case Belt::blue: return Rgba::rgb(0.28, 0.55, 0.95);
        case Belt::brown: return Rgba::rgb(0.55, 0.36, 0.20);
        case Belt::red: return Rgba::rgb(0.88, 0.18, 0.20);
        case Belt::black: return Rgba::grey(0.16);
    }
    return Rgba::grey(0.92);
}

int levelTitleIndex(std::int64_t level) noexcept {
    // Searches downwards like beltForLevel: level 25 fails 40 and 30 and stops at 20, index 2.
    for (int i = kLevelTitleCount - 1; i > 0; --i)
        if (level >= kTitleFirstLevels[static_cast<std::size_t>(i)]) return i;
    return 0;
}

int levelTitleFirstLevel(int index) noexcept { return kTitleFirstLevels[static_cast<std::size_t>(clampTitle(index))]; }

std::string levelTitleName(int index) { return tr(kTitleNames[static_cast<std::size_t>(clampTitle(index))]); }

std::optional<int> nextLevelTitle(int index) noexcept {
    if (index < 0 || index >= kLevelTitleCount - 1) return std::nullopt;
    return index + 1;
}

}  // namespace zv
