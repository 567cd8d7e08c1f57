/*
 * Lays out the walled farm south of the school and records where its people, animals and buildings
 * belong. BuildFarm works in one frame for the whole farm, and gives most buildings a turned site
 * of their own whose +Z is the front. The helpers either draw scenery or also write their spots
 * into the Farm they are handed, each filling its own members. Spots are taken from the same sites
 * as the things they belong to, so a building and its people move together. The lane at kLane is
 * the axis that the tracks, the weeds, the windmill and the entrance refer to.
 */
#include "scenes/estate/places/farm.h"

#include "art/buildings/carpentry.h"
#include "art/buildings/fixtures.h"
#include "art/buildings/outbuildings.h"
#include "art/farm/farmland.h"
#include "art/furniture/furniture.h"
#include "art/motion/graphs.h"
#include "art/town/fittings.h"
#include "art/town/floors.h"
#include "art/town/masonry.h"
#include "art/town/plants.h"
#include "art/town/props.h"
#include "art/town/roofs.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/estate/places/furnishing.h"

namespace lanista::scenes {
namespace {

using namespace art;

// The x of the lane, in line with the gate through which the farm is entered.
constexpr float kLane = -46;
// This comes to 16 degrees a second.
constexpr float kSecondsPerTurnOfTheSails = 22.5F;

// A trodden way between two points, wandering a little at its edges.
void Track(const Site& site, Vec3 from, Vec3 to, float width, float lift) {
  // The site lies midway with its X axis along the way, so the steps below run from -length / 2 to
  // length / 2.
  const Site middle = site.Between(from, to);
  const float length = Distance(from, to);
  // Rounding down makes a step at least 1.6 long: 34 m gives 21 steps of about 1.62. A way shorter
  // than 1.6 has no steps and draws nothing.
  const int steps = int(length / 1.6F);
  const float step = length / float(steps);
  Rng random = middle.Dice();
  Vec2 last{-width / 2, width / 2};
  for (int i = 0; i < steps; ++i) {
    // The last edge shrinks to 0.35 of the width, so a way tapers off instead of ending square.
    const float narrowing = i + 1 < steps ? 1 : 0.35F;
    const Vec2 next = Vec2{-random.Range(0.4F, 0.58F), random.Range(0.4F, 0.58F)} * width * narrowing;
    middle.At({step * float(i) - length / 2, lift, 0})
        .DrawGround(kSand.Shaded(0.95F))
        .Grain(0.02F)
        .Face({{0, 0, last.x}, {0, 0, last.y}, {step, 0, next.y}, {step, 0, next.x}});
    // The next piece starts from the edge this one ended on. Fresh numbers there would leave
    // notches between the pieces.
    last = next;
  }
}

void FieldWall(const Site& site, float length) {
  // Rounding up keeps a stretch at 6 m or less: a wall of 39.5 m becomes 7 stretches of about
  // 5.64.
  const int stretches = int(std::ceil(length / 6));
  const float stretch = length / float(stretches);
  Rng random = site.Dice();
  for (int i = 0; i < stretches; ++i) {
    // Adding 0.5 places the site at the middle of its stretch, not at its start.
    DrawFieldWall(site.At({stretch * (float(i) + 0.5F) - length / 2, 0, 0}).Draw(), {stretch, 1.2F, 0.6F},
                  random);
  }
  // It is low enough to see the fields over, so its collider goes higher than anyone can jump.
  site.Solid({length, 5, 0.6F});
}

void LayGround(const Site& site) {
  Earth(site.At({kLane, 0, -84}), {44, 40}, kGrass);
  // The lane lies at 0.02 and the side tracks at 0.012, so where they cross the lane is on top and
  // the two do not flicker.
  Track(site, {kLane, 0, -64}, {kLane, 0, -98}, 3.2F, 0.02F);
  Track(site, {kLane, 0, -71}, {-60, 0, -71}, 3.4F, 0.012F);
  Track(site, {kLane, 0, -77.5F}, {-61, 0, -80}, 1.8F, 0.012F);
  Track(site, {kLane, 0, -93}, {-61.5F, 0, -96.8F}, 2.2F, 0.012F);
  Track(site, {kLane, 0, -73.6F}, {-26, 0, -73.6F}, 5.4F, 0.012F);
  // Short and 13.5 wide, this one is the trodden floor of the animals' pen.
  Track(site, {-42, 0, -85.5F}, {-25, 0, -85.5F}, 13.5F, 0.012F);

  constexpr Vec3 kCorners[] = {{-65.8F, 0, -64.2F},  {-67.7F, 0, -64.2F}, {-67.7F, 0, -103.7F},
                               {-24.3F, 0, -103.7F}, {-24.3F, 0, -64.2F}, {-27.2F, 0, -64.2F}};
  // Each wall runs from the previous corner to this one, with a pillar at its far end. The line is
  // not closed: no field wall is built between the first and last corners, x -65.8 to -27.2.
  for (size_t i = 1; i < std::size(kCorners); ++i) {
    FieldWall(site.Between(kCorners[i - 1], kCorners[i]), Distance(kCorners[i - 1], kCorners[i]));
    site.At(kCorners[i]).Draw(kTravertine).Block({0.85F, 1.6F, 0.85F}, 0.06F);
  }
}

// One generator is passed by reference through the wheat, the vines and the cabbages, so changing
// their order changes how each of them looks.
void Crops(const Site& site) {
  Rng random = site.Dice();
  for (const float z : {-83.2F, -89.F}) DrawWheatField(site.At({-52.6F, 0, z}).Draw(), {7, 5.2F}, random);
  DrawScarecrow(site.At({-52, 0, -86.1F}, 60).Draw());
  for (const float x : {-37.6F, -30.F}) {
    // Rows 2.6 apart with colliders 0.4 thick leave 2.2 to walk between them.
    for (const float z : {-96.2F, -98.8F, -101.4F}) {
      Put(site.At({x, 0, z}), {6.4F, 1.6F, 0.4F}, [&](const Pen& pen) { DrawVineRow(pen, 6, random); });
    }
  }
  DrawCabbageBed(site.At({-32, 0, -67.2F}).Draw(), {8, 3}, random);
  for (const float x : {-53.4F, -52.2F, -51.F}) Put(site.At({x, 0, -102.2F}), {0.6F, 1, 0.6F}, DrawBeehive);
}

void Greenery(const Site& site) {
  for (const Vec3 at : {Vec3{-49.3F, 0, -65.8F}, Vec3{-42.7F, 0, -65.6F}, Vec3{-66, 0, -77.5F},
                        Vec3{-66.2F, 0, -89}, Vec3{-25.8F, 0, -95}, Vec3{-42, 0, -102.3F}}) {
    Cypress(site.At(at), 7);
  }
  OliveTree(site.At({-50.5F, 0, -75.6F}));
  OliveTree(site.At({-58.8F, 0, -88.5F}), 4.5F);
  OliveTree(site.At({-50.8F, 0, -98.5F}));
  UmbrellaPine(site.At({-65.3F, 0, -66.2F}), 10);
  for (const Vec3 at : {Vec3{-55, 0, -65.2F}, Vec3{-38.5F, 0, -65}, Vec3{-25.6F, 0, -66},
                        Vec3{-66.3F, 0, -91.5F}, Vec3{-55.5F, 0, -102.4F}}) {
    Bush(site.At(at), 1.1F, kLinen);
  }
  // Six rows, from z -67 to -99.5, with patches 6 long and 0.5 between them.
  for (float z = -67; z > -102; z -= 6.5F) {
    // The patches beside the lane are 2 wide and begin 2 m from its middle. The lane's edge strays
    // at most 0.58 * 3.2, about 1.86, so they stay off it.
    for (const float x : {-58.F, -49.5F, -43.F}) Weeds(site.At({x, 0, z}), {x < -55 ? 4 : 2, 6}, 10);
  }
  for (const Vec3 at :
       {Vec3{-48.2F, 0, -74}, Vec3{-43.6F, 0, -84}, Vec3{-48.2F, 0, -94.6F}, Vec3{-35.2F, 0, -78.3F}})
    Torch(site.At(at));
}

void FarmersStand(const Site& site, Farm& farm) {
  constexpr Color kPetals[] = {Rgb(0x4A78D0), Rgb(0x9450B8), Rgb(0xD23C32), Rgb(0x8FD06A)};
  Shelter(site, {4.2F, 2.5F, 2.6F});
  Table(site.At({0, 0, 0.4F}), {3.1F, kTableHeight, 0.8F});
  Rng random = site.Dice();
  for (size_t i = 0; i < std::size(kPetals); ++i) {
    // Subtracting 1.5 centres four boxes on the table, at x -1.14, -0.38, 0.38 and 1.14. Another
    // colour needs a new offset.
    DrawFlowerBox(site.Draw().At({0.76F * (float(i) - 1.5F), kTableHeight, 0.4F}), kPetals[i], random);
  }
  Stores(site.At({0, 0, -0.9F}));
  Basket(site.Draw().At({-1.2F, 0, 1.8F}), kWallRed);
  farm.farmer = site.Spot({0.6F, 0, 1.7F});
  farm.customer = site.Spot({0.6F, 0, 3.2F}, 180);
}

void HayStore(const Site& site, Farm& farm) {
  Shelter(site, {4.6F, 2.6F, 2.8F});
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 3 - row; ++i) {
      // Rows of three, two and one. Half a bale's shift for each row sets a bale over the joint
      // below: -1.14, 0, 1.14, then -0.57, 0.57, then 0.
      DrawHayBale(site.Draw()
                      .At({1.14F * (float(i) + float(row) / 2 - 1), kBaleSize.y * float(row), 0})
                      .Scaled({1, 1, 2}));
    }
  }
  site.Solid({3.5F, 1.6F, 1.4F});
  farm.family.motherInLaw = site.Spot({0, 0, 2.1F});
}

// The post's place and turn go into the parent "Hinge", so the leaf's own rotation is nothing but
// its swing. SwingOpen overwrites that rotation and would otherwise lose the post's turn.
Hinge HangGate(const Site& post, float openYaw) {
  // Built at the first call and shared by both leaves.
  static const MeshPtr kLeaf = BuildMesh([](const Pen& pen) {
    DoorLeaf(pen.At({0.06F, 0.12F, 0}), {1.92F, 0.9F}, kPlank);
  });
  Object& leaf = post.Child("Hinge").AddChild("penGate");
  leaf.Add<MeshRenderer>(kLeaf);
  return {&leaf, openYaw};
}

// The fence leaves a 4 m gap in its north side, x -39.6 to -35.6, for the gate. Each leaf ends
// 1.98 from its post, so the two nearly touch when shut.
Livestock Paddock(const Site& site) {
  constexpr Vec3 kFence[] = {
      {-39.6F, 0, -77.8F}, {-42.4F, 0, -77.8F}, {-42.4F, 0, -93.4F}, {-24.6F, 0, -93.4F}};
  for (size_t i = 1; i < std::size(kFence); ++i) Fence(site, kFence[i - 1], kFence[i]);
  Fence(site, {-35.6F, 0, -77.8F}, {-24.6F, 0, -77.8F});
  Put(site.At({-38.5F, 0, -92.7F}), {3, 0.55F, 0.7F},
      [](const Pen& pen) { DrawTrough(pen, 3, kPlank, kStraw); });
  Put(site.At({-34.5F, 0, -92.7F}), {2, 0.55F, 0.7F},
      [](const Pen& pen) { DrawTrough(pen, 2, kStone, kSea); });
  Put(site.At({-31.8F, 0, -78.9F}, -90), {1.2F, 1.9F, 1.2F}, DrawHenHouse);

  // Covers x -42.1 to -24.9 and z -93.2 to -78.4, just inside the fence.
  Livestock stock{.pen = VolumeOn(site.At({-33.5F, 0, -85.8F}), {17.2F, 3, 14.8F})};
  // The second post is turned 180 degrees so that its leaf reaches back to the first. Opposite
  // signs then swing both leaves the same way, into the pen.
  stock.gate = {HangGate(site.At(kFence[0]), 85), HangGate(site.At({-35.6F, 0, -77.8F}, 180), -85)};
  Rng random = site.Dice();
  // Thirty spots fill the open yard, x -40.8 to -33.2. The four added after them are on the barn's
  // plot, so a user who takes spots in order fills the yard first.
  for (int column = 0; column < 5; ++column) {
    for (int row = 0; row < 6; ++row) {
      stock.penSpots.push_back(
          site.Spot({-40.8F + 1.9F * float(column), 0, -80.8F - 2 * float(row)}, random.Range(0, 360)));
    }
  }
  for (const float z : {-82.5F, -84.5F, -86.5F, -88.5F})
    stock.penSpots.push_back(site.Spot({-28.8F, 0, z}, 90));
  // One index fills three arrays, so they must stay the same length. The three lines stand at
  // different z, all north of the fence at -77.8.
  for (size_t i = 0; i < stock.newCows.size(); ++i) {
    const float x = -42.4F + 1.15F * float(i);
    stock.newCows[i] = site.Spot({x, 0, -75.6F}, 0);
    stock.newSheep[i] = site.Spot({x, 0, -73.3F}, 0);
    stock.newChickens[i] = site.Spot({x, 0, -71.8F}, 0);
  }
  return stock;
}

void Cottage(const Site& site, FamilySpots& family) {
  constexpr Vec3 kSize{8.4F, 3.1F, 5.6F};
  Room(site, kSize, {1.3F, 2.2F}, {.thickness = 0.4F, .color = kLinen, .band = kBrick});
  // A single box fills the whole house, so nobody can enter, and the door leaf is just for show.
  site.Solid(kSize);
  const Pen pen = site.Draw();
  DoorLeaf(pen.At({-0.65F, 0, kSize.z / 2 - 0.1F}), {1.3F, 2.2F}, kOlive);
  GableRoof(pen.At({0, kSize.y, 0}), {kSize.x, kSize.z}, 1.7F, kLinen);
  pen.Colored(kBrick).At({2.6F, kSize.y, -0.6F}).Block({0.7F, 2.3F, 0.7F}, 0.04F);
  Rng random = site.Dice();
  for (const float side : {-1.F, 1.F}) {
    Window(pen.At({side * 2.6F, 1.3F, kSize.z / 2}), {0.8F, 1}, kSea);
    // The turn of 90 degrees to either side makes each window face out of its own wall.
    Window(pen.At({side * kSize.x / 2, 1.3F, 0}).Turned(side * 90), {0.8F, 1}, kSea);
    DrawFlowerBox(pen.At({side * 2.6F, 0.95F, kSize.z / 2 + 0.2F}), kWallRed, random);
  }
  WallTorch(site.At({1.25F, 1.9F, kSize.z / 2}));
  Pergola(site.At({0, 0, 4.6F}), {4.4F, 2.6F, 2.6F});
  Bench(site.At({-3, 0, 3.3F}), 1.6F);
  Stores(site.At({5.2F, 0, 1.2F}, 90));
  DrawLaundry(site.At({-5, 0, 7.2F}, 90).Draw(), 6);
  family.wife = site.Spot({-3.4F, 0, 7.4F}, 20);
  family.son = site.Spot({-1.2F, 0, 8.4F}, 10);
  family.uncle = site.Spot({3.4F, 0, 5.4F}, -10);
  family.grandfather = site.Spot({1.2F, 0, 7});
}

void Woodyard(const Site& site, Farm& farm) {
  farm.woodshed = StakeOut(site, "woodshed", kWoodshedSize);
  Woodshed(Site(*farm.woodshed.building));
  // The block and both of its spots hang on this one site, so the woodcutter keeps his distance if
  // it is moved.
  const Site block = site.At({0.6F, 0, 4.2F});
  Put(block, {0.5F, kChoppingBlockHeight, 0.5F}, DrawChoppingBlock);
  Put(site.At({3.6F, 0, 2.6F}, -30), {1.4F, 0.8F, 0.9F}, [](const Pen& pen) { DrawLogPile(pen, 1.4F, 3); });
  farm.family.choppingBlock = block.Spot({0, kChoppingBlockHeight, 0});
  farm.family.chopping = block.Spot({0, 0, -0.9F});
}

void Mine(const Site& site, Farm& farm) {
  struct Crag {
    Vec3 at, radii;
  };
  constexpr Crag kCrags[] = {{{0, 0, -3.6F}, {4.4F, 6.2F, 3.2F}},    {{-3.2F, 0, -0.9F}, {2.1F, 4.2F, 2.1F}},
                             {{3.2F, 0, -0.9F}, {2.1F, 3.6F, 2.1F}}, {{0, 2.7F, -1}, {2.6F, 1.9F, 1.5F}},
                             {{-4.9F, 0, 0.8F}, {1.2F, 1.5F, 1.2F}}, {{4.7F, 0, 0.9F}, {1.1F, 1.2F, 1}}};
  Rng random = site.Dice();
  for (const Crag& crag : kCrags) {
    DrawCrag(site.Draw().At(crag.at), crag.radii, random);
    // The box is 1.6 radii wide, not 2, so its corners do not reach far past the rock. The largest
    // crag, 8.8 across, gets a box of 7.04.
    site.At(crag.at).Solid(crag.radii * Vec3{1.6F, 1, 1.6F});
  }
  DrawMineMouth(site.Draw());
  // Closes the mouth of the mine, from z -1.1 to 0.1.
  site.At({0, 0, -0.5F}).Solid({3, 3, 1.2F});
  WallTorch(site.At({1.15F, 1.7F, 0.92F}));
  const Site ore = site.At({-2, 0, 2.6F});
  Put(ore, {1.1F, 1.1F, 1.1F}, [&](const Pen& pen) { DrawOreRock(pen, random); });
  Put(site.At({2.4F, 0, 2.6F}, 60), {0.7F, 0.8F, 1.5F}, DrawOreBarrow);
  // On the ore's +X side, turned -90 degrees to look back at it.
  farm.family.mining = ore.Spot({1.25F, 0, 0}, -90);
}

void Windmill(const Site& site, Farm& farm) {
  farm.windmill = &site.Child("Windmill");
  DrawWindmill(Site(*farm.windmill).Draw());
  // The cylinder is centred 4 up and is 8 tall, so it stands on the ground. It belongs to the
  // windmill's own object, which lets a ray that hits it find the tower.
  farm.windmill->Add<Collider>(Shape::Cylinder(kWindmillRadius + 0.1F, 8, {0, 4, 0}));
  // The hub holds the place and the child does the turning, so the spin cannot disturb where the
  // sails sit.
  Object& sails = site.At(kWindmillHub).Child("Hub").AddChild("Sails");
  sails.Add<MeshRenderer>(BuildMesh([](const Pen& pen) { DrawWindmillSails(pen.DropsBelow(0.3F)); }));
  sails.Add<Animator>(SpinGraph(kForward, kSecondsPerTurnOfTheSails));
  for (const Vec3 at : {Vec3{1.5F, 0, 2.5F}, Vec3{2.05F, 0, 2.1F}, Vec3{-1.6F, 0, 2.4F}})
    Sack(site.Draw().At(at));
  // Stands 1.2 out from the tower's wall, facing it.
  farm.windmillDoor = site.Spot({0, 0, kWindmillRadius + 1.2F}, 180);
}

}  // namespace

Farm BuildFarm(Object& parent) {
  Farm farm{.root = &parent.AddChild("Farm")};
  const Site site(*farm.root);
  LayGround(site);
  Crops(site);
  Greenery(site);
  FarmersStand(site.At({-40.6F, 0, -68.4F}, -90), farm);
  HayStore(site.At({-26.6F, 0, -73.4F}, -90), farm);
  Cottage(site.At({-61, 0, -71}, 90), farm.family);
  Woodyard(site.At({-64.6F, 0, -82.5F}, 90), farm);
  Mine(site.At({-62.2F, 0, -98.2F}, 45), farm);
  Windmill(site.At({kLane, 0, -98.5F}), farm);
  Put(site.At({-63.4F, 0, -89.6F}), {2, 2.4F, 2}, DrawHaystack);
  farm.livestock = Paddock(site);
  farm.barn = StakeOut(site.At({-28.4F, 0, -85.6F}, -90), "barn", kBarnSize);
  Barn(Site(*farm.barn.building));
  // Just inside the gate, looking down the lane to the windmill.
  farm.entrance = site.Spot({kLane, 0, -66.5F}, 180);
  return farm;
}

}  // namespace lanista::scenes
