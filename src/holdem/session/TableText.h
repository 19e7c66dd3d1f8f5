#pragma once
// The localised lines of a poker table: the log, the banner and the hand name.
// English texts are the keys; inserted values stand as %1, %2, %3.

#include "core/Card.h"
#include "holdem/PokerVariant.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zv::text {

std::string handHeader(std::int64_t hand, std::int64_t small, std::int64_t big);
std::string wins(std::string_view name, std::int64_t amount);
std::string winsWith(std::string_view name, std::int64_t amount, std::string_view hand);
std::string youWin(std::int64_t amount);
std::string youWinWith(std::int64_t amount, std::string_view hand);
std::string finishes(std::string_view name, std::int64_t place);
std::string leftForBot(std::string_view name);
std::string isBack(std::string_view name);
std::string takesSeat(std::string_view newName, std::string_view oldName);
std::string buysBackIn(std::string_view name);
std::string youFolded();
// The name of a player's hand: with three or more board cards the hand the
// cards make ("Two Pair, …"), before that the name of the hole cards.
std::string handName(std::span<const Card> hole, std::span<const Card> board, PokerVariant variant);
std::string ranOutOfTime(std::string_view name);
// The room's line for a saved table: "<mode title> · Hand <completed>".
std::string savedSummary(std::string_view modeTitle, std::int64_t completedHands);

}  // namespace zv::text
