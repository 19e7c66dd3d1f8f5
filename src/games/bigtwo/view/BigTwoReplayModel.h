#pragma once
// The playback model behind the Big Two replay screen.
//
// It holds the positions of one replay (ReplayPlayer); the frame on show,
// playback, speed, the step and trick moves, the face-up switch, the seat
// names and the subtitle are the shared card replay model's
// (CardReplayModel). A position reached by one step forward plays its sound:
// a play "deal", a pass "check", a finished round "win" or "lose" for the
// recorded seat. Playback holds each frame for replayHoldSeconds / speed.
//
// A log is checked before it is shown (replayDamage): a refused log leaves
// the model empty, with `problem` saying why in the interface language.
//
// The per-seat texts and cards the screen draws are worked out here too, so
// the view only lays them out: `seats` (one map per seat number), the
// narration line, the winner banner and the settlement rows.

#include "games/bigtwo/view/BigTwoReplayPlayer.h"
#include "ui/kit/CardReplayModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace zv::ui {

class BigTwoReplayModel : public CardReplayModel {
    Q_OBJECT
    QML_ELEMENT
    // Readings of the current frame, besides the shared ones.
    Q_PROPERTY(QString winnerLine READ winnerLine NOTIFY frameChanged)
    Q_PROPERTY(QVariantList settlement READ settlement NOTIFY frameChanged)

public:
    using CardReplayModel::CardReplayModel;

    // Shows `replay` from its first frame, paused, at speed 1, every hand face
    // up; false (and an empty model with `problem` set) when it is refused.
    bool open(bigtwo::Replay replay);
    bool openLog(const nlohmann::json& log) override;
    // The stored log with that id; the newest stored Big Two log when empty.
    Q_INVOKABLE bool openStored(const QString& id);
    // The built-in demonstration replay of computer players.
    Q_INVOKABLE bool openSample(int seed = 7, int rounds = 3);

    const bigtwo::ReplayPlayer* player() const { return replay_ ? &replay_->player() : nullptr; }

    // The frame at `index` clamped; needs a loaded replay.
    bigtwo::ReplayFrame currentFrame() const { return shownFrame(); }

    // The seat's hand, or as many placeholder cards when it is hidden.
    std::vector<Card> shownCards(int seat) const;

    QString eventLine() const override;
    QString winnerLine() const;
    QVariantList seats() const override;
    QVariantList settlement() const;

    // The message shown for a refused log, in the interface language.
    static QString damageMessage(bigtwo::ReplayDamage damage);

protected:
    const ReplayPositions* positions() const override { return replay_ ? &*replay_ : nullptr; }
    double holdSeconds() const override;
    std::optional<SoundCue> frameCue() const override;
    void dropReplay() override { replay_.reset(); }

private:
    const bigtwo::ReplayFrame& shownFrame() const { return replay_->frame(clampedIndex()); }

    std::optional<ShownReplay<bigtwo::ReplayPlayer>> replay_;
};

}  // namespace zv::ui
