#include "games/guide/PlayGuide.h"

#include <algorithm>

namespace zv {

const PlayGuide& PlayGuide::unrestricted() {
    static const PlayGuide guide{};
    return guide;
}

CardCounts PlayGuide::cardCounts(std::span<const Card> cards) {
    CardCounts counts;
    for (const Card& card : cards) ++counts[card];
    return counts;
}

std::vector<Card> PlayGuide::forcedCards(const CardCounts& forced) {
    std::vector<Card> out;
    for (const auto& [card, count] : forced) {
        for (std::int64_t i = 0; i < count; ++i) out.push_back(card);
    }
    return out;
}

bool PlayGuide::allows(const Card& card) const { return !eligible || eligible->contains(card); }

PlayGuide PlayGuide::forClimbingGame(std::span<const std::vector<Card>> plays, bool passIfNone) {
    PlayGuide guide;
    if (plays.empty()) {
        guide.mustPass = passIfNone;
        return guide;
    }
    CardCounts eligible;
    CardCounts forced;
    bool first = true;
    for (const auto& play : plays) {
        const CardCounts counts = cardCounts(play);
        for (const auto& [card, count] : counts) {
            auto& stored = eligible[card];
            stored = std::max(stored, count);
        }
        if (first) {
            forced = counts;
            first = false;
            continue;
        }
        for (auto& [card, count] : forced) {
            const auto found = counts.find(card);
            count = std::min(count, found == counts.end() ? std::int64_t{0} : found->second);
        }
    }
    std::erase_if(forced, [](const auto& entry) { return entry.second <= 0; });

    std::int64_t forcedTotal = 0;
    for (const auto& [card, count] : forced) forcedTotal += count;
    const bool everyPlayIsForced = std::all_of(plays.begin(), plays.end(), [&](const std::vector<Card>& play) {
        return static_cast<std::int64_t>(play.size()) == forcedTotal;
    });
    guide.eligible = std::move(eligible);
    guide.forced = std::move(forced);
    guide.onlyPlay = plays.size() == 1 || everyPlayIsForced;
    return guide;
}

}  // namespace zv
