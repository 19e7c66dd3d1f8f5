// The hard player's sampling search: the lower-bound choice, the attempts the
// time box and the cap allow (with a fake sampler and a fake clock), the deals
// sampled to agree with what a seat knows, the rollouts and their values, and
// where the choice of play searches at all.

#include "games/shengji/ShengjiBot.h"

#include "ShengjiGameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace zv::shengji::shengji_bot_search_test {

using testing::cards;
using Phase = ShengjiGame::Phase;
using ResultKind = ShengjiPlayResult::Kind;
namespace bot = ShengjiBot;
using std::chrono::milliseconds;

// A seeded source that counts its words; safe from several threads.
RandomSource countedSource(std::uint64_t seed, std::shared_ptr<std::atomic<int>> words = nullptr) {
    // The generator and its lock sit behind shared pointers because the returned function may be
    // copied. Its copies then draw from one sequence, and the state outlives this call.
    auto generator = std::make_shared<SeededGenerator>(seed);
    auto lock = std::make_shared<std::mutex>();
    return [generator, lock, words] {
        // The counter is atomic, so it can be raised before the lock is taken. Without a counter
        // the words are simply not counted.
        if (words) ++*words;
        const std::lock_guard<std::mutex> guard(*lock);
        return generator->next();
    };
}

// The first position of a seeded random deal (banker 3, levels [4, 7]) at
// which `when` holds, trying the following seeds when a deal never gets there.
ShengjiGame findPosition(std::uint64_t seed, const std::function<bool(const ShengjiGame&)>& when) {
    // The seeds tried overlap between callers: a search from seed 3 can end on the deal of seed 4
    // if the deal of seed 3 has no matching position. The result is still the same on each run.
    for (std::uint64_t tried = seed; tried < seed + 200; ++tried) {
        ShengjiGame game = testing::newDeal(testing::shuffledDeck(tried), {4, 7}, 3, 3);
        std::optional<ShengjiGame> found;
        SeededGenerator rng(tried);
        // The callback cannot stop the playout, so it copies the first match and ignores the
        // positions after it. The copy is needed because the game itself is played on.
        playOutRandomly(game, rng, [&](const ShengjiGame& now) {
            if (!found && when(now)) found = now;
        });
        if (found) return *found;
    }
    std::abort();  // no deal reaches the position: the test itself is wrong
}

// --- The choice by lower bound -------------------------------------------------------

TEST(ShengjiBotSearch, PickByLowerBound) {
    // For each candidate the choice takes its differences from candidate 0 sample by sample, and
    // from their mean subtracts z standard errors. The largest bound wins if it is above 0,
    // otherwise candidate 0 stays. Scores 0, 10, −20, 5 against 1, 11, −19, 6 differ by 1 each
    // time, so the spread is 0 and the bound is 1.
    const struct {
        const char* what;
        // The outer index is the candidate and the inner one the sample. Position j has to mean
        // the same sampled deal in each list, or the paired differences mean nothing.
        std::vector<std::vector<double>> scores;
        // A larger z asks for surer gains. Differences 0 and 2 have mean 1 and standard error 1,
        // so z = 1.0 gives a bound of 0 and keeps candidate 0, while z = 0.5 gives 0.5 and picks
        // candidate 1.
        double z;
        std::size_t expected;
    } cases[] = {
        {"no samples", {{}, {}}, 1.2, 0},
        {"one sample", {{0}, {5}}, 1.2, 0},
        {"a constant gain: no spread, the bound is the gain", {{1, 4, 2}, {1.5, 4.5, 2.5}}, 1.2, 1},
        {"the differences are paired by sample", {{0, 10, -20, 5}, {1, 11, -19, 6}}, 1.2, 1},
        {"a constant loss", {{0, 0}, {-1, -1}}, 1.2, 0},
        {"no gain: a bound of exactly 0", {{3, 7}, {3, 7}}, 1.2, 0},
        // Differences 0 and 2: mean 1, variance 2, standard error 1.
        {"a bound of exactly 0 with a spread", {{0, 0}, {0, 2}}, 1.0, 0},
        {"the same spread under a smaller z", {{0, 0}, {0, 2}}, 0.5, 1},
        // Differences 1, 2, 3: mean 2, variance 1 (over n − 1), standard
        // error √(1/3); bound 2 − 1.2 × 0.57735 = 1.30718.
        {"the variance over n − 1: a constant 1.31 beats it", {{0, 0, 0}, {1, 2, 3}, {1.31, 1.31, 1.31}}, 1.2, 2},
        {"the variance over n − 1: a constant 1.30 does not", {{0, 0, 0}, {1, 2, 3}, {1.30, 1.30, 1.30}}, 1.2, 1},
        {"equal bounds: the lower index", {{0, 0}, {1, 1}, {1, 1}}, 1.2, 1},
        {"the largest bound", {{0, 0}, {1, 1}, {2, 2}, {1.5, 1.5}}, 1.2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With fewer than two samples there is no spread to estimate, so index 0 comes back even
        // where the single sample shows a gain of 5.
        EXPECT_EQ(bot::pickByLowerBound(c.scores, c.z), c.expected);
    }
}

// --- searchBest with a fake sampler and a fake clock ----------------------------------

// What a fake search does: its candidates' scores by sample, which samples
// the sampler gives, how long an attempt takes on the fake clock.
struct Script {
    std::size_t count = 2;
    // The sample number is the number of the sampler call, counted from 0, with failed calls
    // counted as well.
    std::function<double(int sample, std::size_t index)> score = [](int, std::size_t) { return 0.0; };
    // Returning false makes that attempt yield no deal, which uses up an attempt but leads to no
    // evaluation.
    std::function<bool(int attempt)> usable = [](int) { return true; };
    // The fake clock moves only by this amount in each sampler call; evaluations take no time on
    // it.
    milliseconds perAttempt{0};
    bool pastAfterFirstReading = false;  // the clock jumps an hour on
    // With more than one thread the order of evaluations is no longer fixed, so only counts and
    // totals can be checked.
    int threads = 1;
    bool stopBefore = false;
    // Calls are counted from 0, so −1 matches none and the flag stays as it was set at the start.
    int stopDuring = -1;  // the sampler call that sets the stop flag
};

// Holds the search's own report next to what the fakes counted, so that a test can compare the two
// and notice a report that does not match the work done.
struct SearchRun {
    std::size_t chosen = 0;
    bot::SearchReport report;
    // Counts each call of the sampler, including those that gave no deal, so it should equal the
    // attempts in the report.
    int sampled = 0;
    int evaluated = 0;
    std::vector<std::pair<int, std::size_t>> order;  // (sample, candidate) as evaluated
};

// Runs searchBest on fakes built from the script. The fakes refer to the locals of this function,
// so the search must have joined its threads before it returns. The counters are atomic and the
// order has a lock because a script may ask for two threads.
SearchRun runSearch(const Script& script) {
    std::atomic<int> sampled{0};
    std::atomic<int> evaluated{0};
    std::atomic<int> readings{0};
    std::atomic<std::int64_t> elapsed{0};  // nanoseconds on the fake clock
    std::atomic<bool> stop{script.stopBefore};
    std::mutex orderLock;
    SearchRun run;
    const SteadyTime start = SteadyTime{} + std::chrono::hours(1);

    bot::SearchOptions options;
    options.threads = script.threads;
    // The search gets a pointer to the flag and not a copy of its value, so the sampler can set it
    // while the search is running.
    options.stop = &stop;
    options.now = [&] {
        // The increment hands each reading its own number, also across threads. Reading 0 returns
        // the start time; with the jump switched on, later readings lie an hour past it.
        const int reading = readings++;
        if (script.pastAfterFirstReading && reading > 0) return start + std::chrono::hours(1);
        return start + std::chrono::nanoseconds(elapsed.load());
    };
    const bot::Sampler sampler = [&](const RandomSource&) -> std::optional<ShengjiGame> {
        const int attempt = sampled++;
        // Time passes before the sample is known to be usable, so a failed attempt takes as much
        // of the time box as a good one.
        elapsed += std::chrono::nanoseconds(script.perAttempt).count();
        // The attempt that sets the flag still goes on to return its deal. This lets the tests
        // show that a started attempt is counted and that only the next one is held back.
        if (attempt == script.stopDuring) stop = true;
        if (!script.usable(attempt)) return std::nullopt;
        ShengjiGame sample;
        // The evaluator receives nothing but the deal and the index, so the attempt number travels
        // in this field. The rest of the deal can stay empty, because the fake evaluator reads
        // nothing else from it.
        sample.attackerPoints = attempt;  // marks the sample
        return sample;
    };
    const bot::Evaluator evaluator = [&](const ShengjiGame& sample, std::size_t index) {
        ++evaluated;
        const int id = static_cast<int>(sample.attackerPoints);
        {
            // The lock covers only the shared list. The score is computed after it is released, so
            // evaluations in two threads do not wait for each other.
            const std::lock_guard<std::mutex> guard(orderLock);
            run.order.emplace_back(id, index);
        }
        return script.score(id, index);
    };
    // The sampler above ignores the random source, so its seed has no influence on the result.
    run.chosen = bot::searchBest(script.count, sampler, evaluator, countedSource(99), options, &run.report);
    run.sampled = sampled.load();
    run.evaluated = evaluated.load();
    return run;
}

// Candidate 0's score on a sample: varied, so that only paired differences
// show a constant gain.
double base(int sample) { return static_cast<double>(sample * 37 % 11) - 5.0; }

// The clock stands still in these rows, so each search runs to the cap of 60 attempts and the
// choice depends on the scores alone. Since base varies from sample to sample, a choice by
// unpaired scores would see a wide spread even where the gain is constant.
TEST(ShengjiBotSearch, TheChoiceOverSixtySamples) {
    using Score = std::function<double(int, std::size_t)>;
    const struct {
        const char* what;
        std::size_t count;
        Score score;
        std::size_t expected;
    } cases[] = {
        {"a constant gain d: no spread, bound d, chosen", 2,
         [](int j, std::size_t i) { return base(j) + (i == 1 ? 0.25 : 0.0); }, 1},
        {"no gain: a bound of exactly 0 keeps candidate 0", 2, [](int j, std::size_t) { return base(j); }, 0},
        {"a constant loss", 2, [](int j, std::size_t i) { return base(j) - (i == 1 ? 1.0 : 0.0); }, 0},
        {"two equal gains: the lower index", 3,
         [](int j, std::size_t i) { return base(j) + (i > 0 ? 0.5 : 0.0); }, 1},
        {"the larger bound", 3,
         [](int j, std::size_t i) { return base(j) + (i == 1 ? 0.5 : i == 2 ? 0.75 : 0.0); }, 2},
        {"a larger mean with a wide spread loses to a small sure gain", 3,
         [](int j, std::size_t i) {
             // Thirty odd samples give +3 and thirty even ones −2.5, so the mean is 0.25 and each
             // difference lies 2.75 away from it. The standard error is 2.75 / √59, about 0.36,
             // and the bound 0.25 − 1.2 × 0.36 is about −0.18, below the sure 0.1 of candidate 2.
             if (i == 1) return base(j) + (j % 2 != 0 ? 3.0 : -2.5);
             return base(j) + (i == 2 ? 0.1 : 0.0);
         },
         2},
        // A gain of 1 ± a over 60 samples: bound 1 − 1.2 × a / √59, which is
        // above 0 for a = 6 and below for a = 6.8.
        {"z = 1.2: a gain of 1 ± 6 is chosen", 2,
         [](int j, std::size_t i) { return base(j) + (i == 1 ? 1.0 + (j % 2 != 0 ? 6.0 : -6.0) : 0.0); }, 1},
        {"z = 1.2: a gain of 1 ± 6.8 is not", 2,
         [](int j, std::size_t i) { return base(j) + (i == 1 ? 1.0 + (j % 2 != 0 ? 6.8 : -6.8) : 0.0); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script script;
        script.count = c.count;
        script.score = c.score;
        const SearchRun run = runSearch(script);
        EXPECT_EQ(run.chosen, c.expected);
        EXPECT_EQ(run.report.attempts, 60);
        EXPECT_EQ(run.report.usable, 60);
        EXPECT_EQ(run.sampled, 60);
        // Each usable sample is scored once per candidate, so three candidates make 180
        // evaluations.
        EXPECT_EQ(run.evaluated, static_cast<int>(60 * c.count));
        EXPECT_EQ(run.report.rollouts, 60 * static_cast<std::int64_t>(c.count));
        // Every sample is evaluated for every candidate in order before the next.
        ASSERT_EQ(run.order.size(), 60 * c.count);
        for (std::size_t k = 0; k < run.order.size(); ++k) {
            // Position k belongs to sample k / count and candidate k % count. With three
            // candidates, k = 7 is sample 2 and candidate 1. This holds because the script runs
            // one thread.
            EXPECT_EQ(run.order[k], std::make_pair(static_cast<int>(k / c.count), k % c.count)) << k;
        }
    }
}

// The time box is looked at before an attempt starts, and the first six attempts run whatever the
// clock says. At 50 ms each, attempts start at 0, 50 and so on up to 400 ms, which makes nine; at
// 10 ms each the same limit gives 41.
TEST(ShengjiBotSearch, SixAttemptsAlwaysRunAndSixtyAtMost) {
    const struct {
        const char* what;
        milliseconds perAttempt;
        bool pastAfterFirstReading;
        bool usable;
        int expected;
    } cases[] = {
        {"attempts that take no time stop at 60", milliseconds(0), false, true, 60},
        {"a clock past the box from its second reading", milliseconds(0), true, true, 6},
        {"a second per attempt", milliseconds(1000), false, true, 6},
        {"100 ms per attempt: past the box before the seventh", milliseconds(100), false, true, 6},
        // The ninth attempt starts exactly at 400 ms, not later: it runs.
        {"50 ms per attempt", milliseconds(50), false, true, 9},
        {"10 ms per attempt", milliseconds(10), false, true, 41},
        {"failing samplers that take 100 ms", milliseconds(100), false, false, 6},
        {"failing samplers that take no time", milliseconds(0), false, false, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script script;
        script.perAttempt = c.perAttempt;
        script.pastAfterFirstReading = c.pastAfterFirstReading;
        // The lambda refers to the row of the table, which outlives the search started below.
        script.usable = [&c](int) { return c.usable; };
        script.score = [](int j, std::size_t i) { return base(j) + (i == 1 ? 0.25 : 0.0); };
        const SearchRun run = runSearch(script);
        EXPECT_EQ(run.report.attempts, c.expected);
        EXPECT_EQ(run.sampled, c.expected);
        EXPECT_EQ(run.report.usable, c.usable ? c.expected : 0);
        // The script keeps its default of two candidates, so each usable attempt adds two
        // evaluations and a failed one adds none.
        EXPECT_EQ(run.evaluated, c.usable ? 2 * c.expected : 0);
        // A constant gain of 0.25 has no spread, so six samples are enough to choose candidate 1.
        // Without a usable sample, candidate 0 stays.
        EXPECT_EQ(run.chosen, c.usable ? 1u : 0u);
    }
}

// A failed sample is not replaced by a further attempt. With every second one failing, the 60
// attempts leave 30 samples and 60 evaluations.
TEST(ShengjiBotSearch, FailedSamplesCostAttempts) {
    const struct {
        const char* what;
        std::function<bool(int)> usable;
        int usableCount;
        std::size_t expected;
    } cases[] = {
        {"every second sample fails", [](int j) { return j % 2 == 0; }, 30, 1},
        {"every sample fails", [](int) { return false; }, 0, 0},
        {"one usable sample is not enough", [](int j) { return j == 17; }, 1, 0},
        {"two usable samples are", [](int j) { return j == 3 || j == 40; }, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script script;
        script.usable = c.usable;
        // The gain is 2 on each sample, so the bound does not depend on which samples survive, and
        // the choice turns only on whether at least two of them do.
        script.score = [](int j, std::size_t i) { return base(j) + (i == 1 ? 2.0 : 0.0); };
        const SearchRun run = runSearch(script);
        EXPECT_EQ(run.chosen, c.expected);
        EXPECT_EQ(run.report.attempts, 60);
        EXPECT_EQ(run.sampled, 60);
        EXPECT_EQ(run.report.usable, c.usableCount);
        EXPECT_EQ(run.evaluated, 2 * c.usableCount);
        EXPECT_EQ(run.report.rollouts, 2 * c.usableCount);
    }
}

// The flag is read between attempts and not inside one. Sampler calls count from 0, so setting it
// in call 2 lets three attempts finish. The minimum of six does not apply once the flag is set.
TEST(ShengjiBotSearch, TheStopFlagEndsTheSearchBeforeItsNextAttempt) {
    const struct {
        const char* what;
        bool before;
        int during;
        int expected;
    } cases[] = {
        {"set before the search", true, -1, 0},
        {"set during the third attempt", false, 2, 3},
        {"set during the ninth attempt", false, 8, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script script;
        script.stopBefore = c.before;
        script.stopDuring = c.during;
        script.score = [](int j, std::size_t i) { return base(j) + (i == 1 ? 2.0 : 0.0); };
        const SearchRun run = runSearch(script);
        EXPECT_EQ(run.sampled, c.expected);
        EXPECT_EQ(run.report.attempts, c.expected);
        // Without an attempt there are no scores and candidate 0 has to stand. The other rows
        // check only how many attempts were made.
        if (c.expected == 0) {
            EXPECT_EQ(run.chosen, 0u);
        }
    }
}

// Two threads share one count of attempts. If each kept its own, the fast row could reach 120 and
// the late clock could let twelve attempts run instead of six.
TEST(ShengjiBotSearch, TwoThreadsKeepTheCapAndTheBox) {
    const struct {
        const char* what;
        bool pastAfterFirstReading;
        bool everySecondFails;
        int attempts;
        int usable;
    } cases[] = {
        {"fast attempts stop at 60", false, false, 60, 60},
        {"failed samples count among the 60", false, true, 60, 30},
        {"a clock past the box from its second reading: six", true, false, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The threads interleave differently from run to run, so each row is repeated to give a
        // miscounted attempt more chances to show.
        for (int round = 0; round < 5; ++round) {
            Script script;
            script.threads = 2;
            script.pastAfterFirstReading = c.pastAfterFirstReading;
            // Each attempt number from 0 to 59 is handed out once, so exactly 30 are even,
            // whichever thread draws them.
            if (c.everySecondFails) script.usable = [](int j) { return j % 2 == 0; };
            script.count = 3;
            // The gain of candidate 2 is constant, so the choice is the same in whatever order the
            // samples arrive.
            script.score = [](int j, std::size_t i) { return base(j) + (i == 2 ? 0.5 : 0.0); };
            const SearchRun run = runSearch(script);
            EXPECT_EQ(run.report.attempts, c.attempts);
            EXPECT_EQ(run.sampled, c.attempts);
            EXPECT_EQ(run.report.usable, c.usable);
            EXPECT_EQ(run.evaluated, 3 * c.usable);
            EXPECT_EQ(run.chosen, 2u);
            // Each sample is evaluated for all three candidates.
            std::vector<int> perSample(60, 0);
            for (const auto& [sample, index] : run.order) {
                // The range is asserted first because the number is used as an index into a list
                // of 60 right after.
                ASSERT_GE(sample, 0);
                ASSERT_LT(sample, 60);
                ++perSample[static_cast<std::size_t>(sample)];
            }
            for (int j = 0; j < 60; ++j) {
                // Zero stands for a sample that failed or was never drawn, and three for one
                // scored for each candidate. A count in between would mean that the paired
                // differences lack a partner.
                EXPECT_TRUE(perSample[static_cast<std::size_t>(j)] == 0 || perSample[static_cast<std::size_t>(j)] == 3);
            }
        }
    }
}

// --- Sampled deals -------------------------------------------------------------------

using CardTest = std::function<bool(const Card&)>;

// Takes `count` cards that pass the test from the front of `rest`.
std::vector<Card> take(std::vector<Card>& rest, std::size_t count, const CardTest& wanted) {
    // The cards are removed from the pool as they are taken, so successive calls build hands that
    // do not share a card. What remains in the pool at the end can serve as the bottom.
    std::vector<Card> out;
    for (auto it = rest.begin(); it != rest.end() && out.size() < count;) {
        if (wanted(*it)) {
            out.push_back(*it);
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns and advances by itself only when a card is kept.
            it = rest.erase(it);
        } else {
            ++it;
        }
    }
    // A shortage marks the test as failed but does not stop it, and the short list is still
    // returned.
    EXPECT_EQ(out.size(), count) << "not enough cards to build the deal";
    return out;
}

const CardTest anyCard = [](const Card&) { return true; };

// A deal at the start of play, level 7 with hearts trump: the given hands,
// the rest in the bottom, the banker on turn.
ShengjiGame atFirstLead(std::array<std::vector<Card>, 4> hands, std::vector<Card> bottom, std::int64_t banker) {
    // The caller has to pass four hands and a bottom that together make up the whole deck, 4 × 25
    // + 8 = 108 cards. Nothing is checked here, and the sampler gives no deal when the counts
    // disagree.
    ShengjiGame game;
    game.teamLevel = {7, 7};
    game.level = 7;
    game.trump = Suit::hearts;
    // The banker is also the seat that leads, so these four seat fields take the same value.
    game.bankerSeat = banker;
    game.fallbackSeat = banker;
    game.dealStart = banker;
    game.turn = banker;
    game.phase = Phase::playing;
    game.dealt = 100;
    game.hands = std::move(hands);
    game.bottom = std::move(bottom);
    // Copied from the field and not from the parameter, which has just been moved from.
    game.kitty = game.bottom;
    return game;
}

// The level and trump must stay equal to those set in atFirstLead. Otherwise the hands would be
// built, and the voids checked, under a different split into classes than the game uses.
const SJRules kRules{7, Suit::hearts};
// The 7 of clubs is a level card and so a trump, not a plain club. That leaves 12 ranks in two
// copies, the 24 plain clubs that a later test counts on.
bool plainClub(const Card& c) { return kRules.cardClass(c) == SJClass::plain(Suit::clubs); }

// Equal cards stay in the list as often as they occur, so comparing two sorted lists also compares
// the number of copies.
std::vector<std::int64_t> sortedIds(std::span<const Card> list) {
    std::vector<std::int64_t> ids;
    for (const Card& c : list) ids.push_back(c.id());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Everything the sample must keep, and the cards it dealt: exactly the seat's
// unseen cards, each place with its own count.
void expectAgrees(const ShengjiGame& game, const ShengjiGame& sample, std::int64_t seat) {
    // Gathers the cards that the sampler was free to place: the three other hands and, unless the
    // seat is the banker, the bottom. They must match the unseen cards exactly, with none lost,
    // added or doubled.
    std::vector<Card> dealt;
    for (std::int64_t other = 0; other < 4; ++other) {
        const auto& hand = sample.hands[static_cast<std::size_t>(other)];
        EXPECT_EQ(hand.size(), game.hands[static_cast<std::size_t>(other)].size()) << "seat " << other;
        if (other != seat) dealt.insert(dealt.end(), hand.begin(), hand.end());
    }
    // The hand of the sampling seat is compared directly, so its order has to stay the same too.
    EXPECT_EQ(sample.hands[static_cast<std::size_t>(seat)], game.hands[static_cast<std::size_t>(seat)]);
    // The banker knows what it buried, so for that seat the bottom is fixed and not part of the
    // cards to deal.
    const bool bankerSamples = game.bankerSeat == seat;
    if (bankerSamples) {
        EXPECT_EQ(sample.bottom, game.bottom) << "the banker keeps the real bottom";
    } else {
        EXPECT_EQ(sample.bottom.size(), game.bottom.size());
        dealt.insert(dealt.end(), sample.bottom.begin(), sample.bottom.end());
    }
    std::vector<Card> unseen;
    // The game reports each unseen card with a count. The pairs are written out into single cards
    // to make the list comparable with the dealt one.
    for (const auto& [card, count] : game.unseenCardCounts(seat)) unseen.insert(unseen.end(), count, card);
    EXPECT_EQ(sortedIds(dealt), sortedIds(unseen));
    // Putting the original hands and bottom back into the sample should give the original game
    // again. Comparing the full dumps catches a change in a field that this helper does not name.
    ShengjiGame restored = sample;
    restored.hands = game.hands;
    restored.bottom = game.bottom;
    EXPECT_EQ(testing::dumped(restored), testing::dumped(game)) << "nothing else changes";
}

TEST(ShengjiBotSample, DealsTheUnseenCardsAndKeepsTheRest) {
    for (const std::uint64_t seed : {3u, 8u, 21u}) {
        const ShengjiGame game = findPosition(seed, [](const ShengjiGame& g) {
            // Two plays on the table mean that two seats have already given cards to this trick,
            // so the hand sizes differ. A sampler that assumed equal hands would be noticed.
            return g.phase == Phase::playing && g.tricks.size() >= 6 && g.plays.size() == 2;
        });
        // One source serves all draws of a seed. A fresh source with the same seed for each draw
        // would repeat the same deal.
        const RandomSource random = countedSource(seed);
        for (std::int64_t seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", seat " + std::to_string(seat));
            bool handsVaried = false;
            bool bottomVaried = false;
            // A single draw might happen to match the real deal in one place, so it is enough that
            // one of the eight differs.
            for (int draw = 0; draw < 8; ++draw) {
                const auto sample = bot::sampleDeal(seat, game, random);
                ASSERT_TRUE(sample);
                expectAgrees(game, *sample, seat);
                // The next seat round the table is never the sampling seat, so its hand is one the
                // sampler deals.
                const auto other = static_cast<std::size_t>((seat + 1) % 4);
                handsVaried = handsVaried || sortedIds(sample->hands[other]) != sortedIds(game.hands[other]);
                bottomVaried = bottomVaried || sortedIds(sample->bottom) != sortedIds(game.bottom);
            }
            EXPECT_TRUE(handsVaried);
            EXPECT_EQ(bottomVaried, game.bankerSeat != seat) << "only a seat other than the banker deals the bottom";
        }
    }
}

TEST(ShengjiBotSample, TheBankerBuryingKeepsItsBottomOutOfThePool) {
    // During the bury the banker samples with its own bottom known, so expectAgrees requires the
    // bottom back unchanged and none of its cards handed to another seat.
    const ShengjiGame game = findPosition(5, [](const ShengjiGame& g) { return g.phase == Phase::kitty; });
    const std::int64_t banker = *game.bankerSeat;
    const auto sample = bot::sampleDeal(banker, game, countedSource(5));
    ASSERT_TRUE(sample);
    expectAgrees(game, *sample, banker);
}

// A guest holds the table as seat 0 sees it: every other hand, and the bottom,
// as placeholders (each a 2♣). Its hint samples from the cards seat 0 has not
// seen, so no placeholder reaches a sampled deal, and the play it suggests is
// one the host's whole deal accepts.
TEST(ShengjiBotSample, AGuestsCopyWithPlaceholdersSamplesOnlyRealCards) {
    // Counts a card in the bottom and in the hands of seats 1 to 3. The hand of seat 0 is left out
    // because its cards are real, also when one of them equals the placeholder.
    const auto hiddenCount = [](const ShengjiGame& g, const Card& card) {
        auto n = std::count(g.bottom.begin(), g.bottom.end(), card);
        for (std::size_t seat = 1; seat < 4; ++seat) n += std::count(g.hands[seat].begin(), g.hands[seat].end(), card);
        return n;
    };
    for (const std::uint64_t seed : {2u, 13u, 34u}) {
        SCOPED_TRACE(seed);
        const ShengjiGame whole = findPosition(seed, [](const ShengjiGame& g) {
            // The hint is asked for seat 0, so that seat has to be on turn, and with cards already
            // on the table it has to follow.
            return g.phase == Phase::playing && g.turn == 0 && g.tricks.size() >= 3 && !g.plays.empty();
        });
        const ShengjiGame mine = whole.redacted(0, false);
        ASSERT_GT(hiddenCount(mine, kPlaceholder), 60) << "the guest's copy hides the other hands";
        const RandomSource random = countedSource(seed);
        for (int draw = 0; draw < 6; ++draw) {
            const auto sample = bot::sampleDeal(0, mine, random);
            ASSERT_TRUE(sample);
            expectAgrees(mine, *sample, 0);
            // A sample may hold a 2♣ only where a real one is still out, so the count must match
            // the one in the host's full deal. One leaked placeholder would raise it.
            EXPECT_EQ(hiddenCount(*sample, kPlaceholder), hiddenCount(whole, kPlaceholder));
        }
        // A clock past the box after its first reading: six attempts.
        auto readings = std::make_shared<std::atomic<int>>(0);
        bot::SearchOptions options;
        // The counter is shared, so copies of this function continue one count and only the very
        // first reading returns the start time.
        options.now = [readings] {
            const SteadyTime start = SteadyTime{} + std::chrono::hours(1);
            return (*readings)++ == 0 ? start : start + std::chrono::hours(1);
        };
        bot::SearchReport report;
        const std::vector<Card> hint = bot::choosePlay(mine, Difficulty::hard, countedSource(seed), options, &report);
        // The hint was computed from the guest's copy but is checked on the host's game, which
        // holds the real hands.
        EXPECT_EQ(whole.checkPlay(hint, 0), PlayCheck::acceptable);
        EXPECT_EQ(report.usable, report.attempts) << "every attempt sampled a deal";
    }
}

// The voids are given to the game directly instead of arising from play. The hands are built to
// agree with them, so a deal that respects both is certain to exist.
TEST(ShengjiBotSample, KnownVoidsAreKept) {
    // Seat 1 holds no plain club and seat 2 no trump, and both are known.
    for (const std::uint64_t seed : {4u, 9u}) {
        SCOPED_TRACE(seed);
        std::vector<Card> rest = testing::shuffledDeck(seed);
        std::array<std::vector<Card>, 4> hands;
        // The two restricted hands are taken first, while the pool still has enough fitting cards.
        // The free hands follow, and the last eight cards become the bottom.
        hands[1] = take(rest, 25, [](const Card& c) { return !plainClub(c); });
        hands[2] = take(rest, 25, [](const Card& c) { return !kRules.isTrump(c); });
        hands[0] = take(rest, 25, anyCard);
        hands[3] = take(rest, 25, anyCard);
        // The banker is seat 3, so for seat 0 the bottom is unknown and gets dealt along with the
        // hands.
        ShengjiGame game = atFirstLead(hands, rest, 3);
        game.voids[1].insert(SJClass::plain(Suit::clubs));
        game.voids[2].insert(SJClass::trump());
        const RandomSource random = countedSource(seed);
        // These are sums over 30 draws. One sample may well have no club or trump in its bottom,
        // so a check on each sample would be too strict.
        int clubsInBottom = 0;
        int trumpsInBottom = 0;
        int trumpsToSeat1 = 0;
        for (int draw = 0; draw < 30; ++draw) {
            const auto sample = bot::sampleDeal(0, game, random);
            ASSERT_TRUE(sample);
            expectAgrees(game, *sample, 0);
            EXPECT_EQ(std::count_if(sample->hands[1].begin(), sample->hands[1].end(), plainClub), 0);
            EXPECT_EQ(std::count_if(sample->hands[2].begin(), sample->hands[2].end(),
                                    [](const Card& c) { return kRules.isTrump(c); }),
                      0);
            clubsInBottom += std::count_if(sample->bottom.begin(), sample->bottom.end(), plainClub);
            trumpsInBottom += std::count_if(sample->bottom.begin(), sample->bottom.end(),
                                            [](const Card& c) { return kRules.isTrump(c); });
            trumpsToSeat1 += std::count_if(sample->hands[1].begin(), sample->hands[1].end(),
                                           [](const Card& c) { return kRules.isTrump(c); });
        }
        EXPECT_GT(clubsInBottom, 0) << "the bottom takes any card";
        EXPECT_GT(trumpsInBottom, 0) << "the bottom takes any card";
        EXPECT_GT(trumpsToSeat1, 0) << "a void in plain clubs is no void in trump";
    }
}

TEST(ShengjiBotSample, TheBottomTakesTheCardsNoSeatMay) {
    // Seat 0 holds 20 of the 24 plain clubs; the other four are in the
    // bottom, and seats 1 to 3 are known void in clubs: every sample puts
    // those four in the bottom.
    std::vector<Card> rest = testing::shuffledDeck(12);
    std::array<std::vector<Card>, 4> hands;
    // Twenty clubs and five other cards make the usual hand of 25. Since a void is recorded for
    // each other seat, the bottom is the only place left for the remaining four clubs.
    hands[0] = take(rest, 20, plainClub);
    const auto others = take(rest, 5, [](const Card& c) { return !plainClub(c); });
    hands[0].insert(hands[0].end(), others.begin(), others.end());
    for (std::size_t seat = 1; seat < 4; ++seat) {
        hands[seat] = take(rest, 25, [](const Card& c) { return !plainClub(c); });
    }
    // Makes sure that the deal was built as described: 24 − 20 = 4 clubs are left among the eight
    // cards of the bottom.
    ASSERT_EQ(std::count_if(rest.begin(), rest.end(), plainClub), 4);
    ShengjiGame game = atFirstLead(hands, rest, 3);
    for (std::size_t seat = 1; seat < 4; ++seat) game.voids[seat].insert(SJClass::plain(Suit::clubs));
    const RandomSource random = countedSource(12);
    for (int draw = 0; draw < 20; ++draw) {
        const auto sample = bot::sampleDeal(0, game, random);
        ASSERT_TRUE(sample);
        expectAgrees(game, *sample, 0);
        // The four clubs fill half of the bottom. Dealing other cards there first could leave
        // clubs over that no seat may take, so a sampler has to respect this on each draw.
        EXPECT_EQ(std::count_if(sample->bottom.begin(), sample->bottom.end(), plainClub), 4);
    }
}

TEST(ShengjiBotSample, VoidsThatCannotAllHoldAreIgnoredInTheLastAttempt) {
    // The banker samples (the bottom is known), and all three others are
    // "known" void in plain clubs although the clubs it cannot see are in
    // their hands: only the last attempt, which ignores voids, can place them.
    std::vector<Card> rest = testing::shuffledDeck(15);
    std::array<std::vector<Card>, 4> hands;
    for (auto& hand : hands) hand = take(rest, 25, anyCard);
    // Seat 0 is the banker, so the bottom is known and cannot absorb the clubs as it does in the
    // test before.
    ShengjiGame game = atFirstLead(hands, rest, 0);
    for (std::size_t seat = 1; seat < 4; ++seat) game.voids[seat].insert(SJClass::plain(Suit::clubs));
    const auto sample = bot::sampleDeal(0, game, countedSource(15));
    // Contradictory voids must still give a deal. They are dropped in the end, but the sizes of
    // the hands and the unseen cards are kept, as expectAgrees checks.
    ASSERT_TRUE(sample);
    expectAgrees(game, *sample, 0);
    int clubs = 0;
    for (std::size_t seat = 1; seat < 4; ++seat) {
        clubs += std::count_if(sample->hands[seat].begin(), sample->hands[seat].end(), plainClub);
    }
    EXPECT_GT(clubs, 0);
}

// A sample exists only if the unseen cards exactly fill the places. Seat 0 has 108 − 25 = 83
// unseen cards for 75 places in hands and 8 in the bottom. One hand short leaves 82 places, a
// ninth bottom card makes 84, and a card wrongly counted as played leaves 82 cards for 83 places.
TEST(ShengjiBotSample, CountsThatDisagreeGiveNone) {
    std::vector<Card> deck = testing::shuffledDeck(6);
    std::array<std::vector<Card>, 4> hands;
    for (auto& hand : hands) hand = take(deck, 25, anyCard);
    const ShengjiGame whole = atFirstLead(hands, deck, 3);
    const struct {
        const char* what;
        std::int64_t seat;
        std::function<void(ShengjiGame&)> change;
    } cases[] = {
        {"another seat's hand one card short", 0, [](ShengjiGame& g) { g.hands[2].pop_back(); }},
        {"a bottom of nine cards", 0, [](ShengjiGame& g) { g.bottom.push_back(g.hands[1].front()); }},
        {"a card counted as played that is still in a hand", 0,
         [](ShengjiGame& g) { g.playedCards.push_back(g.hands[1].front()); }},
        {"the banker's bottom one card short", 3, [](ShengjiGame& g) { g.bottom.pop_back(); }},
        {"a small position built by hand", 0,
         [](ShengjiGame& g) { g = testing::inPlay(2, Suit::hearts, 3, {"As", "Ks", "Qs", "Js"}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The unchanged deal is sampled first for the same seat and seed, so the failure below can
        // only come from the change.
        EXPECT_TRUE(bot::sampleDeal(c.seat, whole, countedSource(1))) << "the whole deal samples";
        // Each row changes its own copy, so the rows do not build on one another.
        ShengjiGame game = whole;
        c.change(game);
        EXPECT_FALSE(bot::sampleDeal(c.seat, game, countedSource(1)));
    }
}

// --- Values of a deal's end and the rollouts -------------------------------------------

TEST(ShengjiBotSearch, OutcomeScore) {
    // Below 40, and from 120 on, the score moves in whole steps. From 40 to 79 it is −1 + (points
    // − 40) / 80, so 60 gives −0.75. From 80 to 119 it is 0.5 + (points − 80) / 80, so 100 gives
    // 0.75. Between 79 and 80 it jumps from −0.5125 to 0.5, because there the attackers win.
    const struct {
        std::int64_t points;
        double attackers;
    } cases[] = {
        {0, -3},    {1, -2},  {39, -2},  {40, -1},  {60, -0.75}, {79, -0.5125}, {80, 0.5}, {100, 0.75},
        {119, 0.9875}, {120, 1}, {159, 1}, {160, 2}, {199, 2},     {200, 3},      {230, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        ShengjiGame game;
        game.phase = Phase::finished;
        game.attackerPoints = c.points;
        for (const std::int64_t banker : {0, 1, 2, 3}) {
            game.bankerSeat = banker;
            // Partners sit opposite each other, so the parity of a seat is its team, and the
            // attackers are the other parity.
            const std::int64_t bankerTeam = banker % 2;
            EXPECT_DOUBLE_EQ(bot::outcomeScore(game, 1 - bankerTeam), c.attackers) << "banker " << banker;
            // The two teams' scores are exact opposites, so a gain for one is the same loss for
            // the other.
            EXPECT_DOUBLE_EQ(bot::outcomeScore(game, bankerTeam), -c.attackers) << "banker " << banker;
        }
        // Without a banker neither side is attacking, so the points cannot be credited and both
        // teams score 0.
        game.bankerSeat.reset();
        EXPECT_EQ(bot::outcomeScore(game, 0), 0.0);
        EXPECT_EQ(bot::outcomeScore(game, 1), 0.0);
    }
}

TEST(ShengjiBotSearch, ARolloutEndsWithTheOutcomeScore) {
    for (const std::uint64_t seed : {2u, 7u, 11u}) {
        SCOPED_TRACE(seed);
        // The last trick: every play is forced.
        const ShengjiGame last = findPosition(seed, [](const ShengjiGame& g) {
            if (g.phase != Phase::playing || !g.plays.empty()) return false;
            // One card in each hand and an empty table mean that the last trick is about to start.
            return std::all_of(g.hands.begin(), g.hands.end(), [](const auto& hand) { return hand.size() == 1; });
        });
        ShengjiGame end = last;
        while (end.phase == Phase::playing) {
            const std::vector<Card> only{end.hands[static_cast<std::size_t>(end.turn)].front()};
            // A refused play would leave the phase unchanged and the loop would never end, so the
            // assertion leaves the test at once.
            ASSERT_NE(end.play(only).kind, ResultKind::refused);
        }
        ASSERT_EQ(end.phase, Phase::finished);
        const std::string before = testing::dumped(last);
        for (const std::int64_t team : {0, 1}) {
            // Exact equality is right here: with each play forced, the rollout has to reach the
            // same final points as the loop above.
            EXPECT_EQ(bot::rollout(last, team), bot::outcomeScore(end, team));
            EXPECT_EQ(bot::rollout(end, team), bot::outcomeScore(end, team)) << "a finished deal";
        }
        EXPECT_EQ(testing::dumped(last), before) << "the rollout works on its own copy";
    }
}

TEST(ShengjiBotSearch, EvaluatePlayPlaysTheCandidateThenRollsOut) {
    const ShengjiGame game = findPosition(13, [](const ShengjiGame& g) {
        // The seat must hold more cards than were led, because the third candidate below takes one
        // card too many from its hand. Between four and eight cards also keeps the deal short but
        // not yet decided by forced plays alone.
        const auto left = g.hands[static_cast<std::size_t>(g.turn)].size();
        return g.phase == Phase::playing && g.plays.size() == 1 && left >= 4 && left <= 8 &&
               left > g.plays.front().cards.size();
    });
    const std::int64_t team = game.turn % 2;
    const auto& hand = game.hands[static_cast<std::size_t>(game.turn)];
    const std::size_t n = game.plays.front().cards.size();
    // The first candidate is legal, the second is empty and the third has n + 1 cards where n were
    // led. Both refused kinds are covered because evaluatePlay treats them in the same way.
    const std::vector<std::vector<Card>> candidates = {
        bot::fallbackPlay(game),
        {},                                                                          // refused: nothing chosen
        std::vector<Card>(hand.begin(), hand.begin() + static_cast<std::ptrdiff_t>(std::min(hand.size(), n + 1))),
    };
    ASSERT_EQ(game.checkPlay(candidates[0], game.turn), PlayCheck::acceptable);
    ASSERT_NE(game.checkPlay(candidates[2], game.turn), PlayCheck::acceptable);
    // Applies the candidate by hand, so that the expected value is a plain rollout from the
    // position after it.
    ShengjiGame played = game;
    ASSERT_NE(played.play(candidates[0]).kind, ResultKind::refused);
    // The values are compared exactly, which works because a rollout from the same position gives
    // the same result each time.
    EXPECT_EQ(bot::evaluatePlay(game, 0, candidates, team), bot::rollout(played, team));
    EXPECT_EQ(bot::evaluatePlay(game, 0, candidates, 1 - team), bot::rollout(played, 1 - team));
    // A refused candidate leaves the deal as it was: the seat's own heuristic plays.
    EXPECT_EQ(bot::evaluatePlay(game, 1, candidates, team), bot::rollout(game, team));
    EXPECT_EQ(bot::evaluatePlay(game, 2, candidates, team), bot::rollout(game, team));
}

TEST(ShengjiBotSearch, EvaluateBuryScoresARefusedBuryMinus99) {
    const ShengjiGame game = findPosition(17, [](const ShengjiGame& g) { return g.phase == Phase::kitty; });
    const std::int64_t banker = *game.bankerSeat;
    const auto& hand = game.hands[static_cast<std::size_t>(banker)];
    // The third candidate takes nine cards from the front of the hand, so a shorter one would be
    // read past its end.
    ASSERT_GE(hand.size(), 9u);
    // A bury takes exactly eight cards that the banker holds. The other three lists each break
    // this rule in one way: the number is too small, too large, or the same card is repeated eight
    // times.
    const std::vector<std::vector<Card>> candidates = {
        std::vector<Card>(hand.begin(), hand.begin() + 8),
        std::vector<Card>(hand.begin(), hand.begin() + 7),   // too few
        std::vector<Card>(hand.begin(), hand.begin() + 9),   // too many
        std::vector<Card>(8, hand.front()),                  // more copies than held
    };
    ShengjiGame buried = game;
    ASSERT_TRUE(buried.bury(candidates[0]));
    // evaluateBury is given the banker's seat but rollout a team, hence the remainder.
    EXPECT_EQ(bot::evaluateBury(game, 0, candidates, banker), bot::rollout(buried, banker % 2));
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        // The value lies far below −3, the worst score a finished deal can have, so a bury that
        // the game refuses cannot look better than a legal one.
        EXPECT_EQ(bot::evaluateBury(game, i, candidates, banker), -99.0) << i;
    }
}

// --- Where the choice of play searches ---------------------------------------------------

TEST(ShengjiBotChoosePlay, EasyAndNormalPlayTheHeuristic) {
    const auto leading = [](const ShengjiGame& g) {
        return g.phase == Phase::playing && g.plays.empty() && g.tricks.size() >= 3;
    };
    const auto following = [](const ShengjiGame& g) {
        return g.phase == Phase::playing && g.plays.size() == 2 && g.tricks.size() >= 3;
    };
    for (const std::uint64_t seed : {1u, 4u, 9u, 16u}) {
        for (const bool lead : {true, false}) {
            // The two lambdas have different types, so each is wrapped in the same function type
            // to let the conditional expression choose between them.
            const ShengjiGame game = findPosition(seed, lead ? std::function<bool(const ShengjiGame&)>(leading)
                                                                 : std::function<bool(const ShengjiGame&)>(following));
            for (const Difficulty difficulty : {Difficulty::easy, Difficulty::normal}) {
                SCOPED_TRACE("seed " + std::to_string(seed) + (lead ? ", leading" : ", following") + ", level " +
                             std::to_string(difficultyRaw(difficulty)));
                // The choice and the heuristic each get a source of their own with the same seed.
                // Equal cards and equal counts then show that choosePlay passes its source on
                // without drawing from it.
                auto chooseWords = std::make_shared<std::atomic<int>>(0);
                auto heuristicWords = std::make_shared<std::atomic<int>>(0);
                const auto chosen = bot::choosePlay(game, difficulty, countedSource(seed, chooseWords));
                const auto heuristic = lead ? bot::lead(game, difficulty)
                                            : bot::follow(game, difficulty, countedSource(seed, heuristicWords));
                EXPECT_EQ(chosen, heuristic);
                // The lead takes no random source, so when the seat leads the heuristic's count
                // stays 0 and choosePlay must not draw a word either.
                EXPECT_EQ(chooseWords->load(), heuristicWords->load()) << "no draws besides the heuristic's";
            }
        }
    }
}

// With one candidate there is nothing to compare, so the search is skipped. In the first row seat
// 1 holds just two spades, Ks and 3s, against a lead of two, so it must play both.
TEST(ShengjiBotChoosePlay, HardWithOneCandidatePlaysTheHeuristic) {
    const struct {
        const char* what;
        std::array<std::string, 4> hands;
        std::string lead;  // by seat 0; none: seat 0 leads
    } cases[] = {
        {"a follower holding exactly the lead's count of its suit",
         {"9s 9s 4c", "Ks 3s 4c 9d 3h", "6c 7c 8c", "6d 7d 8d"}, "9s 9s"},
        {"a leader with one card left", {"8d", "6c", "7c", "9c"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShengjiGame game = testing::inPlay(2, Suit::hearts, 0, c.hands);
        // Playing the lead moves the turn to seat 1, the follower under test. In the other row the
        // table stays empty and seat 0 leads.
        if (!c.lead.empty()) {
            ASSERT_EQ(game.play(cards(c.lead)).kind, ResultKind::accepted);
        }
        const auto candidates = c.lead.empty() ? bot::leadCandidates(game) : bot::followCandidates(game);
        ASSERT_EQ(candidates.size(), 1u);
        auto words = std::make_shared<std::atomic<int>>(0);
        bot::SearchReport report;
        const auto chosen = bot::choosePlay(game, Difficulty::hard, countedSource(3, words), {}, &report);
        const auto heuristic = c.lead.empty() ? bot::lead(game, Difficulty::hard)
                                              : bot::follow(game, Difficulty::hard, countedSource(3));
        EXPECT_EQ(chosen, heuristic);
        // Zero words mean that neither the sampler nor the heuristic at this level drew from the
        // source in these positions.
        EXPECT_EQ(words->load(), 0) << "no sampling";
        // Failed samples count as attempts too, so 0 shows that the search was never started, not
        // that this small position could not be sampled.
        EXPECT_EQ(report.attempts, 0);
    }
}

TEST(ShengjiBotChoosePlay, HardSearchesAmongTheCandidates) {
    for (const std::uint64_t seed : {6u, 10u}) {
        for (const bool lead : {true, false}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (lead ? ", leading" : ", following"));
            const ShengjiGame game = findPosition(seed, [lead](const ShengjiGame& g) {
                // At most ten cards in the hand on turn limits how far each rollout has to play.
                // The last condition keeps positions where the table is empty exactly when a lead
                // is wanted.
                if (g.phase != Phase::playing || g.hands[static_cast<std::size_t>(g.turn)].size() > 10 ||
                    g.plays.empty() != lead) {
                    return false;
                }
                const auto list = lead ? bot::leadCandidates(g) : bot::followCandidates(g);
                // Fewer than two candidates would bypass the search, and then the attempts checked
                // below would be 0.
                return list.size() >= 2;
            });
            // The list is built again outside the predicate, and choosePlay builds its own. The
            // checks below rely on the same position giving the same candidates in the same order.
            const auto candidates = lead ? bot::leadCandidates(game) : bot::followCandidates(game);

            // A superseded search: the stop flag is set before it starts, so
            // nothing is sampled and candidate 0 stands.
            const std::atomic<bool> stopped{true};
            bot::SearchOptions stopping;
            stopping.stop = &stopped;
            bot::SearchReport none;
            // The result is candidate 0 itself and not an empty play, so even a search that is
            // stopped at once leaves the seat with a usable move.
            EXPECT_EQ(bot::choosePlay(game, Difficulty::hard, countedSource(seed), stopping, &none), candidates[0]);
            EXPECT_EQ(none.attempts, 0);

            // A clock past the box after its first reading: six attempts.
            auto readings = std::make_shared<std::atomic<int>>(0);
            bot::SearchOptions quick;
            quick.now = [readings] {
                const SteadyTime start = SteadyTime{} + std::chrono::hours(1);
                return (*readings)++ == 0 ? start : start + std::chrono::hours(1);
            };
            bot::SearchReport report;
            const auto chosen = bot::choosePlay(game, Difficulty::hard, countedSource(seed), quick, &report);
            // Which candidate wins depends on the sampled deals, so the test asks only that it
            // comes from the list. The check with checkPlay below then confirms that the game
            // accepts it.
            EXPECT_TRUE(std::find(candidates.begin(), candidates.end(), chosen) != candidates.end());
            // Six is the minimum that runs even though the clock is past the box from its second
            // reading on.
            EXPECT_EQ(report.attempts, 6);
            EXPECT_EQ(report.usable, 6) << "a whole deal always samples";
            EXPECT_EQ(game.checkPlay(chosen, game.turn), PlayCheck::acceptable);
        }
    }
}

}  // namespace zv::shengji::shengji_bot_search_test
