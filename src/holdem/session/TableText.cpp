/*
 * Builds the short localised lines for a poker table. Nearly all of them look up an English key
 * with tr and hand it to fillIn with the values in the order of %1, %2 and %3, so numbers are
 * turned into plain decimal text first. The hand name is the exception: it is worked out from the
 * cards and the variant.
 */
#include "holdem/session/TableText.h"

#include "holdem/Coach.h"
#include "holdem/HandValue.h"
#include "net/wire/TableState.h"
#include "platform/base/Text.h"

namespace zv::text {

std::string handHeader(std::int64_t hand, std::int64_t small, std::int64_t big) {
    // HandRecorder::startRecord looks up this same key for its deal caption, so a change of
    // wording here has to be made there too.
    return fillIn(tr("Hand %1 · blinds %2/%3"), {std::to_string(hand), std::to_string(small), std::to_string(big)});
}

std::string wins(std::string_view name, std::int64_t amount) {
    return fillIn(tr("%1 wins %2"), {name, std::to_string(amount)});
}

std::string winsWith(std::string_view name, std::int64_t amount, std::string_view hand) {
    return fillIn(tr("%1 wins %2 with %3"), {name, std::to_string(amount), hand});
}

std::string youWin(std::int64_t amount) { return fillIn(tr("You win %1"), {std::to_string(amount)}); }

std::string youWinWith(std::int64_t amount, std::string_view hand) {
    return fillIn(tr("You win %1 with %2"), {std::to_string(amount), hand});
}

std::string finishes(std::string_view name, std::int64_t place) {
    // The place goes in as the text ordinalPlace makes of it, not as a bare number.
    return fillIn(tr("%1 finishes %2"), {name, ordinalPlace(place)});
}

std::string leftForBot(std::string_view name) { return fillIn(tr("%1 left. A bot takes the seat."), {name}); }

std::string isBack(std::string_view name) { return fillIn(tr("%1 is back at the table."), {name}); }

std::string takesSeat(std::string_view newName, std::string_view oldName) {
    return fillIn(tr("%1 takes %2's seat."), {newName, oldName});
}

std::string buysBackIn(std::string_view name) { return fillIn(tr("%1 buys back in"), {name}); }

std::string youFolded() { return tr("You folded"); }

std::string handName(std::span<const Card> hole, std::span<const Card> board, PokerVariant variant) {
    // An empty board or one of two cards takes the pre-flop path below; three cards or more are
    // evaluated together with the hole cards.
    if (board.size() > 2) return HandValue::localizedDescription(variantEvaluate(hole, board, variant).score);
    return preflopHandName(hole, variant == PokerVariant::omaha);
}

std::string ranOutOfTime(std::string_view name) { return fillIn(tr("%1 ran out of time"), {name}); }

std::string savedSummary(std::string_view modeTitle, std::int64_t completedHands) {
    std::string summary(modeTitle);
    // The separator is joined on outside tr, so translators see only the "Hand %1" key.
    summary.append(" \u00B7 ");
    summary.append(fillIn(tr("Hand %1"), {std::to_string(completedHands)}));
    return summary;
}

}  // namespace zv::text
