#pragma once
// Helpers of the Twenty-One tests: cards from short codes and shoes stacked
// with known cards on top.

#include "games/twentyone/BlackjackHands.h"
#include "games/twentyone/BlackjackRound.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zv::twentyone::testing {

inline constexpr double kStart = 788918400.0;  // 2026-01-01T00:00:00Z, in seconds since 2001
inline const std::string kId = "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3";

// Log id number `n`: "00000000-0000-4000-8000-" and `n` in twelve hex digits.
inline std::string uuid(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012X", n);
    return text;
}

// Cards from codes such as "As Kh 10d 7c" (see Card::parse).
inline std::vector<Card> cards(std::string_view codes) { return Card::parseList(codes); }

inline Card card(std::string_view code) { return *Card::parse(code); }

// A six-deck shoe shuffled from `seed` with `top` on it, top.front() drawn first.
inline BJShoe stackedShoe(const std::vector<Card>& top, std::uint64_t seed = 1) {
    const BJShoe base(kDecks, seed);
    std::vector<Card> pile(base.cards().begin(), base.cards().end());
    pile.insert(pile.end(), top.rbegin(), top.rend());
    return BJShoe(std::move(pile), kDecks, base.rng());
}

// A round dealt from a stacked shoe: `deal` lists the cards in deal order.
inline BlackjackRound dealRound(std::vector<std::int64_t> wagers, std::string_view deal, std::string_view then = "") {
    std::vector<Card> top = cards(deal);
    const std::vector<Card> more = cards(then);
    top.insert(top.end(), more.begin(), more.end());
    return BlackjackRound::start(std::move(wagers), stackedShoe(top));
}

inline BJHand hand(std::string_view codes, std::int64_t bet = 10) {
    BJHand h;
    h.cards = cards(codes);
    h.bet = bet;
    return h;
}

}  // namespace zv::twentyone::testing
