#pragma once
// The playback model behind the Dou Dizhu replay screen.
//
// It holds the positions of one replay (ReplayPlayer); the frame on show,
// playback, speed, the step, trick and round moves and the face-up switch
// are the shared replay playback's (ReplayPlaybackModel). A frame reached by
// one step forward plays its sound: a bid "chip", a pass on the bid or in
// play "check", a bomb or the rocket "allIn", any other play "deal", and a
// finished deal "win" or "lose" for the recorded seat, whatever the winning
// play was. Playback holds each frame for replayHoldSeconds / speed.
//
// A log is checked before it is shown (replayDamage): a refused log leaves
// the model empty, with `problem` saying why in the interface language.
//
// What the screen draws for the frame on show is worked out here, so the
// view only lays it out: the bidding or landlord pills, the bottom cards,
// `seats` (one map per seat number, with what its centre spot shows), the
// narration line, the winner capsule and the deal's summary.

#include "games/doudizhu/DouDizhuReplayPlayer.h"
#include "ui/kit/ReplayPlaybackModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace zv::ui {

class DouDizhuReplayModel : public ReplayPlaybackModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int failures READ failures NOTIFY replayChanged)
    Q_PROPERTY(int humanSeat READ humanSeat NOTIFY replayChanged)
    // Readings of the current frame.
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY frameChanged)
    Q_PROPERTY(QString eventLine READ eventLine NOTIFY frameChanged)
    Q_PROPERTY(QString winnerLine READ winnerLine NOTIFY frameChanged)
    // Bidding: `bidLine`; once there is a landlord: `landlordLine` and the
    // multiplier, `multiplierRaised` when a bomb or a spring doubled it.
    Q_PROPERTY(bool hasLandlord READ hasLandlord NOTIFY frameChanged)
    Q_PROPERTY(QString bidLine READ bidLine NOTIFY frameChanged)
    Q_PROPERTY(QString landlordLine READ landlordLine NOTIFY frameChanged)
    Q_PROPERTY(QString multiplierLine READ multiplierLine NOTIFY frameChanged)
    Q_PROPERTY(bool multiplierRaised READ multiplierRaised NOTIFY frameChanged)
    Q_PROPERTY(QVariantList bottomCards READ bottomCards NOTIFY frameChanged)
    Q_PROPERTY(bool bottomFaceUp READ bottomFaceUp NOTIFY frameChanged)
    Q_PROPERTY(QVariantList seats READ seats NOTIFY frameChanged)
    // The deal's summary on a finished frame with an outcome ("" otherwise).
    Q_PROPERTY(QString summaryTitle READ summaryTitle NOTIFY frameChanged)
    Q_PROPERTY(QString summaryBid READ summaryBid NOTIFY frameChanged)
    Q_PROPERTY(QVariantList settlement READ settlement NOTIFY frameChanged)

public:
    // Playback on the shared scheduler, sounds through the shared sound manager.
    explicit DouDizhuReplayModel(QObject* parent = nullptr);
    DouDizhuReplayModel(Scheduler& scheduler, CueSink cues, QObject* parent = nullptr);
    ~DouDizhuReplayModel() override;

    // Shows `replay` from its first frame, paused, at speed 1, every hand face
    // up; false (and an empty model with `problem` set) when it is refused.
    bool open(doudizhu::Replay replay);
    // The stored log with that id; the newest stored Dou Dizhu log when empty.
    Q_INVOKABLE bool openStored(const QString& id);
    // A replay of computer players made from `seed`.
    Q_INVOKABLE bool openSample(int seed = 5, int rounds = 2);

    const doudizhu::ReplayPlayer* player() const { return player_ ? &*player_ : nullptr; }
    int failures() const;
    int humanSeat() const;
    int roundCount() const override;

    // The frame at `index` clamped; needs a loaded replay.
    doudizhu::ReplayFrame currentFrame() const { return shownFrame(); }

    // "You" for the recorded seat, "?" for a seat without a recorded name.
    Q_INVOKABLE QString seatName(int seat) const;
    Q_INVOKABLE bool showsHand(int seat) const;

    QString subtitle() const;
    QString eventLine() const;
    QString winnerLine() const;
    bool hasLandlord() const;
    QString bidLine() const;
    QString landlordLine() const;
    QString multiplierLine() const;
    bool multiplierRaised() const;
    QVariantList bottomCards() const;
    bool bottomFaceUp() const;
    QVariantList seats() const;
    QString summaryTitle() const;
    QString summaryBid() const;
    QVariantList settlement() const;

    // The message shown for a refused log, in the interface language.
    static QString damageMessage(doudizhu::ReplayDamage damage);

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
    std::optional<doudizhu::ReplayPlayer> player_;
    // The frame at `index` clamped, rebuilt only when the index has moved
    // since the last call; the reference holds until then.
    const doudizhu::ReplayFrame& shownFrame() const;

    // The frame last rebuilt, with its index.
    mutable std::optional<std::pair<std::size_t, doudizhu::ReplayFrame>> shown_;
};

}  // namespace zv::ui
