#include "games/twentyone/view/BlackjackLauncher.h"

#include "games/twentyone/BlackjackRound.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/CardGameStore.h"
#include "stores/CasinoStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <QTimeZone>

#include <memory>

namespace zv::ui {

namespace {

// What a reference table runs on, owned with it. The session is this
// object's child and goes first, before the clock and the stores it uses.
class ReferenceTable : public QObject {
public:
    explicit ReferenceTable(QObject* owner) : QObject(owner) {}
    ~ReferenceTable() override { delete session; }

    // Its time starts at the real time, so that the turn clock's bar, which
    // reads the real time, shows the turn just begun.
    ManualScheduler clock{Scheduler::shared().now()};
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CasinoStore chips{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    BlackjackSession* session = nullptr;

    // Runs the table's steps until `done` holds; false when it never does.
    template <class Done>
    bool runUntil(Done&& done) {
        for (int step = 0; step < 2000 && !done(); ++step)
            if (!clock.runNext()) break;
        return done();
    }
};

}  // namespace

BlackjackSession* newSoloBlackjack(QObject* owner, std::optional<std::uint64_t> shoeSeed) {
    BlackjackOptions options;
    options.shoeSeed = shoeSeed;
    return new BlackjackSession(std::move(options), BlackjackServices{}, owner);
}

BlackjackSession* newWatchedBlackjack(QObject* owner) {
    BlackjackOptions options;
    options.watch = true;
    return new BlackjackSession(std::move(options), BlackjackServices{}, owner);
}

BlackjackSession* newReferenceBlackjack(QObject* owner, std::string_view scene) {
    auto* table = new ReferenceTable(owner);
    BlackjackServices services;
    services.settings = &table->settings;
    services.cardGames = &table->cardGames;
    services.progress = &table->progress;
    services.scheduler = &table->clock;
    services.chips = &table->chips;
    services.sound = [](SoundCue, float) {};
    services.haptic = [] {};
    BlackjackOptions options;
    const bool split = scene == "split";
    options.shoeSeed = openingSeed(split ? "pair" : "play");
    table->session = new BlackjackSession(std::move(options), std::move(services), table);
    BlackjackSession& session = *table->session;
    session.start();
    session.placeBet();
    const bool reached = table->runUntil([&session] { return session.isMyTurn(); }) &&
                         (!split || (!session.humanAct(twentyone::BJAction::split) &&
                                     table->runUntil([&session] { return session.isMyTurn(); })));
    if (!reached) {
        delete table;
        return nullptr;
    }
    return &session;
}

std::uint64_t openingSeed(std::string_view kind) {
    using twentyone::BlackjackRound;
    const bool pair = kind == "pair";
    for (std::uint64_t seed = 1; seed < 100000; ++seed) {
        const BlackjackRound round =
            BlackjackRound::start({25, 25, 25}, twentyone::BJShoe(twentyone::kDecks, seed));
        if (!round.phase.is(BlackjackRound::Phase::Kind::playing) || round.dealer.empty()) continue;
        if (round.dealer.front().rank == 14) continue;
        const auto& cards = round.seats[1].hands[0].cards;
        if (cards.size() != 2) continue;
        if (pair) {
            if (twentyone::sameSplitValue(cards[0], cards[1]) && cards[0].rank != 14) return seed;
            continue;
        }
        const auto total = twentyone::handTotal(cards);
        if (!total.soft && total.total >= 12 && total.total <= 16) return seed;
    }
    return 1;
}

}  // namespace zv::ui
