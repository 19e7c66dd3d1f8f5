#pragma once
// Experience points, levels, belts and rank titles.
//
// Level L begins at start(L) = 100·(L−1) + 25·(L−1)·(L−2) XP and spans
// 100 + 50·(L−1) XP; there is no highest level. Every level wears one of
// eight belts and holds one of five rank titles. All of it is pure and may be
// called from any thread.

#include "core/Palette.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// ---- Levels -------------------------------------------------------------------

// The XP at which `level` begins (level 1 and below begin at 0). Saturates at
// the largest 64-bit value for levels beyond any reachable total.
std::int64_t levelStartXP(std::int64_t level) noexcept;

// The level of an XP total: the smallest L >= 1 with xp < start(L + 1). Any
// total below 100, negative ones included, is level 1. Constant time, so a
// corrupt huge total costs nothing.
int levelForXP(std::int64_t xp) noexcept;

struct LevelProgress {
    int level = 1;
    std::int64_t into = 0;  // XP gained since the level began
    std::int64_t span = 0;  // XP from this level's start to the next one's
    friend bool operator==(const LevelProgress&, const LevelProgress&) = default;
};

LevelProgress levelProgress(std::int64_t xp) noexcept;

// ---- Belts --------------------------------------------------------------------

// Stored and identified by its raw value 0…7.
enum class Belt : int { white = 0, yellow, orange, green, blue, brown, red, black };

inline constexpr std::array<Belt, 8> kAllBelts{Belt::white, Belt::yellow, Belt::orange, Belt::green,
                                               Belt::blue,  Belt::brown,  Belt::red,    Belt::black};

constexpr int beltRaw(Belt belt) noexcept { return static_cast<int>(belt); }
// The belt of raw value 0…7; nothing for any other integer.
std::optional<Belt> beltFromRaw(std::int64_t raw) noexcept;

// The belt worn at a level: white 1–4, yellow 5–9, orange 10–14, green
// 15–19, blue 20–24, brown 25–29, red 30–39, black from 40.
Belt beltForLevel(std::int64_t level) noexcept;
// 1, 5, 10, 15, 20, 25, 30, 40.
int beltFirstLevel(Belt belt) noexcept;
// "White" … "Black": the English key and the localised name.
std::string_view beltEnglishName(Belt belt) noexcept;
std::string beltName(Belt belt);
// The badge colour (opaque sRGB).
Rgba beltColor(Belt belt) noexcept;

// ---- Rank titles ----------------------------------------------------------------

inline constexpr int kLevelTitleCount = 5;

// 0 "Novice" below 10, 1 "Disciple" 10–19, 2 "Warrior" 20–29, 3 "Master"
// 30–39, 4 "Grandmaster" from 40.
int levelTitleIndex(std::int64_t level) noexcept;
// The first level of a title index (1, 10, 20, 30, 40); indexes outside 0…4
// are clamped into that range.
int levelTitleFirstLevel(int index) noexcept;
// The localised title name; an index outside 0…4 is clamped into that range.
std::string levelTitleName(int index);
// index + 1 for 0…3; nothing from 4 ("Grandmaster") on or below 0.
std::optional<int> nextLevelTitle(int index) noexcept;

}  // namespace zv
