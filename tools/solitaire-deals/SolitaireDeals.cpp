// The built-in lists of winnable solitaire deals: writes the Klondike and
// Spider lists, or checks every list compiled into the program.
//
//   solitaire_deals [--jobs N] --write FILE.cpp
//   solitaire_deals [--jobs N] --check
//
// A Klondike or Spider list holds, in ascending order, the first seeds from
// 10000 up whose deal the game's own solver wins within
// SolitaireGame::solveBudget; a seed is taken only when the line the solver
// gives, played move by move through the rules, wins the deal. --write builds
// the lists and writes them as C++ (src/games/solitaire/WinnableDeals.cpp);
// it prints how the first and last entries compare with the published ones.
// --check solves every entry of every list compiled in, FreeCell's included,
// and checks that each Klondike and Spider list is exactly the one --write
// would build; it exits with 1 when anything fails. N worker threads (default
// 1) try seeds side by side; the result does not depend on N.

#include "games/solitaire/FreeCell.h"
#include "games/solitaire/Klondike.h"
#include "games/solitaire/Spider.h"
#include "games/solitaire/WinnableDeals.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace zv;

constexpr std::uint64_t kFirstSeed = 10000;

// Whether the solver wins `start` within the budget, its line checked move by move.
template <class Game>
bool wins(const Game& start) {
    const auto line = Game::solve(start, SolitaireGame::solveBudget);
    if (!line) return false;
    Game game = start;
    for (const auto& move : *line)
        if (!game.apply(move)) return false;
    return game.isWon();
}

struct List {
    std::string name;      // the C++ name of the array
    std::string function;  // the function of WinnableDeals.h that returns it
    std::size_t size;      // entries
    std::function<bool(std::uint64_t)> winnable;
    std::vector<std::uint64_t> publishedFirst;  // the entries the program has always shipped
    std::vector<std::uint64_t> publishedLast;
    std::span<const std::uint64_t> compiledIn;
};

// Runs `work(i)` for every i in [0, count) on `jobs` threads.
void forEach(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < jobs; ++t)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        });
    for (std::thread& worker : workers) worker.join();
}

// The first `list.size` winnable seeds from kFirstSeed, in order; seeds are
// tried in batches, `jobs` at a time.
std::vector<std::uint64_t> build(const List& list, unsigned jobs) {
    std::vector<std::uint64_t> found;
    const std::uint64_t batch = 32 * static_cast<std::uint64_t>(jobs);
    for (std::uint64_t from = kFirstSeed; found.size() < list.size; from += batch) {
        std::vector<char> won(batch, 0);
        forEach(batch, jobs, [&](std::size_t i) { won[i] = list.winnable(from + i) ? 1 : 0; });
        for (std::size_t i = 0; i < batch && found.size() < list.size; ++i)
            if (won[i]) found.push_back(from + i);
    }
    return found;
}

std::string joined(std::span<const std::uint64_t> values) {
    std::string out;
    for (std::uint64_t value : values) out += (out.empty() ? "" : ", ") + std::to_string(value);
    return out;
}

// Prints the list's ends beside the published ones; true when they agree.
bool comparePublished(const List& list, const std::vector<std::uint64_t>& values) {
    const std::size_t nFirst = std::min(list.publishedFirst.size(), values.size());
    const std::size_t nLast = std::min(list.publishedLast.size(), values.size());
    const std::span<const std::uint64_t> first(values.data(), nFirst);
    const std::span<const std::uint64_t> last(values.data() + values.size() - nLast, nLast);
    const bool same = std::equal(first.begin(), first.end(), list.publishedFirst.begin(), list.publishedFirst.end()) &&
                      std::equal(last.begin(), last.end(), list.publishedLast.begin(), list.publishedLast.end());
    std::printf("  first %s … last %s\n", joined(first).c_str(), joined(last).c_str());
    if (!same)
        std::printf("  published: first %s … last %s (different)\n", joined(list.publishedFirst).c_str(),
                    joined(list.publishedLast).c_str());
    return same;
}

std::string source(const std::vector<List>& lists, const std::vector<std::vector<std::uint64_t>>& values) {
    std::string out =
        "// Written by tools/make-solitaire-deals (tools/solitaire-deals): for each\n"
        "// Klondike and Spider variant, the first seeds from 10000 up whose deal the\n"
        "// game's own solver wins within SolitaireGame::solveBudget. Do not edit by hand.\n\n"
        "#include \"games/solitaire/WinnableDeals.h\"\n\n"
        "#include <array>\n\n"
        "namespace zv::winnable {\n\nnamespace {\n";
    for (std::size_t t = 0; t < lists.size(); ++t) {
        out += "\nconstexpr std::array<std::uint64_t, " + std::to_string(values[t].size()) + "> " + lists[t].name +
               "{\n";
        for (std::size_t i = 0; i < values[t].size(); ++i) {
            out += i % 10 == 0 ? "    " : " ";
            out += std::to_string(values[t][i]) + ",";
            if (i % 10 == 9 || i + 1 == values[t].size()) out += "\n";
        }
        out += "};\n";
    }
    out += "\n}  // namespace\n\n";
    for (const List& list : lists)
        out += "std::span<const std::uint64_t> " + list.function + "() noexcept { return " + list.name + "; }\n";
    out += "\n}  // namespace zv::winnable\n";
    return out;
}

double secondsSince(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

int usage() {
    std::fprintf(stderr, "usage: solitaire_deals [--jobs N] (--write FILE.cpp | --check)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned jobs = 1;
    bool check = false;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--jobs" && i + 1 < argc) {
            jobs = static_cast<unsigned>(std::clamp(std::atoi(argv[++i]), 1, 64));
        } else if (arg == "--write" && i + 1 < argc) {
            output = argv[++i];
        } else if (arg == "--check") {
            check = true;
        } else {
            return usage();
        }
    }
    if (check == !output.empty()) return usage();

    auto klondike = [](Klondike::Draw draw) {
        return [draw](std::uint64_t seed) { return wins(Klondike::deal(seed, draw)); };
    };
    auto spider = [](Spider::Suits suits) {
        return [suits](std::uint64_t seed) { return wins(Spider::deal(seed, suits)); };
    };
    const std::vector<List> lists{
        {"kKlondikeDrawOne", "klondikeDrawOne", 1000, klondike(Klondike::Draw::one),
         {10000, 10003, 10004, 10007, 10008, 10009}, {11818, 11822, 11823}, winnable::klondikeDrawOne()},
        {"kKlondikeDrawThree", "klondikeDrawThree", 1000, klondike(Klondike::Draw::three),
         {10000, 10001, 10003, 10004, 10008, 10009}, {12440, 12441, 12449}, winnable::klondikeDrawThree()},
        {"kSpiderOneSuit", "spiderOneSuit", 500, spider(Spider::Suits::one),
         {10001, 10002, 10003, 10004, 10005, 10006}, {10523, 10524, 10525}, winnable::spiderOneSuit()},
        {"kSpiderTwoSuits", "spiderTwoSuits", 500, spider(Spider::Suits::two),
         {10000, 10001, 10004, 10006, 10008, 10010}, {10643, 10646, 10647}, winnable::spiderTwoSuits()},
        {"kSpiderFourSuits", "spiderFourSuits", 399, spider(Spider::Suits::four),
         {10000, 10003, 10005, 10007, 10008, 10011}, {11286, 11289, 11299}, winnable::spiderFourSuits()},
    };

    const auto started = std::chrono::steady_clock::now();
    bool ok = true;
    std::vector<std::vector<std::uint64_t>> built;
    for (const List& list : lists) {
        const auto listStarted = std::chrono::steady_clock::now();
        std::vector<std::uint64_t> values = build(list, jobs);
        std::printf("%s: %zu seeds, %llu … %llu, %.1f s\n", list.name.c_str(), values.size(),
                    static_cast<unsigned long long>(values.front()), static_cast<unsigned long long>(values.back()),
                    secondsSince(listStarted));
        comparePublished(list, values);
        if (check && !std::equal(values.begin(), values.end(), list.compiledIn.begin(), list.compiledIn.end())) {
            std::printf("  FAILED: differs from the list compiled in\n");
            ok = false;
        }
        std::fflush(stdout);
        built.push_back(std::move(values));
    }

    if (check) {
        const std::span<const std::uint16_t> deals = FreeCell::winnableDeals();
        const auto listStarted = std::chrono::steady_clock::now();
        std::vector<char> won(deals.size(), 0);
        forEach(deals.size(), jobs, [&](std::size_t i) { won[i] = wins(FreeCell::deal(deals[i])) ? 1 : 0; });
        std::string failed;
        for (std::size_t i = 0; i < deals.size(); ++i)
            if (!won[i]) failed += " " + std::to_string(deals[i]);
        std::printf("FreeCell: %zu deals, %.1f s\n", deals.size(), secondsSince(listStarted));
        if (!failed.empty()) {
            std::printf("  FAILED: not won within the budget:%s\n", failed.c_str());
            ok = false;
        }
    } else {
        std::ofstream file(output, std::ios::binary | std::ios::trunc);
        file << source(lists, built);
        file.close();
        if (!file) {
            std::fprintf(stderr, "solitaire_deals: cannot write %s\n", output.c_str());
            return 1;
        }
        std::printf("wrote %s\n", output.c_str());
    }
    std::printf("%.1f s in all with %u jobs\n", secondsSince(started), jobs);
    return ok ? 0 : 1;
}
