/*
 * Sends agents across small built worlds and checks how they pass gateways, one another and ramps,
 * and where they stop; the last tests ask the navigation mesh for paths directly. AddAgent places
 * an agent, a test gives it a destination and steps the stage. Checks inside the frame loops catch
 * a fault that lasts a single frame, which a look at the end position would miss.
 */
#include "engine/navigation/nav_agent.h"

#include <gtest/gtest.h>

#include "engine/physics/casts.h"
#include "support/solids.h"
#include "support/stage.h"

namespace lanista {
namespace {

NavAgent& AddAgent(World& world, Vec3 position) {
  return world.Root().AddChild("agent", position).Add<NavAgent>();
}

bool IsInAWall(const NavAgent& agent) {
  // The probe's centre is one unit above the feet, so its radius of 0.12 keeps it clear of the
  // floor.
  return Overlaps(agent.GetWorld(), Shape::Sphere(0.12F, agent.Owner().Position() + kUp));
}

TEST(NavAgent, TwentyCrossAGatewayFromBothSidesAndStopOnTheirMarks) {
  for (const auto& [scale, yaw] : {std::pair(1.0F, 0.0F), {15, 0}, {1, 45}, {15, 27}}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale << ", yaw " << yaw);
    Stage stage([yaw = yaw](World& world) {
      AddFloor(world, 30);
      AddGateway(world, 1.2F, yaw);
    });
    std::vector<std::pair<NavAgent*, Vec3>> walkers;
    for (int i = 0; i < 20; ++i) {
      // Integer division puts two agents in each of ten columns from -4.5 to 4.5, one on either
      // side of the gateway.
      const Vec3 start = Yaw(yaw) * Vec3(float(i / 2) - 4.5F, 0, i % 2 ? 5 : -5);
      // The mark lies across the centre, such as (3.15, 0, 3.5) for a start at (-4.5, 0, -5), so
      // the ways all cross at the gateway.
      walkers.emplace_back(&AddAgent(stage.GetWorld(), start), start * -0.7F);
    }
    stage.GetWorld().SetTimeScale(scale);
    // The loop runs on world time, so a faster scale gives the agents the same time to walk but in
    // fewer, longer steps.
    while (stage.GetWorld().Time() < 14) {
      for (const auto& [agent, mark] : walkers) {
        // The same destination is set again in every frame, which must not disturb the walk.
        agent->SetDestination(mark);
        ASSERT_FALSE(IsInAWall(*agent));
      }
      stage.RunFrames(1);
    }
    for (const auto& [agent, mark] : walkers) {
      EXPECT_LT(Distance(agent->Owner().Position(), mark), 0.001F);
      EXPECT_EQ(agent->RemainingDistance(), 0);
      EXPECT_EQ(agent->Velocity(), Vec3(0));
    }
  }
}

TEST(NavAgent, StepsAsideForOneComingAndForOneStanding) {
  // At speed 0 the other agent has a destination but stays at z = 2, so the first must go around
  // without pushing it.
  for (const float otherSpeed : {1.0F, 0.0F}) {
    Stage stage([](World& world) { AddFloor(world, 30); });
    NavAgent& one = AddAgent(stage.GetWorld(), {0, 0, -5});
    NavAgent& other = AddAgent(stage.GetWorld(), {0, 0, 2});
    one.SetDestination({0, 0, 6});
    other.SetDestination({0, 0, -6});
    other.speed = otherSpeed;
    float nearest = INFINITY;
    for (int frame = 0; frame < 12 * 60; ++frame) {
      stage.RunFrames(1);
      nearest = std::min(nearest, Distance(one.Owner().Position(), other.Owner().Position()));
      ASSERT_LT(Length(one.Velocity()), 1.4F);
    }
    EXPECT_GT(nearest, 0.55F);
    EXPECT_EQ(other.Owner().Position(), Vec3(0, 0, otherSpeed > 0 ? -6 : 2));
  }
}

TEST(NavAgent, HasAStraightPathAtOnceAndObeysItsSwitches) {
  Stage stage([](World& world) { AddFloor(world, 60); });
  NavAgent& agent = AddAgent(stage.GetWorld(), {-20, 0, -15});
  const Object& body = agent.Owner();
  agent.SetDestination({20, 0, 15});
  // The way is 40 across and 30 along, hence 50, and must be known before any frame has run.
  EXPECT_NEAR(agent.RemainingDistance(), 50, 0.01F);
  agent.speed = 2;
  agent.updateRotation = false;
  stage.Run(5);
  // Five seconds at speed 2 cover 10 of the 50, a fifth of the way: 8 across and 6 along.
  EXPECT_LT(Distance(body.Position(), {-12, 0, -9}), 0.03F);
  EXPECT_EQ(body.Forward(), kForward);
  agent.updateRotation = true;
  stage.Run(1);
  EXPECT_LT(Distance(body.Forward(), {0.8F, 0, 0.6F}), 0.01F);

  const Vec3 bed(3, 0.6F, 3);
  agent.Warp(bed);
  agent.SetEnabled(false);
  // A destination given while the agent is disabled is dropped, so it stays on the bed after being
  // enabled again.
  agent.SetDestination(Vec3(0));
  stage.Run(1);
  agent.SetEnabled(true);
  stage.Run(1);
  EXPECT_EQ(body.Position(), bed);
  agent.SetDestination(Vec3(0));
  stage.Run(3);
  EXPECT_EQ(body.Position(), Vec3(0));
}

TEST(NavAgent, KeepsItsFeetOnARampAndEndsAtTheMarksOwnHeight) {
  for (const Shape& ramp : {Ramp(20), MeshRamp(20)}) {
    Stage stage([&](World& world) {
      AddFloor(world, 30);
      AddSolid(world, ramp, ColliderRole::kGround);
    });
    NavAgent& agent = AddAgent(stage.GetWorld(), {0, 0, -4});
    // At z = 5 the ramp is about 1.82 high, so this mark floats some 0.23 above it and shows that
    // the agent ends at the mark's height.
    const Vec3 mark(0, 2.05F, 5);
    agent.SetDestination(mark);
    for (int frame = 0; frame < 10 * 60; ++frame) {
      stage.RunFrames(1);
      const Vec3 at = agent.Owner().Position();
      // The last stretch is left out because the agent may already be leaving the surface for the
      // mark's height.
      if (at.z < 4.8F) {
        ASSERT_NEAR(at.y, std::max(at.z, 0.0F) * std::tan(Radians(20)), 0.12F) << at.z;
      }
    }
    EXPECT_EQ(agent.Owner().Position(), mark);
  }
}

TEST(NavMesh, KeepsADoorwayOpenWhicheverWayItFaces) {
  for (float yaw = 0; yaw <= 90; yaw += 3) {
    // The floor's width shifts the cells and the tiles' seams against the doorway.
    Stage stage([&](World& world) {
      AddFloor(world, 16 + yaw / 6);
      AddGateway(world, 1.2F, yaw);
    });
    const Vec3 inside = Yaw(yaw) * Vec3(2, 0, 3);
    // The two points lie on opposite sides of the gateway, so the path is complete only if the
    // mesh leaves the doorway open.
    EXPECT_TRUE(NavMesh::Of(stage.GetWorld()).FindPath(inside, -inside).complete) << yaw;
  }
}

TEST(NavMesh, LeadsAroundHiddenSitesThroughDoorsAndAsNearAsItCanGet) {
  Stage stage([](World& world) {
    AddFloor(world, 30);
    AddGateway(world, 1.2F);
    // This block fills the doorway, but its role is movable, so paths must lead through it.
    AddSolid(world, Shape::Box({1.2F, 2, 0.1F}, {0, 1, 0}), ColliderRole::kMovable);
    // Though hidden, this block must still be walked around, which makes the way about 20.5
    // instead of the straight 18.
    AddSolid(world, Shape::Box({6, 4, 4}, {0, 2, 8})).Hide();
    AddSolid(world, Shape::Box({0.03F, 1, 15}, {-8, 0.5F, -7.5F}));
  });
  const NavMesh& mesh = NavMesh::Of(stage.GetWorld());
  const NavPath around = mesh.FindPath({0, 0, -5}, {0, 0, 13});
  EXPECT_TRUE(around.complete);
  EXPECT_NEAR(around.Length(), 20.5F, 0.7F);
  // The block reaches 2 from its centre at the nearest sides, so there is no ground to find within
  // 1.5.
  EXPECT_FALSE(mesh.Nearest({0, 0, 8}, 1.5F));

  const NavPath fenced = mesh.FindPath({0, 0, -5}, {-11, 0, -5});
  EXPECT_FALSE(fenced.complete);
  // The fence at x = -8 is just 0.03 thick and must still stop the path, which ends on the near
  // side.
  EXPECT_LT(Distance(fenced.corners.back().position, {-7.6F, 0, -5}), 0.3F);
}

}  // namespace
}  // namespace lanista
