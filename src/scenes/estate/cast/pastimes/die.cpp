/*
 * Builds the tavern die, hidden at the table's release point, with a box collider and a springy
 * rigid body, and hands back its Dice.
 */
#include "scenes/estate/cast/pastimes/die.h"

#include "art/items/items.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "estate/tavern/dice.h"

namespace lanista::scenes {

Dice& AddDie(Object& parent, const DiceTable& table) {
  Object& cube = parent.AddChild("dice", table.release);
  cube.Hide();
  cube.Add<MeshRenderer>(art::ThingModel(art::Thing::kDie));
  cube.Add<Collider>(Shape::Box(Vec3(0.1F)), ColliderRole::kMovable);
  Dice& die = cube.Add<Dice>(art::kDieFaces);
  die.rb = cube.Add<RigidBody>();
  die.rb->bounciness = 0.45F;
  // The same point the cube is created at, so the two must change together.
  die.diceResetPos = table.release;
  return die;
}

}  // namespace lanista::scenes
