// The Shengji table's timing and flow: what each step of the table starts,
// how long dealing, the declare window, the computer's turns, a finished
// trick and the deal end take at each speed, what a deal end counts and when
// it ends the match, banners, the watched table's next deal and taking its
// seat.
//
// Times near the manual clock's start (some 8e8 s) carry rounding of about
// 1e-7 s per step, so they are compared within kNear.

#include "../ShengjiGameTestSupport.h"
#include "ShengjiFixture.h"

#include "core/SeededGenerator.h"
#include "net/wire/CardLobby.h"
#include "stores/WatchPlay.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace zv::testing {
namespace shengji_timing_test {

namespace Bot = shengji::ShengjiBot;
using shengji::testing::cards;
using shengji::testing::deckDealing;
using Speed = SettingsStore::Speed;
using WatchSpeed = WatchPlay::Speed;
using Declaration = ShengjiGame::Declaration;
using DeclKind = ShengjiGame::DeclKind;

constexpr double kNear = 1e-4;
constexpr double kTick = 0.2;
constexpr std::int64_t kLevel = 2;  // the first deal of a match plays 2s

// A word of the random source whose draw of a moment lands at `fraction` of
// the moment's range (in steps of 1/2048; never exactly one half) and whose
// draw of a chance is all but 0, so that a computer seat makes every
// declaration its hand allows.
std::uint64_t momentWord(double fraction) {
    const auto top = static_cast<std::uint64_t>(fraction * 2048.0);
    return (top << 53) | 1024u;
}

double momentFraction(std::uint64_t word) { return static_cast<double>(word >> 53) / 2048.0; }

// The first tick of a declare window at or after `seconds` from a tick.
double tickAfter(double seconds) { return kTick * std::ceil(seconds / kTick - 1e-9); }

// What a session did, and when (the manual clock's time).
struct Trace {
    struct Play {
        double at = 0;
        std::int64_t seat = 0;
        std::size_t trick = 0;  // index in the deal
        std::size_t place = 0;  // 0 for the lead … 3
    };
    struct Declared {
        double at = 0;
        Declaration declaration;
    };
    template <class T>
    struct At {
        double at = 0;
        T value{};
    };

    std::vector<Play> plays;
    std::vector<Declared> declarations;
    std::vector<At<std::optional<std::int64_t>>> seconds;  // declareSecondsLeft as it changed
    std::vector<At<ShengjiPhase>> phases;
    std::vector<At<bool>> banners;  // true: a banner was shown; false: cleared
    std::vector<At<bool>> held;     // true: a finished trick is held; false: released
    std::vector<double> settled;    // each deal end's summary

    // The state last seen.
    std::size_t tricks = 0;
    std::size_t inTrick = 0;
    std::optional<Declaration> declaration;
    std::optional<ShengjiPhase> phase;
    bool isHeld = false;
    std::optional<std::string> bannerId;
    std::optional<std::int64_t> secondsLeft;
    bool summary = false;

    void gameChanged(const ShengjiSession& s, double now) {
        const ShengjiGame& g = s.game();
        if (g.phase != phase) {
            phase = g.phase;
            phases.push_back({now, g.phase});
        }
        if (g.declaration != declaration) {
            declaration = g.declaration;
            if (declaration) declarations.push_back({now, *declaration});
        }
        if (g.tricks.size() < tricks || (g.tricks.size() == tricks && g.plays.size() < inTrick)) {
            // A new deal.
        } else if (g.tricks.size() > tricks && !g.tricks.back().plays.empty()) {
            plays.push_back({now, g.tricks.back().plays.back().seat, g.tricks.size() - 1, 3});
        } else if (g.plays.size() > inTrick) {
            plays.push_back({now, g.plays.back().seat, g.tricks.size(), g.plays.size() - 1});
        }
        tricks = g.tricks.size();
        inTrick = g.plays.size();
        if (s.heldTrick().has_value() != isHeld) {
            isHeld = s.heldTrick().has_value();
            held.push_back({now, isHeld});
        }
    }

    void declareChanged(const ShengjiSession& s, double now) {
        if (s.declareSecondsLeft() == secondsLeft) return;
        secondsLeft = s.declareSecondsLeft();
        seconds.push_back({now, secondsLeft});
    }

    void bannerChanged(const ShengjiSession& s, double now) {
        std::optional<std::string> id;
        if (s.banner()) id = s.banner()->id;
        if (id == bannerId) return;
        bannerId = id;
        banners.push_back({now, id.has_value()});
    }

    void settlementChanged(const ShengjiSession& s, double now) {
        if (s.hasSettlement() && !summary) settled.push_back(now);
        summary = s.hasSettlement();
    }

    // When the deal first entered `phase` (after `from`); NAN when it did not.
    double entered(ShengjiPhase which, double from = -1) const {
        for (const auto& p : phases) {
            if (p.value == which && p.at >= from) return p.at;
        }
        return NAN;
    }
};

class ShengjiTimingTest : public ShengjiFixture {
protected:
    // The random source of the next tables: the script's words first, then
    // `constantWord` when set, else the seeded generator.
    std::deque<std::uint64_t> script;
    std::optional<std::uint64_t> constantWord;
    // Every cue with its time.
    std::vector<std::pair<double, SoundCue>> timedCues;
    std::vector<std::unique_ptr<Trace>> traces;

    ShengjiServices timingServices() {
        ShengjiServices s = services();
        s.random = [this] {
            if (!script.empty()) {
                const std::uint64_t word = script.front();
                script.pop_front();
                return word;
            }
            if (constantWord) return *constantWord;
            return generator.next();
        };
        s.sound = [this](SoundCue cue) {
            cues.push_back(cue);
            timedCues.emplace_back(clock.now(), cue);
        };
        return s;
    }

    std::unique_ptr<ShengjiSession> table(ShengjiSession::Options options = {}) {
        return std::make_unique<ShengjiSession>(std::move(options), timingServices());
    }

    std::unique_ptr<ShengjiSession> watchedTable(WatchSpeed speed) {
        ShengjiSession::Options options;
        options.watch = true;
        auto session = table(std::move(options));
        session->watch()->setSpeed(speed);
        return session;
    }

    // The seat that gets the first card of the next table made with these
    // options (its fallback seat): a trial table draws the same numbers.
    std::int64_t firstDealStart(const ShengjiSession::Options& options) {
        const SeededGenerator kept = generator;
        const std::deque<std::uint64_t> keptScript = script;
        decks.push_front(shengji::shengjiDeck());
        const std::int64_t start = table(options)->game().dealStart;
        generator = kept;
        script = keptScript;
        return start;
    }

    // The next table (made with these options) deals each seat the listed
    // cards first; see deckDealing.
    void dealNext(const std::array<std::vector<Card>, 4>& wanted, const ShengjiSession::Options& options = {}) {
        decks.push_back(deckDealing(wanted, kLevel, firstDealStart(options)));
    }

    // Reseeds the generator until the next table's fallback seat (the banker
    // when nobody declares) is a computer's.
    void seedForComputerBanker(const ShengjiSession::Options& options = {}) {
        for (std::uint64_t seed = 1;; ++seed) {
            generator = SeededGenerator(seed);
            if (firstDealStart(options) != 0) return;
        }
    }

    Trace& follow(ShengjiSession& session) {
        traces.push_back(std::make_unique<Trace>());
        Trace* trace = traces.back().get();
        ShengjiSession* s = &session;
        ManualScheduler* c = &clock;
        trace->gameChanged(session, clock.now());
        QObject::connect(s, &CardRoundSession::gameChanged, [trace, s, c] { trace->gameChanged(*s, c->now()); });
        QObject::connect(s, &ShengjiSession::declareChanged, [trace, s, c] { trace->declareChanged(*s, c->now()); });
        QObject::connect(s, &CardRoundSession::bannerChanged, [trace, s, c] { trace->bannerChanged(*s, c->now()); });
        QObject::connect(s, &CardRoundSession::settlementChanged,
                         [trace, s, c] { trace->settlementChanged(*s, c->now()); });
        return *trace;
    }


    std::int64_t cuesAt(SoundCue cue, double at) const {
        return std::count_if(timedCues.begin(), timedCues.end(),
                             [&](const auto& entry) { return entry.second == cue && entry.first == at; });
    }
};

double thinkSeconds(Speed speed) {
    switch (speed) {
        case Speed::slow: return 1.5;
        case Speed::normal: return 0.85;
        case Speed::fast: return 0.3;
    }
    return 0;
}

double holdSeconds(Speed speed) {
    switch (speed) {
        case Speed::slow: return 2.0;
        case Speed::normal: return 1.4;
        case Speed::fast: return 0.8;
    }
    return 0;
}

double watchFactor(WatchSpeed speed) {
    switch (speed) {
        case WatchSpeed::normal: return 1;
        case WatchSpeed::fast: return 2;
        case WatchSpeed::turbo: return 4;
    }
    return 1;
}

const char* speedName(Speed speed) {
    switch (speed) {
        case Speed::slow: return "slow";
        case Speed::normal: return "normal";
        case Speed::fast: return "fast";
    }
    return "";
}

// ---- What a step starts ---------------------------------------------------------

TEST_F(ShengjiTimingTest, FirstStepOfALocalTableStartsTheDealAndNoClock) {
    auto session = table();
    session->start();
    EXPECT_EQ(session->game().phase, ShengjiPhase::dealing);
    EXPECT_EQ(session->cardsDealt(), 0);
    EXPECT_FALSE(session->clock()->isRunning());
    EXPECT_EQ(count(SoundCue::turn), 0);
    EXPECT_NEAR(clock.nextDueIn(), 0.11, kNear);
    ASSERT_TRUE(clock.runNext());
    EXPECT_EQ(session->cardsDealt(), 1);
    EXPECT_FALSE(session->clock()->isRunning());
    session->stop();
}

// ---- Dealing ----------------------------------------------------------------------

// Each seat one joker and the eight 2s in the bottom: nobody can declare.
std::array<std::vector<Card>, 4> nobodyDeclares() { return {cards("sj"), cards("bj"), cards("sj"), cards("bj")}; }

// Seat 0 holds four 2s (a single or a pair of clubs to declare); the
// computer seats hold no 2 and no joker.
std::array<std::vector<Card>, 4> onlySeatZeroDeclares(const char* more = "") {
    return {cards(std::string("2c 2c 2d 2d ") + more), {}, {}, {}};
}

Declaration seatZeroOption(const ShengjiSession& s, DeclKind kind) {
    for (const Declaration& option : s.game().legalDeclarations(0)) {
        if (option.kind == kind && option.suit == Suit::clubs) return option;
    }
    ADD_FAILURE() << "seat 0 has no such declaration";
    return {};
}

TEST_F(ShengjiTimingTest, DealingTakesOnePausePerCardAndSoundsEveryFourthCard) {
    struct Case {
        bool watched;
        Speed speed;
        WatchSpeed watchSpeed;
        double seconds;  // the 100 cards
    };
    const Case cases[] = {
        {false, Speed::slow, WatchSpeed::normal, 16},  {false, Speed::normal, WatchSpeed::normal, 11},
        {false, Speed::fast, WatchSpeed::normal, 6},   {true, Speed::normal, WatchSpeed::normal, 11},
        {true, Speed::normal, WatchSpeed::fast, 5.5}, {true, Speed::normal, WatchSpeed::turbo, 2.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.watched ? "watched, divided by " : "solo, ")
                                          << watchFactor(c.watchSpeed) << ", " << speedName(c.speed));
        settings.setSpeedValue(c.speed);
        timedCues.clear();
        auto session = c.watched ? watchedTable(c.watchSpeed) : table();
        const double started = clock.now();
        session->start();
        ASSERT_TRUE(runUntil([&] { return session->game().phase != ShengjiPhase::dealing; }));
        EXPECT_EQ(session->game().phase, ShengjiPhase::declaring);
        EXPECT_NEAR(clock.now() - started, c.seconds, kNear);
        EXPECT_EQ(session->cardsDealt(), 100);
        // The computer seats never declare while the cards are dealt.
        EXPECT_FALSE(session->game().declaration);
        std::vector<double> dealCues;
        for (const auto& [at, cue] : timedCues) {
            if (cue == SoundCue::deal) dealCues.push_back(at - started);
        }
        ASSERT_EQ(dealCues.size(), 25u);
        for (std::size_t k = 0; k < dealCues.size(); ++k) {
            EXPECT_NEAR(dealCues[k], static_cast<double>(4 * (k + 1)) * c.seconds / 100, kNear) << "cue " << k;
        }
        session->stop();
    }
}

TEST_F(ShengjiTimingTest, APausedWatchedTableDealsNothingUntilResumed) {
    auto session = watchedTable(WatchSpeed::normal);
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->cardsDealt() == 10; }));
    session->watch()->setPaused(true);
    clock.advance(30);
    EXPECT_EQ(session->cardsDealt(), 10);
    // It keeps looking every 150 ms.
    EXPECT_GT(clock.nextDueIn(), 0);
    EXPECT_LE(clock.nextDueIn(), 0.15 + kNear);
    session->watch()->setPaused(false);
    const double resumed = clock.now();
    ASSERT_TRUE(runUntil([&] { return session->cardsDealt() == 11; }));
    EXPECT_LE(clock.now() - resumed, 0.15 + kNear);
    session->stop();
}

// ---- The declare window ---------------------------------------------------------

TEST_F(ShengjiTimingTest, WithNobodyDeclaringTheWindowCountsDownAndClosesAfterSevenSeconds) {
    settings.setSpeedValue(Speed::fast);
    dealNext(nobodyDeclares());
    auto session = table();
    Trace& trace = follow(*session);
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->game().phase == ShengjiPhase::declaring; }));
    const double opened = clock.now();
    ASSERT_TRUE(runUntil([&] { return session->game().phase != ShengjiPhase::declaring; }));
    EXPECT_NEAR(clock.now() - opened, 7.0, kNear);
    EXPECT_EQ(session->game().phase, ShengjiPhase::choosingTrump);
    EXPECT_FALSE(session->declareSecondsLeft());
    EXPECT_FALSE(session->banner());
    EXPECT_TRUE(trace.banners.empty());
    EXPECT_TRUE(trace.declarations.empty());
    EXPECT_EQ(count(SoundCue::chip), 0);

    // 7 on the first tick, then each whole second down to 0 on the closing
    // tick, and nothing once closed.
    const std::vector<std::optional<std::int64_t>> expected{7, 6, 5, 4, 3, 2, 1, 0, std::nullopt};
    ASSERT_EQ(trace.seconds.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(trace.seconds[i].value, expected[i]) << i;
        const double at = i == 0 ? kTick : static_cast<double>(std::min<std::size_t>(i, 7));
        EXPECT_NEAR(trace.seconds[i].at - opened, at, kNear) << i;
    }
    session->stop();
}

TEST_F(ShengjiTimingTest, DeclarationsKeepTheWindowOpenFiveSecondsButNeverPastFifteen) {
    struct Case {
        const char* name;
        std::int64_t duringDealAt;   // declare once this many cards are dealt (0: not during the deal)
        std::vector<double> inWindow;  // seconds after opening: a single, then the pair
        double closes;
    };
    const Case cases[] = {
        {"during the deal", 50, {}, 7.0},
        {"early in the window", 0, {0.9}, 7.0},
        {"six seconds in", 0, {5.9}, 11.0},
        {"again near the close", 0, {5.9, 10.9}, 15.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.setSpeedValue(Speed::fast);
        cues.clear();
        dealNext(onlySeatZeroDeclares());
        auto session = table();
        session->start();
        if (c.duringDealAt > 0) {
            ASSERT_TRUE(runUntil([&] { return session->cardsDealt() == c.duringDealAt; }));
            session->declare(seatZeroOption(*session, DeclKind::single));
            ASSERT_TRUE(session->game().declaration);
        }
        ASSERT_TRUE(runUntil([&] { return session->game().phase == ShengjiPhase::declaring; }));
        const double opened = clock.now();
        for (std::size_t i = 0; i < c.inWindow.size(); ++i) {
            clock.advance(opened + c.inWindow[i] - clock.now());
            ASSERT_EQ(session->game().phase, ShengjiPhase::declaring);
            session->declare(seatZeroOption(*session, i == 0 ? DeclKind::single : DeclKind::pair));
            ASSERT_TRUE(session->game().declaration);
            EXPECT_EQ(session->game().declaration->kind, i == 0 ? DeclKind::single : DeclKind::pair);
        }
        ASSERT_TRUE(runUntil([&] { return session->game().phase != ShengjiPhase::declaring; }));
        EXPECT_NEAR(clock.now() - opened, c.closes, kNear);

        // The declaration names trump and its declarer the banker, who buries
        // on a turn of max(90 s, the turn-time setting); no turn cue then.
        EXPECT_EQ(session->game().phase, ShengjiPhase::kitty);
        EXPECT_EQ(session->game().trump, Suit::clubs);
        EXPECT_EQ(session->game().bankerSeat, 0);
        EXPECT_TRUE(session->isHumanToBury());
        ASSERT_TRUE(session->banner());
        EXPECT_EQ(session->banner()->text, "♣ is trump · You are the banker");
        EXPECT_TRUE(session->clock()->isRunning());
        EXPECT_NEAR(session->clock()->total(), 90, kNear);
        EXPECT_EQ(count(SoundCue::turn), 0);
        session->stop();
    }
}

TEST_F(ShengjiTimingTest, ComputerSeatsDeclareAtTheMomentsPlannedWhenTheWindowOpens) {
    // One computer seat can declare (a single); each case puts every
    // planned moment at one point of 2.5 … 5.0 s.
    for (const double fraction : {0.0, 0.96}) {
        SCOPED_TRACE(fraction);
        constantWord = momentWord(fraction);
        settings.setSpeedValue(Speed::fast);
        dealNext({cards("2c 2c 2d 2d"), cards("2h 3h 4h 5h"), {}, {}});
        auto session = table();
        Trace& trace = follow(*session);
        session->start();
        ASSERT_TRUE(runUntil([&] { return session->game().phase == ShengjiPhase::declaring; }));
        const double opened = clock.now();
        EXPECT_TRUE(trace.declarations.empty());
        ASSERT_TRUE(runUntil([&] { return session->game().phase != ShengjiPhase::declaring; }));
        const double closed = clock.now();

        ASSERT_EQ(trace.declarations.size(), 1u);
        const auto& made = trace.declarations[0];
        EXPECT_EQ(made.declaration, (Declaration{1, DeclKind::single, Suit::hearts}));
        const double moment = 2.5 + 2.5 * momentFraction(*constantWord);
        EXPECT_NEAR(made.at - opened, tickAfter(moment), kNear);
        EXPECT_EQ(cuesAt(SoundCue::chip, made.at), 1);
        EXPECT_EQ(session->declareLine(), session->names()[1] + " declared ♥");
        // The window then stays open 5 s more.
        EXPECT_NEAR(closed - made.at, 5.0, kNear);
        session->stop();
    }
}

TEST_F(ShengjiTimingTest, AComputerSeatWithoutAPlanGetsAMomentAfterADeclaration) {
    // Seat 0 declares a single club early. Seat 2, its partner, passes at
    // its moment (2.5 s); seat 1 overturns with a pair of hearts at its own
    // later moment; only then may seat 2 (three jokers) overturn, at the new
    // moment it gets 3.5 … 6.0 s after seat 1's declaration.
    struct Case {
        double seatOne;  // where seat 1's first moment falls in 2.5 … 5.0 s
        double again;    // where the moments after a declaration fall in 3.5 … 6.0 s
    };
    for (const Case& c : {Case{0.32, 0.0}, Case{0.96, 0.4}}) {
        SCOPED_TRACE(::testing::Message() << "seat 1 at " << c.seatOne << ", again at " << c.again);
        constantWord = momentWord(c.again);
        settings.setSpeedValue(Speed::fast);
        dealNext({cards("2c 2c 2d 2d"), cards("2h 2h 3h 4h"), cards("bj bj sj"), {}});
        auto session = table();
        Trace& trace = follow(*session);
        session->start();
        ASSERT_TRUE(runUntil([&] { return session->cardsDealt() == 99; }));
        // The first moments of seats 1, 2 and 3, planned in seat order.
        script = {momentWord(c.seatOne), momentWord(0.0), momentWord(0.0)};
        ASSERT_TRUE(runUntil([&] { return session->game().phase == ShengjiPhase::declaring; }));
        const double opened = clock.now();
        EXPECT_TRUE(script.empty());
        clock.advance(0.9);
        session->declare(seatZeroOption(*session, DeclKind::single));
        ASSERT_TRUE(runUntil([&] { return session->game().phase != ShengjiPhase::declaring; }));
        const double closed = clock.now();

        ASSERT_EQ(trace.declarations.size(), 3u);
        EXPECT_EQ(trace.declarations[0].declaration, (Declaration{0, DeclKind::single, Suit::clubs}));
        const auto& overturn = trace.declarations[1];
        EXPECT_EQ(overturn.declaration, (Declaration{1, DeclKind::pair, Suit::hearts}));
        // Seat 1 kept the moment planned at the opening.
        EXPECT_NEAR(overturn.at - opened, tickAfter(2.5 + 2.5 * momentFraction(momentWord(c.seatOne))), kNear);
        const auto& late = trace.declarations[2];
        EXPECT_EQ(late.declaration, (Declaration{2, DeclKind::bigJokers, std::nullopt}));
        EXPECT_NEAR(late.at - overturn.at, tickAfter(3.5 + 2.5 * momentFraction(*constantWord)), kNear);
        EXPECT_NEAR(closed - late.at, 5.0, kNear);
        session->stop();
    }
}

ShengjiSession::Options hostedOptions(std::vector<CardSeatKind> kinds) {
    CardTableSetup setup;
    setup.names = {"Ann", "Mei", "Hao", "Lin"};
    setup.kinds = std::move(kinds);
    setup.send = [](const std::string&, const Bytes&) {};
    ShengjiSession::Options options;
    options.table = std::move(setup);
    return options;
}

TEST_F(ShengjiTimingTest, DeclareWindowPlansFollowWhoHoldsTheSeat) {
    // Seat 1 holds a single to declare; its moment would come 4.1 s in.
    struct Case {
        const char* name;
        bool personAtStart;  // seat 1 is a guest's when the window opens
        bool changeAt09;     // 0.9 s in, a guest takes the seat, or leaves it
        bool declares;
    };
    const Case cases[] = {
        {"a computer seat", false, false, true},
        {"a person takes the seat", false, true, false},
        {"a person holds the seat", true, false, false},
        {"the person leaves the seat", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        constantWord = momentWord(0.64);
        settings.setSpeedValue(Speed::fast);
        const auto options =
            hostedOptions({CardSeatKind::local(),
                           c.personAtStart ? CardSeatKind::remote("guest") : CardSeatKind::bot(),
                           CardSeatKind::bot(), CardSeatKind::bot()});
        dealNext({cards("2c 2c 2d 2d"), cards("2h 3h 4h 5h"), {}, {}}, options);
        auto session = table(options);
        Trace& trace = follow(*session);
        session->start();
        ASSERT_TRUE(runUntil([&] { return session->game().phase == ShengjiPhase::declaring; }));
        const double opened = clock.now();
        clock.advance(0.9);
        if (c.changeAt09) {
            if (c.personAtStart) {
                session->peerLeft("guest");
            } else {
                ASSERT_TRUE(session->seatNewcomer("guest", "Bob"));
            }
            ASSERT_EQ(session->net().seatOf("guest").has_value(), !c.personAtStart);
        }
        ASSERT_TRUE(runUntil([&] { return session->game().phase != ShengjiPhase::declaring; }));
        if (c.declares) {
            ASSERT_EQ(trace.declarations.size(), 1u);
            EXPECT_EQ(trace.declarations[0].declaration, (Declaration{1, DeclKind::single, Suit::hearts}));
            EXPECT_GT(trace.declarations[0].at - opened, 0.9);
            if (!c.changeAt09) {
                EXPECT_NEAR(trace.declarations[0].at - opened, tickAfter(2.5 + 2.5 * momentFraction(*constantWord)),
                            kNear);
            }
        } else {
            EXPECT_TRUE(trace.declarations.empty());
            EXPECT_NEAR(clock.now() - opened, 7.0, kNear);
            EXPECT_EQ(session->game().phase, ShengjiPhase::choosingTrump);
        }
        session->stop();
    }
}

// ---- Banners ----------------------------------------------------------------------

TEST_F(ShengjiTimingTest, ASecondBannerWithinTwoSecondsReplacesTheFirstAndStaysItsOwnTwoSeconds) {
    settings.setSoloClock(120);
    dealNext(onlySeatZeroDeclares("Ah 3h"));
    auto session = table();
    Trace& trace = follow(*session);
    session->start();
    // A declaration during the deal does not hold the window open.
    ASSERT_TRUE(runUntil([&] { return session->cardsDealt() == 40; }));
    session->declare(seatZeroOption(*session, DeclKind::single));
    ASSERT_TRUE(runUntil([&] { return session->game().phase == ShengjiPhase::declaring; }));
    const double opened = clock.now();
    ASSERT_TRUE(runUntil([&] { return session->isHumanToBury(); }));
    EXPECT_NEAR(clock.now() - opened, 7.0, kNear);
    // The trump banner, and a bury turn of the longer turn-time setting.
    const double trumpShown = clock.now();
    ASSERT_TRUE(session->banner());
    const std::string trumpBanner = session->banner()->id;
    EXPECT_NEAR(session->clock()->total(), 120, kNear);

    clock.advance(0.5);
    std::vector<Card> bottom;
    for (const Card& card : session->game().hands[0]) {
        if (bottom.size() < 8 && card != cards("Ah")[0] && card != cards("3h")[0]) bottom.push_back(card);
    }
    const std::int64_t turnCues = count(SoundCue::turn);
    EXPECT_FALSE(session->buryPicked(bottom));
    ASSERT_TRUE(session->isHumanToPlay());
    EXPECT_EQ(count(SoundCue::turn), turnCues + 1);
    clock.advance(0.5);
    // A lead of two hearts is a throw: it shows its own banner.
    EXPECT_FALSE(session->playSelected(cards("Ah 3h")));
    ASSERT_TRUE(session->banner());
    const std::string throwBanner = session->banner()->id;
    EXPECT_NE(throwBanner, trumpBanner);
    const double throwShown = clock.now();
    EXPECT_NEAR(throwShown - trumpShown, 1.0, kNear);

    // The trump banner's removal went with it.
    clock.advance(trumpShown + 2.5 - clock.now());
    ASSERT_TRUE(session->banner());
    EXPECT_EQ(session->banner()->id, throwBanner);
    clock.advance(throwShown + 1.95 - clock.now());
    EXPECT_TRUE(session->banner());
    clock.advance(0.1);
    EXPECT_FALSE(session->banner());
    ASSERT_FALSE(trace.banners.empty());
    EXPECT_FALSE(trace.banners.back().value);
    EXPECT_NEAR(trace.banners.back().at - throwShown, 2.0, kNear);
    session->stop();
}

// ---- Computer turns, finished tricks, the deal end ----------------------------------

TEST_F(ShengjiTimingTest, AComputerBankerNamesTrumpAndBuriesAfterItsThinkTime) {
    for (const Speed speed : {Speed::slow, Speed::normal, Speed::fast}) {
        SCOPED_TRACE(speedName(speed));
        settings.setSpeedValue(speed);
        cues.clear();
        seedForComputerBanker();
        dealNext(nobodyDeclares());
        auto session = table();
        Trace& trace = follow(*session);
        session->start();
        ASSERT_TRUE(runUntil([&] { return session->game().phase == ShengjiPhase::playing; }));
        ASSERT_TRUE(session->game().bankerSeat);
        EXPECT_NE(*session->game().bankerSeat, 0);
        const double choosing = trace.entered(ShengjiPhase::choosingTrump);
        const double kitty = trace.entered(ShengjiPhase::kitty);
        const double playing = trace.entered(ShengjiPhase::playing);
        EXPECT_NEAR(kitty - choosing, thinkSeconds(speed), kNear);
        EXPECT_NEAR(playing - kitty, thinkSeconds(speed), kNear);
        // The trump banner comes with the trump.
        ASSERT_FALSE(trace.banners.empty());
        EXPECT_TRUE(trace.banners[0].value);
        EXPECT_NEAR(trace.banners[0].at, kitty, kNear);
        EXPECT_FALSE(session->clock()->isRunning());
        EXPECT_EQ(count(SoundCue::turn), 0);
        session->stop();
    }
}

TEST_F(ShengjiTimingTest, ComputerTurnsFinishedTricksAndTheDealEndTakeTheirTimeBySpeed) {
    for (const Speed speed : {Speed::slow, Speed::normal, Speed::fast}) {
        SCOPED_TRACE(speedName(speed));
        settings.setSpeedValue(speed);
        timedCues.clear();
        const double think = thinkSeconds(speed);
        const double hold = holdSeconds(speed);
        auto session = table();
        Trace& trace = follow(*session);
        session->start();
        int personTurns = 0;
        for (int step = 0; step < 1000000 && !session->hasSettlement(); ++step) {
            const ShengjiGame& g = session->game();
            if (session->isHumanToPlay()) {
                // Seat 0's turn: the turn cue, then its clock.
                ++personTurns;
                ASSERT_FALSE(timedCues.empty());
                EXPECT_EQ(timedCues.back().second, SoundCue::turn);
                EXPECT_EQ(timedCues.back().first, clock.now());
                EXPECT_TRUE(session->clock()->isRunning());
                EXPECT_NEAR(session->clock()->deadlineOrZero() - clock.now(), 30, kNear);
            } else if (g.phase == ShengjiPhase::playing) {
                // A computer seat thinks, or a finished trick is held: no clock.
                EXPECT_FALSE(session->clock()->isRunning());
            }
            if (!actForPerson(*session)) {
                ASSERT_TRUE(clock.runNext());
            }
        }
        ASSERT_TRUE(session->hasSettlement());
        const ShengjiGame& g = session->game();
        ASSERT_FALSE(g.tricks.empty());
        ASSERT_EQ(trace.plays.size(), 4 * g.tricks.size());
        const double playing = trace.entered(ShengjiPhase::playing);
        const std::int64_t turnCues = std::count_if(timedCues.begin(), timedCues.end(), [&](const auto& entry) {
            return entry.second == SoundCue::turn && entry.first >= playing;
        });
        EXPECT_EQ(turnCues, personTurns);
        EXPECT_GT(personTurns, 0);

        // The banker leads once the bottom is buried; every computer play
        // comes after its think time, every trick's lead after the hold.
        EXPECT_NEAR(trace.plays[0].at - playing, trace.plays[0].seat == 0 ? 0 : think, kNear);
        for (std::size_t i = 1; i < trace.plays.size(); ++i) {
            const auto& play = trace.plays[i];
            const double wait = (play.trick == trace.plays[i - 1].trick ? 0 : hold) + (play.seat == 0 ? 0 : think);
            EXPECT_NEAR(play.at - trace.plays[i - 1].at, wait, kNear) << "play " << i << " by seat " << play.seat;
        }
        // Each finished trick stays for the hold; chips for 20 points or more.
        std::vector<double> ends;
        for (const auto& play : trace.plays) {
            if (play.place == 3) ends.push_back(play.at);
        }
        ASSERT_EQ(ends.size(), g.tricks.size());
        ASSERT_EQ(trace.held.size(), 2 * g.tricks.size());
        bool sawChips = false;
        for (std::size_t k = 0; k < ends.size(); ++k) {
            EXPECT_TRUE(trace.held[2 * k].value);
            EXPECT_NEAR(trace.held[2 * k].at, ends[k], kNear) << "trick " << k;
            EXPECT_FALSE(trace.held[2 * k + 1].value);
            EXPECT_NEAR(trace.held[2 * k + 1].at - ends[k], hold, kNear) << "trick " << k;
            const bool rich = g.tricks[k].points >= 20;
            sawChips = sawChips || rich;
            EXPECT_EQ(cuesAt(SoundCue::chips, ends[k]), rich ? 1 : 0) << "trick " << k << ", " << g.tricks[k].points;
        }
        EXPECT_TRUE(sawChips);
        // After the last trick's hold, the deal end's own pause.
        ASSERT_EQ(trace.settled.size(), 1u);
        EXPECT_NEAR(trace.settled[0] - ends.back(), 2 * hold, kNear);
        session->stop();
    }
}

// ---- Deal end: records and the match ----------------------------------------------

TEST_F(ShengjiTimingTest, EachDealIsCountedOnceInTheRecordsAndTheProgress) {
    settings.setSpeedValue(Speed::fast);
    auto session = table();
    Trace& trace = follow(*session);
    session->start();
    CardGameRecord expected;
    std::int64_t won = 0;
    bool sawMission = false;
    // At least three deals, and until one was won and one lost.
    for (int deal = 1; deal <= 20 && (deal <= 3 || won == 0 || won == deal - 1); ++deal) {
        SCOPED_TRACE(deal);
        const auto missionsBefore = progress.todaysMissions();
        const qint64 xpBefore = progress.xp();
        ASSERT_TRUE(playUntil(*session, [&] { return session->hasSettlement(); }));
        ASSERT_TRUE(session->game().outcome);
        const auto outcome = *session->game().outcome;
        const bool ours = outcome.winningTeam == 0;
        const std::int64_t result = ours ? outcome.levelsGained : -outcome.levelsGained;
        expected.played += 1;
        expected.won += ours ? 1 : 0;
        expected.points += result;
        expected.bestPoints = std::max(expected.bestPoints, result);
        won += ours ? 1 : 0;
        EXPECT_EQ(cardGames.record(CardGameKind::shengji), expected);
        EXPECT_EQ(session->dealsWon(), won);

        // Missions of playing and winning hands count the deal; XP 24 for a
        // won deal, 8 for a lost one, with what a completed mission pays.
        const auto missionsAfter = progress.todaysMissions();
        ASSERT_EQ(missionsAfter.size(), missionsBefore.size());
        qint64 rewards = 0;
        for (std::size_t i = 0; i < missionsAfter.size(); ++i) {
            const auto& [mission, now] = missionsAfter[i];
            const auto& before = missionsBefore[i].second;
            std::int64_t counted = 0;
            if (mission.kind == MissionKind::playHands) counted = 1;
            if (mission.kind == MissionKind::winHands) counted = ours ? 1 : 0;
            if (before.done) counted = 0;
            if (mission.kind == MissionKind::playHands || mission.kind == MissionKind::winHands) sawMission = true;
            EXPECT_EQ(now.count - before.count, counted) << mission.id;
            if (now.done && !before.done) rewards += mission.reward;
        }
        EXPECT_EQ(progress.xp() - xpBefore, (ours ? 24 : 8) + rewards);

        // The deal end's sound and haptic.
        ASSERT_EQ(trace.settled.size(), static_cast<std::size_t>(deal));
        const SoundCue sound = !ours ? SoundCue::lose : session->matchWinner() == 0 ? SoundCue::bigWin : SoundCue::win;
        EXPECT_EQ(cuesAt(sound, trace.settled.back()), 1);
        ASSERT_FALSE(haptics.empty());
        EXPECT_EQ(haptics.back(), ours ? 3 : 4);

        // However long the summary shows, the deal counts once.
        clock.advance(120);
        EXPECT_EQ(cardGames.record(CardGameKind::shengji), expected);
        EXPECT_EQ(session->dealsWon(), won);
        const std::int64_t number = session->dealNumber();
        session->startNextDeal();
        session->startNextDeal();
        EXPECT_EQ(session->dealNumber(), session->matchWinner() ? 1 : number + 1);
        EXPECT_FALSE(session->hasSettlement());
    }
    EXPECT_GT(won, 0);
    EXPECT_LT(won, expected.played);
    EXPECT_TRUE(sawMission) << "no hand mission among the day's picks";
    session->stop();
}

TEST_F(ShengjiTimingTest, TheMatchEndsWhenTheWinnersGainALevelAndReachTheGoal) {
    // Quick matches are played until the person's side wins one; a full
    // match once.
    struct Case {
        ShengjiGoal goal;
        std::int64_t target;
        int matches;
    };
    for (const Case& c : {Case{ShengjiGoal::quick, 6, 10}, Case{ShengjiGoal::full, shengji::kAceLevel, 1}}) {
        SCOPED_TRACE(c.target);
        settings.setSpeedValue(Speed::fast);
        ShengjiSession::Options options;
        options.goal = c.goal;
        auto session = table(options);
        Trace& trace = follow(*session);
        session->start();
        std::int64_t won = 0;
        bool oursWon = false;
        for (int match = 0; match < c.matches && !oursWon; ++match) {
            SCOPED_TRACE(match);
            for (int deal = 0; deal < 100 && !session->matchWinner(); ++deal) {
                if (deal > 0) {
                    const auto outcome = *session->game().outcome;
                    const std::int64_t number = session->dealNumber();
                    session->startNextDeal();
                    EXPECT_EQ(session->dealNumber(), number + 1);
                    EXPECT_EQ(session->game().teamLevel, outcome.teamLevel);
                    EXPECT_EQ(session->game().bankerSeat, outcome.nextBanker);
                }
                ASSERT_TRUE(playUntil(*session, [&] { return session->hasSettlement(); }));
                const auto outcome = *session->game().outcome;
                won += outcome.winningTeam == 0 ? 1 : 0;
                std::optional<std::int64_t> winner = outcome.matchWinner;
                if (!winner && outcome.levelsGained >= 1 &&
                    outcome.teamLevel[static_cast<std::size_t>(outcome.winningTeam)] >= c.target) {
                    winner = outcome.winningTeam;
                }
                EXPECT_EQ(session->matchWinner(), winner)
                    << "deal " << session->dealNumber() << ": team " << outcome.winningTeam << " +"
                    << outcome.levelsGained << " to " << outcome.teamLevel[0] << "/" << outcome.teamLevel[1];
                EXPECT_EQ(session->dealsWon(), won);
                const bool bigWin = outcome.winningTeam == 0 && winner == 0;
                EXPECT_EQ(cuesAt(SoundCue::bigWin, trace.settled.back()), bigWin ? 1 : 0);
                oursWon = oursWon || bigWin;
            }
            ASSERT_TRUE(session->matchWinner());
            // The next deal begins a new match: deal 1 at levels 2 and 2
            // with no banker; the deals won go on.
            session->startNextDeal();
            EXPECT_FALSE(session->matchWinner());
            EXPECT_EQ(session->dealNumber(), 1);
            EXPECT_EQ(session->game().teamLevel, (std::array<std::int64_t, 2>{2, 2}));
            EXPECT_FALSE(session->game().bankerSeat);
            EXPECT_EQ(session->game().phase, ShengjiPhase::dealing);
            EXPECT_EQ(session->dealsWon(), won);
            EXPECT_FALSE(session->hasSettlement());
        }
        if (c.goal == ShengjiGoal::quick) {
            EXPECT_TRUE(oursWon);
        }
        session->stop();
    }
}

// ---- Watched tables ---------------------------------------------------------------

// The timings of one whole watched deal at `factor` (the watch speed) with
// the normal speed setting: every pause divided by the factor, the declare
// window and the banners not.
void expectWatchedDealTimes(const Trace& trace, double started, double factor) {
    const double think = 0.85 / factor;
    const double hold = 1.4 / factor;
    const double opened = trace.entered(ShengjiPhase::declaring);
    EXPECT_NEAR(opened - started, 11.0 / factor, kNear);
    // The window ticks faster but closes on wall-clock time.
    ASSERT_FALSE(trace.seconds.empty());
    EXPECT_NEAR(trace.seconds[0].at - opened, kTick / factor, kNear);
    const double kitty = trace.entered(ShengjiPhase::kitty);
    const double choosing = trace.entered(ShengjiPhase::choosingTrump);
    if (trace.declarations.empty()) {
        ASSERT_FALSE(std::isnan(choosing));
        EXPECT_NEAR(choosing - opened, 7.0, kNear);
        EXPECT_NEAR(kitty - choosing, think, kNear);
    } else {
        EXPECT_TRUE(std::isnan(choosing));
        EXPECT_GE(kitty - opened, 7.0 - kNear);
        EXPECT_LE(kitty - opened, 15.0 + kNear);
    }
    const double playing = trace.entered(ShengjiPhase::playing);
    EXPECT_NEAR(playing - kitty, think, kNear);
    ASSERT_FALSE(trace.plays.empty());
    EXPECT_EQ(trace.plays.size() % 4, 0u);
    EXPECT_EQ(trace.plays.back().place, 3u);
    EXPECT_NEAR(trace.plays[0].at - playing, think, kNear);
    bool seatZeroPlayed = false;
    for (std::size_t i = 1; i < trace.plays.size(); ++i) {
        const auto& play = trace.plays[i];
        seatZeroPlayed = seatZeroPlayed || play.seat == 0;
        const double wait = (play.trick == trace.plays[i - 1].trick ? 0 : hold) + think;
        EXPECT_NEAR(play.at - trace.plays[i - 1].at, wait, kNear) << "play " << i << " by seat " << play.seat;
    }
    EXPECT_TRUE(seatZeroPlayed);
    ASSERT_EQ(trace.held.size(), trace.plays.size() / 2);
    for (std::size_t k = 0; k < trace.held.size(); k += 2) {
        EXPECT_NEAR(trace.held[k + 1].at - trace.held[k].at, hold, kNear) << "trick " << k / 2;
    }
    ASSERT_EQ(trace.settled.size(), 1u);
    EXPECT_NEAR(trace.settled[0] - trace.plays.back().at, 2 * hold, kNear);
    // Banners stay 2 s whatever the watch speed: each removal comes 2 s after
    // the banner it removes (a later one replaces an earlier one).
    ASSERT_FALSE(trace.banners.empty());
    double shown = NAN;
    for (const auto& banner : trace.banners) {
        if (banner.value) {
            shown = banner.at;
        } else {
            EXPECT_NEAR(banner.at - shown, 2.0, kNear);
        }
    }
}

TEST_F(ShengjiTimingTest, AWatchedDealAtTurboSpeedQuartersEveryPauseAndTakingTheSeatAtTheSummaryDealsAtOnce) {
    // Nobody can declare, so a computer banker names the trump.
    ShengjiSession::Options watching;
    watching.watch = true;
    dealNext(nobodyDeclares(), watching);
    auto session = watchedTable(WatchSpeed::turbo);
    Trace& trace = follow(*session);
    const CardGameRecord recordBefore = cardGames.record(CardGameKind::shengji);
    const qint64 xpBefore = progress.xp();
    const double started = clock.now();
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->hasSettlement(); }));
    expectWatchedDealTimes(trace, started, 4);
    EXPECT_NEAR(trace.entered(ShengjiPhase::kitty) - trace.entered(ShengjiPhase::choosingTrump), 0.2125, kNear);
    // Seat 0 is the computer's too: no turn cue, no clock.
    EXPECT_EQ(count(SoundCue::turn), 0);
    EXPECT_FALSE(session->clock()->isRunning());
    // A watched deal records nothing but counts a deal won.
    const auto outcome = *session->game().outcome;
    EXPECT_EQ(cardGames.record(CardGameKind::shengji), recordBefore);
    EXPECT_EQ(progress.xp(), xpBefore);
    EXPECT_EQ(session->dealsWon(), outcome.winningTeam == 0 ? 1 : 0);
    EXPECT_EQ(cuesAt(outcome.winningTeam == 0 ? SoundCue::win : SoundCue::lose, trace.settled[0]), 1);
    ASSERT_FALSE(haptics.empty());
    EXPECT_EQ(haptics.back(), outcome.winningTeam == 0 ? 3 : 4);

    // The next deal would come 8 s / 4 after the deal end; the person takes
    // the seat before, and the next deal comes at once, theirs.
    clock.advance(trace.settled[0] + 1.9 - clock.now());
    EXPECT_TRUE(session->hasSettlement());
    EXPECT_EQ(session->dealNumber(), 1);
    const std::int64_t shuffles = count(SoundCue::shuffle);
    session->takeSeat();
    EXPECT_EQ(session->watch(), nullptr);
    EXPECT_FALSE(session->autopilot());
    EXPECT_EQ(session->names()[0], "Ann");
    EXPECT_FALSE(session->hasSettlement());
    EXPECT_EQ(session->dealNumber(), 2);
    EXPECT_EQ(session->game().phase, ShengjiPhase::dealing);
    EXPECT_EQ(session->cardsDealt(), 0);
    EXPECT_EQ(count(SoundCue::shuffle), shuffles + 1);
    // The watched table's next deal is off, and the cards come at the
    // unscaled pace.
    clock.advance(1.0);
    EXPECT_EQ(session->dealNumber(), 2);
    EXPECT_EQ(count(SoundCue::shuffle), shuffles + 1);
    EXPECT_EQ(session->cardsDealt(), 9);
    // The person acts for seat 0 from now on.
    ASSERT_TRUE(runUntil([&] {
        return session->isHumanToPlay() || session->isHumanToBury() || session->isHumanToChooseTrump();
    }));
    EXPECT_TRUE(session->clock()->isRunning());
    session->stop();
}

TEST_F(ShengjiTimingTest, AWatchedTableDealsTheNextDealAfterEightSecondsBySpeedAndWaitsWhilePaused) {
    auto session = watchedTable(WatchSpeed::fast);
    Trace& trace = follow(*session);
    const double started = clock.now();
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->hasSettlement(); }));
    expectWatchedDealTimes(trace, started, 2);
    const double ended = trace.settled[0];
    const std::int64_t won = session->dealsWon();

    // 8 s / 2: not yet 3.9 s after the deal end; paused then, nothing comes.
    clock.advance(ended + 3.9 - clock.now());
    EXPECT_EQ(session->dealNumber(), 1);
    session->watch()->setPaused(true);
    clock.advance(60);
    EXPECT_EQ(session->dealNumber(), 1);
    EXPECT_TRUE(session->hasSettlement());
    // Resumed, the next deal comes at the next look, which falls 150 ms
    // apart from 4 s after the deal end.
    session->watch()->setPaused(false);
    const double resumed = clock.now();
    ASSERT_TRUE(runUntil([&] { return session->dealNumber() == 2; }));
    EXPECT_LE(clock.now() - resumed, 0.15 + kNear);
    const double looks = (clock.now() - ended - 4.0) / 0.15;
    EXPECT_NEAR(looks, std::round(looks), 0.01);
    EXPECT_FALSE(session->hasSettlement());
    EXPECT_EQ(session->game().phase, ShengjiPhase::dealing);
    EXPECT_EQ(session->dealsWon(), won);
    session->stop();
}

TEST_F(ShengjiTimingTest, TakingTheSeatDuringAHeldTrickLeavesTheTrickItsHoldThenSeatZeroIsThePersons) {
    auto session = watchedTable(WatchSpeed::normal);
    Trace& trace = follow(*session);
    session->start();
    ASSERT_TRUE(runUntil([&] { return session->heldTrick().has_value(); }));
    const double heldAt = clock.now();
    const std::size_t playsBefore = trace.plays.size();
    session->takeSeat();
    EXPECT_EQ(session->watch(), nullptr);
    EXPECT_EQ(session->names()[0], "Ann");
    EXPECT_TRUE(session->heldTrick());
    EXPECT_FALSE(session->isHumanToPlay());
    EXPECT_FALSE(session->clock()->isRunning());
    ASSERT_TRUE(runUntil([&] { return !session->heldTrick(); }));
    EXPECT_NEAR(clock.now() - heldAt, 1.4, kNear);
    EXPECT_EQ(trace.plays.size(), playsBefore);
    // Play goes on with the person in seat 0.
    ASSERT_TRUE(runUntil([&] { return session->isHumanToPlay(); }));
    EXPECT_TRUE(session->clock()->isRunning());
    EXPECT_EQ(count(SoundCue::turn), 1);
    for (std::size_t i = playsBefore; i < trace.plays.size(); ++i) EXPECT_NE(trace.plays[i].seat, 0);
    session->stop();
}

}  // namespace shengji_timing_test
}  // namespace zv::testing
