#pragma once
// Registration of the QML module of the rooms.

namespace zv::ui {

// Makes the QML module "ZanvikCards.Rooms" known to the QML engine; call once
// before loading any view that imports it.
void registerRooms();

}  // namespace zv::ui
