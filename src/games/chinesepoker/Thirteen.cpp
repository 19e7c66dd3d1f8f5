/*
 * Recognises the special thirteen-card hands, scores one hand against another and settles a whole
 * table. special tries its patterns from the best paid down, using rank and suit tests, rank
 * counts and, for the three-row patterns, a search over ways to split the cards. duel takes a
 * special hand before it looks at fouls or rows, and settle runs duel for each ordered pair and
 * then adds the home run. The functions keep no state between calls, and the raw number of a
 * special serves both for ranking and for JSON.
 */
#include "games/chinesepoker/Thirteen.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>

namespace zv::Thirteen {

namespace {

// Calls `visit` with every set of k of the positions 0 … n − 1 (k ≤ 5), in
// increasing lexicographic order, until it answers true; answers whether it did.
template <class Visit>
bool anyCombination(int n, int k, Visit&& visit) {
    std::array<int, 5> chosen{};
    for (int i = 0; i < k; ++i) chosen[static_cast<std::size_t>(i)] = i;
    // Without this check the first visit would be given positions beyond the last card.
    if (k > n) return false;
    while (true) {
        // The span points into chosen, which changes after the visit, so a visitor must not keep
        // it.
        if (visit(std::span<const int>(chosen.data(), static_cast<std::size_t>(k)))) return true;
        // Finds the rightmost slot that can still grow; slot i may reach n − k + i. For n = 8, k =
        // 5 and {0,1,2,6,7}, slots 4 and 3 are at their limits, slot 2 goes to 3 and the slots
        // after it restart right behind: {0,1,3,4,5}.
        int i = k - 1;
        while (i >= 0 && chosen[static_cast<std::size_t>(i)] == n - k + i) --i;
        if (i < 0) return false;
        ++chosen[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j) chosen[static_cast<std::size_t>(j)] = chosen[static_cast<std::size_t>(j - 1)] + 1;
    }
}

// The cards at `positions` and the others, each in position order.
void partition(std::span<const Card> cards, std::span<const int> positions, std::vector<Card>& in,
               std::vector<Card>& out) {
    in.clear();
    out.clear();
    std::size_t next = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // One cursor is enough because the positions arrive in increasing order; unsorted
        // positions would send chosen cards to the wrong side.
        if (next < positions.size() && static_cast<std::size_t>(positions[next]) == i) {
            in.push_back(cards[i]);
            ++next;
        } else {
            out.push_back(cards[i]);
        }
    }
}

// A row for which CP::rowValue gives nothing fails the test.
bool passes(std::span<const Card> five, FiveCardTest test) {
    const auto value = CP::rowValue(five);
    return value && test(*value);
}

bool isStraightFlushValue(HandValue value) { return value.category() == HandCategory::straightFlush; }
// A hand value carries one category, so a straight flush has to be accepted by name here and in
// the straight test, or a row that is both would fail.
bool isFlushValue(HandValue value) {
    return value.category() == HandCategory::flush || value.category() == HandCategory::straightFlush;
}
bool isStraightValue(HandValue value) {
    return value.category() == HandCategory::straight || value.category() == HandCategory::straightFlush;
}

// An empty span answers true without reading front, since all_of then makes no call.
bool isOneSuit(std::span<const Card> cards) noexcept {
    return std::all_of(cards.begin(), cards.end(), [&](const Card& card) { return card.suit == cards.front().suit; });
}

bool isFlushRow(std::span<const Card> cards) { return cards.size() == 3 && isOneSuit(cards); }

HandCategory categoryOf(const CP::Arrangement& rows, CP::Row row) noexcept {
    return CP::rowValue(rows.row(row)).value_or(HandValue{}).category();
}

// Keeps ranks within 2 to 14, which the rank bits in special and the array index in
// specialFromCounts rely on.
bool isStandardCard(const Card& card) noexcept {
    return card.rank >= 2 && card.rank <= 14 && suitRaw(card.suit) <= suitRaw(Suit::spades);
}

// The special hands read from the rank counts alone, strongest first.
std::optional<Special> specialFromCounts(std::span<const Card> cards) {
    // Fifteen entries let the rank itself be the index, with the ace at 14; entries 0 and 1 stay
    // zero for standard cards.
    std::array<int, 15> count{};
    for (const Card& card : cards) ++count[static_cast<std::size_t>(card.rank)];
    std::vector<int> held;  // the counts of the ranks present
    int threesOrMore = 0;
    int pairs = 0;
    for (const int c : count) {
        if (c == 0) continue;
        held.push_back(c);
        if (c >= 3) ++threesOrMore;
        // Four of a kind counts as two pairs and three of a kind as one.
        pairs += c / 2;
    }
    // Matches the counts 3,3,3,3,1 and also 4,3,3,3, as a rank held four times contains a triple.
    if (threesOrMore == 4) return Special::fourTrips;
    if (threesOrMore > 0) {
        // The counts come in rank order, so they are sorted to match the patterns whichever rank
        // holds the triple: 4,2,3,2,2 becomes 2,2,2,3,4. Each pattern adds up to thirteen cards,
        // with fours standing for two pairs.
        std::sort(held.begin(), held.end());
        const bool hasThree = std::find(held.begin(), held.end(), 3) != held.end();
        const bool hasSingle = std::find(held.begin(), held.end(), 1) != held.end();
        const bool pattern = held == std::vector<int>{2, 2, 2, 2, 2, 3} || held == std::vector<int>{2, 2, 2, 3, 4} ||
                             held == std::vector<int>{2, 3, 4, 4};
        if (hasThree && pairs >= 5 && !hasSingle && pattern) return Special::fivePairsTrips;
    }
    // Thirteen cards give six pairs only when exactly one rank has an odd count. If that count was
    // three, the hand has returned above, so the odd card here is a single; 4,4,2,2,1 qualifies
    // with 2 + 2 + 1 + 1.
    if (pairs >= 6) return Special::sixPairs;
    return std::nullopt;
}

}  // namespace

std::optional<Special> specialFromRaw(std::int64_t raw) noexcept {
    for (const Special special : kAllSpecials) {
        if (specialRaw(special) == raw) return special;
    }
    return std::nullopt;
}

// What a special hand wins from one opponent in duel. Several hands share a worth, so duel ranks
// them by raw number instead.
int points(Special special) noexcept {
    switch (special) {
        case Special::threeStraights:
        case Special::threeFlushes:
        case Special::sixPairs: return 3;
        case Special::fivePairsTrips: return 5;
        case Special::fourTrips: return 6;
        case Special::sameColour:
        case Special::allSmall:
        case Special::allBig: return 10;
        case Special::twelveRoyals: return 12;
        case Special::dragon: return 13;
        case Special::threeStraightFlushes: return 20;
        case Special::royalDragon: return 26;
    }
    return 0;
}

std::string_view englishTitle(Special special) noexcept {
    switch (special) {
        case Special::threeStraights: return englishText("Three Straights");
        case Special::threeFlushes: return englishText("Three Flushes");
        case Special::sixPairs: return englishText("Six Pairs");
        case Special::fivePairsTrips: return englishText("Five Pairs and a Set");
        case Special::fourTrips: return englishText("Four Sets");
        case Special::sameColour: return englishText("One Colour");
        case Special::allSmall: return englishText("All Small");
        case Special::allBig: return englishText("All Big");
        case Special::twelveRoyals: return englishText("Twelve Royals");
        case Special::dragon: return englishText("Dragon");
        case Special::threeStraightFlushes: return englishText("Three Straight Flushes");
        case Special::royalDragon: return englishText("Royal Dragon");
    }
    // Reached only by a value outside the enumeration, which gets the first title rather than an
    // empty one.
    return "Three Straights";
}

std::string title(Special special) { return tr(englishTitle(special)); }

std::string_view chineseTitle(Special special) noexcept {
    switch (special) {
        case Special::threeStraights: return "三順子";
        case Special::threeFlushes: return "三同花";
        case Special::sixPairs: return "六對半";
        case Special::fivePairsTrips: return "五對三條";
        case Special::fourTrips: return "四套三條";
        case Special::sameColour: return "湊一色";
        case Special::allSmall: return "全小";
        case Special::allBig: return "全大";
        case Special::twelveRoyals: return "十二皇族";
        case Special::dragon: return "一條龍";
        case Special::threeStraightFlushes: return "三同花順";
        case Special::royalDragon: return "至尊青龍";
    }
    return "三順子";
}

// The order of the tests decides which name a hand gets when several fit, and no later test pays
// more than an earlier one. The rank and suit tests are cheap; the full split searches for flushes
// and straights come last.
std::optional<Special> special(std::span<const Card> cards) {
    if (cards.size() != 13 || !std::all_of(cards.begin(), cards.end(), isStandardCard)) return std::nullopt;
    std::uint32_t ranks = 0;
    for (const Card& card : cards) ranks |= HandValue::rankBit(static_cast<int>(card.rank));
    // Thirteen different bits from thirteen cards mean that each rank from 2 to ace occurs exactly
    // once.
    const bool thirteenRanks = std::popcount(ranks) == 13;
    const auto allOf = [&](auto&& test) { return std::all_of(cards.begin(), cards.end(), test); };

    if (thirteenRanks && isOneSuit(cards)) return Special::royalDragon;
    // Must precede the dragon: 2–6 of hearts, 7–J of spades and Q–A of clubs hold all thirteen
    // ranks, but score 20 as three straight flushes and not 13.
    if (canSplitRows(cards, isStraightFlushValue, isStraightFlushRow)) return Special::threeStraightFlushes;
    if (thirteenRanks) return Special::dragon;
    // Such a hand also passes the test for all big below, so this one has to come first.
    if (allOf([](const Card& card) { return card.rank >= 11; })) return Special::twelveRoyals;
    if (allOf([](const Card& card) { return card.rank >= 8; })) return Special::allBig;
    if (allOf([](const Card& card) { return card.rank <= 8; })) return Special::allSmall;
    // A one-coloured hand that also splits into three flushes stops here and scores 10 instead of
    // 3.
    if (allOf([](const Card& card) { return isRed(card.suit); }) ||
        allOf([](const Card& card) { return !isRed(card.suit); }))
        return Special::sameColour;
    if (const auto counted = specialFromCounts(cards)) return counted;
    if (canSplitRows(cards, isFlushValue, isFlushRow)) return Special::threeFlushes;
    if (canSplitRows(cards, isStraightValue, isStraightRow)) return Special::threeStraights;
    return std::nullopt;
}

// Tries the 1287 choices of a first five-card row, and for each that passes, up to 56 choices of
// the second. The rows may come in any strength order, as fouling plays no part in a special hand.
bool canSplitRows(std::span<const Card> cards, FiveCardTest five, ThreeCardTest three) {
    if (cards.size() != 13) return false;
    // Both buffers live outside the search so that partition can reuse their storage on each
    // visit.
    std::vector<Card> row;
    std::vector<Card> rest;
    return anyCombination(13, 5, [&](std::span<const int> positions) {
        partition(cards, positions, row, rest);
        return passes(row, five) && canSplitRemaining(rest, five, three);
    });
}

bool canSplitRemaining(std::span<const Card> cards, FiveCardTest five, ThreeCardTest three) {
    if (cards.size() != 8) return false;
    std::vector<Card> row;
    std::vector<Card> rest;
    return anyCombination(8, 5, [&](std::span<const int> positions) {
        partition(cards, positions, row, rest);
        // Five of the eight cards are taken, so rest holds exactly the three cards of the short
        // row.
        return passes(row, five) && three(rest);
    });
}

bool isStraightRow(std::span<const Card> cards) noexcept {
    if (cards.size() != 3) return false;
    std::array<std::int64_t, 3> ranks{cards[0].rank, cards[1].rank, cards[2].rank};
    std::sort(ranks.begin(), ranks.end());
    // The ace also counts low: A-2-3 sorts to 2, 3, 14, which the step test below would reject.
    // Q-K-A passes that test as 12, 13, 14, while K-A-2 fails both.
    if (ranks[0] == 2 && ranks[1] == 3 && ranks[2] == 14) return true;
    return ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1;
}

bool isStraightFlushRow(std::span<const Card> cards) noexcept { return isStraightRow(cards) && isOneSuit(cards); }

// A special hand is not judged by its rows, so it cannot foul; duel keeps the same rule by
// handling specials before it asks about fouls.
bool isFoul(const CP::Arrangement& rows, std::optional<Special> special) noexcept {
    return !special && CP::fouls(rows);
}

// The worth of a won row, read from the winner's category. A plain win is worth 1, and the same
// category can differ by row: four of a kind brings 8 in the middle but 4 at the back.
int rowBonus(CP::Row row, HandCategory category) noexcept {
    switch (row) {
        case CP::Row::front: return category == HandCategory::threeOfAKind ? 3 : 1;
        case CP::Row::middle:
            switch (category) {
                case HandCategory::fullHouse: return 2;
                case HandCategory::fourOfAKind: return 8;
                case HandCategory::straightFlush: return 10;
                default: return 1;
            }
        case CP::Row::back:
            switch (category) {
                case HandCategory::fourOfAKind: return 4;
                case HandCategory::straightFlush: return 5;
                default: return 1;
            }
    }
    return 1;
}

// Points and row entries are seen from a: positive when a wins, negative when b does.
Duel duel(const Hand& a, const Hand& b) {
    Duel out;
    if (a.special || b.special) {
        if (a.special && b.special && *a.special == *b.special) return out;
        // Any special beats an ordinary hand, and between two different ones the higher raw number
        // wins. The winner collects its own worth: a dragon against an ordinary hand gives 13, or
        // −13 when b holds it.
        const bool aWins = a.special && (!b.special || specialRaw(*a.special) > specialRaw(*b.special));
        out.points = aWins ? points(*a.special) : -points(*b.special);
        return out;
    }
    const bool aFouls = CP::fouls(a.arrangement);
    const bool bFouls = CP::fouls(b.arrangement);
    out.rows.assign(3, 0);
    // Two fouled hands cancel out, with zero points and three zero rows.
    if (aFouls && bFouls) return out;
    int sum = 0;
    if (aFouls || bFouls) {
        for (const CP::Row row : CP::kAllRows) {
            // The hand that did not foul wins all three rows at its own bonuses, whatever the
            // other holds. Trips in front, a full house and four of a kind give 3 + 2 + 4 = 9,
            // doubled to 18 below.
            const int bonus = aFouls ? -rowBonus(row, categoryOf(b.arrangement, row))
                                     : rowBonus(row, categoryOf(a.arrangement, row));
            out.rows[static_cast<std::size_t>(CP::rowRaw(row))] = bonus;
            sum += bonus;
        }
        out.shot = true;
        out.points = 2 * sum;
        return out;
    }
    const std::array<int, 3> compared = OFC::compareRows(a.arrangement, b.arrangement);
    for (const CP::Row row : CP::kAllRows) {
        const auto index = static_cast<std::size_t>(CP::rowRaw(row));
        const int side = compared[index];
        const int worth = side > 0   ? rowBonus(row, categoryOf(a.arrangement, row))
                          : side < 0 ? -rowBonus(row, categoryOf(b.arrangement, row))
                                     : 0;
        out.rows[index] = worth;
        sum += worth;
    }
    const auto positive = [](int worth) { return worth > 0; };
    const auto negative = [](int worth) { return worth < 0; };
    // A tied row is worth 0 and so prevents the shot. Rows of 1, 2 and 4 sum to 7 and pay 14; rows
    // of 1, 1 and −4 pay −2 without doubling.
    out.shot = std::all_of(out.rows.begin(), out.rows.end(), positive) ||
               std::all_of(out.rows.begin(), out.rows.end(), negative);
    out.points = out.shot ? 2 * sum : sum;
    return out;
}

Settlement settle(std::span<const Hand> hands) {
    const std::size_t n = hands.size();
    Settlement out;
    out.net.assign(n, 0);
    out.duels.assign(n, std::vector<std::optional<Duel>>(n));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            out.duels[i][j] = duel(hands[i], hands[j]);
            out.net[i] += out.duels[i][j]->points;
        }
    }
    // With two hands, beating everyone is the same as the shot that duel has already doubled, so
    // the home run needs a third hand.
    if (n < 3) return out;
    for (std::size_t k = 0; k < n; ++k) {
        bool shootsAll = true;
        for (std::size_t j = 0; j < n && shootsAll; ++j) {
            // A shot is flagged for the loser too, so the sign of the points tells who made it.
            if (j != k) shootsAll = out.duels[k][j]->shot && out.duels[k][j]->points > 0;
        }
        if (!shootsAll) continue;
        for (std::size_t j = 0; j < n; ++j) {
            if (j == k) continue;
            // Each duel is counted a second time by moving its points from the loser to k, which
            // leaves the total of the nets unchanged. Wins of 6, 6 and 8 lift k's share from 20 to
            // 40; the entries in duels keep their single amounts.
            out.net[k] += out.duels[k][j]->points;
            out.net[j] -= out.duels[k][j]->points;
        }
        out.homeRun = static_cast<int>(k);
        // One home run is the most there can be: each other hand lost its duel with k and cannot
        // have beaten everyone.
        break;
    }
    return out;
}

void to_json(nlohmann::json& out, Special special) { out = specialRaw(special); }

void from_json(const nlohmann::json& in, Special& special) {
    // The number is checked before the target is written, so an unknown value throws and leaves
    // special as it was.
    const auto read = specialFromRaw(json::asInt64(in));
    if (!read) throw json::DecodeError("unknown special hand");
    special = *read;
}

}  // namespace zv::Thirteen
