/*
 * Joins the two build values into one display text, with appVersionString turning empty values
 * into missing ones first.
 */
#include "core/Version.h"

#include "core/BuildInfo.h"

#include <string_view>

namespace zv {

namespace {

// versionText tests only for absence, so without this step an empty value would print as nothing
// instead of "?".
std::optional<std::string> present(std::string_view value) {
    if (value.empty()) return std::nullopt;
    return std::string(value);
}

}  // namespace

std::string versionText(std::optional<std::string> shortVersion, std::optional<std::string> build) {
    std::string out = shortVersion ? std::move(*shortVersion) : std::string("?");
    out += " (";
    out += build ? *build : std::string("?");
    out += ')';
    return out;
}

std::string appVersionString() {
    return versionText(present(buildinfo::kShortVersion), present(buildinfo::kBuildNumber));
}

}  // namespace zv
