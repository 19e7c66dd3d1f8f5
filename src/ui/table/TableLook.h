#pragma once
// The table look as plain functions: chip colours and the breakdown of an
// amount into chips, the counting curve of a rising number, and the colour,
// symbol and initials of a player without a picture. Pure and thread-safe.

#include "core/Palette.h"
#include "ui/kit/SeatLook.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace zv::table {

// ---- Chips -------------------------------------------------------------

// The denominations, highest first; 1 is the smallest chip.
inline constexpr int kChipDenominations[] = {1000, 500, 100, 25, 5, 1};
// How many chips a ChipStack breaks an amount into at most.
inline constexpr int kChipStackLimit = 9;
// Columns drawn by a ChipStack, and chips drawn in one column.
inline constexpr int kChipStackColumns = 3;
inline constexpr int kChipColumnHeight = 6;

struct ChipColors {
    Rgba fill;
    Rgba accent;
    friend bool operator==(const ChipColors&, const ChipColors&) = default;
};

// Fill and accent of a chip of this denomination (unknown values, 1 included,
// are off-white with a blue accent).
ChipColors chipColors(std::int64_t value) noexcept;

// The denominations that make up `amount`, greedily from 1000 down to 1, at
// most `limit` of them; what the limit cuts off is not represented. Amounts
// of 0 or less, and limits of 0 or less, give an empty list.
std::vector<int> chipBreakdown(std::int64_t amount, int limit);

struct ChipColumn {
    int value = 0;
    int count = 0;  // chips drawn, at most kChipColumnHeight
    friend bool operator==(const ChipColumn&, const ChipColumn&) = default;
};

// The columns a ChipStack draws for `amount`: the breakdown grouped by
// denomination, highest first, the first three groups, each capped at six.
std::vector<ChipColumn> chipColumns(std::int64_t amount);

// ---- Counting text -----------------------------------------------------

// Cubic ease-out of a fraction clamped to [0, 1]: 1 − (1 − p)³.
double easeOutCubic(double p) noexcept;

// The number a counting text shows `elapsed` seconds after its count began:
// `from` until `delay` has passed, then eased up to `to` over `duration`
// (rounded to the nearest integer, halves away from zero). A duration of 0
// or less jumps to `to` once the delay has passed.
std::int64_t countingValue(std::int64_t from, std::int64_t to, double elapsed, double delay, double duration) noexcept;

// ---- Avatars -----------------------------------------------------------

// The avatar rule itself belongs to the card-table kit (SeatLook); these are
// its values under the table look's names.
inline constexpr std::uint32_t kNameHashModulus = ui::SeatLook::kNameHashModulus;
inline constexpr const auto& kAvatarHues = ui::SeatLook::kHues;
inline constexpr const auto& kBotAvatarSymbols = ui::SeatLook::kSymbols;

// 32-bit FNV-1a over the UTF-8 bytes of the name, modulo 1000003.
int stableNameHash(const QString& name);
// The same over raw UTF-8 bytes.
int stableNameHashUtf8(const QByteArray& utf8) noexcept;

// Position in kAvatarHues for a name, and for a chosen hue index (any int,
// wrapped to a non-negative remainder).
int avatarHueIndex(const QString& name);
int wrapHueIndex(int index) noexcept;

// Two stops running from the top-leading to the bottom-trailing corner:
// (hue, 0.55, 0.78) then (hue, 0.65, 0.45) in hue/saturation/brightness.
struct AvatarGradient {
    double hue = 0;
    Rgba first;
    Rgba second;
    friend bool operator==(const AvatarGradient&, const AvatarGradient&) = default;
};
AvatarGradient avatarHueGradient(int index);
AvatarGradient avatarGradient(const QString& name);

// The symbol name of a computer player's avatar.
QString botAvatarSymbol(const QString& name);

// Up to two initials: the first user-perceived character of each of the
// first two space-separated words, upper-cased (full mapping); "?" when the
// name has no words.
QString avatarInitials(const QString& name);

}  // namespace zv::table
