#include "games/twentyone/view/BlackjackLauncher.h"

#include "games/twentyone/BlackjackRound.h"
#include "platform/AppLanguage.h"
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

// Empty preferences but for the interface language in use: a settings store
// makes its language current when it is made, and the page must not change
// the program's.
std::unique_ptr<Preferences> preferencesInTheCurrentLanguage() {
    auto prefs = Preferences::temporary();
    prefs->setString(QStringLiteral("zvc.language"), Localization::shared().currentLanguageCode());
    return prefs;
}

// What a reference table runs on, owned with it. The session is this
// object's child and goes first, before the clock and the stores it uses.
class ReferenceTable : public QObject {
public:
    ReferenceTable(QObject* owner, double start) : QObject(owner), clock(start) {}
    ~ReferenceTable() override { delete session; }

    ManualScheduler clock;
    std::unique_ptr<Preferences> prefs = preferencesInTheCurrentLanguage();
    SettingsStore settings{*prefs};
    CasinoStore chips{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    BlackjackSession* session = nullptr;

    // Deals the scene's round and plays it to the person's turn (after the
    // split in "split"); false when it never comes.
    bool play(bool split) {
        BlackjackServices services;
        services.settings = &settings;
        services.cardGames = &cardGames;
        services.progress = &progress;
        services.scheduler = &clock;
        services.chips = &chips;
        services.sound = [](SoundCue, float) {};
        services.haptic = [] {};
        BlackjackOptions options;
        options.shoeSeed = openingSeed(split ? "pair" : "play");
        session = new BlackjackSession(std::move(options), std::move(services), this);
        session->start();
        session->placeBet();
        const auto turn = [this] { return session->isMyTurn(); };
        return runUntil(turn) && (!split || (!session->humanAct(twentyone::BJAction::split) && runUntil(turn)));
    }

private:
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
    const bool split = scene == "split";
    // The turn clock's bar reads the real time: the table's own time is set
    // so that the person's turn begins now. A first run of the same round
    // (the same shoe, the same steps) tells how long the table takes to get
    // there.
    const double now = Scheduler::shared().now();
    double takes = 0;
    {
        ReferenceTable trial(nullptr, now);
        if (!trial.play(split)) return nullptr;
        takes = trial.clock.now() - now;
    }
    auto* table = new ReferenceTable(owner, now - takes);
    if (!table->play(split)) {
        delete table;
        return nullptr;
    }
    return table->session;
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
