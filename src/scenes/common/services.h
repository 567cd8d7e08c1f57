#pragma once

#include "art/ui/pane.h"

namespace lanista::scenes {

// Adds what every scene needs first, the translator and the sounds, and gives the screen to lay widgets on.
art::Pane AddServices(World& world);
// Goes on top of everything else.
void AddSaveNotice(const art::Pane& screen);

}  // namespace lanista::scenes
