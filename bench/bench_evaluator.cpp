// The poker hand evaluator: every seven-card hand of the standard deck, random
// seven- and five-card hands, and the best Omaha hand. Also, run once by hand,
// the check that the evaluator agrees with the counting algorithm on every
// seven-card hand of both decks.

#include "core/Card.h"
#include "core/SeededGenerator.h"
#include "holdem/HandValue.h"
#include "holdem/PokerVariant.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using zv::Card;
using zv::HandValue;

constexpr std::uint64_t kAllSevenCardHands = 133'784'560;
constexpr std::size_t kRandomHands = 10'000'000;

// Seven-card counts per category, high card first.
constexpr std::array<std::uint64_t, 9> kSevenCardCategoryCounts{
    23'294'460, 58'627'800, 31'433'400, 6'461'620, 6'180'020, 4'047'644, 3'473'184, 224'848, 41'584};

// `count` hands of `size` distinct cards each, drawn from the standard deck.
std::vector<Card> drawHands(std::size_t count, std::size_t size, std::uint64_t seed) {
    zv::SeededGenerator rng(seed);
    std::vector<Card> deck = Card::standardDeck();
    std::vector<Card> hands;
    hands.reserve(count * size);
    for (std::size_t h = 0; h < count; ++h) {
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t j = i + static_cast<std::size_t>(rng.nextBelow(deck.size() - i));
            std::swap(deck[i], deck[j]);
            hands.push_back(deck[i]);
        }
    }
    return hands;
}

// A rate counter: `perIteration` items in every iteration, per second.
benchmark::Counter perSecond(std::uint64_t perIteration, const benchmark::State& state) {
    return benchmark::Counter(static_cast<double>(perIteration) * static_cast<double>(state.iterations()),
                              benchmark::Counter::kIsRate);
}

// Every seven-card hand, the running sums shared by the hands that share
// their first cards. Checks the category counts.
void BM_EnumerateAllSevenCardHands(benchmark::State& state) {
    const std::vector<Card>& deck = Card::standardDeck();
    std::array<HandValue::Sums, 52> single{};
    for (std::size_t i = 0; i < 52; ++i) single[i] = HandValue::Sums::of(deck[i]);
    const HandValue::Tables& tables = HandValue::tables();

    // Four sets of category counters, used in turn: with one set, hands of
    // one category in a row would each wait for the previous increment.
    std::array<std::array<std::uint64_t, 16>, 4> counts{};
    for (auto _ : state) {
        counts = {};
        for (std::size_t a = 0; a < 52; ++a) {
            const auto sa = single[a];
            for (std::size_t b = a + 1; b < 52; ++b) {
                const auto sb = sa + single[b];
                for (std::size_t c = b + 1; c < 52; ++c) {
                    const auto sc = sb + single[c];
                    for (std::size_t d = c + 1; d < 52; ++d) {
                        const auto sd = sc + single[d];
                        for (std::size_t e = d + 1; e < 52; ++e) {
                            const auto se = sd + single[e];
                            for (std::size_t f = e + 1; f < 52; ++f) {
                                const auto sf = se + single[f];
                                for (std::size_t g = f + 1; g < 52; ++g) {
                                    const HandValue value = HandValue::evaluateSumsOf<7>(tables, sf + single[g]);
                                    ++counts[g & 3][(value.score >> 20) & 0xF];
                                }
                            }
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(counts.data());
    }
    std::uint64_t total = 0;
    for (std::size_t k = 0; k < kSevenCardCategoryCounts.size(); ++k) {
        const std::uint64_t count = counts[0][k] + counts[1][k] + counts[2][k] + counts[3][k];
        total += count;
        state.counters[std::string(zv::handCategoryEnglishName(zv::kAllHandCategories[k]))] =
            static_cast<double>(count);
        if (count != kSevenCardCategoryCounts[k]) state.SkipWithError("wrong category count");
    }
    if (total != kAllSevenCardHands) state.SkipWithError("wrong number of hands");
    state.counters["hands/s"] = perSecond(kAllSevenCardHands, state);
}
BENCHMARK(BM_EnumerateAllSevenCardHands)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten million random seven-card hands, drawn once for the benchmark below:
// as Card values and as positions in the standard deck (13 × suit + rank -
// 2), the same hands both ways.
struct SevenCardHands {
    std::vector<Card> cards;
    std::vector<std::uint8_t> positions;
};

const SevenCardHands& randomSevenCardHands() {
    static const SevenCardHands hands = [] {
        SevenCardHands out;
        out.cards = drawHands(kRandomHands, 7, 7);
        out.positions.reserve(out.cards.size());
        for (const Card& card : out.cards)
            out.positions.push_back(static_cast<std::uint8_t>(13 * zv::suitRaw(card.suit) + card.rank - 2));
        return out;
    }();
    return hands;
}

// Ten million evaluations of random seven-card hands, from their Card values
// (HandValue::evaluate) and from sums (each hand added up from its cards'
// sums through a table by position, then evaluateSums: the evaluator without
// reading Card values), one pass after the other in every iteration, so that
// both rates come from the same moments of the machine; the two must agree.
// The argument is the number of distinct hands the passes go through, again
// and again: all ten million (as Card values they take more than a
// gigabyte, which the pass from cards reads from memory), or 4,096 that
// stay in the processor's caches.
void BM_RandomSevenCardHands(benchmark::State& state) {
    const SevenCardHands& hands = randomSevenCardHands();
    const auto distinct = static_cast<std::size_t>(state.range(0));
    const std::size_t rounds = kRandomHands / distinct;
    const std::vector<Card>& deck = Card::standardDeck();
    std::array<HandValue::Sums, 52> single{};
    for (std::size_t i = 0; i < single.size(); ++i) single[i] = HandValue::Sums::of(deck[i]);
    HandValue::evaluate(std::span<const Card>(hands.cards.data(), 7));  // build the tables

    using Clock = std::chrono::steady_clock;
    Clock::duration fromCards{};
    Clock::duration fromSums{};
    for (auto _ : state) {
        const auto start = Clock::now();
        std::uint64_t cardScores = 0;
        for (std::size_t round = 0; round < rounds; ++round) {
            for (std::size_t h = 0; h < distinct; ++h)
                cardScores += HandValue::evaluate(std::span<const Card>(hands.cards.data() + 7 * h, 7)).score;
        }
        benchmark::DoNotOptimize(cardScores);
        const auto middle = Clock::now();
        std::uint64_t sumScores = 0;
        for (std::size_t round = 0; round < rounds; ++round) {
            for (std::size_t h = 0; h < distinct; ++h) {
                const std::uint8_t* c = hands.positions.data() + 7 * h;
                sumScores += HandValue::evaluateSums(single[c[0]] + single[c[1]] + single[c[2]] + single[c[3]] +
                                                     single[c[4]] + single[c[5]] + single[c[6]])
                                 .score;
            }
        }
        benchmark::DoNotOptimize(sumScores);
        fromCards += middle - start;
        fromSums += Clock::now() - middle;
        if (cardScores != sumScores) state.SkipWithError("from cards and from sums disagree");
    }
    const double evaluated = static_cast<double>(rounds * distinct) * static_cast<double>(state.iterations());
    const double cardSeconds = std::chrono::duration<double>(fromCards).count();
    const double sumSeconds = std::chrono::duration<double>(fromSums).count();
    state.counters["cards hands/s"] = evaluated / cardSeconds;
    state.counters["sums hands/s"] = evaluated / sumSeconds;
    state.counters["cards/sums"] = sumSeconds / cardSeconds;
}
BENCHMARK(BM_RandomSevenCardHands)->Arg(kRandomHands)->Arg(4096)->Unit(benchmark::kMillisecond);

// Random five-card hands.
void BM_RandomFiveCardHands(benchmark::State& state) {
    constexpr std::size_t kHands = 1'000'000;
    const std::vector<Card> hands = drawHands(kHands, 5, 5);
    HandValue::evaluate(std::span<const Card>(hands.data(), 5));
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (std::size_t h = 0; h < kHands; ++h) {
            sum += HandValue::evaluate(std::span<const Card>(hands.data() + 5 * h, 5)).score;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["hands/s"] = perSecond(kHands, state);
}
BENCHMARK(BM_RandomFiveCardHands)->Unit(benchmark::kMillisecond);

// The plain counting algorithm on the same kind of hands, for comparison.
void BM_RandomSevenCardHandsReference(benchmark::State& state) {
    constexpr std::size_t kHands = 1'000'000;
    const std::vector<Card> hands = drawHands(kHands, 7, 17);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (std::size_t h = 0; h < kHands; ++h) {
            sum += HandValue::evaluateReference(std::span<const Card>(hands.data() + 7 * h, 7)).score;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["hands/s"] = perSecond(kHands, state);
}
BENCHMARK(BM_RandomSevenCardHandsReference)->Unit(benchmark::kMillisecond);

// The best Omaha hand of four hole cards and a five-card board (60 hands each).
void BM_OmahaBest(benchmark::State& state) {
    constexpr std::size_t kDeals = 100'000;
    const std::vector<Card> deals = drawHands(kDeals, 9, 9);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (std::size_t h = 0; h < kDeals; ++h) {
            const std::span<const Card> deal(deals.data() + 9 * h, 9);
            sum += zv::omahaBest(deal.first(4), deal.subspan(4)).value.score;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["deals/s"] = perSecond(kDeals, state);
}
BENCHMARK(BM_OmahaBest)->Unit(benchmark::kMillisecond);

// Filling the evaluator's tables again, as its first use does (which also
// pays for touching their memory for the first time).
void BM_FillTables(benchmark::State& state) {
    for (auto _ : state) zv::detail::fillHandTables();
}
BENCHMARK(BM_FillTables)->Unit(benchmark::kMillisecond);

// The agreement check: every seven-card hand of the standard deck (argument 0,
// standard rules) or of the 36-card short deck (argument 1, short-deck rules),
// scored from its cards and from running sums, against the counting
// algorithm. Takes seconds; the time is that of the counting algorithm.
void BM_EverySevenCardHandAgreesWithTheReference(benchmark::State& state) {
    const bool shortDeck = state.range(0) != 0;
    std::vector<Card> deck;
    for (const Card& card : Card::standardDeck()) {
        if (!shortDeck || card.rank >= 6) deck.push_back(card);
    }
    const std::size_t n = deck.size();
    std::vector<HandValue::Sums> single(n);
    for (std::size_t i = 0; i < n; ++i) single[i] = HandValue::Sums::of(deck[i]);

    std::uint64_t hands = 0;
    std::uint64_t mismatches = 0;
    for (auto _ : state) {
        hands = 0;
        mismatches = 0;
        std::array<Card, 7> hand{};
        std::array<HandValue::Sums, 7> sums{};
        // One level of the walk: cards from `from` on at place `depth`.
        const auto walk = [&](auto&& self, std::size_t depth, std::size_t from) -> void {
            for (std::size_t i = from; i + (6 - depth) < n; ++i) {
                hand[depth] = deck[i];
                sums[depth] = depth == 0 ? single[i] : sums[depth - 1] + single[i];
                if (depth < 6) {
                    self(self, depth + 1, i + 1);
                    continue;
                }
                const HandValue reference = HandValue::evaluateReference(hand, shortDeck);
                if (HandValue::evaluate(hand, shortDeck) != reference ||
                    HandValue::evaluateSums(sums[6], shortDeck) != reference)
                    ++mismatches;
                ++hands;
            }
        };
        walk(walk, 0, 0);
    }
    state.counters["hands"] = static_cast<double>(hands);
    state.counters["mismatches"] = static_cast<double>(mismatches);
    if (hands != (shortDeck ? 8'347'680u : kAllSevenCardHands)) state.SkipWithError("wrong number of hands");
    if (mismatches != 0) state.SkipWithError("the evaluator disagrees with the counting algorithm");
}
BENCHMARK(BM_EverySevenCardHandAgreesWithTheReference)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
