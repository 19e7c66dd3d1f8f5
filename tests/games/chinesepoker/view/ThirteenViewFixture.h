#pragma once
// The Thirteen table screen's model over a session on the manual clock,
// with stores of its own, and a deal chosen for what a test needs: a seed
// whose round has (or has not) a special hand for seat 0, and a search the
// test picks for the computer players and Auto (the rules' own, or one that
// sets every hand as a foul). Four hands built by hand give a round whose
// every duel is known (`knownRound`).

#include "../ChinesePokerTestSupport.h"

#include "games/chinesepoker/ArrangementSearch.h"
#include "games/chinesepoker/Thirteen.h"
#include "games/chinesepoker/ThirteenGame.h"
#include "games/chinesepoker/session/ThirteenSession.h"
#include "games/chinesepoker/view/ThirteenTableModel.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <QStringList>
#include <QTimeZone>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zv::testing {
namespace thirteen_view_fixture {

using cptest::board;
using cptest::cards;
using ui::ThirteenTableModel;
using Stage = ThirteenSession::Stage;
using Search = std::function<std::optional<CP::Arrangement>(std::span<const Card>)>;

// The cards by rank from high to low: the three highest in front, the next
// five in the middle, the lowest five at the back. Almost always a foul.
inline CP::Arrangement upsideDown(std::span<const Card> dealt) {
    std::vector<Card> sorted(dealt.begin(), dealt.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const Card& a, const Card& b) { return a.rank > b.rank; });
    CP::Arrangement rows;
    for (std::size_t i = 0; i < sorted.size(); ++i) (i < 3 ? rows.front : i < 8 ? rows.middle : rows.back).push_back(sorted[i]);
    return rows;
}

inline Search rulesSearch() {
    return [](std::span<const Card> dealt) { return Thirteen::bestArrangement(dealt); };
}

// The round of a seed as the session deals it.
inline ThirteenGame dealOf(std::uint64_t seed) {
    ThirteenOptions options;
    options.seed = seed;
    ThirteenServices services;
    services.sound = [](SoundCue, float) {};
    services.search = [](std::span<const Card>) { return std::optional<CP::Arrangement>(); };
    auto prefs = Preferences::temporary();
    SettingsStore settings(*prefs);
    services.settings = &settings;
    ThirteenSession session(options, services);
    return session.game();
}

// The first seed from 1 whose first deal `wanted` accepts.
inline std::uint64_t seedWhere(const std::function<bool(const ThirteenGame&)>& wanted) {
    for (std::uint64_t seed = 1; seed < 5000; ++seed)
        if (wanted(dealOf(seed))) return seed;
    ADD_FAILURE() << "no seed deals the round wanted";
    return 1;
}

// No special hand at the table.
inline bool plain(const ThirteenGame& game) {
    return std::none_of(game.specials.begin(), game.specials.end(), [](const auto& s) { return s.has_value(); });
}

// Four hands set by hand and settled: seat 0 sets in order and shoots seats
// 1 (a foul) and 3, and loses to seat 2's dragon.
//   seat 0  9h 9d 2h | Qs Qc Qd Jh Js | Ah Ad As Kh Kd
//   seat 1  Th Td Ts | 3c 4c 5d 6d 7c | 2d 2s 4d 8c Kc   (a foul: the back is below the middle)
//   seat 2  2c 3d 4h 5s 6c 7d 8h 9s Tc Jd Qh Ks Ac      (a dragon)
//   seat 3  3h 3s 4s | 6h 6s 5c 5h 9c | 8d 8s 7h 7s Jc
inline ThirteenGame knownRound(bool settled = true) {
    const std::array<CP::Arrangement, 4> rows{
        board("9h 9d 2h", "Qs Qc Qd Jh Js", "Ah Ad As Kh Kd"),
        board("Th Td Ts", "3c 4c 5d 6d 7c", "2d 2s 4d 8c Kc"),
        board("2c 3d 4h", "5s 6c 7d 8h 9s", "Tc Jd Qh Ks Ac"),
        board("3h 3s 4s", "6h 6s 5c 5h 9c", "8d 8s 7h 7s Jc"),
    };
    ThirteenGame game;
    game.players = 4;
    for (const CP::Arrangement& set : rows) {
        std::vector<Card> hand = set.front;
        hand.insert(hand.end(), set.middle.begin(), set.middle.end());
        hand.insert(hand.end(), set.back.begin(), set.back.end());
        game.specials.push_back(Thirteen::special(hand));
        game.hands.push_back(std::move(hand));
        game.arrangements.push_back(set);
    }
    if (settled) game.settle();
    return game;
}

inline QVariantMap entry(const QVariantList& list, int index) {
    return index >= 0 && index < list.size() ? list[index].toMap() : QVariantMap();
}

struct ThirteenViewFixture : ::testing::Test {
    ManualScheduler clock;
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    Search search = rulesSearch();
    int shuffles = 0;
    std::unique_ptr<ThirteenSession> session;
    std::unique_ptr<ThirteenTableModel> model;

    ThirteenViewFixture() { Scheduler::setShared(&clock); }
    ~ThirteenViewFixture() override {
        close();
        Scheduler::setShared(nullptr);
    }

    void close() {
        model.reset();
        if (session) session->stop();
        session.reset();
    }

    ThirteenServices services() {
        ThirteenServices out;
        out.settings = &settings;
        out.cardGames = &cardGames;
        out.progress = &progress;
        out.scheduler = &clock;
        out.random = [] { return std::uint64_t{7}; };
        out.sound = [](SoundCue, float) {};
        out.haptic = [] {};
        out.search = search;
        return out;
    }

    // A table of `seed` with the model over it; `show` starts it as the screen does.
    void open(std::uint64_t seed, bool watch = false, bool show = true) {
        close();
        ThirteenOptions options;
        options.seed = seed;
        options.watch = watch;
        session = std::make_unique<ThirteenSession>(options, services());
        model = std::make_unique<ThirteenTableModel>();
        model->setShuffleSound([this] { ++shuffles; });
        model->setSession(session.get());
        if (show) model->appear();
    }

    // Picks `picked` of the hand (by their place in it) as the hand view does.
    void pick(std::initializer_list<std::size_t> picked) {
        std::set<std::string> ids;
        for (const std::size_t at : picked) ids.insert(ThirteenSession::handItemId(session->hand().at(at)));
        session->setSelected(std::move(ids));
    }
    // Picks these cards.
    void pickCards(std::span<const Card> wanted) {
        std::set<std::string> ids;
        for (const Card& card : wanted) ids.insert(ThirteenSession::handItemId(card));
        session->setSelected(std::move(ids));
    }
    // Sets the person's rows card by card through the model, as taps do.
    void placeRows(const CP::Arrangement& rows) {
        for (const CP::Row row : CP::kAllRows) {
            pickCards(rows.row(row));
            model->tapRow(CP::rowRaw(row));
        }
    }
    // Runs the clock until `done` holds; false when nothing is left to run first.
    bool runUntil(const std::function<bool()>& done) {
        for (int step = 0; step < 2000; ++step) {
            if (done()) return true;
            if (!clock.runNext()) return done();
        }
        return done();
    }
    // Runs on to the results: settled and every seat revealed.
    bool resultsShown() {
        return runUntil([this] {
            return session->stage() == Stage::showdown && session->revealed().size() == 4 &&
                   session->game().result.has_value();
        });
    }

    QVariantMap seat(int index) const { return entry(model->seats(), index); }
    QVariantMap row(int index) const { return entry(model->rows(), index); }
    QVariantMap scoreRow(int index) const { return entry(model->scoreRows(), index); }
};

}  // namespace thirteen_view_fixture
}  // namespace zv::testing
