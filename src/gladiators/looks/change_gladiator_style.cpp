/*
 * Keeps the armour that is seen, the selected numbers and the gladiator's equipment in step.
 * TakeNewItem and TakeOff write a region's number and leave the rest to BakeTime, which shows the
 * matching variants, empties the places of bare regions and has the fight values recomputed.
 */
#include "gladiators/looks/change_gladiator_style.h"

#include "engine/core/random.h"
#include "engine/kits/equipment_part.h"
#include "foundation/audio_manager.h"
#include "gladiators/gladiator.h"

namespace lanista {
namespace {

using Style = ChangeGladiatorStyle;

// Ties a gear place to its part, variants and selected number, so that one loop serves all the
// regions.
struct Region {
  GearPlace place;
  Wire<EquipmentPart> Style::*part;
  std::vector<Object*> Style::*variants;
  int Style::*selected;
};

constexpr Region kRegions[] = {{GearPlace::kArm, &Style::arm, &Style::arms, &Style::armSelected},
                               {GearPlace::kArmor, &Style::chest, &Style::chests, &Style::chestSelected},
                               {GearPlace::kLeg, &Style::leg, &Style::legs, &Style::legSelected},
                               {GearPlace::kHelmet, &Style::helmet, &Style::helmets, &Style::helmetSelected}};

const Region* RegionOf(const Item& item) {
  for (const Region& region : kRegions) {
    if (PlaceFor(item.itemGroup) == region.place) return &region;
  }
  return nullptr;
}

// The body armour splits the draw three ways: below 0.3 the first fabric, below 0.65 the second,
// and from there on the chest sound. Other places split it in half.
void PlayDressingSound(GearPlace place, float draw) {
  if (place != GearPlace::kArmor) return PlaySfx(draw < 0.5F ? Clips().fabric1 : Clips().fabric2, 0.5F);
  if (draw >= 0.65F) return PlaySfx(Clips().inventoryChest, 0.3F);
  PlaySfx(draw < 0.3F ? Clips().fabric1 : Clips().fabric2, 0.5F);
}

}  // namespace

void ChangeGladiatorStyle::BakeTime() {
  for (const Region& region : kRegions) {
    const int selected = this->*region.selected;
    // This is why TakeOff only has to set the number to 0.
    if (gladiator && selected == 0) gladiator->equipment[region.place] = nullptr;

    EquipmentPart& part = *(this->*region.part);
    // The variants are switched between Unbake and Bake, so that the part is baked from the new
    // selection.
    part.Unbake();
    int number = 0;
    // A number beyond the list matches nothing and hides every variant.
    for (Object* variant : this->*region.variants) variant->SetActive(number++ == selected);
    part.Bake();
  }
  if (gladiator) gladiator->gladiatorStats->SetGladiatorAllBuff();
}

void ChangeGladiatorStyle::TakeNewItem(const Item& newItem) {
  const Region* region = RegionOf(newItem);
  if (!region) return;
  // Only the address is kept, so the item must outlive its wearing.
  gladiator->equipment[region->place] = &newItem;
  // Must precede BakeTime: a number still at 0 would clear the place just filled.
  this->*region->selected = newItem.itemNumber;
  BakeTime();
  PlayDressingSound(region->place, Random().Value());
}

void ChangeGladiatorStyle::TakeOff(const Item& item) {
  const Region* region = RegionOf(item);
  if (!region) return;
  this->*region->selected = 0;
  BakeTime();
}

}  // namespace lanista
