#pragma once
// One Big Two table in any of its four roles (solo, host, guest, watched: see
// CardRoundSession, which runs the table; this class adds the rules).
//
// Seat 0 is always the person at this device (on a guest, the guest's own
// seat: the host rotates every snapshot that way); seats 1 to 3 follow in
// playing order.
//
// Big Two's own guarantees:
// - Snapshots and saved tables are decoded strictly and shape-checked before
//   anything of them is used (BigTwoWire.h).
// - A move the host refuses leaves the turn, and its clock, running: the
//   seat still has to move, or is moved for when time runs out.

#include "core/Card.h"
#include "core/Difficulty.h"
#include "games/bigtwo/BigTwoGame.h"
#include "games/bigtwo/BigTwoReplay.h"
#include "games/bigtwo/session/BigTwoWire.h"
#include "games/cardtable/CardRoundSession.h"
#include "games/guide/PlayGuide.h"

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// What a session uses of the rest of the program (CardTableServices), and
// what a computer player (or the clock, for a person) plays for the seat to
// act at a strength; nothing to pass. Unset: the computer player of the rules.
struct BigTwoServices : CardTableServices {
    std::function<std::optional<bigtwo::Combo>(const bigtwo::BigTwoGame&, Difficulty)> choose;
};

// How a table is made: the application passes no difficulty, no seed and no
// autopilot; a hosted table passes its setup, a guest its port, the watch
// screen `watch`.
struct BigTwoOptions : CardRoundOptions {
    std::optional<std::uint64_t> seed;  // the first deal only
    bool autopilot = false;
};

class BigTwoSession : public CardRoundSession {
    Q_OBJECT
    // The round, seat 0 first.
    Q_PROPERTY(int leadPlayer READ leadPlayerSeat NOTIFY gameChanged)  // -1 without a lead
    Q_PROPERTY(QVariantList lead READ leadCards NOTIFY gameChanged)
    Q_PROPERTY(QString leadText READ leadText NOTIFY gameChanged)
    Q_PROPERTY(bool isFirstPlay READ isFirstPlay NOTIFY gameChanged)
    Q_PROPERTY(QVariantList hand READ handCards NOTIFY gameChanged)    // seat 0's cards
    Q_PROPERTY(QVariantList hands READ handsList NOTIFY gameChanged)   // four lists (hidden cards as placeholders)
    Q_PROPERTY(QVariantList cardCounts READ cardCountsList NOTIFY gameChanged)
    Q_PROPERTY(QVariantList shown READ shownList NOTIFY gameChanged)   // per seat: its last play, or empty
    Q_PROPERTY(QVariantList passed READ passedList NOTIFY gameChanged)

public:
    static constexpr double kBannerSeconds = 1.4;

    using Options = BigTwoOptions;

    explicit BigTwoSession(Options options = {}, BigTwoServices services = {}, QObject* parent = nullptr);

    void applySnapshot(const Bytes& bytes) override;

    // ---- The person's operations ----------------------------------------------
    // Why nothing happened, or nothing when the play was taken.
    std::optional<std::string> playSelected(const std::vector<Card>& cards) override;
    Q_INVOKABLE void passTurn() override;
    // The guide to what seat 0 may play now; nothing when not its turn.
    std::optional<PlayGuide> playGuide() const override;

    // ---- Saved game -----------------------------------------------------------
    // Called once, right after creation and before start(). False (and the
    // session unchanged) for a guest or a payload that is not a saved table.
    bool restore(const Bytes& payload) override;
    std::optional<Bytes> savedPayload() const override;

    // ---- State ------------------------------------------------------------------
    const bigtwo::BigTwoGame& game() const { return game_; }
    const std::optional<bigtwo::ReplayRecorder>& recorder() const { return recorder_; }

    // Property readers.
    int leadPlayerSeat() const { return game_.leadPlayer ? static_cast<int>(*game_.leadPlayer) : -1; }
    QVariantList leadCards() const;
    QString leadText() const;
    bool isFirstPlay() const { return game_.isFirstPlay; }
    QVariantList handCards() const override;
    std::vector<Card> ownHand() const override { return game_.hands[0]; }
    QVariantList handsList() const;
    QVariantList cardCountsList() const;
    QVariantList shownList() const;
    QVariantList passedList() const;

private:
    // The rules, for the table.
    std::int64_t turnSeat() const override { return game_.turn; }
    bool dealOver() const override { return game_.winner.has_value(); }
    std::optional<std::int64_t> dealWinner() const override { return game_.winner; }
    bool dealUnderway() const override { return game_.plays != 0; }
    std::optional<std::vector<std::int64_t>> dealSettlement() const override { return game_.settlement(); }
    bool seatZeroWon(const std::vector<std::int64_t>&) const override { return game_.winner == 0; }
    NextDeal nextDeal() const override { return game_.winner ? NextDeal::nextRound : NextDeal::none; }
    void dealNext(bool nextRound) override;
    void computerMove(std::int64_t seat, Difficulty strength) override;
    void turnTimedOut(std::int64_t seat) override;
    void seatAction(std::int64_t seat, const Bytes& bytes) override;
    bool sendMoreTimeRequest() override { return sendToHost(bigtwo::encodeAction(bigtwo::BigTwoAction::moreTime())); }
    std::optional<Bytes> snapshotFor(const CardRoundFrame& frame) const override;
    void recordState() override;
    void storeReplay() override;

    void setGame(bigtwo::BigTwoGame game);
    bool apply(const std::vector<Card>& cards);
    bool applyPass(bool withSound);
    std::optional<bigtwo::Combo> computerChoice(Difficulty strength) const;
    void fallbackMove();
    std::vector<Card> freshDeck(std::optional<std::uint64_t> seed) const;

    std::function<std::optional<bigtwo::Combo>(const bigtwo::BigTwoGame&, Difficulty)> choose_;
    bigtwo::BigTwoGame game_;
    std::optional<bigtwo::ReplayRecorder> recorder_;
};

}  // namespace zv
