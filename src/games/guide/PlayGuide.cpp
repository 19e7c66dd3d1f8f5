#include "games/guide/PlayGuide.h"

#include "games/shengji/SJRules.h"

#include <algorithm>
#include <utility>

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

namespace {

// The depth-first walk over the distinct class cards: every way of taking
// `need` cards, at most `count` copies of each. Counts the complete candidates
// and stops (returning false) when there would be more than the limit.
class FollowEnumeration {
public:
    FollowEnumeration(const shengji::SJRules& rules, std::span<const Card> lead, std::span<const Card> hand,
                      std::vector<std::pair<Card, std::int64_t>> cards)
        : rules_(rules), lead_(lead), hand_(hand), cards_(std::move(cards)), copiesFrom_(cards_.size() + 1, 0) {
        for (std::size_t i = cards_.size(); i-- > 0;) copiesFrom_[i] = copiesFrom_[i + 1] + cards_[i].second;
    }

    // False when the candidates ran over the limit.
    bool run() {
        current_.clear();
        return walk(0, static_cast<std::int64_t>(lead_.size()));
    }

    std::vector<std::vector<Card>>& kept() { return kept_; }

private:
    bool walk(std::size_t index, std::int64_t need) {
        if (need == 0) {
            if (++candidates_ > PlayGuide::kShengjiCandidateLimit) return false;
            if (rules_.isLegalFollow(lead_, hand_, current_)) kept_.push_back(current_);
            return true;
        }
        if (copiesFrom_[index] < need) return true;
        const auto& [card, count] = cards_[index];
        for (std::int64_t k = std::min(need, count); k >= 0; --k) {
            for (std::int64_t i = 0; i < k; ++i) current_.push_back(card);
            const bool goOn = walk(index + 1, need - k);
            current_.resize(current_.size() - static_cast<std::size_t>(k));
            if (!goOn) return false;
        }
        return true;
    }

    const shengji::SJRules& rules_;
    std::span<const Card> lead_;
    std::span<const Card> hand_;
    std::vector<std::pair<Card, std::int64_t>> cards_;
    std::vector<std::int64_t> copiesFrom_;  // copies of cards_[i…] together
    std::vector<Card> current_;
    std::vector<std::vector<Card>> kept_;
    std::int64_t candidates_ = 0;
};

}  // namespace

std::optional<PlayGuide> PlayGuide::forShengji(std::span<const Card> lead, std::span<const Card> hand,
                                               std::int64_t level, std::optional<Suit> trump) {
    if (lead.empty()) return std::nullopt;
    const shengji::SJRules rules{level, trump};
    const auto leadClass = rules.classOf(lead);
    if (!leadClass) return std::nullopt;

    std::vector<Card> classCards;
    for (const Card& card : hand) {
        if (rules.cardClass(card) == *leadClass) classCards.push_back(card);
    }
    if (classCards.empty()) return unrestricted();

    CardCounts classCounts = cardCounts(classCards);
    if (lead.size() >= classCards.size()) {
        PlayGuide guide;
        guide.forced = std::move(classCounts);
        guide.onlyPlay = hand.size() == lead.size();
        return guide;
    }

    std::vector<std::pair<Card, std::int64_t>> distinct(classCounts.begin(), classCounts.end());
    std::sort(distinct.begin(), distinct.end(), [&](const auto& a, const auto& b) {
        const std::int64_t va = rules.orderValue(a.first);
        const std::int64_t vb = rules.orderValue(b.first);
        if (va != vb) return va < vb;
        return a.first.id() < b.first.id();
    });
    FollowEnumeration enumeration(rules, lead, hand, std::move(distinct));
    if (!enumeration.run()) return std::nullopt;
    if (enumeration.kept().empty()) return std::nullopt;
    return forClimbingGame(enumeration.kept(), false);
}

}  // namespace zv
