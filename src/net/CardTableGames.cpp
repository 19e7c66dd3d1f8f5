/*
 * Keeps one map from game kind to registration, created on first use and shared by registering and
 * lookup.
 */
#include "net/CardTableGames.h"

#include <map>

namespace zv {

namespace {

std::map<CardGameKind, CardTableGame>& registry() {
    static std::map<CardGameKind, CardTableGame> games;
    return games;
}

}  // namespace

void registerCardTableGame(CardTableGame game) {
    // Copied out first, because game is moved from in the next statement.
    const CardGameKind kind = game.kind;
    registry()[kind] = std::move(game);
}

const CardTableGame* registeredCardTableGame(CardGameKind kind) {
    const auto& games = registry();
    const auto found = games.find(kind);
    return found == games.end() ? nullptr : &found->second;
}

std::string cardTableGoal(const std::string& goal) { return goal == "full" ? "full" : "quick"; }

}  // namespace zv
