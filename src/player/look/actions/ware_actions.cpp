/*
 * Shows and sells the wares on display and opens the player's market cart. BuyWare tests for room
 * in the bag before paying, then hides the ware, adds its item to the bag and, for a sword,
 * completes the quest step.
 */
#include "player/look/actions/ware_actions.h"

#include "foundation/audio_manager.h"
#include "foundation/cost.h"
#include "foundation/items/inventory.h"
#include "foundation/items/item.h"
#include "foundation/items/market/market_cart.h"
#include "foundation/items/market/sellers.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"
#include "player/panels/player_controller.h"

namespace lanista {

void ShowWare(Object& ware) {
  SellItemManager::Instance->OpenSellItemInfo(ware.Get<SellItem>()->sellableitem);
}

// An open bag has frozen the player, so "interact" never gets here with it.
void BuyWare(Object& ware) {
  const SellItem& offer = *ware.Get<SellItem>();
  const Item& item = offer.sellableitem;
  if (!Inventory::Instance->CheckBagIsEmpty()) return Warn("I can't carry more items"_t, {.english = 2});
  // TryPay both tests and takes the money, so no refusal may follow it; that is why the bag is
  // checked above.
  if (!TryPay(offer.Store(), {.money = item.prices}))
    return Warn("I don't have enough money"_t, {.english = 1.5F});
  ware.Hide();
  PlaySfx(Clips().buyItem, 0.5F);
  Inventory::Instance->AddItem(item);
  // Only the kSword group counts for this step; other wares are bought without touching the quest.
  if (item.itemGroup == ItemGroup::kSword) quest::kBuySword.Complete(offer.Store());
}

void OpenMarketCart(Object& /*cart*/) {
  PlayerController& player = *PlayerController::Instance;
  player.OpenPanel(*player.marketCartPanel);
  player.OpenInventory();
  MarketCartManager::Instance->CheckSlotExtension();
}

}  // namespace lanista
