/*
 * Puts up whole small buildings, from bare rooms and open shelters to the forge and the barn, and
 * furnishes them. A Site gives places, pens to draw with, solid boxes and child objects such as
 * lights and smoke. Drawing and solids are separate calls, so a piece that moves or changes size
 * needs both updated. The named buildings start from a shared shell, Room or Shelter, except the
 * barn, which raises its own board walls; roof, floor and contents follow. Positions count from
 * the middle of the footprint, with the front at +Z.
 */
#include "art/buildings/outbuildings.h"

#include "art/buildings/carpentry.h"
#include "art/buildings/fixtures.h"
#include "art/farm/farmland.h"
#include "art/furniture/furniture.h"
#include "art/kit/faces.h"
#include "art/town/fittings.h"
#include "art/town/floors.h"
#include "art/town/masonry.h"
#include "art/town/plants.h"
#include "art/town/props.h"
#include "art/town/roofs.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/point_light.h"

namespace lanista::art {
namespace {

constexpr Color kBarnWood = Rgb(0xA2553A);

Vec2 Footprint(Vec3 size) { return {size.x, size.z}; }

// A roof whose gable is over the door.
void FrontGable(const Site& site, Vec3 size, float rise, Color gable) {
  // The quarter turn lays the roof's X along the building's Z, so the two sides of the footprint
  // must be passed swapped.
  GableRoof(site.Draw().At({0, size.y, 0}).Turned(90), {size.z, size.x}, rise, gable);
}

void BracedPost(const Site& site, float height) {
  const Pen pen = site.Draw(kTimber);
  pen.Only(Detail::kAlways).Block({0.18F, height, 0.18F});
  pen.Colored(kStone).Taper(Vec2(0.36F), Vec2(0.26F), 0.3F);
  pen.Only(Detail::kUpToMiddle).Mirror([&](const Pen& side) {
    side.Beam({0, height - 0.6F, 0}, {0.4F, height - 0.1F, 0}, {0.09F, 0.09F});
  });
  site.Solid({0.2F, height, 0.2F});
}

// Posts along X under a beam.
void PostRow(const Site& site, float length, float height) {
  // Rounding up keeps posts no more than 6.5 apart: a length of 8 makes two bays, with posts at
  // -3.75, 0 and 3.75. The beam runs 0.5 past the outer posts.
  const int bays = int(std::ceil(length / 6.5F));
  for (int i = 0; i <= bays; ++i)
    BracedPost(site.At({(length - 0.5F) * (float(i) / float(bays) - 0.5F), 0, 0}), height);
  site.Draw(kTimber).At({0, height - 0.1F, 0}).Box({length + 0.5F, 0.2F, 0.2F});
}

void BoardWall(const Site& site, Vec3 from, Vec3 to, float height, Color wood) {
  const Site middle = site.Between(from, to);
  const float length = Distance(from, to);
  const Pen pen = middle.Draw(kTimber);
  DrawBoards(pen, {length, height}, wood);
  pen.Colored(kStone).Block({length, 0.45F, 0.26F});
  pen.Only(Detail::kUpToMiddle).Mirror([&](const Pen& side) {
    side.At({length / 2, 0, 0}).Block({0.24F, height, 0.3F});
    // Mirrored, the braces climb from the foot of both end posts and meet at the top in the middle
    // of the wall.
    side.Beam({length / 2, 0.5F, 0}, {0, height - 0.2F, 0}, {0.14F, 0.14F});
  });
  pen.At({0, height - 0.1F, 0}).Box({length, 0.2F, 0.2F});
  middle.Solid({length, height, 0.25F});
}

}  // namespace

void Room(const Site& site, Vec3 size, Vec2 doorway, const RoomStyle& style) {
  const WallStyle wall{.height = size.y,
                       .thickness = style.thickness,
                       .color = style.color,
                       .band = style.band,
                       .bandHeight = size.y * 0.3F,
                       .coping = false,
                       .piers = false};
  // These are the centre lines of the walls, drawn in by half a thickness so that the outer faces
  // land on the given size.
  const float x = (size.x - style.thickness) / 2;
  const float z = (size.z - style.thickness) / 2;
  Wall(site, {-x, 0, -z}, {x, 0, -z}, wall);
  for (const float side : {-1.F, 1.F}) {
    Wall(site, {side * x, 0, -z}, {side * x, 0, z}, wall);
    Wall(site, {side * doorway.x / 2, 0, z}, {side * x, 0, z}, wall);
  }
  const Pen pen = site.Draw(kTravertine);
  // The front wall is two pieces with the doorway between them, and this block fills the space
  // above it. It is only drawn and adds no solid, so the doorway must be lower than the room.
  pen.Colored(style.color)
      .Grain(0)
      .At({0, doorway.y, z})
      .Block({doorway.x, size.y - doorway.y, style.thickness});
  const Pen frame = pen.Colored(kTimber).Only(Detail::kUpToMiddle).At({0, 0, z});
  frame.At({0, doorway.y - 0.01F, 0}).Block({doorway.x + 0.6F, 0.2F, style.thickness + 0.14F});
  frame.Mirror([&](const Pen& side) {
    side.At({doorway.x / 2 + 0.06F, 0, 0}).Block({0.14F, doorway.y, style.thickness + 0.1F});
  });
  // Corner stones are 0.04 thicker than the wall and shifted 0.04 outward. They stand 0.06 proud
  // outside, while their inner faces stay 0.02 within the wall and do not show in the room.
  const float quoin = style.thickness + 0.04F;
  pen.Only(Detail::kAlways).Mirror([&](const Pen& side) {
    for (const float at : {-z - 0.04F, z + 0.04F})
      side.At({x + 0.04F, 0, at}).Block({quoin, size.y - 0.01F, quoin});
  });
}

void Ceiling(const Site& site, Vec3 size) {
  const Pen pen = site.Draw(kFreshWood).At({0, size.y - 0.06F, 0});
  pen.Block({size.x - 0.1F, 0.05F, size.z - 0.1F});
  // The seams between the boards, which lie across the beams.
  const Pen seams = pen.Only(Detail::kNearOnly).Colored(kFreshWood.Shaded(0.72F)).Rotated(180, 0, 0);
  for (float z = 0.35F - size.z / 2; z < size.z / 2 - 0.2F; z += 0.35F) {
    Level(seams.At({0, 0.003F, z}), {size.x - 0.1F, 0.03F});
  }
  for (float x = 0.9F - size.x / 2; x < size.x / 2 - 0.4F; x += 1.3F) {
    pen.Only(Detail::kNearOnly).Colored(kTimber).At({x, -0.1F, 0}).Box({0.18F, 0.22F, size.z - 0.2F});
  }
}

void SteadyLight(const Site& site, float range, float intensity) {
  auto& light = site.Child("Light").Add<PointLight>();
  light.range = range;
  light.intensity = intensity;
  light.flicker = 0.1F;
}

void Shelter(const Site& site, Vec3 size) {
  const float rise = size.z * 0.22F;
  PostRow(site.At({0, 0, size.z / 2 - 0.15F}), size.x, size.y);
  // The back posts are taller by nearly the whole rise, so the roof falls towards the front: a
  // depth of 3 gives a rise of 0.66 and back posts 0.61 higher. The last 0.05 keeps their tops
  // under the slope.
  PostRow(site.At({0, 0, 0.15F - size.z / 2}), size.x, size.y + rise - 0.05F);
  LeanToRoof(site.Draw().At({0, size.y, 0}), Footprint(size), rise);
}

void Pergola(const Site& site, Vec3 size) {
  for (const float side : {-0.5F, 0.5F}) PostRow(site.At({0, 0, side * size.z}), size.x, size.y);
  Rng random = site.Dice();
  const Pen top = site.Draw(kPlanking).At({0, size.y, 0});
  for (float x = -size.x / 2; x <= size.x / 2; x += 0.7F) {
    top.Only(Detail::kUpToMiddle).At({x, 0, 0}).Block({0.07F, 0.1F, size.z + 0.7F});
  }
  // About nine clumps to ten square metres. The callback draws from the generator that is also
  // handed to Scatter, so adding or removing a random call here changes the foliage that follows.
  top.Scatter(random, int(size.x * size.z * 0.9F), Footprint(size) + 0.3F, [&](const Pen& spot) {
    Lump(spot.At({0, random.Range(0.12F, 0.3F), 0}).Colored(Mix(kOlive, Rgb(0x5F8A3C), random.Value())),
         random, {0.7F, 0.33F, 0.6F});
    spot.Only(Detail::kNearOnly).Colored(kPurple).Lathe({{0, -0.3F}, {0.09F, -0.1F}, {0.03F, 0}}, 4);
  });
}

void Shed(const Site& site, const char* numeral, Color trim) {
  Room(site, kShedSize, kHutDoorway);
  FrontGable(site, kShedSize, 0.95F, kPlaster);
  const Pen pen = site.Draw();
  const Pen plaque = pen.At({0, kShedSize.y - 0.1F, kShedSize.z / 2 + 0.02F});
  Upright(plaque.Colored(trim), {1.1F, 0.5F});
  Inscription(plaque.At({0, 0.25F, 0}).Colored(kLinen), numeral, 0.3F);
  Level(site.DrawGround(kStraw.Shaded(0.8F)).At({0, 0.03F, 0}), Footprint(kShedSize) - 0.1F);
  DrawCot(pen.Only(Detail::kUpToMiddle).At(kShedCot), trim);
  // The cot is drawn only up to the middle distance, but its solid box does not depend on that.
  site.At(kShedCot).Solid(kCotSize);
  DrawStool(pen.Only(Detail::kNearOnly).At({0.9F, 0, -1}));
  Jug(pen.Only(Detail::kNearOnly).At({0.9F, kSeatHeight, -1}));
}

void Latrine(const Site& site) {
  Room(site, kLatrineSize, kHutDoorway, {.color = kLinen, .band = kSea.Shaded(0.85F)});
  FrontGable(site, kLatrineSize, 0.8F, kLinen);
  const Pen pen = site.Draw();
  Inscription(pen.At({0, kLatrineSize.y + 0.05F, kLatrineSize.z / 2}).Colored(kWallRed), "LATRINA", 0.24F);
  Level(site.DrawGround(kFlagstone).At({0, 0.03F, 0}), Footprint(kLatrineSize) - 0.1F);
  DrawLatrineSeat(pen.At(kLatrineSeat), kLatrineSize.x - 0.5F);
  site.At(kLatrineSeat).Solid({kLatrineSize.x - 0.5F, kSeatHeight, 0.66F});
}

void Forge(const Site& site) {
  const Vec3 half = kForgeSize / 2.F;
  Shelter(site, kForgeSize);
  Wall(site, {-half.x, 0, 0.1F - half.z}, {half.x, 0, 0.1F - half.z},
       {.height = kForgeSize.y + 0.9F,
        .thickness = 0.35F,
        .color = kStone,
        .band = kBrick,
        .coping = false,
        .piers = false});
  Paving(site, Footprint(kForgeSize), kCobble.Shaded(0.85F), 0.8F);
  const Site hearth = site.At({-1.5F, 0, -1.25F});
  DrawFurnace(hearth.Draw(), 5.2F);
  // Adding one upward raises the box from 0.85 to 1.85, the level at which the hood begins.
  hearth.Solid(kFurnaceSize + kUp);
  SteadyLight(hearth.At({0, 1.3F, 1}), 6);
  hearth.At({0, 5.4F, 0}).Child("Smoke").Add<ParticleEmitter>(Particles::kSmoke, ParticleEmitter::kLoop, 2.F);
  const Pen pen = site.Draw();
  // Turned this way the nozzle points to -X and reaches 0.75, to x = -0.55, which is exactly the
  // side of the furnace: its centre at -1.5 plus half of 1.9.
  DrawBellows(pen.At({0.2F, 0, -1.4F}).Turned(-90));
  DrawAnvil(pen.At(kForgeAnvil));
  site.At(kForgeAnvil).Solid({0.55F, 0.8F, 0.3F});
  DrawToolBoard(pen.At({1.7F, 0.2F, 0.32F - half.z}));
  DrawGrindstone(pen.At({2.3F, 0, -0.9F}).Turned(30));
  site.At({2.3F, 0, -0.9F}).Solid({0.7F, 1, 0.7F});
  // The turn belongs to the site, not just to the pen, so the trough and its solid box both lie
  // along Z.
  const Site quench = site.At({-2.5F, 0, 0.7F}, 90);
  DrawTrough(quench.Draw(), 1.4F, kStone, kSea);
  quench.Solid({1.5F, 0.55F, 0.7F});
}

void Barn(const Site& site) {
  // Half the doorway, measured from the middle: the front walls begin 2 to either side and leave 4
  // open.
  constexpr float kDoor = 2;
  const float x = kBarnSize.x / 2;
  const float z = kBarnSize.z / 2;
  const float height = kBarnSize.y;
  for (const float side : {-1.F, 1.F}) {
    BoardWall(site, {0, 0, -z}, {side * x, 0, -z}, height, kBarnWood);
    BoardWall(site, {side * x, 0, -z}, {side * x, 0, z}, height, kBarnWood);
    BoardWall(site, {side * kDoor, 0, z}, {side * x, 0, z}, height, kBarnWood);
  }
  const Pen pen = site.Draw(kTimber);
  FrontGable(site, kBarnSize, 2.9F, kBarnWood.Shaded(0.9F));
  // Heights on this pen count from the eaves, which is why the door leaves further down subtract
  // the full height to get back to the floor.
  const Pen loft = pen.At({0, height, z + 0.03F});
  loft.At({0, -0.15F, 0}).Box({kDoor * 2, 0.3F, 0.26F});
  Upright(loft.At({0, 0.35F, 0}).Colored(kUmber), {1.6F, 1.4F});
  DrawHayBale(loft.At({0, 0.35F, 0}));
  loft.At({0, 2.1F, 0.4F}).Box({0.18F, 0.18F, 1.3F});
  loft.Mirror([&](const Pen& side) {
    side.At({0.9F, 0, 0}).Block({0.16F, 2.35F, 0.1F});
    side.Beam({0.9F, 1.9F, 0}, {3, 0, 0}, {0.1F, 0.14F});
    DoorLeaf(side.At({kDoor, 0.05F - height, 0.2F}).Turned(-4), {1.9F, height - 0.4F}, kPlanking);
  });
  Level(site.DrawGround(kStraw.Shaded(0.85F)).At({0, 0.03F, 0}), Footprint(kBarnSize));
  const Site manger = site.At({0, 0, 0.7F - z});
  DrawTrough(manger.Draw(), 4, kPlanking, kStraw);
  manger.Solid({4, 0.55F, 0.7F});
  for (const float side : {-1.F, 1.F}) {
    const Site stack = site.At({side * (x - 1.3F), 0, 0.6F - z});
    // Two bales side by side, with a third across the joint on top.
    for (const Vec3 at : {Vec3{-0.56F, 0, 0}, Vec3{0.56F, 0, 0}, Vec3{0, kBaleSize.y, 0}})
      DrawHayBale(stack.Draw().At(at));
    stack.Solid({2.2F, 1.1F, 0.7F});
  }
  // A lamp by the wall, or the barn is black at night.
  const Site lamp = site.At({x - 0.4F, 0, 0.4F});
  DrawLampStand(lamp.Draw());
  lamp.Solid({0.3F, 1.5F, 0.3F});
  // The light hangs above the stand and 0.3 further into the barn, away from the wall.
  SteadyLight(lamp.At({-0.3F, 2.1F, 0}), 8, 1.2F);
}

void Woodshed(const Site& site) {
  Shelter(site, kWoodshedSize);
  const float x = kWoodshedSize.x / 2 - 0.2F;
  const float z = kWoodshedSize.z / 2 - 0.1F;
  BoardWall(site, {-x, 0, -z}, {x, 0, -z}, kWoodshedSize.y + 0.4F, kPlanking);
  for (const float side : {-x, x}) BoardWall(site, {side, 0, -z}, {side, 0, z - 0.3F}, 1.6F, kPlanking);
  DrawLogPile(site.Draw().At({-0.7F, 0, -0.3F}), 2.7F, 5);
  DrawPlankStack(site.Draw().At({1.5F, 0, -0.1F}).Turned(90), 2);
  // One box covers logs and planks together, from side wall to side wall, so the gap between the
  // two piles is closed as well.
  site.At({0, 0, -0.3F}).Solid({x * 2, 1.4F, 1.4F});
}

}  // namespace lanista::art
