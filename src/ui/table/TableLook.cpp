/*
 * Computes chip colours, chip stacks, rising numbers and avatar looks from arguments and constants
 * alone, keeping nothing between calls. An amount passes through chipBreakdown into chipColumns. A
 * name goes through its hash to one of eight hue positions, then to a two-stop gradient. Hash,
 * symbol and initials are delegated to ui::SeatLook.
 */
#include "ui/table/TableLook.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <map>

namespace zv::table {

ChipColors chipColors(std::int64_t value) noexcept {
    constexpr Rgba white = Rgba::grey(1);
    switch (value) {
    case 5: return {Rgba::rgb(0.8, 0.16, 0.16), white};
    case 25: return {Rgba::rgb(0.14, 0.6, 0.36), white};
    case 100: return {Rgba::rgb(0.14, 0.14, 0.16), Palette::gold};
    case 500: return {Rgba::rgb(0.5, 0.24, 0.7), white};
    case 1000: return {Rgba::rgb(0.93, 0.72, 0.22), Rgba::rgb(0.25, 0.15, 0.02)};
    default: return {Rgba::rgb(0.93, 0.93, 0.9), Rgba::rgb(0.2, 0.3, 0.7)};
    }
}

std::vector<int> chipBreakdown(std::int64_t amount, int limit) {
    std::vector<int> chips;
    if (amount <= 0 || limit <= 0) return chips;
    // Caps only the memory set aside up front, so a huge limit costs nothing here; the vector
    // still grows past 64 if needed.
    chips.reserve(static_cast<std::size_t>(std::min(limit, 64)));
    std::int64_t remaining = amount;
    for (int denomination : kChipDenominations) {
        // 1234 with a limit of 9 gives 1000, 100, 100, 25, 5, 1, 1, 1, 1.
        while (remaining >= denomination && static_cast<int>(chips.size()) < limit) {
            chips.push_back(denomination);
            remaining -= denomination;
        }
        if (static_cast<int>(chips.size()) >= limit) break;
    }
    return chips;
}

std::vector<ChipColumn> chipColumns(std::int64_t amount) {
    // Descending keys put the highest denominations first, so the column cap drops the lowest:
    // 1234 draws 1000×1, 100×2 and 25×1, without its 5 and 1 chips.
    std::map<int, int, std::greater<>> groups;
    for (int chip : chipBreakdown(amount, kChipStackLimit)) ++groups[chip];
    std::vector<ChipColumn> columns;
    for (const auto& [value, count] : groups) {
        if (static_cast<int>(columns.size()) == kChipStackColumns) break;
        columns.push_back({value, std::min(count, kChipColumnHeight)});
    }
    return columns;
}

double easeOutCubic(double p) noexcept {
    if (!(p > 0)) return 0;  // also NaN
    if (p >= 1) return 1;
    const double rest = 1 - p;
    return 1 - rest * rest * rest;
}

std::int64_t countingValue(std::int64_t from, std::int64_t to, double elapsed, double delay, double duration) noexcept {
    double p = 0;
    if (duration > 0) {
        p = std::clamp((elapsed - delay) / duration, 0.0, 1.0);
    } else {
        p = elapsed >= delay ? 1.0 : 0.0;
    }
    // Returning `to` itself keeps the final number exact, even where a double could not hold it.
    if (p >= 1) return to;
    if (!(p > 0)) return from;
    // Counting 100 to 200 with delay 0.5 and duration 1, at elapsed 1.0: p is 0.5, eased 0.875, so
    // 187.5 shows as 188.
    const double shown = static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * easeOutCubic(p);
    return static_cast<std::int64_t>(std::round(shown));
}

int stableNameHashUtf8(const QByteArray& utf8) noexcept { return ui::SeatLook::nameHashUtf8(utf8); }

int stableNameHash(const QString& name) { return ui::SeatLook::nameHash(name); }

int wrapHueIndex(int index) noexcept {
    // The remainder takes the sign of the index: −3 stays −3 and becomes 5.
    const int r = index % 8;
    return r < 0 ? r + 8 : r;
}

int avatarHueIndex(const QString& name) { return stableNameHash(name) % 8; }

AvatarGradient avatarHueGradient(int index) {
    const double hue = kAvatarHues[wrapHueIndex(index)];
    auto hsb = [hue](double s, double v) {
        const QColor c = QColor::fromHsvF(static_cast<float>(hue), static_cast<float>(s), static_cast<float>(v)).toRgb();
        return Rgba::rgb(c.redF(), c.greenF(), c.blueF());
    };
    return {hue, hsb(0.55, 0.78), hsb(0.65, 0.45)};
}

AvatarGradient avatarGradient(const QString& name) { return avatarHueGradient(avatarHueIndex(name)); }

QString botAvatarSymbol(const QString& name) { return ui::SeatLook::symbolFor(name); }

QString avatarInitials(const QString& name) { return ui::SeatLook::initialsOf(name); }

}  // namespace zv::table
