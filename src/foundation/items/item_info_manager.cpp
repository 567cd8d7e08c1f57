/*
 * Shows loot on a tag that follows the pointer, and any other item on an animated card. Leaving a
 * cell hides the tag at once but closes the card after half a second, and showing another card in
 * that time cancels the closing.
 */
#include "foundation/items/item_info_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/number_text.h"
#include "engine/input/input_state.h"
#include "engine/ui/label.h"
#include "foundation/items/item.h"
#include "foundation/items/item_card.h"
#include "foundation/text/text.h"

namespace lanista {
namespace {

// Above the pointer, clear of a finger.
constexpr Vec2 kTierOffset{2, -57};

}  // namespace

void ItemInfoManager::ShowItemInfo(const Item& item) {
  if (item.isLootedItem) return ShowLoot(item);
  itemInfoAnim->SetBool("on", true);
  itemCard->Describe(item);
  // Without this, the delayed close from the cell just left would shut the card that has just
  // opened.
  CancelCall(&ItemInfoManager::closeitemtime);
}

void ItemInfoManager::ShowLoot(const Item& loot) {
  tierInfoPanel->Owner().Show();
  tierItemTxt->SetText(Tr({loot.itemName}));
  tierTxt->SetText(Tr({loot.tierName}));
  tierPriceTxt->SetText(Whole(loot.prices));
}

void ItemInfoManager::CloseItemInfo() {
  // The caller does not say which display was up, so both are closed.
  tierInfoPanel->Owner().Hide();
  CallLater(&ItemInfoManager::closeitemtime, 0.5F);
}

void ItemInfoManager::closeitemtime() { itemInfoAnim->SetBool("on", false); }

void ItemInfoManager::OnFrame() {
  if (!tierInfoPanel->Owner().IsShown()) return;
  // The tag also goes when the inventory is hidden, which covers QuickItemInfoClose, as that
  // closes only the card.
  if (Input().KeyDown(Key::kEscape) || !inventoryObj->IsShown()) tierInfoPanel->Owner().Hide();
  tierInfoPanel->PlaceAt(Input().PointerPosition(), kTierOffset);
}

}  // namespace lanista
