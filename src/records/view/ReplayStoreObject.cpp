#include "records/view/ReplayStoreObject.h"

#include "records/view/ReplayGames.h"

#include <algorithm>

namespace zv::ui {

ReplayStoreObject::ReplayStoreObject(QObject* parent) : QObject(parent), store_(&ReplayStore::shared()) {}

ReplayStoreObject::ReplayStoreObject(ReplayStore& store, QObject* parent) : QObject(parent), store_(&store) {}

TemporaryReplayStore::TemporaryReplayStore(QObject* parent)
    : ReplayStoreObject(parent),
      own_(std::make_unique<ReplayStore>(folder_.isValid() ? folder_.path() + QStringLiteral("/Replays")
                                                           : QString())) {
    // Without a temporary folder the store keeps nothing; it never falls
    // back on the shared one.
    installReplayHeaderReaders(*own_);
    setStore(*own_);
}

TemporaryReplayStore::~TemporaryReplayStore() = default;

void TemporaryReplayStore::setSamples(int samples) {
    samples = std::clamp(samples, 0, static_cast<int>(ReplayStore::kLimit));
    if (samples == samples_) return;
    samples_ = samples;
    own_->deleteAll();
    std::vector<const ReplayGame*> games;
    for (const ReplayGame* game : registeredReplayGames())
        if (game->sample) games.push_back(game);
    // Each game numbers its own samples, so every game shows its variety.
    for (int i = 0; i < samples_ && !games.empty(); ++i) {
        const auto turn = static_cast<std::size_t>(i);
        const ReplayGame& game = *games[turn % games.size()];
        if (auto log = game.sample(static_cast<int>(turn / games.size()), 1.5 + 26.0 * i)) own_->save(*log, true);
    }
    emit samplesChanged();
}

}  // namespace zv::ui
