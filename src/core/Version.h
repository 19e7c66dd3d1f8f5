#pragma once
// The application version text written into every replay log ("1.2 (7)").

#include <optional>
#include <string>

namespace zv {

// "<short version> (<build>)", with "?" for a missing part.
std::string versionText(std::optional<std::string> shortVersion, std::optional<std::string> build);

// The version text of this build (from the values configured at build time).
std::string appVersionString();

}  // namespace zv
