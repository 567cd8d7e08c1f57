#include "engine/render/passes/culling.h"

#include <gtest/gtest.h>

namespace lanista::passes {
namespace {

constexpr float kNear = 0.1F;

// An eye at the origin looking along +Z, 60 degrees high on a screen of 8 by 5.
Mat4 Lens() {
  constexpr float kFar = 500;
  Mat4 projection(0);
  projection[1][1] = 1 / std::tan(Radians(60) / 2);
  projection[0][0] = projection[1][1] * 5 / 8;
  projection[2][2] = (kFar + kNear) / (kFar - kNear);
  projection[2][3] = 1;
  projection[3][2] = -2 * kFar * kNear / (kFar - kNear);
  return projection;
}

void AddQuad(OcclusionMap& map, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  map.Add({a, b, c});
  map.Add({a, c, d});
}

// A box wholly inside the view is touched and contained; one across an edge only touched; one beside the
// view or behind the eye neither.
TEST(FrustumTest, ABoxIsWithinTheViewAcrossItsEdgeOrOutside) {
  struct Box {
    const char* what;
    Vec3 center;
    bool touched;
    bool contained;
  };
  const Frustum frustum(Lens());
  for (const Box& one :
       {Box{"ahead", {0, 0, 10}, true, true}, Box{"across the left edge", {-9, 0, 10}, true, false},
        Box{"across the near plane", {0, 0, 0}, true, false},
        Box{"beside the view", {-12, 0, 10}, false, false}, Box{"above the view", {0, 9, 10}, false, false},
        Box{"behind the eye", {0, 0, -5}, false, false}}) {
    EXPECT_EQ(frustum.Touches({one.center, Vec3(1)}), one.touched) << one.what;
    EXPECT_EQ(frustum.Contains({one.center, Vec3(1)}), one.contained) << one.what;
  }
}

struct Case {
  const char* what;
  Vec3 center;
  bool hidden;
};

// A wall 4 m wide and 4 m high, 10 m ahead: what lies wholly behind it is hidden, and what peeps past any of
// its edges, stands before it or reaches through it is not.
TEST(OcclusionMapTest, AWallHidesWhatIsWhollyBehindIt) {
  OcclusionMap map(Lens(), kNear);
  AddQuad(map, {-2, -1, 10}, {-2, 3, 10}, {2, 3, 10}, {2, -1, 10});
  for (const Case& one :
       {Case{"behind", {0, 1, 15}, true}, Case{"behind, near a corner", {-1.4F, 2.3F, 12}, true},
        Case{"past the left edge", {-3, 1, 15}, false}, Case{"past the right edge", {3, 1, 15}, false},
        Case{"over the top", {0, 4.4F, 15}, false}, Case{"under the bottom", {0, -2, 15}, false},
        Case{"before it", {0, 1, 5}, false}, Case{"through it", {0, 1, 10}, false},
        Case{"far behind", {0, 1, 200}, true}}) {
    EXPECT_EQ(map.Hides({one.center, Vec3(0.5F)}), one.hidden) << one.what;
  }
}

// A wall that runs from behind the eye to far off at a slant is cut at the near plane, and still hides.
TEST(OcclusionMapTest, AWallReachingBehindTheEyeStillHides) {
  OcclusionMap map(Lens(), kNear);
  AddQuad(map, {-12, -5, -2}, {6, -5, 16}, {6, 8, 16}, {-12, 8, -2});
  EXPECT_TRUE(map.Hides({{2, 1, 18}, Vec3(0.5F)}));
  EXPECT_FALSE(map.Hides({{2, 1, 10}, Vec3(0.5F)}));
  EXPECT_FALSE(map.Hides({{14, 1, 30}, Vec3(0.5F)}));
}

TEST(OcclusionMapTest, AnEmptyMapOrAWallTurnedEdgeOnHidesNothing) {
  OcclusionMap map(Lens(), kNear);
  EXPECT_FALSE(map.Hides({{0, 1, 15}, Vec3(0.5F)}));
  AddQuad(map, {0, -1, 5}, {0, 3, 5}, {0, 3, 20}, {0, -1, 20});
  EXPECT_FALSE(map.Hides({{0, 1, 15}, Vec3(0.5F)}));
}

}  // namespace
}  // namespace lanista::passes
