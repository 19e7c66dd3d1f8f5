/*
 * Runs solitaire sessions without real time or shared user settings. The members back the services
 * handed to a session: stores over temporary preferences, a clock advanced by hand, and counters
 * for sound and haptic calls. A session comes either from a fresh deal or from saved JSON, and
 * both paths take their services from the same place.
 */
#pragma once
// A solitaire session on the manual clock with its own preferences, stores,
// counted sounds and haptics, and a predictable random source.

#include "../SolitaireTestSupport.h"
#include "games/solitaire/SolitaireLayout.h"

#include "games/solitaire/session/SolitaireSession.h"
#include "games/solitaire/session/SolitaireStore.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace zv::testing {

struct SolitaireFixture : ::testing::Test {
    // Must stay above the stores: members are built in declaration order, and their initializers
    // use the preferences and the clock.
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    ManualScheduler clock;
    SolitaireStore store{prefs.get()};
    CardGameStore cardGames{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    std::vector<SoundCue> sounds;
    int haptics = 0;
    std::uint64_t nextWord = 12345;

    SolitaireServices services() {
        SolitaireServices s;
        s.store = &store;
        s.cardGames = &cardGames;
        s.progress = &progress;
        s.scheduler = &clock;
        // Each call adds a fixed step, wrapping at 64 bits, so every run gets the same words. The
        // counter belongs to the fixture, so a second session continues the sequence.
        s.random = [this] { return nextWord += 0x9E3779B97F4A7C15ull; };
        s.sound = [this](SoundCue cue) { sounds.push_back(cue); };
        s.haptic = [this] { ++haptics; };
        return s;
    }

    std::unique_ptr<SolitaireSession> deal(CardGameKind kind, SolitaireMode mode = SolitaireMode::random,
                                           std::string variant = {}, bool watch = false) {
        SolitaireOptions options;
        options.kind = kind;
        options.mode = mode;
        options.variantKey = std::move(variant);
        options.watch = watch;
        return SolitaireSession::make(options, services());
    }

    // A saved deal of a position, as the store keeps it.
    static nlohmann::json saved(const nlohmann::json& game, std::uint64_t seed = 5, const char* mode = "random",
                                std::int64_t elapsed = 42, nlohmann::json trail = nlohmann::json::array()) {
        return {{"game", game}, {"trail", std::move(trail)}, {"seed", seed}, {"mode", mode}, {"elapsed", elapsed}};
    }

    std::unique_ptr<SolitaireSession> resume(CardGameKind kind, const nlohmann::json& stored) {
        return SolitaireSession::resume(kind, stored, services());
    }

    // Deletions queued with deleteLater normally wait for an event loop, so they are delivered
    // here by hand.
    void settle() {
        clock.advance(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace zv::testing
