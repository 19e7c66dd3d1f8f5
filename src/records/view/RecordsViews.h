#pragma once
// Registration of the QML module of the records on screen.

namespace zv::ui {

// Makes the QML module "ZanvikCards.Records" known to the QML engine; call
// once before loading any view that imports it.
void registerRecords();

}  // namespace zv::ui
