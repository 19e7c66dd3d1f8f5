/*
 * Connects Dou Dizhu logs to the game history: a log becomes a row with its result and summary,
 * and a registration bundles the header reader, row builder, replay screen, opener and samples.
 * Stored JSON takes the same row path as a log in memory once it has been read.
 */
#include "games/doudizhu/view/DouDizhuReplayGame.h"

#include "games/doudizhu/DouDizhuReplayPlayer.h"
#include "games/doudizhu/session/DouDizhuReplayStore.h"
#include "games/doudizhu/view/DouDizhuReplayModel.h"

#include <nlohmann/json.hpp>

#include <array>

namespace zv::history {

HistoryRow douDizhuRow(const doudizhu::Replay& log) {
    HistoryRow row = headerRow(log, log.exportJson(true));
    std::int64_t net = 0;
    // Rounds without an outcome add nothing to the net, so a log broken off in mid-round is scored
    // on its settled rounds alone.
    for (const doudizhu::ReplayRound& round : log.rounds) {
        if (round.outcome) net = addSeatAmount(net, round.outcome->settlement, log.humanSeat);
    }
    const std::int64_t finished = log.completedRounds();
    row.result = settledNetResult(finished, net);
    row.summary = roundsText(finished);
    return row;
}

std::optional<HistoryRow> douDizhuRowFromJson(const nlohmann::json& log) {
    const auto replay = doudizhu::Replay::fromJson(log);
    if (!replay) return std::nullopt;
    return douDizhuRow(*replay);
}

}  // namespace zv::history

namespace zv::ui {

namespace {

std::optional<StoredReplay> storedSample(int index, double hoursAgo) {
    const doudizhu::Replay log = douDizhuSampleLog(index, hoursAgo);
    if (!log.hasPlays()) return std::nullopt;
    return storedDouDizhuReplay(log);
}

}  // namespace

doudizhu::Replay douDizhuSampleLog(int index, double hoursAgo) {
    static const std::array<std::array<const char*, 3>, 3> kTables{{
        {"You", "Mei", "Hao"},
        {"You", "Wei", "Lan"},
        {"You", "Odette", "Kenji"},
    }};
    // The remainder of a negative index is negative, so it is shifted back into 0 to 2: index -1
    // gives -1 + 3 = 2. The number of rounds follows from it: kinds 0, 1 and 2 play 2, 3 and 1
    // rounds.
    const int kind = ((index % 3) + 3) % 3;
    doudizhu::Replay log = doudizhu::sampleReplay(static_cast<std::uint64_t>(5 + index), 1 + (kind + 1) % 3);
    const auto& names = kTables[static_cast<std::size_t>(kind)];
    dressSampleLog(log, "3C1D5E7F-2A4B-4C6D-8E9F-", index, {names.begin(), names.end()}, hoursAgo);
    return log;
}

ReplayGame douDizhuReplayGame() {
    ReplayGame game;
    game.kind = CardGameKind::douDizhu;
    game.readHeader = readDouDizhuReplayHeader;
    game.describeRow = history::douDizhuRowFromJson;
    game.screen = QStringLiteral("qrc:/ZanvikCards/DouDizhu/DouDizhuReplayScreen.qml");
    game.open = CardReplayModel::opener(DouDizhuReplayModel::staticMetaObject);
    game.sample = storedSample;
    return game;
}

}  // namespace zv::ui
