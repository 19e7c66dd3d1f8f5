#pragma once
// Registration of the shared card-table kit's QML module.

namespace zv::ui {

// Makes the QML module "ZanvikCards.Kit" known to the QML engine and puts
// the kit's accessibility layer in place (ZVAccessibility.h); call once
// before loading any view that imports it.
void registerKit();

}  // namespace zv::ui
