#pragma once

#include "art/ui/pane.h"

namespace lanista {
class SettingsMenu;
}

namespace lanista::scenes {

// Lays the options out on `panel`. Gives the window's body, for a scene to add its own buttons.
art::Box AddOptions(SettingsMenu& settings, const art::Pane& panel, const art::Pane& overlay,
                    art::Handler close);

// A yes-or-no question over a dimmed screen, hidden at first.
art::Box AddQuestion(const art::Pane& screen, const art::Caption& question, art::Handler yes,
                     art::Handler no);

}  // namespace lanista::scenes
