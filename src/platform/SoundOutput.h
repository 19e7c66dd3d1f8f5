#pragma once
// Sound output for the synthesised cues: ten voices, each playing one mono
// float buffer at 44,100 samples per second at its own volume. Starting a
// buffer on a voice cuts off whatever that voice was playing.
//
// SoundOutput is the interface the sound player talks to; tests hand it a
// fake. The application's output (shared()) mixes the voices itself into
// one Qt Multimedia sink on the default output device; it lives in the
// sound module (Modules.h), loaded at the first call. Without an output
// device, or without the module, it is unavailable and every call does
// nothing.

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace zv {

class ModuleLoader;

using SoundSamples = std::shared_ptr<const std::vector<float>>;

class SoundOutput {
public:
    static constexpr int kVoiceCount = 10;
    static constexpr int kSampleRate = 44100;

    virtual ~SoundOutput() = default;

    // Whether there is a device to play on at all.
    virtual bool available() const = 0;
    // Whether the output is started and consuming sound.
    virtual bool isRunning() const = 0;
    // Starts (or restarts) the output; true when it runs afterwards.
    virtual bool start() = 0;
    // Plays `samples` on `voice` (0 … 9) at `volume` (0 … 1), at once,
    // interrupting the voice. Voices out of range and empty buffers are ignored.
    virtual void play(int voice, SoundSamples samples, float volume) = 0;

    // The application's output on the default device (the sound module is
    // loaded, and the device opened, at the first call of any of the above).
    static SoundOutput& shared();
    // The same from the sound module of `loader` (which must outlive it).
    static std::unique_ptr<SoundOutput> fromModule(ModuleLoader& loader);
};

// Adds up the ten voices, each a mono buffer at 44.1 kHz, into frames at any
// output rate (linear interpolation when the rates differ). Thread-safe: the
// audio side pulls while the main thread starts voices.
class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate = SoundOutput::kSampleRate);

    void play(int voice, SoundSamples samples, float volume);
    // Writes `frames` mono samples to `out`, clamped to −1 … 1; silence where
    // no voice plays. Finished voices fall silent.
    void mix(float* out, std::size_t frames);
    // How many voices still have sound left.
    int activeVoices() const;

private:
    struct Voice {
        SoundSamples samples;
        double position = 0;
        float volume = 0;
    };
    mutable std::mutex mutex_;
    std::array<Voice, SoundOutput::kVoiceCount> voices_{};
    double step_;  // source samples per output frame
};

}  // namespace zv
