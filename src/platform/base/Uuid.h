#pragma once
// Identifiers as text: UUIDs written in upper case (8-4-4-4-12 hex digits).
// Identifiers that become file names must pass isUuidText first.

#include "platform/base/Random.h"

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// A new random (version 4) UUID in upper case.
std::string newUuidText(const RandomSource& source = systemRandomSource());

// True when the text is exactly a UUID: 36 characters, hex digits of either
// case in groups of 8-4-4-4-12 separated by hyphens.
bool isUuidText(std::string_view text);

// The upper-case form of a UUID text; nothing for any other text.
std::optional<std::string> canonicalUuidText(std::string_view text);

}  // namespace zv
