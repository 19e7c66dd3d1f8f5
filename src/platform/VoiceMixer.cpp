/*
 * Mixes the voices into one mono stream, resampling each from the source rate to the output rate.
 * play() replaces a voice's state and mix() advances it, both under the same mutex, so a buffer is
 * never swapped halfway through a mix.
 */
#include "platform/SoundOutput.h"

#include <algorithm>
#include <utility>

namespace zv {

VoiceMixer::VoiceMixer(int outputRate)
    : step_(outputRate > 0 ? static_cast<double>(SoundOutput::kSampleRate) / outputRate : 1.0) {}

void VoiceMixer::play(int voice, SoundSamples samples, float volume) {
    if (voice < 0 || voice >= SoundOutput::kVoiceCount || !samples || samples->empty()) return;
    std::lock_guard lock(mutex_);
    voices_[static_cast<std::size_t>(voice)] = Voice{std::move(samples), 0.0, std::clamp(volume, 0.0f, 1.0f)};
}

void VoiceMixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& voice : voices_) {
        if (!voice.samples) continue;
        const auto& data = *voice.samples;
        const std::size_t count = data.size();
        for (std::size_t i = 0; i < frames; ++i) {
            const auto index = static_cast<std::size_t>(voice.position);
            if (index >= count) break;
            const double frac = voice.position - static_cast<double>(index);
            const float a = data[index];
            // Past the last sample the voice interpolates towards silence.
            const float b = index + 1 < count ? data[index + 1] : 0.0f;
            out[i] += voice.volume * static_cast<float>(a + (b - a) * frac);
            voice.position += step_;
        }
        // Released as soon as the end is reached, so activeVoices() stops counting it without
        // another mix.
        if (static_cast<std::size_t>(voice.position) >= count) voice.samples.reset();
    }
    // Clamped only after summing: voices at 0.8 and 0.7 add up to 1.5, written as 1.
    for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int VoiceMixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.samples != nullptr; }));
}

}  // namespace zv
