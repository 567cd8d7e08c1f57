/*
 * Drops one fighter nine times, three pushes at each of three yaws, and checks the heap it ends
 * in. Every round shares the same Rig and Ragdoll, so Recover has to undo one fall before GoLimp
 * starts the next. All positions are read from the rig's bones, so the ragdoll must drive the rig
 * for the checks to hold.
 */
#include "art/motion/ragdoll.h"

#include <glm/matrix.hpp>
#include <gtest/gtest.h>

#include "art/motion/skeletons.h"
#include "engine/animation/rig.h"
#include "support/solids.h"
#include "support/stage.h"

namespace lanista {
namespace {

using namespace art::human;

TEST(Ragdoll, FallsWithThePushSettlesInOnePieceAndGetsUpAgain) {
  Stage stage([](World& world) { AddFloor(world); });
  Object& fighter = stage.GetWorld().Root().AddChild("fighter", {5, 0, 5});
  const Rig& rig = fighter.Add<Rig>(art::HumanSkeleton());
  auto& ragdoll = fighter.Add<Ragdoll>(art::HumanRagdoll());
  for (const float yaw : {0.0F, 70.0F, 200.0F}) {
    for (const Vec3 push : {-kForward, kForward, kRight}) {
      SCOPED_TRACE(testing::Message() << yaw << ", " << Heading(push));
      fighter.SetRotation(Yaw(yaw));
      ragdoll.GoLimp(Yaw(yaw) * push * 400.0F);
      stage.Run(7);
      EXPECT_TRUE(ragdoll.IsAtRest());
      EXPECT_GT(glm::dot(rig.BonePosition(kHead) - fighter.Position(), Yaw(yaw) * push), 0.3F);
      // Starts at the second part, since each bone checked here needs a parent to index both the
      // rig and kRest.
      for (const RagdollPart& part : art::HumanRagdoll().subspan(1)) {
        const int parent = rig.GetSkeleton().bones[size_t(part.bone)].parent;
        EXPECT_NEAR(rig.BonePosition(part.bone).y, 0.28F, 0.25F) << part.bone;
        EXPECT_NEAR(Distance(rig.BonePosition(part.bone), rig.BonePosition(parent)),
                    Distance(kRest[size_t(part.bone)], kRest[size_t(parent)]), 0.02F);
      }
      // In the thigh's own frame the ankle's z shows which way the knee is bent, however the body
      // lies.
      const Vec3 ankleFromThigh =
          TransformPoint(glm::inverse(rig.BoneMatrix(kThighLeft)), rig.BonePosition(kFootLeft));
      EXPECT_LT(ankleFromThigh.z, 0.03F) << "A knee bends backwards only";

      ragdoll.Recover();
      EXPECT_LT(Distance(rig.BonePosition(kHead), fighter.Position() + kRest[kHead]), 0.001F);
    }
  }
}

}  // namespace
}  // namespace lanista
