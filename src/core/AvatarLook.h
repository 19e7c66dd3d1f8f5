#pragma once
// The avatar of a name, the same on every table and every device: a colour
// and a symbol from a stable hash of the name (32-bit FNV-1a over its UTF-8
// bytes, modulo 1000003). The colour is one of eight hues (hash mod 8), the
// symbol one of twelve ((hash div 7) mod 12). The views draw them
// (ui/kit/SeatLook); the tables use them to seat computer players who look
// different.

#include <cstdint>
#include <string_view>

namespace zv {

inline constexpr int kAvatarHueCount = 8;
inline constexpr int kAvatarSymbolCount = 12;

// 0 … 1000002.
int avatarNameHash(std::string_view utf8) noexcept;

// The avatar a name gets: indices into the hues and the symbols.
struct AvatarLook {
    int hue = 0;
    int symbol = 0;

    friend bool operator==(const AvatarLook&, const AvatarLook&) = default;
    friend auto operator<=>(const AvatarLook&, const AvatarLook&) = default;

    static AvatarLook of(std::string_view utf8) noexcept;
};

}  // namespace zv
