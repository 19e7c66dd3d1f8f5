#pragma once
// One deal of Shengji for four seats, as a plain value: the shuffled deck,
// dealing and declaring trump, burying the bottom, the tricks (with throws),
// the card points and the level changes.
//
// Seats are 0…3 in play order; team 0 is seats 0 and 2, team 1 seats 1 and 3
// (a seat's team is seat mod 2). The banker's team defends; the other team,
// the attackers, collects card points.
//
// Dealing. The 108 cards (two packs with their jokers) are split into the
// stock (deck positions 0…99) and the kitty (100…107). One dealing step gives
// stock card `dealt` to seat (dealStart + dealt) mod 4, so the first seat (the
// banker, or the fallback seat when there is none yet) gets the first card and
// every seat 25. The 100th card ends dealing and opens declaring.
//
// Declaring (while dealing and declaring). A level card is a card of the rank
// `level`. Kinds, weakest first: a single level card of a suit, a pair of
// identical level cards of a suit, both small jokers, both big jokers. With no
// standing declaration anything goes; a standing single is overturned by any
// pair (by the same seat only with the pair of its own suit) or a joker pair;
// a standing pair only by a joker pair; the small joker pair only by the big
// one; nothing overturns the big joker pair. The standing declaration names
// the trump suit (none after a joker declaration).
//
// Ending the declaring phase. With a declaration its suit is trump, the
// declarer becomes banker when there was none (an existing banker stays), and
// the banker takes the kitty (33 cards in hand). Without one the banker (or
// the fallback seat, who becomes banker) names trump or no trump first, then
// takes the kitty.
//
// Burying and play. The banker buries 8 cards and leads the first trick. A
// follower plays as many cards as the lead and follows the rules of SJRules
// (the lead's class, its pairs and tractors as far as the hand can). A seat
// that follows with anything but the led class is known to lack that class
// (`voids`). A lead of several components (a throw) stands only when no other
// seat holds, in the led class, a higher single, pair or long enough tractor
// against one of them; otherwise the weakest beatable component (lowest top,
// then fewer cards, then the earlier) is played in its place.
//
// Points. A 5 counts 5, a 10 and a King 10 (200 in the deck). The attackers
// keep the points of the tricks they win; when they win the last trick the
// bottom's points count 2 × the card count of the largest component of the
// winning play (×2 single, ×4 pair, ×8 and ×12 for tractors of two and three
// pairs). Levels by the attackers' points:
//   0 banker team +3 | 1–39 +2 | 40–79 +1 | 80–119 the bank passes, no level
//   120–159 attackers +1 | 160–199 +2 | 200 and more +3
// Levels stop at 14 (Ace); a banker team at the Ace that holds wins the
// match. The next banker is the banker's partner when the bank holds, else
// the seat after the banker.
//
// The value changes only through its operations, and an operation called in
// the wrong phase or with arguments out of range changes nothing. It draws no
// random numbers: the caller shuffles the deck.
//
// JSON keys are the field names; "bankerSeat", "declaration", "declaredAt",
// "trump", "outcome" and a declaration's or outcome's optional "suit" and
// "matchWinner" are left out when absent (absent or null reads as none); every
// other key is required and typed. "phase" is {"dealing":{}} … {"finished":{}}
// (keys naming no phase are ignored, anything but one phase key fails with
// "Invalid number of keys found, expected one."); a declaration's "kind" is
// 1…4. A game read from outside is then checked by validationError (see
// there) and refused when it fails.

#include "core/Card.h"
#include "games/shengji/SJRules.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace zv::shengji {

inline constexpr std::int64_t kSeats = 4;
inline constexpr std::size_t kDeckSize = 108;
inline constexpr std::size_t kStockSize = 100;
inline constexpr std::size_t kKittySize = 8;
inline constexpr std::size_t kHandSize = 25;
inline constexpr std::size_t kTricksPerDeal = 25;
inline constexpr std::int64_t kDeckPoints = 200;
inline constexpr std::int64_t kLowestLevel = 2;
inline constexpr std::int64_t kAceLevel = 14;
// What a hidden card travels as in a per-viewer copy.
inline constexpr Card kPlaceholder{2, Suit::clubs};

// The 108 cards in their fixed order: the standard 52, the small joker, the
// big joker, then the same 54 again.
std::vector<Card> shengjiDeck();

// 5 for a five, 10 for a ten or a King, 0 for anything else.
std::int64_t cardPoints(const Card& card) noexcept;
std::int64_t cardPoints(std::span<const Card> cards) noexcept;

// A set of follow classes (the four plain suits and trump), as a seat's known
// voids. A plain value of one byte.
class SJClassSet {
public:
    bool contains(const SJClass& cls) const noexcept { return (bits_ & bit(cls)) != 0; }
    void insert(const SJClass& cls) noexcept { bits_ = static_cast<std::uint8_t>(bits_ | bit(cls)); }
    bool empty() const noexcept { return bits_ == 0; }
    std::size_t size() const noexcept;
    // The classes held: the plain suits in suit order, then trump.
    std::vector<SJClass> classes() const;

    friend bool operator==(const SJClassSet&, const SJClassSet&) = default;

private:
    static std::uint8_t bit(const SJClass& cls) noexcept {
        return static_cast<std::uint8_t>(cls.isTrump() ? 1u << 4 : 1u << suitRaw(cls.suit));
    }
    std::uint8_t bits_ = 0;
};

// The answer of ShengjiGame::checkPlay, tried in this order.
enum class PlayCheck : std::uint8_t {
    notYourTurn = 0,   // not this seat's turn, or not in play
    notInHand = 1,     // a card is not in the hand (each needs its own copy)
    wrongCount = 2,    // a follow of another card count than the lead
    mixedLead = 3,     // a lead of cards of more than one class
    breaksFollow = 4,  // a follow that breaks the follow rules
    noCards = 5,       // nothing chosen
    acceptable = 6,
};

// What playing cards did.
struct ShengjiPlayResult {
    enum class Kind : std::uint8_t { accepted, refused, throwFailed };

    Kind kind = Kind::accepted;
    PlayCheck code = PlayCheck::acceptable;  // the refusal's reason (refused only)
    std::vector<Card> tried;   // throwFailed: the cards chosen
    std::vector<Card> forced;  // throwFailed: the component played instead

    static ShengjiPlayResult accept() { return {}; }
    static ShengjiPlayResult refuse(PlayCheck why) { return {Kind::refused, why, {}, {}}; }
    static ShengjiPlayResult failedThrow(std::vector<Card> tried, std::vector<Card> forced) {
        return {Kind::throwFailed, PlayCheck::acceptable, std::move(tried), std::move(forced)};
    }

    friend bool operator==(const ShengjiPlayResult&, const ShengjiPlayResult&) = default;
};

// The nested values of a deal, named ShengjiGame::DeclKind, ::Declaration,
// ::TrickRecord and ::Outcome. (They are defined out here so that their
// default member values are complete wherever the deal's own members use
// them.)

// Raw values are the stored form; a higher kind is a stronger declaration.
enum class ShengjiDeclKind : std::int64_t { single = 1, pair = 2, smallJokers = 3, bigJokers = 4 };

struct ShengjiDeclaration {
    std::int64_t seat = 0;
    ShengjiDeclKind kind = ShengjiDeclKind::single;
    std::optional<Suit> suit;  // present for single and pair only

    // The option's key among a seat's offered declarations: the kind's
    // digit, "-", then the suit symbol or "jokers" ("1-♥", "3-jokers").
    std::string optionKey() const;

    friend bool operator==(const ShengjiDeclaration&, const ShengjiDeclaration&) = default;
};

struct ShengjiTrickRecord {
    std::vector<SJRules::Play> plays;  // the four plays in play order
    std::int64_t winner = 0;
    std::int64_t points = 0;

    friend bool operator==(const ShengjiTrickRecord&, const ShengjiTrickRecord&) = default;
};

struct ShengjiOutcome {
    std::int64_t attackerPoints = 0;
    std::int64_t bonusPoints = 0;
    bool bankerHeld = false;
    std::int64_t winningTeam = 0;   // the side that moves up (the attackers with 80–119)
    std::int64_t levelsGained = 0;  // the table's value, even when capped
    std::int64_t nextBanker = 0;
    std::array<std::int64_t, 2> teamLevel{kLowestLevel, kLowestLevel};  // after the deal
    std::optional<std::int64_t> matchWinner;  // the banker team that held at the Ace

    // Nothing when an outcome read from outside is in range (no negative
    // points, teams 0 or 1, 0…3 levels gained, a seat for the next banker,
    // levels 2…14); otherwise the first fault found, in words. The check a
    // deal's validationError makes of its outcome.
    std::optional<std::string> validationError() const;

    friend bool operator==(const ShengjiOutcome&, const ShengjiOutcome&) = default;
};

struct ShengjiGame {
    enum class Phase : std::uint8_t { dealing, declaring, choosingTrump, kitty, playing, finished };

    using DeclKind = ShengjiDeclKind;
    using Declaration = ShengjiDeclaration;
    using TrickRecord = ShengjiTrickRecord;
    using Outcome = ShengjiOutcome;

    // What a game read from outside claims to be.
    enum class Completeness : std::uint8_t {
        whole,       // a whole deal (a save, a replay's state): every card accounted for
        viewerCopy,  // a per-viewer copy: hidden cards are placeholders, no stock
    };

    // --- Stored fields (in this order in the JSON form) -------------------
    std::array<std::int64_t, 2> teamLevel{kLowestLevel, kLowestLevel};  // at the start of the deal
    std::optional<std::int64_t> bankerSeat;
    std::int64_t fallbackSeat = 0;
    Phase phase = Phase::dealing;
    std::array<std::vector<Card>, 4> hands;  // by seat, in the order the cards arrived
    std::vector<Card> kitty;   // the 8 set-aside cards, kept after the banker took them
    std::vector<Card> bottom;  // the 8 buried cards, in the order given
    std::vector<Card> stock;   // the 100 cards to deal; `dealt` marks the progress
    std::int64_t dealt = 0;
    std::int64_t dealStart = 0;
    std::optional<Declaration> declaration;  // the standing one
    std::optional<std::int64_t> declaredAt;  // `dealt` when it was recorded
    std::optional<Suit> trump;
    std::int64_t turn = 0;
    std::vector<SJRules::Play> plays;  // the trick in progress, 0…3 plays
    std::vector<TrickRecord> tricks;
    std::int64_t attackerPoints = 0;  // bonus included
    std::int64_t bonusPoints = 0;
    std::optional<Outcome> outcome;  // present once finished
    std::array<SJClassSet, 4> voids;
    std::vector<Card> playedCards;  // in play order, the trick in progress included
    std::int64_t level = kLowestLevel;  // the rank played, fixed at creation

    // --- Creating and dealing ---------------------------------------------

    // A new deal from a shuffled deck holding every card of shengjiDeck twice
    // (108 cards), the two team levels (2…14), the banker if there is one and
    // the fallback seat. The first seat (banker, else fallback) receives the
    // first card and sets `level` by its team. Nothing when an argument is out
    // of range.
    static std::optional<ShengjiGame> init(std::span<const Card> deck, std::array<std::int64_t, 2> teamLevel,
                                           std::optional<std::int64_t> bankerSeat, std::int64_t fallbackSeat);

    // One dealing step (stock card `dealt` to its seat; the 100th opens
    // declaring). False, and nothing changes, outside dealing.
    bool dealNextCard();

    // The rules context of this deal.
    SJRules rules() const noexcept { return SJRules{level, trump}; }

    // The declarations `seat` may make now, suit by suit (a suit's single
    // before its pair), then the small and the big joker pair. Empty outside
    // dealing and declaring.
    std::vector<Declaration> legalDeclarations(std::int64_t seat) const;
    // Records the declaration when it is one of legalDeclarations(its seat):
    // it becomes the standing one, `declaredAt` = `dealt`, `trump` its suit.
    bool declare(const Declaration& made);
    // Ends declaring (see the top of this file). False outside declaring.
    bool finishDeclaring();
    // The banker names trump (or none) after a declaring phase without
    // declarations and takes the kitty. False outside choosingTrump.
    bool chooseTrump(std::optional<Suit> suit);

    // --- Burying and play -------------------------------------------------

    // The banker buries 8 cards from the hand (each given card takes its own
    // copy) and leads. False, and nothing changes, outside the kitty phase,
    // for another count or a card not in hand.
    bool bury(std::span<const Card> cards);
    // Whether `seat` may play the cards now. Read-only.
    PlayCheck checkPlay(std::span<const Card> cards, std::int64_t seat) const;
    // The components of a lead by `seat` that another seat could beat in the
    // led class, in component order; empty for a lead of one component.
    std::vector<SJRules::Comp> checkThrow(std::span<const Card> cards, std::int64_t seat) const;
    // Plays the cards for the seat in `turn`: refused (nothing changes),
    // accepted, or a failed throw whose forced component was played.
    ShengjiPlayResult play(std::span<const Card> cards);

    // --- What the computer player reasons with ----------------------------

    // Copies of each card that `seat` has not seen: 2 of each, less its own
    // hand, the cards played, and the bottom for the banker. Only positive counts.
    std::unordered_map<Card, std::int64_t> unseenCardCounts(std::int64_t seat) const;
    // How many of `seats` are known to lack the card's class under `rules`.
    std::int64_t countVoidSeats(const Card& card, std::span<const std::int64_t> seats, const SJRules& rules) const;

    // --- Per-viewer copy --------------------------------------------------

    // What `viewer` may see, turned so that the viewer is seat 0 and its team
    // team 0: other hands (all with `hideAll`) become placeholders, the kitty
    // unless the viewer is the banker burying, the bottom unless the viewer is
    // the banker or the deal is over; no stock. Every hand shows once the
    // leader of the last trick has played. A viewer outside 0…3 gets the
    // spectators' copy.
    ShengjiGame redacted(std::int64_t viewer, bool hideAll) const;
    // The plays with seats relative to `viewer`.
    static std::vector<SJRules::Play> rotatePlays(std::span<const SJRules::Play> plays, std::int64_t viewer,
                                                  std::int64_t seatCount = kSeats);

    // --- Outside data -----------------------------------------------------

    // The one check of a game read from a peer, a save or a replay. Nothing
    // when the game keeps the shape every operation relies on: levels 2…14,
    // seats 0…3 everywhere (banker, fallback, deal start, turn, plays, trick
    // winners, next banker, declaration), `dealt` 0…100 and the phase's
    // dealing state, at most 3 plays in progress and 25 tricks of 4 plays,
    // deck cards only (ranks 2…14, jokers carrying clubs), a declaration's
    // suit exactly for single and pair, a banker from choosingTrump on, an
    // outcome exactly when finished, no negative points, lists no longer than
    // a deal makes them, the plays of a trick from consecutive seats and the
    // next of them on turn (the banker with the kitty and for the first lead,
    // a trick's winner for the next). (Four hands and voids and two team
    // levels are held by the types and checked when decoding.) A whole deal
    // must also hold every card twice in stock and kitty; the hands, bottom
    // and played cards must be exactly the dealt cards (with the kitty once
    // taken), the played ones in trick order; until play each hand is what
    // was dealt to its seat, in play 25 cards less what the seat has played.
    // Otherwise the first fault found, in words.
    std::optional<std::string> validationError(Completeness completeness) const;
    bool isValid(Completeness completeness) const { return !validationError(completeness); }

    // Decodes strictly and checks the result; nothing when either fails.
    static std::optional<ShengjiGame> fromJson(const nlohmann::json& value, Completeness completeness);

private:
    void takeKitty();
    void finishTrick();
    void finishDeal();
};

void to_json(nlohmann::json& out, ShengjiGame::Phase phase);
void from_json(const nlohmann::json& in, ShengjiGame::Phase& phase);
void to_json(nlohmann::json& out, ShengjiGame::DeclKind kind);
void from_json(const nlohmann::json& in, ShengjiGame::DeclKind& kind);
void to_json(nlohmann::json& out, const ShengjiGame::Declaration& declaration);
void from_json(const nlohmann::json& in, ShengjiGame::Declaration& declaration);
void to_json(nlohmann::json& out, const ShengjiGame::TrickRecord& record);
void from_json(const nlohmann::json& in, ShengjiGame::TrickRecord& record);
void to_json(nlohmann::json& out, const ShengjiGame::Outcome& outcome);
void from_json(const nlohmann::json& in, ShengjiGame::Outcome& outcome);
void to_json(nlohmann::json& out, const ShengjiGame& game);
// Strict decoding, then the viewer-copy check (every game read is at least
// that); throws json::DecodeError. A reader of whole deals checks them with
// fromJson(…, Completeness::whole) instead.
void from_json(const nlohmann::json& in, ShengjiGame& game);

}  // namespace zv::shengji
