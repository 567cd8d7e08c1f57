/*
 * Checks the solids that a Pen draws by measuring the meshes it builds. A signed volume catches
 * holes and inward faces at once, for plain and mirrored copies and at each level of detail. A
 * second test counts the levels in which a small shape is still drawn.
 */
#include "art/kit/pen.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace lanista::art {
namespace {

// Right only when the surface is closed and every triangle faces outward.
float Volume(const Mesh& mesh, size_t level) {
  // The shift moves the origin off the shapes. A missing face whose plane ran through the origin
  // would add nothing and go unnoticed: the loft's lower end, at y = 0, is such a face. For a
  // closed surface the shift cancels out.
  const auto at = [&](size_t i) { return mesh.vertices[mesh.indices[level][i]].position + Vec3(3, 2, 1); };
  float volume = 0;
  for (size_t i = 0; i < mesh.indices[level].size(); i += 3)
    volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
  return volume;
}

TEST(Pen, SolidsAreClosedAndFaceOutwardAtEveryLevelAlsoWhenMirrored) {
  struct Case {
    const char* name;
    void (*draw)(const Pen&);
    float volume;
  };
  const Case cases[] = {
      {"box",
       [](const Pen& p) {
         p.Box({1, 2, 3});
       },
       6},
      {"bevelled box",
       [](const Pen& p) {
         p.Box({1, 2, 3}, 0.1F);
       },
       5.885F},
      {"pyramid",
       [](const Pen& p) {
         p.Taper({1, 1}, {0, 0}, 3);
       },
       1},
      {"cylinder", [](const Pen& p) { p.Cylinder(1, 1, 8); }, 2.828F},
      {"ball",
       [](const Pen& p) {
         p.Ball({1, 1, 1}, 24);
       },
       4.07F},
      {"upright rod",
       [](const Pen& p) {
         p.Rod({0, 2, 0}, {0, 0, 0}, 1, 1, 4);
       },
       4},
      {"beam",
       [](const Pen& p) {
         p.Beam({0, 0, 0}, {3, 4, 0}, {1, 0.5F});
       },
       2.5F},
      {"concave outline",
       [](const Pen& p) {
         p.Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1);
       },
       3},
      {"arch",
       [](const Pen& p) {
         p.Arch({4, 4, 1}, 2, 3);
       },
       10.5F},
      {"loft",
       [](const Pen& p) {
         p.Loft({{{0, 0, 0}, {2, 0, 0}, {0, 0, 2}}, {{0, 1, 0}, {2, 1, 0}, {0, 1, 2}}});
       },
       2},
      {"stamp", [](const Pen& p) { p.Stamp(*BuildMesh([](const Pen& q) {
                                     q.Box({1, 1, 1});
                                   })); }, 1},
  };
  // The volumes follow from the facets, not from the ideal curves: eight sides on a radius of 1
  // cover 4 * sin 45° = 2.828, where a true circle would cover 3.142.
  for (const Case& shape : cases) {
    SCOPED_TRACE(shape.name);
    const MeshPtr mesh = BuildMesh([&](const Pen& pen) { pen.Mirror(shape.draw); });
    // The mesh holds the shape and its mirror image, hence the half. A mirrored copy left inside
    // out would subtract its volume and bring the sum to about 0.
    EXPECT_NEAR(Volume(*mesh, 0) / 2, shape.volume, 0.02F);
    // Coarser levels may lose up to 55% of the volume with their facets, which still rules out a
    // sum near 0.
    for (size_t level : {1, 2}) EXPECT_NEAR(Volume(*mesh, level) / 2, shape.volume, shape.volume * 0.55F);
  }
}

TEST(Pen, SmallShapesDropOutUnlessKept) {
  const auto levels = [](float size, bool keep) {
    const MeshPtr mesh = BuildMesh([&](const Pen& pen) {
      // The size is applied after the threshold of 0.9, so the same unit box loses one level at
      // 0.5 and two at 0.1.
      const Pen coarse = pen.DropsBelow(0.9F).Scaled(size);
      (keep ? coarse.Only(Detail::kAlways) : coarse).Box({1, 1, 1});
    });
    return std::ranges::count_if(mesh->indices, [](const auto& level) { return !level.empty(); });
  };
  EXPECT_EQ(levels(1, false), 3);
  EXPECT_EQ(levels(0.5F, false), 2);
  EXPECT_EQ(levels(0.1F, false), 1);
  EXPECT_EQ(levels(0.1F, true), 3);
}

}  // namespace
}  // namespace lanista::art
