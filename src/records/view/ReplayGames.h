#pragma once
// The games whose replays are kept: one registration per game kind, made in
// the game's own folder and handed over by the application at start-up,
// before any replay store, list or screen is used. The records know no game
// themselves; everything that differs from one game to the next comes from
// its registration:
//
// - readHeader: the store's test of one of the game's log files (see
//   ReplayStore::setHeaderReader); empty keeps the shared header reader;
// - describeRow: the game history's row of a stored log; empty lists none of
//   the game's replays;
// - screen and open: the game's replay screen (the URL of a QML component)
//   and how a stored log is put into that screen's `model`; without them the
//   game's rows have no Watch button;
// - sample: a made-up log for reference pages and tests, number `index`,
//   started `hoursAgo` before now; nothing when there is none to keep;
// - demonstration: the game's built-in demonstration replay, where it has
//   one: stored in the store unless it is there already (so it never pushes
//   one of the player's own replays out), and its id; the preference
//   `demonstrationPreference` asks for it at launch with the value "demo".
//
// A replay screen is an Item with a string `replayId` (set when it is made
// over the application's shared store: the screen loads that replay itself),
// a bool `sample` (set instead for any other store: the screen then touches
// no store, and the history hands it the log through `open`), a read-only
// `model`, a `closed()` signal and a `leave()` function.
//
// Registering a kind again replaces its registration; a registration with
// nothing set is the same as none.

#include "core/CardGames.h"
#include "records/ReplayStore.h"
#include "records/view/HistoryRows.h"

#include <nlohmann/json_fwd.hpp>

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QObject;

namespace zv::ui {

struct ReplayGame {
    CardGameKind kind = CardGameKind::bigTwo;
    ReplayHeaderReader readHeader;
    history::RowReader describeRow;
    QString screen;
    // True when `model` is this game's replay model and the log opened in it.
    std::function<bool(QObject* model, const nlohmann::json& log)> open;
    std::function<std::optional<StoredReplay>(int index, double hoursAgo)> sample;
    std::function<std::string(ReplayStore& store, double now)> demonstration;
    QString demonstrationPreference;

    bool watchable() const { return !screen.isEmpty() && static_cast<bool>(open); }
};

// Registers a game; a kind that keeps no replays is ignored. Main thread only.
void registerReplayGame(ReplayGame game);
// The registration of that kind, or nothing.
const ReplayGame* registeredReplayGame(CardGameKind kind);
// Every registration, in the order of kReplayKinds.
std::vector<const ReplayGame*> registeredReplayGames();

// Gives the store the header reader of every registered game (the shared
// one where a registration has none).
void installReplayHeaderReaders(ReplayStore& store);

// For the games' sample logs: the start `hoursAgo` before now on the shared
// scheduler, in whole seconds (as stored logs hold them, cut toward zero);
// and the id of sample `index`, UUID text made of the game's `prefix` (its
// first 24 characters, "XXXXXXXX-XXXX-XXXX-XXXX-") and the low 16 bits of
// the index plus one in 12 upper-case hex digits.
double sampleLogStart(double hoursAgo);
std::string sampleLogId(std::string_view prefix, int index);

// Makes a generated log sample `index` of a game: its id from the game's
// `prefix` (sampleLogId), the `names` of its table, and its dates moved
// together so that it started `hoursAgo` before now (sampleLogStart).
template <class Log>
void dressSampleLog(Log& log, std::string_view prefix, int index, std::vector<std::string> names, double hoursAgo) {
    log.id = sampleLogId(prefix, index);
    log.names = std::move(names);
    const double shift = sampleLogStart(hoursAgo) - log.started;
    log.started += shift;
    log.updated += shift;
}

}  // namespace zv::ui
