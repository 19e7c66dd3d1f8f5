#pragma once
// Card lists written as codes ("3c Td As sj bj", sj and bj the small and big
// joker) for the Shengji tests.

#include "../../core/CardCodes.h"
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
// test program.
inline std::vector<Card> cards(std::string_view codes) { return test_support::cardsFromCodes(codes); }

inline Card card(std::string_view code) {
    const auto list = cards(code);
    if (list.size() != 1) std::abort();
    return list.front();
}

}  // namespace testing
}  // namespace zv::shengji
