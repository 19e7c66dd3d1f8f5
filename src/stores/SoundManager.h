#pragma once
// Turns the eighteen synthesised cues into sound, and gives the haptic
// feedback at the end of a round.
//
// The cues are rendered once per launch on a background task and kept as
// buffers; playing a cue only starts an existing buffer on the next of ten
// voices (round robin), so a deal, chips and a check overlap, and the
// eleventh cue within the length of the first cuts the first off.
//
// Lifecycle: not ready → preparing (prepare) → ready once the buffers are
// installed and the output has started; when the output cannot start the
// manager stays silent for the rest of the launch. A cue asked for before
// then is dropped, not queued. Main thread only, except the rendering.

#include "core/SoundCues.h"
#include "platform/Haptics.h"
#include "platform/Scheduler.h"
#include "platform/SoundOutput.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zv {

class SoundManager {
public:
    static constexpr int kVoiceCount = SoundOutput::kVoiceCount;

    // Renders one cue; runs on a worker thread.
    using Renderer = std::function<std::vector<float>(SoundCue)>;
    using Samples = std::map<SoundCue, std::vector<float>>;

    // The application's player: the shared output, scheduler and settings.
    static SoundManager& shared();

    // `soundOn` and `hapticsOn` read the preferences at each call.
    SoundManager(SoundOutput& output, Scheduler& scheduler, std::function<bool()> soundOn,
                 std::function<bool()> hapticsOn, Haptics& haptics = Haptics::shared(),
                 Renderer render = renderSoundCue);
    ~SoundManager();

    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    bool ready() const { return ready_; }
    bool preparing() const { return preparing_; }

    // The start-up step: when neither ready nor preparing, sets preparing and
    // renders every cue (in the order of kAllSoundCues) on a background task,
    // then installs them with startEngine on the main thread. Without an
    // output device nothing is rendered and the manager stays silent.
    void prepare();

    // Installs the rendered cues (an empty buffer is skipped), starts the
    // output and becomes ready when it runs; clears preparing either way.
    void startEngine(Samples samples);

    // Plays `cue` at `volume` (0 … 1) after `delay` seconds (now when 0 or
    // less). Nothing when sound is off, before ready, or when the cue has no
    // buffer; those are checked now, so a delayed cue still plays when sound
    // is switched off meanwhile.
    void play(SoundCue cue, float volume = 1.0f, double delay = 0.0);

    // Haptic feedback of `kind`: 0 none, 1 alignment, 2 to 4 level change.
    // Nothing when the haptics preference is off.
    void haptic(int kind);

    // How many cues have been started (the round-robin counter).
    long long scheduledCount() const { return next_; }
    bool hasBuffer(SoundCue cue) const { return buffers_.count(cue) != 0; }

private:
    void schedule(const SoundSamples& buffer, float volume);

    SoundOutput& output_;
    Scheduler& scheduler_;
    std::function<bool()> soundOn_;
    std::function<bool()> hapticsOn_;
    Haptics& haptics_;
    Renderer render_;

    std::map<SoundCue, SoundSamples> buffers_;
    long long next_ = 0;
    bool ready_ = false;
    bool preparing_ = false;
    Task prepareTask_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // delayed cues hold it weakly
};

}  // namespace zv
