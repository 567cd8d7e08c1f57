/*
 * Builds the school, slave market, farm and tavern into one bare stage and checks that they can be
 * used: walkers find their way, the look ray meets the right thing, and dice stay on their table.
 * Each builder returns a record of its spots and objects, which the fixture keeps and the tests
 * read. The checks ask the navigation mesh, ray casts and physics directly, without a player.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/casts.h"
#include "engine/physics/rigid_body.h"
#include "scenes/estate/places/farm.h"
#include "scenes/estate/places/school.h"
#include "scenes/estate/places/slave_market.h"
#include "scenes/estate/places/tavern.h"
#include "support/stage.h"

namespace lanista::scenes {
namespace {

constexpr Vec3 kEyes{0, 1.65F, 0};

// Clamping leaves a point as it was only when it lies inside on all three axes: with a maximum x
// of 5, a point at 6 becomes 5 and no longer matches. A point on the boundary counts as inside.
bool Holds(const Bounds& volume, Vec3 point) { return glm::clamp(point, volume.min, volume.max) == point; }

class EstatePlaces : public testing::Test {
 protected:
  // Each spot can be walked to, and a walker ends close enough for it to count as arriving.
  template <class Spots = std::initializer_list<Placement>>
  void ExpectReachable(const char* what, const Spots& spots) {
    int index = 0;
    for (const Placement& spot : spots) {
      const NavPath path = NavMesh::Of(stage_.GetWorld()).FindPath(start_, spot.position);
      SCOPED_TRACE(testing::Message() << what << " " << index++);
      // A failure here leaves only this helper: the other spots of the group are skipped, but the
      // test goes on with the next group. It also guards the line below, which needs a path that
      // has corners.
      ASSERT_TRUE(path.complete);
      EXPECT_LT(Distance(path.corners.back().position, spot.position), 0.12F);
    }
  }

  // Gives the owner of the first collider between the viewer's eyes and the point, or null when
  // nothing is hit within 2.5 units. Anything standing in the way is therefore returned in place
  // of the thing aimed at.
  Object* LookedAt(const Placement& viewer, Vec3 point) {
    const Vec3 eyes = viewer.position + kEyes;
    const auto hit = Raycast(stage_.GetWorld(), eyes, Normalized(point - eyes), 2.5F);
    return hit ? &hit->collider->Owner() : nullptr;
  }

  School school_;
  SlaveMarket market_;
  Farm farm_;
  TavernPlace tavern_;
  // Members are set up in the order they are declared. The four places must stay above the stage,
  // whose callback fills them in, and the start below it, since it reads the bedside that the
  // callback has just stored.
  Stage stage_{[this](World& world) {
    school_ = BuildSchool(world.Root());
    market_ = BuildSlaveMarket(world.Root());
    farm_ = BuildFarm(world.Root());
    tavern_ = BuildTavern(world.Root());
  }};
  Vec3 start_ = school_.house.bedside.position;
};

TEST_F(EstatePlaces, EverySpotCanBeWalkedTo) {
  const MastersHouse& house = school_.house;
  ExpectReachable("house", {house.porch, house.deskUser, house.chest.user, house.secondChest.chest.user,
                            house.secondChest.builder});
  const TrainingYard& yard = school_.yard;
  for (size_t i = 0; i < 4; ++i) {
    ExpectReachable("training", {yard.strength[i].trainee, yard.defense[i].trainee, yard.agility[i].trainee,
                                 yard.vitality[i].trainee});
  }
  ExpectReachable("course", yard.runningCourse);
  ExpectReachable("idle", yard.idleSpots);
  ExpectReachable("doctore", yard.doctoreRound);
  for (const Hut& shed : school_.sheds) ExpectReachable("shed", {shed.doorstep, shed.builder});
  ExpectReachable("toilet and well", {school_.toilet.doorstep, school_.toilet.builder, school_.bucket});
  const ForgeSite& forge = school_.forge;
  ExpectReachable("forge", {forge.builder, forge.waitWithout, forge.wait, forge.anvil});
  const StaffSpots& staff = school_.staff;
  ExpectReachable("staff",
                  {staff.architect, staff.medic, staff.trader, staff.bandit, staff.doctore, staff.camel});
  ExpectReachable("post", school_.guardPosts);
  ExpectReachable("sentry", school_.guardRound);

  for (const Cage& cage : market_.cages) ExpectReachable("cage", {cage.slave, cage.customer});
  ExpectReachable("auction", {market_.dealer, market_.lot});
  ExpectReachable("onlooker", market_.onlookers);

  ExpectReachable("farm", {farm_.entrance, farm_.farmer, farm_.customer, farm_.barn.builder,
                           farm_.woodshed.builder, farm_.windmillDoor});
  const FamilySpots& family = farm_.family;
  ExpectReachable("family", {family.wife, family.son, family.uncle, family.grandfather, family.motherInLaw,
                             family.chopping, family.mining});
  const Livestock& stock = farm_.livestock;
  for (const auto& row : {stock.newCows, stock.newSheep, stock.newChickens})
    ExpectReachable("new animal", row);
  ExpectReachable("pen", stock.penSpots);

  // Paths begin at the tavern's own doorstep from here on, so the checks below cover the way from
  // its door to its spots, not the way from the school.
  start_ = tavern_.doorstep.position;
  ExpectReachable("tavern", {tavern_.innkeeper, tavern_.customer, tavern_.dice.gambler, tavern_.dice.player,
                             tavern_.alcove.bedside, tavern_.alcove.guest});
  ExpectReachable("hostess", tavern_.hostessRound);
  ExpectReachable("drinker", tavern_.drinkers);
}

TEST_F(EstatePlaces, RunnersGoStraightFromOneWaypointToTheNext) {
  const auto& course = school_.yard.runningCourse;
  for (size_t i = 0; i < course.size(); ++i) {
    const Vec3 from = course[i].position;
    // The remainder brings the last waypoint back to the first, so the closing leg is checked too.
    const Vec3 to = course[(i + 1) % course.size()].position;
    // A path that bends round an obstacle is longer than the straight line, and only 0.1 of extra
    // length is allowed.
    EXPECT_LT(NavMesh::Of(stage_.GetWorld()).FindPath(from, to).Length(), Distance(from, to) + 0.1F) << i;
  }
}

TEST_F(EstatePlaces, AnAnimalIsInThePenOnlyOnceItHasBeenLedThere) {
  const Livestock& stock = farm_.livestock;
  for (const Placement& spot : stock.penSpots) EXPECT_TRUE(Holds(stock.pen, spot.position + kUp));
  for (const auto& row : {stock.newCows, stock.newSheep, stock.newChickens}) {
    for (const Placement& spot : row) {
      // Tries a point 1.5 units before and behind each new animal, turned with its spot, so that
      // one standing close to the pen can't reach into it.
      for (const float z : {-1.5F, 1.5F}) EXPECT_FALSE(Holds(stock.pen, spot.ToWorld({0, 1, z})));
    }
  }
}

TEST_F(EstatePlaces, TheLookRayReachesWhatThePlayerUses) {
  const MastersHouse& house = school_.house;
  // The second chest stands only once its building is up, so that is shown before the ray is aimed
  // at it.
  house.secondChest.building->Show();
  const std::pair<Placement, Object*> uses[] = {{house.bedside, house.bed},
                                                {house.deskUser, house.desk},
                                                {house.chest.user, house.chest.box},
                                                {house.secondChest.chest.user, house.secondChest.chest.box},
                                                {school_.bucket, school_.well},
                                                {farm_.windmillDoor, farm_.windmill},
                                                {tavern_.dice.player, tavern_.dice.table}};
  for (const auto& [user, thing] : uses)
    EXPECT_EQ(LookedAt(user, thing->Position() + kUp * 0.7F), thing) << thing->Name();

  for (const Cage& cage : market_.cages) {
    Object& slave = market_.root->AddChild("Slave", cage.slave);
    slave.Add<Collider>(Shape::Figure(), ColliderRole::kCharacter);
    // From the same spot, a ray at the slave's chest must pass the door and reach him, while one
    // at his feet must stop at the door's leaf.
    EXPECT_EQ(LookedAt(cage.customer, slave.Position() + kUp * 1.2F), &slave);
    EXPECT_EQ(LookedAt(cage.customer, slave.Position()), cage.door.leaf);
  }
}

TEST_F(EstatePlaces, APlotLosesItsStakesWhenWorkStartsOrASavedBuildingIsShown) {
  // The forge is only under construction and the barn already built, which covers both ways a plot
  // is taken; the woodshed is left alone to show that an untouched plot keeps its stakes.
  school_.forge.construction->Show();
  farm_.barn.building->Show();
  EXPECT_FALSE(school_.forge.vacant->IsShown());
  EXPECT_FALSE(farm_.barn.vacant->IsShown());
  EXPECT_TRUE(farm_.woodshed.vacant->IsShown());
}

TEST_F(EstatePlaces, AHardThrownDieStaysOnTheFelt) {
  const DiceTable& dice = tavern_.dice;
  // Eight throws, from 0 to 315 degrees, go out from the same point, so each side and corner of
  // the table is tried.
  for (float yaw = 0; yaw < 360; yaw += 45) {
    Object& die = tavern_.root->AddChild("Die", dice.release);
    die.Add<Collider>(Shape::Box(Vec3(0.1F)), ColliderRole::kMovable);
    die.Add<RigidBody>().SetVelocity(Yaw(yaw) * Vec3{0, 2, 7});
    stage_.Run(4);
    // A die 0.1 across has its centre 0.05 above the felt when it lies flat; one that fell off the
    // table would be far below that.
    EXPECT_NEAR(die.Position().y, dice.felt->Position().y + 0.05F, 0.03F) << yaw;
    // Cleared away so that the next die can't strike it.
    die.Destroy();
  }
}

}  // namespace
}  // namespace lanista::scenes
