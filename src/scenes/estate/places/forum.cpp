/*
 * Builds the market square and collects the spots that trade and townspeople need. BuildForum
 * first dresses the square, then sets up the stalls, and finally adds the points for strolling and
 * talking. Every stall goes through BuildStall, in a frame where the counter is at the origin, the
 * keeper behind it at -Z and the customer in front at +Z. The display and tool stalls add spots
 * for wares to that base. The yaw given to a stall thus decides which way it serves.
 */
#include "scenes/estate/places/forum.h"

#include "art/kit/faces.h"
#include "art/landmarks/market.h"
#include "art/landmarks/monuments.h"
#include "art/town/floors.h"
#include "art/town/plants.h"
#include "art/town/props.h"

namespace lanista::scenes {
namespace {

using namespace art;

constexpr Vec3 kFountain{1, 0, -45};
constexpr Color kRose = Rgb(0xE0607A);

Stall BuildStall(const Site& site, Trade trade) {
  // Closes one end, or people would take a short cut through the keeper.
  const Site aisle = site.At({1.4F, 0, -1.08F});
  Crate(aisle.Draw());
  aisle.Solid(Vec3(0.7F));
  // Keeper and customer face each other across the counter, 2.38 apart.
  return {&MarketStall(site, trade), site.Spot({0, 0, -1.08F}), site.Spot({0, 0, 1.3F}, 180)};
}

DisplayStall BuildDisplayStall(const Site& site, Trade trade) {
  DisplayStall stall{BuildStall(site, trade)};
  for (size_t i = 0; i < stall.displays.size(); ++i) {
    // Four spots centred on the counter, from x 1.38 down to -1.38 in steps of 0.92. The 1.5 fits
    // exactly four.
    stall.displays[i] = site.Spot({0.92F * (1.5F - float(i)), kStallCounterSize.y, 0});
  }
  return stall;
}

ToolStall BuildToolStall(const Site& site) {
  ToolStall stall{BuildStall(site, Trade::kTools)};
  // Medicines lie at x 0.35, 0.9 and 1.45, and syringes at the same distances on the other side.
  // One index serves both arrays, so their lengths must match.
  for (size_t i = 0; i < stall.medicines.size(); ++i) {
    const float x = 0.35F + 0.55F * float(i);
    stall.medicines[i] = site.Spot({x, kStallCounterSize.y, 0.15F});
    stall.syringes[i] = site.Spot({-x, kStallCounterSize.y, 0.15F});
  }
  stall.rod = site.Spot({1.6F, 0, 1.05F});
  stall.sack = site.Spot({-1.6F, 0, 1.05F});
  return stall;
}

void BuildStalls(const Site& site, Forum& forum) {
  // Turned 180 degrees, this row at z -37.6 has its customers at -38.9, on the side of the square.
  forum.food = BuildStall(site.At({-9.8F, 0, -37.6F}, 180), Trade::kFood);
  forum.wine = BuildStall(site.At({-4.7F, 0, -37.6F}, 180), Trade::kWine);
  forum.water = BuildStall(site.At({4.7F, 0, -37.6F}, 180), Trade::kWater);
  forum.goods = BuildStall(site.At({9.8F, 0, -37.6F}, 180), Trade::kGoods);
  forum.tools = BuildToolStall(site.At({14.9F, 0, -37.6F}, 180));
  forum.weapons = BuildDisplayStall(site.At({17.4F, 0, -45}, -90), Trade::kWeapons);
  forum.shields = BuildDisplayStall(site.At({17.4F, 0, -50.2F}, -90), Trade::kShields);
  forum.armour = BuildDisplayStall(site.At({10.6F, 0, -52.6F}, 0), Trade::kArmour);
  forum.nails = BuildStall(site.At({2.4F, 0, -55.4F}, 0), Trade::kNails);
  forum.alchemist = BuildStall(site.At({-10.2F, 0, -52.8F}, 90), Trade::kAlchemy);
  // Nothing is built here; the plot is merely marked.
  forum.marketCart = site.Spot({9.5F, 0, -45.5F}, -90);
}

// A ring of coloured stone around the fountain.
void Inlay(const Site& fountain) {
  // Raised 0.035 so that the ring does not share a height with the paving and flicker.
  const Pen pen = fountain.DrawGround(kMarble).At({0, 0.035F, 0}).Grain(0.05F);
  pen.Around(24, [](const Pen& side, int i) {
    const auto edge = [](float radius, float sign) {
      // A side covers 15 degrees, and the tangent of half of that gives half its width. At radius
      // 3.7 this is about 0.49, so neighbouring sides meet without a gap.
      return Vec3(sign * radius * std::tan(Radians(7.5F)), 0, radius);
    };
    const auto band = [&](Color color, float from, float to) {
      side.Colored(color).Face({edge(from, -1), edge(to, -1), edge(to, 1), edge(from, 1)});
    };
    band(kTravertine, 2.6F, 3.7F);
    // The two colours alternate, which closes cleanly because 24 is even. With an odd number of
    // sides, two alike would meet.
    band(i % 2 ? Mix(kWallRed, kFlagstone, 0.3F) : kMarble, 3.7F, 4.2F);
    band(kCobble.Shaded(0.8F), 4.2F, 4.4F);
  });
}

void Dress(const Site& site) {
  // Covers x -13 to 20 and z -59 to -31.
  Paving(site.At({3.5F, 0, -45}), {33, 28});
  Fountain(site.At(kFountain, -90));
  Inlay(site.At(kFountain));
  Temple(site.At({-6.5F, 0, -59}));
  Stoa(site.At({-7.8F, 0, -32.8F}), 8.4F);
  Stoa(site.At({10.6F, 0, -32.8F}), 14);
  for (Vec3 spot : {Vec3(-12.2F, 0, -57.6F), Vec3(-0.9F, 0, -58.2F)}) Statue(site.At(spot));
  for (Vec3 spot : {Vec3(-6, 0, -41.6F), Vec3(7.3F, 0, -40.8F), Vec3(14.2F, 0, -47.6F), Vec3(-6, 0, -49.4F),
                    Vec3(6, 0, -52)}) {
    Torch(site.At(spot));
  }
  for (float x : {-2.2F, 2.2F}) PottedShrub(site.At({x, 0, -35.4F}), kRose);
  for (float z : {-41.0F, -49.0F}) PottedShrub(site.At({-12.2F, 0, z}), kGold);
  Stores(site.At({-7.6F, 0, -33.4F}));
  Stores(site.At({12.4F, 0, -33.4F}, 180));
  Stores(site.At({11, 0, -55.7F}, 180));
  Bench(site.At({6.6F, 0, -32.8F}), 2, kTravertine);
}

}  // namespace

Forum BuildForum(Object& parent) {
  Forum forum{.root = &parent.AddChild("Forum")};
  const Site site(*forum.root);
  Dress(site);
  BuildStalls(site, forum);
  // The second number of each pair is z, not height.
  for (Vec2 point : {Vec2(-10, -44), Vec2(-8, -40.5F), Vec2(-3, -40.5F), Vec2(0, -34), Vec2(5, -41),
                     Vec2(12, -41.5F), Vec2(14, -45), Vec2(13, -49.5F), Vec2(6, -48.5F), Vec2(1, -51.5F),
                     Vec2(-5, -55), Vec2(-7, -47.5F), Vec2(7, -58), Vec2(4, -28.5F), Vec2(-5, -29)}) {
    forum.walkPoints.push_back(site.Spot({point.x, 0, point.y}));
  }
  for (Placement pair : {Placement{{-3.6F, 0, -57}, 60}, Placement{{16.5F, 0, -29}, 20}}) {
    // Both stand 0.65 behind the same centre and look across it, so they end up 1.3 apart and face
    // to face. They are added one after the other: entries 0 and 1 are a pair, then 2 and 3.
    for (float yaw : {0.0F, 180.0F})
      forum.bystanders.push_back(site.At(pair).Turned(yaw).Spot({0, 0, -0.65F}));
  }
  forum.fountain = kFountain;
  return forum;
}

}  // namespace lanista::scenes
