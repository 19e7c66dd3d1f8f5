// One side of a nearby poker table in a process of its own, for the test
// that runs a host and a guest inside a private network namespace with an
// Avahi daemon of its own (namespace-test.sh).
//
//   nearby_peer host   hosts "Evening table" as Ann and starts the game as
//                      soon as a guest has joined; runs until it is killed.
//   nearby_peer guest  looks for the table, joins it as Bo (the host's lobby
//                      is the first answer, the game's table state follows
//                      once the host has started), plays one hand
//                      (check or call), waits to see the table's published
//                      information change, leaves and exits 0; exits 1 with
//                      what is missing after 60 s.
//
//   nearby_peer card-host   hosts a Big Two table as Ann and starts it as
//                           soon as a guest has sat down; runs until killed.
//   nearby_peer card-guest  finds the table through the join model, joins,
//                           waits for its first game state, leaves, finds the
//                           table again offering its seat and rejoins into
//                           the game; exits 0, or 1 after 60 s.
//
//   nearby_peer shengji-host   hosts the Shengji table "Shengji evening" as
//                              Ann (goal "quick"), starts it as soon as a
//                              guest has sat down and acts for Ann's seat
//                              whenever it is hers to act (trump, bottom,
//                              play) with the computer player's choices;
//                              runs until killed.
//   nearby_peer shengji-guest  finds that table through the join model,
//                              joins and plays from its own seat with the
//                              computer player's choices worked out on its
//                              own copy of the deal, until its first play
//                              came back in the host's snapshot and a whole
//                              trick was won; leaves and exits 0, or 1 after
//                              60 s.
//
// Each prints lines "key value" (times as milliseconds since the epoch) that
// the script checks and turns into the two measured times.
#include "holdem/session/GuestLobby.h"
#include "holdem/session/RemoteTable.h"
#include "holdem/session/TableHost.h"
#include "net/NearbyLinks.h"
#include "net/CardTableHost.h"
#include "games/bigtwo/session/BigTwoTableGame.h"
#include "games/shengji/ShengjiBot.h"
#include "games/shengji/session/ShengjiTableGame.h"
#include "records/ReplayStore.h"
#include "records/SavedCardGames.h"
#include "stores/CardGameStore.h"
#include "ui/lobby/JoinModel.h"
#include <QTemporaryDir>
#include "platform/Preferences.h"
#include "platform/Scheduler.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/StatsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStandardPaths>
#include <QTimeZone>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace zv;

void say(const std::string& key, const std::string& value) {
    std::printf("%s %s\n", key.c_str(), value.c_str());
    std::fflush(stdout);
}

std::string nowMs() { return std::to_string(QDateTime::currentMSecsSinceEpoch()); }

constexpr const char* kTableName = "Evening table";

struct Stores {
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    StatsStore stats{*prefs};
    ProgressStore progress{*prefs, Scheduler::shared(), QTimeZone::utc()};
};

int runHost(QCoreApplication& app) {
    Stores stores;
    stores.prefs->setString("zvc.peerName", "Ann's computer");
    stores.settings.setSpeedValue(SettingsStore::Speed::fast);
    auto link = makeNearbyHostLink(*stores.prefs);
    TableHostServices services;
    services.table = TableServices{&stores.settings, &stores.stats, &stores.progress, &Scheduler::shared(), {}, {}};
    TableHost host(link, "Ann", std::string(kTableName), services);
    say("advertised", nowMs());
    host.updateAdvertising();
    QObject::connect(&host, &TableHost::warningChanged, &app, [&host] {
        if (host.warning()) say("warning", *host.warning());
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&host] {
        if (!host.session() && !host.guests().empty()) {
            say("starting", nowMs());
            host.start();
        }
        if (TableSession* session = host.session()) {
            const TableState& mine = session->state();
            if (mine.phase.kind == PhaseInfo::Kind::myTurn) {
                const OptionsInfo options = mine.options.value_or(OptionsInfo{});
                session->act(options.canCheck ? PokerAction::check() : PokerAction::call());
            }
        }
    });
    poll.start(20);
    return app.exec();
}

int runGuest(QCoreApplication& app) {
    Stores stores;
    stores.prefs->setString("zvc.peerName", "Bo's computer");
    auto browser = makeNearbyBrowser(*stores.prefs);
    std::shared_ptr<MultipeerGuestLink> link;
    std::unique_ptr<GuestLobby> lobby;
    bool found = false, firstLobby = false, firstState = false, handPlayed = false, sawChange = false, left = false;
    std::int64_t joinedAtFirst = -1;
    QObject::connect(browser.get(), &MultipeerBrowser::errorChanged, &app, [&] {
        if (browser->error()) say("browser-error", *browser->error());
    });
    QObject::connect(browser.get(), &MultipeerBrowser::tablesChanged, &app, [&] {
        for (const FoundTable& table : browser->tables()) {
            if (table.tableName != kTableName) continue;
            if (!found) {
                found = true;
                joinedAtFirst = table.joined;
                say("found", nowMs());
                say("found-joined", std::to_string(table.joined));
                link = browser->join(table);
                if (!link) {
                    say("failure", "join gave no link");
                    app.exit(1);
                    return;
                }
                say("join", nowMs());
                RemoteTableServices services{&stores.stats, &stores.progress, &Scheduler::shared()};
                lobby = std::make_unique<GuestLobby>(link, table.id, "Bo", false, services);
            } else if (!sawChange && (table.joined != joinedAtFirst || table.inProgress)) {
                sawChange = true;
                say("txt-changed", "joined=" + std::to_string(table.joined) +
                                       " live=" + std::string(table.inProgress ? "1" : "0"));
            }
        }
    });
    browser->start();
    say("browsing", nowMs());
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!lobby) return;
        if (lobby->closedReason()) {
            say("failure", "join ended: " + *lobby->closedReason());
            app.exit(1);
            return;
        }
        if (!firstLobby && (lobby->lobby() || lobby->table())) {
            firstLobby = true;
            say("first-lobby", nowMs());
        }
        RemoteTable* table = lobby->table();
        if (!table) return;
        const TableState& state = table->state();
        if (!firstState && !state.seats.empty()) {
            firstState = true;
            say("first-state", nowMs());
        }
        if (state.phase.kind == PhaseInfo::Kind::myTurn) {
            const OptionsInfo options = state.options.value_or(OptionsInfo{});
            table->act(options.canCheck ? PokerAction::check() : PokerAction::call());
        }
        if (!handPlayed && state.handNumber >= 2) {
            handPlayed = true;
            say("hand-played", nowMs());
        }
        if (handPlayed && sawChange && !left) {
            left = true;
            lobby->leave();
            say("left", nowMs());
            QTimer::singleShot(300, &app, [&app] { app.exit(0); });
        }
    });
    poll.start(20);
    QTimer::singleShot(60000, &app, [&] {
        say("failure", std::string("timed out:") + (found ? "" : " not found") + (firstState ? "" : " no table state") +
                           (handPlayed ? "" : " no hand played") + (sawChange ? "" : " no TXT change"));
        app.exit(1);
    });
    return app.exec();
}

}  // namespace

// The Big Two or Shengji registration over stores of this process alone.
struct CardStores : Stores {
    QTemporaryDir folder;
    CardGameStore cardGames{*prefs};
    SavedGames saved{folder.filePath(QStringLiteral("saved.json"))};
    ReplayStore replays{folder.filePath(QStringLiteral("Replays"))};
    explicit CardStores(CardGameKind kind = CardGameKind::bigTwo) {
        if (kind == CardGameKind::shengji) {
            // A deal's first trick comes some 20 s after the start.
            settings.setSpeedValue(SettingsStore::Speed::fast);
            ShengjiServices services;
            fill(services);
            registerCardTableGame(shengjiTableGame(services));
        } else {
            BigTwoServices services;
            fill(services);
            registerCardTableGame(bigTwoTableGame(services));
        }
    }
    void fill(CardTableServices& services) {
        services.settings = &settings;
        services.cardGames = &cardGames;
        services.progress = &progress;
        services.savedGames = &saved;
        services.replays = &replays;
    }
};

int runCardHost(QCoreApplication& app) {
    CardStores stores;
    stores.prefs->setString("zvc.peerName", "Ann's computer");
    CardTableHost host(CardGameKind::bigTwo, "quick", makeNearbyHostLink(*stores.prefs), "Ann");
    host.setTableName("Card evening");
    host.announceLobby();
    say("advertised", nowMs());
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&host] {
        if (!host.session() && !host.guestSlots().empty()) {
            say("starting", nowMs());
            host.start();
        }
    });
    poll.start(20);
    return app.exec();
}

int runCardGuest(QCoreApplication& app) {
    CardStores stores;
    stores.prefs->setString("zvc.peerName", "Bo's computer");
    JoinModelServices services;
    services.playerName = [] { return std::string("Bo"); };
    services.makeBrowser = [&stores] { return makeNearbyBrowser(*stores.prefs); };
    JoinModel model(true, services);
    int stage = 0;  // 0 looking, 1 joined, 2 left and looking again, 3 back at the table
    QObject::connect(&model, &JoinModel::errorChanged, &app, [&] {
        if (!model.errorText().isEmpty()) say("browser-error", model.errorText().toStdString());
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        const FoundTable* mine = nullptr;
        for (const FoundTable& table : model.browser().tables())
            if (table.tableName == "Card evening") mine = &table;
        if (stage == 0 && mine) {
            say("card-found", nowMs());
            model.join(*mine, false);
            if (model.cardLobby()) stage = 1;
        } else if (stage == 1 && model.cardLobby() && model.cardLobby()->session()) {
            say("card-first-state", nowMs());
            model.backToTables();
            say("card-left", nowMs());
            stage = 2;
        } else if (stage == 2 && mine && mine->inProgress && mine->hasVacancy) {
            say("card-seat-offered", nowMs());
            model.join(*mine, false);
            if (model.cardLobby()) stage = 3;
        } else if (stage == 3 && model.cardLobby() && model.cardLobby()->session()) {
            say("card-back", nowMs());
            model.leave();
            QTimer::singleShot(300, &app, [&app] { app.exit(0); });
            stage = 4;
        } else if (model.cardLobby() && model.cardLobby()->closedReason()) {
            say("failure", "join ended: " + *model.cardLobby()->closedReason());
            app.exit(1);
        }
    });
    poll.start(20);
    QTimer::singleShot(60000, &app, [&] {
        say("failure", "timed out at stage " + std::to_string(stage));
        app.exit(1);
    });
    return app.exec();
}

namespace {

// The computer player's choice for the person at seat 0 of the session's own
// copy of the deal (a guest's copy shows only its own hand), handed to the
// session as the person's: the trump, the default bottom, the hard
// heuristic's play. Nothing when it is not the person's to act, else what
// was done and, when the session refused it, why.
struct ShengjiStep {
    std::string what;
    std::optional<std::string> refused;
};

std::optional<ShengjiStep> actForSeatZero(ShengjiSession& session) {
    namespace Bot = shengji::ShengjiBot;
    const shengji::ShengjiGame& game = session.game();
    if (session.isHumanToChooseTrump()) {
        session.chooseTrump(Bot::chooseTrump(game, 0));
        return ShengjiStep{"trump", std::nullopt};
    }
    if (session.isHumanToBury())
        return ShengjiStep{"bury", session.buryPicked(Bot::buryByWeights(game, 0, Bot::BuryWeights::fromKnobs()))};
    if (session.isHumanToPlay()) {
        SeededGenerator unused(1);
        std::vector<Card> play =
            game.plays.empty() ? Bot::lead(game, Difficulty::hard) : Bot::followSeeded(game, Difficulty::hard, unused);
        if (game.checkPlay(play, 0) != shengji::PlayCheck::acceptable) play = Bot::fallbackPlay(game);
        return ShengjiStep{"play", session.playSelected(play)};
    }
    return std::nullopt;
}

// Reports a refused step (the first few only: the poll would repeat it).
void reportRefusal(const std::string& who, const ShengjiStep& step, int& reported) {
    if (!step.refused || reported >= 3) return;
    ++reported;
    say(who + "-refused", step.what + ": " + *step.refused);
}

constexpr const char* kShengjiTable = "Shengji evening";

int runShengjiHost(QCoreApplication& app) {
    CardStores stores(CardGameKind::shengji);
    stores.prefs->setString("zvc.peerName", "Ann's computer");
    CardTableHost host(CardGameKind::shengji, "quick", makeNearbyHostLink(*stores.prefs), "Ann");
    host.setTableName(kShengjiTable);
    host.announceLobby();
    say("advertised", nowMs());
    int refusals = 0;
    bool firstPlay = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!host.session() && !host.guestSlots().empty()) {
            say("starting", nowMs());
            host.start();
        }
        auto* session = dynamic_cast<ShengjiSession*>(host.session());
        if (!session) return;
        if (const std::optional<ShengjiStep> step = actForSeatZero(*session)) {
            reportRefusal("host", *step, refusals);
            if (!step->refused && step->what != "play") say("host-" + step->what, nowMs());
            if (!step->refused && step->what == "play" && !firstPlay) {
                firstPlay = true;
                say("host-first-play", nowMs());
            }
        }
    });
    poll.start(20);
    return app.exec();
}

int runShengjiGuest(QCoreApplication& app) {
    CardStores stores(CardGameKind::shengji);
    stores.prefs->setString("zvc.peerName", "Bo's computer");
    JoinModelServices services;
    services.playerName = [] { return std::string("Bo"); };
    services.makeBrowser = [&stores] { return makeNearbyBrowser(*stores.prefs); };
    JoinModel model(true, services);
    bool joined = false, firstState = false, played = false, trickWon = false, done = false;
    // The own hand when the first play went to the host; the play stands once
    // a snapshot shows the hand smaller.
    std::optional<std::size_t> handAtPlay;
    int refusals = 0;
    QObject::connect(&model, &JoinModel::errorChanged, &app, [&] {
        if (!model.errorText().isEmpty()) say("browser-error", model.errorText().toStdString());
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (done) return;
        if (!joined) {
            for (const FoundTable& table : model.browser().tables()) {
                if (table.tableName != kShengjiTable) continue;
                say("shengji-found", nowMs());
                model.join(table, false);
                joined = model.cardLobby() != nullptr;
                break;
            }
            return;
        }
        CardGuestLobby* lobby = model.cardLobby();
        if (!lobby) return;
        if (lobby->closedReason()) {
            say("failure", "join ended: " + *lobby->closedReason());
            done = true;
            app.exit(1);
            return;
        }
        auto* session = dynamic_cast<ShengjiSession*>(lobby->session());
        if (!session) return;
        const shengji::ShengjiGame& game = session->game();
        if (!firstState) {
            firstState = true;
            say("shengji-first-state", nowMs());
        }
        if (handAtPlay && !played && game.hands[0].size() < *handAtPlay) {
            played = true;
            say("shengji-played", nowMs());
        }
        if (played && !trickWon && (!game.tricks.empty() || session->heldTrick())) {
            trickWon = true;
            say("shengji-trick", nowMs());
        }
        if (played && trickWon) {
            done = true;
            model.leave();
            say("shengji-left", nowMs());
            QTimer::singleShot(300, &app, [&app] { app.exit(0); });
            return;
        }
        const std::size_t hand = game.hands[0].size();
        if (const std::optional<ShengjiStep> step = actForSeatZero(*session)) {
            reportRefusal("guest", *step, refusals);
            if (!step->refused && step->what != "play") say("guest-" + step->what, nowMs());
            if (!step->refused && step->what == "play" && !handAtPlay) handAtPlay = hand;
        }
    });
    poll.start(20);
    QTimer::singleShot(60000, &app, [&] {
        say("failure", std::string("timed out:") + (joined ? "" : " not joined") +
                           (firstState ? "" : " no game state") + (played ? "" : " no play of its own") +
                           (trickWon ? "" : " no trick won"));
        app.exit(1);
    });
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "host") return runHost(app);
    if (mode == "guest") return runGuest(app);
    if (mode == "card-host") return runCardHost(app);
    if (mode == "card-guest") return runCardGuest(app);
    if (mode == "shengji-host") return runShengjiHost(app);
    if (mode == "shengji-guest") return runShengjiGuest(app);
    std::fprintf(stderr, "usage: nearby_peer host|guest|card-host|card-guest|shengji-host|shengji-guest\n");
    return 2;
}
