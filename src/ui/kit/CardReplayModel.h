#pragma once
// What every card game's replay model shares on top of the playback
// (ReplayPlaybackModel): the opened replay's positions read through one
// interface, the log's recorded seat and names, the seat names the screens
// show ("You" for the recorded seat, "?" for a seat without a name), the
// face-up test of a hand, the subtitle, the settlement rows, and the opening
// of a stored log handed over by the game history.
//
// A game's model derives from it and keeps only its own part: its replay
// player in a ShownReplay (below), the damage test and messages of its logs,
// the sound and hold of a frame, and the readings of the frame on show
// (`eventLine`, `seats` and whatever else its screen draws).

#include "core/ReplayLogHeader.h"
#include "ui/kit/ReplayPlaybackModel.h"

#include <nlohmann/json_fwd.hpp>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace zv::ui {

// One opened replay as the shared model reads it: the positions a game's
// replay player made of the log, with the log's header and round numbers.
class ReplayPositions {
public:
    virtual ~ReplayPositions() = default;

    virtual std::size_t frameCount() const = 0;
    // Recorded events the rules refused.
    virtual std::int64_t failures() const = 0;
    // Ascending frame indexes where the trick bar stops.
    virtual const std::vector<std::size_t>& boundaries() const = 0;
    // The first frame of each replayed round, ascending.
    virtual const std::vector<std::size_t>& roundStarts() const = 0;
    // The log's round position of a frame; needs a frame.
    virtual std::int64_t roundOfFrame(std::int64_t index) const = 0;
    virtual const ReplayLogHeader& header() const = 0;
    // How many rounds the log holds, and the table's number of the one at
    // `position` (below roundCount()).
    virtual std::size_t roundCount() const = 0;
    virtual std::int64_t roundNumber(std::size_t position) const = 0;

protected:
    ReplayPositions() = default;
    ReplayPositions(const ReplayPositions&) = default;
    ReplayPositions(ReplayPositions&&) = default;
    ReplayPositions& operator=(const ReplayPositions&) = default;
    ReplayPositions& operator=(ReplayPositions&&) = default;
};

// A game's replay player as ReplayPositions, with the frame on show kept:
// `frame(at)` rebuilds a frame only when `at` moved since the last call, and
// the reference it gives holds until then. A player that keeps no boundaries
// of its own (Twenty-One's) stops the trick bar at its rounds' starts.
template <class Player>
class ShownReplay final : public ReplayPositions {
public:
    using Log = std::remove_cvref_t<decltype(std::declval<const Player&>().replay())>;
    using Frame = decltype(std::declval<const Player&>().frameAt(0));

    explicit ShownReplay(Log log) : player_(std::move(log)) {}

    const Player& player() const { return player_; }
    const Log& log() const { return player_.replay(); }
    bool empty() const { return player_.empty(); }

    const Frame& frame(std::size_t at) const {
        if (!shown_ || shown_->first != at) shown_.emplace(at, player_.frameAt(static_cast<std::int64_t>(at)));
        return shown_->second;
    }

    std::size_t frameCount() const override { return player_.frameCount(); }
    std::int64_t failures() const override { return player_.failures(); }
    const std::vector<std::size_t>& boundaries() const override {
        if constexpr (requires { player_.boundaries(); }) return player_.boundaries();
        else return player_.roundStarts();
    }
    const std::vector<std::size_t>& roundStarts() const override { return player_.roundStarts(); }
    std::int64_t roundOfFrame(std::int64_t index) const override { return player_.roundOfFrame(index); }
    const ReplayLogHeader& header() const override { return log(); }
    std::size_t roundCount() const override { return log().rounds.size(); }
    std::int64_t roundNumber(std::size_t position) const override { return log().rounds[position].number; }

private:
    Player player_;
    // The frame last rebuilt, with its index.
    mutable std::optional<std::pair<std::size_t, Frame>> shown_;
};

class CardReplayModel : public ReplayPlaybackModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int failures READ failures NOTIFY replayChanged)
    Q_PROPERTY(int humanSeat READ humanSeat NOTIFY replayChanged)
    // Readings of the current frame.
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY frameChanged)
    Q_PROPERTY(QString eventLine READ eventLine NOTIFY frameChanged)
    Q_PROPERTY(QVariantList seats READ seats NOTIFY frameChanged)

public:
    using OpenInModel = std::function<bool(QObject* model, const nlohmann::json& log)>;

    // Playback on the shared scheduler, sounds through the shared sound manager.
    explicit CardReplayModel(QObject* parent = nullptr);
    CardReplayModel(Scheduler& scheduler, CueSink cues, QObject* parent = nullptr);
    ~CardReplayModel() override;

    int failures() const;
    // The log's recorded seat; humanSeatWhenEmpty() while nothing is shown.
    int humanSeat() const;
    int roundCount() const override;

    // "You" for the recorded seat, "?" for a seat without a recorded name.
    Q_INVOKABLE QString seatName(int seat) const;
    // Whether the seat's hand shows: every hand with the face-up switch on,
    // else the recorded seat's alone.
    Q_INVOKABLE bool showsHand(int seat) const;

    // "Replay · Round 2 of 3" ("Replay" while nothing is shown).
    virtual QString subtitle() const;
    // The narration of the frame on show; "" while nothing is shown.
    virtual QString eventLine() const = 0;
    // One map per seat, as the game's screen draws it.
    virtual QVariantList seats() const = 0;

    // Opens a stored log that reads as the game's; false (the model untouched)
    // when it does not read. A log that reads but is refused leaves the model
    // empty with `problem` set, and gives false too.
    virtual bool openLog(const nlohmann::json& log) = 0;
    // The game history's way into a replay screen's model (ReplayGame::open):
    // true when the model is a `type` and the log opened in it.
    static OpenInModel opener(const QMetaObject& type);

    // The refusal of a log with no round that can be shown, in the interface
    // language.
    static QString noFramesMessage();

protected:
    // The replay on show; nothing while none is.
    virtual const ReplayPositions* positions() const = 0;
    // The recorded seat while nothing is shown.
    virtual int humanSeatWhenEmpty() const { return 0; }

    // Refuses the log with `damage` when it is not empty (see refuse); true
    // when it did.
    bool refuseDamaged(const QString& damage);
    // One row per seat below `seats` that `amounts` holds: {seat, name,
    // amount, text "+5" / "-5"}.
    QVariantList settlementRows(const std::vector<std::int64_t>& amounts, std::size_t seats) const;

    // What the playback reads, from positions(). The chip of a round shows
    // the table's round number.
    std::size_t frameTotal() const override;
    const std::vector<std::size_t>& boundaries() const override;
    std::int64_t roundOfFrame(std::size_t index) const override;
    const std::vector<std::size_t>& roundStarts() const override;
    QString roundLabel(int position) const override;
};

}  // namespace zv::ui
