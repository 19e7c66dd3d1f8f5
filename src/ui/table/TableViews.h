#pragma once
// Registration of the table look's QML module (palette views, panels, chips, buttons).

namespace zv::ui {

// Makes the QML module "ZanvikCards.Table" known to the QML engine; call once
// before loading any view that imports it.
void registerTable();

}  // namespace zv::ui
