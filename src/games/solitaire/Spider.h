#pragma once
// Spider, with one, two or four suits.
//
// The rules. Two decks' worth of cards, 104 in all: eight copies of the
// spades (one suit), four of the spades and the hearts (two suits) or two of
// each suit (four suits). Ten columns, numbered 0 to 9, are dealt 6 cards
// (columns 0 to 3) or 5 (columns 4 to 9), only the last face up; the other 50
// cards form the stock. Any card may be laid on a card one value higher,
// whatever its suit, and any card or run may start an empty column. A run
// that may be lifted as one is a sequence of face-up cards of one suit, each
// one value lower than the card beneath it. A deal turns ten cards from the
// stock, one onto each column, and is allowed only while no column is empty.
// When the top 13 cards of a column are a face-up King-to-Ace run of one suit,
// they leave the table as a completed run. When the last face-up card of a
// column leaves, the card beneath turns face up. The game is won with eight
// completed runs. Score: 500 − moves and deals made + 100 per completed run,
// never below 0.
//
// Helpers for play: a tap moves a run onto a card one higher of its own suit,
// else of any suit, else (unless the run is the whole column) into the
// lowest-numbered empty column. The hint scores the possible moves (same-suit
// landings and uncovered cards count for, empty columns and split runs
// against) and deals when nothing scores above 0. There is no auto-finish.
//
// Cards. A card is named by its uid, 0 to 103, in the order the deck is made:
// for each copy, for each suit of the variant (spades, hearts for two suits;
// clubs, diamonds, hearts, spades for four), the values 1 (Ace) to 13 (King).
// Copies with the same suit and value are different cards.
//
// JSON of a position: {"columns": 10 arrays of cards deepest first, "faceUp": 10
// integers, "stock": cards (the last dealt first), "done": arrays of 13 cards
// King first, "suits": 1, 2 or 4, "moveCount"}, a card being {"suit", "value",
// "uid"}. Reading requires every key and checks the shape: 10 columns and
// counts, face-up counts within their columns (at least 1 on a column that
// holds cards), a stock of a multiple of ten cards, at most eight completed
// runs each a King-to-Ace run of one suit, and every card of the variant's deck
// exactly once with the suit and value of its uid.
//
// JSON of a move: {"deal": {}} or {"move": {"from", "count", "to"}}; any other
// key, or none, or both, is "Invalid number of keys found, expected one.".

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

class Spider {
public:
    enum class Suits : std::uint8_t { one = 1, two = 2, four = 4 };
    using Variant = Suits;

    // One card. Cards are equal when their uids are; the hash is the uid's.
    struct SCard {
        std::uint8_t suit = 0;   // the raw value of Suit
        std::uint8_t value = 0;  // 1 (Ace) … 13 (King)
        std::uint8_t uid = 0;    // 0 … 103
        friend constexpr bool operator==(const SCard& a, const SCard& b) noexcept { return a.uid == b.uid; }
    };

    struct Move {
        enum class Kind : std::uint8_t { deal, move };
        Kind kind = Kind::deal;
        std::int32_t from = 0;
        std::int32_t count = 0;
        std::int32_t to = 0;

        static constexpr Move deal() noexcept { return {}; }
        static constexpr Move move(std::int32_t from, std::int32_t count, std::int32_t to) noexcept {
            return {Kind::move, from, count, to};
        }
        friend constexpr bool operator==(const Move&, const Move&) = default;
    };

    // The top `count` cards of column `pile`.
    struct Source {
        std::int32_t pile = 0;
        std::int32_t count = 0;
        static constexpr Source run(std::int32_t pile, std::int32_t count) noexcept { return {pile, count}; }
        friend constexpr bool operator==(const Source&, const Source&) = default;
    };

    // Moves of one position for the solver; none has more than 91.
    using MoveList = solitaire::FixedList<Move, 96>;

    static constexpr std::size_t kColumns = 10;
    static constexpr std::size_t kCards = 104;
    static constexpr CardGameKind kind = CardGameKind::spider;
    static constexpr bool hasScore = true;

    // --- The game type ---------------------------------------------------

    static std::vector<Suits> variants() { return {Suits::one, Suits::two, Suits::four}; }
    static Suits defaultVariant() noexcept { return Suits::one; }
    static std::string variantLabel(Suits suits);  // "1 suit", "2 suits", "4 suits", localised
    static std::string variantKey(Suits suits);    // "1", "2", "4"
    // The ordered 104-card deck of a variant (see the top of this file).
    static std::vector<SCard> deck(Suits suits);
    // The card with this uid in a variant's deck; uid below 104.
    static SCard cardOf(std::uint8_t uid, Suits suits) noexcept;
    // Lays out exactly the 104 cards of the variant's deck in the order given:
    // columns 0 to 3 take 6 cards, columns 4 to 9 take 5, the other 50 form the
    // stock (the last card dealt first). Anything else stops the program.
    static Spider deal(std::span<const SCard> cards, Suits suits);
    // A seed of 0 counts as 1: the deck shuffled with a SeededGenerator started at the seed.
    static Spider deal(std::uint64_t seed, Suits suits);
    static Spider dealSeeded(std::uint64_t seed, Suits suits) { return deal(seed, suits); }
    // Entry n (taken non-negative modulo the list's length) of the variant's winnable seeds.
    static std::uint64_t winnableSeed(Suits suits, std::int64_t n) noexcept;
    // SpiderSolver::solve with weight 2, its line only.
    static std::optional<std::vector<Move>> solve(const Spider& game, std::int64_t budget,
                                                  const SolverStop* stop = nullptr);
    static std::optional<Spider> decode(const nlohmann::json& value);

    // --- Reading the position -------------------------------------------

    std::span<const std::uint8_t> column(std::size_t i) const noexcept { return piles_.pile(i); }  // uids, deepest first
    std::int64_t faceUp(std::size_t i) const noexcept { return faceUp_[i]; }
    std::span<const std::uint8_t> stock() const noexcept { return piles_.pile(kStock); }  // uids, the top last
    std::span<const std::uint8_t> done() const noexcept { return piles_.pile(kDone); }    // runs of 13, King first
    std::int64_t completedRuns() const noexcept { return piles_.size(kDone) / 13; }
    SCard card(std::uint8_t uid) const noexcept { return cardOf(uid, suits_); }
    Suits suits() const noexcept { return suits_; }
    Suits variant() const noexcept { return suits_; }
    std::int64_t moveCount() const noexcept { return moveCount_; }
    std::int64_t score() const noexcept;
    bool isWon() const noexcept { return completedRuns() == 8; }

    // --- Rules -------------------------------------------------------------

    // The number of top cards of column i that may be lifted together.
    std::int64_t runLength(std::size_t i) const noexcept;
    bool isLegal(const Move& move) const noexcept;
    bool apply(const Move& move) noexcept;
    std::optional<Move> tapMove(const Source& source) const noexcept;
    std::vector<Move> hintCandidates() const;
    std::int64_t moveScore(const Move& move) const noexcept;
    std::optional<Move> hint() const;

    bool canAutoFinish() const noexcept { return false; }
    std::vector<Move> finishMoves() const { return {}; }
    std::optional<Move> stockMove() const noexcept;
    std::optional<std::string> stockBlockedReason() const;
    std::optional<std::string> hintText(const Move& move) const;
    // The uids, sorted, of the run a move lifts and the top card it lands on;
    // for a deal the stock's top card.
    std::vector<std::int64_t> cardIDs(const Move& move) const;

    // --- For the solver ----------------------------------------------------

    // The moves the solver tries: whole movable runs onto a card one higher of
    // any suit or into an empty column (not a whole column), parts of runs only
    // onto a card of their own suit; then the deal when it is allowed.
    void searchMoves(MoveList& out) const noexcept;
    std::vector<Move> searchMoves() const;
    // 64-bit FNV-1a over the sorted column hashes (face-up count + 501, then each
    // card as suit × 13 + value + 1), the stock's size + 901 and the completed
    // runs + 1001. Column order, uids, the variant and the move count do not enter it.
    std::uint64_t stateKey() const noexcept;
    // The same key in parts, for the solver: each column's own hash, and the
    // position key given the hashes of its columns.
    using ColumnKeys = std::array<std::uint64_t, kColumns>;
    std::uint64_t columnKey(std::size_t i) const noexcept;
    ColumnKeys columnKeys() const noexcept;
    std::uint64_t stateKey(ColumnKeys columns) const noexcept;
    // 6 per face-down card − 8 per empty column + 3 per neighbouring pair that is
    // not same suit and one lower + 10 per row in the stock − 40 per completed run.
    std::int64_t heuristic() const noexcept;

    std::size_t hashValue() const noexcept;
    friend bool operator==(const Spider&, const Spider&) = default;

private:
    static constexpr std::size_t kStock = 10;
    static constexpr std::size_t kDone = 11;

    std::uint8_t valueOf(std::uint8_t uid) const noexcept;
    std::uint8_t suitOf(std::uint8_t uid) const noexcept;
    bool hasEmptyColumn() const noexcept;
    void collectCompletedRuns(std::size_t i) noexcept;
    void turnUpTop(std::size_t i) noexcept;

    friend void to_json(nlohmann::json& out, const Spider& game);
    friend void from_json(const nlohmann::json& in, Spider& game);

    solitaire::Piles<kCards, 12> piles_;  // columns 0…9, the stock, the completed runs
    std::array<std::uint8_t, kColumns> faceUp_{};
    Suits suits_ = Suits::one;
    std::int64_t moveCount_ = 0;
};

void to_json(nlohmann::json& out, const Spider& game);
void from_json(const nlohmann::json& in, Spider& game);
void to_json(nlohmann::json& out, const Spider::SCard& card);
void from_json(const nlohmann::json& in, Spider::SCard& card);
void to_json(nlohmann::json& out, const Spider::Move& move);
void from_json(const nlohmann::json& in, Spider::Move& move);
void to_json(nlohmann::json& out, Spider::Suits suits);
void from_json(const nlohmann::json& in, Spider::Suits& suits);

}  // namespace zv

template <>
struct std::hash<zv::Spider> {
    std::size_t operator()(const zv::Spider& game) const noexcept { return game.hashValue(); }
};
template <>
struct std::hash<zv::Spider::SCard> {
    std::size_t operator()(const zv::Spider::SCard& card) const noexcept { return std::hash<std::uint8_t>{}(card.uid); }
};
template <>
struct std::hash<zv::Spider::Move> {
    std::size_t operator()(const zv::Spider::Move& m) const noexcept {
        if (m.kind == zv::Spider::Move::Kind::deal) return zv::solitaire::hashInts({0});
        return zv::solitaire::hashInts({1, m.from, m.count, m.to});
    }
};
template <>
struct std::hash<zv::Spider::Source> {
    std::size_t operator()(const zv::Spider::Source& s) const noexcept {
        return zv::solitaire::hashInts({s.pile, s.count});
    }
};
