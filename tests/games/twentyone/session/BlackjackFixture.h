#pragma once
// Twenty-One sessions on a ManualScheduler. Each device (the person here, and
// in hosted tests every guest) has its own settings, chips, records and
// progress in temporary preferences; the replays go to a temporary folder, the
// watched table's chips to a domain of their own. Random draws come from a
// seeded generator, and the sound cues asked for are written down.

#include "core/CardGames.h"
#include "core/Missions.h"
#include "core/SeededGenerator.h"
#include "games/twentyone/session/BlackjackReplayStore.h"
#include "games/twentyone/session/BlackjackSession.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "records/ReplayStore.h"
#include "stores/CardGameStore.h"
#include "stores/CasinoStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace zv::testing {

struct BlackjackClock {
    ManualScheduler clock;
    BlackjackClock() { Scheduler::setShared(&clock); }
    ~BlackjackClock() { Scheduler::setShared(nullptr); }
};

// The stores of one person's device.
struct BlackjackDevice {
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress;
    CasinoStore chips{*prefs};

    BlackjackDevice(ManualScheduler& clock, const QString& name) : progress(*prefs, clock, QTimeZone::utc()) {
        settings.setSpeedValue(SettingsStore::Speed::normal);
        settings.setSoloClock(20);
        settings.setRecordGames(true);
        settings.setDifficultyValue(Difficulty::normal);
        settings.setPlayerName(name);
    }

    CardGameRecord record() const { return cardGames.record(CardGameKind::blackjack); }

    // XP that the finished missions paid.
    std::int64_t missionXP() const {
        std::int64_t sum = 0;
        for (const auto& [pick, entry] : progress.todaysMissions())
            if (entry.done) sum += pick.reward;
        return sum;
    }
};

struct BlackjackFixture : ::testing::Test, BlackjackClock {
    QTemporaryDir folder;
    BlackjackDevice me{clock, QStringLiteral("Ann")};
    std::unique_ptr<Preferences> watchPrefs = Preferences::temporary();
    ReplayStore replays{folder.filePath(QStringLiteral("Replays"))};
    SeededGenerator generator{20261216};
    std::vector<std::pair<SoundCue, float>> cues;

    BlackjackFixture() { twentyone::installBlackjackReplayReader(replays); }

    BlackjackServices services(BlackjackDevice& device) {
        BlackjackServices s;
        s.settings = &device.settings;
        s.cardGames = &device.cardGames;
        s.progress = &device.progress;
        s.replays = &replays;
        s.scheduler = &clock;
        s.chips = &device.chips;
        s.watchPreferences = watchPrefs.get();
        s.random = [this] { return generator.next(); };
        s.sound = [this](SoundCue cue, float volume) { cues.emplace_back(cue, volume); };
        s.haptic = [] {};
        return s;
    }

    std::unique_ptr<BlackjackSession> solo(std::uint64_t seed = 11) {
        BlackjackOptions options;
        options.shoeSeed = seed;
        return std::make_unique<BlackjackSession>(std::move(options), services(me));
    }

    std::unique_ptr<BlackjackSession> watched(std::uint64_t seed = 11) {
        BlackjackOptions options;
        options.shoeSeed = seed;
        options.watch = true;
        return std::make_unique<BlackjackSession>(std::move(options), services(me));
    }

    // Moves the clock to `at` (seconds since 2001), running what falls due.
    void advanceTo(double at) { clock.advance(std::max(0.0, at - clock.now())); }

    // Runs pending steps one at a time until `done` holds or nothing is left.
    template <class Done>
    bool runUntil(Done&& done, int limit = 200000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!clock.runNext()) return done();
        }
        return done();
    }

    // The person's part at a table this turn: a stake (refilling when broke),
    // the insurance answer, or the advised action. False when there was
    // nothing to do.
    static bool playAsPerson(BlackjackSession& table, bool takeInsurance = false) {
        if (table.canRefill()) {
            table.refillChips();
            return true;
        }
        if (table.canDeal()) {
            table.placeBet();
            return true;
        }
        if (table.insuranceOffered()) {
            table.answerInsurance(takeInsurance);
            if (table.insuranceOffered()) table.answerInsurance(false);  // not enough chips for it
            return true;
        }
        if (table.isMyTurn()) {
            const auto action = table.hint();
            EXPECT_TRUE(action.has_value());
            if (!action) return false;
            const auto refusal = table.humanAct(*action);
            // A double or split the chips cannot cover: stand instead.
            if (refusal) {
                EXPECT_FALSE(table.humanAct(twentyone::BJAction::stand).has_value()) << *refusal;
            }
            return true;
        }
        return false;
    }
};

}  // namespace zv::testing
