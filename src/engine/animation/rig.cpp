#include "engine/animation/rig.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/animation/animation_system.h"

namespace lanista {
namespace {

constexpr float kNeckShare = 0.4F;
// Not zero, which would leave normals without a direction.
constexpr float kSmallestSize = 0.001F;

void Append(Mesh& whole, const Mesh& part) {
  const auto base = uint32_t(whole.vertices.size());
  whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
  for (size_t lod = 0; lod < kLodCount; ++lod) {
    for (uint32_t index : part.indices[lod]) whole.indices[lod].push_back(base + index);
  }
  if (part.bounds.IsEmpty()) return;
  whole.bounds.Include(part.bounds.min);
  whole.bounds.Include(part.bounds.max);
}

}  // namespace

Rig::Rig(const Skeleton& skeleton) : skeleton_(skeleton) {}

std::span<Rig* const> Rig::AllIn(World& world) { return world.GetSystem<AnimationSystem>().rigs; }

void Rig::OnEnabled() { GetWorld().GetSystem<AnimationSystem>().rigs.push_back(this); }

void Rig::OnDisabled() { std::erase(GetWorld().GetSystem<AnimationSystem>().rigs, this); }

std::span<const Mat4> Rig::SkinMatrices() const {
  // Pinned bones move within the figure whenever its object does.
  if (stale_ || overridden_ != 0) Solve();
  return skin_;
}

Mat4 Rig::BoneMatrix(int bone) const {
  return Owner().WorldMatrix() * SkinMatrices()[size_t(bone)] * Compose(skeleton_.Rest(bone));
}

void Rig::OverrideBone(int bone, Vec3 worldPosition, Quat worldRotation) {
  overrides_.resize(skeleton_.bones.size());
  overrides_[size_t(bone)] = {worldPosition, worldRotation};
  overridden_ |= 1U << bone;
}

void Rig::ClearOverrides() {
  overridden_ = 0;
  stale_ = true;
}

void Rig::SetPoseSource(std::function<void(Pose&)> source) {
  source_ = std::move(source);
  stale_ = true;
}

void Rig::SetHeadTurn(Vec2 degrees) {
  stale_ = stale_ || degrees != headTurn_;
  headTurn_ = degrees;
}

void Rig::Solve() const {
  Pose pose;
  if (source_) source_(pose);
  const Mat4 fromWorld = overridden_ != 0 ? glm::inverse(Owner().WorldMatrix()) : Mat4(1);

  std::array<Joint, kMaxBones> joints;
  skin_.resize(skeleton_.bones.size());
  for (size_t i = 0; i < skin_.size(); ++i) {
    const auto [parent, rest] = skeleton_.bones[i];
    Joint& joint = joints[i];
    if (overridden_ >> i & 1U) {
      joint = {TransformPoint(fromWorld, overrides_[i].position),
               Inverse(Owner().Rotation()) * overrides_[i].rotation};
    } else {
      const Joint above = parent == kNoBone ? Joint{} : joints[size_t(parent)];
      const Vec3 reach = parent == kNoBone ? rest : rest - skeleton_.Rest(parent);
      joint = {above.position + above.rotation * (reach + pose.bones[i].shift),
               above.rotation * pose.bones[i].rotation};
      if (int(i) == skeleton_.neck || int(i) == skeleton_.head) {
        const Vec2 turn = headTurn_ * (int(i) == skeleton_.neck ? kNeckShare : 1 - kNeckShare);
        joint.rotation = Yaw(turn.y) * joint.rotation * AngleAxis(turn.x, kRight);
      }
    }
    const float size = std::max(pose.bones[i].size, kSmallestSize);
    skin_[i] = Compose(joint.position - joint.rotation * (rest * size), joint.rotation, Vec3(size));
  }
  stale_ = false;
}

const MeshPtr& Rig::MergedMesh() const {
  if (merged_ || meshes_.empty()) return merged_;
  if (meshes_.size() == 1) return merged_ = meshes_.front()->GetMesh();

  Mesh whole;
  for (const SkinnedMesh* part : meshes_) {
    if (const MeshPtr& mesh = part->GetMesh()) Append(whole, *mesh);
  }
  whole.Trim();
  for (const SkinnedMesh* part : meshes_) part->Release();
  // Made as a mutable mesh, so that its vertices may be let go once the GPU or posing holds them.
  return merged_ = std::make_shared<Mesh>(std::move(whole));
}

void Rig::LetGoOfVertices() const {
  if (!merged_ || merged_->vertices.empty()) return;
  // A part worn alone is its own mesh, which its maker may hand out again from a cache that holds it weakly,
  // as animals of one coat share theirs; only a merge of this rig's own, which nobody else holds, is let go.
  if (meshes_.size() < 2 || merged_.use_count() != 1) return;
  FindBoneBounds();
  std::vector<Vertex>().swap(const_cast<Mesh&>(*merged_).vertices);
}

void Rig::FindBoneBounds() const {
  const MeshPtr& mesh = MergedMesh();
  if (!mesh || boundsOf_.lock() == mesh) return;
  boundsOf_ = mesh;
  boneBounds_.fill({});
  for (const Vertex& vertex : mesh->vertices) {
    boneBounds_[vertex.bones[0]].Include(vertex.position);
    if (vertex.blend > 0) boneBounds_[vertex.bones[1]].Include(vertex.position);
  }
}

Bounds Rig::RestBounds(int bone) const {
  FindBoneBounds();
  return MergedMesh() ? boneBounds_[size_t(bone)] : Bounds{};
}

// A vertex moves with a blend of two bones, so it stays within the boxes that the two carry it to.
Bounds Rig::PosedBounds() const {
  if (!MergedMesh()) return {};
  FindBoneBounds();
  const std::span<const Mat4> skin = SkinMatrices();
  Bounds posed;
  for (size_t bone = 0; bone < skin.size(); ++bone) {
    const Bounds& rest = boneBounds_[bone];
    if (rest.IsEmpty()) continue;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point(corner & 1 ? rest.max.x : rest.min.x, corner & 2 ? rest.max.y : rest.min.y,
                       corner & 4 ? rest.max.z : rest.min.z);
      posed.Include(TransformPoint(skin[bone], point));
    }
  }
  return posed;
}

const MeshPtr& SkinnedMesh::GetMesh() const {
  if (!mesh_ && make_) mesh_ = make_();
  return mesh_;
}

void SkinnedMesh::OnEnabled() {
  rig_ = Owner().GetInParents<Rig>();
  if (!rig_) return;
  rig_->meshes_.push_back(this);
  rig_->merged_ = nullptr;
}

void SkinnedMesh::OnDisabled() {
  if (!rig_) return;
  std::erase(rig_->meshes_, this);
  rig_->merged_ = nullptr;
  rig_ = nullptr;
}

}  // namespace lanista
