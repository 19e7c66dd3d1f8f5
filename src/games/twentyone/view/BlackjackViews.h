#pragma once
// Registration of the QML module of the Twenty-One table and replay screens.

namespace zv::ui {

// Makes the QML module "ZanvikCards.TwentyOne" known to the QML engine; call once
// before loading any view that imports it.
void registerTwentyOne();

}  // namespace zv::ui
