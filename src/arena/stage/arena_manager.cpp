#include "arena/stage/arena_manager.h"

#include <algorithm>

#include "arena/fight/enemy_gladiator.h"
#include "arena/fight/gladiatorvs_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_state.h"
#include "engine/render/billboard.h"
#include "engine/ui/widget.h"
#include "player/body/first_person_controller.h"
#include "player/panels/player_camera_controller.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

constexpr float kCellOpenSeconds = 2.5F;
// From the opening of the gates to the sand, through the taunts, until the fighters set out.
constexpr float kRoarFrom = GladiatorvsManager::kInnerGatesSeconds;
constexpr float kRoarUntil = 10;
constexpr float kRoarFade = 2;
constexpr float kRoar = 1.8F;

void SetOpen(const WireList<Animator>& door, bool open) {
  for (Animator* leaf : door) leaf->SetBool("open", open);
}

}  // namespace

void ArenaManager::Watch() {
  specCamera->Show();
  PlayerCameraController::Instance->ClosePlayerCamera();
  PlayerController::Instance->FreezeMotorFunction();
}

void ArenaManager::StopWatching() {
  freeCamera->Hide();
  specCamera->Hide();
  PlayerCameraController::Instance->OpenPlayerCamera();
  PlayerController::Instance->DefrostMotorFunction();
  SetPlayerCamera();
}

void ArenaManager::TurnLights(Camera& camera) {
  for (Billboard* light : arenaLights) light->SetCamera(camera);
}

void ArenaManager::RightCellDoorOpen() {
  SetOpen(rightCellDoorAnim, true);
  CallLater(&ArenaManager::closeRightCell, kCellOpenSeconds);
}

void ArenaManager::LeftCellDoorOpen() {
  SetOpen(leftCellDoorAnim, true);
  CallLater(&ArenaManager::closeLeftCell, kCellOpenSeconds);
}

void ArenaManager::closeRightCell() { SetOpen(rightCellDoorAnim, false); }

void ArenaManager::closeLeftCell() { SetOpen(leftCellDoorAnim, false); }

void ArenaManager::CloseCells() {
  CancelAllCalls();
  closeRightCell();
  closeLeftCell();
}

void ArenaManager::OnFrame() {
  const bool watched = IsWatched();
  if (watched && Input().ButtonDown("changearenacamera")) SwitchCamera();
  if (watched) FirstPersonController::Instance->PlaceAt(arenaFrontdoor);
  cameraColliders->SetActive(freeCamera->IsActive());
  specCamerainfo->SetActive(freeCamera->IsActive());
  freeCamerainfo->SetActive(specCamera->IsActive());
  // A bettor watches strangers: none of them are his.
  const EnemyGladiator* ours = GladiatorvsManager::Instance->mySlots.front();
  yourGladiatorsinfo->SetActive(watched && ours && ours->isGladiator);
  arenaCivils->SetActive(watched);
  Roar();
  // Faded rather than hidden, so that what runs on it goes on.
  estateHud->SetOpacity(watched || PlayerController::Instance->signCamera->IsShown() ? 0 : 1);
}

// The stands cheer the fighters onto the sand and settle as they close in on each other.
void ArenaManager::Roar() {
  const float seconds = GladiatorvsManager::Instance->SecondsSinceStart();
  const float swell =
      std::clamp(std::min(seconds - kRoarFrom, (kRoarUntil - seconds) / kRoarFade), 0.0F, 1.0F);
  crowdVoice->settings.volume = crowdVolume * (1 + (kRoar - 1) * swell);
}

// The free camera sets off from the view that the player has.
void ArenaManager::SwitchCamera() {
  const bool toFree = specCamera->IsActive();
  if (toFree) {
    freeCamera->SetPosition(specCamera->Position());
    freeCamera->SetRotation(specCamera->Rotation());
  }
  specCamera->SetActive(!toFree);
  freeCamera->SetActive(toFree);
  TurnLights(toFree ? *arenafreeCamera : *arenaspecCamera);
}

}  // namespace lanista
