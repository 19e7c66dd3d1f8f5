#pragma once
// Checks shared by the readers of stored solitaire positions. Each throws
// json::DecodeError, which the position's reader passes on and decode() turns
// into "unreadable".

#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zv::solitaire {

// Counts the cards of a deck of `size` cards (codes 0 … size − 1) as they are
// read: a code outside the deck or a card met twice is refused at once, a card
// never met by requireComplete.
class CardTally {
public:
    explicit CardTally(std::size_t size) noexcept : size_(size) {}

    void add(std::int64_t code) {
        if (code < 0 || static_cast<std::size_t>(code) >= size_) throw json::DecodeError("not a card of the deck");
        if (seen_[static_cast<std::size_t>(code)]) throw json::DecodeError("a card appears twice");
        seen_[static_cast<std::size_t>(code)] = true;
        ++count_;
    }
    void requireComplete() const {
        if (count_ != size_) throw json::DecodeError("a card is missing");
    }

private:
    std::array<bool, 104> seen_{};
    std::size_t size_;
    std::size_t count_ = 0;
};

// A column's face-up count: 0 … its size, and at least 1 when it holds cards.
inline void requireFaceUpCount(std::int64_t faceUp, std::size_t columnSize) {
    if (faceUp < 0 || static_cast<std::uint64_t>(faceUp) > columnSize || (columnSize > 0 && faceUp == 0))
        throw json::DecodeError("face-up count out of range");
}

// The position in `value`, or nothing when it does not decode or fails its checks.
template <class Game>
std::optional<Game> decodeOrNothing(const nlohmann::json& value) {
    try {
        return value.get<Game>();
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace zv::solitaire
