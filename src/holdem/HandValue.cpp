#include "holdem/HandValue.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>
#include <unordered_map>

namespace zv {

namespace {

constexpr int kMinRank = 2;
constexpr int kMaxRank = 14;
constexpr int kAce = 14;
constexpr std::uint32_t kCategoryShift = 20;
constexpr std::uint32_t kCategoryMask = 0xFu << kCategoryShift;
constexpr std::uint32_t kRankBitsMask = 0xFFFFFu;
constexpr int kStoredFlush = 5;
constexpr int kStoredFullHouse = 6;
constexpr int kHighestCategory = 8;

// A playing card of a poker deck: rank 2-14, suit 0-3.
constexpr bool isPokerCard(const Card& card) noexcept {
    return card.rank >= kMinRank && card.rank <= kMaxRank && suitRaw(card.suit) <= 3;
}

bool allPokerCards(std::span<const Card> cards) noexcept {
    return std::all_of(cards.begin(), cards.end(), isPokerCard);
}

// Exchanges the stored categories 5 and 6 (its own inverse).
constexpr int swapFlushAndFullHouse(int category) noexcept {
    if (category == kStoredFlush) return kStoredFullHouse;
    if (category == kStoredFullHouse) return kStoredFlush;
    return category;
}

// A short list of ranks held in place (a hand has at most seven cards).
struct RankList {
    static constexpr std::size_t kCapacity = 7;
    int items[kCapacity] = {};
    std::size_t size = 0;

    void push(int rank) noexcept {
        if (size < kCapacity) items[size++] = rank;
    }
    bool empty() const noexcept { return size == 0; }
    int operator[](std::size_t i) const noexcept { return i < size ? items[i] : 0; }
    std::span<const int> view() const noexcept { return std::span<const int>(items, size); }
    void sortDescending() noexcept { std::sort(items, items + size, std::greater<>()); }
};

// ---- Fast evaluator tables ------------------------------------------------
//
// Flush path: among at most seven cards, a suit holding five or more leaves
// at most two other cards, so neither four of a kind nor a full house is
// possible and the flush (or straight flush) decides, in both decks. Its
// score depends only on the 13-bit rank mask of that suit: one table entry
// per mask and deck.
//
// Other hands: the score depends only on the multiset of ranks. Each card
// adds its rank weight plus one count unit (see HandValue::Sums), so the sum
// names the multiset and its size uniquely. The sums of all multisets of
// five to seven cards are placed in a table by hash and displacement: a
// multiplicative hash gives a bucket and a home slot; every bucket carries a
// displacement, chosen while building (largest buckets first), that moves
// all its keys on to free slots. The table is 90% full and small enough to
// stay in the processor's caches; a lookup is two dependent loads.

constexpr int kFlushMaskBits = 13;
constexpr std::size_t kFlushTableSize = std::size_t{1} << kFlushMaskBits;
constexpr std::uint32_t kSlotCount = 81920;  // 73,775 multisets of five to seven ranks
constexpr int kBucketBits = 14;
constexpr std::size_t kBucketCount = std::size_t{1} << kBucketBits;
constexpr std::uint64_t kSuitCountCarry = 0x3333;  // +3 per 4-bit suit counter
constexpr std::uint64_t kSuitCountHigh = 0x8888;   // set when a counter reached 5
constexpr std::uint64_t kRankMask13 = (std::uint64_t{1} << kFlushMaskBits) - 1;

constexpr std::uint64_t kHashMultiplier = 0x9E3779B97F4A7C15ull;

// The bucket is the top bits of the hashed key; the home slot scales the
// next 32 bits to the table size.
constexpr std::uint32_t bucketOf(std::uint64_t rankKey) noexcept {
    return static_cast<std::uint32_t>((rankKey * kHashMultiplier) >> (64 - kBucketBits));
}
constexpr std::uint32_t homeSlot(std::uint64_t rankKey) noexcept {
    const auto hashed = static_cast<std::uint32_t>((rankKey * kHashMultiplier) >> (32 - kBucketBits));
    return static_cast<std::uint32_t>((std::uint64_t{hashed} * kSlotCount) >> 32);
}
// The home slot moved on by a displacement, wrapping round the table.
constexpr std::uint32_t displaced(std::uint32_t home, std::uint32_t displacement) noexcept {
    const std::uint32_t slot = home + displacement;
    return slot >= kSlotCount ? slot - kSlotCount : slot;
}

struct Tables {
    std::uint32_t flush[2][kFlushTableSize];        // [shortDeck][suit rank mask] → score
    std::uint32_t slots[2][kSlotCount];             // [shortDeck][slot] → score
    std::uint16_t displacement[kBucketCount];       // [bucket] → slots to move on from the home slot

    std::uint32_t slotOf(std::uint64_t rankKey) const noexcept {
        return displaced(homeSlot(rankKey), displacement[bucketOf(rankKey)]);
    }
};

struct MultisetEntry {
    std::uint64_t rankKey;
    std::uint32_t standard;
    std::uint32_t shortDeck;
};

// Up to seven cards with the given rank counts and no five of one suit:
// each copy takes the least-used suit that this rank does not hold yet.
struct SampleHand {
    std::array<Card, 7> cards{};
    std::size_t size = 0;
};

SampleHand cardsWithoutFlush(const std::array<int, 13>& counts) {
    SampleHand hand;
    int perSuit[4] = {};
    for (std::size_t r = 0; r < counts.size(); ++r) {
        bool used[4] = {};
        for (int copy = 0; copy < counts[r] && hand.size < hand.cards.size(); ++copy) {
            int best = -1;
            for (int s = 0; s < 4; ++s) {
                if (!used[s] && (best < 0 || perSuit[s] < perSuit[best])) best = s;
            }
            used[best] = true;
            ++perSuit[best];
            hand.cards[hand.size++] = Card{static_cast<std::int64_t>(r) + kMinRank, static_cast<Suit>(best)};
        }
    }
    return hand;
}

void collectMultisets(int rank, int left, std::array<int, 13>& counts, std::vector<MultisetEntry>& out) {
    if (rank == 13) {
        if (left != 0) return;
        const SampleHand hand = cardsWithoutFlush(counts);
        const std::span<const Card> cards(hand.cards.data(), hand.size);
        HandValue::Sums sums;
        for (const Card& card : cards) sums.add(card);
        out.push_back({sums.key >> 16, HandValue::evaluateReference(cards, false).score,
                       HandValue::evaluateReference(cards, true).score});
        return;
    }
    for (int c = 0; c <= 4 && c <= left; ++c) {
        counts[static_cast<std::size_t>(rank)] = c;
        collectMultisets(rank + 1, left - c, counts, out);
    }
    counts[static_cast<std::size_t>(rank)] = 0;
}

// Places every key; false when some bucket finds no displacement.
bool placeAll(const std::vector<MultisetEntry>& entries, Tables& tables) {
    std::vector<std::vector<std::uint32_t>> buckets(kBucketCount);
    for (std::uint32_t i = 0; i < entries.size(); ++i) buckets[bucketOf(entries[i].rankKey)].push_back(i);
    std::vector<std::uint32_t> order(kBucketCount);
    for (std::uint32_t b = 0; b < kBucketCount; ++b) order[b] = b;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return buckets[a].size() > buckets[b].size(); });

    std::vector<bool> taken(kSlotCount, false);
    std::vector<std::uint32_t> trial;
    for (const std::uint32_t b : order) {
        const auto& members = buckets[b];
        if (members.empty()) break;
        bool placed = false;
        for (std::uint32_t d = 0; d <= std::numeric_limits<std::uint16_t>::max() && !placed; ++d) {
            trial.clear();
            bool fits = true;
            for (const std::uint32_t i : members) {
                const std::uint32_t slot = displaced(homeSlot(entries[i].rankKey), d);
                if (taken[slot] || std::find(trial.begin(), trial.end(), slot) != trial.end()) {
                    fits = false;
                    break;
                }
                trial.push_back(slot);
            }
            if (!fits) continue;
            tables.displacement[b] = static_cast<std::uint16_t>(d);
            for (std::size_t k = 0; k < members.size(); ++k) {
                taken[trial[k]] = true;
                tables.slots[0][trial[k]] = entries[members[k]].standard;
                tables.slots[1][trial[k]] = entries[members[k]].shortDeck;
            }
            placed = true;
        }
        if (!placed) return false;
    }
    return true;
}

// Fills the tables from the counting algorithm; false if some bucket found
// no displacement (which the fixed hash above never causes).
bool fillTables(Tables& tables) {
    for (int deck = 0; deck < 2; ++deck) {
        for (std::uint32_t mask = 0; mask < kFlushTableSize; ++mask) {
            if (std::popcount(mask) < 5) continue;
            std::array<int, 13> ranks{};
            std::size_t n = 0;
            for (int r = 12; r >= 0; --r) {
                if (mask & (1u << r)) ranks[n++] = r + kMinRank;
            }
            // Masks of more than seven ranks never occur (at most seven
            // cards); they are filled from their top seven ranks so that every
            // entry is a valid score.
            std::array<Card, 7> cards{};
            const std::size_t used = std::min<std::size_t>(n, cards.size());
            for (std::size_t k = 0; k < used; ++k) cards[k] = Card{ranks[k], Suit::spades};
            tables.flush[deck][mask] =
                HandValue::evaluateReference(std::span<const Card>(cards.data(), used), deck == 1).score;
        }
    }

    std::vector<MultisetEntry> entries;
    entries.reserve(kSlotCount);
    std::array<int, 13> counts{};
    for (int n = 5; n <= 7; ++n) collectMultisets(0, n, counts, entries);

    return placeAll(entries, tables);
}

// Filled once, on first use, under the thread-safe initialisation of a
// function-local static; only read afterwards. The tables are fixed by this
// file alone, so a hash that failed to place them would fail on every run:
// stop at once rather than answer wrongly.
Tables gTables;

const Tables& tables() noexcept {
    static const bool filled = [] {
        if (!fillTables(gTables)) std::abort();
        return true;
    }();
    (void)filled;
    return gTables;
}

HandValue lookup(const Tables& t, std::uint64_t key, std::uint64_t masks, bool shortDeck) noexcept {
    const std::uint64_t flushSuits = (key + kSuitCountCarry) & kSuitCountHigh;
    const int deck = shortDeck ? 1 : 0;
    if (flushSuits != 0) {
        const int suit = std::countr_zero(flushSuits) >> 2;
        return HandValue{t.flush[deck][(masks >> (16 * suit)) & kRankMask13]};
    }
    return HandValue{t.slots[deck][t.slotOf(key >> 16)]};
}

// ---- Descriptions -----------------------------------------------------------

constexpr std::array<std::string_view, 13> kRankNames{"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                                                      "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
constexpr std::array<std::string_view, 13> kRankPlurals{"Twos",  "Threes", "Fours", "Fives", "Sixes",
                                                        "Sevens", "Eights", "Nines", "Tens",  "Jacks",
                                                        "Queens", "Kings",  "Aces"};

std::size_t rankIndex(std::int64_t rank) noexcept {
    return rank >= kMinRank && rank <= kMaxRank ? static_cast<std::size_t>(rank - kMinRank) : 0;
}

enum class DescriptionForm { localized, plain };

std::string describe(std::uint32_t score, DescriptionForm form) {
    const bool plain = form == DescriptionForm::plain;
    const auto pattern = [plain](std::string_view english) { return plain ? std::string(english) : tr(english); };
    const auto singular = [plain](int rank) { return plain ? plainRankName(rank) : rankName(rank); };
    const auto plural = [plain](int rank) { return plain ? plainRankNamePlural(rank) : rankNamePlural(rank); };
    const auto ranks = HandValue::kickerRanks(score);
    const int r1 = ranks[0];
    const int r2 = ranks[1];
    switch (HandValue::category(score)) {
        case HandCategory::highCard: return fillIn(pattern("%1-high"), {singular(r1)});
        case HandCategory::onePair: return fillIn(pattern("Pair of %1"), {plural(r1)});
        case HandCategory::twoPair: return fillIn(pattern("%1 and %2"), {plural(r1), plural(r2)});
        case HandCategory::threeOfAKind: return fillIn(pattern("Three %1"), {plural(r1)});
        case HandCategory::straight: return fillIn(pattern("%1-high Straight"), {singular(r1)});
        case HandCategory::flush: return fillIn(pattern("%1-high Flush"), {singular(r1)});
        case HandCategory::fullHouse: return fillIn(pattern("%1 full of %2"), {plural(r1), plural(r2)});
        case HandCategory::fourOfAKind: return fillIn(pattern("Four %1"), {plural(r1)});
        case HandCategory::straightFlush:
            if (r1 == kAce) return pattern("Royal Flush");
            return fillIn(pattern("%1-high Straight Flush"), {singular(r1)});
    }
    return std::string();
}

// Plain description → a standard score naming the same hand. Descriptions
// name only the first one or two ranks, so these scores cover them all.
const std::unordered_map<std::string, std::uint32_t>& descriptionTable() {
    static const std::unordered_map<std::string, std::uint32_t> table = [] {
        std::unordered_map<std::string, std::uint32_t> map;
        const auto put = [&map](HandCategory category, std::initializer_list<int> ranks) {
            const std::uint32_t score = HandValue::pack(category, ranks, false).score;
            map.emplace(HandValue::plainDescription(score), score);
        };
        for (int a = kMinRank; a <= kMaxRank; ++a) {
            put(HandCategory::highCard, {a});
            put(HandCategory::onePair, {a});
            put(HandCategory::threeOfAKind, {a});
            put(HandCategory::flush, {a});
            put(HandCategory::fourOfAKind, {a});
            for (int h = kMinRank; h <= kMaxRank; ++h) {
                if (h == a) continue;
                put(HandCategory::fullHouse, {a, h});
                if (h < a) put(HandCategory::twoPair, {a, h});
            }
            if (a >= 5) {
                put(HandCategory::straight, {a});
                put(HandCategory::straightFlush, {a});
            }
        }
        return map;
    }();
    return table;
}

}  // namespace

// ---- Categories and rank names ---------------------------------------------

std::optional<HandCategory> handCategoryFromRaw(std::int64_t raw) noexcept {
    if (raw < 0 || raw > kHighestCategory) return std::nullopt;
    return static_cast<HandCategory>(raw);
}

std::string_view handCategoryEnglishName(HandCategory category) noexcept {
    switch (category) {
        case HandCategory::highCard: return "High Card";
        case HandCategory::onePair: return "One Pair";
        case HandCategory::twoPair: return "Two Pair";
        case HandCategory::threeOfAKind: return "Three of a Kind";
        case HandCategory::straight: return "Straight";
        case HandCategory::flush: return "Flush";
        case HandCategory::fullHouse: return "Full House";
        case HandCategory::fourOfAKind: return "Four of a Kind";
        case HandCategory::straightFlush: return "Straight Flush";
    }
    return "High Card";
}

std::string handCategoryName(HandCategory category) { return tr(handCategoryEnglishName(category)); }

std::string rankName(std::int64_t rank) { return tr(kRankNames[rankIndex(rank)]); }
std::string rankNamePlural(std::int64_t rank) { return tr(kRankPlurals[rankIndex(rank)]); }
std::string plainRankName(std::int64_t rank) { return std::string(kRankNames[rankIndex(rank)]); }
std::string plainRankNamePlural(std::int64_t rank) {
    std::string name = plainRankName(rank);
    name += rankIndex(rank) == 6 - kMinRank ? "es" : "s";
    return name;
}

// ---- Packing and reading ---------------------------------------------------

HandValue HandValue::pack(HandCategory category, std::span<const int> ranks, bool shortDeck) noexcept {
    const int raw = handCategoryRaw(category);
    const bool categoryOk = raw >= 0 && raw <= kHighestCategory;
    const std::size_t used = std::min<std::size_t>(ranks.size(), 5);
    const bool ranksOk = std::all_of(ranks.begin(), ranks.begin() + static_cast<std::ptrdiff_t>(used),
                                     [](int r) { return r >= 0 && r <= kMaxRank; });
    assert(categoryOk && ranksOk);
    if (!categoryOk || !ranksOk) return HandValue{};
    const int stored = shortDeck ? swapFlushAndFullHouse(raw) : raw;
    std::uint32_t score = static_cast<std::uint32_t>(stored) << kCategoryShift;
    if (shortDeck) score |= kShortDeckFlag;
    for (std::size_t i = 0; i < used; ++i) score |= static_cast<std::uint32_t>(ranks[i]) << (16 - 4 * i);
    return HandValue{score};
}

HandValue HandValue::pack(HandCategory category, std::initializer_list<int> ranks, bool shortDeck) noexcept {
    return pack(category, std::span<const int>(ranks.begin(), ranks.size()), shortDeck);
}

std::optional<int> HandValue::straightHigh(std::uint16_t rankSet, bool shortDeck) noexcept {
    std::uint32_t set = rankSet & 0x7FFCu;  // ranks 2…14 only
    if (set & rankBit(kAce)) set |= shortDeck ? rankBit(5) : rankBit(1);
    const int lowestHigh = shortDeck ? 9 : 5;
    for (int high = kAce; high >= lowestHigh; --high) {
        const std::uint32_t run = 0x1Fu << (high - 4);
        if ((set & run) == run) return high;
    }
    return std::nullopt;
}

std::optional<HandValue> HandValue::fullHouse(std::span<const int> threes, std::span<const int> pairs,
                                              bool shortDeck) noexcept {
    if (threes.empty()) return std::nullopt;
    if (threes.size() == 1) {
        if (pairs.empty()) return std::nullopt;
        return pack(HandCategory::fullHouse, {threes[0], pairs[0]}, shortDeck);
    }
    const int pair = std::max(threes[1], pairs.empty() ? 0 : pairs[0]);
    return pack(HandCategory::fullHouse, {threes[0], pair}, shortDeck);
}

HandCategory HandValue::category(std::uint32_t score) noexcept {
    int stored = static_cast<int>((score & kCategoryMask) >> kCategoryShift);
    if (score & kShortDeckFlag) stored = swapFlushAndFullHouse(stored);
    if (stored > kHighestCategory) return HandCategory::highCard;
    return static_cast<HandCategory>(stored);
}

std::array<int, 5> HandValue::kickerRanks(std::uint32_t score) noexcept {
    std::array<int, 5> ranks{};
    for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i] = static_cast<int>((score >> (16 - 4 * i)) & 0xFu);
    return ranks;
}

bool HandValue::isRoyalFlush(std::uint32_t score) noexcept {
    return ((score & kCategoryMask) >> kCategoryShift) == static_cast<std::uint32_t>(kHighestCategory) &&
           ((score >> 16) & 0xFu) == static_cast<std::uint32_t>(kAce);
}

std::uint32_t HandValue::standardScore(std::uint32_t score) noexcept {
    int stored = static_cast<int>((score & kCategoryMask) >> kCategoryShift);
    if (score & kShortDeckFlag) stored = swapFlushAndFullHouse(stored);
    return (static_cast<std::uint32_t>(stored) << kCategoryShift) | (score & kRankBitsMask);
}

// ---- Evaluation -------------------------------------------------------------

HandValue HandValue::evaluateReference(std::span<const Card> cards, bool shortDeck) noexcept {
    const bool ok = cards.size() >= 5 && cards.size() <= 7 && allPokerCards(cards);
    assert(ok && "evaluate takes 5 to 7 cards of rank 2-14 and suit 0-3");
    if (!ok) return HandValue{};

    // 1. Rank counters and the ranks of each suit, in card order.
    int counts[kMaxRank + 1] = {};
    RankList suitRanks[4];
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int rank = static_cast<int>(cards[i].rank);
        ++counts[rank];
        suitRanks[suitRaw(cards[i].suit)].push(rank);
    }

    // 2. Straight flush; remember the flush suit's ranks.
    RankList flushList;
    bool haveFlush = false;
    for (RankList& list : suitRanks) {
        if (list.size < 5) continue;
        list.sortDescending();
        flushList = list;
        haveFlush = true;
        std::uint16_t set = 0;
        for (std::size_t i = 0; i < list.size; ++i) set |= rankBit(list.items[i]);
        if (const auto high = straightHigh(set, shortDeck))
            return pack(HandCategory::straightFlush, {*high}, shortDeck);
    }

    // 3. Ranks by how often they occur, each list descending.
    RankList singles, pairs, threes, fours;
    for (int rank = kAce; rank >= kMinRank; --rank) {
        switch (counts[rank]) {
            case 1: singles.push(rank); break;
            case 2: pairs.push(rank); break;
            case 3: threes.push(rank); break;
            case 4: fours.push(rank); break;
            default: break;
        }
    }

    // 4. Four of a kind with the greatest other rank (0 when there is none).
    if (!fours.empty()) {
        const int kicker = std::max({threes[0], pairs[0], singles[0]});
        return pack(HandCategory::fourOfAKind, {fours[0], kicker}, shortDeck);
    }

    // 5. Full house candidate.
    const auto full = fullHouse(threes.view(), pairs.view(), shortDeck);

    // 6. Flush: the short deck takes it over a full house.
    if (haveFlush) {
        const HandValue flush = pack(HandCategory::flush, flushList.view(), shortDeck);
        if (shortDeck || !full) return flush;
        return *full;
    }

    // 7. Full house.
    if (full) return *full;

    // 8. Straight.
    std::uint16_t present = 0;
    for (int rank = kMinRank; rank <= kAce; ++rank) {
        if (counts[rank] > 0) present |= rankBit(rank);
    }
    if (const auto high = straightHigh(present, shortDeck)) return pack(HandCategory::straight, {*high}, shortDeck);

    // 9. Three of a kind with the two greatest of the pairs and singles.
    if (!threes.empty()) {
        RankList others = pairs;
        for (int r : singles.view()) others.push(r);
        others.sortDescending();
        RankList list;
        list.push(threes[0]);
        for (std::size_t i = 0; i < others.size && i < 2; ++i) list.push(others[i]);
        return pack(HandCategory::threeOfAKind, list.view(), shortDeck);
    }

    // 10. Two pair; the kicker is the greatest of a third pair and the singles.
    if (pairs.size >= 2) {
        const int kicker = std::max(pairs[2], singles[0]);
        return pack(HandCategory::twoPair, {pairs[0], pairs[1], kicker}, shortDeck);
    }

    // 11. One pair with the three highest singles.
    if (pairs.size == 1) {
        RankList list;
        list.push(pairs[0]);
        for (std::size_t i = 0; i < singles.size && i < 3; ++i) list.push(singles[i]);
        return pack(HandCategory::onePair, list.view(), shortDeck);
    }

    // 12. High card: the five highest singles.
    return pack(HandCategory::highCard, singles.view(), shortDeck);
}

namespace {

// What one card adds to the running key and to the rank masks, by
// 16 × suit + rank. The rows of ranks 0 and 1 add nothing, so that a hand
// holding such a card fails the bit count below and is refused by the
// counting algorithm; ranks above 14 never reach a row.
struct CardTables {
    std::array<std::uint64_t, 64> keys{};
    std::array<std::uint64_t, 64> bits{};
};

constexpr CardTables kCardTables = [] {
    CardTables t;
    for (std::size_t s = 0; s < 4; ++s) {
        for (std::size_t r = 0; r < 13; ++r) {
            t.keys[16 * s + r + kMinRank] = HandValue::Sums::kRankKeys[r] + (std::uint64_t{1} << (4 * s));
            t.bits[16 * s + r + kMinRank] = std::uint64_t{1} << (16 * s + r);
        }
    }
    return t;
}();

// Bits set in a word. Written out because the baseline instruction set has
// no popcount instruction (and choosing one at run time costs what it saves).
constexpr int bitCount(std::uint64_t x) noexcept {
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}
static_assert(bitCount(0) == 0 && bitCount(~std::uint64_t{0}) == 64 && bitCount(0x8000000000000001ull) == 2 &&
              bitCount(0x1234567ull) == 12);

// The slow ends of evaluateFixed, kept out of its hot path.
[[gnu::noinline, gnu::cold]] HandValue refuseUnplayable() noexcept {
    assert(false && "evaluate takes cards of rank 2-14 and suit 0-3");
    return HandValue{};
}

[[gnu::noinline, gnu::cold]] HandValue evaluateByCounting(const Card* cards, std::size_t n, bool shortDeck) noexcept {
    return HandValue::evaluateReference(std::span<const Card>(cards, n), shortDeck);
}

// The fast evaluation of exactly N cards. The rank masks are summed rather
// than or-ed: distinct playing cards set distinct bits, so the sum holds N
// bits exactly when no card is repeated (a repeat carries into another bit)
// and none has rank 0 or 1. Such hands go to the counting algorithm, which
// refuses the unplayable ones and scores the repeated ones.
template <std::size_t N>
HandValue evaluateFixed(const Card* cards, bool shortDeck) noexcept {
    std::uint64_t key = 0;
    std::uint64_t masks = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::uint64_t rank = static_cast<std::uint64_t>(cards[i].rank);
        const std::uint64_t s = suitRaw(cards[i].suit);
        if (rank > kMaxRank || s > 3) [[unlikely]]
            return refuseUnplayable();
        const std::uint64_t row = (s << 4) + rank;
        key += kCardTables.keys[row];
        masks += kCardTables.bits[row];
    }
    if (bitCount(masks) != static_cast<int>(N)) [[unlikely]]
        return evaluateByCounting(cards, N, shortDeck);
    return lookup(tables(), key, masks, shortDeck);
}

}  // namespace

HandValue HandValue::evaluate(std::span<const Card> cards, bool shortDeck) noexcept {
    switch (cards.size()) {
        case 7: return evaluateFixed<7>(cards.data(), shortDeck);
        case 6: return evaluateFixed<6>(cards.data(), shortDeck);
        case 5: return evaluateFixed<5>(cards.data(), shortDeck);
        default: break;
    }
    assert(false && "evaluate takes 5 to 7 cards");
    return HandValue{};
}

HandValue HandValue::evaluateSums(const Sums& sums, bool shortDeck) noexcept {
    const bool ok = sums.valid && sums.count >= 5 && sums.count <= 7;
    assert(ok && "evaluateSums takes the sums of 5 to 7 distinct playing cards");
    if (!ok) return HandValue{};
    return lookup(tables(), sums.key, sums.masks, shortDeck);
}

HandValue HandValue::evaluateThree(std::span<const Card> cards) noexcept {
    const bool ok = cards.size() == 3 && allPokerCards(cards);
    assert(ok && "evaluateThree takes exactly 3 cards of rank 2-14 and suit 0-3");
    if (!ok) return HandValue{};
    std::array<int, 3> s{static_cast<int>(cards[0].rank), static_cast<int>(cards[1].rank),
                         static_cast<int>(cards[2].rank)};
    std::sort(s.begin(), s.end(), std::greater<>());
    if (s[0] == s[1] && s[1] == s[2]) return pack(HandCategory::threeOfAKind, {s[0]});
    if (s[0] == s[1]) return pack(HandCategory::onePair, {s[0], s[2]});
    if (s[1] == s[2]) return pack(HandCategory::onePair, {s[1], s[0]});
    return pack(HandCategory::highCard, {s[0], s[1], s[2]});
}

void HandValue::bestFiveSearch(std::size_t start, std::vector<Card>& chosen, bool shortDeck, BestFive& best,
                               std::span<const Card> cards) {
    if (chosen.size() == 5) {
        const HandValue value = evaluate(chosen, shortDeck);
        if (!best.found || value.score > best.value.score) {
            best.value = value;
            best.cards = chosen;
            best.found = true;
        }
        return;
    }
    const std::size_t needed = 5 - chosen.size();
    for (std::size_t i = start; i < cards.size() && cards.size() - i >= needed; ++i) {
        chosen.push_back(cards[i]);
        bestFiveSearch(i + 1, chosen, shortDeck, best, cards);
        chosen.pop_back();
    }
}

std::vector<Card> HandValue::bestFive(std::span<const Card> cards, bool shortDeck) {
    if (cards.size() < 6) return std::vector<Card>(cards.begin(), cards.end());
    BestFive best;
    std::vector<Card> chosen;
    chosen.reserve(5);
    bestFiveSearch(0, chosen, shortDeck, best, cards);
    if (!best.found) return std::vector<Card>(cards.begin(), cards.end());
    return best.cards;
}

// ---- Descriptions -----------------------------------------------------------

std::string HandValue::localizedDescription(std::uint32_t score) { return describe(score, DescriptionForm::localized); }

std::string HandValue::plainDescription(std::uint32_t score) { return describe(score, DescriptionForm::plain); }

std::string HandValue::localizedFromPlain(std::string_view plain) {
    const auto& table = descriptionTable();
    const auto found = table.find(std::string(plain));
    if (found == table.end()) return std::string(plain);
    return localizedDescription(found->second);
}

// ---- JSON -------------------------------------------------------------------

void to_json(nlohmann::json& out, const HandValue& value) { out = nlohmann::json{{"score", value.score}}; }

void from_json(const nlohmann::json& in, HandValue& value) {
    const std::uint64_t score = json::asUInt64(json::requireKey(json::asObject(in), "score"));
    if (score > std::numeric_limits<std::uint32_t>::max())
        throw json::DecodeError("Number " + std::to_string(score) + " does not fit in UInt32.");
    value = HandValue{static_cast<std::uint32_t>(score)};
}

}  // namespace zv
