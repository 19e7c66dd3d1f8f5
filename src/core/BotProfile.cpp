#include "core/BotProfile.h"

#include <algorithm>
#include <cstddef>

namespace zv {

namespace {

std::vector<BotProfile> candidates(const std::vector<std::string>& excluded) {
    std::vector<BotProfile> out;
    for (const BotProfile& profile : BotProfile::roster()) {
        if (std::find(excluded.begin(), excluded.end(), profile.name) == excluded.end()) out.push_back(profile);
    }
    return out;
}

// Seats from the shuffled candidates, then numbered players with the roster's
// styles by position.
std::vector<BotSeat> seatsFrom(const std::vector<BotProfile>& shuffled, int count, std::int64_t stack) {
    const std::vector<BotProfile>& roster = BotProfile::roster();
    std::vector<BotSeat> seats;
    seats.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const auto index = static_cast<std::size_t>(k);
        BotProfile profile;
        if (index < shuffled.size()) {
            profile = shuffled[index];
        } else {
            profile = roster[index % roster.size()];
            profile.name = "Bot " + std::to_string(k + 1);
        }
        seats.push_back(BotSeat{profile.name, profile, stack});
    }
    return seats;
}

}  // namespace

const std::vector<BotProfile>& BotProfile::roster() {
    static const std::vector<BotProfile> profiles{
        {"Mei", -0.03, 0.45, 0.05},  {"Wei", 0.02, 0.65, 0.15},  {"Rosa", 0.06, 0.35, 0.08},
        {"Sam", -0.05, 0.75, 0.20},  {"Hiro", 0.00, 0.55, 0.10}, {"Dana", 0.08, 0.50, 0.12},
        {"Jun", -0.02, 0.40, 0.03},  {"Lena", 0.03, 0.70, 0.18},
    };
    return profiles;
}

std::vector<BotSeat> BotProfile::pickSeeded(int count, const std::vector<std::string>& excluded, std::int64_t stack,
                                            SeededGenerator& rng) {
    requireOrAbort(count >= 0);
    std::vector<BotProfile> list = candidates(excluded);
    shuffleSeeded(list, rng);
    return seatsFrom(list, count, stack);
}

std::vector<BotSeat> BotProfile::pick(int count, const std::vector<std::string>& excluded, std::int64_t stack,
                                      const RandomSource& source) {
    requireOrAbort(count >= 0);
    std::vector<BotProfile> list = candidates(excluded);
    shuffleSystem(list, source);
    return seatsFrom(list, count, stack);
}

}  // namespace zv
