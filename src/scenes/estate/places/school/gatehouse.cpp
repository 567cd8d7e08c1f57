/*
 * Builds the school's main gate: an arch between two towers, with a pediment on top and a grille
 * above a pair of hinged doors. Positions are relative to the site, whose +Z is the street side.
 * The helpers share the sizes below, so the parts meet only while those agree. BuildGatehouse
 * returns the two hinges, by which the doors can be swung later.
 */
#include "art/buildings/carpentry.h"
#include "art/buildings/fixtures.h"
#include "art/kit/faces.h"
#include "art/town/fittings.h"
#include "art/town/masonry.h"
#include "art/town/props.h"
#include "art/town/roofs.h"
#include "scenes/estate/places/furnishing.h"
#include "scenes/estate/places/school/school_parts.h"

namespace lanista::scenes {
namespace {

using namespace art;

constexpr Vec3 kArchSize{6, 5.6F, 1.4F};
constexpr Vec2 kOpening{3.6F, 5};
// The doors end where the arch begins; a grille fills the rest.
constexpr Vec2 kLeaf{kOpening.x / 2, 3.25F};
constexpr Vec3 kTower{1.9F, 6, 1.9F};

void Tower(const Site& site) {
  const Pen pen = site.Draw(kPlaster);
  Rng random = site.Dice();
  pen.Block(kTower);
  pen.Colored(kStone).Block({kTower.x + 0.2F, 0.4F, kTower.z + 0.2F}, 0.04F);
  pen.Colored(kWallRed).Block({kTower.x + 0.04F, 1.3F, kTower.z + 0.04F});
  pen.Colored(kTravertine)
      .At({0, kTower.y - 0.25F, 0})
      .Taper(Vec2(kTower.x + 0.04F), Vec2(kTower.x + 0.4F), 0.25F);
  pen.Around(4, [&](const Pen& side, int i) {
    const Pen face = side.At({0, 0, kTower.z / 2});
    Ashlar(face.At({0, 1.4F, 0}), random, {kTower.x, 4}, 3);
    if (i % 2 == 0) Banner(face.At({0, 5.5F, 0.1F}), {1.05F, 2.3F});
    // The four turns put a post on each corner. They are 1 high, which is why the roof starts 1
    // above the tower.
    side.Colored(kTravertine).At({0.78F, kTower.y, 0.78F}).Block({0.3F, 1, 0.3F});
  });
  HipRoof(pen.At({0, kTower.y + 1, 0}), Vec2(kTower.x), 0.7F);
  site.Solid(kTower);
  for (const float yaw : {0.F, 180.F}) WallTorch(site.Turned(yaw).At({0, 2.05F, kTower.z / 2}));
}

// The pen is on top of the arch.
void Pediment(const Pen& pen) {
  constexpr float kFrieze = 0.9F;
  // Depth first, then width, because the roof is turned a quarter. The blocks below take the two
  // the other way round.
  constexpr Vec2 kRoof{2.1F, kArchSize.x - 0.3F};
  pen.Colored(kTravertine).Block({kRoof.y, kFrieze, kRoof.x - 0.2F});
  pen.Colored(kMarble).At({0, kFrieze - 0.1F, 0}).Block({kRoof.y + 0.2F, 0.14F, kRoof.x + 0.2F});
  GableRoof(pen.At({0, kFrieze, 0}).Turned(90), kRoof, 1.45F, kTravertine);
  pen.Around(2, [&](const Pen& side, int) {
    const Pen face = side.At({0, 0.1F, kRoof.x / 2 - 0.08F});
    Upright(face.Colored(kWallRed), {4.4F, 0.62F});
    Inscription(face.At({0, 0.31F, 0}).Colored(kGold).Glowing(0.25F), "LVDVS", 0.46F);
    DrawCrest(side.At({0, kFrieze + 0.62F, kRoof.x / 2 + 0.04F}).Scaled(1.05F));
  });
}

void Grille(const Pen& pen) {
  pen.Colored(kTimber).Box({kOpening.x, 0.2F, 0.26F});
  for (float roll = -72; roll <= 72; roll += 18) {
    pen.Colored(kBronze)
        .Only(Detail::kUpToMiddle)
        .Rotated(0, 0, roll)
        .Taper({0.14F, 0.05F}, {0.05F, 0.05F}, kOpening.x / 2);
  }
  pen.Colored(kGold).At({0, 0.1F, -0.08F}).Rotated(90, 0, 0).Cylinder(0.34F, 0.16F, 10);
}

}  // namespace

DoubleDoor BuildGatehouse(const Site& site) {
  Archway(site, kArchSize, kOpening);
  Pediment(site.Draw().At({0, kArchSize.y + 0.2F, 0}));
  Grille(site.Draw().At({0, kLeaf.y + 0.1F, 0}));
  for (const float side : {-1.F, 1.F}) {
    // The centre is at (9.6 - 1.9) / 2 = 3.85, so a tower spans 2.9 to 4.8: it overlaps the arch
    // by 0.1 and ends flush with the gatehouse's width.
    Tower(site.At({side * (kGatehouseWidth - kTower.x) / 2, 0, 0}));
    for (const float z : {-0.85F, 0.85F}) Column(site.At({side * 2.5F, 0, z}), kArchSize.y + 0.2F);
  }
  static const MeshPtr kDoor = BuildMesh([](const Pen& pen) { DrawStuddedDoor(pen, kLeaf); });
  // The shared leaf runs towards +X from its hinge, so the one hung at +X is turned by 180 to
  // reach back to the middle. Opposite angles then swing both towards -Z.
  return {HangDoor(site.At({kLeaf.x, 0, 0}, 180), "door1", kDoor, kLeaf, -88),
          HangDoor(site.At({-kLeaf.x, 0, 0}), "door2", kDoor, kLeaf, 88)};
}

}  // namespace lanista::scenes
