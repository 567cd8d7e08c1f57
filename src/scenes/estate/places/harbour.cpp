/*
 * Builds the quay, its pier and the ships' surroundings, and returns the spots for the officer,
 * the angler, the berth and the walkers. BuildHarbour makes two sites: one for the whole harbour
 * and one at the middle of the pier. Whatever belongs to the pier, from its rails to the fishing
 * water, is measured from the second, so it follows if the pier is moved. Heights at the water
 * come from kSeaLevel, and the water's edge is kShoreZ, with the open sea toward -Z.
 */
#include "scenes/estate/places/harbour.h"

#include "art/kit/faces.h"
#include "art/landmarks/fortifications.h"
#include "art/landmarks/landscape.h"
#include "art/landmarks/monuments.h"
#include "art/ships/ships.h"
#include "art/town/fittings.h"
#include "art/town/floors.h"
#include "art/town/house.h"
#include "art/town/masonry.h"
#include "art/town/plants.h"
#include "art/town/props.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace lanista::scenes {
namespace {

using namespace art;

constexpr float kWestEnd = -14;
constexpr float kEastEnd = 30;
constexpr float kPierX = 8;
constexpr Vec2 kPierSize{4, 16};
constexpr Color kRope = Rgb(0xC2A672);

// Posts and a rope along the water. The barrier is taller than it looks, and lets the look ray through.
void RopeRail(const Site& site, Vec3 from, Vec3 to) {
  const Site middle = site.Between(from, to);
  const float length = Distance(from, to);
  // At least one span, or a short rail would divide by zero. The pier's 4 m end gets one span and
  // its 16 m sides get six of about 2.67.
  const int spans = std::max(1, int(length / 2.6F));
  const float span = length / float(spans);
  // There is one post more than there are spans, and the last one has no rope leaving it.
  for (int i = 0; i <= spans; ++i) {
    const Pen pen = middle.At({span * float(i) - length / 2, 0, 0}).Draw(kTimber).Grounded(false);
    // Posts start 0.3 below the sea's level, so their feet are under water.
    pen.At({0, kSeaLevel - 0.3F, 0}).Cone(0.17F, 0.14F, 2.1F, 7);
    const Pen rope = pen.Colored(kRope).Only(Detail::kUpToMiddle);
    rope.Only(Detail::kNearOnly).At({0, 0.64F, 0}).Cylinder(0.17F, 0.12F, 7);
    if (i == spans) continue;
    // The rope sags from 0.7 at the posts to 0.5 between them, in three straight pieces.
    const Vec3 line[] = {{0, 0.7F, 0}, {span * 0.3F, 0.5F, 0}, {span * 0.7F, 0.5F, 0}, {span, 0.7F, 0}};
    for (size_t k = 0; k < 3; ++k) rope.Rod(line[k], line[k + 1], 0.028F, 0.028F, 3);
  }
  // The extra 0.3 of length takes in the posts at both ends.
  middle.Solid({length + 0.3F, 3, 0.3F}).SetLayer(Layer::kIgnoreRaycast);
}

void Crane(const Site& site) {
  const Pen pen = site.Draw(kTimber);
  const Vec3 head{0, 7, 2.6F};
  pen.Mirror([&](const Pen& side) {
    // The two legs start 2 m apart and meet at the head, 7 up and 2.6 forward.
    side.Beam({1, 0, 0.6F}, head, Vec2(0.24F));
    side.At({1, 0, -0.5F}).Block({0.25F, 0.25F, 3});
    side.Beam({1, 0, -1.2F}, {0.75F, 1.6F, -0.7F}, Vec2(0.18F));
    side.Colored(kRope).Rod({1, 0.2F, -1.9F}, head, 0.03F, 0.03F, 3);
    Wheel(side.At({0.45F, 1.55F, -0.7F}), 1.35F);
  });
  pen.Rod({-0.9F, 1.55F, -0.7F}, {0.9F, 1.55F, -0.7F}, 0.16F, 0.16F);
  // At a height of 3.4 the legs have come 0.49 of the way, to x 0.51 and z 1.57, so this crossbar
  // lies right between them. It must be moved if the legs or the head change.
  pen.Beam({-0.55F, 3.4F, 1.57F}, {0.55F, 3.4F, 1.57F}, Vec2(0.16F));
  pen.Colored(kRope).Only(Detail::kAlways).Rod(head, head - kUp * 3.2F, 0.03F, 0.03F, 3);
  // The rope ends at 3.8 and the crate, 0.95 high from 2.9, reaches 3.85, so the load hangs on it.
  Crate(pen.At(head - kUp * 4.1F).Turned(25), 0.95F);
  // Covers the frame from z -2.05 to 0.85 and leaves the ground under the load free.
  site.At({0, 0, -0.6F}).Solid({2.3F, 3, 2.9F});
}

void BuildQuay(const Site& site) {
  // The shore lies south of z -74, so -74 - kShoreZ is the positive depth of the quay.
  Paving(site.At({(kWestEnd + kEastEnd) / 2, 0, (kShoreZ - 74) / 2}), {kEastEnd - kWestEnd, -74 - kShoreZ},
         kStone, 1.5F);
  for (float x = kWestEnd - 6; x < 50; x += 5) {
    // The block's height makes up for the sea level it starts from, so its top is at 0.05 whatever
    // kSeaLevel is. The row runs from x -20 to 50, past both ends of the paving.
    site.At({x + 2.5F, kSeaLevel - 0.5F, kShoreZ + 0.2F})
        .Draw(kTravertine)
        .Block({5, 0.55F - kSeaLevel, 0.9F}, 0.05F);
  }
  // The two rails stop at x 6 and 10, the pier's edges, and so leave the way onto it open.
  RopeRail(site, {kWestEnd, 0, kShoreZ}, {kPierX - kPierSize.x / 2, 0, kShoreZ});
  RopeRail(site, {kPierX + kPierSize.x / 2, 0, kShoreZ}, {kEastEnd, 0, kShoreZ});
  Terrace(site, {kEastEnd + 7, 0, -74}, {12.5F, 0, -74}, 7, 2);
  House(site.At({kEastEnd + 3.5F, 0, -78.6F}, -90), {9.2F, 7}, 1, true);
  Tower(site.At({kEastEnd + 2, 0, kShoreZ - 1}), 9);
  Tower(site.At({kWestEnd - 2, 0, kShoreZ + 1.5F}), 9);
  Rampart(site, {kWestEnd - 0.8F, 0, kShoreZ + 4}, {kWestEnd - 0.8F, 0, -73});
  TriumphalArch(site.At({kPierX, 0, -71.5F}), "PORTVS");

  Crane(site.At({21, 0, -82}, 180));
  for (Placement heap :
       {Placement{{15.5F, 0, -82.6F}, 0}, Placement{{25.5F, 0, -82.4F}, 10}, Placement{{19, 0, -75.4F}, 180},
        Placement{{-3, 0, -75}, 180}, Placement{{-12.6F, 0, -78}, 90}, Placement{{-6, 0, -82.6F}, -8}}) {
    Stores(site.At(heap));
  }
  HandCart(site.At({26.5F, 0, -78}, -60));
  Statue(site.At({0, 0, -82}), 1.25F, kBronze);
  // One on each side of the pier, 3.4 from its middle.
  for (float x : {4.6F, 11.4F}) Brazier(site.At({x, 0, kShoreZ + 1.2F}));
  for (float x : {-9.0F, 23.5F}) Torch(site.At({x, 0, -76}));
}

// The origin is the middle of the planks. Rails close both long sides and the seaward end; the end
// at +Z stays open to the quay.
void BuildPier(const Site& pier) {
  const Vec3 corner{kPierSize.x / 2, 0, kPierSize.y / 2};
  Planks(pier, kPierSize);
  pier.Draw(kTimber).At({0, -0.17F, 0}).Box({kPierSize.x + 0.1F, 0.3F, kPierSize.y});
  RopeRail(pier, corner, corner * Vec3(1, 0, -1));
  RopeRail(pier, corner * Vec3(-1, 0, 1), -corner);
  RopeRail(pier, -corner, corner * Vec3(1, 0, -1));
  Torch(pier.At({1.4F, 0, 0.6F - corner.z}));
  Barrel(pier.Draw().At({-1.3F, 0, 0.8F - corner.z}), kSea);
  Basket(pier.Draw().At({-0.6F, 0.02F, 0.7F - corner.z}), kSteel);
  // One box serves both the barrel and the basket, from x -1.7 to -0.3.
  pier.At({-1, 0, 0.7F - corner.z}).Solid({1.4F, 0.9F, 0.8F});
}

Placement BuildOffice(const Site& site) {
  Table(site.At({-1.2F, 0, 0}), {1.5F, 0.85F, 0.8F});
  const Pen pen = site.Draw(kTimber);
  Level(pen.At({-1.2F, 0.86F, 0}).Turned(8).Colored(kParchment), {0.8F, 0.5F});
  Jug(pen.At({-1.75F, 0.85F, -0.15F}));
  // Mirrored about x -0.6, the poles stand at x -2.2 and 1. The rear ones are 3.05 tall and the
  // front ones 2.6, which gives the awning its slope.
  pen.Only(Detail::kAlways).At({-0.6F, 0, 0}).Mirror([](const Pen& side) {
    side.At({1.6F, 0, 0.7F}).Cylinder(0.07F, 2.6F, 4);
    side.At({1.6F, 0, -1.1F}).Cylinder(0.07F, 3.05F, 4);
  });
  Awning(pen.At({-0.6F, 3.1F, -1.2F}), {3.4F, 2.2F}, kSea);
  // The officer stands beside the table, clear of its end at x -0.45.
  return site.Spot({0.25F, 0, 0.1F});
}

}  // namespace

Harbour BuildHarbour(Object& parent) {
  Harbour harbour{.root = &parent.AddChild("Harbour")};
  const Site site(*harbour.root);
  // Half the pier's length out from the shore, so that its near end meets the quay.
  const Site pier = site.At({kPierX, 0, kShoreZ - kPierSize.y / 2});
  BuildQuay(site);
  BuildPier(pier);
  Lighthouse(site.At({-6, 0, -150}, 20));
  site.At({-7, kSeaLevel, -87.5F}, 80).Child("Skiff").Add<MeshRenderer>(ShipMesh(0), DrawAs::kStill);

  harbour.officer = BuildOffice(site.At({12.6F, 0, -79}, -60));
  // The berth is 5.6 from the pier's edge, at the height of the sea.
  harbour.berth = pier.Spot({7.6F, kSeaLevel, -4}, 180);
  harbour.angler = pier.Spot({-1.1F, 0, -3}, -90);
  harbour.rod = pier.Spot({-1, 0, 0}, 10);
  // With a width of 8, the volume starts 0.2 beyond the planks, so it does not get in the way of
  // anyone on them.
  harbour.fishingWater = &pier.At({-kPierSize.x / 2 - 4.2F, 0, -0.5F}).Child("FishingWater");
  // It stands well above the water, to be within reach of someone on the planks.
  harbour.fishingWater->Add<Collider>(Shape::Box({8, 2.2F, kPierSize.y - 0.5F}), ColliderRole::kMovable);
  for (Vec2 point : {Vec2(-9, -79.5F), Vec2(1, -77), Vec2(8, -80), Vec2(18, -78), Vec2(8.4F, -90)}) {
    harbour.walkPoints.push_back(site.Spot({point.x, 0, point.y}));
  }
  return harbour;
}

}  // namespace lanista::scenes
