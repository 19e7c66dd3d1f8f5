#include "games/chinesepoker/view/PineappleLauncher.h"

#include "core/SeededGenerator.h"
#include "games/chinesepoker/OFC.h"
#include "holdem/HandValue.h"
#include "platform/AppLanguage.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <QTimeZone>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <vector>

namespace zv::ui {

PineappleSession* newSoloPineapple(QObject* owner) { return new PineappleSession({}, {}, owner); }

PineappleSession* newWatchedPineapple(QObject* owner) {
    PineappleOptions options;
    options.watching = true;
    return new PineappleSession(std::move(options), {}, owner);
}

namespace {

enum class Scene { midhand, result, fantasyland };

std::optional<Scene> sceneNamed(std::string_view name) {
    if (name == "midhand") return Scene::midhand;
    if (name == "result") return Scene::result;
    if (name == "fantasyland") return Scene::fantasyland;
    return std::nullopt;
}

// The first seed tried (found to come to both scenes; a later one is tried
// when the rules' choices change), and how many are tried.
constexpr std::uint64_t kFirstSeed = 1;
constexpr int kSeedsTried = 60;
// The seed of the seat names.
constexpr std::uint64_t kNamesSeed = 7;

// Empty preferences but for the interface language in use: a settings store
// makes its language current when it is made, and the page must not change
// the program's.
std::unique_ptr<Preferences> preferencesInTheCurrentLanguage() {
    auto prefs = Preferences::temporary();
    prefs->setString(QStringLiteral("zvc.language"), Localization::shared().currentLanguageCode());
    return prefs;
}

// The person's board for the first hand, worked out from the cards each of
// its turns brings (five, then four times three): the placements of every
// turn in order, and the card each later turn throws away.
struct Plan {
    std::vector<std::vector<PineappleGame::Placement>> placements;  // per turn
    std::vector<std::optional<Card>> discards;                      // per turn
};

bool frontCanQualify(const std::array<Card, 3>& front) {
    std::array<std::int64_t, 3> ranks{front[0].rank, front[1].rank, front[2].rank};
    std::sort(ranks.begin(), ranks.end());
    if (ranks[0] == ranks[2]) return true;
    return (ranks[0] == ranks[1] && ranks[0] >= 12) || (ranks[1] == ranks[2] && ranks[1] >= 12);
}

// A board that reaches Fantasyland from these turns' cards, or nothing.
std::optional<Plan> fantasylandPlan(const std::vector<std::vector<Card>>& turns) {
    if (turns.size() != 5 || turns[0].size() != 5) return std::nullopt;
    for (std::size_t t = 1; t < 5; ++t)
        if (turns[t].size() != 3) return std::nullopt;
    // One card thrown away in each of the four later turns.
    for (int choice = 0; choice < 81; ++choice) {
        std::vector<Card> kept = turns[0];
        std::vector<Card> thrown;
        int rest = choice;
        for (std::size_t t = 1; t < 5; ++t) {
            const int out = rest % 3;
            rest /= 3;
            for (int k = 0; k < 3; ++k) (k == out ? thrown : kept).push_back(turns[t][static_cast<std::size_t>(k)]);
        }
        const std::size_t n = kept.size();
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = a + 1; b < n; ++b)
                for (std::size_t c = b + 1; c < n; ++c) {
                    if (!frontCanQualify({kept[a], kept[b], kept[c]})) continue;
                    std::vector<Card> others;
                    for (std::size_t i = 0; i < n; ++i)
                        if (i != a && i != b && i != c) others.push_back(kept[i]);
                    // Every way of taking five of the ten for the middle.
                    for (unsigned mask = 0; mask < (1u << 10); ++mask) {
                        if (std::popcount(mask) != 5) continue;
                        CP::Arrangement board;
                        board.front = {kept[a], kept[b], kept[c]};
                        for (std::size_t i = 0; i < others.size(); ++i)
                            ((mask >> i) & 1u ? board.middle : board.back).push_back(others[i]);
                        if (!OFC::qualifiesForFantasyland(board)) continue;
                        Plan plan;
                        for (std::size_t t = 0; t < 5; ++t) {
                            std::vector<PineappleGame::Placement> turn;
                            for (const Card& card : turns[t])
                                for (const CP::Row row : CP::kAllRows) {
                                    const auto& cards = board.row(row);
                                    if (std::find(cards.begin(), cards.end(), card) != cards.end())
                                        turn.push_back({card, row});
                                }
                            plan.placements.push_back(std::move(turn));
                            plan.discards.push_back(t == 0 ? std::nullopt
                                                           : std::optional<Card>(thrown[t - 1]));
                        }
                        return plan;
                    }
                }
    }
    return std::nullopt;
}

// What a reference table runs on, owned with it. The session is this
// object's child and goes first, before the clock and the stores it uses.
class ReferenceTable : public QObject {
public:
    ReferenceTable(QObject* owner, double start) : QObject(owner), clock(start), names(kNamesSeed) {
        settings.setRecordGames(false);
        settings.setSpeedValue(SettingsStore::Speed::normal);
    }
    ~ReferenceTable() override { delete session; }

    ManualScheduler clock;
    std::unique_ptr<Preferences> prefs = preferencesInTheCurrentLanguage();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    SeededGenerator names;
    PineappleSession* session = nullptr;
    // The cards each of the person's turns of the first hand brought.
    std::vector<std::vector<Card>> dealt;

    void open(std::uint64_t seed) {
        PineappleServices services;
        services.settings = &settings;
        services.cardGames = &cardGames;
        services.progress = &progress;
        services.scheduler = &clock;
        services.random = [this] { return names.next(); };
        services.sound = [](SoundCue, float) {};
        services.haptic = [] {};
        PineappleOptions options;
        options.seed = seed;
        session = new PineappleSession(std::move(options), std::move(services), this);
        session->advance();
    }

    // Plays the first hand (by the plan, or anyhow without one) and on to
    // the scene; false when it never comes there.
    bool play(std::optional<Scene> scene, const std::optional<Plan>& plan) {
        std::size_t turn = 0;
        for (int step = 0; step < 20000; ++step) {
            const PineappleGame& game = session->game();
            if (session->isHumanTurn()) {
                if (scene && reached(*scene, turn)) return true;
                if (session->hand() == 1) {
                    if (!plan) dealt.push_back(game.seats[0].pending);
                    if (!placeTurn(plan, turn)) return false;
                    ++turn;
                    continue;
                }
                return false;
            }
            if (session->settled()) {
                if (!scene || *scene == Scene::result) return true;
                if (session->hand() != 1 || !session->fantasyNext()[0]) return false;
                session->nextHand();
                continue;
            }
            if (!clock.runNext()) break;
        }
        return false;
    }

private:
    bool reached(Scene scene, std::size_t turn) {
        const PineappleGame& game = session->game();
        if (scene == Scene::midhand) {
            if (session->hand() != 1 || turn != 2) return false;
            // One card of the three placed as planned, the next one picked.
            return true;
        }
        if (session->hand() != 2 || !game.seats[0].fantasyland) return false;
        // Banners of the first hand gone; the person's turn just begun.
        clock.advance(PineappleSession::kBannerSeconds);
        return session->isHumanTurn();
    }

    // One turn of the first hand: the plan's, or every card where it fits
    // with the last one thrown away.
    bool placeTurn(const std::optional<Plan>& plan, std::size_t turn) {
        const PineappleGame& game = session->game();
        if (plan) {
            if (turn >= plan->placements.size()) return false;
            for (const PineappleGame::Placement& placement : plan->placements[turn]) {
                const auto& pending = session->game().seats[0].pending;
                if (std::find(pending.begin(), pending.end(), placement.card) == pending.end()) continue;
                if (session->tapRow(placement.card, placement.row)) return false;
            }
            if (const auto& discard = plan->discards[turn]; discard && session->game().seats[0].discardsDue > 0)
                if (session->throwAway(*discard)) return false;
        } else {
            std::vector<Card> pending = game.seats[0].pending;
            const std::int64_t due = game.seats[0].discardsDue;
            for (std::size_t i = 0; i < pending.size(); ++i) {
                if (due > 0 && i + 1 == pending.size()) {
                    session->throwAway(pending[i]);
                    break;
                }
                for (const CP::Row row : CP::kAllRows)
                    if (session->game().seats[0].rows.hasRoom(row) && !session->tapRow(pending[i], row)) break;
            }
        }
        if (!session->canFinish()) return false;
        session->finishTurn();
        return true;
    }
};

// The strongest five of these cards.
std::vector<Card> strongestFive(const std::vector<Card>& cards) {
    std::vector<Card> best;
    std::optional<HandValue> bestValue;
    const std::size_t n = cards.size();
    if (n < 5 || n > 16) return best;
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (std::popcount(mask) != 5) continue;
        std::vector<Card> five;
        for (std::size_t i = 0; i < n; ++i)
            if ((mask >> i) & 1u) five.push_back(cards[i]);
        const std::optional<HandValue> value = CP::rowValue(five);
        if (value && (!bestValue || *bestValue < *value)) {
            bestValue = value;
            best = std::move(five);
        }
    }
    return best;
}

// The scene's last touches: in "midhand" the first card of the turn placed
// by the plan and the second picked; in "fantasyland" the strongest five of
// the fourteen set at the back and another card picked.
void touchScene(PineappleSession& session, Scene scene, const Plan& plan) {
    if (scene == Scene::result) return;
    if (scene == Scene::midhand) {
        const auto& turn = plan.placements[2];
        if (turn.size() < 2) return;
        session.tapRow(turn[0].card, turn[0].row);
        session.setSelected(turn[1].card);
        return;
    }
    for (const Card& card : strongestFive(session.game().seats[0].pending)) session.tapRow(card, CP::Row::back);
    const auto& pending = session.game().seats[0].pending;
    if (!pending.empty()) session.setSelected(pending[pending.size() / 2]);
}

}  // namespace

PineappleSession* newReferencePineapple(QObject* owner, std::string_view sceneName) {
    const std::optional<Scene> scene = sceneNamed(sceneName);
    if (!scene) return nullptr;
    // The turn clock's bar reads the real time: the table's own time is set
    // so that the scene comes now. A run of the same hand (the same seed,
    // the same steps) tells how long the table takes to get there.
    const double now = Scheduler::shared().now();
    for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + kSeedsTried; ++seed) {
        std::optional<Plan> plan;
        {
            ReferenceTable first(nullptr, now);
            first.open(seed);
            if (!first.play(std::nullopt, std::nullopt)) continue;
            plan = fantasylandPlan(first.dealt);
        }
        if (!plan) continue;
        double takes = 0;
        {
            ReferenceTable trial(nullptr, now);
            trial.open(seed);
            if (!trial.play(*scene, plan)) continue;
            takes = trial.clock.now() - now;
        }
        auto* table = new ReferenceTable(owner, now - takes);
        table->open(seed);
        if (table->play(*scene, plan)) {
            touchScene(*table->session, *scene, *plan);
            return table->session;
        }
        delete table;
    }
    return nullptr;
}

}  // namespace zv::ui
