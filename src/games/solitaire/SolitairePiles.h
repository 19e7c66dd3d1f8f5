#pragma once
// The piles of a solitaire position as a keyboard and a screen reader meet
// them: each pile with its cards, its spoken name ("Column 3, 5 cards, 7 of
// hearts on top"), the cursor that moves over piles and cards with the arrow
// keys, and the move that puts a picked-up card on a chosen pile.
//
// Piles come in reading order: the top row left to right (Klondike: the
// stock, the waste and the four foundations; FreeCell: the four free cells
// and the four foundations; Spider: the stock and the completed runs), then
// the columns left to right. A game always has the same piles in the same
// order, whatever its position; only their cards change.
//
// The cursor stands on one pile and, on a pile whose cards it may rest on,
// on one of its cards: any face-up card of a column (the cards under it lie
// on it), the top card of the waste, a foundation or a free cell. On the
// stock, the completed runs and an empty pile it stands on the pile itself.
// Left and Right go to the neighbouring pile of the same row and stop at its
// ends; Up and Down go to the card beneath or above in a column, and past the
// deepest reachable card of a column Up goes to the top-row pile above it,
// while Down from a top-row pile goes to the column below it. A cursor that
// arrives on a pile stands on its top card.

#include "core/Card.h"
#include "games/solitaire/FreeCell.h"
#include "games/solitaire/Klondike.h"
#include "games/solitaire/Spider.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv {

struct SolitairePile {
    enum class Kind : std::uint8_t { stock, waste, foundation, freeCell, column, runs };
    Kind kind = Kind::column;
    std::int32_t index = 0;  // within its kind, from 0 (a foundation's is its suit's raw value)
    std::int32_t row = 0;    // 0 the top row, 1 the columns
    std::int32_t slot = 0;   // the board column it lies in, from the left
    std::vector<std::int64_t> ids;  // the card ids, bottom first (the ids the layouts use)
    std::vector<Card> cards;        // the same cards
    std::int64_t faceDown = 0;      // the first `faceDown` cards lie face down
    std::int64_t runs = 0;          // the runs pile: completed runs, of `runsNeeded`
    std::int64_t runsNeeded = 0;

    // "stock", "waste", "f0"…"f3", "c0"…"c3", "p0"… or "runs": the outline id where there is one.
    std::string id() const;
    // Whether the cursor rests on this pile's cards (not on the stock or the runs).
    bool cursorOnCards() const noexcept { return kind != Kind::stock && kind != Kind::runs; }
    // The deepest card the cursor reaches, or −1 when it rests on the pile itself.
    std::int64_t firstReachable() const noexcept;
    // The top card's index, or −1 when the cursor rests on the pile itself.
    std::int64_t topReachable() const noexcept;
};

// The piles of a position, in the order above.
std::vector<SolitairePile> solitairePiles(const Klondike& game);
std::vector<SolitairePile> solitairePiles(const FreeCell& game);
std::vector<SolitairePile> solitairePiles(const Spider& game);

// The move that puts what `source` lifts onto `target`: nothing when no move
// of the game goes there (onto its own pile, a card home to another suit's
// foundation, several cards home or into a free cell, anything onto the
// stock, the waste or the runs). The move is not checked: the game's `apply`
// refuses an illegal one. A card sent into an empty free cell goes into the
// lowest-numbered empty one, as the game's own move does.
std::optional<Klondike::Move> pileMove(const Klondike& game, const Klondike::Source& source,
                                       const SolitairePile& target);
std::optional<FreeCell::Move> pileMove(const FreeCell& game, const FreeCell::Source& source,
                                       const SolitairePile& target);
std::optional<Spider::Move> pileMove(const Spider& game, const Spider::Source& source, const SolitairePile& target);

// ---- The cursor ------------------------------------------------------------------------

struct SolitaireCursor {
    std::int64_t pile = 0;
    std::int64_t card = -1;  // an index into the pile's cards, −1 the pile itself
    friend constexpr bool operator==(const SolitaireCursor&, const SolitaireCursor&) = default;
};

enum class CursorStep : std::uint8_t { left, right, up, down };

// Where the cursor stands on a fresh deal: the top card of the first column.
SolitaireCursor cursorHome(const std::vector<SolitairePile>& piles);
// The cursor on the pile at `index`, on its top card.
SolitaireCursor cursorOnPile(const std::vector<SolitairePile>& piles, std::int64_t index);
// The cursor made valid for the piles: a pile out of range goes home, a card
// the cursor may not rest on (gone, face down, under a waste's top) becomes the top card.
SolitaireCursor cursorSettled(const std::vector<SolitairePile>& piles, SolitaireCursor cursor);
// One arrow key; the cursor stays where it is at an edge.
SolitaireCursor cursorMoved(const std::vector<SolitairePile>& piles, SolitaireCursor cursor, CursorStep step);

// ---- Spoken texts (in the interface language) ------------------------------------------

// "Stock", "Waste", "Foundation 2", "Free cell 2", "Column 3", "Finished suits".
std::string pileTitle(const SolitairePile& pile);
// "Column 3, 5 cards, 7 of hearts on top", "Free cell 2, empty", "Stock, 12 cards",
// "Free cell 1, 9 of clubs", "Finished suits, 2 of 8".
std::string pileDescription(const SolitairePile& pile);
// What the cursor stands on: the pile's description on its top card or the
// pile itself, else the card and its pile ("9 of spades, Column 3").
std::string cursorDescription(const std::vector<SolitairePile>& piles, SolitaireCursor cursor);

}  // namespace zv
