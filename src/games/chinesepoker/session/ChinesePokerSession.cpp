/*
 * Runs what two solo card tables have in common: seating and seeding, sound and haptics, pacing,
 * published banner and notice state, and the record of a finished game. Steps go through
 * sleepThen, which runs them only while the session and their task are still alive and, at a
 * watched table, holds them during a pause. The setters of the published fields compare first and
 * call the emit hooks only on a real change. Services left unset fall back to the shared sound
 * manager here.
 */
#include "games/chinesepoker/session/ChinesePokerSession.h"

#include "core/Missions.h"
#include "net/CardSessionSupport.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/SoundManager.h"

#include <QPointer>

#include <memory>
#include <utility>

namespace zv {

namespace {

// The stores, clock and random source the table's part uses.
CardTableServices tableServices(const ChinesePokerServices& services) {
    CardTableServices out;
    out.settings = services.settings;
    out.cardGames = services.cardGames;
    out.progress = services.progress;
    out.scheduler = services.scheduler;
    out.random = services.random;
    return out;
}

}  // namespace

// ---- Creation ---------------------------------------------------------------

ChinesePokerSession::ChinesePokerSession(const ChinesePokerServices& services, std::size_t seats, bool watched,
                                         bool autopilot, std::optional<std::uint64_t> seed, QObject* parent)
    : CardTableSession(tableServices(services), CardTableRole{}, parent),
      sound_(services.sound),
      haptic_(services.haptic) {
    names_ = freshNames(seats, 0, watched);
    seatIsBot_ = std::vector<bool>(seats, true);
    // Seat 0 is a bot only at a watched table. A person's table under autopilot keeps it marked as
    // a person, since autopilot_ is a separate flag.
    if (!seatIsBot_.empty()) seatIsBot_[0] = watched;
    autopilot_ = autopilot || watched;
    if (watched) watch_ = new WatchPlay(this);
    rng_ = SeededGenerator(seed ? *seed : randomSeed(random()));
}

ChinesePokerSession::~ChinesePokerSession() = default;

// ---- Services ---------------------------------------------------------------

void ChinesePokerSession::play(SoundCue cue, float volume) const {
    if (sound_) {
        sound_(cue, volume);
    } else {
        SoundManager::shared().play(cue, volume);
    }
}

void ChinesePokerSession::haptic() const {
    if (!settings().hapticsOn()) return;
    if (haptic_) {
        haptic_();
    } else {
        SoundManager::shared().haptic(2);  // the level-change pattern
    }
}

double ChinesePokerSession::speedFactor() const {
    switch (settings().speedValue()) {
        case SettingsStore::Speed::slow: return 1.4;
        case SettingsStore::Speed::normal: return 1.0;
        case SettingsStore::Speed::fast: return 0.55;
    }
    return 1.0;
}

double ChinesePokerSession::watchScaled(double seconds) const { return watch_ ? watch_->scaled(seconds) : seconds; }

// The two scales combine: a base of 1 s at the slow setting is 1.4 s, and at watch speed 2 it
// becomes 0.7 s.
double ChinesePokerSession::paced(double base) const { return watchScaled(base * speedFactor()); }

void ChinesePokerSession::sleepThen(const TaskToken& token, double seconds, std::function<void()> fn) {
    QPointer<ChinesePokerSession> self(this);
    // The scheduled step holds its own task state weakly. If the owner lets go of the token before
    // the delay ends, lock() gives null and fn is skipped.
    std::weak_ptr<TaskState> weak = token;
    scheduler().schedule(token, seconds, [self, weak, fn = std::move(fn)]() mutable {
        const TaskToken live = weak.lock();
        if (!self || !live || live->cancelled) return;
        // Read when the delay ends, not when the step is scheduled, so the table's state at that
        // moment decides whether a pause applies.
        if (WatchPlay* watch = self->watch_) {
            watch->waitWhilePaused(self->scheduler(), live, [self, fn = std::move(fn)] {
                // The session is tested again because it may have been destroyed while the step
                // waited for the pause to end.
                if (self) fn();
            });
            return;
        }
        fn();
    });
}

void ChinesePokerSession::recordFinished(CardGameKind kind, std::int64_t net) {
    if (watch_) return;
    // Only a positive net counts as won. A net of 5 earns kWinXP and advances both missions; a net
    // of 0 earns kPlayXP and advances only playHands.
    cardGames().recordGame(kind, net > 0, net);
    ProgressStore& store = progress();
    store.rollMissions();
    store.addXP(net > 0 ? kWinXP : kPlayXP);
    store.advanceMission(MissionKind::playHands, 1);
    if (net > 0) store.advanceMission(MissionKind::winHands, 1);
    store.save();
}

// ---- Published fields -------------------------------------------------------

void ChinesePokerSession::setBanner(std::optional<GameBanner> banner) {
    if (banner_ == banner) return;
    banner_ = std::move(banner);
    emitBannerChanged();
}

void ChinesePokerSession::showBanner(GameBanner banner) {
    // The timer of the earlier banner has to go first. Otherwise a banner shown 1 s after another
    // would be cleared 0.8 s later, when the first one's 1.8 s ran out.
    bannerTask_.cancel();
    setBanner(std::move(banner));
    QPointer<ChinesePokerSession> self(this);
    bannerTask_ = scheduler().after(kBannerSeconds, [self] {
        if (self) self->setBanner(std::nullopt);
    });
}

void ChinesePokerSession::setNotice(std::optional<std::string> notice) {
    // An equal value returns early, so the views get no signal when the same refusal is repeated.
    if (notice_ == notice) return;
    notice_ = std::move(notice);
    emitNoticeChanged();
}

void ChinesePokerSession::setThinking(bool thinking) {
    if (thinking_ == thinking) return;
    thinking_ = thinking;
    emitThinkingChanged();
}

// ---- Property readers -------------------------------------------------------

QVariantMap ChinesePokerSession::bannerMap() const { return banner_ ? bannerForViews(*banner_) : QVariantMap(); }

QString ChinesePokerSession::noticeText() const {
    return notice_ ? QString::fromStdString(*notice_) : QString();
}

void ChinesePokerSession::setNoticeText(const QString& text) {
    setNotice(text.isEmpty() ? std::nullopt : std::optional<std::string>(text.toStdString()));
}

QStringList ChinesePokerSession::namesList() const {
    QStringList out;
    for (const std::string& name : names_) out.append(QString::fromStdString(name));
    return out;
}

// ---- Cards and numbers for the views ----------------------------------------

QVariantList ChinesePokerSession::cardsForViews(std::span<const Card> cards) {
    QVariantList out;
    for (const Card& card : cards) out.append(cardForViews(card));
    return out;
}

QVariantList ChinesePokerSession::numbersForViews(std::span<const std::int64_t> numbers) {
    QVariantList out;
    for (const std::int64_t number : numbers) out.append(static_cast<qint64>(number));
    return out;
}

std::optional<Card> ChinesePokerSession::cardFromView(int rank, int suit) {
    const std::optional<Suit> s = suitFromRaw(suit);
    if (!s) return std::nullopt;
    const Card card{rank, *s};
    // The rank is bounded here as well as by isPlayingCard, so a number sent by a view can't
    // produce a card above 14.
    if (!card.isPlayingCard() || card.rank > 14) return std::nullopt;
    return card;
}

}  // namespace zv
