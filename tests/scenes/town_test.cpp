/*
 * Checks the town as it is built: its marked spots can be walked to, its open ground is tagged and
 * closed in, and its arena doors bar or clear the way. The fixture builds a fresh town for each
 * test and keeps the Town description beside the World that holds the objects. A test can so take
 * a placement or a hinge from the one and query paths, rays and overlaps in the other. The last
 * test needs no town and samples only the lighting over a day.
 */
#include "scenes/estate/places/town.h"

#include <set>
#include <span>

#include <gtest/gtest.h>

#include "art/town/daylight.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "support/stage.h"

namespace lanista::scenes {
namespace {

struct Marker {
  std::string name;
  Vec3 position;
};

std::vector<Marker> MarkersOf(const Town& town) {
  std::vector<Marker> markers;
  // The span only borrows. The arrays made in the calls below live until the end of their
  // statement, so names and positions are copied out here.
  const auto add = [&](const std::string& name, std::span<const Placement> spots) {
    for (size_t i = 0; i < spots.size(); ++i)
      markers.push_back({name + " " + std::to_string(i), spots[i].position});
  };
  const Arena& arena = town.arena;
  add("arena", std::array{arena.middle, arena.frontDoor, arena.bettor, arena.warSign.reader,
                          arena.leftCell.waiting, arena.rightCell.waiting});
  for (const ArenaSide& side : {arena.own, arena.enemy}) {
    add("start", side.starts);
    add("entrance", side.entrances);
  }
  add("arena walk", arena.walkPoints);
  add("victory", arena.victorySpots);
  add("arena guard", arena.guards);
  const Forum& forum = town.forum;
  for (const Stall& stall : std::initializer_list<Stall>{forum.food, forum.wine, forum.water, forum.goods,
                                                         forum.nails, forum.alchemist, forum.tools,
                                                         forum.weapons, forum.shields, forum.armour}) {
    // The counter's object name labels its two spots: 0 is the keeper's, 1 the customer's.
    add(stall.counter->Name(), std::array{stall.keeper, stall.customer});
  }
  add("forum walk", forum.walkPoints);
  add("bystander", forum.bystanders);
  add("harbour", std::array{town.harbour.officer, town.harbour.angler, town.harbour.rod});
  add("harbour walk", town.harbour.walkPoints);
  add("crypt", std::array{town.crypt.monk, town.crypt.visitor, town.crypt.expeditionWait});
  add("gate", std::array{town.gate.arrival, town.gate.guards[0], town.gate.guards[1]});
  add("cart", std::array{town.marketCart.builder, town.marketCart.customer});
  // The other four places check their own markers; here they only have to join the streets.
  add("neighbour", std::array{town.school.house.bedside, town.slaveMarket.cages[0].slave, town.farm.farmer,
                              town.tavern.customer});
  return markers;
}

class TownTest : public testing::Test {
 protected:
  // The order of these three members matters. Building the stage writes to town_, which must exist
  // by then, and world_ reads the root that the building has set.
  Town town_;
  Stage stage_{[this](World& world) { town_ = BuildTown(world); }};
  World& world_ = town_.root->GetWorld();
};

TEST_F(TownTest, EveryMarkerIsAShortWalkFromTheSchoolGate) {
  // In metres: 30 seconds at 6 metres a second.
  constexpr float kHalfAMinuteAtARun = 180;
  const NavMesh& mesh = NavMesh::Of(world_);
  for (const Marker& marker : MarkersOf(town_)) {
    SCOPED_TRACE(marker.name);
    const NavPath path = mesh.FindPath(town_.school.gateway.position, marker.position);
    EXPECT_TRUE(path.complete);
    // An assertion, since back() on an empty vector is undefined. It ends the test, so later
    // markers then go unchecked.
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT(Length(Flat(path.corners.back().position - marker.position)), 0.05F);
    EXPECT_NEAR(path.corners.back().position.y, marker.position.y, 0.2F);
    EXPECT_LT(path.Length(), kHalfAMinuteAtARun);
  }
}

// Floods the town with a ball the size of the player, a metre at a time.
TEST_F(TownTest, WhereverThePlayerCanGoThereIsTaggedGround) {
  constexpr CastFilter kEverything{.layers = kAllLayers};
  for (const Hinge& hinge : {town_.arena.visitorsGate.left, town_.arena.visitorsGate.right})
    hinge.leaf->SetLocalRotation(Yaw(hinge.openYaw));
  std::set<std::pair<int, int>> seen;
  // Whole coordinates and steps of one keep x and z exact, so the casts to int below give each
  // spot one key. The height stays the same throughout: the ray of 1.1 reaches 0.2 below the
  // rounded height of the gateway.
  std::vector<Vec3> open{glm::round(town_.school.gateway.position) + kUp * 0.9F};
  while (!open.empty()) {
    const Vec3 spot = open.back();
    open.pop_back();
    // Several neighbours may push the same spot, so duplicates are dropped here. A spot counts as
    // seen even if no ground turns up beneath it.
    if (!seen.emplace(int(spot.x), int(spot.z)).second) continue;
    const auto ground = Raycast(world_, spot, -kUp, 1.1F, kEverything);
    ASSERT_TRUE(ground) << "a way out of the world at " << spot.x << ", " << spot.z;
    // The ball's underside is at 0.65, so it passes over a crate 0.5 high. The ray then meets the
    // crate, and the flood goes no further from there.
    if (ground->collider->Role() != ColliderRole::kGround) continue;
    EXPECT_TRUE((std::set<std::string>{"dirt", "wood", "stone"}.contains(ground->collider->Tag())));
    for (Vec3 way : {kRight, -kRight, kForward, -kForward}) {
      // With its radius the ball sweeps 1.32 ahead, so a spot 1 away is taken only with 0.32 clear
      // beyond it.
      if (!SphereCast(world_, spot, 0.25F, way, 1.07F, kEverything)) open.push_back(spot + way);
    }
  }
  // Without these two, a flood that got stuck at its start would pass.
  EXPECT_TRUE(seen.contains({0, 0})) << "the arena's sand";
  EXPECT_TRUE(seen.contains({8, -95})) << "the pier";
  EXPECT_FALSE(seen.contains({-39, -12})) << "the inside of the crypt";
}

TEST_F(TownTest, AnArenaGateBarsTheWayAtNoRotationAndClearsItAtItsOpenYaw) {
  const Arena& arena = town_.arena;
  for (const DoubleDoor& door : {arena.own.firstGate, arena.own.secondGate, arena.enemy.firstGate,
                                 arena.enemy.secondGate, arena.leftCell.door, arena.rightCell.door}) {
    const Vec3 middle = (door.left.leaf->Position() + door.right.leaf->Position()) / 2.0F + kUp;
    for (bool open : {false, true}) {
      for (const Hinge& hinge : {door.left, door.right})
        hinge.leaf->SetLocalRotation(Yaw(open ? hinge.openYaw : 0));
      // Closed, the ball must touch a leaf (true against false); open, it must touch nothing
      // (false against true).
      EXPECT_NE(Overlaps(world_, Shape::Sphere(0.6F, middle)), open) << door.left.leaf->Name();
    }
  }
}

TEST(Daylight, ChangesSmoothlyRoundTheClockAndTheSunStaysAboveTheHorizon) {
  // Starting from hour 24 makes minute 0 check the step over midnight too.
  Lighting last = art::LightingAt(24);
  for (int minute = 0; minute <= 24 * 60; ++minute) {
    const Lighting now = art::LightingAt(float(minute) / 60);
    ASSERT_LT(Distance(now.sunDirection, last.sunDirection), 0.02F) << minute;
    ASSERT_NEAR(now.sunStrength, last.sunStrength, 0.02F) << minute;
    // The vector points the way the light travels, so a negative y is a sun overhead. At unit
    // length, -0.1 is nearly 6 degrees above the horizon.
    ASSERT_LT(now.sunDirection.y, -0.1F) << minute;
    last = now;
  }
}

}  // namespace
}  // namespace lanista::scenes
