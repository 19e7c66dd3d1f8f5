// Autosave to the saved-table store, and resuming a saved table.
#include "SessionFixture.h"

#include "holdem/session/SavedPokerGame.h"
#include "platform/AppData.h"
#include "platform/base/Json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>

namespace zv::testing {
namespace {

using Role = SavedPokerGame::Seat::Role;

// Members initialise in declaration order: path needs the folder, and store needs both path and
// the fixture's clock. Destruction runs the other way, so the store is gone before the temporary
// folder is deleted, and a table local to a test body is gone before the store whose address it
// was given. Tests that open a second store on the same path save nothing through this one, or
// flush it first.
struct TableSaveTest : SessionFixture {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("saved-poker.json"));
    SavedPokerStore store{path, clock};

    // A saved solo sit-and-go after two hands.
    static SavedPokerGame soloGame() {
        // A valid baseline that other tests copy and alter: three seats for a three-player mode,
        // one local seat, button and time banks on seats that exist, and no finishing places
        // because everybody still has chips. Keep it resumable, or the refusal cases would fail
        // for the wrong reason.
        SavedPokerGame game;
        game.mode = GameMode::sitAndGo(3);
        game.seats = {
            SavedPokerGame::Seat{"You", Role::local, 1000, std::nullopt, 0.0, 0.5, 0.1, std::nullopt},
            SavedPokerGame::Seat{"Mei", Role::bot, 1200, std::nullopt, -0.03, 0.45, 0.05, std::nullopt},
            SavedPokerGame::Seat{"Wei", Role::bot, 800, std::nullopt, 0.02, 0.65, 0.15, std::nullopt},
        };
        game.button = 0;
        game.handNumber = 2;
        game.timeBanks = {{0, 2}};
        game.summary = "Earlier";
        game.savedAt = 1000;
        return game;
    }

    // Reads the file itself, not the store's memory, so a test can tell a pending save from a
    // written one. A missing file, text that does not parse and JSON that does not decode all come
    // back as nullopt. The view passed to the parser points into bytes, which has to stay alive
    // during the parse.
    std::optional<SavedPokerGame> gameOnDisk() const {
        const auto bytes = appdata::readFile(path);
        if (!bytes) return std::nullopt;
        const auto parsed = json::parse(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
        return parsed ? decodeSavedPokerGame(*parsed) : std::nullopt;
    }

    // A previous saved table, written out.
    void storePrevious() {
        // Goes through the store's delayed write: save changes memory, and moving the clock by the
        // write delay puts it on disk. The ASSERT leaves only this helper when it fails; the
        // calling test goes on.
        store.save(soloGame());
        clock.advance(SavedPokerStore::kWriteDelay);
        ASSERT_TRUE(gameOnDisk());
    }

    // Plays a solo table (the local player checks or calls) until `done`.
    template <class Done>
    bool playUntil(TableSession& table, Done&& done) {
        // The condition is tested before acting, so a test waiting for the local player's turn
        // finds that turn still open, and again afterwards because an action may itself bring the
        // wanted state. Without options, or when checking is not allowed, the local player calls.
        return runUntil([&] {
            if (done()) return true;
            if (table.phase().kind == PhaseKind::humanTurn) {
                const auto options = table.hand()->actionOptions();
                table.act(options && options->canCheck ? PokerAction::check() : PokerAction::call());
            }
            return done();
        });
    }
};

TEST_F(TableSaveTest, ANewTableSavesFromItsFirstSettledHandAndWritesAfterTheQuietPeriod) {
    // The older game marks both memory and disk: as long as either still matches soloGame(), the
    // new table has not replaced it there.
    storePrevious();
    auto table = TableSession::makeSolo(GameMode::cash(3), 7, services());
    table->setAutosaveStore(&store);
    table->start();
    ASSERT_TRUE(table->hand());
    EXPECT_TRUE(store.game()->sameTableAs(soloGame()));  // the first hand is not over yet

    ASSERT_TRUE(playUntil(*table, [&] { return table->phase().kind == PhaseKind::handOver; }));
    ASSERT_TRUE(store.game());
    // A copy, since the store goes on changing while the second hand is played and the later
    // checks compare against this moment.
    const SavedPokerGame saved = *store.game();
    EXPECT_EQ(saved.handNumber, 1);
    EXPECT_EQ(saved.button, table->button());
    EXPECT_FALSE(saved.hosted);
    EXPECT_EQ(saved.tableName, "");
    EXPECT_EQ(saved.summary, GameMode::cash(3).title() + " \u00B7 Hand 1");
    EXPECT_DOUBLE_EQ(saved.savedAt, clock.now());
    ASSERT_EQ(saved.seats.size(), 3u);
    // Seat 0 is the local player and the others are computers. Names and stacks must match the
    // live players, and a computer's aggression must come from its own profile.
    for (std::size_t i = 0; i < 3; ++i) {
        const Player& player = table->players()[i];
        EXPECT_EQ(saved.seats[i].name, player.name);
        EXPECT_EQ(saved.seats[i].stack, player.stack);
        EXPECT_EQ(saved.seats[i].role, i == 0 ? Role::local : Role::bot);
        if (i > 0) {
            EXPECT_EQ(saved.seats[i].aggression, player.kind.profile.aggression);
        }
    }
    // The local player has no computer profile, so the save carries fixed style values for that
    // seat, the same ones soloGame() gives "You".
    EXPECT_EQ(saved.seats[0].looseness, 0.0);
    EXPECT_EQ(saved.seats[0].aggression, 0.5);
    EXPECT_EQ(saved.seats[0].bluff, 0.1);

    // The file follows 0.6 s after the last change.
    EXPECT_TRUE(gameOnDisk()->sameTableAs(soloGame()));
    // 0.59 s after the hand settled the old file is still there; another 0.02 s makes 0.61 s, past
    // the delay, and the file then equals the copy taken from memory.
    clock.advance(0.59);
    EXPECT_TRUE(gameOnDisk()->sameTableAs(soloGame()));
    clock.advance(0.02);
    EXPECT_EQ(gameOnDisk(), saved);

    // During the next hand the save still describes the table as that hand began.
    ASSERT_TRUE(playUntil(*table, [&] { return table->handNumber() == 2 && table->hand()->toAct; }));
    // Taken with hand 2 under way and somebody to act. The store must still hold the table as it
    // stood after hand 1, so that leaving now loses no chips already bet.
    const SavedPokerGame during = *store.game();
    EXPECT_TRUE(during.sameTableAs(saved));
    for (std::size_t i = 0; i < 3; ++i) {
        const Seat& seat = table->hand()->seats[i];
        // Adding the committed chips back undoes the bets: a seat with 990 left and 10 committed
        // must be saved with 1000.
        EXPECT_EQ(during.seats[i].stack, seat.stack + seat.committed);  // before the blinds
    }

    // A spent time bank is saved at once.
    ASSERT_TRUE(playUntil(*table, [&] { return table->phase().kind == PhaseKind::humanTurn; }));
    // One use takes seat 0 from three banks to two. The map then lists seat 0 alone, without
    // entries for the computers' untouched banks, and it changes in the middle of a hand although
    // the stacks in the save do not.
    table->useTimeBank(0);
    ASSERT_EQ(table->timeBanksLeft(0), 2);
    EXPECT_EQ(store.game()->timeBanks, (std::map<int, std::int64_t>{{0, 2}}));
}

TEST_F(TableSaveTest, ResumeDealsTheInterruptedHandAgainOrTheNextOneAfterASettledHand) {
    struct Case {
        const char* name;
        bool settled;
    };
    for (const Case& c : {Case{"left during a hand", false}, Case{"left after a settled hand", true}}) {
        SCOPED_TRACE(c.name);
        auto table = TableSession::makeSolo(GameMode::sitAndGo(4), 23, services());
        table->setAutosaveStore(&store);
        table->start();
        // Play goes on to at least the third hand, so the number, button and stacks are no longer
        // those of a fresh table. The settled case then waits for the end of a hand, the other one
        // stops at the local player's turn.
        ASSERT_TRUE(playUntil(*table, [&] {
            if (table->handNumber() < 3) return false;
            return c.settled ? table->phase().kind == PhaseKind::handOver
                             : table->phase().kind == PhaseKind::humanTurn;
        }));
        table->useTimeBank(0);  // banks travel with the game (no clock after a hand: then nothing)
        const std::int64_t number = table->handNumber();
        const int button = table->hand()->button;
        std::vector<std::int64_t> stacks;
        for (std::size_t i = 0; i < table->players().size(); ++i) {
            const Seat& seat = table->hand()->seats[i];
            // After a settled hand the pot has been paid out, so the players' stacks are the ones
            // to keep. During a hand the committed chips are added back, which gives the stacks
            // from before that hand's bets.
            stacks.push_back(c.settled ? table->players()[i].stack : seat.stack + seat.committed);
        }
        const std::vector<Player> players = table->players();
        const std::map<int, int> banks = table->timeBanks();
        ASSERT_TRUE(store.game());
        // Copied out before the table is stopped and destroyed, so the resumed table can draw on
        // the saved data alone.
        const SavedPokerGame saved = *store.game();
        table->stop();
        table.reset();

        auto resumed = TableSession::resume(saved, services());
        ASSERT_TRUE(resumed);
        EXPECT_TRUE(resumed->resumed());
        EXPECT_EQ(resumed->timeBanks(), banks);
        // Attached before start, so that dealing the first hand already runs with the store in
        // place; the check on the store below depends on it.
        resumed->setAutosaveStore(&store);
        resumed->start();
        // Resuming deals the hand after the last settled one. Left during hand 3, hand 3 is dealt
        // again; left after hand 3 was settled, hand 4 follows.
        EXPECT_EQ(resumed->handNumber(), c.settled ? number + 1 : number);
        ASSERT_TRUE(resumed->hand());
        for (std::size_t i = 0; i < players.size(); ++i) {
            const Player& player = resumed->players()[i];
            EXPECT_EQ(player.name, players[i].name);
            EXPECT_EQ(player.kind, players[i].kind);  // the local seat and each computer's style
            EXPECT_EQ(player.place, players[i].place);
            const Seat& seat = resumed->hand()->seats[i];
            // The new hand has already taken its blinds, so committed chips are counted in here as
            // well before comparing with the stacks noted above.
            EXPECT_EQ(seat.stack + seat.committed, stacks[i]);
        }
        if (!c.settled) {
            // The same hand dealt again must keep its button, otherwise leaving and returning
            // would let a player skip the blinds. After a settled hand the button moves on, so it
            // is not compared.
            EXPECT_EQ(resumed->hand()->button, button);
            // Going on, the resumed table keeps the same save.
            EXPECT_TRUE(store.game()->sameTableAs(saved));
        }
        resumed->stop();
    }
}

TEST_F(TableSaveTest, AGameOverClearsTheStoreAndItsFile) {
    storePrevious();
    auto table = TableSession::makeSolo(GameMode::sitAndGo(2, TournamentStructure::turbo), 4, services());
    table->setAutosaveStore(&store);
    table->start();
    ASSERT_TRUE(runUntil([&] {
        // The local player answers every turn with a raise of 1,000,000 to drive the two-player
        // game to its end quickly. The return value looks at the phase after acting, because that
        // action may be the one that ends the game.
        if (table->phase().kind == PhaseKind::humanTurn) table->act(PokerAction::raise(1'000'000));
        return table->phase().kind == PhaseKind::gameOver;
    }));
    // Memory is cleared as soon as the game is over. The file is looked at only once the write
    // delay has passed, since changes reach the disk through the delayed write.
    EXPECT_FALSE(store.game());
    clock.advance(SavedPokerStore::kWriteDelay);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TableSaveTest, AWatchedTableLeavesTheStoreAlone) {
    storePrevious();
    // Declared before the table, which receives its address, so it outlives the table.
    WatchPlay watch;
    watch.setSpeed(WatchPlay::Speed::turbo);
    auto table = make(GameMode::sitAndGo(2, TournamentStructure::turbo), {bot(0, 300), bot(1, 300)});
    table->setWatch(&watch);
    table->setAutosaveStore(&store);
    table->start();
    // Stops at a settled hand, the point at which a solo table would have saved, and expects no
    // game to save. Playing on to game over then covers the other moment the store could change: a
    // solo table clears it there, but this one must leave the older game in place.
    ASSERT_TRUE(runUntil([&] { return table->handNumber() >= 2 && table->phase().kind == PhaseKind::handOver; }));
    EXPECT_FALSE(table->savedGame());
    ASSERT_TRUE(runUntil([&] { return table->phase().kind == PhaseKind::gameOver; }));
    EXPECT_TRUE(store.game()->sameTableAs(soloGame()));
}

TEST_F(TableSaveTest, PeopleAreSavedAsPersonsAndTheirSeatsWaitForTheirOwnPeer) {
    auto table = make(GameMode::cash(4), {local("Host"), remote("Ana", "pa"), remote("Bo", "pb"), bot(3)}, true);
    table->setAutosaveStore(&store);
    table->setSaveIdentity({"Friday", "Host"});
    table->start();
    // Bo leaves after the start, so a computer takes over his seat while it still belongs to him.
    // Ana stays, which gives the save one absent and one present guest.
    table->peerLeft("pb");
    // Copied now, to check below that the save takes the style of the computer in Bo's seat.
    const BotProfile keeper = table->players()[2].kind.profile;
    ASSERT_TRUE(runUntil([&] { return table->phase().kind == PhaseKind::handOver; }));
    const SavedPokerGame saved = *store.game();
    EXPECT_TRUE(saved.hosted);
    EXPECT_EQ(saved.tableName, "Friday");
    EXPECT_EQ(saved.hostName, "Host");
    // Bo's seat is saved as a person's although a computer is playing it; as a bot's seat it would
    // be given to newcomers at once on resuming.
    const std::vector<Role> roles{Role::local, Role::person, Role::person, Role::bot};
    for (std::size_t i = 0; i < roles.size(); ++i) EXPECT_EQ(saved.seats[i].role, roles[i]);
    EXPECT_EQ(saved.seats[1].aggression, 0.5);     // a person's fixed style
    EXPECT_EQ(saved.seats[2].bluff, keeper.bluff);  // the computer keeping Bo's seat
    EXPECT_EQ(table->personPeers(), (std::map<int, std::string>{{1, "pa"}, {2, "pb"}}));
    EXPECT_EQ(saved.seats[1].peer, "pa");  // the guest still playing
    EXPECT_EQ(saved.seats[2].peer, "pb");  // the guest a computer player keeps the seat for
    EXPECT_FALSE(saved.seats[0].peer);
    EXPECT_FALSE(saved.seats[3].peer);
    table->stop();

    // A game saved before seats kept their peer has none.
    SavedPokerGame older = saved;
    // Only the peers are removed, so the second case differs from the first in nothing else.
    for (SavedPokerSeat& seat : older.seats) seat.peer.reset();
    struct Case {
        const char* name;
        SavedPokerGame game;
        bool anaGetsHerSeat;
    };
    for (const Case& c : {Case{"with the peers", saved, true}, Case{"without them", older, false}}) {
        SCOPED_TRACE(c.name);
        auto resumed = TableSession::resume(c.game, services());
        ASSERT_TRUE(resumed);
        EXPECT_EQ(resumed->saveIdentity(), (TableSession::SaveIdentity{"Friday", "Host"}));
        EXPECT_EQ(resumed->localSeat(), 0);
        // Nobody is connected to a resumed table yet, so both guests' seats start as computer
        // players marked vacated, Ana's included, though she was playing when the game was saved.
        for (int seat : {1, 2}) {
            EXPECT_TRUE(resumed->players()[static_cast<std::size_t>(seat)].kind.isBot());
            EXPECT_TRUE(resumed->vacated().contains(seat));
        }
        EXPECT_EQ(resumed->players()[1].name, "Ana");
        resumed->start();
        EXPECT_EQ(resumed->freeSeats(), std::vector<int>{3});  // reserved for 90 s
        // The three wrong claims come first, while the seat is still open: an unknown peer, Bo's
        // peer under Ana's name, and an empty one. The empty string matters in the second case,
        // where the seat has no peer and must not match it. A failed claim must also leave the
        // seat for Ana's own.
        EXPECT_FALSE(resumed->peerReturned("Ana", "stranger"));
        EXPECT_FALSE(resumed->peerReturned("Ana", "pb"));
        EXPECT_FALSE(resumed->peerReturned("Ana", ""));
        EXPECT_EQ(resumed->peerReturned("Ana", "pa"), c.anaGetsHerSeat);
        EXPECT_EQ(resumed->players()[1].kind.isRemote(), c.anaGetsHerSeat);
        clock.advance(91);
        const auto free = resumed->freeSeats();
        // Only seat 2 is counted, because seat 1 differs between the cases: Ana holds it in the
        // first and nobody has reclaimed it in the second.
        EXPECT_EQ(std::count(free.begin(), free.end(), 2), 1);  // after 90 s a newcomer may take it
        resumed->stop();
    }
}

// The saved file alone, read again after a restart, gives each person their
// seat back: the one who left during the game and the one still playing.
TEST_F(TableSaveTest, AfterARestartEachPersonReclaimsTheirSeatFromTheSavedFile) {
    {
        auto table =
            make(GameMode::cash(4), {local("Host"), remote("Ana", "pa"), remote("Bo", "pb"), bot(3)}, true);
        table->setAutosaveStore(&store);
        table->setSaveIdentity({"Friday", "Host"});
        table->start();
        table->peerLeft("pb");
        ASSERT_TRUE(runUntil([&] { return table->phase().kind == PhaseKind::handOver; }));
        table->stop();
        // Writes at once instead of after the delay, so the file is complete before the second
        // store reads it.
        store.flush();
    }
    // A separate store on the same path has only the file to go by, as after a restart of the
    // program.
    SavedPokerStore reread(path, clock);
    ASSERT_TRUE(reread.game());
    auto resumed = TableSession::resumeStored(reread, services());
    ASSERT_TRUE(resumed);
    resumed->start();
    EXPECT_FALSE(resumed->peerReturned("Ana", "pb"));  // a namesake with another's identity
    EXPECT_TRUE(resumed->peerReturned("Ana", "pa"));
    EXPECT_TRUE(resumed->peerReturned("Bo", "pb"));
    EXPECT_EQ(resumed->players()[1].kind, Kind::remote("pa"));
    EXPECT_EQ(resumed->players()[2].kind, Kind::remote("pb"));
    // Both reserved seats have been taken back, so no seat is left waiting for its owner.
    EXPECT_TRUE(resumed->vacated().empty());
    resumed->stop();
}

TEST_F(TableSaveTest, AResumedJackpotTableKeepsItsDrawAndDealsAtOnce) {
    SavedPokerGame game = soloGame();
    game.mode = GameMode::sitAndGo(3, TournamentStructure::jackpot);
    // The multiplier 25 is one the resume check accepts; 7 is refused in the cases below, as is a
    // second value of 0.
    game.jackpot = JackpotInfo{25, 2};
    game.button = 1;
    game.handNumber = 4;
    auto table = TableSession::resume(game, services());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->jackpot(), game.jackpot);
    table->start();
    // The hand is expected directly after start, with no clock movement in between. Saved hand 4
    // leads to hand 5, and the button goes from seat 1 to seat 2.
    EXPECT_EQ(table->handNumber(), 5);  // no prize spin first
    EXPECT_EQ(table->hand()->button, 2);
    EXPECT_EQ(table->state().jackpot, game.jackpot);
}

TEST_F(TableSaveTest, HostileSavedGamesAreRefused) {
    struct Case {
        const char* name;
        std::function<void(SavedPokerGame&)> change;
    };
    // Turns the solo baseline into a valid hosted game with a guest in seat 1, so that the peer
    // cases fail for the peer and not for the role.
    const auto hosted = [](SavedPokerGame& g) {
        g.hosted = true;
        g.seats[1].role = Role::person;
    };
    // Two stacks of this size cannot be added in 64 bits without overflow.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    // Each entry breaks the valid baseline in one respect. With three seats the button runs from 0
    // to 2 and a seat has zero to three time banks. Finishing places count down from the last: the
    // first player out gets place 3 with placed at 1, so place 1, or place 3 with placed still 0,
    // cannot be right.
    const std::vector<Case> cases{
        {"fewer seats than the mode", [](auto& g) { g.seats.pop_back(); }},
        {"a single seat", [](auto& g) { g.seats.resize(1); }},
        {"ten seats", [](auto& g) { const auto seat = g.seats[1]; g.seats.resize(10, seat); }},
        {"a negative stack", [](auto& g) { g.seats[1].stack = -1; }},
        {"chips beyond range", [&](auto& g) { g.seats[1].stack = huge; g.seats[2].stack = huge; }},
        {"the button past the seats", [](auto& g) { g.button = 3; }},
        {"a negative button", [](auto& g) { g.button = -1; }},
        {"hand number 0", [](auto& g) { g.handNumber = 0; }},
        {"an absurd hand number", [&](auto& g) { g.handNumber = huge; }},
        {"four time banks", [](auto& g) { g.timeBanks[1] = 4; }},
        {"negative time banks", [](auto& g) { g.timeBanks[1] = -1; }},
        {"time banks of no seat", [](auto& g) { g.timeBanks[7] = 1; }},
        {"two local seats", [](auto& g) { g.seats[1].role = Role::local; }},
        {"a solo table with a guest", [](auto& g) { g.seats[1].role = Role::person; }},
        {"a solo table without the player", [](auto& g) { g.seats[0].role = Role::bot; }},
        {"a style that is not a number", [](auto& g) { g.seats[1].aggression = std::nan(""); }},
        {"a style out of range", [](auto& g) { g.seats[2].bluff = 3; }},
        {"a busted seat without a place", [](auto& g) { g.seats[2].stack = 0; }},
        {"a place with chips", [](auto& g) { g.seats[2].place = 3; g.placed = 1; }},
        {"a place nobody counted", [](auto& g) { g.seats[2].stack = 0; g.seats[2].place = 3; }},
        {"a place too high",
         [](auto& g) { g.seats[2].stack = 0; g.seats[2].place = 1; g.placed = 1; }},
        {"a shared place",
         [](auto& g) {
             // With two players out, placed is 2 and the places should be 3 and 2; here both claim
             // 3.
             g.seats[1].stack = 0; g.seats[1].place = 3; g.seats[2].stack = 0; g.seats[2].place = 3; g.placed = 2;
         }},
        {"a cash table with places",
         [](auto& g) { g.mode = GameMode::cash(3); g.seats[2].stack = 0; g.seats[2].place = 3; g.placed = 1; }},
        {"a jackpot at a plain table", [](auto& g) { g.jackpot = JackpotInfo{2, 1}; }},
        {"an unknown multiplier",
         [](auto& g) { g.mode = GameMode::sitAndGo(3, TournamentStructure::jackpot); g.jackpot = JackpotInfo{7, 1}; }},
        {"a jackpot never drawn",
         [](auto& g) { g.mode = GameMode::sitAndGo(3, TournamentStructure::jackpot); g.jackpot = JackpotInfo{2, 0}; }},
        {"a peer for a computer's seat", [&](auto& g) { hosted(g); g.seats[2].peer = "pz"; }},
        {"a peer for the local seat", [&](auto& g) { hosted(g); g.seats[0].peer = "pz"; }},
        {"a peer at a solo table", [](auto& g) { g.seats[1].peer = "pz"; }},
        {"the local user as a peer", [&](auto& g) { hosted(g); g.seats[1].peer = "local"; }},
        {"an empty peer", [&](auto& g) { hosted(g); g.seats[1].peer = ""; }},
        {"one peer for two seats",
         [&](auto& g) {
             // Both guests are valid on their own; only the repeated "pa" is wrong, as one person
             // could otherwise claim two seats.
             hosted(g);
             g.seats[2].role = Role::person;
             g.seats[1].peer = "pa";
             g.seats[2].peer = "pa";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedPokerGame game = soloGame();
        c.change(game);
        // The check and resume itself must agree, so a caller may ask for the problem first and
        // rely on the answer.
        EXPECT_TRUE(TableSession::resumeProblem(game));
        EXPECT_FALSE(TableSession::resume(game, services()));
    }

    // The untouched game, and a hosted one with its guest's peer, resume.
    EXPECT_FALSE(TableSession::resumeProblem(soloGame()));
    EXPECT_TRUE(TableSession::resume(soloGame(), services()));
    SavedPokerGame game = soloGame();
    // The control for the peer cases: the same helper with an ordinary peer resumes, which shows
    // that neither the hosted flag nor the guest causes the refusals.
    hosted(game);
    game.seats[1].peer = "pa";
    EXPECT_TRUE(TableSession::resume(game, services()));
}

TEST_F(TableSaveTest, ARefusedStoredGameIsKeptAsideAndSetAsideInTheStore) {
    SavedPokerGame game = soloGame();
    game.mode = GameMode::sitAndGo(6);  // three seats at a six-player table: readable, but refused
    // Kept as text, so the copy set aside can be compared byte for byte rather than by its decoded
    // contents.
    const std::string bytes = json::dump(nlohmann::json(game));
    {
        // The block closes the file and so flushes its buffer before the reader opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    SavedPokerStore reader(path, clock);
    // Refusal has two stages: the store accepts whatever decodes, and only resumeStored compares
    // three seats with a six-player mode and sets the game aside.
    ASSERT_TRUE(reader.game());
    EXPECT_FALSE(TableSession::resumeStored(reader, services()));
    EXPECT_FALSE(reader.game());
    EXPECT_EQ(reader.refusedGame(), game);
    EXPECT_EQ(reader.gameForViews().value(QStringLiteral("refused")), QVariant(true));
    const auto kept = appdata::readFile(path + QStringLiteral(".unreadable"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->toStdString(), bytes);
    // The original may go now because its copy already exists; with no current game to write, the
    // flush removes the file.
    reader.flush();
    EXPECT_FALSE(QFile::exists(path)) << "the store is empty now; its copy stays";

    // A good stored game comes back with the store as its autosave store.
    reader.save(soloGame());
    // A new save replaces the refused game, so the views stop reporting one.
    EXPECT_FALSE(reader.hasRefused());
    auto table = TableSession::resumeStored(reader, services());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->autosaveStore(), &reader);
}

// A file too large to be a saved table, or a folder in its place, is moved
// aside unread; the store starts empty and its next write makes a new file.
TEST_F(TableSaveTest, AFileTooLargeOrThatDoesNotOpenIsMovedAsideUnread) {
    const QString other = folder.filePath(QStringLiteral("other-poker.json"));
    const QString aside = other + QStringLiteral(".unreadable");
    for (const bool tooLarge : {true, false}) {
        SCOPED_TRACE(tooLarge ? "too large" : "a folder");
        if (tooLarge) {
            QFile file(other);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // One byte over the limit, the smallest size that must be turned away.
            ASSERT_TRUE(file.resize(SavedPokerStore::kMaxFileBytes + 1));  // sparse: no disk used
        } else {
            // The inner folder makes it non-empty, so it has to be moved as a whole; a plain
            // remove would fail on it.
            ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("/inside")));
        }
        SavedPokerStore reader(other, clock);
        EXPECT_FALSE(reader.game());
        const QFileInfo moved(aside);
        ASSERT_TRUE(moved.exists());
        EXPECT_EQ(moved.isDir(), !tooLarge);
        if (tooLarge) {
            EXPECT_EQ(moved.size(), SavedPokerStore::kMaxFileBytes + 1);
        }
        reader.save(soloGame());
        reader.flush();
        const auto written = appdata::readFile(other);
        ASSERT_TRUE(written);
        EXPECT_EQ(decodeSavedPokerGame(nlohmann::json::parse(written->toStdString())), soloGame());
        // Clears both names for the next round, which needs the .unreadable name free again. Which
        // of these calls has anything to remove depends on whether a file or a folder was set
        // aside.
        QDir(aside).removeRecursively();
        QFile::remove(aside);
        QFile::remove(other);
    }
}

TEST_F(TableSaveTest, ARefusedStoredGameIsNotOverwrittenWhileNoCopyOfItCanBeMade) {
    SavedPokerGame game = soloGame();
    game.mode = GameMode::sitAndGo(6);
    const std::string bytes = json::dump(nlohmann::json(game));
    ASSERT_TRUE(appdata::writeAtomically(path, QByteArray::fromStdString(bytes)));
    // Every name a copy could take already holds other bytes.
    QString last = path + QStringLiteral(".unreadable");
    ASSERT_TRUE(appdata::writeAtomically(last, "other"));
    // With the plain .unreadable name this takes 100 names, the last ending in .100, and leaves
    // that one in last.
    for (int n = 2; n <= 100; ++n) {
        last = path + QStringLiteral(".unreadable.") + QString::number(n);
        ASSERT_TRUE(appdata::writeAtomically(last, "other"));
    }
    // A missing file reads as empty text, so the comparisons fail plainly instead of reading an
    // empty optional.
    auto onDisk = [](const QString& file) { return appdata::readFile(file).value_or(QByteArray()).toStdString(); };
    SavedPokerStore reader(path, clock);
    EXPECT_FALSE(TableSession::resumeStored(reader, services()));
    // The save is accepted in memory, but the flush must hold it back: the file is still the only
    // copy of the refused bytes.
    reader.save(soloGame());
    reader.flush();
    EXPECT_EQ(onDisk(path), bytes);

    // Once a name is free the refused bytes go there and the save follows.
    ASSERT_TRUE(QFile::remove(last));
    SavedPokerGame later = soloGame();
    // A different hand number sets this save apart from the one still waiting.
    later.handNumber = 3;
    reader.save(later);
    reader.flush();
    EXPECT_EQ(onDisk(last), bytes);
    EXPECT_NE(onDisk(path), bytes);
}

}  // namespace
}  // namespace zv::testing
