/*
 * Puts up the price as a number or hides it; the text is set before the object appears.
 */
#include "player/look/coin_show_manager.h"

#include "engine/core/number_text.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace lanista {

void CoinShowManager::ShowCoinInfo(int coinPrice) {
  coinTxt->SetText(Plain(coinPrice));
  coinShow->Show();
}

void CoinShowManager::CloseCoinInfo() { coinShow->Hide(); }

}  // namespace lanista
