#pragma once
// Stored replays for the history tests: Big Two logs with a chosen number of
// settled rounds, and logs of the other games with only the shared header,
// written into a replay store in a temporary folder.

#include "games/bigtwo/BigTwoReplay.h"
#include "games/bigtwo/session/BigTwoReplayStore.h"
#include "games/bigtwo/view/BigTwoReplayPlayer.h"
#include "platform/base/Dates.h"
#include "records/ReplayStore.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>

namespace zv::testing {

inline constexpr double kDay0 = 788918400.0;  // 2026-01-01T00:00:00Z

inline std::string uuid(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012X", n);
    return text;
}

// A played Big Two game of `rounds` rounds, of which the first `settled` keep
// their settlement; started and updated `n` hours after day 0.
inline bigtwo::Replay bigTwoLog(int n, int rounds = 2, int settled = 2) {
    bigtwo::Replay log = bigtwo::sampleReplay(static_cast<std::uint64_t>(n + 1), rounds);
    log.id = uuid(n);
    const double shift = kDay0 + 3600.0 * n - log.started;
    log.started += shift;
    log.updated += shift;
    for (std::size_t i = static_cast<std::size_t>(settled); i < log.rounds.size(); ++i) {
        log.rounds[i].settlement.reset();
        log.rounds[i].winner.reset();
    }
    return log;
}

// A stored log of another game: only the header the store reads.
inline StoredReplay otherLog(CardGameKind kind, int n) {
    const double when = kDay0 + 3600.0 * n;
    nlohmann::json log = {{"id", uuid(n)},
                          {"started", iso8601Text(when)},
                          {"updated", iso8601Text(when)},
                          {"names", {"You", "Ana", "Bo", "Cy"}},
                          {"humanSeat", 0}};
    return StoredReplay{kind, uuid(n), when, log};
}

// The file of a Big Two log as other hands might have left it, beyond what
// any table writes: grown past the largest file the store reads, or holding
// one event more than a log may hold (the added ones do not read as events,
// but count all the same: they are in the file). Both are otherwise sound.
inline QByteArray oversizedBigTwoFile(int n) {
    bigtwo::Replay log = bigTwoLog(n);
    log.app = std::string(static_cast<std::size_t>(kReplayMaxFileBytes), 'x');
    return QByteArray::fromStdString(*log.exportJson(false));
}
inline QByteArray overlongBigTwoFile(int n) {
    nlohmann::json log = nlohmann::json::parse(*bigTwoLog(n).exportJson(false));
    std::size_t events = 0;
    for (const auto& round : log["rounds"]) events += round["events"].size();
    auto& last = log["rounds"].back()["events"];
    for (std::size_t i = events; i <= kReplayMaxEvents; ++i) last.push_back(0);
    return QByteArray::fromStdString(log.dump());
}

struct TemporaryStore {
    QTemporaryDir root;
    std::unique_ptr<ReplayStore> store;

    TemporaryStore() : store(std::make_unique<ReplayStore>(root.path() + QStringLiteral("/Replays"))) {
        installBigTwoReplayReader(*store);
    }
    QString fileFor(const char* prefix, const std::string& id) const {
        return store->folder() + QLatin1Char('/') + QLatin1String(prefix) + QString::fromStdString(id) +
               QStringLiteral(".json");
    }
};

}  // namespace zv::testing
