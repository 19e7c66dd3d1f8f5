#pragma once
// Registration of the QML module of nearby play's screens.

namespace zv::ui {

// Makes the QML module "ZanvikCards.Lobby" known to the QML engine; call
// once before loading any view that imports it.
void registerLobby();

}  // namespace zv::ui
