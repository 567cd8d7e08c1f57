/*
 * Moves the blacksmith between his waiting place and the forge, and turns an order into a finished
 * piece. StartWork sets the speed, the pool and the state, and GoAboutWork then brings him to the
 * forge and hammers until the gauge is done. The piece goes into a slot whose panel does not close
 * until it has been taken.
 */
#include "estate/forge/blacksmith.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "estate/staff/work_gauge.h"
#include "foundation/items/inventory.h"
#include "foundation/items/slot.h"
#include "foundation/messages/messages.h"
#include "foundation/quests/quest_steps.h"
#include "player/ambient/walker.h"
#include "player/panels/player_controller.h"

namespace lanista {

void Blacksmith::Fired() {
  // This also refuses while he forges, so BuildDone calls it again afterwards for a contract that
  // ran out meanwhile.
  if (!HasContractEnded() || !IsIdle()) return;
  Staff::Fired();
  walker->anim->SetTrigger("reset");
}

void Blacksmith::StartWork(float pointsPerSecond, ItemList pool) {
  workPercent_ = pointsPerSecond;
  pool_ = std::move(pool);
  myEnum = BlacsmithEnum::BuildItem;
  quest::kForgeItem.Complete(Store());
}

void Blacksmith::CloseBuildItemPanel() {
  const Inventory& bag = *Inventory::Instance;
  // A piece that is still being dragged out of the slot does not count as taken.
  if (bag.movingItem && bag.movingSlot == buildedItemSlot.Get())
    return Warn("Please put the produced item in your inventory"_t, {.english = 1.5F});
  if (buildedItemSlot->myItem) return Warn("Please take the produced item"_t, {.english = 1.5F});
  buildItemPanel->Hide();
  PlayerController::Instance->CloseInventoryCantRemoveFreeze();
}

void Blacksmith::V_RandomBlacksmithSfx() { mySource->PlayOneShot(Random().Pick(blacsmithClips), 0.3F); }

void Blacksmith::GoAboutWork() {
  if (IsIdle()) {
    HeadFor(forgeObj->IsShown() ? blacksmithforgeWaitPos : idlePos);
  } else if (HeadFor(buildItemForgePos)) {
    Forge();
  }
}

void Blacksmith::Forge() {
  // The swing and the hammer are started once, with the gauge, and not in each frame.
  if (!workGauge->IsRunning()) {
    workGauge->Start();
    walker->anim->SetTrigger("hammer");
    blacksmithWeapon->Show();
  }
  if (!workGauge->Advance(workPercent_)) return;
  // He must be idle before BuildDone, or Fired would turn back at its first test.
  myEnum = BlacsmithEnum::Idle;
  BuildDone();
  walker->anim->SetTrigger("reset");
  blacksmithWeapon->Hide();
}

void Blacksmith::BuildDone() {
  buildedItemSlot->Hold(Random().Pick(pool_));
  buildItemPanel->Show();
  Fired();
}

}  // namespace lanista
