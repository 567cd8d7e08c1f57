/*
 * Builds the amphitheatre and gathers its gates, standing spots, fires and views in one Arena.
 * BuildArena calls the helpers in the frame of a bay, where z grows toward the sand, so the same
 * code serves both teams' sides and both cells. The parts outside come last from BuildArenaFront,
 * which fills further members of the same Arena.
 */
#include "scenes/estate/places/arena.h"

#include "art/landmarks/amphitheatre.h"
#include "art/town/fittings.h"
#include "art/town/props.h"
#include "engine/physics/collider.h"
#include "engine/render/billboard.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_sprite.h"
#include "scenes/estate/places/arena_front.h"

namespace lanista::scenes {
namespace {

using namespace art;
using namespace art::amphitheatre;

constexpr Vec2 kLeafSize{kGateSize.x / 2, 2.6F};

// Hangs one leaf at the outer edge of the gateway; side is -1 for the left and 1 for the right.
// Mesh and collider both reach from the hinge to the middle, so turning the leaf's object swings
// them together. The two meshes are built on the first call and shared by all later leaves. The
// angles, -95 and 95, have opposite signs so that both leaves swing the same way.
Hinge HangLeaf(const Site& gateway, std::string name, float side) {
  static const auto kLeaf = [](float toward) {
    return BuildMesh([&](const Pen& pen) { BarredLeaf(pen.Scaled({toward, 1, 1}), kLeafSize); });
  };
  static const MeshPtr kLeaves[] = {kLeaf(1), kLeaf(-1)};
  Object& leaf = gateway.At({side * kLeafSize.x, 0, 0}).Child("Hinge").AddChild(std::move(name));
  leaf.Add<MeshRenderer>(kLeaves[side > 0]);
  leaf.Add<Collider>(Shape::Box({kLeafSize, 0.1F}, {-side * kLeafSize.x / 2, kLeafSize.y / 2, 0}),
                     ColliderRole::kMovable);
  return {&leaf, side * 95};
}

// Its leaves swing toward the sand.
DoubleDoor HangGate(const Site& gateway, const std::string& name) {
  return {HangLeaf(gateway, name + "Left", -1), HangLeaf(gateway, name + "Right", 1)};
}

// Above its leaves the arch is open, but it hides the marker of a fighter who waits behind them, as the wall
// round it does.
DoubleDoor HangFightersGate(const Site& gateway, const std::string& name) {
  constexpr float kArchGap = kGateSize.y - kLeafSize.y;
  gateway.Child(name + "Arch")
      .Add<Collider>(Shape::Box({kGateSize.x, kArchGap, 0.1F}, {0, kLeafSize.y + kArchGap / 2, 0}),
                     ColliderRole::kMovable);
  return HangGate(gateway, name);
}

ArenaSide BuildSide(const Site& bay, const std::string& name) {
  ArenaSide side{.firstGate = HangFightersGate(bay.At({0, 0, 0.2F - kInnerGateDepth}), name + "Gate1"),
                 .secondGate = HangFightersGate(bay.At({0, 0, 0.05F}), name + "Gate2")};
  constexpr float kAbreast[] = {-1, 1, -3, 3};
  // Fighters 0 and 1 wait as the front pair and 2 and 3 behind them, at x -0.6 or 0.6. On the sand
  // the four spread out to x -0.8, 0.8, -2.4 and 2.4, the outer two 0.6 nearer the wall.
  for (size_t i = 0; i < side.starts.size(); ++i) {
    side.starts[i] = bay.Spot({i % 2 ? 0.6F : -0.6F, 0, -kInnerGateDepth - (i < 2 ? 2.1F : 2.75F)});
    // Just clear of the open gate's leaves: the walk out is soon over, and the taunt is in the gateway.
    side.entrances[i] = bay.Spot({kAbreast[i] * 0.8F, 0, i < 2 ? 3.2F : 2.6F});
  }
  return side;
}

ArenaCell BuildCell(const Site& bay, const std::string& name) {
  return {bay.Spot({0, 0, -1.5F}), HangFightersGate(bay.At({0, 0, 0.05F}), name)};
}

Object& BuildCameraBounds(const Site& centre) {
  constexpr float kReach = kWallRadius - 0.6F;
  constexpr float kCeiling = 12;
  Object& bounds = centre.Child("cameraColliders");
  bounds.Hide();
  // Twelve walls, 30 degrees apart, make a ring. Each is 2 thick and centred 1 beyond kReach, so
  // its inner face lies at kReach. A width of 9 closes the corners for a kReach up to about 16.8.
  for (int i = 0; i < 12; ++i) {
    const Quat turn = Yaw(30.0F * float(i));
    bounds.Add<Collider>(Shape::Box({9, kCeiling, 2}, turn * Vec3(0, kCeiling / 2, kReach + 1), turn),
                         ColliderRole::kMovable);
  }
  bounds.Add<Collider>(Shape::Box({kReach * 2.2F, 2, kReach * 2.2F}, {0, kCeiling + 1, 0}),
                       ColliderRole::kMovable);
  return bounds;
}

// Gives back the glow, not the bracket, because Arena::lightSprites holds the objects that have a
// Billboard.
Object& AddFire(const Site& bay) {
  const Site bracket = bay.At({0, 2.5F, 0.05F});
  const Pen bowl = bracket.Draw(kBronze);
  bowl.Lathe({{0.05F, -0.6F}, {0.2F, -0.2F}, {0.5F, 0}, {0.42F, 0}}, 8);
  Kindling(bowl.At({0, -0.08F, 0.2F}), 0.3F, 0.24F);
  Object& glow = bracket.At({0, 0, 0.25F}).Fire(2, 20).AddChild("Glow", {0, 0.4F, 0.3F});
  auto& sprite = glow.Add<WorldSprite>(nullptr, Vec2(2.4F));
  sprite.tint = Rgb(0xFFA850).WithAlpha(0.5F);
  sprite.glows = true;
  glow.Add<Billboard>();
  return glow;
}

}  // namespace

Arena BuildArena(Object& parent) {
  Arena arena{.root = &parent.AddChild("Arena")};
  const Site centre(*arena.root);
  amphitheatre::Build(centre);
  arena.middle = centre.Spot();
  arena.own = BuildSide(BayAt(centre, kEastTunnel), "Own");
  arena.enemy = BuildSide(BayAt(centre, kWestTunnel), "Enemy");
  arena.leftCell = BuildCell(BayAt(centre, kWestCell), "LeftCell");
  arena.rightCell = BuildCell(BayAt(centre, kEastCell), "RightCell");
  arena.visitorsGate = HangGate(BayAt(centre, kEntrance).At({0, 0, 0.05F}), "VisitorsGate");
  // Ten spots 36 degrees apart, even ones 6.5 from the middle and odd ones 3.5, each turned to
  // face the middle.
  for (int i = 0; i < 10; ++i)
    arena.walkPoints.push_back(centre.Turned(36.0F * float(i)).Spot({0, 0, i % 2 ? 3.5F : 6.5F}, 180));
  // The outer pair stands further from the spectator, who is at z -10.2: an x of 1 gives z -3.5,
  // an x of 3 gives -2.5.
  for (float x : {-3.0F, -1.0F, 1.0F, 3.0F})
    arena.victorySpots.push_back(centre.Spot({x, 0, std::abs(x) / 2 - 4}, 180));
  for (int bay : {1, 5, 7, 11, 13, 17, 19, 23}) arena.lightSprites.push_back(&AddFire(BayAt(centre, bay)));

  arena.spectatorView = {{0, 3.4F, -10.2F}, {0, 1.7F, 0}};
  arena.cameraBounds = &BuildCameraBounds(centre);
  arena.crowd = &centre.Child("arenaCivils");
  arena.crowd->Hide();
  SeatCrowd(*arena.crowd);
  BuildArenaFront(centre.At({0, 0, -kOuterRadius}, 180), arena);
  return arena;
}

}  // namespace lanista::scenes
