/*
 * Builds what the first-person HUD shows for the thing in hand: a gauge plate for the bucket, one
 * for the fishing rod, and the Splash, Use and Drop controls. The gauges are handed to HeldGauges
 * and FishingStats to fill, while each control carries a condition that reads HeldItems.
 */
#include "scenes/estate/panels/pastimes/held_hud.h"

#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "art/ui/hud.h"
#include "estate/fishing/fishing_stats.h"
#include "player/hands/held_gauges.h"
#include "player/hands/held_items.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/controls.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

// Above the energy gauge.
art::Box AddGaugePlate(const Estate& estate) {
  // Both plates get this same spot and start hidden; shown together they would overlap.
  return art::AddPlate(estate.ui.firstPersonHud).At(anchor::kBottom, {0, -48}).Hidden();
}

// The value label lies over the bar in one stack, and the bar runs from 0 to 100.
art::Meter AddBar(const art::Pane& plate, Color color, float width) {
  const art::Box row = plate.Stack().Size(width, 18);
  const art::Node<Slider> bar = row.Gauge(color, 18);
  bar->SetMax(100);
  return {row, bar, row.Value().TextSize(13).Centered()};
}

void AddGauges(Estate& estate) {
  HeldGauges& gauges = estate.AddManager<HeldGauges>();
  const art::Box bucket = AddGaugePlate(estate);
  gauges.bucketbg = bucket;
  bucket.Icon(art::ThingIcon(art::Thing::kBucket), 26);
  gauges.blueBucketimg = AddBar(bucket, art::theme::kWater, 130).bar;

  const art::Box rod = AddGaugePlate(estate).Gap(5);
  gauges.fishingHud = rod;
  gauges.wormInfo = art::AddAmount(rod, art::ResourceIcon(art::Resource::kWorm));
  rod.Icon(Glyph::kHook);
  const art::Meter wear = AddBar(rod, art::theme::kStamina, 64);
  gauges.rodDurationSlider = wear.bar;
  gauges.rodDurationValue = wear.value;

  FishingStats& stats = rod.Owner().Add<FishingStats>();
  stats.fishingLvltxt = art::AddAmount(rod, Glyph::kFish);
  const art::Meter experience = AddBar(rod, art::theme::kWater, 64);
  stats.fishingStatsSlider = experience.bar;
  stats.fishingStatsSliderValue = experience.value;
}

}  // namespace

void AddHeldHud(Estate& estate) {
  AddGauges(estate);
  // Binds to the HeldItems object itself, so the lambdas stay valid after this function returns,
  // as long as that object lives. It must exist before this call.
  const HeldItems& hand = *HeldItems::Instance;
  AddControl(estate, {"splash", Glyph::kSplash, "Splash", kUseSpot,
                      [&hand] { return IsPlayerFree() && hand.Holds(Held::kBucket); }});
  // Shares its spot and the left mouse button with Splash, so the conditions decide which one is
  // offered.
  AddControl(estate, {"clickusebtn", Glyph::kCheck, "Use", kUseSpot,
                      [&hand] { return IsPlayerFree() && hand.HasTarget(); }});
  AddControl(estate, {"drop", Glyph::kDrop, "Drop", kDropSpot,
                      [&hand] { return IsPlayerFree() && !hand.IsEmpty(); }});
}

}  // namespace lanista::scenes
