/*
 * Runs a table of scored card rounds: it gives each seat its turn, times it, settles the finished
 * deal once and goes on to the next. On a solo, hosted or watched table start() enters advance(),
 * which publishes and then starts one clock, one computer move or the settlement; the game's move
 * is expected to lead back to advance(). A guest never enters that engine: its state comes in
 * through mirrorRole(), mirrorTable() and mirrorTurn(). The setters signal only real changes, and
 * delayed steps check the state again when they run, because seats and roles can change while they
 * wait.
 */
#include "games/cardtable/CardRoundSession.h"

#include "core/SeatRotation.h"
#include "net/CardSessionSupport.h"
#include "platform/base/Saturating.h"
#include "platform/base/Text.h"
#include "records/SavedCardGames.h"
#include "stores/SettingsStore.h"
#include "stores/SoundManager.h"

#include <utility>

namespace zv {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// ---- Creation ---------------------------------------------------------------

CardRoundSession::CardRoundSession(CardRoundRules rules, CardRoundOptions options, const CardTableServices& services,
                                   bool autopilot, QObject* parent)
    : CardTableSession(services, CardTableRole{std::move(options.table), std::move(options.port), {}}, parent),
      rules_(rules),
      scores_(static_cast<std::size_t>(rules.seats), 0) {
    const auto seats = static_cast<std::size_t>(rules_.seats);
    if (const auto& table = net_->table()) {
        names_ = table->names;
    } else if (isGuest()) {
        // A guest knows no names until the host's first snapshot; mirrorTable() then replaces
        // these blanks.
        names_.assign(seats, std::string());
    } else {
        names_ = freshNames(seats, 0, options.watch);
    }
    // The list is brought to one entry per seat whatever its source held, since the code below
    // indexes it by seat.
    names_.resize(seats);
    difficulty_ = options.difficulty.value_or(settings().difficultyValue());
    // Watching also sets the autopilot, so isHumanTurn() stays false and advance() hands seat 0 to
    // the computer like the other seats.
    autopilot_ = autopilot || options.watch;
    if (options.watch) watch_ = new WatchPlay(this);
}

void CardRoundSession::play(SoundCue cue) const {
    if (services_.sound) {
        services_.sound(cue);
    } else {
        SoundManager::shared().play(cue);
    }
}

void CardRoundSession::play(SoundCue cue, float volume) const {
    if (services_.sound) {
        services_.sound(cue);
    } else {
        SoundManager::shared().play(cue, volume);
    }
}

void CardRoundSession::haptic(int kind) const {
    if (services_.haptic) {
        services_.haptic(kind);
    } else {
        SoundManager::shared().haptic(kind);
    }
}

std::string CardRoundSession::refuse(std::string reason) {
    setNotice(reason);
    if (settings().hapticsOn()) haptic(2);
    return reason;
}

// ---- Published fields -------------------------------------------------------

void CardRoundSession::gameAssigned() {
    emit gameChanged();
    recordState();
}

void CardRoundSession::setNames(std::vector<std::string> names) {
    // The resize comes before the comparison, so a list that is short only by blank names counts
    // as unchanged and sends no signal.
    names.resize(static_cast<std::size_t>(rules_.seats));
    if (names == names_) return;
    names_ = std::move(names);
    emit namesChanged();
}

void CardRoundSession::setScores(std::vector<std::int64_t> scores) {
    if (scores == scores_) return;
    scores_ = std::move(scores);
    emit scoresChanged();
}

void CardRoundSession::setRound(std::int64_t round) {
    if (round == round_) return;
    round_ = round;
    emit roundChanged();
}

void CardRoundSession::setSettlement(std::optional<std::vector<std::int64_t>> settlement) {
    if (settlement == settlement_) return;
    settlement_ = std::move(settlement);
    emit settlementChanged();
}

void CardRoundSession::setRoundsWon(std::int64_t won) {
    if (won == roundsWon_) return;
    roundsWon_ = won;
    emit roundsWonChanged();
}

void CardRoundSession::setNotice(std::optional<std::string> notice) {
    if (notice == notice_) return;
    notice_ = std::move(notice);
    emit noticeChanged();
}

void CardRoundSession::setBanner(std::optional<GameBanner> banner) {
    if (banner == banner_) return;
    banner_ = std::move(banner);
    emit bannerChanged();
}

void CardRoundSession::setAwaitingHost(bool waiting) {
    if (waiting == awaitingHost_) return;
    awaitingHost_ = waiting;
    emit awaitingHostChanged();
    emit gameChanged();  // isHumanTurn follows it
}

void CardRoundSession::setMoreTimeLeft(int left) {
    // The offer is worked out from the count and the role, so it is compared before and after. On
    // a guest 1 to 0 signals a change; at this device's own table the offer is always true and
    // nothing is sent.
    const bool offered = moreTimeOffered();
    moreTimeLeft_ = left;
    if (moreTimeOffered() != offered) emit moreTimeOfferedChanged();
}

void CardRoundSession::setIsWatching(bool watching) {
    if (watching == isWatching_) return;
    isWatching_ = watching;
    emit isWatchingChanged();
    emit roleChanged();
    emit gameChanged();  // isHumanTurn and the hand shown follow it
}

void CardRoundSession::setSeatIsBot(std::vector<bool> flags) {
    if (flags == seatIsBot_) return;
    seatIsBot_ = std::move(flags);
    emit seatIsBotChanged();
}

void CardRoundSession::clearNotice() { setNotice(std::nullopt); }

void CardRoundSession::restoreTable(std::vector<std::string> names, std::vector<std::int64_t> scores,
                                    std::int64_t round, std::optional<std::vector<std::int64_t>> settlement,
                                    std::int64_t roundsWon) {
    // Only fields are filled in here; no turn begins until start() or startRound() runs. Each
    // setter signals on its own, so a listener may see the table half restored between two calls.
    setNames(std::move(names));
    setScores(std::move(scores));
    setRound(round);
    setSettlement(std::move(settlement));
    setRoundsWon(roundsWon);
}

// ---- Start and stop ---------------------------------------------------------

void CardRoundSession::start() {
    // The card-table host and the table view both start the table; only the
    // first call does anything, so a resumed round cannot be settled twice.
    if (started_ || stopped_) return;
    // Set before the first sound or signal, so a call that comes back into start() from one of
    // them returns at once.
    started_ = true;
    play(SoundCue::shuffle);
    recordState();
    if (resumedFinished_) {
        resumedFinished_ = false;
        resumeOverDeal();
    } else {
        advance();
    }
}

void CardRoundSession::stopping() {
    storeReplay();
    nextTask_.cancel();
}

// ---- The turn engine --------------------------------------------------------

std::optional<CardSeatKind> CardRoundSession::seatKind(std::int64_t seat) const {
    const auto& table = net_->table();
    if (!table) return seat == 0 ? CardSeatKind::local() : CardSeatKind::bot();
    if (seat < 0 || static_cast<std::size_t>(seat) >= table->kinds.size()) return std::nullopt;
    return table->kinds[static_cast<std::size_t>(seat)];
}

bool CardRoundSession::seatIsRemote(std::int64_t seat) const {
    const std::optional<CardSeatKind> kind = seatKind(seat);
    return kind && kind->isRemote();
}

void CardRoundSession::advance() {
    // A guest's turn comes from the host's snapshots, so running the engine there would play the
    // other seats a second time.
    if (isGuest() || stopped_) return;
    // Whatever was pending for the previous turn is dropped first. This lets advance() be called
    // in the middle of a turn, as when a guest sits down or leaves, without two timers acting for
    // the same seat.
    task_.cancel();
    clock_->stop(false);
    net_->remoteClock().stop(false);
    // Publishing comes before the branches below, so a finished deal or a step of the game's own
    // is saved and sent out too, not only an ordinary turn.
    publish();
    if (scheduleOwnStep()) return;
    if (dealOver()) {
        // A void deal waits for its new deal on a task of the game's.
        if (dealWinner()) finishRound();
        return;
    }
    const std::int64_t seat = turnSeat();
    const std::optional<CardSeatKind> kind = seatKind(seat);
    if (kind && kind->isRemote()) {
        // The allowance is refilled whenever a remote seat is handed the turn.
        remoteMoreTimeLeft_ = kMoreTimePerTurn;
        QPointer<CardRoundSession> self(this);
        // The remote clock is given a definite length: when the game names none, the solo clock
        // setting stands in. The local clock further down gets the optional as it is.
        net_->remoteClock().start(turnSeconds().value_or(static_cast<double>(settings().soloClock())), [self] {
            if (self) self->remoteClockExpired();
        });
        return;
    }
    if (kind && kind->isLocal() && !autopilot_) {
        if (announcesTurn()) play(SoundCue::turn);
        setMoreTimeLeft(kMoreTimePerTurn);
        QPointer<CardRoundSession> self(this);
        clock_->start(turnSeconds(), [self] {
            if (self) self->humanClockExpired();
        });
        return;
    }
    // Reached for a computer seat, for the local seat on autopilot, and for a seat with no known
    // kind; for the last one botMove() does nothing.
    scheduleComputerMove(seat);
}

double CardRoundSession::thinkSeconds(std::int64_t seat) const {
    double seconds = 0.85;
    // A watched table has the autopilot set as well, so it is excluded here. Otherwise its seat 0
    // would always think for half a second while the other seats followed the speed setting.
    if (autopilot_ && !watch_ && seat == 0) {
        seconds = kAutopilotThinkSeconds;
    } else {
        switch (settings().speedValue()) {
            case SettingsStore::Speed::slow: seconds = 1.5; break;
            case SettingsStore::Speed::normal: seconds = 0.85; break;
            case SettingsStore::Speed::fast: seconds = 0.3; break;
        }
    }
    if (watch_) seconds = watch_->scaled(seconds);
    return seconds;
}

void CardRoundSession::scheduleComputerMove(std::int64_t seat) {
    const double seconds = thinkSeconds(seat);
    QPointer<CardRoundSession> self(this);
    // takeSeat() can remove the watch controls while the move waits. The pause test then answers
    // false, so the task is not held up, and botMove() decides whether there is still a move to
    // make.
    QPointer<WatchPlay> watch = watch_;
    auto move = [self] {
        if (self) self->botMove();
    };
    if (watch) {
        task_ = afterUnpaused(scheduler(), seconds, [watch] { return watch && watch->paused(); }, std::move(move));
    } else {
        task_ = scheduler().after(seconds, std::move(move));
    }
}

void CardRoundSession::botMove() {
    if (dealOver() || stopped_) return;
    const std::int64_t seat = turnSeat();
    // Only a seat the computer holds now: a guest may have taken it, or the
    // person may have taken over the table, since the move was scheduled.
    const std::optional<CardSeatKind> kind = seatKind(seat);
    if (!kind || kind->isRemote()) return;
    if (kind->isLocal() && !autopilot_) return;
    // Seat 0 plays at hard whatever the table's difficulty, both on autopilot and on a watched
    // table; the chosen difficulty applies to the other seats.
    computerMove(seat, seat == 0 ? Difficulty::hard : difficulty_);
}

bool CardRoundSession::isHumanTurn() const {
    // awaitingHost_ makes this false from the moment a guest's action is sent until the next
    // snapshot, so during that wait moreTime() refuses too.
    return !dealOver() && turnSeat() == 0 && !autopilot_ && !awaitingHost_ && !isWatching_ && !stopped_;
}

std::optional<std::string> CardRoundSession::movePerson(const std::function<std::optional<Bytes>()>& encode,
                                                        SoundCue sent, const std::function<void()>& here) {
    if (isGuest()) {
        // Nothing is promised to the host until the action is on its way.
        if (!sendToHost(encode())) {
            std::string message = zv::tr("That play is not available.");
            setNotice(message);
            return message;
        }
        setNotice(std::nullopt);
        awaitHost(sent);
        return std::nullopt;
    }
    // The old notice goes before the move is made, so a notice set by the move itself stays
    // visible.
    setNotice(std::nullopt);
    // The clock is stopped before here(), because the move may run on into advance() and start the
    // next turn's clock, which a later stop would end.
    clock_->stop(true);
    here();
    return std::nullopt;
}

void CardRoundSession::awaitHost(SoundCue cue) {
    clock_->stop(true);
    // mirrorRole() lifts this again with the next snapshot, whether the host made the move or
    // refused it.
    setAwaitingHost(true);
    play(cue);
}

bool CardRoundSession::moreTime() {
    if (!isHumanTurn() || !clock_->isRunning()) return false;
    if (isGuest()) {
        // The host gives a guest's turn its extra time once.
        if (moreTimeLeft_ <= 0 || !sendMoreTimeRequest()) return false;
        // Reached only once the request has gone out, so a failed send does not use up the turn's
        // one request. The count goes from 1 to 0, which also withdraws the offer from the views.
        setMoreTimeLeft(moreTimeLeft_ - 1);
    }
    clock_->extend(kMoreTimeSeconds);
    return true;
}

// ---- Clocks -----------------------------------------------------------------

void CardRoundSession::humanClockExpired() {
    if (!isHumanTurn() || isGuest()) return;
    turnTimedOut(0);
}

void CardRoundSession::remoteClockExpired() {
    if (dealOver() || !isHost() || stopped_) return;
    const std::int64_t seat = turnSeat();
    // The guest may have left while its clock ran. The seat is then no longer remote, and its move
    // belongs to the computer's task.
    if (!seatIsRemote(seat)) return;
    turnTimedOut(seat);
}

// ---- Banners ----------------------------------------------------------------

void CardRoundSession::showBanner(std::optional<std::int64_t> seat,
                                  const std::function<GameBanner(std::int64_t)>& build) {
    // The earlier banner's clearing is cancelled so that it cannot cut this one short. With 1.5
    // seconds per banner, a second one shown at 1.0 stays until 2.5 instead of vanishing at 1.5.
    bannerTask_.cancel();
    if (!seat || *seat == 0) setBanner(build(0));
    // Each remote seat gets a banner built for it, so the wording can depend on who reads it. With
    // seat 2 given, only seat 2's banner is set and seat 0's is left alone; with no seat given,
    // seat 0 and every remote seat get one.
    for (const std::int64_t remote : net_->remoteSeats()) {
        if (seat && *seat != remote) continue;
        net_->setViewerBanner(BannerInfo::fromGameBanner(build(remote)), std::vector<std::int64_t>{remote});
    }
    publish();
    QPointer<CardRoundSession> self(this);
    bannerTask_ = scheduler().after(rules_.bannerSeconds, [self] {
        if (self) self->clearBanners();
    });
}

void CardRoundSession::clearBanners() {
    setBanner(std::nullopt);
    net_->setViewerBanner(std::nullopt);
    // Guests drop a banner only when a snapshot arrives without one, so clearing it has to be
    // published as well.
    publish();
}

// ---- Rounds -----------------------------------------------------------------

void CardRoundSession::finishRound() {
    // A round is settled once, however many times its end is reached (a
    // resumed round that was already over, a second start).
    const std::optional<std::int64_t> winner = dealWinner();
    const std::optional<std::vector<std::int64_t>> change = settlement_ || !winner ? std::nullopt : dealSettlement();
    const auto seats = static_cast<std::size_t>(rules_.seats);
    // The loop below reads one change per seat, so a settlement of another length is not applied.
    // Together with the test above, this leaves scores, sounds and records untouched when the
    // round is already settled or has no winner.
    if (!change || change->size() != seats) {
        publish();
        return;
    }
    // Storing the settlement first marks the round as settled before any other signal goes out, so
    // a listener that leads back here finds nothing to do.
    setSettlement(change);
    std::vector<std::int64_t> scores = scores_;
    scores.resize(seats);
    // Changes are added seat by seat: scores 5, -2, -1, -2 with changes -4, 6, -1, -1 become 1, 4,
    // -2, -3. The addition saturates, so extreme scores stop at the limit instead of overflowing.
    for (std::size_t i = 0; i < seats; ++i) scores[i] = saturatingAdd(scores[i], (*change)[i]);
    setScores(std::move(scores));
    const bool won = seatZeroWon(*change);
    if (won) setRoundsWon(roundsWon_ + 1);
    // The game's hook runs after scores and rounds won are up to date and before the table is
    // published, so a banner or notice it sets can build on the new totals.
    dealSettled();
    play(settledCue(won));
    haptic(won ? 3 : 4);
    // A watched round returns from this branch before reportRound(), so games between computer
    // players do not enter the person's records.
    if (watch_) {
        publish();
        nextTask_.cancel();
        QPointer<CardRoundSession> self(this);
        QPointer<WatchPlay> watch = watch_;
        // The pause before the next deal holds while the watch is paused. If the watch controls
        // are gone when it ends, no deal follows: the table then belongs to a seated person, who
        // asks for the next round.
        nextTask_ = afterUnpaused(
            scheduler(), watch_->scaled(rules_.nextRoundSeconds), [watch] { return watch && watch->paused(); },
            [self, watch] {
                if (self && watch) self->startRound();
            });
        emit roundFinished(static_cast<int>(*winner));
        return;
    }
    reportRound(*change);
    publish();
    emit roundFinished(static_cast<int>(*winner));
}

void CardRoundSession::reportRound(const std::vector<std::int64_t>& change) {
    reportCardRound(cardGames(), progress(), rules_.kind, seatZeroWon(change), change.empty() ? 0 : change[0]);
}

void CardRoundSession::startRound() {
    // Only a finished round (or a void deal) makes way for the next deal: a
    // second press of "Next Round" (or the view and a task together) deals
    // once.
    if (isGuest() || stopped_) return;
    const NextDeal next = nextDeal();
    if (next == NextDeal::none) return;
    // A press of the button during a watched table's pause takes the place of the waiting deal, so
    // that one must not follow it.
    nextTask_.cancel();
    task_.cancel();
    // The round number moves first, so the recorder files the new deal
    // under its own number.
    if (next == NextDeal::nextRound) setRound(round_ + 1);
    // finishRound() settles only while no settlement exists, so one left over from the last round
    // would keep the new deal from ever being scored.
    setSettlement(std::nullopt);
    setNotice(std::nullopt);
    dealNext(next == NextDeal::nextRound);
    play(SoundCue::shuffle);
    // The flag is still set only if a new deal was asked for before start() showed the restored
    // one. The deal is then just published, and start() finds the flag cleared and begins play
    // through advance().
    if (resumedFinished_) {
        resumedFinished_ = false;
        publish();
    } else {
        advance();
    }
}

void CardRoundSession::takeSeat() {
    if (!watch_) return;
    // The waiting next round is cancelled here, which is why a deal that is already over has to be
    // followed by startRound() below.
    nextTask_.cancel();
    WatchPlay* old = watch_;
    // The pointer and the autopilot are cleared before the signals, so listeners already find a
    // seated person. deleteLater() keeps the old object alive until control returns to the event
    // loop, which gives views bound to it time to let go.
    watch_ = nullptr;
    old->deleteLater();
    autopilot_ = false;
    emit watchChanged();
    emit roleChanged();
    std::vector<std::string> names = names_;
    names[0] = settings().displayName().toStdString();
    setNames(std::move(names));
    // The scores so far were made by computer players, so everyone starts again from zero; the
    // deal and the round number carry on.
    setScores(std::vector<std::int64_t>(static_cast<std::size_t>(rules_.seats), 0));
    if (dealOver()) {
        startRound();
    } else if (turnOnHold()) {
        // The game's pending step moves on and then finds the person here.
        emit gameChanged();
        publish();
    } else {
        emit gameChanged();
        // This cancels a computer move still waiting for seat 0 and, if that seat is to act,
        // starts the person's clock.
        advance();
    }
}

// ---- Saved game -------------------------------------------------------------

QString CardRoundSession::savedSummary() const {
    const std::int64_t mine = scores_.empty() ? 0 : scores_[0];
    // Negative numbers bring their own sign and zero gets a plus: 12 reads "+12", 0 reads "+0" and
    // -7 reads "-7".
    const std::string score = (mine >= 0 ? "+" : "") + std::to_string(mine);
    return qs(fillIn(zv::tr("Round %1 · you %2"), {std::to_string(round_), score}));
}

void CardRoundSession::setSaveIdentity(std::string tableName, std::string hostName) {
    saveIdentity_ = std::make_pair(std::move(tableName), std::move(hostName));
}

void CardRoundSession::autosave() {
    // A watched table is not saved, and a guest's table is the host's to save.
    if (watch_ || isGuest()) return;
    // A new table is first saved once its first deal is under way.
    if (!dealUnderway() && round_ <= 1 && !settlement_) return;
    std::optional<Bytes> payload = savedPayload();
    if (!payload) return;
    SavedCardGame entry;
    entry.kind = rules_.kind;
    entry.goal = savedGoal();
    entry.hosted = isHost();
    if (saveIdentity_) {
        entry.tableName = saveIdentity_->first;
        entry.hostName = saveIdentity_->second;
    }
    entry.seatNames = isHost() ? net_->table()->names : names_;
    // Names and peers are filed by seat number, so the saved entry shows which seats were held by
    // people on other devices.
    for (const auto& [seat, name] : net_->remoteSeatNames()) entry.humanSeats[static_cast<int>(seat)] = name;
    for (const auto& [seat, peer] : net_->remoteSeatPeers()) entry.humanPeers[static_cast<int>(seat)] = peer;
    entry.payload = std::move(*payload);
    entry.summary = savedSummary().toStdString();
    entry.savedAt = scheduler().now();
    savedGames().save(std::move(entry));
}

// ---- Hosting ----------------------------------------------------------------

void CardRoundSession::publish() {
    // Saving comes before the test for a hosted table, so a solo table, which has nobody to send
    // to, is saved here as well.
    autosave();
    const auto& table = net_->table();
    if (!table) return;
    const std::vector<bool> bots = net_->seatIsBotFlags();
    for (const std::int64_t seat : net_->remoteSeats()) {
        if (seat < 0 || seat >= rules_.seats) continue;
        const auto r = static_cast<std::size_t>(seat);
        CardRoundFrame frame;
        frame.seat = seat;
        // Every per-seat list is turned by the same amount, so index 0 is the receiver in all of
        // them. For seat 2, names A, B, C, D become C, D, A, B, and the scores, settlement and
        // computer flags follow the same order.
        frame.names = rotated(names_, r);
        frame.scores = rotated(scores_, r);
        frame.round = round_;
        if (settlement_) frame.settlement = rotated(*settlement_, r);
        if (auto it = net_->viewerBanners().find(seat); it != net_->viewerBanners().end()) frame.banner = it->second;
        frame.bots = rotated(bots, r);
        const Bytes bytes = snapshotFor(frame).value_or(Bytes());
        if (const std::string* peer = table->kinds[r].peer(); peer && table->send) table->send(*peer, bytes);
    }
    if (net_->watchers().empty()) return;
    // Spectators share one snapshot with the lists in the table's own order, seat 0 first. It
    // carries no banner, since banners are kept per remote seat.
    CardRoundFrame spectator;
    spectator.watching = true;
    spectator.names = names_;
    spectator.scores = scores_;
    spectator.round = round_;
    spectator.settlement = settlement_;
    spectator.bots = bots;
    const Bytes bytes = snapshotFor(spectator).value_or(Bytes());
    // The loop runs over a copy, so a send that changes the list of watchers cannot disturb it.
    const std::vector<std::string> watchers = net_->watchers();
    for (const std::string& peer : watchers) {
        if (table->send) table->send(peer, bytes);
    }
}

void CardRoundSession::receiveAction(const std::string& peer, const Bytes& bytes) {
    if (!isHost() || stopped_) return;
    // Only a seated guest, only for its own seat, only on its turn.
    const std::optional<std::int64_t> seat = net_->seatOf(peer);
    // An action that arrives after the seat's time ran out and the turn moved on is dropped here
    // without an answer.
    if (!seat || dealOver() || *seat != turnSeat()) return;
    seatAction(*seat, bytes);
}

void CardRoundSession::peerLeft(const std::string& peer) {
    const std::optional<std::int64_t> seat = net_->peerLeft(peer);
    if (!seat) return;
    emit seatIsBotChanged();
    // If the seat was to act, advance() stops the leaver's clock and looks at the seat's kind
    // afresh. In any other case the running turn must not be restarted, so the change is only
    // published.
    if (*seat == turnSeat() && !dealOver() && !turnOnHold()) {
        advance();
    } else {
        publish();
    }
}

bool CardRoundSession::seatNewcomer(const std::string& peer, const std::string& name) {
    const std::vector<std::int64_t> free = net_->freeSeats();
    // A peer that already has a seat is turned away, so one device cannot hold two.
    if (free.empty() || net_->seatOf(peer)) return false;
    seatGuest(free.front(), peer, name);
    return true;
}

bool CardRoundSession::seatReturningPeer(const std::string& peer, const std::string& name) {
    if (net_->seatOf(peer)) return false;
    const std::optional<std::int64_t> seat = net_->reclaimSeat(peer);
    if (!seat) return false;
    seatGuest(*seat, peer, name);
    return true;
}

void CardRoundSession::addWatcher(const std::string& peer) {
    net_->addWatcher(peer);
    // The new watcher gets a snapshot at once instead of waiting for the next move.
    publish();
}

void CardRoundSession::seatRequested(std::int64_t seat, const std::string& peer, const std::string& name) {
    seatGuest(seat, peer, name);
}

void CardRoundSession::seatsChanged() { emit seatIsBotChanged(); }

void CardRoundSession::seatGuest(std::int64_t seat, const std::string& peer, const std::string& requestedName) {
    const auto& table = net_->table();
    if (!table || seat < 0 || seat >= rules_.seats) return;
    // The host's own seat is never handed to a guest.
    if (static_cast<std::size_t>(seat) < table->kinds.size() && table->kinds[static_cast<std::size_t>(seat)].isLocal())
        return;
    const std::string name = seatNameFor(seat, requestedName);
    net_->seatGuest(seat, peer);
    // Names change only if the table really gave the peer this seat; otherwise the table stays as
    // it was.
    if (net_->seatOf(peer) != seat) return;
    std::vector<std::string> names = names_;
    names[static_cast<std::size_t>(seat)] = name;
    setNames(std::move(names));
    // The name is given to both lists: publish() sends names_, while autosave() files a hosted
    // table under the setup's names.
    net_->setSeatName(name, seat);
    // A guest who sits down on a seat that is to act takes over that turn: advance() cancels the
    // computer's waiting move and starts the remote clock.
    if (seat == turnSeat() && !dealOver() && !turnOnHold()) {
        advance();
    } else {
        publish();
    }
}

// ---- Guest ------------------------------------------------------------------

void CardRoundSession::mirrorRole(bool watching, std::vector<bool> bots) {
    // This has to run before mirrorTable() replaces the settlement. It keeps what the previous
    // snapshot showed, so mirrorTurn() can tell a round that was just settled from one that
    // already was.
    mirroredSettlement_ = settlement_.has_value();
    setAwaitingHost(false);
    setIsWatching(watching);
    setSeatIsBot(std::move(bots));
}

void CardRoundSession::mirrorTable(std::vector<std::string> names, std::vector<std::int64_t> scores,
                                   std::int64_t round, std::optional<std::vector<std::int64_t>> settlement,
                                   const std::optional<BannerInfo>& banner) {
    setNames(std::move(names));
    setScores(std::move(scores));
    // Round numbers go back only when a new match begins: its rounds count afresh.
    if (round < round_) lastCountedRound_ = 0;
    setRound(round);
    setSettlement(std::move(settlement));
    if (banner) {
        setBanner(banner->toGameBanner());
    } else if (banner_) {
        setBanner(std::nullopt);
    }
}

void CardRoundSession::mirrorTurn() {
    if (isHumanTurn()) {
        // The host sends snapshots during a turn too, for example when a banner clears. A running
        // clock is left alone, so they neither give the person fresh time nor repeat the turn
        // sound.
        if (!clock_->isRunning()) {
            play(SoundCue::turn);
            // The host's remote clock decides what happens when time runs out.
            setMoreTimeLeft(kMoreTimePerTurn);
            clock_->start(turnSeconds(), [] {});
        }
    } else {
        clock_->stop(false);
    }
    // A round counts once, and only for a player who saw it in play: a
    // round that was already settled when this guest sat down is not its.
    const std::optional<std::int64_t> winner = dealWinner();
    if (!mirroredSettlement_ && settlement_ && !settlement_->empty() && winner && !isWatching_ && sawRoundInPlay_ &&
        round_ != lastCountedRound_) {
        // When a snapshot without a settlement is followed by one with it, round 3 is counted and
        // noted here. Repeats of the settled snapshot fail the first test, and a settlement of
        // round 3 that disappears and returns fails the last one.
        lastCountedRound_ = round_;
        const bool won = seatZeroWon(*settlement_);
        if (won) setRoundsWon(roundsWon_ + 1);
        play(settledCue(won));
        haptic(won ? 3 : 4);
        reportRound(*settlement_);
        emit roundFinished(static_cast<int>(*winner));
    }
    // Once set, this stays set for the session. Spectating does not count, so someone who only
    // watched a round is not credited with its result.
    if (!settlement_ && !isWatching_) sawRoundInPlay_ = true;
    // While the deal runs, a new snapshot makes an earlier remark out of date; once the deal is
    // over the notice may stay.
    if (!dealOver()) setNotice(std::nullopt);
}

// ---- Property readers -------------------------------------------------------

QVariantMap CardRoundSession::cardMap(const Card& card) { return cardForViews(card); }

QVariantList CardRoundSession::cardList(const std::vector<Card>& cards) {
    QVariantList out;
    for (const Card& card : cards) out.append(cardMap(card));
    return out;
}

int CardRoundSession::winnerSeat() const {
    const std::optional<std::int64_t> winner = dealWinner();
    return winner ? static_cast<int>(*winner) : -1;
}

QStringList CardRoundSession::namesList() const {
    QStringList out;
    for (const std::string& name : names_) out.append(qs(name));
    return out;
}

QVariantList CardRoundSession::scoresList() const {
    QVariantList out;
    // The cast gives QVariant the same long long type on every platform, whichever type
    // std::int64_t is there.
    for (std::int64_t score : scores_) out.append(static_cast<qlonglong>(score));
    return out;
}

QVariantList CardRoundSession::settlementList() const {
    QVariantList out;
    if (settlement_) {
        for (std::int64_t change : *settlement_) out.append(static_cast<qlonglong>(change));
    }
    return out;
}

QVariantMap CardRoundSession::bannerMap() const {
    if (!banner_) return {};
    return bannerForViews(*banner_);
}

QString CardRoundSession::noticeText() const { return notice_ ? qs(*notice_) : QString(); }

QVariantList CardRoundSession::seatIsBotList() const {
    QVariantList out;
    // A host reads the flags live from the table core. Elsewhere the list is the mirrored one,
    // which only mirrorRole() fills, so a solo table answers with an empty list.
    const std::vector<bool> flags = isHost() ? net_->seatIsBotFlags() : seatIsBot_;
    for (bool flag : flags) out.append(flag);
    return out;
}

}  // namespace zv
