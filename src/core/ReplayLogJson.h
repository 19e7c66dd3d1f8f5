#pragma once
// The JSON of the replay logs, as every game writes and reads it: the shared
// header ("version", "app", "id", "started", "updated", "names",
// "humanSeat"), the lists of events that drop what they cannot read, and the
// log's text. A game's log type L has the fields version, app, id, started,
// updated (seconds since 2001), names and humanSeat, and its own to_json and
// from_json (which throw json::DecodeError).
//
// Include it only in a log's coder: it needs the whole JSON library.

#include "core/ReplayNotation.h"
#include "platform/base/Dates.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace zv {

// Writes the header into `out`, an object: dates as whole-second ISO-8601 UTC text.
template <class L>
void writeReplayHeader(nlohmann::json& out, const L& log) {
    out["version"] = log.version;
    out["app"] = log.app;
    out["id"] = log.id;
    out["started"] = iso8601Text(log.started);
    out["updated"] = iso8601Text(log.updated);
    out["names"] = log.names;
    out["humanSeat"] = log.humanSeat;
}

// Reads the header tolerantly: a missing or null key takes its default
// (version 1, app "unknown", a fresh id, the dates of readReplayDates, the
// names and seat given here); a value of the wrong type throws.
template <class L>
void readReplayHeader(const nlohmann::json& in, L& log, std::vector<std::string> defaultNames,
                      std::int64_t defaultHumanSeat) {
    log.version = json::optionalInt64(in, "version").value_or(1);
    log.app = json::optionalString(in, "app").value_or("unknown");
    log.id = readReplayId(in);
    std::tie(log.started, log.updated) = readReplayDates(in);
    if (const auto* names = json::findKey(in, "names")) {
        log.names = json::readList<std::string>(*names, [](const nlohmann::json& n) { return json::asString(n); });
    } else {
        log.names = std::move(defaultNames);
    }
    log.humanSeat = json::optionalInt64(in, "humanSeat").value_or(defaultHumanSeat);
}

// The elements of an array that read as T, in order; an element whose reading
// throws json::DecodeError is left out. Throws when the value is not an array.
template <class T>
std::vector<T> readReadableElements(const nlohmann::json& value) {
    std::vector<T> out;
    for (const nlohmann::json& element : json::asArray(value)) {
        try {
            out.push_back(element.get<T>());
        } catch (const json::DecodeError&) {
            // Unreadable: dropped, the others stay.
        }
    }
    return out;
}

// The log's text, compact or indented with sorted keys; nothing when it
// cannot be encoded (a date that is not a finite number).
template <class L>
std::optional<std::string> replayLogText(const L& log, bool pretty) {
    if (!std::isfinite(log.started) || !std::isfinite(log.updated)) return std::nullopt;
    return json::dump(nlohmann::json(log), pretty);
}

// The log a document holds; nothing when it does not read.
template <class L>
std::optional<L> readReplayLog(const nlohmann::json& value) {
    try {
        return value.get<L>();
    } catch (const json::DecodeError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

template <class L>
std::optional<L> readReplayLogText(std::string_view text) {
    const auto parsed = json::parse(text);
    if (!parsed) return std::nullopt;
    return readReplayLog<L>(*parsed);
}

}  // namespace zv
