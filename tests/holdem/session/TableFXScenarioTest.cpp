// A hosted sit-and-go played out over the loopback hub, watched through
// effects models: the guest's model, fed by its remote table, shows exactly
// what a model fed by the host's states for that seat shows, and both follow
// the timing of the effects through deals, an all-in runout, a split pot and
// a tip.
#include "PokerHostingHarness.h"

#include "holdem/session/TableFXModel.h"

#include <ostream>

namespace zv::testing {
namespace {

using Speed = SettingsStore::Speed;

// Everything a model publishes and plays, with the time, in order.
struct FXLog {
    struct Entry {
        double at;
        std::string what;
        friend bool operator==(const Entry&, const Entry&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Entry& e) { return out << e.at << " " << e.what; }
    };
    std::vector<Entry> entries;
    std::vector<std::pair<double, TableState>> states;  // as ingested

    std::vector<double> times(const std::string& what) const {
        std::vector<double> found;
        for (const Entry& e : entries)
            if (e.what == what) found.push_back(e.at);
        return found;
    }
    bool has(double at, const std::string& what) const {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.what == what && std::abs(e.at - at) < 1e-5; });
    }
};

std::string seatsText(const std::vector<std::int64_t>& seats) {
    std::string text;
    for (const std::int64_t seat : seats) text += (text.empty() ? "" : ",") + std::to_string(seat);
    return text;
}

struct FXViewer {
    FXLog log;
    std::unique_ptr<TableFXModel> model;

    FXViewer(ManualScheduler& clock, double t0) {
        TableFXServices services;
        services.scheduler = &clock;
        services.sound = [this, &clock, t0](SoundCue cue, float, double delay) {
            log.entries.push_back({clock.now() + delay - t0, "sound " + std::string(rawValue(cue))});
        };
        services.haptic = [](Haptics::Pattern) {};
        model = std::make_unique<TableFXModel>(services);
        model->setSpeed(static_cast<int>(Speed::fast));
        TableFXModel* fx = model.get();
        auto note = [this, fx, &clock, t0](auto signal, auto describe) {
            QObject::connect(fx, signal, fx, [this, &clock, t0, describe] {
                log.entries.push_back({clock.now() - t0, describe()});
            });
        };
        note(&TableFXModel::dealChanged, [fx] {
            return "deal launched=" + std::to_string(fx->launched()) + " of " + std::to_string(fx->flights().size()) +
                   (fx->dealing() ? " dealing" : "") + (fx->shuffling() ? " shuffling" : "") +
                   " unlocked=" + std::to_string(fx->unlocked().size());
        });
        note(&TableFXModel::shownBoardChanged, [fx] { return "board " + std::to_string(fx->shownBoard()); });
        note(&TableFXModel::celebrationChanged, [fx] {
            const auto& c = fx->celebration();
            return c ? "celebration " + seatsText(c->seats) + (c->meWon ? " mine" : "") + (c->big ? " big" : "")
                     : std::string("celebration none");
        });
        note(&TableFXModel::stampChanged, [fx] { return "stamp " + std::to_string(fx->allInSeatNumber()); });
        note(&TableFXModel::dealerLineChanged, [fx] { return "line " + fx->dealerLine().value_or("none"); });
        note(&TableFXModel::dealerMoodChanged, [fx] { return "mood " + std::string(rawValue(fx->dealerMood())); });
        note(&TableFXModel::tipFlightsChanged, [fx] { return "tips " + std::to_string(fx->tipFlights().size()); });
        note(&TableFXModel::bubblesChanged, [fx] { return "bubbles " + std::to_string(fx->bubbles().size()); });
        note(&TableFXModel::tableBannerChanged,
             [fx] { return "banner " + (fx->tableBanner() ? fx->tableBanner()->title : std::string("none")); });
    }
};

struct TableFXScenarioTest : PokerHostingHarness {
    double t0 = clock.now();

    // Feeds a viewer from a driver, noting each state it takes.
    std::unique_ptr<FXViewer> follow(TableDriver& driver) {
        auto viewer = std::make_unique<FXViewer>(clock, t0);
        FXViewer* v = viewer.get();
        QObject::connect(&driver, &TableDriver::stateChanged, v->model.get(),
                         [this, v, &driver] { v->log.states.emplace_back(clock.now() - t0, driver.state()); });
        v->log.states.emplace_back(clock.now() - t0, driver.state());
        v->model->setDriver(&driver);
        return viewer;
    }
};

TEST_F(TableFXScenarioTest, AGuestSeesTheHostsEffectsThroughDealsARunoutASplitPotAndATip) {
    // With this seed Bo tips after the first hand he has chips enough for, a
    // hand runs the board out after an all-in before the flop, and another
    // splits the pot.
    generator = SeededGenerator{5};
    allInEvery = 5;
    TableHost& table = open("Ann");
    PokerGuest& bo = guest("bo", "Bo");

    // A viewer fed with exactly the states the host sends Bo, from the first.
    std::unique_ptr<FXViewer> mirror = std::make_unique<FXViewer>(clock, t0);
    QObject::connect(&table, &TableHost::sessionChanged, &table, [&] {
        if (!table.session()) return;
        auto send = table.session()->onState;
        table.session()->onState = [&, send](const std::string& peer, const TableState& state) {
            if (peer == "bo") {
                mirror->log.states.emplace_back(clock.now() - t0, state);
                mirror->model->ingest(state, Speed::fast);
            }
            send(peer, state);
        };
    });
    table.start(true);
    clock.runDue();
    ASSERT_NE(bo.table(), nullptr);
    std::unique_ptr<FXViewer> guestView = follow(*bo.table());
    std::unique_ptr<FXViewer> hostView = follow(session());

    // Bo tips the dealer once, after the first hand he has chips enough for.
    bool tipped = false;
    auto splitSeen = [&] {
        for (const auto& [at, state] : mirror->log.states) {
            const auto winners = std::count_if(state.seats.begin(), state.seats.end(),
                                               [](const SeatInfo& s) { return s.isWinner; });
            if (!state.banner.empty() && winners >= 2) return true;
        }
        return false;
    };
    auto runoutSeen = [&] {
        return std::any_of(mirror->log.states.begin(), mirror->log.states.end(),
                           [](const auto& s) { return s.second.phase.kind == PhaseInfo::Kind::runout; });
    };
    driveUntil([&] {
        RemoteTable* mine = bo.table();
        if (!tipped && mine && mine->state().phase.kind == PhaseInfo::Kind::handOver && mine->state().mySeat) {
            const TableState& s = mine->state();
            if (s.seats.at(static_cast<std::size_t>(*s.mySeat)).stack > 3 * s.bigBlind) {
                mine->tip();
                tipped = true;
            }
        }
        return (tipped && splitSeen() && runoutSeen() && session().state().handNumber >= 4) ||
               session().state().phase.kind == PhaseInfo::Kind::gameOver;
    });
    clock.advance(10.0);  // every effect has run its course

    ASSERT_TRUE(tipped);
    ASSERT_TRUE(splitSeen()) << "the seeded table no longer splits a pot";
    ASSERT_TRUE(runoutSeen()) << "the seeded table no longer runs a board out";

    // The guest's copy of the state gives the very same effects at the same times.
    ASSERT_GT(mirror->log.entries.size(), 100u);
    EXPECT_EQ(guestView->log.entries, mirror->log.entries);

    // The sequence and timing, checked against the events of the states Bo got.
    const FXLog& log = mirror->log;
    const TableState* previous = nullptr;
    int hands = 0, splits = 0, tips = 0, runoutReveals = 0;
    for (std::size_t i = 0; i < log.states.size(); ++i) {
        const auto& [at, state] = log.states[i];
        const double nextAt = i + 1 < log.states.size() ? log.states[i + 1].first : 1e9;
        const auto events = FXEvent::diff(previous, state);
        // The next new hand, which cuts a deal or a celebration short.
        double nextHand = 1e9;
        for (std::size_t j = i + 1; j < log.states.size(); ++j) {
            if (log.states[j].second.handNumber != state.handNumber) {
                nextHand = log.states[j].first;
                break;
            }
        }
        for (const FXEvent& event : events) {
            SCOPED_TRACE(std::string(event.name()) + " at " + std::to_string(at));
            if (event.is<FXEvent::NewHand>()) {
                ++hands;
                EXPECT_TRUE(log.has(at, "sound shuffle"));
                const auto cards = static_cast<double>(2 * std::count_if(state.seats.begin(), state.seats.end(),
                                                                         [](const SeatInfo& s) { return s.hasCards; }));
                const double lastCard = at + 0.2 + 0.035 * cards;
                if (lastCard + 0.4 < nextHand) {
                    EXPECT_TRUE(log.has(at + 0.2 + 0.035, "sound deal"));
                    EXPECT_TRUE(log.has(lastCard, "sound deal"));
                    EXPECT_TRUE(log.has(lastCard + 0.4, "deal launched=" + std::to_string(static_cast<int>(cards)) +
                                                            " of 0 unlocked=0"));
                }
                if (state.handNumber == 1) {
                    EXPECT_TRUE(log.has(at + 0.1, "line Let's play!"));
                }
            } else if (const auto* won = event.as<FXEvent::HandWon>()) {
                if (won->seats.size() >= 2) ++splits;
                if (at + 0.5 < nextHand) {
                    std::string shown = "celebration " + seatsText(won->seats) + (won->meWon ? " mine" : "") +
                                        (won->big ? " big" : "");
                    EXPECT_TRUE(log.has(at + 0.5, shown));
                    const double hold = won->meWon ? (won->big ? 4.2 : 3.2) : 2.4;
                    if (at + 0.5 + hold < nextHand) {
                        EXPECT_TRUE(log.has(at + 0.5 + hold, "celebration none"));
                    }
                }
            } else if (const auto* tip = event.as<FXEvent::Tip>()) {
                ++tips;
                EXPECT_EQ(tip->info.seat, *state.mySeat);
                EXPECT_TRUE(log.has(at, "sound chips"));
                EXPECT_TRUE(log.has(at + 1.4, "tips 0"));
                if (at + 0.5 < nextAt) {
                    EXPECT_TRUE(log.has(at + 0.5, "line Thank you!"));
                }
            }
        }
        // An all-in runout: the board that arrives is turned one card at a
        // time, 0.28 s and then 0.08 s apart.
        if (previous && FXEvent::continues(previous, state) && state.phase.kind == PhaseInfo::Kind::runout &&
            state.board.size() > previous->board.size() && state.board.size() == 3 && previous->board.empty()) {
            ++runoutReveals;
            EXPECT_TRUE(log.has(at + 0.28, "board 1"));
            EXPECT_TRUE(log.has(at + 0.28 + 0.16, "board 3"));
            EXPECT_TRUE(log.has(at + 0.28 + 0.16, "line Flop"));
        }
        previous = &state;
    }
    EXPECT_GE(hands, 4);
    EXPECT_GE(splits, 1);
    EXPECT_EQ(tips, 1);
    EXPECT_GE(runoutReveals, 1);

    // The host's own view saw the same hands dealt and the same tip fly.
    EXPECT_EQ(hostView->log.times("sound shuffle"), log.times("sound shuffle"));
    EXPECT_EQ(hostView->log.times("tips 1"), log.times("tips 1"));
}

}  // namespace
}  // namespace zv::testing
