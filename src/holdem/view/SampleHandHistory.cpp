#include "holdem/view/SampleHandHistory.h"

#include "holdem/view/HandRecorder.h"
#include "holdem/view/ScriptedTables.h"
#include "platform/base/Dates.h"

#include <cstdio>
#include <string>

namespace zv::ui {

SampleHandHistory::SampleHandHistory(QObject* parent)
    : QObject(parent), store_(std::make_unique<HandHistoryStore>(QString())) {
    // An evening's play: a hand every few minutes from 21:05 (local time
    // depends on the zone; the order does not).
    double when = 788994300.0;  // 2026-01-01T21:05:00Z
    int serial = 0;
    const auto nextId = [&serial] {
        char text[40];
        std::snprintf(text, sizeof text, "5A3D0C1E-0000-4000-8000-%012X", ++serial);
        return std::string(text);
    };
    for (const char* scene : {"bust", "showdown", "end"}) {
        const auto table = playScriptedTable(scene);
        if (!table) continue;
        HandRecorder recorder(*store_, true, [&when] { return when; }, nextId);
        for (const TableState& state : table->published) {
            recorder.observe(state);
            when += 20;
        }
        when += 600;
    }
    // Every other hand starred, the newest first.
    const std::vector<HandRecord>& records = store_->records();
    for (std::size_t i = 0; i < records.size(); i += 2) store_->toggleFavorite(records[i].id);
    // The hand with the longest board, and the step where the turn came.
    for (const HandRecord& record : store_->records()) {
        for (std::size_t step = 0; step < record.frames.size(); ++step) {
            if (record.frames[step].state.board.size() != 4) continue;
            if (replayId_.isEmpty() || record.frames.size() > store_->record(replayId_.toStdString())->frames.size()) {
                replayId_ = QString::fromStdString(record.id);
                replayStep_ = static_cast<int>(step);
            }
            break;
        }
    }
}

SampleHandHistory::~SampleHandHistory() = default;

}  // namespace zv::ui
