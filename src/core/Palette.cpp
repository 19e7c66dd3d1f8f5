/*
 * Pairs the palette constants with their names in two compile-time tables and hands them out as
 * spans, which stay valid for the whole run.
 */
#include "core/Palette.h"

namespace zv::Palette {

namespace {

// Filled by hand: a colour added to the header is missing from colors() until it is listed here.
constexpr NamedColor kColors[] = {
    {"gold", gold},           {"goldLight", goldLight}, {"goldDeep", goldDeep},       {"good", good},
    {"bad", bad},             {"neon", neon},           {"wood", wood},               {"woodDark", woodDark},
    {"railLight", railLight}, {"railDark", railDark},   {"ivory", ivory},             {"shade", shade},
    {"maroon", maroon},       {"cardRed", cardRed},     {"cardBlack", cardBlack},     {"cardGreen", cardGreen},
    {"lacquer", lacquer},     {"lacquerDeep", lacquerDeep},
};

constexpr NamedGradient kGradients[] = {
    {"goldGradient", goldGradient},
    {"lacquerGradient", lacquerGradient},
    {"coralGradient", coralGradient},
};

}  // namespace

std::span<const NamedColor> colors() noexcept { return kColors; }
std::span<const NamedGradient> gradients() noexcept { return kGradients; }

}  // namespace zv::Palette
