// The Dou Dizhu computer player: one decision (the hint is the same choice at
// hard) on the hardest hands, 20 cards leading and following; the bid; and
// whole seeded deals of one hard seat against two easy ones, with the win
// rate and the net score of the hard seat next to an easy seat in the same
// place on the same deals (three easy seats, so a net of 0 and a win rate near
// one half), and the slowest decision seen (processor time).

#include "core/Card.h"
#include "core/SeededGenerator.h"
#include "games/doudizhu/DouDizhuBot.h"
#include "games/doudizhu/DouDizhuChoice.h"
#include "games/doudizhu/DouDizhuGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <time.h>

namespace {

// The thread's own processor time: on a busy machine the wall clock would also
// count the time the decision waited for the processor.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    static duration now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    }
};
using zv::Card;
using zv::Difficulty;
using namespace zv::doudizhu;

std::vector<Card> cards(const std::string& codes) {
    std::vector<Card> out;
    std::istringstream words(codes);
    std::string word;
    while (words >> word) {
        if (word == "sj") out.push_back(Card::smallJoker());
        else if (word == "bj") out.push_back(Card::bigJoker());
        else if (auto card = Card::parse(word)) out.push_back(*card);
        else std::abort();
    }
    sortCards(out);
    return out;
}

// Landlord hands of 20 cards with the most to weigh up: the slowest of 20,000
// random 20-card hands to lead and to count plays for (seed 99, best of three
// timings each), and hands built for many runs, planes and wings.
const std::array<const char*, 5> kHardHands{
    "2d Ac Kd Qh Qs Jd Js Th Ts 9c 9h 8c 8d 7c 7s 6c 6s 5s 4h 3s",
    "Ad Kd Kh Qc Qh Jc Js Tc Ts 9h 9s 8d 8h 7c 7d 6c 6d 5h 4h 3c",
    // Pairs in a run: every pair straight, every straight.
    "3c 3d 4c 4d 5c 5d 6c 6d 7c 7d 8c 8d 9c 9d Tc Td Jc Jd Qc Kc",
    // Fours and triples in a run: bombs, fours with two, planes.
    "3c 3d 3h 3s 4c 4d 4h 4s 5c 5d 5h 6c 6d 6h 7c 8c 9c Tc sj bj",
    // Triples in a run with singles and a pair: planes with wings of every length.
    "3c 3d 3h 4c 4d 4h 5c 5d 5h 6c 6d 6h 7c 8c 9c Tc Jc Qd Qh 2s",
};

const std::array<const char*, 5> kLeads{"", "3s", "3s 3h", "3s 4s 5s 6s 7s", "3s 3h 4s 4h 5s 5h"};

DouDizhuGame position(const char* hand, const char* lead) {
    DouDizhuGame game;
    game.hands = {cards(hand), cards("Kd Kh Ks Ad Ah As 2c 2d 2h 2s 8d 8h 8s 9s"), cards("Td Ts Jh Js Qs Kd Ah")};
    game.phase = Phase::playing;
    game.landlord = 0;
    game.highestBid = 3;
    game.turn = 0;
    if (*lead) {
        game.lead = classify(cards(lead));
        game.leadPlayer = 2;
    }
    return game;
}

void BM_Decision(benchmark::State& state) {
    const DouDizhuGame game = position(kHardHands[static_cast<std::size_t>(state.range(0))],
                                       kLeads[static_cast<std::size_t>(state.range(1))]);
    const auto level = static_cast<Difficulty>(state.range(2));
    zv::SeededGenerator rng(1);
    std::size_t candidates = legalPlays(game.hands[0], game.lead).size();
    for (auto _ : state) benchmark::DoNotOptimize(suggestPlaySeeded(game, level, rng));
    state.counters["candidates"] = static_cast<double>(candidates);
}
BENCHMARK(BM_Decision)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 2}})
    ->ArgNames({"hand", "lead", "difficulty"})
    ->Unit(benchmark::kMillisecond);

void BM_MinimumPlays(benchmark::State& state) {
    const std::vector<Card> hand = cards(kHardHands[static_cast<std::size_t>(state.range(0))]);
    for (auto _ : state) benchmark::DoNotOptimize(minimumPlays(hand));
}
BENCHMARK(BM_MinimumPlays)->DenseRange(0, 4)->ArgName("hand")->Unit(benchmark::kMicrosecond);

void BM_Bid(benchmark::State& state) {
    DouDizhuGame game = position(kHardHands[0], "");
    game.phase = Phase::bidding;
    zv::SeededGenerator rng(1);
    for (auto _ : state) benchmark::DoNotOptimize(botBidSeeded(game, Difficulty::hard, rng));
}
BENCHMARK(BM_Bid)->Unit(benchmark::kMicrosecond);

struct SeatResult {
    std::int64_t deals = 0;  // deals that were played out (not void)
    std::int64_t wins = 0;   // deals won by the measured seat's side
    std::int64_t net = 0;    // the measured seat's score
    std::int64_t landlord = 0;
};

// The quickest of three more runs of a decision: a decision that looked the
// slowest so far is timed again, so that a moment the busy machine took the
// processor away is not counted.
ThreadClock::duration retimed(const DouDizhuGame& game, Difficulty level, const zv::SeededGenerator& rng) {
    ThreadClock::duration quickest = ThreadClock::duration::max();
    for (int run = 0; run < 3; ++run) {
        zv::SeededGenerator copy = rng;
        const auto started = ThreadClock::now();
        benchmark::DoNotOptimize(suggestPlaySeeded(game, level, copy));
        quickest = std::min(quickest, ThreadClock::now() - started);
    }
    return quickest;
}

// Plays one deal with `levels` by seat; adds the result of seat `measured`.
void playDeal(std::uint64_t seed, const std::array<Difficulty, 3>& levels, std::int64_t measured,
              SeatResult& result, ThreadClock::duration& slowest) {
    std::vector<Card> deck = fullDeck();
    zv::SeededGenerator shuffle(seed);
    zv::shuffleSeeded(deck, shuffle);
    DouDizhuGame game = *DouDizhuGame::deal(deck, static_cast<std::int64_t>(shuffle.nextBelow(3)));
    zv::SeededGenerator rng(seed ^ 0x5DEECE66Dull);
    while (game.phase != Phase::finished) {
        const Difficulty level = levels[static_cast<std::size_t>(game.turn)];
        if (game.phase == Phase::bidding) {
            game.bid(botBidSeeded(game, level, rng));
            continue;
        }
        const auto started = ThreadClock::now();
        const zv::SeededGenerator before = rng;
        const auto choice = suggestPlaySeeded(game, level, rng);
        if (ThreadClock::now() - started > slowest) slowest = std::max(slowest, retimed(game, level, before));
        if (choice) game.play(choice->cards);
        else game.pass();
    }
    if (game.needsRedeal) return;
    const auto m = static_cast<std::size_t>(measured);
    const bool lordWon = game.winner == game.landlord;
    const bool isLord = game.landlord == measured;
    result.deals += 1;
    result.wins += lordWon == isLord ? 1 : 0;
    result.net += game.settlement()[m];
    result.landlord += isLord ? 1 : 0;
}

void BM_HardAgainstEasy(benchmark::State& state) {
    const auto deals = static_cast<std::uint64_t>(state.range(0));
    SeatResult hard;
    SeatResult easy;
    ThreadClock::duration slowest{};
    for (auto _ : state) {
        hard = {};
        easy = {};
        for (std::uint64_t seed = 1; seed <= deals; ++seed) {
            for (std::int64_t seat = 0; seat < 3; ++seat) {
                std::array<Difficulty, 3> levels{Difficulty::easy, Difficulty::easy, Difficulty::easy};
                playDeal(seed, levels, seat, easy, slowest);
                levels[static_cast<std::size_t>(seat)] = Difficulty::hard;
                playDeal(seed, levels, seat, hard, slowest);
            }
        }
    }
    const auto rate = [](const SeatResult& r) { return static_cast<double>(r.wins) / static_cast<double>(r.deals); };
    const auto perDeal = [](const SeatResult& r) { return static_cast<double>(r.net) / static_cast<double>(r.deals); };
    state.counters["hard_win_rate"] = rate(hard);
    state.counters["easy_win_rate"] = rate(easy);
    state.counters["hard_net_per_deal"] = perDeal(hard);
    state.counters["easy_net_per_deal"] = perDeal(easy);
    state.counters["hard_landlord_share"] = static_cast<double>(hard.landlord) / static_cast<double>(hard.deals);
    state.counters["deals_played"] = static_cast<double>(hard.deals + easy.deals);
    state.counters["slowest_decision_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
}
BENCHMARK(BM_HardAgainstEasy)->Arg(3000)->ArgName("deals")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
