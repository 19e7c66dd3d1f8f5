#pragma once
// What one receiver of a hosted Twenty-One table may see of the host's round,
// and how a guest turns it back into a round for its screen.
//
// Every receiver sits in the middle seat: the round's seat s shows at
// position (s − v + 1) mod 3 for a receiver in seat v, and position k of the
// view shows the round's seat (k + v − 1) mod 3. A spectator is shown the
// view for seat 1, which is the host's own order. The players' cards are
// public; only the dealer's face-down hole card is replaced, by the
// placeholder card, and only the host's round knows it.
//
// JSON:
//   view   {"seats", "dealer", "holeHidden", "phase", "dealOrder", "shoeLeft"},
//          all required, unknown keys ignored
//   phase  {"insurance":{}} | {"playing":{"seat":1,"hand":0}} | {"dealer":{}} |
//          {"settled":{}}: exactly one of the four case names (other keys are
//          ignored; none or several fail with "Invalid number of keys found,
//          expected one."); a case without payload must hold an object
// A view arrives from another device, so reading also checks its shape: three
// seats of one to four hands each, no negative bet or insurance stake, a
// `playing` phase that names an existing hand, deal-order entries of -1 to 2,
// two dealer cards while the hole card is hidden, and a shoe count within a
// full six-deck shoe.

#include "core/SeatRotation.h"
#include "games/twentyone/BlackjackRound.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

namespace zv::twentyone {

struct BJRoundView {
    std::vector<BJSeat> seats;
    std::vector<Card> dealer;
    bool holeHidden = true;
    BlackjackRound::Phase phase;
    std::vector<std::int64_t> dealOrder;
    std::int64_t shoeLeft = 0;

    friend bool operator==(const BJRoundView&, const BJRoundView&) = default;
};

// (value mod n), always 0 … n − 1; n must be positive.
constexpr std::int64_t wrapSeat(std::int64_t value, std::int64_t n) noexcept {
    const std::int64_t r = value % n;
    return r < 0 ? r + n : r;
}

// Where the round's `seat` shows for a receiver in `receiver`: (seat − receiver + 1) mod 3.
constexpr std::int64_t viewPosition(std::int64_t seat, std::int64_t receiver) noexcept {
    return wrapSeat(seat - wrapSeat(receiver, kSeats) + 1, kSeats);
}

// A per-seat list turned to a receiver: element k is element (k + receiver − 1)
// mod n of `list`. An empty list stays empty.
template <class T>
std::vector<T> rotatedForSeat(const std::vector<T>& list, std::int64_t receiver) {
    if (list.empty()) return list;
    const auto n = static_cast<std::int64_t>(list.size());
    return rotated(list, static_cast<std::size_t>(wrapSeat(wrapSeat(receiver, n) - 1, n)));
}

// The host's round as the receiver in seat `receiver` (0…2) may see it.
BJRoundView guestView(const BlackjackRound& round, std::int64_t receiver);

// A round for a guest's screen: seats, dealer, hole flag, phase and deal
// order from the view; a shoe of `shoeLeft` placeholder cards (at most a
// full six-deck shoe); no history or shoe top; each seat's wager the bet of
// its first hand (0 without hands).
BlackjackRound roundFromView(const BJRoundView& view);

void to_json(nlohmann::json& out, const BlackjackRound::Phase& phase);
void from_json(const nlohmann::json& in, BlackjackRound::Phase& phase);
void to_json(nlohmann::json& out, const BJRoundView& view);
// Strict reading followed by the shape check; throws json::DecodeError.
void from_json(const nlohmann::json& in, BJRoundView& view);

}  // namespace zv::twentyone
