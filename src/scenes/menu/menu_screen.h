#pragma once

#include "art/ui/pane.h"

namespace lanista {
class MenuPanel;
}

namespace lanista::scenes {

// All of the menu's widgets: its buttons, a new game's two steps, the options and the loading screen.
void AddMenuScreen(MenuPanel& menu, const art::Pane& screen);

}  // namespace lanista::scenes
