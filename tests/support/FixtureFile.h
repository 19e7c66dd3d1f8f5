#pragma once
// The fixture files kept with the tests, read byte for byte. Plain C++, no Qt.

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace zv::testing {

// The whole file at `path` below the source tree (such as
// "tests/games/bigtwo/bigtwo-replay-fixture.json"), or nothing when it cannot be read.
inline std::optional<std::string> readFixture(std::string_view path) {
    std::ifstream file(std::string(ZVC_SOURCE_DIR) + "/" + std::string(path), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace zv::testing
