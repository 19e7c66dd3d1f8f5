/*
 * Holds the rules of FreeCell: numbered deals, the legality test and execution of moves, move
 * generation, tap and hint choices, hashing and JSON. A position is made of eight piles, four
 * cells, a count per foundation and a move counter, and apply() changes it only after isLegal()
 * has agreed. legalMoves() works the same rules out in bulk with column bit masks, so a change to
 * a rule has to be made in both places. hint() relies on the order in which legalMoves() lists its
 * moves. Reading a saved position rebuilds it only once its 52 cards are accounted for.
 */
#include "games/solitaire/FreeCell.h"

#include "games/solitaire/FreeCellSolver.h"
#include "games/solitaire/SolitaireDecoding.h"
#include "platform/base/Json.h"
#include "platform/base/Saturating.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>

namespace zv {

static_assert(SolitaireRules<FreeCell>);

namespace {

// A card code is suit × 13 + rank index, with the Ace at 0 and the King at 12. Code 23, for
// instance, is suit 1 and rank index 10, a red Jack. Suits 1 and 2 are red, so the red codes are
// the unbroken range 13 to 38.
constexpr int rankIndex(std::uint8_t code) noexcept { return code % 13; }
constexpr std::size_t suitIndex(std::uint8_t code) noexcept { return code / 13; }
constexpr bool isRedCode(std::uint8_t code) noexcept { return code >= 13 && code < 39; }
// The column and cell tests take 64-bit values so that an index from a move, negative or too
// large, is judged before it is cast to an array index.
constexpr bool validColumn(std::int64_t k) noexcept { return k >= 0 && k < 8; }
constexpr bool validCell(std::int64_t c) noexcept { return c >= 0 && c < 4; }

// For each card, the cards it may lie on in a column (the other colour, one
// rank higher), as bits by card code.
constexpr auto kLiesOn = [] {
    // Card 4 (rank index 4, black) gets bits 18 and 31, the two red cards of rank index 5. A King
    // would need rank index 13, which no card has, so its mask stays 0.
    std::array<std::uint64_t, 52> masks{};
    for (std::uint8_t above = 0; above < 52; ++above)
        for (std::uint8_t below = 0; below < 52; ++below)
            if (isRedCode(above) != isRedCode(below) && rankIndex(below) == rankIndex(above) + 1)
                masks[above] |= std::uint64_t{1} << below;
    return masks;
}();

// `above` may lie on `below` in a column; both are cards (below 52).
constexpr bool fitsOn(std::uint8_t above, std::uint8_t below) noexcept { return (kLiesOn[above] >> below) & 1u; }

// The two cards each card may lie on (255 for the Kings, which lie on none).
constexpr auto kLandings = [] {
    std::array<std::array<std::uint8_t, 2>, 52> landings{};
    for (std::uint8_t card = 0; card < 52; ++card) {
        // Each card below a King finds exactly two landings, so n ends at 2 and never runs past
        // the pair. Readers must skip 255 before using an entry as an index.
        std::size_t n = 0;
        landings[card] = {255, 255};
        for (std::uint8_t below = 0; below < 52; ++below)
            if ((kLiesOn[card] >> below) & 1u) landings[card][n++] = below;
    }
    return landings;
}();

// The deal numbers 1…1512 left out of the winnable list: twelve deals that are
// not won, and seven that are but whose search needs more than the session's
// budget of expanded positions (65,811 to 88,292), so a hint or self-play
// could not finish them.
constexpr std::array<std::uint16_t, 19> kLeftOutDeals{139, 159, 175, 266,  299,  380,  657,  718,  739, 771,
                                                      857, 944, 991, 1218, 1240, 1299, 1329, 1464, 1486};

constexpr auto kWinnableDeals = [] {
    // The array length assumes that the left-out numbers are distinct and lie within 1 to 1512. A
    // repeated or outside number would make the loop write past the end, which stops compilation.
    // With 19 left out, 1,493 deals remain in ascending order.
    std::array<std::uint16_t, 1512 - kLeftOutDeals.size()> deals{};
    std::size_t next = 0;
    for (std::uint16_t n = 1; n <= 1512; ++n)
        if (std::find(kLeftOutDeals.begin(), kLeftOutDeals.end(), n) == kLeftOutDeals.end()) deals[next++] = n;
    return deals;
}();

}  // namespace

// ---------------------------------------------------------------------------
// The game type

FreeCell FreeCell::deal(std::uint32_t number) {
    // The deck counts suit by suit within each rank (d % 4 is the suit, d / 4 the rank), unlike
    // the card codes of the game, so each card is converted as it is dealt.
    std::array<std::uint8_t, 52> deck;
    for (std::uint8_t i = 0; i < 52; ++i) deck[i] = i;
    FreeCell game;
    std::uint32_t state = number;
    for (std::size_t j = 0, left = 52; j < 52; ++j, --left) {
        // Unsigned 32-bit arithmetic wraps here, and the sequence depends on it. Deal 1 gives
        // state 2745024, r = 41 and 41 % 52 = 41, so d = 41 has suit 1 and rank index 10: code 23
        // goes to the first column.
        state = state * 214013u + 2531011u;
        const std::uint32_t r = (state >> 16) & 32767u;
        const std::size_t i = r % left;
        const std::uint8_t d = deck[i];
        // Dealing goes across the columns, so the first four end with 7 cards and the last four
        // with 6.
        game.piles_.push(j % kColumns, static_cast<std::uint8_t>((d % 4) * 13 + d / 4));
        // The last undealt card fills the gap, and left then shrinks by one, so no card is dealt
        // twice. Another way of closing the gap would change every numbered deal.
        deck[i] = deck[left - 1];
    }
    return game;
}

FreeCell FreeCell::deal(std::uint64_t seed, Variant) {
    // Seeds fold onto the deal numbers 1 to 999999. Seeds 0 and 1000000 both leave remainder 0 and
    // give deal 1, the same as seed 1.
    const std::uint64_t n = seed % 1000000;
    return deal(static_cast<std::uint32_t>(n == 0 ? 1 : n));
}

std::span<const std::uint16_t> FreeCell::winnableDeals() noexcept { return kWinnableDeals; }

std::uint64_t FreeCell::winnableSeed(Variant, std::int64_t n) noexcept {
    // The remainder takes the sign of n, so a negative one is lifted back into range: n = -1
    // becomes 1492 and picks the last entry, deal 1512. Index 138 gives deal 140, because 139 is
    // left out.
    std::int64_t r = n % static_cast<std::int64_t>(kWinnableDeals.size());
    if (r < 0) r += static_cast<std::int64_t>(kWinnableDeals.size());
    return kWinnableDeals[static_cast<std::size_t>(r)];
}

std::optional<std::vector<FreeCell::Move>> FreeCell::solve(const FreeCell& game, std::int64_t budget,
                                                           const SolverStop* stop) {
    return FreeCellSolver::solve(game, budget, 3, stop).line;
}

Card FreeCell::cardOf(std::uint8_t code) noexcept {
    return solitaire::solitaireCard(rankIndex(code) + 1, static_cast<Suit>(suitIndex(code) & 3));
}

// ---------------------------------------------------------------------------
// Reading

bool FreeCell::isWon() const noexcept {
    // Foundations hold only counts, so four counts of 13 mean that all 52 cards are home.
    return std::all_of(found_.begin(), found_.end(), [](std::uint8_t n) { return n == 13; });
}

std::int64_t FreeCell::emptyCellCount() const noexcept {
    return std::count(cells_.begin(), cells_.end(), kEmptyCell);
}

std::int64_t FreeCell::emptyColumnCount() const noexcept {
    std::int64_t count = 0;
    for (std::size_t k = 0; k < kColumns; ++k) count += piles_.empty(k) ? 1 : 0;
    return count;
}

// ---------------------------------------------------------------------------
// Rules

bool FreeCell::goesHome(std::uint8_t code) const noexcept { return rankIndex(code) == found_[suitIndex(code)]; }

// An empty column takes any card. The test against 52 must come before fitsOn(), which uses the
// card as a table index and its neighbour as a shift.
bool FreeCell::canStack(std::uint8_t card, std::int64_t column) const noexcept {
    if (!validColumn(column) || card >= 52) return false;
    const auto k = static_cast<std::size_t>(column);
    return piles_.empty(k) || fitsOn(card, piles_.top(k));
}

// Checks the top count cards pairwise, from the top card downwards. A single card is a run
// whenever the column has one; a count of 0 or one beyond the column's size is refused before any
// card is read.
bool FreeCell::isRun(std::int64_t column, std::int64_t count) const noexcept {
    if (!validColumn(column)) return false;
    const auto k = static_cast<std::size_t>(column);
    if (count < 1 || static_cast<std::size_t>(count) > piles_.size(k)) return false;
    for (std::size_t depth = 0; depth + 1 < static_cast<std::size_t>(count); ++depth)
        if (!fitsOn(piles_.fromTop(k, depth), piles_.fromTop(k, depth + 1))) return false;
    return true;
}

// The number of cards that single-card steps through empty cells and columns can carry: cells plus
// one, doubled for each empty column. A target that is itself empty cannot also serve as a stop on
// the way. With 2 empty cells and 1 empty column, 6 cards can go onto a card but only 3 into that
// empty column.
std::int64_t FreeCell::moveLimit(std::int64_t target) const noexcept {
    if (!validColumn(target)) return 0;
    std::int64_t emptyColumns = emptyColumnCount();
    if (piles_.empty(static_cast<std::size_t>(target))) --emptyColumns;
    return (emptyCellCount() + 1) << emptyColumns;
}

bool FreeCell::isLegal(const Move& move) const noexcept {
    switch (move.kind) {
        case Move::Kind::toCell:
            return validColumn(move.from) && !piles_.empty(static_cast<std::size_t>(move.from)) && emptyCellCount() > 0;
        case Move::Kind::cellToColumn:
            return validCell(move.cell) && cells_[static_cast<std::size_t>(move.cell)] != kEmptyCell &&
                   canStack(cells_[static_cast<std::size_t>(move.cell)], move.to);
        case Move::Kind::columnToColumn: {
            // isRun() also proves that from is a column with at least count cards, so the
            // fromTop() call below stays in range. Keep it ahead of that call.
            if (move.count < 1 || move.from == move.to || !validColumn(move.to) || !isRun(move.from, move.count))
                return false;
            const auto from = static_cast<std::size_t>(move.from);
            if (move.count > moveLimit(move.to)) return false;
            // Only the deepest card of the run meets the target, so it alone is tested. Moving a
            // whole column into an empty one passes here, although legalMoves() does not list it.
            return canStack(piles_.fromTop(from, static_cast<std::size_t>(move.count - 1)), move.to);
        }
        case Move::Kind::columnToFoundation:
            return validColumn(move.from) && !piles_.empty(static_cast<std::size_t>(move.from)) &&
                   goesHome(piles_.top(static_cast<std::size_t>(move.from)));
        case Move::Kind::cellToFoundation:
            return validCell(move.cell) && cells_[static_cast<std::size_t>(move.cell)] != kEmptyCell &&
                   goesHome(cells_[static_cast<std::size_t>(move.cell)]);
    }
    return false;
}

// An illegal move returns false and leaves the position and its move count untouched. The cases
// below repeat no checks: they rely on isLegal() for valid indexes, a filled source and room at
// the target.
bool FreeCell::apply(const Move& move) noexcept {
    if (!isLegal(move)) return false;
    switch (move.kind) {
        case Move::Kind::toCell: {
            // isLegal() has found at least one empty cell, so the search cannot reach the end. The
            // card goes to the first empty cell; the move itself does not name one.
            const auto free = std::find(cells_.begin(), cells_.end(), kEmptyCell);
            *free = piles_.pop(static_cast<std::size_t>(move.from));
            break;
        }
        case Move::Kind::cellToColumn: {
            std::uint8_t& cell = cells_[static_cast<std::size_t>(move.cell)];
            piles_.push(static_cast<std::size_t>(move.to), cell);
            cell = kEmptyCell;
            break;
        }
        case Move::Kind::columnToColumn:
            piles_.moveTop(static_cast<std::size_t>(move.from), static_cast<std::size_t>(move.count),
                           static_cast<std::size_t>(move.to));
            break;
        case Move::Kind::columnToFoundation:
            // Raising the count is enough to store the card: goesHome() has shown that its rank
            // index equals the old count, so a count of 5 always means the five lowest cards of
            // the suit.
            ++found_[suitIndex(piles_.pop(static_cast<std::size_t>(move.from)))];
            break;
        case Move::Kind::cellToFoundation: {
            std::uint8_t& cell = cells_[static_cast<std::size_t>(move.cell)];
            ++found_[suitIndex(cell)];
            cell = kEmptyCell;
            break;
        }
    }
    moveCount_ = saturatingAdd(moveCount_, 1);
    return true;
}

// Appends to out without clearing it. The order is part of the contract with hint(): foundation
// moves from cells, then from columns, then column to column, cell to column, and last column to
// cell.
void FreeCell::legalMoves(MoveList& out) const noexcept {
    for (std::size_t c = 0; c < kCells; ++c)
        if (cells_[c] != kEmptyCell && goesHome(cells_[c]))
            out.push_back(Move::cellToFoundation(static_cast<std::int32_t>(c)));
    for (std::size_t k = 0; k < kColumns; ++k)
        if (!piles_.empty(k) && goesHome(piles_.top(k)))
            out.push_back(Move::columnToFoundation(static_cast<std::int32_t>(k)));
    // Targets as bits by column: the column whose top card is a given card, and the empty columns.
    std::array<std::int8_t, 52> columnWithTop;
    // A card lies in one place at most, so one column number per card is enough. -1 marks cards
    // that are not on top of a column.
    columnWithTop.fill(-1);
    unsigned emptyColumns = 0;
    for (std::size_t k = 0; k < kColumns; ++k) {
        if (piles_.empty(k))
            emptyColumns |= 1u << k;
        else
            columnWithTop[piles_.top(k)] = static_cast<std::int8_t>(k);
    }
    auto onto = [&](std::uint8_t card) {
        unsigned mask = 0;
        for (std::uint8_t below : kLandings[card])
            if (below != 255 && columnWithTop[below] >= 0) mask |= 1u << columnWithTop[below];
        return mask;
    };
    const std::int64_t emptyCells = emptyCellCount();
    const auto emptyColumnCount = static_cast<std::int64_t>(std::popcount(emptyColumns));
    // The two values moveLimit() would give for an occupied and for an empty target, worked out
    // once for all moves. The condition on the second also avoids a shift by -1 when no column is
    // empty.
    const std::int64_t limitOnCards = (emptyCells + 1) << emptyColumnCount;
    const std::int64_t limitOnEmpty = emptyColumnCount > 0 ? (emptyCells + 1) << (emptyColumnCount - 1) : 0;
    auto addEach = [&](unsigned mask, auto&& move) {
        // Takes the lowest set bit and then clears it, so targets come out in ascending column
        // order: a mask with bits 2 and 5 set gives column 2, then column 5.
        for (; mask != 0; mask &= mask - 1) out.push_back(move(static_cast<std::int32_t>(std::countr_zero(mask))));
    };
    for (std::size_t from = 0; from < kColumns; ++from) {
        const std::size_t size = piles_.size(from);
        // Lengthens the run by one card per turn, base being its deepest card. The first card that
        // breaks the run ends the loop, since every longer stack would contain the same break.
        for (std::size_t count = 1; count <= size; ++count) {
            const std::uint8_t base = piles_.fromTop(from, count - 1);
            if (count > 1 && !fitsOn(piles_.fromTop(from, count - 2), base)) break;
            const auto n = static_cast<std::int64_t>(count);
            unsigned targets = n <= limitOnCards ? onto(base) : 0;
            // A whole column is not offered an empty column, because that would only swap the two.
            // For count < size the move uncovers a card.
            if (count < size && n <= limitOnEmpty) targets |= emptyColumns;
            targets &= ~(1u << from);
            addEach(targets, [&](std::int32_t to) {
                return Move::columnToColumn(static_cast<std::int32_t>(from), static_cast<std::int32_t>(count), to);
            });
        }
    }
    // A card from a cell travels alone, so no move limit applies, and each empty column counts as
    // a target.
    for (std::size_t c = 0; c < kCells; ++c)
        if (cells_[c] != kEmptyCell)
            addEach(onto(cells_[c]) | emptyColumns,
                    [&](std::int32_t to) { return Move::cellToColumn(static_cast<std::int32_t>(c), to); });
    // The inverted mask gives the occupied columns. The 0xFF cuts off the bits above column 7,
    // which inversion also sets.
    if (emptyCells > 0) addEach(~emptyColumns & 0xFFu, [](std::int32_t k) { return Move::toCell(k); });
}

std::vector<FreeCell::Move> FreeCell::legalMoves() const {
    MoveList list;
    legalMoves(list);
    return {list.begin(), list.end()};
}

// Turns a tap on a card into one move, or nothing if it has nowhere to go. The order of preference
// is foundation, first fitting occupied column, first empty column and, for a single column card,
// a free cell.
std::optional<FreeCell::Move> FreeCell::tapMove(const Source& source) const noexcept {
    if (source.kind == Source::Kind::cell) {
        if (!validCell(source.cell)) return std::nullopt;
        const std::uint8_t card = cells_[static_cast<std::size_t>(source.cell)];
        if (card == kEmptyCell) return std::nullopt;
        if (goesHome(card)) return Move::cellToFoundation(source.cell);
        std::optional<std::int32_t> empty;
        for (std::size_t t = 0; t < kColumns; ++t) {
            if (piles_.empty(t)) {
                // An empty column is only remembered, because a later occupied column that fits is
                // preferred and returns at once.
                if (!empty) empty = static_cast<std::int32_t>(t);
            } else if (fitsOn(card, piles_.top(t))) {
                return Move::cellToColumn(source.cell, static_cast<std::int32_t>(t));
            }
        }
        if (empty) return Move::cellToColumn(source.cell, *empty);
        return std::nullopt;
    }
    if (!validColumn(source.pile)) return std::nullopt;
    const auto pile = static_cast<std::size_t>(source.pile);
    const std::size_t size = piles_.size(pile);
    if (source.count < 1 || static_cast<std::size_t>(source.count) > size) return std::nullopt;
    // Only a single card can go home, so a tap that takes several cards skips this step even when
    // the top card is ready.
    if (source.count == 1 && goesHome(piles_.top(pile))) return Move::columnToFoundation(source.pile);
    if (isRun(source.pile, source.count)) {
        const std::uint8_t base = piles_.fromTop(pile, static_cast<std::size_t>(source.count - 1));
        std::optional<std::int32_t> firstCandidate;
        for (std::size_t t = 0; t < kColumns; ++t) {
            if (t == pile) continue;
            const bool empty = piles_.empty(t);
            // An empty target is skipped when the stack is the whole column, as that move would
            // gain nothing; an occupied one is skipped when the deepest card of the stack does not
            // fit.
            if (empty ? static_cast<std::size_t>(source.count) == size : !fitsOn(base, piles_.top(t))) continue;
            // The limit is asked for per target because it is lower for an empty column than for
            // an occupied one.
            if (source.count > moveLimit(static_cast<std::int64_t>(t))) continue;
            if (!empty) return Move::columnToColumn(source.pile, source.count, static_cast<std::int32_t>(t));
            if (!firstCandidate) firstCandidate = static_cast<std::int32_t>(t);
        }
        if (firstCandidate) return Move::columnToColumn(source.pile, source.count, *firstCandidate);
    }
    if (source.count == 1 && emptyCellCount() > 0) return Move::toCell(source.pile);
    return std::nullopt;
}

// True when the card can go home and no card still in play could need it as a place to lie on.
// Aces and Twos always qualify: only an Ace could lie on a Two, and an Ace can go home itself.
bool FreeCell::safeHome(std::uint8_t code) const noexcept {
    if (!goesHome(code)) return false;
    if (rankIndex(code) <= 1) return true;
    const std::uint8_t own = found_[suitIndex(code)];
    const bool red = isRedCode(code);
    // These are the two foundations of the other colour: suits 0 and 3 for a red card, 1 and 2 for
    // a black one. A red Five has own = 4, so both black suits must have reached the Four, the
    // only rank that could lie on it.
    const std::uint8_t a = red ? found_[0] : found_[1];
    const std::uint8_t b = red ? found_[3] : found_[2];
    return a >= own && b >= own;
}

// Gives one move at a time, since each card sent home can make another one safe. Cells are looked
// at before columns.
std::optional<FreeCell::Move> FreeCell::nextSafeAutoMove() const noexcept {
    for (std::size_t c = 0; c < kCells; ++c)
        if (cells_[c] != kEmptyCell && safeHome(cells_[c])) return Move::cellToFoundation(static_cast<std::int32_t>(c));
    for (std::size_t k = 0; k < kColumns; ++k)
        if (!piles_.empty(k) && safeHome(piles_.top(k))) return Move::columnToFoundation(static_cast<std::int32_t>(k));
    return std::nullopt;
}

FreeCell::Advanced FreeCell::autoPlaySafe() const {
    Advanced out;
    out.game = autoPlaySafe([&](const Move& move) { out.moves.push_back(move); });
    return out;
}

// True when no column has a card lying on one of lower rank; equal ranks may touch. The lowest
// rank still in play is then always on top of a column or in a cell, and all lower ranks are home,
// so foundation moves alone win the game. A position already won gives false.
bool FreeCell::canAutoFinish() const noexcept {
    if (isWon()) return false;
    for (std::size_t k = 0; k < kColumns; ++k) {
        const std::span<const std::uint8_t> column = piles_.pile(k);
        for (std::size_t i = 1; i < column.size(); ++i)
            if (rankIndex(column[i]) > rankIndex(column[i - 1])) return false;
    }
    return true;
}

std::vector<FreeCell::Move> FreeCell::finishMoves() const {
    std::vector<Move> moves;
    // Plays on a copy, so this game stays as it is. Each turn sends one card home, which bounds
    // the loop at 52 turns.
    FreeCell copy = *this;
    while (!copy.isWon()) {
        std::optional<Move> next;
        for (std::size_t c = 0; c < kCells && !next; ++c)
            if (copy.cells_[c] != kEmptyCell && copy.goesHome(copy.cells_[c]))
                next = Move::cellToFoundation(static_cast<std::int32_t>(c));
        for (std::size_t k = 0; k < kColumns && !next; ++k)
            if (!copy.piles_.empty(k) && copy.goesHome(copy.piles_.top(k)))
                next = Move::columnToFoundation(static_cast<std::int32_t>(k));
        // Reached when no card can go home before the game is won. The moves found so far are
        // still returned, so callers that need a full finish must ask canAutoFinish() first.
        if (!next) break;
        copy.apply(*next);
        moves.push_back(*next);
    }
    return moves;
}

std::optional<FreeCell::Move> FreeCell::hint() const noexcept {
    // Works down a list of preferences without searching ahead: a safe move home, another move
    // home, a cell emptied onto a column, then a run moved from one column to another. Within each
    // kind the first move in the order of legalMoves() wins.
    if (const auto safe = nextSafeAutoMove()) return safe;
    MoveList moves;
    legalMoves(moves);
    auto first = [&](auto&& wanted) -> std::optional<Move> {
        for (const Move& move : moves)
            if (wanted(move)) return move;
        return std::nullopt;
    };
    if (const auto m = first([](const Move& move) {
            return move.kind == Move::Kind::cellToFoundation || move.kind == Move::Kind::columnToFoundation;
        }))
        return m;
    if (const auto m = first([](const Move& move) { return move.kind == Move::Kind::cellToColumn; })) return m;
    // Wants a move that uncovers a card and lands on another card, so that neither a whole column
    // nor an empty column is used up for it.
    if (const auto m = first([&](const Move& move) {
            return move.kind == Move::Kind::columnToColumn &&
                   static_cast<std::size_t>(move.count) < piles_.size(static_cast<std::size_t>(move.from)) &&
                   !piles_.empty(static_cast<std::size_t>(move.to));
        }))
        return m;
    // The list holds no foundation or cell-to-column moves by now, so its first entry is a
    // remaining column-to-column move if there is one, otherwise a move to a cell.
    if (!moves.empty()) return moves[0];
    return std::nullopt;
}

// Gives the cards a move concerns: those that travel and, for a move onto a column, the card they
// land on. Legality is not tested: bad indexes add nothing, an empty target adds nothing, and a
// count is held between 0 and the column's size.
std::vector<std::int64_t> FreeCell::cardIDs(const Move& move) const {
    std::vector<std::int64_t> ids;
    auto topCards = [&](std::int64_t k, std::int64_t count) {
        if (!validColumn(k)) return;
        const std::span<const std::uint8_t> column = piles_.pile(static_cast<std::size_t>(k));
        const std::size_t n = std::min<std::size_t>(column.size(), static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
        for (std::size_t i = column.size() - n; i < column.size(); ++i) ids.push_back(cardOf(column[i]).id());
    };
    auto cellCard = [&](std::int64_t c) {
        if (validCell(c) && cells_[static_cast<std::size_t>(c)] != kEmptyCell)
            ids.push_back(cardOf(cells_[static_cast<std::size_t>(c)]).id());
    };
    switch (move.kind) {
        case Move::Kind::toCell:
        case Move::Kind::columnToFoundation: topCards(move.from, 1); break;
        case Move::Kind::cellToFoundation: cellCard(move.cell); break;
        case Move::Kind::cellToColumn:
            cellCard(move.cell);
            topCards(move.to, 1);
            break;
        case Move::Kind::columnToColumn:
            topCards(move.from, move.count);
            topCards(move.to, 1);
            break;
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Depends on the cards of this one column and their order, not on the column's number, so after a
// move only the columns it touched need a new hash.
std::uint64_t FreeCell::columnHash(std::size_t k) const noexcept {
    std::uint64_t h = solitaire::kFnvBasis;
    for (std::uint8_t code : piles_.pile(k)) h = solitaire::fnvMix(h, code + 1u);
    return h;
}

FreeCell::ColumnHashes FreeCell::columnHashes() const noexcept {
    ColumnHashes hashes;
    for (std::size_t k = 0; k < kColumns; ++k) hashes[k] = columnHash(k);
    return hashes;
}

std::uint64_t FreeCell::stateHash(ColumnHashes columns) const noexcept {
    using solitaire::fnvMix;
    // Columns are folded in sorted order and cells are sorted below, so positions that differ only
    // in which column or cell holds what get the same hash. The move count is left out for the
    // same reason: it does not affect play.
    std::uint64_t hash = solitaire::foldSorted(columns);
    std::array<std::uint8_t, kCells> cells = cells_;
    solitaire::sortSmall(cells);
    // The offsets keep the kinds of value apart: cell bytes become 1001 to 1256 and foundation
    // counts 2001 to 2014. Foundations are not sorted, since each belongs to its suit.
    for (std::uint8_t cell : cells) hash = fnvMix(hash, cell + 1001u);
    for (std::uint8_t n : found_) hash = fnvMix(hash, n + 2001u);
    return hash;
}

std::uint64_t FreeCell::stateHash() const noexcept { return stateHash(columnHashes()); }

// Unlike stateHash(), this takes in the arrangement of columns and cells and the move count, so
// the same position reached in a different number of moves normally hashes differently.
std::size_t FreeCell::hashValue() const noexcept {
    std::uint64_t hash = solitaire::kFnvBasis;
    for (std::uint8_t byte : piles_.cards) hash = solitaire::fnvMix(hash, byte);
    for (std::uint8_t byte : piles_.bounds) hash = solitaire::fnvMix(hash, byte);
    for (std::uint8_t byte : cells_) hash = solitaire::fnvMix(hash, byte);
    for (std::uint8_t byte : found_) hash = solitaire::fnvMix(hash, byte);
    return static_cast<std::size_t>(solitaire::fnvMix(hash, static_cast<std::uint64_t>(moveCount_)));
}

// ---------------------------------------------------------------------------
// JSON

void to_json(nlohmann::json& out, FreeCell::Variant) { out = "standard"; }

void from_json(const nlohmann::json& in, FreeCell::Variant& variant) {
    if (json::asString(in) != "standard") throw json::DecodeError("unknown FreeCell variant");
    variant = FreeCell::Variant::standard;
}

void to_json(nlohmann::json& out, const FreeCell& game) {
    nlohmann::json columns = nlohmann::json::array();
    for (std::size_t k = 0; k < FreeCell::kColumns; ++k) {
        const std::span<const std::uint8_t> column = game.column(k);
        // Cards are written from the bottom of the column to its top, the order in which reading
        // pushes them back.
        columns.push_back(std::vector<int>(column.begin(), column.end()));
    }
    out = nlohmann::json::object();
    out["columns"] = std::move(columns);
    out["cells"] = game.cells_;
    out["found"] = game.found_;
    out["moveCount"] = game.moveCount_;
}

void from_json(const nlohmann::json& in, FreeCell& game) {
    json::asObject(in);
    // One tally covers columns, cells and foundations together, so a card that is in two places or
    // in none shows up wherever it was listed.
    solitaire::CardTally tally(52);
    auto readCode = [&](const nlohmann::json& value) {
        const std::int64_t code = json::asInt64(value);
        // The tally gets the full 64-bit value before it is narrowed to a byte; afterwards 300
        // would look like card 44.
        tally.add(code);
        return static_cast<std::uint8_t>(code);
    };
    const auto columns = json::requireList<std::vector<std::uint8_t>>(
        in, "columns", [&](const nlohmann::json& list) { return json::readList<std::uint8_t>(list, readCode); });
    const auto cells = json::requireList<std::uint8_t>(in, "cells", [&](const nlohmann::json& value) {
        const std::int64_t code = json::asInt64(value);
        // An empty cell is no card and stays out of the tally.
        if (code != FreeCell::kEmptyCell) tally.add(code);
        return static_cast<std::uint8_t>(code);
    });
    const auto found = json::requireList<std::int64_t>(in, "found", json::asInt64);
    const std::int64_t moveCount = json::requireInt64(in, "moveCount");

    // The sizes must be settled before the copies below, which write into arrays of fixed length.
    if (columns.size() != FreeCell::kColumns || cells.size() != FreeCell::kCells || found.size() != 4)
        throw json::DecodeError("a FreeCell position has 8 columns, 4 free cells and 4 foundations");
    for (std::size_t suit = 0; suit < 4; ++suit) {
        if (found[suit] < 0 || found[suit] > 13) throw json::DecodeError("foundation count out of range");
        // A foundation stores only its count, so its cards are counted in here as the lowest of
        // the suit: a count of 3 for suit 2 adds codes 26, 27 and 28. The range test comes first
        // so that no count runs into the next suit.
        for (std::int64_t index = 0; index < found[suit]; ++index)
            tally.add(static_cast<std::int64_t>(suit) * 13 + index);
    }
    tally.requireComplete();

    // The position is built aside and assigned at the end, so input that throws leaves the
    // caller's game unchanged.
    FreeCell result;
    for (std::size_t k = 0; k < FreeCell::kColumns; ++k)
        for (std::uint8_t code : columns[k]) result.piles_.push(k, code);
    std::copy(cells.begin(), cells.end(), result.cells_.begin());
    for (std::size_t suit = 0; suit < 4; ++suit) result.found_[suit] = static_cast<std::uint8_t>(found[suit]);
    result.moveCount_ = moveCount;
    game = result;
}

std::optional<FreeCell> FreeCell::decode(const nlohmann::json& value) {
    return solitaire::decodeOrNothing<FreeCell>(value);
}

namespace {

// The order must match the values of Move::Kind: writing uses the kind as an index into this list,
// and reading casts the index found back to a kind.
const std::vector<std::string_view> kMoveNames{"toCell", "cellToColumn", "columnToColumn", "columnToFoundation",
                                               "cellToFoundation"};

}  // namespace

void to_json(nlohmann::json& out, const FreeCell::Move& move) {
    using Kind = FreeCell::Move::Kind;
    // Only the fields the kind uses are written. A run of 3 cards from column 2 to column 5 has
    // the payload from 2, count 3, to 5, and no cell.
    nlohmann::json payload = nlohmann::json::object();
    switch (move.kind) {
        case Kind::toCell:
        case Kind::columnToFoundation: payload["from"] = move.from; break;
        case Kind::cellToColumn:
            payload["cell"] = move.cell;
            payload["to"] = move.to;
            break;
        case Kind::columnToColumn:
            payload["from"] = move.from;
            payload["count"] = move.count;
            payload["to"] = move.to;
            break;
        case Kind::cellToFoundation: payload["cell"] = move.cell; break;
    }
    out = json::writeTagged(kMoveNames[static_cast<std::size_t>(move.kind)], std::move(payload));
}

void from_json(const nlohmann::json& in, FreeCell::Move& move) {
    using Move = FreeCell::Move;
    // Reads the shape of a move, not its sense: indexes and counts are taken as they come, and
    // isLegal() judges them against a position when the move is applied.
    const json::TaggedCase tagged = json::readTagged(in, kMoveNames, json::OtherKeys::ignore);
    const nlohmann::json& p = *tagged.payload;
    switch (static_cast<Move::Kind>(tagged.index)) {
        case Move::Kind::toCell: move = Move::toCell(json::requireInt(p, "from")); return;
        case Move::Kind::cellToColumn:
            move = Move::cellToColumn(json::requireInt(p, "cell"), json::requireInt(p, "to"));
            return;
        case Move::Kind::columnToColumn:
            move = Move::columnToColumn(json::requireInt(p, "from"), json::requireInt(p, "count"),
                                        json::requireInt(p, "to"));
            return;
        case Move::Kind::columnToFoundation: move = Move::columnToFoundation(json::requireInt(p, "from")); return;
        case Move::Kind::cellToFoundation: move = Move::cellToFoundation(json::requireInt(p, "cell")); return;
    }
}

}  // namespace zv
