#pragma once
// The cosmetics that progress opens: table felts, card backs and avatar
// frames, with their stored raw values, titles, unlock levels and every
// colour that draws them, plus the colour of a suit's marks on a card.
//
// Titles and labels are looked up in the current language each time they
// are asked for; nothing is cached.

#include "core/Card.h"
#include "core/Palette.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// ---- Table felts (preference "zvc.felt") ------------------------------------

enum class FeltStyle { jade, midnight, burgundy, charcoal, amethyst, ember };

inline constexpr std::array<FeltStyle, 6> kAllFeltStyles{FeltStyle::jade,     FeltStyle::midnight, FeltStyle::burgundy,
                                                         FeltStyle::charcoal, FeltStyle::amethyst, FeltStyle::ember};

std::string_view rawValue(FeltStyle felt) noexcept;
// Exact match, letter case included; nothing for any other text.
std::optional<FeltStyle> feltStyleFromRaw(std::string_view raw) noexcept;
std::string title(FeltStyle felt);
int unlockLevel(FeltStyle felt) noexcept;
// The stops of the felt's radial gradient, from the centre outwards.
Rgba centerColor(FeltStyle felt) noexcept;
Rgba midColor(FeltStyle felt) noexcept;
Rgba edgeColor(FeltStyle felt) noexcept;

// ---- Card backs (preference "zvc.cardBack") ---------------------------------

enum class CardBackStyle { lacquer, jade, midnight, ink, amethyst };

inline constexpr std::array<CardBackStyle, 5> kAllCardBackStyles{CardBackStyle::lacquer, CardBackStyle::jade,
                                                                 CardBackStyle::midnight, CardBackStyle::ink,
                                                                 CardBackStyle::amethyst};

std::string_view rawValue(CardBackStyle back) noexcept;
std::optional<CardBackStyle> cardBackStyleFromRaw(std::string_view raw) noexcept;
std::string title(CardBackStyle back);
int unlockLevel(CardBackStyle back) noexcept;
// The back's fill runs from primaryColor (top-leading corner) to
// secondaryColor (bottom-trailing corner).
Rgba primaryColor(CardBackStyle back) noexcept;
Rgba secondaryColor(CardBackStyle back) noexcept;
// Border and medallion ring, top to bottom.
LinearGradient trimGradient(CardBackStyle back) noexcept;
// Where the medallion's fill starts, at its centre.
Rgba medallionColor(CardBackStyle back) noexcept;

// ---- Avatar frames (preference "zvc.frame") ---------------------------------

enum class AvatarFrame { none, bronze, silver, gold, jade, ruby };

inline constexpr std::array<AvatarFrame, 6> kAllAvatarFrames{AvatarFrame::none, AvatarFrame::bronze, AvatarFrame::silver,
                                                             AvatarFrame::gold, AvatarFrame::jade,   AvatarFrame::ruby};

std::string_view rawValue(AvatarFrame frame) noexcept;
std::optional<AvatarFrame> avatarFrameFromRaw(std::string_view raw) noexcept;
std::string title(AvatarFrame frame);
int unlockLevel(AvatarFrame frame) noexcept;
// The ring's colours, top then bottom; empty for `none` (no ring is drawn).
std::vector<Rgba> colors(AvatarFrame frame);

// ---- Shared operations ------------------------------------------------------

// The localised labels ("Burgundy felt", "Midnight cards", "Gold frame") of
// every cosmetic whose unlock level L satisfies fromLevel < L <= toLevel:
// felts, then card backs, then frames, each in declaration order.
std::vector<std::string> unlockedCosmetics(int fromLevel, int toLevel);

// The colour of a suit's marks on a card; `fourColor` is the settings
// store's four-colour switch.
Rgba suitColor(Suit suit, bool fourColor) noexcept;

}  // namespace zv
