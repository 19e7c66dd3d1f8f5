/*
 * Builds a banner by moving its strings in beside a freshly generated identity.
 */
#include "core/GameBanner.h"

#include "platform/base/Uuid.h"

namespace zv {

GameBanner GameBanner::make(std::string text, std::string icon, Rgba tint) {
    return GameBanner{newUuidText(), std::move(text), std::move(icon), tint};
}

}  // namespace zv
