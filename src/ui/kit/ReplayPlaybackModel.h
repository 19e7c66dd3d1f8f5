#pragma once
// What every trick game's replay model shares: the frame on show, automatic
// playback at one of three speeds on the scheduler, the step, trick and
// round moves, the face-up switch, and the refusal of a log that cannot be
// shown. A game's model derives from it, holds its own replay player and
// answers the few questions below about its frames; the screens read the
// published fields and call the moves from their buttons.
//
// Every assignment of the index that moves exactly one frame forward plays
// that frame's sound (frameCue); moving back, by two or more, or not at all
// plays nothing.
//
// Playback is a chain of scheduler steps: each holds the frame on screen for
// holdSeconds() / speed (the speed read when the hold starts) and then moves
// one frame on, until the last frame. Every loop carries a generation
// number; a loop that winds down after it was cancelled (stopping wakes it
// once more on the main thread) touches `playing` and its task only while
// its generation is still the current one, so it never ends a newer loop.
//
// A log that cannot be shown leaves the model empty (`loaded` false) with
// `problem` saying why in the interface language.

#include "core/SoundCues.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zv::ui {

class ReplayPlaybackModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loaded READ loaded NOTIFY replayChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY replayChanged)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY replayChanged)
    Q_PROPERTY(int boundaryCount READ boundaryCount NOTIFY replayChanged)
    Q_PROPERTY(int roundCount READ roundCount NOTIFY replayChanged)
    // One map per recorded round: number (text), start (first frame or -1).
    Q_PROPERTY(QVariantList rounds READ rounds NOTIFY replayChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(int speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(bool showAll READ showAll WRITE setShowAll NOTIFY showAllChanged)
    Q_PROPERTY(int currentRound READ currentRound NOTIFY frameChanged)
    Q_PROPERTY(int trickPosition READ trickPosition NOTIFY frameChanged)

public:
    using CueSink = std::function<void(SoundCue)>;

    ReplayPlaybackModel(Scheduler& scheduler, CueSink cues, QObject* parent = nullptr);
    ~ReplayPlaybackModel() override;

    // Plays a cue through the shared sound manager (volume 1, no delay).
    static void playOnSoundManager(SoundCue cue);

    bool loaded() const { return frameCount() > 0; }
    QString problem() const { return problem_; }
    int frameCount() const { return static_cast<int>(frameTotal()); }
    int boundaryCount() const { return static_cast<int>(boundaries().size()); }
    virtual int roundCount() const = 0;
    QVariantList rounds() const;

    int index() const { return index_; }
    // Stores the value as given (readers clamp); one step forward plays the
    // new frame's sound. Does not stop playback.
    void setIndex(int index);
    bool playing() const { return playing_; }
    int speed() const { return speed_; }
    bool showAll() const { return showAll_; }
    void setShowAll(bool showAll);

    Q_INVOKABLE void step(int count);
    Q_INVOKABLE void stopPlayback();
    Q_INVOKABLE void nextTrick();
    Q_INVOKABLE void previousTrick();
    Q_INVOKABLE void togglePlay();
    Q_INVOKABLE void cycleSpeed();
    Q_INVOKABLE void toggleShowAll() { setShowAll(!showAll_); }
    // Stops playback and shows the first frame of the log's round at that
    // position; nothing for a round that has no frames.
    Q_INVOKABLE void jumpToRound(int round);
    // The trick bar's write: rounds the value (halves away from zero), stops
    // playback and shows that boundary (clamped), or frame 0 without any.
    Q_INVOKABLE void setTrickPosition(double value);

    // The log's round position of the frame on show; 0 when empty.
    int currentRound() const;
    // The position of the last boundary at or before the index; 0 when none.
    int trickPosition() const;

    // The generation of the newest playback loop (0 before the first).
    std::uint64_t loopGeneration() const { return generation_; }

signals:
    void replayChanged();
    void indexChanged();
    void playingChanged();
    void speedChanged();
    void showAllChanged();
    void frameChanged();

protected:
    // ---- What the game's model answers about its frames -------------------------
    // How many frames the shown replay has; 0 while nothing is shown.
    virtual std::size_t frameTotal() const = 0;
    // Ascending frame indexes where a deal starts, a trick closes or a deal ends.
    virtual const std::vector<std::size_t>& boundaries() const = 0;
    // The log's round position of a frame (index within the frames).
    virtual std::int64_t roundOfFrame(std::size_t index) const = 0;
    // The first frame of each replayed round, ascending.
    virtual const std::vector<std::size_t>& roundStarts() const = 0;
    // The chip label of the log's round at that position.
    virtual QString roundLabel(int position) const = 0;
    // How long playback holds the frame on show at speed 1, in seconds.
    virtual double holdSeconds() const = 0;
    // The sound of the frame on show when it is reached by one step forward.
    virtual std::optional<SoundCue> frameCue() const = 0;
    // Drops the shown replay (frameTotal becomes 0) and anything the game's
    // model keeps of its frames.
    virtual void dropReplay() = 0;

    // ---- For the game's model ---------------------------------------------------
    // The index clamped into the frames (0 when there are none).
    std::size_t clampedIndex() const;
    // Stops playback, drops the replay and shows `message`.
    void refuse(const QString& message);
    // After the game's model took a new replay: no problem, the frame at
    // `start` (the first by default; the caller keeps it among the frames)
    // without a sound, paused, speed 1, every hand face up; announces the
    // change.
    void showFromStart(std::size_t start = 0);
    // The first frame of the log's round at `round`; none when it has none.
    std::optional<std::size_t> firstFrameOfRound(std::int64_t round) const;

    // Plays `replay` (already checked for damage) through a new `Player` kept
    // in `slot`, from its first frame; a replay that makes no frames is
    // refused with `noFrames`. The replay shown before is dropped first, so
    // its positions are gone before the new ones are made.
    template <class Player, class Replay>
    bool startPlayer(std::optional<Player>& slot, Replay replay, const QString& noFrames) {
        stopPlayback();
        dropReplay();
        Player player(std::move(replay));
        if (player.empty()) {
            refuse(noFrames);
            return false;
        }
        slot = std::move(player);
        showFromStart();
        return true;
    }
    // Opens the stored log `id` through `open`, or the newest log when `id` is
    // empty. `newestLog()` gives the game's newest log that reads, or nothing;
    // `loadLog(id)` that log or nothing. Refuses with `noneYet` when the game
    // has no log, and with the unreadable-replay text when `id` cannot be read.
    template <class Newest, class Load, class Open>
    bool openStoredLog(const QString& id, Newest&& newestLog, Load&& loadLog, Open&& open, const QString& noneYet) {
        if (id.isEmpty()) {
            auto log = newestLog();
            if (!log) {
                refuse(noneYet);
                return false;
            }
            return open(std::move(*log));
        }
        auto log = loadLog(id.toStdString());
        if (!log) {
            refuseUnreadable();
            return false;
        }
        return open(std::move(*log));
    }

private:
    void refuseUnreadable();
    void announceFrame();
    void setPlaying(bool playing);
    void holdThenAdvance(std::uint64_t generation);
    void advanceLoop(std::uint64_t generation);
    void windDown(std::uint64_t generation);
    void setClampedIndex(std::int64_t index);
    std::int64_t lastIndex() const;

    Scheduler& scheduler_;
    CueSink cues_;
    QString problem_;
    int index_ = 0;
    bool playing_ = false;
    int speed_ = 1;
    bool showAll_ = true;
    Task task_;
    std::uint64_t generation_ = 0;
};

}  // namespace zv::ui
