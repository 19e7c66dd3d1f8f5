/*
 * Looks up texts through two installed functions and falls back to the English when one is missing
 * or returns an empty string. One mutex guards both; readers copy the function under the lock and
 * call it after releasing it. replaceCount and fillIn put values into the patterns.
 */
#include "platform/base/Text.h"

#include <mutex>
#include <vector>

namespace zv {

namespace {

// Function-local statics are built on first use, so a lookup made during static initialisation
// finds them ready.
std::mutex& lookupMutex() {
    static std::mutex m;
    return m;
}

TextLookup& installedLookup() {
    static TextLookup lookup;
    return lookup;
}

PluralLookup& installedPluralLookup() {
    static PluralLookup lookup;
    return lookup;
}

// Replaces each "%n" with the plain decimal count; any other "%" is kept as it stands.
std::string replaceCount(std::string_view pattern, std::int64_t count) {
    const std::string number = std::to_string(count);
    std::string out;
    out.reserve(pattern.size() + number.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'n') {
            out += number;
            ++i;
            continue;
        }
        out.push_back(pattern[i]);
    }
    return out;
}

}  // namespace

void setTextLookup(TextLookup lookup) {
    std::lock_guard lock(lookupMutex());
    installedLookup() = std::move(lookup);
}

TextLookup textLookup() {
    std::lock_guard lock(lookupMutex());
    return installedLookup();
}

std::string tr(std::string_view english) {
    TextLookup lookup;
    {
        // Held for the copy alone: a lookup that itself calls tr() would otherwise lock the same
        // mutex twice.
        std::lock_guard lock(lookupMutex());
        lookup = installedLookup();
    }
    if (!lookup) return std::string(english);
    std::string out = lookup(english);
    return out.empty() ? std::string(english) : out;
}

void setPluralLookup(PluralLookup lookup) {
    std::lock_guard lock(lookupMutex());
    installedPluralLookup() = std::move(lookup);
}

PluralLookup pluralLookup() {
    std::lock_guard lock(lookupMutex());
    return installedPluralLookup();
}

std::string trPlural(std::string_view other, std::string_view one, std::int64_t count) {
    if (const PluralLookup lookup = pluralLookup()) {
        std::string out = lookup(other, one, count);
        if (!out.empty()) return out;
    }
    // Without a translation the English rule holds: 1 takes `one`, while 0 and negative counts
    // take `other`.
    return replaceCount(count == 1 ? one : other, count);
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // One digit is read, so "%10" is argument 1 followed by "0"; a number without an argument,
        // such as "%3" with two, stays in the text.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                out.append(values[index]);
                ++i;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

}  // namespace zv
