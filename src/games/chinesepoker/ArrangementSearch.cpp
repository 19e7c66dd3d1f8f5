/*
 * Finds the best split of 13 cards into a front of three and a middle and back of five, and scores
 * finished boards with the same formulas. searchBackRows walks the 1,287 back rows and hands each,
 * with the eight positions left, to a stage function; the stage walks 56 middle rows, and the
 * front is what remains. Rows travel as bit masks over positions in the hand, which lets the memo
 * in SearchState look up a row by its mask. Thirteen and open-face share all of this and differ in
 * the scoring their stage passes in.
 */
#include "games/chinesepoker/ArrangementSearch.h"

#include "core/SeededGenerator.h"
#include "games/chinesepoker/OFC.h"

#include <algorithm>
#include <bit>

namespace zv::CP {

namespace {

constexpr std::uint16_t kAllPositions = (1u << StrengthMemo::kPositions) - 1;

int firstRank(HandValue value) noexcept { return HandValue::kickerRanks(value.score)[0]; }

bool isPlayingCard(const Card& card) noexcept {
    return card.rank >= 2 && card.rank <= 14 && suitRaw(card.suit) <= 3;
}

// Exactly 13 distinct playing cards.
bool isSearchableHand(std::span<const Card> cards) noexcept {
    if (cards.size() != StrengthMemo::kPositions) return false;
    std::uint64_t seen = 0;
    for (const Card& card : cards) {
        if (!isPlayingCard(card)) return false;
        // Each card has its own bit from 0 to 51: rank 2 of suit 0 is bit 0, rank 14 of suit 3 is
        // 3 * 13 + 12 = 51. The check above keeps the shift in that range, and a repeated card
        // meets a bit already set.
        const std::uint64_t bit = std::uint64_t{1} << (suitRaw(card.suit) * 13 + static_cast<unsigned>(card.rank - 2));
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}

// The Thirteen score of rows known to be complete and in order, from their
// values and the middle and back percentiles.
double thirteenScore(HandValue front, HandValue middle, HandValue back, double middlePercentile,
                     double backPercentile) noexcept {
    // The -2 cancels the 1 that m and b each start from, so a plain board has a bonus of 0. Three
    // of a kind in front makes it 2, a full house in the middle 1, four of a kind in the back 3.
    const int f = front.category() == HandCategory::threeOfAKind ? 0 : -2;
    int m = 1;
    switch (middle.category()) {
        case HandCategory::fullHouse: m = 2; break;
        case HandCategory::fourOfAKind: m = 8; break;
        case HandCategory::straightFlush: m = 10; break;
        default: break;
    }
    int b = 1;
    switch (back.category()) {
        case HandCategory::fourOfAKind: b = 4; break;
        case HandCategory::straightFlush: b = 5; break;
        default: break;
    }
    const double bonus = static_cast<double>(f + m + b);
    // The subtracted constants shift every split alike, so only the weights and the bonus decide
    // between two splits. For a front of 0.5, a middle of 0.9, a back of 0.95 and no bonus the
    // score is 0.1 + 0.6 + 0.2 = 0.9.
    return 0.6 * bonus +
           ((frontStrength(front) - 0.4) + (6.0 * (middlePercentile - 0.8) + 10.0 * (backPercentile - 0.93)));
}

// The five-by-eight middle rows in lexicographic order: each a bit set over
// the indices 0…7 of the eight positions left.
constexpr std::array<std::uint8_t, 56> kMiddleChoices = [] {
    // There are 56 ways to choose 5 of 8. The first entry is 31 (indices 0 to 4), the last 248
    // (indices 3 to 7).
    std::array<std::uint8_t, 56> out{};
    std::size_t next = 0;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 5; ++b)
            for (int c = b + 1; c < 6; ++c)
                for (int d = c + 1; d < 7; ++d)
                    for (int e = d + 1; e < 8; ++e)
                        out[next++] = static_cast<std::uint8_t>((1u << a) | (1u << b) | (1u << c) | (1u << d) |
                                                                (1u << e));
    return out;
}();

// Every middle row of the stage, in order; the two order checks drop a split
// before `score(front, middle, frontMask, middleMask)` is asked.
template <class Score>
void forEachMiddleRow(SearchState& state, std::uint16_t backMask, HandValue back,
                      const std::array<std::uint8_t, 8>& rest, Score&& score) {
    std::array<std::uint16_t, 8> bits{};
    for (std::size_t i = 0; i < 8; ++i) bits[i] = static_cast<std::uint16_t>(1u << rest[i]);
    std::uint16_t restMask = 0;
    for (const std::uint16_t bit : bits) restMask |= bit;

    for (const std::uint8_t choice : kMiddleChoices) {
        // A choice counts places within rest, not within the hand, so its bits are translated
        // here. When the back holds positions 0 to 4, rest is 5 to 12, and choice 31 gives the
        // middle positions 5 to 9 and leaves 10 to 12 for the front.
        std::uint16_t middleMask = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            if (choice & (1u << i)) middleMask |= bits[i];
        }
        const HandValue middle = state.memo.value(middleMask, state.cards);
        // Rows of equal strength pass both checks; only a front or middle strictly stronger than
        // the row behind it is dropped.
        if (middle.score > back.score) continue;
        const auto frontMask = static_cast<std::uint16_t>(restMask ^ middleMask);
        const HandValue front = state.memo.value(frontMask, state.cards);
        if (front.score > middle.score) continue;
        state.offer(score(front, middle, middleMask), frontMask, middleMask, backMask);
    }
}

Arrangement arrangementOf(const SearchState& state) {
    return Arrangement{cardsAt(state.bestFront, state.cards), cardsAt(state.bestMiddle, state.cards),
                       cardsAt(state.bestBack, state.cards)};
}

}  // namespace

// ---- Strength sample ---------------------------------------------------

std::vector<HandValue> buildStrengthSample(std::uint64_t seed) {
    SeededGenerator rng(seed);
    const std::vector<Card>& standard = Card::standardDeck();
    std::vector<Card> deck;
    deck.reserve(standard.size());
    std::vector<HandValue> sample;
    sample.reserve(kStrengthSampleSize);
    for (std::size_t i = 0; i < kStrengthSampleSize; ++i) {
        // Each deal shuffles a full deck from the standard order while the generator runs on, so
        // the sample depends on the seed alone and no hand on the cards of the one before.
        deck.assign(standard.begin(), standard.end());
        shuffleSeeded(deck, rng);
        sample.push_back(HandValue::evaluate(std::span<const Card>(deck.data(), 5)));
    }
    // strengthPercentile searches the sample by halving, which needs ascending order.
    std::sort(sample.begin(), sample.end());
    return sample;
}

const std::vector<HandValue>& strengthSample() {
    // Built at the first call and kept for the rest of the program; the language makes sure that
    // this happens once even if threads meet here.
    static const std::vector<HandValue> sample = buildStrengthSample(kStrengthSampleSeed);
    return sample;
}

double strengthPercentile(HandValue value) {
    const std::vector<HandValue>& sample = strengthSample();
    // Counts the sample hands strictly weaker than the value; ties are left out. With 250 weaker
    // hands in 1,000 the result is 0.25, and it runs from 0 for the weakest to 1 for a value above
    // the whole sample.
    const auto below = std::lower_bound(sample.begin(), sample.end(), value) - sample.begin();
    return static_cast<double>(below) / static_cast<double>(sample.size());
}

double frontStrength(HandValue front) noexcept {
    // The clamp keeps the three bands below apart: no pair gives 0.05 to 0.45, a pair 0.55 to
    // 0.95, three of a kind 1. An ace-high front therefore stays under a pair of twos.
    const int r = std::clamp(firstRank(front), 2, 14);
    switch (front.category()) {
        case HandCategory::threeOfAKind: return 1.0;
        case HandCategory::onePair: return static_cast<double>(r - 2) * 0.4 / 12.0 + 0.55;
        default: return static_cast<double>(r - 2) * 0.4 / 12.0 + 0.05;
    }
}

double arrangementScore(const Arrangement& board) {
    // Lower than any board in order can score: with no bonus, the weakest front and both
    // percentiles at 0, the sum is -0.35 - 4.8 - 9.3 = -14.45.
    if (!isInOrder(board)) return -100.0;
    const HandValue front = rowValue(board.front).value_or(HandValue{});
    const HandValue middle = rowValue(board.middle).value_or(HandValue{});
    const HandValue back = rowValue(board.back).value_or(HandValue{});
    return thirteenScore(front, middle, back, strengthPercentile(middle), strengthPercentile(back));
}

// ---- Memo ------------------------------------------------------------------

void StrengthMemo::clear() noexcept {
    std::fill(values_.begin(), values_.end(), 0u);
    // Percentiles run from 0 to 1, so -1 cannot be mistaken for a real one, while 0 could. Entries
    // go by position and not by card, so they hold for one hand only.
    std::fill(percentiles_.begin(), percentiles_.end(), -1.0);
}

HandValue StrengthMemo::evaluateAt(std::uint16_t mask, std::span<const Card> cards) noexcept {
    std::array<Card, 5> chosen{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < cards.size() && count < chosen.size(); ++i) {
        if (mask & (1u << i)) chosen[count++] = cards[i];
    }
    const std::span<const Card> row(chosen.data(), count);
    // A row of three is a front and has its own evaluator; the array above holds five cards, so
    // further bits of the mask are ignored.
    return count == 3 ? HandValue::evaluateThree(row) : HandValue::evaluate(row);
}

HandValue cachedStrength(std::uint16_t positions, StrengthMemo& memo, std::span<const Card> cards) noexcept {
    const std::size_t usable = std::min(cards.size(), StrengthMemo::kPositions);
    // The mask must name exactly five positions inside the hand. With 13 cards, a mask with bit 13
    // set leaves something after the shift and gets the empty value, without the memo being asked.
    if (std::popcount(positions) != 5 || (positions >> usable) != 0) return HandValue{};
    for (std::size_t i = 0; i < usable; ++i) {
        // Only the chosen cards are checked; an odd card elsewhere in the hand does no harm to
        // this row.
        if ((positions & (1u << i)) && !isPlayingCard(cards[i])) return HandValue{};
    }
    return memo.value(positions, cards);
}

// ---- Search ------------------------------------------------------------

std::vector<Card> cardsAt(std::uint16_t mask, std::span<const Card> cards) {
    std::vector<Card> out;
    out.reserve(static_cast<std::size_t>(std::popcount(mask)));
    for (std::size_t i = 0; i < cards.size() && i < 16; ++i) {
        if (mask & (1u << i)) out.push_back(cards[i]);
    }
    return out;
}

void searchBackRows(SearchState& state, MiddleRowStage middleRows) {
    constexpr int n = static_cast<int>(StrengthMemo::kPositions);
    // The indices rise strictly and each bound leaves room for those after it, so every set of
    // five positions comes up exactly once.
    for (int a = 0; a <= n - 5; ++a)
        for (int b = a + 1; b <= n - 4; ++b)
            for (int c = b + 1; c <= n - 3; ++c)
                for (int d = c + 1; d <= n - 2; ++d)
                    for (int e = d + 1; e <= n - 1; ++e) {
                        const auto backMask =
                            static_cast<std::uint16_t>((1u << a) | (1u << b) | (1u << c) | (1u << d) | (1u << e));
                        const HandValue back = state.memo.value(backMask, state.cards);
                        std::array<std::uint8_t, 8> rest{};
                        std::size_t next = 0;
                        for (int i = 0; i < n; ++i) {
                            // Five of the 13 bits are set, so exactly eight positions land here,
                            // in rising order, and fill the array.
                            if (!(backMask & (1u << i))) rest[next++] = static_cast<std::uint8_t>(i);
                        }
                        middleRows(state, backMask, back, rest);
                    }
}

std::optional<Arrangement> bestArrangement(std::span<const Card> cards, MiddleRowStage middleRows) {
    if (middleRows == nullptr || !isSearchableHand(cards)) return std::nullopt;
    SearchState state;
    state.cards = cards;
    searchBackRows(state, middleRows);
    // The fallback for a stage that offered no split at all; a hand that is not 13 distinct
    // playing cards has already returned nothing.
    if (!state.found) return fixedSplit(cards);
    return arrangementOf(state);
}

std::optional<Arrangement> fixedSplit(std::span<const Card> cards) {
    if (cards.size() != StrengthMemo::kPositions) return std::nullopt;
    std::vector<Card> sorted(cards.begin(), cards.end());
    // Goes by rank alone: the five highest cards form the back, the next five the middle and the
    // lowest three the front. Cards of equal rank keep their order in the hand, so the same input
    // gives the same split.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Card& a, const Card& b) { return a.rank > b.rank; });
    Arrangement out;
    out.back.assign(sorted.begin(), sorted.begin() + 5);
    out.middle.assign(sorted.begin() + 5, sorted.begin() + 10);
    out.front.assign(sorted.begin() + 10, sorted.end());
    return out;
}

}  // namespace zv::CP

namespace zv::Thirteen {

void searchMiddleRows(CP::SearchState& state, std::uint16_t backMask, HandValue back,
                      const std::array<std::uint8_t, 8>& rest) {
    // Looked up once for each back row instead of once for each of its middle rows. The call
    // passes no cards; searchBackRows has asked the memo for this mask's value just before.
    const double backPercentile = state.memo.percentile(backMask);
    CP::forEachMiddleRow(state, backMask, back, rest, [&](HandValue front, HandValue middle, std::uint16_t middleMask) {
        return CP::thirteenScore(front, middle, back, state.memo.percentile(middleMask), backPercentile);
    });
}

std::optional<CP::Arrangement> bestArrangement(std::span<const Card> cards) {
    return CP::bestArrangement(cards, &searchMiddleRows);
}

}  // namespace zv::Thirteen

namespace zv::OFC {

namespace {

// The open-face value of rows known to be complete and in order.
double openFaceValue(HandValue front, HandValue middle, HandValue back, double middlePercentile,
                     double backPercentile, bool inFantasyland) noexcept {
    const int r = HandValue::kickerRanks(front.score)[0];
    const HandCategory frontCategory = front.category();
    // An ace-high front gives 14 / 40 = 0.35, which the formula below turns into 0. A pair runs
    // from 0.57 for twos to 1 for aces, level with three of a kind.
    double t = static_cast<double>(r) / 40.0;
    if (frontCategory == HandCategory::threeOfAKind) {
        t = 1.0;
    } else if (frontCategory == HandCategory::onePair) {
        t = static_cast<double>(r) / 28.0 + 0.5;
    }
    const int royalty = rowRoyalty(CP::Row::front, front) + rowRoyalty(CP::Row::middle, middle) +
                        rowRoyalty(CP::Row::back, back);
    // Royalties count in full points, against a weight of 3 for each row's strength. A middle at
    // 0.55 and a back at 0.75 add nothing, so the constants mark the break-even strength of a row.
    double value = 3.0 * (t - 0.35) +
                   (3.0 * (middlePercentile - 0.55) + (3.0 * (backPercentile - 0.75) + static_cast<double>(royalty)));

    // Fantasyland next hand, as qualifiesForFantasyland and staysInFantasyland
    // decide it for a board in order.
    const HandCategory backCategory = back.category();
    const bool frontTrips = frontCategory == HandCategory::threeOfAKind;
    const bool nextInFantasyland =
        inFantasyland ? frontTrips || backCategory == HandCategory::fourOfAKind ||
                            backCategory == HandCategory::straightFlush
                      : frontTrips || (frontCategory == HandCategory::onePair && r >= 12);
    if (nextInFantasyland) value += 7.0;
    return value;
}

}  // namespace

double arrangementValue(const CP::Arrangement& board, bool inFantasyland) {
    // Below the boards in order: even with t and both percentiles at 0 the sum before royalties is
    // -1.05 - 1.65 - 2.25 = -4.95.
    if (!CP::isInOrder(board)) return -9.0;
    const HandValue front = CP::rowValue(board.front).value_or(HandValue{});
    const HandValue middle = CP::rowValue(board.middle).value_or(HandValue{});
    const HandValue back = CP::rowValue(board.back).value_or(HandValue{});
    return openFaceValue(front, middle, back, CP::strengthPercentile(middle), CP::strengthPercentile(back),
                         inFantasyland);
}

void searchMiddleRows(CP::SearchState& state, std::uint16_t backMask, HandValue back,
                      const std::array<std::uint8_t, 8>& rest) {
    const double backPercentile = state.memo.percentile(backMask);
    CP::forEachMiddleRow(state, backMask, back, rest, [&](HandValue front, HandValue middle, std::uint16_t middleMask) {
        // The search values each board as one set inside Fantasyland, so a front pair alone does
        // not earn the 7 here; arrangementValue leaves that choice to its caller.
        return openFaceValue(front, middle, back, state.memo.percentile(middleMask), backPercentile, true);
    });
}

std::optional<CP::Arrangement> bestArrangement(std::span<const Card> cards) {
    // The name resolves to the stage of this namespace, not to the one in Thirteen with the same
    // signature; that pointer is all that sets the two searches apart.
    return CP::bestArrangement(cards, &searchMiddleRows);
}

}  // namespace zv::OFC
