#pragma once
// Klondike, in the variants draw one and draw three.
//
// The rules. One deck of 52 cards. Seven columns, numbered 0 to 6 from the
// left, are dealt with 1 to 7 cards, only the last card of each face up; the
// other 24 cards form the face-down stock. Every rule reads the Ace as 1: in
// a column a card may be laid on a card of the other colour and exactly one
// rank higher (so an Ace may go on a Two), and only a King may start an empty
// column. The four foundations, one per suit, are built up from Ace to King;
// a card goes home when its rank is one more than its foundation's count.
// The face-up part of a column is always such a run, and any part of it that
// ends at the top may be moved as a whole. When the last face-up card of a
// column leaves, the card beneath turns face up.
//
// A draw turns one card (draw one) or three (draw three, or all that are left
// if fewer) from the stock onto the waste, one at a time, so the last turned
// lies on top; only the waste's top card plays. With the stock empty a draw
// turns the whole waste back over into the stock (a recycle, without limit).
// A foundation's top card may be played back down onto a column. The game is
// won when all 52 cards are home.
//
// Score: +5 for a card from the waste to a column and for each card turned
// face up in a column, +10 for a card played home, −15 for a card taken back
// down from a foundation, −100 (draw one) or −20 (draw three) for a recycle;
// the two penalties stop at 0. Every applied move counts, draws and recycles
// included.
//
// Helpers for play: a tap plays a card home when it can go there, else onto
// the lowest-numbered column that takes it (columns holding cards before
// empty ones); a card is safe to send home when it is an Ace or a Two, or both
// foundations of the other colour hold at least its rank − 1 cards. When the
// stock and the waste are empty and every card in the columns is face up,
// the rest plays home without a decision (auto-finish).
//
// Inside, cards are one-byte codes: suit × 13 + rank − 1 with the Ace as rank
// 1 (clubs 0…12, diamonds 13…25, hearts 26…38, spades 39…51). Outside, cards
// are `Card` values (Ace = rank 14) and a card is named by its `Card::id()`.
//
// JSON of a position: {"tableau": 7 arrays of cards bottom first, "faceUp": 7
// integers, "found": 4 integers (clubs…spades), "stock": cards bottom first,
// "waste": cards bottom first, "draw": 1 or 3, "score", "moveCount",
// "recycles"}. Reading requires every key and checks the shape: 7 columns and
// counts, face-up counts within their columns (at least 1 on a column that
// holds cards), foundation counts 0…13, and every card of the deck exactly
// once (the foundations holding their Ace-up cards).
//
// JSON of a move: one key naming the case, its payload an object:
// {"draw": {}}, {"wasteToTableau": {"_0": column}}, {"wasteToFoundation": {}},
// {"tableauToFoundation": {"_0": column}}, {"tableauToTableau": {"from", "count",
// "to"}}, {"foundationToTableau": {"suit", "to"}}. Other keys are ignored; no
// case key or several is "Invalid number of keys found, expected one.".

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
#include <vector>

namespace zv {

class Klondike {
public:
    enum class Draw : std::uint8_t { one = 1, three = 3 };
    using Variant = Draw;

    struct Move {
        enum class Kind : std::uint8_t {
            draw,
            wasteToTableau,
            wasteToFoundation,
            tableauToFoundation,
            tableauToTableau,
            foundationToTableau,
        };
        Kind kind = Kind::draw;
        Suit suit = Suit::clubs;  // foundationToTableau
        std::int32_t from = 0;    // tableauToFoundation (its column), tableauToTableau
        std::int32_t count = 0;   // tableauToTableau
        std::int32_t to = 0;      // wasteToTableau, tableauToTableau, foundationToTableau

        static constexpr Move draw() noexcept { return {}; }
        static constexpr Move wasteToTableau(std::int32_t to) noexcept {
            return {Kind::wasteToTableau, Suit::clubs, 0, 0, to};
        }
        static constexpr Move wasteToFoundation() noexcept { return {Kind::wasteToFoundation, Suit::clubs, 0, 0, 0}; }
        static constexpr Move tableauToFoundation(std::int32_t pile) noexcept {
            return {Kind::tableauToFoundation, Suit::clubs, pile, 0, 0};
        }
        static constexpr Move tableauToTableau(std::int32_t from, std::int32_t count, std::int32_t to) noexcept {
            return {Kind::tableauToTableau, Suit::clubs, from, count, to};
        }
        static constexpr Move foundationToTableau(Suit suit, std::int32_t to) noexcept {
            return {Kind::foundationToTableau, suit, 0, 0, to};
        }
        friend constexpr bool operator==(const Move&, const Move&) = default;
    };

    // Where a tap or a drag starts: the waste's top card, the last `count`
    // cards of column `pile`, or the top card of a suit's foundation.
    struct Source {
        enum class Kind : std::uint8_t { waste, tableau, foundation };
        Kind kind = Kind::waste;
        Suit suit = Suit::clubs;  // foundation
        std::int32_t pile = 0;    // tableau
        std::int32_t count = 0;   // tableau

        static constexpr Source waste() noexcept { return {}; }
        static constexpr Source tableau(std::int32_t pile, std::int32_t count) noexcept {
            return {Kind::tableau, Suit::clubs, pile, count};
        }
        static constexpr Source foundation(Suit suit) noexcept { return {Kind::foundation, suit, 0, 0}; }
        friend constexpr bool operator==(const Source&, const Source&) = default;
    };

    // Moves of one position; no position has more than 44 legal moves.
    using MoveList = solitaire::FixedList<Move, 64>;

    static constexpr std::size_t kColumns = 7;
    static constexpr CardGameKind kind = CardGameKind::solitaire;
    static constexpr bool hasScore = true;

    // --- The game type ---------------------------------------------------

    static std::vector<Draw> variants() { return {Draw::one, Draw::three}; }
    static Draw defaultVariant() noexcept { return Draw::one; }
    static std::string variantLabel(Draw draw);               // "Draw 1", "Draw 3", localised
    static std::string variantKey(Draw draw);                 // "1", "3"
    // A seed of 0 counts as 1: the standard deck shuffled with a SeededGenerator
    // started at the seed, then laid out by deal(cards, draw).
    static Klondike deal(std::uint64_t seed, Draw draw);
    static Klondike dealSeeded(std::uint64_t seed, Draw draw) { return deal(seed, draw); }
    // Column c takes the next c + 1 cards, its last face up; the other 24 form the
    // stock, the 29th card on top (turned first) and the 52nd at the bottom.
    // Anything but 52 distinct ordinary cards stops the program.
    static Klondike deal(std::span<const Card> cards, Draw draw);
    // Entry n mod 1000 (taken non-negative) of the built-in list of winnable seeds.
    static std::uint64_t winnableSeed(Draw draw, std::int64_t n) noexcept;
    // KlondikeSolver::solve's line.
    static std::optional<std::vector<Move>> solve(const Klondike& game, std::int64_t budget,
                                                  const SolverStop* stop = nullptr);
    // A stored position, checked as described above; nothing when it is unreadable.
    static std::optional<Klondike> decode(const nlohmann::json& value);

    // --- Reading the position -------------------------------------------

    std::vector<Card> tableau(std::size_t column) const;  // bottom card first; column 0…6
    std::int64_t faceUp(std::size_t column) const noexcept { return faceUp_[column]; }
    std::int64_t found(Suit suit) const noexcept { return found_[suitRaw(suit)]; }
    std::vector<Card> stock() const;  // bottom first, the last card on top
    std::vector<Card> waste() const;  // bottom first, the last card on top
    Draw draw() const noexcept { return draw_; }
    Draw variant() const noexcept { return draw_; }
    std::int64_t score() const noexcept { return score_; }
    std::int64_t moveCount() const noexcept { return moveCount_; }
    std::int64_t recycles() const noexcept { return recycles_; }
    bool isWon() const noexcept;

    // The top card of a foundation holding n cards (1…13) of a suit.
    static Card foundationCard(std::int64_t n, Suit suit) noexcept { return solitaire::solitaireCard(n, suit); }

    // --- Rules -------------------------------------------------------------

    bool canStack(const Card& card, std::int64_t column) const noexcept;
    bool isLegal(const Move& move) const noexcept;
    // Applies a legal move and answers true; an illegal one changes nothing.
    bool apply(const Move& move) noexcept;

    // The legal moves in their fixed order: the waste home, the waste onto
    // columns 0…6, then for each column its top card home and its runs (short
    // first) onto the other columns, then the draw. Moves from a foundation
    // back down are never candidates, nor a King that is a whole column moving
    // to an empty one.
    void candidateMoves(MoveList& out) const noexcept;
    std::vector<Move> candidateMoves() const;

    std::optional<Move> tapMove(const Source& source) const noexcept;
    // The lowest-numbered column other than `excluded` on which the card may be
    // laid, columns holding cards first.
    std::optional<std::int32_t> columnFor(const Card& card, std::optional<std::int32_t> excluded) const noexcept;

    bool isSafeHome(const Card& card) const noexcept;
    // The waste's top card when it is safe home, else the lowest column whose top is.
    std::optional<Move> safeMove() const noexcept;

    bool canAutoFinish() const noexcept;
    std::vector<Move> finishMoves() const;
    std::optional<Move> hint() const noexcept;

    std::optional<Move> stockMove() const noexcept;
    std::optional<std::string> stockBlockedReason() const { return std::nullopt; }
    std::optional<std::string> hintText(const Move& move) const;
    // Card ids, sorted and without repeats, of the cards a move lifts and the card
    // it lands on (an empty pile adds nothing).
    std::vector<std::int64_t> cardIDs(const Move& move) const;

    // --- For the solver ----------------------------------------------------

    // 64-bit FNV-1a over the columns (face-up count + 101, each card's id + 1, then
    // 100), the foundations (count + 201), 99 and the stock's ids + 1, 98 and the
    // waste's ids + 1. Draw mode, score and counters are not part of it.
    std::uint64_t stateKey() const noexcept;
    // Trial order of the solver: lower first.
    int movePriority(const Move& move) const noexcept;
    // The candidate moves sorted by priority, equal priorities in candidate order.
    void orderedMoves(MoveList& out) const noexcept;
    std::vector<Move> orderedMoves() const;

    std::size_t hashValue() const noexcept;
    friend bool operator==(const Klondike&, const Klondike&) = default;

    // Card codes (see the top of this file).
    static Card cardOf(std::uint8_t code) noexcept;
    static std::optional<std::uint8_t> codeOf(const Card& card) noexcept;

private:
    static constexpr std::size_t kStock = 7;
    static constexpr std::size_t kWaste = 8;

    bool goesHome(std::uint8_t code) const noexcept;
    bool canStackCode(std::uint8_t code, std::size_t column) const noexcept;
    bool safeHome(std::uint8_t code) const noexcept;
    void turnOverTop(std::size_t column) noexcept;
    void addScore(std::int64_t points) noexcept;
    std::optional<std::int32_t> columnForCode(std::uint8_t code, std::int64_t excluded) const noexcept;
    std::vector<Card> cardsOf(std::size_t pile) const;

    friend void to_json(nlohmann::json& out, const Klondike& game);
    friend void from_json(const nlohmann::json& in, Klondike& game);

    solitaire::Piles<52, 9> piles_;  // columns 0…6, then the stock and the waste
    std::array<std::uint8_t, kColumns> faceUp_{};
    std::array<std::uint8_t, 4> found_{};
    Draw draw_ = Draw::one;
    std::int64_t score_ = 0;
    std::int64_t moveCount_ = 0;
    std::int64_t recycles_ = 0;
};

// JSON as described at the top; reading throws json::DecodeError on anything
// unreadable, including a position that fails the checks.
void to_json(nlohmann::json& out, const Klondike& game);
void from_json(const nlohmann::json& in, Klondike& game);
void to_json(nlohmann::json& out, const Klondike::Move& move);
void from_json(const nlohmann::json& in, Klondike::Move& move);
void to_json(nlohmann::json& out, Klondike::Draw draw);
void from_json(const nlohmann::json& in, Klondike::Draw& draw);

}  // namespace zv

template <>
struct std::hash<zv::Klondike> {
    std::size_t operator()(const zv::Klondike& game) const noexcept { return game.hashValue(); }
};
template <>
struct std::hash<zv::Klondike::Move> {
    std::size_t operator()(const zv::Klondike::Move& m) const noexcept {
        return zv::solitaire::hashInts({static_cast<std::int64_t>(m.kind), zv::suitRaw(m.suit), m.from, m.count, m.to});
    }
};
template <>
struct std::hash<zv::Klondike::Source> {
    std::size_t operator()(const zv::Klondike::Source& s) const noexcept {
        return zv::solitaire::hashInts({static_cast<std::int64_t>(s.kind), zv::suitRaw(s.suit), s.pile, s.count});
    }
};
