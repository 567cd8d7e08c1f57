#pragma once

#include "engine/core/component.h"
#include "foundation/text/text.h"

namespace lanista {

// Names a thing in the world while the player looks at it.
class ItemInfo : public Component {
 public:
  explicit ItemInfo(Text name = {}) : itemName(name) {}

  Text itemName;
};

}  // namespace lanista
