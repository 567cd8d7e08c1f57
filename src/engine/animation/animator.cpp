/*
 * Runs an animator graph through Playback and puts the outcome on the figure. A frame follows
 * changed booleans, advances the clock, fires the events passed and then applies the pose. Bones
 * reach the rig through a callback, while clips that move the object are written to its transform
 * here. OnCreated must come first, as it makes the target that the later steps use.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/animation/playback.h"
#include "engine/animation/rig.h"
#include "engine/core/world.h"

namespace lanista {
namespace {

// Slower than this is standing, and much faster than a gait's own speed is a jump to another place.
constexpr float kSlowestWalk = 0.1F;
constexpr float kSlowestGaitRate = 0.4F;
constexpr float kFastestGaitRate = 2.5F;
constexpr float kTravelTurnRate = 8;

// Differs from place to place, so that a crowd does not breathe in step.
float PhaseAt(Vec3 position) { return glm::fract(position.x * 0.731F + position.z * 0.377F); }

}  // namespace

// What the clips move.
struct Animator::Target {
  Ref<Rig> rig;
  bool movesObject = false;
  Vec3 restPosition{0};
  Quat restRotation = kNoRotation;
  Vec3 restScale{1};
  Vec3 lastPosition{0};
  Vec3 travel{0};
};

Animator::Animator(GraphPtr graph) {
  if (graph) playback_ = std::make_unique<Playback>(std::move(graph), raised_);
}

Animator::~Animator() {
  // The pose source holds a plain pointer to this animator, so it must go before the animator
  // does.
  if (target_ && target_->rig) target_->rig->SetPoseSource(nullptr);
}

// raised_ holds the names that are true, each once, as equal values return early. Changes are only
// noted here, so several in one frame are followed together.
void Animator::SetBool(std::string_view name, bool value) {
  if (value == GetBool(name)) return;
  if (value) {
    raised_.emplace_back(name);
  } else {
    std::erase(raised_, name);
  }
  booleansChanged_ = true;
}

bool Animator::GetBool(std::string_view name) const {
  return std::ranges::find(raised_, name) != raised_.end();
}

void Animator::SetTrigger(std::string_view name) {
  if (playback_ && IsEnabled()) playback_->Trigger(name);
}

void Animator::Play(std::string_view state, float fadeSeconds) {
  if (playback_) playback_->Enter(playback_->Graph().StateNamed(state), fadeSeconds);
}

std::string_view Animator::StateName() const {
  return playback_ ? std::string_view(playback_->Current().name) : std::string_view();
}

void Animator::OnEvent(std::string name, std::function<void()> handler) {
  handlers_.push_back({std::move(name), std::move(handler)});
}

void Animator::OnCreated() {
  if (!playback_) return;
  const auto anyClipHas = [this](auto channel) {
    return std::ranges::any_of(playback_->Graph().states,
                               [&](const AnimatorGraph::State& state) { return bool(state.clip.*channel); });
  };
  target_ = std::make_unique<Target>(Target{.movesObject = anyClipHas(&AnimationClip::object),
                                            .restPosition = Owner().LocalPosition(),
                                            .restRotation = Owner().LocalRotation(),
                                            .restScale = Owner().LocalScale()});
  if (!anyClipHas(&AnimationClip::bones)) return;
  const std::vector<Rig*> rigs = Owner().GetInChildren<Rig>();
  if (rigs.empty()) return;
  target_->rig = rigs.front();
  target_->rig->SetPoseSource([this](Pose& pose) { playback_->Sample({target_->travel, gap_}, pose); });
}

void Animator::OnEnabled() {
  if (!playback_ || !fresh_) return;
  fresh_ = false;
  playback_->FollowBooleans();
  // At x 10 and z 4 the phase is fract(7.31 + 1.508) = 0.818.
  playback_->Settle(PhaseAt(Owner().Position()));
  Apply();
}

void Animator::OnDisabled() {
  // While the object is still shown, only this component was switched off, and it will carry on
  // from where it was.
  if (!playback_ || Owner().IsShown()) return;
  playback_->Restart();
  fresh_ = true;
}

void Animator::OnFrame() {
  if (!playback_) return;
  if (std::exchange(booleansChanged_, false)) playback_->FollowBooleans();
  if (playback_->IsStill()) return;

  float seconds = (realTime_ ? GetWorld().RealDeltaTime() : DeltaTime()) * GaitRate();
  while (const AnimationClip::Event* event = playback_->Advance(seconds)) {
    Fire(event->name);
    // A handler may have switched this off, and then neither later events nor the pose should
    // follow.
    if (!IsLive()) return;
  }
  Apply();
}

void Animator::Fire(std::string_view event) {
  // Counts by index, as a handler that adds another can move the vector's storage and invalidate
  // its iterators.
  for (size_t i = 0; i < handlers_.size(); ++i) {
    // A copy, as the handler may add others.
    if (handlers_[i].event == event) std::function(handlers_[i].call)();
  }
}

// Matches the walk to the ground covered. With a clip speed of 1.5 and no scaling, moving at 3
// plays at 2; moving at 0.3 gives 0.2, raised to 0.4; moving at 6 gives 4, past the limit of 2.5,
// so speed_ is used.
float Animator::GaitRate() {
  const float groundSpeed = playback_->Current().clip.groundSpeed;
  if (groundSpeed <= 0 || DeltaTime() <= 0) return speed_;

  const Vec3 position = Owner().Position();
  const Vec3 moved = Flat(position - std::exchange(target_->lastPosition, position));
  const float speed = Length(moved) / DeltaTime();
  const Object& figure = target_->rig ? target_->rig->Owner() : Owner();
  // The third column's length is the figure's scale along its own z: one twice as large covers
  // twice the ground per step.
  const float rate = speed / (groundSpeed * Length(Vec3(figure.WorldMatrix()[2])));
  if (speed < kSlowestWalk || rate > kFastestGaitRate) return speed_;

  // Turned into the figure's own directions. The check above has ruled out a move of zero, which
  // has no direction.
  const Vec3 way = Inverse(figure.Rotation()) * Normalized(moved);
  target_->travel = Lerp(target_->travel, way, kTravelTurnRate * DeltaTime());
  return std::max(rate, kSlowestGaitRate);
}

void Animator::Apply() {
  if (target_->rig) target_->rig->MarkPoseStale();
  if (!target_->movesObject) return;
  const ObjectPose pose = playback_->SampleObject();
  // Built on the rest pose, not the current one, so that shifts do not add up from frame to frame.
  Owner().SetLocalPosition(target_->restPosition + pose.shift);
  Owner().SetLocalRotation(target_->restRotation * Euler(pose.angles));
  Owner().SetLocalScale(target_->restScale * pose.scale);
  if (onValue_) onValue_(pose.value);
}

}  // namespace lanista
