/*
 * Renders the sound cues in the background, keeps them as shared buffers and plays them on a
 * rotating set of output voices; it also passes on haptic feedback. prepare must run first: its
 * task hands the samples to startEngine, which fills the buffers and sets ready_. From then on
 * play looks up a buffer and schedule starts it, at once or after a delay.
 */
#include "stores/SoundManager.h"

#include <algorithm>
#include <thread>

#include "stores/SettingsStore.h"

#include <utility>

namespace zv {

SoundManager& SoundManager::shared() {
    // The preferences are passed as functions, so a switch changed in the settings takes effect at
    // the next call.
    static SoundManager* manager = new SoundManager(
        SoundOutput::shared(), Scheduler::shared(), [] { return SettingsStore::shared().soundOn(); },
        [] { return SettingsStore::shared().hapticsOn(); });  // lives for the process
    return *manager;
}

SoundManager::SoundManager(SoundOutput& output, Scheduler& scheduler, std::function<bool()> soundOn,
                           std::function<bool()> hapticsOn, Haptics& haptics, Renderer render)
    : output_(output),
      scheduler_(scheduler),
      soundOn_(std::move(soundOn)),
      hapticsOn_(std::move(hapticsOn)),
      haptics_(haptics),
      render_(std::move(render)) {}

SoundManager::~SoundManager() = default;

void SoundManager::prepare() {
    if (ready_ || preparing_) return;
    if (!output_.available()) return;  // no device: silent for this launch
    preparing_ = true;
    // The built-in cues render on several threads at once; a renderer given
    // by a test runs one cue after another.
    const auto* builtIn = render_.target<std::vector<float> (*)(SoundCue)>();
    // Only a plain pointer to renderSoundCue matches; a lambda that wraps it gives a null target
    // and renders one cue at a time.
    const bool parallel = builtIn && *builtIn == &renderSoundCue;
    // The renderer is copied into the work so it touches nothing of ours.
    prepareTask_ = scheduler_.background(
        [render = render_, parallel] {
            Samples samples;
            if (parallel) {
                // hardware_concurrency may return 0 when the count is unknown, hence the minimum
                // of 1. The results are paired with kAllSoundCues by index.
                auto all = renderAllSoundCues(std::max(1u, std::thread::hardware_concurrency()));
                for (std::size_t i = 0; i < kAllSoundCues.size(); ++i) samples.emplace(kAllSoundCues[i], std::move(all[i]));
            } else {
                for (SoundCue cue : kAllSoundCues) samples.emplace(cue, render(cue));
            }
            return samples;
        },
        [this](Samples samples) { startEngine(std::move(samples)); });
}

void SoundManager::startEngine(Samples samples) {
    for (auto& [cue, data] : samples) {
        // A skipped cue gets no entry, so play finds nothing and drops it.
        if (data.empty()) continue;
        buffers_[cue] = std::make_shared<const std::vector<float>>(std::move(data));
    }
    ready_ = output_.start();
    preparing_ = false;
}

void SoundManager::play(SoundCue cue, float volume, double delay) {
    if (!soundOn_() || !ready_) return;
    const auto found = buffers_.find(cue);
    if (found == buffers_.end()) return;
    // This shared pointer keeps the samples alive through the delay without copying them.
    SoundSamples buffer = found->second;
    if (delay <= 0) {
        schedule(buffer, volume);
        return;
    }
    // alive_ goes away with the manager, so a delayed call that fires later sees the expired
    // pointer and returns before using this.
    std::weak_ptr<int> alive = alive_;
    scheduler_.detach(delay, [this, alive, buffer = std::move(buffer), volume] {
        if (alive.expired()) return;
        schedule(buffer, volume);
    });
}

void SoundManager::schedule(const SoundSamples& buffer, float volume) {
    if (!ready_) return;
    // Restarts an output that has stopped. A failed start leaves next_ alone, so scheduledCount
    // leaves out the dropped cue.
    if (!output_.isRunning() && !output_.start()) return;  // dropped; the next cue tries again
    // With ten voices, counts 0 to 9 use voices 0 to 9 and count 10 returns to voice 0.
    const int voice = static_cast<int>(next_ % kVoiceCount);
    ++next_;
    output_.play(voice, buffer, volume);
}

void SoundManager::haptic(int kind) {
    // Kind 0 returns without reading the preference; kinds outside 0 to 4 match no branch below
    // and do nothing.
    if (kind == 0 || !hapticsOn_()) return;
    if (kind == 1) {
        haptics_.perform(Haptics::Pattern::alignment);
    } else if (kind >= 2 && kind <= 4) {
        haptics_.perform(Haptics::Pattern::levelChange);
    }
}

}  // namespace zv
