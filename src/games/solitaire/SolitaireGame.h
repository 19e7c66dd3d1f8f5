#pragma once
// The one interface of the solitaire games (Klondike, FreeCell, Spider).
//
// A game is a plain value holding one whole position: copying it copies the
// position, two values share nothing, and equality and hashing cover every
// stored field. `apply` is the only operation that changes a position; an
// illegal move changes nothing and answers false. Every other operation reads.
// The generic solitaire session, table view and layouts reach a game only
// through the requirements listed in SolitaireRules below.
//
// Each game type G offers:
//   G::Move, G::Source, G::Variant   a move (JSON-codable), a place the player
//                                    taps or drags from, a rules variant (JSON-codable)
//   G::kind                          its CardGameKind (its raw name keys records and preferences)
//   G::variants(), G::defaultVariant(), G::variantLabel(v) (localised), G::variantKey(v) (stored)
//   G::deal(seed, variant)           the same arguments always give the same position
//   G::winnableSeed(variant, index)  an entry of a built-in list of winnable deals; any index
//                                    is reduced by a non-negative modulo of the list's length
//   G::solve(game, budget, stop)     a winning line within the node budget, or nothing
//   variant(), isWon(), score(), moveCount(), G::hasScore
//   canAutoFinish(), finishMoves()   the rest plays home without a decision; those moves
//   hint()                           the game's own suggestion when the solver finds nothing
//   apply(move), tapMove(source), stockMove(), stockBlockedReason(), hintText(move)
//   cardIDs(move)                    the cards a move lifts and lands on, as the card
//                                    identities that the layouts key card places by
//   G::decode(json)                  a stored position, checked; nothing when it is unreadable
//
// Searches: `solve` works on its own copy, keeps every piece of its state local
// (so it may run on any thread) and returns the same line for the same position
// and budget. It may be given a stop flag: once the flag is set the search ends
// at its next step and answers nothing; a search whose flag stays clear gives
// exactly the result it gives without a flag.

#include "core/CardGames.h"

#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv {

struct SolitaireGame {
    // The node budget of every hint search and every self-play plan, for all games.
    static constexpr std::int64_t solveBudget = 60000;
};

// Set from another thread to end a running search early (see above).
using SolverStop = std::atomic<bool>;

inline bool stopRequested(const SolverStop* stop) noexcept {
    return stop != nullptr && stop->load(std::memory_order_relaxed);
}

// What a solver reports: the winning line (nothing when none was found, the
// budget ran out or the search was stopped) and the nodes it counted.
template <class Move>
struct SolveResult {
    std::optional<std::vector<Move>> line;
    std::int64_t nodes = 0;
    bool stopped = false;
};

template <class G>
concept SolitaireRules =
    std::copyable<G> && std::equality_comparable<G> && std::equality_comparable<typename G::Move> &&
    std::equality_comparable<typename G::Source> && std::equality_comparable<typename G::Variant> &&
    requires(G game, const G& position, const typename G::Move& move, const typename G::Source& source,
             typename G::Variant variant, std::uint64_t seed, std::int64_t index, const nlohmann::json& stored,
             const SolverStop* stop) {
        { G::kind } -> std::convertible_to<CardGameKind>;
        { G::hasScore } -> std::convertible_to<bool>;
        { G::variants() } -> std::convertible_to<std::vector<typename G::Variant>>;
        { G::defaultVariant() } -> std::same_as<typename G::Variant>;
        { G::variantLabel(variant) } -> std::same_as<std::string>;
        { G::variantKey(variant) } -> std::same_as<std::string>;
        { G::deal(seed, variant) } -> std::same_as<G>;
        { G::winnableSeed(variant, index) } -> std::same_as<std::uint64_t>;
        { G::solve(position, index, stop) } -> std::same_as<std::optional<std::vector<typename G::Move>>>;
        { G::decode(stored) } -> std::same_as<std::optional<G>>;
        { position.variant() } -> std::same_as<typename G::Variant>;
        { position.isWon() } -> std::same_as<bool>;
        { position.score() } -> std::same_as<std::int64_t>;
        { position.moveCount() } -> std::same_as<std::int64_t>;
        { position.canAutoFinish() } -> std::same_as<bool>;
        { position.finishMoves() } -> std::same_as<std::vector<typename G::Move>>;
        { position.hint() } -> std::same_as<std::optional<typename G::Move>>;
        { game.apply(move) } -> std::same_as<bool>;
        { position.tapMove(source) } -> std::same_as<std::optional<typename G::Move>>;
        { position.stockMove() } -> std::same_as<std::optional<typename G::Move>>;
        { position.stockBlockedReason() } -> std::same_as<std::optional<std::string>>;
        { position.hintText(move) } -> std::same_as<std::optional<std::string>>;
        { position.cardIDs(move) } -> std::same_as<std::vector<std::int64_t>>;
    };

}  // namespace zv
