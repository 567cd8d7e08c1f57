#include "estate/tavern/dice.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

namespace lanista {
namespace {

constexpr float kWhirlSeconds = 0.3F;
// A die is motionless for an instant on every edge that it tips over.
constexpr float kStillSeconds = 0.2F;
constexpr float kPatienceSeconds = 5;
constexpr float kFlat = 0.99F;

// Every direction is as likely as any other.
template <class Vector>
Vector DrawDirection(Rng& random) {
  for (;;) {
    Vector point;
    for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = random.Range(-1, 1);
    const float length = glm::length(point);
    if (length > 0.1F && length <= 1) return point / length;
  }
}

}  // namespace

void Dice::Throw() {
  StopRoutine(tumbling_);
  Owner().Show();
  tumbling_ = StartRoutine(Tumble());
}

// One that stays cocked against the rim, or will not stop, is thrown again.
Routine Dice::Tumble() {
  for (;;) {
    Launch();
    co_await Seconds(kWhirlSeconds);
    DrawOrientation();
    for (float waited = 0, still = 0; waited < kPatienceSeconds; waited += DeltaTime()) {
      co_await NextFrame();
      still = IsStill() ? still + DeltaTime() : 0;
      if (still >= kStillSeconds) co_return;
    }
  }
}

void Dice::Launch() {
  Owner().SetPosition(diceResetPos.position);
  const Quat aim = Yaw(diceResetPos.yaw + Random().Range(-12, 12));
  rb->SetVelocity(aim * Vec3(0, upSpeed, forwardSpeed * Random().Range(0.8F, 1.1F)));
  rb->SetAngularVelocity(DrawDirection<Vec3>(Random()) * rb->maxAngularSpeed);
}

// This is what makes it fair: whatever happens next is as likely to happen to any face.
void Dice::DrawOrientation() {
  const Vec4 turn = DrawDirection<Vec4>(Random());
  Owner().SetRotation({turn.w, turn.x, turn.y, turn.z});
}

bool Dice::IsStill() const {
  return Length(rb->Velocity()) < 0.1F && Length(rb->AngularVelocity()) < 1 &&
         Upness(faces_[size_t(winningNumber() - 1)]) > kFlat;
}

int Dice::winningNumber() const {
  const auto top = std::ranges::max_element(faces_, {}, [this](Vec3 face) { return Upness(face); });
  return int(top - faces_.begin()) + 1;
}

}  // namespace lanista
