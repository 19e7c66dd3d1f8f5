#pragma once
// Cards written as space-separated codes ("AS 10h sj bj"), for tests and
// benchmarks. A code that does not read stops the program, so a typo cannot
// shorten a hand silently.

#include "core/Card.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zv::test_support {

inline std::vector<Card> cardsFromCodes(std::string_view codes) {
    std::vector<Card> out;
    std::istringstream words{std::string(codes)};
    std::string word;
    while (words >> word) {
        if (word == "sj") {
            out.push_back(Card::smallJoker());
        } else if (word == "bj") {
            out.push_back(Card::bigJoker());
        } else if (const auto card = Card::parse(word)) {
            out.push_back(*card);
        } else {
            std::abort();
        }
    }
    return out;
}

}  // namespace zv::test_support
