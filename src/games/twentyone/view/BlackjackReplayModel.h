#pragma once
// The playback model behind the Twenty-One replay screen.
//
// It holds the positions of one replay (BJReplayPlayer); the frame on show,
// playback, speed and the step and round moves are the shared replay
// playback's (ReplayPlaybackModel), whose "tricks" here are the rounds: the
// next and previous round go to the first frame of the next round (the last
// frame in the last round) and of the round before (frame 0 in the first).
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
#include "ui/kit/ReplayPlaybackModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace zv::ui {

class BlackjackReplayModel : public ReplayPlaybackModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int failures READ failures NOTIFY replayChanged)
    Q_PROPERTY(int humanSeat READ humanSeat NOTIFY replayChanged)
    Q_PROPERTY(bool peek READ showAll WRITE setShowAll NOTIFY showAllChanged)
    // Readings of the current frame.
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY frameChanged)
    Q_PROPERTY(QString eventLine READ eventLine NOTIFY frameChanged)
    // {cards: [{rank, suit, faceDown}], total: "17 (soft)", holeCard: the
    // "hole card" note shows}
    Q_PROPERTY(QVariantMap dealer READ dealer NOTIFY frameChanged)
    // Left to right, one map per panel: {seat, name, human, acting, plays,
    // insurance (0: no tag), hands: [{cards, total, bet, tags: [{text,
    // tone}], active, pill, pillTone}]}; pill "" until the round is settled.
    Q_PROPERTY(QVariantList seats READ seats NOTIFY frameChanged)
    Q_PROPERTY(bool settled READ settled NOTIFY frameChanged)
    // The recorded seat's result of a settled round ("" otherwise), and its
    // tone: "good", "bad" or "even".
    Q_PROPERTY(QString roundResult READ roundResult NOTIFY frameChanged)
    Q_PROPERTY(QString roundResultTone READ roundResultTone NOTIFY frameChanged)

public:
    // Playback on the shared scheduler, sounds through the shared sound manager.
    explicit BlackjackReplayModel(QObject* parent = nullptr);
    BlackjackReplayModel(Scheduler& scheduler, CueSink cues, QObject* parent = nullptr);
    ~BlackjackReplayModel() override;

    // Shows `replay` from its first frame, paused, at speed 1, without a
    // peek; false (and an empty model with `problem` set) when it is refused.
    bool open(twentyone::BJReplay replay);
    // The stored log with that id; the newest stored Twenty-One log when empty.
    Q_INVOKABLE bool openStored(const QString& id);
    // Sample log number `index` of the game history (computer players by
    // basic strategy).
    Q_INVOKABLE bool openSample(int index = 1);

    Q_INVOKABLE void nextRound() { nextTrick(); }
    Q_INVOKABLE void previousRound() { previousTrick(); }
    Q_INVOKABLE void togglePeek() { toggleShowAll(); }

    const twentyone::BJReplayPlayer* player() const { return player_ ? &*player_ : nullptr; }
    int failures() const;
    int humanSeat() const;
    int roundCount() const override;

    // The frame at `index` clamped; needs a loaded replay.
    twentyone::BJFrame currentFrame() const { return shownFrame(); }
    // The log's round of the frame on show (its position clamped into the
    // log); needs a loaded replay.
    const twentyone::BJRoundLog& currentRoundLog() const;

    // "You" for the recorded seat; "?" for a seat without a recorded name.
    Q_INVOKABLE QString seatName(int seat) const;

    QString subtitle() const;
    QString eventLine() const;
    QVariantMap dealer() const;
    QVariantList seats() const;
    bool settled() const;
    QString roundResult() const;
    QString roundResultTone() const;

    // "Win · +10", "Lose · -10", "Push", … for one settled hand.
    static QString resultPill(const twentyone::BJResult& result);
    // The message shown for a refused log, in the interface language.
    static QString damageMessage(twentyone::BJReplayDamage damage);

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
    // The recorded seat's net in the frame's round; none when the seat lies
    // outside the round's nets.
    std::optional<std::int64_t> humanNet() const;

    std::optional<twentyone::BJReplayPlayer> player_;
    // The frame at `index` clamped, rebuilt only when the index has moved
    // since the last call; the reference holds until then.
    const twentyone::BJFrame& shownFrame() const;

    // The frame last rebuilt, with its index.
    mutable std::optional<std::pair<std::size_t, twentyone::BJFrame>> shown_;
};

}  // namespace zv::ui
