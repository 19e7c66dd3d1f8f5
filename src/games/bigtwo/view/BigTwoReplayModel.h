#pragma once
// The playback model behind the Big Two replay screen.
//
// It holds the positions of one replay (ReplayPlayer); the frame on show,
// playback, speed, the step and trick moves and the face-up switch are the
// shared replay playback's (ReplayPlaybackModel). A position reached by one
// step forward plays its sound: a play "deal", a pass "check", a finished
// round "win" or "lose" for the recorded seat. Playback holds each frame for
// replayHoldSeconds / speed.
//
// A log is checked before it is shown (replayDamage): a refused log leaves
// the model empty, with `problem` saying why in the interface language.
//
// The per-seat texts and cards the screen draws are worked out here too, so
// the view only lays them out: `seats` (one map per seat number), the
// narration line, the winner banner and the settlement rows.

#include "games/bigtwo/view/BigTwoReplayPlayer.h"
#include "ui/kit/ReplayPlaybackModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace zv::ui {

class BigTwoReplayModel : public ReplayPlaybackModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int failures READ failures NOTIFY replayChanged)
    Q_PROPERTY(int humanSeat READ humanSeat NOTIFY replayChanged)
    // Readings of the current frame.
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY frameChanged)
    Q_PROPERTY(QString eventLine READ eventLine NOTIFY frameChanged)
    Q_PROPERTY(QString winnerLine READ winnerLine NOTIFY frameChanged)
    Q_PROPERTY(QVariantList seats READ seats NOTIFY frameChanged)
    Q_PROPERTY(QVariantList settlement READ settlement NOTIFY frameChanged)

public:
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

    const bigtwo::ReplayPlayer* player() const { return player_ ? &*player_ : nullptr; }
    int failures() const;
    int humanSeat() const;
    int roundCount() const override;

    // The frame at `index` clamped; needs a loaded replay.
    bigtwo::ReplayFrame currentFrame() const { return shownFrame(); }

    // "You" for the recorded seat, "?" for a seat without a recorded name.
    Q_INVOKABLE QString seatName(int seat) const;
    Q_INVOKABLE bool showsHand(int seat) const;
    // The seat's hand, or as many placeholder cards when it is hidden.
    std::vector<Card> shownCards(int seat) const;

    QString subtitle() const;
    QString eventLine() const;
    QString winnerLine() const;
    QVariantList seats() const;
    QVariantList settlement() const;

    // The message shown for a refused log, in the interface language.
    static QString damageMessage(bigtwo::ReplayDamage damage);

protected:
    std::size_t frameTotal() const override;
    const std::vector<std::size_t>& boundaries() const override;
    std::int64_t roundOfFrame(std::size_t index) const override;
    const std::vector<std::size_t>& roundStarts() const override;
    QString roundLabel(int position) const override;
    double holdSeconds() const override;
    std::optional<SoundCue> frameCue() const override;
    void dropReplay() override;

private:
    std::optional<bigtwo::ReplayPlayer> player_;
    // The frame at `index` clamped, rebuilt only when the index has moved
    // since the last call; the reference holds until then.
    const bigtwo::ReplayFrame& shownFrame() const;

    // The frame last rebuilt, with its index.
    mutable std::optional<std::pair<std::size_t, bigtwo::ReplayFrame>> shown_;
};

}  // namespace zv::ui
