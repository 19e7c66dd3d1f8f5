#pragma once
// Registration of the QML module of the venue.

namespace zv::ui {

// Makes the QML module "ZanvikCards.Venue" known to the QML engine; call once
// before loading any view that imports it.
void registerVenue();

}  // namespace zv::ui
