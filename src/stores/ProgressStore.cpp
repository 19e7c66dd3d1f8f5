/*
 * Keeps the player's progress record: XP, hand counts, daily missions, achievements, the bonus
 * streak and tips. Game reports and bonus claims change data_ in memory, emit dataChanged, queue
 * notices in toasts_ and finish with a save. The parts feed each other: a finished mission or an
 * achievement adds XP, and XP can raise the level, which can unlock a further achievement.
 * Missions have to be rolled to the current day before progress is counted towards them. A stored
 * record that cannot be decoded blocks writing until it has been kept aside.
 */
#include "stores/ProgressStore.h"
#include "platform/base/Saturating.h"

#include "core/Cosmetics.h"
#include "core/Levels.h"
#include "platform/AppEvents.h"
#include "platform/AppLanguage.h"
#include "platform/Preferences.h"
#include "platform/Scheduler.h"
#include "platform/base/Uuid.h"
#include "stores/DayNumber.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <limits>

namespace zv {

namespace {

constexpr std::int64_t kMaxInt64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinInt64 = std::numeric_limits<std::int64_t>::min();

QString progressKey() { return QString::fromUtf8(kProgressKey.data(), static_cast<qsizetype>(kProgressKey.size())); }


// `today` is the day right after `day`.
bool isDayAfter(std::int64_t today, std::int64_t day) { return day != kMaxInt64 && today == day + 1; }

// pot >= times × bigBlind, without overflow for any chip amounts.
bool potIsAtLeast(std::int64_t pot, std::int64_t bigBlind, std::int64_t times) {
    // The product of two 64-bit values fits in 128 bits. With a big blind of 50 and 20 times, a
    // pot of 1000 passes and 999 does not.
    return static_cast<__int128>(pot) >= static_cast<__int128>(bigBlind) * times;
}

// A missing category reaches no floor. The comparison relies on raw values that rise with the
// strength of the hand.
bool atLeast(std::optional<HandCategory> category, HandCategory floor) {
    return category && handCategoryRaw(*category) >= handCategoryRaw(floor);
}

QString qs(const std::string& text) { return QString::fromStdString(text); }
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Each notice gets a new UUID, so two notices with the same text can still be told apart by id.
ProgressToast makeToast(ProgressToast::Kind kind, const QString& icon, const QString& title, const QString& subtitle) {
    return ProgressToast{qs(newUuidText()), kind, icon, title, subtitle};
}

}  // namespace

// ---- ProgressToast ------------------------------------------------------------

std::string_view ProgressToast::rawValue(Kind kind) noexcept {
    // Without a default case, compilers that check enum switches can point out a Kind added later.
    // The return below covers values outside the enum.
    switch (kind) {
        case Kind::xp: return "xp";
        case Kind::level: return "level";
        case Kind::mission: return "mission";
        case Kind::achievement: return "achievement";
        case Kind::bonus: return "bonus";
    }
    return "xp";
}

QVariantMap ProgressToast::toVariant() const {
    return QVariantMap{{QStringLiteral("id"), id},
                       {QStringLiteral("kind"), qs(rawValue(kind))},
                       {QStringLiteral("icon"), icon},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("subtitle"), subtitle}};
}

// ---- Creation and the record ---------------------------------------------------

ProgressStore& ProgressStore::shared() {
    static ProgressStore store(Preferences::standard(), Scheduler::shared());
    // The second static runs its lambda once, after the store has been built, so the day watch
    // starts with the first call. A store built directly does not follow the day until watchTheDay
    // is called on it.
    static const bool watching = [] {
        store.watchTheDay();
        return true;
    }();
    (void)watching;
    return store;
}

ProgressStore::ProgressStore(Preferences& preferences, Scheduler& scheduler, const QTimeZone& zone, QObject* parent)
    : QObject(parent), preferences_(preferences), scheduler_(scheduler), zone_(zone) {
    const QString key = progressKey();
    bool unreadable = false;
    if (preferences_.contains(key)) {
        // Stays empty both when the key yields no bytes and when decoding fails, so either case is
        // handled as an unreadable record. A missing key is no error: data_ just keeps its
        // defaults.
        std::optional<ProgressData> loaded;
        if (const auto bytes = preferences_.data(key))
            loaded = decodeProgressData(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
        if (loaded) {
            data_ = std::move(*loaded);
        } else {
            // Keep the player's record where it can still be recovered before
            // the fresh one is written over it; until that worked, nothing is.
            unreadable_.hold(preferences_, key);
            unreadable = true;
        }
    }
    // rollMissions writes only when the day changes, so the day before the roll is remembered to
    // tell afterwards whether a save is still due.
    const std::int64_t missionDay = data_.missionDay;
    rollMissions();
    if (unreadable && data_.missionDay == missionDay) save();  // the roll did not write
}

ProgressStore::~ProgressStore() = default;

// The level is not stored; it follows from the XP each time.
int ProgressStore::level() const { return levelForXP(data_.xp); }

// addXP, advanceMission and unlock change data_ without saving, so whoever calls them must end
// with save, or the change lives in memory only.
void ProgressStore::save() {
    if (!unreadable_.keptAside()) return;
    try {
        const std::string bytes = encodeProgressData(data_);
        preferences_.setData(progressKey(), QByteArray::fromStdString(bytes));
    } catch (const std::exception&) {
        // An encoding failure leaves the stored record as it was.
    }
}

void ProgressStore::reset() {
    data_ = ProgressData{};
    toasts_.clear();
    emit toastsChanged();
    emit dataChanged();
    rollMissions();
    // Needed even after the roll: if the default missionDay equals today, rollMissions returns
    // early and the cleared record would not be written.
    save();
}

// ---- Days and missions ---------------------------------------------------------

std::int64_t ProgressStore::today() const { return dayNumber(scheduler_.now(), zone_); }

// The qualified name calls the free function; without zv:: this method would call itself.
std::vector<MissionTemplate> ProgressStore::pickDailyMissions(std::int64_t day) { return zv::pickDailyMissions(day); }

// Any difference in the day replaces the list, so a clock set back does so too, and the counts of
// the former day are dropped. missionDay is set before the signal, so a listener that calls back
// in finds the day current and returns at once.
void ProgressStore::rollMissions() {
    const std::int64_t day = today();
    if (day == data_.missionDay) return;
    data_.missionDay = day;
    data_.missions.clear();
    for (const MissionTemplate& pick : pickDailyMissions(day)) data_.missions.push_back(MissionProgress{pick.id, 0, false});
    emit dataChanged();
    save();
}

void ProgressStore::advanceMission(MissionKind kind, std::int64_t amount) {
    if (amount <= 0) return;
    // Uses the day of the stored list, not today(), so a report that runs across midnight still
    // finds the entries it was rolled with. Picks and entries are matched by id, which relies on
    // the same day giving the same picks.
    for (const MissionTemplate& pick : pickDailyMissions(data_.missionDay)) {
        if (pick.kind != kind) continue;
        auto entry = std::find_if(data_.missions.begin(), data_.missions.end(),
                                  [&](const MissionProgress& m) { return m.id == pick.id; });
        // A finished mission is passed over, so its reward is paid once.
        if (entry == data_.missions.end() || entry->done) continue;
        entry->count = saturatingAdd(entry->count, amount);
        // The outcome is kept in a local and done is set before the signal, because a listener
        // could change the mission list and leave entry dangling. From the signal on, entry is not
        // touched.
        const bool completed = entry->count >= pick.goal;
        if (completed) entry->done = true;
        emit dataChanged();
        if (completed) {
            pushToast(makeToast(ProgressToast::Kind::mission, qs(pick.icon),
                                localized("Mission complete +%1 XP").arg(QString::number(pick.reward)),
                                qs(pick.title())));
            addXP(pick.reward);
        }
    }
}

std::vector<ProgressStore::MissionEntry> ProgressStore::todaysMissions() const {
    std::vector<MissionEntry> out;
    for (MissionTemplate& pick : pickDailyMissions(data_.missionDay)) {
        auto entry = std::find_if(data_.missions.begin(), data_.missions.end(),
                                  [&](const MissionProgress& m) { return m.id == pick.id; });
        // Built before pick is moved from, since the fallback still reads pick.id. A pick with no
        // stored entry appears as not started.
        MissionProgress progress = entry != data_.missions.end() ? *entry : MissionProgress{pick.id, 0, false};
        out.emplace_back(std::move(pick), std::move(progress));
    }
    return out;
}

// ---- XP, notices, achievements ---------------------------------------------------

void ProgressStore::addXP(std::int64_t amount) {
    if (amount <= 0) return;
    // A level rise is found by comparing the level before and after the gain. A gain that crosses
    // several levels gives one notice, for the final level, with the cosmetics of the whole span.
    const int oldLevel = levelForXP(data_.xp);
    data_.xp = saturatingAdd(data_.xp, amount);
    const int newLevel = levelForXP(data_.xp);
    emit dataChanged();
    if (newLevel <= oldLevel) return;

    const Belt oldBelt = beltForLevel(oldLevel);
    const Belt newBelt = beltForLevel(newLevel);
    const int oldTitle = levelTitleIndex(oldLevel);
    const int newTitle = levelTitleIndex(newLevel);
    const QString belt = qs(beltName(newBelt));

    QStringList cosmetics;
    for (const std::string& label : unlockedCosmetics(oldLevel, newLevel)) cosmetics << qs(label);
    const QString subtitle = cosmetics.isEmpty()
                                 ? localized("%1 belt").arg(belt)
                                 : localized("%1 belt · unlocked %2").arg(belt, cosmetics.join(QStringLiteral(", ")));

    const QString levelText = QString::number(newLevel);
    QString title;
    // A new title takes precedence over a new belt; when both change, the subtitle still names the
    // belt.
    if (newTitle != oldTitle)
        title = localized("Level %1: %2!").arg(levelText, qs(levelTitleName(newTitle)));
    else if (newBelt != oldBelt)
        title = localized("Level %1: %2 belt!").arg(levelText, belt);
    else
        title = localized("Level %1").arg(levelText);

    pushToast(makeToast(ProgressToast::Kind::level, QStringLiteral("arrow.up.circle.fill"), title, subtitle));
    // Tested as at least 10, so a jump from level 9 to 11 counts too, and unlock ignores repeats.
    // This unlock gives no XP, so addXP is not entered again from here.
    if (newLevel >= 10) unlockAchievementWithoutXP("belt_orange");
}

void ProgressStore::pushToast(ProgressToast toast) {
    // Copied out first because the toast is moved into the list, and a listener of the signal may
    // already have removed it when the callback runs.
    const ProgressToast::Kind kind = toast.kind;
    toasts_.push_back(std::move(toast));
    emit toastsChanged();
    if (onCelebrate_) onCelebrate_(kind);
}

void ProgressStore::removeFirstToast() {
    if (toasts_.empty()) return;
    toasts_.erase(toasts_.begin());
    emit toastsChanged();
}

void ProgressStore::unlockAchievement(std::string_view id) { unlock(id, true); }

void ProgressStore::unlockAchievementWithoutXP(std::string_view id) { unlock(id, false); }

// An id that is already recorded or is not in the achievement table does nothing. The entry is
// recorded before the signal, the notice and the XP, so a nested call for the same id stops at the
// first check.
void ProgressStore::unlock(std::string_view id, bool withXP) {
    if (data_.achievements.count(std::string(id)) != 0) return;
    const Achievement* entry = Achievement::find(id);
    if (!entry) return;
    data_.achievements[entry->id] = today();
    emit dataChanged();
    const QString subtitle = withXP ? localized("Achievement +%1 XP").arg(QString::number(kAchievementXP))
                                    : localized("Achievement");
    pushToast(makeToast(ProgressToast::Kind::achievement, qs(entry->icon), qs(Achievement::title(entry->id)), subtitle));
    // Comes last, so the achievement's own notice is queued ahead of any level notice its XP
    // brings.
    if (withXP) addXP(kAchievementXP);
}

// ---- Daily bonus ---------------------------------------------------------------------

void ProgressStore::watchTheDay() {
    // A set toldDay_ means the watch is running; a second call must not connect the signal twice.
    if (toldDay_) return;
    toldDay_ = today();
    // Checks at once when the app becomes active, without waiting for the scheduled step.
    connect(&AppEvents::shared(), &AppEvents::appBecameActive, this, &ProgressStore::checkTheDay);
    checkTheDay();
}

void ProgressStore::checkTheDay() {
    // The wait is worked out anew from the start of the next day in zone_, not as a fixed 24
    // hours, and each check schedules the following one.
    const std::int64_t day = today();
    const bool changed = toldDay_ != day;
    toldDay_ = day;
    // A step that comes early (a clock set back) finds the same day and waits again.
    dayTask_ = scheduler_.after(dayStart(day + 1, zone_) - scheduler_.now(), [this] { checkTheDay(); });
    // The record itself has not changed, but canClaimDailyBonus, currentStreak and nextBonusXP
    // depend on the date, so readers must ask again.
    if (changed) emit dataChanged();
}

void ProgressStore::claimDailyBonus() {
    rollMissions();
    const std::int64_t day = today();
    if (data_.lastBonusDay == day) return;
    // Only a claim on the very next day extends the streak; a gap, or a clock set back, starts it
    // again at 1.
    data_.streak = isDayAfter(day, data_.lastBonusDay) ? saturatingAdd(data_.streak, 1) : 1;
    // Set before the signal, so listeners already see the bonus as claimed and a nested claim
    // returns early.
    data_.lastBonusDay = day;
    emit dataChanged();
    // Grows by 10 a day and stops at the seventh: streak 1 gives 30, streak 3 gives 50, streak 7
    // and beyond give 90.
    const std::int64_t bonus = std::min<std::int64_t>(data_.streak, 7) * 10 + 20;
    const QString subtitle = data_.streak < 2 ? localized("Come back tomorrow for more")
                                              : localizedPlural("%n days in a row", "1 day in a row", data_.streak);
    pushToast(makeToast(ProgressToast::Kind::bonus, QStringLiteral("gift.fill"),
                        localized("Daily bonus +%1 XP").arg(QString::number(bonus)), subtitle));
    addXP(bonus);
    if (data_.streak >= 3) unlockAchievement("streak_3");
    if (data_.streak >= 7) unlockAchievement("streak_7");
    save();
}

bool ProgressStore::canClaimDailyBonus() const { return data_.lastBonusDay != today(); }

// data_.streak is corrected only by the next claim, so a lapse is worked out here: a streak of 5
// last claimed three days ago reads 0 although 5 is still stored.
std::int64_t ProgressStore::currentStreak() const {
    // A claim today or yesterday keeps the streak alive.
    if (data_.lastBonusDay < today() - 1) return 0;
    return data_.streak;
}

std::int64_t ProgressStore::nextBonusXP() const {
    // Follows the sum in claimDailyBonus without changing anything. With a streak of 4 claimed
    // yesterday, the result is 5 × 10 + 20 = 70; after a longer gap it is 30.
    const std::int64_t streak = isDayAfter(today(), data_.lastBonusDay) ? data_.streak : 0;
    return std::min<std::int64_t>(saturatingAdd(streak, 1), 7) * 10 + 20;
}

// ---- Reports of the Hold'em tables -------------------------------------------------------

void ProgressStore::recordHand(bool won, std::int64_t pot, std::int64_t bigBlind, bool showdown,
                               std::optional<HandCategory> category, bool allIn) {
    // Comes first so that the first hand of a new day counts towards the new missions, not
    // yesterday's list.
    rollMissions();
    data_.handsPlayed = saturatingAdd(data_.handsPlayed, 1);
    const bool bigPot = potIsAtLeast(pot, bigBlind, 20);
    // A category counts only if the hand was shown down; a strong hand that wins by folds earns no
    // category XP and no strong-hand progress.
    const bool scored = showdown && category.has_value();
    if (won) {
        data_.handsWon = saturatingAdd(data_.handsWon, 1);
        emit dataChanged();
        // The extras add up, but only the highest category tier is paid. A showdown win with a
        // full house in a pot of 20 big blinds gives 12 + 6 + 10 + 20 = 48 XP.
        std::int64_t xp = 12;
        if (showdown) xp += 6;
        if (bigPot) xp += 10;
        if (scored) {
            if (atLeast(category, HandCategory::fourOfAKind)) xp += 40;
            else if (atLeast(category, HandCategory::fullHouse)) xp += 20;
            else if (atLeast(category, HandCategory::flush)) xp += 10;
        }
        addXP(xp);
        advanceMission(MissionKind::playHands, 1);
        advanceMission(MissionKind::winHands, 1);
        if (showdown) advanceMission(MissionKind::winShowdown, 1);
        if (bigPot) advanceMission(MissionKind::bigPot, 1);
        if (scored && atLeast(category, HandCategory::twoPair)) advanceMission(MissionKind::strongHand, 1);
    } else {
        emit dataChanged();
        addXP(4);
        advanceMission(MissionKind::playHands, 1);
    }

    // Runs on every hand; unlock ignores those already recorded, so no check for the first time is
    // needed here.
    unlockAchievement("first_hand");
    if (data_.handsPlayed >= 100) unlockAchievement("hands_100");
    if (won) {
        unlockAchievement("first_win");
        if (data_.handsWon >= 50) unlockAchievement("wins_50");
        if (showdown) {
            unlockAchievement("showdown");
            // Unlike the XP tiers these tests are independent, so four of a kind unlocks all three
            // at once.
            if (atLeast(category, HandCategory::flush)) unlockAchievement("flush");
            if (atLeast(category, HandCategory::fullHouse)) unlockAchievement("boat");
            if (atLeast(category, HandCategory::fourOfAKind)) unlockAchievement("quads");
        }
        // A higher bar than the 20 big blinds used for the XP and the mission: at a blind of 50 it
        // takes 1500, not 1000.
        if (potIsAtLeast(pot, bigBlind, 30)) unlockAchievement("big_pot");
        if (allIn) unlockAchievement("all_in_win");
    }
    save();
}

void ProgressStore::recordTournament(std::int64_t place, std::int64_t players, TournamentStructure structure,
                                     std::optional<std::int64_t> jackpotMultiplier) {
    rollMissions();
    const std::int64_t xp = xpPayoutForPlace(place, players, structure, jackpotMultiplier);

    std::int64_t paidPlaces = 0;
    QString subtitle;
    if (jackpotMultiplier) {
        // In a jackpot game the multiplier alone decides the paid places, whatever the number of
        // players: three from ×25 upwards, otherwise just the winner.
        paidPlaces = *jackpotMultiplier >= 25 ? 3 : 1;
        subtitle = localized("Jackpot ×%1").arg(QString::number(*jackpotMultiplier));
    } else {
        // Up to 3 players one place is paid, up to 6 two, above that three, so third of six is out
        // of the money and third of seven is in it.
        paidPlaces = players <= 3 ? 1 : players <= 6 ? 2 : 3;
    }
    const bool paid = place >= 1 && place <= paidPlaces;
    if (!jackpotMultiplier)
        subtitle = paid ? localized("In the money") : localizedPlural("Out of %n players", "Out of 1 player", players);
    const QString icon = place == 1 ? QStringLiteral("crown.fill")
                         : paid     ? QStringLiteral("medal.fill")
                                    : QStringLiteral("flag.checkered");
    // Queued before the XP is added, so the result appears ahead of the level and mission notices
    // that follow from it.
    pushToast(makeToast(ProgressToast::Kind::xp, icon, tournamentResultText(place, xp), subtitle));

    if (jackpotMultiplier) {
        if (place == 1) unlockAchievement("jackpot");
        // Depends on the multiplier alone, so any finishing place will do.
        if (*jackpotMultiplier >= 25) unlockAchievement("jackpot_25");
    }
    addXP(xp);
    advanceMission(MissionKind::playTournament, 1);
    // Looks at the place and not at the payout: third of six advances this mission, though it does
    // not unlock the podium achievement below.
    if (place >= 1 && place <= 3) advanceMission(MissionKind::topThree, 1);

    if (place == 1) {
        unlockAchievement("champion");
        if (players == 2) unlockAchievement("duelist");
    }
    if (paid) unlockAchievement("podium");
    save();
}

void ProgressStore::recordTip() {
    // tips has no value until the first tip, which counts from 0 to 1.
    data_.tips = saturatingAdd(data_.tips.value_or(0), 1);
    emit dataChanged();
    if (*data_.tips >= 5) unlockAchievement("generous");
    save();
}

QString ProgressStore::tournamentResultText(std::int64_t place, std::int64_t xp) {
    const QString amount = QString::number(xp);
    switch (place) {
        case 1: return localized("You won! +%1 XP").arg(amount);
        case 2: return localized("Finished 2nd +%1 XP").arg(amount);
        case 3: return localized("Finished 3rd +%1 XP").arg(amount);
        default: return localized("Finished %1th +%2 XP").arg(QString::number(place), amount);
    }
}

// ---- Views -----------------------------------------------------------------------------

QVariantMap ProgressStore::dataVariant() const {
    QVariantMap achievements;
    for (const auto& [id, day] : data_.achievements) achievements.insert(qs(id), QVariant::fromValue<qint64>(day));
    QVariantList missions;
    // Goes through todaysMissions rather than data_.missions, because title, icon, goal and reward
    // come from the templates and are not part of the stored progress.
    for (const auto& [mission, progress] : todaysMissions()) {
        missions << QVariantMap{{QStringLiteral("id"), qs(mission.id)},
                                {QStringLiteral("title"), qs(mission.title())},
                                {QStringLiteral("icon"), qs(mission.icon)},
                                {QStringLiteral("goal"), QVariant::fromValue<qint64>(mission.goal)},
                                {QStringLiteral("reward"), QVariant::fromValue<qint64>(mission.reward)},
                                {QStringLiteral("count"), QVariant::fromValue<qint64>(progress.count)},
                                {QStringLiteral("done"), progress.done}};
    }
    const LevelProgress progress = levelProgress(data_.xp);
    // std::int64_t and qint64 can be different types on some platforms, so the numbers are wrapped
    // explicitly as qint64 to give QVariant a type it knows.
    QVariantMap out{{QStringLiteral("xp"), QVariant::fromValue<qint64>(data_.xp)},
                    {QStringLiteral("level"), progress.level},
                    {QStringLiteral("levelInto"), QVariant::fromValue<qint64>(progress.into)},
                    {QStringLiteral("levelSpan"), QVariant::fromValue<qint64>(progress.span)},
                    {QStringLiteral("handsPlayed"), QVariant::fromValue<qint64>(data_.handsPlayed)},
                    {QStringLiteral("handsWon"), QVariant::fromValue<qint64>(data_.handsWon)},
                    {QStringLiteral("achievements"), achievements},
                    {QStringLiteral("missionDay"), QVariant::fromValue<qint64>(data_.missionDay)},
                    {QStringLiteral("missions"), missions},
                    {QStringLiteral("lastBonusDay"), QVariant::fromValue<qint64>(data_.lastBonusDay)},
                    {QStringLiteral("streak"), QVariant::fromValue<qint64>(data_.streak)}};
    // The key is left out until a tip has been recorded, so readers must allow for its absence.
    if (data_.tips) out.insert(QStringLiteral("tips"), QVariant::fromValue<qint64>(*data_.tips));
    return out;
}

QVariantList ProgressStore::toastsVariant() const {
    QVariantList out;
    for (const ProgressToast& toast : toasts_) out << toast.toVariant();
    return out;
}

}  // namespace zv
