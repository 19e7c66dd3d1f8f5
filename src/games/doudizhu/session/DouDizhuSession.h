#pragma once
// One Dou Dizhu table in any of its four roles (solo, host, guest, watched:
// see CardRoundSession, which runs the table; this class adds the rules).
// Solo, the person at seat 0 plays against two computer players.
//
// Seat 0 is always this device's seat (on a guest, the guest's own seat: the
// host rotates every snapshot that way); seats 1 and 2 follow in turn order.
//
// A round: the deal, one round of bids (a bid of 3 ends it at once); the
// highest bidder becomes the landlord, takes the bottom and leads; when all
// three pass the deal is void and the same seat bids first in a new deal of
// the same round 1.6 s later. The first hand to empty wins its side the
// round, which is then settled into the scores.
//
// Dou Dizhu's own guarantees:
// - Snapshots and saved tables are decoded strictly and shape-checked before
//   anything of them is used (DouDizhuWire.h); a restore also checks that the
//   first bidder is the deal's. A restored settled round is shown, not
//   settled again.
// - A spectator's copy hides every hand: its `hand` is empty, the view draws
//   the backs from `cardCounts`.
//
// The restart after a void deal is a task of the session's, like the table's
// other delayed steps.

#include "core/Card.h"
#include "core/Difficulty.h"
#include "games/cardtable/CardRoundSession.h"
#include "games/doudizhu/DouDizhuGame.h"
#include "games/doudizhu/DouDizhuReplay.h"
#include "games/doudizhu/session/DouDizhuWire.h"
#include "games/guide/PlayGuide.h"

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// What a session uses of the rest of the program (CardTableServices), and the
// rules' parts a test may fix. Unset: a shuffled deck, the computer player of
// the rules.
struct DouDizhuServices : CardTableServices {
    // The deck of the next deal; a list that is not the 54 cards once each
    // is set aside for a shuffled deck.
    std::function<std::vector<Card>()> deck;
    // What a computer player bids (0 passes) and plays (nothing passes) for
    // the seat to act at a strength.
    std::function<std::int64_t(const doudizhu::DouDizhuGame&, Difficulty)> bid;
    std::function<std::optional<doudizhu::Combo>(const doudizhu::DouDizhuGame&, Difficulty)> choose;
};

// How a table is made (CardRoundOptions).
struct DouDizhuOptions : CardRoundOptions {};

class DouDizhuSession : public CardRoundSession {
    Q_OBJECT
    // The deal, seat 0 first.
    Q_PROPERTY(QString phase READ phaseText NOTIFY gameChanged)          // "bidding", "playing", "finished"
    Q_PROPERTY(int landlord READ landlordSeat NOTIFY gameChanged)        // -1 while bidding
    Q_PROPERTY(int leadPlayer READ leadPlayerSeat NOTIFY gameChanged)    // -1 without a lead
    Q_PROPERTY(int highestBid READ highestBid NOTIFY gameChanged)
    Q_PROPERTY(int multiplier READ multiplier NOTIFY gameChanged)
    Q_PROPERTY(QVariantList allowedBids READ allowedBidsList NOTIFY gameChanged)
    Q_PROPERTY(QVariantList bids READ bidsList NOTIFY gameChanged)       // per seat: -1 none yet, 0 pass, 1…3
    Q_PROPERTY(QVariantList lead READ leadCards NOTIFY gameChanged)
    Q_PROPERTY(QString leadText READ leadText NOTIFY gameChanged)
    Q_PROPERTY(QVariantList hand READ handCards NOTIFY gameChanged)      // seat 0's cards; none for a spectator
    Q_PROPERTY(QVariantList bottom READ bottomCards NOTIFY gameChanged)  // none while hidden
    Q_PROPERTY(QVariantList cardCounts READ cardCountsList NOTIFY gameChanged)
    Q_PROPERTY(QVariantList shown READ shownList NOTIFY gameChanged)     // per seat: its last play, or empty
    Q_PROPERTY(QVariantList passed READ passedList NOTIFY gameChanged)
    Q_PROPERTY(bool isRoundOver READ isRoundOver NOTIFY gameChanged)

public:
    // Fixed pauses: not scaled by the watch speed.
    static constexpr double kBannerSeconds = 1.5;
    static constexpr double kRedealSeconds = 1.6;

    using Options = DouDizhuOptions;
    using Saved = doudizhu::DouDizhuSaved;

    explicit DouDizhuSession(Options options = {}, DouDizhuServices services = {}, QObject* parent = nullptr);

    void applySnapshot(const Bytes& bytes) override;

    // ---- The person's operations ----------------------------------------------
    // A bid of 1 to 3, or 0 to pass; ignored unless it is the person's turn
    // to bid and the amount is allowed.
    Q_INVOKABLE void humanBid(int amount);
    // Why nothing happened, or nothing when the play was taken (or sent).
    std::optional<std::string> playSelected(const std::vector<Card>& cards) override;
    Q_INVOKABLE void passTurn() override;
    // The guide to what seat 0 may play on a lead; nothing when it leads,
    // while bidding and when it is not its turn.
    std::optional<PlayGuide> playGuide() const override;
    // What the computer would play for seat 0 now (the Hint): nothing to pass.
    std::optional<doudizhu::Combo> hint() const;

    // ---- Saved game -----------------------------------------------------------
    // Called once, right after creation and before start(). False (and the
    // session unchanged) for a guest or a payload that is not a saved table.
    bool restore(const Bytes& payload) override;
    std::optional<Bytes> savedPayload() const override;

    // ---- State ------------------------------------------------------------------
    const doudizhu::DouDizhuGame& game() const { return game_; }
    std::int64_t firstBidder() const { return firstBidder_; }
    bool isRoundOver() const;
    const std::optional<doudizhu::ReplayRecorder>& recorder() const { return recorder_; }

    // Property readers.
    QString phaseText() const;
    int landlordSeat() const { return game_.landlord ? static_cast<int>(*game_.landlord) : -1; }
    int leadPlayerSeat() const { return game_.leadPlayer ? static_cast<int>(*game_.leadPlayer) : -1; }
    int highestBid() const { return static_cast<int>(game_.highestBid); }
    int multiplier() const;
    QVariantList allowedBidsList() const;
    QVariantList bidsList() const;
    QVariantList leadCards() const;
    QString leadText() const;
    QVariantList handCards() const override;
    std::vector<Card> ownHand() const override { return game_.hands[0]; }
    QVariantList bottomCards() const;
    QVariantList cardCountsList() const;
    QVariantList shownList() const;
    QVariantList passedList() const;

private:
    // The rules, for the table.
    std::int64_t turnSeat() const override { return game_.turn; }
    bool dealOver() const override { return game_.phase == doudizhu::Phase::finished; }
    std::optional<std::int64_t> dealWinner() const override { return game_.winner; }
    bool dealUnderway() const override { return game_.phase == doudizhu::Phase::playing; }
    std::optional<std::vector<std::int64_t>> dealSettlement() const override;
    bool seatZeroWon(const std::vector<std::int64_t>& change) const override { return !change.empty() && change[0] > 0; }
    void dealSettled() override;
    NextDeal nextDeal() const override;
    void dealNext(bool nextRound) override;
    void resumeOverDeal() override;
    void computerMove(std::int64_t seat, Difficulty strength) override;
    void turnTimedOut(std::int64_t seat) override;
    void seatAction(std::int64_t seat, const Bytes& bytes) override;
    bool sendMoreTimeRequest() override { return sendAction(doudizhu::DouDizhuAction::moreTime()); }
    std::optional<Bytes> snapshotFor(const CardRoundFrame& frame) const override;
    void recordState() override;
    void storeReplay() override;

    void setGame(doudizhu::DouDizhuGame game);
    void applyBid(std::int64_t amount);
    void finishBidding();
    bool apply(const std::vector<Card>& cards);
    bool applyPass();
    std::int64_t computerBid(Difficulty strength) const;
    std::optional<doudizhu::Combo> computerChoice(Difficulty strength) const;
    void forceMove();
    bool sendAction(const doudizhu::DouDizhuAction& action);
    doudizhu::DouDizhuGame freshDeal(std::int64_t firstBidder) const;

    std::function<std::vector<Card>()> deck_;
    std::function<std::int64_t(const doudizhu::DouDizhuGame&, Difficulty)> bid_;
    std::function<std::optional<doudizhu::Combo>(const doudizhu::DouDizhuGame&, Difficulty)> choose_;
    doudizhu::DouDizhuGame game_;
    std::int64_t firstBidder_ = 0;
    std::optional<doudizhu::ReplayRecorder> recorder_;
};

}  // namespace zv
