/*
 * Casts the look ray each frame and turns the hit into outline, prompt, cards and actions. OnFrame
 * stores the hit and passes it to Regard, which either hands a known kind to RegardKind or clears
 * up through ForgetKind. normalOutline_ and offering_ carry over between frames, so that leaving a
 * thing can undo what looking at it put up.
 */
#include "player/look/player_ray.h"

#include "engine/input/input_state.h"
#include "engine/kits/head_look.h"
#include "engine/physics/casts.h"
#include "engine/render/outline.h"
#include "engine/ui/label.h"
#include "estate/farm/cow.h"
#include "foundation/items/item_info.h"
#include "foundation/items/market/sellers.h"
#include "foundation/messages/message_managers.h"
#include "foundation/messages/messages.h"
#include "gladiators/gladiator.h"
#include "gladiators/market/slave_info_manager.h"
#include "player/look/coin_show_manager.h"
#include "player/look/kinds.h"
#include "player/panels/player_camera_controller.h"

namespace lanista {
namespace {

// The cards about a thing, which go as soon as the look leaves it, so that two never stand together.
void ClosePopUps() {
  SellItemManager::Instance->CloseSellItemInfo();
  SlaveInfoManager::Instance->CloseSlaveInfoPanel();
  CoinShowManager::Instance->CloseCoinInfo();
  CowInfoManager::Instance->cowInfoPanel->Hide();
}

}  // namespace

Object* PlayerRay::Look() const {
  // Zones and other triggers that are not meant to be looked at sit on the layer that rays ignore.
  const auto found = Raycast(GetWorld(), myCam->Position(), myCam->Forward(), kReach, {.triggers = true});
  return found ? &found->collider->Owner() : nullptr;
}

// Uses the stored hit and casts no ray; the HeadLook may sit on a parent of the collider's object,
// and its owner is returned.
Object* PlayerRay::PersonInSight() const {
  const Object* thing = hit.Get();
  const HeadLook* head = thing ? thing->GetInParents<HeadLook>() : nullptr;
  return head ? &head->Owner() : nullptr;
}

// A frozen player is behind a panel or watching a fight, where the same key may mean something else.
bool PlayerRay::Interacts() const {
  return !PlayerController::Instance->freezed && Input().ButtonDown("interact");
}

void PlayerRay::Offer(Text prompt) {
  CrosshairManager::Instance->CrosshairSetBig();
  ShowPrompt(prompt);
}

void PlayerRay::Withdraw() {
  CrosshairManager::Instance->CrosshairSetNormal();
  ClosePrompt();
}

void PlayerRay::SignBoardClose() {
  PlayerController& player = *PlayerController::Instance;
  // With the inventory open the board stays as it is.
  if (player.inventoryObj->IsShown()) return;
  player.signCamera->Hide();
  PlayerCameraController::Instance->OpenPlayerCamera();
  player.DefrostMotorFunction();
  player.OpenItemInfo();
}

void PlayerRay::OnFrame() {
  // This still uses the item from the previous frame's look, so the name follows the look one
  // frame later.
  itemInfoTxt->SetText(itemInfo_ ? Tr(itemInfo_->itemName) : "");
  hit = Look();
  if (hit) {
    Regard(*hit);
  } else {
    RegardNothing();
  }
  RegardGladiator();
}

void PlayerRay::Regard(Object& thing) {
  itemInfo_ = thing.Get<ItemInfo>();
  // Cards stay while the look rests on the same outline and close when it moves to another, before
  // inSight can open the next one. For a gladiator they close every frame.
  if (thing.Get<Outline>() != normalOutline_ || thing.Get<Gladiator>()) ClosePopUps();
  if (const Kind* kind = KindOf(thing)) {
    RegardKind(*kind, thing);
  } else {
    ForgetKind();
  }
}

void PlayerRay::RegardKind(const Kind& kind, Object& thing) {
  PlayerController& player = *PlayerController::Instance;
  Object* panel = kind.panel ? (player.*kind.panel).Get() : nullptr;
  // Engaged means that the kind's panel is already open or the player's camera is off, as at the
  // sign board; then nothing is offered and no action runs.
  const bool engaged =
      (panel && panel->IsShown()) || !PlayerCameraController::Instance->playerCameraIsActive();

  SwitchOutline(thing.Get<Outline>());
  if (normalOutline_) normalOutline_->SetEnabled(!engaged);
  // Set even when engaged, so that ForgetKind will withdraw once the look leaves.
  offering_ = true;
  if (engaged) return Withdraw();

  Offer(kind.prompt);
  if (kind.price) CoinShowManager::Instance->ShowCoinInfo(GlobalPriceList::Instance->*kind.price);
  // Runs after the prompt and price are up, so the action can replace either of them.
  if (kind.inSight) kind.inSight(thing);
  if (!Interacts()) return;
  if (kind.interact) {
    kind.interact(thing);
  } else if (panel) {
    player.OpenPanel(*panel);
  }
}

void PlayerRay::RegardGladiator() {
  _gladiator = hit ? hit->Get<Gladiator>() : nullptr;
  // Runs on frames without a hit too, which is what turns the sleep info off again.
  playerSleepInfoObj->SetActive(_gladiator && _gladiator->myEnum == GladiatorEnum::Rest &&
                                !PlayerController::Instance->gladiatorPanel->IsShown());
}

void PlayerRay::RegardNothing() {
  itemInfo_ = nullptr;
  ForgetKind();
}

void PlayerRay::ForgetKind() {
  ClosePopUps();
  SwitchOutline(nullptr);
  // The exchange makes Withdraw run once, on leaving a kind, and not on every frame spent looking
  // at scenery.
  if (std::exchange(offering_, false)) Withdraw();
}

void PlayerRay::SwitchOutline(Outline* outline) {
  // Only the old outline is switched off here; RegardKind decides whether the new one lights up.
  if (normalOutline_ && normalOutline_ != outline) normalOutline_->SetEnabled(false);
  normalOutline_ = outline;
}

}  // namespace lanista
