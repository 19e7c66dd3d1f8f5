#pragma once
// The player's progress: XP and levels, the Hold'em hand counters,
// achievements, the daily missions, the daily bonus with its streak and the
// dealer tips. One record kept under "zvc.progress.v1" as JSON, written at
// every reported result and when a game asks for it; a queue of notices
// (toasts) for the interface, which shows the first and removes it.
//
// Reporting order of the other games, at the end of a round: rollMissions,
// addXP with the game's amount, advanceMission(playHands, 1), again with
// winHands when the player won, then save. The Hold'em table reports through
// recordHand, recordTournament and recordTip, which roll and save themselves.
//
// Main thread only.

#include "core/Achievements.h"
#include "core/Missions.h"
#include "holdem/GameMode.h"
#include "holdem/HandValue.h"
#include "platform/Preferences.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {


// One progress notice.
struct ProgressToast {
    enum class Kind { xp, level, mission, achievement, bonus };

    QString id;  // a new UUID for every notice
    Kind kind = Kind::xp;
    QString icon;
    QString title;
    QString subtitle;

    // "xp", "level", "mission", "achievement", "bonus".
    static std::string_view rawValue(Kind kind) noexcept;
    // {id, kind, icon, title, subtitle} for the views.
    QVariantMap toVariant() const;

    friend bool operator==(const ProgressToast&, const ProgressToast&) = default;
};

class ProgressStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap data READ dataVariant NOTIFY dataChanged)
    Q_PROPERTY(QVariantList toasts READ toastsVariant NOTIFY toastsChanged)
    Q_PROPERTY(qint64 xp READ xp NOTIFY dataChanged)
    Q_PROPERTY(int level READ level NOTIFY dataChanged)
    Q_PROPERTY(qint64 currentStreak READ currentStreak NOTIFY dataChanged)
    Q_PROPERTY(qint64 nextBonusXP READ nextBonusXP NOTIFY dataChanged)
    Q_PROPERTY(bool canClaimDailyBonus READ canClaimDailyBonus NOTIFY dataChanged)
public:
    using Celebrate = std::function<void(ProgressToast::Kind)>;
    using MissionEntry = std::pair<MissionTemplate, MissionProgress>;

    // The process-wide store on the standard preferences and the shared
    // scheduler, created on first use; it watches the day from the start.
    static ProgressStore& shared();

    // Loads the record kept in `preferences` (a record that cannot be read is
    // kept aside and replaced by a fresh one), then rolls the missions. Day
    // numbers are counted in `zone`.
    ProgressStore(Preferences& preferences, Scheduler& scheduler,
                  const QTimeZone& zone = QTimeZone::systemTimeZone(), QObject* parent = nullptr);
    ~ProgressStore() override;

    const ProgressData& data() const { return data_; }
    const std::vector<ProgressToast>& toasts() const { return toasts_; }
    qint64 xp() const { return data_.xp; }
    int level() const;

    // Called for every notice pushed (the shell plays a sound cue).
    void setOnCelebrate(Celebrate handler) { onCelebrate_ = std::move(handler); }

    // ---- Record ---------------------------------------------------------------
    Q_INVOKABLE void save();
    // Forgets all progress and every queued notice, rolls today's missions, saves.
    Q_INVOKABLE void reset();

    // ---- Days and missions ----------------------------------------------------
    std::int64_t today() const;
    static std::vector<MissionTemplate> pickDailyMissions(std::int64_t day);
    // Starts today's missions when the mission day is not today; saves then.
    Q_INVOKABLE void rollMissions();
    // Counts `amount` (positive; other amounts are ignored) on the mission of
    // that kind among the mission day's picks; may complete it. Neither rolls
    // nor saves.
    void advanceMission(MissionKind kind, std::int64_t amount);
    // The mission day's picks with their progress, in pick order.
    std::vector<MissionEntry> todaysMissions() const;

    // ---- XP, notices, achievements --------------------------------------------
    // Adds XP (amounts below 1 add nothing); a level-up pushes one notice.
    // Does not save.
    void addXP(std::int64_t amount);
    void pushToast(ProgressToast toast);
    // Removes the first queued notice once the interface has shown it.
    Q_INVOKABLE void removeFirstToast();
    // Earns a catalogue achievement once: records today, pushes a notice,
    // adds 50 XP. Does not save.
    void unlockAchievement(std::string_view id);
    // The same without XP and with a shorter notice.
    void unlockAchievementWithoutXP(std::string_view id);

    // ---- Daily bonus ----------------------------------------------------------
    // From now on tells dataChanged when the local day has changed, so that
    // what depends on today (canClaimDailyBonus, currentStreak, nextBonusXP)
    // is read again: at each local midnight, and when the application becomes
    // active on a later day than the store last told (a sleeping machine
    // misses its midnight). The record itself changes only when a caller
    // rolls or claims.
    void watchTheDay();
    Q_INVOKABLE void claimDailyBonus();
    bool canClaimDailyBonus() const;
    std::int64_t currentStreak() const;
    std::int64_t nextBonusXP() const;

    // ---- Reports of the Hold'em tables ----------------------------------------
    void recordHand(bool won, std::int64_t pot, std::int64_t bigBlind, bool showdown,
                    std::optional<HandCategory> category, bool allIn);
    void recordTournament(std::int64_t place, std::int64_t players, TournamentStructure structure,
                          std::optional<std::int64_t> jackpotMultiplier);
    void recordTip();

    // "You won! +N XP", "Finished 2nd +N XP", "Finished 3rd +N XP",
    // "Finished Nth +N XP".
    static QString tournamentResultText(std::int64_t place, std::int64_t xp);

    QVariantMap dataVariant() const;
    QVariantList toastsVariant() const;

signals:
    void dataChanged();
    void toastsChanged();

private:
    void unlock(std::string_view id, bool withXP);
    // Tells dataChanged when today is not the day last told; waits for the
    // next day's start again.
    void checkTheDay();

    Preferences& preferences_;
    UnreadableValue unreadable_;  // a stored record that could not be read
    Scheduler& scheduler_;
    QTimeZone zone_;
    ProgressData data_;
    std::vector<ProgressToast> toasts_;
    Celebrate onCelebrate_;
    std::optional<std::int64_t> toldDay_;  // while the day is watched
    Task dayTask_;
};

}  // namespace zv
