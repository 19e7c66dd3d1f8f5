/*
 * Connects the game's replay logs to the shared replay store and to the history list. Registration
 * hands the store a header reader and the history a row reader, and both decode a log through
 * Replay::fromJson. Saving turns a log into a JSON document for the store, while listing and
 * loading fetch documents under the store's lock and decode them afterwards.
 */
#include "games/doudizhu/DouDizhuRecords.h"

#include "platform/base/Json.h"
#include "records/ReplayStore.h"
#include "records/view/GameHistoryModel.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace zv {

namespace {

std::optional<ReplayHeader> readDouDizhuHeader(const nlohmann::json& log) {
    // contains has to come before at, which throws when the key is missing.
    if (!log.is_object() || !log.contains("id") || log.at("id").is_null()) return std::nullopt;
    const auto replay = doudizhu::Replay::fromJson(log);
    if (!replay) return std::nullopt;
    return ReplayHeader{replay->id, replay->updated};
}

}  // namespace

void registerDouDizhuRecords(ReplayStore& store, ui::GameHistoryModel* history) {
    installDouDizhuReplayReader(store);
    if (history) history->setRowReader(CardGameKind::douDizhu, history::douDizhuRowFromJson, false);
}

void installDouDizhuReplayReader(ReplayStore& store) {
    store.setHeaderReader(CardGameKind::douDizhu, readDouDizhuHeader);
}

void saveDouDizhu(ReplayStore& store, const doudizhu::Replay& log) {
    const auto text = log.exportJson(false);
    if (!text) return;
    auto document = json::parse(*text);
    if (!document) return;
    // Whether the log holds a play is passed along with the document.
    store.save(StoredReplay{CardGameKind::douDizhu, log.id, log.updated, std::move(*document)}, log.hasPlays());
}

std::vector<doudizhu::Replay> listDouDizhu(ReplayStore& store) {
    std::vector<StoredReplay> stored;
    {
        // The lock covers the fetch alone; decoding works on the local list after it is released.
        std::lock_guard guard(store.lock());
        stored = store.list(CardGameKind::douDizhu);
    }
    std::vector<doudizhu::Replay> out;
    out.reserve(stored.size());
    for (const StoredReplay& replay : stored) {
        // A stored log that does not decode is skipped, so the result can be shorter than the
        // stored list.
        if (auto log = doudizhu::Replay::fromJson(replay.log)) out.push_back(std::move(*log));
    }
    return out;
}

std::optional<doudizhu::Replay> loadDouDizhu(ReplayStore& store, std::string_view id) {
    std::optional<StoredReplay> stored;
    {
        std::lock_guard guard(store.lock());
        stored = store.load(CardGameKind::douDizhu, id);
    }
    if (!stored) return std::nullopt;
    return doudizhu::Replay::fromJson(stored->log);
}

namespace history {

HistoryRow douDizhuRow(const doudizhu::Replay& log) {
    HistoryRow row;
    row.id = log.id;
    row.started = log.started;
    const std::int64_t finished = log.completedRounds();
    // Void and unfinished deals have no outcome. Counting finished deals keeps a log without a
    // result apart from one whose net happens to be 0.
    if (finished == 0) {
        row.result = unfinishedResult();
    } else {
        std::int64_t net = 0;
        for (const doudizhu::ReplayRound& round : log.rounds) {
            // Adds the human seat's share of each finished deal: +12 in one and -6 in the next
            // give a net of 6.
            if (round.outcome) net = addSeatAmount(net, round.outcome->settlement, log.humanSeat);
        }
        row.result = netResult(net, ResultTone::good);
    }
    row.summary = dealsText(finished);
    row.players = joinedNames(log.names);
    row.logText = log.exportJson(true).value_or("{}");
    return row;
}

std::optional<HistoryRow> douDizhuRowFromJson(const nlohmann::json& log) {
    const auto replay = doudizhu::Replay::fromJson(log);
    if (!replay) return std::nullopt;
    return douDizhuRow(*replay);
}

}  // namespace history

}  // namespace zv
