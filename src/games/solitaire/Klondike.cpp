/*
 * Plays Klondike on 52 one-byte card codes held in nine piles: seven columns, the stock and the
 * waste, each with its top card last. The foundations are kept only as four counts, and each
 * column has a count of the face-up cards at its top end. A move goes through apply, which asks
 * isLegal first and then changes piles, counts and score together. candidateMoves lists moves in a
 * fixed order on which hint and orderedMoves build. JSON input is rebuilt in a separate game and
 * its deck checked before it replaces the caller's value.
 */
#include "games/solitaire/Klondike.h"

#include "core/SeededGenerator.h"
#include "games/solitaire/KlondikeSolver.h"
#include "games/solitaire/SolitaireDecoding.h"
#include "games/solitaire/WinnableDeals.h"
#include "platform/base/Json.h"
#include "platform/base/Saturating.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zv {

// Fails the build here, rather than at some distant use, when a change to the class no longer
// meets the SolitaireRules concept.
static_assert(SolitaireRules<Klondike>);

namespace {

// A code is suit × 13 + rank − 1 with the ace low, so code 30 has rank 30 % 13 + 1 = 5 and suit
// index 30 / 13 = 2.
constexpr int rankOf(std::uint8_t code) noexcept { return code % 13 + 1; }
constexpr std::size_t suitIndex(std::uint8_t code) noexcept { return code / 13; }
// Suit indexes 1 and 2 are the red ones, which makes the red codes one unbroken range, 13 to 38.
constexpr bool isRedCode(std::uint8_t code) noexcept { return code >= 13 && code < 39; }
// The rank must be 1 to 13. Rank 0 would not fail but yield the king of the suit before: suit 1
// with rank 0 gives code 12. Callers that pass a foundation count therefore rule out zero first.
constexpr std::uint8_t codeFor(std::size_t suit, int rank) noexcept {
    return static_cast<std::uint8_t>(suit * 13 + static_cast<std::size_t>(rank - 1));
}
// Takes the signed value, so a negative column is caught before the callers cast it to an unsigned
// index.
constexpr bool validColumn(std::int64_t column) noexcept { return column >= 0 && column < 7; }

}  // namespace

// ---------------------------------------------------------------------------
// Cards

Card Klondike::cardOf(std::uint8_t code) noexcept {
    return solitaire::solitaireCard(rankOf(code), static_cast<Suit>(suitIndex(code)));
}

// A Card may carry its ace as 14, while the codes count it as 1, so 14 is folded down here. Cards
// that are not playing cards, or have a rank above 14, have no code and give nothing.
std::optional<std::uint8_t> Klondike::codeOf(const Card& card) noexcept {
    if (!card.isPlayingCard() || card.rank > 14) return std::nullopt;
    const int rank = card.rank == 14 ? 1 : static_cast<int>(card.rank);
    return codeFor(suitRaw(card.suit), rank);
}

// ---------------------------------------------------------------------------
// The game type

std::string Klondike::variantLabel(Draw draw) { return draw == Draw::one ? tr("Draw 1") : tr("Draw 3"); }

std::string Klondike::variantKey(Draw draw) { return draw == Draw::one ? "1" : "3"; }

// Seed 0 is replaced by 1, so both give the same deal. The same seed has to keep giving the same
// cards, so the starting deck, the generator and the shuffle all form part of what a seed means.
Klondike Klondike::deal(std::uint64_t seed, Draw draw) {
    std::vector<Card> cards = Card::standardDeck();
    SeededGenerator rng(seed == 0 ? 1 : seed);
    shuffleSeeded(cards, rng);
    return deal(cards, draw);
}

// Needs exactly 52 cards, all different. The size check here and the duplicate check in lay
// together prove that the whole deck is present, and a caller that breaks this is stopped by
// requireOrAbort instead of receiving a damaged game.
Klondike Klondike::deal(std::span<const Card> cards, Draw draw) {
    requireOrAbort(cards.size() == 52);
    std::array<bool, 52> seen{};
    Klondike game;
    game.draw_ = draw;
    auto lay = [&](const Card& card, std::size_t pile) {
        const std::optional<std::uint8_t> code = codeOf(card);
        requireOrAbort(code.has_value() && !seen[*code]);
        seen[*code] = true;
        game.piles_.push(pile, *code);
    };
    std::size_t next = 0;
    // Column k takes k + 1 cards, 28 in all, a whole column at a time rather than row by row. The
    // last card laid in a column is its top and the only one face up. The 24 cards left over go to
    // the stock.
    for (std::size_t column = 0; column < kColumns; ++column) {
        for (std::size_t i = 0; i <= column; ++i) lay(cards[next++], column);
        game.faceUp_[column] = 1;
    }
    // The stock is laid from the last card back to the 29th, so the 29th card
    // is its top and is turned first. Every seeded deal, the winnable lists
    // among them, depends on this order.
    for (std::size_t i = cards.size(); i > next; --i) lay(cards[i - 1], kStock);
    return game;
}

// Each draw mode has its own list, so the seed returned belongs with a deal in that same mode.
std::uint64_t Klondike::winnableSeed(Draw draw, std::int64_t n) noexcept {
    return winnable::entryAt(draw == Draw::one ? winnable::klondikeDrawOne() : winnable::klondikeDrawThree(), n);
}

// Keeps only the line from the solver's result. An empty optional means that no line came back,
// which does not prove the position lost, since the search is bounded by the budget and can be
// stopped.
std::optional<std::vector<Klondike::Move>> Klondike::solve(const Klondike& game, std::int64_t budget,
                                                           const SolverStop* stop) {
    return KlondikeSolver::solve(game, budget, stop).line;
}

// ---------------------------------------------------------------------------
// Reading

std::vector<Card> Klondike::cardsOf(std::size_t pile) const {
    // The cards come out from the bottom of the pile to its top, so the card in play is the last
    // element.
    std::vector<Card> out;
    for (std::uint8_t code : piles_.pile(pile)) out.push_back(cardOf(code));
    return out;
}

std::vector<Card> Klondike::tableau(std::size_t column) const { return cardsOf(column); }
std::vector<Card> Klondike::stock() const { return cardsOf(kStock); }
std::vector<Card> Klondike::waste() const { return cardsOf(kWaste); }

// The foundations are counts by suit, so four counts of 13 account for all 52 cards and no pile
// has to be looked at.
bool Klondike::isWon() const noexcept {
    return std::all_of(found_.begin(), found_.end(), [](std::uint8_t n) { return n == 13; });
}

// ---------------------------------------------------------------------------
// Rules

bool Klondike::goesHome(std::uint8_t code) const noexcept { return rankOf(code) == found_[suitIndex(code)] + 1; }

// An empty column takes only a king. Otherwise the colours must differ and the card must be one
// rank below the top: code 19, a red seven, fits on code 7, a black eight. Nothing can be laid on
// an ace, as no card has rank 0.
bool Klondike::canStackCode(std::uint8_t code, std::size_t column) const noexcept {
    if (piles_.empty(column)) return rankOf(code) == 13;
    const std::uint8_t top = piles_.top(column);
    return isRedCode(top) != isRedCode(code) && rankOf(top) == rankOf(code) + 1;
}

bool Klondike::canStack(const Card& card, std::int64_t column) const noexcept {
    const std::optional<std::uint8_t> code = codeOf(card);
    return code && validColumn(column) && canStackCode(*code, static_cast<std::size_t>(column));
}

// Tests a move without changing anything, and accepts moves with columns or counts out of range by
// answering false. The range tests stand first in each case because the pile lookups after them
// use the values as indexes.
bool Klondike::isLegal(const Move& move) const noexcept {
    switch (move.kind) {
        case Move::Kind::draw:
            // With the stock empty a draw is still legal while the waste holds cards, because it
            // then turns the waste over. Only when both are empty is there nothing to do.
            return !piles_.empty(kStock) || !piles_.empty(kWaste);
        case Move::Kind::wasteToTableau:
            return validColumn(move.to) && !piles_.empty(kWaste) &&
                   canStackCode(piles_.top(kWaste), static_cast<std::size_t>(move.to));
        case Move::Kind::wasteToFoundation:
            return !piles_.empty(kWaste) && goesHome(piles_.top(kWaste));
        case Move::Kind::tableauToFoundation:
            return validColumn(move.from) && !piles_.empty(static_cast<std::size_t>(move.from)) &&
                   goesHome(piles_.top(static_cast<std::size_t>(move.from)));
        case Move::Kind::tableauToTableau: {
            if (!validColumn(move.from) || !validColumn(move.to) || move.from == move.to) return false;
            const auto from = static_cast<std::size_t>(move.from);
            // Face-down cards may not travel, so the run is limited to the face-up count. The
            // run's deepest card lies count − 1 below the top, and it alone must fit the target,
            // since the rest move on top of it.
            if (move.count < 1 || move.count > faceUp_[from]) return false;
            const std::uint8_t base = piles_.fromTop(from, static_cast<std::size_t>(move.count - 1));
            return canStackCode(base, static_cast<std::size_t>(move.to));
        }
        case Move::Kind::foundationToTableau: {
            // The count is also the rank of the foundation's top card. It must be at least 1
            // before codeFor is called, or an empty foundation would be read as another suit's
            // king.
            const std::uint8_t n = found_[suitRaw(move.suit)];
            return validColumn(move.to) && n >= 1 &&
                   canStackCode(codeFor(suitRaw(move.suit), n), static_cast<std::size_t>(move.to));
        }
    }
    return false;
}

void Klondike::addScore(std::int64_t points) noexcept { score_ = saturatingAdd(score_, points); }

// Turns a hidden card up and scores 5, but only if the column has cards and none is face up. It
// must run after the face-up count has been lowered for the cards that left, as it judges by that
// count.
void Klondike::turnOverTop(std::size_t column) noexcept {
    if (faceUp_[column] == 0 && !piles_.empty(column)) {
        faceUp_[column] = 1;
        addScore(5);
    }
}

// An illegal move returns false and leaves the game untouched, move count included. The cases
// below rely on isLegal for their ranges and for piles that are not empty, so they pop and cast
// without tests of their own.
bool Klondike::apply(const Move& move) noexcept {
    if (!isLegal(move)) return false;
    switch (move.kind) {
        case Move::Kind::draw:
            if (!piles_.empty(kStock)) {
                // Near the end of the stock fewer cards may remain than the mode turns: with two
                // left, a three-card draw turns two. They move one by one, so the last one turned
                // is the top of the waste.
                const std::size_t n = std::min<std::size_t>(draw_ == Draw::one ? 1 : 3, piles_.size(kStock));
                for (std::size_t i = 0; i < n; ++i) piles_.push(kWaste, piles_.pop(kStock));
            } else {
                // The stock and the waste lie side by side: reversing the waste
                // in place and handing its cards to the empty stock turns it over.
                piles_.reverse(kWaste);
                // The reversal has to come first. A waste of a, b, c with c on top becomes c, b,
                // a, which puts a on top of the new stock, so the next pass turns the cards in the
                // same order as the last.
                piles_.mergeIntoPrevious(kWaste);
                recycles_ = saturatingAdd(recycles_, 1);
                // Turning the waste over costs 100 points when drawing one and 20 when drawing
                // three, and the score stops at zero: 60 points become 0 in the first mode and 40
                // in the second.
                score_ = std::max<std::int64_t>(0, saturatingSub(score_, draw_ == Draw::one ? 100 : 20));
            }
            break;
        case Move::Kind::wasteToTableau: {
            const auto to = static_cast<std::size_t>(move.to);
            piles_.push(to, piles_.pop(kWaste));
            // A card laid on a column is always face up, so the face-up count grows along with the
            // pile. If the two drift apart, hidden cards would count as movable or the other way
            // round.
            ++faceUp_[to];
            addScore(5);
            break;
        }
        case Move::Kind::wasteToFoundation:
            ++found_[suitIndex(piles_.pop(kWaste))];
            addScore(10);
            break;
        case Move::Kind::tableauToFoundation: {
            const auto from = static_cast<std::size_t>(move.from);
            ++found_[suitIndex(piles_.pop(from))];
            --faceUp_[from];
            addScore(10);
            turnOverTop(from);
            break;
        }
        case Move::Kind::tableauToTableau: {
            const auto from = static_cast<std::size_t>(move.from);
            solitaire::moveFaceUpRun(piles_, faceUp_, from, static_cast<std::size_t>(move.count),
                                     static_cast<std::size_t>(move.to));
            turnOverTop(from);
            break;
        }
        case Move::Kind::foundationToTableau: {
            const std::size_t suit = suitRaw(move.suit);
            const auto to = static_cast<std::size_t>(move.to);
            // The card's code is worked out from the foundation count, so the push must come
            // before the count is lowered. The other order would lay down the card one rank too
            // low.
            piles_.push(to, codeFor(suit, found_[suit]));
            --found_[suit];
            ++faceUp_[to];
            // Sending a card home earns 10 and taking it back costs 15, so a round trip loses 5
            // points, unless the floor of zero cuts the loss short.
            score_ = std::max<std::int64_t>(0, saturatingSub(score_, 15));
            break;
        }
    }
    moveCount_ = saturatingAdd(moveCount_, 1);
    return true;
}

// Appends to the list without clearing it. The order is fixed: waste moves, then columns from left
// to right, each with its foundation move before its runs, then the draw. Moves from a foundation
// back to a column are legal but left out, so neither hint nor orderedMoves offers them.
void Klondike::candidateMoves(MoveList& out) const noexcept {
    if (isLegal(Move::wasteToFoundation())) out.push_back(Move::wasteToFoundation());
    if (!piles_.empty(kWaste)) {
        const std::uint8_t top = piles_.top(kWaste);
        for (std::size_t k = 0; k < kColumns; ++k)
            if (canStackCode(top, k)) out.push_back(Move::wasteToTableau(static_cast<std::int32_t>(k)));
    }
    for (std::size_t i = 0; i < kColumns; ++i) {
        const std::size_t size = piles_.size(i);
        if (size == 0) continue;
        if (goesHome(piles_.top(i))) out.push_back(Move::tableauToFoundation(static_cast<std::int32_t>(i)));
        for (std::size_t n = 1; n <= faceUp_[i]; ++n) {
            const std::uint8_t base = piles_.fromTop(i, n - 1);
            // A king that already heads a whole column gains nothing by going to another empty
            // one, as the position would only be mirrored. A king with hidden cards below it is
            // still offered, since moving it uncovers one.
            const bool wholeKing = n == size && rankOf(base) == 13;
            for (std::size_t t = 0; t < kColumns; ++t) {
                if (t == i || !canStackCode(base, t)) continue;
                if (wholeKing && piles_.empty(t)) continue;
                out.push_back(Move::tableauToTableau(static_cast<std::int32_t>(i), static_cast<std::int32_t>(n),
                                                     static_cast<std::int32_t>(t)));
            }
        }
    }
    // The draw is offered last, and also for an empty stock with cards in the waste, where it
    // means turning the waste over.
    if (!piles_.empty(kStock) || !piles_.empty(kWaste)) out.push_back(Move::draw());
}

std::vector<Klondike::Move> Klondike::candidateMoves() const {
    MoveList list;
    candidateMoves(list);
    return {list.begin(), list.end()};
}

// Returns the leftmost column that fits. A king fits only empty columns and any other card only
// occupied ones, so the remembered empty column matters for kings alone. An excluded value of −1
// matches no column and so rules none out.
std::optional<std::int32_t> Klondike::columnForCode(std::uint8_t code, std::int64_t excluded) const noexcept {
    std::optional<std::int32_t> empty;
    for (std::size_t k = 0; k < kColumns; ++k) {
        if (static_cast<std::int64_t>(k) == excluded || !canStackCode(code, k)) continue;
        if (!piles_.empty(k)) return static_cast<std::int32_t>(k);
        if (!empty) empty = static_cast<std::int32_t>(k);
    }
    return empty;
}

std::optional<std::int32_t> Klondike::columnFor(const Card& card, std::optional<std::int32_t> excluded) const noexcept {
    const std::optional<std::uint8_t> code = codeOf(card);
    if (!code) return std::nullopt;
    return columnForCode(*code, excluded.value_or(-1));
}

// Picks the one move a tap on a card stands for, or nothing. The foundation comes before the
// columns, and a card on a foundation can only come back to a column.
std::optional<Klondike::Move> Klondike::tapMove(const Source& source) const noexcept {
    switch (source.kind) {
        case Source::Kind::waste: {
            if (piles_.empty(kWaste)) return std::nullopt;
            const std::uint8_t top = piles_.top(kWaste);
            if (goesHome(top)) return Move::wasteToFoundation();
            if (const auto k = columnForCode(top, -1)) return Move::wasteToTableau(*k);
            return std::nullopt;
        }
        case Source::Kind::foundation: {
            const std::size_t suit = suitRaw(source.suit);
            if (found_[suit] == 0) return std::nullopt;
            if (const auto k = columnForCode(codeFor(suit, found_[suit]), -1))
                return Move::foundationToTableau(source.suit, *k);
            return std::nullopt;
        }
        case Source::Kind::tableau: {
            if (!validColumn(source.pile)) return std::nullopt;
            const auto pile = static_cast<std::size_t>(source.pile);
            if (source.count < 1 || source.count > faceUp_[pile]) return std::nullopt;
            const std::uint8_t base = piles_.fromTop(pile, static_cast<std::size_t>(source.count - 1));
            // Only a single card can go home, so a longer run skips this test even if its deepest
            // card is the next of its suit.
            if (source.count == 1 && goesHome(base)) return Move::tableauToFoundation(source.pile);
            // The same rule as in candidateMoves: a column that consists entirely of a run headed
            // by a king stays where it is, even with another column empty.
            if (rankOf(base) == 13 && static_cast<std::size_t>(source.count) == piles_.size(pile)) return std::nullopt;
            if (const auto k = columnForCode(base, source.pile))
                return Move::tableauToTableau(source.pile, source.count, *k);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// A card is safe to send home when no card still in play could need it to lie on. A red five is
// needed only by black fours, so both black foundations must have reached 4. Aces and twos are
// always safe once they fit, as only an ace could lie on a two and an ace can go home itself.
bool Klondike::safeHome(std::uint8_t code) const noexcept {
    if (!goesHome(code)) return false;
    const int rank = rankOf(code);
    if (rank <= 2) return true;
    // The other colour: clubs (0) and spades (3) for a red card, diamonds and hearts for a black one.
    const bool red = isRedCode(code);
    const std::uint8_t a = red ? found_[0] : found_[1];
    const std::uint8_t b = red ? found_[3] : found_[2];
    return a >= rank - 1 && b >= rank - 1;
}

bool Klondike::isSafeHome(const Card& card) const noexcept {
    const std::optional<std::uint8_t> code = codeOf(card);
    return code && safeHome(*code);
}

// Gives one move at a time, the waste before the columns. A caller who wants all of them has to
// apply the move and ask again, since each card sent home can make others safe.
std::optional<Klondike::Move> Klondike::safeMove() const noexcept {
    if (!piles_.empty(kWaste) && safeHome(piles_.top(kWaste))) return Move::wasteToFoundation();
    for (std::size_t i = 0; i < kColumns; ++i)
        if (!piles_.empty(i) && safeHome(piles_.top(i))) return Move::tableauToFoundation(static_cast<std::int32_t>(i));
    return std::nullopt;
}

// True once every card not yet home lies face up in a column. A won game gives false, because it
// has nothing left to finish.
bool Klondike::canAutoFinish() const noexcept {
    if (isWon() || !piles_.empty(kStock) || !piles_.empty(kWaste)) return false;
    for (std::size_t i = 0; i < kColumns; ++i)
        if (faceUp_[i] != piles_.size(i)) return false;
    return true;
}

// Plays on a copy and looks through the columns from the left again after each card, since one
// card home may free another. Stock and waste are never used, so with cards there the line can
// stop short of a win. The loop ends at the latest when all the cards are home.
std::vector<Klondike::Move> Klondike::finishMoves() const {
    std::vector<Move> moves;
    Klondike copy = *this;
    while (!copy.isWon()) {
        std::optional<Move> next;
        for (std::size_t i = 0; i < kColumns && !next; ++i)
            if (!copy.piles_.empty(i) && copy.goesHome(copy.piles_.top(i)))
                next = Move::tableauToFoundation(static_cast<std::int32_t>(i));
        if (!next) break;
        copy.apply(*next);
        moves.push_back(*next);
    }
    return moves;
}

std::optional<Klondike::Move> Klondike::hint() const noexcept {
    if (const auto safe = safeMove()) return safe;
    MoveList moves;
    candidateMoves(moves);
    // Finds the earliest match in candidate order, not the one with the best priority. Each call
    // below is a weaker wish, tried only after all the stronger ones have found nothing.
    auto first = [&](auto&& wanted) -> std::optional<Move> {
        for (const Move& move : moves)
            if (wanted(move)) return move;
        return std::nullopt;
    };
    // Priorities 0 and 1 are the moves that turn up a hidden card. They count alike here, so a run
    // leaving column 0 wins over a foundation move from column 3.
    if (const auto m = first([&](const Move& move) { return movePriority(move) <= 1; })) return m;
    if (const auto m = first([](const Move& move) {
            return move.kind == Move::Kind::wasteToFoundation || move.kind == Move::Kind::tableauToFoundation;
        }))
        return m;
    if (const auto m = first([](const Move& move) { return move.kind == Move::Kind::wasteToTableau; })) return m;
    // Moves that uncover a hidden card were taken above, so what matches here splits a face-up run
    // and lays its upper part on another column. Shifting a whole column is not suggested.
    if (const auto m = first([&](const Move& move) {
            return move.kind == Move::Kind::tableauToTableau &&
                   static_cast<std::size_t>(move.count) < piles_.size(static_cast<std::size_t>(move.from)) &&
                   !piles_.empty(static_cast<std::size_t>(move.to));
        }))
        return m;
    return first([](const Move& move) { return move.kind == Move::Kind::draw; });
}

std::optional<Klondike::Move> Klondike::stockMove() const noexcept {
    if (piles_.empty(kStock) && piles_.empty(kWaste)) return std::nullopt;
    return Move::draw();
}

// The text depends on the position as well as the move, so it has to be asked for before the move
// is applied: afterwards the stock may have changed from empty to full.
std::optional<std::string> Klondike::hintText(const Move& move) const {
    if (move.kind != Move::Kind::draw) return std::nullopt;
    return piles_.empty(kStock) ? tr("Turn the waste back over.") : tr("Turn over the stock.");
}

// Collects the cards a move involves, for runs and foundation cards also the top card of the
// target column. The move need not be legal: columns are checked and the count is clamped before
// use. The ids come back sorted and without duplicates.
std::vector<std::int64_t> Klondike::cardIDs(const Move& move) const {
    std::vector<std::int64_t> ids;
    auto topOf = [&](std::int64_t pile) {
        if (pile >= 0 && pile < 9 && !piles_.empty(static_cast<std::size_t>(pile)))
            ids.push_back(cardOf(piles_.top(static_cast<std::size_t>(pile))).id());
    };
    switch (move.kind) {
        case Move::Kind::draw: topOf(kStock); break;
        case Move::Kind::wasteToTableau:
        case Move::Kind::wasteToFoundation: topOf(kWaste); break;
        case Move::Kind::tableauToFoundation:
            if (validColumn(move.from)) topOf(move.from);
            break;
        case Move::Kind::tableauToTableau:
            if (validColumn(move.from)) {
                const std::span<const std::uint8_t> column = piles_.pile(static_cast<std::size_t>(move.from));
                // Limits the count to between 0 and the column's size, so the start index below
                // cannot wrap around.
                const std::size_t n = std::min<std::size_t>(column.size(), static_cast<std::size_t>(std::max(move.count, 0)));
                for (std::size_t i = column.size() - n; i < column.size(); ++i) ids.push_back(cardOf(column[i]).id());
            }
            if (validColumn(move.to)) topOf(move.to);
            break;
        case Move::Kind::foundationToTableau: {
            const std::uint8_t n = found_[suitRaw(move.suit)];
            if (n > 0) ids.push_back(foundationCard(n, move.suit).id());
            if (validColumn(move.to)) topOf(move.to);
            break;
        }
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// ---------------------------------------------------------------------------
// For the solver

std::uint64_t Klondike::stateKey() const noexcept {
    using solitaire::fnvMix;
    // Card ids + 1 by card code, so the key mixes exactly the card identities.
    static constexpr auto kIdPlusOne = [] {
        // The ace counts as 14 here, so code 0 gives 14 + 0 + 1 = 15 and code 51 gives 13 + 45 + 1
        // = 59. All the values lie between 3 and 60.
        std::array<std::uint64_t, 52> ids{};
        for (std::size_t code = 0; code < 52; ++code) {
            const std::uint64_t rank = code % 13 == 0 ? 14 : code % 13 + 1;
            ids[code] = rank + 15 * (code / 13) + 1;
        }
        return ids;
    }();
    // Draw mode, score, move count and recycles are left out, so positions that differ only in
    // those share a key. The markers 98 to 100, 101 and up, and 201 and up lie outside the card
    // values and keep neighbouring piles from running together. Columns are mixed in order, so
    // swapping two of them makes a different key.
    std::uint64_t key = solitaire::kFnvBasis;
    for (std::size_t column = 0; column < kColumns; ++column) {
        key = fnvMix(key, faceUp_[column] + 101u);
        for (std::uint8_t code : piles_.pile(column)) key = fnvMix(key, kIdPlusOne[code]);
        key = fnvMix(key, 100);
    }
    for (std::uint8_t n : found_) key = fnvMix(key, n + 201u);
    key = fnvMix(key, 99);
    for (std::uint8_t code : piles_.pile(kStock)) key = fnvMix(key, kIdPlusOne[code]);
    key = fnvMix(key, 98);
    for (std::uint8_t code : piles_.pile(kWaste)) key = fnvMix(key, kIdPlusOne[code]);
    return key;
}

int Klondike::movePriority(const Move& move) const noexcept {
    // Moves of every kind pass this test before their columns are used as indexes. One that fails
    // ranks with the draw, at the end.
    if (!validColumn(move.from) || !validColumn(move.to)) return 9;
    switch (move.kind) {
        case Move::Kind::tableauToFoundation: {
            const auto i = static_cast<std::size_t>(move.from);
            // Rank 0 needs hidden cards below a single face-up one. A column of just one card has
            // nothing to uncover, so sending it home ranks 3.
            return faceUp_[i] == 1 && piles_.size(i) > 1 ? 0 : 3;
        }
        case Move::Kind::tableauToTableau: {
            const auto i = static_cast<std::size_t>(move.from);
            const std::size_t size = piles_.size(i);
            // In a column of five with two face up, moving both uncovers a card and ranks 1, while
            // moving only the upper one onto an occupied column ranks 5. Moving a column that is
            // wholly face up only empties it and ranks 6.
            if (move.count == faceUp_[i] && size > faceUp_[i]) return 1;
            if (static_cast<std::size_t>(move.count) == size) return 6;
            return piles_.empty(static_cast<std::size_t>(move.to)) ? 7 : 5;
        }
        case Move::Kind::wasteToFoundation: return 2;
        case Move::Kind::wasteToTableau: return piles_.empty(static_cast<std::size_t>(move.to)) ? 4 : 3;
        case Move::Kind::draw: return 9;
        case Move::Kind::foundationToTableau: return 8;  // never a candidate
    }
    return 9;
}

void Klondike::orderedMoves(MoveList& out) const noexcept {
    candidateMoves(out);
    // Runs parallel to the list, so the list must not hold more than 64 moves. Each priority is
    // worked out once and then shifted together with its move.
    std::array<int, 64> priority{};
    for (std::size_t i = 0; i < out.size(); ++i) priority[i] = movePriority(out[i]);
    // A stable insertion sort: the lists are short.
    for (std::size_t i = 1; i < out.size(); ++i) {
        const Move move = out[i];
        const int p = priority[i];
        std::size_t j = i;
        // The strict comparison keeps moves of equal priority in candidate order: priorities 3, 1,
        // 3 become 1, 3, 3 with the two threes unswapped. Using >= would reverse them and change
        // the order of the search.
        for (; j > 0 && priority[j - 1] > p; --j) {
            out[j] = out[j - 1];
            priority[j] = priority[j - 1];
        }
        out[j] = move;
        priority[j] = p;
    }
}

std::vector<Klondike::Move> Klondike::orderedMoves() const {
    MoveList list;
    orderedMoves(list);
    return {list.begin(), list.end()};
}

// Unlike stateKey this takes in the draw mode, score, move count and recycles, so it tells apart
// two games with the same cards but a different history.
std::size_t Klondike::hashValue() const noexcept {
    std::uint64_t hash = solitaire::kFnvBasis;
    for (std::uint8_t byte : piles_.cards) hash = solitaire::fnvMix(hash, byte);
    for (std::uint8_t byte : piles_.bounds) hash = solitaire::fnvMix(hash, byte);
    for (std::uint8_t byte : faceUp_) hash = solitaire::fnvMix(hash, byte);
    for (std::uint8_t byte : found_) hash = solitaire::fnvMix(hash, byte);
    hash = solitaire::fnvMix(hash, static_cast<std::uint64_t>(draw_));
    hash = solitaire::fnvMix(hash, static_cast<std::uint64_t>(score_));
    hash = solitaire::fnvMix(hash, static_cast<std::uint64_t>(moveCount_));
    hash = solitaire::fnvMix(hash, static_cast<std::uint64_t>(recycles_));
    return static_cast<std::size_t>(hash);
}

// ---------------------------------------------------------------------------
// JSON

void to_json(nlohmann::json& out, Klondike::Draw draw) { out = static_cast<int>(draw); }

// The writer stores the enum's own number, so the enumerators have to stay 1 and 3 for saved games
// to be readable.
void from_json(const nlohmann::json& in, Klondike::Draw& draw) {
    const std::int64_t raw = json::asInt64(in);
    if (raw != 1 && raw != 3) throw json::DecodeError("draw must be 1 or 3");
    draw = raw == 1 ? Klondike::Draw::one : Klondike::Draw::three;
}

// Piles are written from bottom to top, and the reader pushes them back in that order. The
// foundations are written as counts only, since a count of 3 can only mean ace, two and three.
void to_json(nlohmann::json& out, const Klondike& game) {
    auto cards = [&](std::size_t pile) {
        nlohmann::json list = nlohmann::json::array();
        for (std::uint8_t code : game.piles_.pile(pile)) list.push_back(Klondike::cardOf(code));
        return list;
    };
    nlohmann::json tableau = nlohmann::json::array();
    for (std::size_t column = 0; column < Klondike::kColumns; ++column) tableau.push_back(cards(column));
    out = nlohmann::json::object();
    out["tableau"] = std::move(tableau);
    out["faceUp"] = game.faceUp_;
    out["found"] = game.found_;
    out["stock"] = cards(Klondike::kStock);
    out["waste"] = cards(Klondike::kWaste);
    out["draw"] = game.draw_;
    out["score"] = game.score_;
    out["moveCount"] = game.moveCount_;
    out["recycles"] = game.recycles_;
}

// Everything is read and checked before the last line assigns the result, so a decoding error
// leaves the caller's game as it was.
void from_json(const nlohmann::json& in, Klondike& game) {
    json::asObject(in);
    solitaire::CardTally tally(52);
    // Every card read from any pile goes through the one shared tally, so a card that appears in
    // two piles is counted twice there.
    auto readCards = [&](const nlohmann::json& list) {
        return json::readList<std::uint8_t>(list, [&](const nlohmann::json& value) {
            const std::optional<std::uint8_t> code = Klondike::codeOf(value.get<Card>());
            if (!code) throw json::DecodeError("not a card of the deck");
            tally.add(*code);
            return *code;
        });
    };
    const std::vector<std::vector<std::uint8_t>> tableau =
        json::requireList<std::vector<std::uint8_t>>(in, "tableau", readCards);
    const std::vector<std::int64_t> faceUp = json::requireList<std::int64_t>(in, "faceUp", json::asInt64);
    const std::vector<std::int64_t> found = json::requireList<std::int64_t>(in, "found", json::asInt64);
    const std::vector<std::uint8_t> stock = readCards(json::requireKey(in, "stock"));
    const std::vector<std::uint8_t> waste = readCards(json::requireKey(in, "waste"));
    const Klondike::Draw draw = json::requireKey(in, "draw").get<Klondike::Draw>();
    const std::int64_t score = json::requireInt64(in, "score");
    const std::int64_t moveCount = json::requireInt64(in, "moveCount");
    const std::int64_t recycles = json::requireInt64(in, "recycles");

    // The list lengths are settled first, because the loops below index all three lists by column
    // or suit.
    if (tableau.size() != Klondike::kColumns || faceUp.size() != Klondike::kColumns || found.size() != 4)
        throw json::DecodeError("a Klondike position has 7 columns and 4 foundations");
    for (std::size_t suit = 0; suit < 4; ++suit) {
        if (found[suit] < 0 || found[suit] > 13) throw json::DecodeError("foundation count out of range");
        // Foundation cards are not in the input, so they are added from the counts: a count of 3
        // for suit 1 adds codes 13, 14 and 15. Only then can the tally be asked for a full deck.
        for (int rank = 1; rank <= found[suit]; ++rank) tally.add(codeFor(suit, rank));
    }
    tally.requireComplete();

    Klondike result;
    for (std::size_t column = 0; column < Klondike::kColumns; ++column) {
        // The count is compared with the column's size while it is still 64 bits wide. After the
        // narrowing cast a value such as 257 would pass for 1.
        solitaire::requireFaceUpCount(faceUp[column], tableau[column].size());
        for (std::uint8_t code : tableau[column]) result.piles_.push(column, code);
        result.faceUp_[column] = static_cast<std::uint8_t>(faceUp[column]);
    }
    for (std::uint8_t code : stock) result.piles_.push(Klondike::kStock, code);
    for (std::uint8_t code : waste) result.piles_.push(Klondike::kWaste, code);
    for (std::size_t suit = 0; suit < 4; ++suit) result.found_[suit] = static_cast<std::uint8_t>(found[suit]);
    result.draw_ = draw;
    result.score_ = score;
    result.moveCount_ = moveCount;
    result.recycles_ = recycles;
    game = result;
}

std::optional<Klondike> Klondike::decode(const nlohmann::json& value) {
    return solitaire::decodeOrNothing<Klondike>(value);
}

namespace {

// Indexed by the value of Move::Kind in both directions, so the names must stand in the order of
// the enumerators. They are also the tags in the JSON, so renaming one makes moves written earlier
// unreadable.
const std::vector<std::string_view> kMoveNames{"draw",
                                               "wasteToTableau",
                                               "wasteToFoundation",
                                               "tableauToFoundation",
                                               "tableauToTableau",
                                               "foundationToTableau"};

}  // namespace

// Only the fields a kind uses are written. A lone column goes under "_0", several fields under
// their names, and a draw or a waste card going home has an empty payload. The reader below must
// use the same keys.
void to_json(nlohmann::json& out, const Klondike::Move& move) {
    nlohmann::json payload = nlohmann::json::object();
    switch (move.kind) {
        case Klondike::Move::Kind::draw:
        case Klondike::Move::Kind::wasteToFoundation: break;
        case Klondike::Move::Kind::wasteToTableau: payload["_0"] = move.to; break;
        case Klondike::Move::Kind::tableauToFoundation: payload["_0"] = move.from; break;
        case Klondike::Move::Kind::tableauToTableau:
            payload["from"] = move.from;
            payload["count"] = move.count;
            payload["to"] = move.to;
            break;
        case Klondike::Move::Kind::foundationToTableau:
            payload["suit"] = move.suit;
            payload["to"] = move.to;
            break;
    }
    out = json::writeTagged(kMoveNames[static_cast<std::size_t>(move.kind)], std::move(payload));
}

// Checks the shape of a move, not whether it can be played: columns and counts are taken as they
// come, and isLegal judges them when the move is applied.
void from_json(const nlohmann::json& in, Klondike::Move& move) {
    using Move = Klondike::Move;
    const json::TaggedCase tagged =
        json::readTagged(in, kMoveNames, json::OtherKeys::ignore);
    const nlohmann::json& p = *tagged.payload;
    switch (static_cast<Move::Kind>(tagged.index)) {
        case Move::Kind::draw: move = Move::draw(); return;
        case Move::Kind::wasteToTableau: move = Move::wasteToTableau(json::requireInt(p, "_0")); return;
        case Move::Kind::wasteToFoundation: move = Move::wasteToFoundation(); return;
        case Move::Kind::tableauToFoundation: move = Move::tableauToFoundation(json::requireInt(p, "_0")); return;
        case Move::Kind::tableauToTableau:
            move = Move::tableauToTableau(json::requireInt(p, "from"), json::requireInt(p, "count"),
                                          json::requireInt(p, "to"));
            return;
        case Move::Kind::foundationToTableau:
            move = Move::foundationToTableau(json::requireKey(p, "suit").get<Suit>(), json::requireInt(p, "to"));
            return;
    }
}

}  // namespace zv
