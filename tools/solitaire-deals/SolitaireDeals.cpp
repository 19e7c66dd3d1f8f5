// Builds the lists of winnable Klondike and Spider deals and writes them as
// src/games/solitaire/WinnableDeals.cpp; checks the FreeCell list too.
//
//   solitaire_deals [--threads N] [--check-only] OUTPUT.cpp
//
// Each list holds, in ascending order, the seeds from 10000 up whose deal the
// game's own solver wins within SolitaireGame::solveBudget; the line it finds is
// played through the rules to the win before a seed is taken. A list ends when
// it is full or at the end of its seed range. The first and last entries are
// compared with the ones the program has always shipped; the file is written
// only when every list matches. With --check-only nothing is written and the
// lists are compared with the ones compiled in instead.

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
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace zv;

// Whether the deal of `seed` is won by its solver within the budget, the line checked move by move.
template <class Game>
bool wins(const Game& start) {
    const auto line = Game::solve(start, SolitaireGame::solveBudget);
    if (!line) return false;
    Game game = start;
    for (const auto& move : *line)
        if (!game.apply(move)) return false;
    return game.isWon();
}

struct Table {
    std::string name;       // the C++ name of the array and of its function
    std::string function;
    std::size_t size;        // entries wanted
    std::uint64_t first;     // first seed tried
    std::uint64_t last;      // last seed tried
    std::function<bool(std::uint64_t)> winnable;
    std::vector<std::uint64_t> expectedFirst;
    std::vector<std::uint64_t> expectedLast;
    std::span<const std::uint64_t> compiledIn;
};

// The seeds of the table's range that are winnable, in order, until it is full;
// `threads` workers try seeds in batches.
std::vector<std::uint64_t> build(const Table& table, unsigned threads) {
    std::vector<std::uint64_t> found;
    const std::uint64_t batch = 16 * threads;
    for (std::uint64_t from = table.first; from <= table.last && found.size() < table.size; from += batch) {
        const std::uint64_t to = std::min(table.last + 1, from + batch);
        std::vector<char> won(static_cast<std::size_t>(to - from), 0);
        std::atomic<std::uint64_t> next{from};
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (std::uint64_t seed = next++; seed < to; seed = next++)
                    won[static_cast<std::size_t>(seed - from)] = table.winnable(seed) ? 1 : 0;
            });
        for (std::thread& worker : workers) worker.join();
        for (std::uint64_t seed = from; seed < to && found.size() < table.size; ++seed)
            if (won[static_cast<std::size_t>(seed - from)]) found.push_back(seed);
    }
    return found;
}

bool matches(const Table& table, const std::vector<std::uint64_t>& list) {
    bool ok = list.size() == table.size;
    if (!ok) std::fprintf(stderr, "%s: %zu entries, expected %zu\n", table.name.c_str(), list.size(), table.size);
    if (list.size() >= table.expectedFirst.size() &&
        !std::equal(table.expectedFirst.begin(), table.expectedFirst.end(), list.begin())) {
        std::fprintf(stderr, "%s: the first entries differ\n", table.name.c_str());
        ok = false;
    }
    if (list.size() >= table.expectedLast.size() &&
        !std::equal(table.expectedLast.rbegin(), table.expectedLast.rend(), list.rbegin())) {
        std::fprintf(stderr, "%s: the last entries differ (last is %llu)\n", table.name.c_str(),
                     static_cast<unsigned long long>(list.empty() ? 0 : list.back()));
        ok = false;
    }
    return ok;
}

std::string source(const std::vector<Table>& tables, const std::vector<std::vector<std::uint64_t>>& lists) {
    std::string out =
        "// Written by tools/make-solitaire-deals: for each game and variant, the seeds from\n"
        "// 10000 up whose deal the game's own solver wins within SolitaireGame::solveBudget.\n"
        "// Do not edit by hand.\n\n"
        "#include \"games/solitaire/WinnableDeals.h\"\n\n"
        "#include <array>\n\n"
        "namespace zv::winnable {\n\nnamespace {\n";
    for (std::size_t t = 0; t < tables.size(); ++t) {
        out += "\nconstexpr std::array<std::uint64_t, " + std::to_string(lists[t].size()) + "> " + tables[t].name + "{\n";
        for (std::size_t i = 0; i < lists[t].size(); ++i) {
            out += i % 10 == 0 ? "    " : " ";
            out += std::to_string(lists[t][i]) + ",";
            if (i % 10 == 9 || i + 1 == lists[t].size()) out += "\n";
        }
        out += "};\n";
    }
    out += "\n}  // namespace\n\n";
    for (const Table& table : tables)
        out += "std::span<const std::uint64_t> " + table.function + "() noexcept { return " + table.name + "; }\n";
    out += "\n}  // namespace zv::winnable\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned threads = 1;
    bool checkOnly = false;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--threads" && i + 1 < argc) {
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else if (arg == "--check-only") {
            checkOnly = true;
        } else if (!arg.starts_with("-")) {
            output = arg;
        } else {
            std::fprintf(stderr, "usage: solitaire_deals [--threads N] [--check-only] OUTPUT.cpp\n");
            return 2;
        }
    }
    if (!checkOnly && output.empty()) {
        std::fprintf(stderr, "usage: solitaire_deals [--threads N] [--check-only] OUTPUT.cpp\n");
        return 2;
    }

    auto klondike = [](Klondike::Draw draw) {
        return [draw](std::uint64_t seed) { return wins(Klondike::deal(seed, draw)); };
    };
    auto spider = [](Spider::Suits suits) {
        return [suits](std::uint64_t seed) { return wins(Spider::deal(seed, suits)); };
    };
    const std::vector<Table> tables{
        {"kKlondikeDrawOne", "klondikeDrawOne", 1000, 10000, UINT64_MAX - 1, klondike(Klondike::Draw::one),
         {10000, 10003, 10004, 10007, 10008, 10009}, {11818, 11822, 11823}, winnable::klondikeDrawOne()},
        {"kKlondikeDrawThree", "klondikeDrawThree", 1000, 10000, UINT64_MAX - 1, klondike(Klondike::Draw::three),
         {10000, 10001, 10003, 10004, 10008, 10009}, {12440, 12441, 12449}, winnable::klondikeDrawThree()},
        {"kSpiderOneSuit", "spiderOneSuit", 500, 10000, UINT64_MAX - 1, spider(Spider::Suits::one),
         {10001, 10002, 10003, 10004, 10005, 10006}, {10523, 10524, 10525}, winnable::spiderOneSuit()},
        {"kSpiderTwoSuits", "spiderTwoSuits", 500, 10000, UINT64_MAX - 1, spider(Spider::Suits::two),
         {10000, 10001, 10004, 10006, 10008, 10010}, {10643, 10646, 10647}, winnable::spiderTwoSuits()},
        // The four-suit list is every winnable seed of 10000 … 11299.
        {"kSpiderFourSuits", "spiderFourSuits", 399, 10000, 11299, spider(Spider::Suits::four),
         {10000, 10003, 10005, 10007, 10008, 10011}, {11286, 11289, 11299}, winnable::spiderFourSuits()},
    };

    bool ok = true;
    std::vector<std::vector<std::uint64_t>> lists;
    for (const Table& table : tables) {
        const auto started = std::chrono::steady_clock::now();
        std::vector<std::uint64_t> list = build(table, threads);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("%-18s %4zu seeds, %llu … %llu, %.1f s\n", table.name.c_str(), list.size(),
                    static_cast<unsigned long long>(list.empty() ? 0 : list.front()),
                    static_cast<unsigned long long>(list.empty() ? 0 : list.back()), seconds);
        std::fflush(stdout);
        ok = matches(table, list) && ok;
        if (checkOnly && !std::equal(list.begin(), list.end(), table.compiledIn.begin(), table.compiledIn.end())) {
            std::fprintf(stderr, "%s: differs from the list compiled in\n", table.name.c_str());
            ok = false;
        }
        lists.push_back(std::move(list));
    }

    // FreeCell's list is fixed by rule: check that every deal of it is won.
    {
        const std::span<const std::uint16_t> deals = FreeCell::winnableDeals();
        std::vector<char> won(deals.size(), 0);
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (std::size_t i = next++; i < deals.size(); i = next++) won[i] = wins(FreeCell::deal(deals[i])) ? 1 : 0;
            });
        for (std::thread& worker : workers) worker.join();
        std::size_t failed = 0;
        for (std::size_t i = 0; i < deals.size(); ++i)
            if (!won[i]) {
                std::fprintf(stderr, "FreeCell deal %u of the list is not won\n", deals[i]);
                ++failed;
            }
        std::printf("FreeCell           %4zu deals, %zu not won\n", deals.size(), failed);
        ok = ok && failed == 0;
    }

    if (!ok) {
        std::fprintf(stderr, "solitaire_deals: the lists do not match; nothing written\n");
        return 1;
    }
    if (checkOnly) return 0;
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file << source(tables, lists);
    if (!file) {
        std::fprintf(stderr, "solitaire_deals: cannot write %s\n", output.c_str());
        return 1;
    }
    std::printf("wrote %s\n", output.c_str());
    return 0;
}
