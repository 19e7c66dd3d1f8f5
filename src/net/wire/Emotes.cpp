#include "net/wire/Emotes.h"

#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

namespace zv {

void to_json(nlohmann::json& out, const EmoteInfo& info) {
    out = nlohmann::json{{"seq", info.seq}, {"seat", info.seat}, {"code", info.code}};
}

void from_json(const nlohmann::json& in, EmoteInfo& info) {
    EmoteInfo read;
    read.seq = json::requireInt64(in, "seq");
    read.seat = json::requireInt64(in, "seat");
    read.code = json::requireInt64(in, "code");
    info = read;
}

void to_json(nlohmann::json& out, const TipInfo& info) {
    out = nlohmann::json{{"seq", info.seq}, {"seat", info.seat}, {"amount", info.amount}};
}

void from_json(const nlohmann::json& in, TipInfo& info) {
    TipInfo read;
    read.seq = json::requireInt64(in, "seq");
    read.seat = json::requireInt64(in, "seat");
    read.amount = json::requireInt64(in, "amount");
    info = read;
}

}  // namespace zv
