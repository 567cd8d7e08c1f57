#pragma once

#include "engine/core/object.h"

namespace lanista {

class Label;
class Slot;

// The tab with his potion and his wine.
class BrainPanel : public Component {
 public:
  // Each cup doubles the price of his next.
  void GiveWineButton();

  void OnEnabled() override;
  void OnFrame() override;

  Wire<Object> lootLocked{this, "lootLocked"};
  Wire<Slot> potionSlot{this, "potionSlot"};
  Wire<Label> potionItemInfo{this, "potionItemInfo"};
  Wire<Label> wineTxt{this, "wineTxt"};
};

}  // namespace lanista
