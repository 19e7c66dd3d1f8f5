#include "app/FontSet.h"

namespace zv {

namespace {

// Fontconfig's own rule language: faces matching a rejected pattern are
// never listed.
constexpr char kRules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="width"><const>ultracondensed</const></patelt></pattern>
      <pattern><patelt name="width"><const>extracondensed</const></patelt></pattern>
      <pattern><patelt name="width"><const>condensed</const></patelt></pattern>
      <pattern><patelt name="width"><const>semicondensed</const></patelt></pattern>
      <pattern><patelt name="weight"><const>thin</const></patelt></pattern>
      <pattern><patelt name="weight"><const>extralight</const></patelt></pattern>
      <pattern><patelt name="weight"><const>light</const></patelt></pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

}  // namespace

FcConfig* narrowedFontConfig() {
    FcConfig* config = FcInitLoadConfig();
    if (!config) return nullptr;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRules), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

bool useNarrowedFonts() {
    FcConfig* config = narrowedFontConfig();
    if (!config) return false;
    // The current configuration holds a reference of its own.
    const bool set = FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return set;
}

}  // namespace zv
