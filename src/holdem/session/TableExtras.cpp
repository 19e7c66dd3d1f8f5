// Emotes, dealer tips and rebuys.
#include "holdem/session/TableSession.h"

#include "holdem/session/TableText.h"
#include "net/wire/Emotes.h"
#include "stores/ProgressStore.h"

#include <algorithm>
#include <array>

namespace zv {

namespace {

// Seconds that must pass between two emotes of the same seat.
constexpr double kEmoteInterval = 1.0;
constexpr std::array<std::int64_t, 4> kWinnerCodes{3, 5, 6, 10};
constexpr std::array<std::int64_t, 4> kOtherCodes{2, 4, 8, 1};
constexpr double kWinnerReacts = 0.5;
constexpr double kOtherReacts = 0.35;
constexpr std::int64_t kBigPotBlinds = 6;
constexpr std::int64_t kTipNeedsBlinds = 3;

}  // namespace

void TableSession::sendEmote(int seat, std::int64_t code) {
    // Bots' delayed emotes come through here too, so they meet the same checks.
    if (!validSeat(seat) || !Emote::isCatalogued(code)) return;
    const double now = scheduler_.now();
    // Only an accepted emote sets the time, so refused tries within the second do not lengthen the
    // wait.
    if (const auto last = lastEmoteAt_.find(seat); last != lastEmoteAt_.end() && now - last->second < kEmoteInterval)
        return;
    lastEmoteAt_[seat] = now;
    // The rising number tells two emotes with the same seat and code apart.
    ++emoteSeq_;
    lastEmote_ = EmoteInfo{emoteSeq_, seat, code};
    broadcast();
}

void TableSession::scheduleBotEmotes(const std::vector<int>& winnerSeats, std::int64_t pot) {
    std::vector<int> candidates;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        const Player& player = players_[i];
        // Outside cash games a bot without chips does not react.
        if (player.kind.isBot() && (mode_.isCash() || player.stack != 0)) candidates.push_back(static_cast<int>(i));
    }
    // With a big blind of 20, a pot below 120 brings no reaction.
    if (candidates.empty() || pot < kBigPotBlinds * level_.big) return;

    std::vector<std::pair<int, std::int64_t>> reactions;
    // In a split pot only the first listed winner may react as a winner, and only if it is a bot.
    if (!winnerSeats.empty() && validSeat(winnerSeats.front()) &&
        players_[static_cast<std::size_t>(winnerSeats.front())].kind.isBot()) {
        if (rng_.nextUnitDouble() < kWinnerReacts)
            reactions.emplace_back(winnerSeats.front(), kWinnerCodes[rng_.nextBelow(kWinnerCodes.size())]);
    }
    // Drawn apart from the winner's chance, so a hand brings none, one or two reactions.
    if (rng_.nextUnitDouble() < kOtherReacts) {
        std::vector<int> others;
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(others), [&](int seat) {
            return std::find(winnerSeats.begin(), winnerSeats.end(), seat) == winnerSeats.end();
        });
        if (!others.empty()) {
            const int seat = others[static_cast<std::size_t>(rng_.nextBelow(others.size()))];
            reactions.emplace_back(seat, kOtherCodes[rng_.nextBelow(kOtherCodes.size())]);
        }
    }
    QPointer<TableSession> self(this);
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        // The first reaction comes after 0.9 to 1.4 seconds, the second after 1.6 to 2.1, so they
        // never overlap.
        const double delay = 0.9 + 0.7 * static_cast<double>(i) + rng_.nextDoubleInClosedRange(0.0, 0.5);
        const auto [seat, code] = reactions[i];
        scheduler_.detach(delay, [self, seat, code] {
            if (self) self->sendEmote(seat, code);
        });
    }
}

bool TableSession::canTip(int seat) const {
    if (phase_.kind != Phase::Kind::handOver || !validSeat(seat)) return false;
    const Player& player = players_[static_cast<std::size_t>(seat)];
    // The stack must exceed three big blinds: at 20, a stack of 60 may not tip but 61 may.
    return !player.kind.isBot() && player.stack > kTipNeedsBlinds * level_.big;
}

void TableSession::sendTip(int seat) {
    if (!canTip(seat)) return;
    const std::int64_t amount = level_.big;
    Player& player = players_[static_cast<std::size_t>(seat)];
    player.stack = subtractChips(player.stack, amount);
    touchPlayers();
    // Keeps the sum of chips that left this seat's stack as tips.
    tipAdjust_[seat] = addChips(tipAdjust_[seat], amount);
    ++tipSeq_;
    lastTip_ = TipInfo{tipSeq_, seat, amount};
    if (player.kind.isLocal()) progress_.recordTip();
    broadcast();
}

void TableSession::rebuy(int seat) {
    if (!mode_.isCash() || !validSeat(seat)) return;
    Player& player = players_[static_cast<std::size_t>(seat)];
    // Only a player with an empty stack buys back in, so a stack is never topped up.
    if (player.kind.isBot() || player.stack != 0) return;
    player.stack = kRebuyChips;
    touchPlayers();
    appendLog(text::buysBackIn(player.name));
    trimLog();
    // After a game over the new chips start a hand; otherwise the table carries on and only the
    // state is sent.
    if (phase_.kind == Phase::Kind::gameOver) startNextHand();
    else broadcast();
}

}  // namespace zv
