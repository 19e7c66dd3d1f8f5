#include "core/BotProfile.h"

namespace zv {

const std::vector<BotProfile>& BotProfile::roster() {
    static const std::vector<BotProfile> profiles{
        {"Mei", -0.03, 0.45, 0.05},  {"Wei", 0.02, 0.65, 0.15},  {"Rosa", 0.06, 0.35, 0.08},
        {"Sam", -0.05, 0.75, 0.20},  {"Hiro", 0.00, 0.55, 0.10}, {"Dana", 0.08, 0.50, 0.12},
        {"Jun", -0.02, 0.40, 0.03},  {"Lena", 0.03, 0.70, 0.18},
    };
    return profiles;
}

}  // namespace zv
