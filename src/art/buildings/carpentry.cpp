/*
 * Builds timber props and half-built plots from simple solids, sheets and rods, all drawn through
 * a Pen that carries place, turn, scale, colour and the distances at which a shape shows. Nothing
 * is kept between calls: a function derives narrower pens from the one it is given and passes them
 * on. The larger scenes reuse the smaller pieces, so a change to DrawBoards also alters the
 * studded door, and one to DrawPlankStack alters the chalked plot, the building site and the
 * trestles.
 */
#include "art/buildings/carpentry.h"

#include "art/kit/faces.h"
#include "art/kit/palette.h"

namespace lanista::art {
namespace {

constexpr Color kDarkIron = Rgb(0x45484E);

// Draws on each edge of a rectangle, with +Z pointing outward and X along the edge.
void AlongEdges(const Pen& pen, Vec2 size,
                const std::function<void(const Pen&, float length, int edge)>& draw) {
  // Even edges run along the rectangle's X and sit half its Y from the middle; odd edges swap the
  // two. For a 6 by 4 rectangle, edge 0 is 6 long and 2 out, edge 1 is 4 long and 3 out.
  pen.Around(4, [&](const Pen& side, int edge) {
    draw(side.At({0, 0, size[1 - edge % 2] / 2}), size[edge % 2], edge);
  });
}

void DrawScaffold(const Pen& pen, float length, float height) {
  const Pen pole = pen.Colored(kTimber);
  // A length of 5 gives two bays of 2.5. The minimum of one keeps a short scaffold from dividing
  // by zero.
  const int bays = std::max(1, int(length / 2));
  const float bay = length / float(bays);
  const float deck = height * 0.6F;
  for (int i = 0; i <= bays; ++i) {
    const float x = bay * float(i) - length / 2;
    for (const float z : {0.F, -0.6F}) pole.At({x, 0, z}).Cylinder(0.045F, height + 0.4F + z / 2, 5);
    pole.Rod({x, deck - 0.06F, 0.1F}, {x, deck - 0.06F, -0.7F}, 0.035F, 0.035F, 4);
    // Braces rise in even bays and fall in odd ones, so neighbours meet at the same joint. The
    // last pole has no bay after it.
    if (i < bays) pole.Rod({x, i % 2 ? deck : 0.2F, 0}, {x + bay, i % 2 ? 0.2F : deck, 0}, 0.03F, 0.03F, 4);
  }
  pole.Rod({-length / 2, deck + 0.85F, 0}, {length / 2, deck + 0.85F, 0}, 0.03F, 0.03F, 4);
  pen.Colored(kFreshWood).At({0, deck, -0.3F}).Box({length + 0.3F, 0.05F, 0.5F});
}

}  // namespace

void DrawBoards(const Pen& pen, Vec2 size, Color wood) {
  constexpr float kTones[] = {1, 0.86F, 1.07F, 0.93F, 1.02F, 0.82F, 0.97F};
  const int boards = std::max(2, int(size.x / 0.3F));
  const float width = size.x / float(boards);
  // The slab is dark because it shows through the 0.016 gaps between the boards. Far off the
  // boards are dropped, and a lighter slab stands in to keep the overall tone.
  pen.Colored(wood.Shaded(0.5F)).Only(Detail::kUpToMiddle).Block({size.x, size.y, 0.06F});
  pen.Colored(wood.Shaded(0.94F)).Only(Detail::kFarOnly).Block({size.x, size.y, 0.06F});
  for (int i = 0; i < boards; ++i) {
    const float left = width * float(i) - size.x / 2 + 0.008F;
    const float right = left + width - 0.016F;
    for (const float yaw : {0.F, 180.F}) {
      pen.Only(Detail::kUpToMiddle)
          .Turned(yaw)
          .Colored(wood.Shaded(kTones[size_t(i) % std::size(kTones)]))
          .Face({{left, 0, 0.038F}, {right, 0, 0.038F}, {right, size.y, 0.038F}, {left, size.y, 0.038F}});
    }
  }
}

void DrawStuddedDoor(const Pen& pen, Vec2 size) {
  const Pen middle = pen.At({size.x / 2, 0, 0});
  DrawBoards(middle.Scaled({1, 1, 2}), size, kTimber.Shaded(1.1F));
  for (const float share : {0.08F, 0.3F, 0.68F, 0.92F}) {
    const Pen band = middle.At({0, size.y * share, 0});
    band.Colored(kDarkIron).Box({size.x, 0.17F, 0.19F});
    for (float x = 0.16F - size.x / 2; x < size.x / 2; x += 0.3F) {
      band.Only(Detail::kNearOnly).Colored(kGold).At({x, 0, 0}).Ball({0.075F, 0.075F, 0.15F}, 4);
    }
  }
  for (const float yaw : {0.F, 180.F}) {
    // The shift to the free edge comes before the turn, so the second knocker lands behind the
    // first and not beyond the hinge.
    const Pen knocker =
        pen.Only(Detail::kUpToMiddle).At({size.x - 0.4F, size.y * 0.48F, 0}).Turned(yaw).Colored(kGold);
    knocker.At({0, 0, 0.07F}).Rotated(90, 0, 0).Lathe({{0.17F, 0}, {0.1F, 0.06F}, {0.04F, 0.12F}});
    knocker.At({0, -0.17F, 0.16F}).Rotated(90, 0, 0).Around(8, [](const Pen& side, int) {
      side.Beam({-0.075F, 0, 0.16F}, {0.075F, 0, 0.16F}, {0.035F, 0.035F});
    });
  }
}

void DrawBars(const Pen& pen, Vec2 size) {
  // Uprights stand between gaps and leave both ends to the surrounding frame: a width of 2.4 makes
  // nine gaps and eight bars. With one gap or none, just the three rails are drawn.
  const int gaps = int(size.x / 0.26F);
  const Pen iron = pen.Colored(kDarkIron);
  for (int i = 1; i < gaps; ++i) {
    const float x = size.x * (float(i) / float(gaps) - 0.5F);
    iron.Only(Detail::kNearOnly).At({x, 0, 0}).Cylinder(0.018F, size.y, 4);
    iron.Only(Detail::kFromMiddle).Sheet({{x - 0.03F, 0, -0.01F}, {x + 0.03F, 0, 0.01F}, {x, size.y, 0}});
  }
  for (const float y : {0.06F, size.y * 0.45F, size.y - 0.04F}) {
    iron.Only(Detail::kUpToMiddle).At({0, y, 0}).Box({size.x, 0.06F, 0.05F});
  }
}

void DrawLadder(const Pen& pen, float height) {
  const Pen wood = pen.Colored(kPlanking);
  wood.Mirror([&](const Pen& side) { side.At({0.22F, 0, 0}).Block({0.05F, height, 0.06F}); });
  for (float y = 0.3F; y < height - 0.1F; y += 0.34F) {
    wood.Only(Detail::kUpToMiddle).Rod({-0.22F, y, 0}, {0.22F, y, 0}, 0.022F, 0.022F, 4);
  }
}

void DrawStakedPlot(const Pen& pen, Vec2 size) {
  const Vec2 half = size / 2.F - 0.1F;
  pen.Colored(Rgb(0xAE8C5C))
      .Face({{-half.x, 0.02F, -half.y},
             {-half.x, 0.02F, half.y},
             {half.x, 0.02F, half.y},
             {half.x, 0.02F, -half.y}});
  // An edge sets a stake at its +X end only and the next edge supplies the other, so each corner
  // gets one.
  AlongEdges(pen, half * 2.F, [](const Pen& edge, float length, int) {
    const Pen stake = edge.At({length / 2, 0, 0}).Rotated(4, 0, -4);
    stake.Colored(kFreshWood).Cone(0.035F, 0.05F, 0.65F, 4);
    stake.Colored(kWallRed).Sheet({{0, 0.62F, 0}, {0, 0.48F, 0}, {0.24F, 0.46F, 0.08F}});
    edge.Only(Detail::kUpToMiddle)
        .Colored(kLinen)
        .Rod({-length / 2, 0.42F, 0}, {length / 2, 0.42F, 0}, 0.012F, 0.012F, 3);
  });
  const Pen sign = pen.Only(Detail::kUpToMiddle).At({half.x * 0.5F, 0, half.y - 0.15F}).Rotated(-5, 0, 3);
  sign.Colored(kTimber).Block({0.06F, 1.1F, 0.05F});
  sign.Colored(kFreshWood).At({0, 0.9F, 0.04F}).Box({0.55F, 0.38F, 0.03F});
  // Half a gable and one wall, mirrored, make a little house, with the 0.08 between the walls as
  // its doorway.
  sign.Colored(kWallRed).At({0, 0.78F, 0.062F}).Mirror([](const Pen& side) {
    side.Face({{0, 0.13F, 0}, {0.18F, 0.13F, 0}, {0, 0.26F, 0}});
    side.Face({{0.04F, 0, 0}, {0.12F, 0, 0}, {0.12F, 0.13F, 0}, {0.04F, 0.13F, 0}});
  });
  const Pen stones =
      pen.Only(Detail::kUpToMiddle).At({-half.x * 0.4F, 0, -half.y * 0.4F}).Colored(kTravertine);
  stones.Turned(12).Block({0.6F, 0.28F, 0.38F}, 0.03F);
  stones.At({0.35F, 0, 0.5F}).Turned(-30).Block({0.45F, 0.22F, 0.3F}, 0.03F);
}

void DrawChalkedPlot(const Pen& pen, Vec2 size) {
  AlongEdges(pen.At({0, 0.035F, 0}).Colored(kMarble), size, [](const Pen& edge, float length, int) {
    // An edge of 2 gets six dashes, 0.33 apart. Under 0.3 it gets none, and the division by the
    // count is never reached.
    const int dashes = int(length / 0.3F);
    for (int i = 0; i < dashes; ++i)
      Level(edge.At({length * ((float(i) + 0.5F) / float(dashes) - 0.5F), 0, 0}), {0.2F, 0.05F});
  });
  DrawPlankStack(pen.At({0, 0.02F, 0}).Turned(10).Scaled(0.4F), size.x * 1.5F);
}

void DrawConstructionSite(const Pen& pen, Vec3 size) {
  AlongEdges(pen, Vec2{size.x, size.z} - 0.4F, [&](const Pen& edge, float length, int index) {
    const Pen frame = edge.Colored(kFreshWood);
    frame.At({length / 2, 0, 0}).Block({0.16F, size.y, 0.16F});
    // Edge 0 is the +Z side, where the scaffold goes, so it gets a corner post and nothing more.
    if (index == 0) return;
    frame.At({0, size.y, 0}).Box({length + 0.4F, 0.14F, 0.14F});
    frame.Beam({length / 2, size.y - 0.7F, 0}, {length / 2 - 0.7F, size.y, 0}, {0.09F, 0.09F});
    for (int course = 0; course < 4; ++course) {
      // Each course loses 22% of the edge and stays flush with the +X end, which leaves the wall
      // stepped: over an edge of 5 they are 5, 3.9, 2.8 and 1.7 long.
      const float laid = length * (1 - 0.22F * float(course));
      edge.Colored(kTravertine.Shaded(course % 2 ? 0.92F : 0.82F))
          .At({(length - laid) / 2, 0.28F * float(course), 0})
          .Block({laid, 0.28F, 0.3F}, 0.025F);
    }
  });
  for (const float z : {0.2F - size.z / 2, -size.z / 8}) {
    pen.Colored(kFreshWood).Mirror([&](const Pen& side) {
      side.Beam({size.x / 2, size.y, z}, {0, size.y + size.x * 0.22F, z}, {0.1F, 0.12F});
    });
  }
  DrawScaffold(pen.At({0, 0, size.z / 2 - 0.05F}), size.x - 0.2F, size.y);
  DrawLadder(pen.At({size.x * 0.25F, 0, size.z / 2 + 0.3F}).Rotated(-9, 0, 0), size.y * 0.85F);
  DrawPlankStack(pen.Turned(8), size.x * 0.55F);
}

void DrawTrestles(const Pen& pen) {
  pen.Colored(kPlanking).Mirror([](const Pen& side) {
    side.At({0.42F, 0.6F, 0}).Box({0.08F, 0.08F, 0.6F});
    for (const float z : {-0.22F, 0.22F}) {
      for (const float x : {0.27F, 0.57F}) side.Beam({x, 0, z}, {0.42F, 0.6F, z}, {0.05F, 0.05F});
    }
  });
  pen.Colored(kFreshWood).At({0, 0.64F, 0}).Turned(5).Block({1.3F, 0.05F, 0.35F});
  pen.Colored(kSteel)
      .At({0.1F, 0.6F, 0.1F})
      .Turned(90)
      .Extrude({{-0.2F, 0}, {0.2F, 0.3F}, {0.1F, 0.4F}, {-0.23F, 0.05F}}, 0.01F);
  DrawPlankStack(pen.Scaled(0.45F), 2.4F);
}

void DrawPlankStack(const Pen& pen, float length) {
  // Shift and turn come from the index, so the stack looks untidy without needing a random source:
  // the turns are -4, 3, 1, -1 and -3 degrees. The planks narrow from 0.7 to 0.34 on the way up.
  for (int i = 0; i < 5; ++i) {
    pen.Colored(kFreshWood.Shaded(i % 2 ? 0.88F : 1))
        .At({0.06F * float(i % 3), 0.08F * float(i), 0})
        .Turned(float(i * 7 % 9 - 4))
        .Block({length, 0.08F, 0.7F - 0.09F * float(i)});
  }
}

}  // namespace lanista::art
