#include "foundation/time/game_timer.h"

#include "engine/core/number_text.h"
#include "engine/ui/label.h"
#include "foundation/items/market/market_cart.h"
#include "foundation/keys.h"

namespace lanista {

void GameTimer::OnCreated() {
  const int storedDay = Store().Get(keys::kGameDay);
  game_Day = storedDay == 0 ? 1 : storedDay;
}

void GameTimer::OnFrame() {
  const int hour = Truncate(game_Time);
  game_Time += DeltaTime() * gameTimeUpperCount;
  if (game_Time >= float(hour) + 0.59F) StrikeHour((hour + 1) % 24);
  ShowTime();
}

void GameTimer::StrikeHour(int hour) {
  game_Time = float(hour);
  if (hour >= MarketCartManager::kFirstHour && hour <= MarketCartManager::kLastHour)
    MarketCartManager::Instance->BuyItem();
}

// A time with fewer than two decimals, such as the stroke of the hour, leaves the label as it is.
void GameTimer::ShowTime() {
  const std::string digits = Plain(game_Time);
  const size_t point = digits.find('.');
  if (point == std::string::npos || digits.size() < point + 3) return;
  clockTxt->SetText((point < 2 ? "0" : "") + digits.substr(0, point) + ":" + digits.substr(point + 1, 2));
}

}  // namespace lanista
