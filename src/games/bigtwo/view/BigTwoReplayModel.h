#pragma once
// The playback model behind the Big Two replay screen.
//
// It holds the positions of one replay (ReplayPlayer), the index of the
// position on screen, whether automatic playback runs and at which speed
// (1, 2 or 4), and whether every hand is face up. Every assignment of the
// index that moves exactly one position forward plays that position's sound:
// a play "deal", a pass "check", a finished round "win" or "lose" for the
// recorded seat. Moving back, by two or more, or jumping plays nothing.
//
// Playback is a chain of scheduler steps: each holds the frame on screen for
// replayHoldSeconds / speed (the speed read when the hold starts) and then
// moves one frame on, until the last frame. Every loop carries a generation
// number; a loop that winds down after it was cancelled (stopping wakes it
// once more on the main thread) touches `playing` and its task only while
// its generation is still the current one, so it never ends a newer loop.
//
// A log is checked before it is shown (replayDamage): a refused log leaves
// the model empty, with `problem` saying why in the interface language.
//
// The per-seat texts and cards the screen draws are worked out here too, so
// the view only lays them out: `seats` (one map per seat number), the
// narration line, the winner banner and the settlement rows.

#include "core/SoundCues.h"
#include "games/bigtwo/view/BigTwoReplayPlayer.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace zv::ui {

class BigTwoReplayModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY replayChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY replayChanged)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY replayChanged)
    Q_PROPERTY(int boundaryCount READ boundaryCount NOTIFY replayChanged)
    Q_PROPERTY(int failures READ failures NOTIFY replayChanged)
    Q_PROPERTY(int humanSeat READ humanSeat NOTIFY replayChanged)
    Q_PROPERTY(int roundCount READ roundCount NOTIFY replayChanged)
    // One map per recorded round: number (text), start (first frame or -1).
    Q_PROPERTY(QVariantList rounds READ rounds NOTIFY replayChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(int speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(bool showAll READ showAll WRITE setShowAll NOTIFY showAllChanged)
    // Readings of the current frame.
    Q_PROPERTY(int currentRound READ currentRound NOTIFY frameChanged)
    Q_PROPERTY(int trickPosition READ trickPosition NOTIFY frameChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY frameChanged)
    Q_PROPERTY(QString eventLine READ eventLine NOTIFY frameChanged)
    Q_PROPERTY(QString winnerLine READ winnerLine NOTIFY frameChanged)
    Q_PROPERTY(QVariantList seats READ seats NOTIFY frameChanged)
    Q_PROPERTY(QVariantList settlement READ settlement NOTIFY frameChanged)

public:
    using CueSink = std::function<void(SoundCue)>;

    // Playback on the shared scheduler, sounds through the shared sound manager.
    explicit BigTwoReplayModel(QObject* parent = nullptr);
    BigTwoReplayModel(Scheduler& scheduler, CueSink cues, QObject* parent = nullptr);
    ~BigTwoReplayModel() override;

    // Shows `replay` from its first frame, paused, at speed 1, every hand face
    // up; false (and an empty model with `problem` set) when it is refused.
    bool open(bigtwo::Replay replay);
    // The stored log with that id; the newest stored Big Two log when empty.
    Q_INVOKABLE bool openStored(const QString& id);
    // The built-in demonstration replay of computer players.
    Q_INVOKABLE bool openSample(int seed = 7, int rounds = 3);

    bool loaded() const { return player_.has_value(); }
    QString problem() const { return problem_; }
    const bigtwo::ReplayPlayer* player() const { return player_ ? &*player_ : nullptr; }
    int frameCount() const;
    int boundaryCount() const;
    int failures() const;
    int humanSeat() const;
    int roundCount() const;
    QVariantList rounds() const;

    int index() const { return index_; }
    // Stores the value as given (readers clamp); one step forward plays the
    // new frame's sound. Does not stop playback.
    void setIndex(int index);
    bool playing() const { return playing_; }
    int speed() const { return speed_; }
    bool showAll() const { return showAll_; }
    void setShowAll(bool showAll);

    // The frame at `index` clamped; needs a loaded replay.
    const bigtwo::ReplayFrame& currentFrame() const;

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

    // "You" for the recorded seat, "?" for a seat without a recorded name.
    Q_INVOKABLE QString seatName(int seat) const;
    Q_INVOKABLE bool showsHand(int seat) const;
    // The seat's hand, or as many placeholder cards when it is hidden.
    std::vector<Card> shownCards(int seat) const;

    int currentRound() const;
    int trickPosition() const;
    QString subtitle() const;
    QString eventLine() const;
    QString winnerLine() const;
    QVariantList seats() const;
    QVariantList settlement() const;

    // The generation of the newest playback loop (0 before the first).
    std::uint64_t loopGeneration() const { return generation_; }

    // The message shown for a refused log, in the interface language.
    static QString damageMessage(bigtwo::ReplayDamage damage);

signals:
    void replayChanged();
    void indexChanged();
    void playingChanged();
    void speedChanged();
    void showAllChanged();
    void frameChanged();

private:
    void refuse(const QString& message);
    void announceFrame();
    void setPlaying(bool playing);
    void holdThenAdvance(std::uint64_t generation);
    void advanceLoop(std::uint64_t generation);
    void windDown(std::uint64_t generation);
    void setClampedIndex(std::int64_t index);

    Scheduler& scheduler_;
    CueSink cues_;
    std::optional<bigtwo::ReplayPlayer> player_;
    QString problem_;
    int index_ = 0;
    bool playing_ = false;
    int speed_ = 1;
    bool showAll_ = true;
    Task task_;
    std::uint64_t generation_ = 0;
};

}  // namespace zv::ui
