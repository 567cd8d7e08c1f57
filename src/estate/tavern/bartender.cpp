/*
 * A hostess is steered frame by frame while idle: she walks to a random point, waits there and
 * draws another. Booking her hands control to a routine, which greets the player, leads the way
 * and waits for him to follow. The manager then plays the shared scene and returns her to roaming.
 * selectedBartender must be set before that scene reaches its end.
 */
#include "estate/tavern/bartender.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/kits/head_look.h"
#include "foundation/audio_manager.h"
#include "foundation/time/sleep_manager.h"
#include "player/ambient/walker.h"
#include "player/panels/interlude.h"
#include "player/panels/player_camera_controller.h"
#include "player/panels/player_controller.h"

namespace lanista {

void Bartender::OnFirstFrame() { point_ = Random().AnyIndex(bartenderTransform.size()); }

float Bartender::PlayerDist() const { return Distance(Owner().Position(), playerPos->Position()); }

void Bartender::OnFrame() {
  if (myEnum == BartenderEnum::Idle) Roam();
  const bool atDice =
      PlayerController::Instance->gambling->IsShown() || Interlude::Instance->Owner().IsShown();
  // Set each frame, so rays find her again as soon as both the dice panel and the interlude are
  // gone.
  Owner().SetLayer(atDice ? Layer::kIgnoreRaycast : Layer::kDefault);
}

void Bartender::Roam() {
  const Placement& point = bartenderTransform[point_];
  if (Distance(Owner().Position(), point.position) > 0.7F) {
    walker->WalkTo(point);
  } else if (!IsCallPending(&Bartender::newRand)) {
    // Her own position with the point's yaw: she stays where she is and only turns.
    walker->WalkTo({Owner().Position(), point.yaw});
    CallLater(&Bartender::newRand, float(Random().IntInclusive(10, 29)));
  }

  if (PlayerDist() >= 3) return myHeadLook->LookAhead();
  myHeadLook->SetTarget(playerHead->Position());
  // This follows the walking order above and overrides it while the player is near. Once someone
  // is booked, the others no longer stop for him.
  if (!BartenderManager::Instance->selectedBartender &&
      PlayerCameraController::Instance->playerCameraIsActive())
    walker->Stand();
}

void Bartender::newRand() { point_ = Random().OtherIndex(point_, bartenderTransform.size()); }

void Bartender::ServiceTime() {
  // Leaving Idle keeps OnFrame() from calling Roam(), whose orders would compete with those of the
  // routine.
  myEnum = BartenderEnum::Service;
  walker->WalkTo({Owner().Position(), Heading(playerPos->Position() - Owner().Position())});
  myHeadLook->SetEnabled(false);
  StartRoutine(Serve());
}

// She also waits for the player to close whatever holds him still, which the scene's end would undo.
Routine Bartender::Serve() {
  walker->anim->SetTrigger("kiss");
  co_await Seconds(3);
  co_await walker->Reach(bedPositions);
  while (PlayerDist() >= 2 || PlayerController::Instance->freezed) co_await NextFrame();
  // The scene runs as the manager's routine, not as hers.
  BartenderManager::Instance->StartRoutine(BartenderManager::Instance->StartBartender());
}

void Bartender::kissSfx() { voice->PlayOneShot(Clips().kissSfx, 0.5F); }

void Bartender::ResetGirl() {
  myEnum = BartenderEnum::Idle;
  myHeadLook->SetEnabled(true);
  PlaySfx(Clips().endFemaleSfx, 0.5F);
  // This frees the booking, so the scene must not use the pointer after calling here.
  BartenderManager::Instance->selectedBartender = nullptr;
}

Routine BartenderManager::StartBartender() {
  Interlude::Instance->Begin();
  SleepManager::Instance->FadeOn();
  PlayerController::Instance->FreezeMotorFunction();
  co_await Seconds(2);
  SleepManager::Instance->FadeOff();
  PlayerCameraController::Instance->ClosePlayerCamera();
  SetCutAway(true);
  co_await Seconds(6);
  // Done while the cut-away still holds the view, before the player's camera and movement are
  // given back.
  selectedBartender->ResetGirl();
  SetCutAway(false);
  PlayerCameraController::Instance->OpenPlayerCamera();
  PlayerController::Instance->DefrostMotorFunction();
  Interlude::Instance->End();
}

void BartenderManager::SetCutAway(bool on) {
  gameCanvas->SetActive(!on);
  actionCamObj->SetActive(on);
  bedAnim->Owner().SetActive(on);
  bedAnim->SetBool("bed", on);
}

}  // namespace lanista
