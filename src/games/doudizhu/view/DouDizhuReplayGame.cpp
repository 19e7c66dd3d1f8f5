#include "games/doudizhu/view/DouDizhuReplayGame.h"

#include "games/doudizhu/session/DouDizhuReplayStore.h"
#include "games/doudizhu/view/DouDizhuReplayModel.h"

#include <nlohmann/json.hpp>

namespace zv::history {

HistoryRow douDizhuRow(const doudizhu::Replay& log) {
    HistoryRow row;
    row.id = log.id;
    row.started = log.started;
    const std::int64_t finished = log.completedRounds();
    if (finished == 0) {
        row.result = unfinishedResult();
    } else {
        std::int64_t net = 0;
        for (const doudizhu::ReplayRound& round : log.rounds) {
            if (round.outcome) net = addSeatAmount(net, round.outcome->settlement, log.humanSeat);
        }
        row.result = netResult(net, ResultTone::good);
    }
    row.summary = dealsText(finished);
    row.players = joinedNames(log.names);
    row.logText = rowLogText(log.exportJson(true));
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

bool openInReplayModel(QObject* model, const nlohmann::json& stored) {
    auto* replay = qobject_cast<DouDizhuReplayModel*>(model);
    if (!replay) return false;
    auto log = doudizhu::Replay::fromJson(stored);
    if (!log) return false;
    return replay->open(std::move(*log));
}

}  // namespace

ReplayGame douDizhuReplayGame() {
    ReplayGame game;
    game.kind = CardGameKind::douDizhu;
    game.readHeader = readDouDizhuReplayHeader;
    game.describeRow = history::douDizhuRowFromJson;
    game.screen = QStringLiteral("qrc:/ZanvikCards/DouDizhu/DouDizhuReplayScreen.qml");
    game.open = openInReplayModel;
    return game;
}

}  // namespace zv::ui
