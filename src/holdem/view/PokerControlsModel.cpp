/*
 * Turns the table driver's current state into the strings, flags and numbers that QML binds to,
 * and turns taps and keys into driver actions. The getters work on the state as it is when they
 * are called, so the signals changed, raiseChanged and clockChanged are what make QML read them
 * again. A state signal runs through stateChanged(), which feeds the recorder, resets the raise,
 * restarts the two countdowns and announces new text. Coach figures and the hand's result go
 * through the effects model, so they follow what the table shows. The sizing controls meet in
 * raiseAmount_, which shownRaise() clamps before it is drawn or sent.
 */
#include "holdem/view/PokerControlsModel.h"

#include "holdem/view/PokerPanels.h"
#include "holdem/view/TournamentInfo.h"
#include "platform/AppLanguage.h"
#include "platform/base/Saturating.h"
#include "stores/SoundManager.h"
#include "stores/WatchPlay.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zv::ui {

namespace {

using PhaseKind = PhaseInfo::Kind;

// The seconds from `now` until a count of whole seconds since `since`
// (truncated towards zero, as poker::secondsLeft counts them) moves on, a
// millisecond late so that the count has moved when the step runs.
double untilNextWholeSecond(double since, double now) {
    // With since = 100 and now = 103.4, elapsed is 3.4, the next boundary is 4 and the wait is 0.6
    // s plus the millisecond. A clock that reads before `since` gives a negative elapsed, where
    // truncation moves at the ceiling: -2.3 waits 0.3 s for -2.
    const double elapsed = now - since;
    // An infinite or NaN difference has no next second, so the step simply looks again after one
    // second.
    if (!std::isfinite(elapsed)) return 1.0;
    double next = elapsed >= 0 ? std::floor(elapsed) + 1 : std::ceil(elapsed);
    // Rounding can leave elapsed a hair short of the boundary it was meant to reach. Without this
    // the next step would follow almost at once for the same second; instead 3.9999999 aims at 5.
    if (next - elapsed < 1e-6) next += 1;
    return next - elapsed + 1e-3;
}

// Groups digits by the default QLocale, so the same amount can read differently from one locale to
// another.
QString chips(std::int64_t amount) { return QLocale().toString(static_cast<qint64>(amount)); }

}  // namespace

PokerControlsModel::PokerControlsModel(QObject* parent) : PokerControlsModel(PokerControlsServices{}, parent) {}

// The initializers run in the order the header declares the members, not the order written here.
// recorder_ must stay declared after scheduler_ and settings_, because its arguments read
// settings_ and its time callback uses scheduler_. recordGames() is read once, so switching it
// later does not reach this recorder through this argument.
PokerControlsModel::PokerControlsModel(PokerControlsServices services, QObject* parent)
    : QObject(parent),
      scheduler_(services.scheduler ? *services.scheduler : Scheduler::shared()),
      settings_(services.settings ? *services.settings : SettingsStore::shared()),
      tick_(std::move(services.tick)),
      recorder_(services.hands ? *services.hands : HandHistoryStore::shared(), settings_.recordGames(),
                [this] { return scheduler_.now(); }) {
    // The member is tested, not the parameter, because services.tick has already been moved from.
    if (!tick_) tick_ = [](float volume) { SoundManager::shared().play(SoundCue::tick, volume); };
    connect(&settings_, &SettingsStore::coachOnChanged, this, &PokerControlsModel::changed);
    connect(&settings_, &SettingsStore::speedChanged, this, &PokerControlsModel::changed);
    // The texts are translated when they are read, so a new language has to refresh all three
    // groups of properties. Passing false stores the rewritten texts as said, so the reader does
    // not repeat old news in the new language.
    connect(&Localization::shared(), &Localization::languageChanged, this, [this] {
        emit changed();
        emit raiseChanged();
        emit clockChanged();
        announceChanges(false);
    });
}

PokerControlsModel::~PokerControlsModel() = default;

// Switches the model to another table, or to none with null. Setting the same driver again returns
// early, so the composed raise and the running countdowns survive it.
void PokerControlsModel::setDriver(TableDriver* driver) {
    if (driver_ == driver) return;
    for (auto* c : {&stateConnection_, &promptConnection_, &noticeConnection_, &watchConnection_}) disconnect(*c);
    driver_ = driver;
    // The new driver's first options must count as new even if they equal the old table's, or the
    // raise composed there would carry over.
    lastOptions_.reset();
    if (driver) {
        stateConnection_ = connect(driver, &TableDriver::stateChanged, this, &PokerControlsModel::stateChanged);
        promptConnection_ = connect(driver, &TableDriver::seatPromptChanged, this, &PokerControlsModel::changed);
        noticeConnection_ = connect(driver, &TableDriver::seatNoticeChanged, this, &PokerControlsModel::changed);
        watchConnection_ = connect(driver, &TableDriver::watchChanged, this, &PokerControlsModel::changed);
        if (WatchPlay* watch = driver->watch()) {
            connect(watch, &WatchPlay::cleanChanged, this, &PokerControlsModel::changed);
            connect(watch, &WatchPlay::speedChanged, this, &PokerControlsModel::changed);
        }
    }
    emit driverChanged();
    // Called directly because the new driver may already hold a state and need not signal again.
    // With no driver, this same call clears the countdowns and the remembered texts.
    stateChanged();
}

void PokerControlsModel::setFx(TableFXModel* fx) {
    if (fx_ == fx) return;
    disconnect(fxConnection_);
    disconnect(fxSpinConnection_);
    disconnect(fxDealConnection_);
    fx_ = fx;
    if (fx) {
        // The coach and the result are read from the shown state, so they can change without a new
        // state from the driver. That calls for a redraw and another look at what to announce.
        fxConnection_ = connect(fx, &TableFXModel::shownChanged, this, [this] {
            emit changed();
            announceChanges();
        });
        fxSpinConnection_ = connect(fx, &TableFXModel::jackpotSpinChanged, this, &PokerControlsModel::changed);
        // The turn is held back while cards are dealt. The end of the deal must trigger this
        // check, or the turn would stay unsaid until some other change.
        fxDealConnection_ = connect(fx, &TableFXModel::dealChanged, this, [this] { announceChanges(); });
    }
    emit fxChanged();
    emit changed();
    announceChanges();
}

void PokerControlsModel::setRaiseAmount(qint64 amount) {
    // Stopping on an equal value keeps a two-way binding from signalling back and forth. The
    // amount is stored as given, without a range check; shownRaise() does the clamping.
    if (raiseAmount_ == amount) return;
    raiseAmount_ = amount;
    emit raiseChanged();
}

// The pointer leads into the driver's own state and is null once the driver is unset or destroyed,
// since driver_ is a QPointer. Fetch it afresh in each method and do not store it. A non-null
// result also means driver_ may be dereferenced, which many methods below rely on.
const TableState* PokerControlsModel::state() const { return driver_ ? &driver_->state() : nullptr; }

// A value here implies that state() is not null, which is why callers use *state() after checking
// the options alone.
std::optional<OptionsInfo> PokerControlsModel::options() const {
    const TableState* s = state();
    return s ? s->options : std::nullopt;
}

void PokerControlsModel::stateChanged() {
    const TableState* s = state();
    // The recorder comes first, before any signal below can run QML code that acts on the driver.
    if (s) recorder_.observe(*s);
    // New betting options put the composed raise back to their minimum. They
    // are new when the previous state had other options or none at all: the
    // same options coming back on a later street are a new decision.
    if (s && s->options && s->options != lastOptions_) setRaiseAmount(s->options->minRaiseTo);
    // Storing the absence of options matters as much as storing options. Going from a minimum of
    // 40 to none and back to 40 compares 40 with nothing, so the raise is reset.
    lastOptions_ = s ? s->options : std::nullopt;
    emit changed();
    // Sent even when raiseAmount_ kept its value, because the raise text, the clamped amount and
    // the presets also depend on the options and the state.
    emit raiseChanged();
    restartTimers();
    announceChanges();
}

// Compares three texts, the turn, the result and the end panel, with what was last said, and emits
// those that differ. It can be called after any change, since unchanged texts stay silent.
void PokerControlsModel::announceChanges(bool speak) {
    const TableState* s = state();
    // The turn, once the cards it is played with are dealt.
    const bool turnMoves = s && (s->phase.kind == PhaseKind::myTurn || s->phase.kind == PhaseKind::waiting);
    // During the deal the turn text is empty, which also clears saidTurn_. The line is therefore
    // spoken after the deal even if it reads the same as the one before it.
    const QString turn = turnMoves && !(fx_ && fx_->dealing()) ? poker::statusLine(*s) : QString();
    const QString result = resultText();
    const QVariantMap panel = endPanel();
    // Title and subtitle become one announcement, and an empty one leaves no blank line. For kinds
    // without an end panel the map is empty, and so is the text.
    QStringList endLines;
    for (const char* key : {"title", "subtitle"})
        if (const QString line = panel.value(QLatin1String(key)).toString(); !line.isEmpty()) endLines << line;
    const QString end = endLines.join(QLatin1Char('\n'));
    const std::pair<QString*, const QString*> texts[] = {
        {&saidTurn_, &turn}, {&saidResult_, &result}, {&saidEnd_, &end}};
    for (const auto& [said, now] : texts) {
        // The remembered text is updated below even when nothing is spoken. A text that becomes
        // empty is stored silently, so the same words can be announced again when they return,
        // such as two equal results in a row.
        if (*said == *now) continue;
        *said = *now;
        if (speak && !now->isEmpty()) emit announce(*now);
    }
}

// ---- Timers ----------------------------------------------------------------------------

void PokerControlsModel::restartTimers() {
    // Both counts run from the arrival time of the latest state, so steps planned for the previous
    // one no longer fit and are dropped first.
    clockTask_.cancel();
    nextHandTask_.cancel();
    // lastRemaining_ is kept while a clock is running, so a state that arrives within the same
    // second does not play the tick twice. Without a clock it becomes -1, which marks the next
    // turn's first count as a start.
    if (hasClock())
        clockTick();
    else
        lastRemaining_ = -1;
    // -1 is no count that still has time to run, so the first nextHandTick() below sees a change.
    lastNextHand_ = -1;
    if (controls() == QLatin1String("nextHand")) nextHandTick();
    emit clockChanged();
}

// Draws the current second and then plans its own next run, so the chain ends by itself at zero or
// when the clock is gone. A first count after -1 is drawn without sound: a turn that starts at 8
// ticks first at 7.
void PokerControlsModel::clockTick() {
    const std::int64_t remaining = turnSecondsLeftNow();
    if (remaining != lastRemaining_) {
        // The tick plays when the count moves onto 10 … 1, not when the same
        // second is drawn again.
        if (lastRemaining_ != -1)
            if (const auto volume = poker::tickVolume(remaining)) tick_(*volume);
        lastRemaining_ = remaining;
        emit clockChanged();
    }
    if (remaining <= 0) return;  // the count has nowhere left to go
    // The step may run after the model is gone, so it holds a QPointer, not a bare this.
    QPointer<PokerControlsModel> self(this);
    // A count above zero came from a driver's state, so driver_ is set here. The condition is
    // tested again when the step runs, because the turn may have ended meanwhile.
    clockTask_ = scheduler_.after(untilNextWholeSecond(driver_->receivedAt(), scheduler_.now()), [self] {
        if (self && self->hasClock()) self->clockTick();
    });
}

// Works like clockTick() but without sound, and runs while controls() gives "nextHand".
void PokerControlsModel::nextHandTick() {
    const std::int64_t left = nextHandSecondsNow();
    if (left != lastNextHand_) {
        lastNextHand_ = left;
        emit clockChanged();
    }
    if (left <= 0) return;
    QPointer<PokerControlsModel> self(this);
    nextHandTask_ = scheduler_.after(untilNextWholeSecond(driver_->receivedAt(), scheduler_.now()), [self] {
        if (self && self->controls() == QLatin1String("nextHand")) self->nextHandTick();
    });
}

// Recomputed from the arrival time at each call, not counted down, so a late step cannot make the
// clock drift. Zero stands both for no clock and for time run out; hasClock() tells them apart.
std::int64_t PokerControlsModel::turnSecondsLeftNow() const {
    const TableState* s = state();
    if (!s || !s->turnSecondsLeft) return 0;
    return poker::secondsLeft(*s->turnSecondsLeft, driver_->receivedAt(), scheduler_.now());
}

std::int64_t PokerControlsModel::nextHandSecondsNow() const {
    const TableState* s = state();
    if (!s) return 0;
    return poker::secondsLeft(s->nextHandIn.value_or(0), driver_->receivedAt(), scheduler_.now());
}

// ---- Top bar ---------------------------------------------------------------------------

QString PokerControlsModel::plaqueTitle() const {
    return poker::plaqueTitle(Localization::shared().currentLanguageCode());
}

QString PokerControlsModel::modeLine() const {
    const TableState* s = state();
    if (!s) return {};
    // The running jackpot spin is passed along because the line depends on it as well as on the
    // state, hence the separate connection in setFx().
    return poker::modeLine(*s, fx_ && fx_->jackpotSpin().has_value());
}

QString PokerControlsModel::blindsLine() const {
    const TableState* s = state();
    return s ? poker::blindsLine(*s) : QString();
}

bool PokerControlsModel::seated() const {
    const TableState* s = state();
    return s && s->mySeat.has_value();
}

bool PokerControlsModel::isClean() const {
    // Only a driver with a watch can be clean; an ordinary table gives false.
    const WatchPlay* watch = driver_ ? driver_->watch() : nullptr;
    return watch && watch->clean();
}

// When a watched table runs at any speed other than normal, the effects use the fast setting
// whatever the player has chosen. Otherwise the player's own setting counts.
int PokerControlsModel::effectSpeed() const {
    const WatchPlay* watch = driver_ ? driver_->watch() : nullptr;
    if (watch && watch->speed() != WatchPlay::Speed::normal) return static_cast<int>(SettingsStore::Speed::fast);
    return settings_.speed();
}

bool PokerControlsModel::canTip() const {
    const TableState* s = state();
    return s && poker::canTip(*s);
}

// A tip is one big blind, so it grows with the blinds.
qint64 PokerControlsModel::tipAmount() const {
    const TableState* s = state();
    return s ? s->bigBlind : 0;
}

// ---- Status strip ----------------------------------------------------------------------

QString PokerControlsModel::statusText() const {
    const TableState* s = state();
    return s ? poker::statusLine(*s) : QString();
}

// Needs the effects model as well as the setting and the player's turn, since the coach is taken
// from the shown state. Without an effects model there is no coach, even if the driver's state has
// one.
bool PokerControlsModel::showCoach() const {
    const TableState* s = state();
    if (!s || !fx_ || !settings_.coachOn() || s->phase.kind != PhaseKind::myTurn) return false;
    return fx_->shownState(*s).coach.has_value();
}

// Zero also stands for no coach, so the figure and the texts built on it mean something only while
// there is one; showCoach() tells the screen that.
double PokerControlsModel::coachEquity() const {
    const TableState* s = state();
    if (!s || !fx_) return 0;
    const auto coach = fx_->shownState(*s).coach;
    return coach ? coach->equity : 0;
}

QString PokerControlsModel::coachWinText() const {
    return localized("%1 to win").arg(poker::percentText(coachEquity()));
}

QString PokerControlsModel::coachLevel() const { return poker::equityLevel(coachEquity()); }

QString PokerControlsModel::coachNeedText() const {
    const TableState* s = state();
    if (!s || !fx_) return {};
    const auto coach = fx_->shownState(*s).coach;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // odds.
    if (!coach || !(coach->potOdds > 0)) return {};
    return localized("· need %1").arg(poker::percentText(coach->potOdds));
}

QString PokerControlsModel::coachSuggestion() const {
    const TableState* s = state();
    if (!s || !fx_) return {};
    const auto coach = fx_->shownState(*s).coach;
    return coach ? QString::fromStdString(coach->suggestion) : QString();
}

// The gate for every clock text. While it holds, turnSecondsLeft has a value, which clockTotal()
// dereferences.
bool PokerControlsModel::hasClock() const {
    const TableState* s = state();
    return s && s->phase.kind == PhaseKind::myTurn && s->turnSecondsLeft.has_value();
}

QString PokerControlsModel::clockText() const {
    const TableState* s = state();
    if (!s || !hasClock()) return {};
    return poker::countdownText(*s, turnSecondsLeftNow());
}

// Ten itself is urgent, and so is zero while the turn is still open.
bool PokerControlsModel::clockUrgent() const { return hasClock() && turnSecondsLeftNow() <= 10; }

QString PokerControlsModel::clockSecondsText() const {
    return hasClock() ? localizedPlural("%n seconds", "1 second", turnSecondsLeftNow()) : QString();
}

qint64 PokerControlsModel::clockSeconds() const { return hasClock() ? turnSecondsLeftNow() : 0; }

qint64 PokerControlsModel::clockTotal() const {
    const TableState* s = state();
    if (!s || !hasClock()) return 0;
    // The length is never less than the seconds the state arrived with, so a progress value cannot
    // exceed its maximum. A total of 20 with 45 left gives 45; a missing total with 30 left gives
    // 30.
    return std::max(s->turnTotal.value_or(0), *s->turnSecondsLeft);
}

qint64 PokerControlsModel::timeBanksLeft() const {
    const TableState* s = state();
    return s ? s->timeBanksLeft : 0;
}

QString PokerControlsModel::timeBankLabel() const { return poker::timeBankLabel(timeBanksLeft()); }

// The number of banks left picks the plural form, and %1 is filled in afterwards with the seconds
// one bank adds.
QString PokerControlsModel::timeBankDescription() const {
    return localizedPlural("Use a time bank: %1 more seconds, %n left", "Use a time bank: %1 more seconds, 1 left",
                           timeBanksLeft())
        .arg(QString::number(poker::kTimeBankSeconds));
}

// ---- Bottom controls ---------------------------------------------------------------

QString PokerControlsModel::controls() const {
    // The returned key is compared as plain text in restartTimers(), nextHandTick(), endPanel()
    // and key(), so a renamed kind must be changed there too. Without a driver it is "empty".
    const TableState* s = state();
    if (!s) return QStringLiteral("empty");
    const bool watched = driver_->watch() != nullptr;
    return QString::fromLatin1(poker::rawValue(poker::controlsFor(*s, watched, canPreAct(*s))));
}

bool PokerControlsModel::canCheck() const {
    const auto o = options();
    return o && o->canCheck;
}

QString PokerControlsModel::callText() const {
    const auto o = options();
    return o ? poker::callText(*state(), *o) : QString();
}

bool PokerControlsModel::canRaise() const {
    const auto o = options();
    return o && o->canRaise;
}

// QML can write any number to raiseAmount, so the label, the presets and the action sent all use
// this clamped value. Without options it is 0.
qint64 PokerControlsModel::shownRaise() const {
    const auto o = options();
    return o ? poker::clampRaise(raiseAmount_, *o) : 0;
}

QString PokerControlsModel::raiseText() const {
    const auto o = options();
    return o ? poker::raiseText(*state(), *o, shownRaise()) : QString();
}

QString PokerControlsModel::amountText() const { return chips(shownRaise()); }

// A preset is marked as selected by its value against the clamped raise, while pickPreset() stores
// its target. Several presets with the same value are marked together.
QVariantList PokerControlsModel::presetList() const {
    QVariantList out;
    const auto o = options();
    if (!o) return out;
    const qint64 shown = shownRaise();
    for (const poker::Preset& preset : poker::presets(*state(), *o))
        out.append(QVariantMap{{QStringLiteral("key"), preset.key},
                               {QStringLiteral("label"), preset.label},
                               {QStringLiteral("selected"), preset.value == shown}});
    return out;
}

// With equal limits, such as 400 and 400, there is a single possible raise and nothing to size.
bool PokerControlsModel::showSizer() const {
    const auto o = options();
    return o && o->minRaiseTo < o->maxRaiseTo;
}

double PokerControlsModel::sliderFrom() const {
    const auto o = options();
    return o ? static_cast<double>(o->minRaiseTo) : 0;
}

double PokerControlsModel::sliderTo() const {
    const auto o = options();
    return o ? static_cast<double>(o->maxRaiseTo) : 0;
}

// The fallback of 1 keeps the step positive while there are no options.
double PokerControlsModel::sliderStep() const {
    const auto o = options();
    return o ? static_cast<double>(poker::sliderIncrement(*o)) : 1;
}

QString PokerControlsModel::nextHandText() const { return poker::nextHandText(nextHandSecondsNow()); }

bool PokerControlsModel::showDealNow() const {
    const TableState* s = state();
    return s && !s->multiplayer;
}

// Builds a panel for three kinds and gives an empty map for the others. The title and subtitle
// keys are also read by announceChanges(), so renaming them would silence the announcement.
QVariantMap PokerControlsModel::endPanel() const {
    const TableState* s = state();
    if (!s) return {};
    poker::EndPanel panel;
    const QString kind = controls();
    if (kind == QLatin1String("gameOver"))
        panel = poker::gameOverPanel(*s, driver_->isHost());
    else if (kind == QLatin1String("busted"))
        panel = poker::bustedPanel(s->myPlace.value_or(0));
    else if (kind == QLatin1String("outOfChips"))
        panel = poker::outOfChipsPanel(*s);
    else
        return {};
    return QVariantMap{{QStringLiteral("title"), panel.title},
                       {QStringLiteral("subtitle"), panel.subtitle},
                       {QStringLiteral("rebuy"), panel.rebuy},
                       {QStringLiteral("rebuyLabel"), poker::rebuyLabel(s->mode)},
                       {QStringLiteral("rematch"), panel.rematch},
                       {QStringLiteral("rematchLabel"), panel.rematchLabel},
                       {QStringLiteral("hostNote"), panel.hostNote},
                       {QStringLiteral("leaveLabel"), panel.leaveLabel}};
}

QVariantList PokerControlsModel::askableSeats() const {
    QVariantList out;
    const TableState* s = state();
    if (!s) return out;
    for (const SeatInfo& seat : s->seats) {
        // Only people still in the game can be asked for their seat.
        if (seat.isBot || seat.out) continue;
        const QString name = QString::fromStdString(seat.name);
        out.append(QVariantMap{{QStringLiteral("id"), static_cast<qint64>(seat.id)},
                               {QStringLiteral("title"), localized("Ask %1 for the seat").arg(name)}});
    }
    return out;
}

bool PokerControlsModel::canSitIn() const { return driver_ && driver_->canSitIn(); }

QString PokerControlsModel::seatNotice() const {
    if (!driver_) return {};
    const auto notice = driver_->seatNotice();
    return notice ? QString::fromStdString(*notice) : QString();
}

QString PokerControlsModel::seatPrompt() const {
    if (!driver_) return {};
    const auto name = driver_->seatPrompt();
    return name ? localized("%1 would like your seat.").arg(QString::fromStdString(*name)) : QString();
}

QVariantMap PokerControlsModel::tournamentInfo() const {
    const TableState* s = state();
    return s ? poker::tournamentInfo(*s) : QVariantMap();
}

// The order of the checks decides the text: a watched table first, then a guest, and after that
// what the host would keep. keptOnLeaving() is therefore asked only for a host at a table that is
// not watched.
QString PokerControlsModel::leaveWarning() const {
    const TableState* s = state();
    if (!s) return {};
    if (driver_->watch()) return localized("A watched table is not saved.");
    if (!driver_->isHost()) return localized("A bot takes your seat and the others keep playing.");
    const TableDriver::Kept kept = driver_->keptOnLeaving();
    if (s->multiplayer) {
        // At a hosted table, everything but saved reads as lost; the hint about the first hand is
        // given only when playing alone.
        return kept == TableDriver::Kept::saved
                   ? localized("The table closes for everyone. Players still at the table are sent back to the "
                               "menu. The game is saved: resume it from the Poker Room.")
                   : localized("The table closes for everyone. Players still at the table are sent back to the "
                               "menu. The game will be lost.");
    }
    switch (kept) {
    case TableDriver::Kept::saved: return localized("Your game is saved: resume it from the Poker Room.");
    case TableDriver::Kept::notYet:
        return localized("Your game will be lost: a table is saved once its first hand is over.");
    case TableDriver::Kept::nothing: break;
    }
    return localized("Your game will be lost.");
}

// With an effects model the lines come from the shown state, so the result does not run ahead of
// the table. Without one, the driver's banner is used as it stands.
QString PokerControlsModel::resultText() const {
    const TableState* s = state();
    if (!s) return {};
    QStringList lines;
    for (const std::string& line : fx_ ? fx_->shownState(*s).banner : s->banner)
        if (!line.empty()) lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n'));
}

// ---- Taps ------------------------------------------------------------------------------

void PokerControlsModel::fold() {
    // Betting options are the sign that an action is expected, so a late tap after they are gone
    // sends nothing.
    if (driver_ && options()) driver_->act(PokerAction::fold());
}

void PokerControlsModel::checkOrCall() {
    const auto o = options();
    if (!driver_ || !o) return;
    // A free check takes precedence, so one button serves both cases without ever calling where
    // checking is possible.
    driver_->act(o->canCheck ? PokerAction::check() : PokerAction::call());
}

void PokerControlsModel::raise() {
    const auto o = options();
    if (!driver_ || !o || !o->canRaise) return;
    // Sends the clamped amount, the same number the button shows, and not the raw raiseAmount_.
    driver_->act(PokerAction::raise(shownRaise()));
}

// The presets are worked out again from the current state, so a key from an outdated list either
// matches a current preset or changes nothing.
void PokerControlsModel::pickPreset(const QString& key) {
    const auto o = options();
    if (!o) return;
    for (const poker::Preset& preset : poker::presets(*state(), *o))
        if (preset.key == key) setRaiseAmount(preset.target);
}

// Steps from the amount shown, not the stored one, so a tap always starts from the number the
// player sees. The saturating arithmetic keeps extreme amounts from overflowing before the clamp.
void PokerControlsModel::stepDown() {
    const auto o = options();
    if (o) setRaiseAmount(poker::clampRaise(saturatingSub(shownRaise(), poker::raiseStep(*state(), *o)), *o));
}

void PokerControlsModel::stepUp() {
    const auto o = options();
    if (o) setRaiseAmount(poker::clampRaise(saturatingAdd(shownRaise(), poker::raiseStep(*state(), *o)), *o));
}

// A shown raise of 60 becomes 120 before the clamp, which then applies the limits of the current
// options.
void PokerControlsModel::doubleUp() {
    const auto o = options();
    if (o) setRaiseAmount(poker::clampRaise(saturatingMul(2, shownRaise()), *o));
}

void PokerControlsModel::slide(double value) {
    const auto o = options();
    if (!o || !std::isfinite(value)) return;
    // Converting a double outside the 64-bit range is undefined behaviour. The bound of 9.2e18
    // lies just below the type's limit of about 9.223e18, and the conversion then drops any
    // fraction, so 79.9 becomes 79.
    const double bounded = std::clamp(value, -9.2e18, 9.2e18);
    setRaiseAmount(poker::clampRaise(static_cast<std::int64_t>(bounded), *o));
}

// The armed action is kept by the effects model, so nothing can be armed without one. Text that
// names no pre-action is ignored and leaves the armed one in place.
void PokerControlsModel::togglePreAction(const QString& raw) {
    if (!fx_) return;
    const auto action = preActionFromRaw(raw.toStdString());
    if (!action) return;
    fx_->setPreAction(fx_->preAction() == action ? std::nullopt : action);
}

bool PokerControlsModel::key(const QString& text) {
    // The controls are disabled while the cards are dealt, and so are their
    // keys.
    if (fx_ && fx_->dealing()) return false;
    const QString kind = controls();
    // Lower case lets F with Shift or Caps Lock work like f.
    const QString k = text.toLower();
    if (kind == QLatin1String("action")) {
        if (k == QLatin1String("f")) {
            fold();
            return true;
        }
        if (k == QLatin1String("c")) {
            checkOrCall();
            return true;
        }
        // When raising is not allowed, r falls through to false, so the caller can see that the
        // key was not used.
        if (k == QLatin1String("r") && canRaise()) {
            raise();
            return true;
        }
        return false;
    }
    // Return may arrive as a carriage return or a line feed, so both count. It works only where
    // the deal button shows, which leaves out multiplayer tables.
    if (kind == QLatin1String("nextHand") && (k == QLatin1String("\r") || k == QLatin1String("\n")) && showDealNow()) {
        if (driver_) driver_->dealNow();
        return true;
    }
    return false;
}

}  // namespace zv::ui
