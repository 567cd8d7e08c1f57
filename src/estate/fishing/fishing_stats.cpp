/*
 * Keeps the fishing experience and level in the store and shows both in each frame.
 */
#include "estate/fishing/fishing_stats.h"

#include "engine/core/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/text/text.h"

namespace lanista {

void AddFishingExperience(SettingsStore& store, int amount) {
  store.Add(keys::kFishExp, float(amount));
  if (store.Get(keys::kFishExp) < 100) return;
  // With 95 and a gain of 17 the sum is 112: the level rises by one and the experience starts at
  // 0, not 12.
  store.Set(keys::kFishExp, 0);
  store.Add(keys::kFishLevel, 1);
}

void FishingStats::OnFrame() {
  fishingStatsSlider->SetValue(Store().Get(keys::kFishExp));
  fishingStatsSliderValue->SetText(PercentFirst(Plain(fishingStatsSlider->Value())));
  fishingLvltxt->SetText(Lvl(Plain(Store().Get(keys::kFishLevel))));
}

}  // namespace lanista
