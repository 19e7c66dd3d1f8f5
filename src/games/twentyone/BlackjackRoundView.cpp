/*
 * Turns the host's round into the picture one receiver may see, carries that picture as JSON, and
 * rebuilds a round from it on the guest's side. On the host, guestView rotates the seats and masks
 * the hole card before to_json writes the result. On the guest, from_json reads and checks a view,
 * and roundFromView then makes a round that the screen code can query like a real one. Seat
 * numbers inside a view are already turned to the receiver, so seats, phase and deal order have to
 * be rotated together.
 */
#include "games/twentyone/BlackjackRoundView.h"

#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zv::twentyone {

namespace {

using Json = nlohmann::json;
using Kind = BlackjackRound::Phase::Kind;

void require(bool condition, const char* what) {
    if (!condition) throw json::DecodeError(what);
}

std::int64_t fullShoeSize() { return kDecks * 52; }

void checkShape(const BJRoundView& view) {
    require(view.seats.size() == static_cast<std::size_t>(kSeats), "three seats expected");
    for (const BJSeat& seat : view.seats) {
        const auto hands = static_cast<std::int64_t>(seat.hands.size());
        require(hands >= 1 && hands <= kMaxHandsPerSeat, "one to four hands a seat expected");
        for (const BJHand& hand : seat.hands) require(hand.bet >= 0, "a negative bet");
        require(seat.insurance.value_or(0) >= 0, "a negative insurance stake");
    }
    if (view.phase.is(Kind::playing)) {
        // The loop above has already accepted the seat list, so once the seat is within range it
        // can index view.seats on the line after.
        const std::int64_t seat = view.phase.seat;
        require(seat >= 0 && seat < kSeats, "the seat to act is not at the table");
        const auto hands = static_cast<std::int64_t>(view.seats[static_cast<std::size_t>(seat)].hands.size());
        require(view.phase.hand >= 0 && view.phase.hand < hands, "the hand to act does not exist");
    }
    for (std::int64_t entry : view.dealOrder) require(entry >= -1 && entry < kSeats, "a deal to no seat");
    require(!view.holeHidden || view.dealer.size() == 2, "a hidden hole card needs two dealer cards");
    require(view.shoeLeft >= 0 && view.shoeLeft <= fullShoeSize(), "shoe count out of range");
}

}  // namespace

BJRoundView guestView(const BlackjackRound& round, std::int64_t receiver) {
    BJRoundView view;
    view.seats = rotatedForSeat(round.seats, receiver);
    // While the hole card is hidden the view lists exactly two dealer cards, whatever the round
    // holds: the first card and the placeholder. This is also the count checkShape demands in that
    // state.
    if (round.holeHidden && !round.dealer.empty()) {
        view.dealer = {round.dealer.front(), kPlaceholderCard};
    } else {
        view.dealer = round.dealer;
    }
    view.holeHidden = round.holeHidden;
    view.phase = round.phase;
    // The acting seat is turned the same way as the seat list: for receiver 2, round seat 0
    // becomes (0 - 2 + 1) mod 3 = 2.
    if (round.phase.is(Kind::playing)) view.phase.seat = viewPosition(round.phase.seat, receiver);
    view.dealOrder.reserve(round.dealOrder.size());
    // A negative entry names no seat, so it is not rotated; viewPosition would turn it into a real
    // seat number.
    for (std::int64_t entry : round.dealOrder) view.dealOrder.push_back(entry < 0 ? -1 : viewPosition(entry, receiver));
    view.shoeLeft = static_cast<std::int64_t>(round.shoe.size());
    return view;
}

BlackjackRound roundFromView(const BJRoundView& view) {
    BlackjackRound round;
    round.seats = view.seats;
    round.dealer = view.dealer;
    round.holeHidden = view.holeHidden;
    round.phase = view.phase;
    round.dealOrder = view.dealOrder;
    // The count sizes a vector below, so it is clamped first: -5 gives an empty shoe and 400 gives
    // 312 cards.
    const std::int64_t left = std::clamp<std::int64_t>(view.shoeLeft, 0, fullShoeSize());
    round.shoe = BJShoe(std::vector<Card>(static_cast<std::size_t>(left), kPlaceholderCard), kDecks, SeededGenerator(1));
    round.wagers.reserve(view.seats.size());
    // A view carries no wager list, so the first hand's bet serves. The session reads a wager of 0
    // as a seat that sat the round out.
    for (const BJSeat& seat : view.seats) round.wagers.push_back(seat.hands.empty() ? 0 : seat.hands.front().bet);
    return round;
}

void to_json(Json& out, const BlackjackRound::Phase& phase) {
    switch (phase.kind) {
        case Kind::insurance: out = json::writeTagged("insurance"); return;
        case Kind::playing: {
            Json payload = Json::object();
            payload["seat"] = phase.seat;
            payload["hand"] = phase.hand;
            out = json::writeTagged("playing", std::move(payload));
            return;
        }
        case Kind::dealer: out = json::writeTagged("dealer"); return;
        case Kind::settled: out = json::writeTagged("settled"); return;
    }
    out = json::writeTagged("settled");
}

void from_json(const Json& in, BlackjackRound::Phase& phase) {
    const json::TaggedCase tagged =
        json::readTagged(in, {"insurance", "playing", "dealer", "settled"}, json::OtherKeys::ignore);
    // The index follows the order of the names given to readTagged, so that list and these cases
    // must change together.
    switch (tagged.index) {
        case 0: phase = BlackjackRound::Phase::insurance(); return;
        case 1:
            phase = BlackjackRound::Phase::playing(json::requireInt64(*tagged.payload, "seat"),
                                                   json::requireInt64(*tagged.payload, "hand"));
            return;
        case 2: phase = BlackjackRound::Phase::dealer(); return;
        default: phase = BlackjackRound::Phase::settled(); return;
    }
}

void to_json(Json& out, const BJRoundView& view) {
    out = Json::object();
    out["seats"] = view.seats;
    out["dealer"] = view.dealer;
    out["holeHidden"] = view.holeHidden;
    out["phase"] = view.phase;
    out["dealOrder"] = view.dealOrder;
    out["shoeLeft"] = view.shoeLeft;
}

void from_json(const Json& in, BJRoundView& view) {
    json::asObject(in);
    // Read into a local value, so a key that fails half way or a failed shape check leaves the
    // caller's view as it was.
    BJRoundView v;
    v.seats = json::requireList<BJSeat>(in, "seats", [](const Json& s) { return s.get<BJSeat>(); });
    v.dealer = readTwentyOneCards(json::requireKey(in, "dealer"));
    v.holeHidden = json::requireBool(in, "holeHidden");
    v.phase = json::requireKey(in, "phase").get<BlackjackRound::Phase>();
    v.dealOrder = json::requireList<std::int64_t>(in, "dealOrder", [](const Json& e) { return json::asInt64(e); });
    v.shoeLeft = json::requireInt64(in, "shoeLeft");
    checkShape(v);
    view = std::move(v);
}

}  // namespace zv::twentyone
