#pragma once
// Card tokens of the replay logs: "HQ" for the queen of hearts, "S10" for the
// ten of spades, "JK1" and "JK2" for the small and big joker; and the readers
// of the header fields that every game's replay log shares.

#include "core/Card.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

// The token of one card: suit letter (C D H S) then rank text (J Q K A or the
// decimal digits). Never fails; a rank outside 2…16 is written as digits and
// does not read back.
std::string cardToken(const Card& card);

// One token per card, in order.
std::vector<std::string> cardTokens(std::span<const Card> cards);

// Reads one token (capital letters only, rank 2…10 or J Q K A); nothing for
// anything else.
std::optional<Card> parseCardToken(std::string_view token);

// Reads every token, dropping unreadable ones.
std::vector<Card> parseCardTokens(std::span<const std::string> tokens);

// The shared header of a replay log, read tolerantly. Each throws
// json::DecodeError for a value of the wrong type.
//
// The log's "id" as upper-case UUID text; a fresh id when it is missing or
// null. Any other text is refused, as ids become file names.
std::string readReplayId(const nlohmann::json& log);
// "started" and "updated" as seconds since 2001, from whole-second ISO-8601
// UTC text: a missing or null "started" is the Unix epoch and a missing or
// null "updated" takes "started". Text in any other form is refused.
std::pair<double, double> readReplayDates(const nlohmann::json& log);

}  // namespace zv
