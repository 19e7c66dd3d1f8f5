/*
 * Prepares the text a host announces, reads back what other hosts announce, and settles the name
 * and key this device goes by. Both directions use string maps: advertisedInfo cuts the values to
 * fit their records, and foundTable turns a received map into typed fields with defaults. All
 * shortening goes through characterPrefixes, so a cut does not split a user-perceived character.
 * localPeer keeps its state in the preferences, writing a suffix or key only when no usable one is
 * stored.
 */
#include "net/NearbyInfo.h"

#include "platform/Preferences.h"
#include "platform/base/Uuid.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <vector>

#include <unistd.h>

namespace zv {

namespace {

constexpr std::string_view kComputerFallback = "Linux";
const QString kPeerNameKey = QStringLiteral("zvc.peerName");
const QString kPeerSuffixKey = QStringLiteral("zvc.peerSuffix");
const QString kPeerKeyKey = QStringLiteral("zvc.peerKey");

// The UTF-8 offsets after each user-perceived character of the text.
// Malformed UTF-8 is read as U+FFFD, so the cut text is always well formed.
std::vector<std::string> characterPrefixes(std::string_view text, std::size_t maxCount) {
    // ICU works in UTF-16 units, so the boundaries collected below are offsets into this string,
    // not into the UTF-8 text. Each prefix is converted back before its bytes are counted.
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    std::vector<std::int32_t> ends;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_SUCCESS(status) && characters) {
        characters->setText(unicode);
        for (std::int32_t next = characters->next(); next != icu::BreakIterator::DONE && ends.size() < maxCount;
             next = characters->next())
            ends.push_back(next);
    } else {
        // Without a break iterator the text is cut between code points instead: surrogate pairs
        // stay whole, but a letter and its combining mark may be parted.
        for (std::int32_t i = 0; i < unicode.length() && ends.size() < maxCount;) {
            i = unicode.moveIndex32(i, 1);
            ends.push_back(i);
        }
    }
    std::vector<std::string> prefixes;
    prefixes.reserve(ends.size());
    // Every prefix is built from the start of the text, so the cost grows with the square of the
    // count; callers pass small limits.
    for (const std::int32_t end : ends) {
        std::string out;
        unicode.tempSubString(0, end).toUTF8String(out);
        prefixes.push_back(std::move(out));
    }
    return prefixes;
}

}  // namespace

std::string firstCharacters(std::string_view text, std::size_t count) {
    if (count == 0) return {};
    const auto prefixes = characterPrefixes(text, count);
    return prefixes.empty() ? std::string() : prefixes.back();
}

std::string cutToBytes(std::string_view text, std::size_t bytes) {
    // Every character takes at least one byte: no more than `bytes` of them fit.
    const auto prefixes = characterPrefixes(text, bytes);
    std::string best;
    // Prefixes only grow, so the first one that is too long ends the search. For "né" and 2 bytes
    // the prefixes take 1 and 3 bytes, and the result is "n".
    for (const auto& prefix : prefixes) {
        if (prefix.size() > bytes) break;
        best = prefix;
    }
    return best;
}

DiscoveryInfo advertisedInfo(const DiscoveryInfo& info) {
    DiscoveryInfo out = info;
    // Overwrites whatever version the caller put in the map.
    out["ver"] = "2";
    if (const auto table = out.find("table"); table != out.end())
        table->second = firstCharacters(table->second, kMaxAdvertisedTableCharacters);
    if (const auto host = out.find("host"); host != out.end())
        host->second = firstCharacters(host->second, kMaxAdvertisedHostCharacters);
    for (auto it = out.begin(); it != out.end();) {
        // A key that cannot fit a TXT string at all is left out.
        if (it->first.empty() || it->first.size() + 1 > kMaxTxtStringBytes) {
            it = out.erase(it);
            continue;
        }
        // The key and the "=" share the string's 255 bytes: "table" leaves 255 - 5 - 1 = 249 for
        // its value. The test above keeps this subtraction from going below zero.
        it->second = cutToBytes(it->second, kMaxTxtStringBytes - it->first.size() - 1);
        ++it;
    }
    return out;
}

std::optional<std::int64_t> discoveryInteger(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Read with the sign so that the most negative value fits.
    std::string whole = negative ? "-" : "";
    // A leading "+" is left out because from_chars does not accept one: "+12" is read as "12",
    // while "-12" keeps its sign. Digits beyond 64 bits make from_chars report an error, and the
    // result is then empty.
    whole += digits;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    if (error != std::errc() || end != whole.data() + whole.size()) return std::nullopt;
    return value;
}

FoundTable foundTable(const std::string& displayName, const DiscoveryInfo& info) {
    const auto field = [&info](const char* key) -> std::optional<std::string> {
        const auto found = info.find(key);
        if (found == info.end()) return std::nullopt;
        return found->second;
    };
    // A missing number and an unreadable one both become 0, so a caller cannot tell them apart.
    const auto integer = [&field](const char* key) -> std::int64_t {
        const auto value = field(key);
        return value ? discoveryInteger(*value).value_or(0) : 0;
    };
    FoundTable table;
    table.id = displayName;
    table.tableName = field("table").value_or(displayName);
    table.hostName = field("host").value_or(displayName);
    const auto mode = field("mode");
    // A host that announces no mode counts as a tournament; any mode other than "sng" does not.
    table.tournament = !mode || *mode == "sng";
    table.seats = integer("seats");
    table.joined = integer("joined");
    table.inProgress = field("live") == "1";
    table.hasVacancy = field("vacant") == "1";
    table.botSeats = integer("bots");
    if (const auto structure = field("struct"))
        table.structure = tournamentStructureFromRaw(*structure).value_or(TournamentStructure::standard);
    if (const auto variant = field("variant"))
        table.variant = pokerVariantFromRaw(*variant).value_or(PokerVariant::holdem);
    if (const auto game = field("game")) table.game = cardGameKindFromRaw(*game);
    table.goal = field("goal").value_or("");
    table.version = integer("ver");
    return table;
}

std::string localDisplayName(std::string_view chosenName, std::string_view computerName, std::string_view suffix) {
    if (!chosenName.empty()) return cutToBytes(chosenName, kMaxDisplayNameBytes);
    const std::string tail = " ~" + std::string(suffix);
    const std::string_view base = computerName.empty() ? kComputerFallback : computerName;
    // A four-character suffix makes a tail of 6 bytes, leaving 57 for the computer's name. Only
    // the name is cut, so the suffix that tells equal names apart survives.
    const std::size_t room = tail.size() < kMaxDisplayNameBytes ? kMaxDisplayNameBytes - tail.size() : 0;
    return cutToBytes(base, room) + tail;
}

bool isPeerKey(std::string_view key) {
    return key.size() == 32 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

namespace {

// A new random UUID as lower-case hex digits without hyphens.
std::string newHexIdentifier() {
    // A UUID's text is 32 hex digits and 4 hyphens, so what remains has the form isPeerKey
    // accepts.
    std::string hex;
    for (const char c : newUuidText()) {
        if (c != '-') hex.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return hex;
}

}  // namespace

LocalPeer localPeer(Preferences& preferences) {
    LocalPeer peer;
    const std::string chosen = preferences.string(kPeerNameKey).value_or(QString()).toStdString();
    if (!chosen.empty()) {
        // A chosen name is used without a suffix, so none is made or stored on this path.
        peer.displayName = localDisplayName(chosen, {}, {});
    } else {
        std::string suffix = preferences.string(kPeerSuffixKey).value_or(QString()).toStdString();
        if (suffix.empty()) {
            suffix = newHexIdentifier().substr(0, 4);
            // Stored at once, so that the device keeps the same name the next time it is asked
            // for.
            preferences.setString(kPeerSuffixKey, QString::fromStdString(suffix));
        }
        // The computer's name as the system gives it.
        char computer[256] = {};
        // The last byte of the zeroed array is kept out of the call: a name cut short may come
        // back without a terminator, and the conversion to text needs one.
        if (::gethostname(computer, sizeof computer - 1) != 0) computer[0] = '\0';
        peer.displayName = localDisplayName({}, computer, suffix);
    }
    std::string key = preferences.string(kPeerKeyKey).value_or(QString()).toStdString();
    if (!isPeerKey(key)) {
        // A stored value that is not a valid key goes to keepAside before the new key overwrites
        // it.
        if (preferences.contains(kPeerKeyKey)) preferences.keepAside(kPeerKeyKey);
        key = newHexIdentifier();
        preferences.setString(kPeerKeyKey, QString::fromStdString(key));
    }
    peer.key = key;
    return peer;
}

}  // namespace zv
