#pragma once
// The vocabulary both Chinese-poker games share: the three rows of a board,
// the board itself (an "arrangement"), how a row is valued and when a board
// is in order.
//
// A front row is valued with three cards (high card, a pair or three of a
// kind; never a straight or a flush), a middle or back row with five, both as
// standard-deck HandValues, so any two row values compare as integers. A
// board is complete at 3/5/5 cards and in order when back ≥ middle ≥ front;
// equal values are in order. Every scoring rule treats an incomplete board
// like a fouled one.
//
// JSON: a row is its raw number; an arrangement is
// {"front": [Card…], "middle": [Card…], "back": [Card…]}, all three required.

#include "core/Card.h"
#include "holdem/HandValue.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv::CP {

enum class Row : int { front = 0, middle = 1, back = 2 };

inline constexpr std::array<Row, 3> kAllRows{Row::front, Row::middle, Row::back};

constexpr int rowRaw(Row row) noexcept { return static_cast<int>(row); }
std::optional<Row> rowFromRaw(std::int64_t raw) noexcept;

// 3 for the front, 5 for the middle and the back.
constexpr std::size_t capacity(Row row) noexcept { return row == Row::front ? 3 : 5; }

// "Front row" … (used in notices) and "FRONT" … (the label beside a row),
// localised; the English forms are the keys.
std::string_view englishTitle(Row row) noexcept;
std::string_view englishCaption(Row row) noexcept;
std::string title(Row row);
std::string caption(Row row);

// A board or a set hand: three card lists in the order the cards were placed.
struct Arrangement {
    std::vector<Card> front;
    std::vector<Card> middle;
    std::vector<Card> back;

    std::vector<Card>& row(Row which) noexcept;
    const std::vector<Card>& row(Row which) const noexcept;

    std::size_t cardCount() const noexcept { return front.size() + middle.size() + back.size(); }
    // Whether the row has room for another card.
    bool hasRoom(Row which) const noexcept { return row(which).size() < capacity(which); }

    friend bool operator==(const Arrangement&, const Arrangement&) = default;
};

// The value of one row: three cards by HandValue::evaluateThree, five by
// HandValue::evaluate (standard deck). Any other count has no value.
std::optional<HandValue> rowValue(std::span<const Card> cards) noexcept;

// Exactly 3, 5 and 5 cards.
bool isComplete(const Arrangement& board) noexcept;
// Complete, back ≥ middle and middle ≥ front.
bool isInOrder(const Arrangement& board) noexcept;
// Incomplete or out of order: the board scores as a foul.
inline bool fouls(const Arrangement& board) noexcept { return !isInOrder(board); }

void to_json(nlohmann::json& out, Row row);
void from_json(const nlohmann::json& in, Row& row);
void to_json(nlohmann::json& out, const Arrangement& board);
void from_json(const nlohmann::json& in, Arrangement& board);

}  // namespace zv::CP

namespace zv::OFC {

// Row by row, front, middle, back: +1 when a's row is worth more, −1 when
// less, 0 when equal. Both boards must be complete; a row that is not
// counts as worth nothing.
std::array<int, 3> compareRows(const CP::Arrangement& a, const CP::Arrangement& b) noexcept;

}  // namespace zv::OFC
