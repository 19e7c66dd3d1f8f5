// Shengji: the play guide for following a trick, which runs on the main
// thread at every turn change. Its worst cases lead long tractors (or throws)
// into a hand full of the led class: every card set of the lead's size is a
// candidate, and up to the cut (PlayGuide::kShengjiCandidateLimit) each one
// is checked against the follow rules. Time per guide.

#include "../tests/core/CardCodes.h"
#include "core/Card.h"
#include "games/guide/PlayGuide.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zv::Card;

std::vector<Card> cards(std::string_view codes) { return zv::test_support::cardsFromCodes(codes); }

// Level 2, trump spades: 25 trump cards, twelve pairs and a single.
const char* const kTrumpHand = "bj bj sj sj 2s 2s 2h 2h 2c 2c 2d 2d As As Ks Ks Qs Qs Js Js Ts Ts 9s 9s 8s";

struct Case {
    const char* lead;
    const char* hand;
    const char* label;
};

const Case kCases[] = {
    // 1573 candidates.
    {"3s 3s 4s 4s", kTrumpHand, "tractor of 2 into 25 trumps"},
    // 4653 candidates.
    {"3s 3s 4s 4s 6s", kTrumpHand, "throw of a tractor and a single into 25 trumps"},
    // 11506 candidates: cut at the limit.
    {"3s 3s 4s 4s 5s 5s", kTrumpHand, "tractor of 3 into 25 trumps (cut)"},
    // 44550 candidates: cut at the limit.
    {"3s 3s 4s 4s 5s 5s 6s 6s", kTrumpHand, "tractor of 4 into 25 trumps (cut)"},
    // 5914 candidates, every one legal: the largest guide built in full.
    {"3s 4s 5s 6s 7s 8s 9s", "bj bj sj sj 2s 2s 2h 2h 2c 2d As Ks Qs Js Ts 9s 8s 3c 4c 5d 6d 7d 8h 9h Th",
     "throw of 7 singles into 17 trumps (5914 legal)"},
    // A usual turn: a heart pair led into eight hearts.
    {"9h 9h", "3h 4h 4h 6h 8h Jh Qh Kh 3c 4c 5c 7d 8d 9d Td 2c 5s 6s", "pair into 8 hearts"},
};

void BM_ShengjiGuide(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    const auto lead = cards(c.lead);
    const auto hand = cards(c.hand);
    state.SetLabel(c.label);
    for (auto _ : state) {
        auto guide = zv::PlayGuide::forShengji(lead, hand, 2, zv::Suit::spades);
        benchmark::DoNotOptimize(guide);
    }
}
BENCHMARK(BM_ShengjiGuide)->DenseRange(0, static_cast<int>(std::size(kCases)) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
