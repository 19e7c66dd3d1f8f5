#include "games/shengji/view/ShengjiReference.h"

#include "core/SeededGenerator.h"
#include "games/shengji/ShengjiBot.h"
#include "games/shengji/ShengjiGame.h"
#include "games/shengji/session/ShengjiWire.h"
#include "platform/AppLanguage.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace zv::ui {

namespace {

using shengji::ShengjiGame;
using Phase = ShengjiGame::Phase;
namespace Bot = shengji::ShengjiBot;

enum class Scene { declare, trump, bury, trick, lastTrick, summary, matchOver };

std::optional<Scene> sceneNamed(std::string_view name) {
    if (name == "declare") return Scene::declare;
    if (name == "trump") return Scene::trump;
    if (name == "bury") return Scene::bury;
    if (name == "trick") return Scene::trick;
    if (name == "lasttrick") return Scene::lastTrick;
    if (name == "summary") return Scene::summary;
    if (name == "matchover") return Scene::matchOver;
    return std::nullopt;
}

// The first seed tried for each scene (found to reach it; a later one is
// tried when the rules' choices change), and how many are tried.
std::uint64_t firstSeed(Scene scene) {
    switch (scene) {
        case Scene::declare: return 1;
        case Scene::trump: return 5;
        case Scene::bury: return 1;
        case Scene::trick: return 1;
        case Scene::lastTrick: return 2;
        case Scene::summary: return 1;
        case Scene::matchOver: return 1;
    }
    return 1;
}
constexpr int kSeedsTried = 40;

// Empty preferences but for the interface language in use: a settings store
// makes its language current when it is made, and the page must not change
// the program's.
std::unique_ptr<Preferences> preferencesInTheCurrentLanguage() {
    auto prefs = Preferences::temporary();
    prefs->setString(QStringLiteral("zvc.language"), Localization::shared().currentLanguageCode());
    return prefs;
}

// A deck with which nobody can declare at level 2: the four jokers go one to
// each seat (the first four cards dealt) and the eight twos lie in the
// kitty (the last eight); the rest is shuffled by the seed.
std::vector<Card> undeclarableDeck(std::uint64_t seed) {
    std::vector<Card> jokers, twos, rest;
    for (const Card& card : shengji::shengjiDeck()) {
        if (card.rank > shengji::kAceLevel)
            jokers.push_back(card);
        else if (card.rank == shengji::kLowestLevel)
            twos.push_back(card);
        else
            rest.push_back(card);
    }
    SeededGenerator generator(seed);
    shuffleSeeded(rest, generator);
    // Small, big, small, big: no seat holds a pair of either.
    std::sort(jokers.begin(), jokers.end(), [](const Card& a, const Card& b) { return a.rank < b.rank; });
    std::vector<Card> deck{jokers[0], jokers[2], jokers[1], jokers[3]};
    deck.insert(deck.end(), rest.begin(), rest.end());
    deck.insert(deck.end(), twos.begin(), twos.end());
    return deck;
}

// What a reference match runs on, owned with it. The session is this
// object's child and goes first, before the clock and the stores it uses.
class ReferenceTable : public QObject {
public:
    ReferenceTable(QObject* owner, double start, std::uint64_t seed)
        : QObject(owner), clock(start), generator(seed), personGenerator(seed + 1), seed_(seed) {
        settings.setRecordGames(false);
        settings.setSpeedValue(SettingsStore::Speed::normal);
        settings.setDifficultyValue(Difficulty::normal);
    }
    ~ReferenceTable() override { delete session; }

    QTemporaryDir folder;
    ManualScheduler clock;
    std::unique_ptr<Preferences> prefs = preferencesInTheCurrentLanguage();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    SavedGames saved{folder.filePath(QStringLiteral("saved-games.json")), clock};
    ReplayStore replays{folder.filePath(QStringLiteral("Replays"))};
    SeededGenerator generator;
    SeededGenerator personGenerator;
    std::chrono::steady_clock::time_point searchTime{};
    ShengjiSession* session = nullptr;

    // Deals the match and plays it on to the scene; false when it never
    // comes there.
    bool play(Scene scene) {
        ShengjiServices services;
        services.settings = &settings;
        services.cardGames = &cardGames;
        services.progress = &progress;
        services.savedGames = &saved;
        services.replays = &replays;
        services.scheduler = &clock;
        services.random = [this] { return generator.next(); };
        services.sound = [](SoundCue) {};
        services.haptic = [](int) {};
        if (scene == Scene::trump) services.deck = [seed = seed_] { return undeclarableDeck(seed); };
        // Each search makes its first attempts and stops.
        services.searchClock = [this] {
            searchTime += std::chrono::seconds(1);
            return searchTime;
        };
        services.searchThreads = 1;
        ShengjiOptions options;
        options.goal = ShengjiGoal::quick;
        options.difficulty = Difficulty::normal;
        if (scene == Scene::matchOver) settings.setRecordGames(true);
        session = new ShengjiSession(std::move(options), std::move(services), this);
        // The match's last deal: both teams at 5 of the quick match.
        if (scene == Scene::matchOver && !session->restore(lastDealOfAQuickMatch(session->names()))) return false;
        session->start();
        for (int step = 0; step < 200000; ++step) {
            if (reached(scene)) return true;
            if (actForPerson(scene)) continue;
            if (!clock.runNext()) break;
        }
        return reached(scene);
    }

private:
    bool reached(Scene scene) const {
        const ShengjiSession& s = *session;
        const ShengjiGame& game = s.game();
        switch (scene) {
            case Scene::declare:
                return game.phase == Phase::dealing && game.dealt >= 56 && !game.legalDeclarations(0).empty();
            case Scene::trump: return s.isHumanToChooseTrump();
            case Scene::bury: return s.isHumanToBury();
            case Scene::trick:
                return s.heldTrick() && s.heldTrick()->points >= 10 && game.tricks.size() >= 4 &&
                       game.attackerPoints > 0;
            case Scene::lastTrick:
                // Some other seat still to play, so that its hand shows.
                return game.phase == Phase::playing && s.isHumanToPlay() && !game.plays.empty() &&
                       game.plays.size() < 3 && game.hands[static_cast<std::size_t>(game.plays.front().seat)].empty();
            case Scene::summary: return s.hasSettlement() && game.outcome.has_value();
            case Scene::matchOver: return s.hasSettlement() && s.matchWinner().has_value();
        }
        return false;
    }

    // A saved quick match of the table's seats at its sixth deal with both
    // teams at 5, dealt from the table's seed: a deal or two from its end.
    Bytes lastDealOfAQuickMatch(std::vector<std::string> names) const {
        shengji::ShengjiSaved saved;
        std::vector<Card> deck = shengji::shengjiDeck();
        SeededGenerator shuffler(seed_);
        shuffleSeeded(deck, shuffler);
        saved.game = *ShengjiGame::init(deck, {5, 5}, 0, 0);
        saved.names = std::move(names);
        saved.dealNumber = 6;
        return shengji::encodeSaved(saved).value_or(Bytes{});
    }

    // Makes the person's move when there is one to make: the computer
    // player's trump, bottom and play; in "bury" a declaration as soon as
    // the person can make one, so that the person becomes the banker.
    bool actForPerson(Scene scene) {
        ShengjiSession& s = *session;
        const ShengjiGame& game = s.game();
        if (scene == Scene::matchOver && s.hasSettlement() && !s.matchWinner()) {
            s.startNextDeal();
            return true;
        }
        if (s.isHumanToChooseTrump()) {
            s.chooseTrump(Bot::chooseTrump(game, 0));
            return true;
        }
        if (s.isHumanToBury()) {
            return !s.buryPicked(Bot::buryByWeights(game, 0, Bot::BuryWeights::fromKnobs()));
        }
        if (s.isHumanToPlay()) {
            std::vector<Card> cards = Bot::choosePlay(game, Difficulty::normal, [this] { return personGenerator.next(); });
            if (game.checkPlay(cards, 0) != shengji::PlayCheck::acceptable) cards = Bot::fallbackPlay(game);
            return !s.playSelected(cards);
        }
        if (scene == Scene::bury && (game.phase == Phase::dealing || game.phase == Phase::declaring) &&
            !(game.declaration && game.declaration->seat == 0)) {
            const auto legal = game.legalDeclarations(0);
            if (legal.empty()) return false;
            const auto before = game.declaration;
            s.declare(legal.back());
            return s.game().declaration != before;
        }
        return false;
    }

    std::uint64_t seed_;
};

}  // namespace

ShengjiSession* newReferenceShengji(QObject* owner, std::string_view sceneName) {
    const std::optional<Scene> scene = sceneNamed(sceneName);
    if (!scene) return nullptr;
    // The turn clock's bar reads the real time: the table's own time is set
    // so that the scene comes now. A first run of the same match (the same
    // seed, the same steps) tells how long the table takes to get there.
    const double now = Scheduler::shared().now();
    for (std::uint64_t seed = firstSeed(*scene); seed < firstSeed(*scene) + kSeedsTried; ++seed) {
        double takes = 0;
        {
            ReferenceTable trial(nullptr, now, seed);
            if (!trial.play(*scene)) continue;
            takes = trial.clock.now() - now;
        }
        auto* table = new ReferenceTable(owner, now - takes, seed);
        if (table->play(*scene)) return table->session;
        delete table;
    }
    return nullptr;
}

}  // namespace zv::ui
