#pragma once
// Localised text for code that has no Qt in it (rules, records).
//
// Every user-visible text is looked up by its English text. The interface
// layer installs the lookup once at start-up; until then, and for a text
// without a translation, the English text itself is the result.
// Inserted values stand as %1, %2, … in the English text.
//
// The translation tables are checked against every text the program shows:
// a text written straight into a call of tr() (or of the interface layer's
// localized()) is found there; a text kept in a table of constants and
// looked up later is marked with englishText() where it is written.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zv {

using TextLookup = std::function<std::string(std::string_view english)>;
// Looks up a text with a count in it (see trPlural); empty when untranslated.
using PluralLookup = std::function<std::string(std::string_view other, std::string_view one, std::int64_t count)>;

// Installs the lookup (the interface layer does this); an empty one restores English.
void setTextLookup(TextLookup lookup);
// The lookup in force (empty when none is installed).
TextLookup textLookup();

// Installs the lookup of texts with a count (the interface layer does this).
void setPluralLookup(PluralLookup lookup);
PluralLookup pluralLookup();

// The localised form of an English text.
std::string tr(std::string_view english);

// The localised form of a text with a count in it: `other` is the English
// text for every count but one, `one` the English text for one. A table
// holds the forms its language needs under `other`, with `one` as the
// message's comment. "%n" stands for the count; a count written some other
// way (grouped, say) goes in as %1 … with fillIn afterwards.
//   trPlural("%n rounds", "1 round", rounds)
std::string trPlural(std::string_view other, std::string_view one, std::int64_t count);

// Marks a text in a table of constants as one to translate; it is passed
// through unchanged and looked up with tr() where it is shown.
constexpr const char* englishText(const char* english) noexcept { return english; }

// Replaces %1 … %9 in `pattern` with the given arguments, in one pass, so an
// argument that itself contains "%2" is not replaced again.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace zv
