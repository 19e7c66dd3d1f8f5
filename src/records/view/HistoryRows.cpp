/*
 * Builds the texts and tones that rows of the game history show, as plain values without state of
 * their own. A reader can start from headerRow(), add up a seat's amounts with addSeatAmount() and
 * turn the sum into a result with settledNetResult() or netResult(). Since logs come from outside,
 * odd seats, overflowing sums and malformed text each have a fixed outcome instead of an error.
 */
#include "records/view/HistoryRows.h"

#include "platform/base/Text.h"

#include <limits>

namespace zv::history {

namespace {

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) noexcept {
    std::int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    // A sum can only overflow when both numbers have the same sign, so the sign of b tells which
    // limit was passed: the maximum plus 1 stays the maximum, the minimum plus −1 the minimum.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing past U+10FFFF).
bool isUtf8(std::string_view text) noexcept {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            point = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            point = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            point = c & 0x07;
        } else {
            // Bytes that cannot start a character: 80 to BF only continue one, C0 and C1 could
            // only spell ASCII in an overlong form, and F5 upward lies beyond U+10FFFF.
            return false;
        }
        // The lead byte is counted in n - i, so a three-byte form (extra = 2) with two bytes left
        // is cut short and refused. This also keeps the reads below inside the text.
        if (n - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the
            // euro sign.
            point = (point << 6) | (next & 0x3F);
        }
        // Two-byte forms need no test, as a lead of C2 or more already gives at least 0x80. ED A0
        // 80 decodes to 0xD800, a surrogate, and is refused.
        if ((extra == 2 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
            (extra == 3 && (point < 0x10000 || point > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

// The default name is recorded as "You" (the English of the language the
// game was played in); it shows in the interface language, as the settings'
// shown name does.
std::string shownName(const std::string& name) { return name == "You" ? tr("You") : name; }

}  // namespace

std::string_view toneName(ResultTone tone) noexcept {
    switch (tone) {
        case ResultTone::good: return "good";
        case ResultTone::bad: return "bad";
        case ResultTone::even: return "even";
        case ResultTone::team: return "team";
        // Leaves the switch for the shared return, which also serves a value outside the enum.
        case ResultTone::unfinished: break;
    }
    return "unfinished";
}

std::int64_t addSeatAmount(std::int64_t sum, const std::vector<std::int64_t>& amounts, std::int64_t seat) noexcept {
    // The sign is tested before the cast to unsigned. Seat 4 in a list of four returns the sum
    // unchanged.
    if (seat < 0 || static_cast<std::uint64_t>(seat) >= amounts.size()) return sum;
    return saturatingAdd(sum, amounts[static_cast<std::size_t>(seat)]);
}

ResultText netResult(std::int64_t net, ResultTone zeroTone) {
    // to_string writes the minus itself, so only the other branch has to add a sign: −7 gives
    // "-7", 0 gives "+0".
    if (net < 0) return {std::to_string(net), ResultTone::bad};
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "+" + text.
    std::string text(1, '+');
    text += std::to_string(net);
    return {std::move(text), net > 0 ? ResultTone::good : zeroTone};
}

ResultText unfinishedResult() { return {tr("Unfinished"), ResultTone::unfinished}; }

std::string roundsText(std::int64_t count) { return trPlural("%n rounds", "1 round", count); }

std::string dealsText(std::int64_t count) { return trPlural("%n deals", "1 deal", count); }

std::string levelRankText(std::int64_t level) {
    switch (level) {
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        case 14: return "A";
        default: return std::to_string(level);
    }
}

std::string joinedNames(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += " · ";
        out += shownName(names[i]);
    }
    return out;
}

std::string teamNames(const std::vector<std::string>& names) {
    // The bounds test stands in for missing names: A, B and C alone give "A & C  vs  B & ".
    const auto name = [&](std::size_t seat) { return seat < names.size() ? shownName(names[seat]) : std::string(); };
    return name(0) + " & " + name(2) + "  vs  " + name(1) + " & " + name(3);
}

ResultText shengjiResult(bool finished, std::optional<std::int64_t> matchWinner, bool hasHumanSeat) {
    // Tested first because the lines below read matchWinner without checking. A winner other than
    // 0 counts as the second team.
    if (!finished || !matchWinner) return unfinishedResult();
    // With nobody recorded there is no one to have won or lost, so the team is named and the tone
    // takes no side.
    if (!hasHumanSeat)
        return {*matchWinner == 0 ? tr("First team won") : tr("Second team won"), ResultTone::team};
    if (*matchWinner == 0) return {tr("Won"), ResultTone::good};
    return {tr("Lost"), ResultTone::bad};
}

std::string shengjiSummary(std::int64_t deals, std::optional<std::array<std::int64_t, 2>> levels, bool partial,
                           bool resumed) {
    std::string out = dealsText(deals);
    // Each optional part brings its own separator, so one left out leaves no stray dot.
    if (levels)
        out += " · " + fillIn(tr("levels %1 – %2"), {levelRankText((*levels)[0]), levelRankText((*levels)[1])});
    if (partial) out += " · " + tr("partial view");
    if (resumed) out += " · " + tr("from a saved game");
    return out;
}

std::string rowLogText(const std::optional<std::string>& indented) {
    // Emptiness needs its own test, since isUtf8() accepts an empty text. A log with one bad byte
    // is replaced whole, not cut.
    return indented && !indented->empty() && isUtf8(*indented) ? *indented : "{}";
}

HistoryRow headerRow(const ReplayLogHeader& log, const std::optional<std::string>& indented) {
    // Until the game's reader fills them in, the summary is empty and the result is an empty text
    // in the unfinished tone.
    HistoryRow row;
    row.id = log.id;
    row.started = log.started;
    row.players = joinedNames(log.names);
    row.logText = rowLogText(indented);
    return row;
}

ResultText settledNetResult(std::int64_t settledRounds, std::int64_t net) {
    // No settled round is not the same as a net of zero: 0 rounds give "Unfinished" whatever the
    // net, while 3 rounds with a net of 0 give "+0" in the good tone.
    return settledRounds == 0 ? unfinishedResult() : netResult(net, ResultTone::good);
}

}  // namespace zv::history
