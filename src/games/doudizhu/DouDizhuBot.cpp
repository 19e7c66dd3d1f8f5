/*
 * Lists the plays a Dou Dizhu hand can make, with or without a lead to beat, and rates hands by
 * how few plays would empty them. Cards are first tabled by rank value: plain counts for the
 * search, groups of actual cards for building combos. legalPlays builds candidates from the
 * groups, and each one goes through addIfBeats, which has classify confirm it and checks it
 * against the lead. pickBest scores candidates by the plays left afterwards, using the same search
 * as minimumPlays and handStrength. Nothing is kept between calls, as the search's counts live in
 * an object made for a single run.
 */
#include "games/doudizhu/DouDizhuBot.h"

#include <algorithm>

namespace zv::doudizhu {

namespace {

using Counts = std::array<std::int64_t, kBigJokerValue + 1>;

// The value must not be negative: the cast would wrap it to a huge index, and the tables indexed
// with it are not bounds-checked.
std::size_t at(std::int64_t value) noexcept { return static_cast<std::size_t>(value); }

Counts countsOf(std::span<const Card> cards) {
    Counts counts{};
    for (const Card& card : cards)
        if (card.isPlayingCard()) ++counts[at(rankValue(card))];
    return counts;
}

// A kind of run the search may take out of the counts. With carriesWings, each value in the run
// makes room for one loose single or pair, so a plane of two triples can absorb two.
struct RunType {
    std::int64_t needed;  // cards of each value
    std::int64_t fewest;  // values
    bool carriesWings;
};

// Straights, pair straights, planes, in the order the search tries them.
constexpr std::array<RunType, 3> kRunTypes{RunType{1, 5, false}, RunType{2, 3, false}, RunType{3, 2, true}};
constexpr std::int64_t kDeepestRun = 3;  // depths 0…3: at most four runs on a line

// Finds the fewest plays that empty a hand by trying sets of runs and counting what is left as
// groups. It works on one shared table of counts, so each branch must put back what it took.
class PlaysSearch {
public:
    explicit PlaysSearch(const Counts& counts) : counts_(counts) {}

    std::int64_t run() {
        search(kLowestValue, 0, 0, 0);
        // Even an empty hand reaches countRemaining, which then records 0 plays.
        return best_.value_or(0);
    }

private:
    // Each call settles the lowest value from start on that still has cards: either no further run
    // begins there, or one of each fitting type and length is taken. Runs stop at the ace, so twos
    // and jokers are left to countRemaining.
    void search(std::int64_t start, std::int64_t plays, std::int64_t wingSlots, std::int64_t depth) {
        std::int64_t r = start;
        while (r <= kAceValue && counts_[at(r)] == 0) ++r;
        if (r > kAceValue) {
            countRemaining(plays, wingSlots);
            return;
        }
        // This branch comes before the depth check because a line that has used up its runs must
        // still walk on to the ace and be counted.
        search(r + 1, plays, wingSlots, depth);
        if (depth > kDeepestRun) return;
        for (const RunType& type : kRunTypes) {
            for (std::int64_t e = r; e <= kAceValue && counts_[at(e)] >= type.needed; ++e) {
                const std::int64_t length = e - r + 1;
                if (length < type.fewest) continue;
                for (std::int64_t v = r; v <= e; ++v) counts_[at(v)] -= type.needed;
                // The search resumes at r, not r + 1, since the same value may start another run:
                // 3344556677 can go as two straights 3 to 7, which makes 2 plays.
                search(r, plays + 1, wingSlots + (type.carriesWings ? length : 0), depth + 1);
                for (std::int64_t v = r; v <= e; ++v) counts_[at(v)] += type.needed;
            }
        }
    }

    // Counts the plays for what the runs left over. A single and a pair both count as one loose
    // group, and each can ride on a triple or a plane instead of being a play of its own.
    void countRemaining(std::int64_t plays, std::int64_t wingSlots) {
        std::int64_t fixed = 0;  // bombs and the rocket
        std::int64_t loose = 0;
        std::int64_t triples = 0;
        const std::int64_t small = counts_[at(kSmallJokerValue)];
        const std::int64_t big = counts_[at(kBigJokerValue)];
        if (small == 1 && big == 1) {
            fixed += 1;
        } else {
            loose += (small > 0 ? 1 : 0) + (big > 0 ? 1 : 0);
        }
        for (std::int64_t v = kLowestValue; v <= kTwoValue; ++v) {
            const std::int64_t c = counts_[at(v)];
            if (c == 1 || c == 2) ++loose;
            else if (c == 3) ++triples;
            else if (c >= 4) ++fixed;
        }
        // The wings absorb at most as many groups as are loose. For 333 444 5 6, taking the plane
        // gives 1 + 0 + 0 + 2 - min(2, 2) = 1; without it, two triples each carry a single, 0 + 0
        // + 2 + 2 - min(2, 2) = 2.
        const std::int64_t total = plays + fixed + triples + loose - std::min(loose, wingSlots + triples);
        if (!best_ || total < *best_) best_ = total;
    }

    Counts counts_;
    std::optional<std::int64_t> best_;
};

// The first `count` cards of each group from..to, in value order.
std::vector<Card> takeRun(const Groups& groups, std::int64_t from, std::int64_t to, std::int64_t count) {
    std::vector<Card> out;
    for (std::int64_t v = from; v <= to; ++v) {
        const auto& group = groups[at(v)];
        out.insert(out.end(), group.begin(), group.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return out;
}

std::vector<Card> joined(std::vector<Card> a, const std::vector<Card>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool generates(const std::optional<Combo>& lead, Kind kind) { return !lead || lead->kind == kind; }

std::int64_t groupSize(const Groups& groups, std::int64_t v) { return static_cast<std::int64_t>(groups[at(v)].size()); }

// The first cards of the group with kickers, offered as `kind` keyed v.
void addWithKickers(const Groups& groups, std::int64_t v, std::int64_t taken, std::int64_t n, bool pairs, Kind kind,
                    const std::optional<Combo>& lead, std::vector<Combo>& out) {
    const std::array<std::int64_t, 1> excluded{v};
    // The group's own value is excluded, so a fourth card of a triple's rank is not used as its
    // kicker.
    const auto extra = kickers(groups, excluded, n, pairs);
    if (!extra) return;
    addIfBeats(kind, joined(takeRun(groups, v, v, taken), *extra), v, 1, lead, out);
}

}  // namespace

Groups groupsOf(std::span<const Card> hand) {
    Groups groups;
    for (const Card& card : hand)
        if (card.isPlayingCard()) groups[at(rankValue(card))].push_back(card);
    return groups;
}

// A sum of bonuses for high cards, the two jokers together and four of a kind, corrected by how
// many plays the hand needs. Bonuses add up: both jokers give 3.2 + 2.4 + 2.5 = 8.1, and four twos
// give 8.0 + 3.2 = 11.2.
double handStrength(std::span<const Card> cards) {
    const Counts counts = countsOf(cards);
    double strength = 2.0 * static_cast<double>(counts[at(kTwoValue)]) + 0.9 * static_cast<double>(counts[at(kAceValue)]);
    const bool big = counts[at(kBigJokerValue)] > 0;
    const bool small = counts[at(kSmallJokerValue)] > 0;
    if (big) strength += 3.2;
    if (small) strength += 2.4;
    if (big && small) strength += 2.5;
    for (std::int64_t v = kLowestValue; v <= kTwoValue; ++v)
        if (counts[at(v)] == 4) strength += 3.2;
    // Eight plays is the neutral point: a hand needing 6 gains 1.6, one needing 10 loses 1.6.
    strength -= 0.8 * static_cast<double>(minimumPlays(cards) - 8);
    return strength;
}

std::int64_t minimumPlays(std::span<const Card> cards) { return PlaysSearch(countsOf(cards)).run(); }

void sortRanksByGroupSize(std::vector<std::int64_t>& values, const Groups& groups) {
    std::sort(values.begin(), values.end(), [&groups](std::int64_t a, std::int64_t b) {
        const std::int64_t sa = groupSize(groups, a);
        const std::int64_t sb = groupSize(groups, b);
        if (sa != sb) return sa < sb;
        // Breaking ties by value fixes the order of equal-sized groups, which std::sort alone
        // would not.
        return a < b;
    });
}

// Picks n single cards or n pairs to go with a main group, taking from the smallest groups first
// and then the lowest values, so loose singles go before pairs are split. Returns nullopt when the
// hand cannot supply them, which differs from the empty list given for n of 0.
std::optional<std::vector<Card>> kickers(const Groups& groups, std::span<const std::int64_t> excluded,
                                         std::int64_t n, bool pairs) {
    std::vector<std::int64_t> candidates;
    for (std::int64_t v = kLowestValue; v <= kBigJokerValue; ++v) {
        if (std::find(excluded.begin(), excluded.end(), v) != excluded.end()) continue;
        if (groupSize(groups, v) >= (pairs ? 2 : 1)) candidates.push_back(v);
    }
    sortRanksByGroupSize(candidates, groups);
    const auto wanted = static_cast<std::size_t>(std::max<std::int64_t>(n, 0));
    std::vector<Card> out;
    if (pairs) {
        // A group supplies at most one pair here, even when it holds four cards.
        if (candidates.size() < wanted) return std::nullopt;
        for (std::size_t i = 0; i < wanted; ++i) {
            const auto& group = groups[at(candidates[i])];
            out.insert(out.end(), group.begin(), group.begin() + 2);
        }
    } else if (candidates.size() >= wanted) {
        for (std::size_t i = 0; i < wanted; ++i) out.push_back(groups[at(candidates[i])].front());
    } else {
        // With fewer ranks than kickers wanted, ranks may repeat: for n = 3 with only 5 and 99
        // available, the result is 5 9 9.
        for (std::int64_t v : candidates) {
            const auto& group = groups[at(v)];
            out.insert(out.end(), group.begin(), group.end());
        }
        if (out.size() < wanted) return std::nullopt;
        out.resize(wanted);
    }
    const bool small = std::find(out.begin(), out.end(), Card::smallJoker()) != out.end();
    const bool big = std::find(out.begin(), out.end(), Card::bigJoker()) != out.end();
    // Both jokers together form the rocket, so they are not given away as a pair of kickers.
    if (small && big) return std::nullopt;
    return out;
}

// The gate for every candidate. Cards that classify reads as another kind, key or length than the
// caller meant are dropped, so callers may offer combinations without ruling out such double
// readings themselves.
void addIfBeats(Kind kind, std::vector<Card> cards, std::int64_t key, std::int64_t length,
                const std::optional<Combo>& lead, std::vector<Combo>& out) {
    sortCards(cards);
    auto made = classify(cards);
    if (!made || made->kind != kind || made->key != key || made->length != length) return;
    if (lead && !made->beats(*lead)) return;
    out.push_back(std::move(*made));
}

void addRuns(std::int64_t fewest, std::int64_t needed, Kind kind, std::int64_t taken, Wings wings,
             const std::optional<Combo>& lead, const Groups& groups, std::vector<Combo>& out) {
    for (std::int64_t s = kLowestValue; s <= kAceValue; ++s) {
        // The run grows until a group is too small, and each long enough prefix is offered.
        // Straights from 3 to 8 yield 3 to 7, 3 to 8 and, from the next start, 4 to 8.
        for (std::int64_t e = s; e <= kAceValue && groupSize(groups, e) >= needed; ++e) {
            const std::int64_t length = e - s + 1;
            // A led run can only be answered by one of its own length, so other lengths are
            // skipped before kickers are searched.
            if (length < fewest || (lead && length != lead->length)) continue;
            std::vector<Card> cards = takeRun(groups, s, e, taken);
            if (wings != Wings::none) {
                std::vector<std::int64_t> excluded;
                for (std::int64_t v = s; v <= e; ++v) excluded.push_back(v);
                // One kicker per value in the run, none from the run's own ranks.
                const auto extra = kickers(groups, excluded, length, wings == Wings::pairs);
                if (!extra) continue;
                cards = joined(std::move(cards), *extra);
            }
            addIfBeats(kind, std::move(cards), e, length, lead, out);
        }
    }
}

// Offers one choice of kickers for each main group or run, the one kickers prefers, not every
// possible combination. An empty lead allows all kinds.
std::vector<Combo> legalPlays(std::span<const Card> hand, const std::optional<Combo>& lead) {
    const Groups groups = groupsOf(hand);
    std::vector<Combo> out;
    for (std::int64_t v = kLowestValue; v <= kBigJokerValue; ++v) {
        const std::int64_t held = groupSize(groups, v);
        if (held == 0) continue;
        if (generates(lead, Kind::single)) addIfBeats(Kind::single, takeRun(groups, v, v, 1), v, 1, lead, out);
        if (held >= 2 && generates(lead, Kind::pair)) addIfBeats(Kind::pair, takeRun(groups, v, v, 2), v, 1, lead, out);
        if (held >= 3) {
            if (generates(lead, Kind::triple)) addIfBeats(Kind::triple, takeRun(groups, v, v, 3), v, 1, lead, out);
            if (generates(lead, Kind::tripleSingle))
                addWithKickers(groups, v, 3, 1, false, Kind::tripleSingle, lead, out);
            if (generates(lead, Kind::triplePair)) addWithKickers(groups, v, 3, 1, true, Kind::triplePair, lead, out);
        }
        // Bombs and the rocket skip the generates check because they can answer a lead of another
        // kind; beats decides in addIfBeats.
        if (held == 4) addIfBeats(Kind::bomb, takeRun(groups, v, v, 4), v, 1, lead, out);
    }
    if (groupSize(groups, kSmallJokerValue) > 0 && groupSize(groups, kBigJokerValue) > 0) {
        addIfBeats(Kind::rocket, {groups[at(kSmallJokerValue)].front(), groups[at(kBigJokerValue)].front()},
                   kRocketKey, 1, lead, out);
    }
    if (generates(lead, Kind::straight)) addRuns(5, 1, Kind::straight, 1, Wings::none, lead, groups, out);
    if (generates(lead, Kind::pairStraight)) addRuns(3, 2, Kind::pairStraight, 2, Wings::none, lead, groups, out);
    if (generates(lead, Kind::plane)) addRuns(2, 3, Kind::plane, 3, Wings::none, lead, groups, out);
    if (generates(lead, Kind::planeSingles)) addRuns(2, 3, Kind::planeSingles, 3, Wings::singles, lead, groups, out);
    if (generates(lead, Kind::planePairs)) addRuns(2, 3, Kind::planePairs, 3, Wings::pairs, lead, groups, out);
    for (std::int64_t v = kLowestValue; v <= kBigJokerValue; ++v) {
        if (groupSize(groups, v) != 4) continue;
        if (generates(lead, Kind::fourSingles)) addWithKickers(groups, v, 4, 2, false, Kind::fourSingles, lead, out);
        if (generates(lead, Kind::fourPairs)) addWithKickers(groups, v, 4, 2, true, Kind::fourPairs, lead, out);
    }
    return out;
}

std::int64_t playsAfter(std::span<const Card> cards, std::span<const Card> hand) {
    std::vector<Card> rest(hand.begin(), hand.end());
    // Works on a copy, so the caller's hand stays whole. A play that uses up the hand scores 0,
    // the lowest score there is.
    removeCardsOnce(rest, cards);
    return minimumPlays(rest);
}

// Fewest plays left wins. On equal scores a non-bomb is preferred to a bomb, then the lower key,
// then the combo with more cards; on a full tie the earlier candidate stays, so the order of
// candidates matters.
std::optional<std::pair<Combo, std::int64_t>> pickBest(std::span<const Combo> candidates,
                                                       std::span<const Card> hand) {
    const Combo* best = nullptr;
    std::int64_t bestScore = 0;
    for (const Combo& candidate : candidates) {
        const std::int64_t score = playsAfter(candidate.cards, hand);
        bool better = false;
        if (!best || score < bestScore) {
            better = true;
        } else if (score == bestScore) {
            const bool bestBomb = isBomb(best->kind);
            const bool candidateBomb = isBomb(candidate.kind);
            if (bestBomb != candidateBomb) {
                // Bombs differ here, so the candidate wins exactly when the current best is the
                // bomb, which keeps the bomb in hand.
                better = bestBomb;
            } else if (candidate.key != best->key) {
                better = candidate.key < best->key;
            } else {
                better = candidate.cards.size() > best->cards.size();
            }
        }
        if (better) {
            best = &candidate;
            bestScore = score;
        }
    }
    if (!best) return std::nullopt;
    // The combo is copied out, so the result does not depend on the candidates' storage.
    return std::pair{*best, bestScore};
}

}  // namespace zv::doudizhu
