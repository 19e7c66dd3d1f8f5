#pragma once
// The Shengji computer player: stateless functions over one deal state. They
// read the deal and never change it, draw their randomness from what the
// caller hands in, and are safe on background threads.
//
// Decisions and where they are made:
//   chooseDeclaration, chooseTrump   while dealing and declaring
//   chooseBury                       the banker's 8 buried cards
//   choosePlay                       a lead or a follow; below the hard level the
//                                    heuristics (lead, follow), at the hard level
//                                    a sampling search over candidate plays
//   fallbackPlay                     a legal play whatever the heuristics say
//
// Tuning knobs. Every tunable number is read by name through `weight`, with
// its default written at the place of use; the table behind it is made once
// and is empty, so every knob takes its default:
//   kPower 0.3, kTrump 100, kPoint 0, kAce 20, kShort 3, kPair 0   bury values
//   takeMin 10, ruffMin 5, helpMin 10, p1 0                        follow
//   trumpDraw 10, pairFirst 1, pairLow 14, leadShort 1             lead
//   searchZ 1.2                                                    search
// takeMin, ruffMin, helpMin, trumpDraw and pairLow are whole counts (the value
// truncated); p1, pairFirst and leadShort act only through being above 0.
//
// Randomness. The live choices (an easy follow's one draw, declaring, the
// search's sampled deals) draw from a RandomSource; everything that must
// repeat (candidate lists, the hard follow inside candidates, the fallback)
// uses SeededGenerators seeded from the position. The plain suits are always
// visited clubs, diamonds, hearts, spades.
//
// Search. At the hard level the candidates are played out on up to 60 deals
// sampled to agree with what the seat knows; the first six always run, later
// ones only before a 0.4 s time box closes. A candidate replaces candidate 0
// (the heuristic's own pick) only when the lower bound mean − 1.2 × SE of its
// paired gain is above 0 and above every other candidate's.

#include "core/Card.h"
#include "core/Difficulty.h"
#include "core/SeededGenerator.h"
#include "games/shengji/SJRules.h"
#include "games/shengji/ShengjiGame.h"
#include "platform/base/Random.h"
#include "platform/base/SteadyClock.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zv::shengji::ShengjiBot {

// --- Knobs and card values ---------------------------------------------------

// The table's value for the knob, or `fallback` when it holds none.
double weight(std::string_view name, double fallback);
// A whole-count knob: the value truncated toward zero; the default when the
// table's value is not finite or out of range.
std::int64_t weightCount(std::string_view name, double fallback);
// Whether a switch knob is on (above 0).
bool weightOn(std::string_view name, double fallback);

// The six weights of a bury value.
struct BuryWeights {
    double kPower = 0.3;
    double kTrump = 100;
    double kPoint = 0;
    double kAce = 20;
    double kShort = 3;
    double kPair = 0;

    // The six knobs read by name.
    static BuryWeights fromKnobs();

    friend bool operator==(const BuryWeights&, const BuryWeights&) = default;
};

// Non-trump cards per suit, indexed by suitRaw.
using PlainCounts = std::array<std::int64_t, 4>;
PlainCounts plainCounts(std::span<const Card> hand, const SJRules& rules);

// What keeping one card of the banker's hand is worth: order value × kPower;
// a trump adds its order value again and kTrump; a 5, 10 or K kPoint, an ace
// kAce (whatever its class); a plain card kShort × its suit's plain count; a
// card held in both copies kPair. The lowest are buried.
double keepValue(const Card& card, const SJRules& rules, const BuryWeights& weights, const PlainCounts& counts,
                 std::span<const Card> hand);

// Stable sort of card groups by size: shortest first, or longest first.
void sortCards(std::vector<std::vector<Card>>& groups, bool shortestFirst);

// --- Declaring and trump -----------------------------------------------------

// A declaration for `seat` now, or none. Never over the partner, nothing
// while dealing before 40 cards or within 13 cards of the standing
// declaration; then by chance, strongest kind first.
std::optional<ShengjiGame::Declaration> chooseDeclaration(const ShengjiGame& game, std::int64_t seat,
                                                          Difficulty difficulty, const RandomSource& random);
// The trump a banker names when nobody declared; none for no trump.
std::optional<Suit> chooseTrump(const ShengjiGame& game, std::int64_t seat);

// --- Searching ----------------------------------------------------------------

// How a search runs: its clock, a flag that stops it before its next attempt
// (a superseded decision), and how many threads share its attempts.
struct SearchOptions {
    SteadyNow now = systemSteadyNow();
    const std::atomic<bool>* stop = nullptr;
    int threads = 1;
};

inline constexpr int kSearchAttempts = 60;
inline constexpr int kAttemptsAlwaysRun = 6;
inline constexpr std::chrono::milliseconds kSearchBox{400};

// What a search did (for benchmarks and tests).
struct SearchReport {
    int attempts = 0;  // attempts started
    int usable = 0;    // samples that were evaluated
    std::int64_t rollouts = 0;
};

// A sampled deal, drawn with the given source; none when no deal agrees.
using Sampler = std::function<std::optional<ShengjiGame>(const RandomSource&)>;
// The value of candidate `index` on a sampled deal.
using Evaluator = std::function<double(const ShengjiGame&, std::size_t index)>;

// The index of the chosen candidate (0, the reference, unless another is
// better with confidence). `random` seeds each thread's own source.
std::size_t searchBest(std::size_t count, const Sampler& sampler, const Evaluator& evaluator,
                       const RandomSource& random, const SearchOptions& options = {},
                       SearchReport* report = nullptr);

// The lower bound of candidate i's mean gain over candidate 0 on paired
// scores; the chosen index. Scores are one list per candidate, all of equal
// length. Fewer than two samples choose 0.
std::size_t pickByLowerBound(std::span<const std::vector<double>> scores, double z);

// A copy of the deal in which the cards `seat` cannot see are dealt at random
// to the other hands (and the bottom, unless the seat is the banker), keeping
// every known void in all but the last of 12 attempts; none when the counts
// do not agree or every attempt fails.
std::optional<ShengjiGame> sampleDeal(std::int64_t seat, const ShengjiGame& game, const RandomSource& random);

// Candidate `index` played (or buried) on a copy of the sample, and the deal
// played out with the hard heuristics, valued for `team` (or the banker seat's).
double evaluatePlay(const ShengjiGame& sample, std::size_t index, std::span<const std::vector<Card>> candidates,
                    std::int64_t team);
double evaluateBury(const ShengjiGame& sample, std::size_t index, std::span<const std::vector<Card>> candidates,
                    std::int64_t seat);
// The deal played to its end with the hard heuristics; 0 after a refused play
// or 201 plays.
double rollout(const ShengjiGame& game, std::int64_t team);
// The end of a deal for `team`: −3 … 3 by the attackers' points, negated for
// the banker's team; 0 without a banker.
double outcomeScore(const ShengjiGame& game, std::int64_t team);

// The cards the seat on turn plays (a follow while a trick holds plays, else a
// lead). Hard: the search over the candidates when there are two or more.
std::vector<Card> choosePlay(const ShengjiGame& game, Difficulty difficulty, const RandomSource& random,
                             const SearchOptions& options = {}, SearchReport* report = nullptr);

// --- Burying ------------------------------------------------------------------

// The 8 cards of lowest keep value under the weights, lowest first.
std::vector<Card> buryByWeights(const ShengjiGame& game, std::int64_t seat, const BuryWeights& weights);
// One bottom per weight set (the default set first), without repeats.
std::vector<std::vector<Card>> buryCandidates(const ShengjiGame& game, std::int64_t seat);
// Appends the cards unless the list already holds the same cards.
void addBuryCandidate(std::vector<Card> cards, const SJRules& rules, std::vector<std::vector<Card>>& list);
// The bottom the banker `seat` buries: the default bottom, or at the hard
// level the search's choice among the candidates.
std::vector<Card> chooseBury(const ShengjiGame& game, std::int64_t seat, Difficulty difficulty,
                             const RandomSource& random, const SearchOptions& options = {},
                             SearchReport* report = nullptr);

// --- Shapes and cost orders ---------------------------------------------------

using CostOrder = std::int64_t (*)(const SJRules&, const Card&);

// Cheapest first: plain before trump, point cards (5, 10, K) last in each.
std::int64_t keepPointsCost(const SJRules& rules, const Card& card);
// 10s and Ks first, then 5s, then the rest; trumps after plain cards.
std::int64_t feedPointsCost(const SJRules& rules, const Card& card);
// Low cards first, point cards after them.
std::int64_t sparePointsCost(const SJRules& rules, const Card& card);
// The highest first.
std::int64_t highFirstCost(const SJRules& rules, const Card& card);
// The lowest first (the order value).
std::int64_t lowFirstCost(const SJRules& rules, const Card& card);

// Each distinct card held twice or more, once, in order of first occurrence.
std::vector<Card> pairedCards(std::span<const Card> cards);

// A play of the signature's shape from the pool: tractors from runs of pairs
// (longest, then lowest), pairs the cheapest left, singles from unpaired cards
// first; a missing tractor part becomes pairs and a missing pair two singles.
// Absent only when the pool is too small. No legality test.
std::optional<std::vector<Card>> buildShape(std::span<const std::int64_t> signature, std::span<const Card> pool,
                                            const SJRules& rules, CostOrder cost);

// --- Following ----------------------------------------------------------------

// What the follower on turn knows of the trick.
struct FollowContext {
    const ShengjiGame* g = nullptr;  // the deal (not owned; outlives the context)
    std::int64_t seat = 0;
    SJRules r;
    std::vector<Card> hand;
    std::vector<Card> lead;
    std::size_t n = 0;
    SJClass leadClass;
    std::vector<std::int64_t> sig;
    std::vector<Card> suited;
    std::int64_t winnerSeat = 0;
    bool partnerWinning = false;
    bool isLast = false;
    std::int64_t trickPoints = 0;

    // The context of the seat on turn; none without a trick in progress or
    // with a lead of mixed classes.
    static std::optional<FollowContext> init(const ShengjiGame& game);

    // n cards that do not try to win: keep the points back, or hand them over.
    std::vector<Card> discard(bool feedPoints) const;
    // The cheapest (or the strongest) legal follow that takes the trick over.
    std::optional<std::vector<Card>> followToWin(bool strongest) const;
    // Appends the play when it is n cards, a legal follow and not yet listed.
    void addCandidate(const std::optional<std::vector<Card>>& play, std::vector<std::vector<Card>>& list) const;
};

// No card unseen by the seat beats the cards, and no opponent is known void
// in their plain suit.
bool isSureWinner(std::span<const Card> cards, const ShengjiGame& game, std::int64_t seat);
// The opponents still to play in this trick cannot beat the cards, as far as
// the seat can tell.
bool isSafeFromLaterSeats(std::span<const Card> cards, const ShengjiGame& game, std::int64_t seat);
// A legal follow found by up to 400 seeded shuffles of the led class.
std::vector<Card> shuffledLegalFollow(const ShengjiGame& game, std::int64_t seat);

// The follow of the seat on turn (one draw at the easy level, and only when a
// winning follow exists). Empty without a trick in progress.
std::vector<Card> follow(const ShengjiGame& game, Difficulty difficulty, const RandomSource& random);
std::vector<Card> followSeeded(const ShengjiGame& game, Difficulty difficulty, SeededGenerator& generator);

// --- Leading ------------------------------------------------------------------

// One card of the list: the lowest order value, +200 for a card held twice,
// +400 for a point card; the first among equals.
std::vector<Card> cheapestSingle(std::span<const Card> cards, std::int64_t level, std::optional<Suit> trump);
// Every card has the class (true for none).
bool allInClass(std::span<const Card> cards, std::int64_t level, std::optional<Suit> trump, const SJClass& cls);
// The lead of the seat on turn: a fixed heuristic, no randomness. Empty for an
// empty hand.
std::vector<Card> lead(const ShengjiGame& game, Difficulty difficulty);

// --- Candidates and the fallback ------------------------------------------------

// Plays for the seat on turn following (at most 8) or leading (the heuristic's
// pick first), legal and without repeats.
std::vector<std::vector<Card>> followCandidates(const ShengjiGame& game);
std::vector<std::vector<Card>> leadCandidates(const ShengjiGame& game);
// Appends the cards when not empty, of one class and not yet listed.
void addLeadCandidate(const std::vector<Card>& cards, const SJRules& rules, std::vector<std::vector<Card>>& list);
// Whether the list holds the same cards (in any order).
bool holdsSameCards(std::span<const std::vector<Card>> list, std::span<const Card> cards, const SJRules& rules);

// A play the deal accepts for the seat on turn, whatever the heuristics say.
// Empty only when the seat holds no card or nothing is in play.
std::vector<Card> fallbackPlay(const ShengjiGame& game);
// The first combination (in position order) of `size` pool cards that the
// deal accepts, testing at most 20000.
std::optional<std::vector<Card>> firstLegalCombination(std::span<const Card> pool, std::size_t size,
                                                       const ShengjiGame& game, std::int64_t seat);

}  // namespace zv::shengji::ShengjiBot
