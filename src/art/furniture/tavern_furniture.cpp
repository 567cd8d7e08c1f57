/*
 * Builds tavern pieces from simple solids placed relative to the caller's pen. Each function
 * derives further pens from it, moved, coloured or limited to some levels of detail, and draws
 * through those, so no state stays behind between calls. Larger pieces reuse smaller ones: the
 * lamp stand and the lamp ring both place the oil lamp, and the meal places its cups. Heights are
 * chained by hand, so a part that moves must take along whatever rests on it.
 */
#include "art/furniture/frescoes.h"
#include "art/furniture/furniture.h"
#include "art/kit/palette.h"
#include "art/town/props.h"

namespace lanista::art {
namespace {

constexpr Color kWine = Rgb(0x5A1428);
constexpr Color kCrust = Rgb(0xC98F4A);

// The wine is an almost flat cone at the rim's height of 0.12; its radius of 0.05 keeps it inside
// the 0.06 rim.
void DrawCup(const Pen& pen) {
  pen.Colored(kBronze).Lathe({{0.04F, 0}, {0.015F, 0.03F}, {0.055F, 0.07F}, {0.06F, 0.12F}}, 6);
  pen.Colored(kWine).At({0, 0.12F, 0}).Cone(0.05F, 0, 0.003F, 6);
}

}  // namespace

// The generator is asked twice, for the turn and then for the food, whichever food results.
// Changing the number or order of these calls shifts whatever is drawn later from the same
// generator.
void DrawMeal(const Pen& pen, Rng& random) {
  const Pen top = pen.Only(Detail::kNearOnly).Turned(random.Range(0, 360));
  Jug(top.At({0.2F, 0, 0.05F}), kRoofTile);
  DrawCup(top.At({0.02F, 0, 0.22F}));
  DrawCup(top.At({0.1F, 0, -0.22F}));
  const Pen plate = top.At({-0.16F, 0, -0.02F});
  plate.Colored(kPlaster).Cone(0.11F, 0.17F, 0.03F);
  if (random.Chance(0.5F)) {
    plate.Colored(kCrust).Lathe({{0.12F, 0.03F}, {0.12F, 0.07F}, {0.05F, 0.11F}}, 7);
  } else {
    plate.Around(3, [](const Pen& side, int i) {
      side.Colored(i ? kWallRed : kOlive).At({0, 0.07F, 0.06F}).Ball(Vec3(0.05F), 5);
    });
  }
}

void DrawOilLamp(const Pen& pen) {
  pen.Colored(kBronze).Lathe({{0.04F, 0}, {0.1F, 0.05F}, {0.05F, 0.08F}}, 6);
  pen.Colored(Rgb(0xFFC65A)).Glowing().Lathe({{0.015F, 0.08F}, {0.04F, 0.13F}, {0, 0.25F}}, 4);
}

void DrawLampStand(const Pen& pen) {
  const Pen bronze = pen.Colored(kBronze);
  // The feet meet on the axis at 0.25, and the stem starts at 0.22, so the joint is buried.
  bronze.Around(3, [](const Pen& side, int) { side.Rod({0, 0, 0.24F}, {0, 0.25F, 0}, 0.022F, 0.022F, 4); });
  bronze.Lathe({{0.045F, 0.22F}, {0.02F, 0.35F}, {0.02F, 1.4F}, {0.15F, 1.5F}}, 6);
  DrawOilLamp(pen.At({0, 1.5F, 0}).Scaled(1.2F));
}

void DrawLampRing(const Pen& pen, float drop) {
  pen.At({0, -drop, 0}).Colored(kUmber).Around(6, [&](const Pen& side, int i) {
    // At 0.55 from the axis a hexagon closes with a half side of about 0.318, so 0.33 makes the
    // beams overlap at the corners.
    side.Beam({-0.33F, 0, 0.55F}, {0.33F, 0, 0.55F}, {0.06F, 0.06F});
    DrawOilLamp(side.At({0, 0.03F, 0.55F}));
    // Every second side gets a rod. Its far end, `drop` above the ring, is the caller's pen again.
    if (i % 2) side.Rod({0.3F, 0, 0.55F}, {0, drop, 0}, 0.012F, 0.012F, 3);
  });
}

void DrawLarder(const Pen& pen, float length, float drop) {
  const Pen pole = pen.Only(Detail::kUpToMiddle).At({0, -drop, 0}).Colored(kTimber);
  pole.Rod({-length / 2, 0, 0}, {length / 2, 0, 0}, 0.035F, 0.035F, 4);
  pole.Mirror([&](const Pen& side) { side.At({length * 0.45F, 0, 0}).Cylinder(0.015F, drop, 3); });
  // A length of 2 gives four hooks, at -0.75, -0.25, 0.25 and 0.75. A remainder stays bare at the
  // +X end, and a length below 0.5 gets no food.
  for (int i = 0; i < int(length / 0.5F); ++i) {
    const Pen hook = pole.Only(Detail::kNearOnly).At({0.5F * float(i) + 0.25F - length / 2, 0, 0});
    if (i % 3 == 0)
      hook.Colored(kWallRed.Shaded(1.15F))
          .Lathe({{0.06F, -0.62F}, {0.15F, -0.48F}, {0.04F, -0.2F}, {0.015F, 0}}, 6);
    if (i % 3 == 1) hook.Colored(kOlive).Lathe({{0.05F, -0.48F}, {0.13F, -0.38F}, {0.015F, 0}}, 5);
    if (i % 3 == 2)
      hook.Colored(kLinen).Lathe(
          {{0, -0.5F}, {0.07F, -0.42F}, {0.02F, -0.33F}, {0.07F, -0.25F}, {0.01F, -0.15F}, {0.01F, 0}}, 4);
  }
}

void DrawCookware(const Pen& pen) {
  const Pen near = pen.Only(Detail::kUpToMiddle);
  near.Colored(kBronze.Shaded(0.6F))
      .At({0, 0.25F, 0.25F})
      .Lathe({{0.1F, 0}, {0.24F, 0.14F}, {0.18F, 0.3F}, {0.22F, 0.34F}});
  near.Colored(kUmber).At({0, 0.55F, 0.25F}).Cylinder(0.015F, 0.3F, 3);
  // The box is centred on its pen, so its top is at 1 + 0.12 / 2 = 1.06, where the jugs stand.
  near.Colored(kTimber).At({0, 1, 0.55F}).Box({2, 0.12F, 0.34F}, 0.02F);
  for (const float x : {-0.7F, -0.42F, 0.6F}) Jug(near.At({x, 1.06F, 0.6F}), x < -0.5F ? kSea : kPlaster);
}

void DrawCounter(const Pen& pen, float length) {
  constexpr Color kInlays[] = {kPlaster, kCypress};
  pen.Colored(kWallRed).Block({length - 0.1F, 0.97F, 0.7F});
  pen.Colored(kTravertine.Shaded(0.75F)).Block({length, 0.14F, 0.8F}, 0.02F);
  // A grey stone slab: white marble burns out under the lamps.
  pen.Colored(Mix(kMarble, kIron, 0.7F))
      .Grain(0.1F)
      .At({0, 0.97F, 0})
      .Block({length + 0.05F, 0.08F, kCounterSection.x}, 0.02F);
  // A length of 4 gives three bays, centred at about -1.33, 0 and 1.33. Below 1.1 there are none,
  // and the loop that divides by `bays` never runs.
  const int bays = int(length / 1.1F);
  for (int bay = 0; bay < bays; ++bay) {
    const Pen at = pen.At({length * ((float(bay) + 0.5F) / float(bays) - 0.5F), 0, 0});
    DrawFresco(at.At({0, 0.55F, 0.35F}), {0.85F, 0.62F}, kInlays[bay % 2],
               bay % 2 ? Motif::kWreath : Motif::kGrapes);
    // Even bays alone hold a jar, so the first bay has one.
    if (bay % 2) continue;
    at.Colored(kRoofTile).At({0, 1.05F, 0}).Cone(0.27F, 0.24F, 0.04F);
    at.Colored(kWine).At({0, 1.09F, 0}).Cone(0.19F, 0, 0.005F);
  }
}

void DrawDiceTable(const Pen& pen) {
  // The centre line of the rim: 0.6 + 0.05 = 0.65 across and 0.95 along, which puts the rim's
  // inner face on the edge of the felt.
  const Vec2 half = kDiceFeltSize / 2.F + kDiceRimSection.x / 2;
  const Pen wood = pen.Colored(kTimber);
  wood.At({0, kTableHeight - 0.14F, 0}).Block({half.x * 2, 0.1F, half.y * 2});
  pen.Colored(Rgb(0x2F6B48))
      .At({0, kTableHeight - 0.04F, 0})
      .Block({kDiceFeltSize.x, 0.04F, kDiceFeltSize.y});
  pen.Colored(kGold).At({0, kTableHeight, 0}).Around(12, [](const Pen& side, int) {
    side.Face({{-0.07F, 0.002F, 0.4F}, {0, 0.002F, 0.43F}, {0.07F, 0.002F, 0.4F}, {0, 0.002F, 0.37F}});
  });
  // The rim starts 0.04 below the felt's top, on the wood, and the extra height makes up for that.
  const float rim = kDiceRimSection.y + 0.04F;
  // Each half turn draws one long side, one short side and two corners.
  for (const float yaw : {0.F, 180.F}) {
    const Pen side = wood.Turned(yaw).At({0, kTableHeight - 0.04F, 0});
    side.At({half.x, 0, 0}).Block({kDiceRimSection.x, rim, half.y * 2}, 0.02F);
    side.At({0, 0, half.y}).Block({half.x * 2, rim, kDiceRimSection.x}, 0.02F);
    side.Mirror([&](const Pen& quarter) {
      const Pen corner = quarter.At({half.x, 0, half.y});
      corner.Colored(kBronze).At({0, -0.12F, 0}).Block({0.15F, rim + 0.14F, 0.15F}, 0.025F);
      // Undoes the lift of `side` to get back to the floor. The leg ends at 0.66, the underside of
      // the wooden top.
      corner.At({0, 0.04F - kTableHeight, 0})
          .Lathe({{0.07F, 0}, {0.04F, 0.12F}, {0.085F, 0.5F}, {0.05F, 0.66F}}, 6);
    });
  }
}

}  // namespace lanista::art
