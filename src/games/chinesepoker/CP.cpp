/*
 * Converts rows to and from raw numbers and JSON, names them for display, and decides what a row
 * is worth and whether a board is in order. The order check and the row-by-row comparison both
 * rest on rowValue: a row it refuses puts a board out of order, but counts as zero in the
 * comparison. Nothing here keeps state between calls.
 */
#include "games/chinesepoker/CP.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

namespace zv::CP {

std::optional<Row> rowFromRaw(std::int64_t raw) noexcept {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<Row>(raw);
}

std::string_view englishTitle(Row row) noexcept {
    switch (row) {
        case Row::front: return englishText("Front row");
        case Row::middle: return englishText("Middle row");
        case Row::back: return englishText("Back row");
    }
    return englishText("Front row");
}

std::string_view englishCaption(Row row) noexcept {
    switch (row) {
        case Row::front: return englishText("FRONT");
        case Row::middle: return englishText("MIDDLE");
        case Row::back: return englishText("BACK");
    }
    return englishText("FRONT");
}

std::string title(Row row) { return tr(englishTitle(row)); }
std::string caption(Row row) { return tr(englishCaption(row)); }

// Any value other than front or middle ends at the back row, so even a number outside the enum
// yields a reference to a real row.
std::vector<Card>& Arrangement::row(Row which) noexcept {
    switch (which) {
        case Row::front: return front;
        case Row::middle: return middle;
        case Row::back: break;
    }
    return back;
}

const std::vector<Card>& Arrangement::row(Row which) const noexcept {
    // Dropping const is sound because the other overload only picks a member and changes nothing.
    return const_cast<Arrangement&>(*this).row(which);
}

std::optional<HandValue> rowValue(std::span<const Card> cards) noexcept {
    for (const Card& card : cards) {
        if (card.rank < 2 || card.rank > 14 || suitRaw(card.suit) > 3) return std::nullopt;
    }
    if (cards.size() == 3) return HandValue::evaluateThree(cards);
    if (cards.size() == 5) return HandValue::evaluate(cards);
    return std::nullopt;
}

bool isComplete(const Arrangement& board) noexcept {
    return board.front.size() == 3 && board.middle.size() == 5 && board.back.size() == 5;
}

bool isInOrder(const Arrangement& board) noexcept {
    // With the sizes settled first, a missing value below can only mean a card with a rank outside
    // 2 to 14 or a suit above 3, which also fails the board.
    if (!isComplete(board)) return false;
    const auto front = rowValue(board.front);
    const auto middle = rowValue(board.middle);
    const auto back = rowValue(board.back);
    if (!front || !middle || !back) return false;
    return *back >= *middle && *middle >= *front;
}

void to_json(nlohmann::json& out, Row row) { out = rowRaw(row); }

void from_json(const nlohmann::json& in, Row& row) {
    const auto read = rowFromRaw(json::asInt64(in));
    if (!read) throw json::DecodeError("unknown row");
    row = *read;
}

void to_json(nlohmann::json& out, const Arrangement& board) {
    out = nlohmann::json{{"front", board.front}, {"middle", board.middle}, {"back", board.back}};
}

void from_json(const nlohmann::json& in, Arrangement& board) {
    json::asObject(in);
    const auto cards = [](const nlohmann::json& value) { return value.get<Card>(); };
    // Reading into a local board means that a throw on any row leaves the caller's board as it
    // was. Row lengths are not checked here.
    Arrangement read;
    read.front = json::requireList<Card>(in, "front", cards);
    read.middle = json::requireList<Card>(in, "middle", cards);
    read.back = json::requireList<Card>(in, "back", cards);
    board = std::move(read);
}

}  // namespace zv::CP

namespace zv::OFC {

std::array<int, 3> compareRows(const CP::Arrangement& a, const CP::Arrangement& b) noexcept {
    std::array<int, 3> rows{};
    for (const CP::Row row : CP::kAllRows) {
        // Scores are unsigned, so they are compared and not subtracted: 5 − 7 would wrap to a huge
        // positive number.
        const std::uint32_t va = CP::rowValue(a.row(row)).value_or(HandValue{}).score;
        const std::uint32_t vb = CP::rowValue(b.row(row)).value_or(HandValue{}).score;
        rows[static_cast<std::size_t>(CP::rowRaw(row))] = va > vb ? 1 : (va < vb ? -1 : 0);
    }
    return rows;
}

}  // namespace zv::OFC
