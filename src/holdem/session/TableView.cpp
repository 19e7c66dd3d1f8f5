// The table state each viewer may see.
#include "holdem/session/TableSession.h"

#include "holdem/session/TableText.h"
#include "stores/WatchPlay.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// Turns the session's phase into the one this viewer sees. Four kinds map straight across; waiting
// and humanTurn are both settled by whose turn it is, so the same moment is myTurn for the seat to
// act and waiting for everybody else, including a caller without a viewer.
PhaseInfo phaseFor(const TableSession::Phase& phase, const std::optional<HoldemHand>& hand,
                   std::optional<int> viewer) {
    using K = TableSession::Phase::Kind;
    switch (phase.kind) {
    case K::dealing: return PhaseInfo::dealing();
    case K::handOver: return PhaseInfo::handOver();
    case K::runout: return PhaseInfo::runout();
    case K::gameOver: return PhaseInfo::gameOver();
    case K::waiting:
    case K::humanTurn: break;
    }
    // Without a hand, without a seat to act or with the result already in, there is nobody to wait
    // for. The test also has to come before toAct is dereferenced below.
    if (!hand || !hand->toAct || hand->result) return PhaseInfo::dealing();
    if (viewer && *viewer == *hand->toAct) return PhaseInfo::myTurn();
    return PhaseInfo::waiting(*hand->toAct);
}

// llround takes halves away from zero, so 2.5 gives 3 and 2.4 gives 2.
std::int64_t roundHalfAway(double seconds) { return static_cast<std::int64_t>(std::llround(seconds)); }

}  // namespace

// Builds a fresh state for one viewer from the session's fields without changing them. Everything
// private hangs on the viewer: own hole cards, options, advice, hand name and result. With no
// viewer these stay unset, and cards appear only through a showdown or the watch setting.
TableState TableSession::makeState(std::optional<int> viewer) const {
    const PokerVariant variant = mode_.variant();
    const std::size_t fullHole = static_cast<std::size_t>(holeCardCount(variant));
    const bool settled = hand_ && hand_->result.has_value();
    const bool showHands = watch_ && watch_->showHands();
    const double now = scheduler_.now();
    const bool viewerSeated = viewer && validSeat(*viewer);

    TableState s;
    s.mode = mode_;
    s.mySeat = viewer ? std::optional<std::int64_t>(*viewer) : std::nullopt;
    s.seats.reserve(players_.size());
    for (std::size_t i = 0; i < players_.size(); ++i) {
        const Player& player = players_[i];
        // Null when no hand exists or the hand has fewer seats than the table has players; the
        // fields taken from the hand then keep their defaults.
        const Seat* seat = hand_ && i < hand_->seats.size() ? &hand_->seats[i] : nullptr;
        SeatInfo info;
        info.id = static_cast<std::int64_t>(i);
        info.name = player.name;
        std::int64_t base = player.stack;
        if (seat) {
            base = seat->stack;
            // During a runout the stack is worked out from the start of the hand, so it shows
            // nothing paid out before the board is fully turned: 1000 at the start with 400
            // committed shows 600, whatever seat->stack holds.
            if (phase_.kind == Phase::Kind::runout && seat->inHand && i < stackAtStart_.size())
                base = subtractChips(stackAtStart_[i], seat->committed);
        }
        const auto tipped = tipAdjust_.find(static_cast<int>(i));
        // The tip adjustment comes off whichever base was chosen above.
        info.stack = subtractChips(base, tipped == tipAdjust_.end() ? 0 : tipped->second);
        if (seat) {
            info.bet = seat->bet;
            info.inHand = seat->inHand;
            info.folded = seat->folded;
            info.allIn = seat->allIn;
        }
        info.isBot = player.kind.isBot();
        if (player.place) info.place = *player.place;
        // A zero stack alone is not enough: a player who is all-in in an unsettled hand still has
        // a chance to win, and counts as out only once the hand is settled.
        info.out = player.stack == 0 && (!seat || !seat->inHand || settled);
        // A seat with fewer or more hole cards than the variant deals counts as holding none, so a
        // half-dealt hand is never sent.
        const bool holdsFullHole = seat && seat->inHand && seat->hole.size() == fullHole;
        if (holdsFullHole) {
            // Three separate grounds for showing a hand. Viewers keep sight of their own cards
            // even after folding, while the showdown and the watch setting open only hands that
            // have not folded.
            const bool own = viewer && *viewer == static_cast<int>(i);
            const bool atShowdown = settled && hand_->result->wentToShowdown && !seat->folded;
            const bool watchedOpen = showHands && !seat->folded;
            if (own || atShowdown || watchedOpen) info.cards = seat->hole;
        }
        // This tells other viewers that cards are held even when info.cards is left empty.
        info.hasCards = holdsFullHole && !seat->folded;
        if (!info.out) {
            if (const auto action = lastActions_.find(static_cast<int>(i)); action != lastActions_.end())
                info.lastAction = action->second;
        }
        // Winners are held back until the banner is ready, so the seats and the banner reveal the
        // outcome together.
        if (bannerReady_) {
            for (const Winner& winner : winners_) {
                if (winner.seat == static_cast<int>(i)) {
                    info.isWinner = true;
                    // One seat can appear among the winners more than once; amounts of 300 and 50
                    // add up to 350 here, while the banner below keeps a line for each.
                    info.won = addChips(info.won, winner.amount);
                }
            }
        }
        s.seats.push_back(std::move(info));
    }

    if (hand_) {
        // The hand's board may hold more cards than have been turned. Only the first boardShown_
        // are sent, and min keeps the range inside the board.
        const std::size_t shown = std::min(boardShown_, hand_->board.size());
        s.board.assign(hand_->board.begin(), hand_->board.begin() + static_cast<std::ptrdiff_t>(shown));
        s.pot = hand_->potTotal();
        s.button = hand_->button;
    } else {
        s.button = button_;
    }
    s.handNumber = handNumber_;
    s.smallBlind = level_.small;
    s.bigBlind = level_.big;
    s.handsUntilBlinds = mode_.isCash() ? 0 : handsUntilBlinds_;
    s.phase = phaseFor(phase_, hand_, viewer);

    if (bannerReady_) {
        for (const Winner& winner : winners_) {
            const bool mine = viewer && *viewer == winner.seat;
            const std::string& name = players_[static_cast<std::size_t>(winner.seat)].name;
            if (mine) {
                s.banner.push_back(winner.hand ? text::youWinWith(winner.amount, *winner.hand)
                                               : text::youWin(winner.amount));
            } else {
                s.banner.push_back(winner.hand ? text::winsWith(name, winner.amount, *winner.hand)
                                               : text::wins(name, winner.amount));
            }
        }
    }

    // Only the seat to act gets options, and only while the hand is unsettled.
    if (hand_ && viewer && !settled && hand_->toAct && *hand_->toAct == *viewer) {
        if (const auto options = hand_->actionOptions()) {
            s.options = OptionsInfo{options->canCheck,  options->callAmount, options->canRaise,
                                    options->minRaiseTo, options->maxRaiseTo, hand_->currentBet,
                                    hand_->smallBlind};
            // Only advice made for this very decision.
            if (const auto kept = coachCache_.find(*viewer);
                kept != coachCache_.end() && kept->second.spot == CoachSpot::of(*hand_, *viewer))
                s.coach = kept->second.advice;
        }
    }

    if (hand_ && viewerSeated) {
        const Seat& seat = hand_->seats[static_cast<std::size_t>(*viewer)];
        if (seat.hole.size() != fullHole) {
            s.myHandName.clear();
        } else if (seat.folded) {
            s.myHandName = text::youFolded();
        } else {
            // The name is made from the turned cards alone. Using the whole board would give away
            // cards still to come: with 5 on the board and 3 shown, the hand is named on the flop.
            const std::size_t shown = std::min(boardShown_, hand_->board.size());
            s.myHandName = text::handName(seat.hole, std::span<const Card>(hand_->board.data(), shown), variant);
        }
    }
    if (viewerSeated) {
        const Player& me = players_[static_cast<std::size_t>(*viewer)];
        if (me.place) s.myPlace = *me.place;
        s.needsRebuy = mode_.isCash() && me.stack == 0;
    }
    if (turnDeadline_ && hand_ && hand_->toAct && !settled)
        s.turnSecondsLeft = std::max<std::int64_t>(0, roundHalfAway(*turnDeadline_ - now));
    s.multiplayer = multiplayer_;
    if (settled && viewer && bannerReady_) {
        if (const auto result = lastResults_.find(*viewer); result != lastResults_.end()) s.myResult = result->second;
    }
    // Only the newest kStateLogLines lines are sent. The size is compared first because the
    // subtraction is unsigned and would wrap on a shorter log.
    const std::size_t from = log_.size() > kStateLogLines ? log_.size() - kStateLogLines : 0;
    s.log.assign(log_.begin() + static_cast<std::ptrdiff_t>(from), log_.end());
    s.action = lastActed_;
    if (turnDeadline_ && !settled) s.turnTotal = turnTotal_;
    s.timeBanksLeft = viewer ? timeBanksLeft(*viewer) : 0;
    s.emote = lastEmote_;
    s.tip = lastTip_;
    s.spectators = static_cast<std::int64_t>(spectators_.size());
    if (phase_.kind == Phase::Kind::handOver && nextDealAt_)
        s.nextHandIn = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(*nextDealAt_ - now)));
    s.jackpot = jackpot_;
    // Short deck is the one variant with an ante here, equal to the small blind.
    s.ante = variant == PokerVariant::shortDeck ? level_.small : 0;
    return s;
}

}  // namespace zv
