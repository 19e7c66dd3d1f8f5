#pragma once
// Registration of the QML module of the Dou Dizhu table and replay screens.

namespace zv::ui {

// Makes the QML module "ZanvikCards.DouDizhu" known to the QML engine; call once
// before loading any view that imports it.
void registerDouDizhu();

}  // namespace zv::ui
