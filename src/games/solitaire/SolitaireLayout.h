#pragma once
// The board geometry of the solitaire games: where every card of a position
// lies on a board of a given size, the outlines of the empty piles, and the
// move a dragged source makes when it is let go at a point.
//
// Lengths are board points from the board's top-left corner, x to the right,
// y downwards; the point of a card or an outline is its centre. A layout is
// made from one position and one board size and answers only for that
// position. `dropMove` chooses a move by the point alone and never checks it:
// the game's `apply` refuses an illegal one.
//
// Every layout offers:
//   L(game, width, height)              the metrics for this position and board
//   cw, ch                              the card size, the same for every layout
//   places(game)                        the place of every card, sorted by card id
//   outlines(game)                      the outlines of the empty piles, in a fixed order
//   dropMove(source, x, y)              the move of a drop there, or nothing
//   slotX(slot), rowY(row)              the centre of a board column and of a row

#include "core/Card.h"
#include "games/solitaire/FreeCell.h"
#include "games/solitaire/Klondike.h"
#include "games/solitaire/Spider.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// Where and how one card is drawn. `hidden` cards lie wholly under others at
// the same point and are not drawn; `source` is what a tap on the card, or a
// drag that starts on it, picks up, and `group` the ids lifted with it (its
// own first, then the cards on it bottom to top; empty without a source).
template <class Source>
struct SolitairePlace {
    Card card;
    std::int64_t cardID = 0;
    double x = 0;
    double y = 0;
    std::int64_t z = 0;
    bool faceUp = false;
    bool hidden = false;
    std::optional<Source> source;
    std::vector<std::int64_t> group;
};

// The outline of a pile place, drawn under the cards at the size of a card.
struct SolitaireSlot {
    std::string id;
    double x = 0;
    double y = 0;
    std::string symbol;  // a symbol name, "" for none
    std::string text;    // a suit sign, "" for none
    bool red = false;
    bool isStock = false;  // a tap on it is a tap on the stock
};

class KlondikeLayout {
public:
    using Game = Klondike;
    using Place = SolitairePlace<Klondike::Source>;

    KlondikeLayout(const Klondike& game, double width, double height);

    double cw = 0, ch = 0, gap = 0, margin = 0, top = 0, tableauTop = 0, downStep = 0, upStep = 0;
    Klondike::Draw draw = Klondike::Draw::one;

    std::vector<Place> places(const Klondike& game) const;
    std::vector<SolitaireSlot> outlines(const Klondike& game) const;
    std::optional<Klondike::Move> dropMove(const Klondike::Source& source, double x, double y) const;

    // The centre of board column `slot`, and of row 0 (the top row) or 1 (the columns).
    double slotX(std::int64_t slot) const { return col(slot); }
    double rowY(std::int64_t row) const { return row == 0 ? top + ch / 2 : tableauTop + ch / 2; }

private:
    double col(std::int64_t i) const { return margin + static_cast<double>(i) * (cw + gap) + cw / 2; }
};

class FreeCellLayout {
public:
    using Game = FreeCell;
    using Place = SolitairePlace<FreeCell::Source>;

    FreeCellLayout(const FreeCell& game, double width, double height);

    double cw = 0, ch = 0, gap = 0, margin = 0, top = 0, tableauTop = 0, step = 0;

    std::vector<Place> places(const FreeCell& game) const;
    std::vector<SolitaireSlot> outlines(const FreeCell& game) const;
    std::optional<FreeCell::Move> dropMove(const FreeCell::Source& source, double x, double y) const;

    // The centre of board column `slot`, and of row 0 (the top row) or 1 (the columns).
    double slotX(std::int64_t slot) const { return col(slot); }
    double rowY(std::int64_t row) const { return row == 0 ? top + ch / 2 : tableauTop + ch / 2; }

private:
    double col(std::int64_t i) const { return margin + static_cast<double>(i) * (cw + gap) + cw / 2; }
};

class SpiderLayout {
public:
    using Game = Spider;
    using Place = SolitairePlace<Spider::Source>;

    SpiderLayout(const Spider& game, double width, double height);

    double cw = 0, ch = 0, gap = 0, margin = 0, top = 0, tableauTop = 0, downStep = 0, upStep = 0;

    std::vector<Place> places(const Spider& game) const;
    std::vector<SolitaireSlot> outlines(const Spider& game) const;
    std::optional<Spider::Move> dropMove(const Spider::Source& source, double x, double y) const;

    // The centre of board column `slot`, and of row 0 (the top row) or 1 (the columns).
    double slotX(std::int64_t slot) const { return col(slot); }
    double rowY(std::int64_t row) const { return row == 0 ? top + ch / 2 : tableauTop + ch / 2; }

private:
    double col(std::int64_t i) const { return margin + static_cast<double>(i) * (cw + gap) + cw / 2; }
};

}  // namespace zv
