/*
 * Builds and furnishes the master's house: one room, a porch along its front and an upper storey
 * drawn as a closed block. BuildMastersHouse puts up the shell first, then places what the player
 * uses and keeps those objects and standing spots in the struct it returns. Positions are in the
 * house's own frame, with the front at +Z and the bed on the -X side.
 */
#include "art/buildings/fixtures.h"
#include "art/buildings/outbuildings.h"
#include "art/furniture/frescoes.h"
#include "art/furniture/furniture.h"
#include "art/kit/faces.h"
#include "art/town/fittings.h"
#include "art/town/floors.h"
#include "art/town/masonry.h"
#include "art/town/plants.h"
#include "art/town/props.h"
#include "art/town/roofs.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/estate/places/furnishing.h"
#include "scenes/estate/places/school/school_parts.h"

namespace lanista::scenes {
namespace {

using namespace art;

constexpr Vec3 kSize{13, 4.3F, 7};
constexpr float kWall = 0.4F;
constexpr float kPorchDepth = 2.7F;
constexpr float kFront = kSize.z / 2;
// The inner faces of the back and the side walls.
constexpr float kBack = kWall - kSize.z / 2;
constexpr float kSide = kSize.x / 2 - kWall;

void UpperStorey(const Site& site) {
  // Deeper than the house by 0.06, so its front stands 0.03 proud of the wall below and the two
  // faces do not share a plane.
  constexpr Vec3 kUpper{7, 3, kSize.z + 0.06F};
  const Pen pen = site.Draw(kPlaster).At({0, kSize.y, 0});
  GableRoof(pen, {kSize.x, kSize.z}, 1.5F);
  pen.Block(kUpper);
  pen.Colored(kTravertine).At({0, kUpper.y - 0.2F, 0}).Block({kUpper.x + 0.24F, 0.22F, kUpper.z + 0.24F});
  GableRoof(pen.At({0, kUpper.y, 0}).Turned(90), {kUpper.z, kUpper.x}, 1.6F, kWallRed);
  const Pen front = pen.At({0, 0, kUpper.z / 2});
  for (const float x : {-2.2F, 0.F, 2.2F}) Window(front.At({x, 1, 0}), {0.8F, 1.25F});
  for (const float x : {-3.35F, -1.1F, 1.1F, 3.35F})
    front.Colored(kTravertine).At({x, 0, 0}).Block({0.34F, kUpper.y - 0.2F, 0.16F});
  DrawCrest(front.At({0, kUpper.y + 0.68F, 0.04F}));
}

void Porch(const Site& site) {
  constexpr float kColumnHeight = 3;
  const Site porch = site.At({0, 0, kFront + kPorchDepth / 2});
  const float edge = kPorchDepth / 2 - 0.3F;
  Paving(porch, {kSize.x, kPorchDepth}, kTravertine, 0.9F);
  Colonnade(porch, {-6.1F, 0, edge}, {6.1F, 0, edge}, 6, kColumnHeight);
  LeanToRoof(porch.Draw().At({0, kColumnHeight + kBeamHeight, 0}), {kSize.x, kPorchDepth}, 0.8F);
  for (const float side : {-1.F, 1.F}) {
    const Site wall = site.At({side * 4.6F, 0, kFront});
    Window(wall.Draw().At({0, 1.55F, 0}));
    Bench(wall.At({0, 0, 0.4F}), 1.8F, kMarble);
    Banner(site.Draw().At({side * 2.7F, 3.4F, kFront + 0.08F}), {0.8F, 1.9F});
    WallTorch(site.At({side * 1.6F, 2, kFront}));
    PottedShrub(site.At({side * 1.7F, 0, kFront + 0.5F}), kWallRed);
  }
}

void Decorate(const Site& site) {
  const Pen pen = site.Draw();
  for (const float x : {-4.3F, 4.3F})
    DrawFresco(pen.At({x, 2.55F, kBack + 0.02F}), {2.6F, 1.6F}, x < 0 ? kSea.Shaded(0.8F) : kWallRed,
               x < 0 ? Motif::kShip : Motif::kWreath);
  DrawCrest(pen.At({0, 2.5F, kBack + 0.05F}).Scaled(1.3F));
  for (const float side : {-1.F, 1.F}) {
    DrawFresco(pen.At({side * (kSide - 0.02F), 2.55F, 0}).Turned(side * -90), {3.2F, 1.6F}, kCypress,
               side < 0 ? Motif::kGrapes : Motif::kDuel);
    // The room is symmetrical about its middle, so -kBack = 3.1 is the inner face of the front
    // wall. The x and the height match the windows in Porch: change them together, or a window
    // will sit elsewhere inside than outside.
    Window(pen.At({side * 4.6F, 1.55F, -kBack}).Turned(180));
    Put(site.At({side * 1.7F, 0, kBack + 0.25F}), {1.4F, 2, 0.4F},
        [](const Pen& at) { DrawScrollCase(at, 1.3F); });
    Put(site.At({side * 2.8F, 0, kBack + 0.4F}), {0.3F, 1.5F, 0.3F}, DrawLampStand);
    SteadyLight(site.At({side * 2.8F, 2.3F, -0.8F}), 8, 1.3F);
    PottedShrub(site.At({side * (kSide - 0.5F), 0, -kBack - 0.5F}));
  }
  DrawStool(pen.At({0, 0, -2.1F}));
  DrawRug(site.DrawGround(kWhite).At({0, 0.02F, 0.3F}), {3, 4.4F}, kWallRed, kGold);
  DrawRug(site.DrawGround(kWhite).At({-4.3F, 0.02F, 0.7F}), {2.4F, 1.7F}, kSea, kLinen);
  Amphora(pen.At({kSide - 0.35F, 0, kBack + 0.4F}));
}

StorageChest PlaceChest(const Site& site, std::string name, Color wood, Color bands) {
  Object& box = Furnish(site, std::move(name), kChestSize + kUp * 0.25F,
                        [&](const Pen& pen) { DrawChest(pen, wood, bands); });
  // The hinge sits on the top back edge and holds the resting tilt, which lays its Y axis along
  // the chest's width. The lid is a separate child so that its own rotation is nothing when shut,
  // as a Hinge requires. A yaw of -85 then lifts the front edge.
  Object& hinge = box.AddChild("Hinge", {0, kChestSize.y, -kChestSize.z / 2});
  hinge.SetLocalRotation(Euler(0, 0, -90));
  Object& lid = hinge.AddChild("Lid");
  // Drawn with the opposite tilt, which cancels the hinge's and leaves the shut lid level. The
  // mesh is built anew for each chest, since a shared one would keep the first chest's colours.
  lid.Add<MeshRenderer>(BuildMesh([&](const Pen& pen) { DrawChestLid(pen.Rotated(0, 0, 90), wood, bands); }));
  return {&box, {&lid, -85}, site.Spot({0, 0, 1.2F}, 180)};
}

}  // namespace

MastersHouse BuildMastersHouse(const Site& site) {
  Room(site, kSize, {2, 2.9F}, {.thickness = kWall});
  Planks(site, {kSize.x, kSize.z});
  Ceiling(site, kSize);
  UpperStorey(site);
  Porch(site);
  Decorate(site);

  MastersHouse house;
  house.bed = &Furnish(site.At({-4.3F, 0, kBack + 1.2F}), "Bed", kCouchSize + kUp * 0.15F,
                       [](const Pen& pen) { DrawCouch(pen, kWallRed); });
  house.desk = &Furnish(site.At({0, 0, -1.1F}), "Desk", kDeskSize + kUp * 0.15F, DrawDesk);
  house.chest = PlaceChest(site.At({4.3F, 0, kBack + 0.65F}), "Chest", kPlank, kIron);
  house.secondChest = {StakeOut(site.At({kSide - 0.7F, 0.02F, 0.4F}, -90), "chest", {1.5F, kChestSize.y, 1})};
  // The chest goes under the plot's building object and takes its position and turn from it, so
  // StakeOut has to come first.
  house.secondChest.chest = PlaceChest(Site(*house.secondChest.building), "Chest2", kWallRed, kBronze);
  house.bedside = site.Spot({-4.3F, 0, 0.3F}, 70);
  house.deskUser = site.Spot({0, 0, 0.3F}, 180);
  // 3.5 + 2.7 + 0.3 = 6.5, which is in front of the columns at 5.9, so none of them blocks the
  // view.
  house.porch = site.Spot({0, 0, kFront + kPorchDepth + 0.3F});
  return house;
}

}  // namespace lanista::scenes
