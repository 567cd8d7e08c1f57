/*
 * Pays a prize into the stored stocks, draws at most one random item into the bag, then shows both
 * on the panel. The panel is given what GiveItem really handed over, so an item that found no room
 * is not shown as won.
 */
#include "arena/calendar/win_arena_prize_manager.h"

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/items/inventory.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"

namespace lanista {

void WinArenaPrizeManager::Award(const Prize& prize) {
  for (size_t i = 0; i < kPrizeStocks.size(); ++i) Store().Add(kPrizeStocks[i], float(prize.amounts[i]));
  OpenPrizePanel(prize.amounts, prize.pool ? GiveItem(*prize.pool) : nullptr);
}

// CheckBagIsEmpty is true while there is room. With a full bag the item is forfeited, but the
// stocks have been paid already.
const Item* WinArenaPrizeManager::GiveItem(ItemTier pool) {
  if (!Inventory::Instance->CheckBagIsEmpty()) {
    Warn("I can't carry more items"_t, {.english = 2});
    return nullptr;
  }
  const Item* item = Random().Pick(ItemManager::Instance->Gear(pool));
  Inventory::Instance->AddItem(*item);
  return item;
}

void WinArenaPrizeManager::OpenPrizePanel(const PrizeAmounts& amounts, const Item* randomItem) {
  winArenaPanel->Show();
  for (size_t i = 0; i < amounts.size(); ++i) {
    amountPanels[i].SetActive(amounts[i] > 0);
    amountTxts[i].SetText("x" + Plain(amounts[i]));
  }
  randomItemPanel->SetActive(randomItem != nullptr);
  if (randomItem) {
    randomItemNameTxt->SetText(Tr({randomItem->itemName}));
    randomSellableItemTxt->SetText(Whole(randomItem->prices));
    randomItemSprite->SetSprite(randomItem->itemIcon);
  }
  // The quest step hangs on the panel, so opening it without Award completes the step too.
  quest::kWinArena.Complete(Store());
}

}  // namespace lanista
