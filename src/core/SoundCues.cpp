/*
 * Turns each cue into a mono float buffer by mixing simple sound primitives into it.
 * renderSoundCue starts from a zeroed buffer of the table's length, seeds one NoiseState from the
 * cue, lets renderRecipe add its layers and ends with normalize, which sets the final level, so
 * the amplitudes in a recipe matter only relative to each other. All noise in a cue comes from
 * that one generator, so the order of the calls that draw from it is part of the sound.
 * renderAllSoundCues shares the cues among threads through an atomic counter.
 */
#include "core/SoundCues.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <cmath>
#include <numbers>

namespace zv {

namespace {

constexpr double kRate = 44100.0;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Entry {
    std::string_view raw;
    std::size_t length;
    double peak;
};

// In the order of SoundCue.
constexpr std::array<Entry, 18> kCues{{
    {"deal", 8820, 0.55},
    {"flip", 5292, 0.55},
    {"chip", 7056, 0.55},
    {"chips", 18522, 0.7},
    {"chipsPush", 35280, 0.7},
    {"check", 13230, 0.7},
    {"fold", 13230, 0.55},
    {"turn", 44100, 0.6},
    {"tick", 3087, 0.35},
    {"allIn", 41895, 0.8},
    {"win", 79380, 0.8},
    {"bigWin", 114660, 0.8},
    {"lose", 39690, 0.7},
    {"pop", 6174, 0.7},
    {"achievement", 57330, 0.7},
    {"levelUp", 88200, 0.8},
    {"milestone", 79380, 0.7},
    {"shuffle", 30869, 0.7},
}};

// The enumerator's value is used unchecked as the index, so the rows must stay in enum order and
// cue must be one of the enumerators.
const Entry& entry(SoundCue cue) noexcept { return kCues[static_cast<std::size_t>(cue)]; }

// Rising ramp over the first 0.7 ms, so no partial starts with a click.
double attack(double t) noexcept { return std::min(t / 0.0007, 1.0); }

}  // namespace

std::string_view rawValue(SoundCue cue) noexcept { return entry(cue).raw; }

std::optional<SoundCue> soundCueFromRaw(std::string_view raw) noexcept {
    for (SoundCue cue : kAllSoundCues)
        if (entry(cue).raw == raw) return cue;
    return std::nullopt;
}

std::size_t soundCueLength(SoundCue cue) noexcept { return entry(cue).length; }

double soundCuePeak(SoundCue cue) noexcept { return entry(cue).peak; }

namespace synth {

float NoiseState::fraction() noexcept {
    step();
    // The shift keeps the top 31 bits, because the low bits of a congruential generator modulo a
    // power of two repeat with short periods. The remainder runs from 0 to 10000, so both 0 and 1
    // can come out.
    return static_cast<float>((state_ >> 33) % 10001u) / 10000.0f;
}

float NoiseState::noise() noexcept {
    step();
    return static_cast<float>((state_ >> 33) % 20001u) / 10000.0f - 1.0f;
}

int sampleIndex(double seconds) noexcept { return static_cast<int>(seconds * kRate); }

// After eight decay constants the envelope is down to e^-8, about 0.0003, so stopping there leaves
// only a tiny step. A tau of 0.014 gives 4939 samples.
int partialLength(double tau) noexcept { return static_cast<int>(8.0 * tau * kRate); }

void addPartial(std::span<float> buffer, int start, double hz, double tau, float amplitude) {
    const int n = partialLength(tau);
    if (n <= 0 || start < 0) return;
    const long long size = static_cast<long long>(buffer.size());
    // Signed arithmetic lets size - start go negative when the start lies past the end, so the
    // loop runs zero times instead of wrapping to a huge count.
    const int end = static_cast<int>(std::min<long long>(n, size - start));
    for (int i = 0; i < end; ++i) {
        const double t = i / kRate;
        const double v = attack(t) * (std::exp(-t / tau) * std::sin(kTwoPi * hz * t));
        buffer[static_cast<std::size_t>(start + i)] += static_cast<float>(v) * amplitude;
    }
}

void addNoiseBurst(std::span<float> buffer, NoiseState& noise, int start, int length,
                   const std::function<double(double)>& lowPass, double highPass, float amplitude) {
    if (length <= 0 || start < 0) return;
    float lp = 0.0f;
    float hp = 0.0f;
    // Coefficient of a one-pole filter, fixed for the whole burst. The matching g below is worked
    // out again for each sample because the low-pass cutoff moves.
    const float a = static_cast<float>(std::exp(-kTwoPi * highPass / kRate));
    const float oneMinusA = 1.0f - a;
    const long long size = static_cast<long long>(buffer.size());
    const int end = static_cast<int>(std::min<long long>(length, size - start));
    for (int i = 0; i < end; ++i) {
        // x is measured against the full length, not the clipped end, so a burst cut off by the
        // buffer keeps its shape up to the cut. It stays below 1, which keeps the base of the
        // power below positive.
        const double x = static_cast<double>(i) / length;
        const double g = std::exp(-kTwoPi * lowPass(x) / kRate);
        const float n = noise.noise();
        lp = lp + static_cast<float>(1.0 - g) * (n - lp);
        // The attack reaches 1 at x = 0.025, which a 352-sample burst passes at its sample 9.
        const double e = std::min(40.0 * x, 1.0) * std::pow(1.0 - x, 1.6);
        // hp still holds the value from the previous sample here and moves on only after the
        // output, so swapping the two lines would change the rendered samples. Subtracting it
        // takes out what lies below highPass and leaves a band between the two cutoffs.
        buffer[static_cast<std::size_t>(start + i)] += static_cast<float>(e) * (lp - hp) * amplitude * 2.2f;
        hp = hp * a + lp * oneMinusA;
    }
}

void addChirp(std::span<float> buffer, int length, double f0, double rise, float amplitude) {
    if (length <= 0) return;
    const int end = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(length), buffer.size()));
    double phase = 0.0;
    for (int i = 0; i < end; ++i) {
        const double x = static_cast<double>(i) / length;
        // The phase is summed step by step because the frequency changes; multiplying the current
        // frequency by the elapsed time would give a different pitch curve. With f0 = 120 and rise
        // = 400 the frequency halfway is 120 + 400 × 0.25 = 220 Hz.
        phase = phase + (f0 + rise * x * x) * kTwoPi / kRate;
        buffer[static_cast<std::size_t>(i)] += static_cast<float>(std::sin(kPi * x) * std::sin(phase)) * amplitude;
    }
}

void addKnock(std::span<float> buffer, double seconds, float amplitude) {
    const int start = sampleIndex(seconds);
    addPartial(buffer, start, 150.0, 0.014, amplitude);
    addPartial(buffer, start, 310.0, 0.008, 0.5f * amplitude);
}

void addThump(std::span<float> buffer, double seconds, float amplitude) {
    const int start = sampleIndex(seconds);
    addPartial(buffer, start, 175.0, 0.028, amplitude);
    addPartial(buffer, start, 430.0, 0.012, 0.45f * amplitude);
    addPartial(buffer, start, 960.0, 0.004, 0.2f * amplitude);
}

void addChipClick(std::span<float> buffer, NoiseState& noise, double seconds, double pitch, float amplitude) {
    const int start = sampleIndex(seconds);
    // pitch scales the three partials but not the noise, whose low-pass goes from 3500 Hz up to
    // 9000 and back in about 8 ms.
    addPartial(buffer, start, 2300.0 * pitch, 0.010, 0.55f * amplitude);
    addPartial(buffer, start, 3450.0 * pitch, 0.007, 0.4f * amplitude);
    addPartial(buffer, start, 5100.0 * pitch, 0.004, 0.25f * amplitude);
    addNoiseBurst(
        buffer, noise, start, 352, [](double x) { return 3500.0 + 5500.0 * std::sin(kPi * x); }, 1750.0,
        0.35f * amplitude);
}

void addTone(std::span<float> buffer, double seconds, double hz, float amplitude, double tau) {
    const int start = sampleIndex(seconds);
    addPartial(buffer, start, hz, tau, amplitude);
    // The higher partials die sooner. For tau 0.45 the time constants are 0.45, 0.2475, 0.1125 and
    // 0.054 s, so the strike is bright and the tail is close to a plain sine at hz.
    addPartial(buffer, start, 2.01 * hz, 0.55 * tau, 0.42f * amplitude);
    addPartial(buffer, start, 3.97 * hz, 0.25 * tau, 0.18f * amplitude);
    addPartial(buffer, start, 5.4 * hz, 0.12 * tau, 0.08f * amplitude);
}

void addChipScatter(std::span<float> buffer, NoiseState& noise, int count, double span, double offset,
                    float amplitude) {
    for (int j = 0; j < count; ++j) {
        const double x = count > 1 ? static_cast<double>(j) / (count - 1) : 0.0;
        // Each draw has its own statement because the evaluation order inside a single expression
        // could differ between compilers. The click below draws its noise from the same generator,
        // so changing its length also changes the clicks after it.
        const float u1 = noise.fraction();
        const float u2 = noise.fraction();
        const float u3 = noise.fraction();
        // Four clicks over 0.16 s land at about 0, 0.039, 0.092 and 0.16 s, before a jitter of up
        // to 12 ms.
        const double time = (0.6 * x + 0.4 * x * x) * span + offset + 0.012 * u1;
        const double pitch = 0.88 + 0.28 * u2;
        addChipClick(buffer, noise, time, pitch, (0.55f + 0.45f * u3) * amplitude);
    }
}

void normalize(std::span<float> buffer, double peak) {
    float largest = 0.0f;
    for (float s : buffer) largest = std::max(largest, std::fabs(s));
    if (!(largest > 0.0f)) return;
    const float scale = static_cast<float>(peak / largest);
    for (float& s : buffer) s *= scale;
    const std::size_t size = buffer.size();
    // The last sample is multiplied by 0 and the 200th from the end by 199/200; a shorter buffer
    // fades over its whole length. This hides the cut of partials that outlast the buffer: a tone
    // with tau 0.8 would run for 6.4 s, but levelUp has 2 s.
    const std::size_t m = std::min<std::size_t>(size, 200);
    for (std::size_t j = 0; j < m; ++j)
        buffer[size - 1 - j] *= static_cast<float>(j) / static_cast<float>(m);
}

}  // namespace synth

namespace {

using namespace synth;

double sinePi(double x) { return std::sin(kPi * x); }

void renderRecipe(SoundCue cue, std::span<float> b, NoiseState& rng) {
    switch (cue) {
    case SoundCue::deal:
        addKnock(b, 0.0, 0.3f);
        addNoiseBurst(b, rng, 176, 4851, [](double x) { return 1400.0 + 6100.0 * sinePi(x); }, 700.0, 0.55f);
        break;
    case SoundCue::flip:
        addNoiseBurst(b, rng, 0, 2205, [](double x) { return 2500.0 + 6500.0 * sinePi(x); }, 1250.0, 0.45f);
        addPartial(b, 88, 1900.0, 0.006, 0.22f);
        addKnock(b, 0.05, 0.18f);
        break;
    case SoundCue::chip:
        addChipClick(b, rng, 0.0, 1.0, 0.8f);
        break;
    case SoundCue::chips:
        addChipScatter(b, rng, 4, 0.16, 0.0, 0.7f);
        break;
    case SoundCue::chipsPush:
        addChipScatter(b, rng, 9, 0.42, 0.0, 0.55f);
        addNoiseBurst(b, rng, 0, 15434, [](double x) { return 600.0 + 2400.0 * sinePi(x); }, 300.0, 0.1f);
        break;
    case SoundCue::check:
        addThump(b, 0.0, 0.85f);
        addThump(b, 0.105, 0.7f);
        break;
    case SoundCue::fold:
        addNoiseBurst(b, rng, 0, 10584, [](double x) { return 3600.0 - 2900.0 * x; }, 350.0, 0.45f);
        addKnock(b, 0.22, 0.15f);
        break;
    case SoundCue::turn:
        addTone(b, 0.0, 784.0, 0.55f, 0.22);
        addTone(b, 0.11, 1175.0, 0.55f, 0.34);
        break;
    case SoundCue::tick:
        addPartial(b, 0, 1500.0, 0.008, 0.45f);
        addNoiseBurst(b, rng, 0, 441, [](double x) { return 3000.0 + 5000.0 * sinePi(x); }, 1500.0, 0.2f);
        break;
    case SoundCue::allIn:
        addChirp(b, 17640, 120.0, 400.0, 0.45f);
        // Sample 15876 is 0.36 s, just before the sweep ends at 0.4 s, so the low hit overlaps the
        // sweep's fading end.
        addPartial(b, 15876, 70.0, 0.16, 0.65f);
        addChipScatter(b, rng, 8, 0.32, 0.3, 0.65f);
        break;
    case SoundCue::win:
        addTone(b, 0.0, 523.25, 0.45f, 0.45);
        addTone(b, 0.09, 659.25, 0.45f, 0.45);
        addTone(b, 0.18, 783.99, 0.45f, 0.45);
        addTone(b, 0.27, 1046.5, 0.45f, 0.45);
        addChipScatter(b, rng, 14, 0.55, 0.18, 0.5f);
        break;
    case SoundCue::bigWin: {
        constexpr std::array<std::array<double, 2>, 6> notes{{
            {0.0, 392.0}, {0.08, 523.25}, {0.16, 659.25}, {0.24, 783.99}, {0.32, 1046.5}, {0.40, 1318.5}}};
        for (const auto& note : notes) addTone(b, note[0], note[1], 0.42f, 0.6);
        addTone(b, 0.55, 2093.0, 0.25f, 0.8);
        // A low rumble under the fanfare.
        const int rumble = static_cast<int>(std::min<std::size_t>(88200, b.size()));
        for (int i = 0; i < rumble; ++i) {
            const double t = i / kRate;
            const double v = std::sin(kTwoPi * 65.0 * t) * std::exp(-4.0 * t) * attack(t);
            b[static_cast<std::size_t>(i)] += static_cast<float>(v) * 0.5f;
        }
        addChipScatter(b, rng, 26, 1.2, 0.2, 0.5f);
        break;
    }
    case SoundCue::lose:
        addTone(b, 0.0, 330.0, 0.4f, 0.3);
        addTone(b, 0.16, 262.0, 0.4f, 0.45);
        break;
    case SoundCue::pop:
        addChirp(b, 3087, 520.0, 460.0, 0.7f);
        addPartial(b, 220, 1300.0, 0.02, 0.25f);
        break;
    case SoundCue::achievement:
        addTone(b, 0.0, 1046.5, 0.5f, 0.35);
        addTone(b, 0.09, 1318.5, 0.5f, 0.35);
        addTone(b, 0.18, 1568.0, 0.5f, 0.35);
        break;
    case SoundCue::levelUp: {
        constexpr std::array<std::array<double, 2>, 5> notes{{
            {0.0, 523.25}, {0.1, 659.25}, {0.2, 783.99}, {0.3, 1046.5}, {0.4, 1318.5}}};
        for (const auto& note : notes) addTone(b, note[0], note[1], 0.42f, 0.5);
        addTone(b, 0.5, 2093.0, 0.22f, 0.8);
        addChipScatter(b, rng, 8, 0.4, 0.45, 0.4f);
        break;
    }
    case SoundCue::milestone:
        addPartial(b, 0, 110.0, 0.35, 0.6f);
        addTone(b, 0.02, 440.0, 0.45f, 0.7);
        addTone(b, 0.14, 660.0, 0.3f, 0.7);
        break;
    case SoundCue::shuffle:
        // Riffle grains: the gaps shrink and the grains brighten as the riffle runs.
        for (int j = 0; j < 30; ++j) {
            const double y = j / 30.0;
            // The first two grains start about 1126 samples apart and the last two about 579. At
            // 705 samples each, they begin separate and end overlapping.
            const int start = static_cast<int>(std::pow(y, 0.85) * 0.46 * kRate);
            const double base = 1800.0 + 2500.0 * y;
            const float u = rng.fraction();
            addNoiseBurst(
                b, rng, start, 705, [base](double x) { return base + (8000.0 - base) * sinePi(x); }, base / 2.0,
                0.32f + 0.25f * u);
        }
        addKnock(b, 0.5, 0.3f);
        addKnock(b, 0.56, 0.22f);
        break;
    }
}

}  // namespace

std::vector<float> renderSoundCue(SoundCue cue) {
    std::vector<float> buffer(soundCueLength(cue), 0.0f);
    NoiseState rng = NoiseState::forCue(cue);
    renderRecipe(cue, buffer, rng);
    normalize(buffer, soundCuePeak(cue));
    return buffer;
}

std::vector<std::vector<float>> renderAllSoundCues(unsigned threads) {
    std::vector<std::vector<float>> out(kAllSoundCues.size());
    // Longest first, so the slowest cue does not start last.
    std::vector<std::size_t> order(kAllSoundCues.size());
    // Indices are sorted rather than cues, so each result can go back to its cue's own slot in
    // out.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
        return soundCueLength(kAllSoundCues[a]) > soundCueLength(kAllSoundCues[b]);
    });
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // next++ hands each k to exactly one worker, so no two threads write the same element, and
        // out is not resized while they run. A worker stops at its first k past the end.
        for (std::size_t k = next++; k < order.size(); k = next++) out[order[k]] = renderSoundCue(kAllSoundCues[order[k]]);
    };
    // Zero threads counts as one, and more threads than cues are cut to one per cue. The calling
    // thread is one of them, so count - 1 helpers are started.
    const unsigned count = std::clamp(threads, 1u, static_cast<unsigned>(order.size()));
    std::vector<std::thread> helpers;
    helpers.reserve(count - 1);
    for (unsigned i = 1; i < count; ++i) helpers.emplace_back(work);
    work();
    // work refers to locals of this function, so the helpers must finish before it returns.
    // Joining also makes their results visible to this thread.
    for (std::thread& t : helpers) t.join();
    return out;
}

}  // namespace zv
