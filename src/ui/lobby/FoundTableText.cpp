/*
 * Turns a FoundTable into the words, icon and yes-or-no answers that the table lists show. An
 * empty game means poker, and that steers the label, the icon and the hall. The functions keep no
 * state and read only the table they are given, so calling them again after a language change is
 * enough to word a row anew.
 */
#include "ui/lobby/FoundTableText.h"

#include "platform/base/Text.h"

namespace zv {
namespace {

std::string shengjiGoalTitle(const std::string& goal) {
    if (goal == "quick") return tr("Quick match · to 6");
    if (goal == "full") return tr("Full match · to Ace");
    return {};
}

std::string tableLabel(const FoundTable& table) {
    if (table.game) {
        std::string label = title(*table.game);
        if (*table.game == CardGameKind::shengji) label += " · " + shengjiGoalTitle(table.goal);
        return label;
    }
    std::string label;
    if (!table.tournament) {
        label = tr("Cash table");
    } else if (table.inProgress || table.structure == TournamentStructure::standard) {
        // A running tournament gets this plain title whatever its structure; only a waiting one
        // with a non-standard structure is named by it.
        label = tr("Sit & Go");
    } else {
        label = fillIn(tr("%1 Sit & Go"), {structureName(table.structure)});
    }
    if (table.variant != PokerVariant::holdem) label = variantDisplayName(table.variant) + " " + label;
    return label;
}

}  // namespace

bool speaksOurVersion(const FoundTable& table) { return table.version == kNearbyProtocolVersion; }

std::string joinTitle(const FoundTable& table) {
    if (!table.inProgress) return tr("Join");
    // "Sit in" comes back even when no computer player holds a seat; offersSeat decides whether
    // there is a seat to take.
    return table.hasVacancy ? tr("Rejoin") : tr("Sit in");
}

std::string detailText(const FoundTable& table) {
    const std::string label = tableLabel(table);
    if (!table.inProgress) {
        // With 2 joined at 6 seats, a waiting cash table reads "Cash table · 2 of 6 seats · host
        // …"; the plural form follows the seats, not the players.
        return fillIn(trPlural("%1 · %2 of %n seats · host %3", "%1 · %2 of 1 seat · host %3", table.seats),
                      {label, std::to_string(table.joined), table.hostName});
    }
    // Tested before hasVacancy, so a table with both mentions just the computer players.
    if (table.botSeats >= 1) {
        return fillIn(trPlural("%1 · in progress · %n computer players could be replaced · host %2",
                               "%1 · in progress · 1 computer player could be replaced · host %2", table.botSeats),
                      {label, table.hostName});
    }
    if (table.hasVacancy) {
        return fillIn(tr("%1 · in progress · a seat is free for a player who left · host %2"),
                      {label, table.hostName});
    }
    return fillIn(tr("%1 · in progress · host %2"), {label, table.hostName});
}

bool offersSeat(const FoundTable& table) {
    return speaksOurVersion(table) && (!table.inProgress || table.botSeats > 0 || table.hasVacancy);
}

bool offersWatch(const FoundTable& table) { return speaksOurVersion(table) && table.inProgress; }

bool belongsToWesternHall(const FoundTable& table) {
    return !table.game || *table.game == CardGameKind::blackjack;
}

std::string tableSymbol(const FoundTable& table) {
    if (!table.game) return "person.3.fill";
    return std::string(cardGameSymbol(*table.game));
}

bool isSameTable(const FoundTable& lost, const FoundTable& candidate) {
    if (lost.game != candidate.game) return false;
    // Two empty ids are no match; such tables are compared by their names below.
    if (!lost.id.empty() && lost.id == candidate.id) return true;
    return lost.tableName == candidate.tableName && lost.hostName == candidate.hostName;
}

}  // namespace zv
