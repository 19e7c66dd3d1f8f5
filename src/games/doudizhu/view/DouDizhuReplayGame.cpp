#include "games/doudizhu/view/DouDizhuReplayGame.h"

#include "games/doudizhu/session/DouDizhuReplayStore.h"
#include "games/doudizhu/view/DouDizhuReplayModel.h"

#include <nlohmann/json.hpp>

namespace zv::history {

HistoryRow douDizhuRow(const doudizhu::Replay& log) {
    HistoryRow row = headerRow(log, log.exportJson(true));
    std::int64_t net = 0;
    for (const doudizhu::ReplayRound& round : log.rounds) {
        if (round.outcome) net = addSeatAmount(net, round.outcome->settlement, log.humanSeat);
    }
    const std::int64_t finished = log.completedRounds();
    row.result = settledNetResult(finished, net);
    row.summary = dealsText(finished);
    return row;
}

std::optional<HistoryRow> douDizhuRowFromJson(const nlohmann::json& log) {
    const auto replay = doudizhu::Replay::fromJson(log);
    if (!replay) return std::nullopt;
    return douDizhuRow(*replay);
}

}  // namespace zv::history

namespace zv::ui {

ReplayGame douDizhuReplayGame() {
    ReplayGame game;
    game.kind = CardGameKind::douDizhu;
    game.readHeader = readDouDizhuReplayHeader;
    game.describeRow = history::douDizhuRowFromJson;
    game.screen = QStringLiteral("qrc:/ZanvikCards/DouDizhu/DouDizhuReplayScreen.qml");
    game.open = CardReplayModel::opener(DouDizhuReplayModel::staticMetaObject);
    return game;
}

}  // namespace zv::ui
