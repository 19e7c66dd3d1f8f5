#pragma once
// Background music: the shipped tracks (":/zvc/music/bgm_*.m4a") one after
// the other in a shuffled order, at a low fixed volume, with soft fades when
// music starts, resumes or is switched off.
//
// setWanted is the only entry point: start-up calls it with the musicOn
// preference, and the preference's setter calls it after every change
// (through the settings' music hook, installed with the shared manager).
//
// States: silent (no player), playing, paused (player kept at volume 0).
// Each cycle plays every track once in a random order; when it is used up a
// new shuffle starts. A track that cannot be opened (a missing file, no output
// device) is skipped for this cycle and the next one plays; when no track
// opens, music stays silent until it is wanted again, and then every track is
// tried anew. A track that opens but then cannot be played (a damaged file,
// or no decoder for it) is left out for the rest of the launch and the next
// track plays; when none is left music stays silent.
// Main thread only.

#include "platform/MusicTrack.h"
#include "platform/Scheduler.h"
#include "platform/base/Random.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace zv {

// One opened track.
using MusicPlayer = MusicTrack;

// Opens the track at `path`; `finished` is to be called when it has played to
// its end, `failed` when it turns out that it cannot be played (at most once,
// and then never `finished`). Nothing when the file cannot be opened.
using MusicPlayerFactory = std::function<std::unique_ptr<MusicPlayer>(
    const QString& path, std::function<void()> finished, std::function<void()> failed)>;

class MusicManager {
public:
    static constexpr float kVolume = 0.28f;
    static constexpr double kFadeInSeconds = 2.0;    // a new track
    static constexpr double kFadeUpSeconds = 0.6;    // resuming
    static constexpr double kFadeOutSeconds = 0.5;
    static constexpr double kPauseAfterSeconds = 0.6;  // after the fade-out starts
    static constexpr double kFadeStepSeconds = 0.05;   // one volume step of a fade

    // The application's manager: the bundled tracks, players on the default
    // output device, the system random source. Creating it installs the
    // settings' music hook.
    static MusicManager& shared();

    // The tracks whose file names start with "bgm_" and end in ".m4a" in
    // `folder` (the bundled resources by default), sorted by name.
    static QStringList bundledTracks(const QString& folder = QStringLiteral(":/zvc/music"));

    // A player on the default output device (openMusicTrack: the sound
    // module's Qt Multimedia player); nothing when there is no output device,
    // no sound module or the file does not exist. It fails on the player's
    // error and on media that it finds invalid.
    static MusicPlayerFactory qtPlayerFactory();

    // `silent` marks a test run: setWanted then only records the wish. (The
    // shared manager is silent while Qt's test mode is on.)
    MusicManager(Scheduler& scheduler, QStringList tracks, MusicPlayerFactory makePlayer,
                 RandomSource random = systemRandomSource(), bool silent = false);
    ~MusicManager();

    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    void setWanted(bool wanted);

    bool wanted() const { return wanted_; }
    bool silent() const { return silent_; }
    // The current track's player (playing or paused), if any.
    MusicPlayer* player() const { return player_.get(); }
    const QString& currentTrack() const { return currentTrack_; }
    // Tracks still to play in this cycle; the next is the last.
    const std::vector<QString>& queue() const { return queue_; }
    // The tracks still played: the given ones less those that failed.
    const QStringList& tracks() const { return tracks_; }

private:
    void playNext();
    void fadeOutAndPause();
    // The end of the player of `generation`: it finished, or it failed.
    void trackEnded(unsigned long long generation, bool failed);
    // The callback that reports that end on a later main-thread step, while
    // the manager exists.
    std::function<void()> endLater(unsigned long long generation, bool failed);
    void fade(float target, double seconds);

    Scheduler& scheduler_;
    QStringList tracks_;
    MusicPlayerFactory makePlayer_;
    RandomSource random_;
    bool silent_;

    std::shared_ptr<MusicPlayer> player_;
    QString currentTrack_;
    std::vector<QString> queue_;
    bool wanted_ = false;
    unsigned long long generation_ = 0;  // which player a finish belongs to
    Task fadeTask_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // delayed steps hold it weakly
};

}  // namespace zv
