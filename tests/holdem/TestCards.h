#pragma once
// Cards for tests, written as codes ("As Kd 10c").

#include "core/Card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace zv::testcards {

// The cards of a list of codes; every code must read.
inline std::vector<Card> cards(std::string_view codes) {
    std::vector<Card> out = Card::parseList(codes);
    const auto tokens = static_cast<std::size_t>(std::count(codes.begin(), codes.end(), ' ')) + (codes.empty() ? 0 : 1);
    if (out.size() != tokens) ADD_FAILURE() << "unreadable card code in \"" << codes << "\"";
    return out;
}

}  // namespace zv::testcards
