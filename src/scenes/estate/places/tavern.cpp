/*
 * Builds the tavern with its upper storey, terrace, bar, dice table and curtained alcove, and
 * gathers the spots, volumes and views the game needs from it. BuildTavern places the plot in town
 * coordinates, then turns a second site so that its +z looks out of the front door; the helpers
 * work in that frame or in one derived from it. Some return their part of the result, while others
 * write into the TavernPlace passed to them. The seats are appended in call order, so reordering
 * those calls renumbers them.
 */
#include "scenes/estate/places/tavern.h"

#include "art/buildings/fixtures.h"
#include "art/buildings/outbuildings.h"
#include "art/farm/farmland.h"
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

namespace lanista::scenes {
namespace {

using namespace art;

// Outer measures of the ground floor: width, height, depth. Less a wall on each side, the room is
// 13.2 by 11.2.
constexpr Vec3 kSize{14, 3.9F, 12};
constexpr float kWall = 0.4F;
constexpr float kFront = kSize.z / 2;
// The inner faces of the back and the side walls.
constexpr float kBack = kWall - kSize.z / 2;
constexpr float kSide = kSize.x / 2 - kWall;
constexpr Color kOchre = Rgb(0xE5B872);

// Stands on top of the ground floor, at y 3.9. The four faces are drawn by one function in quarter
// turns: faces 0 and 2 lie 6 m out and are 14 m wide, faces 1 and 3 lie 7 m out and are 12 m wide.
// Each face draws a single corner pier, which makes four in all.
void UpperStorey(const Site& site) {
  constexpr float kHeight = 2.7F;
  const Pen pen = site.Draw(kOchre).At({0, kSize.y, 0});
  pen.Block({kSize.x, kHeight, kSize.z});
  pen.Colored(kTimber).At({0, 0.005F, 0}).Block({kSize.x + 0.3F, 0.22F, kSize.z + 0.3F});
  HipRoof(pen.At({0, kHeight, 0}), {kSize.x, kSize.z}, 2.5F);
  pen.Around(4, [](const Pen& side, int i) {
    const Pen face = side.At({0, 0, (i % 2 ? kSize.x : kSize.z) / 2});
    face.Colored(kTravertine)
        .At({(i % 2 ? kSize.z : kSize.x) / 2 - 0.2F, 0, -0.2F})
        .Block({0.52F, kHeight, 0.52F});
    for (const float x : {-4.F, 4.F}) Window(face.At({x, 0.9F, 0}));
    // Face 0 is the front, where the sign takes the place of the middle window.
    if (i > 0) Window(face.At({0, 0.9F, 0}));
  });
  const Pen sign = pen.At({0, 0.75F, kFront});
  sign.Colored(kTimber).Block({5, 1.15F, 0.14F}, 0.03F);
  // The board is 0.14 thick, so its front lies 0.07 out; the red panel sits 0.01 before that to
  // stay visible.
  Upright(sign.Colored(kWallRed).At({0, 0.1F, 0.08F}), {4.8F, 0.95F});
  Inscription(sign.Colored(kGold).Glowing(0.25F).At({0, 0.58F, 0.08F}), "TABERNA", 0.58F);
}

// Adds four seats to the list, two on each bench. Both benches are set out at -z in a frame turned
// by 0 or 180 degrees, so a spot with no yaw of its own already faces the table.
void LaidTable(const Site& site, TavernPlace& tavern) {
  constexpr float kBenchOffset = 0.8F;
  Table(site, {2, kTableHeight, 0.85F});
  Rng random = site.Dice();
  DrawMeal(site.Draw().At({0.45F, kTableHeight, 0}), random);
  DrawOilLamp(site.Draw().At({-0.5F, kTableHeight, 0}));
  for (const float yaw : {0.F, 180.F}) {
    const Site side = site.Turned(yaw).At({0, 0, -kBenchOffset});
    Bench(side, 1.9F);
    for (const float x : {-0.5F, 0.5F}) tavern.seats.push_back(side.Spot({x, 0, 0}));
  }
}

// Both sides of the door come from one pass each, mirrored through `side`. Its two tables add the
// last eight seats, after the twelve of the three tables indoors.
void Frontage(const Site& site, TavernPlace& tavern) {
  for (const float side : {-1.F, 1.F}) {
    const Site terrace = site.At({side * 4.7F, 0, kFront + 2.2F});
    Pergola(terrace, {4, 2.8F, 3.4F});
    LaidTable(terrace, tavern);
    Window(site.Draw().At({side * 4.4F, 1.4F, kFront}), {1, 1.1F});
    WallTorch(site.At({side * 1.75F, 2, kFront}));
    PottedShrub(site.At({side * 1.8F, 0, kFront + 0.6F}), kWallRed);
    for (const float z : {-5.F, 0.F, 8.6F}) Cypress(site.At({side * 8.8F, 0, z}), 8);
    Stores(site.At({side * 7.8F, 0, 3.5F}, side * 90));
  }
  Awning(site.Draw().At({0, 3.7F, kFront}), {3, 1.6F}, kOlive);
}

// The site lies on the inner face of the back wall, so z is the distance into the room. Innkeeper
// and customer share x 0.4 on either side of the counter and face each other. Fills the first two
// drinkers; Furnishings fills the third.
void Bar(const Site& site, TavernPlace& tavern) {
  constexpr float kLength = 5.6F;
  const Site counter = site.At({0, 0, 2.3F});
  // The counter's section is given as depth and height, hence y before x here.
  Put(counter, {kLength, kCounterSection.y, kCounterSection.x},
      [](const Pen& pen) { DrawCounter(pen, kLength); });
  Rng random = site.Dice();
  for (const float x : {-1.1F, 1.1F}) DrawMeal(counter.Draw().At({x, kCounterSection.y, 0}), random);
  for (const float x : {-1.9F, 0.1F}) {
    Put(site.At({x, 0, 0.22F}), {1.9F, 2, 0.4F}, [](const Pen& pen) { DrawPotShelves(pen, 1.8F); });
  }
  Put(site.At({2.1F, 0, 0.45F}), {1.7F, 1.6F, 0.8F}, [](const Pen& pen) {
    // Two barrels on the floor and a third lying over the gap between them.
    for (const Vec3 at : {Vec3{-0.42F, 0, 0}, Vec3{0.42F, 0, 0}, Vec3{0, 0.9F, 0}}) Barrel(pen.At(at));
  });
  DrawLarder(counter.Draw().At({0, kSize.y, -0.6F}), kLength - 0.4F, 0.85F);
  tavern.innkeeper = counter.Spot({0.4F, 0, -0.95F});
  tavern.customer = counter.Spot({0.4F, 0, 1}, 180);
  tavern.drinkers[0] = counter.Spot({-1.2F, 0, 1}, 200);
  tavern.drinkers[1] = counter.Spot({-2.2F, 0, 1}, 120);
}

// The felt object has its origin on the playing surface, and what the die touches is placed
// relative to it. The gambler and the release point look along +z, towards the player at the other
// end.
DiceTable BuildDiceTable(const Site& site) {
  constexpr float kSlab = 0.3F;
  constexpr float kFenceHeight = 1.5F;
  constexpr float kFence = 0.3F;
  const Vec2 half = kDiceFeltSize / 2.F;
  const Vec2 outer = kDiceFeltSize + kDiceRimSection.x * 2;
  DiceTable dice{
      .table = &Furnish(site, "DiceTable", {outer.x, kTableHeight - 0.02F, outer.y}, DrawDiceTable),
      .felt = &site.At({0, kTableHeight, 0}).Child("Felt"),
      .gambler = site.Spot({0, 0, -half.y - 0.65F}),
      .player = site.Spot({0, 0, half.y + 0.9F}, 180),
      .release = site.Spot({0, kTableHeight + 0.4F, 0.2F - half.y}),
      .throwView = ViewFrom(site, {0.9F, 1.85F, 1.9F}, {0, 1.05F, -0.6F}),
      .resultView = ViewFrom(site, {0.55F, 2.1F, 0}, {0, kTableHeight, 0})};
  dice.felt->SetLayer(Layer::kIgnoreRaycast);
  // Lowered by half its thickness, the slab has its top exactly at the felt's origin. The table's
  // own box ends 0.02 lower, so the die comes to rest on this one.
  dice.felt->Add<Collider>(Shape::Box({outer.x, kSlab, outer.y}, {0, -kSlab / 2, 0}), ColliderRole::kMovable);
  // The inner faces of the walls stand on the edge of the felt: the centre is half a wall's
  // thickness further out. Their lengths include the rim, so neighbouring walls overlap at the
  // corners and leave no gap.
  for (const float side : {-1.F, 1.F}) {
    const float y = kFenceHeight / 2;
    AddSeeThroughBarrier(*dice.felt,
                         Shape::Box({kFence, kFenceHeight, outer.y}, {side * (half.x + kFence / 2), y, 0}));
    AddSeeThroughBarrier(*dice.felt,
                         Shape::Box({outer.x, kFenceHeight, kFence}, {0, y, side * (half.y + kFence / 2)}));
  }
  DrawRug(site.DrawGround(kWhite).At({0, 0.02F, 0}), {3, 4.2F}, kWallRed, kGold);
  return dice;
}

// The site is in the middle of the opening.
Alcove BuildAlcove(const Site& site, Vec2 size) {
  constexpr Vec2 kOpening{2.4F, 3};
  constexpr float kRail = 3.05F;
  Archway(site, {size.x, kSize.y - 0.3F, 0.3F}, kOpening, kOchre);
  // Only this side needs a wall of its own. The alcove is pushed into a corner of the room, whose
  // back and side walls close the rest. It stops at -0.15, the back of the 0.3 thick archway.
  Wall(site, {0.15F - size.x / 2, 0, -size.y}, {0.15F - size.x / 2, 0, -0.15F},
       {.height = kSize.y, .thickness = 0.3F, .color = kOchre, .coping = false, .piers = false});
  const Site couch = site.At({0.3F, 0, 0.85F - size.y}, -90);
  Put(couch, kCouchSize, [](const Pen& pen) { DrawCouch(pen, kPurple); });
  const Pen pen = site.Draw();
  DrawFresco(pen.At({0, 2.2F, 0.02F - size.y}), {2, 1.2F}, kPlaster, Motif::kGrapes);
  DrawLampStand(pen.At({-1.25F, 0, 0.4F - size.y}));
  pen.Mirror([&](const Pen& side) { DrawCurtain(side.At({1.15F, 0, -0.28F}), {0.66F, kRail}, kWallRed); });
  SteadyLight(site.At({0, 2, -1.3F}), 4, 0.7F);

  Object& curtain = site.At({0, kRail, -0.25F}).Child("Curtain");
  curtain.Hide();
  // Drawn downwards from the origin by the rail's height, so that turning the object swings the
  // cloth from the top and leaves the hem at the floor.
  curtain.Add<MeshRenderer>(BuildMesh([&](const Pen& cloth) {
    DrawCurtain(cloth.At({0, -kRail, 0}), {kOpening.x, kRail}, kWallRed);
  }));
  // The values are given by position and must keep the order of Alcove's fields.
  return {site.Spot({0, 0, -1.1F}), site.Spot({0, 0, 0.9F}, 180), &curtain,
          ViewFrom(site, {0.3F, 1.55F, 2.3F}, {0, 1.55F, 0})};
}

// A beam across the room on two posts, and framing round the walls.
void Timbers(const Site& site) {
  const Pen pen = site.Draw(kTimber);
  pen.At({0, kSize.y - 0.42F, -1.6F}).Box({kSide * 2, 0.3F, 0.3F});
  for (const float x : {2.3F, -5.4F}) {
    Put(site.At({x, 0, -1.6F}), {0.3F, kSize.y, 0.3F}, [](const Pen& post) {
      post.Colored(kTimber).Block({0.28F, kSize.y - 0.5F, 0.28F}, 0.03F);
      post.Colored(kStone).Block({0.42F, 0.3F, 0.42F}, 0.04F);
      post.Colored(kTimber).Mirror([](const Pen& side) {
        side.Beam({0, 2.7F, 0}, {0.7F, kSize.y - 0.5F, 0}, {0.14F, 0.14F});
      });
    });
  }
  pen.Only(Detail::kUpToMiddle).Around(4, [](const Pen& side, int i) {
    // x is half the wall's width and y its distance from the middle, so the two swap on every
    // other quarter turn. Each wall has a post at one end only; the next wall supplies the other
    // corner.
    const Vec2 half = i % 2 ? Vec2{-kBack, kSide} : Vec2{kSide, -kBack};
    side.At({0, 3.3F, half.y}).Box({half.x * 2, 0.16F, 0.12F});
    for (const float x : {-1.F, -0.31F, 0.31F}) side.At({x * half.x, 0, half.y}).Block({0.24F, 3.3F, 0.2F});
  });
}

void Furnishings(const Site& site, TavernPlace& tavern) {
  for (const Vec3 at : {Vec3{-4.9F, 0, 3.9F}, Vec3{-2.2F, 0, 3.4F}, Vec3{-2.6F, 0, -0.1F}})
    LaidTable(site.At(at, at.z > 0 ? 90 : 0), tavern);
  const Site hearth = site.At({0.65F - kSide, 0, 0.2F}, 90);
  Put(hearth, kFurnaceSize + kUp, [](const Pen& pen) { DrawFurnace(pen, kSize.y - 0.3F); });
  DrawCookware(hearth.Draw().At({0, kFurnaceSize.y, 0}));
  DrawLogPile(hearth.Draw().At({-1.7F, 0, -0.1F}), 1.2F, 3);
  // At yaw 200, turned back towards the hearth but 20 degrees off square.
  tavern.drinkers[2] = hearth.Spot({0.9F, 0, 1.25F}, 200);
  const Pen pen = site.Draw();
  for (const Vec3 at : {Vec3{-3.4F, 0, 1.8F}, Vec3{3.8F, 0, 2}, Vec3{-1.5F, 0, -2.8F}}) {
    DrawLampRing(pen.At(at + kUp * (kSize.y - 0.1F)), 1);
    SteadyLight(site.At(at + kUp * 2.5F), 8, 1.5F);
  }
  for (const float z : {0.F, 3.6F})
    DrawFresco(pen.At({kSide - 0.02F, 2.3F, z}).Turned(-90), {2.6F, 1.5F}, kCypress,
               z > 0 ? Motif::kDuel : Motif::kWreath);
  DrawFresco(pen.At({0.02F - kSide, 2.3F, 3.6F}).Turned(90), {2.6F, 1.5F}, kSea.Shaded(0.8F), Motif::kShip);
  DrawCrest(pen.At({0.9F, 2.4F, kBack + 0.05F}));
  // The inner side of the two front windows. Frontage draws the outer side at the same x, height
  // and size, so move them together.
  for (const float x : {-4.4F, 4.4F}) Window(pen.At({x, 1.4F, -kBack}).Turned(180), {1, 1.1F});
  DrawRug(site.DrawGround(kWhite).At({0.6F, 0.02F, 1.2F}), {2, 6}, kCypress, kSand);
  Stores(site.At({1.3F, 0, kBack + 0.65F}));
  for (const float x : {5.3F, 5.8F, 6.25F}) Amphora(pen.At({x, 0, -kBack - 0.35F}));
}

}  // namespace

TavernPlace BuildTavern(Object& parent) {
  TavernPlace tavern{.root = &parent.AddChild("Tavern")};
  const Site plot(*tavern.root);
  Earth(plot.At({34.25F, 0, -40}), {15.5F, 20});
  // Covers x 22 to 26.5 and ends where the earth begins, on the line of the front wall.
  Paving(plot.At({24.25F, 0, -40}), {4.5F, 20});

  // A turn of -90 points the site's +z west. The front is 6 m along it, which brings the door to x
  // 26.5.
  const Site site = plot.At({26.5F + kFront, 0, -40}, -90);
  Room(site, kSize, {2, 2.7F}, {.thickness = kWall, .color = kOchre});
  Planks(site, {kSize.x, kSize.z});
  Ceiling(site, kSize);
  UpperStorey(site);
  Timbers(site);
  Furnishings(site, tavern);
  Frontage(site, tavern);
  Bar(site.At({-3.3F, 0, kBack}), tavern);
  tavern.dice = BuildDiceTable(site.At({4.2F, 0, 1.9F}));
  constexpr Vec2 kAlcove{3.8F, 3.4F};
  tavern.alcove = BuildAlcove(site.At({kSide - kAlcove.x / 2, 0, kBack + kAlcove.y}), kAlcove);

  constexpr Vec3 kSlab{2.4F, 3, 0.3F};
  tavern.room = VolumeOn(site, kSize - Vec3{kWall, 0, kWall} * 2.F);
  // The two slabs are centred 1.4 m apart and 0.3 deep, leaving 1.1 m between them. Someone
  // passing through has left one before reaching the other, which tells going in from coming out.
  tavern.insideDoor = VolumeOn(site.At({0, 0, kFront - 0.9F}), kSlab);
  tavern.outsideDoor = VolumeOn(site.At({0, 0, kFront + 0.5F}), kSlab);
  tavern.doorstep = site.Spot({0, 0, kFront + 2}, 180);
  tavern.hostessRound = {site.Spot({1.2F, 0, 4}, -30),    site.Spot({-0.3F, 0, 1.6F}, -90),
                         site.Spot({2.2F, 0, 1.6F}, 90),  site.Spot({1, 0, -2.8F}),
                         site.Spot({-3.8F, 0, 1.7F}, 90), site.Spot({0.8F, 0, -0.6F})};
  return tavern;
}

}  // namespace lanista::scenes
