/*
 * Keeps one process-wide list of game registrations and answers lookups by key or by reference
 * page name. Lookups return pointers into that list, so a later registration can move or overwrite
 * what they point to.
 */
#include "ui/kit/TableGames.h"

#include <algorithm>

namespace zv::ui {

namespace {

// In the order of first registration, so menus and lists keep it.
std::vector<TableGame>& registrations() {
    // Built on first use, so it exists whenever the first registration comes.
    static std::vector<TableGame> games;
    return games;
}

}  // namespace

QVariantMap TableGame::screenProperties(QObject* session) const {
    QVariantMap out = properties;
    // Inserted into the copy, replacing an entry of the same name; the registration's own map
    // stays unchanged.
    if (session && !sessionProperty.isEmpty()) out.insert(sessionProperty, QVariant::fromValue(session));
    return out;
}

void registerTableGame(TableGame game) {
    if (game.key.empty()) return;
    auto& games = registrations();
    const auto found = std::find_if(games.begin(), games.end(), [&](const TableGame& g) { return g.key == game.key; });
    // Overwriting in place keeps the game's original position in the order.
    if (found != games.end())
        *found = std::move(game);
    else
        games.push_back(std::move(game));
}

const TableGame* registeredTableGame(std::string_view key) {
    for (const TableGame& game : registrations())
        if (game.key == key) return &game;
    return nullptr;
}

std::vector<const TableGame*> registeredTableGames() {
    std::vector<const TableGame*> out;
    for (const TableGame& game : registrations()) out.push_back(&game);
    return out;
}

// If two games share a page name, the one registered first wins.
const ReferencePage* registeredReferencePage(const QString& name) {
    for (const TableGame& game : registrations())
        for (const ReferencePage& page : game.referencePages)
            if (page.name == name) return &page;
    return nullptr;
}

}  // namespace zv::ui
