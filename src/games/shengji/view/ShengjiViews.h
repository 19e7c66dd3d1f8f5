#pragma once
// Registration of the QML module of the Shengji table screen.

namespace zv::ui {

// Makes the QML module "ZanvikCards.Shengji" known to the QML engine; call once
// before loading any view that imports it.
void registerShengji();

}  // namespace zv::ui
