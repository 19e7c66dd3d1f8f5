/*
 * Checks a log for its own id and turns header and encoded text into a stored replay, whatever the
 * game's log type.
 */
#include "records/ReplayLogStore.h"

#include "platform/base/Json.h"

namespace zv {

bool namesItsReplayId(const nlohmann::json& log) {
    // contains() must come before at(), which throws on a missing key.
    return log.is_object() && log.contains("id") && !log.at("id").is_null();
}

std::optional<StoredReplay> storedReplayFromText(CardGameKind kind, const ReplayLogHeader& header,
                                                 const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    auto document = json::parse(*text);
    if (!document) return std::nullopt;
    return StoredReplay{kind, header.id, header.updated, std::move(*document)};
}

}  // namespace zv
