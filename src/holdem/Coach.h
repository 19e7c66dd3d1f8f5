#pragma once
// The odds coach: at each decision the human sees the name of the current
// hand, the estimated share of the pot it wins, the price of a call and one
// sentence of advice.
//
// Equity is a Monte Carlo estimate against random opponent hands with the
// rest of the board dealt at random. The coach seeds the estimate from the
// cards themselves, so the same cards in the same spot always give the same
// numbers; the computer players pass their table's generator instead.

#include "core/Card.h"
#include "core/SeededGenerator.h"
#include "holdem/PokerVariant.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zv {

class HoldemHand;

// Trials the coach runs for one advice (Omaha runs 30 % of what is asked).
inline constexpr int kCoachTrials = 1500;

struct CoachSpot;

struct CoachAdvice {
    std::string handName;    // localised
    double equity = 0;       // share of the pot won, 0…1
    double potOdds = 0;      // call / (call + pot), 0 with nothing to call
    std::string suggestion;  // localised

    friend bool operator==(const CoachAdvice&, const CoachAdvice&) = default;

    // The advice for these cards: opponents is raised to at least 1.
    static CoachAdvice make(std::span<const Card> hole, std::span<const Card> board, int opponents,
                            std::int64_t amountToCall, std::int64_t pot, PokerVariant variant);
    // The advice for one seat of a hand: its live opponents, the price of the
    // seat to act and the chips committed so far.
    static CoachAdvice forSeat(const HoldemHand& hand, int seat);
    // Words the hand's name and the suggestion again in the interface
    // language, from the figures already worked out for `spot`.
    void rewordForSeat(const HoldemHand& hand, int seat, const CoachSpot& spot);

private:
    void reword(std::span<const Card> hole, std::span<const Card> board, std::int64_t amountToCall, int opponents,
                PokerVariant variant);
};

// What a seat's advice depends on besides its own cards: the street (cards on
// the board), its live opponents, the price of a call and the pot. Advice
// made for a seat holds while its spot stays the same; a new street or a new
// price is a new decision and needs new advice.
struct CoachSpot {
    std::size_t boardCards = 0;
    int opponents = 1;         // at least 1
    std::int64_t toCall = 0;   // of the seat to act; 0 when no seat is to act
    std::int64_t pot = 0;      // the chips committed so far

    friend bool operator==(const CoachSpot&, const CoachSpot&) = default;

    static CoachSpot of(const HoldemHand& hand, int seat);
};

// JSON: {"equity", "handName", "potOdds", "suggestion"}, all four required.
void to_json(nlohmann::json& out, const CoachAdvice& advice);
void from_json(const nlohmann::json& in, CoachAdvice& advice);

// The share of the pot that `hole` wins on average against `opponents`
// random hands, the rest of the board dealt at random. Advances `rng`.
// 1.0 without opponents or when the hole cards do not fit the variant; 0.5
// when the deck cannot supply the cards the trials need.
double estimateEquity(std::span<const Card> hole, std::span<const Card> board, int opponents, int trials,
                      SeededGenerator& rng, PokerVariant variant);

// How many trials the estimate runs when asked for `trials` (at least one).
int equityTrialCount(int trials, PokerVariant variant);

// The coach's seed: h = 7, then h = h × 31 + (suit × 15 + rank) for each card
// of the hole cards and then the board, wrapping at 64 bits.
std::uint64_t coachSeed(std::span<const Card> hole, std::span<const Card> board);

// The localised sentence of advice for an equity and a price.
std::string coachSuggestion(double equity, double potOdds, std::int64_t amountToCall, int opponents);

// "Pocket Aces", "Ace-King suited", "Seven-Two offsuit" (localised); the Omaha
// form with the flag. Empty when the hand has the wrong number of cards.
std::string preflopHandName(std::span<const Card> hole, bool omaha);
// "A-K-Q-J double-suited", "A-A-K-10 rainbow", … (localised words, fixed ranks).
std::string omahaPreflopName(std::span<const Card> hole);

}  // namespace zv
