/*
 * Builds the scenery behind the menu: a whole school in its finest state, a planted forecourt
 * before its gate and a sign by the road. ShowInItsPrime works on the school that BuildSchool has
 * just made. The forecourt, the sign, both viewpoints and the cheerers are placed relative to the
 * school's gateway, so moving that moves them along. The pointers in the returned set lead into
 * what was built under the given parent.
 */
#include "scenes/menu/menu_set.h"

#include "art/buildings/carpentry.h"
#include "art/buildings/fixtures.h"
#include "art/town/floors.h"
#include "art/town/plants.h"
#include "art/town/props.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/estate/places/furnishing.h"
#include "scenes/estate/places/school.h"

namespace lanista::scenes {
namespace {

using namespace art;

// The school as its master dreams of it.
void ShowInItsPrime(const School& school) {
  for (const Hut& shed : school.sheds) shed.building->Show();
  school.forge.building->Show();
  // Neighbouring stands show different pieces: at i = 0 the strength stand shows piece 1 and the
  // defense stand piece 0. A strength stand therefore needs at least i + 2 pieces, and there must
  // be at least as many defense stands as strength ones.
  for (size_t i = 0; i < school.yard.strength.size(); ++i) {
    school.yard.strength[i].pieces[i + 1]->Show();
    school.yard.defense[i].pieces[i]->Show();
  }
}

void Forecourt(const Site& gate) {
  Earth(gate.At({0, 0, 15.25F}), {70, 30}, kGrass);
  for (const float side : {-1.F, 1.F}) Earth(gate.At({side * 27, 0, -19.75F}), {16, 40}, kGrass);
  Road(gate.At({0, 0, 17.25F}), {4.6F, 24});
  Paving(gate.At({0, 0, 2.75F}), {13, 5});
  for (const float side : {-1.F, 1.F}) {
    Brazier(gate.At({side * 3.3F, 0, 4.4F}));
    Statue(gate.At({side * 5.9F, 0, 2.2F}), 1.05F);
    for (const float x : {8.F, 11.5F, 15.F}) Cypress(gate.At({side * x, 0, 1.6F}), 9.5F - x * 0.2F);
    for (const float x : {9.7F, 13.2F, 17.F}) Bush(gate.At({side * x, 0, 1.8F}), 1.2F, kWallRed);
    UmbrellaPine(gate.At({side * 22, 0, -3}), 12);
    OliveTree(gate.At({side * 20, 0, 4}), 5);
    for (const float x : {5.5F, 11.F}) Weeds(gate.At({side * x, 0, 8}), {6, 6}, 40);
  }
}

Object& HangSign(const Site& site) {
  const Pen post = site.Draw(kTimber);
  post.Block({0.16F, 3.1F, 0.16F}, 0.02F);
  post.At({0.75F, 2.9F, 0}).Box({1.9F, 0.12F, 0.12F});
  post.Beam({0, 2.4F, 0}, {0.35F, 2.9F, 0}, {0.07F, 0.07F});
  // The boards are drawn below this origin, so turning the object swings them from the rail.
  Object& sign = site.At({1, 2.85F, 0}).Child("Rail").AddChild("warSign");
  sign.Add<MeshRenderer>(BuildMesh([](const Pen& pen) {
    pen.Colored(kIron).Mirror([](const Pen& side) { side.At({0.4F, -0.1F, 0}).Box({0.04F, 0.25F, 0.04F}); });
    DrawBoards(pen.At({0, -1.3F, 0}), {1.2F, 1.1F}, kPlanking);
    DrawCrest(pen.At({0, -0.75F, 0.05F}).Scaled(0.8F));
  }));
  return sign;
}

}  // namespace

MenuSet BuildMenuSet(Object& parent) {
  MenuSet set{.root = &parent.AddChild("MenuSet")};
  const School school = BuildSchool(*set.root);
  ShowInItsPrime(school);
  set.gate = school.gate;
  for (const Hinge& hinge : {set.gate.left, set.gate.right}) hinge.leaf->SetLocalRotation(kNoRotation);
  set.guards = {school.guardPosts[0], school.guardPosts[1]};

  const Site gate = Site(*set.root).At(school.gateway);
  Forecourt(gate);
  set.sign = &HangSign(gate.At({4.6F, 0, 6.2F}, -15));
  set.view = ViewFrom(gate, {1, 1.6F, 12.8F}, {2.3F, 3.7F, 0});
  set.enteredView = ViewFrom(gate, {0, 1.8F, 0.6F}, {0, 2.2F, -30});
  // At z = -7 a pair stands 1.46 to either side of the axis, at -10.6 only 1.03, so the rows draw
  // together with depth.
  for (const float z : {-7.F, -8.8F, -10.6F}) {
    for (const float side : {-1.F, 1.F})
      set.cheerers.push_back(gate.Spot({side * (z * 0.12F + 2.3F), 0, z + 1}, side * -25));
  }
  return set;
}

}  // namespace lanista::scenes
