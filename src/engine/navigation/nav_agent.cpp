#include "engine/navigation/nav_agent.h"

#include <algorithm>

#include "engine/navigation/navigation_system.h"

namespace lanista {
namespace {

// The mesh keeps clear of walls and only approximates the ground's height. A destination this near to it is
// still reached exactly.
constexpr float kLastStep = 0.55F;
constexpr float kSameDestination = 0.01F;
// Agents begin to give way this far before they would touch, and leave this much room in passing.
constexpr float kForesight = 1.2F;
constexpr float kElbowRoom = 0.1F;
constexpr float kFarthestAside = 1;
// Metres sideways for each metre walked.
constexpr float kSidestepRate = 0.8F;
constexpr float kReturnRate = 0.3F;
// As a multiple of its speed.
constexpr float kFastestDodge = 2;

}  // namespace

// Baking now keeps the wait inside the scene's loading.
void NavAgent::OnEnabled() {
  auto& navigation = GetWorld().GetSystem<NavigationSystem>();
  navigation.agents.push_back(this);
  navigation.Mesh();
  if (destination_) Plan();
}

void NavAgent::OnDisabled() {
  std::erase(GetWorld().GetSystem<NavigationSystem>().agents, this);
  ResetPath();
}

void NavAgent::SetDestination(Vec3 destination) {
  if (!IsEnabled()) return;
  if (destination_ && Distance(*destination_, destination) < kSameDestination &&
      Owner().Position() == placed_)
    return;
  destination_ = destination;
  if (GetWorld().HasStarted()) Plan();
}

Vec3 NavAgent::Destination() const { return destination_.value_or(Owner().Position()); }

float NavAgent::RemainingDistance() const { return ahead_.empty() ? 0 : remaining_; }

void NavAgent::Warp(Vec3 position) {
  Owner().SetPosition(position);
  ResetPath();
}

void NavAgent::ResetPath() {
  destination_.reset();
  ahead_.clear();
  velocity_ = Vec3(0);
}

void NavAgent::Plan() {
  placed_ = Owner().Position();
  onPath_ = {placed_};
  aside_ = Vec3(0);
  ahead_.clear();
  if (Distance(placed_, *destination_) < kSameDestination) return;

  NavPath path = NavMesh::Of(GetWorld()).FindPath(placed_, *destination_);
  if (path.corners.empty()) return;
  const Vec3 rest = *destination_ - path.corners.back().position;
  if (Length(Flat(rest)) < kLastStep && std::abs(rest.y) < kLastStep) {
    // A short hop goes straight there, not back to the mesh and out again.
    if (Distance(placed_, *destination_) < kLastStep) path.corners.clear();
    path.corners.push_back({*destination_});
  }
  if (Length(Flat(path.corners.front().position - placed_)) < kSameDestination)
    onPath_ = path.corners.front();
  remaining_ = Distance(onPath_.position, path.corners.front().position) + path.Length();
  ahead_.assign(path.corners.rbegin(), path.corners.rend());
}

void NavAgent::Walk(const NavMesh& mesh, std::span<const Neighbour> crowd, float seconds) {
  velocity_ = Vec3(0);
  const float stride = speed * seconds;
  if (!destination_ || !(stride > 0)) return;
  if (Owner().Position() != placed_) Plan();
  if (ahead_.empty()) return;

  FollowPath(mesh, stride);
  GiveWay(crowd, stride);
  Vec3 position = onPath_.position;
  if (aside_ != Vec3(0) && onPath_.polygon != 0) {
    position = mesh.Slide(onPath_, position + aside_).position;
    aside_ = Flat(position - onPath_.position);
  }
  // Something has come between it and its path. Sooner than jump back, it finds a new one from where it is.
  if (Length(Flat(position - placed_)) > stride * kFastestDodge + kSameDestination) {
    Plan();
    FollowPath(mesh, stride);
    position = onPath_.position;
  }

  Owner().SetPosition(position);
  velocity_ = (position - placed_) / seconds;
  if (updateRotation && heading_ != Vec3(0)) {
    Owner().SetRotation(RotateTowards(Owner().Rotation(), Yaw(Heading(heading_)), angularSpeed * seconds));
  }
  placed_ = Owner().Position();
}

void NavAgent::FollowPath(const NavMesh& mesh, float distance) {
  remaining_ = std::max(remaining_ - distance, 0.0F);
  for (; !ahead_.empty(); ahead_.pop_back()) {
    const Vec3 leg = ahead_.back().position - onPath_.position;
    const float length = Length(leg);
    if (Length(Flat(leg)) > kSameDestination) heading_ = Normalized(Flat(leg));
    if (length > distance) {
      Vec3 position = onPath_.position + leg * (distance / length);
      // Only the height is taken from the mesh, so no edge can stop the walk.
      if (onPath_.polygon != 0 && ahead_.back().polygon != 0) {
        const NavPoint ground = mesh.Slide(onPath_, position);
        position.y = ground.position.y;
        onPath_.polygon = ground.polygon;
      } else {
        onPath_.polygon = 0;
      }
      onPath_.position = position;
      return;
    }
    distance -= length;
    onPath_ = ahead_.back();
  }
}

void NavAgent::GiveWay(std::span<const Neighbour> crowd, float stride) {
  const Vec3 right(heading_.z, 0, -heading_.x);
  float urge = 0;
  bool crowded = false;
  for (const Neighbour& other : crowd) {
    const Vec3 offset = other.position - placed_;
    const float room = radius + other.radius + kElbowRoom;
    if (other.agent == this || glm::dot(offset, offset) > (room + kForesight) * (room + kForesight)) continue;
    const float beside = glm::dot(offset, right);
    if (glm::dot(offset, heading_) < -room / 2 || std::abs(beside) > room + kElbowRoom) continue;
    crowded = true;
    // Two that meet head on both keep to their right.
    urge += std::max(room - std::abs(beside), 0.0F) * (beside > kSameDestination ? -1.0F : 1.0F);
  }
  aside_ = crowded ? aside_ + right * std::clamp(urge, -stride * kSidestepRate, stride * kSidestepRate)
                   : MoveTowards(aside_, Vec3(0), stride * kReturnRate);
  // The room to stray runs out with the path, so the walk always ends on the mark.
  const float farthest = std::clamp(RemainingDistance() - kLastStep, 0.0F, kFarthestAside);
  aside_ = MoveTowards(Vec3(0), aside_, farthest);
}

}  // namespace lanista
