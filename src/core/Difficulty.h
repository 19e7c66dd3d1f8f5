#pragma once
// The strength of every computer player, one setting for the whole application.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zv {

enum class Difficulty { easy = 0, normal = 1, hard = 2 };

inline constexpr std::array<Difficulty, 3> kAllDifficulties{Difficulty::easy, Difficulty::normal, Difficulty::hard};

// The difficulty of raw value 0, 1 or 2; nothing for any other integer.
std::optional<Difficulty> difficultyFromRaw(std::int64_t raw);

constexpr int difficultyRaw(Difficulty difficulty) noexcept { return static_cast<int>(difficulty); }

// The one-line description, localised.
std::string difficultyBlurb(Difficulty difficulty);

// JSON: the raw integer; decoding any other value throws json::DecodeError.
void to_json(nlohmann::json& out, Difficulty difficulty);
void from_json(const nlohmann::json& in, Difficulty& difficulty);

}  // namespace zv
