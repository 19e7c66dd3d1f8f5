#pragma once
// The shared look of every screen: eighteen named colours and three named
// gradients, as plain values (sRGB components between 0 and 1).
//
// Other code recognises a palette colour by equality (a banner whose colour
// equals Palette::gold travels to guests with the tint "gold"), so every
// entry is a constant compared component by component.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace zv {

// One sRGB colour with its opacity; every component between 0 and 1.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // An opaque colour from its three components.
    static constexpr Rgba rgb(double red, double green, double blue) noexcept { return Rgba{red, green, blue, 1}; }
    // The grey whose three components are all `level`.
    static constexpr Rgba grey(double level) noexcept { return Rgba{level, level, level, 1}; }
    // The same colour at another opacity.
    constexpr Rgba withOpacity(double opacity) const noexcept { return Rgba{r, g, b, opacity}; }

    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

// A linear gradient from the top edge to the bottom edge of whatever it
// fills (top centre to bottom centre), its stops evenly spaced in order.
struct LinearGradient {
    static constexpr std::size_t kMaxStops = 3;

    std::array<Rgba, kMaxStops> stopStorage{};
    std::size_t stopCount = 0;

    // Two or three stops, top to bottom.
    static constexpr LinearGradient of(Rgba top, Rgba bottom) noexcept { return LinearGradient{{top, bottom, Rgba{}}, 2}; }
    static constexpr LinearGradient of(Rgba top, Rgba middle, Rgba bottom) noexcept {
        return LinearGradient{{top, middle, bottom}, 3};
    }

    constexpr std::span<const Rgba> stops() const noexcept { return {stopStorage.data(), stopCount}; }
    // Where stop `index` sits, from 0 (top) to 1 (bottom).
    constexpr double location(std::size_t index) const noexcept {
        return stopCount < 2 ? 0.0 : static_cast<double>(index) / static_cast<double>(stopCount - 1);
    }

    friend constexpr bool operator==(const LinearGradient&, const LinearGradient&) = default;
};

namespace Palette {

inline constexpr Rgba gold = Rgba::rgb(0.97, 0.79, 0.34);
inline constexpr Rgba goldLight = Rgba::rgb(1.0, 0.92, 0.62);
inline constexpr Rgba goldDeep = Rgba::rgb(0.72, 0.48, 0.14);
inline constexpr Rgba good = Rgba::rgb(0.3, 0.82, 0.52);
inline constexpr Rgba bad = Rgba::rgb(0.94, 0.4, 0.36);
inline constexpr Rgba neon = Rgba::rgb(0.35, 1.0, 0.78);
inline constexpr Rgba wood = Rgba::rgb(0.27, 0.15, 0.07);
inline constexpr Rgba woodDark = Rgba::rgb(0.13, 0.07, 0.04);
inline constexpr Rgba railLight = Rgba::rgb(0.46, 0.27, 0.14);
inline constexpr Rgba railDark = Rgba::rgb(0.2, 0.11, 0.07);
inline constexpr Rgba ivory = Rgba::rgb(0.95, 0.9, 0.77);
inline constexpr Rgba shade = Rgba::rgb(0.09, 0.15, 0.13);
inline constexpr Rgba maroon = Rgba::rgb(0.5, 0.09, 0.14);
inline constexpr Rgba cardRed = Rgba::rgb(0.8, 0.1, 0.14);
inline constexpr Rgba cardBlack = Rgba::rgb(0.08, 0.1, 0.09);
inline constexpr Rgba cardGreen = Rgba::rgb(0.04, 0.36, 0.19);
inline constexpr Rgba lacquer = Rgba::rgb(0.76, 0.11, 0.1);
inline constexpr Rgba lacquerDeep = Rgba::rgb(0.45, 0.04, 0.05);

inline constexpr LinearGradient goldGradient = LinearGradient::of(goldLight, gold, goldDeep);
inline constexpr LinearGradient lacquerGradient = LinearGradient::of(Rgba::rgb(0.9, 0.22, 0.16), lacquer, lacquerDeep);
inline constexpr LinearGradient coralGradient =
    LinearGradient::of(Rgba::rgb(0.98, 0.5, 0.44), Rgba::rgb(0.68, 0.14, 0.16));

struct NamedColor {
    std::string_view name;
    Rgba color;
};

struct NamedGradient {
    std::string_view name;
    LinearGradient gradient;
};

// Every colour with its name, in the order above (for views that publish them by name).
std::span<const NamedColor> colors() noexcept;
// The three gradients with their names.
std::span<const NamedGradient> gradients() noexcept;

}  // namespace Palette

}  // namespace zv
