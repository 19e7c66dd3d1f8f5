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

// The follows of a Shengji lead out of the class cards of a hand: a
// depth-first walk over the distinct class cards in ascending Shengji order,
// taking k copies of each (k from the most down to none) until the lead's
// card count is reached. Every complete card set is a candidate; the legal
// ones are folded into the guide's counts as they are found (the same counts
// PlayGuide::forClimbingGame makes of them).
class FollowEnumeration {
public:
    FollowEnumeration(const shengji::SJRules& rules, std::span<const Card> lead, std::span<const Card> hand,
                      std::span<const Card> classCards, std::vector<std::pair<Card, std::int64_t>> distinct)
        : rules_(rules),
          lead_(lead),
          hand_(hand),
          distinct_(std::move(distinct)),
          copiesFrom_(distinct_.size() + 1, 0),
          taken_(distinct_.size(), 0),
          eligible_(distinct_.size(), 0),
          forced_(distinct_.size(), 0) {
        for (std::size_t i = distinct_.size(); i-- > 0;) copiesFrom_[i] = copiesFrom_[i + 1] + distinct_[i].second;
        // Every candidate has the lead's count and is made of class cards of
        // the hand, and the hand holds more of them than the lead: only the
        // shape is left to check. With deck cards at most twice each, the
        // candidate's pairs and runs follow from the walk's own order (by
        // order value; equal values are level cards of one rank, which never
        // chain), so the candidate need not be decomposed.
        quick_ = std::all_of(distinct_.begin(), distinct_.end(), [](const auto& entry) {
            return entry.first.isPlayingCard() && entry.second <= 2;
        });
        if (quick_) {
            demand_ = rules_.followDemand(lead_, classCards);
            values_.reserve(distinct_.size());
            for (const auto& [card, count] : distinct_) values_.push_back(rules_.orderValue(card));
        }
    }

    // False when the candidates ran over the limit.
    bool run() { return walk(0, static_cast<std::int64_t>(lead_.size())); }

    std::optional<PlayGuide> guide() const {
        if (kept_ == 0) return std::nullopt;
        PlayGuide guide;
        CardCounts eligible;
        std::int64_t forcedTotal = 0;
        for (std::size_t i = 0; i < distinct_.size(); ++i) {
            if (eligible_[i] > 0) eligible[distinct_[i].first] = eligible_[i];
            if (forced_[i] > 0) {
                guide.forced[distinct_[i].first] = forced_[i];
                forcedTotal += forced_[i];
            }
        }
        guide.eligible = std::move(eligible);
        // Every follow holds the lead's count of cards.
        guide.onlyPlay = kept_ == 1 || forcedTotal == static_cast<std::int64_t>(lead_.size());
        return guide;
    }

private:
    bool walk(std::size_t index, std::int64_t need) {
        if (need == 0) {
            if (++candidates_ > PlayGuide::kShengjiCandidateLimit) return false;
            if (legal()) keep();
            return true;
        }
        if (copiesFrom_[index] < need) return true;
        for (std::int64_t k = std::min(need, distinct_[index].second); k >= 0; --k) {
            taken_[index] = k;
            const bool goOn = walk(index + 1, need - k);
            taken_[index] = 0;
            if (!goOn) return false;
        }
        return true;
    }

    bool legal() {
        if (quick_) {
            std::int64_t pairs = 0;
            units_.clear();
            std::int64_t lastValue = 0;
            bool inRun = false;
            for (std::size_t i = 0; i < distinct_.size(); ++i) {
                if (taken_[i] < 2) continue;
                ++pairs;
                if (inRun && values_[i] == lastValue + 1) {
                    ++units_.back();
                } else {
                    units_.push_back(1);
                    inRun = true;
                }
                lastValue = values_[i];
            }
            std::sort(units_.begin(), units_.end(), std::greater<>());
            return demand_.metBy(pairs, units_);
        }
        play_.clear();
        for (std::size_t i = 0; i < distinct_.size(); ++i) {
            for (std::int64_t c = 0; c < taken_[i]; ++c) play_.push_back(distinct_[i].first);
        }
        return rules_.isLegalFollow(lead_, hand_, play_);
    }

    void keep() {
        for (std::size_t i = 0; i < distinct_.size(); ++i) {
            eligible_[i] = std::max(eligible_[i], taken_[i]);
            forced_[i] = kept_ == 0 ? taken_[i] : std::min(forced_[i], taken_[i]);
        }
        ++kept_;
    }

    const shengji::SJRules& rules_;
    std::span<const Card> lead_;
    std::span<const Card> hand_;
    std::vector<std::pair<Card, std::int64_t>> distinct_;  // class cards, ascending, with their copies
    std::vector<std::int64_t> copiesFrom_;  // copies of distinct_[i…] together
    std::vector<std::int64_t> taken_;       // the candidate: copies taken of each
    std::vector<std::int64_t> eligible_;    // most copies in one legal follow
    std::vector<std::int64_t> forced_;      // fewest copies in every legal follow
    std::int64_t candidates_ = 0;
    std::int64_t kept_ = 0;

    bool quick_ = false;
    shengji::SJRules::FollowDemand demand_;
    std::vector<std::int64_t> values_;  // order value of each distinct card
    std::vector<std::int64_t> units_;
    std::vector<Card> play_;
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
    FollowEnumeration enumeration(rules, lead, hand, classCards, std::move(distinct));
    if (!enumeration.run()) return std::nullopt;
    return enumeration.guide();
}

}  // namespace zv
