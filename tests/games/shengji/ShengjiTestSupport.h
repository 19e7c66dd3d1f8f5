#pragma once
// Card lists written as codes ("3c Td As sj bj", sj and bj the small and big
// joker) for the Shengji tests.

#include "../../core/CardPrinting.h"
#include "core/Card.h"
#include "games/shengji/SJRules.h"

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zv::shengji {

inline void PrintTo(const SJClass& cls, std::ostream* out) {
    if (cls.isTrump()) {
        *out << "trump";
    } else {
        *out << "plain(" << int(suitRaw(cls.suit)) << ")";
    }
}

namespace testing {

// The cards of space-separated codes; a code that does not read stops the
// test program, so a typo cannot shorten a hand silently.
inline std::vector<Card> cards(std::string_view codes) {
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

inline Card card(std::string_view code) {
    const auto list = cards(code);
    if (list.size() != 1) std::abort();
    return list.front();
}

}  // namespace testing
}  // namespace zv::shengji
