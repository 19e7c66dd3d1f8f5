/*
 * Runs the turn cycle of a hand: deal checks the deck and hands the first seat its cards, then
 * place, takeBack and throwAway move cards between the pending list, the rows and the discards of
 * the seat holding the turn. finishTurn closes a turn and calls advance, which picks the next
 * seat, deals to it from the end of the deck, or calls settle. These calls share the turn, round
 * and acted fields, and hasTurn guards each change a player makes. Once settle has filled the
 * result, hasTurn refuses further moves.
 */
#include "games/chinesepoker/PineappleGame.h"

#include <algorithm>
#include <tuple>

namespace zv {

namespace {

// Every card of the board, front to back.
void appendRows(const CP::Arrangement& rows, std::unordered_set<Card>& out) {
    for (const CP::Row row : CP::kAllRows) out.insert(rows.row(row).begin(), rows.row(row).end());
}

// Removes one match at most and keeps the order of the rest; on false the vector is untouched, so
// callers can use it as both the test and the change.
bool eraseFirst(std::vector<Card>& cards, const Card& card) {
    const auto it = std::find(cards.begin(), cards.end(), card);
    if (it == cards.end()) return false;
    cards.erase(it);
    return true;
}

}  // namespace

// Pending cards and discards compare as ordered lists: a card placed and then taken back moves to
// the end of pending, which can make a seat unequal to its earlier self.
bool operator==(const PineappleGame::Seat& a, const PineappleGame::Seat& b) noexcept {
    return a.rows == b.rows && a.pending == b.pending && a.discards == b.discards &&
           a.fantasyland == b.fantasyland && a.done == b.done;
}

std::size_t PineappleGame::cardsNeeded(std::int64_t players, const std::vector<bool>& fantasylandFlags) noexcept {
    if (players < 0) return 0;
    // That is 5 + 4 × 3 = 17 cards for a regular seat. Three seats with one in Fantasyland need 14
    // + 17 + 17 = 48.
    constexpr std::size_t regularCards = kFirstStreetCards + static_cast<std::size_t>(kLastRound) * kLaterStreetCards;
    std::size_t needed = 0;
    for (std::int64_t seat = 0; seat < players; ++seat) {
        const auto index = static_cast<std::size_t>(seat);
        const bool fantasyland = index < fantasylandFlags.size() && fantasylandFlags[index];
        needed += fantasyland ? kFantasylandCards : regularCards;
    }
    return needed;
}

std::optional<PineappleGame> PineappleGame::deal(std::int64_t players, std::int64_t button,
                                                 const std::vector<bool>& fantasylandFlags, Deck& deck) {
    if (players < 2 || players > 3) return std::nullopt;
    if (button < 0 || button >= players) return std::nullopt;
    if (deck.cards.size() < cardsNeeded(players, fantasylandFlags)) return std::nullopt;

    PineappleGame game;
    game.players = players;
    game.button = button;
    // The hand draws from its own copy, and the caller's deck is overwritten only after the first
    // turn has been dealt, so the refusals above leave it as it was.
    game.deck = deck;
    game.seats.resize(static_cast<std::size_t>(players));
    for (std::size_t index = 0; index < game.seats.size(); ++index) {
        Seat& seat = game.seats[index];
        seat.fantasyland = index < fantasylandFlags.size() && fantasylandFlags[index];
        if (!seat.fantasyland) continue;
        for (std::size_t k = 0; k < kFantasylandCards; ++k) {
            seat.pending.push_back(game.deck.cards.back());
            game.deck.cards.pop_back();
        }
        seat.discardsDue = 1;
    }
    // With start set, the seat argument is not read: advance looks for a Fantasyland seat first
    // and otherwise counts from the button.
    game.advance(0, true);
    deck = game.deck;
    return game;
}

bool PineappleGame::hasTurn(std::int64_t seat) const noexcept {
    return !result && turn && *turn == seat && seat >= 0 && seat < static_cast<std::int64_t>(seats.size());
}

bool PineappleGame::place(const Card& card, CP::Row row, std::int64_t seat) {
    if (!hasTurn(seat)) return false;
    Seat& s = seats[static_cast<std::size_t>(seat)];
    if (std::find(s.pending.begin(), s.pending.end(), card) == s.pending.end()) return false;
    if (!s.rows.hasRoom(row)) return false;
    // Keeps enough cards back for the discard. With three pending and one due, two placements pass
    // and the third is refused until throwAway brings the due count to zero.
    if (static_cast<std::int64_t>(s.pending.size()) <= s.discardsDue) return false;
    eraseFirst(s.pending, card);
    s.rows.row(row).push_back(card);
    s.placedThisTurn.push_back(Placement{card, row});
    return true;
}

bool PineappleGame::takeBack(const Card& card, std::int64_t seat) {
    if (!hasTurn(seat)) return false;
    Seat& s = seats[static_cast<std::size_t>(seat)];
    const auto it = std::find_if(s.placedThisTurn.begin(), s.placedThisTurn.end(),
                                 [&card](const Placement& placed) { return placed.card == card; });
    if (it == s.placedThisTurn.end()) return false;
    const CP::Row row = it->row;
    // The row holds the card: it was appended there when it was placed and
    // nothing else removes cards from a row.
    if (!eraseFirst(s.rows.row(row), card)) return false;
    // The iterator is still valid here because the erase above changed the row, not this list.
    s.placedThisTurn.erase(it);
    s.pending.push_back(card);
    return true;
}

bool PineappleGame::throwAway(const Card& card, std::int64_t seat) {
    if (!hasTurn(seat)) return false;
    Seat& s = seats[static_cast<std::size_t>(seat)];
    if (s.discardsDue <= 0) return false;
    if (!eraseFirst(s.pending, card)) return false;
    s.discards.push_back(card);
    s.discardsDue -= 1;
    return true;
}

bool PineappleGame::finishTurn() {
    if (!turn || !hasTurn(*turn)) return false;
    const std::int64_t seat = *turn;
    Seat& s = seats[static_cast<std::size_t>(seat)];
    // An empty pending list also proves that the discard was paid: place keeps at least
    // discardsDue cards pending, and throwAway lowers both counts together.
    if (!s.pending.empty()) return false;
    s.placedThisTurn.clear();
    // Regular seats get here after round 4 (5 + 4 × 2 = 13), Fantasyland seats after their single
    // turn (14 − 1 = 13).
    if (s.rows.cardCount() == 13) s.done = true;
    if (s.fantasyland) {
        // Starts the search afresh, so the remaining Fantasyland seats go first, and when none is
        // left the regular seats begin after the button.
        advance(0, true);
    } else {
        advance(seat, false);
    }
    return true;
}

// Chooses who acts next: an unfinished Fantasyland seat (on start only), else a regular seat that
// has not acted this round, else a regular seat in a new round. Settles when nobody qualifies.
void PineappleGame::advance(std::int64_t from, bool start) {
    const auto count = static_cast<std::int64_t>(seats.size());
    auto seatAt = [this](std::int64_t index) -> Seat& { return seats[static_cast<std::size_t>(index)]; };

    if (start) {
        for (std::int64_t index = 0; index < count; ++index) {
            if (seatAt(index).fantasyland && !seatAt(index).done) {
                // Returns without dealing or marking the seat as acted: its fourteen cards came
                // with the deal, and the round counter belongs to the regular seats.
                turn = index;
                return;
            }
        }
    }

    auto regularCandidates = [&](bool skipActed) {
        std::vector<bool> candidate(static_cast<std::size_t>(count), false);
        bool any = false;
        for (std::int64_t index = 0; index < count; ++index) {
            const Seat& seat = seatAt(index);
            if (seat.done || seat.fantasyland || (skipActed && acted.contains(index))) continue;
            candidate[static_cast<std::size_t>(index)] = true;
            any = true;
        }
        return std::pair{candidate, any};
    };

    auto [candidate, any] = regularCandidates(true);
    if (!any) {
        const bool allDone = std::all_of(seats.begin(), seats.end(), [](const Seat& seat) { return seat.done; });
        if (allDone) {
            settle();
            return;
        }
        // Everyone who can act has acted, so the round closes. Clearing acted makes the unfinished
        // regular seats candidates again.
        round += 1;
        acted.clear();
        if (round > kLastRound) {
            settle();
            return;
        }
        std::tie(candidate, any) = regularCandidates(false);
        if (!any) {
            settle();
            return;
        }
    }

    const std::int64_t origin = start ? button : from;
    std::optional<std::int64_t> next;
    // Walks clockwise from the seat after the origin; with three seats and the button at 2, step 1
    // gives (2 + 1) % 3 = 0. The last step reaches the origin itself, which lets a lone regular
    // seat take turn after turn.
    for (std::int64_t step = 1; step <= count && !next; ++step) {
        const std::int64_t index = ((origin + step) % count + count) % count;
        if (candidate[static_cast<std::size_t>(index)]) next = index;
    }
    if (!next) {
        for (std::int64_t index = 0; index < count && !next; ++index) {
            if (candidate[static_cast<std::size_t>(index)]) next = index;
        }
    }

    acted.insert(*next);
    turn = *next;
    Seat& seat = seatAt(*next);
    const std::size_t cards = round == 0 ? kFirstStreetCards : kLaterStreetCards;
    // The deal checked that the deck holds every card the hand draws.
    for (std::size_t k = 0; k < cards && !deck.cards.empty(); ++k) {
        seat.pending.push_back(deck.cards.back());
        deck.cards.pop_back();
    }
    seat.discardsDue = round == 0 ? 0 : 1;
}

void PineappleGame::settle() {
    // Without a turn, the moves and finishTurn are refused from here on.
    turn.reset();
    const std::size_t count = seats.size();
    duels.assign(count, std::vector<std::optional<OFC::Duel>>(count));
    std::vector<std::int64_t> nets(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < count; ++j) {
            if (i == j) continue;
            // Both orders of a pair are computed, so each seat can read its duels from its own row
            // of the table.
            duels[i][j] = OFC::duel(seats[i].rows, seats[j].rows);
            nets[i] += duels[i][j]->points;
        }
    }
    result = std::move(nets);
}

std::vector<bool> PineappleGame::nextFantasyland() const {
    std::vector<bool> flags;
    flags.reserve(seats.size());
    for (const Seat& seat : seats) {
        flags.push_back(seat.fantasyland ? OFC::staysInFantasyland(seat.rows)
                                         : OFC::qualifiesForFantasyland(seat.rows));
    }
    return flags;
}

std::unordered_set<Card> PineappleGame::seenCards(std::int64_t seat) const {
    std::unordered_set<Card> seen;
    if (seat < 0 || seat >= static_cast<std::int64_t>(seats.size())) return seen;
    // Only the rows are taken from the other seats; their pending cards and discards stay hidden
    // from this seat.
    for (const Seat& each : seats) appendRows(each.rows, seen);
    const Seat& own = seats[static_cast<std::size_t>(seat)];
    seen.insert(own.pending.begin(), own.pending.end());
    seen.insert(own.discards.begin(), own.discards.end());
    return seen;
}

}  // namespace zv
