#include "games/bigtwo/session/BigTwoSession.h"

#include "core/CardGames.h"
#include "core/Palette.h"
#include "core/SeededGenerator.h"
#include "games/bigtwo/BigTwoBot.h"
#include "core/SeatRotation.h"
#include "games/bigtwo/session/BigTwoReplayStore.h"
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

namespace zv {

using bigtwo::BigTwoAction;
using bigtwo::BigTwoGame;
using bigtwo::BigTwoSnapshot;
using bigtwo::Combo;
using bigtwo::Refusal;

namespace {

constexpr std::size_t kSeatCount = static_cast<std::size_t>(bigtwo::kSeats);
constexpr const char* kTimeUpIcon = "clock.badge.exclamationmark";

QString qs(const std::string& text) { return QString::fromStdString(text); }

std::string playProblem(Refusal refusal, const BigTwoGame& game) {
    switch (refusal) {
        case Refusal::notACombination:
            return zv::tr("Those cards do not make a play. Try a single, pair, three, or five cards.");
        case Refusal::needsThreeOfClubs: return zv::tr("The first play must include the 3 of clubs.");
        case Refusal::doesNotBeat:
            if (game.lead) return fillIn(zv::tr("Beat the %1 or pass."), {bigtwo::kindDisplayName(game.lead->kind)});
            return zv::tr("That play is not available.");
        case Refusal::roundOver:
        case Refusal::notInHand: break;
    }
    return zv::tr("That play is not available.");
}

QVariantList cardList(const std::vector<Card>& cards) {
    QVariantList out;
    for (const Card& card : cards) out.append(BigTwoSession::cardMap(card));
    return out;
}

}  // namespace

const std::array<const char*, 12>& BigTwoSession::botNamePool() {
    static const std::array<const char*, 12> pool{"Mei",  "Hao", "Lin",   "Jun", "Tao",  "Yuki",
                                                  "Ravi", "Sofia", "Kai", "Nora", "Ming", "Zoe"};
    return pool;
}

// ---- Creation ---------------------------------------------------------------

BigTwoSession::BigTwoSession(Options options, BigTwoServices services, QObject* parent)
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
        shuffleSystem(pool, services_.random ? services_.random : systemRandomSource());
        if (options.watch) {
            names_.assign(pool.begin(), pool.begin() + 4);
        } else {
            names_ = {settings().displayName().toStdString(), pool[0], pool[1], pool[2]};
        }
    }
    names_.resize(kSeatCount);
    net_ = std::make_unique<CardTableCore>(std::move(options.table), std::move(options.port), *scheduler_);
    difficulty_ = options.difficulty.value_or(settings().difficultyValue());
    autopilot_ = options.autopilot || options.watch;
    if (options.watch) watch_ = new WatchPlay(this);
    // The first deal. The recorder first looks at the table when it starts,
    // so a table that is restored instead never logs this discarded deal.
    if (auto dealt = BigTwoGame::deal(freshDeck(options.seed))) game_ = std::move(*dealt);
    wireTableCore();
}

BigTwoSession::~BigTwoSession() {
    // Nothing of ours may run once we are gone: the core's callbacks hold us
    // weakly, the tasks die with their handles.
    if (net_) {
        net_->onChange = nullptr;
        net_->desk().perform = nullptr;
    }
}

void BigTwoSession::wireTableCore() {
    QPointer<BigTwoSession> self(this);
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

SettingsStore& BigTwoSession::settings() const {
    return services_.settings ? *services_.settings : SettingsStore::shared();
}
CardGameStore& BigTwoSession::cardGames() const {
    return services_.cardGames ? *services_.cardGames : CardGameStore::shared();
}
ProgressStore& BigTwoSession::progress() const {
    return services_.progress ? *services_.progress : ProgressStore::shared();
}
SavedGames& BigTwoSession::savedGames() const {
    return services_.savedGames ? *services_.savedGames : SavedGames::shared();
}
ReplayStore& BigTwoSession::replays() const {
    return services_.replays ? *services_.replays : ReplayStore::shared();
}

std::vector<Card> BigTwoSession::freshDeck(std::optional<std::uint64_t> seed) const {
    std::vector<Card> deck = Card::standardDeck();
    if (seed) {
        SeededGenerator generator(*seed);
        shuffleSeeded(deck, generator);
    } else {
        shuffleSystem(deck, services_.random ? services_.random : systemRandomSource());
    }
    return deck;
}

void BigTwoSession::play(SoundCue cue) const {
    if (services_.sound) {
        services_.sound(cue);
    } else {
        SoundManager::shared().play(cue);
    }
}

// ---- Published fields -------------------------------------------------------

void BigTwoSession::setGame(BigTwoGame game) {
    game_ = std::move(game);
    emit gameChanged();
    recordState();
}

void BigTwoSession::setNames(std::vector<std::string> names) {
    names.resize(kSeatCount);
    if (names == names_) return;
    names_ = std::move(names);
    emit namesChanged();
}

void BigTwoSession::setScores(std::vector<std::int64_t> scores) {
    if (scores == scores_) return;
    scores_ = std::move(scores);
    emit scoresChanged();
}

void BigTwoSession::setRound(std::int64_t round) {
    if (round == round_) return;
    round_ = round;
    emit roundChanged();
}

void BigTwoSession::setSettlement(std::optional<std::vector<std::int64_t>> settlement) {
    if (settlement == settlement_) return;
    settlement_ = std::move(settlement);
    emit settlementChanged();
}

void BigTwoSession::setRoundsWon(std::int64_t won) {
    if (won == roundsWon_) return;
    roundsWon_ = won;
    emit roundsWonChanged();
}

void BigTwoSession::setNotice(std::optional<std::string> notice) {
    if (notice == notice_) return;
    notice_ = std::move(notice);
    emit noticeChanged();
}

void BigTwoSession::setBanner(std::optional<GameBanner> banner) {
    if (banner == banner_) return;
    banner_ = std::move(banner);
    emit bannerChanged();
}

void BigTwoSession::setAwaitingHost(bool waiting) {
    if (waiting == awaitingHost_) return;
    awaitingHost_ = waiting;
    emit awaitingHostChanged();
    emit gameChanged();  // isHumanTurn follows it
}

void BigTwoSession::setMoreTimeLeft(int left) {
    const bool offered = moreTimeOffered();
    moreTimeLeft_ = left;
    if (moreTimeOffered() != offered) emit moreTimeOfferedChanged();
}

void BigTwoSession::setIsWatching(bool watching) {
    if (watching == isWatching_) return;
    isWatching_ = watching;
    emit isWatchingChanged();
    emit roleChanged();
}

void BigTwoSession::setSeatIsBot(std::vector<bool> flags) {
    if (flags == seatIsBot_) return;
    seatIsBot_ = std::move(flags);
    emit seatIsBotChanged();
}

void BigTwoSession::clearNotice() { setNotice(std::nullopt); }

// ---- Start and stop ---------------------------------------------------------

void BigTwoSession::start() {
    // The card-table host and the table view both start the table; only the
    // first call does anything, so a resumed round cannot be settled twice.
    if (started_ || stopped_) return;
    started_ = true;
    play(SoundCue::shuffle);
    recordState();
    if (resumedFinished_) {
        resumedFinished_ = false;
        publish();
    } else {
        advance();
    }
}

void BigTwoSession::stop() {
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

bool BigTwoSession::seatIsRemote(std::int64_t seat) const {
    const auto& table = net_->table();
    if (!table || seat < 0 || static_cast<std::size_t>(seat) >= table->kinds.size()) return false;
    return table->kinds[static_cast<std::size_t>(seat)].isRemote();
}

void BigTwoSession::advance() {
    if (isGuest() || stopped_) return;
    task_.cancel();
    clock_->stop(false);
    net_->remoteClock().stop(false);
    publish();
    if (game_.winner) {
        finishRound(*game_.winner);
        return;
    }
    const std::int64_t seat = game_.turn;
    const auto& table = net_->table();
    bool human = seat == 0;
    if (table && seat >= 0 && static_cast<std::size_t>(seat) < table->kinds.size()) {
        const CardSeatKind& kind = table->kinds[static_cast<std::size_t>(seat)];
        if (kind.isRemote()) {
            remoteMoreTimeLeft_ = kMoreTimePerTurn;
            QPointer<BigTwoSession> self(this);
            net_->remoteClock().start(static_cast<double>(settings().soloClock()), [self] {
                if (self) self->remoteClockExpired();
            });
            return;
        }
        human = kind.isLocal();
    }
    if (human && !autopilot_) {
        play(SoundCue::turn);
        QPointer<BigTwoSession> self(this);
        startHumanClock([self] {
            if (self) self->humanClockExpired();
        });
        return;
    }
    scheduleComputerMove(seat);
}

void BigTwoSession::startHumanClock(std::function<void()> onExpire) {
    setMoreTimeLeft(kMoreTimePerTurn);
    clock_->start(std::nullopt, std::move(onExpire));
}

double BigTwoSession::thinkSeconds(std::int64_t seat) const {
    double seconds = 0.85;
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

void BigTwoSession::scheduleComputerMove(std::int64_t seat) {
    const double seconds = thinkSeconds(seat);
    QPointer<BigTwoSession> self(this);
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

void BigTwoSession::botMove() {
    if (game_.winner || stopped_) return;
    const std::int64_t seat = game_.turn;
    // Only a seat the computer holds now: a guest may have taken it, or the
    // person may have taken over the table, since the move was scheduled.
    if (seatIsRemote(seat)) return;
    const auto& table = net_->table();
    const bool localSeat = table && seat >= 0 && static_cast<std::size_t>(seat) < table->kinds.size()
                               ? table->kinds[static_cast<std::size_t>(seat)].isLocal()
                               : seat == 0;
    if (localSeat && !autopilot_) return;
    const Difficulty strength = seat == 0 ? Difficulty::hard : difficulty_;
    const std::optional<Combo> choice = computerChoice(strength);
    if (choice && apply(choice->cards)) return;
    fallbackMove();
}

std::optional<Combo> BigTwoSession::computerChoice(Difficulty strength) const {
    if (services_.choose) return services_.choose(game_, strength);
    const RandomSource source = services_.random ? services_.random : systemRandomSource();
    return bigtwo::choosePlay(game_, strength, source);
}

bool BigTwoSession::apply(const std::vector<Card>& cards) {
    BigTwoGame next = game_;
    const bigtwo::PlayResult result = next.play(cards);
    const Combo* combo = std::get_if<Combo>(&result);
    if (!combo) return false;
    const bigtwo::Kind kind = combo->kind;
    setGame(std::move(next));
    play(SoundCue::deal);
    if (kind == bigtwo::Kind::fourKind) {
        showBanner(GameBanner::make(zv::tr("Four of a kind!"), "flame.fill", Palette::bad), std::nullopt);
        play(SoundCue::allIn);
    } else if (kind == bigtwo::Kind::straightFlush) {
        showBanner(GameBanner::make(zv::tr("Straight flush!"), "bolt.fill", Palette::gold), std::nullopt);
        play(SoundCue::allIn);
    }
    advance();
    return true;
}

void BigTwoSession::fallbackMove() {
    if (game_.lead && !game_.winner) {
        BigTwoGame next = game_;
        if (next.pass()) {
            setGame(std::move(next));
            play(SoundCue::check);
            advance();
            return;
        }
    }
    const std::vector<Combo> plays = game_.legalPlays();
    if (!plays.empty() && apply(plays.front().cards)) return;
    advance();
}

bool BigTwoSession::isHumanTurn() const {
    return !game_.winner && game_.turn == 0 && !autopilot_ && !awaitingHost_ && !isWatching_ && !stopped_;
}

// ---- The person's operations ------------------------------------------------

bool BigTwoSession::sendAction(const BigTwoAction& action) {
    const auto& port = net_->port();
    if (!port || !port->sendAction) return false;
    const std::optional<Bytes> bytes = bigtwo::encodeAction(action);
    if (!bytes) return false;
    port->sendAction(*bytes);
    return true;
}

std::optional<std::string> BigTwoSession::playSelected(const std::vector<Card>& cards) {
    if (!isHumanTurn()) return zv::tr("Not your turn.");
    const bigtwo::PlayResult result = game_.comboForSelection(cards, 0);
    if (const Refusal* refusal = std::get_if<Refusal>(&result)) {
        std::string message = playProblem(*refusal, game_);
        setNotice(message);
        if (settings().hapticsOn()) {
            if (services_.haptic) {
                services_.haptic(2);
            } else {
                SoundManager::shared().haptic(2);
            }
        }
        return message;
    }
    if (isGuest()) {
        // Nothing is promised to the host until the action is on its way: an
        // action that cannot be sent leaves the turn (and its clock) with the
        // person instead of waiting for an answer that cannot come.
        if (!sendAction(BigTwoAction::play(cards))) {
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

void BigTwoSession::passTurn() {
    if (!isHumanTurn() || !game_.lead || game_.winner) return;
    if (isGuest()) {
        if (!sendAction(BigTwoAction::pass())) {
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
    BigTwoGame next = game_;
    if (!next.pass()) return;
    setGame(std::move(next));
    play(SoundCue::check);
    advance();
}

bool BigTwoSession::moreTime() {
    if (!isHumanTurn() || !clock_->isRunning()) return false;
    if (isGuest()) {
        // The host gives a guest's turn its extra time once.
        if (moreTimeLeft_ <= 0 || !sendAction(BigTwoAction::moreTime())) return false;
        setMoreTimeLeft(moreTimeLeft_ - 1);
    }
    clock_->extend(kMoreTimeSeconds);
    return true;
}

std::optional<PlayGuide> BigTwoSession::playGuide() const {
    if (!isHumanTurn()) return std::nullopt;
    if (!game_.lead && !game_.isFirstPlay) return PlayGuide::unrestricted();
    std::vector<std::vector<Card>> plays;
    for (const Combo& combo : game_.legalPlays()) plays.push_back(combo.cards);
    return PlayGuide::forClimbingGame(plays, game_.lead.has_value() && !game_.winner);
}

// ---- Clocks -----------------------------------------------------------------

void BigTwoSession::humanClockExpired() {
    if (!isHumanTurn() || isGuest()) return;
    const Difficulty strength = Difficulty::hard;
    if (game_.lead && !game_.winner) {
        showBanner(GameBanner::make(zv::tr("Time's up · passed"), kTimeUpIcon, Palette::bad), 0);
        BigTwoGame next = game_;
        if (next.pass()) setGame(std::move(next));
        play(SoundCue::check);
        advance();
        return;
    }
    showBanner(GameBanner::make(zv::tr("Time's up · played for you"), kTimeUpIcon, Palette::bad), 0);
    const std::optional<Combo> choice = computerChoice(strength);
    if (choice && apply(choice->cards)) return;
    fallbackMove();
}

void BigTwoSession::remoteClockExpired() {
    if (game_.winner || !isHost() || stopped_) return;
    const std::int64_t seat = game_.turn;
    if (!seatIsRemote(seat)) return;
    const bool withLead = game_.lead.has_value();
    const std::string text = withLead ? zv::tr("Time's up · passed") : zv::tr("Time's up · played for you");
    showBanner(GameBanner::make(text, kTimeUpIcon, Palette::bad), seat);
    if (withLead) {
        BigTwoGame next = game_;
        if (next.pass()) setGame(std::move(next));
        advance();
        return;
    }
    const std::optional<Combo> choice = computerChoice(Difficulty::hard);
    if (choice && apply(choice->cards)) return;
    fallbackMove();
}

// ---- Banners ----------------------------------------------------------------

void BigTwoSession::showBanner(GameBanner banner, std::optional<std::int64_t> seat) {
    bannerTask_.cancel();
    if (!seat || *seat == 0) setBanner(banner);
    const BannerInfo wire = BannerInfo::fromGameBanner(banner);
    if (seat) {
        net_->setViewerBanner(wire, std::vector<std::int64_t>{*seat});
    } else {
        net_->setViewerBanner(wire);
    }
    publish();
    QPointer<BigTwoSession> self(this);
    bannerTask_ = scheduler().after(kBannerSeconds, [self] {
        if (self) self->clearBanners();
    });
}

void BigTwoSession::clearBanners() {
    setBanner(std::nullopt);
    net_->setViewerBanner(std::nullopt);
    publish();
}

// ---- Rounds -----------------------------------------------------------------

void BigTwoSession::finishRound(std::int64_t winner) {
    // A round is settled once, however many times its end is reached (a
    // resumed round that was already over, a second start).
    if (settlement_) {
        publish();
        return;
    }
    const std::vector<std::int64_t> change = game_.settlement();
    if (change.size() != kSeatCount) return;
    setSettlement(change);
    std::vector<std::int64_t> scores = scores_;
    for (std::size_t i = 0; i < kSeatCount; ++i) scores[i] = saturatingAdd(scores[i], change[i]);
    setScores(std::move(scores));
    const bool won = winner == 0;
    if (won) setRoundsWon(roundsWon_ + 1);
    play(won ? SoundCue::win : SoundCue::lose);
    if (services_.haptic) {
        services_.haptic(won ? 3 : 4);
    } else {
        SoundManager::shared().haptic(won ? 3 : 4);
    }
    if (watch_) {
        publish();
        nextTask_.cancel();
        QPointer<BigTwoSession> self(this);
        QPointer<WatchPlay> watch = watch_;
        nextTask_ = afterUnpaused(
            scheduler(), watch_->scaled(kNextRoundSeconds), [watch] { return watch && watch->paused(); },
            [self, watch] {
                if (self && watch) self->startRound();
            });
        emit roundFinished(static_cast<int>(winner));
        return;
    }
    reportRound(winner, change[0]);
    publish();
    emit roundFinished(static_cast<int>(winner));
}

void BigTwoSession::reportRound(std::int64_t winner, std::int64_t change) {
    reportCardRound(cardGames(), progress(), CardGameKind::bigTwo, winner == 0, change);
}

void BigTwoSession::startRound() {
    // Only a finished round makes way for the next: a second press of "Next
    // Round" (or the view and a watched table's task together) deals once.
    if (isGuest() || stopped_ || !game_.winner) return;
    nextTask_.cancel();
    std::optional<BigTwoGame> dealt = BigTwoGame::deal(freshDeck(std::nullopt));
    if (!dealt) return;
    // The round number moves first, so the recorder files the new deal
    // under its own number.
    setRound(round_ + 1);
    setSettlement(std::nullopt);
    setNotice(std::nullopt);
    setGame(std::move(*dealt));
    play(SoundCue::shuffle);
    if (resumedFinished_) {
        resumedFinished_ = false;
        publish();
    } else {
        advance();
    }
}

void BigTwoSession::takeSeat() {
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
    setScores({0, 0, 0, 0});
    if (!game_.winner) {
        emit gameChanged();
        advance();
    } else {
        startRound();
    }
}

// ---- Replay -----------------------------------------------------------------

void BigTwoSession::recordState() {
    if (!wantsRecording_ || watch_ || isWatching_ || isGuest()) return;
    const double now = scheduler().now();
    if (!recorder_) recorder_.emplace(names_, 0, now);
    recorder_->observe(game_, round_, now);
    if (game_.winner) storeReplay();
}

void BigTwoSession::storeReplay() {
    if (!recorder_) return;
    bigtwo::Replay log = recorder_->log();
    log.names = names_;
    saveBigTwo(replays(), log);
}

// ---- Saved game -------------------------------------------------------------

std::optional<Bytes> BigTwoSession::savedPayload() const {
    bigtwo::BigTwoSaved saved;
    saved.game = game_;
    saved.names = names_;
    saved.scores = scores_;
    saved.round = round_;
    saved.settlement = settlement_;
    saved.roundsWon = roundsWon_;
    return bigtwo::encodeSaved(saved);
}

QString BigTwoSession::savedSummary() const {
    const std::int64_t mine = scores_.empty() ? 0 : scores_[0];
    const std::string score = (mine >= 0 ? "+" : "") + std::to_string(mine);
    return qs(fillIn(zv::tr("Round %1 · you %2"), {std::to_string(round_), score}));
}

void BigTwoSession::setSaveIdentity(std::string tableName, std::string hostName) {
    saveIdentity_ = std::make_pair(std::move(tableName), std::move(hostName));
}

void BigTwoSession::autosave() {
    if (watch_ || isGuest()) return;
    if (game_.plays == 0 && round_ <= 1 && !settlement_) return;
    std::optional<Bytes> payload = savedPayload();
    if (!payload) return;
    SavedCardGame entry;
    entry.kind = CardGameKind::bigTwo;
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

bool BigTwoSession::restore(const Bytes& payload) {
    if (isGuest() || started_) return false;
    const std::optional<bigtwo::BigTwoSaved> saved = bigtwo::decodeSaved(payload);
    if (!saved) return false;
    setGame(saved->game);
    setNames(saved->names);
    setScores(saved->scores);
    setRound(saved->round);
    setSettlement(saved->settlement);
    setRoundsWon(saved->roundsWon);
    resumedFinished_ = saved->game.winner.has_value();
    return true;
}

// ---- Hosting ----------------------------------------------------------------

void BigTwoSession::publish() {
    autosave();
    const auto& table = net_->table();
    if (!table) return;
    const std::vector<bool> bots = net_->seatIsBotFlags();
    for (const std::int64_t seat : net_->remoteSeats()) {
        if (seat < 0 || seat >= bigtwo::kSeats) continue;
        const auto r = static_cast<std::size_t>(seat);
        BigTwoSnapshot snapshot;
        snapshot.game = game_.guestView(seat, false);
        snapshot.names = rotated(names_, r);
        snapshot.scores = rotated(scores_, r);
        snapshot.round = round_;
        if (settlement_) snapshot.settlement = rotated(*settlement_, r);
        if (auto it = net_->viewerBanners().find(seat); it != net_->viewerBanners().end())
            snapshot.banner = it->second;
        snapshot.bots = rotated(bots, r);
        const Bytes bytes = bigtwo::encodeSnapshot(snapshot).value_or(Bytes());
        if (const std::string* peer = table->kinds[r].peer(); peer && table->send) table->send(*peer, bytes);
    }
    if (net_->watchers().empty()) return;
    BigTwoSnapshot spectator;
    spectator.game = game_.guestView(0, true);
    spectator.names = names_;
    spectator.scores = scores_;
    spectator.round = round_;
    spectator.settlement = settlement_;
    spectator.watching = true;
    spectator.bots = bots;
    const Bytes bytes = bigtwo::encodeSnapshot(spectator).value_or(Bytes());
    const std::vector<std::string> watchers = net_->watchers();
    for (const std::string& peer : watchers) {
        if (table->send) table->send(peer, bytes);
    }
}

void BigTwoSession::receiveAction(const std::string& peer, const Bytes& bytes) {
    if (!isHost() || stopped_) return;
    // Only a seated guest, only for its own seat, only on its turn.
    const std::optional<std::int64_t> seat = net_->seatOf(peer);
    if (!seat) return;
    const std::optional<BigTwoAction> action = bigtwo::decodeAction(bytes);
    if (!action) return;
    if (game_.winner || *seat != game_.turn) return;
    switch (action->type) {
        case BigTwoAction::Type::moreTime: {
            TurnClock& remote = net_->remoteClock();
            if (!remote.isRunning() || remoteMoreTimeLeft_ <= 0) return;
            --remoteMoreTimeLeft_;
            remote.extend(kMoreTimeSeconds);
            return;
        }
        // A move that is refused leaves the turn, and its clock, running:
        // the seat still has to move, or is moved for when time runs out.
        case BigTwoAction::Type::pass: {
            BigTwoGame next = game_;
            if (game_.lead && next.pass()) {
                setGame(std::move(next));
                play(SoundCue::check);
                advance();
            } else {
                publish();
            }
            return;
        }
        case BigTwoAction::Type::play:
            if (!apply(action->cards)) publish();
            return;
    }
}

void BigTwoSession::peerLeft(const std::string& peer) {
    const std::optional<std::int64_t> seat = net_->peerLeft(peer);
    if (!seat) return;
    emit seatIsBotChanged();
    if (*seat == game_.turn && !game_.winner) {
        advance();
    } else {
        publish();
    }
}

bool BigTwoSession::seatNewcomer(const std::string& peer, const std::string& name) {
    const std::vector<std::int64_t> free = net_->freeSeats();
    if (free.empty() || net_->seatOf(peer)) return false;
    seatGuest(free.front(), peer, name);
    return true;
}

bool BigTwoSession::seatReturningPeer(const std::string& peer, const std::string& name) {
    if (net_->seatOf(peer)) return false;
    const std::optional<std::int64_t> seat = net_->reclaimSeat(peer);
    if (!seat) return false;
    seatGuest(*seat, peer, name);
    return true;
}

void BigTwoSession::addWatcher(const std::string& peer) {
    net_->addWatcher(peer);
    publish();
}

void BigTwoSession::seatGuest(std::int64_t seat, const std::string& peer, const std::string& requestedName) {
    const auto& table = net_->table();
    if (!table || seat < 0 || seat >= bigtwo::kSeats) return;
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
    if (seat == game_.turn && !game_.winner) {
        advance();
    } else {
        publish();
    }
}

// ---- Guest ------------------------------------------------------------------

void BigTwoSession::applySnapshot(const Bytes& bytes) {
    if (!isGuest() || stopped_) return;
    std::optional<BigTwoSnapshot> snapshot = bigtwo::decodeSnapshot(bytes);
    if (!snapshot) return;
    const BigTwoGame previous = game_;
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
    if (game_.plays != previous.plays && game_.turn != previous.turn) play(SoundCue::deal);
    if (isHumanTurn()) {
        if (!clock_->isRunning()) {
            play(SoundCue::turn);
            // The host's remote clock decides what happens when time runs out.
            startHumanClock([] {});
        }
    } else {
        clock_->stop(false);
    }
    if (!hadSettlement && settlement_ && game_.winner && !isWatching_ && round_ != lastCountedRound_) {
        lastCountedRound_ = round_;
        const std::int64_t winner = *game_.winner;
        const bool won = winner == 0;
        if (won) setRoundsWon(roundsWon_ + 1);
        play(won ? SoundCue::win : SoundCue::lose);
        if (services_.haptic) {
            services_.haptic(won ? 3 : 4);
        } else {
            SoundManager::shared().haptic(won ? 3 : 4);
        }
        reportRound(winner, (*settlement_)[0]);
        emit roundFinished(static_cast<int>(winner));
    }
    if (!game_.winner) setNotice(std::nullopt);
}

// ---- Property readers -------------------------------------------------------

QVariantMap BigTwoSession::cardMap(const Card& card) { return cardForViews(card); }

QStringList BigTwoSession::namesList() const {
    QStringList out;
    for (const std::string& name : names_) out.append(qs(name));
    return out;
}

QVariantList BigTwoSession::scoresList() const {
    QVariantList out;
    for (std::int64_t score : scores_) out.append(static_cast<qlonglong>(score));
    return out;
}

QVariantList BigTwoSession::settlementList() const {
    QVariantList out;
    if (settlement_) {
        for (std::int64_t change : *settlement_) out.append(static_cast<qlonglong>(change));
    }
    return out;
}

QVariantMap BigTwoSession::bannerMap() const {
    if (!banner_) return {};
    return bannerForViews(*banner_);
}

QString BigTwoSession::noticeText() const { return notice_ ? qs(*notice_) : QString(); }

QVariantList BigTwoSession::seatIsBotList() const {
    QVariantList out;
    const std::vector<bool> flags = isHost() ? net_->seatIsBotFlags() : seatIsBot_;
    for (bool flag : flags) out.append(flag);
    return out;
}

QVariantList BigTwoSession::leadCards() const { return game_.lead ? cardList(game_.lead->cards) : QVariantList(); }

QString BigTwoSession::leadText() const { return game_.lead ? qs(game_.lead->describe()) : QString(); }

QVariantList BigTwoSession::handCards() const { return cardList(game_.hands[0]); }

QVariantList BigTwoSession::handsList() const {
    QVariantList out;
    for (const auto& hand : game_.hands) out.append(QVariant(cardList(hand)));
    return out;
}

QVariantList BigTwoSession::cardCountsList() const {
    QVariantList out;
    for (std::int64_t count : game_.cardCounts()) out.append(static_cast<qlonglong>(count));
    return out;
}

QVariantList BigTwoSession::shownList() const {
    QVariantList out;
    for (const auto& shown : game_.shown) out.append(QVariant(shown ? cardList(shown->cards) : QVariantList()));
    return out;
}

QVariantList BigTwoSession::passedList() const {
    QVariantList out;
    for (bool passed : game_.passed) out.append(passed);
    return out;
}

}  // namespace zv
