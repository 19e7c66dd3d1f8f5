#pragma once
// What a poker table animates, says and sounds, as the difference between two
// consecutive table states of one viewer: the effect events, and the pure
// rules that derive them and the dealer's words and face from them. The
// table effects model turns the events into timed effects; a hand recorder
// may derive the same events from the states it keeps.
//
// FXEvent::diff(previous, next) lists the events in a fixed order: jackpot;
// then (only when the previous state continues into the next one, see
// `continues`) newHand, action, myTurn, handWon, busted, emote, tip, and at
// a sit-and-go milestone and blindsUp, and last tournamentWon. A previous
// state that does not continue (none, no seats, or a hand number that went
// backwards or skipped a hand: a guest that reconnects, a resumed table, a
// rematch) counts as no previous state: then at most `newHand` follows, when
// the next state shows a hand at its very start, so nothing stale is replayed.
//
// Texts are English keys looked up with tr(); inserted values stand as %1.

#include "net/wire/TableState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv {

// Tournament moments announced by a banner.
enum class Milestone { bubble, inTheMoney, headsUp };

std::string_view rawValue(Milestone milestone) noexcept;  // "bubble", "inTheMoney", "headsUp"
std::optional<Milestone> milestoneFromRaw(std::string_view raw) noexcept;
std::string milestoneTitle(Milestone milestone);     // "BUBBLE", … (localised)
std::string milestoneSubtitle(Milestone milestone);  // one line under the title (localised)

// An action the viewer arms before the turn comes.
enum class PreAction { checkFold, callAny };

std::string_view rawValue(PreAction action) noexcept;  // "checkFold", "callAny"
std::optional<PreAction> preActionFromRaw(std::string_view raw) noexcept;
std::string preActionLabel(PreAction action);  // "Check / Fold", "Call any" (localised)

// The dealer character's face; `calm` is the resting one.
enum class DealerMood { calm, surprised, happy };

std::string_view rawValue(DealerMood mood) noexcept;  // "calm", "surprised", "happy"

struct FXEvent {
    struct Action {
        ActedInfo acted;
        friend bool operator==(const Action&, const Action&) = default;
    };
    struct HandWon {
        std::vector<std::int64_t> seats;  // the winners' ids, in seat order
        bool meWon = false;
        std::int64_t total = 0;  // everything won, saturated
        bool big = false;        // total ≥ 25 big blinds
        friend bool operator==(const HandWon&, const HandWon&) = default;
    };
    struct Emote {
        EmoteInfo info;
        friend bool operator==(const Emote&, const Emote&) = default;
    };
    struct Tip {
        TipInfo info;
        friend bool operator==(const Tip&, const Tip&) = default;
    };
    struct MilestoneReached {
        Milestone milestone = Milestone::bubble;
        friend bool operator==(const MilestoneReached&, const MilestoneReached&) = default;
    };
    struct BlindsUp {
        std::int64_t small = 0;
        std::int64_t big = 0;
        friend bool operator==(const BlindsUp&, const BlindsUp&) = default;
    };
    struct Jackpot {
        JackpotInfo info;
        friend bool operator==(const Jackpot&, const Jackpot&) = default;
    };
    struct NewHand {
        friend bool operator==(const NewHand&, const NewHand&) = default;
    };
    struct MyTurn {
        friend bool operator==(const MyTurn&, const MyTurn&) = default;
    };
    struct Busted {
        friend bool operator==(const Busted&, const Busted&) = default;
    };
    struct TournamentWon {
        friend bool operator==(const TournamentWon&, const TournamentWon&) = default;
    };

    using Value = std::variant<Action, HandWon, Emote, Tip, MilestoneReached, BlindsUp, Jackpot, NewHand, MyTurn,
                               Busted, TournamentWon>;
    Value value;

    template <class Case>
    bool is() const noexcept {
        return std::holds_alternative<Case>(value);
    }
    template <class Case>
    const Case* as() const noexcept {
        return std::get_if<Case>(&value);
    }
    // The case name: "action", "handWon", "emote", "tip", "milestone",
    // "blindsUp", "jackpot", "newHand", "myTurn", "busted", "tournamentWon".
    std::string_view name() const noexcept;

    friend bool operator==(const FXEvent&, const FXEvent&) = default;

    // Whether `next` carries on from `previous`: it has seats, and the hand
    // number is the same or the next one.
    static bool continues(const TableState* previous, const TableState& next);
    // The events from `previous` (none for a table's first state) to `next`.
    static std::vector<FXEvent> diff(const TableState* previous, const TableState& next);
};

// ---- The dealer's words and face ------------------------------------------------

// The dealer's line for an event of the state with that hand number (localised).
std::optional<std::string> dealerLineFor(const FXEvent& event, std::int64_t handNumber);
// Seconds before an event's line shows: 0.1 for a new hand, 0.6 for a win, else 0.15.
double dealerLineDelay(const FXEvent& event);
// The face an event brings; nothing leaves the face as it is.
std::optional<DealerMood> dealerMoodFor(const FXEvent& event);
// "Flop", "Turn", "River" for 3, 4 and 5 board cards shown (localised).
std::optional<std::string> streetName(std::int64_t shownCards);
// The dealer's thanks for a tip: "Thank you!" for the viewer's own, else
// "Thanks, %1!" with the tipper's first word cut to seven characters. The
// name is a player's own text: views show the line as plain text.
std::string thanksLine(std::string_view name, bool own);

}  // namespace zv
