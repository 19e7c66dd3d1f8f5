#pragma once
// Registration of the QML module of the poker screen.

namespace zv::ui {

// Makes the QML module "ZanvikCards.Poker" (and "ZanvikCards.Records", whose
// hand history sheet the table opens) known to the QML engine; call once
// before loading any view that imports it.
void registerPoker();

}  // namespace zv::ui
