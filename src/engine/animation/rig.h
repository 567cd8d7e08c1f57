#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace lanista {

class SkinnedMesh;

// A posed skeleton and the meshes that follow it. Bones are arrays, not objects, and the pose is worked out
// only when somebody asks for it, so a figure nobody sees costs no more than its animator's clock.
//   figure.Add<Rig>(art::HumanSkeleton());
//   figure.Add<SkinnedMesh>(body);
//   figure.AddChild("helmet").Add<SkinnedMesh>([] { return Helmet(3); });
class Rig : public Component {
 public:
  // The skeleton must outlive the rig.
  explicit Rig(const Skeleton& skeleton);

  // The shown rigs of a scene.
  static std::span<Rig* const> AllIn(World& world);

  const Skeleton& GetSkeleton() const { return skeleton_; }
  // One per bone, from rest to the present pose, both in the space of this object.
  std::span<const Mat4> SkinMatrices() const;
  // The joint's place and the bone's rotation in the world.
  Mat4 BoneMatrix(int bone) const;
  Vec3 BonePosition(int bone) const { return Vec3(BoneMatrix(bone)[3]); }

  // Pins a bone in the world, as a ragdoll does. Bones that are not pinned follow their parents.
  void OverrideBone(int bone, Vec3 worldPosition, Quat worldRotation);
  void ClearOverrides();

  // The skinned meshes that are shown now.
  std::span<SkinnedMesh* const> Meshes() const { return meshes_; }
  // All of them as one mesh, or none. The pointer stays the same until the figure is dressed differently.
  const MeshPtr& MergedMesh() const;
  // Once the GPU or posing holds what it needs of the merged mesh, empties its vertices where it is a merge
  // of several parts that nobody else holds. Its bounds and each bone's are kept, and its triangles, which
  // the vertices' new holder may number afresh.
  void LetGoOfVertices() const;
  // What that mesh covers in the present pose, in the space of this object: close to the figure whatever
  // it does, where its bounds at rest must allow for any pose. Empty without a mesh.
  Bounds PosedBounds() const;
  // What the vertices that this bone moves cover at rest, in the space of this object. Empty for a bone that
  // moves none, such as an empty hand's grip.
  Bounds RestBounds(int bone) const;

  // For the animator: where poses come from, and that the last one is out of date.
  void SetPoseSource(std::function<void(Pose&)> source);
  void MarkPoseStale() { stale_ = true; }
  // Turns neck and head away from where the pose has them, by pitch and yaw.
  void SetHeadTurn(Vec2 degrees);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class SkinnedMesh;

  struct Joint {
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  void Solve() const;
  void FindBoneBounds() const;

  const Skeleton& skeleton_;
  std::function<void(Pose&)> source_;
  std::vector<SkinnedMesh*> meshes_;
  std::vector<Joint> overrides_;
  uint32_t overridden_ = 0;
  Vec2 headTurn_{0};
  mutable std::vector<Mat4> skin_;
  mutable MeshPtr merged_;
  // What the vertices that each bone moves cover at rest, for the mesh they were found in.
  mutable std::weak_ptr<const Mesh> boundsOf_;
  mutable std::array<Bounds, kMaxBones> boneBounds_;
  mutable bool stale_ = true;
};

// A mesh that the nearest rig, on this object or above it, wears while this component is shown and enabled.
// It is modelled around the skeleton at rest; the transforms of objects below the rig play no part.
class SkinnedMesh : public Component {
 public:
  explicit SkinnedMesh(MeshPtr mesh) : mesh_(std::move(mesh)) {}
  // Not called until the mesh is first drawn, so a wardrobe of hidden variants costs nothing.
  explicit SkinnedMesh(std::function<MeshPtr()> make) : make_(std::move(make)) {}

  const MeshPtr& GetMesh() const;
  // Lets go of a mesh that can be made again.
  void Release() const {
    if (make_) mesh_ = nullptr;
  }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Rig;

  std::function<MeshPtr()> make_;
  mutable MeshPtr mesh_;
  Ref<Rig> rig_;
};

}  // namespace lanista
