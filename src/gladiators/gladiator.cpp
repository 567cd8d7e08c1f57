/*
 * Covers how a gladiator enters the school and what he wears, drinks and eats. Join turns a free
 * pool object into a newcomer, clearing the last man's state before it writes the recruit's
 * figures. Equip and Unequip find the item's place through PlaceFor and pass the work on to the
 * weapon or the style component. A potion's points are only a loan to the stats, taken back by
 * ResetGladiatorPotion.
 */
#include "gladiators/gladiator.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "foundation/keys.h"
#include "gladiators/looks/change_gladiator_style.h"
#include "gladiators/looks/change_gladiator_weapon.h"
#include "gladiators/training/gain_stars.h"
#include "player/look/player_ray.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

// The names must match what PotionNameOf builds, such as redpotion2 for kStrength at power 2,
// which lends 5 strength.
struct PotionEffect {
  std::string_view potionName;
  MainStat stat;
  float amount;
};

using enum MainStat;

// clang-format off
constexpr PotionEffect kPotions[] = {
    {"bluepotion1", kDefense, 3},   {"bluepotion2", kDefense, 5},   {"bluepotion3", kDefense, 7},
    {"greenpotion1", kVitality, 3}, {"greenpotion2", kVitality, 5}, {"greenpotion3", kVitality, 7},
    {"redpotion1", kStrength, 3},   {"redpotion2", kStrength, 5},   {"redpotion3", kStrength, 7},
    {"yellowpotion1", kAgility, 3}, {"yellowpotion2", kAgility, 5}, {"yellowpotion3", kAgility, 7}};
// clang-format on

}  // namespace

void Gladiator::OnEnabled() {
  TakeIdleSpot();
  gladiatorNameTxt->SetText(gladiatorName);
}

void Gladiator::Join(const Recruit& recruit, Placement from, std::string name) {
  Owner().Show();
  PlaceAt(from);
  // Has to come before the stats are written: it takes back a potion's loan, which belongs to the
  // old figures and not to the recruit's.
  ResetGladiator();
  Rename(std::move(name));

  GladiatorStats& stats = *gladiatorStats;
  stats.currentHealth = float(recruit.health);
  stats.gladiatorLevel = recruit.lvl;
  stats.gladiatorExp = float(recruit.exp);
  stats.mainDefense = float(recruit.mainDefense);
  stats.mainAgility = float(recruit.mainAgility);
  stats.mainStrength = float(recruit.mainStrength);
  stats.mainVitality = float(recruit.mainVitality);
  stats.happiness = float(recruit.happiness);
  stats.currentStamina = float(recruit.stamina);
  stats.courage = float(recruit.courage);
  stats.SetGladiatorAllBuff();
}

// The progress counters, the wine price and the bowels stay with the pool object.
void Gladiator::ResetGladiator() {
  StandIdle();
  ResetGladiatorPotion();
  gladiatorEnum = GladiatorType::Slave;
  timeToSelectedGladiatorType = false;
  gladiatorTypeSetted = false;
  rest = false;
  stars->Clear();
}

void Gladiator::Rename(std::string name) {
  gladiatorName = std::move(name);
  gladiatorNameTxt->SetText(gladiatorName);
}

void Gladiator::PlaceAt(Placement place) {
  myAgent->Warp(place.position);
  Owner().SetRotation(Yaw(place.yaw));
}

bool Gladiator::IsPanelOpen() const {
  // The panel is the player's and not the gladiator's, so that it is shown does not yet tell whose
  // it is.
  return PlayerRay::Instance->_savedGladiator == this &&
         PlayerController::Instance->gladiatorPanel->IsShown();
}

void Gladiator::Equip(const Item& item, Hand hand) {
  const std::optional<GearPlace> place = PlaceFor(item.itemGroup, hand);
  // A sword for the left hand has no place in kGearPlaces, so nothing happens.
  if (!place) return;
  if (kGearPlaces[size_t(*place)].hand) {
    changeGladiatorWeapon->TakeWeapon(item, hand, false);
  } else {
    changeGladiatorStyle->TakeNewItem(item);
  }
}

void Gladiator::Unequip(const Item& item, Hand hand) {
  const std::optional<GearPlace> place = PlaceFor(item.itemGroup, hand);
  // The weapon is cleared by hand, not by item. Without this check, taking off an axe he does not
  // carry would clear the sword in the same right hand.
  if (!place || equipment[*place] != &item) return;
  if (kGearPlaces[size_t(*place)].hand) {
    changeGladiatorWeapon->Clear(hand);
  } else {
    changeGladiatorStyle->TakeOff(item);
  }
}

bool Gladiator::DrinkPotion(const Item& potion) {
  if (myPotionItem) return false;
  myPotionItem = &potion;
  for (const PotionEffect& effect : kPotions) {
    // A name that is not in the table lends nothing, yet the potion still counts as drunk.
    if (effect.potionName == potion.potionName) gladiatorStats->Lend(effect.stat, effect.amount);
  }
  return true;
}

void Gladiator::ResetGladiatorPotion() {
  gladiatorStats->TakeBackLoan();
  myPotionItem = nullptr;
}

void Gladiator::Feed() {
  const auto serve = [this](FloatKey stock, int portion, int leastGrief, int mostGrief) {
    // A portion is served whole or not at all. With 5 food in store and a portion of 6, the 5 stay
    // and he loses 25 to 39 happiness.
    if (Store().Get(stock) >= float(portion)) {
      Store().Add(stock, -float(portion));
    } else {
      gladiatorStats->happiness -= float(Random().IntInclusive(leastGrief, mostGrief));
    }
  };
  const int food = Random().IntInclusive(4, 9);
  const int water = Random().IntInclusive(4, 9);
  serve(keys::kFood, food, 25, 39);
  serve(keys::kWater, water, 10, 29);
}

}  // namespace lanista
