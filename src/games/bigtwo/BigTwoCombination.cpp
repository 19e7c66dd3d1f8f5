/*
 * Classifies sets of cards as Big Two combinations, lists those a hand contains, and reads and
 * writes them as JSON. combo is the common judge: allCombos passes its candidates through it,
 * apart from singles, and from_json uses it to check stored data. The key it assigns orders
 * combinations within one kind, and beats looks at the kind first among five-card hands. Both
 * combo and allCombos sort by cardValue before anything else, and the later steps rely on that
 * order.
 */
#include "games/bigtwo/BigTwoCombination.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace zv::bigtwo {

namespace {

// Cards per rank, indexed by plain rank 0…14 (only 2…14 used).
using RankGroups = std::array<std::vector<Card>, 15>;

// Each group keeps the input order, so sorted input gives groups with ascending suits. Ranks index
// the array unchecked, so callers must have tested the cards with isBigTwoCard first.
RankGroups groupByRank(std::span<const Card> sortedCards) {
    RankGroups groups;
    for (const Card& card : sortedCards) groups[static_cast<std::size_t>(card.rank)].push_back(card);
    return groups;
}

void appendSubsets(std::span<const Card> cards, std::size_t k, std::size_t start, std::vector<Card>& current,
                   std::vector<std::vector<Card>>& out) {
    if (current.size() == k) {
        out.push_back(current);
        return;
    }
    const std::size_t needed = k - current.size();
    // The loop stops once too few cards remain to fill the subset, so a k larger than the set
    // yields nothing. Recursing from i + 1 keeps positions ascending and produces each choice
    // once: four cards with k = 2 give six pairs.
    for (std::size_t i = start; i + needed <= cards.size(); ++i) {
        current.push_back(cards[i]);
        appendSubsets(cards, k, i + 1, current, out);
        current.pop_back();
    }
}

void keep(std::vector<Combo>& out, std::span<const Card> candidate) {
    if (auto made = combo(candidate)) out.push_back(std::move(*made));
}

std::vector<Card> joined(const std::vector<Card>& a, const std::vector<Card>& b) {
    std::vector<Card> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

}  // namespace

bool isBigTwoCard(const Card& card) noexcept {
    return card.rank >= kTwoRank && card.rank <= kAceRank && suitRaw(card.suit) <= suitRaw(Suit::spades);
}

// The 2 becomes 15, one above the ace. Straights do not use this and compare by plain rank.
std::int64_t climbRank(std::int64_t rank) noexcept { return rank == kTwoRank ? 15 : rank; }

// Rank outweighs suit as long as suitRaw stays within 0 to 3: an ace gives 56 plus its suit and a
// 2 gives 60 plus its suit.
std::int64_t cardValue(const Card& card) noexcept { return climbRank(card.rank) * 4 + suitRaw(card.suit); }

void sortCardsBigTwoOrder(std::vector<Card>& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card& a, const Card& b) { return cardValue(a) < cardValue(b); });
}

std::optional<Kind> kindFromRaw(std::int64_t raw) noexcept {
    if (raw < 0 || raw >= kKindCount) return std::nullopt;
    return static_cast<Kind>(raw);
}

std::string kindDisplayName(Kind kind) {
    switch (kind) {
        case Kind::single: return tr("Single");
        case Kind::pair: return tr("Pair");
        case Kind::triple: return tr("Three of a kind");
        case Kind::straight: return tr("Straight");
        case Kind::flush: return tr("Flush");
        case Kind::fullHouse: return tr("Full house");
        case Kind::fourKind: return tr("Four of a kind");
        case Kind::straightFlush: return tr("Straight flush");
    }
    return {};
}

std::string Combo::describe() const {
    if (cards.empty()) return kindDisplayName(kind);
    // Relies on the cards being in Big Two order, as combo leaves them, so that the last one is
    // the highest.
    const Card& top = cards.back();
    const std::string rank = Card::rankText(top.rank);
    switch (kind) {
        case Kind::single: return fillIn(tr("Single %1%2"), {rank, suitSymbol(top.suit)});
        case Kind::pair: return fillIn(tr("Pair of %1s"), {rank});
        case Kind::triple: return fillIn(tr("Three %1s"), {rank});
        default: return kindDisplayName(kind);
    }
}

bool Combo::beats(const Combo& lead) const noexcept {
    if (cards.size() != lead.cards.size()) return false;
    if (isSmallKind(kind) || isSmallKind(lead.kind)) return kind == lead.kind && key > lead.key;
    // Only five-card kinds get here. Their keys are built differently, so the kind has to decide
    // before keys are compared.
    if (kind != lead.kind) return kindRaw(kind) > kindRaw(lead.kind);
    return key > lead.key;
}

std::optional<std::pair<std::int64_t, Card>> straightTop(std::span<const Card> cards) {
    if (cards.size() != 5) return std::nullopt;
    for (const Card& card : cards) {
        if (!isBigTwoCard(card)) return std::nullopt;
    }
    std::array<std::int64_t, 5> ranks{};
    for (std::size_t i = 0; i < 5; ++i) ranks[i] = cards[i].rank;
    std::array<std::int64_t, 5> sorted = ranks;
    std::sort(sorted.begin(), sorted.end());
    // With repeated ranks ruled out, a spread of 4 can only mean five consecutive ranks, which is
    // all that tryPass tests.
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return std::nullopt;

    auto tryPass = [&](const std::array<std::int64_t, 5>& taken) -> std::optional<std::pair<std::int64_t, Card>> {
        const auto [low, high] = std::minmax_element(taken.begin(), taken.end());
        if (*high - *low != 4) return std::nullopt;
        // taken is in the same order as cards, so the position of the highest rank also finds its
        // card. Sorting it would break that link, which is why the duplicate test works on a copy.
        const auto at = static_cast<std::size_t>(high - taken.begin());
        return std::pair{*high, cards[at]};
    };
    if (auto aceHigh = tryPass(ranks)) return aceHigh;
    if (std::find(ranks.begin(), ranks.end(), kAceRank) == ranks.end()) return std::nullopt;
    // Second try with the ace as 1. A 2 3 4 5 has a spread of 14 - 2 = 12 at first, then 5 - 1 =
    // 4, and the 5 becomes the top card.
    std::array<std::int64_t, 5> aceLow = ranks;
    for (auto& rank : aceLow) {
        if (rank == kAceRank) rank = 1;
    }
    return tryPass(aceLow);
}

std::optional<Combo> combo(std::span<const Card> cards) {
    for (const Card& card : cards) {
        if (!isBigTwoCard(card)) return std::nullopt;
    }
    std::vector<Card> sorted(cards.begin(), cards.end());
    sortCardsBigTwoOrder(sorted);
    auto allOneRank = [&] {
        return std::all_of(sorted.begin(), sorted.end(), [&](const Card& c) { return c.rank == sorted.front().rank; });
    };
    switch (sorted.size()) {
        case 1: {
            // The key is worked out before sorted is moved into the result, here and in the cases
            // below.
            const std::int64_t key = cardValue(sorted[0]);
            return Combo{Kind::single, std::move(sorted), key};
        }
        case 2: {
            if (!allOneRank()) return std::nullopt;
            const std::int64_t key = cardValue(sorted[1]);
            return Combo{Kind::pair, std::move(sorted), key};
        }
        case 3: {
            if (!allOneRank()) return std::nullopt;
            const std::int64_t key = climbRank(sorted[0].rank);
            return Combo{Kind::triple, std::move(sorted), key};
        }
        case 5: break;
        default: return std::nullopt;
    }

    const bool oneSuit =
        std::all_of(sorted.begin(), sorted.end(), [&](const Card& c) { return c.suit == sorted.front().suit; });
    // Tested before the flush, so that five consecutive cards of one suit become a straight flush.
    if (const auto top = straightTop(sorted)) {
        // The top is a plain rank, so 2 3 4 5 6 gets 6 × 4 = 24 plus the suit of the 6, and its 2
        // gains nothing.
        const std::int64_t key = top->first * 4 + suitRaw(top->second.suit);
        return Combo{oneSuit ? Kind::straightFlush : Kind::straight, std::move(sorted), key};
    }
    if (oneSuit) {
        // The suit is the leading digit in base 64, followed by the cards from highest to lowest,
        // so the suit decides first and then the highest card that differs. A card value of up to
        // 63 fits one digit, and five multiplications stay well within 64 bits.
        std::int64_t key = suitRaw(sorted.front().suit);
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) key = key * 64 + cardValue(*it);
        return Combo{Kind::flush, std::move(sorted), key};
    }
    const RankGroups groups = groupByRank(sorted);
    std::optional<std::int64_t> threeRank;
    std::optional<std::int64_t> fourRank;
    bool hasTwo = false;
    for (std::int64_t rank = kTwoRank; rank <= kAceRank; ++rank) {
        const std::size_t count = groups[static_cast<std::size_t>(rank)].size();
        if (count == 3) threeRank = rank;
        if (count == 2) hasTwo = true;
        if (count == 4) fourRank = rank;
    }
    // The pair does not enter the key. Three of a rank with two unmatched cards fits neither test
    // and gives no combination.
    if (threeRank && hasTwo) return Combo{Kind::fullHouse, std::move(sorted), climbRank(*threeRank)};
    if (fourRank) return Combo{Kind::fourKind, std::move(sorted), climbRank(*fourRank)};
    return std::nullopt;
}

std::vector<std::vector<Card>> subsets(std::span<const Card> cards, std::size_t k) {
    std::vector<std::vector<Card>> out;
    std::vector<Card> current;
    current.reserve(k);
    appendSubsets(cards, k, 0, current, out);
    return out;
}

std::vector<Combo> allCombos(std::span<const Card> hand) {
    std::vector<Card> sorted;
    sorted.reserve(hand.size());
    for (const Card& card : hand) {
        // Other cards are dropped here because groupByRank uses the rank as an index.
        if (isBigTwoCard(card)) sorted.push_back(card);
    }
    sortCardsBigTwoOrder(sorted);
    const RankGroups groups = groupByRank(sorted);

    std::vector<Combo> out;
    // Singles.
    for (const Card& card : sorted) out.push_back(Combo{Kind::single, {card}, cardValue(card)});

    // Pairs, then triples, one rank group at a time in Big Two order.
    for (std::int64_t climb = 3; climb <= 15; ++climb) {
        // A climb of 15 stands for the 2, so its pairs and triples come after those of the ace.
        const auto& group = groups[static_cast<std::size_t>(climb == 15 ? kTwoRank : climb)];
        if (group.size() >= 2) {
            for (const auto& pair : subsets(group, 2)) keep(out, pair);
        }
        if (group.size() >= 3) {
            for (const auto& triple : subsets(group, 3)) keep(out, triple);
        }
    }

    // Straights, run by run; the first rank of a run varies slowest.
    for (std::int64_t low = 1; low <= 10; ++low) {
        std::array<const std::vector<Card>*, 5> ranks{};
        bool complete = true;
        for (std::int64_t i = 0; i < 5; ++i) {
            // low = 1 is the run that starts with the ace, taken from the ace's group at 14. low =
            // 10 ends with that same group.
            const std::int64_t rank = low + i == 1 ? kAceRank : low + i;
            ranks[static_cast<std::size_t>(i)] = &groups[static_cast<std::size_t>(rank)];
            if (ranks[static_cast<std::size_t>(i)]->empty()) complete = false;
        }
        if (!complete) continue;
        std::array<std::size_t, 5> pick{};
        std::vector<Card> candidate(5);
        for (bool more = true; more;) {
            // Takes one card of each rank. Group sizes of 1, 2, 1, 1 and 2 give four candidates,
            // and any in a single suit come out of combo as straight flushes.
            for (std::size_t i = 0; i < 5; ++i) candidate[i] = (*ranks[i])[pick[i]];
            keep(out, candidate);
            // Odometer step: the last rank turns fastest.
            more = false;
            // A digit that runs past its group returns to 0 and carries to the rank on its left.
            // When all five wrap, more stays false and the run is finished.
            for (std::size_t digit = 5; digit-- > 0;) {
                if (++pick[digit] < ranks[digit]->size()) {
                    more = true;
                    break;
                }
                pick[digit] = 0;
            }
        }
    }

    // Flushes (straight flushes were found above).
    for (Suit suit : kAllSuits) {
        std::vector<Card> ofSuit;
        for (const Card& card : sorted) {
            if (card.suit == suit) ofSuit.push_back(card);
        }
        if (ofSuit.size() < 5) continue;
        for (const auto& five : subsets(ofSuit, 5)) {
            auto made = combo(five);
            // Without the test for the kind, straight flushes would be listed twice.
            if (made && made->kind == Kind::flush) out.push_back(std::move(*made));
        }
    }

    // Full houses.
    for (std::int64_t threeRank = kTwoRank; threeRank <= kAceRank; ++threeRank) {
        const auto& threes = groups[static_cast<std::size_t>(threeRank)];
        if (threes.size() < 3) continue;
        // A rank held four times gives four different triples, and each is joined with each pair
        // of the other ranks.
        for (const auto& three : subsets(threes, 3)) {
            for (std::int64_t twoRank = kTwoRank; twoRank <= kAceRank; ++twoRank) {
                const auto& twos = groups[static_cast<std::size_t>(twoRank)];
                if (twoRank == threeRank || twos.size() < 2) continue;
                for (const auto& two : subsets(twos, 2)) keep(out, joined(three, two));
            }
        }
    }

    // Fours with any fifth card.
    for (std::int64_t rank = kTwoRank; rank <= kAceRank; ++rank) {
        const auto& four = groups[static_cast<std::size_t>(rank)];
        if (four.size() != 4) continue;
        for (const Card& card : sorted) {
            if (card.rank != rank) keep(out, joined(four, {card}));
        }
    }
    return out;
}

void to_json(nlohmann::json& out, Kind kind) { out = kindRaw(kind); }

void from_json(const nlohmann::json& in, Kind& kind) {
    const std::int64_t raw = json::asInt64(in);
    const auto value = kindFromRaw(raw);
    if (!value) throw json::DecodeError("Cannot initialize BigTwo.Kind from invalid Int value " + std::to_string(raw));
    kind = *value;
}

void to_json(nlohmann::json& out, const Combo& value) {
    out = nlohmann::json{{"kind", kindRaw(value.kind)}, {"cards", value.cards}, {"key", value.key}};
}

void from_json(const nlohmann::json& in, Combo& value) {
    json::asObject(in);
    Combo decoded;
    decoded.kind = json::requireKey(in, "kind").get<Kind>();
    decoded.cards = json::requireList<Card>(in, "cards", [](const nlohmann::json& c) { return c.get<Card>(); });
    decoded.key = json::requireInt64(in, "key");
    // combo rebuilds the combination from the cards alone, and what was read is compared with that
    // result, so the stored kind and key are not taken at face value.
    const auto classified = combo(decoded.cards);
    if (!classified || *classified != decoded) {
        throw json::DecodeError("The cards of a Big Two combination do not make that combination.");
    }
    // Assigned only after the check, so a failed decode leaves value as it was.
    value = std::move(decoded);
}

}  // namespace zv::bigtwo
