#include "stores/MusicManager.h"

#include "core/SeededGenerator.h"
#include "platform/ManualScheduler.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioFormat>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUrl>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace zv {
namespace {

// What happened to one opened track.
struct TrackLog {
    QString path;
    bool playing = false;
    float volume = 1.0f;
    int plays = 0;
    int pauses = 0;
    bool destroyed = false;
    std::function<void()> finished;
    std::function<void()> failed;
};

class FakePlayer final : public MusicPlayer {
public:
    explicit FakePlayer(std::shared_ptr<TrackLog> log) : log_(std::move(log)) {}
    ~FakePlayer() override { log_->destroyed = true; }
    bool isPlaying() const override { return log_->playing; }
    void play() override {
        log_->playing = true;
        ++log_->plays;
    }
    void pause() override {
        log_->playing = false;
        ++log_->pauses;
    }
    float volume() const override { return log_->volume; }
    void setVolume(float volume) override { log_->volume = volume; }

private:
    std::shared_ptr<TrackLog> log_;
};

constexpr float kTol = 1e-4f;

class MusicManagerTest : public ::testing::Test {
protected:
    std::unique_ptr<MusicManager> make(QStringList tracks, RandomSource random, bool silent = false) {
        return std::make_unique<MusicManager>(
            scheduler, std::move(tracks),
            [this](const QString& path, std::function<void()> finished,
                   std::function<void()> failed) -> std::unique_ptr<MusicPlayer> {
                ++attempts;
                if (unreadable.count(path)) return nullptr;
                auto log = std::make_shared<TrackLog>();
                log->path = path;
                log->finished = std::move(finished);
                log->failed = std::move(failed);
                opened.push_back(log);
                return std::make_unique<FakePlayer>(log);
            },
            std::move(random), silent);
    }

    // A source of zeros leaves every shuffle as it is: tracks then play from
    // the end of the list.
    static RandomSource zeros() {
        return [] { return std::uint64_t{0}; };
    }

    // Starts music on one track and lets its fade-in finish.
    std::unique_ptr<MusicManager> playing() {
        auto manager = make({QStringLiteral("a")}, zeros());
        manager->setWanted(true);
        scheduler.advance(MusicManager::kFadeInSeconds + 0.01);
        return manager;
    }

    ManualScheduler scheduler;
    int attempts = 0;
    std::set<QString> unreadable;
    std::vector<std::shared_ptr<TrackLog>> opened;
};

TEST_F(MusicManagerTest, WithoutTracksOrUnderTestsNothingPlays) {
    struct Case {
        const char* name;
        QStringList tracks;
        bool silent;
    };
    const Case cases[] = {
        {"no tracks", {}, false},
        {"test run", {QStringLiteral("a"), QStringLiteral("b")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto manager = make(c.tracks, zeros(), c.silent);
        manager->setWanted(true);
        scheduler.advance(3);
        EXPECT_TRUE(manager->wanted());
        EXPECT_EQ(manager->player(), nullptr);
        EXPECT_EQ(attempts, 0);
        manager->setWanted(false);
        scheduler.advance(1);
        EXPECT_FALSE(manager->wanted());
    }
}

TEST_F(MusicManagerTest, ANewTrackFadesInOverTwoSeconds) {
    auto manager = make({QStringLiteral("a")}, zeros());
    manager->setWanted(true);
    ASSERT_EQ(opened.size(), 1u);
    const auto& track = *opened[0];
    EXPECT_TRUE(track.playing);
    EXPECT_FLOAT_EQ(track.volume, 0.0f);
    EXPECT_EQ(manager->currentTrack(), QStringLiteral("a"));

    const struct {
        double at;
        float volume;
    } steps[] = {{0.5, 0.07f}, {1.0, 0.14f}, {1.5, 0.21f}, {2.0, 0.28f}, {4.0, 0.28f}};
    double now = 0;
    for (const auto& step : steps) {
        scheduler.advance(step.at - now + 1e-6);
        now = step.at + 1e-6;
        EXPECT_NEAR(track.volume, step.volume, kTol) << "at " << step.at;
    }
}

TEST_F(MusicManagerTest, SwitchingOffFadesOutPausesAndResumesTheSameTrack) {
    auto manager = playing();
    const auto& track = *opened[0];

    manager->setWanted(false);
    scheduler.advance(0.25 + 1e-6);
    EXPECT_NEAR(track.volume, 0.14f, kTol);
    scheduler.advance(0.3);  // 0.55 s: faded out, not yet paused
    EXPECT_NEAR(track.volume, 0.0f, kTol);
    EXPECT_TRUE(track.playing);
    scheduler.advance(0.05);  // 0.6 s
    EXPECT_FALSE(track.playing);
    EXPECT_EQ(track.pauses, 1);

    scheduler.advance(10);
    manager->setWanted(true);
    EXPECT_EQ(opened.size(), 1u) << "the paused track resumes";
    EXPECT_TRUE(track.playing);
    scheduler.advance(0.3 + 1e-6);
    EXPECT_NEAR(track.volume, 0.14f, kTol);
    scheduler.advance(0.3);
    EXPECT_NEAR(track.volume, MusicManager::kVolume, kTol);
}

TEST_F(MusicManagerTest, OffAndOnAgainWithinThePauseDelayNeverStops) {
    auto manager = playing();
    const auto& track = *opened[0];

    manager->setWanted(false);
    scheduler.advance(0.3 + 1e-6);
    const float dipped = track.volume;
    EXPECT_LT(dipped, MusicManager::kVolume);
    manager->setWanted(true);
    scheduler.advance(0.3 + 1e-6);  // the pause falls due here and must not happen
    EXPECT_TRUE(track.playing);
    EXPECT_EQ(track.pauses, 0);
    EXPECT_GT(track.volume, dipped);
    scheduler.advance(0.3);
    EXPECT_NEAR(track.volume, MusicManager::kVolume, kTol);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MusicManagerTest, EachTrackPlaysOncePerCycleThenANewShuffleBegins) {
    SeededGenerator generator(42);
    int draws = 0;
    auto manager = make({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                        [&] { ++draws; return generator.next(); });
    manager->setWanted(true);
    EXPECT_EQ(draws, 2);  // three tracks: bounds 3 and 2
    EXPECT_EQ(manager->queue().size(), 2u);

    std::vector<QString> order;
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(opened.size(), static_cast<std::size_t>(i + 1));
        order.push_back(opened.back()->path);
        opened.back()->finished();
        EXPECT_NE(manager->player(), nullptr) << "the finish is handled on a later step";
        scheduler.advance(0);
        EXPECT_TRUE(opened[static_cast<std::size_t>(i)]->destroyed);
    }
    EXPECT_EQ(draws, 4 + 2) << "one new shuffle per cycle";
    const std::set<QString> all{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(std::set<QString>(order.begin(), order.begin() + 3), all);
    EXPECT_EQ(std::set<QString>(order.begin() + 3, order.end()), all);

    // Every new track fades in from silence.
    EXPECT_FLOAT_EQ(opened.back()->volume, 0.0f);
    scheduler.advance(MusicManager::kFadeInSeconds + 0.01);
    EXPECT_NEAR(opened.back()->volume, MusicManager::kVolume, kTol);
}

TEST_F(MusicManagerTest, ATrackEndingWhileMusicIsOffLeavesSilence) {
    auto manager = playing();
    manager->setWanted(false);
    opened[0]->finished();
    scheduler.advance(1);
    EXPECT_EQ(manager->player(), nullptr);
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(opened[0]->destroyed) << "the finished track is released";
}

// A track that cannot be opened at all (a missing file) is passed over like
// one that fails while playing: the next track plays at once.
TEST_F(MusicManagerTest, ATrackThatCannotBeOpenedIsSkippedAndTheNextPlays) {
    unreadable = {QStringLiteral("bad")};
    auto manager = make({QStringLiteral("good"), QStringLiteral("bad")}, zeros());  // "bad" comes first
    manager->setWanted(true);
    EXPECT_EQ(attempts, 2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->path, QStringLiteral("good"));
    EXPECT_TRUE(opened[0]->playing);
    EXPECT_EQ(manager->currentTrack(), QStringLiteral("good"));
    scheduler.advance(MusicManager::kFadeInSeconds + 0.01);
    EXPECT_NEAR(opened[0]->volume, MusicManager::kVolume, kTol);

    // At the end of the track the cycle is used up; the new one passes over
    // the track that does not open again and plays on.
    opened[0]->finished();
    scheduler.advance(0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1]->path, QStringLiteral("good"));
    EXPECT_TRUE(opened[1]->playing);
}

// Without an output device no track opens: music is silent without trying
// on and on, and the next wish tries every track anew.
TEST_F(MusicManagerTest, WhenNoTrackOpensMusicIsSilentUntilItIsWantedAgain) {
    unreadable = {QStringLiteral("a"), QStringLiteral("b")};
    auto manager = make({QStringLiteral("a"), QStringLiteral("b")}, zeros());
    manager->setWanted(true);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(manager->player(), nullptr);
    scheduler.advance(10);
    EXPECT_EQ(attempts, 2);

    unreadable.clear();  // the device is back
    manager->setWanted(false);
    manager->setWanted(true);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0]->playing);
    EXPECT_EQ(manager->tracks().size(), 2);
}

// A player that opened but then cannot play its track (a damaged file, no
// decoder) reports a failure; the next track plays and the failed one is not
// tried again.
TEST_F(MusicManagerTest, ATrackThatFailsAfterOpeningGivesWayToTheNextForGood) {
    auto manager = make({QStringLiteral("good"), QStringLiteral("bad")}, zeros());  // "bad" comes first
    manager->setWanted(true);
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(opened[0]->path, QStringLiteral("bad"));
    opened[0]->failed();
    EXPECT_EQ(opened.size(), 1u) << "the failure is handled on a later step";
    scheduler.advance(0);
    EXPECT_TRUE(opened[0]->destroyed);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1]->path, QStringLiteral("good"));
    EXPECT_TRUE(opened[1]->playing);
    EXPECT_EQ(manager->currentTrack(), QStringLiteral("good"));
    scheduler.advance(MusicManager::kFadeInSeconds + 0.01);
    EXPECT_NEAR(opened[1]->volume, MusicManager::kVolume, kTol);
    EXPECT_EQ(manager->tracks(), QStringList{QStringLiteral("good")});

    // A late report from the failed player changes nothing.
    opened[0]->failed();
    opened[0]->finished();
    scheduler.advance(0);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1]->playing);

    // Later cycles play only what can be played.
    for (std::size_t i = 1; i < 4; ++i) {
        opened[i]->finished();
        scheduler.advance(0);
        ASSERT_EQ(opened.size(), i + 2);
        EXPECT_EQ(opened.back()->path, QStringLiteral("good"));
    }
}

TEST_F(MusicManagerTest, WhenNoTrackCanBePlayedMusicFallsSilentWithoutTryingAgain) {
    auto manager = make({QStringLiteral("a"), QStringLiteral("b")}, zeros());
    manager->setWanted(true);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(opened.size(), i + 1);
        opened[i]->failed();
        scheduler.advance(0);
    }
    EXPECT_EQ(manager->player(), nullptr);
    EXPECT_EQ(attempts, 2);
    manager->setWanted(false);
    manager->setWanted(true);
    scheduler.advance(10);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(manager->player(), nullptr);
    EXPECT_TRUE(manager->wanted());
}

// A failure while music is off leaves silence until it is wanted again,
// and then the next track plays.
TEST_F(MusicManagerTest, ATrackFailingWhileMusicIsOffIsSkippedWhenMusicReturns) {
    auto manager = make({QStringLiteral("good"), QStringLiteral("bad")}, zeros());
    manager->setWanted(true);
    manager->setWanted(false);
    opened[0]->failed();
    scheduler.advance(1);
    EXPECT_EQ(manager->player(), nullptr);
    EXPECT_EQ(opened.size(), 1u);
    manager->setWanted(true);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1]->path, QStringLiteral("good"));
    EXPECT_TRUE(opened[1]->playing);
}

TEST_F(MusicManagerTest, PendingStepsOfAManagerThatIsGoneDoNothing) {
    auto manager = playing();
    manager->setWanted(false);
    auto finished = opened[0]->finished;
    manager.reset();
    finished();
    scheduler.advance(2);
    EXPECT_TRUE(opened[0]->destroyed);
    EXPECT_EQ(attempts, 1);
}

TEST(MusicTracksTest, TheSharedManagerStaysSilentInATestRun) {
    ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
    MusicManager& shared = MusicManager::shared();
    EXPECT_TRUE(shared.silent());
    shared.setWanted(true);
    EXPECT_TRUE(shared.wanted());
    EXPECT_EQ(shared.player(), nullptr);
    shared.setWanted(false);
}

// Each track made for the program decodes from start to end with the codecs
// installed here (the same ones the player uses).
TEST(MusicTracksTest, EveryBundledTrackDecodesWithTheInstalledCodecs) {
    const QStringList tracks = MusicManager::bundledTracks(QStringLiteral(ZVC_SOURCE_DIR "/resources/music"));
    ASSERT_FALSE(tracks.isEmpty());
    if (!QAudioDecoder().isSupported()) GTEST_SKIP() << "no audio decoding backend in this environment";
    for (const QString& track : tracks) {
        SCOPED_TRACE(track.toStdString());
        QAudioDecoder decoder;
        // Into plain 16-bit stereo, as an output takes it. (Asked for the
        // decoder's own planar float, Qt's GStreamer decoder fails to
        // negotiate with its volume stage.)
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        decoder.setAudioFormat(format);
        qint64 decodedMicroseconds = 0;
        QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
            const QAudioBuffer buffer = decoder.read();
            decodedMicroseconds += buffer.duration();
        });
        QSignalSpy finished(&decoder, &QAudioDecoder::finished);
        QSignalSpy failed(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error));
        decoder.setSource(QUrl::fromLocalFile(track));
        decoder.start();
        // Decoding runs on the event loop; a whole track takes a moment.
        for (int i = 0; i < 600 && finished.isEmpty() && failed.isEmpty(); ++i) finished.wait(100);
        EXPECT_TRUE(failed.isEmpty()) << decoder.errorString().toStdString();
        ASSERT_EQ(finished.size(), 1);
        EXPECT_GT(decodedMicroseconds, 10'000'000) << "at least ten seconds of sound";
    }
}

TEST(MusicTracksTest, BundledTracksAreTheBgmM4aFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"bgm_calm.m4a", "bgm_alpha.m4a", "theme.m4a", "bgm_x.mp3", "BGM_loud.m4a", "bgm_y.M4A"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(MusicManager::bundledTracks(dir.path()),
              QStringList({dir.filePath(QStringLiteral("bgm_alpha.m4a")), dir.filePath(QStringLiteral("bgm_calm.m4a"))}));
    EXPECT_TRUE(MusicManager::bundledTracks(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

}  // namespace
}  // namespace zv
