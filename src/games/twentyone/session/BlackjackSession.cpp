/*
 * Runs a Twenty-One table around the person in session seat 1, whether played alone, hosted,
 * joined as a guest or watched. Where the round is run locally, timed steps move stage_ along,
 * from dealRound through afterDeal, advance and dealerStep to settleRound, and publish sends each
 * remote player and watcher a snapshot. A guest runs none of these steps: it sends actions and
 * takes its state from applySnapshot. Chips leave the store when they are staked, staked_ keeps
 * their sum, and finishRound or refundSatOut pays back what is due.
 */
#include "games/twentyone/session/BlackjackSession.h"

#include "core/CardGames.h"
#include "core/Missions.h"
#include "core/Palette.h"
#include "core/SeededGenerator.h"
#include "games/twentyone/BlackjackAdvice.h"
#include "games/twentyone/BlackjackRoundView.h"
#include "games/twentyone/session/BlackjackReplayStore.h"
#include "net/wire/CardLobby.h"
#include "platform/Preferences.h"
#include "platform/base/Saturating.h"
#include "platform/base/Text.h"
#include "records/ReplayStore.h"
#include "stores/CardGameStore.h"
#include "stores/CasinoStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace zv {

using twentyone::BJAction;
using twentyone::BJResult;
using twentyone::BJSeat;
using twentyone::BlackjackAction;
using twentyone::BlackjackRound;
using twentyone::BlackjackSnapshot;
using Phase = twentyone::BlackjackRound::Phase;

namespace {

constexpr auto kSeatCount = static_cast<std::size_t>(twentyone::kSeats);
constexpr std::int64_t kOpeningBet = 25;
constexpr Rgba kWhite = Rgba::rgb(1.0, 1.0, 1.0);

QString qs(const std::string& text) { return QString::fromStdString(text); }

bool isBetweenRounds(BlackjackSession::Stage stage) {
    return stage == BlackjackSession::Stage::betting || stage == BlackjackSession::Stage::settled;
}

bool contains(const std::vector<BJAction>& actions, BJAction action) {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

// The seat's insurance answer is still open.
bool owesInsurance(const BlackjackRound& round, std::int64_t seat) {
    // A seat outside the round owes nothing. Otherwise an empty insurance field means no answer
    // yet, while a stored 0 counts as an answer.
    if (seat < 0 || static_cast<std::size_t>(seat) >= round.seats.size()) return false;
    return !round.seats[static_cast<std::size_t>(seat)].insurance.has_value();
}

// The seat's wager in the round; 0 for a seat that sat it out.
std::int64_t wagerOf(const BlackjackRound& round, std::int64_t seat) {
    if (seat < 0 || static_cast<std::size_t>(seat) >= round.wagers.size()) return 0;
    return round.wagers[static_cast<std::size_t>(seat)];
}

// With a cap of 25, 40 chips give 25, 10 chips give 10, and a negative balance gives 0.
std::int64_t minChipsAnd(std::int64_t chips, std::int64_t cap) { return std::max<std::int64_t>(0, std::min(chips, cap)); }

// The stores, clock and random source the table's part uses.
CardTableServices tableServices(const BlackjackServices& services) {
    CardTableServices out;
    out.settings = services.settings;
    out.cardGames = services.cardGames;
    out.progress = services.progress;
    out.replays = services.replays;
    out.scheduler = services.scheduler;
    out.random = services.random;
    return out;
}

}  // namespace

// Session seats put the person in the middle, while a table counts from the host: seat s maps to
// (s + 2) mod 3, so session seat 1 is table seat 0. A number outside 0 to 2 comes back unchanged,
// which lets the callers' range checks still refuse it.
std::int64_t BlackjackSession::tableSeatOfSessionSeat(std::int64_t seat) {
    switch (seat) {
        case 0: return 2;
        case 1: return 0;
        case 2: return 1;
        default: return seat;
    }
}

// The exact inverse, (t + 1) mod 3: table seat 2 gives session seat 0, which the function above
// maps back to 2. Both must change together, or snapshots would go to the wrong players.
std::int64_t BlackjackSession::sessionSeatOfTableSeat(std::int64_t seat) {
    switch (seat) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 0;
        default: return seat;
    }
}

// ---- Creation ---------------------------------------------------------------

BlackjackSession::BlackjackSession(Options options, BlackjackServices services, QObject* parent)
    : CardTableSession(tableServices(services), CardTableRole{std::move(options.table), std::move(options.port), {}},
                       parent),
      ownChips_(services.chips),
      sound_(std::move(services.sound)),
      haptic_(std::move(services.haptic)) {
    const bool guest = isGuest();
    const bool host = isHost();
    // The watch option has no effect for a guest or a host.
    const bool watched = options.watch && !guest && !host;
    names_.assign(kSeatCount, std::string());
    seatIsBot_ = {true, false, true};

    if (watched) {
        // A watched table plays on chips of its own, fresh each time.
        Preferences& domain =
            services.watchPreferences ? *services.watchPreferences : Preferences::named(QStringLiteral("watchstack"));
        // Cleared before the store is built on it, so that the store finds nothing left from an
        // earlier watched game.
        domain.clear();
        watchChips_ = std::make_unique<CasinoStore>(domain);
        chips_ = watchChips_.get();
    } else {
        chips_ = &ownChips();
    }

    if (host) {
        const std::vector<std::string>& tableNames = net_->table()->names;
        for (std::int64_t s = 0; s < kSeats; ++s) {
            const auto t = static_cast<std::size_t>(tableSeatOfSessionSeat(s));
            // Names come in table order and are stored in session order. A table with fewer names
            // than seats leaves the rest blank.
            names_[static_cast<std::size_t>(s)] = t < tableNames.size() ? tableNames[t] : "";
        }
    } else if (!guest) {
        names_ = freshNames(kSeatCount, 1, watched);
    }

    difficulty_ = settings().difficultyValue();

    static constexpr std::array<std::int64_t, 3> kLeft{25, 50, 100};
    static constexpr std::array<std::int64_t, 3> kRight{10, 25, 50};
    static constexpr std::array<std::int64_t, 2> kMiddle{25, 50};
    // The computer seats keep these stakes from round to round; at a watched table dealRound draws
    // new ones before each deal.
    botBets_[0] = kLeft[randomIndex(kLeft.size())];
    botBets_[2] = kRight[randomIndex(kRight.size())];
    if (watched) {
        botBets_[1] = kMiddle[randomIndex(kMiddle.size())];
        watch_ = new WatchPlay(this);
    }

    // Zero stands for "no seed chosen", so it is replaced by a random word, and the loop draws
    // again should the random source itself return 0.
    std::uint64_t seed = options.shoeSeed.value_or(0);
    while (seed == 0) seed = randomWord();
    shoe_ = twentyone::BJShoe(twentyone::kDecks, seed);
    bet_ = minChipsAnd(chips_->chips(), kOpeningBet);
    // Makes the computer seats ready with their stakes before the first bet. A guest skips this
    // because its flags come with the host's snapshots.
    if (!guest) refreshSeatKinds();
}

void BlackjackSession::seatRequested(std::int64_t tableSeat, const std::string& peer, const std::string& name) {
    seatGuest(tableSeat, peer, name);
}

CasinoStore& BlackjackSession::ownChips() const { return ownChips_ ? *ownChips_ : CasinoStore::shared(); }
std::uint64_t BlackjackSession::randomWord() const { return random()(); }
std::size_t BlackjackSession::randomIndex(std::size_t count) const {
    // An empty range gives 0 instead of a division by zero.
    return count == 0 ? 0 : static_cast<std::size_t>(randomWord() % count);
}
double BlackjackSession::randomUnit() const {
    // Dropping 11 of 64 bits leaves a whole number below 2 to the power 53, which a double holds
    // exactly; scaling it gives a value from 0 up to, but not including, 1.
    return static_cast<double>(randomWord() >> 11) * (1.0 / 9007199254740992.0);  // 53 bits
}

void BlackjackSession::play(SoundCue cue, float volume) const {
    if (sound_) {
        sound_(cue, volume);
    } else {
        SoundManager::shared().play(cue, volume);
    }
}

void BlackjackSession::haptic() const {
    if (!settings().hapticsOn()) return;
    if (haptic_) {
        haptic_();
    } else {
        SoundManager::shared().haptic(2);  // the level-change pattern
    }
}

// ---- Shared operations ------------------------------------------------------

void BlackjackSession::setNotice(std::optional<std::string> notice) {
    // An unchanged notice causes no refresh.
    if (notice == notice_) return;
    notice_ = std::move(notice);
    touch();
}

void BlackjackSession::showNotice(const QString& text) {
    setNotice(text.isEmpty() ? std::nullopt : std::optional<std::string>(text.toStdString()));
}

void BlackjackSession::setLine(std::string text) {
    // The older line's timer must go first, or it would wipe the new line early, after whatever
    // was left of the old one's time.
    lineTask_.cancel();
    dealerLine_ = std::move(text);
    touch();
    // The timer can fire after this session is gone. A QPointer becomes null when its QObject is
    // destroyed, and the callback tests that before it touches any member; the other timers here
    // use the same guard.
    QPointer<BlackjackSession> self(this);
    lineTask_ = scheduler().after(kLineSeconds, [self] {
        if (!self) return;
        self->dealerLine_.reset();
        self->touch();
    });
}

void BlackjackSession::showBanner(GameBanner banner) {
    // As with the dealer's line, a timer left from the previous banner would cut this one short.
    bannerTask_.cancel();
    banner_ = std::move(banner);
    touch();
    QPointer<BlackjackSession> self(this);
    bannerTask_ = scheduler().after(kBannerSeconds, [self] {
        if (!self) return;
        self->banner_.reset();
        self->touch();
    });
}

// Scales a step's delay to the chosen speed: 0.24 seconds becomes 0.336 on slow and 0.132 on fast.
// A watched game takes its scale from its own controls instead.
double BlackjackSession::paced(double base) const {
    if (watch_) return watch_->scaled(base);
    switch (settings().speedValue()) {
        case SettingsStore::Speed::slow: return base * 1.4;
        case SettingsStore::Speed::normal: return base;
        case SettingsStore::Speed::fast: return base * 0.55;
    }
    return base;
}

// Schedules the next step of the round. The step is skipped if the session has gone or stopped by
// then. Callers keep the result in task_, so that a later change of turn can cancel the pending
// step.
Task BlackjackSession::pause(double seconds, std::function<void(BlackjackSession&)> fn) {
    QPointer<BlackjackSession> self(this);
    std::function<void()> body = [self, fn = std::move(fn)] {
        if (self && !self->stopped_) fn(*self);
    };
    if (!watch_) return scheduler().after(seconds, std::move(body));
    // A paused watched game holds the step before its pause begins.
    auto token = std::make_shared<TaskState>();
    // The callback below holds the token weakly. If it is gone by the time the game resumes, lock
    // returns null and the step is not scheduled.
    std::weak_ptr<TaskState> weak = token;
    Scheduler& clock = scheduler();
    QPointer<WatchPlay> watch = watch_;
    whenUnpaused(clock, token, [watch] { return watch && watch->paused(); },
                 [&clock, weak, seconds, body = std::move(body)]() mutable {
                     if (auto live = weak.lock()) clock.schedule(live, seconds, std::move(body));
                 });
    // The wait for the game to resume and the delay after it share this token, so the caller has
    // one handle for both.
    return Task(std::move(token));
}

// Null when there is no table, as in solo play, or when the seat has no entry. The pointer looks
// into the table's own list, so use it at once and do not keep it across a change of seating.
const CardSeatKind* BlackjackSession::tableKind(std::int64_t sessionSeat) const {
    const auto& table = net_->table();
    if (!table) return nullptr;
    const std::int64_t t = tableSeatOfSessionSeat(sessionSeat);
    if (t < 0 || static_cast<std::size_t>(t) >= table->kinds.size()) return nullptr;
    return &table->kinds[static_cast<std::size_t>(t)];
}

std::optional<std::string> BlackjackSession::remotePeerOfSeat(std::int64_t sessionSeat) const {
    const CardSeatKind* kind = tableKind(sessionSeat);
    if (!kind || !kind->peer()) return std::nullopt;
    return *kind->peer();
}

// A clock setting of 20 gives a remote player 20 seconds. A setting below 1 falls back to the
// fixed bound, so that a silent player cannot hold up the table for good.
double BlackjackSession::remoteSeconds() const {
    const int setting = settings().soloClock();
    return setting >= 1 ? static_cast<double>(setting) : kRemoteBoundSeconds;
}

// ---- Start and stop ---------------------------------------------------------

void BlackjackSession::start() {
    // The card-table host and the table view both start a hosted table; a
    // guest's host runs the round.
    if (isGuest() || stopped_ || started_) return;
    // Set before anything else happens, so that the second of the two callers returns at the test
    // above.
    started_ = true;
    play(SoundCue::shuffle);
    if (watch_) {
        publish();
        if (!round_) scheduleDeal(kFirstWatchedDealSeconds);
        return;
    }
    setLine(zv::tr("Place your bet."));
    publish();
}

void BlackjackSession::stopping() {
    // These timers do not go through pause, which has its own test of stopped_, so they are
    // cancelled here.
    betTask_.cancel();
    insuranceTask_.cancel();
    lineTask_.cancel();
}

// ---- The person's stake -----------------------------------------------------

void BlackjackSession::addChips(qint64 amount) {
    if (!isBetweenRounds(stage_) || ready_[1] || isWatching_ || amount <= 0) return;
    // Takes the smallest of three limits: a bet of 90 plus 25 with 100 chips becomes 100, if the
    // cap allows it. The saturating sum keeps a huge amount from wrapping round to a negative
    // stake.
    const std::int64_t next = std::min({saturatingAdd(bet_, amount), static_cast<std::int64_t>(chips_->chips()), kBetCap});
    // The stake is already at its limit, so it stays as it is and the person gets a haptic signal
    // instead of the chip sound.
    if (next <= bet_) {
        haptic();
        return;
    }
    bet_ = next;
    play(SoundCue::chip);
    touch();
}

void BlackjackSession::clearBet() {
    if (!isBetweenRounds(stage_) || ready_[1] || isWatching_) return;
    bet_ = 0;
    touch();
}

void BlackjackSession::refillChips() {
    chips_->refill(CasinoStore::kRefillThreshold, true);
    // The old stake may have been held down by the low balance, so it starts again from the
    // opening bet.
    bet_ = minChipsAnd(chips_->chips(), kOpeningBet);
    touch();
    setLine(zv::tr("Here are some fresh chips."));
}

void BlackjackSession::placeBet() {
    if (!canDeal()) return;
    // The chips leave the balance now, before any round exists. If that fails, neither staked_ nor
    // the ready flag has changed.
    if (!chips_->spend(bet_)) return;
    // Added, not set: a stake the host never took is still on its way back.
    staked_ = saturatingAdd(staked_, bet_);
    setNotice(std::nullopt);
    // A guest marks itself ready without waiting for the host. That makes canDeal false, so a
    // second tap cannot stake twice; the next snapshot overwrites both fields with the host's
    // figures.
    if (isGuest()) {
        ready_[1] = true;
        bets_[1] = bet_;
        sendAction(BlackjackAction::makeReady(bet_));
        play(SoundCue::chip);
        touch();
        return;
    }
    // On a table without other people this deals at once, because checkBets then finds everyone
    // ready.
    setReady(1, bet_);
}

// ---- Queries ----------------------------------------------------------------

bool BlackjackSession::isPersonSeat(std::int64_t seat) const {
    if (watch_) return false;
    const std::int64_t t = tableSeatOfSessionSeat(seat);
    if (const auto& table = net_->table()) {
        if (t >= 0 && static_cast<std::size_t>(t) < table->kinds.size())
            return !table->kinds[static_cast<std::size_t>(t)].isBot();
    }
    // Without a table entry the one person sits at table seat 0, which is session seat 1.
    return t == 0;
}

const BJSeat* BlackjackSession::mySeat() const {
    // The result points into round_, so it must be fetched again after the round changes, as
    // applyAct does after apply.
    if (!round_ || round_->seats.size() < 2) return nullptr;
    return &round_->seats[1];
}

bool BlackjackSession::isMyTurn() const {
    // awaitingHost_ closes a guest's turn between sending an action and the next snapshot. Without
    // it a quick second tap could pay for and send another action on the old state.
    return !isWatching_ && !watch_ && !awaitingHost_ && stage_ == Stage::playing && round_ && round_->phase.is(Phase::Kind::playing) &&
           round_->phase.seat == 1;
}

std::vector<BJAction> BlackjackSession::myActions() const {
    if (!isMyTurn()) return {};
    return round_->legalActions(1, round_->phase.hand);
}

bool BlackjackSession::canDeal() const {
    return !isWatching_ && !watch_ && !seatQueued_ && isBetweenRounds(stage_) && !ready_[1] &&
           bet_ >= twentyone::kMinBet && bet_ <= chips_->chips();
}

bool BlackjackSession::canRefill() const {
    return !isWatching_ && !watch_ && chips_->chips() < CasinoStore::kRefillThreshold && isBetweenRounds(stage_) &&
           !ready_[1];
}

bool BlackjackSession::insuranceOffered() const {
    // insuranceAnswered_ matters on a guest: until the host's next snapshot the local round still
    // shows the seat as owing an answer.
    if (stage_ != Stage::insurance || isWatching_ || watch_ || insuranceAnswered_) return false;
    return !round_ || owesInsurance(*round_, 1);
}

bool BlackjackSession::waitingForOthers() const {
    return isBetweenRounds(stage_) && ready_[1] && !isWatching_ && !watch_;
}

std::int64_t BlackjackSession::cardsLeft() const {
    // A running round has its own shoe, which settleRound copies back to shoe_, so the round is
    // asked first. On a guest that shoe holds placeholders, but their number is the host's count.
    if (round_) return static_cast<std::int64_t>(round_->shoe.size());
    if (isGuest()) return shoeLeft_;
    return static_cast<std::int64_t>(shoe_.size());
}

// ---- Round flow -------------------------------------------------------------

void BlackjackSession::setReady(std::int64_t seat, std::int64_t stake) {
    // The stake itself is not checked here. placeBet has tested it through canDeal and paid it,
    // and receiveAction has passed it through isTableBet.
    if (!isBetweenRounds(stage_) || seat < 0 || seat >= kSeats) return;
    bets_[static_cast<std::size_t>(seat)] = stake;
    ready_[static_cast<std::size_t>(seat)] = true;
    touch();
    publish();
    checkBets();
}

void BlackjackSession::checkBets() {
    // Deals as soon as each seat held by a person is ready, and otherwise starts the countdown.
    // With two people, the first stake starts the clock and the second one deals before it runs
    // out.
    if (!isBetweenRounds(stage_) || isGuest()) return;
    bool everyone = true;
    for (std::int64_t s = 0; s < kSeats; ++s) {
        if (isPersonSeat(s) && !ready_[static_cast<std::size_t>(s)]) everyone = false;
    }
    if (everyone) {
        dealRound();
        return;
    }
    if (betTask_.token()) return;  // a running countdown is never restarted
    secondsLeft_ = static_cast<std::int64_t>(kCountdownSeconds);
    touch();
    publish();
    // The end is fixed as a point in time, so polls that come late do not lengthen the countdown.
    const double deadline = scheduler().now() + kCountdownSeconds;
    QPointer<BlackjackSession> self(this);
    betTask_ = scheduler().after(kCountdownPollSeconds, [self, deadline] {
        if (self) self->countdownTick(deadline, static_cast<std::int64_t>(kCountdownSeconds));
    });
}

void BlackjackSession::countdownTick(double deadline, std::int64_t shown) {
    if (stopped_) return;
    const double left = deadline - scheduler().now();
    // Rounds up, so 9.2 seconds left shows as 10. The small allowance keeps a rounding error such
    // as 9.0000000001 from showing as 10 instead of 9.
    const auto whole = static_cast<std::int64_t>(std::ceil(left - 1e-9));
    // Polls within the same second refresh and publish nothing. The value last shown travels from
    // tick to tick in the callback.
    if (whole != shown) {
        shown = whole;
        secondsLeft_ = std::max<std::int64_t>(0, whole);
        touch();
        publish();
    }
    if (left <= 1e-9) {
        // checkBets takes a task with a token for a running countdown, so the finished one is
        // replaced by an empty task; otherwise no later countdown would start.
        betTask_ = Task();
        secondsLeft_.reset();
        touch();
        dealRound();
        return;
    }
    QPointer<BlackjackSession> self(this);
    betTask_ = scheduler().after(kCountdownPollSeconds, [self, deadline, shown] {
        if (self) self->countdownTick(deadline, shown);
    });
}

void BlackjackSession::refreshSeatKinds() {
    // Works out again which seats the computer plays, and must follow each change of seating.
    // Computer seats become ready with their standing stake, while a person's flag and stake are
    // left alone, so callers reset those themselves. On a guest it does nothing.
    if (isGuest()) return;
    std::vector<bool> bots(kSeatCount);
    for (std::int64_t s = 0; s < kSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        bots[i] = watch_ != nullptr || !isPersonSeat(s);
        if (bots[i]) {
            ready_[i] = true;
            bets_[i] = botBets_[i];
        }
    }
    seatIsBot_ = std::move(bots);
    touch();
}

void BlackjackSession::dealRound() {
    if (isGuest() || stopped_) return;
    betTask_.cancel();
    // Emptied as well as cancelled, because checkBets looks for a token to decide whether a
    // countdown is running.
    betTask_ = Task();
    secondsLeft_.reset();
    if (watch_) {
        // 25 is listed twice, so it comes up in about two draws of five and each other stake in
        // about one.
        static constexpr std::array<std::int64_t, 5> kWatched{10, 25, 25, 50, 100};
        for (std::size_t s = 0; s < kSeatCount; ++s) {
            botBets_[s] = kWatched[randomIndex(kWatched.size())];
            bets_[s] = botBets_[s];
        }
    }
    // A person who is not ready plays for 0 and sits the round out. With a computer stake of 25, a
    // host ready with 50 and a guest who has not bet, the wagers are 25, 50 and 0.
    std::vector<std::int64_t> wagers(kSeatCount, 0);
    bool anyone = false;
    for (std::int64_t s = 0; s < kSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        if (watch_ || !isPersonSeat(s)) {
            wagers[i] = botBets_[i];
        } else {
            wagers[i] = ready_[i] ? bets_[i] : 0;
        }
        anyone = anyone || wagers[i] > 0;
    }
    // With no stake at all the stage stays between rounds, so bets can still be placed and a later
    // one can deal.
    if (!anyone) {
        touch();
        return;
    }
    // Refilled before the shoe is handed to the round, so the new cards count from this deal on.
    if (shoe_.needsRefill()) {
        shoe_.refill();
        play(SoundCue::shuffle);
        setLine(zv::tr("New shoe."));
    }
    results_.clear();
    resultsBySeat_.assign(kSeatCount, {});
    notice_.reset();
    roundNumber_ = saturatingAdd(roundNumber_, 1);
    // start lays out the whole deal in the model at once. The steps that follow just uncover it:
    // dealt_ grows along dealOrder for the screen, and no card is drawn by them.
    round_ = BlackjackRound::start(std::move(wagers), shoe_);
    stage_ = Stage::dealing;
    dealt_ = 0;
    // One dealer card counts as shown from the start; dealerStep turns over the second one later.
    dealerShown_ = 1;
    mood_ = Mood::calm;
    touch();
    publish();
    task_.cancel();
    // With nothing to uncover, dealStep would count a card that does not exist, so the flow goes
    // straight to afterDeal.
    if (round_->dealOrder.empty()) {
        task_ = pause(paced(0.3), [](BlackjackSession& s) { s.afterDeal(); });
    } else {
        task_ = pause(paced(0.24), [](BlackjackSession& s) { s.dealStep(); });
    }
}

void BlackjackSession::dealStep() {
    if (!round_ || stage_ != Stage::dealing) return;
    // Uncovers one card a call. For a deal of 8 cards the eighth call brings dealt_ to 8 and hands
    // over to afterDeal.
    dealt_ = saturatingAdd(dealt_, 1);
    play(SoundCue::deal, 0.6f);
    touch();
    if (isNetworked()) publish();
    if (dealt_ < static_cast<std::int64_t>(round_->dealOrder.size())) {
        task_ = pause(paced(0.24), [](BlackjackSession& s) { s.dealStep(); });
    } else {
        task_ = pause(paced(0.3), [](BlackjackSession& s) { s.afterDeal(); });
    }
}

void BlackjackSession::afterDeal() {
    if (!round_) return;
    if (!watch_) {
        const BJSeat* mine = mySeat();
        if (mine && !mine->hands.empty() && wagerOf(*round_, 1) > 0) {
            const twentyone::BJHand& first = mine->hands.front();
            // Two cards worth 21 in a hand that did not come from a split. The wager test before
            // it keeps a seat that sat out from being congratulated.
            if (first.cards.size() == 2 && !first.fromSplit && twentyone::handTotal(first.cards).total == 21) {
                showBanner(GameBanner::make(zv::tr("Blackjack!"), "sparkles", Palette::gold));
                play(SoundCue::win);
            }
        }
    }
    switch (round_->phase.kind) {
        case Phase::Kind::playing: advance(); return;
        // The deal itself can settle the round. The dealer's steps are then skipped, and
        // settleRound shows the dealer's cards all at once.
        case Phase::Kind::settled:
            stage_ = Stage::settled;
            settleRound();
            return;
        case Phase::Kind::insurance: offerInsurance(); return;
        case Phase::Kind::dealer: return;
    }
}

void BlackjackSession::offerInsurance() {
    stage_ = Stage::insurance;
    setLine(zv::tr("Insurance?"));
    for (std::int64_t s = 0; s < kSeats; ++s) {
        // The computer seats decline straight away, so that only people are waited for.
        if (!isPersonSeat(s) && owesInsurance(*round_, s)) round_->answerInsurance(s, false);
    }
    touch();
    publish();
    // Those answers can already close the question, for instance at a watched table, where no seat
    // belongs to a person.
    if (!round_->phase.is(Phase::Kind::insurance)) {
        peekForBlackjack();
        return;
    }
    const CardSeatKind* hostSeat = tableKind(1);
    // The person's own clock runs only if the middle seat is played on this device and still owes
    // an answer. When it ends, the answer is no.
    if (!watch_ && (!net_->table() || (hostSeat && hostSeat->isLocal())) && owesInsurance(*round_, 1)) {
        QPointer<BlackjackSession> self(this);
        clock_->start(std::nullopt, [self] {
            if (self) self->answerInsurance(false);
        });
    }
    startInsuranceTimer();
}

void BlackjackSession::startInsuranceTimer() {
    insuranceTask_.cancel();
    if (!isNetworked()) return;
    // With the turn clock off, the bound still ends the question.
    QPointer<BlackjackSession> self(this);
    // One time limit covers the whole table. Whoever has not answered by then declines, and the
    // round goes on; the test at the top drops a timer that fires after the stage has moved on.
    insuranceTask_ = scheduler().after(remoteSeconds(), [self] {
        if (!self || self->stopped_ || self->stage_ != Stage::insurance || !self->round_) return;
        for (std::int64_t s = 0; s < kSeats; ++s) {
            if (owesInsurance(*self->round_, s)) self->round_->answerInsurance(s, false);
        }
        self->peekForBlackjack();
    });
}

void BlackjackSession::peekForBlackjack() {
    if (!round_) return;
    // The model cannot leave the insurance phase with open answers, so any that remain are
    // declined here. Seats that have answered keep their choice.
    if (round_->phase.is(Phase::Kind::insurance)) {
        for (std::int64_t s = 0; s < kSeats; ++s) {
            if (owesInsurance(*round_, s)) round_->answerInsurance(s, false);
        }
    }
    insuranceTask_.cancel();
    clock_->stop(false);
    // A dealer's blackjack ends the round here, without playing turns or dealer steps; the stage
    // goes straight to settled.
    if (round_->phase.is(Phase::Kind::settled) && round_->dealerHasBlackjack()) {
        setLine(zv::tr("Dealer has blackjack."));
        mood_ = Mood::surprised;
        stage_ = Stage::settled;
        settleRound();
        return;
    }
    if (!round_->dealer.empty() && round_->dealer.front().rank == 14) setLine(zv::tr("No blackjack. Play on."));
    advance();
}

// Gives the turn to whoever acts next, judged by the round's phase. It runs after the deal, after
// insurance, after each applied action and when the player to act leaves. Both clocks and the
// pending step are stopped first, or the previous turn's timeout could act on the new one.
void BlackjackSession::advance() {
    clock_->stop(false);
    net_->remoteClock().stop(false);
    task_.cancel();
    if (!round_ || stopped_) return;
    const Phase phase = round_->phase;
    // The insurance phase moves on through its answers and its own timer, so nothing is scheduled
    // for it here.
    if (phase.is(Phase::Kind::insurance) || phase.is(Phase::Kind::dealer)) return;
    // The model has already played the dealer's hand by now. The stage becomes dealer so that
    // dealerStep can show those cards one by one before settleRound pays out.
    if (phase.is(Phase::Kind::settled)) {
        stage_ = Stage::dealer;
        touch();
        publish();
        task_ = pause(paced(0.5), [](BlackjackSession& s) { s.dealerStep(); });
        return;
    }
    stage_ = Stage::playing;
    touch();
    publish();
    const std::int64_t seat = phase.seat;
    bool local = seat == 1;
    // There are three ways to wait. A remote player is awaited through receiveAction under the
    // remote clock, the local person through humanAct under the person's clock, and a computer
    // seat moves by itself after a short pause. Without a table there is no kind, and seat 1
    // counts as local.
    if (const CardSeatKind* kind = tableKind(seat)) {
        if (kind->isRemote()) {
            remoteMoreTimeLeft_ = kMoreTimePerTurn;
            QPointer<BlackjackSession> self(this);
            net_->remoteClock().start(remoteSeconds(), [self] {
                if (self) self->standRemoteOnTimeout();
            });
            return;
        }
        local = kind->isLocal();
    }
    if (local && !watch_) {
        play(SoundCue::turn);
        moreTimeLeft_ = kMoreTimePerTurn;
        QPointer<BlackjackSession> self(this);
        clock_->start(std::nullopt, [self] {
            if (self) self->standOnTimeout();
        });
        return;
    }
    // Reached for computer seats, and for all seats of a watched game, where the middle one acts
    // after a shorter pause.
    task_ = pause(paced(seat == 1 ? 0.6 : 0.9), [](BlackjackSession& s) { s.botAct(); });
}

void BlackjackSession::dealerStep() {
    if (!round_ || stage_ != Stage::dealer) return;
    // The first call turns over the hole card and later calls add one drawn card each. A dealer
    // hand of four cards takes three calls, with dealerShown_ going 1, 2, 3, 4.
    if (dealerShown_ < 2) {
        play(SoundCue::flip);
        dealerShown_ = 2;
    } else {
        dealerShown_ = saturatingAdd(dealerShown_, 1);
        play(SoundCue::deal);
    }
    touch();
    publish();
    if (dealerShown_ < static_cast<std::int64_t>(round_->dealer.size())) {
        task_ = pause(paced(0.7), [](BlackjackSession& s) { s.dealerStep(); });
    } else {
        task_ = pause(paced(0.5), [](BlackjackSession& s) { s.narrateDealer(); });
    }
}

void BlackjackSession::narrateDealer() {
    if (!round_) return;
    const std::int64_t total = twentyone::handTotal(round_->dealer).total;
    if (total > 21) {
        setLine(zv::tr("Dealer busts."));
        mood_ = Mood::surprised;
    } else {
        setLine(fillIn(zv::tr("Dealer has %1."), {std::to_string(total)}));
    }
    // Set before settleRound, because snapshot includes results and nets only in the settled stage
    // and settleRound publishes.
    stage_ = Stage::settled;
    settleRound();
}

void BlackjackSession::settleRound() {
    if (!round_) return;
    clock_->stop(false);
    net_->remoteClock().stop(false);
    insuranceTask_.cancel();
    dealerShown_ = static_cast<std::int64_t>(round_->dealer.size());
    // Results are gathered before finishRound, which looks through results_ to tell a blackjack
    // from an ordinary win.
    for (std::int64_t s = 0; s < kSeats; ++s) resultsBySeat_[static_cast<std::size_t>(s)] = round_->results(s);
    results_ = resultsBySeat_[1];
    // A watched game plays no stake of the person's, so it pays nothing out and earns no progress.
    if (!watch_) finishRound(round_->seatNet(1));
    // Takes back the shoe as the round left it, so the next deal goes on from the cards that
    // remain.
    shoe_ = round_->shoe;
    recordRound(*round_);
    // The order counts from here: people become not ready, waiting guests take their seats, and
    // refreshSeatKinds then gives the remaining computer seats their stakes. Refreshing first
    // would miss the newcomers.
    for (std::int64_t s = 0; s < kSeats; ++s) ready_[static_cast<std::size_t>(s)] = !isPersonSeat(s);
    seatQueuedGuests();
    refreshSeatKinds();
    // After a loss the old stake may be more than is left: a bet of 50 with 30 chips becomes 30.
    if (bet_ > chips_->chips()) bet_ = std::max<std::int64_t>(0, chips_->chips());
    touch();
    publish();
    emit roundSettled(roundNumber_);
    // A watched table goes on by itself; the others wait for the next bets.
    if (watch_) scheduleDeal(kNextWatchedDealSeconds);
}

void BlackjackSession::scheduleDeal(double delay) {
    task_.cancel();
    task_ = pause(paced(delay), [](BlackjackSession& s) {
        // Tested again when the delay ends, since the person may have taken the seat in the
        // meantime.
        if (s.watch_) s.dealRound();
    });
}

// ---- Decisions --------------------------------------------------------------

std::optional<std::string> BlackjackSession::humanAct(BJAction action) {
    // Returns the text to show when the action is refused, and nothing when it was applied or sent
    // to the host.
    if (!isMyTurn()) return zv::tr("Not your turn.");
    const std::int64_t hand = round_->phase.hand;
    if (!contains(myActions(), action)) return zv::tr("That is not available now.");
    if (action == BJAction::doubleDown || action == BJAction::split) {
        const BJSeat& seat = *mySeat();
        // Doubling and splitting both cost as much again as the hand's bet, 25 more on a bet of
        // 25. The chips are taken before the action is applied or sent, so a short balance leaves
        // the round untouched.
        const std::int64_t extra =
            hand >= 0 && static_cast<std::size_t>(hand) < seat.hands.size() ? seat.hands[static_cast<std::size_t>(hand)].bet : 0;
        if (!chips_->spend(extra)) {
            std::string text = action == BJAction::doubleDown ? zv::tr("Not enough chips to double.")
                                                              : zv::tr("Not enough chips to split.");
            setNotice(text);
            haptic();
            return text;
        }
        staked_ = saturatingAdd(staked_, extra);
    }
    clock_->stop(true);
    setNotice(std::nullopt);
    if (isGuest()) {
        // A successful send closes the turn through isMyTurn until applySnapshot clears the flag.
        awaitingHost_ = sendAction(BlackjackAction::makeAct(action));
        play(action == BJAction::stand ? SoundCue::check : SoundCue::deal);
        touch();
        return std::nullopt;
    }
    applyAct(action, 1, hand);
    return std::nullopt;
}

void BlackjackSession::applyAct(BJAction action, std::int64_t seat, std::int64_t hand) {
    // The common path for the person, the computer, remote players and timeouts. An action that is
    // not legal for this hand is dropped without any change.
    if (!round_ || !contains(round_->legalActions(seat, hand), action)) return;
    round_->apply(action, seat, hand);
    switch (action) {
        case BJAction::stand: play(SoundCue::check); break;
        case BJAction::split: play(SoundCue::chips); break;
        case BJAction::surrender: play(SoundCue::fold); break;
        case BJAction::hit:
        case BJAction::doubleDown: play(SoundCue::deal); break;
    }
    if (seat == 1 && !watch_) {
        const BJSeat* mine = mySeat();
        // The hand is looked up again after apply, because the action may have changed the list of
        // hands.
        if (mine && hand >= 0 && static_cast<std::size_t>(hand) < mine->hands.size()) {
            const std::int64_t total = twentyone::handTotal(mine->hands[static_cast<std::size_t>(hand)].cards).total;
            if (total > 21) {
                showBanner(GameBanner::make(zv::tr("Bust"), "xmark.octagon.fill", Palette::bad));
                setLine(zv::tr("Too many."));
                mood_ = Mood::surprised;
            } else if (total == 21 && action != BJAction::split) {
                setLine(zv::tr("Twenty-one!"));
            }
        }
    }
    touch();
    // apply has already moved the phase on, so advance finds the same hand, the next one, another
    // seat or a settled round.
    advance();
}

void BlackjackSession::answerInsurance(bool take) {
    if (stage_ != Stage::insurance || isWatching_ || !round_ || !owesInsurance(*round_, 1) || insuranceAnswered_) return;
    clock_->stop(true);
    if (take) {
        const BJSeat& seat = *mySeat();
        // Half the first hand's bet in whole chips: 25 gives 12.
        const std::int64_t stake = seat.hands.empty() ? 0 : seat.hands.front().bet / 2;
        // The seat still owes its answer after this return, so the person can decline instead.
        if (!chips_->spend(stake)) {
            setNotice(zv::tr("Not enough chips for insurance."));
            return;
        }
        staked_ = saturatingAdd(staked_, stake);
        play(SoundCue::chip);
    }
    if (isGuest()) {
        sendAction(BlackjackAction::makeInsurance(take));
        // Blocks a second answer while the local round still shows the question as open. It is
        // cleared when a snapshot brings a new round number.
        insuranceAnswered_ = true;
        touch();
        return;
    }
    insuranceFor(1, take);
}

// One seat's answer on the table that runs the round.
void BlackjackSession::insuranceFor(std::int64_t seat, bool take) {
    round_->answerInsurance(seat, take);
    touch();
    publish();
    // While other seats still owe an answer the table just waits; the answer that moves the phase
    // on leads to the dealer's peek.
    if (!round_->phase.is(Phase::Kind::insurance)) {
        insuranceTask_.cancel();
        peekForBlackjack();
    }
}

void BlackjackSession::standOnTimeout() {
    if (!isMyTurn()) return;
    showBanner(GameBanner::make(zv::tr("Time's up · stand"), "clock.badge.exclamationmark", Palette::bad));
    // Goes to applyAct directly rather than through humanAct, so standing on a timeout needs
    // neither a chip payment nor a reply text.
    applyAct(BJAction::stand, 1, round_->phase.hand);
}

void BlackjackSession::standRemoteOnTimeout() {
    if (!round_ || !round_->phase.is(Phase::Kind::playing)) return;
    const CardSeatKind* kind = tableKind(round_->phase.seat);
    // The seat may have passed to the computer since the clock was started; botAct then plays it.
    if (!kind || !kind->isRemote()) return;
    applyAct(BJAction::stand, round_->phase.seat, round_->phase.hand);
}

void BlackjackSession::botAct() {
    if (!round_ || !round_->phase.is(Phase::Kind::playing)) return;
    const std::int64_t seat = round_->phase.seat;
    const std::int64_t hand = round_->phase.hand;
    // Only a seat the computer holds now.
    if (!watch_ && isPersonSeat(seat)) return;
    const std::vector<BJAction> legal = round_->legalActions(seat, hand);
    if (legal.empty() || round_->dealer.empty()) return;
    // This refers into round_, so it is read only before applyAct changes the hands.
    const twentyone::BJHand& cards = round_->seats[static_cast<std::size_t>(seat)].hands[static_cast<std::size_t>(hand)];
    BJAction action = twentyone::advice(cards, round_->dealer.front().rank, legal);
    // On easy, the computer turns a surrender into a hit, and a stand on 16 or less into a hit in
    // about three cases of ten. A stand on 17 is kept, and a watched game follows the advice
    // unchanged.
    if (difficulty_ == Difficulty::easy && !watch_) {
        if (action == BJAction::surrender) {
            action = BJAction::hit;
        } else if (action == BJAction::stand && twentyone::handTotal(cards.cards).total <= 16) {
            if (randomUnit() < 0.3 && contains(legal, BJAction::hit)) action = BJAction::hit;
        }
    }
    applyAct(action, seat, hand);
}

std::optional<BJAction> BlackjackSession::hint() const {
    // The advice is the same the computer seats use, without the changes made for easy opponents.
    // There is none outside the person's turn.
    if (!isMyTurn() || round_->dealer.empty()) return std::nullopt;
    const std::vector<BJAction> legal = myActions();
    const BJSeat& seat = *mySeat();
    const auto hand = static_cast<std::size_t>(round_->phase.hand);
    if (legal.empty() || hand >= seat.hands.size()) return std::nullopt;
    return twentyone::advice(seat.hands[hand], round_->dealer.front().rank, legal);
}

bool BlackjackSession::moreTime() {
    if (!clock_->isRunning()) return false;
    // A guest's clock is for display, so the host has to be asked to extend the real one. The
    // request is counted here, and both sides add kMoreTimeSeconds.
    if (isGuest()) {
        if (moreTimeLeft_ <= 0) return false;
        --moreTimeLeft_;
        sendAction(BlackjackAction::makeMoreTime());
    }
    clock_->extend(kMoreTimeSeconds);
    return true;
}

// ---- Results ----------------------------------------------------------------

void BlackjackSession::finishRound(std::int64_t net) {
    // Nothing staked and nothing won means the seat sat out, so the round earns no record,
    // experience or mission progress.
    if (staked_ <= 0 && net == 0) return;
    // A round never takes back more than was put on the table, whatever a
    // host's figures say.
    const std::int64_t payout = std::max<std::int64_t>(0, saturatingAdd(staked_, net));
    chips_->win(payout, net);
    // Cleared as soon as it is paid, so the next round's stakes count from 0 and the same chips
    // are not paid out again.
    staked_ = 0;
    if (net > 0) {
        mood_ = Mood::happy;
        const bool natural = std::any_of(results_.begin(), results_.end(), [](const BJResult& r) {
            return r.outcome == BJResult::Outcome::blackjack;
        });
        const std::string text = fillIn(natural ? zv::tr("Blackjack · +%1") : zv::tr("You win · +%1"), {std::to_string(net)});
        showBanner(GameBanner::make(text, "trophy.fill", Palette::gold));
        play(net >= kBigWin ? SoundCue::bigWin : SoundCue::win);
        haptic();
    } else if (net == 0) {
        showBanner(GameBanner::make(zv::tr("Push"), "equal.circle.fill", kWhite));
    } else {
        play(SoundCue::lose);
    }
    cardGames().recordGame(CardGameKind::blackjack, net > 0, net);
    ProgressStore& store = progress();
    store.rollMissions();
    store.addXP(net > 0 ? 10 : 3);
    store.advanceMission(MissionKind::playHands, 1);
    if (net > 0) store.advanceMission(MissionKind::winHands, 1);
    store.save();
    touch();
}

// A guest's stake that the host never took (the round was dealt before it
// arrived): it comes back, and the round does not count as played.
void BlackjackSession::refundSatOut() {
    if (staked_ <= 0) return;
    // The net is 0, so the chips come back without a banner, a recorded game or mission progress.
    chips_->win(staked_, 0);
    staked_ = 0;
    touch();
}

void BlackjackSession::recordRound(const BlackjackRound& round) {
    // A guest does not record, since its round is rebuilt from a view and its shoe is made of
    // placeholder cards.
    if (!wantsRecording_ || watch_ || isWatching_ || isGuest()) return;
    const double now = scheduler().now();
    // Created with the first recorded round, so a session that settles none leaves no log behind.
    if (!recorder_) recorder_.emplace(names_, now);
    recorder_->record(round, roundNumber_, names_, now);
    twentyone::saveBlackjack(replays(), recorder_->log());
}

// ---- Watched table ----------------------------------------------------------

void BlackjackSession::takeSeat() {
    if (!watch_) return;
    // The watched game's steps and timers are stopped before its state is reset; a late one would
    // otherwise act on the fresh table.
    task_.cancel();
    betTask_.cancel();
    betTask_ = Task();
    insuranceTask_.cancel();
    bannerTask_.cancel();
    clock_->stop(false);
    WatchPlay* old = watch_;
    // Cleared before refreshSeatKinds below, because isPersonSeat reports no person at all while
    // watch_ is set. deleteLater postpones the destruction until control returns to the event
    // loop, so code of that object still on the call stack can finish.
    watch_ = nullptr;
    old->deleteLater();
    // From here on stakes come from the person's own balance rather than the watched game's.
    chips_ = &ownChips();
    names_[1] = settings().displayName().toStdString();
    round_.reset();
    stage_ = Stage::betting;
    dealt_ = 0;
    dealerShown_ = 1;
    results_.clear();
    resultsBySeat_.assign(kSeatCount, {});
    banner_.reset();
    staked_ = 0;
    botBets_[1] = 0;
    // refreshSeatKinds sets the flags of computer seats only, so the true left over from watching
    // has to be cleared by hand, or the person could not bet.
    ready_[1] = false;
    bets_[1] = 0;
    secondsLeft_.reset();
    bet_ = minChipsAnd(chips_->chips(), kOpeningBet);
    refreshSeatKinds();
    mood_ = Mood::calm;
    setLine(zv::tr("Place your bet."));
    touch();
    publish();
}

// ---- Hosting ----------------------------------------------------------------

BlackjackSnapshot BlackjackSession::snapshot(std::optional<std::int64_t> seat, bool queued) const {
    // A watcher has no seat and gets the view for seat 1, for which the rotation changes nothing.
    const std::int64_t r = seat.value_or(1);
    const bool settled = stage_ == Stage::settled && round_.has_value();
    std::vector<std::vector<BJResult>> results(kSeatCount);
    std::vector<std::int64_t> nets(kSeatCount, 0);
    std::vector<std::int64_t> stakes(kSeatCount, 0);
    for (std::int64_t s = 0; s < kSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // The round can be settled in the model while the dealer's cards are still being shown, so
        // results and nets stay empty until the stage itself is settled.
        if (settled) {
            results[i] = round_->results(s);
            nets[i] = round_->seatNet(s);
        }
        // During a round a seat's stake is the sum over its hands, so a bet of 25 split into two
        // hands of 25 shows as 50. Before the deal it is the placed bet, or 0 for a seat that is
        // not ready.
        if (round_ && stage_ != Stage::betting && i < round_->seats.size()) {
            std::int64_t sum = 0;
            for (const twentyone::BJHand& hand : round_->seats[i].hands) sum = saturatingAdd(sum, hand.bet);
            stakes[i] = sum;
        } else {
            stakes[i] = ready_[i] ? bets_[i] : 0;
        }
    }
    BlackjackSnapshot out;
    if (round_) out.round = twentyone::guestView(*round_, r);
    out.stage = stage_;
    out.dealt = dealt_;
    out.dealerShown = dealerShown_;
    out.names = twentyone::rotatedForSeat(names_, r);
    out.bets = twentyone::rotatedForSeat(stakes, r);
    out.ready = twentyone::rotatedForSeat(ready_, r);
    out.bots = twentyone::rotatedForSeat(seatIsBot_, r);
    out.roundNumber = roundNumber_;
    out.results = twentyone::rotatedForSeat(results, r);
    out.nets = twentyone::rotatedForSeat(nets, r);
    out.shoeLeft = static_cast<std::int64_t>(round_ ? round_->shoe.size() : shoe_.size());
    out.secondsLeft = secondsLeft_;
    // Written for receivers without a seat only; a guest reads the missing key as not watching.
    if (!seat) out.watching = true;
    if (queued) out.queued = true;
    return out;
}

void BlackjackSession::publish() {
    const auto& table = net_->table();
    // Does nothing without a table to send to, so the flow above can call it on a solo table as
    // well.
    if (!table || !table->send || stopped_) return;
    for (std::size_t t = 0; t < table->kinds.size() && t < kSeatCount; ++t) {
        const std::string* peer = table->kinds[t].peer();
        // Seats without a peer have nobody to send to. The others each get a snapshot of their
        // own, turned to their seat.
        if (!peer) continue;
        const std::int64_t s = sessionSeatOfTableSeat(static_cast<std::int64_t>(t));
        if (std::optional<Bytes> bytes = twentyone::encodeSnapshot(snapshot(s, false))) table->send(*peer, *bytes);
    }
    // Held as a separate list, so that a send that changes the watchers cannot disturb the loop.
    const std::vector<std::string> watchers = net_->watchers();
    for (const std::string& peer : watchers) {
        // A waiting guest is told so, which sets seatQueued_ on its side and keeps it from betting
        // until it is seated.
        const bool queued =
            std::any_of(queue_.begin(), queue_.end(), [&peer](const QueueEntry& e) { return e.peer == peer; });
        if (std::optional<Bytes> bytes = twentyone::encodeSnapshot(snapshot(std::nullopt, queued)))
            table->send(peer, *bytes);
    }
}

void BlackjackSession::receiveAction(const std::string& peer, const Bytes& bytes) {
    if (!isHost() || stopped_) return;
    // The seat is found from the sender, since an action names none; a peer can therefore act for
    // its own seat only.
    const std::optional<std::int64_t> tableSeat = net_->seatOf(peer);
    if (!tableSeat || *tableSeat < 0 || *tableSeat >= kSeats) return;
    const std::optional<BlackjackAction> action = twentyone::decodeAction(bytes);
    if (!action) return;
    const std::int64_t seat = sessionSeatOfTableSeat(*tableSeat);
    // The session's own view of the table must agree that this peer plays the seat remotely.
    if (remotePeerOfSeat(seat) != peer) return;
    const auto i = static_cast<std::size_t>(seat);
    switch (action->type) {
        case BlackjackAction::Type::ready:
            // A second ready in the same betting time is ignored, so the first stake stands.
            if (isBetweenRounds(stage_) && !ready_[i] && twentyone::isTableBet(action->bet)) setReady(seat, action->bet);
            return;
        case BlackjackAction::Type::insurance:
            if (stage_ == Stage::insurance && round_ && owesInsurance(*round_, seat)) insuranceFor(seat, action->take);
            return;
        case BlackjackAction::Type::act: {
            // An act that arrives after the turn has passed to another seat, for instance after a
            // timeout, is dropped here.
            if (stage_ != Stage::playing || !round_ || !round_->phase.is(Phase::Kind::playing) ||
                round_->phase.seat != seat)
                return;
            // The message names no hand either, so it applies to the one the round is waiting for.
            const std::int64_t hand = round_->phase.hand;
            if (!contains(round_->legalActions(seat, hand), action->action)) return;
            net_->remoteClock().stop(false);
            applyAct(action->action, seat, hand);
            return;
        }
        case BlackjackAction::Type::moreTime: {
            // Only the seat to act, and once a turn.
            if (stage_ != Stage::playing || !round_ || !round_->phase.is(Phase::Kind::playing) ||
                round_->phase.seat != seat)
                return;
            grantRemoteMoreTime(kMoreTimeSeconds);
            return;
        }
    }
}

void BlackjackSession::peerLeft(const std::string& peer) {
    if (!isHost()) return;
    // Removed from the queue first, so that a guest who leaves while waiting is not seated when
    // the round ends.
    std::erase_if(queue_, [&peer](const QueueEntry& e) { return e.peer == peer; });
    const std::optional<std::int64_t> tableSeat = net_->peerLeft(peer);
    if (!tableSeat || *tableSeat < 0 || *tableSeat >= kSeats) {
        publish();
        return;
    }
    const std::int64_t seat = sessionSeatOfTableSeat(*tableSeat);
    const auto i = static_cast<std::size_t>(seat);
    // The computer takes over with its standing stake, which counts for the next deal; a running
    // round keeps the wagers it was started with.
    ready_[i] = true;
    bets_[i] = botBets_[i];
    refreshSeatKinds();
    switch (stage_) {
        case Stage::betting:
        case Stage::settled:
            // Everyone sees the computer take the seat at once.
            publish();
            // The player who left may have been the last one not ready, in which case this deals
            // at once.
            checkBets();
            return;
        case Stage::insurance:
            if (round_ && owesInsurance(*round_, seat)) {
                // The computer declines in the absent player's place, which may be the last answer
                // the table was waiting for.
                insuranceFor(seat, false);
            } else {
                publish();
            }
            return;
        case Stage::playing:
            if (round_ && round_->phase.is(Phase::Kind::playing) && round_->phase.seat == seat) {
                // advance looks up the seat again, finds it played by the computer, and stops the
                // remote clock before it schedules botAct.
                advance();
            } else {
                publish();
            }
            return;
        case Stage::dealing:
        case Stage::dealer: publish(); return;
    }
}

bool BlackjackSession::seatNewcomer(const std::string& peer, const std::string& name) {
    if (!isHost() || stopped_ || peer.empty()) return false;
    const bool queued = std::any_of(queue_.begin(), queue_.end(), [&peer](const QueueEntry& e) { return e.peer == peer; });
    if (net_->seatOf(peer) || queued) return false;
    const std::vector<std::int64_t> free = net_->freeSeats();
    const auto waiting = std::count_if(queue_.begin(), queue_.end(), [](const QueueEntry& e) { return !e.seat; });
    // Waiting guests without a fixed seat each have a claim on one free seat: with 2 free and 2
    // waiting there is no room, with 1 waiting there is one place.
    if (static_cast<std::int64_t>(free.size()) - static_cast<std::int64_t>(waiting) <= 0) return false;
    if (isBetweenRounds(stage_)) {
        seatGuest(free.front(), peer, name);
        // seatGuest returns nothing, so success is read from whether the peer now holds a seat.
        return net_->seatOf(peer).has_value();
    }
    // During a round the newcomer waits without a fixed seat and watches meanwhile;
    // seatQueuedGuests picks a seat when the round settles.
    queue_.push_back({peer, name, std::nullopt});
    net_->addWatcher(peer);
    publish();
    return true;
}

bool BlackjackSession::seatReturningPeer(const std::string& peer, const std::string& name) {
    if (!isHost() || stopped_ || peer.empty()) return false;
    const bool queued = std::any_of(queue_.begin(), queue_.end(), [&peer](const QueueEntry& e) { return e.peer == peer; });
    if (net_->seatOf(peer) || queued) return false;
    // By the peer's identity only: a namesake gets nothing.
    const std::optional<std::int64_t> seat = net_->reclaimSeat(peer);
    if (!seat) return false;
    // During a round this queues the peer for that very seat instead of seating it.
    seatGuest(*seat, peer, name);
    return true;
}

void BlackjackSession::addWatcher(const std::string& peer) {
    if (!isHost() || stopped_) return;
    net_->addWatcher(peer);
    publish();
}

bool BlackjackSession::seatName(std::int64_t tableSeat, const std::string& peer, const std::string& name) {
    const std::int64_t seat = sessionSeatOfTableSeat(tableSeat);
    const std::string unique = seatNameFor(seat, name);
    net_->seatGuest(tableSeat, peer);
    // The seating can be refused. The name, stake and ready flag are changed only after it has
    // worked.
    if (net_->seatOf(peer) != tableSeat) return false;
    const auto i = static_cast<std::size_t>(seat);
    names_[i] = unique;
    net_->setSeatName(unique, tableSeat);
    // The seat may still carry the computer's ready flag and stake, which must not be played for
    // the newcomer.
    ready_[i] = false;
    bets_[i] = 0;
    return true;
}

void BlackjackSession::seatGuest(std::int64_t tableSeat, const std::string& peer, const std::string& name) {
    if (!net_->table() || tableSeat < 0 || tableSeat >= kSeats || peer.empty() || stopped_) return;
    // The seat played on this device cannot be given to a guest.
    if (const CardSeatKind* kind = tableKind(sessionSeatOfTableSeat(tableSeat)); kind && kind->isLocal()) return;
    if (isBetweenRounds(stage_)) {
        if (!seatName(tableSeat, peer, name)) return;
        refreshSeatKinds();
        touch();
        publish();
        return;
    }
    if (net_->seatOf(peer)) return;
    // A peer is queued once, however often it asks; its first entry keeps its place and seat.
    if (std::none_of(queue_.begin(), queue_.end(), [&peer](const QueueEntry& e) { return e.peer == peer; }))
        queue_.push_back({peer, name, tableSeat});
    net_->addWatcher(peer);
    publish();
}

void BlackjackSession::seatQueuedGuests() {
    std::vector<QueueEntry> waiting;
    for (QueueEntry& entry : queue_) {
        std::optional<std::int64_t> seat = entry.seat;
        // Without a fixed seat the guest gets the first one free now. The list is asked for anew
        // for each entry, since the guest before may just have taken a seat. Those left over wait
        // for the next round's end.
        if (!seat) {
            const std::vector<std::int64_t> free = net_->freeSeats();
            if (!free.empty()) seat = free.front();
        }
        if (!seat) {
            waiting.push_back(std::move(entry));
            continue;
        }
        seatName(*seat, entry.peer, entry.name);
    }
    queue_ = std::move(waiting);
}

bool BlackjackSession::sendAction(const BlackjackAction& action) { return sendToHost(twentyone::encodeAction(action)); }

// ---- Guest ------------------------------------------------------------------

void BlackjackSession::applySnapshot(const Bytes& bytes) {
    if (!isGuest() || stopped_) return;
    std::optional<BlackjackSnapshot> snap = twentyone::decodeSnapshot(bytes);
    // An unreadable snapshot is dropped whole, and the table stays as the last good one left it.
    if (!snap) return;
    // Kept for comparison: snapshots repeat often within a stage, and the stage sounds, spoken
    // lines and payout below must follow a change rather than each message.
    const Stage oldStage = stage_;
    const std::int64_t oldRound = roundNumber_;
    // Any snapshot counts as the host's reply, so the turn opens again if the round still waits
    // for this seat.
    awaitingHost_ = false;
    isWatching_ = snap->watching.value_or(false);
    seatQueued_ = snap->queued.value_or(false);
    names_ = std::move(snap->names);
    seatIsBot_ = std::move(snap->bots);
    bets_ = std::move(snap->bets);
    ready_ = std::move(snap->ready);
    secondsLeft_ = snap->secondsLeft;
    shoeLeft_ = snap->shoeLeft;
    dealt_ = snap->dealt;
    dealerShown_ = snap->dealerShown;
    roundNumber_ = snap->roundNumber;
    if (snap->round) {
        round_ = twentyone::roundFromView(*snap->round);
    } else {
        round_.reset();
    }
    stage_ = snap->stage;
    resultsBySeat_ = std::move(snap->results);
    results_ = resultsBySeat_.size() >= 2 ? resultsBySeat_[1] : std::vector<BJResult>{};
    // A new round number clears what belonged to the previous round; otherwise the answered flag
    // would hide the next insurance question.
    if (roundNumber_ != oldRound) {
        notice_.reset();
        insuranceAnswered_ = false;
    }
    if (stage_ != oldStage) {
        if (stage_ == Stage::dealing) play(SoundCue::deal, 0.6f);
        if (stage_ == Stage::insurance) setLine(zv::tr("Insurance?"));
        if (stage_ == Stage::playing && !isWatching_) play(SoundCue::turn);
    }
    // The display clock: the host's own clock decides when time is up.
    if (isMyTurn()) {
        // Further snapshots in the same turn find the clock running and leave it alone, so it does
        // not start over. Its callback is empty, so running out changes nothing here.
        if (!clock_->isRunning()) {
            play(SoundCue::turn);
            moreTimeLeft_ = kMoreTimePerTurn;
            clock_->start(std::nullopt, [] {});
        }
    } else {
        clock_->stop(false);
    }
    if (stage_ == Stage::insurance && oldStage != Stage::insurance && !isWatching_ && round_ &&
        owesInsurance(*round_, 1) && !clock_->isRunning())
        clock_->start(std::nullopt, [] {});
    if (stage_ == Stage::settled && oldStage != Stage::settled && round_) {
        const std::int64_t total = twentyone::handTotal(round_->dealer).total;
        if (total <= 21) {
            setLine(fillIn(zv::tr("Dealer has %1."), {std::to_string(total)}));
        } else {
            setLine(zv::tr("Dealer busts."));
            mood_ = Mood::surprised;
        }
        // settledRound_ lets each round number pay out once, even if the settled stage is entered
        // again for it. A watcher has no stake to settle.
        if (!isWatching_ && settledRound_ != roundNumber_ && snap->nets.size() >= 2) {
            settledRound_ = roundNumber_;
            // A wager of 0 means the round was dealt before the stake reached the host, so the
            // chips go back. Otherwise nets[1] is this guest's result, because the list is already
            // turned to put the receiver in the middle.
            if (wagerOf(*round_, 1) <= 0) {
                refundSatOut();
            } else if (staked_ > 0) {
                finishRound(snap->nets[1]);
            }
            emit roundSettled(roundNumber_);
        }
    }
    if (isBetweenRounds(stage_)) clock_->stop(false);
    touch();
}

// ---- Property readers -------------------------------------------------------

QString BlackjackSession::stageName() const { return qs(std::string(twentyone::stageText(stage_))); }

QStringList BlackjackSession::namesList() const {
    QStringList out;
    for (const std::string& name : names_) out.append(qs(name));
    return out;
}

QVariantList BlackjackSession::betsList() const {
    QVariantList out;
    // The cast gives QVariant a type it can be built from directly; std::int64_t is a plain long
    // on some platforms, for which it has no constructor.
    for (std::int64_t b : bets_) out.append(static_cast<qlonglong>(b));
    return out;
}

QVariantList BlackjackSession::readyList() const {
    QVariantList out;
    for (bool flag : ready_) out.append(flag);
    return out;
}

QVariantList BlackjackSession::seatIsBotList() const {
    QVariantList out;
    for (bool flag : seatIsBot_) out.append(flag);
    return out;
}

QVariantMap BlackjackSession::bannerMap() const {
    // An empty map stands for no banner.
    if (!banner_) return {};
    return QVariantMap{{QStringLiteral("id"), qs(banner_->id)},
                       {QStringLiteral("text"), qs(banner_->text)},
                       {QStringLiteral("icon"), qs(banner_->icon)},
                       {QStringLiteral("tint"), qs(std::string(rawValue(BannerInfo::fromGameBanner(*banner_).tint)))}};
}

QString BlackjackSession::dealerLineText() const { return dealerLine_ ? qs(*dealerLine_) : QString(); }

QString BlackjackSession::dealerMoodText() const {
    switch (mood_) {
        case Mood::calm: return QStringLiteral("calm");
        case Mood::surprised: return QStringLiteral("surprised");
        case Mood::happy: return QStringLiteral("happy");
    }
    // Returned for a value outside the enumerators, so the text is one of the three in any case.
    return QStringLiteral("calm");
}

// No notice reads as an empty text, and showNotice turns an empty text back into none.
QString BlackjackSession::noticeText() const { return notice_ ? qs(*notice_) : QString(); }

}  // namespace zv
