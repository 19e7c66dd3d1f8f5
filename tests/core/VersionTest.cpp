/*
 * Checks that a version and build number are joined as "1.2 (7)", with a question mark for a part
 * that is absent.
 */
#include "core/Version.h"

#include "core/BuildInfo.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zv {
namespace {

TEST(VersionTest, VersionText) {
    EXPECT_EQ(versionText("1.2", "7"), "1.2 (7)");
    EXPECT_EQ(versionText("1.2", std::nullopt), "1.2 (?)");
    EXPECT_EQ(versionText(std::nullopt, "7"), "? (7)");
    EXPECT_EQ(versionText(std::nullopt, std::nullopt), "? (?)");
}

// An empty configured string counts as absent, so it shows as "?" and not as empty brackets.
std::optional<std::string> configured(std::string_view value) {
    if (value.empty()) return std::nullopt;
    return std::string(value);
}

TEST(VersionTest, AppVersionUsesTheConfiguredValues) {
    EXPECT_EQ(appVersionString(),
              versionText(configured(ZVC_TEST_SHORT_VERSION), configured(buildinfo::kBuildNumber)));
}

}  // namespace
}  // namespace zv
