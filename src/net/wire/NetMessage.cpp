/*
 * Turns a NetMessage into the JSON text of one packet and back. On the way out, to_json writes the
 * fields of the held variant case into a payload object and tags it with the case's name. On the
 * way in, decodeNetMessage limits size and nesting before the parser runs, and from_json picks the
 * case by the index of the name found. Both directions rely on kCaseNames following the order of
 * the variant. Readers report bad input by throwing, which the encode and decode functions turn
 * into an empty result. Base64 carries raw bytes, and the last functions build and translate
 * reason sentences.
 */
#include "net/wire/NetMessage.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <exception>
#include <type_traits>

namespace zv {

namespace {

using Json = nlohmann::json;
using json::DecodeError;

// A packet larger than this is refused before parsing; the largest real
// message (a table state with its log) is a few kilobytes.
constexpr std::size_t kMaxMessageBytes = std::size_t{1} << 20;
// Arrays and objects nested deeper than this are refused before parsing: the
// JSON parser recurses once per level, so a hostile peer could otherwise
// exhaust the stack. Real messages nest about eight levels.
constexpr int kMaxNesting = 64;

// The position of a case in the variant, so that the reader's switch follows
// the declaration order by construction.
template <class Case, class Variant>
struct CaseIndex;
template <class Case, class... Cases>
struct CaseIndex<Case, std::variant<Cases...>> {
    // Worked out at compile time: `same` is true at the place of Case, and the first such place is
    // the result. For net::Rejected in NetMessage::Value that is 2. A type that is not in the
    // variant gives the variant's size, which is no valid index.
    static constexpr std::size_t value = [] {
        constexpr std::array<bool, sizeof...(Cases)> same = {std::is_same_v<Case, Cases>...};
        for (std::size_t i = 0; i < same.size(); ++i)
            if (same[i]) return i;
        return same.size();
    }();
};
// Constexpr so that it can stand in a case label. Two labels with the same number do not compile,
// so from_json cannot handle one case twice.
template <class Case>
constexpr std::size_t caseIndex() {
    return CaseIndex<Case, NetMessage::Value>::value;
}

// Entry i is the wire name of alternative i of NetMessage::Value: caseName looks it up by
// value.index(), and from_json compares the index of the found name with caseIndex. Moving a case
// in only one of the two places would send and read messages under the wrong names.
const std::vector<std::string_view> kCaseNames = {
    "hello",      "lobby",     "rejected",   "started", "state",   "action",  "rebuy",
    "leave",      "timeBank",  "emote",      "tip",     "spectate", "hostClosed", "cardLobby",
    "cardState",  "cardAction", "askSeat",   "seatAsk", "seatReply", "seatDeclined", "version",
};

// Stops the build when a case is added or removed. It counts the variant's alternatives only, so
// the length and order of kCaseNames have to be matched by hand.
static_assert(std::variant_size_v<NetMessage::Value> == 21);

// True when no array or object in `text` opens deeper than kMaxNesting.
// Brackets inside strings do not count; the text need not be valid JSON
// (the parser decides that afterwards).
bool nestingWithinLimit(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            // Counted before the test, so the 64th open level passes and the 65th refuses the
            // text. Neighbours do not add up, because a closing bracket gives its level back:
            // [[1],[2]] reaches 2.
            if (++depth > kMaxNesting) return false;
            break;
        case ']':
        case '}':
            --depth;  // unbalanced text is left for the parser to refuse
            break;
        default:
            break;
        }
    }
    return true;
}

template <class Record>
Record readRecord(const Json& payload) {
    // Record needs a default constructor and a from_json that is found through its type. A payload
    // without "_0" throws before anything is decoded.
    Record record;
    from_json(json::requireKey(payload, "_0"), record);
    return record;
}

Bytes readBytes(const Json& payload) {
    auto bytes = base64Decode(json::requireString(payload, "_0"));
    // An empty result becomes an exception here, so that bad base64 leaves from_json the same way
    // as any other reader error.
    if (!bytes) throw DecodeError("The data is not valid base64.");
    return std::move(*bytes);
}

// A character's position is its 6-bit value: A is 0, a is 26, 0 is 52 and / is 63. The encoder
// indexes this string and the decoder's table is built from it, so the two agree.
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 marks a character outside the alphabet, since 0 is the value of A. The padding sign is not in
// the alphabet and gets -1 too. With 256 entries any unsigned char is a valid index.
constexpr std::array<int, 256> makeBase64Values() {
    std::array<int, 256> values{};
    for (int& v : values) v = -1;
    for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i)
        values[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<int>(i);
    return values;
}

constexpr std::array<int, 256> kBase64Values = makeBase64Values();

}  // namespace

std::string_view NetMessage::caseName() const noexcept { return kCaseNames[value.index()]; }

const std::vector<std::string_view>& netMessageCaseNames() { return kCaseNames; }

void to_json(nlohmann::json& out, const NetMessage& message) {
    // Starts as an object, not as null, so that a case without fields such as net::Leave still has
    // {} as its payload.
    Json payload = Json::object();
    std::visit(
        [&payload](const auto& c) {
            using Case = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<Case, net::Hello> || std::is_same_v<Case, net::Spectate> ||
                          std::is_same_v<Case, net::SeatAsk>) {
                // The keys written in these branches have to equal the ones from_json requires for
                // the same case. Named fields keep their name, and a single unnamed value goes
                // under "_0".
                payload["name"] = c.name;
            } else if constexpr (std::is_same_v<Case, net::Rejected> || std::is_same_v<Case, net::HostClosed> ||
                                 std::is_same_v<Case, net::SeatDeclined>) {
                payload["reason"] = c.reason;
            } else if constexpr (std::is_same_v<Case, net::AskSeat>) {
                payload["seat"] = c.seat;
                payload["name"] = c.name;
            } else if constexpr (std::is_same_v<Case, net::SeatReply>) {
                payload["accept"] = c.accept;
            } else if constexpr (std::is_same_v<Case, net::Emote>) {
                payload["_0"] = c.code;
            } else if constexpr (std::is_same_v<Case, net::Version>) {
                payload["_0"] = c.version;
            } else if constexpr (std::is_same_v<Case, net::Lobby> || std::is_same_v<Case, net::CardLobby>) {
                Json record;
                to_json(record, c.info);
                payload["_0"] = std::move(record);
            } else if constexpr (std::is_same_v<Case, net::State>) {
                Json record;
                to_json(record, c.state);
                payload["_0"] = std::move(record);
            } else if constexpr (std::is_same_v<Case, net::Action>) {
                Json record;
                to_json(record, c.action);
                payload["_0"] = std::move(record);
            } else if constexpr (std::is_same_v<Case, net::CardState> || std::is_same_v<Case, net::CardAction>) {
                // JSON text has to be valid UTF-8 and these bytes may be anything, so they travel
                // as base64.
                payload["_0"] = base64Encode(c.bytes);
            } else {
                // Only cases without fields get this far. A new case that has a field but no
                // branch above fails the build here instead of going out with an empty payload.
                static_assert(std::is_empty_v<Case>, "every case with a payload is written above");
            }
        },
        message.value);
    out = json::writeTagged(message.caseName(), std::move(payload));
}

void from_json(const nlohmann::json& in, NetMessage& message) {
    // Members that are not case names are ignored; the payload must be an object.
    const json::TaggedCase tagged = json::readTagged(in, kCaseNames, json::OtherKeys::ignore);
    const Json& p = *tagged.payload;
    // The new value is built completely before it is assigned, so a reader that throws leaves
    // `message` as it was. Cases without fields do not look into the payload.
    switch (tagged.index) {
    case caseIndex<net::Hello>(): message.value = net::Hello{json::requireString(p, "name")}; return;
    case caseIndex<net::Lobby>(): message.value = net::Lobby{readRecord<LobbyInfo>(p)}; return;
    case caseIndex<net::Rejected>(): message.value = net::Rejected{json::requireString(p, "reason")}; return;
    case caseIndex<net::Started>(): message.value = net::Started{}; return;
    case caseIndex<net::State>(): message.value = net::State{readRecord<TableState>(p)}; return;
    case caseIndex<net::Action>(): message.value = net::Action{readRecord<PokerAction>(p)}; return;
    case caseIndex<net::Rebuy>(): message.value = net::Rebuy{}; return;
    case caseIndex<net::Leave>(): message.value = net::Leave{}; return;
    case caseIndex<net::TimeBank>(): message.value = net::TimeBank{}; return;
    case caseIndex<net::Emote>(): message.value = net::Emote{json::requireInt64(p, "_0")}; return;
    case caseIndex<net::Tip>(): message.value = net::Tip{}; return;
    case caseIndex<net::Spectate>(): message.value = net::Spectate{json::requireString(p, "name")}; return;
    case caseIndex<net::HostClosed>(): message.value = net::HostClosed{json::requireString(p, "reason")}; return;
    case caseIndex<net::CardLobby>(): message.value = net::CardLobby{readRecord<CardLobbyInfo>(p)}; return;
    case caseIndex<net::CardState>(): message.value = net::CardState{readBytes(p)}; return;
    case caseIndex<net::CardAction>(): message.value = net::CardAction{readBytes(p)}; return;
    case caseIndex<net::AskSeat>():
        message.value = net::AskSeat{json::requireInt64(p, "seat"), json::requireString(p, "name")};
        return;
    case caseIndex<net::SeatAsk>(): message.value = net::SeatAsk{json::requireString(p, "name")}; return;
    case caseIndex<net::SeatReply>(): message.value = net::SeatReply{json::requireBool(p, "accept")}; return;
    case caseIndex<net::SeatDeclined>():
        message.value = net::SeatDeclined{json::requireString(p, "reason")};
        return;
    case caseIndex<net::Version>(): message.value = net::Version{json::requireInt64(p, "_0")}; return;
    default: throw DecodeError(std::string(json::kInvalidNumberOfKeys));
    }
}

std::optional<std::string> encodeNetMessage(const NetMessage& message) {
    try {
        Json value;
        to_json(value, message);
        // The default (strict) error handler throws on a text that is not
        // valid UTF-8; such a message cannot be sent.
        return value.dump();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<NetMessage> decodeNetMessage(std::string_view bytes) {
    // The size is tested first, so the nesting scan does not walk a text longer than the limit. A
    // packet of exactly kMaxMessageBytes still passes.
    if (bytes.size() > kMaxMessageBytes || !nestingWithinLimit(bytes)) return std::nullopt;
    try {
        // The parser refuses text that is not UTF-8 and trailing data.
        const std::optional<Json> value = json::parse(bytes);
        if (!value) return std::nullopt;
        NetMessage message;
        from_json(*value, message);
        return message;
    } catch (const std::exception&) {
        // DecodeError from the readers, and the JSON library's own errors.
        return std::nullopt;
    }
}

std::string base64Encode(std::string_view bytes) {
    std::string out;
    // Each started group of three bytes takes four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Three bytes are 24 bits, cut into four groups of six. "Man" is 0x4D 0x61 0x6E, which gives
    // the values 19, 22, 5 and 46, so "TWFu".
    for (; i + 3 <= bytes.size(); i += 3) {
        // Read as unsigned, because a plain char may be negative and would then give a negative
        // index into the alphabet.
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        const auto b2 = static_cast<unsigned char>(bytes[i + 2]);
        out += kBase64Alphabet[b0 >> 2];
        out += kBase64Alphabet[((b0 & 0x03) << 4) | (b1 >> 4)];
        out += kBase64Alphabet[((b1 & 0x0f) << 2) | (b2 >> 6)];
        out += kBase64Alphabet[b2 & 0x3f];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte fills one character and the top two bits of the next, whose other four bits stay
    // zero: "M" becomes "TQ==".
    if (rest == 1) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        out += kBase64Alphabet[b0 >> 2];
        out += kBase64Alphabet[(b0 & 0x03) << 4];
        out += "==";
    } else if (rest == 2) {
        // Two bytes fill two characters and the top four bits of a third, whose last two bits stay
        // zero: "Ma" becomes "TWE=".
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        out += kBase64Alphabet[b0 >> 2];
        out += kBase64Alphabet[((b0 & 0x03) << 4) | (b1 >> 4)];
        out += kBase64Alphabet[(b1 & 0x0f) << 2];
        out += '=';
    }
    return out;
}

// Strict: the length must be a multiple of four, padding only at the end
// (at most two), no whitespace or other characters, and the unused low bits
// of the last character before the padding must be zero. So every accepted
// text is exactly what base64Encode writes for its bytes.
std::optional<std::string> base64Decode(std::string_view text) {
    // An empty text passes this test and decodes to no bytes, which is a success and not a
    // failure.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // A text that is not empty has at least four characters by now, so the one before the last
    // exists. At most two signs count as padding: "====" keeps two of them as data, and the loop
    // refuses it.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t dataChars = text.size() - padding;

    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataChars; ++i) {
        const int v = kBase64Values[static_cast<unsigned char>(text[i])];
        if (v < 0) return std::nullopt;  // '=' inside the text lands here too
        // Only the lowest `bits` bits are still waiting; older ones move up and drop off the top
        // of the unsigned buffer. In "TQ==", T is 19 and Q is 16: of the 12 bits held, the upper
        // eight give 0x4D, "M", and the four left are zero. "TR==" would leave a 1 there and is
        // refused.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xff);
        }
    }
    // Leftover bits belong to no byte: 4 before "==", 2 before "=".
    if (bits > 0 && (buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}

// Stays in English because it is sent to the peer. localizedNetReason recognizes it by the text
// before and after the name, so the wording has to change in both functions together.
std::string noEmptySeatReason(std::string_view name) {
    std::string text = "The game has already started, and there is no empty seat for \"";
    text += name;
    text += "\".";
    return text;
}

std::string localizedNetReason(std::string_view english) {
    // Compared character for character with what the host sent. A sentence reworded in
    // NetMessage.h but not here no longer matches and is shown in English.
    static constexpr std::array<std::string_view, 11> kKnown = {
        englishText("The host removed you from the table."),
        englishText("The versions of Zanvik Cards differ. Update the app on every device to play together."),
        englishText("The table is full."),
        englishText("The host closed the table."),
        englishText("The game has already started."),
        englishText("The game has not started yet. Join as a player instead."),
        englishText("That seat is not available."),
        englishText("That player has another request to answer."),
        englishText("The player wants to keep the seat."),
        englishText("No answer. The seat stays as it is."),
        englishText("There is no computer player to take the seat from."),
    };
    for (const std::string_view known : kKnown)
        if (english == known) return tr(known);

    constexpr std::string_view kPrefix = "The game has already started, and there is no empty seat for \"";
    constexpr std::string_view kSuffix = "\".";
    // The name is whatever stands between the two fixed parts, so it may itself contain quotes.
    // The size has to be greater, not equal: this keeps the two parts from overlapping and leaves
    // a sentence with an empty name to be shown as sent.
    if (english.size() > kPrefix.size() + kSuffix.size() && english.substr(0, kPrefix.size()) == kPrefix &&
        english.substr(english.size() - kSuffix.size()) == kSuffix) {
        const std::string_view name =
            english.substr(kPrefix.size(), english.size() - kPrefix.size() - kSuffix.size());
        return fillIn(tr("The game has already started, and there is no empty seat for \"%1\"."), {name});
    }
    return std::string(english);
}

}  // namespace zv
