/*
 * Saves and loads one gladiator through the settings store, and strikes him off when he is sold or
 * dead. Fields stored unchanged go through VisitPlainFields in both directions, while the type,
 * the main stats and the gear need a conversion and are handled apart. Load must first take back a
 * potion's loan, then read the plain fields, and only then the gear. A record not marked live ends
 * in GladiatorIsSelled, which leaves the pool object hidden and free.
 */
#include <algorithm>

#include "engine/store/settings_store.h"
#include "foundation/items/item_manager.h"
#include "gladiators/gladiator.h"
#include "gladiators/looks/change_gladiator_style.h"
#include "gladiators/looks/change_gladiator_weapon.h"
#include "gladiators/routine/gladiator_poop.h"
#include "gladiators/routine/idle_manager.h"

// A gladiator's stored record. Every key begins with the name of his pool object.
namespace lanista {
namespace {

constexpr const char* kLiveKey = "gladiatorlive";
constexpr const char* kTypeKey = "gladiatortype";
constexpr int kHighestLevel = 1'000'000;

// In the order of GladiatorType.
constexpr std::string_view kTypeNames[] = {"Slave",    "Dimachaerus", "Retiarius",
                                           "Murmillo", "Hoplomachus", "Gallus"};

// Ties a main stat to its field and to two keys, one for its value and one for the progress
// towards its next point.
struct StatKeys {
  MainStat stat;
  float GladiatorStats::*field;
  const char* value;
  const char* progress;
};

constexpr StatKeys kStatKeys[] = {
    {MainStat::kAgility, &GladiatorStats::mainAgility, "mainagility", "gladiatorupperagility"},
    {MainStat::kDefense, &GladiatorStats::mainDefense, "maindefense", "gladiatorupperdefense"},
    {MainStat::kStrength, &GladiatorStats::mainStrength, "mainstrength", "gladiatorupperstrength"},
    {MainStat::kVitality, &GladiatorStats::mainVitality, "mainvitality", "gladiatoruppervitality"}};

// Holds references to the store and the name, so it must not outlive the gladiator. The name is
// the pool object's, so renaming the man does not move his record.
class Record {
 public:
  explicit Record(const Gladiator& gladiator) : store_(gladiator.Store()), name_(gladiator.Owner().Name()) {}

  template <class T>
  T Read(const char* suffix) const {
    return store_.Get(StoreKey<T>{name_ + suffix});
  }
  template <class T>
  void Write(const char* suffix, const T& value) const {
    store_.Set(StoreKey<T>{name_ + suffix}, value);
  }

 private:
  SettingsStore& store_;
  const std::string& name_;
};

// Everything that is stored just as it is, so that saving and loading cannot drift apart.
template <class Visit>
void VisitPlainFields(Gladiator& man, Visit visit) {
  GladiatorStats& stats = *man.gladiatorStats;
  ChangeGladiatorStyle& style = *man.changeGladiatorStyle;
  visit("gladiatorname", man.gladiatorName);
  visit("gladiatorstamina", stats.currentStamina);
  visit("gladiatorcurrenthp", stats.currentHealth);
  for (const StatKeys& keys : kStatKeys) visit(keys.progress, man.Count(keys.stat));
  visit("mainhappinies", stats.happiness);
  visit("gladiatorlevel", stats.gladiatorLevel);
  visit("gladiatorexp", stats.gladiatorExp);
  visit("gladiatorwine", man.wineCount);
  visit("armselected", style.armSelected);
  visit("chestselected", style.chestSelected);
  visit("legselected", style.legSelected);
  visit("helmetselected", style.helmetSelected);
  visit("leftweaponselected", man.changeGladiatorWeapon->selectedleftWeaponNumber);
  visit("rightweaponselected", man.changeGladiatorWeapon->selectedrightWeaponNumber);
  visit("gladiatorpoop", man.gladiatorPoop->poopTimer);
}

void LoadType(Gladiator& man, const Record& record) {
  const auto found = std::ranges::find(kTypeNames, record.Read<std::string>(kTypeKey));
  // An unknown name leaves the type untouched.
  if (found == std::end(kTypeNames)) return;
  man.gladiatorEnum = GladiatorType(found - std::begin(kTypeNames));
  man.gladiatorTypeSetted = man.gladiatorEnum != GladiatorType::Slave;
}

void LoadGear(Gladiator& man, const Record& record) {
  for (const GearPlaceInfo& place : kGearPlaces) {
    const Item* item = ItemManager::Instance->BySaveNumber(record.Read<int>(place.key));
    // A number whose item belongs to another group is ignored, so a helmet cannot land in the
    // sword's place.
    if (item && item->itemGroup == place.group) man.equipment[place.place] = item;
  }
  // The loop above only fills the equipment. The weapons are handed to their component here, and
  // the armour's look follows with BakeTime, which needs the selected numbers that
  // VisitPlainFields has read.
  for (const Hand hand : {Hand::kRight, Hand::kLeft}) {
    if (const Item* item = man.equipment.InHand(hand))
      man.changeGladiatorWeapon->TakeWeapon(*item, hand, true);
  }
  man.changeGladiatorStyle->BakeTime();
}

}  // namespace

void Gladiator::Save() {
  const Record record(*this);
  record.Write<std::string>(kLiveKey, "live");
  // Made a std::string because the key's type follows the value's, and LoadType reads a
  // std::string.
  record.Write(kTypeKey, std::string(kTypeNames[size_t(gladiatorEnum)]));
  VisitPlainFields(*this, [&](const char* suffix, const auto& value) { record.Write(suffix, value); });
  // Lent points are left out. With 12 strength, 5 of them from a potion, 7 is stored, and the
  // potion itself is not.
  for (const StatKeys& keys : kStatKeys) record.Write(keys.value, gladiatorStats->MainWithoutLoan(keys.stat));
  for (const GearPlaceInfo& place : kGearPlaces) {
    const Item* item = equipment[place.place];
    record.Write(place.key, item ? item->itemsavenumber : 0);
  }
}

void Gladiator::Load() {
  const Record record(*this);
  if (record.Read<std::string>(kLiveKey) != "live") return GladiatorIsSelled();

  Owner().Show();
  if (myIdle) PlaceAt(myIdle->place);
  // Done while the old stats still stand, or the loan would be taken from the loaded ones.
  ResetGladiatorPotion();
  VisitPlainFields(*this, [&]<class T>(const char* suffix, T& value) { value = record.Read<T>(suffix); });
  GladiatorStats& stats = *gladiatorStats;
  for (const StatKeys& keys : kStatKeys) stats.*keys.field = record.Read<float>(keys.value);
  stats.gladiatorLevel = std::min(stats.gladiatorLevel, kHighestLevel);
  // A stored price below 5 is raised to 5.
  wineCount = std::max(wineCount, kFirstWinePrice);
  // The name was read straight into the member, so this is what brings the label up to date.
  Rename(gladiatorName);
  LoadType(*this, record);
  LoadGear(*this, record);
}

void Gladiator::GladiatorIsSelled() {
  StandIdle();
  // Gives up his idle spot, which a hidden man must not keep from the others.
  LeaveIdleSpot();
  ResetGladiatorPotion();
  Owner().Hide();
  // Join does not reset this, so a newcomer in this place would otherwise be barred from fighting.
  inDungeon = false;

  ChangeGladiatorStyle& style = *changeGladiatorStyle;
  style.armSelected = style.chestSelected = style.legSelected = style.helmetSelected = 0;
  style.BakeTime();
  changeGladiatorWeapon->Clear(Hand::kLeft);
  changeGladiatorWeapon->Clear(Hand::kRight);
  // SaveAll passes over hidden men, so the mark has to be written here, or the next Load would
  // bring him back.
  Record(*this).Write<std::string>(kLiveKey, "dead");
}

}  // namespace lanista
