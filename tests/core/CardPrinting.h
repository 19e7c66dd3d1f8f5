#pragma once
// Readable cards in test failure messages.

#include "core/Card.h"

#include <ostream>

namespace zv {

inline void PrintTo(const Card& card, std::ostream* out) {
    *out << "Card{" << card.rank << ", " << int(suitRaw(card.suit)) << "}";
}

}  // namespace zv
