// The table effects model on a manual clock: the deal, the board reveal, the
// event effects with their durations, the dealer's line and face, and the
// pre-actions.
#include "TableFXTestStates.h"

#include "holdem/session/TableFXModel.h"
#include "platform/ManualScheduler.h"

#include <gtest/gtest.h>

#include <memory>

namespace zv::testing {
namespace {

using Speed = SettingsStore::Speed;

struct PlayedCue {
    double at;  // when it sounds: the request's time plus its delay
    SoundCue cue;
    float volume;
};

// Member order matters here: fx comes last, so make() runs once the clock and the logs exist, and
// the model is destroyed first, while the clock it points to and the vectors its callbacks write
// to are still alive.
struct TableFXModelTest : ::testing::Test {
    ManualScheduler clock;
    // Zero for all recorded times. Tests that build a fresh model per case set it again, because
    // the clock runs on from case to case.
    double t0 = clock.now();
    std::vector<PlayedCue> cues;
    std::vector<Haptics::Pattern> haptics;
    std::vector<PokerAction> acted;
    std::unique_ptr<TableFXModel> fx = make();

    // Builds a model with no history, wired to the shared clock and logs. The logs are not
    // emptied, so a test that calls this again must clear the ones it goes on to check.
    std::unique_ptr<TableFXModel> make() {
        TableFXServices services;
        services.scheduler = &clock;
        // A cue is logged when the model asks for it, not when it sounds, so a cue with a delay is
        // already in the list before its time has come.
        services.sound = [this](SoundCue cue, float volume, double delay) {
            cues.push_back({clock.now() + delay - t0, cue, volume});
        };
        services.haptic = [this](Haptics::Pattern pattern) { haptics.push_back(pattern); };
        auto model = std::make_unique<TableFXModel>(services);
        model->setAct([this](PokerAction action) { acted.push_back(action); });
        return model;
    }

    double elapsed() const { return clock.now() - t0; }
    // Advances to `seconds` after the start of the test, and a hair beyond so
    // that steps due then have run whatever the rounding (clock times lie near
    // 8e8 s, where a double resolves about 1e-7 s).
    void at(double seconds) { clock.advance(seconds - elapsed() + 1e-6); }

    // Times come in the order of the requests and include cues whose delay has not yet passed.
    std::vector<double> cueTimes(SoundCue cue) const {
        std::vector<double> times;
        for (const PlayedCue& c : cues)
            if (c.cue == cue) times.push_back(c.at);
        return times;
    }

    // Records the times at which `read` changes, with its new value.
    template <class Value, class Signal>
    std::shared_ptr<std::vector<std::pair<double, Value>>> watch(Signal signal, std::function<Value()> read) {
        // The log is shared between the test and the connected lambda, so it stays readable after
        // the model, and the connection with it, is gone.
        auto log = std::make_shared<std::vector<std::pair<double, Value>>>();
        QObject::connect(fx.get(), signal, fx.get(), [this, log, read] {
            // One signal can announce several values, as dealChanged does for launched and
            // unlocked, so repeats are dropped. The first signal is logged whatever the value,
            // which is why entry 0 is often the starting value.
            if (log->empty() || log->back().second != read()) log->emplace_back(elapsed(), read());
        });
        return log;
    }
};

// Wider than the 1e-6 s that at() overshoots plus the rounding of the clock, yet far below the 1
// ms steps with which tests probe just before a deadline.
constexpr double kTolerance = 1e-5;

// A failed ASSERT leaves just this helper, not the calling test; here it keeps the loop from
// indexing past the end of the shorter list.
void expectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], kTolerance) << i;
}

TEST_F(TableFXModelTest, SixSeatsAtNormalSpeedDealTwelveCardsOnTime) {
    // The arguments are the number of seats, the viewer's seat and the hand number.
    TableState state = fxCash(6, 2, 1);
    state.button = 3;
    // The first state a model takes is its baseline. Going from hand 0 to hand 1 afterwards is
    // what counts as a new hand and starts the deal.
    fx->ingest(fxCash(6, 2, 0), Speed::normal);  // before the first hand
    // Both watches must be connected before the second ingest, or the signal that starts the deal,
    // and with it entry 0 of each log, would be missed.
    auto launched = watch<std::int64_t>(&TableFXModel::dealChanged, [this] { return fx->launched(); });
    auto unlocked = watch<std::size_t>(&TableFXModel::dealChanged, [this] { return fx->unlocked().size(); });
    fx->ingest(state, Speed::normal);

    // Two passes over six seats. With the button at seat 3 the order is 4, 5, 0, 1, 2, 3, so
    // flight 5 ends the first pass and flight 6 begins the second at seat 4 again.
    ASSERT_EQ(fx->flights().size(), 12u);
    EXPECT_EQ(fx->flights().front(), (DealFlight{0, 4, 0}));  // left of the button first
    EXPECT_EQ(fx->flights()[5], (DealFlight{5, 3, 0}));       // the button last
    EXPECT_EQ(fx->flights()[6], (DealFlight{6, 4, 1}));
    EXPECT_TRUE(fx->dealing());
    EXPECT_TRUE(fx->shuffling());
    // The shuffle takes 0.45 s, twelve cards 0.07 s each, and 0.3 s follow: 0.45 + 0.84 + 0.3 =
    // 1.59. The flights are cleared slightly later, at 1.69 s.
    EXPECT_NEAR(fx->dealEndsAt() - clock.now(), 1.59, kTolerance);
    expectTimes(cueTimes(SoundCue::shuffle), {0.0});

    // Every seat's cards are hidden until its last card lands.
    EXPECT_FALSE(fx->shownState(state).seats[2].hasCards);
    at(0.449);
    EXPECT_TRUE(fx->shuffling());
    at(0.45);
    EXPECT_FALSE(fx->shuffling());
    at(3.0);
    // The size also shows that the count stays at 12 when the deal ends; going back to 0 would add
    // a fourteenth entry.
    ASSERT_EQ(launched->size(), 13u);  // 0 when the deal starts, then one more per card
    for (std::size_t k = 1; k <= 12; ++k) {
        EXPECT_EQ((*launched)[k].second, static_cast<std::int64_t>(k));
        // The first card leaves one interval after the shuffle, at 0.52 s, and the twelfth at 0.45
        // + 0.84 = 1.29 s.
        EXPECT_NEAR((*launched)[k].first, 0.45 + 0.07 * static_cast<double>(k), kTolerance);
    }
    // Seats unlock 0.27 s after their second card: seat 4 first (flight 6).
    ASSERT_EQ(unlocked->size(), 8u);  // none, one to six seats, none again
    // Flight 6 leaves at 0.52 + 0.42 = 0.94 s and lands 0.27 s later, at 1.21 s.
    EXPECT_NEAR((*unlocked)[1].first, 0.52 + 0.07 * 6 + 0.27, kTolerance);  // [0] is the start
    EXPECT_FALSE(fx->dealing());
    EXPECT_TRUE(fx->flights().empty());
    EXPECT_TRUE(fx->unlocked().empty());
    EXPECT_NEAR(unlocked->back().first, 0.52 + 0.07 * 11 + 0.4, kTolerance);  // the deal ends, 1.69 s
    EXPECT_EQ(cueTimes(SoundCue::deal).size(), 12u);
    // Only the viewer's own cards flip as they land: seat 2 got flight 10.
    EXPECT_EQ(cueTimes(SoundCue::flip).size(), 1u);
    // Seat 2 is fifth in the order and gets flights 4 and 10. Both cards share one flip, when the
    // second lands at 1.22 + 0.27 = 1.49 s.
    EXPECT_NEAR(cueTimes(SoundCue::flip).at(0), 0.52 + 0.07 * 10 + 0.27, kTolerance);
    EXPECT_TRUE(fx->shownState(state).seats[2].hasCards);
}

// The model is re-entered from its own signal: the inner ingest replaces the deal while the outer
// step that launched the card is still on the stack. Nothing left of the first deal may go on
// launching cards.
TEST_F(TableFXModelTest, ANewHandIngestedWhileACardLaunchesStartsOneCleanDeal) {
    fx->ingest(fxCash(3, 0, 0), Speed::normal);
    // A view that hands the model the next state as soon as the first card flies.
    bool handedOver = false;
    QObject::connect(fx.get(), &TableFXModel::dealChanged, fx.get(), [this, &handedOver] {
        // The second deal emits dealChanged too and also reaches one launched card, so without the
        // flag the slot would hand over the state again.
        if (handedOver || fx->launched() != 1) return;
        handedOver = true;
        fx->ingest(fxCash(3, 0, 2), Speed::normal);
    });
    fx->ingest(fxCash(3, 0, 1), Speed::normal);
    // The first card flies at 0.45 + 0.07 = 0.52 s, so the second deal starts there and its own
    // first card follows at 1.04 s.
    at(0.52);
    ASSERT_TRUE(handedOver);
    at(5.0);
    // One card of the first deal, then the six of the second, 0.07 s apart.
    expectTimes(cueTimes(SoundCue::deal), {0.52, 0.52 + 0.52, 1.04 + 0.07, 1.04 + 0.14, 1.04 + 0.21, 1.04 + 0.28,
                                           1.04 + 0.35});
    EXPECT_FALSE(fx->dealing());
}

TEST_F(TableFXModelTest, DealsOnlyToSeatsWithCardsAndOmahaInFourPasses) {
    TableState state = fxTable(GameMode::cash(4, PokerVariant::omaha), 4, 0, 1);
    state.button = 0;
    // With seat 2 left out and the button at 0, each pass goes 1, 3, 0: four passes make 12
    // flights, and the last one is flight 11 to seat 0.
    state.seats[2].hasCards = false;
    fx->ingest(fxCash(4, 0, 0), Speed::fast);
    fx->ingest(state, Speed::fast);
    ASSERT_EQ(fx->flights().size(), 12u);
    for (const DealFlight& flight : fx->flights()) EXPECT_NE(flight.seat, 2);
    EXPECT_EQ(fx->flights().back(), (DealFlight{11, 0, 3}));
    // Seat 1 gets flights 0, 3, 6 and 9. The fourth leaves at 0.2 + 0.35 = 0.55 s, so at 0.75 s it
    // is still in the air and the seat must stay locked even though three cards have landed.
    at(0.2 + 0.035 * 10 + 0.2);  // seat 1's fourth card left 0.2 s ago; its second long before
    EXPECT_TRUE(fx->unlocked().empty());
    // At 0.82 s seat 1's last card is down, while seat 3's, sent 0.035 s later, needs until 0.855
    // s, so the set holds one seat.
    at(0.2 + 0.035 * 10 + 0.27);
    EXPECT_EQ(fx->unlocked(), std::set<std::int64_t>{1});
}

// The hand number moves from 0 to 1 as in an ordinary deal, so it is the seat count that stops it,
// before even the shuffle sounds.
TEST_F(TableFXModelTest, ATableWithFewerThanTwoSeatsDealsNothing) {
    fx->ingest(fxCash(1, 0, 0), Speed::normal);
    fx->ingest(fxCash(1, 0, 1), Speed::normal);
    EXPECT_FALSE(fx->dealing());
    EXPECT_TRUE(fx->flights().empty());
    EXPECT_TRUE(cueTimes(SoundCue::shuffle).empty());
}

TEST_F(TableFXModelTest, ARunoutTurnsTheBoardCardByCardNamingTheStreets) {
    TableState state = fxCash(3, 0, 4);
    fx->ingest(state, Speed::normal);  // seen mid-hand: shown at once
    EXPECT_EQ(fx->shownBoard(), 0);
    auto lines = watch<QString>(&TableFXModel::dealerLineChanged, [this] { return fx->dealerLineText(); });
    // All five cards arrive in one state. The model has to spread them out and, until they are
    // turned, hold back whatever would give them away.
    state.board = fxBoard(5);
    state.phase = PhaseInfo::runout();
    state.coach = CoachAdvice{};
    state.myHandName = "High Card";
    state.seats[0].cards = std::vector<Card>{Card::parse("As").value(), Card::parse("Ad").value()};
    // The entries that open with a dash name the board cards of a street, so they are held back
    // until that street is turned; the other entries pass through at once.
    state.log = {"Hand 4", "\u2014 Flop: 2c 7d 9h", "\u2014 Turn: 2c 7d 9h Js", "Seat 1: Call 20"};
    fx->ingest(state, Speed::normal);

    const TableState hidden = fx->shownState(state);
    EXPECT_TRUE(hidden.board.empty());
    EXPECT_FALSE(hidden.coach.has_value());
    EXPECT_EQ(hidden.log, (std::vector<std::string>{"Hand 4", "Seat 1: Call 20"}));
    // With no board card up, the hand name is worked out from the two aces instead of taken from
    // the state, whose name already counts the hidden cards.
    EXPECT_EQ(hidden.myHandName, "Pocket Aces");

    at(0.28);
    EXPECT_EQ(fx->shownBoard(), 1);
    // The first card turns at 0.28 s and the next ones 0.15 s apart, so the flop is complete at
    // 0.58 s. Its log line appears then, while the turn's is still hidden.
    at(0.28 + 0.15 * 2);
    EXPECT_EQ(fx->shownBoard(), 3);
    EXPECT_EQ(fx->shownState(state).log, (std::vector<std::string>{"Hand 4", "\u2014 Flop: 2c 7d 9h", "Seat 1: Call 20"}));
    EXPECT_NE(fx->shownState(state).myHandName, "Pocket Aces");
    at(2.0);
    EXPECT_EQ(fx->shownBoard(), 5);
    // The fifth card turned at 0.28 + 0.6 = 0.88 s. From then on the state is shown unaltered,
    // coach advice and hand name included.
    EXPECT_EQ(fx->shownState(state), state);
    const std::vector<double> flips = cueTimes(SoundCue::flip);
    ASSERT_EQ(flips.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(flips[k], 0.28 + 0.15 * static_cast<double>(k), kTolerance);
    ASSERT_EQ(lines->size(), 3u);  // each street replaces the last; the river goes 2 s later
    // The line waits for the third card of the flop: 0.28 + 2 × 0.15 = 0.58 s. Turn and river then
    // replace it with their own cards.
    EXPECT_NEAR((*lines)[0].first, 0.28 + 0.3, kTolerance);
    EXPECT_EQ((*lines)[0].second, "Flop");
    EXPECT_EQ((*lines)[1].second, "Turn");
    EXPECT_EQ((*lines)[2].second, "River");
    at(0.28 + 0.6 + 2.0);
    EXPECT_EQ(fx->dealerLine(), std::nullopt);

    // "You folded" is never replaced during a reveal.
    TableState folded = fxCash(3, 0, 5);
    // Hand 5 is taken with an empty board first, so that the three cards that follow are revealed
    // rather than shown at once.
    fx->ingest(folded, Speed::normal);
    folded.board = fxBoard(3);
    folded.myHandName = "You folded";
    folded.seats[0].cards = std::vector<Card>{Card::parse("As").value(), Card::parse("Ad").value()};
    fx->ingest(folded, Speed::normal);
    EXPECT_EQ(fx->shownState(folded).myHandName, "You folded");
}

TEST_F(TableFXModelTest, LaterCardsJoinARunningRevealAndAShorterBoardResetsIt) {
    TableState state = fxCash(3, 0, 4);
    fx->ingest(state, Speed::fast);
    state.board = fxBoard(3);
    fx->ingest(state, Speed::fast);
    // At 0.3 s one card is up and the second is due at 0.36 s, so the fourth card arrives in the
    // middle of the reveal.
    at(0.3);
    state.board = fxBoard(4);
    fx->ingest(state, Speed::fast);
    at(2.0);
    EXPECT_EQ(fx->shownBoard(), 4);
    EXPECT_EQ(cueTimes(SoundCue::flip).size(), 4u);
    // The fourth card takes the next place in the row, 0.28 + 0.24 = 0.52 s. A reveal of its own
    // would have turned it at 0.3 + 0.28 = 0.58 s.
    EXPECT_NEAR(cueTimes(SoundCue::flip).back(), 0.28 + 0.08 * 3, kTolerance);  // one reveal, not a second

    state.board = fxBoard(5);
    fx->ingest(state, Speed::fast);
    TableState next = fxCash(3, 0, 5);
    fx->ingest(next, Speed::fast);  // a new hand before the river turned
    EXPECT_EQ(fx->shownBoard(), 0);
    at(4.0);
    // Four flips came from the board. The river's pending flip went with the old hand, or the
    // count would be six.
    EXPECT_EQ(cueTimes(SoundCue::flip).size(), 4u + 1u);  // only the viewer's own unlock flip
}

TEST_F(TableFXModelTest, WinsCelebrateAfterHalfASecondForTheirHold) {
    struct Case {
        const char* name;
        std::int64_t won;
        bool mine;
        double hold;
        SoundCue cue;
        float volume;
        std::size_t haptics;
    };
    const std::vector<Case> cases = {
        {"the viewer's pot", 100, true, 3.2, SoundCue::win, 1.0f, 1},
        {"the viewer's big pot", 500, true, 4.2, SoundCue::bigWin, 1.0f, 1},
        {"someone else's pot", 100, false, 2.4, SoundCue::chipsPush, 0.8f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a model without history, empty logs and a new zero, since the clock has
        // moved on from the case before.
        fx = make();
        cues.clear();
        haptics.clear();
        t0 = clock.now();
        TableState state = fxCash(3, 0, 4);
        fx->ingest(state, Speed::normal);
        state.banner = {"won"};
        // Seat 0 is the viewer's, so this choice of seat decides whether the win is the viewer's
        // own.
        state.seats[c.mine ? 0 : 1].isWinner = true;
        state.seats[c.mine ? 0 : 1].won = c.won;
        fx->ingest(state, Speed::normal);
        at(0.499);
        EXPECT_FALSE(fx->celebration().has_value());
        at(0.5);
        ASSERT_TRUE(fx->celebration().has_value());
        EXPECT_EQ(fx->celebration()->meWon, c.mine);
        EXPECT_NEAR(fx->celebration()->start - t0, 0.5, kTolerance);
        // By the time the celebration starts exactly one cue has been asked for, so a win does not
        // play several of the three sounds together.
        ASSERT_EQ(cues.size(), 1u);
        EXPECT_EQ(cues[0].cue, c.cue);
        EXPECT_NEAR(cues[0].at, 0.5, kTolerance);
        EXPECT_FLOAT_EQ(cues[0].volume, c.volume);
        EXPECT_EQ(haptics.size(), c.haptics);
        // The hold runs from the start of the celebration, not from the result: for the viewer's
        // pot it is still up at 3.699 s and gone at 3.7 s.
        at(0.5 + c.hold - 0.001);
        EXPECT_TRUE(fx->celebration().has_value());
        at(0.5 + c.hold);
        EXPECT_FALSE(fx->celebration().has_value());
    }
}

TEST_F(TableFXModelTest, ANewHandCutsTheCelebrationShortAndCancelAllLeavesItOnScreen) {
    TableState state = fxCash(3, 0, 4);
    fx->ingest(state, Speed::normal);
    state.banner = {"won"};
    state.seats[1].isWinner = true;
    fx->ingest(state, Speed::normal);
    at(1.0);
    ASSERT_TRUE(fx->celebration().has_value());
    // Someone else's pot would be held until 0.5 + 2.4 = 2.9 s, but the new hand at 1.0 s ends it
    // immediately.
    fx->ingest(fxCash(3, 0, 5), Speed::normal);
    EXPECT_FALSE(fx->celebration().has_value());

    TableState again = fxCash(3, 0, 5);
    again.banner = {"won"};
    again.seats[1].isWinner = true;
    again.seats[1].won = 1000;  // a big pot: line and face too
    fx->ingest(again, Speed::normal);
    // The result came at 1.0 s and its celebration began at 1.5 s, so at 1.7 s the steps that
    // would end the celebration, line and face are still pending.
    at(1.0 + 0.7);
    // Cancelling drops those steps and resets nothing, so what was on screen is still there long
    // after its usual time.
    fx->cancelAll();
    at(20.0);
    EXPECT_TRUE(fx->celebration().has_value());
    EXPECT_EQ(fx->dealerLine(), "What a pot!");
    EXPECT_EQ(fx->dealerMood(), DealerMood::surprised);
}

TEST_F(TableFXModelTest, AnAllInStampsTheSeatForItsTimeInsteadOfTheChipsCue) {
    TableState state = fxCash(3, 0, 4);
    fx->ingest(state, Speed::normal);
    // The first field numbers the action and comes back as allInTick; the second is the seat. The
    // flag marks the all-in, whatever the kind: the raise here and the call below both stamp.
    state.action = ActedInfo{1, 1, ActedInfo::Kind::raise, true, 1000, 1000};
    fx->ingest(state, Speed::normal);
    EXPECT_EQ(fx->allInSeat(), 1);
    EXPECT_EQ(fx->allInTick(), 1);
    EXPECT_EQ(fx->dealerMood(), DealerMood::surprised);
    at(1.0);
    state.action = ActedInfo{2, 2, ActedInfo::Kind::call, true, 1000, 0};
    fx->ingest(state, Speed::normal);
    EXPECT_EQ(fx->allInSeat(), 2);
    EXPECT_EQ(fx->allInTick(), 2);
    // The first stamp was due to go at 1.3 s. Seat 2 is still stamped at 2.299 s, so the older
    // timer must not clear the newer stamp.
    at(1.0 + 1.299);
    EXPECT_EQ(fx->allInSeat(), 2);
    at(1.0 + 1.3);
    EXPECT_EQ(fx->allInSeat(), std::nullopt);
    EXPECT_TRUE(cueTimes(SoundCue::chips).empty());
    EXPECT_TRUE(cueTimes(SoundCue::chip).empty());
    EXPECT_EQ(cueTimes(SoundCue::allIn).size(), 2u);
    // The face lasts 1.8 s after the latest change; the line shows 0.15 s after.
    EXPECT_EQ(fx->dealerMood(), DealerMood::surprised);
    at(1.0 + 1.8);
    EXPECT_EQ(fx->dealerMood(), DealerMood::calm);
    EXPECT_EQ(fx->dealerLine(), "All in!");
    at(1.0 + 0.15 + 2.0);
    EXPECT_EQ(fx->dealerLine(), std::nullopt);
}

TEST_F(TableFXModelTest, ANewHandWithAnAllInEndsWithTheAllInLine) {
    fx->ingest(fxCash(3, 0, 9), Speed::normal);
    TableState state = fxCash(3, 0, 10);  // "Good luck!" for hand 10, cut short
    state.action = ActedInfo{1, 1, ActedInfo::Kind::raise, true, 1000, 1000};
    auto lines = watch<QString>(&TableFXModel::dealerLineChanged, [this] { return fx->dealerLineText(); });
    fx->ingest(state, Speed::normal);
    at(3.0);
    ASSERT_FALSE(lines->empty());
    EXPECT_NEAR(lines->front().first, 0.15, kTolerance);
    EXPECT_EQ(lines->front().second, "All in!");
    for (const auto& [when, line] : *lines) EXPECT_NE(line, "Good luck!");

    TableState first = fxCash(3, 0, 0);
    // This state becomes the baseline, and raising its hand number below is the one change the
    // model sees.
    first.seats[1].lastAction.reset();
    fx = make();
    // The earlier connection ended with the old model, so the new one has to be watched afresh.
    lines = watch<QString>(&TableFXModel::dealerLineChanged, [this] { return fx->dealerLineText(); });
    fx->ingest(first, Speed::normal);
    first.handNumber = 1;
    fx->ingest(first, Speed::normal);
    at(4.0);
    ASSERT_FALSE(lines->empty());
    // The time base was not set again, so this is 3.0 s, when the new model was fed, plus the
    // line's 0.1 s.
    EXPECT_NEAR(lines->front().first, 3.1, kTolerance);
    EXPECT_EQ(lines->front().second, "Let's play!");
}

TEST_F(TableFXModelTest, EmoteBubblesLastTwoPointEightSecondsAfterTheLatestEmote) {
    TableState state = fxCash(3, 0, 4);
    fx->ingest(state, Speed::normal);
    state.emote = EmoteInfo{1, 1, 3};
    fx->ingest(state, Speed::normal);
    at(1.0);
    state.emote = EmoteInfo{2, 1, 9};
    fx->ingest(state, Speed::normal);
    // The map goes from seat to emote, so a second emote from seat 1 replaces the first instead of
    // adding a bubble.
    EXPECT_EQ(fx->bubbles(), (std::map<std::int64_t, std::int64_t>{{1, 9}}));
    // The first emote's 2.8 s are up now, but the bubble belongs to the second, sent at 1.0 s, and
    // stays until 3.8 s.
    at(2.8);
    EXPECT_EQ(fx->bubbles().size(), 1u);
    at(3.8);
    EXPECT_TRUE(fx->bubbles().empty());
    EXPECT_EQ(cueTimes(SoundCue::pop).size(), 2u);
}

TEST_F(TableFXModelTest, TipsFlyForOnePointFourSecondsAndTheDealerThanksTheTipper) {
    TableState state = fxCash(3, 0, 4);
    state.seats[1].name = "Pokerchamp Nine";
    state.phase = PhaseInfo::handOver();
    fx->ingest(state, Speed::normal);
    auto lines = watch<QString>(&TableFXModel::dealerLineChanged, [this] { return fx->dealerLineText(); });
    state.tip = TipInfo{1, 1, 20};
    fx->ingest(state, Speed::normal);
    ASSERT_EQ(fx->tipFlights().size(), 1u);
    EXPECT_EQ(fx->tipFlights()[0].seat, 1);
    EXPECT_EQ(fx->tipFlights()[0].amount, 20);
    EXPECT_EQ(fx->dealerMood(), DealerMood::happy);
    at(0.7);
    state.tip = TipInfo{2, 0, 20};  // the viewer's own
    fx->ingest(state, Speed::normal);
    // Unlike bubbles, tips do not replace each other: each flies for its own 1.4 s, the first
    // until 1.4 s and the second until 2.1 s.
    EXPECT_EQ(fx->tipFlights().size(), 2u);
    at(1.4);
    EXPECT_EQ(fx->tipFlights().size(), 1u);
    at(2.1);
    EXPECT_TRUE(fx->tipFlights().empty());
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_NEAR((*lines)[0].first, 0.5, kTolerance);
    // The name is cut to seven characters to keep the line short. The viewer's own tip below is
    // thanked without a name.
    EXPECT_EQ((*lines)[0].second, "Thanks, Pokerch!");
    EXPECT_NEAR((*lines)[1].first, 1.2, kTolerance);
    EXPECT_EQ((*lines)[1].second, "Thank you!");
    expectTimes(cueTimes(SoundCue::chips), {0.0, 0.7});

    // A seat outside the table thanks a friend; a model that is gone removes nothing.
    state.tip = TipInfo{3, 9, 20};
    fx->ingest(state, Speed::normal);
    // The tip came at 2.1 s and its line follows 0.5 s later, at 2.6 s.
    at(2.7);
    EXPECT_EQ(fx->dealerLine(), "Thanks, friend!");
    // This tip would have landed at 3.5 s. Running the clock past that checks that steps still
    // waiting do not reach into the destroyed model.
    fx.reset();
    at(5.0);
}

TEST_F(TableFXModelTest, BannersShowAfterTheirDelayForThreeSeconds) {
    TableState state = fxTable(GameMode::sitAndGo(6), 6, 0, 4);
    fx->ingest(state, Speed::normal);
    state.smallBlind = 15;
    state.bigBlind = 30;
    fx->ingest(state, Speed::normal);
    at(0.199);
    EXPECT_FALSE(fx->tableBanner().has_value());
    at(0.2);
    ASSERT_TRUE(fx->tableBanner().has_value());
    EXPECT_EQ(fx->tableBanner()->title, "BLINDS UP");
    EXPECT_EQ(fx->tableBanner()->subtitle, "15 / 30");
    EXPECT_EQ(fx->tableBanner()->icon, "arrow.up.forward.circle.fill");
    at(3.2);
    EXPECT_FALSE(fx->tableBanner().has_value());

    for (std::size_t i = 3; i < 6; ++i) state.seats[i].place = static_cast<std::int64_t>(i);
    fx->ingest(state, Speed::normal);  // six seats, three left: the bubble
    // The bubble banner waits 1.4 s instead of 0.2 s: it appears at 4.6 s and goes three seconds
    // later, at 7.6 s.
    at(3.2 + 1.4);
    ASSERT_TRUE(fx->tableBanner().has_value());
    EXPECT_EQ(fx->tableBanner()->title, "BUBBLE");
    EXPECT_EQ(fx->dealerLine(), "The bubble!");
    // A single time is expected, so the blinds banner earlier in the test played no milestone cue.
    expectTimes(cueTimes(SoundCue::milestone), {3.2 + 1.4});
    at(3.2 + 4.4);
    EXPECT_FALSE(fx->tableBanner().has_value());
}

TEST_F(TableFXModelTest, APreActionPlaysOnceAfterTheTurnAndTheDeal) {
    struct Case {
        const char* name;
        PreAction armed;
        bool canCheck;
        PokerAction expected;
    };
    const std::vector<Case> cases = {
        {"check/fold checks", PreAction::checkFold, true, PokerAction::check()},
        {"check/fold folds", PreAction::checkFold, false, PokerAction::fold()},
        {"call any checks", PreAction::callAny, true, PokerAction::check()},
        {"call any calls", PreAction::callAny, false, PokerAction::call()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx = make();
        acted.clear();
        t0 = clock.now();
        fx->ingest(fxCash(3, 0, 0), Speed::normal);
        TableState state = fxCash(3, 0, 1);  // a deal: 6 cards, ends 0.45 + 0.42 + 0.3 = 1.17 s on
        fx->ingest(state, Speed::normal);
        EXPECT_TRUE(canPreAct(state));
        // Armed during the deal, before the viewer's turn, which is when a choice can be made
        // ahead.
        fx->setPreAction(c.armed);
        state.phase = PhaseInfo::myTurn();
        state.options = OptionsInfo{c.canCheck, c.canCheck ? 0 : 20, true, 40, 1000, 20, 10};
        // The turn comes at 0.5 s, with cards still flying. The action waits for the deal to end
        // at 1.17 s and then another 0.45 s, so it plays at 1.62 s.
        at(0.5);
        fx->ingest(state, Speed::normal);
        EXPECT_NEAR(cueTimes(SoundCue::turn).at(0), 1.17, kTolerance);  // the turn sound waits for the deal
        at(1.17 + 0.449);
        EXPECT_TRUE(acted.empty());
        at(1.17 + 0.45);
        EXPECT_EQ(acted, std::vector<PokerAction>{c.expected});
        // Playing the action disarms the toggle, so later turns are not answered by the same
        // choice.
        EXPECT_EQ(fx->preAction(), std::nullopt);
        at(5.0);
        EXPECT_EQ(acted.size(), 1u);
    }
}

TEST_F(TableFXModelTest, APreActionIsDroppedWhenItGoesStaleAndKeptWithoutOptions) {
    struct Case {
        const char* name;
        // Applied to the state after the toggle is armed, so the second ingest differs from the
        // first by this change alone.
        std::function<void(TableState&)> change;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"another seat acts", [](TableState& s) { s.action = ActedInfo{5, 1, ActedInfo::Kind::call, false, 20, 0}; }, true},
        {"the viewer acts", [](TableState& s) { s.action = ActedInfo{5, 0, ActedInfo::Kind::call, false, 20, 0}; }, false},
        {"a new street", [](TableState& s) { s.board = fxBoard(3); }, false},
        {"the hand is over", [](TableState& s) { s.phase = PhaseInfo::handOver(); }, false},
        {"the board runs out", [](TableState& s) { s.phase = PhaseInfo::runout(); }, false},
        {"the viewer folded", [](TableState& s) { s.seats[0].folded = true; }, false},
        {"the viewer is all in", [](TableState& s) { s.seats[0].allIn = true; }, false},
        {"a new hand", [](TableState& s) { s.handNumber = 5; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx = make();
        TableState state = fxCash(3, 0, 4);
        fx->ingest(state, Speed::normal);
        fx->setPreAction(PreAction::callAny);
        c.change(state);
        fx->ingest(state, Speed::normal);
        EXPECT_EQ(fx->preAction().has_value(), c.kept);
    }

    // A turn without options plays nothing and keeps the toggle armed.
    acted.clear();
    fx = make();
    TableState state = fxCash(3, 0, 4);
    fx->ingest(state, Speed::normal);
    fx->setPreActionText("checkFold");
    EXPECT_EQ(fx->preActionText(), "checkFold");
    state.phase = PhaseInfo::myTurn();
    fx->ingest(state, Speed::normal);
    clock.advance(5.0);
    EXPECT_TRUE(acted.empty());
    EXPECT_EQ(fx->preAction(), PreAction::checkFold);
    // A name that matches no pre-action disarms the toggle rather than leaving the earlier choice
    // in place.
    fx->setPreActionText("raise");
    EXPECT_EQ(fx->preAction(), std::nullopt);
}

TEST_F(TableFXModelTest, AGuestThatReconnectsSeesNoStaleEffects) {
    TableState state = fxCash(4, 0, 3);
    fx->ingest(fxCash(4, 0, 2), Speed::normal);
    fx->ingest(state, Speed::normal);
    at(0.6);
    ASSERT_TRUE(fx->dealing());
    // The interrupted deal has already asked for its sounds; clearing them makes the later checks
    // cover just what follows the return.
    cues.clear();
    // Back after a gap: hand 7 at the river, with an emote, a tip and a result.
    TableState later = fxCash(4, 0, 7);
    later.board = fxBoard(5);
    later.emote = EmoteInfo{8, 1, 2};
    later.tip = TipInfo{3, 2, 20};
    later.banner = {"won"};
    later.seats[1].isWinner = true;
    later.phase = PhaseInfo::handOver();
    fx->ingest(later, Speed::normal);
    EXPECT_FALSE(fx->dealing());
    EXPECT_TRUE(fx->flights().empty());
    // The whole board is up at once, with no card-by-card reveal, and the unaltered state is
    // shown.
    EXPECT_EQ(fx->shownBoard(), 5);
    EXPECT_EQ(fx->shownState(later), later);
    // Long enough for the rest of the old deal and for a celebration, due 0.5 s after a result, to
    // have shown themselves had either been pending.
    at(10.0);
    EXPECT_TRUE(cues.empty());
    EXPECT_TRUE(fx->bubbles().empty());
    EXPECT_FALSE(fx->celebration().has_value());
    // The records it came back to are not news either.
    fx->ingest(later, Speed::normal);
    at(12.0);
    EXPECT_TRUE(cues.empty());
}

TEST_F(TableFXModelTest, TheViewsReadTheSameFields) {
    TableState state = fxCash(3, 1, 4);
    fx->ingest(state, Speed::normal);
    state.emote = EmoteInfo{1, 2, 8};
    state.tip = TipInfo{1, 0, 20};
    state.action = ActedInfo{1, 2, ActedInfo::Kind::raise, true, 900, 900};
    fx->ingest(state, Speed::normal);
    // The keys of a variant map are strings, so seat 2 is looked up as "2".
    EXPECT_EQ(fx->property("bubbles").toMap().value("2").toInt(), 8);
    EXPECT_EQ(fx->property("allInSeat").toInt(), 2);
    EXPECT_EQ(fx->property("dealerMood").toString(), "happy");  // the tip came after the all-in
    EXPECT_EQ(fx->property("tipFlights").toList().size(), 1);
    EXPECT_EQ(fx->property("shown").toMap().value("handNumber").toInt(), 4);
    // Views get an empty map when there is no celebration and an empty string when no pre-action
    // is armed, so they need no test for a missing value.
    EXPECT_TRUE(fx->property("celebration").toMap().isEmpty());
    EXPECT_EQ(fx->property("preAction").toString(), "");
    EXPECT_EQ(fx->emoteText(8), "Nice hand!");
    EXPECT_TRUE(fx->emoteIsPhrase(8));
    EXPECT_FALSE(fx->emoteIsPhrase(0));
    // 14 has no text, so it counts as neither phrase nor error: the answers are false and an empty
    // string.
    EXPECT_FALSE(fx->emoteIsPhrase(14));
    EXPECT_EQ(fx->emoteText(14), "");
    EXPECT_EQ(fx->preActionLabelOf("callAny"), "Call any");
    EXPECT_EQ(fx->preActionLabelOf("fold"), "");
}

}  // namespace
}  // namespace zv::testing
