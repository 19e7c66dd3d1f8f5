#pragma once
// The last emote and the last dealer tip of a poker table, as every table
// state carries them. A viewer treats a record as new when its `seq` differs
// from the one it saw last.
//
// JSON: {"seq", "seat", "code"} and {"seq", "seat", "amount"}, all integers
// and all required; other keys are ignored.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The emote catalogue: codes 0 to 7 are pictures (one emoji each, never
// translated), 8 to 13 short phrases shown in the viewer's language.
struct Emote {
    std::int64_t code = 0;
    bool isPhrase = false;

    friend bool operator==(const Emote&, const Emote&) = default;

    static constexpr std::int64_t kCount = 14;
    static constexpr std::int64_t kFirstPhrase = 8;

    // The fourteen emotes in ascending code order.
    static const std::vector<Emote>& all();
    // The text shown for a code: the picture, or the localised phrase; empty
    // for a code outside the catalogue.
    static std::string text(std::int64_t code);
    // The English phrase behind a phrase code (the localisation key); empty otherwise.
    static std::string_view phraseKey(std::int64_t code) noexcept;
    static constexpr bool isCatalogued(std::int64_t code) noexcept { return code >= 0 && code < kCount; }
};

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
