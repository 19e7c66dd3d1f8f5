/*
 * Checks the synthesised sound effects from the whole cue down to the building blocks. The cue
 * tests cover names, lengths, peak level, silence at the end and exact sample bits, so a change in
 * the arithmetic or its order shows up. The noise tests follow one state that advances with each
 * draw and is handed from one block to the next, which makes the number of draws part of the
 * result. The synth tests call the partial, noise burst, chip scatter, chirp and normalise steps
 * on small buffers to check clipping, mixing and fading. The last test compares a parallel render
 * with one-by-one renders.
 */
#include "core/SoundCues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using zv::SoundCue;
using zv::synth::NoiseState;

// Comparing bits is stricter than comparing floats: it tells 0.0 from −0.0 and pins the last
// rounding.
std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

float peakOf(const std::vector<float>& buffer) {
    float peak = 0.0f;
    for (float s : buffer) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(SoundCueTest, RawValuesRoundTripInOrder) {
    const std::vector<std::string> expected{"deal",  "flip",   "chip",    "chips",       "chipsPush", "check",
                                            "fold",  "turn",   "tick",    "allIn",       "win",       "bigWin",
                                            "lose",  "pop",    "achievement", "levelUp", "milestone", "shuffle"};
    // Fatal on purpose, as the loop below indexes both lists with the same k.
    ASSERT_EQ(zv::kAllSoundCues.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const SoundCue cue = zv::kAllSoundCues[k];
        EXPECT_EQ(zv::rawValue(cue), expected[k]);
        EXPECT_EQ(zv::soundCueIndex(cue), static_cast<int>(k));
        EXPECT_EQ(zv::soundCueFromRaw(expected[k]), cue);
        // The hash of a cue equals the hash of its raw name.
        EXPECT_EQ(std::hash<SoundCue>{}(cue), std::hash<std::string_view>{}(expected[k]));
    }
}

TEST(SoundCueTest, FromRawNeedsAnExactMatch) {
    for (std::string_view raw : {"", "Deal", "deal ", " deal", "chipspush", "all_in", "bigwin", "dea"})
        EXPECT_EQ(zv::soundCueFromRaw(raw), std::nullopt) << raw;
}

TEST(SoundCueTest, EveryCueRendersToItsTableLength) {
    // Sample counts in cue order. At 44,100 samples per second, 8820 is 0.2 s for deal and 114,660
    // is 2.6 s for bigWin.
    const std::vector<std::size_t> lengths{8820,  5292,  7056,   18522, 35280, 13230, 13230, 44100, 3087,
                                           41895, 79380, 114660, 39690, 6174,  57330, 88200, 79380, 30869};
    std::size_t total = 0;
    for (SoundCue cue : zv::kAllSoundCues) {
        const auto buffer = zv::renderSoundCue(cue);
        EXPECT_EQ(buffer.size(), lengths[static_cast<std::size_t>(zv::soundCueIndex(cue))]) << zv::rawValue(cue);
        EXPECT_EQ(buffer.size(), zv::soundCueLength(cue));
        total += buffer.size();
    }
    EXPECT_EQ(total, 686195u);
}

TEST(SoundCueTest, EveryCueIsFiniteReachesItsPeakAndEndsSilent) {
    for (SoundCue cue : zv::kAllSoundCues) {
        SCOPED_TRACE(std::string(zv::rawValue(cue)));
        const auto buffer = zv::renderSoundCue(cue);
        for (float s : buffer) ASSERT_TRUE(std::isfinite(s));
        const double peak = zv::soundCuePeak(cue);
        // The tolerance is relative, one part in a million of the cue's own peak, to allow for
        // rounding to float.
        EXPECT_NEAR(peakOf(buffer), peak, peak * 1e-6);
        // The fade multiplies the last sample by zero, so playback ends without a step in the
        // signal.
        EXPECT_EQ(buffer.back(), 0.0f);
        // Something audible happens well before the fade.
        EXPECT_GT(std::count_if(buffer.begin(), buffer.end(), [](float s) { return s != 0.0f; }),
                  static_cast<long>(buffer.size() / 20));
    }
}

TEST(SoundCueTest, RenderingIsDeterministicAndOrderIndependent) {
    std::vector<std::vector<float>> first;
    for (SoundCue cue : zv::kAllSoundCues) first.push_back(zv::renderSoundCue(cue));
    // Rendering again in reverse order would expose noise state carried over from one cue to the
    // next. The decrement sits inside the condition because k is unsigned: the body sees k from
    // the last index down to 0 and the loop stops without wrapping.
    for (std::size_t k = zv::kAllSoundCues.size(); k-- > 0;) {
        const auto again = zv::renderSoundCue(zv::kAllSoundCues[k]);
        ASSERT_EQ(again.size(), first[k].size());
        EXPECT_TRUE(std::equal(again.begin(), again.end(), first[k].begin(),
                               [](float a, float b) { return bitsOf(a) == bitsOf(b); }))
            << zv::rawValue(zv::kAllSoundCues[k]);
    }
}

TEST(SoundCueTest, CuesDiffer) {
    // Each cue has its own recipe; two cues of equal length must not come out the same.
    EXPECT_NE(zv::renderSoundCue(SoundCue::check), zv::renderSoundCue(SoundCue::fold));
    // Both of these are 79,380 samples long, so a difference in length cannot make the check pass.
    EXPECT_NE(zv::renderSoundCue(SoundCue::win), zv::renderSoundCue(SoundCue::milestone));
}

// Reference values from an independent implementation of the recipes.
struct PinnedCue {
    SoundCue cue;
    // Float addition depends on order, and the sum is compared exactly, so it must be added up in
    // the same order and in double to match.
    double sum;  // all samples added in order, in double
    std::vector<std::pair<std::size_t, std::uint32_t>> samples;
};

TEST(SoundCueTest, RendersMatchReferenceSamples) {
    const std::vector<PinnedCue> table{
        {SoundCue::tick, 0.28559014618599554, {{1, 0x395bfcae}, {50, 0xbe898080}, {100, 0x3da6f159}, {1543, 0x39b6da34}}},
        {SoundCue::chip, -0.23455669790206765, {{1, 0x3c0accc3}, {50, 0xbeb874c5}, {100, 0x3c38b739}}},
        {SoundCue::pop,
         -0.14896359825937236,
         {{1, 0x38cc45a8}, {50, 0xbca0b3f4}, {100, 0x3d7ba29d}, {3087, 0xba598475}, {5973, 0xb93e6204},
          {6172, 0x34c7ef5b}}},
        {SoundCue::deal, 11.037001034880007, {{1, 0x399e7366}, {50, 0x3e7efc41}, {100, 0x3d9d8b11}, {4410, 0xbc398b6e}}},
        {SoundCue::chips, -0.1925501974801307, {{9261, 0x3b623075}}},
    };
    for (const PinnedCue& pinned : table) {
        SCOPED_TRACE(std::string(zv::rawValue(pinned.cue)));
        const auto buffer = zv::renderSoundCue(pinned.cue);
        double sum = 0.0;
        for (float s : buffer) sum += s;
        EXPECT_EQ(sum, pinned.sum);
        // at() throws on an index outside the buffer, so a cue that comes out too short fails
        // instead of reading past its end.
        for (const auto& [index, bits] : pinned.samples) EXPECT_EQ(bitsOf(buffer.at(index)), bits) << index;
    }
}

TEST(SoundCueNoiseTest, SeedsAndFirstDraws) {
    EXPECT_EQ(NoiseState::seedFor(0), 0xF88DBCB9ull);
    EXPECT_EQ(NoiseState::seedFor(1), 0x196C53673ull);
    EXPECT_EQ(NoiseState::seedFor(17), 0xB7A3CD203ull);
    EXPECT_EQ(NoiseState::forCue(SoundCue::shuffle).state(), NoiseState::seedFor(17));

    // The fraction is 3562 / 10000 etc.; the noise value is rounded once after the
    // division and again after subtracting 1, so it is pinned by its bits.
    struct Draw {
        // The position of the cue in kAllSoundCues, counted from 0; shuffle, the last of 18, has
        // 17.
        int k;
        float fraction;
        std::uint32_t noiseBits;
    };
    for (const Draw& d : {Draw{0, 0.3562f, 0x3f5154ca}, Draw{1, 0.2986f, 0xbe34d6a0}, Draw{17, 0.1585f, 0xbe067380}}) {
        NoiseState state(NoiseState::seedFor(d.k));
        // Both calls advance the same state, so noiseBits belongs to the second draw after
        // seeding. Swapping the two lines would break the table.
        EXPECT_EQ(state.fraction(), d.fraction) << d.k;
        EXPECT_EQ(bitsOf(state.noise()), d.noiseBits) << d.k;
    }
}

TEST(SoundCueNoiseTest, DrawsStayInRange) {
    NoiseState state(NoiseState::seedFor(5));
    for (int i = 0; i < 20000; ++i) {
        const float u = state.fraction();
        // Both ends are allowed: the fraction may be exactly 0 or exactly 1.
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        const float n = state.noise();
        ASSERT_GE(n, -1.0f);
        ASSERT_LE(n, 1.0f);
    }
}

TEST(SoundCueSynthTest, PartialAndTimeLengths) {
    using zv::synth::partialLength;
    // Knock, thump and the cut low partial of the milestone.
    EXPECT_EQ(partialLength(0.014), 4939);
    EXPECT_EQ(partialLength(0.008), 2822);
    EXPECT_EQ(partialLength(0.028), 9878);
    EXPECT_EQ(partialLength(0.012), 4233);
    EXPECT_EQ(partialLength(0.004), 1411);
    EXPECT_EQ(partialLength(0.35), 123479);
    EXPECT_EQ(partialLength(0.0), 0);
    EXPECT_EQ(zv::synth::sampleIndex(0.105), 4630);
    EXPECT_EQ(zv::synth::sampleIndex(0.5), 22050);
}

TEST(SoundCueSynthTest, PartialIsCutAtTheEndOfTheBuffer) {
    // A buffer with guard samples either side: the partial writes only inside its window.
    std::vector<float> backing(1000, 0.0f);
    // The window covers backing[100] to backing[599]. A start of 300 inside it is backing[400],
    // which leaves room for 200 samples.
    std::span<float> window(backing.data() + 100, 500);
    zv::synth::addPartial(window, 300, 440.0, 0.05, 1.0f);  // 17,640 samples, cut to 200
    for (std::size_t i = 0; i < 400; ++i) EXPECT_EQ(backing[i], 0.0f) << i;
    for (std::size_t i = 600; i < backing.size(); ++i) EXPECT_EQ(backing[i], 0.0f) << i;
    EXPECT_EQ(backing[400], 0.0f);  // sin(0)
    EXPECT_NE(backing[401], 0.0f);
    EXPECT_NE(backing[599], 0.0f);

    // Starting at or past the end writes nothing.
    std::vector<float> small(10, 0.0f);
    zv::synth::addPartial(small, 10, 440.0, 0.05, 1.0f);
    zv::synth::addPartial(small, 5000, 440.0, 0.05, 1.0f);
    EXPECT_EQ(small, std::vector<float>(10, 0.0f));
}

TEST(SoundCueSynthTest, PartialMixesIntoTheBuffer) {
    std::vector<float> alone(3000, 0.0f);
    zv::synth::addPartial(alone, 0, 1500.0, 0.008, 0.45f);
    // A non-zero background shows that samples are added to what is there and do not replace it.
    std::vector<float> mixed(3000, 0.25f);
    zv::synth::addPartial(mixed, 0, 1500.0, 0.008, 0.45f);
    for (std::size_t i = 0; i < alone.size(); ++i) ASSERT_EQ(mixed[i], 0.25f + alone[i]) << i;
    // Eight decay constants later the tone has died away to e^-8 of its size.
    EXPECT_LT(std::fabs(alone[2800]), 0.45f * std::exp(-7.9f));
}

TEST(SoundCueSynthTest, NoiseBurstDrawsOnlyForSamplesInsideTheBuffer) {
    const auto lowPass = [](double) { return 4000.0; };
    std::vector<float> buffer(1000, 0.0f);
    NoiseState noise(NoiseState::seedFor(3));
    // The burst asks for 352 samples from 900, but the buffer ends at 1000, so 100 fit.
    zv::synth::addNoiseBurst(buffer, noise, 900, 352, lowPass, 1750.0, 0.5f);

    NoiseState expected(NoiseState::seedFor(3));
    // One step per sample written. If the cut samples were drawn as well, whatever uses the state
    // next would sound different.
    for (int i = 0; i < 100; ++i) expected.step();
    EXPECT_EQ(noise.state(), expected.state());
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.begin() + 900, [](float s) { return s == 0.0f; }));
    EXPECT_EQ(buffer[900], 0.0f);  // the envelope starts at 0
    EXPECT_NE(buffer[950], 0.0f);
}

TEST(SoundCueSynthTest, NoiseBurstContinuesTheSharedNoiseState) {
    // A burst after other draws (as in the chip push) differs from one drawn from the fresh seed.
    const auto lowPass = [](double x) { return 600.0 + 2400.0 * std::sin(3.141592653589793 * x); };
    std::vector<float> fresh(2000, 0.0f), continued(2000, 0.0f);
    NoiseState a(NoiseState::seedFor(4)), b(NoiseState::seedFor(4));
    // A single extra draw shifts the rest of the sequence, enough to change the whole burst.
    b.fraction();
    zv::synth::addNoiseBurst(fresh, a, 0, 2000, lowPass, 300.0, 0.1f);
    zv::synth::addNoiseBurst(continued, b, 0, 2000, lowPass, 300.0, 0.1f);
    EXPECT_NE(fresh, continued);
    for (float s : fresh) ASSERT_LT(std::fabs(s), 1.0f);
}

TEST(SoundCueSynthTest, ChipScatterDrawsThreeFractionsThenTheClickNoisePerChip) {
    std::vector<float> buffer(20000, 0.0f);
    NoiseState noise(NoiseState::seedFor(3));
    zv::synth::addChipScatter(buffer, noise, 4, 0.16, 0.0, 0.7f);
    NoiseState expected(NoiseState::seedFor(3));
    // Four chips at 3 fractions and 352 noise samples make 1420 steps. The count holds because the
    // buffer is long enough for each click; one cut by the end would draw less.
    for (int i = 0; i < 4 * (3 + 352); ++i) expected.step();
    EXPECT_EQ(noise.state(), expected.state());
}

TEST(SoundCueSynthTest, ChirpStaysInsideItsWindow) {
    std::vector<float> buffer(200, 0.0f);
    // The window is 100 samples, half of the buffer, so the second half must stay untouched.
    zv::synth::addChirp(buffer, 100, 520.0, 460.0, 0.7f);
    EXPECT_EQ(buffer[0], 0.0f);  // half-sine window starts at 0
    for (std::size_t i = 1; i < 100; ++i) EXPECT_LE(std::fabs(buffer[i]), 0.7f) << i;
    EXPECT_TRUE(std::any_of(buffer.begin(), buffer.begin() + 100, [](float s) { return s != 0.0f; }));
    EXPECT_TRUE(std::all_of(buffer.begin() + 100, buffer.end(), [](float s) { return s == 0.0f; }));
}

TEST(SoundCueSynthTest, NormalizeScalesAndFades) {
    struct Case {
        std::size_t length;
        std::size_t fade;
    };
    // The fade covers the last 200 samples, or the whole buffer when it is shorter: 50 samples
    // fade over 50.
    for (const Case& c : {Case{1000, 200}, Case{200, 200}, Case{50, 50}}) {
        std::vector<float> buffer(c.length, 0.25f);
        buffer[0] = -0.5f;
        zv::synth::normalize(buffer, 0.7);
        // The loudest sample counts by absolute value, here −0.5, so the scale is 0.7 / 0.5 = 1.4
        // and 0.25 becomes 0.35.
        const float scale = static_cast<float>(0.7 / 0.5);
        for (std::size_t i = 0; i < c.length; ++i) {
            float expected = (i == 0 ? -0.5f : 0.25f) * scale;
            const std::size_t j = c.length - 1 - i;
            // j counts back from the end, so the last sample has j = 0 and gets zero. The scale is
            // applied before the fade, and exact equality depends on that order of roundings.
            if (j < c.fade) expected *= static_cast<float>(j) / static_cast<float>(c.fade);
            ASSERT_EQ(buffer[i], expected) << c.length << " " << i;
        }
        // In the two short cases the fade reaches sample 0 as well: with 50 samples the first is
        // multiplied by 49/50 and ends below the target peak.
        if (c.length > c.fade) {
            EXPECT_EQ(buffer[0], -0.7f);
        }
        EXPECT_EQ(buffer.back(), 0.0f);
    }

    std::vector<float> silent(300, 0.0f);
    // Silence has a peak of 0, and dividing by it would fill the buffer with non-finite values, so
    // it has to be left as it is.
    zv::synth::normalize(silent, 0.7);
    EXPECT_EQ(silent, std::vector<float>(300, 0.0f));
}

TEST(SoundCueTest, MilestoneLowPartialRunsToTheEnd) {
    // The 110 Hz partial is cut by the buffer, so the samples just before the fade are still sounding.
    const auto buffer = zv::renderSoundCue(SoundCue::milestone);
    float tail = 0.0f;
    // The range stops 200 samples before the end to keep clear of the closing fade.
    for (std::size_t i = buffer.size() - 600; i < buffer.size() - 200; ++i) tail = std::max(tail, std::fabs(buffer[i]));
    EXPECT_GT(tail, 0.01f);
}

}  // namespace

namespace zv {
namespace {

TEST(SoundCueParallelRender, IsBitIdenticalToRenderingOneByOne) {
    const auto all = renderAllSoundCues(4);
    ASSERT_EQ(all.size(), kAllSoundCues.size());
    for (std::size_t i = 0; i < kAllSoundCues.size(); ++i) {
        const auto one = renderSoundCue(kAllSoundCues[i]);
        ASSERT_EQ(all[i].size(), one.size()) << rawValue(kAllSoundCues[i]);
        // Results must stand in cue order whichever thread finishes first, and memcmp accepts no
        // rounding difference.
        EXPECT_EQ(std::memcmp(all[i].data(), one.data(), one.size() * sizeof(float)), 0) << rawValue(kAllSoundCues[i]);
    }
    EXPECT_EQ(renderAllSoundCues(0).size(), kAllSoundCues.size());  // at least one thread
}

}  // namespace
}  // namespace zv
