#pragma once
// A table session on a ManualScheduler, with its own settings, statistics and
// progress stores on temporary preferences, and a fixed system random word.

#include "core/AvatarLook.h"
#include "core/BotProfile.h"
#include "holdem/session/TableSession.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/StatsStore.h"
#include "stores/WatchPlay.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace zv {

// Advice in failure messages as its four fields.
inline void PrintTo(const CoachAdvice& advice, std::ostream* out) {
    *out << '{' << advice.handName << ", " << advice.equity << ", " << advice.potOdds << ", " << advice.suggestion
         << '}';
}

}  // namespace zv

namespace zv::testing {

using Player = TableSession::Player;
using Kind = TableSession::Kind;
using PhaseKind = TableSession::Phase::Kind;

// Installs the manual clock as the shared scheduler before anything else exists.
struct ClockInstaller {
    ManualScheduler clock;
    ClockInstaller() { Scheduler::setShared(&clock); }
    ~ClockInstaller() { Scheduler::setShared(nullptr); }
};

struct SessionFixture : ::testing::Test, ClockInstaller {
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    StatsStore stats{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    std::uint64_t systemWord = 0x9E3779B97F4A7C15ull;  // every system draw returns this word

    TableServices services() {
        return TableServices{&settings, &stats, &progress, &clock, [this] { return systemWord; }, {}};
    }

    static Player bot(int index, std::int64_t stack = 1000) {
        const BotProfile& profile = BotProfile::roster()[static_cast<std::size_t>(index) % 8];
        return Player{profile.name, Kind::bot(profile), stack, std::nullopt};
    }
    static Player remote(const std::string& name, const std::string& peer, std::int64_t stack = 1000) {
        return Player{name, Kind::remote(peer), stack, std::nullopt};
    }
    static Player local(const std::string& name = "You", std::int64_t stack = 1000) {
        return Player{name, Kind::local(), stack, std::nullopt};
    }

    std::unique_ptr<TableSession> make(GameMode mode, std::vector<Player> players, bool multiplayer = false,
                                       std::uint64_t seed = 11) {
        return std::make_unique<TableSession>(std::move(mode), std::move(players), multiplayer, seed, services());
    }

    // Runs pending steps until `done` holds (at most `limit` steps).
    template <class Done>
    bool runUntil(Done&& done, int limit = 20000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!clock.runNext()) return done();
        }
        return done();
    }
};

// The people and computer players of a new table: no two named alike, none
// named like the dealer, and no two computer players with the same avatar
// symbol.
inline void expectDistinctPlayers(const std::vector<Player>& players, const std::string& dealer) {
    std::set<std::string> names;
    std::set<int> symbols;
    for (const Player& player : players) {
        SCOPED_TRACE(player.name);
        EXPECT_TRUE(names.insert(player.name).second) << "the name repeats";
        EXPECT_NE(player.name, dealer);
        if (player.kind.isBot()) {
            EXPECT_TRUE(symbols.insert(AvatarLook::of(player.name).symbol).second) << "the avatar repeats";
        }
    }
}

// Records every state handed to onState, per peer, in call order.
struct StateSink {
    std::vector<std::string> order;
    std::map<std::string, TableState> last;

    void attach(TableSession& session) {
        session.onState = [this](const std::string& peer, const TableState& state) {
            order.push_back(peer);
            last[peer] = state;
        };
    }
};

}  // namespace zv::testing
