#pragma once
// Registration of the QML module of the dealers and the player's standing.

namespace zv::ui {

// Makes the QML module "ZanvikCards.Progress" known to the QML engine; call
// once before loading any view that imports it.
void registerProgress();

}  // namespace zv::ui
