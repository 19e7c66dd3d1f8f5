// A Pineapple table on the manual clock: the person's placements and every
// notice they can meet, the forced placements, hints and Auto (also for a
// seat in Fantasyland), the turn clock, the computer seats' pace at every
// speed, the watched table with its pause, its next hands and taking a seat,
// the records and progress, and the same seed dealing the same hands.
#include "core/CardGames.h"
#include "core/Missions.h"
#include "core/Palette.h"
#include "core/SeededGenerator.h"
#include "games/chinesepoker/OFC.h"
#include "games/chinesepoker/PineappleBot.h"
#include "games/chinesepoker/session/PineappleSession.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/base/Text.h"
#include "stores/CardGameStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: the test sources of this folder are built as one.
namespace zv::pineapplesessiontest {
namespace {

using Row = CP::Row;
using Speed = SettingsStore::Speed;

// A margin in seconds on either side of a deadline: the tests look just before and just after it
// instead of at the exact floating-point time. It has to stay well below the shortest pause
// measured, 0.1925 / 4, or about 0.048 s.
constexpr double kTiny = 1e-4;

// An unreadable code fails the test but still returns a default card, so the helper can be used
// inside expressions, where an ASSERT could not return.
Card card(std::string_view code) {
    const std::optional<Card> parsed = Card::parse(code);
    EXPECT_TRUE(parsed.has_value()) << code;
    return parsed.value_or(Card{});
}

std::vector<Card> cards(std::string_view codes) { return Card::parseList(codes); }

// One street of seat 0 as the person plays it: the cards to place, in
// order, and the card to throw away (before the placements when asked).
struct Street {
    // Kept in the order in which the person taps the cards; dealt() reuses this order for the
    // pack.
    std::vector<std::pair<std::string, Row>> placements;
    std::string discard;
    bool discardFirst = false;

    // Gives the cards in the order seat 0 draws them: the placements, then the card to throw away.
    // That holds for discardFirst too, as the flag changes the order of play and not the deal. The
    // first street has no discard, so it has five cards where later ones have three.
    std::vector<Card> dealt() const {
        std::vector<Card> out;
        for (const auto& [code, row] : placements) out.push_back(card(code));
        if (!discard.empty()) out.push_back(card(discard));
        return out;
    }
};

// A pack stacked for a first hand with the button on seat 2 and nobody in
// Fantasyland: seat 0 draws its streets' cards, seats 1 and 2 draw the other
// cards in a fixed shuffled order.
std::vector<Card> stackedHand(const std::vector<Street>& streets) {
    // The whole hand of seat 0 is collected first, so that none of its later cards can be dealt to
    // another seat.
    std::vector<Card> mine;
    for (const Street& street : streets) {
        for (const Card& c : street.dealt()) mine.push_back(c);
    }
    std::vector<Card> rest;
    for (const Card& c : Card::standardDeck()) {
        if (std::find(mine.begin(), mine.end(), c) == mine.end()) rest.push_back(c);
    }
    // The fixed seed gives the other two seats the same cards in each run, so a scripted hand can
    // be repeated exactly.
    SeededGenerator order(5);
    shuffleSeeded(rest, order);
    std::vector<Card> draws;
    std::size_t next = 0;
    // Each street deals seat 0's cards and then as many to seats 1 and 2. A seat gets 5 + 4 × 3 =
    // 17 cards in a hand, so the three use 51 of 52, and the one left goes in below. If a street
    // had another number of cards than the game deals, the following draws would shift to the
    // wrong seats.
    for (const Street& street : streets) {
        const std::vector<Card> dealt = street.dealt();
        draws.insert(draws.end(), dealt.begin(), dealt.end());
        for (int seat = 1; seat <= 2; ++seat) {
            for (std::size_t k = 0; k < dealt.size() && next < rest.size(); ++k) draws.push_back(rest[next++]);
        }
    }
    while (next < rest.size()) draws.push_back(rest[next++]);
    return std::vector<Card>(draws.rbegin(), draws.rend());  // drawn from the end
}

// A pack whose first fourteen draws go to seat 0 (in Fantasyland).
std::vector<Card> stackedFantasyland(const std::vector<Card>& fourteen) {
    // The fourteen cards are drawn first, in the given order, and the rest of the pack follows in
    // its standard order. Reversing the list puts the first draw at the end, where the deck is
    // drawn from.
    std::vector<Card> draws = fourteen;
    for (const Card& c : Card::standardDeck()) {
        if (std::find(fourteen.begin(), fourteen.end(), c) == fourteen.end()) draws.push_back(c);
    }
    return std::vector<Card>(draws.rbegin(), draws.rend());
}

// Seat 0 reaches Fantasyland on a board in order: queens in front, kings in
// the middle, three aces at the back.
const std::vector<Street> kFantasylandHand{
    {{{"Qs", Row::front}, {"Qh", Row::front}, {"Kc", Row::middle}, {"Kd", Row::middle}, {"As", Row::back}}, ""},
    {{{"2c", Row::front}, {"Ad", Row::back}}, "9h"},
    {{{"3c", Row::middle}, {"Ac", Row::back}}, "9d"},
    {{{"4d", Row::middle}, {"7s", Row::back}}, "9c"},
    {{{"5h", Row::middle}, {"8s", Row::back}}, "9s"},
};

// Seat 0 fouls: three aces in front over a middle and back of high cards.
// From the fourth street on only the back row has room.
const std::vector<Street> kFoulHand{
    {{{"As", Row::front}, {"Ah", Row::front}, {"Ad", Row::front}, {"2c", Row::middle}, {"3d", Row::middle}}, ""},
    {{{"4h", Row::middle}, {"7c", Row::back}}, "9h"},
    {{{"6s", Row::middle}, {"8d", Row::back}}, "9d"},
    {{{"8c", Row::middle}, {"Jc", Row::back}}, "9c"},
    {{{"Qd", Row::back}, {"Kh", Row::back}}, "9s"},
};

// One card more than the thirteen places of a board, so a turn in Fantasyland places thirteen and
// throws one away.
const std::vector<Card> kFourteen = cards("Ah Ad Ac Kh Kd Ks Qh Jh Th 9h 8c 7d 3s 2c");

struct PineappleTable : ::testing::Test {
    // The order of the members matters: the stores take *prefs and progress takes the clock, so
    // both are built before them and outlive them.
    ManualScheduler clock;
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    SettingsStore settings{*prefs};
    CardGameStore cardGames{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    SeededGenerator system{20260101};
    // Records the cues with their volume, because the volume tells who placed cards: 0.6 for a
    // card the person taps, 0.5 for a card of a computer seat, 1.0 for a whole turn placed at
    // once.
    std::vector<std::pair<SoundCue, float>> cues;
    int haptics = 0;
    std::vector<std::vector<Card>> decks;  // the packs of the first hands, in order
    std::size_t decksUsed = 0;

    PineappleTable() {
        // Sets what many tests count on without saying so: the normal speed with a factor of 1, a
        // turn clock of 30 seconds, haptics switched on, and the name that seat 0 shows. Tests
        // that need something else change the setting before they create the table.
        Scheduler::setShared(&clock);
        settings.setSpeedValue(Speed::normal);
        settings.setSoloClock(30);
        settings.setHapticsOn(true);
        settings.setPlayerName(QStringLiteral("Ann"));
    }
    ~PineappleTable() override { Scheduler::setShared(nullptr); }

    // The lambdas capture the fixture and the pointers aim at its members, so a table may not
    // outlive the fixture. The tests keep their tables in local variables, which go first.
    PineappleServices services() {
        PineappleServices s;
        s.settings = &settings;
        s.cardGames = &cardGames;
        s.progress = &progress;
        s.scheduler = &clock;
        s.random = [this] { return system.next(); };
        s.sound = [this](SoundCue cue, float volume) { cues.emplace_back(cue, volume); };
        s.haptic = [this] { ++haptics; };
        // Called once for a hand: the first hand takes decks[0], the second decks[1]. Past the end
        // it returns an empty pack, and the table then plays the one its own generator shuffled,
        // so a test need only stack the hands it scripts.
        s.deck = [this] {
            const std::size_t index = decksUsed++;
            return index < decks.size() ? decks[index] : std::vector<Card>{};
        };
        return s;
    }

    // Creates a table without starting it. The first hand is dealt at once, but no cue, clock or
    // computer turn begins until advance() is called, which leaves a test time to connect signals
    // or set the watch speed.
    std::unique_ptr<PineappleSession> table(std::uint64_t seed = 7, bool autopilot = false, bool watching = false) {
        PineappleOptions options;
        options.seed = seed;
        options.autopilot = autopilot;
        options.watching = watching;
        return std::make_unique<PineappleSession>(options, services());
    }

    // Moves to an absolute time. A moment already passed gives a step of 0 instead of a negative
    // one.
    void advanceTo(double at) { clock.advance(std::max(0.0, at - clock.now())); }

    template <class Done>
    bool runUntil(Done&& done, int limit = 200000) {
        // Runs scheduled events one at a time and tests the condition before each, so it stops at
        // the first moment the condition holds. It ends with false when nothing is scheduled any
        // more or the limit is reached, so a table that stalls fails a test instead of hanging it.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (!clock.runNext()) return done();
        }
        return done();
    }

    // A hand that ends also stops the wait, and the result is then true as well. A caller that
    // needs the turn itself must check settled(), as playHand does.
    bool untilPersonTurn(PineappleSession& t) {
        return runUntil([&] { return t.isHumanTurn() || t.settled(); });
    }

    // The result -1 keeps a kind that is missing today apart from one that is present with a count
    // of 0, so callers can skip their check.
    std::int64_t missionCount(MissionKind kind) const {
        for (const auto& [pick, entry] : progress.todaysMissions())
            if (pick.kind == kind) return entry.count;
        return -1;  // not among today's missions
    }
    // A finished mission adds its reward to the same XP total as the hands. Which missions today
    // has is not set by the tests, so the expected XP includes this sum.
    std::int64_t missionXP() const {
        std::int64_t sum = 0;
        for (const auto& [pick, entry] : progress.todaysMissions())
            if (entry.done) sum += pick.reward;
        return sum;
    }
    // Both cue and volume must match exactly, so a cue played at another volume is not counted.
    std::size_t cueCount(SoundCue cue, float volume) const {
        return static_cast<std::size_t>(std::count(cues.begin(), cues.end(), std::make_pair(cue, volume)));
    }

    // Plays one street for seat 0 as scripted; every step is accepted.
    static void playStreet(PineappleSession& t, const Street& street) {
        // Runs the street through the calls a view would make. It ends with finishTurn, so on
        // return the turn has passed to the next seat, or the hand may be over.
        ASSERT_TRUE(t.isHumanTurn());
        if (street.discardFirst && !street.discard.empty()) {
            EXPECT_EQ(t.throwAway(card(street.discard)), std::nullopt);
        }
        for (const auto& [code, row] : street.placements) {
            // A forced placement may have put the card already.
            const auto& pending = t.game().seats[0].pending;
            if (std::find(pending.begin(), pending.end(), card(code)) == pending.end()) continue;
            EXPECT_EQ(t.tapRow(card(code), row), std::nullopt) << code;
        }
        if (!street.discardFirst && !street.discard.empty()) {
            EXPECT_EQ(t.throwAway(card(street.discard)), std::nullopt);
        }
        // The notice is printed on failure because it usually names the reason the turn cannot
        // end: a card unplaced or not yet thrown away.
        ASSERT_TRUE(t.canFinish()) << t.noticeText().toStdString();
        t.finishTurn();
    }

    // Plays a whole scripted hand for seat 0 and runs it to its settlement.
    void playHand(PineappleSession& t, const std::vector<Street>& streets) {
        // Other seats play between the streets, so the loop first runs the clock until seat 0 is
        // on turn. Settling before the script is used up is a failure, which the second ASSERT
        // catches.
        for (const Street& street : streets) {
            ASSERT_TRUE(untilPersonTurn(t));
            ASSERT_FALSE(t.settled());
            playStreet(t, street);
        }
        ASSERT_TRUE(runUntil([&] { return t.settled(); }));
    }

    // A table whose seat 0 earned Fantasyland in hand 1 and now plays hand 2
    // there with kFourteen.
    std::unique_ptr<PineappleSession> inFantasyland() {
        // Two packs for two hands: the first earns Fantasyland, the second gives seat 0 the
        // fourteen known cards. The checks here are EXPECT, since an ASSERT cannot be used in a
        // function that returns a value. Without the autopilot the second hand does not start by
        // itself, hence nextHand().
        decks = {stackedHand(kFantasylandHand), stackedFantasyland(kFourteen)};
        auto t = table(3);
        t->advance();
        playHand(*t, kFantasylandHand);
        EXPECT_TRUE(t->fantasyNext()[0]);
        t->nextHand();
        return t;
    }
};

// The seed of a placement search at a table created with `seed`: the
// generator shuffles a pack for every hand and gives one value to each
// search as it starts. `searches` holds, hand by hand, how many searches
// started in it before the one asked for (the last entry is its own hand).
std::uint64_t searchSeed(std::uint64_t seed, const std::vector<int>& searches) {
    // Replays the draws the table has made from its generator. For {10, 0}: shuffle a pack, draw
    // ten search seeds, shuffle the second hand's pack, then draw the seed asked for. The shuffle
    // counts even in a hand with a stacked pack, as the table still takes it from the generator.
    SeededGenerator rng(seed);
    std::uint64_t value = 0;
    for (int before : searches) {
        std::vector<Card> pack = Card::standardDeck();
        shuffleSeeded(pack, rng);
        for (int i = 0; i < before; ++i) rng.nextBelow(std::numeric_limits<std::uint64_t>::max());
    }
    // The draw lies between 0 and the maximum less 1, so adding 1 cannot overflow and the seed is
    // not 0. Bound and offset must match the table's own, or the expected search takes another
    // course.
    value = 1 + rng.nextBelow(std::numeric_limits<std::uint64_t>::max());
    return value;
}

// Builds the notice expected for a decision, placements in the order the search returned them and
// joined by commas. With a discard the longer sentence is used, without one the shorter, so a
// wrong choice of sentence fails the comparison as well.
std::string suggestion(const PineappleDecision& decision) {
    std::string list;
    for (const auto& placement : decision.placements) {
        if (!list.empty()) list += ", ";
        list += placement.card.label() + " \u2192 " + CP::title(placement.row);
    }
    if (decision.discard) return fillIn(tr("Suggestion: %1; throw away %2."), {list, decision.discard->label()});
    return fillIn(tr("Suggestion: %1."), {list});
}

std::size_t boardCards(const PineappleSession& t, std::size_t seat) { return t.game().seats[seat].rows.cardCount(); }

// ---- Creation ---------------------------------------------------------------

TEST_F(PineappleTable, CreationDealsTheFirstHandToThePersonAndStartsNothing) {
    // With the button on seat 2 the turn goes to (2 + 1) % 3 = 0, the person. Seat 0 alone has
    // cards so far, which leaves 52 - 5 = 47 in the deck; the other seats draw when their turn
    // comes.
    auto t = table(11);
    EXPECT_EQ(t->hand(), 1);
    EXPECT_EQ(t->button(), 2);
    EXPECT_EQ(t->game().button, 2);
    ASSERT_EQ(t->game().turn, std::optional<std::int64_t>(0));
    EXPECT_EQ(t->game().seats[0].pending.size(), 5u);
    EXPECT_TRUE(t->game().seats[1].pending.empty());
    EXPECT_TRUE(t->game().seats[2].pending.empty());
    EXPECT_EQ(t->game().deck.cards.size(), 47u);
    EXPECT_EQ(t->scores(), (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(t->fantasyNext(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(t->settled());
    EXPECT_FALSE(t->thinking());
    EXPECT_FALSE(t->autopilot());
    EXPECT_EQ(t->watch(), nullptr);
    EXPECT_TRUE(t->isHumanTurn());
    EXPECT_TRUE(cues.empty());
    EXPECT_FALSE(t->clock()->isRunning());
    // The deal is the standard pack shuffled by the seeded generator.
    SeededGenerator rng(11);
    // Repeats the deal outside the table: the same seed, the same shuffle, three seats, the button
    // on 2 and nobody in Fantasyland. Equal cards in hand and deck show that nothing else was
    // drawn from the generator before the shuffle.
    Deck pack{Card::standardDeck()};
    shuffleSeeded(pack.cards, rng);
    const auto expected = PineappleGame::deal(3, 2, {}, pack);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(t->game().seats[0].pending, expected->seats[0].pending);
    EXPECT_EQ(t->game().deck.cards, expected->deck.cards);

    const auto& names = t->seatNames();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "Ann");
    const auto& pool = CardTableSession::botNamePool();
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_NE(std::find(pool.begin(), pool.end(), names[i]), pool.end()) << names[i];
    }
    EXPECT_NE(names[1], names[2]);
}

TEST_F(PineappleTable, AWatchedTableSeatsThreeComputerPlayersUnderTheAutopilot) {
    // Watching switches the autopilot on although the option itself is false. Seat 0 is on turn as
    // at any new table, yet it is no human turn, and its name comes from the computer players'
    // pool too.
    auto t = table(11, false, true);
    ASSERT_NE(t->watch(), nullptr);
    EXPECT_TRUE(t->autopilot());
    EXPECT_TRUE(t->isWatchedTable());
    EXPECT_FALSE(t->isHumanTurn());
    const auto& pool = CardTableSession::botNamePool();
    for (const auto& name : t->seatNames()) {
        EXPECT_NE(std::find(pool.begin(), pool.end(), name), pool.end()) << name;
    }
}

// ---- The person's placements and notices --------------------------------------

TEST_F(PineappleTable, TheFirstStreetPlacesCardByCardAndNothingIsThrownAway) {
    decks = {stackedHand(kFantasylandHand)};
    auto t = table();
    t->advance();
    // advance() starts the person's turn, which is what sounds the turn cue and sets the clock
    // running.
    EXPECT_EQ(cueCount(SoundCue::turn, 1.0f), 1u);
    EXPECT_TRUE(t->clock()->isRunning());
    EXPECT_EQ(t->notice(), std::nullopt);  // no forced placement on empty rows

    // Nothing selected.
    EXPECT_EQ(t->tapRow(std::nullopt, Row::front), tr("Tap a card first, then a row."));
    EXPECT_EQ(t->notice(), tr("Tap a card first, then a row."));
    EXPECT_EQ(t->throwAway(std::nullopt), tr("Tap the card to throw away."));
    EXPECT_EQ(haptics, 0);
    // Nothing is owed on the first street.
    EXPECT_EQ(t->throwAway(card("Qs")), tr("Nothing is thrown away this turn."));
    EXPECT_EQ(haptics, 1);
    EXPECT_EQ(t->game().seats[0].pending.size(), 5u);

    // The selected card goes where the person taps.
    t->setSelected(card("Qs"));
    // Passing no card means the selected one. A placement that succeeds clears both the selection
    // and the old notice.
    EXPECT_EQ(t->tapRow(std::nullopt, Row::front), std::nullopt);
    EXPECT_EQ(t->selected(), std::nullopt);
    EXPECT_EQ(t->notice(), std::nullopt);
    EXPECT_EQ(t->game().seats[0].rows.front, cards("Qs"));
    EXPECT_EQ(cueCount(SoundCue::deal, 0.6f), 1u);
    // A card that is not pending changes nothing.
    EXPECT_EQ(t->tapRow(card("Qs"), Row::middle), std::nullopt);
    EXPECT_EQ(t->tapRow(card("2h"), Row::middle), std::nullopt);
    EXPECT_EQ(t->game().seats[0].rows.cardCount(), 1u);
    // A full row.
    t->tapRow(card("Qh"), Row::front);
    t->tapRow(card("Kc"), Row::front);
    EXPECT_EQ(t->tapRow(card("Kd"), Row::front), fillIn(tr("The %1 is full."), {tr("Front row")}));
    EXPECT_EQ(haptics, 2);
    // Done with cards pending keeps the turn.
    t->finishTurn();
    EXPECT_EQ(t->notice(), tr("Place every card (and throw one away) first."));
    EXPECT_TRUE(t->isHumanTurn());
    t->tapRow(card("Kd"), Row::middle);
    t->tapRow(card("As"), Row::back);
    EXPECT_TRUE(t->canFinish());
    t->finishTurn();
    EXPECT_EQ(cueCount(SoundCue::check, 1.0f), 1u);
    EXPECT_EQ(t->notice(), std::nullopt);
    EXPECT_FALSE(t->clock()->isRunning());
    // The turn is handed on inside finishTurn itself, without the clock moving.
    EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(1));
    EXPECT_FALSE(t->isHumanTurn());
}

TEST_F(PineappleTable, ALaterStreetSelectsTheLastCardToThrowAwayAndChecksTheRowFirst) {
    decks = {stackedHand(kFantasylandHand)};
    auto t = table();
    t->advance();
    playStreet(*t, kFantasylandHand[0]);
    ASSERT_TRUE(untilPersonTurn(*t));
    // From the second street on three cards come for two places, so one is owed as a discard. The
    // first street owes none.
    ASSERT_EQ(t->game().seats[0].discardsDue, 1);
    const int before = haptics;
    // With two of three cards placed, the one left can only be the discard. The table selects it
    // and says so, but leaves the throwing to the person.
    t->tapRow(card("2c"), Row::front);
    EXPECT_EQ(t->notice(), std::nullopt);
    t->tapRow(card("Ad"), Row::back);
    EXPECT_EQ(t->selected(), card("9h"));
    EXPECT_EQ(t->notice(), tr("The last card is the one to throw away."));
    EXPECT_EQ(t->game().seats[0].pending, cards("9h"));  // only selected, not thrown
    // The full front row is named before the card to throw away.
    EXPECT_EQ(t->tapRow(std::nullopt, Row::front), fillIn(tr("The %1 is full."), {tr("Front row")}));
    // The tap stands for the selected 9h. The middle has room, so the row is no obstacle, but
    // placing the last card would leave nothing to throw away. In the front row the same tap was
    // stopped earlier, by the full row.
    EXPECT_EQ(t->tapRow(std::nullopt, Row::middle), tr("Throw one card away."));
    EXPECT_EQ(haptics, before + 2);
    // Taking back a placed card leaves the notice and the pick alone.
    t->takeBack(card("Ad"));
    // A card taken back joins the end of the pending cards, behind 9h, and does not return to the
    // place it was dealt in.
    EXPECT_EQ(t->game().seats[0].pending, cards("9h Ad"));
    EXPECT_EQ(t->selected(), card("9h"));
    EXPECT_EQ(t->notice(), tr("Throw one card away."));
    // A card placed in an earlier turn stays.
    t->takeBack(card("Qs"));
    EXPECT_EQ(t->game().seats[0].rows.front, cards("Qs Qh 2c"));
    t->tapRow(card("Ad"), Row::back);
    // An empty string is the view's form of "no objection". The earlier selection of 9h is still
    // in force, so no card need be named.
    EXPECT_EQ(t->throwAwaySelected(), QString());
    EXPECT_EQ(cueCount(SoundCue::fold, 1.0f), 1u);
    EXPECT_EQ(t->selected(), std::nullopt);
    EXPECT_EQ(t->notice(), std::nullopt);
    // The single discard of the street is spent, so a second throw is refused just as on the first
    // street.
    EXPECT_EQ(t->throwAway(card("Ad")), tr("Nothing is thrown away this turn."));
    EXPECT_TRUE(t->canFinish());
}

TEST_F(PineappleTable, OnlyOneRowWithRoomTakesTheRestAfterAPlacementOrATakeBackButNotAfterADiscard) {
    decks = {stackedHand(kFoulHand)};
    auto t = table();
    t->advance();
    // After four streets the front holds 3 cards, the middle 5 and the back 3. The fifth street
    // then has room in the back row alone, the state in which cards are placed for the person.
    for (std::size_t s = 0; s < 4; ++s) {
        ASSERT_TRUE(untilPersonTurn(*t));
        playStreet(*t, kFoulHand[s]);
    }
    ASSERT_TRUE(untilPersonTurn(*t));
    // Front and middle are full; the back row has two places for three cards.
    EXPECT_EQ(t->notice(), std::nullopt);
    // Three cards face two places, and which one to throw away is still the person's choice, so
    // nothing is placed at the start of the turn.
    EXPECT_EQ(t->game().seats[0].pending.size(), 3u);
    EXPECT_EQ(t->throwAway(card("9s")), std::nullopt);
    EXPECT_EQ(t->game().seats[0].pending, cards("Qd Kh"));  // a discard forces nothing
    EXPECT_EQ(t->notice(), std::nullopt);
    const std::size_t deals = cueCount(SoundCue::deal, 0.6f);
    // Placing the queen leaves one card and one place, and the king follows by itself. Both sound
    // like a card the person put down, hence two more deal cues at the same volume.
    EXPECT_EQ(t->tapRow(card("Qd"), Row::back), std::nullopt);
    const std::string forced = fillIn(tr("Only the %1 has room: placed for you."), {tr("Back row")});
    EXPECT_EQ(t->notice(), forced);
    EXPECT_TRUE(t->game().seats[0].pending.empty());
    EXPECT_EQ(t->game().seats[0].rows.back, cards("7c 8d Jc Qd Kh"));
    EXPECT_EQ(cueCount(SoundCue::deal, 0.6f), deals + 2);
    // The notice is cleared first, so finding the same text afterwards proves that it was set
    // anew. The king taken back has nowhere else to go and returns to the back row at once.
    t->setNoticeText(QString());
    t->takeBack(card("Kh"));
    EXPECT_EQ(t->notice(), forced);
    EXPECT_EQ(t->game().seats[0].rows.back, cards("7c 8d Jc Qd Kh"));
    EXPECT_TRUE(t->canFinish());
}

TEST_F(PineappleTable, OperationsOutsideThePersonsTurnDoNothingButDoneStillSaysWhy) {
    decks = {stackedHand(kFantasylandHand)};
    auto t = table();
    t->advance();
    playStreet(*t, kFantasylandHand[0]);
    ASSERT_EQ(t->game().turn, std::optional<std::int64_t>(1));
    // A copy, not a reference: the later comparison needs seat 0 as it stood before the calls.
    const auto before = t->game();
    EXPECT_EQ(t->tapRow(card("2c"), Row::front), std::nullopt);
    EXPECT_EQ(t->throwAway(std::nullopt), std::nullopt);
    t->takeBack(card("Qs"));
    t->hint();
    t->autoTurn();
    // Neither hint nor Auto may start a search outside the person's turn, or its result would land
    // in another seat's turn.
    EXPECT_FALSE(t->thinking());
    EXPECT_EQ(t->notice(), std::nullopt);
    EXPECT_EQ(t->game().seats[0], before.seats[0]);
    // Here finishTurn does answer, with the same notice as for an incomplete turn, although seat 0
    // has no cards pending.
    t->finishTurn();
    EXPECT_EQ(t->notice(), tr("Place every card (and throw one away) first."));
    // The tray's taps too.
    t->tapPending(12, 3);
    EXPECT_EQ(t->selected(), std::nullopt);
}

TEST_F(PineappleTable, TheTrayPicksAPendingCardAndASecondTapPutsItDown) {
    decks = {stackedHand(kFantasylandHand)};
    auto t = table();
    t->advance();
    // The view sends rank and suit as numbers. A tap on another pending card moves the selection
    // to it, a tap on the selected card clears it, and a card that is not pending changes nothing.
    t->tapPending(12, 3);  // Q♠
    EXPECT_EQ(t->selected(), card("Qs"));
    EXPECT_EQ(t->selectedId(), card("Qs").id());
    t->tapPending(13, 0);  // K♣
    EXPECT_EQ(t->selected(), card("Kc"));
    t->tapPending(13, 0);
    EXPECT_EQ(t->selected(), std::nullopt);
    t->tapPending(2, 1);  // not pending
    EXPECT_EQ(t->selected(), std::nullopt);
    t->setSelectedMap(QVariantMap{{QStringLiteral("rank"), 14}, {QStringLiteral("suit"), 3}});
    EXPECT_EQ(t->selected(), card("As"));
    // Rank 99 names no card, and the call leaves the previous selection in place instead of
    // clearing it. The row tap after it relies on this: it puts the ace in the back row.
    t->setSelectedMap(QVariantMap{{QStringLiteral("rank"), 99}, {QStringLiteral("suit"), 3}});
    EXPECT_EQ(t->selected(), card("As"));
    EXPECT_EQ(t->tapRowAt(2), QString());
    EXPECT_EQ(t->game().seats[0].rows.back, cards("As"));
    // Rows are numbered 0 for the front to 2 for the back. A number beyond them gives an empty
    // answer, while a real row without a selection gives the usual notice.
    EXPECT_EQ(t->tapRowAt(7), QString());  // no such row
    EXPECT_EQ(t->tapRowAt(0), QString::fromStdString(tr("Tap a card first, then a row.")));
    t->takeBackCard(14, 3);
    EXPECT_EQ(t->game().seats[0].pending.back(), card("As"));
}

TEST_F(PineappleTable, HapticsStayStillWhenTheSettingIsOff) {
    // Set before the table exists. The refusal keeps its message and loses just the haptic.
    settings.setHapticsOn(false);
    auto t = table();
    t->advance();
    EXPECT_EQ(t->throwAway(t->game().seats[0].pending.front()), tr("Nothing is thrown away this turn."));
    EXPECT_EQ(haptics, 0);
}

// ---- Hints and Auto ---------------------------------------------------------------

TEST_F(PineappleTable, AHintSuggestsTheSearchsPlacementsAndPlacesNothing) {
    auto t = table(21);
    t->advance();
    // The game is copied before the hint, as the search must be repeated on the same position to
    // give the same answer.
    const PineappleGame copy = t->game();
    t->hint();
    EXPECT_TRUE(t->thinking());
    clock.runDue();
    EXPECT_FALSE(t->thinking());
    // The first search in the first hand, so no earlier search seeds are skipped, only the
    // shuffle. Running the bot with this seed gives the decision the table should have reached.
    SeededGenerator generator(searchSeed(21, {0}));
    const PineappleDecision decision = pineappleBotPlacement(copy, 0, generator);
    ASSERT_EQ(decision.placements.size(), 5u);
    EXPECT_EQ(t->notice(), suggestion(decision));
    EXPECT_EQ(t->game().seats[0], copy.seats[0]);
    // Guards against a notice that matches but holds no placement: the arrow stands between a card
    // and its row.
    EXPECT_NE(t->noticeText().indexOf(QStringLiteral(" \u2192 ")), -1);
}

TEST_F(PineappleTable, ALaterStreetsHintNamesTheCardToThrowAway) {
    decks = {stackedHand(kFantasylandHand)};
    auto t = table(21);
    t->advance();
    playStreet(*t, kFantasylandHand[0]);
    ASSERT_TRUE(untilPersonTurn(*t));
    // Two computer turns drew their seeds before this hint.
    const PineappleGame copy = t->game();
    t->hint();
    clock.runDue();
    // Seats 1 and 2 each took one seed for their first turns, so this search is the third of the
    // hand and two draws are skipped.
    SeededGenerator generator(searchSeed(21, {2}));
    const PineappleDecision decision = pineappleBotPlacement(copy, 0, generator);
    // Three cards are dealt on this street, and the decision must account for them all: two placed
    // and one thrown away.
    ASSERT_EQ(decision.placements.size(), 2u);
    ASSERT_TRUE(decision.discard.has_value());
    EXPECT_EQ(t->notice(), suggestion(decision));
}

TEST_F(PineappleTable, OneHintAtATimeAndAStaleOneIsDropped) {
    // In held mode a search waits until the test releases it, which opens a gap between its start
    // and its result. The count of held jobs shows how many searches were started.
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    auto t = table();
    t->advance();
    t->hint();
    t->hint();
    EXPECT_EQ(clock.heldBackgroundCount(), 1u);
    t->autoTurn();  // Auto waits for the search as well
    EXPECT_EQ(clock.heldBackgroundCount(), 1u);
    const Card first = t->game().seats[0].pending.front();
    // The placement makes the running search out of date. When it lands, its suggestion must not
    // appear, but `thinking` has to be cleared all the same, or no further hint could start.
    t->tapRow(first, Row::back);
    EXPECT_EQ(clock.releaseBackground(), 1u);
    EXPECT_FALSE(t->thinking());
    EXPECT_EQ(t->notice(), std::nullopt);
    EXPECT_EQ(t->game().seats[0].rows.back, std::vector<Card>{first});
}

// The person fills the front row while Auto searches: the search's own front
// card no longer fits, the turn does not end and starts again.
TEST_F(PineappleTable, AnAutomaticPlacementTheGameRefusesKeepsThePersonsTurn) {
    // The case needs a search that puts at least one card in front, which depends on the deal. The
    // loop tries up to a hundred seeds, works out the decision beforehand and skips those without
    // such a card.
    for (std::uint64_t seed = 100; seed < 200; ++seed) {
        auto t = table(seed);
        t->advance();
        const PineappleGame copy = t->game();
        SeededGenerator generator(searchSeed(seed, {0}));
        const PineappleDecision decision = pineappleBotPlacement(copy, 0, generator);
        std::vector<Card> front;
        std::vector<Card> others;
        for (const auto& p : decision.placements) (p.row == Row::front ? front : others).push_back(p.card);
        if (front.empty()) continue;
        // The other cards the search sets in front come first, so they are the person's.
        std::vector<Card> mine(front.begin() + 1, front.end());
        mine.insert(mine.end(), others.begin(), others.end());
        clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
        t->autoTurn();
        for (std::size_t i = 0; i < 3; ++i) t->tapRow(mine[i], Row::front);
        // Drops the cues of the start and the taps, so the comparison below sees only what the
        // landing search causes.
        cues.clear();
        ASSERT_EQ(clock.releaseBackground(), 1u);
        EXPECT_EQ(t->notice(), tr("Place every card (and throw one away) first."));
        EXPECT_TRUE(t->isHumanTurn());
        EXPECT_FALSE(t->thinking());
        // The card meant for the full front row is the only one left; the fifth card was placed as
        // the search decided. The turn then starts again, with its cue and a running clock, so the
        // person can finish it.
        EXPECT_EQ(t->game().seats[0].pending, std::vector<Card>{front.front()});
        EXPECT_TRUE(t->clock()->isRunning());
        EXPECT_EQ(cues, (std::vector<std::pair<SoundCue, float>>{{SoundCue::turn, 1.0f}}));
        return;
    }
    FAIL() << "no search set a card in front";
}

TEST_F(PineappleTable, AutoTakesBackThisTurnsCardsAndPlacesTheWholeTurnAtOnce) {
    auto t = table(31);
    t->advance();
    const PineappleGame dealt = t->game();
    const auto pending = dealt.seats[0].pending;
    t->tapRow(pending[0], Row::back);
    t->tapRow(pending[1], Row::back);
    t->setSelected(pending[2]);
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    t->autoTurn();
    EXPECT_TRUE(t->thinking());
    EXPECT_EQ(t->selected(), std::nullopt);
    // The cards go back as soon as Auto is pressed, not when the search ends, so the search starts
    // from the full five cards. The selection is dropped with them.
    EXPECT_TRUE(t->game().seats[0].placedThisTurn.empty());
    EXPECT_EQ(t->game().seats[0].pending.size(), 5u);
    t->autoTurn();  // one search at a time
    EXPECT_EQ(clock.heldBackgroundCount(), 1u);
    // Copied after the cards were taken back: this is the position the search works on, with the
    // pending cards in their new order.
    const PineappleGame copy = t->game();
    clock.releaseBackground();
    EXPECT_FALSE(t->thinking());
    SeededGenerator generator(searchSeed(31, {0}));
    const PineappleDecision decision = pineappleBotPlacement(copy, 0, generator);
    // The rows are compared in the order in which the decision lists its cards, so both the choice
    // of row and the order of placing must agree.
    CP::Arrangement expected;
    for (const auto& p : decision.placements) expected.row(p.row).push_back(p.card);
    EXPECT_EQ(t->game().seats[0].rows, expected);
    EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(1));
    // One cue at full volume stands for the whole turn; a cue for each card would give five.
    EXPECT_EQ(cueCount(SoundCue::deal, 1.0f), 1u);
    EXPECT_FALSE(t->clock()->isRunning());
}

// ---- Fantasyland --------------------------------------------------------------------

TEST_F(PineappleTable, FantasylandIsCarriedIntoTheNextHandWhereTheSeatActsFirst) {
    auto t = inFantasyland();
    ASSERT_EQ(t->hand(), 2);
    // The button moved from seat 2 to seat 0, so in an ordinary hand seat 1 would begin. Seat 0
    // still has the first turn because it is in Fantasyland.
    EXPECT_EQ(t->button(), 0);
    const auto& mine = t->game().seats[0];
    EXPECT_TRUE(mine.fantasyland);
    // All fourteen cards arrive at once and in the stacked order, and one of them is owed as a
    // discard.
    EXPECT_EQ(mine.pending, kFourteen);
    EXPECT_EQ(mine.discardsDue, 1);
    EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(0));
    EXPECT_TRUE(t->isHumanTurn());
    EXPECT_EQ(t->notice(), std::nullopt);
    EXPECT_EQ(t->fantasyNext()[0], true);  // kept until the next settlement
}

TEST_F(PineappleTable, AFantasylandHintAfterAPlacementWeighsTheWholeTurn) {
    auto t = inFantasyland();
    t->tapRow(card("2c"), Row::front);
    const PineappleGame copy = t->game();
    t->hint();
    clock.runDue();
    // Five streets for two computer seats made ten searches in the first hand; the second hand has
    // had none yet, as seat 0 acts first.
    SeededGenerator generator(searchSeed(3, {10, 0}));  // ten computer turns in the first hand
    const PineappleDecision decision = pineappleBotPlacement(copy, 0, generator);
    // Thirteen placements and a discard make fourteen cards, so the deuce already lying in front
    // is weighed again with the rest. The suggestion may move it, but the board itself keeps it.
    ASSERT_EQ(decision.placements.size(), 13u);
    ASSERT_TRUE(decision.discard.has_value());
    EXPECT_EQ(t->notice(), suggestion(decision));
    EXPECT_EQ(t->game().seats[0].placedThisTurn.size(), 1u);
}

TEST_F(PineappleTable, FantasylandAutoAfterAPlacementSetsThirteenAndThrowsOneAway) {
    auto t = inFantasyland();
    // Two cards lie in front before Auto starts. They must not be counted twice or lost: the
    // result is a complete board and exactly one discard.
    t->tapRow(card("2c"), Row::front);
    t->tapRow(card("3s"), Row::front);
    t->autoTurn();
    clock.runDue();
    const auto& mine = t->game().seats[0];
    EXPECT_TRUE(mine.done);
    EXPECT_TRUE(CP::isComplete(mine.rows));
    EXPECT_EQ(mine.discards.size(), 1u);
    EXPECT_TRUE(mine.pending.empty());
    EXPECT_NE(t->game().turn, std::optional<std::int64_t>(0));
}

TEST_F(PineappleTable, FantasylandHintAndAutoAfterTheDiscardGiveALegalTurn) {
    auto t = inFantasyland();
    // The discard is made first and the placements follow. Thirteen cards remain for thirteen
    // places, so the search must not name a second card to throw away.
    EXPECT_EQ(t->throwAway(card("8c")), std::nullopt);
    t->tapRow(card("2c"), Row::front);
    t->tapRow(card("7d"), Row::middle);
    const PineappleGame copy = t->game();
    t->hint();
    clock.runDue();
    SeededGenerator generator(searchSeed(3, {10, 0}));
    const PineappleDecision decision = pineappleBotPlacement(copy, 0, generator);
    ASSERT_EQ(decision.placements.size(), 13u);
    EXPECT_FALSE(decision.discard.has_value());
    EXPECT_EQ(t->notice(), suggestion(decision));
    EXPECT_EQ(t->noticeText().indexOf(QStringLiteral("throw away")), -1);

    t->autoTurn();
    clock.runDue();
    const auto& mine = t->game().seats[0];
    EXPECT_TRUE(mine.done);
    EXPECT_TRUE(CP::isComplete(mine.rows));
    // Auto takes back placements but not the discard: 8c is still the one card thrown away.
    EXPECT_EQ(mine.discards, cards("8c"));
    EXPECT_NE(t->game().turn, std::optional<std::int64_t>(0));
}

// ---- The clock ---------------------------------------------------------------------

TEST_F(PineappleTable, TheClockRunningOutTakesBackThePlacementsAndPlacesTheTurn) {
    auto t = table(41);
    t->advance();
    const auto pending = t->game().seats[0].pending;
    t->tapRow(pending[0], Row::back);
    t->tapRow(pending[1], Row::back);
    // The turn clock began with advance(), and the taps take no time, so the thirty seconds run
    // from here.
    const double start = clock.now();
    advanceTo(start + 30 - kTiny);
    EXPECT_TRUE(t->isHumanTurn());
    EXPECT_EQ(t->banner(), std::nullopt);
    // Holding the search shows the state between the end of the clock and the automatic placement:
    // the banner is up, `thinking` is set and the cards are back in hand.
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    advanceTo(start + 30 + kTiny);
    ASSERT_TRUE(t->banner().has_value());
    EXPECT_EQ(t->banner()->text, tr("Time's up · placed for you"));
    EXPECT_EQ(t->banner()->icon, "clock.badge.exclamationmark");
    EXPECT_EQ(t->banner()->tint, Palette::bad);
    EXPECT_TRUE(t->thinking());
    EXPECT_EQ(t->game().seats[0].pending.size(), 5u);  // the placements went back
    const PineappleGame copy = t->game();
    clock.releaseBackground();
    // Same first seed as for a hint or Auto in the first turn: the search after a time-out draws
    // from the table's generator in the same way.
    SeededGenerator generator(searchSeed(41, {0}));
    const PineappleDecision decision = pineappleBotPlacement(copy, 0, generator);
    CP::Arrangement expected;
    for (const auto& p : decision.placements) expected.row(p.row).push_back(p.card);
    EXPECT_EQ(t->game().seats[0].rows, expected);
    EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(1));
    EXPECT_EQ(cueCount(SoundCue::deal, 1.0f), 1u);
    EXPECT_FALSE(t->clock()->isRunning());
}

TEST_F(PineappleTable, ATimeOutDuringAHintDropsTheHintAndPlacesTheTurn) {
    auto t = table(43);
    t->advance();
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    // The hint blocks a second hint and Auto, but it must not block the time-out, or the turn
    // could outlast its clock.
    t->hint();
    ASSERT_TRUE(t->thinking());
    clock.advance(30 + kTiny);
    ASSERT_TRUE(t->banner().has_value());
    EXPECT_EQ(t->banner()->text, tr("Time's up · placed for you"));
    EXPECT_TRUE(t->thinking());  // now the automatic placement
    // The hint's search is still held beside the new one. Its result must be ignored on release,
    // so one turn is placed and no suggestion appears.
    EXPECT_EQ(clock.heldBackgroundCount(), 2u);
    clock.releaseBackground();
    EXPECT_FALSE(t->thinking());
    EXPECT_EQ(boardCards(*t, 0), 5u);
    EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(1));
    EXPECT_EQ(t->notice(), std::nullopt);  // no suggestion
}

TEST_F(PineappleTable, WithTheClockOffThePersonsTurnWaits) {
    // 0 means no turn clock. Ten minutes pass, twenty times the usual limit, without a card being
    // placed.
    settings.setSoloClock(0);
    auto t = table();
    t->advance();
    EXPECT_FALSE(t->clock()->isRunning());
    clock.advance(600);
    EXPECT_TRUE(t->isHumanTurn());
    EXPECT_EQ(boardCards(*t, 0), 0u);
}

// ---- Mends ---------------------------------------------------------------------------

TEST_F(PineappleTable, StopClearsThinkingSoHintAndAutoWorkAgain) {
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    auto t = table();
    t->advance();
    t->hint();
    ASSERT_TRUE(t->thinking());
    t->stop();
    // stop() clears the flag itself, because the abandoned search will not do it. If the flag
    // stayed set, hint and Auto would refuse to start after the table is resumed.
    EXPECT_FALSE(t->thinking());
    EXPECT_FALSE(t->clock()->isRunning());
    clock.releaseBackground();
    EXPECT_EQ(t->notice(), std::nullopt);  // the stopped search is dropped
    t->advance();
    t->autoTurn();
    EXPECT_TRUE(t->thinking());
    clock.releaseBackground();
    EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(1));
}

TEST_F(PineappleTable, StopHaltsAComputerTurnUntilAdvance) {
    auto t = table();
    t->advance();
    t->autoTurn();
    clock.runDue();
    ASSERT_EQ(t->game().turn, std::optional<std::int64_t>(1));
    // Just past the first pause of half a second, so seat 1 is stopped in the middle of its turn
    // with one of five cards down.
    clock.advance(0.5 + kTiny);
    ASSERT_EQ(boardCards(*t, 1), 1u);
    t->stop();
    clock.advance(60);
    EXPECT_EQ(boardCards(*t, 1), 1u);
    EXPECT_FALSE(t->hasPendingTask());
    t->advance();  // the seat's turn starts again from its cards
    ASSERT_TRUE(runUntil([&] { return t->isHumanTurn(); }));
    // Five cards and not six: the resumed turn counts the card already lying there.
    EXPECT_EQ(boardCards(*t, 1), 5u);
    EXPECT_EQ(boardCards(*t, 2), 5u);
}

TEST_F(PineappleTable, EndingTheTurnDuringAnAutoSearchClearsThinking) {
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    auto t = table();
    t->advance();
    t->autoTurn();
    ASSERT_TRUE(t->thinking());
    const auto pending = t->game().seats[0].pending;
    // The person sets the whole turn by hand while the search is held. finishTurn then has to give
    // up that search, clear `thinking` and pass the turn.
    t->tapRow(pending[0], Row::front);
    t->tapRow(pending[1], Row::middle);
    t->tapRow(pending[2], Row::middle);
    t->tapRow(pending[3], Row::back);
    t->tapRow(pending[4], Row::back);
    t->finishTurn();
    EXPECT_FALSE(t->thinking());
    EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(1));
    // The released jobs include the dropped search. Its result must not touch seat 0's rows, which
    // still show the card chosen by hand.
    clock.releaseBackground();  // the dropped search and seat 1's
    EXPECT_EQ(t->game().seats[0].rows.front, std::vector<Card>{pending[0]});
}

// ---- The computer seats' pace ---------------------------------------------------------

TEST_F(PineappleTable, AComputerSeatWaitsHalfASecondThenPlacesCardByCardAtEverySpeed) {
    struct Case {
        Speed speed;
        double factor;
        double card;
    };
    // The speed factor scales both pauses: 0.35 s for a card becomes 0.35 × 1.4 = 0.49 s at slow
    // and 0.35 × 0.55 = 0.1925 s at fast.
    for (const Case c : {Case{Speed::slow, 1.4, 0.49}, Case{Speed::normal, 1.0, 0.35}, Case{Speed::fast, 0.55, 0.1925}}) {
        SCOPED_TRACE(static_cast<int>(c.speed));
        settings.setSpeedValue(c.speed);
        decks = {stackedHand(kFantasylandHand)};
        // The count of used packs is reset, so the new table in each round gets the stacked pack
        // as its first hand.
        decksUsed = 0;
        cues.clear();
        auto t = table();
        t->advance();
        playStreet(*t, kFantasylandHand[0]);
        const double t0 = clock.now();
        for (std::size_t k = 1; k <= 5; ++k) {
            // At slow speed the first card lands after 0.5 × 1.4 = 0.7 s and the fifth after 0.7 +
            // 4 × 0.49 = 2.66 s. Looking on both sides of each moment catches a card that comes
            // too early as well as one that comes too late.
            const double at = t0 + 0.5 * c.factor + static_cast<double>(k - 1) * c.card;
            advanceTo(at - kTiny);
            EXPECT_EQ(boardCards(*t, 1), k - 1);
            advanceTo(at + kTiny);
            EXPECT_EQ(boardCards(*t, 1), k);
        }
        // Counted before seat 2 places its first card, so these five cues belong to seat 1.
        EXPECT_EQ(cueCount(SoundCue::deal, 0.5f), 5u);
        // After the last card's pause the turn passes; seat 2 waits its half second.
        const double passed = t0 + 0.5 * c.factor + 5 * c.card;
        advanceTo(passed - kTiny);
        EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(1));
        advanceTo(passed + kTiny);
        EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(2));
        advanceTo(passed + 0.5 * c.factor - kTiny);
        EXPECT_EQ(boardCards(*t, 2), 0u);
        advanceTo(passed + 0.5 * c.factor + kTiny);
        EXPECT_EQ(boardCards(*t, 2), 1u);
        // A later street: two cards, then the card thrown away with the turn.
        ASSERT_TRUE(untilPersonTurn(*t));
        playStreet(*t, kFantasylandHand[1]);
        const double t1 = clock.now();
        // The second card of the street lands one card pause after the first, which makes 5 + 2 =
        // 7 on the board. The discard is still open at this point.
        advanceTo(t1 + 0.5 * c.factor + c.card + kTiny);
        EXPECT_EQ(boardCards(*t, 1), 7u);
        EXPECT_EQ(t->game().seats[1].discards.size(), 0u);
        advanceTo(t1 + 0.5 * c.factor + 2 * c.card - kTiny);
        EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(1));
        advanceTo(t1 + 0.5 * c.factor + 2 * c.card + kTiny);
        EXPECT_EQ(t->game().seats[1].discards.size(), 1u);
        EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(2));
        // Ends the pending work of this table before it is destroyed and the next round sets up
        // another on the same clock.
        t->stop();
    }
}

TEST_F(PineappleTable, AWatchedTableDividesEveryPauseByTheWatchSpeed) {
    struct Case {
        Speed speed;
        WatchPlay::Speed watch;
        double factor;
        double card;
        double divisor;
    };
    // The watch speed divides the pause after the table speed has multiplied it. In the second
    // case the autopilot's 0.8 s becomes 0.8 × 1.4 / 2 = 0.56 s.
    for (const Case c : {Case{Speed::normal, WatchPlay::Speed::normal, 1.0, 0.35, 1.0},
                         Case{Speed::slow, WatchPlay::Speed::fast, 1.4, 0.49, 2.0},
                         Case{Speed::fast, WatchPlay::Speed::turbo, 0.55, 0.1925, 4.0}}) {
        SCOPED_TRACE(c.divisor);
        settings.setSpeedValue(c.speed);
        auto t = table(51, false, true);
        // Set before advance(), so that the first pause already runs at the watch speed.
        t->watch()->setSpeed(c.watch);
        t->advance();
        const double t0 = clock.now();
        // The autopilot waits 0.8 s, then seat 0's cards land at once.
        const double placed = t0 + 0.8 * c.factor / c.divisor;
        advanceTo(placed - kTiny);
        EXPECT_EQ(boardCards(*t, 0), 0u);
        advanceTo(placed + kTiny);
        EXPECT_EQ(boardCards(*t, 0), 5u);
        EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(1));
        for (std::size_t k = 1; k <= 5; ++k) {
            const double at = placed + (0.5 * c.factor + static_cast<double>(k - 1) * c.card) / c.divisor;
            advanceTo(at - kTiny);
            EXPECT_EQ(boardCards(*t, 1), k - 1);
            advanceTo(at + kTiny);
            EXPECT_EQ(boardCards(*t, 1), k);
        }
        // The next hand follows 6 s ÷ the watch speed after the settlement.
        ASSERT_TRUE(runUntil([&] { return t->settled(); }));
        const double settledAt = clock.now();
        EXPECT_FALSE(t->hasPendingHint());
        // The table speed has no part in this wait: the second case gives 6 / 2 = 3 s although the
        // table runs at slow.
        advanceTo(settledAt + 6.0 / c.divisor - kTiny);
        EXPECT_EQ(t->hand(), 1);
        advanceTo(settledAt + 6.0 / c.divisor + kTiny);
        EXPECT_EQ(t->hand(), 2);
        EXPECT_FALSE(t->settled());
        t->stop();
    }
}

TEST_F(PineappleTable, APausedWatchHoldsTheCardsTheAutopilotAndTheNextHand) {
    auto t = table(61, false, true);
    t->advance();
    // The autopilot's pause.
    t->watch()->setPaused(true);
    // Five seconds are well beyond the autopilot's 0.8 s, so cards on the board here would mean
    // that the pause was ignored.
    clock.advance(5);
    EXPECT_EQ(boardCards(*t, 0), 0u);
    t->watch()->setPaused(false);
    // Once the watch goes on, the overdue step follows within 0.15 s and does not begin its full
    // wait again. The same holds for the computer seat's card and the next hand below.
    clock.advance(0.15 + kTiny);
    EXPECT_EQ(boardCards(*t, 0), 5u);
    // A computer seat's cards.
    ASSERT_TRUE(runUntil([&] { return boardCards(*t, 1) == 1; }));
    t->watch()->setPaused(true);
    clock.advance(10);
    EXPECT_EQ(boardCards(*t, 1), 1u);
    t->watch()->setPaused(false);
    clock.advance(0.15 + kTiny);
    EXPECT_EQ(boardCards(*t, 1), 2u);
    // The next hand.
    ASSERT_TRUE(runUntil([&] { return t->settled(); }));
    t->watch()->setPaused(true);
    // Ten times the usual 6 s between hands, yet the settled hand stays on show.
    clock.advance(60);
    EXPECT_EQ(t->hand(), 1);
    EXPECT_TRUE(t->settled());
    t->watch()->setPaused(false);
    clock.advance(0.15 + kTiny);
    EXPECT_EQ(t->hand(), 2);
}

TEST_F(PineappleTable, UnderTheAutopilotAnUnwatchedTableDealsAgainAfterThreeScaledSeconds) {
    settings.setSpeedValue(Speed::slow);
    auto t = table(71, true);
    t->advance();
    ASSERT_TRUE(runUntil([&] { return t->settled(); }));
    const double settledAt = clock.now();
    // 3 × 1.4 = 4.2 s at slow speed. Unlike the wait at a watched table, this one does follow the
    // speed setting.
    advanceTo(settledAt + 3 * 1.4 - kTiny);
    EXPECT_EQ(t->hand(), 1);
    advanceTo(settledAt + 3 * 1.4 + kTiny);
    EXPECT_EQ(t->hand(), 2);
}

// ---- Settling, records and progress --------------------------------------------------------

TEST_F(PineappleTable, AFantasylandBoardIsAnnouncedRecordedAndRewarded) {
    decks = {stackedHand(kFantasylandHand)};
    auto t = table(3);
    std::vector<qint64> settledHands;
    // Collects the hand numbers from the signal, so a hand settled twice or announced under a
    // wrong number would show.
    QObject::connect(t.get(), &PineappleSession::handSettled, [&](qint64 hand) { settledHands.push_back(hand); });
    t->advance();
    playHand(*t, kFantasylandHand);
    EXPECT_EQ(settledHands, std::vector<qint64>{1});
    ASSERT_TRUE(t->game().result.has_value());
    // The script fixes seat 0's cards but not the rows the computer seats choose, so the net is
    // read from the result and the later expectations are derived from it.
    const std::int64_t net = (*t->game().result)[0];
    EXPECT_FALSE(CP::fouls(t->game().seats[0].rows));
    EXPECT_TRUE(t->fantasyNext()[0]);
    ASSERT_TRUE(t->banner().has_value());
    EXPECT_EQ(t->banner()->text, tr("Fantasyland!"));
    EXPECT_EQ(t->banner()->icon, "sparkles");
    EXPECT_EQ(t->banner()->tint, Palette::gold);
    // Fantasyland has its own cue in place of the usual win, not on top of it.
    EXPECT_EQ(cueCount(SoundCue::bigWin, 1.0f), 1u);
    EXPECT_EQ(cueCount(SoundCue::win, 1.0f), 0u);
    EXPECT_EQ(t->scores(), *t->game().result);

    const CardGameRecord record = cardGames.record(CardGameKind::pineapple);
    EXPECT_EQ(record.played, 1);
    EXPECT_EQ(record.won, net > 0 ? 1 : 0);
    EXPECT_EQ(record.points, net);
    EXPECT_EQ(record.bestPoints, std::max<std::int64_t>(0, net));
    // A won hand earns 16 XP and another one 6; rewards of missions finished on the way come on
    // top.
    EXPECT_EQ(progress.xp(), (net > 0 ? 16 : 6) + missionXP());
    // Counted where today's missions have them.
    if (const std::int64_t hands = missionCount(MissionKind::playHands); hands >= 0) {
        EXPECT_EQ(hands, 1);
    }
    if (const std::int64_t wins = missionCount(MissionKind::winHands); wins >= 0) {
        EXPECT_EQ(wins, net > 0 ? 1 : 0);
    }
    // Under no autopilot the next hand waits for the person.
    clock.advance(30);
    EXPECT_EQ(t->hand(), 1);
    EXPECT_TRUE(t->settled());
    // The banner leaves after 1.8 s.
    EXPECT_EQ(t->banner(), std::nullopt);
}

TEST_F(PineappleTable, AFouledBoardShowsItsNetAndEarnsTheSmallerReward) {
    decks = {stackedHand(kFoulHand)};
    auto t = table(3);
    t->advance();
    playHand(*t, kFoulHand);
    ASSERT_TRUE(t->game().result.has_value());
    const std::int64_t net = (*t->game().result)[0];
    // A fouled seat can win nothing from the others, whatever rows they hold, so the reward is the
    // smaller one and the hand counts as played but not won.
    EXPECT_LE(net, 0);
    EXPECT_TRUE(CP::fouls(t->game().seats[0].rows));
    EXPECT_FALSE(t->fantasyNext()[0]);  // three aces in front, but fouled
    ASSERT_TRUE(t->banner().has_value());
    EXPECT_EQ(t->banner()->text, fillIn(tr("Foul · %1"), {std::to_string(net)}));
    EXPECT_EQ(t->banner()->icon, "xmark.octagon.fill");
    EXPECT_EQ(t->banner()->tint, Palette::bad);
    EXPECT_EQ(cueCount(SoundCue::lose, 1.0f), 1u);
    const CardGameRecord record = cardGames.record(CardGameKind::pineapple);
    EXPECT_EQ(record.played, 1);
    EXPECT_EQ(record.won, 0);
    EXPECT_EQ(record.points, net);
    EXPECT_EQ(record.bestPoints, 0);  // never below 0
    EXPECT_EQ(progress.xp(), 6 + missionXP());
}

TEST_F(PineappleTable, TheBannerLastsOnePointEightSeconds) {
    auto t = table();
    const double start = clock.now();
    t->showBanner(GameBanner::make("one", "sparkles", Palette::gold));
    clock.advance(1.0);
    // The second banner must restart the 1.8 s. If the first removal stayed scheduled, it would
    // clear "two" at 1.8 s instead of 2.8 s.
    t->showBanner(GameBanner::make("two", "sparkles", Palette::gold));  // replaces the pending removal
    advanceTo(start + 1.0 + 1.8 - kTiny);
    ASSERT_TRUE(t->banner().has_value());
    EXPECT_EQ(t->banner()->text, "two");
    advanceTo(start + 1.0 + 1.8 + kTiny);
    EXPECT_EQ(t->banner(), std::nullopt);
}

// Many hands under the autopilot: the outcome's banner and cue, the records
// and progress adding up, the button moving, Fantasyland carried over.
TEST_F(PineappleTable, ManyAutopilotHandsKeepTheRulesOfSettlingAndTheButton) {
    auto t = table(2026, true);
    struct Seen {
        std::int64_t button;
        std::optional<std::int64_t> turn;
        std::vector<bool> fantasyland;
    };
    std::vector<Seen> deals;
    // Connected after the first hand was dealt, so the list begins with hand 2. The deal has to be
    // noted at once, since turn and button have moved on by the time the hand settles.
    QObject::connect(t.get(), &PineappleSession::handChanged, [&] {
        Seen seen{t->game().button, t->game().turn, {}};
        for (const auto& s : t->game().seats) seen.fantasyland.push_back(s.fantasyland);
        deals.push_back(seen);
    });
    t->advance();
    // The test keeps its own totals and compares them with the stores after each hand, so a hand
    // recorded twice or left out shows at once.
    std::int64_t played = 0, won = 0, points = 0, best = 0, xp = 0;
    std::vector<std::int64_t> scores(3, 0);
    std::vector<bool> carried(3, false);
    int wins = 0, losses = 0;
    const int hands = 8;
    for (int h = 1; h <= hands; ++h) {
        SCOPED_TRACE(h);
        ASSERT_TRUE(runUntil([&] { return t->settled() && t->hand() == h; }));
        const auto& result = *t->game().result;
        // Points only change hands between the three seats.
        EXPECT_EQ(result[0] + result[1] + result[2], 0);
        for (std::size_t i = 0; i < 3; ++i) scores[i] += result[i];
        EXPECT_EQ(t->scores(), scores);
        EXPECT_EQ(t->fantasyNext(), t->game().nextFantasyland());
        const std::int64_t net = result[0];
        const bool fouled = CP::fouls(t->game().seats[0].rows);
        const std::optional<GameBanner> banner = t->banner();
        // The order of the branches is the order of precedence: a foul is announced before
        // Fantasyland, and Fantasyland before an ordinary win. An ordinary loss has its cue but no
        // banner.
        if (fouled) {
            ASSERT_TRUE(banner.has_value());
            EXPECT_EQ(banner->text, fillIn(tr("Foul · %1"), {std::to_string(net)}));
        } else if (t->fantasyNext()[0]) {
            ASSERT_TRUE(banner.has_value());
            EXPECT_EQ(banner->text, tr("Fantasyland!"));
        } else if (net > 0) {
            ASSERT_TRUE(banner.has_value());
            EXPECT_EQ(banner->text, fillIn(tr("You win · +%1"), {std::to_string(net)}));
            EXPECT_EQ(banner->icon, "trophy.fill");
            EXPECT_EQ(cues.back(), std::make_pair(SoundCue::win, 1.0f));
            ++wins;
        } else if (net < 0) {
            EXPECT_FALSE(banner.has_value());
            EXPECT_EQ(cues.back(), std::make_pair(SoundCue::lose, 1.0f));
            ++losses;
        } else {
            EXPECT_FALSE(banner.has_value());
        }
        ++played;
        if (net > 0) ++won;
        points += net;
        best = std::max(best, net);
        xp += net > 0 ? 16 : 6;
        const CardGameRecord record = cardGames.record(CardGameKind::pineapple);
        EXPECT_EQ(record, (CardGameRecord{played, won, points, best}));
        EXPECT_EQ(progress.xp(), xp + missionXP());
        // The deal of this hand: the button and the first turn.
        ASSERT_EQ(deals.size(), static_cast<std::size_t>(h - 1));
        if (h > 1) {
            // Hand h lies at index h - 2, because the first hand is not in the list.
            const Seen& seen = deals[static_cast<std::size_t>(h - 2)];
            // The button moves one seat a hand: 2 in hand 1, 0 in hand 2, 1 in hand 3, which is (h
            // + 1) % 3.
            EXPECT_EQ(seen.button, (h + 1) % 3);
            EXPECT_EQ(seen.fantasyland, carried);
            // The first seat in Fantasyland begins the hand; without one, the seat after the
            // button does.
            const auto fl = std::find(carried.begin(), carried.end(), true);
            const std::int64_t first =
                fl != carried.end() ? static_cast<std::int64_t>(fl - carried.begin()) : (seen.button + 1) % 3;
            EXPECT_EQ(seen.turn, std::optional<std::int64_t>(first));
        }
        // Updated after the checks above: this hand was dealt with the flags of the previous
        // settlement, and the new flags belong to the next deal.
        carried = t->fantasyNext();
        // Just long enough for the autopilot to deal again at normal speed. The last banner, which
        // stays 1.8 s, is gone by then and cannot be taken for the next hand's.
        clock.advance(3 + kTiny);
    }
    // Makes sure that the branches for an ordinary win or loss were reached at least once.
    EXPECT_GT(wins + losses, 0);
}

TEST_F(PineappleTable, AWatchedTableRecordsNothing) {
    auto t = table(81, false, true);
    t->advance();
    for (int h = 1; h <= 3; ++h) {
        ASSERT_TRUE(runUntil([&] { return t->settled() && t->hand() == h; }));
        // Fantasyland is the one outcome a watched table announces. Wins, losses and fouls are
        // nobody's own, so no banner appears for them.
        if (std::find(t->fantasyNext().begin(), t->fantasyNext().end(), true) != t->fantasyNext().end()) {
            ASSERT_TRUE(t->banner().has_value());
            EXPECT_EQ(t->banner()->text, tr("Fantasyland!"));
        } else {
            EXPECT_EQ(t->banner(), std::nullopt);
        }
    }
    EXPECT_EQ(cardGames.record(CardGameKind::pineapple), CardGameRecord{});
    EXPECT_EQ(progress.xp(), 0);
    // No record was even created, which is stricter than finding one with zeros.
    EXPECT_TRUE(cardGames.records().empty());
    EXPECT_FALSE(t->clock()->isRunning());
}

// ---- Taking a seat -------------------------------------------------------------------

TEST_F(PineappleTable, SittingInAfterASettlementDealsAtOnceWithTheScoresAtZero) {
    auto t = table(91, false, true);
    t->advance();
    ASSERT_TRUE(runUntil([&] { return t->settled(); }));
    EXPECT_EQ(t->scores(), *t->game().result);
    // Copied before sitting in, since the call changes the name of seat 0. The computer player in
    // seat 1 has to keep its name.
    const auto bots = t->seatNames();
    t->sitIn();
    EXPECT_EQ(t->watch(), nullptr);
    EXPECT_FALSE(t->autopilot());
    EXPECT_EQ(t->seatNames()[0], "Ann");
    EXPECT_EQ(t->seatNames()[1], bots[1]);
    // The watched hands do not count for the person, so the totals start again from zero, and a
    // later check finds them equal to the result of hand 2 alone.
    EXPECT_EQ(t->scores(), (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(t->hand(), 2);
    EXPECT_FALSE(t->settled());
    EXPECT_EQ(t->button(), 0);
    t->sitIn();  // only once
    EXPECT_EQ(t->hand(), 2);
    // The hand is the person's: Auto plays it and it is recorded.
    ASSERT_TRUE(runUntil([&] {
        // The condition also plays: it is tested before each event and presses Auto whenever the
        // person is on turn and no search is running.
        if (t->isHumanTurn() && !t->thinking()) t->autoTurn();
        return t->settled();
    }));
    EXPECT_EQ(cardGames.record(CardGameKind::pineapple).played, 1);
    EXPECT_EQ(t->scores(), *t->game().result);
    clock.advance(60);
    EXPECT_EQ(t->hand(), 2);  // no autopilot any more
}

TEST_F(PineappleTable, SittingInDuringTheAutopilotsPauseStartsThePersonsTurn) {
    auto t = table(93, false, true);
    t->advance();
    // Removes the cues from before the call, so the one cue found below belongs to sitting in.
    cues.clear();
    t->sitIn();
    EXPECT_TRUE(t->isHumanTurn());
    EXPECT_EQ(cues, (std::vector<std::pair<SoundCue, float>>{{SoundCue::turn, 1.0f}}));
    EXPECT_TRUE(t->clock()->isRunning());
    // Longer than the autopilot's pause of 0.8 s: its planned turn has been cancelled, and no card
    // is placed behind the person's back.
    clock.advance(1);
    EXPECT_EQ(boardCards(*t, 0), 0u);
    EXPECT_FALSE(t->thinking());
}

TEST_F(PineappleTable, SittingInWhileTheAutopilotSearchesLetsTheSearchFinishTheTurn) {
    clock.setBackgroundMode(ManualScheduler::BackgroundMode::held);
    auto t = table(95, false, true);
    t->advance();
    // The pause is over and the search has started but is held, so the person sits down in the
    // middle of it.
    clock.advance(0.8 + kTiny);
    ASSERT_TRUE(t->thinking());
    t->sitIn();
    EXPECT_TRUE(t->thinking());
    // No clock runs for a turn the search is about to finish; a running one could end in a second
    // automatic placement.
    EXPECT_FALSE(t->clock()->isRunning());
    clock.releaseBackground();
    EXPECT_EQ(boardCards(*t, 0), 5u);
    EXPECT_EQ(t->game().turn, std::optional<std::int64_t>(1));
}

TEST_F(PineappleTable, SittingInAtAComputerTurnHandsTheNextTurnToThePerson) {
    auto t = table(97, false, true);
    t->advance();
    // Stops while seat 1 is still placing, with two of its five cards down.
    ASSERT_TRUE(runUntil([&] { return boardCards(*t, 1) == 2; }));
    t->sitIn();
    EXPECT_FALSE(t->isHumanTurn());
    ASSERT_TRUE(runUntil([&] { return t->isHumanTurn(); }));
    // The change of seat did not disturb the others: both computer seats completed their first
    // street.
    EXPECT_EQ(boardCards(*t, 1), 5u);
    EXPECT_EQ(boardCards(*t, 2), 5u);
    EXPECT_TRUE(t->clock()->isRunning());
    // The hand began watched and is the person's now: it is recorded.
    ASSERT_TRUE(runUntil([&] {
        if (t->isHumanTurn() && !t->thinking()) t->autoTurn();
        return t->settled();
    }));
    // What counts is who holds the seat at the settlement, not who held it at the deal.
    EXPECT_EQ(cardGames.record(CardGameKind::pineapple).played, 1);
}

TEST_F(PineappleTable, SittingInAtAnUnwatchedTableDoesNothing) {
    auto t = table();
    t->advance();
    // Without a watch there is no seat to take over, so the hand and the person's turn stay as
    // they were.
    t->sitIn();
    EXPECT_EQ(t->hand(), 1);
    EXPECT_TRUE(t->isHumanTurn());
}

// ---- The generator --------------------------------------------------------------------

TEST_F(PineappleTable, TheSameSeedDealsTheSameHandsAndTheComputersChooseAlike) {
    const auto playHands = [&](std::uint64_t seed) {
        std::vector<PineappleGame> games;
        auto t = table(seed, true);
        // Keeps a copy of the finished game at each settlement, since the next deal replaces it.
        QObject::connect(t.get(), &PineappleSession::handSettled, [&] { games.push_back(t->game()); });
        t->advance();
        EXPECT_TRUE(runUntil([&] { return games.size() == 3; }));
        // Stops the table before the second run starts on the same manual clock.
        t->stop();
        return games;
    };
    // Taken by value, because the table is a temporary that is gone after this line.
    const auto dealt = table(404)->game().seats[0].pending;
    const auto first = playHands(404);
    const auto second = playHands(404);
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    for (std::size_t h = 0; h < 3; ++h) {
        SCOPED_TRACE(h);
        // Seats, results and the remaining deck must all agree: the deals show the shuffles, the
        // rows show the searches, and both draw from the one generator.
        EXPECT_EQ(first[h].seats, second[h].seats);
        EXPECT_EQ(first[h].result, second[h].result);
        EXPECT_EQ(first[h].deck.cards, second[h].deck.cards);
    }
    // Guards against a table that ignores its seed, which would pass the comparisons above.
    EXPECT_NE(table(405)->game().seats[0].pending, dealt);
}

}  // namespace
}  // namespace zv::pineapplesessiontest
