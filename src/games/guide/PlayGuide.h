#pragma once
// What the person may play on this turn, worked out from the game's own list
// of legal plays; the guide holds no game rules of its own.
//
// - eligible: every card that takes part in some legal play, with the largest
//   number of copies one play uses; absent means any card of the hand may be
//   chosen.
// - forced: the cards every legal play contains, with the number of copies all
//   of them contain at least (only counts above 0).
// - mustPass: no play exists and the turn can only be a pass.
// - onlyPlay: exactly one play is possible, and it is the forced cards.
//
// Cards are keyed by rank and suit, so the two copies of a card in a two-deck
// game are one key with count 2.
//
// The climbing games (Big Two, Dou Dizhu) hand over their legal plays through
// forClimbingGame. Following a trick in Shengji goes through forShengji, which
// lists the follows of the led class and keeps those the Shengji follow rules
// accept.

#include "core/Card.h"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace zv {

using CardCounts = std::unordered_map<Card, std::int64_t>;

struct PlayGuide {
    std::optional<CardCounts> eligible;
    CardCounts forced;
    bool mustPass = false;
    bool onlyPlay = false;

    // No restriction, nothing forced, no pass, not a single play. Shared,
    // made once on first use.
    static const PlayGuide& unrestricted();

    // The guide for a turn whose legal plays are `plays` (each a list of
    // cards). `passIfNone` says whether the turn must be passed when there is
    // no play; a non-empty list never gives mustPass.
    static PlayGuide forClimbingGame(std::span<const std::vector<Card>> plays, bool passIfNone);

    // The most candidate follows forShengji looks at before it gives up.
    static constexpr std::int64_t kShengjiCandidateLimit = 6000;

    // The guide for following `lead` in Shengji with `hand`, at level rank
    // `level` (2 to 14) and trump suit `trump` (none without one). Nothing
    // when the person leads (empty lead), the lead mixes classes, no follow
    // is legal, or there are more than kShengjiCandidateLimit candidate card
    // sets; unrestricted when the hand holds none of the led class.
    static std::optional<PlayGuide> forShengji(std::span<const Card> lead, std::span<const Card> hand,
                                               std::int64_t level, std::optional<Suit> trump);

    // Every forced card repeated as often as its count, in no defined order.
    static std::vector<Card> forcedCards(const CardCounts& forced);

    // How many copies of each card the list holds.
    static CardCounts cardCounts(std::span<const Card> cards);

    // True when the card may take part in a play (any card when eligible is absent).
    bool allows(const Card& card) const;

    friend bool operator==(const PlayGuide&, const PlayGuide&) = default;
};

}  // namespace zv
