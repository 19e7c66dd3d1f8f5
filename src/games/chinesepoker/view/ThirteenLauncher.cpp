#include "games/chinesepoker/view/ThirteenLauncher.h"

#include "core/SeededGenerator.h"
#include "games/chinesepoker/ArrangementSearch.h"
#include "platform/AppLanguage.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <QTimeZone>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace zv::ui {

ThirteenSession* newSoloThirteen(QObject* owner) { return new ThirteenSession({}, {}, owner); }

ThirteenSession* newWatchedThirteen(QObject* owner) {
    ThirteenOptions options;
    options.watch = true;
    return new ThirteenSession(std::move(options), {}, owner);
}

namespace {

enum class Scene { arranging, results };

std::optional<Scene> sceneNamed(std::string_view name) {
    if (name == "arranging") return Scene::arranging;
    if (name == "results") return Scene::results;
    return std::nullopt;
}

// The first seed tried for each scene (found to reach it; a later one is
// tried when the rules' choices change), and how many are tried.
std::uint64_t firstSeed(Scene scene) { return scene == Scene::arranging ? 3 : 1; }
constexpr int kSeedsTried = 30;
// How long the person has been arranging when the picture is taken.
constexpr double kArrangingSeconds = 9;

// Empty preferences but for the interface language in use: a settings store
// makes its language current when it is made, and the page must not change
// the program's.
std::unique_ptr<Preferences> preferencesInTheCurrentLanguage() {
    auto prefs = Preferences::temporary();
    prefs->setString(QStringLiteral("zvc.language"), Localization::shared().currentLanguageCode());
    return prefs;
}

std::set<std::string> idsOf(std::span<const Card> cards) {
    std::set<std::string> ids;
    for (const Card& card : cards) ids.insert(ThirteenSession::handItemId(card));
    return ids;
}

// What a reference table runs on, owned with it. The session is this
// object's child and goes first, before the clock and the stores it uses.
class ReferenceTable : public QObject {
public:
    ReferenceTable(QObject* owner, double start, std::uint64_t seed)
        : QObject(owner), clock(start), generator(seed), seed_(seed) {
        settings.setSpeedValue(SettingsStore::Speed::normal);
    }
    ~ReferenceTable() override { delete session; }

    ManualScheduler clock;
    std::unique_ptr<Preferences> prefs = preferencesInTheCurrentLanguage();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    SeededGenerator generator;
    ThirteenSession* session = nullptr;

    // Deals the round and plays it on to the scene; false when this deal
    // does not show what the scene is for.
    bool play(Scene scene) {
        ThirteenServices services;
        services.settings = &settings;
        services.cardGames = &cardGames;
        services.progress = &progress;
        services.scheduler = &clock;
        services.random = [this] { return generator.next(); };
        services.sound = [](SoundCue, float) {};
        services.haptic = [] {};
        ThirteenOptions options;
        options.seed = seed_;
        session = new ThirteenSession(std::move(options), std::move(services), this);
        // A special hand of the person's would set the scene apart.
        if (session->game().specials[0]) return false;
        session->startRound();
        clock.runDue();  // the computer players' search lands
        if (!session->botsDone()) return false;
        return scene == Scene::arranging ? arrange() : settle();
    }

private:
    // Five cards at the back and two in the middle, two more picked.
    bool arrange() {
        const std::vector<Card> hand = session->hand();
        const std::optional<CP::Arrangement> best = Thirteen::bestArrangement(hand);
        if (!best || best->middle.size() < 4 || best->front.size() < 2) return false;
        session->setSelected(idsOf(best->back));
        if (session->tapRow(CP::Row::back)) return false;
        session->setSelected(idsOf(std::span(best->middle).first(2)));
        if (session->tapRow(CP::Row::middle)) return false;
        session->setSelected(idsOf(std::span(best->front).first(2)));
        clock.advance(kArrangingSeconds);
        return session->stage() == ThirteenSession::Stage::arranging && !session->rowsFoul();
    }

    // The person's rows set by the search and confirmed, the round settled,
    // every seat revealed and the banner gone; a round the person wins with a
    // shot, so that the score rows say it.
    bool settle() {
        session->autoSet(true);
        for (int step = 0; step < 1000; ++step) {
            const bool revealedAll = session->revealed().size() == ThirteenSession::kSeats;
            if (session->stage() == ThirteenSession::Stage::showdown && revealedAll && !session->banner()) break;
            if (!clock.runNext()) break;
        }
        const auto& result = session->game().result;
        if (!result || session->revealed().size() != ThirteenSession::kSeats || session->banner()) return false;
        int shots = 0;
        for (const auto& duel : result->duels[0])
            if (duel && duel->shot && duel->points > 0) ++shots;
        return result->net[0] > 0 && shots > 0;
    }

    std::uint64_t seed_;
};

}  // namespace

ThirteenSession* newReferenceThirteen(QObject* owner, std::string_view sceneName) {
    const std::optional<Scene> scene = sceneNamed(sceneName);
    if (!scene) return nullptr;
    // The turn clock's bar reads the real time: the table's own time is set
    // so that the scene comes now.
    const double takes = *scene == Scene::arranging ? kArrangingSeconds : 0;
    const double start = Scheduler::shared().now() - takes;
    for (std::uint64_t seed = firstSeed(*scene); seed < firstSeed(*scene) + kSeedsTried; ++seed) {
        auto* table = new ReferenceTable(owner, start, seed);
        if (table->play(*scene)) return table->session;
        delete table;
    }
    return nullptr;
}

}  // namespace zv::ui
