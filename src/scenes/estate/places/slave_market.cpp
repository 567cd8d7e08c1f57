/*
 * Builds the slave market: two rows of barred cages that face each other across a road, and an
 * auction stage with its curtain and awning. BuildSlaveMarket lays the ground and passes one
 * SlaveMarket to the helpers, which fill their own parts of it: CageRow writes four cages from
 * `first` on, and AuctionBlock sets the dealer, the lot and the onlookers.
 */
#include "scenes/estate/places/slave_market.h"

#include "art/buildings/carpentry.h"
#include "art/buildings/fixtures.h"
#include "art/furniture/furniture.h"
#include "art/kit/faces.h"
#include "art/town/fittings.h"
#include "art/town/floors.h"
#include "art/town/masonry.h"
#include "art/town/plants.h"
#include "art/town/props.h"
#include "scenes/estate/places/furnishing.h"

namespace lanista::scenes {
namespace {

using namespace art;

constexpr float kCageSpacing = 3.1F;

Cage BuildCage(const Site& site, size_t index) {
  constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
  constexpr Vec2 kLeafSize{kCageDoorWidth, 2.15F};
  constexpr float kWaist = 1;
  static const MeshPtr kLeaf = BuildMesh([&](const Pen& pen) { BarredLeaf(pen, kLeafSize); });
  const Vec3 half = kCageSize / 2.F;
  DrawCage(site.Draw().At({0, 0.02F, 0}));
  const Pen plaque = site.Draw(kLinen).At({0, kCageSize.y - 0.22F, half.z + 0.1F});
  Upright(plaque, {0.9F, 0.32F});
  Inscription(plaque.At({0, 0.16F, 0}).Colored(kWallRed), kNumerals[index], 0.2F);

  site.At({0, 0, -half.z}).Solid({kCageSize.x, kCageSize.y, 0.1F});
  const float panel = half.x - kCageDoorWidth / 2;
  for (const float side : {-1.F, 1.F}) {
    // The sides and the panels beside the door are solid but ignore raycasts, so a ray can reach
    // someone behind the bars. The back keeps its ordinary layer.
    site.At({side * half.x, 0, 0}).Solid({0.1F, kCageSize.y, kCageSize.z}).SetLayer(Layer::kIgnoreRaycast);
    site.At({side * (half.x - panel / 2), 0, half.z})
        .Solid({panel, kCageSize.y, 0.1F})
        .SetLayer(Layer::kIgnoreRaycast);
  }
  // The door is hung with a size only 1 high although the leaf is 2.15; the see-through barrier
  // below covers the full height. It is added to the leaf, so it turns with the door, which opens
  // outward at -100.
  const Hinge door = HangDoor(site.At({-kCageDoorWidth / 2, 0.04F, half.z}),
                              "cage" + std::to_string(index + 1), kLeaf, {kLeafSize.x, kWaist}, -100);
  AddSeeThroughBarrier(*door.leaf, Shape::Box({kLeafSize, 0.06F}, {kLeafSize / 2.F, 0}));
  return {door, site.Spot({0, 0, 0.35F}), site.Spot({0, 0, half.z + 0.8F}, 180)};
}

// Four cages along X, under awnings and with their backs to a wall.
void CageRow(const Site& site, SlaveMarket& market, size_t first) {
  constexpr float kBackWall = -1.75F;
  Wall(site, {-6.6F, 0, kBackWall}, {6.6F, 0, kBackWall}, {.height = 4.3F});
  for (size_t i = 0; i < 4; ++i) {
    // Falling x (4.65, 1.55, -1.55, -4.65) makes the numerals read from left to right for someone
    // who faces the cages.
    const Site spot = site.At({kCageSpacing * (1.5F - float(i)), 0, 0});
    market.cages[first + i] = BuildCage(spot, first + i);
    Awning(spot.Draw().At({0, 3.9F, kBackWall + 0.25F}), {2.7F, 1.9F}, i % 2 ? kWallRed : kBronze, 0.7F);
  }
  for (const float x : {-kCageSpacing, kCageSpacing}) Torch(site.At({x, 0, 1.5F}));
}

void AuctionBlock(const Site& site, SlaveMarket& market) {
  constexpr Vec3 kStage{3.4F, 0.28F, 2.4F};
  site.Draw(kTimber).Block(kStage);
  Planks(site.At({0, kStage.y, 0}), {kStage.x + 0.1F, kStage.z + 0.1F});
  const Site back = site.At({0, 0, -kStage.z / 2});
  back.Draw(kTimber).Mirror([&](const Pen& side) {
    side.At({kStage.x / 2, 0, 0}).Block({0.16F, 3.5F, 0.16F});
    side.Beam({kStage.x / 2, 2, 0}, {kStage.x / 2, 2.85F, 1.5F}, {0.07F, 0.07F});
  });
  DrawCurtain(back.Draw().At({0, kStage.y, 0}), {kStage.x - 0.1F, 3}, kPurple);
  Awning(back.Draw().At({0, 3.4F, 0}), {kStage.x + 0.3F, 1.7F}, kPurple);
  back.Solid({kStage.x, 3, 0.2F});
  market.dealer = site.Spot({-0.8F, kStage.y, 0.2F});
  market.lot = site.Spot({0.6F, kStage.y, 0.2F});
  market.onlookers = {site.Spot({-1, 0, 2.6F}, 165), site.Spot({0.2F, 0, 3.1F}, 180),
                      site.Spot({1.3F, 0, 2.5F}, 205)};
}

}  // namespace

SlaveMarket BuildSlaveMarket(Object& parent) {
  SlaveMarket market{.root = &parent.AddChild("SlaveMarket")};
  const Site site(*market.root);
  // Turned to run along X, the road is 4.4 wide and covers z = -47.2 to -42.8. The two pavings
  // below start exactly at those edges.
  Road(site.At({-20, 0, -45}, 90), {4.4F, 14});
  Paving(site.At({-20, 0, -37.4F}), {14, 10.8F});
  Paving(site.At({-20, 0, -50.6F}), {14, 6.8F});
  CageRow(site.At({-20, 0, -52}), market, 0);
  // Turned by 180 to face the other row. A row takes four slots, so the calls use 0 and 4, and the
  // last index is 7, the end of kNumerals.
  CageRow(site.At({-20, 0, -34}, 180), market, 4);
  AuctionBlock(site.At({-14.6F, 0, -39.9F}, -90), market);
  Stores(site.At({-26.1F, 0, -38.4F}, 90));
  return market;
}

}  // namespace lanista::scenes
