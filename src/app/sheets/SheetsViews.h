#pragma once
// Registration of the QML module of the venue's sheets.

namespace zv::ui {

// Makes the QML module "ZanvikCards.Sheets" known to the QML engine; call
// once before loading any view that imports it.
void registerSheets();

}  // namespace zv::ui
