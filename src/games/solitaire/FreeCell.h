#pragma once
// FreeCell.
//
// The rules. One deck of 52 cards, all dealt face up into eight columns
// (numbered 0 to 7; columns 0 to 3 get 7 cards, columns 4 to 7 get 6). Four
// free cells each hold one card; four foundations, one per suit, are built up
// from Ace to King, a card going home when its rank is one more than its
// foundation's count (Ace low). The top card of a column, or a free cell's
// card, may go home, into an empty free cell (the lowest-numbered one), or
// onto a column: any card starts an empty column, otherwise it must be of the
// other colour and exactly one rank lower than the column's top card. A run
// (top cards of a column, each of the other colour and one rank lower than the
// card beneath it) may move together when the free space allows it: at most
// (E + 1) × 2^C cards, E being the empty free cells and C the empty columns
// not counting an empty target. Nothing comes back from a foundation. The game
// is won when all 52 cards are home.
//
// Helpers for play: a tap plays a card home when it can go there, else onto
// the lowest-numbered column holding cards that takes it, else onto the
// lowest-numbered empty column, else (a single card) into a free cell. A card
// is safe to send home when it is an Ace or a Two, or both foundations of the
// other colour hold at least as many cards as its own; the hint and the solver
// send safe cards home by themselves, the player's own moves never do. When no
// column rises in rank from its bottom card to its top (equal ranks may lie on
// each other), the rest plays home without a decision (auto-finish).
//
// Deals are the classic numbered deals 1 to 999,999: a 32-bit linear
// congruential generator (× 214013 + 2531011) draws from a 52-card list.
//
// Cards are one-byte codes: suit × 13 + rank index, the rank index 0 for the
// Ace to 12 for the King (clubs 0…12, diamonds 13…25, hearts 26…38, spades
// 39…51); 255 marks an empty free cell. A card is named outside by its
// `Card::id()` (cardOf).
//
// JSON of a position: {"columns": 8 arrays of codes bottom first, "cells": 4
// codes (255 empty), "found": 4 counts (clubs…spades), "moveCount"}. Reading
// requires every key and checks the shape: 8 columns, 4 cells, counts 0…13
// and every card of the deck exactly once (the foundations holding their
// Ace-up cards).
//
// JSON of a move: one key naming the case, its payload an object:
// {"toCell": {"from"}}, {"cellToColumn": {"cell", "to"}}, {"columnToColumn":
// {"from", "count", "to"}}, {"columnToFoundation": {"from"}},
// {"cellToFoundation": {"cell"}}. Other keys are ignored; no case key or
// several is "Invalid number of keys found, expected one.".

#include "core/Card.h"
#include "games/solitaire/SolitaireGame.h"
#include "games/solitaire/SolitaireSupport.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zv {

class FreeCell {
public:
    enum class Variant : std::uint8_t { standard };

    struct Move {
        enum class Kind : std::uint8_t { toCell, cellToColumn, columnToColumn, columnToFoundation, cellToFoundation };
        Kind kind = Kind::toCell;
        std::int32_t cell = 0;   // cellToColumn, cellToFoundation
        std::int32_t from = 0;   // toCell, columnToColumn, columnToFoundation
        std::int32_t count = 0;  // columnToColumn
        std::int32_t to = 0;     // cellToColumn, columnToColumn

        static constexpr Move toCell(std::int32_t from) noexcept { return {Kind::toCell, 0, from, 0, 0}; }
        static constexpr Move cellToColumn(std::int32_t cell, std::int32_t to) noexcept {
            return {Kind::cellToColumn, cell, 0, 0, to};
        }
        static constexpr Move columnToColumn(std::int32_t from, std::int32_t count, std::int32_t to) noexcept {
            return {Kind::columnToColumn, 0, from, count, to};
        }
        static constexpr Move columnToFoundation(std::int32_t from) noexcept {
            return {Kind::columnToFoundation, 0, from, 0, 0};
        }
        static constexpr Move cellToFoundation(std::int32_t cell) noexcept {
            return {Kind::cellToFoundation, cell, 0, 0, 0};
        }
        friend constexpr bool operator==(const Move&, const Move&) = default;
    };

    // What the player picks up: the top `count` cards of column `pile`, or a free cell's card.
    struct Source {
        enum class Kind : std::uint8_t { column, cell };
        Kind kind = Kind::column;
        std::int32_t pile = 0;   // column
        std::int32_t count = 0;  // column
        std::int32_t cell = 0;   // cell

        static constexpr Source column(std::int32_t pile, std::int32_t count) noexcept {
            return {Kind::column, pile, count, 0};
        }
        static constexpr Source freeCell(std::int32_t cell) noexcept { return {Kind::cell, 0, 0, cell}; }
        friend constexpr bool operator==(const Source&, const Source&) = default;
    };

    // Moves of one position; none has more than 470 legal moves.
    using MoveList = solitaire::FixedList<Move, 512>;

    static constexpr std::size_t kColumns = 8;
    static constexpr std::size_t kCells = 4;
    static constexpr std::uint8_t kEmptyCell = 255;
    static constexpr CardGameKind kind = CardGameKind::freecell;
    static constexpr bool hasScore = false;

    // --- The game type ---------------------------------------------------

    static std::vector<Variant> variants() { return {Variant::standard}; }
    static Variant defaultVariant() noexcept { return Variant::standard; }
    static std::string variantLabel(Variant) { return {}; }
    static std::string variantKey(Variant) { return "standard"; }
    // The numbered deal n (see the top of this file).
    static FreeCell deal(std::uint32_t number);
    // seed mod 1,000,000 (0 counting as 1) as a deal number; the variant is not used.
    static FreeCell deal(std::uint64_t seed, Variant variant);
    static FreeCell dealSeeded(std::uint64_t seed, Variant variant) { return deal(seed, variant); }
    // Entry n mod 1493 (taken non-negative) of the winnable deal numbers: every
    // number 1…1512 but the twelve deals that are not won (139, 159, 175, 266,
    // 657, 739, 857, 1218, 1240, 1299, 1329, 1464) and the seven that the solver
    // wins only beyond SolitaireGame::solveBudget (299, 380, 718, 771, 944, 991, 1486).
    static std::uint64_t winnableSeed(Variant variant, std::int64_t n) noexcept;
    static std::span<const std::uint16_t> winnableDeals() noexcept;
    // FreeCellSolver::solve with weight 3, its line only.
    static std::optional<std::vector<Move>> solve(const FreeCell& game, std::int64_t budget,
                                                  const SolverStop* stop = nullptr);
    static std::optional<FreeCell> decode(const nlohmann::json& value);

    // --- Reading the position -------------------------------------------

    std::span<const std::uint8_t> column(std::size_t k) const noexcept { return piles_.pile(k); }
    std::uint8_t cell(std::size_t i) const noexcept { return cells_[i]; }
    std::int64_t found(Suit suit) const noexcept { return found_[suitRaw(suit)]; }
    std::int64_t moveCount() const noexcept { return moveCount_; }
    Variant variant() const noexcept { return Variant::standard; }
    std::int64_t score() const noexcept { return 0; }
    bool isWon() const noexcept;
    std::int64_t emptyCellCount() const noexcept;
    std::int64_t emptyColumnCount() const noexcept;

    // The shared card of a code: rank 14 for the Ace, else rank index + 1.
    static Card cardOf(std::uint8_t code) noexcept;

    // --- Rules -------------------------------------------------------------

    bool canStack(std::uint8_t card, std::int64_t column) const noexcept;
    bool isRun(std::int64_t column, std::int64_t count) const noexcept;
    // The longest run that may move onto column `target` now: (E + 1) × 2^C, E the
    // empty free cells and C the empty columns other than the target; 0 for a
    // column number outside 0…7.
    std::int64_t moveLimit(std::int64_t target) const noexcept;
    bool isLegal(const Move& move) const noexcept;
    bool apply(const Move& move) noexcept;

    // Every legal move in the solver's order: cells home, columns home, column
    // runs (short first) onto other columns, cells onto columns, columns into a
    // free cell. A whole column onto an empty column is left out.
    void legalMoves(MoveList& out) const noexcept;
    std::vector<Move> legalMoves() const;

    std::optional<Move> tapMove(const Source& source) const noexcept;

    std::optional<Move> nextSafeAutoMove() const noexcept;
    // A copy advanced by safe moves until none is left; each move is handed to `moves` as it is made.
    template <class MoveSink>
    FreeCell autoPlaySafe(MoveSink&& moves) const {
        FreeCell copy = *this;
        copy.playSafeMoves(moves);
        return copy;
    }
    // The same on this position itself.
    template <class MoveSink>
    void playSafeMoves(MoveSink&& moves) {
        while (const auto move = nextSafeAutoMove()) {
            apply(*move);
            moves(*move);
        }
    }
    struct Advanced;
    Advanced autoPlaySafe() const;

    bool canAutoFinish() const noexcept;
    std::vector<Move> finishMoves() const;
    std::optional<Move> hint() const noexcept;

    std::optional<Move> stockMove() const noexcept { return std::nullopt; }
    std::optional<std::string> stockBlockedReason() const { return std::nullopt; }
    std::optional<std::string> hintText(const Move&) const { return std::nullopt; }
    std::vector<std::int64_t> cardIDs(const Move& move) const;

    // 64-bit FNV-1a over the sorted per-column hashes (each over its codes + 1),
    // the sorted free cells (+ 1001) and the foundation counts (+ 2001); the
    // order of columns and cells and the move count do not enter it.
    std::uint64_t stateHash() const noexcept;
    // The same hash in parts, for the solver: each column's own hash, and the
    // position hash given the hashes of its columns.
    using ColumnHashes = std::array<std::uint64_t, kColumns>;
    std::uint64_t columnHash(std::size_t k) const noexcept;
    ColumnHashes columnHashes() const noexcept;
    std::uint64_t stateHash(ColumnHashes columns) const noexcept;

    std::size_t hashValue() const noexcept;
    friend bool operator==(const FreeCell&, const FreeCell&) = default;

private:
    bool goesHome(std::uint8_t code) const noexcept;
    bool safeHome(std::uint8_t code) const noexcept;

    friend void to_json(nlohmann::json& out, const FreeCell& game);
    friend void from_json(const nlohmann::json& in, FreeCell& game);

    solitaire::Piles<52, kColumns> piles_;
    std::array<std::uint8_t, kCells> cells_{kEmptyCell, kEmptyCell, kEmptyCell, kEmptyCell};
    std::array<std::uint8_t, 4> found_{};
    std::int64_t moveCount_ = 0;
};

struct FreeCell::Advanced {
    FreeCell game;
    std::vector<Move> moves;
};

void to_json(nlohmann::json& out, const FreeCell& game);
void from_json(const nlohmann::json& in, FreeCell& game);
void to_json(nlohmann::json& out, const FreeCell::Move& move);
void from_json(const nlohmann::json& in, FreeCell::Move& move);
void to_json(nlohmann::json& out, FreeCell::Variant variant);
void from_json(const nlohmann::json& in, FreeCell::Variant& variant);

}  // namespace zv

template <>
struct std::hash<zv::FreeCell> {
    std::size_t operator()(const zv::FreeCell& game) const noexcept { return game.hashValue(); }
};
template <>
struct std::hash<zv::FreeCell::Move> {
    std::size_t operator()(const zv::FreeCell::Move& m) const noexcept {
        return zv::solitaire::hashInts({static_cast<std::int64_t>(m.kind), m.cell, m.from, m.count, m.to});
    }
};
template <>
struct std::hash<zv::FreeCell::Source> {
    std::size_t operator()(const zv::FreeCell::Source& s) const noexcept {
        return zv::solitaire::hashInts({static_cast<std::int64_t>(s.kind), s.pile, s.count, s.cell});
    }
};
