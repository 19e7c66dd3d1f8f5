#pragma once
// The font faces this application never asks for — the condensed widths and
// the thin and light weights, over a thousand faces where the Noto families
// are installed whole — left out of the system's font configuration. Every
// new size of a font is matched against every face the configuration lists
// before it is used, so a shorter list makes the first screen's text much
// quicker to lay out. Every family keeps its regular-width faces from the
// regular weight up, so nothing the views name or fall back on goes away.

#include <fontconfig/fontconfig.h>

#include <QString>

namespace zv {

// The system's font configuration with those faces left out, its fonts
// listed; the caller owns it (FcConfigDestroy). Null if the system's
// configuration cannot be read.
FcConfig* narrowedFontConfig();

// Makes the narrowed configuration the one every font is looked up in. Call
// before the application object exists; false (and the system's
// configuration unchanged) if it could not be made.
bool useNarrowedFonts();

// Han characters in the face of the interface language. The families the
// views name (Noto Serif, Noto Sans and the application's default) hold no
// Han characters; Qt draws them with the family's substitutes first, then
// with what fontconfig offers, which may be the Japanese forms for Chinese or
// the reverse. This makes the serif and sans faces of Noto CJK for the
// language ("SC", "TC", "JP" or "KR", see hanFace) the substitutes, and drops
// the font engines Qt made with the earlier ones, so that every text laid
// out from now on takes them.
void useHanFace(const QString& face);

// useHanFace for the language in force, now and after every change of the
// interface language (before the views retranslate).
void followInterfaceLanguageWithHanFace();

}  // namespace zv
