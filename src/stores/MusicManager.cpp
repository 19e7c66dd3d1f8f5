#include "stores/MusicManager.h"

#include "core/SeededGenerator.h"
#include "stores/SettingsStore.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv {

namespace {

// One step of a fade: sets the volume reached after `index` of `count`
// steps, then schedules the next under the same task.
void fadeStep(Scheduler& scheduler, const TaskToken& token, std::weak_ptr<MusicPlayer> player, float from,
              float to, int index, int count, double interval) {
    scheduler.schedule(token, interval, [&scheduler, token, player, from, to, index, count, interval] {
        const auto target = player.lock();
        if (!target) return;
        target->setVolume(index >= count ? to : from + (to - from) * static_cast<float>(index) / count);
        if (index < count) fadeStep(scheduler, token, player, from, to, index + 1, count, interval);
    });
}

}  // namespace

MusicManager& MusicManager::shared() {
    static MusicManager* manager = [] {
        // Lives for the process; a test run never opens a player.
        auto* made = new MusicManager(Scheduler::shared(), bundledTracks(), qtPlayerFactory(), systemRandomSource(),
                                      QStandardPaths::isTestModeEnabled());
        SettingsStore::setMusicHook([made](bool on) { made->setWanted(on); });
        return made;
    }();
    return *manager;
}

QStringList MusicManager::bundledTracks(const QString& folder) {
    const QDir dir(folder);
    QStringList tracks;
    const QStringList names =
        dir.entryList({QStringLiteral("bgm_*.m4a")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QString& name : names) {
        if (name.startsWith(QLatin1String("bgm_")) && name.endsWith(QLatin1String(".m4a")))
            tracks.append(dir.filePath(name));
    }
    return tracks;
}

MusicPlayerFactory MusicManager::qtPlayerFactory() {
    return [](const QString& path, std::function<void()> finished,
              std::function<void()> failed) -> std::unique_ptr<MusicPlayer> {
        return openMusicTrack(path, std::move(finished), std::move(failed));
    };
}

MusicManager::MusicManager(Scheduler& scheduler, QStringList tracks, MusicPlayerFactory makePlayer,
                           RandomSource random, bool silent)
    : scheduler_(scheduler),
      tracks_(std::move(tracks)),
      makePlayer_(std::move(makePlayer)),
      random_(std::move(random)),
      silent_(silent) {}

MusicManager::~MusicManager() = default;

void MusicManager::setWanted(bool wanted) {
    wanted_ = wanted;
    if (silent_) return;
    if (!wanted) {
        fadeOutAndPause();
        return;
    }
    if (!player_) {
        playNext();
        return;
    }
    if (!player_->isPlaying()) player_->play();  // resumes where it paused
    fade(kVolume, kFadeUpSeconds);
}

void MusicManager::playNext() {
    if (!wanted_) return;
    // Tracks that did not open this time; each is tried at most twice (once
    // more after a new shuffle), so the search ends.
    QStringList unopened;
    std::unique_ptr<MusicPlayer> opened;
    QString path;
    const unsigned long long generation = generation_ + 1;
    while (!opened) {
        if (queue_.empty()) {
            queue_.assign(tracks_.begin(), tracks_.end());
            shuffleSystem(queue_, random_);
        }
        if (queue_.empty()) return;  // no tracks at all
        path = queue_.back();
        queue_.pop_back();
        opened = makePlayer_(path, endLater(generation, false), endLater(generation, true));
        if (opened) break;
        // Skipped for this cycle. When none opens (no output device, say),
        // music stays silent until it is wanted again.
        if (!unopened.contains(path)) unopened.append(path);
        if (std::all_of(tracks_.begin(), tracks_.end(), [&](const QString& t) { return unopened.contains(t); }))
            return;
    }

    generation_ = generation;
    player_ = std::shared_ptr<MusicPlayer>(std::move(opened));
    currentTrack_ = path;
    player_->setVolume(0);
    player_->play();
    fade(kVolume, kFadeInSeconds);
}

void MusicManager::fadeOutAndPause() {
    if (!player_) return;
    fade(0, kFadeOutSeconds);
    std::weak_ptr<int> alive = alive_;
    std::shared_ptr<MusicPlayer> player = player_;
    scheduler_.detach(kPauseAfterSeconds, [this, alive, player] {
        if (alive.expired() || wanted_) return;  // wanted again: it was already faded back up
        player->pause();
    });
}

std::function<void()> MusicManager::endLater(unsigned long long generation, bool failed) {
    std::weak_ptr<int> alive = alive_;
    return [this, alive, generation, failed] {
        if (alive.expired()) return;
        // On a later main-thread step, never inside the player's own callback.
        scheduler_.detach(0, [this, alive, generation, failed] {
            if (!alive.expired()) trackEnded(generation, failed);
        });
    };
}

void MusicManager::trackEnded(unsigned long long generation, bool failed) {
    if (generation != generation_ || !player_) return;
    fadeTask_.cancel();
    player_.reset();
    if (failed) {
        // It will not play better later in this launch.
        tracks_.removeAll(currentTrack_);
        std::erase(queue_, currentTrack_);
    }
    currentTrack_.clear();
    playNext();
}

void MusicManager::fade(float target, double seconds) {
    if (!player_) return;
    auto token = std::make_shared<TaskState>();
    fadeTask_ = Task(token);  // replaces any fade still running
    const int count = std::max(1, static_cast<int>(std::ceil(seconds / kFadeStepSeconds - 1e-9)));
    fadeStep(scheduler_, token, player_, player_->volume(), target, 1, count, seconds / count);
}

}  // namespace zv
