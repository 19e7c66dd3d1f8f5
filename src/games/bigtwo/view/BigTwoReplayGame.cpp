/*
 * Turns Big Two logs into history rows and bundles the callbacks through which the history reads,
 * describes, samples and opens them. A stored log goes from JSON to a replay and then to a row. A
 * sample is generated, dressed with names and a start time, and handed on only if it has plays.
 */
#include "games/bigtwo/view/BigTwoReplayGame.h"

#include "games/bigtwo/session/BigTwoReplayStore.h"
#include "games/bigtwo/view/BigTwoReplayModel.h"
#include "games/bigtwo/view/BigTwoReplayPlayer.h"

#include <nlohmann/json.hpp>

#include <array>

namespace zv::history {

HistoryRow bigTwoRow(const bigtwo::Replay& log) {
    HistoryRow row = headerRow(log, log.exportJson(true));
    std::int64_t net = 0;
    for (const bigtwo::ReplayRound& round : log.rounds) {
        // Rounds that were broken off have no settlement and add nothing; amounts of 12 and -5 for
        // the recorded seat make a net of 7.
        if (round.settlement) net = addSeatAmount(net, *round.settlement, log.humanSeat);
    }
    const std::int64_t settled = log.finishedRoundCount();
    row.result = settledNetResult(settled, net);
    row.summary = roundsText(settled);
    return row;
}

std::optional<HistoryRow> bigTwoRowFromJson(const nlohmann::json& log) {
    const auto replay = bigtwo::Replay::fromJson(log);
    if (!replay) return std::nullopt;
    return bigTwoRow(*replay);
}

}  // namespace zv::history

namespace zv::ui {

namespace {

std::optional<StoredReplay> storedSample(int index, double hoursAgo) {
    const bigtwo::Replay log = bigTwoSampleLog(index, hoursAgo);
    if (!log.hasPlays()) return std::nullopt;
    return storedBigTwoReplay(log);
}

}  // namespace

bigtwo::Replay bigTwoSampleLog(int index, double hoursAgo) {
    static const std::array<std::array<const char*, 4>, 4> kTables{{
        {"You", "Mei", "Hao", "Lin"},
        {"You", "Wei", "Lan", "Bao"},
        {"You", "Odette", "Kenji", "Mara"},
        {"You", "Basil", "Mei", "Hao"},
    }};
    // A C++ remainder keeps the sign of the dividend, so 4 is added before the second one: index
    // -1 gives -1 and then 3, which stays inside the table.
    const int kind = ((index % 4) + 4) % 4;
    const std::int64_t rounds = kind == 0 ? 3 : (kind == 2 ? 2 : 1);
    // The seed follows the index itself and not the kind, so samples 0 and 4 share names and round
    // count but are played from seeds 11 and 15.
    bigtwo::Replay log = bigtwo::sampleReplay(static_cast<std::uint64_t>(11 + index), rounds);
    const auto& names = kTables[static_cast<std::size_t>(kind)];
    dressSampleLog(log, "5A3E1C2B-7D4F-4E6A-9B8C-", index, {names.begin(), names.end()}, hoursAgo);
    if (kind == 3) {
        // A game left in its first round: plays, but nothing settled.
        for (bigtwo::ReplayRound& round : log.rounds) {
            round.winner.reset();
            round.settlement.reset();
            if (round.events.size() > 6) round.events.resize(6);
        }
    }
    return log;
}

ReplayGame bigTwoReplayGame() {
    ReplayGame game;
    game.kind = CardGameKind::bigTwo;
    game.readHeader = readBigTwoReplayHeader;
    game.describeRow = history::bigTwoRowFromJson;
    game.screen = QStringLiteral("qrc:/ZanvikCards/BigTwo/BigTwoReplayScreen.qml");
    game.open = CardReplayModel::opener(BigTwoReplayModel::staticMetaObject);
    game.sample = storedSample;
    game.demonstration = [](ReplayStore& store, double now) {
        const std::string id(bigtwo::kDemonstrationReplayId);
        // The demonstration is saved only when its fixed id does not load, so later calls reuse
        // the stored log.
        if (!loadBigTwo(store, id)) saveBigTwo(store, bigtwo::demonstrationReplay(now));
        return id;
    };
    game.demonstrationPreference = QStringLiteral("zvc.btreplay");
    return game;
}

}  // namespace zv::ui
