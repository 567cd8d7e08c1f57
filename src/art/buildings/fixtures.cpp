/*
 * Draws the fittings that furnish yards, markets and workshops, putting each together from
 * primitives at fixed measurements around the pen. Most symmetrical pieces are described once and
 * repeated, by mirroring across X or by half a turn about the upright axis. Small parts are
 * limited to nearer distances, while the main masses stay at any range. Many heights are sums of
 * the parts beneath, so changing one block usually means moving whatever rests on it. The cage and
 * the cart borrow their boards and bars from the carpentry, and the cart also displays the crest.
 */
#include "art/buildings/fixtures.h"

#include "art/buildings/carpentry.h"
#include "art/kit/palette.h"
#include "art/town/masonry.h"
#include "art/town/props.h"

namespace lanista::art {
namespace {

constexpr Color kSoot = Rgb(0x38302C);
constexpr Color kEmber = Rgb(0xFF7A26);

}  // namespace

void DrawWell(const Pen& pen) {
  pen.Colored(kTravertine.Shaded(0.8F)).Cylinder(1.1F, 0.06F, 10);
  // The water is wider than the clear opening of 0.58 between the stones, so its rim is hidden
  // inside them and no gap shows.
  pen.Colored(kSea.Shaded(0.75F)).Cylinder(0.65F, 0.5F, 10);
  pen.Only(Detail::kFarOnly).Colored(kTravertine).Cylinder(kWellRadius, 0.85F);
  for (int course = 0; course < 3; ++course) {
    // Ten stones to a ring are 36 degrees apart, so turning each course by 18 more sets its joints
    // over the middle of the stones below.
    const Pen ring =
        pen.Only(Detail::kUpToMiddle).At({0, 0.3F * float(course), 0}).Turned(18 * float(course));
    ring.Around(10, [&](const Pen& side, int i) {
      const bool coping = course == 2;
      side.At({0, 0, 0.7F})
          .Colored(coping ? kMarble : kTravertine.Shaded(0.78F + 0.07F * float((i + course) % 3)))
          .Block(coping ? Vec3{0.57F, 0.22F, 0.34F} : Vec3{0.53F, 0.3F, 0.24F});
    });
  }
  const Pen wood = pen.Colored(kTimber);
  wood.Mirror([](const Pen& side) {
    side.At({0.75F, 0.8F, 0}).Block({0.13F, 1.75F, 0.13F});
    for (const float z : {-0.6F, 0.6F}) side.Beam({0.75F, 1.85F, 0}, {0.75F, 2.3F, z}, {0.07F, 0.07F});
  });
  for (const float yaw : {0.F, 180.F}) {
    // With a half depth of 0.51 at 28 degrees, each slope runs from about 2.69 high at the ridge
    // to 2.21 at the eaves. The upper edge passes the middle by 0.02, so the two halves close
    // without a slit.
    const Pen slope = pen.Turned(yaw).At({0, 2.45F, 0.43F}).Rotated(28, 0, 0);
    slope.Colored(kRoofTile).Box({2, 0.06F, 1.02F});
    for (int rib = -3; rib <= 3; ++rib) {
      slope.Only(Detail::kUpToMiddle)
          .At({0.32F * float(rib), 0.03F, 0})
          .Colored(kRoofTile.Shaded(1.12F))
          .Rod({0, 0, -0.52F}, {0, 0, 0.54F}, 0.05F, 0.06F, 4);
    }
  }
  wood.Rod({-0.95F, 1.55F, 0}, {0.95F, 1.55F, 0}, 0.06F, 0.06F);
  wood.Beam({0.93F, 1.6F, 0}, {0.93F, 1.28F, 0.1F}, {0.05F, 0.05F});
  wood.Rod({0.93F, 1.3F, 0.1F}, {1.15F, 1.3F, 0.1F}, 0.025F, 0.025F, 4);
  pen.Colored(kSand).Rod({-0.22F, 1.55F, 0}, {0.22F, 1.55F, 0}, 0.11F, 0.11F);
  // The rope leaves the side of the drum, whose radius is 0.11, and ends at the water's surface,
  // 0.5 up.
  pen.Colored(kSand).Rod({0, 1.55F, 0.1F}, {0, 0.5F, 0.1F}, 0.018F, 0.018F, 4);
}

void DrawCage(const Pen& pen) {
  const Vec3 half = kCageSize / 2.F;
  const Pen wood = pen.Colored(kTimber);
  pen.Colored(kStraw).Block({kCageSize.x, 0.025F, kCageSize.z});
  wood.Mirror([&](const Pen& side) {
    for (const float z : {-half.z, half.z}) side.At({half.x, 0, z}).Block({0.14F, kCageSize.y, 0.14F});
    DrawBars(side.At({half.x, 0, 0}).Turned(90), {kCageSize.z, kCageSize.y});
    // The post is 0.08 wide, so its centre lies 0.04 outside the doorway and its inner face falls
    // exactly on the edge: from 0.75 to 0.83 for a door of 1.5.
    const float jamb = kCageDoorWidth / 2 + 0.04F;
    side.At({jamb, 0, half.z}).Block({0.08F, kCageSize.y, 0.1F});
    DrawBars(side.At({(jamb + half.x) / 2, 0, half.z}), {half.x - jamb, kCageSize.y});
  });
  DrawBoards(pen.At({0, 0, -half.z}), {kCageSize.x, kCageSize.y}, kParchment.Shaded(0.92F));
  wood.At({0, kCageSize.y - 0.1F, half.z}).Box({kCageSize.x + 0.2F, 0.2F, 0.17F});
  // Slats for a roof, so that the sun reaches whoever is on show.
  for (int slat = -2; slat <= 2; ++slat) {
    pen.Colored(kPlanking)
        .At({0.64F * float(slat), kCageSize.y, 0})
        .Block({0.14F, 0.08F, kCageSize.z + 0.1F});
  }
  const Pen litter = pen.Only(Detail::kNearOnly);
  litter.Colored(kStraw).At({-0.7F, 0, -0.7F}).Cone(0.5F, 0.2F, 0.18F, 7);
  litter.Colored(kRoofTile).At({0.9F, 0.02F, -0.6F}).Cone(0.09F, 0.16F, 0.09F, 6);
}

void DrawMarketCart(const Pen& pen) {
  const Pen wood = pen.Colored(kTimber);
  wood.At({0, 0.68F, 0}).Block({2.3F, 0.12F, 1.25F});
  wood.Rod({-0.35F, 0.58F, -0.8F}, {-0.35F, 0.58F, 0.8F}, 0.05F, 0.05F);
  for (const float z : {-0.62F, 0.62F}) {
    DrawBoards(pen.At({0, 0.8F, z}), {2.3F, z > 0 ? 0.2F : 0.5F}, kSea);
    // The hub is as high as the wheel's radius, so the rim touches the ground. The wheels share
    // one axle, and the two legs at x = 1 hold the bed level.
    Wheel(pen.At({-0.35F, 0.58F, z * 1.2F}).Turned(90), 0.58F);
    wood.Beam({1, 0.72F, z * 0.8F}, {1.75F, 0.82F, z * 0.7F}, {0.07F, 0.07F});
    wood.At({1, 0, z * 0.8F}).Block({0.08F, 0.7F, 0.08F});
    wood.Mirror([&](const Pen& side) {
      // The front posts are shorter to follow the awning, which falls from 2.6 at the back to 2.26
      // at the front. Starting at 0.7, the posts end at 2.3 and 2.55, just under the cloth.
      side.At({1.12F, 0.7F, z}).Block({0.07F, z > 0 ? 1.6F : 1.85F, 0.07F});
    });
  }
  pen.Mirror([](const Pen& side) { DrawBoards(side.At({1.13F, 0.8F, 0}).Turned(90), {1.24F, 0.3F}, kSea); });
  for (int stripe = 0; stripe < 7; ++stripe) {
    const Pen cloth = pen.At({0.38F * float(stripe - 3), 0, 0}).Colored(stripe % 2 ? kLinen : kWallRed);
    cloth.Sheet({{-0.19F, 2.6F, -0.8F}, {-0.19F, 2.26F, 1}, {0.19F, 2.26F, 1}, {0.19F, 2.6F, -0.8F}});
    cloth.Sheet(
        {{-0.19F, 2.26F, 1}, {-0.19F, 2.12F, 1}, {0, 2.02F, 1}, {0.19F, 2.12F, 1}, {0.19F, 2.26F, 1}});
  }
  const Pen wares = pen.Only(Detail::kUpToMiddle).At({0, 0.8F, 0});
  DrawCrest(wares.At({0.05F, 0.55F, -0.45F}).Rotated(-14, 0, 0).Scaled(0.9F));
  wares.Colored(kPlanking).At({-0.75F, 0, -0.15F}).Turned(10).Block({0.5F, 0.45F, 0.5F}, 0.03F);
  wares.Colored(kBronze)
      .At({-0.75F, 0.45F, -0.15F})
      .Lathe({{0.22F, 0}, {0.15F, 0.05F}, {0.13F, 0.18F}, {0.03F, 0.26F}});
  wares.Colored(kRoofTile)
      .At({0.8F, 0, -0.2F})
      .Lathe({{0.1F, 0}, {0.22F, 0.35F}, {0.08F, 0.6F}, {0.12F, 0.7F}});
  wares.Colored(kPurple).Rod({-0.3F, 0.16F, 0.3F}, {0.6F, 0.16F, 0.38F}, 0.15F, 0.15F);
}

void DrawFurnace(const Pen& pen, float chimneyHeight) {
  const Pen brick = pen.Colored(kBrick).Grain(0.07F);
  brick.Block({kFurnaceSize.x, 0.75F, kFurnaceSize.z}, 0.03F);
  pen.Colored(kTravertine.Shaded(0.7F)).At({0, 0.75F, 0}).Block({2, 0.1F, 1.4F}, 0.02F);
  brick.At({0, 0.85F, -0.05F}).Arch({1.7F, 1, 1}, 1.15F, 0.82F);
  // Closes the back of the arch, which would otherwise be open right through.
  pen.Colored(kSoot).At({0, 0.85F, -0.58F}).Block({1.6F, 1, 0.1F});
  brick.At({0, 1.85F, -0.08F}).Taper({1.8F, 1.15F}, {0.75F, 0.7F}, 0.7F);
  // The chimney's height counts from the floor, so it must be more than 2.5. The stack starts 0.05
  // below the top of the hood, which ends at 2.55, to leave no seam.
  brick.At({0, 2.5F, -0.08F}).Block({0.7F, chimneyHeight - 2.5F, 0.65F});
  pen.Colored(kSoot).At({0, chimneyHeight, -0.08F}).Block({0.86F, 0.16F, 0.8F}, 0.03F);
  Rng random;
  Ashlar(pen.Colored(kPlaster.Shaded(0.8F)).At({0, 0.1F, kFurnaceSize.z / 2}).Scaled({0.5F, 0.5F, 1}), random,
         {3.6F, 1.3F}, 5);
  ArchRing(pen.Colored(kStone).At({0, 0.85F, 0.44F}), {1.15F, 0.82F}, 0.17F);
  const Pen coals = pen.At({0, 0.85F, 0.05F});
  coals.Colored(kEmber).Glowing().Cone(0.52F, 0.25F, 0.12F);
  coals.Only(Detail::kUpToMiddle).Around(5, [](const Pen& side, int i) {
    side.Colored(kSoot).At({0, 0.07F, 0.4F}).Ball({0.12F, 0.08F, 0.1F}, 4);
    side.Colored(Rgb(0xFFC24A))
        .Glowing()
        .At({0, 0.1F, 0.18F})
        .Cone(0.12F, 0, 0.25F + 0.08F * float(i % 3), 4);
  });
}

void DrawBellows(const Pen& pen) {
  pen.Colored(kTimber).Block({0.5F, 0.6F, 0.3F});
  // The bag is modelled upright and then laid down: its own Y points to -Z and its own Z points
  // up. The nozzle, at negative Y, therefore sticks out in front to 0.75, and the lever rises
  // behind.
  const Pen bag = pen.At({0, 0.8F, 0.45F}).Rotated(-90, 0, 0);
  bag.Colored(kLeather).Taper({0.14F, 0.08F}, {0.6F, 0.42F}, 0.85F);
  bag.Colored(kPlanking).Beam({0, 0, 0.06F}, {0, 1.25F, 0.34F}, {0.12F, 0.05F});
  bag.Colored(kIron).Rod({0, 0, 0}, {0, -0.3F, 0}, 0.05F, 0.03F);
}

void DrawAnvil(const Pen& pen) {
  pen.Colored(kTimber).Cone(0.34F, 0.29F, 0.45F);
  pen.Colored(kIron)
      .At({0, 0.45F, 0})
      .Extrude({{-0.2F, 0},
                {0.2F, 0},
                {0.08F, 0.12F},
                {0.14F, 0.22F},
                {0.46F, 0.33F},
                {0.2F, 0.35F},
                {-0.32F, 0.35F},
                {-0.32F, 0.26F},
                {-0.12F, 0.2F},
                {-0.08F, 0.12F}},
               0.19F);
}

void DrawGrindstone(const Pen& pen) {
  pen.Colored(kTravertine.Shaded(0.7F)).Rod({-0.07F, 0.7F, 0}, {0.07F, 0.7F, 0}, 0.38F, 0.38F, 10);
  pen.Colored(kIron).Rod({-0.32F, 0.7F, 0}, {0.32F, 0.7F, 0}, 0.025F, 0.025F, 4);
  pen.Colored(kTimber).Mirror([](const Pen& side) {
    // Each pair of legs meets at 0.76, just above the axle at 0.7, so the axle appears to rest in
    // the crook.
    for (const float z : {-0.4F, 0.4F}) side.Beam({0.22F, 0, z}, {0.15F, 0.76F, 0}, {0.07F, 0.07F});
  });
}

void DrawToolBoard(const Pen& pen) {
  pen.Colored(kTimber).At({0, 1.75F, 0}).Box({1.6F, 0.14F, 0.06F});
  for (int i = 0; i < 5; ++i) {
    const Pen tool = pen.Only(Detail::kUpToMiddle).At({0.3F * float(i - 2), 1.75F, 0.06F});
    // Odd places hold hammers and even ones blades, so three blades and two hammers alternate.
    if (i % 2) {
      tool.Colored(kPlanking).At({0, -0.22F, 0}).Box({0.04F, 0.5F, 0.03F});
      tool.Colored(kIron).Box({0.2F, 0.09F, 0.08F});
    } else {
      tool.Colored(kSteel).Extrude(
          {{-0.035F, -0.1F}, {-0.04F, -0.62F}, {0, -0.75F}, {0.04F, -0.62F}, {0.035F, -0.1F}}, 0.015F);
      tool.Colored(kBronze).At({0, -0.1F, 0}).Taper({0.13F, 0.04F}, {0.03F, 0.03F}, 0.14F);
    }
  }
}

void DrawTrough(const Pen& pen, float length, Color sides, Color filling) {
  pen.Colored(filling).Block({length - 0.1F, 0.42F, 0.5F});
  for (const float yaw : {0.F, 180.F}) {
    // One long side and one end are enough, since half a turn supplies the opposite pair. The
    // sides lean outward by 7 degrees and the ends widen upward to match.
    const Pen half = pen.Turned(yaw).Colored(sides);
    half.At({0, 0, 0.26F}).Rotated(7, 0, 0).Block({length, 0.52F, 0.08F});
    half.At({length / 2, 0, 0}).Taper({0.1F, 0.66F}, {0.1F, 0.78F}, 0.56F);
  }
}

void DrawLatrineSeat(const Pen& pen, float width) {
  pen.Colored(kTravertine.Shaded(0.85F)).Block({width, 0.39F, 0.58F});
  pen.Colored(kMarble).At({0, 0.39F, 0}).Block({width, 0.06F, 0.66F}, 0.015F);
  // The opening is not cut out: a dark disc ends at 0.455, 0.005 above the marble, and reads as a
  // hole.
  pen.Colored(kUmber).Cylinder(0.17F, 0.455F);
  pen.Colored(kRoofTile).At({width * 0.36F, 0.45F, 0}).Cone(0.08F, 0.12F, 0.2F, 6);
  pen.Colored(kTimber).Rod({width * 0.36F, 0.6F, 0}, {width * 0.4F, 0.95F, -0.1F}, 0.012F, 0.012F, 3);
  pen.Colored(kStraw).At({width * 0.4F, 0.97F, -0.1F}).Ball(Vec3(0.06F), 5);
}

void DrawBunting(const Pen& pen, Vec3 from, Vec3 to, float sag) {
  constexpr Color kFlags[] = {kWallRed, kLinen, kWallRed, kGold};
  constexpr Vec3 kCord{0, 0.025F, 0};
  // A line of 3.1 carries five flags. One shorter than 0.6 carries none, cord included, and the
  // division by the count in the lambda is never reached.
  const int flags = int(Distance(from, to) / 0.6F);
  const auto point = [&](float along) {
    const float t = along / float(flags);
    // The term 4t(1 - t) is 0 at both ends and 1 in the middle, so the line drops by exactly the
    // sag there: with a sag of 0.4, a quarter of the way along it hangs 0.3 low.
    return Lerp(from, to, t) - kUp * sag * 4.F * t * (1 - t);
  };
  const Pen cloth = pen.Only(Detail::kUpToMiddle).Glowing(0.15F);
  for (int i = 0; i < flags; ++i) {
    const float at = float(i);
    cloth.Colored(kTimber).Sheet({point(at), point(at + 1), point(at + 1) + kCord, point(at) + kCord});
    cloth.Colored(kFlags[i % 4])
        .Sheet({point(at + 0.22F), point(at + 0.78F), point(at + 0.5F) - kUp * 0.36F});
  }
}

void DrawCrest(const Pen& pen) {
  pen.Mirror([](const Pen& side) {
    const Pen sword = side.Rotated(0, 0, 42);
    sword.Colored(kSteel).Extrude(
        {{-0.045F, -0.45F}, {0.045F, -0.45F}, {0.055F, 0.55F}, {0, 0.72F}, {-0.055F, 0.55F}}, 0.03F);
    sword.Colored(kGold).At({0, -0.46F, 0}).Box({0.22F, 0.05F, 0.06F});
    sword.Colored(kTimber).At({0, -0.56F, 0}).Box({0.05F, 0.18F, 0.05F});
    sword.Colored(kGold).At({0, -0.67F, 0}).Ball(Vec3(0.05F), 4);
  });
  // The tilt points the shield's axis at the viewer, so heights below are distances forward. Each
  // layer starts at or inside the one before, and the gold disc stays visible as a rim because the
  // red begins 0.05 further in.
  const Pen shield = pen.Rotated(90, 0, 0);
  shield.Colored(kGold).Cylinder(0.36F, 0.05F, 12);
  shield.Colored(kWallRed).Lathe({{0.31F, 0.05F}, {0.1F, 0.1F}}, 12);
  shield.Colored(kGold).Lathe({{0.11F, 0.09F}, {0.05F, 0.16F}});
}

}  // namespace lanista::art
