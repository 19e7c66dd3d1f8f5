/*
 * Hashes the bytes of a name and takes two avatar indices from the result, dividing by 7 before
 * the symbol's remainder.
 */
#include "core/AvatarLook.h"

namespace zv {

namespace {

constexpr std::uint32_t kNameHashModulus = 1000003;

}  // namespace

int avatarNameHash(std::string_view utf8) noexcept {
    std::uint32_t h = 2166136261u;
    for (char c : utf8) {
        // The unsigned cast prevents sign extension of bytes from 0x80 up, which would make the
        // hash depend on the platform's char.
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h % kNameHashModulus);
}

AvatarLook AvatarLook::of(std::string_view utf8) noexcept {
    const int hash = avatarNameHash(utf8);
    return AvatarLook{hash % kAvatarHueCount, (hash / 7) % kAvatarSymbolCount};
}

}  // namespace zv
