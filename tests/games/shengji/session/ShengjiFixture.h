#pragma once
// Shengji sessions on a ManualScheduler with their own settings, records,
// progress, saved games and replay folder in temporary places, a seeded
// random source, chosen decks when a test needs a deal of its choosing, a
// search clock that closes the hard player's time box at once, and the sound
// cues and haptics they ask for written down.

#include "../ShengjiTestSupport.h"

#include "games/shengji/ShengjiBot.h"
#include "games/shengji/session/ShengjiSession.h"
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

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

namespace zv::testing {

using shengji::ShengjiGame;
using ShengjiPhase = shengji::ShengjiGame::Phase;

// Installs the manual clock as the shared scheduler before anything else exists.
struct ShengjiClock {
    ManualScheduler clock;
    ShengjiClock() { Scheduler::setShared(&clock); }
    ~ShengjiClock() { Scheduler::setShared(nullptr); }
};

// Services over one device's stores (`settings`, `cardGames`, `progress`,
// `saved`, `replays`) on the manual clock: its own seeded `generator`, the
// sound cues and haptics written down in `cues` and `haptics`, the decks of
// `decks` where the device has them, and a search clock (`searchTime`) that
// is a second later at every reading, so each search makes its six attempts
// and stops.
template <class Device>
ShengjiServices deviceServices(Device& d, ManualScheduler& clock) {
    ShengjiServices s;
    s.settings = &d.settings;
    s.cardGames = &d.cardGames;
    s.progress = &d.progress;
    s.savedGames = &d.saved;
    s.replays = &d.replays;
    s.scheduler = &clock;
    s.random = [&d] { return d.generator.next(); };
    s.sound = [&d](SoundCue cue) { d.cues.push_back(cue); };
    s.haptic = [&d](int kind) { d.haptics.push_back(kind); };
    if constexpr (requires { d.decks; }) {
        s.deck = [&d] {
            if (d.decks.empty()) return std::vector<Card>{};
            std::vector<Card> deck = std::move(d.decks.front());
            d.decks.pop_front();
            return deck;
        };
    }
    s.searchClock = [&d] {
        d.searchTime += std::chrono::seconds(1);
        return d.searchTime;
    };
    s.searchThreads = 1;
    return s;
}

struct ShengjiFixture : ::testing::Test, ShengjiClock {
    QTemporaryDir folder;
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    SavedGames saved{folder.filePath(QStringLiteral("saved-games.json")), clock};
    ReplayStore replays{folder.filePath(QStringLiteral("Replays"))};
    SeededGenerator generator{20261218};
    std::vector<SoundCue> cues;
    std::vector<int> haptics;
    std::deque<std::vector<Card>> decks;  // the next deals' decks; shuffled when empty
    // The hard player's clock: every reading is a second later, so each
    // search makes its six attempts and stops.
    std::chrono::steady_clock::time_point searchTime{};

    ShengjiFixture() {
        settings.setSpeedValue(SettingsStore::Speed::normal);
        settings.setSoloClock(30);
        settings.setRecordGames(false);
        settings.setDifficultyValue(Difficulty::normal);
        settings.setPlayerName(QStringLiteral("Ann"));
    }

    ShengjiServices services() { return deviceServices(*this, clock); }

    std::unique_ptr<ShengjiSession> make(ShengjiSession::Options options = {}) {
        return std::make_unique<ShengjiSession>(std::move(options), services());
    }

    std::unique_ptr<ShengjiSession> watched(ShengjiGoal goal = ShengjiGoal::quick) {
        ShengjiSession::Options options;
        options.watch = true;
        options.goal = goal;
        return make(std::move(options));
    }

    // Runs pending steps one at a time until `done` holds or nothing is left.
    template <class Done>
    bool runUntil(Done&& done, int limit = 1000000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!clock.runNext()) return done();
        }
        return done();
    }

    std::int64_t count(SoundCue cue) const { return std::count(cues.begin(), cues.end(), cue); }

    // Acts for the person at seat 0 when it is theirs to act: the computer's
    // trump, the default bottom, the hard heuristic's play. False when it is
    // not.
    bool actForPerson(ShengjiSession& s) {
        if (s.isHumanToChooseTrump()) {
            s.chooseTrump(shengji::ShengjiBot::chooseTrump(s.game(), 0));
            return true;
        }
        if (s.isHumanToBury()) {
            EXPECT_FALSE(s.buryPicked(shengji::ShengjiBot::buryByWeights(s.game(), 0, shengji::ShengjiBot::BuryWeights::fromKnobs())));
            return true;
        }
        if (s.isHumanToPlay()) {
            const ShengjiGame& g = s.game();
            SeededGenerator unused(1);
            std::vector<Card> play = g.plays.empty() ? shengji::ShengjiBot::lead(g, Difficulty::hard)
                                                     : shengji::ShengjiBot::followSeeded(g, Difficulty::hard, unused);
            if (g.checkPlay(play, 0) != shengji::PlayCheck::acceptable) play = shengji::ShengjiBot::fallbackPlay(g);
            EXPECT_FALSE(s.playSelected(play));
            return true;
        }
        return false;
    }

    // Plays on (the person acting at once whenever it is theirs to act) until
    // `done` holds; false when the table stops first.
    template <class Done>
    bool playUntil(ShengjiSession& s, Done&& done, int limit = 1000000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (actForPerson(s)) continue;
            if (!clock.runNext()) return done();
        }
        return done();
    }
};

}  // namespace zv::testing
