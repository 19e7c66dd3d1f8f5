#pragma once
// Registration of the QML module of the Big Two table and replay screens.

namespace zv::ui {

// Makes the QML module "ZanvikCards.BigTwo" known to the QML engine; call once
// before loading any view that imports it.
void registerBigTwo();

}  // namespace zv::ui
