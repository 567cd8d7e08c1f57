/*
 * Sells the player's goods from the cart. A sale attempt draws one filled cell, adds the offer to
 * earnedCoin and empties the cell; the coins reach the store only when TakeMoney is called.
 * CheckSlotExtension must have counted the visible cells first, or nothing is on sale.
 */
#include "foundation/items/market/market_cart.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "foundation/audio_manager.h"
#include "foundation/items/slot.h"
#include "foundation/keys.h"
#include "foundation/upgrades.h"

namespace lanista {
namespace {

constexpr int kShopExtensionUpgrade = 2;
constexpr float kLockSeconds = 10;
constexpr float kNoBuyerChance = 0.3F;

}  // namespace

void MarketCart::OnEnabled() {
  if (!HasUpgrade(Store(), kShopExtensionUpgrade)) return;
  for (Object* cell : obj) cell->Show();
}

void MarketCartManager::BuyItem() {
  // The order matters: a closed shop returns before the lock is set. The lock then holds for ten
  // seconds, even if nothing is sold.
  if (!shopOpen || std::exchange(buyItem_, true)) return;
  CallLater(&MarketCartManager::ResetBuyItem, kLockSeconds);

  std::vector<Slot*> onSale;
  // Takes the first cells up to the count, which is why the hidden ones must come last in the
  // list.
  for (int i = 0; i < sellSlotExtension; ++i) {
    if (Slot& cell = marketCartSlot[size_t(i)]; cell.myItem) onSale.push_back(&cell);
  }
  if (onSale.empty() || Random().Value() <= kNoBuyerChance) return;
  Slot& sold = *Random().Pick(onSale);
  // An item priced at 25 with an offer of 0.7 comes to 17.5 and earns 17 coins.
  earnedCoin += Truncate(sold.myItem->prices * Random().Range(kLowestOffer, kHighestOffer));
  sold.Hold(nullptr);
}

void MarketCartManager::CheckSlotExtension() {
  sellSlotExtension =
      int(std::ranges::count_if(marketCartSlot, [](const Slot* cell) { return cell->Owner().IsShown(); }));
}

void MarketCartManager::SetShopOpen(bool open) {
  shopOpen = open;
  PlaySfx(Clips().btnDistinct, 0.5F);
}

void MarketCartManager::TakeMoney() {
  if (earnedCoin <= 0) return;
  // The exchange empties earnedCoin as it pays, so a second call finds 0 and adds nothing.
  Store().Add(keys::kMoney, float(std::exchange(earnedCoin, 0)));
  PlaySfx(Clips().takeCoin, 0.5F);
}

void MarketCartManager::OnFrame() {
  if (!martketCartPanel->IsShown()) return;
  earnedCoinTxt->SetText(Plain(earnedCoin));
  estimatedTxt->SetText(Estimate());
  openShopBtn->SetActive(!shopOpen);
  closeShopBtn->SetActive(shopOpen);
}

std::string MarketCartManager::Estimate() const {
  int value = 0;
  // Each price loses its fraction before it is added: 50 and 25.9 make 75, shown as "45 - 75". An
  // empty cart gives an empty text.
  for (const Slot* cell : marketCartSlot) value += cell->myItem ? Truncate(cell->myItem->prices) : 0;
  return value > 0 ? Whole(float(value) * kLowestOffer) + " - " + Plain(value) : "";
}

}  // namespace lanista
