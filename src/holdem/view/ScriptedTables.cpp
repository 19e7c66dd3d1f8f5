#include "holdem/view/ScriptedTables.h"

#include "holdem/session/SavedPokerGame.h"
#include "holdem/session/TableSession.h"
#include "platform/AppLanguage.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/base/Text.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/StatsStore.h"

#include <QObject>
#include <QTimeZone>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace zv::ui {

namespace {

using Role = SavedPokerSeat::Role;
using PhaseKind = TableSession::Phase::Kind;

// The seats of every scene.
enum SeatIndex : int { you = 0, mara = 1, otto = 2, lin = 3, beto = 4, kasia = 5 };
constexpr const char* kNames[] = {"You", "Mara", "Otto", "Lin", "Beto", "Kasia"};
constexpr const char* kOttoPeer = "otto";

// The seat as saved: `place` once out (its stack is then 0).
SavedPokerSeat seat(int index, std::int64_t stack, std::optional<std::int64_t> place = std::nullopt) {
    SavedPokerSeat s;
    // The player's seat has the default name, shown in the interface language.
    s.name = index == you ? tr("You") : kNames[index];
    s.role = index == you ? Role::local : Role::bot;
    s.stack = stack;
    s.place = place;
    return s;
}

SavedPokerGame sitAndGo(std::int64_t handsPlayed, std::int64_t button, std::vector<SavedPokerSeat> seats) {
    SavedPokerGame game;
    game.mode = GameMode::sitAndGo(6);
    game.seats = std::move(seats);
    game.button = button;
    game.handNumber = handsPlayed;
    for (const SavedPokerSeat& s : game.seats) game.placed += s.place ? 1 : 0;
    return game;
}

// One scripted table on its own clock and stores. Each step checks that the
// table is where the script expects it; the first step that finds it
// elsewhere spoils the script, and every later step does nothing.
class Script {
public:
    bool open(const SavedPokerGame& saved) {
        table_ = TableSession::resume(saved, TableServices{&settings_, &stats_, &progress_, &clock_,
                                                           [] { return std::uint64_t{0x5EEDC0DE15C0FFEE}; }, {}});
        if (!table_) return spoil();
        published_ = QObject::connect(table_.get(), &TableDriver::stateChanged, table_.get(),
                                      [this] { out_.published.push_back(table_->state()); });
        return true;
    }

    TableSession& table() { return *table_; }

    // The next hand deals `cards` first (see TableSession::stackNextDeck)
    // and is dealt: at once at a table not yet started, else when the
    // table deals it by itself.
    void deal(const char* cards) {
        if (!ok_) return;
        const std::int64_t before = table_->handNumber();
        table_->stackNextDeck(Card::parseList(cards));
        if (!table_->started()) {
            table_->start();
        } else if (!runUntil([&] { return table_->handNumber() > before; })) {
            return void(spoil());
        }
        if (table_->handNumber() != before + 1) spoil();
    }

    // `seat` acts; it must be its turn.
    void act(int seat, PokerAction action) {
        if (!ok_) return;
        if (!table_->isSeatsTurn(seat)) return void(spoil());
        table_->applyAction(action);
    }

    // The table runs on by itself until `phase` (a runout, the next deal).
    void runTo(PhaseKind phase) {
        if (!ok_) return;
        if (!runUntil([&] { return table_->phase().kind == phase; })) spoil();
    }

    // The clock runs `seconds` on, and the table is published again.
    void wait(double seconds) {
        if (!ok_) return;
        clock_.advance(seconds);
        table_->refresh();
    }

    // The latest state becomes the next page, when `expected` holds for it.
    void page(const std::function<bool(const TableState&)>& expected) {
        if (!ok_) return;
        if (out_.published.empty() || !expected(out_.published.back())) return void(spoil());
        out_.pages.push_back(out_.published.size() - 1);
    }

    std::optional<ScriptedTable> finish() {
        QObject::disconnect(published_);
        if (table_) table_->stop();
        if (!ok_) return std::nullopt;
        return std::move(out_);
    }

private:
    bool spoil() {
        ok_ = false;
        return false;
    }

    template <class Done>
    bool runUntil(Done&& done) {
        for (int step = 0; step < 1000; ++step) {
            if (done()) return true;
            if (!clock_.runNext()) break;
        }
        return done();
    }

    // Scratch preferences that keep the interface language: a settings store
    // puts its language in force as it loads.
    static std::unique_ptr<Preferences> scratchPreferences() {
        std::unique_ptr<Preferences> prefs = Preferences::temporary();
        prefs->setString(QStringLiteral("zvc.language"), Localization::shared().currentLanguageCode());
        return prefs;
    }

    ManualScheduler clock_;
    std::unique_ptr<Preferences> prefs_ = scratchPreferences();
    SettingsStore settings_{*prefs_};
    StatsStore stats_{*prefs_};
    ProgressStore progress_{*prefs_, clock_, QTimeZone::utc()};
    std::unique_ptr<TableSession> table_;
    QMetaObject::Connection published_;
    ScriptedTable out_;
    bool ok_ = true;
};

bool myTurn(const TableState& s) { return s.phase.kind == PhaseInfo::Kind::myTurn && s.options.has_value(); }

bool waitingFor(const TableState& s, int seat) {
    return s.phase.kind == PhaseInfo::Kind::waiting && s.phase.seat == seat;
}

// Hand 6 at 10/20, the button on the player: Lin, Beto and Kasia fold to
// the player's A♠ K♦, who raises; Otto calls from the big blind with K♥ Q♥
// down to the river, where the board A♥ K♣ 7♣ 7♠ 2♥ gives the player aces
// and kings against Otto's kings and sevens. `toShowdown` false stops at the
// player's first turn. Someone has acted before it, so the page opens on a
// hand already dealt rather than on the deal.
std::optional<ScriptedTable> handSix(bool toShowdown) {
    Script script;
    if (!script.open(sitAndGo(5, kasia,
                              {seat(you, 1460), seat(mara, 1720), seat(otto, 1380), seat(lin, 1610), seat(beto, 1290),
                               seat(kasia, 1540)})))
        return std::nullopt;
    // Dealt from Mara round to the player, twice, then the board.
    script.deal("9c Kh 4d 8d 3s As 5d Qh Jc 6h Ts Kd Ah Kc 7c 7s 2h");
    script.act(lin, PokerAction::fold());
    script.act(beto, PokerAction::fold());
    script.act(kasia, PokerAction::fold());
    if (!toShowdown) {
        // A moment into the turn.
        script.wait(2);
        script.page(myTurn);
        return script.finish();
    }

    script.act(you, PokerAction::raise(60));
    script.act(mara, PokerAction::fold());
    script.act(otto, PokerAction::call());
    // Flop, turn and river: Otto checks, the player bets, Otto calls.
    for (const std::int64_t bet : {100, 200}) {
        script.act(otto, PokerAction::check());
        script.act(you, PokerAction::raise(bet));
        script.act(otto, PokerAction::call());
    }
    script.act(otto, PokerAction::check());
    script.act(you, PokerAction::raise(350));
    script.page([](const TableState& s) { return s.board.size() == 5 && waitingFor(s, otto); });
    script.act(otto, PokerAction::call());
    script.page([](const TableState& s) {
        return s.phase.kind == PhaseInfo::Kind::handOver && s.myResult && s.myResult->won;
    });
    return script.finish();
}

// Hand 41 at 100/200, heads-up against Mara on the button: she moves all in
// with Q♠ Q♦, the player calls with A♣ K♣ and makes a flush.
std::optional<ScriptedTable> finalHand() {
    Script script;
    if (!script.open(sitAndGo(40, you,
                              {seat(you, 5200), seat(mara, 3800), seat(otto, 0, 3), seat(lin, 0, 4), seat(beto, 0, 5),
                               seat(kasia, 0, 6)})))
        return std::nullopt;
    script.deal("Ac Qs Kc Qd Jc 8d 3c Th 6c");
    script.act(mara, PokerAction::raise(3800));
    script.act(you, PokerAction::call());
    script.runTo(PhaseKind::gameOver);
    script.page([](const TableState& s) { return s.myPlace == 1; });
    return script.finish();
}

// A table the player hosts for Otto. Hand 26 at 50/100, Otto on the button:
// the player moves all in with 9♥ 9♠ and Beto calls with A♦ J♦; an ace on
// the flop puts the player out in 4th. Hand 27: Beto raises, Mara calls, and
// the table waits for Otto in the big blind.
std::optional<ScriptedTable> knockedOut() {
    Script script;
    SavedPokerGame saved = sitAndGo(25, mara,
                                    {seat(you, 700), seat(mara, 2600), seat(otto, 2500), seat(lin, 0, 5),
                                     seat(beto, 3200), seat(kasia, 0, 6)});
    saved.hosted = true;
    saved.seats[otto].role = Role::person;
    saved.seats[otto].peer = kOttoPeer;
    if (!script.open(saved)) return std::nullopt;
    // Otto is back before the first deal.
    if (!script.table().peerReturned(kNames[otto], kOttoPeer)) return std::nullopt;

    // Dealt from Beto to Otto (Lin and Kasia are out), twice, then the board.
    script.deal("Ad 9h 7d 8c Jd 9s 2c 4h Ac 6d 3h Ks Tc");
    script.act(mara, PokerAction::fold());
    script.act(otto, PokerAction::fold());
    script.act(beto, PokerAction::raise(300));
    script.act(you, PokerAction::raise(700));
    script.act(beto, PokerAction::call());
    script.runTo(PhaseKind::handOver);

    // Dealt from Mara to Beto.
    script.deal("Qc Ah 8s Jc Th 8h");
    script.act(beto, PokerAction::raise(300));
    script.act(mara, PokerAction::call());
    script.page([](const TableState& s) { return s.myPlace == 4 && s.handNumber == 27 && waitingFor(s, otto); });
    return script.finish();
}

}  // namespace

std::optional<ScriptedTable> playScriptedTable(std::string_view scene) {
    if (scene == "preflop") return handSix(false);
    if (scene == "showdown") return handSix(true);
    if (scene == "end") return finalHand();
    if (scene == "bust") return knockedOut();
    return std::nullopt;
}

}  // namespace zv::ui
