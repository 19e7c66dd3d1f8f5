/*
 * Turns a TableState into plain values for drawing, without changing the state or keeping anything
 * between calls. Cards first go through checkedBoard and checkedHole, which mark them off in one
 * seen-array, so a bad hand or board comes out empty before a face is copied. seatLook then lets
 * the phase and the viewer's own seat decide sizes, fading, badge and turn mark. centreLook cuts
 * the checked board to the number of cards on show and flags the ones that are picked out.
 */
#include "holdem/session/TableSceneViews.h"

#include "holdem/PokerVariant.h"
#include "holdem/session/TableSceneCards.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zv::scene {

namespace {

using Kind = PhaseInfo::Kind;

bool handOver(Kind k) { return k == Kind::handOver || k == Kind::gameOver; }
// The runout counts as neither betting nor over, so the all-in chip line and the fading of folded
// seats end as soon as it begins.
bool betting(Kind k) { return k == Kind::waiting || k == Kind::dealing || k == Kind::myTurn; }

// Marks `card` as seen; false when it is not of the deck or was seen before.
bool takeCard(const Card& card, const std::vector<Card>& deck, std::array<bool, 64>& seen) {
    if (!card.isPlayingCard() || !containsCard(deck, card)) return false;
    const auto id = static_cast<std::size_t>(card.id());
    // The id is compared with the array size before it is used as an index, so a card numbered
    // past 63 is refused instead of read out of bounds.
    if (id >= seen.size() || seen[id]) return false;
    seen[id] = true;
    return true;
}

SeatBadge actionBadge(const std::string& action) {
    if (action == "Fold") return SeatBadge::fold;
    // The amount follows in the same text, as in "All-in 500", so the prefix alone is compared.
    // "Call 40" and "Raise to 120" both fall through to the bet badge.
    if (action.rfind("All-in", 0) == 0) return SeatBadge::allIn;
    if (action == "Check") return SeatBadge::check;
    return SeatBadge::bet;
}

}  // namespace

std::vector<Card> checkedBoard(const TableState& state) {
    if (state.board.size() > 5) return {};
    const std::vector<Card>& deck = variantDeck(state.mode.variant());
    std::array<bool, 64> seen{};
    for (const Card& card : state.board)
        if (!takeCard(card, deck, seen)) return {};
    return state.board;
}

std::optional<std::vector<Card>> checkedHole(const TableState& state, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(state.seats.size())) return std::nullopt;
    const SeatInfo& seat = state.seats[static_cast<std::size_t>(index)];
    if (!seat.cards) return std::nullopt;
    const PokerVariant variant = state.mode.variant();
    if (static_cast<int>(seat.cards->size()) != holeCardCount(variant)) return std::nullopt;
    const std::vector<Card>& deck = variantDeck(variant);
    std::array<bool, 64> seen{};
    // The board's cards are marked first, so a hole card that also lies on the board fails below.
    // The results can be ignored because checkedBoard has already passed these cards; a rejected
    // board is empty and blocks nothing.
    for (const Card& card : checkedBoard(state)) takeCard(card, deck, seen);
    for (const Card& card : *seat.cards)
        if (!takeCard(card, deck, seen)) return std::nullopt;
    return seat.cards;
}

SeatLook seatLook(const TableState& state, std::int64_t index, std::int64_t turnLimit) {
    SeatLook look;
    if (index < 0 || index >= static_cast<std::int64_t>(state.seats.size())) return look;
    const SeatInfo& seat = state.seats[static_cast<std::size_t>(index)];
    const Kind phase = state.phase.kind;
    const bool omaha = state.mode.variant() == PokerVariant::omaha;

    look.isMe = state.mySeat && *state.mySeat == index;
    look.isTurn = (phase == Kind::waiting && state.phase.seat == index) || (phase == Kind::myTurn && look.isMe);
    look.out = seat.out;
    look.folded = seat.folded;
    look.isBot = seat.isBot;
    look.isWinner = seat.isWinner;
    look.localHuman = look.isMe && !seat.isBot;

    const std::optional<std::vector<Card>> hole = checkedHole(state, index);
    // A folded hand stays unrevealed even when its cards are in the state.
    look.revealed = handOver(phase) && hole && !seat.folded;
    look.showsAllIn = seat.allIn && seat.inHand && !seat.folded && betting(phase);
    look.height = look.isMe ? 0.62 : 0.66;
    look.cardWidth = look.isMe ? 0.76 : (look.revealed ? 0.56 : 0.44);
    look.reach = look.isMe ? 0.06 : (look.revealed ? 0.04 : 0.16);
    // Being out wins over having folded, so the two fades never combine.
    if (seat.out) look.opacity = 0.42;
    else if (seat.folded && betting(phase)) look.opacity = 0.55;

    // Other seats get an empty list until they are revealed, which leaves their cards neither
    // highlighted nor dimmed.
    const std::vector<Card> winning = look.revealed || look.isMe ? seatWinningCards(state, index) : std::vector<Card>{};
    if (look.isMe) {
        const std::size_t n = hole ? hole->size() : 0;
        look.fanScale = n < 3 ? 1.0 : 0.82;
        look.emptyHeight = 1.42;
        // Without a checked hand the viewer's seat keeps cardsShown false and shows the empty
        // space of 1.42 card widths.
        if (n >= 2) {
            look.cardsShown = true;
            look.faces = *hole;
            look.overlap = n == 2 ? 0.28 : 0.42;
            look.tilt = n == 2 ? 6 : 5;
            for (std::size_t i = 0; i < n; ++i) {
                const double centred = static_cast<double>(i) - (static_cast<double>(n) - 1) / 2.0;
                // Cards further from the middle sit lower: four cards are centred at -1.5, -0.5,
                // 0.5 and 1.5 and get 0.045, 0.015, 0.015 and 0.045. A pair instead raises its
                // second card by 0.02.
                look.offsets.push_back(n == 2 ? (i == 1 ? -0.02 : 0.0) : std::abs(centred) * 0.03);
                const bool picked = containsCard(winning, (*hole)[i]);
                look.highlighted.push_back(picked);
                // The viewer's own folded cards are dimmed as a whole; otherwise dimming needs at
                // least one winning card to contrast with.
                look.dimmed.push_back(seat.folded || (!winning.empty() && !picked));
            }
        }
        if (!state.myHandName.empty() && n >= 2) look.handName = state.myHandName;
    } else if (seat.hasCards && !seat.out && (hole || !seat.cards)) {
        // A seat whose cards arrived but failed the checks draws none.
        look.cardsShown = true;
        std::size_t n = 0;
        if (hole) {
            look.faces = *hole;
            n = hole->size();
        } else {
            // Reached when the state carries no cards for the seat, so the number of backs comes
            // from the variant.
            look.backs = omaha ? 4 : 2;
            n = static_cast<std::size_t>(look.backs);
        }
        look.overlap = n <= 2 ? (look.revealed ? 0.3 : 0.42) : (look.revealed ? 0.45 : 0.6);
        look.tilt = n <= 2 ? 7 : 5;
        for (std::size_t i = 0; i < n; ++i) {
            look.offsets.push_back(0);
            const bool picked = hole && containsCard(winning, (*hole)[i]);
            look.highlighted.push_back(picked);
            look.dimmed.push_back(look.revealed && !winning.empty() && !picked);
        }
    }

    if (seat.out) {
        look.chipLine = seat.place ? ChipLine::place : ChipLine::out;
        look.place = seat.place.value_or(0);
    } else if (look.showsAllIn) {
        look.chipLine = ChipLine::allIn;
    }

    if (seat.isWinner) {
        look.badge = SeatBadge::winner;
    } else if (seat.lastAction && !seat.out) {
        // Once betting has ended, "Fold" is the one action still worth a badge; calls and raises
        // disappear.
        const bool late = phase == Kind::handOver || phase == Kind::runout || phase == Kind::gameOver;
        if (!late || *seat.lastAction == "Fold") {
            look.badge = actionBadge(*seat.lastAction);
            look.lastAction = *seat.lastAction;
        }
    }

    look.turnTotal = state.turnTotal.value_or(turnLimit);
    if (look.isTurn) {
        // A ring needs both the seconds left and a total of at least 1 to show a share of; without
        // them the turn is marked by a glow.
        if (state.turnSecondsLeft && look.turnTotal >= 1) {
            look.turnMark = TurnMark::ring;
            look.secondsLeft = *state.turnSecondsLeft;
        } else {
            look.turnMark = TurnMark::glow;
        }
    } else if (seat.isWinner) {
        look.turnMark = TurnMark::winner;
    }
    look.dealerButton = state.button == index && !seat.out;
    return look;
}

CentreLook centreLook(const TableState& state, std::optional<std::int64_t> shownBoard) {
    CentreLook look;
    look.banner = state.banner;
    look.pot = state.pot;
    const std::vector<Card> board = checkedBoard(state);
    std::size_t visible = board.size();
    // A negative count shows no cards and one beyond the board shows the whole board: -1 gives 0,
    // and 5 on a three-card board gives 3.
    if (shownBoard) visible = std::min<std::size_t>(visible, static_cast<std::size_t>(std::max<std::int64_t>(*shownBoard, 0)));
    const std::vector<Card> picked = highlightCards(state);
    for (std::size_t i = 0; i < visible; ++i) {
        const bool in = containsCard(picked, board[i]);
        look.board.push_back(board[i]);
        look.highlighted.push_back(in);
        look.dimmed.push_back(!picked.empty() && !in);
    }
    return look;
}

}  // namespace zv::scene
