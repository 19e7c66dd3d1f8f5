#include "core/BotProfile.h"

#include "core/AvatarLook.h"

#include <algorithm>
#include <cstddef>
#include <set>

namespace zv {

namespace {

std::vector<BotProfile> candidates(const std::vector<std::string>& excluded) {
    std::vector<BotProfile> out;
    for (const BotProfile& profile : BotProfile::roster()) {
        if (std::find(excluded.begin(), excluded.end(), profile.name) == excluded.end()) out.push_back(profile);
    }
    return out;
}

// The avatars already seated, and whether one more would look different: a
// symbol not yet seated while there are symbols left, then a colour not yet
// seen with its symbol, and anything once every look is taken.
class SeatedLooks {
public:
    bool fresh(const AvatarLook& look) const {
        if (symbols_.size() < static_cast<std::size_t>(kAvatarSymbolCount)) return !symbols_.contains(look.symbol);
        if (looks_.size() < static_cast<std::size_t>(kAvatarSymbolCount * kAvatarHueCount)) return !looks_.contains(look);
        return true;
    }
    void add(const AvatarLook& look) {
        symbols_.insert(look.symbol);
        looks_.insert(look);
    }

private:
    std::set<int> symbols_;
    std::set<AvatarLook> looks_;
};

// How far past the seat's own number a numbered player's name is looked for
// before the next free name is taken whatever it looks like.
constexpr int kNumberSearch = 100000;

// Seats from the shuffled candidates, each looking different from those
// before it (a candidate that would not is passed over), then numbered
// players: seat k is "Bot n" for the first n from k + 1 (and past the last
// number given) whose name is free and looks different, with the style of
// roster entry (n - 1) mod 8.
std::vector<BotSeat> seatsFrom(const std::vector<BotProfile>& shuffled, int count, std::int64_t stack,
                               const std::vector<std::string>& excluded) {
    const std::vector<BotProfile>& roster = BotProfile::roster();
    std::vector<BotSeat> seats;
    seats.reserve(static_cast<std::size_t>(count));
    SeatedLooks looks;
    for (const BotProfile& profile : shuffled) {
        if (static_cast<int>(seats.size()) == count) break;
        const AvatarLook look = AvatarLook::of(profile.name);
        if (!looks.fresh(look)) continue;
        looks.add(look);
        seats.push_back(BotSeat{profile.name, profile, stack});
    }
    const auto taken = [&](const std::string& name) {
        return std::find(excluded.begin(), excluded.end(), name) != excluded.end() ||
               std::any_of(seats.begin(), seats.end(), [&](const BotSeat& seat) { return seat.name == name; });
    };
    int number = 0;
    while (static_cast<int>(seats.size()) < count) {
        const int own = static_cast<int>(seats.size()) + 1;
        number = std::max(number + 1, own);
        std::string name = "Bot " + std::to_string(number);
        // Past the search, the first free name is taken as it looks.
        const bool searching = number - own < kNumberSearch;
        if (taken(name) || (searching && !looks.fresh(AvatarLook::of(name)))) continue;
        looks.add(AvatarLook::of(name));
        BotProfile profile = roster[static_cast<std::size_t>(number - 1) % roster.size()];
        profile.name = name;
        seats.push_back(BotSeat{std::move(name), std::move(profile), stack});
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
    return seatsFrom(list, count, stack, excluded);
}

std::vector<BotSeat> BotProfile::pick(int count, const std::vector<std::string>& excluded, std::int64_t stack,
                                      const RandomSource& source) {
    requireOrAbort(count >= 0);
    std::vector<BotProfile> list = candidates(excluded);
    shuffleSystem(list, source);
    return seatsFrom(list, count, stack, excluded);
}

}  // namespace zv
