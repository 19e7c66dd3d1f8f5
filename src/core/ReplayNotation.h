#pragma once
// Card tokens of the replay logs: "HQ" for the queen of hearts, "S10" for the
// ten of spades, "JK1" and "JK2" for the small and big joker; and a suit on
// its own as the letter its tokens begin with.

#include "core/Card.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// The suit's letter: "C", "D", "H" or "S".
std::string_view suitLetter(Suit suit) noexcept;

// The suit whose letter is exactly the whole text (capital letters only);
// nothing for any other text.
std::optional<Suit> suitFromLetter(std::string_view text) noexcept;

}  // namespace zv
