/*
 * Draws a populated town from a grid of walkable spots and holds each view to a limit on triangles
 * and draw calls. StandingSpots snaps the grid to the navigation mesh, Populate adds the crowd,
 * and the test turns a camera through four headings at each spot.
 */
#include <gtest/gtest.h>

#include "art/people/people.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/platform/gl_window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/draw_list.h"
#include "scenes/estate/places/town.h"
#include "support/stage.h"

namespace lanista {
namespace {

std::vector<Vec3> StandingSpots(World& world, float spacing) {
  std::vector<Vec3> spots;
  for (float x = -66; x < 50; x += spacing) {
    for (float z = -102; z < 15; z += spacing) {
      if (const auto spot = NavMesh::Of(world).Nearest({x, 0, z})) spots.push_back(spot->position);
    }
  }
  return spots;
}

// Fifty people, where the town is busiest: the yard, the slave market, the forum and the tavern.
void Populate(World& world) {
  Rng random(3);
  for (int i = 0; i < 50; ++i) {
    // The x of 0 is listed twice, so twenty people gather there and ten at each other place.
    const Vec3 place = Vec3(std::array{-46, -20, 0, 0, 33}[size_t(i % 5)], 0, -43);
    Object& person =
        world.Root().AddChild("person", place + Vec3(random.Range(-8, 8), 0, random.Range(-5, 5)));
    art::AddPerson(person, art::Role(i % int(art::Role::kCount)), i);
  }
}

TEST(DrawingBudget, HoldsFromEverySpotInTown) {
  // Comes before the renderer, which needs a GL context from its creation until its destruction.
  const GlWindow window(GlWindow::Kind::kOffscreen, "", {16, 16});
  Renderer renderer(Renderer::Output::kMemory);
  Stage stage([](World& world) { scenes::BuildTown(world), Populate(world); }, {.screen = {80, 50}});
  World& world = stage.GetWorld();
  Object& eye = world.Root().AddChild("eye");
  eye.Add<Camera>();

  // A spacing of 12 gives at most 10 by 10 spots, and 33 at most 4 by 4, which keeps the costlier
  // quality to 64 views.
  for (const auto& [quality, mostTriangles, spacing] : {std::tuple(0, 30'000, 12.0F), {5, 200'000, 33.0F}}) {
    stage.display.quality = quality;
    for (const Vec3 spot : StandingSpots(world, spacing)) {
      eye.SetPosition(spot + kUp * 1.7F);
      renderer.CatchUp();
      // Takes the catching up that follows a move; its stats are dropped so that only settled
      // frames are measured.
      renderer.Draw(world, {});
      for (const float heading : {0.0F, 90.0F, 180.0F, 270.0F}) {
        eye.SetRotation(Yaw(heading));
        const FrameStats stats = renderer.Draw(world, {});
        SCOPED_TRACE(testing::Message() << "at " << spot.x << ", " << spot.z << " heading " << heading);
        EXPECT_LE(stats.triangles, mostTriangles);
        EXPECT_LE(stats.drawCalls, 150);
      }
    }
  }
}

}  // namespace
}  // namespace lanista
