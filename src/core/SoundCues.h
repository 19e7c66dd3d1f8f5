#pragma once
// The eighteen sound effects and their synthesis. No effect ships as a file:
// each cue is rendered from a fixed recipe of damped partials, bell tones,
// filtered noise bursts, sweeps and chip clicks, with its noise drawn from a
// generator seeded by the cue's position, so a cue always renders to the same
// samples. Rendering is pure: it reads only its argument and may run on any
// thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zv {

enum class SoundCue {
    deal,
    flip,
    chip,
    chips,
    chipsPush,
    check,
    fold,
    turn,
    tick,
    allIn,
    win,
    bigWin,
    lose,
    pop,
    achievement,
    levelUp,
    milestone,
    shuffle,
};

inline constexpr std::array<SoundCue, 18> kAllSoundCues{
    SoundCue::deal,   SoundCue::flip,        SoundCue::chip,    SoundCue::chips,     SoundCue::chipsPush,
    SoundCue::check,  SoundCue::fold,        SoundCue::turn,    SoundCue::tick,      SoundCue::allIn,
    SoundCue::win,    SoundCue::bigWin,      SoundCue::lose,    SoundCue::pop,       SoundCue::achievement,
    SoundCue::levelUp, SoundCue::milestone,  SoundCue::shuffle,
};

// The case name, e.g. "chipsPush".
std::string_view rawValue(SoundCue cue) noexcept;

// The cue whose raw value is exactly `raw`; nothing for any other text.
std::optional<SoundCue> soundCueFromRaw(std::string_view raw) noexcept;

// The cue's position in kAllSoundCues (0 … 17); it seeds the cue's noise.
constexpr int soundCueIndex(SoundCue cue) noexcept { return static_cast<int>(cue); }

inline constexpr int kSoundSampleRate = 44100;

// Number of samples in the cue's rendered buffer.
std::size_t soundCueLength(SoundCue cue) noexcept;

// The peak the cue's buffer is scaled to.
double soundCuePeak(SoundCue cue) noexcept;

// The finished mono buffer of the cue (44.1 kHz, soundCueLength samples).
std::vector<float> renderSoundCue(SoundCue cue);

// Every cue, in the order of kAllSoundCues, rendered on up to `threads`
// threads at once (the longest first); bit-identical to rendering them one
// by one.
std::vector<std::vector<float>> renderAllSoundCues(unsigned threads);

// The building blocks of the recipes. Every primitive adds into the buffer;
// samples that fall at or past its end are dropped.
namespace synth {

// The per-cue noise generator: a 64-bit linear congruential state.
class NoiseState {
public:
    explicit constexpr NoiseState(std::uint64_t state) noexcept : state_(state) {}

    // The seed of the cue at position k.
    static constexpr std::uint64_t seedFor(int k) noexcept {
        return ((static_cast<std::uint64_t>(k) + 1u) * 0x9E3779B9ull | 1u) + 0x5A564300ull;
    }
    static constexpr NoiseState forCue(SoundCue cue) noexcept { return NoiseState(seedFor(soundCueIndex(cue))); }

    constexpr void step() noexcept { state_ = state_ * 6364136223846793005ull + 1442695040888963407ull; }

    // A fraction 0 … 1 in steps of 1/10000.
    float fraction() noexcept;
    // A noise value -1 … 1 in steps of 1/10000.
    float noise() noexcept;

    constexpr std::uint64_t state() const noexcept { return state_; }

private:
    std::uint64_t state_;
};

// ⌊seconds × 44100⌋.
int sampleIndex(double seconds) noexcept;

// Length of a partial of decay constant tau: eight decay constants, ⌊8 τ × 44100⌋.
int partialLength(double tau) noexcept;

// A sine of frequency hz decaying with time constant tau, after a 0.7 ms ramp.
void addPartial(std::span<float> buffer, int start, double hz, double tau, float amplitude);

// Noise through a one-pole low-pass swept by lowPass(x), x = i / length,
// minus a one-pole copy at highPass, shaped by a fast attack and falling tail.
// Samples past the end of the buffer are skipped and draw no noise.
void addNoiseBurst(std::span<float> buffer, NoiseState& noise, int start, int length,
                   const std::function<double(double)>& lowPass, double highPass, float amplitude);

// A sweep from sample 0 rising from f0 to f0 + rise along a parabola, under a half-sine window.
void addChirp(std::span<float> buffer, int length, double f0, double rise, float amplitude);

// A low wooden knock at `seconds`.
void addKnock(std::span<float> buffer, double seconds, float amplitude);

// A soft table thump at `seconds`.
void addThump(std::span<float> buffer, double seconds, float amplitude);

// One poker chip landing: three bright partials and a short band of noise.
void addChipClick(std::span<float> buffer, NoiseState& noise, double seconds, double pitch, float amplitude);

// A bell: four inharmonic partials from the same start.
void addTone(std::span<float> buffer, double seconds, double hz, float amplitude, double tau);

// `count` chip clicks spread over `span` seconds after `offset`, landing fast then spreading out.
void addChipScatter(std::span<float> buffer, NoiseState& noise, int count, double span, double offset,
                    float amplitude);

// Scales the buffer so its largest absolute sample is `peak`, then fades the
// last 200 samples to 0. A silent buffer is left as it is.
void normalize(std::span<float> buffer, double peak);

}  // namespace synth

}  // namespace zv

template <>
struct std::hash<zv::SoundCue> {
    std::size_t operator()(zv::SoundCue cue) const noexcept {
        return std::hash<std::string_view>{}(zv::rawValue(cue));
    }
};
