#pragma once
// The rules context of one Shengji deal: the rank being played (`level`, 2 to
// 14) and the trump suit, if any. Everything here is a pure function of an
// SJRules value and its arguments; nothing fails loudly (answers are Booleans,
// numbers, lists or absent values).
//
// Cards. The deck holds 108 cards, every card of two 54-card packs, so two
// identical cards (same rank and suit) occur. Jokers carry clubs.
//
// Trump test. A card is trump when it is a joker (rank 15 or 16), of the level
// rank (any suit), or of the trump suit when there is one. Every other card is
// `plain` of its suit. So the level cards and the jokers are trump even in a
// deal without a trump suit.
//
// Order value: a card's rank within its class.
//   card                                   with trump suit   without
//   big joker                                    17              16
//   small joker                                  16              15
//   level card of the trump suit                 15              -
//   level card of any other suit                 14              14
//   other card, rank r below the level           r               r
//   other card, rank r above the level           r - 1           r - 1
// The plain ranks close up over the level rank and take 2 to 13.
//
// Suit order (display): without a trump suit spades, hearts, clubs, diamonds;
// with trump suit t, t first, then alternately a suit of the other colour and
// one of t's colour, each group taken in the order spades, hearts, clubs,
// diamonds:
//   clubs:    clubs, hearts, spades, diamonds
//   diamonds: diamonds, spades, hearts, clubs
//   hearts:   hearts, spades, diamonds, clubs
//   spades:   spades, hearts, clubs, diamonds
//
// Display order: trump cards first, then each suit in suit order; within a
// group the higher order value first; equal order values (level cards of
// different suits) by the suit order.
//
// Components. A set of cards of one class splits into pairs (two identical
// cards), tractors (pairs of consecutive order value, two or more) and
// singles. Pairs of equal order value never chain, so the level pairs of two
// non-trump suits stay apart.
//
// Following. A follower plays as many cards as the lead; with enough cards of
// the lead's class only that class, as many pairs as the lead holds (or all of
// its own), and the lead's tractors as far as its hand could answer them. With
// too few cards of the class it plays all of them and anything else.
//
// Trick winner. A play counts only when all its cards share one class. A
// plain play wins only in the winning suit with the lead's shape and a higher
// top; a trump play beats a plain lead when it has the lead's shape or its
// pairs and tractors can hold the lead's structure; among trump plays the
// strictly higher top wins (a trump follow to a trump lead needs the lead's
// exact shape). The earlier of two equal plays stays the winner.
//
// JSON:
//   SJRules  {"level": integer, "trump": suit number}; "trump" is left out
//            without a trump suit, and a missing "trump" (or null) reads as none.
//   SJClass  {"trump": {}} or {"plain": {"_0": suit number}}; anything but
//            exactly one case key fails with "Invalid number of keys found,
//            expected one." (keys naming no case are ignored).
//   Play     {"seat": integer, "cards": [card, …]}; both keys required.
// Decoding throws json::DecodeError; ranges (seats, ranks) are left to the
// deal's validator.

#include "core/Card.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zv::shengji {

// The follow class of a card: `plain` with its suit, or `trump`.
struct SJClass {
    enum class Kind : std::uint8_t { plain = 0, trump = 1 };

    Kind kind = Kind::trump;
    Suit suit = Suit::clubs;  // meaningful for `plain` only

    static constexpr SJClass plain(Suit suit) noexcept { return SJClass{Kind::plain, suit}; }
    static constexpr SJClass trump() noexcept { return SJClass{Kind::trump, Suit::clubs}; }

    constexpr bool isTrump() const noexcept { return kind == Kind::trump; }
    constexpr bool isPlain() const noexcept { return kind == Kind::plain; }
    // The suit of a plain class; nothing for trump.
    constexpr std::optional<Suit> plainSuit() const noexcept {
        return kind == Kind::plain ? std::optional<Suit>(suit) : std::nullopt;
    }

    // Both trump, or both plain of the same suit.
    friend constexpr bool operator==(const SJClass& a, const SJClass& b) noexcept {
        if (a.kind != b.kind) return false;
        return a.kind == Kind::trump || a.suit == b.suit;
    }
};

struct SJRules {
    std::int64_t level = 2;     // the rank played, 2 to 14 (ace 14)
    std::optional<Suit> trump;  // none in a deal without a trump suit

    friend bool operator==(const SJRules&, const SJRules&) = default;

    // One seat's play in a trick; the plays of a trick stand in playing order,
    // the first being the lead.
    struct Play {
        std::int64_t seat = 0;    // 0 to 3
        std::vector<Card> cards;  // in the order given

        friend bool operator==(const Play&, const Play&) = default;
    };

    // One component of a set of cards.
    struct Comp {
        enum class Kind : std::uint8_t { single = 0, pair = 1, tractor = 2 };

        Kind kind = Kind::single;
        // A single's card; a pair's two cards; a tractor's pairs from the
        // lowest to the highest, the two cards of each pair together.
        std::vector<Card> cards;
        std::int64_t top = 0;    // order value of the highest pair or of the single
        std::int64_t pairs = 0;  // 0 single, 1 pair, 2 or more tractor
        std::int64_t low = 0;    // order value of the lowest pair or of the single

        friend bool operator==(const Comp&, const Comp&) = default;
    };

    // --- Classes, order and display ---------------------------------------

    // The trump test of one card.
    bool isTrump(const Card& card) const noexcept;
    // The class of one card (the class of the one-card list).
    SJClass cardClass(const Card& card) const noexcept;
    // The class all the cards share; nothing for an empty list or mixed classes.
    std::optional<SJClass> classOf(std::span<const Card> cards) const noexcept;
    // The card's rank within its class (see the table above).
    std::int64_t orderValue(const Card& card) const noexcept;
    // The four suits in display order.
    std::array<Suit, 4> suitOrder() const noexcept;
    // Sorts the cards into display order, in place.
    void sortForDisplay(std::vector<Card>& cards) const;

    // --- Components and shapes --------------------------------------------
    // These do not look at classes: callers pass cards of one class.

    // Pairs and tractors first (lowest chain first), then the singles in
    // identity order (Card::id). Identical cards make one pair, and a single
    // beside it when there are three.
    std::vector<Comp> decompose(std::span<const Card> cards) const;
    // One code per component (tractor 100 + pairs, pair 2, single 1), largest
    // first. Equal signatures mean the same shape.
    std::vector<std::int64_t> signature(std::span<const Card> cards) const;
    // `top` of the largest component (most cards, then the higher top, then
    // the earlier); 0 without cards.
    std::int64_t strongestTop(std::span<const Card> cards) const;
    // `pairs` of every pair and tractor component, largest first.
    std::vector<std::int64_t> pairUnits(std::span<const Card> cards) const;
    // The sum of `pairs` over all components.
    std::int64_t pairCount(std::span<const Card> cards) const;
    // Whether the play's pairs and tractors can hold the lead's structure
    // (same card count, every lead tractor fits a play unit, and the rest
    // covers the lead's pairs).
    bool coversShape(std::span<const Card> lead, std::span<const Card> play) const;
    // The play's top in the part that answers the lead's largest component:
    // the highest top among the play's components with at least that many
    // pairs (0 when none); the play's strongestTop for an empty lead.
    std::int64_t matchingTop(std::span<const Card> play, std::span<const Card> lead) const;

    // --- Following and the trick ------------------------------------------

    // Whether `play` is a legal follow to `lead` for a follower whose whole
    // hand before playing is `hand`.
    bool isLegalFollow(std::span<const Card> lead, std::span<const Card> hand,
                       std::span<const Card> play) const;

    // What a follow must hold when the follower has more cards of the led
    // class than the lead: at least `pairs` pairs, and runs of pairs of the
    // `runs` lengths (largest first) that the hand could give for the lead's
    // tractors. The part of isLegalFollow that looks at the play's shape, for
    // callers that check many plays against one lead and hand.
    struct FollowDemand {
        std::int64_t pairs = 0;
        std::vector<std::int64_t> runs;

        // Whether a play with `pairCount` pairs and these pair units (its
        // pairUnits, largest first) meets the demand.
        bool metBy(std::int64_t pairCount, std::span<const std::int64_t> units) const;

        friend bool operator==(const FollowDemand&, const FollowDemand&) = default;
    };
    // The demand of `lead` on a follower whose cards of the led class are
    // `suited`.
    FollowDemand followDemand(std::span<const Card> lead, std::span<const Card> suited) const;
    // The seat of the play that wins the trick so far (0 without plays).
    std::int64_t trickWinner(std::span<const Play> plays) const;
};

// JSON (see above). from_json throws json::DecodeError.
void to_json(nlohmann::json& out, const SJClass& cls);
void from_json(const nlohmann::json& in, SJClass& cls);
void to_json(nlohmann::json& out, const SJRules& rules);
void from_json(const nlohmann::json& in, SJRules& rules);
void to_json(nlohmann::json& out, const SJRules::Play& play);
void from_json(const nlohmann::json& in, SJRules::Play& play);

}  // namespace zv::shengji

template <>
struct std::hash<zv::shengji::SJClass> {
    std::size_t operator()(const zv::shengji::SJClass& cls) const noexcept {
        return cls.isTrump() ? std::size_t{4} : std::size_t{zv::suitRaw(cls.suit)};
    }
};
