/*
 * Runs one Big Two round as a value that play and pass advance, and converts it to and from JSON.
 * A selection goes through comboForSelection, which classifies and judges it without changing
 * anything; play applies only what was accepted, so the table, the pass record and the turn move
 * together. deal picks the starting seat and keeps a sorted copy of the hands, and checkShape
 * later tests decoded hands against that copy. Decoding fills a temporary game, checks it, and
 * only then hands it over.
 */
#include "games/bigtwo/BigTwoGame.h"

#include "core/SeatRotation.h"
#include "net/wire/CardLobby.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_set>

namespace zv::bigtwo {

namespace {

bool holdsThreeOfClubs(std::span<const Card> cards) {
    return std::find(cards.begin(), cards.end(), kThreeOfClubs) != cards.end();
}

bool isSeat(std::int64_t seat) noexcept { return seat >= 0 && seat < kSeats; }

std::size_t seatIndex(std::int64_t seat) noexcept { return static_cast<std::size_t>(seat); }

// One greedy pass over `whole` is enough: each card of `part` is matched at its first chance, and
// `at` ends at part.size() only if all were found in order. With whole 3♣ 5♦ 9♠, the part 3♣ 9♠
// passes and 9♠ 3♣ fails. An empty part passes.
bool isSubsequence(const std::vector<Card>& part, const std::vector<Card>& whole) {
    std::size_t at = 0;
    for (const Card& card : whole) {
        if (at < part.size() && part[at] == card) ++at;
    }
    return at == part.size();
}

[[noreturn]] void refuse(const std::string& why) { throw json::DecodeError("Not a Big Two round: " + why); }

std::vector<Card> readCards(const nlohmann::json& value) {
    return json::readList<Card>(value, [](const nlohmann::json& c) { return c.get<Card>(); });
}

std::array<std::vector<Card>, 4> readFourHands(const nlohmann::json& value) {
    const auto& list = json::asArray(value);
    if (list.size() != 4) refuse("four hands expected");
    std::array<std::vector<Card>, 4> out;
    for (std::size_t i = 0; i < 4; ++i) out[i] = readCards(list[i]);
    return out;
}

// An absent seat stays none, but a present one must be 0 to 3. checkShape relies on this when it
// indexes arrays by leadPlayer and winner.
std::optional<std::int64_t> optionalSeat(const nlohmann::json& in, std::string_view key) {
    const auto seat = json::optionalInt64(in, key);
    if (seat && !isSeat(*seat)) refuse(std::string(key) + " is not a seat");
    return seat;
}

// Checks the fields against each other after decoding; the first broken rule throws. The rules
// mirror what deal, play and pass leave behind, so a change to the state they keep needs a
// matching change here, or saved rounds stop loading.
void checkShape(const BigTwoGame& g) {
    if (!isSeat(g.turn)) refuse("turn is not a seat");
    if (g.passes < 0 || g.passes > 2) refuse("passes out of range");
    if (g.plays < 0 || g.plays > 52) refuse("plays out of range");

    std::unordered_set<Card> seen;
    for (const auto& hand : g.hands) {
        if (hand.size() > kHandSize) refuse("a hand holds more than 13 cards");
        for (const Card& card : hand) {
            if (!isBigTwoCard(card)) refuse("a card outside the deck");
            // A guest view has no dealt hands and fills hidden hands with copies of kHiddenCard,
            // so that one card may repeat there. With dealt hands present every card is real and
            // must be unique.
            const bool mayRepeat = !g.dealt && card == kHiddenCard;
            if (!seen.insert(card).second && !mayRepeat) refuse("a card held twice");
        }
    }
    if (g.dealt) {
        std::unordered_set<Card> deck;
        for (std::size_t seat = 0; seat < 4; ++seat) {
            const auto& hand = (*g.dealt)[seat];
            if (hand.size() != kHandSize) refuse("a dealt hand without 13 cards");
            for (const Card& card : hand) {
                if (!isBigTwoCard(card) || !deck.insert(card).second) refuse("dealt hands are not one deck");
            }
            auto sorted = hand;
            sortCardsBigTwoOrder(sorted);
            if (sorted != hand) refuse("a dealt hand out of order");
            // The dealt hand is known to be sorted by now, so this also proves that the current
            // hand is in order and has gained no card since the deal.
            if (!isSubsequence(g.hands[seat], hand)) refuse("a hand not drawn from its dealt hand");
        }
    }

    if (g.isFirstPlay != (g.plays == 0)) refuse("first play and play count disagree");
    if (g.leadPlayer.has_value() != (g.plays > 0)) refuse("lead player and play count disagree");
    if (g.lead && !g.leadPlayer) refuse("a lead without its player");
    // play stores the same combination in both places and pass clears both together, so the two
    // can differ only in data the rules did not produce.
    if (g.lead && g.shown[seatIndex(*g.leadPlayer)] != g.lead) refuse("the lead is not shown by its player");
    if (g.passes > 0 && !g.lead) refuse("passes without a lead");
    const auto passedCount = std::count(g.passed.begin(), g.passed.end(), true);
    if (passedCount != g.passes) refuse("passed flags and passes disagree");

    std::int64_t emptyHands = 0;
    for (const auto& hand : g.hands) emptyHands += hand.empty() ? 1 : 0;
    if (g.winner) {
        if (emptyHands != 1 || !g.hands[seatIndex(*g.winner)].empty()) refuse("the winner still holds cards");
        // play leaves the turn on the seat that went out instead of moving it on.
        if (g.turn != *g.winner) refuse("the turn left the winner");
    } else if (emptyHands != 0) {
        refuse("an empty hand without a winner");
    }
}

}  // namespace

std::int64_t lossForCardsLeft(std::int64_t cardsLeft) noexcept {
    // The 13 is tested first, since it would otherwise fall into the doubled range. 13 cards give
    // -39, 8 give -16, 7 give -7 and 0 give 0.
    const std::int64_t multiplier = cardsLeft == 13 ? 3 : (cardsLeft < 8 ? 1 : 2);
    return -cardsLeft * multiplier;
}

std::optional<BigTwoGame> BigTwoGame::deal(std::span<const Card> deck) {
    if (deck.size() != kHandSize * 4) return std::nullopt;
    std::unordered_set<Card> seen;
    for (const Card& card : deck) {
        // The deck has 13 ranks × 4 suits = 52 cards, so 52 valid cards without a repeat must be
        // the whole deck. That also guarantees that exactly one hand below sets the turn.
        if (!isBigTwoCard(card) || !seen.insert(card).second) return std::nullopt;
    }
    BigTwoGame game;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        auto& hand = game.hands[seat];
        hand.assign(deck.begin() + static_cast<std::ptrdiff_t>(seat * kHandSize),
                    deck.begin() + static_cast<std::ptrdiff_t>((seat + 1) * kHandSize));
        sortCardsBigTwoOrder(hand);
        if (holdsThreeOfClubs(hand)) game.turn = static_cast<std::int64_t>(seat);
    }
    // Copied only after all four hands are sorted, because checkShape refuses dealt hands that are
    // out of order.
    game.dealt = game.hands;
    return game;
}

std::optional<BigTwoGame> BigTwoGame::dealHands(const std::array<std::vector<Card>, 4>& hands) {
    std::vector<Card> deck;
    for (const auto& hand : hands) {
        // Checked per hand because deal sees only the joined list: hands of 12 and 14 cards would
        // still add up to 52, and cards would slip into the wrong seat.
        if (hand.size() != kHandSize) return std::nullopt;
        deck.insert(deck.end(), hand.begin(), hand.end());
    }
    return deal(deck);
}

// The order of the tests decides which refusal is reported when several apply, and it follows the
// order of the Refusal values. The seat is range-checked before it is used as an index.
PlayResult BigTwoGame::comboForSelection(std::span<const Card> cards, std::int64_t seat) const {
    if (winner) return Refusal::roundOver;
    auto made = combo(cards);
    if (!made) return Refusal::notACombination;
    if (!isSeat(seat)) return Refusal::notInHand;
    // Cards are taken from a copy, so a selection naming one card twice fails on the second, and
    // the real hand stays untouched.
    std::vector<Card> copy = hands[seatIndex(seat)];
    if (!removeCardsOnce(copy, cards)) return Refusal::notInHand;
    if (isFirstPlay && !holdsThreeOfClubs(cards)) return Refusal::needsThreeOfClubs;
    if (!lead) return std::move(*made);
    if (made->beats(*lead)) return std::move(*made);
    return Refusal::doesNotBeat;
}

// Applies the same conditions as comboForSelection but needs no ownership test, since the
// candidates are built from the hand itself. On the first play there is no lead yet, so only the 3
// of clubs matters; when leading later, everything is allowed.
std::vector<Combo> BigTwoGame::legalPlays() const {
    if (winner || !isSeat(turn)) return {};
    std::vector<Combo> all = allCombos(hands[seatIndex(turn)]);
    std::vector<Combo> out;
    out.reserve(all.size());
    for (auto& candidate : all) {
        bool allowed = true;
        if (isFirstPlay) {
            allowed = holdsThreeOfClubs(candidate.cards);
        } else if (lead) {
            allowed = candidate.beats(*lead);
        }
        if (allowed) out.push_back(std::move(candidate));
    }
    return out;
}

PlayResult BigTwoGame::play(std::span<const Card> cards) {
    PlayResult checked = comboForSelection(cards, turn);
    if (std::holds_alternative<Refusal>(checked)) return checked;
    // Refers into `checked`, which is returned at the end, so lead and shown take copies of it
    // rather than moving from it.
    const Combo& made = std::get<Combo>(checked);
    const std::size_t s = seatIndex(turn);
    removeCardsOnce(hands[s], cards);
    if (!lead) shown.fill(std::nullopt);
    // A play reopens the trick: seats that passed earlier may act again, and the count of passes
    // in a row restarts.
    passed.fill(false);
    lead = made;
    leadPlayer = turn;
    shown[s] = made;
    passes = 0;
    isFirstPlay = false;
    plays += 1;
    if (hands[s].empty()) {
        winner = turn;
    } else {
        turn = (turn + 1) % kSeats;
    }
    return checked;
}

// Three passes bring the turn back to the player of the last combination. If seat 1 plays and 2, 3
// and 0 pass, the turn goes 2, 3, 0, 1, and seat 1 leads. The count goes back to 0 at that moment,
// so a stored game holds at most 2.
bool BigTwoGame::pass() {
    if (!lead || winner || !isSeat(turn)) return false;
    passed[seatIndex(turn)] = true;
    passes += 1;
    turn = (turn + 1) % kSeats;
    if (passes >= 3) {
        passes = 0;
        // leadPlayer is kept although the table is cleared; checkShape expects it to be set once
        // any play has been made.
        lead.reset();
        shown.fill(std::nullopt);
        passed.fill(false);
    }
    return true;
}

// Each loss is added to the winner as it is charged, which keeps the sum at zero. Losers with 13,
// 8 and 5 cards get -39, -16 and -5, and the winner gets +60.
std::vector<std::int64_t> BigTwoGame::settlement() const {
    if (!winner || !isSeat(*winner)) return {};
    std::vector<std::int64_t> out(4, 0);
    for (std::size_t seat = 0; seat < 4; ++seat) {
        if (static_cast<std::int64_t>(seat) == *winner) continue;
        const std::int64_t loss = lossForCardsLeft(static_cast<std::int64_t>(hands[seat].size()));
        out[seat] += loss;
        out[seatIndex(*winner)] -= loss;
    }
    return out;
}

std::array<std::int64_t, 4> BigTwoGame::cardCounts() const {
    std::array<std::int64_t, 4> out{};
    for (std::size_t seat = 0; seat < 4; ++seat) out[seat] = static_cast<std::int64_t>(hands[seat].size());
    return out;
}

BigTwoGame BigTwoGame::guestView(std::int64_t viewer, bool hideAll) const {
    BigTwoGame view = *this;
    // Hiding comes before the rotation, while the index still means the real seat. The hand sizes
    // are kept, so cardCounts still works on the view.
    for (std::size_t seat = 0; seat < 4; ++seat) {
        if (hideAll || static_cast<std::int64_t>(seat) != viewer) {
            view.hands[seat].assign(hands[seat].size(), kHiddenCard);
        }
    }
    const auto offset = static_cast<std::size_t>(((viewer % kSeats) + kSeats) % kSeats);
    view.hands = rotated(view.hands, offset);
    view.shown = rotated(shown, offset);
    view.passed = rotated(passed, offset);
    view.turn = *relativeSeat(turn, viewer, kSeats);
    view.leadPlayer = relativeSeat(leadPlayer, viewer, kSeats);
    view.winner = relativeSeat(winner, viewer, kSeats);
    // The dealt hands would reveal every hidden card. Their absence also lets checkShape accept
    // the repeated placeholders when the view is decoded.
    view.dealt.reset();
    return view;
}

std::optional<BigTwoGame> BigTwoGame::fromJson(const nlohmann::json& value) {
    try {
        return value.get<BigTwoGame>();
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

void to_json(nlohmann::json& out, const BigTwoGame& game) {
    out = nlohmann::json::object();
    out["hands"] = game.hands;
    out["turn"] = game.turn;
    if (game.lead) out["lead"] = *game.lead;
    if (game.leadPlayer) out["leadPlayer"] = *game.leadPlayer;
    out["passes"] = game.passes;
    out["isFirstPlay"] = game.isFirstPlay;
    if (game.winner) out["winner"] = *game.winner;
    auto shown = nlohmann::json::array();
    // Empty places are written as null rather than left out, because the position in the list is
    // the seat.
    for (const auto& entry : game.shown) shown.push_back(entry ? nlohmann::json(*entry) : nlohmann::json(nullptr));
    out["shown"] = std::move(shown);
    out["passed"] = game.passed;
    out["plays"] = game.plays;
    if (game.dealt) out["dealt"] = *game.dealt;
}

void from_json(const nlohmann::json& in, BigTwoGame& game) {
    json::asObject(in);
    BigTwoGame g;
    g.hands = readFourHands(json::requireKey(in, "hands"));
    g.turn = json::requireInt64(in, "turn");
    if (const auto* lead = json::findKey(in, "lead")) g.lead = lead->get<Combo>();
    g.leadPlayer = optionalSeat(in, "leadPlayer");
    g.passes = json::requireInt64(in, "passes");
    g.isFirstPlay = json::requireBool(in, "isFirstPlay");
    g.winner = optionalSeat(in, "winner");

    const auto& shown = json::asArray(json::requireKey(in, "shown"));
    if (shown.size() != 4) refuse("shown must list four seats");
    for (std::size_t i = 0; i < 4; ++i) {
        if (!shown[i].is_null()) g.shown[i] = shown[i].get<Combo>();
    }
    const auto& passed = json::asArray(json::requireKey(in, "passed"));
    if (passed.size() != 4) refuse("passed must list four seats");
    for (std::size_t i = 0; i < 4; ++i) g.passed[i] = json::asBool(passed[i]);

    g.plays = json::requireInt64(in, "plays");
    if (const auto* dealt = json::findKey(in, "dealt")) g.dealt = readFourHands(*dealt);

    // Runs before the assignment, so a refused value leaves the caller's game as it was.
    checkShape(g);
    game = std::move(g);
}

}  // namespace zv::bigtwo
