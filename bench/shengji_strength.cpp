// The strength of the Shengji computer player's levels against each other
// (not a Google benchmark: whole matches take minutes). Four computer players,
// partners alike: seats 0 and 2 play one level, 1 and 3 the other. A match is
// deals from level 2 until a team wins at the Ace, or 40 deals (a capped
// match). Matches go in pairs over the same decks with the sides swapped, so
// each level plays as team 0 and as team 1. Every deal runs as a session runs
// it: a declaration asked of the receiving seat after each card and of every
// seat in the declaring phase, the trump named, the bottom buried, each play
// chosen and, when the deal refuses it, the fallback play instead.
//
//   shengji-strength [--matches N] [--pairing hard-normal|normal-easy|both]
//                    [--jobs J] [--seed S]
//
// N matches per pairing (default 2), J matches at a time (default 1; with more
// than one each hard search runs on one thread, else on two), S the first
// seed (default 1). Prints deals and matches won per side, the hard searches'
// attempts and the time taken.

#include "ShengjiBotDeals.h"

#include "core/Difficulty.h"
#include "core/SeededGenerator.h"
#include "games/shengji/ShengjiBot.h"
#include "games/shengji/ShengjiGame.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zv::shengji;
namespace bot = zv::shengji::ShengjiBot;
using zv::Difficulty;

constexpr int kDealCap = 40;
constexpr int kPlayCap = 300;  // a deal has 100 plays; more means it is stuck

struct Pairing {
    const char* name;
    std::array<Difficulty, 2> side;  // side 0 the stronger level
};

const char* levelName(Difficulty d) {
    switch (d) {
        case Difficulty::easy: return "easy";
        case Difficulty::normal: return "normal";
        case Difficulty::hard: return "hard";
    }
    return "?";
}

// The hard searches of one kind of decision.
struct SearchTally {
    std::int64_t searches = 0;
    std::int64_t reached60 = 0;
    std::int64_t mostCandidates = 0;
    std::vector<int> attempts;

    void note(const bot::SearchReport& report) {
        if (report.attempts == 0) return;  // no search (one candidate, or not hard)
        ++searches;
        if (report.attempts >= bot::kSearchAttempts) ++reached60;
        if (report.usable > 0) mostCandidates = std::max(mostCandidates, report.rollouts / report.usable);
        attempts.push_back(report.attempts);
    }
    void add(const SearchTally& other) {
        searches += other.searches;
        reached60 += other.reached60;
        mostCandidates = std::max(mostCandidates, other.mostCandidates);
        attempts.insert(attempts.end(), other.attempts.begin(), other.attempts.end());
    }
};

enum Decision { leadDecision, followDecision, buryDecision };
constexpr std::array<const char*, 3> kDecisionNames{"leads", "follows", "bottoms"};

struct MatchResult {
    std::optional<int> winnerSide;  // none for a capped match
    int deals = 0;
    std::array<int, 2> dealsWon{};   // by side
    std::array<int, 2> finalLevel{};  // by side
    int fallbacks = 0;                // refused plays replaced by the fallback
    bool stuck = false;               // a deal that could not go on
    std::array<SearchTally, 3> searches;  // by Decision
};

// Seeds of match pairs: both matches of a pair deal the same decks.
std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b) {
    zv::SeededGenerator g(a * 0x9E3779B97F4A7C15ull ^ b);
    return g.next();
}

MatchResult playMatch(const Pairing& pairing, std::uint64_t seed, std::size_t index, int searchThreads) {
    const std::uint64_t pair = index / 2;
    const int side0Team = static_cast<int>(index % 2);  // the team the stronger level plays
    botdeals::Difficulties difficulty{};
    for (std::int64_t seat = 0; seat < kSeats; ++seat) {
        const int team = static_cast<int>(seat % 2);
        difficulty[static_cast<std::size_t>(seat)] = pairing.side[team == side0Team ? 0 : 1];
    }
    const auto sideOfTeam = [side0Team](std::int64_t team) { return team == side0Team ? 0 : 1; };

    zv::SeededGenerator decks(mixSeed(seed, pair));
    const auto random = botdeals::seededSource(mixSeed(seed + 1000003, index));
    bot::SearchOptions options;
    options.threads = searchThreads;

    MatchResult result;
    std::array<std::int64_t, 2> levels{kLowestLevel, kLowestLevel};
    std::optional<std::int64_t> banker;
    std::int64_t fallbackSeat = static_cast<std::int64_t>(pair % kSeats);
    while (result.deals < kDealCap) {
        auto game = ShengjiGame::init(botdeals::shuffledDeck(decks), levels, banker, fallbackSeat);
        if (!game || !botdeals::dealAndDeclare(*game, difficulty, random)) {
            result.stuck = true;
            break;
        }
        bot::SearchReport buryReport;
        if (!botdeals::buryBottom(*game, difficulty, random, options, &buryReport)) {
            result.stuck = true;
            break;
        }
        result.searches[buryDecision].note(buryReport);
        int plays = 0;
        while (game->phase == ShengjiGame::Phase::playing && plays < kPlayCap) {
            bot::SearchReport report;
            const Decision kind = game->plays.empty() ? leadDecision : followDecision;
            const auto step = botdeals::playOne(*game, difficulty, random, options, &report);
            result.searches[kind].note(report);
            if (step == botdeals::PlayStep::stuck) break;
            if (step == botdeals::PlayStep::fallback) ++result.fallbacks;
            ++plays;
        }
        if (game->phase != ShengjiGame::Phase::finished || !game->outcome) {
            result.stuck = true;
            break;
        }
        ++result.deals;
        const ShengjiOutcome& outcome = *game->outcome;
        ++result.dealsWon[static_cast<std::size_t>(sideOfTeam(outcome.winningTeam))];
        levels = outcome.teamLevel;
        banker = outcome.nextBanker;
        fallbackSeat = outcome.nextBanker;
        if (outcome.matchWinner) {
            result.winnerSide = sideOfTeam(*outcome.matchWinner);
            break;
        }
    }
    result.finalLevel[static_cast<std::size_t>(sideOfTeam(0))] = static_cast<int>(levels[0]);
    result.finalLevel[static_cast<std::size_t>(sideOfTeam(1))] = static_cast<int>(levels[1]);
    return result;
}

std::string duration(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    char text[64];
    std::snprintf(text, sizeof text, "%lldm%02llds (%.1f s)", whole / 60, whole % 60, seconds);
    return text;
}

void runPairing(const Pairing& pairing, int matches, int jobs, std::uint64_t seed) {
    const int searchThreads = jobs > 1 ? 1 : 2;
    std::vector<MatchResult> results(static_cast<std::size_t>(matches));
    std::atomic<std::size_t> next{0};
    const auto start = std::chrono::steady_clock::now();
    const auto work = [&] {
        for (std::size_t i = next++; i < results.size(); i = next++) {
            results[i] = playMatch(pairing, seed, i, searchThreads);
            const MatchResult& r = results[i];
            std::fprintf(stderr, "  %s match %zu: %s%s after %d deals (levels %d : %d)\n", pairing.name, i + 1,
                         r.winnerSide ? levelName(pairing.side[static_cast<std::size_t>(*r.winnerSide)]) : "capped",
                         r.winnerSide ? " won" : "", r.deals, r.finalLevel[0], r.finalLevel[1]);
        }
    };
    std::vector<std::thread> threads;
    for (int j = 1; j < jobs; ++j) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::array<int, 2> dealsWon{};
    std::array<int, 2> matchesWon{};
    std::array<std::array<int, 2>, 2> dealsWonAsTeam{};  // [side][team]
    int deals = 0;
    int capped = 0;
    int stuck = 0;
    int fallbacks = 0;
    std::array<SearchTally, 3> searches;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const MatchResult& r = results[i];
        const std::size_t side0Team = i % 2;
        deals += r.deals;
        for (std::size_t side = 0; side < 2; ++side) {
            dealsWon[side] += r.dealsWon[side];
            dealsWonAsTeam[side][side == 0 ? side0Team : 1 - side0Team] += r.dealsWon[side];
        }
        if (r.winnerSide) ++matchesWon[static_cast<std::size_t>(*r.winnerSide)];
        else ++capped;
        if (r.stuck) ++stuck;
        fallbacks += r.fallbacks;
        for (std::size_t k = 0; k < searches.size(); ++k) searches[k].add(r.searches[k]);
    }
    const char* strong = levelName(pairing.side[0]);
    const char* weak = levelName(pairing.side[1]);
    const auto percent = [](int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; };
    std::printf("%s: %d matches, %d deals, %s with %d jobs\n", pairing.name, matches, deals, duration(seconds).c_str(),
                jobs);
    std::printf("  deals won:   %s %d (%.1f%%; as team 0 %d, as team 1 %d), %s %d (as team 0 %d, as team 1 %d)\n",
                strong, dealsWon[0], percent(dealsWon[0], deals), dealsWonAsTeam[0][0], dealsWonAsTeam[0][1], weak,
                dealsWon[1], dealsWonAsTeam[1][0], dealsWonAsTeam[1][1]);
    std::printf("  matches won: %s %d, %s %d, capped at %d deals %d\n", strong, matchesWon[0], weak, matchesWon[1],
                kDealCap, capped);
    if (stuck > 0) std::printf("  matches stopped by a deal that could not go on: %d\n", stuck);
    std::printf("  plays refused and replaced by the fallback: %d\n", fallbacks);
    for (std::size_t k = 0; k < searches.size(); ++k) {
        SearchTally& tally = searches[k];
        if (tally.searches == 0) continue;
        std::sort(tally.attempts.begin(), tally.attempts.end());
        std::printf("  hard %s searched: %lld, %lld reached %d attempts (median %d, fewest %d), up to %lld "
                    "candidates, %d thread(s) each\n",
                    kDecisionNames[k], static_cast<long long>(tally.searches), static_cast<long long>(tally.reached60),
                    bot::kSearchAttempts, tally.attempts[tally.attempts.size() / 2], tally.attempts.front(),
                    static_cast<long long>(tally.mostCandidates), searchThreads);
    }
    std::fflush(stdout);
}

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: shengji-strength [--matches N] [--pairing hard-normal|normal-easy|both] [--jobs J] "
                 "[--seed S]\n");
    std::exit(2);
}

long long numberArgument(const char* text, long long lowest, long long highest) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || value < lowest || value > highest) usage();
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    int matches = 2;
    int jobs = 1;
    std::uint64_t seed = 1;
    std::string pairingName = "both";
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--matches") == 0 && hasValue) {
            matches = static_cast<int>(numberArgument(argv[++i], 1, 100000));
        } else if (std::strcmp(argv[i], "--jobs") == 0 && hasValue) {
            jobs = static_cast<int>(numberArgument(argv[++i], 1, 256));
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            seed = static_cast<std::uint64_t>(numberArgument(argv[++i], 0, INT64_MAX));
        } else if (std::strcmp(argv[i], "--pairing") == 0 && hasValue) {
            pairingName = argv[++i];
            if (pairingName != "hard-normal" && pairingName != "normal-easy" && pairingName != "both") usage();
        } else {
            usage();
        }
    }
    const Pairing hardNormal{"hard-normal", {Difficulty::hard, Difficulty::normal}};
    const Pairing normalEasy{"normal-easy", {Difficulty::normal, Difficulty::easy}};
    if (pairingName != "normal-easy") runPairing(hardNormal, matches, jobs, seed);
    if (pairingName != "hard-normal") runPairing(normalEasy, matches, jobs, seed);
    return 0;
}
