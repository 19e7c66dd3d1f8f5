#pragma once
// The JSON of the replay logs beyond their shared header (ReplayLogHeader):
// the log's keys, the lists of rounds and events that drop what they cannot
// read, and the log's text. A game's log type L is a ReplayLog of its round
// (core/ReplayLog.h) and has its own to_json and from_json (which throw
// json::DecodeError), for itself and for its round and event.
//
// Include it only in a log's coder: it needs the whole JSON library.

#include "core/ReplayLog.h"
#include "core/ReplayLogHeader.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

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

// How many events a log's rounds hold: the lengths of the "events" lists of
// the rounds that have one. Throws when `rounds` is not an array.
inline std::size_t countRoundEvents(const nlohmann::json& rounds) {
    std::size_t count = 0;
    for (const nlohmann::json& round : json::asArray(rounds)) {
        if (!round.is_object()) continue;
        const auto events = round.find("events");
        if (events != round.end() && events->is_array()) count += events->size();
    }
    return count;
}

// A log's rounds as every reader keeps them: each element of the array must
// read as R (json::DecodeError otherwise), and the newest kReplayMaxRounds
// are kept, oldest first. Rounds that hold more than kReplayMaxEvents events
// together make the log unreadable before any round is read.
template <class R>
std::vector<R> readKeptRounds(const nlohmann::json& rounds) {
    const nlohmann::json& list = json::asArray(rounds);
    if (countRoundEvents(list) > kReplayMaxEvents)
        throw json::DecodeError("The log holds more events than any table writes.");
    const std::size_t skip = list.size() > kReplayMaxRounds ? list.size() - kReplayMaxRounds : 0;
    std::vector<R> out;
    out.reserve(list.size() - skip);
    std::size_t index = 0;
    for (const nlohmann::json& element : list) {
        R round = element.template get<R>();
        if (index++ >= skip) out.push_back(std::move(round));
    }
    return out;
}

// The log's keys: the shared header's and "rounds", each round by its game's
// to_json. L is a ReplayLog (core/ReplayLog.h).
template <class L>
void writeReplayLog(nlohmann::json& out, const L& log) {
    out = nlohmann::json::object();
    writeReplayLogHeader(out, log);
    out["rounds"] = log.rounds;
}

// The log of the object `in`: the shared header with the game's defaults
// (readReplayLogHeader), and the rounds as every reader keeps them
// (readKeptRounds). Throws json::DecodeError.
template <class L>
L readReplayLogObject(const nlohmann::json& in, std::vector<std::string> defaultNames,
                      std::int64_t defaultHumanSeat = 0) {
    L log;
    static_cast<ReplayLogHeader&>(log) = readReplayLogHeader(in, std::move(defaultNames), defaultHumanSeat);
    if (const auto* rounds = json::findKey(in, "rounds")) {
        log.rounds = readKeptRounds<typename decltype(log.rounds)::value_type>(*rounds);
    }
    return log;
}

// A round's "events" as T, those that do not read left out (none without the
// key). Throws when the value is not an array.
template <class T>
std::vector<T> readRoundEvents(const nlohmann::json& round) {
    if (const auto* events = json::findKey(round, "events")) return readReadableElements<T>(*events);
    return {};
}

// The log's text, compact or indented with sorted keys; nothing when it
// cannot be encoded (a date that is not a finite number).
template <class L>
std::optional<std::string> replayLogText(const L& log, bool pretty) {
    if (!log.isEncodable()) return std::nullopt;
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

// The log a text holds; nothing when it is not JSON or does not read.
template <class L>
std::optional<L> readReplayLogText(std::string_view text) {
    const auto parsed = json::parse(text);
    if (!parsed) return std::nullopt;
    return readReplayLog<L>(*parsed);
}

template <class Log, class Round>
std::optional<std::string> ReplayLog<Log, Round>::exportJson(bool pretty) const {
    return replayLogText(static_cast<const Log&>(*this), pretty);
}

template <class Log, class Round>
std::optional<Log> ReplayLog<Log, Round>::fromJson(const nlohmann::json& value) {
    return readReplayLog<Log>(value);
}

template <class Log, class Round>
std::optional<Log> ReplayLog<Log, Round>::fromText(std::string_view text) {
    return readReplayLogText<Log>(text);
}

// A seat's play or pass as the shedding games write it: {"seat", "type":
// "play", "cards"} or {"seat", "type": "pass"}. E has makePlay(seat, cards)
// and makePass(seat).
inline void writePlayOrPass(nlohmann::json& out, std::int64_t seat, bool play, const std::vector<Card>& cards) {
    out = nlohmann::json::object();
    out["seat"] = seat;
    out["type"] = play ? "play" : "pass";
    if (play) out["cards"] = cardTokenList(cards);
}

// The play or pass of `seat` whose "type" is `type`; nothing for another
// type. Throws json::DecodeError for a play without its cards.
template <class E>
std::optional<E> readPlayOrPass(const nlohmann::json& in, std::int64_t seat, std::string_view type) {
    if (type == "play") return E::makePlay(seat, readCardTokenList(json::requireKey(in, "cards")));
    if (type == "pass") return E::makePass(seat);
    return std::nullopt;
}

}  // namespace zv
