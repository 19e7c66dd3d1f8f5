#pragma once
// Dou Dizhu sessions on a ManualScheduler with their own settings, records,
// progress, saved games and replay folder in temporary places, a seeded
// random source, stacked decks when a test needs a deal of its choosing, and
// the sound cues and haptics they ask for written down.

#include "../DouDizhuTestSupport.h"

#include "games/doudizhu/DouDizhuBot.h"
#include "games/doudizhu/session/DouDizhuReplayStore.h"
#include "games/doudizhu/session/DouDizhuSession.h"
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
#include <deque>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

namespace zv::testing {

using doudizhu::Combo;
using doudizhu::DouDizhuGame;
using doudizhu::Phase;

// Installs the manual clock as the shared scheduler before anything else exists.
struct DouDizhuClock {
    ManualScheduler clock;
    DouDizhuClock() { Scheduler::setShared(&clock); }
    ~DouDizhuClock() { Scheduler::setShared(nullptr); }
};

inline bool contains(const std::vector<SoundCue>& cues, SoundCue cue) {
    return std::find(cues.begin(), cues.end(), cue) != cues.end();
}

inline std::vector<std::int64_t> settlementOf(const DouDizhuGame& game) {
    const auto change = game.settlement();
    return {change.begin(), change.end()};
}

// A deck whose deal gives each seat the cards fixed for it, and then the rest
// of the 52 cards by rank, dealt round the seats (so no seat gets a four of a
// kind it was not given); the jokers and what is left over form the bottom,
// unless a seat was given them.
inline std::vector<Card> stackedDeck(const std::array<std::vector<Card>, 3>& fixed) {
    std::unordered_set<Card> used;
    for (const auto& hand : fixed) used.insert(hand.begin(), hand.end());
    std::vector<Card> rest;
    for (const Card& card : Card::standardDeck())
        if (!used.count(card)) rest.push_back(card);
    std::stable_sort(rest.begin(), rest.end(),
                     [](const Card& a, const Card& b) { return doudizhu::rankValue(a) < doudizhu::rankValue(b); });
    std::array<std::vector<Card>, 3> hands = fixed;
    std::vector<Card> bottom;
    std::size_t next = 0;
    for (const Card& card : rest) {
        bool placed = false;
        for (std::size_t tries = 0; tries < 3 && !placed; ++tries, ++next) {
            auto& hand = hands[next % 3];
            if (hand.size() < doudizhu::kHandSize) {
                hand.push_back(card);
                placed = true;
            }
        }
        if (!placed) bottom.push_back(card);
    }
    for (const Card& joker : {Card::smallJoker(), Card::bigJoker()})
        if (!used.count(joker)) bottom.push_back(joker);
    std::vector<Card> deck;
    for (const auto& hand : hands) deck.insert(deck.end(), hand.begin(), hand.end());
    deck.insert(deck.end(), bottom.begin(), bottom.end());
    return deck;
}

// Nobody holds a bomb or the rocket.
inline std::vector<Card> quietDeck() { return stackedDeck({}); }

// Seat `seat` holds the four 3s.
inline std::vector<Card> bombDeck(std::size_t seat) {
    std::array<std::vector<Card>, 3> fixed;
    fixed[seat] = doudizhu::testing::cards("3c 3d 3h 3s");
    return stackedDeck(fixed);
}

inline bool holdsBomb(const std::vector<Card>& hand) {
    for (const auto& [value, count] : doudizhu::rankCounts(hand))
        if (count >= 4) return true;
    return false;
}

// The scripted players: bid 3 holding a bomb and pass otherwise; the
// landlord plays its bombs and the rocket first and then its lowest
// combination; a peasant passes whenever it may. A landlord with a bomb
// therefore wins a spring.
inline std::int64_t scriptedBid(const DouDizhuGame& game) {
    return holdsBomb(game.hands[static_cast<std::size_t>(game.turn)]) ? 3 : 0;
}
inline std::optional<Combo> scriptedPlay(const DouDizhuGame& game) {
    const auto seat = static_cast<std::size_t>(game.turn);
    const std::vector<Combo> plays = doudizhu::legalPlays(game.hands[seat], game.lead);
    if (game.landlord != game.turn && game.lead) return std::nullopt;
    for (const Combo& combo : plays)
        if (doudizhu::isBomb(combo.kind)) return combo;
    if (plays.empty()) return std::nullopt;
    return plays.front();
}

struct DouDizhuFixture : ::testing::Test, DouDizhuClock {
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
    std::deque<std::vector<Card>> decks;  // the next deals' decks; shuffled when empty
    bool scriptedComputers = false;       // computer players follow the script above

    DouDizhuFixture() {
        replays.setHeaderReader(CardGameKind::douDizhu, readDouDizhuReplayHeader);
        settings.setSpeedValue(SettingsStore::Speed::fast);
        settings.setSoloClock(0);
        settings.setRecordGames(true);
        settings.setDifficultyValue(Difficulty::normal);
        settings.setPlayerName(QStringLiteral("Ann"));
    }

    DouDizhuServices services() {
        DouDizhuServices s;
        s.settings = &settings;
        s.cardGames = &cardGames;
        s.progress = &progress;
        s.savedGames = &saved;
        s.replays = &replays;
        s.scheduler = &clock;
        s.random = [this] { return generator.next(); };
        s.sound = [this](SoundCue cue) { cues.push_back(cue); };
        s.haptic = [this](int kind) { haptics.push_back(kind); };
        s.deck = [this] {
            if (decks.empty()) return std::vector<Card>{};
            std::vector<Card> deck = std::move(decks.front());
            decks.pop_front();
            return deck;
        };
        s.bid = [this](const DouDizhuGame& game, Difficulty strength) {
            return scriptedComputers ? scriptedBid(game) : doudizhu::botBidSeeded(game, strength, generator);
        };
        s.choose = [this](const DouDizhuGame& game, Difficulty strength) {
            return scriptedComputers ? scriptedPlay(game) : doudizhu::suggestPlaySeeded(game, strength, generator);
        };
        return s;
    }

    std::unique_ptr<DouDizhuSession> make(DouDizhuSession::Options options = {}) {
        return std::make_unique<DouDizhuSession>(std::move(options), services());
    }

    std::unique_ptr<DouDizhuSession> solo() { return make(); }

    std::unique_ptr<DouDizhuSession> watched() {
        DouDizhuSession::Options options;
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

    // Seat 0's move at its turn, by the script or by the hard computer player.
    static void actAsHuman(DouDizhuSession& session, bool scripted) {
        const DouDizhuGame& game = session.game();
        if (game.phase == Phase::bidding) {
            session.humanBid(static_cast<int>(scripted ? scriptedBid(game) : doudizhu::botBid(game, Difficulty::hard)));
            return;
        }
        const std::optional<Combo> choice =
            scripted ? scriptedPlay(game) : doudizhu::suggestPlay(game, Difficulty::hard);
        if (!choice && game.lead) {
            session.passTurn();
        } else {
            const std::vector<Card> cards = choice ? choice->cards : std::vector<Card>{game.hands[0].back()};
            const auto refused = session.playSelected(cards);
            EXPECT_FALSE(refused.has_value()) << *refused;
        }
    }

    // Plays seat 0 of a solo table until the round is settled.
    void playOutAsHuman(DouDizhuSession& session, bool scripted = false, int limit = 100000) {
        for (int i = 0; i < limit; ++i) {
            if (session.settlement()) return;
            if (session.isHumanTurn()) {
                actAsHuman(session, scripted);
                continue;
            }
            if (!clock.runNext()) return;
        }
    }
};

}  // namespace zv::testing
