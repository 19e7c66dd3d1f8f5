#pragma once
// Small positions for the solitaire tests, written as the cards of each pile
// ("Kh Qs" bottom first), checked by the games' own readers; and random play
// that checks a game's invariants after every move.

#include "core/Card.h"
#include "core/SeededGenerator.h"
#include "games/solitaire/FreeCell.h"
#include "games/solitaire/Klondike.h"
#include "games/solitaire/Spider.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

// Moves print as their JSON in failure messages.
inline void PrintTo(const Klondike::Move& move, std::ostream* out) { *out << nlohmann::json(move).dump(); }
inline void PrintTo(const FreeCell::Move& move, std::ostream* out) { *out << nlohmann::json(move).dump(); }
inline void PrintTo(const Spider::Move& move, std::ostream* out) { *out << nlohmann::json(move).dump(); }

}  // namespace zv

namespace zv::solitaire::testing {

// The words of `text` split at spaces.
inline std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            if (!word.empty()) out.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

// One card from its code ("Qh", "Ts", "10s", "Ac"); a bad code fails the test.
inline Card card(std::string_view code) {
    const std::optional<Card> parsed = Card::parse(code);
    EXPECT_TRUE(parsed.has_value()) << "bad card code " << code;
    return parsed.value_or(Card{});
}

inline std::vector<Card> cards(std::string_view codes) {
    std::vector<Card> out;
    for (const std::string& code : words(codes)) out.push_back(card(code));
    return out;
}

// ---------------------------------------------------------------------------
// Klondike

struct KlondikePiles {
    std::array<std::string, 7> columns{};    // bottom card first
    std::array<int, 7> faceUp{-1, -1, -1, -1, -1, -1, -1};  // −1: the cards named in `columns`
    std::string stock{};                     // bottom first, the last card on top
    std::string waste{};                     // bottom first
    std::array<int, 4> found{};              // clubs, diamonds, hearts, spades
    int draw = 1;
    std::int64_t score = 0;
    // The column whose bottom takes, face down, every card named nowhere else
    // (−1: every card must be named).
    int restUnder = -1;
};

inline nlohmann::json klondikeJson(const KlondikePiles& piles) {
    std::set<std::int64_t> named;
    auto note = [&named](const std::vector<Card>& list) {
        for (const Card& c : list) named.insert(c.id());
    };
    for (const std::string& column : piles.columns) note(cards(column));
    note(cards(piles.stock));
    note(cards(piles.waste));
    std::vector<Card> rest;
    for (const Card& c : Card::standardDeck()) {
        const int value = c.rank == 14 ? 1 : static_cast<int>(c.rank);
        if (!named.count(c.id()) && value > piles.found[suitRaw(c.suit)]) rest.push_back(c);
    }
    nlohmann::json tableau = nlohmann::json::array();
    nlohmann::json faceUp = nlohmann::json::array();
    for (std::size_t i = 0; i < 7; ++i) {
        std::vector<Card> column = cards(piles.columns[i]);
        const int namedCount = static_cast<int>(column.size());
        if (static_cast<int>(i) == piles.restUnder) column.insert(column.begin(), rest.begin(), rest.end());
        tableau.push_back(column);
        const int up = piles.faceUp[i] >= 0 ? piles.faceUp[i] : std::max(namedCount, column.empty() ? 0 : 1);
        faceUp.push_back(up);
    }
    return nlohmann::json{{"tableau", tableau},           {"faceUp", faceUp},
                          {"found", piles.found},         {"stock", cards(piles.stock)},
                          {"waste", cards(piles.waste)},  {"draw", piles.draw},
                          {"score", piles.score},         {"moveCount", 0},
                          {"recycles", 0}};
}

// The position; the test fails when the piles are not a whole deck.
inline Klondike klondike(const KlondikePiles& piles) {
    const std::optional<Klondike> game = Klondike::decode(klondikeJson(piles));
    EXPECT_TRUE(game.has_value()) << "not a Klondike position: " << klondikeJson(piles).dump();
    return game.value_or(Klondike::deal(1, Klondike::Draw::one));
}

// ---------------------------------------------------------------------------
// FreeCell

// The one-byte code of a card: suit × 13 + rank index (the Ace 0).
inline std::uint8_t freeCellCode(std::string_view code) {
    const Card c = card(code);
    return static_cast<std::uint8_t>(suitRaw(c.suit) * 13 + (c.rank == 14 ? 0 : c.rank - 1));
}

struct FreeCellPiles {
    std::array<std::string, 8> columns{};  // bottom card first
    std::string cells{};                   // up to four codes, "-" for an empty cell
    std::array<int, 4> found{};
    // The column whose bottom takes every card named nowhere else (−1: every
    // card must be named).
    int restIn = -1;
};

inline nlohmann::json freeCellJson(const FreeCellPiles& piles) {
    std::set<int> named;
    for (const std::string& column : piles.columns)
        for (const std::string& code : words(column)) named.insert(freeCellCode(code));
    for (const std::string& code : words(piles.cells))
        if (code != "-") named.insert(freeCellCode(code));
    nlohmann::json columns = nlohmann::json::array();
    for (std::size_t k = 0; k < 8; ++k) {
        nlohmann::json codes = nlohmann::json::array();
        if (static_cast<int>(k) == piles.restIn)
            for (int code = 0; code < 52; ++code)
                if (!named.count(code) && code % 13 >= piles.found[static_cast<std::size_t>(code / 13)])
                    codes.push_back(code);
        for (const std::string& code : words(piles.columns[k])) codes.push_back(freeCellCode(code));
        columns.push_back(codes);
    }
    nlohmann::json cells = nlohmann::json::array();
    for (const std::string& code : words(piles.cells)) cells.push_back(code == "-" ? 255 : freeCellCode(code));
    while (cells.size() < 4) cells.push_back(255);
    return nlohmann::json{{"columns", columns}, {"cells", cells}, {"found", piles.found}, {"moveCount", 0}};
}

inline FreeCell freeCell(const FreeCellPiles& piles) {
    const std::optional<FreeCell> game = FreeCell::decode(freeCellJson(piles));
    EXPECT_TRUE(game.has_value()) << "not a FreeCell position: " << freeCellJson(piles).dump();
    return game.value_or(FreeCell::deal(1u));
}

// ---------------------------------------------------------------------------
// Spider

struct SpiderPiles {
    Spider::Suits suits = Spider::Suits::one;
    // Cards as value and suit letter ("13s", "1h", "7"; spades when no letter).
    std::array<std::string, 10> columns{};
    // −1: the cards named in `columns`; −2: every card of the column.
    std::array<int, 10> faceUp{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::string stock{};  // the last card is dealt first
    std::int64_t moveCount = 0;
    // The column whose bottom takes, face down, every card named nowhere else
    // (−1: those cards must make whole King-to-Ace runs, which become the
    // completed runs).
    int restIn = -1;
};

// The position: each card takes the lowest unused uid of its suit and value;
// the cards left over go under `restIn` or to the completed runs.
inline nlohmann::json spiderJson(const SpiderPiles& piles) {
    const std::vector<Spider::SCard> deck = Spider::deck(piles.suits);
    std::vector<bool> used(deck.size(), false);
    auto take = [&](std::string_view token) {
        std::uint8_t suit = 3;
        std::string digits(token);
        if (!digits.empty() && (digits.back() < '0' || digits.back() > '9')) {
            const std::string_view letters = "cdhs";
            const std::size_t at = letters.find(digits.back());
            EXPECT_NE(at, std::string_view::npos) << "bad suit letter in " << token;
            suit = static_cast<std::uint8_t>(at == std::string_view::npos ? 3 : at);
            digits.pop_back();
        }
        const int value = std::stoi(digits);
        for (const Spider::SCard& c : deck)
            if (!used[c.uid] && c.suit == suit && c.value == value) {
                used[c.uid] = true;
                return nlohmann::json(c);
            }
        ADD_FAILURE() << "no card " << token << " left in the deck";
        return nlohmann::json(deck[0]);
    };
    std::array<nlohmann::json, 10> named;
    for (std::size_t i = 0; i < 10; ++i) {
        named[i] = nlohmann::json::array();
        for (const std::string& token : words(piles.columns[i])) named[i].push_back(take(token));
    }
    nlohmann::json stock = nlohmann::json::array();
    for (const std::string& token : words(piles.stock)) stock.push_back(take(token));
    nlohmann::json columns = nlohmann::json::array();
    nlohmann::json faceUp = nlohmann::json::array();
    for (std::size_t i = 0; i < 10; ++i) {
        nlohmann::json column = nlohmann::json::array();
        if (static_cast<int>(i) == piles.restIn)
            for (const Spider::SCard& c : deck)
                if (!used[c.uid]) {
                    used[c.uid] = true;
                    column.push_back(c);
                }
        for (const nlohmann::json& c : named[i]) column.push_back(c);
        const int namedCount = static_cast<int>(named[i].size());
        const int size = static_cast<int>(column.size());
        faceUp.push_back(piles.faceUp[i] >= 0    ? piles.faceUp[i]
                         : piles.faceUp[i] == -2 ? size
                                                 : std::max(namedCount, size == 0 ? 0 : 1));
        columns.push_back(column);
    }
    // The rest, suit by suit, as runs from the King down.
    nlohmann::json done = nlohmann::json::array();
    for (std::uint8_t suit = 0; suit < 4; ++suit) {
        for (;;) {
            nlohmann::json run = nlohmann::json::array();
            for (int value = 13; value >= 1; --value)
                for (const Spider::SCard& c : deck)
                    if (!used[c.uid] && c.suit == suit && c.value == value) {
                        used[c.uid] = true;
                        run.push_back(c);
                        break;
                    }
            if (run.empty()) break;
            EXPECT_EQ(run.size(), 13u) << "the cards left over do not make whole runs";
            done.push_back(run);
        }
    }
    return nlohmann::json{{"columns", columns}, {"faceUp", faceUp},
                          {"stock", stock},     {"done", done},
                          {"suits", static_cast<int>(piles.suits)}, {"moveCount", piles.moveCount}};
}

inline Spider spider(const SpiderPiles& piles) {
    const nlohmann::json value = spiderJson(piles);
    const std::optional<Spider> game = Spider::decode(value);
    EXPECT_TRUE(game.has_value()) << "not a Spider position: " << value.dump();
    return game.value_or(Spider::deal(1, Spider::Suits::one));
}

// The values of a Spider column, deepest first.
inline std::vector<int> spiderValues(const Spider& game, std::size_t column) {
    std::vector<int> values;
    for (std::uint8_t uid : game.column(column)) values.push_back(game.card(uid).value);
    return values;
}

// ---------------------------------------------------------------------------
// Random play

// Plays up to `steps` moves chosen at random among `moves(game)`, calling
// `check(game)` after the deal and after every move; stops early when the
// list is empty or a check fails.
template <class Game, class Moves, class Check>
void playAtRandom(Game game, std::uint64_t seed, int steps, Moves&& moves, Check&& check) {
    SeededGenerator rng(seed);
    check(game);
    for (int step = 0; step < steps && !::testing::Test::HasFailure(); ++step) {
        const auto list = moves(game);
        if (list.empty()) return;
        const auto move = list[static_cast<std::size_t>(rng.nextBelow(list.size()))];
        ASSERT_TRUE(game.apply(move)) << "a listed move was refused at step " << step;
        check(game);
    }
}

}  // namespace zv::solitaire::testing
