/*
 * Tests a rig on a column of three bones, small enough to work out each position by hand. The
 * tests cover when a pose is computed, bones pinned in the world, meshes merged into one, a head
 * that turns to a target, and bounds that follow the pose. Frames mark time, but bones, skin
 * matrices and the merged mesh are asked for directly.
 */
#include "engine/animation/rig.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/kits/equipment_part.h"
#include "engine/kits/head_look.h"
#include "support/stage.h"

namespace lanista {
namespace {

enum Bone { kBody, kNeck, kHead };
// Joints are given from the figure's origin, not from their parent: the head is at 1.5, which is
// 0.1 above the neck.
const Skeleton kColumn{{{kNoBone, {0, 1, 0}}, {kBody, {0, 1.4F, 0}}, {kNeck, {0, 1.5F, 0}}}, kNeck, kHead};

// The three corners coincide, since the tests need no area; the height serves as a mark that tells
// the meshes apart after merging.
MeshPtr Triangle(float height) {
  return std::make_shared<Mesh>(Mesh{std::vector<Vertex>(3, {.position = {0, height, 0}}), {{{0, 1, 2}}}});
}

// The figure stands at x = 5 and is turned by 90 degrees, so its forward is the world's x axis.
class RigTest : public testing::Test {
 protected:
  Object* figure = nullptr;
  Rig* rig = nullptr;
  Stage stage{[this](World& world) {
    figure = &world.Root().AddChild("figure", {5, 0, 0}, 90);
    rig = &figure->Add<Rig>(kColumn);
  }};
};

TEST_F(RigTest, ThePoseIsWorkedOutOnlyWhenAskedForAndCarriesChildrenAlong) {
  int samples = 0;
  const auto bow = [&](float, const Cues&, Pose& pose) {
    ++samples;
    pose[kBody].rotation = Euler(90, 0, 0);
  };
  figure->Add<Animator>(
      std::make_shared<AnimatorGraph>(AnimatorGraph{{{"bow", {.length = 1, .loops = true, .bones = bow}}}}));
  stage.Run(1);
  EXPECT_EQ(samples, 0);
  // The head is 0.5 above the body joint at height 1. Bowing by 90 degrees lays this length
  // forward along x: 5 + 0.5 at height 1.
  EXPECT_LT(Distance(rig->BonePosition(kHead), {5.5F, 1, 0}), 1e-4F);
  rig->SkinMatrices();
  // The skin matrices reuse the pose that was sampled for the bone's position.
  EXPECT_EQ(samples, 1);
}

TEST_F(RigTest, PinnedBonesStayInTheWorldUntilCleared) {
  rig->OverrideBone(kNeck, {1, 2, 3}, Euler(90, 0, 0));
  rig->SkinMatrices();
  figure->SetPosition({9, 0, 0});
  // The pinned neck is tipped by 90 degrees, so the head's 0.1 above it points along z, from 3 to
  // 3.1. Moving the figure must not carry it along.
  EXPECT_LT(Distance(rig->BonePosition(kHead), {1, 2, 3.1F}), 1e-4F);
  rig->ClearOverrides();
  EXPECT_LT(Distance(rig->BonePosition(kHead), {9, 1.5F, 0}), 1e-4F);
}

TEST_F(RigTest, BakingPutsTheShownVariantIntoTheOneMeshAndMakesNoOther) {
  figure->Add<SkinnedMesh>(Triangle(1));
  auto& helmets = figure->AddChild().Add<EquipmentPart>();
  // The maker throws, so the test fails if a variant that is not shown is ever built.
  helmets.AddVariant("cap", []() -> MeshPtr { throw std::logic_error("never worn"); });
  helmets.AddVariant("crest", [] { return Triangle(2); }).Show();
  EXPECT_EQ(rig->MergedMesh()->vertices.size(), 3);

  figure->Hide();
  // Baked while the figure is hidden; the merged mesh must still include the variant once the
  // figure is shown again.
  helmets.Bake();
  figure->Show();
  const Mesh& dressed = *rig->MergedMesh();
  ASSERT_EQ(dressed.indices[0].size(), 6);
  // Index 5 is the last corner of the second triangle, and a height of 2 marks it as the crest.
  EXPECT_EQ(dressed.vertices[dressed.indices[0][5]].position.y, 2);

  helmets.Unbake();
  EXPECT_EQ(rig->MergedMesh()->vertices.size(), 3);
}

// Only the merged mesh is kept of what can be made again; dressing anew makes it once more.
TEST_F(RigTest, AMadePartIsHeldOnlyInTheMergedMeshAndMadeAgainWhenTheFigureIsRedressed) {
  // A weak pointer watches the made mesh without keeping it alive, so it expires as soon as no one
  // else holds it.
  std::weak_ptr<const Mesh> made;
  int makes = 0;
  figure->Add<SkinnedMesh>(Triangle(1));
  figure->Add<SkinnedMesh>([&] {
    ++makes;
    MeshPtr crest = Triangle(2);
    made = crest;
    return crest;
  });
  Object& cloak = figure->AddChild();
  cloak.Add<SkinnedMesh>(Triangle(3));
  ASSERT_EQ(rig->MergedMesh()->vertices.size(), 9);
  EXPECT_TRUE(made.expired());

  cloak.Hide();
  // Hiding the cloak changes what is worn, so the merge is done again and calls the maker a second
  // time; the part at hand is then the remaining 6 indices.
  const Mesh& undressed = *rig->MergedMesh();
  EXPECT_EQ(makes, 2);
  ASSERT_EQ(undressed.indices[0].size(), 6);
  EXPECT_EQ(undressed.vertices[undressed.indices[0][5]].position.y, 2);
}

TEST_F(RigTest, TheHeadFollowsItsTargetWithinTheNecksReach) {
  auto& look = figure->Add<HeadLook>();
  // The third column of the matrix is the head's forward axis; its heading is measured from the
  // figure's own 90 degrees.
  const auto turn = [&] { return DeltaAngle(90, Heading(Vec3(rig->BoneMatrix(kHead)[2]))); };
  // A target at -100 is followed as far as -70, while one almost behind, at 170, is given up and
  // the head returns to 0. Each expected angle is well over 10 degrees from the one before, so the
  // check after one frame can tell turning from snapping.
  for (const auto& [bearing, expected] : {std::pair{40.0F, 40.0F}, {-100, -70}, {170, 0}, {30, 30}}) {
    look.SetTarget(Vec3(5, 1.6F, 0) + Yaw(90 + bearing) * kForward * 3.0F);
    stage.RunFrames(1);
    EXPECT_GT(std::abs(turn() - expected), 10) << "snapped to " << bearing;
    stage.Run(2);
    EXPECT_NEAR(turn(), expected, 0.5F) << bearing;
  }
  look.SetEnabled(false);
  // No frame runs in between, so switching the look off takes effect at once.
  EXPECT_NEAR(turn(), 0, 0.01F);
}

// An outline is fitted to these, so a vertex outside them would be cut off.
TEST_F(RigTest, ThePosedBoundsHoldEveryVertexAsTheFigureBows) {
  auto mesh = std::make_shared<Mesh>();
  // The second vertex is shared between two bones, with 128 / 255 or about half of its weight on
  // the head.
  mesh->vertices = {{.position = {0, 0, 0}, .bones = {kBody, kBody}},
                    {.position = {0.2F, 1.45F, 0}, .bones = {kNeck, kHead}, .blend = 128},
                    {.position = {0, 1.6F, 0.1F}, .bones = {kHead, kHead}}};
  figure->Add<SkinnedMesh>(mesh);
  EXPECT_NEAR(rig->PosedBounds().max.y, 1.6F, 1e-4F);

  figure->Add<Animator>(std::make_shared<AnimatorGraph>(
      AnimatorGraph{{{"bow", {.length = 1, .loops = true, .bones = [](float, const Cues&, Pose& pose) {
                                pose[kBody].rotation = Euler(90, 0, 0);
                                pose[kHead].rotation = Euler(0, 0, 90);
                              }}}}}));
  stage.Run(1);
  const Bounds posed = rig->PosedBounds();
  const std::span<const Mat4> skin = rig->SkinMatrices();
  for (const Vertex& vertex : mesh->vertices) {
    const float blend = vertex.blend / 255.0F;
    // Skins the vertex by hand, mixing the two bones' results by the blend; the bounds must hold
    // the mixed position as well.
    const Vec3 at = TransformPoint(skin[vertex.bones[0]], vertex.position) * (1 - blend) +
                    TransformPoint(skin[vertex.bones[1]], vertex.position) * blend;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(at, posed.min - 1e-4F)) &&
                glm::all(glm::lessThanEqual(at, posed.max + 1e-4F)))
        << at.x << " " << at.y << " " << at.z;
  }
  // The bow brings the top down from 1.6 to around the body joint's height of 1, so bounds that
  // merely grew to hold both poses would fail.
  EXPECT_LT(posed.max.y, 1.1F);
}

}  // namespace
}  // namespace lanista
