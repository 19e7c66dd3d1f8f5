/*
 * Runs a Dou Dizhu table on top of CardRoundSession. Moves by computers, the local player in seat
 * 0, remote seats and expired clocks go through applyBid, apply or applyPass, which try the move
 * on a copy of game_ and install it with setGame. Play then goes on through finishBidding after a
 * bid, or advance after a play or pass. A guest changes nothing itself: it sends encoded actions
 * to the host and takes its game from the snapshots that come back. Recording, saving and the
 * property readers all work from game_.
 */
#include "games/doudizhu/session/DouDizhuSession.h"

#include "core/Palette.h"
#include "games/doudizhu/DouDizhuBot.h"
#include "games/doudizhu/DouDizhuChoice.h"
#include "games/doudizhu/session/DouDizhuReplayStore.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <utility>

namespace zv {

using doudizhu::Combo;
using doudizhu::DouDizhuAction;
using doudizhu::DouDizhuGame;
using doudizhu::DouDizhuSnapshot;
using doudizhu::Kind;
using doudizhu::Phase;
using doudizhu::PlayError;

namespace {

constexpr const char* kTimeUpIcon = "clock.badge.exclamationmark";
constexpr Rgba kWhite = Rgba::rgb(1, 1, 1);

QString qs(const std::string& text) { return QString::fromStdString(text); }

std::string playProblem(PlayError error, const DouDizhuGame& game) {
    switch (error) {
        case PlayError::notACombo: return zv::tr("Those cards do not make a play.");
        case PlayError::tooWeak:
            if (game.lead) return fillIn(zv::tr("Beat the %1 or pass."), {doudizhu::kindName(game.lead->kind)});
            return zv::tr("Too weak.");
        case PlayError::notPlaying:
        // Both cases leave the switch for the general message below, as neither has a more useful
        // hint to give.
        case PlayError::notInHand: break;
    }
    return zv::tr("That play is not available.");
}

// Guards the bids of computers, the local player and remote seats, because applyBid itself does
// not check the amount.
bool isAllowedBid(const DouDizhuGame& game, std::int64_t amount) {
    const std::vector<std::int64_t> allowed = game.allowedBids();
    return std::find(allowed.begin(), allowed.end(), amount) != allowed.end();
}

GameBanner timeUpBanner() { return GameBanner::make(zv::tr("Time's up"), kTimeUpIcon, Palette::bad); }

}  // namespace

// ---- Creation ---------------------------------------------------------------

DouDizhuSession::DouDizhuSession(Options options, DouDizhuServices services, QObject* parent)
    : CardRoundSession({CardGameKind::douDizhu, doudizhu::kSeats, kBannerSeconds}, std::move(options), services,
                       false, parent),
      deck_(std::move(services.deck)),
      bid_(std::move(services.bid)),
      choose_(std::move(services.choose)) {
    // The first deal; a guest deals nothing, it shows the host's. The
    // recorder first looks at the table when it starts, so a table that is
    // restored instead never logs this discarded deal.
    if (!isGuest()) {
        // The first bidder is random for the opening deal only; dealNext moves it on from there.
        // game_ is assigned directly, so gameAssigned does not run for this deal.
        firstBidder_ = static_cast<std::int64_t>(systemBelow(static_cast<std::size_t>(doudizhu::kSeats), random()));
        game_ = freshDeal(firstBidder_);
    }
}

// A deck from the deck_ service is used when the rules can deal it; otherwise a full deck is
// shuffled. If even that cannot be dealt, the result is a default game.
DouDizhuGame DouDizhuSession::freshDeal(std::int64_t firstBidder) const {
    if (deck_) {
        const std::vector<Card> stacked = deck_();
        if (auto dealt = DouDizhuGame::deal(stacked, firstBidder)) return std::move(*dealt);
    }
    std::vector<Card> deck = doudizhu::fullDeck();
    shuffleSystem(deck, random());
    return DouDizhuGame::deal(deck, firstBidder).value_or(DouDizhuGame{});
}

// Moves, new deals, restored games and host snapshots all replace game_ here, so that gameAssigned
// runs once the new state is in place.
void DouDizhuSession::setGame(DouDizhuGame game) {
    game_ = std::move(game);
    gameAssigned();
}

// ---- Moves ------------------------------------------------------------------

void DouDizhuSession::computerMove(std::int64_t, Difficulty strength) {
    if (game_.phase == Phase::bidding) {
        applyBid(computerBid(strength));
        play(SoundCue::chip);
        finishBidding();
        return;
    }
    const std::optional<Combo> choice = computerChoice(strength);
    // No suggestion and a refused suggestion end the same way: forceMove finds something the rules
    // accept, so the table does not wait on a computer.
    if (choice && apply(choice->cards)) return;
    forceMove();
}

// A bid the rules do not allow becomes 0: if 0 and 3 are allowed and the bot answers 2, it bids 0.
std::int64_t DouDizhuSession::computerBid(Difficulty strength) const {
    const std::int64_t bid = bid_ ? bid_(game_, strength) : doudizhu::botBid(game_, strength, random());
    return isAllowedBid(game_, bid) ? bid : 0;
}

std::optional<Combo> DouDizhuSession::computerChoice(Difficulty strength) const {
    // When the choose_ service is set its answer is final, even an empty one; the built-in
    // suggestion is not tried after it.
    if (choose_) return choose_(game_, strength);
    return doudizhu::suggestPlay(game_, strength, random());
}

// Neither checks the amount nor moves the table on. Callers choose an allowed amount first and
// call finishBidding afterwards.
void DouDizhuSession::applyBid(std::int64_t amount) {
    DouDizhuGame next = game_;
    next.bid(amount);
    setGame(std::move(next));
}

// The pass is tried on a copy, so a refused one leaves game_, the sound and the turn alone. On
// success the new game is installed before advance, which has to go on from the new turn.
bool DouDizhuSession::applyPass() {
    DouDizhuGame next = game_;
    if (!next.pass()) return false;
    setGame(std::move(next));
    play(SoundCue::check);
    advance();
    return true;
}

// The last resort when a seat has no usable move: pass if there is a lead, else the first legal
// play that is accepted, else the first card alone. If nothing is taken, the table still advances
// with the game unchanged.
void DouDizhuSession::forceMove() {
    if (game_.phase == Phase::playing && game_.lead && applyPass()) return;
    if (game_.phase == Phase::playing) {
        // hand refers into game_, which a successful apply replaces. Each success therefore
        // returns at once, and hand must not be read after it.
        const auto& hand = game_.hands[static_cast<std::size_t>(game_.turn)];
        for (const Combo& candidate : doudizhu::legalPlays(hand, game_.lead)) {
            if (apply(candidate.cards)) return;
        }
        if (!hand.empty() && apply({hand.front()})) return;
    }
    advance();
}

// A seat that runs out of time bids 0 during the bidding and passes when there is a lead to
// follow. A timeout that arrives in a finished game only shows the banner.
void DouDizhuSession::turnTimedOut(std::int64_t seat) {
    showBanner(seat, [](std::int64_t) { return timeUpBanner(); });
    if (game_.phase == Phase::bidding) {
        applyBid(0);
        play(SoundCue::check);
        finishBidding();
        return;
    }
    if (game_.phase != Phase::playing) return;
    if (game_.lead) {
        if (!applyPass()) forceMove();
        return;
    }
    // The seat has to open the trick and cannot pass, so a play is picked for it at hard strength,
    // whatever level the table uses.
    const std::optional<Combo> choice = computerChoice(Difficulty::hard);
    if (choice && apply(choice->cards)) return;
    forceMove();
}

// A deal nobody bid on is finished too, but it is dealt again and must not count as a completed
// round.
bool DouDizhuSession::isRoundOver() const { return game_.phase == Phase::finished && !game_.needsRedeal; }

// ---- Bids, plays and passes -------------------------------------------------

void DouDizhuSession::finishBidding() {
    // Called after each bid, not just the last one. While seats are still bidding, neither this
    // branch nor the landlord branch applies, and the method simply advances.
    if (game_.needsRedeal) {
        showBanner(std::nullopt, [](std::int64_t) {
            return GameBanner::make(zv::tr("Nobody bid. New deal."), "arrow.triangle.2.circlepath", kWhite);
        });
        // Any pending task is dropped first, so that it cannot fire during the wait for the new
        // deal. The return below skips advance, since a void deal has no seat to move.
        task_.cancel();
        // The scheduled call may outlive the session. QPointer turns null when the session is
        // destroyed, and the callback then does nothing.
        QPointer<DouDizhuSession> self(this);
        task_ = scheduler().after(kRedealSeconds, [self] {
            if (self) self->startRound();
        });
        return;
    }
    if (game_.phase == Phase::playing && game_.landlord) {
        const std::int64_t landlord = *game_.landlord;
        const std::string name = names_[static_cast<std::size_t>(landlord)];
        // The text depends on the seat the banner is made for: with seat 1 as landlord, seat 1
        // reads that it is the landlord and the others read its name.
        showBanner(std::nullopt, [landlord, name](std::int64_t seat) {
            const std::string text =
                seat == landlord ? zv::tr("You are the landlord") : fillIn(zv::tr("%1 is the landlord"), {name});
            return GameBanner::make(text, "crown.fill", Palette::gold);
        });
        play(SoundCue::flip);
    }
    advance();
}

bool DouDizhuSession::apply(const std::vector<Card>& cards) {
    // The rules run on a copy, so refused cards return false with no change, sound or banner, and
    // callers can go on to try another play.
    DouDizhuGame next = game_;
    const doudizhu::PlayResult result = next.play(cards);
    // combo points into result, not into next, so it stays valid when next is moved away.
    const Combo* combo = std::get_if<Combo>(&result);
    if (!combo) return false;
    const Kind kind = combo->kind;
    setGame(std::move(next));
    play(SoundCue::deal);
    // The three plane forms share one banner. The banners for bombs and rockets only announce the
    // doubling; the multiplier itself is read from the game.
    if (kind == Kind::plane || kind == Kind::planeSingles || kind == Kind::planePairs) {
        showBanner(std::nullopt,
                   [](std::int64_t) { return GameBanner::make(zv::tr("Plane"), "airplane", Palette::neon); });
    } else if (kind == Kind::bomb) {
        showBanner(std::nullopt,
                   [](std::int64_t) { return GameBanner::make(zv::tr("Bomb!  ×2"), "burst.fill", Palette::bad); });
        play(SoundCue::allIn);
    } else if (kind == Kind::rocket) {
        showBanner(std::nullopt, [](std::int64_t) {
            return GameBanner::make(zv::tr("Rocket!  ×2"), "paperplane.fill", Palette::bad);
        });
        play(SoundCue::allIn);
    }
    advance();
    return true;
}

bool DouDizhuSession::sendAction(const DouDizhuAction& action) { return sendToHost(doudizhu::encodeAction(action)); }

void DouDizhuSession::humanBid(int amount) {
    if (!isHumanTurn() || game_.phase != Phase::bidding || !isAllowedBid(game_, amount)) return;
    if (isGuest()) {
        // Nothing is promised to the host until the action is on its way.
        if (!sendAction(DouDizhuAction::bid(amount))) return;
        // The guest's own game_ still shows the old state here; the bid appears when the host's
        // next snapshot is applied.
        awaitHost(SoundCue::chip);
        return;
    }
    // The clock stops before the bid moves the turn on, so it cannot run out on a turn that has
    // already been answered.
    clock_->stop(true);
    applyBid(amount);
    play(amount > 0 ? SoundCue::chip : SoundCue::check);
    finishBidding();
}

// Returns the text to show when the play is refused. The cards are validated against the current
// game first, because apply only says yes or no and could not name the reason.
std::optional<std::string> DouDizhuSession::playSelected(const std::vector<Card>& cards) {
    if (!isHumanTurn() || game_.phase != Phase::playing) return zv::tr("Not your turn.");
    const doudizhu::PlayResult result = game_.validatePlay(cards, 0);
    if (const PlayError* error = std::get_if<PlayError>(&result)) return refuse(playProblem(*error, game_));
    // Both callbacks hold cards by reference, so they must be run before this call returns and
    // never be stored.
    return movePerson([&cards] { return doudizhu::encodeAction(DouDizhuAction::play(cards)); }, SoundCue::deal,
                      [this, &cards] { apply(cards); });
}

void DouDizhuSession::passTurn() {
    if (!isHumanTurn() || game_.phase != Phase::playing || !game_.lead) return;
    movePerson([] { return doudizhu::encodeAction(DouDizhuAction::pass()); }, SoundCue::check,
               [this] { applyPass(); });
}

// There is guidance only for following a lead. When the person opens a trick, or it is not their
// turn, the result is empty.
std::optional<PlayGuide> DouDizhuSession::playGuide() const {
    if (!isHumanTurn() || game_.phase != Phase::playing || !game_.lead) return std::nullopt;
    std::vector<std::vector<Card>> plays;
    for (const Combo& combo : doudizhu::legalPlays(game_.hands[0], game_.lead)) plays.push_back(combo.cards);
    return PlayGuide::forClimbingGame(plays, true);
}

std::optional<Combo> DouDizhuSession::hint() const {
    if (!isHumanTurn() || game_.phase != Phase::playing) return std::nullopt;
    // Hints come from the built-in suggestion at hard strength and do not go through the choose_
    // service.
    return doudizhu::suggestPlay(game_, Difficulty::hard, random());
}

// ---- Rounds -----------------------------------------------------------------

std::optional<std::vector<std::int64_t>> DouDizhuSession::dealSettlement() const {
    // A running or void deal has no winner and so nothing to settle; otherwise there is one amount
    // per seat, in seat order.
    if (!game_.winner) return std::nullopt;
    const doudizhu::PerSeat<std::int64_t> change = game_.settlement();
    return std::vector<std::int64_t>(change.begin(), change.end());
}

void DouDizhuSession::dealSettled() {
    if (!game_.isSpring()) return;
    // isSpring covers both directions, so the winner decides the wording: the landlord winning is
    // a spring, the other side winning a reverse spring.
    const bool landlordWon = game_.winner == game_.landlord;
    showBanner(std::nullopt, [landlordWon](std::int64_t) {
        return GameBanner::make(landlordWon ? zv::tr("Spring!  ×2") : zv::tr("Reverse spring!  ×2"), "leaf.fill",
                                Palette::good);
    });
}

DouDizhuSession::NextDeal DouDizhuSession::nextDeal() const {
    // A void deal is tested first because it has no winner and would otherwise give none. A won
    // round moves on only once its settlement is stored, so its scores cannot be skipped.
    if (game_.needsRedeal) return NextDeal::again;
    return game_.winner && settlement() ? NextDeal::nextRound : NextDeal::none;
}

void DouDizhuSession::dealNext(bool nextRound) {
    // The first bid passes to the following seat, from 2 back to 0 as (2 + 1) % 3. A repeated deal
    // keeps the same first bidder.
    if (nextRound) firstBidder_ = (firstBidder_ + 1) % doudizhu::kSeats;
    setGame(freshDeal(firstBidder_));
}

void DouDizhuSession::resumeOverDeal() {
    // A void deal was waiting for its new deal when it was saved: that deal
    // comes now (same round, same first bidder). A settled round stays on its
    // result until the next round is asked for.
    if (game_.needsRedeal) {
        startRound();
    } else {
        publish();
    }
}

// ---- Replay -----------------------------------------------------------------

void DouDizhuSession::recordState() {
    // Guests and spectators do not log, because they see a masked copy of the game rather than the
    // full hands.
    if (!wantsRecording_ || watch_ || isWatching_ || isGuest()) return;
    const double now = scheduler().now();
    if (!recorder_) recorder_.emplace(names_, 0, now);
    recorder_->record(game_, round(), now);
    // A void deal is finished as well and also gets here; saveDouDizhu passes along whether the
    // log holds any plays.
    if (game_.phase == Phase::finished) storeReplay();
}

void DouDizhuSession::storeReplay() {
    if (!recorder_) return;
    doudizhu::Replay log = recorder_->log();
    // The recorder was given the names when it was created; the stored log takes the current ones.
    log.names = names_;
    saveDouDizhu(replays(), log);
}

// ---- Saved game -------------------------------------------------------------

std::optional<Bytes> DouDizhuSession::savedPayload() const {
    // restore reads back each field set here, so a new one has to be added in both places.
    Saved saved;
    saved.game = game_;
    saved.names = names_;
    saved.scores = scores();
    saved.round = round();
    saved.settlement = settlement();
    saved.roundsWon = roundsWon();
    saved.firstBidder = firstBidder_;
    return doudizhu::encodeSaved(saved);
}

bool DouDizhuSession::restore(const Bytes& payload) {
    // A saved game is accepted only before the table starts, and never by a guest, whose game
    // comes from the host. Both this check and the decoding come before the first change, so false
    // leaves the session untouched.
    if (isGuest() || started_) return false;
    const std::optional<Saved> saved = doudizhu::decodeSaved(payload);
    if (!saved) return false;
    setGame(saved->game);
    restoreTable(saved->names, saved->scores, saved->round, saved->settlement, saved->roundsWon);
    firstBidder_ = saved->firstBidder;
    // A round that was won but not yet settled when it was saved is settled
    // when the table starts; one that was settled is only shown again.
    resumedFinished_ = saved->game.needsRedeal || saved->settlement.has_value();
    return true;
}

// ---- Hosting ----------------------------------------------------------------

std::optional<Bytes> DouDizhuSession::snapshotFor(const CardRoundFrame& frame) const {
    DouDizhuSnapshot snapshot;
    // Each receiver gets a copy masked for its own seat, or for watching. Encoding game_ itself
    // would show every hand to everyone.
    snapshot.game = game_.maskedForSeat(frame.seat, frame.watching);
    frame.fill(snapshot);
    return doudizhu::encodeSnapshot(snapshot);
}

void DouDizhuSession::seatAction(std::int64_t, const Bytes& bytes) {
    const std::optional<DouDizhuAction> action = doudizhu::decodeAction(bytes);
    // Bytes that do not decode are dropped without an answer.
    if (!action) return;
    switch (action->type) {
        case DouDizhuAction::Type::moreTime: grantRemoteMoreTime(kMoreTimeSeconds); return;
        case DouDizhuAction::Type::bid:
            if (game_.phase != Phase::bidding || !isAllowedBid(game_, action->amount)) {
                // A refused action is answered with the current state, so that a guest waiting for
                // the host is brought back in line with the table.
                publish();
                return;
            }
            applyBid(action->amount);
            play(action->amount > 0 ? SoundCue::chip : SoundCue::check);
            finishBidding();
            return;
        case DouDizhuAction::Type::play:
            // The phase test short-circuits, so apply runs only while cards are being played. An
            // accepted play moves the table on inside apply; publish here is for refusals.
            if (game_.phase != Phase::playing || !apply(action->cards)) publish();
            return;
        case DouDizhuAction::Type::pass:
            if (game_.phase != Phase::playing || !game_.lead || !applyPass()) publish();
            return;
    }
}

// ---- Guest ------------------------------------------------------------------

void DouDizhuSession::applySnapshot(const Bytes& bytes) {
    if (!isGuest() || stopped_) return;
    std::optional<DouDizhuSnapshot> snapshot = doudizhu::decodeSnapshot(bytes);
    if (!snapshot) return;
    // Taken before mirror, which replaces game_. A guest never runs apply, so a change in this
    // count is its sign to play the card sound: 5 to 8 for a play, but also 5 to 0 for a new deal.
    const std::size_t playedBefore = game_.played.size();
    mirror(*snapshot, [this](DouDizhuGame game) { setGame(std::move(game)); });
    if (game_.played.size() != playedBefore) play(SoundCue::deal);
    mirrorTurn();
}

// ---- Property readers -------------------------------------------------------

QString DouDizhuSession::phaseText() const {
    switch (game_.phase) {
        case Phase::bidding: return QStringLiteral("bidding");
        case Phase::playing: return QStringLiteral("playing");
        case Phase::finished: return QStringLiteral("finished");
    }
    return QStringLiteral("finished");
}

// The 64-bit multiplier is capped at 1 << 30, or 1,073,741,824, so the cast to int cannot
// overflow.
int DouDizhuSession::multiplier() const { return static_cast<int>(std::min<std::int64_t>(game_.multiplier(), 1 << 30)); }

QVariantList DouDizhuSession::allowedBidsList() const {
    QVariantList out;
    if (game_.phase != Phase::bidding) return out;
    for (std::int64_t amount : game_.allowedBids()) out.append(static_cast<qlonglong>(amount));
    return out;
}

QVariantList DouDizhuSession::bidsList() const {
    QVariantList out;
    // A seat that has not bid yet is shown as -1, which keeps it apart from a bid of 0: bids of 2,
    // none and 0 give 2, -1, 0.
    for (const auto& bid : game_.bids) out.append(static_cast<qlonglong>(bid.value_or(-1)));
    return out;
}

QVariantList DouDizhuSession::leadCards() const { return game_.lead ? cardList(game_.lead->cards) : QVariantList(); }

QString DouDizhuSession::leadText() const { return game_.lead ? qs(game_.lead->description()) : QString(); }

QVariantList DouDizhuSession::handCards() const {
    // A spectator's copy holds only placeholders: it has no hand to show.
    if (isWatching_) return {};
    return cardList(game_.hands[0]);
}

QVariantList DouDizhuSession::bottomCards() const {
    // The bottom stays hidden until the bidding is over.
    if (game_.phase == Phase::bidding) return {};
    return cardList(game_.bottom);
}

QVariantList DouDizhuSession::cardCountsList() const {
    QVariantList out;
    // Only the sizes leave the game, so the list gives away no card of another hand.
    for (const auto& hand : game_.hands) out.append(static_cast<qlonglong>(hand.size()));
    return out;
}

QVariantList DouDizhuSession::shownList() const {
    QVariantList out;
    // The QVariant wrapper keeps one entry per seat. Appending a bare QVariantList would join its
    // elements to the outer list, so seats showing 2, 0 and 3 cards would give five entries
    // instead of three.
    for (const auto& shown : game_.shown) out.append(QVariant(shown ? cardList(shown->cards) : QVariantList()));
    return out;
}

QVariantList DouDizhuSession::passedList() const {
    QVariantList out;
    for (bool passed : game_.passed) out.append(passed);
    return out;
}

}  // namespace zv
