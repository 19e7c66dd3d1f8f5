// The effect events between two table states, and the dealer's words and face.
#include "TableFXTestStates.h"

#include "holdem/session/TableEffects.h"
#include "platform/AppLanguage.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace zv::testing {
namespace {

// Reduces events to their names in the order raised, so one comparison covers which events came,
// how many and in what order.
std::vector<std::string> names(const std::vector<FXEvent>& events) {
    std::vector<std::string> list;
    for (const FXEvent& event : events) list.emplace_back(event.name());
    return list;
}

using Names = std::vector<std::string>;

// Every case starts from two equal states and changes only the fields it is about, so an
// unexpected event can come from nothing else.
TEST(TableEffectsTest, DiffRaisesEachEventOnceAndInItsOrder) {
    struct Case {
        const char* name;
        std::function<void(TableState& p, TableState& n)> change;
        Names expected;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](TableState&, TableState&) {}, {}},
        {"new hand, action and turn together",
         [](TableState&, TableState& n) {
             // All three changes arrive in one state, which fixes the order of the events: the
             // hand first, then the action, then the turn.
             n.handNumber = 2;
             n.action = ActedInfo{7, 1, ActedInfo::Kind::call, false, 20, 0};
             n.phase = PhaseInfo::myTurn();
         },
         {"newHand", "action", "myTurn"}},
        {"the same action seq with other fields is no action",
         [](TableState& p, TableState& n) {
             // Both actions carry seq 7. The seq alone decides whether an action is new, so a
             // different seat, kind and amount raise nothing.
             p.action = ActedInfo{7, 1, ActedInfo::Kind::call, false, 20, 0};
             n.action = ActedInfo{7, 2, ActedInfo::Kind::raise, true, 900, 900};
         },
         {}},
        {"a banner appears: the hand is won",
         [](TableState&, TableState& n) { n.banner = {"Seat 1 wins 40"}; },
         {"handWon"}},
        {"a banner that merely changes is nothing",
         [](TableState& p, TableState& n) {
             // The hand counts as won when a banner appears where there was none; replacing one
             // text with another is not a second win.
             p.banner = {"a"};
             n.banner = {"b"};
         },
         {}},
        {"second place is busted",
         [](TableState&, TableState& n) { n.myPlace = 2; },
         {"busted"}},
        {"new emote and tip seqs",
         [](TableState& p, TableState& n) {
             // The emote moves from seq 1 to 2, while the tip had no predecessor at all. Both
             // count as new.
             p.emote = EmoteInfo{1, 1, 3};
             n.emote = EmoteInfo{2, 1, 3};
             n.tip = TipInfo{1, 2, 20};
         },
         {"emote", "tip"}},
        {"cash tables have no blinds or milestones",
         [](TableState& p, TableState& n) {
             // A changed small blind and a newly placed seat are the changes that raise events in
             // a sit-and-go; in a cash game they must stay silent.
             p.smallBlind = 5;
             n.seats[0].place = 3;
         },
         {}},
        {"hand number 0 is never a new hand",
         [](TableState& p, TableState& n) {
             p.handNumber = 0;
             n.handNumber = 0;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableState p = fxCash(6);
        // The copy is made before the change runs, so edits to p do not carry over into n.
        TableState n = p;
        c.change(p, n);
        EXPECT_EQ(names(FXEvent::diff(&p, n)), c.expected);
    }
}

// Without an earlier state that the new one follows, old actions, emotes and banners must not be
// replayed. Only a hand in which no seat has acted yet may be announced.
TEST(TableEffectsTest, AFirstOrBrokenOffStateYieldsAtMostANewHandAtItsStart) {
    TableState mid = fxCash(4, 0, 8);
    mid.board = fxBoard(3);
    mid.action = ActedInfo{3, 1, ActedInfo::Kind::raise, false, 60, 60};
    mid.phase = PhaseInfo::myTurn();
    mid.banner = {"x"};
    mid.emote = EmoteInfo{4, 1, 2};
    // The state carries an action, a turn, a banner and an emote, yet none is raised, because
    // there is nothing to compare them with.
    EXPECT_EQ(names(FXEvent::diff(nullptr, mid)), Names{});

    TableState start = fxCash(4, 0, 9);
    // Clearing this last action leaves no seat that has acted, which is how the start of a hand is
    // recognised.
    start.seats[1].lastAction.reset();
    EXPECT_EQ(names(FXEvent::diff(nullptr, start)), Names{"newHand"});
    // An initial state without seats is treated like having no earlier state.
    TableState noSeats = TableState::initial(start.mode);
    EXPECT_EQ(names(FXEvent::diff(&noSeats, start)), Names{"newHand"});
    // A single seat that has acted is enough to make the hand one already under way.
    start.seats[2].lastAction = "Call 20";
    EXPECT_EQ(names(FXEvent::diff(nullptr, start)), Names{});

    // A reconnecting guest or a resumed table: the hand number skipped ahead
    // or went back, so the old state's emote, action and banner are not news.
    TableState later = mid;
    // The hand number jumps from 8 to 12. As seat 1 still shows an action, not even a new hand is
    // raised.
    later.handNumber = 12;
    later.emote = EmoteInfo{9, 2, 1};
    later.action = ActedInfo{40, 2, ActedInfo::Kind::fold, false, 0, 0};
    EXPECT_EQ(names(FXEvent::diff(&mid, later)), Names{});
    // Going back to hand 1 breaks the sequence as well, but this hand is at its start, so it is
    // announced.
    TableState back = fxCash(4, 0, 1);
    back.seats[1].lastAction.reset();
    EXPECT_EQ(names(FXEvent::diff(&mid, back)), Names{"newHand"});
    EXPECT_FALSE(FXEvent::continues(&mid, later));
    TableState next = mid;
    // Hand 9 directly follows hand 8, so the two states belong together and can be compared.
    next.handNumber = 9;
    EXPECT_TRUE(FXEvent::continues(&mid, next));
    TableState huge = mid;
    // At the largest value, adding one to the old number would overflow, so the comparison has to
    // manage without that.
    huge.handNumber = std::numeric_limits<std::int64_t>::max();
    EXPECT_TRUE(FXEvent::continues(&huge, huge));  // no overflow
}

TEST(TableEffectsTest, HandWonTotalsSaturateAndBigIsTwentyFiveBigBlinds) {
    // The viewer sits in seat 1, which wins nothing until the end of the test.
    TableState p = fxCash(3, 1);
    TableState n = p;
    n.banner = {"won"};
    n.seats[0].isWinner = n.seats[2].isWinner = true;
    n.seats[0].won = 250;
    n.seats[2].won = 250;
    // The lambda compares p and n as they are at each call, so later edits take effect. It returns
    // a copy because the event list is gone after the expression. The banner set above guarantees
    // that front() exists.
    auto won = [&] { return *FXEvent::diff(&p, n).front().as<FXEvent::HandWon>(); };
    EXPECT_EQ(won().seats, (std::vector<std::int64_t>{0, 2}));
    EXPECT_FALSE(won().meWon);
    EXPECT_EQ(won().total, 500);
    EXPECT_TRUE(won().big);  // 500 = 25 × 20
    // The total is now 499, one chip short of 25 × 20.
    n.seats[2].won = 249;
    EXPECT_FALSE(won().big);
    n.bigBlind = 0;  // counts as 1
    n.seats[0].won = 20;
    // With the big blind counted as 1 the limit is 25, and 20 + 5 just reaches it.
    n.seats[2].won = 5;
    EXPECT_TRUE(won().big);
    // The sum of two largest values does not fit, so the total has to stop at the maximum instead
    // of wrapping round.
    n.seats[0].won = n.seats[2].won = std::numeric_limits<std::int64_t>::max();  // a forged host
    EXPECT_EQ(won().total, std::numeric_limits<std::int64_t>::max());
    n.seats[1].isWinner = true;
    EXPECT_TRUE(won().meWon);
    // There are only three seats, so the index must be checked before the winner flag is read.
    n.mySeat = 7;  // outside the seats
    EXPECT_FALSE(won().meWon);
}

// Milestones follow from how many seats have no finishing place before and after. The bubble comes
// one player before the money: at three left with six seats, at four with nine.
TEST(TableEffectsTest, SitAndGoMilestonesBlindsAndTheEnd) {
    struct Case {
        const char* name;
        int seats;
        std::optional<std::int64_t> jackpot;
        int aliveBefore;
        int aliveAfter;
        Names expected;
    };
    // A fall from 5 to 3 at nine seats skips the bubble and raises only inTheMoney. With a jackpot
    // the multiplier decides instead of the seat count: 10 raises nothing at three left, while 25
    // has its bubble at four.
    const std::vector<Case> cases = {
        {"three seats to heads-up", 3, {}, 3, 2, {"milestone"}},
        {"six seats: bubble at three", 6, {}, 4, 3, {"milestone"}},
        {"six seats: nothing at four", 6, {}, 5, 4, {}},
        {"nine seats: bubble at four", 9, {}, 5, 4, {"milestone"}},
        {"nine seats: two out at once is in the money", 9, {}, 5, 3, {"milestone"}},
        {"small jackpot: only heads-up", 9, 10, 4, 3, {}},
        {"big jackpot: bubble", 3, 25, 5, 4, {"milestone"}},
        {"the last one standing is no milestone", 3, {}, 2, 1, {}},
    };
    // Runs parallel to the cases, so both lists must keep the same order and length. An empty
    // entry belongs to a case that expects no event.
    const std::vector<std::optional<Milestone>> expectedMilestones = {
        Milestone::headsUp, Milestone::bubble,     std::nullopt, Milestone::bubble,
        Milestone::inTheMoney, std::nullopt, Milestone::bubble, std::nullopt};
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        // The big jackpot case names 3 seats but starts with 5 alive, so the table is made large
        // enough for both numbers.
        TableState p = fxTable(GameMode::sitAndGo(c.seats), std::max(c.seats, c.aliveBefore));
        if (c.jackpot) p.jackpot = JackpotInfo{*c.jackpot, 1};
        // A seat with a place is out. With six seats and 4 alive before, seats 4 and 5 get one
        // here; with 3 alive after, seat 3 follows in n.
        for (std::size_t i = static_cast<std::size_t>(c.aliveBefore); i < p.seats.size(); ++i) p.seats[i].place = 9;
        TableState n = p;
        for (std::size_t i = static_cast<std::size_t>(c.aliveAfter); i < n.seats.size(); ++i) n.seats[i].place = 9;
        const auto events = FXEvent::diff(&p, n);
        EXPECT_EQ(names(events), c.expected);
        if (expectedMilestones[k]) {
            EXPECT_EQ(events.at(0).as<FXEvent::MilestoneReached>()->milestone, *expectedMilestones[k]);
        }
    }

    TableState p = fxTable(GameMode::sitAndGo(6), 6);
    TableState n = p;
    n.smallBlind = 15;
    n.bigBlind = 30;
    // Compares whole events, so the new blinds, 15 and 30, must be carried along and not just the
    // name.
    EXPECT_EQ(FXEvent::diff(&p, n), (std::vector<FXEvent>{{FXEvent::BlindsUp{15, 30}}}));
    // A small blind of 0 means there was no earlier level, so the first real blinds are not a
    // rise.
    p.smallBlind = 0;
    EXPECT_TRUE(FXEvent::diff(&p, n).empty());

    // First place wins the tournament at game over and is never busted.
    TableState over = fxTable(GameMode::sitAndGo(6), 6);
    // p still has a small blind of 0, so the blinds of this new state add no event to the list.
    over.phase = PhaseInfo::gameOver();
    over.myPlace = 1;
    EXPECT_EQ(names(FXEvent::diff(&p, over)), Names{"tournamentWon"});
    over.myPlace = 2;
    EXPECT_EQ(names(FXEvent::diff(&p, over)), Names{"busted"});
}

// What counts is the jackpot's seq, and only while the hand number is 0.
TEST(TableEffectsTest, AJackpotIsAnnouncedOncePerSeqBeforeTheFirstHand) {
    TableState waiting = fxTable(GameMode::sitAndGo(3, TournamentStructure::jackpot), 3, 0, 0);
    waiting.jackpot = JackpotInfo{10, 1};
    EXPECT_EQ(names(FXEvent::diff(nullptr, waiting)), Names{"jackpot"});
    EXPECT_EQ(names(FXEvent::diff(&waiting, waiting)), Names{});
    // The multiplier stays 10 and only the seq changes, which is enough for a second announcement.
    TableState redrawn = waiting;
    redrawn.jackpot->seq = 2;
    EXPECT_EQ(names(FXEvent::diff(&waiting, redrawn)), Names{"jackpot"});
    // The seq is new here as well, but hand 1 has begun, so the new hand is the only event left.
    TableState playing = waiting;
    playing.handNumber = 1;
    playing.jackpot->seq = 3;
    EXPECT_EQ(names(FXEvent::diff(&waiting, playing)), Names{"newHand"});
}

TEST(TableEffectsTest, DealerLinesAndMoods) {
    const FXEvent allIn{FXEvent::Action{ActedInfo{1, 0, ActedInfo::Kind::raise, true, 900, 900}}};
    const FXEvent call{FXEvent::Action{ActedInfo{1, 0, ActedInfo::Kind::call, false, 20, 0}}};
    // The fields are the winning seats, whether the viewer won, the total and whether the pot is
    // big. Without the big flag a win for others brings neither a line nor a mood.
    const FXEvent bigPot{FXEvent::HandWon{{1}, false, 900, true}};
    const FXEvent mine{FXEvent::HandWon{{0}, true, 90, false}};
    const FXEvent theirs{FXEvent::HandWon{{1}, false, 90, false}};
    const FXEvent newHand{FXEvent::NewHand{}};
    struct Case {
        FXEvent event;
        std::int64_t hand;
        // An empty line means the dealer says nothing, and an empty mood means the event does not
        // touch the face. The two are independent: a tip changes only the mood, a milestone only
        // the line.
        std::optional<std::string> line;
        std::optional<DealerMood> mood;
    };
    // Several rows sit on a limit: a jackpot of 24 gets the ordinary wish and 25 the special one.
    // Among new hands, 1 and 20 have a line while 21 is silent.
    const std::vector<Case> cases = {
        {allIn, 4, "All in!", DealerMood::surprised},
        {call, 4, {}, {}},
        {bigPot, 4, "What a pot!", DealerMood::surprised},
        {mine, 4, {}, DealerMood::happy},
        {theirs, 4, {}, {}},
        {{FXEvent::MilestoneReached{Milestone::bubble}}, 4, "The bubble!", {}},
        {{FXEvent::MilestoneReached{Milestone::inTheMoney}}, 4, "In the money", {}},
        {{FXEvent::MilestoneReached{Milestone::headsUp}}, 4, "Heads-up!", {}},
        {{FXEvent::BlindsUp{15, 30}}, 4, "Blinds up!", {}},
        {{FXEvent::Jackpot{JackpotInfo{24, 1}}}, 0, "Good luck!", {}},
        {{FXEvent::Jackpot{JackpotInfo{25, 1}}}, 0, "A big one!", {}},
        {newHand, 1, "Let's play!", {}},
        {newHand, 20, "Good luck!", {}},
        {newHand, 21, {}, {}},
        {{FXEvent::Tip{TipInfo{1, 1, 20}}}, 4, {}, DealerMood::happy},
        {{FXEvent::TournamentWon{}}, 4, "Champion!", DealerMood::happy},
        {{FXEvent::Busted{}}, 4, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event.name()) + " " + std::to_string(c.hand));
        EXPECT_EQ(dealerLineFor(c.event, c.hand), c.line);
        EXPECT_EQ(dealerMoodFor(c.event), c.mood);
    }
    // A won hand holds the line back longest of these three, and a new hand least.
    EXPECT_DOUBLE_EQ(dealerLineDelay(newHand), 0.1);
    EXPECT_DOUBLE_EQ(dealerLineDelay(bigPot), 0.6);
    EXPECT_DOUBLE_EQ(dealerLineDelay(allIn), 0.15);
    // The number is the count of board cards, so 3 is the flop and 5 the river, while 2 matches no
    // street.
    EXPECT_EQ(streetName(2), std::nullopt);
    EXPECT_EQ(streetName(3), "Flop");
    EXPECT_EQ(streetName(5), "River");
}

TEST(TableEffectsTest, ThanksUseTheFirstWordCutToSevenCharacters) {
    EXPECT_EQ(thanksLine("Pokerchamp Nine", false), "Thanks, Pokerch!");
    EXPECT_EQ(thanksLine("  Bo  ", false), "Thanks, Bo!");
    EXPECT_EQ(thanksLine("   ", false), "Thanks,    !");  // no word: the whole name
    // Seven characters take nine bytes in UTF-8 here, as Ü and ä need two each. A cut after seven
    // bytes would end at "Ünterw".
    EXPECT_EQ(thanksLine("Ünterwäldner", false), "Thanks, Ünterwä!");  // characters, not bytes
    // The name may look like a placeholder or markup, so it must go into the sentence as plain
    // text. The cut still falls after seven characters.
    EXPECT_EQ(thanksLine("%2<b>x</b>", false), "Thanks, %2<b>x<!");  // kept as it is
    EXPECT_EQ(thanksLine("Pokerchamp", true), "Thank you!");
}

// The lines are looked up at the time of each call, so a language change shows in the very next
// one.
TEST(TableEffectsTest, TheDealerSpeaksTheViewersLanguage) {
    Localization& localization = Localization::shared();
    localization.apply(AppLanguage::de);
    EXPECT_EQ(thanksLine("Pokerchamp Nine", false), "Danke, Pokerch!");
    EXPECT_EQ(dealerLineFor({FXEvent::NewHand{}}, 1), "Los geht's!");
    EXPECT_EQ(milestoneTitle(Milestone::inTheMoney), "IM GELD");
    localization.apply(AppLanguage::ja);
    EXPECT_EQ(streetName(5), "リバー");
    // The localization object is shared by the whole process, so English is restored for tests
    // that run later and compare English text.
    localization.apply(AppLanguage::en);
    EXPECT_EQ(streetName(5), "River");
}

// Turning a value into its raw text and back must give the same value, and text that matches no
// value gives an empty result.
TEST(TableEffectsTest, RawValuesRoundTrip) {
    for (const Milestone m : {Milestone::bubble, Milestone::inTheMoney, Milestone::headsUp})
        EXPECT_EQ(milestoneFromRaw(rawValue(m)), m);
    for (const PreAction a : {PreAction::checkFold, PreAction::callAny}) EXPECT_EQ(preActionFromRaw(rawValue(a)), a);
    // The match is case-sensitive: a capital letter is enough to make the text unknown.
    EXPECT_EQ(milestoneFromRaw("Bubble"), std::nullopt);
    EXPECT_EQ(preActionFromRaw(""), std::nullopt);
    // The title is in capitals, unlike the dealer's spoken line for the same milestone, "In the
    // money".
    EXPECT_EQ(milestoneTitle(Milestone::inTheMoney), "IN THE MONEY");
    EXPECT_EQ(preActionLabel(PreAction::checkFold), "Check / Fold");
}

}  // namespace
}  // namespace zv::testing
