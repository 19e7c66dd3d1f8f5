#pragma once
// What a table set-up or watch choice names: a Hold'em table (variant,
// sit-and-go or cash, the sit-and-go's structure, the seat count) or a card
// game of some kind (with the Shengji match length, which matters to Shengji
// only). A plain value; the set-up sheet returns one and the root view opens
// the table it names.

#include "core/CardGames.h"
#include "games/shengji/ShengjiGoal.h"
#include "holdem/GameMode.h"
#include "holdem/PokerVariant.h"

#include <variant>

namespace zv {

struct TableChoice {
    struct Poker {
        PokerVariant variant = PokerVariant::holdem;
        bool tournament = true;
        TournamentStructure structure = TournamentStructure::standard;
        int seats = 6;
        friend bool operator==(const Poker&, const Poker&) = default;
    };
    struct Cards {
        CardGameKind kind = CardGameKind::bigTwo;
        ShengjiGoal goal = ShengjiGoal::full;
        friend bool operator==(const Cards&, const Cards&) = default;
    };

    std::variant<Poker, Cards> value;

    static TableChoice poker(PokerVariant variant, bool tournament, TournamentStructure structure, int seats) {
        return TableChoice{Poker{variant, tournament, structure, seats}};
    }
    static TableChoice cards(CardGameKind kind, ShengjiGoal goal) { return TableChoice{Cards{kind, goal}}; }

    const Poker* asPoker() const noexcept { return std::get_if<Poker>(&value); }
    const Cards* asCards() const noexcept { return std::get_if<Cards>(&value); }

    // The Hold'em mode of a poker choice: a sit-and-go of that many players
    // with the structure, else a cash table.
    GameMode pokerMode() const {
        const Poker* p = asPoker();
        if (!p) return GameMode::cash(6);
        return p->tournament ? GameMode::sitAndGo(p->seats, p->structure, p->variant)
                             : GameMode::cash(p->seats, p->variant);
    }

    friend bool operator==(const TableChoice&, const TableChoice&) = default;
};

}  // namespace zv
