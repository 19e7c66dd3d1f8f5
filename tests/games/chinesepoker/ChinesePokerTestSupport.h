#pragma once
// Boards and hands written as card codes: board("Kh Kd 9c", "Ks Kc 9d 5h 3s", "…").

#include "core/Card.h"
#include "games/chinesepoker/CP.h"

#include <string_view>
#include <vector>

namespace zv::cptest {

inline std::vector<Card> cards(std::string_view codes) { return Card::parseList(codes); }

inline CP::Arrangement board(std::string_view front, std::string_view middle, std::string_view back) {
    return CP::Arrangement{cards(front), cards(middle), cards(back)};
}

}  // namespace zv::cptest
