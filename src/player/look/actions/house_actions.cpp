/*
 * Works the fixtures of the house and town. Both chests go through OpenChest, which differs only
 * in panel and lid. Doors are described by DoorKind constants chosen by tag, and UseDoor flips the
 * animator flag that IsOpen reads, so the animator is the one record of whether a door is open.
 * UseDoor also sets PlayerRay's doorDelay, which blocks all doors until the timed DoorDelay call
 * clears it. GoToBed guards the end of the day with the tournament and the hour.
 */
#include "player/look/actions/house_actions.h"

#include <algorithm>

#include "arena/calendar/war_sign.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "foundation/audio_manager.h"
#include "foundation/messages/messages.h"
#include "foundation/time/game_timer.h"
#include "foundation/time/sleep_manager.h"
#include "gladiators/gladiator.h"
#include "gladiators/gladiator_manager.h"
#include "gladiators/ludus/my_gladiator_manager.h"
#include "gladiators/market/slave_manager.h"
#include "player/look/player_ray.h"
#include "player/panels/player_camera_controller.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

struct DoorSound {
  SoundPtr AudioManager::*clip = nullptr;
  float volume = 0;
  float delay = 0;

  void Play() const {
    // A default DoorSound has no clip and stays silent, as the shut sound of kCageDoor does.
    if (clip) PlaySfx(Clips().*clip, volume, delay);
  }
};

struct DoorKind {
  std::string_view openFlag;
  DoorSound swing;
  DoorSound shut;
  float pause;
};

// The flag must match the bool in the door's animator: this kind uses "on", the others "open".
// Closing it plays toiletOpen at once and toiletClose after a delay of 1.22, while the pause is 1.
constexpr DoorKind kWoodenDoor{
    "on", {&AudioManager::toiletOpen, 0.3F}, {&AudioManager::toiletClose, 0.3F, 1.22F}, 1};
constexpr DoorKind kArenaDoor{
    "open", {&AudioManager::metalOpen, 0.45F}, {&AudioManager::metalClose, 1, 0.6F}, 1};
constexpr DoorKind kCageDoor{"open", {&AudioManager::metalCage, 0.3F}, {}, 0.4F};

// Any tag other than the two named here gets the wooden door, including plain "door".
const DoorKind& DoorKindOf(const Object& door) {
  if (door.Tag() == "arenadoor") return kArenaDoor;
  return door.Tag() == "cagedoor" ? kCageDoor : kWoodenDoor;
}

// The animator is looked for from the door upwards through its parents, so one of them must carry
// it.
bool IsOpen(const Object& door) { return door.GetInParents<Animator>()->GetBool(DoorKindOf(door).openFlag); }

void OpenChest(Object& panel, Animator& lid) {
  PlayerController::Instance->ShowPanel(panel);
  PlayerController::Instance->OpenInventory();
  lid.SetBool("open", true);
  PlaySfx(Clips().chestOpen, 0.3F);
}

// A school that cannot field a man today must be let sleep, or its day would never end: the men away come
// back only in the night. The tournament waits for it.
bool CanFieldAGladiator() {
  const GladiatorManager& school = *GladiatorManager::Instance;
  if (std::ranges::any_of(school.Active(), &Gladiator::CanFightToday)) return true;
  // With nobody fit, a man could still be bought today, but only if there is both a free place and
  // a slave within his means.
  return school.FirstFree() && SlaveManager::Instance->HasAffordableSlave();
}

}  // namespace

void OpenLudusPanel(Object& /*desk*/) {
  PlayerController::Instance->OpenPanel(*PlayerController::Instance->ludusmanagerPanel);
  MyGladiatorManager::Instance->ReloadGladiatorsPanel();
}

void OpenFirstChest(Object& /*chest*/) {
  OpenChest(*PlayerController::Instance->chestPanel, *PlayerController::Instance->chestAnim);
}

void OpenSecondChest(Object& /*chest*/) {
  OpenChest(*PlayerController::Instance->chestPanel2, *PlayerController::Instance->chestAnim2);
}

void ViewSignBoard(Object& /*board*/) {
  // PlayerRay::SignBoardClose undoes these steps, so a change here needs its counterpart there.
  PlayerController::Instance->FreezeMotorFunction();
  PlayerCameraController::Instance->ClosePlayerCamera();
  PlayerController::Instance->signCamera->Show();
  PlaySfx(Clips().ludusManagerOpen, 0.3F);
  PlayerRay::Instance->itemInfoTxt->Owner().Hide();
}

void GoToBed(Object& /*bed*/) {
  if (!WarSign::Instance->noReadyTournamentObj->IsShown() && CanFieldAGladiator())
    return Warn("You cannot sleep without participating in the tournament. Today is Tournament Day"_t);
  const float time = GameTimer::Instance->game_Time;
  // Both bounds are exclusive: 14.5 is refused, while exactly 9, exactly 20, 23 and 3 all let him
  // sleep.
  if (time > 9 && time < 20) return Warn("I can sleep after 20:00"_t);
  PlayerController::Instance->HoldStill();
  SleepManager::Instance->SleepTime();
}

void OfferToCloseDoor(Object& door) {
  // This runs each frame after the kind's own prompt, which asks to open, and replaces it while
  // the door stands open.
  if (IsOpen(door)) ShowPrompt("Press \"E\" to close the door!"_t);
}

void UseDoor(Object& door) {
  PlayerRay& ray = *PlayerRay::Instance;
  if (ray.doorDelay) return;
  const DoorKind& kind = DoorKindOf(door);
  // Read before SetBool, because the sounds and the new flag both depend on the old state.
  const bool wasOpen = IsOpen(door);
  kind.swing.Play();
  if (wasOpen) kind.shut.Play();
  door.GetInParents<Animator>()->SetBool(kind.openFlag, !wasOpen);
  ray.doorDelay = true;
  ray.CallLater(&PlayerRay::DoorDelay, kind.pause);
}

}  // namespace lanista
