#include "holdem/HandValue.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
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

// ---- Evaluator tables -------------------------------------------------------
//
// A hand is read from its sums (HandValue::Sums): a 4-bit card count per
// suit, the card count, the rank mask of each suit and the sum of the rank
// weights, which names the multiset of ranks. The tables hold standard
// scores; detail::shortDeckScore turns them into short-deck ones.
//
// Flush path: among at most seven cards, a suit holding five or more leaves
// at most two other cards, so neither four of a kind nor a full house is
// possible and the flush (or straight flush) decides, in both decks. Its
// score depends only on the 13-bit rank mask of that suit: one table entry
// per mask.
//
// Other hands: the score depends only on the multiset of ranks. For each
// hand size the weight sums of all its multisets (6,175, 18,395 and 49,205)
// are placed in one table by row displacement: the low 13 bits of the sum
// choose a row, the bits above them a column, and each row carries an offset
// such that offset + column is a slot of its own. Rows are placed fullest
// first, each at the first offset where all its columns meet free slots,
// searching round the table from a scattered starting offset so that it
// fills evenly (searching every row from offset 0 packs a little tighter
// but takes ten times as long). The multisets take 7,796, 19,054 and 52,949
// slots. Any sum has a column below 1024 and every offset leaves room for
// 1024 columns, so even the sums of repeated cards stay inside their table.
// All tables together take 396 KiB.
//
// Five-card multisets and flush masks of five ranks are scored by the
// counting algorithm; a larger hand's score is the best among the hands one
// card smaller, which is what "the best five-card hand among them" means.

using HandTables = HandValue::Tables;

constexpr std::size_t kHandSizes = 3;  // five, six and seven cards
constexpr std::size_t kRankCount = HandValue::Sums::kRankWeights.size();
constexpr std::array<std::size_t, kHandSizes> kMultisetCounts{6175, 18395, 49205};
constexpr std::uint32_t kColumnRoom = std::uint32_t{1} << (64 - HandTables::kColumnShift);  // 1024

constexpr int countOf(std::uint64_t counts, std::size_t rank) noexcept {
    return static_cast<int>((counts >> (4 * rank)) & 0xF);
}

// Calls visit(weight sum, rank counts) for every multiset of `left` more
// ranks, each at most four times, added in ascending order from `from` on.
// The counts take four bits per rank, two first.
template <typename Visit>
void visitMultisets(std::size_t from, std::size_t left, std::uint32_t weight, std::uint64_t counts, Visit& visit) {
    if (left == 0) {
        visit(weight, counts);
        return;
    }
    for (std::size_t r = from; r < kRankCount; ++r) {
        if (countOf(counts, r) == 4) continue;
        visitMultisets(r, left - 1, weight + static_cast<std::uint32_t>(HandValue::Sums::kRankWeights[r]),
                       counts + (std::uint64_t{1} << (4 * r)), visit);
    }
}

// The standard score of a five-card multiset: its ranks in suits taken in
// turn, so never a flush.
std::uint32_t fiveCardScore(std::uint64_t counts) {
    std::array<Card, 5> cards{};
    std::size_t n = 0;
    for (std::size_t r = 0; r < kRankCount; ++r) {
        for (int copy = 0; copy < countOf(counts, r) && n < cards.size(); ++copy, ++n)
            cards[n] = Card{static_cast<std::int64_t>(r) + kMinRank, static_cast<Suit>(n % 4)};
    }
    return HandValue::evaluateReference(cards, false).score;
}

// The slots taken so far, one bit each.
class TakenSlots {
public:
    explicit TakenSlots(std::size_t count) : words_(count / 64 + 2, 0) {}
    // Which of the 64 slots from `at` on are taken.
    std::uint64_t window(std::size_t at) const noexcept {
        const std::size_t word = at / 64;
        const unsigned bit = at % 64;
        if (bit == 0) return words_[word];
        return (words_[word] >> bit) | (words_[word + 1] << (64 - bit));
    }
    void take(std::size_t at) noexcept { words_[at / 64] |= std::uint64_t{1} << (at % 64); }

private:
    std::vector<std::uint64_t> words_;
};

// Sets the row offsets of one hand size (0-2 for five to seven cards) from
// the weight sums of its multisets; false when they do not fit.
bool placeRows(const std::vector<std::uint32_t>& weights, std::size_t size, HandTables& tables) {
    const std::uint32_t lastOffset = HandTables::kSlotStart[size + 1] - HandTables::kSlotStart[size] - kColumnRoom;
    const auto rowOf = [](std::uint32_t weight) { return weight & HandTables::kRowMask; };

    // The columns of each row, row after row, and the rows fullest first
    // (both by counting).
    std::vector<std::uint32_t> rowStart(HandTables::kRows + 1, 0);
    for (const std::uint32_t w : weights) ++rowStart[rowOf(w) + 1];
    std::uint32_t fullest = 0;
    for (std::size_t r = 0; r < HandTables::kRows; ++r) {
        fullest = std::max(fullest, rowStart[r + 1]);
        rowStart[r + 1] += rowStart[r];
    }
    std::vector<std::uint32_t> columns(weights.size());
    {
        std::vector<std::uint32_t> next(rowStart.begin(), rowStart.end() - 1);
        for (const std::uint32_t w : weights) columns[next[rowOf(w)]++] = w >> HandTables::kRowBits;
    }
    std::vector<std::uint32_t> order;
    order.reserve(HandTables::kRows);
    for (std::uint32_t n = fullest; n >= 1; --n) {
        for (std::uint32_t r = 0; r < HandTables::kRows; ++r) {
            if (rowStart[r + 1] - rowStart[r] == n) order.push_back(r);
        }
    }

    TakenSlots taken(lastOffset + kColumnRoom);
    for (const std::uint32_t r : order) {
        const auto begin = columns.begin() + rowStart[r];
        const auto end = columns.begin() + rowStart[r + 1];
        // 64 offsets at a time, round the offsets from a scattered start: the
        // first offset where no column meets a taken slot.
        std::uint32_t offset = static_cast<std::uint32_t>((std::uint64_t{r} * 0x9E3779B1u) % (lastOffset + 1));
        for (std::uint32_t searched = 0;; searched += 64, offset += 64) {
            if (searched > lastOffset + 64) return false;
            if (offset > lastOffset) offset -= lastOffset + 1;
            std::uint64_t clash = 0;
            for (auto c = begin; c != end; ++c) clash |= taken.window(offset + *c);
            if (lastOffset - offset < 63) clash |= ~std::uint64_t{0} << (lastOffset - offset + 1);
            if (~clash != 0) {
                offset += static_cast<std::uint32_t>(std::countr_zero(~clash));
                break;
            }
        }
        tables.offset[size][r] = static_cast<std::uint16_t>(offset);
        for (auto c = begin; c != end; ++c) taken.take(offset + *c);
    }
    return true;
}

// Where the multisets of one hand size (0-2) find their slots, once placed.
struct SizeSlots {
    std::uint32_t start;
    const std::uint16_t* offset;

    SizeSlots(const HandTables& tables, std::size_t size)
        : start(HandTables::kSlotStart[size]), offset(tables.offset[size]) {}
    std::uint32_t of(std::uint32_t weight) const noexcept {
        return start + offset[weight & HandTables::kRowMask] + (weight >> HandTables::kRowBits);
    }
};

// Fills the tables; false if the multisets did not fit (which the fixed
// weights and sizes above never cause).
bool fillTables(HandTables& tables) {
    std::vector<std::uint32_t> weights;
    weights.reserve(kMultisetCounts.back());
    for (std::size_t size = 0; size < kHandSizes; ++size) {
        weights.clear();
        auto collect = [&](std::uint32_t weight, std::uint64_t) { weights.push_back(weight); };
        visitMultisets(0, size + 5, 0, 0, collect);
        if (!placeRows(weights, size, tables)) return false;
        // Scores, from the hands one card smaller once past five cards.
        const SizeSlots slots(tables, size);
        const SizeSlots smaller(tables, size == 0 ? 0 : size - 1);
        auto score = [&](std::uint32_t weight, std::uint64_t counts) {
            std::uint32_t best = 0;
            if (size == 0) {
                best = fiveCardScore(counts);
            } else {
                for (std::size_t r = 0; r < kRankCount; ++r) {
                    if (countOf(counts, r) == 0) continue;
                    const auto less = weight - static_cast<std::uint32_t>(HandValue::Sums::kRankWeights[r]);
                    best = std::max(best, tables.slot[smaller.of(less)]);
                }
            }
            tables.slot[slots.of(weight)] = best;
        };
        visitMultisets(0, size + 5, 0, 0, score);
    }

    // Flush masks. More than seven ranks never occur, but are filled alike.
    for (std::uint32_t mask = 0; mask <= HandTables::kFlushMask; ++mask) {
        const int ranks = std::popcount(mask);
        if (ranks < 5) continue;
        if (ranks == 5) {
            std::array<Card, 5> cards{};
            std::size_t n = 0;
            for (std::size_t r = 0; r < kRankCount; ++r) {
                if (mask & (1u << r)) cards[n++] = Card{static_cast<std::int64_t>(r) + kMinRank, Suit::spades};
            }
            tables.flush[mask] = HandValue::evaluateReference(cards, false).score;
            continue;
        }
        std::uint32_t best = 0;
        for (std::uint32_t rest = mask; rest != 0; rest &= rest - 1)
            best = std::max(best, tables.flush[mask & ~(rest & (~rest + 1))]);
        tables.flush[mask] = best;
    }
    return true;
}

}  // namespace

namespace detail {

// Filled once, under the thread-safe initialisation in HandValue::tables(),
// and only read afterwards. The tables are fixed by this file alone, so
// tables that did not fit would not fit on any run: stop at once rather than
// answer wrongly.
HandValue::Tables gHandTables;

void fillHandTables() noexcept {
    if (!fillTables(gHandTables)) std::abort();
}

HandValue refuseSums() noexcept {
    assert(false && "evaluateSums takes the sums of 5 to 7 playing cards");
    return HandValue{};
}

// The cards are read back from their rank masks.
HandValue shortDeckByCounting(std::uint64_t suits) noexcept {
    std::array<Card, 7> cards{};
    std::size_t n = 0;
    for (std::uint64_t rest = suits; rest != 0 && n < cards.size(); rest &= rest - 1) {
        const int bit = std::countr_zero(rest);
        if (bit % 16 <= kMaxRank - kMinRank) cards[n++] = Card{bit % 16 + kMinRank, static_cast<Suit>(bit / 16)};
    }
    // Fewer than five cards: some card was repeated; there is no real hand.
    if (n < 5) return HandValue{};
    return HandValue::evaluateReference(std::span<const Card>(cards.data(), n), true);
}

}  // namespace detail

namespace {

// ---- Descriptions -----------------------------------------------------------

constexpr std::array<std::string_view, 13> kRankNames{
    englishText("Two"),  englishText("Three"), englishText("Four"), englishText("Five"),  englishText("Six"),
    englishText("Seven"), englishText("Eight"), englishText("Nine"), englishText("Ten"),   englishText("Jack"),
    englishText("Queen"), englishText("King"),  englishText("Ace")};
constexpr std::array<std::string_view, 13> kRankPlurals{
    englishText("Twos"),   englishText("Threes"), englishText("Fours"), englishText("Fives"), englishText("Sixes"),
    englishText("Sevens"), englishText("Eights"), englishText("Nines"), englishText("Tens"),  englishText("Jacks"),
    englishText("Queens"), englishText("Kings"),  englishText("Aces")};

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
        case HandCategory::highCard: return fillIn(pattern(englishText("%1-high")), {singular(r1)});
        case HandCategory::onePair: return fillIn(pattern(englishText("Pair of %1")), {plural(r1)});
        case HandCategory::twoPair: return fillIn(pattern(englishText("%1 and %2")), {plural(r1), plural(r2)});
        case HandCategory::threeOfAKind: return fillIn(pattern(englishText("Three %1")), {plural(r1)});
        case HandCategory::straight: return fillIn(pattern(englishText("%1-high Straight")), {singular(r1)});
        case HandCategory::flush: return fillIn(pattern(englishText("%1-high Flush")), {singular(r1)});
        case HandCategory::fullHouse: return fillIn(pattern(englishText("%1 full of %2")), {plural(r1), plural(r2)});
        case HandCategory::fourOfAKind: return fillIn(pattern(englishText("Four %1")), {plural(r1)});
        case HandCategory::straightFlush:
            if (r1 == kAce) return pattern(englishText("Royal Flush"));
            return fillIn(pattern(englishText("%1-high Straight Flush")), {singular(r1)});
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
        case HandCategory::highCard: return englishText("High Card");
        case HandCategory::onePair: return englishText("One Pair");
        case HandCategory::twoPair: return englishText("Two Pair");
        case HandCategory::threeOfAKind: return englishText("Three of a Kind");
        case HandCategory::straight: return englishText("Straight");
        case HandCategory::flush: return englishText("Flush");
        case HandCategory::fullHouse: return englishText("Full House");
        case HandCategory::fourOfAKind: return englishText("Four of a Kind");
        case HandCategory::straightFlush: return englishText("Straight Flush");
    }
    return englishText("High Card");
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

// What one card adds to the sums, by 16 × suit + rank. The rows of ranks 0
// and 1 add nothing, so that a hand holding such a card falls short in the
// card count below and is refused by the counting algorithm; ranks above 14
// never reach a row.
struct CardCodes {
    std::array<std::uint64_t, 64> ranks{};
    std::array<std::uint64_t, 64> suits{};
};

constexpr CardCodes kCardCodes = [] {
    CardCodes t;
    for (std::size_t s = 0; s < 4; ++s) {
        for (int rank = kMinRank; rank <= kMaxRank; ++rank) {
            const auto sums = HandValue::Sums::of(Card{rank, static_cast<Suit>(s)});
            t.ranks[16 * s + static_cast<std::size_t>(rank)] = sums.ranks;
            t.suits[16 * s + static_cast<std::size_t>(rank)] = sums.suits;
        }
    }
    return t;
}();

// The slow ends of evaluateFixed, kept out of its hot path.
[[gnu::noinline, gnu::cold]] HandValue refuseUnplayable() noexcept {
    assert(false && "evaluate takes cards of rank 2-14 and suit 0-3");
    return HandValue{};
}

[[gnu::noinline, gnu::cold]] HandValue evaluateByCounting(const Card* cards, std::size_t n, bool shortDeck) noexcept {
    return HandValue::evaluateReference(std::span<const Card>(cards, n), shortDeck);
}

// Set once the tables are filled, so that evaluateFixed can read them
// without the guarded initialisation of HandValue::tables(): the call in it
// would cost every evaluation a stack frame.
std::atomic<bool> gTablesReady{false};

// The ends of evaluateFixed that call further, out of line so that it needs
// no stack frame (it jumps to them): the first evaluation, which fills the
// tables, and the short deck.
template <int N>
[[gnu::noinline, gnu::cold]] HandValue evaluateSumsFirst(std::uint64_t ranks, std::uint64_t suits,
                                                         bool shortDeck) noexcept {
    const HandValue::Tables& tables = HandValue::tables();
    gTablesReady.store(true, std::memory_order_release);
    return HandValue::evaluateSumsOf<N>(tables, HandValue::Sums{ranks, suits}, shortDeck);
}

template <int N>
[[gnu::noinline]] HandValue evaluateSumsShortDeck(std::uint64_t ranks, std::uint64_t suits) noexcept {
    return HandValue::evaluateSumsOf<N>(detail::gHandTables, HandValue::Sums{ranks, suits}, true);
}

// The evaluation of exactly N cards. Distinct playing cards set distinct
// mask bits, so the sum of the masks equals their union; a repeated card
// breaks that, and a card of rank 0 or 1 leaves the card count short. Such
// hands go to the counting algorithm, which refuses the unplayable ones and
// scores the repeated ones. (The range test of each card costs less than
// folding the tests of all of them into one: it is a well-predicted branch,
// where the folding takes more instructions per card.)
template <std::size_t N>
HandValue evaluateFixed(const Card* cards, bool shortDeck) noexcept {
    std::uint64_t ranks = 0;
    std::uint64_t suits = 0;
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::uint64_t rank = static_cast<std::uint64_t>(cards[i].rank);
        const std::uint64_t s = suitRaw(cards[i].suit);
        if (rank > kMaxRank || s > 3) [[unlikely]]
            return refuseUnplayable();
        const std::uint64_t row = (s << 4) + rank;
        ranks += kCardCodes.ranks[row];
        suits += kCardCodes.suits[row];
        seen |= kCardCodes.suits[row];
    }
    if (((ranks >> 16) & 0xFF) != N || suits != seen) [[unlikely]]
        return evaluateByCounting(cards, N, shortDeck);
    constexpr int n = static_cast<int>(N);
    if (!gTablesReady.load(std::memory_order_acquire)) [[unlikely]]
        return evaluateSumsFirst<n>(ranks, suits, shortDeck);
    if (shortDeck) return evaluateSumsShortDeck<n>(ranks, suits);
    return HandValue::evaluateSumsOf<n>(detail::gHandTables, HandValue::Sums{ranks, suits});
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
