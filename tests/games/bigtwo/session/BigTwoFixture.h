#pragma once
// Big Two sessions on a ManualScheduler with their own settings, records,
// progress, saved games and replay folder in temporary places, a seeded
// random source, and the sound cues and haptics they ask for written down.

#include "core/SeededGenerator.h"
#include "games/bigtwo/session/BigTwoReplayStore.h"
#include "games/bigtwo/session/BigTwoSession.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zv::testing {

// Installs the manual clock as the shared scheduler before anything else exists.
struct BigTwoClock {
    ManualScheduler clock;
    BigTwoClock() { Scheduler::setShared(&clock); }
    ~BigTwoClock() { Scheduler::setShared(nullptr); }
};

struct BigTwoFixture : ::testing::Test, BigTwoClock {
    QTemporaryDir folder;
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    SavedGames saved{folder.filePath(QStringLiteral("saved-games.json")), clock};
    ReplayStore replays{folder.filePath(QStringLiteral("Replays"))};
    SeededGenerator generator{20260101};
    std::vector<SoundCue> cues;
    std::vector<int> haptics;

    BigTwoFixture() {
        installBigTwoReplayReader(replays);
        settings.setSpeedValue(SettingsStore::Speed::fast);
        settings.setSoloClock(0);
        settings.setRecordGames(true);
        settings.setDifficultyValue(Difficulty::normal);
        settings.setPlayerName(QStringLiteral("Ann"));
    }

    BigTwoServices services() {
        BigTwoServices s;
        s.settings = &settings;
        s.cardGames = &cardGames;
        s.progress = &progress;
        s.savedGames = &saved;
        s.replays = &replays;
        s.scheduler = &clock;
        s.random = [this] { return generator.next(); };
        s.sound = [this](SoundCue cue) { cues.push_back(cue); };
        s.haptic = [this](int kind) { haptics.push_back(kind); };
        return s;
    }

    std::unique_ptr<BigTwoSession> make(BigTwoSession::Options options = {}) {
        if (!options.seed && !options.port) options.seed = 7;
        return std::make_unique<BigTwoSession>(std::move(options), services());
    }

    std::unique_ptr<BigTwoSession> solo(bool autopilot = false, std::uint64_t seed = 7) {
        BigTwoSession::Options options;
        options.seed = seed;
        options.autopilot = autopilot;
        return make(std::move(options));
    }

    std::unique_ptr<BigTwoSession> watched(std::uint64_t seed = 7) {
        BigTwoSession::Options options;
        options.seed = seed;
        options.watch = true;
        return make(std::move(options));
    }

    // Runs pending steps one at a time until `done` holds or nothing is left.
    template <class Done>
    bool runUntil(Done&& done, int limit = 100000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!clock.runNext()) return done();
        }
        return done();
    }

    // Plays seat 0's turns of a solo table with the first legal play (a
    // pass every third play when passing is allowed) until the round is over.
    void playOutAsHuman(BigTwoSession& session, int limit = 100000) {
        for (int i = 0; i < limit; ++i) {
            if (session.game().winner && session.settlement()) return;
            if (session.isHumanTurn()) {
                const auto plays = session.game().legalPlays();
                if (session.game().lead && (plays.empty() || session.game().plays % 3 == 0)) {
                    session.passTurn();
                } else {
                    ASSERT_FALSE(plays.empty());
                    ASSERT_FALSE(session.playSelected(plays.front().cards).has_value());
                }
                continue;
            }
            if (!clock.runNext()) return;
        }
    }
};

}  // namespace zv::testing
