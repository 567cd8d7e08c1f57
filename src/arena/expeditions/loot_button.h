#pragma once

#include "arena/expeditions/loot.h"
#include "engine/core/component.h"

namespace lanista {

class HoverTooltip;
class Image;
class Label;
class Sprite;
struct Item;

// One of the monk's loot slots. It holds an item or an amount of a material, and is hidden while empty.
class LootButton : public Component {
 public:
  static constexpr std::string_view kNoMaterial = "none";

  bool isEmpty() const { return !myItem && lootSpecialName == kNoMaterial; }
  void Hold(const Item& item);
  void Hold(MaterialLoot loot, const Sprite& icon);
  // Moves it into the bag or the stock.
  void LootClick();

  void OnFrame() override;

  const Item* myItem = nullptr;
  int lootCount = 0;
  // The material's stored key.
  std::string_view lootSpecialName = kNoMaterial;

  Wire<Image> lootImage{this, "lootImage"};
  Wire<Label> lootCountTxt{this, "lootCountTxt"};
  Wire<HoverTooltip> tooltip{this, "tooltip"};
};

}  // namespace lanista
