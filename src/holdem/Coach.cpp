#include "holdem/Coach.h"

#include "holdem/HandValue.h"
#include "holdem/HoldemHand.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace zv {

namespace {

constexpr std::size_t kMaxBoard = 5;

bool sameCard(const Card& a, const Card& b) { return a.rank == b.rank && a.suit == b.suit; }

using Sums = HandValue::Sums;

// The best Omaha score from the sums of each pair of hole cards and of each
// three board cards: exactly two of the one with exactly three of the other.
std::uint32_t omahaScore(const HandValue::Tables& tables, std::span<const Sums> holePairs,
                         std::span<const Sums> boardThrees) {
    std::uint32_t best = 0;
    for (const Sums& pair : holePairs)
        for (const Sums& three : boardThrees)
            best = std::max(best, HandValue::evaluateSumsOf<5>(tables, pair + three).score);
    return best;
}

// The sums of each two of the (four) hole cards, and of each three of the
// five board cards.
std::array<Sums, 6> pairSums(std::span<const Sums> hole) {
    std::array<Sums, 6> out{};
    std::size_t n = 0;
    for (std::size_t a = 0; a < hole.size(); ++a)
        for (std::size_t b = a + 1; b < hole.size() && n < out.size(); ++b) out[n++] = hole[a] + hole[b];
    return out;
}

std::array<Sums, 10> threeSums(const std::array<Sums, kMaxBoard>& board) {
    std::array<Sums, 10> out{};
    std::size_t n = 0;
    for (std::size_t a = 0; a < board.size(); ++a)
        for (std::size_t b = a + 1; b < board.size(); ++b)
            for (std::size_t c = b + 1; c < board.size(); ++c) out[n++] = board[a] + board[b] + board[c];
    return out;
}

// The player's cards and the known board, for the trials.
struct Spot {
    std::array<Sums, 4> hole{};
    std::array<Sums, kMaxBoard> board{};  // the known cards first; the trials fill the rest
    std::size_t knownBoard = 0;
    int opponents = 0;
};

// The trials of estimateEquity, for one variant: `remaining` holds the cards
// left to draw as the evaluator's sums, `need` cards are drawn per trial.
// A hand is scored from the sums of its cards, so the board is added up once
// per trial and each player adds only the hole cards; the shuffle moves the
// sums exactly as it would move the cards.
template <PokerVariant Variant>
double runTrials(Spot spot, std::vector<Sums>& remaining, std::size_t need, int count, SeededGenerator& rng) {
    constexpr bool omaha = Variant == PokerVariant::omaha;
    constexpr bool shortDeck = Variant == PokerVariant::shortDeck;
    constexpr std::size_t holeCount = omaha ? 4 : 2;
    const std::size_t boardNeeded = kMaxBoard - spot.knownBoard;
    Sums knownBoard;
    for (std::size_t i = 0; i < spot.knownBoard; ++i) knownBoard = knownBoard + spot.board[i];
    const HandValue::Tables& tables = HandValue::tables();

    const std::size_t n = remaining.size();
    std::array<Sums, 10> boardThrees{};
    double total = 0;
    for (int trial = 0; trial < count; ++trial) {
        // Partial Fisher–Yates over the list as the previous trial left it.
        for (std::size_t i = 0; i < need; ++i) {
            const auto d = static_cast<std::size_t>(rng.nextBelow(n - i));
            if (d != 0) std::swap(remaining[i], remaining[i + d]);
        }
        // The board: its sums (Hold'em, Short Deck) or the sums of each three
        // of its cards (Omaha). Then each player adds only the hole cards.
        const Sums* drawn = remaining.data();
        Sums boardSums = knownBoard;
        if constexpr (omaha) {
            std::copy_n(drawn, boardNeeded, spot.board.begin() + static_cast<std::ptrdiff_t>(spot.knownBoard));
            boardThrees = threeSums(spot.board);
        } else {
            for (std::size_t i = 0; i < boardNeeded; ++i) boardSums = boardSums + drawn[i];
        }
        const auto scoreOf = [&](const Sums* cards) {
            if constexpr (omaha) return omahaScore(tables, pairSums(std::span<const Sums>(cards, holeCount)), boardThrees);
            return HandValue::evaluateSumsOf<7>(tables, boardSums + cards[0] + cards[1], shortDeck).score;
        };
        const std::uint32_t myScore = scoreOf(spot.hole.data());
        // A trial adds 1 / (1 + ties) unless some opponent scores higher.
        // Hold'em hands score in a few steps, so every opponent is scored and
        // the outcome added without a branch (it is a coin toss to the
        // processor); an Omaha hand takes 60 lookups, so scoring stops at
        // the first opponent ahead.
        int ties = 0;
        bool beaten = false;
        for (int k = 0; k < spot.opponents && !(omaha && beaten); ++k) {
            const std::uint32_t score = scoreOf(drawn + boardNeeded + static_cast<std::size_t>(k) * holeCount);
            beaten |= score > myScore;
            ties += score == myScore ? 1 : 0;
        }
        total += static_cast<double>(!beaten) / (1.0 + ties);
    }
    return total / count;
}

std::string rankText(std::int64_t rank) {
    switch (rank) {
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    case 14:
        return "A";
    default:
        return std::to_string(rank);
    }
}

}  // namespace

int equityTrialCount(int trials, PokerVariant variant) {
    const double factor = variant == PokerVariant::omaha ? 0.3 : 1.0;
    const auto count = static_cast<long long>(static_cast<double>(trials) * factor);
    return static_cast<int>(std::clamp<long long>(count, 1, 1'000'000));
}

double estimateEquity(std::span<const Card> hole, std::span<const Card> board, int opponents, int trials,
                      SeededGenerator& rng, PokerVariant variant) {
    if (opponents <= 0) return 1.0;
    const std::size_t holeCount = static_cast<std::size_t>(holeCardCount(variant));
    if (hole.size() != holeCount) return 1.0;
    // A board of more than five cards cannot come from a real hand; there is
    // nothing sensible to estimate.
    if (board.size() > kMaxBoard) return 0.5;

    // The cards left to draw, in deck order.
    std::vector<Sums> remaining;
    remaining.reserve(52);
    for (const Card& card : variantDeck(variant)) {
        const auto inHand = [&](const Card& c) { return sameCard(c, card); };
        if (std::any_of(hole.begin(), hole.end(), inHand) || std::any_of(board.begin(), board.end(), inHand))
            continue;
        remaining.push_back(Sums::of(card));
    }

    const std::size_t boardNeeded = kMaxBoard - board.size();
    const long long needed = static_cast<long long>(opponents) * static_cast<long long>(holeCount) +
                             static_cast<long long>(boardNeeded);
    if (static_cast<long long>(remaining.size()) < needed) return 0.5;
    const auto need = static_cast<std::size_t>(needed);
    const int count = equityTrialCount(trials, variant);

    Spot spot;
    spot.opponents = opponents;
    spot.knownBoard = board.size();
    for (std::size_t i = 0; i < hole.size() && i < spot.hole.size(); ++i) spot.hole[i] = Sums::of(hole[i]);
    for (std::size_t i = 0; i < board.size(); ++i) spot.board[i] = Sums::of(board[i]);
    switch (variant) {
        case PokerVariant::omaha: return runTrials<PokerVariant::omaha>(spot, remaining, need, count, rng);
        case PokerVariant::shortDeck: return runTrials<PokerVariant::shortDeck>(spot, remaining, need, count, rng);
        case PokerVariant::holdem: break;
    }
    return runTrials<PokerVariant::holdem>(spot, remaining, need, count, rng);
}

std::uint64_t coachSeed(std::span<const Card> hole, std::span<const Card> board) {
    std::uint64_t h = 7;
    const auto mix = [&h](const Card& c) {
        h = h * 31u + (static_cast<std::uint64_t>(suitRaw(c.suit)) * 15u + static_cast<std::uint64_t>(c.rank));
    };
    for (const Card& c : hole) mix(c);
    for (const Card& c : board) mix(c);
    return h;
}

std::string coachSuggestion(double equity, double potOdds, std::int64_t amountToCall, int opponents) {
    if (amountToCall != 0) {
        if (equity >= potOdds + 0.15) return tr("Strong spot. Calling is clearly profitable, raising is reasonable.");
        if (equity >= potOdds) return tr("The price is right. Calling is profitable in the long run.");
        return tr("The price is too high for your chances. Folding is the safe play.");
    }
    const double fair = 1.0 / (static_cast<double>(opponents) + 1.0);
    if (equity > fair + 0.25) return tr("You are well ahead. A bet builds the pot.");
    if (equity > fair + 0.05) return tr("Slightly ahead. A small bet or a check are both fine.");
    return tr("Behind or unsure. Checking is cheap.");
}

CoachAdvice CoachAdvice::make(std::span<const Card> hole, std::span<const Card> board, int opponents,
                              std::int64_t amountToCall, std::int64_t pot, PokerVariant variant) {
    SeededGenerator rng(coachSeed(hole, board));
    const int rivals = std::max(1, opponents);
    CoachAdvice advice;
    advice.equity = estimateEquity(hole, board, rivals, kCoachTrials, rng, variant);
    if (amountToCall >= 1) {
        const double call = static_cast<double>(amountToCall);
        advice.potOdds = call / (call + static_cast<double>(pot));
    }
    advice.reword(hole, board, amountToCall, rivals, variant);
    return advice;
}

void CoachAdvice::reword(std::span<const Card> hole, std::span<const Card> board, std::int64_t amountToCall,
                         int opponents, PokerVariant variant) {
    // A made hand is named from the flop on; Hold'em and Short Deck need five
    // to seven cards for that, Omaha falls back on its own.
    const std::size_t total = hole.size() + board.size();
    const bool made = !board.empty() && (variant == PokerVariant::omaha || (total >= 5 && total <= 7));
    handName = made ? HandValue::localizedDescription(variantEvaluate(hole, board, variant).score)
                    : preflopHandName(hole, variant == PokerVariant::omaha);
    suggestion = coachSuggestion(equity, potOdds, amountToCall, std::max(1, opponents));
}

CoachSpot CoachSpot::of(const HoldemHand& hand, int seat) {
    int opponents = 0;
    for (const Seat& s : hand.seats)
        if (s.id != seat && s.inHand && !s.folded) ++opponents;
    const auto options = hand.actionOptions();
    return CoachSpot{hand.board.size(), std::max(1, opponents), options ? options->callAmount : 0, hand.potTotal()};
}

namespace {

std::span<const Card> holeOf(const HoldemHand& hand, int seat) {
    const auto mine = std::find_if(hand.seats.begin(), hand.seats.end(), [seat](const Seat& s) { return s.id == seat; });
    return mine != hand.seats.end() ? std::span<const Card>(mine->hole) : std::span<const Card>();
}

}  // namespace

CoachAdvice CoachAdvice::forSeat(const HoldemHand& hand, int seat) {
    const CoachSpot spot = CoachSpot::of(hand, seat);
    return make(holeOf(hand, seat), hand.board, spot.opponents, spot.toCall, spot.pot, hand.variant);
}

void CoachAdvice::rewordForSeat(const HoldemHand& hand, int seat, const CoachSpot& spot) {
    reword(holeOf(hand, seat), hand.board, spot.toCall, spot.opponents, hand.variant);
}

std::string preflopHandName(std::span<const Card> hole, bool omaha) {
    if (omaha) return omahaPreflopName(hole);
    if (hole.size() != 2) return {};
    const Card& a = hole[0];
    const Card& b = hole[1];
    if (a.rank == b.rank) return fillIn(tr("Pocket %1"), {rankNamePlural(a.rank)});
    const Card& high = a.rank > b.rank ? a : b;
    const Card& low = a.rank > b.rank ? b : a;
    const std::string hi = rankName(high.rank);
    const std::string lo = rankName(low.rank);
    return a.suit == b.suit ? fillIn(tr("%1-%2 suited"), {hi, lo}) : fillIn(tr("%1-%2 offsuit"), {hi, lo});
}

std::string omahaPreflopName(std::span<const Card> hole) {
    if (hole.size() != 4) return {};
    std::array<std::int64_t, 4> ranks{};
    for (std::size_t i = 0; i < 4; ++i) ranks[i] = hole[i].rank;
    std::sort(ranks.begin(), ranks.end(), std::greater<>());
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i) text += '-';
        text += rankText(ranks[i]);
    }
    std::array<int, 4> perSuit{};
    for (const Card& c : hole) {
        const auto s = suitRaw(c.suit);
        if (s < perSuit.size()) ++perSuit[s];
    }
    const int pairs = static_cast<int>(std::count(perSuit.begin(), perSuit.end(), 2));
    if (std::any_of(perSuit.begin(), perSuit.end(), [](int n) { return n >= 3; }))
        return fillIn(tr("%1 three of a suit"), {text});
    if (pairs == 1) return fillIn(tr("%1 single-suited"), {text});
    if (pairs == 2) return fillIn(tr("%1 double-suited"), {text});
    return fillIn(tr("%1 rainbow"), {text});
}

void to_json(nlohmann::json& out, const CoachAdvice& advice) {
    out = nlohmann::json{{"handName", advice.handName},
                         {"equity", advice.equity},
                         {"potOdds", advice.potOdds},
                         {"suggestion", advice.suggestion}};
}

void from_json(const nlohmann::json& in, CoachAdvice& advice) {
    advice.handName = json::requireString(in, "handName");
    advice.equity = json::requireDouble(in, "equity");
    advice.potOdds = json::requireDouble(in, "potOdds");
    advice.suggestion = json::requireString(in, "suggestion");
}

}  // namespace zv
