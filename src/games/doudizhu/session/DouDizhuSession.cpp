#include "games/doudizhu/session/DouDizhuSession.h"

#include "core/CardGames.h"
#include "core/Palette.h"
#include "core/SeatRotation.h"
#include "core/SeededGenerator.h"
#include "games/doudizhu/DouDizhuBot.h"
#include "games/doudizhu/DouDizhuChoice.h"
#include "games/doudizhu/session/DouDizhuReplayStore.h"
#include "net/CardSessionSupport.h"
#include "platform/base/Saturating.h"
#include "platform/base/Text.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/SoundManager.h"

#include <algorithm>
#include <unordered_set>

namespace zv {

using doudizhu::Combo;
using doudizhu::DouDizhuAction;
using doudizhu::DouDizhuGame;
using doudizhu::DouDizhuSnapshot;
using doudizhu::Kind;
using doudizhu::Phase;
using doudizhu::PlayError;

namespace {

constexpr std::size_t kSeatCount = static_cast<std::size_t>(doudizhu::kSeats);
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
        case PlayError::notInHand: break;
    }
    return zv::tr("That play is not available.");
}

QVariantList cardList(const std::vector<Card>& cards) {
    QVariantList out;
    for (const Card& card : cards) out.append(DouDizhuSession::cardMap(card));
    return out;
}

std::vector<std::int64_t> settlementOf(const DouDizhuGame& game) {
    const doudizhu::PerSeat<std::int64_t> change = game.settlement();
    return {change.begin(), change.end()};
}

bool isAllowedBid(const DouDizhuGame& game, std::int64_t amount) {
    const std::vector<std::int64_t> allowed = game.allowedBids();
    return std::find(allowed.begin(), allowed.end(), amount) != allowed.end();
}

GameBanner timeUpBanner() { return GameBanner::make(zv::tr("Time's up"), kTimeUpIcon, Palette::bad); }

}  // namespace

const std::array<const char*, 12>& DouDizhuSession::botNamePool() {
    static const std::array<const char*, 12> pool{"Mei",  "Hao",   "Lin", "Jun",  "Tao",  "Yuki",
                                                  "Ravi", "Sofia", "Kai", "Nora", "Ming", "Zoe"};
    return pool;
}

// ---- Creation ---------------------------------------------------------------

DouDizhuSession::DouDizhuSession(Options options, DouDizhuServices services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      scheduler_(services_.scheduler ? services_.scheduler : &Scheduler::shared()) {
    clock_ = std::make_unique<TurnClock>(*scheduler_, [this] { return settings().soloClock(); });
    wantsRecording_ = settings().recordGames();
    const bool guest = options.port != nullptr;
    if (options.table) {
        names_ = options.table->names;
    } else if (guest) {
        names_.assign(kSeatCount, std::string());
    } else {
        std::vector<std::string> pool(botNamePool().begin(), botNamePool().end());
        shuffleSystem(pool, random());
        if (options.watch) {
            names_.assign(pool.begin(), pool.begin() + 3);
        } else {
            names_ = {settings().displayName().toStdString(), pool[0], pool[1]};
        }
    }
    names_.resize(kSeatCount);
    net_ = std::make_unique<CardTableCore>(std::move(options.table), std::move(options.port), *scheduler_);
    difficulty_ = options.difficulty.value_or(settings().difficultyValue());
    autopilot_ = options.watch;
    if (options.watch) watch_ = new WatchPlay(this);
    // The first deal; a guest deals nothing, it shows the host's. The
    // recorder first looks at the table when it starts, so a table that is
    // restored instead never logs this discarded deal.
    if (!guest) {
        firstBidder_ = static_cast<std::int64_t>(systemBelow(kSeatCount, random()));
        game_ = freshDeal(firstBidder_);
    }
    wireTableCore();
}

DouDizhuSession::~DouDizhuSession() {
    // Nothing of ours may run once we are gone: the core's callbacks hold us
    // weakly, the tasks die with their handles.
    if (net_) {
        net_->onChange = nullptr;
        net_->desk().perform = nullptr;
    }
}

void DouDizhuSession::wireTableCore() {
    QPointer<DouDizhuSession> self(this);
    net_->desk().perform = [self](const SeatDesk::Request& request) {
        if (!self || request.requester == kLocalRequester) return;
        self->seatGuest(request.seat, request.requester, request.requesterName);
    };
    net_->onChange = [self] {
        if (!self) return;
        emit self->seatIsBotChanged();
        if (self->tableChanged) self->tableChanged();
    };
}

SettingsStore& DouDizhuSession::settings() const {
    return services_.settings ? *services_.settings : SettingsStore::shared();
}
CardGameStore& DouDizhuSession::cardGames() const {
    return services_.cardGames ? *services_.cardGames : CardGameStore::shared();
}
ProgressStore& DouDizhuSession::progress() const {
    return services_.progress ? *services_.progress : ProgressStore::shared();
}
SavedGames& DouDizhuSession::savedGames() const {
    return services_.savedGames ? *services_.savedGames : SavedGames::shared();
}
ReplayStore& DouDizhuSession::replays() const {
    return services_.replays ? *services_.replays : ReplayStore::shared();
}
RandomSource DouDizhuSession::random() const {
    return services_.random ? services_.random : systemRandomSource();
}

DouDizhuGame DouDizhuSession::freshDeal(std::int64_t firstBidder) const {
    if (services_.deck) {
        const std::vector<Card> stacked = services_.deck();
        if (auto dealt = DouDizhuGame::deal(stacked, firstBidder)) return std::move(*dealt);
    }
    std::vector<Card> deck = doudizhu::fullDeck();
    shuffleSystem(deck, random());
    return DouDizhuGame::deal(deck, firstBidder).value_or(DouDizhuGame{});
}

void DouDizhuSession::play(SoundCue cue) const {
    if (services_.sound) {
        services_.sound(cue);
    } else {
        SoundManager::shared().play(cue);
    }
}

void DouDizhuSession::haptic(int kind) const {
    if (services_.haptic) {
        services_.haptic(kind);
    } else {
        SoundManager::shared().haptic(kind);
    }
}

// ---- Published fields -------------------------------------------------------

void DouDizhuSession::setGame(DouDizhuGame game) {
    game_ = std::move(game);
    emit gameChanged();
    recordState();
}

void DouDizhuSession::setNames(std::vector<std::string> names) {
    names.resize(kSeatCount);
    if (names == names_) return;
    names_ = std::move(names);
    emit namesChanged();
}

void DouDizhuSession::setScores(std::vector<std::int64_t> scores) {
    if (scores == scores_) return;
    scores_ = std::move(scores);
    emit scoresChanged();
}

void DouDizhuSession::setRound(std::int64_t round) {
    if (round == round_) return;
    round_ = round;
    emit roundChanged();
}

void DouDizhuSession::setSettlement(std::optional<std::vector<std::int64_t>> settlement) {
    if (settlement == settlement_) return;
    settlement_ = std::move(settlement);
    emit settlementChanged();
}

void DouDizhuSession::setRoundsWon(std::int64_t won) {
    if (won == roundsWon_) return;
    roundsWon_ = won;
    emit roundsWonChanged();
}

void DouDizhuSession::setNotice(std::optional<std::string> notice) {
    if (notice == notice_) return;
    notice_ = std::move(notice);
    emit noticeChanged();
}

void DouDizhuSession::setBanner(std::optional<GameBanner> banner) {
    if (banner == banner_) return;
    banner_ = std::move(banner);
    emit bannerChanged();
}

void DouDizhuSession::setAwaitingHost(bool waiting) {
    if (waiting == awaitingHost_) return;
    awaitingHost_ = waiting;
    emit awaitingHostChanged();
    emit gameChanged();  // isHumanTurn follows it
}

void DouDizhuSession::setMoreTimeLeft(int left) {
    const bool offered = moreTimeOffered();
    moreTimeLeft_ = left;
    if (moreTimeOffered() != offered) emit moreTimeOfferedChanged();
}

void DouDizhuSession::setIsWatching(bool watching) {
    if (watching == isWatching_) return;
    isWatching_ = watching;
    emit isWatchingChanged();
    emit roleChanged();
    emit gameChanged();  // the hand shown follows it
}

void DouDizhuSession::setSeatIsBot(std::vector<bool> flags) {
    if (flags == seatIsBot_) return;
    seatIsBot_ = std::move(flags);
    emit seatIsBotChanged();
}

void DouDizhuSession::clearNotice() { setNotice(std::nullopt); }

// ---- Start and stop ---------------------------------------------------------

void DouDizhuSession::start() {
    // The card-table host and the table view both start the table; only the
    // first call does anything, so a resumed round cannot be settled twice.
    if (started_ || stopped_) return;
    started_ = true;
    play(SoundCue::shuffle);
    recordState();
    if (resumedFinished_) {
        resumedFinished_ = false;
        // A void deal was waiting for its new deal when it was saved: that
        // deal comes now (same round, same first bidder). A settled round
        // stays on its result until the next round is asked for.
        if (game_.needsRedeal) {
            startRound();
        } else {
            publish();
        }
    } else {
        advance();
    }
}

void DouDizhuSession::stop() {
    if (stopped_) return;
    stopped_ = true;
    storeReplay();
    task_.cancel();
    nextTask_.cancel();
    bannerTask_.cancel();
    clock_->stop(false);
    net_->shutdown();
    if (isGuest()) {
        if (const auto& port = net_->port(); port && port->leave) port->leave();
    }
}

// ---- The turn engine --------------------------------------------------------

std::optional<CardSeatKind> DouDizhuSession::seatKind(std::int64_t seat) const {
    const auto& table = net_->table();
    if (!table) return seat == 0 ? CardSeatKind::local() : CardSeatKind::bot();
    if (seat < 0 || static_cast<std::size_t>(seat) >= table->kinds.size()) return std::nullopt;
    return table->kinds[static_cast<std::size_t>(seat)];
}

bool DouDizhuSession::seatIsRemote(std::int64_t seat) const {
    const std::optional<CardSeatKind> kind = seatKind(seat);
    return kind && kind->isRemote();
}

void DouDizhuSession::advance() {
    if (isGuest() || stopped_) return;
    task_.cancel();
    clock_->stop(false);
    net_->remoteClock().stop(false);
    publish();
    if (game_.phase == Phase::finished) {
        // A void deal was handled by finishBidding, which waits to deal again.
        if (game_.winner) finishRound();
        return;
    }
    const std::optional<CardSeatKind> kind = seatKind(game_.turn);
    if (kind && kind->isRemote()) {
        remoteMoreTimeLeft_ = kMoreTimePerTurn;
        QPointer<DouDizhuSession> self(this);
        net_->remoteClock().start(static_cast<double>(settings().soloClock()), [self] {
            if (self) self->remoteClockExpired();
        });
        return;
    }
    if (kind && kind->isLocal() && !autopilot_) {
        play(SoundCue::turn);
        setMoreTimeLeft(kMoreTimePerTurn);
        QPointer<DouDizhuSession> self(this);
        clock_->start(std::nullopt, [self] {
            if (self) self->humanClockExpired();
        });
        return;
    }
    scheduleComputerMove();
}

double DouDizhuSession::thinkSeconds() const {
    double seconds = 0.85;
    switch (settings().speedValue()) {
        case SettingsStore::Speed::slow: seconds = 1.5; break;
        case SettingsStore::Speed::normal: seconds = 0.85; break;
        case SettingsStore::Speed::fast: seconds = 0.3; break;
    }
    if (watch_) seconds = watch_->scaled(seconds);
    return seconds;
}

void DouDizhuSession::scheduleComputerMove() {
    const double seconds = thinkSeconds();
    QPointer<DouDizhuSession> self(this);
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

void DouDizhuSession::botMove() {
    if (game_.phase == Phase::finished || stopped_) return;
    const std::int64_t seat = game_.turn;
    // Only a seat the computer holds now: a guest may have taken it, or the
    // person may have taken over the table, since the move was scheduled.
    const std::optional<CardSeatKind> kind = seatKind(seat);
    if (!kind || kind->isRemote()) return;
    if (kind->isLocal() && !autopilot_) return;
    const Difficulty strength = seat == 0 ? Difficulty::hard : difficulty_;
    if (game_.phase == Phase::bidding) {
        applyBid(computerBid(strength));
        play(SoundCue::chip);
        finishBidding();
        return;
    }
    const std::optional<Combo> choice = computerChoice(strength);
    if (choice && apply(choice->cards)) return;
    forceMove();
}

std::int64_t DouDizhuSession::computerBid(Difficulty strength) const {
    const std::int64_t bid =
        services_.bid ? services_.bid(game_, strength) : doudizhu::botBid(game_, strength, random());
    return isAllowedBid(game_, bid) ? bid : 0;
}

std::optional<Combo> DouDizhuSession::computerChoice(Difficulty strength) const {
    if (services_.choose) return services_.choose(game_, strength);
    return doudizhu::suggestPlay(game_, strength, random());
}

void DouDizhuSession::applyBid(std::int64_t amount) {
    DouDizhuGame next = game_;
    next.bid(amount);
    setGame(std::move(next));
}

bool DouDizhuSession::applyPass() {
    DouDizhuGame next = game_;
    if (!next.pass()) return false;
    setGame(std::move(next));
    play(SoundCue::check);
    advance();
    return true;
}

void DouDizhuSession::forceMove() {
    if (game_.phase == Phase::playing && game_.lead && applyPass()) return;
    if (game_.phase == Phase::playing) {
        const auto& hand = game_.hands[static_cast<std::size_t>(game_.turn)];
        for (const Combo& candidate : doudizhu::legalPlays(hand, game_.lead)) {
            if (apply(candidate.cards)) return;
        }
        if (!hand.empty() && apply({hand.front()})) return;
    }
    advance();
}

void DouDizhuSession::autoActOnTimeout() {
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
    const std::optional<Combo> choice = computerChoice(Difficulty::hard);
    if (choice && apply(choice->cards)) return;
    forceMove();
}

bool DouDizhuSession::isHumanTurn() const {
    return game_.phase != Phase::finished && game_.turn == 0 && !autopilot_ && !awaitingHost_ && !isWatching_ &&
           !stopped_;
}

bool DouDizhuSession::isRoundOver() const { return game_.phase == Phase::finished && !game_.needsRedeal; }

// ---- Bids, plays and passes -------------------------------------------------

void DouDizhuSession::finishBidding() {
    if (game_.needsRedeal) {
        showBanner(std::nullopt, [](std::int64_t) {
            return GameBanner::make(zv::tr("Nobody bid. New deal."), "arrow.triangle.2.circlepath", kWhite);
        });
        task_.cancel();
        QPointer<DouDizhuSession> self(this);
        task_ = scheduler().after(kRedealSeconds, [self] {
            if (self) self->startRound();
        });
        return;
    }
    if (game_.phase == Phase::playing && game_.landlord) {
        const std::int64_t landlord = *game_.landlord;
        const std::string name = names_[static_cast<std::size_t>(landlord)];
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
    DouDizhuGame next = game_;
    const doudizhu::PlayResult result = next.play(cards);
    const Combo* combo = std::get_if<Combo>(&result);
    if (!combo) return false;
    const Kind kind = combo->kind;
    setGame(std::move(next));
    play(SoundCue::deal);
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

bool DouDizhuSession::sendAction(const DouDizhuAction& action) {
    const auto& port = net_->port();
    if (!port || !port->sendAction) return false;
    const std::optional<Bytes> bytes = doudizhu::encodeAction(action);
    if (!bytes) return false;
    port->sendAction(*bytes);
    return true;
}

void DouDizhuSession::humanBid(int amount) {
    if (!isHumanTurn() || game_.phase != Phase::bidding || !isAllowedBid(game_, amount)) return;
    if (isGuest()) {
        // Nothing is promised to the host until the action is on its way.
        if (!sendAction(DouDizhuAction::bid(amount))) return;
        clock_->stop(true);
        setAwaitingHost(true);
        play(SoundCue::chip);
        return;
    }
    clock_->stop(true);
    applyBid(amount);
    play(amount > 0 ? SoundCue::chip : SoundCue::check);
    finishBidding();
}

std::optional<std::string> DouDizhuSession::playSelected(const std::vector<Card>& cards) {
    if (!isHumanTurn() || game_.phase != Phase::playing) return zv::tr("Not your turn.");
    const doudizhu::PlayResult result = game_.validatePlay(cards, 0);
    if (const PlayError* error = std::get_if<PlayError>(&result)) {
        std::string message = playProblem(*error, game_);
        setNotice(message);
        if (settings().hapticsOn()) haptic(2);
        return message;
    }
    if (isGuest()) {
        // An action that cannot be sent leaves the turn (and its clock) with
        // the person instead of waiting for an answer that cannot come.
        if (!sendAction(DouDizhuAction::play(cards))) {
            std::string message = zv::tr("That play is not available.");
            setNotice(message);
            return message;
        }
        setNotice(std::nullopt);
        clock_->stop(true);
        setAwaitingHost(true);
        play(SoundCue::deal);
    } else {
        setNotice(std::nullopt);
        clock_->stop(true);
        apply(cards);
    }
    return std::nullopt;
}

void DouDizhuSession::passTurn() {
    if (!isHumanTurn() || game_.phase != Phase::playing || !game_.lead) return;
    if (isGuest()) {
        if (!sendAction(DouDizhuAction::pass())) {
            setNotice(zv::tr("That play is not available."));
            return;
        }
        setNotice(std::nullopt);
        clock_->stop(true);
        setAwaitingHost(true);
        play(SoundCue::check);
        return;
    }
    setNotice(std::nullopt);
    clock_->stop(true);
    applyPass();
}

bool DouDizhuSession::moreTime() {
    if (!isHumanTurn() || !clock_->isRunning()) return false;
    if (isGuest()) {
        // The host gives a guest's turn its extra time once.
        if (moreTimeLeft_ <= 0 || !sendAction(DouDizhuAction::moreTime())) return false;
        setMoreTimeLeft(moreTimeLeft_ - 1);
    }
    clock_->extend(kMoreTimeSeconds);
    return true;
}

std::optional<PlayGuide> DouDizhuSession::playGuide() const {
    if (!isHumanTurn() || game_.phase != Phase::playing || !game_.lead) return std::nullopt;
    std::vector<std::vector<Card>> plays;
    for (const Combo& combo : doudizhu::legalPlays(game_.hands[0], game_.lead)) plays.push_back(combo.cards);
    return PlayGuide::forClimbingGame(plays, true);
}

std::optional<Combo> DouDizhuSession::hint() const {
    if (!isHumanTurn() || game_.phase != Phase::playing) return std::nullopt;
    return doudizhu::suggestPlay(game_, Difficulty::hard, random());
}

// ---- Clocks -----------------------------------------------------------------

void DouDizhuSession::humanClockExpired() {
    if (!isHumanTurn() || isGuest()) return;
    showBanner(0, [](std::int64_t) { return timeUpBanner(); });
    autoActOnTimeout();
}

void DouDizhuSession::remoteClockExpired() {
    if (game_.phase == Phase::finished || !isHost() || stopped_) return;
    const std::int64_t seat = game_.turn;
    if (!seatIsRemote(seat)) return;
    showBanner(seat, [](std::int64_t) { return timeUpBanner(); });
    autoActOnTimeout();
}

// ---- Banners ----------------------------------------------------------------

void DouDizhuSession::showBanner(std::optional<std::int64_t> seat,
                                 const std::function<GameBanner(std::int64_t)>& build) {
    bannerTask_.cancel();
    if (!seat || *seat == 0) setBanner(build(0));
    for (const std::int64_t remote : net_->remoteSeats()) {
        if (seat && *seat != remote) continue;
        net_->setViewerBanner(BannerInfo::fromGameBanner(build(remote)), std::vector<std::int64_t>{remote});
    }
    publish();
    QPointer<DouDizhuSession> self(this);
    bannerTask_ = scheduler().after(kBannerSeconds, [self] {
        if (self) self->clearBanners();
    });
}

void DouDizhuSession::clearBanners() {
    setBanner(std::nullopt);
    net_->setViewerBanner(std::nullopt);
    publish();
}

// ---- Rounds -----------------------------------------------------------------

void DouDizhuSession::finishRound() {
    // A round is settled once, however many times its end is reached (a
    // resumed round that was already over, a second start).
    if (settlement_ || !game_.winner) {
        publish();
        return;
    }
    const std::vector<std::int64_t> change = settlementOf(game_);
    setSettlement(change);
    std::vector<std::int64_t> scores = scores_;
    scores.resize(kSeatCount);
    for (std::size_t i = 0; i < kSeatCount; ++i) scores[i] = saturatingAdd(scores[i], change[i]);
    setScores(std::move(scores));
    const bool won = change[0] > 0;
    if (won) setRoundsWon(roundsWon_ + 1);
    if (game_.isSpring()) {
        const bool landlordWon = game_.winner == game_.landlord;
        showBanner(std::nullopt, [landlordWon](std::int64_t) {
            return GameBanner::make(landlordWon ? zv::tr("Spring!  ×2") : zv::tr("Reverse spring!  ×2"), "leaf.fill",
                                    Palette::good);
        });
    }
    play(won ? SoundCue::win : SoundCue::lose);
    haptic(won ? 3 : 4);
    const int winner = static_cast<int>(*game_.winner);
    if (watch_) {
        publish();
        nextTask_.cancel();
        QPointer<DouDizhuSession> self(this);
        QPointer<WatchPlay> watch = watch_;
        nextTask_ = afterUnpaused(
            scheduler(), watch_->scaled(kNextRoundSeconds), [watch] { return watch && watch->paused(); },
            [self, watch] {
                if (self && watch) self->startRound();
            });
        emit roundFinished(winner);
        return;
    }
    reportRound(change[0]);
    publish();
    emit roundFinished(winner);
}

void DouDizhuSession::reportRound(std::int64_t change) {
    reportCardRound(cardGames(), progress(), CardGameKind::douDizhu, change > 0, change);
}

void DouDizhuSession::startRound() {
    // Only a settled round or a void deal makes way for the next deal: a
    // second press of "Next Round" (or the view and a task together) deals
    // once.
    if (isGuest() || stopped_) return;
    const bool redeal = game_.needsRedeal;
    if (!redeal && !(game_.winner && settlement_)) return;
    nextTask_.cancel();
    task_.cancel();
    if (!redeal) {
        // The round number moves first, so the recorder files the new deal
        // under its own number.
        setRound(round_ + 1);
        firstBidder_ = (firstBidder_ + 1) % doudizhu::kSeats;
    }
    setSettlement(std::nullopt);
    setNotice(std::nullopt);
    setGame(freshDeal(firstBidder_));
    play(SoundCue::shuffle);
    if (resumedFinished_) {
        resumedFinished_ = false;
        publish();
    } else {
        advance();
    }
}

void DouDizhuSession::takeSeat() {
    if (!watch_) return;
    nextTask_.cancel();
    WatchPlay* old = watch_;
    watch_ = nullptr;
    old->deleteLater();
    autopilot_ = false;
    emit watchChanged();
    emit roleChanged();
    std::vector<std::string> names = names_;
    names[0] = settings().displayName().toStdString();
    setNames(std::move(names));
    setScores({0, 0, 0});
    if (game_.phase == Phase::finished) {
        startRound();
    } else {
        emit gameChanged();
        advance();
    }
}

// ---- Replay -----------------------------------------------------------------

void DouDizhuSession::recordState() {
    if (!wantsRecording_ || watch_ || isWatching_ || isGuest()) return;
    const double now = scheduler().now();
    if (!recorder_) recorder_.emplace(names_, 0, now);
    recorder_->record(game_, round_, now);
    if (game_.phase == Phase::finished) storeReplay();
}

void DouDizhuSession::storeReplay() {
    if (!recorder_) return;
    doudizhu::Replay log = recorder_->log();
    log.names = names_;
    saveDouDizhu(replays(), log);
}

// ---- Saved game -------------------------------------------------------------

std::optional<Bytes> DouDizhuSession::savedPayload() const {
    Saved saved;
    saved.game = game_;
    saved.names = names_;
    saved.scores = scores_;
    saved.round = round_;
    saved.settlement = settlement_;
    saved.roundsWon = roundsWon_;
    saved.firstBidder = firstBidder_;
    return doudizhu::encodeSaved(saved);
}

QString DouDizhuSession::savedSummary() const {
    const std::int64_t mine = scores_.empty() ? 0 : scores_[0];
    const std::string score = (mine >= 0 ? "+" : "") + std::to_string(mine);
    return qs(fillIn(zv::tr("Round %1 · you %2"), {std::to_string(round_), score}));
}

void DouDizhuSession::setSaveIdentity(std::string tableName, std::string hostName) {
    saveIdentity_ = std::make_pair(std::move(tableName), std::move(hostName));
}

void DouDizhuSession::autosave() {
    if (watch_ || isGuest()) return;
    // A new table is first saved once its first deal is being played.
    if (game_.phase != Phase::playing && round_ <= 1 && !settlement_) return;
    std::optional<Bytes> payload = savedPayload();
    if (!payload) return;
    SavedCardGame entry;
    entry.kind = CardGameKind::douDizhu;
    entry.goal = "quick";
    entry.hosted = isHost();
    if (saveIdentity_) {
        entry.tableName = saveIdentity_->first;
        entry.hostName = saveIdentity_->second;
    }
    entry.seatNames = isHost() ? net_->table()->names : names_;
    for (const auto& [seat, name] : net_->remoteSeatNames()) entry.humanSeats[static_cast<int>(seat)] = name;
    for (const auto& [seat, peer] : net_->remoteSeatPeers()) entry.humanPeers[static_cast<int>(seat)] = peer;
    entry.payload = std::move(*payload);
    entry.summary = savedSummary().toStdString();
    entry.savedAt = scheduler().now();
    savedGames().save(std::move(entry));
}

bool DouDizhuSession::restore(const Bytes& payload) {
    if (isGuest() || started_) return false;
    const std::optional<Saved> saved = doudizhu::decodeSaved(payload);
    if (!saved) return false;
    setGame(saved->game);
    setNames(saved->names);
    setScores(saved->scores);
    setRound(saved->round);
    setSettlement(saved->settlement);
    setRoundsWon(saved->roundsWon);
    firstBidder_ = saved->firstBidder;
    // A round that was won but not yet settled when it was saved is settled
    // when the table starts; one that was settled is only shown again.
    resumedFinished_ = saved->game.needsRedeal || saved->settlement.has_value();
    return true;
}

// ---- Hosting ----------------------------------------------------------------

void DouDizhuSession::publish() {
    autosave();
    const auto& table = net_->table();
    if (!table) return;
    const std::vector<bool> bots = net_->seatIsBotFlags();
    for (const std::int64_t seat : net_->remoteSeats()) {
        if (seat < 0 || seat >= doudizhu::kSeats) continue;
        const auto r = static_cast<std::size_t>(seat);
        DouDizhuSnapshot snapshot;
        snapshot.game = game_.maskedForSeat(seat, false);
        snapshot.names = rotated(names_, r);
        snapshot.scores = rotated(scores_, r);
        snapshot.round = round_;
        if (settlement_) snapshot.settlement = rotated(*settlement_, r);
        if (auto it = net_->viewerBanners().find(seat); it != net_->viewerBanners().end())
            snapshot.banner = it->second;
        snapshot.bots = rotated(bots, r);
        const Bytes bytes = doudizhu::encodeSnapshot(snapshot).value_or(Bytes());
        if (const std::string* peer = table->kinds[r].peer(); peer && table->send) table->send(*peer, bytes);
    }
    if (net_->watchers().empty()) return;
    DouDizhuSnapshot spectator;
    spectator.game = game_.maskedForSeat(0, true);
    spectator.names = names_;
    spectator.scores = scores_;
    spectator.round = round_;
    spectator.settlement = settlement_;
    spectator.watching = true;
    spectator.bots = bots;
    const Bytes bytes = doudizhu::encodeSnapshot(spectator).value_or(Bytes());
    const std::vector<std::string> watchers = net_->watchers();
    for (const std::string& peer : watchers) {
        if (table->send) table->send(peer, bytes);
    }
}

void DouDizhuSession::receiveAction(const std::string& peer, const Bytes& bytes) {
    if (!isHost() || stopped_) return;
    // Only a seated guest, only for its own seat, only on its turn.
    const std::optional<std::int64_t> seat = net_->seatOf(peer);
    if (!seat) return;
    const std::optional<DouDizhuAction> action = doudizhu::decodeAction(bytes);
    if (!action) return;
    if (game_.phase == Phase::finished || *seat != game_.turn) return;
    // A move that is refused is answered with the table as it is and leaves
    // the turn, and its clock, running: the seat still has to move, or is
    // moved for when its time runs out.
    switch (action->type) {
        case DouDizhuAction::Type::moreTime: {
            TurnClock& remote = net_->remoteClock();
            if (!remote.isRunning() || remoteMoreTimeLeft_ <= 0) return;
            --remoteMoreTimeLeft_;
            remote.extend(kMoreTimeSeconds);
            return;
        }
        case DouDizhuAction::Type::bid:
            if (game_.phase != Phase::bidding || !isAllowedBid(game_, action->amount)) {
                publish();
                return;
            }
            applyBid(action->amount);
            play(action->amount > 0 ? SoundCue::chip : SoundCue::check);
            finishBidding();
            return;
        case DouDizhuAction::Type::play:
            if (game_.phase != Phase::playing || !apply(action->cards)) publish();
            return;
        case DouDizhuAction::Type::pass:
            if (game_.phase != Phase::playing || !game_.lead || !applyPass()) publish();
            return;
    }
}

void DouDizhuSession::peerLeft(const std::string& peer) {
    const std::optional<std::int64_t> seat = net_->peerLeft(peer);
    if (!seat) return;
    emit seatIsBotChanged();
    if (*seat == game_.turn && game_.phase != Phase::finished) {
        advance();
    } else {
        publish();
    }
}

bool DouDizhuSession::seatNewcomer(const std::string& peer, const std::string& name) {
    const std::vector<std::int64_t> free = net_->freeSeats();
    if (free.empty() || net_->seatOf(peer)) return false;
    seatGuest(free.front(), peer, name);
    return true;
}

bool DouDizhuSession::seatReturningPeer(const std::string& peer, const std::string& name) {
    if (net_->seatOf(peer)) return false;
    const std::optional<std::int64_t> seat = net_->reclaimSeat(peer);
    if (!seat) return false;
    seatGuest(*seat, peer, name);
    return true;
}

void DouDizhuSession::addWatcher(const std::string& peer) {
    net_->addWatcher(peer);
    publish();
}

void DouDizhuSession::seatGuest(std::int64_t seat, const std::string& peer, const std::string& requestedName) {
    const auto& table = net_->table();
    if (!table || seat < 0 || seat >= doudizhu::kSeats) return;
    // The host's own seat is never handed to a guest.
    if (static_cast<std::size_t>(seat) < table->kinds.size() && table->kinds[static_cast<std::size_t>(seat)].isLocal())
        return;
    std::vector<std::string> taken;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (static_cast<std::int64_t>(i) != seat) taken.push_back(names_[i]);
    }
    const std::string name = uniqueSeatName(requestedName, taken);
    net_->seatGuest(seat, peer);
    if (net_->seatOf(peer) != seat) return;
    std::vector<std::string> names = names_;
    names[static_cast<std::size_t>(seat)] = name;
    setNames(std::move(names));
    net_->setSeatName(name, seat);
    if (seat == game_.turn && game_.phase != Phase::finished) {
        advance();
    } else {
        publish();
    }
}

// ---- Guest ------------------------------------------------------------------

void DouDizhuSession::applySnapshot(const Bytes& bytes) {
    if (!isGuest() || stopped_) return;
    std::optional<DouDizhuSnapshot> snapshot = doudizhu::decodeSnapshot(bytes);
    if (!snapshot) return;
    const std::size_t playedBefore = game_.played.size();
    const bool hadSettlement = settlement_.has_value();
    setAwaitingHost(false);
    setIsWatching(snapshot->watching.value_or(false));
    setSeatIsBot(snapshot->bots.value_or(std::vector<bool>{}));
    setGame(std::move(snapshot->game));
    setNames(std::move(snapshot->names));
    setScores(std::move(snapshot->scores));
    setRound(snapshot->round);
    setSettlement(std::move(snapshot->settlement));
    if (snapshot->banner) {
        setBanner(snapshot->banner->toGameBanner());
    } else if (banner_) {
        setBanner(std::nullopt);
    }
    if (game_.played.size() != playedBefore) play(SoundCue::deal);
    if (isHumanTurn()) {
        if (!clock_->isRunning()) {
            play(SoundCue::turn);
            // The host's remote clock decides what happens when time runs out.
            setMoreTimeLeft(kMoreTimePerTurn);
            clock_->start(std::nullopt, [] {});
        }
    } else {
        clock_->stop(false);
    }
    // A round counts once, and only for a player who saw it in play: a
    // round that was already settled when this guest sat down is not its.
    if (!hadSettlement && settlement_ && !settlement_->empty() && !isWatching_ && sawRoundInPlay_ &&
        round_ != lastCountedRound_) {
        lastCountedRound_ = round_;
        const std::int64_t mine = settlement_->front();
        const bool won = mine > 0;
        if (won) setRoundsWon(roundsWon_ + 1);
        play(won ? SoundCue::win : SoundCue::lose);
        haptic(won ? 3 : 4);
        reportRound(mine);
        emit roundFinished(game_.winner ? static_cast<int>(*game_.winner) : -1);
    }
    if (!settlement_ && !isWatching_) sawRoundInPlay_ = true;
    if (game_.phase != Phase::finished) setNotice(std::nullopt);
}

// ---- Property readers -------------------------------------------------------

QVariantMap DouDizhuSession::cardMap(const Card& card) { return cardForViews(card); }

QStringList DouDizhuSession::namesList() const {
    QStringList out;
    for (const std::string& name : names_) out.append(qs(name));
    return out;
}

QVariantList DouDizhuSession::scoresList() const {
    QVariantList out;
    for (std::int64_t score : scores_) out.append(static_cast<qlonglong>(score));
    return out;
}

QVariantList DouDizhuSession::settlementList() const {
    QVariantList out;
    if (settlement_) {
        for (std::int64_t change : *settlement_) out.append(static_cast<qlonglong>(change));
    }
    return out;
}

QVariantMap DouDizhuSession::bannerMap() const {
    if (!banner_) return {};
    return bannerForViews(*banner_);
}

QString DouDizhuSession::noticeText() const { return notice_ ? qs(*notice_) : QString(); }

QVariantList DouDizhuSession::seatIsBotList() const {
    QVariantList out;
    const std::vector<bool> flags = isHost() ? net_->seatIsBotFlags() : seatIsBot_;
    for (bool flag : flags) out.append(flag);
    return out;
}

QString DouDizhuSession::phaseText() const {
    switch (game_.phase) {
        case Phase::bidding: return QStringLiteral("bidding");
        case Phase::playing: return QStringLiteral("playing");
        case Phase::finished: return QStringLiteral("finished");
    }
    return QStringLiteral("finished");
}

int DouDizhuSession::multiplier() const { return static_cast<int>(std::min<std::int64_t>(game_.multiplier(), 1 << 30)); }

QVariantList DouDizhuSession::allowedBidsList() const {
    QVariantList out;
    if (game_.phase != Phase::bidding) return out;
    for (std::int64_t amount : game_.allowedBids()) out.append(static_cast<qlonglong>(amount));
    return out;
}

QVariantList DouDizhuSession::bidsList() const {
    QVariantList out;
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
    if (game_.phase == Phase::bidding) return {};
    return cardList(game_.bottom);
}

QVariantList DouDizhuSession::cardCountsList() const {
    QVariantList out;
    for (const auto& hand : game_.hands) out.append(static_cast<qlonglong>(hand.size()));
    return out;
}

QVariantList DouDizhuSession::shownList() const {
    QVariantList out;
    for (const auto& shown : game_.shown) out.append(QVariant(shown ? cardList(shown->cards) : QVariantList()));
    return out;
}

QVariantList DouDizhuSession::passedList() const {
    QVariantList out;
    for (bool passed : game_.passed) out.append(passed);
    return out;
}

}  // namespace zv
