#include "records/view/ReplayStoreObject.h"

#include "games/bigtwo/view/BigTwoReplayPlayer.h"
#include "platform/Scheduler.h"
#include "records/BigTwoReplayStore.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace zv::ui {

ReplayStoreObject::ReplayStoreObject(QObject* parent) : QObject(parent), store_(&ReplayStore::shared()) {}

ReplayStoreObject::ReplayStoreObject(ReplayStore& store, QObject* parent) : QObject(parent), store_(&store) {}

TemporaryReplayStore::TemporaryReplayStore(QObject* parent)
    : ReplayStoreObject(parent),
      own_(std::make_unique<ReplayStore>(folder_.isValid() ? folder_.path() + QStringLiteral("/Replays")
                                                           : QString())) {
    // Without a temporary folder the store keeps nothing; it never falls
    // back on the shared one.
    installBigTwoReplayReader(*own_);
    setStore(*own_);
}

TemporaryReplayStore::~TemporaryReplayStore() = default;

bigtwo::Replay TemporaryReplayStore::sampleLog(int index, double hoursAgo) {
    static const std::array<std::array<const char*, 4>, 4> kTables{{
        {"You", "Mei", "Hao", "Lin"},
        {"You", "Wei", "Lan", "Bao"},
        {"You", "Odette", "Kenji", "Mara"},
        {"You", "Basil", "Mei", "Hao"},
    }};
    const int kind = ((index % 4) + 4) % 4;
    const std::int64_t rounds = kind == 0 ? 3 : (kind == 2 ? 2 : 1);
    bigtwo::Replay log = bigtwo::sampleReplay(static_cast<std::uint64_t>(11 + index), rounds);
    char id[40];
    std::snprintf(id, sizeof id, "5A3E1C2B-7D4F-4E6A-9B8C-%012X", static_cast<unsigned>(index & 0xFFFF) + 1);
    log.id = id;
    log.names.assign(kTables[static_cast<std::size_t>(kind)].begin(), kTables[static_cast<std::size_t>(kind)].end());
    // Whole seconds, as stored logs hold them.
    const double shift = static_cast<double>(static_cast<std::int64_t>(Scheduler::shared().now() - hoursAgo * 3600.0)) -
                         log.started;
    log.started += shift;
    log.updated += shift;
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

void TemporaryReplayStore::setSamples(int samples) {
    samples = std::clamp(samples, 0, static_cast<int>(ReplayStore::kLimit));
    if (samples == samples_) return;
    samples_ = samples;
    own_->deleteAll();
    for (int i = 0; i < samples_; ++i) saveBigTwo(*own_, sampleLog(i, 1.5 + 26.0 * i));
    emit samplesChanged();
}

}  // namespace zv::ui
