#pragma once
// A poker table hosted on another device, as the guest's poker screen drives
// it (TableDriver). It holds the newest TableState the host sent this guest,
// turns each of the guest's actions into one message to the host, shows the
// seat prompts and notices that arrive, and records the guest's own finished
// hands, tips and sit-and-go places into the statistics and progress stores
// exactly once each. It computes nothing of the game: whether an action is
// legal, whose turn it is, or whether a time bank is left is the host's to
// decide.
//
// What a host reports is outside data: a result is credited only within what
// the state itself shows of the table (a pot no larger than the chips on the
// table, a net no larger than the pot, a place among the seats, a hand score
// that names a hand), so a hostile host cannot inflate the player's records
// without bound.
//
// Main thread only; the guest lobby feeds it from the link's callbacks.

#include "holdem/GameMode.h"
#include "holdem/session/TableDriver.h"
#include "net/Links.h"
#include "net/wire/TableState.h"
#include "platform/Scheduler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zv {

class StatsStore;
class ProgressStore;

// What a remote table records into; anything unset is the shared one.
struct RemoteTableServices {
    StatsStore* stats = nullptr;
    ProgressStore* progress = nullptr;
    Scheduler* scheduler = nullptr;
};

class RemoteTable : public TableDriver {
    Q_OBJECT
    Q_PROPERTY(bool hasEnded READ hasEnded NOTIFY endedChanged)
    Q_PROPERTY(QString endedReason READ endedReasonText NOTIFY endedChanged)
    Q_PROPERTY(bool connectionLost READ connectionLost NOTIFY endedChanged)

public:
    RemoteTable(std::shared_ptr<PeerLink> link, std::string hostID, std::string playerName, const GameMode& mode,
                RemoteTableServices services = {}, QObject* parent = nullptr);
    ~RemoteTable() override;

    // ---- TableDriver ------------------------------------------------------------
    const TableState& state() const override { return state_; }
    double receivedAt() const override { return receivedAt_; }
    bool isHost() const override { return false; }
    bool canSitIn() const override;
    std::optional<std::string> seatPrompt() const override { return seatPrompt_; }
    std::optional<std::string> seatNotice() const override { return seatNotice_; }
    WatchPlay* watch() const override { return nullptr; }
    void start() override {}
    // Tells the host this guest leaves, then ends the link.
    void stop() override;
    void act(PokerAction action) override;
    void dealNow() override {}
    void rebuy() override;
    void rematch() override {}
    void useTimeBank() override;
    void emote(qint64 code) override;
    void tip() override;
    void sitIn() override;
    void askForSeat(qint64 seat) override;
    void answerSeatAsk(bool accept) override;
    void refresh() override {}

    // ---- Fed by the guest lobby ---------------------------------------------------
    // Shows the state and records this guest's results in it once each.
    void recordResults(const TableState& state);
    void setEndedReason(std::optional<std::string> reason, bool connectionLost);
    void setSeatPrompt(std::optional<std::string> prompt);
    void setSeatNotice(std::optional<std::string> notice);

    const std::optional<std::string>& endedReason() const { return endedReason_; }
    bool hasEnded() const { return endedReason_.has_value(); }
    QString endedReasonText() const { return endedReason_ ? QString::fromStdString(*endedReason_) : QString(); }
    bool connectionLost() const { return connectionLost_; }
    const std::string& playerName() const { return playerName_; }
    std::int64_t recordedHand() const { return recordedHand_; }

signals:
    void endedChanged();

private:
    void send(const NetMessage& message);
    StatsStore& stats() const;
    ProgressStore& progress() const;

    std::shared_ptr<PeerLink> link_;
    std::string hostID_;
    std::string playerName_;
    RemoteTableServices services_;
    Scheduler& scheduler_;
    TableState state_;
    double receivedAt_ = 0;
    std::optional<std::string> endedReason_;
    bool connectionLost_ = false;
    std::optional<std::string> seatPrompt_;
    std::optional<std::string> seatNotice_;
    std::int64_t recordedHand_ = 0;
    bool recordedPlace_ = false;
    std::int64_t lastHandNumber_ = 0;
    std::int64_t lastTipSeq_ = 0;
    bool firstState_ = true;
};

}  // namespace zv
