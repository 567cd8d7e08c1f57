/*
 * Builds the resource models in code, one drawing function to a model, out of coloured solids set
 * down by a Pen. Calls such as At, Rotated and Colored hand back a changed copy of the pen, so a
 * part's place and colour do not leak into the next one. Where a function needs more than the pen,
 * the table binds the extra values with a lambda or template arguments, which leaves each entry a
 * name and a drawing function. ResourceDesigns hands that table out.
 */
#include "art/items/design.h"
#include "art/items/items.h"

namespace lanista::art {
namespace {

constexpr Color kLeaf = Rgb(0x5C9340);

void Coins(const Pen& pen) {
  // The inner disc is narrower than the outer one but 0.002 thicker, so it shows as a raised face
  // inside a rim.
  const auto coin = [](const Pen& at) {
    at.Colored(kGold).Cylinder(0.04F, 0.011F, 10);
    at.Colored(kGold.Shaded(1.18F)).Cylinder(0.027F, 0.013F, 10);
  };
  // Coins are 0.013 thick at most and lie 0.014 apart, so neighbours share no plane. Odd ones
  // shift by 0.004, which keeps the stack from looking like one cylinder.
  for (int i = 0; i < 6; ++i) coin(pen.At({0.025F + 0.004F * float(i % 2), 0.014F * float(i), -0.02F}));
  for (int i = 0; i < 3; ++i) coin(pen.At({-0.05F + 0.004F * float(i % 2), 0.014F * float(i), -0.01F}));
  coin(pen.At({-0.005F, 0.035F, 0.04F}).Rotated(62, 0, 0));
}

void Logs(const Pen& pen) {
  for (Vec3 at : {Vec3(-0.08F, 0.075F, 0), Vec3(0.08F, 0.075F, 0.02F), Vec3(0, 0.21F, 0)}) {
    const Pen log = pen.At(at).Rotated(90, 0, 0);
    // The three cylinders share an axis, and the narrower the longer: 0.4, 0.408 and 0.414. That
    // shows them as rings on the cut ends; with equal lengths their end faces would fight for one
    // plane.
    log.Colored(kTimber.Shaded(1.2F)).Grain(0.12F).At({0, -0.2F, 0}).Cylinder(0.08F, 0.4F, 8);
    log.Colored(kSand).At({0, -0.204F, 0}).Cylinder(0.064F, 0.408F, 8);
    log.Colored(kPaleWood).At({0, -0.207F, 0}).Cylinder(0.026F, 0.414F, 6);
  }
}

void Ingots(const Pen& pen) {
  for (Vec3 at : {Vec3(-0.056F, 0, 0), Vec3(0.056F, 0, 0), Vec3(0, 0.06F, 0)}) {
    // Height also sets the shade: 0.8 for the two bars on the ground, 0.8 + 0.06 * 2 = 0.92 for
    // the one on top.
    pen.Colored(kSteel.Shaded(0.8F + at.y * 2)).At(at).Taper({0.1F, 0.22F}, {0.07F, 0.19F}, 0.06F);
  }
}

void Nails(const Pen& pen) {
  for (float lean : {-28.F, 0.F, 28.F}) {
    // The lean also moves a nail in depth, by 0.0112 either way at 28 degrees, so the crossing
    // shafts are not all centred in one plane.
    const Pen nail = pen.Colored(kSteel).At({0, 0.03F, lean * 0.0004F}).Rotated(0, 0, lean);
    nail.Lathe({{0, -0.035F}, {0.007F, -0.01F}, {0.008F, 0.1F}, {0.022F, 0.102F}, {0.016F, 0.114F}}, 6);
  }
}

void Food(const Pen& pen) {
  pen.Colored(Rgb(0xD59A4A)).At({0, 0.05F, -0.02F}).Ball({0.13F, 0.065F, 0.085F}, 9);
  // The marks follow the curve of the loaf: the middle one lies at 0.095, the outer two at 0.095 -
  // 0.055 * 0.15 = 0.08675.
  for (float x : {-0.055F, 0.F, 0.055F})
    pen.Colored(kParchment)
        .At({x, 0.095F - std::abs(x) * 0.15F, -0.005F})
        .Turned(20)
        .Ball({0.012F, 0.02F, 0.055F}, 5);
  pen.Colored(kRuby).At({-0.07F, 0.042F, 0.085F}).Ball({0.047F, 0.043F, 0.047F}, 8);
  pen.Colored(kLeaf).Rod({-0.07F, 0.08F, 0.085F}, {-0.05F, 0.108F, 0.09F}, 0.003F, 0.011F, 4);
}

void Jug(const Pen& pen, Color glaze, Color band, Color contents) {
  Vessel(pen.Colored(glaze), {{0.055F, 0}, {0.095F, 0.08F}, {0.095F, 0.13F}, {0.05F, 0.21F}, {0.068F, 0.26F}},
         contents);
  // The wall is straight from 0.08 to 0.13, at radius 0.095. The band runs from 0.085 to 0.125 and
  // stands 0.002 outside it; a taller one would leave the straight stretch.
  pen.Colored(band).At({0, 0.085F, 0}).Cylinder(0.097F, 0.04F, 10);
  Tube(pen.Colored(glaze).At({0.075F, 0.18F, 0}), Arc(0.055F, -20, 165, 4), 0.011F, 0.011F, 4);
}

void Wine(const Pen& pen) {
  Vessel(pen.Colored(kTerracotta),
         {{0.04F, 0}, {0.025F, 0.03F}, {0.095F, 0.17F}, {0.09F, 0.23F}, {0.035F, 0.28F}, {0.05F, 0.35F}},
         kPurple);
  pen.Colored(kTerracotta).Mirror([](const Pen& side) {
    Tube(side.At({0.06F, 0.275F, 0}), Arc(0.048F, -30, 150, 4), 0.01F, 0.01F, 4);
  });
  for (int row = 0; row < 4; ++row) {
    // Row n holds n + 1 balls centred on x = -0.07, so the bunch widens upward, from one at height
    // 0.025 to four at 0.139.
    for (int i = 0; i <= row; ++i) {
      pen.Colored(Rgb(0x86358C))
          .At({-0.07F + 0.044F * (float(i) - float(row) / 2), 0.025F + 0.038F * float(row), 0.11F})
          .Ball(Vec3(0.027F), 6);
    }
  }
}

void Wool(const Pen& pen) {
  const Pen ball = pen.At({0, 0.12F, 0});
  ball.Colored(kTravertine).Ball(Vec3(0.11F), 8);
  for (float turn : {-50.F, 35.F}) {
    for (float row : {-1.5F, -0.5F, 0.5F, 1.5F}) {
      // The loops shrink toward the ends of the ball: rows at 0.5 lose 0.001, rows at 1.5 lose
      // 0.009. The two windings differ by 0.012 in radius, so where they cross one passes over the
      // other.
      const float radius = (turn > 0 ? 0.118F : 0.106F) - row * row * 0.004F;
      const Pen strand = ball.Colored(turn > 0 ? kMarble : kLinen)
                             .Rotated(0, 0, turn)
                             .Rotated(80, 0, 0)
                             .At({0, 0, row * 0.03F});
      Tube(strand.Only(Detail::kUpToMiddle), Arc(radius, 0, 360, 9), 0.015F, 0.015F, 3);
    }
  }
}

void Eggs(const Pen& pen) {
  pen.Around(3, [](const Pen& egg, int i) {
    // Only the first egg has index 0, so one is plaster and two are marble.
    egg.Colored(i ? kMarble : kPlaster)
        .At({0, 0, 0.04F})
        .Rotated(10, 0, 0)
        .Lathe({{0.012F, 0}, {0.029F, 0.015F}, {0.034F, 0.038F}, {0.025F, 0.07F}, {0.009F, 0.088F}}, 8);
  });
}

void Worm(const Pen& pen) {
  std::vector<Vec3> path;
  for (float t = 0; t < 14; ++t)
    path.emplace_back(t * 0.009F - 0.06F, 0.034F + t * 0.003F + 0.022F * std::sin(t * 0.8F), 0);
  Tube(pen.Colored(Rgb(0xE08585)).Grain(0.07F), path, 0.006F, 0.011F, 6);
}

void Hay(const Pen& pen) {
  const Pen bale = pen.At({0, 0.15F, 0});
  bale.Colored(kStraw).Grain(0.1F).Box({0.52F, 0.3F, 0.32F}, 0.05F);
  for (float x : {-0.13F, 0.13F}) bale.Colored(kTimber).At({x, 0, 0}).Box({0.025F, 0.308F, 0.328F}, 0.012F);
  Rng random(3);
  for (int i = 0; i < 16; ++i) {
    // Roots lie inside the bale and alternate between its left and right ends.
    const Vec3 root(i % 2 ? 0.22F : -0.22F, random.Range(-0.11F, 0.13F), random.Range(-0.14F, 0.14F));
    // The pen is at the bale's centre, so scaling the root by 1.45 pushes the tip outward: x goes
    // from 0.22 to 0.319, past the side at 0.26.
    bale.Colored(kStraw.Shaded(1.15F)).Rod(root, root * 1.45F, 0.018F, 0, 3);
  }
}

void Fabric(const Pen& pen) {
  pen.Colored(kWallRed).Block({0.3F, 0.06F, 0.24F}, 0.022F);
  pen.Colored(kSea).At({0, 0.06F, 0}).Turned(8).Block({0.28F, 0.055F, 0.22F}, 0.022F);
  pen.Colored(kPurple.Shaded(1.5F)).Rod({0, 0.17F, -0.14F}, {0, 0.17F, 0.14F}, 0.06F, 0.06F, 8);
  pen.Colored(kGold).Rod({0, 0.17F, -0.145F}, {0, 0.17F, 0.145F}, 0.025F, 0.025F, 6);
}

void Oil(const Pen& pen) {
  pen.Colored(Rgb(0xC2B02E))
      .Lathe(
          {{0.05F, 0}, {0.085F, 0.05F}, {0.075F, 0.12F}, {0.022F, 0.18F}, {0.022F, 0.23F}, {0.034F, 0.245F}},
          10);
  pen.Colored(kTimber).At({0, 0.24F, 0}).Cylinder(0.019F, 0.035F, 6);
  for (float x : {-0.085F, -0.035F})
    pen.Colored(kCypress).At({x, 0.03F, 0.1F}).Ball({0.025F, 0.032F, 0.025F}, 6);
}

void Salt(const Pen& pen) {
  pen.Colored(kTimber.Shaded(1.3F)).Lathe({{0.06F, 0}, {0.11F, 0.04F}, {0.125F, 0.08F}}, 10);
  pen.Colored(kWhite).Grain(0.07F).Lathe({{0.11F, 0.08F}, {0.06F, 0.14F}, {0, 0.185F}}, 7);
}

void Wheat(const Pen& pen) {
  for (float lean : {-24.F, 0.F, 24.F}) {
    // The pen moves up to 0.08 before it leans, so the three stalks cross there: their heads fan
    // out one way and their feet the other. The tie drawn last covers this crossing.
    const Pen stalk = pen.Colored(kStraw).At({0, 0.08F, 0}).Rotated(0, 0, lean);
    stalk.Rod({0, -0.08F, 0}, {0, 0.2F, 0}, 0.007F, 0.005F, 4);
    for (int i = 0; i < 7; ++i) {
      // Kernels alternate 32 degrees to either side, and the seventh stands upright at the tip.
      // The second At comes after the turn, so it slides the kernel along its own tilted axis and
      // keeps its lower end at the stalk.
      stalk.Colored(kGold)
          .At({0, 0.1F + 0.02F * float(i), 0})
          .Rotated(0, 0, i == 6 ? 0.F : (i % 2 ? 32.F : -32.F))
          .At({0, 0.024F, 0})
          .Ball({0.013F, 0.028F, 0.013F}, 4);
    }
  }
  pen.Colored(kWallRed).At({0, 0.07F, 0}).Cylinder(0.017F, 0.022F, 6);
}

template <uint32_t kHex, int kPetals>
void Flower(const Pen& pen) {
  pen.Colored(kLeaf.Shaded(0.8F)).Rod({0, 0, 0}, {0, 0.15F, 0}, 0.006F, 0.005F, 4);
  pen.Colored(kLeaf).Mirror([](const Pen& side) {
    side.At({0.03F, 0.04F, 0}).Rotated(0, 0, -50).Ball({0.015F, 0.04F, 0.005F}, 4);
  });
  const Pen bloom = pen.At({0, 0.15F, 0.012F}).Rotated(70, 0, 0);
  bloom.Colored(kGold).Ball({0.021F, 0.018F, 0.021F}, 6);
  bloom.Colored(Rgb(kHex)).Around(kPetals, [](const Pen& petal, int) {
    // The petal's half width is shared out by their number, 0.035 for four and 0.0175 for eight,
    // so a bloom fills its circle alike. As a template argument kPetals needs no capture here.
    petal.At({0, 0, 0.044F}).Ball({0.14F / kPetals, 0.009F, 0.035F}, 6);
  });
}

constexpr Design kResources[] = {
    {"Coins", Coins},
    {"Wood", Logs},
    {"Iron", Ingots},
    {"Nails", Nails},
    {"Food", Food},
    {"Water", [](const Pen& pen) { Jug(pen, Rgb(0x3F95C9), kMarble, Rgb(0x9ADCF5)); }},
    {"Wine", Wine},
    {"Milk", [](const Pen& pen) { Jug(pen, kLinen, kTerracotta, kWhite); }},
    {"Wool", Wool},
    {"Eggs", Eggs},
    {"Worm", Worm},
    {"Hay", Hay},
    {"Fabric", Fabric},
    {"Oil", Oil},
    {"Salt", Salt},
    {"Wheat", Wheat},
    {"Blue Flower", Flower<0x4A86EE, 6>},
    {"Red Flower", Flower<0xE0343A, 4>},
    {"Purple Flower", Flower<0xA352D1, 5>},
    {"Green Flower", Flower<0x62D06A, 8>},
};
// This compares the number of entries only. Two swapped entries would still compile, so keep the
// order in mind when adding a resource.
static_assert(std::size(kResources) == size_t(Resource::kCount));

}  // namespace

std::span<const Design> ResourceDesigns() { return kResources; }

}  // namespace lanista::art
