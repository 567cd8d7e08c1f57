/*
 * Draws the farm's structures, tools and rocks by placing boards, beams and turned profiles on a
 * pen. Symmetry does much of the work: a part is described once, then mirrored across X or
 * repeated around the vertical axis. Walls and crags take random variation from the caller, while
 * log piles and ore vary by index and come out the same each time. The windmill's body and its
 * sails are separate drawings that meet at the shared hub position, so the sails can turn without
 * the tower.
 */
#include "art/buildings/carpentry.h"
#include "art/farm/farmland.h"
#include "art/kit/faces.h"
#include "art/kit/palette.h"
#include "art/town/fittings.h"
#include "art/town/masonry.h"
#include "art/town/props.h"

namespace lanista::art {
namespace {

constexpr Color kRock = Rgb(0x968A7A);
constexpr Color kOre = Rgb(0x9A5236);

}  // namespace

void DrawHenHouse(const Pen& pen) {
  // Quarter turns carry this one corner post to the other three corners. The posts reach 0.6 and
  // the walls begin at 0.55, so they overlap and leave no gap.
  pen.Colored(kTimber).Around(4, [](const Pen& side, int) {
    side.At({0.5F, 0, 0.5F}).Block({0.1F, 0.6F, 0.1F});
  });
  pen.Around(4, [](const Pen& side, int) {
    DrawBoards(side.At({0, 0.55F, 0.58F}), {1.2F, 0.8F}, kPlanking);
  });
  pen.Colored(kStraw).At({0, 1.33F, 0}).Taper({1.7F, 1.7F}, {0.1F, 0.6F}, 0.65F);
  pen.Colored(kUmber).At({0, 0.6F, 0.62F}).Block({0.36F, 0.48F, 0.03F});
  pen.Colored(kFreshWood).Beam({0, 0.58F, 0.62F}, {0, 0, 1.4F}, {0.34F, 0.04F});
}

void DrawBeehive(const Pen& pen) {
  pen.Colored(kTimber).Cylinder(0.3F, 0.4F, 6);
  pen.Colored(kStraw).Lathe(
      {{0.34F, 0.4F}, {0.36F, 0.55F}, {0.3F, 0.57F}, {0.3F, 0.75F}, {0.22F, 0.78F}, {0.08F, 0.98F}}, 7);
  pen.Colored(kUmber).At({0, 0.42F, 0.33F}).Block({0.1F, 0.08F, 0.06F});
}

void DrawLaundry(const Pen& pen, float length) {
  constexpr Color kCloths[] = {kLinen, kSea, kLinen, kWallRed, kStraw};
  pen.Colored(kTimber).Mirror([&](const Pen& side) {
    side.At({length / 2, 0, 0}).Cone(0.06F, 0.04F, 2.2F, 5);
  });
  pen.Colored(kSand).Rod({-length / 2, 2.05F, 0}, {length / 2, 2.05F, 0}, 0.012F, 0.012F, 3);
  // Cloths hang one unit apart, beginning one unit from the left pole: a length of 5 gives four,
  // at -1.5, -0.5, 0.5 and 1.5. The colors repeat after five.
  for (size_t i = 0; i < size_t(length) - 1; ++i) {
    const float hem = i % 2 ? 1.3F : 1.05F;
    pen.At({float(i) + 1 - length / 2, 0, 0})
        .Colored(kCloths[i % std::size(kCloths)])
        .Sheet({{-0.38F, 2.05F, 0}, {0.38F, 2.05F, 0}, {0.42F, hem, 0.16F}, {-0.36F, hem, 0.16F}});
  }
}

void DrawLogPile(const Pen& pen, float width, int rows) {
  constexpr float kRadius = 0.16F;
  // The number of whole logs in the bottom row; a width of 2 holds 6. Each higher row has one
  // fewer, so rows should not exceed this number, or the far shape's top width could drop below
  // zero.
  const int across = int(width / (kRadius * 2));
  // From afar one sloping solid stands in for the logs, which are not drawn at that distance.
  pen.Only(Detail::kFarOnly)
      .Colored(kPlanking)
      .Taper({width, 0.9F}, {width - kRadius * 2 * float(rows), 0.9F}, 0.28F * float(rows));
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i < across - row; ++i) {
      // Runs from 0 to 3 by position, without an Rng. It shifts a log along Z by up to 0.09 and
      // darkens its cut end to match.
      const float wobble = float((i * 5 + row * 3) % 4);
      // Adding the row to the offset moves each layer half a log sideways, into the hollows below:
      // with 6 across, row 0 starts at -0.8 and row 1 at -0.64. Nesting is also why layers rise by
      // 0.27 and not by the full 0.32.
      const Pen log = pen.Only(Detail::kUpToMiddle)
                          .At({kRadius * float(2 * i + row + 1 - across), kRadius + 0.27F * float(row),
                               0.03F * wobble - 0.5F})
                          .Rotated(90, 0, 0);
      log.Colored(kTimber).Cylinder(kRadius, 0.9F, 6);
      log.Colored(kFreshWood.Shaded(1 - 0.06F * wobble)).At({0, 0.9F, 0}).Cone(kRadius * 0.84F, 0, 0.012F, 6);
    }
  }
}

void DrawChoppingBlock(const Pen& pen) {
  pen.Colored(kTimber).Grain(0.1F).Lathe({{0.46F, 0}, {0.35F, 0.14F}, {0.33F, kChoppingBlockHeight - 0.01F}},
                                         9);
  // Rises 0.01 above the bark and is 0.04 narrower, leaving a rim of bark around the cut top.
  pen.Colored(kFreshWood).Cylinder(0.29F, kChoppingBlockHeight, 9);
  pen.Only(Detail::kNearOnly).Colored(kFreshWood).Around(7, [](const Pen& side, int i) {
    side.At({0, 0, 0.55F + 0.1F * float(i % 3)}).Turned(50 * float(i)).Block({0.16F, 0.025F, 0.05F});
  });
}

void DrawFieldWall(const Pen& pen, Vec3 size, Rng& random) {
  constexpr Color kFieldStone = Rgb(0xCDBB9A);
  constexpr int kCourses = 3;
  const auto alongCourse = [&](const std::function<void(const Pen&, float width)>& lay) {
    for (float x = 0; x < size.x - 0.01F;) {
      // A last stretch under 1.3 becomes a single stone. Since a random stone is at most 1.1 wide,
      // at least 0.2 is left after it, so no sliver has to be filled. The 0.01 in the loop's
      // condition absorbs rounding.
      const float width = size.x - x < 1.3F ? size.x - x : random.Range(0.5F, 1.1F);
      lay(pen.At({x + (width - size.x) / 2, 0, 0}).Colored(kFieldStone.Shaded(random.Range(0.84F, 1.08F))),
          width);
      x += width;
    }
  };
  pen.Only(Detail::kFarOnly).Colored(kFieldStone.Shaded(0.92F)).Block(size);
  // The dark core shows through the 0.04 gaps between the face stones and reads as joints.
  pen.Only(Detail::kUpToMiddle).Colored(kFieldStone.Shaded(0.66F)).Block(size);
  const float height = size.y / kCourses;
  for (int course = 0; course < kCourses; ++course) {
    alongCourse([&](const Pen& stone, float width) {
      // Turning about the stone's own center gives both faces of the wall the same joints. Each
      // course draws new widths, so joints seldom line up from one course to the next.
      stone.Only(Detail::kUpToMiddle).Around(2, [&](const Pen& side, int) {
        Upright(side.At({0, height * float(course), size.z / 2 + 0.015F}), Vec2{width, height} - 0.04F);
      });
    });
  }
  alongCourse([&](const Pen& stone, float width) {
    stone.Only(Detail::kNearOnly)
        .At({0, size.y, 0})
        .Taper({width, size.z + 0.12F}, {width - 0.15F, size.z - 0.15F}, random.Range(0.1F, 0.22F));
  });
}

void DrawCrag(const Pen& pen, Vec3 radii, Rng& random) {
  constexpr int kSides = 7;
  std::vector<std::vector<Vec3>> rings;
  // Levels are reach and height as fractions of the radii, from the bottom up. The lowest is at
  // -0.1 and varies by 0.07, so it stays below the ground.
  for (const Vec2 level : {Vec2{1, -0.1F}, Vec2{0.95F, 0.35F}, Vec2{0.7F, 0.75F}, Vec2{0.3F, 1}}) {
    std::vector<Vec3>& ring = rings.emplace_back();
    for (int i = 0; i < kSides; ++i) {
      const float reach = level.x * random.Range(0.82F, 1.1F);
      // The radii are applied after the turn, which stretches the ring into an oval along the
      // pen's axes.
      ring.push_back(Yaw(360.F * float(i) / kSides) * Vec3{0, level.y + random.Range(-0.07F, 0.07F), reach} *
                     radii);
    }
  }
  pen.Colored(kRock.Shaded(random.Range(0.88F, 1.1F))).Grain(0.07F).Loft(rings);
}

void DrawOreRock(const Pen& pen, Rng& random) {
  DrawCrag(pen, {0.85F, 1.15F, 0.75F}, random);
  pen.Around(8, [&](const Pen& side, int i) {
    // Higher lumps sit closer in, 0.68 out at a height of 0.3 but 0.52 out at 0.74, to follow the
    // narrowing rock.
    side.Colored(i % 2 ? kOre : kSteel)
        .At({0, 0.3F + 0.22F * float(i % 3), 0.68F - 0.08F * float(i % 3)})
        .Rotated(30, 20, 40)
        .Box({0.2F, 0.16F, 0.22F});
  });
}

void DrawMineMouth(const Pen& pen) {
  // A plain dark block whose front is at Z 0, just behind the first frame, passes for the depth of
  // the tunnel.
  pen.Colored(Rgb(0x120D0B)).Grain(0).At({0, 0, -0.9F}).Block({2.2F, 2.4F, 1.8F});
  const Pen wood = pen.Colored(kTimber);
  for (const float z : {0.1F, 0.8F}) {
    wood.At({0, 2.4F, z}).Box({2.9F, 0.3F, 0.28F}, 0.03F);
    wood.Mirror([&](const Pen& side) {
      side.Beam({1.22F, 0, z}, {1.08F, 2.3F, z}, {0.24F, 0.24F});
      side.Beam({1.1F, 1.75F, z}, {0.6F, 2.3F, z}, {0.12F, 0.12F});
    });
  }
  DrawBoards(pen.At({0, 2.58F, -0.6F}).Rotated(90, 0, 0), {2.7F, 1.7F}, kPlanking);
}

void DrawOreBarrow(const Pen& pen) {
  pen.Colored(kPlanking).At({0, 0.35F, 0}).Taper({0.5F, 0.7F}, {0.75F, 1}, 0.35F);
  Wheel(pen.At({0, 0.27F, 0.7F}), 0.27F);
  pen.Colored(kTimber).Mirror([](const Pen& side) {
    side.Beam({0.1F, 0.27F, 0.7F}, {0.32F, 0.55F, -1.05F}, {0.05F, 0.05F});
    side.At({0.25F, 0, -0.4F}).Block({0.05F, 0.45F, 0.05F});
  });
  pen.Around(4, [](const Pen& side, int i) {
    side.Colored(i % 2 ? kOre : kIron).At({0.04F, 0.72F, 0.17F}).Ball({0.18F, 0.15F, 0.2F}, 5);
  });
}

void DrawWindmill(const Pen& pen) {
  // Twelve sides span 30 degrees each, so this is half a side. A quarter turn is three whole
  // sides, which is why the four windows can share one distance from the axis.
  const Pen tower = pen.Turned(15);
  tower.Colored(kTravertine.Shaded(0.78F)).Lathe({{kWindmillRadius + 0.1F, 0}, {kWindmillRadius, 0.5F}}, 12);
  tower.Colored(kWallRed).Lathe({{2.34F, 0.5F}, {2.27F, 1.4F}}, 12);
  tower.Colored(kLinen).Lathe({{2.25F, 1.4F}, {1.78F, 7}}, 12);
  tower.Colored(kTimber).Lathe({{2.12F, 3.7F}, {2.1F, 3.9F}}, 12);
  tower.Colored(kTimber).Lathe({{1.8F, 6.7F}, {2, 7}, {2, 7.5F}}, 12);
  tower.Colored(kRoofTile).Grain(0.08F).Lathe(
      {{2.35F, 7.4F}, {1.5F, 8.4F}, {1.58F, 8.4F}, {0.7F, 9.3F}, {0.78F, 9.3F}, {0, 10.1F}}, 12);
  pen.Colored(kTimber).Rod({0, kWindmillHub.y, 1.5F}, kWindmillHub, 0.24F, 0.2F);
  pen.Colored(kTravertine).At({0, 0, 2.25F}).Arch({1.7F, 2.5F, 0.5F}, 1.15F, 2.2F);
  ArchRing(pen.Colored(kTravertine.Shaded(0.88F)).At({0, 0, 2.5F}), {1.15F, 2.2F}, 0.22F);
  DoorLeaf(pen.At({-0.6F, 0, 2.42F}), {1.2F, 2.2F}, kSea);
  for (const float yaw : {0.F, 90.F, 180.F, 270.F}) {
    // The wall leans in by 0.47 over a rise of 5.6, close to 5 degrees, and the window tilts to
    // lie along it.
    Window(pen.Turned(yaw).At({0, 4.7F, 1.93F}).Rotated(-5, 0, 0), {0.55F, 0.85F}, kSea);
  }
}

void DrawWindmillSails(const Pen& pen) {
  pen.Colored(kBronze).Ball({0.36F, 0.36F, 0.3F});
  for (float roll = 0; roll < 360; roll += 60) {
    const Pen arm = pen.Rotated(0, 0, roll).Colored(kTimber);
    // From a hub at 7.6, an arm of 4.9 comes down to 2.7, just over the porch, which is 2.5 high.
    // Lengthen one only with the other in mind.
    arm.Beam({0, 0, 0}, {0, 4.9F, 0}, {0.12F, 0.12F});
    arm.Colored(kLinen).Sheet(
        {{0.05F, 1.1F, 0}, {0.05F, 4.1F, 0}, {1.25F, 4.1F, -0.2F}, {0.65F, 1.1F, -0.1F}});
    arm.Colored(kWallRed).Sheet(
        {{0.05F, 4.1F, 0}, {0.05F, 4.7F, 0}, {1.37F, 4.7F, -0.22F}, {1.25F, 4.1F, -0.2F}});
    // Five bars, from 1.1 to 4.7. Their reach grows by 0.2 per unit, as the cloth's width does, so
    // each ends 0.07 past its edge.
    for (float y = 1.1F; y < 4.8F; y += 0.9F) {
      arm.Only(Detail::kUpToMiddle)
          .Rod({-0.15F, y, 0.06F}, {0.5F + y * 0.2F, y, -0.04F - y * 0.03F}, 0.035F, 0.035F, 3);
    }
  }
}

}  // namespace lanista::art
