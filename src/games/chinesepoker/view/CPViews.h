#pragma once
// Registration of the QML module of the Chinese-poker tables.

namespace zv::ui {

// Makes the QML module "ZanvikCards.ChinesePoker" known to the QML engine;
// call once before loading any view that imports it.
void registerChinesePoker();

}  // namespace zv::ui
