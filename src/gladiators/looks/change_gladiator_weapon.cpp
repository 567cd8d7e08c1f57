/*
 * Puts weapons into a gladiator's hands, as models on show and as equipment that counts in his
 * fight values. TakeWeapon first empties the hand through Clear, then fills the one rack that fits
 * the item. HideModels touches models alone, so it also serves fighters without a gladiator.
 */
#include "gladiators/looks/change_gladiator_weapon.h"

#include "foundation/audio_manager.h"
#include "gladiators/gladiator.h"

namespace lanista {
namespace {

using Weapon = ChangeGladiatorWeapon;

struct Rack {
  GearPlace place;
  std::vector<Object*> Weapon::*models;
  SoundPtr AudioManager::*sound = &AudioManager::inventoryTakeKnife;
  float volume = 0.3F;

  // The place serves as an index into kGearPlaces, so that table must keep the order of GearPlace.
  bool IsOf(Hand hand) const { return kGearPlaces[size_t(place)].hand == hand; }
};

constexpr Rack kRacks[] = {
    {GearPlace::kAxe, &Weapon::axe},
    {GearPlace::kDaggerRight, &Weapon::daggerRight},
    {GearPlace::kSpear, &Weapon::spear},
    {GearPlace::kSword, &Weapon::sword},
    {GearPlace::kDaggerLeft, &Weapon::daggerLeft},
    {GearPlace::kShield, &Weapon::shield, &AudioManager::shieldWeaponInventorySfx, 0.2F},
    {GearPlace::kNet, &Weapon::net, &AudioManager::inventoryitemdrop, 0.5F}};

}  // namespace

void ChangeGladiatorWeapon::TakeWeapon(const Item& newItem, Hand hand, bool soundoff) {
  (hand == Hand::kLeft ? selectedleftWeaponNumber : selectedrightWeaponNumber) = newItem.itemNumber;
  // Empties all the hand's places, so that an axe does not go on counting beside a new sword.
  Clear(hand);
  for (const Rack& rack : kRacks) {
    // An item whose place belongs to the other hand matches no rack, and this hand stays empty.
    if (!rack.IsOf(hand) || PlaceFor(newItem.itemGroup, hand) != rack.place) continue;
    gladiator->equipment[rack.place] = &newItem;
    const std::vector<Object*>& models = this->*rack.models;
    // An item without a model is still equipped and counted; it is just not seen.
    if (size_t(newItem.itemNumber) < models.size()) models[size_t(newItem.itemNumber)]->Show();
    if (!soundoff) PlaySfx(Clips().*rack.sound, rack.volume);
  }
  // Clear has recomputed with the hand empty, so the new item needs another pass.
  gladiator->gladiatorStats->SetGladiatorAllBuff();
}

void ChangeGladiatorWeapon::Clear(Hand hand) {
  HideModels(hand);
  for (const Rack& rack : kRacks) {
    if (rack.IsOf(hand)) gladiator->equipment[rack.place] = nullptr;
  }
  gladiator->gladiatorStats->SetGladiatorAllBuff();
}

void ChangeGladiatorWeapon::HideModels(Hand hand) {
  for (const Rack& rack : kRacks) {
    if (!rack.IsOf(hand)) continue;
    for (Object* model : this->*rack.models) model->Hide();
  }
}

}  // namespace lanista
