/*
 * Makes the frames that drop in at the top of the screen and the triggers at the school's borders
 * that go with them. AddZones stores the frames in PlayerInLudusManager, and TopPanelsOf later
 * reads them back from there, so that they can be filled elsewhere.
 */
#include "scenes/estate/panels/top_panels.h"

#include "art/ui/hud.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "player/zones/player_in_ludus_manager.h"
#include "scenes/common/fading.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

// The frames all get the same place, so they are meant to take turns.
Animator& AddFrame(const Estate& estate) {
  return AddFading(art::AddPlate(estate.ui.hud).At(anchor::kTop, {26, 8}), {0, -50}, 0.3F);
}

void AddBorder(const Estate& estate, const Border& border, Object* farm) {
  // Each border gets a pair of triggers, one at its inside bounds with ludusPanelOn true and one
  // at its outside bounds with it false. The order in which they are touched tells which way the
  // border was crossed.
  for (const bool inward : {true, false}) {
    const Bounds& bounds = inward ? border.inside : border.outside;
    Object& trigger = estate.cast.AddChild("border", bounds.Center());
    trigger.SetLayer(Layer::kIgnoreRaycast);
    trigger.Add<Collider>(Shape::Box(bounds.Size()), ColliderRole::kTrigger);
    LudusPanelControl& control = trigger.Add<LudusPanelControl>();
    control.ludusPanelOn = inward;
    control.farmObj = farm;
  }
}

}  // namespace

void AddZones(Estate& estate) {
  PlayerInLudusManager& zones = estate.AddManager<PlayerInLudusManager>();
  zones.ludusTopPanelAnim = AddFrame(estate);
  zones.farmTopPanelAnim = AddFrame(estate);
  zones.moneyInfoPanel = AddFrame(estate);
  // The school's frame is the one turned on at the start.
  zones.ludusTopPanelAnim->SetBool("on", true);
  // Only the farm's border is given the farm's root object; the town's has none to pass.
  AddBorder(estate, estate.town.school.townBorder, nullptr);
  AddBorder(estate, estate.town.school.farmBorder, estate.town.farm.root);
}

TopPanels TopPanelsOf(const Estate& estate) {
  // Reads the manager through its Instance, so AddZones must have run before.
  const PlayerInLudusManager& zones = *PlayerInLudusManager::Instance;
  return {estate.screen.On(zones.ludusTopPanelAnim->Owner()),
          estate.screen.On(zones.farmTopPanelAnim->Owner()), estate.screen.On(zones.moneyInfoPanel->Owner())};
}

}  // namespace lanista::scenes
