#pragma once
// Turns what the player sees of a Hold'em table into hand records: the
// poker screen gives it every state it shows. A hand into which the
// player's seat is dealt is kept as a record with a captioned frame for the
// deal, every action, each new street and the end, and the player's own
// figures (voluntary chips, pre-flop raises, flops seen, showdowns,
// post-flop raises and calls); when the hand is won it goes into the hand
// history. Whether it records at all is fixed when it is made.
//
// Main thread (captions are looked up in the current language).

#include "net/wire/TableState.h"
#include "records/HandHistory.h"

#include <functional>
#include <optional>
#include <string>

namespace zv {

class HandRecorder {
public:
    // `now` gives the record's date (seconds since 2001); `newId` its UUID.
    HandRecorder(HandHistoryStore& store, bool wantsRecording, std::function<double()> now,
                 std::function<std::string()> newId = {});

    void observe(const TableState& state);

    bool wantsRecording() const { return wantsRecording_; }
    const std::optional<HandRecord>& current() const { return current_; }

    // A frame's copy of a state: the player's options, advice, clock, result,
    // log, last action, turn total, time banks and emote taken out.
    static TableState replaySnapshot(const TableState& state);
    static std::string actionCaption(const ActedInfo& acted, const TableState& state);

private:
    void startRecord(const TableState& state);
    void finishRecord(HandRecord& record, const TableState& state) const;

    HandHistoryStore& store_;
    bool wantsRecording_ = false;
    std::function<double()> now_;
    std::function<std::string()> newId_;
    std::optional<HandRecord> current_;
    std::optional<TableState> last_;
};

}  // namespace zv
