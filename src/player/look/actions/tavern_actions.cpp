/*
 * Books a hostess and keeps the prompts of the tavern in step. selectedBartender is the shared
 * state: while it is set, looking at any hostess shows the follow prompt and a further booking
 * does nothing.
 */
#include "player/look/actions/tavern_actions.h"

#include "estate/tavern/bartender.h"
#include "foundation/audio_manager.h"
#include "foundation/cost.h"
#include "foundation/global_price_list.h"
#include "foundation/messages/messages.h"
#include "player/look/coin_show_manager.h"

namespace lanista {

void RegardHostess(Object& /*hostess*/) {
  // Once one is booked, the lines below replace the prompt and price that were put up earlier in
  // the same frame.
  if (!BartenderManager::Instance->selectedBartender) return;
  ShowPrompt("Follow the girl"_t);
  CoinShowManager::Instance->CloseCoinInfo();
}

void BookHostess(Object& hostess) {
  BartenderManager& manager = *BartenderManager::Instance;
  // Tested before TryPay, so a second request is not charged.
  if (manager.selectedBartender) return;
  if (!TryPay(manager.Store(), {float(GlobalPriceList::Instance->bartenderPrice)}))
    return Warn("You don't have enough money!"_t, {.english = 2});
  PlaySfx(Clips().buyItem, 0.3F);
  CoinShowManager::Instance->CloseCoinInfo();
  manager.selectedBartender = hostess.Get<Bartender>();
  manager.selectedBartender->ServiceTime();
}

void RegardDiceTable(Object& /*table*/) { CoinShowManager::Instance->CloseCoinInfo(); }

}  // namespace lanista
