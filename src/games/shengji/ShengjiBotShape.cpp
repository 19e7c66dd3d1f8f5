// Plays of a wanted shape from a pool of cards, and the cost orders that
// decide which cards such a play spends.

#include "games/shengji/ShengjiBotDetail.h"

#include <algorithm>

namespace zv::shengji::ShengjiBot {

using namespace detail;

// Builds a play of a wanted shape from a pool of cards, spending the cheapest first under an
// interchangeable cost order. buildShape works on its own sorted copy of the pool and takes runs
// of neighbouring pairs, then pairs, then singles, removing cards as it goes. The order matters
// because singles taken early could break up pairs that a run needs. Whatever a step cannot supply
// is passed down to the next, so a shape the pool lacks is approximated with the same number of
// cards.
std::int64_t keepPointsCost(const SJRules& rules, const Card& card) {
    return rules.orderValue(card) + (rules.isTrump(card) ? 1000 : 0) + (hasPointRank(card) ? 300 : 0);
}

// Gives point cards away first. The 1000 taken off a 10 or king cancels the trump surcharge: a
// trump king of order value 13 costs 13, a plain one -987.
std::int64_t feedPointsCost(const SJRules& rules, const Card& card) {
    std::int64_t cost = rules.orderValue(card) + (rules.isTrump(card) ? 1000 : 0);
    if (card.rank == 10 || card.rank == 13) cost -= 1000;
    if (card.rank == 5) cost -= 500;
    return cost;
}

// Has no trump surcharge, unlike the two orders above; a point card merely ranks as if it were 40
// higher.
std::int64_t sparePointsCost(const SJRules& rules, const Card& card) {
    return rules.orderValue(card) + (hasPointRank(card) ? 40 : 0);
}

std::int64_t highFirstCost(const SJRules& rules, const Card& card) { return -rules.orderValue(card); }

std::int64_t lowFirstCost(const SJRules& rules, const Card& card) { return rules.orderValue(card); }

std::vector<Card> pairedCards(std::span<const Card> cards) {
    std::vector<Card> out;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        if (std::find(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(i), card) !=
            cards.begin() + static_cast<std::ptrdiff_t>(i))
            continue;  // met before
        // Counting starts at the first occurrence, so a card held twice or more gives one entry,
        // in order of first appearance.
        if (std::count(cards.begin() + static_cast<std::ptrdiff_t>(i), cards.end(), card) >= 2) out.push_back(card);
    }
    return out;
}

namespace {

// Removes the first `copies` occurrences of the card.
void removeCopies(std::vector<Card>& pool, const Card& card, int copies) {
    for (int i = 0; i < copies; ++i) {
        const auto found = std::find(pool.begin(), pool.end(), card);
        if (found == pool.end()) return;
        pool.erase(found);
    }
}

// The first run of exactly `length` neighbouring pairs whose order values
// rise by one, lowest start first; the index of its first entry.
std::optional<std::size_t> findRun(std::span<const std::int64_t> values, std::size_t length) {
    if (length > values.size()) return std::nullopt;
    for (std::size_t start = 0; start + length <= values.size(); ++start) {
        bool run = true;
        // The values must arrive sorted, and each must be exactly one above the last. For 3, 5, 6
        // and length 2, start 0 fails on the gap and start 1 is returned.
        for (std::size_t k = start + 1; k < start + length && run; ++k) run = values[k] == values[k - 1] + 1;
        if (run) return start;
    }
    return std::nullopt;
}

}  // namespace

// In the signature 1 is a single, 2 a pair and 100 + n a run of n pairs; other codes are ignored.
// Returns nothing only when the pool has too few cards left for the singles, counting those that
// stand in for missing pairs.
std::optional<std::vector<Card>> buildShape(std::span<const std::int64_t> signature, std::span<const Card> pool,
                                            const SJRules& rules, CostOrder cost) {
    // Pool order: ascending cost, then the suit's number.
    std::vector<Card> left(pool.begin(), pool.end());
    std::stable_sort(left.begin(), left.end(), [&](const Card& a, const Card& b) {
        const std::int64_t ca = cost(rules, a);
        const std::int64_t cb = cost(rules, b);
        if (ca != cb) return ca < cb;
        return suitRaw(a.suit) < suitRaw(b.suit);
    });

    std::int64_t pairsWanted = 0;
    std::int64_t singlesWanted = 0;
    std::vector<std::int64_t> tractors;
    for (const std::int64_t code : signature) {
        if (code == 2) {
            ++pairsWanted;
        } else if (code == 1) {
            ++singlesWanted;
        } else if (code >= 100) {
            tractors.push_back(code - 100);
        }
    }
    // Longest first, so that a short run does not use up pairs a longer one needs.
    std::stable_sort(tractors.begin(), tractors.end(), std::greater<>());

    std::vector<Card> result;
    const auto takePair = [&](const Card& card) {
        result.push_back(card);
        result.push_back(card);
        removeCopies(left, card, 2);
    };

    for (std::int64_t length : tractors) {
        while (length >= 2) {
            std::vector<Card> pairs = pairedCards(left);
            // Runs follow strength and not cost, so the pairs are put in order of value here
            // whatever the pool's order is.
            std::stable_sort(pairs.begin(), pairs.end(),
                             [&](const Card& a, const Card& b) { return rules.orderValue(a) < rules.orderValue(b); });
            std::vector<std::int64_t> values;
            values.reserve(pairs.size());
            for (const Card& card : pairs) values.push_back(rules.orderValue(card));
            std::optional<std::size_t> start;
            std::size_t runLength = 0;
            // Falls back to the longest shorter run, and the outer loop then retries the
            // remainder. Length 5 on pairs valued 3, 4, 5, 8, 9 finds nothing at 5 or 4, takes 3
            // to 5, and next fills the remaining 2 with 8 and 9.
            for (auto n = static_cast<std::size_t>(length); n >= 2 && !start; --n) {
                start = findRun(values, n);
                runLength = n;
            }
            if (!start) break;
            for (std::size_t k = *start; k < *start + runLength; ++k) takePair(pairs[k]);
            length -= static_cast<std::int64_t>(runLength);
        }
        // A length of 1 left over, or all of it when no run exists, is asked for as plain pairs.
        pairsWanted += std::max<std::int64_t>(length, 0);
    }

    for (std::int64_t i = 0; i < pairsWanted; ++i) {
        std::vector<Card> pairs = pairedCards(left);
        if (pairs.empty()) {
            // A pair that cannot be had becomes two singles, which keeps the card count.
            singlesWanted += 2;
            continue;
        }
        const auto cheapestPair = std::min_element(pairs.begin(), pairs.end(), [&](const Card& a, const Card& b) {
            const std::int64_t ca = cost(rules, a);
            const std::int64_t cb = cost(rules, b);
            if (ca != cb) return ca < cb;
            return rules.orderValue(a) < rules.orderValue(b);
        });
        takePair(*cheapestPair);
    }

    // Singles: cards without a twin left first, then the rest, each in pool order.
    std::vector<Card> singles;
    std::vector<Card> twinned;
    for (const Card& card : left) {
        (std::count(left.begin(), left.end(), card) >= 2 ? twinned : singles).push_back(card);
    }
    singles.insert(singles.end(), twinned.begin(), twinned.end());
    if (static_cast<std::int64_t>(singles.size()) < singlesWanted) return std::nullopt;
    result.insert(result.end(), singles.begin(), singles.begin() + singlesWanted);
    return result;
}

}  // namespace zv::shengji::ShengjiBot
