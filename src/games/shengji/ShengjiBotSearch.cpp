// The hard level's sampling search: deals sampled to agree with what a seat
// knows, candidates played out on them with the hard heuristics, and the
// candidate that beats the heuristic's own pick with confidence.

#include "games/shengji/ShengjiBotDetail.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>

namespace zv::shengji::ShengjiBot {

using namespace detail;

// Picks a move by playing candidates out on sampled deals, and leaves candidate 0 only when
// another beats it with confidence. choosePlay gathers the candidates and gives searchBest a
// sampler around sampleDeal and an evaluator around evaluatePlay. Each evaluation copies the
// sampled deal, applies one candidate and lets rollout finish it, and outcomeScore turns the end
// into a number for one team. searchBest shares the attempts among threads, one result slot per
// attempt, and pickByLowerBound compares the finished rows. Index 0 is the answer whenever the
// search has nothing to say, so callers must list their default pick first.
std::size_t pickByLowerBound(std::span<const std::vector<double>> scores, double z) {
    if (scores.size() < 2) return 0;
    const std::size_t n = scores.front().size();
    if (n < 2) return 0;
    std::size_t result = 0;
    double best = 0;
    for (std::size_t i = 1; i < scores.size(); ++i) {
        if (scores[i].size() != n) continue;
        double sum = 0;
        // Column j of every row comes from the same sampled deal, so subtracting deal by deal
        // cancels the luck of the cards. Rows 8, 2 and 9, 3 differ by 1 both times: mean 1,
        // variance 0, although the raw scores spread widely.
        for (std::size_t j = 0; j < n; ++j) sum += scores[i][j] - scores.front()[j];
        const double mean = sum / static_cast<double>(n);
        double squares = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const double d = scores[i][j] - scores.front()[j] - mean;
            squares += d * d;
        }
        const double variance = squares / static_cast<double>(n - 1);
        // The mean difference less z standard errors. Differences 1 and 3 with z 1.2 give mean 2,
        // variance 2, standard error sqrt(2 / 2) = 1 and a bound of 0.8, which is enough to
        // replace candidate 0.
        const double bound = mean - z * std::sqrt(variance / static_cast<double>(n));
        // best starts at 0, so a candidate has to clear zero and not just lead the other
        // challengers. On equal bounds the earlier index stays.
        if (bound > best) {
            result = i;
            best = bound;
        }
    }
    return result;
}

namespace {

// A random source of its own for one search thread, seeded from the caller's.
RandomSource threadSource(std::uint64_t seed) {
    // The generator sits behind a shared pointer, so copies of the returned source advance one
    // common state instead of repeating the same draws.
    auto generator = std::make_shared<SeededGenerator>(seed);
    return [generator] { return generator->next(); };
}

}  // namespace

// Returns the index to take, or 0 when there are fewer than two candidates, a callback is empty,
// the stop flag is set or no candidate is clearly better. With more than one thread the sampler
// and evaluator run concurrently, so whatever they share must only be read.
std::size_t searchBest(std::size_t count, const Sampler& sampler, const Evaluator& evaluator,
                       const RandomSource& random, const SearchOptions& options, SearchReport* report) {
    if (report) *report = {};
    if (count < 2 || !sampler || !evaluator) return 0;
    const SteadyNow now = options.now ? options.now : systemSteadyNow();
    const SteadyTime deadline = now() + kSearchBox;
    const int threads = std::clamp(options.threads, 1, 8);

    // Each attempt's scores land in its own slot, so the result does not
    // depend on which thread ran which attempt.
    std::vector<std::optional<std::vector<double>>> results(kSearchAttempts);
    std::atomic<int> next{0};
    // Kept apart from next, which runs past kSearchAttempts as each thread asks for one attempt
    // too many.
    std::atomic<int> started{0};
    std::atomic<bool> over{false};
    const auto work = [&](const RandomSource& source) {
        while (!over.load(std::memory_order_relaxed)) {
            if (options.stop && options.stop->load()) {
                over = true;
                return;
            }
            const int attempt = next.fetch_add(1);
            if (attempt >= kSearchAttempts) return;
            // The first kAttemptsAlwaysRun attempts ignore the deadline, so that a slow machine
            // still gets scores to compare.
            if (attempt >= kAttemptsAlwaysRun && now() > deadline) {
                over = true;
                return;
            }
            started.fetch_add(1);
            const auto sample = sampler(source);
            // A failed sample uses up its attempt; the slot stays empty and is skipped when the
            // scores are gathered.
            if (!sample) continue;
            std::vector<double> values(count);
            for (std::size_t i = 0; i < count; ++i) {
                // Leaving here drops the half-filled values, so a stored slot has a score for each
                // candidate.
                if (options.stop && options.stop->load()) {
                    over = true;
                    return;
                }
                values[i] = evaluator(*sample, i);
            }
            results[static_cast<std::size_t>(attempt)] = std::move(values);
        }
    };

    std::vector<RandomSource> sources;
    // The seeds are drawn on the calling thread before a helper starts, so the caller's source is
    // never used by two threads. The vector must also be complete by then, since the helpers refer
    // to its elements.
    for (int t = 0; t < threads; ++t) sources.push_back(threadSource(randomSeed(random)));
    {
        // The jthreads join when this block closes, which makes the results complete before they
        // are read below. The calling thread does a share itself, so one thread means no helpers.
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t) helpers.emplace_back([&work, &sources, t] { work(sources[static_cast<std::size_t>(t)]); });
        work(sources.front());
    }

    std::vector<std::vector<double>> scores(count);
    for (const auto& attempt : results) {
        if (!attempt) continue;
        // Turns rows per attempt into rows per candidate, keeping the columns aligned as
        // pickByLowerBound needs.
        for (std::size_t i = 0; i < count; ++i) scores[i].push_back((*attempt)[i]);
    }
    if (report) {
        report->attempts = started.load();
        report->usable = static_cast<int>(scores.front().size());
        report->rollouts = static_cast<std::int64_t>(scores.front().size() * count);
    }
    if (options.stop && options.stop->load()) return 0;
    return pickByLowerBound(scores, weight("searchZ", 1.2));
}

// Deals the cards the seat cannot see at random to the other three hands and, unless the seat is
// the banker, the bottom. Hand sizes stay as they are. Empty when the seat is invalid or the
// unseen cards do not fill the hidden places exactly.
std::optional<ShengjiGame> sampleDeal(std::int64_t seat, const ShengjiGame& game, const RandomSource& random) {
    if (!isSeat(seat)) return std::nullopt;
    const SJRules rules = game.rules();
    const Unseen unseen = unseenOf(game, seat);
    std::vector<Card> pool;
    for (const Card& card : packCards()) {
        for (std::int64_t k = 0; k < unseen.of(card); ++k) pool.push_back(card);
    }

    std::array<std::int64_t, 3> others{};
    {
        std::size_t i = 0;
        for (std::int64_t s = 0; s < kSeats; ++s) {
            if (s != seat) others[i++] = s;
        }
    }
    // The banker knows the bottom, and unseenOf has already taken it out of the pool, so it gets
    // no room here and stays as it is in the copy.
    const bool bottomHidden = !(game.bankerSeat && *game.bankerSeat == seat);
    const std::size_t bottomRoom = bottomHidden ? game.bottom.size() : 0;
    std::size_t needed = bottomRoom;
    for (const std::int64_t s : others) needed += game.hands[at(s)].size();
    if (pool.size() != needed) return std::nullopt;

    shuffleWith(pool, [&random](std::uint64_t bound) { return boundedDraw(bound, random); });
    // The cards the fewest places may take go first.
    std::vector<std::pair<std::int64_t, Card>> keyed;
    keyed.reserve(pool.size());
    for (const Card& card : pool) keyed.emplace_back(game.countVoidSeats(card, others, rules), card);
    // Being stable, the sort keeps the shuffled order among cards with equal void counts, so the
    // deal stays random within each group.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    // Places: 0 the bottom, 1…3 the other seats ascending.
    constexpr int kAttempts = 12;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The last attempt ignores the known voids. Since the pool size equals the total room,
        // some place is then open for each card, and that attempt cannot fail.
        const bool keepVoids = attempt < kAttempts - 1;
        std::array<std::size_t, 4> room{bottomRoom, game.hands[at(others[0])].size(), game.hands[at(others[1])].size(),
                                        game.hands[at(others[2])].size()};
        std::array<std::vector<Card>, 4> taken;
        bool failed = false;
        for (const auto& [voidCount, card] : keyed) {
            const SJClass cls = rules.cardClass(card);
            std::array<bool, 4> eligible{};
            std::uint64_t total = 0;
            for (std::size_t place = 0; place < room.size(); ++place) {
                const bool allowed = place == 0 || !keepVoids || !game.voids[at(others[place - 1])].contains(cls);
                eligible[place] = room[place] > 0 && allowed;
                if (eligible[place]) total += room[place];
            }
            if (total == 0) {
                failed = true;
                break;
            }
            // Open places are weighted by the room they have left. With rooms 8, 5, 0 and 3 the
            // total is 16; a draw of 10 passes the bottom, leaving 2, and lands in place 1 because
            // 2 < 5.
            std::uint64_t u = boundedDraw(total, random);
            for (std::size_t place = 0; place < room.size(); ++place) {
                if (!eligible[place]) continue;
                if (u < room[place]) {
                    taken[place].push_back(card);
                    --room[place];
                    break;
                }
                u -= room[place];
            }
        }
        if (failed) continue;
        ShengjiGame sample = game;
        for (std::size_t i = 0; i < others.size(); ++i) sample.hands[at(others[i])] = std::move(taken[i + 1]);
        if (bottomHidden) sample.bottom = std::move(taken[0]);
        return sample;
    }
    return std::nullopt;
}

// Works out x from the attackers' side and flips the sign for the banker's team; teams are seat
// parity. Two bands slope so that points count between thresholds: 60 gives 20 / 80 - 1 = -0.75,
// and 100 gives 20 / 80 + 0.5 = 0.75. Without a valid banker the score is a neutral 0.
double outcomeScore(const ShengjiGame& game, std::int64_t team) {
    if (!game.bankerSeat || !isSeat(*game.bankerSeat)) return 0;
    const std::int64_t p = game.attackerPoints;
    double x = 3;
    if (p <= 0) {
        x = -3;
    } else if (p < 40) {
        x = -2;
    } else if (p < 80) {
        x = static_cast<double>(p - 40) / 80 - 1;
    } else if (p < 120) {
        x = static_cast<double>(p - 80) / 80 + 0.5;
    } else if (p < 160) {
        x = 1;
    } else if (p < 200) {
        x = 2;
    }
    const std::int64_t bankerTeam = *game.bankerSeat % 2;
    if (team == bankerTeam) return -x;
    if (team == 1 - bankerTeam) return x;
    return 0;
}

// Finishes a copy of the deal with the hard heuristics choosing for each seat in turn. The cap on
// plays keeps a deal that does not end from hanging the search; that case and a refused fallback
// both score a neutral 0.
double rollout(const ShengjiGame& game, std::int64_t team) {
    constexpr int kMostPlays = 201;
    ShengjiGame copy = game;
    SeededGenerator unused(0);  // the hard follow draws nothing
    int plays = 0;
    while (copy.phase == ShengjiGame::Phase::playing) {
        const std::vector<Card> choice =
            copy.plays.empty() ? lead(copy, Difficulty::hard) : followSeeded(copy, Difficulty::hard, unused);
        // The deal checks a play before it takes it and changes nothing when
        // it refuses, so a refused choice is replaced by the fallback there.
        if (copy.play(choice).kind == ShengjiPlayResult::Kind::refused &&
            copy.play(fallbackPlay(copy)).kind == ShengjiPlayResult::Kind::refused)
            return 0;
        if (++plays >= kMostPlays) return 0;
    }
    return outcomeScore(copy, team);
}

double evaluatePlay(const ShengjiGame& sample, std::size_t index, std::span<const std::vector<Card>> candidates,
                    std::int64_t team) {
    ShengjiGame copy = sample;
    if (index < candidates.size()) copy.play(candidates[index]);  // a refusal leaves the copy as it was
    return rollout(copy, team);
}

double evaluateBury(const ShengjiGame& sample, std::size_t index, std::span<const std::vector<Card>> candidates,
                    std::int64_t seat) {
    ShengjiGame copy = sample;
    // -99 lies far below the -3 that outcomeScore can reach, so a refused bury drags its
    // candidate's mean down.
    if (index >= candidates.size() || !copy.bury(candidates[index])) return -99;
    return rollout(copy, seat % 2);
}

std::vector<Card> choosePlay(const ShengjiGame& game, Difficulty difficulty, const RandomSource& random,
                             const SearchOptions& options, SearchReport* report) {
    if (report) *report = {};
    if (game.phase != ShengjiGame::Phase::playing || !isSeat(game.turn)) return {};
    const bool following = !game.plays.empty();
    if (difficulty == Difficulty::hard) {
        // The lambdas below hold this list by reference, which works because searchBest joins its
        // threads before it returns.
        const auto candidates = following ? followCandidates(game) : leadCandidates(game);
        if (candidates.size() >= 2) {
            const std::int64_t seat = game.turn;
            const Sampler sampler = [&game, seat](const RandomSource& source) { return sampleDeal(seat, game, source); };
            const Evaluator evaluator = [&candidates, seat](const ShengjiGame& sample, std::size_t index) {
                return evaluatePlay(sample, index, candidates, seat % 2);
            };
            const std::size_t index = searchBest(candidates.size(), sampler, evaluator, random, options, report);
            return candidates[std::min(index, candidates.size() - 1)];
        }
    }
    return following ? follow(game, difficulty, random) : lead(game, difficulty);
}

}  // namespace zv::shengji::ShengjiBot
