/*
 * Holds the emote catalogue and converts emote and tip records to and from JSON. Codes below
 * kFirstPhrase index the pictures, the others the phrases, which are translated only when their
 * text is asked for. The record readers do not check the code's range; Emote::text answers a code
 * outside the catalogue with an empty string.
 */
#include "net/wire/Emotes.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

namespace zv {

namespace {

// UTF-8 of the eight pictures, codes 0 to 7.
constexpr std::string_view kPictures[] = {
    "\U0001F44D",  // thumbs up sign
    "\U0001F602",  // face with tears of joy
    "\U0001F62E",  // face with open mouth
    "\U0001F60E",  // smiling face with sunglasses
    "\U0001F62D",  // loudly crying face
    "\U0001F525",  // fire
    "\U0001F91D",  // handshake
    "\u23F0",      // alarm clock
};

// Entry i belongs to code 8 + i, so the order is part of the protocol and the six entries must
// match kCount - kFirstPhrase.
constexpr std::string_view kPhrases[] = {englishText("Nice hand!"), englishText("Good luck"),
                                         englishText("Well played"), englishText("Oops"),
                                         englishText("Hurry up!"),   englishText("Thanks!")};

}  // namespace

const std::vector<Emote>& Emote::all() {
    // Built once, on the first call; the returned reference stays valid until the program ends.
    static const std::vector<Emote> catalogue = [] {
        std::vector<Emote> list;
        for (std::int64_t code = 0; code < kCount; ++code) list.push_back(Emote{code, code >= kFirstPhrase});
        return list;
    }();
    return catalogue;
}

std::string_view Emote::phraseKey(std::int64_t code) noexcept {
    // The check keeps the index inside the array: code 13 reads entry 5, the last.
    if (code < kFirstPhrase || code >= kCount) return {};
    return kPhrases[code - kFirstPhrase];
}

std::string Emote::text(std::int64_t code) {
    // After this check the code is 0 to 13, so both lookups below stay in range.
    if (!isCatalogued(code)) return {};
    if (code < kFirstPhrase) return std::string(kPictures[code]);
    return tr(phraseKey(code));
}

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
