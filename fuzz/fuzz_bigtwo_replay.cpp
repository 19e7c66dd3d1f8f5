// Feeds arbitrary bytes to the Big Two replay log reader, as a log file in
// the replay folder or an imported log would give them. Nothing may crash,
// hang or leak, and a log that reads must export and read back equal.

#include "FuzzChecks.h"

#include "games/bigtwo/BigTwoReplay.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zv::bigtwo::Replay;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<Replay> log = Replay::fromText(bytes);
    if (!log) return 0;
    log->hasPlays();
    log->finishedRoundCount();
    zv::fuzz::expectRoundTrip(
        *log, [](const Replay& value) { return value.exportJson(false); },
        [](const std::string& text) { return Replay::fromText(text); }, "a replay log changed through its JSON form");
    return 0;
}
