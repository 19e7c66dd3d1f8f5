/*
 * Converts a difficulty to and from its integer form and gives its localised description; JSON
 * input passes through the same range check as any other raw value.
 */
#include "core/Difficulty.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

namespace zv {

std::optional<Difficulty> difficultyFromRaw(std::int64_t raw) {
    // Checked before the cast, which would accept any number: 2 passes, 3 and -1 give nothing.
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<Difficulty>(raw);
}

std::string difficultyBlurb(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy: return tr("Loose, makes mistakes. Good for learning.");
        case Difficulty::normal: return tr("Solid, mixed styles.");
        case Difficulty::hard: return tr("Careful about odds, bluffs when it pays.");
    }
    return {};
}

void to_json(nlohmann::json& out, Difficulty difficulty) { out = difficultyRaw(difficulty); }

void from_json(const nlohmann::json& in, Difficulty& difficulty) {
    const std::int64_t raw = json::asInt64(in);
    const auto value = difficultyFromRaw(raw);
    if (!value) throw json::DecodeError("Cannot initialize Difficulty from invalid Int value " + std::to_string(raw));
    // Assigned last, so a throw leaves the caller's difficulty unchanged.
    difficulty = *value;
}

}  // namespace zv
