#pragma once
// The last emote and the last dealer tip of a poker table, as every table
// state carries them. A viewer treats a record as new when its `seq` differs
// from the one it saw last.
//
// JSON: {"seq", "seat", "code"} and {"seq", "seat", "amount"}, all integers
// and all required; other keys are ignored.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace zv {

struct EmoteInfo {
    std::int64_t seq = 0;   // the table's emote counter, from 1
    std::int64_t seat = 0;  // the sender's seat in table numbering
    std::int64_t code = 0;  // an emote code, 0…13

    friend bool operator==(const EmoteInfo&, const EmoteInfo&) = default;
};

struct TipInfo {
    std::int64_t seq = 0;
    std::int64_t seat = 0;
    std::int64_t amount = 0;  // the big blind at the time of the tip

    friend bool operator==(const TipInfo&, const TipInfo&) = default;
};

void to_json(nlohmann::json& out, const EmoteInfo& info);
void from_json(const nlohmann::json& in, EmoteInfo& info);
void to_json(nlohmann::json& out, const TipInfo& info);
void from_json(const nlohmann::json& in, TipInfo& info);

}  // namespace zv
