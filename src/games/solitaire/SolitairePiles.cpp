/*
 * Turns a Klondike, FreeCell or Spider position into a flat list of piles in one common shape, so
 * that cursor movement, move building and spoken text can work without a separate copy per game.
 * `solitairePiles` builds the list, with the top row (row 0) first and the columns (row 1) after
 * it. A cursor is a position in that list plus a card index within the pile, and the cursor
 * functions first bring it into range for the list they are given. `pileMove` turns a picked-up
 * source and a target pile into a move of the game, or nothing. Nothing here changes a game or
 * keeps state between calls, so a list describes the position it was built from and must be
 * rebuilt after a move.
 */
#include "games/solitaire/SolitairePiles.h"

#include "platform/base/Text.h"

#include <array>
#include <cstdlib>
#include <limits>

namespace zv {

namespace {

// The order in which the foundations enter the list. Their `index` and `slot` come from `suitRaw`
// instead, so a foundation is matched to a suit by `index`, not by its place in the list.
constexpr std::array<Suit, 4> kSuits{Suit::clubs, Suit::diamonds, Suit::hearts, Suit::spades};

// The card lists start empty; face-down counts and run counts keep their defaults unless the
// caller sets them afterwards.
SolitairePile pileOf(SolitairePile::Kind kind, std::int32_t index, std::int32_t row, std::int32_t slot) {
    SolitairePile pile;
    pile.kind = kind;
    pile.index = index;
    pile.row = row;
    pile.slot = slot;
    return pile;
}

// Keeps `ids` and `cards` parallel. The reachable range is worked out from the size of `ids` and
// then used to index `cards`, so a card must not be added to one without the other.
void addCard(SolitairePile& pile, std::int64_t id, const Card& card) {
    pile.ids.push_back(id);
    pile.cards.push_back(card);
}

void addCards(SolitairePile& pile, const std::vector<Card>& cards) {
    for (const Card& card : cards) addCard(pile, card.id(), card);
}

std::optional<Card> topCard(const std::vector<Card>& cards) {
    if (cards.empty()) return std::nullopt;
    return cards.back();
}

// The pile of `row` whose slot is nearest to `slot`, the lower slot on a tie.
std::optional<std::int64_t> nearestInRow(const std::vector<SolitairePile>& piles, std::int32_t row, std::int32_t slot) {
    // Holds a position in `piles`, not a slot, and stays empty when the row has no piles; that is
    // how a step down from the columns finds nothing.
    std::optional<std::int64_t> best;
    std::int32_t bestDistance = std::numeric_limits<std::int32_t>::max();
    std::int32_t bestSlot = 0;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        if (piles[i].row != row) continue;
        const std::int32_t distance = std::abs(piles[i].slot - slot);
        // Slots in a row may have gaps, so ties do occur: Spider's top row uses slots 0 and 2, and
        // from column slot 1 both are at distance 1, so slot 0, the stock, wins. From slot 5 the
        // distances are 5 and 3, and the runs win.
        if (distance < bestDistance || (distance == bestDistance && piles[i].slot < bestSlot)) {
            best = static_cast<std::int64_t>(i);
            bestDistance = distance;
            bestSlot = piles[i].slot;
        }
    }
    return best;
}

// The neighbour in the same row, to the left (−1) or the right (+1).
std::optional<std::int64_t> neighbour(const std::vector<SolitairePile>& piles, const SolitairePile& from, int side) {
    // Stays empty at the end of a row, so the cursor stops there and does not wrap round.
    std::optional<std::int64_t> best;
    std::int32_t bestSlot = 0;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        const SolitairePile& p = piles[i];
        if (p.row != from.row) continue;
        const bool beyond = side < 0 ? p.slot < from.slot : p.slot > from.slot;
        if (!beyond) continue;
        // Among the piles beyond `from`, keeps the closest: the highest slot to the left or the
        // lowest to the right. Gaps are stepped over, so in Spider a step right from slot 0
        // reaches slot 2.
        if (!best || (side < 0 ? p.slot > bestSlot : p.slot < bestSlot)) {
            best = static_cast<std::int64_t>(i);
            bestSlot = p.slot;
        }
    }
    return best;
}

std::string countText(std::size_t count) {
    return trPlural("%n cards", "1 card", static_cast<std::int64_t>(count));
}

}  // namespace

// ---- Piles ------------------------------------------------------------------------------

std::string SolitairePile::id() const {
    // Piles that occur once have a fixed name; the others add the zero-based `index`, so the third
    // column is "p2" although it is spoken as "Column 3".
    switch (kind) {
        case Kind::stock: return "stock";
        case Kind::waste: return "waste";
        case Kind::foundation: return "f" + std::to_string(index);
        case Kind::freeCell: return "c" + std::to_string(index);
        case Kind::column: return "p" + std::to_string(index);
        case Kind::runs: return "runs";
    }
    return {};
}

// Index of the lowest card the cursor may stand on, or -1 if there is none. In a column that is
// the first face-up card: with 5 cards and 3 face down it is index 3. A column whose cards are all
// face down gives -1. Other piles offer just their top card, so there the first and the top
// reachable index are equal.
std::int64_t SolitairePile::firstReachable() const noexcept {
    const auto size = static_cast<std::int64_t>(ids.size());
    if (!cursorOnCards() || size == 0) return -1;
    if (kind == Kind::column) return faceDown < size ? faceDown : -1;
    return size - 1;
}

// Shares the -1 case with `firstReachable`, so both are -1 together and otherwise first <= top.
std::int64_t SolitairePile::topReachable() const noexcept {
    if (firstReachable() < 0) return -1;
    return static_cast<std::int64_t>(ids.size()) - 1;
}

// Empty piles are added too, so the list has the same length and order for every position, and a
// cursor's pile index still means the same pile after a move.
std::vector<SolitairePile> solitairePiles(const Klondike& game) {
    using Kind = SolitairePile::Kind;
    std::vector<SolitairePile> out;
    out.reserve(6 + Klondike::kColumns);
    SolitairePile stock = pileOf(Kind::stock, 0, 0, 0);
    addCards(stock, game.stock());
    // The whole stock counts as face down.
    stock.faceDown = static_cast<std::int64_t>(stock.ids.size());
    out.push_back(std::move(stock));
    SolitairePile waste = pileOf(Kind::waste, 0, 0, 1);
    addCards(waste, game.waste());
    out.push_back(std::move(waste));
    for (const Suit suit : kSuits) {
        // Slots from 3 up leave slot 2 of the top row without a pile, next to the waste at slot 1.
        SolitairePile home = pileOf(Kind::foundation, suitRaw(suit), 0, 3 + suitRaw(suit));
        // A foundation is given as a count, so its cards are rebuilt from 1 up to that count; a
        // count of 0 leaves the pile empty.
        for (std::int64_t n = 1; n <= game.found(suit); ++n) {
            const Card card = Klondike::foundationCard(n, suit);
            addCard(home, card.id(), card);
        }
        out.push_back(std::move(home));
    }
    for (std::size_t i = 0; i < Klondike::kColumns; ++i) {
        SolitairePile column = pileOf(Kind::column, static_cast<std::int32_t>(i), 1, static_cast<std::int32_t>(i));
        addCards(column, game.tableau(i));
        // Cards run from bottom to top, so the face-down count is also the index of the first
        // face-up card: 7 cards with 2 face up give 5.
        column.faceDown = static_cast<std::int64_t>(column.ids.size()) - game.faceUp(i);
        out.push_back(std::move(column));
    }
    return out;
}

// Cells take the slots from 0 and foundations those from 4, both in row 0. An empty cell still
// becomes a pile, as it can be the target of a move.
std::vector<SolitairePile> solitairePiles(const FreeCell& game) {
    using Kind = SolitairePile::Kind;
    std::vector<SolitairePile> out;
    out.reserve(FreeCell::kCells + 4 + FreeCell::kColumns);
    for (std::size_t c = 0; c < FreeCell::kCells; ++c) {
        SolitairePile cell = pileOf(Kind::freeCell, static_cast<std::int32_t>(c), 0, static_cast<std::int32_t>(c));
        // The empty marker is not a card code and must be tested before `cardOf`.
        if (game.cell(c) != FreeCell::kEmptyCell) {
            const Card card = FreeCell::cardOf(game.cell(c));
            addCard(cell, card.id(), card);
        }
        out.push_back(std::move(cell));
    }
    for (const Suit suit : kSuits) {
        SolitairePile home = pileOf(Kind::foundation, suitRaw(suit), 0, 4 + suitRaw(suit));
        for (std::int64_t n = 1; n <= game.found(suit); ++n) {
            const Card card = solitaire::solitaireCard(n, suit);
            addCard(home, card.id(), card);
        }
        out.push_back(std::move(home));
    }
    for (std::size_t k = 0; k < FreeCell::kColumns; ++k) {
        SolitairePile column = pileOf(Kind::column, static_cast<std::int32_t>(k), 1, static_cast<std::int32_t>(k));
        for (const std::uint8_t code : game.column(k)) {
            const Card card = FreeCell::cardOf(code);
            addCard(column, card.id(), card);
        }
        out.push_back(std::move(column));
    }
    return out;
}

// Card ids here are the game's uids, not `card.id()`: Spider holds several copies of the same
// card, and copies of equal value and suit would otherwise share one id.
std::vector<SolitairePile> solitairePiles(const Spider& game) {
    using Kind = SolitairePile::Kind;
    const auto cardFor = [&game](std::uint8_t uid) {
        const Spider::SCard c = game.card(uid);
        return solitaire::solitaireCard(c.value, static_cast<Suit>(c.suit));
    };
    std::vector<SolitairePile> out;
    out.reserve(2 + Spider::kColumns);
    SolitairePile stock = pileOf(Kind::stock, 0, 0, 0);
    for (const std::uint8_t uid : game.stock()) addCard(stock, uid, cardFor(uid));
    stock.faceDown = static_cast<std::int64_t>(stock.ids.size());
    out.push_back(std::move(stock));
    SolitairePile runs = pileOf(Kind::runs, 0, 0, 2);
    for (const std::uint8_t uid : game.done()) addCard(runs, uid, cardFor(uid));
    // The runs pile carries its progress as numbers of its own, which `pileDescription` speaks in
    // place of a card count.
    runs.runs = game.completedRuns();
    runs.runsNeeded = 8;
    out.push_back(std::move(runs));
    for (std::size_t j = 0; j < Spider::kColumns; ++j) {
        SolitairePile column = pileOf(Kind::column, static_cast<std::int32_t>(j), 1, static_cast<std::int32_t>(j));
        for (const std::uint8_t uid : game.column(j)) addCard(column, uid, cardFor(uid));
        column.faceDown = static_cast<std::int64_t>(column.ids.size()) - game.faceUp(j);
        out.push_back(std::move(column));
    }
    return out;
}

// ---- Moves onto a pile ---------------------------------------------------------------------

std::optional<Klondike::Move> pileMove(const Klondike& game, const Klondike::Source& source,
                                       const SolitairePile& target) {
    using Kind = Klondike::Source::Kind;
    using Move = Klondike::Move;
    // Whether the cards fit by rank and colour is not tested in this function; it settles which
    // move is meant.
    if (target.kind == SolitairePile::Kind::column) {
        const std::int32_t to = target.index;
        switch (source.kind) {
            case Kind::waste: return Move::wasteToTableau(to);
            case Kind::foundation: return Move::foundationToTableau(source.suit, to);
            case Kind::tableau:
                // Dropping cards back on their own column is no move.
                if (source.pile == to) return std::nullopt;
                return Move::tableauToTableau(source.pile, source.count, to);
        }
        return std::nullopt;
    }
    if (target.kind != SolitairePile::Kind::foundation) return std::nullopt;
    std::optional<Card> card;
    switch (source.kind) {
        case Kind::waste: card = topCard(game.waste()); break;
        case Kind::tableau:
            // Foundations take one card at a time. The range test must come before the cast, which
            // would turn a negative pile into a huge index.
            if (source.count != 1 || source.pile < 0 || source.pile >= static_cast<std::int32_t>(Klondike::kColumns))
                return std::nullopt;
            card = topCard(game.tableau(static_cast<std::size_t>(source.pile)));
            break;
        case Kind::foundation: return std::nullopt;
    }
    // The foundation moves below do not name a suit, so the target has to be compared here.
    // Without this, a heart aimed at the clubs foundation would yield the same move as one aimed
    // at the hearts. An empty source pile also ends here, as it leaves `card` unset.
    if (!card || suitRaw(card->suit) != target.index) return std::nullopt;
    if (source.kind == Kind::waste) return Move::wasteToFoundation();
    return Move::tableauToFoundation(source.pile);
}

std::optional<FreeCell::Move> pileMove(const FreeCell& game, const FreeCell::Source& source,
                                       const SolitairePile& target) {
    using Kind = FreeCell::Source::Kind;
    using Move = FreeCell::Move;
    const bool fromCell = source.kind == Kind::cell;
    switch (target.kind) {
        case SolitairePile::Kind::column:
            if (fromCell) return Move::cellToColumn(source.cell, target.index);
            if (source.pile == target.index) return std::nullopt;
            return Move::columnToColumn(source.pile, source.count, target.index);
        case SolitairePile::Kind::freeCell:
            // A cell holds one card, so the source must be a single column card and the cell must
            // be free. Moving from cell to cell gives nothing.
            if (fromCell || source.count != 1 || !target.ids.empty()) return std::nullopt;
            return Move::toCell(source.pile);
        case SolitairePile::Kind::foundation: {
            std::optional<Card> card;
            if (fromCell) {
                if (source.cell < 0 || source.cell >= static_cast<std::int32_t>(FreeCell::kCells)) return std::nullopt;
                const std::uint8_t code = game.cell(static_cast<std::size_t>(source.cell));
                // An empty source cell leaves `card` unset and is turned away by the suit test
                // below.
                if (code != FreeCell::kEmptyCell) card = FreeCell::cardOf(code);
            } else {
                if (source.count != 1 || source.pile < 0 || source.pile >= static_cast<std::int32_t>(FreeCell::kColumns))
                    return std::nullopt;
                const auto column = game.column(static_cast<std::size_t>(source.pile));
                if (!column.empty()) card = FreeCell::cardOf(column.back());
            }
            // As in Klondike, the move names the source but not the suit, so a foundation of
            // another suit must be refused here.
            if (!card || suitRaw(card->suit) != target.index) return std::nullopt;
            if (fromCell) return Move::cellToFoundation(source.cell);
            return Move::columnToFoundation(source.pile);
        }
        default: return std::nullopt;
    }
}

// The position is not needed: a column is the one kind of target, and the source already names its
// pile and card count. The stock and the runs yield nothing.
std::optional<Spider::Move> pileMove(const Spider&, const Spider::Source& source, const SolitairePile& target) {
    if (target.kind != SolitairePile::Kind::column || target.index == source.pile) return std::nullopt;
    return Spider::Move::move(source.pile, source.count, target.index);
}

// ---- The cursor ------------------------------------------------------------------------

SolitaireCursor cursorOnPile(const std::vector<SolitairePile>& piles, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(piles.size())) return cursorHome(piles);
    return {index, piles[static_cast<std::size_t>(index)].topReachable()};
}

// Starts on the first column, which is position 6 in Klondike's list and 2 in Spider's. For an
// empty list it returns pile 0, which does not exist, so callers must test for an empty list
// before indexing.
SolitaireCursor cursorHome(const std::vector<SolitairePile>& piles) {
    for (std::size_t i = 0; i < piles.size(); ++i)
        if (piles[i].kind == SolitairePile::Kind::column) return {static_cast<std::int64_t>(i), piles[i].topReachable()};
    return {0, piles.empty() ? -1 : piles.front().topReachable()};
}

// Makes a cursor from an earlier position valid for this one. An unknown pile sends it home; a
// card outside the reachable range moves to the top. If a column shrinks from 5 cards to 3, card 4
// becomes card 2.
SolitaireCursor cursorSettled(const std::vector<SolitairePile>& piles, SolitaireCursor cursor) {
    if (cursor.pile < 0 || cursor.pile >= static_cast<std::int64_t>(piles.size())) return cursorHome(piles);
    const SolitairePile& pile = piles[static_cast<std::size_t>(cursor.pile)];
    const std::int64_t first = pile.firstReachable();
    const std::int64_t top = pile.topReachable();
    if (top < 0 || cursor.card < first || cursor.card > top) cursor.card = top;
    return cursor;
}

// Up and down first walk through the reachable cards of a column and change rows at its ends; left
// and right change piles at once. With cards 3 and 4 reachable, up goes from 4 to 3 and then to
// the top row. Settling first makes the indexing below valid.
SolitaireCursor cursorMoved(const std::vector<SolitairePile>& piles, SolitaireCursor cursor, CursorStep step) {
    cursor = cursorSettled(piles, cursor);
    if (piles.empty()) return cursor;
    const SolitairePile& pile = piles[static_cast<std::size_t>(cursor.pile)];
    std::optional<std::int64_t> next;
    switch (step) {
        case CursorStep::left: next = neighbour(piles, pile, -1); break;
        case CursorStep::right: next = neighbour(piles, pile, +1); break;
        case CursorStep::up:
            // Lower indices lie higher on the board, so up means card - 1. An empty pile has -1 on
            // both sides and falls through to the row change.
            if (cursor.card > pile.firstReachable()) return {cursor.pile, cursor.card - 1};
            if (pile.row > 0) next = nearestInRow(piles, pile.row - 1, pile.slot);
            break;
        case CursorStep::down:
            if (cursor.card >= 0 && cursor.card < pile.topReachable()) return {cursor.pile, cursor.card + 1};
            next = nearestInRow(piles, pile.row + 1, pile.slot);
            break;
    }
    if (!next) return cursor;
    // The depth within the old pile is not carried over: the cursor arrives on the new pile's top
    // card.
    return cursorOnPile(piles, *next);
}

// ---- Spoken texts ------------------------------------------------------------------------

std::string pileTitle(const SolitairePile& pile) {
    // Spoken numbers start at 1, while `index` starts at 0.
    const std::string number = std::to_string(pile.index + 1);
    switch (pile.kind) {
        case SolitairePile::Kind::stock: return tr("Stock");
        case SolitairePile::Kind::waste: return tr("Waste");
        case SolitairePile::Kind::foundation: return fillIn(tr("Foundation %1"), {number});
        case SolitairePile::Kind::freeCell: return fillIn(tr("Free cell %1"), {number});
        case SolitairePile::Kind::column: return fillIn(tr("Column %1"), {number});
        case SolitairePile::Kind::runs: return tr("Finished suits");
    }
    return {};
}

std::string pileDescription(const SolitairePile& pile) {
    const std::string title = pileTitle(pile);
    // Must come before the empty test, so that a game without finished runs says "Finished suits,
    // 0 of 8" and not "empty".
    if (pile.kind == SolitairePile::Kind::runs)
        return fillIn(tr("%1, %2 of %3"), {title, std::to_string(pile.runs), std::to_string(pile.runsNeeded)});
    if (pile.ids.empty()) return fillIn(tr("%1, empty"), {title});
    // Returns before the top card is named, because the stock lies face down.
    if (pile.kind == SolitairePile::Kind::stock) return fillIn(tr("%1, %2"), {title, countText(pile.ids.size())});
    // The empty test above guarantees that `back()` has a card.
    const std::string top = spokenCardName(pile.cards.back());
    if (pile.kind == SolitairePile::Kind::freeCell) return fillIn(tr("%1, %2"), {title, top});
    return fillIn(tr("%1, %2, %3 on top"), {title, countText(pile.ids.size()), top});
}

std::string cursorDescription(const std::vector<SolitairePile>& piles, SolitaireCursor cursor) {
    cursor = cursorSettled(piles, cursor);
    if (piles.empty()) return {};
    const SolitairePile& pile = piles[static_cast<std::size_t>(cursor.pile)];
    // On the top card, or with nothing to reach, the whole pile is described. A card deeper in a
    // column is spoken by its own name and then the column's title.
    if (cursor.card < 0 || cursor.card == pile.topReachable()) return pileDescription(pile);
    return fillIn(tr("%1, %2"), {spokenCardName(pile.cards[static_cast<std::size_t>(cursor.card)]), pileTitle(pile)});
}

}  // namespace zv
