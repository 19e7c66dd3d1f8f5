/*
 * Keeps one process-wide map from game kind to registration, which the lookups and the header
 * reader set-up read. Pointers handed out point into that map; entries are never removed, and
 * registering a kind again assigns over its entry in place, so a held pointer then shows the new
 * contents.
 */
#include "records/view/ReplayGames.h"

#include "platform/Scheduler.h"

#include <cstdint>
#include <cstdio>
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

double sampleLogStart(double hoursAgo) {
    // With now at 10000.9 and hoursAgo 1.5, 10000.9 - 5400 = 4600.9 becomes 4600.
    return static_cast<double>(static_cast<std::int64_t>(Scheduler::shared().now() - hoursAgo * 3600.0));
}

std::string sampleLogId(std::string_view prefix, int index) {
    char digits[16];
    // Index 0 ends in 000000000001; index 65536 masks to 0 and gives the same id again.
    std::snprintf(digits, sizeof digits, "%012X", static_cast<unsigned>(index & 0xFFFF) + 1);
    return std::string(prefix) + digits;
}

}  // namespace zv::ui
