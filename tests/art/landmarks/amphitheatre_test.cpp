/*
 * Checks the crowd of the amphitheatre in two ways. The first test culls a dense sample of
 * spectators for cameras over the sand and compares, eye by eye, how many triangles face the
 * camera before and after. The second seats the crowd in a staged world and reads the seat numbers
 * back from the bone indices of the vertices.
 */
#include "art/landmarks/amphitheatre.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "art/kit/pen.h"
#include "art/people/people.h"
#include "engine/render/mesh_renderer.h"
#include "support/stage.h"

namespace lanista::art::amphitheatre {
namespace {

// The sign of the dot product tells on which side of a triangle's plane the eye lies, taking
// counter-clockwise corners as the front. Edge-on and zero-area triangles give 0 and are not
// counted.
int FacesTowards(const Mesh& mesh, Lod lod, Vec3 eye) {
  const std::vector<uint32_t>& indices = mesh.indices[size_t(lod)];
  int count = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[indices[i]].position;
    const Vec3 b = mesh.vertices[indices[i + 1]].position;
    const Vec3 c = mesh.vertices[indices[i + 2]].position;
    count += glm::dot(glm::cross(b - a, c - a), eye - a) > 0 ? 1 : 0;
  }
  return count;
}

size_t Triangles(const Mesh& mesh) {
  size_t count = 0;
  for (const std::vector<uint32_t>& level : mesh.indices) count += level.size() / 3;
  return count;
}

// Spectators in a bay's stands, from the front row to the back, turned every way.
MeshPtr StandsFullOfSpectators() {
  return BuildMesh([](const Pen& pen) {
    int variant = 0;
    // Six rows of five places with eight turns each make 240 spectators. The last row, number 5,
    // stands at height 6.55 and depth -6.15.
    for (int row = 0; row < 6; ++row) {
      for (float x = -3; x <= 3; x += 1.5F) {
        for (float turn = -180; turn < 180; turn += 45) {
          pen.At({x, 3.45F + 0.62F * float(row), -0.9F - 1.05F * float(row)})
              .Turned(turn)
              .Stamp(*Spectator(variant++ % kSpectatorCount));
        }
      }
    }
  });
}

TEST(Amphitheatre, TheCrowdKeepsEveryFaceThatACameraOverTheSandSees) {
  const MeshPtr whole = StandsFullOfSpectators();
  const MeshPtr seen = SeenFromTheSand(*whole);
  // The stands run towards negative z, so the middle of the sand is kWallRadius the other way, and
  // the eyes circle it out to just inside the wall.
  const Vec3 middle{0, 0, kWallRadius};
  for (float degrees = 0; degrees < 360; degrees += 15) {
    for (const float away : {0.0F, 6.0F, 12.0F, kWallRadius - 0.05F}) {
      for (const float height : {0.0F, 4.0F, 8.0F, 12.0F}) {
        const Vec3 eye = middle + Yaw(degrees) * kForward * away + kUp * height;
        for (const Lod lod : {Lod::kNear, Lod::kMiddle, Lod::kFar}) {
          EXPECT_EQ(FacesTowards(*seen, lod, eye), FacesTowards(*whole, lod, eye))
              << "from " << degrees << " degrees, " << away << " m out and " << height << " m up";
        }
      }
    }
  }
  // Their backs are left out, and so are the corners that only those used.
  EXPECT_LT(Triangles(*seen), Triangles(*whole) * 9 / 10);
  EXPECT_LT(seen->vertices.size(), whole->vertices.size() * 9 / 10);
  // This eye is behind the last row, where culled backs must be missing.
  EXPECT_LT(FacesTowards(*seen, Lod::kNear, {0, 5, -20}), FacesTowards(*whole, Lod::kNear, {0, 5, -20}));
}

// The stands of each bay are drawn in parts, each seat in one of them.
TEST(Amphitheatre, EverySeatOfEveryBayIsTakenOnce) {
  std::map<std::tuple<int, int>, std::multiset<int>> seatsOfBays;
  Stage stage([&](World& world) {
    SeatCrowd(world.Root());
    for (const MeshRenderer* rows : world.Root().GetInChildren<MeshRenderer>()) {
      const Vec3 bay = rows->Owner().Position();
      // The set folds the many vertices of a seat into one entry per renderer, while the bay's
      // multiset keeps repeats, so a seat drawn by two renderers of one bay is counted twice and
      // fails.
      std::set<int> seats;
      for (const Vertex& vertex : rows->mesh->vertices) seats.insert(vertex.bones[0]);
      seatsOfBays[{int(std::lround(bay.x)), int(std::lround(bay.z))}].insert(seats.begin(), seats.end());
    }
  });
  EXPECT_EQ(seatsOfBays.size(), size_t(kBays - 1));
  std::multiset<int> everySeat;
  for (int seat = 1; seat <= 24; ++seat) everySeat.insert(seat);
  for (const auto& [bay, seats] : seatsOfBays) EXPECT_EQ(seats, everySeat);
}

}  // namespace
}  // namespace lanista::art::amphitheatre
