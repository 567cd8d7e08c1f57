#pragma once

#include <string_view>

#include "foundation/global_price_list.h"
#include "foundation/text/text.h"
#include "player/panels/player_controller.h"

namespace lanista {

// Something the player can act on, known by the tag of the object that the look ray hits.
struct Kind {
  using Action = void(Object& thing);

  std::string_view tag{};
  Text prompt;
  // While this is shown the thing has no outline or prompt, and cannot be used.
  PlayerController::Panel panel = nullptr;
  // Shown beside the prompt.
  int GlobalPriceList::*price = nullptr;
  // Each frame after the prompt, which it may replace.
  Action* inSight = nullptr;
  // Left out, "interact" just opens the panel.
  Action* interact = nullptr;
};

// None for a thing that is mere scenery.
const Kind* KindOf(const Object& thing);

}  // namespace lanista
