#pragma once
// Localised text for code that has no Qt in it (rules, records).
//
// Every user-visible text is looked up by its English text. The interface
// layer installs the lookup once at start-up; until then, and for a text
// without a translation, the English text itself is the result.
// Inserted values stand as %1, %2, … in the English text.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zv {

using TextLookup = std::function<std::string(std::string_view english)>;

// Installs the lookup (the interface layer does this); an empty one restores English.
void setTextLookup(TextLookup lookup);
// The lookup in force (empty when none is installed).
TextLookup textLookup();

// The localised form of an English text.
std::string tr(std::string_view english);

// Replaces %1 … %9 in `pattern` with the given arguments, in one pass, so an
// argument that itself contains "%2" is not replaced again.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace zv
