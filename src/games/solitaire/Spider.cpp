/*
 * Plays Spider on one array of card uids split into ten columns, the stock and the completed runs,
 * with a face-up count kept beside each column. Constant deck tables turn a uid into its suit and
 * value for the variant being played. Play goes through apply, which asks isLegal, moves the
 * cards, then takes off completed runs and turns up uncovered cards. The tap, hint and search
 * functions only propose moves, and they rest on runLength as isLegal does. For the solver a
 * position is reduced to a key and an estimate; for storage it is written as JSON and checked card
 * by card when read back.
 */
#include "games/solitaire/Spider.h"

#include "core/SeededGenerator.h"
#include "games/solitaire/SolitaireDecoding.h"
#include "games/solitaire/SpiderSolver.h"
#include "games/solitaire/WinnableDeals.h"
#include "platform/base/Json.h"
#include "platform/base/Saturating.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zv {

// Compilation stops here if Spider no longer meets the SolitaireRules concept.
static_assert(SolitaireRules<Spider>);

namespace {

// Gives the row of the deck tables for a variant. The order must match kSuitLists and kSuitCounts
// below; a value other than one or two uses the last row.
constexpr std::size_t variantIndex(Spider::Suits suits) noexcept {
    return suits == Spider::Suits::one ? 0 : suits == Spider::Suits::two ? 1 : 2;
}

// Suit and value of every uid in each variant's deck.
struct DeckTable {
    std::array<std::array<std::uint8_t, Spider::kCards>, 3> suit{};
    std::array<std::uint8_t, Spider::kCards> value{};
    // suit × 13 + value + 1: what the position key mixes in for a card.
    std::array<std::array<std::uint8_t, Spider::kCards>, 3> keyValue{};
};

// Built at compile time. A uid counts through eight blocks of 13 cards: the place in the block
// gives the value and the block number the suit, repeating after 1, 2 or 4 blocks. For uid 30, 30
// / 13 = 2 and 30 % 13 + 1 = 5, so it is a 5; its suit is 3 with one or two suits and 2 with four.
// Its keyValue with four suits is 2 × 13 + 5 + 1 = 32.
constexpr DeckTable kDecks = [] {
    DeckTable table;
    constexpr std::array<std::array<std::uint8_t, 4>, 3> kSuitLists{{{3, 3, 3, 3}, {3, 2, 3, 2}, {0, 1, 2, 3}}};
    constexpr std::array<std::size_t, 3> kSuitCounts{1, 2, 4};
    for (std::size_t uid = 0; uid < Spider::kCards; ++uid) {
        table.value[uid] = static_cast<std::uint8_t>(uid % 13 + 1);
        for (std::size_t v = 0; v < 3; ++v) {
            table.suit[v][uid] = kSuitLists[v][(uid / 13) % kSuitCounts[v]];
            table.keyValue[v][uid] = static_cast<std::uint8_t>(table.suit[v][uid] * 13 + table.value[uid] + 1);
        }
    }
    return table;
}();

constexpr bool validColumn(std::int64_t i) noexcept { return i >= 0 && i < 10; }

}  // namespace

// ---------------------------------------------------------------------------
// The game type

std::string Spider::variantLabel(Suits suits) {
    switch (suits) {
        case Suits::one: return tr("1 suit");
        case Suits::two: return tr("2 suits");
        case Suits::four: return tr("4 suits");
    }
    return {};
}

std::string Spider::variantKey(Suits suits) { return std::to_string(static_cast<int>(suits)); }

Spider::SCard Spider::cardOf(std::uint8_t uid, Suits suits) noexcept {
    return SCard{kDecks.suit[variantIndex(suits)][uid], kDecks.value[uid], uid};
}

std::vector<Spider::SCard> Spider::deck(Suits suits) {
    std::vector<SCard> cards;
    cards.reserve(kCards);
    for (std::size_t uid = 0; uid < kCards; ++uid) cards.push_back(cardOf(static_cast<std::uint8_t>(uid), suits));
    return cards;
}

// Lays out a given card order and stops the program unless it is exactly the variant's deck. With
// 104 cards and no uid twice, each uid must occur once.
Spider Spider::deal(std::span<const SCard> cards, Suits suits) {
    requireOrAbort(cards.size() == kCards);
    std::array<bool, kCards> seen{};
    Spider game;
    game.suits_ = suits;
    std::size_t next = 0;
    auto take = [&](std::size_t pile) {
        const SCard& card = cards[next++];
        // The range check has to come first, because seen and cardOf both index by the uid.
        requireOrAbort(card.uid < kCards && !seen[card.uid] && cardOf(card.uid, suits).suit == card.suit &&
                       cardOf(card.uid, suits).value == card.value);
        seen[card.uid] = true;
        game.piles_.push(pile, card.uid);
    };
    // Four columns of six and six of five take 54 cards, each with only its top card face up. The
    // other 50 form the stock, five rows of ten. Since dealing pops the top of the stock, the last
    // card of the list is the first one dealt.
    for (std::size_t i = 0; i < kColumns; ++i) {
        for (std::size_t k = 0; k < (i < 4 ? 6u : 5u); ++k) take(i);
        game.faceUp_[i] = 1;
    }
    while (next < kCards) take(kStock);
    return game;
}

Spider Spider::deal(std::uint64_t seed, Suits suits) {
    std::vector<SCard> cards = deck(suits);
    // Seed 0 is replaced by 1, so both give the same deal.
    SeededGenerator rng(seed == 0 ? 1 : seed);
    shuffleSeeded(cards, rng);
    return deal(cards, suits);
}

std::uint64_t Spider::winnableSeed(Suits suits, std::int64_t n) noexcept {
    switch (suits) {
        case Suits::one: return winnable::entryAt(winnable::spiderOneSuit(), n);
        case Suits::two: return winnable::entryAt(winnable::spiderTwoSuits(), n);
        case Suits::four: return winnable::entryAt(winnable::spiderFourSuits(), n);
    }
    return 1;
}

std::optional<std::vector<Spider::Move>> Spider::solve(const Spider& game, std::int64_t budget,
                                                       const SolverStop* stop) {
    return SpiderSolver::solve(game, budget, 2, stop).line;
}

// ---------------------------------------------------------------------------
// Rules

std::uint8_t Spider::valueOf(std::uint8_t uid) const noexcept { return kDecks.value[uid]; }
std::uint8_t Spider::suitOf(std::uint8_t uid) const noexcept { return kDecks.suit[variantIndex(suits_)][uid]; }

// Starts at 500, loses 1 a move and gains 100 a completed run, never falling below 0. After 120
// moves with 2 runs done it is 500 − 120 + 200 = 580. The saturating steps keep an extreme move
// count from a stored game from overflowing.
std::int64_t Spider::score() const noexcept {
    const std::int64_t raw = saturatingAdd(saturatingSub(500, moveCount_), 100 * completedRuns());
    return std::max<std::int64_t>(0, raw);
}

bool Spider::hasEmptyColumn() const noexcept {
    for (std::size_t i = 0; i < kColumns; ++i)
        if (piles_.empty(i)) return true;
    return false;
}

// Counts the cards, from the top down, that can be lifted together: face up, of one suit, each one
// lower than the card beneath it. A column ending 9, 8, 7 in one suit gives 3; if the 9 has
// another suit it gives 2. An empty column gives 0, any other at least 1.
std::int64_t Spider::runLength(std::size_t i) const noexcept {
    const std::size_t size = piles_.size(i);
    if (size == 0) return 0;
    if (faceUp_[i] < 2) return 1;
    std::int64_t length = 1;
    // The bound is the face-up count, so a face-down card never joins the run even if it would
    // fit.
    while (length < faceUp_[i]) {
        const std::uint8_t above = piles_.fromTop(i, static_cast<std::size_t>(length - 1));
        const std::uint8_t below = piles_.fromTop(i, static_cast<std::size_t>(length));
        if (suitOf(below) != suitOf(above) || valueOf(below) != valueOf(above) + 1) break;
        ++length;
    }
    return length;
}

// Decides for apply what is allowed. A row needs cards in the stock and no empty column. A run may
// go to any empty column or onto a card one higher of any suit; suit matters only within the
// lifted run. Shifting a whole column into an empty one is legal here, though tapMove,
// hintCandidates and searchMoves leave it out.
bool Spider::isLegal(const Move& move) const noexcept {
    if (move.kind == Move::Kind::deal) return !piles_.empty(kStock) && !hasEmptyColumn();
    // The column numbers are checked while still signed; a negative one cast to std::size_t would
    // index far outside the piles.
    if (!validColumn(move.from) || !validColumn(move.to) || move.from == move.to || move.count < 1) return false;
    const auto from = static_cast<std::size_t>(move.from);
    const auto to = static_cast<std::size_t>(move.to);
    if (move.count > runLength(from)) return false;
    if (piles_.empty(to)) return true;
    const std::uint8_t lowest = piles_.fromTop(from, static_cast<std::size_t>(move.count - 1));
    return valueOf(piles_.top(to)) == valueOf(lowest) + 1;
}

// Keeps the rule that a column with cards has at least one face up. It acts only when the count
// has fallen to 0, so calling it again changes nothing.
void Spider::turnUpTop(std::size_t i) noexcept {
    if (faceUp_[i] == 0 && !piles_.empty(i)) faceUp_[i] = 1;
}

// Takes a run from King to Ace off the top of a column when all 13 cards are face up and of one
// suit. Depth 0 must be the Ace and depth 12 the King, hence the comparison with depth + 1.
// moveTop keeps the order, so each run lies King first in the done pile, which the JSON code
// relies on.
void Spider::collectCompletedRuns(std::size_t i) noexcept {
    if (piles_.size(i) < 13 || faceUp_[i] < 13) return;
    const std::uint8_t king = piles_.fromTop(i, 12);
    for (std::size_t depth = 0; depth < 13; ++depth) {
        const std::uint8_t card = piles_.fromTop(i, depth);
        if (valueOf(card) != depth + 1 || suitOf(card) != suitOf(king)) return;
    }
    piles_.moveTop(i, 13, kDone);
    // With exactly 13 cards face up the count falls to 0, and turnUpTop then uncovers the next
    // card if there is one.
    faceUp_[i] = static_cast<std::uint8_t>(faceUp_[i] - 13);
    turnUpTop(i);
}

// Returns false and leaves the position as it was when the move is illegal. A dealt row counts as
// one move, like a moved run.
bool Spider::apply(const Move& move) noexcept {
    if (!isLegal(move)) return false;
    if (move.kind == Move::Kind::deal) {
        // A stored stock always holds a multiple of ten cards; a shorter last row
        // would simply deal what is left.
        for (std::size_t i = 0; i < kColumns && !piles_.empty(kStock); ++i) {
            piles_.push(i, piles_.pop(kStock));
            ++faceUp_[i];
        }
        // A dealt card can complete a run in whichever column it lands on, so all ten are checked.
        for (std::size_t i = 0; i < kColumns; ++i) collectCompletedRuns(i);
    } else {
        const auto from = static_cast<std::size_t>(move.from);
        const auto to = static_cast<std::size_t>(move.to);
        solitaire::moveFaceUpRun(piles_, faceUp_, from, static_cast<std::size_t>(move.count), to);
        // The run may have taken the last face-up card of its old column. Only the target can have
        // gained a completed run, so only that column is checked for one.
        turnUpTop(from);
        collectCompletedRuns(to);
        turnUpTop(to);
    }
    moveCount_ = saturatingAdd(moveCount_, 1);
    return true;
}

// Chooses where a tapped run goes: first onto a card one higher of the same suit, then onto one of
// any suit, then into an empty column. Within each choice the leftmost column wins. Returns
// nothing when the source cannot be lifted or has nowhere to go.
std::optional<Spider::Move> Spider::tapMove(const Source& source) const noexcept {
    if (!validColumn(source.pile)) return std::nullopt;
    const auto pile = static_cast<std::size_t>(source.pile);
    if (source.count < 1 || source.count > runLength(pile)) return std::nullopt;
    const std::uint8_t lowest = piles_.fromTop(pile, static_cast<std::size_t>(source.count - 1));
    auto target = [&](auto&& accepts) -> std::optional<std::int32_t> {
        for (std::size_t t = 0; t < kColumns; ++t)
            if (t != pile && accepts(t)) return static_cast<std::int32_t>(t);
        return std::nullopt;
    };
    auto oneHigher = [&](std::size_t t) { return !piles_.empty(t) && valueOf(piles_.top(t)) == valueOf(lowest) + 1; };
    std::optional<std::int32_t> to =
        target([&](std::size_t t) { return oneHigher(t) && suitOf(piles_.top(t)) == suitOf(lowest); });
    if (!to) to = target(oneHigher);
    // A run that is its whole column stays put, since moving it would only change which column is
    // empty.
    if (!to && static_cast<std::size_t>(source.count) < piles_.size(pile))
        to = target([&](std::size_t t) { return piles_.empty(t); });
    if (!to) return std::nullopt;
    return Move::move(source.pile, source.count, *to);
}

// Lists the legal moves except a whole column into an empty one, which gains nothing. All lengths
// up to the run length are tried, so runs may be split. The deal, when allowed, comes last.
std::vector<Spider::Move> Spider::hintCandidates() const {
    std::vector<Move> out;
    for (std::size_t i = 0; i < kColumns; ++i) {
        const std::size_t size = piles_.size(i);
        if (size == 0) continue;
        const std::int64_t k = runLength(i);
        for (std::int64_t j = 1; j <= k; ++j) {
            const std::uint8_t lowest = piles_.fromTop(i, static_cast<std::size_t>(j - 1));
            for (std::size_t t = 0; t < kColumns; ++t) {
                if (t == i) continue;
                const bool fits = piles_.empty(t) ? static_cast<std::size_t>(j) < size
                                                  : valueOf(piles_.top(t)) == valueOf(lowest) + 1;
                if (fits)
                    out.push_back(Move::move(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j),
                                             static_cast<std::int32_t>(t)));
            }
        }
    }
    if (!piles_.empty(kStock) && !hasEmptyColumn()) out.push_back(Move::deal());
    return out;
}

// Rates a move on the position before it is made; higher is better. Using up an empty column costs
// 5, joining a card of the same suit earns 10, and landing on another suit counts 0. A deal and an
// illegal move rate 0.
std::int64_t Spider::moveScore(const Move& move) const noexcept {
    if (move.kind == Move::Kind::deal || !isLegal(move)) return 0;
    const auto from = static_cast<std::size_t>(move.from);
    const auto to = static_cast<std::size_t>(move.to);
    const std::size_t len = piles_.size(from);
    const auto count = static_cast<std::size_t>(move.count);
    const std::uint8_t lowest = piles_.fromTop(from, count - 1);
    std::int64_t score = 0;
    if (piles_.empty(to))
        score -= 5;
    else if (suitOf(piles_.top(to)) == suitOf(lowest))
        score += 10;
    if (count < len) {
        // All the face-up cards leave and face-down ones remain, so apply will turn a new card up.
        if (count == faceUp_[from] && faceUp_[from] < len) score += 8;
        const std::uint8_t beneath = piles_.fromTop(from, count);
        if (static_cast<std::int64_t>(count) == runLength(from) && suitOf(beneath) == suitOf(lowest) &&
            valueOf(beneath) == valueOf(lowest) + 1)
            score -= 20;
    }
    return score;
}

// Picks the candidate with the highest score, the earliest one on a tie, because only a strictly
// higher score replaces it.
std::optional<Spider::Move> Spider::hint() const {
    std::optional<Move> best;
    std::int64_t bestScore = 0;
    for (const Move& move : hintCandidates()) {
        if (move.kind == Move::Kind::deal) continue;
        const std::int64_t score = moveScore(move);
        if (!best || score > bestScore) {
            best = move;
            bestScore = score;
        }
    }
    // A move must score above 0 to be preferred to dealing. If the best scores 0 and a row can be
    // dealt, the deal is the hint; if not, that move is still offered, even at −5. With no move
    // and no deal the result is empty.
    if (best && bestScore > 0) return best;
    if (!piles_.empty(kStock) && !hasEmptyColumn()) return Move::deal();
    return best;
}

std::optional<Spider::Move> Spider::stockMove() const noexcept {
    if (piles_.empty(kStock) || hasEmptyColumn()) return std::nullopt;
    return Move::deal();
}

// Looks only at the stock, not at the columns, so the text fits when stockMove has just returned
// nothing.
std::optional<std::string> Spider::stockBlockedReason() const {
    if (piles_.empty(kStock)) return std::nullopt;
    return tr("Fill every empty column before you deal.");
}

std::optional<std::string> Spider::hintText(const Move& move) const {
    if (move.kind != Move::Kind::deal) return std::nullopt;
    return tr("Deal a new row.");
}

// Gives the uids a move concerns: the lifted cards and the card they land on, or the top of the
// stock for a deal. The move need not be legal: columns out of range are skipped and the count is
// held between 0 and the column's size.
std::vector<std::int64_t> Spider::cardIDs(const Move& move) const {
    std::vector<std::int64_t> ids;
    if (move.kind == Move::Kind::deal) {
        if (!piles_.empty(kStock)) ids.push_back(piles_.top(kStock));
        return ids;
    }
    if (validColumn(move.from)) {
        const std::span<const std::uint8_t> column = piles_.pile(static_cast<std::size_t>(move.from));
        const std::size_t n = std::min<std::size_t>(column.size(), static_cast<std::size_t>(std::max(move.count, 0)));
        for (std::size_t i = column.size() - n; i < column.size(); ++i) ids.push_back(column[i]);
    }
    if (validColumn(move.to) && !piles_.empty(static_cast<std::size_t>(move.to)))
        ids.push_back(piles_.top(static_cast<std::size_t>(move.to)));
    // Sorted and without repeats; a move whose from and to are the same column would otherwise
    // name its top card twice.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// ---------------------------------------------------------------------------
// For the solver

void Spider::searchMoves(MoveList& out) const noexcept {
    // Appends a narrower choice than hintCandidates to keep the search small. The values in a run
    // all differ, so at most one length fits a given card, and an empty column takes only the full
    // run. That bounds the list at 10 × 9 moves and the deal; loosening the conditions can raise
    // this.
    for (std::size_t i = 0; i < kColumns; ++i) {
        const std::size_t len = piles_.size(i);
        if (len == 0) continue;
        const std::int64_t k = runLength(i);
        for (std::int64_t l = 1; l <= k; ++l) {
            const std::uint8_t lowest = piles_.fromTop(i, static_cast<std::size_t>(l - 1));
            for (std::size_t m = 0; m < kColumns; ++m) {
                if (m == i) continue;
                bool listed = false;
                if (piles_.empty(m)) {
                    // Only the full run goes into an empty column, and only if it leaves cards
                    // behind.
                    listed = l == k && static_cast<std::size_t>(l) < len;
                } else {
                    const std::uint8_t top = piles_.top(m);
                    // A run is split only to join its own suit; onto another suit it moves whole.
                    listed = valueOf(top) == valueOf(lowest) + 1 && (suitOf(top) == suitOf(lowest) || l == k);
                }
                if (listed)
                    out.push_back(Move::move(static_cast<std::int32_t>(i), static_cast<std::int32_t>(l),
                                             static_cast<std::int32_t>(m)));
            }
        }
    }
    if (!piles_.empty(kStock) && !hasEmptyColumn()) out.push_back(Move::deal());
}

std::vector<Spider::Move> Spider::searchMoves() const {
    MoveList list;
    searchMoves(list);
    return {list.begin(), list.end()};
}

// Hashes the face-up count and then the cards from the bottom up. It mixes suit and value, not the
// uid, so two equal cards are interchangeable and positions that differ only in which copy lies
// where share a key. The key depends on this column alone, so a move outdates only the keys of the
// columns it changes.
std::uint64_t Spider::columnKey(std::size_t i) const noexcept {
    const std::array<std::uint8_t, kCards>& values = kDecks.keyValue[variantIndex(suits_)];
    std::uint64_t h = solitaire::fnvMix(solitaire::kFnvBasis, faceUp_[i] + 501u);
    for (std::uint8_t uid : piles_.pile(i)) h = solitaire::fnvMix(h, values[uid]);
    return h;
}

Spider::ColumnKeys Spider::columnKeys() const noexcept {
    ColumnKeys keys;
    for (std::size_t i = 0; i < kColumns; ++i) keys[i] = columnKey(i);
    return keys;
}

// Makes a key that ignores the order of the columns and the move count, so positions that play
// alike meet. The stock enters only by its size: within one deal cards only leave its top, so the
// size fixes what is left. Keys of different deals must therefore not be compared.
std::uint64_t Spider::stateKey(ColumnKeys columns) const noexcept {
    const std::uint64_t key = solitaire::fnvMix(solitaire::foldSorted(columns), piles_.size(kStock) + 901u);
    return solitaire::fnvMix(key, static_cast<std::uint64_t>(completedRuns()) + 1001u);
}

std::uint64_t Spider::stateKey() const noexcept { return stateKey(columnKeys()); }

// Estimates how far a position is from done; lower is better. It adds 6 for each face-down card, 3
// for each neighbouring pair not in sequence and suit, and 10 for each row in the stock, and takes
// off 8 for an empty column and 40 for a completed run. A fresh deal has 44 × 6 + 5 × 10 = 314
// plus its broken pairs; a finished game has −80 − 320 = −400.
std::int64_t Spider::heuristic() const noexcept {
    std::int64_t estimate = 0;
    for (std::size_t i = 0; i < kColumns; ++i) {
        const std::span<const std::uint8_t> column = piles_.pile(i);
        if (column.empty()) {
            estimate -= 8;
            continue;
        }
        estimate += 6 * static_cast<std::int64_t>(column.size() - faceUp_[i]);
        // Face-down cards are compared too, so the estimate uses cards the player cannot see yet.
        for (std::size_t k = 1; k < column.size(); ++k) {
            const std::uint8_t below = column[k - 1];
            const std::uint8_t above = column[k];
            if (suitOf(below) != suitOf(above) || valueOf(below) != valueOf(above) + 1) estimate += 3;
        }
    }
    estimate += 10 * static_cast<std::int64_t>(piles_.size(kStock) / 10);
    return estimate - 40 * completedRuns();
}

// Unlike stateKey, this takes in the exact uids, the order of the columns and the move count, so
// it tells apart positions the solver treats as one.
std::size_t Spider::hashValue() const noexcept {
    std::uint64_t hash = solitaire::kFnvBasis;
    for (std::uint8_t byte : piles_.cards) hash = solitaire::fnvMix(hash, byte);
    for (std::uint8_t byte : piles_.bounds) hash = solitaire::fnvMix(hash, byte);
    for (std::uint8_t byte : faceUp_) hash = solitaire::fnvMix(hash, byte);
    hash = solitaire::fnvMix(hash, static_cast<std::uint64_t>(suits_));
    return static_cast<std::size_t>(solitaire::fnvMix(hash, static_cast<std::uint64_t>(moveCount_)));
}

// ---------------------------------------------------------------------------
// JSON

void to_json(nlohmann::json& out, Spider::Suits suits) { out = static_cast<int>(suits); }

void from_json(const nlohmann::json& in, Spider::Suits& suits) {
    switch (json::asInt64(in)) {
        case 1: suits = Spider::Suits::one; return;
        case 2: suits = Spider::Suits::two; return;
        case 4: suits = Spider::Suits::four; return;
        default: throw json::DecodeError("suits must be 1, 2 or 4");
    }
}

void to_json(nlohmann::json& out, const Spider::SCard& card) {
    out = nlohmann::json{{"suit", card.suit}, {"value", card.value}, {"uid", card.uid}};
}

void from_json(const nlohmann::json& in, Spider::SCard& card) {
    auto byte = [&](std::string_view key) {
        const std::int64_t value = json::requireInt64(in, key);
        // Checked before narrowing to one byte, where 256 would turn into 0 and pass for another
        // card.
        if (value < 0 || value > 255) throw json::DecodeError("card field out of range");
        return static_cast<std::uint8_t>(value);
    };
    card = Spider::SCard{byte("suit"), byte("value"), byte("uid")};
}

// Writes each pile bottom card first, the order in which from_json pushes the cards back.
void to_json(nlohmann::json& out, const Spider& game) {
    auto cards = [&](std::span<const std::uint8_t> uids) {
        nlohmann::json list = nlohmann::json::array();
        for (std::uint8_t uid : uids) list.push_back(game.card(uid));
        return list;
    };
    nlohmann::json columns = nlohmann::json::array();
    for (std::size_t i = 0; i < Spider::kColumns; ++i) columns.push_back(cards(game.column(i)));
    nlohmann::json done = nlohmann::json::array();
    const std::span<const std::uint8_t> runs = game.done();
    // The done pile is one row of cards without marks between runs, so it is cut into pieces of
    // 13.
    for (std::size_t at = 0; at + 13 <= runs.size(); at += 13) done.push_back(cards(runs.subspan(at, 13)));
    out = nlohmann::json::object();
    out["columns"] = std::move(columns);
    out["faceUp"] = game.faceUp_;
    out["stock"] = cards(game.stock());
    out["done"] = std::move(done);
    out["suits"] = game.suits_;
    out["moveCount"] = game.moveCount_;
}

// Reads and checks everything before building the position in a local value, so input that throws
// leaves game as it was.
void from_json(const nlohmann::json& in, Spider& game) {
    using SCard = Spider::SCard;
    json::asObject(in);
    auto readCards = [](const nlohmann::json& list) {
        return json::readList<SCard>(list, [](const nlohmann::json& value) { return value.get<SCard>(); });
    };
    const auto columns = json::requireList<std::vector<SCard>>(in, "columns", readCards);
    const auto faceUp = json::requireList<std::int64_t>(in, "faceUp", json::asInt64);
    const std::vector<SCard> stock = readCards(json::requireKey(in, "stock"));
    const auto done = json::requireList<std::vector<SCard>>(in, "done", readCards);
    const Spider::Suits suits = json::requireKey(in, "suits").get<Spider::Suits>();
    const std::int64_t moveCount = json::requireInt64(in, "moveCount");

    if (columns.size() != Spider::kColumns || faceUp.size() != Spider::kColumns)
        throw json::DecodeError("a Spider position has 10 columns");
    // Dealing takes a card for each of the ten columns, so a stock of 15, say, cannot occur in
    // play.
    if (stock.size() % 10 != 0) throw json::DecodeError("the stock holds whole rows of ten");
    if (done.size() > 8) throw json::DecodeError("at most eight completed runs");
    solitaire::CardTally tally(Spider::kCards);
    auto count = [&](const SCard& card) {
        tally.add(card.uid);
        // cardOf indexes the deck tables without a check of its own, so the uid must be below
        // kCards here.
        const SCard expected = Spider::cardOf(card.uid, suits);
        if (card.suit != expected.suit || card.value != expected.value)
            throw json::DecodeError("a card does not match its uid");
    };
    for (const auto& column : columns)
        for (const SCard& card : column) count(card);
    for (const SCard& card : stock) count(card);
    for (const auto& run : done) {
        if (run.size() != 13) throw json::DecodeError("a completed run holds 13 cards");
        for (std::size_t k = 0; k < 13; ++k) {
            count(run[k]);
            // Place 0 must be the King, 13 − 0 = 13, and place 12 the Ace, 13 − 12 = 1, as
            // collectCompletedRuns lays them down.
            if (run[k].value != 13 - k || run[k].suit != run[0].suit)
                throw json::DecodeError("a completed run goes from King to Ace in one suit");
        }
    }
    // Comes before any push, since Piles::push stops the program when its array is full.
    tally.requireComplete();

    Spider result;
    result.suits_ = suits;
    for (std::size_t i = 0; i < Spider::kColumns; ++i) {
        // The count is compared with the column's size before it is narrowed to one byte below.
        solitaire::requireFaceUpCount(faceUp[i], columns[i].size());
        for (const SCard& card : columns[i]) result.piles_.push(i, card.uid);
        result.faceUp_[i] = static_cast<std::uint8_t>(faceUp[i]);
    }
    for (const SCard& card : stock) result.piles_.push(Spider::kStock, card.uid);
    for (const auto& run : done)
        for (const SCard& card : run) result.piles_.push(Spider::kDone, card.uid);
    result.moveCount_ = moveCount;
    game = result;
}

std::optional<Spider> Spider::decode(const nlohmann::json& value) { return solitaire::decodeOrNothing<Spider>(value); }

void to_json(nlohmann::json& out, const Spider::Move& move) {
    if (move.kind == Spider::Move::Kind::deal) {
        out = json::writeTagged("deal");
        return;
    }
    out = json::writeTagged("move", nlohmann::json{{"from", move.from}, {"count", move.count}, {"to", move.to}});
}

void from_json(const nlohmann::json& in, Spider::Move& move) {
    const json::TaggedCase tagged = json::readTagged(in, {"deal", "move"});
    // The index follows the order of the tags passed to readTagged, so 0 is the deal; the two must
    // change together.
    if (tagged.index == 0) {
        move = Spider::Move::deal();
        return;
    }
    const nlohmann::json& p = *tagged.payload;
    // The numbers are not checked against the board here; isLegal does that when the move is
    // applied.
    move = Spider::Move::move(json::requireInt(p, "from"), json::requireInt(p, "count"), json::requireInt(p, "to"));
}

}  // namespace zv
