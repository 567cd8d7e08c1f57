/*
 * Copies the state of the held bucket or rod from HeldItems to its gauges, every frame.
 */
#include "player/hands/held_gauges.h"

#include "engine/core/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/hud/stock_label.h"
#include "foundation/keys.h"
#include "foundation/text/text.h"
#include "player/hands/fishing_rod.h"
#include "player/hands/held_items.h"

namespace lanista {

void HeldGauges::OnFrame() {
  const HeldItems& hand = *HeldItems::Instance;
  bucketbg->SetActive(hand.Holds(Held::kBucket));
  blueBucketimg->SetValue(hand.bucketValue);
  fishingHud->SetActive(hand.Holds(Held::kRod));
  // The rod's texts are built only while they can be seen.
  if (!fishingHud->IsShown()) return;
  rodDurationSlider->SetValue(hand.myFishingRod->fishingRodDuration);
  // The number is cut, not rounded: 73.9 left reads as 73.
  rodDurationValue->SetText(PercentFirst(Plain(Truncate(rodDurationSlider->Value()))));
  wormInfo->SetText("x" + Whole(Shown(Store().Get(keys::kWorms))));
}

}  // namespace lanista
