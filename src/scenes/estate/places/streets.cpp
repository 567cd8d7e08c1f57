/*
 * Fills the town between its places with ground and paving, lanes, houses, the town wall, planting
 * and street furniture. BuildStreets hangs one object named Streets under the parent and hands a
 * Site on it to each step, so all positions share one plan. The steps pass nothing to each other;
 * what ties them together is that their numbers have to meet, both here and with those in the code
 * of the places.
 */
#include "scenes/estate/places/streets.h"

#include "art/landmarks/fortifications.h"
#include "art/town/floors.h"
#include "art/town/house.h"
#include "art/town/masonry.h"
#include "art/town/plants.h"
#include "art/town/props.h"

namespace lanista::scenes {
namespace {

using namespace art;

constexpr Color kDust = Rgb(0xC9B080);
constexpr Color kOleander = Rgb(0xE0607A);

// East is +x and north is +z; the height stays 0, so a pair of numbers reads as a point on the
// plan.
constexpr Vec3 OnMap(float x, float z) { return {x, 0, z}; }

void LayGround(const Site& site) {
  // Each patch is given by its south-west and north-east corners. They lie just under the places' own floors.
  constexpr Vec4 kPatches[] = {
      {-44, -26, 49, 4}, {-27, -32, 49, -26}, {20, -74, 49, -32}, {-24, -74, 20, -59}, {-27, -59, -13, -54}};
  // The first patch runs from x -44 to 49 and z -26 to 4, which gives a middle of (2.5, -11) and a
  // size of 93 by 30.
  for (Vec4 patch : kPatches) {
    Earth(site.At({(patch.x + patch.z) / 2, -0.03F, (patch.y + patch.w) / 2}),
          {patch.z - patch.x, patch.w - patch.y}, kDust);
  }
  // Edges meet exactly: this paving ends at z -22, where the next strip begins, and the piece from
  // x 20 to 22 runs on into the paving before the tavern.
  Paving(site.At(OnMap(1, -26.5F)), {38, 9}, kTravertine.Shaded(0.92F), 1.5F);
  Paving(site.At(OnMap(0, -18.7F)), {3.7F, 6.6F}, kStone);
  Paving(site.At(OnMap(21, -40)), {2, 5});
  Road(site.At(OnMap(8, -66.5F)), {5, 15});
}

// `sunk` lowers a lane by a hair, because surfaces that overlap at one height flicker. The lane
// that ends at (26.4, -12) is 0.012 down, and the one that starts beside it at (26.2, -13) is
// 0.024 down.
void LayLane(const Site& site, Vec3 from, Vec3 to, float sunk) {
  Road(site.Between(from, to).At({0, -sunk, 0}, 90), {3.6F, Distance(from, to)});
}

void BuildHouses(const Site& site) {
  Terrace(site, OnMap(12.5F, -60), OnMap(46, -60), 7);
  Terrace(site, OnMap(-13.4F, -54.2F), OnMap(-13.4F, -74), 7);
  Terrace(site, OnMap(30, -24), OnMap(30, 2), 7);
  Terrace(site, OnMap(48, -24), OnMap(37, -24), 7, 2);
  Terrace(site, OnMap(-45, -24.5F), OnMap(-67, -24.5F), 7);
  House(site.At(OnMap(-23.6F, -58.2F)), {6.4F, 8}, 1);
  House(site.At(OnMap(26.4F, 5), 180), {8, 7}, 2, true);
  House(site.At(OnMap(2, -67), 90), {13, 3.6F}, 2, true);
  const WallStyle garden{.height = 3.4F, .color = kStone, .band = kStone.Shaded(0.8F)};
  // The two stretches share the corner at (-44, 2) and wall the plot on its west and north sides.
  Wall(site, OnMap(-44, -26), OnMap(-44, 2), garden);
  Wall(site, OnMap(-44, 2), OnMap(-22.8F, 2), garden);
}

// The wall along x 49 is left open from z -64 to -48, and the town gate stands in the middle of
// that gap, at z -56. Move one and the other must follow. Each further stretch starts at the
// corner where the last one ended, and the chain stops at the sixth corner.
void BuildWalls(const Site& site) {
  constexpr Vec3 kCorners[] = {OnMap(49, -22), OnMap(49, 12), OnMap(22, 34),
                               OnMap(-30, 34), OnMap(-71, 0), OnMap(-71, -60)};
  Rampart(site, OnMap(49, -84), OnMap(49, -64));
  Vec3 last = OnMap(49, -48);
  for (Vec3 corner : kCorners) {
    Rampart(site, last, corner);
    Tower(site.At(corner));
    last = corner;
  }
}

// Tree sizes vary with the sine of x, so they look uneven yet come out the same at each build.
// Pines lie between 9.5 and 12.5: the one at x -21 gets about 9.7. Moving a tree along x therefore
// resizes it too.
void Plant(const Site& site) {
  for (Vec3 spot : {OnMap(-21, -28), OnMap(24.5F, -25), OnMap(45, -34), OnMap(-27, 10), OnMap(-52, -8),
                    OnMap(40, -12), OnMap(42, -77)}) {
    UmbrellaPine(site.At(spot), 11 + std::sin(spot.x) * 1.5F);
  }
  for (Vec3 spot : {OnMap(-14.5F, -30.6F), OnMap(-25.5F, -30), OnMap(-25, -2)}) {
    Cypress(site.At(spot), 7.5F + std::sin(spot.x * 3));
  }
  for (Vec3 spot : {OnMap(24.5F, -52), OnMap(31.5F, -52), OnMap(38.5F, -52), OnMap(-17.5F, -30.8F),
                    OnMap(28.8F, -26), OnMap(-29, -24)}) {
    Bush(site.At(spot), 1.3F, kOleander);
  }
  OliveTree(site.At(OnMap(36, -27)));
  OliveTree(site.At(OnMap(-23.5F, -31)), 3.4F);
  Weeds(site.At(OnMap(33, -52)), {24, 2.5F}, 26);
  Weeds(site.At(OnMap(35, -27)), {24, 5}, 26);
  Weeds(site.At(OnMap(-23, -28)), {7, 7}, 14);
}

void Furnish(const Site& site) {
  for (Vec3 spot : {OnMap(23, -53.2F), OnMap(33, -53.2F), OnMap(11, -63), OnMap(-19.5F, -21),
                    OnMap(-27.5F, -19), OnMap(21, -29)}) {
    Torch(site.At(spot));
  }
  for (Placement heap : {Placement{OnMap(27, -59.3F), 0}, Placement{OnMap(40, -59.3F), 0},
                         Placement{OnMap(29.3F, -13), -90}, Placement{OnMap(4.6F, -63), 90}}) {
    Stores(site.At(heap));
  }
  HandCart(site.At(OnMap(26, -1), 200));
  Statue(site.At(OnMap(-15.5F, -27.5F), 120), 1.2F);
  Statue(site.At(OnMap(17.5F, -25), -140), 1.2F);
}

}  // namespace

void BuildStreets(Object& parent) {
  const Site site(parent.AddChild("Streets"));
  LayGround(site);
  LayLane(site, OnMap(-17, -24.5F), OnMap(-30.5F, -12), 0.012F);
  LayLane(site, OnMap(18, -24), OnMap(26.4F, -12), 0.012F);
  LayLane(site, OnMap(26.2F, -13), OnMap(26.2F, 1.5F), 0.024F);
  BuildHouses(site);
  BuildWalls(site);
  Plant(site);
  Furnish(site);
}

}  // namespace lanista::scenes
