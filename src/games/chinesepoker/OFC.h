#pragma once
// Open-face scoring: row royalties, Fantasyland and one board against another.
// Pure functions of the boards they are given. A board that is incomplete or
// out of order fouls: it earns no royalties, never reaches Fantasyland and
// loses 6 plus the other board's royalties to any board in order.
//
// Royalties:
//   front  pair of 6s … aces: 1 … 9 (rank − 5); three of a kind of r: r + 8
//   middle trips 2, straight 4, flush 8, full house 12, quads 20,
//          straight flush 30, royal flush 50
//   back   straight 2, flush 4, full house 6, quads 10, straight flush 15,
//          royal flush 25
// A scoop (all three rows won) adds 3 to the 3 rows; the loser pays the same.

#include "games/chinesepoker/CP.h"

#include <array>

namespace zv::OFC {

struct Duel {
    std::array<int, 3> rows{};  // front, middle, back: +1 won, −1 lost, 0 equal
    bool scoop = false;         // all three rows to one board, or exactly one board fouled
    int royaltyDiff = 0;        // a's royalties − b's (a fouled board counts 0)
    int points = 0;             // a's total against b

    friend bool operator==(const Duel&, const Duel&) = default;
};

// The royalty of one row from its value (three-card value for the front).
int rowRoyalty(CP::Row row, HandValue value) noexcept;

// The sum of the three rows' royalties; 0 for a fouled board.
int royalties(const CP::Arrangement& board) noexcept;

// Front three of a kind, or a front pair of queens or better, on a board in order.
bool qualifiesForFantasyland(const CP::Arrangement& board) noexcept;
// Front three of a kind, or back four of a kind or a straight flush, on a
// board in order. A front pair never keeps the seat there.
bool staysInFantasyland(const CP::Arrangement& board) noexcept;

Duel duel(const CP::Arrangement& a, const CP::Arrangement& b) noexcept;

}  // namespace zv::OFC
