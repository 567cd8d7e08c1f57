#include "engine/physics/ragdoll.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/rig.h"
#include "engine/physics/dynamic_body.h"
#include "engine/physics/physics_system.h"

namespace lanista {
namespace {

// Slender limbs spin too easily for the solver to hold them in their joints.
constexpr float kExtraInertia = 3;
// How fast what a hand lets go of turns as it drops, in radians a second.
constexpr float kTumble = 5;

// In the bone's own space, where the joint is the origin.
Shape CapsuleOf(const RagdollPart& part, Vec3 joint, float scale) {
  const Vec3 axis = (part.end - joint) * scale;
  const float radius = part.radius * scale;
  const Quat along = Length(axis) > 0 ? Quat(kUp, Normalized(axis)) : kNoRotation;
  return Shape::Capsule(radius, Length(axis) + 2 * radius, axis / 2.0F, along);
}

DynamicBody::Frame FrameOf(const Mat4& bone) {
  const glm::mat3 axes(Normalized(Vec3(bone[0])), Normalized(Vec3(bone[1])), Normalized(Vec3(bone[2])));
  return {Vec3(bone[3]), glm::normalize(glm::quat_cast(axes))};
}

// What a hand lets go of turns as it drops so as to land on its broadest side: a shield held upright
// would otherwise roll on its rim and stand, and a spear would stand on its end.
Vec3 Topple(DynamicBody& thing, Vec3 push) {
  const btCollisionShape& shape = *thing.Raw().getCollisionShape();
  btVector3 low;
  btVector3 high;
  shape.getAabb(btTransform::getIdentity(), low, high);
  const Vec3 size = FromBullet(high - low);
  const int thinnest = size.x <= size.y && size.x <= size.z ? 0 : (size.y <= size.z ? 1 : 2);
  Vec3 thin(0);
  thin[thinnest] = 1;
  const Vec3 axis = glm::cross(thing.FrameAt(1).rotation * thin, kUp);
  // Already lying flat, it only falls the way he does.
  return (Length(axis) > 0.3F ? Normalized(axis) : glm::cross(kUp, Normalized(Flat(push)))) * kTumble;
}

}  // namespace

struct Ragdoll::Limbs {
  ~Limbs() {
    for (const auto& joint : joints) physics.Dynamics().removeConstraint(joint.get());
  }

  // Nothing for a grip that holds nothing.
  DynamicBody* Add(const RagdollPart& part) {
    const Skeleton& skeleton = rig->GetSkeleton();
    const Mat4 bone = rig->BoneMatrix(part.bone);
    const float scale = Length(Vec3(bone[1]));
    const Bounds held = part.holds ? rig->RestBounds(part.bone) : Bounds{};
    if (part.holds && held.IsEmpty()) return nullptr;
    const Vec3 joint = skeleton.Rest(part.bone);
    const Shape shape = part.holds ? Shape::Box(held.Size() * scale, (held.Center() - joint) * scale)
                                   : CapsuleOf(part, joint, scale);
    DynamicBody& body = *bodies.emplace_back(
        std::make_unique<DynamicBody>(physics, std::span(&shape, 1), part.mass, FrameOf(bone), kLimbGroup));
    bones.push_back(part.bone);
    btRigidBody& raw = body.Raw();
    raw.setMassProps(part.mass, raw.getLocalInertia() * kExtraInertia);
    raw.updateInertiaTensor();
    raw.setFriction(0.9F);
    // A limb hangs from its joints; a thing that was let go must be free to topple.
    raw.setDamping(0.1F, part.holds ? 0.2F : 0.9F);
    raw.setSleepingThresholds(part.holds ? 0.05F : 0.2F, part.holds ? 0.2F : 1.2F);

    if (part.holds) return &body;
    ofBone[size_t(part.bone)] = &body;
    int above = skeleton.bones[size_t(part.bone)].parent;
    while (above != kNoBone && !ofBone[size_t(above)]) above = skeleton.bones[size_t(above)].parent;
    if (above != kNoBone) Join(*ofBone[size_t(above)], body, part);
    return &body;
  }

  void Join(DynamicBody& parent, DynamicBody& child, const RagdollPart& part) {
    const Vec3 inParent =
        FromBullet(parent.Raw().getWorldTransform().invXform(ToBullet(child.FrameAt(1).position)));
    auto& joint = *joints.emplace_back(std::make_unique<btGeneric6DofSpring2Constraint>(
        parent.Raw(), child.Raw(), ToBullet(inParent, kNoRotation),
        ToBullet(-child.CenterOfMass(), kNoRotation)));
    // Bullet counts a joint's angles the other way round.
    joint.setAngularLowerLimit(ToBullet(part.mostTurn * Radians(-1)));
    joint.setAngularUpperLimit(ToBullet(part.leastTurn * Radians(-1)));
    physics.Dynamics().addConstraint(&joint);
  }

  PhysicsSystem& physics;
  Ref<Rig> rig;
  std::vector<std::unique_ptr<DynamicBody>> bodies{};
  // The bone of each body.
  std::vector<int> bones{};
  std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints{};
  std::array<DynamicBody*, kMaxBones> ofBone{};
};

Ragdoll::Ragdoll(std::span<const RagdollPart> parts) : parts_(parts) {}

Ragdoll::~Ragdoll() = default;

void Ragdoll::GoLimp(Vec3 push) {
  if (limbs_ || !IsLive()) return;
  const std::vector<Rig*> rigs = Owner().GetInChildren<Rig>();
  if (rigs.empty()) throw std::logic_error(Owner().Path() + " has a ragdoll but no rig");
  limbs_.reset(new Limbs{PhysicsOf(GetWorld()), rigs.front()});
  for (const RagdollPart& part : parts_) {
    DynamicBody* body = limbs_->Add(part);
    if (!body) continue;
    if (part.holds) {
      body->Raw().setAngularVelocity(ToBullet(Topple(*body, push)));
    } else {
      body->Raw().applyCentralImpulse(ToBullet(push * World::kFixedStep));
    }
  }
  limbs_->physics.ragdolls.push_back(this);
  Present(1);
}

void Ragdoll::Recover() {
  if (!limbs_) return;
  if (limbs_->rig) limbs_->rig->ClearOverrides();
  std::erase(limbs_->physics.ragdolls, this);
  limbs_.reset();
}

bool Ragdoll::IsAtRest() const {
  return limbs_ && std::ranges::none_of(limbs_->bodies, [](const auto& body) { return body->IsAwake(); });
}

void Ragdoll::Present(float stepFraction) {
  if (!limbs_->rig || IsAtRest()) return;
  for (size_t i = 0; i < limbs_->bodies.size(); ++i) {
    const DynamicBody::Frame frame = limbs_->bodies[i]->FrameAt(stepFraction);
    limbs_->rig->OverrideBone(limbs_->bones[i], frame.position, frame.rotation);
  }
}

}  // namespace lanista
