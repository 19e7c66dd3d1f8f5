/*
 * Implements the card arithmetic, the shoe and the JSON forms that a Twenty-One round is built
 * from. Totals and split checks both rest on the points of a single card. The shoe keeps a shared,
 * unchanging pile and a count of cards left, so dealing only lowers the count and a refill swaps
 * in a new pile. Readers build a complete value first and assign it last, so a failed read leaves
 * the target as it was.
 */
#include "games/twentyone/BlackjackHands.h"

#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace zv::twentyone {

namespace {

using Json = nlohmann::json;

// The order must match the enum, because the enum value is used as the index; the same holds for
// the outcome texts, which are also cast back from index to enum.
constexpr std::array<std::string_view, 5> kActionTexts{"hit", "stand", "double", "split", "surrender"};
constexpr std::array<std::string_view, 6> kOutcomeTexts{"blackjack", "win", "push", "lose", "bust", "surrender"};

}  // namespace

std::vector<Card> readTwentyOneCards(const Json& value) {
    return json::readList<Card>(value, [](const Json& c) {
        const Card card = c.get<Card>();
        // A value may parse as a card and still not belong to these decks, so it is tested before
        // it can reach a hand.
        if (!isTwentyOneCard(card)) throw json::DecodeError("not a card of the Twenty-One decks");
        return card;
    });
}

std::string_view actionText(BJAction action) noexcept { return kActionTexts[static_cast<std::size_t>(action)]; }

std::optional<BJAction> actionFromText(std::string_view text) noexcept {
    for (BJAction action : kAllActions) {
        if (actionText(action) == text) return action;
    }
    return std::nullopt;
}

std::string_view outcomeText(BJResult::Outcome outcome) noexcept {
    return kOutcomeTexts[static_cast<std::size_t>(outcome)];
}

std::optional<BJResult::Outcome> outcomeFromText(std::string_view text) noexcept {
    for (std::size_t i = 0; i < kOutcomeTexts.size(); ++i) {
        if (kOutcomeTexts[i] == text) return static_cast<BJResult::Outcome>(i);
    }
    return std::nullopt;
}

std::int64_t cardPoints(const Card& card) noexcept {
    // This comes first so that a rank such as 15 counts 0 and is not cut down to 10 below.
    if (!isTwentyOneCard(card)) return 0;
    if (card.rank == 14) return 11;
    return std::min<std::int64_t>(card.rank, 10);
}

bool sameSplitValue(const Card& a, const Card& b) noexcept {
    // Two foreign cards would both count 0 and pass as a pair without this test.
    if (!isTwentyOneCard(a) || !isTwentyOneCard(b)) return false;
    // Aces count 11 and nothing else does, so equal points cover all three cases.
    return cardPoints(a) == cardPoints(b);
}

HandTotal handTotal(std::span<const Card> cards) noexcept {
    std::int64_t total = 0;
    std::int64_t elevens = 0;
    for (const Card& card : cards) {
        const std::int64_t points = cardPoints(card);
        total += points;
        if (points == 11) ++elevens;
    }
    // Ace, ace, nine starts at 31 with two elevens; one drop gives 21 with one eleven left, so it
    // is soft. Ace, five, ten starts at 26 and drops to 16 with none left, so it is hard. A total
    // above 21 after the loop is a bust.
    while (total > 21 && elevens > 0) {
        total -= 10;
        --elevens;
    }
    return HandTotal{total, elevens > 0};
}

bool BJHand::isDone() const noexcept {
    if (stood || surrendered) return true;
    const std::int64_t total = handTotal(cards).total;
    if (total >= 21) return true;
    // Two cards plus the one drawn for the double make three; with only two cards the hand is
    // still waiting for that draw.
    if (doubled && cards.size() == 3) return true;
    return splitAces && cards.size() == 2;
}

bool operator==(const BJEvent& a, const BJEvent& b) noexcept {
    if (a.type != b.type || a.seat != b.seat) return false;
    // Only the fields of the event's own case count: a leftover hand or action does not make two
    // insurance answers differ.
    if (a.type == BJEvent::Type::insurance) return a.take == b.take;
    return a.hand == b.hand && a.action == b.action;
}

// ---- Shoe -------------------------------------------------------------------

std::vector<Card> standardDecks(std::int64_t decks) {
    const std::vector<Card>& deck = Card::standardDeck();
    std::vector<Card> out;
    // A negative count reserves nothing, as the cast would otherwise turn it into a huge size; the
    // loop then adds no deck either.
    out.reserve(static_cast<std::size_t>(std::max<std::int64_t>(decks, 0)) * deck.size());
    for (std::int64_t i = 0; i < decks; ++i) out.insert(out.end(), deck.begin(), deck.end());
    return out;
}

BJShoe::BJShoe(std::int64_t decks, std::uint64_t seed) : decks_(std::max<std::int64_t>(decks, 1)), rng_(seed) {
    refill();
}

// The pile is declared before the count in the class and so is set first, which lets the count be
// read from it. The cards are taken in the order given, without a shuffle.
BJShoe::BJShoe(std::vector<Card> cards, std::int64_t decks, SeededGenerator rng)
    : pile_(std::make_shared<const std::vector<Card>>(std::move(cards))),
      left_(pile_->size()),
      decks_(std::max<std::int64_t>(decks, 1)),
      rng_(rng) {}

std::span<const Card> BJShoe::cards() const noexcept {
    // A default shoe has no pile until its first refill.
    if (!pile_) return {};
    return std::span<const Card>(pile_->data(), left_);
}

std::size_t BJShoe::fullSize() const noexcept { return static_cast<std::size_t>(decks_) * 52; }

// Measured against the deck count, not the pile: six decks give 312 / 4 = 78, so a six-deck shoe
// built from ten given cards asks for a refill at once.
bool BJShoe::needsRefill() const noexcept { return left_ <= fullSize() / 4; }

// The generator is not seeded again, so successive refills give different layouts that the first
// seed still determines. The count is taken before the cards are moved away. Copies holding the
// old pile keep it unchanged.
void BJShoe::refill() {
    std::vector<Card> cards = standardDecks(decks_);
    shuffleSeeded(cards, rng_);
    left_ = cards.size();
    pile_ = std::make_shared<const std::vector<Card>>(std::move(cards));
}

Card BJShoe::draw() {
    if (left_ == 0) refill();
    // The count is lowered first, so it then indexes the last card left: with 312 cards the first
    // draw takes index 311.
    --left_;
    return (*pile_)[left_];
}

bool operator==(const BJShoe& a, const BJShoe& b) noexcept {
    if (a.decks_ != b.decks_) return false;
    const auto x = a.cards();
    const auto y = b.cards();
    // Compares only the cards still to come, so shoes with different dealt cards or separate piles
    // can be equal. The four-iterator form also finds a difference in length.
    return std::equal(x.begin(), x.end(), y.begin(), y.end());
}

// ---- JSON -------------------------------------------------------------------

void to_json(Json& out, BJAction action) { out = std::string(actionText(action)); }

void from_json(const Json& in, BJAction& action) {
    const auto read = actionFromText(json::asString(in));
    if (!read) throw json::DecodeError("unknown action");
    action = *read;
}

void to_json(Json& out, BJResult::Outcome outcome) { out = std::string(outcomeText(outcome)); }

void from_json(const Json& in, BJResult::Outcome& outcome) {
    const auto read = outcomeFromText(json::asString(in));
    if (!read) throw json::DecodeError("unknown outcome");
    outcome = *read;
}

void to_json(Json& out, const BJHand& hand) {
    out = Json::object();
    out["cards"] = hand.cards;
    out["bet"] = hand.bet;
    out["doubled"] = hand.doubled;
    out["surrendered"] = hand.surrendered;
    out["stood"] = hand.stood;
    out["fromSplit"] = hand.fromSplit;
    out["splitAces"] = hand.splitAces;
}

void from_json(const Json& in, BJHand& hand) {
    json::asObject(in);
    BJHand h;
    h.cards = readTwentyOneCards(json::requireKey(in, "cards"));
    h.bet = json::requireInt64(in, "bet");
    h.doubled = json::requireBool(in, "doubled");
    h.surrendered = json::requireBool(in, "surrendered");
    h.stood = json::requireBool(in, "stood");
    h.fromSplit = json::requireBool(in, "fromSplit");
    h.splitAces = json::requireBool(in, "splitAces");
    hand = std::move(h);
}

void to_json(Json& out, const BJSeat& seat) {
    out = Json::object();
    out["hands"] = seat.hands;
    // A declined offer is stored as 0 and is written; only an answer still owed leaves the key
    // out.
    if (seat.insurance) out["insurance"] = *seat.insurance;
}

void from_json(const Json& in, BJSeat& seat) {
    json::asObject(in);
    BJSeat s;
    s.hands = json::requireList<BJHand>(in, "hands", [](const Json& h) { return h.get<BJHand>(); });
    s.insurance = json::optionalInt64(in, "insurance");
    seat = std::move(s);
}

void to_json(Json& out, const BJResult& result) {
    out = Json::object();
    out["outcome"] = result.outcome;
    out["net"] = result.net;
}

void from_json(const Json& in, BJResult& result) {
    json::asObject(in);
    BJResult r;
    r.outcome = json::requireKey(in, "outcome").get<BJResult::Outcome>();
    r.net = json::requireInt64(in, "net");
    result = r;
}

void to_json(Json& out, const BJEvent& event) {
    out = Json::object();
    out["seat"] = event.seat;
    if (event.type == BJEvent::Type::insurance) {
        out["type"] = "insurance";
        out["take"] = event.take;
    } else {
        out["type"] = "act";
        out["hand"] = event.hand;
        out["action"] = event.action;
    }
}

void from_json(const Json& in, BJEvent& event) {
    json::asObject(in);
    const std::int64_t seat = json::requireInt64(in, "seat");
    const std::string type = json::requireString(in, "type");
    // The type decides which other keys are required, so an insurance answer needs no "hand" or
    // "action".
    if (type == "insurance") {
        event = BJEvent::insuranceAnswer(seat, json::requireBool(in, "take"));
    } else if (type == "act") {
        const std::int64_t hand = json::requireInt64(in, "hand");
        event = BJEvent::act(seat, hand, json::requireKey(in, "action").get<BJAction>());
    } else {
        throw json::DecodeError("unknown event");
    }
}

}  // namespace zv::twentyone
