#pragma once

#include <array>

#include "engine/core/object.h"
#include "foundation/cost.h"
#include "foundation/items/item_manager.h"

namespace lanista {

class Blacksmith;
class Button;
class Slider;

struct ForgeLevel {
  ItemTier tier;
  Cost cost;
  // Of the hundred points that a piece takes, each second.
  float speed;
};

constexpr std::array<ForgeLevel, 3> kForgeLevels{{
    {ItemTier::kLow, {.money = 120, .nail = 10, .wood = 10, .iron = 20}, 1},
    {ItemTier::kMid, {.money = 200, .nail = 20, .wood = 20, .iron = 50}, 0.6F},
    {ItemTier::kHigh, {.money = 320, .nail = 32, .wood = 33, .iron = 75}, 0.4F},
}};

// Where the player chooses what the blacksmith is to forge, and how fine.
class BlacksmithPanel : public Component {
 public:
  void ChooseKind(ItemGroup kind, Button& btn);
  void Produce();

  void OnEnabled() override;
  void OnFrame() override;

  ItemGroup selectedValue = ItemGroup::kNone;
  WireList<Button> allButtons{this, "allButtons"};
  // From 1 to 3, with a view of the items of each level.
  Wire<Slider> itemLevelSlider{this, "itemLevelSlider"};
  WireList<Object> slotgrids{this, "slotgrids"};
  Wire<Blacksmith> blacksmith{this, "blacksmith"};

 private:
  size_t LevelIndex() const;
};

}  // namespace lanista
