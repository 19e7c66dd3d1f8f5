#pragma once
// The playback model behind the Twenty-One replay screen.
//
// It holds the positions of one replay (BJReplayPlayer); the frame on show,
// playback, speed, the step and round moves, the seat names and the subtitle
// are the shared card replay model's (CardReplayModel), whose "tricks" here
// are the rounds (the player keeps no other boundaries): the next and
// previous round go to the first frame of the next round (the last frame in
// the last round) and of the round before (frame 0 in the first).
// The shared face-up switch is `peek`: whether the dealer's hole card shows
// while the dealer still has it face down; off whenever a replay is opened.
//
// A frame reached by one step forward plays its sound: a round's deal
// "shuffle"; a step that settles the round "win" when the recorded seat's
// net for the round is above 0, else "lose"; an insurance answer "chip"; a
// hit, double or split "deal", a stand "check" and a surrender "fold".
// Playback holds a settled frame 2.6 s, a deal 1.2 s and any other step
// 1.0 s, divided by the speed.
//
// A log is checked before it is shown (replayDamage): a refused log leaves
// the model empty, with `problem` saying why in the interface language.
//
// What the screen draws for the frame on show is worked out here, so the
// view only lays it out: the dealer's cards and total, the three seat panels
// in the order shown (the recorded seat in the middle), the narration line
// and the recorded seat's result for a settled round.

#include "games/twentyone/BlackjackReplayPlayer.h"
#include "ui/kit/CardReplayModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace zv::ui {

class BlackjackReplayModel : public CardReplayModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool peek READ showAll WRITE setShowAll NOTIFY showAllChanged)
    // Readings of the current frame, besides the shared ones (`seats`: left
    // to right, one map per panel: {seat, name, human, acting, plays,
    // insurance (0: no tag), hands: [{cards, total, bet, tags: [{text,
    // tone}], active, pill, pillTone}]}; pill "" until the round is settled).
    // `dealer`: {cards: [{rank, suit, faceDown}], total: "17 (soft)",
    // holeCard: the "hole card" note shows}
    Q_PROPERTY(QVariantMap dealer READ dealer NOTIFY frameChanged)
    Q_PROPERTY(bool settled READ settled NOTIFY frameChanged)
    // The recorded seat's result of a settled round ("" otherwise), and its
    // tone: "good", "bad" or "even".
    Q_PROPERTY(QString roundResult READ roundResult NOTIFY frameChanged)
    Q_PROPERTY(QString roundResultTone READ roundResultTone NOTIFY frameChanged)

public:
    using CardReplayModel::CardReplayModel;

    // Shows `replay` from its first frame, paused, at speed 1, without a
    // peek; false (and an empty model with `problem` set) when it is refused.
    bool open(twentyone::BJReplay replay);
    bool openLog(const nlohmann::json& log) override;
    // The stored log with that id; the newest stored Twenty-One log when empty.
    Q_INVOKABLE bool openStored(const QString& id);
    // Sample log number `index` of the game history (computer players by
    // basic strategy).
    Q_INVOKABLE bool openSample(int index = 1);

    Q_INVOKABLE void nextRound() { nextTrick(); }
    Q_INVOKABLE void previousRound() { previousTrick(); }
    Q_INVOKABLE void togglePeek() { toggleShowAll(); }

    const twentyone::BJReplayPlayer* player() const { return replay_ ? &replay_->player() : nullptr; }

    // The frame at `index` clamped; needs a loaded replay.
    twentyone::BJFrame currentFrame() const { return shownFrame(); }
    // The log's round of the frame on show (its position clamped into the
    // log); needs a loaded replay.
    const twentyone::BJRoundLog& currentRoundLog() const;

    QString eventLine() const override;
    QVariantMap dealer() const;
    QVariantList seats() const override;
    bool settled() const;
    QString roundResult() const;
    QString roundResultTone() const;

    // "Win · +10", "Lose · -10", "Push", … for one settled hand.
    static QString resultPill(const twentyone::BJResult& result);
    // The message shown for a refused log, in the interface language.
    static QString damageMessage(twentyone::BJReplayDamage damage);

protected:
    const ReplayPositions* positions() const override { return replay_ ? &*replay_ : nullptr; }
    // The middle seat, where a Twenty-One log's person sits.
    int humanSeatWhenEmpty() const override { return static_cast<int>(twentyone::BJReplay::kHumanSeat); }
    double holdSeconds() const override;
    std::optional<SoundCue> frameCue() const override;
    void dropReplay() override { replay_.reset(); }

private:
    // The recorded seat's net in the frame's round; none when the seat lies
    // outside the round's nets.
    std::optional<std::int64_t> humanNet() const;
    const twentyone::BJFrame& shownFrame() const { return replay_->frame(clampedIndex()); }

    std::optional<ShownReplay<twentyone::BJReplayPlayer>> replay_;
};

}  // namespace zv::ui
