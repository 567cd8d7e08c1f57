#include "foundation/save/save_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "estate/construction/architect.h"
#include "estate/family/familiy_stats.h"
#include "estate/farm/cow.h"
#include "estate/ship/ship_panel.h"
#include "estate/staff/employee_manager.h"
#include "foundation/energy_manager.h"
#include "foundation/items/inventory.h"
#include "foundation/items/slot.h"
#include "foundation/keys.h"
#include "foundation/text/text.h"
#include "gladiators/gladiator_manager.h"
#include "gladiators/ludus/equipment_shop.h"
#include "player/hands/fishing_rod.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

struct StartingStock {
  FloatKey key;
  int least;
  int most;
};

constexpr StartingStock kStartingStocks[] = {
    {keys::kIron, 1, 3},    {keys::kNail, 1, 5},   {keys::kWood, 1, 14}, {keys::kMoney, 2000, 2499},
    {keys::kWater, 15, 19}, {keys::kFood, 15, 19}, {keys::kWine, 5, 6},  {keys::kMilk, 1, 5},
    {keys::kWorms, 4, 5},   {keys::kWool, 4, 5},   {keys::kEggs, 4, 5}};

}  // namespace

void SaveManager::OnFirstFrame() {
  GetWorld().SetTimeScale(1);
  if (Store().Get(keys::kGameAlreadyStart) > 5) {
    CallLater(&SaveManager::LoadGame, 1);
  } else {
    BeginNewGame();
  }
}

void SaveManager::BeginNewGame() {
  Store().Set(keys::kSensitivity, 3);
  Store().Set(keys::kTournamentDay, 4);
  Store().Set(keys::kEnergy, EnergyManager::kFull);
  EnergyManager::Instance->energy = EnergyManager::kFull;
  for (const StartingStock& stock : kStartingStocks) {
    Store().Set(stock.key, float(Random().IntInclusive(stock.least, stock.most)));
  }
  for (const IntKey good : {keys::kFabric, keys::kOliveOil, keys::kSalt})
    Store().Set(good, Random().IntInclusive(4, 5));
  // Here and not with the first save: a game left within two seconds would have lost its rod.
  Store().Set(keys::kFishingRodDuration, kFirstRodDuration);
  Store().Set(keys::kGameAlreadyStart, 50);

  PlayerController::Instance->ShowPanel(*infoPanel);
  CallLater(&SaveManager::firstsavegame, 2);
}

void SaveManager::CloseInfoPanel() {
  infoPanel->Hide();
  PlayerController::Instance->WalkAgain();
  EnergyManager::Instance->ShowEnergyPanel();
}

void SaveManager::firstsavegame() { SaveGame(true); }

void SaveManager::SaveGame(bool firstSave) {
  // Even just after a failed write, so that the banner tells how the disk is now.
  Store().TryTheDiskNow();
  EnergyManager::Instance->energy = EnergyManager::kFull;
  Store().Set(keys::kEnergy, EnergyManager::kFull);
  WriteRecords();
  StartRoutine(GameSavedRoutine(firstSave));
}

void SaveManager::WriteRecords() {
  GladiatorManager::Instance->SaveAll();
  for (const Cow* animal : animals) animal->SavedCow();
  // The hand is never stored.
  Inventory::Instance->PutHeldItemBack(1);
  for (const Slot* slot : slots) slot->SaveSlot();
  FamilStatsManager::Instance->SaveAll();
}

Routine SaveManager::GameSavedRoutine(bool firstSave) {
  // The records reach the disk at the end of this frame, and the banner says whether they did.
  co_await NextFrame();
  // A morning's story opens with the banner and hides it behind its backdrop; a night that was not saved must
  // not go unsaid, so the banner waits for the answer.
  while (Store().WriteTrouble() != DiskTrouble::kNone && PlayerController::Instance->decisionPanel->IsShown())
    co_await NextFrame();
  const DiskTrouble trouble = Store().WriteTrouble();
  const bool saved = trouble == DiskTrouble::kNone;
  savedMark->SetActive(saved);
  gameSavedTxt->SetActive(saved);
  notSavedMark->SetActive(!saved);
  notSavedTxt->Owner().SetActive(!saved);
  if (trouble == DiskTrouble::kNoSpace) notSavedTxt->SetText(Tr("Not saved: the disk is full"_t));
  if (trouble == DiskTrouble::kReadOnly) notSavedTxt->SetText(Tr("Not saved: the save file is read-only"_t));
  if (trouble == DiskTrouble::kUnreadable)
    notSavedTxt->SetText(Tr("Not saved: the disk cannot be written"_t));
  gameSavedAnim->SetBool("on", true);
  co_await Seconds(1);
  if (!firstSave) EnergyManager::Instance->ShowEnergyPanel();
  co_await Seconds(1);
  gameSavedAnim->SetBool("on", false);
}

void SaveManager::PuppetLoads() {
  StrengthBuyPanel::Instance->Restore();
  DefenseBuyPanel::Instance->Restore();
}

void SaveManager::LoadGame() {
  EnergyManager::Instance->energy = Store().Get(keys::kEnergy);
  EnergyManager::Instance->ShowEnergyPanel();
  GladiatorManager::Instance->LoadAll();
  for (Cow* animal : animals) animal->LoadCow();
  for (Slot* slot : slots) slot->LoadSlot();
  PuppetLoads();
  EmployeeManager::Instance->architect->ArchitectLoads();
  ShipPanel::Instance->LoadShipPanels();
  LoadFishingRod();
  FamilStatsManager::Instance->LoadAll();
}

void SaveManager::LoadFishingRod() {
  if (!fishingRodObj) return;
  const int duration = Store().Get(keys::kFishingRodDuration);
  fishingRodObj->Owner().SetActive(duration >= 1);
  fishingRodObj->fishingRodDuration = float(duration);
}

}  // namespace lanista
