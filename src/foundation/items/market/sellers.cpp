/*
 * Draws the wares that the stalls display and fills the card for one of them. Wares are only shown
 * or hidden, never created or destroyed.
 */
#include "foundation/items/market/sellers.h"

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "foundation/items/item.h"
#include "foundation/items/item_card.h"

namespace lanista {

void Seller::NewSellerItem() {
  for (const std::vector<Object*>& wares : slot) {
    for (Object* ware : wares) ware->Hide();
    // A place without wares is skipped, as there is nothing to draw from. The ware just hidden may
    // be drawn again.
    if (!wares.empty()) Random().Pick(wares)->Show();
  }
}

void SellItemManager::OpenSellItemInfo(const Item& item) {
  wareCard->Describe(item);
  pricesTxt->SetText(Plain(item.prices));
  selliteminfo->Show();
}

void SellItemManager::RandomItemOpen() {
  for (Seller* stall : shieldSeller) stall->NewSellerItem();
  for (Seller* stall : swordSeller) stall->NewSellerItem();
}

}  // namespace lanista
