/*
 * Checks sound playback without a device or real time: a fake output records what it is asked to
 * play, and a manual scheduler decides when background work and delayed cues run. Cues pass from
 * the manager to the output once its buffers are installed, either by prepare, which renders them
 * in the background, or by startEngine, which takes them ready-made. Buffers have a different
 * length for each cue, so a recorded call reveals which cue it carries. The last tests drive the
 * mixer directly and compare its samples.
 */
#include "stores/SoundManager.h"

#include "platform/ManualScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace zv {
namespace {

// Records what the player asks of the output.
class FakeOutput final : public SoundOutput {
public:
    struct Call {
        int voice;
        SoundSamples samples;
        float volume;
    };

    bool available() const override { return isAvailable; }
    bool isRunning() const override { return running; }
    bool start() override {
        ++starts;
        // A failed start also leaves the output stopped, and the attempt above is counted either
        // way, so tests can tell a retry from no attempt.
        running = isAvailable && startWorks;
        return running;
    }
    void play(int voice, SoundSamples samples, float volume) override {
        calls.push_back({voice, std::move(samples), volume});
    }

    bool isAvailable = true;
    bool startWorks = true;
    bool running = false;
    int starts = 0;
    std::vector<Call> calls;
};

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        makeManager();
    }

    // The callbacks read the fixture's flags when called, so a test can switch sound or haptics at
    // any moment without building a new manager.
    void makeManager() {
        // The old manager goes first, so that two of them do not exist on the same output.
        manager.reset();
        manager = std::make_unique<SoundManager>(
            output, scheduler, [this] { return soundOn; }, [this] { return hapticsOn; }, haptics,
            [this](SoundCue cue) {
                rendered.push_back(cue);
                // A distinct length per cue, so a buffer tells its cue.
                return std::vector<float>(static_cast<std::size_t>(soundCueIndex(cue)) + 1, 0.25f);
            });
    }

    // Uses the same lengths as the renderer in makeManager; cueOf depends on that.
    static SoundManager::Samples allSamples() {
        SoundManager::Samples samples;
        for (SoundCue cue : kAllSoundCues)
            samples[cue] = std::vector<float>(static_cast<std::size_t>(soundCueIndex(cue)) + 1, 0.25f);
        return samples;
    }

    // Skips prepare, so nothing is rendered and no background job is involved. A failed assertion
    // leaves only this helper, not the test that called it.
    void makeReady() {
        manager->startEngine(allSamples());
        ASSERT_TRUE(manager->ready());
    }

    // Reverses the length rule: the cue with index 3 has 4 samples, and 4 - 1 gives 3 again.
    static int cueOf(const FakeOutput::Call& call) { return static_cast<int>(call.samples->size()) - 1; }

    ManualScheduler scheduler;
    FakeOutput output;
    Haptics haptics;
    bool soundOn = true;
    bool hapticsOn = true;
    std::vector<SoundCue> rendered;
    // Declared last and therefore destroyed first, while the output, scheduler and flags it refers
    // to still exist.
    std::unique_ptr<SoundManager> manager;
};

TEST_F(SoundManagerTest, PrepareRendersEveryCueOnceOnTheBackgroundThenBecomesReady) {
    // Holding the job back makes the state between request and completion visible; otherwise there
    // would be no moment at which to test it.
    scheduler.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    manager->prepare();
    EXPECT_TRUE(manager->preparing());
    EXPECT_FALSE(manager->ready());
    manager->prepare();  // already preparing: no second job
    EXPECT_EQ(scheduler.heldBackgroundCount(), 1u);
    EXPECT_TRUE(rendered.empty());

    manager->play(SoundCue::deal);  // during start-up: dropped
    EXPECT_EQ(scheduler.releaseBackground(), 1u);

    EXPECT_EQ(rendered, std::vector<SoundCue>(kAllSoundCues.begin(), kAllSoundCues.end()));
    EXPECT_TRUE(manager->ready());
    EXPECT_FALSE(manager->preparing());
    for (SoundCue cue : kAllSoundCues) EXPECT_TRUE(manager->hasBuffer(cue)) << rawValue(cue);
    // Moves time on in case the dropped cue had been queued for later.
    scheduler.advance(5);
    EXPECT_TRUE(output.calls.empty()) << "a cue asked for before ready must not be heard later";

    manager->prepare();  // ready: nothing more to do
    EXPECT_EQ(scheduler.heldBackgroundCount(), 0u);
    EXPECT_EQ(rendered.size(), kAllSoundCues.size());
}

TEST_F(SoundManagerTest, WithoutAWorkingOutputTheManagerStaysSilent) {
    struct Case {
        const char* name;
        bool available;
        bool startWorks;
        // Tells how far preparation gets: without a device nothing is rendered, but when only the
        // start fails, the rendering has already been done.
        std::size_t expectedRenders;
    };
    const Case cases[] = {
        {"no device", false, true, 0},
        {"output does not start", true, false, kAllSoundCues.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        output.isAvailable = c.available;
        output.startWorks = c.startWorks;
        rendered.clear();
        makeManager();
        manager->prepare();
        scheduler.advance(0);
        EXPECT_EQ(rendered.size(), c.expectedRenders);
        EXPECT_FALSE(manager->ready());
        EXPECT_FALSE(manager->preparing());
        manager->play(SoundCue::win);
        EXPECT_TRUE(output.calls.empty());
        EXPECT_EQ(manager->scheduledCount(), 0);
    }
}

// Twelve cues on ten voices make the counter wrap: cues 10 and 11 return to voices 0 and 1. The
// count of 12 includes both that wrapped.
TEST_F(SoundManagerTest, CuesGoRoundRobinOverTenVoices) {
    makeReady();
    for (int i = 0; i < 12; ++i) manager->play(kAllSoundCues[static_cast<std::size_t>(i)], 0.1f * (i % 10));

    ASSERT_EQ(output.calls.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const auto& call = output.calls[static_cast<std::size_t>(i)];
        EXPECT_EQ(call.voice, i % 10);
        EXPECT_EQ(cueOf(call), i);
        EXPECT_FLOAT_EQ(call.volume, 0.1f * (i % 10));
    }
    EXPECT_EQ(manager->scheduledCount(), 12);
}

TEST_F(SoundManagerTest, SoundOffPlaysNothingAndKeepsTheVoiceCounter) {
    makeReady();
    soundOn = false;
    manager->play(SoundCue::chip);
    // The delayed cue is refused when it is asked for, not when it falls due; advancing past 0.5
    // shows that nothing was queued.
    manager->play(SoundCue::fold, 1.0f, 0.5);
    scheduler.advance(1);
    EXPECT_TRUE(output.calls.empty());
    EXPECT_EQ(manager->scheduledCount(), 0);

    soundOn = true;
    manager->play(SoundCue::chip);
    ASSERT_EQ(output.calls.size(), 1u);
    // The two refused cues used up no voice, so the first audible one still gets voice 0.
    EXPECT_EQ(output.calls[0].voice, 0);
}

TEST_F(SoundManagerTest, DelayedCuePlaysAfterItsDelayEvenIfSoundIsSwitchedOffMeanwhile) {
    makeReady();
    manager->play(SoundCue::chips, 0.6f, 0.8);
    manager->play(SoundCue::tick, 1.0f, -1.0);  // no delay: at once
    ASSERT_EQ(output.calls.size(), 1u);
    EXPECT_EQ(cueOf(output.calls[0]), soundCueIndex(SoundCue::tick));

    scheduler.advance(0.79);
    EXPECT_EQ(output.calls.size(), 1u);
    // The switch is consulted at the request only. The cue is due at 0.8, and the clock goes from
    // 0.79 to 0.81 after sound is off.
    soundOn = false;
    scheduler.advance(0.02);
    ASSERT_EQ(output.calls.size(), 2u);
    EXPECT_EQ(cueOf(output.calls[1]), soundCueIndex(SoundCue::chips));
    // The voice is chosen when the cue plays: chips was requested first, yet tick had taken voice
    // 0 by then.
    EXPECT_EQ(output.calls[1].voice, 1);
    EXPECT_FLOAT_EQ(output.calls[1].volume, 0.6f);
}

TEST_F(SoundManagerTest, DelayedCueOfAManagerThatIsGoneDoesNothing) {
    makeReady();
    manager->play(SoundCue::win, 1.0f, 0.5);
    // The scheduler still holds the delayed task, which must notice that its manager no longer
    // exists.
    manager.reset();
    scheduler.advance(1);
    EXPECT_TRUE(output.calls.empty());
}

TEST_F(SoundManagerTest, AStoppedOutputIsRestartedByTheNextCue) {
    makeReady();
    const int startsAfterInstall = output.starts;

    output.running = false;
    output.startWorks = false;
    manager->play(SoundCue::deal);  // restart fails: dropped
    EXPECT_TRUE(output.calls.empty());
    EXPECT_EQ(manager->scheduledCount(), 0);

    output.startWorks = true;
    manager->play(SoundCue::deal);
    ASSERT_EQ(output.calls.size(), 1u);
    EXPECT_EQ(output.calls[0].voice, 0);
    // One failed and one successful attempt make two. The failed one used no voice and did not
    // cost the manager its ready state.
    EXPECT_EQ(output.starts, startsAfterInstall + 2);
    EXPECT_TRUE(manager->ready());
}

TEST_F(SoundManagerTest, ACueWithoutABufferIsNotPlayed) {
    SoundManager::Samples samples = allSamples();
    // An empty buffer and a missing entry are treated alike: the cue is skipped and the other cues
    // still play.
    samples[SoundCue::pop].clear();
    samples.erase(SoundCue::lose);
    manager->startEngine(std::move(samples));
    ASSERT_TRUE(manager->ready());

    manager->play(SoundCue::pop);
    manager->play(SoundCue::lose);
    EXPECT_TRUE(output.calls.empty());
    EXPECT_EQ(manager->scheduledCount(), 0);
    manager->play(SoundCue::flip);
    EXPECT_EQ(output.calls.size(), 1u);
}

TEST_F(SoundManagerTest, HapticKinds) {
    using P = Haptics::Pattern;
    struct Case {
        int kind;
        bool on;
        std::optional<P> expected;
    };
    const Case cases[] = {
        {0, true, std::nullopt},          {1, true, P::alignment},   {2, true, P::levelChange},
        {3, true, P::levelChange},        {4, true, P::levelChange}, {1, false, std::nullopt},
        {3, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " haptics " << c.on);
        // Requests pile up in the shared object, so each case starts from an empty list.
        haptics.clearRequests();
        hapticsOn = c.on;
        manager->haptic(c.kind);
        if (c.expected) {
            ASSERT_EQ(haptics.requests().size(), 1u);
            EXPECT_EQ(haptics.requests()[0], *c.expected);
        } else {
            EXPECT_TRUE(haptics.requests().empty());
        }
    }
}

// ---- the mixer behind the real output ----

SoundSamples samplesOf(std::vector<float> values) {
    return std::make_shared<const std::vector<float>>(std::move(values));
}

TEST(SoundMixerTest, MixesVoicesAtTheirVolumesAndFallsSilentWhenDone) {
    VoiceMixer mixer;
    mixer.play(0, samplesOf({0.5f, 0.5f, 0.5f}), 1.0f);
    mixer.play(3, samplesOf({0.4f, 0.4f}), 0.5f);
    // Filled with 9 beforehand to show that mixing overwrites the output and does not add to it.
    // The first two samples are 0.5 + 0.4 * 0.5 = 0.7, the third is 0.5 alone, and the rest become
    // zero.
    std::vector<float> out(5, 9.0f);
    mixer.mix(out.data(), out.size());
    const std::vector<float> expected{0.7f, 0.7f, 0.5f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(SoundMixerTest, ANewBufferInterruptsItsVoiceAndTheSumIsClamped) {
    VoiceMixer mixer;
    mixer.play(1, samplesOf({0.1f, 0.1f, 0.1f, 0.1f}), 1.0f);
    std::vector<float> out(1);
    // Plays one sample and leaves three waiting, so there is something to interrupt.
    mixer.mix(out.data(), 1);
    mixer.play(1, samplesOf({0.9f, -0.9f}), 1.0f);
    mixer.play(2, samplesOf({0.9f, -0.9f}), 1.0f);
    mixer.play(10, samplesOf({0.5f}), 1.0f);  // no such voice
    out.assign(3, 0.0f);
    mixer.mix(out.data(), out.size());
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], -1.0f);
    // Had the first buffer gone on, its 0.1 would still be heard here. The earlier two sums are
    // 1.8 and -1.8, cut to 1 and -1.
    EXPECT_FLOAT_EQ(out[2], 0.0f);
}

TEST(SoundMixerTest, ResamplesToTheDeviceRate) {
    // At half the sample rate each output step moves two source samples: positions 0, 2 and 4 are
    // heard, and 6 lies past the end.
    VoiceMixer mixer(SoundOutput::kSampleRate / 2);
    mixer.play(0, samplesOf({0.1f, 0.2f, 0.3f, 0.4f, 0.5f}), 1.0f);
    std::vector<float> out(4);
    mixer.mix(out.data(), out.size());
    EXPECT_FLOAT_EQ(out[0], 0.1f);
    EXPECT_FLOAT_EQ(out[1], 0.3f);
    EXPECT_FLOAT_EQ(out[2], 0.5f);
    EXPECT_FLOAT_EQ(out[3], 0.0f);
}

}  // namespace
}  // namespace zv
