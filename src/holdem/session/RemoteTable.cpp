/*
 * Turns the guest's calls into messages to the host, and takes each state that comes back as the
 * table to show and as the source of the player's records. An action changes nothing of the game
 * here; its effect shows once recordResults receives a later state. That function keeps marks of
 * the last hand, tip and place counted, so a state that arrives twice credits nothing twice. The
 * helpers at the top bound what one reported result can add to the records.
 */
#include "holdem/session/RemoteTable.h"

#include "holdem/HandValue.h"
#include "platform/base/Saturating.h"
#include "stores/ProgressStore.h"
#include "stores/StatsStore.h"

#include <algorithm>
#include <utility>

namespace zv {

namespace {

// The most chips the state shows at the table: every stack, every bet and
// the pot (a pot already paid out counts twice, which only widens the
// bound); at a sit-and-go never more than every seat's starting chips.
std::int64_t chipsOnTable(const TableState& state) {
    // Negative amounts count as zero, so one bad seat cannot lower the total, and the saturating
    // sums stop at the limit instead of wrapping round.
    std::int64_t total = std::max<std::int64_t>(state.pot, 0);
    for (const SeatInfo& seat : state.seats) {
        total = saturatingAdd(total, std::max<std::int64_t>(seat.stack, 0));
        total = saturatingAdd(total, std::max<std::int64_t>(seat.bet, 0));
    }
    if (state.mode.isSitAndGo()) {
        // The larger of the two seat counts is used, so a list shorter than the mode's table does
        // not lower the cap. With 1,500 starting chips, 6 players and 4 seats listed, the cap is
        // 9,000.
        const std::int64_t seats = std::max<std::int64_t>(static_cast<std::int64_t>(state.seats.size()),
                                                          state.mode.players());
        total = std::min(total, saturatingMul(state.mode.startingChips(), seats));
    }
    return total;
}

// A packed hand score that names a hand: a category 0 to 8 and nothing
// above the short-deck flag.
bool isHandScore(std::uint32_t score) {
    // Doubling the flag and taking one away sets the flag's bit and those below it; the complement
    // leaves the bits that must be zero.
    constexpr std::uint32_t kUnused = ~((HandValue::kShortDeckFlag << 1) - 1);
    if ((score & kUnused) != 0) return false;
    // The category sits in bits 20 to 23: 0x00500000 gives 5 and passes, 0x00900000 gives 9 and is
    // refused.
    const std::uint32_t stored = (score >> 20) & 0xFu;
    return stored <= 8;
}

}  // namespace

RemoteTable::RemoteTable(std::shared_ptr<PeerLink> link, std::string hostID, std::string playerName,
                         const GameMode& mode, RemoteTableServices services, QObject* parent)
    : TableDriver(parent),
      link_(std::move(link)),
      hostID_(std::move(hostID)),
      playerName_(std::move(playerName)),
      services_(services),
      scheduler_(services.scheduler ? *services.scheduler : Scheduler::shared()),
      state_(TableState::initial(mode)),
      receivedAt_(scheduler_.now()) {}

RemoteTable::~RemoteTable() = default;

StatsStore& RemoteTable::stats() const { return services_.stats ? *services_.stats : StatsStore::shared(); }

ProgressStore& RemoteTable::progress() const {
    return services_.progress ? *services_.progress : ProgressStore::shared();
}

// Without a link the message is dropped silently.
void RemoteTable::send(const NetMessage& message) {
    if (link_) link_->send(message, hostID_);
}

// ---- The guest's actions ----------------------------------------------------

void RemoteTable::stop() {
    // The farewell goes first because it needs the link that the next line ends.
    send(NetMessage{net::Leave{}});
    if (link_) link_->disconnect();
}

void RemoteTable::act(PokerAction action) { send(NetMessage{net::Action{action}}); }

void RemoteTable::rebuy() { send(NetMessage{net::Rebuy{}}); }

void RemoteTable::useTimeBank() { send(NetMessage{net::TimeBank{}}); }

void RemoteTable::emote(qint64 code) { send(NetMessage{net::Emote{code}}); }

void RemoteTable::tip() { send(NetMessage{net::Tip{}}); }

// A watcher can sit in only where a bot still in the game holds a seat.
bool RemoteTable::canSitIn() const {
    if (state_.mySeat) return false;
    return std::any_of(state_.seats.begin(), state_.seats.end(),
                       [](const SeatInfo& seat) { return seat.isBot && !seat.out; });
}

void RemoteTable::sitIn() {
    // The old notice goes before the request is sent: setSeatNotice ignores an equal text, so the
    // same answer given again would otherwise raise no signal.
    setSeatNotice(std::nullopt);
    send(NetMessage{net::Hello{playerName_}});
}

void RemoteTable::askForSeat(qint64 seat) {
    setSeatNotice(std::nullopt);
    send(NetMessage{net::AskSeat{seat, playerName_}});
}

void RemoteTable::answerSeatAsk(bool accept) {
    setSeatPrompt(std::nullopt);
    send(NetMessage{net::SeatReply{accept}});
}

// ---- Fed by the lobby -------------------------------------------------------

void RemoteTable::setEndedReason(std::optional<std::string> reason, bool connectionLost) {
    if (reason == endedReason_ && connectionLost == connectionLost_) return;
    endedReason_ = std::move(reason);
    connectionLost_ = connectionLost;
    emit endedChanged();
}

void RemoteTable::setSeatPrompt(std::optional<std::string> prompt) {
    if (prompt == seatPrompt_) return;
    seatPrompt_ = std::move(prompt);
    emit seatPromptChanged();
}

void RemoteTable::setSeatNotice(std::optional<std::string> notice) {
    if (notice == seatNotice_) return;
    seatNotice_ = std::move(notice);
    emit seatNoticeChanged();
}

void RemoteTable::recordResults(const TableState& s) {
    // Results already in the first state (a guest who joins or comes back
    // mid-game) are not this guest's to count.
    if (firstState_) {
        // The marks start at what the first state already holds. If it carries the result of hand
        // 12, counting begins with hand 13.
        firstState_ = false;
        recordedHand_ = s.myResult ? s.myResult->handNumber : 0;
        recordedPlace_ = s.myPlace.has_value();
        lastTipSeq_ = s.tip ? s.tip->seq : 0;
    }
    // A new game (a rematch) numbers its hands from the start again.
    if (s.handNumber < lastHandNumber_) recordedHand_ = 0;
    lastHandNumber_ = s.handNumber;
    // A state without a place reopens the mark, so the finish of a following game counts too.
    if (!s.myPlace) recordedPlace_ = false;

    state_ = s;
    receivedAt_ = scheduler_.now();
    announceState();

    if (s.tip && s.tip->seq > lastTipSeq_) {
        // The mark moves for anyone's tip, but only one from the guest's own seat is credited.
        lastTipSeq_ = s.tip->seq;
        if (s.mySeat && s.tip->seat == *s.mySeat) progress().recordTip();
    }

    if (s.myResult && s.myResult->handNumber > recordedHand_) {
        const MyResult& result = *s.myResult;
        recordedHand_ = result.handNumber;
        // With 3,000 chips on the table, a reported pot of 10,000 counts as 3,000 and a net of
        // -5,000 as -3,000. The pot is bounded first because the net's range is built from it.
        const std::int64_t pot = std::clamp<std::int64_t>(result.pot, 0, chipsOnTable(s));
        const std::int64_t net = std::clamp<std::int64_t>(result.net, -pot, pot);
        std::optional<std::uint32_t> score = result.handScore;
        // A score that names no hand is dropped alone; the hand itself still counts.
        if (score && !isHandScore(*score)) score.reset();
        std::optional<HandCategory> category;
        if (score) category = HandValue::category(*score);
        stats().recordHand(result.won, net, pot, score ? std::optional<HandValue>(HandValue{*score}) : std::nullopt);
        bool allIn = false;
        // The seat number comes from the host, so it is checked before it is used as an index;
        // outside the list, all-in stays false.
        if (s.mySeat && *s.mySeat >= 0 && static_cast<std::size_t>(*s.mySeat) < s.seats.size())
            allIn = s.seats[static_cast<std::size_t>(*s.mySeat)].allIn;
        progress().recordHand(result.won, pot, std::max<std::int64_t>(s.bigBlind, 0), score.has_value(), category,
                              allIn);
    }

    if (s.myPlace && s.mode.isSitAndGo() && !recordedPlace_) {
        const auto seats = static_cast<std::int64_t>(s.seats.size());
        // A place outside the seats names no finish: nothing is credited.
        if (*s.myPlace >= 1 && *s.myPlace <= seats) {
            // Marked only for a valid place: at 6 seats, a 0 or a 7 leaves the mark open and a
            // later valid place still counts.
            recordedPlace_ = true;
            stats().recordTournament(*s.myPlace, seats, std::nullopt);
            progress().recordTournament(*s.myPlace, seats,
                                        s.mode.structure().value_or(TournamentStructure::standard), std::nullopt);
        }
    }
}

}  // namespace zv
