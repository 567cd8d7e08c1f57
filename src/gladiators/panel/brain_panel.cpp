/*
 * Sells wine to the open gladiator for happiness and shows the potion held in the slot. The price
 * is his own wineCount, so it can differ from man to man.
 */
#include "gladiators/panel/brain_panel.h"

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "foundation/audio_manager.h"
#include "foundation/items/slot.h"
#include "foundation/keys.h"
#include "foundation/messages/messages.h"
#include "gladiators/gladiator.h"
#include "gladiators/panel/gladiator_panel.h"

namespace lanista {

void BrainPanel::GiveWineButton() {
  Gladiator* man = OpenGladiator();
  if (!man) return;
  // Taken before the doubling: at wineCount 4 he costs 4 wine now and 8 the next time.
  const float price = float(man->wineCount);
  if (Store().Get(keys::kWine) < price) return Warn("I don't have enough wine"_t, {.english = 2});
  Store().Add(keys::kWine, -price);
  // The 64-bit product cannot overflow, and the price stops at INT32_MAX.
  man->wineCount = int(std::min<int64_t>(int64_t{man->wineCount} * 2, INT32_MAX));
  man->gladiatorStats->happiness += float(Random().IntInclusive(20, 49));
  PlaySfx(Clips().waterbuy, 0.5F);
}

void BrainPanel::OnEnabled() {
  const Gladiator* man = OpenGladiator();
  potionSlot->Hold(man ? man->myPotionItem : nullptr);
  // Runs after Hold, since it reads the potion from the slot and not from the man.
  OnFrame();
}

void BrainPanel::OnFrame() {
  const Item* potion = potionSlot->myItem;
  lootLocked->SetActive(potion != nullptr);
  potionItemInfo->SetText(potion ? Tr({potion->potionShowedName}) : "");
  if (const Gladiator* man = OpenGladiator()) wineTxt->SetText("x" + Plain(man->wineCount));
}

}  // namespace lanista
