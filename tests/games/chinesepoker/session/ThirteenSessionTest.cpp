// A Thirteen table on the manual clock: dealing from the seed, setting rows
// by taps and by Auto with every refusal, the computer players' search
// landing before or after the person confirms, the pace of the reveal, the
// autopilot and the next round at every speed and watch speed, the pause of
// a watched table, the turn clock, the records and the progress, taking a
// seat, and many seeded rounds played by the autopilot and by taps.

#include "core/CardGames.h"
#include "core/Missions.h"
#include "core/Palette.h"
#include "core/SeededGenerator.h"
#include "games/chinesepoker/ArrangementSearch.h"
#include "games/chinesepoker/Thirteen.h"
#include "games/chinesepoker/ThirteenGame.h"
#include "games/chinesepoker/session/ThirteenSession.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zv::testing {
namespace {

using Stage = ThirteenSession::Stage;
using CP::Row;

// Tests look just before and just after a due time: for a pause of 0.55 s at 0.5499 s and at
// 0.5501 s. The margin absorbs rounding in summed times and stays far below the shortest pause
// measured here, 0.4 * 0.55 / 4 = 0.055 s.
constexpr double kTiny = 1e-4;
// Multiplies the session's pauses, by the same index as kSpeeds: a pause of 0.55 s lasts 0.77 s at
// slow, 0.55 s at normal and 0.3025 s at fast. The order of both arrays has to change together.
constexpr std::array<double, 3> kSpeedFactors{1.4, 1.0, 0.55};
constexpr std::array<SettingsStore::Speed, 3> kSpeeds{SettingsStore::Speed::slow, SettingsStore::Speed::normal,
                                                      SettingsStore::Speed::fast};
// Shares its index with kWatchFactors, so both arrays need the same order.
constexpr std::array<WatchPlay::Speed, 3> kWatchSpeeds{WatchPlay::Speed::normal, WatchPlay::Speed::fast,
                                                       WatchPlay::Speed::turbo};
constexpr std::array<double, 3> kWatchFactors{1, 2, 4};

// How the test's search sets a hand: by the rules, or as a foul (the rules'
// rows with the middle and the back swapped).
enum class Outcome { rules, botsFoul, personFouls, allFoul };

// A set has no order of its own, so a selection built here carries none of the order in which the
// cards were picked. That cards enter a row in hand order is therefore the session's doing.
std::set<std::string> idsOf(const std::vector<Card>& cards) {
    std::set<std::string> out;
    for (const Card& card : cards) out.insert(ThirteenSession::handItemId(card));
    return out;
}

// Works on its own copy and orders by card id, so two collections can be compared whatever order
// they came in. Duplicates are kept, so a card that turned up twice would still make the
// comparison fail.
std::vector<Card> sorted(std::vector<Card> cards) {
    std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.id() < b.id(); });
    return cards;
}

// The result runs front, middle, back and is not in hand order, so compare it with a dealt hand
// only after sorted().
std::vector<Card> allCards(const CP::Arrangement& rows) {
    std::vector<Card> out = rows.front;
    out.insert(out.end(), rows.middle.begin(), rows.middle.end());
    out.insert(out.end(), rows.back.begin(), rows.back.end());
    return out;
}

// Middle and back both hold five cards, so the swapped rows still have the legal sizes 3, 5 and 5
// and only their order of strength can be wrong. The swap alone does not promise a foul, which is
// why tests that need one pick their seed with CP::fouls.
CP::Arrangement fouled(CP::Arrangement rows) {
    std::swap(rows.middle, rows.back);
    return rows;
}

// The rounds one seed deals, dealt here by the rules alone.
std::vector<ThirteenGame> dealsOf(std::uint64_t seed, int rounds) {
    // One generator runs through the whole loop, so round 2 is shuffled from the state round 1
    // left behind. A generator made inside the loop would deal the first round again and again.
    SeededGenerator generator(seed);
    std::vector<ThirteenGame> out;
    for (int i = 0; i < rounds; ++i) {
        // Each round shuffles a new deck in standard order, not the deck as the round before left
        // it, so a deal depends on the generator's state alone.
        Deck deck{Card::standardDeck()};
        shuffleSeeded(deck.cards, generator);
        out.push_back(*ThirteenGame::deal(4, deck));
    }
    return out;
}

// A special hand brings its own banner and may be confirmed with incomplete rows, so tests about
// ordinary rounds use this to skip such deals.
bool anySpecial(const ThirteenGame& game) {
    return std::any_of(game.specials.begin(), game.specials.end(), [](const auto& s) { return s.has_value(); });
}

// Every seat's rows, by the rules' search, can be fouled by the swap.
bool swapFoulsEveryone(const ThirteenGame& game) {
    for (const auto& hand : game.hands) {
        if (!CP::fouls(fouled(*Thirteen::bestArrangement(hand)))) return false;
    }
    return true;
}

// Puts the manual clock in place as the shared scheduler for its own lifetime. As a base class of
// the fixture it is built before the fixture's stores and destroyed after them, so they exist only
// while the shared scheduler is set. The destructor takes the pointer away before the clock itself
// goes.
struct ManualClock {
    ManualScheduler clock;
    ManualClock() { Scheduler::setShared(&clock); }
    ~ManualClock() { Scheduler::setShared(nullptr); }
};

// The fixture holds what a session borrows: temporary preferences, the stores on top of them, the
// manual clock and the recorded sounds and haptics. prefs has to stay declared before the stores,
// because they are constructed from it. gtest builds a new fixture for each test, so records, cues
// and counters start empty.
struct ThirteenTable : ::testing::Test, ManualClock {
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    // Feeds the session's random service with a repeatable sequence. The deals do not come from
    // here: they follow the seed given to make(), as the comparison with dealsOf() shows.
    SeededGenerator generator{20260315};
    // Sounds in the order they were played, each with its volume. The list grows through a whole
    // test, so a test clears it just before the stretch it wants to look at.
    std::vector<std::pair<SoundCue, float>> cues;
    int haptics = 0;
    // Counts the calls of search(), which lets a test show that creating a table searches nothing.
    int searches = 0;
    Outcome outcome = Outcome::rules;
    ThirteenSession* current = nullptr;  // whose seat 0 the outcome refers to
    std::map<std::vector<std::int64_t>, CP::Arrangement> known;  // the rules' answers, by card ids

    // Tests rely on these values: a time-out comes 20 s after the round starts, pauses run at
    // factor 1.0 unless a test changes the speed, and seat 0 is called Ann when a person sits
    // there.
    ThirteenTable() {
        settings.setSpeedValue(SettingsStore::Speed::normal);
        settings.setSoloClock(20);
        settings.setHapticsOn(true);
        settings.setPlayerName(QStringLiteral("Ann"));
    }

    // Remembers the rules' answer for a hand under its sorted card ids, so the same cards in
    // another order find the same entry. The session's search and the tests' expectations both
    // read this cache, so their rows compare equal down to the order of the cards, and a hand is
    // searched just once per test.
    CP::Arrangement rulesRows(std::span<const Card> cards) {
        std::vector<std::int64_t> key;
        for (const Card& card : cards) key.push_back(card.id());
        std::sort(key.begin(), key.end());
        auto it = known.find(key);
        // The search runs only when the key is missing; emplace then returns the new entry, so the
        // return below serves both cases.
        if (it == known.end()) it = known.emplace(key, *Thirteen::bestArrangement(cards)).first;
        return it->second;
    }

    // Stands in for the session's search and bends the rules' answer according to outcome, which
    // lets a test force a home run, a foul or a draw without hunting for a deal that produces it.
    std::optional<CP::Arrangement> search(std::span<const Card> cards) {
        ++searches;
        const CP::Arrangement rows = rulesRows(cards);
        // The search receives cards and no seat number, so the person is recognised by comparing
        // the cards, in order, with seat 0 of the newest table. With no table yet, nobody counts
        // as the person. The form of std::equal with four iterators also copes with hands of
        // different length.
        const bool person = current && std::equal(cards.begin(), cards.end(), current->game().hands[0].begin(),
                                                  current->game().hands[0].end());
        switch (outcome) {
            case Outcome::rules: return rows;
            case Outcome::botsFoul: return person ? rows : fouled(rows);
            case Outcome::personFouls: return person ? fouled(rows) : rows;
            case Outcome::allFoul: return fouled(rows);
        }
        // Not reached while outcome holds one of its four enumerators; it gives the function a
        // return value on the path after the switch.
        return rows;
    }

    // The session gets plain pointers into the fixture and callbacks that capture it, so the
    // fixture has to outlive the session. The tests keep their tables in local variables, which
    // are gone before the fixture is destroyed.
    ThirteenServices services() {
        ThirteenServices s;
        s.settings = &settings;
        s.cardGames = &cardGames;
        s.progress = &progress;
        s.scheduler = &clock;
        s.random = [this] { return generator.next(); };
        s.sound = [this](SoundCue cue, float volume) { cues.emplace_back(cue, volume); };
        s.haptic = [this] { ++haptics; };
        s.search = [this](std::span<const Card> cards) { return search(cards); };
        return s;
    }

    // Creates the table without starting a round. current moves to the newest table and owns
    // nothing, so with two tables alive the outcome refers to seat 0 of the one made last.
    std::unique_ptr<ThirteenSession> make(std::uint64_t seed, bool autopilot = false, bool watch = false) {
        ThirteenOptions options;
        options.seed = seed;
        options.autopilot = autopilot;
        options.watch = watch;
        auto session = std::make_unique<ThirteenSession>(options, services());
        current = session.get();
        return session;
    }

    // Takes an absolute time, so the small margins added at one check do not pile up in the next.
    // A time that has already passed becomes a step of 0 instead of a negative one.
    void advanceTo(double at) { clock.advance(std::max(0.0, at - clock.now())); }

    template <class Done>
    bool runUntil(Done&& done, int limit = 100000) {
        // Asks before each task, so nothing runs if the condition already holds, and the clock
        // stops right after the task that fulfilled it. An empty scheduler ends the loop with a
        // last check. The limit matters for autopilot tables, which keep scheduling rounds and
        // would otherwise loop forever on a condition that never comes true.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!clock.runNext()) return done();
        }
        return done();
    }

    // The volume is compared exactly, which works because the tests use float literals such as
    // 0.7f; the same number written as a double would not form a matching pair.
    int countCues(SoundCue cue, float volume) const {
        return static_cast<int>(std::count(cues.begin(), cues.end(), std::make_pair(cue, volume)));
    }

    // Taps the cards into the row: selects them, then taps.
    static std::optional<std::string> place(ThirteenSession& table, Row row, const std::vector<Card>& cards) {
        table.setSelected(idsOf(cards));
        return table.tapRow(row);
    }

    // Each tap has to be accepted, so call this with empty rows: a card already lying in a row
    // would leave too little room, and the refusal would fail the test.
    static void placeAll(ThirteenSession& table, const CP::Arrangement& rows) {
        for (const Row row : CP::kAllRows) { EXPECT_FALSE(place(table, row, rows.row(row)).has_value()); }
    }

    // Starts the round, lets the computer players set, and sets and
    // confirms seat 0 by the rules' rows; the round is settled then.
    void playToSettlement(ThirteenSession& table) {
        table.startRound();
        // Lets the computer players' search land before seat 0 confirms. Were it still open,
        // confirm() would lead to the waiting stage and not to the showdown asserted below.
        clock.runDue();
        placeAll(table, rulesRows(table.game().hands[0]));
        EXPECT_FALSE(table.confirm().has_value());
        // A failing ASSERT leaves this helper only, not the test that called it, so the calling
        // test would run on after the failure.
        ASSERT_EQ(table.stage(), Stage::showdown);
    }

    // The extra second carries the clock past the result, which follows 0.4 s after the last
    // reveal at normal speed. The banner or cue of the round is then already out when the caller
    // goes on.
    void finishReveal(ThirteenSession& table) {
        ASSERT_TRUE(runUntil([&] { return table.revealed().size() == 4; }));
        clock.advance(1.0);
    }

    // A finished mission pays its reward into the same total as the rounds do, so tests of
    // progress.xp() add this sum to the points they count per round.
    std::int64_t missionXP() const {
        std::int64_t sum = 0;
        for (const auto& [pick, entry] : progress.todaysMissions())
            if (entry.done) sum += pick.reward;
        return sum;
    }

    // The count of today's mission of that kind while it is still open (a
    // finished mission counts no further).
    std::optional<std::int64_t> openMissionCount(MissionKind kind) const {
        // An empty answer means either that today has no mission of that kind or that it is
        // finished. Callers therefore compare the count only when there is one.
        for (const auto& [pick, entry] : progress.todaysMissions())
            if (pick.kind == kind && !entry.done) return entry.count;
        return std::nullopt;
    }

    // A seed whose first deal satisfies `wanted`.
    template <class Wanted>
    static std::uint64_t seedWhere(Wanted&& wanted, std::uint64_t from = 1) {
        // Looks at up to 5000 seeds from the given start and returns the first that fits, so a
        // test names the property it needs and not a magic seed. If none fits, the failure is
        // recorded and the start seed returned, so the test still has a seed to go on with.
        for (std::uint64_t seed = from; seed < from + 5000; ++seed) {
            if (wanted(dealsOf(seed, 1)[0])) return seed;
        }
        ADD_FAILURE() << "no seed found";
        return from;
    }
};

// ---- Creation ---------------------------------------------------------------

TEST_F(ThirteenTable, CreationDealsTheFirstRoundFromTheSeedAndStartsNothing) {
    // The expected deals are computed apart from the session, so the test fixes both the shuffle
    // and the order in which the session uses its generator.
    auto table = make(7);
    const std::vector<ThirteenGame> deals = dealsOf(7, 3);
    EXPECT_EQ(table->game(), deals[0]);
    EXPECT_EQ(table->hand(), deals[0].hands[0]);
    EXPECT_EQ(table->stage(), Stage::arranging);
    EXPECT_EQ(table->round(), 1);
    EXPECT_EQ(table->scores(), (std::array<std::int64_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(table->rows().front.empty() && table->rows().middle.empty() && table->rows().back.empty());
    EXPECT_TRUE(table->selected().empty());
    EXPECT_TRUE(table->revealed().empty());
    EXPECT_FALSE(table->thinking());
    EXPECT_FALSE(table->banner().has_value());
    EXPECT_FALSE(table->notice().has_value());
    EXPECT_FALSE(table->autopilot());
    EXPECT_FALSE(table->watched());
    EXPECT_EQ(table->watch(), nullptr);
    EXPECT_FALSE(table->clock()->isRunning());
    // A negative value means that no task is waiting: creation schedules neither a search nor a
    // pause, and both begin with startRound().
    EXPECT_LT(clock.nextDueIn(), 0.0);
    EXPECT_EQ(searches, 0);
    EXPECT_TRUE(cues.empty());

    const auto names = table->names();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "Ann");
    const auto& pool = CardTableSession::botNamePool();
    std::set<std::string> bots(names.begin() + 1, names.end());
    // Three entries left in the set prove three different names, since a repeated name would have
    // collapsed into one.
    EXPECT_EQ(bots.size(), 3u);
    for (const std::string& name : bots) {
        EXPECT_NE(std::find(pool.begin(), pool.end(), name), pool.end()) << name;
    }

    // Each next round is the next shuffle of the same generator.
    for (int round = 1; round < 3; ++round) {
        // The helper calls startRound() on a round that nextRound() has already opened. That must
        // keep the deal: otherwise the comparisons with the list would slip by a round.
        playToSettlement(*table);
        table->nextRound();
        EXPECT_EQ(table->round(), round + 1);
        // The list counts from 0 and rounds from 1, so after the first pass the table is in round
        // 2 and must show deals[1].
        EXPECT_EQ(table->game(), deals[static_cast<std::size_t>(round)]);
        EXPECT_EQ(table->hand(), deals[static_cast<std::size_t>(round)].hands[0]);
    }
}

TEST_F(ThirteenTable, AWatchedTableSeatsFourComputerPlayersOnTheAutopilot) {
    // Only watch is asked for here, yet the table must report the autopilot as well: watching
    // implies it.
    auto watched = make(7, false, true);
    EXPECT_TRUE(watched->autopilot());
    ASSERT_NE(watched->watch(), nullptr);
    EXPECT_TRUE(watched->watched());
    const auto& pool = CardTableSession::botNamePool();
    const auto names = watched->names();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 4u);
    for (const std::string& name : names) {
        EXPECT_NE(std::find(pool.begin(), pool.end(), name), pool.end()) << name;
    }

    // The autopilot without watching keeps the person in seat 0 under their own name, and there is
    // no watch object to set a speed or a pause on.
    auto autopilot = make(7, true, false);
    EXPECT_TRUE(autopilot->autopilot());
    EXPECT_EQ(autopilot->watch(), nullptr);
    EXPECT_EQ(autopilot->names()[0], "Ann");
}

TEST_F(ThirteenTable, TheSameSeedDealsTheSameRounds) {
    // Plays four rounds on the autopilot and collects the hands of all seats, so two runs can be
    // compared without any tap or confirm in between.
    auto roundsOf = [&](std::uint64_t seed) {
        auto table = make(seed, true, false);
        std::vector<std::vector<std::vector<Card>>> hands;
        table->startRound();
        for (int round = 0; round < 4; ++round) {
            hands.push_back(table->game().hands);
            // The target is fixed before running, because round() itself changes during the run
            // and a condition built on its current value would keep moving.
            const std::int64_t next = table->round() + 1;
            EXPECT_TRUE(runUntil([&] { return table->round() == next; }));
        }
        table->stop();
        return hands;
    };
    const auto first = roundsOf(4242);
    EXPECT_EQ(roundsOf(4242), first);
    EXPECT_NE(roundsOf(4243)[0], first[0]);
}

// ---- Setting rows by taps ---------------------------------------------------

TEST_F(ThirteenTable, ATapMovesTheSelectedCardsIntoTheRowInHandOrder) {
    auto table = make(11);
    table->startRound();
    // startRound() plays sounds of its own; without the clearing they would stand before the
    // single deal cue expected below.
    cues.clear();
    const std::vector<Card> dealt = table->game().hands[0];
    // Selected out of order: they still go in in hand order.
    const std::vector<Card> picked{dealt[9], dealt[2], dealt[5]};
    // The old text is there to be removed: an accepted tap must clear a notice left by an earlier
    // refusal.
    table->setNotice("an old notice");
    QSignalSpy rowsSpy(table.get(), &ThirteenSession::rowsChanged);
    QSignalSpy handSpy(table.get(), &ThirteenSession::handChanged);
    QSignalSpy selectedSpy(table.get(), &ThirteenSession::selectedChanged);
    EXPECT_FALSE(place(*table, Row::middle, picked).has_value());
    EXPECT_EQ(table->rows().middle, (std::vector<Card>{dealt[2], dealt[5], dealt[9]}));
    EXPECT_EQ(table->hand().size(), 10u);
    for (const Card& card : picked) { EXPECT_EQ(std::count(table->hand().begin(), table->hand().end(), card), 0); }
    EXPECT_TRUE(table->selected().empty());
    EXPECT_FALSE(table->notice().has_value());
    EXPECT_EQ(cues, (std::vector<std::pair<SoundCue, float>>{{SoundCue::deal, 0.6f}}));
    EXPECT_EQ(rowsSpy.count(), 1);
    EXPECT_EQ(handSpy.count(), 1);
    EXPECT_EQ(selectedSpy.count(), 2);  // chosen, then emptied

    // Two more fill the middle row exactly.
    EXPECT_FALSE(place(*table, Row::middle, {table->hand()[0], table->hand()[1]}).has_value());
    // Three cards lay there and two were added, which is the row's capacity of 5. Filling a row
    // exactly is no refusal, hence no haptic either.
    EXPECT_EQ(table->rows().middle.size(), 5u);
    EXPECT_EQ(haptics, 0);

    // The view's form of the same call.
    table->setSelectedList({QString::fromStdString(ThirteenSession::handItemId(table->hand()[0]))});
    // The view's form answers with an empty text both for an accepted tap and for a row that does
    // not exist, so the row's size has to show that the card really went in.
    EXPECT_TRUE(table->tapRow(0).isEmpty());
    EXPECT_EQ(table->rows().front.size(), 1u);
    EXPECT_TRUE(table->tapRow(7).isEmpty());  // no such row: nothing
    EXPECT_EQ(table->rowsList().size(), 3);
    EXPECT_EQ(table->handList().size(), static_cast<int>(table->hand().size()));
}

TEST_F(ThirteenTable, TheHandItemIdentifierIsTheCardIdentityAndZero) {
    // For the clubs card the number is the rank, 14; for the hearts card it is 13 + 30 = 43. In
    // both the part after the dash is 0.
    EXPECT_EQ(ThirteenSession::handItemId(Card{13, Suit::hearts}), "43-0");
    EXPECT_EQ(ThirteenSession::handItemId(Card{14, Suit::clubs}), "14-0");
    std::vector<Card> cards{
        {5, Suit::spades}, {14, Suit::hearts}, {5, Suit::clubs}, {14, Suit::clubs}, {9, Suit::diamonds}};
    // The order is rank from high to low, then suit. The two aces come first with clubs before
    // hearts, then the nine, then the fives with clubs before spades.
    ThirteenSession::sortHand(cards);
    EXPECT_EQ(cards, (std::vector<Card>{{14, Suit::clubs}, {14, Suit::hearts}, {9, Suit::diamonds}, {5, Suit::clubs},
                                        {5, Suit::spades}}));
}

TEST_F(ThirteenTable, RefusedTapsPublishAndReturnTheirNoticeAndPlaceNothing) {
    // A case first fills the rows with front and middle cards, then selects the chosen cards
    // together with the strays and taps the row. The expected notice is the one that single tap
    // must give.
    struct Case {
        const char* what;
        std::size_t front;        // cards already in the front row
        std::size_t middle;       // … and in the middle row
        std::size_t chosen;       // cards of the hand selected
        std::vector<std::string> stray;  // identifiers of no card of the hand
        Row row;
        std::string notice;
        bool haptic;
    };
    // The numbers in the texts are the places left: a front row of 3 with 2 cards takes 1 more, a
    // middle row of 5 with 3 cards takes 2 more. At 5 of 5 the text says the row is full, not that
    // 0 more fit.
    const std::vector<Case> cases{
        {"nothing selected", 0, 0, 0, {}, Row::back, "Pick cards first, then tap a row.", false},
        {"only strays", 0, 0, 0, {"999-0", "junk", ""}, Row::front, "Pick cards first, then tap a row.", false},
        {"six for one place", 2, 0, 6, {}, Row::front, "Only 1 more fit in the Front row.", true},
        {"a full row", 0, 5, 1, {"999-0"}, Row::middle, "The Middle row is full.", true},
        {"three for two places", 0, 3, 3, {}, Row::middle, "Only 2 more fit in the Middle row.", true},
    };
    // The setting may silence only the haptic; the notices and the untouched rows have to be the
    // same in both passes.
    for (const bool hapticsOn : {true, false}) {
        settings.setHapticsOn(hapticsOn);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (hapticsOn ? " (haptics on)" : " (haptics off)"));
            auto table = make(21);
            table->startRound();
            const std::vector<Card> dealt = table->game().hands[0];
            std::size_t next = 0;
            // Hands out the next n cards of the deal, so the cards already placed and the cards
            // selected never overlap. The largest case uses 2 + 6 = 8 of the 13.
            auto take = [&](std::size_t n) {
                std::vector<Card> out(dealt.begin() + static_cast<std::ptrdiff_t>(next),
                                      dealt.begin() + static_cast<std::ptrdiff_t>(next + n));
                next += n;
                return out;
            };
            if (c.front) { ASSERT_FALSE(place(*table, Row::front, take(c.front)).has_value()); }
            if (c.middle) { ASSERT_FALSE(place(*table, Row::middle, take(c.middle)).has_value()); }
            std::set<std::string> selection = idsOf(take(c.chosen));
            // A card of another seat is no card of this hand either.
            if (!c.stray.empty()) selection.insert(ThirteenSession::handItemId(table->game().hands[2][0]));
            selection.insert(c.stray.begin(), c.stray.end());
            table->setSelected(selection);
            // Taken after the preparation and before the refused tap, so the comparisons below
            // show what the tap alone changed. The selection must survive too, strays included, so
            // that the person can correct it.
            const CP::Arrangement rows = table->rows();
            const std::vector<Card> hand = table->hand();
            // The counter belongs to the fixture and runs on through the cases, so it is set back
            // just before the tap under test.
            haptics = 0;
            const std::optional<std::string> refusal = table->tapRow(c.row);
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(*refusal, c.notice);
            EXPECT_EQ(table->notice(), refusal);
            EXPECT_EQ(table->noticeText().toStdString(), c.notice);
            EXPECT_EQ(table->rows(), rows);
            EXPECT_EQ(table->hand(), hand);
            EXPECT_EQ(table->selected(), selection);
            // The conditional applies to the whole conjunction: 1 when the case wants a haptic and
            // the setting allows it, otherwise 0. It is checked before the view's form taps again,
            // because that second refusal would count as well.
            EXPECT_EQ(haptics, c.haptic && hapticsOn ? 1 : 0);
            // The view's form returns the same text.
            EXPECT_EQ(table->tapRow(CP::rowRaw(c.row)).toStdString(), c.notice);
        }
    }
}

TEST_F(ThirteenTable, TheRowsTakeNoTapsOutsideArranging) {
    auto table = make(5);
    playToSettlement(*table);
    const CP::Arrangement rows = table->rows();
    table->setSelected({"2-0"});
    // No notice comes back although nothing was placed. Outside the arranging stage an empty
    // answer means the tap was ignored, so the rows have to be compared to see it.
    EXPECT_FALSE(table->tapRow(Row::front).has_value());
    table->takeBack(rows.front[0]);
    table->clearRows();
    // Even Auto is ignored here, which the thinking flag below shows: no search may start once the
    // round is settled.
    table->autoSet(false);
    EXPECT_FALSE(table->confirm().has_value());
    EXPECT_EQ(table->rows(), rows);
    EXPECT_TRUE(table->hand().empty());
    EXPECT_FALSE(table->thinking());
    EXPECT_FALSE(table->notice().has_value());
    EXPECT_FALSE(table->canConfirm());
}

TEST_F(ThirteenTable, TakeBackReturnsOnlyACardThatIsInARow) {
    auto table = make(31);
    table->startRound();
    const std::vector<Card> dealt = table->game().hands[0];
    ASSERT_FALSE(place(*table, Row::back, {dealt[0], dealt[4], dealt[8], dealt[12]}).has_value());
    // The selection and the notice are set so that the test can show takeBack() leaves both alone,
    // unlike an accepted tap, which clears them.
    table->setSelected(idsOf({dealt[1]}));
    table->setNotice("kept");
    table->takeBack(dealt[8]);
    EXPECT_EQ(table->rows().back, (std::vector<Card>{dealt[0], dealt[4], dealt[12]}));
    // Back in hand order: the dealt order without the three still placed.
    std::vector<Card> expected;
    for (const Card& card : dealt)
        if (card != dealt[0] && card != dealt[4] && card != dealt[12]) expected.push_back(card);
    // The returned card goes to its place in hand order, not to the end: the hand now has 13 - 3 =
    // 10 cards, in the order they were dealt.
    EXPECT_EQ(table->hand(), expected);
    EXPECT_EQ(table->notice(), std::optional<std::string>("kept"));
    EXPECT_EQ(table->selected(), idsOf({dealt[1]}));

    // A card in no row changes nothing: one of the hand, one of another seat,
    // one that is no card at all.
    const CP::Arrangement rows = table->rows();
    // The spies are created after the successful return above, so a count of 0 covers exactly the
    // calls that follow. A call that changes nothing must not signal a change to the view.
    QSignalSpy handSpy(table.get(), &ThirteenSession::handChanged);
    QSignalSpy rowsSpy(table.get(), &ThirteenSession::rowsChanged);
    table->takeBack(dealt[1]);
    table->takeBack(table->game().hands[3][0]);
    table->takeBack(Card{99, Suit::hearts});
    table->takeBack(2, 9);  // the view's form with no such suit
    EXPECT_EQ(table->hand(), expected);
    EXPECT_EQ(table->rows(), rows);
    EXPECT_EQ(handSpy.count(), 0);
    EXPECT_EQ(rowsSpy.count(), 0);

    // The view's form of a real card.
    table->takeBack(static_cast<int>(dealt[12].rank), static_cast<int>(suitRaw(dealt[12].suit)));
    EXPECT_EQ(table->rows().back, (std::vector<Card>{dealt[0], dealt[4]}));
    // Two cards are still placed, so 13 - 2 = 11 are back in hand.
    EXPECT_EQ(table->hand().size(), 11u);
}

TEST_F(ThirteenTable, ClearRowsReturnsEveryCardAndEmptiesTheSelection) {
    auto table = make(32);
    table->startRound();
    const std::vector<Card> dealt = table->game().hands[0];
    placeAll(*table, rulesRows(dealt));
    ASSERT_TRUE(table->hand().empty());
    // Leaves twelve cards in the rows and one in hand, so clearing has to merge both parts. The
    // comparison with the dealt hand then covers the order as well as the cards.
    table->takeBack(table->rows().middle[0]);
    table->setSelected(idsOf({table->hand()[0]}));
    table->clearRows();
    EXPECT_EQ(table->hand(), dealt);
    EXPECT_TRUE(allCards(table->rows()).empty());
    EXPECT_TRUE(table->selected().empty());
}

TEST_F(ThirteenTable, ConfirmWantsThirteenCardsUnlessTheHandIsSpecial) {
    // A special hand could be confirmed with empty rows, and the refusals below would not come, so
    // the seed must give seat 0 an ordinary hand.
    const std::uint64_t seed = seedWhere([](const ThirteenGame& g) { return !g.specials[0]; });
    auto table = make(seed);
    table->startRound();
    clock.runDue();
    EXPECT_FALSE(table->canConfirm());
    const std::string wanted = "Set all thirteen cards: 3 in front, 5 in the middle, 5 at the back.";
    EXPECT_EQ(table->confirm(), std::optional<std::string>(wanted));
    EXPECT_EQ(table->notice(), std::optional<std::string>(wanted));
    EXPECT_EQ(table->confirmRows().toStdString(), wanted);
    const CP::Arrangement rows = rulesRows(table->game().hands[0]);
    place(*table, Row::front, rows.front);
    place(*table, Row::middle, rows.middle);
    // Front and middle hold 3 + 5 = 8 cards; full rows are not enough while one of the three is
    // still empty.
    EXPECT_FALSE(table->canConfirm());
    EXPECT_EQ(table->confirm(), std::optional<std::string>(wanted));
    EXPECT_EQ(table->stage(), Stage::arranging);
    EXPECT_FALSE(table->game().arrangements[0].has_value());
    // Created just before the last row is placed, so the single signal is the step from not
    // confirmable to confirmable.
    QSignalSpy confirmable(table.get(), &ThirteenSession::canConfirmChanged);
    place(*table, Row::back, rows.back);
    EXPECT_TRUE(table->canConfirm());
    EXPECT_EQ(confirmable.count(), 1);
    EXPECT_TRUE(table->confirmRows().isEmpty());
    // A confirmed hand cannot be confirmed again, although its rows are still complete.
    EXPECT_FALSE(table->canConfirm());
    EXPECT_EQ(table->game().arrangements[0], std::optional<CP::Arrangement>(table->rows()));
}

TEST_F(ThirteenTable, RowsFoulOnlyWhenCompleteAndOutOfOrderAndAFoulIsAccepted) {
    // The swap has to produce a real foul for this hand, and the hand must not be special, because
    // the rules judge a foul with the seat's special hand in view.
    const std::uint64_t seed = seedWhere([](const ThirteenGame& g) {
        return !g.specials[0] && CP::fouls(fouled(*Thirteen::bestArrangement(g.hands[0])));
    });
    auto table = make(seed);
    table->startRound();
    clock.runDue();
    const CP::Arrangement good = rulesRows(table->game().hands[0]);
    const CP::Arrangement bad = fouled(good);
    // The same thirteen cards are first set properly, so the foul found later comes from the order
    // of the rows and not from the cards.
    placeAll(*table, good);
    EXPECT_FALSE(table->rowsFoul());
    table->clearRows();
    place(*table, Row::front, bad.front);
    place(*table, Row::middle, bad.middle);
    EXPECT_FALSE(table->rowsFoul());  // incomplete: no foul yet
    place(*table, Row::back, bad.back);
    EXPECT_TRUE(table->rowsFoul());
    EXPECT_TRUE(table->canConfirm());
    EXPECT_FALSE(table->confirm().has_value());
    ASSERT_EQ(table->stage(), Stage::showdown);
    EXPECT_TRUE(Thirteen::isFoul(*table->game().arrangements[0], std::nullopt));
    // The computer players still set the rules' rows in this test, so the fouled seat pays and its
    // net falls below zero.
    EXPECT_LT(table->game().result->net[0], 0);
}

// ---- Auto ---------------------------------------------------------------------

TEST_F(ThirteenTable, AutoSetsAllThirteenDealtCardsAndLeavesTheHandEmpty) {
    auto table = make(41);
    table->startRound();
    // The computer players' search has to land before the background is held, so that the one held
    // task counted below is Auto's own.
    clock.runDue();
    const std::vector<Card> dealt = table->game().hands[0];
    // Three cards are placed by hand first, to show that Auto sets the full deal anew and does not
    // merely fill the places that are left.
    place(*table, Row::front, {dealt[0], dealt[1], dealt[2]});
    table->setSelected(idsOf({dealt[5]}));
    table->setNotice("some refusal");
    cues.clear();
    // Held work stays queued until the test releases it. That opens up the time between pressing
    // Auto and its result, which inline work would close at once.
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    table->autoSet(false);
    EXPECT_TRUE(table->thinking());
    // Taps go on while it runs.
    EXPECT_FALSE(table->tapRow(Row::back).has_value());
    EXPECT_EQ(table->rows().back, (std::vector<Card>{dealt[5]}));
    table->setSelected(idsOf({dealt[6]}));
    table->setNotice("some refusal");
    table->autoSet(false);  // a second press while it runs does nothing
    // This second press asks for a confirm afterwards, but it is ignored as a whole: the rows land
    // below and the round stays unconfirmed.
    table->autoSet(true);
    EXPECT_EQ(clock.heldBackgroundCount(), 1u);
    EXPECT_FALSE(table->confirm().has_value());  // no confirm while thinking
    EXPECT_EQ(table->stage(), Stage::arranging);
    EXPECT_EQ(clock.releaseBackground(), 1u);
    EXPECT_FALSE(table->thinking());
    // The search result replaces whatever was tapped in meanwhile, here the card sent to the back
    // row while the search ran.
    EXPECT_EQ(table->rows(), rulesRows(dealt));
    EXPECT_TRUE(table->hand().empty());
    EXPECT_TRUE(table->selected().empty());
    EXPECT_FALSE(table->notice().has_value());
    EXPECT_EQ(countCues(SoundCue::chips, 1.0f), 1);
    // Without confirmAfter the rows wait for Confirm.
    EXPECT_EQ(table->stage(), Stage::arranging);
    EXPECT_FALSE(table->game().arrangements[0].has_value());
    EXPECT_TRUE(table->canConfirm());
}

TEST_F(ThirteenTable, AnAutoSearchThatLandsAfterTheRoundMovedOnChangesNoRows) {
    auto table = make(42);
    table->startRound();
    clock.runDue();
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    table->autoSet(false);
    // The view goes away and comes back: the search of before is dropped.
    table->stop();
    EXPECT_FALSE(table->thinking());
    table->startRound();
    EXPECT_EQ(clock.releaseBackground(), 2u);  // the dropped search and the new computer players
    EXPECT_FALSE(table->thinking());
    // The old search does run when released, but its result belongs to a round opening that is
    // over. Taking it would fill the rows of the newly started round behind the person's back.
    EXPECT_TRUE(allCards(table->rows()).empty());
    EXPECT_EQ(table->hand().size(), 13u);
}

// ---- The computer players and the settlement -----------------------------------

TEST_F(ThirteenTable, ConfirmingBeforeTheComputerPlayersFinishWaitsForThem) {
    auto table = make(51);
    // Held before the round starts, so the computer players' search stays open until the test
    // releases it.
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    table->startRound();
    // One background task sets all three computer players, so they finish together: the loop at
    // the end finds seats 1 to 3 filled after a single release.
    EXPECT_EQ(clock.heldBackgroundCount(), 1u);
    EXPECT_FALSE(table->botsDone());
    placeAll(*table, rulesRows(table->game().hands[0]));
    EXPECT_FALSE(table->confirm().has_value());
    EXPECT_EQ(table->stage(), Stage::waiting);
    EXPECT_FALSE(table->clock()->isRunning());
    // 30 s is more than the 20 s turn clock, so a clock left running would have fired here.
    clock.advance(30);  // the clock was stopped: no time-out, nothing settles
    EXPECT_EQ(table->stage(), Stage::waiting);
    EXPECT_FALSE(table->banner().has_value());
    // Points are given when the round settles, not when the person confirms, so nothing has been
    // added while the table waits.
    EXPECT_EQ(progress.xp(), 0);
    // The landing of the search settles the round by itself, with no second confirm from the
    // person.
    EXPECT_EQ(clock.releaseBackground(), 1u);
    EXPECT_TRUE(table->botsDone());
    EXPECT_EQ(table->stage(), Stage::showdown);
    ASSERT_TRUE(table->game().result.has_value());
    for (int seat = 1; seat < 4; ++seat) {
        EXPECT_EQ(table->game().arrangements[static_cast<std::size_t>(seat)],
                  std::optional<CP::Arrangement>(rulesRows(table->game().hands[static_cast<std::size_t>(seat)])));
    }
}

TEST_F(ThirteenTable, ConfirmingAfterTheComputerPlayersFinishSettlesAtOnce) {
    auto table = make(52);
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    table->startRound();
    QSignalSpy game(table.get(), &ThirteenSession::gameChanged);
    clock.releaseBackground();
    EXPECT_TRUE(table->botsDone());
    EXPECT_GE(game.count(), 1);
    // Only seat 0 is still open: the computer players' rows are in the game before the person
    // confirms, but that alone does not move the stage on.
    EXPECT_EQ(table->seatsSetList(), (QVariantList{false, true, true, true}));
    EXPECT_EQ(table->stage(), Stage::arranging);
    placeAll(*table, rulesRows(table->game().hands[0]));
    QSignalSpy settled(table.get(), &ThirteenSession::roundSettled);
    EXPECT_FALSE(table->confirm().has_value());
    EXPECT_EQ(table->stage(), Stage::showdown);
    EXPECT_EQ(settled.count(), 1);
    // A round that is already settled must ignore a further call, or the scores and the record
    // would count it twice. The signal count and the record below both have to stay at 1.
    table->settleRound();  // once only
    EXPECT_EQ(settled.count(), 1);
    EXPECT_EQ(cardGames.record(CardGameKind::thirteen).played, 1);
}

TEST_F(ThirteenTable, TheScoresAddEachRoundsNetsAndTheNetsSumToZero) {
    auto table = make(53);
    std::array<std::int64_t, 4> totals{};
    for (int round = 0; round < 4; ++round) {
        playToSettlement(*table);
        // What one seat wins another pays, so the four nets of a round cancel out and the running
        // totals are plain sums of them.
        const auto& net = table->game().result->net;
        int sum = 0;
        for (std::size_t seat = 0; seat < 4; ++seat) {
            totals[seat] += net[seat];
            sum += net[seat];
        }
        EXPECT_EQ(sum, 0);
        EXPECT_EQ(table->scores(), totals);
        finishReveal(*table);
        table->nextRound();
    }
}

// ---- The reveal, the result and the pace ---------------------------------------

TEST_F(ThirteenTable, TheRevealKeepsItsPaceAtEverySpeedAndWatchSpeed) {
    struct Case {
        std::size_t speed;
        std::optional<std::size_t> watch;
    };
    // Three speeds without watching and three times three with it make twelve cases. They show
    // that the speed setting and the watch speed work on the same pause together.
    std::vector<Case> cases;
    for (std::size_t s = 0; s < 3; ++s) cases.push_back({s, std::nullopt});
    for (std::size_t s = 0; s < 3; ++s)
        for (std::size_t w = 0; w < 3; ++w) cases.push_back({s, w});
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " watch " + (c.watch ? std::to_string(*c.watch) : "-"));
        settings.setSpeedValue(kSpeeds[c.speed]);
        const double divisor = c.watch ? kWatchFactors[*c.watch] : 1.0;
        // One step of the reveal: the speed setting multiplies and the watch speed divides. Slow
        // at turbo gives 0.55 * 1.4 / 4 = 0.1925 s.
        const double step = 0.55 * kSpeedFactors[c.speed] / divisor;
        cues.clear();
        auto table = make(61, false, c.watch.has_value());
        if (c.watch) table->watch()->setSpeed(kWatchSpeeds[*c.watch]);
        // The clock does not go below zero, so -1 stands for not settled yet. The handler notes
        // the time at the very moment of the signal, and later due times are counted from there.
        double settledAt = -1;
        QObject::connect(table.get(), &ThirteenSession::roundSettled, [&] { settledAt = clock.now(); });
        table->startRound();
        // Nobody confirms at the unwatched table, so there the turn clock runs out and sets for
        // the person. At a watched table the autopilot does it. The pace is measured from the
        // settlement, so the way there does not matter.
        ASSERT_TRUE(runUntil([&] { return settledAt >= 0; }));
        // The seats are shown in the order 1, 2, 3 and then 0. Entry k is the state after k steps,
        // so entry k - 1 must still hold just before step k is due.
        const std::vector<std::set<int>> shown{{}, {1}, {1, 2}, {1, 2, 3}, {0, 1, 2, 3}};
        for (std::size_t k = 1; k <= 4; ++k) {
            advanceTo(settledAt + static_cast<double>(k) * step - kTiny);
            EXPECT_EQ(table->revealed(), shown[k - 1]) << k;
            advanceTo(settledAt + static_cast<double>(k) * step + kTiny);
            EXPECT_EQ(table->revealed(), shown[k]) << k;
            EXPECT_EQ(countCues(SoundCue::flip, 0.7f), static_cast<int>(k));
        }
        // The result follows 0.4 s (scaled likewise) after the last reveal:
        // here by the cue it plays, whatever the outcome (none for a draw).
        const double result = settledAt + 4 * step + 0.4 * kSpeedFactors[c.speed] / divisor;
        // Counted after the fourth flip, so one more sound can only be the result's.
        const std::size_t before = cues.size();
        advanceTo(result - kTiny);
        EXPECT_EQ(cues.size(), before);
        advanceTo(result + kTiny);
        const std::int64_t net = table->game().result->net[0];
        if (!c.watch && net != 0) { EXPECT_EQ(cues.size(), before + 1); }
        table->stop();
    }
}

TEST_F(ThirteenTable, TheResultIsAnnouncedByBannerAndCue) {
    struct Case {
        const char* what;
        Outcome outcome;
        bool watched;
        std::optional<std::string> banner;  // with "N" for the net
        std::string icon;
        std::optional<SoundCue> cue;
    };
    // A home run is forced by fouling the computer players, a loss by fouling the person, a draw
    // by fouling everyone. Watched, the home run's text carries no number and a loss makes no
    // sound.
    const std::vector<Case> cases{
        {"the person's home run", Outcome::botsFoul, false, "Home run! +N", "flame.fill", SoundCue::bigWin},
        {"the person fouls", Outcome::personFouls, false, std::nullopt, "", SoundCue::lose},
        {"everyone fouls", Outcome::allFoul, false, std::nullopt, "", std::nullopt},
        {"a watched home run", Outcome::botsFoul, true, "Home run!", "flame.fill", SoundCue::bigWin},
        {"a watched loss", Outcome::personFouls, true, std::nullopt, "", std::nullopt},
    };
    // No special hands, every seat's rows foul by the swap, and no computer
    // player shoots everyone when only the person fouls.
    const std::uint64_t seed = seedWhere([](const ThirteenGame& g) {
        // The check for special hands comes first because it is cheap: it spares the searches of
        // all four hands when the deal is out anyway.
        if (anySpecial(g) || !swapFoulsEveryone(g)) return false;
        // A copy of the deal is played to its end with only seat 0 fouled, exactly as the case in
        // which the person fouls will do. A home run by a computer player there would bring a
        // banner of its own and upset that case.
        ThirteenGame settled = g;
        for (int seat = 0; seat < 4; ++seat) {
            const CP::Arrangement rows = *Thirteen::bestArrangement(g.hands[static_cast<std::size_t>(seat)]);
            settled.arrange(seat == 0 ? fouled(rows) : rows, seat);
        }
        settled.settle();
        return !settled.result->homeRun;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        outcome = c.outcome;
        cues.clear();
        auto table = make(seed, c.watched, c.watched);
        double settledAt = -1;
        QObject::connect(table.get(), &ThirteenSession::roundSettled, [&] { settledAt = clock.now(); });
        table->startRound();
        if (!c.watched) {
            // The computer players' search lands first, and then Auto with confirm settles the
            // round. Auto goes through the fixture's search, so a foul forced on seat 0 takes
            // effect, which rows placed from rulesRows() would not show.
            clock.runDue();
            table->autoSet(true);
        }
        ASSERT_TRUE(runUntil([&] { return settledAt >= 0; }));
        // At normal speed, watched or not, four steps of 0.55 s and the 0.4 s pause put the result
        // 2.6 s after the settlement.
        const double result = settledAt + 4 * 0.55 + 0.4;
        advanceTo(result - kTiny);
        EXPECT_FALSE(table->banner().has_value());
        // The four flips are already in the list, so what is added after this point belongs to the
        // result.
        const std::size_t before = cues.size();
        advanceTo(result + kTiny);
        const auto& settlement = *table->game().result;
        const std::int64_t net = settlement.net[0];
        std::vector<std::pair<SoundCue, float>> after(cues.begin() + static_cast<std::ptrdiff_t>(before), cues.end());
        if (c.cue) {
            EXPECT_EQ(after, (std::vector<std::pair<SoundCue, float>>{{*c.cue, 1.0f}}));
        } else {
            EXPECT_TRUE(after.empty());
        }
        if (c.banner) {
            ASSERT_TRUE(table->banner().has_value());
            std::string text = *c.banner;
            // The capital N is replaced by the net of the round: a net of 12 turns the pattern
            // into Home run! +12. The watched text has no capital N and stays as it is.
            if (const auto at = text.find('N'); at != std::string::npos) text.replace(at, 1, std::to_string(net));
            EXPECT_EQ(table->banner()->text, text);
            EXPECT_EQ(table->banner()->icon, c.icon);
            EXPECT_EQ(table->banner()->tint, Palette::gold);
            // The value is the seat that made the home run. Seat 0 is a real answer here and
            // differs from an empty optional, which means that there was none.
            EXPECT_EQ(settlement.homeRun, std::optional<int>(0));
            EXPECT_GT(net, 0);
            // A banner stays 1.8 s.
            advanceTo(result + 1.8 - kTiny);
            EXPECT_TRUE(table->banner().has_value());
            advanceTo(result + 1.8 + kTiny);
            EXPECT_FALSE(table->banner().has_value());
        } else {
            EXPECT_FALSE(table->banner().has_value());
        }
        if (c.outcome == Outcome::personFouls) { EXPECT_LT(net, 0); }
        // When all four foul, no seat pays another, so the net is 0 and the round counts as a draw
        // without sound or banner.
        if (c.outcome == Outcome::allFoul) { EXPECT_EQ(net, 0); }
        table->stop();
    }
}

TEST_F(ThirteenTable, AWinWithoutAHomeRunShowsYouWinAndAWatchedRoundWithoutOneShowsNothing) {
    int checked = 0;
    for (std::uint64_t seed = 1; seed < 400 && checked < 2; ++seed) {
        // Seeds where the rules give seat 0 a positive net without a home run.
        ThirteenGame deal = dealsOf(seed, 1)[0];
        if (anySpecial(deal)) continue;
        // Settles the deal by the rules alone. The answers stay in the cache, so the table made
        // below sets the very same rows and has to reach the same net.
        for (int seat = 0; seat < 4; ++seat) deal.arrange(rulesRows(deal.hands[static_cast<std::size_t>(seat)]), seat);
        deal.settle();
        if (deal.result->homeRun || deal.result->net[0] <= 0) continue;
        ++checked;
        const std::int64_t net = deal.result->net[0];
        for (const bool watched : {false, true}) {
            SCOPED_TRACE(std::to_string(seed) + (watched ? " watched" : ""));
            cues.clear();
            auto table = make(seed, watched, watched);
            // Created before the round starts, so a count of 0 covers the watched round from its
            // start to its result.
            QSignalSpy banners(table.get(), &ThirteenSession::bannerChanged);
            table->startRound();
            if (!watched) {
                clock.runDue();
                table->autoSet(true);
            }
            ASSERT_TRUE(runUntil([&] { return table->revealed().size() == 4; }));
            // The result comes 0.4 s after the fourth reveal at normal speed; the margin puts the
            // clock just past it.
            clock.advance(0.4 + kTiny);
            EXPECT_EQ(table->game().result->net[0], net);
            if (watched) {
                EXPECT_EQ(banners.count(), 0);
                EXPECT_TRUE(cues.empty() || countCues(SoundCue::win, 1.0f) == 0);
            } else {
                ASSERT_TRUE(table->banner().has_value());
                EXPECT_EQ(table->banner()->text, "You win · +" + std::to_string(net));
                EXPECT_EQ(table->banner()->icon, "trophy.fill");
                EXPECT_EQ(table->banner()->tint, Palette::gold);
                EXPECT_EQ(countCues(SoundCue::win, 1.0f), 1);
            }
            table->stop();
        }
    }
    // Without this check a range of seeds with no fitting deal would pass having compared nothing.
    EXPECT_EQ(checked, 2);
}

TEST_F(ThirteenTable, NextRoundDuringTheRevealCancelsTheRestAndTheResult) {
    const std::uint64_t seed =
        seedWhere([](const ThirteenGame& g) { return !anySpecial(g) && swapFoulsEveryone(g); }, 300);
    outcome = Outcome::botsFoul;  // the result would be a banner
    auto table = make(seed);
    playToSettlement(*table);
    EXPECT_EQ(cardGames.record(CardGameKind::thirteen).played, 1);
    clock.advance(0.55 + kTiny);
    EXPECT_EQ(table->revealed(), (std::set<int>{1}));
    // One seat has been shown and three reveals and the result are still scheduled; all of those
    // must fall away with the old round.
    table->nextRound();
    EXPECT_EQ(table->round(), 2);
    EXPECT_EQ(table->stage(), Stage::arranging);
    EXPECT_TRUE(table->revealed().empty());
    const int flips = countCues(SoundCue::flip, 0.7f);
    // The old result would have come 2.6 s after the settlement, so 5 s go well past it. They stay
    // under the 20 s turn clock, so the new round cannot settle and play flips of its own.
    clock.advance(5);
    EXPECT_TRUE(table->revealed().empty());
    EXPECT_EQ(countCues(SoundCue::flip, 0.7f), flips);
    EXPECT_EQ(countCues(SoundCue::bigWin, 1.0f), 0);
    // The newly dealt hand may be special and announce itself, so an empty banner can be demanded
    // only when it is not.
    if (!table->game().specials[0]) { EXPECT_FALSE(table->banner().has_value()); }
    EXPECT_EQ(cardGames.record(CardGameKind::thirteen).played, 1);
}

TEST_F(ThirteenTable, WithoutTheAutopilotTheShowdownWaitsForNextRound) {
    auto table = make(71);
    playToSettlement(*table);
    // Two minutes are far longer than the reveal and the autopilot's pause before the next round,
    // so a next round scheduled by mistake would have shown.
    clock.advance(120);
    EXPECT_EQ(table->stage(), Stage::showdown);
    EXPECT_EQ(table->round(), 1);
    cues.clear();
    table->nextRound();
    EXPECT_EQ(table->round(), 2);
    EXPECT_EQ(table->stage(), Stage::arranging);
    ASSERT_GE(cues.size(), 2u);
    // The shuffle belongs to the new deal and comes before the cue that tells the person it is
    // their turn, so the order of the two is checked and not just their number.
    EXPECT_EQ(cues[0], std::make_pair(SoundCue::shuffle, 1.0f));
    EXPECT_EQ(cues[1], std::make_pair(SoundCue::turn, 1.0f));
    table->nextRound();  // only from the showdown
    EXPECT_EQ(table->round(), 2);
}

TEST_F(ThirteenTable, TheAutopilotSetsAfterOneSecondAndDealsAgainAfterTheResult) {
    struct Case {
        std::size_t speed;
        std::optional<std::size_t> watch;  // none: an autopilot at an unwatched table
    };
    std::vector<Case> cases;
    for (std::size_t s = 0; s < 3; ++s) cases.push_back({s, std::nullopt});
    for (std::size_t s = 0; s < 3; ++s)
        for (std::size_t w = 0; w < 3; ++w) cases.push_back({s, w});
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " watch " + (c.watch ? std::to_string(*c.watch) : "-"));
        settings.setSpeedValue(kSpeeds[c.speed]);
        const double f = kSpeedFactors[c.speed];
        const double w = c.watch ? kWatchFactors[*c.watch] : 1.0;
        auto table = make(81, true, c.watch.has_value());
        if (c.watch) table->watch()->setSpeed(kWatchSpeeds[*c.watch]);
        cues.clear();
        const double started = clock.now();
        table->startRound();
        // The turn clock and the turn cue are meant for a person who has to act; an autopilot gets
        // neither, watched or not.
        EXPECT_FALSE(table->clock()->isRunning());
        EXPECT_EQ(countCues(SoundCue::turn, 1.0f), 0);
        advanceTo(started + 1.0 * f / w - kTiny);
        EXPECT_FALSE(table->game().arrangements[0].has_value());
        EXPECT_EQ(table->stage(), Stage::arranging);
        advanceTo(started + 1.0 * f / w + kTiny);
        // The search ran on the spot: set, confirmed and settled.
        EXPECT_EQ(table->stage(), Stage::showdown);
        // One pause before setting, four reveal steps and the result pause, scaled alike. At
        // normal speed and factor 1 this is 1.0 + 2.2 + 0.4 = 3.6 s after the start.
        const double result = started + 1.0 * f / w + (4 * 0.55 + 0.4) * f / w;
        // The wait after the result scales differently. Watched it is 6 s divided by the watch
        // speed, whatever the speed setting; unwatched it is 3 s times the speed factor. With all
        // factors at 1 the next round comes at 9.6 s or at 6.6 s.
        const double next = result + (c.watch ? 6.0 / w : 3.0 * f);
        advanceTo(next - kTiny);
        EXPECT_EQ(table->round(), 1);
        EXPECT_EQ(table->revealed().size(), 4u);
        advanceTo(next + kTiny);
        EXPECT_EQ(table->round(), 2);
        EXPECT_EQ(table->stage(), Stage::arranging);
        // The cues were cleared after creation, so the single shuffle belongs to round 2: starting
        // the first round plays none.
        EXPECT_EQ(countCues(SoundCue::shuffle, 1.0f), 1);
        table->stop();
    }
}

TEST_F(ThirteenTable, APausedWatchHoldsEveryPauseUntilItResumes) {
    auto table = make(91, false, true);
    WatchPlay* watch = table->watch();
    // Paused before the round starts, so already the autopilot's first wait is held. After 30 s
    // not even its search may have begun.
    watch->setPaused(true);
    table->startRound();
    clock.advance(30);
    EXPECT_FALSE(table->game().arrangements[0].has_value());
    EXPECT_FALSE(table->thinking());
    double settledAt = -1;
    QObject::connect(table.get(), &ThirteenSession::roundSettled, [&] { settledAt = clock.now(); });
    watch->setPaused(false);
    // The autopilot's second has long passed, so after resuming it acts at the next poll, within
    // 0.15 s, and does not wait another full second.
    clock.advance(0.15 + kTiny);
    ASSERT_GE(settledAt, 0.0);
    EXPECT_EQ(table->stage(), Stage::showdown);

    // Paused during the reveal: the next seat waits, then follows within a poll.
    clock.advance(0.55 + kTiny);
    EXPECT_EQ(table->revealed(), (std::set<int>{1}));
    watch->setPaused(true);
    clock.advance(20);
    EXPECT_EQ(table->revealed(), (std::set<int>{1}));
    watch->setPaused(false);
    clock.advance(0.15 + kTiny);
    EXPECT_EQ(table->revealed(), (std::set<int>{1, 2}));

    // Paused before the next round: it waits as well.
    ASSERT_TRUE(runUntil([&] { return table->revealed().size() == 4; }));
    clock.advance(0.4 + kTiny);
    watch->setPaused(true);
    // The wait before the next round is 6 s at this speed, so 60 s would have been enough for
    // several rounds.
    clock.advance(60);
    EXPECT_EQ(table->round(), 1);
    watch->setPaused(false);
    clock.advance(0.15 + kTiny);
    EXPECT_EQ(table->round(), 2);
}

// ---- The turn clock ---------------------------------------------------------

TEST_F(ThirteenTable, TheTurnClockSetsAndConfirmsWhenTimeRunsOut) {
    auto table = make(101);
    const double started = clock.now();
    table->startRound();
    EXPECT_EQ(countCues(SoundCue::turn, 1.0f), 1);
    ASSERT_TRUE(table->clock()->isRunning());
    EXPECT_DOUBLE_EQ(table->clock()->total(), 20);
    const std::vector<Card> dealt = table->game().hands[0];
    // A single card lies in the front row when time runs out. The time-out sets the full deal by
    // the search and does not complete what the person began.
    place(*table, Row::front, {dealt[0]});
    advanceTo(started + 20 - kTiny);
    EXPECT_EQ(table->stage(), Stage::arranging);
    EXPECT_FALSE(table->banner().has_value());
    // Background work runs inline here, so the banner, the search, the confirm and the settlement
    // all fall on the same moment.
    advanceTo(started + 20 + kTiny);
    ASSERT_TRUE(table->banner().has_value());
    EXPECT_EQ(table->banner()->text, "Time's up · set for you");
    EXPECT_EQ(table->banner()->icon, "clock.badge.exclamationmark");
    EXPECT_EQ(table->banner()->tint, Palette::bad);
    EXPECT_EQ(table->bannerMap().value(QStringLiteral("text")).toString(), QStringLiteral("Time's up · set for you"));
    EXPECT_EQ(table->stage(), Stage::showdown);
    EXPECT_EQ(table->game().arrangements[0], std::optional<CP::Arrangement>(rulesRows(dealt)));
    EXPECT_EQ(table->clock()->expiredInARow(), 0);  // the confirm resets it
}

TEST_F(ThirteenTable, WithTheClockOffNothingTimesOut) {
    // A length of 0 switches the turn clock off, so the person may take as long as they like.
    settings.setSoloClock(0);
    auto table = make(102);
    table->startRound();
    EXPECT_FALSE(table->clock()->isRunning());
    clock.advance(600);
    EXPECT_EQ(table->stage(), Stage::arranging);
    EXPECT_FALSE(table->banner().has_value());
}

TEST_F(ThirteenTable, ATimeOutDuringAnAutoSearchConfirmsWhenTheSearchLands) {
    auto table = make(103);
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    const double started = clock.now();
    table->startRound();
    clock.releaseBackground();  // the computer players have set
    // Started without confirm, so on its own this search would only fill the rows.
    table->autoSet(false);
    ASSERT_TRUE(table->thinking());
    advanceTo(started + 20 + kTiny);
    ASSERT_TRUE(table->banner().has_value());
    EXPECT_EQ(table->banner()->text, "Time's up · set for you");
    EXPECT_EQ(clock.heldBackgroundCount(), 1u);  // no second search
    EXPECT_EQ(table->stage(), Stage::arranging);
    // The time-out turned the running search into one that also confirms: as it lands the rows are
    // set and, since the computer players are done, the round settles.
    EXPECT_EQ(clock.releaseBackground(), 1u);
    EXPECT_FALSE(table->thinking());
    EXPECT_EQ(table->stage(), Stage::showdown);
    EXPECT_EQ(table->game().arrangements[0], std::optional<CP::Arrangement>(rulesRows(table->game().hands[0])));
}

// ---- Stop -------------------------------------------------------------------

TEST_F(ThirteenTable, StopEndsEveryTaskAndTheClockAndClearsThinking) {
    auto table = make(111);
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    table->startRound();
    table->autoSet(false);
    ASSERT_TRUE(table->thinking());
    table->stop();
    EXPECT_FALSE(table->thinking());
    EXPECT_FALSE(table->clock()->isRunning());
    // Two searches were held, the computer players' and Auto's. Stopping does not take them out of
    // the queue; both still run, and their results are dropped as they land.
    EXPECT_EQ(clock.releaseBackground(), 2u);
    clock.advance(600);
    EXPECT_FALSE(table->botsDone());
    EXPECT_TRUE(allCards(table->rows()).empty());
    EXPECT_FALSE(table->banner().has_value());
    // Nothing stays blocked: Auto, Confirm and the clock work again.
    table->startRound();
    EXPECT_TRUE(table->clock()->isRunning());
    table->autoSet(true);
    EXPECT_TRUE(table->thinking());
    // Again two searches are released, and both results have to be in before the round can settle,
    // which the stage below confirms.
    EXPECT_EQ(clock.releaseBackground(), 2u);
    EXPECT_EQ(table->stage(), Stage::showdown);
    // A second stop during the showdown ends the reveal.
    table->stop();
    // At normal speed the reveal would have been over in 2.2 s, so an empty set after 30 s shows
    // that it ended with the stop.
    clock.advance(30);
    EXPECT_TRUE(table->revealed().empty());
}

TEST_F(ThirteenTable, StartingAgainAfterAStopNeverReopensASettledDeal) {
    auto table = make(112);
    const std::vector<ThirteenGame> deals = dealsOf(112, 2);
    // Stopped while waiting: the round opens again with nothing set.
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    table->startRound();
    placeAll(*table, rulesRows(table->game().hands[0]));
    ASSERT_FALSE(table->confirm().has_value());
    ASSERT_EQ(table->stage(), Stage::waiting);
    table->stop();
    // The computer players' search from before the stop lands with nobody waiting for it, so it
    // must not settle the round that was left.
    clock.releaseBackground();
    table->startRound();
    EXPECT_EQ(table->stage(), Stage::arranging);
    EXPECT_EQ(table->round(), 1);
    // Seat 0 had confirmed before the stop, and that is undone too: the deal stays the same, but
    // all four seats have to set again.
    EXPECT_EQ(table->seatsSetList(), (QVariantList{false, false, false, false}));
    EXPECT_EQ(table->hand(), deals[0].hands[0]);
    // These are the restarted round's computer players. They must be in before the confirm below,
    // which expects to reach the showdown directly.
    clock.releaseBackground();
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::inlineWork);
    // Stopped in the showdown: the settled deal stays recorded once and the
    // next one is dealt.
    placeAll(*table, rulesRows(table->game().hands[0]));
    ASSERT_FALSE(table->confirm().has_value());
    ASSERT_EQ(table->stage(), Stage::showdown);
    table->stop();
    table->startRound();
    // A settled deal is not opened again: starting after the stop moves on to round 2. Replaying
    // round 1 would let the same cards count twice in the record.
    EXPECT_EQ(table->round(), 2);
    EXPECT_EQ(table->stage(), Stage::arranging);
    EXPECT_EQ(table->hand(), deals[1].hands[0]);
    EXPECT_EQ(cardGames.record(CardGameKind::thirteen).played, 1);
    table->autoSet(true);
    clock.runDue();
    EXPECT_EQ(table->stage(), Stage::showdown);
    // Round 2 adds one to the record, so the stop in between neither lost the first round nor
    // doubled it.
    EXPECT_EQ(cardGames.record(CardGameKind::thirteen).played, 2);
}

// ---- Special hands ----------------------------------------------------------

TEST_F(ThirteenTable, ASpecialHandIsAnnouncedAndConfirmSetsItByTheSearch) {
    const std::uint64_t seed = seedWhere([](const ThirteenGame& g) { return g.specials[0].has_value(); });
    auto table = make(seed);
    const Thirteen::Special special = *table->game().specials[0];
    table->startRound();
    ASSERT_TRUE(table->banner().has_value());
    EXPECT_EQ(table->banner()->text,
              Thirteen::title(special) + " · " + std::string(Thirteen::chineseTitle(special)));
    EXPECT_EQ(table->banner()->icon, "sparkles");
    EXPECT_EQ(table->banner()->tint, Palette::gold);
    // The person sees their own special hand from the start, while an opponent's stays hidden
    // until the reveal.
    const QVariantMap shown = table->specialsList().value(0).toMap();
    EXPECT_EQ(shown.value(QStringLiteral("raw")).toInt(), Thirteen::specialRaw(special));
    EXPECT_EQ(shown.value(QStringLiteral("title")).toString().toStdString(), Thirteen::title(special));
    clock.runDue();
    EXPECT_TRUE(table->canConfirm());  // with empty rows
    // One card in front makes the rows incomplete. An ordinary hand would be refused here; a
    // special one starts the search, as the thinking flag below shows, and publishes no notice.
    place(*table, Row::front, {table->hand()[0]});
    EXPECT_FALSE(table->confirm().has_value());
    EXPECT_TRUE(table->thinking());
    EXPECT_FALSE(table->notice().has_value());
    clock.runDue();
    EXPECT_FALSE(table->thinking());
    EXPECT_EQ(table->stage(), Stage::showdown);
    // The search's rows replace the single card placed before, so the hand is stored complete with
    // all thirteen cards.
    EXPECT_EQ(table->game().arrangements[0], std::optional<CP::Arrangement>(rulesRows(table->game().hands[0])));

    // Watched, the same hand gets no banner.
    auto watched = make(seed, false, true);
    watched->startRound();
    EXPECT_FALSE(watched->banner().has_value());
}

// ---- Records and progress ---------------------------------------------------

TEST_F(ThirteenTable, EveryFinishedRoundIsRecordedWithItsProgress) {
    auto table = make(121, true, false);  // the autopilot at an unwatched table still plays for the person
    table->startRound();
    CardGameRecord expected;
    std::int64_t xp = 0;
    std::int64_t wins = 0;
    for (int round = 1; round <= 12; ++round) {
        ASSERT_TRUE(runUntil([&] { return table->stage() == Stage::showdown; }));
        const std::int64_t net = table->game().result->net[0];
        expected = expected.adding(net > 0, net);
        // A positive net earns 16 points and anything else 6, so a draw is paid and counted like a
        // loss.
        xp += net > 0 ? 16 : 6;
        wins += net > 0 ? 1 : 0;
        const CardGameRecord record = cardGames.record(CardGameKind::thirteen);
        EXPECT_EQ(record, expected) << round;
        EXPECT_EQ(record.played, round);
        EXPECT_GE(record.bestPoints, 0);
        EXPECT_EQ(progress.xp(), xp + missionXP()) << round;
        // The fixture starts with no progress, so an open mission's count equals the rounds played
        // so far.
        if (const auto played = openMissionCount(MissionKind::playHands)) { EXPECT_EQ(*played, round); }
        if (const auto won = openMissionCount(MissionKind::winHands)) { EXPECT_EQ(*won, wins); }
        // Needed before the next pass: the table is still in the showdown, and waiting for that
        // stage again would return at once and count the same round twice.
        ASSERT_TRUE(runUntil([&] { return table->round() == round + 1; }));
    }
    table->stop();
    // Written through: a fresh store and progress read the same.
    CardGameStore reread(*prefs);
    EXPECT_EQ(reread.record(CardGameKind::thirteen), expected);
    ProgressStore rereadProgress(*prefs, clock, QTimeZone::utc());
    EXPECT_EQ(rereadProgress.xp(), progress.xp());
}

TEST_F(ThirteenTable, AWatchedTableTouchesNoRecordAndNoProgress) {
    // The raw preferences are remembered besides the stores' own view, so a write would show even
    // if the stores still read as empty.
    const QVariant records = prefs->object(QString::fromLatin1(CardGameStore::kKey));
    const QVariant stored = prefs->object(QStringLiteral("zvc.progress.v1"));
    const ProgressData data = progress.data();
    auto table = make(131, false, true);
    table->startRound();
    // Reaching round 4 means that three watched rounds have been settled.
    ASSERT_TRUE(runUntil([&] { return table->round() == 4; }));
    table->stop();
    EXPECT_EQ(cardGames.record(CardGameKind::thirteen), CardGameRecord{});
    EXPECT_TRUE(cardGames.records().empty());
    EXPECT_EQ(prefs->object(QString::fromLatin1(CardGameStore::kKey)), records);
    EXPECT_EQ(prefs->object(QStringLiteral("zvc.progress.v1")), stored);
    EXPECT_EQ(progress.data(), data);
}

// ---- Taking a seat ----------------------------------------------------------

TEST_F(ThirteenTable, TakingASeatDuringTheShowdownDealsAtOnceAndRestartsTheScores) {
    auto table = make(141, false, true);
    // A guarded pointer, because sitIn() gives up the watch object. Qt sets it to null if the
    // object is destroyed, so the later check is made only while the object still exists.
    QPointer<WatchPlay> watch = table->watch();
    table->startRound();
    // Waits for a showdown with some score other than zero, since otherwise the reset to zeros
    // could not be told from scores that had never moved.
    ASSERT_TRUE(runUntil([&] {
        return table->stage() == Stage::showdown &&
               std::any_of(table->scores().begin(), table->scores().end(), [](auto s) { return s != 0; });
    }));
    // Taking the seat has to release this pause, or a task still polling the watch would stay
    // held.
    watch->setPaused(true);
    cues.clear();
    QSignalSpy watchSpy(table.get(), &ThirteenSession::watchChanged);
    table->sitIn();
    if (watch) { EXPECT_FALSE(watch->paused()); }
    EXPECT_EQ(table->watch(), nullptr);
    EXPECT_FALSE(table->watched());
    EXPECT_EQ(watchSpy.count(), 1);
    EXPECT_FALSE(table->autopilot());
    EXPECT_EQ(table->names()[0], "Ann");
    EXPECT_EQ(table->seatIsBot()[0], false);
    EXPECT_EQ(table->scores(), (std::array<std::int64_t, 4>{0, 0, 0, 0}));
    // The settled deal belonged to the watched table, so the person gets a new one straight away
    // and does not wait for the reveal to finish.
    EXPECT_EQ(table->round(), 2);
    EXPECT_EQ(table->stage(), Stage::arranging);
    EXPECT_TRUE(table->clock()->isRunning());
    EXPECT_EQ(countCues(SoundCue::turn, 1.0f), 1);
    // The person plays now: nothing sets for them after a second.
    clock.advance(5);
    EXPECT_FALSE(table->game().arrangements[0].has_value());
    table->sitIn();  // only while watched
    EXPECT_EQ(table->round(), 2);
    // From now on the rounds count.
    table->autoSet(true);
    clock.runDue();
    // The record stands at 1 and not at 2, because the round settled while watching was not the
    // person's.
    EXPECT_EQ(cardGames.record(CardGameKind::thirteen).played, 1);
}

TEST_F(ThirteenTable, TakingASeatWhileArrangingStopsTheAutopilotAndStartsTheClock) {
    auto table = make(142, false, true);
    table->startRound();
    // Half of the autopilot's one second has passed, so its next step is still pending when the
    // seat is taken and has to be cancelled.
    clock.advance(0.5);
    cues.clear();
    table->sitIn();
    EXPECT_TRUE(table->clock()->isRunning());
    // The round goes on with the same deal, so no turn cue sounds, unlike the seat taken in a
    // showdown, where a new round starts.
    EXPECT_EQ(countCues(SoundCue::turn, 1.0f), 0);
    EXPECT_EQ(table->round(), 1);
    clock.advance(10);
    EXPECT_EQ(table->stage(), Stage::arranging);
    EXPECT_FALSE(table->thinking());
    EXPECT_FALSE(table->game().arrangements[0].has_value());
    // Together with the 10 s before, this makes the full 20 s counted from taking the seat, not
    // from the start of the round.
    clock.advance(10 + kTiny);  // the person's clock runs out
    EXPECT_EQ(table->stage(), Stage::showdown);
    EXPECT_EQ(cardGames.record(CardGameKind::thirteen).played, 1);
}

TEST_F(ThirteenTable, TakingASeatDuringTheAutopilotsSearchLetsItSetAndConfirm) {
    auto table = make(143, false, true);
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    table->startRound();
    clock.releaseBackground();
    // The one-second pause ends and the autopilot's search is queued but held, which is the moment
    // the test wants.
    clock.advance(1 + kTiny);
    ASSERT_TRUE(table->thinking());
    table->sitIn();
    // The running search will set and confirm for the person, so there is nothing left for a turn
    // clock to limit.
    EXPECT_FALSE(table->clock()->isRunning());
    EXPECT_EQ(clock.releaseBackground(), 1u);
    EXPECT_EQ(table->stage(), Stage::showdown);
    // Settled after the seat was taken: a round of the person's.
    EXPECT_EQ(cardGames.record(CardGameKind::thirteen).played, 1);
}

// ---- What the table view reads ----------------------------------------------

TEST_F(ThirteenTable, TheViewSeesBoardsAndSpecialsOnlyOnceRevealedAndTheResultOnceSettled) {
    auto table = make(151);
    EXPECT_EQ(table->stageName(), QStringLiteral("arranging"));
    EXPECT_FALSE(table->hasResult());
    EXPECT_TRUE(table->netsList().isEmpty());
    EXPECT_TRUE(table->duelsList().isEmpty());
    // Seats count from 0, so -1 stands for no home run; the value is the same before the
    // settlement and after a round without one.
    EXPECT_EQ(table->homeRunSeat(), -1);
    EXPECT_EQ(table->rowResultsList(), (QVariantList{QVariant(), QVariant(), QVariant()}));
    EXPECT_EQ(table->shotsList(), (QVariantList{0, 0, 0, 0}));
    playToSettlement(*table);
    EXPECT_EQ(table->stageName(), QStringLiteral("showdown"));
    const auto& result = *table->game().result;
    EXPECT_TRUE(table->hasResult());
    EXPECT_EQ(table->netsList().size(), 4);
    EXPECT_EQ(table->netsList().value(0).toInt(), result.net[0]);
    EXPECT_EQ(table->homeRunSeat(), result.homeRun.value_or(-1));
    // The rows of all seats, the person's included, stay hidden right after the settlement
    // although the result is known already; each board appears with its own reveal.
    for (const QVariant& board : table->boardsList()) { EXPECT_FALSE(board.isValid()); }
    clock.advance(0.55 + kTiny);
    const QVariantList boards = table->boardsList();
    EXPECT_TRUE(boards.value(1).isValid());
    EXPECT_FALSE(boards.value(2).isValid());
    EXPECT_EQ(boards.value(1).toMap().value(QStringLiteral("middle")).toList().size(), 5);
    finishReveal(*table);
    EXPECT_EQ(table->revealedList(), (QVariantList{0, 1, 2, 3}));

    // Row results: each row of seat 0 summed over the duels played row by row.
    const QVariantList rowResults = table->rowResultsList();
    const QVariantList duels = table->duelsList();
    ASSERT_EQ(duels.size(), 4);
    for (std::size_t row = 0; row < 3; ++row) {
        // Stays empty when no duel was played row by row, which the view must be able to tell from
        // rows that add up to 0. Rows worth 1, -1 and 2 against the three opponents give 2.
        std::optional<int> sum;
        for (std::size_t seat = 1; seat < 4; ++seat) {
            const auto& duel = result.duels[0][seat];
            if (duel && duel->rows.size() == 3) sum = sum.value_or(0) + duel->rows[row];
        }
        EXPECT_EQ(rowResults.value(static_cast<int>(row)), sum ? QVariant(*sum) : QVariant());
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const QVariantList line = duels.value(static_cast<int>(i)).toList();
        int shots = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const auto& duel = result.duels[i][j];
            const QVariant shown = line.value(static_cast<int>(j));
            EXPECT_EQ(shown.isValid(), duel.has_value());
            if (!duel) continue;
            EXPECT_EQ(shown.toMap().value(QStringLiteral("points")).toInt(), duel->points);
            EXPECT_EQ(shown.toMap().value(QStringLiteral("shot")).toBool(), duel->shot);
            // The shot flag does not say who shot whom; the sign of the points does. Only the seat
            // with positive points is credited.
            if (duel->shot && duel->points > 0) ++shots;
        }
        EXPECT_EQ(table->shotsList().value(static_cast<int>(i)).toInt(), shots);
        const auto& rows = *table->game().arrangements[i];
        // A foul is judged together with the seat's special hand, so both are passed on.
        EXPECT_EQ(table->foulsList().value(static_cast<int>(i)).toBool(),
                  Thirteen::isFoul(rows, table->game().specials[i]));
    }
}

TEST_F(ThirteenTable, AnOpponentsSpecialHandShowsOnlyOnceRevealed) {
    const std::uint64_t seed = seedWhere([](const ThirteenGame& g) { return g.specials[2].has_value(); });
    auto table = make(seed);
    playToSettlement(*table);
    EXPECT_FALSE(table->specialsList().value(2).isValid());
    // Seat 2 is the second to be shown, so the special hand must still be missing from the list at
    // the settlement and appear only here.
    ASSERT_TRUE(runUntil([&] { return table->revealed().count(2) != 0; }));
    EXPECT_EQ(table->specialsList().value(2).toMap().value(QStringLiteral("raw")).toInt(),
              Thirteen::specialRaw(*table->game().specials[2]));
}

// ---- Many rounds --------------------------------------------------------------

TEST_F(ThirteenTable, ManySeededRoundsPlayedByTapsKeepTheCardsTheScoresAndTheRecordsTrue) {
    // The test's own choices come from a separate generator, so changing the script leaves the
    // deals of the table alone, and a failing round can be repeated exactly.
    SeededGenerator script(777);
    CardGameRecord expected;
    std::int64_t xp = 0;
    std::array<std::int64_t, 4> totals{};
    auto table = make(2026);
    for (int round = 1; round <= 24; ++round) {
        SCOPED_TRACE(round);
        // From the second pass on nextRound() has already opened the round, and starting it again
        // has to keep its deal.
        table->startRound();
        if (script.nextBelow(2) == 0) clock.runDue();  // the computer players finish first, or last
        const std::vector<Card> dealt = table->game().hands[0];
        // Whatever has been tapped so far, rows and hand together must be exactly the dealt cards,
        // none lost and none doubled, and the hand itself must stay in hand order.
        auto checkCards = [&] {
            std::vector<Card> all = allCards(table->rows());
            all.insert(all.end(), table->hand().begin(), table->hand().end());
            EXPECT_EQ(sorted(all), sorted(dealt));
            EXPECT_TRUE(std::is_sorted(table->hand().begin(), table->hand().end(), [](const Card& a, const Card& b) {
                return a.rank > b.rank || (a.rank == b.rank && suitRaw(a.suit) < suitRaw(b.suit));
            }));
        };
        // The target: the rules' rows, or any split at all (often a foul).
        CP::Arrangement target;
        if (script.nextBelow(2) == 0) {
            target = rulesRows(dealt);
        } else {
            // Cuts a shuffled hand into 3, 5 and 5 cards without looking at their strength, so
            // fouls and odd rows are played through as well.
            std::vector<Card> shuffled = dealt;
            shuffleSeeded(shuffled, script);
            target.front.assign(shuffled.begin(), shuffled.begin() + 3);
            target.middle.assign(shuffled.begin() + 3, shuffled.begin() + 8);
            target.back.assign(shuffled.begin() + 8, shuffled.end());
        }
        std::vector<Row> order{Row::front, Row::middle, Row::back};
        shuffleSeeded(order, script);
        for (const Row row : order) {
            std::vector<Card> left = target.row(row);
            while (!left.empty()) {
                // Takes one to three cards but no more than are left: with two left the draw is
                // below 2, so n is 1 or 2.
                const std::size_t n = 1 + script.nextBelow(std::min<std::size_t>(3, left.size()));
                std::vector<Card> chunk(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(n));
                // Now and then a stray identifier, a tap on a full row, or a card taken back.
                std::set<std::string> ids = idsOf(chunk);
                // An identifier that matches no card must not hinder the real ones selected along
                // with it.
                if (script.nextBelow(4) == 0) ids.insert("0-0");
                table->setSelected(ids);
                if (script.nextBelow(5) == 0) {
                    for (const Row full : CP::kAllRows) {
                        if (table->rows().row(full).size() == CP::capacity(full)) {
                            // A refused tap leaves the selection as it was, so the tap that
                            // follows can still place the chunk. The row's title already contains
                            // the word row, as in The Middle row is full.
                            EXPECT_EQ(table->tapRow(full),
                                      std::optional<std::string>("The " + CP::title(full) + " is full."));
                        }
                    }
                }
                ASSERT_FALSE(table->tapRow(row).has_value());
                checkCards();
                if (script.nextBelow(6) == 0) {
                    // Takes the last card of the chunk back and places it again, which leaves the
                    // same cards in the row, so the steps that follow can still count on the
                    // target.
                    table->takeBack(chunk.back());
                    checkCards();
                    table->setSelected(idsOf({chunk.back()}));
                    ASSERT_FALSE(table->tapRow(row).has_value());
                }
                left.erase(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(n));
            }
        }
        ASSERT_TRUE(table->hand().empty());
        EXPECT_EQ(table->rowsFoul(), CP::fouls(table->rows()));
        EXPECT_FALSE(table->confirm().has_value());
        // If the computer players were left for last, the round is only waiting after the confirm,
        // and their search has to run first. Otherwise the condition holds at once.
        ASSERT_TRUE(runUntil([&] { return table->stage() == Stage::showdown; }));
        const auto& result = *table->game().result;
        int sum = 0;
        for (std::size_t seat = 0; seat < 4; ++seat) {
            totals[seat] += result.net[seat];
            sum += result.net[seat];
        }
        EXPECT_EQ(sum, 0);
        EXPECT_EQ(table->scores(), totals);
        const std::int64_t net = result.net[0];
        // The expected record is built with the record's own adding() from the settled net, so the
        // check is about the session reporting each round once and with the right net.
        expected = expected.adding(net > 0, net);
        xp += net > 0 ? 16 : 6;
        EXPECT_EQ(cardGames.record(CardGameKind::thirteen), expected);
        EXPECT_EQ(progress.xp(), xp + missionXP());
        finishReveal(*table);
        EXPECT_EQ(table->revealed(), (std::set<int>{0, 1, 2, 3}));
        table->nextRound();
    }
    table->stop();
}

TEST_F(ThirteenTable, ManyWatchedRoundsPlayThemselvesAtTurboSpeed) {
    auto table = make(3030, false, true);
    table->watch()->setSpeed(WatchPlay::Speed::turbo);
    std::array<std::int64_t, 4> totals{};
    int homeRuns = 0;
    // Adds the nets up from the signal, independently of the session's own scores, and counts the
    // home runs that should each bring a banner.
    QObject::connect(table.get(), &ThirteenSession::roundSettled, [&] {
        const auto& result = *table->game().result;
        for (std::size_t seat = 0; seat < 4; ++seat) totals[seat] += result.net[seat];
        if (result.homeRun) ++homeRuns;
    });
    // Watched rounds show no banner but a home run's.
    std::vector<std::string> banners;
    QObject::connect(table.get(), &ThirteenSession::bannerChanged, [&] {
        // The signal also comes when a banner disappears, so an entry is made only while there is
        // one to read.
        if (table->banner()) banners.push_back(table->banner()->text);
    });
    table->startRound();
    // Round 21 opens after twenty settled rounds, and the last of them has had its result shown by
    // then, so its banner is in the list too.
    ASSERT_TRUE(runUntil([&] { return table->round() == 21; }));
    EXPECT_EQ(table->scores(), totals);
    // The expected list repeats one text as often as there were home runs, so a banner too many,
    // one too few or one with another text all make it fail.
    EXPECT_EQ(banners, std::vector<std::string>(static_cast<std::size_t>(homeRuns), "Home run!"));
    EXPECT_EQ(cardGames.record(CardGameKind::thirteen), CardGameRecord{});
    table->stop();
}

}  // namespace
}  // namespace zv::testing
