/*
 * Gives working parts to things that the town already contains. The bed, chests, visitors' gate
 * and sign board become usable, while the pen's gate gets a trigger instead. The chests' animators
 * and the sign's camera go to estate.player.
 */
#include "scenes/estate/cast/fixtures.h"

#include "art/motion/graphs.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "player/props/props.h"
#include "scenes/common/cameras.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

// The box takes the tag, but it is the lid that swings, so the lid's animator is returned.
Animator& AddChest(const StorageChest& chest, std::string tag) {
  MakeUsable(*chest.box, std::move(tag), "Chest"_t);
  return AddSwing(chest.lid, "open", 0.5F);
}

// The trigger is round, so that it stays where it is while the leaf turns.
void OpenForAllComers(const Hinge& hinge) {
  Object& leaf = *hinge.leaf;
  // The trigger reaches far beyond the leaf, and would otherwise catch rays aimed at things near
  // the gate.
  leaf.SetLayer(Layer::kIgnoreRaycast);
  leaf.Add<Collider>(Shape::Cylinder(2.6F, 1, kUp * 0.6F), ColliderRole::kTrigger);
  leaf.Add<Animator>(art::SwingOnceGraph("DoorATrigger", {0, hinge.openYaw, 0}, 5));
  leaf.Add<DoorAOpen>();
}

}  // namespace

void AddFixtures(Estate& estate) {
  const MastersHouse& house = estate.town.school.house;
  MakeUsable(*house.bed, "bed", "Bed"_t);
  estate.player.chestAnim = AddChest(house.chest, "chest");
  estate.player.chestAnim2 = AddChest(house.secondChest.chest, "chest2");

  OpenForAllComers(estate.town.farm.livestock.gate.left);
  OpenForAllComers(estate.town.farm.livestock.gate.right);

  const DoubleDoor& gate = estate.town.arena.visitorsGate;
  // Both leaves carry the same tag, so either one stands for the gate.
  for (const Hinge& hinge : {gate.left, gate.right}) {
    MakeUsable(*hinge.leaf, "arenadoor");
    AddSwing(hinge, "open", 0.6F);
  }

  const WarSignBoard& sign = estate.town.arena.warSign;
  MakeUsable(*sign.board, "warsign", "Arena sign board"_t);
  estate.player.signCamera = AddCutAwayCamera(estate.cast, sign.view);
}

}  // namespace lanista::scenes
