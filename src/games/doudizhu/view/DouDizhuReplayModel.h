#pragma once
// The playback model behind the Dou Dizhu replay screen.
//
// It holds the positions of one replay (ReplayPlayer); the frame on show,
// playback, speed, the step, trick and round moves, the face-up switch, the
// seat names and the subtitle are the shared card replay model's
// (CardReplayModel). A frame reached by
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
#include "ui/kit/CardReplayModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zv::ui {

class DouDizhuReplayModel : public CardReplayModel {
    Q_OBJECT
    QML_ELEMENT
    // Readings of the current frame, besides the shared ones.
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
    // The deal's summary on a finished frame with an outcome ("" otherwise).
    Q_PROPERTY(QString summaryTitle READ summaryTitle NOTIFY frameChanged)
    Q_PROPERTY(QString summaryBid READ summaryBid NOTIFY frameChanged)
    Q_PROPERTY(QVariantList settlement READ settlement NOTIFY frameChanged)

public:
    using CardReplayModel::CardReplayModel;

    // Shows `replay` from its first frame, paused, at speed 1, every hand face
    // up; false (and an empty model with `problem` set) when it is refused.
    bool open(doudizhu::Replay replay);
    bool openLog(const nlohmann::json& log) override;
    // The stored log with that id; the newest stored Dou Dizhu log when empty.
    Q_INVOKABLE bool openStored(const QString& id);
    // A replay of computer players made from `seed`.
    Q_INVOKABLE bool openSample(int seed = 5, int rounds = 2);

    const doudizhu::ReplayPlayer* player() const { return replay_ ? &replay_->player() : nullptr; }

    // The frame at `index` clamped; needs a loaded replay.
    doudizhu::ReplayFrame currentFrame() const { return shownFrame(); }

    QString eventLine() const override;
    QString winnerLine() const;
    bool hasLandlord() const;
    QString bidLine() const;
    QString landlordLine() const;
    QString multiplierLine() const;
    bool multiplierRaised() const;
    QVariantList bottomCards() const;
    bool bottomFaceUp() const;
    QVariantList seats() const override;
    QString summaryTitle() const;
    QString summaryBid() const;
    QVariantList settlement() const;

    // The message shown for a refused log, in the interface language.
    static QString damageMessage(doudizhu::ReplayDamage damage);

protected:
    const ReplayPositions* positions() const override { return replay_ ? &*replay_ : nullptr; }
    // Chips count positions in the log, not the table's round numbers.
    QString roundLabel(int position) const override { return QString::number(position + 1); }
    double holdSeconds() const override;
    std::optional<SoundCue> frameCue() const override;
    void dropReplay() override { replay_.reset(); }

private:
    const doudizhu::ReplayFrame& shownFrame() const { return replay_->frame(clampedIndex()); }

    std::optional<ShownReplay<doudizhu::ReplayPlayer>> replay_;
};

}  // namespace zv::ui
