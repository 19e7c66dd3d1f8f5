#include "records/view/ReplayGames.h"

#include <map>

namespace zv::ui {

namespace {

std::map<CardGameKind, ReplayGame>& registrations() {
    static std::map<CardGameKind, ReplayGame> games;
    return games;
}

}  // namespace

void registerReplayGame(ReplayGame game) {
    if (!replayFilePrefix(game.kind)) return;
    const CardGameKind kind = game.kind;
    registrations().insert_or_assign(kind, std::move(game));
}

const ReplayGame* registeredReplayGame(CardGameKind kind) {
    const auto found = registrations().find(kind);
    return found == registrations().end() ? nullptr : &found->second;
}

std::vector<const ReplayGame*> registeredReplayGames() {
    std::vector<const ReplayGame*> out;
    for (CardGameKind kind : kReplayKinds)
        if (const ReplayGame* game = registeredReplayGame(kind)) out.push_back(game);
    return out;
}

void installReplayHeaderReaders(ReplayStore& store) {
    // An empty reader puts the shared one back.
    for (const ReplayGame* game : registeredReplayGames()) store.setHeaderReader(game->kind, game->readHeader);
}

}  // namespace zv::ui
