/*
 * Keeps one piece of loot until it is clicked. Either Hold fills the slot and shows it; LootClick
 * pays the contents out, then clears the fields that isEmpty reads and hides it.
 */
#include "arena/expeditions/loot_button.h"

#include "engine/core/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio_manager.h"
#include "foundation/items/inventory.h"
#include "foundation/items/item.h"
#include "foundation/keys.h"
#include "foundation/messages/hover_tooltip.h"
#include "foundation/messages/message_managers.h"

namespace lanista {
namespace {

struct Stock {
  FloatKey key;
  Text name;
};

// By LootMaterial.
constexpr Stock kStocks[] = {
    {keys::kMoney, "Money"_t}, {keys::kWood, "Wood"_t}, {keys::kIron, "Iron"_t}, {keys::kWine, "Wine"_t}};

}  // namespace

// Only the address is kept, so the item must outlive its stay here. Neither Hold clears what the
// other set, so the slot must be empty beforehand.
void LootButton::Hold(const Item& item) {
  myItem = &item;
  lootImage->SetSprite(item.itemIcon);
  tooltip->tooltipMessage = {item.itemName};
  Owner().Show();
}

void LootButton::Hold(MaterialLoot loot, const Sprite& icon) {
  // The enum value is the index, so kStocks must keep the order of LootMaterial.
  const Stock& stock = kStocks[size_t(loot.material)];
  lootSpecialName = stock.key.name;
  lootCount = loot.amount;
  lootImage->SetSprite(icon);
  tooltip->tooltipMessage = stock.name;
  Owner().Show();
}

void LootButton::LootClick() {
  HoverTooltipManager::Instance->CloseHoverTooltip();
  if (isEmpty()) return;
  if (!myItem) {
    Store().Add(FloatKey{lootSpecialName}, float(lootCount));
  } else if (Inventory::Instance->CheckBagIsEmpty()) {
    Inventory::Instance->AddItem(*myItem);
  } else {
    // Returning here skips the clearing below, so the item stays in its slot until there is room.
    return WarningTooltipManager::Instance->WarningToolOn("I can't carry more items", 2);
  }
  PlaySfx(Clips().takeItem, 0.5F);
  myItem = nullptr;
  lootSpecialName = kNoMaterial;
  lootCount = 0;
  Owner().Hide();
}

void LootButton::OnFrame() { lootCountTxt->SetText(lootCount > 0 ? "x" + Plain(lootCount) : ""); }

}  // namespace lanista
